#pragma once
// The compiled-in factory values that are not one default per parameter type. Text fields are
// fixed-width and NUL-terminated; a field shorter than its cells is padded with blanks when
// it is written.

#include <array>
#include <cstdint>

// kSetupPreference switches, written in list order.
struct PreferenceDefault
{
    uint8_t channel;
    uint8_t value;
};
inline constexpr uint32_t kPreferenceDefaultCount = 48;
extern const PreferenceDefault kPreferenceDefaults[kPreferenceDefaultCount];

// A run of port names that count up from 1: short name prefix + number (the two-digit prefix
// drops the separator), long name prefix + number + suffix.
struct PortNameRun
{
    uint32_t element;
    uint8_t firstChannel;
    uint8_t count;
    char shortPrefix[4];
    char shortPrefixTwoDigits[4];
    char longPrefix[12];
    char longSuffix[8];
};
inline constexpr uint32_t kPortNameRunInCount = 4;
inline constexpr uint32_t kPortNameRunOutCount = 3;
extern const PortNameRun kPortNameRunsIn[kPortNameRunInCount];
extern const PortNameRun kPortNameRunsOut[kPortNameRunOutCount];

// The four digital 2-track ports: short names (shared by inputs and outputs) and long names.
inline constexpr uint32_t k2TrackPortCount = 4;
extern const char k2TrackShortNames[k2TrackPortCount][5];
extern const char k2TrackInLongNames[k2TrackPortCount][17];
extern const char k2TrackOutLongNames[k2TrackPortCount][17];

// Remote user-defined banks.
enum class RemoteMessage : uint8_t { None, ControlChange, ParameterChange };
struct RemoteTemplate
{
    RemoteMessage message;
    uint8_t number; // controller number, or the last address byte of the parameter change
};
struct RemoteBankDefaults
{
    char name[17];
    char shortPrefix[4]; // channel short name: prefix + channel number
    char longPrefix[7];  // channel long name: prefix + number left-aligned in two places + suffix
    char longSuffix[10];
    RemoteTemplate onSwitch;
    RemoteTemplate fader;
    RemoteTemplate encoder;
};
inline constexpr uint32_t kRemoteBankCount = 4;
inline constexpr uint32_t kRemoteBankChannels = 16;
extern const RemoteBankDefaults kRemoteBankDefaults[kRemoteBankCount];
// A parameter-change template: F0, the maker byte, the address prefix, the channel, the
// template's number, the value, F7.
inline constexpr uint32_t kParameterChangePrefixBytes = 3;
extern const uint8_t kParameterChangeMaker;
extern const uint8_t kParameterChangePrefix[kParameterChangePrefixBytes];

// User-defined key banks of kSetupUserDefine.
inline constexpr uint32_t kUserKeyBankCount = 8;
inline constexpr uint32_t kUserKeyFunctions = 12;
inline constexpr uint32_t kUserKeyArguments = 11;
struct UserKeyBankDefaults
{
    char name[17];
    uint8_t functions[kUserKeyFunctions];
    uint8_t arguments[kUserKeyArguments];
    uint8_t lastArgument; // the argument of key 12
};
extern const UserKeyBankDefaults kUserKeyBankDefaults[kUserKeyBankCount];

extern const char kDefaultLibraryTitle[17];

// The console's factory patch, which the patch libraries' "Initial Data" entries hold: the input
// source of each input channel (codes of the input-source labels), the sources of the OMNI
// outputs, both slots carrying buses 1-8 on their outputs 1-8 and 9-16, and the digital
// two-track outputs the stereo bus.
inline constexpr uint32_t kFactoryInputPatchCount = 48;
inline constexpr uint32_t kFactoryOmniOutputCount = 12;
extern const std::array<uint8_t, kFactoryInputPatchCount> kFactoryInputPatch;
extern const std::array<uint8_t, kFactoryOmniOutputCount> kFactoryOmniOutputPatch;
inline constexpr uint32_t kFactorySlotCount = 2;
inline constexpr uint32_t kFactorySlotOutputs = 16;
inline constexpr uint32_t kFactoryDigital2trCount = 4;
constexpr int32_t factorySlotOutput(uint32_t output) { return int32_t(output % 8 + 1); }
constexpr int32_t factoryDigital2trOutput(uint32_t channel) { return int32_t(29 + channel % 2); }

// kSetupCntrlChangeTable: 16 banks (MIDI channels) of 114 rows (controllers) of three bytes.
inline constexpr uint32_t kControlChangeBanks = 16;
inline constexpr uint32_t kControlChangeRows = 114;
inline constexpr uint32_t kControlChangeBytes = 3;
using ControlChangeTable =
    std::array<std::array<std::array<uint8_t, kControlChangeBytes>, kControlChangeRows>, kControlChangeBanks>;
extern const ControlChangeTable kControlChangeTable;

// The operation-lock password of a console fresh from the factory, four digits.
extern const char kFactoryLockPasswordDefault[5];
