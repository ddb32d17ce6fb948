#pragma once
// Parameter numbers of the setup, backup and patch elements that the solo, pan, patch,
// monitor and setup rules and the factory data read and write, one namespace per element
// (or per family of elements with the same numbering).

#include <cstdint>

// kSetupSolo (channel 0).
namespace SoloParam {
enum : uint32_t {
    kSoloSolo = 0,
    kSoloSel = 1,
    kSoloListen = 2,
    kSoloStatus = 5,
    kSoloFollowPan = 7,
    kSoloAUXLink = 8,
    kSoloFaderRelease = 9,
};
}

// kSetupSoloChOn, kSetupSoloMasterOn, kSetupGroupSoloChOn, kSetupGroupSoloMasterOn.
namespace SoloOnParam {
enum : uint32_t {
    kOn = 0,     // kSoloChOn, kSoloMasterOn
    kSafe = 1,   // kSoloChSafe of the inputs
    kBackup = 1, // kSoloMasterOnBK of the output masters and output group masters
    kTotal = 2,  // kSoloChTotalOn, kSoloMasterTotalOn
};
// kSetupSoloMasterOn: the AUX masters follow the eight buses.
inline constexpr uint32_t kAuxMasterChannel = 8;
} // namespace SoloOnParam

// kBackupSolo (channel 0).
namespace SoloStateParam {
enum : uint32_t {
    kSoloLocal = 0,
    kSoloGlobal = 1,
    kSoloInOutLocal = 2,
    kSoloInOutGlobal = 3,
    kSoloInOutGlobalBK = 4,
};
}

// The solo kinds as kSoloInOutLocal and kSoloInOutGlobal hold them.
namespace SoloKindCode {
enum : int32_t {
    kInput = 0,
    kOutputMaster = 1,
    kNone = 2,
    kInputGroupMaster = 3,
    kOutputGroupMaster = 4,
};
}

// kScenePanMode and kScenePanLink (channel 0): parameter k is AUX pair k (AUX 2k+1 and 2k+2).
namespace PanModeParam {
enum : uint32_t {
    kAuxPairCount = 6,
    kPanModeChannel = 6,
};
inline constexpr int32_t kIndependent = 0;
inline constexpr int32_t kGang = 1;
inline constexpr int32_t kInverse = 2;
} // namespace PanModeParam

// kInputSurround.
namespace SurroundParam {
enum : uint32_t {
    kSurroundDirection = 0,
    kSurroundLink = 1,
    kSurroundPattLink = 2,
    kSurroundLFE = 3,
    kSurroundDiv = 4,
    kSurroundX = 5,
    kSurroundY = 6,
    kSurroundWidth = 7,
    kSurroundDepth = 8,
    kSurroundOffsetX = 9,
    kSurroundOffsetY = 10,
    kSurroundDivLink = 11,
    kSurroundDivRear = 12,
};
}

// kSceneSurroundMode parameter 0.
namespace SurroundMode {
inline constexpr int32_t kStereo = 0;
inline constexpr int32_t k31 = 1;
inline constexpr int32_t k51 = 2;
inline constexpr int32_t k61 = 3;
} // namespace SurroundMode

// kBackupKeySelect (channel 0).
namespace KeySelectParam {
enum : uint32_t {
    kKeySelectEffUnit = 5,
    kKeySelectGEQUnit = 6,
    kKeySelectPanLink = 9,
    kKeySelectEffLink = 10,
    kKeySelectLayer = 23,
    kKeySelectSelCh = 24,
    kKeySelectSelStereo = 33,
};
// Layers 4 and 5 are the two remote layers.
inline constexpr int32_t kFirstRemoteLayer = 4;
} // namespace KeySelectParam

// kAutomixInfo (channel 0): the console's automix sequencer and memory, sizes in bytes.
namespace AutomixInfoParam {
enum : uint32_t {
    kAutomixSeqStatus = 0,
    kAutomixCurrentSize = 1,
    kAutomixFreeSize = 2,
    kAutomixTotalSize = 3,
};
}

// kSetupSurrMonitor (channel 0).
namespace SurrMonitorParam {
enum : uint32_t {
    kMonitorMatrix = 0,
    kBassManagePattern = 13,
    kBassManageOn = 14,
    kBassManageHPF = 15,
    kBassManageLPF1 = 16,
    kBassManageLPF2 = 17,
    kBassManageATT = 18,
    kBassManageAMP = 19,
    kMonitorBusSolo = 22,
    kSurrMonitorSPL85 = 24,
    kMonitorSurrSPL85Level = 25,
    kSpeakerOscOn = 26,
    kSpeakerOscRotOn = 27,
    kBassManageHPF2 = 46,
    kBassManageHPF3 = 47,
    kBassManageATT2 = 48,
    kSnapToSPL85 = 49,
};
}

// kSetupSurrMonitorPatch (channel 0 and 1): the first parameter of each monitor patch, one
// parameter per surround channel.
namespace MonitorPatchParam {
enum : uint32_t {
    kSurrMonitorPatchCh1 = 0,
    kSurrStMonitorPatchCh1 = 9,  // the stereo monitor patch: channels 1-2
    kSurr31MonitorPatchCh1 = 17, // the 3-1 monitor patch: channels 1-4
    kSurr61MonitorPatchCh1 = 25, // the 6-1 monitor patch: channels 1-6
};
}

// kSetupSurrMoniBus (8 buses).
namespace MonitorBusParam {
enum : uint32_t {
    kMonitorBusOn = 2,
    kMonitorBusOnBK = 3,
    kSpeakerOscBus = 4,
};
}

// kBackupMonitor (channel 0).
namespace MonitorParam {
enum : uint32_t {
    kMonitorStdStOut = 0,
    kMonitorStdCr = 1,
    kMonitorStdAUX11 = 2,
    kMonitorStdAUX12 = 3,
    kMonitorCrMoni = 8,
    kMonitorCrStereo = 9,
    kMonitorCrAssign1 = 10,
    kMonitorCrAssign2 = 11,
    kMonitorCrDim = 13,
    kMonitorSelSurr = 16,
    kMonitorTalkBack = 17,
    kMonitorSlate = 18,
    kMonitorSurrLevel = 19,
    kMonitor2TrFlip1 = 22,
    kMonitor2TrFlip2 = 23,
    kMonitorStdStOutBak = 24,
    kMonitorStdAUX11Bak = 25,
    kMonitorStdAUX12Bak = 26,
};
}

// kSetupRemote (one channel per remote).
namespace SetupRemoteParam {
enum : uint32_t {
    kSetupRemoteTarget = 0,
    kSetupRemoteBank = 1,
    kSetupRemoteOnLearn = 4,
    kSetupRemoteFdLearn = 5,
    kSetupRemoteEncLearn = 6,
    kSetupRemoteTerminal = 7,
    kSetupRemotePortNum = 8,
};
// The remote drives the user-assignable layers.
inline constexpr int32_t kTargetUserLayer = 5;
} // namespace SetupRemoteParam

// kRemote (one channel per remote).
namespace RemoteParam {
enum : uint32_t {
    kRemoteTarget = 72,
    kRemoteBank = 73,
};
}

// kSetupAutomixSetup (channel 0).
// kAutomixEdit (channel 0).
namespace AutomixEditParam {
enum : uint32_t {
    kEditCpToTime = 8,
};
}

namespace AutomixSetupParam {
enum : uint32_t {
    kAutomixOffset = 4,
    kAutomixAmixEnable = 5,
};
}

// Patch elements and kInputRouting.
namespace PatchParam {
enum : uint32_t {
    kSource = 0,        // parameter 0 of every input patch, cascade, output port and direct-out cell
    kRoutingStereo = 0, // kInputRouting
    kRoutingDirect = 2, // kInputRouting
};
}

// kSetupNameAutoCopy (channel 0).
namespace NameAutoCopyParam {
enum : uint32_t {
    kNameInputAutoCopy = 0,
    kNameOutputAutoCopy = 1,
    kChNameInputAutoCopy = 2,
    kChNameOutputAutoCopy = 3,
};
}

// Name elements: the four characters of the short name, then the sixteen of the long name.
namespace NameParam {
enum : uint32_t {
    kShortFirst = 0,
    kShortLength = 4,
    kLongFirst = 4,
    kLongLength = 16,
    kNameLength = 20,
};
inline constexpr int32_t kBlank = ' ';
} // namespace NameParam

// kSetupPreference: one switch per channel, parameter 0.
namespace PreferenceChannel {
enum : uint32_t {
    kInitialFaders = 15,   // scene 00 recalls every input fader at 0 dB
    kSecondSceneBank = 17, // keep a second bank of scene memories
    kDirectOutFollow = 20, // direct-out routing follows the direct-out patch
    kFirstExclusive = 23,  // on exactly when none of 24-30 is on
    kLastExclusive = 30,
    kGlobalRecallSafe = 43, // a scene recall obeys the global recall-safe set, not the scene's
    kPairRouting = 46, // pairing copies the stereo routing of the first channel
};
}

// kEffect (channel = effect unit 0-3).
namespace EffectParam {
enum : uint32_t {
    kEffectTitle1 = 0,
    kEffectParam1 = 16, // kEffectParam1-kEffectParam32: the 32 algorithm parameters
    kEffectMix = 48,
    kEffectType = 49,
    kEffectBPM = 50,
    kEffectMode = 51,
    kEffectBypass = 52,
    kEffectUtility = 53, // the unit is usable
    kEffectReserved = 54,
};
inline constexpr uint32_t kEffectUnitCount = 4; // the channels of kEffect
}

// kBackupEffect (channel = effect unit 0-3).
namespace BackupEffectParam {
enum : uint32_t {
    kEffectMidiClkFlag = 0,
    kEffectTapFlag = 1,
    kEffectPlayFlag = 2,
    kEffectRecFlag = 3,
    kEffectRecTimer = 4,
    kEffectPanTrig = 5,
    kEffectGRSelect = 6,
    kEffectMeterPos = 10, // the unit's meters show its outputs (1) or inputs (0)
    kEffectTempoBasePrm1 = 11, // kEffectTempoBasePrm1-32 mirror the algorithm parameters
    kEffectTempoBaseBPM = 43,
    kEffectFollowSurr = 44, // the unit's surround channels follow the surround bus assignment
    kEffectVUType = 45,
};
}

// kEffectAdditional (channel = effect unit 0-3): what the editor keeps beside a surround
// add-on's parameters.
namespace EffectAdditionalParam {
enum : uint32_t {
    kEffectAddParam1 = 0,
    kEffectAddParam2 = 1,
    kEffectAddParam3 = 2,
};
}

// kSetupSurrBusAssign (channel = surround channel 0-7): the bus of each surround channel per
// layout.
namespace SurrBusAssignParam {
enum : uint32_t {
    kSurr31BusAssign = 0,
    kSurr51BusAssign = 1,
    kSurr61BusAssign = 2,
};
}

// kSetupDIOParam (channel 0).
namespace DIOParam {
enum : uint32_t {
    kDIOWcMaster = 0, // the word-clock source; codes 0-3 are sampling frequencies
};
}

// kBackupCurrentFs (channel 0).
namespace CurrentFsParam {
enum : uint32_t {
    kCurrentFs = 0,
    kLockStatus = 1, // the console's lock to its word clock
};
inline constexpr int32_t k44k1 = 0;
inline constexpr int32_t k48k = 1;
inline constexpr int32_t k88k2 = 2;
inline constexpr int32_t k96k = 3;
} // namespace CurrentFsParam

// kSetupTimeReference (channel 0).
namespace TimeReferenceParam {
enum : uint32_t {
    kTimeReference = 0,
    kTimeRefFrames = 4,
};
// Frame-rate codes of kTimeRefFrames other than 30 frames per second.
inline constexpr int32_t kFrames25 = 4;
inline constexpr int32_t kFrames24 = 5;
// The frames per second of a frame-rate code: every other code runs at 30.
inline constexpr int framesPerSecond(int32_t code)
{
    return code == kFrames25 ? 25 : code == kFrames24 ? 24 : 30;
}
} // namespace TimeReferenceParam

// The backup records of the scene memory and the libraries (kBackupMemoryScene ...
// kBackupMemoryMonLibrary, channel 0): the last operation, for the console's display and undo.
namespace BackupMemoryParam {
enum : uint32_t {
    kNow = 0,      // the slot of the operation in progress
    kLast = 1,     // the slot last stored or recalled
    kEditFlag = 2, // the live data differ from that slot
    kUndoStatus = 3,
    kUndoKind = 4, // what the undo slot holds: 0 store, 1 recall, 2 undo, 3 clear
    kUndoNum = 5,  // the slot that operation concerned
};
}
