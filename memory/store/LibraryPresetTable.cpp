/*
 * Supplies the factory presets as constant tables, one for each kind of processor, and offers each
 * table through a read-only span. The arrays have static storage and never change at run time; the
 * spans at the end own nothing and carry just an address and a row count. Slot n is index n - 1,
 * so the order of the rows is the slot numbering, and a row inserted in the middle renumbers those
 * after it. Gate, compressor and EQ rows pair a title with values known by their position alone,
 * while effect rows pair a title with a type number.
 */
#include "memory/store/CPresetLibrary.h"

// The factory presets of the gate, compressor, EQ and effect libraries, in slot order from
// slot 1. Values are as the elements store them.

namespace {

// title, kInputGate parameters 5-10 (type, attack, range, hold, decay, threshold)
constexpr LibraryPreset kGatePresetRows[] = {
    {"Gate", {0, 0, -56, 60, 44, -260}},
    {"Ducking", {1, 93, -22, 202, 113, -190}},
    {"A.Dr.BD", {0, 0, -53, 53, 49, -110}},
    {"A.Dr.SN", {0, 1, -23, 27, 36, -80}},
};

// title, kInputComp parameters 3-9 (type, attack, release, ratio, gain, knee, threshold)
constexpr LibraryPreset kCompPresetRows[] = {
    {"Comp", {0, 60, 37, 6, 0, 2, -80}},
    {"Expand", {1, 1, 11, 4, 35, 2, -230}},
    {"Compander(H)", {2, 1, 37, 8, 180, 5, -100}},
    {"Compander(S)", {3, 25, 30, 9, 180, 23, -80}},
    {"A.Dr.BD", {0, 9, 9, 7, 55, 2, -240}},
    {"A.Dr.BD", {2, 1, 32, 8, 165, 6, -110}},
    {"A.Dr.SN", {0, 8, 1, 6, 35, 2, -170}},
    {"A.Dr.SN", {1, 0, 25, 5, 5, 2, -230}},
    {"A.Dr.SN", {3, 11, 21, 4, 180, 9, -80}},
    {"A.Dr.Tom", {1, 2, 64, 5, 50, 2, -200}},
    {"A.Dr.OverTop", {3, 38, 66, 5, 145, 53, -240}},
    {"E.B.Finger", {0, 15, 52, 5, 45, 2, -120}},
    {"E.B.Slap", {0, 6, 22, 4, 40, 0, -120}},
    {"Syn.Bass", {0, 9, 37, 8, 30, 0, -100}},
    {"Piano1", {0, 17, 36, 6, 10, 0, -90}},
    {"Piano2", {0, 7, 29, 8, 60, 2, -180}},
    {"E.Guitar", {0, 7, 38, 8, 25, 4, -80}},
    {"A.Guitar", {0, 5, 36, 6, 15, 2, -100}},
    {"Strings1", {0, 33, 64, 5, 15, 2, -110}},
    {"Strings2", {0, 93, 77, 3, 15, 4, -120}},
    {"Strings3", {0, 76, 31, 3, 25, 2, -170}},
    {"BrassSection", {0, 18, 35, 4, 40, 1, -180}},
    {"Syn.Pad", {0, 58, 36, 5, 20, 1, -130}},
    {"SamplingPerc", {3, 8, 36, 4, 155, 17, -180}},
    {"Sampling BD", {0, 2, 5, 5, 35, 4, -140}},
    {"Sampling SN", {0, 8, 46, 9, 80, 0, -180}},
    {"Hip Comp", {3, 15, 27, 14, 180, 14, -230}},
    {"Solo Vocal1", {0, 31, 45, 6, 20, 1, -200}},
    {"Solo Vocal2", {0, 26, 44, 6, 15, 3, -80}},
    {"Chorus", {0, 39, 35, 4, 25, 2, -90}},
    {"Click Erase", {1, 1, 40, 5, 20, 2, -330}},
    {"Announcer", {2, 1, 30, 6, 155, 17, -140}},
    {"Limiter1", {3, 20, 101, 7, 150, 89, -90}},
    {"Limiter2", {0, 0, 43, 15, 0, 0, 0}},
    {"Total Comp1", {0, 94, 51, 8, 25, 0, -180}},
    {"Total Comp2", {0, 11, 30, 11, 60, 1, -160}},
};

// title, kInputEQ parameters 0-14 (mode, low Q F G, HPF, low-mid Q F G, high-mid Q F G, high Q F G, LPF)
constexpr LibraryPreset kEQPresetRows[] = {
    {"Bass Drum 1", {0, 18, 32, 35, 0, 0, 49, -35, 21, 73, 0, 42, 101, 40, 0}},
    {"Bass Drum 2", {0, 17, 28, 80, 0, 7, 56, -70, 13, 88, 60, 43, 116, 0, 1}},
    {"Snare Drum 1", {0, 18, 37, -5, 0, 7, 72, 0, 39, 92, 30, 42, 100, 45, 0}},
    {"Snare Drum 2", {0, 41, 42, 15, 0, 0, 53, -85, 23, 87, 25, 40, 96, 40, 0}},
    {"Tom-tom 1", {0, 17, 45, 20, 0, 0, 65, -75, 18, 98, 20, 31, 104, 10, 0}},
    {"Cymbal", {0, 41, 33, -20, 0, 2, 57, 0, 21, 73, 0, 42, 117, 30, 0}},
    {"High Hat", {0, 41, 31, -40, 0, 26, 57, -25, 20, 90, 10, 42, 107, 5, 0}},
    {"Percussion", {0, 41, 32, -45, 0, 7, 56, 0, 25, 90, 20, 42, 121, 0, 0}},
    {"E.Bass 1", {0, 41, 14, -75, 0, 6, 34, 45, 7, 84, 25, 42, 96, 0, 0}},
    {"E.Bass 2", {0, 40, 34, 30, 0, 6, 34, 0, 4, 86, 25, 42, 96, 5, 0}},
    {"Syn.Bass 1", {0, 40, 29, 35, 0, 2, 71, 85, 7, 96, 0, 42, 116, 0, 0}},
    {"Syn.Bass 2", {0, 16, 36, 25, 0, 2, 42, 0, 13, 74, 15, 42, 116, 0, 0}},
    {"Piano 1", {0, 41, 31, -60, 0, 2, 71, 0, 21, 92, 20, 42, 107, 40, 0}},
    {"Piano 2", {0, 5, 46, 35, 0, 0, 63, -85, 23, 92, 15, 42, 101, 30, 0}},
    {"E.G.Clean", {0, 35, 49, 20, 0, 0, 56, -55, 4, 77, 5, 42, 98, 25, 0}},
    {"E.G.Crunch 1", {0, 2, 38, 45, 0, 7, 72, 0, 24, 83, 40, 1, 102, 20, 0}},
    {"E.G.Crunch 2", {0, 2, 36, 25, 0, 28, 58, 15, 36, 93, 25, 42, 123, 0, 0}},
    {"E.G.Dist. 1", {0, 41, 54, 50, 0, 1, 71, 0, 0, 93, 35, 42, 116, 0, 0}},
    {"E.G.Dist. 2", {0, 41, 52, 60, 0, 0, 73, -85, 8, 97, 45, 42, 116, 40, 0}},
    {"A.G.Stroke 1", {0, 21, 33, -20, 0, 7, 72, 0, 9, 83, 10, 42, 101, 40, 0}},
    {"A.G.Stroke 2", {0, 41, 51, -35, 0, 1, 67, -20, 7, 84, 0, 42, 94, 20, 0}},
    {"A.G.Arpeg. 1", {0, 41, 46, -5, 0, 7, 72, 0, 7, 96, 0, 38, 105, 20, 0}},
    {"A.G.Arpeg. 2", {0, 41, 42, 0, 0, 3, 54, -55, 7, 96, 0, 42, 97, 40, 0}},
    {"Brass Sec.", {0, 11, 30, -20, 0, 14, 69, -10, 23, 85, 15, 3, 98, 30, 0}},
    {"Male Vocal 1", {0, 39, 43, -5, 0, 7, 72, 0, 25, 84, 20, 39, 105, 35, 0}},
    {"Male Vocal 2", {0, 39, 41, 20, 0, 0, 47, -50, 5, 89, -25, 42, 105, 40, 0}},
    {"Female Vo. 1", {0, 35, 35, -10, 0, 27, 56, 10, 25, 89, 15, 37, 103, 20, 0}},
    {"Female Vo. 2", {0, 41, 34, -70, 0, 36, 53, 15, 34, 84, 15, 42, 105, 25, 0}},
    {"Chorus&Harmo", {0, 11, 30, -20, 0, 14, 69, -10, 23, 85, 15, 3, 98, 30, 0}},
    {"Total EQ 1", {0, 3, 31, -5, 0, 13, 71, 0, 5, 85, 30, 42, 120, 65, 0}},
    {"Total EQ 2", {0, 3, 31, 40, 0, 11, 67, 15, 5, 82, 20, 42, 122, 60, 0}},
    {"Total EQ 3", {0, 41, 25, 15, 0, 31, 69, 5, 23, 83, 20, 42, 119, 40, 0}},
    {"Bass Drum 3", {0, 14, 35, 35, 0, 0, 52, -100, 28, 97, 35, 28, 124, 0, 0}},
    {"Snare Drum 3", {0, 41, 46, 0, 0, 7, 62, 20, 11, 97, 35, 40, 96, 0, 0}},
    {"Tom-tom 2", {0, 41, 30, -90, 0, 7, 45, 15, 18, 101, 20, 42, 121, 0, 0}},
    {"Piano 3", {0, 2, 32, 45, 0, 0, 59, -130, 1, 87, 45, 42, 112, 25, 0}},
    {"Piano Low", {0, 0, 43, -55, 0, 4, 56, 15, 13, 105, 60, 42, 116, 0, 0}},
    {"Piano High", {0, 0, 43, -55, 0, 4, 56, 15, 13, 105, 50, 40, 102, 30, 0}},
    {"Fine-EQ Cass", {0, 41, 27, -15, 0, 7, 72, 0, 15, 96, 10, 42, 116, 30, 0}},
    {"Narrator", {0, 8, 33, -40, 0, 3, 66, -10, 24, 88, 20, 42, 112, 0, 0}},
};

// title, effect type (one preset per type; type 61 has none)
constexpr EffectPreset kEffectPresetRows[] = {
    {"Reverb Hall", 0},   {"Reverb Room", 1},  {"Reverb Stage", 2},   {"Reverb Plate", 3},  {"Early Ref.", 4},
    {"Gate Reverb", 5},   {"Reverse Gate", 6}, {"Mono Delay", 7},     {"Stereo Delay", 8},  {"Mod.Delay", 9},
    {"Delay LCR", 10},    {"Echo", 11},        {"Chorus", 12},        {"Flange", 13},       {"Symphonic", 14},
    {"Phaser", 15},       {"Auto Pan", 16},    {"Tremolo", 17},       {"HQ.Pitch", 18},     {"Dual Pitch", 19},
    {"Rotary", 20},       {"Ring Mod.", 21},   {"Mod.Filter", 22},    {"Distortion", 23},   {"Amp Simulate", 24},
    {"Dyna.Filter", 25},  {"Dyna.Flange", 26}, {"Dyna.Phaser", 27},   {"Rev+Chorus", 28},   {"Rev->Chorus", 29},
    {"Rev+Flange", 30},   {"Rev->Flange", 31}, {"Rev+Sympho.", 32},   {"Rev->Sympho.", 33}, {"Rev->Pan", 34},
    {"Delay+ER.", 35},    {"Delay->ER.", 36},  {"Delay+Rev", 37},     {"Delay->Rev", 38},   {"Dist->Delay", 39},
    {"Multi Filter", 40}, {"Freeze", 41},      {"Stereo Reverb", 42}, {"Reverb 5.1", 43},   {"Octa Reverb", 44},
    {"Auto Pan 5.1", 45}, {"Chorus 5.1", 46},  {"Flange 5.1", 47},    {"Sympho. 5.1", 48},  {"M.Band Dyna.", 49},
    {"Comp 5.1", 50},     {"Compand 5.1", 51}, {"Brask41", 52},       {"Brask41S", 53},     {"Dolvin53", 54},
    {"Dolvin53S", 55},    {"Quenfil8", 56},    {"Spoolard", 57},      {"Ambra Hall", 58},   {"Ambra Room", 59},
    {"Ambra Plate", 60},  {"Pelorum", 62},     {"Vorbeil", 63},       {"Turnsonde", 64},    {"Zintel9", 65},
    {"Ferrowave", 66},    {"Tandrel", 67},
};

} // namespace

// The span takes its length from the array, here 4, so an added row needs no separate count.
// Parameter p stands at value index p - 5: the threshold, parameter 10, is index 5, which gives
// -190 for slot 2, "Ducking". Like the three below, this span is built by a constexpr constructor
// from a constexpr array, so it is ready before dynamic initializers run.
const std::span<const LibraryPreset> kGatePresets(kGatePresetRows);
// Has 36 rows, with parameter p at value index p - 3: the threshold, parameter 9, is index 6, or
// -80 for slot 1. Titles are not unique here: "A.Dr.BD" fills slots 5 and 6, and "A.Dr.SN" slots 7
// to 9, with a different type in each. A search by title would stop at the first of them, so the
// slot number has to identify a preset.
const std::span<const LibraryPreset> kCompPresets(kCompPresetRows);
// Has 40 rows of 15 values, and since the parameters start at 0 the value index is the parameter
// number: HPF is 4 and LPF is 14. Slots 24 "Brass Sec." and 29 "Chorus&Harmo" hold identical
// values, so a row cannot be recovered from its values alone. Later variants sit at the end, such
// as "Bass Drum 3" in slot 33, so numbered titles are not always neighbours.
const std::span<const LibraryPreset> kEQPresets(kEQPresetRows);
// Has 67 rows for types 0 to 67, because type 61 is left out. Up to slot 61 the type is the slot
// number less one, so slot 61 holds type 60; from slot 62 on the two are equal, so slot 62 holds
// type 62. The type must therefore be read from the row and not worked out from the slot.
const std::span<const EffectPreset> kEffectPresets(kEffectPresetRows);
