// The automix library's chunking: an automix body cut into 2048-byte pieces, each compressed as
// its own LZH stream, and expanded back, for a short and a long recorded mix; and a store and a
// recall through the library, which the console's automix functions and every session load do.
// wire_s is the time the compressed form takes on the MIDI wire (3,125 bytes/s, 8 wire bytes
// for every 7 data bytes), beside which the library's own time is what it adds.

#include "memory/store/CAutomixLibrary.h"
#include "memory/store/ItemImage.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr double kWireBytesPerSecond = 3125.0;

// A recorded mix: 8-byte events (time, channel, parameter, value) whose times rise and whose
// values move in small steps, as fader and mute moves come in.
Bytes recordedAutomix(uint32_t bodyLength)
{
    Bytes image(kAutomixHeaderBytes + bodyLength);
    std::memcpy(image.data() + kAutomixTagOffset, kAutomixTag, kAutomixTagBytes);
    writeLong(image.data() + kAutomixBodyLengthOffset, bodyLength);
    std::memcpy(image.data() + kAutomixTitleOffset, "Recorded mix    ", kAutomixTitleBytes);
    uint32_t time = 0;
    uint32_t seed = 12345;
    for (uint32_t at = kAutomixHeaderBytes; at + 8 <= image.size(); at += 8) {
        seed = seed * 1103515245 + 12345;
        time += 1 + (seed >> 28);
        writeLong(image.data() + at, time);
        image[at + 4] = uint8_t(seed >> 20 & 0x3F);
        image[at + 5] = uint8_t(seed >> 16 & 0x03);
        writeWord(image.data() + at + 6, uint16_t(512 + (seed >> 8 & 0xFF)));
    }
    return image;
}

Bytes compressed(const CAutomixLibrary& library, const Bytes& image)
{
    Bytes out(size_t(automixCompressedBound(image.size())));
    uint32_t length = 0;
    library.compress(image.data(), uint32_t(image.size()), out.data(), uint32_t(out.size()), length);
    out.resize(length);
    return out;
}

void setCounters(benchmark::State& state, const Bytes& image, const Bytes& packed)
{
    state.SetBytesProcessed(state.iterations() * int64_t(image.size()));
    state.counters["image_bytes"] = double(image.size());
    state.counters["packed_bytes"] = double(packed.size());
    state.counters["wire_s"] = double(packed.size()) * 8.0 / 7.0 / kWireBytesPerSecond;
}

void BM_AutomixCompress(benchmark::State& state)
{
    const CAutomixLibrary library;
    const Bytes image = recordedAutomix(uint32_t(state.range(0)));
    Bytes out(size_t(automixCompressedBound(image.size())));
    uint32_t length = 0;
    for (auto _ : state) {
        library.compress(image.data(), uint32_t(image.size()), out.data(), uint32_t(out.size()), length);
        benchmark::DoNotOptimize(length);
    }
    setCounters(state, image, compressed(library, image));
}

void BM_AutomixExpand(benchmark::State& state)
{
    const CAutomixLibrary library;
    const Bytes image = recordedAutomix(uint32_t(state.range(0)));
    const Bytes packed = compressed(library, image);
    Bytes out(image.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            library.expand(packed.data(), uint32_t(packed.size()), out.data(), uint32_t(out.size())));
        benchmark::ClobberMemory();
    }
    setCounters(state, image, packed);
}

// A store makes the memory current (one expansion); the recall expands it again.
void BM_AutomixStoreRecall(benchmark::State& state)
{
    CAutomixLibrary library;
    const Bytes image = recordedAutomix(uint32_t(state.range(0)));
    const Bytes packed = compressed(library, image);
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.store(5, packed.data(), uint32_t(packed.size())));
        benchmark::DoNotOptimize(library.recall(5));
        library.clear(5);
    }
    setCounters(state, image, packed);
}

} // namespace

BENCHMARK(BM_AutomixCompress)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomixExpand)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutomixStoreRecall)->Arg(64 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);
