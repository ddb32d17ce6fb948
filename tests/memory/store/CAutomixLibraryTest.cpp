/*
 * Exercises the library that keeps compressed automixes in numbered slots beside one expanded
 * current automix. Images travel in two forms, plain and packed in chunks: store() fills a slot
 * and makes the same image current, recall() expands a slot into the current automix, and
 * putItem() only fills the slot. An order table stands between slot numbers and the items, so
 * moves and swaps change the table and leave the stored bytes alone. The tests also feed in
 * damaged images, which must be refused without touching the slots, the current automix or the
 * caller's buffer.
 */
#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/store/ItemImage.h"
#include "memory/store/LzhCodec.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/StoreFixtures.h"
#include "tests/support/ConsoleItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct AutomixFixture : ::testing::Test
{
    // Declared before the library, which is attached to its elements, so it is constructed first
    // and destroyed last.
    BuiltMemory built;
    CAutomixLibrary library;

    AutomixFixture() { library.attach(built.memory->elements()); }

    Bytes compressed(const Bytes& image)
    {
        Bytes out = compressedTake(library, image);
        EXPECT_FALSE(out.empty());
        return out;
    }

    // An empty current automix gives an empty vector without calling getCurrent(), so a test can
    // compare the result directly with an expected image.
    Bytes current() const
    {
        Bytes out(library.currentSize());
        if (!out.empty()) {
            EXPECT_EQ(library.getCurrent(out.data(), uint32_t(out.size())), kStatusOk);
        }
        return out;
    }

    // An empty slot has length 0 and gives an empty vector. The slot is looked up through the
    // order table, so after a move the same bytes are found under another number.
    Bytes memory(int slot) const
    {
        Bytes out(library.itemLength(slot));
        if (!out.empty()) {
            EXPECT_EQ(library.getItem(slot, out.data(), uint32_t(out.size())), kStatusOk);
        }
        return out;
    }

    std::string title(int slot) const
    {
        // The buffer becomes a std::string below, which relies on title() ending the text with a
        // zero byte.
        char text[kTitleTextBytes];
        library.title(slot, text);
        return text;
    }

    // The table holds one two-byte word per slot: the word at byte 2 * i names the item shown in
    // slot i.
    std::vector<int> order() const
    {
        Bytes table(library.orderTableSize());
        library.getOrderTable(table.data());
        std::vector<int> entries;
        for (size_t i = 0; i < table.size(); i += 2)
            entries.push_back(readWord(table.data() + i));
        return entries;
    }

    // Plants the sizes that a connected console would report. They count only after
    // setUseConsoleSizes(true).
    void setConsoleSizes(int32_t current, int32_t free, int32_t total)
    {
        CElement* info = built.memory->element(kAutomixInfo);
        info->storeRaw(0, AutomixInfoParam::kAutomixCurrentSize, current, false);
        info->storeRaw(0, AutomixInfoParam::kAutomixFreeSize, free, false);
        info->storeRaw(0, AutomixInfoParam::kAutomixTotalSize, total, false);
    }
};

TEST_F(AutomixFixture, BodyIsCompressedInPiecesOf2048Bytes)
{
    // 5000 bytes of body make three pieces: 2048 + 2048 + 904.
    const Bytes image = automixTake(5000);
    const Bytes packed = compressed(image);
    // The first long of the packed form is the chunk count; the rest of the header is copied as it
    // is, uncompressed.
    EXPECT_EQ(readLong(packed.data()), 3u);
    EXPECT_EQ(0, std::memcmp(packed.data() + 4, image.data() + 4, kAutomixHeaderBytes - 4));
    uint32_t at = kAutomixHeaderBytes;
    for (uint32_t piece : {2048u, 2048u, 904u}) {
        // A chunk is a four-byte stream length followed by the stream, so the next chunk starts 4
        // + stream bytes further on. After the third one the walk has to end exactly at the end of
        // the image, with no padding.
        const uint32_t stream = readLong(packed.data() + at);
        uint32_t length = 0;
        ASSERT_TRUE(lzhStreamLength(packed.data() + at + 4, stream, length));
        EXPECT_EQ(length, piece);
        at += 4 + stream;
    }
    EXPECT_EQ(at, packed.size());

    Bytes expanded(image.size());
    ASSERT_EQ(library.expand(packed.data(), uint32_t(packed.size()), expanded.data(), uint32_t(expanded.size())),
              kStatusOk);
    // The first four bytes carry the chunk count of the form it came from.
    EXPECT_EQ(readLong(expanded.data()), 3u);
    EXPECT_EQ(0, std::memcmp(expanded.data() + 4, image.data() + 4, image.size() - 4));
}

TEST_F(AutomixFixture, ImagesWithoutTheTagAreRefused)
{
    Bytes image = automixTake(3000);
    // Nine bytes are copied, the text without its terminating zero, so nothing behind the tag
    // changes.
    std::memcpy(image.data() + kAutomixTagOffset, "AmxFile  ", 9);
    // Compressing does not look at the tag, which makes it possible to offer the wrong tag to the
    // packed entry points as well as to the plain one.
    const Bytes packed = compressed(image);
    Bytes out(image.size());
    EXPECT_EQ(library.putItem(3, packed.data(), uint32_t(packed.size()), false, false), kStatusNoData);
    EXPECT_EQ(library.store(3, packed.data(), uint32_t(packed.size())), kStatusNoData);
    EXPECT_EQ(library.putCurrent(image.data(), uint32_t(image.size()), false), kStatusNoData);
    EXPECT_EQ(library.putCurrentCompressed(packed.data(), uint32_t(packed.size()), false), kStatusNoData);
    EXPECT_EQ(library.expand(packed.data(), uint32_t(packed.size()), out.data(), uint32_t(out.size())), kStatusNoData);
    EXPECT_FALSE(library.hasData(3));
    EXPECT_EQ(library.currentSize(), 0u);
}

TEST_F(AutomixFixture, StoreKeepsTheMemoryAndMakesItCurrent)
{
    // 7000 bytes of body give four chunks (3 * 2048 = 6144, and 856 left over), which is the count
    // expected in the current image further down.
    const Bytes image = automixTake(7000);
    const Bytes packed = compressed(image);
    ASSERT_EQ(library.store(4, packed.data(), uint32_t(packed.size())), kStatusOk);
    EXPECT_EQ(memory(4), packed);
    EXPECT_EQ(title(4), "Show A          ");
    Bytes expected = image;
    writeLong(expected.data(), 4); // the chunk count of the stored form
    EXPECT_EQ(current(), expected);

    // The compressor is deterministic: the current automix compresses to the stored bytes.
    Bytes again(size_t(automixCompressedBound(library.currentSize())));
    uint32_t length = 0;
    ASSERT_EQ(library.getCurrentCompressed(again.data(), uint32_t(again.size()), length), kStatusOk);
    again.resize(length);
    EXPECT_EQ(again, packed);

    // Emptying the current automix first proves that recall() rebuilds it from the slot. A second
    // clear finds nothing and says so.
    ASSERT_EQ(library.clearCurrent(), kStatusOk);
    EXPECT_EQ(library.currentSize(), 0u);
    EXPECT_EQ(library.clearCurrent(), kStatusNoItem);
    ASSERT_EQ(library.recall(4), kStatusOk);
    EXPECT_EQ(current(), expected);
}

TEST_F(AutomixFixture, SlotZeroIsNeverStoredReadOrRecalled)
{
    const Bytes packed = compressed(automixTake(3000));
    ASSERT_EQ(library.store(2, packed.data(), uint32_t(packed.size())), kStatusOk);
    // Slot 2 was stored only to have a current automix, which the refused calls on slot 0 must
    // leave untouched. The refusals differ: read only for a store, not initialised for put and
    // get, no item for a recall.
    const Bytes before = current();
    uint8_t buffer[16];
    EXPECT_EQ(library.store(0, packed.data(), uint32_t(packed.size())), kStatusReadOnly);
    // The last argument lifts the protection of a slot, yet it does not open slot 0.
    EXPECT_EQ(library.putItem(0, packed.data(), uint32_t(packed.size()), false, true), kStatusNotInitialised);
    EXPECT_EQ(library.getItem(0, buffer, sizeof buffer), kStatusNotInitialised);
    EXPECT_EQ(library.recall(0), kStatusNoItem);
    EXPECT_EQ(current(), before);
}

TEST_F(AutomixFixture, MemoryIsAccountedInWholeKilobytes)
{
    Bytes small = compressed(automixTake(3000));
    // One byte over 1024, so the slot is charged with two kilobytes, 2048 bytes.
    small.resize(1025);
    EXPECT_EQ(library.freeSpace(), kAutomixCapacity);
    ASSERT_EQ(library.putItem(5, small.data(), uint32_t(small.size()), false, false), kStatusOk);
    EXPECT_EQ(library.freeSpace(), kAutomixCapacity - 2048);
    // The slot's own memory counts as room: it is replaced.
    EXPECT_EQ(library.spaceForSlot(5, false), kAutomixCapacity);
    // The header and 100 bytes fit into one kilobyte, so the current automix costs 1024.
    // freeSpace() subtracts it, while available() leaves it out and counts only the stored slots.
    ASSERT_EQ(library.putCurrent(automixTake(100).data(), kAutomixHeaderBytes + 100, false), kStatusOk);
    EXPECT_EQ(library.freeSpace(), kAutomixCapacity - 2048 - 1024);
    EXPECT_EQ(library.available(false), kAutomixCapacity - 2048);
    ASSERT_EQ(library.clear(5), kStatusOk);
    EXPECT_EQ(library.freeSpace(), kAutomixCapacity - 1024);
    EXPECT_EQ(library.checkSpace(), kStatusOk);
}

TEST_F(AutomixFixture, ConsoleSizesLimitTheCurrentAutomixWhileOnline)
{
    // The body alone is larger than the console's current and free sizes together (1000 + 3000 =
    // 4000), so the image cannot fit whichever of them count.
    setConsoleSizes(1000, 3000, 100000);
    const Bytes image = automixTake(5000);
    library.setUseConsoleSizes(true);
    // The limit needs both switches: the library must be using console sizes and the last argument
    // must ask for the check. The next two puts drop one of them each and succeed.
    EXPECT_EQ(library.putCurrent(image.data(), uint32_t(image.size()), true), kStatusOutOfMemory);
    EXPECT_EQ(library.putCurrent(image.data(), uint32_t(image.size()), false), kStatusOk);
    library.setUseConsoleSizes(false);
    EXPECT_EQ(library.putCurrent(image.data(), uint32_t(image.size()), true), kStatusOk);

    // The console's total bounds what is in use.
    library.setUseConsoleSizes(true);
    // No slot is filled yet, so only the current automix is in use. Its body of 5000 bytes already
    // exceeds 4096, while header and body together fit into 6144, six whole kilobytes.
    setConsoleSizes(0, 0, 4096);
    EXPECT_EQ(library.checkSpace(), kStatusOutOfMemory);
    setConsoleSizes(0, 0, 6144);
    EXPECT_EQ(library.checkSpace(), kStatusOk);

    const Bytes packed = compressed(automixTake(20000));
    setConsoleSizes(0, 1000, 100000);
    // For a slot the fourth argument asks for the console limit, the fifth overrides protection.
    // Only the fourth changes between these two calls.
    EXPECT_EQ(library.putItem(6, packed.data(), uint32_t(packed.size()), true, false), kStatusOutOfMemory);
    EXPECT_EQ(library.putItem(6, packed.data(), uint32_t(packed.size()), false, false), kStatusOk);
}

TEST_F(AutomixFixture, TitlesAndProtection)
{
    // An empty slot answers with a fixed text of 16 characters, the same width to which real
    // titles are padded with spaces.
    EXPECT_EQ(title(7), "[   No Data!   ]");
    EXPECT_EQ(library.setTitle(7, "Late show"), kStatusNoItem);
    EXPECT_EQ(library.setProtect(7, true), kStatusNoItem);
    const Bytes packed = compressed(automixTake(3000));
    ASSERT_EQ(library.putItem(7, packed.data(), uint32_t(packed.size()), false, false), kStatusOk);
    ASSERT_EQ(library.setTitle(7, "Late show"), kStatusOk);
    EXPECT_EQ(title(7), "Late show       ");
    ASSERT_EQ(library.setProtect(7, true), kStatusOk);
    EXPECT_TRUE(library.isProtected(7));
    EXPECT_EQ(library.setTitle(7, "Matinee"), kStatusProtected);
    EXPECT_EQ(library.clear(7), kStatusProtected);
    EXPECT_EQ(library.store(7, packed.data(), uint32_t(packed.size())), kStatusProtected);
    EXPECT_EQ(library.putItem(7, packed.data(), uint32_t(packed.size()), false, false), kStatusProtected);
    // With the override set the put goes through where the one before was refused. The new image
    // replaces the protected one completely, flag included.
    EXPECT_EQ(library.putItem(7, packed.data(), uint32_t(packed.size()), false, true), kStatusOk);
    EXPECT_FALSE(library.isProtected(7)) << "the put image carries its own flag";
    EXPECT_TRUE(library.isProtected(kAutomixSlotCount)) << "a slot past the end counts as protected";

    // A memory shorter than a header has no title or flag to change.
    const Bytes stub(packed.begin(), packed.begin() + 40);
    // putItem() accepts even these 40 bytes and keeps them unchanged. Title and flag calls have to
    // check the length themselves, as their fields lie in a header that is not fully there.
    ASSERT_EQ(library.putItem(8, stub.data(), uint32_t(stub.size()), false, false), kStatusOk);
    EXPECT_EQ(title(8), "[   No Data!   ]");
    EXPECT_EQ(library.setTitle(8, "x"), kStatusBadImage);
    EXPECT_EQ(library.setProtect(8, true), kStatusBadImage);
    EXPECT_EQ(memory(8), stub);
}

TEST_F(AutomixFixture, MovesAndSwapsRearrangeOnlyTheOrder)
{
    struct Case
    {
        const char* what;
        bool swap;
        // For a move, second is the slot in front of which the block is inserted, counted before
        // the block is taken out: 2 and 3 moved to 5 land between 4 and 5. For a swap it is the
        // start of the other block.
        int first, second, count;
        ModelStatus status;
        std::vector<int> head; // the first entries of the order afterwards
    };
    // There are 17 slots, 0 to 16, so 17 is a valid target meaning behind the last slot, and 18 is
    // out of range. A move from 15 with count 3 would need slot 17 and fails too.
    const Case cases[] = {
        {"two slots from 2 to 5", false, 2, 5, 2, kStatusOk, {0, 1, 4, 2, 3, 5, 6}},
        {"two slots from 5 to 2", false, 5, 2, 2, kStatusOk, {0, 1, 5, 6, 2, 3, 4, 7}},
        {"slot 15 to the end", false, 15, 17, 1, kStatusOk, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 15}},
        {"blocks 2-3 and 6-7 swapped", true, 2, 6, 2, kStatusOk, {0, 1, 6, 7, 4, 5, 2, 3, 8}},
        {"move onto itself", false, 3, 3, 1, kStatusBadIndex, {0, 1, 2, 3}},
        {"move of no slots", false, 3, 6, 0, kStatusBadIndex, {0, 1, 2, 3}},
        {"move into its own block", false, 3, 4, 3, kStatusBadIndex, {0, 1, 2, 3}},
        {"move past the last slot", false, 15, 2, 3, kStatusBadIndex, {0, 1, 2, 3}},
        {"move landing past the last slot", false, 2, 18, 1, kStatusBadIndex, {0, 1, 2, 3}},
        {"two slots to before the last", false, 2, 16, 2, kStatusOk, {0, 1, 4, 5}},
        {"move of slot 0", false, 0, 4, 1, kStatusReadOnly, {0, 1, 2, 3}},
        {"move onto slot 0", false, 3, 0, 2, kStatusReadOnly, {0, 1, 2, 3}},
        {"swap of overlapping blocks", true, 2, 3, 2, kStatusBadIndex, {0, 1, 2, 3}},
        {"swap past the end", true, 2, 16, 2, kStatusBadIndex, {0, 1, 2, 3}},
        {"swap with slot 0", true, 0, 5, 1, kStatusReadOnly, {0, 1, 2, 3}},
    };
    const Bytes packed = compressed(automixTake(3000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Attaching again puts the order back to 0, 1, 2 and so on, so that a row does not start
        // from the result of the row before.
        library.attach(built.memory->elements());
        ASSERT_EQ(library.putItem(2, packed.data(), uint32_t(packed.size()), false, false), kStatusOk);
        const ModelStatus status =
            c.swap ? library.swapEntries(c.first, c.second, c.count) : library.moveEntries(c.first, c.second, c.count);
        EXPECT_EQ(status, c.status);
        const std::vector<int> entries = order();
        // Only as many entries as the row lists are compared.
        EXPECT_EQ(std::vector<int>(entries.begin(), entries.begin() + long(c.head.size())), c.head);
        // The memory follows its entry.
        const int slot = int(std::find(entries.begin(), entries.end(), 2) - entries.begin());
        EXPECT_EQ(memory(slot), packed);
    }
}

TEST_F(AutomixFixture, OrderTableTravelsAndOnlyPermutationsAreTaken)
{
    ASSERT_EQ(library.moveEntries(2, 5, 2), kStatusOk);
    Bytes table(library.orderTableSize());
    library.getOrderTable(table.data());
    // 17 slots of two bytes each.
    EXPECT_EQ(table.size(), 34u);
    CAutomixLibrary other;
    ASSERT_EQ(other.setOrderTable(table.data()), kStatusOk);
    Bytes copied(table.size());
    other.getOrderTable(copied.data());
    EXPECT_EQ(copied, table);

    Bytes twice = table;
    // Byte 2 is slot 1. After the move slot 2 shows item 4, so the copy lists item 4 twice and
    // item 1 not at all.
    writeWord(twice.data() + 2, readWord(twice.data() + 4)); // one item in two slots
    Bytes outside = table;
    // Byte 32 is slot 16, the last one, and 17 is one past the highest item.
    writeWord(outside.data() + 32, 17);
    for (const Bytes& bad : {twice, outside}) {
        EXPECT_EQ(other.setOrderTable(bad.data()), kStatusBadIndex);
        // The table has to be checked as a whole before it is taken over: a refused one leaves the
        // earlier order complete.
        other.getOrderTable(copied.data());
        EXPECT_EQ(copied, table);
    }
}

// ---- images from outside

TEST_F(AutomixFixture, ExpansionChecksEveryChunkBeforeWriting)
{
    const Bytes image = automixTake(5000);
    const Bytes packed = compressed(image);
    // Offset of the second chunk's length word: behind the header, the first length word and the
    // first stream.
    const uint32_t secondChunk = kAutomixHeaderBytes + 4 + readLong(packed.data() + kAutomixHeaderBytes);
    struct Case
    {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Each row breaks one thing in a good image of three chunks. With a count of 4 the image ends
    // before the fourth chunk, with 2 the streams yield at most 4096 of the 5000 bytes, and a body
    // length of 4000 is less than the streams produce.
    const std::vector<Case> cases = {
        {"a chunk longer than the image", [&](Bytes& b) { writeLong(b.data() + secondChunk, 0x7FFFFFFF); }},
        {"more chunks than the image holds", [](Bytes& b) { writeLong(b.data(), 4); }},
        {"a chunk count of 0xFFFFFFFF", [](Bytes& b) { writeLong(b.data(), 0xFFFFFFFF); }},
        {"fewer chunks than the body needs", [](Bytes& b) { writeLong(b.data(), 2); }},
        {"a body length the streams do not make up",
         [](Bytes& b) { writeLong(b.data() + kAutomixBodyLengthOffset, 4000); }},
        {"the image cut inside the last chunk", [](Bytes& b) { b.resize(b.size() - 3); }},
        {"the image cut inside a chunk's length", [&](Bytes& b) { b.resize(secondChunk + 2); }},
        {"a chunk stream without its header", [&](Bytes& b) { writeLong(b.data() + secondChunk, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes spoilt = packed;
        c.spoil(spoilt);
        // The buffer is 64 bytes larger than needed, so its size cannot be the cause of the
        // refusal, and the fill byte reveals a partial write even when only a late chunk is bad.
        Bytes out(image.size() + 64, 0xEE);
        EXPECT_EQ(library.expand(spoilt.data(), uint32_t(spoilt.size()), out.data(), uint32_t(out.size())),
                  kStatusBadImage);
        EXPECT_EQ(out, Bytes(out.size(), 0xEE)) << "nothing is written";
        EXPECT_EQ(library.putCurrentCompressed(spoilt.data(), uint32_t(spoilt.size()), false), kStatusBadImage);
        EXPECT_EQ(library.currentSize(), 0u);
    }
    // One byte short with an undamaged image: the fault is then the caller's buffer, and the
    // status is a different one.
    Bytes small(image.size() - 1);
    EXPECT_EQ(library.expand(packed.data(), uint32_t(packed.size()), small.data(), uint32_t(small.size())),
              kStatusBufferTooSmall);
}

TEST_F(AutomixFixture, AnnouncedSizeAboveTheAutomixMemoryIsRefusedBeforeAllocating)
{
    Bytes packed = compressed(automixTake(3000));
    // Expanding this would take 4 GiB; the sanitizer would report the allocation.
    writeLong(packed.data() + kAutomixBodyLengthOffset, 0xFFFFFFFF);
    EXPECT_EQ(library.putCurrentCompressed(packed.data(), uint32_t(packed.size()), false), kStatusOutOfMemory);
    // putItem() keeps the image without expanding it, so the impossible length is noticed only
    // when recall() needs the memory.
    ASSERT_EQ(library.putItem(9, packed.data(), uint32_t(packed.size()), false, false), kStatusOk);
    EXPECT_EQ(library.recall(9), kStatusOutOfMemory);
    EXPECT_EQ(library.currentSize(), 0u);
}

TEST_F(AutomixFixture, CompressedCurrentAutomixRespectsTheBufferCapacity)
{
    const Bytes image = automixTake(9000);
    ASSERT_EQ(library.putCurrent(image.data(), uint32_t(image.size()), false), kStatusOk);
    const Bytes packed = compressed(image);
    // A value that is not zero, so that the checks below show the length being reset on failure.
    uint32_t length = 99;
    // The third capacity ends inside the length word of the first chunk, the last is a single byte
    // short of the whole image.
    for (uint32_t capacity : {0u, 100u, kAutomixHeaderBytes + 3, uint32_t(packed.size() - 1)}) {
        SCOPED_TRACE(capacity);
        // At least one byte is allocated, because data() of an empty vector may be null; the
        // capacity passed on is still 0.
        Bytes exact(std::max(capacity, 1u)); // ASan sees a write past it
        EXPECT_EQ(library.getCurrentCompressed(exact.data(), capacity, length), kStatusBufferTooSmall);
        EXPECT_EQ(length, 0u);
    }
    Bytes exact(packed.size());
    ASSERT_EQ(library.getCurrentCompressed(exact.data(), uint32_t(exact.size()), length), kStatusOk);
    EXPECT_EQ(exact, packed);
}

TEST_F(AutomixFixture, StoreOfAnImageThatDoesNotExpandChangesNothing)
{
    const Bytes first = compressed(automixTake(3000, "First           "));
    ASSERT_EQ(library.store(3, first.data(), uint32_t(first.size())), kStatusOk);
    const Bytes currentBefore = current();
    Bytes broken = compressed(automixTake(5000, "Broken          "));
    // A body of 5000 bytes needs three chunks, so a count of 1 makes the expansion fail. store()
    // has to find this out before it replaces the slot or the current automix, which both still
    // hold the first image.
    writeLong(broken.data(), 1);
    EXPECT_EQ(library.store(3, broken.data(), uint32_t(broken.size())), kStatusBadImage);
    EXPECT_EQ(memory(3), first);
    EXPECT_EQ(current(), currentBefore);
}

TEST_F(AutomixFixture, ClearAllEmptiesEverything)
{
    const Bytes packed = compressed(automixTake(3000));
    ASSERT_EQ(library.store(3, packed.data(), uint32_t(packed.size())), kStatusOk);
    // The swap brings the image to slot 9 and disturbs the order, so that the last check can tell
    // whether clearAll() resets the order too.
    ASSERT_EQ(library.swapEntries(3, 9, 1), kStatusOk);
    library.clearAll();
    for (int slot = 0; slot < kAutomixSlotCount; ++slot)
        EXPECT_FALSE(library.hasData(slot)) << slot;
    EXPECT_EQ(library.currentSize(), 0u);
    EXPECT_EQ(order()[9], 9);
}

} // namespace
