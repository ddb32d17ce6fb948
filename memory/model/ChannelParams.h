#pragma once
// Parameter numbers of the channel elements that the pairing, module and group rules read
// and write. Every element of one kind family shares the numbering (all compressors, all EQs,
// all output group elements).

#include <cstdint>

namespace PairParam {
inline constexpr uint32_t kPair = 0;
inline constexpr uint32_t kPairMS = 1; // kInputPair: mid-side
inline constexpr uint32_t kPairFS = 1; // kAUXPair: front-surround
} // namespace PairParam

namespace GateParam {
inline constexpr uint32_t kGateOn = 0;
inline constexpr uint32_t kGateLink = 1;
inline constexpr uint32_t kGateType = 5;       // 0 gate, 1 ducking
inline constexpr uint32_t kGateRange = 7;      // dB
inline constexpr uint32_t kGateThreshold = 10; // tenths of a dB
inline constexpr uint32_t kGateLast = kGateThreshold;
} // namespace GateParam

namespace DelayParam {
inline constexpr uint32_t kInDelayOn = 0;
inline constexpr uint32_t kInDelayMix = 1; // percent of the delayed signal, -100..100
} // namespace DelayParam

namespace CompParam {
inline constexpr uint32_t kCompLocComp = 0;
inline constexpr uint32_t kCompOn = 1;
inline constexpr uint32_t kCompLink = 2;
inline constexpr uint32_t kCompType = 3;
inline constexpr uint32_t kCompRatio = 6;
inline constexpr uint32_t kCompGain = 7; // tenths of a dB
inline constexpr uint32_t kCompKnee = 8;
inline constexpr uint32_t kCompThreshold = 9; // tenths of a dB
inline constexpr uint32_t kCompLast = kCompThreshold;
} // namespace CompParam

// kGEQ: the gains of bands 1-31 and the limit of their range.
namespace GeqParam {
inline constexpr uint32_t kGEQGain1 = 4;
inline constexpr uint32_t kGEQGain31 = 34;
inline constexpr uint32_t kGEQLimitType = 35;

// The range of the band gains in tenths of a dB, by kGEQLimitType 0-3.
struct GainRange
{
    int32_t min, max;
};
inline constexpr GainRange kGainRanges[] = {{-150, 150}, {-120, 120}, {-60, 60}, {-240, 0}};
} // namespace GeqParam

// kInputInsert, kBusInsert, kAUXInsert, kStereoInsert.
namespace InsertParam {
inline constexpr uint32_t kInsertOn = 0;
inline constexpr uint32_t kInsertLocInsertFirst = 1; // 0 insert before the compressor, 1 after
inline constexpr uint32_t kInsertLocInsert = 2;      // 0 pre EQ, 1 pre fader, 2 post fader
} // namespace InsertParam

namespace EqParam {
inline constexpr uint32_t kEQMode = 0;
inline constexpr uint32_t kEQLowQ = 1;
inline constexpr uint32_t kEQLowG = 3;
inline constexpr uint32_t kEQHPFOn = 4;
inline constexpr uint32_t kEQLowMidG = 7;
inline constexpr uint32_t kEQHiMidG = 10;
inline constexpr uint32_t kEQHiQ = 11;
inline constexpr uint32_t kEQHiG = 13;
inline constexpr uint32_t kEQLPFOn = 14;
inline constexpr uint32_t kEQLast = 15; // kEQOn
} // namespace EqParam

// kInputAUX: On, Pre and Level of AUX k + 1 are parameters 3k, 3k + 1 and 3k + 2.
namespace AuxSendParam {
inline constexpr uint32_t kOn = 0;
inline constexpr uint32_t kPre = 1;
inline constexpr uint32_t kLevel = 2;
inline constexpr uint32_t kPerAux = 3;
} // namespace AuxSendParam

// kInputGroup.
namespace InGroupParam {
inline constexpr uint32_t kFader1 = 0;
inline constexpr uint32_t kMute1 = 8;
inline constexpr uint32_t kDynamics1 = 16;
inline constexpr uint32_t kEQ1 = 20;
inline constexpr uint32_t kLevel = 24;
inline constexpr uint32_t kMasterFaderAsgn = 25;
inline constexpr uint32_t kMasterMuteAsgn = 26;
} // namespace InGroupParam

// kBusOutGroup, kAUXOutGroup, kMatrixOutGroup, kStereoOutGroup.
namespace OutGroupParam {
inline constexpr uint32_t kFader1 = 0;
inline constexpr uint32_t kMute1 = 4;
inline constexpr uint32_t kDynamics1 = 8;
inline constexpr uint32_t kEQ1 = 12;
inline constexpr uint32_t kLevel = 16;
inline constexpr uint32_t kMasterFaderAsgn = 17;
inline constexpr uint32_t kMasterMuteAsgn = 18;
} // namespace OutGroupParam

// kSceneInputGroup (channel 0).
namespace SceneInGroupParam {
inline constexpr uint32_t kFaderGroup1 = 0;
inline constexpr uint32_t kMuteGroup1 = 8;
inline constexpr uint32_t kDynamicsGroup1 = 16;
inline constexpr uint32_t kEQGroup1 = 20;
inline constexpr uint32_t kLevelIndex = 24;
inline constexpr uint32_t kFaderGrpMasterEnable = 25;
inline constexpr uint32_t kMuteGrpMasterEnable = 26;
} // namespace SceneInGroupParam

// kSceneOutputGroup (channel 0).
namespace SceneOutGroupParam {
inline constexpr uint32_t kFaderGroup1 = 0;
inline constexpr uint32_t kMuteGroup1 = 4;
inline constexpr uint32_t kDynamicsGroup1 = 8;
inline constexpr uint32_t kEQGroup1 = 12;
inline constexpr uint32_t kLevel = 16;
inline constexpr uint32_t kFaderGrpMasterEnable = 17;
inline constexpr uint32_t kMuteGrpMasterEnable = 18;
} // namespace SceneOutGroupParam

// kBusToStereo (channel = bus).
namespace BusToStereoParam {
inline constexpr uint32_t kBusToStereoOn = 0;
inline constexpr uint32_t kBusToStereoLevel = 1;
} // namespace BusToStereoParam

namespace FaderParam {
inline constexpr uint32_t kFader = 0;
inline constexpr uint32_t kFadeTime = 1;
// 0 dB on the 1024-step scale that faders and send levels share.
inline constexpr int32_t kNominalLevel = 823;
} // namespace FaderParam

// kSetupRemoteFunc parameter 0 (kRemoteFunction): the function that takes over the solo and
// fader-group masters.
inline constexpr int32_t kRemoteFunctionExclusive = 7;
