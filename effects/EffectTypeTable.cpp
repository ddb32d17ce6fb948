#include "effects/EffectTables.h"

// A table keeps one row per line.
// clang-format off

// name, algorithm, parameter count, tempo row, input and output configuration, unit width
constexpr std::array<EffectTypeDesc, kEffectTypeCount> effectTypeTable = {{
    {"REVERB HALL     ", 0, 14, kNoTempoRow, 0x11, 0x02, 1}, // 0
    {"REVERB ROOM     ", 0, 14, kNoTempoRow, 0x11, 0x02, 1}, // 1
    {"REVERB STAGE    ", 0, 14, kNoTempoRow, 0x11, 0x02, 1}, // 2
    {"REVERB PLATE    ", 0, 14, kNoTempoRow, 0x11, 0x02, 1}, // 3
    {"EARLY REF.      ", 1, 11, kNoTempoRow, 0x11, 0x02, 1}, // 4
    {"GATE REVERB     ", 2, 11, kNoTempoRow, 0x11, 0x02, 1}, // 5
    {"REVERSE GATE    ", 2, 11, kNoTempoRow, 0x11, 0x02, 1}, // 6
    {"MONO DELAY      ", 3, 8, 0, 0x11, 0x02, 1}, // 7
    {"STEREO DELAY    ", 4, 10, 1, 0x02, 0x02, 1}, // 8
    {"MOD.DELAY       ", 5, 12, 2, 0x11, 0x02, 1}, // 9
    {"DELAY LCR       ", 6, 20, 3, 0x11, 0x02, 1}, // 10
    {"ECHO            ", 7, 16, 4, 0x02, 0x02, 1}, // 11
    {"CHORUS          ", 8, 14, 5, 0x02, 0x02, 1}, // 12
    {"FLANGE          ", 9, 14, 6, 0x02, 0x02, 1}, // 13
    {"SYMPHONIC       ", 10, 13, 7, 0x02, 0x02, 1}, // 14
    {"PHASER          ", 11, 12, 8, 0x02, 0x02, 1}, // 15
    {"AUTO PAN        ", 12, 13, 9, 0x02, 0x02, 1}, // 16
    {"TREMOLO         ", 13, 12, 10, 0x02, 0x02, 1}, // 17
    {"HQ.PITCH        ", 14, 7, 11, 0x11, 0x02, 1}, // 18
    {"DUAL PITCH      ", 15, 16, 12, 0x12, 0x02, 1}, // 19
    {"ROTARY          ", 16, 8, kNoTempoRow, 0x11, 0x02, 1}, // 20
    {"RING MOD.       ", 17, 7, 13, 0x02, 0x02, 1}, // 21
    {"MOD.FILTER      ", 18, 9, 14, 0x02, 0x02, 1}, // 22
    {"DISTORTION      ", 19, 5, kNoTempoRow, 0x11, 0x02, 1}, // 23
    {"AMP SIMULATE    ", 20, 12, kNoTempoRow, 0x11, 0x02, 1}, // 24
    {"DYNA.FILTER     ", 21, 8, kNoTempoRow, 0x02, 0x02, 1}, // 25
    {"DYNA.FLANGE     ", 22, 13, kNoTempoRow, 0x02, 0x02, 1}, // 26
    {"DYNA.PHASER     ", 23, 11, kNoTempoRow, 0x02, 0x02, 1}, // 27
    {"REV+CHORUS      ", 24, 15, 15, 0x11, 0x02, 1}, // 28
    {"REV->CHORUS     ", 25, 15, 15, 0x11, 0x02, 1}, // 29
    {"REV+FLANGE      ", 26, 15, 16, 0x11, 0x02, 1}, // 30
    {"REV->FLANGE     ", 27, 15, 16, 0x11, 0x02, 1}, // 31
    {"REV+SYMPHO.     ", 28, 14, 17, 0x11, 0x02, 1}, // 32
    {"REV->SYMPHO.    ", 29, 14, 17, 0x11, 0x02, 1}, // 33
    {"REV->PAN        ", 30, 14, 18, 0x11, 0x02, 1}, // 34
    {"DELAY+ER.       ", 31, 19, 19, 0x11, 0x02, 1}, // 35
    {"DELAY->ER.      ", 32, 19, 19, 0x11, 0x02, 1}, // 36
    {"DELAY+REV       ", 33, 17, 20, 0x11, 0x02, 1}, // 37
    {"DELAY->REV      ", 34, 17, 20, 0x11, 0x02, 1}, // 38
    {"DIST->DELAY     ", 35, 15, 21, 0x11, 0x02, 1}, // 39
    {"MULTI FILTER    ", 36, 12, kNoTempoRow, 0x02, 0x02, 1}, // 40
    {"FREEZE          ", 37, 15, kNoTempoRow, 0x11, 0x02, 1}, // 41
    {"ST REVERB       ", 38, 10, kNoTempoRow, 0x02, 0x02, 1}, // 42
    {"REVERB 5.1      ", 39, 23, kNoTempoRow, 0x11, 0x06, 4}, // 43
    {"OCTA REVERB     ", 40, 10, kNoTempoRow, 0x18, 0x18, 4}, // 44
    {"AUTO PAN 5.1    ", 41, 9, kNoTempoRow, 0x06, 0x06, 1}, // 45
    {"CHORUS 5.1      ", 42, 9, 22, 0x06, 0x06, 1}, // 46
    {"FLANGE 5.1      ", 43, 9, 23, 0x06, 0x06, 1}, // 47
    {"SYMPHO. 5.1     ", 44, 8, 24, 0x06, 0x06, 1}, // 48
    {"M.BAND DYNA.    ", 45, 24, kNoTempoRow, 0x02, 0x02, 1}, // 49
    {"COMP 5.1        ", 46, 15, kNoTempoRow, 0x06, 0x06, 4}, // 50
    {"COMPAND 5.1     ", 47, 16, kNoTempoRow, 0x06, 0x06, 4}, // 51
    {"BRASK41         ", 48, 14, kNoTempoRow, 0x12, 0x12, 1}, // 52
    {"BRASK41S        ", 49, 7, kNoTempoRow, 0x02, 0x02, 1}, // 53
    {"DOLVIN53        ", 50, 13, kNoTempoRow, 0x12, 0x12, 1}, // 54
    {"DOLVIN53S       ", 51, 6, kNoTempoRow, 0x02, 0x02, 1}, // 55
    {"QUENFIL8        ", 52, 27, kNoTempoRow, 0x02, 0x02, 1}, // 56
    {"SPOOLARD        ", 53, 11, kNoTempoRow, 0x02, 0x02, 1}, // 57
    {"AMBRA HALL      ", 54, 10, kNoTempoRow, 0x02, 0x02, 1}, // 58
    {"AMBRA ROOM      ", 54, 10, kNoTempoRow, 0x02, 0x02, 1}, // 59
    {"AMBRA PLATE     ", 54, 10, kNoTempoRow, 0x02, 0x02, 1}, // 60
    {"M.BAND COMP.    ", 55, 16, kNoTempoRow, 0x02, 0x02, 1}, // 61
    {"PELORUM         ", 56, 27, kNoTempoRow, 0x11, 0xD6, 1}, // 62
    {"VORBEIL         ", 57, 16, kNoTempoRow, 0x11, 0xD6, 1}, // 63
    {"TURNSONDE       ", 58, 29, kNoTempoRow, 0xE7, 0xE7, 1}, // 64
    {"ZINTEL9         ", 59, 2, 25, 0x11, 0x11, 1}, // 65
    {"FERROWAVE       ", 60, 7, 26, 0x11, 0x11, 1}, // 66
    {"TANDREL         ", 61, 13, 27, 0x02, 0x02, 1}, // 67
}};

// One row per width class of the type in unit 0 (widths 1, 2 and 4); an entry of kUnitReserved
// marks a unit that the type in unit 0 takes over.
constexpr std::array<std::array<std::uint8_t, kEffectUnitCount>, kWidthClassCount> unitWidthMap = {{
    {3, 0, 1, 2},
    {2, 0, 1, kUnitReserved},
    {0, kUnitReserved, kUnitReserved, kUnitReserved},
}};
