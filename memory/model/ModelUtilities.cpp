#include "memory/model/ModelUtilities.h"

#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"

#include <bit>
#include <cstdlib>
#include <cstring>

void memCopy(const void* source, void* destination, std::size_t bytes)
{
    if (bytes)
        std::memmove(destination, source, bytes);
}

void memFill(void* destination, std::size_t bytes, uint8_t value)
{
    if (bytes)
        std::memset(destination, value, bytes);
}

void memZero(void* destination, std::size_t bytes) { memFill(destination, bytes, 0); }

bool memEqual(const void* a, const void* b, std::size_t bytes) { return bytes != 0 && std::memcmp(a, b, bytes) == 0; }

uint16_t byteSwap16(uint16_t value) { return static_cast<uint16_t>(value << 8 | value >> 8); }

uint32_t byteSwap32(uint32_t value)
{
    return value << 24 | (value & 0xFF00u) << 8 | (value >> 8 & 0xFF00u) | value >> 24;
}

uint16_t complementedWordSum(const uint8_t* image, std::size_t start, std::size_t length)
{
    uint16_t sum = 0;
    const std::size_t end = length / 2 * 2;
    for (std::size_t at = start; at + 2 < end; at += 2)
        sum = static_cast<uint16_t>(sum + (image[at] << 8 | image[at + 1]));
    return static_cast<uint16_t>(~sum);
}

uint16_t itemChecksum(const uint8_t* image, std::size_t bytes)
{
    const uint16_t checksum = complementedWordSum(image, 0, bytes);
    return std::endian::native == std::endian::big ? checksum : byteSwap16(checksum);
}

void blankName8(uint32_t, char* out) { std::memcpy(out, "        ", 9); }

void* heapAlloc(std::size_t bytes) { return std::malloc(bytes); }

int heapFree(void* block)
{
    std::free(block);
    return 0;
}

bool isAutomixIdle(CElement* const* elements) { return isAutomixIdleStatus(elements[kAutomixInfo]->getValue(0, 0)); }

bool isAutomixIdleStatus(int32_t status)
{
    // Bit 0 reports a running sequence unless bit 7 is set with it.
    return !((status & 0x01) && !(status & 0x80));
}
