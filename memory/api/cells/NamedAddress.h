#pragma once
// The named address: the string that binds a widget, notifier or name observer to console
// cells. Two hex characters of channel, an element name, an optional "/" and parameter name,
// then ";"-separated segments, each a count pair, a channel pair, an optional mode character and
// an element[/parameter] name. The segments are laid out from console channel 48 on by position
// rules that fit the forms' lists of five channel kinds (input, bus, AUX, matrix, stereo) and
// then remote strips and fader-group masters to this console's channel index.
//
// Needs no GUI and no memory API: only the parameter-name registry, of which the caller holds
// a use while it parses.

#include <QByteArray>

#include <array>
#include <cstdint>

// Channel codes.
inline constexpr int kChannelRelative = -2; // "FE": the channel comes from the attach channel
inline constexpr int kChannelBase64 = 0x40; // "40" in the main part: base 64, channel 0
inline constexpr int kCountSixteen = -3;    // "FD" as a count
// Parameter mode codes of a segment.
inline constexpr int kModePairHalf = -2;      // "=": parameter = offset / 2, count doubled
inline constexpr int kModePairOdd = -3;       // "@": parameter = 2 * offset + 1
inline constexpr int kModePairEven = -4;      // "^": parameter = 2 * offset
inline constexpr int kModeRemoteBase = -1000; // "#": -1000 - p, parameter = p + offset mod 16

struct TAddressSegment
{
    int16_t start = 0;       // first console channel index covered
    int16_t count = 0;       // channels covered
    int16_t element = 0;     // within its group
    int16_t channelCode = 0; // kChannelRelative or a fixed channel
    int16_t parameter = 0;   // a parameter number or a mode code
    uint8_t group = 0;       // 1-5; 0 when the names did not resolve (never matches)
};

// The main part and up to 14 further segments.
inline constexpr int kMaxAddressEntries = 15;

struct TSegmentTable
{
    std::array<TAddressSegment, kMaxAddressEntries> entries{};
    int size = 0;
    int base = 0; // 64 for a main channel code "40"
};

enum class EAddressParse {
    ok,
    tooShort,        // fewer than two characters: binds nothing, by design
    tooManySegments, // more segments than the table holds
    runsPastEnd,     // a count or channel pair cut off by the end of the string
    missingElementName,
    unknownElementName,
};

// Reads the address into the table. Anything but ok leaves the table empty (size 0).
EAddressParse parseNamedAddress(const QByteArray& address, TSegmentTable& table);
