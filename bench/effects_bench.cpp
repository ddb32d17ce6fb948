#include "effects/CEffectDisp.h"
#include "effects/EffectControls.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CStoreServices.h"

#include <benchmark/benchmark.h>

namespace {

struct Memory
{
    CStoreServices services;
    CMixerMemory memory;
    std::unique_ptr<CEffectDisp> catalogue;

    Memory()
    {
        memory.setServices(&services);
        memory.init();
        memory.resetAll();
        catalogue = CEffectDisp::create(memory.elements());
    }

    void load(int type) { memory.element(kEffect)->storeRaw(0, EffectParam::kEffectType, type, false); }
};

// What an effect editor asks when it builds its controls: the whole display record (the
// default aside, which needs the effect library's presets) of every slot of every type.
void BM_EffectSlotRecords(benchmark::State& state)
{
    Memory m;
    int64_t records = 0;
    for (auto _ : state) {
        for (int type = 0; type < kEffectTypeCount; ++type) {
            m.load(type);
            for (int slot = 0; slot < kEffectSlotCount; ++slot) {
                EffectParamInfo info;
                benchmark::DoNotOptimize(m.catalogue->getInfo(0, slot, info, EffectMask::kAll & ~EffectMask::kDefault));
                ++records;
            }
        }
    }
    state.SetItemsProcessed(records);
}
BENCHMARK(BM_EffectSlotRecords)->Unit(benchmark::kMicrosecond);

// One knob turn: a wide delay written through its slot, split, stored and marked.
void BM_EffectWideWrite(benchmark::State& state)
{
    Memory m;
    m.load(7); // MONO DELAY
    std::int32_t value = 0;
    for (auto _ : state) {
        value = (value + 1) % 27300;
        benchmark::DoNotOptimize(m.catalogue->setValue(0, 0, value, kFlagsAll));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EffectWideWrite);

} // namespace
