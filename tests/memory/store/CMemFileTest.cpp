/*
 * Drives a store of numbered files, each a chain of fixed-size blocks in one memory region, and
 * checks contents, chain entries and free space after each operation. A store must be formatted
 * before use, and a file must be open in the matching mode before it is read, written or
 * truncated. Lengths go in and come back through the same variable, and opening a file starts at
 * position 0. The fixture's two helpers wrap open, transfer and close, and the last test compares
 * the store with a plain map of byte vectors.
 */
#include "memory/model/CMixerMemory.h"
#include "memory/store/CMemFile.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Byte i is seed + 7i modulo 256, so pattern(3, 1) is 1, 8, 15. Two different seeds differ at
// every position, which lets a test tell old bytes from new ones and one file from another.
Bytes pattern(uint32_t length, uint8_t seed)
{
    Bytes bytes(length);
    for (uint32_t i = 0; i < length; ++i)
        bytes[i] = uint8_t(seed + i * 7);
    return bytes;
}

class BlockStore : public ::testing::Test
{
protected:
    // The scene memory's geometry unless a test formats its own.
    void formatScenes() { ASSERT_EQ(store.format(512, 1026, 201, false), kStatusOk); }

    // Writes over the file from its start and never shortens it: 100 bytes over a file of 300
    // leave the last 200 in place. A failed open returns at once, with nothing to close. After a
    // failed write the file is still closed, so the next call on it does not meet
    // kMemFileAlreadyOpen.
    MemFileStatus writeFile(uint32_t file, const Bytes& bytes)
    {
        if (const MemFileStatus status = store.open(file, kMemFileWrite); status != kStatusOk)
            return status;
        uint32_t length = uint32_t(bytes.size());
        const MemFileStatus status = store.write(file, length, bytes.data());
        store.close(file);
        EXPECT_TRUE(status != kStatusOk || length == bytes.size());
        return status;
    }

    // Asks for exactly the file's size, so an empty file must give kStatusOk and length 0. The
    // checks are EXPECT because ASSERT needs a function that returns void.
    Bytes readFile(uint32_t file)
    {
        EXPECT_EQ(store.open(file, kMemFileRead), kStatusOk);
        Bytes bytes(store.fileSize(file));
        uint32_t length = uint32_t(bytes.size());
        EXPECT_EQ(store.read(file, length, bytes.data()), kStatusOk);
        EXPECT_EQ(length, bytes.size());
        store.close(file);
        return bytes;
    }

    // Must stay declared before the store, which is built from it: members are initialised in
    // declaration order.
    CMixerMemory memory{allowEveryPlacement()};
    CMemFile store{memory};
};

// A second format reports kMemFileAlreadyFormatted with or without force, so the status does not
// tell whether the files were emptied. The checks on file 7 do: 1500 bytes after the plain call, 0
// after the forced one.
TEST_F(BlockStore, FormattingTwiceIsRefusedAndWithForceEmptiesEveryFile)
{
    formatScenes();
    EXPECT_EQ(store.freeBytes(), 1026u * 512);
    ASSERT_EQ(writeFile(7, pattern(1500, 1)), kStatusOk);
    EXPECT_EQ(store.format(512, 1026, 201, false), kMemFileAlreadyFormatted);
    EXPECT_EQ(store.fileSize(7), 1500u);
    EXPECT_EQ(store.format(64, 10, 3, true), kMemFileAlreadyFormatted);
    EXPECT_EQ(store.fileSize(7), 0u);
    EXPECT_EQ(store.firstBlock(7), kBlockLast);
    EXPECT_EQ(store.freeBytes(), 1026u * 512); // the geometry of the first format stays
    EXPECT_TRUE(store.isConsistent());
}

// Each case needs the store still unformatted from the one before. The good format at the end must
// return kStatusOk, which it could not if a refused call had left the store marked as formatted.
TEST_F(BlockStore, ARefusedFormatLeavesTheStoreUnformatted)
{
    struct Case
    {
        const char* what;
        uint16_t blockSize;
        uint16_t blockCount;
    };
    const Case cases[] = {
        {"block count 0xFFFF", 512, 0xFFFF},
        {"block size not a power of two", 500, 10},
        {"block size 0", 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(store.format(c.blockSize, c.blockCount, 4, false), kMemFileBadArgument);
        EXPECT_FALSE(store.isFormatted());
        EXPECT_EQ(store.open(0, kMemFileWrite), kMemFileNotFormatted);
        EXPECT_EQ(store.freeBytes(), 0u);
    }
    EXPECT_EQ(store.format(512, 10, 4, false), kStatusOk);
}

// The fill has to come before the format, so that leftover bytes would show up as used blocks, a
// size or an open file. File 200 is the highest number of the 201 formatted.
TEST_F(BlockStore, ANewStoreIsEmptyWhateverItsRegionHeld)
{
    std::memset(memory.regionData(kRegionSceneStore), 0xA5, memory.regionCapacity(kRegionSceneStore));
    formatScenes();
    EXPECT_EQ(store.freeBlocks(), 1026u);
    EXPECT_EQ(store.fileSize(200), 0u);
    EXPECT_FALSE(store.isOpen(200));
    EXPECT_TRUE(store.isConsistent());
}

TEST_F(BlockStore, CallsAreRefusedByTheirFirstFailingCheck)
{
    uint32_t n = 0;
    uint8_t byte = 0;
    EXPECT_EQ(store.open(0, kMemFileRead), kMemFileNotFormatted);
    EXPECT_EQ(store.size(0, n, false), kMemFileNotFormatted);
    formatScenes();
    struct Case
    {
        const char* what;
        MemFileStatus status;
        MemFileStatus expected;
    };
    ASSERT_EQ(writeFile(3, pattern(10, 0)), kStatusOk);
    store.open(4, kMemFileWrite);
    store.open(5, kMemFileRead);
    // The length is set again before each call because the store may change it. These results are
    // taken ahead of the table, as they depend on files 3, 4 and 5 being open in a certain mode at
    // that moment.
    n = 1;
    const MemFileStatus readWriting = store.read(4, n, &byte);
    n = 1;
    const MemFileStatus writeReading = store.write(5, n, &byte);
    n = 1;
    const MemFileStatus writeClosed = store.write(6, n, &byte);
    n = 1;
    const MemFileStatus readClosed = store.read(6, n, &byte);
    store.open(3, kMemFileRead);
    const MemFileStatus truncateReading = store.truncate(3, 0);
    store.close(3);
    // A braced list is evaluated from left to right, so the calls in it run in the order written.
    // File 4 is still open for writing and empty, which gives both the "open twice" and the
    // "truncate an empty file" case.
    const Case cases[] = {
        {"file number 201", store.open(201, kMemFileRead), kMemFileBadArgument},
        {"open mode 3", store.open(0, 3), kMemFileBadArgument},
        {"open mode 0", store.open(0, 0), kMemFileBadArgument},
        {"open twice", store.open(4, kMemFileRead), kMemFileAlreadyOpen},
        {"read a file open for writing", readWriting, kMemFileWrongMode},
        {"write a file open for reading", writeReading, kMemFileWrongMode},
        {"write a closed file", writeClosed, kMemFileNotOpen},
        {"read a closed file", readClosed, kMemFileNotOpen},
        {"truncate a closed file", store.truncate(3, 0), kMemFileNotOpen},
        {"truncate a file open for reading", truncateReading, kMemFileWrongMode},
        {"truncate an empty file", store.truncate(4, 0), kMemFileEmpty},
        {"close a closed file", store.close(9), kStatusOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.status, c.expected);
    }
    // File 3 holds 10 bytes, and truncating to 11 is refused: the call cannot make a file longer.
    store.open(3, kMemFileWrite);
    EXPECT_EQ(store.truncate(3, 11), kMemFileBadArgument);
}

// A write passes when its length, rounded up to whole blocks, is less than the free bytes. With
// 1536 free, 512 passes and leaves 1024; one byte counts as 512, passes and leaves 512; the next
// single byte fails, as 512 is not less than 512.
TEST_F(BlockStore, AWriteAlwaysLeavesOneBlockSpare)
{
    ASSERT_EQ(store.format(512, 3, 4, false), kStatusOk);
    ASSERT_EQ(writeFile(0, pattern(512, 0)), kStatusOk); // two of three blocks free before
    EXPECT_EQ(store.freeBlocks(), 2u);
    EXPECT_EQ(writeFile(1, pattern(1, 0)), kStatusOk); // one byte needs two free blocks
    EXPECT_EQ(store.freeBlocks(), 1u);
    EXPECT_EQ(writeFile(2, pattern(1, 0)), kMemFileNoSpace);
    EXPECT_EQ(store.fileSize(2), 0u);
    EXPECT_EQ(store.firstBlock(2), kBlockLast);
    // Refused even when the rounded length equals the free space exactly.
    ASSERT_EQ(store.format(512, 3, 4, true), kMemFileAlreadyFormatted);
    EXPECT_EQ(writeFile(0, pattern(3 * 512, 0)), kMemFileNoSpace);
    EXPECT_EQ(writeFile(0, pattern(2 * 512, 0)), kStatusOk);
    EXPECT_TRUE(store.isConsistent());
}

// In 64-byte blocks 100 bytes round to 128, below the 256 free. Rounded to 512 they would be
// refused. Then 65 bytes also round to 128, which equals what is left, and fail.
TEST_F(BlockStore, TheRoomTestCountsInBlocksOfTheStoresOwnSize)
{
    ASSERT_EQ(store.format(64, 4, 2, false), kStatusOk);
    EXPECT_EQ(writeFile(0, pattern(100, 3)), kStatusOk); // two of four 64-byte blocks
    EXPECT_EQ(store.blocksOf(0), 2u);
    EXPECT_EQ(readFile(0), pattern(100, 3));
    EXPECT_EQ(writeFile(1, pattern(65, 3)), kMemFileNoSpace);
}

// Rounding up in 32 bits would add 511 to 0xFFFFFFFF and get 510, which is no whole block, and the
// write would seem to fit.
TEST_F(BlockStore, ALengthNearFourGigabytesDoesNotWrapPastTheRoomTest)
{
    formatScenes();
    ASSERT_EQ(store.open(0, kMemFileWrite), kStatusOk);
    uint32_t length = 0xFFFFFFFF;
    uint8_t byte = 0;
    EXPECT_EQ(store.write(0, length, &byte), kMemFileNoSpace);
    EXPECT_EQ(store.fileSize(0), 0u);
}

TEST_F(BlockStore, FilesAreChainedThroughTheLowestFreeBlocks)
{
    formatScenes();
    ASSERT_EQ(writeFile(1, pattern(1024, 1)), kStatusOk);
    ASSERT_EQ(writeFile(2, pattern(700, 2)), kStatusOk);
    EXPECT_EQ(store.firstBlock(1), 0);
    EXPECT_EQ(store.chainEntry(0), 1);
    EXPECT_EQ(store.chainEntry(1), kBlockLast);
    EXPECT_EQ(store.firstBlock(2), 2);
    EXPECT_EQ(store.chainEntry(2), 3);
    // Emptying file 1 frees blocks 0 and 1, which file 3 then takes.
    store.open(1, kMemFileWrite);
    EXPECT_EQ(store.truncate(1, 0), kStatusOk);
    store.close(1);
    EXPECT_EQ(store.firstBlock(1), kBlockLast);
    EXPECT_EQ(store.chainEntry(0), kBlockFree);
    // 1536 bytes need three blocks: the freed 0 and 1, then 4, since file 2 still holds 2 and 3.
    // Hence entry 1 points to 4.
    ASSERT_EQ(writeFile(3, pattern(1536, 3)), kStatusOk);
    EXPECT_EQ(store.firstBlock(3), 0);
    EXPECT_EQ(store.chainEntry(1), 4);
    EXPECT_EQ(readFile(3), pattern(1536, 3));
    EXPECT_EQ(readFile(2), pattern(700, 2));
    EXPECT_TRUE(store.isConsistent());
}

// Both writes share one open, so the second goes on at position 512, the very end of block 0. No
// block is taken ahead of need: the file has one block until the 10 further bytes arrive, then
// two, for 522 bytes.
TEST_F(BlockStore, AFileOfExactlyOneBlockGrowsByANewBlockOnTheNextWrite)
{
    formatScenes();
    ASSERT_EQ(store.open(0, kMemFileWrite), kStatusOk);
    Bytes first = pattern(512, 1);
    uint32_t length = 512;
    ASSERT_EQ(store.write(0, length, first.data()), kStatusOk);
    EXPECT_EQ(store.blocksOf(0), 1u);
    uint32_t rounded = 0;
    store.size(0, rounded, true);
    EXPECT_EQ(rounded, 512u);
    Bytes second = pattern(10, 9);
    length = 10;
    ASSERT_EQ(store.write(0, length, second.data()), kStatusOk);
    store.close(0);
    EXPECT_EQ(store.blocksOf(0), 2u);
    store.size(0, rounded, true);
    EXPECT_EQ(rounded, 1024u);
    first.insert(first.end(), second.begin(), second.end());
    EXPECT_EQ(readFile(0), first);
}

TEST_F(BlockStore, RewritingAFileFollowsItsChainAcrossBlockBoundaries)
{
    formatScenes();
    ASSERT_EQ(writeFile(5, pattern(1536, 1)), kStatusOk);
    const uint32_t freeBefore = store.freeBlocks();
    ASSERT_EQ(writeFile(5, pattern(1536, 2)), kStatusOk); // from position 0 over the old bytes
    EXPECT_EQ(store.blocksOf(5), 3u);
    EXPECT_EQ(store.freeBlocks(), freeBefore);
    EXPECT_EQ(readFile(5), pattern(1536, 2));
    // A longer rewrite runs on past the chain's end.
    ASSERT_EQ(writeFile(5, pattern(2000, 3)), kStatusOk);
    EXPECT_EQ(store.blocksOf(5), 4u);
    EXPECT_EQ(readFile(5), pattern(2000, 3));
    EXPECT_TRUE(store.isConsistent());
}

// 2000 bytes take four blocks. 1024 ends exactly on a block edge and keeps two, not three; a
// single byte keeps one, leaving 1025 of 1026 free.
TEST_F(BlockStore, TruncatingKeepsTheBlocksUpToTheLastByteKept)
{
    formatScenes();
    ASSERT_EQ(writeFile(0, pattern(2000, 4)), kStatusOk);
    ASSERT_EQ(store.open(0, kMemFileWrite), kStatusOk);
    EXPECT_EQ(store.truncate(0, 1024), kStatusOk);
    EXPECT_EQ(store.blocksOf(0), 2u);
    EXPECT_EQ(store.truncate(0, 1025), kMemFileBadArgument);
    EXPECT_EQ(store.truncate(0, 1), kStatusOk);
    EXPECT_EQ(store.blocksOf(0), 1u);
    store.close(0);
    EXPECT_EQ(readFile(0), pattern(1, 4));
    EXPECT_EQ(store.freeBlocks(), 1025u);
    EXPECT_TRUE(store.isConsistent());
}

TEST_F(BlockStore, AReadStopsAtTheEndOfTheFile)
{
    formatScenes();
    ASSERT_EQ(writeFile(0, pattern(600, 5)), kStatusOk);
    ASSERT_EQ(store.open(0, kMemFileRead), kStatusOk);
    Bytes out(1000, 0xEE);
    uint32_t length = 100;
    ASSERT_EQ(store.read(0, length, out.data()), kStatusOk);
    // 500 of the 600 bytes remain, so the length comes back as 500 and the 0xEE behind them stays.
    // A read at the end of the file is no error: it returns kStatusOk with length 0.
    length = 1000;
    ASSERT_EQ(store.read(0, length, out.data() + 100), kStatusOk);
    EXPECT_EQ(length, 500u);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 600), pattern(600, 5));
    EXPECT_EQ(out[600], 0xEE);
    length = 10;
    ASSERT_EQ(store.read(0, length, out.data()), kStatusOk);
    EXPECT_EQ(length, 0u);
}

TEST_F(BlockStore, AgreesWithAPlainModelOverRandomOperations)
{
    ASSERT_EQ(store.format(64, 40, 6, false), kStatusOk);
    // The fixed seed repeats the same 3000 steps on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(42);
    std::map<uint32_t, Bytes> model;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const uint32_t file = random() % 6;
        Bytes& expected = model[file];
        switch (random() % 3) {
        case 0: {
            const Bytes bytes = pattern(random() % 400, uint8_t(step));
            // Worked out before the write, which changes the free bytes. The whole length counts
            // even where the file already owns blocks, so a rewrite can be refused although it
            // needs no new ones. A length of 0 fits, because the spare block keeps the free bytes
            // above 0.
            const bool fits = (bytes.size() + 63) / 64 * 64 < store.freeBytes();
            ASSERT_EQ(writeFile(file, bytes), fits ? kStatusOk : kMemFileNoSpace);
            if (fits) {
                // The model grows but never shrinks here, as a shorter write leaves the file's
                // tail alone.
                if (expected.size() < bytes.size())
                    expected.resize(bytes.size());
                std::copy(bytes.begin(), bytes.end(), expected.begin());
            }
            break;
        }
        case 1: {
            store.open(file, kMemFileWrite);
            // The new size runs from 0 to the current size inclusive. An empty file answers
            // kMemFileEmpty even for size 0.
            const uint32_t size = expected.empty() ? 0 : uint32_t(random() % (expected.size() + 1));
            ASSERT_EQ(store.truncate(file, size), expected.empty() ? kMemFileEmpty : kStatusOk);
            store.close(file);
            expected.resize(size);
            break;
        }
        default: ASSERT_EQ(readFile(file), expected);
        }
        ASSERT_TRUE(store.isConsistent());
    }
}

} // namespace
