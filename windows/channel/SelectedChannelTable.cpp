// The Selected Channel window's panels per kind of channel and the places of its AUX sends, one
// row per line.

#include "windows/channel/SelectedChannelTable.h"

// clang-format off

namespace SelectedChannelData {

const std::array<TKindPanels, 6> kKindPanels = {{
    // gate   gain/mix phase  patch  solo   pair   Q-X    +10dB  link   remote direct
    {true,  false, false, false, false, false, false, true,  false, false, true},  // input
    {false, true,  true,  true,  false, false, true,  false, false, false, false}, // bus
    {false, true,  true,  true,  false, false, true,  false, false, false, false}, // AUX
    {false, true,  true,  true,  false, false, true,  false, false, false, false}, // matrix
    {false, true,  true,  true,  true,  true,  true,  false, true,  false, false}, // stereo
    {false, true,  true,  true,  false, false, true,  false, false, true,  false}, // remote
}};

const std::array<TAuxPlace, kFormAuxSends> kAuxPlaces = {{
    {{80, 47}, {84, 64}, {80, 99}},      // AUX 1
    {{126, 47}, {130, 64}, {126, 99}},   // AUX 2
    {{80, 134}, {84, 151}, {80, 186}},   // AUX 3
    {{126, 134}, {130, 151}, {126, 186}},// AUX 4
    {{80, 222}, {84, 239}, {80, 274}},   // AUX 5
    {{126, 222}, {130, 239}, {126, 274}},// AUX 6
    {{80, 310}, {84, 327}, {80, 362}},   // AUX 7
    {{126, 310}, {130, 327}, {126, 362}},// AUX 8
    {{5, 21}, {9, 38}, {5, 73}},         // AUX 9
    {{51, 21}, {55, 38}, {51, 73}},      // AUX 10
    {{5, 108}, {9, 125}, {5, 160}},      // AUX 11
    {{51, 108}, {55, 125}, {51, 160}},   // AUX 12
}};

const std::array<QPoint, kFormAuxSends / 2> kAuxPairPlaces = {{
    {114, 32}, {115, 119}, {114, 207}, {114, 295}, {40, 6}, {39, 93},
}};

} // namespace SelectedChannelData
