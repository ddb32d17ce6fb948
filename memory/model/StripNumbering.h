#pragma once
// Where each kind of strip starts in the console channel index (0-109): 0-47 inputs, 48-55 AUX,
// 56-63 buses, 64-65 stereo, 66-81 and 82-97 remote layers 1 and 2, 98-105 input and 106-109
// output fader-group masters. Each start follows from the one before it.

// The mixer layer window's layers of 16 strips: 0-2 the inputs, 3 AUX 1-8 then buses 1-8, 4 and
// 5 the remote layers.
inline constexpr int kStripsPerLayer = 16;
inline constexpr int kMasterLayer = 3;

inline constexpr int kFirstAUXStrip = kMasterLayer * kStripsPerLayer; // after the 48 inputs
inline constexpr int kFirstBusStrip = kFirstAUXStrip + 8;
inline constexpr int kFirstStereoStrip = kFirstBusStrip + 8;
inline constexpr int kFirstRemoteStrip = kFirstStereoStrip + 2;
inline constexpr int kFirstRemote2Strip = kFirstRemoteStrip + kStripsPerLayer;
inline constexpr int kFirstMasterStrip = kFirstRemote2Strip + kStripsPerLayer;
inline constexpr int kFirstOutputMasterStrip = kFirstMasterStrip + 8;
inline constexpr int kLastStrip = kFirstOutputMasterStrip + 3;
// Inputs to remote layer 2: the masters are never selected.
inline constexpr int kSelectableStrips = kFirstMasterStrip;

static_assert(kFirstRemoteStrip == 66 && kFirstMasterStrip == 98 && kLastStrip == 109);
