// Whole-memory synchronisation against the console emulator: every request, dump, block and
// table entry crosses the host's MIDI services as bytes. Time is a test clock on which the
// transfer's pauses pass at once, while a wait for an answer lasts until the test moves the
// clock: a test only moves it when the link has gone quiet, so only a lost answer times out.

#include "DecoderTestSupport.h"
#include "EmulatorLinkSupport.h"
#include "ConsoleBackFixture.h"
#include "SyncFixture.h"
#include "SyncTestSupport.h"

#include "emulator/CConsoleEndpoint.h"
#include "emulator/CConsoleTicker.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/LibraryItems.h"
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
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/MPInterfaces.h"
#include "tests/support/ConsoleItems.h"
#include "tests/support/Gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <future>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <thread>
#include <tuple>

using namespace std::chrono_literals;

namespace {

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

// The stress runs' size: edits per end and seeds, larger from the environment for a soak
// (KR_SYNC_STRESS_EDITS=4000 KR_SYNC_STRESS_SEEDS=681,682,683,684).
int stressEditsPerEnd()
{
    const QByteArray edits = qgetenv("KR_SYNC_STRESS_EDITS");
    return edits.isEmpty() ? 2000 : edits.toInt();
}

// The soak's length: blocks of edits per end and seed, many more from the environment
// (KR_SYNC_SOAK_BLOCKS=24 KR_SYNC_STRESS_SEEDS=731,732,733 KR_SYNC_SOAK_HANDS=both).
int soakBlocks(int unlessAsked)
{
    const QByteArray blocks = qgetenv("KR_SYNC_SOAK_BLOCKS");
    return blocks.isEmpty() ? unlessAsked : blocks.toInt();
}

// Which hands a soak runs, from the environment ("editor", "console", "both" or "wire"; all unless
// asked).
bool soakRunsHands(const char* hands)
{
    const QByteArray asked = qgetenv("KR_SYNC_SOAK_HANDS");
    return asked.isEmpty() || asked == hands;
}

// A store into a library slot, then a move of one scene or take at the console's surface.
struct MoveAfterAStore
{
    const char* what;
    int stored;
    int from;
    int to;
};

std::vector<uint32_t> stressSeeds(std::vector<uint32_t> unlessAsked = {681, 682, 683})
{
    const QByteArray seeds = qgetenv("KR_SYNC_STRESS_SEEDS");
    if (seeds.isEmpty())
        return unlessAsked;
    std::vector<uint32_t> out;
    for (const QByteArray& seed : seeds.split(','))
        out.push_back(seed.toUInt());
    return out;
}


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

    // Each end's upkeep fills its own mirror, at start-up alike, and the console's surface changed
    // the unit since: the receive must leave each end's mirror as that end held it.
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

// What a transmit reads back of the console's own state (its setup and automix status in the
// start table, its effect units' flags, its scene undo after the items, the solo cells its rules
// rewrite as the end table arrives) the editor takes as it is, and the session stays unchanged:
// the user changed nothing. A control moved at the console meanwhile is a change, whenever it
// comes, and so is a receive's value the session did not hold.
TEST_F(Synchronisation, OnlyAConsoleChangeDuringATransmitMarksTheSessionNotItsReadBack)
{
    using namespace SoloOnParam;
    constexpr uint32_t kDawPortNumber = 1; // kMIDIDawCtrlPortNum
    // A control moved at the console's surface while the transfer works its items, while it
    // sends its end table, or as it ends.
    enum class When { kItems, kEndTable, kEnd };
    struct Moved
    {
        uint32_t element;
        uint32_t param;
        uint32_t channel;
        When when;
    };
    struct Case
    {
        const char* what;
        std::function<void()> before; // the console (and the editor, offline) set apart
        bool receive;
        bool allLibraries;
        std::optional<Moved> moved;
        bool marks;
    };
    const auto otherAtConsole = [&](uint32_t element, uint32_t param, uint32_t channel) {
        console().withMemory([&](CMixerMemory& memory) {
            CElement* cells = memory.element(element);
            cells->setValueCore(channel, param, cells->getValue(channel, param) == 1 ? 2 : 1, kFlagsAll);
        });
    };
    const Case kCases[] = {
        {"a transmit, both ends alike", [] {}, false, false, std::nullopt, false},
        {"a transmit to a console with another DAW port",
         [&] { otherAtConsole(kSetupDawCtrlPort, kDawPortNumber, 0); }, false, false, std::nullopt, false},
        {"a transmit to a console with an effect unit playing",
         [&] { otherAtConsole(kBackupEffect, BackupEffectParam::kEffectPlayFlag, 1); }, false, false, std::nullopt,
         false},
        {"a transmit of every library to a console with another scene undo",
         [&] {
             otherAtConsole(kBackupMemoryScene, BackupMemoryParam::kUndoKind, 0);
             otherAtConsole(kBackupMemoryScene, BackupMemoryParam::kUndoNum, 0);
         },
         false, true, std::nullopt, false},
        {"a transmit whose solo keys the console's rules rewrite",
         [&] {
             api->setOnline(false);
             ASSERT_EQ(console().setValueAtConsole(kSetupSoloMasterOn, kOn, 3, 1), kStatusOk);
             ASSERT_EQ(console().setValueAtConsole(kSetupSoloChOn, kOn, 46, 1), kStatusOk);
             ASSERT_EQ(api->setValue(kSetupSoloMasterOn, kOn, int(kAuxMasterChannel), 1,
                                     TMemAPIBasic::allCellFlags(), 1),
                       0);
             ASSERT_TRUE(waitFor([&] { return services->waitForIdle(0ms); }));
             api->setOnline(true);
         },
         false, false, std::nullopt, false},
        {"a transmit with a fader moved at the console as it sends its end table", [] {}, false, false,
         Moved{kInputFader, 0, 5, When::kEndTable}, true},
        {"a transmit with a solo key pressed at the console as it sends its items", [] {}, false, false,
         Moved{kSetupSoloChOn, kOn, 10, When::kItems}, true},
        {"a transmit with a solo key pressed at the console as it ends", [] {}, false, false,
         Moved{kSetupSoloChOn, kOn, 10, When::kEnd}, true},
        // A cell of the end table that no rule spreads: only its own report can mark.
        {"a transmit with an effect unit's meter type changed at the console as it ends", [] {}, false, false,
         Moved{kBackupEffect, BackupEffectParam::kEffectVUType, 1, When::kEnd}, true},
        {"a receive from a console with another DAW port",
         [&] { otherAtConsole(kSetupDawCtrlPort, kDawPortNumber, 0); }, true, false, std::nullopt, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.before();
        api->setModified(false);
        std::atomic<bool> movedDuring{false};
        int32_t moved = 0;
        bool sawEndTable = false;
        if (c.moved) {
            moved = console().value(c.moved->element, c.moved->param, c.moved->channel) == 1 ? 0 : 1;
            progress.onUpdate = [&](int, int, const QString& label) {
                const bool endTable = label == "Configuring console: Epilogue";
                sawEndTable = sawEndTable || endTable;
                std::optional<When> now;
                if (endTable)
                    now = When::kEndTable;
                else if (label.isEmpty() && sawEndTable)
                    now = When::kEnd;
                else if (!label.isEmpty() && !label.startsWith("Configuring console"))
                    now = When::kItems;
                if (now != c.moved->when || movedDuring.exchange(true))
                    return;
                EXPECT_EQ(console().setValueAtConsole(c.moved->element, c.moved->param, c.moved->channel, moved),
                          kStatusOk);
                // The transfer goes on only once the editor took the report, so that it is taken at
                // the moment the row names (before the end table sends the solo keys, say), however
                // the threads are scheduled.
                const auto until = std::chrono::steady_clock::now() + 10s;
                while (api->getValue(int(c.moved->element), int(c.moved->param), int(c.moved->channel)) != moved &&
                       std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(1ms);
            };
        }
        const int result = c.receive ? receive(c.allLibraries) : transmit(c.allLibraries);
        progress.onUpdate = nullptr;
        ASSERT_EQ(result, kTransferOk) << failedStep.toStdString();
        ASSERT_EQ(movedDuring.load(), c.moved.has_value());
        if (c.moved)
            ASSERT_TRUE(waitFor([&] {
                return api->getValue(int(c.moved->element), int(c.moved->param), int(c.moved->channel)) == moved;
            }));
        ASSERT_TRUE(services->waitForIdle(10s));
        QCoreApplication::processEvents();
        // Both ends hold the console's own state: the editor took it, marked or not.
        expectCellsEqual();
        EXPECT_EQ(api->isModified(), c.marks);
    }
}

// A library function at the console's surface changes the session only where it changes what
// the editor holds: a recall of the scene already loaded, or a title set to the text it has,
// leaves nothing for Quit to ask about.
TEST_F(Synchronisation, OnlyAConsoleLibraryFunctionThatChangesWhatTheEditorHoldsMarksTheSession)
{
    constexpr int kScene = 5;
    NS_Sysex::LibraryFunction title{NS_Sysex::kFunctionTitle, kLibraryScene,
                                    NS_Sysex::libraryItemToWire(kLibraryScene, kScene)};
    const std::string verse = "Verse           ";
    std::copy(verse.begin(), verse.end(), title.title.begin());
    const auto recall = consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, kScene, 0, 0);
    struct Case
    {
        const char* what;
        NS_Sysex::LibraryFunction function;
        bool faderMovedFirst; // at the console, before the session is taken as saved
        bool marks;
    };
    const Case kCases[] = {
        {"the scene stored into an empty slot", consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, kScene, 0, 0),
         false, true},
        {"a recall of the scene stored", recall, false, true},
        {"a recall of the scene already loaded", recall, false, false},
        {"a title given to the slot", title, false, true},
        {"the same title again", title, false, false},
        {"a recall that moves a fader back", recall, true, true},
        {"that recall again", recall, false, false},
        {"the mix stored into another slot", consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, kScene + 1, 0, 0),
         false, true},
        // The scene loaded, which the session keeps beside the memories, is another.
        {"a recall of the first slot, which holds the same mix", recall, false, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.faderMovedFirst) {
            ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 3, 612), kStatusOk);
            settle();
            ASSERT_EQ(api->getValue(kInputFader, 0, 3), 612);
        }
        api->setModified(false);
        ASSERT_EQ(console().libraryFunctionAtConsole(c.function), kStatusOk);
        settle();
        EXPECT_EQ(api->isModified(), c.marks);
    }
    expectBothEndsEqual();
}

// Some cells of the start table change on their own while the console runs (a freeze's
// recording timer and flags, the automix sequencer's sizes and status while it records): their
// answers never agree, and a transfer takes the last one rather than failing as values that
// kept changing.
TEST_F(Synchronisation, CellsTheConsoleMovesOnItsOwnDoNotKeepATransferFromEnding)
{
    console().moveOnEveryRequest(kBackupEffect, BackupEffectParam::kEffectRecTimer, 0);
    console().moveOnEveryRequest(kBackupEffect, BackupEffectParam::kEffectPlayFlag, 1);
    console().moveOnEveryRequest(kBackupEffect, BackupEffectParam::kEffectRecFlag, 1);
    console().moveOnEveryRequest(kAutomixInfo, AutomixInfoParam::kAutomixCurrentSize, 0);
    console().moveOnEveryRequest(kAutomixInfo, AutomixInfoParam::kAutomixFreeSize, 0);
    EXPECT_EQ(receive(), kTransferOk);
    EXPECT_EQ(transmit(), kTransferOk);
}

// The editor asks the console about its edits once they rest; an edit of an asked cell made
// while the round's answers are still on the wire is newer than every value of the cell the round
// brings, which must not undo it: the answer, and a report the console's surface made before the
// request reached it, which leaves ahead of the answer and may arrive after the edit or before it.
TEST_F(Synchronisation, AnEditMadeWhileItsCellIsAskedAboutOutlivesTheAnswer)
{
    enum class Report { kNone, kAfterTheEdit, kBeforeTheEdit };
    struct Case
    {
        const char* what;
        Report report;
    };
    const Case kCases[] = {
        {"the answer alone", Report::kNone},
        {"a report ahead of the answer, arriving after the edit", Report::kAfterTheEdit},
        {"a report ahead of the answer, arriving before the edit", Report::kBeforeTheEdit},
    };
    uint32_t channel = 3;
    int32_t stereo = 321;
    uint32_t group = InGroupParam::kFader1 + 7;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(api->setValue(kInputFader, 0, int(channel), 700, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_TRUE(consoleHolds(kInputFader, 0, channel, 700));
        // Meanwhile the console's surface changes a setting the fader's rules read (the channel
        // joins a fader group of its own; the group's rule stores it itself): the editor will ask
        // about its edit.
        console().setValueAtConsole(kInputGroup, group, channel, 1);
        ASSERT_TRUE(waitFor([&] {
            return api->getRawValue(kInputGroup, int(group), int(channel)) == 1 && api->changeDispatcher()->isIdle();
        }));
        --group;

        // The answers wait on a slow wire while the edit goes out.
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        if (c.report != Report::kNone)
            ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, channel, 300), kStatusOk);
        ASSERT_TRUE(untilTheEditorAsks()) << "online " << api->isOnline() << ", confirming " << api->isConfirming()
                                          << ", worker idle " << api->changeDispatcher()->isIdle();
        if (c.report == Report::kBeforeTheEdit) {
            // The report alone, byte by byte: the answer behind it is longer.
            ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kInputFader, 0, int(channel)) == 300; }, 1000));
        }
        ASSERT_EQ(api->setValue(kInputFader, 0, int(channel), 900, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_TRUE(consoleHolds(kInputFader, 0, channel, 900));

        // A report the console makes after the answers arrives after them.
        ASSERT_EQ(console().setValueAtConsole(kStereoFader, 0, 1, stereo), kStatusOk);
        ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kStereoFader, 0, 1) == stereo; }));
        ++stereo;
        EXPECT_EQ(api->getRawValue(kInputFader, 0, int(channel)), 900)
            << "the console holds " << console().value(kInputFader, 0, channel);
        settle();
        console().setWireRate(0);
        ++channel;
    }
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// An edit goes out as one message for each cell it wrote, and every one of them is as newly
// edited as the cell named: the two halves of an effect unit's wide delay time both change with
// it. A crossing (the unit's mix, which the edit read, changed at the console) has the editor ask
// about both; the user's next edit of the delay is newer than the answers the round brings for
// either half.
TEST_F(Synchronisation, AnEditOfAWideValueOutlivesTheAnswersForBothItsHalves)
{
    constexpr uint32_t kUnit = 1;
    constexpr int32_t kMonoDelay = 7;
    constexpr uint32_t kHigh = EffectParam::kEffectParam1;
    constexpr uint32_t kLow = kHigh + 1;
    ASSERT_NO_FATAL_FAILURE(reportAtConsole(kEffect, EffectParam::kEffectType, kUnit, kMonoDelay));
    settle();
    // 10000 ms/10 is (0, 10000) in the two halves, 20001 is (1, 3617).
    ASSERT_EQ(api->setValue(kEffect, kHigh, kUnit, 10000, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kEffect, kLow, kUnit, 10000));
    ASSERT_NO_FATAL_FAILURE(reportAtConsole(kEffect, EffectParam::kEffectMix, kUnit, 37));

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_TRUE(untilTheEditorAsks());
    ASSERT_EQ(api->setValue(kEffect, kHigh, kUnit, 20001, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kEffect, kLow, kUnit, 3617));
    ASSERT_EQ(console().value(kEffect, kHigh, kUnit), 1);

    // A report the console makes after the answers arrives after them.
    ASSERT_EQ(console().setValueAtConsole(kStereoFader, 0, 1, 322), kStatusOk);
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kStereoFader, 0, 1) == 322; }));
    for (const auto& [half, value] : {std::pair{kHigh, 1}, std::pair{kLow, 3617}}) {
        SCOPED_TRACE(half == kHigh ? "the high half" : "the low half");
        EXPECT_EQ(api->getRawValue(kEffect, int(half), kUnit), value);
    }
    settle();
    console().setWireRate(0);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A store made in the editor's Library window copies the editor's memory, the console's copy
// of its own: a change at the console that the store met there, whose report reaches the editor
// only after it sent the store, leaves the two slots apart and puts the slot in doubt. So it does
// when the change is of a cell the editor has edited since its round asked about it: the report
// is older than that edit and is not taken, but it still crossed the store.
TEST_F(Synchronisation, AStoreCrossedByAReportOlderThanTheNextEditIsAskedFor)
{
    constexpr uint32_t kChannel = 3;
    settle();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    // The console's report of the fader reaches the editor after its edit: the editor will ask.
    ASSERT_NO_FATAL_FAILURE(crossFader(kChannel, 300, 700));
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kInputFader, 0, int(kChannel)) == 300; }));

    // The surface moves the fader again before the request, the store and the next edit reach
    // the console; the report waits ahead of the answer.
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, kChannel, 250), kStatusOk);
    ASSERT_TRUE(untilTheEditorAsks());
    const size_t functions = console().libraryFunctions().size();
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, 9, 0, 0), kStatusOk);
    ASSERT_TRUE(waitFor([&] { return console().libraryFunctions().size() > functions; }));
    ASSERT_EQ(api->setValue(kInputFader, 0, int(kChannel), 900, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kChannel, 900));
    settle();
    console().setWireRate(0);
    const std::vector<std::string> slotDifferences = libraryDifferences();
    EXPECT_TRUE(slotDifferences.empty()) << ::testing::PrintToString(slotDifferences);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// Scenes 5, 6 and 7 hold three different mixes at both ends. A scene moves at the console's
// surface as the user stores a scene in the editor's Library window: the console takes the store
// after the move, into the slot as the move left it, while the editor moved its copy with the
// move's report, which reaches it after it sent the store. Every scene slot ends alike at both ends.
TEST_F(Synchronisation, AStoreCrossedByAMoveAtTheConsoleEndsAlikeInEverySlot)
{
    const MoveAfterAStore kCases[] = {
        {"the stored scene moves up", 5, 5, 7},
        {"the stored slot closes up behind a scene moved past it", 6, 5, 7},
        {"the stored slot is the move's target", 7, 5, 7},
        {"a scene moves down onto the stored slot", 5, 7, 5},
    };
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    int32_t fader = 100;
    for (const MoveAfterAStore& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(storeScenesAlikeAtBothEnds({5, 6, 7}, fader));
        // The move's report waits on the console's wire until after the store has left.
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        ASSERT_EQ(console().libraryFunctionAtConsole({NS_Sysex::kFunctionMove, kLibraryScene, c.from, c.to}),
                  kStatusOk);
        const size_t functions = console().libraryFunctions().size();
        ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, c.stored, 0, 0), kStatusOk);
        ASSERT_TRUE(waitFor([&] { return console().libraryFunctions().size() > functions; }));
        ASSERT_GE(console().nextDueMicros(false), 0) << "the move's report is on the wire";
        settle();
        console().setWireRate(0);
        settle();
        ASSERT_NO_FATAL_FAILURE(expectBothEndsEqual());
    }
}

// A scene the console stores into its own slot is fetched a while after its report, by its slot.
// A move at the console's surface renumbers the console's slots: reported before that fetch, the
// editor, which repeats the move on its copy, fetches the slot where the stored scene went; reported
// as the fetch asks, after the console moved and before it answered, the editor asks once more
// where the move put it. Every slot and the order table end alike, whichever way the move passes
// the stored slot.
TEST_F(Synchronisation, ASceneTheConsoleStoredAndThenMovedEndsAlikeInEverySlot)
{
    struct Case
    {
        MoveAfterAStore move;
        bool asTheFetchAsks;
        size_t fetches;
    };
    const Case kCases[] = {
        {{"the stored scene moves up", 5, 5, 7}, false, 1},
        {{"the stored scene moves down", 7, 7, 5}, false, 1},
        {{"a scene moved up into the stored slot closes it up", 7, 5, 7}, false, 1},
        {{"a scene moved down into the stored slot shifts it up", 5, 7, 5}, false, 1},
        {{"a scene moved up past the stored slot closes it up", 6, 5, 7}, false, 1},
        {{"a scene moved down past the stored slot shifts it up", 6, 7, 5}, false, 1},
        {{"a move beside the stored slot leaves it", 4, 5, 7}, false, 1},
        {{"the stored scene moves up as the fetch asks", 5, 5, 7}, true, 2},
        {{"a scene moved down past the stored slot as the fetch asks", 6, 7, 5}, true, 2},
        {{"a move beside the stored slot as the fetch asks", 4, 5, 7}, true, 1},
    };
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    int32_t fader = 100;
    for (const Case& each : kCases) {
        const MoveAfterAStore& c = each.move;
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(storeScenesAlikeAtBothEnds({4, 5, 6, 7}, fader));
        paceTheConsolesWireBehindProgressDialogs();
        const size_t runs = dialogs.runs().size();
        // The console stores its scene on its own: the editor can only fetch it.
        ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 0, fader = faderAfter(fader)), kStatusOk);
        console().withMemory([&](CMixerMemory& memory) {
            auto* scenes = dynamic_cast<CLibraryBase*>(memory.library(kLibraryScene));
            ASSERT_NE(scenes, nullptr);
            ASSERT_EQ(scenes->store(0, 0, uint32_t(c.stored), kFlagsAll & ~kFlagTransmit), kStatusOk);
        });
        console().reportLibraryFunction({NS_Sysex::kFunctionStore, kLibraryScene,
                                         NS_Sysex::libraryItemToWire(kLibraryScene, c.stored),
                                         NS_Sysex::kStoredOnConsole});
        ASSERT_NO_FATAL_FAILURE(moveAtTheConsole(kLibraryScene, c.from, c.to, each.asTheFetchAsks));
        ASSERT_NO_FATAL_FAILURE(untilTheConsolesStoresAreFetched());
        EXPECT_EQ(dialogs.runs().size() - runs, each.fetches);
        console().setWireRate(0);
        ASSERT_NO_FATAL_FAILURE(expectNothingApart(libraryDifferences()));
    }
    // The fetches took library slots alone: every cell a transfer carries is as it was, alike.
    EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
}

// The automix takes and the order table wherever the two ends hold them differently.
std::vector<std::string> automixDifferences(TMemAPI& api, CConsoleEmulator& console)
{
    std::vector<std::string> out;
    for (int slot = 1; slot < kAutomixSlotCount; ++slot) {
        const std::vector<uint8_t> mine = editorItem(api, NS_Sysex::kBulkTypeAutomix, slot);
        const std::vector<uint8_t> theirs = consoleItem(console, NS_Sysex::kBulkTypeAutomix, slot);
        if (mine != theirs)
            out.push_back("take " + std::to_string(slot) + ": " + std::to_string(mine.size()) + " / "
                          + std::to_string(theirs.size()) + " bytes");
    }
    std::vector<uint8_t> order(kAutomixOrderTableBytes);
    {
        std::lock_guard lock(api);
        api.automix()->getOrderTable(order.data());
    }
    if (order != console.orderTable(NS_Sysex::kOrderTableAutomix))
        out.push_back("the automix order table");
    return out;
}

// An automix take the console stores is fetched by its slot too: one it stored into its own slot a
// while after the report, one it recorded at once. A move of takes at the console's surface
// renumbers the console's slots as it does the scenes, reported before the fetch or as it asks.
TEST_F(Synchronisation, AnAutomixTakeTheConsoleStoredAndThenMovedEndsAlikeInEverySlot)
{
    struct Case
    {
        MoveAfterAStore move;
        bool asTheFetchAsks;
        int target; // kStoredOnConsole, or that of a take the console recorded
        size_t fetches;
    };
    constexpr int kOwnSlot = NS_Sysex::kStoredOnConsole;
    constexpr int kRecorded = NS_Sysex::kNoLibraryTarget;
    // A take moved towards the end lands before the take that was at the target.
    const Case kCases[] = {
        {{"the stored take moves towards the end", 5, 5, 9}, false, kOwnSlot, 1},
        {{"the stored take moves towards the start", 7, 7, 3}, false, kOwnSlot, 1},
        {{"a take moved towards the end past the stored slot closes it up", 6, 4, 9}, false, kOwnSlot, 1},
        {{"a take moved towards the start onto the stored slot shifts it on", 4, 8, 4}, false, kOwnSlot, 1},
        {{"a move beside the stored slot leaves it", 12, 3, 6}, false, kOwnSlot, 1},
        {{"the stored take moves towards the end as the fetch asks", 5, 5, 9}, true, kOwnSlot, 2},
        {{"the recorded take moves towards the end", 5, 5, 9}, false, kRecorded, 1},
        {{"the recorded take moves towards the start", 7, 7, 3}, false, kRecorded, 1},
        {{"a take moved past the recorded slot closes it up", 6, 4, 9}, false, kRecorded, 1},
        {{"the recorded take moves towards the end as the fetch asks", 5, 5, 9}, true, kRecorded, 2},
        {{"a take moved past the recorded slot as the fetch asks", 6, 4, 9}, true, kRecorded, 2},
    };
    const auto automixApart = [&] { return automixDifferences(*api, console()); };
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    uint8_t seed = 1;
    for (const Case& each : kCases) {
        const MoveAfterAStore& c = each.move;
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(automixApart().empty()) << ::testing::PrintToString(automixApart());
        paceTheConsolesWireBehindProgressDialogs();
        console().withStores([&](CMixerMemory&, CAutomixLibrary& automix) {
            const Bytes take = compressedTake(automix, automixTake(700, "Take at console ", seed++));
            ASSERT_EQ(automix.store(c.stored, take.data(), uint32_t(take.size())), kStatusOk);
        });
        const size_t runs = dialogs.runs().size();
        console().reportLibraryFunction(
            {NS_Sysex::kFunctionStore, kLibraryAutomix, NS_Sysex::libraryItemToWire(kLibraryAutomix, c.stored),
             each.target});
        if (each.target == kRecorded) {
            // The recorded take is fetched as its report reaches the editor: there the move's
            // report has come too, or it follows on the wire in steps too short to carry both.
            ASSERT_NO_FATAL_FAILURE(moveAtTheConsole(kLibraryAutomix, c.from, c.to, false));
            ASSERT_TRUE(deliverUntil([&] { return dialogs.runs().size() > runs; },
                                     each.asTheFetchAsks ? 500 : 100'000));
        } else {
            ASSERT_NO_FATAL_FAILURE(moveAtTheConsole(kLibraryAutomix, c.from, c.to, each.asTheFetchAsks));
        }
        ASSERT_NO_FATAL_FAILURE(untilTheConsolesStoresAreFetched());
        EXPECT_EQ(dialogs.runs().size() - runs, each.fetches);
        console().setWireRate(0);
        ASSERT_NO_FATAL_FAILURE(expectNothingApart(automixApart()));
    }
    EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
}

// A take the editor was asked to send while another transfer ran waits in the queue by its slot. A
// move of takes at the console's surface, which the editor repeats on its own copy, carries the
// take elsewhere at both ends: the send goes where the take went, not to the slot it left.
TEST_F(Synchronisation, ATakeQueuedToBeSentGoesWhereAMoveAtTheConsolePutIt)
{
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    ASSERT_TRUE(automixDifferences(*api, console()).empty());
    Bytes take;
    console().withStores([&](CMixerMemory&, CAutomixLibrary& automix) {
        take = compressedTake(automix, automixTake(700, "Take at editor  ", 77));
    });
    ASSERT_FALSE(take.empty());
    {
        std::lock_guard lock(*api);
        ASSERT_EQ(api->automix()->putItem(5, take.data(), uint32_t(take.size()), int(kFlagsAll & ~kFlagTransmit), false),
                  kStatusOk);
    }
    auto subset = std::make_unique<TLibrarySubset>();
    (*subset)[QLatin1Char(NS_Sysex::kBulkTypeAutomix)][5] = true;
    api->queueExternStore(std::move(subset), true);
    ASSERT_EQ(console().libraryFunctionAtConsole({NS_Sysex::kFunctionMove, kLibraryAutomix, 5, 9}), kStatusOk);
    ASSERT_NO_FATAL_FAILURE(untilTheConsolesStoresAreFetched());
    EXPECT_TRUE(automixDifferences(*api, console()).empty()) << ::testing::PrintToString(automixDifferences(*api, console()));
}

// A transmit of every library sends the scenes and the automix takes one by one, each read from
// the editor's copy as its turn comes. A move of one scene or take at the console's surface while
// it runs reaches the editor some items later: the items sent meanwhile were read by the numbers
// from before the move and landed at the console in the slots as the move left them, while the
// editor moved its copies on. Every slot and both order tables end alike, whether the moved item
// had been sent or was still to come, and wherever the move passes the items on their way. Where
// the user picked some slots alone, the console ends with the picked items where the move put them
// and its own items wherever else, as the editor its own. A scene the console's operator stores
// meanwhile is what both keep, and a transmit the user cancels sends nothing more.
TEST_F(Synchronisation, AMoveAtTheConsoleAsATransmitSendsTheLibraryEndsAlikeInEverySlot)
{
    struct Case
    {
        const char* what;
        int library;
        int from;
        int to;
        int movedAt;             // the slot the transmit sends as the console moves
        int reportedAt;          // the slot it sends as the move's report reaches the editor
        bool slotsAlone = false; // the library's slots sent alone, as the Library window sends them
        std::vector<int> picked = {}; // the slots the user picked, where not all of them
        int storedAt = 0;             // the slot the console's operator stores into before moving
        bool cancelled = false;       // the user cancels once the move is reported
        int from2 = 0;                // a second move the console makes right after the first
        int to2 = 0;
    };
    const Case kCases[] = {
        {"a scene the transmit sent moves on past the scenes on their way", kLibraryScene, 3, 12, 6, 8},
        {"a scene still to be sent moves back past the scenes on their way", kLibraryScene, 14, 4, 6, 8},
        {"a scene the transmit sent moves among the scenes it sent", kLibraryScene, 2, 4, 6, 8},
        {"a take the transmit sent moves towards the end past the takes on their way", kLibraryAutomix, 2, 10, 5, 7},
        {"a take still to be sent moves towards the start past the takes on their way", kLibraryAutomix, 12, 3, 5, 7},
        {"a scene sent with the scene slots alone moves on past the scenes on their way", kLibraryScene, 5, 15, 9, 11,
         true},
        {"a picked scene sent moves on past scenes not picked, which stay the console's", kLibraryScene, 3, 6, 8, 8, true,
         {3, 8}},
        {"picked scenes still to be sent go where a move put them, past a scene not picked", kLibraryScene, 5, 7, 2, 2,
         true, {2, 5, 7}},
        {"picked takes still to be sent go where a move put them, past takes not picked", kLibraryAutomix, 4, 8, 2, 2,
         true, {2, 4, 7}},
        {"a scene the console stores into a slot sent, before its move renumbers it, is what both keep", kLibraryScene, 3,
         12, 6, 8, false, {}, 4},
        {"a transmit the user cancels once the move is reported sends nothing more", kLibraryScene, 14, 4, 6, 8, false,
         {}, 0, true},
        {"picked scenes crossed by two moves leave the console's own where neither went", kLibraryScene, 3, 6, 8, 8,
         true, {3, 8}, 0, false, 2, 4},
    };
    constexpr int kSlots = 16;
    // The move's report waits on the console's wire until the hook lets it go.
    constexpr int64_t kHeldMicros = 3'600'000'000;
    int32_t fader = 100;
    uint8_t seed = 1;
    CAutomixLibrary scratch;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const char letter = NS_Sysex::bulkTypeOfLibrary(c.library);
        const QString label =
            c.library == kLibraryScene ? QStringLiteral("Scene Memory Library") : QStringLiteral("Automix Data");
        // Each of the editor's slots holds an item of its own, which the console does not hold.
        // Scene 1 is the console's own, read only.
        const int first = c.library == kLibraryScene ? 2 : 1;
        {
            std::lock_guard lock(*api);
            for (int slot = first; slot < first + kSlots; ++slot) {
                if (c.library == kLibraryScene) {
                    api->memory()->element(kInputFader)->setValue(0, 0, fader = faderAfter(fader), kFlagsAll);
                    ASSERT_EQ(
                        api->libraryOf(kLibraryScene)->store(0, 0, uint32_t(slot), TMemAPIBasic::allFlagsButTransmit()),
                        kStatusOk);
                } else {
                    const Bytes take = compressedTake(scratch, automixTake(700, "Take at editor  ", seed++));
                    ASSERT_EQ(api->automix()->putItem(slot, take.data(), uint32_t(take.size()), 0, true), kStatusOk);
                }
            }
        }
        const NS_Sysex::LibraryFunction move{NS_Sysex::kFunctionMove, c.library, c.from, c.to};
        const NS_Sysex::LibraryFunction secondMove{NS_Sysex::kFunctionMove, c.library, c.from2, c.to2};
        const auto movedBy = [&](int slot, const NS_Sysex::LibraryFunction& by) {
            return NS_Sysex::bulkItemFromWire(
                letter, LibraryItems::movedItem({letter, NS_Sysex::bulkWireItem(letter, slot)}, by).second);
        };
        const auto movedSlot = [&](int slot) {
            return c.from2 == 0 ? movedBy(slot, move) : movedBy(movedBy(slot, move), secondMove);
        };
        const int landed = movedSlot(c.from);
        // Where the user picked some slots alone, each end is to hold its own items where the move
        // put them, and the console the editor's picked ones where those went.
        std::map<int, std::vector<uint8_t>> editorAfter;
        std::map<int, std::vector<uint8_t>> consoleAfter;
        for (int slot = first; slot < first + kSlots; ++slot) {
            editorAfter[movedSlot(slot)] = editorItem(*api, letter, slot);
            consoleAfter[movedSlot(slot)] = consoleItem(console(), letter, slot);
        }
        for (const int slot : c.picked)
            consoleAfter[movedSlot(slot)] = editorItem(*api, letter, slot);
        const std::vector<uint8_t> moving = editorItem(*api, letter, c.from);
        const size_t functionsBefore = console().libraryFunctions().size();
        // The slot of the case's library on its way: the console takes a protection of it ahead
        // of its blocks.
        const auto sending = [&] {
            services->waitForIdle(1s);
            const std::vector<NS_Sysex::LibraryFunction> functions = console().libraryFunctions();
            for (size_t i = functions.size(); i > functionsBefore; --i) {
                const NS_Sysex::LibraryFunction& f = functions[i - 1];
                if (f.code == NS_Sysex::kFunctionProtect && f.library == c.library)
                    return NS_Sysex::libraryItemFromWire(c.library, f.wireItem);
            }
            return -1;
        };
        bool moved = false;
        bool reported = false;
        std::vector<uint8_t> stored;
        // A cancelled transmit leaves the console's own item where the move put it.
        const std::vector<uint8_t> consolesOwn = consoleItem(console(), letter, c.from);
        progress.onUpdate = [&](int, int, const QString& now) {
            if (reported || now != label)
                return;
            const int at = sending();
            if (!moved && at >= c.movedAt) {
                if (c.storedAt != 0) {
                    EXPECT_EQ(console().setValueAtConsole(kInputFader, 0, 0, 977), kStatusOk);
                    console().withMemory([&](CMixerMemory& memory) {
                        auto* scenes = dynamic_cast<CLibraryBase*>(memory.library(kLibraryScene));
                        ASSERT_NE(scenes, nullptr);
                        ASSERT_EQ(scenes->store(0, 0, uint32_t(c.storedAt), kFlagsAll & ~kFlagTransmit), kStatusOk);
                    });
                    console().reportLibraryFunction({NS_Sysex::kFunctionStore, kLibraryScene,
                                                     NS_Sysex::libraryItemToWire(kLibraryScene, c.storedAt),
                                                     NS_Sysex::kStoredOnConsole});
                    stored = consoleItem(console(), letter, c.storedAt);
                }
                console().delayNext(c.from2 == 0 ? 1 : 2, kHeldMicros);
                EXPECT_EQ(console().libraryFunctionAtConsole(move), kStatusOk);
                if (c.from2 != 0)
                    EXPECT_EQ(console().libraryFunctionAtConsole(secondMove), kStatusOk);
                moved = true;
            }
            if (!moved || at < c.reportedAt)
                return;
            consoleClock.advance(kHeldMicros);
            console().poll();
            // The transmit goes on once the editor has moved its copy.
            const auto until = std::chrono::steady_clock::now() + 10s;
            while (editorItem(*api, letter, landed) != moving && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(1ms);
            EXPECT_EQ(editorItem(*api, letter, landed), moving) << "the editor never took the move";
            reported = true;
            if (c.cancelled)
                api->cancelBulk(kTransferCancelled);
        };
        const size_t runs = dialogs.runs().size();
        const int result = !c.slotsAlone ? transmit(true) : run([&] {
            auto picked = std::make_unique<TLibrarySubset>();
            for (int slot = first; slot < first + kSlots; ++slot)
                (*picked)[QLatin1Char(letter)][slot] = c.picked.empty();
            for (const int slot : c.picked)
                (*picked)[QLatin1Char(letter)][slot] = true;
            return api->transmitAll(true, &progress, std::move(picked), &failedStep);
        });
        progress.onUpdate = nullptr;
        ASSERT_EQ(result, c.cancelled ? kTransferCancelled : kTransferOk) << failedStep.toStdString();
        ASSERT_TRUE(reported) << "the move was not reported while the slots were on their way";
        ASSERT_NO_FATAL_FAILURE(untilTheConsolesStoresAreFetched());
        if (c.cancelled) {
            EXPECT_EQ(dialogs.runs().size(), runs) << "a transfer ran after the user cancelled";
            EXPECT_EQ(consoleItem(console(), letter, landed), consolesOwn)
                << "an item the cancelled transmit never sent reached the console";
            continue;
        }
        if (c.storedAt != 0) {
            const int storedLands = movedSlot(c.storedAt);
            EXPECT_EQ(consoleItem(console(), letter, storedLands), stored) << "the console's own store was overwritten";
            EXPECT_EQ(editorItem(*api, letter, storedLands), stored) << "the editor does not hold the console's store";
        }
        if (!c.picked.empty()) {
            std::vector<std::string> wrong;
            for (const auto& [slot, item] : editorAfter) {
                if (editorItem(*api, letter, slot) != item)
                    wrong.push_back("editor " + std::to_string(slot));
                if (consoleItem(console(), letter, slot) != consoleAfter[slot])
                    wrong.push_back("console " + std::to_string(slot));
            }
            EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
            continue;
        }
        std::vector<std::string> apart = libraryDifferences();
        const std::vector<std::string> takes = automixDifferences(*api, console());
        apart.insert(apart.end(), takes.begin(), takes.end());
        ASSERT_NO_FATAL_FAILURE(expectNothingApart(apart));
    }
}

// Edits at both ends at once on a clean wire, thousands at each end, with library functions at
// the console's surface in the middle of the editor's edits (stores of the scene, a channel and a
// gate, a scene moved, an entry cleared, a scene and a channel entry recalled) and recalls and a
// store in the editor's Library window in the middle of the console's. Once both ends rest,
// without any synchronisation, the editor holds the console's value in every cell a transfer
// carries and the console's library slots: whichever end a rule of the console runs at, its
// linked cells are the console's at both ends, and a change that crossed an edit on the wire
// leaves neither end behind. The backup region is each end's own upkeep and no transfer carries it.
TEST_F(Synchronisation, BothEndsConvergeAfterThousandsOfEditsAtOnceWithLibraryFunctionsAtEitherEnd)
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
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());

    const int editsPerEnd = stressEditsPerEnd();
    const size_t n = size_t(editsPerEnd);
    const std::vector<SyncCell> transmitted = transmittedCells();
    ASSERT_NO_FATAL_FAILURE(storeEqualEntriesAtTheConsole());
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    ASSERT_TRUE(libraryDifferences().empty()) << ::testing::PrintToString(libraryDifferences());
    const std::vector<Midway> midway = libraryFunctionsMidway(n);

    for (const Scenario& scenario : kScenarios) {
        for (const uint32_t seed : stressSeeds()) {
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
            std::vector<Edit> atConsoleEdits;
            std::vector<Edit> atEditorEdits;
            console().withMemory([&](CMixerMemory& memory) {
                atConsoleEdits = randomEditsByElement(memory, consoleCells, seed, editsPerEnd);
            });
            {
                std::lock_guard lock(*api);
                atEditorEdits = randomEditsByElement(*api->memory(), editorCells, seed + 1000, editsPerEnd);
            }
            const int requestsBefore = console().parameterRequestCount();
            editInTimeAtBothEnds(atEditorEdits, atConsoleEdits, midway);
            recordRequests(requestsBefore, atEditorEdits.size() + atConsoleEdits.size());
            ASSERT_NO_FATAL_FAILURE(expectBothEndsEqual());
        }
    }
}

// One end editing faders, pans and ON keys alone: nothing crosses, so the editor asks the console
// for nothing but the one cell whose answer, once both ends rest, ends the records of the edits;
// the console's edits ask nothing. Both ends agree.
TEST_F(Synchronisation, EditsAtOneEndAloneAskNothingButTheOneCellOfTheRest)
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
        EXPECT_EQ(console().parameterRequestCount(), requests + (atEditor ? 1 : 0)) << requestedSince(requests);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << differ.size() << " cells differ: " << ::testing::PrintToString(differ);
    }
}

// One end editing alone over every cell a parameter change carries, element by element so that
// pairs, groups, solos, links and names run their rules at both ends: the console's reports only
// answer the editor's edits, and nothing crossed. The editor asks about at most one in a hundred
// of its edits: the rests that end the records of many edits. Then the other end edits alone: a
// change at the console can only have crossed an edit of its own cell or one whose rules read it,
// however long the editor edited before. Asking for more would hold the console's wire for
// seconds.
TEST_F(Synchronisation, EditingAtOneEndAloneAsksOnlyForWhatTheOtherEndCrossed)
{
    struct Phase
    {
        bool atEditor;
        int edits;
        int64_t paceMs;
    };
    struct Case
    {
        const char* what;
        Phase first;
        Phase then;
    };
    constexpr int kAloneEdits = 2000;
    constexpr int kLaterEdits = 50;
    // The requests fifty edits at the console may cost: they do not grow with the edits before.
    constexpr int kLaterRequests = 10;
    const Case kCases[] = {
        {"the console's surface alone, then the editor alone, hands faster than the console's wire",
         {false, kAloneEdits, kEditStepMs},
         {true, kAloneEdits, kEditStepMs}},
        {"the editor alone, hands faster than the console's wire, then the console's surface",
         {true, kAloneEdits, kEditStepMs},
         {false, kLaterEdits, kHandPaceMs}},
        {"the editor alone at a hand's pace, then the console's surface",
         {true, kAloneEdits, kHandPaceMs},
         {false, kLaterEdits, kHandPaceMs}},
    };
    const std::vector<SyncCell> cells = transmittedCells();
    uint32_t seed = 701;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const Phase& phase : {c.first, c.then}) {
            SCOPED_TRACE(testing::Message()
                         << phase.edits << " edits at the " << (phase.atEditor ? "editor" : "console"));
            std::vector<Edit> edits;
            if (phase.atEditor) {
                std::lock_guard lock(*api);
                edits = randomEditsByElement(*api->memory(), cells, seed++, phase.edits);
            } else {
                console().withMemory(
                    [&](CMixerMemory& memory) { edits = randomEditsByElement(memory, cells, seed++, phase.edits); });
            }
            const int before = console().parameterRequestCount();
            editInTimeAtBothEnds(phase.atEditor ? edits : std::vector<Edit>{},
                                 phase.atEditor ? std::vector<Edit>{} : edits, {}, phase.paceMs);
            const int requests = console().parameterRequestCount() - before;
            RecordProperty("parameter_requests_run_" + std::to_string(++m_runs), requests);
            EXPECT_LE(requests, phase.atEditor ? phase.edits / 100 : kLaterRequests)
                << "asked: " << requestedSince(before);
            const std::vector<std::string> differ = carriedDifferences();
            EXPECT_TRUE(differ.empty()) << differ.size() << " cells differ: " << ::testing::PrintToString(differ);
        }
    }
}

// A scene recalled in the editor's Library window among its edits, which come faster than the
// console's wire: the console's reports of what the editor's rules wrote before the recall are
// still on their way when the recall writes over those cells here. The console runs the recall
// after those edits, so the reports are older than it and cross nothing: the editor alone asks
// only the cell of the rest, and both ends hold the same.
TEST_F(Synchronisation, ASceneRecalledAmongTheEditorsEditsIsNotCrossedByTheReportsOfEditsBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(storeEqualEntriesAtTheConsole());
    settle();
    std::vector<Edit> edits;
    {
        std::lock_guard lock(*api);
        edits = randomEditsByElement(*api->memory(), transmittedCells(), 731501, 2000);
    }
    const int before = console().parameterRequestCount();
    editInTimeAtBothEnds(edits, {},
                         {editorMidway(edits.size() / 4, NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0)});
    EXPECT_EQ(askedBesideTheRest(before), 0) << requestedSince(before);
    expectBothEndsEqual();
}

// The same crossing cut down to one cell, in the order that the edits above meet only when the
// host's MIDI thread falls behind: channels 1 and 2 paired, the editor moves channel 1's fader and
// its pair rule writes channel 2's, whose report is still on the console's wire when the editor
// recalls the scene over it. The report arrives after the recall and is placed behind it; then the
// user moves channel 2's fader. The console reports nothing of the recall, so once the edits rest
// nothing awaits a report: the editor asks only the cell of the rest.
TEST_F(Synchronisation, AnEditOfACellARecallWroteOverAwaitsNoReportOfTheRecall)
{
    constexpr int kFirst = 0;
    constexpr int kSecond = 1;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(storeEqualEntriesAtTheConsole());
    const int32_t inTheScene = api->getRawValue(kInputFader, 0, kSecond);
    ASSERT_NO_FATAL_FAILURE(pairInputs1And2(inTheScene + 100));

    const int before = console().parameterRequestCount();
    const int32_t received = console().receivedCount();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(api->setValue(kInputFader, 0, kFirst, inTheScene + 300, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kSecond), inTheScene + 300) << "the editor's pair rule ran";
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kSecond), inTheScene + 300));
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kSecond), inTheScene);
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return console().receivedCount() > received + 1;
    })) << "the console took the recall";
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kSecond), inTheScene));
    ASSERT_TRUE(deliverUntil([&] { return console().nextDueMicros(false) < 0; })) << "the rule's report arrived";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kSecond), inTheScene) << "the report is older than the recall";
    ASSERT_EQ(api->setValue(kInputFader, 0, kSecond, inTheScene + 500, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kSecond), inTheScene + 500));
    settle();
    console().setWireRate(0);
    EXPECT_EQ(askedBesideTheRest(before), 0) << requestedSince(before);
    expectBothEndsEqual();
}

// Channels 1 and 2 paired: the editor moves channel 2's fader, then channel 1's, whose pair rule
// copies it back to channel 2, as the console's surface moves channel 2's fader to the editor's
// first value before either edit reaches it; there the second edit's rule then writes channel 2
// and reports it. The surface's report reaches the editor first and shows; then the editor
// recalls a channel entry, which writes nowhere near the pair. The rule's report that follows is
// the console's newest value of channel 2, not one from behind the recall.
TEST_F(Synchronisation, ARecallAtTheEditorLeavesAReportOfACellItDidNotWriteToShow)
{
    constexpr int kFirst = 0;
    constexpr int kSecond = 1;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(storeEqualEntriesAtTheConsole());
    ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), kFirst, 1, flags, 1), 0);
    ASSERT_EQ(api->setValue(kInputFader, 0, kFirst, 100, flags, 1), 0);
    settle();
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kSecond), 100);
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, kSecond, 700), kStatusOk);
    ASSERT_EQ(api->setValue(kInputFader, 0, kSecond, 700, flags, 1), 0);
    ASSERT_EQ(api->setValue(kInputFader, 0, kFirst, 300, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kSecond), 300) << "the editor's pair rule ran";
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kSecond), 300));
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kInputFader, 0, kSecond) == 700; }, 500));
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryChannel, 3, 0, 11), kStatusOk);
    settle();
    console().setWireRate(0);
    EXPECT_EQ(console().value(kInputFader, 0, kSecond), 300);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kSecond), 300);
    expectBothEndsEqual();
}

// Channels 1 and 2 paired: the editor moves channel 1's fader, and its pair rule writes channel
// 2's, which the console's rule writes too and reports. Before the report arrives, the editor's
// rest asks its one cell, a round that fences the rule write into the records before it; then the
// editor moves channel 2's fader itself. The report of the rule write arrives while the round is
// open: a report from behind, placed by the rule write before the round, not a change at the
// console of a cell the editor sent.
TEST_F(Synchronisation, AReportOfARuleWriteBeforeARestsRoundIsNoChangeAfterTheEditorSentTheCell)
{
    constexpr int kFirst = 0;
    constexpr int kSecond = 1;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), kFirst, 1, flags, 1), 0);
    ASSERT_EQ(api->setValue(kInputFader, 0, kFirst, 100, flags, 1), 0);
    settle();
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kSecond), 100);
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    const int requests = console().parameterRequestCount();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(api->setValue(kInputFader, 0, kFirst, 300, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kSecond), 300) << "the editor's pair rule ran";
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kSecond), 300));
    ASSERT_TRUE(untilTheEditorAsks()) << "the rest's round";
    ASSERT_TRUE(api->isConfirming());
    ASSERT_EQ(api->setValue(kInputFader, 0, kSecond, 500, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kSecond), 500));
    settle();
    console().setWireRate(0);
    EXPECT_EQ(askedBesideTheRest(requests), 0) << requestedSince(requests);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kSecond), 500);
    EXPECT_EQ(console().value(kInputFader, 0, kSecond), 500);
    expectBothEndsEqual();
}

// Channels 1 and 2 paired, and scene 5 holding them apart. The console's surface recalls scene 5
// as the editor sends a fade time of channel 2, which its pair rule copies to channel 1; there
// the recall came first, and the console keeps channel 1's fade time. The editor then recalls
// scene 5 itself before the console's recall reaches it: repeated here, that recall leaves the
// pair as the editor's own recall set it, yet at the console it changed the pair under the edit.
// The edit that read the pair on is in doubt all the same, and the copy is asked for.
TEST_F(Synchronisation, AConsoleRecallOfAValueTheEditorsOwnLaterRecallSetStillCrossesEditsBeforeIt)
{
    constexpr int kFirst = 0;
    constexpr int kSecond = 1;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    if (api->getRawValue(kInputPair, int(PairParam::kPair), kFirst) != 0)
        ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), kFirst, 0, flags, 1), 0);
    settle();
    ASSERT_EQ(console().libraryFunctionAtConsole(consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, 5, 0, 0)),
              kStatusOk);
    settle();
    ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), kFirst, 1, flags, 1), 0);
    ASSERT_EQ(api->setValue(kGlobalInputFadeTime, 0, kFirst, 100, flags, 1), 0);
    settle();
    ASSERT_EQ(api->getRawValue(kGlobalInputFadeTime, 0, kSecond), 100) << "the editor's pair rule ran";
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().libraryFunctionAtConsole(consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0)),
              kStatusOk);
    ASSERT_EQ(console().value(kInputPair, PairParam::kPair, kFirst), 0) << "the console's recall parted the pair";
    ASSERT_EQ(api->setValue(kGlobalInputFadeTime, 0, kSecond, 240, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kGlobalInputFadeTime, 0, kFirst), 240) << "the editor's pair rule ran";
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    ASSERT_EQ(api->getRawValue(kInputPair, int(PairParam::kPair), kFirst), 0) << "the editor's recall parted the pair";
    settle();
    console().setWireRate(0);
    EXPECT_EQ(console().value(kGlobalInputFadeTime, 0, kFirst), 100) << "the console copied nothing";
    EXPECT_EQ(api->getRawValue(kGlobalInputFadeTime, 0, kFirst), 100);
    expectBothEndsEqual();
}

// Whatever the editor did, once both ends have rested nothing of it is in doubt any more: a change
// at the console's surface a minute later, a fader moved or a scene recalled, asks the console at
// most for the one cell that ended the records at the rest, and for no item.
TEST_F(Synchronisation, AfterARestNothingTheEditorDidIsAskedAboutOnALaterConsoleChange)
{
    struct Case
    {
        const char* what;
        int edits;
        bool recallAtEditor;
        bool recallAtConsole;
    };
    const Case kCases[] = {
        {"one edit, then a scene recall at the console", 1, false, true},
        {"one edit, then a fader at the console", 1, false, false},
        {"a hundred edits, then a scene recall at the console", 100, false, true},
        {"a hundred edits, then a fader at the console", 100, false, false},
        {"a scene recall in the editor, then a fader at the console", 0, true, false},
        {"a scene recall in the editor, then a scene recall at the console", 0, true, true},
    };
    constexpr int64_t kRestMs = 60'000;
    const std::vector<SyncCell> cells = transmittedCells();
    storeEqualEntriesAtTheConsole();
    settle();
    uint32_t seed = 761;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<Edit> edits;
        {
            std::lock_guard lock(*api);
            edits = randomEditsByElement(*api->memory(), cells, seed++, c.edits);
        }
        if (c.recallAtEditor) {
            console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
            ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
            settle();
        }
        editInTimeAtBothEnds(edits, {}, {}, kHandPaceMs);
        for (int64_t rested = 0; rested < kRestMs; rested += 1000)
            passTime(1000);
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        const int requests = console().parameterRequestCount();
        const int items = allBulkRequests();
        if (c.recallAtConsole) {
            ASSERT_EQ(console().libraryFunctionAtConsole(
                          consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0)),
                      kStatusOk);
        } else {
            const int32_t fader = console().value(kInputFader, 0, 3) == 500 ? 600 : 500;
            ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 3, fader), kStatusOk);
        }
        settle();
        console().setWireRate(0);
        const int asked = console().parameterRequestCount() - requests;
        RecordProperty("parameter_requests_run_" + std::to_string(++m_runs), asked);
        std::printf("after a rest: %s: %d parameter requests, %d bulk requests\n", c.what, asked,
                    allBulkRequests() - items);
        EXPECT_LE(asked, 1) << requestedSince(requests);
        EXPECT_EQ(allBulkRequests(), items);
        expectBothEndsEqual();
    }
}

// The editor alone edits for a long session. What a later console change must be judged by is
// each cell written, with the cells its edits read and the values they read there: the records
// keep that in four bytes a read, its share of the list of who read the run of cells it was read
// from, and a small room a cell written, however many edits wrote it and however often, and never
// more than a few megabytes. Seen every hundred edits of a block: they come without a rest, and no
// round ends a record before the block does.
TEST_F(Synchronisation, TheRecordsBehindTheConfirmationStayAsSmallAsWhatTheyHoldHoweverLongTheEditorEdits)
{
    constexpr int kBlocks = 3;
    constexpr size_t kSeenEvery = 100;
    // The read, and its part of an entry of the list of its run: the reader's key and a bit for
    // each cell of the run, four bytes for the reads of a run, which a long session reads a
    // few cells of.
    constexpr size_t kBytesPerRead = 4 + 2;
    // A cell written: its place among the records, the few values its rules wrote that the
    // console has not reported back yet, and its place in the lists of who read where.
    constexpr size_t kBytesPerNotedCell = 256;
    // A cell of a round: a round asks for a few rows at the most, and ends.
    constexpr size_t kBytesPerRoundCell = 64;
    // The rest: the mark of each cell read, and the lists of who read where.
    constexpr size_t kFixedBytes = 128 * 1024;
    constexpr size_t kMostBytes = 8 * 1024 * 1024;
    // A read keeps its cell's place in the memory in 15 bits.
    uint32_t memoryCells = 0;
    for (uint32_t e = 0; e < api->memory()->elementCount(); ++e) {
        if (const CElement* element = api->memory()->element(e))
            memoryCells += element->paramCount() * element->channelCount();
    }
    ASSERT_LE(memoryCells, 1u << 15);
    const std::vector<SyncCell> cells = transmittedCells();
    TMemAPI::ConfirmationRecords most;
    // False once the records took more room than they hold.
    const auto look = [&] {
        const TMemAPI::ConfirmationRecords records = api->confirmationRecords();
        const size_t room = kBytesPerRead * records.reads + kBytesPerNotedCell * records.notedCells
            + kBytesPerRoundCell * records.roundCells + kFixedBytes;
        EXPECT_LE(records.bytes, room) << records.notedCells << " cells noted with " << records.reads << " reads";
        EXPECT_LE(records.bytes, kMostBytes);
        if (records.bytes > most.bytes)
            most = records;
        return records.bytes <= room;
    };
    for (int block = 1; block <= kBlocks; ++block) {
        SCOPED_TRACE(testing::Message() << "block " << block << " of " << stressEditsPerEnd() << " edits");
        std::vector<Edit> edits;
        {
            std::lock_guard lock(*api);
            edits = randomEditsByElement(*api->memory(), cells, 720 + uint32_t(block), stressEditsPerEnd());
        }
        std::vector<Midway> watch;
        bool within = true;
        for (size_t i = kSeenEvery; i < edits.size(); i += kSeenEvery)
            watch.push_back({i, true, [&] { within = within && look(); }});
        editInTimeAtBothEnds(edits, {}, watch);
        within = within && look();
        ASSERT_TRUE(within);
    }
    RecordProperty("most_record_bytes", int(most.bytes));
    RecordProperty("noted_cells_then", int(most.notedCells));
    RecordProperty("reads_then", int(most.reads));
    EXPECT_GT(most.reads, 5'000u) << "the edits were noted, with what their rules read";
}

// A long session, block after block of edits over every cell a parameter change carries: at the
// editor alone, at the console's surface alone, and at both at once, with the console present (its
// heartbeat beating) and the library operations of each end's hands among the edits: scenes and
// channels stored and recalled at the console's surface; scenes and channels recalled, a channel
// stored, a channel copied and pasted and the last edit undone at the editor. After each block
// both ends rest and hold the same value in every cell the wire carries and every library slot:
// an edit, a report or a rule's write that one end takes and the other does not stays apart for
// the rest of the session, however rare. The requests each block cost are recorded; alone, the editor asks
// only the one cell of the rest that ends the records of many edits. And both ends at once over
// every element the wire carries, each as likely as any other and every cell of it (the setup
// and backup elements whole: the monitor buses, the oscillator, the solo state), every one of
// those cells compared. Every hand's blocks end with every cell the wire carries compared. The
// long form is KR_SYNC_SOAK_BLOCKS=12 KR_SYNC_STRESS_SEEDS=731,732,733,734 (KR_SYNC_SOAK_HANDS=wire
// for that draw alone); measured so, that draw alone, alone and beside two busy loops per core:
// 381 to 577 requests a block, no cell apart after any block.
TEST_F(Synchronisation, BothEndsStayEqualBlockAfterBlockAtEitherEndAloneAndAtBoth)
{
    struct Hands
    {
        const char* what;
        const char* name;
        bool atEditor;
        bool atConsole;
        // Over every element the wire carries, whole, and every one of its cells compared; the
        // edits alone, without the library operations.
        bool wholeWire;
    };
    const Hands kHands[] = {
        {"the editor alone", "editor", true, false, false},
        {"the console's surface alone", "console", false, true, false},
        {"both ends at once", "both", true, true, false},
        {"both ends at once over every element the wire carries, whole", "wire", true, true, true},
    };
    const int blocks = soakBlocks(2);
    const int editsPerBlock = stressEditsPerEnd();
    const std::vector<SyncCell> carried = transmittedCells();
    const std::vector<SyncCell> wire = wireCells();
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    ASSERT_NO_FATAL_FAILURE(storeEqualEntriesAtTheConsole());
    settle();
    for (const Hands& hands : kHands) {
        if (!soakRunsHands(hands.name))
            continue;
        // The draw over every wire element, unless asked, from a seed whose blocks cross the
        // oscillator's rotation with its buses.
        const std::vector<uint32_t> seeds = stressSeeds({hands.wholeWire ? 733u : 731u});
        for (const uint32_t seed : seeds) {
            SCOPED_TRACE(testing::Message() << hands.what << ", seed " << seed);
            const std::vector<SyncCell>& cells = hands.wholeWire ? wire : carried;
            bool apart = false;
            for (int block = 1; block <= blocks; ++block) {
                SCOPED_TRACE(testing::Message() << "block " << block);
                const uint32_t blockSeed = seed * 1000 + uint32_t(block);
                std::vector<Edit> atEditor;
                std::vector<Edit> atConsole;
                if (hands.atConsole) {
                    console().withMemory([&](CMixerMemory& memory) {
                        atConsole = randomEditsByElement(memory, cells, blockSeed, editsPerBlock);
                    });
                }
                if (hands.atEditor) {
                    std::lock_guard lock(*api);
                    atEditor = randomEditsByElement(*api->memory(), cells, blockSeed + 500, editsPerBlock);
                }
                const std::vector<Midway> midway = hands.wholeWire
                    ? std::vector<Midway>{}
                    : itemOperationsMidway(size_t(editsPerBlock), hands.atEditor, hands.atConsole, blockSeed);
                const int before = console().parameterRequestCount();
                editInTimeAtBothEnds(atEditor, atConsole, midway);
                EXPECT_TRUE(api->isConsolePresent());
                const int requests = console().parameterRequestCount() - before;
                // Every cell the wire carries, at every hand: both ends start alike in each, and
                // the library operations' upkeep writes cells no synchronisation carries.
                const std::vector<std::string> differ = cellsApart(wire);
                const std::vector<std::string> slotsApart = libraryDifferences();
                RecordProperty("soak_requests_run_" + std::to_string(++m_runs), requests);
                RecordProperty("soak_cells_apart_run_" + std::to_string(m_runs), int(differ.size()));
                std::printf("soak: %s, seed %u, block %d: %zu cells and %zu slots apart, %d requests\n", hands.what,
                            seed, block, differ.size(), slotsApart.size(), requests);
                EXPECT_TRUE(differ.empty()) << differ.size() << " cells differ: " << ::testing::PrintToString(differ);
                EXPECT_TRUE(slotsApart.empty()) << ::testing::PrintToString(slotsApart);
                // The editor alone asks only about what its own edits cannot tell: at most 1 %.
                EXPECT_LE(requests, hands.atConsole ? editsPerBlock / 2 : editsPerBlock / 100)
                    << requestedSince(before);
                apart = apart || !differ.empty() || !slotsApart.empty();
            }
            // The next run starts from equal memories whatever this one left.
            if (apart)
                ASSERT_EQ(receive(true), kTransferOk);
        }
    }
}

// The editor alone, in blocks of 2,000 edits over the cells a synchronisation carries and a
// parameter change can carry too (the setup and backup rows, the current scene, the effects, the
// channels and buses), spread evenly over the cells or over the elements (the small elements of
// pairs, groups and solo keys then take an edit in every few, and the console's rules report what
// they write back), or over every element the wire carries, each whole (the solo state and every
// solo key's total among them, which the rules of every other solo write), in time on the test
// clock, one edit every 4 ms or every millisecond, with the wire at the MIDI rate or ten times
// faster, both ends resting after each block: without a pause, or in bursts with rests between
// them (100 edits and 200 ms, or lengths drawn from the seed), each rest a chance for the editor
// to end its records with a one-cell round. Nothing at the console crosses the edits: every cell
// ends equal (the two ends start alike in every one), and a block asks the console about 1 % of
// its edits at the most, in every block of every seed. The draw over the whole elements runs 3
// blocks of four seeds, the others one block of theirs; the long form is
// KR_SYNC_SOAK_BLOCKS=12 KR_SYNC_STRESS_SEEDS=751,752,753,754 (with KR_SYNC_SOAK_PACE=whole, that
// draw alone). Measured so, 12 blocks of 4 seeds at each pace: 1 request a block without a pause,
// over the whole elements too, 2 to 11 with rests (a round for each rest), none beside the rests'
// own.
TEST_F(Synchronisation, TheEditorAloneOverEveryWireCellAsksAtMostOnePercentOfEachBlock)
{
    enum class Draw {
        kCells,         // every cell a synchronisation carries as likely as any other
        kElements,      // every element of those as likely as any other
        kWholeElements, // every element the wire carries, every cell of it
    };
    struct Pace
    {
        const char* what;
        Draw draw;
        int burst; // edits between rests; 0: no rest; -1: bursts and rests of random lengths
        int64_t restMs;
        int wireBytesPerSecond;
        int64_t stepMs = kEditStepMs; // between two edits
    };
    constexpr int kMidi = CConsoleWire::kDinMidiBytesPerSecond;
    const Pace kPaces[] = {
        {"edits over the cells without a pause", Draw::kCells, 0, 0, kMidi},
        {"edits over the cells in bursts of 100, 200 ms apart", Draw::kCells, 100, 200, kMidi},
        {"edits over the elements without a pause", Draw::kElements, 0, 0, kMidi},
        {"edits over the elements in bursts of 100, 200 ms apart", Draw::kElements, 100, 200, kMidi},
        {"edits over the elements in bursts of 10 to 300, 20 to 500 ms apart", Draw::kElements, -1, 0, kMidi},
        {"edits over the elements in bursts of 10 to 300, 20 to 500 ms apart, the wire ten times faster",
         Draw::kElements, -1, 0, 10 * kMidi},
        {"edits over the elements, one a millisecond, without a pause", Draw::kElements, 0, 0, kMidi, 1},
        {"edits over the elements, one a millisecond, in bursts of 10 to 300, 20 to 500 ms apart", Draw::kElements, -1,
         0, kMidi, 1},
        {"edits over every element the wire carries, whole, without a pause", Draw::kWholeElements, 0, 0, kMidi},
    };
    const int editsPerBlock = stressEditsPerEnd();
    const std::vector<SyncCell> cells = transmittedCells();
    const std::vector<SyncCell> wire = wireCells();
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    settle();
    // Both ends start alike in every cell the wire carries, the backup region's too.
    ASSERT_TRUE(cellsApart(wire).empty()) << ::testing::PrintToString(cellsApart(wire));
    const auto rest = [this](int64_t restMs) {
        return [this, restMs] {
            for (int64_t ms = 0; ms < restMs; ms += kStepMs)
                passTime(kStepMs);
        };
    };
    // KR_SYNC_SOAK_PACE=millisecond runs the paces whose text holds it, alone.
    const QByteArray onlyPaces = qgetenv("KR_SYNC_SOAK_PACE");
    for (const Pace& pace : kPaces) {
        if (!onlyPaces.isEmpty() && !QByteArray(pace.what).contains(onlyPaces))
            continue;
        // Unless asked, two seeds over the cells, one over the elements, four over them whole.
        const bool whole = pace.draw == Draw::kWholeElements;
        const std::vector<uint32_t> seeds = stressSeeds(pace.draw == Draw::kCells ? std::vector<uint32_t>{751, 752}
                                                            : whole ? std::vector<uint32_t>{761, 762, 763, 764}
                                                                    : std::vector<uint32_t>{753});
        const int blocks = soakBlocks(whole ? 3 : 1);
        const std::vector<SyncCell>& drawn = whole ? wire : cells;
        for (const uint32_t seed : seeds) {
            for (int block = 1; block <= blocks; ++block) {
                SCOPED_TRACE(testing::Message() << pace.what << ", seed " << seed << ", block " << block);
                const uint32_t blockSeed = seed * 1000 + uint32_t(block);
                std::vector<Midway> rests;
                std::mt19937 random(blockSeed + 77);
                for (int at = pace.burst; pace.burst > 0 && at < editsPerBlock; at += pace.burst)
                    rests.push_back({size_t(at), false, rest(pace.restMs)});
                for (int at = 10 + int(random() % 291); pace.burst < 0 && at < editsPerBlock;
                     at += 10 + int(random() % 291))
                    rests.push_back({size_t(at), false, rest(20 + int64_t(random() % 49) * 10)});
                std::vector<Edit> edits;
                {
                    std::lock_guard lock(*api);
                    edits = pace.draw == Draw::kCells
                        ? randomEdits(*api->memory(), drawn, blockSeed, editsPerBlock)
                        : randomEditsByElement(*api->memory(), drawn, blockSeed, editsPerBlock);
                }
                const int before = console().parameterRequestCount();
                editInTimeAtBothEnds(edits, {}, rests, pace.stepMs, pace.wireBytesPerSecond);
                const int requests = console().parameterRequestCount() - before;
                const std::vector<std::string> differ = cellsApart(whole ? wire : cells);
                const int beside = askedBesideTheRest(before);
                std::printf("editor-alone soak: %s, seed %u, block %d: %zu cells apart, %d requests, %d beside "
                            "the rest's%s%s\n",
                            pace.what, seed, block, differ.size(), requests, beside, beside > 0 ? ": " : "",
                            beside > 0 ? requestedSince(before).c_str() : "");
                EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
                EXPECT_LE(requests, editsPerBlock / 100) << requestedSince(before);
            }
        }
    }
}

// The editor alone edits every cell a parameter change carries: nothing crossed. A current item
// the console sends afterwards holds what the editor holds, the console's answer as much as a
// Synchronize from Console: the console took those edits, and none of them is in doubt. A fader
// moved at the console afterwards can have crossed only edits that read it. A scene stored at the
// console changes no cell the edits read but the scene memory's own state, which the editor
// edited too: its slot is asked for, and that state.
TEST_F(Synchronisation, ACurrentItemHoldingWhatTheEditorHoldsPutsNoEditInDoubt)
{
    const char channelItems = NS_Sysex::bulkTypeOfLibrary(kLibraryChannel);
    const char sceneItems = NS_Sysex::bulkTypeOfLibrary(kLibraryScene);
    struct Case
    {
        const char* what;
        std::function<void()> act;
        int mostRequests;
        char itemType;
        int mostItems;
    };
    const Case kCases[] = {
        {"a scene stored at the console",
         [&] {
             ASSERT_EQ(console().libraryFunctionAtConsole(
                           consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, 7, 0, 0)),
                       kStatusOk);
         },
         1, sceneItems, 2},
        {"a channel entry recalled in the editor, then a fader moved at the console",
         [&] {
             ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryChannel, 3, 0, 7), kStatusOk);
             settle();
             const int32_t fader = api->getRawValue(kInputFader, 0, 12);
             ASSERT_NO_FATAL_FAILURE(reportAtConsole(kInputFader, 0, 12, fader == 700 ? 300 : 700));
         },
         1, channelItems, 1},
        {"Synchronize from Console", [&] { ASSERT_EQ(receive(), kTransferOk); }, 0, channelItems, 0},
    };
    ASSERT_NO_FATAL_FAILURE(storeEqualEntriesAtTheConsole());
    const std::vector<SyncCell> cells = transmittedCells();
    uint32_t seed = 721;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<Edit> edits;
        {
            std::lock_guard lock(*api);
            edits = randomEditsByElement(*api->memory(), cells, seed++, 2000);
        }
        editInTimeAtBothEnds(edits, {}, {});
        ASSERT_NO_FATAL_FAILURE(c.act());
        // What the editor asks once the action is done: a synchronisation's own requests are its own.
        const int before = console().parameterRequestCount();
        const int itemsBefore = console().bulkRequestCount(c.itemType);
        settle();
        const int requests = console().parameterRequestCount() - before;
        RecordProperty("parameter_requests_run_" + std::to_string(++m_runs), requests);
        EXPECT_LE(requests, c.mostRequests) << requestedSince(before);
        EXPECT_LE(console().bulkRequestCount(c.itemType) - itemsBefore, c.mostItems);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << differ.size() << " cells differ: " << ::testing::PrintToString(differ);
    }
}

// A rule at the console may refuse an edit from a setting the editor has not heard of yet: with
// the solo's fader release on, an input's solo does not come on while its fader is up. The
// console's surface raises the fader as the editor turns the solo on; the editor's rule, its
// fader still down, takes the solo, the console's refuses it and says nothing. The fader's
// report crossed the edit: the editor asks, and shows the solo off as the console holds it.
TEST_F(Synchronisation, AnEditARuleAtTheConsoleRefusedAfterACrossingSettingIsTakenBack)
{
    // The solo status goes off first: the console keeps the fader release off while it is on.
    for (const auto& [param, value] : {std::pair{SoloParam::kSoloSolo, 1}, std::pair{SoloParam::kSoloStatus, 0},
                                       std::pair{SoloParam::kSoloFaderRelease, 1}}) {
        if (api->getValue(kSetupSolo, int(param), 0) != value)
            ASSERT_EQ(api->setValue(kSetupSolo, int(param), 0, value, TMemAPIBasic::allCellFlags(), 1), 0);
    }
    ASSERT_EQ(api->setValue(kInputFader, 0, 5, 0, TMemAPIBasic::allCellFlags(), 1), 0);
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    console().setValueAtConsole(kInputFader, 0, 5, 600);
    ASSERT_EQ(api->setValue(kSetupSoloChOn, SoloOnParam::kOn, 5, 1, TMemAPIBasic::allCellFlags(), 1), 0);
    settle();
    console().setWireRate(0);
    EXPECT_EQ(console().value(kSetupSoloChOn, SoloOnParam::kOn, 5), 0) << "the console refused the solo";
    EXPECT_EQ(api->getRawValue(kSetupSoloChOn, SoloOnParam::kOn, 5), 0);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A rule may leave the edited cell as it held and still write others: with the monitor buses in
// solo, pressing off one of several buses on makes it the solo bus (it stays on, the others go
// off); with the speaker oscillator rotating, assigning it a bus stops the rotation and keeps the
// bus. The editor's rules wrote those cells; the console's run only when the edit reaches it.
// The console reports the edited cell as its rule kept it, which the editor awaits: on a quiet
// link nothing is asked but the rest's one cell (without that report, the cell's channel too).
TEST_F(Synchronisation, AnEditARuleTurnsBackToTheHeldValueStillReachesTheConsole)
{
    using namespace SurrMonitorParam;
    using namespace MonitorBusParam;
    struct Case
    {
        const char* what;
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t>> before;
        std::tuple<uint32_t, uint32_t, uint32_t, int32_t> edit;
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t, int32_t>> expected;
    };
    const Case kCases[] = {
        {"monitor bus 3 pressed off among six buses on in solo",
         {{kSceneSurroundMode, 0, 0, SurroundMode::k51}, {kSetupSurrMonitor, kMonitorBusSolo, 0, 1}},
         {kSetupSurrMoniBus, kMonitorBusOnBK, 2, 0},
         {{kSetupSurrMoniBus, kMonitorBusOnBK, 2, 1},
          {kSetupSurrMoniBus, kMonitorBusOnBK, 0, 0},
          {kSetupSurrMoniBus, kMonitorBusOnBK, 5, 0}}},
        {"bus 4 assigned to the rotating speaker oscillator",
         {{kSetupSurrMonitor, kSpeakerOscRotOn, 0, 1}},
         {kSetupSurrMoniBus, kSpeakerOscBus, 3, 1},
         {{kSetupSurrMonitor, kSpeakerOscRotOn, 0, 0}, {kSetupSurrMonitor, kSpeakerOscOn, 0, 0}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const auto& [element, param, channel, value] : c.before) {
            if (api->getRawValue(int(element), int(param), int(channel)) != value)
                ASSERT_EQ(api->setValue(int(element), int(param), int(channel), value, TMemAPIBasic::allCellFlags(), 1),
                          0);
        }
        settle();
        ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
        const auto& [element, param, channel, value] = c.edit;
        const int32_t held = api->getRawValue(int(element), int(param), int(channel));
        ASSERT_NE(held, value);
        api->setValue(int(element), int(param), int(channel), value, TMemAPIBasic::allCellFlags(), 1);
        ASSERT_EQ(api->getRawValue(int(element), int(param), int(channel)), held) << "the rule kept the held value";
        const int requests = console().parameterRequestCount();
        settle();
        for (const auto& [e, p, ch, v] : c.expected) {
            SCOPED_TRACE(cellName(e, p, ch));
            EXPECT_EQ(api->getRawValue(int(e), int(p), int(ch)), v);
            EXPECT_EQ(console().value(e, p, ch), v);
        }
        EXPECT_EQ(askedBesideTheRest(requests), 0) << requestedSince(requests);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    }
}

// A rule may write other cells and leave another value in the edited cell than the one asked
// for: a hard knee cuts the ratio of a paired input's compressor to 14, and its partner's with it;
// the solo kind set to the output group masters while none of them is soloed falls back to none,
// once the output masters' solos went to their backups. Sent the value the rule left, the console
// would run another way (the kind set to none brings the output solos back): it is sent the value
// asked for, runs the same rule, and reports what the rule left in the cell, which is no change
// at the console. Nothing is asked but the rest's one cell.
TEST_F(Synchronisation, AnEditARuleLeavesAnotherValueInReachesTheConsoleAsAsked)
{
    using namespace CompParam;
    using namespace SoloOnParam;
    using namespace SoloStateParam;
    using Cell = std::tuple<uint32_t, uint32_t, uint32_t, int32_t>;
    struct Case
    {
        const char* what;
        std::vector<Cell> before;
        Cell edit;
        std::vector<Cell> expected;
    };
    const Case kCases[] = {
        {"the ratio of input 2's hard-knee compressor, paired with input 1's, set above 14",
         {{kInputPair, PairParam::kPair, 0, 1}, {kInputComp, kCompType, 0, 2}},
         {kInputComp, kCompRatio, 1, 15},
         {{kInputComp, kCompRatio, 1, 14}, {kInputComp, kCompRatio, 0, 14}}},
        {"the solo kind set to the output group masters with bus 6 soloed",
         {{kSetupSolo, SoloParam::kSoloSolo, 0, 1},
          {kSetupSoloMasterOn, kOn, 5, 1},
          {kSetupGroupSoloMasterOn, kBackup, 1, 1}},
         {kBackupSolo, kSoloInOutLocal, 0, SoloKindCode::kOutputGroupMaster},
         {{kBackupSolo, kSoloInOutLocal, 0, SoloKindCode::kNone},
          {kBackupSolo, kSoloInOutGlobal, 0, SoloKindCode::kOutputGroupMaster},
          {kSetupSoloMasterOn, kOn, 5, 1},
          {kSetupGroupSoloMasterOn, kOn, 1, 0}}},
    };
    // Every cell of the elements the case names: the solo state is no cell a synchronisation carries.
    const auto apart = [this](const Case& c) {
        std::set<int> elements;
        for (const std::vector<Cell>* cells : {&c.before, &c.expected})
            for (const Cell& cell : *cells)
                elements.insert(int(std::get<0>(cell)));
        return elementsApart({elements.begin(), elements.end()});
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const auto& [element, param, channel, value] : c.before)
            ASSERT_NO_FATAL_FAILURE(holdAtEditor(int(element), int(param), int(channel), value));
        settle();
        ASSERT_TRUE(apart(c).empty()) << ::testing::PrintToString(apart(c));
        const auto& [element, param, channel, value] = c.edit;
        const int32_t held = api->getRawValue(int(element), int(param), int(channel));
        const int requests = console().parameterRequestCount();
        api->setValue(int(element), int(param), int(channel), value, TMemAPIBasic::allCellFlags(), 1);
        const int32_t left = api->getRawValue(int(element), int(param), int(channel));
        ASSERT_NE(left, held) << "the rule changed the cell";
        ASSERT_NE(left, value) << "the rule left another value there";
        settle();
        const std::vector<CConsoleEmulator::ReceivedValue> received = console().receivedValues();
        const auto sent = std::find_if(received.rbegin(), received.rend(), [&c](const auto& r) {
            return std::tuple(r.element, r.param, r.channel)
                == std::tuple(std::get<0>(c.edit), std::get<1>(c.edit), std::get<2>(c.edit));
        });
        ASSERT_NE(sent, received.rend());
        EXPECT_EQ(sent->value, value) << "the console got the value asked for";
        for (const auto& [e, p, ch, v] : c.expected) {
            SCOPED_TRACE(cellName(e, p, ch));
            EXPECT_EQ(api->getRawValue(int(e), int(p), int(ch)), v);
            EXPECT_EQ(console().value(e, p, ch), v);
        }
        EXPECT_EQ(askedBesideTheRest(requests), 0) << requestedSince(requests);
        EXPECT_TRUE(apart(c).empty()) << ::testing::PrintToString(apart(c));
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    }
}

// A rule may change cells and put them back within one edit: the solo kind moved to the inputs
// while output group master 3 is soloed takes that solo off into its backup, finds no input
// soloed, moves the kind back to the output group masters and brings the solo back from its
// backup. The console, running the same rule, reports none of those cells: it holds them as
// before. An input group master soloed next takes master 3's solo off into its backup again; the
// reports of those writes are no sign that the console's surface changed them before the first
// edit arrived there, as they would be if that edit's writes still awaited reports.
TEST_F(Synchronisation, CellsAnEditsRulesChangeAndPutBackAwaitNoReport)
{
    using namespace SoloOnParam;
    using namespace SoloStateParam;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kSetupSolo, SoloParam::kSoloSolo, 0, 1));
    ASSERT_EQ(api->setValue(kSetupGroupSoloMasterOn, kOn, 2, 1, flags, 1), 0);
    settle();
    const auto apart = [this] {
        return elementsApart({kSetupSoloMasterOn, kSetupGroupSoloChOn, kSetupGroupSoloMasterOn, kBackupSolo});
    };
    ASSERT_TRUE(apart().empty()) << ::testing::PrintToString(apart());

    const int requests = console().parameterRequestCount();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    EXPECT_NE(api->setValue(kBackupSolo, kSoloInOutGlobal, 0, SoloKindCode::kInput, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kBackupSolo, kSoloInOutGlobal, 0), SoloKindCode::kOutputGroupMaster)
        << "the kind moved back";
    ASSERT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kOn, 2), 1) << "master 3's solo came back";
    ASSERT_EQ(api->setValue(kSetupGroupSoloChOn, kOn, 7, 1, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kBackup, 2), 1) << "master 3's solo went to its backup";
    settle();
    console().setWireRate(0);
    EXPECT_EQ(askedBesideTheRest(requests), 0) << requestedSince(requests);
    EXPECT_TRUE(apart().empty()) << ::testing::PrintToString(apart());
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A cell the editor sent stays sent when a later edit's rules change it and put it back. The
// console's surface solos output group master 3 and takes the solo off again while the editor
// solos it; the console takes the editor's solo after its own two, the editor its reports after
// the solo and after the solo kind moved to the inputs, whose rules take master 3's solo off into
// its backup and bring it back. The reports of the surface's solo cross the editor's: the cell is
// asked for.
TEST_F(Synchronisation, ACellSentAndPutBackByALaterEditsRulesIsAskedForWhenACrossingReportsIt)
{
    using namespace SoloOnParam;
    using namespace SoloStateParam;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kSetupSolo, SoloParam::kSoloSolo, 0, 1));
    settle();
    const auto apart = [this] {
        return elementsApart({kSetupSoloMasterOn, kSetupGroupSoloChOn, kSetupGroupSoloMasterOn, kBackupSolo});
    };
    ASSERT_TRUE(apart().empty()) << ::testing::PrintToString(apart());
    ASSERT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kOn, 2), 0);

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kSetupGroupSoloMasterOn, kOn, 2, 1), kStatusOk);
    ASSERT_EQ(console().setValueAtConsole(kSetupGroupSoloMasterOn, kOn, 2, 0), kStatusOk);
    ASSERT_EQ(api->setValue(kSetupGroupSoloMasterOn, kOn, 2, 1, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kSetupGroupSoloMasterOn, kOn, 2, 1));
    EXPECT_NE(api->setValue(kBackupSolo, kSoloInOutGlobal, 0, SoloKindCode::kInput, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kOn, 2), 1) << "master 3's solo came back";
    settle();
    console().setWireRate(0);

    EXPECT_EQ(console().value(kSetupGroupSoloMasterOn, kOn, 2), 1);
    EXPECT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kOn, 2), 1);
    EXPECT_TRUE(apart().empty()) << ::testing::PrintToString(apart());
    expectBothEndsEqual();
}

// The console's surface unpairs buses 5 and 6 from bus 6 as the editor sends an edit of bus 6 to
// the stereo bus, which its rule, the pair still on here, copies to bus 5; then the editor unpairs
// them from bus 5. The console took the edit unpaired. Its reports reach the editor after its
// own unpairing: bus 6's pair flag with the value the editor's rule wrote last, bus 5's with the
// value the editor sent. Each looks like an answer to the editor's unpairing, yet the first
// crossed the edit of bus 6, and what the editor's rule copied to bus 5 is asked for. So it is
// when a round asks for every bus's pair flag meanwhile: the reports that were on their way
// before its requests are no answers.
TEST_F(Synchronisation, ARuleWriteTheConsolesSurfaceMadeFirstStillCrossesTheEditsThatReadIt)
{
    using namespace BusToStereoParam;
    constexpr int kBus1 = 0;
    constexpr int kBus3 = 2;
    constexpr int kBus5 = 4;
    constexpr int kBus6 = 5;
    struct Case
    {
        const char* what;
        bool roundAsksThePairFlags;
    };
    const Case kCases[] = {
        {"no round open", false},
        {"a round asking for every bus's pair flag", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const int bus : {kBus5, kBus6}) {
            if (api->getRawValue(kBusToStereo, kBusToStereoOn, bus) != 0)
                ASSERT_EQ(api->setValue(kBusToStereo, kBusToStereoOn, bus, 0, TMemAPIBasic::allCellFlags(), 1), 0);
        }
        for (const auto& [bus, on] : {std::pair{kBus1, 0}, std::pair{kBus3, 0}, std::pair{kBus5, 1}}) {
            if (api->getRawValue(kBusPair, PairParam::kPair, bus) != on)
                ASSERT_EQ(api->setValue(kBusPair, PairParam::kPair, bus, on, TMemAPIBasic::allCellFlags(), 1), 0);
        }
        settle();
        ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
        ASSERT_EQ(console().value(kBusPair, PairParam::kPair, kBus6), 1);

        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        if (c.roundAsksThePairFlags) {
            // Both ends pair buses 1-2 and 3-4 at once: the editor asks for those pair flags.
            for (const int bus : {kBus1, kBus3}) {
                ASSERT_EQ(console().setValueAtConsole(kBusPair, PairParam::kPair, uint32_t(bus), 1), kStatusOk);
                ASSERT_EQ(api->setValue(kBusPair, PairParam::kPair, bus, 1, TMemAPIBasic::allCellFlags(), 1), 0);
            }
            ASSERT_TRUE(deliverUntil([&] { return console().nextDueMicros() < 0 && api->isConfirming(); }));
        }
        ASSERT_EQ(console().setValueAtConsole(kBusPair, PairParam::kPair, kBus6, 0), kStatusOk);
        ASSERT_EQ(api->setValue(kBusToStereo, kBusToStereoOn, kBus6, 1, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_EQ(api->getRawValue(kBusToStereo, kBusToStereoOn, kBus5), 1) << "the editor's rule copies it";
        ASSERT_TRUE(consoleHolds(kBusToStereo, kBusToStereoOn, kBus6, 1));
        ASSERT_EQ(api->setValue(kBusPair, PairParam::kPair, kBus5, 0, TMemAPIBasic::allCellFlags(), 1), 0);
        if (c.roundAsksThePairFlags)
            ASSERT_TRUE(untilTheEditorAsks());
        settle();
        console().setWireRate(0);

        EXPECT_EQ(console().value(kBusToStereo, kBusToStereoOn, kBus5), 0) << "the console took the edit unpaired";
        EXPECT_EQ(api->getRawValue(kBusToStereo, kBusToStereoOn, kBus5), 0);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    }
}

// Switching the exclusive solo clears every solo; its rule writes the solo state and marks those
// cells to go out as well. The console's same rule writes them there and reports them before
// their own messages arrive, so the reports reach the editor after its next edit, a group
// master's solo, has written the state again: reports from behind, not changes at the console.
// Soloing an output group master while nothing is soloed also moves the kind the console's
// channels follow, which the console does on its own and the editor does with it.
TEST_F(Synchronisation, TheReportsOfASoloStateARuleWroteAndSentAreNoConsoleChangeAfterALaterEdit)
{
    using namespace SoloStateParam;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_EQ(api->setValue(kSetupGroupSoloMasterOn, 0, 0, 1, flags, 1), 0);
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    ASSERT_EQ(api->getRawValue(kBackupSolo, kSoloLocal, 0), 1);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const int requests = console().parameterRequestCount();
        const int exclusive = api->getRawValue(kSetupSolo, SoloParam::kSoloSel, 0);
        ASSERT_EQ(api->setValue(kSetupSolo, SoloParam::kSoloSel, 0, 1 - exclusive, flags, 1), 0);
        ASSERT_EQ(api->getRawValue(kBackupSolo, kSoloLocal, 0), 0) << "every solo cleared";
        ASSERT_EQ(api->setValue(kSetupGroupSoloMasterOn, 0, 1, 1, flags, 1), 0);
        ASSERT_EQ(api->getRawValue(kBackupSolo, kSoloLocal, 0), 1);
        settle();
        EXPECT_EQ(askedBesideTheRest(requests), 0) << requestedSince(requests);
        for (const uint32_t param : {kSoloLocal, kSoloInOutLocal, kSoloInOutGlobal, kSoloInOutGlobalBK}) {
            SCOPED_TRACE(cellName(kBackupSolo, param, 0));
            EXPECT_EQ(api->getRawValue(kBackupSolo, int(param), 0), console().value(kBackupSolo, param, 0));
        }
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    }
}

// What an effect edit writes beside the edited cell goes out as sent, and the console, which
// has no effect editors, writes none of it: the other half of a unit's wide delay time, the
// unit's tempo copy. No report of them ever comes; a later change at the console's surface back
// to a value the editor wrote there is a change, not a report from behind.
TEST_F(Synchronisation, WhatAnEffectEditWritesBesideItIsNeverReportedAndALaterConsoleChangeToItsValueIsTaken)
{
    constexpr uint32_t kUnit = 1;
    constexpr int32_t kMonoDelay = 7;
    constexpr uint32_t kHigh = EffectParam::kEffectParam1;
    struct Case
    {
        const char* what;
        std::tuple<uint32_t, uint32_t, uint32_t> aside;
    };
    const Case kCases[] = {
        {"the wide delay time's low half", {kEffect, kHigh + 1, kUnit}},
        {"the unit's tempo copy", {kBackupEffect, 12, kUnit}},
    };
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (api->getRawValue(kEffect, EffectParam::kEffectType, kUnit) != kMonoDelay)
            ASSERT_NO_FATAL_FAILURE(reportAtConsole(kEffect, EffectParam::kEffectType, kUnit, kMonoDelay));
        const auto& [element, param, channel] = c.aside;
        // Delay times in tenths of a millisecond: 10000 is (0, 10000) in the two halves, 20001
        // is (1, 3617).
        std::vector<int32_t> written;
        for (const int32_t time : {10000, 20001, 30000, 5000}) {
            ASSERT_EQ(api->setValue(kEffect, kHigh, kUnit, time, flags, 1), 0);
            written.push_back(api->getRawValue(int(element), int(param), int(channel)));
            settle();
        }
        ASSERT_EQ(console().value(element, param, channel), written.back());
        const auto earlier = std::find_if(written.begin(), written.end() - 1,
                                          [&](int32_t value) { return value != written.back(); });
        ASSERT_NE(earlier, written.end() - 1);
        ASSERT_EQ(console().setValueAtConsole(element, param, channel, *earlier), kStatusOk);
        settle();
        EXPECT_EQ(api->getRawValue(int(element), int(param), int(channel)), *earlier);
        EXPECT_EQ(console().value(element, param, channel), *earlier);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    }
}

// The console moves the kind its channels follow whenever the kind soloed changes; the editor
// moves it with its own edit, so the channels' ON keys show it at once and the console's report
// of it is no change.
TEST_F(Synchronisation, TheSoloKindTheChannelsFollowMovesWithTheEditorsEditAsAtTheConsole)
{
    using namespace SoloStateParam;
    using namespace SoloKindCode;
    struct Step
    {
        const char* what;
        uint32_t element;
        uint32_t channel;
        int32_t value;
        int32_t local;
        int32_t followed;
    };
    const Step kSteps[] = {
        {"an output group master soloed", kSetupGroupSoloMasterOn, 0, 1, kOutputGroupMaster, kOutputGroupMaster},
        {"a bus soloed", kSetupSoloMasterOn, 0, 1, kOutputMaster, kOutputMaster},
        {"an input soloed", kSetupSoloChOn, 3, 1, kInput, kInput},
        {"the input released: the bus's solo comes back", kSetupSoloChOn, 3, 0, kOutputMaster, kOutputMaster},
    };
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        const int requests = console().parameterRequestCount();
        ASSERT_EQ(api->setValue(int(step.element), SoloOnParam::kOn, int(step.channel), step.value, flags, 1), 0);
        EXPECT_EQ(api->getRawValue(kBackupSolo, kSoloInOutLocal, 0), step.local);
        EXPECT_EQ(api->getRawValue(kBackupSolo, kSoloInOutGlobal, 0), step.followed) << "before the console's report";
        settle();
        EXPECT_EQ(console().value(kBackupSolo, kSoloInOutGlobal, 0), step.followed);
        EXPECT_EQ(api->getRawValue(kBackupSolo, kSoloInOutGlobal, 0), step.followed);
        EXPECT_EQ(askedBesideTheRest(requests), 0) << requestedSince(requests);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    }
}

// Solo keys pressed and faders moved at the editor at the pace of the stress runs. Whenever the
// kind soloed changes, the console moves the kind its channels follow on its own, and the editor
// with it: the faders' rules read that kind, and the console's reports of it cross none of the
// edits that follow before they arrive. Most edits write the kind soloed: its reports fall a
// hundred writes behind and are each still known as a write's.
TEST_F(Synchronisation, SoloKeysPressedAtTheEditorKeepTheSoloKindsEqualAskingNextToNothing)
{
    std::vector<SyncCell> soloCells;
    for (const SyncCell& cell : transmittedCells()) {
        if (cell.element == kSetupSoloChOn || cell.element == kSetupSoloMasterOn || cell.element == kSetupGroupSoloChOn
            || cell.element == kSetupGroupSoloMasterOn || cell.element == kBusFader || cell.element == kAUXFader
            || cell.element == kStereoFader)
            soloCells.push_back(cell);
    }
    ASSERT_FALSE(soloCells.empty());
    for (const uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        std::vector<Edit> edits;
        {
            std::lock_guard lock(*api);
            edits = randomEditsByElement(*api->memory(), soloCells, seed, 400);
        }
        const int requests = console().parameterRequestCount();
        editInTimeAtBothEnds(edits, {}, {});
        // At most the round of a rest that ends the records of many edits.
        EXPECT_LE(console().parameterRequestCount() - requests, int(edits.size()) / 100) << requestedSince(requests);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
        for (uint32_t param = 0; param < 5; ++param)
            EXPECT_EQ(api->getRawValue(kBackupSolo, int(param), 0), console().value(kBackupSolo, param, 0)) << param;
    }
}

// The console's surface turns AUX 3's front-surround pairing on as the editor pairs AUX 3 and 4:
// the console refuses the pair without a word, and its report of the setting puts the editor's
// pair flags in doubt. The editor then turns AUX 4's insert on, which its rule, paired here,
// copies to AUX 3; the console takes it unpaired. Before the editor asks, the console's surface
// turns the setting off and pairs the two AUX itself: its report holds the pair flag the editor
// holds, yet the value the console held before it, when the insert arrived, was another.
TEST_F(Synchronisation, AReportOfACellInDoubtCrossesTheEditsThatReadItWhateverTheyRead)
{
    using namespace PairParam;
    using namespace InsertParam;
    constexpr int kAux3 = 2;
    constexpr int kAux4 = 3;
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kSceneSurroundMode, 0, 0, SurroundMode::k51));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kAUXPair, kPair, kAux3, 0));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kAUXPair, kPairFS, kAux3, 0));
    for (const int aux : {kAux3, kAux4})
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kAUXInsert, kInsertOn, aux, 0));
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kAUXPair, kPairFS, kAux3, 1), kStatusOk);
    ASSERT_EQ(api->setValue(kAUXPair, kPair, kAux3, 1, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kAUXPair, kPairFS, kAux3) == 1; }));
    ASSERT_EQ(console().value(kAUXPair, kPair, kAux3), 0) << "the console refused the pair";
    ASSERT_EQ(api->setValue(kAUXInsert, kInsertOn, kAux4, 1, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_EQ(api->getRawValue(kAUXInsert, kInsertOn, kAux3), 1) << "the editor's rule copies it";
    ASSERT_TRUE(consoleHolds(kAUXInsert, kInsertOn, kAux4, 1));
    ASSERT_EQ(console().setValueAtConsole(kAUXPair, kPairFS, kAux3, 0), kStatusOk);
    ASSERT_EQ(console().setValueAtConsole(kAUXPair, kPair, kAux3, 1), kStatusOk);
    settle();
    console().setWireRate(0);

    EXPECT_EQ(console().value(kAUXInsert, kInsertOn, kAux3), 0) << "the console took the insert unpaired";
    EXPECT_EQ(api->getRawValue(kAUXInsert, kInsertOn, kAux3), 0);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A recall writes cells no recalled item carries through the rules its changes run: a change of
// the surround mode turns every monitor bus on. The console's surface changes the mode and turns
// a bus off as the editor's recall of a scene on the editor's mode is on its way: the mode changes
// only at the console, so only its rule runs and turns the bus on again. The editor's rule wrote
// nothing; the recall crossed, and what its rules may write is asked for with the scene.
TEST_F(Synchronisation, WhatACrossingRecallsRulesWriteOutsideTheSceneIsAskedFor)
{
    ASSERT_EQ(api->setValue(kSceneSurroundMode, 0, 0, SurroundMode::k51, TMemAPIBasic::allCellFlags(), 1), 0);
    settle();
    ASSERT_EQ(console().libraryFunctionAtConsole(
                  consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, 5, 0, 0)),
              kStatusOk);
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    console().setValueAtConsole(kSceneSurroundMode, 0, 0, SurroundMode::k31);
    console().setValueAtConsole(kSetupSurrMoniBus, MonitorBusParam::kMonitorBusOn, 2, 0);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    settle();
    console().setWireRate(0);
    EXPECT_EQ(console().value(kSetupSurrMoniBus, MonitorBusParam::kMonitorBusOn, 2), 1) << "the console's rule ran";
    EXPECT_EQ(api->getRawValue(kSetupSurrMoniBus, MonitorBusParam::kMonitorBusOn, 2), 1);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A recall writes the effect units' tempo mirror outside the scene, from the effects it leaves
// in the units. The console's surface recalls a scene that holds another value in one of unit 2's
// parameters, replacing it there, as the editor's edit making the effects recall safe is on its
// way; here the recall keeps the unit. The recall crossed: the scene is asked for, and with it
// what the upkeep of the effect units wrote outside it.
TEST_F(Synchronisation, WhatACrossingRecallsEffectUpkeepWritesOutsideTheSceneIsAskedFor)
{
    constexpr uint32_t kUnit = 1;
    constexpr uint32_t kParam24 = EffectParam::kEffectParam1 + 23;
    constexpr uint32_t kMirror24 = BackupEffectParam::kEffectTempoBasePrm1 + 23;
    constexpr uint32_t kRecallSafeOn = 0;
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kSetupPreference, 0, PreferenceChannel::kGlobalRecallSafe, 1));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kGlobalRecallSafeEnable, kRecallSafeOn, 0, 1));
    settle();
    ASSERT_EQ(console().libraryFunctionAtConsole(
                  consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, 5, 0, 0)),
              kStatusOk);
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kEffect, kParam24, kUnit, 462));
    settle();
    const std::vector<SyncCell> mirror = [] {
        std::vector<SyncCell> cells;
        for (uint32_t unit = 0; unit < EffectParam::kEffectUnitCount; ++unit)
            for (uint32_t p = BackupEffectParam::kEffectTempoBasePrm1; p <= BackupEffectParam::kEffectTempoBaseBPM; ++p)
                cells.push_back({int(kBackupEffect), int(p), int(unit)});
        return cells;
    }();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    ASSERT_TRUE(cellsApart(mirror).empty()) << ::testing::PrintToString(cellsApart(mirror));

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().libraryFunctionAtConsole(
                  consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0)),
              kStatusOk);
    ASSERT_EQ(api->setValue(kGlobalRecallSafeEffect, 0, 0, 1, TMemAPIBasic::allCellFlags(), 1), 0);
    settle();
    console().setWireRate(0);
    EXPECT_NE(console().value(kEffect, kParam24, kUnit), 462) << "the console's recall replaced the unit";
    EXPECT_EQ(console().value(kBackupEffect, kMirror24, kUnit), console().value(kEffect, kParam24, kUnit));
    EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    EXPECT_TRUE(cellsApart(mirror).empty()) << ::testing::PrintToString(cellsApart(mirror));
}

// A change at the console's surface of a cell of the scene marks the scene edited there; the
// editor stores the change without marking it and takes the mark as the console reports it, so
// both ends show the same mark even where the console's own changes cleared it meanwhile.
TEST_F(Synchronisation, AFaderMovedAtTheConsoleMarksTheSceneEditedAtBothEndsByTheConsolesReport)
{
    const uint32_t kEdited = BackupMemoryParam::kEditFlag;
    if (api->getRawValue(kBackupMemoryScene, int(kEdited), 0) != 0)
        ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, 5, 0, 0), kStatusOk);
    settle();
    ASSERT_EQ(api->getRawValue(kBackupMemoryScene, int(kEdited), 0), 0);
    ASSERT_EQ(console().value(kBackupMemoryScene, kEdited, 0), 0);
    const int requests = console().parameterRequestCount();
    ASSERT_NO_FATAL_FAILURE(reportAtConsole(kInputFader, 0, 4, 480));
    settle();
    EXPECT_EQ(console().value(kBackupMemoryScene, kEdited, 0), 1);
    EXPECT_EQ(api->getRawValue(kBackupMemoryScene, int(kEdited), 0), 1) << "the console's report of the mark";
    EXPECT_EQ(askedBesideTheRest(requests), 0) << requestedSince(requests);
    EXPECT_TRUE(cellsApart({{int(kBackupMemoryScene), int(kEdited), 0}}).empty());
}

// A transmit of the library items the user picked may name a current effect unit: the console
// writes it as a recall of that unit and keeps the unit's derived cells from what it received, so
// the editor keeps its own from what it sent.
TEST_F(Synchronisation, ACurrentEffectUnitSentAloneLeavesItsDerivedCellsAlikeAtBothEnds)
{
    constexpr uint32_t kUnit = 1;
    constexpr uint32_t kParam25 = EffectParam::kEffectParam1 + 24;
    const std::vector<SyncCell> derived = [] {
        std::vector<SyncCell> cells;
        for (uint32_t unit = 0; unit < EffectParam::kEffectUnitCount; ++unit) {
            for (uint32_t p = BackupEffectParam::kEffectTempoBasePrm1; p <= BackupEffectParam::kEffectTempoBaseBPM; ++p)
                cells.push_back({int(kBackupEffect), int(p), int(unit)});
            for (uint32_t p = EffectAdditionalParam::kEffectAddParam1; p <= EffectAdditionalParam::kEffectAddParam3; ++p)
                cells.push_back({int(kEffectAdditional), int(p), int(unit)});
        }
        return cells;
    }();
    const int32_t before = api->getRawValue(int(kEffect), int(kParam25), int(kUnit));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kEffect, kParam25, kUnit, before == 40 ? 41 : 40));
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    ASSERT_TRUE(cellsApart(derived).empty()) << ::testing::PrintToString(cellsApart(derived));

    const int wireItem = NS_Sysex::bulkWireItem('E', 8448 + int(kUnit));
    const int itemsBefore = console().bulkItemsReceived();
    const int result = run([&] {
        auto subset = std::make_unique<TLibrarySubset>();
        (*subset)[QLatin1Char('E')][8448 + int(kUnit)] = true;
        return api->transmitAll(true, nullptr, std::move(subset), nullptr);
    });
    ASSERT_EQ(result, kTransferOk);
    ASSERT_GT(console().bulkItemsReceived(), itemsBefore) << "item " << wireItem;
    settle();
    EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    EXPECT_TRUE(cellsApart(derived).empty()) << ::testing::PrintToString(cellsApart(derived));
}

// With the scene copies kept and the automix running, a recall saves the live scene, edits and
// all, into the second copy of the scene it leaves, at each end from its own live scene. The
// console's surface moves a fader as the editor's recall is on its way: the console saves the
// move, the editor does not. The crossing puts that second copy in doubt with the recall, and the
// console's answer is taken as it holds it.
TEST_F(Synchronisation, TheSecondCopyACrossingRecallSavesIsAskedFor)
{
    ASSERT_NO_FATAL_FAILURE(keepSecondCopiesUnderAutomix());
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    ASSERT_EQ(api->setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 1), 0);
    settle();
    ASSERT_TRUE(libraryDifferences().empty()) << ::testing::PrintToString(libraryDifferences());
    // The second move's report waits on the wire behind the first's until after the recall.
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    console().setValueAtConsole(kInputFader, 0, 3, 650);
    console().setValueAtConsole(kInputFader, 0, 3, 700);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 6, 0, 0), kStatusOk);
    settle();
    console().setWireRate(0);
    const std::vector<std::string> differ = libraryDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
}

// With the scene copies kept and the automix running, the console's surface recalls one scene and
// moves a fader as the editor's recall of another is on its way. At the console the editor's
// recall leaves the surface's scene and saves the moved fader into its second copy; at the editor
// the surface's recall arrives last and leaves the editor's own scene. That second copy is written
// at the console only, and is asked for with the crossing.
TEST_F(Synchronisation, TheSecondCopyOfTheSceneACrossingRecallLeftAtTheConsoleIsAskedFor)
{
    ASSERT_NO_FATAL_FAILURE(keepSecondCopiesUnderAutomix());
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    settle();
    ASSERT_TRUE(libraryDifferences().empty()) << ::testing::PrintToString(libraryDifferences());
    // The surface's recall and move wait on the wire until after the editor's recall.
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().libraryFunctionAtConsole(
                  consoleLibraryFunction(NS_Sysex::kFunctionRecall, kLibraryScene, 6, 0, 0)),
              kStatusOk);
    console().setValueAtConsole(kInputFader, 0, 3, 650);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    settle();
    console().setWireRate(0);
    const std::vector<std::string> differ = libraryDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
}

// With the scene copies kept and the automix running, a recall made offline saves the edited
// scene into the second copy of the scene it leaves: a library slot, which a transfer of the
// current memory alone does not carry. The recall stays recorded through such a transfer, and
// the next receive of all libraries still has it to ask about.
TEST_F(Synchronisation, ARecallMadeOfflineThatSavedASecondCopyWaitsForATransferOfAllLibraries)
{
    ASSERT_NO_FATAL_FAILURE(keepSecondCopiesUnderAutomix());
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    settle();

    api->setOnline(false);
    // The fader the recall sets back counts no more; the one moved after it does.
    ASSERT_EQ(api->setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 6, 0, 0), kStatusOk);
    const int recalled = api->getValue(kInputFader, 0, 3);
    ASSERT_EQ(api->setValue(kInputFader, 0, 3, recalled == 600 ? 610 : 600, TMemAPIBasic::allCellFlags(), 1), 0);
    api->setOnline(true);
    ASSERT_EQ(api->offlineEditCount(), 2) << "the fader moved after the recall, and the recall";

    ASSERT_EQ(receive(false), kTransferOk);
    EXPECT_EQ(api->offlineEditCount(false), 0);
    EXPECT_EQ(api->offlineEditCount(), 1) << "the second copy the recall saved into";
    ASSERT_EQ(receive(true), kTransferOk);
    EXPECT_EQ(api->offlineEditCount(), 0);
}

// A transfer that fails or is called off carried nothing for certain: the cells and the library
// actions made offline all stay recorded, whatever part of the memory they changed.
TEST_F(Synchronisation, ATransferThatFailsOrIsCancelledForgetsNothingMadeOffline)
{
    struct Case
    {
        const char* what;
        bool receive;
        int result;
        std::function<void(CConsoleEmulator&, bool)> fault; // made before the transfer, or taken back
        bool cancel; // the test cancels once the link has gone quiet
    };
    const auto dropAnswer = [](CConsoleEmulator& c, bool on) {
        if (on)
            c.dropNext(1);
    };
    const Case kCases[] = {
        {"a receive whose answer is lost", true, kTransferTimedOut, dropAnswer, false},
        {"a receive cancelled while it waits", true, kTransferCancelled, dropAnswer, true},
        {"a receive of an item the editor cannot take", true, int(int16_t(kStatusBadLayout)),
         [](CConsoleEmulator& c, bool on) { c.setBulkItem('S', 256, on ? pattern(100, 7) : Bytes{}); }, false},
        {"a transmit whose answer is lost", false, kTransferTimedOut, dropAnswer, false},
    };
    int level = 300;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        api->setOnline(false);
        ASSERT_EQ(api->setValue(kInputFader, 0, 4, ++level, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, 7, 0, 0), kStatusOk);
        api->setOnline(true);
        ASSERT_EQ(api->offlineEditCount(), 2);
        ASSERT_EQ(api->offlineEditCount(false), 1);

        c.fault(console(), true);
        const auto transfer = [&] {
            return c.receive ? api->receiveAll(false, &progress, nullptr) : api->transmitAll(false, &progress, nullptr);
        };
        EXPECT_EQ(c.cancel ? run(transfer, [&] { api->cancelBulk(kTransferCancelled); }) : run(transfer), c.result);
        c.fault(console(), false);
        EXPECT_EQ(api->offlineEditCount(), 2);
        EXPECT_EQ(api->offlineEditCount(false), 1);

        ASSERT_EQ(transmit(true), kTransferOk);
        EXPECT_EQ(api->offlineEditCount(), 0) << "a transfer that went through took them all";
    }
}

// A clear or a protection of an entry in the editor's Library window crosses a store into the
// same entry at the console's surface: the console stores first and then takes the editor's
// change, the editor repeats the store over its change (or, protected, refuses it). No
// edit of the editor's is unconfirmed: the entry its function wrote is what the store crossed,
// and it is asked for.
TEST_F(Synchronisation, AnEntryTheEditorWritesAsTheConsoleStoresIntoItIsAskedFor)
{
    struct Case
    {
        const char* what;
        int code;
    };
    const Case kCases[] = {
        {"cleared", NS_Sysex::kFunctionClear},
        {"protected", NS_Sysex::kFunctionProtect},
    };
    constexpr int kEntry = 8;
    constexpr uint32_t kChannel = 5;
    const NS_Sysex::LibraryFunction store =
        consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryChannel, kEntry, 0, int(kChannel));
    int32_t fader = 200;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The entry holds the channel at both ends, and the channel has moved on since: all at
        // the console's surface.
        ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, kChannel, fader += 100), kStatusOk);
        ASSERT_EQ(console().libraryFunctionAtConsole(store), kStatusOk);
        ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, kChannel, fader += 100), kStatusOk);
        settle();
        ASSERT_TRUE(libraryDifferences().empty()) << ::testing::PrintToString(libraryDifferences());
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        ASSERT_EQ(console().libraryFunctionAtConsole(store), kStatusOk);
        ASSERT_EQ(libraryFunctionAtEditor(c.code, kLibraryChannel, kEntry, 0, int(kChannel)), kStatusOk);
        settle();
        console().setWireRate(0);
        const std::vector<std::string> differ = libraryDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
        EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    }
}

// A title, a protection or a patch link the editor gives an entry writes nothing of the current
// data: only a library function of the console into the entry can cross it. The user names and
// protects entries in the editor and later moves a fader at the console: nothing is asked for.
// A channel entry's protection has no message of its own: it stays the editor's, and an answer
// for the entry would have taken it away.
TEST_F(Synchronisation, EntriesTheEditorTitlesAloneAreNotAskedForOnALaterConsoleEdit)
{
    constexpr int kEntry = 8;
    constexpr int kScene = 3;
    ASSERT_EQ(console().libraryFunctionAtConsole(
                  consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryChannel, kEntry, 0, 5)),
              kStatusOk);
    ASSERT_EQ(console().libraryFunctionAtConsole(
                  consoleLibraryFunction(NS_Sysex::kFunctionStore, kLibraryScene, kScene, 0, 0)),
              kStatusOk);
    settle();
    const int channelRequests = console().bulkRequestCount(NS_Sysex::bulkTypeOfLibrary(kLibraryChannel));
    const int sceneRequests = console().bulkRequestCount(NS_Sysex::kBulkTypeScene);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionTitle, kLibraryChannel, kEntry, 0, 5), kStatusOk);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionProtect, kLibraryChannel, kEntry, 0, 5), kStatusOk);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionTitle, kLibraryScene, kScene, 0, 0), kStatusOk);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionProtect, kLibraryScene, kScene, 0, 0), kStatusOk);
    settle();
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 5, 321), kStatusOk);
    settle();
    EXPECT_EQ(console().bulkRequestCount(NS_Sysex::bulkTypeOfLibrary(kLibraryChannel)), channelRequests);
    EXPECT_EQ(console().bulkRequestCount(NS_Sysex::kBulkTypeScene), sceneRequests);
    std::lock_guard lock(*api);
    EXPECT_TRUE(api->libraryOf(kLibraryChannel)->isProtected(kEntry));
    ASSERT_EQ(api->libraryOf(kLibraryChannel)->setProtect(kEntry, false, TMemAPIBasic::allCellFlags()), kStatusOk);
    EXPECT_TRUE(libraryDifferences().empty()) << ::testing::PrintToString(libraryDifferences());
}

// A round whose answers are lost on the console's wire does not hold the confirmation open:
// after the link's request timeout without a word of the round's answers, its cells are asked
// for once more, and a later crossing is asked for as before.
TEST_F(Synchronisation, ARoundWhoseAnswersAreLostIsAskedAgainAfterTheRequestTimeout)
{
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_NO_FATAL_FAILURE(crossFader(3, 300, 700));
    ASSERT_NO_FATAL_FAILURE(loseTheNextRoundsAnswers());
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 300) << "the answers were lost";
    // Within the request timeout, the round is still open.
    for (int64_t ms = 0; ms < kRequestTimeoutMs / 2; ms += kStepMs)
        passTime(kStepMs);
    EXPECT_TRUE(api->isConfirming());
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 700);
    ASSERT_NO_FATAL_FAILURE(crossFader(4, 250, 650));
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 4), 650);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    console().setWireRate(0);
}

// A round whose answer is held up on the console's wire past the request timeout is asked once
// more; meanwhile the editor edits a fader the console's surface moved first. The late answer
// arrives ahead of the retry's own and must not end the retry, which waits for the edit: the
// console's report of its fader comes after it and still crosses the edit.
TEST_F(Synchronisation, ALateAnswerOfAnExpiredRoundEndsNoLaterRound)
{
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(api->setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, 2, 500));
    settle();
    // The edit before the rest is noted; its round goes out and the console's wire stands still.
    ASSERT_EQ(api->setValue(kInputFader, 0, 2, 520, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, 2, 520));
    const int before = console().parameterRequestCount();
    ASSERT_TRUE(untilTheEditorAsks());
    ASSERT_TRUE(console().nextDueMicros() >= 0) << "the answer waits on the console's wire";
    // The request timeout passes for the editor alone: the round is asked once more, after an
    // edit the console's surface crossed.
    for (int64_t ms = 0; ms <= kRequestTimeoutMs; ms += kStepMs) {
        clock.advance(kStepMs);
        QCoreApplication::processEvents();
    }
    ASSERT_NO_FATAL_FAILURE(crossFader(5, 300, 700));
    ASSERT_TRUE(untilTheEditorAsks()) << requestedSince(before);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, 5), 700);
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 5), console().value(kInputFader, 0, 5)) << requestedSince(before);
    EXPECT_EQ(console().value(kInputFader, 0, 5), 700);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    console().setWireRate(0);
}

// A console that answers no request for a while: after each of three edits the rest's round is
// asked, asked again and given up, and then the editor asks nothing more while nothing is sent or
// heard. Once the
// console answers again, a crossing is still found, and the round that asks for it ends and
// ends every record with it.
TEST_F(Synchronisation, RoundsGivenUpToASilentConsoleAskNoMoreAndLeaveTheNextRoundItsEnd)
{
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(api->setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, 2, 500));
    console().setSilent(true);
    const int before = console().parameterRequestCount();
    // Each edit's rest asks a round, which is lost, asked again and given up.
    for (int32_t edit = 0; edit < 3; ++edit) {
        ASSERT_EQ(api->setValue(kInputFader, 0, 2, 510 + edit, TMemAPIBasic::allCellFlags(), 1), 0);
        for (int64_t ms = 0; ms < 3 * kRequestTimeoutMs; ms += 100)
            passTime(100);
    }
    const int askedLate = console().parameterRequestCount();
    EXPECT_GE(askedLate - before, 6) << requestedSince(before);
    for (int64_t ms = 0; ms < 4 * kRequestTimeoutMs; ms += 100)
        passTime(100);
    EXPECT_EQ(console().parameterRequestCount(), askedLate) << requestedSince(before);
    console().setSilent(false);
    ASSERT_NO_FATAL_FAILURE(crossFader(5, 300, 700));
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 5), 700);
    EXPECT_EQ(console().value(kInputFader, 0, 5), 700);
    EXPECT_EQ(api->confirmationRecords().notedCells, 0U);
    EXPECT_FALSE(api->isConfirming());
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    console().setWireRate(0);
}

// The console goes on talking while a round's answers are lost: its surface moves a fader the
// round did not ask about once a second, or the meters it streams keep its wire nearly full.
// What it says answers nothing the editor asked, so it does not keep the round alive: the round
// is asked once more within twice the request timeout (the wire may have held the answers up by
// one timeout at the most), and the editor shows the console's value.
TEST_F(Synchronisation, ALostRoundIsAskedAgainWhileTheConsoleReportsOtherCells)
{
    struct Case
    {
        const char* what;
        int meterStreams; // of 16 channels, each 42 bytes every 100 ms
        bool faderMoves;
        int64_t mostRetryMs; // from the loss
    };
    // Seven streams carry 94 % of the DIN wire's 3,125 bytes a second.
    const Case kCases[] = {
        {"a fader moved at the console once a second", 0, true, kRequestTimeoutMs + 1000},
        {"meters streaming on a nearly full wire", 7, false, 2 * kRequestTimeoutMs + 1000},
    };
    constexpr int64_t kTalkingMs = 30'000;
    constexpr int64_t kStepOfTalkMs = 100;
    const auto askForMeters = [&](int streams) {
        for (int k = 0; k < streams; ++k) {
            uint8_t message[NS_Sysex::kSysexShortCapacity];
            console().receive(NS_Sysex::buildMeterRequest(message, console().deviceNumber(), {0, 0, 16 * k, 16}),
                              message);
        }
    };
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    uint32_t crossed = 3;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(crossFader(crossed, 300, 700));
        ASSERT_NO_FATAL_FAILURE(loseTheNextRoundsAnswers());
        ASSERT_EQ(api->getRawValue(kInputFader, 0, int(crossed)), 300) << "the answers were lost";
        const int firstRound = console().parameterRequestCount();
        const int64_t lostAt = clock.nowMs();

        std::optional<int64_t> retriedAt;
        int32_t other = 100;
        for (int64_t ms = 0; ms < kTalkingMs; ms += kStepOfTalkMs) {
            // The editor repeats its meter requests within the console's hold.
            if (c.meterStreams > 0 && ms % 5000 == 0)
                askForMeters(c.meterStreams);
            if (c.faderMoves && ms % 1000 == 0)
                ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 12, other += 10), kStatusOk);
            ASSERT_TRUE(passTime(kStepOfTalkMs)) << "the program's threads did not catch up";
            if (!retriedAt && console().parameterRequestCount() > firstRound)
                retriedAt = clock.nowMs();
        }
        ASSERT_TRUE(retriedAt.has_value()) << "the lost round was not asked again";
        RecordProperty("retry_after_ms_fader_" + std::to_string(crossed), int(*retriedAt - lostAt));
        EXPECT_LE(*retriedAt - lostAt, c.mostRetryMs);
        EXPECT_EQ(api->getRawValue(kInputFader, 0, int(crossed)), 700);
        if (c.faderMoves)
            EXPECT_EQ(api->getRawValue(kInputFader, 0, 12), other);
        uint8_t stop[NS_Sysex::kSysexShortCapacity];
        console().receive(NS_Sysex::buildMeterStop(stop, console().deviceNumber()), stop);
        settle();
        ++crossed;
    }
    console().setWireRate(0);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// The console answers a round's requests in order: an answer still missing when the round's last
// one comes was lost on the wire. Two faders crossed, the first answer lost: the editor asks for
// that fader once more and shows the console's value.
TEST_F(Synchronisation, AnAnswerLostBeforeTheRoundsLastIsAskedAgain)
{
    settle();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_NO_FATAL_FAILURE(crossFader(3, 300, 700));
    ASSERT_NO_FATAL_FAILURE(crossFader(5, 400, 800));
    // Both reports arrive before the editor's edits have rested: one round asks for both.
    ASSERT_TRUE(deliverUntil(
        [&] { return api->getRawValue(kInputFader, 0, 3) == 300 && api->getRawValue(kInputFader, 0, 5) == 400; }));
    console().dropNext(1);
    ASSERT_TRUE(waitFor([&] {
        passTime(kStepMs);
        return api->getRawValue(kInputFader, 0, 5) == 800;
    }));
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 300) << "the first answer was lost";
    settle();
    console().setWireRate(0);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 700);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A change at the console may carry the value the editor holds by the time it arrives, and still
// have crossed an edit made before that: the console's surface turns the output names' auto copy
// off, and the editor, its copy still on, edits a port's short name (its rule copies it into the
// long name and blanks the rest) and then turns the copy off too. The console took the name edit
// with its copy off and kept the long name; its report of the setting tells the editor nothing
// new about the setting, but the name edit worked from another value: it is asked about.
TEST_F(Synchronisation, AConsoleChangeToTheValueTheEditorHoldsNowStillCrossesEditsBeforeIt)
{
    constexpr uint32_t kPort = 2;
    constexpr uint32_t kCopy = NameAutoCopyParam::kNameOutputAutoCopy;
    constexpr uint32_t kLongChar = NameParam::kLongFirst + 6;
    if (api->getValue(kSetupNameAutoCopy, int(kCopy), 0) != 1)
        ASSERT_EQ(api->setValue(kSetupNameAutoCopy, int(kCopy), 0, 1, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_EQ(api->setValue(kSetupPortNameSlotOut, int(kLongChar), int(kPort), 'X', TMemAPIBasic::allCellFlags(), 1),
              0);
    settle();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kSetupNameAutoCopy, kCopy, 0, 0), kStatusOk);
    ASSERT_EQ(api->setValue(kSetupPortNameSlotOut, NameParam::kShortFirst + 1, int(kPort), 'Q',
                            TMemAPIBasic::allCellFlags(), 1),
              0);
    ASSERT_EQ(api->getRawValue(kSetupPortNameSlotOut, int(kLongChar), int(kPort)), NameParam::kBlank)
        << "the editor's copy rule ran";
    ASSERT_EQ(api->setValue(kSetupNameAutoCopy, int(kCopy), 0, 0, TMemAPIBasic::allCellFlags(), 1), 0);
    settle();
    console().setWireRate(0);
    EXPECT_EQ(console().value(kSetupPortNameSlotOut, kLongChar, kPort), 'X') << "the console copied nothing";
    EXPECT_EQ(api->getRawValue(kSetupPortNameSlotOut, int(kLongChar), int(kPort)), 'X');
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A round whose answers are lost, asked once more and lost again, is given up: the console owes
// the editor nothing any more. A report of a cell it asked for, made at the console's surface
// after the editor's next edit of the cell, is the console's newest value and shows as it comes.
TEST_F(Synchronisation, AReportAfterAGivenUpRoundShowsAsItComes)
{
    settle();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_NO_FATAL_FAILURE(crossFader(3, 300, 700));
    // The console says nothing while the editor asks, and nothing while it asks once more after
    // the request timeout.
    for (const char* round : {"the round", "the round asked again"}) {
        SCOPED_TRACE(round);
        const int requests = console().parameterRequestCount();
        console().setSilent(true);
        const bool asked = waitFor([&] {
            passTime(kStepMs);
            return console().parameterRequestCount() > requests;
        });
        console().setSilent(false);
        ASSERT_TRUE(asked);
    }
    ASSERT_TRUE(waitFor([&] {
        passTime(kStepMs);
        return !api->isConfirming();
    }));
    ASSERT_EQ(api->getRawValue(kInputFader, 0, 3), 300) << "both answers were lost";

    ASSERT_EQ(api->setValue(kInputFader, 0, 3, 900, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, 3, 900));
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, 3, 555), kStatusOk);
    ASSERT_EQ(console().setValueAtConsole(kStereoFader, 0, 1, 322), kStatusOk);
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kStereoFader, 0, 1) == 322; }));
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 555);
    settle();
    console().setWireRate(0);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// A crossing that comes while a round's answers are slow on the wire is asked about once that
// round has ended and the editor's edits rest, as any other: the watch the editor kept for a
// lost answer must not hold it back until the request timeout, while the window shows a value
// the console no longer holds.
TEST_F(Synchronisation, ACrossingDuringASlowRoundIsAskedAboutOnceTheEditsRest)
{
    settle();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_NO_FATAL_FAILURE(crossFader(3, 300, 700));
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kInputFader, 0, 3) == 300; }));
    ASSERT_TRUE(untilTheEditorAsks());
    // The answer is held up behind the console's other traffic while the editor's time passes.
    constexpr int64_t kAnswerHeldUpMs = 400;
    for (int64_t ms = 0; ms < kAnswerHeldUpMs; ms += kStepMs) {
        clock.advance(kStepMs);
        QCoreApplication::processEvents();
    }
    ASSERT_NO_FATAL_FAILURE(crossFader(5, 400, 800));
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kInputFader, 0, 5) == 400; }));

    int64_t waited = 0;
    ASSERT_TRUE(waitFor([&] {
        passTime(kStepMs);
        waited += kStepMs;
        return api->getRawValue(kInputFader, 0, 5) == 800 && api->getRawValue(kInputFader, 0, 3) == 700;
    }));
    EXPECT_LT(waited, kRequestTimeoutMs / 2) << "the editor waited out a lost round's timeout";
    settle();
    console().setWireRate(0);
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

// Channels 1 and 2 paired at both ends. The console's surface turns channel 2's pair off and on
// again while the editor's own "off" for it is on its way: the console ends unpaired, the editor
// paired, with the pair in doubt. The editor then moves channel 2's fader, which its pair rule
// copies to channel 1 and the console's does not. The round asks for the pair, and the answer
// that ends it is the one that shows the edit read another pair than the console's: that edit
// is still judged, and channel 1's fader asked for.
TEST_F(Synchronisation, TheAnswerThatEndsARoundStillCrossesTheEditsThatReadItsCells)
{
    constexpr int kFirst = 0;
    constexpr int kSecond = 1;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(pairInputs1And2(100));

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kInputPair, PairParam::kPair, kSecond, 0), kStatusOk);
    ASSERT_EQ(console().setValueAtConsole(kInputPair, PairParam::kPair, kSecond, 1), kStatusOk);
    ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), kSecond, 0, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputPair, PairParam::kPair, kSecond, 0));
    ASSERT_TRUE(deliverUntil([&] { return api->getRawValue(kInputPair, int(PairParam::kPair), kSecond) == 1; }));
    ASSERT_EQ(api->setValue(kInputFader, 0, kSecond, 300, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kFirst), 300) << "the editor's pair rule ran";
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kSecond), 300));
    settle();
    console().setWireRate(0);

    EXPECT_EQ(console().value(kInputPair, PairParam::kPair, kSecond), 0) << "the console took the editor's off last";
    EXPECT_EQ(console().value(kInputFader, 0, kFirst), 100) << "the console's pair rule did not run";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kFirst), 100);
    expectBothEndsEqual();
}

// Inputs 1 and 2 paired, fader group 1 on with inputs 1 and 3 in it (2 by the pair). The console's
// surface takes input 1 out of the group; its report is still on the wire when the editor moves
// input 1's fader, which its group rule spreads to input 3 and the console's does not, and then
// puts input 2 in fader group 2, whose pair rule writes input 1's group-1 membership to 0, as
// the console holds it already and reports nothing for. The surface's report of that membership
// is no report of the rule write: the fader edit read the membership on, and is asked about.
TEST_F(Synchronisation, AConsoleReportIsNotTakenForALaterRuleWritesOwnOverTheEditsBeforeIt)
{
    using namespace InGroupParam;
    constexpr int kInput1 = 0;
    constexpr int kInput2 = 1;
    constexpr int kInput3 = 2;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    for (const int input : {kInput1, kInput2, kInput3})
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputFader, 0, input, 0));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputPair, int(PairParam::kPair), kInput1, 1));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kSceneInputGroup, int(SceneInGroupParam::kFaderGroup1), 0, 1));
    for (const int input : {kInput1, kInput3})
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputGroup, int(kFader1), input, 1));
    settle();
    ASSERT_EQ(api->getRawValue(kInputGroup, int(kFader1), kInput2), 1) << "the pair puts input 2 in the group";
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kInputGroup, kFader1, kInput1, 0), kStatusOk);
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput1, 341, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kInput3), 341) << "the editor's group rule ran";
    ASSERT_TRUE(consoleHolds(kInputFader, 0, uint32_t(kInput1), 341));
    ASSERT_EQ(api->setValue(kInputGroup, int(kFader1 + 1), kInput2, 1, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputGroup, int(kFader1), kInput1), 0) << "the editor's pair rule ran";
    ASSERT_TRUE(consoleHolds(kInputGroup, kFader1 + 1, uint32_t(kInput2), 1));
    settle();
    console().setWireRate(0);

    EXPECT_EQ(console().value(kInputFader, 0, kInput3), 0) << "the console's group rule left input 3";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput3), 0);
    expectBothEndsEqual();
}

// Inputs 1 and 2 paired, mute group 1 on with inputs 1, 3 and 5 in it (2 by the pair), every
// channel on. The console's surface takes input 1 out of the group; its report is still on the
// wire when the editor turns input 1 off (its group rule flips inputs 2, 3 and 5; the console's,
// with input 1 out of the group, copies it to input 2 only), then puts input 2 in mute group 2,
// whose pair rule writes input 1's group-1 membership to 0 as the console holds it already.
// Every cell the first edit wrote is written again after that: input 2 turned on, and input 7
// put in mute group 1 and turned off, which flips inputs 3 and 5 back on at the editor and off
// at the console. Their records' last edits come after the membership's rule write, but the
// first edit read the membership on: the surface's report still puts them in doubt.
TEST_F(Synchronisation, AConsoleReportIsNotTakenForARuleWritesOwnOverEarlierEditsOfCellsWrittenSince)
{
    using namespace InGroupParam;
    constexpr int kInput1 = 0;
    constexpr int kInput2 = 1;
    constexpr int kInput3 = 2;
    constexpr int kInput5 = 4;
    constexpr int kInput7 = 6;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    for (const int input : {kInput1, kInput2, kInput3, kInput5, kInput7})
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputChannelOn, 0, input, 1));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputPair, int(PairParam::kPair), kInput1, 1));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kSceneInputGroup, int(SceneInGroupParam::kMuteGroup1), 0, 1));
    for (const int input : {kInput1, kInput3, kInput5})
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputGroup, int(kMute1), input, 1));
    settle();
    ASSERT_EQ(api->getRawValue(kInputGroup, int(kMute1), kInput2), 1) << "the pair puts input 2 in the group";
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kInputGroup, kMute1, kInput1, 0), kStatusOk);
    ASSERT_EQ(api->setValue(kInputChannelOn, 0, kInput1, 0, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputChannelOn, 0, kInput3), 0) << "the editor's group rule ran";
    ASSERT_TRUE(consoleHolds(kInputChannelOn, 0, uint32_t(kInput1), 0));
    ASSERT_EQ(api->setValue(kInputGroup, int(kMute1 + 1), kInput2, 1, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputGroup, int(kMute1), kInput1), 0) << "the editor's pair rule ran";
    ASSERT_TRUE(consoleHolds(kInputGroup, kMute1 + 1, uint32_t(kInput2), 1));
    ASSERT_EQ(api->setValue(kInputChannelOn, 0, kInput2, 1, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputChannelOn, 0, uint32_t(kInput2), 1));
    ASSERT_EQ(api->setValue(kInputGroup, int(kMute1), kInput7, 1, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputGroup, kMute1, uint32_t(kInput7), 1));
    ASSERT_EQ(api->setValue(kInputChannelOn, 0, kInput7, 0, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputChannelOn, 0, kInput3), 1) << "the editor's group rule flipped input 3 back";
    ASSERT_TRUE(consoleHolds(kInputChannelOn, 0, uint32_t(kInput3), 0)) << "the console's group rule flipped input 3";
    settle();
    console().setWireRate(0);

    EXPECT_EQ(console().value(kInputChannelOn, 0, kInput3), 0);
    EXPECT_EQ(api->getRawValue(kInputChannelOn, 0, kInput3), 0);
    expectBothEndsEqual();
}

// Inputs 1 and 2 paired; the editor alone edits, the console's wire at MIDI rate, and the
// editor's clock runs on alone until it asks after each edit, so that rounds are asked while the
// answers of those before are still on the wire. Input 1's fader, asked about twice; input 2's;
// then input 2 put in fader group 1 (the pair rule writes input 1's membership on) and input 1
// taken out of it (the pair rule writes input 2's off). The console's reports of those rule
// writes come after the edits that followed them, and so do the late answers.
TEST_F(Synchronisation, TheEditorsOwnEditsOutliveTheAnswersOfRoundsLeftOpen)
{
    using namespace InGroupParam;
    constexpr int kInput1 = 0;
    constexpr int kInput2 = 1;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(pairInputs1And2(100));
    const int before = console().parameterRequestCount();

    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput1, 533, flags, 1), 0);
    ASSERT_TRUE(untilTheEditorAsks());
    ASSERT_TRUE(untilTheEditorAsks());
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 546, flags, 1), 0);
    ASSERT_TRUE(untilTheEditorAsks());
    ASSERT_EQ(api->setValue(kInputGroup, int(kFader1), kInput2, 1, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputGroup, int(kFader1), kInput1), 1) << "the editor's pair rule ran";
    ASSERT_EQ(api->setValue(kInputGroup, int(kFader1), kInput1, 0, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputGroup, int(kFader1), kInput2), 0) << "the editor's pair rule ran";
    ASSERT_TRUE(untilTheEditorAsks());
    settle();
    console().setWireRate(0);

    EXPECT_EQ(console().value(kInputGroup, kFader1, kInput1), 0) << requestedSince(before);
    EXPECT_EQ(api->getRawValue(kInputGroup, int(kFader1), kInput1), 0) << requestedSince(before);
    EXPECT_EQ(askedBesideTheRest(before), 0) << "nothing crossed: " << requestedSince(before);
    expectBothEndsEqual();
}

// The same pattern through every cell the pair rule copies into the partner, with one, two or
// three rounds left open before it: input 1's fader moved and asked about once, or twice (the
// round lost and asked again), or twice and then input 2's fader moved and asked about; then the
// cell set on input 2 (the rule copies it to input 1) and set otherwise on input 1 (the rule
// copies that back to input 2), and one more round. Input 1 keeps the value set last.
TEST_F(Synchronisation, EveryCellThePairRuleCopiesOutlivesTheAnswersOfRoundsLeftOpen)
{
    using namespace InGroupParam;
    constexpr int kInput1 = 0;
    constexpr int kInput2 = 1;
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        int32_t start;  // on both, where the range allows a third value
        int32_t first;  // set on input 2
        int32_t second; // then on input 1
    };
    const Case kCases[] = {
        {"fader group 1 membership", kInputGroup, kFader1, 0, 1, 0},
        {"mute group 1 membership", kInputGroup, kMute1, 0, 1, 0},
        {"EQ group 1 membership", kInputGroup, kEQ1, 0, 1, 0},
        {"solo", kSetupSoloChOn, SoloOnParam::kOn, 0, 1, 0},
        {"channel ON", kInputChannelOn, 0, 1, 0, 1},
        {"EQ low gain", kInputEQ, EqParam::kEQLowG, -40, 20, 90},
    };
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    for (const Case& c : kCases) {
        for (const int open : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << open << " rounds left open after the first edit");
            ASSERT_NO_FATAL_FAILURE(pairInputs1And2(100));
            ASSERT_NO_FATAL_FAILURE(holdAtEditor(int(c.element), int(c.param), kInput1, c.start));
            settle();
            const int before = console().parameterRequestCount();

            console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
            ASSERT_EQ(api->setValue(kInputFader, 0, kInput1, 533, flags, 1), 0);
            ASSERT_TRUE(untilTheEditorAsks());
            if (open >= 2)
                ASSERT_TRUE(untilTheEditorAsks());
            if (open >= 3) {
                ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 546, flags, 1), 0);
                ASSERT_TRUE(untilTheEditorAsks());
            }
            ASSERT_EQ(api->setValue(int(c.element), int(c.param), kInput2, c.first, flags, 1), 0);
            ASSERT_EQ(api->getRawValue(int(c.element), int(c.param), kInput1), c.first) << "the pair rule ran";
            ASSERT_EQ(api->setValue(int(c.element), int(c.param), kInput1, c.second, flags, 1), 0);
            ASSERT_EQ(api->getRawValue(int(c.element), int(c.param), kInput2), c.second) << "the pair rule ran";
            ASSERT_TRUE(untilTheEditorAsks());
            settle();
            console().setWireRate(0);

            EXPECT_EQ(console().value(c.element, c.param, kInput1), c.second) << requestedSince(before);
            EXPECT_EQ(api->getRawValue(int(c.element), int(c.param), kInput1), c.second) << requestedSince(before);
            EXPECT_EQ(console().value(kInputFader, 0, kInput1), open >= 3 ? 546 : 533);
            EXPECT_EQ(askedBesideTheRest(before), 0) << "nothing crossed: " << requestedSince(before);
            expectBothEndsEqual();
        }
    }
}

// The console's heartbeat and everything else it says stop for longer than the watchdog, while
// it takes the editor's edits: its reports of the pair rule's writes (input 1's membership of
// fader group 1 on, then off again) are lost. Once it beats again, the user puts input 1 in the
// group at its surface: that report is no report of the earlier write on its way.
TEST_F(Synchronisation, AConsoleBackFromSilenceIsAskedForTheRuleWritesItOwedReports)
{
    using namespace InGroupParam;
    constexpr int kInput1 = 0;
    constexpr int kInput2 = 1;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    ASSERT_NO_FATAL_FAILURE(pairInputs1And2(100));

    console().setSilent(true);
    ASSERT_EQ(api->setValue(kInputGroup, int(kFader1), kInput2, 1, flags, 1), 0);
    ASSERT_EQ(api->setValue(kInputGroup, int(kFader1), kInput2, 0, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputGroup, kFader1, kInput2, 0));
    ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    ASSERT_NO_FATAL_FAILURE(reportAtConsole(kInputGroup, kFader1, kInput1, 1));
    settle();

    EXPECT_EQ(console().value(kInputGroup, kFader1, kInput1), 1);
    EXPECT_EQ(api->getRawValue(kInputGroup, int(kFader1), kInput1), 1);
    EXPECT_EQ(api->confirmationRecords().notedCells, 0U);
    expectBothEndsEqual();
}

// The same for a cell sent after a rule wrote it: input 2's fader moved, which the pair rule
// copies to input 1, the console's report of that write lost on the wire; then input 1's own fader
// moved, whose copy to input 2 the console reports, and the heartbeat stops. Once the console
// beats again, its surface sets input 1's fader to the value the rule wrote: that report is no
// report of the rule's write on its way.
TEST_F(Synchronisation, AConsoleBackFromSilenceIsAskedForASentCellWhoseRuleWriteItOwedAReport)
{
    constexpr int kInput1 = 0;
    constexpr int kInput2 = 1;
    constexpr int32_t kRuleWrote = 300;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    ASSERT_NO_FATAL_FAILURE(pairInputs1And2(100));

    const int sent = console().sentCount();
    console().dropNext(1);
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, kRuleWrote, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput1, kRuleWrote));
    ASSERT_EQ(console().sentCount(), sent + 1) << "the console reported the rule's write alone";
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput1, 500, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 500));
    ASSERT_TRUE(catchUp());
    console().setSilent(true);
    ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, kInput1, kRuleWrote), kStatusOk);
    settle();

    EXPECT_EQ(console().value(kInputFader, 0, kInput1), kRuleWrote);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), kRuleWrote);
    expectBothEndsEqual();
}

// A console back from silence that may have been switched off meanwhile: what the editor asks it
// and what it keeps, without the editor's own shell (an offer to synchronise fails the test).
class ConsoleBackFromSilence : public ConsoleBackFromSilenceFixture
{
};

// Only out of reach, the console took the edit sent meanwhile and holds what it held: it is asked,
// and the user is asked nothing.
TEST_F(ConsoleBackFromSilence, AConsoleOnlyOutOfReachIsCheckedWithoutAWord)
{
    ASSERT_NO_FATAL_FAILURE(silence(true, false));
    EXPECT_TRUE(dialogs.runs().empty()) << question().toStdString();
    EXPECT_NE(requestedSince(requestsBefore).find("kInputFader"), std::string::npos)
        << "the fader sent meanwhile: " << requestedSince(requestsBefore);
    EXPECT_EQ(api->confirmationRecords().notedCells, 0U);
    expectBothEndsEqual();
}

// Behind the port now is a device that answers but never beats (another console, or one whose
// heartbeat is off): the editor took it for gone, and nothing would be asked of it again. The
// user switches the link off and on: a crossing is asked about again.
TEST_F(ConsoleBackFromSilence, ALinkThatStoppedBeatingForGoodGetsItsRoundsOnceSwitchedOffAndOn)
{
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    console().setHeartbeatPeriod(0);
    ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    api->setOnline(false);
    api->setOnline(true);
    const int before = console().parameterRequestCount();
    ASSERT_NO_FATAL_FAILURE(crossFader(3, 200, 400));
    settle();
    EXPECT_EQ(console().value(kInputFader, 0, 3), 400);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 400) << requestedSince(before);
    expectBothEndsEqual();
}

// A first heartbeat is no return from silence: what the editor sent before it (input 2 put in
// fader group 1, which the pair rule copies to input 1, the console's report of that write lost
// on the wire) is asked about as any edit is, at the next rest, and nothing is checked.
TEST_F(ConsoleBackFromSilence, AFirstHeartbeatChecksNothing)
{
    ASSERT_NO_FATAL_FAILURE(pairInputs1And2(100));
    const int sent = console().sentCount();
    console().dropNext(1);
    ASSERT_EQ(api->setValue(kInputGroup, InGroupParam::kFader1, kInput2, 1, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputGroup, InGroupParam::kFader1, kInput1, 1));
    ASSERT_EQ(console().sentCount(), sent + 1) << "the console reported the rule's write alone";
    ASSERT_TRUE(catchUp());
    // The first beat at once, well before the edits have rested.
    const int before = console().parameterRequestCount();
    console().setHeartbeatPeriod(1);
    passTime(kStepMs);
    console().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return api->isConsolePresent();
    }));
    settle();
    EXPECT_EQ(askedBesideTheRest(before), 1) << "the automix status alone: " << requestedSince(before);
    EXPECT_TRUE(dialogs.runs().empty());
    expectBothEndsEqual();
}

// The link reaches another port while a check is out: what the answers of the device before it
// tell is no question about this one, and nothing is asked.
TEST_F(ConsoleBackFromSilence, APortChangeDropsTheCheckUnderWay)
{
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
    const int before = console().parameterRequestCount();
    ASSERT_TRUE(untilTheEditorAsks()) << "the check's round";
    EXPECT_NE(requestedSince(before).find("kInputFader p0 c0"), std::string::npos) << requestedSince(before);
    static_cast<TMIDIReaderRefConInterface&>(*api).portsChanged();
    console().setWireRate(0);
    settle();
    EXPECT_TRUE(dialogs.runs().empty()) << question().toStdString();
    EXPECT_EQ(api->synchronisationOffer(), 0);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "the answers are no values to take";
}

// Offline while the check's round is out, then another port, whose device never answers the
// check: what the console before was asked is no answer due from this one, and the first report of
// a checked cell from its surface is taken.
TEST_F(ConsoleBackFromSilence, ACheckRoundDroppedOfflineLeavesNoAnswerDueAfterAPortChange)
{
    ASSERT_NO_FATAL_FAILURE(checkRoundOutToAConsoleSwitchedOff());
    api->setOnline(false);
    static_cast<TMIDIReaderRefConInterface&>(*api).portsChanged();
    console().powerCycle(); // what was on the wire goes: the device behind the new port never answers
    console().setWireRate(0);
    api->setOnline(true);
    settle();
    EXPECT_TRUE(dialogs.runs().empty()) << question().toStdString();
    ASSERT_NO_FATAL_FAILURE(reportAtConsole(kInputFader, 0, kInput1, 300));
}

// A host with nobody at it said so: the difference is traced, nothing is asked, and the editor
// keeps its values.
TEST_F(ConsoleBackFromSilence, AnUnattendedHostIsAskedNothing)
{
    api->setUnattended(true);
    ASSERT_NO_FATAL_FAILURE(silence(true, true));
    EXPECT_TRUE(dialogs.runs().empty()) << question().toStdString();
    EXPECT_EQ(api->synchronisationOffer(), 0);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput2), 700);
    EXPECT_NE(console().value(kInputFader, 0, kInput1), 600) << "the two stay apart";
}

// A cell sent before a round goes out, which a later edit's rules change and put back while the
// round is open, is still sent: a crossing report of it puts it in doubt.
TEST_F(Synchronisation, ACellSentBeforeARoundAndPutBackWhileItIsOpenIsAskedFor)
{
    using namespace SoloOnParam;
    using namespace SoloStateParam;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(kSetupSolo, SoloParam::kSoloSolo, 0, 1));
    settle();
    ASSERT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kOn, 2), 0);
    ASSERT_NO_FATAL_FAILURE(crossFader(3, 200, 400));
    ASSERT_TRUE(catchUp());
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console().setValueAtConsole(kSetupGroupSoloMasterOn, kOn, 2, 1), kStatusOk);
    ASSERT_EQ(console().setValueAtConsole(kSetupGroupSoloMasterOn, kOn, 2, 0), kStatusOk);
    ASSERT_EQ(api->setValue(kSetupGroupSoloMasterOn, kOn, 2, 1, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kSetupGroupSoloMasterOn, kOn, 2, 1));
    const int before = console().parameterRequestCount();
    ASSERT_TRUE(untilTheEditorAsks()) << "a round between the two edits";
    SCOPED_TRACE("asked by the round between the two edits: " + requestedSince(before));
    EXPECT_NE(api->setValue(kBackupSolo, kSoloInOutGlobal, 0, SoloKindCode::kInput, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kOn, 2), 1) << "master 3's solo came back";
    settle();
    console().setWireRate(0);
    EXPECT_EQ(api->getRawValue(kSetupGroupSoloMasterOn, kOn, 2), console().value(kSetupGroupSoloMasterOn, kOn, 2));
    expectBothEndsEqual();
}

// The same link as the program runs it: the steady clocks, the API's timers on the GUI thread's
// event loop, the emulator driven by its own ticker thread, the host's MIDI thread and the change
// worker; the editor's hand on the GUI thread, the console's on a thread of its own, each at its
// own pace in real time, so the threads interleave as they do for a user.
class SynchronisationInRealTime : public Synchronisation
{
protected:
    bool inRealTime() const override { return true; }

    // Until both ends rest: nothing in flight or in doubt, and nothing new at the console for
    // longer than the editor's edits rest before it asks.
    // The console's wire may still carry many seconds of its surface's reports at MIDI speed:
    // the wait is bounded by what the wire holds, not by a fixed time.
    void settleInRealTime()
    {
        QElapsedTimer quiet;
        quiet.start();
        QElapsedTimer busy;
        busy.start();
        int lastReceived = -1;
        for (;;) {
            QCoreApplication::processEvents();
            const int received = console().receivedCount();
            const bool idle = services->waitForIdle(0ms) && api->changeDispatcher()->isIdle()
                && console().nextDueMicros() < 0 && !api->isConfirming();
            if (!idle || received != lastReceived)
                quiet.restart();
            lastReceived = received;
            if (quiet.elapsed() >= 500)
                return;
            ASSERT_LT(busy.elapsed(), 120'000) << "both ends never rested";
            std::this_thread::sleep_for(1ms);
        }
    }
    void editInRealTimeAtBothEnds(const std::vector<Edit>& atEditor, const std::vector<Edit>& atConsole,
                                  const std::vector<Midway>& midway, int wireRate, std::chrono::microseconds pace)
    {
        console().setWireRate(wireRate);
        std::thread consoleHand([&] {
            auto next = std::chrono::steady_clock::now();
            for (size_t i = 0; i < atConsole.size(); ++i) {
                for (const Midway& m : midway) {
                    if (m.atConsoleSurface && m.at == i)
                        m.act();
                }
                const Edit& e = atConsole[i];
                console().setValueAtConsole(uint32_t(e.cell.element), uint32_t(e.cell.param), uint32_t(e.cell.channel),
                                            e.value);
                next += pace;
                std::this_thread::sleep_until(next);
            }
        });
        auto next = std::chrono::steady_clock::now();
        for (size_t i = 0; i < atEditor.size(); ++i) {
            for (const Midway& m : midway) {
                if (!m.atConsoleSurface && m.at == i)
                    m.act();
            }
            const Edit& e = atEditor[i];
            api->setValue(e.cell.element, e.cell.param, e.cell.channel, e.value, TMemAPIBasic::allCellFlags(), 1);
            next += pace;
            do
                QCoreApplication::processEvents();
            while (std::chrono::steady_clock::now() < next);
        }
        consoleHand.join();
        settleInRealTime();

        console().setWireRate(0);
    }
};

// Overlapping edits at both ends with the library functions of the stress above, on the
// program's own threads and timers: both ends converge without any synchronisation.
TEST_F(SynchronisationInRealTime, BothEndsConvergeOnTheProgramsOwnThreadsAndTimers)
{
    // At MIDI speed the console's wire falls behind its surface's reports and the answers at
    // this pace, and rests only seconds after the hands: the case is kept to a quarter. A walk
    // over the records that a report begins goes on in parts, between which the editor edits:
    // taken a few entries at a time, every walk has edits in between.
    struct Case
    {
        const char* what;
        int wireRate;
        std::chrono::microseconds pace;
        int editsPerEnd;
        size_t walkAtOnce;
    };
    const Case kCases[] = {
        {"the console's wire at MIDI speed, an edit every 5 ms at each end", CConsoleWire::kDinMidiBytesPerSecond,
         std::chrono::microseconds(5000), stressEditsPerEnd() / 4, 100'000},
        {"an unlimited wire, an edit every 0.5 ms at each end", 0, std::chrono::microseconds(500),
         stressEditsPerEnd(), 100'000},
        {"the same, each walk over the records a few entries at a time", 0, std::chrono::microseconds(500),
         stressEditsPerEnd(), 8},
    };
    ASSERT_NO_FATAL_FAILURE(storeEqualEntriesAtTheConsole());
    settleInRealTime();
    ASSERT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
    const std::vector<SyncCell> cells = transmittedCells();
    for (const Case& c : kCases) {
        const int editsPerEnd = c.editsPerEnd;
        const size_t n = size_t(editsPerEnd);
        const std::vector<Midway> midway = libraryFunctionsMidway(n);
        api->setReaderWalkAtOnce(c.walkAtOnce);
        for (const uint32_t seed : stressSeeds({684})) {
            SCOPED_TRACE(testing::Message() << c.what << ", seed " << seed);
            std::vector<Edit> atConsoleEdits;
            std::vector<Edit> atEditorEdits;
            console().withMemory(
                [&](CMixerMemory& memory) { atConsoleEdits = randomEditsByElement(memory, cells, seed, editsPerEnd); });
            {
                std::lock_guard lock(*api);
                atEditorEdits = randomEditsByElement(*api->memory(), cells, seed + 1000, editsPerEnd);
            }
            const int requestsBefore = console().parameterRequestCount();
            editInRealTimeAtBothEnds(atEditorEdits, atConsoleEdits, midway, c.wireRate, c.pace);
            recordRequests(requestsBefore, atEditorEdits.size() + atConsoleEdits.size());
            ASSERT_NO_FATAL_FAILURE(expectBothEndsEqual());
        }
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
                               // Closed only once the transfer waits for the lost answer: on a
                               // busy machine the link is quiet before the transfer has even
                               // begun, and an editor closed then leaves it nothing to call.
                               if (!api || !dropped)
                                   return;
                               disconnect();
                               api.reset();
                           });
    EXPECT_EQ(result, kTransferCancelled);
    EXPECT_EQ(clock.nowMs(), before);
}

// The host opens a project without going offline first, as File > Open Session does on its
// way: what the editor sent before the open concerns a memory the project has replaced. A scene
// recalled at the editor before it is not fetched from the console over the project's when the
// console's surface moves afterwards, and answers asked for before it and still on the wire are
// not taken over it either.
class ProjectOpenedByTheHost : public Synchronisation
{
protected:
    // Scene 5 stored, then input fader 4 at kProjectFader; the project saved as it stands, and
    // then scene 5 recalled at the editor, which takes fader 4 away from the project's value.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Synchronisation::SetUp());
        ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, 5, 0, 0), kStatusOk);
        ASSERT_EQ(api->setValue(kInputFader, 0, 4, kProjectFader, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_NO_FATAL_FAILURE(settle());
        // A project names its ports, as the host's ports dialog set them: the open keeps the link.
        for (const bool output : {false, true})
            api->sessionOptions().setValue(output ? kSessionMidiOutputPort : kSessionMidiInputPort,
                                           api->midiPort()->selectedPort(output).toString());
        QDataStream out(&project, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        ASSERT_EQ(api->writeDocument(out, TMemAPIBasic::kDocumentProject), S_OK);
        ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryScene, 5, 0, 0), kStatusOk);
    }
    // As the host's Open Project reads it: no File menu, so nothing is erased first.
    void openProject()
    {
        QDataStream in(project);
        pinSessionStreamVersion(in);
        ASSERT_EQ(api->readDocument(in, TMemAPIBasic::kDocumentProject), S_OK);
        ASSERT_EQ(api->getRawValue(kInputFader, 0, 4), kProjectFader);
    }
    int sceneRequests() const { return endpoint->emulator().bulkRequestCount(NS_Sysex::kBulkTypeScene); }

    static constexpr int32_t kProjectFader = 111;
    QByteArray project;
};

TEST_F(ProjectOpenedByTheHost, ARecallBeforeItIsNotFetchedOnALaterConsoleChange)
{
    settle();
    ASSERT_NE(api->getRawValue(kInputFader, 0, 4), kProjectFader);
    ASSERT_NO_FATAL_FAILURE(openProject());
    const int scenes = sceneRequests();
    reportAtConsole(kInputFader, 0, 7, 650);
    settle();
    EXPECT_EQ(sceneRequests(), scenes) << "the current scene was asked for";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 4), kProjectFader);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 7), 650) << "the console's own report shows";
}

TEST_F(ProjectOpenedByTheHost, AnswersOfARoundOnTheWireAreNotTakenOverIt)
{
    // The console's move crosses the recall: the round asks for the current scene, whose answer
    // takes seconds on a MIDI wire.
    const int scenes = sceneRequests();
    reportAtConsole(kInputFader, 0, 7, 650);
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_TRUE(waitFor([&] {
        passTime(kStepMs);
        return sceneRequests() > scenes;
    }));
    ASSERT_NO_FATAL_FAILURE(openProject());
    settle();
    console().setWireRate(0);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 4), kProjectFader);
    // The round has ended: the console's later moves show, and ask for nothing.
    const int after = sceneRequests();
    reportAtConsole(kInputFader, 0, 8, 600);
    settle();
    EXPECT_EQ(sceneRequests(), after);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 4), kProjectFader);
}

// A round the open made void whose answers are then lost ends at its timeout and asks nothing
// again; the rounds after it keep their one retry: once the session is sent, a crossing whose
// answers are lost is asked once more and the editor shows the console's value.
TEST_F(ProjectOpenedByTheHost, AVoidRoundThatIsLostLeavesTheNextRoundItsRetry)
{
    const int scenes = sceneRequests();
    reportAtConsole(kInputFader, 0, 7, 650);
    console().setSilent(true);
    const bool asked = waitFor([&] {
        passTime(kStepMs);
        return sceneRequests() > scenes && console().nextDueMicros() < 0 && services->waitForIdle(0ms);
    });
    const int roundAsked = sceneRequests();
    ASSERT_NO_FATAL_FAILURE(openProject());
    console().setSilent(false);
    ASSERT_TRUE(asked);
    settle();
    EXPECT_EQ(sceneRequests(), roundAsked) << "the void round was asked again; before it " << scenes;
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 4), kProjectFader);
    ASSERT_EQ(transmit(true), kTransferOk);
    settle();
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_NO_FATAL_FAILURE(crossFader(3, 300, 700));
    ASSERT_NO_FATAL_FAILURE(loseTheNextRoundsAnswers());
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 300) << "the answers were lost";
    settle();
    console().setWireRate(0);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 700) << "the lost round was not asked again";
}

// Until the opened session is sent, each end holds its own memory: a scene stored from the
// editor holds the session's mix here and the console's mix there, and stays so. A move at the
// console's surface shows as usual but fetches no slot over the session's.
TEST_F(ProjectOpenedByTheHost, AStoreBeforeTheSessionIsSentIsNotFetchedOnAConsoleChange)
{
    settle();
    ASSERT_NO_FATAL_FAILURE(openProject());
    const int scenes = sceneRequests();
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, 6, 0, 0), kStatusOk);
    settle();
    reportAtConsole(kInputFader, 0, 7, 650);
    settle();
    EXPECT_EQ(sceneRequests(), scenes) << "the stored slot was asked for";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 7), 650) << "the console's own report shows";
    // Once sent, the session's part is the console's too: a store crossed by a move is asked for.
    ASSERT_EQ(transmit(true), kTransferOk);
    const int sent = sceneRequests();
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, 7, 0, 0), kStatusOk);
    reportAtConsole(kInputFader, 0, 8, 600);
    settle();
    EXPECT_GT(sceneRequests(), sent);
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

// The system gives the change worker no thread: its sweeps run on the GUI thread, and a crossed
// edit is still asked about once both ends rest.
class SynchronisationWithoutAWorkerThread : public Synchronisation
{
protected:
    TMemAPI* makeApi() override { return new ThreadlessApi(nullptr); }
};

TEST_F(SynchronisationWithoutAWorkerThread, ACrossedEditIsAskedAboutAndBothEndsAgree)
{
    ASSERT_EQ(static_cast<ThreadlessApi&>(*api).startsRefused, 1);
    settle();
    const int requests = console().parameterRequestCount();
    crossFader(3, 500, 700);
    settle();
    EXPECT_GT(console().parameterRequestCount(), requests);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), console().value(kInputFader, 0, 3));
    expectBothEndsEqual();
}

} // namespace
