/*
 * Checks how scenes are kept in numbered slots, each as a stored form: a plain 20-byte header, a
 * compressed stream and a checksum. The tests change the live scene, store it to a slot, then
 * compare the stored bytes, the expanded image and single values read back from the slot. Slot 0
 * holds the undo image and slot 1 the read-only scene 00, while an order table maps slots to
 * files, so moving a scene rewrites the table and not its bytes. Stored forms from outside pass a
 * row of checks before they are kept. Further tests cover free space and the second bank, whose
 * copies sit 100 files higher.
 */
#include "memory/store/ItemLayouts.h"
#include "memory/store/LzhCodec.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/SceneMemoryFixture.h"

#include <array>
#include <cstring>
#include <iterator>
#include <random>

namespace {

using SceneStorage = SceneMemoryTest;

// Reads the length with its highest byte first: 00 00 1A 6E gives 6766. Each byte is widened to
// uint32_t before the shift, because it would otherwise become an int, and a first byte of 0x80 or
// more would reach the sign bit.
uint32_t readLength32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// Entry n, two bytes at offset 2n, is the file number behind slot n. A table in which each entry
// equals its index is the identity order.
std::vector<uint16_t> orderTable(const CSceneMemory& scenes)
{
    std::array<uint8_t, kSceneOrderTableBytes> raw{};
    scenes.getOrderTable(raw.data());
    std::vector<uint16_t> order;
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot)
        order.push_back(readWord(raw.data() + 2 * slot));
    return order;
}

TEST_F(SceneStorage, AResetLeavesOnlySceneZeroWithTheIdentityOrder)
{
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(scenes().hasData(slot), slot == 1);
        if (slot != 1) {
            EXPECT_EQ(title(slot), "[   No Data!   ]");
        }
    }
    EXPECT_EQ(title(1), "Initial Data    ");
    const std::vector<uint16_t> order = orderTable(scenes());
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot)
        EXPECT_EQ(order[slot], slot);
    // The expected image is built from the live scene, brought to the full item size and given its
    // checksum last, since the checksum covers the resized bytes.
    EXPECT_EQ(plain(1), [&] {
        Bytes image = live();
        image.resize(scenes().itemSize());
        fixChecksum(image.data(), uint32_t(image.size()));
        return image;
    }());
}

TEST_F(SceneStorage, EveryLayoutTheSceneMemoryKnowsHasTheConsolesSizeAndFitsAWorkBuffer)
{
    // The console's scene images by layout variant; 6 is today's.
    constexpr uint32_t kConsoleSizes[] = {13642, 7658, 6540, 5360, 14208, 7538, 6788, 5544};
    // Ties the table's length to the variants the scene memory knows, so a variant added there
    // fails here until its size is listed.
    ASSERT_EQ(scenes().highestVariant() + 1u, std::size(kConsoleSizes));
    EXPECT_EQ(scenes().itemSize(), kConsoleSizes[kSceneCurrentVariant]);
    for (uint16_t variant = 0; variant < std::size(kConsoleSizes); ++variant) {
        SCOPED_TRACE(variant);
        // Any of them may arrive in a stored form, so a work buffer holds the largest.
        EXPECT_LE(kConsoleSizes[variant], kSceneWorkBufferBytes);
        // A layout compiled in places its runs at today's widths: its size must still be the
        // console's, or an older image would be read with every field behind a narrow one off.
        if (const uint32_t size = scenes().variantSize(variant)) {
            EXPECT_EQ(size, kConsoleSizes[variant]);
        }
    }
}

// Offsets in the stored form: title 0 to 15, variant word 16, link word 18, uncompressed length 20
// to 23, then the codes, a pad byte if needed for an even size, and two checksum bytes. The
// smallest size checked, 26, is 20 + 4 + 2.
TEST_F(SceneStorage, TheStoredFormIsTheHeaderTheStreamAPadAndAChecksum)
{
    setLiveTitle("Act One         ");
    setFader(4, 600);
    ASSERT_EQ(store(2), kStatusOk);
    const Bytes stored = item(2);
    ASSERT_GE(stored.size(), 26u);
    const Bytes image = plain(2);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 20), Bytes(image.begin(), image.begin() + 20));
    EXPECT_EQ(std::string(stored.begin(), stored.begin() + 16), "Act One         ");
    EXPECT_EQ(readWord(stored.data() + 16), kSceneCurrentVariant);
    // The length leaves out the 20 header bytes and the 2 checksum bytes, which are not
    // compressed: 6788 - 22 = 6766 for a scene of 6788 bytes.
    EXPECT_EQ(readLength32(stored.data() + 20), scenes().itemSize() - 22);
    EXPECT_EQ(stored.size() % 2, 0u);
    EXPECT_TRUE(verifyChecksum(stored.data(), 0, uint32_t(stored.size())));
    // The stream is the codec's, over the plain bytes between the header and the checksum.
    Bytes expanded(scenes().itemSize() - 22);
    uint32_t length = 0;
    // The codec's input starts at the length field, not behind it, and ends before the checksum. A
    // pad byte, if there is one, is passed along with the stream.
    ASSERT_EQ(lzhDecompress(stored.data() + 20, uint32_t(stored.size() - 22), expanded.data(),
                            uint32_t(expanded.size()), length),
              LzhStatus::Ok);
    EXPECT_EQ(expanded, Bytes(image.begin() + 20, image.end() - 2));
    EXPECT_LT(stored.size(), scenes().itemSize() / 3);
    EXPECT_EQ(slotFader(2, 4), 600);
}

// The setters rewrite header fields and the checksum and leave the compressed stream as it is, so
// the item keeps its size. Protection is set last, because the setters refuse a protected slot
// with kStatusProtected.
TEST_F(SceneStorage, TitleProtectAndLinksChangeInTheStoredFormWithAValidChecksum)
{
    ASSERT_EQ(store(5), kStatusOk);
    const Bytes before = item(5);
    ASSERT_EQ(scenes().setTitle(5, "Renamed Scene   ", kFlagsAll), kStatusOk);
    ASSERT_EQ(scenes().setInPatchLink(5, 33, kFlagsAll), kStatusOk);
    ASSERT_EQ(scenes().setOutPatchLink(5, 17, kFlagsAll), kStatusOk);
    ASSERT_EQ(scenes().setProtect(5, true, kFlagsAll), kStatusOk);
    const Bytes after = item(5);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(verifyChecksum(after.data(), 0, uint32_t(after.size())));
    // Only the header and the checksum moved.
    EXPECT_EQ(Bytes(after.begin() + 20, after.end() - 2), Bytes(before.begin() + 20, before.end() - 2));
    EXPECT_EQ(title(5), "Renamed Scene   ");
    uint8_t in = 0, out = 0;
    EXPECT_EQ(scenes().inPatchLink(5, in), kStatusOk);
    EXPECT_EQ(scenes().outPatchLink(5, out), kStatusOk);
    EXPECT_EQ(in, 33);
    EXPECT_EQ(out, 17);
    // The input link is split, its lowest bit in bit 7 and the rest from bit 10 up: 33 is 16 * 2 +
    // 1, so bit 7 is set and the upper field holds 16. With 17 for the output link and the protect
    // bit the word is 0x4191.
    EXPECT_TRUE(scenes().isProtected(5));
    // Both links and the protect bit share one word: bits 0-6 out, 7 and 10-15 in, 8 protect.
    EXPECT_EQ(readWord(after.data() + 18), (17 | 1 << 7 | 16 << 10 | 1 << 8));
    EXPECT_EQ(scenes().setTitle(5, "Refused         ", kFlagsAll), kStatusProtected);
    EXPECT_EQ(scenes().setInPatchLink(5, 1, kFlagsAll), kStatusProtected);
    EXPECT_EQ(recall(5), kStatusOk); // protection guards the slot, not its recall
}

TEST_F(SceneStorage, AStoredSceneKeepsTheLinksOfTheLiveScene)
{
    // An odd input link and every output link live partly in the link word's low byte.
    scenes().setCurrentInLink(5);
    scenes().setCurrentOutLink(9);
    // The links were set on the live scene alone, so storing has to carry them into the header.
    // For 5 and 9 that means 9 in bits 0 to 6, 1 in bit 7 and 2 in bits 10 to 15.
    ASSERT_EQ(store(6), kStatusOk);
    uint8_t in = 0, out = 0;
    EXPECT_EQ(scenes().inPatchLink(6, in), kStatusOk);
    EXPECT_EQ(scenes().outPatchLink(6, out), kStatusOk);
    EXPECT_EQ(in, 5);
    EXPECT_EQ(out, 9);
    const Bytes stored = item(6);
    EXPECT_TRUE(verifyChecksum(stored.data(), 0, uint32_t(stored.size())));
    const Bytes image = plain(6), now = live();
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 20), Bytes(now.begin(), now.begin() + 20))
        << "the header as the live scene packs it";
}

TEST_F(SceneStorage, LinksAreRefusedAboveThirtyThreeAndReadAsNoneWhenStoredSo)
{
    ASSERT_EQ(store(3), kStatusOk);
    struct Case
    {
        const char* what;
        ModelStatus status;
        ModelStatus expected;
    };
    const Case cases[] = {
        {"link 34", scenes().setInPatchLink(3, 34, kFlagsAll), kStatusBadIndex},
        {"out link 34", scenes().setOutPatchLink(3, 34, kFlagsAll), kStatusBadIndex},
        {"scene 00", scenes().setInPatchLink(1, 2, kFlagsAll), kStatusReadOnly},
        {"an empty slot", scenes().setInPatchLink(9, 2, kFlagsAll), kStatusNotInitialised},
        {"slot 101", scenes().setOutPatchLink(101, 2, kFlagsAll), kStatusBadIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.status, c.expected);
    }
    // A scene from outside whose link word holds 40 in both links.
    Bytes stored = item(3);
    // 20 in the upper field and 0 in bit 7 make an input link of 20 * 2 + 0 = 40. The checksum is
    // then made valid again, since otherwise the put would fail for that reason and never reach
    // the links.
    writeWord(stored.data() + 18, uint16_t(40 | 0 << 7 | 20 << 10));
    fixChecksum(stored.data(), uint32_t(stored.size()));
    ASSERT_EQ(scenes().putItem(4, stored.data(), uint32_t(stored.size()), kFlagsAll, false), kStatusOk);
    // Starting from 99 shows that the calls really write the 0. The put itself accepts the
    // out-of-range links; the limit of 33 is applied when they are read.
    uint8_t in = 99, out = 99;
    scenes().inPatchLink(4, in);
    scenes().outPatchLink(4, out);
    EXPECT_EQ(in, 0);
    EXPECT_EQ(out, 0);
}

TEST_F(SceneStorage, MovingAndSwappingRenumberWithoutTouchingTheFiles)
{
    for (uint32_t slot = 2; slot <= 12; ++slot) {
        const std::string name = "Scene " + std::to_string(slot) + std::string(16, ' ');
        setLiveTitle(name.c_str());
        ASSERT_EQ(store(slot), kStatusOk);
    }
    // The bytes of slots 2 to 12 in slot order, taken while the order is still the identity.
    const Bytes storeBefore = [&] {
        Bytes all;
        for (uint32_t slot = 2; slot <= 12; ++slot) {
            const Bytes one = item(slot);
            all.insert(all.end(), one.begin(), one.end());
        }
        return all;
    }();
    ASSERT_EQ(scenes().moveScene(5, 10, kFlagsAll), kStatusOk);
    // Moving 5 to 10 shifts scenes 6 to 10 down by one slot. Eight characters are compared, so a
    // one-digit number needs the blank after it: "Scene 6 " against "Scene 10".
    for (uint32_t slot = 5; slot <= 9; ++slot)
        EXPECT_EQ(title(slot).substr(0, 8), "Scene " + std::to_string(slot + 1) + (slot + 1 < 10 ? " " : ""));
    EXPECT_EQ(title(10).substr(0, 7), "Scene 5");
    std::vector<uint16_t> order = orderTable(scenes());
    EXPECT_EQ(std::vector<uint16_t>(order.begin() + 4, order.begin() + 12),
              (std::vector<uint16_t>{4, 6, 7, 8, 9, 10, 5, 11}));
    // Back: 10 to 5.
    ASSERT_EQ(scenes().moveScene(10, 5, kFlagsAll), kStatusOk);
    order = orderTable(scenes());
    for (uint32_t slot = 0; slot < kSceneSlotCount; ++slot)
        EXPECT_EQ(order[slot], slot);

    // Exchanges the blocks 2 to 4 and 10 to 12 entry by entry, so slot 2 shows scene 10 and slot
    // 12 shows scene 4.
    EXPECT_EQ(scenes().swapScenes(2, 10, 3), 0);
    EXPECT_EQ(title(2).substr(0, 8), "Scene 10");
    EXPECT_EQ(title(12).substr(0, 8), "Scene 4 ");
    struct Case
    {
        const char* what;
        int result;
        int expected;
    };
    // Taken after the swap, to show that none of the refused calls below changes the order.
    // Touching slot 0 or 1 gives -5, a bad count or range -1. Three slots from 99 would reach 101,
    // past the last slot 100; blocks of three at 5 and 7 share slot 7.
    order = orderTable(scenes());
    const Case cases[] = {
        {"a move from slot 1", scenes().moveScenes(1, 5, 1), -5},
        {"a move onto slot 0", scenes().moveScenes(6, 0, 2), -5},
        {"a swap with slot 1", scenes().swapScenes(1, 20, 1), -5},
        {"count 0", scenes().moveScenes(5, 9, 0), -1},
        {"onto itself", scenes().moveScenes(5, 5, 1), -1},
        {"past the last slot", scenes().moveScenes(99, 20, 3), -1},
        {"into its own block", scenes().moveScenes(5, 7, 3), -1},
        {"overlapping swap", scenes().swapScenes(5, 7, 3), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, c.expected);
    }
    EXPECT_EQ(orderTable(scenes()), order);
    EXPECT_EQ(scenes().moveScene(1, 5, kFlagsAll), kStatusReadOnly);
    // No stored byte moved.
    ASSERT_EQ(scenes().swapScenes(2, 10, 3), 0);
    // The second swap undid the first, so the slots are back in the order of the first collection
    // and the two byte strings can be compared directly.
    Bytes storeAfter;
    for (uint32_t slot = 2; slot <= 12; ++slot) {
        const Bytes one = item(slot);
        storeAfter.insert(storeAfter.end(), one.begin(), one.end());
    }
    EXPECT_EQ(storeAfter, storeBefore);
}

// A table is taken whole or not at all: a refused one must cause no change record. An accepted one
// reports a title change for each slot whose entry differs, in slot order.
TEST_F(SceneStorage, AnOrderTableFromOutsideMustBeAReordering)
{
    std::array<uint8_t, kSceneOrderTableBytes> table{};
    scenes().getOrderTable(table.data());
    std::vector<uint16_t> seen;
    scenes().setCallback(8, [&](uint16_t kind, LibraryChangeRecord record) {
        EXPECT_EQ(kind, kChangeTitle);
        seen.push_back(record.slot);
    });
    // Entry 7 becomes 8 while entry 8 keeps its 8, so file 7 would belong to no slot.
    std::array<uint8_t, kSceneOrderTableBytes> duplicate = table;
    writeWord(duplicate.data() + 2 * 7, 8);
    std::array<uint8_t, kSceneOrderTableBytes> outOfRange = table;
    writeWord(outOfRange.data() + 2 * 7, 101);
    // This one is a true reordering, with 1 and 7 exchanged, and is refused only because slot 1
    // must keep file 1.
    std::array<uint8_t, kSceneOrderTableBytes> movesSceneZero = table;
    writeWord(movesSceneZero.data() + 2 * 1, 7);
    writeWord(movesSceneZero.data() + 2 * 7, 1);
    for (const auto* bad : {&duplicate, &outOfRange, &movesSceneZero})
        EXPECT_EQ(scenes().setOrderTable(bad->data()), kStatusBadIndex);
    EXPECT_TRUE(seen.empty());
    std::array<uint8_t, kSceneOrderTableBytes> swapped = table;
    writeWord(swapped.data() + 2 * 7, 9);
    writeWord(swapped.data() + 2 * 9, 7);
    EXPECT_EQ(scenes().setOrderTable(swapped.data()), kStatusOk);
    EXPECT_EQ(seen, (std::vector<uint16_t>{7, 9}));
    EXPECT_EQ(scenes().physicalOf(7), 9);
}

// Storing over a used slot first moves its old scene to slot 0. That file is kept plain, so
// reading item 0 has to compress it and putting item 0 has to expand it.
TEST_F(SceneStorage, ItemZeroTravelsAsAStoredFormOfTheUndoImage)
{
    setLiveTitle("Before the store");
    ASSERT_EQ(store(6), kStatusOk);
    setLiveTitle("After the store ");
    ASSERT_EQ(store(6), kStatusOk); // the undo slot takes "Before the store"
    const Bytes undoItem = item(0);
    ASSERT_FALSE(undoItem.empty());
    EXPECT_EQ(readLength32(undoItem.data() + 20), scenes().itemSize() - 22); // compressed, unlike file 0
    EXPECT_LT(undoItem.size(), scenes().itemSize());
    EXPECT_EQ(title(0), "Before the store");
    // Putting it back into another slot gives that scene.
    ASSERT_EQ(scenes().putItem(9, undoItem.data(), uint32_t(undoItem.size()), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(title(9), "Before the store");
    // And item 0 takes a stored form, kept plain.
    const Bytes six = item(6);
    ASSERT_EQ(scenes().putItem(0, six.data(), uint32_t(six.size()), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(title(0), "After the store ");
    // A file as long as the full item size shows that the compressed item was expanded before it
    // was written.
    EXPECT_EQ(scenes().store().fileSize(0), scenes().itemSize());
}

// Each case starts from one good stored form and changes one thing, two in the combined case.
// Cases that aim at a later check get a new checksum, or the checksum test would stop them first.
TEST_F(SceneStorage, AStoredFormFromOutsideIsCheckedBeforeItIsKept)
{
    ASSERT_EQ(store(2), kStatusOk);
    const Bytes good = item(2);
    struct Case
    {
        const char* what;
        Bytes image;
        ModelStatus status;
    };
    Bytes badChecksum = good;
    badChecksum[30] ^= 0x40;
    Bytes tooLong = good;
    // 0xFFFFFFF0 + 22 would wrap to 6 in 32 bits and pass for a tiny image.
    tooLong[20] = 0xFF; // an uncompressed length near 2^32, which must not wrap into a small one
    tooLong[21] = 0xFF;
    tooLong[22] = 0xFF;
    tooLong[23] = 0xF0;
    fixChecksum(tooLong.data(), uint32_t(tooLong.size()));
    Bytes oversized = good;
    // The length becomes 0x00801A6E for a scene of 6788 bytes, over 8 million, without any wrap.
    oversized[21] = 0x80; // plus 22 is more than a work buffer
    fixChecksum(oversized.data(), uint32_t(oversized.size()));
    Bytes wrongLength = good;
    // 6766 becomes 6764, which plus 22 is 6786, two bytes short of what the variant's layout has.
    wrongLength[23] = uint8_t(wrongLength[23] - 2);
    fixChecksum(wrongLength.data(), uint32_t(wrongLength.size()));
    // Two faults at once show the order of the checks: kStatusBadImage for the length wins over
    // kStatusNoData for the checksum.
    Bytes wrongLengthAndChecksum = wrongLength;
    wrongLengthAndChecksum[30] ^= 0x40;
    Bytes badStream = good;
    badStream[24] = 0; // a first block of no codes
    badStream[25] = 0;
    fixChecksum(badStream.data(), uint32_t(badStream.size()));
    Bytes unknownVariant = good;
    writeWord(unknownVariant.data() + 16, 3);
    fixChecksum(unknownVariant.data(), uint32_t(unknownVariant.size()));
    // The header, then a stream of the right length made only of matches of 255 bytes at
    // distance 1, every code of zero bits: the first reaches before the start.
    Bytes beforeStart(good.begin(), good.begin() + 24);
    {
        // The number of 255-byte matches needed, rounded up so that they cover the whole length:
        // (6766 + 254) / 255 = 27, and 27 * 255 = 6885. One match fewer would give 6630, too
        // short.
        const uint32_t codes = (readLength32(good.data() + 20) + 254) / 255;
        uint64_t field = 0;
        int used = 0;
        // Appends the lowest count bits of the value, highest first, and sends out each full byte.
        // The variable used counts the bits still waiting; bits already sent may stay in the upper
        // part of the field, as the cast to a byte drops them.
        const auto put = [&](int count, uint32_t value) {
            field = field << count | value;
            for (used += count; used >= 8; used -= 8)
                beforeStart.push_back(uint8_t(field >> (used - 8)));
        };
        // The code count, one T symbol, one C symbol (508: a match of 255), one P symbol (0:
        // distance 1), the trailer.
        put(16, codes);
        put(5, 0);
        put(5, 0);
        put(9, 0);
        put(9, 508);
        put(4, 0);
        put(4, 0);
        // The fields before this take 52 bits, six and a half bytes. The 16 zero bits push the
        // waiting half byte out, and of the 68 bits 64 leave as eight bytes; the last four zeros
        // stay behind.
        put(16, 0);
        if (beforeStart.size() % 2)
            beforeStart.push_back(0);
        // Makes room for the checksum. It has to come after the pad, so that the checksum sits in
        // the last two bytes of an even size.
        beforeStart.resize(beforeStart.size() + 2);
        fixChecksum(beforeStart.data(), uint32_t(beforeStart.size()));
    }
    const Case cases[] = {
        {"a wrong checksum", badChecksum, kStatusNoData},
        {"a length near 2^32", tooLong, kStatusBadIndex},
        {"a length beyond the work buffer", oversized, kStatusBadIndex},
        {"a length its layout does not have", wrongLength, kStatusBadImage},
        {"a wrong length and a wrong checksum", wrongLengthAndChecksum, kStatusBadImage},
        {"a stream that does not expand", badStream, kStatusNoData},
        {"a stream of matches reaching before its start", beforeStart, kStatusNoData},
        {"a layout variant without layout", unknownVariant, kStatusBadLayout},
        {"no bytes", Bytes{}, kStatusBadImage},
        {"seventeen bytes", Bytes(good.begin(), good.begin() + 17), kStatusBadImage},
        {"twice the item size and more", Bytes(2 * scenes().itemSize() + 2, 0), kStatusBadImage},
    };
    // All cases aim at the same slot 7, which must stay empty after each refusal, so no partly
    // checked image is left for the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scenes().putItem(7, c.image.data(), uint32_t(c.image.size()), kFlagsAll, false), c.status);
        EXPECT_FALSE(scenes().hasData(7));
    }
    EXPECT_EQ(scenes().putItem(201, good.data(), uint32_t(good.size()), kFlagsAll, false), kStatusBadIndex);
}

// The edit flag tells whether the live scene still matches the last stored or recalled one.
// Putting identical bytes into that slot keeps it at 0; putting different bytes sets it.
TEST_F(SceneStorage, PuttingOverTheLastSceneWithOtherBytesMarksItEdited)
{
    ASSERT_EQ(store(3), kStatusOk);
    ASSERT_EQ(backup(BackupMemoryParam::kEditFlag), 0);
    const Bytes same = item(3);
    ASSERT_EQ(scenes().putItem(3, same.data(), uint32_t(same.size()), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 0);
    setFader(0, 77);
    ASSERT_EQ(store(4), kStatusOk);
    const Bytes other = item(4);
    // Storing to 4 made that the last scene, so 3 has to be recalled first for the put to hit the
    // last scene again.
    ASSERT_EQ(recall(3), kStatusOk);
    ASSERT_EQ(scenes().putItem(3, other.data(), uint32_t(other.size()), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(backup(BackupMemoryParam::kEditFlag), 1);
}

TEST_F(SceneStorage, TheFreePercentageIsAHundredForAnEmptyStoreWhateverTheUndoSlotHolds)
{
    EXPECT_EQ(scenes().freePercent(), 99u); // scene 00 takes its blocks
    // The first store fills an empty slot; it is the second that sends an old scene to the undo
    // slot.
    ASSERT_EQ(store(2), kStatusOk);
    ASSERT_EQ(store(2), kStatusOk); // the undo slot now holds a scene
    ASSERT_EQ(scenes().clear(2, kFlagsAll), kStatusOk);
    ASSERT_TRUE(scenes().hasData(0));
    ASSERT_EQ(scenes().clear(1, kFlagsAll), kStatusReadOnly);
    // Empty the store of everything but the undo image.
    CMemFile& store = const_cast<CMemFile&>(scenes().store());
    // Scene 00 cannot be cleared through the scene memory, so its file is emptied in the store
    // itself. Truncating needs the file open for writing.
    store.open(1, kMemFileWrite);
    store.truncate(1, 0);
    store.close(1);
    EXPECT_EQ(scenes().freePercent(), 100u);
    EXPECT_EQ(scenes().freeStorePercent(), 100);
    // The percentage ignores the undo image, but the usable bytes stay 28 blocks, 14336 bytes,
    // below the capacity.
    EXPECT_EQ(scenes().usableFreeBytes(), kSceneStoreCapacity - 28 * 512);
}

// The preference changes what is read, not what is stored: slot 1 gives 0 and then
// kInitialFaderLevel with no store in between. Other scenes keep their own values, and an empty
// slot answers kStatusNoData.
TEST_F(SceneStorage, SceneZeroReadsItsInputFadersAtZeroDecibelsWithPreferenceFifteen)
{
    setFader(3, 100);
    ASSERT_EQ(store(2), kStatusOk);
    EXPECT_EQ(slotFader(1, 3), 0);
    setPreference(PreferenceChannel::kInitialFaders, 1);
    EXPECT_EQ(slotFader(1, 3), kInitialFaderLevel);
    EXPECT_EQ(slotFader(2, 3), 100);
    int32_t value = 0;
    EXPECT_EQ(scenes().slotValueAt(9, kInputFader, 0, 3, value), kStatusNoData);
}

TEST_F(SceneStorage, WithSecondCopiesAStoreNeedsRoomForTwo)
{
    setPreference(PreferenceChannel::kSecondSceneBank, 1);
    ASSERT_TRUE(scenes().secondCopiesEnabled());
    ASSERT_EQ(store(2), kStatusOk);
    EXPECT_GT(scenes().store().fileSize(102), 0u);
    // The copy of slot 2 is file 102 and is byte for byte the same stored form.
    EXPECT_EQ(item(102), item(2));
    const uint32_t one = scenes().store().allocatedBytes(2);
    EXPECT_EQ(scenes().spaceCheck(3, 1), kStatusOk);
    // A scene the usable room takes once but not twice.
    const uint32_t usable = scenes().usableFreeBytes();
    // Half the usable bytes plus 512 comes to the usable bytes plus 1024 when doubled, so two
    // copies do not fit. With the preference off the same size is counted once and passes.
    EXPECT_EQ(scenes().spaceCheck(3, usable / 2 + 512), kStatusOutOfMemory);
    setPreference(PreferenceChannel::kSecondSceneBank, 0);
    EXPECT_EQ(scenes().spaceCheck(3, usable / 2 + 512), kStatusOk);
    EXPECT_EQ(scenes().spaceCheck(102, 10), kStatusBadIndex);
    EXPECT_GT(one, 0u);
}

TEST_F(SceneStorage, TheSecondSceneBankTurnsOnOnlyWhileHalfTheStoreIsFree)
{
    // Scenes of noise, which do not compress, until less than half of the store is free.
    std::mt19937 random(16);
    Bytes image = plain(1);
    uint32_t slot = 2;
    while (scenes().freePercent() >= 50) {
        // The header is left alone so that the image keeps its variant and title, and the loop
        // stops before the two checksum bytes.
        for (uint32_t i = kSceneHeaderBytes; i + 2 < image.size(); ++i)
            image[i] = uint8_t(random());
        ASSERT_EQ(scenes().storeImage(slot++, image.data()), kStatusOk);
    }
    // The setting refuses quietly: the preference reads back as 0 and no copy is made.
    setPreference(PreferenceChannel::kSecondSceneBank, 1);
    EXPECT_EQ(el(kSetupPreference)->getValue(PreferenceChannel::kSecondSceneBank, 0), 0);
    EXPECT_EQ(scenes().store().fileSize(102), 0u);

    // Room again: the bank turns on and holds a copy of every scene.
    while (slot > 3)
        ASSERT_EQ(scenes().clear(--slot, kFlagsAll), kStatusOk);
    // The loop above cleared from the last slot down to 3, so slots 1 and 2 remain. Turning the
    // bank on copies scenes already stored, here to files 101 and 102, without a new store.
    setPreference(PreferenceChannel::kSecondSceneBank, 1);
    EXPECT_EQ(el(kSetupPreference)->getValue(PreferenceChannel::kSecondSceneBank, 0), 1);
    EXPECT_EQ(item(102), item(2));
    EXPECT_EQ(item(101), item(1));
}

// The slot holds a fader of 500 beforehand, so reading the default shows that the old scene was
// replaced and not just renamed. Scene 00 refuses even this reset.
TEST_F(SceneStorage, ResetToInitialWritesTheDefaultsTitledInitialData)
{
    setFader(2, 500);
    ASSERT_EQ(store(4), kStatusOk);
    ASSERT_EQ(scenes().resetToInitial(4), kStatusOk);
    EXPECT_EQ(title(4), "Initial Data    ");
    EXPECT_EQ(slotFader(4, 2), el(kInputFader)->defaultValue(0));
    EXPECT_EQ(scenes().resetToInitial(1), kStatusReadOnly);
}

} // namespace
