#include "memory/store/ItemImage.h"

#include "memory/model/ElementTables.h"
#include "memory/model/ModelUtilities.h"

namespace {

uint32_t widthOf(uint32_t kind) { return kind & 7; }
bool isSigned(uint32_t kind) { return (kind & kStorageSigned) != 0; }

} // namespace

uint32_t runBytes(uint32_t storageKind, uint32_t channels)
{
    const uint32_t width = widthOf(storageKind);
    return width == 0 ? (channels + 7) / 8 : width * channels;
}

uint16_t readWord(const uint8_t* bytes) { return uint16_t(bytes[0] << 8 | bytes[1]); }

void writeWord(uint8_t* bytes, uint16_t value)
{
    bytes[0] = uint8_t(value >> 8);
    bytes[1] = uint8_t(value);
}

uint32_t readLong(const uint8_t* bytes) { return uint32_t(readWord(bytes)) << 16 | readWord(bytes + 2); }

void writeLong(uint8_t* bytes, uint32_t value)
{
    writeWord(bytes, uint16_t(value >> 16));
    writeWord(bytes + 2, uint16_t(value));
}

uint16_t computeChecksum(const uint8_t* image, uint32_t start, uint32_t length)
{
    return complementedWordSum(image, start, length);
}

void storeChecksum(uint16_t value, uint8_t* image, uint32_t length)
{
    if (length >= 2)
        writeWord(image + (length / 2 - 1) * 2, value);
}

uint16_t storedChecksum(const uint8_t* image, uint32_t length)
{
    return length >= 2 ? readWord(image + (length / 2 - 1) * 2) : 0;
}

bool verifyChecksum(const uint8_t* image, uint32_t start, uint32_t length)
{
    return length >= 2 && computeChecksum(image, start, length) == storedChecksum(image, length);
}

void fixChecksum(uint8_t* image, uint32_t length) { storeChecksum(computeChecksum(image, 0, length), image, length); }

int32_t readRunValue(const uint8_t* run, uint32_t storageKind, uint32_t channel)
{
    switch (widthOf(storageKind)) {
    case 0: return (run[channel / 8] >> (channel % 8)) & 1;
    case 1: return isSigned(storageKind) ? int32_t(int8_t(run[channel])) : int32_t(run[channel]);
    case 2: {
        const uint16_t v = readWord(run + 2 * channel);
        return isSigned(storageKind) ? int32_t(int16_t(v)) : int32_t(v);
    }
    default: {
        const uint8_t* p = run + 4 * channel;
        return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
    }
    }
}

void writeRunValue(uint8_t* run, uint32_t storageKind, uint32_t channel, int32_t value)
{
    switch (widthOf(storageKind)) {
    case 0: {
        const uint8_t bit = uint8_t(1u << (channel % 8));
        run[channel / 8] = uint8_t(value ? run[channel / 8] | bit : run[channel / 8] & ~bit);
        break;
    }
    case 1: run[channel] = uint8_t(value); break;
    case 2: writeWord(run + 2 * channel, uint16_t(value)); break;
    default: {
        uint8_t* p = run + 4 * channel;
        const uint32_t v = uint32_t(value);
        p[0] = uint8_t(v >> 24);
        p[1] = uint8_t(v >> 16);
        p[2] = uint8_t(v >> 8);
        p[3] = uint8_t(v);
        break;
    }
    }
}
