// The file operators: entries of a library file stored from and recalled into the console's
// targets through the console's operator, retitled, protected and linked in place, and undone
// on the Library window's stack.

#include "LibraryTestSupport.h"

#include "memory/store/IAutomixLibrary.h"
#include "memory/store/ItemImage.h"
#include "memory/wire/SysexConstants.h"
#include "platform/com/ComBase.h"
#include "tests/support/ConsoleItems.h"
#include "windows/library/CLibOperatorFileAmx.h"
#include "windows/library/CLibOperatorFileGen.h"
#include "windows/library/CLibOperatorFileScene.h"
#include "windows/library/LibraryKinds.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// kBackupKeySelect's parameter of the console's selected effect unit.
constexpr int kSelectedUnitParam = 5;

// Sets a console operator and a file operator of the same kind against each other. The file
// operator gets its row count and its peer through `owner`, so a test can store or recall on the
// file side and then read the target back through the console side.
class LibraryFileOperators : public LibraryOperatorFixture
{
protected:
    // The console's operator of the kind and the file's, each the other's peer.
    template <class FileOperator = CLibOperatorFileGen, class Internal = CLibOperatorIntGen>
    std::pair<Internal*, FileOperator*> pair(int kind)
    {
        // The order matters: the disk has to be on the kind before operators are made for it, and
        // `owner` must name the console operator before its address goes to the file operator. A
        // later call rewrites the same `owner`, so operators of an earlier pair should be gone by
        // then.
        disk.selectKind(kind);
        Internal& internal = makeOperator<Internal>(kind);
        owner.rows = libraryKindInfo(kind)->fileEntries;
        owner.peer = &internal;
        FileOperator& file = addOperator<FileOperator>(operators, api.get(), disk, kind, &owner);
        return {&internal, &file};
    }
    // The console's current automix holds a take, as after a recording.
    void automixTaken()
    {
        // The api object itself is the lock held while the take is put in place. A failing
        // assertion leaves only this helper, not the test that called it.
        const std::vector<uint8_t> take = automixTake(300);
        std::lock_guard lock(*api);
        ASSERT_EQ(api->automix()->putCurrent(take.data(), uint32_t(take.size()), 0, false), kStatusOk);
    }
    // What the target holds now, as the console's operator packs it.
    static Bytes targetImage(CLibOperatorBasic& internal)
    {
        // The buffer has twice the operator's stated maximum and is then cut to the count written,
        // so comparing two images also compares their lengths.
        Bytes image(size_t(internal.maxDataSize()) * 2);
        uint32_t written = 0;
        EXPECT_EQ(internal.readTargetData(internal.currentTarget(), image.data(), uint32_t(image.size()), written),
                  kLibOk);
        image.resize(written);
        return image;
    }
    Bytes fileEntry(int n)
    {
        // An entry without data gives an empty image, and its pointer and length are not asked
        // for.
        return disk.hasData(n) ? Bytes(disk.entry(n), disk.entry(n) + disk.entryLength(n)) : Bytes();
    }

    OperatorOwner owner;
};

TEST_F(LibraryFileOperators, AStoredEntryRecalledGivesTheTargetsImageByteForByte)
{
    struct Case
    {
        const char* what;
        int kind;
    };
    static const Case kCases[] = {
        {"scene", kLibraryScene},
        {"channel", kLibraryChannel},
        {"gate", kLibraryGate},
        {"compressor", kLibraryCompressor},
        {"equalizer", kLibraryEqualizer},
        {"effect", kLibraryEffect},
        {"input patch", kLibraryInputPatch},
        {"output patch", kLibraryOutputPatch},
        {"automix", kLibraryAutomix},
    };
    // One strip serves the whole loop. The gate case needs a strip that has a gate, so an AUX, bus
    // or stereo strip would not do here.
    selectChannel(4);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The last kind's operators go before `pair` moves the disk to the next kind and refills
        // the shared `owner`.
        operators.clear();
        CLibOperatorBasic* internal = nullptr;
        CLibOperatorBasic* file = nullptr;
        if (c.kind == kLibraryScene)
            std::tie(internal, file) = pair<CLibOperatorFileScene, CLibOperatorIntScene>(c.kind);
        else if (c.kind == kLibraryAutomix) {
            // The current automix has to hold something before the store, or there would be no
            // take to compare.
            automixTaken();
            std::tie(internal, file) = pair<CLibOperatorFileAmx, CLibOperatorIntAmx>(c.kind);
        }
        else
            std::tie(internal, file) = pair(c.kind);
        // A recalled scene is no longer an edited one: one round first, so that the target holds
        // what a recall leaves.
        ASSERT_EQ(file->storeFromTarget(2), kLibOk);
        ASSERT_EQ(file->recallToTarget(2, kAllFlags), kLibOk);
        // This is the reference for both directions: entry 3 must equal it after the store, and
        // the target must equal it after the recall. Checking the two halves separately keeps a
        // fault in packing from being hidden by the opposite fault in unpacking.
        const Bytes before = targetImage(*internal);
        ASSERT_FALSE(before.empty());
        ASSERT_EQ(file->storeFromTarget(3), kLibOk);
        EXPECT_EQ(fileEntry(3), before);
        EXPECT_TRUE(file->hasData(3));

        ASSERT_EQ(file->recallToTarget(3, kAllFlags), kLibOk);
        EXPECT_EQ(targetImage(*internal), before);
        EXPECT_EQ(fileEntry(3), before) << "a recall leaves the entry";
    }
}

TEST_F(LibraryFileOperators, AnEmptyEntryRecallsNothingAndReportsNoData)
{
    auto [internal, file] = pair(kLibraryChannel);
    selectChannel(2);
    setFader(2, 321);
    // Setting the fader may itself mark the session, so the mark is cleared to make the later
    // check speak of the recall alone.
    api->setModified(false);
    EXPECT_EQ(file->recallToTarget(7, kAllFlags), kLibNoData);
    EXPECT_EQ(fader(2), 321);
    EXPECT_FALSE(api->isModified());
    EXPECT_EQ(disk.undoDepth(), 0);
    // The refusal must come before anything reaches the console: no value changed, no undo step,
    // no message sent.
    EXPECT_TRUE(codesSent().empty());
    EXPECT_EQ(file->title(7), QString::fromLatin1(kLibNoDataTitle));
    // Starts at 5 so that the 0 afterwards proves the output is written even when the entry has no
    // data.
    int value = 5;
    EXPECT_EQ(file->entryValue(value, 7, kInputFader, 0, 0), kLibNoData);
    EXPECT_EQ(value, 0);
}

TEST_F(LibraryFileOperators, ARecallOfAFileEntryMarksTheSessionAndIsUndoneOnTheStack)
{
    auto [internal, file] = pair(kLibraryChannel);
    selectChannel(2);
    // The fader traces the steps: 500 goes into the entry, 100 is set live, the recall brings 500
    // back, and the undo returns to 100.
    setFader(2, 500);
    ASSERT_EQ(file->storeFromTarget(0), kLibOk);
    setFader(2, 100);
    api->setModified(false);
    ASSERT_EQ(file->recallToTarget(0, kAllFlags), kLibOk);
    EXPECT_EQ(fader(2), 500);
    EXPECT_TRUE(api->isModified());
    // The recall changes the console and not the file, yet its undo step lies on the disk's stack.
    // One undo takes back the recall and leaves the earlier store alone.
    disk.undo();
    EXPECT_EQ(fader(2), 100);
}

TEST_F(LibraryFileOperators, AFileEntryHoldingAnAddOnEffectOpensItsEditorWhenRecalled)
{
    auto [internal, file] = pair(kLibraryEffect);
    int addOn = 0;
    // Looks for the first console entry whose effect type lies in 52 to 57. The search begins at
    // entry 1, so 0 can stand for "none found".
    for (int n = 1; n < internal->entryCount() && addOn == 0; ++n) {
        int type = 0;
        if (internal->entryValue(type, LibEntry(n), kEffect, EffectParam::kEffectType, 0) == kLibOk && type >= 52
            && type <= 57)
            addOn = n;
    }
    ASSERT_NE(addOn, 0);
    // The entry's bytes are copied into the file unchanged, so the file entry carries the same
    // effect type as the console's.
    const Bytes image = entryData(*internal, addOn);
    ASSERT_EQ(file->setData(5, image.data(), uint32_t(image.size()), false), kLibOk);
    // Unit index 3 becomes the selected one without transmitting. The recall has to follow this
    // selection, as both the opened editor and the effect type are checked on that unit.
    ASSERT_EQ(api->setValue(kBackupKeySelect, kSelectedUnitParam, 0, 3, TMemAPIBasic::allFlagsButTransmit(), 0), 0);

    ASSERT_EQ(file->recallToTarget(5, kAllFlags), kLibOk);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].unit, 3);
    int type = 0;
    EXPECT_EQ(file->entryValue(type, 5, kEffect, EffectParam::kEffectType, 0), kLibOk);
    EXPECT_EQ(api->getValue(kEffect, EffectParam::kEffectType, 3), type);
}

TEST_F(LibraryFileOperators, TitlesProtectionAndClearsChangeTheEntryAndAreUndoneOneAtATime)
{
    auto [internal, file] = pair(kLibraryEqualizer);
    selectChannel(1);
    ASSERT_EQ(file->storeFromTarget(2), kLibOk);
    // The spy starts after the store, so the count of 1 below belongs to the title change alone.
    QSignalSpy changed(&disk, &LibraryDiskData::dataChanged);

    ASSERT_EQ(file->setTitle(2, QStringLiteral("Bright")), kLibOk);
    // Titles are padded with spaces to sixteen characters: "Bright" has six, so ten follow.
    EXPECT_EQ(file->title(2), QStringLiteral("Bright          "));
    EXPECT_EQ(changed.count(), 1);
    disk.undo();
    EXPECT_NE(file->title(2), QStringLiteral("Bright          "));

    ASSERT_EQ(file->setProtect(2, true), kLibOk);
    EXPECT_TRUE(file->isProtected(2));
    // Protection and read-only are separate states; setting the first must not report the second.
    EXPECT_FALSE(file->isReadOnly(2));
    // A file's protection never refuses a write.
    EXPECT_EQ(file->clear(2, false), kLibOk);
    EXPECT_FALSE(file->hasData(2));
    // Only the clear is taken back. The entry returns with its protection still set, which shows
    // that the clear and the protection were two steps.
    disk.undo();
    EXPECT_TRUE(file->hasData(2));
    EXPECT_TRUE(file->isProtected(2));

    // Entry 9 was never stored, so each change is refused instead of creating an entry.
    EXPECT_EQ(file->setTitle(9, QStringLiteral("x")), kLibNoData);
    EXPECT_EQ(file->setProtect(9, true), kLibNoData);
    EXPECT_EQ(file->clear(9, false), kLibNoData);
    // Starts at 1 so that the 0 below proves the count is reset although the call is refused.
    uint32_t written = 1;
    EXPECT_EQ(file->readTargetData(0, nullptr, 0, written), kLibNotSupported);
    EXPECT_EQ(written, 0u);
    // Raw access to a target belongs to the console's operator. The file's operator refuses both
    // directions, here without a buffer to work on.
    EXPECT_EQ(file->writeTargetData(0, nullptr, 0, 0, true), kLibNotSupported);
}

TEST_F(LibraryFileOperators, RenamingAFileSceneMarksTheFileModifiedAndATitleRecordUndoesIt)
{
    auto [internal, file] = pair<CLibOperatorFileScene, CLibOperatorIntScene>(kLibraryScene);
    ASSERT_EQ(file->storeFromTarget(4), kLibOk);
    const QString old = file->title(4);
    // Created after the store, so only the rename is counted.
    QSignalSpy changed(&disk, &LibraryDiskData::dataChanged);
    ASSERT_EQ(file->setTitle(4, QStringLiteral("Act Two")), kLibOk);
    EXPECT_EQ(file->title(4), QStringLiteral("Act Two         "));
    EXPECT_EQ(changed.count(), 1) << "the file must count as modified";
    // The check runs over the whole entry: a rename that left the old checksum in place would fail
    // here.
    EXPECT_TRUE(verifyChecksum(disk.entry(4), 0, disk.entryLength(4)));

    disk.undo();
    EXPECT_EQ(file->title(4), old);
    // A second undo brings back what the first one took away, so the new title returns.
    disk.undo();
    EXPECT_EQ(file->title(4), QStringLiteral("Act Two         "));
}

TEST_F(LibraryFileOperators, AFileScenesLinksChangeInPlaceWithAValidChecksum)
{
    auto [internal, file] = pair<CLibOperatorFileScene, CLibOperatorIntScene>(kLibraryScene);
    ASSERT_EQ(file->storeFromTarget(1), kLibOk);
    ASSERT_EQ(file->setInPatchLink(1, 33), kLibOk);
    ASSERT_EQ(file->setOutPatchLink(1, 5), kLibOk);
    EXPECT_EQ(file->inPatchLink(1), 33);
    EXPECT_EQ(file->outPatchLink(1), 5);
    EXPECT_TRUE(verifyChecksum(disk.entry(1), 0, disk.entryLength(1)));
    // Each link change is its own step. The undo reverts the later one, so the output link falls
    // from 5 to 0.
    disk.undo();
    EXPECT_EQ(file->outPatchLink(1), 0);
    EXPECT_EQ(file->setInPatchLink(2, 1), kLibNoData);
    // An empty entry reads as 0, the same value as a stored entry without a link, so the value
    // alone does not tell the two apart.
    EXPECT_EQ(file->inPatchLink(2), 0);
}

TEST_F(LibraryFileOperators, AnAutomixStoreWhileAnotherTransferRunsStoresNothingAndFails)
{
    auto [internal, file] = pair<CLibOperatorFileAmx, CLibOperatorIntAmx>(kLibraryAutomix);
    api->otherTransferRuns = true;
    EXPECT_EQ(file->storeFromTarget(2), kLibTransferBusy);
    EXPECT_FALSE(file->hasData(2));
    EXPECT_EQ(disk.undoDepth(), 0);
    // A busy transfer has no message box number, but the result still has a text of its own.
    EXPECT_EQ(libraryResultToMessage(kLibTransferBusy, true), -1);
    EXPECT_NE(libraryResultText(kLibTransferBusy), nullptr);

    // Without the other transfer the fetch runs (recorded here) before the store.
    automixTaken();
    api->otherTransferRuns = false;
    // Earlier traffic is dropped so that a sync found below can only come from this store.
    forgetTraffic();
    ASSERT_EQ(file->storeFromTarget(2), kLibOk);
    const std::vector<RecordingLibraryApi::Sync> syncs = api->syncs();
    // A fetch shows as a sync that does not transmit and whose subset names automix items.
    EXPECT_TRUE(std::any_of(syncs.begin(), syncs.end(), [](const RecordingLibraryApi::Sync& sync) {
        return !sync.transmit && !subsetItems(sync.subset, 'a').isEmpty();
    }));

    // A filled entry keeps what it holds, title and protection included.
    ASSERT_EQ(file->setTitle(2, QStringLiteral("Take one")), kLibOk);
    ASSERT_EQ(file->setProtect(2, true), kLibOk);
    // Taken after the title and the protection are set, so a refused store that touched either
    // would show as a difference.
    const Bytes filled = fileEntry(2);
    const int depth = disk.undoDepth();
    api->otherTransferRuns = true;
    // The busy check has to come before the entry is overwritten or an undo step is pushed; both
    // are compared with the state before.
    EXPECT_EQ(file->storeFromTarget(2), kLibTransferBusy);
    EXPECT_EQ(fileEntry(2), filled);
    EXPECT_EQ(file->title(2), QStringLiteral("Take one        "));
    EXPECT_EQ(disk.undoDepth(), depth);
}

TEST_F(LibraryFileOperators, TheGEQPageHasNoEntriesSoEveryEntryChangeFailsAndTheFileStaysEmpty)
{
    // The GEQ pane shows the kind's rows although the window's GEQ page holds no entry.
    CLibOperatorFileGen* file = pair(kLibraryGEQ).second;
    // The two counts differ on purpose: entry 3 is a row the operator can show, but the disk's
    // page has no such entry.
    ASSERT_EQ(disk.entryCount(), 0);
    ASSERT_GT(file->entryCount(), 0);
    consolePresent();
    ASSERT_EQ(api->setValue(kBackupKeySelect, KeySelectParam::kKeySelectGEQUnit, 0, 1,
                            TMemAPIBasic::allFlagsButTransmit(), 0),
              0);
    // The spies, the modified mark and the traffic are all reset after the setup, so anything seen
    // below comes from the six calls.
    QSignalSpy changedRows(file, &CLibOperatorBasic::libraryChanged);
    QSignalSpy changedEntries(&disk, &LibraryDiskData::dataChanged);
    api->setModified(false);
    forgetTraffic();

    // The message handler is a plain function pointer, so its lambda can capture nothing and has
    // to write into a static list.
    static QStringList lines;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    lines.clear();
    const Bytes image(64, 0x20);
    // The calls are kept as closures and run in the loop below. `forStore` goes along because the
    // same result can map to different messages for a store and for a recall.
    const struct
    {
        const char* what;
        std::function<LibResult()> call;
        bool forStore;
    } kCalls[] = {
        {"store", [&] { return file->storeFromTarget(3); }, true},
        {"recall", [&] { return file->recallToTarget(3, kAllFlags); }, false},
        {"title", [&] { return file->setTitle(3, QStringLiteral("Hall")); }, false},
        {"protect", [&] { return file->setProtect(3, true); }, false},
        {"clear", [&] { return file->clear(3, false); }, false},
        {"write", [&] { return file->setData(3, image.data(), uint32_t(image.size()), true); }, false},
    };
    for (const auto& c : kCalls) {
        SCOPED_TRACE(c.what);
        // Each call must be refused with the same result, whether it would fill, change or only
        // read the entry.
        const LibResult result = c.call();
        EXPECT_EQ(result, kLibBadEntry);
        // No message box: the list only notes the failure in the debug output.
        EXPECT_EQ(libraryResultToMessage(result, c.forStore), -1);
    }
    // The former handler is put back before the count is checked, so a failure report is not
    // caught by the list.
    qInstallMessageHandler(previous);
    // The count must match exactly: one debug line for each of the six calls, neither missing nor
    // doubled.
    EXPECT_EQ(lines.count(QStringLiteral("An error occurred by this library operation")), int(std::size(kCalls)));

    EXPECT_TRUE(changedRows.isEmpty());
    EXPECT_TRUE(changedEntries.isEmpty());
    EXPECT_EQ(disk.undoDepth(), 0);
    EXPECT_FALSE(api->isModified());
    EXPECT_TRUE(codesSent().empty());
    EXPECT_FALSE(file->hasData(3));
    EXPECT_EQ(file->title(3), QString::fromLatin1(kLibNoDataTitle));

    // Saved and read back, the GEQ file is still one without entries.
    QByteArray saved;
    {
        // The stream lives in its own block so that it is finished with `saved` before the bytes
        // are read back.
        QDataStream out(&saved, QIODevice::WriteOnly);
        ASSERT_TRUE(disk.writeFile(out));
    }
    // A fresh disk object with the window's page layout, put on the same kind before reading, so
    // nothing of the first one can help the result.
    LibraryDiskData reread{10, kWindowSetCounts, kWindowSetKinds};
    reread.selectKind(kLibraryGEQ);
    QBuffer buffer(&saved);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QDataStream in(&buffer);
    ASSERT_TRUE(reread.readFile(in));
    EXPECT_EQ(reread.entryCount(), 0);
}

TEST_F(LibraryFileOperators, AStoreTheConsoleHasNothingToPackForStoresNothingAndSaysSo)
{
    // A GEQ page that did have entries: the console keeps no GEQ library to pack the unit with.
    static const int kCounts[] = {128};
    static const int kKinds[] = {kLibraryGEQ};
    // The test uses its own page of 128 entries in place of the fixture's disk, which has none for
    // this kind. The pair is therefore wired by hand, in the same order as `pair` does it.
    LibraryDiskData page{1, kCounts, kKinds};
    CLibOperatorIntGen& internal = addOperator(operators, api.get(), page, kLibraryGEQ);
    owner.peer = &internal;
    owner.rows = 128;
    CLibOperatorFileGen& file = addOperator<CLibOperatorFileGen>(operators, api.get(), page, kLibraryGEQ, &owner);
    QSignalSpy changedRows(&file, &CLibOperatorBasic::libraryChanged);

    EXPECT_EQ(file.storeFromTarget(3), kLibNoData);
    // For a store, this result maps to message 12, "No Data to be stored."
    EXPECT_EQ(libraryResultToMessage(kLibNoData, true), 12);
    EXPECT_FALSE(file.hasData(3));
    EXPECT_EQ(page.undoDepth(), 0);
    EXPECT_TRUE(changedRows.isEmpty());
    // The failed store left the entry empty, so recalling it finds no data either.
    EXPECT_EQ(file.recallToTarget(3, kAllFlags), kLibNoData);
    // The operators work on the local `page` but are held by the fixture, so they must go before
    // `page` leaves scope.
    operators.clear();
}

} // namespace
