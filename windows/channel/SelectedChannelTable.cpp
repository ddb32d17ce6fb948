// The Selected Channel window's panels per kind of channel and the places of its AUX sends, one
// row per line.

#include "windows/channel/SelectedChannelTable.h"

// clang-format off

namespace SelectedChannelData {

// The row is picked by the number of the channel kind, so the order of the rows is part of the
// data. The flags are filled in by position and all are bool: a field added in the middle of
// TKindPanels shifts the later columns without a compile error. An input, for example, sets gate,
// the +10 dB scale and direct out and covers nothing. Bus, AUX and matrix rows are alike; stereo
// adds the covers over solo, pair and link, and remote differs from bus in the remote flag alone.
const std::array<TKindPanels, 6> kKindPanels = {{
    // gate   gain/mix phase  patch  solo   pair   Q-X    +10dB  link   remote direct
    {true,  false, false, false, false, false, false, true,  false, false, true},  // input
    {false, true,  true,  true,  false, false, true,  false, false, false, false}, // bus
    {false, true,  true,  true,  false, false, true,  false, false, false, false}, // AUX
    {false, true,  true,  true,  false, false, true,  false, false, false, false}, // matrix
    {false, true,  true,  true,  true,  true,  true,  false, true,  false, false}, // stereo
    {false, true,  true,  true,  false, false, true,  false, false, true,  false}, // remote
}};

// Indexed from 0, so AUX 5 is row 4. Each row keeps the same offsets from its value text: the dial
// lies 4 to the right and 17 below, the pre switch 52 below. AUX 5 has its text at (80, 222), so
// its dial is at (84, 239) and its switch at (80, 274). Odd and even sends form two columns 46
// apart. Rows 9-12 start again at small coordinates because they lie in the grey block, not in the
// fader panel; moving a send between the two needs new numbers.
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

// One entry for two sends: the index of a send, from 0, divided by 2. AUX 5 and 6 have indexes 4
// and 5 and share entry 2, (114, 207). Each indicator lies 15 above the value texts of its pair,
// here at y 222.
const std::array<QPoint, kFormAuxSends / 2> kAuxPairPlaces = {{
    {114, 32}, {115, 119}, {114, 207}, {114, 295}, {40, 6}, {39, 93},
}};

// Two columns of dials, at x 201 and 246. Each text lies 17 above and 2 to the left of its dial,
// so a dial and its text have to be moved together. The table number selects how the value is
// written, and differs from dial to dial: the decay uses the long time texts and the hold the
// short ones.
const std::array<TDynamicsDial, 5> kGateDials = {{
    {"gate_threshold", "gate_threshold_display", {201, 54}, {199, 37}, kFormatTenthDecibel, "kGateThreshold"},
    {"gate_range", "gate_range_display", {246, 54}, {244, 37}, kFormatDecibel, "kGateRange"},
    {"gate_attack", "gate_attack_display", {201, 116}, {199, 99}, kFormatMilliseconds, "kGateAttack"},
    {"gate_decay", "gate_decay_display", {246, 116}, {244, 99}, kDisplayLongTime, "kGateDecay"},
    {"gate_hold", "gate_hold_display", {201, 178}, {199, 161}, kDisplayShortTime, "kGateHold"},
}};

// Lies one pixel higher than the gate's dials, with the same 17 between text and dial; the texts
// of attack and output gain are shifted sideways by a pixel. The output gain row holds the table
// for COMP and EXPANDER. The companders need kOutGainCompander instead, so this one table number
// is a starting value and not fixed for all compressor types.
const std::array<TDynamicsDial, 6> kCompDials = {{
    {"comp_threshhold", "comp_threshhold_display", {201, 53}, {199, 36}, kFormatTenthDecibel, "kCompThreshold"},
    {"comp_ratio", "comp_ratio_display", {246, 53}, {244, 36}, kDisplayRatio, "kCompRatio"},
    {"comp_attack", "comp_attack_displa", {201, 115}, {200, 98}, kFormatMilliseconds, "kCompAttack"},
    {"comp_release", "comp_release_display", {246, 115}, {244, 98}, kDisplayLongTime, "kCompRelease"},
    {"comp_outgain", "outgain_display", {201, 177}, {198, 160}, kOutGainComp, "kCompGain"},
    {"comp_knee", "comp_knee_display", {246, 177}, {244, 160}, kFormatRatioOrHard, "kCompKnee"},
}};

// The rows give x values only; the heights come from kEqQY, kEqFY and kEqGY, with the texts 16
// higher. The low band thus has its Q dial at (32, 183) and the Q text at (29, 167). The two
// middle bands share a Q lookup and have no filter switch on the gain dial, hence -1, while low
// and high each have a lookup and a switch parameter of their own.
const std::array<TEqBand, 4> kEqBandRows = {{
    {"low", 32, 29, 29, 30, 1, 4, "kEQLowQ", "kEQLowF", "kEQLowG"},
    {"low_mid", 86, 83, 84, 84, 3, -1, "kEQLowMidQ", "kEQLowMidF", "kEQLowMidG"},
    {"high_mid", 141, 138, 138, 140, 3, -1, "kEQHiMidQ", "kEQHiMidF", "kEQHiMidG"},
    {"high", 195, 192, 192, 193, 2, 14, "kEQHiQ", "kEQHiF", "kEQHiG"},
}};

// The compiler joins these literals into one string with semicolons between the names. Every line
// but the last must therefore end in a semicolon, or two file names run together. The order is
// that of the dial's positions, from the lowest level to the highest.
const char* const kAttenuatorPictures =
    "4720_CHeq_31-1ATT.png;4721_CHeq_31-2ATT.png;4722_CHeq_31-3ATT.png;4723_CHeq_31-4ATT.png;"
    "4724_CHeq_31-5ATT.png;4725_CHeq_31-6ATT.png;4726_CHeq_31-7ATT.png;4727_CHeq_31-8ATT.png;"
    "4728_CHeq_31-9ATT.png;4729_CHeq_31-10ATT.png;4730_CHeq_31-11ATT.png;4731_CHeq_31-12ATT.png;"
    "4732_CHeq_31-13ATT.png;4733_CHeq_31-14ATT.png;4734_CHeq_31-15ATT.png;4735_CHeq_31-16ATT.png;"
    "4736_CHeq_31-17ATT.png;4737_CHeq_31-18ATT.png;4738_CHeq_31-19ATT.png;4739_CHeq_31-20ATT.png;"
    "4740_CHeq_31-21ATT.png;4741_CHeq_31-22ATT.png;4742_CHeq_31-23ATT.png;4743_CHeq_31-24ATT.png;"
    "4744_CHeq_31-25ATT.png;4745_CHeq_31-26ATT.png;4746_CHeq_31-27ATT.png;4747_CHeq_31-28ATT.png;"
    "4748_CHeq_31-29ATT.png;4749_CHeq_31-30ATT.png;4750_CHeq_31-31ATT.png";

// The order of the rows is fixed by the row constants in the header: 0-7 are the input fader keys,
// 8-15 the input mutes, 16-19 the output faders and 20-23 the output mutes. radioU is row 20,
// which is kOutputMuteRow. Places count within the panel named in the row, so radioA and radioQ
// can both be at (53, 21). Keys stand 24 apart, and the second line of a panel lies 14 below the
// first.
const std::array<TGroupKey, kGroupKeys> kGroupKeyRows = {{
    {"radioA", EGroupPanel::kInputFaders, {53, 21}, "5010_CHpg_2-1.png", "5011_CHpg_2-2.png", "5012_CHpg_2-3.png"},
    {"radioB", EGroupPanel::kInputFaders, {77, 21}, "5020_CHpg_3-1.png", "5021_CHpg_3-2.png", "5022_CHpg_3-3.png"},
    {"radioC", EGroupPanel::kInputFaders, {101, 21}, "4830_CH_33-1.png", "5031_CHpg_4-2.png", "5032_CHpg_4-3.png"},
    {"radioD", EGroupPanel::kInputFaders, {125, 21}, "5040_CHpg_5-1.png", "5041_CHpg_5-2.png", "5042_CHpg_5-3.png"},
    {"radioE", EGroupPanel::kInputFaders, {53, 35}, "5050_CHpg_6-1.png", "5051_CHpg_6-2.png", "5052_CHpg_6-3.png"},
    {"radioF", EGroupPanel::kInputFaders, {77, 35}, "5060_CHpg_7-1.png", "5061_CHpg_7-2.png", "5062_CHpg_7-3.png"},
    {"radioG", EGroupPanel::kInputFaders, {101, 35}, "5070_CHpg_8-1.png", "5071_CHpg_8-2.png", "5072_CHpg_8-3.png"},
    {"radioH", EGroupPanel::kInputFaders, {125, 35}, "5080_CHpg_9-1.png", "5081_CHpg_9-2.png", "5082_CHpg_9-3.png"},
    {"radioI", EGroupPanel::kInputMutes, {6, 24}, "5090_CHpg_10-1.png", "5091_CHpg_10-2.png", "5092_CHpg_10-3.png"},
    {"radioJ", EGroupPanel::kInputMutes, {30, 24}, "5110_CHpg_11-1.png", "5111_CHpg_11-2.png", "5112_CHpg_11-3.png"},
    {"radioK", EGroupPanel::kInputMutes, {54, 24}, "5120_CHpg_12-1.png", "5121_CHpg_12-2.png", "5122_CHpg_12-3.png"},
    {"radioL", EGroupPanel::kInputMutes, {78, 24}, "5130_CHpg_13-1.png", "5131_CHpg_13-2.png", "5132_CHpg_13-3.png"},
    {"radioM", EGroupPanel::kInputMutes, {6, 38}, "5140_CHpg_14-1.png", "5141_CHpg_14-2.png", "5142_CHpg_14-3.png"},
    {"radioN", EGroupPanel::kInputMutes, {30, 38}, "5150_CHpg_15-1.png", "5151_CHpg_15-2.png", "5152_CHpg_15-3.png"},
    {"radioO", EGroupPanel::kInputMutes, {54, 38}, "5160_CHpg_16-1.png", "5161_CHpg_16-2.png", "5162_CHpg_16-3.png"},
    {"radioP", EGroupPanel::kInputMutes, {78, 38}, "5170_CHpg_17-1.png", "5171_CHpg_17-2.png", "5172_CHpg_17-3.png"},
    {"radioQ", EGroupPanel::kOutputs, {53, 21}, "5180_CHpg_18-1.png", "5181_CHpg_18-2.png", "5182_CHpg_18-3.png"},
    {"radioR", EGroupPanel::kOutputs, {77, 21}, "5190_CHpg_19-1.png", "5191_CHpg_19-2.png", "5192_CHpg_19-3.png"},
    {"radioS", EGroupPanel::kOutputs, {101, 21}, "5210_CHpg_20-1.png", "5211_CHpg_20-2.png", "5212_CHpg_20-3.png"},
    {"radioT", EGroupPanel::kOutputs, {125, 21}, "5220_CHpg_21-1.png", "5221_CHpg_21-2.png", "5222_CHpg_21-3.png"},
    {"radioU", EGroupPanel::kOutputs, {154, 21}, "5230_CHpg_22-1.png", "5231_CHpg_22-2.png", "5232_CHpg_22-3.png"},
    {"radioV", EGroupPanel::kOutputs, {178, 21}, "5240_CHpg_23-1.png", "5241_CHpg_23-2.png", "5242_CHpg_23-3.png"},
    {"radioW", EGroupPanel::kOutputs, {202, 21}, "5250_CHpg_24-1.png", "5251_CHpg_24-2.png", "5252_CHpg_24-3.png"},
    {"radioX", EGroupPanel::kOutputs, {226, 21}, "5260_CHpg_25-1.png", "5261_CHpg_25-2.png", "5262_CHpg_25-3.png"},
}};

} // namespace SelectedChannelData
