#include "memory/model/SetupRules.h"

#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/EffectPlacementCheck.h"
#include "memory/model/LinkRuleHelpers.h"
#include "memory/model/ModelUtilities.h"
#include "memory/model/SoloRules.h"

#include <algorithm>

namespace {

// kSceneRecallSafeEnable / kGlobalRecallSafeEnable and kGlobalPasteEnable: two exclusive modes.
constexpr uint32_t kRecallSafeMode = 1;
constexpr uint32_t kRecallSafeIndMode = 2;
constexpr uint32_t kGlobalPasteMode = 0;
constexpr uint32_t kGlobalPasteIndMode = 1;
constexpr uint32_t kGlobalPasteDstMin = 2;
constexpr uint32_t kGlobalPasteDstMax = 3;
constexpr int32_t kGlobalPasteMaxSpan = 9; // at most ten destinations

constexpr uint32_t kGEQAcceptedParam = 39;

// kPlugin, kSetupPluginUDFKnob, kBackupDIOSlot and kSetupPluginUDTPort.
constexpr uint32_t kPluginTarget = 3;
constexpr uint32_t kPluginBank = 4;
constexpr uint32_t kPluginKnobData1 = 5;
constexpr uint32_t kKnobsPerBank = 4;
constexpr uint32_t kPluginKnobMin = 16;
constexpr uint32_t kPluginKnobMax = 17;
constexpr uint32_t kSlotCardID = 0;
constexpr int32_t kCardWithFixedTarget = 9;
constexpr uint32_t kPluginPortTerminal = 0;
constexpr uint32_t kPluginPortTarget = 2;

constexpr uint32_t kMachineConfigType = 0;
constexpr uint32_t kMachineConfigPortTerminal = 5;
constexpr uint32_t kMachineConfigPortPortNum = 6;
constexpr uint32_t kMachineInTimeFirst = 32;
constexpr uint32_t kMachineOutTimeLast = 39;

// Port cells of the MIDI, DAW, cascade and host connections: terminal, port number.
constexpr uint32_t kPortTerminal = 0;
constexpr uint32_t kPortNumber = 1;
constexpr int32_t kDawTerminalRefused = 1;

constexpr uint32_t kTimeReference = 0;
constexpr uint32_t kTimeRefFirstPort = 1;
constexpr uint32_t kTimeRefLastPort = 3;
// Reference 2 runs the automix on its own offset.
constexpr int32_t kTimeReferenceOffsetFree = 2;

constexpr uint32_t kParity = 2;
constexpr uint32_t kOutPortTrimInit = 1;

constexpr uint32_t kMemEfLibUndoFirst = 3;
constexpr uint32_t kMemEfLibUndoLast = 5;
constexpr uint32_t kEffectMeterPos = 10;

bool hasKinds(uint32_t flags, uint32_t kinds) { return (flags & kinds) == kinds; }

ModelStatus writeThrough(CElement* const* elements, const ChangeRef& change, uint32_t flags)
{
    return writeCell(elements, uint32_t(change.element), uint32_t(change.channel), uint32_t(change.param), change.value,
                     flags);
}

// A port cell: refused unless its edit is allowed, then stored and marked by the rule itself.
bool portCell(CElement* const* elements, const ChangeRef& change, uint32_t flags)
{
    if (!portEditAllowed(elements, flags))
        return false;
    writeThrough(elements, change, flags);
    return true;
}

bool remoteFunctionExclusive(CElement* const* elements)
{
    return cellValue(elements, kSetupRemoteFunc, 0, 0) == kRemoteFunctionExclusive;
}

// Remote targets that only one remote may drive at a time.
bool isExclusiveTarget(int32_t target) { return target == 2 || target == 3 || target == 4 || target == 6; }

struct KnobRange
{
    int32_t low;
    int32_t high;
};

KnobRange knobRange(CElement* const* elements, uint32_t knob, const int32_t* newMin = nullptr,
                    const int32_t* newMax = nullptr)
{
    const int32_t a = newMin ? *newMin : cellValue(elements, kSetupPluginUDFKnob, knob, kPluginKnobMin);
    const int32_t b = newMax ? *newMax : cellValue(elements, kSetupPluginUDFKnob, knob, kPluginKnobMax);
    return {std::min(a, b), std::max(a, b)};
}

void clampKnobData(CElement* const* elements, uint32_t slot, uint32_t dataParam, KnobRange range, uint32_t flags)
{
    const int32_t value = cellValue(elements, kPlugin, slot, dataParam);
    const int32_t clamped = std::clamp(value, range.low, range.high);
    if (clamped != value)
        writeCell(elements, kPlugin, slot, dataParam, clamped, flags);
}

// Two exclusive modes, exactly one of which is on: switching one on switches the other off;
// the second switched off turns the first on; the first may go off only while the second is on.
bool exclusiveModes(CElement* const* elements, const ChangeRef& change, uint32_t first, uint32_t second, uint32_t flags)
{
    const auto element = uint32_t(change.element);
    const auto param = uint32_t(change.param);
    if (change.value != 0) {
        writeCell(elements, element, 0, param == first ? second : first, 0, flags);
        return true;
    }
    if (param == first)
        return cellValue(elements, element, 0, second) != 0;
    writeCell(elements, element, 0, first, 1, flags);
    return true;
}

// Turns on the second bank of scene memories: only while at least half the scene store is free
// and the copy succeeds.
bool makeSecondSceneBank(CElement* const* elements)
{
    IMemorySceneMemory* scenes = elements[0]->owner()->sceneMemory();
    if (!scenes)
        return false;
    const int32_t freePercent = scenes->freeStorePercent();
    // A value above 100 is the store's status code: it could not be measured.
    if (freePercent > 100 || freePercent <= 49)
        return false;
    return scenes->copyScenesToSecondBank(false) == kStatusOk;
}

void dropSecondSceneBank(CElement* const* elements)
{
    if (IMemorySceneMemory* scenes = elements[0]->owner()->sceneMemory())
        scenes->dropSecondBank();
}

bool anyPreferenceOn(CElement* const* elements, uint32_t first, uint32_t last, uint32_t skip)
{
    for (uint32_t c = first; c <= last; ++c)
        if (c != skip && cellValue(elements, kSetupPreference, c, 0) != 0)
            return true;
    return false;
}

} // namespace

bool portEditAllowed(CElement* const* elements, uint32_t flags)
{
    return isItemRecall(elements) || hasKinds(flags, kFlagKind4 | kFlagTransmit);
}

bool recallSafeEnableRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (isItemRecall(elements)
        || (change.param != int32_t(kRecallSafeMode) && change.param != int32_t(kRecallSafeIndMode)))
        return true;
    return exclusiveModes(elements, change, kRecallSafeMode, kRecallSafeIndMode, flags);
}

bool globalPasteEnableRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const int32_t value = change.value;
    switch (change.param) {
    case kGlobalPasteMode:
    case kGlobalPasteIndMode: return exclusiveModes(elements, change, kGlobalPasteMode, kGlobalPasteIndMode, flags);
    case kGlobalPasteDstMin: {
        // The destination range stays ordered and at most ten channels wide.
        const int32_t max = cellValue(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMax);
        if (max < value)
            writeCell(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMax, value, flags);
        else if (max - value > kGlobalPasteMaxSpan)
            writeCell(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMax, value + kGlobalPasteMaxSpan, flags);
        return true;
    }
    case kGlobalPasteDstMax: {
        const int32_t min = cellValue(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMin);
        if (value < min)
            writeCell(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMin, value, flags);
        else if (value - min > kGlobalPasteMaxSpan)
            writeCell(elements, kGlobalPasteEnable, 0, kGlobalPasteDstMin, value - kGlobalPasteMaxSpan, flags);
        return true;
    }
    default: return true;
    }
}

bool effectRule(CElement* const* elements, ChangeRef& change, uint32_t)
{
    const auto unit = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    if (param == EffectParam::kEffectType && !isItemRecall(elements)
        && checkEffectTypeInUnit(*elements[kEffect]->owner(), unit, uint32_t(change.value)) == kStatusEffectNotAllowed)
        return false;
    // Flag kind 2 marks a new effect in the unit, or the unit taken into or out of use.
    if (param == EffectParam::kEffectType || param == EffectParam::kEffectUtility)
        elements[kEffect]->mark(unit, param, kFlagKind2);
    return true;
}

bool geqRule(CElement* const*, ChangeRef& change, uint32_t) { return change.param == int32_t(kGEQAcceptedParam); }

bool pluginRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto slot = uint32_t(change.channel);
    const auto param = uint32_t(change.param);
    if (param == kPluginTarget) {
        if (cellValue(elements, kBackupDIOSlot, slot, kSlotCardID) == kCardWithFixedTarget)
            change.value = 1;
        else if (change.value == 1)
            return false;
        return true;
    }
    if (param == kPluginBank) {
        const auto bank = uint32_t(change.value);
        for (uint32_t k = 0; k < kKnobsPerBank; ++k)
            clampKnobData(elements, slot, kPluginKnobData1 + k, knobRange(elements, bank * kKnobsPerBank + k), flags);
        return true;
    }
    if (param >= kPluginKnobData1 && param < kPluginKnobData1 + kKnobsPerBank) {
        const auto bank = uint32_t(cellValue(elements, kPlugin, slot, kPluginBank));
        const KnobRange range = knobRange(elements, param - kPluginKnobData1 + bank * kKnobsPerBank);
        change.value = std::clamp(change.value, range.low, range.high);
    }
    return true;
}

bool pluginKnobRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto param = uint32_t(change.param);
    if (param != kPluginKnobMin && param != kPluginKnobMax)
        return true;
    const auto knob = uint32_t(change.channel);
    const KnobRange range = param == kPluginKnobMin ? knobRange(elements, knob, &change.value, nullptr)
                                                    : knobRange(elements, knob, nullptr, &change.value);
    for (uint32_t slot = 0; slot < elements[kPlugin]->channelCount(); ++slot)
        if (cellValue(elements, kPlugin, slot, kPluginBank) == int32_t(knob / kKnobsPerBank))
            clampKnobData(elements, slot, kPluginKnobData1 + knob % kKnobsPerBank, range, flags);
    return true;
}

bool pluginPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto param = uint32_t(change.param);
    if (param > kPluginPortTarget)
        return true;
    if (param != kPluginPortTarget)
        return portCell(elements, change, flags);
    const auto slot = uint32_t(change.channel);
    if (cellValue(elements, kBackupDIOSlot, slot, kSlotCardID) == kCardWithFixedTarget)
        change.value = 1;
    if (change.value == 0 || change.value == 1)
        writeCell(elements, kSetupPluginUDTPort, slot, kPluginPortTerminal, 0, flags);
    writeThrough(elements, change, flags);
    return true;
}

bool machineConfigRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    switch (change.param) {
    case kMachineConfigType: writeThrough(elements, change, flags); return true;
    case kMachineConfigPortTerminal:
    case kMachineConfigPortPortNum: return portCell(elements, change, flags);
    default: return true;
    }
}

bool remoteRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    using namespace SetupRemoteParam;
    const auto remote = uint32_t(change.channel);
    const uint32_t remotes = elements[kSetupRemote]->channelCount();
    const int32_t value = change.value;
    switch (change.param) {
    case kSetupRemoteTarget: {
        const int32_t current = cellValue(elements, kSetupRemote, remote, kSetupRemoteTarget);
        if (current == 1)
            writeCell(elements, kSetupRemote, remote, kSetupRemoteTerminal, 0, flags);
        bool otherOnUserLayer = false;
        for (uint32_t other = 0; other < remotes; ++other) {
            if (other == remote)
                continue;
            const int32_t otherTarget = cellValue(elements, kSetupRemote, other, kSetupRemoteTarget);
            if (isExclusiveTarget(value) && isExclusiveTarget(otherTarget))
                writeCell(elements, kSetupRemote, other, kSetupRemoteTarget, 0, flags);
            otherOnUserLayer = otherOnUserLayer || otherTarget == kTargetUserLayer;
        }
        // The last remote leaving the user-assignable layers takes their master solos with it.
        if (current == kTargetUserLayer && !otherOnUserLayer)
            for (uint32_t layer = 0; layer < kUserLayerCount; ++layer)
                for (uint32_t strip = 0; strip < kUserLayerStrips; ++strip)
                    clearLayerMasterSolo(elements, layer, strip, flags, false);
        writeCell(elements, kRemote, remote, RemoteParam::kRemoteTarget, value, flags);
        writeThrough(elements, change, flags);
        return true;
    }
    case kSetupRemoteBank: writeCell(elements, kRemote, remote, RemoteParam::kRemoteBank, value, flags); return true;
    case kSetupRemoteOnLearn:
    case kSetupRemoteFdLearn:
    case kSetupRemoteEncLearn:
        // One learn mode at a time.
        if (value == 1)
            for (uint32_t p = kSetupRemoteOnLearn; p <= kSetupRemoteEncLearn; ++p)
                if (p != uint32_t(change.param))
                    writeCell(elements, kSetupRemote, remote, p, 0, flags);
        return true;
    case kSetupRemoteTerminal:
    case kSetupRemotePortNum: return portCell(elements, change, flags);
    default: return true;
    }
}

bool remoteFunctionRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    using namespace SoloParam;
    if (change.param == 0 && change.value == kRemoteFunctionExclusive) {
        // The remote function takes over the solo and the fader-group masters.
        writeCell(elements, kSetupSolo, 0, kSoloStatus, 0, flags);
        writeCell(elements, kSetupAutomixSetup, 0, AutomixSetupParam::kAutomixAmixEnable, 0, flags);
        elements[kSceneInputGroup]->setValue(0, SceneInGroupParam::kFaderGrpMasterEnable, 0, flags);
        elements[kSceneOutputGroup]->setValue(0, SceneOutGroupParam::kFaderGrpMasterEnable, 0, flags);
        if (!isItemRecall(elements)) {
            for (uint32_t p : {kSoloSolo, kSoloListen, kSoloFollowPan})
                writeCell(elements, kSetupSolo, 0, p, 1, flags);
            elements[kSetupSolo]->setValue(0, kSoloSel, 0, flags);
        }
    }
    writeThrough(elements, change, flags);
    return true;
}

bool remoteFreeChannelRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    using namespace MonitorParam;
    if (change.param == 0) {
        for (uint32_t p : {kMonitorCrMoni, kMonitorCrStereo, kMonitorCrAssign1, kMonitorCrAssign2})
            writeCell(elements, kBackupMonitor, 0, p, 0, flags);
    } else if (change.param == 1) {
        writeCell(elements, kBackupMonitor, 0, kMonitorSelSurr, 0, flags);
    }
    return true;
}

bool machineControlRule(CElement* const*, ChangeRef& change, uint32_t)
{
    return change.param < int32_t(kMachineInTimeFirst) || change.param > int32_t(kMachineOutTimeLast);
}

bool xn520Rule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == 0)
        writeCell(elements, kXN520, uint32_t(change.channel), 0, change.value, flags);
    return true;
}

bool preferenceRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    using namespace PreferenceChannel;
    const auto channel = uint32_t(change.channel);
    if (change.value != 0) {
        if (channel == kSecondSceneBank) {
            if (!makeSecondSceneBank(elements))
                change.value = 0;
        } else if (channel == kFirstExclusive) {
            for (uint32_t c = kFirstExclusive + 1; c <= kLastExclusive; ++c)
                writeCell(elements, kSetupPreference, c, 0, 0, flags);
        } else if (channel > kFirstExclusive && channel <= kLastExclusive) {
            writeCell(elements, kSetupPreference, kFirstExclusive, 0, 0, flags);
        }
        return true;
    }
    // Preference 23 is on exactly when none of 24-30 is.
    if (channel == kFirstExclusive)
        return false;
    if (!anyPreferenceOn(elements, kFirstExclusive + 1, kLastExclusive, channel))
        writeCell(elements, kSetupPreference, kFirstExclusive, 0, 1, flags);
    if (channel == kSecondSceneBank)
        dropSecondSceneBank(elements);
    return true;
}

bool dioRule(CElement* const*, ChangeRef& change, uint32_t)
{
    return change.param != int32_t(DIOParam::kDIOWcMaster) || (change.value != 5 && change.value != 8);
}

bool automixSetupRule(CElement* const* elements, ChangeRef& change, uint32_t)
{
    return change.param != int32_t(AutomixSetupParam::kAutomixAmixEnable) || !remoteFunctionExclusive(elements);
}

bool writeThroughRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    writeThrough(elements, change, flags);
    return true;
}

bool midiPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == int32_t(kPortTerminal) || change.param == int32_t(kPortNumber))
        return portCell(elements, change, flags);
    return true;
}

bool dawCtrlPortRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == int32_t(kPortTerminal) && change.value == kDawTerminalRefused)
        return false;
    return midiPortRule(elements, change, flags);
}

bool cascadeLinkRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == int32_t(kPortTerminal) && change.value >= 2 && change.value <= 4)
        return false;
    return midiPortRule(elements, change, flags);
}

bool timeReferenceRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto param = uint32_t(change.param);
    if (param >= kTimeRefFirstPort && param <= kTimeRefLastPort)
        return portCell(elements, change, flags);
    if (param != kTimeReference)
        return true;
    if (!isItemRecall(elements) && !hasKinds(flags, kFlagKind4 | kFlagTransmit))
        return false;
    const bool wasFree = cellValue(elements, kSetupTimeReference, 0, kTimeReference) == kTimeReferenceOffsetFree;
    if ((change.value == kTimeReferenceOffsetFree) != wasFree) {
        writeCell(elements, kSetupAutomixSetup, 0, AutomixSetupParam::kAutomixOffset, 0, flags);
        writeCell(elements, kAutomixEdit, 0, AutomixEditParam::kEditCpToTime, 0, flags);
    }
    writeThrough(elements, change, flags);
    return true;
}

bool esamSetupRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == int32_t(kParity) && remoteFunctionExclusive(elements))
        writeThrough(elements, change, flags);
    return true;
}

bool lcdRule(CElement* const* elements, ChangeRef& change, uint32_t)
{
    using namespace KeySelectParam;
    if (change.param != 0)
        return true;
    // A remote layer on an exclusive target owns the LCD.
    const int32_t layer = cellValue(elements, kBackupKeySelect, 0, kKeySelectLayer);
    if (layer < kFirstRemoteLayer)
        return true;
    return !isExclusiveTarget(
        cellValue(elements, kSetupRemote, uint32_t(layer - kFirstRemoteLayer), SetupRemoteParam::kSetupRemoteTarget));
}

bool lcdCursorRule(CElement* const*, ChangeRef& change, uint32_t)
{
    if (change.param == 0 && change.value >= kLcdCursorLimit)
        change.value = 0;
    return true;
}

bool unitCopyRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const auto element = uint32_t(change.element);
    const auto param = uint32_t(change.param);
    const bool copied =
        element == kBackupEffect ? param == kEffectMeterPos : param >= kMemEfLibUndoFirst && param <= kMemEfLibUndoLast;
    if (!copied)
        return true;
    for (uint32_t unit = 0; unit < elements[element]->channelCount(); ++unit)
        if (unit != uint32_t(change.channel))
            writeCell(elements, element, unit, param, change.value, flags);
    return true;
}

bool outPortTrimRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param != int32_t(kOutPortTrimInit) || change.value != 1)
        return true;
    // A one-shot trigger: every output port level back to 0, and the trigger never stays on.
    for (uint32_t port = 0; port < elements[kOutPortTrimLevel]->channelCount(); ++port)
        writeCell(elements, kOutPortTrimLevel, port, 0, 0, flags);
    change.value = 0;
    return true;
}
