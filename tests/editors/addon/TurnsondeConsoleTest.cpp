// The Turnsonde editor against the console emulator: the surround mode set at the console shows
// the 6.1 controls, and a degree stepped in the editor reaches the console's memory.

#include "tests/support/ShellConsoleFixture.h"

#include "editors/addon/Turnsonde.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/ModulationEditors.h"
#include "widgets/controls/CCircleButton.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/COnOffButtonImages.h"

#include <QTest>

namespace {

constexpr int kTurnsondeConsoleUnit = 0;

class TurnsondeConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        workspace.resize(1000, 600);
        workspace.show();
        joinTurnsonde(*shell);
    }
    void TearDown() override
    {
        shell->closeAllWindows();
        ShellConsoleTest::TearDown();
    }
    bool atConsole(int element, int param, int channel, int value)
    {
        if (console().value(uint32_t(element), uint32_t(param), uint32_t(channel)) != value
            && console().setValueAtConsole(uint32_t(element), uint32_t(param), uint32_t(channel), value) != 0)
            return false;
        return shows([&] { return api->getValue(element, param, channel) == value; });
    }
    static int param(int n) { return EffectParam::kEffectParam1 + n - 1; }
};

TEST_F(TurnsondeConsoleTest, SurroundModeAtTheConsoleShowsTheSixOneControlsAndStepsReachIt)
{
    ASSERT_TRUE(atConsole(kSceneSurroundMode, 0, 0, SurroundMode::k51));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectType, kTurnsondeConsoleUnit, Turnsonde::kEffectType));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, kTurnsondeConsoleUnit, 1));
    ASSERT_TRUE(atConsole(kEffect, param(2), kTurnsondeConsoleUnit, 4));
    ASSERT_TRUE(atConsole(kEffect, param(1), kTurnsondeConsoleUnit, 100));
    shell->editor_open_unit1();
    const QList<QWidget*> windows = shell->secondaryWindows();
    ASSERT_EQ(windows.size(), 1);
    auto* editor = dynamic_cast<Turnsonde*>(windows.front());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->divRDial->isHidden());

    ASSERT_TRUE(atConsole(kSceneSurroundMode, 0, 0, SurroundMode::k61));
    EXPECT_TRUE(shows([&] {
        return !editor->surrLinkButton->isHidden() && !editor->divRDial->isHidden() && !editor->divREdit->isHidden();
    }));

    // The upper half of the degree button: one step of 10 degrees.
    QTest::mouseClick(editor->degreeButton, Qt::LeftButton, {}, QPoint(33, 12));
    EXPECT_TRUE(consoleHolds(kEffect, param(1), kTurnsondeConsoleUnit, 110));
}

} // namespace
