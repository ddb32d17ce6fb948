/*
 * Turns items into bulk dump messages and reads such messages back. An item is cut into blocks of
 * at most kBulkBlockRawMax raw bytes; each block is packed into 7-bit bytes behind a header and
 * closed by a checksum and the end byte. The block type decides the header length and the width of
 * the block numbers, so building and reading both ask the same helpers. Reading checks a message
 * and returns a view of the packed data, which the caller unpacks. No state is kept between calls.
 */
#include "memory/wire/BulkPacking.h"

#include "memory/wire/SysexCodec.h"

#include <algorithm>

namespace NS_Sysex {

namespace {

constexpr int kGroupRaw = 7;
constexpr int kGroupPacked = 8;
constexpr uint8_t kTopBit = 0x80;

// Byte offsets of the bulk block header.
constexpr int kCountOffset = 4;
constexpr int kTagOffset = 6;
constexpr int kTypeOffset = 14;
constexpr int kItemOffset = 15;
// Two one-byte block numbers end the short header at 19, two 14-bit ones the automix header at 21;
// the plug-in card header adds four zero bytes and ends at 25.
constexpr int kBlockFieldsOffset = 17;
constexpr int kShortHeaderLength = 19;
constexpr int kAutomixHeaderLength = 21;
constexpr int kPluginCardHeaderLength = 25;
constexpr int kWord14Count = 1 << 14;

bool hasWideBlockNumbers(char type) { return type == kBulkTypeAutomix || type == kBulkTypePluginCard; }

} // namespace

// One head byte per started group of seven: 7 raw bytes become 8, 8 become 10, and 0 stay 0.
int packedLength(int rawLength) { return rawLength + (rawLength + kGroupRaw - 1) / kGroupRaw; }

// Inverse of packedLength: 10 packed bytes are one full group (7) plus a rest of 2, which holds
// one byte, so 8. A rest of 1 is a head without data and adds nothing.
int unpackedLength(int packedLength)
{
    const int rest = packedLength % kGroupPacked;
    return packedLength / kGroupPacked * kGroupRaw + (rest > 0 ? rest - 1 : 0);
}

// The head byte carries the top bits of its group, the first byte's in bit 6. Example: 80 01 FF
// becomes 50 00 01 7F. The output must not overlap the input, as it runs ahead of the bytes still
// to be read.
int pack7bit(const uint8_t* raw, int length, uint8_t* out)
{
    int written = 0;
    for (int start = 0; start < length; start += kGroupRaw) {
        const int n = std::min(kGroupRaw, length - start);
        uint8_t head = 0;
        for (int j = 0; j < n; ++j) {
            const uint8_t byte = raw[start + j];
            head |= static_cast<uint8_t>((byte >> 7) << (6 - j));
            out[written + 1 + j] = byte & kDataBits;
        }
        out[written] = head;
        written += n + 1;
    }
    return written;
}

int unpack7bit(const uint8_t* packed, int length, uint8_t* out)
{
    int produced = 0;
    for (int start = 0; start < length; start += kGroupPacked) {
        const int n = std::min(kGroupPacked, length - start);
        // Read the head before the first write: unpacking in place overwrites it.
        uint8_t head = packed[start];
        for (int j = 1; j < n; ++j) {
            // Each shift brings the next byte's top bit to bit 7: head 50 gives A0, 40, 80, so
            // bits 1, 0, 1. Writes stay behind the reads, which is what allows unpacking in place.
            head = static_cast<uint8_t>(head << 1);
            out[produced++] = static_cast<uint8_t>((head & kTopBit) | packed[start + j]);
        }
    }
    return produced;
}

uint8_t sysexChecksum(const uint8_t* data, int length)
{
    uint8_t sum = 0;
    for (int i = 0; i < length; ++i)
        sum = static_cast<uint8_t>(sum + data[i]);
    // Makes the low seven bits of data plus checksum zero: 7F and 02 add up to 81, and the
    // checksum is 7F.
    return static_cast<uint8_t>(-sum) & kDataBits;
}

int bulkHeaderLength(char type)
{
    if (type == kBulkTypePluginCard)
        return kPluginCardHeaderLength;
    return type == kBulkTypeAutomix ? kAutomixHeaderLength : kShortHeaderLength;
}

int bulkBlockCount(int itemLength)
{
    // An empty item still takes one block, a message with a header and no data.
    return itemLength <= 0 ? 1 : (itemLength + kBulkBlockRawMax - 1) / kBulkBlockRawMax;
}

int makeBulkHeader(uint8_t* out, int device, char type, int wireItem, int thisBlock, int lastBlock, int count,
                   const ModelTag& tag)
{
    out[0] = kSysexStart;
    out[1] = kMakerByte;
    out[2] = static_cast<uint8_t>(kStatusBulkBlock | (device & kDeviceNumberMask));
    out[3] = kBulkMarker;
    writeWord14(out + kCountOffset, count);
    for (int i = 0; i < kModelTagLength; ++i)
        out[kTagOffset + i] = tag[i] & kDataBits;
    out[kTypeOffset] = static_cast<uint8_t>(type) & kDataBits;
    writeWord14(out + kItemOffset, wireItem);
    uint8_t* fields = out + kBlockFieldsOffset;
    // The two forms order their fields differently: narrow is last block then this block, wide is
    // this block then last. readBulkBlock mirrors this.
    if (!hasWideBlockNumbers(type)) {
        fields[0] = static_cast<uint8_t>(lastBlock & kDataBits);
        fields[1] = static_cast<uint8_t>(thisBlock & kDataBits);
        return kShortHeaderLength;
    }
    writeWord14(fields, thisBlock);
    writeWord14(fields + 2, lastBlock);
    if (type == kBulkTypePluginCard)
        std::fill(fields + 4, fields + 8, uint8_t{0});
    return bulkHeaderLength(type);
}

int buildBulkBlock(uint8_t* out, int device, char type, int wireItem, int block, const uint8_t* item, int itemLength,
                   const ModelTag& tag)
{
    const int blocks = bulkBlockCount(itemLength);
    // Block numbers are 7 bits wide (14 for 'a' and 'N'): an item needing more blocks cannot be
    // numbered without the receiver assembling it wrongly.
    const int numberable = hasWideBlockNumbers(type) ? kWord14Count : kDataBits + 1;
    if (block < 0 || block >= blocks || blocks > numberable)
        return 0;
    const int offset = block * kBulkBlockRawMax;
    // The last block takes what remains. With an empty item this is 0 and the item pointer is not
    // used.
    const int rawLength = std::max(0, std::min(kBulkBlockRawMax, itemLength - offset));
    const int headerLength = bulkHeaderLength(type);
    // The data is packed first, behind the space left for the header, because the header contains
    // the count that results.
    const int packed = rawLength > 0 ? pack7bit(item + offset, rawLength, out + headerLength) : 0;
    const int count = headerLength + packed - kBulkCountedFrom;
    makeBulkHeader(out, device, type, wireItem, block, blocks - 1, count, tag);
    // Has to follow makeBulkHeader, since the sum also covers header bytes.
    out[headerLength + packed] = sysexChecksum(out + kBulkCountedFrom, count);
    out[headerLength + packed + 1] = kSysexEnd;
    return headerLength + packed + 2;
}

bool readBulkBlock(const uint8_t* message, int length, BulkBlock& out)
{
    if (length < kShortHeaderLength + 2)
        return false;
    const int count = readWord14(message + kCountOffset);
    if (kBulkCountedFrom + count + 2 != length)
        return false;
    const char type = static_cast<char>(message[kTypeOffset]);
    const int headerLength = bulkHeaderLength(type);
    // Types with a longer header pass the first length test too early; this one ensures that their
    // block fields exist and that the data span cannot end before it begins.
    if (count < headerLength - kBulkCountedFrom)
        return false;
    if (sysexChecksum(message + kBulkCountedFrom, count) != message[kBulkCountedFrom + count])
        return false;
    // The result is filled only after all checks, so a refused message leaves it unchanged.
    out.type = type;
    out.wireItem = readWord14(message + kItemOffset);
    const uint8_t* fields = message + kBlockFieldsOffset;
    if (hasWideBlockNumbers(type)) {
        out.thisBlock = readWord14(fields);
        out.lastBlock = readWord14(fields + 2);
    } else {
        out.lastBlock = fields[0];
        out.thisBlock = fields[1];
    }
    std::copy(message + kTagOffset, message + kTagOffset + kModelTagLength, out.tag.begin());
    // Points into the message without copying, so the message buffer must outlive its use.
    out.packedData = std::span<const uint8_t>(message + headerLength, message + kBulkCountedFrom + count);
    return true;
}

} // namespace NS_Sysex
