#include "effects/EffectPlacement.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"

#include <benchmark/benchmark.h>

namespace {

// A whole console memory from nothing to factory state, as the memory API builds it.
void BM_MemoryBuild(benchmark::State& state)
{
    for (auto _ : state) {
        CMixerMemory memory{effectPlacementRule()};
        memory.init();
        memory.resetAll();
        benchmark::DoNotOptimize(memory.sceneImageStart());
    }
}
BENCHMARK(BM_MemoryBuild)->Unit(benchmark::kMicrosecond);

// Every cell of every element written once through the element's own path (clamp, lock
// test, rule, store, mark), alternating between two values so each write is a real change.
void BM_CellWrite(benchmark::State& state)
{
    CMixerMemory memory{effectPlacementRule()};
    memory.init();
    memory.resetAll();
    int64_t cells = 0;
    for (uint32_t e = 0; e < kElementCount; ++e)
        cells += int64_t(memory.element(e)->paramCount()) * memory.element(e)->channelCount();

    int32_t toggle = 0;
    for (auto _ : state) {
        toggle ^= 1;
        for (uint32_t e = 0; e < kElementCount; ++e) {
            CElement* element = memory.element(e);
            for (uint32_t p = 0; p < element->paramCount(); ++p) {
                const int32_t value = element->minValue(p) + toggle;
                for (uint32_t c = 0; c < element->channelCount(); ++c)
                    benchmark::DoNotOptimize(element->setValue(c, p, value, kFlagsAll));
            }
        }
        state.PauseTiming();
        for (uint32_t e = 0; e < kElementCount; ++e)
            memory.element(e)->clearAllFlags(kFlagsAll);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cells);
    state.counters["ns_per_cell"] = benchmark::Counter(double(state.iterations() * cells),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CellWrite)->Unit(benchmark::kMillisecond);

} // namespace
