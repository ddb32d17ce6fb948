#pragma once
// Compiled-in label lists and meter scales, keyed by display type. Read-only; any thread.

#include <array>
#include <cstdint>

struct LabelList
{
    int type;
    int count;                 // labels before the null entry
    const char* const* labels; // labels[count] is null, labels[count + 1] the list's own name
};

struct MeterScale
{
    int type;
    int count; // thresholds including the end markers
    const uint16_t* thresholds;
};

// Sorted by type.
extern const std::array<LabelList, 68> kLabelLists;
extern const std::array<MeterScale, 12> kMeterScales;

// Null for a type without a list or scale.
const LabelList* findLabelList(int type);
const MeterScale* findMeterScale(int type);
