// Messages per second through the console link's incoming path (host event list -> event
// filter -> port object -> receiver seam) and through the console emulator's request answer,
// beside the MIDI DIN wire's 3,125 bytes/s: "wire_ratio" says how many wires' worth of traffic
// one core handles.

#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/wire/SysexMessage.h"
#include "emulator/CConsoleEmulator.h"
#include "platform/host/CMPEventList.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "tests/memory/api/LinkTestSupport.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Measures message handling without a MIDI device: the far ends are sinks that only add up byte
// counts. One benchmark builds a parameter change once and sends 64 copies per iteration through
// the filter and the port to CountingReader. The other hands a single request straight to the
// emulator, whose output goes to NullOutput. Both turn their bytes into a wire ratio through
// reportWire.
constexpr double kDinWireBytesPerSecond = 3125.0;
constexpr int kBatch = 64;
constexpr int kParameterChangeBytes = 14;

void reportWire(benchmark::State& state, double wireBytesPerIteration)
{
    // The value is the seconds the wire would need, and kIsRate divides it by the measured time.
    // For example, 1,000 iterations of 64 x 14 bytes are 896,000 bytes or 286.72 wire seconds;
    // done in one second, the ratio is about 287.
    state.counters["wire_ratio"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * wireBytesPerIteration / kDinWireBytesPerSecond,
                           benchmark::Counter::kIsRate);
}

class CountingReader final : public TMIDIReaderRefConInterface, public IMIDIOnlineSwitch
{
public:
    int receive(int length, const uint8_t*) override
    {
        bytes += static_cast<size_t>(length);
        return length;
    }
    bool isOnline() const override { return true; }
    size_t bytes = 0;
};

void BM_FilterToReceiver(benchmark::State& state)
{
    constexpr GUID kIn{0x31111111, 0x2222, 0x4333, {0x84, 0x44, 0x55, 0x55, 0x66, 0x66, 0x77, 0x01}};
    auto* services = new CMidiServices;
    services->addPort(kMPDirectionInput, "KR7310 In", std::make_shared<TLoopbackEndpoint>(false), 12, kIn);
    CountingReader reader;
    FakeEditorObject editor;
    editor.host = static_cast<IMPPortEnumerator*>(services);
    editor.api = &reader;
    {
        // The inner block ends the port's life before the services are released, and while the
        // reader and editor it was given still exist.
        TInputOutput port(&editor, nullptr);
        port.setReader(&reader, &reader);
        port.selectPort(toQUuid(kIn), false);
        auto* filter = new CompIMPEventFilter(nullptr, &editor);
        filter->init();
        filter->setReceiver(&port);

        uint8_t change[kParameterChangeBytes];
        NS_Sysex::buildParameterChange(change, 0, 27, 0, 5, 823);
        MPBatchContext context{};
        context.flags = kMPConnectSysEx;
        for (auto _ : state) {
            // The list takes the records over by move, so each iteration needs a new vector and
            // new payloads; their allocation is part of the measured time.
            std::vector<MPEventRecord> records(kBatch);
            for (MPEventRecord& record : records) {
                record.type = kMPEventSysEx;
                record.portHandle = 12;
                record.count = 1;
                record.payloadLength = kParameterChangeBytes - 1;
                // Memory from COM's task allocator, which has to be freed with CoTaskMemFree.
                record.payload = static_cast<BYTE*>(CoTaskMemAlloc(kParameterChangeBytes - 1));
                // The payload leaves out the message's first byte, so 13 bytes are copied, while
                // reportWire still counts all 14.
                std::memcpy(record.payload, change + 1, kParameterChangeBytes - 1);
            }
            auto* list = new CMPEventList(std::move(records));
            filter->filterEvents(list, &context);
            list->Release();
        }
        benchmark::DoNotOptimize(reader.bytes);
        state.SetItemsProcessed(state.iterations() * kBatch);
        reportWire(state, kBatch * kParameterChangeBytes);
        // Detaches the port before the block destroys it, so the filter is not left pointing at
        // it.
        filter->setReceiver(nullptr);
        filter->Release();
    }
    services->Release();
}
BENCHMARK(BM_FilterToReceiver);

class NullOutput final : public IConsoleOutput
{
public:
    void deliver(int length, const uint8_t*) override { bytes += static_cast<size_t>(length); }
    size_t bytes = 0;
};

void BM_EmulatorAnswersRequest(benchmark::State& state)
{
    CManualConsoleClock clock;
    CConsoleEmulator console(clock);
    console.setHeartbeatPeriod(0);
    NullOutput output;
    console.setOutput(&output);
    uint8_t request[NS_Sysex::kSysexShortCapacity];
    const int length = NS_Sysex::buildParameterRequest(request, 0, NS_Sysex::WireCell{1, 27, 0, 5});
    for (auto _ : state)
        console.receive(length, request);
    benchmark::DoNotOptimize(output.bytes);
    state.SetItemsProcessed(state.iterations());
    // Counts both directions: the request's own length plus 14 bytes for the answer, a fixed size
    // not taken from output.bytes.
    reportWire(state, length + kParameterChangeBytes);
}
BENCHMARK(BM_EmulatorAnswersRequest);

} // namespace
