// The whole-memory synchronisation against the console emulator in real time, and the meter
// path. At the DIN wire rate (3,125 bytes/s) a receive can go no faster than the bytes the
// console sends take on the wire, plus the pauses the transfer must make (none when receiving:
// it only pauses after messages it sends itself): "wire_ratio" is the elapsed time over that
// bound (1 is the wire's limit). The receive with every library makes some 1,300 requests, each
// waiting for its answer: what is lost on each turn shows there.
// At an unlimited rate the figure is the CPU time of the whole process for one transfer (the
// editor, the emulator and the MIDI thread together: an upper bound of the editor's own).

#include "ConsoleBenchLink.h"
#include "QtBenchMain.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"

#include <QElapsedTimer>

#include <memory>

namespace {

constexpr double kDinWireBytesPerSecond = 3125.0;

// state.range(0): 1 with every library, 0 the current data only.
void BM_WholeReceiveAtDinRate(benchmark::State& state)
{
    Link link(CConsoleWire::kDinMidiBytesPerSecond);
    for (auto _ : state) {
        link.reader->bytes = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        const double cpu = processCpuSeconds();
        const int result = link.receive(state.range(0) != 0);
        const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
        if (result != kTransferOk) {
            state.SkipWithError("the receive failed");
            break;
        }
        const double bound = double(link.reader->bytes) / kDinWireBytesPerSecond;
        state.counters["wire_ratio"] = seconds / bound;
        state.counters["console_bytes"] = double(link.reader->bytes);
        state.counters["wall_s"] = seconds;
        state.counters["cpu_s"] = processCpuSeconds() - cpu;
    }
}
BENCHMARK(BM_WholeReceiveAtDinRate)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_WholeReceiveUnlimited(benchmark::State& state)
{
    Link link(0);
    for (auto _ : state) {
        link.reader->bytes = 0;
        const double cpu = processCpuSeconds();
        QElapsedTimer elapsed;
        elapsed.start();
        if (link.receive() != kTransferOk) {
            state.SkipWithError("the receive failed");
            break;
        }
        state.counters["wall_s"] = double(elapsed.nsecsElapsed()) / 1e9;
        state.counters["process_cpu_s"] = processCpuSeconds() - cpu;
        state.counters["console_bytes"] = double(link.reader->bytes);
    }
}
BENCHMARK(BM_WholeReceiveUnlimited)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One meter message of 16 input pairs through the decoder, the observer registry and the hub,
// with every input meter of every point registered.
void BM_MeterMessage(benchmark::State& state)
{
    CAppServer::Instance();
    {
        std::unique_ptr<TMemAPI> api(createMemAPI(nullptr));
        for (int point = 0; point < 6; ++point) {
            for (int channel = 0; channel < 48; ++channel)
                api->registerMeter(true, nullptr, kMeterInputRaw, point, channel);
        }
        uint8_t pairs[32];
        for (int i = 0; i < 32; ++i)
            pairs[i] = uint8_t(i * 3 & 0x7F);
        uint8_t message[NS_Sysex::meterDataMessageLength(16)];
        const int length = NS_Sysex::buildMeterData(message, 0, 0, 2, 16, pairs, 16);
        for (auto _ : state)
            benchmark::DoNotOptimize(api->receive(length, message));
        state.counters["wire_ratio"] = benchmark::Counter(double(state.iterations()) * length / kDinWireBytesPerSecond,
                                                          benchmark::Counter::kIsRate);
        QCoreApplication::processEvents();
    }
    CAppServer::release();
}
BENCHMARK(BM_MeterMessage);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
