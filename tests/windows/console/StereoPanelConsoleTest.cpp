// The stereo master panel and the setup dialogs against the console emulator: the console's
// stereo fader moves the panel's, the online indicator switches the editor online and lights
// with the console's heartbeat, the device number chosen in System Setup decides which console
// takes the editor's edits, and Console Setup's OK changes exactly the edited cells.

#include "tests/support/AnsweringDialogs.h"
#include "tests/support/Gallery.h"
#include "tests/support/ShellConsoleFixture.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "shell/SetupDialogs.h"
#include "shell/StereoPanelWindow.h"
#include "shell/StereoTool.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/console/KR7KStereoPanel.h"
#include "windows/console/consoleSetup.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <tuple>

namespace {

using StereoWindow = TStereoTool<KR7KStereoPanel>;
constexpr int64_t kHeartbeatMicros = 1'000'000;

class StereoPanelConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        api->setDialogRunner(&dialogs);
        workspace.resize(900, 700);
        workspace.show();
        joinStereoPanel(*shell);
        joinSetupDialogs(*shell);
    }
    StereoWindow* openPanel() { return dynamic_cast<StereoWindow*>(shell->editor_stereo()); }
    // One heartbeat from the console, delivered to the editor.
    void heartbeat()
    {
        console().setHeartbeatPeriod(kHeartbeatMicros);
        consoleClock.advance(kHeartbeatMicros);
        console().poll();
        console().setHeartbeatPeriod(0);
    }

    CAnsweringDialogs dialogs;
};

TEST_F(StereoPanelConsoleTest, TheConsolesStereoFaderMovesThePanelsFader)
{
    StereoWindow* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    CFader* fader = panel->master_stereo_fader;
    std::vector<int> shown;
    for (int level : {800, 123, 1023}) {
        SCOPED_TRACE(level);
        const int was = fader->value();
        console().setValueAtConsole(kStereoFader, 0, 0, level);
        EXPECT_TRUE(shows([&] { return api->getValue(kStereoFader, 0, 0) == level; }));
        EXPECT_TRUE(shows([&] { return fader->value() != was; }));
        shown.push_back(fader->value());
        EXPECT_FALSE(panel->fader_display->text().isEmpty());
    }
    // The fader counts from its top: a higher level is a smaller value.
    EXPECT_GT(shown[1], shown[0]);
    EXPECT_GT(shown[0], shown[2]);
}

TEST_F(StereoPanelConsoleTest, TheOnlineIndicatorSwitchesTheEditorOnlineAndLightsWithTheHeartbeat)
{
    StereoWindow* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    COnOffButton* indicator = panel->master_online_indicator;
    api->setOnline(false);
    EXPECT_FALSE(indicator->isOn());

    // The console is silent: the editor goes online, the indicator stays dark.
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_TRUE(api->isOnline());
    EXPECT_FALSE(indicator->isOn());
    // The next heartbeat lights it.
    heartbeat();
    EXPECT_TRUE(shows([&] { return indicator->isOn(); }));
    // A click takes the editor offline and puts the light out; the Synchronization menu's
    // online switch lights it again while the console is heard. The key takes the next press
    // once its pressed look is over.
    ASSERT_TRUE(shows([&] { return !indicator->isPressedLook(); }));
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_FALSE(api->isOnline());
    EXPECT_FALSE(indicator->isOn());
    api->setOnline(true);
    EXPECT_TRUE(indicator->isOn());
}

TEST_F(StereoPanelConsoleTest, OnlyTheConsoleOfTheChosenDeviceNumberTakesTheEditorsEdits)
{
    dialogs.setNextAnswer([](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QRadioButton*>(QStringLiteral("radio_4"))->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buttonOk")), Qt::LeftButton);
        return dialog.result();
    });
    shell->askUser2systemSetup();
    ASSERT_EQ(api->sessionOptions().deviceNumber(), 3);
    // The ports chosen before stay open.
    auto* port = dynamic_cast<TInputOutput*>(api->midiPort());
    ASSERT_NE(port, nullptr);
    EXPECT_TRUE(port->isPortOpen(false) && port->isPortOpen(true));

    const auto edit = [&](int channel, int level) {
        api->setValue(kInputFader, 0, channel, level, TMemAPIBasic::allCellFlags(), 1);
    };
    console().setDeviceNumber(3);
    edit(0, 700);
    EXPECT_TRUE(consoleHolds(kInputFader, 0, 0, 700));
    // A console set to device 0 ignores the edit; one that follows for device 3 shows it went by.
    const int before = int(console().value(kInputFader, 0, 1));
    console().setDeviceNumber(0);
    edit(1, 701);
    console().setDeviceNumber(3);
    edit(2, 702);
    EXPECT_TRUE(consoleHolds(kInputFader, 0, 2, 702));
    EXPECT_EQ(int(console().value(kInputFader, 0, 1)), before);
}

TEST_F(StereoPanelConsoleTest, ConsoleSetupsOkChangesExactlyTheEditedCellsOfTheConsole)
{
    using Cells = std::map<std::tuple<int, int, int>, int>;
    const auto consoleCells = [&] {
        Cells cells;
        cells[{kSceneSurroundMode, 0, 0}] = int(console().value(kSceneSurroundMode, 0, 0));
        cells[{kScenePairMode, 0, 0}] = int(console().value(kScenePairMode, 0, 0));
        for (int i = 0; i < consoleSetup::kCopyFlagCount; ++i) {
            const int channel = consoleSetup::kFirstCopyFlag + i;
            cells[{kSetupPreference, kPreference, channel}] = int(console().value(kSetupPreference, kPreference, channel));
        }
        return cells;
    };
    // The console holds Fader and EQ; the editor learns them from it.
    console().setValueAtConsole(kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + 1, 1);
    console().setValueAtConsole(kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + 7, 1);
    ASSERT_TRUE(shows([&] { return api->getValue(kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + 7) == 1; }));
    Cells expected = consoleCells();

    dialogs.setNextAnswer([](QDialog& dialog) {
        auto* setup = qobject_cast<consoleSetup*>(&dialog);
        dialog.show();
        setup->cs_radio[2]->click();         // 5.1
        setup->cs_ch_copy_flags[3]->click(); // PAN on
        setup->cs_ch_copy_flags[7]->click(); // EQ off
        QTest::mouseClick(setup->ok_item, Qt::LeftButton);
        return dialog.result();
    });
    shell->askUser2consoleSetup();
    expected[{kSceneSurroundMode, 0, 0}] = 2;
    expected[{kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + 3}] = 1;
    expected[{kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + 7}] = 0;
    EXPECT_TRUE(consoleHolds(kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + 7, 0));
    EXPECT_TRUE(consoleHolds(kSceneSurroundMode, 0, 0, 2));
    EXPECT_EQ(consoleCells(), expected);
}

} // namespace
