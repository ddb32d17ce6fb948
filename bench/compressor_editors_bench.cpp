// The compressor editors in the running editor: the Brask41 editor (Lorkan) opened from its
// opener to its first complete paint in the workspace, and 1,000 effectChanged() calls made on a
// worker thread with what they cost the GUI thread until each has become its check there.
// Reported: wall and GUI-thread CPU time per iteration, the checks run, and the machine's load.
//
// Goals: open to first paint under 80 ms; exactly 1,000 checks, under 50 ms on the GUI thread.

#include "QtBenchMain.h"
#include "EffectChangedBurst.h"
#include "WindowBench.h"
#include "editors/addon/Lorkan.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/CompressorEditorWindows.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"

#include <QApplication>

#include <benchmark/benchmark.h>


namespace {

constexpr int kUnit = 0;
constexpr int kCalls = 1000;

class CountingLorkan : public Lorkan
{
public:
    using Lorkan::Lorkan;
    int checks = 0;

protected:
    void effectChecked(bool inUse) override
    {
        ++checks;
        Lorkan::effectChecked(inUse);
    }
};

void loadBrask41(BenchEditor& editor)
{
    editor.api->setValue(kEffect, EffectParam::kEffectType, kUnit, Lorkan::kOwnEffectType, TMemAPIBasic::allCellFlags(), 1);
    editor.api->setValue(kEffect, EffectParam::kEffectUtility, kUnit, 1, TMemAPIBasic::allCellFlags(), 1);
}

void BM_OpenLorkanToFirstPaint(benchmark::State& state)
{
    BenchEditor editor;
    joinCompressorEditors(*editor.shell);
    loadBrask41(editor);
    WindowTiming timing;
    for (auto _ : state) {
        timing.start();
        QWidget* window = editor.shell->openAddOnEditor(kWindowLorkan, kOpenOrRaise, kUnit);
        if (!paintWindow(window, state))
            return;
        timing.stop(state);
        editor.shell->closeAllWindows();
        deliverDeletes();
    }
    timing.report(state);
}

void BM_LorkanWorkerEffectChangedBurst(benchmark::State& state)
{
    BenchEditor editor;
    editor.shell->setWindowClass(kWindowLorkan, &openAddOnEditorOf<CountingLorkan>);
    loadBrask41(editor);
    auto* window = dynamic_cast<CountingLorkan*>(editor.shell->openAddOnEditor(kWindowLorkan, kOpenOrRaise, kUnit));
    if (!paintWindow(window, state))
        return;
    runEffectChangedBursts(state, window, kCalls);
}

} // namespace

BENCHMARK(BM_OpenLorkanToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_LorkanWorkerEffectChangedBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
