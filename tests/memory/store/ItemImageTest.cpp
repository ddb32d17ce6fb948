/*
 * Checks item images at byte level: the checksum, the big-endian run values, and the way a
 * LayoutCollection packs elements by a table of layout entries. The first two tests need only a
 * raw buffer. The others build a complete memory, wrap a layout table in a collection and call
 * init() before asking it for sizes, offsets or packed bytes. Two of them use small tables of
 * their own, to isolate alignment and the handling of an item without data.
 */
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// The words 0x0102 and 0x0304 add up to 0x0406, whose complement is 0xFBF9. fixChecksum puts it in
// the last two bytes, high byte first.
TEST(ItemImage, ChecksumIsTheComplementedWordSum)
{
    uint8_t image[] = {0x01, 0x02, 0x03, 0x04, 0x00, 0x00};
    EXPECT_EQ(computeChecksum(image, 0, sizeof image), 0xFBF9);
    fixChecksum(image, sizeof image);
    EXPECT_EQ(image[4], 0xFB);
    EXPECT_EQ(image[5], 0xF9);
    EXPECT_TRUE(verifyChecksum(image, 0, sizeof image));
    // Byte 0 becomes 0x00, the sum 0x0306 and the expected checksum 0xFCF9, which no longer
    // matches the stored one. A length of 1 cannot hold a checksum word and must fail too.
    image[0] ^= 1;
    EXPECT_FALSE(verifyChecksum(image, 0, sizeof image));
    EXPECT_FALSE(verifyChecksum(image, 0, 1));
}

// The index counts values of the given width, not bytes. Bit 9 is bit 1 of byte 1, hence 0x02;
// 16-bit value 1 takes bytes 2 and 3; 32-bit value 1 takes bytes 4 to 7. Signedness matters only
// when reading: FF FE is -2 or 0xFFFE.
TEST(ItemImage, RunValuesAreBigEndianAndBitsFillFromTheLeastSignificantBit)
{
    uint8_t run[8] = {};
    writeRunValue(run, kStorageBit, 9, 1);
    EXPECT_EQ(run[1], 0x02);
    writeRunValue(run, kStorageS16, 1, -2);
    EXPECT_EQ(run[2], 0xFF);
    EXPECT_EQ(run[3], 0xFE);
    EXPECT_EQ(readRunValue(run, kStorageS16, 1), -2);
    EXPECT_EQ(readRunValue(run, kStorageU16, 1), 0xFFFE);
    writeRunValue(run, kStorageU32, 1, 0x12345678);
    EXPECT_EQ(run[4], 0x12);
    EXPECT_EQ(run[7], 0x78);
}

class CompiledLayouts : public ::testing::Test
{
protected:
    // Must stay declared before memory, which is bound to what it holds; members are initialised
    // in declaration order.
    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
};

// Gives the offset of channel 0 in the current variant. A failed lookup is reported with the
// element number, and the caller's comparison still runs.
uint32_t offsetOf(const CCollectionBase& c, uint32_t element, uint32_t param = 0)
{
    uint32_t offset = 0, bit = 0, channels = 0;
    EXPECT_EQ(c.locate(c.currentVariant(), element, param, 0, offset, bit, channels), kStatusOk) << element;
    return offset;
}

// The checksum word closes each layout listed, so its offset is the size less two: 198 of 200, 132
// of 134, 130 of 132 and 126 of 128.
TEST_F(CompiledLayouts, ChannelLayoutsHaveTheConsoleSizesAndOffsets)
{
    struct Case
    {
        uint32_t kind;
        uint32_t size;
        uint32_t element;
        uint32_t offset;
    };
    const Case cases[] = {
        {0, 200, kInputFader, 32},       {0, 200, kInputGate, 39},      {0, 200, kInputAUX, 103},
        {0, 200, kInputGroup, 171},      {0, 200, kSceneCheckSum, 198}, {1, 134, kBusFader, 28},
        {1, 134, kBusOutGroup, 113},     {1, 134, kSceneCheckSum, 132}, {2, 132, kAUXType, 128},
        {2, 132, kAuxSendPrePoint, 129}, {2, 132, kSceneCheckSum, 130}, {4, 128, kStereoComp, 35},
        {4, 128, kSceneCheckSum, 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " element " << c.element);
        LayoutCollection collection(memory, kChannelLayoutVariants[c.kind], kChannelCurrentVariant, 1, true);
        collection.init();
        EXPECT_EQ(collection.itemSize(), c.size);
        EXPECT_EQ(offsetOf(collection, c.element), c.offset);
    }
    // Kind 3 is not in the table above, because packing it is refused even after init().
    LayoutCollection matrix(memory, kChannelLayoutVariants[3], kChannelCurrentVariant, 1, true);
    matrix.init();
    std::vector<uint8_t> out(256);
    EXPECT_EQ(matrix.pack(0, out.data()), kStatusBadIndex);
}

// pack builds the image from the layout table, while the region is the memory's own storage. Equal
// bytes mean that the two agree on order, widths and padding.
TEST_F(CompiledLayouts, PackedSceneIsTheSceneRegionByteForByte)
{
    LayoutCollection scene(memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true, true);
    scene.init();
    ASSERT_EQ(scene.itemSize(), kSceneImageBytes);
    EXPECT_EQ(offsetOf(scene, kInputFader), 608u);
    EXPECT_EQ(offsetOf(scene, kEffect), 5854u);
    EXPECT_EQ(offsetOf(scene, kSceneReserved), 6648u);
    EXPECT_EQ(offsetOf(scene, kSceneCheckSum), 6786u);

    std::vector<uint8_t> image(kSceneImageBytes);
    ASSERT_EQ(scene.pack(0, image.data()), kStatusOk);
    // The checksum word is the image's own; the region keeps the console's.
    EXPECT_EQ(std::memcmp(image.data(), memory.regionData(kRegionScene), kSceneImageBytes - 2), 0);
}

// Finds a parameter of the given storage width (bits: 0) on an element with enough channels.
struct Cell
{
    uint16_t element = 0;
    uint16_t param = 0;
    int32_t value = 0;
};

// Returns the first match in element order. Elements that refuse writes are skipped because the
// caller stores into the cell it gets.
Cell findCell(CMixerMemory& memory, uint32_t width, uint32_t channels)
{
    for (uint32_t e = 0; e < kElementCount; ++e) {
        CElement* el = memory.element(e);
        if (el->channelCount() < channels || el->isWriteRefused())
            continue;
        for (uint32_t p = 0; p < el->paramCount(); ++p) {
            const uint32_t kind = el->storageKind(p);
            // The low three bits of the storage kind give the width in bytes. Signed cells
            // narrower than 32 bits are passed over, since the test reads them back as unsigned.
            if ((kind & 7) != width || (width < 4 && (kind & kStorageSigned)))
                continue;
            // The value must differ from the default, or a pack that ignored the stored value
            // would still pass. The maximum is preferred, and the minimum serves when the maximum
            // is the default.
            const int32_t value = el->maxValue(p) != el->defaultValue(p) ? el->maxValue(p) : el->minValue(p);
            if (value == el->defaultValue(p) || (width == 1 && value > 255))
                continue;
            return Cell{uint16_t(e), uint16_t(p), value};
        }
    }
    // The caller still gets a cell of zeros, so the test runs on after the recorded failure.
    ADD_FAILURE() << "no parameter of width " << width;
    return {};
}

// Expected places are bits in byte 0, a byte at 1, the word at 2 and 3, a byte at 4, padding at 5
// to 7, and the 32-bit value at 8 to 11, which makes 12 bytes.
TEST_F(CompiledLayouts, PackingClosesBitBytesAndAlignsWideValues)
{
    const Cell bits = findCell(memory, 0, 3);
    const Cell byte = findCell(memory, 1, 1);
    const Cell word = findCell(memory, 2, 1);
    const Cell quad = findCell(memory, 4, 1);
    memory.element(bits.element)->storeRaw(0, bits.param, 1, false);
    memory.element(bits.element)->storeRaw(1, bits.param, 0, false);
    memory.element(bits.element)->storeRaw(2, bits.param, 1, false);
    for (const Cell& c : {byte, word, quad})
        memory.element(c.element)->storeRaw(0, c.param, c.value, false);

    // The byte cell is listed twice on purpose. The second copy ends at offset 5, so the 32-bit
    // value needs three bytes of padding to reach a multiple of four.
    const std::array<LayoutEntry, 5> entries = {
        layoutEntry(bits.element, 3, bits.param, bits.param, kModeValues),
        layoutEntry(byte.element, 1, byte.param, byte.param, kModeValues),
        layoutEntry(word.element, 1, word.param, word.param, kModeValues),
        layoutEntry(byte.element, 1, byte.param, byte.param, kModeValues),
        layoutEntry(quad.element, 1, quad.param, quad.param, kModeValues),
    };
    const ItemLayout layout{entries};
    const LayoutVariant variants[] = {{&layout, nullptr}};
    LayoutCollection collection(memory, variants, 0, 1, true);
    collection.init();
    ASSERT_EQ(collection.itemSize(), 12u);

    std::array<uint8_t, 12> image{};
    // A non-zero fill shows that pack writes the padding itself; in a zeroed buffer, skipped bytes
    // would look the same.
    image.fill(0xAA);
    ASSERT_EQ(collection.pack(0, image.data()), kStatusOk);
    EXPECT_EQ(image[0], 0x05);                // three bit channels in the low bits of one byte
    EXPECT_EQ(image[1], uint8_t(byte.value)); // the next value starts a new byte
    EXPECT_EQ(readRunValue(image.data() + 2, kStorageU16, 0), word.value);
    EXPECT_EQ(image[4], uint8_t(byte.value));
    EXPECT_EQ(image[5] | image[6] | image[7], 0); // padding before the 32-bit value
    EXPECT_EQ(readRunValue(image.data() + 8, kStorageU32, 0), quad.value);
}

// The 22 bytes are the title at 0 to 15, the version word at 16, the attribute at 18 and the
// checksum word at 20. Nothing was written to item 0, so the title comes out as blanks, not zeros.
TEST_F(CompiledLayouts, AbsentTitlePacksAsBlanksAndVersionAsTheVariant)
{
    const std::array<LayoutEntry, 4> entries = {
        layoutEntry(kSceneTitle, 1, 0, 15, 0x1000),
        layoutEntry(kSceneVersion, 1, 0, 0, 0x9000),
        layoutEntry(kSceneAttribute, 1, 0, 0, 0x1000),
        layoutEntry(kSceneCheckSum, 1, 0, 0, 0x1000),
    };
    const ItemLayout layout{entries};
    // The layout sits at index 3 behind empty variants, so the 3 expected in the version word can
    // be traced to the variant index.
    const LayoutVariant variants[] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {&layout, nullptr}};
    LayoutCollection collection(memory, variants, 3, 1, false);
    collection.init();
    ASSERT_EQ(collection.itemSize(), 22u);
    std::array<uint8_t, 22> image{};
    ASSERT_EQ(collection.readItem(0, 0, image.data(), true), kStatusOk);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data()), 16), std::string(16, ' '));
    EXPECT_EQ(readWord(image.data() + 16), 3); // not the kSceneVersion cell
    EXPECT_EQ(image[18], 0);
    EXPECT_TRUE(verifyChecksum(image.data(), 0, 22));
}

} // namespace
