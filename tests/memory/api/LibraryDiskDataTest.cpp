/*
 * Tests how library sets are kept in memory, undone, and written to and read from files. The
 * fixture starts on kind 1, a set of 127 entries, and gives the data a fake container that records
 * what is encoded; one test leaves that out to run the default container. Most tests store
 * entries, write them to a byte array and read that back, checking that a file is taken whole or
 * not at all. The rest cover placeholders, the undo step that toggles, and file names kept for
 * each set.
 */
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/document/SessionStream.h"
#include "tests/support/FakeRecordContainer.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The Library window's sets.
constexpr int kCounts[] = {99, 127, 124, 92, 160, 32, 32, 61, 0, 16};
// Paired with kCounts by position: kind 1 has 127 entries, kind 5 has none and kind 11 has 16.
constexpr int kKinds[] = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};

class LibraryFiles : public ::testing::Test
{
protected:
    LibraryFiles() { data.selectKind(1); }

    QByteArray image(char fill, int length = 7) { return QByteArray(length, fill); }
    void put(int index, const QByteArray& bytes)
    {
        data.setData(index, reinterpret_cast<const uint8_t*>(bytes.constData()), uint32_t(bytes.size()));
    }
    QByteArray at(int index)
    {
        // Makes a deep copy, so a result held by a test does not follow later changes to the
        // entry.
        return QByteArray(reinterpret_cast<const char*>(data.entry(index)), qsizetype(data.entryLength(index)));
    }
    QByteArray written()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(data.writeFile(out));
        return bytes;
    }
    // Hands back readFile's verdict instead of asserting it, since several tests expect a refusal.
    bool read(const QByteArray& bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        return data.readFile(in);
    }

    // Declared before data, which receives its address: it is built first and destroyed last.
    FakeRecordContainer container;
    LibraryDiskData data{10, kCounts, kKinds, &container};
};

TEST_F(LibraryFiles, EmptyEntriesHoldTheNoDataPlaceholder)
{
    // The 17th byte is the literal's own terminator, after 16 visible characters.
    EXPECT_EQ(at(0), QByteArray("[   No Data!   ]", 17));
    EXPECT_FALSE(data.hasData(0));
    data.selectKind(LibraryDiskData::kLibraryKindAutomix);
    const QByteArray automix = at(3);
    ASSERT_EQ(automix.size(), 1024);
    EXPECT_EQ(automix.mid(40, 17), QByteArray("[   No Data!   ]", 17));
    // The placeholder's 16 characters, spaces included, are the only bytes that are not zero, so
    // 1008 zeros remain.
    EXPECT_EQ(automix.count('\0'), 1024 - 16);
    // Past the set's end.
    EXPECT_EQ(data.entry(16), nullptr);
    EXPECT_EQ(data.entryLength(16), 0u);
    EXPECT_EQ(data.modifyData(-1), nullptr);
}

TEST_F(LibraryFiles, ChannelFileOfEntries0And126HoldsRecords2And128)
{
    put(0, image('a'));
    put(126, image('b', 9));
    // Called for what it leaves in container.encoded; the returned bytes are not needed.
    written();
    ASSERT_EQ(container.encoded.size(), 2u);
    // A record's number is the entry's index plus 2, so 0 becomes 2 and 126 becomes 128. The set's
    // other 125 entries are empty and produce no record.
    EXPECT_EQ(container.encoded[0], (FakeRecordContainer::Copy{53, 2, image('a')}));
    EXPECT_EQ(container.encoded[1], (FakeRecordContainer::Copy{53, 128, image('b', 9)}));
}

TEST_F(LibraryFiles, FileReadBackFillsTheSameEntriesWithoutUndoOrSignal)
{
    put(0, image('a'));
    put(126, image('b', 9));
    const QByteArray file = written();
    data.clear();
    // The spy and the depth are taken after clear(), so that only the effects of reading are
    // measured.
    QSignalSpy changes(&data, &LibraryDiskData::dataChanged);
    const int depth = data.undoDepth();
    ASSERT_TRUE(read(file));
    EXPECT_EQ(at(0), image('a'));
    EXPECT_EQ(at(126), image('b', 9));
    EXPECT_FALSE(data.hasData(1));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(data.undoDepth(), depth);
}

TEST(LibraryFilesOnDisk, TheLibraryLayersContainerCarriesAFileWhole)
{
    LibraryDiskData data(10, kCounts, kKinds);
    data.selectKind(1);
    const QByteArray first(7, 'a'), last(9, 'b');
    data.setData(0, reinterpret_cast<const uint8_t*>(first.constData()), uint32_t(first.size()));
    data.setData(126, reinterpret_cast<const uint8_t*>(last.constData()), uint32_t(last.size()));
    QByteArray file;
    {
        QDataStream out(&file, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        ASSERT_TRUE(data.writeFile(out));
    }
    const auto read = [&](const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        return data.readFile(in);
    };
    const auto entry = [&](int index) {
        return QByteArray(reinterpret_cast<const char*>(data.entry(index)), qsizetype(data.entryLength(index)));
    };
    data.clear();
    // One missing byte is enough for a refusal, and entry 0 must stay empty although its record
    // lies ahead of the cut. chopped() returns a copy, so the whole file is still there for the
    // next read.
    EXPECT_FALSE(read(file.chopped(1)));
    EXPECT_FALSE(data.hasData(0));
    ASSERT_TRUE(read(file));
    EXPECT_EQ(entry(0), first);
    EXPECT_EQ(entry(126), last);
    EXPECT_FALSE(data.hasData(1));
}

TEST_F(LibraryFiles, FileOfAnotherKindOrBrokenStoresNothing)
{
    data.selectKind(2); // gate
    put(3, image('g'));
    const QByteArray gateFile = written();
    data.selectKind(1);
    put(4, image('c'));
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // written() runs with kind 1 selected again, so the cut file is of the right kind and only its
    // length is wrong.
    const Case cases[] = {
        {"a gate library file", gateFile},
        {"cut short", written().chopped(2)},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read(c.bytes));
        EXPECT_EQ(at(4), image('c'));
        // Entry 3 is the one the gate file fills; data there would mean the file had leaked into
        // this set.
        EXPECT_FALSE(data.hasData(3));
    }
}

TEST_F(LibraryFiles, ARecordWithNoEntryOfItsOwnRefusesTheWholeFile)
{
    put(5, image('c'));
    const QByteArray bytes = image('x');
    const auto* raw = reinterpret_cast<const uint8_t*>(bytes.constData());
    // Number 3 is entry 1, by the offset of 2.
    const TContainerRecord entry1{53, 3, raw, 7};
    struct Case
    {
        const char* what;
        uint32_t number;
        char kind;
    };
    // Numbers 2 to 128 belong to this set. 1 would be entry -1, 129 would be entry 127, and 3
    // repeats the first record. Number 4 is in range, so that case fails by its kind alone.
    const Case cases[] = {
        {"a number before entry 0", 1, 53},        {"a number past entry 126", 129, 53},
        {"a number far past the set", 0xFFFF, 53}, {"the number of another record", 3, 53},
        {"a record of another kind", 4, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray file;
        // Both records are encoded as kind 53 and the second's kind is patched afterwards, at
        // offset 25: 9 bytes of header, 9 ahead of the first record's data, and its 7 data bytes.
        ASSERT_TRUE(container.encode(53, {entry1, {53, c.number, raw, 7}}, file));
        // The second record's kind, behind the header and the first record.
        file[9 + 9 + 7] = c.kind;
        EXPECT_EQ(data.checkFile(file), LibraryDiskData::kFileDamaged);
        EXPECT_FALSE(read(file));
        // The first record is good, yet it must not be stored when a later one is refused.
        EXPECT_FALSE(data.hasData(1));
        EXPECT_EQ(at(5), image('c'));
    }
    // The good record alone is taken.
    QByteArray file;
    // The control: with the second record gone the same data is accepted, so the refusals above
    // were due to that record.
    ASSERT_TRUE(container.encode(53, {entry1}, file));
    EXPECT_EQ(data.checkFile(file), LibraryDiskData::kFileAccepted);
    ASSERT_TRUE(read(file));
    EXPECT_EQ(at(1), image('x'));
}

TEST_F(LibraryFiles, MacroOfThreeStoresUndoesAndRedoesAsOneStep)
{
    data.beginUndoMacro();
    for (int i = 0; i < 3; ++i)
        put(10 + i, image(char('p' + i)));
    data.endUndoMacro();
    EXPECT_EQ(data.undoDepth(), 1);

    data.undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(data.hasData(10 + i)) << i;
    // A second undo() in a row reverts the first, so all three entries come back together.
    data.undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(at(10 + i), image(char('p' + i))) << i;
}

TEST_F(LibraryFiles, OnlyTheLastChangeCanBeUndoneAndRedone)
{
    put(1, image('A'));
    put(2, image('B'));
    data.undo();
    EXPECT_FALSE(data.hasData(2));
    EXPECT_TRUE(data.hasData(1));
    data.undo();
    EXPECT_EQ(at(2), image('B'));
    // Two more calls take B out and put it back; an undo that walked further back would have
    // removed A.
    data.undo();
    data.undo();
    // A was never reverted.
    EXPECT_EQ(at(1), image('A'));
    EXPECT_EQ(at(2), image('B'));
    // Toggling neither uses up steps nor adds any: the two stores still count as 2.
    EXPECT_EQ(data.undoDepth(), 2);

    // A title edited in place is one step too; another tab forgets the steps.
    data.modifyData(2)[0] = 'Z';
    data.undo();
    // The write went straight through the pointer, so the old bytes must have been kept when
    // modifyData handed it out.
    EXPECT_EQ(at(2), image('B'));
    data.selectKind(2);
    EXPECT_FALSE(data.hasUndo());
}

TEST_F(LibraryFiles, DisplayNames)
{
    EXPECT_EQ(data.fileName(), QStringLiteral("No File"));
    data.setFileName(QStringLiteral("/home/eng/libs/mix.K9M"));
    EXPECT_EQ(data.fileName(), QStringLiteral("mix.K9M"));
    EXPECT_EQ(data.filePath(), QStringLiteral("/home/eng/libs/mix.K9M"));
    // Each set keeps its own file.
    data.selectKind(0);
    EXPECT_EQ(data.fileName(), QStringLiteral("No File"));
    // A kind without a set leaves the current one.
    data.selectKind(42);
    EXPECT_EQ(data.currentKind(), 0);
}

} // namespace
