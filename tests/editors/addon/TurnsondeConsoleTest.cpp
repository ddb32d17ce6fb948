// The Turnsonde editor against the console emulator: the surround mode set at the console shows
// the 6.1 controls, and a degree stepped in the editor reaches the console's memory.

#include "tests/support/PointerGestures.h"
#include "tests/support/ShellConsoleFixture.h"

#include "editors/addon/Turnsonde.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/ModulationEditors.h"
#include "widgets/controls/CCircleButton.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/graphics/fieldscope/CTrsdFieldScope.h"
#include "widgets/graphics/fieldscope/TrsdGeometry.h"

#include <QTest>

namespace {

// Drives one editor from both ends: cells set at the console must change what the open window
// shows, and mouse or key input in the window must change the cells the console holds. Each test
// puts the effect type, the in-use flag and the starting parameters on the unit before opening the
// window, so the editor starts from known values. Both then step the degree once, through the
// button or the scope's handle, and the expected result is the starting degree plus the step that
// the index in parameter 2 selects.
constexpr int kTurnsondeConsoleUnit = 0;

class TurnsondeConsoleTest : public ShellConsoleTest
{
protected:
    // The base set-up runs first because the shell is used here, and the editor class is joined
    // before a test asks the menu slot for its window.
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        workspace.resize(1000, 600);
        workspace.show();
        joinTurnsonde(*shell);
    }
    // Windows close while the shell is still there, ahead of the base tear-down.
    void TearDown() override
    {
        shell->closeAllWindows();
        ShellConsoleTest::TearDown();
    }
    // Parameter numbers count from 1, so param(1) is kEffectParam1 itself and param(2) the cell
    // after it.
    static int param(int n) { return EffectParam::kEffectParam1 + n - 1; }
    // Returns null unless exactly one secondary window is open and it is a Turnsonde, so callers
    // must check before using it.
    Turnsonde* openFromMenu()
    {
        shell->editor_open_unit1();
        const QList<QWidget*> windows = shell->secondaryWindows();
        return windows.size() == 1 ? dynamic_cast<Turnsonde*>(windows.front()) : nullptr;
    }
};

TEST_F(TurnsondeConsoleTest, SurroundModeAtTheConsoleShowsTheSixOneControlsAndStepsReachIt)
{
    ASSERT_TRUE(atConsole(kSceneSurroundMode, 0, 0, SurroundMode::k51));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectType, kTurnsondeConsoleUnit, Turnsonde::kEffectType));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, kTurnsondeConsoleUnit, 1));
    // Index 4 selects the 10-degree step that the click below relies on.
    ASSERT_TRUE(atConsole(kEffect, param(2), kTurnsondeConsoleUnit, 4));
    ASSERT_TRUE(atConsole(kEffect, param(1), kTurnsondeConsoleUnit, 100));
    shell->editor_open_unit1();
    const QList<QWidget*> windows = shell->secondaryWindows();
    ASSERT_EQ(windows.size(), 1);
    auto* editor = dynamic_cast<Turnsonde*>(windows.front());
    ASSERT_NE(editor, nullptr);
    // Establishes the hidden state under 5.1, so that the controls appearing later can be put down
    // to the mode change.
    EXPECT_TRUE(editor->divRDial->isHidden());

    ASSERT_TRUE(atConsole(kSceneSurroundMode, 0, 0, SurroundMode::k61));
    EXPECT_TRUE(shows([&] {
        return !editor->surrLinkButton->isHidden() && !editor->divRDial->isHidden() && !editor->divREdit->isHidden();
    }));

    // The upper half of the degree button: one step of 10 degrees.
    QTest::mouseClick(editor->degreeButton, Qt::LeftButton, {}, QPoint(33, 12));
    // 100 plus one step of 10, read from the console's side and not from the widget.
    EXPECT_TRUE(consoleHolds(kEffect, param(1), kTurnsondeConsoleUnit, 110));
}

TEST_F(TurnsondeConsoleTest, OpenedOnTheSecondStepIndexItStepsTheDegreeByTwo)
{
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectType, kTurnsondeConsoleUnit, Turnsonde::kEffectType));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, kTurnsondeConsoleUnit, 1));
    // A circle of middle radius about the centre, turned by nothing, stepped by 2 degrees.
    const std::pair<int, int> cells[] = {
        {TrsdGeometry::Param::kRotationMode, 0}, {TrsdGeometry::Param::kRunMode, 0},
        {TrsdGeometry::Param::kRadius, 30},      {TrsdGeometry::Param::kRatio, TrsdGeometry::kCircleRatio},
        {TrsdGeometry::Param::kOffsetX, 63},     {TrsdGeometry::Param::kOffsetY, 63},
        {TrsdGeometry::Param::kDegree, 0},       {2, 1},
    };
    // All cells are written before the window opens, so the step sizes checked below come from the
    // stored index and not from a later change.
    for (const auto& [n, value] : cells)
        ASSERT_TRUE(atConsole(kEffect, param(n), kTurnsondeConsoleUnit, value)) << n;
    Turnsonde* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->stepEdit->value(), 1);
    EXPECT_EQ(editor->degreeEdit->lineStep(), 2);
    EXPECT_EQ(editor->degreeEdit->pageStep(), 20);

    // One arrow key while the scope's degree handle is held.
    CTrsdFieldScope* scope = editor->fieldScope;
    scope->render();
    const QPoint handle = scope->handleBox(TrsdGeometry::kHandleDegree).center();
    // The hover is made and checked before the press, so a missed handle fails here and not as a
    // wrong degree at the end.
    gestures::move(scope, handle, Qt::NoButton);
    ASSERT_TRUE(scope->isHovered(TrsdGeometry::kHandleDegree));
    gestures::press(scope, handle);
    ASSERT_TRUE(scope->isPressed(TrsdGeometry::kHandleDegree));
    gestures::key(scope, Qt::Key_Up);
    gestures::release(scope, handle);
    // Press and release share one point, so no drag adds to the result: degree 0 plus one line
    // step of 2 gives 2.
    EXPECT_TRUE(consoleHolds(kEffect, param(1), kTurnsondeConsoleUnit, 2));
}

} // namespace
