/*
 * Translates between an effect's control numbers and the memory cells behind them, in both
 * directions and without keeping any state. A control number is either a slot, looked up in the
 * type's parameter table, or a fixed control, whose cell depends on the type. From a cell, the
 * algorithm parameters are tried first and the remaining cells are matched against the fixed
 * controls. The status tells a found cell, a control that exists without a cell, a control the
 * type lacks and an unknown type apart.
 */
#include "effects/EffectAddressMap.h"

#include "effects/EffectControls.h"
#include "effects/EffectStatus.h"
#include "effects/EffectTables.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

namespace {

// Indexes the table directly, so the type must already have passed the effectTypeDesc test, as it
// has in both callers.
bool hasTempoRow(int type) { return effectTypeTable[type].tempoRow != kNoTempoRow; }

bool isMultiBand(int type) { return type >= 49 && type <= 51; }

// Narrower than isMultiBand: type 49 has the band switches but no gain reduction select.
bool hasGainSelect(int type) { return type == 50 || type == 51; }

int cell(EffectCell& out, int element, int param)
{
    out = {element, param};
    return kEffectResultOk;
}

// The output is kNoEffectCell either way; only the status says whether the type has the control.
int noCell(EffectCell& out, bool exists)
{
    out = kNoEffectCell;
    return exists ? kEffectMapNoCell : kEffectMapNone;
}

int control(EffectControlPair& out, int first, int second = kNoEffectControl)
{
    out = {first, second};
    return kEffectResultOk;
}

int noControl(EffectControlPair& out)
{
    out = {kNoEffectControl, kNoEffectControl};
    return kEffectMapNone;
}

} // namespace

// For an unknown type the output is left unwritten, so callers must check the status before using
// it.
int fixedControlAddress(int type, int c, EffectCell& out)
{
    if (!effectTypeDesc(type))
        return kEffectResultBadType;
    using namespace FixedControl;
    switch (c) {
    case kMix: return cell(out, kEffect, EffectParam::kEffectMix);
    case kBypass: return cell(out, kEffect, EffectParam::kEffectBypass);
    case kTempo: return hasTempoRow(type) ? cell(out, kEffect, EffectParam::kEffectBPM) : noCell(out, false);
    case kMidiClock:
        return hasTempoRow(type) ? cell(out, kBackupEffect, BackupEffectParam::kEffectMidiClkFlag) : noCell(out, false);
    // Tap tempo has no cell even where the type supports it, so the answer is kEffectMapNoCell or
    // kEffectMapNone, never a cell.
    case kTapTempo: return noCell(out, hasTempoRow(type));
    case kPlay:
    case kRecord:
    case kProgress: return noCell(out, type == EffectType::kFreeze);
    case kJoystickLink:
        return type == EffectType::kReverb51 ? cell(out, kBackupKeySelect, KeySelectParam::kKeySelectEffLink)
                                             : noCell(out, false);
    case kTrigger:
        return type == EffectType::kAutoPan51 ? cell(out, kBackupEffect, BackupEffectParam::kEffectPanTrig)
                                              : noCell(out, false);
    case kReset: return noCell(out, type == EffectType::kAutoPan51);
    case kBandLow:
    case kBandMid:
    case kBandHigh:
        // The offset from kBandLow picks the switch: the low band gets kBandSwitchFirstParam
        // itself, and the others follow by the distance of their control numbers.
        return isMultiBand(type) ? cell(out, kEffect, kBandSwitchFirstParam + c - kBandLow) : noCell(out, false);
    case kGainReductionMeter: return noCell(out, isMultiBand(type));
    case kGainReductionSelect:
        return hasGainSelect(type) ? cell(out, kBackupEffect, BackupEffectParam::kEffectGRSelect) : noCell(out, false);
    case kFlat:
    case kBandChangeWatch: return noCell(out, type == EffectType::kQuenfil8);
    // Both controls lead to the same cell, so the address alone does not tell which of the two was
    // meant.
    case kClean:
    case kDrive: return type == EffectType::kQuenfil8 ? cell(out, kEffect, kDriveSwitchParam) : noCell(out, false);
    case kSingleGainReductionMeter: return noCell(out, type == 53 || type == 55);
    case kDualGainReductionMeter: return noCell(out, type == 52 || type == 54);
    default:
        // The positions form one run of control numbers, tested as a range here instead of as
        // separate cases.
        if (c >= kFirstPosition && c <= kLastPosition)
            return noCell(out, type == EffectType::kReverb51);
        return noCell(out, false);
    }
}

int controlToParam(int type, int c, EffectCell& out)
{
    if (!effectTypeDesc(type))
        return kEffectResultBadType;
    // Slots are numbered from 0, and the table turns a slot into an algorithm parameter, counted
    // from kEffectParam1. An empty slot is reported as a control the type lacks.
    if (c >= 0 && c < kEffectSlotCount) {
        const std::uint8_t p = paramNumber(type, c);
        if (p == kEmptySlot)
            return noCell(out, false);
        return cell(out, kEffect, EffectParam::kEffectParam1 + p);
    }
    if (c >= kFirstFixedControl && c <= kLastEffectControl)
        return fixedControlAddress(type, c, out);
    // Reached by negative numbers and by those outside both the slot and the fixed ranges.
    return noCell(out, false);
}

// The reverse of fixedControlAddress for the cells listed here. The same type conditions apply, so
// a cell that exists in memory but has no meaning for the type yields no control.
int paramToFixedControl(int type, EffectCell at, EffectControlPair& out)
{
    if (!effectTypeDesc(type))
        return kEffectResultBadType;
    using namespace FixedControl;
    if (at.element == kEffect) {
        switch (at.param) {
        case EffectParam::kEffectMix: return control(out, kMix);
        case EffectParam::kEffectBypass: return control(out, kBypass);
        case EffectParam::kEffectBPM: return hasTempoRow(type) ? control(out, kTempo) : noControl(out);
        default: return noControl(out);
        }
    }
    if (at.element == kBackupEffect) {
        switch (at.param) {
        case BackupEffectParam::kEffectMidiClkFlag:
            return hasTempoRow(type) ? control(out, kMidiClock) : noControl(out);
        case BackupEffectParam::kEffectPanTrig:
            return type == EffectType::kAutoPan51 ? control(out, kTrigger) : noControl(out);
        case BackupEffectParam::kEffectGRSelect:
            return hasGainSelect(type) ? control(out, kGainReductionSelect) : noControl(out);
        default: return noControl(out);
        }
    }
    if (at.element == kBackupKeySelect && at.param == KeySelectParam::kKeySelectEffLink
        && type == EffectType::kReverb51)
        return control(out, kJoystickLink);
    return noControl(out);
}

int paramToControl(int type, EffectCell at, EffectControlPair& out)
{
    if (!effectTypeDesc(type))
        return kEffectResultBadType;
    const int first = EffectParam::kEffectParam1;
    // The range is half open: an offset of kAlgorithmParamCount is already outside and goes to the
    // fixed controls below.
    if (at.element == kEffect && at.param >= first && at.param < first + kAlgorithmParamCount) {
        // paramControl takes the offset, so kEffectParam1 itself is asked for as 0, whereas the
        // mode test below compares the full parameter number.
        const int c = paramControl(type, at.param - first);
        // The rotating add-on's mode lies past its algorithm parameters; a fixed control shows it.
        if (c == kNoControl && type == EffectType::kTurnsonde && at.param == kTurnsondeModeParam)
            return control(out, FixedControl::kTurnsondeMode);
        // An algorithm parameter without a control ends here and is not tried as a fixed control.
        if (c == kNoControl)
            return noControl(out);
        // The freeze times are shown in ms by controls 5-7 and as sample counts by slots 9-11.
        if (type == EffectType::kFreeze && c >= 5 && c <= 7)
            return control(out, c, c + 4);
        // The second half of the pair stays kNoEffectControl; only the freeze times above fill it,
        // as with control 5 paired with 9.
        return control(out, c);
    }
    return paramToFixedControl(type, at, out);
}
