#include "effects/CEffectDisp.h"

#include "effects/EffectControls.h"
#include "effects/EffectParamLookup.h"
#include "effects/EffectRecordCells.h"
#include "effects/EffectStatus.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CLibraryBase.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kFirstParam = EffectParam::kEffectParam1;
constexpr std::uint16_t kFirstFreezeTime = 139;
constexpr std::uint16_t kLastFreezeTime = 141;

// Preset n of a library is its slot n + 1; slot 0 is the undo slot.
std::uint32_t presetSlot(int preset) { return std::uint32_t(preset) + 1; }

bool isSlot(int control) { return control >= 0 && control < kEffectSlotCount; }

bool isFixedControl(int control) { return control >= kFirstFixedControl && control <= kLastEffectControl; }

// Slots and fixed controls have operations of their own; other indices are no control.
template <class OnSlot, class OnFixed>
int byControl(int control, OnSlot&& onSlot, OnFixed&& onFixed)
{
    if (isSlot(control))
        return onSlot();
    if (isFixedControl(control))
        return onFixed();
    return kEffectResultNotUsed;
}

bool succeeded(int result) { return (result & kEffectResultOk) != 0; }

// A switch turns on only for exactly 1 and off only for exactly 0; other values stay.
std::int32_t switched(std::int32_t current, std::int32_t on)
{
    if (current == 0 && on == 1)
        return 1;
    if (current == 1 && on == 0)
        return 0;
    return current;
}

// The cells the type writes beyond its parameter count: (first record entry, first kEffect
// parameter, count).
struct ExtraCells
{
    int firstEntry;
    int firstParam;
    int count;
};

ExtraCells extraCellsOf(int type)
{
    switch (type) {
    case EffectType::kMultiBandDynamics:
    case EffectType::kComp51:
    case EffectType::kCompand51: return {29, 45, 3}; // the band switches
    case EffectType::kSpoolard: return {11, 27, 2};  // the last record level and the level sum
    case EffectType::kVorbeil: return {16, 32, 14};
    default: return {0, 0, 0};
    }
}

} // namespace

std::unique_ptr<CEffectDisp> CEffectDisp::create(CElement* const* elements)
{
    auto catalogue = std::make_unique<CEffectDisp>();
    catalogue->attach(elements);
    return catalogue;
}

CEffectDisp::~CEffectDisp() = default;

void CEffectDisp::attach(CElement* const* elements) { m_elements = elements; }

CElement* CEffectDisp::element(int index) const
{
    return m_elements && index >= 0 && index < int(kElementCount) ? m_elements[index] : nullptr;
}

int CEffectDisp::unitType(int unit, int& type) const
{
    const CElement* effect = element(kEffect);
    if (!effect)
        return kEffectResultNotSupported;
    if (unit < 0 || unit >= kEffectUnitCount)
        return kEffectResultNotUsed;
    type = effect->getValue(std::uint32_t(unit), EffectParam::kEffectType);
    return effectTypeDesc(type) ? kEffectResultOk : kEffectResultBadType;
}

CLibraryBase* CEffectDisp::effectLibrary() const
{
    const CElement* effect = element(kEffect);
    return effect && effect->owner() ? dynamic_cast<CLibraryBase*>(effect->owner()->library(kLibraryEffect)) : nullptr;
}

int CEffectDisp::slotParam(int unit, int slot, int& type, int& param) const
{
    const int known = unitType(unit, type);
    if (known != kEffectResultOk)
        return known;
    param = paramNumber(type, slot);
    return param < effectTypeTable[type].paramCount ? kEffectResultOk : kEffectResultNotUsed;
}

EffectFormatContext CEffectDisp::formatContext() const { return effectFormatContext(m_elements); }

// ---- dispatch by control index

int CEffectDisp::getInfo(int unit, int control, EffectParamInfo& info, std::uint32_t mask)
{
    const int result = byControl(
        control, [&] { return getParamInfo(unit, control, info, mask); },
        [&] { return getControlInfo(unit, control, info, mask); });
    if (mask & EffectMask::kResult)
        info.result = result;
    return result;
}

int CEffectDisp::setValue(int unit, int control, std::int32_t value, std::uint32_t flags)
{
    return byControl(
        control, [&] { return setParamValue(unit, control, value, flags); },
        [&] { return setControlValue(unit, control, value, flags); });
}

int CEffectDisp::stepValue(int unit, int control, std::int32_t delta, std::uint32_t flags)
{
    std::int32_t value = 0;
    const int read = readCell(unit, control, value);
    if (read != kEffectResultOk)
        return read;
    return setValue(unit, control, value + delta, flags);
}

int CEffectDisp::setSwitch(int unit, int control, std::int32_t on, std::uint32_t flags)
{
    if (control == FixedControl::kMix || control == FixedControl::kTempo)
        return kEffectResultNotUsed;
    std::int32_t value = 0;
    const int read = readCell(unit, control, value);
    if (read != kEffectResultOk)
        return read;
    return setValue(unit, control, switched(value, on), flags);
}

// The current value of a slot, or of a fixed control that can be stepped or switched.
int CEffectDisp::readCell(int unit, int control, std::int32_t& value)
{
    int type = 0;
    if (isSlot(control)) {
        int param = 0;
        const int found = slotParam(unit, control, type, param);
        if (found != kEffectResultOk)
            return found;
        EffectRecord record;
        readRecord(unit, record);
        return paramValue(param, record, value);
    }
    const int known = unitType(unit, type);
    if (known != kEffectResultOk)
        return known;
    int elementIndex = kEffect;
    int param = 0;
    int channel = unit;
    using namespace FixedControl;
    switch (control) {
    case kMix: param = EffectParam::kEffectMix; break;
    case kBypass: param = EffectParam::kEffectBypass; break;
    case kTempo: param = EffectParam::kEffectBPM; break;
    case kMidiClock:
        elementIndex = kBackupEffect;
        param = BackupEffectParam::kEffectMidiClkFlag;
        break;
    case kJoystickLink:
        elementIndex = kBackupKeySelect;
        param = KeySelectParam::kKeySelectEffLink;
        channel = 0;
        break;
    case kTrigger:
        elementIndex = kBackupEffect;
        param = BackupEffectParam::kEffectPanTrig;
        break;
    case kBandLow:
    case kBandMid:
    case kBandHigh: param = kBandSwitchFirstParam + control - kBandLow; break;
    case kGainReductionSelect:
        elementIndex = kBackupEffect;
        param = BackupEffectParam::kEffectGRSelect;
        break;
    default: return kEffectResultNotUsed;
    }
    const CElement* cell = element(elementIndex);
    if (!cell)
        return kEffectResultNotSupported;
    value = cell->getValue(std::uint32_t(channel), std::uint32_t(param));
    return kEffectResultOk;
}

int CEffectDisp::testFlags(int unit, int control, std::uint32_t flags, bool clear)
{
    return byControl(
        control, [&] { return testParamFlags(unit, control, flags, clear); },
        [&] { return testControlFlags(unit, control, flags, clear); });
}

int CEffectDisp::mark(int unit, int control, std::uint32_t flags)
{
    return byControl(
        control, [&] { return markParam(unit, control, flags); }, [&] { return markControl(unit, control, flags); });
}

int CEffectDisp::clearFlags(int unit, int control, std::uint32_t flags)
{
    return byControl(
        control, [&] { return clearParamFlags(unit, control, flags); },
        [&] { return clearControlFlags(unit, control, flags); });
}

// ---- the algorithm-parameter slots

int CEffectDisp::getParamInfo(int unit, int slot, EffectParamInfo& info, std::uint32_t mask)
{
    int type = 0;
    const int known = unitType(unit, type);
    if (known == kEffectResultBadType && (mask & EffectMask::kType))
        info.type = type;
    if (known != kEffectResultOk)
        return known;
    if (mask & EffectMask::kType)
        info.type = type;
    const int param = paramNumber(type, slot);
    if (param >= effectTypeTable[type].paramCount) {
        if (param == kEmptySlot && (mask & EffectMask::kValid)) {
            info.valid = 0;
            return kEffectResultOk;
        }
        return kEffectResultNotUsed;
    }
    EffectRecord record;
    readRecord(unit, record);

    int result = kEffectResultOk;
    // Each field joins its bits into the result; the first failure ends the request.
    const auto join = [&result](int step) {
        result |= step;
        return succeeded(step);
    };
    if (mask & EffectMask::kValue) {
        const int value = paramValue(param, record, info.value);
        if (!join(value))
            return value;
    }
    if (mask & EffectMask::kMax) {
        const int max = paramMax(type, param, info.max);
        if (!join(max))
            return max;
    }
    if (mask & EffectMask::kMin)
        info.min = 0;
    if (mask & EffectMask::kName) {
        std::memset(info.name, 0, sizeof info.name);
        const int named = paramName(type, param, info.name);
        if (!join(named))
            return named;
    }
    if (mask & EffectMask::kText) {
        std::memset(info.text, 0, sizeof info.text);
        const int text = valueText(param, record, info.text);
        if (!join(text))
            return text;
    }
    if (mask & EffectMask::kElement)
        info.element = kEffect;
    if (mask & EffectMask::kUnit)
        info.unit = unit;
    if (mask & EffectMask::kParam)
        info.param = int(kFirstParam) + param;
    if (mask & EffectMask::kValid)
        info.valid = 1;
    if (mask & EffectMask::kKind)
        info.kind = kControlValue;
    if (mask & EffectMask::kDefault) {
        int preset = 0;
        const int found = presetOfType(type, preset);
        if (!succeeded(found))
            return found;
        // The type's factory preset holds its defaults; only the cells of this value are read.
        CLibraryBase* library = effectLibrary();
        EffectRecord defaults = record;
        const ParamCells cells = cellsOf(type, param);
        for (int i = cells.first; i < cells.first + cells.count; ++i) {
            std::int32_t value = 0;
            if (library->slotValue(presetSlot(preset), kEffect, kFirstParam + std::uint32_t(i), value) != kStatusOk)
                return kEffectResultNotSupported;
            defaults.params[std::size_t(i)] = std::uint16_t(value);
        }
        const int shown = paramValue(param, defaults, info.defaultValue);
        if (!join(shown))
            return shown;
    }
    return result;
}

int CEffectDisp::setParamValue(int unit, int slot, std::int32_t value, std::uint32_t flags)
{
    int type = 0;
    int param = 0;
    const int found = slotParam(unit, slot, type, param);
    if (found != kEffectResultOk)
        return found;
    EffectRecord record;
    readRecord(unit, record);
    const int constrained = constrain(unit, param, value, record);
    if (!succeeded(constrained))
        return constrained;
    return writeRecord(unit, record, flags);
}

int CEffectDisp::slotFlags(int unit, int slot, std::uint32_t flags, FlagAction action, bool clear)
{
    int type = 0;
    int param = 0;
    const int found = slotParam(unit, slot, type, param);
    if (found != kEffectResultOk)
        return found;
    CElement* effect = element(kEffect);
    const auto channel = std::uint32_t(unit);
    ParamCells cells = cellsOf(type, param);
    // The freeze times in ms share their cells with the sample-count slots; testing them must
    // leave the marks for those slots to see.
    const std::uint16_t own = algorithmDescriptor(type, param);
    if (action == FlagAction::Test && own >= kFirstFreezeTime && own <= kLastFreezeTime)
        clear = false;
    bool any = false;
    int result = kEffectResultOk;
    for (int p = cells.first; p < cells.first + cells.count; ++p) {
        const std::uint32_t cell = kFirstParam + std::uint32_t(p);
        switch (action) {
        case FlagAction::Test: any = effect->testFlags(channel, cell, flags, clear) || any; break;
        case FlagAction::Mark:
            if (effect->mark(channel, cell, flags) != kStatusOk)
                result = kEffectResultWriteFailed;
            break;
        case FlagAction::Clear:
            if (effect->clearFlags(channel, cell, flags) != kStatusOk)
                result = kEffectResultWriteFailed;
            break;
        }
    }
    return action == FlagAction::Test ? int(any) : result;
}

int CEffectDisp::testParamFlags(int unit, int slot, std::uint32_t flags, bool clear)
{
    return slotFlags(unit, slot, flags, FlagAction::Test, clear);
}

int CEffectDisp::markParam(int unit, int slot, std::uint32_t flags)
{
    return slotFlags(unit, slot, flags, FlagAction::Mark, false);
}

int CEffectDisp::clearParamFlags(int unit, int slot, std::uint32_t flags)
{
    return slotFlags(unit, slot, flags, FlagAction::Clear, false);
}

// ---- the unit's working copy

int CEffectDisp::readRecord(int unit, EffectRecord& record)
{
    int type = 0;
    const int known = unitType(unit, type);
    if (known != kEffectResultOk && known != kEffectResultBadType)
        return known;
    const CElement* effect = element(kEffect);
    const auto channel = std::uint32_t(unit);
    const auto value = [&](std::uint32_t param) { return effect->getValue(channel, param); };
    record.type = std::uint8_t(value(EffectParam::kEffectType));
    record.bypass = std::uint8_t(value(EffectParam::kEffectBypass));
    record.bpm = std::uint16_t(value(EffectParam::kEffectBPM));
    record.mix = std::uint8_t(value(EffectParam::kEffectMix));
    record.utility = std::uint8_t(value(EffectParam::kEffectUtility));
    for (int i = 0; i < kAlgorithmParamCount; ++i)
        record.params[std::size_t(i)] = std::uint16_t(value(kFirstParam + std::uint32_t(i)));
    return known;
}

int CEffectDisp::writeRecord(int unit, const EffectRecord& record, std::uint32_t flags)
{
    int type = 0;
    const int known = unitType(unit, type);
    if (known != kEffectResultOk)
        return known;
    CElement* effect = element(kEffect);
    const auto channel = std::uint32_t(unit);
    int result = kEffectResultOk;
    const int count = effectTypeTable[type].paramCount;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t cell = kFirstParam + std::uint32_t(i);
        const ModelStatus status = effect->setValueCore(channel, cell, record.params[std::size_t(i)], kFlagsAll);
        if (!storeSucceeded(status))
            result = kEffectResultWriteFailed;
        if (status != kStatusOk)
            continue;
        // Either half of a wide value that changes sends both.
        const ParamCells cells = cellsOf(type, i);
        for (int p = cells.first; p < cells.first + cells.count; ++p)
            effect->mark(channel, kFirstParam + std::uint32_t(p), flags);
    }
    const ExtraCells extra = extraCellsOf(type);
    for (int i = 0; i < extra.count; ++i) {
        const ModelStatus status = effect->setValue(channel, std::uint32_t(extra.firstParam + i),
                                                    record.params[std::size_t(extra.firstEntry + i)], flags);
        if (!storeSucceeded(status))
            result = kEffectResultWriteFailed;
    }
    return result;
}

void CEffectDisp::syncMirror(int unit)
{
    EffectRecord record;
    if (readRecord(unit, record) == kEffectResultOk)
        writeMirror(unit, record, kAlgorithmParamCount, kFlagsAllButTransmit);
}

std::int32_t CEffectDisp::cell(int elementIndex, int channel, std::uint32_t param) const
{
    const CElement* target = element(elementIndex);
    return target ? target->getValue(std::uint32_t(channel), param) : 0;
}

void CEffectDisp::storeCell(int elementIndex, int channel, std::uint32_t param, std::int32_t value, std::uint32_t flags)
{
    if (CElement* target = element(elementIndex))
        target->setValue(std::uint32_t(channel), param, value, flags);
}

void CEffectDisp::readMirror(int unit, EffectRecord& record) const
{
    for (int i = 0; i < kAlgorithmParamCount; ++i)
        record.params[std::size_t(i)] =
            std::uint16_t(cell(kBackupEffect, unit, BackupEffectParam::kEffectTempoBasePrm1 + std::uint32_t(i)));
    record.bpm = std::uint16_t(cell(kBackupEffect, unit, BackupEffectParam::kEffectTempoBaseBPM));
}

void CEffectDisp::writeMirror(int unit, const EffectRecord& record, int count, std::uint32_t flags)
{
    for (int i = 0; i < count; ++i)
        storeCell(kBackupEffect, unit, BackupEffectParam::kEffectTempoBasePrm1 + std::uint32_t(i),
                  record.params[std::size_t(i)], flags);
    storeCell(kBackupEffect, unit, BackupEffectParam::kEffectTempoBaseBPM, record.bpm, flags);
}

// ---- lookups

int CEffectDisp::paramName(int type, int param, char (&out)[9]) { return ::paramName(type, param, out); }

int CEffectDisp::valueText(int param, const EffectRecord& record, EffectText& out)
{
    return effectValueText(param, record, out, formatContext());
}

int CEffectDisp::paramMax(int type, int param, std::int32_t& out) { return ::paramMax(type, param, out); }

int CEffectDisp::paramValue(int param, const EffectRecord& record, std::int32_t& out)
{
    return ::paramValue(param, record, out);
}

int CEffectDisp::presetOfType(int type, int& index)
{
    index = 0;
    CLibraryBase* library = effectLibrary();
    if (!effectTypeDesc(type) || !library)
        return kEffectResultBadType;
    for (int preset = 0; preset < int(library->presetCount()); ++preset) {
        std::int32_t presetType = -1;
        if (library->slotValue(presetSlot(preset), kEffect, EffectParam::kEffectType, presetType) == kStatusOk
            && presetType == type) {
            index = preset;
            return kEffectResultOk;
        }
    }
    return kEffectResultBadType;
}
