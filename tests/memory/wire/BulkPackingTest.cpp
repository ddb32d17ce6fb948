/*
 * Checks bulk dump framing from the inside out: packing, checksum, header forms, then whole blocks
 * built from an item and read back. Packing is pinned to fixed byte strings first, so the block
 * tests can use random data and compare only lengths and the round trip. Blocks pass through
 * buildBulkBlock and parseSysex, and their unpacked data must join into the original item. The
 * last test damages copies of a block that reads correctly, adds a hand-built one with too small a
 * count, and expects readBulkBlock to refuse them.
 */
#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexMessage.h"

#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <random>

using namespace NS_Sysex;

namespace {

// The fixed seed repeats the same bytes on each run. The cast keeps the low eight bits, so bytes
// with the top bit set occur too, which the head bytes have to carry.
std::vector<uint8_t> randomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 generator(seed);
    std::vector<uint8_t> out(n);
    for (uint8_t& b : out)
        b = static_cast<uint8_t>(generator());
    return out;
}

std::vector<uint8_t> unpacked(std::span<const uint8_t> packed)
{
    // Packed data is never shorter than its raw form, so its size is room enough; the returned
    // count then cuts the vector to length.
    std::vector<uint8_t> out(packed.size());
    out.resize(static_cast<std::size_t>(unpack7bit(packed.data(), static_cast<int>(packed.size()), out.data())));
    return out;
}

} // namespace

TEST(BulkPacking, SevenRawBytesBecomeEightWireBytes)
{
    struct Case
    {
        const char* raw;
        const char* packed;
    };
    // A head byte leads each group of up to seven raw bytes and holds their top bits, the first
    // byte's in bit 6. In 80 01 02 03 04 05 86 the first and seventh are set, so the head is 40 +
    // 01 = 41. A short group also fills from bit 6: FF gives 40 7F.
    const Case cases[] = {
        {"80 01 02 03 04 05 86", "41 00 01 02 03 04 05 06"},
        {"FF", "40 7F"},
        {"", ""},
        {"FF FF FF FF FF FF FF 80", "7F 7F 7F 7F 7F 7F 7F 7F 40 00"},
        {"01 02 03 04 05 06 07 08 09", "00 01 02 03 04 05 06 07 00 08 09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const std::vector<uint8_t> raw = bytes(c.raw);
        std::vector<uint8_t> packed(packedLength(static_cast<int>(raw.size())));
        EXPECT_EQ(pack7bit(raw.data(), static_cast<int>(raw.size()), packed.data()), static_cast<int>(packed.size()));
        EXPECT_EQ(hex(packed), hex(bytes(c.packed)));
        EXPECT_EQ(unpackedLength(static_cast<int>(packed.size())), static_cast<int>(raw.size()));
        EXPECT_EQ(hex(unpacked(packed)), hex(raw));
    }
    // A trailing group of one head byte carries nothing.
    EXPECT_EQ(hex(unpacked(bytes("41 00 01 02 03 04 05 06 40"))), "80 01 02 03 04 05 86");
    EXPECT_EQ(unpackedLength(9), 7);
}

TEST(BulkPacking, UnpackingInPlaceGivesTheRawBytes)
{
    // Sizes just below, at and above one group of seven, then up to a full block. In place, a
    // write must not overtake the bytes still to be read.
    for (std::size_t n : {1u, 6u, 7u, 8u, 1000u, 3072u}) {
        SCOPED_TRACE(n);
        const std::vector<uint8_t> raw = randomBytes(n, static_cast<unsigned>(n));
        std::vector<uint8_t> buffer(packedLength(static_cast<int>(n)));
        pack7bit(raw.data(), static_cast<int>(n), buffer.data());
        const int produced = unpack7bit(buffer.data(), static_cast<int>(buffer.size()), buffer.data());
        ASSERT_EQ(produced, static_cast<int>(n));
        buffer.resize(n);
        EXPECT_EQ(buffer, raw);
    }
}

TEST(BulkPacking, ChecksumIsTheNegatedSumInSevenBits)
{
    struct Case
    {
        const char* data;
        int sum;
    };
    // 01 02 03 sums to 6, and 80 - 6 is 7A. A sum of 80 must give 0, not 80, which would not fit
    // in seven bits.
    const Case cases[] = {{"01 02 03", 0x7A}, {"", 0x00}, {"7F 01", 0x00}, {"40", 0x40}, {"FF FF", 0x02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const std::vector<uint8_t> data = bytes(c.data);
        EXPECT_EQ(sysexChecksum(data.data(), static_cast<int>(data.size())), c.sum);
    }
}

TEST(BulkPacking, HeaderLayoutByType)
{
    struct Case
    {
        char type;
        int thisBlock;
        int lastBlock;
        const char* header;
    };
    // The block numbers differ in width and order: 'G' has one byte each and 'N' four each, last
    // block first, while 'a' has two each with this block first, so 130 of 199 is 01 02 01 47.
    const Case cases[] = {
        {'G', 1, 2, "F0 mk 03 7E 00 64 tag 47 00 38 02 01"},
        {'a', 130, 199, "F0 mk 03 7E 00 64 tag 61 00 38 01 02 01 47"},
        {'N', 0, 1, "F0 mk 03 7E 00 64 tag 4E 00 38 00 00 00 01 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        uint8_t out[kBulkHeaderMaxLength] = {};
        const int n = makeBulkHeader(out, 3, c.type, 56, c.thisBlock, c.lastBlock, 100);
        EXPECT_EQ(n, bulkHeaderLength(c.type));
        EXPECT_EQ(hex(out, static_cast<std::size_t>(n)), hex(bytes(c.header)));
    }
}

TEST(BulkPacking, ItemsTravelInBlocksOf3072RawBytes)
{
    EXPECT_EQ(bulkBlockCount(0), 1);
    EXPECT_EQ(bulkBlockCount(3072), 1);
    EXPECT_EQ(bulkBlockCount(3073), 2);
    EXPECT_EQ(bulkBlockCount(2 * 3072 + 856), 3);

    struct Case
    {
        char type;
        int itemLength;
        std::vector<int> blockLengths;
    };
    // Each length is header + packed data + 2 for the checksum and F7. A full block packs 3072
    // bytes in 439 groups, 3072 + 439 = 3511. An empty item still sends one block, without data.
    const Case cases[] = {
        {'Q', 3072, {19 + 3511 + 2}},
        {'Q', 3073, {19 + 3511 + 2, 19 + 2 + 2}},
        {'a', 2 * 3072 + 856, {21 + 3511 + 2, 21 + 3511 + 2, 21 + 979 + 2}},
        {'N', 10, {25 + 12 + 2}},
        {'H', 0, {19 + 2}},
    };
    std::vector<uint8_t> message(kBulkBlockCapacity);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << c.itemLength);
        const std::vector<uint8_t> item = randomBytes(static_cast<std::size_t>(c.itemLength), 7);
        const int blocks = bulkBlockCount(c.itemLength);
        ASSERT_EQ(blocks, static_cast<int>(c.blockLengths.size()));
        std::vector<uint8_t> received;
        for (int k = 0; k < blocks; ++k) {
            const int n = buildBulkBlock(message.data(), 5, c.type, 40, k, item.data(), c.itemLength);
            EXPECT_EQ(n, c.blockLengths[k]);
            const SysexMessage parsed = parseSysex(message.data(), n, 5);
            const auto* block = std::get_if<BulkBlock>(&parsed);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->type, c.type);
            EXPECT_EQ(block->wireItem, 40);
            EXPECT_EQ(block->thisBlock, k);
            EXPECT_EQ(block->lastBlock, blocks - 1);
            EXPECT_EQ(block->tag, kModelTag);
            const std::vector<uint8_t> data = unpacked(block->packedData);
            received.insert(received.end(), data.begin(), data.end());
        }
        EXPECT_EQ(received, item);
        // Block numbers count from 0, so `blocks` is the first one past the item, and the builder
        // answers 0.
        EXPECT_EQ(buildBulkBlock(message.data(), 5, c.type, 40, blocks, item.data(), c.itemLength), 0);
    }

    // Seven-bit block numbers end at block 127; the two-byte ones of 'a' go on.
    const std::vector<uint8_t> large(128 * 3072 + 1);
    // 128 * 3072 + 1 bytes need 129 blocks, whose last number is 128; one byte less ends at 127.
    const int largeLength = static_cast<int>(large.size());
    EXPECT_GT(buildBulkBlock(message.data(), 5, 'G', 40, 0, large.data(), largeLength - 1), 0);
    EXPECT_EQ(buildBulkBlock(message.data(), 5, 'G', 40, 0, large.data(), largeLength), 0);
    const int n = buildBulkBlock(message.data(), 5, 'a', 40, 128, large.data(), largeLength);
    ASSERT_EQ(n, 21 + 2 + 2);
    EXPECT_EQ(hex(message.data() + 17, 4), "01 00 01 00");
}

TEST(BulkPacking, DamagedBlocksAreRefused)
{
    const std::vector<uint8_t> item = randomBytes(100, 3);
    std::vector<uint8_t> good(kBulkBlockCapacity);
    good.resize(static_cast<std::size_t>(buildBulkBlock(good.data(), 0, 'G', 5, 0, item.data(), 100)));
    BulkBlock block;
    // The undamaged block has to read first, or the refusals below would prove nothing.
    ASSERT_TRUE(readBulkBlock(good.data(), static_cast<int>(good.size()), block));

    std::vector<uint8_t> badSum = good;
    badSum[badSum.size() - 2] ^= 0x01;
    EXPECT_FALSE(readBulkBlock(badSum.data(), static_cast<int>(badSum.size()), block));

    std::vector<uint8_t> badData = good;
    // Byte 30 lies past the 19 header bytes, in the packed data, so the stored checksum no longer
    // fits.
    badData[30] ^= 0x01;
    EXPECT_FALSE(readBulkBlock(badData.data(), static_cast<int>(badData.size()), block));

    // A byte count that points past the message or short of it.
    for (int delta : {-1, 1, 200}) {
        SCOPED_TRACE(delta);
        std::vector<uint8_t> badCount = good;
        // The count runs from the tag to the end of the data: 13 + 115 = 128 here, sent as 01 00.
        // One less is 00 7F, so both bytes are rewritten.
        const int count = (badCount[4] << 7 | badCount[5]) + delta;
        badCount[4] = static_cast<uint8_t>(count >> 7);
        badCount[5] = static_cast<uint8_t>(count & 0x7F);
        EXPECT_FALSE(readBulkBlock(badCount.data(), static_cast<int>(badCount.size()), block));
    }

    // An automix block whose count covers less than its longer header.
    std::vector<uint8_t> shortAutomix = bytes("F0 mk 00 7E 00 0D tag 61 00 00 00 00");
    // The checksum is right for the 13 bytes counted, so only the length can cause the refusal: an
    // 'a' header needs 15 from the tag on.
    shortAutomix.push_back(sysexChecksum(shortAutomix.data() + 6, 13));
    shortAutomix.push_back(0xF7);
    EXPECT_FALSE(readBulkBlock(shortAutomix.data(), static_cast<int>(shortAutomix.size()), block));
}
