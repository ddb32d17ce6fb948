#include "effects/EffectTempo.h"

#include <algorithm>
#include <array>

namespace {

// Note lengths in 1/48 of a quarter note, by note index (9 is a quarter).
constexpr std::array<std::int64_t, kNoteCount> kNoteLength = {0,  4,  8,  12, 16,  18,  24, 32,
                                                              36, 48, 72, 96, 144, 192, 384};
// A stored frequency note is the note index minus 2.
constexpr int kFrequencyNoteBase = 2;
constexpr std::int64_t kTicksPerMinute = 600000; // 0.1 ms
constexpr std::int64_t kPartsPerBeat = 48;

// The note whose length is nearest to n parts of a quarter; the console's own ladder.
int noteOfLength(std::int64_t n)
{
    if (n < 7)
        return 1;
    if (n <= 10)
        return 2;
    if (n < 15)
        return 3;
    if (n <= 16)
        return 4;
    if (n < 23)
        return 5;
    if (n <= 30)
        return 6;
    if (n < 35)
        return 7;
    if (n < 47)
        return 8;
    if (n <= 70)
        return 9;
    if (n < 95)
        return 10;
    if (n < 143)
        return 11;
    if (n <= 190)
        return 12;
    if (n < 383)
        return 13;
    return 14;
}

std::int64_t noteLength(int note) { return kNoteLength[std::size_t(std::clamp(note, 0, kNoteCount - 1))]; }

} // namespace

int limitedTempo(int bpm) { return std::clamp(bpm, kMinTempo, kMaxTempo); }

int delayToNoteIndex(std::int32_t delay, int bpm)
{
    if (delay == 0)
        return 0;
    return noteOfLength(std::int64_t(delay) * limitedTempo(bpm) * kPartsPerBeat / kTicksPerMinute);
}

int tempoToNoteIndex(std::int32_t value, int bpm)
{
    if (value <= 0)
        return kNoteCount - 1 - kFrequencyNoteBase;
    // The ladder of the delays, one period of the frequency counted in parts of a quarter.
    const std::int64_t n = std::int64_t(limitedTempo(bpm)) * 960 / (std::int64_t(value) * 60);
    return std::max(noteOfLength(n) - kFrequencyNoteBase, 0);
}

std::int32_t noteToDelay(int note, int bpm)
{
    return std::int32_t(noteLength(note) * kTicksPerMinute / (std::int64_t(limitedTempo(bpm)) * kPartsPerBeat));
}

std::int32_t noteToFrequency(int storedNote, int bpm)
{
    const std::int64_t a = std::int64_t(limitedTempo(bpm)) * 960 / (noteLength(storedNote + kFrequencyNoteBase) * 60);
    return std::int32_t(a > 0 ? a - 1 : a);
}

std::int32_t scaleDelay(int bpm, int baseBpm, std::int32_t baseDelay)
{
    return std::int32_t((std::int64_t(limitedTempo(baseBpm)) * baseDelay * 10 / limitedTempo(bpm) + 5) / 10);
}

std::int32_t scaleFrequency(int bpm, int baseBpm, std::int32_t baseValue)
{
    const std::int64_t a = (std::int64_t(limitedTempo(bpm)) * (baseValue + 1) * 10 / limitedTempo(baseBpm) + 5) / 10;
    return std::int32_t(a > 0 ? a - 1 : a);
}
