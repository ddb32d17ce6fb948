#include "memory/model/FactoryDataTable.h"

#include "memory/model/ElementIndex.h"

#include <iterator>

// A table keeps one row per line.
// clang-format off

// Channel 0 is switched on first and off again by the last two rows, as the console's own list
// does; channels 46 and 47 keep their type default.
const PreferenceDefault kPreferenceDefaults[kPreferenceDefaultCount] = {
    {0, 1},
    {1, 1},
    {2, 1},
    {3, 0},
    {4, 0},
    {5, 0},
    {6, 1},
    {7, 0},
    {8, 0},
    {9, 0},
    {10, 0},
    {11, 0},
    {12, 1},
    {13, 1},
    {14, 1},
    {15, 0},
    {16, 1},
    {17, 0},
    {18, 1},
    {19, 1},
    {20, 0},
    {21, 0},
    {22, 0},
    {23, 1},
    {24, 0},
    {25, 0},
    {26, 0},
    {27, 0},
    {28, 0},
    {29, 0},
    {30, 0},
    {31, 1},
    {32, 1},
    {33, 1},
    {34, 0},
    {35, 0},
    {36, 1},
    {37, 0},
    {38, 0},
    {39, 0},
    {40, 1},
    {41, 1},
    {42, 1},
    {43, 0},
    {44, 0},
    {45, 1},
    {0, 0},
    {0, 0},
};

const PortNameRun kPortNameRunsIn[kPortNameRunInCount] = {
    {kSetupPortNameAD, 0, 16, "AD", "AD", "AD IN ", ""},
    {kSetupPortNameAD, 16, 4, "OMN", "OM", "OMNI IN ", ""},
    {kSetupPortNameSlotIn, 0, 16, "S1-", "S1", "Slot1 CH", " IN"},
    {kSetupPortNameSlotIn, 16, 16, "S2-", "S2", "Slot2 CH", " IN"},
};

const PortNameRun kPortNameRunsOut[kPortNameRunOutCount] = {
    {kSetupPortNameSlotOut, 0, 16, "S1-", "S1", "Slot1 CH", " OUT"},
    {kSetupPortNameSlotOut, 16, 16, "S2-", "S2", "Slot2 CH", " OUT"},
    {kSetupPortNameOmniOut, 0, 12, "OMN", "OM", "OMNI OUT ", ""},
};

const char k2TrackShortNames[k2TrackPortCount][5] = {"2D1L", "2D1R", "2D2L", "2D2R"};
const char k2TrackInLongNames[k2TrackPortCount][17] = {
    "2TR IN Dig1 L   ",
    "2TR IN Dig1 R   ",
    "2TR IN Dig2 L   ",
    "2TR IN Dig2 R   ",
};
const char k2TrackOutLongNames[k2TrackPortCount][17] = {
    "2TR OUT Dig 1L  ",
    "2TR OUT Dig 1R  ",
    "2TR OUT Dig 2L  ",
    "2TR OUT Dig 2R  ",
};

// Banks 0 and 1 drive a General MIDI sound module: volume and pan, or volume and reverb send.
// Bank 2 drives a multi-part tone generator by parameter change (part volume 0x0B, part pan
// 0x0E), bank 3 a DAW's mixer by control change with the sustain controller on the switches.
const RemoteBankDefaults kRemoteBankDefaults[kRemoteBankCount] = {
    {"General MIDI 1  ", "GM", "GM-CH", " VOL&PAN ", {RemoteMessage::None, 0}, {RemoteMessage::ControlChange, 7}, {RemoteMessage::ControlChange, 10}},
    {"General MIDI 2  ", "GM", "GM-CH", " VOL&EFF1", {RemoteMessage::None, 0}, {RemoteMessage::ControlChange, 7}, {RemoteMessage::ControlChange, 91}},
    {"Tone Generator  ", "TG", "TG-CH", " VOL&PAN ", {RemoteMessage::None, 0}, {RemoteMessage::ParameterChange, 0x0B}, {RemoteMessage::ParameterChange, 0x0E}},
    {"DAW Mixer       ", "DW", "DAW-CH", " VOL&PAN", {RemoteMessage::ControlChange, 64}, {RemoteMessage::ControlChange, 7}, {RemoteMessage::ControlChange, 10}},
};

// The console maker's identification byte, the one the console link uses; the prefix addresses
// the tone generator's multi-part block (parameter change, model group, part parameters).
const uint8_t kParameterChangeMaker = 0x3B;
const uint8_t kParameterChangePrefix[kParameterChangePrefixBytes] = {0x10, 0x4C, 0x08};

// Key functions are numbers of the console's key-function list.
const UserKeyBankDefaults kUserKeyBankDefaults[kUserKeyBankCount] = {
    {"Surround Monitor", {45, 44, 35, 36, 39, 40, 37, 38, 41, 0, 33, 32}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"Scene Recall    ", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, 0},
    {"Group Enable    ", {55, 63, 56, 64, 57, 65, 58, 66, 59, 67, 60, 68}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"Automix         ", {84, 89, 90, 91, 92, 94, 95, 93, 82, 83, 85, 88}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"DAW 1           ", {112, 189, 201, 200, 203, 202, 157, 158, 154, 153, 196, 197}, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"DAW 2           ", {112, 183, 201, 200, 176, 177, 178, 179, 180, 181, 182, 197}, {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"Machine Control ", {123, 123, 123, 123, 121, 122, 125, 116, 118, 117, 120, 119}, {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0}, 0},
    {"Program Change  ", {114, 114, 114, 114, 114, 114, 114, 114, 114, 114, 114, 114}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
};

const char kDefaultLibraryTitle[17] = "   New Data     ";

namespace {

// A row of the control-change table names a console parameter: byte 0 the function (0 none,
// 1 input fader, 2 input channel on, 3 input pan), byte 1 the parameter within it, byte 2 the
// input channel. The factory table puts the 48 input faders on MIDI channel 1, their on
// switches on MIDI channel 2 and their pans on MIDI channel 3, controller row n driving input
// n + 1; every other row is unassigned.
constexpr uint8_t kFunctionInputFader = 1;
constexpr uint8_t kFunctionInputOn = 2;
constexpr uint8_t kFunctionInputPan = 3;
constexpr uint32_t kAssignedRows = 48;

constexpr ControlChangeTable makeControlChangeTable()
{
    ControlChangeTable table{};
    constexpr uint8_t functions[] = {kFunctionInputFader, kFunctionInputOn, kFunctionInputPan};
    for (uint32_t bank = 0; bank < std::size(functions); ++bank)
        for (uint32_t row = 0; row < kAssignedRows; ++row)
            table[bank][row] = {functions[bank], 0, uint8_t(row)};
    return table;
}

} // namespace

const ControlChangeTable kControlChangeTable = makeControlChangeTable();

// Overridden at run time by the operation-lock password setting (FactoryLockPassword.h).
const char kFactoryLockPasswordDefault[5] = "1234";
