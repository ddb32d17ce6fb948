// CEffectDisp: the fixed controls of an effect unit (64-131): mix, bypass, tempo, the
// switches, meters, positions and times of particular types. Each control stands for at most
// one cell (or a pair of cells holding a time) and exists only for some types.

#include "effects/CEffectDisp.h"

#include "effects/EffectControls.h"
#include "effects/EffectRecordCells.h"
#include "effects/EffectStatus.h"
#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelStatus.h"
#include "memory/store/CLibraryBase.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>

namespace {

using namespace FixedControl;

// The equaliser's drive switch in its factory preset (algorithm parameter 26).
constexpr int kDriveEntry = 26;

// The type indexes the table with no range check here, so it must already have passed unitType, as
// getControlInfo makes sure before it calls controlExists.
bool hasTempo(int type) { return effectTypeTable[std::size_t(type)].tempoRow != kNoTempoRow; }
bool oneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}
// The range test relies on the three add-on types being numbered without a gap from kPelorum to
// kTurnsonde; controls 109-111 rely on the same order.
bool isSurroundAddOn(int type) { return type >= EffectType::kPelorum && type <= EffectType::kTurnsonde; }

// Does the type have the control? Controls 109-111 answer for all three surround add-ons and
// say their validity themselves.
bool controlExists(int type, int control)
{
    switch (control) {
    case kMix:
    case kBypass: return true;
    case kTempo:
    case kMidiClock:
    case kTapTempo: return hasTempo(type);
    case kPlay:
    case kRecord:
    case kProgress: return type == EffectType::kFreeze;
    case kJoystickLink: return type == EffectType::kReverb51;
    case kTrigger:
    case kReset: return type == EffectType::kAutoPan51;
    case kBandLow:
    case kBandMid:
    case kBandHigh:
    case kGainReductionMeter:
        return oneOf(type, {EffectType::kMultiBandDynamics, EffectType::kComp51, EffectType::kCompand51});
    case kGainReductionSelect: return oneOf(type, {EffectType::kComp51, EffectType::kCompand51});
    case kFlat:
    case kClean:
    case kDrive:
    case kBandChangeWatch: return type == EffectType::kQuenfil8;
    case kSingleGainReductionMeter: return oneOf(type, {53, 55});
    case kDualGainReductionMeter: return oneOf(type, {52, 54});
    default: break;
    }
    // The joystick positions and the add-on controls from 99 on come in runs of numbers, so they
    // are tested as ranges between and after the switches.
    if (control >= kFirstPosition && control <= kLastPosition)
        return type == EffectType::kReverb51;
    switch (control) {
    case 92:
    case 97:
    case 98: return type == EffectType::kPelorum || type == EffectType::kVorbeil;
    case 93:
    case 94:
    case 95:
    case 96:
    case 109:
    case 110:
    case 111: return isSurroundAddOn(type);
    case 102: return type == EffectType::kVorbeil;
    case 107:
    case 108:
    case 131: return type == EffectType::kTurnsonde;
    default: break;
    }
    // 103 is a time made of two cells, while 112-116 each stand for one raw cell. The runs for
    // kVorbeil below are split the same way: 104-106 are times and 117-130 raw cells.
    if ((control >= 99 && control <= 101) || control == 103 || (control >= 112 && control <= 116))
        return type == EffectType::kPelorum;
    if ((control >= 104 && control <= 106) || (control >= 117 && control <= 130))
        return type == EffectType::kVorbeil;
    return false;
}

// A null result means that the control has no name of its own; getControlInfo then leaves
// info.name as the caller passed it.
const char* controlName(int control)
{
    switch (control) {
    case kMix: return "MIX BAL.";
    case kBypass: return "BYPASS";
    case kTempo: return "BPM";
    case kMidiClock: return "MIDI CLK";
    case kTapTempo: return "TAPTEMPO";
    case kPlay: return "PLAY";
    case kRecord: return "REC";
    case kProgress: return "PROGRESS";
    case kJoystickLink:
    case 93: return "JOY CTRL";
    case 73:
    case 74: return "POS";
    case 75:
    case 76: return "ER";
    case 77:
    case 78: return "REV";
    case kTrigger: return "TRIGGER";
    case kReset: return "RESET";
    case kBandLow: return "LOW";
    case kBandMid: return "MID";
    case kBandHigh: return "HIGH";
    case kGainReductionMeter:
    case kSingleGainReductionMeter:
    case kDualGainReductionMeter: return "GR METER";
    case kGainReductionSelect: return "GR SEL";
    case kFlat: return "FLAT";
    case kClean: return "CLEAN";
    case kDrive: return "DRIVE";
    default: return nullptr;
    }
}

// Controls with no special widget fall to kControlValue, including those that have no cell at all,
// so the kind does not prove that there is a value to read.
int controlKind(int control)
{
    switch (control) {
    case kTapTempo: return kControlTapTempo;
    case kPlay: return kControlPlay;
    case kRecord: return kControlRecord;
    case 73:
    case 74: return kControlJoystickPosition;
    case 75:
    case 76: return kControlEarlyReflectionPosition;
    case 77:
    case 78: return kControlReverbPosition;
    case kReset: return kControlResetButton;
    case kGainReductionMeter: return kControlMultiBandMeter;
    case kSingleGainReductionMeter: return kControlGainMeter;
    case kDualGainReductionMeter: return kControlDualGainMeter;
    case kFlat: return kControlFlatButton;
    case kBandChangeWatch: return kControlBandChangeWatch;
    default: return kControlValue;
    }
}

// The cell a control reads, writes and flags.
struct ControlCell
{
    // With -1 the other two members mean nothing. Callers must test this before they look up the
    // element.
    int element = -1; // -1: none
    std::uint32_t param = 0;
    bool channelZero = false; // kBackupKeySelect lives on channel 0 whatever the unit
};

// The stored value is the index, and the array's size also gives the highest value offered to a
// user: four texts, so 3. Adding a source here widens both the text check and the maximum.
constexpr const char* kGainReductionSources[] = {"L + R", "LS+RS", "  C  ", " LFE "};

ControlCell effectCell(int param) { return {kEffect, std::uint32_t(param)}; }
ControlCell backupCell(std::uint32_t param) { return {kBackupEffect, param}; }
// kJoystickLink and control 93 share this one cell on channel 0, so changing the link through one
// unit changes it for the other units too.
ControlCell joystickLinkCell() { return {kBackupKeySelect, KeySelectParam::kKeySelectEffLink, true}; }

// The kEffect parameter that holds the state of a surround add-on (controls 94-96), its
// trigger-flagged time (97), and the value of control 98.
int stateParam(int type) { return type == EffectType::kPelorum ? 32 : 24; }
// These are the high halves of the times of controls 103 and 104, as timeParam gives them: 43 and
// 32. The flag travels in a spare bit of that cell, so whoever writes the time must keep the bit
// and whoever writes the flag must keep the time.
int triggerTimeParam(int type) { return type == EffectType::kPelorum ? 43 : 32; }
int control98Param(int type) { return type == EffectType::kPelorum ? 35 : 26; }

// Maps a control to its single cell. An empty result is normal: buttons, meters and joystick
// positions have no cell here, and the times of 103-106 span two, which getControlInfo and
// setControlValue handle themselves.
ControlCell displayCell(int type, int control)
{
    switch (control) {
    case kMix: return effectCell(EffectParam::kEffectMix);
    case kBypass: return effectCell(EffectParam::kEffectBypass);
    case kTempo: return effectCell(EffectParam::kEffectBPM);
    case kMidiClock: return backupCell(BackupEffectParam::kEffectMidiClkFlag);
    case kPlay: return backupCell(BackupEffectParam::kEffectPlayFlag);
    case kRecord: return backupCell(BackupEffectParam::kEffectRecFlag);
    case kProgress: return backupCell(BackupEffectParam::kEffectRecTimer);
    case kJoystickLink:
    case 93: return joystickLinkCell();
    case kTrigger: return backupCell(BackupEffectParam::kEffectPanTrig);
    case kBandLow:
    case kBandMid:
    // The band switches lie in consecutive cells in the order of their control numbers, so the
    // distance from kBandLow is also the distance from the first cell.
    case kBandHigh: return effectCell(kBandSwitchFirstParam + control - kBandLow);
    case kGainReductionSelect: return backupCell(BackupEffectParam::kEffectGRSelect);
    case kClean:
    case kDrive: return effectCell(kDriveSwitchParam);
    case 94:
    case 95:
    // These three controls share one state cell; each stands for one of its values, which
    // getControlInfo and setControlValue translate.
    case 96: return effectCell(stateParam(type));
    case 97: return effectCell(triggerTimeParam(type));
    case 98: return effectCell(control98Param(type));
    case 102: return effectCell(25);
    case 107:
    case 108:
    // 107 and 108 are the two opposite views of this cell, and 131 gives its plain value.
    case 131: return effectCell(45);
    default: break;
    }
    // Control 114, for example, gives parameter 43 + 2 = 45. In the run below, control 120 gives
    // 32 + 3 = 35, the low half of the time of control 105.
    if (control >= 112 && control <= 116)
        return effectCell(43 + control - 112);
    if (control >= 117 && control <= 130)
        return effectCell(32 + control - 117);
    return {};
}

// The cell a control's flags are tested, marked and cleared on; no cell for the others.
ControlCell flagCell(int type, int control)
{
    switch (control) {
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 78:
    case 103:
    case 104:
    case 105:
    case 106: return {};
    default: return displayCell(type, control);
    }
}

// The kEffect parameters (high, low) of the times of controls 103-106.
int timeParam(int control) { return control == 103 ? 43 : 32 + 2 * (control - 104); }

// Slots 9/10, 12/13 and 16/17 of type 43 show the three positions.
int positionSlot(int control)
{
    // The index is not checked, so the control must lie between kFirstPosition and kLastPosition.
    // The third position, for example, has index 2 and shows slot 12.
    static constexpr int kSlots[] = {9, 10, 12, 13, 16, 17};
    return kSlots[control - kFirstPosition];
}

// Defaults of the surround add-ons' controls without element defaults: positions packed as
// left/right x 127 + front/rear, and the low halves of times in 1/600 s.
std::int32_t surroundDefault(int control)
{
    // 8097 is 63 x 127 + 96, so left/right is centred. 4364 is 34 x 127 + 46 and 11730 is 92 x 127
    // + 46, two points equally far left and right of the centre. 3000 and 6000 are 5 s and 10 s,
    // the low halves of the times of controls 105 and 106.
    switch (control) {
    case 114: return 8097;
    case 115: return 4364;
    case 116: return 11730;
    case 120: return 3000;
    case 122: return 6000;
    case 123: return 4649;
    case 124: return 8730;
    default: return 0;
    }
}

// Only exactly 1 reads as ON; a cell holding any other value shows OFF.
const char* onOff(std::int32_t value) { return value == 1 ? "ON" : "OFF"; }

// The precision cuts the text to eight characters, which with the terminator fills the nine bytes
// of the field.
void setText(char (&out)[9], const char* text) { std::snprintf(out, sizeof out, "%.8s", text); }

// Names are blank padded to eight characters, as the descriptors' names are.
void setName(char (&out)[9], const char* name) { std::snprintf(out, sizeof out, "%-8s", name); }

// A switch stores 1 for any value of 2 or more.
std::int32_t switchValue(std::int32_t value) { return value >= 2 ? 1 : value; }

} // namespace

// Fills just the fields of info that the mask asks for and the control has; the others keep what
// the caller put there. The checks run from the general to the special: the unit's type, the
// control's existence, the controls without a cell of their own, then the common path. A failure
// can come after some fields are already filled, so info should be used only when the result is a
// success.
int CEffectDisp::getControlInfo(int unit, int control, EffectParamInfo& info, std::uint32_t mask)
{
    int type = 0;
    const int known = unitType(unit, type);
    // An unsupported type is still reported to a caller who asked for it, although the call itself
    // fails.
    if (known == kEffectResultBadType && (mask & EffectMask::kType))
        info.type = type;
    if (known != kEffectResultOk)
        return known;
    if (mask & EffectMask::kType)
        info.type = type;
    if (!controlExists(type, control)) {
        // A caller asking for validity gets a success with valid 0, while one who does not ask
        // gets an error. checkControl depends on this difference.
        if (!(mask & EffectMask::kValid))
            return kEffectResultBadType;
        info.valid = 0;
        return kEffectResultOk;
    }
    // The three controls that say which surround add-on is loaded.
    if (control >= 109 && control <= 111) {
        // With the second add-on type loaded, 110 gives 1 == 1 and is valid, while 109 and 111 are
        // not. No value, name or kind is filled for these controls.
        if (mask & EffectMask::kValid)
            info.valid = control - 109 == type - EffectType::kPelorum ? 1 : 0;
        return kEffectResultOk;
    }
    // The positions of the 5.1 reverb are slots shown in a joystick.
    if (control >= kFirstPosition && control <= kLastPosition) {
        // The slot supplies only these fields. Name, validity and kind are held back because the
        // control has its own, which are filled in below once the slot has answered.
        const std::uint32_t slotMask = mask
            & (EffectMask::kValue | EffectMask::kMax | EffectMask::kText | EffectMask::kElement | EffectMask::kUnit
               | EffectMask::kParam);
        const int shown = getParamInfo(unit, positionSlot(control), info, slotMask);
        // The result is tested as a bit, so a success that carries further bits still passes, and
        // it is returned below with those bits intact.
        if (!(shown & kEffectResultOk))
            return shown;
        if (mask & EffectMask::kName)
            setName(info.name, controlName(control));
        if (mask & EffectMask::kValid)
            info.valid = 1;
        if (mask & EffectMask::kKind)
            info.kind = controlKind(control);
        return shown;
    }

    const ControlCell where = displayCell(type, control);
    // From here on the channel, not the unit, addresses the cell; for the joystick link it is 0,
    // and info.unit reports that too.
    const int channel = where.channelZero ? 0 : unit;
    const CElement* target = where.element >= 0 ? element(where.element) : nullptr;
    // A control that has a cell fails if its element cannot be had. One that has no cell goes on,
    // and can still show its name, kind and validity.
    if (where.element >= 0 && !target)
        return kEffectResultNotSupported;
    const bool isTime = control >= 103 && control <= 106;
    std::int32_t value = 0;
    if (isTime) {
        const int high = timeParam(control);
        // The mask strips the trigger flag from the high half; without it a triggered start would
        // read as a far later time.
        value = (cell(kEffect, unit, std::uint32_t(high)) & kTimeHighMask) << kParamBits
            | (cell(kEffect, unit, std::uint32_t(high + 1)) & kParamMask);
    } else if (target) {
        value = target->getValue(std::uint32_t(channel), where.param);
        // Turns the shared state into one lamp per control: state 2 lights 94, 0 lights 95 and 1
        // lights 96. A stored 0 thus makes 95 read 1 and the other two read 0.
        if (control >= 94 && control <= 96)
            value = value == (control == 94 ? 2 : control == 95 ? 0 : 1) ? 1 : 0;
        else if (control == 97)
            value = (value & kTriggerBit) ? 1 : 0;
        else if (control == 107 || control == 108)
            value = value == control - 107 ? 1 : 0;
    }

    // What each control shows besides its value.
    const bool hasValue = target || isTime;
    // Each control listed here must have a case in displayCell, because its maximum is fetched
    // through target without a null check. The same holds for elementDefault further down.
    const bool elementRange = oneOf(control,
                                    {kMix, kBypass, kTempo, kMidiClock, kPlay, kRecord, kProgress, kJoystickLink,
                                     kTrigger, kGainReductionSelect, 93, 98});
    // The rotating add-on's mode is a switch too: 0 CAV, 1 CLV.
    const bool switchRange = oneOf(control, {kBandLow, kBandMid, kBandHigh, kClean, kDrive, kTurnsondeMode});
    // Control 98 takes its maximum from the element but reports no minimum.
    const bool hasMin = (elementRange && control != 98) || switchRange;
    const bool onOffText = oneOf(
        control, {kBypass, kMidiClock, kPlay, kRecord, kJoystickLink, kTrigger, kBandLow, kBandMid, kBandHigh, 93});
    const bool hasText = onOffText || oneOf(control, {kMix, kTempo, kGainReductionSelect});
    const bool elementDefault =
        oneOf(control, {kMix, kBypass, kTempo, kMidiClock, kJoystickLink, kTrigger, kGainReductionSelect, 93});
    const bool hasDefault = elementDefault || switchRange || (control >= 112 && control <= 131);
    const bool namedCell = target != nullptr;
    const char* name = controlName(control);

    if ((mask & EffectMask::kValue) && hasValue)
        info.value = value;
    if ((mask & EffectMask::kMax) && (elementRange || switchRange))
        // The cell keeps any source the console sends; a user picks one of those with a text.
        info.max = switchRange                         ? 1
            : control == kGainReductionSelect ? int(std::size(kGainReductionSources)) - 1
                                              : target->maxValueFor(where.param, std::uint32_t(channel));
    // The tempo is the one control whose range starts above 0.
    if ((mask & EffectMask::kMin) && hasMin)
        info.min = control == kTempo ? 25 : 0;
    if ((mask & EffectMask::kName) && name)
        setName(info.name, name);
    if ((mask & EffectMask::kText) && hasText) {
        char text[16] = {};
        if (onOffText) {
            std::snprintf(text, sizeof text, "%s", onOff(value));
        } else if (control == kMix) {
            std::snprintf(text, sizeof text, "%3d%%", value);
        } else if (control == kTempo) {
            std::snprintf(text, sizeof text, "%3d", value);
        } else {
            // The cell can hold a source without a text. Asking for the text then ends the call
            // here, after value, maximum and name are filled but before the cell's address, the
            // validity and the kind.
            if (value < 0 || value >= int(std::size(kGainReductionSources)))
                return kEffectResultNotUsed;
            std::snprintf(text, sizeof text, "%s", kGainReductionSources[value]);
        }
        setText(info.text, text);
    }
    // The times of 103-106 have a value but no single cell, so no address is reported for them.
    if (namedCell) {
        if (mask & EffectMask::kElement)
            info.element = where.element;
        if (mask & EffectMask::kUnit)
            info.unit = channel;
        if (mask & EffectMask::kParam)
            info.param = std::int32_t(where.param);
    }
    if (mask & EffectMask::kValid)
        info.valid = 1;
    if (mask & EffectMask::kKind)
        info.kind = controlKind(control);
    if ((mask & EffectMask::kDefault) && hasDefault) {
        if (elementDefault) {
            info.defaultValue = target->defaultValue(where.param);
        } else if (control == kClean || control == kDrive) {
            // The default is not a constant: it is read from the factory preset of this type in
            // the effect library. Slots there are numbered one above the preset, hence the + 1,
            // and the entry is counted from kEffectParam1.
            int preset = 0;
            const int found = presetOfType(EffectType::kQuenfil8, preset);
            if (found != kEffectResultOk)
                return found;
            std::int32_t drive = 0;
            if (effectLibrary()->slotValue(std::uint32_t(preset) + 1, kEffect, EffectParam::kEffectParam1 + kDriveEntry,
                                           drive)
                != kStatusOk)
                return kEffectResultNotSupported;
            info.defaultValue = drive;
        } else {
            // Clean and drive were dealt with above, so the switches left here are the band
            // switches and the rotating add-on's mode, which default to off or 0. Raw cells
            // without a listed default get 0 as well.
            info.defaultValue = switchRange ? 0 : surroundDefault(control);
        }
    }
    return kEffectResultOk;
}

// Writes and flag operations act only on a control the unit's type has.
int CEffectDisp::checkControl(int unit, int control, int& type)
{
    // Only validity is asked for, so a control the type lacks comes back as a success with valid 0
    // and is turned into kEffectResultNotUsed below, not into a bad type.
    EffectParamInfo validity;
    const int checked = getControlInfo(unit, control, validity, EffectMask::kValid);
    if (!(checked & kEffectResultOk))
        return checked;
    if (validity.valid != 1)
        return kEffectResultNotUsed;
    // The query above did not ask for the type, so it is fetched here for the caller, who needs it
    // to find the cell.
    return unitType(unit, type);
}

// Simple controls go straight to their cell. Those that affect other parameters, the tempo and the
// times 104-106, go through a copy of the whole record, so that the rules can adjust the related
// entries before anything is written.
int CEffectDisp::setControlValue(int unit, int control, std::int32_t value, std::uint32_t flags)
{
    int type = 0;
    const int checked = checkControl(unit, control, type);
    if (checked != kEffectResultOk)
        return checked;

    // A direct write of one cell: unchanged and locked cells are no failure.
    const auto write = [&](ControlCell where, std::int32_t v) {
        // The element index is used as it stands, so this must only be called with a real cell;
        // controls without one have to leave the switch another way.
        CElement* target = element(where.element);
        if (!target)
            return kEffectResultNotSupported;
        const auto channel = std::uint32_t(where.channelZero ? 0 : unit);
        return storeSucceeded(target->setValue(channel, where.param, v, flags)) ? kEffectResultOk
                                                                                : kEffectResultWriteFailed;
    };
    const ControlCell where = displayCell(type, control);
    switch (control) {
    case kMix:
    case kBypass:
    case kMidiClock:
    case kJoystickLink:
    case kTrigger:
    case kGainReductionSelect:
    case 98:
    case 102:
    // The value is passed on as given; no limit is applied in this method.
    case 131: return write(where, value);
    case kBandLow:
    case kBandMid:
    case kBandHigh:
    case kClean:
    case kDrive:
    // Any value of 2 or more becomes 1, so 5 switches on, while 0 and 1 pass unchanged.
    case 93: return write(where, switchValue(value));
    case kTempo: {
        // changeTempo works on the copy, and if it refuses the value nothing has been written. The
        // tempo cell then gets record.bpm, not the value passed in, so that it agrees with the
        // record. Both writes are tried, and a failure of the record is the one reported first.
        EffectRecord record;
        readRecord(unit, record);
        const int changed = changeTempo(unit, value, record);
        if (changed != kEffectResultOk)
            return changed;
        const int written = writeRecord(unit, record, flags);
        const int stored = write(where, record.bpm);
        return written == kEffectResultOk ? stored : written;
    }
    case 94:
    case 95:
    case 96:
        // These act like radio buttons: a state can be chosen but not switched off, so 0 is
        // refused. Setting 95 to 1 stores state 0.
        if (value != 1)
            return kEffectResultNotUsed;
        return write(where, control == 94 ? 2 : control == 95 ? 0 : 1);
    case 97: {
        // The cell also holds the high half of the time, so it is read first and only the flag is
        // replaced. Just the lowest bit of the value counts: 2 clears the flag.
        const std::int32_t high = cell(kEffect, unit, where.param);
        return write(where, (high & ~kTriggerBit) | ((value & 1) ? kTriggerBit : 0));
    }
    case 103: {
        // The counterpart of control 97: the trigger flag is read and kept while the time around
        // it changes. The low half is written even if the high half failed, and the first failure
        // is returned.
        const std::int32_t high = cell(kEffect, unit, 43);
        const int first = write(effectCell(43), (high & kTriggerBit) | ((value >> kParamBits) & kTimeHighMask));
        const int second = write(effectCell(44), value & kParamMask);
        return first == kEffectResultOk ? second : first;
    }
    case 104:
    case 105:
    case 106: {
        EffectRecord record;
        readRecord(unit, record);
        // Controls 104, 105 and 106 give entries 16, 18 and 20, the high halves of start, transit
        // and end. Only the start's high half carries a trigger flag, so only there is the old bit
        // kept.
        const int entry = 16 + 2 * (control - 104);
        const std::uint16_t keep = control == 104 ? std::uint16_t(record.params[16] & kTriggerBit) : 0;
        record.params[std::size_t(entry)] = std::uint16_t(keep | ((value >> kParamBits) & kTimeHighMask));
        record.params[std::size_t(entry + 1)] = std::uint16_t(value & kParamMask);
        // Must run between storing the time and writing the record: it limits the three times
        // against each other, moves transit and end along with a new start, and works out the
        // closest point again. The entry tells it which time was set.
        vorbeilRules(unit, entry, record);
        return writeRecord(unit, record, flags);
    }
    // This control is lit when the cell holds 0, so the value is inverted: setting it to 0 stores
    // 1, and any other value stores 0. Control 108 writes the same cell the right way round.
    case 107: return write(where, value == 0 ? 1 : 0);
    case 108: return write(where, value > 0 ? 1 : 0);
    default: break;
    }
    if ((control >= 112 && control <= 116) || (control >= 117 && control <= 130))
        return write(where, value);
    // What is left cannot be set here, for example the freeze type's play and record, the meters
    // and the joystick positions.
    return kEffectResultNotUsed;
}

// Common body of the three public flag calls. A test returns the state as 0 or 1 in the same int
// that otherwise carries a result code; mark and clear return result codes only. The clear
// argument matters only for a test, where it is handed on to testFlags.
int CEffectDisp::controlFlags(int unit, int control, std::uint32_t flags, FlagAction action, bool clear)
{
    int type = 0;
    const int checked = checkControl(unit, control, type);
    if (checked != kEffectResultOk)
        return checked;
    CElement* effect = element(kEffect);
    // This control has no cell of its own; it stands for 24 parameters at once, so it can be
    // tested but not marked or cleared directly.
    if (control == kBandChangeWatch) {
        // Any band of the equaliser changed (parameters 16-39).
        if (action != FlagAction::Test)
            return kEffectResultNotUsed;
        bool any = false;
        // The call stands before "|| any" on purpose: the other way round, the first changed band
        // would stop the later ones from being tested, and with clear set their flags would stay
        // behind.
        for (std::uint32_t p = EffectParam::kEffectParam1; p < EffectParam::kEffectParam1 + 24; ++p)
            any = effect->testFlags(std::uint32_t(unit), p, flags, clear) || any;
        return int(any);
    }
    // The freeze type's play, record and progress are the console's to set: test and clear only.
    if (action == FlagAction::Mark && control >= kPlay && control <= kProgress)
        return kEffectResultNotUsed;
    const ControlCell where = flagCell(type, control);
    CElement* target = where.element >= 0 ? element(where.element) : nullptr;
    // Reached by controls without a cell, such as the positions and the times, as well as by an
    // element that cannot be had; both count as not used.
    if (!target)
        return kEffectResultNotUsed;
    // For the joystick link the flags live on channel 0, so clearing them through one unit clears
    // them for the others too.
    const auto channel = std::uint32_t(where.channelZero ? 0 : unit);
    switch (action) {
    case FlagAction::Test: return int(target->testFlags(channel, where.param, flags, clear));
    case FlagAction::Mark:
        return target->mark(channel, where.param, flags) == kStatusOk ? kEffectResultOk : kEffectResultWriteFailed;
    default:
        return target->clearFlags(channel, where.param, flags) == kStatusOk ? kEffectResultOk
                                                                            : kEffectResultWriteFailed;
    }
}

int CEffectDisp::testControlFlags(int unit, int control, std::uint32_t flags, bool clear)
{
    // With clear set, testing and clearing take one call, and a separate clearControlFlags is not
    // needed.
    return controlFlags(unit, control, flags, FlagAction::Test, clear);
}

int CEffectDisp::markControl(int unit, int control, std::uint32_t flags)
{
    return controlFlags(unit, control, flags, FlagAction::Mark, false);
}

int CEffectDisp::clearControlFlags(int unit, int control, std::uint32_t flags)
{
    return controlFlags(unit, control, flags, FlagAction::Clear, false);
}
