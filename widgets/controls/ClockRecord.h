#pragma once
// The console's clock as its clock data message carries it (F0 mk 1n md 0C 22 f t0 t1 t2 t3 F7)
// and the text the time display shows of it. The mode byte f is 0 for time code (hours,
// minutes, seconds, frames) and anything else for a date (year high, year low, month, day; the
// year is high * 128 + low). Outside input: the reader checks the message's length and framing
// before it reads a byte of it. Needs no GUI; any thread.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

struct TClockRecord
{
    // The length of a clock data message, its terminator included.
    static constexpr std::size_t kMessageLength = 12;
    // Where the mode byte lies in it; the four values follow.
    static constexpr std::size_t kModeOffset = 6;

    std::array<uint8_t, 5> bytes{}; // mode, then the four values

    bool isDate() const { return bytes[0] != 0; }
    bool operator==(const TClockRecord&) const = default;
};

// Reads the record from a clock data message of length bytes: false, record untouched, unless
// the message is at least kMessageLength long, starts with F0 and the clock selector (0C 22),
// carries five 7-bit bytes and ends with F7 right after them.
bool readClockRecord(const uint8_t* message, std::size_t length, TClockRecord& record);

// Time reference codes (kTimeRefFrames) of the drop-frame rates: their time code ends in a point.
bool isDropFrameReference(int frameReference);

// "01:02:03.04" (a point more for a drop-frame reference), or the date "2000.12.31".
QString clockText(const TClockRecord& record, int frameReference);
