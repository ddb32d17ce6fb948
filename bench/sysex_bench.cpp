// Throughput of the system-exclusive codec beside the MIDI DIN wire, which carries 3,125
// bytes/s: the "wire_ratio" counter says how many wires' worth of traffic one core handles.

#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexMessage.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// MIDI DIN runs at 31,250 bits/s and spends 10 bits on each byte (start, eight data, stop), which
// gives 3,125 bytes/s.
constexpr double kDinWireBytesPerSecond = 3125.0;

std::vector<uint8_t> randomBytes(std::size_t n)
{
    // The fixed seed gives the same bytes on each run, so figures from different runs compare like
    // with like.
    std::mt19937 generator(42);
    std::vector<uint8_t> out(n);
    for (uint8_t& b : out)
        b = static_cast<uint8_t>(generator());
    return out;
}

// Call it after the timing loop, when iterations() holds the full count. kIsRate divides the value
// by the measured time, so 10,000 iterations of 3,125 wire bytes in one second report a ratio of
// 10,000.
void reportWire(benchmark::State& state, double wireBytesPerIteration)
{
    state.counters["wire_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * wireBytesPerIteration / kDinWireBytesPerSecond,
                           benchmark::Counter::kIsRate);
}

void BM_Pack7bit(benchmark::State& state)
{
    const std::vector<uint8_t> raw = randomBytes(NS_Sysex::kBulkBlockRawMax);
    std::vector<uint8_t> packed(NS_Sysex::packedLength(static_cast<int>(raw.size())));
    for (auto _ : state) {
        benchmark::DoNotOptimize(NS_Sysex::pack7bit(raw.data(), static_cast<int>(raw.size()), packed.data()));
        // Nothing reads the packed buffer, so this makes the compiler treat its stores as observed
        // and keep them.
        benchmark::ClobberMemory();
    }
    // Bytes processed counts raw data, while the wire ratio counts the packed bytes that would
    // travel.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(raw.size()));
    reportWire(state, static_cast<double>(packed.size()));
}
BENCHMARK(BM_Pack7bit);

void BM_Unpack7bit(benchmark::State& state)
{
    const std::vector<uint8_t> raw = randomBytes(NS_Sysex::kBulkBlockRawMax);
    std::vector<uint8_t> packed(NS_Sysex::packedLength(static_cast<int>(raw.size())));
    // Packed once before the loop, so that only the unpacking is timed.
    NS_Sysex::pack7bit(raw.data(), static_cast<int>(raw.size()), packed.data());
    std::vector<uint8_t> out(raw.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(NS_Sysex::unpack7bit(packed.data(), static_cast<int>(packed.size()), out.data()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(raw.size()));
    reportWire(state, static_cast<double>(packed.size()));
}
BENCHMARK(BM_Unpack7bit);

// Parameter changes of every addressable element, escaped ones included.
void BM_ParseParameterChange(benchmark::State& state)
{
    std::vector<std::vector<uint8_t>> messages;
    std::size_t totalBytes = 0;
    for (int element = 0; element < 415; ++element) {
        std::vector<uint8_t> message(NS_Sysex::parameterMessageCapacity(1));
        // The builder returns the message's real length, and the resize trims the buffer from its
        // capacity to that. The arguments vary with the element: element 100 gives 2, 4 and the
        // value 99,993, and element 0 gives a negative value, -7.
        message.resize(static_cast<std::size_t>(
            NS_Sysex::buildParameterChange(message.data(), 0, element, element % 7, element % 48, element * 1000 - 7)));
        totalBytes += message.size();
        messages.push_back(std::move(message));
    }
    for (auto _ : state) {
        for (const std::vector<uint8_t>& message : messages) {
            NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(message.data(), static_cast<int>(message.size()), 0);
            // std::get throws if the parser returned another alternative, so a rejected message
            // stops the run instead of being timed as a fast parse.
            benchmark::DoNotOptimize(std::get<NS_Sysex::ParameterChange>(parsed).value(0));
        }
    }
    // One iteration parses the whole set of 415 messages, so items and bytes are both scaled by
    // the set.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(totalBytes));
    reportWire(state, static_cast<double>(totalBytes));
}
BENCHMARK(BM_ParseParameterChange);

// A full bulk block: framing checks, checksum and unpacking of 3,072 raw bytes.
void BM_ParseBulkBlock(benchmark::State& state)
{
    const std::vector<uint8_t> raw = randomBytes(NS_Sysex::kBulkBlockRawMax);
    std::vector<uint8_t> message(NS_Sysex::kBulkBlockCapacity);
    message.resize(static_cast<std::size_t>(
        NS_Sysex::buildBulkBlock(message.data(), 0, 'Q', 41, 0, raw.data(), static_cast<int>(raw.size()))));
    std::vector<uint8_t> out(raw.size());
    for (auto _ : state) {
        NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(message.data(), static_cast<int>(message.size()), 0);
        // The span owns no bytes: message and parsed must outlive the unpacking below.
        const std::span<const uint8_t> packed = std::get<NS_Sysex::BulkBlock>(parsed).packedData;
        benchmark::DoNotOptimize(NS_Sysex::unpack7bit(packed.data(), static_cast<int>(packed.size()), out.data()));
        benchmark::ClobberMemory();
    }
    // Counts the whole framed message, unlike the pack and unpack benchmarks, which count raw
    // bytes.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(message.size()));
    reportWire(state, static_cast<double>(message.size()));
}
BENCHMARK(BM_ParseBulkBlock);

} // namespace
