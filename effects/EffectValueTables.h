#pragma once
// The data behind the effect value texts: the 96 value tables a descriptor can name (text
// lists and number tables; the rules that use them live with the formatter), the two frequency
// lists several tables index, and the hold and decay times that depend on the sampling
// frequency. Read-only for the life of the process.

#include <array>
#include <cstdint>
#include <span>

inline constexpr int kValueTableCount = 96;
inline constexpr int kFrequencyScaleSize = 137;
inline constexpr int kSecondFrequencyListSize = 60;
// kCurrentFs codes 0-3: 44.1, 48, 88.2 and 96 kHz.
inline constexpr int kSamplingFrequencyCount = 4;

// Hold times of one sampling frequency in units of 10 microseconds: values 0-51 in 8 bits,
// 52-179 in 16 bits, 180-215 in 16 bits counting units of 100 microseconds.
struct HoldTimeRow
{
    std::array<std::uint8_t, 52> shortTimes;
    std::array<std::uint16_t, 128> middleTimes;
    std::array<std::uint16_t, 36> longTimes;
};
inline constexpr int kHoldValueCount = 216;
inline constexpr int kHoldMiddleFirst = 52;
inline constexpr int kHoldLongFirst = 180;
inline constexpr int kHoldLongScale = 10;

// Decay times of one sampling frequency in ms, values 0-159.
using DecayTimeRow = std::array<std::uint16_t, 160>;

// Five characters each: "16.0 ", " 100 ", "1.06k".
extern const std::array<const char*, kFrequencyScaleSize> kFrequencyScale;
extern const std::array<const char*, kSecondFrequencyListSize> kSecondFrequencyList;
// The entries of the tables that are plain lists; empty spans for the others.
extern const std::array<std::span<const char* const>, kValueTableCount> kValueTableLists;
// The numbers of the tables that have a number table; empty spans for the others.
extern const std::array<std::span<const std::int32_t>, kValueTableCount> kValueTableNumbers;
extern const std::array<HoldTimeRow, kSamplingFrequencyCount> kHoldTimes;
extern const std::array<DecayTimeRow, kSamplingFrequencyCount> kDecayTimes;
