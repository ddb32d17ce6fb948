// Ranges, defaults and nominal values of cells, the effect element, and the factory patch.

#include "effects/EffectAddressMap.h"
#include "effects/EffectControls.h"
#include "effects/EffectParamInfo.h"
#include "effects/EffectPlacement.h"
#include "effects/EffectStatus.h"
#include "effects/EffectTables.h"
#include "effects/EffectUnitTexts.h"
#include "effects/IEffectCatalogue.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/ApiTables.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/FactoryDataTable.h"
#include "memory/model/MemoryServices.h"
#include "memory/store/CLibraryBase.h"

#include <algorithm>
#include <iterator>

namespace {

bool isCompressor(int element)
{
    return element == kInputComp || element == kBusComp || element == kAUXComp || element == kMatrixComp
        || element == kStereoComp;
}

bool isGEQGain(int element, int param) { return element == kGEQ && param >= kGEQGain1 && param <= kGEQGain31; }

using GeqParam::GainRange;

// The band gains' range set by kGEQLimitType; none for an unknown type.
const GainRange* geqGainRange(const CElement* geq, int channel)
{
    const int type = geq->getValue(uint32_t(channel), kGEQLimitType);
    return type >= 0 && type < int(std::size(GeqParam::kGainRanges)) ? &GeqParam::kGainRanges[type] : nullptr;
}

} // namespace

// ---- the effect element

bool TMemAPI::effectControl(int element, int param, int unit, EffectControl& out)
{
    // Finds the catalogue control behind a cell in two steps. paramToControl gives one or two
    // controls for the effect type loaded in the unit; mapping the first one back with
    // controlToParam then tells which of the two owns the parameter. If the first maps back to
    // parameter 10 and 11 was asked for, the second control is taken. The method takes no lock
    // itself; the callers here hold m_mutex.
    const CElement* effect = elementAt(kEffect);
    if (!m_effects || !effect)
        return false;
    const int type = effect->getValue(uint32_t(unit), kEffectType);
    EffectControlPair controls;
    if (paramToControl(type, {element, param}, controls) != kEffectResultOk)
        return false;
    EffectCell first;
    controlToParam(type, controls.first, first);
    out.firstParam = first.param;
    out.hasSecond = controls.second != kNoEffectControl;
    // Without a second control the first one stands for the parameter whatever its own.
    out.control = first.param == param || !out.hasSecond ? controls.first : controls.second;
    return true;
}

int TMemAPI::effectField(int param, int unit, uint32_t mask, int fallback)
{
    EffectControl effect;
    if (!effectControl(kEffect, param, unit, effect))
        return fallback;
    // A control the catalogue cannot serve leaves the field as set: the element's own answer.
    EffectParamInfo info;
    // The reference names the one field of info that the mask asks for, so the fallback stored
    // through it comes back unless getInfo overwrites that field. A mask other than the three
    // tested here selects the value field.
    int32_t& field = mask == EffectMask::kMax ? info.max
        : mask == EffectMask::kMin            ? info.min
        : mask == EffectMask::kDefault        ? info.defaultValue
                                              : info.value;
    field = fallback;
    m_effects->getInfo(unit, effect.control, info, mask);
    return field;
}

bool TMemAPI::getEffectParam(EffectParamInfo& out, int element, int param, int unit, uint32_t mask)
{
    std::lock_guard lock(m_mutex);
    EffectControl effect;
    if (!effectControl(element, param, unit, effect))
        return false;
    // The result is tested for the kEffectResultOk bit, not for equality, so further bits beside
    // it still count as success.
    return (m_effects->getInfo(unit, effect.control, out, mask) & kEffectResultOk) != 0;
}

bool TMemAPI::setEffectParam(int element, int param, int unit, int value, uint32_t flags)
{
    std::lock_guard lock(m_mutex);
    setModified(true);
    EffectControl effect;
    if (!effectControl(element, param, unit, effect))
        return false;
    m_effects->setValue(unit, effect.control, value, flags);
    return true;
}

bool TMemAPI::queryEffectParam(int unit, int control)
{
    std::lock_guard lock(m_mutex);
    if (!m_effects)
        return false;
    EffectParamInfo info; // not valid unless the catalogue says so
    m_effects->getInfo(unit, control, info, EffectMask::kValid);
    return info.valid == 0;
}

QString TMemAPI::effectIoConfigText(int type)
{
    std::lock_guard lock(m_mutex);
    // Room for eight characters and the terminating zero, which fromLatin1 needs to find the end
    // of the text.
    char text[9] = {};
    if (ioConfigText(m_memory->elements(), type, text) != kEffectResultOk)
        return {};
    return QString::fromLatin1(text);
}

bool TMemAPI::effectUnitRouting(int unit, EffectRouting& out)
{
    std::lock_guard lock(m_mutex);
    return unitRouting(m_memory->elements(), unit, out) == kEffectResultOk;
}

int TMemAPI::effectDependentLookup(int unit, int effectType) { return effectTypeUsability(unit, effectType); }

int TMemAPI::effectParamLookup(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text)
{
    std::lock_guard lock(m_mutex);
    // Without a catalogue the answer is 0 and text is left as the caller passed it.
    return m_effects ? m_effects->unitConflictText(unit, effectType, typeInUnit0, typeInUnit1, text) : 0;
}

// ---- ranges and defaults

int TMemAPI::getMin(int element, int param, int channel)
{
    std::lock_guard lock(m_mutex);
    channel = magnitude(channel);
    const CElement* target = elementAt(element);
    if (!target)
        return 0;
    // kGEQ is settled completely in this branch: a parameter that is no band gain, and a band gain
    // whose limit type has no range, both have the minimum 0. getMax falls back to the element's
    // own maximum in those cases.
    if (element == kGEQ) {
        const GainRange* range = isGEQGain(element, param) ? geqGainRange(target, channel) : nullptr;
        return range ? range->min : 0;
    }
    // For kEffect the channel argument is the effect unit, and its limits depend on the effect
    // type loaded there. The last argument is the minimum reported when no control serves the
    // parameter.
    if (element == kEffect)
        return effectField(param, channel, EffectMask::kMin, 0);
    return target->minValueFor(uint32_t(param), uint32_t(channel));
}

int TMemAPI::getMax(int element, int param, int channel)
{
    std::lock_guard lock(m_mutex);
    channel = magnitude(channel);
    const CElement* target = elementAt(element);
    if (!target)
        return 0;
    // Read first because several branches below fall back to it when they find no more specific
    // limit.
    const int elementMax = target->maxValueFor(uint32_t(param), uint32_t(channel));
    // The knee's limit follows the channel's current compressor type: a type below 2 gets
    // kCompKneeMaxHard, type 2 and above the element's own maximum. A change of type can therefore
    // change the range of a knee value already set.
    if (isCompressor(element) && param == kCompKnee)
        return target->getValue(uint32_t(channel), kCompType) < 2 ? kCompKneeMaxHard : elementMax;
    if (isGEQGain(element, param)) {
        const GainRange* range = geqGainRange(target, channel);
        return range ? range->max : elementMax;
    }
    if (element == kEffect)
        return effectField(param, channel, EffectMask::kMax, elementMax);
    if (element == kBackupEffect && param == kEffectVUAdjust)
        return kEffectVUAdjustMax;
    return elementMax;
}

int TMemAPI::libraryPreset(int library, int item, int element, int param, int channel)
{
    // Reads a single cell out of a library item, without recalling the item as a whole. A missing
    // library or a failed recall ends in the element's own default. The element must exist, since
    // that fallback uses it unchecked; getDefault makes sure of it before calling and holds
    // m_mutex meanwhile.
    int32_t value = 0;
    CLibraryBase* presets = libraryOf(library);
    if (presets
        && presets->recallToElementsVariant(uint32_t(item), uint32_t(element), uint32_t(param), uint32_t(channel),
                                            value)
            == kStatusOk)
        return value;
    return elementAt(element)->defaultValue(uint32_t(param));
}

int TMemAPI::getDefault(int element, int param, int channel)
{
    std::lock_guard lock(m_mutex);
    channel = magnitude(channel);
    const CElement* target = elementAt(element);
    if (!target)
        return 0;
    const int typeDefault = target->defaultValue(uint32_t(param));
    // The element's own default goes along as the fallback for a parameter that has no control in
    // the loaded effect.
    if (element == kEffect)
        return effectField(param, channel, EffectMask::kDefault, typeDefault);
    // Pans, gates and compressors default to the factory presets of their libraries; gate and
    // compressor items hold one channel.
    if (element == kInputChannelPan || element == kStereoToMatrixPan)
        return libraryPreset(kLibraryScene, kSceneInitialDataItem, element, param, channel);
    if (element == kInputGate) {
        // The type is read from the real channel, but the preset is read from channel 0, the one
        // channel a gate item holds. Type 1 takes the ducker item, any other type the default
        // item.
        const bool ducker = target->getValue(uint32_t(channel), kGateType) == 1;
        return libraryPreset(kLibraryGate, ducker ? kGateDuckerItem : kGateDefaultItem, element, param, 0);
    }
    if (isCompressor(element)) {
        const int type = target->getValue(uint32_t(channel), kCompType);
        // Types 0 to 3 map to items 1 to 4, so type 2 reads item 3; a type outside that range
        // reads item 1.
        return libraryPreset(kLibraryCompressor, type >= 0 && type <= 3 ? type + 1 : 1, element, param, 0);
    }
    return typeDefault;
}

bool TMemAPI::getNominal(int element, int param, int, int& value)
{
    const auto row = std::find_if(kNominalTable.begin(), kNominalTable.end(),
                                  [&](const NominalRow& r) { return r.element == element && r.param == param; });
    // The value is set to 0 when the table has no row for the cell, so only the returned bool
    // tells a missing nominal value from a nominal value of 0. The channel plays no part.
    value = row == kNominalTable.end() ? 0 : row->value;
    return row != kNominalTable.end();
}

// ---- factory patch

void TMemAPI::writeCurrentDefaultsInputs()
{
    // The lock spans the whole loop, so another thread that takes m_mutex finds either the old
    // patch or the complete factory patch, not a mixture.
    std::lock_guard lock(m_mutex);
    for (int channel = 0; channel < int(kFactoryInputPatch.size()); ++channel)
        setValue(kChannelInput, 0, channel, kFactoryInputPatch[size_t(channel)], allCellFlags(), 1);
}

void TMemAPI::writeCurrentDefaultsOutputs()
{
    std::lock_guard lock(m_mutex);
    // The slot value depends on the parameter alone, so the slots all receive the same pattern of
    // outputs; the omni and digital outputs below are patched channel by channel.
    for (int channel = 0; channel < int(kFactorySlotCount); ++channel)
        for (int param = 0; param < int(kFactorySlotOutputs); ++param)
            setValue(kSlotOutput, param, channel, factorySlotOutput(uint32_t(param)), allCellFlags(), 1);
    for (int channel = 0; channel < int(kFactoryOmniOutputPatch.size()); ++channel)
        setValue(kOmniOutput, 0, channel, kFactoryOmniOutputPatch[size_t(channel)], allCellFlags(), 1);
    for (int channel = 0; channel < int(kFactoryDigital2trCount); ++channel)
        setValue(kDigital2trOut, 0, channel, factoryDigital2trOutput(uint32_t(channel)), allCellFlags(), 1);
}
