// Packing and unpacking item images: one input channel (a channel library entry, 200 bytes)
// and the whole scene (6788 bytes). Each unpack alternates between two images so that every
// run really writes the cells that differ.

#include "effects/EffectPlacement.h"
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemLayouts.h"
#include "tests/memory/store/StoreFixtures.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Measures packing and unpacking separately, each for one channel and for the whole scene. Each
// benchmark builds its own memory, lays a collection over it and initialises it before handing it
// to a shared timing loop. The unpack runs first have two contrasting images packed from that same
// memory, then write them back in turn. Setup stays outside the timed loops, and throughput is
// reported in bytes of image.
struct Images
{
    std::vector<uint8_t> a;
    std::vector<uint8_t> b;
};

// Two images of one item that differ in the fader and the EQ of every channel they hold.
Images twoImages(CMixerMemory& memory, CCollectionBase& collection, uint32_t item, uint32_t channels)
{
    // Both buffers get their full size here because readItem is handed only a bare pointer to
    // fill.
    Images images{std::vector<uint8_t>(collection.itemSize()), std::vector<uint8_t>(collection.itemSize())};
    CElement* fader = memory.element(kInputFader);
    CElement* eq = memory.element(kInputEQ);
    for (uint32_t pass = 0; pass < 2; ++pass) {
        // The item number doubles as the first channel to change: item 0 with 1 channel touches
        // channel 0 alone, item 0 with 48 touches 0 to 47.
        for (uint32_t c = item; c < item + channels; ++c) {
            // Pass 0 sets 800 and the EQ maxima for image a, pass 1 sets 200 and the minima for b.
            fader->setValueCore(c, 0, pass ? 200 : 800, kFlagsAll);
            for (uint32_t p = 0; p < eq->paramCount(); ++p)
                eq->setValueCore(c, p, pass ? eq->minValue(p) : eq->maxValue(p), kFlagsAll);
        }
        collection.readItem(0, item, pass ? images.b.data() : images.a.data(), true);
    }
    return images;
}

void packBench(benchmark::State& state, CCollectionBase& collection)
{
    std::vector<uint8_t> out(collection.itemSize());
    for (auto _ : state) {
        benchmark::DoNotOptimize(collection.readItem(0, 0, out.data(), true));
        // Makes the compiler treat the packed bytes as observed, so their writes count as needed
        // work.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(out.size()));
}

void unpackBench(benchmark::State& state, CCollectionBase& collection, const Images& images)
{
    bool flip = false;
    for (auto _ : state) {
        const std::vector<uint8_t>& image = flip ? images.a : images.b;
        flip = !flip;
        benchmark::DoNotOptimize(collection.putItem(0, image.data(), uint32_t(image.size()), kFlagsAll, false));
    }
    // Both images have the collection's item size, so a's size stands for either: 1000 runs on a
    // 200-byte channel count as 200000 bytes.
    state.SetBytesProcessed(state.iterations() * int64_t(images.a.size()));
}

void BM_PackChannel(benchmark::State& state)
{
    BuiltMemory built{effectPlacementRule()};
    LayoutCollection channel(*built.memory, kChannelLayoutVariants[0], kChannelCurrentVariant, 48, true);
    channel.init();
    packBench(state, channel);
}

void BM_UnpackChannel(benchmark::State& state)
{
    BuiltMemory built{effectPlacementRule()};
    LayoutCollection channel(*built.memory, kChannelLayoutVariants[0], kChannelCurrentVariant, 48, true);
    channel.init();
    // The images are made while the arguments are evaluated, before the timed loop starts, and the
    // temporary lives until unpackBench returns.
    unpackBench(state, channel, twoImages(*built.memory, channel, 0, 1));
}

void BM_PackScene(benchmark::State& state)
{
    BuiltMemory built{effectPlacementRule()};
    LayoutCollection scene(*built.memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true);
    scene.init();
    packBench(state, scene);
}

void BM_UnpackScene(benchmark::State& state)
{
    BuiltMemory built{effectPlacementRule()};
    LayoutCollection scene(*built.memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true);
    scene.init();
    unpackBench(state, scene, twoImages(*built.memory, scene, 0, 48));
}

BENCHMARK(BM_PackChannel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackChannel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackScene)->Unit(benchmark::kMicrosecond);

} // namespace
