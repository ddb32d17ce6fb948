// The LZH codec on scene data: one scene image compressed and expanded (the work of every
// scene store and recall), and the 99 scenes of a show as one stream, whose expansion speed
// bench/lhasa_compare.sh sets beside Debian's lhasa decoding the same bits as an -lh5- archive.

#include "bench/ShowData.h"
#include "memory/store/LzhCodec.h"

#include <benchmark/benchmark.h>

namespace {

// Times the codec in both directions on two inputs, the scene at index 50 and the whole show. The
// data is built on the first call and shared, unchanged, by all four benchmarks. Buffers are
// allocated, and the streams to expand are made, before the timed loops. Speeds count uncompressed
// bytes either way, so compression and expansion can be compared directly.
const ShowData& showData()
{
    static const ShowData data;
    return data;
}

std::vector<uint8_t> compressed(const std::vector<uint8_t>& input)
{
    // Leaves room for a stream longer than its input: 10,000 bytes get a 24,096-byte buffer, which
    // is then cut to the length the compressor returned.
    std::vector<uint8_t> out(2 * input.size() + 4096);
    out.resize(lzhCompress(input.data(), uint32_t(input.size()), out.data(), uint32_t(out.size())));
    return out;
}

void BM_CompressScene(benchmark::State& state)
{
    const std::vector<uint8_t>& scene = showData().scenes[50];
    std::vector<uint8_t> out(2 * scene.size() + 4096);
    uint32_t length = 0;
    for (auto _ : state) {
        length = lzhCompress(scene.data(), uint32_t(scene.size()), out.data(), uint32_t(out.size()));
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(scene.size()));
    // The input never changes, so the last iteration's length stands for the run; set beside
    // image_bytes it gives the compression ratio.
    state.counters["stream_bytes"] = double(length);
    state.counters["image_bytes"] = double(scene.size());
}

void BM_ExpandScene(benchmark::State& state)
{
    const std::vector<uint8_t>& scene = showData().scenes[50];
    const std::vector<uint8_t> stream = compressed(scene);
    // Exactly the original size, since expansion has to give back the same number of bytes.
    std::vector<uint8_t> out(scene.size());
    for (auto _ : state) {
        uint32_t length = 0;
        benchmark::DoNotOptimize(
            lzhDecompress(stream.data(), uint32_t(stream.size()), out.data(), uint32_t(out.size()), length));
        // Makes the compiler treat the expanded bytes as used, so their writes are not optimized
        // away.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(scene.size()));
}

void BM_CompressShow(benchmark::State& state)
{
    const std::vector<uint8_t>& all = showData().all;
    std::vector<uint8_t> out(2 * all.size() + 4096);
    for (auto _ : state)
        benchmark::DoNotOptimize(lzhCompress(all.data(), uint32_t(all.size()), out.data(), uint32_t(out.size())));
    state.SetBytesProcessed(state.iterations() * int64_t(all.size()));
}

void BM_ExpandShow(benchmark::State& state)
{
    const std::vector<uint8_t>& all = showData().all;
    const std::vector<uint8_t> stream = compressed(all);
    std::vector<uint8_t> out(all.size());
    for (auto _ : state) {
        uint32_t length = 0;
        benchmark::DoNotOptimize(
            lzhDecompress(stream.data(), uint32_t(stream.size()), out.data(), uint32_t(out.size()), length));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(all.size()));
    state.counters["stream_bytes"] = double(stream.size());
}

BENCHMARK(BM_CompressScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompressShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandShow)->Unit(benchmark::kMillisecond);

} // namespace
