#pragma once
// The fixture of whole-memory synchronisations against the console emulator: every request,
// dump, block and table entry crosses the host's MIDI services as bytes. Time is a test clock on
// which the transfer's pauses pass at once, while a wait for an answer lasts until the test moves
// the clock: a test only moves it when the link has gone quiet, so only a lost answer times out.
// One fixture for every executable that runs whole transfers; each test runs on the GUI thread.
// Nothing asks a user what a test did not expect: a message box without a queued answer fails the
// test, and so does the editor's offer to synchronise (a console back from silence holding other
// values than the editor), which a test that expects it asks through the real shell instead.

#include "DecoderTestSupport.h"
#include "EmulatorLinkSupport.h"
#include "RecordingProgress.h"
#include "SyncTestSupport.h"

#include "emulator/CConsoleEndpoint.h"
#include "emulator/CConsoleTicker.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/MPInterfaces.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/CellNames.h"
#include "tests/support/ConsoleItems.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

// A value in the cell's range that is not its present one, when the range allows.
inline int32_t otherValue(int32_t present, int32_t low, int32_t high, std::mt19937& random)
{
    if (high <= low)
        return low;
    const int32_t value = low + int32_t(random() % uint32_t(int64_t(high) - low + 1));
    return value != present ? value : value == high ? low : value + 1;
}

// A cell and a value in its range that is not its present one, when the range allows.
struct Edit
{
    SyncCell cell;
    int32_t value;
};

inline Edit editOf(CMixerMemory& memory, const SyncCell& cell, std::mt19937& random)
{
    const CElement* element = memory.element(uint32_t(cell.element));
    const auto p = uint32_t(cell.param);
    const auto c = uint32_t(cell.channel);
    return {cell, otherValue(element->getValue(c, p), element->minValueFor(p, c), element->maxValueFor(p, c), random)};
}

inline std::vector<Edit> randomEdits(CMixerMemory& memory, const std::vector<SyncCell>& cells, uint32_t seed, int count)
{
    std::mt19937 random(seed);
    std::vector<Edit> edits;
    for (int i = 0; i < count; ++i)
        edits.push_back(editOf(memory, cells[random() % cells.size()], random));
    return edits;
}

// The editor shell of the synchronisation tests: nothing opens or retitles, and an offer to
// synchronise fails the test, answered No as a user would who was not there.
class SyncTestShell final : public IEditorShell
{
public:
    explicit SyncTestShell(TMemAPIBasic& api) : m_api(api) {}
    void openEffectEditor(bool, int) override {}
    void toggleAutomixOnOffState() override {}
    QString windowTitle() const override { return {}; }
    void openPatchLibrary(bool) override {}
    void openLibraryPage(ELibraryKind) override {}
    void openSelectedChannelAt(int) override {}
    void doPairingDialog(int, QWidget*) override {}
    void offerSynchronisation() override
    {
        ADD_FAILURE() << "the editor offers to synchronise: " << m_api.synchronisationOffer() << " values apart";
        m_api.endSynchronisationOffer();
    }

private:
    TMemAPIBasic& m_api;
};

class Synchronisation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        // The editor's own stores: the scene memory and the automix library the memory API makes.
        api.reset(makeApi());
        // In real time, as the program runs: the steady clocks, the API's timers on the GUI
        // thread's event loop and the emulator driven by its own ticker thread.
        if (!inRealTime())
            api->setApiClock(&clock);
        api->setObserverRegistry(std::make_unique<CountingRegistry>());
        // Every box comes here: none waits for a user that is not there, and none comes unexpected.
        api->setDialogRunner(&dialogs);
        dialogs.failUnexpectedBoxes();
        testShell = std::make_unique<SyncTestShell>(*api);
        api->setEditorShell(testShell.get());
        ASSERT_TRUE(link.connect(*api, inRealTime() ? static_cast<IConsoleClock&>(steadyConsoleClock)
                                                    : static_cast<IConsoleClock&>(consoleClock)));
        services = link.services;
        endpoint = link.endpoint;
        if (inRealTime())
            ticker = std::make_unique<CConsoleTicker>(console());
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return api->changeDispatcher() != nullptr;
        }));
    }
    void TearDown() override
    {
        disconnect();
        ticker.reset();
        if (api && api->editorShell() == testShell.get())
            api->setEditorShell(nullptr);
        api.reset();
        endpoint.reset();
        EXPECT_TRUE(link.release());
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    // The memory API under test: the program's own, or one a test makes fail somewhere.
    virtual TMemAPI* makeApi() { return createMemAPI(nullptr); }
    void disconnect() { EXPECT_TRUE(link.disconnect()); }
    CConsoleEmulator& console() { return endpoint->emulator(); }

    // Runs a transfer on a thread of its own. While it runs, the GUI thread keeps its events
    // going, and whenever the link is quiet (nothing in flight, nothing received for a while)
    // the clock moves on a second, which only a wait for a lost answer notices.
    int run(const std::function<int()>& transfer, const std::function<void()>& onQuiet = {})
    {
        std::future<int> result = std::async(std::launch::async, transfer);
        int quiet = 0;
        int lastReceived = console().receivedCount();
        while (result.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
            QCoreApplication::processEvents();
            const int received = console().receivedCount();
            quiet = received == lastReceived && services->waitForIdle(std::chrono::milliseconds(0)) ? quiet + 1 : 0;
            lastReceived = received;
            if (quiet >= 50) {
                if (onQuiet)
                    onQuiet();
                else
                    clock.advance(1000);
                quiet = 0;
            }
        }
        QCoreApplication::processEvents();
        return result.get();
    }
    int receive(bool allLibraries = false)
    {
        return run([&] { return api->receiveAll(allLibraries, &progress, nullptr, &failedStep); });
    }
    int transmit(bool allLibraries = false)
    {
        return run([&] { return api->transmitAll(allLibraries, &progress, nullptr, &failedStep); });
    }
    // Where the last transfer of receive or transmit stopped.
    QString failedStep;

    // The items, order tables and cells a synchronisation moves, read at both ends: the
    // editor's through its accessors, the console's as it answers a request.
    void expectItemsEqual(bool allLibraries, const char* skipped = "S")
    {
        const std::vector<std::string> differ = syncDifferences(*api, console(), allLibraries, skipped);
        EXPECT_TRUE(differ.empty()) << differ.size() << " differ: " << ::testing::PrintToString(differ);
    }
    // Every cell a whole synchronisation carries, one by one.
    void expectCellsEqual()
    {
        for (const SyncCell& cell : synchronisedCells(*api)) {
            SCOPED_TRACE(testing::Message() << cell.element << "/" << cell.param << "/" << cell.channel);
            EXPECT_EQ(api->getRawValue(cell.element, cell.param, cell.channel),
                      console().value(uint32_t(cell.element), uint32_t(cell.param), uint32_t(cell.channel)));
        }
    }
    // The program's own threads (the host's MIDI thread, the change worker) run in real time
    // while the test's clocks stand still. The clocks move on only once those threads have done
    // what was due, so a slow or loaded machine does not turn their lag into the editor's time.
    // Bounded, so a thread kept busy still lets the test go on; false when it did not catch up.
    // The worker is read before and after the MIDI thread: its sweep may hand that thread work.
    bool catchUp()
    {
        QElapsedTimer bound;
        bound.start();
        const auto workerIdle = [&] {
            const MemAPITask* worker = api->changeDispatcher();
            return !worker || worker->isIdle();
        };
        for (;;) {
            QCoreApplication::processEvents();
            if (workerIdle() && services->waitForIdle(std::chrono::milliseconds(20)) && workerIdle())
                break;
            if (bound.elapsed() >= 2000)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        QCoreApplication::processEvents();
        return true;
    }
    // Time passing at both ends: the API's clock and the console's, which paces the console's
    // output wire. What the wire has carried by then is delivered, and the GUI thread's posted
    // work runs.
    bool passTime(int64_t ms)
    {
        const bool caughtUp = catchUp();
        clock.advance(ms);
        consoleClock.advance(ms * 1000);
        console().poll();
        QCoreApplication::processEvents();
        return caughtUp;
    }
    // Lets time pass until nothing is in flight either way: nothing waits on the console's wire
    // or on the host's MIDI thread, the change worker has swept every mark, no crossed edit waits
    // for the console's answers, and the console has taken nothing new for half a second.
    // A long backlog on the console's wire takes many steps to drain, each slower on a loaded
    // machine: the wait is bounded by the test's time, and in real time only while nothing moves.
    void settle()
    {
        int quiet = 0;
        int lastReceived = -1;
        int64_t lastDue = -2;
        const int64_t start = clock.nowMs();
        QElapsedTimer stalled;
        stalled.start();
        QElapsedTimer total;
        total.start();
        int behind = 0;
        for (;;) {
            const int received = console().receivedCount();
            // The console's heartbeat, when it beats, is always due: it is no traffic of the edits.
            const int64_t due = console().nextDueMicros(false);
            const bool idle = services->waitForIdle(std::chrono::milliseconds(0)) && api->changeDispatcher()->isIdle()
                && due < 0 && !api->isConfirming();
            quiet = idle && received == lastReceived ? quiet + 1 : 0;
            if (received != lastReceived || due != lastDue)
                stalled.restart();
            lastReceived = received;
            lastDue = due;
            if (quiet >= kQuietSteps)
                return;
            ASSERT_LT(stalled.elapsed(), 20'000) << "the link stood still without resting";
            ASSERT_LT(clock.nowMs() - start, 600'000) << "both ends never rested";
            ASSERT_LT(total.elapsed(), 180'000) << "both ends never rested";
            behind = passTime(kStepMs) ? 0 : behind + 1;
            ASSERT_LT(behind, 5) << "a thread of the program never caught up";
        }
    }
    static constexpr int64_t kStepMs = 10;
    static constexpr int kQuietSteps = 50;
    // The console has taken what the editor sent: the GUI thread's work runs meanwhile.
    bool consoleHolds(uint32_t element, uint32_t param, uint32_t channel, int32_t value)
    {
        return waitFor([&] {
            QCoreApplication::processEvents();
            return console().value(element, param, channel) == value;
        });
    }
    // The console's report of an input fader leaves before the editor's edit of it arrives, and
    // reaches the editor after that edit: each end holds the other's value until the editor asks.
    void crossFader(uint32_t channel, int32_t atConsole, int32_t atEditor)
    {
        ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, channel, atConsole), kStatusOk);
        ASSERT_EQ(api->setValue(kInputFader, 0, int(channel), atEditor, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_TRUE(consoleHolds(kInputFader, 0, channel, atEditor));
    }
    // Inputs 1 and 2 paired, their faders at `fader`, both ends at rest and equal.
    void pairInputs1And2(int32_t fader)
    {
        const uint32_t flags = TMemAPIBasic::allCellFlags();
        if (api->getRawValue(kInputPair, int(PairParam::kPair), 0) != 1)
            ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), 0, 1, flags, 1), 0);
        ASSERT_EQ(api->setValue(kInputFader, 0, 0, fader, flags, 1), 0);
        settle();
        ASSERT_EQ(api->getRawValue(kInputFader, 0, 1), fader);
        ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    }
    // A change at the console's surface that the editor takes at once; with edits of the editor
    // unconfirmed, it crosses them and the editor asks about them once they rest.
    void reportAtConsole(uint32_t element, uint32_t param, uint32_t channel, int32_t value)
    {
        ASSERT_EQ(console().setValueAtConsole(element, param, channel, value), kStatusOk);
        ASSERT_TRUE(waitFor([&] {
            return api->getRawValue(int(element), int(param), int(channel)) == value
                && api->changeDispatcher()->isIdle();
        }));
    }
    // The round the editor asks next goes out once its edits have rested, and its answers are
    // lost on the wire: the console says nothing until it has answered.
    void loseTheNextRoundsAnswers()
    {
        const int requests = console().parameterRequestCount();
        console().setSilent(true);
        const bool asked = waitFor([&] {
            passTime(kStepMs);
            return console().parameterRequestCount() > requests && console().nextDueMicros() < 0
                && services->waitForIdle(std::chrono::milliseconds(0));
        });
        console().setSilent(false);
        ASSERT_TRUE(asked);
    }
    // Time passes for the editor until it asks the console; its confirmation timer starts on the
    // GUI thread once a crossing's news reaches it, and may still wait out the last round's
    // request timeout. Nothing the console sends meanwhile arrives, its heartbeat neither: the
    // time stops short of the editor's heartbeat watchdog while the change worker sends.
    bool untilTheEditorAsks()
    {
        const int before = console().parameterRequestCount();
        int64_t passed = 0;
        return waitFor([&] {
            if (passed < kRequestTimeoutMs + 500) {
                clock.advance(kStepMs);
                passed += kStepMs;
            }
            QCoreApplication::processEvents();
            return console().parameterRequestCount() > before;
        });
    }
    // Time passes for the console's wire alone, stepMicros at a time, until what it has carried
    // makes arrived() true: the editor's own timers stand still.
    bool deliverUntil(const std::function<bool()>& arrived, int64_t stepMicros = 100'000)
    {
        return waitFor([&] {
            consoleClock.advance(stepMicros);
            console().poll();
            services->waitForIdle(std::chrono::seconds(1));
            QCoreApplication::processEvents();
            return arrived();
        });
    }
    // The parameter requests the console took since it had taken `before`, for a failure message.
    std::string requestedSince(int before)
    {
        std::string names;
        for (const auto& [element, param, channel] : console().parameterRequestsSince(before))
            names += cellName(uint32_t(element), uint32_t(param), uint32_t(channel)) + "; ";
        return names;
    }
    // The parameter requests since `before` but the cell the editor asks once both ends rest,
    // whose answer ends its records.
    int askedBesideTheRest(int before)
    {
        int asked = 0;
        for (const auto& [element, param, channel] : console().parameterRequestsSince(before))
            asked += element == int(kBackupCurrentFs) ? 0 : 1;
        return asked;
    }
    // Edits at the console's surface while the editor does not listen: the editor hears of
    // none of them.
    void editAtConsole(uint32_t seed, int count)
    {
        std::vector<Edit> edits;
        const std::vector<SyncCell> cells = synchronisedCells(*api);
        console().withMemory([&](CMixerMemory& memory) { edits = randomEdits(memory, cells, seed, count); });
        api->setOnline(false);
        for (const Edit& e : edits)
            console().setValueAtConsole(uint32_t(e.cell.element), uint32_t(e.cell.param), uint32_t(e.cell.channel),
                                        e.value);
        ASSERT_TRUE(services->waitForIdle(std::chrono::seconds(10)));
        api->setOnline(true);
    }
    // The editor's edits, sent as made, from a thread of their own while the console's surface
    // makes its edits.
    void editAtBothEndsAtOnce(const std::vector<Edit>& atEditor, const std::vector<Edit>& atConsole)
    {
        std::thread editor([&] {
            for (const Edit& e : atEditor)
                api->setValue(e.cell.element, e.cell.param, e.cell.channel, e.value, TMemAPIBasic::allCellFlags(), 1);
        });
        for (const Edit& e : atConsole)
            console().setValueAtConsole(uint32_t(e.cell.element), uint32_t(e.cell.param), uint32_t(e.cell.channel),
                                        e.value);
        editor.join();
    }
    // The parameter requests each run made the editor send, in the test's record: rows and
    // blocks coalesce them, so a run asks for far fewer cells than its edits. On the test's
    // clocks that is checked; in real time the rounds fall where the edits happen to rest, so a
    // machine slowed down splits them into more rounds: the figure is only recorded there.
    void recordRequests(int before, size_t edits)
    {
        const int requests = console().parameterRequestCount() - before;
        RecordProperty("parameter_requests_run_" + std::to_string(++m_runs), requests);
        if (!inRealTime())
            EXPECT_LT(size_t(requests), edits / 2) << requests << " requests for " << edits << " edits";
    }
    // Something done at one end between two edits: a library function at the console's surface
    // or a recall or store in the editor's Library window.
    struct Midway
    {
        size_t at; // before the edit of this step at either end
        bool atConsoleSurface;
        std::function<void()> act;
    };
    // The same in time, as hands on both surfaces: the console's wire at MIDI speed (or the rate
    // given), each end making one edit every stepMs, and each midway action made before the edits
    // of its step, while the other end goes on with its own; then until both ends rest.
    void editInTimeAtBothEnds(const std::vector<Edit>& atEditor, const std::vector<Edit>& atConsole,
                              const std::vector<Midway>& midway, int64_t stepMs = kEditStepMs,
                              int wireBytesPerSecond = CConsoleWire::kDinMidiBytesPerSecond)
    {
        console().setWireRate(wireBytesPerSecond);
        std::atomic<size_t> step{0};
        std::atomic<size_t> editorMade{0};
        std::thread editor([&] {
            for (const Edit& e : atEditor) {
                while (step.load(std::memory_order_acquire) < editorMade.load(std::memory_order_relaxed))
                    std::this_thread::yield();
                api->setValue(e.cell.element, e.cell.param, e.cell.channel, e.value, TMemAPIBasic::allCellFlags(), 1);
                editorMade.fetch_add(1, std::memory_order_release);
            }
        });
        size_t next = 0;
        for (size_t i = 0; i < std::max(atEditor.size(), atConsole.size()); ++i) {
            // The editor's edits before this step are made, its edit of this step not yet.
            while (editorMade.load(std::memory_order_acquire) < std::min(i, atEditor.size()))
                QCoreApplication::processEvents();
            for (; next < midway.size() && midway[next].at == i; ++next)
                midway[next].act();
            if (i < atConsole.size()) {
                const Edit& e = atConsole[i];
                console().setValueAtConsole(uint32_t(e.cell.element), uint32_t(e.cell.param), uint32_t(e.cell.channel),
                                            e.value);
            }
            step.store(i + 1, std::memory_order_release);
            passTime(stepMs);
            // The host's MIDI thread keeps up with what the wire has carried, as it does in time.
            services->waitForIdle(std::chrono::seconds(1));
        }
        editor.join();
        settle();
        console().setWireRate(0);
    }
    // A library function run at the console's surface, as midway action.
    Midway consoleMidway(size_t at, const NS_Sysex::LibraryFunction& function)
    {
        return {at, true, [this, function] {
                    EXPECT_EQ(console().libraryFunctionAtConsole(function), kStatusOk)
                        << "function " << function.code << " of library " << function.library << " at "
                        << function.wireItem;
                }};
    }
    // A recall, store, clear, title or protection in the editor's Library window, as its operator
    // makes it: the editor's library with every mark and the function to the console in one hold
    // of the API mutex.
    int libraryFunctionAtEditor(int code, int library, int item, int kind, int target)
    {
        ModelStatus status = kStatusOk;
        {
            std::lock_guard lock(*api);
            std::optional<TMemAPI::RecallAhead> ahead;
            CLibraryBase* lib = api->libraryOf(library);
            if (!lib)
                return kStatusBadIndex;
            const uint32_t flags = TMemAPIBasic::allCellFlags();
            switch (code) {
            case NS_Sysex::kFunctionRecall:
                ahead.emplace(*api);
                status = lib->recall(uint32_t(kind), uint32_t(target), uint32_t(item), flags);
                break;
            case NS_Sysex::kFunctionStore:
                status = lib->store(uint32_t(kind), uint32_t(target), uint32_t(item), flags);
                break;
            case NS_Sysex::kFunctionClear: status = lib->clear(uint32_t(item), flags); break;
            case NS_Sysex::kFunctionTitle: status = lib->setTitle(uint32_t(item), "Edited at once  ", flags); break;
            case NS_Sysex::kFunctionProtect: status = lib->setProtect(uint32_t(item), true, flags); break;
            default: return kStatusBadIndex;
            }
            if (status == kStatusOk)
                api->sendLibraryFunction(library, kind, target, item, code);
        }
        if (status != kStatusOk)
            return status;
        if (code == NS_Sysex::kFunctionRecall)
            api->killUndo();
        api->wakeDispatcher();
        return kStatusOk;
    }
    Midway editorMidway(size_t at, int code, int library, int item, int kind, int target)
    {
        return {at, false, [=, this] { EXPECT_EQ(libraryFunctionAtEditor(code, library, item, kind, target), kStatusOk); }};
    }
    // Scenes 5 and 6 stored at both ends, the scene copies kept and the automix running at both
    // ends: a recall then saves the live scene into the second copy of the scene it leaves.
    void keepSecondCopiesUnderAutomix()
    {
        ASSERT_EQ(api->setValue(kSetupPreference, 0, PreferenceChannel::kSecondSceneBank, 1,
                                TMemAPIBasic::allCellFlags(), 1),
                  0);
        for (const int scene : {5, 6}) {
            ASSERT_EQ(console().libraryFunctionAtConsole(
                          consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, scene, 0, 0)),
                      kStatusOk);
        }
        const auto runAutomix = [](CMixerMemory& memory) {
            ASSERT_EQ(memory.element(kAutomixInfo)->setValueCore(0, 0, 1, kFlagsAll), kStatusOk);
        };
        console().withMemory(runAutomix);
        {
            std::lock_guard lock(*api);
            runAutomix(*api->memory());
        }
        settle();
    }
    // Scene 5 and channel library entries 3 and 8 hold the same at both ends: stored at the
    // console from equal memories, each end storing its own.
    void storeEqualEntriesAtTheConsole()
    {
        for (const auto& [library, item, target] : {std::tuple{kLibraryScene, 5, 0}, std::tuple{kLibraryChannel, 3, 2},
                                                    std::tuple{kLibraryChannel, 8, 5}}) {
            ASSERT_EQ(console().libraryFunctionAtConsole(
                          consoleLibraryFunction(NS_Sysex::kFunctionStore, library, item, 0, target)),
                      kStatusOk);
        }
    }
    // Over n edits at each end: stores of a channel, the scene and a gate, a scene moved, an entry
    // cleared, a scene and a channel entry recalled at the console's surface; a scene and a
    // channel entry recalled and a channel stored in the editor's Library window.
    std::vector<Midway> libraryFunctionsMidway(size_t n)
    {
        return {
            consoleMidway(n / 12, consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryChannel, 8, 0, 5)),
            consoleMidway(n / 8, consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, 9, 0, 0)),
            consoleMidway(n / 6, consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryChannel, 6, 0, 4)),
            consoleMidway(n / 4, NS_Sysex::LibraryFunction{NS_Sysex::kFunctionMove, kLibraryScene, 9, 14}),
            consoleMidway(n / 3, consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0)),
            consoleMidway(5 * n / 12, consoleLibraryFunction(NS_Sysex::kFunctionClear, kLibraryChannel, 8, 0, 0)),
            consoleMidway(n / 2, consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryGate, 40, 0, 2)),
            consoleMidway(2 * n / 3, consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryChannel, 3, 0, 7)),
            editorMidway(3 * n / 4, NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0),
            editorMidway(5 * n / 6, NS_Sysex::kFunctionRecall, kLibraryChannel, 3, 0, 11),
            editorMidway(11 * n / 12, NS_Sysex::kFunctionStore, kLibraryChannel, 10, 0, 12),
        };
    }
    // The console present, as in a session: its heartbeat beats, and the editor has heard it.
    void beatAndWaitForTheConsole()
    {
        console().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
        for (int step = 0; step < 300 && !api->isConsolePresent(); ++step)
            passTime(kStepMs);
        ASSERT_TRUE(api->isConsolePresent());
    }
    // Scenes stored at the console's surface, each with an input fader of its own, which the editor
    // repeats on their reports; the fader then moves on once more, and both ends rest with every
    // library slot alike and the console's fader at the editor.
    void storeScenesAlikeAtBothEnds(std::initializer_list<int> scenes, int32_t& fader)
    {
        for (const int scene : scenes) {
            ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 0, fader = faderAfter(fader)), kStatusOk);
            ASSERT_EQ(console().libraryFunctionAtConsole(
                          consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, scene, 0, 0)),
                      kStatusOk);
        }
        ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 0, fader = faderAfter(fader)), kStatusOk);
        settle();
        ASSERT_TRUE(libraryDifferences().empty()) << ::testing::PrintToString(libraryDifferences());
        ASSERT_EQ(api->getRawValue(kInputFader, 0, 0), fader);
    }
    // The next of the fader values a test gives its scenes: a step up, back to the bottom before
    // the top of the range.
    static int32_t faderAfter(int32_t fader) { return fader + 50 > 1000 ? 100 : fader + 50; }
    // The console's wire paced at MIDI rate, also while a transfer runs behind its progress dialog:
    // the console's clock goes on there, the editor's stands still.
    void paceTheConsolesWireBehindProgressDialogs()
    {
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        dialogs.setProgressTurn([this] {
            consoleClock.advance(10'000);
            console().poll();
        });
    }
    // Time passes until what the console said has reached the editor and the editor has fetched
    // all it queued of what the console stored, each fetch kExternStoreDelayMs after it was queued;
    // then until both ends rest.
    void untilTheConsolesStoresAreFetched()
    {
        for (int step = 0; console().nextDueMicros(false) >= 0; ++step) {
            ASSERT_LT(step, 1000) << "the console's wire never emptied";
            passTime(kStepMs);
        }
        passTime(kStepMs);
        for (int64_t ms = 0; !api->externStoreQueue().empty(); ms += 100) {
            ASSERT_LT(ms, 4 * TMemAPI::kExternStoreDelayMs) << "a fetch never ran";
            passTime(100);
        }
        settle();
    }
    // Time passes until the fetch the editor has queued is just due, kExternStoreDelayMs after the
    // report that queued it reached the editor; the console's surface then acts, and the fetch
    // asks while the console's reports of it still wait on its wire: the editor's clock alone moves
    // on until the fetch has run behind its dialog, which delivers them ahead of the answers.
    void fetchAsTheConsoleActs(const std::function<void()>& atTheConsole)
    {
        for (int step = 0; step < 300 && !api->isExternStoreTimerActive(); ++step)
            passTime(kStepMs);
        ASSERT_TRUE(api->isExternStoreTimerActive());
        passTime(TMemAPI::kExternStoreDelayMs - 2 * kStepMs);
        ASSERT_FALSE(api->externStoreQueue().empty()) << "fetched too early";
        const size_t runs = dialogs.runs().size();
        atTheConsole();
        ASSERT_TRUE(catchUp());
        for (int step = 0; step < 5 && dialogs.runs().size() == runs; ++step) {
            clock.advance(kStepMs);
            QCoreApplication::processEvents();
        }
        ASSERT_GT(dialogs.runs().size(), runs) << "the fetch did not run";
    }
    // A move of one scene or take at the console's surface, reported at once or just as the fetch
    // the editor has queued asks.
    void moveAtTheConsole(int library, int from, int to, bool asTheFetchAsks)
    {
        const auto move = [&] {
            ASSERT_EQ(console().libraryFunctionAtConsole({NS_Sysex::kFunctionMove, library, from, to}), kStatusOk);
        };
        if (asTheFetchAsks)
            fetchAsTheConsoleActs(move);
        else
            move();
    }
    // Time passes until the editor takes a silent console for gone: its watchdog's time.
    void untilTheConsoleIsAbsent()
    {
        for (int64_t ms = 0; ms < 11'000 && api->isConsolePresent(); ms += kStepMs)
            passTime(kStepMs);
        ASSERT_FALSE(api->isConsolePresent());
    }
    // A silent console speaks again: its next heartbeat reaches the editor.
    void speakUntilTheConsoleIsPresent()
    {
        console().setSilent(false);
        for (int step = 0; step < 300 && !api->isConsolePresent(); ++step)
            passTime(kStepMs);
        ASSERT_TRUE(api->isConsolePresent());
    }
    // Over n edits, the library operations of the hands at each end: at the console's surface a
    // channel and a scene stored, a scene and a channel recalled; at the editor a scene and a
    // channel recalled, a channel stored, a channel copied and pasted, and the last edit undone.
    // The channels and slots move with the seed.
    std::vector<Midway> itemOperationsMidway(size_t n, bool atEditor, bool atConsole, uint32_t seed)
    {
        std::vector<Midway> midway;
        const int channel = int(seed % 8);
        if (atConsole) {
            midway.push_back(consoleMidway(n / 10, consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryChannel,
                                                                          8, 0, channel)));
            midway.push_back(consoleMidway(n / 5, consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene,
                                                                         9 + int(seed % 3), 0, 0)));
            midway.push_back(
                consoleMidway(2 * n / 5, consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0)));
            midway.push_back(consoleMidway(
                3 * n / 5, consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryChannel, 3, 0, channel + 8)));
        }
        if (atEditor) {
            midway.push_back(editorMidway(n / 4, NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0));
            midway.push_back(editorMidway(n / 3, NS_Sysex::kFunctionRecall, kLibraryChannel, 3, 0, channel + 16));
            midway.push_back(editorMidway(n / 2, NS_Sysex::kFunctionStore, kLibraryChannel, 10, 0, channel + 24));
            midway.push_back({2 * n / 3, false, [this, channel] {
                                  EXPECT_EQ(api->copyChannel(channel + 1), 0);
                                  EXPECT_EQ(api->pasteChannel(channel + 32), 0);
                              }});
            midway.push_back({4 * n / 5, false, [this] { api->doUndo(); }});
        }
        std::sort(midway.begin(), midway.end(), [](const Midway& a, const Midway& b) { return a.at < b.at; });
        return midway;
    }
    // Every carried cell and every library slot equal at both ends; the next run starts from
    // equal memories whatever this one left.
    void expectBothEndsEqual()
    {
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << differ.size() << " cells in " << elementsNamed(differ)
                                    << " elements differ: " << ::testing::PrintToString(differ);
        const std::vector<std::string> slotDifferences = libraryDifferences();
        EXPECT_TRUE(slotDifferences.empty()) << ::testing::PrintToString(slotDifferences);
        if (!differ.empty() || !slotDifferences.empty())
            ASSERT_EQ(receive(true), kTransferOk);
    }
    // What the two ends hold apart, named, expected to be nothing; where something is, a receive
    // of every library makes them equal again for the next case.
    void expectNothingApart(const std::vector<std::string>& apart)
    {
        EXPECT_TRUE(apart.empty()) << ::testing::PrintToString(apart);
        if (!apart.empty())
            ASSERT_EQ(receive(true), kTransferOk);
    }
    // Bulk requests the console took, of every type.
    int allBulkRequests()
    {
        int count = 0;
        for (char type = 0x20; type < 0x7f; ++type)
            count += console().bulkRequestCount(type);
        return count;
    }
    // Every library slot and the scene order table, named, where the two ends differ.
    std::vector<std::string> libraryDifferences()
    {
        std::vector<std::string> out;
        for (const auto& [letter, item] : synchronisedItems(true, "S")) {
            if (!NS_Sysex::isLibraryBulkType(letter) || item >= 256 || letter == NS_Sysex::kBulkTypeAutomix)
                continue;
            const std::vector<uint8_t> mine = editorItem(*api, letter, item);
            const std::vector<uint8_t> theirs = consoleItem(console(), letter, item);
            if (mine != theirs)
                out.push_back(std::string("item ") + letter + " " + std::to_string(item) + ": "
                              + std::to_string(mine.size()) + " / " + std::to_string(theirs.size()) + " bytes");
        }
        std::vector<uint8_t> order;
        {
            std::lock_guard lock(*api);
            order.resize(api->sceneMemory()->orderTableSize());
            api->sceneMemory()->getOrderTable(order.data());
        }
        if (order != console().orderTable(NS_Sysex::kOrderTableScene))
            out.push_back("the scene order table");
        return out;
    }
    // Hands faster than the console's wire: its reports fall behind. A hand's pace, 20 edits a
    // second, leaves the wire time to carry what each edit makes the console report.
    static constexpr int64_t kEditStepMs = 4;
    static constexpr int64_t kHandPaceMs = 50;
    // The cells a hand reaches for most: the faders, pans and ON keys of inputs 1-8.
    static bool isHotCell(const SyncCell& cell)
    {
        return (cell.element == kInputFader || cell.element == kInputChannelPan || cell.element == kInputChannelOn)
            && cell.param == 0 && cell.channel < 8;
    }
    // A library function as the console's surface makes and reports it.
    static NS_Sysex::LibraryFunction consoleLibraryFunction(int code, int library, int item, int kind, int target)
    {
        return {code, library, NS_Sysex::libraryItemToWire(library, item),
                NS_Sysex::libraryTargetChannel(library, kind, target)};
    }
    // The cells a transfer carries that a parameter change can carry too: the library titles and
    // the automix edit buffer travel only within their items.
    std::vector<SyncCell> transmittedCells()
    {
        std::vector<SyncCell> cells;
        for (const SyncCell& cell : synchronisedCells(*api)) {
            if (api->memory()->element(uint32_t(cell.element))->enabledFlags() & kFlagTransmit)
                cells.push_back(cell);
        }
        return cells;
    }
    // Every cell of every element a parameter change carries (the wire has an address for it and
    // its transmit kind is on), in order: beside what a transfer carries, the setup and backup
    // elements whole (the solo state, every solo key's total, the oscillator, the DSP switches).
    std::vector<SyncCell> wireCells()
    {
        std::vector<SyncCell> cells;
        for (uint32_t e = 0; e < api->memory()->elementCount(); ++e) {
            const CElement* element = api->memory()->element(e);
            NS_Sysex::WireCell wire;
            if (!element || !(element->enabledFlags() & kFlagTransmit) || !NS_Sysex::wireCellOf(int(e), 0, 0, wire))
                continue;
            for (uint32_t p = 0; p < element->paramCount(); ++p)
                for (uint32_t c = 0; c < element->channelCount(); ++c)
                    cells.push_back({int(e), int(p), int(c)});
        }
        return cells;
    }
    // Every cell a transfer carries, outside the backup region, that differs between the two
    // memories, named, with the editor's value and the console's.
    std::vector<std::string> carriedDifferences() { return carriedDifferences(synchronisedCells(*api)); }
    // Of the cells listed: a test that compares after every short scenario lists them once.
    std::vector<std::string> carriedDifferences(const std::vector<SyncCell>& cells) { return cellsApart(cells, false); }
    // Every cell listed that differs between the two memories, the backup region's too (those a
    // parameter change carries), named, with the editor's value and the console's.
    std::vector<std::string> cellsApart(const std::vector<SyncCell>& cells) { return cellsApart(cells, true); }
    // Each end's memory is read in one hold of its lock.
    std::vector<std::string> cellsApart(const std::vector<SyncCell>& cells, bool backupRegion)
    {
        const auto valuesIn = [&](CMixerMemory& memory, std::vector<int32_t>& values) {
            values.reserve(cells.size());
            for (const SyncCell& cell : cells)
                values.push_back(memory.element(uint32_t(cell.element))
                                     ->getValue(uint32_t(cell.channel), uint32_t(cell.param)));
        };
        std::vector<int32_t> mine;
        std::vector<int32_t> theirs;
        {
            std::lock_guard lock(*api);
            valuesIn(*api->memory(), mine);
        }
        console().withMemory([&](CMixerMemory& memory) { valuesIn(memory, theirs); });
        std::vector<std::string> out;
        for (size_t i = 0; i < cells.size(); ++i) {
            const SyncCell& cell = cells[i];
            if ((!backupRegion && api->memory()->element(uint32_t(cell.element))->region() == kRegionBackup)
                || mine[i] == theirs[i])
                continue;
            out.push_back(cellName(uint32_t(cell.element), uint32_t(cell.param), uint32_t(cell.channel)) + ": "
                          + std::to_string(mine[i]) + " / " + std::to_string(theirs[i]));
        }
        return out;
    }
    // Every cell of the elements given that the two ends hold differently, named: for the cells
    // no synchronisation carries (the solo state).
    std::vector<std::string> elementsApart(const std::vector<int>& elements)
    {
        std::vector<std::string> out;
        for (const int element : elements) {
            const CElement* cells = api->memory()->element(uint32_t(element));
            for (uint32_t c = 0; c < cells->channelCount(); ++c)
                for (uint32_t p = 0; p < cells->paramCount(); ++p)
                    if (api->getRawValue(element, int(p), int(c)) != console().value(uint32_t(element), p, c))
                        out.push_back(cellName(uint32_t(element), p, c));
        }
        return out;
    }
    // How many elements the named cells lie in.
    static size_t elementsNamed(const std::vector<std::string>& cells)
    {
        std::set<std::string> elements;
        for (const std::string& cell : cells)
            elements.insert(cell.substr(0, cell.find(' ')));
        return elements.size();
    }
    // The editor's edit of a cell to a value, unless it holds it already.
    void holdAtEditor(int element, int param, int channel, int value)
    {
        if (api->getRawValue(element, param, channel) != value)
            ASSERT_EQ(api->setValue(element, param, channel, value, TMemAPIBasic::allCellFlags(), 1), 0);
    }
    // Edits at the editor that are not sent.
    void editAtEditor(uint32_t seed, int count)
    {
        const std::vector<SyncCell> cells = synchronisedCells(*api);
        std::vector<Edit> edits;
        {
            std::lock_guard lock(*api);
            edits = randomEdits(*api->memory(), cells, seed, count);
        }
        for (const Edit& e : edits)
            api->setValue(e.cell.element, e.cell.param, e.cell.channel, e.value, TMemAPIBasic::allFlagsButTransmit(),
                          0);
    }
    // The current automix, the plug-in cards: items of the console's own. The current scene is
    // the console's through its edits.
    void giveConsoleItemsOfItsOwn()
    {
        console().withStores([](CMixerMemory&, CAutomixLibrary& automix) {
            const Bytes take = noisyAutomixTake(2 * 3072 + 17, 2);
            ASSERT_EQ(automix.putCurrent(take.data(), uint32_t(take.size()), false), kStatusOk);
        });
        console().setBulkItem('N', 0, pattern(900, 3));
        console().setBulkItem('N', 1, pattern(3 * 3072, 4));
    }
    // The editor's current automix.
    void setEditorAutomix(const Bytes& take)
    {
        std::lock_guard lock(*api);
        ASSERT_EQ(api->automix()->putCurrent(take.data(), uint32_t(take.size()), 0, true), kStatusOk);
    }
    // Every store a transfer with all libraries moves holds something at the console.
    void fillConsoleLibraries() { console().withStores(::fillConsoleLibraries); }

    virtual bool inRealTime() const { return false; }

    PacingClock clock;
    int m_runs = 0; // runs recorded
    CManualConsoleClock consoleClock;
    CSteadyConsoleClock steadyConsoleClock;
    std::unique_ptr<CConsoleTicker> ticker;
    std::unique_ptr<TMemAPI> api;
    CMidiServices* services = nullptr;
    std::shared_ptr<CConsoleEndpoint> endpoint;
    EmulatorLink link;
    RecordingProgress progress;
    CAnsweringDialogs dialogs;
    std::unique_ptr<SyncTestShell> testShell;
    std::atomic<bool> dropped{false};
};
