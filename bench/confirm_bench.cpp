// The records behind the confirmation of edits made at both ends over a long session at the
// editor alone: 20,000 to a million edits over every cell a parameter change carries, element by
// element, against the console emulator in real time at an unlimited wire rate, as the stress
// tests edit. Each stretch of edits goes out and the console's reports come back before the next
// starts.
// "records_MB" is the most the confirmation held once a stretch had rested, "peak_rss_MB" the
// process's peak resident memory (a program of its own, so that nothing else counts in it),
// "us_per_edit" the editor's wall time per edit on the editing thread and "cpu_us_per_edit" the
// whole process's CPU time per edit (the editor's worker and MIDI threads and the emulator).

#include "ConsoleBenchLink.h"
#include "QtBenchMain.h"
#include "ResidentMemory.h"

#include "memory/api/cells/MemAPITask.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementTables.h"
#include "platform/host/CMidiServices.h"
#include "tests/memory/api/SyncTestSupport.h"
#include "tests/support/LinkRest.h"

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <random>
#include <thread>

namespace {

constexpr int kStretchEdits = 1000;

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Until the editor's worker has sent every edit, the console has taken them and its reports have
// been taken.
void rest(Link& bench)
{
    TMemAPI& api = *bench.api;
    CConsoleEmulator& console = bench.link.console();
    untilTheLinkRests(
        [&] {
            return bench.link.services->waitForIdle(std::chrono::milliseconds(0)) && api.changeDispatcher()
                && api.changeDispatcher()->isIdle() && console.wireEmpty() && bench.consoleTookAll();
        },
        [&] { return console.receivedCount(); }, 20, std::chrono::milliseconds(0));
}

// state.range(0): the edits at the editor alone.
void BM_EditsAtTheEditorAlone(benchmark::State& state)
{
    Link bench(0);
    TMemAPI& api = *bench.api;
    std::map<int, std::vector<SyncCell>> byElement;
    for (const SyncCell& cell : synchronisedCells(api)) {
        if (api.memory()->element(uint32_t(cell.element))->enabledFlags() & kFlagTransmit)
            byElement[cell.element].push_back(cell);
    }
    std::vector<const std::vector<SyncCell>*> elements;
    for (const auto& [element, cells] : byElement)
        elements.push_back(&cells);
    std::mt19937 random(711);
    const int total = int(state.range(0));
    double editingSeconds = 0;
    const double cpu = processCpuSeconds();
    // The most the records held once a stretch had rested. A rest here lasts only until the
    // reports are in, shorter than the pause after which the editor ends its records with one
    // request: they grow as in one session without a pause, the most they can hold.
    TMemAPI::ConfirmationRecords records;
    for (auto _ : state) {
        for (int made = 0; made < total; made += kStretchEdits) {
            QElapsedTimer editing;
            editing.start();
            for (int i = 0; i < kStretchEdits; ++i) {
                const std::vector<SyncCell>& cells = *elements[random() % elements.size()];
                const SyncCell& cell = cells[random() % cells.size()];
                const CElement* element = api.memory()->element(uint32_t(cell.element));
                const int32_t low = element->minValueFor(uint32_t(cell.param), uint32_t(cell.channel));
                const int32_t high = element->maxValueFor(uint32_t(cell.param), uint32_t(cell.channel));
                const int32_t value = high > low ? low + int32_t(random() % uint32_t(int64_t(high) - low + 1)) : low;
                api.setValue(cell.element, cell.param, cell.channel, value, TMemAPIBasic::allCellFlags(), 1);
            }
            editingSeconds += double(editing.nsecsElapsed()) / 1e9;
            rest(bench);
            const TMemAPI::ConfirmationRecords now = api.confirmationRecords();
            if (now.bytes > records.bytes)
                records = now;
        }
    }
    state.counters["edits"] = total;
    state.counters["noted_cells"] = double(records.notedCells);
    state.counters["reads"] = double(records.reads);
    state.counters["records_MB"] = double(records.bytes) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["us_per_edit"] = editingSeconds * 1e6 / total;
    state.counters["cpu_us_per_edit"] = (processCpuSeconds() - cpu) * 1e6 / total;
    state.counters["parameter_requests"] = bench.link.console().parameterRequestCount();
}
BENCHMARK(BM_EditsAtTheEditorAlone)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// Single edits once the records hold some 25,000 noted cells (every cell a parameter change
// carries, edited once, then edits without a rest): state.range(0) edits, each timed alone.
// "slowest_ms" is the slowest edit's wall time, "slowest_cpu_ms" the most CPU time one edit took on
// the editing thread (a busy machine's other work left out), "over_2ms" the edits whose wall time
// passed 2 ms, "noted_cells" what the records held at the start. The console takes the editor's
// messages on a thread of its own, as the real one does: on the editing thread, the emulator's own
// rules and reports took up to 11 ms of an edit.
void BM_OneEditAmongManyNotedCells(benchmark::State& state)
{
    Link bench(0, true);
    TMemAPI& api = *bench.api;
    std::vector<SyncCell> cells;
    for (const SyncCell& cell : synchronisedCells(api)) {
        if (api.memory()->element(uint32_t(cell.element))->enabledFlags() & kFlagTransmit)
            cells.push_back(cell);
    }
    std::mt19937 random(713);
    const auto edit = [&](const SyncCell& cell) {
        const CElement* element = api.memory()->element(uint32_t(cell.element));
        const int32_t low = element->minValueFor(uint32_t(cell.param), uint32_t(cell.channel));
        const int32_t high = element->maxValueFor(uint32_t(cell.param), uint32_t(cell.channel));
        const int32_t value = high > low ? low + int32_t(random() % uint32_t(int64_t(high) - low + 1)) : low;
        api.setValue(cell.element, cell.param, cell.channel, value, TMemAPIBasic::allCellFlags(), 1);
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        edit(cells[i]);
        if (i % kStretchEdits == kStretchEdits - 1)
            rest(bench);
    }
    rest(bench);
    const TMemAPI::ConfirmationRecords before = api.confirmationRecords();
    const int total = int(state.range(0));
    double slowest = 0;
    double slowestCpu = 0;
    int over = 0;
    const double cpu = processCpuSeconds();
    double editingSeconds = 0;
    for (auto _ : state) {
        for (int made = 0; made < total; ++made) {
            const SyncCell& cell = cells[random() % cells.size()];
            QElapsedTimer one;
            const double cpuBefore = threadCpuMs();
            one.start();
            edit(cell);
            const double ms = double(one.nsecsElapsed()) / 1e6;
            slowestCpu = std::max(slowestCpu, threadCpuMs() - cpuBefore);
            editingSeconds += ms / 1e3;
            slowest = std::max(slowest, ms);
            over += ms > 2.0 ? 1 : 0;
            if (made % kStretchEdits == kStretchEdits - 1)
                rest(bench);
        }
    }
    state.counters["noted_cells"] = double(before.notedCells);
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_cpu_ms"] = slowestCpu;
    state.counters["over_2ms"] = over;
    state.counters["us_per_edit"] = editingSeconds * 1e6 / total;
    state.counters["cpu_us_per_edit"] = (processCpuSeconds() - cpu) * 1e6 / total;
}
BENCHMARK(BM_OneEditAmongManyNotedCells)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
