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
    {kStorageU8, 0, 255, 0, 0x0101}, // 17 kSceneAttribute/kAttribute (+1)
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
    {kStorageU8, 0, 1, 1, 0x0109}, // 34 kSceneRecallSafeEnable/kRecallSafeMode
    {kStorageS32, 0, 1023, 0, 0x010A}, // 35 kSceneRecallSafeEnable/kRecallSafeIndMode
    {kStorageBit, 0, 1, 0, 0x010B}, // 36 kScenePatchLink/kOutPatchLinkOn (+1)
    {kStorageU8, 0, 255, 0, 0x010C}, // 37 kScenePatchLink/kOutPatchLinkNo (+1)
    {kStorageU8, 0, 2, 0, 0x010D}, // 38 kScenePanMode/kPanModeAUX0102 (+5)
    {kStorageU8, 0, 2, 0, 0x010E}, // 39 kScenePanMode/kPanModeChannel
    {kStorageBit, 0, 1, 0, 0x010F}, // 40 kScenePanLink/kPanLinkAUX0102 (+5)
    {kStorageU8, 0, 3, 0, 0x0110}, // 41 kSceneSurroundMode/kSurroundMode
    {kStorageBit, 0, 1, 0, 0x0111}, // 42 kSceneInputGroup/kInFaderGroup1 (+7)
    {kStorageBit, 0, 1, 0, 0x0112}, // 43 kSceneInputGroup/kInMuteGroup1 (+7)
    {kStorageBit, 0, 1, 0, 0x0113}, // 44 kSceneInputGroup/kInDynamicsGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0114}, // 45 kSceneInputGroup/kInEQGroup1 (+3)
    {kStorageU16, 0, 1023, 0, 0x0115}, // 46 kSceneInputGroup/kInGroupLevelIndex (+69)
    {kStorageBit, 0, 1, 0, 0x0116}, // 47 kSceneInputGroup/kInFaderGrpMasterEnable (+1)
    {kStorageBit, 0, 1, 0, 0x0117}, // 48 kSceneOutputGroup/kOutFaderGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0118}, // 49 kSceneOutputGroup/kOutMuteGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x0119}, // 50 kSceneOutputGroup/kOutDynamicsGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x011A}, // 51 kSceneOutputGroup/kOutEQGroup1 (+3)
    {kStorageBit, 0, 1, 0, 0x011B}, // 52 kSceneOutputGroup/kOutFaderGrpMasterEnable (+1)
    {kStorageBit, 0, 1, 0, 0x011C}, // 53 kInputPhase/kPhase (+1)
    {kStorageBit, 0, 1, 0, 0x011D}, // 54 kInputPair/kPair (+4)
    {kStorageBit, 0, 1, 0, 0x011E}, // 55 kInputInsert/kInsertOn (+4)
    {kStorageBit, 0, 1, 0, 0x011F}, // 56 kInputInsert/kInsertLocInsertFirst (+4)
    {kStorageU8, 0, 255, 0, 0x0120}, // 57 kInputInsert/kInsertLocInsert (+4)
    {kStorageBit, 0, 1, 1, 0x0121}, // 58 kInputChannelOn/kChannelOn (+9)
    {kStorageS8, -63, 63, 0, 0x0122}, // 59 kInputChannelPan/kChannelPan (+23)
    {kStorageU16, 0, 1023, 0, 0x0123}, // 60 kInputFader/kFader (+1)
    {kStorageU16, 0, 300, 0, 0x0124}, // 61 kInputFader/kFadeTime (+13)
    {kStorageS16, -960, 0, 0, 0x0125}, // 62 kInputAttenuator/kAtt (+4)
    {kStorageU8, 0, 3, 0, 0x0126}, // 63 kInputAttenuator/kAttBitShift (+4)
    {kStorageBit, 0, 1, 0, 0x0127}, // 64 kInputGate/kGateOn (+1)
    {kStorageU8, 0, 255, 0, 0x0128}, // 65 kInputGate/kGateKeyAUX (+1)
    {kStorageU8, 0, 1, 0, 0x0129}, // 66 kInputGate/kGateType
    {kStorageU8, 0, 120, 0, 0x012A}, // 67 kInputGate/kGateAttack
    {kStorageS8, -70, 0, -56, 0x012B}, // 68 kInputGate/kGateRange
    {kStorageU8, 0, 215, 60, 0x012C}, // 69 kInputGate/kGateHold
    {kStorageU8, 0, 159, 44, 0x012D}, // 70 kInputGate/kGateDecay
    {kStorageS16, -720, 0, -260, 0x012E}, // 71 kInputGate/kGateThreshold
    {kStorageBit, 0, 1, 0, 0x012F}, // 72 kInputComp/kCompLocComp (+4)
    {kStorageBit, 0, 1, 0, 0x0130}, // 73 kInputComp/kCompOn (+4)
    {kStorageBit, 0, 1, 0, 0x0131}, // 74 kInputComp/kCompLink (+4)
    {kStorageU8, 0, 3, 0, 0x0132}, // 75 kInputComp/kCompType (+4)
    {kStorageU8, 0, 120, 60, 0x0133}, // 76 kInputComp/kCompAttack (+4)
    {kStorageU8, 0, 159, 37, 0x0134}, // 77 kInputComp/kCompRelease (+4)
    {kStorageU8, 0, 15, 6, 0x0135}, // 78 kInputComp/kCompRatio (+4)
    {kStorageU8, 0, 180, 0, 0x0136}, // 79 kInputComp/kCompGain (+4)
    {kStorageU8, 0, 89, 2, 0x0137}, // 80 kInputComp/kCompKnee (+4)
    {kStorageS16, -540, 0, -80, 0x0138}, // 81 kInputComp/kCompThreshold (+4)
    {kStorageU8, 0, 255, 0, 0x0139}, // 82 kInputEQ/kEQMode (+4)
    {kStorageU8, 0, 44, 41, 0x013A}, // 83 kInputEQ/kEQLowQ (+4)
    {kStorageU8, 5, 124, 36, 0x013B}, // 84 kInputEQ/kEQLowF (+4)
    {kStorageS16, -180, 180, 0, 0x013C}, // 85 kInputEQ/kEQLowG (+19)
    {kStorageBit, 0, 1, 0, 0x013D}, // 86 kInputEQ/kEQHPFOn (+4)
    {kStorageU8, 0, 41, 7, 0x013A}, // 87 kInputEQ/kEQLowMidQ (+4)
    {kStorageU8, 5, 124, 72, 0x013B}, // 88 kInputEQ/kEQLowMidF (+4)
    {kStorageU8, 0, 41, 7, 0x013A}, // 89 kInputEQ/kEQHiMidQ (+4)
    {kStorageU8, 5, 124, 96, 0x013B}, // 90 kInputEQ/kEQHiMidF (+4)
    {kStorageU8, 0, 43, 42, 0x013A}, // 91 kInputEQ/kEQHiQ (+4)
    {kStorageU8, 5, 124, 112, 0x013B}, // 92 kInputEQ/kEQHiF (+4)
    {kStorageBit, 0, 1, 0, 0x013E}, // 93 kInputEQ/kEQLPFOn (+4)
    {kStorageBit, 0, 1, 0, 0x013F}, // 94 kInputEQ/kEQOn (+4)
    {kStorageBit, 0, 1, 0, 0x0140}, // 95 kInputDelay/kInDelayOn (+1)
    {kStorageU8, 0, 255, 0, 0x0141}, // 96 kInputDelay/kInDelayMix (+1)
    {kStorageS8, -96, 0, 0, 0x0142}, // 97 kInputDelay/kInDelayFBGain
    {kStorageU16, 0, 16383, 0, 0x0143}, // 98 kInputDelay/kInDelayTime (+1)
    {kStorageBit, 0, 1, 0, 0x0144}, // 99 kInputRouting/kRoutingPan (+1)
    {kStorageBit, 0, 1, 0, 0x0145}, // 100 kInputRouting/kRoutingBus1 (+7)
    {kStorageBit, 0, 1, 0, 0x0146}, // 101 kInputAUX/kAUX1On (+1)
    {kStorageBit, 0, 1, 0, 0x0147}, // 102 kInputAUX/kAUX2On (+1)
    {kStorageBit, 0, 1, 0, 0x0148}, // 103 kInputAUX/kAUX3On (+1)
    {kStorageBit, 0, 1, 0, 0x0149}, // 104 kInputAUX/kAUX4On (+1)
    {kStorageBit, 0, 1, 0, 0x014A}, // 105 kInputAUX/kAUX5On (+1)
    {kStorageBit, 0, 1, 0, 0x014B}, // 106 kInputAUX/kAUX6On (+1)
    {kStorageBit, 0, 1, 0, 0x014C}, // 107 kInputAUX/kAUX7On (+1)
    {kStorageBit, 0, 1, 0, 0x014D}, // 108 kInputAUX/kAUX8On (+1)
    {kStorageBit, 0, 1, 0, 0x014E}, // 109 kInputAUX/kAUX9On (+1)
    {kStorageBit, 0, 1, 0, 0x014F}, // 110 kInputAUX/kAUX10On (+1)
    {kStorageBit, 0, 1, 0, 0x0150}, // 111 kInputAUX/kAUX11On (+1)
    {kStorageBit, 0, 1, 0, 0x0151}, // 112 kInputAUX/kAUX12On (+1)
    {kStorageU8, 0, 6, 0, 0x0152}, // 113 kInputSurround/kSurroundDirection
    {kStorageBit, 0, 1, 0, 0x0153}, // 114 kInputSurround/kSurroundLink (+1)
    {kStorageBit, 0, 7, 0, 0x0154}, // 115 kInputSurround/kSurroundPattLink
    {kStorageU8, 0, 255, 0, 0x0155}, // 116 kInputSurround/kSurroundDiv (+1)
    {kStorageS8, -63, 63, 0, 0x0156}, // 117 kInputSurround/kSurroundX
    {kStorageS8, -63, 63, 0, 0x0157}, // 118 kInputSurround/kSurroundY
    {kStorageU8, -63, 63, 0, 0x0158}, // 119 kInputSurround/kSurroundWidth
    {kStorageU8, -63, 63, 0, 0x0159}, // 120 kInputSurround/kSurroundDepth
    {kStorageS8, -63, 63, 0, 0x015A}, // 121 kInputSurround/kSurroundOffsetX
    {kStorageS8, -63, 63, 0, 0x015B}, // 122 kInputSurround/kSurroundOffsetY
    {kStorageBit, 0, 1, 0, 0x015C}, // 123 kInputGroup/kInGroupFader1 (+7)
    {kStorageBit, 0, 1, 0, 0x015D}, // 124 kInputGroup/kInGroupMute1 (+7)
    {kStorageBit, 0, 1, 0, 0x015E}, // 125 kInputGroup/kInGroupDynamics1 (+3)
    {kStorageBit, 0, 1, 0, 0x015F}, // 126 kInputGroup/kInGroupEQ1 (+3)
    {kStorageU8, 0, 8, 0, 0x0160}, // 127 kInputGroup/kInMasterFaderAsgn
    {kStorageU8, 0, 8, 0, 0x0161}, // 128 kInputGroup/kInMasterMuteAsgn
    {kStorageU16, 0, 1023, 1023, 0x0123}, // 129 kBusFader/kFader (+2)
    {kStorageBit, 0, 1, 0, 0x0162}, // 130 kBusDelay/kOutDelayOn (+3)
    {kStorageU16, 0, 16383, 0, 0x0163}, // 131 kBusDelay/kOutDelayTime (+3)
    {kStorageBit, 0, 1, 0, 0x0164}, // 132 kBusToMatrix/kBusToMatrix1On (+2)
    {kStorageBit, 0, 1, 0, 0x0165}, // 133 kBusToMatrix/kBusToMatrix2On (+2)
    {kStorageBit, 0, 1, 0, 0x0166}, // 134 kBusToMatrix/kBusToMatrix3On (+2)
    {kStorageBit, 0, 1, 0, 0x0167}, // 135 kBusToMatrix/kBusToMatrix4On (+2)
    {kStorageBit, 0, 1, 0, 0x0168}, // 136 kBusToMatrix/kBusToMatrix5On (+2)
    {kStorageBit, 0, 1, 0, 0x0169}, // 137 kBusToMatrix/kBusToMatrix6On (+2)
    {kStorageBit, 0, 1, 0, 0x016A}, // 138 kBusToMatrix/kBusToMatrix7On (+2)
    {kStorageBit, 0, 1, 0, 0x016B}, // 139 kBusToMatrix/kBusToMatrix8On (+2)
    {kStorageBit, 0, 1, 0, 0x016C}, // 140 kBusToStereo/kBusToStereoOn (+1)
    {kStorageBit, 0, 1, 0, 0x016D}, // 141 kBusOutGroup/kBusGroupFader1 (+15)
    {kStorageBit, 0, 1, 0, 0x016E}, // 142 kBusOutGroup/kBusGroupMute1 (+15)
    {kStorageBit, 0, 1, 0, 0x016F}, // 143 kBusOutGroup/kBusGroupDynamics1 (+15)
    {kStorageBit, 0, 1, 0, 0x0170}, // 144 kBusOutGroup/kBusGroupEQ1 (+15)
    {kStorageU8, 0, 4, 0, 0x0171}, // 145 kBusOutGroup/kOutMasterFaderAsgn (+3)
    {kStorageU8, 0, 4, 0, 0x0172}, // 146 kBusOutGroup/kOutMasterMuteAsgn (+3)
    {kStorageBit, 0, 1, 0, 0x0173}, // 147 kAUXType/kAUXTypeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0174}, // 148 kGEQ/kGEQLinkOn (+1)
    {kStorageU8, 0, 255, 0, 0x0175}, // 149 kGEQ/kGEQLinkType (+1)
    {kStorageS16, -240, 150, 0, 0x0176}, // 150 kGEQ/kGEQGain1 (+29)
    {kStorageS16, -240, 150, 0, 0x0176}, // 151 kGEQ/kGEQGain31
    {kStorageBit, 0, 1, 0, 0x0177}, // 152 kGEQ/kGEQNotch1On (+1)
    {kStorageU8, 0, 255, 0, 0x0178}, // 153 kGEQ/kGEQNotch1Q (+1)
    {kStorageU16, 0, 0, 0, 0x0179}, // 154 kGEQ/kGEQReserved
    {kStorageS8, 32, 122, 82, 0x0040}, // 155 kEffect/kEffectTitle1
    {kStorageS8, 32, 122, 101, 0x0040}, // 156 kEffect/kEffectTitle2
    {kStorageS8, 32, 122, 118, 0x0040}, // 157 kEffect/kEffectTitle3
    {kStorageS8, 32, 122, 101, 0x0040}, // 158 kEffect/kEffectTitle4
    {kStorageS8, 32, 122, 114, 0x0040}, // 159 kEffect/kEffectTitle5
    {kStorageS8, 32, 122, 98, 0x0040}, // 160 kEffect/kEffectTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 161 kEffect/kEffectTitle7
    {kStorageS8, 32, 122, 72, 0x0040}, // 162 kEffect/kEffectTitle8
    {kStorageS8, 32, 122, 97, 0x0040}, // 163 kEffect/kEffectTitle9
    {kStorageS8, 32, 122, 108, 0x0040}, // 164 kEffect/kEffectTitle10
    {kStorageS8, 32, 122, 108, 0x0040}, // 165 kEffect/kEffectTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 166 kEffect/kEffectTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 167 kEffect/kEffectTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 168 kEffect/kEffectTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 169 kEffect/kEffectTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 170 kEffect/kEffectTitle16
    {kStorageU16, 0, 16383, 0, 0x017A}, // 171 kEffect/kEffectParam1 (+63)
    {kStorageU8, 0, 100, 100, 0x017B}, // 172 kEffect/kEffectMix
    {kStorageU8, 0, 67, 0, 0x017C}, // 173 kEffect/kEffectType
    {kStorageU16, 25, 300, 120, 0x017D}, // 174 kEffect/kEffectBPM (+1)
    {kStorageU8, 0, 1, 1, 0x017E}, // 175 kEffect/kEffectUtility
    {kStorageU8, 0, 0, 0, 0x017F}, // 176 kEffect/kEffectReserved (+2)
    {kStorageS32, 0, 86399999, 0, 0x0180}, // 177 kPlugin/kPluginMakerID (+51)
    {kStorageU16, 0, 16383, 0, 0x0181}, // 178 kPlugin/kPluginVersionID (+1)
    {kStorageU8, 0, 255, 0, 0x0182}, // 179 kPlugin/kPluginTarget (+1)
    {kStorageU16, 0, 7, 0, 0x0183}, // 180 kPlugin/kPluginBank
    {kStorageU8, 0, 255, 0, 0x0184}, // 181 kPlugin/kPluginKnobData1 (+31)
    {kStorageBit, 0, 1, 0, 0x0185}, // 182 kXN520/kXN520Phantom1 (+7)
    {kStorageU8, 0, 255, 0, 0x0186}, // 183 kXN520/kXN520Gain1 (+7)
    {kStorageBit, 0, 1, 0, 0x0187}, // 184 kXN520/kXN520HPFOn1 (+7)
    {kStorageU16, 0, 16383, 0, 0x0188}, // 185 kXN520/kXN520HPFF1 (+7)
    {kStorageU8, 0, 255, 0, 0x0189}, // 186 kXN520/kHADevice (+1)
    {kStorageBit, 0, 1, 0, 0x018A}, // 187 kRemote/kRemoteChannelOn1 (+23)
    {kStorageU8, 0, 255, 0, 0x018B}, // 188 kRemote/kRemoteEncoder1 (+23)
    {kStorageU8, 0, 6, 0, 0x018C}, // 189 kRemote/kRemoteTarget
    {kStorageU16, 0, 1023, 823, 0x0123}, // 190 kInFaderGrpMaster/kFader (+1)
    {kStorageBit, 0, 1, 0, 0x018D}, // 191 kInFaderGrpMaster/kMasterOn (+1)
    {kStorageBit, 0, 1, 0, 0x018E}, // 192 kOutFaderGrpMaster/kMasterOn (+1)
    {kStorageU8, 0, 255, 0, 0x018F}, // 193 kAuxSendPrePoint/kPrePoint (+1)
    {kStorageBit, 0, 1, 0, 0x0190}, // 194 kSceneRecallSafeRemote/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0191}, // 195 kSceneRecallSafeXN520/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0192}, // 196 kSceneRecallSafeInMasterMute/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0193}, // 197 kSceneRecallSafeOutMasterMute/kRecallSafeIndex (+1)
    {kStorageU16, 0, 65535, 0, 0x0194}, // 198 kSceneCheckSum/kSceneCheckSumIndex (+1)
    {kStorageU16, 0, 178, 0, 0x0195}, // 199 kChannelInput/kChannelIn (+5)
    {kStorageU16, 0, 154, 0, 0x0195}, // 200 kEffectInput/kEffectIn1 (+7)
    {kStorageS8, 32, 122, 32, 0x0040}, // 201 kInputChannelName/kChannelNameShort1 (+448)
    {kStorageU16, 0, 250, 0, 0x0195}, // 202 kSlotOutput/kSlotOut1 (+19)
    {kStorageU16, 0, 114, 0, 0x0195}, // 203 kDirectOut/kDirectOutIndex
    {kStorageU16, 0, 56, 0, 0x0195}, // 204 kBusCascadeInput/kBusCascadeIn (+3)
    {kStorageU8, 0, 255, 0, 0x0196}, // 205 kSetupDelayFunc/kDelayFuncNote (+1)
    {kStorageU16, 0, 16383, 0, 0x0197}, // 206 kSetupGPIFunc/kGPIFunc (+1)
    {kStorageU8, 0, 255, 0, 0x0198}, // 207 kSetupEncoderFunc/kEncoderFunc (+1)
    {kStorageU8, 0, 255, 0, 0x0199}, // 208 kSetupUserDefine/kUserDefineBankCh1 (+15)
    {kStorageU8, 0, 255, 0, 0x019A}, // 209 kSetupUserDefine/kUserDefineBankMem1 (+15)
    {kStorageU8, 0, 255, 0, 0x019B}, // 210 kSetupXN520/kSetupXN520Port (+1)
    {kStorageBit, 0, 1, 0, 0x019C}, // 211 kSetupXN520/kSetupXN520Phantom1 (+7)
    {kStorageBit, 0, 1, 0, 0x019D}, // 212 kSetupXN520/kSetupXN520PortValidity (+1)
    {kStorageU8, 0, 7, 0, 0x019E}, // 213 kSetupRemoteFunc/kRemoteFunction
    {kStorageU8, 0, 255, 0, 0x019F}, // 214 kSetupTalkback/kTalkbackADCh (+1)
    {kStorageBit, 0, 1, 0, 0x01A0}, // 215 kSetupTalkback/kTalkbackNeverLatch (+1)
    {kStorageS8, -96, 0, 0, 0x01A1}, // 216 kSetupTalkback/kTalkbackDimmLevel
    {kStorageBit, 0, 1, 0, 0x01A2}, // 217 kSetupTalkbackSlot/kTalkbackSlot1 (+15)
    {kStorageBit, 0, 1, 0, 0x01A3}, // 218 kSetupTalkbackOmni/kTalkbackOmni1 (+15)
    {kStorageU8, 0, 255, 0, 0x01A4}, // 219 kSetupMeterSetup/kMeterSetupOutPoint (+1)
    {kStorageBit, 0, 1, 0, 0x01A5}, // 220 kSetupMeterSetup/kMeterSetupCRMeterMB (+1)
    {kStorageBit, 0, 1, 0, 0x01A6}, // 221 kSetupMeterSetup/kMeterSetupFastFall (+1)
    {kStorageBit, 0, 1, 0, 0x01A7}, // 222 kSetupMeterSetup/kMeterSetupModeInput (+1)
    {kStorageU8, 0, 255, 0, 0x01A8}, // 223 kSetupMachineControl/kMachineLocTime1Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01A9}, // 224 kSetupMachineControl/kMachineLocTime1Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01AA}, // 225 kSetupMachineControl/kMachineLocTime2Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01AB}, // 226 kSetupMachineControl/kMachineLocTime2Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01AC}, // 227 kSetupMachineControl/kMachineLocTime3Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01AD}, // 228 kSetupMachineControl/kMachineLocTime3Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01AE}, // 229 kSetupMachineControl/kMachineLocTime4Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01AF}, // 230 kSetupMachineControl/kMachineLocTime4Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01B0}, // 231 kSetupMachineControl/kMachineLocTime5Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01B1}, // 232 kSetupMachineControl/kMachineLocTime5Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01B2}, // 233 kSetupMachineControl/kMachineLocTime6Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01B3}, // 234 kSetupMachineControl/kMachineLocTime6Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01B4}, // 235 kSetupMachineControl/kMachineLocTime7Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01B5}, // 236 kSetupMachineControl/kMachineLocTime7Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01B6}, // 237 kSetupMachineControl/kMachineLocTime8Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01B7}, // 238 kSetupMachineControl/kMachineLocTime8Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01B8}, // 239 kSetupMachineControl/kMachineInTimeMinute (+1)
    {kStorageU8, 0, 255, 0, 0x01B9}, // 240 kSetupMachineControl/kMachineInTimeFrame (+1)
    {kStorageU8, 0, 255, 0, 0x01BA}, // 241 kSetupMachineControl/kMachineOutTimeMinute (+1)
    {kStorageU8, 0, 255, 0, 0x01BB}, // 242 kSetupMachineControl/kMachineOutTimeFrame (+1)
    {kStorageU8, 0, 255, 0, 0x01BC}, // 243 kSetupMachineControl/kMachineRtzTimeMinute (+1)
    {kStorageU8, 0, 255, 0, 0x01BD}, // 244 kSetupMachineControl/kMachineRtzTimeFrame (+1)
    {kStorageU8, 0, 255, 0, 0x01BE}, // 245 kSetupMachineControl/kMachinePostRollTime (+1)
    {kStorageU8, 0, 255, 0, 0x01BF}, // 246 kSetupMachineControl/kMachinePreRollBeat (+1)
    {kStorageU8, 0, 255, 0, 0x01C0}, // 247 kSetupMachineControl/kMachineRollBackBeat (+1)
    {kStorageU8, 0, 255, 0, 0x01C1}, // 248 kAutomixEditBank/kEditBankNo (+1)
    {kStorageU8, 0, 255, 0, 0x01C2}, // 249 kAutomixEditBank/kEditBankTime1Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01C3}, // 250 kAutomixEditBank/kEditBankTime1Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01C4}, // 251 kAutomixEditBank/kEditBankTime2Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01C5}, // 252 kAutomixEditBank/kEditBankTime2Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01C6}, // 253 kAutomixEditBank/kEditBankTime3Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01C7}, // 254 kAutomixEditBank/kEditBankTime3Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01C8}, // 255 kAutomixEditBank/kEditBankTime4Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01C9}, // 256 kAutomixEditBank/kEditBankTime4Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01CA}, // 257 kAutomixEditBank/kEditBankTime5Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01CB}, // 258 kAutomixEditBank/kEditBankTime5Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01CC}, // 259 kAutomixEditBank/kEditBankTime6Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01CD}, // 260 kAutomixEditBank/kEditBankTime6Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01CE}, // 261 kAutomixEditBank/kEditBankTime7Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01CF}, // 262 kAutomixEditBank/kEditBankTime7Frame (+1)
    {kStorageU8, 0, 255, 0, 0x01D0}, // 263 kAutomixEditBank/kEditBankTime8Minute (+1)
    {kStorageU8, 0, 255, 0, 0x01D1}, // 264 kAutomixEditBank/kEditBankTime8Frame (+1)
    {kStorageS32, 0, 86399999, 0, 0x0180}, // 265 kAutomixEditBank/kEditBankClock8
    {kStorageBit, 0, 1, 0, 0x01D2}, // 266 kSetupArmingGroup/kArmingGrouptr1 (+23)
    {kStorageU8, 0, 255, 0, 0x01D3}, // 267 kSetupMachineConfig/kMachineConfigID (+1)
    {kStorageU8, 0, 255, 0, 0x01D4}, // 268 kSetupMachineConfig/kMachineConfigTransport (+1)
    {kStorageBit, 0, 1, 0, 0x01D5}, // 269 kSetupMachineConfig/kMachineConfigChase (+1)
    {kStorageU8, 0, 255, 0, 0x01D6}, // 270 kSetupMachineConfig/kMachineConfigPortPortNum (+1)
    {kStorageU8, 0, 255, 0, 0x01D7}, // 271 kSetupTrackConfig/kTrackConfigTrack (+1)
    {kStorageU8, 0, 255, 0, 0x01D8}, // 272 kSetupMasterConfig/kMasterConfigTrack (+1)
    {kStorageU8, 0, 255, 0, 0x01D9}, // 273 kSetupPluginUDTPort/kPluginPortPortNum (+1)
    {kStorageBit, 0, 1, 0, 0x01DA}, // 274 kSetupPluginUDTPort/kPluginLearn (+1)
    {kStorageU8, 0, 255, 0, 0x01DB}, // 275 kSetupPluginUDTPort/kPluginRemoteBank (+1)
    {kStorageS32, -8388608, 8388607, 0, 0x01DC}, // 276 kSetupPluginUDFKnob/kPluginKnobMin
    {kStorageS32, -8388608, 8388607, 0, 0x01DD}, // 277 kSetupPluginUDFKnob/kPluginKnobMax
    {kStorageU16, 0, 16383, 0, 0x01DE}, // 278 kSetupPluginUDFKnob/kPluginKnobDataForm1 (+15)
    {kStorageU8, 0, 6, 0, 0x01DF}, // 279 kSetupRemote/kSetupRemoteTarget
    {kStorageBit, 0, 1, 0, 0x01E0}, // 280 kSetupRemote/kSetupRemoteSwLatch (+1)
    {kStorageBit, 0, 1, 0, 0x01E1}, // 281 kSetupRemote/kSetupRemoteOnLearn (+1)
    {kStorageBit, 0, 1, 0, 0x01E2}, // 282 kSetupRemote/kSetupRemoteEncLearn (+1)
    {kStorageU8, 0, 255, 0, 0x01E3}, // 283 kSetupRemote/kSetupRemoteTerminal (+1)
    {kStorageU16, 0, 258, 258, 0x01E4}, // 284 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat1 (+2)
    {kStorageU16, 0, 258, 257, 0x01E4}, // 285 kSetupRemoteUDFBDForm/kRemoteDFormOnFormat2 (+44)
    {kStorageU8, 0, 255, 0, 0x01E5}, // 286 kSetupRemoteFreeChAss/kRemoteFreeChAssign1 (+23)
    {kStorageS8, -96, 0, 0, 0x01E6}, // 287 kSetupPortNameAD/kNameADShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01E7}, // 288 kSetupPortNameAD/kNameADLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01E8}, // 289 kSetupPortNameSlotIn/kNameSlotInShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01E9}, // 290 kSetupPortNameSlotIn/kNameSlotInLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01EA}, // 291 kSetupPortNameD2TrIn/kNameD2TrInShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01EB}, // 292 kSetupPortNameD2TrIn/kNameD2TrInLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01EC}, // 293 kSetupPortNameA2Tr/kNameA2TrShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01ED}, // 294 kSetupPortNameA2Tr/kNameA2TrLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01EE}, // 295 kSetupPortNameSlotOut/kNameSlotOutShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01EF}, // 296 kSetupPortNameSlotOut/kNameSlotOutLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01F0}, // 297 kSetupPortNameOmniOut/kNameOmniOutShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01F1}, // 298 kSetupPortNameOmniOut/kNameOmniOutLong1 (+15)
    {kStorageS8, -96, 0, 0, 0x01F2}, // 299 kSetupPortNameD2TrOut/kNameD2TrOutShort1 (+3)
    {kStorageS8, -96, 0, 0, 0x01F3}, // 300 kSetupPortNameD2TrOut/kNameD2TrOutLong1 (+15)
    {kStorageU8, 0, 24, 0, 0x01F4}, // 301 kSetupDIOParam/kDIOWcMaster
    {kStorageBit, 0, 1, 0, 0x01F5}, // 302 kSetupDIOParam/kDIOSRC2TrD1In (+1)
    {kStorageBit, 0, 1, 0, 0x01F6}, // 303 kSetupDIOParam/kDIOSRC2TrD3In (+1)
    {kStorageBit, 0, 1, 0, 0x01F7}, // 304 kSetupDIOParam/kDIOSRC2TrD2Out (+1)
    {kStorageU8, 0, 255, 0, 0x01F8}, // 305 kSetupDIOParam/kDIOFs2TrD1Out (+1)
    {kStorageU8, 0, 255, 0, 0x01F9}, // 306 kSetupDIOParam/kDIOFs2TrD3Out (+1)
    {kStorageBit, 0, 1, 0, 0x01FA}, // 307 kSetupDIOParam/kDIOHighFsFormInSL1 (+5)
    {kStorageBit, 0, 1, 0, 0x01FB}, // 308 kSetupDIOParam/kDIOHighFsFormOutSL1 (+5)
    {kStorageBit, 0, 1, 0, 0x01FC}, // 309 kSetupDIOParam/kDIOSL1SRC12Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FD}, // 310 kSetupDIOParam/kDIOSL1SRC56Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FE}, // 311 kSetupDIOParam/kDIOSL2SRC12Bt (+1)
    {kStorageBit, 0, 1, 0, 0x01FF}, // 312 kSetupDIOParam/kDIOSL2SRC56Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0200}, // 313 kSetupDIOParam/kDIOSL3SRC12Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0201}, // 314 kSetupDIOParam/kDIOSL3SRC56Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0202}, // 315 kSetupDIOParam/kDIOSL4SRC12Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0203}, // 316 kSetupDIOParam/kDIOSL4SRC56Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0204}, // 317 kSetupDIOParam/kDIOSL5SRC12Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0205}, // 318 kSetupDIOParam/kDIOSL5SRC56Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0206}, // 319 kSetupDIOParam/kDIOSL6SRC12Bt (+1)
    {kStorageBit, 0, 1, 0, 0x0207}, // 320 kSetupDIOParam/kDIOSL6SRC56Bt (+1)
    {kStorageU8, 0, 255, 0, 0x0208}, // 321 kSetupDIOParam/kDIOSL1SRC34Fs (+1)
    {kStorageU8, 0, 255, 0, 0x0209}, // 322 kSetupDIOParam/kDIOSL1SRC78Fs (+1)
    {kStorageU8, 0, 255, 0, 0x020A}, // 323 kSetupDIOParam/kDIOSL2SRC34Fs (+1)
    {kStorageU8, 0, 255, 0, 0x020B}, // 324 kSetupDIOParam/kDIOSL2SRC78Fs (+1)
    {kStorageU8, 0, 255, 0, 0x020C}, // 325 kSetupDIOParam/kDIOSL3SRC34Fs (+1)
    {kStorageU8, 0, 255, 0, 0x020D}, // 326 kSetupDIOParam/kDIOSL3SRC78Fs (+1)
    {kStorageU8, 0, 255, 0, 0x020E}, // 327 kSetupDIOParam/kDIOSL4SRC34Fs (+1)
    {kStorageU8, 0, 255, 0, 0x020F}, // 328 kSetupDIOParam/kDIOSL4SRC78Fs (+1)
    {kStorageU8, 0, 255, 0, 0x0210}, // 329 kSetupDIOParam/kDIOSL5SRC34Fs (+1)
    {kStorageU8, 0, 255, 0, 0x0211}, // 330 kSetupDIOParam/kDIOSL5SRC78Fs (+1)
    {kStorageU8, 0, 255, 0, 0x0212}, // 331 kSetupDIOParam/kDIOSL6SRC34Fs (+1)
    {kStorageU8, 0, 255, 0, 0x0213}, // 332 kSetupDIOParam/kDIOSL6SRC78Fs (+1)
    {kStorageU8, 0, 255, 0, 0x0214}, // 333 kSetupDIODitherSlot/kDitherBit0102 (+7)
    {kStorageU8, 0, 255, 0, 0x0215}, // 334 kSetupDIODitherD2Tr/kDitherTr1 (+2)
    {kStorageBit, 0, 1, 0, 0x0216}, // 335 kSetupDIOCascade/kDIOCascadeBus1 (+7)
    {kStorageBit, 0, 1, 0, 0x0217}, // 336 kSetupDIOCascade/kDIOCascadeAUX1 (+11)
    {kStorageBit, 0, 1, 0, 0x0218}, // 337 kSetupDIOCascade/kDIOCascadeSolo (+1)
    {kStorageS8, -96, 0, 0, 0x0219}, // 338 kSetupDIOCascade/kDIOCascadeAttBus1 (+7)
    {kStorageS8, -96, 0, 0, 0x021A}, // 339 kSetupDIOCascade/kDIOCascadeAttAUX1 (+11)
    {kStorageS8, -96, 0, 0, 0x021B}, // 340 kSetupDIOCascade/kDIOCascadeAttSolo
    {kStorageS8, -96, 0, 0, 0x021C}, // 341 kSetupDIOCascade/kDIOCascadeAttStereo
    {kStorageBit, 0, 1, 0, 0x021D}, // 342 kSetupDIOCascade/kDIOCascadeSrlMode (+1)
    {kStorageBit, 0, 1, 0, 0x021E}, // 343 kSetupDIOCascade/kDIOCascadeMaster (+1)
    {kStorageBit, 0, 1, 0, 0x021F}, // 344 kSoloSafeBus/kSoloSafeBusIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0220}, // 345 kSoloSafeMatrix/kSoloSafeMatrixIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0221}, // 346 kSetupSolo/kSoloSolo (+1)
    {kStorageBit, 0, 1, 0, 0x0222}, // 347 kSetupSolo/kSoloListen (+1)
    {kStorageS8, -96, 0, 0, 0x0223}, // 348 kSetupSolo/kSoloDimmLevel
    {kStorageS8, -96, 0, 0, 0x0224}, // 349 kSetupSolo/kSoloSoloLevel
    {kStorageU8, 0, 255, 0, 0x0225}, // 350 kSetupSolo/kSoloStatus (+1)
    {kStorageBit, 0, 1, 0, 0x0226}, // 351 kSetupSolo/kSoloAUXLink (+1)
    {kStorageBit, 0, 1, 0, 0x0227}, // 352 kSetupSoloChOn/kSoloChOn (+1)
    {kStorageBit, 0, 1, 0, 0x0228}, // 353 kSetupSoloChOn/kSoloChTotalOn (+1)
    {kStorageBit, 0, 1, 0, 0x0229}, // 354 kSetupSoloMasterOn/kSoloMasterOnBK (+1)
    {kStorageU8, 0, 3, 2, 0x022A}, // 355 kSetupSurrMonitor/kMonitorMatrix
    {kStorageS8, -96, 0, 0, 0x022B}, // 356 kSetupSurrMonitor/kMonitorMatrix1ATT1 (+3)
    {kStorageS8, -96, 0, 0, 0x022C}, // 357 kSetupSurrMonitor/kMonitorMatrix2ATT1 (+4)
    {kStorageS8, -96, 0, 0, 0x022D}, // 358 kSetupSurrMonitor/kMonitorMatrix3ATT1 (+2)
    {kStorageS8, -96, 0, 0, 0x022E}, // 359 kSetupSurrMonitor/kMonitorMatrix4ATT1
    {kStorageU8, 0, 7, 0, 0x022F}, // 360 kSetupSurrMonitor/kBassManagePattern
    {kStorageBit, 0, 1, 0, 0x0230}, // 361 kSetupSurrMonitor/kBassManageOn (+1)
    {kStorageU8, 0, 3, 1, 0x0231}, // 362 kSetupSurrMonitor/kBassManageHPF (+2)
    {kStorageU8, 0, 3, 1, 0x0232}, // 363 kSetupSurrMonitor/kBassManageLPF1 (+1)
    {kStorageS8, -12, 0, 0, 0x0233}, // 364 kSetupSurrMonitor/kBassManageATT (+1)
    {kStorageU8, 0, 10, 10, 0x0234}, // 365 kSetupSurrMonitor/kBassManageAMP
    {kStorageBit, 0, 1, 0, 0x0235}, // 366 kSetupSurrMonitor/kSurrMonitorDlyBusOn (+1)
    {kStorageBit, 0, 1, 0, 0x0236}, // 367 kSetupSurrMonitor/kMonitorSurrToCr (+1)
    {kStorageU8, 0, 127, 0, 0x0237}, // 368 kSetupSurrMonitor/kMonitorSurrSPL85Level
    {kStorageBit, 0, 1, 0, 0x0238}, // 369 kSetupSurrMonitor/kSpeakerOscOn (+1)
    {kStorageBit, 0, 1, 0, 0x0239}, // 370 kSetupSurrMonitor/kSpeakerOscLFEPhase (+1)
    {kStorageU8, 0, 255, 0, 0x023A}, // 371 kSetupSurrMonitor/kSpeakerOscSel (+1)
    {kStorageS8, -96, 0, 0, 0x023B}, // 372 kSetupSurrMonitor/kMonitorMatrix5ATT1 (+1)
    {kStorageS8, -96, 0, 0, 0x023C}, // 373 kSetupSurrMonitor/kMonitorMatrix6ATT1 (+1)
    {kStorageS8, -96, 0, 0, 0x023D}, // 374 kSetupSurrMonitor/kMonitorMatrix7ATT1 (+4)
    {kStorageS8, -96, 0, 0, 0x023E}, // 375 kSetupSurrMonitor/kMonitorMatrix8ATT1 (+5)
    {kStorageBit, 0, 1, 0, 0x023F}, // 376 kSetupSurrMoniAssign/kMonitorAssign1 (+1)
    {kStorageS16, -960, 960, 0, 0x0240}, // 377 kSetupSurrMoniBus/kSurrMonitorAtt
    {kStorageU16, 0, 16383, 0, 0x0241}, // 378 kSetupSurrMoniBus/kSurrMonitorDly (+1)
    {kStorageBit, 0, 1, 0, 0x0242}, // 379 kSetupSurrMoniBus/kMonitorBusOn (+1)
    {kStorageBit, 0, 1, 0, 0x0243}, // 380 kSetupSurrMoniBus/kSpeakerOscBus (+1)
    {kStorageU8, 0, 255, 0, 0x0244}, // 381 kSetupSurrMonitorPatch/kSurrMonitorPatchCh1 (+7)
    {kStorageU8, 0, 255, 0, 0x0245}, // 382 kSetupSurrMonitorPatch/kSurrStMonitorPatchCh1 (+7)
    {kStorageU8, 0, 255, 0, 0x0246}, // 383 kSetupSurrMonitorPatch/kSurr31MonitorPatchCh1 (+7)
    {kStorageU8, 0, 255, 0, 0x0247}, // 384 kSetupSurrMonitorPatch/kSurr61MonitorPatchCh1 (+7)
    {kStorageBit, 0, 1, 0, 0x0248}, // 385 kMuteSafeInput/kMuteSafeInputIndex (+1)
    {kStorageBit, 0, 1, 0, 0x0249}, // 386 kMuteSafeAUX/kMuteSafeAUXIndex (+1)
    {kStorageBit, 0, 1, 0, 0x024A}, // 387 kMuteSafeStereo/kMuteSafeStereoIndex (+1)
    {kStorageU8, 0, 255, 0, 0x024B}, // 388 kSetupAutomixSetup/kAutomixTimRef (+1)
    {kStorageBit, 0, 1, 0, 0x024C}, // 389 kSetupAutomixSetup/kAutomixTimReturn (+1)
    {kStorageS32, -86399999, 86399999, 0, 0x024D}, // 390 kSetupAutomixSetup/kAutomixOffset
    {kStorageBit, 0, 1, 0, 0x024E}, // 391 kSetupAutomixSetup/kAutomixWriteToEnd (+1)
    {kStorageU16, 0, 16383, 0, 0x024F}, // 392 kSetupAutomixSetup/kAutomixTouchOut (+1)
    {kStorageBit, 0, 1, 0, 0x0250}, // 393 kSetupAutomixSetup/kAutomixFader (+1)
    {kStorageBit, 0, 1, 0, 0x0251}, // 394 kSetupAutomixSetup/kAutomixPan (+1)
    {kStorageBit, 0, 1, 0, 0x0252}, // 395 kSetupAutomixSetup/kAutomixAUX (+1)
    {kStorageBit, 0, 1, 0, 0x0253}, // 396 kSetupAutomixSetup/kAutomixEffect (+1)
    {kStorageU8, 0, 255, 0, 0x0254}, // 397 kSetupAutomixSetup/kAutomixAccuracy (+1)
    {kStorageU8, 0, 255, 0, 0x0255}, // 398 kSetupAutomixSetup/kAutomixSyncDropMTC (+1)
    {kStorageU8, 0, 255, 0, 0x0256}, // 399 kSetupAutomixSetup/kAutomixSyncLockMTC (+1)
    {kStorageU8, 0, 255, 0, 0x0257}, // 400 kSetupAutomixSetup/kAutomixSyncJumpMTC (+1)
    {kStorageBit, 0, 1, 0, 0x0258}, // 401 kSetupAutomixSetup/kAutomixInsertTimeLink (+1)
    {kStorageBit, 0, 1, 0, 0x0259}, // 402 kAutomixEditBus/kEditBus (+1)
    {kStorageBit, 0, 1, 0, 0x025A}, // 403 kAutomixEditMatrix/kEditMatrix (+1)
    {kStorageBit, 0, 1, 0, 0x025B}, // 404 kAutomixEditEffect/kEditEff (+1)
    {kStorageBit, 0, 1, 0, 0x025C}, // 405 kAutomixEditRemote/kEditRemo (+1)
    {kStorageBit, 0, 1, 0, 0x025D}, // 406 kAutomixEditParameter/kEditChOn (+1)
    {kStorageBit, 0, 1, 0, 0x025E}, // 407 kAutomixEditParameter/kEditSurr (+1)
    {kStorageBit, 0, 1, 0, 0x025F}, // 408 kAutomixEditParameter/kEditEffect (+1)
    {kStorageBit, 0, 1, 0, 0x0260}, // 409 kAutomixEditParameter/kEditAUX1 (+11)
    {kStorageBit, 0, 1, 0, 0x0261}, // 410 kAutomixEditParameter/kEditAUX1On (+1)
    {kStorageBit, 0, 1, 0, 0x0262}, // 411 kAutomixEditParameter/kEditAUX3On (+1)
    {kStorageBit, 0, 1, 0, 0x0263}, // 412 kAutomixEditParameter/kEditAUX5On (+1)
    {kStorageBit, 0, 1, 0, 0x0264}, // 413 kAutomixEditParameter/kEditAUX7On (+1)
    {kStorageBit, 0, 1, 0, 0x0265}, // 414 kAutomixEditParameter/kEditAUX9On (+1)
    {kStorageBit, 0, 1, 0, 0x0266}, // 415 kAutomixEditParameter/kEditAUX11On (+1)
    {kStorageBit, 0, 1, 0, 0x0267}, // 416 kAutomixEditParameter/kEditMtrx1 (+3)
    {kStorageBit, 0, 1, 0, 0x0268}, // 417 kAutomixEditParameter/kEditMtrx1On (+1)
    {kStorageBit, 0, 1, 0, 0x0269}, // 418 kAutomixEditParameter/kEditMtrx3On (+1)
    {kStorageBit, 0, 1, 0, 0x026A}, // 419 kAutomixEditParameter/kEditRemote (+1)
    {kStorageBit, 0, 1, 0, 0x026B}, // 420 kAutomixEditParameter/kEditPatch (+1)
    {kStorageBit, 0, 1, 0, 0x026C}, // 421 kAutomixEditParameter/kEditGateLib (+1)
    {kStorageBit, 0, 1, 0, 0x026D}, // 422 kAutomixEditParameter/kEditEffLib (+8)
    {kStorageBit, 0, 1, 0, 0x026E}, // 423 kAutomixEditParameter/kEditGEQLib (+1)
    {kStorageS32, 0, 86399999, 0, 0x026F}, // 424 kAutomixEdit/kEditInTime
    {kStorageS32, 0, 86399999, 0, 0x0270}, // 425 kAutomixEdit/kEditOutTime
    {kStorageS32, -86399999, 86399999, 0, 0x0271}, // 426 kAutomixEdit/kEditTrim
    {kStorageS8, -96, 0, 0, 0x0272}, // 427 kAutomixEdit/kEditTrimIn
    {kStorageS8, -96, 0, 0, 0x0273}, // 428 kAutomixEdit/kEditTrimOut
    {kStorageU8, 0, 255, 0, 0x0274}, // 429 kAutomixEdit/kEditType (+1)
    {kStorageS32, 0, 86399999, 0, 0x0275}, // 430 kAutomixEdit/kEditCpToTime
    {kStorageU8, 0, 255, 0, 0x0276}, // 431 kAutomixEdit/kEditCpToCh (+1)
    {kStorageU8, 0, 255, 0, 0x0277}, // 432 kAutomixEdit/kEditEventType (+1)
    {kStorageU8, 0, 255, 0, 0x0278}, // 433 kAutomixEdit/kEditEQType (+1)
    {kStorageBit, 0, 1, 0, 0x0279}, // 434 kAutomixSafeInput/kSafeInput (+1)
    {kStorageBit, 0, 1, 0, 0x027A}, // 435 kAutomixSafeAUX/kSafeAUX (+1)
    {kStorageBit, 0, 1, 0, 0x027B}, // 436 kAutomixSafeStereo/kSafeStereo (+1)
    {kStorageBit, 0, 1, 0, 0x027C}, // 437 kAutomixSafePlugIn/kSafePlugIn (+1)
    {kStorageBit, 0, 1, 0, 0x027D}, // 438 kSetupNameAutoCopy/kNameInputAutoCopy (+1)
    {kStorageBit, 0, 1, 0, 0x027E}, // 439 kSetupNameAutoCopy/kChNameInputAutoCopy (+1)
    {kStorageU8, 0, 255, 0, 0x027F}, // 440 kSetupMIDIRx/kMIDIRxTerminal (+1)
    {kStorageU8, 0, 16, 0, 0x0280}, // 441 kSetupMIDIRx/kMIDIRxMidiCh
    {kStorageU8, 0, 255, 0, 0x0281}, // 442 kSetupMIDITx/kMIDITxTerminal (+1)
    {kStorageU8, 0, 16, 0, 0x0282}, // 443 kSetupMIDITx/kMIDITxMidiCh
    {kStorageU8, 0, 255, 0, 0x0283}, // 444 kSetupMIDIThruPort/kMIDIThruTerminal (+1)
    {kStorageU8, 0, 255, 0, 0x0284}, // 445 kSetupDawCtrlPort/kMIDIDawCtrlTerminal (+1)
    {kStorageU8, 0, 255, 0, 0x0285}, // 446 kSetupHlvxPort/kMIDIHlvxTerminal (+1)
    {kStorageU8, 0, 255, 0, 0x0286}, // 447 kSetupHlvxPort/kMIDIHlvxID (+1)
    {kStorageU8, 0, 6, 0, 0x0287}, // 448 kSetupTimeReference/kTimeReference
    {kStorageU8, 0, 255, 0, 0x0288}, // 449 kSetupTimeReference/kTimeRefSerialPortNum (+1)
    {kStorageU8, 0, 3, 0, 0x0289}, // 450 kSetupTimeReference/kTimeRefFrames
    {kStorageU16, 0, 16383, 0, 0x028A}, // 451 kSetupTimeSignature/kTimeSignatureBar (+1)
    {kStorageU8, 0, 255, 0, 0x028B}, // 452 kSetupTimeSignature/kTimeSignatureTime (+1)
    {kStorageBit, 0, 1, 0, 0x028C}, // 453 kSetupMIDITxEnable/kTxEnablePgmChange (+1)
    {kStorageBit, 0, 1, 0, 0x028D}, // 454 kSetupMIDITxEnable/kTxEnablePrmChange (+1)
    {kStorageBit, 0, 1, 0, 0x028E}, // 455 kSetupMIDITxEnable/kTxEnableMTC (+1)
    {kStorageBit, 0, 1, 0, 0x028F}, // 456 kSetupMIDIRxEnable/kRxEnablePgmChange (+1)
    {kStorageBit, 0, 1, 0, 0x0290}, // 457 kSetupMIDIRxEnable/kRxEnablePrmChange (+1)
    {kStorageBit, 0, 1, 0, 0x0291}, // 458 kSetupMIDIRxEnable/kRxEnableMTC (+1)
    {kStorageBit, 0, 1, 0, 0x0292}, // 459 kSetupMIDIOmniEnable/kOmniEnablePgmChange (+1)
    {kStorageBit, 0, 1, 0, 0x0293}, // 460 kSetupMIDIOmniEnable/kOmniEnablePrmChange (+1)
    {kStorageBit, 0, 1, 0, 0x0294}, // 461 kSetupMIDIOmniEnable/kOmniEnableMTC (+1)
    {kStorageBit, 0, 1, 0, 0x0295}, // 462 kSetupMIDIEchoEnable/kEchoEnablePgmChange (+1)
    {kStorageBit, 0, 1, 0, 0x0296}, // 463 kSetupMIDIEchoEnable/kEchoEnablePrmChange (+1)
    {kStorageBit, 0, 1, 0, 0x0297}, // 464 kSetupMIDIEchoEnable/kEchoEnableMTC (+1)
    {kStorageBit, 0, 1, 0, 0x0298}, // 465 kSetupMIDIControl/kMIDIControlMode (+1)
    {kStorageU8, 0, 127, 0, 0x0299}, // 466 kSetupPGMChangeTable/kPGMChangeTable
    {kStorageU8, 0, 255, 0, 0x029A}, // 467 kSetupCntrlChangeTable/kCntrlChangeTable0_1 (+2)
    {kStorageU8, 0, 255, 0, 0x029B}, // 468 kSetupCntrlChangeTable/kCntrlChangeTable1_1 (+2)
    {kStorageU8, 0, 255, 0, 0x029C}, // 469 kSetupCntrlChangeTable/kCntrlChangeTable2_1 (+2)
    {kStorageU8, 0, 255, 0, 0x029D}, // 470 kSetupCntrlChangeTable/kCntrlChangeTable3_1 (+2)
    {kStorageU8, 0, 255, 0, 0x029E}, // 471 kSetupCntrlChangeTable/kCntrlChangeTable4_1 (+2)
    {kStorageU8, 0, 255, 0, 0x029F}, // 472 kSetupCntrlChangeTable/kCntrlChangeTable5_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A0}, // 473 kSetupCntrlChangeTable/kCntrlChangeTable6_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A1}, // 474 kSetupCntrlChangeTable/kCntrlChangeTable7_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A2}, // 475 kSetupCntrlChangeTable/kCntrlChangeTable8_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A3}, // 476 kSetupCntrlChangeTable/kCntrlChangeTable9_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A4}, // 477 kSetupCntrlChangeTable/kCntrlChangeTableA_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A5}, // 478 kSetupCntrlChangeTable/kCntrlChangeTableB_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A6}, // 479 kSetupCntrlChangeTable/kCntrlChangeTableC_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A7}, // 480 kSetupCntrlChangeTable/kCntrlChangeTableD_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A8}, // 481 kSetupCntrlChangeTable/kCntrlChangeTableE_1 (+2)
    {kStorageU8, 0, 255, 0, 0x02A9}, // 482 kSetupCntrlChangeTable/kCntrlChangeTableF_1 (+2)
    {kStorageU8, 0, 3, 0, 0x02AA}, // 483 kSetupSurrBusAssign/kSurr31BusAssign
    {kStorageU8, 0, 5, 0, 0x02AB}, // 484 kSetupSurrBusAssign/kSurr51BusAssign
    {kStorageU8, 0, 6, 0, 0x02AC}, // 485 kSetupSurrBusAssign/kSurr61BusAssign
    {kStorageU8, 0, 255, 0, 0x02AD}, // 486 kSetupGPIInFunc/kGPILogic (+1)
    {kStorageS16, -960, 960, 0, 0x02AE}, // 487 kUserAssignableLayer/kAssignedChannel1 (+15)
    {kStorageU8, 0, 255, 0, 0x02AF}, // 488 kSetupMIDICasLink/kMIDICasLinkTerminal (+1)
    {kStorageBit, 0, 1, 0, 0x02B0}, // 489 kSetupSurrLRtoSTOut/kSurrLRtoST (+1)
    {kStorageS8, -96, 0, 0, 0x02B1}, // 490 kOutPortAttLevel/kOutPortLevel
    {kStorageBit, 0, 1, 0, 0x02B2}, // 491 kGlobalRecallSafeBus/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02B3}, // 492 kGlobalRecallSafeMatrix/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02B4}, // 493 kGlobalRecallSafeEffect/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02B5}, // 494 kGlobalRecallSafeEnable/kRecallSafeEnable (+1)
    {kStorageU8, 0, 1, 1, 0x02B6}, // 495 kGlobalRecallSafeEnable/kRecallSafeMode
    {kStorageS32, 0, 1023, 0, 0x02B7}, // 496 kGlobalRecallSafeEnable/kRecallSafeIndMode
    {kStorageBit, 0, 1, 0, 0x02B8}, // 497 kAutomixEditOutputGroup/kEditGroup (+1)
    {kStorageBit, 0, 1, 0, 0x02B9}, // 498 kAutomixSafeOutputGroup/kSafeGroup (+1)
    {kStorageBit, 0, 1, 0, 0x02BA}, // 499 kSetupGroupSoloMasterOn/kSoloMasterOn (+1)
    {kStorageBit, 0, 1, 0, 0x02BB}, // 500 kGlobalRecallSafeRemote/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02BC}, // 501 kGlobalRecallSafeXN520/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02BD}, // 502 kGlobalRecallSafeInMasterMute/kRecallSafeIndex (+1)
    {kStorageBit, 0, 1, 0, 0x02BE}, // 503 kGlobalRecallSafeOutMasterMute/kRecallSafeIndex (+1)
    {kStorageU8, 0, 255, 0, 0x02BF}, // 504 kEsamSetup/kRecMachine (+1)
    {kStorageBit, 0, 1, 0, 0x02C0}, // 505 kEsamSetup/kParity (+1)
    {kStorageU8, 0, 255, 0, 0x02C1}, // 506 kBackupLCD/kLCDNo (+1)
    {kStorageU8, 0, 255, 0, 0x02C2}, // 507 kBackupLCD/kLCDLastPage (+1)
    {kStorageBit, 0, 1, 0, 0x02C3}, // 508 kBackupLCD/kLCDRedraw (+1)
    {kStorageU8, 0, 255, 0, 0x02C4}, // 509 kBackupLCDPage/kLCDPage (+1)
    {kStorageU16, 0, 65535, 0, 0x02C5}, // 510 kBackupLCDCursorPos/kLCDCp
    {kStorageU8, 0, 255, 0, 0x02C6}, // 511 kBackupEffectCursorPos/kCursorPosEffect (+1)
    {kStorageU8, 0, 255, 0, 0x02C7}, // 512 kBackupLCDHistory/kLCDCHistoryNo (+1)
    {kStorageU8, 0, 255, 0, 0x02C8}, // 513 kBackupSurrLCDPage/kSurrLCDPage (+1)
    {kStorageU8, 0, 255, 0, 0x02C9}, // 514 kBackupKeySelect/kKeySelectFaderMode (+1)
    {kStorageU8, 0, 255, 0, 0x02CA}, // 515 kBackupKeySelect/kKeySelectMtrx (+1)
    {kStorageU8, 0, 255, 0, 0x02CB}, // 516 kBackupKeySelect/kKeySelectEffUnit (+1)
    {kStorageU8, 0, 255, 0, 0x02CC}, // 517 kBackupKeySelect/kKeySelectPlgInUnit (+1)
    {kStorageBit, 0, 1, 0, 0x02CD}, // 518 kBackupKeySelect/kKeySelectGrab (+1)
    {kStorageBit, 0, 1, 0, 0x02CE}, // 519 kBackupKeySelect/kKeySelectEffLink (+1)
    {kStorageU8, 0, 255, 0, 0x02CF}, // 520 kBackupKeySelect/kKeySelectAUXBank (+1)
    {kStorageBit, 0, 1, 0, 0x02D0}, // 521 kBackupKeySelect/kKeySelectFbMix (+1)
    {kStorageU8, 0, 255, 0, 0x02D1}, // 522 kBackupKeySelect/kKeySelectFqLoM (+1)
    {kStorageU8, 0, 255, 0, 0x02D2}, // 523 kBackupKeySelect/kKeySelectFqHigh (+1)
    {kStorageBit, 0, 1, 0, 0x02D3}, // 524 kBackupKeySelect/kKeySelectBack (+1)
    {kStorageBit, 0, 1, 0, 0x02D4}, // 525 kBackupKeySelect/kKeySelectShuttle (+1)
    {kStorageU8, 0, 15, 0, 0x02D5}, // 526 kBackupKeySelect/kKeySelectLayer
    {kStorageU8, 0, 65, 0, 0x02D6}, // 527 kBackupKeySelect/kKeySelectSelCh
    {kStorageU8, 0, 255, 0, 0x02D7}, // 528 kBackupKeySelect/kKeySelectSelRmt1 (+3)
    {kStorageU8, 0, 255, 0, 0x02D8}, // 529 kBackupKeySelect/kKeySelectSelMtrx1 (+3)
    {kStorageU8, 0, 255, 0, 0x02D9}, // 530 kBackupKeySelect/kKeySelectGrabSize (+1)
    {kStorageU8, 0, 255, 0, 0x02DA}, // 531 kBackupKeySelect/kKeySelectSelStIn (+4)
    {kStorageBit, 0, 1, 0, 0x02DB}, // 532 kBackupKeySelect/kKeySelectGEQFader (+1)
    {kStorageU8, 0, 100, 1, 0x02DC}, // 533 kBackupMemoryScene/kMemSceneNow (+1)
    {kStorageBit, 0, 1, 0, 0x02DD}, // 534 kBackupMemoryScene/kMemSceneEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02DE}, // 535 kBackupMemoryScene/kMemSceneUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02DF}, // 536 kBackupMemoryInPatch/kMemInPatchNow (+1)
    {kStorageBit, 0, 1, 0, 0x02E0}, // 537 kBackupMemoryInPatch/kMemInPatchEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02E1}, // 538 kBackupMemoryInPatch/kMemInPatchUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02E2}, // 539 kBackupMemoryOutPatch/kMemOutPatchNow (+1)
    {kStorageBit, 0, 1, 0, 0x02E3}, // 540 kBackupMemoryOutPatch/kMemOutPatchEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02E4}, // 541 kBackupMemoryOutPatch/kMemOutPatchUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02E5}, // 542 kBackupMemoryChLibrary/kMemChLibNow (+1)
    {kStorageBit, 0, 1, 0, 0x02E6}, // 543 kBackupMemoryChLibrary/kMemChLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02E7}, // 544 kBackupMemoryChLibrary/kMemChLibUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02E8}, // 545 kBackupMemoryEQLibrary/kMemEQLibNow (+1)
    {kStorageBit, 0, 1, 0, 0x02E9}, // 546 kBackupMemoryEQLibrary/kMemEQLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02EA}, // 547 kBackupMemoryEQLibrary/kMemEQLibUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02EB}, // 548 kBackupMemoryGtLibrary/kMemGtLibNow (+1)
    {kStorageBit, 0, 1, 0, 0x02EC}, // 549 kBackupMemoryGtLibrary/kMemGtLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02ED}, // 550 kBackupMemoryGtLibrary/kMemGtLibUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02EE}, // 551 kBackupMemoryCoLibrary/kMemCoLibNow (+1)
    {kStorageBit, 0, 1, 0, 0x02EF}, // 552 kBackupMemoryCoLibrary/kMemCoLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02F0}, // 553 kBackupMemoryCoLibrary/kMemCoLibUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02F1}, // 554 kBackupMemoryEfLibrary/kMemEfLibNow (+1)
    {kStorageBit, 0, 1, 0, 0x02F2}, // 555 kBackupMemoryEfLibrary/kMemEfLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02F3}, // 556 kBackupMemoryEfLibrary/kMemEfLibUndoKind (+1)
    {kStorageU8, 0, 255, 0, 0x02F4}, // 557 kBackupMemoryGEQLibrary/kMemGEQLibNow
    {kStorageU8, 0, 255, 0, 0x02F5}, // 558 kBackupMemoryGEQLibrary/kMemGEQLibLast
    {kStorageBit, 0, 1, 0, 0x02F6}, // 559 kBackupMemoryGEQLibrary/kMemGEQLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02F7}, // 560 kBackupMemoryGEQLibrary/kMemGEQLibUndoKind
    {kStorageU8, 0, 255, 0, 0x02F8}, // 561 kBackupMemoryGEQLibrary/kMemGEQLibUndoNum
    {kStorageU8, 0, 255, 0, 0x02F9}, // 562 kBackupMemoryB2SLibrary/kMemB2SLibNow
    {kStorageU8, 0, 255, 0, 0x02FA}, // 563 kBackupMemoryB2SLibrary/kMemB2SLibLast
    {kStorageBit, 0, 1, 0, 0x02FB}, // 564 kBackupMemoryB2SLibrary/kMemB2SLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x02FC}, // 565 kBackupMemoryB2SLibrary/kMemB2SLibUndoKind
    {kStorageU8, 0, 255, 0, 0x02FD}, // 566 kBackupMemoryB2SLibrary/kMemB2SLibUndoNum
    {kStorageU8, 0, 255, 0, 0x02FE}, // 567 kBackupMemoryMonLibrary/kMemMonLibNow
    {kStorageU8, 0, 255, 0, 0x02FF}, // 568 kBackupMemoryMonLibrary/kMemMonLibLast
    {kStorageBit, 0, 1, 0, 0x0300}, // 569 kBackupMemoryMonLibrary/kMemMonLibEditFlag (+1)
    {kStorageU8, 0, 255, 0, 0x0301}, // 570 kBackupMemoryMonLibrary/kMemMonLibUndoKind
    {kStorageU8, 0, 255, 0, 0x0302}, // 571 kBackupMemoryMonLibrary/kMemMonLibUndoNum
    {kStorageBit, 0, 1, 0, 0x0303}, // 572 kBackupMonitor/kMonitorStdStOut (+1)
    {kStorageBit, 0, 1, 0, 0x0304}, // 573 kBackupMonitor/kMonitorStdAUX11 (+1)
    {kStorageU8, 0, 255, 0, 0x0305}, // 574 kBackupMonitor/kMonitorAssign1L
    {kStorageU8, 0, 255, 0, 0x0306}, // 575 kBackupMonitor/kMonitorAssign1R
    {kStorageU8, 0, 255, 0, 0x0307}, // 576 kBackupMonitor/kMonitorAssign2L
    {kStorageU8, 0, 255, 0, 0x0308}, // 577 kBackupMonitor/kMonitorAssign2R
    {kStorageU8, 0, 4, 0, 0x0309}, // 578 kBackupMonitor/kMonitorCrMoni
    {kStorageBit, 0, 1, 0, 0x030A}, // 579 kBackupMonitor/kMonitorCrStereo (+1)
    {kStorageBit, 0, 1, 0, 0x030B}, // 580 kBackupMonitor/kMonitorCrAssign1 (+1)
    {kStorageBit, 0, 1, 0, 0x030C}, // 581 kBackupMonitor/kMonitorCrDim (+1)
    {kStorageS8, -96, 0, 0, 0x030D}, // 582 kBackupMonitor/kMonitorCrDimLevel
    {kStorageBit, 0, 1, 0, 0x030E}, // 583 kBackupMonitor/kMonitorSelSurr (+1)
    {kStorageBit, 0, 1, 0, 0x030F}, // 584 kBackupMonitor/kMonitorSlate (+1)
    {kStorageU8, 0, 127, 0, 0x0310}, // 585 kBackupMonitor/kMonitorSurrLevel
    {kStorageS8, -96, 0, 0, 0x0311}, // 586 kBackupMonitor/kMonitorTrimLevel
    {kStorageBit, 0, 1, 0, 0x0312}, // 587 kBackupMonitor/kMonitor2TrFlip1 (+1)
    {kStorageBit, 0, 1, 0, 0x0313}, // 588 kBackupMonitor/kMonitorStdStOutBak (+1)
    {kStorageBit, 0, 1, 0, 0x0314}, // 589 kBackupMonitor/kMonitorStdAUX12Bak (+1)
    {kStorageBit, 0, 1, 0, 0x0315}, // 590 kBackupOscAsignMatrix/kOscAsignMatrix (+1)
    {kStorageBit, 0, 1, 0, 0x0316}, // 591 kBackupOscAsignStereo/kOscAsignStereo (+1)
    {kStorageU8, 0, 255, 0, 0x0317}, // 592 kBackupOscSetting/kOscSettingForm
    {kStorageS16, -960, 960, 0, 0x0318}, // 593 kBackupOscSetting/kOscSettingLevel
    {kStorageU8, 0, 255, 0, 0x0319}, // 594 kBackupAutomix/kAutomixMem
    {kStorageU8, 0, 255, 0, 0x031A}, // 595 kBackupAutomix/kAutomixChr
    {kStorageU8, 0, 255, 0, 0x031B}, // 596 kBackupCascade/kCascadeID
    {kStorageU16, 0, 16383, 0, 0x031C}, // 597 kBackupCascade/kCascadeDelay (+1)
    {kStorageBit, 0, 1, 0, 0x031D}, // 598 kBackupFadCalibFlag/kFadCalibFlag (+1)
    {kStorageU8, 0, 255, 0, 0x031E}, // 599 kBackupFadCalibFdRank/kFadCalibFdRank
    {kStorageU16, 0, 16383, 0, 0x031F}, // 600 kBackupDIOSlot/kSlotCardID (+1)
    {kStorageU8, 0, 255, 0, 0x0320}, // 601 kBackupDIOSlot/kSlotNumInput
    {kStorageU8, 0, 255, 0, 0x0321}, // 602 kBackupDIOSlot/kSlotNumOutput
    {kStorageBit, 0, 1, 0, 0x0322}, // 603 kBackupDIOSlot/kSlotStatus0102 (+7)
    {kStorageU16, 0, 16383, 0, 0x0323}, // 604 kBackupDIOSlot/kSlotFs0102 (+7)
    {kStorageBit, 0, 1, 0, 0x0324}, // 605 kBackupDIOSlot/kSlotEmphasis0102 (+7)
    {kStorageU8, 0, 255, 0, 0x0325}, // 606 kBackupDIOSlot/kSlotCategory0102 (+7)
    {kStorageBit, 0, 1, 0, 0x0326}, // 607 kBackupDIOSlot/kSlotCopy0102 (+7)
    {kStorageBit, 0, 1, 0, 0x0327}, // 608 kBackupDIOSlot/kSlotEmphasis0304Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0328}, // 609 kBackupDIOSlot/kSlotEmphasis0708Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0329}, // 610 kBackupDIOSlot/kSlotEmphasis1112Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032A}, // 611 kBackupDIOSlot/kSlotEmphasis1516Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032B}, // 612 kBackupDIOSlot/kSlotCategory0304Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032C}, // 613 kBackupDIOSlot/kSlotCategory0708Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032D}, // 614 kBackupDIOSlot/kSlotCategory1112Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032E}, // 615 kBackupDIOSlot/kSlotCategory1516Flg (+1)
    {kStorageBit, 0, 1, 0, 0x032F}, // 616 kBackupDIOSlot/kSlotCopy0304Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0330}, // 617 kBackupDIOSlot/kSlotCopy0708Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0331}, // 618 kBackupDIOSlot/kSlotCopy1112Flg (+1)
    {kStorageBit, 0, 1, 0, 0x0332}, // 619 kBackupDIOSlot/kSlotCopy1516Flg (+1)
    {kStorageU8, 0, 255, 0, 0x0333}, // 620 kBackupIntClock/kInternalStatus
    {kStorageU8, 0, 255, 0, 0x0334}, // 621 kBackupWCIn/kWCInStatus
    {kStorageU8, 0, 255, 0, 0x0335}, // 622 kBackupCascadeIn/kCascadeInStatus
    {kStorageU8, 0, 255, 0, 0x0336}, // 623 kBackupD2TrIn/kD2TrInStatus
    {kStorageU8, 0, 255, 0, 0x0337}, // 624 kBackupD2TrIn/kD2TrInFs
    {kStorageBit, 0, 1, 0, 0x0338}, // 625 kBackupD2TrIn/kD2TrInEmphasis (+1)
    {kStorageU8, 0, 255, 0, 0x0339}, // 626 kBackupD2TrIn/kD2TrInCategory
    {kStorageBit, 0, 1, 0, 0x033A}, // 627 kBackupD2TrIn/kD2TrInEmphasisFlg (+1)
    {kStorageBit, 0, 1, 0, 0x033B}, // 628 kBackupD2TrIn/kD2TrInCopyFlg (+1)
    {kStorageU8, 0, 255, 0, 0x033C}, // 629 kBackupCurrentFs/kCurrentFs
    {kStorageU8, 0, 255, 0, 0x033D}, // 630 kBackupBLUKCategory/kBLUKCategory
    {kStorageU16, 0, 16383, 0, 0x033E}, // 631 kBackupBLUKCategory/kSceneSelection
    {kStorageU16, 0, 16383, 0, 0x033F}, // 632 kBackupBLUKCategory/kAutomixSelection
    {kStorageU8, 0, 255, 0, 0x0340}, // 633 kBackupBLUKCategory/kBULKLibraryType
    {kStorageU16, 0, 16383, 0, 0x0341}, // 634 kBackupBLUKCategory/kEQLibSelection
    {kStorageU16, 0, 16383, 0, 0x0342}, // 635 kBackupBLUKCategory/kGateLibSelection
    {kStorageU16, 0, 16383, 0, 0x0343}, // 636 kBackupBLUKCategory/kCompLibSelection
    {kStorageU16, 0, 16383, 0, 0x0344}, // 637 kBackupBLUKCategory/kChLibSelection
    {kStorageU16, 0, 16383, 0, 0x0345}, // 638 kBackupBLUKCategory/kEffectLibSelection
    {kStorageU16, 0, 16383, 0, 0x0346}, // 639 kBackupBLUKCategory/kBus2StLibSelection
    {kStorageU16, 0, 16383, 0, 0x0347}, // 640 kBackupBLUKCategory/kGEQLibSelection
    {kStorageU16, 0, 16383, 0, 0x0348}, // 641 kBackupBLUKCategory/kInPatchLibSelection
    {kStorageU16, 0, 16383, 0, 0x0349}, // 642 kBackupBLUKCategory/kOutPatchLibSelection
    {kStorageU16, 0, 16383, 0, 0x034A}, // 643 kBackupBLUKCategory/kSurrMonLibSelection
    {kStorageU8, 0, 255, 0, 0x034B}, // 644 kBackupBLUKCategory/kBULKBankType
    {kStorageU8, 0, 255, 0, 0x034C}, // 645 kBackupBLUKCategory/kLayerBankSelection
    {kStorageU16, 0, 16383, 0, 0x034D}, // 646 kBackupBLUKCategory/kPluginBankSelection
    {kStorageU8, 0, 255, 0, 0x034E}, // 647 kBackupBLUKCategory/kKeyBankSelection
    {kStorageU16, 0, 16383, 0, 0x034F}, // 648 kBackupBLUKCategory/kPluginSelection
    {kStorageU8, 0, 255, 0, 0x0350}, // 649 kBackupBLUKCategory/kUAssLayerBankSelection
    {kStorageBit, 0, 1, 0, 0x0351}, // 650 kBackupTrackArm/kTrackArmTr1 (+31)
    {kStorageBit, 0, 1, 0, 0x0352}, // 651 kBackupMachine/kMachineLocSwitch1 (+9)
    {kStorageBit, 0, 1, 0, 0x0353}, // 652 kBackupMachine/kMachineRTZ (+1)
    {kStorageBit, 0, 1, 0, 0x0354}, // 653 kBackupMachine/kMachineLocSwitchPost (+1)
    {kStorageBit, 0, 1, 0, 0x0355}, // 654 kBackupMachine/kMachineLocSwitchOut (+1)
    {kStorageBit, 0, 1, 0, 0x0356}, // 655 kBackupMachine/kMachineREW (+1)
    {kStorageBit, 0, 1, 0, 0x0357}, // 656 kBackupMachine/kMachineStop (+1)
    {kStorageBit, 0, 1, 0, 0x0358}, // 657 kBackupMachine/kMachineRec (+1)
    {kStorageBit, 0, 1, 0, 0x0359}, // 658 kBackupMachine/kMachineQuickPunch (+1)
    {kStorageBit, 0, 1, 0, 0x035A}, // 659 kBackupMachine/kMachineOnline (+1)
    {kStorageBit, 0, 1, 0, 0x035B}, // 660 kBackupMachine/kMachineSet (+1)
    {kStorageBit, 0, 1, 0, 0x035C}, // 661 kBackupMachine/kMachineScrub (+1)
    {kStorageU8, 0, 255, 0, 0x035D}, // 662 kBackupTrackMaster/kTrackMaster
    {kStorageU8, 0, 255, 0, 0x035E}, // 663 kBackupLocateMaster/kLocateMaster
    {kStorageBit, 0, 1, 0, 0x035F}, // 664 kHuiChannel/kHuiChannelSelect (+1)
    {kStorageBit, 0, 1, 0, 0x0360}, // 665 kHuiChannel/kHuiChannelSolo (+1)
    {kStorageBit, 0, 1, 0, 0x0361}, // 666 kHuiChannel/kHuiChannelVSel (+1)
    {kStorageBit, 0, 1, 0, 0x0362}, // 667 kHuiChannel/kHuiChannelRecRdy (+1)
    {kStorageS16, -960, 960, 0, 0x0363}, // 668 kHuiChannel/kHuiChannelVPod
    {kStorageU16, 0, 16383, 0, 0x0364}, // 669 kHuiChannel/kHuiChannelMeterL
    {kStorageU16, 0, 16383, 0, 0x0365}, // 670 kHuiChannel/kHuiChannelMeterR
    {kStorageBit, 0, 1, 0, 0x0366}, // 671 kHuiPanel/kHuiShiftAdd (+1)
    {kStorageBit, 0, 1, 0, 0x0367}, // 672 kHuiPanel/kHuiUndo (+1)
    {kStorageBit, 0, 1, 0, 0x0368}, // 673 kHuiPanel/kHuiOptionAll (+1)
    {kStorageBit, 0, 1, 0, 0x0369}, // 674 kHuiPanel/kHuiSave (+1)
    {kStorageBit, 0, 1, 0, 0x036A}, // 675 kHuiPanel/kHuiEdit (+1)
    {kStorageBit, 0, 1, 0, 0x036B}, // 676 kHuiPanel/kHuiMemLoc (+1)
    {kStorageBit, 0, 1, 0, 0x036C}, // 677 kHuiPanel/kHuiAlt (+1)
    {kStorageBit, 0, 1, 0, 0x036D}, // 678 kHuiPanel/kHuiChannelInc (+1)
    {kStorageBit, 0, 1, 0, 0x036E}, // 679 kHuiPanel/kHuiBankInc (+1)
    {kStorageBit, 0, 1, 0, 0x036F}, // 680 kHuiPanel/kHuiVPodInput (+1)
    {kStorageBit, 0, 1, 0, 0x0370}, // 681 kHuiPanel/kHuiVPodSendA (+1)
    {kStorageBit, 0, 1, 0, 0x0371}, // 682 kHuiPanel/kHuiVPodSendC (+1)
    {kStorageBit, 0, 1, 0, 0x0372}, // 683 kHuiPanel/kHuiVPodSendE (+1)
    {kStorageBit, 0, 1, 0, 0x0373}, // 684 kHuiPanel/kHuiDefault (+1)
    {kStorageBit, 0, 1, 0, 0x0374}, // 685 kHuiPanel/kHuiShift (+1)
    {kStorageBit, 0, 1, 0, 0x0375}, // 686 kHuiPanel/kHuiInsertBypassAll (+1)
    {kStorageBit, 0, 1, 0, 0x0376}, // 687 kHuiPanel/kHuiCursorDown (+1)
    {kStorageBit, 0, 1, 0, 0x0377}, // 688 kHuiPanel/kHuiCursorMode (+1)
    {kStorageBit, 0, 1, 0, 0x0378}, // 689 kHuiPanel/kHuiCursorUp (+1)
    {kStorageBit, 0, 1, 0, 0x0379}, // 690 kHuiPanel/kHuiShuttle (+1)
    {kStorageBit, 0, 1, 0, 0x037A}, // 691 kHuiPanel/kHuiRewind (+1)
    {kStorageBit, 0, 1, 0, 0x037B}, // 692 kHuiPanel/kHuiStop (+1)
    {kStorageBit, 0, 1, 0, 0x037C}, // 693 kHuiPanel/kHuiRecord (+1)
    {kStorageBit, 0, 1, 0, 0x037D}, // 694 kHuiPanel/kHuiEnd (+1)
    {kStorageBit, 0, 1, 0, 0x037E}, // 695 kHuiPanel/kHuiLoop (+1)
    {kStorageBit, 0, 1, 0, 0x037F}, // 696 kHuiPanel/kHuiAudition (+1)
    {kStorageBit, 0, 1, 0, 0x0380}, // 697 kHuiPanel/kHuiIn (+1)
    {kStorageBit, 0, 1, 0, 0x0381}, // 698 kHuiPanel/kHuiPost (+1)
    {kStorageBit, 0, 1, 0, 0x0382}, // 699 kHuiPanel/kHuiNumerics0 (+9)
    {kStorageBit, 0, 1, 0, 0x0383}, // 700 kHuiPanel/kHuiNumericsEnter (+1)
    {kStorageBit, 0, 1, 0, 0x0384}, // 701 kHuiPanel/kHuiNumericsMinus (+1)
    {kStorageBit, 0, 1, 0, 0x0385}, // 702 kHuiPanel/kHuiNumericsEqual (+1)
    {kStorageBit, 0, 1, 0, 0x0386}, // 703 kHuiPanel/kHuiNumericsMul (+1)
    {kStorageBit, 0, 1, 0, 0x0387}, // 704 kHuiPanel/kHuiFeet (+1)
    {kStorageBit, 0, 1, 0, 0x0388}, // 705 kHuiPanel/kHuiRudeSoloLight (+1)
    {kStorageBit, 0, 1, 0, 0x0389}, // 706 kHuiPanel/kHuiAutoPan (+1)
    {kStorageBit, 0, 1, 0, 0x038A}, // 707 kHuiPanel/kHuiAutoSendMute (+1)
    {kStorageBit, 0, 1, 0, 0x038B}, // 708 kHuiPanel/kHuiAutoMute (+1)
    {kStorageBit, 0, 1, 0, 0x038C}, // 709 kHuiPanel/kHuiAutoLatch (+1)
    {kStorageBit, 0, 1, 0, 0x038D}, // 710 kHuiPanel/kHuiAutoOff (+1)
    {kStorageBit, 0, 1, 0, 0x038E}, // 711 kHuiPanel/kHuiAutoTouch (+1)
    {kStorageBit, 0, 1, 0, 0x038F}, // 712 kHuiPanel/kHuiStatusMonitor (+1)
    {kStorageBit, 0, 1, 0, 0x0390}, // 713 kHuiPanel/kHuiGroupSuspend (+1)
    {kStorageBit, 0, 1, 0, 0x0391}, // 714 kHuiPanel/kHuiStatusGroup (+1)
    {kStorageBit, 0, 1, 0, 0x0392}, // 715 kHuiPanel/kHuiEditCut (+1)
    {kStorageBit, 0, 1, 0, 0x0393}, // 716 kHuiPanel/kHuiEditDelete (+1)
    {kStorageBit, 0, 1, 0, 0x0394}, // 717 kHuiPanel/kHuiEditSeparate (+1)
    {kStorageBit, 0, 1, 0, 0x0395}, // 718 kHuiPanel/kHuiF1 (+6)
    {kStorageBit, 0, 1, 0, 0x0396}, // 719 kHuiPanel/kHuiDSPInsert (+1)
    {kStorageBit, 0, 1, 0, 0x0397}, // 720 kHuiPanel/kHuiDSPSelect1 (+3)
    {kStorageBit, 0, 1, 0, 0x0398}, // 721 kHuiPanel/kHuiDSPBypass (+1)
    {kStorageBit, 0, 1, 0, 0x0399}, // 722 kHuiPanel/kHuiSelectMode (+1)
    {kStorageBit, 0, 1, 0, 0x039A}, // 723 kHuiPanel/kKessiroAdvanceVersion (+1)
    {kStorageBit, 0, 1, 0, 0x039B}, // 724 kHuiPanel/kKessiroAUX6 (+6)
    {kStorageBit, 0, 1, 0, 0x039C}, // 725 kHuiPanel/kKessiroIntEffect (+1)
    {kStorageBit, 0, 1, 0, 0x039D}, // 726 kHuiPanel/kKessiroChInsert (+1)
    {kStorageBit, 0, 1, 0, 0x039E}, // 727 kHuiPanel/kKessiroEffectPlugIn1 (+3)
    {kStorageBit, 0, 1, 0, 0x039F}, // 728 kHuiPanel/kKessiroTransSet (+1)
    {kStorageBit, 0, 1, 0, 0x03A0}, // 729 kHuiPanel/kKessiroTransRehearsal (+1)
    {kStorageBit, 0, 1, 0, 0x03A1}, // 730 kBackupEffect/kEffectTapFlag (+1)
    {kStorageBit, 0, 1, 0, 0x03A2}, // 731 kBackupEffect/kEffectRecFlag (+1)
    {kStorageU16, 0, 16383, 0, 0x03A3}, // 732 kBackupEffect/kEffectRecTimer
    {kStorageBit, 0, 1, 0, 0x03A4}, // 733 kBackupEffect/kEffectGRSelect (+1)
    {kStorageBit, 0, 1, 0, 0x03A5}, // 734 kBackupEffect/kEffectSoloMid (+1)
    {kStorageU8, 0, 255, 0, 0x03A6}, // 735 kBackupEffect/kEffectMeterPos
    {kStorageBit, 0, 1, 0, 0x03A7}, // 736 kBackupEffect/kEffectFollowSurr (+1)
    {kStorageU8, 0, 255, 0, 0x03A8}, // 737 kBackupEffect/kEffectVUType
    {kStorageS16, -960, 960, 0, 0x03A9}, // 738 kBackupEffect/kEffectVUAdjust
    {kStorageU8, 0, 255, 0, 0x03AA}, // 739 kBackupEffectKnobLine/kEffectKnobLine
    {kStorageU8, 0, 255, 0, 0x03AB}, // 740 kBackupEffectKnobLine/kPluginKnobSelect
    {kStorageS16, -960, 960, 0, 0x03AC}, // 741 kBackupJoyStick/kJoyStickX
    {kStorageS16, -960, 960, 0, 0x03AD}, // 742 kBackupJoyStick/kJoyStickY
    {kStorageBit, 0, 1, 0, 0x03AE}, // 743 kBackupSolo/kSoloGlobal (+1)
    {kStorageU8, 0, 4, 2, 0x03AF}, // 744 kBackupSolo/kSoloInOutLocal
    {kStorageU8, 0, 4, 2, 0x03B0}, // 745 kBackupSolo/kSoloInOutGlobal
    {kStorageU8, 0, 4, 2, 0x03B1}, // 746 kBackupSolo/kSoloInOutGlobalBK
    {kStorageS8, 32, 122, 32, 0x0040}, // 747 kBackupGEQLibraryTitle/kTitle16
    {kStorageS8, 32, 122, 32, 0x0040}, // 748 kBackupB2SLibraryTitle/kTitle1
    {kStorageS8, 32, 122, 32, 0x0040}, // 749 kBackupB2SLibraryTitle/kTitle2
    {kStorageS8, 32, 122, 32, 0x0040}, // 750 kBackupB2SLibraryTitle/kTitle3
    {kStorageS8, 32, 122, 32, 0x0040}, // 751 kBackupB2SLibraryTitle/kTitle4
    {kStorageS8, 32, 122, 32, 0x0040}, // 752 kBackupB2SLibraryTitle/kTitle5
    {kStorageS8, 32, 122, 32, 0x0040}, // 753 kBackupB2SLibraryTitle/kTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 754 kBackupB2SLibraryTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 755 kBackupB2SLibraryTitle/kTitle8
    {kStorageS8, 32, 122, 32, 0x0040}, // 756 kBackupB2SLibraryTitle/kTitle9
    {kStorageS8, 32, 122, 32, 0x0040}, // 757 kBackupB2SLibraryTitle/kTitle10
    {kStorageS8, 32, 122, 32, 0x0040}, // 758 kBackupB2SLibraryTitle/kTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 759 kBackupB2SLibraryTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 760 kBackupB2SLibraryTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 761 kBackupB2SLibraryTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 762 kBackupB2SLibraryTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 763 kBackupB2SLibraryTitle/kTitle16
    {kStorageS8, 32, 122, 32, 0x0040}, // 764 kBackupMonLibraryTitle/kTitle1
    {kStorageS8, 32, 122, 32, 0x0040}, // 765 kBackupMonLibraryTitle/kTitle2
    {kStorageS8, 32, 122, 32, 0x0040}, // 766 kBackupMonLibraryTitle/kTitle3
    {kStorageS8, 32, 122, 32, 0x0040}, // 767 kBackupMonLibraryTitle/kTitle4
    {kStorageS8, 32, 122, 32, 0x0040}, // 768 kBackupMonLibraryTitle/kTitle5
    {kStorageS8, 32, 122, 32, 0x0040}, // 769 kBackupMonLibraryTitle/kTitle6
    {kStorageS8, 32, 122, 32, 0x0040}, // 770 kBackupMonLibraryTitle/kTitle7
    {kStorageS8, 32, 122, 32, 0x0040}, // 771 kBackupMonLibraryTitle/kTitle8
    {kStorageS8, 32, 122, 32, 0x0040}, // 772 kBackupMonLibraryTitle/kTitle9
    {kStorageS8, 32, 122, 32, 0x0040}, // 773 kBackupMonLibraryTitle/kTitle10
    {kStorageS8, 32, 122, 32, 0x0040}, // 774 kBackupMonLibraryTitle/kTitle11
    {kStorageS8, 32, 122, 32, 0x0040}, // 775 kBackupMonLibraryTitle/kTitle12
    {kStorageS8, 32, 122, 32, 0x0040}, // 776 kBackupMonLibraryTitle/kTitle13
    {kStorageS8, 32, 122, 32, 0x0040}, // 777 kBackupMonLibraryTitle/kTitle14
    {kStorageS8, 32, 122, 32, 0x0040}, // 778 kBackupMonLibraryTitle/kTitle15
    {kStorageS8, 32, 122, 32, 0x0040}, // 779 kBackupMonLibraryTitle/kTitle16
    {kStorageU8, 0, 255, 0, 0x03B2}, // 780 kBackupPanelPrefs/kBrightness
    {kStorageU8, 0, 255, 0, 0x03B3}, // 781 kBackupPanelPrefs/kTouchSensitivity
    {kStorageU8, 0, 255, 0, 0x03B4}, // 782 kAutomixScene/kAutomixSceneLast
    {kStorageU8, 0, 255, 0, 0x03B5}, // 783 kAutomixInPatchLib/kAutomixInPatchLast
    {kStorageU8, 0, 255, 0, 0x03B6}, // 784 kAutomixOutPatchLib/kAutomixOutPatchLast
    {kStorageU8, 0, 255, 0, 0x03B7}, // 785 kAutomixInputLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03B8}, // 786 kAutomixInputLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03B9}, // 787 kAutomixInputLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03BA}, // 788 kAutomixInputLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03BB}, // 789 kAutomixBusLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03BC}, // 790 kAutomixBusLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03BD}, // 791 kAutomixBusLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03BE}, // 792 kAutomixBusLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03BF}, // 793 kAutomixAUXLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03C0}, // 794 kAutomixAUXLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03C1}, // 795 kAutomixAUXLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03C2}, // 796 kAutomixAUXLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03C3}, // 797 kAutomixMatrixLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03C4}, // 798 kAutomixMatrixLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03C5}, // 799 kAutomixMatrixLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03C6}, // 800 kAutomixMatrixLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03C7}, // 801 kAutomixStereoLib/kAutomixChLibLast
    {kStorageU8, 0, 255, 0, 0x03C8}, // 802 kAutomixStereoLib/kAutomixEQLibLast
    {kStorageU8, 0, 255, 0, 0x03C9}, // 803 kAutomixStereoLib/kAutomixGtLibLast
    {kStorageU8, 0, 255, 0, 0x03CA}, // 804 kAutomixStereoLib/kAutomixCoLibLast
    {kStorageU8, 0, 255, 0, 0x03CB}, // 805 kAutomixEffectLib/kAutomixEfLibLast
    {kStorageU8, 0, 255, 0, 0x03CC}, // 806 kAutomixGEQLib/kAutomixGEQLibLast
    {kStorageU8, 0, 255, 0, 0x03CD}, // 807 kAutomixB2SLib/kAutomixB2SLibLast
    {kStorageU8, 0, 255, 0, 0x03CE}, // 808 kAutomixMonLib/kAutomixMonLibLast
    {kStorageU8, 0, 255, 0, 0x03CF}, // 809 kOutPortTrimParam/kOutPortTrimSel
    {kStorageS16, -960, 960, 0, 0x03D0}, // 810 kOutPortTrimLevel/kOutPortLevel
    {kStorageBit, 0, 1, 0, 0x03D1}, // 811 kBackupSurroundFast/kSurroundFast (+1)
    {kStorageU8, 0, 4, 0, 0x03D2}, // 812 kBackupDimmBack/kDimmBack
    {kStorageU8, 0, 255, 0, 0x03D3}, // 813 kEQBand/kEQBandIndex
    {kStorageU8, 0, 255, 0, 0x03D4}, // 814 kSetupMachineDaw/kMachineDaw
    {kStorageS8, 48, 57, 48, 0x03D5}, // 815 kOperationLock/kOpeLockPassword1 (+3)
    {kStorageBit, 0, 1, 0, 0x03D6}, // 816 kOperationLock/kLockSafeChFader (+1)
    {kStorageBit, 0, 1, 0, 0x03D7}, // 817 kOperationLock/kLockSafeChSolo (+1)
    {kStorageBit, 0, 1, 0, 0x03D8}, // 818 kOperationLock/kLockSafeSceneMemory (+1)
    {kStorageBit, 0, 1, 0, 0x03D9}, // 819 kOperationLock/kLockSafeFaderMode (+1)
    {kStorageBit, 0, 1, 0, 0x03DA}, // 820 kOperationLock/kLockSafeUserDefKey (+1)
    {kStorageBit, 0, 1, 0, 0x03DB}, // 821 kOperationLock/kLockSafeEncoderMode (+1)
    {kStorageBit, 0, 1, 0, 0x03DC}, // 822 kOperationLock/kLockSafeEffectPlugin (+1)
    {kStorageU8, 0, 255, 0, 0x03DD}, // 823 kBackupLCDGeneral/kCCTargetChannel
    {kStorageU8, 0, 255, 0, 0x03DE}, // 824 kBackupLCDGeneral/kControlChangeSel
    {kStorageU8, 0, 255, 0, 0x03DF}, // 825 kBackupLCDGeneral/kProgramChangeSel
    {kStorageU8, 0, 255, 0, 0x03E0}, // 826 kBackupLCDGeneral/kDawCtrlTabSel
    {kStorageU8, 0, 255, 0, 0x03E1}, // 827 kBackupLCDGeneral/kOutputAttPortSel
    {kStorageBit, 0, 1, 0, 0x03E2}, // 828 kBackupLCDGeneral/kSlotChoiceSw (+1)
    {kStorageU8, 0, 255, 0, 0x03E3}, // 829 kInputAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03E4}, // 830 kBusAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03E5}, // 831 kAUXAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03E6}, // 832 kMatrixAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03E7}, // 833 kStereoAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03E8}, // 834 kRemoteAutoStatus/kRemoteAutoStatus1 (+23)
    {kStorageU8, 0, 255, 0, 0x03E9}, // 835 kAutomixInfo/kAutomixSeqStatus
    {kStorageS32, 0, 3106816, 0, 0x03EA}, // 836 kAutomixInfo/kAutomixCurrentSize
    {kStorageS32, 0, 3106816, 3106816, 0x03EA}, // 837 kAutomixInfo/kAutomixFreeSize
    {kStorageS32, 0, 3106816, 3106816, 0x03EA}, // 838 kAutomixInfo/kAutomixTotalSize
    {kStorageU8, 0, 255, 0, 0x03EB}, // 839 kInGrpMasterAutoStatus/kAutoStatus
    {kStorageU8, 0, 255, 0, 0x03EC}, // 840 kOutGrpMasterAutoStatus/kAutoStatus
    {kStorageBit, 0, 1, 0, 0x03ED}, // 841 kGlobalPasteIn/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03EE}, // 842 kGlobalPasteAUX/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03EF}, // 843 kGlobalPasteStereo/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03F0}, // 844 kGlobalPasteGEQ/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03F1}, // 845 kGlobalPastePlugIn/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03F2}, // 846 kGlobalPasteInMasterFader/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 0, 0x03F3}, // 847 kGlobalPasteOutMasterFader/kGlobalPasteIndex (+1)
    {kStorageBit, 0, 1, 1, 0x03F4}, // 848 kGlobalPasteEnable/kGlobalPasteMode
    {kStorageU16, 0, 1023, 0, 0x03F5}, // 849 kGlobalPasteEnable/kGlobalPasteIndMode
    {kStorageU8, 2, 100, 2, 0x03F6}, // 850 kGlobalPasteEnable/kGlobalPasteDstMin
    {kStorageU8, 2, 100, 11, 0x03F7}, // 851 kGlobalPasteEnable/kGlobalPasteDstMax
    {kStorageS16, -960, 960, 0, 0x03F8}, // 852 kEffectAdditional/kEffectAddParam1 (+3)
    {kStorageBit, 0, 1, 0, 0x03F9}, // 853 kCardFiler/kCardFilerEnable (+1)
    {kStorageU16, 0, 16383, 0, 0x03FA}, // 854 kMeterInputRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x03FB}, // 855 kMeterInputRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x03FC}, // 856 kMeterInputRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x03FD}, // 857 kMeterInputRaw/kMeterCompGR
    {kStorageU16, 0, 16383, 0, 0x03FE}, // 858 kMeterInputRaw/kMeterGateOut
    {kStorageU16, 0, 16383, 0, 0x03FF}, // 859 kMeterInputRaw/kMeterGateGR
    {kStorageU8, 0, 255, 0, 0x0400}, // 860 kMeterInput12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x0401}, // 861 kMeterInput12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0402}, // 862 kMeterInput12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0403}, // 863 kMeterInput12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0404}, // 864 kMeterInput12P/kMeterGateOut
    {kStorageU8, 0, 255, 0, 0x0405}, // 865 kMeterInput12P/kMeterGateGR
    {kStorageU8, 0, 255, 0, 0x0406}, // 866 kMeterInput12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0407}, // 867 kMeterInput12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x0408}, // 868 kMeterInput12H/kMeterCompOutH
    {kStorageU8, 0, 255, 0, 0x0409}, // 869 kMeterInput12H/kMeterGateOutH
    {kStorageU16, 0, 16383, 0, 0x040A}, // 870 kMeterBusRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x040B}, // 871 kMeterBusRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x040C}, // 872 kMeterBusRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x040D}, // 873 kMeterBusRaw/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x040E}, // 874 kMeterBus12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x040F}, // 875 kMeterBus12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0410}, // 876 kMeterBus12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0411}, // 877 kMeterBus12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0412}, // 878 kMeterBus12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0413}, // 879 kMeterBus12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x0414}, // 880 kMeterBus12H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x0415}, // 881 kMeterAUXRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x0416}, // 882 kMeterAUXRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x0417}, // 883 kMeterAUXRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x0418}, // 884 kMeterAUXRaw/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0419}, // 885 kMeterAUX12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x041A}, // 886 kMeterAUX12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x041B}, // 887 kMeterAUX12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x041C}, // 888 kMeterAUX12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x041D}, // 889 kMeterAUX12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x041E}, // 890 kMeterAUX12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x041F}, // 891 kMeterAUX12H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x0420}, // 892 kMeterMatrixRaw/kMeterChannel
    {kStorageU16, 0, 16383, 0, 0x0421}, // 893 kMeterMatrixRaw/kMeterEQOut
    {kStorageU16, 0, 16383, 0, 0x0422}, // 894 kMeterMatrixRaw/kMeterCompOut
    {kStorageU16, 0, 16383, 0, 0x0423}, // 895 kMeterMatrixRaw/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0424}, // 896 kMeterMatrix12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x0425}, // 897 kMeterMatrix12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0426}, // 898 kMeterMatrix12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0427}, // 899 kMeterMatrix12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0428}, // 900 kMeterMatrix12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0429}, // 901 kMeterMatrix12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x042A}, // 902 kMeterMatrix12H/kMeterCompOutH
    {kStorageU32, 0, -1, 0, 0x042B}, // 903 kMeterStereoRaw/kMeterChannel (+5)
    {kStorageU8, 0, 255, 0, 0x042C}, // 904 kMeterStereo12P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x042D}, // 905 kMeterStereo12P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x042E}, // 906 kMeterStereo12P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x042F}, // 907 kMeterStereo12P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0430}, // 908 kMeterStereo12H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0431}, // 909 kMeterStereo12H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x0432}, // 910 kMeterStereo12H/kMeterCompOutH
    {kStorageU8, 0, 255, 0, 0x0433}, // 911 kMeterStereo32P/kMeterChannel
    {kStorageU8, 0, 255, 0, 0x0434}, // 912 kMeterStereo32P/kMeterEQOut
    {kStorageU8, 0, 255, 0, 0x0435}, // 913 kMeterStereo32P/kMeterCompOut
    {kStorageU8, 0, 255, 0, 0x0436}, // 914 kMeterStereo32P/kMeterCompGR
    {kStorageU8, 0, 255, 0, 0x0437}, // 915 kMeterStereo32H/kMeterChannelH
    {kStorageU8, 0, 255, 0, 0x0438}, // 916 kMeterStereo32H/kMeterEQOutH
    {kStorageU8, 0, 255, 0, 0x0439}, // 917 kMeterStereo32H/kMeterCompOutH
    {kStorageU16, 0, 16383, 0, 0x043A}, // 918 kMeterEffectRaw/kMeterOut1 (+7)
    {kStorageU16, 0, 16383, 0, 0x043B}, // 919 kMeterEffectRaw/kMeterIn1 (+7)
    {kStorageU16, 0, 16383, 0, 0x043C}, // 920 kMeterEffectRaw/kMeterGR1 (+7)
    {kStorageU16, 0, 16383, 0, 0x043D}, // 921 kMeterEffectRaw/kMeterVU1 (+7)
    {kStorageU8, 0, 255, 0, 0x043E}, // 922 kMeterEffect12P/kMeterOut1 (+7)
    {kStorageU8, 0, 255, 0, 0x043F}, // 923 kMeterEffect12P/kMeterIn1 (+7)
    {kStorageU8, 0, 255, 0, 0x0440}, // 924 kMeterEffect12P/kMeterGR1 (+7)
    {kStorageU8, 0, 255, 0, 0x0441}, // 925 kMeterEffect12P/kMeterVU1 (+7)
    {kStorageU16, 0, 16383, 0, 0x0442}, // 926 kMeterEffect12H/kMeterOut1 (+7)
    {kStorageU16, 0, 16383, 0, 0x0443}, // 927 kMeterEffect12H/kMeterIn1 (+6)
    {kStorageU16, 0, 16383, 0, 0x0444}, // 928 kMeterEffect12H/p15
    {kStorageU16, 0, 16383, 0, 0x0445}, // 929 kMeterGEQRaw/kMeterInput
    {kStorageU16, 0, 16383, 0, 0x0446}, // 930 kMeterGEQRaw/kMeterOutput
    {kStorageU8, 0, 255, 0, 0x0447}, // 931 kMeterGEQ12P/kMeterInput
    {kStorageU8, 0, 255, 0, 0x0448}, // 932 kMeterGEQ12P/kMeterOutput
    {kStorageU8, 0, 255, 0, 0x0449}, // 933 kMeterGEQ12H/kMeterInput
    {kStorageU8, 0, 255, 0, 0x044A}, // 934 kMeterGEQ12H/kMeterOutput
    {kStorageU8, 0, 255, 0, 0x044B}, // 935 kMeterCR32P/kMeterCR
    {kStorageU8, 0, 255, 0, 0x044C}, // 936 kMeterCR32H/kMeterCR
    {kStorageU16, 0, 16383, 0, 0x044D}, // 937 kMeterMonitorRaw/kMeterSurr
    {kStorageU8, 0, 255, 0, 0x044E}, // 938 kMeterMonitor12P/kMeterCR
    {kStorageU8, 0, 255, 0, 0x044F}, // 939 kMeterMonitor12H/kMeterCR
    {kStorageU8, 0, 255, 0, 0x0450}, // 940 kMeterOsc12P/kMeterOsc
    {kStorageU8, 0, 255, 0, 0x0451}, // 941 kMeterOsc12H/kMeterOsc
    {kStorageBit, 0, 1, 0, 0x0452}, // 942 kFaderTouchSens/kFaderTouch (+1)
    {kStorageBit, 0, 1, 0, 0x0453}, // 943 kDawOpInsert/kDawInsertOn (+1)
    {kStorageS32, 0, 86399999, 0, 0x0180}, // 944 kDawOpDelay/kDawDelayTime
    {kStorageS8, -96, 0, 0, 0x0454}, // 945 kDawOpDelay/kDawDelayFBGain
    {kStorageU8, 0, 255, 0, 0x0455}, // 946 kDawOpDelay/kDawDelayMixBalance
    {kStorageBit, 0, 1, 0, 0x0456}, // 947 kDawOpRouting/kDawRoutingBus1 (+31)
    {kStorageBit, 0, 1, 0, 0x0457}, // 948 kDawOpRouting/kDawRoutingStereo (+1)
    {kStorageBit, 0, 1, 0, 0x0458}, // 949 kDawOpRouting/kDawRoutingFollowPan (+1)
    {kStorageS16, -960, 960, 0, 0x0459}, // 950 kDawOpGate/kDawGateThreshold
    {kStorageS16, -960, 960, 0, 0x045A}, // 951 kDawOpGate/kDawGateRange
    {kStorageU16, 0, 16383, 0, 0x045B}, // 952 kDawOpGate/kDawGateAttack
    {kStorageU16, 0, 16383, 0, 0x045C}, // 953 kDawOpGate/kDawGateDecay
    {kStorageU16, 0, 16383, 0, 0x045D}, // 954 kDawOpGate/kDawGateHold
    {kStorageBit, 0, 1, 0, 0x045E}, // 955 kDawOpComp/kDawCompOn
    {kStorageS16, -960, 960, 0, 0x045F}, // 956 kDawOpComp/kDawCompThreshold
    {kStorageU16, 0, 16383, 0, 0x0460}, // 957 kDawOpComp/kDawCompRatio
    {kStorageU16, 0, 16383, 0, 0x0461}, // 958 kDawOpComp/kDawCompAttack
    {kStorageU16, 0, 16383, 0, 0x0462}, // 959 kDawOpComp/kDawCompRelease
    {kStorageU16, 0, 16383, 0, 0x0463}, // 960 kDawOpComp/kDawCompGain
    {kStorageS16, -960, 960, 0, 0x0464}, // 961 kDawOpAtt/kDawAtt
    {kStorageBit, 0, 1, 0, 0x0465}, // 962 kDawOpAllEq/kDawAllEqOn
    {kStorageBit, 0, 1, 0, 0x0466}, // 963 kDawOpEq/kDawEqOn
    {kStorageU8, 0, 255, 0, 0x0467}, // 964 kDawOpEq/kDawEqQ
    {kStorageU8, 0, 255, 0, 0x0468}, // 965 kDawOpEq/kDawEqQDisp1 (+2)
    {kStorageU8, 0, 255, 0, 0x0469}, // 966 kDawOpEq/kDawEqQDispScale
    {kStorageU8, 0, 255, 0, 0x046A}, // 967 kDawOpEq/kDawEqF
    {kStorageU8, 0, 255, 0, 0x046B}, // 968 kDawOpEq/kDawEqFDisp1 (+2)
    {kStorageU8, 0, 255, 0, 0x046C}, // 969 kDawOpEq/kDawEqFDispScale
    {kStorageS16, -960, 960, 0, 0x046D}, // 970 kDawOpEq/kDawEqG
    {kStorageU8, 0, 255, 0, 0x046E}, // 971 kDawOpEq/kDawEqGDisp1 (+2)
    {kStorageU8, 0, 255, 0, 0x046F}, // 972 kDawOpEq/kDawEqGDispScale
    {kStorageBit, 0, 1, 0, 0x0470}, // 973 kDawOpSend/kDawSendOn
    {kStorageBit, 0, 1, 0, 0x0471}, // 974 kDawOpSend/kDawSendPrePost
    {kStorageS16, -960, 960, 0, 0x0472}, // 975 kDawOpPanSurround/kDawPan
    {kStorageS16, -960, 960, 0, 0x0473}, // 976 kDawOpPanSurround/kDawSurroundX
    {kStorageS16, -960, 960, 0, 0x0474}, // 977 kDawOpPanSurround/kDawSurroundY
    {kStorageS16, -960, 960, 0, 0x0475}, // 978 kDawOpPanSurround/kDawPanSurL
    {kStorageS16, -960, 960, 0, 0x0476}, // 979 kDawOpPanSurround/kDawPanSurR
    {kStorageBit, 0, 1, 0, 0x0477}, // 980 kDawOpPanSurround/kDawPanSurLink
    {kStorageBit, 0, 1, 0, 0x0478}, // 981 kDawOpPanSurround/kDawPanSurEffect
    {kStorageS16, -960, 960, 0, 0x0479}, // 982 kMCSPanner/kMcsS1 (+7)
    {kStorageU8, 0, 255, 0, 0x047A}, // 983 kMCSPanner/kMcsSelect
    {kStorageBit, 0, 1, 0, 0x047B}, // 984 kMCSPanner/kMcsTakeOver
    {kStorageU8, 0, 2, 0, 0x047C}, // 985 kHlvxWindow/kHlvxWinSelCh (+9)
    {kStorageBit, 0, 0, 0, 0x047D}, // 986 kHlvxWindow/kHlvxWinClose (+1)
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
