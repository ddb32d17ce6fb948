#pragma once
// The fixed data of the effect patch page: how the console numbers effect ports, which cells
// the destinations of an effect output are, and which entries each selector of the page drops
// from the console's lists. Rows (EffectPatchTable.cpp) are one per line.
//
// Port index: one number 0-27 for an effect input or output, laid out for eight units: 0-7
// unit 1 ports 1-8, 8-15 unit 2 ports 1-8, 16-17 unit 3, 18-19 unit 4, 20-27 units 5-8 with two
// ports each. This console has ports 0-9 and 16-19.

#include <array>
#include <span>

namespace EffectPatchData {

inline constexpr int kPortCount = 28;
inline constexpr int kUnitCount = 4;
// A channel input or insert input fed by effect output p holds 121 + p.
inline constexpr int kOutputCodeBase = 121;
inline constexpr int kLastOutputCode = kOutputCodeBase + kPortCount - 1;
// An effect input fed by effect output p holds 139 + m, m the port's effect-input number.
inline constexpr int kEffectInputCodeBase = 139;
inline constexpr int kEffectInputCodes = 16;
inline constexpr int kNoPort = -1;

// The effect-input number of each port; kNoPort where the output cannot feed an effect input.
extern const std::array<int, kPortCount> kEffectInputOfPort;
// The port of each effect-input number.
extern const std::array<int, kEffectInputCodes> kPortOfEffectInput;
// unit x 10 + port within the unit; kNoPort for ports without one. The selectors carry it in
// their popupKind (400 + kind for outputs, 300 + kind for inputs).
extern const std::array<int, kPortCount> kPortKind;

// Label lists of the selectors: + scene pair mode A + 2 x pair mode B.
inline constexpr int kOutputListTable = 2100;
inline constexpr int kInputListTable = 20;
inline constexpr int kOutputSelectorKind = 400;
inline constexpr int kInputSelectorKind = 300;

// One run of destinations of an effect output: entry k is the cell (element, first parameter
// + k mod parameters, first channel + k div parameters).
struct TDestinationGroup
{
    int entries;
    int firstChannel;
    int channels;
    int element;
    int firstParam;
    int params;
};
// Patch destinations (channel inputs and insert inputs, holding output codes): list positions
// 1-222 of the output lists, in this order.
extern const std::array<TDestinationGroup, 6> kPatchGroups;
// Effect inputs (holding effect-input codes): list positions 223-250.
extern const std::array<TDestinationGroup, 2> kEffectInputGroups;
inline constexpr int kPatchDestinations = 222;

// A run of list positions dropped from a selector, highest first.
struct TTrimRun
{
    int from;
    int to;
};
// What an output selector of a console unit (0-3) and port (0-7) drops, in the order dropped:
// the units beyond the fourth, what the unit's own port may not feed, then what every output
// selector drops.
std::span<const TTrimRun> outputTrimFirst();
std::span<const TTrimRun> outputTrim(int unit, int port);
std::span<const TTrimRun> outputTrimAfter();
// What every input selector drops, after its own unit's two outputs (2u + 140, 2u + 139).
std::span<const TTrimRun> inputTrimFirst();
std::span<const TTrimRun> inputTrimAfter();

} // namespace EffectPatchData
