/*
 * Moves one effect unit's setting between the live kEffect cells, the preset slots and images.
 * CPresetLibrary does the general work; this code adds the placement rule and the unit's title
 * around it. store() asks the rule about the unit's live type, recall() about the slot's, unpack()
 * and snapshotToUndoBuffer() about the image's, each before the base method runs. The title is
 * held in the first kTitleChars parameters of kEffect and in the first bytes of an image, so
 * packing, unpacking and renaming handle it character by character.
 */
#include "memory/store/CEffectLibrary.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/EffectPlacementCheck.h"
#include "memory/model/ElementIndex.h"

namespace {

// The parameter of kAutomixEffectLib that recordAutomixLast() writes; the constructor hands the
// same number to the base, so the two must stay equal.
constexpr uint32_t kAutomixEffectLibLast = 0;
// The title cells take the recall's marks but the group kind.
constexpr uint32_t kTitleMarkDrop = kFlagGroup;

LibrarySettings effectLibrary()
{
    LibrarySettings s;
    s.slotCount = 129;
    s.presetCount = uint32_t(kEffectPresets.size());
    s.storageOffset = 6;
    s.firstNumber = 1;
    s.backupElement = kBackupMemoryEfLibrary;
    s.titleElement = kBackupEfLibraryTitle;
    return s;
}

// Each kind leads to the same element, so for effects only the unit selects the cells.
constexpr std::array<uint32_t, kChannelKindCount> kEffectElements = {kEffect, kEffect, kEffect, kEffect, kEffect};

} // namespace

CEffectLibrary::CEffectLibrary(CMixerMemory& owner)
    : CPresetLibrary(
        owner,
        {effectLibrary(), std::span(&kEffectLayoutVariants, 1), 0, kEffectElements, 16, 0, {}, kAutomixEffectLibLast})
{}

// The base init comes first because the image writes below pass itemSize() as their length, and
// that is 0 until the layouts have been measured.
void CEffectLibrary::init()
{
    CPresetLibrary::init();
    // The mix of each type's factory setting is the element default; the type and the
    // algorithm parameters are the preset's own.
    startPresets(uint32_t(kEffectPresets.size()));
    for (uint32_t i = 0; i < kEffectPresets.size(); ++i) {
        const EffectPreset& preset = kEffectPresets[i];
        setPresetTitle(i, preset.title);
        setImageValue(kEffect, EffectParam::kEffectType, 0, preset.type, presetImage(i), itemSize());
        for (uint32_t p = 0; p < kEffectPresetParamCount; ++p)
            setImageValue(kEffect, EffectParam::kEffectParam1 + p, 0, preset.params[p], presetImage(i), itemSize());
    }
    // setImageValue() leaves the checksum alone, so a preset's checksum can only be right if it is
    // made after the last of these writes.
    finishPresets();
}

// Two refusals matter to the callers: kStatusEffectNotAllowed stops an operation, while
// kStatusUnitOccupied lets it go on and is dealt with in unpack().
ModelStatus CEffectLibrary::placement(uint32_t unit, int32_t type) const
{
    return checkEffectTypeInUnit(owner(), unit, uint32_t(type));
}

// Separates "may we go on" from what the rule said. With kStatusUnitOccupied the return is
// kStatusOk and `answer` keeps the occupied status; with kStatusEffectNotAllowed both carry it. If
// the type cannot be read, that status is returned and `answer` stays as the caller set it.
ModelStatus CEffectLibrary::placementOfImage(uint32_t unit, const uint8_t* image, uint32_t length,
                                             ModelStatus& answer) const
{
    int32_t type = 0;
    const ModelStatus status = imageValue(kEffect, EffectParam::kEffectType, 0, type, image, length);
    if (status != kStatusOk)
        return status;
    answer = placement(unit, type);
    return answer == kStatusEffectNotAllowed ? answer : kStatusOk;
}

ModelStatus CEffectLibrary::pack(uint32_t unit, uint8_t* out)
{
    if (unit >= EffectParam::kEffectUnitCount)
        return kStatusBadIndex;
    const ModelStatus status = CPresetLibrary::pack(unit, out);
    if (status != kStatusOk)
        return status;
    const CElement* effect = element(kEffect);
    // Runs after the base pack so that the unit's live title is what ends up in the leading bytes.
    for (uint32_t p = 0; p < kTitleChars; ++p)
        out[p] = uint8_t(effect->getValue(unit, p));
    return kStatusOk;
}

ModelStatus CEffectLibrary::unpack(uint32_t unit, uint32_t flags, bool apply, const uint8_t* image, uint32_t length)
{
    // With the scene redirected the image is not bound for a live unit, so the unit range, the
    // placement rule and the title cells are all passed over.
    if (owner().isSceneRedirected())
        return CPresetLibrary::unpack(unit, flags, apply, image, length);
    if (unit >= EffectParam::kEffectUnitCount)
        return kStatusBadIndex;
    ModelStatus answer = kStatusOk;
    // Asked before the first cell is touched: a refused image leaves both title and setting of the
    // unit as they were.
    const ModelStatus placed = placementOfImage(unit, image, length, answer);
    if (placed != kStatusOk)
        return placed;
    CElement* effect = element(kEffect);
    // Without `apply` the title cells are only marked, with the full flags. With it, a cell is
    // marked only if its write succeeded. Characters travel as signed bytes: image byte 0xC8
    // becomes the value -56, and pack() turns that back into 0xC8.
    for (uint32_t p = 0; p < kTitleChars; ++p) {
        if (!apply)
            effect->mark(unit, p, flags);
        else if (effect->setValueCore(unit, p, int8_t(image[p]), kFlagsAll) == kStatusOk)
            effect->mark(unit, p, flags & ~kTitleMarkDrop);
    }
    const ModelStatus status = CPresetLibrary::unpack(unit, flags, apply, image, length);
    // The entry fits, but unit 0's wider effect takes this unit: it is loaded and left unused.
    if (status == kStatusOk && answer == kStatusUnitOccupied
        && effect->setValueCore(unit, EffectParam::kEffectUtility, 0, flags) == kStatusOk)
        effect->mark(unit, EffectParam::kEffectUtility, flags);
    return status;
}

ModelStatus CEffectLibrary::store(uint32_t kind, uint32_t unit, uint32_t slot, uint32_t flags)
{
    if (!isInitialised())
        return kStatusNotInitialised;
    const CElement* effect = element(kEffect);
    // A unit out of range skips the rule, since it has no live type to read, and is left to the
    // base method.
    if (unit < EffectParam::kEffectUnitCount
        && placement(unit, effect->getValue(unit, EffectParam::kEffectType)) == kStatusEffectNotAllowed)
        return kStatusEffectNotAllowed;
    return CPresetLibrary::store(kind, unit, slot, flags);
}

ModelStatus CEffectLibrary::recall(uint32_t kind, uint32_t unit, uint32_t slot, uint32_t flags)
{
    // An empty slot has no type to check, so that case goes straight to the base, as do an
    // uninitialised library and a redirected scene. An occupied unit is no reason to refuse here.
    if (isInitialised() && hasData(slot) && !owner().isSceneRedirected()) {
        int32_t type = 0;
        const ModelStatus read = slotValue(slot, kEffect, EffectParam::kEffectType, type);
        if (read != kStatusOk)
            return read;
        if (placement(unit, type) == kStatusEffectNotAllowed)
            return kStatusEffectNotAllowed;
    }
    return CPresetLibrary::recall(kind, unit, slot, flags);
}

ModelStatus CEffectLibrary::snapshotToUndoBuffer(uint32_t kind, uint32_t unit, const uint8_t* image, uint32_t length)
{
    // Only a refusal counts here; an occupied unit is still snapshotted, matching what unpack()
    // accepts.
    ModelStatus answer = kStatusOk;
    const ModelStatus placed = placementOfImage(unit, image, length, answer);
    if (placed != kStatusOk)
        return placed;
    return CPresetLibrary::snapshotToUndoBuffer(kind, unit, image, length);
}

ModelStatus CEffectLibrary::setTitle(uint32_t slot, const char* title, uint32_t flags)
{
    // The slot goes first: if it refuses the title, no unit is renamed. If units 0 and 3 both last
    // used slot 5, renaming slot 5 renames both their effects.
    const ModelStatus status = setSlotTitle(slot, title, flags);
    if (status != kStatusOk)
        return status;
    for (uint32_t unit = 0; unit < EffectParam::kEffectUnitCount; ++unit)
        if (lastNumber(unit) == int32_t(slot))
            setCurrentTitle(0, unit, title, flags & ~kTitleDropFlags);
    return kStatusOk;
}

// `out` must hold kTitleChars + 1 bytes. A unit out of range gives an empty string; otherwise the
// characters are copied as stored, padding included.
void CEffectLibrary::currentTitleOf(uint32_t, uint32_t unit, char* out) const
{
    out[0] = '\0';
    if (unit >= EffectParam::kEffectUnitCount)
        return;
    const CElement* effect = element(kEffect);
    for (uint32_t p = 0; p < kTitleChars; ++p)
        out[p] = char(effect->getValue(unit, p));
    out[kTitleChars] = '\0';
}

ModelStatus CEffectLibrary::setCurrentTitle(uint32_t, uint32_t unit, const char* title, uint32_t flags)
{
    if (unit >= EffectParam::kEffectUnitCount)
        return kStatusBadIndex;
    CElement* effect = element(kEffect);
    // Reads exactly kTitleChars characters and does not stop at a terminator, so `title` must be
    // at least that long.
    for (uint32_t p = 0; p < kTitleChars; ++p)
        effect->setValue(unit, p, int8_t(title[p]), flags);
    return kStatusOk;
}

void CEffectLibrary::recordAutomixLast(uint32_t, uint32_t unit, uint32_t slot)
{
    CElement* record = element(kAutomixEffectLib);
    if (record && record->setValueCore(unit, kAutomixEffectLibLast, int32_t(slot), kFlagsAll) == kStatusOk)
        record->mark(unit, kAutomixEffectLibLast, kFlagsAutomixLast);
}
