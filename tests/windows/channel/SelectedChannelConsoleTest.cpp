// The Selected Channel window against the console emulator: it follows a channel selected at
// the console, its edits reach the console's memory as bytes on the wire (the fader, a solo, the
// gate threshold, the insert send), and a fader moved at the console moves the window's.

#include "tests/support/ShellConsoleFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/model/ChannelParams.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CDial.h"

#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/SelectedChannelWindow.h"
#include "shell/TEditorShell.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CLabelDisplay.h"
#include "windows/channel/SelectedChannel.h"

#include <QMdiArea>
#include <QTest>

namespace {

constexpr int kInput5 = 4;
constexpr int kAux1 = 48;

class SelectedChannelConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        joinSelectedChannel(*shell);
    }

    // The console selects a channel and the window shows it, rebound.
    bool consoleSelects(SelectedChannel* window, int channel)
    {
        console().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, channel);
        return shows([&] {
            return window->editedChannel() == channel && fader(window)->base() + fader(window)->channel() == channel;
        });
    }
    SelectedChannel* open() { return qobject_cast<SelectedChannel*>(shell->editor_selectedChannel()); }
    static CFader* fader(SelectedChannel* window) { return window->findChild<CFader*>(QStringLiteral("Fader")); }
};

TEST_F(SelectedChannelConsoleTest, AChannelSelectedAtTheConsoleMovesTheFollowingWindow)
{
    SelectedChannel* window = open();
    ASSERT_NE(window, nullptr);
    console().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 12);
    EXPECT_TRUE(shows([&] { return window->editedChannel() == 12 && fader(window)->channel() == 12; }));
    EXPECT_EQ(fader(window)->cellElement(), kInputFader);
    console().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, kAux1 + 1);
    EXPECT_TRUE(shows([&] { return window->editedChannel() == kAux1 + 1 && window->size() == QSize(614, 578); }));
    EXPECT_EQ(fader(window)->cellElement(), kAUXFader);
}

TEST_F(SelectedChannelConsoleTest, WindowEditsReachTheConsolesMemoryAndItsFaderComesBack)
{
    SelectedChannel* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(consoleSelects(window, kInput5));

    // A fader dragged to the bottom: the console's fader is at its minimum.
    console().setValueAtConsole(kInputFader, 0, kInput5, 800);
    ASSERT_TRUE(shows([&] { return api->getValue(kInputFader, 0, kInput5) == 800; }));
    CFader* f = fader(window);
    const QPoint grip = f->handleRect().center();
    gestures::drag(f, {grip, grip + QPoint(0, 60), QPoint(grip.x(), f->height() + 20)});
    EXPECT_TRUE(consoleHolds(kInputFader, 0, kInput5, 0));

    // A fader moved at the console moves the window's.
    QCoreApplication::processEvents();
    const int bottom = f->handlePosition();
    console().setValueAtConsole(kInputFader, 0, kInput5, 1023);
    EXPECT_TRUE(shows([&] { return f->handlePosition() < bottom; }));

    // AUX 1's solo switch is the solo master of its place in the console's master order.
    console().setValueAtConsole(kSetupSolo, SoloParam::kSoloSolo, 0, 1);
    ASSERT_TRUE(shows([&] { return api->getValue(kSetupSolo, SoloParam::kSoloSolo, 0) == 1; }));
    ASSERT_TRUE(consoleSelects(window, kAux1));
    auto* solo = window->findChild<COnOffButton*>(QStringLiteral("soloButton"));
    ASSERT_TRUE(solo->isVisibleTo(window));
    QTest::mouseClick(solo, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kSetupSoloMasterOn, SoloOnParam::kOn, SoloOnParam::kAuxMasterChannel, 1));
    EXPECT_EQ(SoloOnParam::kAuxMasterChannel, 8);
}

// A console as switched on: the selected input's SOLO lights at a click, the console solos it,
// and every other input the window is moved to shows its grey ON switch until the second click.
TEST_F(SelectedChannelConsoleTest, ASoloClickLightsTheKeyAndOtherInputsShowTheGreyOnSwitchTillItsSecond)
{
    SelectedChannel* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(consoleSelects(window, kInput5));
    auto* solo = window->findChild<COnOffButton*>(QStringLiteral("soloButton"));
    solo->setClickDelay(0);
    const auto grey = [&] {
        return window->findChild<QWidget*>(QStringLiteral("onButton_Gray"))->isVisibleTo(window)
            && !window->findChild<QWidget*>(QStringLiteral("onButton"))->isVisibleTo(window);
    };
    struct Step
    {
        const char* what;
        int channel;
        bool click;
        int soloed;
        bool lit;
        bool grey;
    };
    const Step steps[] = {
        {"input 5 soloed", kInput5, true, 1, true, false},
        {"input 6 is muted by it", kInput5 + 1, false, 1, false, true},
        {"back on input 5", kInput5, false, 1, true, false},
        {"input 5's solo off again", kInput5, true, 0, false, false},
        {"input 6 plays again", kInput5 + 1, false, 0, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(consoleSelects(window, step.channel));
        if (step.click)
            QTest::mouseClick(solo, Qt::LeftButton);
        EXPECT_TRUE(consoleHolds(kSetupSoloChOn, SoloOnParam::kOn, kInput5, step.soloed));
        EXPECT_TRUE(shows([&] { return solo->isOn() == step.lit && grey() == step.grey; }));
    }
}

TEST_F(SelectedChannelConsoleTest, GateAndInsertEditsReachTheConsole)
{
    SelectedChannel* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(consoleSelects(window, kInput5));
    console().setValueAtConsole(kInputGate, GateParam::kGateThreshold, kInput5, -260);
    auto* threshold = window->findChild<CDial*>(QStringLiteral("gate_threshold"));
    ASSERT_TRUE(shows([&] { return threshold->value() == -260; }));
    // Two notches of the wheel: two tenths of a dB up.
    gestures::wheel(threshold, 240);
    EXPECT_TRUE(consoleHolds(kInputGate, GateParam::kGateThreshold, kInput5, -258));

    // The insert send patched on omni output 4: the console holds input 5's send number there.
    console().setValueAtConsole(kOmniOutput, 0, 3, 0);
    ASSERT_TRUE(shows([&] { return api->getValue(kOmniOutput, 0, 3) == 0; }));
    auto* insertOut = window->findChild<CPopup*>(QStringLiteral("popupMenu_2_3"));
    QTest::mouseClick(insertOut, Qt::LeftButton);
    ASSERT_NE(insertOut->popupItem(), nullptr);
    QTest::mouseClick(insertOut->popupItem()->cell(insertOut->labelList().indexOf(QStringLiteral("OMNI4"))),
                      Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(consoleHolds(kOmniOutput, 0, 3, 35));
    // Unpatched at the console: the list shows none.
    console().setValueAtConsole(kOmniOutput, 0, 3, 0);
    EXPECT_TRUE(shows([&] { return insertOut->text() == QStringLiteral("NONE"); }));
}

TEST_F(SelectedChannelConsoleTest, ADelayMixBelowZeroFromTheConsoleKeepsItsSign)
{
    SelectedChannel* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(consoleSelects(window, kInput5));
    auto* mix = window->findChild<CDial*>(QStringLiteral("input_delay_mix"));
    auto* shown = window->findChild<CLabelDisplay*>(QStringLiteral("inp_delay_mix_display"));
    ASSERT_NE(mix, nullptr);
    ASSERT_NE(shown, nullptr);
    // A fresh channel mixes all of the delayed signal in.
    EXPECT_EQ(api->getDefault(kInputDelay, DelayParam::kInDelayMix, kInput5), 100);
    console().setValueAtConsole(kInputDelay, DelayParam::kInDelayMix, kInput5, -50);
    ASSERT_TRUE(shows([&] { return api->getValue(kInputDelay, DelayParam::kInDelayMix, kInput5) == -50; }));
    EXPECT_TRUE(shows([&] { return mix->value() == -50; }));
    EXPECT_EQ(shown->normalText(), QStringLiteral("-50%"));
    EXPECT_EQ(api->getMin(kInputDelay, DelayParam::kInDelayMix, kInput5), -100);
    EXPECT_EQ(api->getMax(kInputDelay, DelayParam::kInDelayMix, kInput5), 100);
}

} // namespace
