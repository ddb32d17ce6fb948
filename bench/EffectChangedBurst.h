#pragma once
// The add-on editors' burst: calls effectChanged() made on a worker thread (as a signal of the
// memory API may make them), then the GUI thread's wall and CPU time until each has become its
// check there. Editor counts its checks in a public int member checks.

#include "WindowBench.h"
#include "editors/addon/CAddOnEditor.h"

#include <QCoreApplication>

#include <thread>

template <class Editor>
void runEffectChangedBursts(benchmark::State& state, Editor* window, int calls)
{
    WindowTiming timing;
    int checks = 0;
    for (auto _ : state) {
        const int before = window->checks;
        std::thread worker([&] {
            for (int i = 0; i < calls; ++i)
                window->effectChanged();
        });
        worker.join();
        timing.start();
        QCoreApplication::sendPostedEvents(window, CAddOnEditor::kEffectChangedEvent);
        timing.stop(state);
        checks = window->checks - before;
    }
    timing.report(state);
    state.counters["checks"] = checks;
}
