// The add-on editor frame in the running editor: 1,000 effectChanged() calls made on a worker
// thread (as a signal of the memory API may make them), and what they cost the GUI thread until
// each has become its check there. Reported: the GUI thread's wall and CPU time for the whole
// burst, the checks run (exactly one per call is the rule), and the machine's load.
//
// Goal: exactly 1,000 checks, under 50 ms on the GUI thread.

#include "QtBenchMain.h"
#include "EffectChangedBurst.h"
#include "WindowBench.h"
#include "editors/addon/CAddOnEditor.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>


namespace {

constexpr int kUnit = 0;
constexpr int kCalls = 1000;

// An editor of a few children, enough for the overlay's walk over them to cost what it does.
class BenchAddOnEditor : public CAddOnEditor
{
public:
    BenchAddOnEditor(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CAddOnEditor(parent, name, flags, 52, "BenchAddOnEditor")
    {
        for (int i = 0; i < 40; ++i)
            (new QLabel(QStringLiteral("%1").arg(i), this))->setGeometry(10 + (i % 10) * 50, 10 + (i / 10) * 40, 40, 20);
        setWindowTitle(QStringLiteral("Brask41"));
        setDesignSize(QSize(530, 400));
        runStartUpSteps(kAddOnWindowFlags);
    }
    int checks = 0;

protected:
    void effectChecked(bool) override { ++checks; }
};

void BM_WorkerEffectChangedBurst(benchmark::State& state)
{
    BenchEditor editor;
    editor.shell->setWindowClass(kWindowLorkan, &openAddOnEditorOf<BenchAddOnEditor>);
    editor.api->setValue(kEffect, EffectParam::kEffectType, kUnit, 52, TMemAPIBasic::allCellFlags(), 1);
    editor.api->setValue(kEffect, EffectParam::kEffectUtility, kUnit, 1, TMemAPIBasic::allCellFlags(), 1);
    auto* window = dynamic_cast<BenchAddOnEditor*>(editor.shell->openAddOnEditor(kWindowLorkan, kOpenOrRaise, kUnit));
    if (!paintWindow(window, state))
        return;
    runEffectChangedBursts(state, window, kCalls);
}

} // namespace

BENCHMARK(BM_WorkerEffectChangedBurst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
