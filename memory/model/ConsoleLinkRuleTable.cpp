/*
 * Maps elements for solo, pan, surround, patching, names, monitoring and setup to their link
 * rules, as constant data read through the accessor at the end. An element has one row, while a
 * rule may have many: nameCopyRule takes thirteen elements, so a change to it reaches channel,
 * module and port names alike. Neighbours can differ: the channel and insert inputs go to
 * inputPatchRule but kEffectInput to validPatchSource, and kSetupDawCtrlPort has its own rule
 * among the four elements on midiPortRule. A row names no parameter, so telling an element's
 * parameters apart is left to its rule.
 */
#include "memory/model/LinkRuleTable.h"

#include "memory/model/ElementIndex.h"
#include "memory/model/MonitorRules.h"
#include "memory/model/PanRules.h"
#include "memory/model/PatchRules.h"
#include "memory/model/SetupRules.h"
#include "memory/model/SoloRules.h"

// A table keeps one row per line.
// clang-format off

namespace {

// Elements without channels on this console (kStereoInChannelName, kMatrixModuleName,
// kSetupPortNameA2Tr, kGEQ, kSetupPluginUDFKnob) keep their rules: no write reaches them.
constexpr LinkRuleEntry kConsoleLinkRules[] = {
    {kSetupSolo, soloSetupRule},
    {kSetupSoloChOn, inputSoloRule},
    {kSetupSoloMasterOn, outputSoloRule},
    {kSetupGroupSoloChOn, inputMasterSoloRule},
    {kSetupGroupSoloMasterOn, outputMasterSoloRule},
    {kBackupSolo, soloStateRule},
    {kUserAssignableLayer, userLayerRule},
    {kScenePanMode, panModeRule},
    {kScenePanLink, panLinkRule},
    {kSceneSurroundMode, surroundModeRule},
    {kInputChannelPan, channelPanRule},
    {kInputAUXPan, auxPanRule},
    {kInputSurround, surroundPanRule},
    {kBackupKeySelect, keySelectRule},
    {kSetupSurrBusAssign, surroundBusAssignRule},
    {kChannelInput, inputPatchRule},
    {kChannelInsertInput, inputPatchRule},
    {kEffectInput, validPatchSource},
    {kBusInsertInput, inputPatchRule},
    {kAUXInsertInput, inputPatchRule},
    {kStereoInsertInput, inputPatchRule},
    {kSlotOutput, outputPortRule},
    {kOmniOutput, outputPortRule},
    {kDigital2trOut, outputPortRule},
    {kDirectOut, directOutRule},
    {kBusCascadeInput, cascadeInputRule},
    {kAUXCascadeInput, cascadeInputRule},
    {kStereoCascadeInput, cascadeInputRule},
    {kSoloCascadeInput, cascadeInputRule},
    {kInputChannelName, nameCopyRule},
    {kStereoInChannelName, nameCopyRule},
    {kBusModuleName, nameCopyRule},
    {kAUXModuleName, nameCopyRule},
    {kMatrixModuleName, nameCopyRule},
    {kStereoOutModuleName, nameCopyRule},
    {kSetupPortNameAD, nameCopyRule},
    {kSetupPortNameSlotIn, nameCopyRule},
    {kSetupPortNameD2TrIn, nameCopyRule},
    {kSetupPortNameA2Tr, nameCopyRule},
    {kSetupPortNameSlotOut, nameCopyRule},
    {kSetupPortNameOmniOut, nameCopyRule},
    {kSetupPortNameD2TrOut, nameCopyRule},
    {kSetupSurrMonitor, surroundMonitorRule},
    {kSetupSurrMoniBus, monitorBusRule},
    {kSetupSurrMonitorPatch, monitorPatchRule},
    {kBackupMonitor, monitorRule},
    {kBackupOscSetting, oscSettingRule},
    {kSceneRecallSafeEnable, recallSafeEnableRule},
    {kGlobalRecallSafeEnable, recallSafeEnableRule},
    {kGlobalPasteEnable, globalPasteEnableRule},
    {kEffect, effectRule},
    {kGEQ, geqRule},
    {kPlugin, pluginRule},
    {kSetupPluginUDFKnob, pluginKnobRule},
    {kSetupPluginUDTPort, pluginPortRule},
    {kSetupMachineConfig, machineConfigRule},
    {kSetupRemote, remoteRule},
    {kSetupRemoteFunc, remoteFunctionRule},
    {kSetupRemoteFreeChAss, remoteFreeChannelRule},
    {kSetupMachineControl, machineControlRule},
    {kSetupXN520, xn520Rule},
    {kSetupPreference, preferenceRule},
    {kSetupDIOParam, dioRule},
    {kSetupAutomixSetup, automixSetupRule},
    {kSetupToHostSerial, writeThroughRule},
    {kSetupMIDIRx, midiPortRule},
    {kSetupMIDITx, midiPortRule},
    {kSetupMIDIThruPort, midiPortRule},
    {kSetupDawCtrlPort, dawCtrlPortRule},
    {kSetupHlvxPort, midiPortRule},
    {kSetupTimeReference, timeReferenceRule},
    {kSetupMIDICasLink, cascadeLinkRule},
    {kEsamSetup, esamSetupRule},
    {kBackupLCD, lcdRule},
    {kBackupLCDPage, lcdRule},
    {kBackupLCDCursorPos, lcdCursorRule},
    {kBackupMemoryEfLibrary, unitCopyRule},
    {kBackupEffect, unitCopyRule},
    {kOutPortTrimParam, outPortTrimRule},
};

} // namespace

// Gives other source files their way to the table, which has internal linkage. The rows are const
// through the span, so a caller can read but not alter them, and a row added above appears here
// with no further edit.
std::span<const LinkRuleEntry> consoleLinkRules()
{
    // The array converts to a span holding its address and its row count. It has to keep static
    // storage: moved into this function as a plain local, it would be gone on return and the span
    // would point at dead memory.
    return kConsoleLinkRules;
}
