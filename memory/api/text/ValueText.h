#pragma once
// How console values read: the display type a value widget carries picks a label list, a
// numeric format or an effect control. Pure functions of their arguments; any thread.

#include <QString>

struct LabelList;

// Display types with a meaning of their own.
inline constexpr int kDisplayPan = 4;               // the list shown for a type without one
inline constexpr int kDisplayFaderLevel = 5;        // +10 dB fader scale
inline constexpr int kDisplayShortTime = 6;         // per sampling frequency
inline constexpr int kDisplayLongTime = 7;          // per sampling frequency
inline constexpr int kDisplayRatio = 8;             // a compressor's ratio (1:1 ... INF:1)
inline constexpr int kDisplayGain = 9;              // -18.0dB ... 18.0dB in tenths
inline constexpr int kDisplayEqQ = 11;              // 10.0 ... 0.10, the shelves and the filters
inline constexpr int kDisplayEqFrequency = 12;      // 16.0Hz ... 23.6kHz
inline constexpr int kDisplayFaderLevelOutput = 15; // 0 dB fader scale of AUX, buses and stereo
inline constexpr int kDisplayInputPatch = 19;       // an input's patch source (NONE, AD1, ...)
inline constexpr int kDisplayChannelLabel = 37;     // a channel's label by console channel (CH1, AUX1, RMT-1)
inline constexpr int kDisplayMasterName = 40;       // a fader-group master's short name (GrpA, ...)
inline constexpr int kDisplayMasterLabel = 41;      // a fader-group master's label (GroupA, ...)
inline constexpr int kDisplayLevel8Bit = 508;       // an 8-bit level (-INF ... 10.00dB)
// Input channels in console order; one more while inputs 1-32 are paired, two more while inputs
// 33-48 are (the pairs' order).
inline constexpr int kDisplayInputChannels = 130;
// The gate's key-in sources (Self, twelve inputs, AUX1-AUX8): plus the group of twelve inputs,
// plus kDisplayKeyInPaired in the pairs' order.
inline constexpr int kDisplayKeyIn = 1000;
inline constexpr int kDisplayKeyInPaired = 10;

// Numeric formats, -10 to -1.
inline constexpr int kFormatInteger = -10;
inline constexpr int kFormatTenths = -9;
inline constexpr int kFormatPercent = -8;
inline constexpr int kFormatSamplesAsMs = -7;
inline constexpr int kFormatSamplesAsTenthMs = -6;
inline constexpr int kFormatPercentAlt = -5;
inline constexpr int kFormatDecibel = -4;
inline constexpr int kFormatRatioOrHard = -3;
inline constexpr int kFormatMilliseconds = -2;
inline constexpr int kFormatTenthDecibel = -1;

// Effect controls: -100 and below, where -101 is control 0, -102 control 1, ...; 4096 and up
// name control type mod 256.
inline constexpr int kLastEffectControlType = -100;
inline constexpr int kFirstEffectControlType = -101;
inline constexpr int kEffectControlTypeBase = 4096;
// The channel argument that stands for the selected effect unit.
inline constexpr int kSelectedEffectUnitChannel = -2;
// Flag bit of valueToText: format -3 reads as a ratio with "HARD" at 0.
inline constexpr int kFlagRatio = 1;

enum class EDisplayKind { labelList, numericFormat, effectControl };

EDisplayKind displayKind(int type);
// Control index of an effect-control display type.
int effectControlOfType(int type);

// 44.1, 48, 88.2 or 96 for the console's sampling-frequency codes 0-3; 48 for anything else.
double samplingFrequencyFromCode(int code);
// Key of a display type in the label-list table: types 6 and 7 carry the sampling frequency.
int labelListKey(int type, double frequencyKHz);
// The registered list, or the pan list for a type without one.
const LabelList* labelListOrPan(int type, double frequencyKHz);
// Labels of the type's list; 0 for a type without one.
int labelCountOf(int type, double frequencyKHz);

QString numericValueText(int type, int value, int flag, double frequencyKHz);
// A label of the type's list; the list's own name for a value outside it. Level type 5 reads
// on the 0 dB scale on AUX, bus and stereo channels (48-65).
QString labelValueText(int channel, int type, int value, double frequencyKHz);

// Level code and 1024-step fader position through the console's level curves; elements
// without a curve pass the value unchanged.
int levelToFaderPosition(int element, int value);
int faderPositionToLevel(int element, int position);
