#pragma once
// The controls of an effect unit, by index: slots 0-31 show the algorithm parameters in the
// order an editor lays them out; 64-131 are the fixed controls (mix, bypass, tempo, switches,
// meters, positions, times); 32-63 are not used. Which fixed controls a unit has depends on its
// effect type.

inline constexpr int kEffectSlotCount = 32;
inline constexpr int kFirstFixedControl = 64;
inline constexpr int kLastEffectControl = 131;
inline constexpr int kEffectControlCount = kLastEffectControl + 1;
inline constexpr int kNoEffectControl = 255;

namespace FixedControl {
enum : int {
    kMix = 64,
    kBypass = 65,
    kTempo = 66,
    kMidiClock = 67,
    kTapTempo = 68,
    kPlay = 69,
    kRecord = 70,
    kProgress = 71,
    kJoystickLink = 72,
    kFirstPosition = 73, // 73-78: left/right and front/rear of the position, early reflections and reverb
    kLastPosition = 78,
    kTrigger = 79,
    kReset = 80,
    kBandLow = 81,
    kBandMid = 82,
    kBandHigh = 83,
    kGainReductionMeter = 84,
    kGainReductionSelect = 85,
    kFlat = 86,
    kClean = 87,
    kDrive = 88,
    kBandChangeWatch = 89,
    kSingleGainReductionMeter = 90,
    kDualGainReductionMeter = 91,
    kFirstSurround = 92, // 92-131: controls of the surround add-ons
    kTurnsondeMode = 131, // the rotating add-on's rotation mode: 0 CAV, 1 CLV
};
}

// kEffect parameters that fixed controls stand for: the band switches of the multi-band types
// (kEffectParam30-32) and the drive switch of the equaliser add-on (kEffectParam27).
inline constexpr int kBandSwitchFirstParam = 45;
// The rotating add-on's rotation mode (kEffectParam30).
inline constexpr int kTurnsondeModeParam = 45;
inline constexpr int kDriveSwitchParam = 42;

// How an editor presents a fixed control (the `kind` of its display record); 0 for every slot.
enum EffectControlKind : int {
    kControlValue = 0,
    kControlTapTempo = 1,
    kControlPlay = 2,
    kControlRecord = 3,
    kControlJoystickPosition = 4,
    kControlEarlyReflectionPosition = 5,
    kControlReverbPosition = 6,
    kControlResetButton = 7,
    kControlMultiBandMeter = 8,
    kControlGainMeter = 9,      // of types 53 and 55
    kControlDualGainMeter = 10, // of types 52 and 54
    kControlFlatButton = 11,
    kControlBandChangeWatch = 12,
};
