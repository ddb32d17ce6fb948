// The phaser editors against the console emulator: a knob turned in an editor reaches the
// console's memory over the wire, and what the user changes at the console moves the editor.

#include "tests/support/ShellConsoleFixture.h"

#include "editors/addon/Ferrowave.h"
#include "editors/addon/Tandrel.h"
#include "editors/addon/Zintel9.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/ModulationEditors.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CIndicator.h"

#include <QTest>

namespace {

// Counted from zero, so this is the third unit and must stay in step with editor_open_unit3 in
// openFromMenu.
constexpr int kPhaserConsoleUnit = 2;

// Drives one unit from both ends: atConsole changes a cell on the console side and checks that the
// editor's memory got it, while consoleHolds checks the opposite direction after a key press. The
// tests set their cells before openFromMenu, so the editor starts from known values.
class PhaserEditorsConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        workspace.resize(800, 600);
        workspace.show();
        joinPhaserEditors(*shell);
    }
    // The editor windows are closed while the shell is still there, before the base fixture takes
    // its own parts down.
    void TearDown() override
    {
        shell->closeAllWindows();
        ShellConsoleTest::TearDown();
    }

    // The user changes the unit's cell at the console, and the editor's memory has it.
    bool atConsole(int param, int value)
    {
        // A cell that already holds the value is not written again, but the editor's memory is
        // still checked below. A nonzero result from setValueAtConsole counts as failure.
        if (console().value(kEffect, uint32_t(param), kPhaserConsoleUnit) != value
            && console().setValueAtConsole(kEffect, uint32_t(param), kPhaserConsoleUnit, value) != 0)
            return false;
        return shows([&] { return api->getValue(kEffect, param, kPhaserConsoleUnit) == value; });
    }
    // The type goes first, and the utility cell is written only once the type has reached the
    // editor's memory.
    bool load(int type) { return atConsole(EffectParam::kEffectType, type) && atConsole(EffectParam::kEffectUtility, 1); }
    // The Effect Editor menu's item of the unit.
    template <class T>
    T* openFromMenu()
    {
        shell->editor_open_unit3();
        const QList<QWidget*> windows = shell->secondaryWindows();
        // Null when no window or more than one is open, or when the single window is not a T, so a
        // test's ASSERT_NE catches a wrong editor too.
        return windows.size() == 1 ? dynamic_cast<T*>(windows.front()) : nullptr;
    }
    // Takes the parameter number counted from 1: param(2) is kEffectParam1 + 1.
    static int param(int n) { return EffectParam::kEffectParam1 + n - 1; }
};

TEST_F(PhaserEditorsConsoleTest, Zintel9SpeedSwitchAndTheConsoleMoveEachOther)
{
    ASSERT_TRUE(load(Zintel9::kEffectType));
    ASSERT_TRUE(atConsole(param(2), 10));
    auto* editor = openFromMenu<Zintel9>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->cDialSwitch_SPEED->value(), 10);

    editor->cDialSwitch_SPEED->setFocus();
    // One key press is one raw step, so the 10 set above becomes 11 on the console.
    QTest::keyClick(editor->cDialSwitch_SPEED, Qt::Key_Up);
    EXPECT_TRUE(consoleHolds(kEffect, param(2), kPhaserConsoleUnit, 11));

    ASSERT_TRUE(atConsole(param(2), 126));
    EXPECT_TRUE(shows([&] { return editor->cDialSwitch_SPEED->value() == 126; }));
    EXPECT_TRUE(editor->cIndicator_SPEED->isVisible()) << "a change from the console pops the speed up";
    EXPECT_EQ(editor->cIndicator_SPEED->valueText(), QStringLiteral("1.000"));
}

TEST_F(PhaserEditorsConsoleTest, FerrowaveModeAndStageAtTheConsoleSwitchTheColorPictures)
{
    ASSERT_TRUE(load(Ferrowave::kEffectType));
    ASSERT_TRUE(atConsole(param(6), 0));
    ASSERT_TRUE(atConsole(param(7), 3));
    auto* editor = openFromMenu<Ferrowave>();
    ASSERT_NE(editor, nullptr);
    // With MODE off, STAGE 3 is the one stage that keeps COLOR active, so the editor must open
    // with the normal pictures.
    EXPECT_FALSE(editor->colorShownDisabled());

    // Each change from here on flips the expected picture, so no check can pass on the state left
    // by the step before.
    ASSERT_TRUE(atConsole(param(6), 1));
    EXPECT_TRUE(shows([&] { return editor->colorShownDisabled(); })) << "MODE on at STAGE 3";
    ASSERT_TRUE(atConsole(param(7), 2));
    EXPECT_TRUE(shows([&] { return !editor->colorShownDisabled(); })) << "MODE on at STAGE 2";
    ASSERT_TRUE(atConsole(param(7), 0));
    EXPECT_TRUE(shows([&] { return editor->colorShownDisabled(); })) << "STAGE 0";
}

TEST_F(PhaserEditorsConsoleTest, TandrelRateTurnedReachesTheConsole)
{
    ASSERT_TRUE(load(Tandrel::kEffectType));
    ASSERT_TRUE(atConsole(param(1), 100));
    auto* editor = openFromMenu<Tandrel>();
    ASSERT_NE(editor, nullptr);
    editor->LFO1_RATE->setFocus();
    // The downward step is covered here, 100 to 99, as the Zintel9 test covers the upward one.
    QTest::keyClick(editor->LFO1_RATE, Qt::Key_Down);
    EXPECT_TRUE(consoleHolds(kEffect, param(1), kPhaserConsoleUnit, 99));
}

} // namespace
