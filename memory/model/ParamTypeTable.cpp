// The console memory's parameter types, one row per type index: storage kind, min, max,
// default and the value-kind id. The trailing rows are kinds the console reserves but no
// parameter of this console uses.

#include "memory/model/ElementTables.h"

// A table keeps one row per line.
// clang-format off

constexpr ParamTypeDesc kParamTypeTable[kParamTypeCount] = {
    {kStorageS8, 32, 122, 73, 0x0040}, // 0 kSceneTitle/kTitle1
    {kStorageS8, 32, 122, 110, 0x0040}, // 1 kSceneTitle/kTitle2
    {kStorageS8, 32, 122, 105, 0x0040}, // 2 kSceneTitle/kTitle3
    {kStorageS8, 32, 122, 116, 0x0040}, // 3 kSceneTitle/kTitle4
    {kStorageS8, 32, 122, 105, 0x0040}, // 4 kSceneTitle/kTitle5
    {kStorageS8, 32, 122, 97, 0x0040}, // 5 kSceneTitle/kTitle6
    {kStorageS8, 32, 122, 108, 0x0040}, // 6 kSceneTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 7 kSceneTitle/kTitle8
    {kStorageS8, 32, 122, 68, 0x0040}, // 8 kSceneTitle/kTitle9
    {kStorageS8, 32, 122, 97, 0x0040}, // 9 kSceneTitle/kTitle10
    {kStorageS8, 32, 122, 116, 0x0040}, // 10 kSceneTitle/kTitle11
    {kStorageS8, 32, 122, 97, 0x0040}, // 11 kSceneTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 12 kSceneTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 13 kSceneTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 14 kSceneTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 15 kSceneTitle/kTitle16
    {kStorageU16, 6, 6, 6, 0x0100}, // 16 kSceneVersion/kVersion
    {kStorageU8, 0, 255, 0, 0x0101}, // 17 kSceneAttribute/kAttribute, 1 more
    {kStorageU16, 48, 48, 48, 0x0102}, // 18 kNumModules/kInputModuleNum
    {kStorageU16, 8, 8, 8, 0x0102}, // 19 kNumModules/kBusModuleNum
    {kStorageU16, 8, 8, 8, 0x0102}, // 20 kNumModules/kAUXModuleNum
    {kStorageU16, 0, 0, 0, 0x0102}, // 21 kNumModules/kMatrixModuleNum
    {kStorageU16, 2, 2, 2, 0x0102}, // 22 kNumModules/kStereoModuleNum
    {kStorageU16, 0, 0, 0, 0x0102}, // 23 kNumModules/kGEQModuleNum
    {kStorageU16, 4, 4, 4, 0x0102}, // 24 kNumModules/kEffectModuleNum
    {kStorageU16, 2, 2, 2, 0x0102}, // 25 kNumModules/kPlugInModuleNum
    {kStorageU16, 2, 2, 2, 0x0102}, // 26 kNumModules/kRemoteModuleNum
    {kStorageU16, 4, 4, 4, 0x0102}, // 27 kNumModules/kXN520ModuleNum
    {kStorageBit, 0, 1, 0, 0x0103}, // 28 kScenePairMode/kPairMode, 1 more
    {kStorageBit, 0, 1, 0, 0x0104}, // 29 kSceneMatrixSend/kMatrixSendPre, 1 more
    {kStorageBit, 0, 1, 0, 0x0105}, // 30 kSceneRecallSafeBus/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0106}, // 31 kSceneRecallSafeMatrix/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0107}, // 32 kSceneRecallSafeEffect/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0108}, // 33 kSceneRecallSafeEnable/kRecallSafeEnable, 1 more
    {kStorageU8, 0, 1, 1, 0x0109}, // 34 kSceneRecallSafeEnable/kRecallSafeMode
    {kStorageS32, 0, 1023, 0, 0x010A}, // 35 kSceneRecallSafeEnable/kRecallSafeIndMode
    {kStorageBit, 0, 1, 0, 0x010B}, // 36 kScenePatchLink/kOutPatchLinkOn, 1 more
    {kStorageU8, 0, 255, 0, 0x010C}, // 37 kScenePatchLink/kOutPatchLinkNo
    {kStorageU8, 0, 2, 0, 0x010D}, // 38 kScenePanMode/kPanModeAUX0102, 5 more
    {kStorageU8, 0, 2, 0, 0x010E}, // 39 kScenePanMode/kPanModeChannel
    {kStorageBit, 0, 1, 0, 0x010F}, // 40 kScenePanLink/kPanLinkAUX0102, 5 more
    {kStorageU8, 0, 3, 0, 0x0110}, // 41 kSceneSurroundMode/kSurroundMode
    {kStorageBit, 0, 1, 0, 0x0111}, // 42 kSceneInputGroup/kInFaderGroup1, 7 more
    {kStorageBit, 0, 1, 0, 0x0112}, // 43 kSceneInputGroup/kInMuteGroup1, 7 more
    {kStorageBit, 0, 1, 0, 0x0113}, // 44 kSceneInputGroup/kInDynamicsGroup1, 3 more
    {kStorageBit, 0, 1, 0, 0x0114}, // 45 kSceneInputGroup/kInEQGroup1, 3 more
    {kStorageU16, 0, 1023, 0, 0x0115}, // 46 kSceneInputGroup/kInGroupLevelIndex, 69 more
    {kStorageBit, 0, 1, 0, 0x0116}, // 47 kSceneInputGroup/kInFaderGrpMasterEnable, 1 more
    {kStorageBit, 0, 1, 0, 0x0117}, // 48 kSceneOutputGroup/kOutFaderGroup1, 3 more
    {kStorageBit, 0, 1, 0, 0x0118}, // 49 kSceneOutputGroup/kOutMuteGroup1, 3 more
    {kStorageBit, 0, 1, 0, 0x0119}, // 50 kSceneOutputGroup/kOutDynamicsGroup1, 3 more
    {kStorageBit, 0, 1, 0, 0x011A}, // 51 kSceneOutputGroup/kOutEQGroup1, 3 more
    {kStorageBit, 0, 1, 0, 0x011B}, // 52 kSceneOutputGroup/kOutFaderGrpMasterEnable, 1 more
    {kStorageBit, 0, 1, 0, 0x011C}, // 53 kInputPhase/kPhase, 1 more
    {kStorageBit, 0, 1, 0, 0x011D}, // 54 kInputPair/kPair, 4 more
    {kStorageBit, 0, 1, 0, 0x011E}, // 55 kInputInsert/kInsertOn, 4 more
    {kStorageBit, 0, 1, 1, 0x011F}, // 56 kInputInsert/kInsertLocInsertFirst, 4 more
    {kStorageU8, 0, 2, 0, 0x0120}, // 57 kInputInsert/kInsertLocInsert
    {kStorageBit, 0, 1, 1, 0x0121}, // 58 kInputChannelOn/kChannelOn, 9 more
    {kStorageS8, -63, 63, 0, 0x0122}, // 59 kInputChannelPan/kChannelPan, 23 more
    {kStorageU16, 0, 1023, 0, 0x0123}, // 60 kInputFader/kFader, 1 more
    {kStorageU16, 0, 300, 0, 0x0124}, // 61 kInputFader/kFadeTime, 13 more
    {kStorageS16, -960, 120, 0, 0x0125}, // 62 kInputAttenuator/kAtt, 4 more
    {kStorageU8, 0, 3, 0, 0x0126}, // 63 kInputAttenuator/kAttBitShift, 4 more
    {kStorageBit, 0, 1, 0, 0x0127}, // 64 kInputGate/kGateOn, 1 more
    {kStorageU8, 0, 7, 0, 0x0128}, // 65 kInputGate/kGateKeyAUX
    {kStorageBit, 0, 1, 0, 0x0129}, // 66 kInputGate/kGateType, 1 more
    {kStorageU8, 0, 120, 0, 0x012A}, // 67 kInputGate/kGateAttack
    {kStorageS8, -70, 0, -56, 0x012B}, // 68 kInputGate/kGateRange
    {kStorageU8, 0, 215, 60, 0x012C}, // 69 kInputGate/kGateHold
    {kStorageU8, 0, 159, 44, 0x012D}, // 70 kInputGate/kGateDecay
    {kStorageS16, -540, 0, -260, 0x012E}, // 71 kInputGate/kGateThreshold
    {kStorageBit, 0, 1, 1, 0x012F}, // 72 kInputComp/kCompLocComp, 4 more
    {kStorageBit, 0, 1, 0, 0x0130}, // 73 kInputComp/kCompOn, 4 more
    {kStorageBit, 0, 1, 0, 0x0131}, // 74 kInputComp/kCompLink, 4 more
    {kStorageU8, 0, 3, 0, 0x0132}, // 75 kInputComp/kCompType, 4 more
    {kStorageU8, 0, 120, 60, 0x0133}, // 76 kInputComp/kCompAttack, 4 more
    {kStorageU8, 0, 159, 37, 0x0134}, // 77 kInputComp/kCompRelease, 4 more
    {kStorageU8, 0, 15, 6, 0x0135}, // 78 kInputComp/kCompRatio, 4 more
    {kStorageU8, 0, 180, 0, 0x0136}, // 79 kInputComp/kCompGain, 4 more
    {kStorageU8, 0, 89, 2, 0x0137}, // 80 kInputComp/kCompKnee, 4 more
    {kStorageS16, -540, 0, -80, 0x0138}, // 81 kInputComp/kCompThreshold, 4 more
    {kStorageU8, 0, 1, 0, 0x0139}, // 82 kInputEQ/kEQMode, 4 more
    {kStorageU8, 0, 44, 41, 0x013A}, // 83 kInputEQ/kEQLowQ, 4 more
    {kStorageU8, 5, 124, 36, 0x013B}, // 84 kInputEQ/kEQLowF, 4 more
    {kStorageS16, -180, 180, 0, 0x013C}, // 85 kInputEQ/kEQLowG, 19 more
    {kStorageBit, 0, 1, 1, 0x013D}, // 86 kInputEQ/kEQHPFOn, 4 more
    {kStorageU8, 0, 40, 23, 0x013A}, // 87 kInputEQ/kEQLowMidQ, 4 more
    {kStorageU8, 5, 124, 72, 0x013B}, // 88 kInputEQ/kEQLowMidF, 4 more
    {kStorageU8, 0, 40, 23, 0x013A}, // 89 kInputEQ/kEQHiMidQ, 4 more
    {kStorageU8, 5, 124, 96, 0x013B}, // 90 kInputEQ/kEQHiMidF, 4 more
    {kStorageU8, 0, 43, 42, 0x013A}, // 91 kInputEQ/kEQHiQ, 4 more
    {kStorageU8, 5, 124, 112, 0x013B}, // 92 kInputEQ/kEQHiF, 4 more
    {kStorageBit, 0, 1, 1, 0x013E}, // 93 kInputEQ/kEQLPFOn, 4 more
    {kStorageBit, 0, 1, 1, 0x013F}, // 94 kInputEQ/kEQOn, 4 more
    {kStorageU8, 0, 255, 0, 0x0140}, // 95 kInputSurround/kSurroundLFE
    {kStorageS8, -99, 99, 0, 0x0141}, // 96 kInputDelay/kInDelayFBGain
    {kStorageU16, 0, 43400, 0, 0x0142}, // 97 kInputDelay/kInDelayTime, 1 more
    {kStorageBit, 0, 1, 0, 0x0143}, // 98 kInputRouting/kRoutingStereo, 1 more
    {kStorageBit, 0, 1, 0, 0x0144}, // 99 kInputRouting/kRoutingDirect, 1 more
    {kStorageBit, 0, 1, 0, 0x0145}, // 100 kInputRouting/kRoutingBus1, 7 more
    {kStorageBit, 0, 1, 0, 0x0146}, // 101 kInputAUX/kAUX1Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x0147}, // 102 kInputAUX/kAUX2Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x0148}, // 103 kInputAUX/kAUX3Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x0149}, // 104 kInputAUX/kAUX4Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x014A}, // 105 kInputAUX/kAUX5Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x014B}, // 106 kInputAUX/kAUX6Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x014C}, // 107 kInputAUX/kAUX7Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x014D}, // 108 kInputAUX/kAUX8Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x014E}, // 109 kInputAUX/kAUX9Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x014F}, // 110 kInputAUX/kAUX10Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x0150}, // 111 kInputAUX/kAUX11Pre, 1 more
    {kStorageBit, 0, 1, 0, 0x0151}, // 112 kInputAUX/kAUX12Pre, 1 more
    {kStorageU8, 0, 6, 0, 0x0152}, // 113 kInputSurround/kSurroundDirection
    {kStorageU8, 0, 7, 0, 0x0153}, // 114 kInputSurround/kSurroundPattLink
    {kStorageU8, 0, 255, 0, 0x0154}, // 115 kInputSurround/kSurroundDiv, 1 more
    {kStorageS8, -63, 63, 0, 0x0155}, // 116 kInputSurround/kSurroundX
    {kStorageS8, -63, 63, 0, 0x0156}, // 117 kInputSurround/kSurroundY
    {kStorageS8, -63, 63, 0, 0x0157}, // 118 kInputSurround/kSurroundWidth
    {kStorageS8, -63, 63, 0, 0x0158}, // 119 kInputSurround/kSurroundDepth
    {kStorageS8, -63, 63, 0, 0x0159}, // 120 kInputSurround/kSurroundOffsetX
    {kStorageS8, -63, 63, 0, 0x015A}, // 121 kInputSurround/kSurroundOffsetY
    {kStorageBit, 0, 1, 0, 0x015B}, // 122 kInputSurround/kSurroundDivLink, 1 more
    {kStorageBit, 0, 1, 0, 0x015C}, // 123 kInputGroup/kInGroupFader1, 7 more
    {kStorageBit, 0, 1, 0, 0x015D}, // 124 kInputGroup/kInGroupMute1, 7 more
    {kStorageBit, 0, 1, 0, 0x015E}, // 125 kInputGroup/kInGroupDynamics1, 3 more
    {kStorageBit, 0, 1, 0, 0x015F}, // 126 kInputGroup/kInGroupEQ1, 3 more
    {kStorageU8, 0, 8, 0, 0x0160}, // 127 kInputGroup/kInMasterFaderAsgn
    {kStorageU8, 0, 8, 0, 0x0161}, // 128 kInputGroup/kInMasterMuteAsgn
    {kStorageU16, 0, 1023, 1023, 0x0123}, // 129 kBusFader/kFader, 2 more
    {kStorageBit, 0, 1, 0, 0x0162}, // 130 kBusDelay/kOutDelayOn, 3 more
    {kStorageU16, 0, 29100, 0, 0x0163}, // 131 kBusDelay/kOutDelayTime, 3 more
    {kStorageBit, 0, 1, 0, 0x0164}, // 132 kBusToMatrix/kBusToMatrix1On, 2 more
    {kStorageBit, 0, 1, 0, 0x0165}, // 133 kBusToMatrix/kBusToMatrix2On, 2 more
    {kStorageBit, 0, 1, 0, 0x0166}, // 134 kBusToMatrix/kBusToMatrix3On, 2 more
    {kStorageBit, 0, 1, 0, 0x0167}, // 135 kBusToMatrix/kBusToMatrix4On, 2 more
    {kStorageBit, 0, 1, 0, 0x0168}, // 136 kBusToMatrix/kBusToMatrix5On, 2 more
    {kStorageBit, 0, 1, 0, 0x0169}, // 137 kBusToMatrix/kBusToMatrix6On, 2 more
    {kStorageBit, 0, 1, 0, 0x016A}, // 138 kBusToMatrix/kBusToMatrix7On, 2 more
    {kStorageBit, 0, 1, 0, 0x016B}, // 139 kBusToMatrix/kBusToMatrix8On, 2 more
    {kStorageBit, 0, 1, 0, 0x016C}, // 140 kBusOutGroup/kBusGroupFader1, 15 more
    {kStorageBit, 0, 1, 0, 0x016D}, // 141 kBusOutGroup/kBusGroupMute1, 15 more
    {kStorageBit, 0, 1, 0, 0x016E}, // 142 kBusOutGroup/kBusGroupDynamics1, 15 more
    {kStorageBit, 0, 1, 0, 0x016F}, // 143 kBusOutGroup/kBusGroupEQ1, 15 more
    {kStorageU8, 0, 4, 0, 0x0170}, // 144 kBusOutGroup/kOutMasterFaderAsgn, 3 more
    {kStorageU8, 0, 4, 0, 0x0171}, // 145 kBusOutGroup/kOutMasterMuteAsgn, 3 more
    {kStorageBit, 0, 1, 0, 0x0172}, // 146 kAUXPair/kPairFS, 1 more
    {kStorageBit, 0, 1, 0, 0x0173}, // 147 kGEQ/kGEQOn, 1 more
    {kStorageU8, 0, 255, 0, 0x0174}, // 148 kGEQ/kGEQLinkType, 1 more
    {kStorageBit, 0, 1, 0, 0x0175}, // 149 kGEQ/kGEQFlat, 1 more
    {kStorageS16, -240, 150, 0, 0x0176}, // 150 kGEQ/kGEQGain1, 29 more
    {kStorageS16, -240, 150, 0, 0x0176}, // 151 kGEQ/kGEQGain31
    {kStorageU8, 0, 255, 0, 0x0177}, // 152 kGEQ/kGEQNotch1Q, 1 more
    {kStorageU16, 0, 0, 0, 0x0178}, // 153 kGEQ/kGEQReserved
    {kStorageS8, 32, 122, 82, 0x0040}, // 154 kEffect/kEffectTitle1
    {kStorageS8, 32, 122, 101, 0x0040}, // 155 kEffect/kEffectTitle2
    {kStorageS8, 32, 122, 118, 0x0040}, // 156 kEffect/kEffectTitle3
    {kStorageS8, 32, 122, 101, 0x0040}, // 157 kEffect/kEffectTitle4
    {kStorageS8, 32, 122, 114, 0x0040}, // 158 kEffect/kEffectTitle5
    {kStorageS8, 32, 122, 98, 0x0040}, // 159 kEffect/kEffectTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 160 kEffect/kEffectTitle7
    {kStorageS8, 32, 122, 72, 0x0040}, // 161 kEffect/kEffectTitle8
    {kStorageS8, 32, 122, 97, 0x0040}, // 162 kEffect/kEffectTitle9
    {kStorageS8, 32, 122, 108, 0x0040}, // 163 kEffect/kEffectTitle10
    {kStorageS8, 32, 122, 108, 0x0040}, // 164 kEffect/kEffectTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 165 kEffect/kEffectTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 166 kEffect/kEffectTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 167 kEffect/kEffectTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 168 kEffect/kEffectTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 169 kEffect/kEffectTitle16
    {kStorageU16, 0, 16383, 0, 0x0179}, // 170 kEffect/kEffectParam1, 63 more
    {kStorageU8, 0, 100, 100, 0x017A}, // 171 kEffect/kEffectMix
    {kStorageU8, 0, 67, 0, 0x017B}, // 172 kEffect/kEffectType
    {kStorageU16, 25, 300, 120, 0x017C}, // 173 kEffect/kEffectBPM, 1 more
    {kStorageBit, 0, 1, 0, 0x017D}, // 174 kEffect/kEffectBypass, 1 more
    {kStorageU8, 0, 1, 1, 0x017E}, // 175 kEffect/kEffectUtility
    {kStorageU8, 0, 0, 0, 0x017F}, // 176 kEffect/kEffectReserved, 2 more
    {kStorageS32, 0, 86399999, 0, 0x0180}, // 177 kPlugin/kPluginMakerID, 51 more
    {kStorageU16, 0, 16383, 0, 0x0181}, // 178 kPlugin/kPluginVersionID, 1 more
    {kStorageU8, 0, 255, 0, 0x0182}, // 179 kPlugin/kPluginTarget, 1 more
    {kStorageU16, 0, 7, 0, 0x0183}, // 180 kPlugin/kPluginBank
    {kStorageU8, 0, 255, 0, 0x0184}, // 181 kPlugin/kPluginKnobData1, 31 more
    {kStorageBit, 0, 1, 0, 0x0185}, // 182 kXN520/kXN520Phantom1, 7 more
    {kStorageU8, 0, 255, 0, 0x0186}, // 183 kXN520/kXN520Gain1, 7 more
    {kStorageBit, 0, 1, 0, 0x0187}, // 184 kXN520/kXN520HPFOn1, 7 more
    {kStorageU16, 0, 16383, 0, 0x0188}, // 185 kXN520/kXN520HPFF1, 7 more
    {kStorageU8, 0, 255, 0, 0x0189}, // 186 kXN520/kHADevice, 1 more
    {kStorageBit, 0, 1, 0, 0x018A}, // 187 kRemote/kRemoteChannelOn1, 23 more
    {kStorageU8, 0, 255, 0, 0x018B}, // 188 kRemote/kRemoteEncoder1, 23 more
    {kStorageU8, 0, 6, 0, 0x018C}, // 189 kRemote/kRemoteTarget
    {kStorageU16, 0, 1023, 823, 0x0123}, // 190 kInFaderGrpMaster/kFader, 1 more
    {kStorageBit, 0, 1, 0, 0x018D}, // 191 kInMuteGrpMaster/kMasterMute, 1 more
    {kStorageBit, 0, 1, 0, 0x018E}, // 192 kOutMuteGrpMaster/kMasterMute, 1 more
    {kStorageU8, 0, 255, 0, 0x018F}, // 193 kAuxSendPrePoint/kPrePoint, 1 more
    {kStorageBit, 0, 1, 0, 0x0190}, // 194 kSceneRecallSafePlugIn/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0191}, // 195 kSceneRecallSafeInMasterFader/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0192}, // 196 kSceneRecallSafeOutMasterFader/kRecallSafeIndex, 1 more
    {kStorageU16, 0, 65535, 0, 0x0193}, // 197 kSceneCheckSum/kSceneCheckSumIndex, 1 more
    {kStorageU16, 0, 152, 0, 0x0194}, // 198 kChannelInsertInput/kChannelInsert, 4 more
    {kStorageU16, 0, 146, 0, 0x0194}, // 199 kEffectInput/kEffectIn1, 7 more
    {kStorageS8, 32, 122, 32, 0x0040}, // 200 kInputChannelName/kChannelNameShort1, 574 more
    {kStorageU16, 0, 195, 0, 0x0194}, // 201 kSlotOutput/kSlotOut1, 16 more
    {kStorageU16, 0, 114, 0, 0x0194}, // 202 kDirectOut/kDirectOutIndex
    {kStorageU16, 0, 56, 0, 0x0194}, // 203 kBusCascadeInput/kBusCascadeIn, 3 more
    {kStorageBit, 0, 1, 0, 0x0195}, // 204 kSetupPreference/kPreference, 1 more
    {kStorageU8, 0, 255, 0, 0x0196}, // 205 kSetupDelayFunc/kDelayFuncNote, 1 more
    {kStorageU16, 0, 16383, 0, 0x0197}, // 206 kSetupGPIFunc/kGPIFunc, 1 more
    {kStorageU8, 0, 255, 0, 0x0198}, // 207 kSetupEncoderFunc/kEncoderFunc, 1 more
    {kStorageU8, 0, 255, 0, 0x0199}, // 208 kSetupUserDefine/kUserDefineBankCh1, 15 more
    {kStorageU8, 0, 255, 0, 0x019A}, // 209 kSetupUserDefine/kUserDefineBankMem1, 15 more
    {kStorageU8, 0, 255, 0, 0x019B}, // 210 kSetupXN520/kSetupXN520Port, 1 more
    {kStorageBit, 0, 1, 0, 0x019C}, // 211 kSetupXN520/kSetupXN520Phantom1, 7 more
    {kStorageU8, 0, 7, 0, 0x019D}, // 212 kSetupRemoteFunc/kRemoteFunction
    {kStorageBit, 0, 1, 0, 0x019E}, // 213 kSetupTalkback/kTalkbackADOn, 1 more
    {kStorageU8, 0, 255, 0, 0x019F}, // 214 kSetupTalkback/kTalkbackADCh, 1 more
    {kStorageS8, -96, 0, 0, 0x01A0}, // 215 kSetupTalkback/kTalkbackDimmLevel
    {kStorageBit, 0, 1, 0, 0x01A1}, // 216 kSetupTalkbackSlot/kTalkbackSlot1, 15 more
    {kStorageBit, 0, 1, 0, 0x01A2}, // 217 kSetupTalkbackOmni/kTalkbackOmni1, 15 more
    {kStorageU8, 0, 255, 0, 0x01A3}, // 218 kSetupMeterSetup/kMeterSetupOutPoint, 1 more
    {kStorageBit, 0, 1, 0, 0x01A4}, // 219 kSetupMeterSetup/kMeterSetupLayerSwMB, 1 more
    {kStorageBit, 0, 1, 0, 0x01A5}, // 220 kSetupMeterSetup/kMeterSetupFollowLayer, 1 more
    {kStorageBit, 0, 1, 0, 0x01A6}, // 221 kSetupMeterSetup/kMeterSetupPeakHold
    {kStorageBit, 0, 1, 0, 0x01A7}, // 222 kSetupMeterSetup/kMeterSetupModeMaster, 1 more
    {kStorageU8, 0, 255, 0, 0x01A8}, // 223 kSetupMachineControl/kMachineLocTime1Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01A9}, // 224 kSetupMachineControl/kMachineLocTime1Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01AA}, // 225 kSetupMachineControl/kMachineLocTime2Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01AB}, // 226 kSetupMachineControl/kMachineLocTime2Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01AC}, // 227 kSetupMachineControl/kMachineLocTime3Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01AD}, // 228 kSetupMachineControl/kMachineLocTime3Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01AE}, // 229 kSetupMachineControl/kMachineLocTime4Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01AF}, // 230 kSetupMachineControl/kMachineLocTime4Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01B0}, // 231 kSetupMachineControl/kMachineLocTime5Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01B1}, // 232 kSetupMachineControl/kMachineLocTime5Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01B2}, // 233 kSetupMachineControl/kMachineLocTime6Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01B3}, // 234 kSetupMachineControl/kMachineLocTime6Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01B4}, // 235 kSetupMachineControl/kMachineLocTime7Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01B5}, // 236 kSetupMachineControl/kMachineLocTime7Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01B6}, // 237 kSetupMachineControl/kMachineLocTime8Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01B7}, // 238 kSetupMachineControl/kMachineLocTime8Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01B8}, // 239 kSetupMachineControl/kMachineInTimeMinute, 1 more
    {kStorageU8, 0, 255, 0, 0x01B9}, // 240 kSetupMachineControl/kMachineInTimeFrame, 1 more
    {kStorageU8, 0, 255, 0, 0x01BA}, // 241 kSetupMachineControl/kMachineOutTimeMinute, 1 more
    {kStorageU8, 0, 255, 0, 0x01BB}, // 242 kSetupMachineControl/kMachineOutTimeFrame, 1 more
    {kStorageU8, 0, 255, 0, 0x01BC}, // 243 kSetupMachineControl/kMachineRtzTimeMinute, 1 more
    {kStorageU8, 0, 255, 0, 0x01BD}, // 244 kSetupMachineControl/kMachineRtzTimeFrame, 1 more
    {kStorageU8, 0, 255, 0, 0x01BE}, // 245 kSetupMachineControl/kMachinePostRollTime, 1 more
    {kStorageU8, 0, 255, 0, 0x01BF}, // 246 kSetupMachineControl/kMachinePreRollBeat, 1 more
    {kStorageU8, 0, 255, 0, 0x01C0}, // 247 kSetupMachineControl/kMachineRollBackBeat, 1 more
    {kStorageU8, 0, 255, 0, 0x01C1}, // 248 kAutomixEditBank/kEditBankNo, 1 more
    {kStorageU8, 0, 255, 0, 0x01C2}, // 249 kAutomixEditBank/kEditBankTime1Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01C3}, // 250 kAutomixEditBank/kEditBankTime1Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01C4}, // 251 kAutomixEditBank/kEditBankTime2Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01C5}, // 252 kAutomixEditBank/kEditBankTime2Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01C6}, // 253 kAutomixEditBank/kEditBankTime3Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01C7}, // 254 kAutomixEditBank/kEditBankTime3Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01C8}, // 255 kAutomixEditBank/kEditBankTime4Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01C9}, // 256 kAutomixEditBank/kEditBankTime4Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01CA}, // 257 kAutomixEditBank/kEditBankTime5Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01CB}, // 258 kAutomixEditBank/kEditBankTime5Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01CC}, // 259 kAutomixEditBank/kEditBankTime6Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01CD}, // 260 kAutomixEditBank/kEditBankTime6Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01CE}, // 261 kAutomixEditBank/kEditBankTime7Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01CF}, // 262 kAutomixEditBank/kEditBankTime7Frame, 1 more
    {kStorageU8, 0, 255, 0, 0x01D0}, // 263 kAutomixEditBank/kEditBankTime8Minute, 1 more
    {kStorageU8, 0, 255, 0, 0x01D1}, // 264 kAutomixEditBank/kEditBankTime8Frame, 1 more
    {kStorageS32, 0, 86399999, 0, 0x0180}, // 265 kAutomixEditBank/kEditBankClock8
    {kStorageBit, 0, 1, 0, 0x01D2}, // 266 kSetupArmingGroup/kArmingGrouptr1, 23 more
    {kStorageU8, 0, 255, 0, 0x01D3}, // 267 kSetupMachineConfig/kMachineConfigID, 1 more
    {kStorageU8, 0, 255, 0, 0x01D4}, // 268 kSetupMachineConfig/kMachineConfigTransport, 1 more
    {kStorageU8, 0, 255, 0, 0x01D5}, // 269 kSetupMachineConfig/kMachineConfigPortPortNum, 1 more
    {kStorageBit, 0, 1, 0, 0x01D6}, // 270 kSetupMachineConfig/kMachineConfigMTR, 1 more
    {kStorageU8, 0, 255, 0, 0x01D7}, // 271 kSetupTrackConfig/kTrackConfigTrack, 1 more
    {kStorageU8, 0, 255, 0, 0x01D8}, // 272 kSetupMasterConfig/kMasterConfigTrack, 1 more
    {kStorageU8, 0, 255, 0, 0x01D9}, // 273 kSetupPluginUDTPort/kPluginPortPortNum, 1 more
    {kStorageBit, 0, 1, 0, 0x01DA}, // 274 kSetupPluginUDTPort/kPluginRemoteEnable, 1 more
    {kStorageU8, 0, 255, 0, 0x01DB}, // 275 kSetupPluginUDTPort/kPluginRemoteBank, 1 more
    {kStorageS32, -8388608, 8388607, 0, 0x01DC}, // 276 kSetupPluginUDFKnob/kPluginKnobMin
    {kStorageS32, -8388608, 8388607, 0, 0x01DD}, // 277 kSetupPluginUDFKnob/kPluginKnobMax
    {kStorageU16, 0, 16383, 0, 0x01DE}, // 278 kSetupPluginUDFKnob/kPluginKnobDataForm1, 15 more
    {kStorageU8, 0, 6, 0, 0x01DF}, // 279 kSetupRemote/kSetupRemoteTarget
    {kStorageBit, 0, 1, 0, 0x01E0}, // 280 kSetupRemote/kSetupRemoteEnable, 1 more
    {kStorageBit, 0, 1, 0, 0x01E1}, // 281 kSetupRemote/kSetupRemoteFdLearn, 1 more
    {kStorageU8, 0, 255, 0, 0x01E2}, // 282 kSetupRemote/kSetupRemoteTerminal, 1 more
    {kStorageBit, 0, 1, 0, 0x01E3}, // 283 kSetupRemoteUDFBank/kRemoteSwOnLatch, 1 more
    {kStorageU16, 0, 258, 258, 0x01E4}, // 284 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat1, 2 more
    {kStorageU16, 0, 258, 257, 0x01E4}, // 285 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat2, 44 more
    {kStorageU8, 0, 255, 0, 0x01E5}, // 286 kSetupRemoteFreeChAss/kRemoteFreeChAssign1, 23 more
    {kStorageU8, 0, 24, 0, 0x01E6}, // 287 kSetupDIOParam/kDIOWcMaster
    {kStorageBit, 0, 1, 0, 0x01E7}, // 288 kSetupDIOParam/kDIOSRC2TrD2In, 1 more
    {kStorageBit, 0, 1, 0, 0x01E8}, // 289 kSetupDIOParam/kDIOSRC2TrD1Out, 1 more
    {kStorageBit, 0, 1, 0, 0x01E9}, // 290 kSetupDIOParam/kDIOSRC2TrD3Out, 1 more
    {kStorageU8, 0, 255, 0, 0x01EA}, // 291 kSetupDIOParam/kDIOFs2TrD1Out, 1 more
    {kStorageU8, 0, 255, 0, 0x01EB}, // 292 kSetupDIOParam/kDIOFs2TrD3Out, 1 more
    {kStorageBit, 0, 1, 0, 0x01EC}, // 293 kSetupDIOParam/kDIOHighFsFormInSL1, 5 more
    {kStorageBit, 0, 1, 0, 0x01ED}, // 294 kSetupDIOParam/kDIOHighFsFormOutSL1, 5 more
    {kStorageBit, 0, 1, 0, 0x01EE}, // 295 kSetupDIOParam/kDIOSL1SRC34Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01EF}, // 296 kSetupDIOParam/kDIOSL1SRC78Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F0}, // 297 kSetupDIOParam/kDIOSL2SRC34Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F1}, // 298 kSetupDIOParam/kDIOSL2SRC78Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F2}, // 299 kSetupDIOParam/kDIOSL3SRC34Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F3}, // 300 kSetupDIOParam/kDIOSL3SRC78Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F4}, // 301 kSetupDIOParam/kDIOSL4SRC34Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F5}, // 302 kSetupDIOParam/kDIOSL4SRC78Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F6}, // 303 kSetupDIOParam/kDIOSL5SRC34Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F7}, // 304 kSetupDIOParam/kDIOSL5SRC78Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F8}, // 305 kSetupDIOParam/kDIOSL6SRC34Bt, 1 more
    {kStorageBit, 0, 1, 0, 0x01F9}, // 306 kSetupDIOParam/kDIOSL6SRC78Bt, 1 more
    {kStorageU8, 0, 255, 0, 0x01FA}, // 307 kSetupDIOParam/kDIOSL1SRC34Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x01FB}, // 308 kSetupDIOParam/kDIOSL1SRC78Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x01FC}, // 309 kSetupDIOParam/kDIOSL2SRC34Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x01FD}, // 310 kSetupDIOParam/kDIOSL2SRC78Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x01FE}, // 311 kSetupDIOParam/kDIOSL3SRC34Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x01FF}, // 312 kSetupDIOParam/kDIOSL3SRC78Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x0200}, // 313 kSetupDIOParam/kDIOSL4SRC34Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x0201}, // 314 kSetupDIOParam/kDIOSL4SRC78Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x0202}, // 315 kSetupDIOParam/kDIOSL5SRC34Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x0203}, // 316 kSetupDIOParam/kDIOSL5SRC78Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x0204}, // 317 kSetupDIOParam/kDIOSL6SRC34Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x0205}, // 318 kSetupDIOParam/kDIOSL6SRC78Fs, 1 more
    {kStorageU8, 0, 255, 0, 0x0206}, // 319 kSetupDIODitherSlot/kDitherBit0102, 7 more
    {kStorageU8, 0, 255, 0, 0x0207}, // 320 kSetupDIODitherD2Tr/kDitherTr1, 2 more
    {kStorageBit, 0, 1, 0, 0x0208}, // 321 kSetupDIOCascade/kDIOCascadeBus1, 7 more
    {kStorageBit, 0, 1, 0, 0x0209}, // 322 kSetupDIOCascade/kDIOCascadeAUX1, 11 more
    {kStorageBit, 0, 1, 0, 0x020A}, // 323 kSetupDIOCascade/kDIOCascadeStereo, 1 more
    {kStorageS8, -96, 0, 0, 0x020B}, // 324 kSetupDIOCascade/kDIOCascadeAttBus1, 7 more
    {kStorageS8, -96, 0, 0, 0x020C}, // 325 kSetupDIOCascade/kDIOCascadeAttAUX1, 11 more
    {kStorageS8, -96, 0, 0, 0x020D}, // 326 kSetupDIOCascade/kDIOCascadeAttSolo
    {kStorageS8, -96, 0, 0, 0x020E}, // 327 kSetupDIOCascade/kDIOCascadeAttStereo
    {kStorageBit, 0, 1, 0, 0x020F}, // 328 kSetupDIOCascade/kDIOCascadeMode, 1 more
    {kStorageBit, 0, 1, 0, 0x0210}, // 329 kSoloSafeInput/kSoloSafeInputIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0211}, // 330 kSoloSafeAUX/kSoloSafeAUXIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0212}, // 331 kSoloSafeStereo/kSoloSafeStereoIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x0213}, // 332 kSetupSolo/kSoloSel, 1 more
    {kStorageS8, -96, 0, 0, 0x0214}, // 333 kSetupSolo/kSoloDimmLevel
    {kStorageS8, -96, 0, 0, 0x0215}, // 334 kSetupSolo/kSoloSoloLevel
    {kStorageU8, 0, 255, 0, 0x0216}, // 335 kSetupSolo/kSoloStatus, 1 more
    {kStorageBit, 0, 1, 0, 0x0217}, // 336 kSetupSolo/kSoloFollowPan, 1 more
    {kStorageBit, 0, 1, 0, 0x0218}, // 337 kSetupSolo/kSoloFaderRelease, 1 more
    {kStorageBit, 0, 1, 0, 0x0219}, // 338 kSetupSoloChOn/kSoloChSafe, 1 more
    {kStorageBit, 0, 1, 0, 0x021A}, // 339 kSetupSoloMasterOn/kSoloMasterOn, 1 more
    {kStorageBit, 0, 1, 0, 0x021B}, // 340 kSetupSoloMasterOn/kSoloMasterTotalOn, 1 more
    {kStorageU8, 0, 3, 2, 0x021C}, // 341 kSetupSurrMonitor/kMonitorMatrix
    {kStorageS8, -96, 0, 0, 0x021D}, // 342 kSetupSurrMonitor/kMonitorMatrix1ATT1, 3 more
    {kStorageS8, -96, 0, 0, 0x021E}, // 343 kSetupSurrMonitor/kMonitorMatrix2ATT1, 4 more
    {kStorageS8, -96, 0, 0, 0x021F}, // 344 kSetupSurrMonitor/kMonitorMatrix3ATT1, 2 more
    {kStorageS8, -96, 0, 0, 0x0220}, // 345 kSetupSurrMonitor/kMonitorMatrix4ATT1
    {kStorageU8, 0, 7, 0, 0x0221}, // 346 kSetupSurrMonitor/kBassManagePattern
    {kStorageU8, 0, 3, 1, 0x0222}, // 347 kSetupSurrMonitor/kBassManageHPF, 2 more
    {kStorageU8, 0, 3, 1, 0x0223}, // 348 kSetupSurrMonitor/kBassManageLPF1, 1 more
    {kStorageS8, -12, 0, 0, 0x0224}, // 349 kSetupSurrMonitor/kBassManageATT, 1 more
    {kStorageU8, 0, 10, 10, 0x0225}, // 350 kSetupSurrMonitor/kBassManageAMP
    {kStorageBit, 0, 1, 0, 0x0226}, // 351 kSetupSurrMonitor/kSurrMonitorAttBusOn, 1 more
    {kStorageBit, 0, 1, 0, 0x0227}, // 352 kSetupSurrMonitor/kMonitorBusSolo, 1 more
    {kStorageBit, 0, 1, 0, 0x0228}, // 353 kSetupSurrMonitor/kSurrMonitorSPL85, 1 more
    {kStorageU8, 0, 127, 0, 0x0229}, // 354 kSetupSurrMonitor/kMonitorSurrSPL85Level
    {kStorageBit, 0, 1, 0, 0x022A}, // 355 kSetupSurrMonitor/kSpeakerOscRotOn, 1 more
    {kStorageU8, 0, 255, 0, 0x022B}, // 356 kSetupSurrMonitor/kSpeakerOscSel, 1 more
    {kStorageS8, -96, 0, 0, 0x022C}, // 357 kSetupSurrMonitor/kMonitorMatrix5ATT1, 1 more
    {kStorageS8, -96, 0, 0, 0x022D}, // 358 kSetupSurrMonitor/kMonitorMatrix6ATT1, 1 more
    {kStorageS8, -96, 0, 0, 0x022E}, // 359 kSetupSurrMonitor/kMonitorMatrix7ATT1, 4 more
    {kStorageS8, -96, 0, 0, 0x022F}, // 360 kSetupSurrMonitor/kMonitorMatrix8ATT1, 5 more
    {kStorageBit, 0, 1, 0, 0x0230}, // 361 kSetupSurrMonitor/kSnapToSPL85, 1 more
    {kStorageBit, 0, 1, 0, 0x0231}, // 362 kSetupSurrMoniAssign/kMonitorAssign1, 1 more
    {kStorageS16, -960, 960, 0, 0x0232}, // 363 kSetupSurrMoniBus/kSurrMonitorAtt
    {kStorageU16, 0, 16383, 0, 0x0233}, // 364 kSetupSurrMoniBus/kSurrMonitorDly, 1 more
    {kStorageBit, 0, 1, 0, 0x0234}, // 365 kSetupSurrMoniBus/kMonitorBusOnBK, 1 more
    {kStorageBit, 0, 1, 0, 0x0235}, // 366 kSetupSurrMoniBus/kSpeakerOscBusBK, 1 more
    {kStorageU8, 0, 255, 0, 0x0236}, // 367 kSetupSurrMonitorPatch/kSurrMonitorPatchCh1, 7 more
    {kStorageU8, 0, 255, 0, 0x0237}, // 368 kSetupSurrMonitorPatch/kSurrStMonitorPatchCh1, 7 more
    {kStorageU8, 0, 255, 0, 0x0238}, // 369 kSetupSurrMonitorPatch/kSurr31MonitorPatchCh1, 7 more
    {kStorageU8, 0, 255, 0, 0x0239}, // 370 kSetupSurrMonitorPatch/kSurr61MonitorPatchCh1, 7 more
    {kStorageBit, 0, 1, 0, 0x023A}, // 371 kMuteSafeBus/kMuteSafeBusIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x023B}, // 372 kMuteSafeMatrix/kMuteSafeMatrixIndex, 1 more
    {kStorageU8, 0, 255, 0, 0x023C}, // 373 kSetupAutomixSetup/kAutomixTimRef, 1 more
    {kStorageBit, 0, 1, 0, 0x023D}, // 374 kSetupAutomixSetup/kAutomixMotorOff, 1 more
    {kStorageS32, -86399999, 86399999, 0, 0x023E}, // 375 kSetupAutomixSetup/kAutomixOffset
    {kStorageBit, 0, 1, 0, 0x023F}, // 376 kSetupAutomixSetup/kAutomixAmixEnable, 1 more
    {kStorageBit, 0, 1, 0, 0x0240}, // 377 kSetupAutomixSetup/kAutomixRelative, 1 more
    {kStorageU16, 0, 16383, 0, 0x0241}, // 378 kSetupAutomixSetup/kAutomixTouchOut, 1 more
    {kStorageBit, 0, 1, 0, 0x0242}, // 379 kSetupAutomixSetup/kAutomixChOn, 1 more
    {kStorageBit, 0, 1, 0, 0x0243}, // 380 kSetupAutomixSetup/kAutomixEQ, 1 more
    {kStorageBit, 0, 1, 0, 0x0244}, // 381 kSetupAutomixSetup/kAutomixAUXOn, 1 more
    {kStorageBit, 0, 1, 0, 0x0245}, // 382 kSetupAutomixSetup/kAutomixSurr, 1 more
    {kStorageU8, 0, 255, 0, 0x0246}, // 383 kSetupAutomixSetup/kAutomixAccuracy, 1 more
    {kStorageU8, 0, 255, 0, 0x0247}, // 384 kSetupAutomixSetup/kAutomixSyncDropMTC, 1 more
    {kStorageU8, 0, 255, 0, 0x0248}, // 385 kSetupAutomixSetup/kAutomixSyncLockMTC, 1 more
    {kStorageU8, 0, 255, 0, 0x0249}, // 386 kSetupAutomixSetup/kAutomixSyncJumpMTC, 1 more
    {kStorageBit, 0, 1, 0, 0x024A}, // 387 kAutomixEditInput/kEditInput, 1 more
    {kStorageBit, 0, 1, 0, 0x024B}, // 388 kAutomixEditAUX/kEditAUX, 1 more
    {kStorageBit, 0, 1, 0, 0x024C}, // 389 kAutomixEditStereo/kEditStereo, 1 more
    {kStorageBit, 0, 1, 0, 0x024D}, // 390 kAutomixEditPlugIn/kEditPlug, 1 more
    {kStorageBit, 0, 1, 0, 0x024E}, // 391 kAutomixEditParameter/kEditFader, 1 more
    {kStorageBit, 0, 1, 0, 0x024F}, // 392 kAutomixEditParameter/kEditPan, 1 more
    {kStorageBit, 0, 1, 0, 0x0250}, // 393 kAutomixEditParameter/kEditEQ, 1 more
    {kStorageBit, 0, 1, 0, 0x0251}, // 394 kAutomixEditParameter/kEditPlugIn, 1 more
    {kStorageBit, 0, 1, 0, 0x0252}, // 395 kAutomixEditParameter/kEditAUX1, 11 more
    {kStorageBit, 0, 1, 0, 0x0253}, // 396 kAutomixEditParameter/kEditAUX2On, 1 more
    {kStorageBit, 0, 1, 0, 0x0254}, // 397 kAutomixEditParameter/kEditAUX4On, 1 more
    {kStorageBit, 0, 1, 0, 0x0255}, // 398 kAutomixEditParameter/kEditAUX6On, 1 more
    {kStorageBit, 0, 1, 0, 0x0256}, // 399 kAutomixEditParameter/kEditAUX8On, 1 more
    {kStorageBit, 0, 1, 0, 0x0257}, // 400 kAutomixEditParameter/kEditAUX10On, 1 more
    {kStorageBit, 0, 1, 0, 0x0258}, // 401 kAutomixEditParameter/kEditAUX12On, 1 more
    {kStorageBit, 0, 1, 0, 0x0259}, // 402 kAutomixEditParameter/kEditMtrx1, 3 more
    {kStorageBit, 0, 1, 0, 0x025A}, // 403 kAutomixEditParameter/kEditMtrx2On, 1 more
    {kStorageBit, 0, 1, 0, 0x025B}, // 404 kAutomixEditParameter/kEditMtrx4On, 1 more
    {kStorageBit, 0, 1, 0, 0x025C}, // 405 kAutomixEditParameter/kEditScene, 1 more
    {kStorageBit, 0, 1, 0, 0x025D}, // 406 kAutomixEditParameter/kEditEQLib, 1 more
    {kStorageBit, 0, 1, 0, 0x025E}, // 407 kAutomixEditParameter/kEditCompLib, 1 more
    {kStorageBit, 0, 1, 0, 0x025F}, // 408 kAutomixEditParameter/kEditEffLib, 8 more
    {kStorageBit, 0, 1, 0, 0x0260}, // 409 kAutomixEditParameter/kEditChLib, 1 more
    {kStorageS32, 0, 86399999, 0, 0x0261}, // 410 kAutomixEdit/kEditInTime
    {kStorageS32, 0, 86399999, 0, 0x0262}, // 411 kAutomixEdit/kEditOutTime
    {kStorageS32, -86399999, 86399999, 0, 0x0263}, // 412 kAutomixEdit/kEditTrim
    {kStorageU8, 0, 255, 0, 0x0264}, // 413 kAutomixEdit/kEditTrimOut, 1 more
    {kStorageU8, 0, 255, 0, 0x0265}, // 414 kAutomixEdit/kEditType, 1 more
    {kStorageS32, 0, 86399999, 0, 0x0266}, // 415 kAutomixEdit/kEditCpToTime
    {kStorageU8, 0, 255, 0, 0x0267}, // 416 kAutomixEdit/kEditCpToCh, 1 more
    {kStorageU8, 0, 255, 0, 0x0268}, // 417 kAutomixEdit/kEditEventType, 1 more
    {kStorageU8, 0, 255, 0, 0x0269}, // 418 kAutomixEdit/kEditEQType, 1 more
    {kStorageBit, 0, 1, 0, 0x026A}, // 419 kAutomixSafeBus/kSafeBus, 1 more
    {kStorageBit, 0, 1, 0, 0x026B}, // 420 kAutomixSafeMatrix/kSafeMatrix, 1 more
    {kStorageBit, 0, 1, 0, 0x026C}, // 421 kAutomixSafeEffect/kSafeEffect, 1 more
    {kStorageBit, 0, 1, 0, 0x026D}, // 422 kAutomixSafeRemote/kSafeRemote, 1 more
    {kStorageBit, 0, 1, 0, 0x026E}, // 423 kSetupNameAutoCopy/kNameOutputAutoCopy, 1 more
    {kStorageBit, 0, 1, 0, 0x026F}, // 424 kSetupNameAutoCopy/kChNameOutputAutoCopy, 1 more
    {kStorageU8, 0, 255, 0, 0x0270}, // 425 kSetupMIDIRx/kMIDIRxTerminal, 1 more
    {kStorageU8, 0, 16, 0, 0x0271}, // 426 kSetupMIDIRx/kMIDIRxMidiCh
    {kStorageU8, 0, 255, 0, 0x0272}, // 427 kSetupMIDITx/kMIDITxTerminal, 1 more
    {kStorageU8, 0, 16, 0, 0x0273}, // 428 kSetupMIDITx/kMIDITxMidiCh
    {kStorageU8, 0, 255, 0, 0x0274}, // 429 kSetupMIDIThruPort/kMIDIThruTerminal, 1 more
    {kStorageU8, 0, 255, 0, 0x0275}, // 430 kSetupDawCtrlPort/kMIDIDawCtrlTerminal, 1 more
    {kStorageU8, 0, 255, 0, 0x0276}, // 431 kSetupHlvxPort/kMIDIHlvxTerminal, 1 more
    {kStorageU8, 0, 255, 0, 0x0277}, // 432 kSetupHlvxPort/kMIDIHlvxID, 1 more
    {kStorageU8, 0, 6, 0, 0x0278}, // 433 kSetupTimeReference/kTimeReference
    {kStorageU8, 0, 255, 0, 0x0279}, // 434 kSetupTimeReference/kTimeRefSerialPortNum, 1 more
    {kStorageU8, 0, 255, 0, 0x027A}, // 435 kSetupTimeReference/kTimeRefFrames
    {kStorageU16, 0, 16383, 0, 0x027B}, // 436 kSetupTimeSignature/kTimeSignatureBar, 1 more
    {kStorageU8, 0, 255, 0, 0x027C}, // 437 kSetupTimeSignature/kTimeSignatureTime, 1 more
    {kStorageBit, 0, 1, 0, 0x027D}, // 438 kSetupMIDITxEnable/kTxEnableCtlChange, 1 more
    {kStorageBit, 0, 1, 0, 0x027E}, // 439 kSetupMIDITxEnable/kTxEnableBulk, 1 more
    {kStorageBit, 0, 1, 0, 0x027F}, // 440 kSetupMIDITxEnable/kTxEnableOthers, 1 more
    {kStorageBit, 0, 1, 0, 0x0280}, // 441 kSetupMIDIRxEnable/kRxEnableCtlChange, 1 more
    {kStorageBit, 0, 1, 0, 0x0281}, // 442 kSetupMIDIRxEnable/kRxEnableBulk, 1 more
    {kStorageBit, 0, 1, 0, 0x0282}, // 443 kSetupMIDIRxEnable/kRxEnableOthers, 1 more
    {kStorageBit, 0, 1, 0, 0x0283}, // 444 kSetupMIDIOmniEnable/kOmniEnableCtlChange, 1 more
    {kStorageBit, 0, 1, 0, 0x0284}, // 445 kSetupMIDIOmniEnable/kOmniEnableBulk, 1 more
    {kStorageBit, 0, 1, 0, 0x0285}, // 446 kSetupMIDIOmniEnable/kOmniEnableOthers, 1 more
    {kStorageBit, 0, 1, 0, 0x0286}, // 447 kSetupMIDIEchoEnable/kEchoEnableCtlChange, 1 more
    {kStorageBit, 0, 1, 0, 0x0287}, // 448 kSetupMIDIEchoEnable/kEchoEnableBulk, 1 more
    {kStorageBit, 0, 1, 0, 0x0288}, // 449 kSetupMIDIEchoEnable/kEchoEnableOthers, 1 more
    {kStorageU8, 0, 127, 0, 0x0289}, // 450 kSetupPGMChangeTable/kPGMChangeTable
    {kStorageU8, 0, 255, 0, 0x028A}, // 451 kSetupCntrlChangeTable/kCntrlChangeTable0_1, 2 more
    {kStorageU8, 0, 255, 0, 0x028B}, // 452 kSetupCntrlChangeTable/kCntrlChangeTable1_1, 2 more
    {kStorageU8, 0, 255, 0, 0x028C}, // 453 kSetupCntrlChangeTable/kCntrlChangeTable2_1, 2 more
    {kStorageU8, 0, 255, 0, 0x028D}, // 454 kSetupCntrlChangeTable/kCntrlChangeTable3_1, 2 more
    {kStorageU8, 0, 255, 0, 0x028E}, // 455 kSetupCntrlChangeTable/kCntrlChangeTable4_1, 2 more
    {kStorageU8, 0, 255, 0, 0x028F}, // 456 kSetupCntrlChangeTable/kCntrlChangeTable5_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0290}, // 457 kSetupCntrlChangeTable/kCntrlChangeTable6_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0291}, // 458 kSetupCntrlChangeTable/kCntrlChangeTable7_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0292}, // 459 kSetupCntrlChangeTable/kCntrlChangeTable8_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0293}, // 460 kSetupCntrlChangeTable/kCntrlChangeTable9_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0294}, // 461 kSetupCntrlChangeTable/kCntrlChangeTableA_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0295}, // 462 kSetupCntrlChangeTable/kCntrlChangeTableB_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0296}, // 463 kSetupCntrlChangeTable/kCntrlChangeTableC_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0297}, // 464 kSetupCntrlChangeTable/kCntrlChangeTableD_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0298}, // 465 kSetupCntrlChangeTable/kCntrlChangeTableE_1, 2 more
    {kStorageU8, 0, 255, 0, 0x0299}, // 466 kSetupCntrlChangeTable/kCntrlChangeTableF_1, 2 more
    {kStorageU8, 0, 3, 0, 0x029A}, // 467 kSetupSurrBusAssign/kSurr31BusAssign
    {kStorageU8, 0, 5, 0, 0x029B}, // 468 kSetupSurrBusAssign/kSurr51BusAssign
    {kStorageU8, 0, 6, 0, 0x029C}, // 469 kSetupSurrBusAssign/kSurr61BusAssign
    {kStorageU8, 0, 255, 0, 0x029D}, // 470 kSetupGPIInFunc/kGPILogic, 1 more
    {kStorageBit, 0, 1, 0, 0x029E}, // 471 kSetupMIDISetup/kFaderResolution, 1 more
    {kStorageS16, -960, 960, 0, 0x029F}, // 472 kUserAssignableLayer/kAssignedChannel1, 15 more
    {kStorageU8, 0, 255, 0, 0x02A0}, // 473 kSetupMIDICasLink/kMIDICasLinkTerminal, 1 more
    {kStorageS8, -96, 0, 0, 0x02A1}, // 474 kOutPortAttLevel/kOutPortLevel
    {kStorageBit, 0, 1, 0, 0x02A2}, // 475 kGlobalRecallSafeIn/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x02A3}, // 476 kGlobalRecallSafeAUX/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x02A4}, // 477 kGlobalRecallSafeStereo/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x02A5}, // 478 kGlobalRecallSafeGEQ/kRecallSafeIndex, 1 more
    {kStorageU8, 0, 1, 1, 0x02A6}, // 479 kGlobalRecallSafeEnable/kRecallSafeMode
    {kStorageS32, 0, 1023, 0, 0x02A7}, // 480 kGlobalRecallSafeEnable/kRecallSafeIndMode
    {kStorageBit, 0, 1, 0, 0x02A8}, // 481 kAutomixEditInputGroup/kEditGroup, 1 more
    {kStorageBit, 0, 1, 0, 0x02A9}, // 482 kAutomixSafeInputGroup/kSafeGroup, 1 more
    {kStorageBit, 0, 1, 0, 0x02AA}, // 483 kSetupGroupSoloChOn/kSoloChOn, 1 more
    {kStorageBit, 0, 1, 0, 0x02AB}, // 484 kSetupGroupSoloMasterOn/kSoloMasterOnBK, 1 more
    {kStorageBit, 0, 1, 0, 0x02AC}, // 485 kGlobalRecallSafePlugIn/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x02AD}, // 486 kGlobalRecallSafeInMasterFader/kRecallSafeIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x02AE}, // 487 kGlobalRecallSafeOutMasterFader/kRecallSafeIndex, 1 more
    {kStorageU8, 0, 255, 0, 0x02AF}, // 488 kEsamSetup/kRecMachine, 1 more
    {kStorageBit, 0, 1, 0, 0x02B0}, // 489 kEsamSetup/kMotorOn, 1 more
    {kStorageBit, 0, 1, 0, 0x02B1}, // 490 kEsamSetup/kAutoPreRead, 1 more
    {kStorageU8, 0, 255, 0, 0x02B2}, // 491 kBackupLCD/kLCDNo, 1 more
    {kStorageU8, 0, 255, 0, 0x02B3}, // 492 kBackupLCD/kLCDLastPage, 1 more
    {kStorageBit, 0, 1, 0, 0x02B4}, // 493 kBackupLCD/kLCDPageFlag, 1 more
    {kStorageU8, 0, 255, 0, 0x02B5}, // 494 kBackupLCDPage/kLCDPage, 1 more
    {kStorageU16, 0, 65535, 0, 0x02B6}, // 495 kBackupLCDCursorPos/kLCDCp
    {kStorageU8, 0, 255, 0, 0x02B7}, // 496 kBackupEffectCursorPos/kCursorPosEffect, 1 more
    {kStorageU8, 0, 255, 0, 0x02B8}, // 497 kBackupLCDHistory/kLCDCHistoryNo, 1 more
    {kStorageU8, 0, 255, 0, 0x02B9}, // 498 kBackupSurrLCDPage/kSurrLCDPage, 1 more
    {kStorageU8, 0, 255, 0, 0x02BA}, // 499 kBackupKeySelect/kKeySelectFaderMode, 1 more
    {kStorageU8, 0, 255, 0, 0x02BB}, // 500 kBackupKeySelect/kKeySelectMtrx, 1 more
    {kStorageU8, 0, 255, 0, 0x02BC}, // 501 kBackupKeySelect/kKeySelectEffUnit, 1 more
    {kStorageU8, 0, 255, 0, 0x02BD}, // 502 kBackupKeySelect/kKeySelectPlgInUnit, 1 more
    {kStorageBit, 0, 1, 0, 0x02BE}, // 503 kBackupKeySelect/kKeySelectPanLink, 1 more
    {kStorageBit, 0, 1, 0, 0x02BF}, // 504 kBackupKeySelect/kKeySelectPanLR, 1 more
    {kStorageU8, 0, 255, 0, 0x02C0}, // 505 kBackupKeySelect/kKeySelectAUXBank, 1 more
    {kStorageU8, 0, 255, 0, 0x02C1}, // 506 kBackupKeySelect/kKeySelectFqLoM, 1 more
    {kStorageU8, 0, 255, 0, 0x02C2}, // 507 kBackupKeySelect/kKeySelectFqHigh, 1 more
    {kStorageBit, 0, 1, 0, 0x02C3}, // 508 kBackupKeySelect/kKeySelectForward, 1 more
    {kStorageBit, 0, 1, 0, 0x02C4}, // 509 kBackupKeySelect/kKeySelectScrub, 1 more
    {kStorageU8, 0, 15, 0, 0x02C5}, // 510 kBackupKeySelect/kKeySelectLayer
    {kStorageU8, 0, 65, 0, 0x02C6}, // 511 kBackupKeySelect/kKeySelectSelCh
    {kStorageU8, 0, 255, 0, 0x02C7}, // 512 kBackupKeySelect/kKeySelectSelRmt1, 3 more
    {kStorageU8, 0, 255, 0, 0x02C8}, // 513 kBackupKeySelect/kKeySelectSelMtrx1, 3 more
    {kStorageBit, 0, 1, 0, 0x02C9}, // 514 kBackupKeySelect/kKeySelectSelStereo, 1 more
    {kStorageU8, 0, 255, 0, 0x02CA}, // 515 kBackupKeySelect/kKeySelectGrabSize, 1 more
    {kStorageU8, 0, 255, 0, 0x02CB}, // 516 kBackupKeySelect/kKeySelectSelStIn, 4 more
    {kStorageBit, 0, 1, 0, 0x02CC}, // 517 kBackupKeySelect/kKeySelectGrpFader, 1 more
    {kStorageU8, 0, 100, 1, 0x02CD}, // 518 kBackupMemoryScene/kMemSceneNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02CE}, // 519 kBackupMemoryScene/kMemSceneUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02CF}, // 520 kBackupMemoryScene/kMemSceneUndoKind, 1 more
    {kStorageU8, 0, 255, 0, 0x02D0}, // 521 kBackupMemoryInPatch/kMemInPatchNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02D1}, // 522 kBackupMemoryInPatch/kMemInPatchUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02D2}, // 523 kBackupMemoryInPatch/kMemInPatchUndoKind, 1 more
    {kStorageU8, 0, 255, 0, 0x02D3}, // 524 kBackupMemoryOutPatch/kMemOutPatchNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02D4}, // 525 kBackupMemoryOutPatch/kMemOutPatchUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02D5}, // 526 kBackupMemoryOutPatch/kMemOutPatchUndoKind, 1 more
    {kStorageU8, 0, 255, 0, 0x02D6}, // 527 kBackupMemoryChLibrary/kMemChLibNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02D7}, // 528 kBackupMemoryChLibrary/kMemChLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02D8}, // 529 kBackupMemoryChLibrary/kMemChLibUndoKind, 1 more
    {kStorageU8, 0, 255, 0, 0x02D9}, // 530 kBackupMemoryEQLibrary/kMemEQLibNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02DA}, // 531 kBackupMemoryEQLibrary/kMemEQLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02DB}, // 532 kBackupMemoryEQLibrary/kMemEQLibUndoKind, 1 more
    {kStorageU8, 0, 255, 0, 0x02DC}, // 533 kBackupMemoryGtLibrary/kMemGtLibNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02DD}, // 534 kBackupMemoryGtLibrary/kMemGtLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02DE}, // 535 kBackupMemoryGtLibrary/kMemGtLibUndoKind, 1 more
    {kStorageU8, 0, 255, 0, 0x02DF}, // 536 kBackupMemoryCoLibrary/kMemCoLibNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02E0}, // 537 kBackupMemoryCoLibrary/kMemCoLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02E1}, // 538 kBackupMemoryCoLibrary/kMemCoLibUndoKind, 1 more
    {kStorageU8, 0, 255, 0, 0x02E2}, // 539 kBackupMemoryEfLibrary/kMemEfLibNow, 1 more
    {kStorageBit, 0, 1, 0, 0x02E3}, // 540 kBackupMemoryEfLibrary/kMemEfLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02E4}, // 541 kBackupMemoryEfLibrary/kMemEfLibUndoKind
    {kStorageU8, 0, 255, 0, 0x02E5}, // 542 kBackupMemoryEfLibrary/kMemEfLibUndoNum
    {kStorageU8, 0, 255, 0, 0x02E6}, // 543 kBackupMemoryGEQLibrary/kMemGEQLibNow
    {kStorageU8, 0, 255, 0, 0x02E7}, // 544 kBackupMemoryGEQLibrary/kMemGEQLibLast
    {kStorageBit, 0, 1, 0, 0x02E8}, // 545 kBackupMemoryGEQLibrary/kMemGEQLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02E9}, // 546 kBackupMemoryGEQLibrary/kMemGEQLibUndoKind
    {kStorageU8, 0, 255, 0, 0x02EA}, // 547 kBackupMemoryGEQLibrary/kMemGEQLibUndoNum
    {kStorageU8, 0, 255, 0, 0x02EB}, // 548 kBackupMemoryB2SLibrary/kMemB2SLibNow
    {kStorageU8, 0, 255, 0, 0x02EC}, // 549 kBackupMemoryB2SLibrary/kMemB2SLibLast
    {kStorageBit, 0, 1, 0, 0x02ED}, // 550 kBackupMemoryB2SLibrary/kMemB2SLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02EE}, // 551 kBackupMemoryB2SLibrary/kMemB2SLibUndoKind
    {kStorageU8, 0, 255, 0, 0x02EF}, // 552 kBackupMemoryB2SLibrary/kMemB2SLibUndoNum
    {kStorageU8, 0, 255, 0, 0x02F0}, // 553 kBackupMemoryMonLibrary/kMemMonLibNow
    {kStorageU8, 0, 255, 0, 0x02F1}, // 554 kBackupMemoryMonLibrary/kMemMonLibLast
    {kStorageBit, 0, 1, 0, 0x02F2}, // 555 kBackupMemoryMonLibrary/kMemMonLibUndoStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x02F3}, // 556 kBackupMemoryMonLibrary/kMemMonLibUndoKind
    {kStorageU8, 0, 255, 0, 0x02F4}, // 557 kBackupMemoryMonLibrary/kMemMonLibUndoNum
    {kStorageBit, 0, 1, 0, 0x02F5}, // 558 kBackupMonitor/kMonitorStdCr, 1 more
    {kStorageBit, 0, 1, 0, 0x02F6}, // 559 kBackupMonitor/kMonitorStdAUX11, 1 more
    {kStorageU8, 0, 255, 0, 0x02F7}, // 560 kBackupMonitor/kMonitorAssign1L
    {kStorageU8, 0, 255, 0, 0x02F8}, // 561 kBackupMonitor/kMonitorAssign1R
    {kStorageU8, 0, 255, 0, 0x02F9}, // 562 kBackupMonitor/kMonitorAssign2L
    {kStorageU8, 0, 255, 0, 0x02FA}, // 563 kBackupMonitor/kMonitorAssign2R
    {kStorageU8, 0, 4, 0, 0x02FB}, // 564 kBackupMonitor/kMonitorCrMoni
    {kStorageBit, 0, 1, 0, 0x02FC}, // 565 kBackupMonitor/kMonitorCrAssign1, 1 more
    {kStorageBit, 0, 1, 0, 0x02FD}, // 566 kBackupMonitor/kMonitorCrMono, 1 more
    {kStorageS8, -96, 0, 0, 0x02FE}, // 567 kBackupMonitor/kMonitorCrDimLevel
    {kStorageBit, 0, 1, 0, 0x02FF}, // 568 kBackupMonitor/kMonitorCrSmall, 1 more
    {kStorageBit, 0, 1, 0, 0x0300}, // 569 kBackupMonitor/kMonitorTalkBack, 1 more
    {kStorageU8, 0, 127, 0, 0x0301}, // 570 kBackupMonitor/kMonitorSurrLevel
    {kStorageBit, 0, 1, 0, 0x0302}, // 571 kBackupMonitor/kMonitorSoloInterrupt, 1 more
    {kStorageS8, -96, 0, 0, 0x0303}, // 572 kBackupMonitor/kMonitorTrimLevel
    {kStorageBit, 0, 1, 0, 0x0304}, // 573 kBackupMonitor/kMonitor2TrFlip1, 1 more
    {kStorageBit, 0, 1, 0, 0x0305}, // 574 kBackupMonitor/kMonitorStdAUX11Bak, 1 more
    {kStorageBit, 0, 1, 0, 0x0306}, // 575 kBackupOscAsignAUX/kOscAsignAUX, 1 more
    {kStorageBit, 0, 1, 0, 0x0307}, // 576 kBackupOscAsignBus/kOscAsignBus, 1 more
    {kStorageBit, 0, 1, 0, 0x0308}, // 577 kBackupOscSetting/kOscSettingOn, 1 more
    {kStorageU8, 0, 255, 0, 0x0309}, // 578 kBackupOscSetting/kOscSettingForm
    {kStorageS16, -960, 960, 0, 0x030A}, // 579 kBackupOscSetting/kOscSettingLevel
    {kStorageU8, 0, 255, 0, 0x030B}, // 580 kBackupAutomix/kAutomixMem
    {kStorageU8, 0, 255, 0, 0x030C}, // 581 kBackupAutomix/kAutomixChr
    {kStorageU8, 0, 255, 0, 0x030D}, // 582 kBackupCascade/kCascadeID
    {kStorageU16, 0, 16383, 0, 0x030E}, // 583 kBackupCascade/kCascadeDelay, 1 more
    {kStorageU8, 0, 255, 0, 0x030F}, // 584 kBackupFadCalibFdRank/kFadCalibFdRank
    {kStorageU16, 0, 16383, 0, 0x0310}, // 585 kBackupDIOSlot/kSlotCardID, 1 more
    {kStorageU8, 0, 255, 0, 0x0311}, // 586 kBackupDIOSlot/kSlotNumInput
    {kStorageU8, 0, 255, 0, 0x0312}, // 587 kBackupDIOSlot/kSlotNumOutput
    {kStorageBit, 0, 1, 0, 0x0313}, // 588 kBackupDIOSlot/kSlotStatus0102, 7 more
    {kStorageU16, 0, 16383, 0, 0x0314}, // 589 kBackupDIOSlot/kSlotFs0102, 7 more
    {kStorageBit, 0, 1, 0, 0x0315}, // 590 kBackupDIOSlot/kSlotEmphasis0102, 7 more
    {kStorageU8, 0, 255, 0, 0x0316}, // 591 kBackupDIOSlot/kSlotCategory0102, 7 more
    {kStorageBit, 0, 1, 0, 0x0317}, // 592 kBackupDIOSlot/kSlotCopy0102, 7 more
    {kStorageBit, 0, 1, 0, 0x0318}, // 593 kBackupDIOSlot/kSlotEmphasis0102Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x0319}, // 594 kBackupDIOSlot/kSlotEmphasis0506Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x031A}, // 595 kBackupDIOSlot/kSlotEmphasis0910Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x031B}, // 596 kBackupDIOSlot/kSlotEmphasis1314Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x031C}, // 597 kBackupDIOSlot/kSlotCategory0102Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x031D}, // 598 kBackupDIOSlot/kSlotCategory0506Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x031E}, // 599 kBackupDIOSlot/kSlotCategory0910Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x031F}, // 600 kBackupDIOSlot/kSlotCategory1314Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x0320}, // 601 kBackupDIOSlot/kSlotCopy0102Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x0321}, // 602 kBackupDIOSlot/kSlotCopy0506Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x0322}, // 603 kBackupDIOSlot/kSlotCopy0910Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x0323}, // 604 kBackupDIOSlot/kSlotCopy1314Flg, 1 more
    {kStorageBit, 0, 1, 0, 0x0324}, // 605 kBackupDIOSlot/kSlotChChoiceSw, 1 more
    {kStorageU8, 0, 255, 0, 0x0325}, // 606 kBackupIntClock/kInternalStatus
    {kStorageU8, 0, 255, 0, 0x0326}, // 607 kBackupWCIn/kWCInStatus
    {kStorageU8, 0, 255, 0, 0x0327}, // 608 kBackupCascadeIn/kCascadeInStatus
    {kStorageU8, 0, 255, 0, 0x0328}, // 609 kBackupD2TrIn/kD2TrInStatus
    {kStorageU8, 0, 255, 0, 0x0329}, // 610 kBackupD2TrIn/kD2TrInFs
    {kStorageU8, 0, 255, 0, 0x032A}, // 611 kBackupD2TrIn/kD2TrInCategory
    {kStorageBit, 0, 1, 0, 0x032B}, // 612 kBackupD2TrIn/kD2TrInCopy, 1 more
    {kStorageBit, 0, 1, 0, 0x032C}, // 613 kBackupD2TrIn/kD2TrInCategoryFlg, 1 more
    {kStorageU8, 0, 255, 0, 0x032D}, // 614 kBackupCurrentFs/kCurrentFs
    {kStorageBit, 0, 1, 0, 0x032E}, // 615 kBackupCurrentFs/kLockStatus, 1 more
    {kStorageU8, 0, 255, 0, 0x032F}, // 616 kBackupBLUKCategory/kBLUKCategory
    {kStorageU16, 0, 16383, 0, 0x0330}, // 617 kBackupBLUKCategory/kSceneSelection
    {kStorageU16, 0, 16383, 0, 0x0331}, // 618 kBackupBLUKCategory/kAutomixSelection
    {kStorageU8, 0, 255, 0, 0x0332}, // 619 kBackupBLUKCategory/kBULKLibraryType
    {kStorageU16, 0, 16383, 0, 0x0333}, // 620 kBackupBLUKCategory/kEQLibSelection
    {kStorageU16, 0, 16383, 0, 0x0334}, // 621 kBackupBLUKCategory/kGateLibSelection
    {kStorageU16, 0, 16383, 0, 0x0335}, // 622 kBackupBLUKCategory/kCompLibSelection
    {kStorageU16, 0, 16383, 0, 0x0336}, // 623 kBackupBLUKCategory/kChLibSelection
    {kStorageU16, 0, 16383, 0, 0x0337}, // 624 kBackupBLUKCategory/kEffectLibSelection
    {kStorageU16, 0, 16383, 0, 0x0338}, // 625 kBackupBLUKCategory/kBus2StLibSelection
    {kStorageU16, 0, 16383, 0, 0x0339}, // 626 kBackupBLUKCategory/kGEQLibSelection
    {kStorageU16, 0, 16383, 0, 0x033A}, // 627 kBackupBLUKCategory/kInPatchLibSelection
    {kStorageU16, 0, 16383, 0, 0x033B}, // 628 kBackupBLUKCategory/kOutPatchLibSelection
    {kStorageU16, 0, 16383, 0, 0x033C}, // 629 kBackupBLUKCategory/kSurrMonLibSelection
    {kStorageU8, 0, 255, 0, 0x033D}, // 630 kBackupBLUKCategory/kBULKBankType
    {kStorageU8, 0, 255, 0, 0x033E}, // 631 kBackupBLUKCategory/kLayerBankSelection
    {kStorageU16, 0, 16383, 0, 0x033F}, // 632 kBackupBLUKCategory/kPluginBankSelection
    {kStorageU8, 0, 255, 0, 0x0340}, // 633 kBackupBLUKCategory/kKeyBankSelection
    {kStorageU16, 0, 16383, 0, 0x0341}, // 634 kBackupBLUKCategory/kPluginSelection
    {kStorageU8, 0, 255, 0, 0x0342}, // 635 kBackupBLUKCategory/kUAssLayerBankSelection
    {kStorageBit, 0, 1, 0, 0x0343}, // 636 kBackupTrackArm/kTrackArmTr1, 31 more
    {kStorageBit, 0, 1, 0, 0x0344}, // 637 kBackupMachine/kMachineLocSwitch1, 9 more
    {kStorageBit, 0, 1, 0, 0x0345}, // 638 kBackupMachine/kMachineLocSwitchPre, 1 more
    {kStorageBit, 0, 1, 0, 0x0346}, // 639 kBackupMachine/kMachineLocSwitchIn, 1 more
    {kStorageBit, 0, 1, 0, 0x0347}, // 640 kBackupMachine/kMachineRollback, 1 more
    {kStorageBit, 0, 1, 0, 0x0348}, // 641 kBackupMachine/kMachineFF, 1 more
    {kStorageBit, 0, 1, 0, 0x0349}, // 642 kBackupMachine/kMachinePlay, 1 more
    {kStorageBit, 0, 1, 0, 0x034A}, // 643 kBackupMachine/kMachineAudition, 1 more
    {kStorageBit, 0, 1, 0, 0x034B}, // 644 kBackupMachine/kMachineLoop, 1 more
    {kStorageBit, 0, 1, 0, 0x034C}, // 645 kBackupMachine/kMachineRehearsal, 1 more
    {kStorageBit, 0, 1, 0, 0x034D}, // 646 kBackupMachine/kMachineShuttle, 1 more
    {kStorageU8, 0, 255, 0, 0x034E}, // 647 kBackupTrackMaster/kTrackMaster
    {kStorageU8, 0, 255, 0, 0x034F}, // 648 kBackupLocateMaster/kLocateMaster
    {kStorageBit, 0, 1, 0, 0x0350}, // 649 kHuiChannel/kHuiChannelTouch, 1 more
    {kStorageBit, 0, 1, 0, 0x0351}, // 650 kHuiChannel/kHuiChannelMute, 1 more
    {kStorageBit, 0, 1, 0, 0x0352}, // 651 kHuiChannel/kHuiChannelAuto, 1 more
    {kStorageBit, 0, 1, 0, 0x0353}, // 652 kHuiChannel/kHuiChannelInsert, 1 more
    {kStorageS16, -960, 960, 0, 0x0354}, // 653 kHuiChannel/kHuiChannelVPod
    {kStorageU16, 0, 16383, 0, 0x0355}, // 654 kHuiChannel/kHuiChannelMeterL
    {kStorageU16, 0, 16383, 0, 0x0356}, // 655 kHuiChannel/kHuiChannelMeterR
    {kStorageBit, 0, 1, 0, 0x0357}, // 656 kHuiPanel/kHuiCtrlClutch, 1 more
    {kStorageBit, 0, 1, 0, 0x0358}, // 657 kHuiPanel/kHuiEditMode, 1 more
    {kStorageBit, 0, 1, 0, 0x0359}, // 658 kHuiPanel/kHuiAltFine, 1 more
    {kStorageBit, 0, 1, 0, 0x035A}, // 659 kHuiPanel/kHuiEditTool, 1 more
    {kStorageBit, 0, 1, 0, 0x035B}, // 660 kHuiPanel/kHuiMix, 1 more
    {kStorageBit, 0, 1, 0, 0x035C}, // 661 kHuiPanel/kHuiTransport, 1 more
    {kStorageBit, 0, 1, 0, 0x035D}, // 662 kHuiPanel/kHuiStatus, 1 more
    {kStorageBit, 0, 1, 0, 0x035E}, // 663 kHuiPanel/kHuiChannelDec, 1 more
    {kStorageBit, 0, 1, 0, 0x035F}, // 664 kHuiPanel/kHuiBankDec, 1 more
    {kStorageBit, 0, 1, 0, 0x0360}, // 665 kHuiPanel/kHuiVPodOutput, 1 more
    {kStorageBit, 0, 1, 0, 0x0361}, // 666 kHuiPanel/kHuiVPodPan, 1 more
    {kStorageBit, 0, 1, 0, 0x0362}, // 667 kHuiPanel/kHuiVPodSendB, 1 more
    {kStorageBit, 0, 1, 0, 0x0363}, // 668 kHuiPanel/kHuiVPodSendD, 1 more
    {kStorageBit, 0, 1, 0, 0x0364}, // 669 kHuiPanel/kHuiSelectAssign, 1 more
    {kStorageBit, 0, 1, 0, 0x0365}, // 670 kHuiPanel/kHuiSuspendAll, 1 more
    {kStorageBit, 0, 1, 0, 0x0366}, // 671 kHuiPanel/kHuiVSelSendMute, 1 more
    {kStorageBit, 0, 1, 0, 0x0367}, // 672 kHuiPanel/kHuiRecRdyAll, 1 more
    {kStorageBit, 0, 1, 0, 0x0368}, // 673 kHuiPanel/kHuiCursorLeft, 1 more
    {kStorageBit, 0, 1, 0, 0x0369}, // 674 kHuiPanel/kHuiCursorRight, 1 more
    {kStorageBit, 0, 1, 0, 0x036A}, // 675 kHuiPanel/kHuiScrub, 1 more
    {kStorageBit, 0, 1, 0, 0x036B}, // 676 kHuiPanel/kHuiTalkback, 1 more
    {kStorageBit, 0, 1, 0, 0x036C}, // 677 kHuiPanel/kHuiFastFWD, 1 more
    {kStorageBit, 0, 1, 0, 0x036D}, // 678 kHuiPanel/kHuiPlay, 1 more
    {kStorageBit, 0, 1, 0, 0x036E}, // 679 kHuiPanel/kHuiRTZ, 1 more
    {kStorageBit, 0, 1, 0, 0x036F}, // 680 kHuiPanel/kHuiOnline, 1 more
    {kStorageBit, 0, 1, 0, 0x0370}, // 681 kHuiPanel/kHuiQuickPunch, 1 more
    {kStorageBit, 0, 1, 0, 0x0371}, // 682 kHuiPanel/kHuiPre, 1 more
    {kStorageBit, 0, 1, 0, 0x0372}, // 683 kHuiPanel/kHuiOut, 1 more
    {kStorageBit, 0, 1, 0, 0x0373}, // 684 kHuiPanel/kHuiNumerics0, 9 more
    {kStorageBit, 0, 1, 0, 0x0374}, // 685 kHuiPanel/kHuiNumericsDot, 1 more
    {kStorageBit, 0, 1, 0, 0x0375}, // 686 kHuiPanel/kHuiNumericsPlus, 1 more
    {kStorageBit, 0, 1, 0, 0x0376}, // 687 kHuiPanel/kHuiNumericsCLR, 1 more
    {kStorageBit, 0, 1, 0, 0x0377}, // 688 kHuiPanel/kHuiNumericsDev, 1 more
    {kStorageBit, 0, 1, 0, 0x0378}, // 689 kHuiPanel/kHuiTimeCode, 1 more
    {kStorageBit, 0, 1, 0, 0x0379}, // 690 kHuiPanel/kHuiBeats, 1 more
    {kStorageBit, 0, 1, 0, 0x037A}, // 691 kHuiPanel/kHuiAutoPlugin, 1 more
    {kStorageBit, 0, 1, 0, 0x037B}, // 692 kHuiPanel/kHuiAutoFader, 1 more
    {kStorageBit, 0, 1, 0, 0x037C}, // 693 kHuiPanel/kHuiAutoSend, 1 more
    {kStorageBit, 0, 1, 0, 0x037D}, // 694 kHuiPanel/kHuiAutoTrim, 1 more
    {kStorageBit, 0, 1, 0, 0x037E}, // 695 kHuiPanel/kHuiAutoRead, 1 more
    {kStorageBit, 0, 1, 0, 0x037F}, // 696 kHuiPanel/kHuiAutoWrite, 1 more
    {kStorageBit, 0, 1, 0, 0x0380}, // 697 kHuiPanel/kHuiStatusPhase, 1 more
    {kStorageBit, 0, 1, 0, 0x0381}, // 698 kHuiPanel/kHuiStatusAuto, 1 more
    {kStorageBit, 0, 1, 0, 0x0382}, // 699 kHuiPanel/kHuiGroupCreate, 1 more
    {kStorageBit, 0, 1, 0, 0x0383}, // 700 kHuiPanel/kHuiEditPaste, 1 more
    {kStorageBit, 0, 1, 0, 0x0384}, // 701 kHuiPanel/kHuiEditCapture, 1 more
    {kStorageBit, 0, 1, 0, 0x0385}, // 702 kHuiPanel/kHuiEditCopy, 1 more
    {kStorageBit, 0, 1, 0, 0x0386}, // 703 kHuiPanel/kHuiF1, 6 more
    {kStorageBit, 0, 1, 0, 0x0387}, // 704 kHuiPanel/kHuiF8Esc, 1 more
    {kStorageBit, 0, 1, 0, 0x0388}, // 705 kHuiPanel/kHuiDSPAssign, 1 more
    {kStorageBit, 0, 1, 0, 0x0389}, // 706 kHuiPanel/kHuiDSPSelect1, 3 more
    {kStorageBit, 0, 1, 0, 0x038A}, // 707 kHuiPanel/kHuiDSPCompare, 1 more
    {kStorageBit, 0, 1, 0, 0x038B}, // 708 kHuiPanel/kHuiPrmWheelMode, 1 more
    {kStorageBit, 0, 1, 0, 0x038C}, // 709 kHuiPanel/kKessiroAUX6, 6 more
    {kStorageBit, 0, 1, 0, 0x038D}, // 710 kHuiPanel/kKessiroEncAsgn4, 1 more
    {kStorageBit, 0, 1, 0, 0x038E}, // 711 kHuiPanel/kKessiroPlugIns, 1 more
    {kStorageBit, 0, 1, 0, 0x038F}, // 712 kHuiPanel/kKessiroEffectPlugIn1, 3 more
    {kStorageBit, 0, 1, 0, 0x0390}, // 713 kHuiPanel/kKessiroAmxSurround, 1 more
    {kStorageBit, 0, 1, 0, 0x0391}, // 714 kHuiPanel/kKessiroTransRollBack, 1 more
    {kStorageBit, 0, 1, 0, 0x0392}, // 715 kBackupEffect/kEffectMidiClkFlag, 1 more
    {kStorageBit, 0, 1, 0, 0x0393}, // 716 kBackupEffect/kEffectPlayFlag, 1 more
    {kStorageU16, 0, 16383, 0, 0x0394}, // 717 kBackupEffect/kEffectRecTimer
    {kStorageBit, 0, 1, 0, 0x0395}, // 718 kBackupEffect/kEffectPanTrig
    {kStorageBit, 0, 1, 0, 0x0396}, // 719 kBackupEffect/kEffectSoloLow, 1 more
    {kStorageBit, 0, 1, 0, 0x0397}, // 720 kBackupEffect/kEffectSoloHigh, 1 more
    {kStorageU8, 0, 255, 0, 0x0398}, // 721 kBackupEffect/kEffectMeterPos
    {kStorageU8, 0, 255, 0, 0x0399}, // 722 kBackupEffect/kEffectVUType
    {kStorageS16, -960, 960, 0, 0x039A}, // 723 kBackupEffect/kEffectVUAdjust
    {kStorageU8, 0, 255, 0, 0x039B}, // 724 kBackupEffectKnobLine/kEffectKnobLine
    {kStorageU8, 0, 255, 0, 0x039C}, // 725 kBackupEffectKnobLine/kPluginKnobSelect
    {kStorageS16, -960, 960, 0, 0x039D}, // 726 kBackupJoyStick/kJoyStickX
    {kStorageS16, -960, 960, 0, 0x039E}, // 727 kBackupJoyStick/kJoyStickY
    {kStorageBit, 0, 1, 0, 0x039F}, // 728 kBackupSolo/kSoloLocal, 1 more
    {kStorageU8, 0, 4, 2, 0x03A0}, // 729 kBackupSolo/kSoloInOutLocal
    {kStorageU8, 0, 4, 2, 0x03A1}, // 730 kBackupSolo/kSoloInOutGlobal
    {kStorageU8, 0, 4, 2, 0x03A2}, // 731 kBackupSolo/kSoloInOutGlobalBK
    {kStorageS8, 32, 122, 32, 0x0040}, // 732 kBackupGEQLibraryTitle/kTitle2
    {kStorageS8, 32, 122, 32, 0x0040}, // 733 kBackupGEQLibraryTitle/kTitle3
    {kStorageS8, 32, 122, 32, 0x0040}, // 734 kBackupGEQLibraryTitle/kTitle4
    {kStorageS8, 32, 122, 32, 0x0040}, // 735 kBackupGEQLibraryTitle/kTitle5
    {kStorageS8, 32, 122, 32, 0x0040}, // 736 kBackupGEQLibraryTitle/kTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 737 kBackupGEQLibraryTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 738 kBackupGEQLibraryTitle/kTitle8
    {kStorageS8, 32, 122, 32, 0x0040}, // 739 kBackupGEQLibraryTitle/kTitle9
    {kStorageS8, 32, 122, 32, 0x0040}, // 740 kBackupGEQLibraryTitle/kTitle10
    {kStorageS8, 32, 122, 32, 0x0040}, // 741 kBackupGEQLibraryTitle/kTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 742 kBackupGEQLibraryTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 743 kBackupGEQLibraryTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 744 kBackupGEQLibraryTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 745 kBackupGEQLibraryTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 746 kBackupGEQLibraryTitle/kTitle16
    {kStorageS8, 32, 122, 32, 0x0040}, // 747 kBackupB2SLibraryTitle/kTitle1
    {kStorageS8, 32, 122, 32, 0x0040}, // 748 kBackupB2SLibraryTitle/kTitle2
    {kStorageS8, 32, 122, 32, 0x0040}, // 749 kBackupB2SLibraryTitle/kTitle3
    {kStorageS8, 32, 122, 32, 0x0040}, // 750 kBackupB2SLibraryTitle/kTitle4
    {kStorageS8, 32, 122, 32, 0x0040}, // 751 kBackupB2SLibraryTitle/kTitle5
    {kStorageS8, 32, 122, 32, 0x0040}, // 752 kBackupB2SLibraryTitle/kTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 753 kBackupB2SLibraryTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 754 kBackupB2SLibraryTitle/kTitle8
    {kStorageS8, 32, 122, 32, 0x0040}, // 755 kBackupB2SLibraryTitle/kTitle9
    {kStorageS8, 32, 122, 32, 0x0040}, // 756 kBackupB2SLibraryTitle/kTitle10
    {kStorageS8, 32, 122, 32, 0x0040}, // 757 kBackupB2SLibraryTitle/kTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 758 kBackupB2SLibraryTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 759 kBackupB2SLibraryTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 760 kBackupB2SLibraryTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 761 kBackupB2SLibraryTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 762 kBackupB2SLibraryTitle/kTitle16
    {kStorageS8, 32, 122, 32, 0x0040}, // 763 kBackupMonLibraryTitle/kTitle1
    {kStorageS8, 32, 122, 32, 0x0040}, // 764 kBackupMonLibraryTitle/kTitle2
    {kStorageS8, 32, 122, 32, 0x0040}, // 765 kBackupMonLibraryTitle/kTitle3
    {kStorageS8, 32, 122, 32, 0x0040}, // 766 kBackupMonLibraryTitle/kTitle4
    {kStorageS8, 32, 122, 32, 0x0040}, // 767 kBackupMonLibraryTitle/kTitle5
    {kStorageS8, 32, 122, 32, 0x0040}, // 768 kBackupMonLibraryTitle/kTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 769 kBackupMonLibraryTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 770 kBackupMonLibraryTitle/kTitle8
    {kStorageS8, 32, 122, 32, 0x0040}, // 771 kBackupMonLibraryTitle/kTitle9
    {kStorageS8, 32, 122, 32, 0x0040}, // 772 kBackupMonLibraryTitle/kTitle10
    {kStorageS8, 32, 122, 32, 0x0040}, // 773 kBackupMonLibraryTitle/kTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 774 kBackupMonLibraryTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 775 kBackupMonLibraryTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 776 kBackupMonLibraryTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 777 kBackupMonLibraryTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 778 kBackupMonLibraryTitle/kTitle16
    {kStorageU8, 0, 255, 0, 0x03A3}, // 779 kBackupPanelPrefs/kBrightness
    {kStorageU8, 0, 255, 0, 0x03A4}, // 780 kBackupPanelPrefs/kTouchSensitivity
    {kStorageU8, 0, 255, 0, 0x03A5}, // 781 kAutomixScene/kAutomixSceneLast
    {kStorageU8, 0, 255, 0, 0x03A6}, // 782 kAutomixInPatchLib/kAutomixInPatchLast
    {kStorageU8, 0, 255, 0, 0x03A7}, // 783 kAutomixOutPatchLib/kAutomixOutPatchLast
    {kStorageU8, 0, 255, 0, 0x03A8}, // 784 kAutomixInputLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03A9}, // 785 kAutomixInputLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03AA}, // 786 kAutomixInputLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03AB}, // 787 kAutomixInputLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03AC}, // 788 kAutomixBusLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03AD}, // 789 kAutomixBusLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03AE}, // 790 kAutomixBusLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03AF}, // 791 kAutomixBusLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03B0}, // 792 kAutomixAUXLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03B1}, // 793 kAutomixAUXLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03B2}, // 794 kAutomixAUXLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03B3}, // 795 kAutomixAUXLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03B4}, // 796 kAutomixMatrixLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03B5}, // 797 kAutomixMatrixLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03B6}, // 798 kAutomixMatrixLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03B7}, // 799 kAutomixMatrixLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03B8}, // 800 kAutomixStereoLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03B9}, // 801 kAutomixStereoLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03BA}, // 802 kAutomixStereoLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03BB}, // 803 kAutomixStereoLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03BC}, // 804 kAutomixEffectLib/kAutomixEfLibLast
    {kStorageU8, 0, 255, 0, 0x03BD}, // 805 kAutomixGEQLib/kAutomixGEQLibLast
    {kStorageU8, 0, 255, 0, 0x03BE}, // 806 kAutomixB2SLib/kAutomixB2SLibLast
    {kStorageU8, 0, 255, 0, 0x03BF}, // 807 kAutomixMonLib/kAutomixMonLibLast
    {kStorageU8, 0, 255, 0, 0x03C0}, // 808 kOutPortTrimParam/kOutPortTrimSel
    {kStorageBit, 0, 1, 0, 0x03C1}, // 809 kOutPortTrimParam/kOutPortTrimInit, 1 more
    {kStorageS16, -960, 960, 0, 0x03C2}, // 810 kOutPortTrimLevel/kOutPortLevel
    {kStorageU8, 0, 4, 0, 0x03C3}, // 811 kBackupDimmBack/kDimmBack
    {kStorageU8, 0, 255, 0, 0x03C4}, // 812 kEQBand/kEQBandIndex
    {kStorageU8, 0, 255, 0, 0x03C5}, // 813 kSetupMachineDaw/kMachineDaw
    {kStorageS8, 48, 57, 48, 0x03C6}, // 814 kOperationLock/kOpeLockPassword1, 3 more
    {kStorageBit, 0, 1, 0, 0x03C7}, // 815 kOperationLock/kOpeLockStatus, 1 more
    {kStorageBit, 0, 1, 0, 0x03C8}, // 816 kOperationLock/kLockSafeChOn, 1 more
    {kStorageBit, 0, 1, 0, 0x03C9}, // 817 kOperationLock/kLockSafeChSel, 1 more
    {kStorageBit, 0, 1, 0, 0x03CA}, // 818 kOperationLock/kLockSafeSelectedCh, 1 more
    {kStorageBit, 0, 1, 0, 0x03CB}, // 819 kOperationLock/kLockSafeLayer, 1 more
    {kStorageBit, 0, 1, 0, 0x03CC}, // 820 kOperationLock/kLockSafeChEncoder, 1 more
    {kStorageBit, 0, 1, 0, 0x03CD}, // 821 kOperationLock/kLockSafeAuxSelect, 1 more
    {kStorageBit, 0, 1, 0, 0x03CE}, // 822 kOperationLock/kLockSafeMonitor, 1 more
    {kStorageU8, 0, 255, 0, 0x03CF}, // 823 kBackupLCDGeneral/kCCTargetChannel
    {kStorageU8, 0, 255, 0, 0x03D0}, // 824 kBackupLCDGeneral/kControlChangeSel
    {kStorageU8, 0, 255, 0, 0x03D1}, // 825 kBackupLCDGeneral/kProgramChangeSel
    {kStorageU8, 0, 255, 0, 0x03D2}, // 826 kBackupLCDGeneral/kDawCtrlTabSel
    {kStorageU8, 0, 255, 0, 0x03D3}, // 827 kBackupLCDGeneral/kOutputAttPortSel
    {kStorageU8, 0, 255, 0, 0x03D4}, // 828 kInputAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03D5}, // 829 kBusAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03D6}, // 830 kAUXAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03D7}, // 831 kMatrixAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03D8}, // 832 kStereoAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03D9}, // 833 kRemoteAutoStatus/kRemoteAutoStatus1, 23 more
    {kStorageU8, 0, 255, 0, 0x03DA}, // 834 kAutomixInfo/kAutomixSeqStatus
    {kStorageS32, 0, 3106816, 0, 0x03DB}, // 835 kAutomixInfo/kAutomixCurrentSize
    {kStorageS32, 0, 3106816, 3106816, 0x03DB}, // 836 kAutomixInfo/kAutomixFreeSize
    {kStorageS32, 0, 3106816, 3106816, 0x03DB}, // 837 kAutomixInfo/kAutomixTotalSize
    {kStorageU8, 0, 255, 0, 0x03DC}, // 838 kInGrpMasterAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03DD}, // 839 kOutGrpMasterAutoStatus/kAutoStatus
    {kStorageBit, 0, 1, 0, 0x03DE}, // 840 element 346/p0, 1 more
    {kStorageBit, 0, 1, 0, 0x03DF}, // 841 kGlobalPasteBus/kGlobalPasteIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x03E0}, // 842 kGlobalPasteMatrix/kGlobalPasteIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x03E1}, // 843 kGlobalPasteEffect/kGlobalPasteIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x03E2}, // 844 kGlobalPasteRemote/kGlobalPasteIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x03E3}, // 845 kGlobalPasteXN520/kGlobalPasteIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x03E4}, // 846 kGlobalPasteInMasterMute/kGlobalPasteIndex, 1 more
    {kStorageBit, 0, 1, 0, 0x03E5}, // 847 kGlobalPasteOutMasterMute/kGlobalPasteIndex, 1 more
    {kStorageBit, 0, 1, 1, 0x03E6}, // 848 kGlobalPasteEnable/kGlobalPasteMode
    {kStorageU16, 0, 1023, 0, 0x03E7}, // 849 kGlobalPasteEnable/kGlobalPasteIndMode
    {kStorageU8, 2, 100, 2, 0x03E8}, // 850 kGlobalPasteEnable/kGlobalPasteDstMin
    {kStorageU8, 2, 100, 11, 0x03E9}, // 851 kGlobalPasteEnable/kGlobalPasteDstMax
    {kStorageS32, -134217727, 134217727, 0, 0x03EA}, // 852 kEffectAdditional/kEffectAddParam1, 3 more
    {kStorageBit, 0, 1, 0, 0x03EB}, // 853 kTouchSenseSel/kTouchSenseSelMask, 1 more
    {kStorageU16, 0, 16383, 0, 0x03EC}, // 854 kMeterInputRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x03ED}, // 855 kMeterInputRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x03EE}, // 856 kMeterInputRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x03EF}, // 857 kMeterInputRaw/kMeterCompGR
    {kStorageU16, 0, 16383, 0, 0x03F0}, // 858 kMeterInputRaw/kMeterGateOut
    {kStorageU16, 0, 16383, 0, 0x03F1}, // 859 kMeterInputRaw/kMeterGateGR
    {kStorageU8, 0, 255, 0, 0x03F2}, // 860 kMeterInput12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x03F3}, // 861 kMeterInput12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x03F4}, // 862 kMeterInput12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x03F5}, // 863 kMeterInput12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x03F6}, // 864 kMeterInput12P/kMeterGateOut
    {kStorageU8, 0, 255, 0, 0x03F7}, // 865 kMeterInput12P/kMeterGateGR
    {kStorageU8, 0, 255, 0, 0x03F8}, // 866 kMeterInput12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x03F9}, // 867 kMeterInput12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x03FA}, // 868 kMeterInput12H/kMeterCompOutH
    {kStorageU8, 0, 255, 0, 0x03FB}, // 869 kMeterInput12H/kMeterGateOutH
    {kStorageU16, 0, 16383, 0, 0x03FC}, // 870 kMeterBusRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x03FD}, // 871 kMeterBusRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x03FE}, // 872 kMeterBusRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x03FF}, // 873 kMeterBusRaw/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0400}, // 874 kMeterBus12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x0401}, // 875 kMeterBus12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0402}, // 876 kMeterBus12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0403}, // 877 kMeterBus12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0404}, // 878 kMeterBus12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0405}, // 879 kMeterBus12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x0406}, // 880 kMeterBus12H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x0407}, // 881 kMeterAUXRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x0408}, // 882 kMeterAUXRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x0409}, // 883 kMeterAUXRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x040A}, // 884 kMeterAUXRaw/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x040B}, // 885 kMeterAUX12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x040C}, // 886 kMeterAUX12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x040D}, // 887 kMeterAUX12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x040E}, // 888 kMeterAUX12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x040F}, // 889 kMeterAUX12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0410}, // 890 kMeterAUX12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x0411}, // 891 kMeterAUX12H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x0412}, // 892 kMeterMatrixRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x0413}, // 893 kMeterMatrixRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x0414}, // 894 kMeterMatrixRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x0415}, // 895 kMeterMatrixRaw/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0416}, // 896 kMeterMatrix12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x0417}, // 897 kMeterMatrix12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0418}, // 898 kMeterMatrix12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0419}, // 899 kMeterMatrix12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x041A}, // 900 kMeterMatrix12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x041B}, // 901 kMeterMatrix12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x041C}, // 902 kMeterMatrix12H/kMeterCompOutH
    {kStorageU32, 0, -1, 0, 0x041D}, // 903 kMeterStereoRaw/kMeterChannel, 5 more
    {kStorageU8, 0, 255, 0, 0x041E}, // 904 kMeterStereo12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x041F}, // 905 kMeterStereo12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0420}, // 906 kMeterStereo12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0421}, // 907 kMeterStereo12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0422}, // 908 kMeterStereo12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0423}, // 909 kMeterStereo12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x0424}, // 910 kMeterStereo12H/kMeterCompOutH
    {kStorageU8, 0, 255, 0, 0x0425}, // 911 kMeterStereo32P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x0426}, // 912 kMeterStereo32P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0427}, // 913 kMeterStereo32P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0428}, // 914 kMeterStereo32P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0429}, // 915 kMeterStereo32H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x042A}, // 916 kMeterStereo32H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x042B}, // 917 kMeterStereo32H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x042C}, // 918 kMeterEffectRaw/kMeterOut1, 7 more
    {kStorageU16, 0, 16383, 0, 0x042D}, // 919 kMeterEffectRaw/kMeterIn1, 7 more
    {kStorageU16, 0, 16383, 0, 0x042E}, // 920 kMeterEffectRaw/kMeterGR1, 7 more
    {kStorageU16, 0, 16383, 0, 0x042F}, // 921 kMeterEffectRaw/kMeterVU1, 7 more
    {kStorageU8, 0, 255, 0, 0x0430}, // 922 kMeterEffect12P/kMeterOut1, 7 more
    {kStorageU8, 0, 255, 0, 0x0431}, // 923 kMeterEffect12P/kMeterIn1, 7 more
    {kStorageU8, 0, 255, 0, 0x0432}, // 924 kMeterEffect12P/kMeterGR1, 7 more
    {kStorageU8, 0, 255, 0, 0x0433}, // 925 kMeterEffect12P/kMeterVU1, 7 more
    {kStorageU16, 0, 16383, 0, 0x0434}, // 926 kMeterEffect12H/kMeterOut1, 7 more
    {kStorageU16, 0, 16383, 0, 0x0435}, // 927 kMeterEffect12H/kMeterIn1, 6 more
    {kStorageU16, 0, 16383, 0, 0x0436}, // 928 kMeterEffect12H/p15
    {kStorageU16, 0, 16383, 0, 0x0437}, // 929 kMeterGEQRaw/kMeterInput
    {kStorageU16, 0, 16383, 0, 0x0438}, // 930 kMeterGEQRaw/kMeterOutput
    {kStorageU8, 0, 255, 0, 0x0439}, // 931 kMeterGEQ12P/kMeterInput
    {kStorageU8, 0, 255, 0, 0x043A}, // 932 kMeterGEQ12P/kMeterOutput
    {kStorageU8, 0, 255, 0, 0x043B}, // 933 kMeterGEQ12H/kMeterInput
    {kStorageU8, 0, 255, 0, 0x043C}, // 934 kMeterGEQ12H/kMeterOutput
    {kStorageU8, 0, 255, 0, 0x043D}, // 935 kMeterCR32P/kMeterCR
    {kStorageU8, 0, 255, 0, 0x043E}, // 936 kMeterCR32H/kMeterCR
    {kStorageU16, 0, 16383, 0, 0x043F}, // 937 kMeterMonitorRaw/kMeterSurr
    {kStorageU8, 0, 255, 0, 0x0440}, // 938 kMeterMonitor12P/kMeterCR
    {kStorageU8, 0, 255, 0, 0x0441}, // 939 kMeterMonitor12H/kMeterCR
    {kStorageU8, 0, 255, 0, 0x0442}, // 940 kMeterOsc12P/kMeterOsc
    {kStorageU8, 0, 255, 0, 0x0443}, // 941 kMeterOsc12H/kMeterOsc
    {kStorageBit, 0, 1, 0, 0x0444}, // 942 kDawOpPhase/kDawPhaseOn, 1 more
    {kStorageBit, 0, 1, 0, 0x0445}, // 943 kDawOpDelay/kDawDelayOn, 1 more
    {kStorageS32, 0, 86399999, 0, 0x0180}, // 944 kDawOpDelay/kDawDelayTime
    {kStorageS8, -99, 99, 0, 0x0446}, // 945 kDawOpDelay/kDawDelayFBGain
    {kStorageU8, 0, 255, 0, 0x0447}, // 946 kDawOpDelay/kDawDelayMixBalance
    {kStorageBit, 0, 1, 0, 0x0448}, // 947 kDawOpRouting/kDawRoutingBus1, 31 more
    {kStorageBit, 0, 1, 0, 0x0449}, // 948 kDawOpRouting/kDawRoutingDirectOut, 1 more
    {kStorageBit, 0, 1, 0, 0x044A}, // 949 kDawOpGate/kDawGateOn
    {kStorageS16, -960, 960, 0, 0x044B}, // 950 kDawOpGate/kDawGateThreshold
    {kStorageS16, -960, 960, 0, 0x044C}, // 951 kDawOpGate/kDawGateRange
    {kStorageU16, 0, 16383, 0, 0x044D}, // 952 kDawOpGate/kDawGateAttack
    {kStorageU16, 0, 16383, 0, 0x044E}, // 953 kDawOpGate/kDawGateDecay
    {kStorageU16, 0, 16383, 0, 0x044F}, // 954 kDawOpGate/kDawGateHold
    {kStorageBit, 0, 1, 0, 0x0450}, // 955 kDawOpComp/kDawCompOn
    {kStorageS16, -960, 960, 0, 0x0451}, // 956 kDawOpComp/kDawCompThreshold
    {kStorageU16, 0, 16383, 0, 0x0452}, // 957 kDawOpComp/kDawCompRatio
    {kStorageU16, 0, 16383, 0, 0x0453}, // 958 kDawOpComp/kDawCompAttack
    {kStorageU16, 0, 16383, 0, 0x0454}, // 959 kDawOpComp/kDawCompRelease
    {kStorageU16, 0, 16383, 0, 0x0455}, // 960 kDawOpComp/kDawCompGain
    {kStorageS16, -960, 960, 0, 0x0456}, // 961 kDawOpAtt/kDawAtt
    {kStorageBit, 0, 1, 0, 0x0457}, // 962 kDawOpAllEq/kDawAllEqOn
    {kStorageBit, 0, 1, 0, 0x0458}, // 963 kDawOpEq/kDawEqOn
    {kStorageU8, 0, 255, 0, 0x0459}, // 964 kDawOpEq/kDawEqQ
    {kStorageU8, 0, 255, 0, 0x045A}, // 965 kDawOpEq/kDawEqQDisp1, 2 more
    {kStorageU8, 0, 255, 0, 0x045B}, // 966 kDawOpEq/kDawEqQDispScale
    {kStorageU8, 0, 255, 0, 0x045C}, // 967 kDawOpEq/kDawEqF
    {kStorageU8, 0, 255, 0, 0x045D}, // 968 kDawOpEq/kDawEqFDisp1, 2 more
    {kStorageU8, 0, 255, 0, 0x045E}, // 969 kDawOpEq/kDawEqFDispScale
    {kStorageS16, -960, 960, 0, 0x045F}, // 970 kDawOpEq/kDawEqG
    {kStorageU8, 0, 255, 0, 0x0460}, // 971 kDawOpEq/kDawEqGDisp1, 2 more
    {kStorageU8, 0, 255, 0, 0x0461}, // 972 kDawOpEq/kDawEqGDispScale
    {kStorageBit, 0, 1, 0, 0x0462}, // 973 kDawOpSend/kDawSendOn
    {kStorageBit, 0, 1, 0, 0x0463}, // 974 kDawOpSend/kDawSendPrePost
    {kStorageS16, -960, 960, 0, 0x0464}, // 975 kDawOpPanSurround/kDawPan
    {kStorageS16, -960, 960, 0, 0x0465}, // 976 kDawOpPanSurround/kDawSurroundX
    {kStorageS16, -960, 960, 0, 0x0466}, // 977 kDawOpPanSurround/kDawSurroundY
    {kStorageS16, -960, 960, 0, 0x0467}, // 978 kDawOpPanSurround/kDawPanSurL
    {kStorageS16, -960, 960, 0, 0x0468}, // 979 kDawOpPanSurround/kDawPanSurR
    {kStorageBit, 0, 1, 0, 0x0469}, // 980 kDawOpPanSurround/kDawPanSurLink
    {kStorageBit, 0, 1, 0, 0x046A}, // 981 kDawOpPanSurround/kDawPanSurEffect
    {kStorageS16, -960, 960, 0, 0x046B}, // 982 kMCSPanner/kMcsS1, 7 more
    {kStorageU8, 0, 255, 0, 0x046C}, // 983 kMCSPanner/kMcsSelect
    {kStorageBit, 0, 1, 0, 0x046D}, // 984 kMCSPanner/kMcsTakeOver
    {kStorageU8, 0, 2, 0, 0x046E}, // 985 kHlvxWindow/kHlvxWinSelCh, 9 more
    {kStorageBit, 0, 0, 0, 0x046F}, // 986 kHlvxWindow/kHlvxWinClose, 1 more
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 987 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 988 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 989 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 990 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 991 unused
    {kStorageU8, 0, 255, 0, 0x0395}, // 992 kBackupEffect/kEffectGRSelect
    {kStorageU8, 0, 2, 0, 0x01A6}, // 993 kSetupMeterSetup/kMeterSetupModeInput
    {kStorageU8, 0, 2, 1, 0x0120}, // 994 kBusInsert/kInsertLocInsert, 3 more
    {kStorageU8, 0, 11, 0, 0x0128}, // 995 kInputGate/kGateKeyCh
    {kStorageU8, 0, 2, 0, 0x010C}, // 996 kInputGate/kGateKeyIn
    {kStorageS8, -100, 100, 100, 0x0140}, // 997 kInputDelay/kInDelayMix
    {kStorageS8, 0, 0, 0, 0x0FFF}, // 998 unused
    {kStorageU16, 0, 174, 0, 0x0194}, // 999 kChannelInput/kChannelIn
    {kStorageU16, 0, 180, 0, 0x0194}, // 1000 kDigital2trOut/kDigital2trOutIndex
    {kStorageU16, 0, 250, 0, 0x0194}, // 1001 kStereoOut/kStereoOutIndex
    {kStorageU16, 0, 0, 0, 0x0FFF}, // 1002 unused
    {kStorageS16, 0, 0, 0, 0x0FFF}, // 1003 unused
    {kStorageS16, 0, 0, 0, 0x0FFF}, // 1004 unused
    {kStorageU32, 0, 0, 0, 0x0FFF}, // 1005 unused
    {kStorageS32, 0, 0, 0, 0x0FFF}, // 1006 unused
};
