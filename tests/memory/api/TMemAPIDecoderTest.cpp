#include "DecoderTestSupport.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/link/IBulkProgress.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/api/link/TParamChangeResponeHandler.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace {

using NS_Sysex::LibraryFunction;

constexpr int kAll = 0x7F;

class Decoder : public ::testing::Test
{
protected:
    int value(int element, int param, int channel) { return api.getValue(element, param, channel); }

    FakeApiServices services = consoleLinkServices();
    LinkApi link{&services};
    TMemAPI& api = *link.api;
};

TEST_F(Decoder, ParameterRowWithFourValuesLandsInFourCells)
{
    struct Case
    {
        const char* name;
        std::vector<int32_t> values;
        std::vector<int32_t> expected;
    };
    // kAutomixInfo has one channel and four parameters; a short message stores what it carries.
    const Case kCases[] = {
        {"four values", {3, 4000, 5000, 9000}, {3, 4000, 5000, 9000}},
        {"two values", {7, 8}, {7, 8, 5000, 9000}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        link.receive(parameterChange(kAutomixInfo, kAll, 0, c.values));
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(value(kAutomixInfo, p, 0), c.expected[size_t(p)]) << p;
    }
    // A column: every channel of one parameter, in channel order.
    std::vector<int32_t> faders(48);
    for (int c = 0; c < 48; ++c)
        faders[size_t(c)] = 10 * c;
    link.registry->observe({kInputFader, 0, 47});
    link.receive(parameterChange(kInputFader, 0, kAll, faders));
    EXPECT_EQ(value(kInputFader, 0, 0), 0);
    EXPECT_EQ(value(kInputFader, 0, 47), 470);
    EXPECT_GE(link.registry->count({kInputFader, 0, 47}), 1);
    // Values from the console are shown, never sent back.
    ASSERT_TRUE(link.settle());
    EXPECT_TRUE(link.wire->take().empty());
    EXPECT_TRUE(api.isModified());
}

TEST_F(Decoder, EitherSelectorServesEveryGroup)
{
    link.receive("F0 mk 10 md 0C 01 1C 00 06 00 00 00 0A F7");
    EXPECT_EQ(value(kInputFader, 0, 6), 10);
    // A message for another device number is not for this editor.
    link.receive("F0 mk 11 md 7F 01 1C 00 06 00 00 00 0B F7");
    EXPECT_EQ(value(kInputFader, 0, 6), 10);
    // Once the session names that device number, the editor listens to it alone.
    api.sessionOptions().setValue(kSessionDeviceNumber, 1);
    link.receive("F0 mk 11 md 7F 01 1C 00 06 00 00 00 0B F7");
    EXPECT_EQ(value(kInputFader, 0, 6), 11);
    link.receive("F0 mk 10 md 7F 01 1C 00 06 00 00 00 0C F7");
    EXPECT_EQ(value(kInputFader, 0, 6), 11);
}

TEST_F(Decoder, BothWildcardsStoreNothingButAnswerTheRequest)
{
    TParamChangeResponeHandler waiter(&api, kAutomixInfo, kAll, kAll, TParamChangeResponeHandler::kWaitParameterChange);
    link.receive(parameterChange(kAutomixInfo, kAll, kAll, {1, 2, 3, 4}));
    EXPECT_EQ(waiter.result(), kTransferOk);
    EXPECT_EQ(value(kAutomixInfo, 0, 0), 0);
}

TEST_F(Decoder, SelectionsAndWindowCommandsFromTheConsoleFollowTheirOptions)
{
    struct Case
    {
        const char* name;
        int element;
        int param;
        int optionKey;  // session option that lets it in
        bool announced; // a stored selection is announced as channelChanged
    };
    const Case kCases[] = {
        {"layer", kBackupKeySelect, kKeySelectLayer, 5, false},
        {"selected channel", kBackupKeySelect, kKeySelectSelCh, 3, true},
        {"selected remote strip", kBackupKeySelect, kKeySelectSelRmt4, 3, true},
        {"window command", kHlvxWindow, 2, 11, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QSignalSpy selection(&api, &TMemAPIBasic::channelChanged);
        link.registry->observe({c.element, c.param, 0});
        link.registry->reset();
        api.sessionOptions().setValue(c.optionKey, 0);
        link.receive(parameterChange(c.element, c.param, 0, {1}));
        EXPECT_EQ(value(c.element, c.param, 0), 0);
        EXPECT_EQ(link.registry->count({c.element, c.param, 0}), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(selection.count(), 0);
        api.sessionOptions().setValue(c.optionKey, 1);
        link.receive(parameterChange(c.element, c.param, 0, {1}));
        EXPECT_EQ(value(c.element, c.param, 0), 1);
        EXPECT_GE(link.registry->count({c.element, c.param, 0}), 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(selection.count(), c.announced ? 1 : 0);
    }
    // Window commands wait while the shell opens or saves a session.
    api.raiseWindowCommandBlock();
    link.receive(parameterChange(kHlvxWindow, 3, 0, {2}));
    EXPECT_EQ(value(kHlvxWindow, 3, 0), 0);
    api.lowerWindowCommandBlock();
    link.receive(parameterChange(kHlvxWindow, 3, 0, {2}));
    EXPECT_EQ(value(kHlvxWindow, 3, 0), 2);
}

TEST_F(Decoder, SteppingGoesOnFromAStripTheConsoleSelected)
{
    api.sessionOptions().setValue(3, 1);
    api.setSelectedChannel(20);
    // Remote layer 1, position 14: strip 80.
    link.receive(parameterChange(kBackupKeySelect, kKeySelectSelRmt1, 0, {14}));
    api.selectNextChannel();
    EXPECT_EQ(api.internalLayer(), 4);
    EXPECT_EQ(value(kBackupKeySelect, kKeySelectSelRmt1, 0), 15);
    // Then channel 40 from the console: the walk goes on from there.
    link.receive(parameterChange(kBackupKeySelect, kKeySelectSelCh, 0, {40}));
    api.selectPreviousChannel();
    EXPECT_EQ(api.selectedChannel(), 39);
}

TEST_F(Decoder, ConsoleValuesAreStoredWithoutTheEditorsLinkRules)
{
    // A rule that moves the partner channel: the console reports the partner itself.
    api.memory()->element(kInputFader)->setLinkRule(&mirrorToPartner);
    api.setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 1);
    ASSERT_EQ(value(kInputFader, 0, 3), 500);
    link.receive(parameterChange(kInputFader, 0, 2, {700}));
    EXPECT_EQ(value(kInputFader, 0, 2), 700);
    EXPECT_EQ(value(kInputFader, 0, 3), 500);
    EXPECT_TRUE(api.memory()->ready());

    // The scene-copies preference (channel 17) keeps editor-only state: its rule runs.
    api.memory()->element(kSetupPreference)->setLinkRule(&mirrorToPartner);
    link.receive(parameterChange(kSetupPreference, kPreference, 20, {1}));
    EXPECT_EQ(value(kSetupPreference, kPreference, 21), 0);
    link.receive(parameterChange(kSetupPreference, kPreference, kPreferenceSceneCopies, {1}));
    EXPECT_EQ(value(kSetupPreference, kPreference, kPreferenceSceneCopies ^ 1), 1);
    EXPECT_TRUE(api.memory()->ready());
}

TEST_F(Decoder, RealTimeBytesInsideAMessageAreSkipped)
{
    // A clock (F8) and an active sensing (FE) byte between the bytes of a parameter change,
    // and a heartbeat with a start (FA) in it: both are taken as if the bytes were not there.
    Bytes change = parameterChange(kInputFader, 0, 3, {600});
    change.insert(change.begin() + 9, 0xF8);
    change.insert(change.end() - 1, 0xFE);
    link.receive(change);
    EXPECT_EQ(value(kInputFader, 0, 3), 600);
    link.receive("F0 mk 10 md 0C FA 7F F7");
    EXPECT_TRUE(api.isConsolePresent());
    // Any other status byte inside still spoils the message.
    Bytes spoilt = parameterChange(kInputFader, 0, 4, {600});
    spoilt.insert(spoilt.begin() + 9, 0x90);
    link.receive(spoilt);
    EXPECT_EQ(value(kInputFader, 0, 4), 0);
}

TEST_F(Decoder, OfflineOnlyTheHeartbeatIsTaken)
{
    api.setOnline(false);
    link.receive(parameterChange(kInputFader, 0, 3, {600}));
    link.receive(
        libraryFunction(LibraryFunction{NS_Sysex::kFunctionStore, kLibraryGate, 9, NS_Sysex::kStoredOnConsole}));
    EXPECT_EQ(value(kInputFader, 0, 3), 0);
    EXPECT_TRUE(api.externStoreQueue().empty());
    EXPECT_FALSE(api.isConsolePresent());
    link.receive("F0 mk 10 md 0C 7F F7");
    EXPECT_TRUE(api.isConsolePresent());
    EXPECT_FALSE(api.isModified());
}

TEST_F(Decoder, OnlyASevenByteMessageIsAHeartbeat)
{
    for (const char* notHeartbeat : {"F0 mk 10 md 0C 7F 00 F7", "F0 mk 11 md 0C 7F F7", "F0 mk 10 00 0C 7F F7"}) {
        SCOPED_TRACE(notHeartbeat);
        link.receive(notHeartbeat);
        EXPECT_FALSE(api.isConsolePresent());
    }
    link.receive("F0 mk 10 md 0C 7F F7");
    EXPECT_TRUE(api.isConsolePresent());
}

TEST_F(Decoder, AStoreOnTheConsoleQueuesAFetch)
{
    // Two gate stores made on the console are fetched together; the slot itself is untouched.
    for (int wire : {9, 12})
        link.receive(
            libraryFunction(LibraryFunction{NS_Sysex::kFunctionStore, kLibraryGate, wire, NS_Sysex::kStoredOnConsole}));
    const std::vector<TMemAPI::TQueuedSubset> queue = api.externStoreQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].subset, (TLibrarySubset{{QChar('G'), {{9, true}, {12, true}}}}));
    EXPECT_FALSE(queue[0].transmit);
    // Nothing here has changed yet: the fetched items mark the session where they differ.
    EXPECT_FALSE(api.isModified());
    // A store of the current channel into a library slot is repeated here, not fetched.
    link.receive(libraryFunction(LibraryFunction{NS_Sysex::kFunctionStore, kLibraryChannel, 4, 0}));
    EXPECT_EQ(api.externStoreQueue().size(), 1u);
}

TEST_F(Decoder, LibraryFunctionsReachTheAutomixLibraryAndTheSceneMemory)
{
    FakeAutomixLibrary& automix = link.automix();
    automix.items[3] = {1, 2, 3};
    LibraryFunction title{NS_Sysex::kFunctionTitle, kLibraryAutomix, 3};
    std::copy_n("Take Three      ", 16, title.title.begin());
    link.receive(libraryFunction(title));
    EXPECT_EQ(automix.titles[3], "Take Three      ");
    link.receive(libraryFunction(LibraryFunction{NS_Sysex::kFunctionProtect, kLibraryAutomix, 3, 1}));
    EXPECT_TRUE(automix.protect[3]);
    link.receive(
        libraryFunction(LibraryFunction{NS_Sysex::kFunctionRecall, kLibraryAutomix, 3, NS_Sysex::kNoLibraryTarget}));
    EXPECT_EQ(automix.current, (Bytes{1, 2, 3}));
    link.receive(libraryFunction(LibraryFunction{NS_Sysex::kFunctionMove, kLibraryAutomix, 3, 5}));
    EXPECT_EQ(automix.copies, (std::vector<FakeAutomixLibrary::Copy>{{3, 5, 1}}));
    // An automix store is fetched through the queue: at once behind the progress dialog when it
    // names a target, with the queue's delay when the console stored it on its own. Nobody
    // answers here: the user cancels the fetch.
    link.dialogs.setNextAnswer([](QDialog& dialog) {
        static_cast<QProgressDialog&>(dialog).cancel();
        return int(QDialog::Rejected);
    });
    link.receive(
        libraryFunction(LibraryFunction{NS_Sysex::kFunctionStore, kLibraryAutomix, 4, NS_Sysex::kNoLibraryTarget}));
    EXPECT_EQ(api.externStoreQueue().size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(api.externStoreQueue().empty());
    ASSERT_EQ(link.dialogs.runs().size(), 1u);
    EXPECT_EQ(link.dialogs.runs()[0].className, "PrivateIMPClientProgressHandler");
    link.receive(
        libraryFunction(LibraryFunction{NS_Sysex::kFunctionStore, kLibraryAutomix, 5, NS_Sysex::kStoredOnConsole}));
    ASSERT_EQ(api.externStoreQueue().size(), 1u);
    EXPECT_EQ(api.externStoreQueue().at(0).subset, (TLibrarySubset{{QChar('a'), {{5, true}}}}));

    FakeSceneMemory& scenes = link.scenes();
    link.receive(libraryFunction(LibraryFunction{NS_Sysex::kFunctionPatchLink, kLibraryScene, 6, 200, 17}));
    EXPECT_EQ(scenes.inLinks[7], 200);
    EXPECT_EQ(scenes.outLinks[7], 17);
    link.receive(libraryFunction(LibraryFunction{NS_Sysex::kFunctionMove, kLibraryScene, 6, 9}));
    EXPECT_EQ(scenes.moves, (std::vector<std::pair<uint32_t, uint32_t>>{{6, 9}}));
}

TEST_F(Decoder, OrderTablesOfTheRightSizeReplaceTheTable)
{
    std::array<uint8_t, 202> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = uint8_t(200 - i);
    Bytes message(size_t(NS_Sysex::orderTableMessageLength(202)));
    NS_Sysex::buildOrderTable(message.data(), 0, NS_Sysex::kOrderTableScene, table.data(), 202);
    TParamChangeResponeHandler waiter(&api, NS_Sysex::kSelectOrderTable, NS_Sysex::kOrderTableScene, 0,
                                      TParamChangeResponeHandler::kWaitOrderTable);
    link.receive(message);
    EXPECT_EQ(link.scenes().order, table);
    EXPECT_EQ(waiter.result(), kTransferOk);

    EXPECT_TRUE(api.isModified());
}

TEST_F(Decoder, AnOrderTableOfTheWrongSizeFailsItsRequest)
{
    // A scene table of 8 bytes, an automix table of 33: neither is taken, and the request
    // waiting for it fails instead of reporting success.
    struct Case
    {
        const char* what;
        int table;
        size_t length;
    };
    const Case kCases[] = {
        {"scene table of 8 bytes", NS_Sysex::kOrderTableScene, 8},
        {"automix table of 33 bytes", NS_Sysex::kOrderTableAutomix, 33},
    };
    link.scenes().order.fill(7);
    link.automix().order.fill(5);
    const auto sceneBefore = link.scenes().order;
    const auto automixBefore = link.automix().order;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        api.setModified(false);
        const Bytes raw = pattern(c.length);
        Bytes message(size_t(NS_Sysex::orderTableMessageLength(int(c.length))));
        NS_Sysex::buildOrderTable(message.data(), 0, c.table, raw.data(), int(c.length));
        TParamChangeResponeHandler waiter(&api, NS_Sysex::kSelectOrderTable, c.table, 0,
                                          TParamChangeResponeHandler::kWaitOrderTable);
        link.receive(message);
        EXPECT_EQ(waiter.result(), kTransferRefused);
        EXPECT_FALSE(api.isModified());
    }
    EXPECT_EQ(link.scenes().order, sceneBefore);
    EXPECT_EQ(link.automix().order, automixBefore);
}

// Counts what reaches the meter hub and the clock observer, by the selector of the message.
class ServiceRegistry : public IObserverRegistry
{
public:
    bool hasObserver(UInt32 key) const override { return key == kMeterHubKey || key == kClockKey; }
    void notifyObserver(UInt32 key, const UINT8* data) override
    {
        std::lock_guard lock(m_mutex);
        received.emplace_back(key, data[0] == 0xF0 ? data[5] : 0);
    }
    void clear() override {}

    std::vector<std::pair<UInt32, int>> received;

private:
    std::mutex m_mutex;
};

TEST_F(Decoder, MeterAndClockDataGoWholeToTheirObservers)
{
    auto services = std::make_unique<ServiceRegistry>();
    ServiceRegistry& registry = *services;
    api.setObserverRegistry(std::move(services));
    const uint8_t pairs[4] = {1, 2, 3, 4};
    Bytes meter(size_t(NS_Sysex::meterDataMessageLength(2)));
    NS_Sysex::buildMeterData(meter.data(), 0, 1, 2, 0, pairs, 2);
    Bytes clock(NS_Sysex::kSysexShortCapacity);
    clock.resize(size_t(NS_Sysex::buildClockData(clock.data(), 0, NS_Sysex::ClockData{0, {1, 2, 3, 4}})));
    link.receive(meter);
    link.receive(clock);
    api.setOnline(false);
    link.receive(meter);
    EXPECT_EQ(registry.received,
              (std::vector<std::pair<UInt32, int>>{{kMeterHubKey, NS_Sysex::kSelectMeter},
                                                   {kClockKey, NS_Sysex::kSelectClock}}));
}

// ---- bulk blocks

class BulkDecoder : public Decoder
{
protected:
    void feed(const std::vector<Bytes>& blocks, std::initializer_list<int> order)
    {
        for (int k : order)
            link.receive(blocks[size_t(k)]);
    }
};

TEST_F(BulkDecoder, ThreeBlockItemWithADuplicatedBlockCompletes)
{
    const Bytes card = pattern(2 * 3072 + 856);
    const auto blocks = bulkBlocks('N', 0, card);
    ASSERT_EQ(blocks.size(), 3u);
    TParamChangeResponeHandler waiter(&api, 'N', 0, 0, TParamChangeResponeHandler::kWaitBulkItem);
    feed(blocks, {0, 1});
    EXPECT_EQ(waiter.result(), kTransferTimedOut);
    feed(blocks, {1, 2});
    EXPECT_EQ(api.pluginCardData(0), card);
    EXPECT_EQ(waiter.result(), kTransferOk);
}

// The counts of a running synchronisation.
class ProgressCounts : public IBulkProgress
{
public:
    void addToTotal(int count) override { total += count; }
    void addDone(int count) override { done += count; }
    int total = 0;
    int done = 0;
};

TEST_F(BulkDecoder, BlocksOfAMultiBlockItemCountAsProgress)
{
    ProgressCounts progress;
    api.setBulkProgress(&progress);
    feed(bulkBlocks('N', 0, pattern(2 * 3072 + 1)), {0, 1, 1, 2});
    link.receive(bulkBlocks('N', 1, pattern(5))[0]);
    api.setBulkProgress(nullptr);
    EXPECT_EQ(progress.total, 3);
    EXPECT_EQ(progress.done, 3);
}

TEST_F(BulkDecoder, ABlockOutOfOrderIsDroppedAndTheItemCompletesInOrder)
{
    const Bytes card = pattern(3 * 3072, 7);
    const auto blocks = bulkBlocks('N', 1, card);
    feed(blocks, {1, 0, 1, 2});
    EXPECT_EQ(api.pluginCardData(1), card);
}

TEST_F(BulkDecoder, AnItemThatLostABlockGivesWayToTheNextItem)
{
    const Bytes first = pattern(3 * 3072, 1);
    const Bytes second = pattern(2 * 3072 + 5, 2);
    // Block 1 of the first item is lost: nothing of it is applied.
    feed(bulkBlocks('N', 0, first), {0, 2});
    EXPECT_TRUE(api.pluginCardData(0).empty());
    feed(bulkBlocks('N', 0, second), {0, 1, 2});
    EXPECT_EQ(api.pluginCardData(0), second);
}

TEST_F(BulkDecoder, BlocksOfAnotherItemDoNotContinueAPartialItem)
{
    const Bytes first = pattern(2 * 3072 + 1, 3);
    const Bytes other = pattern(2 * 3072 + 1, 4);
    const auto firstBlocks = bulkBlocks('N', 0, first);
    const auto otherBlocks = bulkBlocks('N', 1, other);
    link.receive(firstBlocks[0]);
    link.receive(otherBlocks[1]);
    link.receive(otherBlocks[2]);
    EXPECT_TRUE(api.pluginCardData(1).empty());
    feed(firstBlocks, {1, 2});
    EXPECT_EQ(api.pluginCardData(0), first);
}

TEST_F(BulkDecoder, EmptyItemsClearWhatTheyName)
{
    FakeAutomixLibrary& automix = link.automix();
    automix.items[5] = {9, 9};
    automix.current = {1};
    // Automix slot 5 travels as wire item 4; the current automix as 256.
    link.receive(bulkBlocks('a', 4, {})[0]);
    link.receive(bulkBlocks('a', 256, {})[0]);
    EXPECT_TRUE(automix.items[5].empty());
    EXPECT_TRUE(automix.current.empty());
    // The console's own clear is not sent back to it.
    ASSERT_TRUE(link.settle());
    EXPECT_TRUE(link.wire->take().empty());

    api.setPluginCardData(1, Bytes{1, 2}.data(), 2);
    link.receive(bulkBlocks('N', 1, {})[0]);
    EXPECT_TRUE(api.pluginCardData(1).empty());
}

TEST_F(BulkDecoder, TheCurrentSceneArrivesCompressedInTheSceneMemory)
{
    // A compressed scene that hardly compresses needs a second block.
    for (const size_t length : {size_t(1500), size_t(kSceneImageBytes)}) {
        SCOPED_TRACE(length);
        const Bytes scene = pattern(length, 9);
        TParamChangeResponeHandler waiter(&api, 'm', 256, 0, TParamChangeResponeHandler::kWaitBulkItem);
        for (const Bytes& block : bulkBlocks('m', 256, scene))
            link.receive(block);
        EXPECT_EQ(link.scenes().current, scene);
        EXPECT_EQ(waiter.result(), kTransferOk);
    }
}

TEST_F(BulkDecoder, AnItemItsTargetRefusesFailsItsRequestWithTheTargetsStatus)
{
    // A gate library item that is no item image (wrong length, no checksum): the library
    // refuses it, nothing is stored, and the request fails with the library's status.
    ASSERT_FALSE(api.libraryHasData(kLibraryGate, 40));
    TParamChangeResponeHandler waiter(&api, 'G', 39, 0, TParamChangeResponeHandler::kWaitBulkItem);
    const Bytes item = pattern(64);
    link.receive(bulkBlocks('G', 39, item)[0]);
    EXPECT_NE(waiter.result(), kTransferOk);
    EXPECT_FALSE(api.libraryHasData(kLibraryGate, 40));
    // The status is the library's own answer to that image.
    EXPECT_EQ(waiter.result(),
              api.libraryWrite(kLibraryGate, 40, item.data(), uint32_t(item.size()), TMemAPIBasic::allCellFlags(), true,
                               false));
}

TEST_F(BulkDecoder, BlocksAreTakenWhateverModelTagTheyCarry)
{
    NS_Sysex::ModelTag foreign = NS_Sysex::kModelTag;
    foreign[7] = 'X';
    const Bytes card = pattern(100);
    TParamChangeResponeHandler waiter(&api, 'N', 0, 0, TParamChangeResponeHandler::kWaitBulkItem);
    for (const Bytes& block : bulkBlocks('N', 0, card, foreign))
        link.receive(block);
    EXPECT_EQ(api.pluginCardData(0), card);
    EXPECT_EQ(waiter.result(), kTransferOk);
}

TEST_F(BulkDecoder, AnAnswerThatCanNeverBeTakenFailsTheRequestWaitingForItAtOnce)
{
    // Only the request the answer is for fails; a block out of order or another item's answer
    // leaves it waiting, as its own answer may still come whole.
    struct Case
    {
        const char* what;
        char waitType;
        int waitItem;
        std::vector<Bytes> blocks;
        int result;
    };
    const auto blocks = [](char type, int item, const Bytes& data, std::initializer_list<int> order) {
        const std::vector<Bytes> all = bulkBlocks(type, item, data);
        std::vector<Bytes> out;
        for (int k : order)
            out.push_back(all[size_t(k)]);
        return out;
    };
    const Case cases[] = {
        {"a type this editor has no store for", 'X', 0, bulkBlocks('X', 0, pattern(100)), kTransferRefused},
        {"an item no range names (plug-in card data has items 0 and 1)", 'N', 2, bulkBlocks('N', 2, pattern(10)),
         kTransferRefused},
        {"an item larger than any of its type", 'G', 39, bulkBlocks('G', 39, pattern(5000)), kTransferRefused},
        {"another item's answer that can never be taken", 'G', 39, bulkBlocks('G', 38, pattern(5000)),
         kTransferTimedOut},
        {"a block out of order", 'N', 0, blocks('N', 0, pattern(3 * 3072), {1}), kTransferTimedOut},
        {"the first blocks of an item still arriving", 'N', 0, blocks('N', 0, pattern(3 * 3072), {0, 1}),
         kTransferTimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TParamChangeResponeHandler waiter(&api, c.waitType, c.waitItem, 0, TParamChangeResponeHandler::kWaitBulkItem);
        for (const Bytes& block : c.blocks)
            link.receive(block);
        EXPECT_EQ(waiter.result(), c.result);
        EXPECT_TRUE(api.pluginCardData(0).empty());
        EXPECT_FALSE(api.libraryHasData(kLibraryGate, 39));
        EXPECT_FALSE(api.libraryHasData(kLibraryGate, 40));
    }
}

// The memory API over the scene memory of its own memory image, as the editor runs.
class DecoderScenes : public ::testing::Test
{
protected:
    CSceneMemory& scenes() { return *dynamic_cast<CSceneMemory*>(api.libraryOf(kLibraryScene)); }
    std::pair<uint8_t, uint8_t> links(uint32_t slot)
    {
        std::lock_guard lock(api);
        uint8_t in = 0, out = 0;
        scenes().patchLinks(slot, in, out);
        return {in, out};
    }

    LinkApi link;
    TMemAPI& api = *link.api;
};

TEST_F(DecoderScenes, TheConsolesSceneLinksAndOrderReachTheSceneMemoryAndGoBackAsItHoldsThem)
{
    ASSERT_NE(api.sceneMemory(), nullptr);
    {
        std::lock_guard lock(api);
        ASSERT_EQ(scenes().store(0, 0, 7, api.allCellFlags()), kStatusOk);
        ASSERT_EQ(scenes().store(0, 0, 8, api.allCellFlags()), kStatusOk);
    }
    // Scene 06 (wire item 6, slot 7) linked to input patch 12 and output patch 17.
    link.receive(libraryFunction(LibraryFunction{NS_Sysex::kFunctionPatchLink, kLibraryScene, 6, 12, 17}));
    EXPECT_EQ(links(7), std::make_pair(uint8_t(12), uint8_t(17)));
    // A link the patch libraries do not have is refused and changes nothing.
    link.receive(libraryFunction(LibraryFunction{NS_Sysex::kFunctionPatchLink, kLibraryScene, 6, 40, 2}));
    EXPECT_EQ(links(7), std::make_pair(uint8_t(12), uint8_t(17)));

    // The console's order table with scenes 06 and 07 exchanged: the link follows its scene.
    std::array<uint8_t, kSceneOrderTableBytes> table{};
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot)
        writeWord(table.data() + 2 * slot, uint16_t(slot));
    writeWord(table.data() + 2 * 7, 8);
    writeWord(table.data() + 2 * 8, 7);
    Bytes message(size_t(NS_Sysex::orderTableMessageLength(int(table.size()))));
    NS_Sysex::buildOrderTable(message.data(), 0, NS_Sysex::kOrderTableScene, table.data(), int(table.size()));
    link.receive(message);
    EXPECT_EQ(links(8), std::make_pair(uint8_t(12), uint8_t(17)));
    EXPECT_EQ(links(7), std::make_pair(uint8_t(0), uint8_t(0)));

    // The editor sends the table as the scene memory holds it.
    link.wire->take();
    api.sendCurrentData(kLibraryScene);
    EXPECT_EQ(link.wire->take(), std::vector<Bytes>{message});
}

// The console's reports come in bursts, each taken under the API mutex the editor's edits need
// too. The MIDI thread took it again for the next report the moment it let go, ahead of the edit
// that had been waiting and was only being woken: in a burst, one edit waited for dozens of
// reports. A report now waits for the edit already waiting: the edit goes first, and the report
// taken after it has the last word in the cell both wrote.
TEST_F(Decoder, AReportWaitsForAnEditThatWasWaitingForTheApi)
{
    // However long a busy machine takes to run the woken edit.
    api.apiMutex().setGiveWayAtMost(std::chrono::seconds(30));
    api.lock(); // the report before, still being taken
    std::thread editor([&] { api.setValue(kInputFader, 0, 5, 300, api.allCellFlags(), 1); });
    while (api.apiMutex().waiting() == 0)
        std::this_thread::yield();
    // As long as a report that crossed long records: the edit has stopped trying and sleeps.
    std::this_thread::sleep_for(2 * TApiMutex::kSpinAtMost);
    api.unlock();
    link.receive(parameterChange(kInputFader, 0, 5, {200}));
    editor.join();
    EXPECT_EQ(value(kInputFader, 0, 5), 200) << "the report was taken ahead of the edit that waited";
}

} // namespace
