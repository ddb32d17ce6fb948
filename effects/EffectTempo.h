#pragma once
// Tempo synchronisation of the delay and modulation types: which algorithm parameters are
// delays or frequencies that follow the tempo, which are the note values that choose them, and
// the arithmetic between notes, delays, frequencies and tempos. Pure functions of the tables;
// every division truncates, as the console's own arithmetic does.
//
// Units: delays in 0.1 ms (600000 per minute); frequencies stored as 20 x Hz - 1; tempos in
// beats per minute, kMinTempo-kMaxTempo; note lengths in 1/48 of a quarter note.

#include <cstdint>

inline constexpr int kTempoRowCount = 28;
inline constexpr int kMinTempo = 25;
inline constexpr int kMaxTempo = 300;
inline constexpr int kNoteCount = 15;
// The descriptor of the "SYNC" switch of the tempo types.
inline constexpr std::uint16_t kSyncDescriptor = 39;

// What an algorithm parameter is to the tempo, and the parameter it goes with.
enum class TempoRole : std::uint8_t {
    None = 0,
    Delay = 1,         // 14-bit delay with a note partner
    WideDelay = 2,     // high half of a wide delay with a note partner
    WideDelayLow = 3,  // its low half; no action of its own
    DelayNote = 4,     // note of a 14-bit delay
    WideDelayNote = 5, // note of a wide delay (the partner is its high half)
    Frequency = 6,     // 14-bit frequency with a note partner
    WideFrequency = 7, // in no type
    WideFrequencyLow = 8,
    FrequencyNote = 9,
    WideFrequencyNote = 10,
};

struct TempoEntry
{
    TempoRole role = TempoRole::None;
    int partner = 0;
};

// The parameter's role in a row of the tempo map; None outside the map.
TempoEntry tempoEntry(int tempoRow, int param);

// A tempo limited to what the console runs at; also what every tempo used as a divisor is
// limited to, so that a cell at 0 never divides.
int limitedTempo(int bpm);

// The note (0-14) whose length at the tempo is nearest the delay; 0 for no delay.
int delayToNoteIndex(std::int32_t delay, int bpm);
// The stored frequency note (0-12) of a frequency value at the tempo; 12 for value 0.
int tempoToNoteIndex(std::int32_t value, int bpm);
std::int32_t noteToDelay(int note, int bpm);
// The frequency value of a stored frequency note (the note index minus 2).
std::int32_t noteToFrequency(int storedNote, int bpm);
// A delay or frequency value taken at the base tempo, rescaled to a new tempo.
std::int32_t scaleDelay(int bpm, int baseBpm, std::int32_t baseDelay);
std::int32_t scaleFrequency(int bpm, int baseBpm, std::int32_t baseValue);
