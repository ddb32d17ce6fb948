// The console memory's parameter types, one row per type index: storage kind, min, max,
// default and the value-kind id. The trailing rows are kinds the console reserves but no
// parameter of this console uses.

#include "memory/model/ElementTables.h"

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
    {kStorageU8, 0, 127, 0, 0x0101}, // 17 kSceneAttribute/kAttribute (+1)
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
    {kStorageBit, 0, 1, 0, 0x0103}, // 28 kScenePairMode/kPairMode (+1)
    {kStorageBit, 0, 1, 0, 0x0104}, // 29 kSceneMatrixSend/kMatrixSendPre (+1)
    {kStorageBit, 0, 1, 0, 0x0105}, // 30 kSceneRecallSafeBus/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0106}, // 31 kSceneRecallSafeMatrix/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0107}, // 32 kSceneRecallSafeEffect/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0108}, // 33 kSceneRecallSafeEnable/kRecallSafeEnable (+1)
    {kStorageS32, 0, 86399999, 0, 0x0109}, // 34 kSceneRecallSafeEnable/kRecallSafeIndMode (+2)
    {kStorageBit, 0, 1, 0, 0x010A}, // 35 kScenePatchLink/kOutPatchLinkOn (+1)
    {kStorageU8, 0, 127, 0, 0x010B}, // 36 kScenePatchLink/kInPatchLinkNo (+1)
    {kStorageBit, 0, 1, 0, 0x010C}, // 37 kScenePanMode/kPanModeAUX0102 (+5)
    {kStorageU8, 0, 127, 0, 0x010D}, // 38 kScenePanMode/kPanModeChannel (+1)
    {kStorageBit, 0, 1, 0, 0x010E}, // 39 kScenePanLink/kPanLinkAUX0102 (+5)
    {kStorageBit, 0, 1, 0, 0x010F}, // 40 kSceneInputGroup/kInFaderGroup1 (+7)
    {kStorageBit, 0, 1, 0, 0x0110}, // 41 kSceneInputGroup/kInMuteGroup1 (+7)
    {kStorageBit, 0, 1, 0, 0x0111}, // 42 kSceneInputGroup/kInDynamicsGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0112}, // 43 kSceneInputGroup/kInEQGroup1 (+3)
    {kStorageU16, 0, 1023, 0, 0x0113}, // 44 kSceneInputGroup/kInGroupLevelIndex (+69)
    {kStorageBit, 0, 1, 0, 0x0114}, // 45 kSceneInputGroup/kInFaderGrpMasterEnable (+1)
    {kStorageBit, 0, 1, 0, 0x0115}, // 46 kSceneOutputGroup/kOutFaderGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0116}, // 47 kSceneOutputGroup/kOutMuteGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0117}, // 48 kSceneOutputGroup/kOutDynamicsGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0118}, // 49 kSceneOutputGroup/kOutEQGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0119}, // 50 kSceneOutputGroup/kOutFaderGrpMasterEnable (+1)
    {kStorageBit, 0, 1, 0, 0x011A}, // 51 kInputPhase/kPhase (+1)
    {kStorageBit, 0, 1, 0, 0x011B}, // 52 kInputPair/kPair (+4)
    {kStorageBit, 0, 1, 0, 0x011C}, // 53 kInputInsert/kInsertOn (+4)
    {kStorageBit, 0, 1, 0, 0x011D}, // 54 kInputInsert/kInsertLocInsertFirst (+4)
    {kStorageU8, 0, 127, 0, 0x011E}, // 55 kInputInsert/kInsertLocInsert (+4)
    {kStorageBit, 0, 1, 1, 0x011F}, // 56 kInputChannelOn/kChannelOn (+9)
    {kStorageS8, -63, 63, 0, 0x0120}, // 57 kInputChannelPan/kChannelPan (+23)
    {kStorageU16, 0, 1023, 0, 0x0121}, // 58 kInputFader/kFader (+1)
    {kStorageU16, 0, 300, 0, 0x0122}, // 59 kInputFader/kFadeTime (+13)
    {kStorageS16, -960, 0, 0, 0x0123}, // 60 kInputAttenuator/kAtt (+4)
    {kStorageU8, 0, 3, 0, 0x0124}, // 61 kInputAttenuator/kAttBitShift (+4)
    {kStorageBit, 0, 1, 0, 0x0125}, // 62 kInputGate/kGateOn (+1)
    {kStorageU8, 0, 127, 0, 0x0126}, // 63 kInputGate/kGateKeyIn (+1)
    {kStorageU8, 0, 127, 0, 0x0127}, // 64 kInputGate/kGateKeyCh (+1)
    {kStorageU8, 0, 1, 0, 0x0128}, // 65 kInputGate/kGateType
    {kStorageU8, 0, 120, 0, 0x0129}, // 66 kInputGate/kGateAttack
    {kStorageS8, -70, 0, -56, 0x012A}, // 67 kInputGate/kGateRange
    {kStorageU8, 0, 215, 60, 0x012B}, // 68 kInputGate/kGateHold
    {kStorageU8, 0, 159, 44, 0x012C}, // 69 kInputGate/kGateDecay
    {kStorageS16, -720, 0, -260, 0x012D}, // 70 kInputGate/kGateThreshold
    {kStorageBit, 0, 1, 0, 0x012E}, // 71 kInputComp/kCompLocComp (+4)
    {kStorageBit, 0, 1, 0, 0x012F}, // 72 kInputComp/kCompOn (+4)
    {kStorageBit, 0, 1, 0, 0x0130}, // 73 kInputComp/kCompLink (+4)
    {kStorageU8, 0, 3, 0, 0x0131}, // 74 kInputComp/kCompType (+4)
    {kStorageU8, 0, 120, 60, 0x0132}, // 75 kInputComp/kCompAttack (+4)
    {kStorageU8, 0, 159, 37, 0x0133}, // 76 kInputComp/kCompRelease (+4)
    {kStorageU8, 0, 15, 6, 0x0134}, // 77 kInputComp/kCompRatio (+4)
    {kStorageU8, 0, 180, 0, 0x0135}, // 78 kInputComp/kCompGain (+4)
    {kStorageU8, 0, 89, 2, 0x0136}, // 79 kInputComp/kCompKnee (+4)
    {kStorageS16, -540, 0, -80, 0x0137}, // 80 kInputComp/kCompThreshold (+4)
    {kStorageU8, 0, 127, 0, 0x0138}, // 81 kInputEQ/kEQMode (+4)
    {kStorageU8, 0, 41, 41, 0x0139}, // 82 kInputEQ/kEQLowQ (+4)
    {kStorageU8, 5, 124, 36, 0x013A}, // 83 kInputEQ/kEQLowF (+4)
    {kStorageS16, -180, 180, 0, 0x013B}, // 84 kInputEQ/kEQLowG (+19)
    {kStorageBit, 0, 1, 0, 0x013C}, // 85 kInputEQ/kEQHPFOn (+4)
    {kStorageU8, 0, 40, 7, 0x0139}, // 86 kInputEQ/kEQLowMidQ (+4)
    {kStorageU8, 5, 124, 72, 0x013A}, // 87 kInputEQ/kEQLowMidF (+4)
    {kStorageU8, 0, 40, 7, 0x0139}, // 88 kInputEQ/kEQHiMidQ (+4)
    {kStorageU8, 5, 124, 96, 0x013A}, // 89 kInputEQ/kEQHiMidF (+4)
    {kStorageU8, 0, 43, 42, 0x0139}, // 90 kInputEQ/kEQHiQ (+4)
    {kStorageU8, 5, 124, 112, 0x013A}, // 91 kInputEQ/kEQHiF (+4)
    {kStorageBit, 0, 1, 0, 0x013D}, // 92 kInputEQ/kEQLPFOn (+4)
    {kStorageBit, 0, 1, 0, 0x013E}, // 93 kInputEQ/kEQOn (+4)
    {kStorageBit, 0, 1, 0, 0x013F}, // 94 kInputDelay/kInDelayOn (+1)
    {kStorageS8, -96, 0, 0, 0x0140}, // 95 kInputDelay/kInDelayFBGain
    {kStorageU16, 0, 16383, 0, 0x0141}, // 96 kInputDelay/kInDelayTime (+1)
    {kStorageBit, 0, 1, 0, 0x0142}, // 97 kInputRouting/kRoutingPan (+1)
    {kStorageBit, 0, 1, 0, 0x0143}, // 98 kInputRouting/kRoutingBus1 (+7)
    {kStorageBit, 0, 1, 0, 0x0144}, // 99 kInputAUX/kAUX1On (+1)
    {kStorageBit, 0, 1, 0, 0x0145}, // 100 kInputAUX/kAUX2On (+1)
    {kStorageBit, 0, 1, 0, 0x0146}, // 101 kInputAUX/kAUX3On (+1)
    {kStorageBit, 0, 1, 0, 0x0147}, // 102 kInputAUX/kAUX4On (+1)
    {kStorageBit, 0, 1, 0, 0x0148}, // 103 kInputAUX/kAUX5On (+1)
    {kStorageBit, 0, 1, 0, 0x0149}, // 104 kInputAUX/kAUX6On (+1)
    {kStorageBit, 0, 1, 0, 0x014A}, // 105 kInputAUX/kAUX7On (+1)
    {kStorageBit, 0, 1, 0, 0x014B}, // 106 kInputAUX/kAUX8On (+1)
    {kStorageBit, 0, 1, 0, 0x014C}, // 107 kInputAUX/kAUX9On (+1)
    {kStorageBit, 0, 1, 0, 0x014D}, // 108 kInputAUX/kAUX10On (+1)
    {kStorageBit, 0, 1, 0, 0x014E}, // 109 kInputAUX/kAUX11On (+1)
    {kStorageBit, 0, 1, 0, 0x014F}, // 110 kInputAUX/kAUX12On (+1)
    {kStorageU8, 0, 127, 0, 0x0150}, // 111 kInputSurround/kSurroundDirection (+1)
    {kStorageBit, 0, 1, 0, 0x0151}, // 112 kInputSurround/kSurroundLink (+1)
    {kStorageU8, 0, 127, 0, 0x0152}, // 113 kInputSurround/kSurroundDiv (+1)
    {kStorageS8, -96, 0, 0, 0x0153}, // 114 kInputSurround/kSurroundX
    {kStorageS8, -96, 0, 0, 0x0154}, // 115 kInputSurround/kSurroundY
    {kStorageU8, 0, 127, 0, 0x0155}, // 116 kInputSurround/kSurroundDepth (+1)
    {kStorageS8, -96, 0, 0, 0x0156}, // 117 kInputSurround/kSurroundOffsetX
    {kStorageS8, -96, 0, 0, 0x0157}, // 118 kInputSurround/kSurroundOffsetY
    {kStorageBit, 0, 1, 0, 0x0158}, // 119 kInputSurround/kSurroundDivLink (+1)
    {kStorageBit, 0, 1, 0, 0x0159}, // 120 kInputGroup/kInGroupFader1 (+7)
    {kStorageBit, 0, 1, 0, 0x015A}, // 121 kInputGroup/kInGroupMute1 (+7)
    {kStorageBit, 0, 1, 0, 0x015B}, // 122 kInputGroup/kInGroupDynamics1 (+3)
    {kStorageBit, 0, 1, 0, 0x015C}, // 123 kInputGroup/kInGroupEQ1 (+3)
    {kStorageU8, 0, 127, 0, 0x015D}, // 124 kInputGroup/kInMasterFaderAsgn (+1)
    {kStorageU16, 0, 1023, 1023, 0x0121}, // 125 kBusFader/kFader (+2)
    {kStorageBit, 0, 1, 0, 0x015E}, // 126 kBusDelay/kOutDelayOn (+3)
    {kStorageU16, 0, 16383, 0, 0x015F}, // 127 kBusDelay/kOutDelayTime (+3)
    {kStorageBit, 0, 1, 0, 0x0160}, // 128 kBusToMatrix/kBusToMatrix1On (+2)
    {kStorageBit, 0, 1, 0, 0x0161}, // 129 kBusToMatrix/kBusToMatrix2On (+2)
    {kStorageBit, 0, 1, 0, 0x0162}, // 130 kBusToMatrix/kBusToMatrix3On (+2)
    {kStorageBit, 0, 1, 0, 0x0163}, // 131 kBusToMatrix/kBusToMatrix4On (+2)
    {kStorageBit, 0, 1, 0, 0x0164}, // 132 kBusToMatrix/kBusToMatrix5On (+2)
    {kStorageBit, 0, 1, 0, 0x0165}, // 133 kBusToMatrix/kBusToMatrix6On (+2)
    {kStorageBit, 0, 1, 0, 0x0166}, // 134 kBusToMatrix/kBusToMatrix7On (+2)
    {kStorageBit, 0, 1, 0, 0x0167}, // 135 kBusToMatrix/kBusToMatrix8On (+2)
    {kStorageBit, 0, 1, 0, 0x0168}, // 136 kBusOutGroup/kBusGroupFader1 (+15)
    {kStorageBit, 0, 1, 0, 0x0169}, // 137 kBusOutGroup/kBusGroupMute1 (+15)
    {kStorageBit, 0, 1, 0, 0x016A}, // 138 kBusOutGroup/kBusGroupDynamics1 (+15)
    {kStorageBit, 0, 1, 0, 0x016B}, // 139 kBusOutGroup/kBusGroupEQ1 (+15)
    {kStorageU8, 0, 127, 0, 0x016C}, // 140 kBusOutGroup/kOutMasterFaderAsgn (+3)
    {kStorageU8, 0, 127, 0, 0x016D}, // 141 kBusOutGroup/kOutMasterMuteAsgn (+3)
    {kStorageBit, 0, 1, 0, 0x016E}, // 142 kAUXPair/kPairFS (+1)
    {kStorageBit, 0, 1, 0, 0x016F}, // 143 kGEQ/kGEQOn (+1)
    {kStorageU8, 0, 127, 0, 0x0170}, // 144 kGEQ/kGEQLinkType (+1)
    {kStorageBit, 0, 1, 0, 0x0171}, // 145 kGEQ/kGEQFlat (+1)
    {kStorageS16, -240, 150, 0, 0x0172}, // 146 kGEQ/kGEQGain1 (+29)
    {kStorageS16, -240, 150, 0, 0x0172}, // 147 kGEQ/kGEQGain31
    {kStorageU8, 0, 127, 0, 0x0173}, // 148 kGEQ/kGEQNotch1Q (+1)
    {kStorageU16, 0, 0, 0, 0x0174}, // 149 kGEQ/kGEQReserved
    {kStorageS8, 32, 122, 82, 0x0040}, // 150 kEffect/kEffectTitle1
    {kStorageS8, 32, 122, 101, 0x0040}, // 151 kEffect/kEffectTitle2
    {kStorageS8, 32, 122, 118, 0x0040}, // 152 kEffect/kEffectTitle3
    {kStorageS8, 32, 122, 101, 0x0040}, // 153 kEffect/kEffectTitle4
    {kStorageS8, 32, 122, 114, 0x0040}, // 154 kEffect/kEffectTitle5
    {kStorageS8, 32, 122, 98, 0x0040}, // 155 kEffect/kEffectTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 156 kEffect/kEffectTitle7
    {kStorageS8, 32, 122, 72, 0x0040}, // 157 kEffect/kEffectTitle8
    {kStorageS8, 32, 122, 97, 0x0040}, // 158 kEffect/kEffectTitle9
    {kStorageS8, 32, 122, 108, 0x0040}, // 159 kEffect/kEffectTitle10
    {kStorageS8, 32, 122, 108, 0x0040}, // 160 kEffect/kEffectTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 161 kEffect/kEffectTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 162 kEffect/kEffectTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 163 kEffect/kEffectTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 164 kEffect/kEffectTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 165 kEffect/kEffectTitle16
    {kStorageU16, 0, 16383, 0, 0x0175}, // 166 kEffect/kEffectParam1 (+63)
    {kStorageU8, 0, 100, 100, 0x0176}, // 167 kEffect/kEffectMix
    {kStorageU8, 0, 67, 0, 0x0177}, // 168 kEffect/kEffectType
    {kStorageU16, 25, 300, 120, 0x0178}, // 169 kEffect/kEffectBPM (+1)
    {kStorageBit, 0, 1, 0, 0x0179}, // 170 kEffect/kEffectBypass (+1)
    {kStorageU8, 0, 127, 0, 0x017A}, // 171 kEffect/kEffectUtility (+1)
    {kStorageU8, 0, 0, 0, 0x017B}, // 172 kEffect/kEffectReserved (+2)
    {kStorageS32, 0, 86399999, 0, 0x017C}, // 173 kPlugin/kPluginProductID (+3)
    {kStorageU16, 0, 16383, 0, 0x017D}, // 174 kPlugin/kPluginVersionID (+1)
    {kStorageU8, 0, 127, 0, 0x017E}, // 175 kPlugin/kPluginKnobData1 (+31)
    {kStorageU8, 0, 127, 0, 0x017F}, // 176 kXN520/kXN520Port (+1)
    {kStorageBit, 0, 1, 0, 0x0180}, // 177 kXN520/kXN520Phantom1 (+7)
    {kStorageU8, 0, 127, 0, 0x0181}, // 178 kXN520/kXN520Gain1 (+7)
    {kStorageBit, 0, 1, 0, 0x0182}, // 179 kXN520/kXN520HPFOn1 (+7)
    {kStorageU16, 0, 16383, 0, 0x0183}, // 180 kXN520/kXN520HPFF1 (+7)
    {kStorageBit, 0, 1, 0, 0x0184}, // 181 kRemote/kRemoteChannelOn1 (+23)
    {kStorageU8, 0, 127, 0, 0x0185}, // 182 kRemote/kRemoteEncoder1 (+23)
    {kStorageU8, 0, 127, 0, 0x0186}, // 183 kRemote/kRemoteTarget (+1)
    {kStorageU16, 0, 1023, 823, 0x0121}, // 184 kInFaderGrpMaster/kFader (+1)
    {kStorageBit, 0, 1, 0, 0x0187}, // 185 kInMuteGrpMaster/kMasterMute (+1)
    {kStorageBit, 0, 1, 0, 0x0188}, // 186 kOutMuteGrpMaster/kMasterMute (+1)
    {kStorageU8, 0, 127, 0, 0x0189}, // 187 kAuxSendPrePoint/kPrePoint (+1)
    {kStorageBit, 0, 1, 0, 0x018A}, // 188 kSceneRecallSafePlugIn/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x018B}, // 189 kSceneRecallSafeInMasterFader/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x018C}, // 190 kSceneRecallSafeOutMasterFader/kRecallSafeIndex (+1)
    {kStorageU16, 0, 65535, 0, 0x018D}, // 191 kSceneCheckSum/kSceneCheckSumIndex (+1)
    {kStorageU16, 0, 511, 0, 0x018E}, // 192 kChannelInput/kChannelIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 193 kChannelInsertInput/kChannelInsert
    {kStorageU16, 0, 511, 0, 0x018E}, // 194 kEffectInput/kEffectIn1 (+7)
    {kStorageS8, 32, 122, 32, 0x0040}, // 195 kInputChannelName/kChannelNameShort1 (+448)
    {kStorageU16, 0, 511, 0, 0x018E}, // 196 kSlotOutput/kSlotOut1 (+15)
    {kStorageU16, 0, 511, 0, 0x018E}, // 197 kOmniOutput/kOmniOut
    {kStorageU16, 0, 511, 0, 0x018E}, // 198 kBusInsertInput/kBusInsertIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 199 kAUXInsertInput/kAUXInsertIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 200 kMatrixInsertInput/kMatrixInsertIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 201 kStereoInsertInput/kStereoInsertIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 202 kDirectOut/kDirectOutIndex
    {kStorageU16, 0, 511, 0, 0x018E}, // 203 kDigital2trOut/kDigital2trOutIndex
    {kStorageU16, 0, 511, 0, 0x018E}, // 204 kStereoOut/kStereoOutIndex
    {kStorageU16, 0, 511, 0, 0x018E}, // 205 kGEQInsertion/kGEQInsert
    {kStorageU16, 0, 511, 0, 0x018E}, // 206 kBusCascadeInput/kBusCascadeIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 207 kAUXCascadeInput/kBusCascadeIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 208 kStereoCascadeInput/kBusCascadeIn
    {kStorageU16, 0, 511, 0, 0x018E}, // 209 kSoloCascadeInput/kBusCascadeIn
    {kStorageBit, 0, 1, 0, 0x018F}, // 210 kSetupPreference/kPreference (+1)
    {kStorageU8, 0, 127, 0, 0x0190}, // 211 kSetupDelayFunc/kDelayFuncNote (+1)
    {kStorageU16, 0, 16383, 0, 0x0191}, // 212 kSetupDelayFunc/kDelayFuncTempo (+1)
    {kStorageU8, 0, 127, 0, 0x0192}, // 213 kSetupEncoderFunc/kEncoderFunc (+1)
    {kStorageU8, 0, 127, 0, 0x0193}, // 214 kSetupUserDefine/kUserDefineBankCh1 (+15)
    {kStorageU8, 0, 127, 0, 0x0194}, // 215 kSetupUserDefine/kUserDefineBankMem1 (+15)
    {kStorageU8, 0, 127, 0, 0x0195}, // 216 kSetupXN520/kSetupXN520Port (+1)
    {kStorageBit, 0, 1, 0, 0x0196}, // 217 kSetupXN520/kSetupXN520Phantom1 (+7)
    {kStorageU8, 0, 127, 0, 0x0197}, // 218 kSetupRemoteFunc/kRemoteFunction (+1)
    {kStorageBit, 0, 1, 0, 0x0198}, // 219 kSetupTalkback/kTalkbackADOn (+1)
    {kStorageS8, -96, 0, 0, 0x0199}, // 220 kSetupTalkback/kTalkbackDimmLevel
    {kStorageBit, 0, 1, 0, 0x019A}, // 221 kSetupTalkbackSlot/kTalkbackSlot1 (+15)
    {kStorageBit, 0, 1, 0, 0x019B}, // 222 kSetupTalkbackOmni/kTalkbackOmni1 (+15)
    {kStorageU8, 0, 127, 0, 0x019C}, // 223 kSetupMeterSetup/kMeterSetupInpPoint (+1)
    {kStorageBit, 0, 1, 0, 0x019D}, // 224 kSetupMeterSetup/kMeterSetupLayerSwMB (+1)
    {kStorageBit, 0, 1, 0, 0x019E}, // 225 kSetupMeterSetup/kMeterSetupFollowLayer (+1)
    {kStorageBit, 0, 1, 0, 0x019F}, // 226 kSetupMeterSetup/kMeterSetupPeakHold (+1)
    {kStorageU8, 0, 127, 0, 0x01A0}, // 227 kSetupMeterSetup/kMeterSetupModeInput (+1)
    {kStorageU8, 0, 127, 0, 0x01A1}, // 228 kSetupMachineControl/kMachineLocTime1Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01A2}, // 229 kSetupMachineControl/kMachineLocTime1Second (+1)
    {kStorageU8, 0, 127, 0, 0x01A3}, // 230 kSetupMachineControl/kMachineLocTime2Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01A4}, // 231 kSetupMachineControl/kMachineLocTime2Second (+1)
    {kStorageU8, 0, 127, 0, 0x01A5}, // 232 kSetupMachineControl/kMachineLocTime3Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01A6}, // 233 kSetupMachineControl/kMachineLocTime3Second (+1)
    {kStorageU8, 0, 127, 0, 0x01A7}, // 234 kSetupMachineControl/kMachineLocTime4Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01A8}, // 235 kSetupMachineControl/kMachineLocTime4Second (+1)
    {kStorageU8, 0, 127, 0, 0x01A9}, // 236 kSetupMachineControl/kMachineLocTime5Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01AA}, // 237 kSetupMachineControl/kMachineLocTime5Second (+1)
    {kStorageU8, 0, 127, 0, 0x01AB}, // 238 kSetupMachineControl/kMachineLocTime6Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01AC}, // 239 kSetupMachineControl/kMachineLocTime6Second (+1)
    {kStorageU8, 0, 127, 0, 0x01AD}, // 240 kSetupMachineControl/kMachineLocTime7Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01AE}, // 241 kSetupMachineControl/kMachineLocTime7Second (+1)
    {kStorageU8, 0, 127, 0, 0x01AF}, // 242 kSetupMachineControl/kMachineLocTime8Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01B0}, // 243 kSetupMachineControl/kMachineLocTime8Second (+1)
    {kStorageU8, 0, 127, 0, 0x01B1}, // 244 kSetupMachineControl/kMachineInTimeHour (+1)
    {kStorageU8, 0, 127, 0, 0x01B2}, // 245 kSetupMachineControl/kMachineInTimeSecond (+1)
    {kStorageU8, 0, 127, 0, 0x01B3}, // 246 kSetupMachineControl/kMachineOutTimeHour (+1)
    {kStorageU8, 0, 127, 0, 0x01B4}, // 247 kSetupMachineControl/kMachineOutTimeSecond (+1)
    {kStorageU8, 0, 127, 0, 0x01B5}, // 248 kSetupMachineControl/kMachineRtzTimeHour (+1)
    {kStorageU8, 0, 127, 0, 0x01B6}, // 249 kSetupMachineControl/kMachineRtzTimeSecond (+1)
    {kStorageU8, 0, 127, 0, 0x01B7}, // 250 kSetupMachineControl/kMachinePreRollTime (+1)
    {kStorageU8, 0, 127, 0, 0x01B8}, // 251 kSetupMachineControl/kMachineRollBackTime (+1)
    {kStorageS32, 0, 86399999, 0, 0x01B9}, // 252 kSetupMachineControl/kMachineLocClock1 (+7)
    {kStorageU8, 0, 127, 0, 0x01BA}, // 253 kSetupMachineControl/kMachinePostRollBeat (+1)
    {kStorageU8, 0, 127, 0, 0x01BB}, // 254 kAutomixCopyBank/kCopyBankNo (+1)
    {kStorageS32, 0, 86399999, 0, 0x01BC}, // 255 kAutomixCopyBank/kCopyBankInTime1 (+7)
    {kStorageS32, 0, 86399999, 0, 0x01BD}, // 256 kAutomixCopyBank/kCopyBankOutTime1 (+7)
    {kStorageS32, 0, 86399999, 0, 0x01BE}, // 257 kAutomixCopyBank/kCopyBankInClock1 (+7)
    {kStorageS32, 0, 86399999, 0, 0x01BF}, // 258 kAutomixCopyBank/kCopyBankOutClock1 (+7)
    {kStorageU8, 0, 127, 0, 0x01C0}, // 259 kAutomixEditBank/kEditBankTime1Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01C1}, // 260 kAutomixEditBank/kEditBankTime1Second (+1)
    {kStorageU8, 0, 127, 0, 0x01C2}, // 261 kAutomixEditBank/kEditBankTime2Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01C3}, // 262 kAutomixEditBank/kEditBankTime2Second (+1)
    {kStorageU8, 0, 127, 0, 0x01C4}, // 263 kAutomixEditBank/kEditBankTime3Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01C5}, // 264 kAutomixEditBank/kEditBankTime3Second (+1)
    {kStorageU8, 0, 127, 0, 0x01C6}, // 265 kAutomixEditBank/kEditBankTime4Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01C7}, // 266 kAutomixEditBank/kEditBankTime4Second (+1)
    {kStorageU8, 0, 127, 0, 0x01C8}, // 267 kAutomixEditBank/kEditBankTime5Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01C9}, // 268 kAutomixEditBank/kEditBankTime5Second (+1)
    {kStorageU8, 0, 127, 0, 0x01CA}, // 269 kAutomixEditBank/kEditBankTime6Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01CB}, // 270 kAutomixEditBank/kEditBankTime6Second (+1)
    {kStorageU8, 0, 127, 0, 0x01CC}, // 271 kAutomixEditBank/kEditBankTime7Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01CD}, // 272 kAutomixEditBank/kEditBankTime7Second (+1)
    {kStorageU8, 0, 127, 0, 0x01CE}, // 273 kAutomixEditBank/kEditBankTime8Hour (+1)
    {kStorageU8, 0, 127, 0, 0x01CF}, // 274 kAutomixEditBank/kEditBankTime8Second (+1)
    {kStorageS32, 0, 86399999, 0, 0x01D0}, // 275 kAutomixEditBank/kEditBankClock1 (+7)
    {kStorageBit, 0, 1, 0, 0x01D1}, // 276 kSetupArmingGroup/kArmingGrouptr1 (+23)
    {kStorageU8, 0, 127, 0, 0x01D2}, // 277 kSetupMachineConfig/kMachineConfigType (+1)
    {kStorageU8, 0, 127, 0, 0x01D3}, // 278 kSetupMachineConfig/kMachineConfigMaxTrack (+1)
    {kStorageU8, 0, 127, 0, 0x01D4}, // 279 kSetupMachineConfig/kMachineConfigPortTerminal (+1)
    {kStorageBit, 0, 1, 0, 0x01D5}, // 280 kSetupMachineConfig/kMachineConfigMTR (+1)
    {kStorageU8, 0, 127, 0, 0x01D6}, // 281 kSetupTrackConfig/kTrackConfigMachine (+1)
    {kStorageU8, 0, 127, 0, 0x01D7}, // 282 kSetupMasterConfig/kMasterConfigMachine (+1)
    {kStorageU8, 0, 127, 0, 0x01D8}, // 283 kSetupPluginUDTPort/kPluginPortTerminal (+1)
    {kStorageU8, 0, 127, 0, 0x01D9}, // 284 kSetupPluginUDTPort/kPluginPortTarget (+1)
    {kStorageBit, 0, 1, 0, 0x01DA}, // 285 kSetupPluginUDTPort/kPluginRemoteEnable (+1)
    {kStorageS32, 0, 86399999, 0, 0x01DB}, // 286 kSetupPluginUDFKnob/kPluginKnobMin (+1)
    {kStorageU16, 0, 16383, 0, 0x01DC}, // 287 kSetupPluginUDFKnob/kPluginKnobDataForm1 (+15)
    {kStorageU16, 0, 16383, 0, 0x01DD}, // 288 kSetupPluginUDFKnob/kPluginKnobValForm (+1)
    {kStorageU8, 0, 127, 0, 0x01DE}, // 289 kSetupRemote/kSetupRemoteTarget (+1)
    {kStorageBit, 0, 1, 0, 0x01DF}, // 290 kSetupRemote/kSetupRemoteEnable (+1)
    {kStorageBit, 0, 1, 0, 0x01E0}, // 291 kSetupRemote/kSetupRemoteFdLearn (+1)
    {kStorageU8, 0, 127, 0, 0x01E1}, // 292 kSetupRemote/kSetupRemoteTerminal (+1)
    {kStorageBit, 0, 1, 0, 0x01E2}, // 293 kSetupRemoteUDFBank/kRemoteSwOnLatch (+1)
    {kStorageU16, 0, 258, 258, 0x01E3}, // 294 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat1 (+2)
    {kStorageU16, 0, 258, 257, 0x01E3}, // 295 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat2 (+44)
    {kStorageU8, 0, 127, 0, 0x01E4}, // 296 kSetupRemoteFreeChAss/kRemoteFreeChAssign1 (+23)
    {kStorageS8, -96, 0, 0, 0x01E5}, // 297 kSetupPortNameAD/kNameADShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01E6}, // 298 kSetupPortNameAD/kNameADLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01E7}, // 299 kSetupPortNameSlotIn/kNameSlotInShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01E8}, // 300 kSetupPortNameSlotIn/kNameSlotInLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01E9}, // 301 kSetupPortNameD2TrIn/kNameD2TrInShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01EA}, // 302 kSetupPortNameD2TrIn/kNameD2TrInLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01EB}, // 303 kSetupPortNameA2Tr/kNameA2TrShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01EC}, // 304 kSetupPortNameA2Tr/kNameA2TrLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01ED}, // 305 kSetupPortNameSlotOut/kNameSlotOutShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01EE}, // 306 kSetupPortNameSlotOut/kNameSlotOutLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01EF}, // 307 kSetupPortNameOmniOut/kNameOmniOutShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01F0}, // 308 kSetupPortNameOmniOut/kNameOmniOutLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01F1}, // 309 kSetupPortNameD2TrOut/kNameD2TrOutShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01F2}, // 310 kSetupPortNameD2TrOut/kNameD2TrOutLong1 (+15)
    {kStorageU8, 0, 127, 0, 0x01F3}, // 311 kSetupDIOParam/kDIOWcMaster (+1)
    {kStorageBit, 0, 1, 0, 0x01F4}, // 312 kSetupDIOParam/kDIOSRC2TrD2In (+1)
    {kStorageBit, 0, 1, 0, 0x01F5}, // 313 kSetupDIOParam/kDIOSRC2TrD1Out (+1)
    {kStorageBit, 0, 1, 0, 0x01F6}, // 314 kSetupDIOParam/kDIOSRC2TrD3Out (+1)
    {kStorageU8, 0, 127, 0, 0x01F7}, // 315 kSetupDIOParam/kDIOFs2TrD2Out (+1)
    {kStorageBit, 0, 1, 0, 0x01F8}, // 316 kSetupDIOParam/kDIOHighFsFormInSL1 (+5)
    {kStorageBit, 0, 1, 0, 0x01F9}, // 317 kSetupDIOParam/kDIOHighFsFormOutSL1 (+5)
    {kStorageBit, 0, 1, 0, 0x01FA}, // 318 kSetupDIOParam/kDIOSL1SRC34Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FB}, // 319 kSetupDIOParam/kDIOSL1SRC78Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FC}, // 320 kSetupDIOParam/kDIOSL2SRC34Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FD}, // 321 kSetupDIOParam/kDIOSL2SRC78Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FE}, // 322 kSetupDIOParam/kDIOSL3SRC34Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FF}, // 323 kSetupDIOParam/kDIOSL3SRC78Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0200}, // 324 kSetupDIOParam/kDIOSL4SRC34Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0201}, // 325 kSetupDIOParam/kDIOSL4SRC78Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0202}, // 326 kSetupDIOParam/kDIOSL5SRC34Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0203}, // 327 kSetupDIOParam/kDIOSL5SRC78Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0204}, // 328 kSetupDIOParam/kDIOSL6SRC34Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0205}, // 329 kSetupDIOParam/kDIOSL6SRC78Bt (+1)
    {kStorageU8, 0, 127, 0, 0x0206}, // 330 kSetupDIOParam/kDIOSL1SRC12Fs (+1)
    {kStorageU8, 0, 127, 0, 0x0207}, // 331 kSetupDIOParam/kDIOSL1SRC56Fs (+1)
    {kStorageU8, 0, 127, 0, 0x0208}, // 332 kSetupDIOParam/kDIOSL2SRC12Fs (+1)
    {kStorageU8, 0, 127, 0, 0x0209}, // 333 kSetupDIOParam/kDIOSL2SRC56Fs (+1)
    {kStorageU8, 0, 127, 0, 0x020A}, // 334 kSetupDIOParam/kDIOSL3SRC12Fs (+1)
    {kStorageU8, 0, 127, 0, 0x020B}, // 335 kSetupDIOParam/kDIOSL3SRC56Fs (+1)
    {kStorageU8, 0, 127, 0, 0x020C}, // 336 kSetupDIOParam/kDIOSL4SRC12Fs (+1)
    {kStorageU8, 0, 127, 0, 0x020D}, // 337 kSetupDIOParam/kDIOSL4SRC56Fs (+1)
    {kStorageU8, 0, 127, 0, 0x020E}, // 338 kSetupDIOParam/kDIOSL5SRC12Fs (+1)
    {kStorageU8, 0, 127, 0, 0x020F}, // 339 kSetupDIOParam/kDIOSL5SRC56Fs (+1)
    {kStorageU8, 0, 127, 0, 0x0210}, // 340 kSetupDIOParam/kDIOSL6SRC12Fs (+1)
    {kStorageU8, 0, 127, 0, 0x0211}, // 341 kSetupDIOParam/kDIOSL6SRC56Fs (+1)
    {kStorageU8, 0, 127, 0, 0x0212}, // 342 kSetupDIODitherSlot/kDitherBit0102 (+7)
    {kStorageU8, 0, 127, 0, 0x0213}, // 343 kSetupDIODitherD2Tr/kDitherTr1 (+2)
    {kStorageBit, 0, 1, 0, 0x0214}, // 344 kSetupDIOCascade/kDIOCascadeBus1 (+7)
    {kStorageBit, 0, 1, 0, 0x0215}, // 345 kSetupDIOCascade/kDIOCascadeAUX1 (+11)
    {kStorageBit, 0, 1, 0, 0x0216}, // 346 kSetupDIOCascade/kDIOCascadeStereo (+1)
    {kStorageS8, -96, 0, 0, 0x0217}, // 347 kSetupDIOCascade/kDIOCascadeAttBus1 (+7)
    {kStorageS8, -96, 0, 0, 0x0218}, // 348 kSetupDIOCascade/kDIOCascadeAttAUX1 (+11)
    {kStorageS8, -96, 0, 0, 0x0219}, // 349 kSetupDIOCascade/kDIOCascadeAttSolo
    {kStorageS8, -96, 0, 0, 0x021A}, // 350 kSetupDIOCascade/kDIOCascadeAttStereo
    {kStorageBit, 0, 1, 0, 0x021B}, // 351 kSetupDIOCascade/kDIOCascadeMode (+1)
    {kStorageU8, 0, 127, 0, 0x021C}, // 352 kSetupDIOTrackFormat/kDIOTrackFormat (+1)
    {kStorageBit, 0, 1, 0, 0x021D}, // 353 kSoloSafeInput/kSoloSafeInputIndex (+1)
    {kStorageBit, 0, 1, 0, 0x021E}, // 354 kSoloSafeAUX/kSoloSafeAUXIndex (+1)
    {kStorageBit, 0, 1, 0, 0x021F}, // 355 kSoloSafeStereo/kSoloSafeStereoIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0220}, // 356 kSetupSolo/kSoloSel (+1)
    {kStorageS8, -96, 0, 0, 0x0221}, // 357 kSetupSolo/kSoloDimmLevel
    {kStorageS8, -96, 0, 0, 0x0222}, // 358 kSetupSolo/kSoloSoloLevel
    {kStorageU8, 0, 127, 0, 0x0223}, // 359 kSetupSolo/kSoloInOut (+1)
    {kStorageBit, 0, 1, 0, 0x0224}, // 360 kSetupSolo/kSoloFollowPan (+1)
    {kStorageBit, 0, 1, 0, 0x0225}, // 361 kSetupSolo/kSoloFaderRelease (+1)
    {kStorageBit, 0, 1, 0, 0x0226}, // 362 kSetupSoloChOn/kSoloChSafe (+1)
    {kStorageBit, 0, 1, 0, 0x0227}, // 363 kSetupSoloMasterOn/kSoloMasterOn (+1)
    {kStorageBit, 0, 1, 0, 0x0228}, // 364 kSetupSoloMasterOn/kSoloMasterTotalOn (+1)
    {kStorageS8, -96, 0, 0, 0x0229}, // 365 kSetupSurrMonitor/kMonitorMatrix1ATT1 (+3)
    {kStorageS8, -96, 0, 0, 0x022A}, // 366 kSetupSurrMonitor/kMonitorMatrix2ATT1 (+4)
    {kStorageS8, -96, 0, 0, 0x022B}, // 367 kSetupSurrMonitor/kMonitorMatrix3ATT1 (+2)
    {kStorageS8, -96, 0, 0, 0x022C}, // 368 kSetupSurrMonitor/kMonitorMatrix4ATT1
    {kStorageU8, 0, 127, 0, 0x022D}, // 369 kSetupSurrMonitor/kBassManagePattern (+1)
    {kStorageU8, 0, 127, 0, 0x022E}, // 370 kSetupSurrMonitor/kBassManageHPF (+2)
    {kStorageU8, 0, 127, 0, 0x022F}, // 371 kSetupSurrMonitor/kBassManageLPF1 (+1)
    {kStorageS8, -96, 0, 0, 0x0230}, // 372 kSetupSurrMonitor/kBassManageATT (+1)
    {kStorageBit, 0, 1, 0, 0x0231}, // 373 kSetupSurrMonitor/kSurrMonitorAttBusOn (+1)
    {kStorageBit, 0, 1, 0, 0x0232}, // 374 kSetupSurrMonitor/kMonitorBusSolo (+1)
    {kStorageBit, 0, 1, 0, 0x0233}, // 375 kSetupSurrMonitor/kSurrMonitorSPL85 (+1)
    {kStorageU8, 0, 127, 0, 0x0234}, // 376 kSetupSurrMonitor/kMonitorSurrSPL85Level (+1)
    {kStorageBit, 0, 1, 0, 0x0235}, // 377 kSetupSurrMonitor/kSpeakerOscRotOn (+1)
    {kStorageS8, -96, 0, 0, 0x0236}, // 378 kSetupSurrMonitor/kMonitorMatrix5ATT1 (+1)
    {kStorageS8, -96, 0, 0, 0x0237}, // 379 kSetupSurrMonitor/kMonitorMatrix6ATT1 (+1)
    {kStorageS8, -96, 0, 0, 0x0238}, // 380 kSetupSurrMonitor/kMonitorMatrix7ATT1 (+4)
    {kStorageS8, -96, 0, 0, 0x0239}, // 381 kSetupSurrMonitor/kMonitorMatrix8ATT1 (+5)
    {kStorageBit, 0, 1, 0, 0x023A}, // 382 kSetupSurrMonitor/kSnapToSPL85 (+1)
    {kStorageBit, 0, 1, 0, 0x023B}, // 383 kSetupSurrMoniAssign/kMonitorAssign1 (+1)
    {kStorageS16, -960, 960, 0, 0x023C}, // 384 kSetupSurrMoniBus/kSurrMonitorAtt
    {kStorageBit, 0, 1, 0, 0x023D}, // 385 kSetupSurrMoniBus/kMonitorBusOnBK (+1)
    {kStorageBit, 0, 1, 0, 0x023E}, // 386 kSetupSurrMoniBus/kSpeakerOscBusBK (+1)
    {kStorageU8, 0, 127, 0, 0x023F}, // 387 kSetupSurrMonitorPatch/kSurrMonitorPatchCh1 (+7)
    {kStorageU8, 0, 127, 0, 0x0240}, // 388 kSetupSurrMonitorPatch/kSurrMonitorAttInput (+1)
    {kStorageU8, 0, 127, 0, 0x0241}, // 389 kSetupSurrMonitorPatch/kSurrStMonitorPatchCh1 (+7)
    {kStorageU8, 0, 127, 0, 0x0242}, // 390 kSetupSurrMonitorPatch/kSurr31MonitorPatchCh1 (+7)
    {kStorageU8, 0, 127, 0, 0x0243}, // 391 kSetupSurrMonitorPatch/kSurr61MonitorPatchCh1 (+7)
    {kStorageBit, 0, 1, 0, 0x0244}, // 392 kMuteSafeBus/kMuteSafeBusIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0245}, // 393 kMuteSafeMatrix/kMuteSafeMatrixIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0246}, // 394 kSetupAutomixSetup/kAutomixMotorOff (+1)
    {kStorageU8, 0, 127, 0, 0x0247}, // 395 kSetupAutomixSetup/kAutomixGen (+1)
    {kStorageS32, 0, 86399999, 0, 0x0248}, // 396 kSetupAutomixSetup/kAutomixOffset (+1)
    {kStorageBit, 0, 1, 0, 0x0249}, // 397 kSetupAutomixSetup/kAutomixAmixEnable (+1)
    {kStorageU16, 0, 16383, 0, 0x024A}, // 398 kSetupAutomixSetup/kAutomixFdReturn (+1)
    {kStorageBit, 0, 1, 0, 0x024B}, // 399 kSetupAutomixSetup/kAutomixRelative (+1)
    {kStorageU16, 0, 16383, 0, 0x024C}, // 400 kSetupAutomixSetup/kAutomixTouchIn (+1)
    {kStorageBit, 0, 1, 0, 0x024D}, // 401 kSetupAutomixSetup/kAutomixChOn (+1)
    {kStorageBit, 0, 1, 0, 0x024E}, // 402 kSetupAutomixSetup/kAutomixEQ (+1)
    {kStorageBit, 0, 1, 0, 0x024F}, // 403 kSetupAutomixSetup/kAutomixAUXOn (+1)
    {kStorageBit, 0, 1, 0, 0x0250}, // 404 kSetupAutomixSetup/kAutomixSurr (+1)
    {kStorageU8, 0, 127, 0, 0x0251}, // 405 kSetupAutomixSetup/kAutomixSyncDropSMPTE (+1)
    {kStorageU8, 0, 127, 0, 0x0252}, // 406 kSetupAutomixSetup/kAutomixSyncLockSMPTE (+1)
    {kStorageU8, 0, 127, 0, 0x0253}, // 407 kSetupAutomixSetup/kAutomixSyncJumpSMPTE (+1)
    {kStorageBit, 0, 1, 0, 0x0254}, // 408 kAutomixEditInput/kEditInput (+1)
    {kStorageBit, 0, 1, 0, 0x0255}, // 409 kAutomixEditAUX/kEditAUX (+1)
    {kStorageBit, 0, 1, 0, 0x0256}, // 410 kAutomixEditStereo/kEditStereo (+1)
    {kStorageBit, 0, 1, 0, 0x0257}, // 411 kAutomixEditPlugIn/kEditPlug (+1)
    {kStorageBit, 0, 1, 0, 0x0258}, // 412 kAutomixEditParameter/kEditFader (+1)
    {kStorageBit, 0, 1, 0, 0x0259}, // 413 kAutomixEditParameter/kEditPan (+1)
    {kStorageBit, 0, 1, 0, 0x025A}, // 414 kAutomixEditParameter/kEditEQ (+1)
    {kStorageBit, 0, 1, 0, 0x025B}, // 415 kAutomixEditParameter/kEditPlugIn (+1)
    {kStorageBit, 0, 1, 0, 0x025C}, // 416 kAutomixEditParameter/kEditAUX1 (+11)
    {kStorageBit, 0, 1, 0, 0x025D}, // 417 kAutomixEditParameter/kEditAUX2On (+1)
    {kStorageBit, 0, 1, 0, 0x025E}, // 418 kAutomixEditParameter/kEditAUX4On (+1)
    {kStorageBit, 0, 1, 0, 0x025F}, // 419 kAutomixEditParameter/kEditAUX6On (+1)
    {kStorageBit, 0, 1, 0, 0x0260}, // 420 kAutomixEditParameter/kEditAUX8On (+1)
    {kStorageBit, 0, 1, 0, 0x0261}, // 421 kAutomixEditParameter/kEditAUX10On (+1)
    {kStorageBit, 0, 1, 0, 0x0262}, // 422 kAutomixEditParameter/kEditAUX12On (+1)
    {kStorageBit, 0, 1, 0, 0x0263}, // 423 kAutomixEditParameter/kEditMtrx1 (+3)
    {kStorageBit, 0, 1, 0, 0x0264}, // 424 kAutomixEditParameter/kEditMtrx2On (+1)
    {kStorageBit, 0, 1, 0, 0x0265}, // 425 kAutomixEditParameter/kEditMtrx4On (+1)
    {kStorageBit, 0, 1, 0, 0x0266}, // 426 kAutomixEditParameter/kEditScene (+1)
    {kStorageBit, 0, 1, 0, 0x0267}, // 427 kAutomixEditParameter/kEditEQLib (+1)
    {kStorageBit, 0, 1, 0, 0x0268}, // 428 kAutomixEditParameter/kEditCompLib (+1)
    {kStorageBit, 0, 1, 0, 0x0269}, // 429 kAutomixEditParameter/kEditEffLib (+8)
    {kStorageBit, 0, 1, 0, 0x026A}, // 430 kAutomixEditParameter/kEditChLib (+1)
    {kStorageS32, 0, 86399999, 0, 0x026B}, // 431 kAutomixEdit/kEditOutTime (+1)
    {kStorageS8, -96, 0, 0, 0x026C}, // 432 kAutomixEdit/kEditTrimIn
    {kStorageS8, -96, 0, 0, 0x026D}, // 433 kAutomixEdit/kEditTrimOut
    {kStorageU8, 0, 127, 0, 0x026E}, // 434 kAutomixEdit/kEditMemNo (+1)
    {kStorageU8, 0, 127, 0, 0x026F}, // 435 kAutomixEdit/kEditStatus (+1)
    {kStorageS32, 0, 86399999, 0, 0x0270}, // 436 kAutomixEdit/kEditCpToTime (+1)
    {kStorageU8, 0, 127, 0, 0x0271}, // 437 kAutomixEdit/kEditSelectedCh (+1)
    {kStorageU8, 0, 127, 0, 0x0272}, // 438 kAutomixEdit/kEditSurrType (+1)
    {kStorageBit, 0, 1, 0, 0x0273}, // 439 kAutomixSafeBus/kSafeBus (+1)
    {kStorageBit, 0, 1, 0, 0x0274}, // 440 kAutomixSafeMatrix/kSafeMatrix (+1)
    {kStorageBit, 0, 1, 0, 0x0275}, // 441 kAutomixSafeEffect/kSafeEffect (+1)
    {kStorageBit, 0, 1, 0, 0x0276}, // 442 kAutomixSafeRemote/kSafeRemote (+1)
    {kStorageBit, 0, 1, 0, 0x0277}, // 443 kSetupNameAutoCopy/kNameOutputAutoCopy (+1)
    {kStorageBit, 0, 1, 0, 0x0278}, // 444 kSetupNameAutoCopy/kChNameOutputAutoCopy (+1)
    {kStorageU8, 0, 127, 0, 0x0279}, // 445 kSetupToHostSerial/kToHostSerial (+1)
    {kStorageU8, 0, 127, 0, 0x027A}, // 446 kSetupMIDIRx/kMIDIRxPortNum (+1)
    {kStorageU8, 0, 127, 0, 0x027B}, // 447 kSetupMIDITx/kMIDITxTerminal (+1)
    {kStorageU8, 0, 127, 0, 0x027C}, // 448 kSetupMIDITx/kMIDITxMidiCh (+1)
    {kStorageU8, 0, 127, 0, 0x027D}, // 449 kSetupMIDIThruPort/kMIDIThruPortNum (+1)
    {kStorageU8, 0, 127, 0, 0x027E}, // 450 kSetupDawCtrlPort/kMIDIDawCtrlPortNum (+1)
    {kStorageU8, 0, 127, 0, 0x027F}, // 451 kSetupHlvxPort/kMIDIHlvxPortNum (+1)
    {kStorageU8, 0, 127, 0, 0x0280}, // 452 kSetupTimeReference/kTimeReference (+1)
    {kStorageU8, 0, 127, 0, 0x0281}, // 453 kSetupTimeReference/kTimeRefSerialPortNum (+1)
    {kStorageU8, 0, 127, 0, 0x0282}, // 454 kSetupTimeReference/kTimeRefFrames (+1)
    {kStorageBit, 0, 1, 0, 0x0283}, // 455 kSetupMIDITxEnable/kTxEnableCtlChange (+1)
    {kStorageBit, 0, 1, 0, 0x0284}, // 456 kSetupMIDITxEnable/kTxEnableBulk (+1)
    {kStorageBit, 0, 1, 0, 0x0285}, // 457 kSetupMIDITxEnable/kTxEnableOthers (+1)
    {kStorageU8, 0, 127, 0, 0x0286}, // 458 kSetupMIDITxEnable/kTxBulkInterval (+1)
    {kStorageBit, 0, 1, 0, 0x0287}, // 459 kSetupMIDIRxEnable/kRxEnableCtlChange (+1)
    {kStorageBit, 0, 1, 0, 0x0288}, // 460 kSetupMIDIRxEnable/kRxEnableBulk (+1)
    {kStorageBit, 0, 1, 0, 0x0289}, // 461 kSetupMIDIRxEnable/kRxEnableOthers (+1)
    {kStorageBit, 0, 1, 0, 0x028A}, // 462 kSetupMIDIOmniEnable/kOmniEnableCtlChange (+1)
    {kStorageBit, 0, 1, 0, 0x028B}, // 463 kSetupMIDIOmniEnable/kOmniEnableBulk (+1)
    {kStorageBit, 0, 1, 0, 0x028C}, // 464 kSetupMIDIOmniEnable/kOmniEnableOthers (+1)
    {kStorageBit, 0, 1, 0, 0x028D}, // 465 kSetupMIDIEchoEnable/kEchoEnableCtlChange (+1)
    {kStorageBit, 0, 1, 0, 0x028E}, // 466 kSetupMIDIEchoEnable/kEchoEnableBulk (+1)
    {kStorageBit, 0, 1, 0, 0x028F}, // 467 kSetupMIDIEchoEnable/kEchoEnableOthers (+1)
    {kStorageU8, 0, 127, 0, 0x0290}, // 468 kSetupPGMChangeTable/kPGMChangeTable (+1)
    {kStorageU8, 0, 127, 0, 0x0291}, // 469 kSetupCntrlChangeTable/kCntrlChangeTable0_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0292}, // 470 kSetupCntrlChangeTable/kCntrlChangeTable1_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0293}, // 471 kSetupCntrlChangeTable/kCntrlChangeTable2_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0294}, // 472 kSetupCntrlChangeTable/kCntrlChangeTable3_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0295}, // 473 kSetupCntrlChangeTable/kCntrlChangeTable4_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0296}, // 474 kSetupCntrlChangeTable/kCntrlChangeTable5_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0297}, // 475 kSetupCntrlChangeTable/kCntrlChangeTable6_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0298}, // 476 kSetupCntrlChangeTable/kCntrlChangeTable7_1 (+2)
    {kStorageU8, 0, 127, 0, 0x0299}, // 477 kSetupCntrlChangeTable/kCntrlChangeTable8_1 (+2)
    {kStorageU8, 0, 127, 0, 0x029A}, // 478 kSetupCntrlChangeTable/kCntrlChangeTable9_1 (+2)
    {kStorageU8, 0, 127, 0, 0x029B}, // 479 kSetupCntrlChangeTable/kCntrlChangeTableA_1 (+2)
    {kStorageU8, 0, 127, 0, 0x029C}, // 480 kSetupCntrlChangeTable/kCntrlChangeTableB_1 (+2)
    {kStorageU8, 0, 127, 0, 0x029D}, // 481 kSetupCntrlChangeTable/kCntrlChangeTableC_1 (+2)
    {kStorageU8, 0, 127, 0, 0x029E}, // 482 kSetupCntrlChangeTable/kCntrlChangeTableD_1 (+2)
    {kStorageU8, 0, 127, 0, 0x029F}, // 483 kSetupCntrlChangeTable/kCntrlChangeTableE_1 (+2)
    {kStorageU8, 0, 127, 0, 0x02A0}, // 484 kSetupCntrlChangeTable/kCntrlChangeTableF_1 (+2)
    {kStorageU8, 0, 127, 0, 0x02A1}, // 485 kSetupSurrBusAssign/kSurr51BusAssign (+1)
    {kStorageU16, 0, 16383, 0, 0x02A2}, // 486 kSetupGPIInFunc/kGPIFunc (+1)
    {kStorageU8, 0, 127, 0, 0x02A3}, // 487 kSetupGPIInFunc/kGPILogic (+1)
    {kStorageS16, -960, 960, 0, 0x02A4}, // 488 kUserAssignableLayer/kAssignedChannel1 (+15)
    {kStorageU8, 0, 127, 0, 0x02A5}, // 489 kSetupMIDICasLink/kMIDICasLinkTerminal (+1)
    {kStorageBit, 0, 1, 0, 0x02A6}, // 490 kSetupSurrLRtoSTOut/kSurrLRtoST (+1)
    {kStorageS8, -96, 0, 0, 0x02A7}, // 491 kOutPortAttLevel/kOutPortLevel
    {kStorageBit, 0, 1, 0, 0x02A8}, // 492 kGlobalRecallSafeBus/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02A9}, // 493 kGlobalRecallSafeMatrix/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02AA}, // 494 kGlobalRecallSafeEffect/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02AB}, // 495 kGlobalRecallSafeEnable/kRecallSafeEnable (+1)
    {kStorageU8, 0, 127, 0, 0x02AC}, // 496 kGlobalRecallSafeEnable/kRecallSafeMode (+1)
    {kStorageBit, 0, 1, 0, 0x02AD}, // 497 kAutomixEditOutputGroup/kEditGroup (+1)
    {kStorageBit, 0, 1, 0, 0x02AE}, // 498 kAutomixSafeOutputGroup/kSafeGroup (+1)
    {kStorageBit, 0, 1, 0, 0x02AF}, // 499 kSetupGroupSoloMasterOn/kSoloMasterOn (+1)
    {kStorageBit, 0, 1, 0, 0x02B0}, // 500 kGlobalRecallSafeRemote/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02B1}, // 501 kGlobalRecallSafeXN520/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02B2}, // 502 kGlobalRecallSafeInMasterMute/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02B3}, // 503 kGlobalRecallSafeOutMasterMute/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02B4}, // 504 kEsamSetup/kParity (+1)
    {kStorageU8, 0, 127, 0, 0x02B5}, // 505 kEsamMachine/kMachineAss (+1)
    {kStorageU8, 0, 127, 0, 0x02B6}, // 506 kBackupLCD/kLCDLastNo (+1)
    {kStorageBit, 0, 1, 0, 0x02B7}, // 507 kBackupLCD/kLCDRedraw (+1)
    {kStorageU8, 0, 127, 0, 0x02B8}, // 508 kBackupLCD/kLCDTab (+1)
    {kStorageU8, 0, 127, 0, 0x02B9}, // 509 kBackupLCDCursorPos/kLCDCp (+1)
    {kStorageU8, 0, 127, 0, 0x02BA}, // 510 kBackupEffectCursorPos/kCursorPosEffect (+1)
    {kStorageU8, 0, 127, 0, 0x02BB}, // 511 kBackupLCDHistory/kLCDCHistoryNo (+1)
    {kStorageU8, 0, 127, 0, 0x02BC}, // 512 kBackupSurrLCDPage/kSurrLCDPage (+1)
    {kStorageU8, 0, 127, 0, 0x02BD}, // 513 kBackupKeySelect/kKeySelectFaderMode (+1)
    {kStorageU8, 0, 127, 0, 0x02BE}, // 514 kBackupKeySelect/kKeySelectMtrx (+1)
    {kStorageU8, 0, 127, 0, 0x02BF}, // 515 kBackupKeySelect/kKeySelectEffUnit (+1)
    {kStorageU8, 0, 127, 0, 0x02C0}, // 516 kBackupKeySelect/kKeySelectPlgInUnit (+1)
    {kStorageBit, 0, 1, 0, 0x02C1}, // 517 kBackupKeySelect/kKeySelectGrab (+1)
    {kStorageBit, 0, 1, 0, 0x02C2}, // 518 kBackupKeySelect/kKeySelectEffLink (+1)
    {kStorageU8, 0, 127, 0, 0x02C3}, // 519 kBackupKeySelect/kKeySelectDynBank (+1)
    {kStorageU8, 0, 127, 0, 0x02C4}, // 520 kBackupKeySelect/kKeySelectFbMix (+1)
    {kStorageU8, 0, 127, 0, 0x02C5}, // 521 kBackupKeySelect/kKeySelectFqLoM (+1)
    {kStorageU8, 0, 127, 0, 0x02C6}, // 522 kBackupKeySelect/kKeySelectFqHigh (+1)
    {kStorageBit, 0, 1, 0, 0x02C7}, // 523 kBackupKeySelect/kKeySelectBack (+1)
    {kStorageBit, 0, 1, 0, 0x02C8}, // 524 kBackupKeySelect/kKeySelectShuttle (+1)
    {kStorageU8, 0, 127, 0, 0x02C9}, // 525 kBackupKeySelect/kKeySelectSelCh (+1)
    {kStorageU8, 0, 127, 0, 0x02CA}, // 526 kBackupKeySelect/kKeySelectSelRmt1 (+3)
    {kStorageU8, 0, 127, 0, 0x02CB}, // 527 kBackupKeySelect/kKeySelectSelMtrx1 (+3)
    {kStorageU8, 0, 127, 0, 0x02CC}, // 528 kBackupKeySelect/kKeySelectGrabSize (+1)
    {kStorageU8, 0, 127, 0, 0x02CD}, // 529 kBackupKeySelect/kKeySelectSelStIn (+4)
    {kStorageU8, 0, 127, 0, 0x02CE}, // 530 kBackupKeySelect/kKeySelectGEQFader (+1)
    {kStorageU8, 0, 100, 1, 0x02CF}, // 531 kBackupMemoryScene/kMemSceneNow (+1)
    {kStorageBit, 0, 1, 0, 0x02D0}, // 532 kBackupMemoryScene/kMemSceneEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02D1}, // 533 kBackupMemoryScene/kMemSceneUndoKind (+1)
    {kStorageU8, 0, 127, 0, 0x02D2}, // 534 kBackupMemoryInPatch/kMemInPatchNow (+1)
    {kStorageBit, 0, 1, 0, 0x02D3}, // 535 kBackupMemoryInPatch/kMemInPatchEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02D4}, // 536 kBackupMemoryInPatch/kMemInPatchUndoKind
    {kStorageU8, 0, 127, 0, 0x02D5}, // 537 kBackupMemoryInPatch/kMemInPatchUndoNum
    {kStorageU8, 0, 127, 0, 0x02D6}, // 538 kBackupMemoryOutPatch/kMemOutPatchNow
    {kStorageU8, 0, 127, 0, 0x02D7}, // 539 kBackupMemoryOutPatch/kMemOutPatchLast
    {kStorageBit, 0, 1, 0, 0x02D8}, // 540 kBackupMemoryOutPatch/kMemOutPatchEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02D9}, // 541 kBackupMemoryOutPatch/kMemOutPatchUndoKind
    {kStorageU8, 0, 127, 0, 0x02DA}, // 542 kBackupMemoryOutPatch/kMemOutPatchUndoNum
    {kStorageU8, 0, 127, 0, 0x02DB}, // 543 kBackupMemoryChLibrary/kMemChLibNow
    {kStorageU8, 0, 127, 0, 0x02DC}, // 544 kBackupMemoryChLibrary/kMemChLibLast
    {kStorageBit, 0, 1, 0, 0x02DD}, // 545 kBackupMemoryChLibrary/kMemChLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02DE}, // 546 kBackupMemoryChLibrary/kMemChLibUndoKind
    {kStorageU8, 0, 127, 0, 0x02DF}, // 547 kBackupMemoryChLibrary/kMemChLibUndoNum
    {kStorageU8, 0, 127, 0, 0x02E0}, // 548 kBackupMemoryEQLibrary/kMemEQLibNow
    {kStorageU8, 0, 127, 0, 0x02E1}, // 549 kBackupMemoryEQLibrary/kMemEQLibLast
    {kStorageBit, 0, 1, 0, 0x02E2}, // 550 kBackupMemoryEQLibrary/kMemEQLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02E3}, // 551 kBackupMemoryEQLibrary/kMemEQLibUndoKind
    {kStorageU8, 0, 127, 0, 0x02E4}, // 552 kBackupMemoryEQLibrary/kMemEQLibUndoNum
    {kStorageU8, 0, 127, 0, 0x02E5}, // 553 kBackupMemoryGtLibrary/kMemGtLibNow
    {kStorageU8, 0, 127, 0, 0x02E6}, // 554 kBackupMemoryGtLibrary/kMemGtLibLast
    {kStorageBit, 0, 1, 0, 0x02E7}, // 555 kBackupMemoryGtLibrary/kMemGtLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02E8}, // 556 kBackupMemoryGtLibrary/kMemGtLibUndoKind
    {kStorageU8, 0, 127, 0, 0x02E9}, // 557 kBackupMemoryGtLibrary/kMemGtLibUndoNum
    {kStorageU8, 0, 127, 0, 0x02EA}, // 558 kBackupMemoryCoLibrary/kMemCoLibNow
    {kStorageU8, 0, 127, 0, 0x02EB}, // 559 kBackupMemoryCoLibrary/kMemCoLibLast
    {kStorageBit, 0, 1, 0, 0x02EC}, // 560 kBackupMemoryCoLibrary/kMemCoLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02ED}, // 561 kBackupMemoryCoLibrary/kMemCoLibUndoKind
    {kStorageU8, 0, 127, 0, 0x02EE}, // 562 kBackupMemoryCoLibrary/kMemCoLibUndoNum
    {kStorageU8, 0, 127, 0, 0x02EF}, // 563 kBackupMemoryEfLibrary/kMemEfLibNow
    {kStorageU8, 0, 127, 0, 0x02F0}, // 564 kBackupMemoryEfLibrary/kMemEfLibLast
    {kStorageBit, 0, 1, 0, 0x02F1}, // 565 kBackupMemoryEfLibrary/kMemEfLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02F2}, // 566 kBackupMemoryEfLibrary/kMemEfLibUndoKind
    {kStorageU8, 0, 127, 0, 0x02F3}, // 567 kBackupMemoryEfLibrary/kMemEfLibUndoNum
    {kStorageU8, 0, 127, 0, 0x02F4}, // 568 kBackupMemoryGEQLibrary/kMemGEQLibNow
    {kStorageU8, 0, 127, 0, 0x02F5}, // 569 kBackupMemoryGEQLibrary/kMemGEQLibLast
    {kStorageBit, 0, 1, 0, 0x02F6}, // 570 kBackupMemoryGEQLibrary/kMemGEQLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02F7}, // 571 kBackupMemoryGEQLibrary/kMemGEQLibUndoKind
    {kStorageU8, 0, 127, 0, 0x02F8}, // 572 kBackupMemoryGEQLibrary/kMemGEQLibUndoNum
    {kStorageU8, 0, 127, 0, 0x02F9}, // 573 kBackupMemoryB2SLibrary/kMemB2SLibNow
    {kStorageU8, 0, 127, 0, 0x02FA}, // 574 kBackupMemoryB2SLibrary/kMemB2SLibLast
    {kStorageBit, 0, 1, 0, 0x02FB}, // 575 kBackupMemoryB2SLibrary/kMemB2SLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x02FC}, // 576 kBackupMemoryB2SLibrary/kMemB2SLibUndoKind
    {kStorageU8, 0, 127, 0, 0x02FD}, // 577 kBackupMemoryB2SLibrary/kMemB2SLibUndoNum
    {kStorageU8, 0, 127, 0, 0x02FE}, // 578 kBackupMemoryMonLibrary/kMemMonLibNow
    {kStorageU8, 0, 127, 0, 0x02FF}, // 579 kBackupMemoryMonLibrary/kMemMonLibLast
    {kStorageBit, 0, 1, 0, 0x0300}, // 580 kBackupMemoryMonLibrary/kMemMonLibEditFlag (+1)
    {kStorageU8, 0, 127, 0, 0x0301}, // 581 kBackupMemoryMonLibrary/kMemMonLibUndoKind
    {kStorageU8, 0, 127, 0, 0x0302}, // 582 kBackupMemoryMonLibrary/kMemMonLibUndoNum
    {kStorageBit, 0, 1, 0, 0x0303}, // 583 kBackupMonitor/kMonitorStdStOut (+1)
    {kStorageBit, 0, 1, 0, 0x0304}, // 584 kBackupMonitor/kMonitorStdAUX11 (+1)
    {kStorageU8, 0, 127, 0, 0x0305}, // 585 kBackupMonitor/kMonitorAssign1L
    {kStorageU8, 0, 127, 0, 0x0306}, // 586 kBackupMonitor/kMonitorAssign1R
    {kStorageU8, 0, 127, 0, 0x0307}, // 587 kBackupMonitor/kMonitorAssign2L
    {kStorageU8, 0, 127, 0, 0x0308}, // 588 kBackupMonitor/kMonitorAssign2R
    {kStorageBit, 0, 1, 0, 0x0309}, // 589 kBackupMonitor/kMonitorCrMoni (+1)
    {kStorageBit, 0, 1, 0, 0x030A}, // 590 kBackupMonitor/kMonitorCrAssign1 (+1)
    {kStorageBit, 0, 1, 0, 0x030B}, // 591 kBackupMonitor/kMonitorCrMono (+1)
    {kStorageS8, -96, 0, 0, 0x030C}, // 592 kBackupMonitor/kMonitorCrDimLevel
    {kStorageBit, 0, 1, 0, 0x030D}, // 593 kBackupMonitor/kMonitorCrSmall (+1)
    {kStorageBit, 0, 1, 0, 0x030E}, // 594 kBackupMonitor/kMonitorTalkBack (+1)
    {kStorageU8, 0, 127, 0, 0x030F}, // 595 kBackupMonitor/kMonitorSurrLevel
    {kStorageBit, 0, 1, 0, 0x0310}, // 596 kBackupMonitor/kMonitorSoloInterrupt (+1)
    {kStorageS8, -96, 0, 0, 0x0311}, // 597 kBackupMonitor/kMonitorTrimLevel
    {kStorageBit, 0, 1, 0, 0x0312}, // 598 kBackupMonitor/kMonitor2TrFlip1 (+1)
    {kStorageBit, 0, 1, 0, 0x0313}, // 599 kBackupMonitor/kMonitorStdAUX11Bak (+1)
    {kStorageBit, 0, 1, 0, 0x0314}, // 600 kBackupOscAsignAUX/kOscAsignAUX (+1)
    {kStorageBit, 0, 1, 0, 0x0315}, // 601 kBackupOscAsignBus/kOscAsignBus (+1)
    {kStorageBit, 0, 1, 0, 0x0316}, // 602 kBackupOscSetting/kOscSettingOn (+1)
    {kStorageU8, 0, 127, 0, 0x0317}, // 603 kBackupOscSetting/kOscSettingForm
    {kStorageS16, -960, 960, 0, 0x0318}, // 604 kBackupOscSetting/kOscSettingLevel
    {kStorageU8, 0, 127, 0, 0x0319}, // 605 kBackupAutomix/kAutomixMem
    {kStorageU8, 0, 127, 0, 0x031A}, // 606 kBackupAutomix/kAutomixChr
    {kStorageU8, 0, 127, 0, 0x031B}, // 607 kBackupCascade/kCascadeID
    {kStorageU16, 0, 16383, 0, 0x031C}, // 608 kBackupCascade/kCascadeOutDelay (+1)
    {kStorageU8, 0, 127, 0, 0x031D}, // 609 kBackupFadCalibFdRank/kFadCalibFdRank
    {kStorageU8, 0, 127, 0, 0x031E}, // 610 kBackupDIOSlot/kSlotNumInput
    {kStorageU8, 0, 127, 0, 0x031F}, // 611 kBackupDIOSlot/kSlotNumOutput
    {kStorageBit, 0, 1, 0, 0x0320}, // 612 kBackupDIOSlot/kSlotStatus0102 (+7)
    {kStorageU16, 0, 16383, 0, 0x0321}, // 613 kBackupDIOSlot/kSlotFs0102 (+7)
    {kStorageBit, 0, 1, 0, 0x0322}, // 614 kBackupDIOSlot/kSlotEmphasis0102 (+7)
    {kStorageU8, 0, 127, 0, 0x0323}, // 615 kBackupDIOSlot/kSlotCategory0102 (+7)
    {kStorageBit, 0, 1, 0, 0x0324}, // 616 kBackupDIOSlot/kSlotCopy0102 (+7)
    {kStorageBit, 0, 1, 0, 0x0325}, // 617 kBackupDIOSlot/kSlotEmphasis0102Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0326}, // 618 kBackupDIOSlot/kSlotEmphasis0506Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0327}, // 619 kBackupDIOSlot/kSlotEmphasis0910Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0328}, // 620 kBackupDIOSlot/kSlotEmphasis1314Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0329}, // 621 kBackupDIOSlot/kSlotCategory0102Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032A}, // 622 kBackupDIOSlot/kSlotCategory0506Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032B}, // 623 kBackupDIOSlot/kSlotCategory0910Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032C}, // 624 kBackupDIOSlot/kSlotCategory1314Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032D}, // 625 kBackupDIOSlot/kSlotCopy0102Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032E}, // 626 kBackupDIOSlot/kSlotCopy0506Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032F}, // 627 kBackupDIOSlot/kSlotCopy0910Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0330}, // 628 kBackupDIOSlot/kSlotCopy1314Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0331}, // 629 kBackupDIOSlot/kSlotChChoiceSw (+1)
    {kStorageU8, 0, 127, 0, 0x0332}, // 630 kBackupIntClock/kInternalStatus
    {kStorageU8, 0, 127, 0, 0x0333}, // 631 kBackupWCIn/kWCInStatus
    {kStorageU8, 0, 127, 0, 0x0334}, // 632 kBackupCascadeIn/kCascadeInStatus
    {kStorageU8, 0, 127, 0, 0x0335}, // 633 kBackupD2TrIn/kD2TrInFs
    {kStorageBit, 0, 1, 0, 0x0336}, // 634 kBackupD2TrIn/kD2TrInEmphasis (+1)
    {kStorageU8, 0, 127, 0, 0x0337}, // 635 kBackupD2TrIn/kD2TrInCategory
    {kStorageU16, 0, 16383, 0, 0x0338}, // 636 kBackupD2TrIn/kD2TrInMeasuredFs (+1)
    {kStorageBit, 0, 1, 0, 0x0339}, // 637 kBackupD2TrIn/kD2TrInEmphasisFlg (+1)
    {kStorageBit, 0, 1, 0, 0x033A}, // 638 kBackupD2TrIn/kD2TrInCopyFlg (+1)
    {kStorageU8, 0, 127, 0, 0x033B}, // 639 kBackupCurrentFs/kCurrentFs
    {kStorageU8, 0, 127, 0, 0x033C}, // 640 kBackupBLUKCategory/kBLUKCategory
    {kStorageU16, 0, 16383, 0, 0x033D}, // 641 kBackupBLUKCategory/kAutomixSelection (+1)
    {kStorageU8, 0, 127, 0, 0x033E}, // 642 kBackupBLUKCategory/kBULKLibraryType
    {kStorageU16, 0, 16383, 0, 0x033F}, // 643 kBackupBLUKCategory/kGateLibSelection (+1)
    {kStorageU16, 0, 16383, 0, 0x0340}, // 644 kBackupBLUKCategory/kChLibSelection (+1)
    {kStorageU16, 0, 16383, 0, 0x0341}, // 645 kBackupBLUKCategory/kBus2StLibSelection (+1)
    {kStorageU16, 0, 16383, 0, 0x0342}, // 646 kBackupBLUKCategory/kInPatchLibSelection (+1)
    {kStorageU16, 0, 16383, 0, 0x0343}, // 647 kBackupBLUKCategory/kSurrMonLibSelection (+1)
    {kStorageU8, 0, 127, 0, 0x0344}, // 648 kBackupBLUKCategory/kBULKBankType
    {kStorageU8, 0, 127, 0, 0x0345}, // 649 kBackupBLUKCategory/kLayerBankSelection
    {kStorageU8, 0, 127, 0, 0x0346}, // 650 kBackupBLUKCategory/kKeyBankSelection
    {kStorageU16, 0, 16383, 0, 0x0347}, // 651 kBackupBLUKCategory/kPluginSelection (+1)
    {kStorageU8, 0, 127, 0, 0x0348}, // 652 kBackupBLUKCategory/kUAssLayerBankSelection
    {kStorageBit, 0, 1, 0, 0x0349}, // 653 kBackupTrackArm/kTrackArmTr1 (+31)
    {kStorageBit, 0, 1, 0, 0x034A}, // 654 kBackupMachine/kMachineLocSwitch1 (+9)
    {kStorageBit, 0, 1, 0, 0x034B}, // 655 kBackupMachine/kMachineRTZ (+1)
    {kStorageBit, 0, 1, 0, 0x034C}, // 656 kBackupMachine/kMachineLocSwitchPost (+1)
    {kStorageBit, 0, 1, 0, 0x034D}, // 657 kBackupMachine/kMachineLocSwitchOut (+1)
    {kStorageBit, 0, 1, 0, 0x034E}, // 658 kBackupMachine/kMachineREW (+1)
    {kStorageBit, 0, 1, 0, 0x034F}, // 659 kBackupMachine/kMachineStop (+1)
    {kStorageBit, 0, 1, 0, 0x0350}, // 660 kBackupMachine/kMachineRec (+1)
    {kStorageBit, 0, 1, 0, 0x0351}, // 661 kBackupMachine/kMachineQuickPunch (+1)
    {kStorageBit, 0, 1, 0, 0x0352}, // 662 kBackupMachine/kMachineOnline (+1)
    {kStorageBit, 0, 1, 0, 0x0353}, // 663 kBackupMachine/kMachineSet (+1)
    {kStorageBit, 0, 1, 0, 0x0354}, // 664 kBackupMachine/kMachineScrub (+1)
    {kStorageU8, 0, 127, 0, 0x0355}, // 665 kBackupTrackMaster/kTrackMaster
    {kStorageU8, 0, 127, 0, 0x0356}, // 666 kBackupLocateMaster/kLocateMaster
    {kStorageBit, 0, 1, 0, 0x0357}, // 667 kHuiChannel/kHuiChannelSelect (+1)
    {kStorageBit, 0, 1, 0, 0x0358}, // 668 kHuiChannel/kHuiChannelSolo (+1)
    {kStorageBit, 0, 1, 0, 0x0359}, // 669 kHuiChannel/kHuiChannelVSel (+1)
    {kStorageBit, 0, 1, 0, 0x035A}, // 670 kHuiChannel/kHuiChannelRecRdy (+1)
    {kStorageS16, -960, 960, 0, 0x035B}, // 671 kHuiChannel/kHuiChannelVPod
    {kStorageU16, 0, 16383, 0, 0x035C}, // 672 kHuiChannel/kHuiChannelMeterR (+1)
    {kStorageBit, 0, 1, 0, 0x035D}, // 673 kHuiPanel/kHuiShiftAdd (+1)
    {kStorageBit, 0, 1, 0, 0x035E}, // 674 kHuiPanel/kHuiUndo (+1)
    {kStorageBit, 0, 1, 0, 0x035F}, // 675 kHuiPanel/kHuiOptionAll (+1)
    {kStorageBit, 0, 1, 0, 0x0360}, // 676 kHuiPanel/kHuiSave (+1)
    {kStorageBit, 0, 1, 0, 0x0361}, // 677 kHuiPanel/kHuiEdit (+1)
    {kStorageBit, 0, 1, 0, 0x0362}, // 678 kHuiPanel/kHuiMemLoc (+1)
    {kStorageBit, 0, 1, 0, 0x0363}, // 679 kHuiPanel/kHuiAlt (+1)
    {kStorageBit, 0, 1, 0, 0x0364}, // 680 kHuiPanel/kHuiChannelInc (+1)
    {kStorageBit, 0, 1, 0, 0x0365}, // 681 kHuiPanel/kHuiBankInc (+1)
    {kStorageBit, 0, 1, 0, 0x0366}, // 682 kHuiPanel/kHuiVPodInput (+1)
    {kStorageBit, 0, 1, 0, 0x0367}, // 683 kHuiPanel/kHuiVPodSendA (+1)
    {kStorageBit, 0, 1, 0, 0x0368}, // 684 kHuiPanel/kHuiVPodSendC (+1)
    {kStorageBit, 0, 1, 0, 0x0369}, // 685 kHuiPanel/kHuiVPodSendE (+1)
    {kStorageBit, 0, 1, 0, 0x036A}, // 686 kHuiPanel/kHuiDefault (+1)
    {kStorageBit, 0, 1, 0, 0x036B}, // 687 kHuiPanel/kHuiShift (+1)
    {kStorageBit, 0, 1, 0, 0x036C}, // 688 kHuiPanel/kHuiInsertBypassAll (+1)
    {kStorageBit, 0, 1, 0, 0x036D}, // 689 kHuiPanel/kHuiCursorDown (+1)
    {kStorageBit, 0, 1, 0, 0x036E}, // 690 kHuiPanel/kHuiCursorMode (+1)
    {kStorageBit, 0, 1, 0, 0x036F}, // 691 kHuiPanel/kHuiCursorUp (+1)
    {kStorageBit, 0, 1, 0, 0x0370}, // 692 kHuiPanel/kHuiShuttle (+1)
    {kStorageBit, 0, 1, 0, 0x0371}, // 693 kHuiPanel/kHuiRewind (+1)
    {kStorageBit, 0, 1, 0, 0x0372}, // 694 kHuiPanel/kHuiStop (+1)
    {kStorageBit, 0, 1, 0, 0x0373}, // 695 kHuiPanel/kHuiRecord (+1)
    {kStorageBit, 0, 1, 0, 0x0374}, // 696 kHuiPanel/kHuiEnd (+1)
    {kStorageBit, 0, 1, 0, 0x0375}, // 697 kHuiPanel/kHuiLoop (+1)
    {kStorageBit, 0, 1, 0, 0x0376}, // 698 kHuiPanel/kHuiAudition (+1)
    {kStorageBit, 0, 1, 0, 0x0377}, // 699 kHuiPanel/kHuiIn (+1)
    {kStorageBit, 0, 1, 0, 0x0378}, // 700 kHuiPanel/kHuiPost (+1)
    {kStorageBit, 0, 1, 0, 0x0379}, // 701 kHuiPanel/kHuiNumerics0 (+9)
    {kStorageBit, 0, 1, 0, 0x037A}, // 702 kHuiPanel/kHuiNumericsEnter (+1)
    {kStorageBit, 0, 1, 0, 0x037B}, // 703 kHuiPanel/kHuiNumericsMinus (+1)
    {kStorageBit, 0, 1, 0, 0x037C}, // 704 kHuiPanel/kHuiNumericsEqual (+1)
    {kStorageBit, 0, 1, 0, 0x037D}, // 705 kHuiPanel/kHuiNumericsMul (+1)
    {kStorageBit, 0, 1, 0, 0x037E}, // 706 kHuiPanel/kHuiFeet (+1)
    {kStorageBit, 0, 1, 0, 0x037F}, // 707 kHuiPanel/kHuiRudeSoloLight (+1)
    {kStorageBit, 0, 1, 0, 0x0380}, // 708 kHuiPanel/kHuiAutoPan (+1)
    {kStorageBit, 0, 1, 0, 0x0381}, // 709 kHuiPanel/kHuiAutoSendMute (+1)
    {kStorageBit, 0, 1, 0, 0x0382}, // 710 kHuiPanel/kHuiAutoMute (+1)
    {kStorageBit, 0, 1, 0, 0x0383}, // 711 kHuiPanel/kHuiAutoLatch (+1)
    {kStorageBit, 0, 1, 0, 0x0384}, // 712 kHuiPanel/kHuiAutoOff (+1)
    {kStorageBit, 0, 1, 0, 0x0385}, // 713 kHuiPanel/kHuiAutoTouch (+1)
    {kStorageBit, 0, 1, 0, 0x0386}, // 714 kHuiPanel/kHuiStatusMonitor (+1)
    {kStorageBit, 0, 1, 0, 0x0387}, // 715 kHuiPanel/kHuiGroupSuspend (+1)
    {kStorageBit, 0, 1, 0, 0x0388}, // 716 kHuiPanel/kHuiStatusGroup (+1)
    {kStorageBit, 0, 1, 0, 0x0389}, // 717 kHuiPanel/kHuiEditCut (+1)
    {kStorageBit, 0, 1, 0, 0x038A}, // 718 kHuiPanel/kHuiEditDelete (+1)
    {kStorageBit, 0, 1, 0, 0x038B}, // 719 kHuiPanel/kHuiEditSeparate (+1)
    {kStorageBit, 0, 1, 0, 0x038C}, // 720 kHuiPanel/kHuiF1 (+6)
    {kStorageBit, 0, 1, 0, 0x038D}, // 721 kHuiPanel/kHuiDSPInsert (+1)
    {kStorageBit, 0, 1, 0, 0x038E}, // 722 kHuiPanel/kHuiDSPSelect1 (+3)
    {kStorageBit, 0, 1, 0, 0x038F}, // 723 kHuiPanel/kHuiDSPBypass (+1)
    {kStorageBit, 0, 1, 0, 0x0390}, // 724 kHuiPanel/kHuiSelectMode (+1)
    {kStorageBit, 0, 1, 0, 0x0391}, // 725 kHuiPanel/kKessiroAdvanceVersion (+1)
    {kStorageBit, 0, 1, 0, 0x0392}, // 726 kHuiPanel/kKessiroAUX6 (+6)
    {kStorageBit, 0, 1, 0, 0x0393}, // 727 kHuiPanel/kKessiroIntEffect (+1)
    {kStorageBit, 0, 1, 0, 0x0394}, // 728 kHuiPanel/kKessiroChInsert (+1)
    {kStorageBit, 0, 1, 0, 0x0395}, // 729 kHuiPanel/kKessiroEffectPlugIn1 (+3)
    {kStorageBit, 0, 1, 0, 0x0396}, // 730 kHuiPanel/kKessiroTransSet (+1)
    {kStorageBit, 0, 1, 0, 0x0397}, // 731 kHuiPanel/kKessiroTransRehearsal (+1)
    {kStorageBit, 0, 1, 0, 0x0398}, // 732 kBackupEffect/kEffectTapFlag (+1)
    {kStorageBit, 0, 1, 0, 0x0399}, // 733 kBackupEffect/kEffectRecFlag (+1)
    {kStorageU8, 0, 127, 0, 0x039A}, // 734 kBackupEffect/kEffectGRSelect
    {kStorageBit, 0, 1, 0, 0x039B}, // 735 kBackupEffect/kEffectSoloLow (+1)
    {kStorageBit, 0, 1, 0, 0x039C}, // 736 kBackupEffect/kEffectSoloHigh (+1)
    {kStorageU8, 0, 127, 0, 0x039D}, // 737 kBackupEffect/kEffectMeterPos
    {kStorageU8, 0, 127, 0, 0x039E}, // 738 kBackupEffect/kEffectVUType
    {kStorageS16, -960, 960, 0, 0x039F}, // 739 kBackupEffect/kEffectVUAdjust
    {kStorageU8, 0, 127, 0, 0x03A0}, // 740 kBackupEffectKnobLine/kEffectKnobLine
    {kStorageU8, 0, 127, 0, 0x03A1}, // 741 kBackupEffectKnobLine/kPluginKnobSelect
    {kStorageS16, -960, 960, 0, 0x03A2}, // 742 kBackupJoyStick/kJoyStickX
    {kStorageS16, -960, 960, 0, 0x03A3}, // 743 kBackupJoyStick/kJoyStickY
    {kStorageBit, 0, 1, 0, 0x03A4}, // 744 kBackupSolo/kSoloLocal (+1)
    {kStorageU8, 0, 127, 0, 0x03A5}, // 745 kBackupSolo/kSoloInOutLocal
    {kStorageU8, 0, 127, 0, 0x03A6}, // 746 kBackupSolo/kSoloInOutGlobal
    {kStorageU8, 0, 127, 0, 0x03A7}, // 747 kBackupSolo/kSoloInOutGlobalBK
    {kStorageS8, 32, 122, 32, 0x0040}, // 748 kBackupGEQLibraryTitle/kTitle16
    {kStorageS8, 32, 122, 32, 0x0040}, // 749 kBackupB2SLibraryTitle/kTitle1
    {kStorageS8, 32, 122, 32, 0x0040}, // 750 kBackupB2SLibraryTitle/kTitle2
    {kStorageS8, 32, 122, 32, 0x0040}, // 751 kBackupB2SLibraryTitle/kTitle3
    {kStorageS8, 32, 122, 32, 0x0040}, // 752 kBackupB2SLibraryTitle/kTitle4
    {kStorageS8, 32, 122, 32, 0x0040}, // 753 kBackupB2SLibraryTitle/kTitle5
    {kStorageS8, 32, 122, 32, 0x0040}, // 754 kBackupB2SLibraryTitle/kTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 755 kBackupB2SLibraryTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 756 kBackupB2SLibraryTitle/kTitle8
    {kStorageS8, 32, 122, 32, 0x0040}, // 757 kBackupB2SLibraryTitle/kTitle9
    {kStorageS8, 32, 122, 32, 0x0040}, // 758 kBackupB2SLibraryTitle/kTitle10
    {kStorageS8, 32, 122, 32, 0x0040}, // 759 kBackupB2SLibraryTitle/kTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 760 kBackupB2SLibraryTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 761 kBackupB2SLibraryTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 762 kBackupB2SLibraryTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 763 kBackupB2SLibraryTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 764 kBackupB2SLibraryTitle/kTitle16
    {kStorageS8, 32, 122, 32, 0x0040}, // 765 kBackupMonLibraryTitle/kTitle1
    {kStorageS8, 32, 122, 32, 0x0040}, // 766 kBackupMonLibraryTitle/kTitle2
    {kStorageS8, 32, 122, 32, 0x0040}, // 767 kBackupMonLibraryTitle/kTitle3
    {kStorageS8, 32, 122, 32, 0x0040}, // 768 kBackupMonLibraryTitle/kTitle4
    {kStorageS8, 32, 122, 32, 0x0040}, // 769 kBackupMonLibraryTitle/kTitle5
    {kStorageS8, 32, 122, 32, 0x0040}, // 770 kBackupMonLibraryTitle/kTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 771 kBackupMonLibraryTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 772 kBackupMonLibraryTitle/kTitle8
    {kStorageS8, 32, 122, 32, 0x0040}, // 773 kBackupMonLibraryTitle/kTitle9
    {kStorageS8, 32, 122, 32, 0x0040}, // 774 kBackupMonLibraryTitle/kTitle10
    {kStorageS8, 32, 122, 32, 0x0040}, // 775 kBackupMonLibraryTitle/kTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 776 kBackupMonLibraryTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 777 kBackupMonLibraryTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 778 kBackupMonLibraryTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 779 kBackupMonLibraryTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 780 kBackupMonLibraryTitle/kTitle16
    {kStorageU8, 0, 127, 0, 0x03A8}, // 781 kBackupPanelPrefs/kBrightness
    {kStorageU8, 0, 127, 0, 0x03A9}, // 782 kBackupPanelPrefs/kTouchSensitivity
    {kStorageU8, 0, 127, 0, 0x03AA}, // 783 kAutomixScene/kAutomixSceneLast
    {kStorageU8, 0, 127, 0, 0x03AB}, // 784 kAutomixInPatchLib/kAutomixInPatchLast
    {kStorageU8, 0, 127, 0, 0x03AC}, // 785 kAutomixOutPatchLib/kAutomixOutPatchLast
    {kStorageU8, 0, 127, 0, 0x03AD}, // 786 kAutomixInputLib/kAutomixChLibLast
    {kStorageU8, 0, 127, 0, 0x03AE}, // 787 kAutomixInputLib/kAutomixEQLibLast
    {kStorageU8, 0, 127, 0, 0x03AF}, // 788 kAutomixInputLib/kAutomixGtLibLast
    {kStorageU8, 0, 127, 0, 0x03B0}, // 789 kAutomixInputLib/kAutomixCoLibLast
    {kStorageU8, 0, 127, 0, 0x03B1}, // 790 kAutomixBusLib/kAutomixChLibLast
    {kStorageU8, 0, 127, 0, 0x03B2}, // 791 kAutomixBusLib/kAutomixEQLibLast
    {kStorageU8, 0, 127, 0, 0x03B3}, // 792 kAutomixBusLib/kAutomixGtLibLast
    {kStorageU8, 0, 127, 0, 0x03B4}, // 793 kAutomixBusLib/kAutomixCoLibLast
    {kStorageU8, 0, 127, 0, 0x03B5}, // 794 kAutomixAUXLib/kAutomixChLibLast
    {kStorageU8, 0, 127, 0, 0x03B6}, // 795 kAutomixAUXLib/kAutomixEQLibLast
    {kStorageU8, 0, 127, 0, 0x03B7}, // 796 kAutomixAUXLib/kAutomixGtLibLast
    {kStorageU8, 0, 127, 0, 0x03B8}, // 797 kAutomixAUXLib/kAutomixCoLibLast
    {kStorageU8, 0, 127, 0, 0x03B9}, // 798 kAutomixMatrixLib/kAutomixChLibLast
    {kStorageU8, 0, 127, 0, 0x03BA}, // 799 kAutomixMatrixLib/kAutomixEQLibLast
    {kStorageU8, 0, 127, 0, 0x03BB}, // 800 kAutomixMatrixLib/kAutomixGtLibLast
    {kStorageU8, 0, 127, 0, 0x03BC}, // 801 kAutomixMatrixLib/kAutomixCoLibLast
    {kStorageU8, 0, 127, 0, 0x03BD}, // 802 kAutomixStereoLib/kAutomixChLibLast
    {kStorageU8, 0, 127, 0, 0x03BE}, // 803 kAutomixStereoLib/kAutomixEQLibLast
    {kStorageU8, 0, 127, 0, 0x03BF}, // 804 kAutomixStereoLib/kAutomixGtLibLast
    {kStorageU8, 0, 127, 0, 0x03C0}, // 805 kAutomixStereoLib/kAutomixCoLibLast
    {kStorageU8, 0, 127, 0, 0x03C1}, // 806 kAutomixEffectLib/kAutomixEfLibLast
    {kStorageU8, 0, 127, 0, 0x03C2}, // 807 kAutomixGEQLib/kAutomixGEQLibLast
    {kStorageU8, 0, 127, 0, 0x03C3}, // 808 kAutomixB2SLib/kAutomixB2SLibLast
    {kStorageU8, 0, 127, 0, 0x03C4}, // 809 kAutomixMonLib/kAutomixMonLibLast
    {kStorageU8, 0, 127, 0, 0x03C5}, // 810 kOutPortTrimParam/kOutPortTrimSel
    {kStorageBit, 0, 1, 0, 0x03C6}, // 811 kOutPortTrimParam/kOutPortTrimInit (+1)
    {kStorageS16, -960, 960, 0, 0x03C7}, // 812 kOutPortTrimLevel/kOutPortLevel
    {kStorageBit, 0, 1, 0, 0x03C8}, // 813 kBackupDimmBack/kDimmBack (+1)
    {kStorageU8, 0, 127, 0, 0x03C9}, // 814 kEQBand/kEQBandIndex
    {kStorageU8, 0, 127, 0, 0x03CA}, // 815 kSetupMachineDaw/kMachineDaw
    {kStorageS8, 48, 57, 48, 0x03CB}, // 816 kOperationLock/kOpeLockPassword1 (+3)
    {kStorageBit, 0, 1, 0, 0x03CC}, // 817 kOperationLock/kLockSafeChFader (+1)
    {kStorageBit, 0, 1, 0, 0x03CD}, // 818 kOperationLock/kLockSafeChSolo (+1)
    {kStorageBit, 0, 1, 0, 0x03CE}, // 819 kOperationLock/kLockSafeSceneMemory (+1)
    {kStorageBit, 0, 1, 0, 0x03CF}, // 820 kOperationLock/kLockSafeFaderMode (+1)
    {kStorageBit, 0, 1, 0, 0x03D0}, // 821 kOperationLock/kLockSafeUserDefKey (+1)
    {kStorageBit, 0, 1, 0, 0x03D1}, // 822 kOperationLock/kLockSafeEncoderMode (+1)
    {kStorageBit, 0, 1, 0, 0x03D2}, // 823 kOperationLock/kLockSafeEffectPlugin (+1)
    {kStorageU8, 0, 127, 0, 0x03D3}, // 824 kBackupLCDGeneral/kCCTargetChannel
    {kStorageU8, 0, 127, 0, 0x03D4}, // 825 kBackupLCDGeneral/kControlChangeSel
    {kStorageU8, 0, 127, 0, 0x03D5}, // 826 kBackupLCDGeneral/kProgramChangeSel
    {kStorageU8, 0, 127, 0, 0x03D6}, // 827 kBackupLCDGeneral/kDawCtrlTabSel
    {kStorageU8, 0, 127, 0, 0x03D7}, // 828 kBackupLCDGeneral/kOutputAttPortSel
    {kStorageU8, 0, 127, 0, 0x03D8}, // 829 kBackupLCDGeneral/kSlotChoiceSw
    {kStorageU8, 0, 127, 0, 0x03D9}, // 830 kInputAutoStatus/kAutoStatus
    {kStorageU8, 0, 127, 0, 0x03DA}, // 831 kBusAutoStatus/kAutoStatus
    {kStorageU8, 0, 127, 0, 0x03DB}, // 832 kAUXAutoStatus/kAutoStatus
    {kStorageU8, 0, 127, 0, 0x03DC}, // 833 kMatrixAutoStatus/kAutoStatus
    {kStorageU8, 0, 127, 0, 0x03DD}, // 834 kStereoAutoStatus/kAutoStatus
    {kStorageU8, 0, 127, 0, 0x03DE}, // 835 kRemoteAutoStatus/kRemoteAutoStatus1 (+23)
    {kStorageU8, 0, 127, 0, 0x03DF}, // 836 kAutomixInfo/kAutomixSeqStatus
    {kStorageS32, 0, 3106816, 0, 0x03E0}, // 837 kAutomixInfo/kAutomixCurrentSize
    {kStorageS32, 0, 3106816, 3106816, 0x03E0}, // 838 kAutomixInfo/kAutomixFreeSize
    {kStorageS32, 0, 3106816, 3106816, 0x03E0}, // 839 kAutomixInfo/kAutomixTotalSize
    {kStorageU8, 0, 127, 0, 0x03E1}, // 840 kInGrpMasterAutoStatus/kAutoStatus
    {kStorageU8, 0, 127, 0, 0x03E2}, // 841 kOutGrpMasterAutoStatus/kAutoStatus
    {kStorageBit, 0, 1, 0, 0x03E3}, // 842 element 346/p0 (+1)
    {kStorageBit, 0, 1, 0, 0x03E4}, // 843 kGlobalPasteBus/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03E5}, // 844 kGlobalPasteMatrix/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03E6}, // 845 kGlobalPasteEffect/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03E7}, // 846 kGlobalPasteRemote/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03E8}, // 847 kGlobalPasteXN520/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03E9}, // 848 kGlobalPasteInMasterMute/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03EA}, // 849 kGlobalPasteOutMasterMute/kGlobalPasteIndex (+1)
    {kStorageU8, 0, 127, 0, 0x03EB}, // 850 kGlobalPasteEnable/kGlobalPasteIndMode
    {kStorageU8, 0, 127, 0, 0x03EC}, // 851 kGlobalPasteEnable/kGlobalPasteDstMin
    {kStorageU8, 0, 127, 0, 0x03ED}, // 852 kGlobalPasteEnable/kGlobalPasteDstMax
    {kStorageS16, -960, 960, 0, 0x03EE}, // 853 kEffectAdditional/kEffectAddParam1 (+3)
    {kStorageBit, 0, 1, 0, 0x03EF}, // 854 kCardFiler/kCardFilerEnable (+1)
    {kStorageU16, 0, 16383, 0, 0x03F0}, // 855 kMeterInputRaw/kMeterChannel (+1)
    {kStorageU16, 0, 16383, 0, 0x03F1}, // 856 kMeterInputRaw/kMeterCompOut (+1)
    {kStorageU16, 0, 16383, 0, 0x03F2}, // 857 kMeterInputRaw/kMeterGateOut (+1)
    {kStorageU8, 0, 127, 0, 0x03F3}, // 858 kMeterInput12P/kMeterChannel
    {kStorageU8, 0, 127, 0, 0x03F4}, // 859 kMeterInput12P/kMeterEQOut
    {kStorageU8, 0, 127, 0, 0x03F5}, // 860 kMeterInput12P/kMeterCompOut
    {kStorageU8, 0, 127, 0, 0x03F6}, // 861 kMeterInput12P/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x03F7}, // 862 kMeterInput12P/kMeterGateOut
    {kStorageU8, 0, 127, 0, 0x03F8}, // 863 kMeterInput12P/kMeterGateGR
    {kStorageU8, 0, 127, 0, 0x03F9}, // 864 kMeterInput12H/kMeterChannelH
    {kStorageU8, 0, 127, 0, 0x03FA}, // 865 kMeterInput12H/kMeterEQOutH
    {kStorageU8, 0, 127, 0, 0x03FB}, // 866 kMeterInput12H/kMeterCompOutH
    {kStorageU8, 0, 127, 0, 0x03FC}, // 867 kMeterInput12H/kMeterGateOutH
    {kStorageU16, 0, 16383, 0, 0x03FD}, // 868 kMeterBusRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x03FE}, // 869 kMeterBusRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x03FF}, // 870 kMeterBusRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x0400}, // 871 kMeterBusRaw/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x0401}, // 872 kMeterBus12P/kMeterChannel
    {kStorageU8, 0, 127, 0, 0x0402}, // 873 kMeterBus12P/kMeterEQOut
    {kStorageU8, 0, 127, 0, 0x0403}, // 874 kMeterBus12P/kMeterCompOut
    {kStorageU8, 0, 127, 0, 0x0404}, // 875 kMeterBus12P/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x0405}, // 876 kMeterBus12H/kMeterChannelH
    {kStorageU8, 0, 127, 0, 0x0406}, // 877 kMeterBus12H/kMeterEQOutH
    {kStorageU8, 0, 127, 0, 0x0407}, // 878 kMeterBus12H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x0408}, // 879 kMeterAUXRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x0409}, // 880 kMeterAUXRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x040A}, // 881 kMeterAUXRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x040B}, // 882 kMeterAUXRaw/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x040C}, // 883 kMeterAUX12P/kMeterChannel
    {kStorageU8, 0, 127, 0, 0x040D}, // 884 kMeterAUX12P/kMeterEQOut
    {kStorageU8, 0, 127, 0, 0x040E}, // 885 kMeterAUX12P/kMeterCompOut
    {kStorageU8, 0, 127, 0, 0x040F}, // 886 kMeterAUX12P/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x0410}, // 887 kMeterAUX12H/kMeterChannelH
    {kStorageU8, 0, 127, 0, 0x0411}, // 888 kMeterAUX12H/kMeterEQOutH
    {kStorageU8, 0, 127, 0, 0x0412}, // 889 kMeterAUX12H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x0413}, // 890 kMeterMatrixRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x0414}, // 891 kMeterMatrixRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x0415}, // 892 kMeterMatrixRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x0416}, // 893 kMeterMatrixRaw/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x0417}, // 894 kMeterMatrix12P/kMeterChannel
    {kStorageU8, 0, 127, 0, 0x0418}, // 895 kMeterMatrix12P/kMeterEQOut
    {kStorageU8, 0, 127, 0, 0x0419}, // 896 kMeterMatrix12P/kMeterCompOut
    {kStorageU8, 0, 127, 0, 0x041A}, // 897 kMeterMatrix12P/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x041B}, // 898 kMeterMatrix12H/kMeterChannelH
    {kStorageU8, 0, 127, 0, 0x041C}, // 899 kMeterMatrix12H/kMeterEQOutH
    {kStorageU8, 0, 127, 0, 0x041D}, // 900 kMeterMatrix12H/kMeterCompOutH
    {kStorageU32, 0, -1, 0, 0x041E}, // 901 kMeterStereoRaw/kMeterChannel (+5)
    {kStorageU8, 0, 127, 0, 0x041F}, // 902 kMeterStereo12P/kMeterChannel
    {kStorageU8, 0, 127, 0, 0x0420}, // 903 kMeterStereo12P/kMeterEQOut
    {kStorageU8, 0, 127, 0, 0x0421}, // 904 kMeterStereo12P/kMeterCompOut
    {kStorageU8, 0, 127, 0, 0x0422}, // 905 kMeterStereo12P/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x0423}, // 906 kMeterStereo12H/kMeterChannelH
    {kStorageU8, 0, 127, 0, 0x0424}, // 907 kMeterStereo12H/kMeterEQOutH
    {kStorageU8, 0, 127, 0, 0x0425}, // 908 kMeterStereo12H/kMeterCompOutH
    {kStorageU8, 0, 127, 0, 0x0426}, // 909 kMeterStereo32P/kMeterChannel
    {kStorageU8, 0, 127, 0, 0x0427}, // 910 kMeterStereo32P/kMeterEQOut
    {kStorageU8, 0, 127, 0, 0x0428}, // 911 kMeterStereo32P/kMeterCompOut
    {kStorageU8, 0, 127, 0, 0x0429}, // 912 kMeterStereo32P/kMeterCompGR
    {kStorageU8, 0, 127, 0, 0x042A}, // 913 kMeterStereo32H/kMeterChannelH
    {kStorageU8, 0, 127, 0, 0x042B}, // 914 kMeterStereo32H/kMeterEQOutH
    {kStorageU8, 0, 127, 0, 0x042C}, // 915 kMeterStereo32H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x042D}, // 916 kMeterEffectRaw/kMeterOut1 (+7)
    {kStorageU16, 0, 16383, 0, 0x042E}, // 917 kMeterEffectRaw/kMeterIn1 (+7)
    {kStorageU16, 0, 16383, 0, 0x042F}, // 918 kMeterEffectRaw/kMeterGR1 (+7)
    {kStorageU16, 0, 16383, 0, 0x0430}, // 919 kMeterEffectRaw/kMeterVU1 (+7)
    {kStorageU8, 0, 127, 0, 0x0431}, // 920 kMeterEffect12P/kMeterOut1 (+7)
    {kStorageU8, 0, 127, 0, 0x0432}, // 921 kMeterEffect12P/kMeterIn1 (+7)
    {kStorageU8, 0, 127, 0, 0x0433}, // 922 kMeterEffect12P/kMeterGR1 (+7)
    {kStorageU8, 0, 127, 0, 0x0434}, // 923 kMeterEffect12P/kMeterVU1 (+7)
    {kStorageU16, 0, 16383, 0, 0x0435}, // 924 kMeterEffect12H/kMeterOut1 (+7)
    {kStorageU16, 0, 16383, 0, 0x0436}, // 925 kMeterEffect12H/kMeterIn1 (+6)
    {kStorageU16, 0, 16383, 0, 0x0437}, // 926 kMeterEffect12H/p15
    {kStorageU16, 0, 16383, 0, 0x0438}, // 927 kMeterGEQRaw/kMeterInput
    {kStorageU16, 0, 16383, 0, 0x0439}, // 928 kMeterGEQRaw/kMeterOutput
    {kStorageU8, 0, 127, 0, 0x043A}, // 929 kMeterGEQ12P/kMeterInput
    {kStorageU8, 0, 127, 0, 0x043B}, // 930 kMeterGEQ12P/kMeterOutput
    {kStorageU8, 0, 127, 0, 0x043C}, // 931 kMeterGEQ12H/kMeterInput
    {kStorageU8, 0, 127, 0, 0x043D}, // 932 kMeterGEQ12H/kMeterOutput
    {kStorageU8, 0, 127, 0, 0x043E}, // 933 kMeterCR32P/kMeterCR
    {kStorageU8, 0, 127, 0, 0x043F}, // 934 kMeterCR32H/kMeterCR
    {kStorageU16, 0, 16383, 0, 0x0440}, // 935 kMeterMonitorRaw/kMeterSurr
    {kStorageU8, 0, 127, 0, 0x0441}, // 936 kMeterMonitor12P/kMeterCR
    {kStorageU8, 0, 127, 0, 0x0442}, // 937 kMeterMonitor12H/kMeterCR
    {kStorageU8, 0, 127, 0, 0x0443}, // 938 kMeterOsc12P/kMeterOsc
    {kStorageU8, 0, 127, 0, 0x0444}, // 939 kMeterOsc12H/kMeterOsc
    {kStorageBit, 0, 1, 0, 0x0445}, // 940 kFaderTouchSens/kFaderTouch (+1)
    {kStorageBit, 0, 1, 0, 0x0446}, // 941 kDawOpInsert/kDawInsertOn
    {kStorageBit, 0, 1, 0, 0x0447}, // 942 kDawOpDelay/kDawDelayOn
    {kStorageS8, -96, 0, 0, 0x0448}, // 943 kDawOpDelay/kDawDelayFBGain
    {kStorageU8, 0, 127, 0, 0x0449}, // 944 kDawOpDelay/kDawDelayMixBalance
    {kStorageBit, 0, 1, 0, 0x044A}, // 945 kDawOpRouting/kDawRoutingBus1 (+31)
    {kStorageBit, 0, 1, 0, 0x044B}, // 946 kDawOpRouting/kDawRoutingStereo
    {kStorageBit, 0, 1, 0, 0x044C}, // 947 kDawOpRouting/kDawRoutingDirectOut
    {kStorageBit, 0, 1, 0, 0x044D}, // 948 kDawOpRouting/kDawRoutingFollowPan
    {kStorageBit, 0, 1, 0, 0x044E}, // 949 kDawOpGate/kDawGateOn
    {kStorageS16, -960, 960, 0, 0x044F}, // 950 kDawOpGate/kDawGateThreshold
    {kStorageS16, -960, 960, 0, 0x0450}, // 951 kDawOpGate/kDawGateRange
    {kStorageU16, 0, 16383, 0, 0x0451}, // 952 kDawOpGate/kDawGateAttack
    {kStorageU16, 0, 16383, 0, 0x0452}, // 953 kDawOpGate/kDawGateDecay
    {kStorageU16, 0, 16383, 0, 0x0453}, // 954 kDawOpGate/kDawGateHold
    {kStorageBit, 0, 1, 0, 0x0454}, // 955 kDawOpComp/kDawCompOn
    {kStorageS16, -960, 960, 0, 0x0455}, // 956 kDawOpComp/kDawCompThreshold
    {kStorageU16, 0, 16383, 0, 0x0456}, // 957 kDawOpComp/kDawCompRatio
    {kStorageU16, 0, 16383, 0, 0x0457}, // 958 kDawOpComp/kDawCompAttack
    {kStorageU16, 0, 16383, 0, 0x0458}, // 959 kDawOpComp/kDawCompRelease
    {kStorageU16, 0, 16383, 0, 0x0459}, // 960 kDawOpComp/kDawCompGain
    {kStorageS16, -960, 960, 0, 0x045A}, // 961 kDawOpAtt/kDawAtt
    {kStorageBit, 0, 1, 0, 0x045B}, // 962 kDawOpAllEq/kDawAllEqOn
    {kStorageBit, 0, 1, 0, 0x045C}, // 963 kDawOpEq/kDawEqOn
    {kStorageU16, 0, 16383, 0, 0x045D}, // 964 kDawOpEq/kDawEqQ
    {kStorageU8, 0, 127, 0, 0x045E}, // 965 kDawOpEq/kDawEqQDisp1 (+2)
    {kStorageU8, 0, 127, 0, 0x045F}, // 966 kDawOpEq/kDawEqQDispScale
    {kStorageU16, 0, 16383, 0, 0x0460}, // 967 kDawOpEq/kDawEqF
    {kStorageU8, 0, 127, 0, 0x0461}, // 968 kDawOpEq/kDawEqFDisp1 (+2)
    {kStorageU8, 0, 127, 0, 0x0462}, // 969 kDawOpEq/kDawEqFDispScale
    {kStorageS16, -960, 960, 0, 0x0463}, // 970 kDawOpEq/kDawEqG
    {kStorageU8, 0, 127, 0, 0x0464}, // 971 kDawOpEq/kDawEqGDisp1 (+2)
    {kStorageU8, 0, 127, 0, 0x0465}, // 972 kDawOpEq/kDawEqGDispScale
    {kStorageBit, 0, 1, 0, 0x0466}, // 973 kDawOpSend/kDawSendOn
    {kStorageBit, 0, 1, 0, 0x0467}, // 974 kDawOpSend/kDawSendPrePost
    {kStorageS16, -960, 960, 0, 0x0468}, // 975 kDawOpPanSurround/kDawPan
    {kStorageS16, -960, 960, 0, 0x0469}, // 976 kDawOpPanSurround/kDawSurroundX
    {kStorageS16, -960, 960, 0, 0x046A}, // 977 kDawOpPanSurround/kDawSurroundY
    {kStorageS16, -960, 960, 0, 0x046B}, // 978 kDawOpPanSurround/kDawPanSurL
    {kStorageS16, -960, 960, 0, 0x046C}, // 979 kDawOpPanSurround/kDawPanSurR
    {kStorageBit, 0, 1, 0, 0x046D}, // 980 kDawOpPanSurround/kDawPanSurLink
    {kStorageBit, 0, 1, 0, 0x046E}, // 981 kDawOpPanSurround/kDawPanSurEffect
    {kStorageS16, -960, 960, 0, 0x046F}, // 982 kMCSPanner/kMcsS1 (+7)
    {kStorageU8, 0, 127, 0, 0x0470}, // 983 kMCSPanner/kMcsSelect
    {kStorageBit, 0, 1, 0, 0x0471}, // 984 kMCSPanner/kMcsTakeOver
    {kStorageU8, 0, 2, 0, 0x0472}, // 985 kHlvxWindow/kHlvxWinSelCh (+9)
    {kStorageBit, 0, 0, 0, 0x0473}, // 986 kHlvxWindow/kHlvxWinClose (+1)
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 987 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 988 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 989 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 990 unused
    {kStorageBit, 0, 0, 0, 0x0FFF}, // 991 unused
    {kStorageU8, 0, 0, 0, 0x0FFF}, // 992 unused
    {kStorageU8, 0, 0, 0, 0x0FFF}, // 993 unused
    {kStorageU8, 0, 0, 0, 0x0FFF}, // 994 unused
    {kStorageU8, 0, 0, 0, 0x0FFF}, // 995 unused
    {kStorageU8, 0, 0, 0, 0x0FFF}, // 996 unused
    {kStorageS8, 0, 0, 0, 0x0FFF}, // 997 unused
    {kStorageS8, 0, 0, 0, 0x0FFF}, // 998 unused
    {kStorageU16, 0, 0, 0, 0x0FFF}, // 999 unused
    {kStorageU16, 0, 0, 0, 0x0FFF}, // 1000 unused
    {kStorageU16, 0, 0, 0, 0x0FFF}, // 1001 unused
    {kStorageU16, 0, 0, 0, 0x0FFF}, // 1002 unused
    {kStorageS16, 0, 0, 0, 0x0FFF}, // 1003 unused
    {kStorageS16, 0, 0, 0, 0x0FFF}, // 1004 unused
    {kStorageU32, 0, 0, 0, 0x0FFF}, // 1005 unused
    {kStorageS32, 0, 0, 0, 0x0FFF}, // 1006 unused
};
