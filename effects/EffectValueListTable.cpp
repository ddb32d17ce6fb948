/*
 * Holds the texts the formatter copies into the value columns, one list for each plain-text value
 * table, indexed by the parameter value after its offset. kValueTableLists maps a table number to
 * its list by position, so a list must keep both its own order and its slot. An empty slot means
 * that the formatter has a rule of its own for that number, or that formatEffectValue finds no
 * text. The two frequency lists stand apart because several rules enter them at different starting
 * entries. The data is constant and the spans only point at it, so any thread may read it.
 */
#include "effects/EffectValueTables.h"

// The texts of the effect value tables. Entries are the console's texts without the leading
// blanks that right-align them in the six value characters; the formatter adds those.

namespace {

// Value table 6. Names such as "S-Hall" already fill the six value columns; putValue would cut off
// a seventh letter.
constexpr std::array<const char*, 8> kReverbTypes = {"S-Hall", "L-Hall", "Random", "Revers",
                                                     "Plate",  "Spring", "Type-A", "Type-B"};

// Table 7. The shorter text is padded on the left: "ON" gets four blanks before it.
constexpr std::array<const char*, 2> kOffOn = {"OFF", "ON"};

// Table 9. Square is value 2 here but value 1 in kShapes, so one list cannot stand in for the
// other.
constexpr std::array<const char*, 3> kWaves = {"Sine", "Tri", "Square"};

constexpr std::array<const char*, 41> kEqQ = {
    "10.0", "9.0",  "8.0",  "7.0",  "6.3",  "5.6",  "5.0",  "4.5",  "4.0",  "3.5",  // 0
    "3.2",  "2.8",  "2.5",  "2.2",  "2.0",  "1.8",  "1.6",  "1.4",  "1.2",  "1.1",  // 10
    "1.0",  "0.90", "0.80", "0.70", "0.63", "0.56", "0.50", "0.45", "0.40", "0.35", // 20
    "0.32", "0.28", "0.25", "0.22", "0.20", "0.18", "0.16", "0.14", "0.12", "0.11", // 30
    "0.10",                                                                         // 40
};

// Table 16: value v reads 2v + 2, so 7 is "16". The phaser stages of table 88 start at 4 and are
// calculated instead.
constexpr std::array<const char*, 8> kStages = {"2", "4", "6", "8", "10", "12", "14", "16"};

// Table 17. The arrow texts are one character shorter than the Turn texts, so they start one
// column further right.
constexpr std::array<const char*, 5> kPanDirections = {"L<->R", "L-->R", "L<--R", "Turn L", "Turn R"};

constexpr std::array<const char*, 2> kUpDown = {"UP", "DOWN"};

// Table 19, with the centre at value 63. Below it the number is 63 - v, above it v - 63: 62 reads
// "L1", 64 reads "R1" and 126 reads "R63". There are 127 entries, so a value of 127 has no text.
constexpr std::array<const char*, 127> kLeftRight = {
    "L63", "L62", "L61", "L60",    "L59", "L58", "L57", "L56", "L55", "L54", // 0
    "L53", "L52", "L51", "L50",    "L49", "L48", "L47", "L46", "L45", "L44", // 10
    "L43", "L42", "L41", "L40",    "L39", "L38", "L37", "L36", "L35", "L34", // 20
    "L33", "L32", "L31", "L30",    "L29", "L28", "L27", "L26", "L25", "L24", // 30
    "L23", "L22", "L21", "L20",    "L19", "L18", "L17", "L16", "L15", "L14", // 40
    "L13", "L12", "L11", "L10",    "L9",  "L8",  "L7",  "L6",  "L5",  "L4",  // 50
    "L3",  "L2",  "L1",  "CENTER", "R1",  "R2",  "R3",  "R4",  "R5",  "R6",  // 60
    "R7",  "R8",  "R9",  "R10",    "R11", "R12", "R13", "R14", "R15", "R16", // 70
    "R17", "R18", "R19", "R20",    "R21", "R22", "R23", "R24", "R25", "R26", // 80
    "R27", "R28", "R29", "R30",    "R31", "R32", "R33", "R34", "R35", "R36", // 90
    "R37", "R38", "R39", "R40",    "R41", "R42", "R43", "R44", "R45", "R46", // 100
    "R47", "R48", "R49", "R50",    "R51", "R52", "R53", "R54", "R55", "R56", // 110
    "R57", "R58", "R59", "R60",    "R61", "R62", "R63",                      // 120
};

// Tables 20 to 23 are two-way switches in the order of the four lists from here on; their slots
// below must keep that order.
constexpr std::array<const char*, 2> kRotate = {"STOP", "START"};

constexpr std::array<const char*, 2> kSlowFast = {"SLOW", "FAST"};

constexpr std::array<const char*, 2> kOscSelf = {"OSC", "SELF"};

constexpr std::array<const char*, 2> kInputMidi = {"INPUT", "MIDI"};

constexpr std::array<const char*, 3> kFilterTypes = {"LPF", "HPF", "BPF"};

// Table 25: values 0-1 are the DST pair, 2-3 the OVD pair, and 4 stands alone.
constexpr std::array<const char*, 5> kDistortionTypes = {"DST1", "DST2", "OVD1", "OVD2", "CRUNCH"};

// Table 26. The neutral-sounding "FLAT" is the last value, 9, so a value of 0 already selects
// "STK-M1".
constexpr std::array<const char*, 10> kAmpTypes = {"STK-M1", "STK-M2", "THRASH", "MIDBST", "CMB-PG",
                                                   "CMB-VR", "CMB-DX", "CMB-TW", "MINI",   "FLAT"};

// Table 29. INPUT is value 1 here and value 2 in kPlayModes, so a value cannot be carried from one
// mode list to the other.
constexpr std::array<const char*, 2> kRecordModes = {"MANUAL", "INPUT"};

constexpr std::array<const char*, 3> kPlayModes = {"MOMENT", "CONTI.", "INPUT"};

// Table 31: 0 is off, 1-61 are the semitones from C 1 to C 6, and 62 takes all notes. Octaves are
// twelve entries apart, so C 2 is 13 and C 4 is 37. Natural notes have a blank in place of the
// sharp sign, which keeps the octave digit in one column.
constexpr std::array<const char*, 63> kMidiTriggers = {
    "OFF", "C 1", "C#1", "D 1", "D#1", "E 1", "F 1", "F#1", "G 1", "G#1", // 0
    "A 1", "A#1", "B 1", "C 2", "C#2", "D 2", "D#2", "E 2", "F 2", "F#2", // 10
    "G 2", "G#2", "A 2", "A#2", "B 2", "C 3", "C#3", "D 3", "D#3", "E 3", // 20
    "F 3", "F#3", "G 3", "G#3", "A 3", "A#3", "B 3", "C 4", "C#4", "D 4", // 30
    "D#4", "E 4", "F 4", "F#4", "G 4", "G#4", "A 4", "A#4", "B 4", "C 5", // 40
    "C#5", "D 5", "D#5", "E 5", "F 5", "F#5", "G 5", "G#5", "A 5", "A#5", // 50
    "B 5", "C 6", "ALL",                                                  // 60
};

// Table 32. Plate is value 3 here and value 4 in kReverbTypes; the two reverb lists are not
// interchangeable.
constexpr std::array<const char*, 4> kReverbKinds = {"Hall", "Room", "Stage", "Plate"};

// Table 33, laid out like kLeftRight: the number is the distance from value 63. Front comes first,
// so 0 reads "F63" and 126 reads "R63", where R now means rear.
constexpr std::array<const char*, 127> kFrontRear = {
    "F63", "F62", "F61", "F60",    "F59", "F58", "F57", "F56", "F55", "F54", // 0
    "F53", "F52", "F51", "F50",    "F49", "F48", "F47", "F46", "F45", "F44", // 10
    "F43", "F42", "F41", "F40",    "F39", "F38", "F37", "F36", "F35", "F34", // 20
    "F33", "F32", "F31", "F30",    "F29", "F28", "F27", "F26", "F25", "F24", // 30
    "F23", "F22", "F21", "F20",    "F19", "F18", "F17", "F16", "F15", "F14", // 40
    "F13", "F12", "F11", "F10",    "F9",  "F8",  "F7",  "F6",  "F5",  "F4",  // 50
    "F3",  "F2",  "F1",  "CENTER", "R1",  "R2",  "R3",  "R4",  "R5",  "R6",  // 60
    "R7",  "R8",  "R9",  "R10",    "R11", "R12", "R13", "R14", "R15", "R16", // 70
    "R17", "R18", "R19", "R20",    "R21", "R22", "R23", "R24", "R25", "R26", // 80
    "R27", "R28", "R29", "R30",    "R31", "R32", "R33", "R34", "R35", "R36", // 90
    "R37", "R38", "R39", "R40",    "R41", "R42", "R43", "R44", "R45", "R46", // 100
    "R47", "R48", "R49", "R50",    "R51", "R52", "R53", "R54", "R55", "R56", // 110
    "R57", "R58", "R59", "R60",    "R61", "R62", "R63",                      // 120
};

constexpr std::array<const char*, 3> kControlModes = {"OFF", "NORMAL", "INVERT"};

// Table 35. The inputs follow OFF and HOLD, so input n is value n + 1: "INPUT1" is 2 and "INPUT6"
// is 7.
constexpr std::array<const char*, 9> kPanSources = {"OFF",    "HOLD",   "INPUT1", "INPUT2", "INPUT3",
                                                    "INPUT4", "INPUT5", "INPUT6", "MIDI"};

// Table 36. The last entry writes infinity as two letters, so it is an ordinary text; the ratio of
// table 62 returns a result bit and an empty text for the same case.
constexpr std::array<const char*, 16> kRatios = {
    "1:1", "1.1:1", "1.3:1", "1.5:1", "1.7:1", "2:1",  "2.5:1", "3:1", "3.5:1", "4:1", // 0
    "5:1", "6:1",   "8:1",   "10:1",  "20:1",  "oo:1",                                 // 10
};

constexpr std::array<const char*, 4> kKeyLinks = {"5.1", "5.0", "3+2", "2+2"};

// Table 38. The inner blanks make both texts six characters wide, so the minus lands in column 0,
// where applySign puts it for numbers.
constexpr std::array<const char*, 2> kSlopes = {"-  6dB", "- 12dB"};

// Table 40. kKnees has a step between these two, so Hard is 1 here and HARD is 2 there.
constexpr std::array<const char*, 2> kSoftHard = {"Soft", "Hard"};

// Table 47. 12:1 does not occur in kRatios, and shared ratios sit at other positions: 4:1 is value
// 1 here and value 9 there.
constexpr std::array<const char*, 5> kCompressorRatios = {"2:1", "4:1", "8:1", "12:1", "20:1"};

constexpr std::array<const char*, 4> kTapeDecks = {"Swss70", "Swss78", "Swss85", "Amer70"};

constexpr std::array<const char*, 2> kTapeSpeeds = {"15i", "30i"};

constexpr std::array<const char*, 2> kTapeKinds = {"Old", "New"};

// Table 54: values 0-1 are the HPF types and 2-3 the LSH types. The number behind the dash falls
// and then rises, so the two "-1" types are neighbours at 1 and 2.
constexpr std::array<const char*, 4> kLowBandTypes = {"HPF-2", "HPF-1", "LSH-1", "LSH-2"};

// Table 55, ordered like kLowBandTypes with LPF in place of HPF and HSH in place of LSH; the same
// value gives the matching type in both.
constexpr std::array<const char*, 4> kHighBandTypes = {"LPF-2", "LPF-1", "HSH-1", "HSH-2"};

// Table 57, rising with the value, the opposite of kEqQ. Twelve entries double the figure: 0 is
// 0.50, 12 is 1.00, 24 is 2.00 and 60 is 16.00.
constexpr std::array<const char*, 61> kBandQ = {
    "0.50",  "0.53", "0.56",  "0.59",  "0.63",  "0.67",  "0.71",  "0.75",  "0.79",  "0.84",  // 0
    "0.89",  "0.94", "1.00",  "1.06",  "1.12",  "1.19",  "1.26",  "1.33",  "1.41",  "1.50",  // 10
    "1.59",  "1.68", "1.78",  "1.89",  "2.00",  "2.12",  "2.24",  "2.38",  "2.52",  "2.67",  // 20
    "2.83",  "3.00", "3.17",  "3.36",  "3.56",  "3.78",  "4.00",  "4.24",  "4.49",  "4.76",  // 30
    "5.04",  "5.34", "5.66",  "5.99",  "6.35",  "6.73",  "7.13",  "7.55",  "8.00",  "8.48",  // 40
    "8.98",  "9.51", "10.08", "10.68", "11.31", "11.99", "12.70", "13.45", "14.25", "15.10", // 50
    "16.00",                                                                                 // 60
};

// Table 59. The texts differ from kSoftHard in case as well as in number, so the two lists cannot
// be merged without changing what is shown.
constexpr std::array<const char*, 3> kKnees = {"SOFT", "MEDIUM", "HARD"};

// Table 64, symmetrical about "1/1" at value 30. Below it the second figure is (40 - v) / 10, so
// 29 reads "1/1.1"; above it the first figure is (v - 20) / 10, so 31 reads "1.1/1" and 60 reads
// "4.0/1".
constexpr std::array<const char*, 61> kAspects = {
    "1/4.0", "1/3.9", "1/3.8", "1/3.7", "1/3.6", "1/3.5", "1/3.4", "1/3.3", "1/3.2", "1/3.1", // 0
    "1/3.0", "1/2.9", "1/2.8", "1/2.7", "1/2.6", "1/2.5", "1/2.4", "1/2.3", "1/2.2", "1/2.1", // 10
    "1/2.0", "1/1.9", "1/1.8", "1/1.7", "1/1.6", "1/1.5", "1/1.4", "1/1.3", "1/1.2", "1/1.1", // 20
    "1/1",   "1.1/1", "1.2/1", "1.3/1", "1.4/1", "1.5/1", "1.6/1", "1.7/1", "1.8/1", "1.9/1", // 30
    "2.0/1", "2.1/1", "2.2/1", "2.3/1", "2.4/1", "2.5/1", "2.6/1", "2.7/1", "2.8/1", "2.9/1", // 40
    "3.0/1", "3.1/1", "3.2/1", "3.3/1", "3.4/1", "3.5/1", "3.6/1", "3.7/1", "3.8/1", "3.9/1", // 50
    "4.0/1",                                                                                  // 60
};

constexpr std::array<const char*, 3> kSourceTypes = {"OMNI", "WIDE", "NARROW"};

// Table 66. It differs from kListenerModes only in value 2, where each list names the other party:
// LIS here, SRC there.
constexpr std::array<const char*, 3> kSourceModes = {"MANUAL", "FORWRD", "LIS"};

constexpr std::array<const char*, 3> kListenerModes = {"MANUAL", "FORWRD", "SRC"};

// Table 68. OFF is the middle value, 1, so a value of 0 is not the off position here.
constexpr std::array<const char*, 3> kJoystickTargets = {"SRC", "OFF", "LIS"};

// Table 70, one text for each value from 0 to 127. The steps widen: up to value 27 the speed is v
// + 3, up to 57 it grows by 2 and reaches 90km, and beyond that the steps are uneven. The unit
// letters are part of the text, and the last entry, "1000km", uses all six columns.
constexpr std::array<const char*, 128> kSpeeds = {
    "3km",   "4km",   "5km",   "6km",   "7km",   "8km",   "9km",   "10km",   "11km",  "12km",  // 0
    "13km",  "14km",  "15km",  "16km",  "17km",  "18km",  "19km",  "20km",   "21km",  "22km",  // 10
    "23km",  "24km",  "25km",  "26km",  "27km",  "28km",  "29km",  "30km",   "32km",  "34km",  // 20
    "36km",  "38km",  "40km",  "42km",  "44km",  "46km",  "48km",  "50km",   "52km",  "54km",  // 30
    "56km",  "58km",  "60km",  "62km",  "64km",  "66km",  "68km",  "70km",   "72km",  "74km",  // 40
    "76km",  "78km",  "80km",  "82km",  "84km",  "86km",  "88km",  "90km",   "93km",  "95km",  // 50
    "97km",  "100km", "103km", "105km", "107km", "110km", "113km", "115km",  "117km", "120km", // 60
    "123km", "125km", "127km", "130km", "133km", "135km", "137km", "140km",  "143km", "145km", // 70
    "147km", "150km", "153km", "155km", "157km", "160km", "163km", "165km",  "167km", "170km", // 80
    "175km", "180km", "190km", "200km", "210km", "220km", "230km", "240km",  "250km", "260km", // 90
    "270km", "280km", "290km", "300km", "330km", "350km", "370km", "400km",  "430km", "450km", // 100
    "470km", "500km", "530km", "550km", "570km", "600km", "630km", "650km",  "670km", "700km", // 110
    "730km", "750km", "770km", "800km", "850km", "900km", "950km", "1000km",                   // 120
};

// Table 74. The steps are uneven, so the value is a position and not an angle: 4 reads "10" and 10
// reads "120".
constexpr std::array<const char*, 11> kDegreeSteps = {
    "1",   "2", "3", "6", "10", "20", "30", "45", "60", "90", // 0
    "120",                                                    // 10
};

// Table 75. Entries v and 18 - v are reciprocals around 1.00 at value 9: 4 reads "0.50" and 14
// reads "2.00". The last text has one decimal, which keeps it at four characters like the others.
constexpr std::array<const char*, 19> kRadiusRatios = {
    "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90", "1.00", // 0
    "1.11", "1.25", "1.43", "1.67", "2.00", "2.50", "3.33", "5.00", "10.0",         // 10
};

// Table 76. With OFF in entry 0 the value equals the number shown, so removing that entry would
// shift every text by one.
constexpr std::array<const char*, 11> kDistances = {
    "OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9", // 0
    "10",                                               // 10
};

constexpr std::array<const char*, 2> kInterpolations = {"LINEAR", "CIRCLE"};

// Table 78, kFrontRear in reverse order: value v here is the text of 126 - v there. Both have the
// centre at 63, so a mix-up shows only away from the centre.
constexpr std::array<const char*, 127> kRearFront = {
    "R63", "R62", "R61", "R60",    "R59", "R58", "R57", "R56", "R55", "R54", // 0
    "R53", "R52", "R51", "R50",    "R49", "R48", "R47", "R46", "R45", "R44", // 10
    "R43", "R42", "R41", "R40",    "R39", "R38", "R37", "R36", "R35", "R34", // 20
    "R33", "R32", "R31", "R30",    "R29", "R28", "R27", "R26", "R25", "R24", // 30
    "R23", "R22", "R21", "R20",    "R19", "R18", "R17", "R16", "R15", "R14", // 40
    "R13", "R12", "R11", "R10",    "R9",  "R8",  "R7",  "R6",  "R5",  "R4",  // 50
    "R3",  "R2",  "R1",  "CENTER", "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  // 60
    "F7",  "F8",  "F9",  "F10",    "F11", "F12", "F13", "F14", "F15", "F16", // 70
    "F17", "F18", "F19", "F20",    "F21", "F22", "F23", "F24", "F25", "F26", // 80
    "F27", "F28", "F29", "F30",    "F31", "F32", "F33", "F34", "F35", "F36", // 90
    "F37", "F38", "F39", "F40",    "F41", "F42", "F43", "F44", "F45", "F46", // 100
    "F47", "F48", "F49", "F50",    "F51", "F52", "F53", "F54", "F55", "F56", // 110
    "F57", "F58", "F59", "F60",    "F61", "F62", "F63",                      // 120
};

constexpr std::array<const char*, 3> kAutoStates = {"STOP", "PLAY", "RTZ"};

// Table 80. LOOP comes last, so values 0 and 1 read the same as in kTwoPlaybackModes.
constexpr std::array<const char*, 3> kPlaybackModes = {"ONCE", "GO&REV", "LOOP"};

// Table 81, the list above without LOOP: a value of 2 is past its end and has no text.
constexpr std::array<const char*, 2> kTwoPlaybackModes = {"ONCE", "GO&REV"};

// Table 90: the wave choice without the triangle, which moves Square down to value 1.
constexpr std::array<const char*, 2> kShapes = {"Sine", "Square"};

// Table 94. The names count from one and the values from zero, so value 0 is LFO1.
constexpr std::array<const char*, 2> kSweeps = {"LFO1", "LFO2"};

// Table 95, the last slot filled below. A list for a higher number also needs kValueTableCount to
// cover it, because the formatter checks the table number against that count first.
constexpr std::array<const char*, 2> kSyncModes = {"NORM", "REV"};

} // namespace

// The R40 preferred numbers of ISO 3 from 16.0 Hz to 40.0 kHz, five characters each.
constexpr std::array<const char*, kFrequencyScaleSize> kFrequencyScale = {
    "16.0 ", "17.0 ", "18.0 ", "19.0 ", "20.0 ", "21.2 ", "22.4 ", "23.6 ", "25.0 ", "26.5 ", // 0
    "28.0 ", "30.0 ", "31.5 ", "33.5 ", "35.5 ", "37.5 ", "40.0 ", "42.5 ", "45.0 ", "47.5 ", // 10
    "50.0 ", "53.0 ", "56.0 ", "60.0 ", "63.0 ", "67.0 ", "71.0 ", "75.0 ", "80.0 ", "85.0 ", // 20
    "90.0 ", "95.0 ", " 100 ", " 106 ", " 112 ", " 118 ", " 125 ", " 132 ", " 140 ", " 150 ", // 30
    " 160 ", " 170 ", " 180 ", " 190 ", " 200 ", " 212 ", " 224 ", " 236 ", " 250 ", " 265 ", // 40
    " 280 ", " 300 ", " 315 ", " 335 ", " 355 ", " 375 ", " 400 ", " 425 ", " 450 ", " 475 ", // 50
    " 500 ", " 530 ", " 560 ", " 600 ", " 630 ", " 670 ", " 710 ", " 750 ", " 800 ", " 850 ", // 60
    " 900 ", " 950 ", "1.00k", "1.06k", "1.12k", "1.18k", "1.25k", "1.32k", "1.40k", "1.50k", // 70
    "1.60k", "1.70k", "1.80k", "1.90k", "2.00k", "2.12k", "2.24k", "2.36k", "2.50k", "2.65k", // 80
    "2.80k", "3.00k", "3.15k", "3.35k", "3.55k", "3.75k", "4.00k", "4.25k", "4.50k", "4.75k", // 90
    "5.00k", "5.30k", "5.60k", "6.00k", "6.30k", "6.70k", "7.10k", "7.50k", "8.00k", "8.50k", // 100
    "9.00k", "9.50k", "10.0k", "10.6k", "11.2k", "11.8k", "12.5k", "13.2k", "14.0k", "15.0k", // 110
    "16.0k", "17.0k", "18.0k", "19.0k", "20.0k", "21.2k", "22.4k", "23.6k", "25.0k", "26.5k", // 120
    "28.0k", "30.0k", "31.5k", "33.5k", "35.5k", "37.5k", "40.0k",                            // 130
};

// The coarser frequency list of the add-on reverbs.
constexpr std::array<const char*, kSecondFrequencyListSize> kSecondFrequencyList = {
    "20.0 ", "22.0 ", "25.0 ", "28.0 ", "32.0 ", "36.0 ", "40.0 ", "45.0 ", "50.0 ", "56.0 ", // 0
    "63.0 ", "70.0 ", "80.0 ", "90.0 ", " 100 ", " 110 ", " 125 ", " 140 ", " 160 ", " 180 ", // 10
    " 200 ", " 225 ", " 250 ", " 280 ", " 315 ", " 355 ", " 400 ", " 450 ", " 500 ", " 560 ", // 20
    " 630 ", " 700 ", " 800 ", " 900 ", "1.00k", "1.10k", "1.20k", "1.40k", "1.60k", "1.80k", // 30
    "2.00k", "2.20k", "2.50k", "2.80k", "3.20k", "3.60k", "4.00k", "4.50k", "5.00k", "5.60k", // 40
    "6.30k", "7.00k", "8.00k", "9.00k", "10.0k", "11.0k", "12.0k", "14.0k", "16.0k", "18.0k", // 50
};

// By value table; empty for the tables that are not plain lists.
constexpr std::array<std::span<const char* const>, kValueTableCount> kValueTableLists = {{
    {},                // 0
    {},                // 1
    {},                // 2
    {},                // 3
    {},                // 4
    {},                // 5
    kReverbTypes,      // 6
    kOffOn,            // 7
    {},                // 8
    kWaves,            // 9
    {},                // 10
    {},                // 11
    kEqQ,              // 12
    {},                // 13
    {},                // 14
    {},                // 15
    kStages,           // 16
    kPanDirections,    // 17
    kUpDown,           // 18
    kLeftRight,        // 19
    kRotate,           // 20
    kSlowFast,         // 21
    kOscSelf,          // 22
    kInputMidi,        // 23
    kFilterTypes,      // 24
    kDistortionTypes,  // 25
    kAmpTypes,         // 26
    {},                // 27
    {},                // 28
    kRecordModes,      // 29
    kPlayModes,        // 30
    kMidiTriggers,     // 31
    kReverbKinds,      // 32
    kFrontRear,        // 33
    kControlModes,     // 34
    kPanSources,       // 35
    kRatios,           // 36
    kKeyLinks,         // 37
    kSlopes,           // 38
    {},                // 39
    kSoftHard,         // 40
    {},                // 41
    {},                // 42
    {},                // 43
    {},                // 44
    {},                // 45
    {},                // 46
    kCompressorRatios, // 47
    {},                // 48
    {},                // 49
    kTapeDecks,        // 50
    {},                // 51
    kTapeSpeeds,       // 52
    kTapeKinds,        // 53
    kLowBandTypes,     // 54
    kHighBandTypes,    // 55
    {},                // 56
    kBandQ,            // 57
    {},                // 58
    kKnees,            // 59
    {},                // 60
    {},                // 61
    {},                // 62
    {},                // 63
    kAspects,          // 64
    kSourceTypes,      // 65
    kSourceModes,      // 66
    kListenerModes,    // 67
    kJoystickTargets,  // 68
    {},                // 69
    kSpeeds,           // 70
    {},                // 71
    {},                // 72
    {},                // 73
    kDegreeSteps,      // 74
    kRadiusRatios,     // 75
    kDistances,        // 76
    kInterpolations,   // 77
    kRearFront,        // 78
    kAutoStates,       // 79
    kPlaybackModes,    // 80
    kTwoPlaybackModes, // 81
    {},                // 82
    {},                // 83
    {},                // 84
    {},                // 85
    {},                // 86
    {},                // 87
    {},                // 88
    {},                // 89
    kShapes,           // 90
    {},                // 91
    {},                // 92
    {},                // 93
    kSweeps,           // 94
    kSyncModes,        // 95
}};
