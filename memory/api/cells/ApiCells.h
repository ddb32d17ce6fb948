#pragma once
// Parameters of the console elements that the memory API itself reads or writes, as the ints
// its calls take. A number the model names too is taken from the model's header.

#include "effects/EffectTables.h" // kEffectUnitCount
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"

inline constexpr int kInvalidElement = -1;

// kBackupKeySelect (266): the console's selections.
inline constexpr int kKeySelectLayer = KeySelectParam::kKeySelectLayer;
inline constexpr int kKeySelectSelCh = KeySelectParam::kKeySelectSelCh;
inline constexpr int kKeySelectSelRmt1 = 25; // 25-28: selected strip of remote layers 1-4
inline constexpr int kKeySelectSelRmt4 = 28;
inline constexpr int kKeySelectSelStereo = KeySelectParam::kKeySelectSelStereo;
// The selection parameter of a remote layer is this base plus the internal layer (4 and up).
inline constexpr int kKeySelectRemoteBase = 21;

// kBackupMemoryScene (267)
inline constexpr int kMemSceneEditFlag = int(BackupMemoryParam::kEditFlag);

// kSetupPreference (128): preference n is channel n.
inline constexpr int kPreference = 0;
// Second copies of the scenes: the console reports what follows from it, so the editor's own
// rule for it still runs on a value from the console.
inline constexpr int kPreferenceSceneCopies = 17;

// kSetupDIOParam (162): the word-clock source, whose codes 0-3 are sampling frequencies.
inline constexpr int kDIOWcMaster = DIOParam::kDIOWcMaster;
inline constexpr int kDIOWcMasterLastRate = 3;

// kAutomixInfo (343)
inline constexpr int kAutomixSeqStatus = int(AutomixInfoParam::kAutomixSeqStatus);

// kBackupCurrentFs (293)
inline constexpr int kCurrentFs = CurrentFsParam::kCurrentFs;
inline constexpr int kCurrentFs48k = CurrentFsParam::k48k;

// kBackupEffect (302)
inline constexpr int kEffectPlayFlag = BackupEffectParam::kEffectPlayFlag;
inline constexpr int kEffectRecFlag = BackupEffectParam::kEffectRecFlag;
inline constexpr int kEffectVUAdjust = 46;
inline constexpr int kEffectVUAdjustMax = 20;

// kEffect (87): channel = effect unit 0-3.
inline constexpr int kEffectFirstAlgorithmParam = EffectParam::kEffectParam1; // 16-47: the 32 algorithm parameters
inline constexpr int kEffectLastAlgorithmParam = 47;
inline constexpr int kEffectType = int(EffectParam::kEffectType);

// Compressors: kInputComp, kBusComp, kAUXComp, kMatrixComp, kStereoComp.
inline constexpr int kCompType = CompParam::kCompType;
inline constexpr int kCompKnee = CompParam::kCompKnee;
inline constexpr int kCompKneeMaxHard = 5; // knee range of compressor types 0 and 1

// kInputGate (29)
inline constexpr int kGateType = GateParam::kGateType;

// kGEQ (86)
inline constexpr int kGEQGain1 = GeqParam::kGEQGain1;
inline constexpr int kGEQGain31 = GeqParam::kGEQGain31;
inline constexpr int kGEQLimitType = GeqParam::kGEQLimitType;

// Library items that hold the factory presets read for defaults.
inline constexpr int kSceneInitialDataItem = 1;
inline constexpr int kGateDefaultItem = 1;
inline constexpr int kGateDuckerItem = 2;

// Unity position on the 1024-step fader scale.
inline constexpr int kNominalFaderPosition = FaderParam::kNominalLevel;
