// Whole-memory synchronisation against the console emulator: every request, dump, block and
// table entry crosses the host's MIDI services as bytes. Time is a test clock on which the
// transfer's pauses pass at once, while a wait for an answer lasts until the test moves the
// clock: a test only moves it when the link has gone quiet, so only a lost answer times out.

#include "DecoderTestSupport.h"
#include "EmulatorLinkSupport.h"
#include "SyncTestSupport.h"

#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/SyncParameterTable.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemLayouts.h"
#include "emulator/CConsoleEndpoint.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/MPInterfaces.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <random>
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

struct Cell
{
    int element;
    int param;
    int channel;
};

// The cells the setup memory's item carries into the memory it is stored in (packed-only
// cells travel too, but the receiver keeps its own), and the cells of the prologue and
// epilogue tables.
std::vector<Cell> synchronisedCells(TMemAPI& api)
{
    std::vector<Cell> cells;
    const ItemLayout* layout = nullptr;
    for (const LayoutVariant& variant : kSetupLayoutVariants)
        layout = variant.layout ? variant.layout : layout;
    for (const LayoutEntry& entry : layout->entries) {
        if ((entry.mode & kModeHasValues) != kModeValues)
            continue;
        for (int p = entry.firstParam; p <= entry.lastParam; ++p) {
            for (int c = 0; c < entry.channelCount; ++c)
                cells.push_back({entry.element, p, c});
        }
    }
    for (const std::span<const TSyncTableEntry> table :
         {std::span<const TSyncTableEntry>(kPrologueTable), std::span<const TSyncTableEntry>(kEpilogueTable)}) {
        for (const TSyncTableEntry& entry : table) {
            const int params = entry.param < 0 ? api.parameterCount(entry.element) : 1;
            const int channels = entry.channel < 0 ? api.channelCount(entry.element) : 1;
            for (int p = 0; p < params; ++p) {
                for (int c = 0; c < channels; ++c)
                    cells.push_back(
                        {entry.element, entry.param < 0 ? p : entry.param, entry.channel < 0 ? c : entry.channel});
            }
        }
    }
    return cells;
}

// A value in the cell's range that is not its present one, when the range allows.
struct Edit
{
    Cell cell;
    int32_t value;
};

std::vector<Edit> randomEdits(CMixerMemory& memory, const std::vector<Cell>& cells, uint32_t seed, int count)
{
    std::mt19937 random(seed);
    std::vector<Edit> edits;
    for (int i = 0; i < count; ++i) {
        const Cell cell = cells[random() % cells.size()];
        const CElement* element = memory.element(uint32_t(cell.element));
        const auto p = uint32_t(cell.param);
        const auto c = uint32_t(cell.channel);
        edits.push_back(
            {cell,
             otherValue(element->getValue(c, p), element->minValueFor(p, c), element->maxValueFor(p, c), random)});
    }
    return edits;
}

class Synchronisation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr, &apiParts));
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
    FakeAutomixLibrary& automixOf() { return *static_cast<FakeAutomixLibrary*>(api->automix()); }
    FakeSceneMemory& scenesOf() { return *static_cast<FakeSceneMemory*>(api->sceneMemory()); }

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
        return run([&] { return api->receiveAll(allLibraries, &progress, nullptr); });
    }
    int transmit(bool allLibraries = false)
    {
        return run([&] { return api->transmitAll(allLibraries, &progress, nullptr); });
    }

    // The items a synchronisation moves, read at both ends: the editor's through its
    // accessors, the console's as it answers a request.
    // The setup memory carries cells its receiver does not take: it is compared cell by cell.
    void expectItemsEqual(bool allLibraries, const char* skipped = "S")
    {
        for (auto& [letter, type] : api->bulkDescriptors(false)) {
            for (const TBulkItemRange& range : type.ranges) {
                if (std::strchr(skipped, letter) || range.last < 0 || (range.flags & kRangeChannelCurrent)
                    || !(allLibraries || (range.flags & kRangeAlwaysSynchronised)))
                    continue;
                for (int item = range.first; item <= range.last; ++item) {
                    SCOPED_TRACE(testing::Message() << letter << " " << item);
                    const bool current = !type.isLibraryItem(item);
                    const uint16_t index = type.accessorIndex(item);
                    Bytes mine(std::max(type.accessor->dataSize(current, index), type.accessor->largestItem()));
                    uint32_t length = uint32_t(mine.size());
                    // The scene memory's current scene is its own, whatever the scene library says.
                    const bool ownCurrent = current && letter == NS_Sysex::kBulkTypeScene;
                    if (type.accessor->dataSize(current, index) == 0 && !ownCurrent)
                        length = 0;
                    else
                        ASSERT_EQ(
                            type.accessor->getData(current, index, type.subIndex(item), mine.data(), length, true), 0);
                    mine.resize(length);
                    const Bytes theirs =
                        console().bulkItem(letter, NS_Sysex::bulkWireItem(letter, item)).value_or(Bytes{});
                    EXPECT_EQ(mine.size(), theirs.size());
                    for (size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
                        if (mine[i] != theirs[i])
                            ADD_FAILURE() << "byte " << i << ": " << int(mine[i]) << " / " << int(theirs[i]);
                    }
                }
            }
        }
    }
    // Every cell a whole synchronisation carries, one by one.
    void expectCellsEqual()
    {
        for (const Cell& cell : synchronisedCells(*api)) {
            SCOPED_TRACE(testing::Message() << cell.element << "/" << cell.param << "/" << cell.channel);
            EXPECT_EQ(api->getRawValue(cell.element, cell.param, cell.channel),
                      console().value(uint32_t(cell.element), uint32_t(cell.param), uint32_t(cell.channel)));
        }
    }
    // Edits at the console's surface while the editor does not listen: the editor hears of
    // none of them.
    void editAtConsole(uint32_t seed, int count)
    {
        std::vector<Edit> edits;
        const std::vector<Cell> cells = synchronisedCells(*api);
        console().withMemory([&](CMixerMemory& memory) { edits = randomEdits(memory, cells, seed, count); });
        api->setOnline(false);
        for (const Edit& e : edits)
            console().setValueAtConsole(uint32_t(e.cell.element), uint32_t(e.cell.param), uint32_t(e.cell.channel),
                                        e.value);
        ASSERT_TRUE(services->waitForIdle(10s));
        api->setOnline(true);
    }
    // Edits at the editor that are not sent.
    void editAtEditor(uint32_t seed, int count)
    {
        const std::vector<Cell> cells = synchronisedCells(*api);
        std::vector<Edit> edits;
        {
            std::lock_guard lock(*api);
            edits = randomEdits(*api->memory(), cells, seed, count);
        }
        for (const Edit& e : edits)
            api->setValue(e.cell.element, e.cell.param, e.cell.channel, e.value, TMemAPIBasic::allFlagsButTransmit(),
                          0);
    }
    void giveConsoleItemsOfItsOwn()
    {
        console().setBulkItem('m', 256, pattern(5000, 1));
        console().setBulkItem('a', 256, pattern(2 * 3072 + 17, 2));
        console().setBulkItem('N', 0, pattern(900, 3));
        console().setBulkItem('N', 1, pattern(3 * 3072, 4));
    }

    PacingClock clock;
    CManualConsoleClock consoleClock;
    FakeApiServices apiParts = consoleLinkServices();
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
    automixOf().current = pattern(3 * 3072 + 5, 9);

    ASSERT_EQ(transmit(), kTransferOk);
    // The current scene's size comes from the scene library, which this build does not have
    // yet: it is transmitted as an empty item.
    expectItemsEqual(false, "Sm");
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
        const std::vector<Cell> cells = synchronisedCells(*api);
        std::vector<Edit> atConsole;
        std::vector<Edit> atEditor;
        console().withMemory([&](CMixerMemory& memory) { atConsole = randomEdits(memory, cells, seed++, 150); });
        {
            std::lock_guard lock(*api);
            atEditor = randomEdits(*api->memory(), cells, seed++, c.editorEdits ? 150 : 0);
        }
        api->setOnline(!c.editorOffline);
        // Both ends at once: each end's rules then answer the other's edits differently.
        std::thread editor([&] {
            for (const Edit& e : atEditor)
                api->setValue(e.cell.element, e.cell.param, e.cell.channel, e.value, TMemAPIBasic::allCellFlags(), 1);
        });
        for (const Edit& e : atConsole)
            console().setValueAtConsole(uint32_t(e.cell.element), uint32_t(e.cell.param), uint32_t(e.cell.channel),
                                        e.value);
        editor.join();
        ASSERT_TRUE(waitFor([&] { return services->waitForIdle(0ms); }));
        api->setOnline(true);

        ASSERT_EQ(c.receiving ? receive() : transmit(), kTransferOk);
        expectCellsEqual();
        expectItemsEqual(false, c.receiving ? "S" : "Sm");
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
    for (const Cell& cell : synchronisedCells(*api))
        before.push_back(api->getRawValue(cell.element, cell.param, cell.channel));
    // A setup memory image whose layout variant no setup memory has: refused whole.
    console().setBulkItem('S', 256, pattern(100, 7));
    EXPECT_EQ(receive(), int(int16_t(kStatusBadLayout)));
    EXPECT_EQ(progress.cancels(), std::vector<HRESULT>{HRESULT(int16_t(kStatusBadLayout))});
    EXPECT_FALSE(progress.labels().contains("Configuring console: Epilogue"));
    std::vector<int> after;
    for (const Cell& cell : synchronisedCells(*api))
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
    automixOf().current = pattern(40 * 3072, 5);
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
    automixOf().current = pattern(40 * 3072, 6);
    api->setSysexInterval(300);
    ASSERT_EQ(transmit(), kTransferOk);
    EXPECT_EQ(console().bulkItem('a', 256), automixOf().current);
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
