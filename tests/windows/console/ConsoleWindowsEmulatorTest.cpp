// The Patch Editor against the console emulator: a patch clicked in a grid and an effect output
// chosen on the effect page reach the console's memory as exactly those cells, and a patch
// changed at the console shows in its grid.

#include "tests/support/Gallery.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ShellConsoleFixture.h"

#include "memory/model/ElementIndex.h"
#include "shell/PatchEditorWindow.h"
#include "widgets/composite/CHXTabWidget.h"
#include "widgets/composite/CMatrixCanvas.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CPatchMatrix.h"
#include "widgets/composite/CPopup.h"
#include "windows/console/KR7KPatchEffect.h"
#include "windows/console/PatchMatrix.h"

#include <QMdiArea>
#include <QTest>

#include <map>
#include <tuple>

namespace {

constexpr int kUnit1Out1 = 121;

using Cells = std::map<std::tuple<int, int, int>, int>;

class ConsoleWindowsEmulatorTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        api->setDialogRunner(&boxes);
        workspace.resize(1200, 900);
        workspace.show();
        joinPatchEditor(*shell);
    }

    // Every destination cell of the patch grids and the effect page, as the console holds it.
    Cells consolePatches()
    {
        Cells cells;
        const auto take = [&](int element, int params, int channels) {
            for (int channel = 0; channel < channels; ++channel)
                for (int param = 0; param < params; ++param)
                    cells[{element, param, channel}] =
                        console().value(uint32_t(element), uint32_t(param), uint32_t(channel));
        };
        take(kChannelInput, 1, 48);
        take(kChannelInsertInput, 1, 48);
        take(kBusInsertInput, 1, 8);
        take(kAUXInsertInput, 1, 8);
        take(kStereoInsertInput, 1, 2);
        take(kEffectInput, 8, 4);
        take(kSlotOutput, 16, 2);
        take(kOmniOutput, 1, 12);
        take(kDirectOut, 1, 48);
        return cells;
    }
    static Cells changed(const Cells& before, const Cells& after)
    {
        Cells out;
        for (const auto& [cell, value] : after)
            if (before.at(cell) != value)
                out[cell] = value;
        return out;
    }
    static void clickTab(PatchMatrix* window, int index)
    {
        CHXTabBar* bar = window->tabWidget()->bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->hitRect(index).center());
        QCoreApplication::processEvents();
    }

    CScriptedMessageBoxes boxes;
};

TEST_F(ConsoleWindowsEmulatorTest, PatchesMadeInTheEditorReachTheConsoleAsExactlyThoseCells)
{
    auto* window = qobject_cast<PatchMatrix*>(shell->editor_patch());
    ASSERT_NE(window, nullptr);
    api->sessionOptions().setValue(kSessionPatchConfirmation, 0);
    const Cells start = consolePatches();

    // Input 6 from AD 3: a click in the input grid.
    CPatchMatrix* grid = window->grid(1);
    const CMatrixMetrics& g = *grid->metrics();
    const QPoint at(g.columnX(2) + g.cellSize / 2, g.rowY(5) + g.cellSize / 2);
    QTest::mouseClick(grid->canvas(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(consoleHolds(kChannelInput, 0, 5, 3));
    EXPECT_EQ(changed(start, consolePatches()), (Cells{{{kChannelInput, 0, 5}, 3}}));

    // Unit 1's output 1 to input 7 (after the patch question): it leaves input 33, which the
    // factory patch feeds from it.
    ASSERT_EQ(start.at({kChannelInput, 0, 32}), kUnit1Out1);
    clickTab(window, 3);
    CPopup* out1 = window->effectPage()->outputSelectors().value(kUnit1Out1);
    ASSERT_NE(out1, nullptr);
    const Cells beforeEffect = consolePatches();
    boxes.setNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(out1, Qt::LeftButton);
    ASSERT_NE(out1->popupItem(), nullptr);
    QTest::mouseClick(out1->popupItem()->cell(out1->labelList().indexOf(QStringLiteral("CH7"))), Qt::LeftButton);
    ASSERT_TRUE(consoleHolds(kChannelInput, 0, 6, kUnit1Out1));
    EXPECT_EQ(changed(beforeEffect, consolePatches()),
              (Cells{{{kChannelInput, 0, 6}, kUnit1Out1}, {{kChannelInput, 0, 32}, 0}}));
    EXPECT_EQ(out1->text(), QStringLiteral("CH7"));

    // A patch changed at the console: the grid shows its ball, the effect page its source.
    console().setValueAtConsole(kChannelInput, 0, 9, kUnit1Out1);
    EXPECT_TRUE(shows([&] { return grid->canvas()->lineValue(9) == kUnit1Out1 - 1; }));
    const QPoint ball = grid->canvas()->ballCell(9);
    EXPECT_EQ(ball.y(), 9);
    EXPECT_GE(ball.x(), 0);
    EXPECT_TRUE(shows([&] { return out1->text() == QLatin1String("CH7"); }));
    console().setValueAtConsole(kChannelInput, 0, 6, 0);
    EXPECT_TRUE(shows([&] { return out1->text() == QLatin1String("CH10"); }));
    clickTab(window, 0);
    saveGalleryImage(QStringLiteral("windows/console/PatchEditor_input_from_console"), renderWidget(window));
}

} // namespace
