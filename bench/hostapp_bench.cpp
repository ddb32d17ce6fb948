// The stand-in host's start: module loaded and registered, editor object and page created,
// MIDI services offered and MPConnect done with the console emulator at unlimited rate. The
// whole-memory synchronisation after it is reported separately as its result: it runs once the
// transfer machinery is there.

#include "QtBenchMain.h"

#include "hostapp/CStandInHost.h"
#include "platform/win/WinRegistry.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

CStandInHost::Options benchOptions()
{
    CStandInHost::Options options;
    options.alsaPorts = false;
    return options;
}

void BM_HostStartToConnected(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv(WinRegistry::kFileVariable, QFile::encodeName(dir.filePath(QStringLiteral("registry.json"))));
    for (auto _ : state) {
        CStandInHost host(benchOptions());
        if (!host.start(nullptr)) {
            state.SkipWithError("the host did not start");
            break;
        }
        state.PauseTiming();
        host.stop();
        state.ResumeTiming();
    }
    state.SetLabel("ms");
}
BENCHMARK(BM_HostStartToConnected)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_HostStartConnectAndSynchronise(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv(WinRegistry::kFileVariable, QFile::encodeName(dir.filePath(QStringLiteral("registry.json"))));
    HRESULT result = S_OK;
    for (auto _ : state) {
        CStandInHost host(benchOptions());
        if (!host.start(nullptr)) {
            state.SkipWithError("the host did not start");
            break;
        }
        result = host.synchronize(false, 0, nullptr);
        state.PauseTiming();
        host.stop();
        state.ResumeTiming();
    }
    state.counters["synchronised"] = result == S_OK ? 1 : 0;
}
BENCHMARK(BM_HostStartConnectAndSynchronise)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
