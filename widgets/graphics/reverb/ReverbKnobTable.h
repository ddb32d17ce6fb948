#pragma once
// The reverb graph's ten knobs and the preset values of each reverb type. Plain data, no Qt;
// ReverbKnobTable.cpp holds the rows.

#include "widgets/graphics/reverb/ReverbTables.h"

#include <array>

namespace ReverbKnobTable {

// One knob: its code, the track its top-left corner moves on (start to end: x grows, y does not),
// its value label relative to that corner, its picture, object name and display range.
struct TKnobSpec
{
    int code;
    int startX;
    int startY;
    int endX;
    int endY;
    int labelX;
    int labelY;
    int labelWidth;
    const char* picture;
    bool threeFrames; // normal, held and unusable; else normal and held
    const char* name;
    float displayMin;
    float displayMax;
};
// In the order the graph makes them: the i-th knob (from 1) edits effect parameter i of the unit.
inline constexpr int kKnobCount = 10;
extern const std::array<TKnobSpec, kKnobCount> kKnobs;

// The values a reverb type shows until its unit's own arrive: one row per type, one value per
// code of kPresetCodes (increasing, the order in which a type's presets are applied).
inline constexpr int kTypeCount = 6;
inline constexpr int kPresetCount = 11;
extern const std::array<int, kPresetCount> kPresetCodes;
extern const std::array<std::array<float, kPresetCount>, kTypeCount> kPresets;

} // namespace ReverbKnobTable
