// The libraries and collections as the console link and the Library window use them: a channel
// library recall (undo snapshot, recall filter, fader-group levels) alternating between two
// entries, whole-collection puts of the setup memory and the control change table alternating
// between two images, and the recall-safe decision over every cell of the input channels that
// a scene recall asks about.

#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CChLibrary.h"
#include "memory/store/Collections.h"
#include "memory/store/RecallSafe.h"
#include "tests/memory/store/StoreFixtures.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr uint32_t kInputKind = 0;
constexpr uint32_t kChannel = 3;

CCollectionBase& collectionOf(CMixerMemory& memory, uint32_t index)
{
    return *dynamic_cast<CCollectionBase*>(memory.collection(index));
}

void BM_ChannelLibraryRecall(benchmark::State& state)
{
    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    auto& library = *dynamic_cast<CChLibrary*>(memory.library(kLibraryChannel));
    CElement* fader = memory.element(kInputFader);
    CElement* eq = memory.element(kInputEQ);
    for (uint32_t slot : {10u, 11u}) {
        fader->setValueCore(kChannel, 0, slot == 10 ? 200 : 800, kFlagsAll);
        for (uint32_t p = 0; p < eq->paramCount(); ++p)
            eq->setValueCore(kChannel, p, slot == 10 ? eq->minValue(p) : eq->maxValue(p), kFlagsAll);
        library.store(kInputKind, kChannel, slot, kFlagsAll);
    }
    bool flip = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.recall(kInputKind, kChannel, flip ? 10 : 11, kFlagsAll));
        flip = !flip;
    }
    state.SetBytesProcessed(state.iterations() * int64_t(library.itemSize()));
}

// Two images of a collection's item that differ in one cell of every parameter run.
void collectionPut(benchmark::State& state, uint32_t index, uint32_t element)
{
    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    CCollectionBase& collection = collectionOf(memory, index);
    CElement* el = memory.element(element);
    std::vector<uint8_t> images[2];
    for (uint32_t pass = 0; pass < 2; ++pass) {
        for (uint32_t p = 0; p < el->paramCount(); ++p)
            for (uint32_t c = 0; c < el->channelCount(); ++c)
                el->setValueCore(c, p, pass ? el->maxValue(p) : el->minValue(p), kFlagsAll);
        images[pass].resize(collection.itemSize());
        collection.copyItem(0, images[pass].data(), collection.itemSize());
    }
    bool flip = false;
    for (auto _ : state) {
        const std::vector<uint8_t>& image = images[flip];
        flip = !flip;
        benchmark::DoNotOptimize(
            collection.putItem(0, image.data(), uint32_t(image.size()), kFlagsAllButTransmit, false));
    }
    state.SetBytesProcessed(state.iterations() * int64_t(collection.itemSize()));
}

void BM_SetupCollectionPut(benchmark::State& state) { collectionPut(state, kCollectionSetup, kSetupPortNameSlotIn); }

void BM_ControlCollectionPut(benchmark::State& state)
{
    collectionPut(state, kCollectionControl, kSetupCntrlChangeTable);
}

// Scene recall safe on in group mode with every other input safe: the filter's answer for
// every cell of the input channel elements.
void BM_RecallSafeFilterInputs(benchmark::State& state)
{
    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    CElement* const* elements = memory.elements();
    memory.element(kSceneRecallSafeEnable)->storeRaw(0, 0, 1, false);
    memory.element(kSceneRecallSafeEnable)->storeRaw(0, 2, 0x3FF, false);
    for (uint32_t c = 0; c < 48; c += 2)
        memory.element(kSceneRecallSafeIn)->storeRaw(c, 0, 1, false);
    uint64_t cells = 0;
    for (auto _ : state) {
        uint32_t written = 0;
        for (uint32_t e = kInputPhase; e <= kInputGroup; ++e) {
            const CElement* el = elements[e];
            for (uint32_t p = 0; p < el->paramCount(); ++p)
                for (uint32_t c = 0; c < el->channelCount(); ++c)
                    written += recallSafeFilter(elements, e, p, c, 0, kFlagsAll);
            cells += uint64_t(el->paramCount()) * el->channelCount();
        }
        benchmark::DoNotOptimize(written);
    }
    state.counters["cells/s"] = benchmark::Counter(double(cells), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ChannelLibraryRecall);
BENCHMARK(BM_SetupCollectionPut);
BENCHMARK(BM_ControlCollectionPut);
BENCHMARK(BM_RecallSafeFilterInputs);
