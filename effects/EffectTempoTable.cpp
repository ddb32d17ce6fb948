// The tempo synchronisation map of the console: per tempo row of the effect type table, the
// role of each algorithm parameter and its partner.

#include "effects/EffectTables.h"
#include "effects/EffectTempo.h"

#include <array>
#include <initializer_list>

namespace {

struct MapCell
{
    int param;
    TempoRole role;
    int partner;
};

using TempoRow = std::array<TempoEntry, kAlgorithmParamCount>;

constexpr TempoRow row(std::initializer_list<MapCell> cells)
{
    TempoRow out{};
    for (const MapCell& c : cells)
        out[std::size_t(c.param)] = {c.role, c.partner};
    return out;
}

using enum TempoRole;

// clang-format off
constexpr std::array<TempoRow, kTempoRowCount> kTempoSyncMap = {
    row({{0, WideDelay, 7}, {1, WideDelayLow, 7}, {7, WideDelayNote, 0}}),                                  // 0: type 7
    row({{0, Delay, 8}, {1, Delay, 9}, {8, DelayNote, 0}, {9, DelayNote, 1}}),                               // 1: type 8
    row({{0, WideDelay, 10}, {1, WideDelayLow, 10}, {4, Frequency, 11}, {10, WideDelayNote, 0}, {11, FrequencyNote, 4}}), // 2: type 9
    row({{0, WideDelay, 16}, {1, WideDelayLow, 16}, {2, WideDelay, 17}, {3, WideDelayLow, 17}, {4, WideDelay, 18},
         {5, WideDelayLow, 18}, {6, WideDelay, 19}, {7, WideDelayLow, 19}, {16, WideDelayNote, 0}, {17, WideDelayNote, 2},
         {18, WideDelayNote, 4}, {19, WideDelayNote, 6}}),                                                   // 3: type 10
    row({{0, Delay, 12}, {1, Delay, 13}, {2, Delay, 14}, {3, Delay, 15}, {12, DelayNote, 0}, {13, DelayNote, 1},
         {14, DelayNote, 2}, {15, DelayNote, 3}}),                                                           // 4: type 11
    row({{0, Frequency, 13}, {13, FrequencyNote, 0}}),                                                       // 5: type 12
    row({{0, Frequency, 13}, {13, FrequencyNote, 0}}),                                                       // 6: type 13
    row({{0, Frequency, 12}, {12, FrequencyNote, 0}}),                                                       // 7: type 14
    row({{0, Frequency, 11}, {11, FrequencyNote, 0}}),                                                       // 8: type 15
    row({{0, Frequency, 12}, {12, FrequencyNote, 0}}),                                                       // 9: type 16
    row({{0, Frequency, 11}, {11, FrequencyNote, 0}}),                                                       // 10: type 17
    row({{2, Delay, 6}, {6, DelayNote, 2}}),                                                                 // 11: type 18
    row({{4, Delay, 14}, {10, Delay, 15}, {14, DelayNote, 4}, {15, DelayNote, 10}}),                         // 12: type 19
    row({{3, Frequency, 6}, {6, FrequencyNote, 3}}),                                                         // 13: type 21
    row({{0, Frequency, 8}, {8, FrequencyNote, 0}}),                                                         // 14: type 22
    row({{8, Frequency, 14}, {14, FrequencyNote, 8}}),                                                       // 15: types 28, 29
    row({{8, Frequency, 14}, {14, FrequencyNote, 8}}),                                                       // 16: types 30, 31
    row({{8, Frequency, 13}, {13, FrequencyNote, 8}}),                                                       // 17: types 32, 33
    row({{8, Frequency, 13}, {13, FrequencyNote, 8}}),                                                       // 18: type 34
    row({{0, Delay, 16}, {1, Delay, 17}, {2, Delay, 18}, {16, DelayNote, 0}, {17, DelayNote, 1}, {18, DelayNote, 2}}), // 19: types 35, 36
    row({{0, Delay, 14}, {1, Delay, 15}, {2, Delay, 16}, {14, DelayNote, 0}, {15, DelayNote, 1}, {16, DelayNote, 2}}), // 20: types 37, 38
    row({{5, WideDelay, 13}, {6, WideDelayLow, 13}, {9, Frequency, 14}, {13, WideDelayNote, 5}, {14, FrequencyNote, 9}}), // 21: type 39
    row({{0, Frequency, 8}, {8, FrequencyNote, 0}}),                                                         // 22: type 46
    row({{0, Frequency, 8}, {8, FrequencyNote, 0}}),                                                         // 23: type 47
    row({{0, Frequency, 7}, {7, FrequencyNote, 0}}),                                                         // 24: type 48
    row({}),                                                                                                  // 25: type 65
    row({}),                                                                                                  // 26: type 66
    row({}),                                                                                                  // 27: type 67
};
// clang-format on

} // namespace

TempoEntry tempoEntry(int tempoRow, int param)
{
    if (tempoRow < 0 || tempoRow >= kTempoRowCount || param < 0 || param >= kAlgorithmParamCount)
        return {};
    return kTempoSyncMap[std::size_t(tempoRow)][std::size_t(param)];
}
