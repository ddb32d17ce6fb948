// The Patch Editor and the meter window against the console emulator: a patch clicked in a grid
// and an effect output chosen on the effect page reach the console's memory as exactly those
// cells, a patch changed at the console shows in its grid, and the levels the console meters
// reach the input and effect meters.

#include "tests/support/Gallery.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ShellConsoleFixture.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "shell/MeterWindow.h"
#include "shell/PatchEditorWindow.h"
#include "widgets/composite/CHXTabWidget.h"
#include "widgets/composite/CMatrixCanvas.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CPatchMatrix.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CMeter.h"
#include "windows/console/KR7KMeterWindow.h"
#include "windows/console/KR7KPatchEffect.h"
#include "windows/console/PatchMatrix.h"

#include <QMdiArea>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

constexpr int kUnit1Out1 = 121;
constexpr int kInputMeterGroup = 0;
constexpr int kBusMeterGroup = 1;
constexpr int kAuxMeterGroup = 2;
constexpr int kStereoMeterGroup = 4;
constexpr int kEffectMeterGroup = 6;
constexpr int kConsoleMeterPeriodMicros = TMeterObserverProxy::kRefreshPeriodMs * 1000;

using Cells = std::map<std::tuple<int, int, int>, int>;

class ConsoleWindowsEmulatorTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        api->setApiClock(&apiClock);
        api->setDialogRunner(&boxes);
        workspace.resize(1200, 900);
        workspace.show();
        joinPatchEditor(*shell);
        joinMeterWindow(*shell);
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
    // Runs the console's meter period and the meter service's update in step until cond holds.
    template <typename Cond>
    bool streamUntil(Cond cond)
    {
        return waitFor([&] {
            consoleClock.advance(kConsoleMeterPeriodMicros);
            console().poll();
            QCoreApplication::processEvents();
            apiClock.advance(TMeterObserverProxy::kRefreshPeriodMs);
            QCoreApplication::processEvents();
            return cond();
        });
    }
    static void clickTab(PatchMatrix* window, int index)
    {
        CHXTabBar* bar = window->tabWidget()->bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->hitRect(index).center());
        QCoreApplication::processEvents();
    }

    TManualApiClock apiClock; // outlives the API, which TearDown releases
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

TEST_F(ConsoleWindowsEmulatorTest, TheConsolesLevelsReachTheInputAndEffectMeters)
{
    auto* window = qobject_cast<KR7KMeterWindow*>(shell->editor_meterWindow());
    ASSERT_NE(window, nullptr);
    const auto meter = [&](int page, int channel, int parameter) -> CMeter* {
        for (CMeter* m : window->meters(page))
            if (KR7KMeterWindow::meterChannel(m) == channel && m->parameter() == parameter)
                return m;
        return nullptr;
    };
    const int in3 = 0; // kMeterChannel
    CMeter* input10 = meter(KR7KMeterWindow::kInputPage, 9, in3);
    CMeter* unit1In3 = meter(KR7KMeterWindow::kEffectPage, 0, 10); // kMeterIn3
    CMeter* unit4Out2 = meter(KR7KMeterWindow::kEffectPage, 3, 1); // kMeterOut2
    ASSERT_NE(input10, nullptr);
    ASSERT_NE(unit1In3, nullptr);
    ASSERT_NE(unit4Out2, nullptr);

    for (int channel = 0; channel < 48; ++channel)
        console().setMeterLevel(kInputMeterGroup, 0, channel, uint8_t(channel * 2), 0);
    console().setMeterLevel(kInputMeterGroup, 0, 9, 0x3F, 0x7F);
    console().setMeterLevel(kEffectMeterGroup, 10, 0, 0x3F, 0x7F);
    console().setMeterLevel(kEffectMeterGroup, 1, 3, 0x20, 0);
    EXPECT_TRUE(streamUntil([&] { return input10->value() == input10->maxValue(); }));
    EXPECT_TRUE(streamUntil([&] { return unit1In3->value() == unit1In3->maxValue(); }));
    EXPECT_TRUE(streamUntil([&] { return unit4Out2->value() > 0; }));
    EXPECT_EQ(meter(KR7KMeterWindow::kEffectPage, 0, 9)->value(), 0); // kMeterIn2 stays dark

    // Every page with its meters lit, for the gallery.
    for (int channel = 0; channel < 8; ++channel) {
        console().setMeterLevel(kBusMeterGroup, 0, channel, uint8_t(0x10 + 5 * channel), 0);
        console().setMeterLevel(kAuxMeterGroup, 0, channel, uint8_t(0x3F - 5 * channel), 0);
        for (int port = 0; port < 16; ++port)
            if (channel < 4)
                console().setMeterLevel(kEffectMeterGroup, port, channel, uint8_t(0x08 + 3 * port), 0);
    }
    console().setMeterLevel(kStereoMeterGroup, 0, 0, 0x30, 0);
    console().setMeterLevel(kStereoMeterGroup, 0, 1, 0x38, 0);
    CMeter* stereoR = meter(KR7KMeterWindow::kStereoPage, 65, 0);
    ASSERT_NE(stereoR, nullptr);
    EXPECT_TRUE(streamUntil([&] { return stereoR->value() > 0; }));
    const char* const kPages[] = {"input", "master", "effect", "stereo"};
    for (int page = 0; page < KR7KMeterWindow::kPageCount; ++page) {
        window->tabChanged(page);
        saveGalleryImage(QStringLiteral("windows/console/MeterWindow_%1_levels").arg(QLatin1String(kPages[page])),
                         renderWidget(window));
    }
}

TEST_F(ConsoleWindowsEmulatorTest, MetersShowTheConsoleFromTheMomentTheWindowOpensAndNoReductionAtRest)
{
    // The console's moving signal plays at every input before the window opens.
    console().setMeterSignal(CConsoleEmulator::MeterSignal::kMoving);
    auto* window = qobject_cast<KR7KMeterWindow*>(shell->editor_meterWindow());
    ASSERT_NE(window, nullptr);
    const QList<CMeter*> inputs = window->meters(KR7KMeterWindow::kInputPage);
    ASSERT_EQ(inputs.size(), 48);
    std::set<CMeter*> lit;
    EXPECT_TRUE(streamUntil([&] {
        for (CMeter* meter : inputs)
            if (meter->value() > 0)
                lit.insert(meter);
        return lit.size() == size_t(inputs.size());
    })) << lit.size() << " of the input meters lit in LEVEL mode";
    saveGalleryImage(QStringLiteral("windows/console/MeterWindow_level_at_open"), renderWidget(window));

    // GATE GR with only the gate of CH1 on, and reducing: every other input shows no reduction.
    console().setMeterSignal(CConsoleEmulator::MeterSignal::kStill);
    ASSERT_EQ(console().setValueAtConsole(kInputGate, GateParam::kGateOn, 0, 1), kStatusOk);
    console().setMeterLevel(kInputMeterGroup, 5 /* kMeterGateGR */, 0, 0x1C, 0x40);
    ParamAddress modeInput;
    ASSERT_TRUE(resolveParamName(modeInput, "kSetupMeterSetup", "kMeterSetupModeInput"));
    ASSERT_EQ(console().setValueAtConsole(kSetupMeterSetup, uint32_t(modeInput.param), 0, KR7KMeterWindow::kGateGR),
              kStatusOk);
    CMeter* ch1 = nullptr;
    const auto reductions = [&] {
        std::map<int, int> out; // segments at rest (no data yet: all 12) are left out
        for (CMeter* meter : window->meters(KR7KMeterWindow::kInputPage)) {
            if (!meter->reductionMode() || meter->value() == meter->maxValue())
                continue;
            out[KR7KMeterWindow::meterChannel(meter)] = meter->value();
            if (KR7KMeterWindow::meterChannel(meter) == 0)
                ch1 = meter;
        }
        return out;
    };
    // A reduction meter at 11 of 12 segments shows no bar (no gain reduction); CH1 shows one.
    std::map<int, int> shown;
    EXPECT_TRUE(streamUntil([&] {
        shown = reductions();
        return shown.size() == 48 && shown[0] < 11
            && std::all_of(std::next(shown.begin()), shown.end(), [](const auto& m) { return m.second == 11; });
    })) << "channels shown: " << shown.size() << ", CH1 " << shown[0] << ", CH2 " << shown[1];
    ASSERT_NE(ch1, nullptr);
    saveGalleryImage(QStringLiteral("windows/console/MeterWindow_gate_GR_one_gate"), renderWidget(window));
}

} // namespace
