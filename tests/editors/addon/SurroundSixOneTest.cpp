// The 6.1 check the surround editors share, over a memory API with its real stores: which
// controls a mode shows, and which console cells bring the check back.

#include "tests/editors/addon/SurroundModeListener.h"
#include "tests/support/ShellRig.h"

#include "editors/addon/SurroundSixOne.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CSurroundPanel.h"

#include <gtest/gtest.h>

namespace {

// Exercises two helpers: applySixOneControls, called directly on plain widgets, and
// watchSurroundMode, driven by writes into the rig's memory API. In the second test a cell write
// travels through event delivery to the listener's slot, whose running call count is the evidence.
// That count is never reset, so the order of the steps matters.
class SurroundSixOneTest : public ::testing::Test, protected ShellRig
{
protected:
    // Events are processed after the write, so queued notifications arrive before the caller's
    // next check. The channel comes before the value, as in setValue.
    void consoleSets(int element, int param, int channel, int value)
    {
        api->setValue(element, param, channel, value, TMemAPIBasic::allCellFlags(), 1);
        QCoreApplication::processEvents();
    }
};

TEST_F(SurroundSixOneTest, OnlySixOneShowsTheRearControlsAndAnUnknownModeLeavesThem)
{
    QWidget form;
    auto* panel = new CSurroundPanel2(&form, "panel");
    auto* link = new QWidget(panel);
    auto* rearDial = new QWidget(panel);
    auto* rearEdit = new QWidget(panel);
    auto* front = new QWidget(panel);
    // The form is never shown, so isVisible would be false throughout; isHidden reads each
    // widget's own flag. A half-applied mode satisfies neither lambda.
    const auto shown = [&] { return !link->isHidden() && !rearDial->isHidden() && !rearEdit->isHidden(); };
    const auto hidden = [&] { return link->isHidden() && rearDial->isHidden() && rearEdit->isHidden(); };

    struct Row {
        int mode;
        bool sixOne;
    };
    for (const Row row : {Row{3, true}, Row{0, false}, Row{3, true}, Row{1, false}, Row{3, true}, Row{2, false}}) {
        applySixOneControls(row.mode, panel, {link, rearDial, rearEdit});
        EXPECT_TRUE(row.sixOne ? shown() : hidden()) << "mode " << row.mode;
        EXPECT_EQ(int(panel->sorroundMode()), row.mode);
        EXPECT_FALSE(front->isHidden()) << "not a 6.1-only control";
    }
    // -1 is tried from hidden and 4 below from shown, so an unknown mode that switched the
    // controls either way would be caught.
    applySixOneControls(-1, panel, {link, rearDial, rearEdit});
    EXPECT_TRUE(hidden()) << "left as mode 2 put them";
    applySixOneControls(3, nullptr, {link, rearDial, rearEdit});
    EXPECT_TRUE(shown()) << "an editor without a panel";
    applySixOneControls(4, panel, {link, rearDial, rearEdit});
    EXPECT_TRUE(shown()) << "left as mode 3 put them";
}

TEST_F(SurroundSixOneTest, TheModeAndEveryBusAssignmentCallTheSlot)
{
    // Stored before the listener exists, so the later write of k61 is a real change.
    consoleSets(kSceneSurroundMode, 0, 0, SurroundMode::k51);
    EXPECT_EQ(sceneSurroundMode(*api), SurroundMode::k51);

    CSurroundModeListener listener;
    watchSurroundMode(*api, &listener, SLOT(surroundModeChanged(int)));
    EXPECT_EQ(listener.calls, 25) << "each notifier reports once as it is made";

    consoleSets(kSceneSurroundMode, 0, 0, SurroundMode::k61);
    EXPECT_EQ(listener.calls, 26);
    EXPECT_EQ(sceneSurroundMode(*api), SurroundMode::k61);

    int calls = listener.calls;
    int changed = 0;
    for (int bus : {0, 7})
        for (int assign : {SurrBusAssignParam::kSurr31BusAssign, SurrBusAssignParam::kSurr51BusAssign,
                           SurrBusAssignParam::kSurr61BusAssign}) {
            // Picks a value that differs from the stored one: 0 becomes 1, anything else becomes
            // 0.
            const int old = api->getValue(kSetupSurrBusAssign, assign, bus);
            consoleSets(kSetupSurrBusAssign, assign, bus, old == 0 ? 1 : 0);
            // The assignment rules may refuse a value; a change that was kept is reported.
            if (api->getValue(kSetupSurrBusAssign, assign, bus) == old)
                continue;
            ++changed;
            EXPECT_GT(listener.calls, calls) << "bus " << bus << " assignment " << assign;
            calls = listener.calls;
        }
    // Fails if every write was refused, since the loop would then have checked nothing.
    EXPECT_GT(changed, 0);
}

} // namespace
