#pragma once
// Where each kind of strip starts in the console channel index (0-109): 0-47 inputs, 48-55 AUX,
// 56-63 buses, 64-65 stereo, 66-81 and 82-97 remote layers 1 and 2, 98-105 input and 106-109
// output fader-group masters (kFirstRemoteStrip and kLastStrip are in TMemAPIBasic.h).

inline constexpr int kFirstAUXStrip = 48;
inline constexpr int kFirstBusStrip = 56;
inline constexpr int kFirstStereoStrip = 64;
inline constexpr int kFirstRemote2Strip = 82;
inline constexpr int kFirstMasterStrip = 98;
inline constexpr int kFirstOutputMasterStrip = 106;

// The mixer layer window's layers of 16 strips: 0-2 the inputs, 3 AUX 1-8 then buses 1-8, 4 and
// 5 the remote layers.
inline constexpr int kStripsPerLayer = 16;
inline constexpr int kMasterLayer = 3;
