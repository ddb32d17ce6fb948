// Whole-memory synchronisation against the console emulator: every request, dump, block and
// table entry crosses the host's MIDI services as bytes. Time is a test clock on which the
// transfer's pauses pass at once, while a wait for an answer lasts until the test moves the
// clock: a test only moves it when the link has gone quiet, so only a lost answer times out.

#include "DecoderTestSupport.h"
#include "EmulatorLinkSupport.h"
#include "SyncTestSupport.h"

#include "emulator/CConsoleEndpoint.h"
#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/SyncParameterTable.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemLayouts.h"
#include "memory/wire/SysexCodec.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/MPInterfaces.h"
#include "tests/support/ConsoleItems.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The host's progress handler: every report, every cancel; a hook runs inside each report.
class RecordingProgress final : public IMPClientProgressHandler
{
public:
    struct Report
    {
        int done;
        int total;
        QString label;
    };

    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT update(DWORD, int done, int total, LPCOLESTR label) override
    {
        const QString text = QString::fromUtf16(label);
        {
            std::lock_guard lock(m_mutex);
            m_reports.push_back({done, total, text});
        }
        if (onUpdate)
            onUpdate(done, total, text);
        return S_OK;
    }
    HRESULT cancel(DWORD, HRESULT code) override
    {
        std::lock_guard lock(m_mutex);
        m_cancels.push_back(code);
        return S_OK;
    }

    std::vector<Report> reports() const
    {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }
    std::vector<HRESULT> cancels() const
    {
        std::lock_guard lock(m_mutex);
        return m_cancels;
    }
    // The labels in the order they first showed.
    QStringList labels() const
    {
        QStringList out;
        for (const Report& report : reports()) {
            if (out.isEmpty() || out.back() != report.label)
                out.push_back(report.label);
        }
        return out;
    }

    std::function<void(int, int, const QString&)> onUpdate;

private:
    mutable std::mutex m_mutex;
    std::vector<Report> m_reports;
    std::vector<HRESULT> m_cancels;
};

// A value in the cell's range that is not its present one, when the range allows.
int32_t otherValue(int32_t present, int32_t low, int32_t high, std::mt19937& random)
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

Edit editOf(CMixerMemory& memory, const SyncCell& cell, std::mt19937& random)
{
    const CElement* element = memory.element(uint32_t(cell.element));
    const auto p = uint32_t(cell.param);
    const auto c = uint32_t(cell.channel);
    return {cell, otherValue(element->getValue(c, p), element->minValueFor(p, c), element->maxValueFor(p, c), random)};
}

std::vector<Edit> randomEdits(CMixerMemory& memory, const std::vector<SyncCell>& cells, uint32_t seed, int count)
{
    std::mt19937 random(seed);
    std::vector<Edit> edits;
    for (int i = 0; i < count; ++i)
        edits.push_back(editOf(memory, cells[random() % cells.size()], random));
    return edits;
}

// The same, with every element as likely as any other, however many cells it has: the small
// elements of pairs and groups get edited often enough for edits of linked cells to cross.
std::vector<Edit> randomEditsByElement(CMixerMemory& memory, const std::vector<SyncCell>& cells, uint32_t seed,
                                       int count)
{
    std::map<int, std::vector<SyncCell>> byElement;
    for (const SyncCell& cell : cells)
        byElement[cell.element].push_back(cell);
    std::vector<const std::vector<SyncCell>*> elements;
    for (const auto& [element, ofElement] : byElement)
        elements.push_back(&ofElement);
    std::mt19937 random(seed);
    std::vector<Edit> edits;
    for (int i = 0; i < count; ++i) {
        const std::vector<SyncCell>& ofElement = *elements[random() % elements.size()];
        edits.push_back(editOf(memory, ofElement[random() % ofElement.size()], random));
    }
    return edits;
}

class Synchronisation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        // The editor's own stores: the scene memory and the automix library the memory API makes.
        api.reset(createMemAPI(nullptr));
        api->setApiClock(&clock);
        api->setObserverRegistry(std::make_unique<CountingRegistry>());
        ASSERT_TRUE(link.connect(*api, consoleClock));
        services = link.services;
        endpoint = link.endpoint;
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return api->changeDispatcher() != nullptr;
        }));
    }
    void TearDown() override
    {
        disconnect();
        api.reset();
        endpoint.reset();
        EXPECT_TRUE(link.release());
        QCoreApplication::processEvents();
        CAppServer::release();
    }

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
        while (result.wait_for(2ms) != std::future_status::ready) {
            QCoreApplication::processEvents();
            const int received = console().receivedCount();
            quiet = received == lastReceived && services->waitForIdle(0ms) ? quiet + 1 : 0;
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
    // Time passing at both ends: the API's clock and the console's, which paces the console's
    // output wire. What the wire has carried by then is delivered, and the GUI thread's posted
    // work runs.
    void passTime(int64_t ms)
    {
        clock.advance(ms);
        consoleClock.advance(ms * 1000);
        console().poll();
        QCoreApplication::processEvents();
    }
    // Lets time pass until nothing is in flight either way: nothing waits on the console's wire
    // or on the host's MIDI thread, the change worker has swept every mark, no crossed edit waits
    // for the console's answers, and the console has taken nothing new for half a second.
    void settle()
    {
        int quiet = 0;
        int lastReceived = -1;
        ASSERT_TRUE(waitFor([&] {
            const int received = console().receivedCount();
            const bool idle = services->waitForIdle(0ms) && api->changeDispatcher()->isIdle()
                && console().nextDueMicros() < 0 && !api->isConfirming();
            quiet = idle && received == lastReceived ? quiet + 1 : 0;
            lastReceived = received;
            if (quiet >= kQuietSteps)
                return true;
            passTime(kStepMs);
            return false;
        }));
    }
    static constexpr int64_t kStepMs = 10;
    static constexpr int kQuietSteps = 50;
    static std::string cellName(uint32_t element, uint32_t param, uint32_t channel)
    {
        NS_Sysex::WireCell wire;
        const char* elementName = nullptr;
        const char* paramName = nullptr;
        std::string name = std::to_string(element);
        if (NS_Sysex::wireCellOf(int(element), int(param), int(channel), wire)
            && paramNameOf(ParamAddress{uint16_t(wire.elementInGroup), uint8_t(param), uint8_t(wire.group)}, elementName,
                           paramName))
            name = elementName;
        return name + " p" + std::to_string(param) + " c" + std::to_string(channel);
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
        ASSERT_TRUE(services->waitForIdle(10s));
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
    // The same in time, as hands on both surfaces: the console's wire at MIDI speed, each end
    // making one edit every stepMs, and each library function run at the console at the
    // edit it is given, while the editor goes on with its own; then until both ends rest.
    void editInTimeAtBothEnds(const std::vector<Edit>& atEditor, const std::vector<Edit>& atConsole,
                              const std::vector<std::pair<size_t, NS_Sysex::LibraryFunction>>& atConsoleMidway,
                              int64_t stepMs = kEditStepMs)
    {
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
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
        size_t midway = 0;
        for (size_t i = 0; i < std::max(atEditor.size(), atConsole.size()); ++i) {
            for (; midway < atConsoleMidway.size() && atConsoleMidway[midway].first == i; ++midway)
                EXPECT_EQ(console().libraryFunctionAtConsole(atConsoleMidway[midway].second), kStatusOk);
            if (i < atConsole.size()) {
                const Edit& e = atConsole[i];
                console().setValueAtConsole(uint32_t(e.cell.element), uint32_t(e.cell.param), uint32_t(e.cell.channel),
                                            e.value);
            }
            // The editor's edit of this step is made before time moves on.
            while (editorMade.load(std::memory_order_acquire) < std::min(i, atEditor.size()))
                QCoreApplication::processEvents();
            step.store(i + 1, std::memory_order_release);
            passTime(stepMs);
            // The host's MIDI thread keeps up with what the wire has carried, as it does in time.
            services->waitForIdle(1s);
        }
        editor.join();
        settle();
        console().setWireRate(0);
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
    // Every cell a transfer carries, outside the backup region, that differs between the two
    // memories, named, with the editor's value and the console's.
    std::vector<std::string> carriedDifferences()
    {
        std::vector<std::string> out;
        for (const SyncCell& cell : synchronisedCells(*api)) {
            if (api->memory()->element(uint32_t(cell.element))->region() == kRegionBackup)
                continue;
            const int32_t mine = api->getRawValue(cell.element, cell.param, cell.channel);
            const int32_t theirs =
                console().value(uint32_t(cell.element), uint32_t(cell.param), uint32_t(cell.channel));
            if (mine != theirs)
                out.push_back(cellName(uint32_t(cell.element), uint32_t(cell.param), uint32_t(cell.channel)) + ": "
                              + std::to_string(mine) + " / " + std::to_string(theirs));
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

    PacingClock clock;
    CManualConsoleClock consoleClock;
    std::unique_ptr<TMemAPI> api;
    CMidiServices* services = nullptr;
    std::shared_ptr<CConsoleEndpoint> endpoint;
    EmulatorLink link;
    RecordingProgress progress;
    std::atomic<bool> dropped{false};
};

TEST_F(Synchronisation, AReceiveMakesEveryItemAndTableCellEqualToTheConsole)
{
    editAtConsole(1, 400);
    giveConsoleItemsOfItsOwn();

    ASSERT_EQ(receive(), kTransferOk);
    expectItemsEqual(false);
    expectCellsEqual();

    const std::vector<RecordingProgress::Report> reports = progress.reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().done, reports.back().total);
    EXPECT_TRUE(reports.back().label.isEmpty());
    EXPECT_TRUE(progress.cancels().empty());
    // Current data only: no undo buffer, no slot, no order table.
    EXPECT_EQ(
        progress.labels(),
        QStringList({"Configuring console: Prologue", "Setup Memory", "Scene Memory Library", "Bus to Stereo Library",
                     "Input Patch Library", "Output Patch Library", "Surround Monitor Library", "User Define Layer",
                     "User Define Keys", "User Assignable Layer", "Program Collection", "Control Collection",
                     "Plug-in effect card data", "Automix Data", "Configuring console: Epilogue", ""}));
}

TEST_F(Synchronisation, ATransmitMakesTheConsoleEqualToTheEditor)
{
    editAtEditor(2, 400);
    setEditorAutomix(noisyAutomixTake(3 * 3072 + 5, 9));

    ASSERT_EQ(transmit(), kTransferOk);
    // The current scene goes in its stored form and the console takes it: its cells are the
    // editor's, the channels' settings included.
    expectItemsEqual(false);
    // The prologue is asked for in both directions: the editor takes the console's values.
    expectCellsEqual();
    EXPECT_EQ(progress.reports().back().done, progress.reports().back().total);
}

TEST_F(Synchronisation, BothEndsAgreeAfterEditsAtEitherEndInEitherDirection)
{
    struct Case
    {
        const char* what;
        bool receiving;
        bool editorOffline; // the console's edits reach the editor only through the transfer
        bool editorEdits;   // edits at the editor, sent as made
    };
    const Case cases[] = {
        {"receive after the console changed cells on its own", true, false, false},
        {"receive after the editor was offline and back", true, true, false},
        {"receive after both ends edited at once", true, false, true},
        {"transmit after both ends edited at once", false, false, true},
        {"transmit after the editor was offline and back", false, true, true},
    };
    giveConsoleItemsOfItsOwn();
    uint32_t seed = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SyncCell> cells = synchronisedCells(*api);
        std::vector<Edit> atConsole;
        std::vector<Edit> atEditor;
        console().withMemory([&](CMixerMemory& memory) { atConsole = randomEdits(memory, cells, seed++, 150); });
        {
            std::lock_guard lock(*api);
            atEditor = randomEdits(*api->memory(), cells, seed++, c.editorEdits ? 150 : 0);
        }
        api->setOnline(!c.editorOffline);
        // Both ends at once: each end's rules then answer the other's edits differently.
        editAtBothEndsAtOnce(atEditor, atConsole);
        ASSERT_TRUE(waitFor([&] { return services->waitForIdle(0ms); }));
        api->setOnline(true);

        ASSERT_EQ(c.receiving ? receive() : transmit(), kTransferOk);
        expectCellsEqual();
        expectItemsEqual(false);
    }
}

// The effect units' tempo mirror lives in the backup region, which no item carries: a receive
// takes the console's scene as the console holds it and leaves the mirror at both ends alone.
TEST_F(Synchronisation, AReceiveLeavesTheEffectUnitsTempoMirrorAsBothEndsHeldIt)
{
    const auto mirrorOf = [](CMixerMemory& memory) {
        std::vector<int32_t> cells;
        const CElement* backup = memory.element(kBackupEffect);
        for (uint32_t unit = 0; unit < EffectParam::kEffectUnitCount; ++unit)
            for (uint32_t p = BackupEffectParam::kEffectTempoBasePrm1; p <= BackupEffectParam::kEffectTempoBaseBPM; ++p)
                cells.push_back(backup->getValue(unit, p));
        return cells;
    };
    // Unit 1's algorithm parameter 25 and tempo, changed at the console's surface.
    editAtConsole(30, 50);
    console().setValueAtConsole(kEffect, EffectParam::kEffectParam1 + 24, 1, 1234);
    console().setValueAtConsole(kEffect, EffectParam::kEffectBPM, 1, 140);
    settle();
    std::vector<int32_t> editorBefore;
    {
        std::lock_guard lock(*api);
        editorBefore = mirrorOf(*api->memory());
    }
    std::vector<int32_t> consoleBefore;
    console().withMemory([&](CMixerMemory& memory) { consoleBefore = mirrorOf(memory); });

    // The factory effects' upkeep at start-up fills the editor's mirror, the console's own reset
    // may fill its differently: the receive must leave each end's mirror as that end held it.
    ASSERT_EQ(receive(), kTransferOk);
    std::vector<int32_t> consoleAfter;
    console().withMemory([&](CMixerMemory& memory) { consoleAfter = mirrorOf(memory); });
    EXPECT_EQ(consoleAfter, consoleBefore);
    std::lock_guard lock(*api);
    EXPECT_EQ(mirrorOf(*api->memory()), editorBefore);
}

// The console has bus 4 put aside by an input solo; the editor, offline meanwhile, soloed AUX 1.
// A transmit's epilogue lets the input go, which brings bus 4 back at the console and reports it
// while the editor's own solos may still be on their way: the two ends still end alike, with
// AUX 1 soloed and the input not.
TEST_F(Synchronisation, ATransmitLeavesBothEndsWithOneSoloStateWhateverTheConsolesRulesReport)
{
    using namespace SoloOnParam;
    constexpr uint32_t kBus4 = 3;
    constexpr uint32_t kInput47 = 46;
    api->setOnline(false);
    ASSERT_EQ(console().setValueAtConsole(kSetupSoloMasterOn, kOn, kBus4, 1), kStatusOk);
    ASSERT_EQ(console().setValueAtConsole(kSetupSoloChOn, kOn, kInput47, 1), kStatusOk);
    ASSERT_EQ(console().value(kSetupSoloMasterOn, kOn, kBus4), 0);
    ASSERT_EQ(api->setValue(kSetupSoloMasterOn, kOn, int(kAuxMasterChannel), 1, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(waitFor([&] { return services->waitForIdle(0ms); }));
    api->setOnline(true);

    ASSERT_EQ(transmit(), kTransferOk);
    for (uint32_t master = 0; master < uint32_t(api->channelCount(kSetupSoloMasterOn)); ++master) {
        SCOPED_TRACE(master);
        for (uint32_t param : {kOn, kBackup, kTotal})
            EXPECT_EQ(api->getValue(kSetupSoloMasterOn, int(param), int(master)),
                      console().value(kSetupSoloMasterOn, param, master))
                << param;
    }
    EXPECT_EQ(console().value(kSetupSoloMasterOn, kOn, kAuxMasterChannel), 1);
    EXPECT_EQ(console().value(kSetupSoloChOn, kOn, kInput47), 0);
    EXPECT_EQ(api->getValue(kSetupSoloChOn, kOn, int(kInput47)), 0);
}

// Edits at both ends at once on a clean wire, thousands at each end, with a scene and a channel
// library entry recalled at the console's surface in the middle of the editor's edits. Once both
// ends rest, without any synchronisation, the editor holds the console's value in every cell a
// transfer carries: whichever end a rule of the console runs at, its linked cells are the
// console's at both ends, and a report that crossed an edit on the wire leaves neither end
// behind. The backup region is each end's own upkeep and no transfer carries it.
TEST_F(Synchronisation, BothEndsConvergeAfterThousandsOfEditsAtOnceWithRecallsAtTheConsole)
{
    enum class Split { kOverlapping, kDisjoint, kHotCells };
    struct Scenario
    {
        const char* what;
        Split split;
    };
    const Scenario kScenarios[] = {
        {"overlapping cells over every transmitted element", Split::kOverlapping},
        {"disjoint elements, even ones at the editor, odd ones at the console", Split::kDisjoint},
        {"24 hot cells at both ends: the faders, pans and ON keys of inputs 1-8", Split::kHotCells},
    };

    constexpr int kEditsPerEnd = 2000;
    const std::vector<SyncCell> transmitted = transmittedCells();
    // Scene 5 and channel library entry 3 hold the same at both ends: stored at the console from
    // equal memories, each end storing its own.
    const NS_Sysex::LibraryFunction sceneRecall =
        consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0);
    const NS_Sysex::LibraryFunction channelRecall =
        consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryChannel, 3, 0, 7);
    ASSERT_EQ(
        console().libraryFunctionAtConsole(consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, 5, 0, 0)),
        kStatusOk);
    ASSERT_EQ(
        console().libraryFunctionAtConsole(consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryChannel, 3, 0, 2)),
        kStatusOk);
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    for (const Scenario& scenario : kScenarios) {
        for (const uint32_t seed : {681u, 682u, 683u}) {
            SCOPED_TRACE(testing::Message() << scenario.what << ", seed " << seed);
            std::vector<SyncCell> editorCells;
            std::vector<SyncCell> consoleCells;
            for (const SyncCell& cell : transmitted) {
                const bool hot = scenario.split == Split::kHotCells && isHotCell(cell);
                if (hot || scenario.split == Split::kOverlapping
                    || (scenario.split == Split::kDisjoint && cell.element % 2 == 0))
                    editorCells.push_back(cell);
                if (hot || scenario.split == Split::kOverlapping
                    || (scenario.split == Split::kDisjoint && cell.element % 2 == 1))
                    consoleCells.push_back(cell);
            }
            std::vector<Edit> atConsole;
            std::vector<Edit> atEditor;
            console().withMemory([&](CMixerMemory& memory) {
                atConsole = randomEditsByElement(memory, consoleCells, seed, kEditsPerEnd);
            });
            {
                std::lock_guard lock(*api);
                atEditor = randomEditsByElement(*api->memory(), editorCells, seed + 1000, kEditsPerEnd);
            }
            editInTimeAtBothEnds(atEditor, atConsole,
                                 {{kEditsPerEnd / 3, sceneRecall}, {2 * kEditsPerEnd / 3, channelRecall}});
            const std::vector<std::string> differ = carriedDifferences();
            EXPECT_TRUE(differ.empty()) << differ.size() << " cells in " << elementsNamed(differ)
                                        << " elements differ: " << ::testing::PrintToString(differ);
            // The next seed starts from equal memories whatever this one left.
            if (!differ.empty())
                ASSERT_EQ(receive(), kTransferOk);
        }
    }
}

// One end editing faders, pans and ON keys alone: nothing crosses, so the editor asks the
// console for nothing, and both ends agree. (The first change at the console after the editor's
// edits would ask once for the cells edited: nothing tells the editor the console took them.)
TEST_F(Synchronisation, EditsAtOneEndAloneAskTheConsoleForNothing)
{
    std::vector<SyncCell> hot;
    for (const SyncCell& cell : transmittedCells()) {
        if (isHotCell(cell))
            hot.push_back(cell);
    }
    for (const bool atEditor : {false, true}) {
        SCOPED_TRACE(atEditor ? "the editor edits" : "the console's surface edits");
        std::vector<Edit> edits;
        if (atEditor) {
            std::lock_guard lock(*api);
            edits = randomEditsByElement(*api->memory(), hot, 691, 2000);
        } else {
            console().withMemory([&](CMixerMemory& memory) { edits = randomEditsByElement(memory, hot, 692, 2000); });
        }
        const int requests = console().parameterRequestCount();
        editInTimeAtBothEnds(atEditor ? edits : std::vector<Edit>{}, atEditor ? std::vector<Edit>{} : edits, {},
                             kHandPaceMs);
        EXPECT_EQ(console().parameterRequestCount(), requests);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << differ.size() << " cells differ: " << ::testing::PrintToString(differ);
    }
}

// With every library: the slots, the undo buffers and the order tables too. The console's
// last recall left its scene undo (kind and number, and the scene in the undo slot): the editor's
// undo is the console's afterwards.
TEST_F(Synchronisation, AReceiveWithEveryLibraryTakesEverySlotOrderTableAndTheUndo)
{
    editAtConsole(3, 300);
    fillConsoleLibraries();
    giveConsoleItemsOfItsOwn();
    ASSERT_EQ(receive(true), kTransferOk);
    expectItemsEqual(true);
    EXPECT_EQ(api->getRawValue(kBackupMemoryScene, BackupMemoryParam::kUndoKind, 0), kUndoRecall);
    // The number of the scene the recall replaced: the last stored, 100.
    EXPECT_EQ(api->getRawValue(kBackupMemoryScene, BackupMemoryParam::kUndoNum, 0), 100);
    EXPECT_FALSE(editorItem(*api, 'm', kUndoItem).empty());
    EXPECT_FALSE(editorItem(*api, 'a', 1).empty());
    EXPECT_TRUE(progress.cancels().empty());
}

// With every library the console's slots become the editor's: what the editor holds is sent,
// what it does not hold is cleared on the console.
TEST_F(Synchronisation, ATransmitWithEveryLibraryLeavesTheConsolesSlotsTheEditors)
{
    fillConsoleLibraries();
    {
        std::lock_guard lock(*api);
        CMixerMemory& memory = *api->memory();
        memory.element(kInputFader)->setValue(9, 0, 456, kFlagsAll);
        ASSERT_EQ(api->libraryOf(kLibraryScene)->store(0, 0, 7, TMemAPIBasic::allFlagsButTransmit()), kStatusOk);
        ASSERT_EQ(api->libraryOf(kLibraryEqualizer)->store(0, 5, 60, TMemAPIBasic::allFlagsButTransmit()), kStatusOk);
        CAutomixLibrary scratch;
        const Bytes take = compressedTake(scratch, automixTake(4000, "Editor take     ", 7));
        ASSERT_EQ(api->automix()->putItem(2, take.data(), uint32_t(take.size()), 0, true), kStatusOk);
    }
    editAtEditor(4, 300);
    ASSERT_EQ(transmit(true), kTransferOk);
    expectItemsEqual(true);
    EXPECT_TRUE(consoleItem(console(), 'm', 50).empty()) << "the editor's slot 50 is empty";
    EXPECT_TRUE(consoleItem(console(), 'a', 4).empty());
    EXPECT_FALSE(consoleItem(console(), 'm', 7).empty());
    EXPECT_EQ(console().bulkItemsRefused(), 0);
}

// A console whose undo buffers are empty (just reset) leaves the editor's empty too: an empty
// undo is no slot to clear.
TEST_F(Synchronisation, ATransmitToAResetConsoleLeavesBothUndosEmpty)
{
    fillConsoleLibraries();
    ASSERT_EQ(receive(true), kTransferOk);
    ASSERT_FALSE(editorItem(*api, 'm', kUndoItem).empty());
    console().withStores([](CMixerMemory& memory, CAutomixLibrary& automix) {
        memory.resetAll();
        automix.clearAll();
    });
    ASSERT_EQ(transmit(true), kTransferOk) << failedStep.toStdString();
    expectItemsEqual(true);
    EXPECT_TRUE(editorItem(*api, 'm', kUndoItem).empty());
}

// Without every library the undo scene does not travel, though the console's undo kind and
// number do: after a current synchronisation in either direction, Undo brings nothing back,
// least of all the scene the editor held before it.
TEST_F(Synchronisation, UndoAfterACurrentSynchronisationDoesNotBringBackTheEditorsScene)
{
    for (const bool receiving : {true, false}) {
        SCOPED_TRACE(receiving ? "receive" : "transmit");
        console().withMemory(
            [](CMixerMemory& memory) { memory.element(kInputFader)->setValue(9, 0, 300, kFlagsAll); });
        {
            // The editor's recall of slot 7 leaves its scene with the fader at 100 in the undo slot.
            std::lock_guard lock(*api);
            CMixerMemory& memory = *api->memory();
            memory.element(kInputFader)->setValue(9, 0, 456, kFlagsAll);
            ASSERT_EQ(api->libraryOf(kLibraryScene)->store(0, 0, 7, TMemAPIBasic::allFlagsButTransmit()), kStatusOk);
            memory.element(kInputFader)->setValue(9, 0, 100, kFlagsAll);
            ASSERT_EQ(api->libraryOf(kLibraryScene)->recall(0, 0, 7, TMemAPIBasic::allFlagsButTransmit()), kStatusOk);
        }
        ASSERT_FALSE(editorItem(*api, 'm', kUndoItem).empty());
        ASSERT_EQ(receiving ? receive() : transmit(), kTransferOk);
        const int32_t synchronised = api->getRawValue(kInputFader, 0, 9);
        EXPECT_NE(synchronised, 100);
        EXPECT_TRUE(editorItem(*api, 'm', kUndoItem).empty());
        {
            std::lock_guard lock(*api);
            EXPECT_NE(api->libraryOf(kLibraryScene)->recall(0, 0, 0, TMemAPIBasic::allFlagsButTransmit()), kStatusOk);
        }
        EXPECT_EQ(api->getRawValue(kInputFader, 0, 9), synchronised);
    }
}

// Every edit the editor made but did not send reaches the console with the transfer.
TEST_F(Synchronisation, EveryEditOfTheEditorReachesTheConsoleOnTransmit)
{
    editAtEditor(5, 1004);
    ASSERT_EQ(transmit(), kTransferOk);
    expectItemsEqual(false);
    EXPECT_EQ(console().bulkItemsRefused(), 0);
}

TEST_F(Synchronisation, EditsAtBothEndsThenAReceiveThenATransmitLeaveNoDifference)
{
    fillConsoleLibraries();
    editAtConsole(6, 300);
    editAtEditor(7, 300);
    ASSERT_EQ(receive(true), kTransferOk);
    expectItemsEqual(true);
    editAtEditor(8, 300);
    {
        std::lock_guard lock(*api);
        ASSERT_EQ(api->libraryOf(kLibraryGate)->store(0, 7, 6, TMemAPIBasic::allFlagsButTransmit()), kStatusOk);
        ASSERT_EQ(api->libraryClear(kLibraryScene, 2, TMemAPIBasic::allFlagsButTransmit()), 0);
    }
    ASSERT_EQ(transmit(true), kTransferOk);
    expectItemsEqual(true);
}

// A receive whose answer is lost, comes with a bad block or is cut short fails with the timeout
// and says so to the handler; asked again on a clean link it makes both ends agree.
TEST_F(Synchronisation, AFaultedReceiveFailsWithItsCodeAndACleanRetryAgrees)
{
    struct Case
    {
        const char* what;
        std::function<void(CConsoleEmulator&)> fault;
    };
    const Case cases[] = {
        {"the answer is lost", [](CConsoleEmulator& c) { c.dropNext(1); }},
        {"a block fails its checksum", [](CConsoleEmulator& c) { c.badBulkChecksumNext(1); }},
        {"the answer is cut short", [](CConsoleEmulator& c) { c.truncateNext(1, 30); }},
    };
    uint32_t seed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editAtConsole(seed++, 200);
        RecordingProgress faulted;
        std::atomic<bool> armed{false};
        // The answer for the current scene, the first item after the setup memory.
        faulted.onUpdate = [&](int, int, const QString& label) {
            if (label == "Setup Memory" && !armed.exchange(true))
                c.fault(console());
        };
        EXPECT_EQ(run([&] { return api->receiveAll(false, &faulted, nullptr); }), kTransferTimedOut);
        EXPECT_EQ(faulted.cancels(), std::vector<HRESULT>{kTransferTimedOut});
        EXPECT_FALSE(faulted.labels().contains("Configuring console: Epilogue"));
        ASSERT_EQ(receive(), kTransferOk);
        expectItemsEqual(false);
    }
}

TEST_F(Synchronisation, ALostAnswerFailsWith1460BeforeTheEpilogue)
{
    // The answer to the first item after the setup memory is lost.
    progress.onUpdate = [&](int, int, const QString& label) {
        if (label == "Setup Memory" && !dropped.exchange(true))
            console().dropNext(1);
    };
    EXPECT_EQ(receive(), kTransferTimedOut);
    EXPECT_EQ(progress.cancels(), std::vector<HRESULT>{kTransferTimedOut});
    EXPECT_FALSE(progress.labels().contains("Configuring console: Epilogue"));
    const RecordingProgress::Report last = progress.reports().back();
    EXPECT_LT(last.done, last.total);
}

TEST_F(Synchronisation, AnItemWithACorruptedBlockIsRefusedWhole)
{
    const Bytes card = pattern(3 * 3072, 4);
    console().setBulkItem('N', 0, pattern(100, 1));
    console().setBulkItem('N', 1, card);
    progress.onUpdate = [&](int, int, const QString& label) {
        if (label == "Plug-in effect card data" && !dropped.exchange(true))
            console().badBulkChecksumNext(1);
    };
    EXPECT_EQ(receive(), kTransferTimedOut);
    EXPECT_EQ(api->pluginCardData(0), pattern(100, 1));
    EXPECT_TRUE(api->pluginCardData(1).empty());
    EXPECT_FALSE(progress.labels().contains("Automix Data"));
}

TEST_F(Synchronisation, AnItemTheEditorCannotTakeFailsTheTransferWithItsStatus)
{
    std::vector<int> before;
    for (const SyncCell& cell : synchronisedCells(*api))
        before.push_back(api->getRawValue(cell.element, cell.param, cell.channel));
    // A setup memory image whose layout variant no setup memory has: refused whole.
    console().setBulkItem('S', 256, pattern(100, 7));
    EXPECT_EQ(receive(), int(int16_t(kStatusBadLayout)));
    EXPECT_EQ(progress.cancels(), std::vector<HRESULT>{HRESULT(int16_t(kStatusBadLayout))});
    EXPECT_FALSE(progress.labels().contains("Configuring console: Epilogue"));
    std::vector<int> after;
    for (const SyncCell& cell : synchronisedCells(*api))
        after.push_back(api->getRawValue(cell.element, cell.param, cell.channel));
    // The prologue's cells came from the console, which holds what the editor holds.
    EXPECT_EQ(after, before);
}

TEST_F(Synchronisation, ACancelWhileAnAnswerIsAwaitedEndsTheTransferWith1223)
{
    progress.onUpdate = [&](int, int, const QString& label) {
        if (label == "Setup Memory" && !dropped.exchange(true))
            console().dropNext(1);
    };
    const int64_t before = clock.nowMs();
    EXPECT_EQ(
        run([&] { return api->receiveAll(false, &progress, nullptr); }, [&] { api->cancelBulk(kTransferCancelled); }),
        kTransferCancelled);
    // Nobody moved the clock: the wait ended at the cancel, not at its timeout.
    EXPECT_EQ(clock.nowMs(), before);
    EXPECT_TRUE(progress.cancels().empty() || progress.cancels() == std::vector<HRESULT>{kTransferCancelled});
    EXPECT_FALSE(progress.labels().contains("Configuring console: Epilogue"));
    EXPECT_FALSE(api->isBulkRunning());
}

TEST_F(Synchronisation, ACancelBetweenTheBlocksOfALargeItemStopsAtTheNextBlock)
{
    setEditorAutomix(noisyAutomixTake(40 * 3072 - 2048, 5));
    api->setSysexInterval(300);
    int blocks = 0;
    int receivedAtCancel = 0;
    int64_t pausedAtCancel = 0;
    progress.onUpdate = [&](int, int, const QString& label) {
        if (label != "Automix Data" || ++blocks != 10)
            return;
        receivedAtCancel = console().receivedCount();
        pausedAtCancel = clock.pausedMs();
        api->cancelBulk(kTransferCancelled);
    };
    EXPECT_EQ(transmit(), kTransferCancelled);
    EXPECT_EQ(console().receivedCount(), receivedAtCancel);
    EXPECT_FALSE(console().bulkItem('a', 256).has_value());
    EXPECT_LE(clock.pausedMs() - pausedAtCancel, 300);
}

TEST_F(Synchronisation, BlocksArePacedByTheSystemExclusiveInterval)
{
    setEditorAutomix(noisyAutomixTake(40 * 3072 - 2048, 6));
    ASSERT_GE(NS_Sysex::bulkBlockCount(int(editorItem(*api, 'a', kCurrentItem).size())), 40);
    api->setSysexInterval(300);
    ASSERT_EQ(transmit(), kTransferOk);
    EXPECT_EQ(console().bulkItem('a', 256), editorItem(*api, 'a', kCurrentItem));
    EXPECT_GE(clock.pausedMs(), 40 * 300);
}

TEST_F(Synchronisation, ClosingTheEditorDuringAWaitEndsTheTransferAtOnce)
{
    progress.onUpdate = [&](int, int, const QString& label) {
        if (label == "Setup Memory" && !dropped.exchange(true))
            console().dropNext(1);
    };
    TMemAPI* editorApi = api.get();
    const int64_t before = clock.nowMs();
    const int result = run([&] { return editorApi->runBulk(true, false, &progress, nullptr); },
                           [&] {
                               if (!api)
                                   return;
                               disconnect();
                               api.reset();
                           });
    EXPECT_EQ(result, kTransferCancelled);
    EXPECT_EQ(clock.nowMs(), before);
}

TEST(SynchronisationWithoutPort, IsRefusedWithoutSendingAnything)
{
    CAppServer::Instance();
    {
        std::unique_ptr<TMemAPI> api(createMemAPI(nullptr));
        EXPECT_EQ(api->receiveAll(true, nullptr, nullptr), int(E_UNEXPECTED));
        EXPECT_EQ(api->transmitAll(false, nullptr, nullptr), int(E_UNEXPECTED));
        EXPECT_EQ(api->syncParameterTable(false, true, true), 50);
        EXPECT_EQ(api->syncParameterTable(true, false, true), 27);
        EXPECT_EQ(api->syncParameterTable(false, true, false), int(E_FAIL));
    }
    QCoreApplication::processEvents();
    CAppServer::release();
}

} // namespace
