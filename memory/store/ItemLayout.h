#pragma once
// The compiled-in description of an item image: which cells are packed, in which order, and
// how images written under an older layout are converted. Every item image (library slots,
// scenes, setup, user keys and layers, change tables) is laid out by one of these; the byte
// layout is a wire format shared with the console.

#include <cstdint>
#include <span>

// Mode bits of a layout entry.
inline constexpr uint16_t kModeChannelBase = 0x3000; // how the item index chooses the first channel
inline constexpr uint16_t kModeBaseItem = 0x2000;    // first channel = item
inline constexpr uint16_t kModeBaseItemRun = 0x3000; // first channel = item x channelCount
inline constexpr uint16_t kModeValues = 0x4000;      // packed from the cells and unpacked into them
inline constexpr uint16_t kModePacked = 0x8000;      // packed, not unpacked
inline constexpr uint16_t kModeChecked = 0x0800;     // unpacked through the checked setter only
inline constexpr uint16_t kModeHasValues = kModeValues | kModePacked;

struct LayoutEntry
{
    uint16_t channelCount; // consecutive channels packed per parameter
    uint16_t element;
    uint16_t lastParam; // inclusive
    uint16_t firstParam;
    uint16_t mode;
    uint16_t reserved;
};

struct ItemLayout
{
    std::span<const LayoutEntry> entries;
};

// Turns a value stored under an older layout into today's: 0, or -1 when it is out of range.
using ValueConverter = int (*)(int32_t value, int32_t& out);

struct ConversionRecord
{
    uint16_t element;
    uint16_t param;
    uint32_t storageKind; // of the value in the old image
    ValueConverter convert;
};

struct ConversionTable
{
    std::span<const ConversionRecord> records;
};

struct LayoutVariant
{
    const ItemLayout* layout;          // null: images of this variant are refused
    const ConversionTable* conversion; // null: values are copied as they are
};

// Indexed by variant number 0 .. highest.
using VariantTable = std::span<const LayoutVariant>;

// Byte 16-17 of every image: the layout variant, big-endian.
inline constexpr uint32_t kImageVariantOffset = 16;
// Byte 18: the attribute byte; bit 0 is the protect bit.
inline constexpr uint32_t kImageAttributeOffset = 18;
inline constexpr uint8_t kAttributeProtect = 0x01;
inline constexpr uint8_t kAttributeMask = 0x03;
inline constexpr uint32_t kImageTitleBytes = 16;
// Title, variant word and checksum word must be there before anything of an image is read.
inline constexpr uint32_t kImageMinimumBytes = kImageVariantOffset + 2 + 2;
