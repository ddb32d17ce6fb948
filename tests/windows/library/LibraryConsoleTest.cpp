// The library operators against the console emulator: library functions, order tables and the
// transfer at the end of a bracket leave the editor as bytes and reach the console's memory.

#include "LibraryTestSupport.h"

#include "tests/support/ConsoleControlFixture.h"

#include "effects/EffectTables.h"
#include "emulator/CConsoleWire.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CPresetLibrary.h"
#include "memory/store/CSceneMemory.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "tests/memory/api/SyncTestSupport.h"
#include "windows/library/CLibOperatorIntGen.h"
#include "windows/library/CLibOperatorIntScene.h"
#include "windows/library/CLibraryList.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class LibraryConsoleTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        api->setDialogRunner(&dialogs);
        // Blocks leave without the pause a real console needs between them.
        api->setSysexInterval(0);
    }
    void TearDown() override
    {
        operators.clear();
        ConsoleControlTest::TearDown();
    }

    template <class Operator = CLibOperatorIntGen>
    Operator& makeOperator(int kind)
    {
        return addOperator<Operator>(operators, api.get(), disk, kind);
    }
    // The console's heartbeat arrives: the link is usable.
    bool consolePresent()
    {
        console().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
        consoleClock.advance(CConsoleEmulator::kDefaultHeartbeatMicros);
        console().poll();
        return shows([&] { return api->isConsolePresent(); });
    }
    bool linkIdle() { return services->waitForIdle(std::chrono::seconds(10)); }
    // What the console's wire held back reaches the editor, and any round it set off is answered.
    bool consoleOutputDelivered()
    {
        console().setWireRate(0);
        consoleClock.advance(CConsoleEmulator::kDefaultHeartbeatMicros);
        console().poll();
        return linkIdle() && shows([&] { return !api->isConfirming() && linkIdle(); });
    }
    void storeChannel(CLibOperatorBasic& op, int channel, int level, int n)
    {
        api->setSelectedChannel(channel);
        ASSERT_EQ(api->setValue(kInputFader, 0, channel, level, TMemAPIBasic::allFlagsButTransmit(), 0), 0);
        ASSERT_EQ(op.storeFromTarget(LibEntry(n)), kLibOk);
    }

    CAnsweringDialogs dialogs;
    LibraryDiskData disk{10, kWindowSetCounts, kWindowSetKinds};
    std::vector<std::unique_ptr<CLibOperatorBasic>> operators;
};

TEST_F(LibraryConsoleTest, AStoreAndAClearReachTheConsoleAsLibraryFunctions)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    storeChannel(op, 3, 400, 10);
    EXPECT_EQ(op.clear(10, false), kLibOk);
    ASSERT_TRUE(shows([&] { return console().libraryFunctions().size() >= 2; }));
    const std::vector<NS_Sysex::LibraryFunction> received = console().libraryFunctions();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].code, NS_Sysex::kFunctionStore);
    EXPECT_EQ(received[0].library, kLibraryChannel);
    EXPECT_EQ(received[0].wireItem, NS_Sysex::libraryItemToWire(kLibraryChannel, 10));
    EXPECT_EQ(received[0].target, NS_Sysex::libraryTargetChannel(kLibraryChannel, kChannelKindInput, 3));
    EXPECT_EQ(received[1].code, NS_Sysex::kFunctionClear);
    EXPECT_EQ(received[1].wireItem, NS_Sysex::libraryItemToWire(kLibraryChannel, 10));
}

TEST_F(LibraryConsoleTest, ASceneMoveLeavesTheConsolesOrderTableEqualToTheEditors)
{
    auto& scenes = makeOperator<CLibOperatorIntScene>(kLibraryScene);
    for (int n = 2; n <= 7; ++n)
        ASSERT_EQ(scenes.storeFromTarget(LibEntry(n)), kLibOk);
    const auto editorTable = [&] {
        std::vector<uint8_t> table(scenes.indexTableSize());
        scenes.getIndexTable(table.data());
        return table;
    };
    const std::vector<uint8_t> before = editorTable();

    ASSERT_EQ(scenes.move(2, 6, 2), kLibOk);
    EXPECT_NE(editorTable(), before);
    EXPECT_TRUE(shows([&] { return console().orderTable(NS_Sysex::kOrderTableScene) == editorTable(); }));

    disk.undo();
    EXPECT_EQ(editorTable(), before);
    EXPECT_TRUE(shows([&] { return console().orderTable(NS_Sysex::kOrderTableScene) == before; }));
}

TEST_F(LibraryConsoleTest, ABracketOfThreeStoresArrivesAsOneTransferOfTheEditorsImages)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    ASSERT_TRUE(consolePresent());
    op.preProcess();
    storeChannel(op, 1, 101, 20);
    storeChannel(op, 2, 202, 21);
    storeChannel(op, 3, 303, 22);
    op.postProcess(true);
    ASSERT_TRUE(linkIdle());

    EXPECT_TRUE(console().libraryFunctions().empty());
    EXPECT_EQ(console().bulkItemsReceived(), 3);
    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(dialogs.runs()[0].className, QStringLiteral("PrivateIMPClientProgressHandler"));
    for (const int n : {20, 21, 22}) {
        SCOPED_TRACE(n);
        const std::optional<std::vector<uint8_t>> item = console().bulkItem('H', NS_Sysex::bulkWireItem('H', n));
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(*item, entryData(op, n));
    }
}

// The two panes of a Library window over the console's editor: the file on the left.
struct ListPair
{
    explicit ListPair(TMemAPIBasic* api, LibraryDiskData& disk, int kind)
    {
        file.setInternalMode(false);
        for (CLibraryList* list : {&file, &internal}) {
            list->setServer(api);
            list->setUndoManager(&disk);
        }
        file.setPeerList(&internal);
        internal.setPeerList(&file);
        internal.setLibraryKind(kind);
        file.setLibraryKind(kind);
        file.setRowNumber(20);
    }
    CLibraryList file;
    CLibraryList internal;
};

TEST_F(LibraryConsoleTest, StoreFromTheListReachesTheConsoleForTheSelectedChannel)
{
    ListPair lists(api.get(), disk, kLibraryChannel);
    api->setSelectedChannel(9);
    lists.internal.updateSelection(15, 1);
    lists.internal.storeEntries();
    ASSERT_TRUE(shows([&] { return !console().libraryFunctions().empty(); }));
    const std::vector<NS_Sysex::LibraryFunction> received = console().libraryFunctions();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].code, NS_Sysex::kFunctionStore);
    EXPECT_EQ(received[0].wireItem, NS_Sysex::libraryItemToWire(kLibraryChannel, 16));
    EXPECT_EQ(received[0].target, NS_Sysex::libraryTargetChannel(kLibraryChannel, kChannelKindInput, 9));
}

TEST_F(LibraryConsoleTest, RecallingAFileEntrySendsOneItemEqualToTheFilesImage)
{
    ListPair lists(api.get(), disk, kLibraryChannel);
    ASSERT_TRUE(consolePresent());
    api->setSelectedChannel(4);
    ASSERT_EQ(api->setValue(kInputFader, 0, 4, 612, TMemAPIBasic::allFlagsButTransmit(), 0), 0);
    lists.file.updateSelection(6, 1);
    lists.file.storeEntries();
    ASSERT_TRUE(disk.hasData(6));
    const std::vector<uint8_t> image(disk.entry(6), disk.entry(6) + disk.entryLength(6));
    ASSERT_EQ(api->setValue(kInputFader, 0, 4, 10, TMemAPIBasic::allFlagsButTransmit(), 0), 0);
    ASSERT_TRUE(linkIdle());
    const int itemsBefore = console().bulkItemsReceived();

    lists.file.recallEntry(6, TMemAPIBasic::allCellFlags());
    ASSERT_TRUE(linkIdle());
    EXPECT_EQ(api->getValue(kInputFader, 0, 4), 612);
    EXPECT_EQ(console().bulkItemsReceived(), itemsBefore + 1);
    const std::optional<std::vector<uint8_t>> item =
        console().bulkItem('H', NS_Sysex::bulkWireItem('H', NS_Sysex::bulkItemForChannel(kLibraryChannel, kChannelKindInput, 4, true)));
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(*item, image);
    EXPECT_TRUE(console().libraryFunctions().empty());
}

// The console's surface moves a fader the editor's recall loads, just as the recall is made: the
// console takes the move first and the recall over it, while the host's MIDI thread decodes the
// move's report just after the editor's recall, over what it loaded. Decoded as soon as the
// recall has run, before or after its function leaves, the report crossed the recall: the
// editor asks the console for what it loaded, and both ends rest with the console's fader.
TEST_F(LibraryConsoleTest, AConsoleReportDecodedJustAfterARecallIsTakenAsCrossingIt)
{
    struct Case
    {
        const char* what;
        int library;
        int entry;
        int target;
        int channel; // of the input fader the recall loads
    };
    const Case kCases[] = {
        {"a channel entry into input 3", kLibraryChannel, 3, packLibTarget(kChannelKindInput, 2), 2},
        {"a scene", kLibraryScene, 5, packLibTarget(0, 0), 4},
    };
    ASSERT_TRUE(consolePresent());
    int value = 100;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CLibOperatorIntGen& op = c.library == kLibraryScene ? makeOperator<CLibOperatorIntScene>(c.library)
                                                            : makeOperator(c.library);
        // The fader moves at the console's surface alone, and the editor's store crosses nothing
        // once the next move has been asked about: no edit of the editor's is left unconfirmed.
        const auto moveAtConsole = [&](int32_t to) {
            ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, uint32_t(c.channel), to), kStatusOk);
            console().poll();
            ASSERT_TRUE(linkIdle());
            EXPECT_EQ(api->getRawValue(kInputFader, 0, c.channel), to) << "the report was decoded";
        };
        ASSERT_NO_FATAL_FAILURE(moveAtConsole(value += 50));
        ASSERT_EQ(op.store(c.target, LibEntry(c.entry)), kLibOk);
        ASSERT_TRUE(linkIdle());
        ASSERT_NO_FATAL_FAILURE(moveAtConsole(value += 50));
        ASSERT_TRUE(shows([&] { return !api->isConfirming() && linkIdle(); }));
        // The recall empties the parameter undo once it has run on the editor's memory.
        bool crossed = false;
        const QMetaObject::Connection hook = QObject::connect(api.get(), &TMemAPIBasic::undoStackRebuild, [&] {
            if (!std::exchange(crossed, true))
                moveAtConsole(value + 25);
        });
        ASSERT_EQ(op.recall(c.target, LibEntry(c.entry), TMemAPIBasic::allCellFlags()), kLibOk);
        QObject::disconnect(hook);
        ASSERT_TRUE(crossed);
        ASSERT_TRUE(linkIdle());
        ASSERT_TRUE(shows([&] { return !api->isConfirming() && linkIdle(); }));
        EXPECT_EQ(api->getRawValue(kInputFader, 0, c.channel),
                  console().value(kInputFader, 0, uint32_t(c.channel)));
    }
}

// Channels 1 and 2 paired: the editor's pair rule writes channel 2's fader as channel 1's moves,
// and the console's report of that write is still on its wire, so the editor keeps the value its
// rule wrote. A recall the library refuses is not sent: the values noted ahead of it, to know
// what it wrote over, go with it, and a later recall is not judged by them.
TEST_F(LibraryConsoleTest, ARecallThatIsNotSentLeavesNoValuesNotedAheadOfIt)
{
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_TRUE(consolePresent());
    ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), 0, 1, flags, 1), 0);
    ASSERT_TRUE(consoleOutputDelivered());
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(api->setValue(kInputFader, 0, 0, 300, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, 1), 300) << "the editor's pair rule ran";
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    EXPECT_NE(op.recall(packLibTarget(kChannelKindInput, 0), LibEntry(9999), flags), kLibOk);
    // The rule write still on the wire is what noteRecallAhead takes a value of: without the
    // scope that drops it, one value stays here.
    EXPECT_EQ(api->confirmationRecords().valuesBeforeRecall, 0u);
    // Nor does the refused recall change how the rule write's report is taken.
    ASSERT_TRUE(consoleOutputDelivered());
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 1), console().value(kInputFader, 0, 1));
}

// The console's surface moves a fader as the editor recalls a library file's entry into its
// channel: the console takes the move first and the editor's transfer of the channel over it,
// while the move's report, on the console's busy wire, reaches the editor after the transfer
// left. The report crossed the transfer: the editor asks the console for the channel, and both
// ends rest with the file's fader.
TEST_F(LibraryConsoleTest, AConsoleReportCrossingARecalledFileEntryIsAskedAbout)
{
    constexpr int kChannel = 4;
    constexpr int kEntry = 6;
    ListPair lists(api.get(), disk, kLibraryChannel);
    ASSERT_TRUE(consolePresent());
    api->setSelectedChannel(kChannel);
    const auto fader = [&] { return console().value(kInputFader, 0, uint32_t(kChannel)); };
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, uint32_t(kChannel), 612), kStatusOk);
    ASSERT_TRUE(consoleOutputDelivered());
    lists.file.updateSelection(kEntry, 1);
    lists.file.storeEntries();
    ASSERT_TRUE(disk.hasData(kEntry));
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, uint32_t(kChannel), 10), kStatusOk);
    ASSERT_TRUE(consoleOutputDelivered());
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kChannel), 10);

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, uint32_t(kChannel), 300), kStatusOk);
    lists.file.recallEntry(kEntry, TMemAPIBasic::allCellFlags());
    ASSERT_TRUE(linkIdle());
    ASSERT_EQ(fader(), 612) << "the transfer came after the move";
    ASSERT_TRUE(consoleOutputDelivered());
    EXPECT_EQ(fader(), 612);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kChannel), 612);
}

// A swap of two scenes in the editor's Library window crosses a change of the console's scene
// memory at its surface: a store into one of the slots, or a move of scenes. The console takes
// its change and then the editor's order table, the editor the other way round, each on a busy
// wire. The editor asks for the console's order table and the slots the swap renumbered, and
// both ends rest with one scene memory. The editor may swap again while the console's table is
// on its way as the answer: that answer is older than the editor's newest table. A table set
// in a bracket (an undo of a bracketed operation restores one) leaves only when the bracket
// closes, and what the console sent arrives before that: the editor's table, as its user left
// it, is the one both ends rest with.
TEST_F(LibraryConsoleTest, ASceneSwapCrossingAConsoleChangeOfTheScenesIsAskedAbout)
{
    struct Case
    {
        const char* what;
        NS_Sysex::LibraryFunction atConsole;
        bool swapAgainWhileAnswered = false;
        bool lastSwapInBracket = false;
    };
    const Case kCases[] = {
        {"a store into a swapped slot",
         {NS_Sysex::kFunctionStore, kLibraryScene, NS_Sysex::libraryItemToWire(kLibraryScene, 3),
          NS_Sysex::libraryTargetChannel(kLibraryScene, 0, 0)}},
        {"a move of scenes across them", {NS_Sysex::kFunctionMove, kLibraryScene, 2, 6}},
        {"a move, and a swap while the table is answered", {NS_Sysex::kFunctionMove, kLibraryScene, 6, 2}, true},
        {"a store into a slot swapped in a bracket",
         {NS_Sysex::kFunctionStore, kLibraryScene, NS_Sysex::libraryItemToWire(kLibraryScene, 5),
          NS_Sysex::libraryTargetChannel(kLibraryScene, 0, 0)},
         false,
         true},
        {"a move, and a swap in a bracket while the table is answered",
         {NS_Sysex::kFunctionMove, kLibraryScene, 2, 6},
         true,
         true},
    };
    auto& scenes = makeOperator<CLibOperatorIntScene>(kLibraryScene);
    ASSERT_TRUE(consolePresent());
    int32_t fader = 100;
    const auto moveAtConsole = [&] {
        ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 0, fader += 40), kStatusOk);
        ASSERT_TRUE(consoleOutputDelivered());
    };
    const auto editorTable = [&] {
        std::vector<uint8_t> order(scenes.indexTableSize());
        scenes.getIndexTable(order.data());
        return order;
    };
    const auto differences = [&] {
        std::vector<std::string> out;
        for (int slot = 1; slot < int(kSceneItemCount); ++slot) {
            if (editorItem(*api, NS_Sysex::kBulkTypeScene, slot) != consoleItem(console(), NS_Sysex::kBulkTypeScene, slot))
                out.push_back("slot " + std::to_string(slot));
        }
        if (editorTable() != console().orderTable(NS_Sysex::kOrderTableScene))
            out.push_back("the order table");
        return out;
    };
    // Scenes that differ from each other, alike at both ends.
    for (int n = 2; n <= 7; ++n) {
        ASSERT_NO_FATAL_FAILURE(moveAtConsole());
        ASSERT_EQ(scenes.storeFromTarget(LibEntry(n)), kLibOk);
        ASSERT_TRUE(linkIdle());
    }
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(moveAtConsole());
        ASSERT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        ASSERT_EQ(console().libraryFunctionAtConsole(c.atConsole), kStatusOk);
        std::optional<LibBracket> bracket;
        const auto swap = [&](int a, int b, bool inBracket) {
            if (!inBracket) {
                ASSERT_EQ(scenes.swapEntries(&scenes, a, b), kLibOk);
                return;
            }
            bracket.emplace(&scenes);
            std::vector<uint8_t> order = editorTable();
            std::swap_ranges(order.begin() + 2 * a, order.begin() + 2 * a + 2, order.begin() + 2 * b);
            scenes.setIndexTable(order.data());
        };
        ASSERT_NO_FATAL_FAILURE(swap(3, 5, c.lastSwapInBracket && !c.swapAgainWhileAnswered));
        ASSERT_TRUE(linkIdle());
        if (c.swapAgainWhileAnswered) {
            // Only the console's function arrives; the round's first request is the table's.
            const int received = console().receivedCount();
            consoleClock.advance(CConsoleWire::transferMicros(32, CConsoleWire::kDinMidiBytesPerSecond));
            console().poll();
            ASSERT_TRUE(shows([&] { return console().receivedCount() > received; }));
            ASSERT_NO_FATAL_FAILURE(swap(2, 4, c.lastSwapInBracket));
            ASSERT_TRUE(linkIdle());
        }
        const std::vector<uint8_t> usersTable = editorTable();
        if (bracket) {
            // The console's output arrives while the bracket holds the editor's table back.
            console().setWireRate(0);
            consoleClock.advance(CConsoleEmulator::kDefaultHeartbeatMicros);
            console().poll();
            ASSERT_TRUE(linkIdle());
            bracket.reset();
        }
        ASSERT_TRUE(consoleOutputDelivered());
        const std::vector<std::string> differ = differences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
        EXPECT_EQ(editorTable(), usersTable) << "the user's swap stands";
    }
}

// Every factory effect entry recalled into unit 1 through the library operator: the editor and
// the console hold the entry's type and parameters, and each parameter lies in its range.
TEST_F(LibraryConsoleTest, EveryFactoryEffectRecallsItsOwnValuesWithinTheirRanges)
{
    ASSERT_TRUE(consolePresent());
    CLibOperatorIntGen& op = makeOperator(kLibraryEffect);
    constexpr int kUnit = 0;
    ASSERT_EQ(api->setValue(kBackupKeySelect, KeySelectParam::kKeySelectEffUnit, 0, kUnit,
                            TMemAPIBasic::allFlagsButTransmit(), 0),
              0);
    // What an engineer meets first on a few of them, as the editors show it.
    struct Shown
    {
        const char* what;
        int type;
        int param;
        const char* text;
    };
    const Shown shown[] = {
        {"Brask41 input at unity", 52, 0, "0dB"},
        {"Brask41 output at unity", 52, 4, "0dB"},
        {"Brask41S input at unity", 53, 0, "0dB"},
        {"Brask41S output at unity", 53, 4, "0dB"},
        {"Ambra Hall reverb time", 58, 0, "2.00s"},
        {"Ambra Room reverb time", 59, 0, "2.00s"},
        {"Reverb Room low-pass open", 1, 7, "Thru"},
        {"Reverb Hall high-pass open", 0, 6, "Thru"},
        {"Quenfil8 low band flat", 56, 2, "0.0dB"},
        {"Quenfil8 high band flat", 56, 22, "0.0dB"},
        {"Quenfil8 input at unity", 56, 24, "0.0dB"},
        {"Dolvin53 output at unity", 54, 5, "0.0dB"},
        {"Spoolard record level at unity", 57, 1, "0.0dB"},
        {"Pelorum delay off, as its key", 62, 14, "OFF"},
    };
    for (size_t i = 0; i < kEffectPresets.size(); ++i) {
        const EffectPreset& preset = kEffectPresets[i];
        SCOPED_TRACE(preset.title);
        ASSERT_EQ(op.recallToTarget(LibEntry(int(i) + 1), kAllFlags), kLibOk);
        ASSERT_TRUE(linkIdle());
        EXPECT_EQ(api->getRawValue(kEffect, EffectParam::kEffectType, kUnit), preset.type);
        EXPECT_TRUE(consoleHolds(kEffect, EffectParam::kEffectType, kUnit, preset.type));
        for (int p = 0; p < kAlgorithmParamCount; ++p) {
            SCOPED_TRACE(p);
            const int cell = EffectParam::kEffectParam1 + p;
            EXPECT_EQ(api->getRawValue(kEffect, cell, kUnit), preset.params[size_t(p)]);
            EXPECT_TRUE(consoleHolds(kEffect, cell, kUnit, preset.params[size_t(p)]));
            const std::uint16_t descriptor = algorithmDescriptor(preset.type, p);
            if (descriptor == kNoDescriptor || descriptor == kSampleCountDescriptor)
                continue; // no value of its own, or the low half of a wide one
            const int value = api->getValue(kEffect, cell, kUnit);
            EXPECT_GE(value, api->getMin(kEffect, cell, kUnit));
            EXPECT_LE(value, api->getMax(kEffect, cell, kUnit));
        }
        for (const Shown& s : shown) {
            if (s.type != preset.type)
                continue;
            SCOPED_TRACE(s.what);
            const int cell = EffectParam::kEffectParam1 + s.param;
            QString text;
            ASSERT_TRUE(
                api->effectParamText(kEffect, cell, kUnit, text, nullptr, api->getValue(kEffect, cell, kUnit)));
            EXPECT_EQ(text.simplified().remove(QLatin1Char(' ')), QString::fromLatin1(s.text));
        }
    }
}

} // namespace

// Library actions and a channel paste made offline change what a transfer from the console would
// replace: each is one edit made offline, asked about as the single cells are; online, none is.
// A transfer without the libraries replaces only those that changed the current memory.
TEST_F(LibraryConsoleTest, LibraryActionsAndAPasteMadeOfflineCountAsEditsMadeOffline)
{
    ListPair lists(api.get(), disk, kLibraryChannel);
    auto& scenes = makeOperator<CLibOperatorIntScene>(kLibraryScene);
    CLibOperatorIntGen& channels = makeOperator(kLibraryChannel);
    ASSERT_TRUE(consolePresent());
    lists.file.updateSelection(6, 1);
    lists.file.storeEntries();
    ASSERT_EQ(api->copyChannel(2), 0);
    ASSERT_TRUE(linkIdle());
    const auto bracketOfStores = [&] {
        channels.preProcess();
        const LibResult result = channels.storeFromTarget(20) == kLibOk ? channels.storeFromTarget(21) : -1;
        channels.postProcess(true);
        return result;
    };
    struct Case
    {
        const char* what;
        std::function<LibResult()> action;
        bool current; // it changed the current memory, which a transfer without the libraries carries
    };
    const Case kCases[] = {
        {"a scene stored", [&] { return scenes.storeFromTarget(5); }, false},
        {"its title", [&] { return scenes.setTitle(5, QStringLiteral("Offline")); }, false},
        {"its protection", [&] { return scenes.setProtect(5, true); }, false},
        {"a scene recalled", [&] { return scenes.recallToTarget(5, kAllFlags); }, true},
        {"scenes moved", [&] { return scenes.move(5, 8, 1); }, false},
        {"a channel entry cleared", [&] { return channels.clear(30, false); }, false},
        {"a file entry recalled",
         [&] {
             lists.file.recallEntry(6, kAllFlags);
             return kLibOk;
         },
         true},
        {"two stores in one bracket", bracketOfStores, false},
        {"a channel pasted", [&] { return LibResult(api->pasteChannel(7)); }, true},
    };

    // Online, the console hears of them.
    ASSERT_EQ(channels.storeFromTarget(30), kLibOk);
    ASSERT_EQ(api->pasteChannel(6), 0);
    ASSERT_TRUE(linkIdle());
    EXPECT_EQ(api->offlineEditCount(), 0);

    api->setOnline(false);
    int expected = 0;
    int current = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.action(), kLibOk);
        current += c.current ? 1 : 0;
        EXPECT_EQ(api->offlineEditCount(), ++expected);
        EXPECT_EQ(api->offlineEditCount(false), current);
    }

    api->setOnline(true);
    const std::pair<bool, const char*> kQuestions[] = {
        {true, "9 edits made offline will be replaced by the console's values. Go on?"},
        {false, "3 edits made offline will be replaced by the console's values. Go on?"},
    };
    for (const auto& [allLibraries, question] : kQuestions) {
        SCOPED_TRACE(question);
        EXPECT_FALSE(api->mayReplaceUnsentWork(window.get(), allLibraries)) << "the question's default keeps them";
        ASSERT_FALSE(dialogs.runs().empty());
        EXPECT_TRUE(dialogs.runs().back().labels.contains(QString::fromLatin1(question)))
            << dialogs.runs().back().labels.join(QLatin1Char('|')).toStdString();
    }
}
