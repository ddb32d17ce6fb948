// The library operators over the memory API's real libraries, scene memory and automix library:
// what each change does to the entries, what it records for undo and what it tells the console
// (library function messages as bytes on the wire, transfers as the subsets they name).

#include "LibraryTestSupport.h"

#include "memory/api/link/TransferResult.h"
#include "memory/model/StripNumbering.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/StoreStatus.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"

#include <array>
#include <functional>

namespace {

using NS_Sysex::kFunctionClear;
using NS_Sysex::kFunctionPatchLink;
using NS_Sysex::kFunctionRecall;
using NS_Sysex::kFunctionStore;

using KeySelectParam::kKeySelectEffUnit;

// Each test makes an operator over one library, changes entries through it and then reads three
// things: the entries themselves, the undo history in disk, and the traffic that port and api
// recorded. Traffic piles up from the start of a test, so setup that sends something is followed
// by forgetTraffic() before anything is counted. consolePresent() comes first where a test expects
// whole items to be transferred, which show up in api->syncs(). The helpers below give entries
// recognisable fader levels and read them back.
class LibraryOperators : public LibraryOperatorFixture
{
protected:
    // The Channel entries first..last hold input channel 5 at the fader level of their number.
    void numberEntries(CLibOperatorBasic& op, int first, int last)
    {
        // The level equals the entry number, so after a move, swap or paste the level found in a
        // row tells which entry its data came from.
        for (int n = first; n <= last; ++n)
            storeFader(op, n, n);
    }
    // Reads the fader levels of first..last, both included, in entry order, to be compared with
    // numberEntries() after a shuffle.
    std::vector<int> levels(CLibOperatorBasic& op, int first, int last)
    {
        std::vector<int> out;
        for (int n = first; n <= last; ++n)
            out.push_back(storedFader(op, n));
        return out;
    }
    // Takes the first argument of each recorded signal as a row, in the order of emission;
    // duplicates stay in the list.
    static QList<int> rowsOf(const QSignalSpy& spy)
    {
        QList<int> rows;
        for (const QList<QVariant>& signal : spy)
            rows.append(signal.at(0).toInt());
        return rows;
    }
    // The first factory preset of the Effect library whose effect type passes the test.
    int effectPreset(CLibOperatorBasic& op, const std::function<bool(int)>& typeWanted)
    {
        // The search stops at the first entry that is not read-only, so it relies on the factory
        // presets standing together from entry 1. Looking up by effect type keeps preset numbers
        // out of the tests.
        for (int n = 1; n < op.entryCount() && op.isReadOnly(LibEntry(n)); ++n) {
            int type = 0;
            if (op.entryValue(type, LibEntry(n), kEffect, EffectParam::kEffectType, 0) == kLibOk && typeWanted(type))
                return n;
        }
        // ADD_FAILURE does not end the test: the caller goes on with entry 0, so later failures in
        // the same test may only follow from this one.
        ADD_FAILURE() << "no such effect preset";
        return 0;
    }
    void selectEffectUnit(int unit)
    {
        // A failing ASSERT in a helper returns from the helper alone; the calling test carries on
        // with the unit that was selected before.
        ASSERT_EQ(api->setValue(kBackupKeySelect, kKeySelectEffUnit, 0, unit, TMemAPIBasic::allFlagsButTransmit(), 0),
                  0);
    }
};

TEST_F(LibraryOperators, StoreThenUndoThenUndoRestoresTheEntryThenStoresItAgain)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    consolePresent();
    // This first store is an undo step too, which is why the depth at the end is 2. Its message is
    // dropped so that exactly one store is counted below.
    storeFader(op, 10, 200);
    forgetTraffic();

    storeFader(op, 10, 300);
    EXPECT_EQ(storedFader(op, 10), 300);
    const std::vector<NS_Sysex::LibraryFunction> sent = port->libraryFunctions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kFunctionStore);
    EXPECT_EQ(sent[0].library, kLibraryChannel);
    EXPECT_EQ(sent[0].wireItem, NS_Sysex::libraryItemToWire(kLibraryChannel, 10));
    EXPECT_EQ(sent[0].target, NS_Sysex::libraryTargetChannel(kLibraryChannel, kChannelKindInput, 5));

    forgetTraffic();
    disk.undo();
    EXPECT_EQ(storedFader(op, 10), 200);
    // The restored entry reaches the console as an item, not as another store.
    EXPECT_TRUE(codesSent().empty());
    ASSERT_EQ(api->syncs().size(), 1u);
    EXPECT_TRUE(api->syncs()[0].transmit);
    EXPECT_EQ(subsetItems(api->syncs()[0].subset, 'H'), QList<int>{10});

    // A second undo in a row takes back the first one, so it works as redo: 200 becomes 300 again.
    // The depth stays 2 for the two stores, as neither undo uses a step up.
    disk.undo();
    EXPECT_EQ(storedFader(op, 10), 300);
    EXPECT_EQ(disk.undoDepth(), 2);
    EXPECT_TRUE(codesSent().empty());
}

TEST_F(LibraryOperators, ARefusedChangeRecordsSendsAndSignalsNothing)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    storeFader(op, 12, 120);
    storeFader(op, 13, 130);
    ASSERT_EQ(op.setProtect(12, true), kLibOk);
    // The garbage has the size entry 13 already has, and entry 13 is neither a factory preset nor
    // protected, so the refusal has to come from the content.
    const Bytes garbage(op.dataSize(13), 0x55);

    // The change is kept as a function so that the loop can note the undo depth, the data and the
    // signal count before it runs.
    struct Case
    {
        const char* what;
        std::function<LibResult()> run;
        LibResult expected;
    };
    // The last case folds any negative status to -1, so it pins only that setData() fails, not
    // with which code. Entry 40 in the recall case has never been stored.
    const Case cases[] = {
        {"store into a factory preset", [&] { return op.storeFromTarget(1); }, kLibReadOnly},
        {"store into a protected entry", [&] { return op.storeFromTarget(12); }, kLibProtected},
        {"title of a factory preset", [&] { return op.setTitle(2, QStringLiteral("Renamed         ")); }, kLibReadOnly},
        {"title of a protected entry", [&] { return op.setTitle(12, QStringLiteral("Renamed         ")); },
         kLibProtected},
        {"clear of a protected entry", [&] { return op.clear(12, false); }, kLibProtected},
        {"recall of an empty entry", [&] { return op.recallToTarget(40, kAllFlags); }, signedStatus(kStatusNoData)},
        {"data the library cannot read",
         [&] { return LibResult(op.setData(13, garbage.data(), uint32_t(garbage.size()), false) < 0 ? -1 : 0); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetTraffic();
        const int depth = disk.undoDepth();
        // Entry 13 is the one the garbage is aimed at; in the other cases it is a bystander that
        // must not change either.
        const Bytes before = entryData(op, 13);
        QSignalSpy changed(&op, &CLibOperatorBasic::libraryChanged);
        EXPECT_EQ(c.run(), c.expected);
        EXPECT_EQ(disk.undoDepth(), depth);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_TRUE(codesSent().empty());
        EXPECT_TRUE(api->syncs().empty());
        EXPECT_EQ(entryData(op, 13), before);
    }
    // The last useful record survives the refusals: undo still finds the protect.
    disk.undo();
    // One undo lifts the protection and leaves the level at 120, so it took back the setProtect()
    // and not the stores before it.
    EXPECT_FALSE(op.isProtected(12));
    EXPECT_EQ(storedFader(op, 12), 120);
}

TEST_F(LibraryOperators, AnOperatorWithoutALibraryAnswersEveryEntryEmpty)
{
    CLibOperatorIntGen& geq = makeOperator(kLibraryGEQ);
    EXPECT_EQ(geq.entryCount(), 0);
    // With an entry count of 0 all three numbers lie outside the library, and the queries must
    // still answer instead of failing.
    for (const int n : {0, 1, 5}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(geq.hasData(LibEntry(n)));
        EXPECT_EQ(geq.title(LibEntry(n)), QStringLiteral("[   No Data!   ]"));
    }
    // Store, recall and clear report kLibOk here although they do nothing, so a caller cannot tell
    // from the result that there is no library. The missing messages and the undo depth of 0 show
    // it.
    EXPECT_EQ(geq.storeFromTarget(1), kLibOk);
    EXPECT_EQ(geq.recallToTarget(1, kAllFlags), kLibOk);
    EXPECT_EQ(geq.clear(1, true), kLibOk);
    EXPECT_TRUE(codesSent().empty());
    EXPECT_EQ(disk.undoDepth(), 0);
    EXPECT_EQ(geq.currentTarget(), packLibTarget(0, 0));

    // An operator of a console library: entry 0 is the undo buffer, filled by a recall, and
    // shares row 0.
    CLibOperatorIntGen& gate = makeOperator(kLibraryGate);
    ASSERT_EQ(gate.recallToTarget(1, kAllFlags), kLibOk);
    EXPECT_EQ(gate.title(0), QStringLiteral("   Undo Data    "));
    // The mapping is not reversible for the undo buffer: numbers 0 and 1 both give row 0, but row
    // 0 gives number 1. Code that goes from number to row and back loses entry 0.
    EXPECT_EQ(gate.numberToRow(0), 0);
    EXPECT_EQ(gate.numberToRow(1), 0);
    EXPECT_EQ(gate.rowToNumber(0), 1);
    // Starting from 7 shows that a failed read overwrites the output with 0 and does not leave the
    // old value standing.
    int value = 7;
    EXPECT_EQ(gate.entryValue(value, LibEntry(gate.entryCount() - 1), kInputGate, 0, 0), kLibNoData);
    EXPECT_EQ(value, 0);
}

TEST_F(LibraryOperators, AnEffectTheUnitCannotTakeIsRefusedAndAnAddOnOpensItsEditor)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryEffect);
    const int unitZeroOnly = effectPreset(op, [](int type) { return type >= 43 && type <= 48; });
    const int addOn = effectPreset(op, [](int type) { return type >= 52 && type <= 57; });

    // The refusal comes before any side effect: no message, no editor and no undo step. The counts
    // after the second recall rely on this, as the traffic is not cleared in between.
    selectEffectUnit(1);
    EXPECT_EQ(op.recallToTarget(LibEntry(unitZeroOnly), kAllFlags), kLibEffectNotAllowed);
    EXPECT_TRUE(codesSent().empty());
    EXPECT_TRUE(shell.opened.empty());
    EXPECT_EQ(disk.undoDepth(), 0);

    // The accepted recall opens one editor for the selected unit and also sends one recall
    // message, whose target carries unit 2 with channel kind 0.
    selectEffectUnit(2);
    EXPECT_EQ(op.recallToTarget(LibEntry(addOn), kAllFlags), kLibOk);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_TRUE(shell.opened[0].specialOnly);
    EXPECT_EQ(shell.opened[0].unit, 2);
    const std::vector<NS_Sysex::LibraryFunction> sent = port->libraryFunctions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kFunctionRecall);
    EXPECT_EQ(sent[0].target, NS_Sysex::libraryTargetChannel(kLibraryEffect, 0, 2));
    EXPECT_EQ(disk.undoDepth(), 1);
}

TEST_F(LibraryOperators, ARemoteStripSelectedRefusesChannelRecallAndStore)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    // Entry 10 holds 111 while channel 0 is then set to 500, so a recall that wrongly went through
    // would be visible in the fader.
    storeFader(op, 10, 111, 0);
    setFader(0, 500);
    // The first remote layer drives a target of its own, not the user's channels.
    ASSERT_NE(SetupRemoteParam::kTargetUserLayer, 0);
    // The value written is 0; the assertion above makes sure that 0 is not the user layer, without
    // which the refusals below would test nothing.
    api->setValue(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, 0, TMemAPIBasic::allFlagsButTransmit(), 0);
    selectChannel(kFirstRemoteStrip + 4);
    forgetTraffic();
    const int depth = disk.undoDepth();

    EXPECT_FALSE(op.hasChannelTarget());
    EXPECT_EQ(op.recallToTarget(10, kAllFlags), kLibNoChannelTarget);
    EXPECT_EQ(fader(0), 500);
    EXPECT_EQ(op.storeFromTarget(11), kLibNoChannelTarget);
    EXPECT_FALSE(op.hasData(11));
    EXPECT_TRUE(codesSent().empty());
    EXPECT_EQ(disk.undoDepth(), depth);

    // Set to the user's channels, the remote layer selects one of them.
    api->setValue(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, 0, SetupRemoteParam::kTargetUserLayer,
                  TMemAPIBasic::allFlagsButTransmit(), 0);
    // No strip is selected again after the setting changes, so the target is worked out anew from
    // the current state at the time of the call.
    EXPECT_TRUE(op.hasChannelTarget());
    // The selected strip is kFirstRemoteStrip + 4, yet the target is input channel 0: the offset
    // within the remote layer is not the channel number.
    EXPECT_EQ(op.currentTarget(), packLibTarget(kChannelKindInput, 0));
    EXPECT_EQ(op.recallToTarget(10, kAllFlags), kLibOk);
    EXPECT_EQ(fader(0), 111);
}

TEST_F(LibraryOperators, CurrentTargetFollowsTheSelectedStrip)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryEqualizer);
    struct Case
    {
        const char* what;
        int strip;
        int target;
    };
    // A target packs the channel kind with a zero-based index within that kind, not the strip
    // number: strip kFirstBusStrip + 7 becomes bus index 7.
    const Case cases[] = {
        {"input 48", 47, packLibTarget(kChannelKindInput, 47)},
        {"AUX 1", kFirstAUXStrip, packLibTarget(kChannelKindAUX, 0)},
        {"bus 8", kFirstBusStrip + 7, packLibTarget(kChannelKindBus, 7)},
        {"stereo right", kFirstStereoStrip + 1, packLibTarget(kChannelKindStereo, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selectChannel(c.strip);
        EXPECT_EQ(op.currentTarget(), c.target);
    }
    // The effect library follows the selected effect unit and ignores the strip chosen by the loop
    // above. The input patch library has target 0, 0 whatever is selected.
    selectEffectUnit(3);
    EXPECT_EQ(makeOperator(kLibraryEffect).currentTarget(), packLibTarget(0, 3));
    EXPECT_EQ(makeOperator(kLibraryInputPatch).currentTarget(), packLibTarget(0, 0));
}

TEST_F(LibraryOperators, DataWrittenIntoATargetIsRecalledThereAndSentAsItsCurrentItem)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    consolePresent();
    // Channel 4 is read before the write, as this is the level the undo has to bring back.
    const int before = fader(4);
    setFader(3, 640);
    Bytes image(op.maxDataSize());
    uint32_t written = 0;
    ASSERT_EQ(op.readTargetData(packLibTarget(kChannelKindInput, 3), image.data(), uint32_t(image.size()), written),
              kLibOk);
    // Channel data fills the whole of maxDataSize(), unlike the scene further down, where only
    // written tells how much of the buffer counts.
    EXPECT_EQ(written, image.size());
    forgetTraffic();

    EXPECT_EQ(op.writeTargetData(packLibTarget(kChannelKindInput, 4), image.data(), written, kAllFlags, true), kLibOk);
    EXPECT_EQ(fader(4), 640);
    // The transfer names the current data of channel 4 by its bulk item, not a library entry,
    // since no numbered entry was written.
    ASSERT_EQ(api->syncs().size(), 1u);
    EXPECT_EQ(subsetItems(api->syncs()[0].subset, 'H'),
              QList<int>{NS_Sysex::bulkItemForChannel(kLibraryChannel, kChannelKindInput, 4, true)});
    // Undo recalls the undo entry, which holds the channel as it was.
    disk.undo();
    EXPECT_EQ(fader(4), before);

    // The current scene in its stored form, and back.
    auto& scenes = makeOperator<CLibOperatorIntScene>(kLibraryScene);
    // The buffer is twice maxDataSize(), and writeTargetData() gets the length in written, not the
    // buffer size. The fader is 640 when the scene is read and 100 just before it is written back,
    // so finding 640 again proves the write took effect.
    Bytes scene(2 * scenes.maxDataSize());
    ASSERT_EQ(scenes.readTargetData(0, scene.data(), uint32_t(scene.size()), written), kLibOk);
    ASSERT_GT(written, 0u);
    setFader(3, 100);
    EXPECT_EQ(scenes.writeTargetData(0, scene.data(), written, kAllFlags, true), kLibOk);
    EXPECT_EQ(fader(3), 640);
}

TEST_F(LibraryOperators, InsideABracketChangesSendNoMessagesAndTheBracketSendsWhatTheyWrote)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    consolePresent();
    numberEntries(op, 20, 23);
    forgetTraffic();

    // From here until postProcess() the changes alter the entries at once but send nothing. The
    // calls must come in pairs, since window commands stay blocked until the bracket closes.
    op.preProcess();
    // The selection changes inside the bracket, so both the store into 24 and the recall from 20
    // work on channel 6.
    selectChannel(6);
    EXPECT_EQ(op.storeFromTarget(24), kLibOk);
    EXPECT_EQ(op.recallToTarget(20, kAllFlags), kLibOk);
    EXPECT_EQ(op.setTitle(21, QStringLiteral("In a bracket    ")), kLibOk);
    EXPECT_EQ(op.setProtect(22, true), kLibOk);
    EXPECT_EQ(op.clear(23, false), kLibOk);
    EXPECT_TRUE(codesSent().empty());
    EXPECT_TRUE(api->syncs().empty());
    // The console's window commands wait while the bracket is open.
    EXPECT_TRUE(api->windowCommandsBlocked());
    op.postProcess(true);
    EXPECT_FALSE(api->windowCommandsBlocked());

    EXPECT_TRUE(codesSent().empty());
    ASSERT_EQ(api->syncs().size(), 1u);
    EXPECT_TRUE(api->syncs()[0].transmit);
    // The written entries, and the channel the recall changed as its current data.
    const int recalledChannel = NS_Sysex::bulkItemForChannel(kLibraryChannel, kChannelKindInput, 6, true);
    // Entry 20 is missing from the list because the recall only read it. Entries 21 to 24 were
    // titled, protected, cleared and stored, so an emptied entry is sent like a filled one.
    EXPECT_EQ(subsetItems(api->syncs()[0].subset, 'H'), (QList<int>{21, 22, 23, 24, recalledChannel}));
    EXPECT_EQ(api->syncs()[0].subset.size(), 1);

    // A transfer that fails or is cancelled says so; the entries stay as written.
    QSignalSpy failed(&op, &CLibOperatorBasic::transferFailed);
    // Entry 26 is stored in both passes, and the spy is cleared each time so that the single
    // signal belongs to the current code.
    for (const int code : {int(kTransferCancelled), int(kTransferTimedOut)}) {
        SCOPED_TRACE(code);
        failed.clear();
        api->syncResult = code;
        op.preProcess();
        EXPECT_EQ(op.storeFromTarget(26), kLibOk);
        op.postProcess(true);
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed[0][0].toInt(), code);
        EXPECT_TRUE(op.hasData(26));
    }
    // A result of 0 counts as success, and a bracket that ends this way must not emit
    // transferFailed.
    api->syncResult = 0;
    failed.clear();
    op.preProcess();
    EXPECT_EQ(op.storeFromTarget(27), kLibOk);
    op.postProcess(true);
    EXPECT_TRUE(failed.isEmpty());

    // Without the console nothing goes out, and nothing waits for later.
    forgetTraffic();
    // The store still succeeds offline; closing the bracket then drops the transfer and does not
    // put it in the queue.
    api->setOnline(false);
    op.preProcess();
    EXPECT_EQ(op.storeFromTarget(25), kLibOk);
    op.postProcess(true);
    EXPECT_TRUE(api->syncs().empty());
    EXPECT_TRUE(codesSent().empty());
    EXPECT_TRUE(api->externStoreQueue().empty());
}

TEST_F(LibraryOperators, AMoveShiftsTheEntriesBetweenAndIsOneUndoStep)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    // A block of two moved forwards and one moved back, clear of entries 1 and 2, which are
    // factory presets and may not move.
    struct Case
    {
        const char* what;
        int first;
        int dest;
        int count;
        std::vector<int> after; // entries 12-16
        int movedRow;
    };
    // The destination is given in the numbering before the move: the block lands before that
    // entry. Moving 12..13 before 16 lets 14 and 15 slide down, so the block ends at 14..15 and
    // libraryMoved reports row 13, the row of entry 14. Moving back to 12, the block starts at 12
    // itself, row 11.
    const Case cases[] = {
        {"block 12..13 before 16", 12, 16, 2, {14, 15, 12, 13, 16}, 13},
        {"block 15..16 to 12", 15, 12, 2, {15, 16, 12, 13, 14}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numberEntries(op, 12, 16);
        QSignalSpy changed(&op, &CLibOperatorBasic::libraryChanged);
        QSignalSpy moved(&op, &CLibOperatorBasic::libraryMoved);

        ASSERT_EQ(op.checkMove(LibEntry(c.first), LibEntry(c.dest), c.count), kLibOk);
        ASSERT_EQ(op.move(LibEntry(c.first), LibEntry(c.dest), c.count), kLibOk);
        EXPECT_EQ(levels(op, 12, 16), c.after);
        ASSERT_EQ(moved.count(), 1);
        EXPECT_EQ(moved.at(0).at(0).toInt(), c.movedRow);
        EXPECT_EQ(moved.at(0).at(1).toInt(), c.count);
        // Entries that only slid over must be reported as well, from the lower of first and dest
        // up to moveEndIndex(). The check allows further rows in the list.
        const QList<int> rows = rowsOf(changed);
        for (int n = std::min(c.first, c.dest); n <= CLibOperatorBasic::moveEndIndex(c.first, c.dest, c.count); ++n)
            EXPECT_TRUE(rows.contains(op.numberToRow(LibEntry(n)))) << n;

        // A single undo puts back the whole range, block and shifted entries alike. The next case
        // then stores the levels afresh.
        disk.undo();
        EXPECT_EQ(levels(op, 12, 16), (std::vector<int>{12, 13, 14, 15, 16}));
    }
    EXPECT_EQ(op.checkMove(12, 14, 3), kLibNoRoom); // lands inside itself
    EXPECT_EQ(op.checkMove(1, 5, 2), kLibReadOnly);
}

TEST_F(LibraryOperators, PastingPastTheEndIsCutToFitAndCopyingStopsAtProtectedData)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    numberEntries(op, 10, 12);
    const int end = op.entryCount();
    LibRows rows{10, 11, 12};
    // The highest entry number is end - 1, so from end - 2 there is room for two entries. Three
    // rows are refused, and truncateToFit() drops 12, the last, in the caller's own list.
    const LibEntry at = LibEntry(end - 2);
    EXPECT_EQ(op.checkInsert(rows, at), kLibNoRoom);
    op.truncateToFit(rows, at);
    EXPECT_EQ(rows, (LibRows{10, 11}));
    EXPECT_EQ(op.checkPaste(rows, at), kLibOk);
    QSignalSpy moved(&op, &CLibOperatorBasic::libraryMoved);
    EXPECT_EQ(op.paste(&op, rows, at), kLibOk);
    EXPECT_EQ(levels(op, end - 2, end - 1), (std::vector<int>{10, 11}));
    // A paste uses the same signal as a move: the row of the first pasted entry and the number of
    // rows.
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), op.numberToRow(at));
    EXPECT_EQ(moved.at(0).at(1).toInt(), 2);

    // A pasted empty entry empties its row.
    EXPECT_EQ(op.paste(&op, LibRows{40}, at), kLibOk);
    EXPECT_FALSE(op.hasData(at));

    storeFader(op, 31, 31);
    ASSERT_EQ(op.setProtect(31, true), kLibOk);
    // Entry 30 comes before the protected 31 in the list and still stays empty, so all rows are
    // checked before the first one is written.
    EXPECT_EQ(op.copyToRows(&op, 10, LibRows{30, 31, 32}), kLibProtected);
    EXPECT_FALSE(op.hasData(30));
    EXPECT_FALSE(op.hasData(32));
    // Empty rows take the copy; the source among the rows stays as it is.
    EXPECT_EQ(op.copyToRows(&op, 10, LibRows{30, 10, 32}), kLibOk);
    // Entry 31 was not among the rows this time and keeps its 31; 30 and 32 hold the level of
    // entry 10.
    EXPECT_EQ(levels(op, 30, 32), (std::vector<int>{10, 31, 10}));
    EXPECT_EQ(storedFader(op, 10), 10);
}

TEST_F(LibraryOperators, ASwapOrMoveOverProtectedDataInOneLibraryIsRefused)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    numberEntries(op, 39, 42);
    ASSERT_EQ(op.setProtect(40, true), kLibOk);

    EXPECT_EQ(op.checkSwap(&op, 41, 40), kLibProtected);
    EXPECT_EQ(op.swap(&op, 41, 40), kLibProtected);
    // The moved entry 41 is free, but placing it at 39 would push 39 and 40 up by one, and 40 is
    // protected. Protection therefore covers the entries a move shifts, not just the block.
    EXPECT_EQ(op.move(41, 39, 1), kLibProtected);
    EXPECT_EQ(levels(op, 39, 42), (std::vector<int>{39, 40, 41, 42}));

    QSignalSpy moved(&op, &CLibOperatorBasic::libraryMoved);
    EXPECT_EQ(op.swap(&op, 41, 42), kLibOk);
    EXPECT_EQ(levels(op, 41, 42), (std::vector<int>{42, 41}));
    ASSERT_EQ(moved.count(), 1);
    // The signal names the row of the second argument, the place the first entry went to.
    EXPECT_EQ(moved.at(0).at(0).toInt(), op.numberToRow(42));
    disk.undo();
    EXPECT_EQ(levels(op, 41, 42), (std::vector<int>{41, 42}));

    // Without the check the swap writes without force: the protected entry refuses, and undo
    // puts back the entry written before it.
    EXPECT_EQ(op.swapEntries(&op, 41, 40), kLibProtected);
    // Both entries now read 40: 41 has already received the other's data when the write into 40 is
    // refused. A failed swapEntries() thus leaves a half-done swap, and its caller needs the undo
    // to get level 41 back.
    EXPECT_EQ(storedFader(op, 40), 40);
    EXPECT_EQ(storedFader(op, 41), 40);
    disk.undo();
    EXPECT_EQ(levels(op, 39, 42), (std::vector<int>{39, 40, 41, 42}));
}

TEST_F(LibraryOperators, UndoOfAClearOfSeveralEntriesIsOneStepAndOneTransfer)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    consolePresent();
    numberEntries(op, 50, 52);
    forgetTraffic();

    // A group joins the changes for undo only. Unlike a preProcess() bracket it holds back no
    // traffic, so the three clears go out as three messages.
    op.beginUndoGroup(nullptr);
    for (const int n : {50, 51, 52})
        EXPECT_EQ(op.clear(LibEntry(n), false), kLibOk);
    op.endUndoGroup(nullptr);
    EXPECT_EQ(codesSent(), (std::vector<int>{kFunctionClear, kFunctionClear, kFunctionClear}));

    forgetTraffic();
    // Undo gathers the restored entries into one transfer of items, however many messages the
    // changes themselves sent.
    disk.undo();
    EXPECT_EQ(levels(op, 50, 52), (std::vector<int>{50, 51, 52}));
    EXPECT_TRUE(codesSent().empty());
    ASSERT_EQ(api->syncs().size(), 1u);
    EXPECT_EQ(subsetItems(api->syncs()[0].subset, 'H'), (QList<int>{50, 51, 52}));

    // Redo clears them again, as one transfer of the emptied entries.
    forgetTraffic();
    disk.undo();
    EXPECT_FALSE(op.hasData(50) || op.hasData(51) || op.hasData(52));
    EXPECT_TRUE(codesSent().empty());
    EXPECT_EQ(api->syncs().size(), 1u);
}

TEST_F(LibraryOperators, AfterThreeGesturesOnlyTheLastUndoes)
{
    CLibOperatorIntGen& op = makeOperator(kLibraryChannel);
    numberEntries(op, 60, 62);
    const QString before = op.title(62);
    EXPECT_EQ(op.setTitle(60, QStringLiteral("First           ")), kLibOk);
    EXPECT_EQ(op.setTitle(61, QStringLiteral("Second          ")), kLibOk);
    EXPECT_EQ(op.setTitle(62, QStringLiteral("Third           ")), kLibOk);
    // Even turns take the third title back and odd turns set it again. The first two titles never
    // change, so repeated undo swings between two states and does not walk further back.
    for (int turn = 0; turn < 4; ++turn) {
        disk.undo();
        EXPECT_EQ(op.title(62), turn % 2 == 0 ? before : QStringLiteral("Third           ")) << turn;
        EXPECT_EQ(op.title(60), QStringLiteral("First           "));
        EXPECT_EQ(op.title(61), QStringLiteral("Second          "));
    }
    // Three stores and three titles were made, yet the depth is 2: older steps have been dropped.
    EXPECT_EQ(disk.undoDepth(), 2);
}

TEST_F(LibraryOperators, ASceneSwapExchangesNumbersAndSendsTheTableOnce)
{
    auto& scenes = makeOperator<CLibOperatorIntScene>(kLibraryScene);
    consolePresent();
    setFader(0, 100);
    ASSERT_EQ(scenes.storeFromTarget(5), kLibOk);
    setFader(0, 200);
    ASSERT_EQ(scenes.storeFromTarget(6), kLibOk);
    // The two scenes were stored with different fader levels, and the assertion confirms that
    // their data differ; otherwise the swap could not be seen.
    const Bytes five = entryData(scenes, 5);
    const Bytes six = entryData(scenes, 6);
    ASSERT_NE(five, six);
    forgetTraffic();

    EXPECT_EQ(scenes.swap(&scenes, 5, 6), kLibOk);
    EXPECT_EQ(entryData(scenes, 5), six);
    EXPECT_EQ(entryData(scenes, 6), five);
    // No scene was copied: nothing but the table went out.
    EXPECT_TRUE(api->syncs().empty());
    EXPECT_TRUE(codesSent().empty());
    const std::vector<std::pair<int, Bytes>> tables = port->orderTables();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].first, NS_Sysex::kOrderTableScene);
    EXPECT_EQ(tables[0].second.size(), 202u);
    Bytes table(scenes.indexTableSize());
    scenes.getIndexTable(table.data());
    // The table sent is byte for byte the one getIndexTable() returns after the swap, so the
    // console gets the new order.
    EXPECT_EQ(tables[0].second, table);

    forgetTraffic();
    disk.undo();
    EXPECT_EQ(entryData(scenes, 5), five);
    EXPECT_EQ(entryData(scenes, 6), six);
    // Undo of the swap is again a change of order and sends one table of its own.
    EXPECT_EQ(port->orderTables().size(), 1u);
}

TEST_F(LibraryOperators, ASceneLinkGoesOutWithBothLinksAndUndoSendsItAgain)
{
    auto& scenes = makeOperator<CLibOperatorIntScene>(kLibraryScene);
    ASSERT_EQ(scenes.storeFromTarget(7), kLibOk);
    // The output link is set beforehand to a value unlike the input link, so the message below
    // shows that changing one link carries the other along.
    ASSERT_EQ(scenes.setOutPatchLink(7, 9), kLibOk);
    const uint8_t before = scenes.inPatchLink(7);
    forgetTraffic();

    EXPECT_EQ(scenes.setInPatchLink(7, 3), kLibOk);
    EXPECT_EQ(scenes.inPatchLink(7), 3);
    std::vector<NS_Sysex::LibraryFunction> sent = port->libraryFunctions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kFunctionPatchLink);
    // In this message the target field holds the input patch link, 3, and the output link 9 has a
    // field of its own.
    EXPECT_EQ(sent[0].target, 3);
    EXPECT_EQ(sent[0].outPatchLink, 9);

    forgetTraffic();
    disk.undo();
    EXPECT_EQ(scenes.inPatchLink(7), before);
    sent = port->libraryFunctions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kFunctionPatchLink);
    // The message sent by undo holds the old input link together with the unchanged output link 9.
    EXPECT_EQ(sent[0].target, before);
    EXPECT_EQ(sent[0].outPatchLink, 9);

    // Other libraries have no links.
    EXPECT_EQ(makeOperator(kLibraryChannel).setInPatchLink(7, 3), kLibNotSupported);
}

TEST_F(LibraryOperators, AnAutomixStoreChangesNothingUntilTheConsoleReportsIt)
{
    auto& automix = makeOperator<CLibOperatorIntAmx>(kLibraryAutomix);
    // For this library a store is only a request: kLibOk means that the message went out, not that
    // entry 3 has data.
    EXPECT_EQ(automix.storeFromTarget(3), kLibOk);
    EXPECT_FALSE(automix.hasData(3));
    const std::vector<NS_Sysex::LibraryFunction> sent = port->libraryFunctions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, kFunctionStore);
    EXPECT_EQ(sent[0].library, kLibraryAutomix);
    EXPECT_EQ(sent[0].wireItem, NS_Sysex::libraryItemToWire(kLibraryAutomix, 3));

    // The console reports what it stored: the item waits to be fetched.
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> report{};
    // The report has the same form as the request, but its target is kStoredOnConsole. It is fed
    // to receive() as if it had come from the console.
    const int length = NS_Sysex::buildLibraryFunction(
        report.data(), 0,
        {kFunctionStore, kLibraryAutomix, NS_Sysex::libraryItemToWire(kLibraryAutomix, 3), NS_Sysex::kStoredOnConsole});
    api->receive(length, report.data());
    const std::vector<TMemAPI::TQueuedSubset> queued = api->externStoreQueue();
    ASSERT_EQ(queued.size(), 1u);
    // The queued item is marked as not to be transmitted, so it is to be fetched and not sent.
    // Entry 3 stays empty, as the report brings no data.
    EXPECT_FALSE(queued[0].transmit);
    EXPECT_EQ(subsetItems(queued[0].subset, NS_Sysex::kBulkTypeAutomix), QList<int>{3});
    EXPECT_FALSE(automix.hasData(3));

    // Inside a bracket a store does nothing at all.
    forgetTraffic();
    automix.preProcess();
    // The result is kLibOk here too, although no request is sent, not even when the bracket
    // closes. A caller must not take it as a sign that the store will happen.
    EXPECT_EQ(automix.storeFromTarget(4), kLibOk);
    automix.postProcess(true);
    EXPECT_TRUE(codesSent().empty());
    int value = 0;
    EXPECT_EQ(automix.entryValue(value, 3, kInputFader, 0, 0), kLibNotSupported);
}

} // namespace
