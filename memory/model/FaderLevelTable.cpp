#include "memory/model/FaderLevelTable.h"

#include <array>

// A table keeps one row per line.
// clang-format off

namespace {

// A run of equal steps: from step first (at level start) up to step last.
struct LevelSegment
{
    uint16_t first;
    uint16_t last;
    int16_t start;
    int16_t increment;
};

// Step 0 stands for minus infinity.
constexpr int16_t kLevelOff = -32768;

constexpr LevelSegment kInputSegments[] = {
    {1, 15, -13800, 300},
    {15, 33, -9600, 100},
    {33, 223, -7800, 20},
    {223, 423, -4000, 10},
    {423, 1023, -2000, 5},
};

constexpr LevelSegment kOutputSegments[] = {
    {1, 3, -13800, 200},
    {3, 35, -13400, 100},
    {35, 83, -10200, 50},
    {83, 223, -7800, 20},
    {223, 423, -5000, 10},
    {423, 1023, -3000, 5},
};

template <std::size_t N>
constexpr std::array<int16_t, kFaderSteps> buildLevels(const LevelSegment (&segments)[N])
{
    std::array<int16_t, kFaderSteps> levels{};
    levels[0] = kLevelOff;
    for (const LevelSegment& s : segments)
        for (uint32_t step = s.first; step <= s.last; ++step)
            levels[step] = int16_t(s.start + int32_t(step - s.first) * s.increment);
    return levels;
}

constexpr std::array<int16_t, kFaderSteps> kInputLevels = buildLevels(kInputSegments);
constexpr std::array<int16_t, kFaderSteps> kOutputLevels = buildLevels(kOutputSegments);

static_assert(kInputLevels[823] == 0 && kInputLevels[1023] == 1000);
static_assert(kOutputLevels[1023] == 0 && kOutputLevels[83] == -7800);

} // namespace

LevelTable inputLevelTable() { return LevelTable(kInputLevels); }
LevelTable outputLevelTable() { return LevelTable(kOutputLevels); }
