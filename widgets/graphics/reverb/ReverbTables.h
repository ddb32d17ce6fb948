#pragma once
// The reverb graph's compiled-in data: the console's reverb time and reverb frequency scales,
// the measured amplitude envelope of each decay class (hall, room, plate) and the codes of what
// the graph's knobs control. Plain data, no Qt; ReverbTable.cpp holds the rows.

#include <array>
#include <cstdint>
#include <span>

namespace ReverbTables {

// Reverb time by time index 0-69, in seconds: 0.3 to 5.0 in tenths, 5.5 to 10 in halves, 11 to
// 20 in seconds, then 25 and 30.
inline constexpr int kTimeCount = 70;
extern const std::array<float, kTimeCount> kReverbTimes;

// Frequency by index 0-60, in Hz, 20 Hz to 20 kHz: the scale of the filter and low-frequency
// parameters.
inline constexpr int kFrequencyCount = 61;
extern const std::array<float, kFrequencyCount> kReverbFrequencies;
// The graph's frequency axes run logarithmically over these three decades.
inline constexpr float kLowestFrequency = 20;
inline constexpr float kHighestFrequency = 20000;

// The measured envelope of a decay class at 44100 Hz: a straight rise to its first segment,
// then segments of kSegmentSamples samples, each an amplitude and an exponential rate per
// sample.
inline constexpr double kEnvelopeSampleRate = 44100;
inline constexpr int kSegmentSamples = 4000;
struct TRise
{
    int samples;
    double slope; // amplitude per sample
};
struct TSegment
{
    int amplitude;
    double rate; // nepers per sample
};
struct TDecayClass
{
    int16_t referenceRoomSize;  // the room size at which the envelope was measured
    int16_t referenceTimeIndex; // and its reverb time
    int16_t referenceDelay;     // and the length of its build-up
    TRise rise;
    std::span<const TSegment> segments;
};
inline constexpr int kDecayClassCount = 3; // hall, room, plate
extern const std::array<TDecayClass, kDecayClassCount> kDecayClasses;

} // namespace ReverbTables

// The ranges of the model's display values.
namespace ReverbRange {
inline constexpr int kLastDecayClass = ReverbTables::kDecayClassCount - 1;
inline constexpr int kLastTimeIndex = ReverbTables::kTimeCount - 1;
inline constexpr int kLongestInitialDelay = 1250; // tenths of a millisecond
inline constexpr int kMostDiffusion = 10;
inline constexpr int kLastHighPass = 52;
inline constexpr int kFirstLowPass = 34;
inline constexpr int kLastLowPass = 60;
inline constexpr int kLargestRoomSize = 31;
inline constexpr int kLongestDelay = 63;
inline constexpr int kHighestHighRatio = 10; // tenths
inline constexpr int kHighestLowRatio = 14;
inline constexpr int kFirstLowFrequency = 1;
inline constexpr int kLastLowFrequency = 59;
} // namespace ReverbRange

// What a knob of the reverb graph controls; the same codes index the type presets and route
// values into the display model. Code 11 has no knob: the type presets set it.
namespace ReverbCode {
enum : int {
    kNone = -1,
    kTime = 1,
    kDiffusion = 2,
    kInitialDelay = 3,
    kHighPass = 4,
    kLowPass = 5,
    kRoomSize = 6,
    kHighRatio = 7,
    kLowRatio = 8,
    kDelay = 9,
    kDecayClass = 11,
    kLowFrequency = 12,
};
// Codes above this one reach no model operation and no layer.
inline constexpr int kLastLayerCode = 13;
} // namespace ReverbCode
