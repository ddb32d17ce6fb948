// Multi-row gestures of the Library window on the console's own libraries, each inside one
// bracket, timed until what they tell the console has left: a scene move (a permutation of the
// index table, sent as the whole table) and a channel paste (99 entries written, then sent as
// one subset transfer behind the progress dialog). The port counts the bytes and swallows them;
// the transfer makes no pause between blocks, so the times leave out the wire: "wire_s" is what
// the bytes would take on the DIN wire at 3,125 bytes/s.

#include "QtBenchMain.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/link/TMIDIProxyInOut.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"
#include "windows/library/CLibOperatorIntGen.h"
#include "windows/library/CLibOperatorIntScene.h"

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>
#include <memory>

namespace {

constexpr double kDinWireBytesPerSecond = 3125.0;
constexpr int kCounts[] = {99, 127, 124, 92, 160, 32, 32, 61, 0, 16};
constexpr int kKinds[] = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};

class CountingPort final : public TMIDIProxyInOut
{
public:
    int receive(int length, const uint8_t*) override { return length; }
    bool send(int length, const uint8_t* message) override
    {
        benchmark::DoNotOptimize(message);
        bytes.fetch_add(length, std::memory_order_relaxed);
        return true;
    }
    QUuid selectedPort(bool) const override { return {}; }
    void setPorts(const QUuid&, const QUuid&) override {}

    std::atomic<long long> bytes{0};
};

// The memory API online with the console present, its port counting.
struct Editor
{
    Editor()
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        port = new CountingPort;
        api->setMidiPort(port);
        api->setSysexInterval(0);
        api->setHardOnline();
        QElapsedTimer wait;
        wait.start();
        while (!api->isConsolePresent() && wait.elapsed() < 5000)
            QCoreApplication::processEvents();
    }
    ~Editor()
    {
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }
    template <class Operator>
    std::unique_ptr<Operator> makeOperator(int kind)
    {
        auto op = std::make_unique<Operator>(nullptr, kind);
        op->setServer(api.get());
        op->setDiskData(&disk);
        return op;
    }
    void report(benchmark::State& state, long long bytesBefore)
    {
        const double perGesture = double(port->bytes.load() - bytesBefore) / double(state.iterations());
        state.counters["bytes"] = perGesture;
        state.counters["wire_s"] = perGesture / kDinWireBytesPerSecond;
    }

    LibraryDiskData disk{10, kCounts, kKinds};
    std::unique_ptr<TMemAPI> api;
    CountingPort* port = nullptr;
};

// Scenes 2-100 stored, then the block 2..50 moved to the end: 99 entries renumbered.
void BM_SceneMove99Rows(benchmark::State& state)
{
    Editor editor;
    auto scenes = editor.makeOperator<CLibOperatorIntScene>(kLibraryScene);
    for (int n = 2; n <= 100; ++n) {
        editor.api->setValue(kInputFader, 0, n % 48, n * 7, TMemAPIBasic::allFlagsButTransmit(), 0);
        if (scenes->storeFromTarget(LibEntry(n)) != kLibOk) {
            state.SkipWithError("a scene could not be stored");
            return;
        }
    }
    const long long before = editor.port->bytes.load();
    for (auto _ : state) {
        scenes->preProcess();
        const LibResult result = scenes->move(2, 101, 49);
        scenes->postProcess(true);
        if (result != kLibOk) {
            state.SkipWithError("the move was refused");
            return;
        }
    }
    editor.report(state, before);
}
BENCHMARK(BM_SceneMove99Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

// Channel entries 3-101 stored, then pasted over entries 31-129; the bracket's transfer carries
// the 99 entries.
void BM_ChannelPaste99Rows(benchmark::State& state)
{
    Editor editor;
    auto channels = editor.makeOperator<CLibOperatorIntGen>(kLibraryChannel);
    LibRows rows;
    for (int n = 3; n <= 101; ++n) {
        editor.api->setSelectedChannel(n % 48);
        editor.api->setValue(kInputFader, 0, n % 48, n * 9, TMemAPIBasic::allFlagsButTransmit(), 0);
        if (channels->storeFromTarget(LibEntry(n)) != kLibOk) {
            state.SkipWithError("an entry could not be stored");
            return;
        }
        rows.append(n);
    }
    const long long before = editor.port->bytes.load();
    for (auto _ : state) {
        const LibResult result = channels->paste(channels.get(), rows, 31);
        if (result != kLibOk) {
            state.SkipWithError("the paste was refused");
            return;
        }
    }
    editor.report(state, before);
}
BENCHMARK(BM_ChannelPaste99Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
