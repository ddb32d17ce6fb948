// The scene memory on a show's 99 scenes: storing every scene from the live memory into its
// slot (compress, room check, block store, undo image), putting them as a bulk dump or a
// console file does (stored forms checked and kept), and recalling one scene.

#include "bench/ShowData.h"
#include "memory/store/CSceneMemory.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

const ShowData& showData()
{
    static const ShowData data;
    return data;
}

CSceneMemory& scenesOf(BuiltMemory& built) { return *static_cast<CSceneMemory*>(built.memory->sceneMemory()); }

// The live memory holds the scene: the scene region is the packed image byte for byte.
void makeLive(CMixerMemory& memory, const std::vector<uint8_t>& image)
{
    std::memcpy(memory.sceneImageStart(), image.data(), image.size() - 2);
}

void BM_StoreAllScenes(benchmark::State& state)
{
    BuiltMemory built;
    CSceneMemory& scenes = scenesOf(built);
    const ShowData& show = showData();
    for (auto _ : state) {
        state.PauseTiming();
        built.memory->resetAll();
        state.ResumeTiming();
        for (uint32_t n = 0; n < kShowSceneCount; ++n) {
            state.PauseTiming();
            makeLive(*built.memory, show.scenes[n]);
            state.ResumeTiming();
            if (scenes.store(0, 0, n + 2, kFlagsAll) != kStatusOk)
                state.SkipWithError("store failed");
        }
    }
    state.counters["free_percent"] = double(scenes.freePercent());
    state.counters["scenes"] = double(kShowSceneCount);
}

void BM_PutAllScenes(benchmark::State& state)
{
    BuiltMemory built;
    CSceneMemory& scenes = scenesOf(built);
    std::vector<std::vector<uint8_t>> stored;
    for (const auto& image : showData().scenes) {
        stored.emplace_back(kSceneWorkBufferBytes);
        stored.back().resize(scenes.compressImage(image.data(), stored.back().data(), kSceneWorkBufferBytes));
    }
    for (auto _ : state) {
        for (uint32_t n = 0; n < kShowSceneCount; ++n)
            if (scenes.putItem(n + 2, stored[n].data(), uint32_t(stored[n].size()), kFlagsAllButTransmit, true)
                != kStatusOk)
                state.SkipWithError("put failed");
    }
}

void BM_RecallScene(benchmark::State& state)
{
    BuiltMemory built;
    CSceneMemory& scenes = scenesOf(built);
    const ShowData& show = showData();
    for (uint32_t n : {0u, 1u}) {
        makeLive(*built.memory, show.scenes[n * 50]);
        scenes.store(0, 0, n + 2, kFlagsAll);
    }
    uint32_t slot = 2;
    for (auto _ : state) {
        // Two scenes in turn, so every recall writes the cells that differ.
        slot = slot == 2 ? 3 : 2;
        benchmark::DoNotOptimize(scenes.recall(0, 0, slot, kFlagsAll));
    }
}

BENCHMARK(BM_StoreAllScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PutAllScenes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecallScene)->Unit(benchmark::kMicrosecond);

} // namespace
