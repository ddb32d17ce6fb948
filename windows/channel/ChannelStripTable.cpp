// The channel strip's rows and addresses, one row per line.

#include "windows/channel/ChannelStripTable.h"

// clang-format off

namespace ChannelStripData {

using enum ERowKind;

const std::array<TRow, kRowCount> kRows = {{
    {"HiLight", 1, 0, "CS_HiLight.png", nullptr, kFixed},
    {"Source", 21, 1, "CS_Source.png", "InputSource.png;BusSource.png;AUXSource.png;RemoteSource.png;RemoteSource.png;StInSource.png", kCollapsible},
    {"Routing", 67, 23, "CS_Routing.png", "InputRouting.png;BusRouting.png;AUXRouting.png;RemoteRouting.png;RemoteRouting.png;StInRouting.png", kCollapsible},
    {"Phase", 10, 90, "CS_Phase.png", "InputPhase.png;BusPhase.png;AUXPhase.png;RemotePhase.png;RemotePhase.png;StInPhase.png", kCollapsible},
    {"Insert", 10, 100, "CS_Insert.png", "InputInsert.png;BusInsert.png;AUXInsert.png;RemoteInsert.png;RemoteInsert.png;StInInsert.png", kCollapsible},
    {"Gate", 30, 110, "CS_Gate.png", "InputGate.png;BusGate.png;AUXGate.png;RemoteGate.png;RemoteGate.png;StInGate.png", kCollapsible},
    {"Comp", 38, 140, "CS_Comp.png", "InputComp.png;BusComp.png;AUXComp.png;RemoteComp.png;RemoteComp.png;StInComp.png", kCollapsible},
    {"EQ", 36, 178, "CS_Eq.png", "InputEq.png;BusEq.png;AUXEq.png;RemoteEq.png;RemoteEq.png;StInEq.png", kCollapsible},
    {"Delay", 21, 214, "CS_Delay.png", "InputDelay.png;BusDelay.png;AUXDelay.png;RemoteDelay.png;RemoteDelay.png;StInDelay.png", kCollapsible},
    {"Ch_ID", 11, 235, "CS_CHID.png", "InputCHID.png;BusCHID.png;AUXCHID.png;RemoteCHID.png;RemoteCHID.png;StInCHID.png", kFixed},
    {"AuxTxt", 10, 246, "CS_AUXtxt.png", "InputAUXtxt.png;BusAUXtxt.png;AUXAUXtxt.png;RemoteAUXtxt.png;RemoteAUXtxt.png;StInAUXtxt.png", kAuxText},
    {"AUX1_4", 32, 256, "CS_AUX01.png", "InputAUX01.png;BusAUX01.png;AUXAUX01.png;RemoteAUX01.png;RemoteAUX01.png;StInAUX01.png", kCollapsible},
    {"AUX5_8", 32, 288, "CS_AUX02.png", "InputAUX02.png;BusAUX02.png;AUXAUX02.png;RemoteAUX02.png;RemoteAUX02.png;StInAUX02.png", kCollapsible},
    {"AUX9_12", 29, 320, "CS_AUX03.png", "InputAUX03.png;BusAUX03.png;AUXAUX03.png;RemoteAUX03.png;RemoteAUX03.png;StInAUX03.png", kTypeZero},
    {"Fader", 301, 354, "FaderInput_2.png", nullptr, kFixed},
}};

const char* const kFaderRowImages = "FaderInput_2.png;FaderBus_2.png;FaderAUX_2.png;FaderMasterGroup.png;FaderRemote.png;FaderStIn_2.png";

const char* const kSoloFormAddress = "FEkSetupSoloChOn/kSoloChOn;1BFEkSetupSoloMasterOn;;02FE;57FE;08FEkSetupGroupSoloChOn/kSoloChOn;04FEkSetupGroupSoloMasterOn/kSoloMasterOn";
const char* const kSoloAddress = "FEkSetupSoloChOn/kSoloChOn;1CFEkSetupSoloMasterOn;";
const char* const kAutoFormAddress = "FEkInputAutoStatus/kAutoStatus;08FEkBusAutoStatus/kAutoStatus;0CFEkAUXAutoStatus/kAutoStatus;08FEkMatrixAutoStatus/kAutoStatus;02FEkStereoAutoStatus/kAutoStatus;60FE;08FEkInGrpMasterAutoStatus/kAutoStatus;04FEkOutGrpMasterAutoStatus/kAutoStatus";
const char* const kAutoAddress = "FEkInputAutoStatus/kAutoStatus;08FEkBusAutoStatus/kAutoStatus;0CFEkAUXAutoStatus/kAutoStatus;08FEkMatrixAutoStatus/kAutoStatus;02FEkStereoAutoStatus/kAutoStatus";
const char* const kOnFormAddress = "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;02FEkStereoChannelOn;60FE#kRemote/kRemoteChannelOn1;08FEkInFaderGrpMaster/kMasterOn;04FEkOutFaderGrpMaster/kMasterOn";
const char* const kOnAddress = "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;02FEkStereoChannelOn;60FE#kRemote/kRemoteChannelOn1";
const char* const kFaderFormAddress = "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1;08FEkInFaderGrpMaster/kFader;04FEkOutFaderGrpMaster/kFader";
const char* const kFaderAddress = "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1";
const char* const kSelectAddress = "FEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;0CFEkBackupKeySelect/kKeySelectSelCh;08FEkBackupKeySelect/kKeySelectSelCh;02FEkBackupKeySelect/kKeySelectSelCh;10FEkBackupKeySelect/kKeySelectSelRmt1;10FEkBackupKeySelect/kKeySelectSelRmt2;10FEkBackupKeySelect/kKeySelectSelRmt3;10FEkBackupKeySelect/kKeySelectSelRmt4";
const char* const kShortNameAddress = "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;02FEkStereoOutModuleName/kStOutModuleNameShort1";
const char* const kDspOnAddress = "FEkInputChannelDSPOn/kChannelOn;08FEkBusChannelDSPOn/kChannelOn;0CFEkAUXChannelDSPOn/kChannelOn;08FEkMatrixChannelDSPOn/kChannelOn;02FEkStereoChannelDSPOn/kChannelOn";

const std::array<const char*, 4> kInputMasterAddresses = {
    "0%1kSetupGroupSoloChOn/kSoloChOn",
    "0%1kInGrpMasterAutoStatus/kAutoStatus",
    "0%1kInFaderGrpMaster/kMasterOn",
    "0%1kInFaderGrpMaster/kFader",
};
const std::array<const char*, 4> kOutputMasterAddresses = {
    "0%1kSetupGroupSoloMasterOn/kSoloMasterOn",
    "0%1kOutGrpMasterAutoStatus/kAutoStatus",
    "0%1kOutFaderGrpMaster/kMasterOn",
    "0%1kOutFaderGrpMaster/kFader",
};

// AUX9-AUX12; 2TD3L-2TA2R; FX5-1-FX8-2; FX2-3-FX2-8; S3-1-S6-16; AD21-AD24.
const std::array<std::pair<int16_t, int16_t>, 6> kSourceDroppedRanges = {{
    {175, 178},
    {153, 158},
    {141, 148},
    {131, 136},
    {57, 120},
    {21, 24},
}};

// 2TD3L, 2TD3R; S3-1-S6-16.
const std::array<std::pair<int16_t, int16_t>, 2> kDirectOutDroppedRanges = {{
    {109, 110},
    {33, 96},
}};
const std::array<std::array<int16_t, 3>, 2> kDirectOutRenumbering = {{
    {111, 114, 105},
    {105, 108, 111},
}};

} // namespace ChannelStripData
