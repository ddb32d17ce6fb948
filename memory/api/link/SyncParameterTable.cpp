#include "memory/api/link/SyncParameterTable.h"

#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

// A table keeps one row per line.
// clang-format off

namespace {

constexpr int16_t kAll = kAllCells;
// The automix sequencer's status, current and free sizes move while it records; its total
// size, which the capacity check needs, does not.
constexpr uint32_t kAutomixMoving =
    (1u << AutomixInfoParam::kAutomixSeqStatus) | (1u << AutomixInfoParam::kAutomixCurrentSize) |
    (1u << AutomixInfoParam::kAutomixFreeSize);

} // namespace

// element, parameter, channel
const std::array<TSyncTableEntry, kPrologueEntryCount> kPrologueTable = {{
    {kBackupCurrentFs, 0, 0},            // kCurrentFs
    {kBackupCurrentFs, 1, 0},            // kLockStatus
    {kBackupMemoryScene, 3, 0},          // kMemSceneUndoStatus
    {kBackupMemoryScene, 4, 0},          // kMemSceneUndoKind
    {kBackupMemoryScene, 5, 0},          // kMemSceneUndoNum
    {kBackupEffect, 2, kAll, kMovesAlone},   // kEffectPlayFlag
    {kBackupEffect, 3, kAll, kMovesAlone},   // kEffectRecFlag
    {kBackupEffect, 4, kAll, kMovesAlone},   // kEffectRecTimer
    {kBackupEffect, 6, kAll},            // kEffectGRSelect
    {kBackupEffect, 0, kAll},            // kEffectMidiClkFlag
    {kBackupEffect, 10, kAll},           // kEffectMeterPos
    {kSetupHlvxPort, 0, 0},              // kMIDIHlvxTerminal
    {kSetupHlvxPort, 1, 0},              // kMIDIHlvxPortNum
    {kSetupHlvxPort, 2, 0},              // kMIDIHlvxID
    {kSetupToHostSerial, 0, 0},          // kToHostSerial
    {kSetupMIDIRx, 0, 0},                // kMIDIRxTerminal
    {kSetupMIDIRx, 1, 0},                // kMIDIRxPortNum
    {kSetupMIDIRx, 2, 0},                // kMIDIRxMidiCh
    {kSetupMIDITx, 0, 0},                // kMIDITxTerminal
    {kSetupMIDITx, 1, 0},                // kMIDITxPortNum
    {kSetupMIDITx, 2, 0},                // kMIDITxMidiCh
    {kSetupMIDIThruPort, 0, kAll},       // kMIDIThruTerminal
    {kSetupMIDIThruPort, 1, kAll},       // kMIDIThruPortNum
    {kSetupDawCtrlPort, 0, 0},           // kMIDIDawCtrlTerminal
    {kSetupDawCtrlPort, 1, 0},           // kMIDIDawCtrlPortNum
    {kSetupRemote, 7, kAll},             // kSetupRemoteTerminal
    {kSetupRemote, 8, kAll},             // kSetupRemotePortNum
    {kSetupPluginUDTPort, 0, kAll},      // kPluginPortTerminal
    {kSetupPluginUDTPort, 1, kAll},      // kPluginPortPortNum
    {kSetupTimeReference, 0, 0},         // kTimeReference
    {kSetupTimeReference, 1, 0},         // kTimeRefUSBPortNum
    {kSetupTimeReference, 2, 0},         // kTimeRefSerialPortNum
    {kSetupTimeReference, 3, 0},         // kTimeRefSlotPortNum
    {kSetupTimeReference, 4, 0},         // kTimeRefFrames
    {kSetupMachineConfig, 0, kAll},      // kMachineConfigType
    {kSetupMachineConfig, 1, kAll},      // kMachineConfigID
    {kSetupMachineConfig, 2, kAll},      // kMachineConfigMaxTrack
    {kSetupMachineConfig, 3, kAll},      // kMachineConfigTransport
    {kSetupMachineConfig, 4, kAll},      // kMachineConfigChase
    {kSetupMachineConfig, 5, kAll},      // kMachineConfigPortTerminal
    {kSetupMachineConfig, 6, kAll},      // kMachineConfigPortPortNum
    {kInputAutoStatus, 0, kAll},         // kAutoStatus
    {kBusAutoStatus, 0, kAll},           // kAutoStatus
    {kAUXAutoStatus, 0, kAll},           // kAutoStatus
    {kMatrixAutoStatus, 0, kAll},        // kAutoStatus (no channels on this console)
    {kStereoAutoStatus, 0, kAll},        // kAutoStatus
    {kRemoteAutoStatus, 0, kAll},        // kRemoteAutoStatus1
    {kAutomixInfo, kAll, 0, kAutomixMoving}, // every parameter
    {kInGrpMasterAutoStatus, 0, kAll},   // kAutoStatus
    {kOutGrpMasterAutoStatus, 0, kAll},  // kAutoStatus
}};

const std::array<TSyncTableEntry, kEpilogueEntryCount> kEpilogueTable = {{
    {kSetupSoloChOn, 0, kAll},           // kSoloChOn
    {kSetupSoloChOn, 1, kAll},           // kSoloChSafe
    {kSetupSoloMasterOn, 0, kAll},       // kSoloMasterOn
    {kSetupSoloMasterOn, 1, kAll},       // kSoloMasterOnBK
    {kSetupGroupSoloChOn, 0, kAll},      // kSoloChOn
    {kSetupGroupSoloMasterOn, 0, kAll},  // kSoloMasterOn
    {kSetupGroupSoloMasterOn, 1, kAll},  // kSoloMasterOnBK
    {kBackupEffect, 45, kAll},           // kEffectVUType
    {kBackupEffect, 46, kAll},           // kEffectVUAdjust
    {kBackupKeySelect, 5, 0},            // kKeySelectEffUnit
    {kBackupKeySelect, 6, 0},            // kKeySelectGEQUnit
    {kBackupKeySelect, 23, 0},           // kKeySelectLayer
    {kBackupKeySelect, 24, 0},           // kKeySelectSelCh
    {kBackupKeySelect, 25, 0},           // kKeySelectSelRmt1
    {kBackupKeySelect, 26, 0},           // kKeySelectSelRmt2
    {kBackupKeySelect, 27, 0},           // kKeySelectSelRmt3
    {kBackupKeySelect, 28, 0},           // kKeySelectSelRmt4
    {kBackupInPatchTitle, kAll, 0},      // every parameter
    {kBackupOutPatchTitle, kAll, 0},     // every parameter
    {kBackupChLibraryTitle, kAll, 0},    // every parameter
    {kBackupEQLibraryTitle, kAll, 0},    // every parameter
    {kBackupGtLibraryTitle, kAll, 0},    // every parameter
    {kBackupCoLibraryTitle, kAll, 0},    // every parameter
    {kBackupEfLibraryTitle, kAll, 0},    // every parameter
    {kBackupMemoryScene, 0, 0},          // kMemSceneNow
    {kBackupMemoryScene, 1, 0},          // kMemSceneLast
    {kBackupMemoryScene, 2, 0},          // kMemSceneEditFlag
}};

// clang-format on

bool answersAlike(const TSyncTableEntry& entry, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                  const std::function<bool(size_t, int32_t)>& inRange)
{
    if (first.size() != second.size())
        return false;
    for (size_t i = 0; i < first.size(); ++i) {
        const bool moving = entry.moving == kMovesAlone || (i < 32 && (entry.moving >> i) & 1u);
        if (moving ? !inRange(i, first[i]) || !inRange(i, second[i]) : first[i] != second[i])
            return false;
    }
    return true;
}
