// The record container as a console file uses it: 100 scene items of about 2 KB, the 129
// channel-library entries of 200 bytes, the other libraries and a few collections, written
// into one container and read back record by record. The writer sizes the tree first and
// serialises it into one buffer; the reader hands out pointers into the caller's buffer, so
// reading costs a walk over the directories only.

#include "memory/store/CKptDataDecoder.h"
#include "memory/store/CKptDataEncoder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

struct Item
{
    uint8_t kind;
    uint32_t number;
    std::vector<uint8_t> image;
};

std::vector<Item> consoleFile()
{
    struct Run
    {
        uint8_t kind;
        uint32_t count;
        uint32_t bytes;
    };
    const Run runs[] = {
        {kKptScene, 100, 2158},
        {kKptChannelLibrary, 129, 200},
        {kKptGateLibrary, 129, 60},
        {kKptCompLibrary, 129, 64},
        {kKptEQLibrary, 129, 104},
        {kKptEffectLibrary, 129, 112},
        {kKptInPatchLibrary, 33, 1278},
        {kKptOutPatchLibrary, 33, 594},
        {kKptBusToStereoLibrary, 33, 48},
        {kKptSurroundMonitorLibrary, 33, 176},
        {kKptSetup, 1, 1201},
        {kKptProgramChange, 1, 389},
    };
    std::vector<Item> items;
    uint32_t seed = 7;
    for (const Run& run : runs)
        for (uint32_t n = 0; n < run.count; ++n) {
            Item item{run.kind, run.kind == kKptSetup || run.kind == kKptProgramChange ? 256 : n + 1, {}};
            item.image.resize(run.bytes);
            for (uint8_t& byte : item.image)
                byte = uint8_t((seed = seed * 1103515245 + 12345) >> 24);
            items.push_back(std::move(item));
        }
    return items;
}

void BM_ContainerWrite(benchmark::State& state)
{
    const std::vector<Item> items = consoleFile();
    CKptDataEncoder encoder;
    uint32_t size = 0;
    for (auto _ : state) {
        encoder.begin(kKptFormatId, kKptContainer);
        for (const Item& item : items)
            encoder.add(item.kind, item.number, item.image.data(), uint32_t(item.image.size()));
        benchmark::DoNotOptimize(encoder.finish(size));
    }
    state.SetBytesProcessed(state.iterations() * int64_t(size));
    state.counters["container_bytes"] = double(size);
    state.counters["records"] = double(items.size());
}

void BM_ContainerRead(benchmark::State& state)
{
    const std::vector<Item> items = consoleFile();
    CKptDataEncoder encoder;
    encoder.begin(kKptFormatId, kKptContainer);
    for (const Item& item : items)
        encoder.add(item.kind, item.number, item.image.data(), uint32_t(item.image.size()));
    uint32_t size = 0;
    const uint8_t* bytes = encoder.finish(size);
    const std::vector<uint8_t> file(bytes, bytes + size);
    uint64_t total = 0;
    for (auto _ : state) {
        CKptDataDecoder decoder;
        decoder.open(kKptFormatId, file.data(), size, 0);
        uint8_t kind = 0;
        uint32_t number = 0, length = 0;
        while (const uint8_t* image = decoder.next(kind, number, length))
            total += length + image[0];
    }
    benchmark::DoNotOptimize(total);
    state.SetBytesProcessed(state.iterations() * int64_t(size));
    state.counters["records"] = double(items.size());
}

} // namespace

BENCHMARK(BM_ContainerWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainerRead)->Unit(benchmark::kMicrosecond);
