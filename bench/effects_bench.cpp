#include "effects/CEffectDisp.h"
#include "effects/EffectControls.h"
#include "effects/EffectPlacement.h"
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
    CMixerMemory memory{effectPlacementRule()};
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

// A knob turn on the moving source's curve: the closest point of the path to the listener is
// solved again (Cardano, complex roots for the sharper bends) and the record written.
void BM_EffectClosestPointWrite(benchmark::State& state)
{
    Memory m;
    m.load(63); // VORBEIL
    CElement* effect = m.memory.element(kEffect);
    effect->storeRaw(0, EffectParam::kEffectParam1 + 4, 3900, false);
    effect->storeRaw(0, EffectParam::kEffectParam1 + 5, 2700, false);
    effect->storeRaw(0, EffectParam::kEffectParam1 + 6, 120, false);
    std::int32_t curve = 0;
    for (auto _ : state) {
        curve = (curve + 1) % 129;
        benchmark::DoNotOptimize(m.catalogue->setValue(0, 7, curve, kFlagsAll));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EffectClosestPointWrite);

// A tempo change of a four-delay type with SYNC on: every delay rescaled from the mirror, the
// record written and the tempo stored.
void BM_EffectTempoChange(benchmark::State& state)
{
    Memory m;
    m.load(10); // DELAY LCR
    CElement* effect = m.memory.element(kEffect);
    effect->storeRaw(0, EffectParam::kEffectParam1 + 15, 1, false); // SYNC
    effect->storeRaw(0, EffectParam::kEffectBPM, 120, false);
    m.catalogue->syncMirror(0);
    int bpm = 25;
    for (auto _ : state) {
        bpm = bpm == 300 ? 25 : bpm + 1;
        benchmark::DoNotOptimize(m.catalogue->setValue(0, FixedControl::kTempo, bpm, kFlagsAll));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EffectTempoChange);

} // namespace
