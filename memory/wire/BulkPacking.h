#pragma once
// Bulk data on the wire: the 7-bit packing of raw bytes, the bulk checksum and the layout of
// one bulk block message (F0 mk 0n 7E cH cL tag(8) T iH iL fields data sum F7).

#include "memory/wire/SysexConstants.h"

#include <cstdint>
#include <span>

namespace NS_Sysex {

// Seven raw bytes become a head byte holding their top bits, then the seven low parts.
int packedLength(int rawLength);
int unpackedLength(int packedLength);
int pack7bit(const uint8_t* raw, int length, uint8_t* out);
// out may be packed itself: writing never overtakes reading, so unpacking in place is safe.
int unpack7bit(const uint8_t* packed, int length, uint8_t* out);

// The negated 8-bit sum of the bytes, kept to 7 bits.
uint8_t sysexChecksum(const uint8_t* data, int length);

// Header length: 19; 21 for automix data ('a') and 25 for plug-in card data ('N'), whose block
// numbers take two bytes each and, for 'N', four reserved bytes follow.
int bulkHeaderLength(char type);
inline constexpr int kBulkHeaderMaxLength = 25;
inline constexpr int kBulkBlockCapacity = kBulkHeaderMaxLength + kBulkBlockPackedMax + 2;
// Blocks an item of itemLength raw bytes travels in; an empty item is one block without data.
int bulkBlockCount(int itemLength);

// Writes the header up to the first data byte; count is the number of bytes from the model
// tag to the last data byte. Returns the header length.
int makeBulkHeader(uint8_t* out, int device, char type, int wireItem, int thisBlock, int lastBlock, int count,
                   const ModelTag& tag = kModelTag);
// Writes block `block` of an item as one complete message into out (kBulkBlockCapacity bytes
// suffice); block k carries the item's raw bytes from k * 3072 on. Returns the message length,
// 0 when the item has no such block or needs more blocks than the header can number.
int buildBulkBlock(uint8_t* out, int device, char type, int wireItem, int block, const uint8_t* item, int itemLength,
                   const ModelTag& tag = kModelTag);

// A received bulk block; packedData points into the message.
struct BulkBlock
{
    char type = 0;
    int wireItem = 0;
    int thisBlock = 0;
    int lastBlock = 0;
    ModelTag tag{};
    std::span<const uint8_t> packedData;
};
// Reads the fields of a framed bulk block message (F0 ... F7, all bytes between below 80).
// False when the byte count does not match the message length, the header does not fit it
// or the checksum is wrong.
bool readBulkBlock(const uint8_t* message, int length, BulkBlock& out);

} // namespace NS_Sysex
