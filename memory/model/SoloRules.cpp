#include "memory/model/SoloRules.h"

#include "memory/model/CMixerMemory.h"
#include "memory/model/CellAccessRecording.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/LinkRuleHelpers.h"

namespace {

using namespace SoloOnParam;
using namespace SoloStateParam;

enum SoloKindNumber : int32_t {
    kKindInput = SoloKindCode::kInput,
    kKindOutputMaster = SoloKindCode::kOutputMaster,
    kKindNone = SoloKindCode::kNone,
    kKindInputGroupMaster = SoloKindCode::kInputGroupMaster,
    kKindOutputGroupMaster = SoloKindCode::kOutputGroupMaster,
};

// kSetupSoloMasterOn holds the bus masters first, then the AUX masters.
constexpr uint32_t kMatrixSoloOffset = 16;
constexpr uint32_t kNoElement = kElementCount;
// Channel codes of kUserAssignableLayer.
constexpr int32_t kFirstInputMasterCode = 125;
constexpr int32_t kFirstOutputMasterCode = 133;
constexpr int32_t kLastOutputMasterCode = 136;
// The solo state cells are written without flag kind 64.
constexpr uint32_t kFlagKind64 = 64;

struct SoloKind;
using SoloSet = void (*)(CElement* const* elements, const SoloKind& kind, uint32_t channel, int32_t value,
                         uint32_t flags);

struct SoloKind
{
    uint32_t element;
    uint32_t onParam;
    uint32_t totalParam;
    int32_t number;
    bool inputSide;
    bool outputSide;
    SoloSet set;
};

void setSoloAndTotal(CElement* const* elements, const SoloKind& kind, uint32_t channel, int32_t value, uint32_t flags)
{
    if (writeCell(elements, kind.element, channel, kind.onParam, value, flags) == kStatusOk)
        writeCell(elements, kind.element, channel, kind.totalParam, value, flags);
}

void setNothing(CElement* const*, const SoloKind&, uint32_t, int32_t, uint32_t) {}

// An input's total solo follows the solo of the fader-group master it is assigned to.
void setInputMasterSolo(CElement* const* elements, const SoloKind& kind, uint32_t channel, int32_t value,
                        uint32_t flags)
{
    if (writeCell(elements, kind.element, channel, kind.onParam, value, flags) != kStatusOk)
        return;
    const int32_t assignment = int32_t(channel) + 1;
    for (uint32_t i = 0; i < elements[kInputGroup]->channelCount(); ++i)
        if (cellValue(elements, kInputGroup, i, InGroupParam::kMasterFaderAsgn) == assignment)
            writeCell(elements, kSetupSoloChOn, i, kTotal, value, flags);
}

void setOutputMasterSolo(CElement* const* elements, const SoloKind& kind, uint32_t channel, int32_t value,
                         uint32_t flags)
{
    if (writeCell(elements, kind.element, channel, kind.onParam, value, flags) != kStatusOk)
        return;
    const int32_t assignment = int32_t(channel) + 1;
    for (uint32_t b = 0; b < elements[kBusOutGroup]->channelCount(); ++b)
        if (cellValue(elements, kBusOutGroup, b, OutGroupParam::kMasterFaderAsgn) == assignment)
            writeCell(elements, kSetupSoloMasterOn, b, kTotal, value, flags);
    for (uint32_t a = 0; a < elements[kAUXOutGroup]->channelCount(); ++a)
        if (cellValue(elements, kAUXOutGroup, a, OutGroupParam::kMasterFaderAsgn) == assignment)
            writeCell(elements, kSetupSoloMasterOn, SoloOnParam::kAuxMasterChannel + a, kTotal, value, flags);
}

constexpr SoloKind kSoloKinds[] = {
    {kSetupSoloChOn, kOn, kTotal, kKindInput, true, false, setSoloAndTotal},
    {kSetupSoloMasterOn, kOn, kTotal, kKindOutputMaster, false, true, setSoloAndTotal},
    {0, 0, 0, kKindNone, false, false, setNothing},
    {kSetupGroupSoloChOn, kOn, kTotal, kKindInputGroupMaster, true, false, setInputMasterSolo},
    {kSetupGroupSoloMasterOn, kOn, kTotal, kKindOutputGroupMaster, false, true, setOutputMasterSolo},
};

const SoloKind& soloKind(int32_t number)
{
    return number >= kKindOutputMaster && number <= kKindOutputGroupMaster ? kSoloKinds[number] : kSoloKinds[0];
}

uint32_t channelsOf(CElement* const* elements, uint32_t element) { return elements[element]->channelCount(); }

bool anySet(CElement* const* elements, uint32_t element, uint32_t param)
{
    for (uint32_t c = 0; c < channelsOf(elements, element); ++c)
        if (cellValue(elements, element, c, param) == 1)
            return true;
    return false;
}

bool noneSet(CElement* const* elements, uint32_t element, uint32_t param) { return !anySet(elements, element, param); }

bool anyOutputBackup(CElement* const* elements)
{
    return anySet(elements, kSetupSoloMasterOn, kBackup) || anySet(elements, kSetupGroupSoloMasterOn, kBackup);
}

void clearKind(CElement* const* elements, const SoloKind& kind, uint32_t flags)
{
    for (uint32_t c = 0; c < channelsOf(elements, kind.element); ++c)
        kind.set(elements, kind, c, 0, flags);
}

void clearBackups(CElement* const* elements, uint32_t element, uint32_t flags)
{
    for (uint32_t c = 0; c < channelsOf(elements, element); ++c)
        writeCell(elements, element, c, kBackup, 0, flags);
}

void backupOutputSolos(CElement* const* elements, uint32_t flags)
{
    for (uint32_t element : {kSetupSoloMasterOn, kSetupGroupSoloMasterOn})
        for (uint32_t c = 0; c < channelsOf(elements, element); ++c)
            writeCell(elements, element, c, kBackup, cellValue(elements, element, c, kOn), flags);
}

void restoreOutputSolos(CElement* const* elements, uint32_t flags)
{
    for (const SoloKind* kind : {&kSoloKinds[kKindOutputMaster], &kSoloKinds[kKindOutputGroupMaster]})
        for (uint32_t c = 0; c < channelsOf(elements, kind->element); ++c)
            kind->set(elements, *kind, c, cellValue(elements, kind->element, c, kBackup), flags);
}

void switchSoloKind(CElement* const* elements, const SoloKind& from, const SoloKind& to, uint32_t flags, bool restore)
{
    if (from.number == to.number)
        return;
    if (from.outputSide && to.inputSide)
        backupOutputSolos(elements, flags);
    if (from.number != kKindNone)
        clearKind(elements, from, flags);
    if (!to.outputSide)
        return;
    if (from.number == kKindNone && restore)
        restoreOutputSolos(elements, flags);
    if (!to.inputSide)
        clearBackups(elements, to.element, flags);
}

// The solo state after the last solo of a kind went off: none active, and "soloed" only while
// output solos wait in their backups for the input side to finish.
void writeNoneActive(CElement* const* elements, bool inputSide, uint32_t flags)
{
    writeCell(elements, kBackupSolo, 0, kSoloInOutLocal, kKindNone, flags);
    writeCell(elements, kBackupSolo, 0, kSoloLocal, inputSide && anyOutputBackup(elements) ? 1 : 0, flags);
}

bool partnerSolos(CElement* const* elements, const SoloKind& kind, uint32_t channel)
{
    if (!elements[0]->linkSwitch3())
        return false;
    if (kind.number == kKindInput)
        return isPaired(elements, kInputPair, channel);
    if (kind.number != kKindOutputMaster)
        return false;
    if (channel < SoloOnParam::kAuxMasterChannel)
        return isPaired(elements, kBusPair, channel);
    if (channel < kMatrixSoloOffset)
        return isPaired(elements, kAUXPair, channel - SoloOnParam::kAuxMasterChannel);
    return isPaired(elements, kMatrixPair, channel - kMatrixSoloOffset);
}

bool soloChanged(CElement* const* elements, const ChangeRef& change, const SoloKind& kind, uint32_t flags)
{
    if (cellValue(elements, kSetupSolo, 0, SoloParam::kSoloSolo) == 0)
        return false;
    const auto channel = uint32_t(change.channel);
    const bool withPartner = partnerSolos(elements, kind, channel);
    if (change.value == 1) {
        const SoloKind& active = soloKind(cellValue(elements, kBackupSolo, 0, kSoloInOutLocal));
        if (active.number == kind.number) {
            if (cellValue(elements, kSetupSolo, 0, SoloParam::kSoloSel) == 1 && !elements[0]->isPairing())
                clearKind(elements, kind, flags);
        } else {
            switchSoloKind(elements, active, kind, flags, false);
            writeCell(elements, kBackupSolo, 0, kSoloInOutLocal, kind.number, flags);
            writeCell(elements, kBackupSolo, 0, kSoloLocal, 1, flags);
        }
        kind.set(elements, kind, channel, 1, flags);
        if (withPartner)
            kind.set(elements, kind, partnerOf(channel), 1, flags);
        return true;
    }
    kind.set(elements, kind, channel, 0, flags);
    if (withPartner)
        kind.set(elements, kind, partnerOf(channel), 0, flags);
    if (anySet(elements, kind.element, kind.onParam))
        return true;
    if (kind.outputSide)
        clearBackups(elements, kind.element, flags);
    writeNoneActive(elements, kind.inputSide, flags);
    return true;
}

// The on parameter of a solo kind changed. In fader-release mode a channel whose fader (or, when
// paired, whose partner's fader) is up cannot be soloed; kNoElement leaves out the fader or pair.
bool soloOnChanged(CElement* const* elements, const ChangeRef& change, uint32_t flags, SoloKindNumber kind,
                   uint32_t faderElement, uint32_t pairElement)
{
    if (change.param != int32_t(kOn))
        return true;
    const auto channel = uint32_t(change.channel);
    if (change.value != 0 && faderElement != kNoElement && faderReleaseHolds(elements)) {
        const bool paired = pairElement != kNoElement && isPaired(elements, pairElement, channel);
        if (cellValue(elements, faderElement, channel, FaderParam::kFader) != 0
            || (paired && cellValue(elements, faderElement, partnerOf(channel), FaderParam::kFader) != 0))
            return false;
    }
    return soloChanged(elements, change, kSoloKinds[kind], flags);
}

// The kBackupSolo cells that clearAllSolos resets through their own element, with the flags of
// the change in progress at the moment of each call.
void resetSoloState(CElement* const* elements, uint32_t param, int32_t value)
{
    CElement* state = elements[kBackupSolo];
    if (state->setValueCore(0, param, value, state->currentChangeFlags()) == kStatusOk)
        state->mark(0, param, kFlagsAll & ~kFlagKind64);
}

bool isMasterCode(int32_t code) { return code >= kFirstInputMasterCode && code <= kLastOutputMasterCode; }

// The cell's type also holds negative numbers, which name no channel.
bool isRefusedLayerCode(int32_t code)
{
    return code < 0 || (code >= 49 && code <= 96) || (code >= 113 && code <= 124) || code > kLastOutputMasterCode;
}

bool codeShownElsewhere(CElement* const* elements, int32_t code, uint32_t layer, uint32_t strip)
{
    for (uint32_t l = 0; l < kUserLayerCount; ++l)
        for (uint32_t s = 0; s < kUserLayerStrips; ++s)
            if ((l != layer || s != strip) && cellValue(elements, kUserAssignableLayer, l, s) == code)
                return true;
    return false;
}

} // namespace

void clearAllSolos(CElement* const* elements, uint32_t flags)
{
    clearKind(elements, kSoloKinds[kKindInput], flags);
    clearKind(elements, kSoloKinds[kKindOutputMaster], flags);
    clearBackups(elements, kSetupSoloMasterOn, flags);
    clearKind(elements, kSoloKinds[kKindInputGroupMaster], flags);
    clearKind(elements, kSoloKinds[kKindOutputGroupMaster], flags);
    clearBackups(elements, kSetupGroupSoloMasterOn, flags);

    resetSoloState(elements, kSoloLocal, 0);
    writeCell(elements, kBackupSolo, 0, kSoloGlobal, 0, flags);
    resetSoloState(elements, kSoloInOutLocal, kKindNone);
    writeCell(elements, kBackupSolo, 0, kSoloInOutGlobal, kKindOutputMaster, flags);
    writeCell(elements, kBackupSolo, 0, kSoloInOutGlobalBK, kKindOutputMaster, flags);
}

void clearLayerMasterSolo(CElement* const* elements, uint32_t layer, uint32_t strip, uint32_t flags, bool checkOthers)
{
    const int32_t code = cellValue(elements, kUserAssignableLayer, layer, strip);
    if (!isMasterCode(code))
        return;
    if (checkOthers && codeShownElsewhere(elements, code, layer, strip))
        return;
    const bool outputMaster = code >= kFirstOutputMasterCode;
    const SoloKind& kind = kSoloKinds[outputMaster ? kKindOutputGroupMaster : kKindInputGroupMaster];
    const auto master = uint32_t(code - (outputMaster ? kFirstOutputMasterCode : kFirstInputMasterCode));
    setValueCoreAndMark(elements, kind.element, master, kOn, 0, flags, flags);
    if (!outputMaster)
        return;
    if (writeCell(elements, kind.element, master, kBackup, 0, flags) != kStatusOk)
        return;
    if (anyOutputBackup(elements) || anySet(elements, kSetupSoloChOn, kOn))
        return;
    if (noneSet(elements, kSetupGroupSoloChOn, kOn))
        writeCell(elements, kBackupSolo, 0, kSoloLocal, 0, flags);
}

bool soloSetupRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    using namespace SoloParam;
    switch (change.param) {
    case kSoloSolo:
        if (change.value == 0)
            clearAllSolos(elements, flags);
        return true;
    case kSoloSel: clearAllSolos(elements, flags); return true;
    case kSoloAUXLink:
        if (change.value == 1)
            clearAllSolos(elements, flags);
        return true;
    case kSoloStatus:
        if (change.value == 1) {
            if (cellValue(elements, kSetupRemoteFunc, 0, 0) == kRemoteFunctionExclusive)
                return false;
            writeCell(elements, kSetupSolo, 0, kSoloFaderRelease, 0, flags);
        }
        return true;
    case kSoloFaderRelease:
        if (!isItemRecall(elements) && cellValue(elements, kSetupSolo, 0, kSoloStatus) == 1)
            return false;
        if (change.value == 1)
            clearAllSolos(elements, flags);
        return true;
    default: return true;
    }
}

bool inputSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == int32_t(kSafe))
        return mirrorToPartner(elements, change, kInputPair, flags);
    return soloOnChanged(elements, change, flags, kKindInput, kInputFader, kInputPair);
}

bool outputSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return soloOnChanged(elements, change, flags, kKindOutputMaster, kNoElement, kNoElement);
}

bool inputMasterSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return soloOnChanged(elements, change, flags, kKindInputGroupMaster, kInFaderGrpMaster, kNoElement);
}

bool outputMasterSoloRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    return soloOnChanged(elements, change, flags, kKindOutputGroupMaster, kNoElement, kNoElement);
}

bool soloStateRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    if (change.param == int32_t(kSoloInOutGlobalBK))
        return false;
    if (change.param != int32_t(kSoloInOutGlobal))
        return true;
    const int32_t value = change.value;
    if (value == kKindNone)
        return false;
    const uint32_t stateFlags = flags & ~kFlagKind64;
    if (value == kKindOutputMaster || value == kKindOutputGroupMaster)
        writeCell(elements, kBackupSolo, 0, kSoloInOutGlobalBK, value, stateFlags);
    if (cellValue(elements, kBackupSolo, 0, kSoloLocal) != 0) {
        const SoloKind& to = soloKind(value);
        switchSoloKind(elements, soloKind(cellValue(elements, kBackupSolo, 0, kSoloInOutLocal)), to, flags, true);
        if (noneSet(elements, to.element, to.onParam)) {
            writeNoneActive(elements, true, stateFlags);
        } else {
            writeCell(elements, kBackupSolo, 0, kSoloInOutLocal, to.number, stateFlags);
            writeCell(elements, kBackupSolo, 0, kSoloLocal, 1, stateFlags);
        }
    }
    // A move between the two input kinds or the two output kinds keeps the console's group mark.
    const int32_t stored = cellValue(elements, kBackupSolo, 0, kSoloInOutGlobal);
    const bool sameSide = (stored == kKindInput && value == kKindInputGroupMaster)
        || (stored == kKindInputGroupMaster && value == kKindInput)
        || (stored == kKindOutputMaster && value == kKindOutputGroupMaster)
        || (stored == kKindOutputGroupMaster && value == kKindOutputMaster);
    writeCell(elements, kBackupSolo, 0, kSoloInOutGlobal, value, sameSide ? flags & ~kFlagGroup : flags);
    return false;
}

bool userLayerRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    const int32_t code = change.value;
    if (isRefusedLayerCode(code))
        return false;
    const auto layer = uint32_t(change.channel);
    const auto strip = uint32_t(change.param);
    if (code != 0)
        for (uint32_t s = 0; s < kUserLayerStrips; ++s)
            if (s != strip && cellValue(elements, kUserAssignableLayer, layer, s) == code)
                writeCell(elements, kUserAssignableLayer, layer, s, 0, flags);
    clearLayerMasterSolo(elements, layer, strip, flags, true);
    return true;
}

int32_t localSoloKind(const CMixerMemory& memory)
{
    // Not a read a rule decides from: an edit that leaves the kind alone reads it at no end.
    const CellAccessRecording::Pause upkeep;
    return memory.element(kBackupSolo)->getValue(0, kSoloInOutLocal);
}

void followLocalSoloKind(CMixerMemory& memory, int32_t localBefore, uint32_t flags)
{
    const int32_t local = localSoloKind(memory);
    if (local == localBefore)
        return;
    CElement* state = memory.element(kBackupSolo);
    const int32_t global = state->getValue(0, kSoloInOutGlobal);
    int32_t follow = local;
    if (local == kKindNone) {
        if (global != kKindInput && global != kKindInputGroupMaster)
            return;
        follow = state->getValue(0, kSoloInOutGlobalBK) == kKindOutputGroupMaster ? kKindOutputGroupMaster
                                                                                  : kKindOutputMaster;
    }
    // The kind's rule stores it itself and refuses the write.
    if (follow != global)
        state->setValue(0, kSoloInOutGlobal, follow, flags);
}
