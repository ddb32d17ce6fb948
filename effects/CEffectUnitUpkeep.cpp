/*
 * Recomputes effect cells that depend on other cells, reading and writing them through the
 * memory's elements. Two library callbacks lead in: one for a single recalled unit, one for a
 * recalled scene, and both ignore other change kinds. Each then runs the same set of steps, and a
 * step meant for one effect type checks the unit's type itself and returns if it does not match,
 * so the callers need no type test. A full refresh runs most of these steps directly and installs
 * the callbacks at the end.
 */
#include "effects/CEffectUnitUpkeep.h"

#include "effects/CEffectDisp.h"
#include "effects/EffectTables.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CLibraryBase.h"

#include <algorithm>
#include <array>

namespace {

// A library's change kind for "the current data was replaced by a recall".
constexpr int kRecallChange = kChangeRecalled;

// The tape deck's record and reproduce levels and the cells kept from them.
constexpr std::uint32_t kRecordLevel = 17;
constexpr std::uint32_t kReproduceLevel = 21;
constexpr std::uint32_t kLastRecordLevel = 27;
constexpr std::uint32_t kLevelSum = 28;

// The moving source's start, transit and end times (high cells; the low cell follows).
constexpr std::uint32_t kStartTime = 32;
constexpr std::uint32_t kTransitTime = 34;
constexpr std::uint32_t kEndTime = 36;
constexpr std::int32_t kTimeMask = 0x7FFFFFF; // 27 bits; bit 13 of the high cell is a trigger

// Key frame 2 of the room-plan add-on.
constexpr std::uint32_t kSecondKeyFrame = 38;

// The equaliser's band frequencies (their limits: kTopFrequencySingleRate, kTopFrequencyDoubleRate).
constexpr std::array<std::uint32_t, 6> kBandFrequencies = {17, 21, 25, 29, 33, 37};

// The memory's scene-edit hold for the length of a group of writes; the previous state comes
// back afterwards, so a hold the caller has on stays on.
class SceneEditHold
{
public:
    // m_was is initialised before the body switches the hold on, so it captures the caller's
    // state. Holds can therefore nest: an inner one finds true and puts true back.
    explicit SceneEditHold(CMixerMemory& memory) : m_memory(memory), m_was(memory.sceneEditSuppressed())
    {
        m_memory.setSceneEditSuppressed(true);
    }
    ~SceneEditHold() { m_memory.setSceneEditSuppressed(m_was); }
    // A copy would restore the saved state a second time, possibly after someone else had changed
    // it.
    SceneEditHold(const SceneEditHold&) = delete;
    SceneEditHold& operator=(const SceneEditHold&) = delete;

private:
    CMixerMemory& m_memory;
    const bool m_was;
};

CLibraryBase* libraryOf(CMixerMemory& memory, std::uint32_t kind)
{
    // The cast gives null when there is no such library or it is not a CLibraryBase; installHooks
    // tests for that.
    return dynamic_cast<CLibraryBase*>(memory.library(kind));
}

} // namespace

CEffectUnitUpkeep::CEffectUnitUpkeep(CMixerMemory& memory, CEffectDisp& catalogue)
    : m_memory(memory),
      m_catalogue(catalogue)
{}

// The callbacks capture this, so they must be gone before the object is.
CEffectUnitUpkeep::~CEffectUnitUpkeep() { installHooks(false); }

int CEffectUnitUpkeep::typeOf(int unit) const { return effectCell(unit, EffectParam::kEffectType); }

std::int32_t CEffectUnitUpkeep::effectCell(int unit, std::uint32_t param) const
{
    const CElement* effect = m_memory.element(kEffect);
    return effect ? effect->getValue(std::uint32_t(unit), param) : 0;
}

void CEffectUnitUpkeep::storeEffect(int unit, std::uint32_t param, std::int32_t value)
{
    if (CElement* effect = m_memory.element(kEffect))
        effect->setValue(std::uint32_t(unit), param, value, kFlagsAll);
}

void CEffectUnitUpkeep::storeAdditional(int unit, std::uint32_t param, std::int32_t value)
{
    if (CElement* additional = m_memory.element(kEffectAdditional))
        additional->setValue(std::uint32_t(unit), param, value, kFlagsAll);
}

void CEffectUnitUpkeep::copyUnitParamsToMirror(int unit) { m_catalogue.syncMirror(unit); }

// The type in unit 0 picks one row of unitWidthMap, and that row decides for every unit: a
// reserved unit gets 0, any other gets 1.
void CEffectUnitUpkeep::updateUnitUsable()
{
    const SceneEditHold hold(m_memory);
    const auto& row = unitWidthMap[std::size_t(unitWidthClass(typeOf(0)))];
    for (int unit = 0; unit < kEffectUnitCount; ++unit)
        storeEffect(unit, EffectParam::kEffectUtility, row[std::size_t(unit)] != kUnitReserved ? 1 : 0);
}

void CEffectUnitUpkeep::updateSpoolardParams(int unit)
{
    if (typeOf(unit) != EffectType::kSpoolard)
        return;
    const SceneEditHold hold(m_memory);
    const std::int32_t record = effectCell(unit, kRecordLevel);
    // The sum is kept to 16 bits and wraps: 65535 + 2 is stored as 1.
    storeEffect(unit, kLevelSum, std::uint16_t(record + effectCell(unit, kReproduceLevel)));
    storeEffect(unit, kLastRecordLevel, record);
}

void CEffectUnitUpkeep::updateVorbeilParams(int unit)
{
    if (typeOf(unit) != EffectType::kVorbeil)
        return;
    const auto time = [&](std::uint32_t high) {
        // Joins the high and low cells into one number. The mask removes the trigger bit, which
        // would otherwise make the time far too large.
        return (effectCell(unit, high) << kParamBits | effectCell(unit, high + 1)) & kTimeMask;
    };
    const std::int32_t start = time(kStartTime);
    const SceneEditHold hold(m_memory);
    // A start of 1000, a transit of 2500 and an end of 4000 give offsets of 1500 and 3000. A
    // transit or end before the start gives a negative offset.
    storeAdditional(unit, EffectAdditionalParam::kEffectAddParam1, time(kTransitTime) - start);
    storeAdditional(unit, EffectAdditionalParam::kEffectAddParam2, time(kEndTime) - start);
}

void CEffectUnitUpkeep::clampQuenfilParams(int unit)
{
    if (typeOf(unit) != EffectType::kQuenfil8)
        return;
    const CElement* fs = m_memory.element(kBackupCurrentFs);
    // Relies on the sampling rate codes rising with the rate from k88k2 on. Without the element
    // the lower, single-rate limit applies.
    const bool doubleRate = fs && fs->getValue(0, CurrentFsParam::kCurrentFs) >= CurrentFsParam::k88k2;
    const std::int32_t top = doubleRate ? kTopFrequencyDoubleRate : kTopFrequencySingleRate;
    const SceneEditHold hold(m_memory);
    // Frequencies are only ever lowered here; a later return to a higher rate does not bring the
    // old values back.
    for (std::uint32_t param : kBandFrequencies)
        storeEffect(unit, param, std::min(effectCell(unit, param), top));
}

// kEffectAddParam1 has two uses, the second key frame for one type and the transit offset for
// another, and the type tests keep them apart.
void CEffectUnitUpkeep::updateSurroundAddOn(int unit)
{
    const int type = typeOf(unit);
    {
        const SceneEditHold hold(m_memory);
        if (type == EffectType::kPelorum)
            storeAdditional(unit, EffectAdditionalParam::kEffectAddParam1, effectCell(unit, kSecondKeyFrame));
    }
    updateVorbeilParams(unit);
    // Takes in every type number from kPelorum to kTurnsonde, so the numbering of the types
    // matters here.
    if (type >= EffectType::kPelorum && type <= EffectType::kTurnsonde) {
        const SceneEditHold hold(m_memory);
        storeAdditional(unit, EffectAdditionalParam::kEffectAddParam3, 1);
    }
}

void CEffectUnitUpkeep::onEffectTypeChanged(int kind, int unit)
{
    // The unit comes from the library's change record and is used as a cell index below, hence the
    // range test.
    if (kind != kRecallChange || unit < 0 || unit >= kEffectUnitCount)
        return;
    copyUnitParamsToMirror(unit);
    // Covers all units even though one was recalled, because a new type in unit 0 changes which of
    // the others are usable.
    updateUnitUsable();
    updateSpoolardParams(unit);
    updateSurroundAddOn(unit);
    clampQuenfilParams(unit);
}

void CEffectUnitUpkeep::onAllEffectsChanged(int kind)
{
    if (kind != kRecallChange)
        return;
    for (int unit = 0; unit < kEffectUnitCount; ++unit)
        copyUnitParamsToMirror(unit);
    updateUnitUsable();
    for (int unit = 0; unit < kEffectUnitCount; ++unit)
        updateSpoolardParams(unit);
    // A scene recall handles the surround add-on in unit 0 alone, unlike the steps that loop over
    // the units.
    updateSurroundAddOn(0);
    for (int unit = 0; unit < kEffectUnitCount; ++unit)
        clampQuenfilParams(unit);
}

void CEffectUnitUpkeep::refreshAllEffectUnits()
{
    updateUnitUsable();
    for (int unit = 0; unit < kEffectUnitCount; ++unit)
        copyUnitParamsToMirror(unit);
    for (int unit = 0; unit < kEffectUnitCount; ++unit)
        updateSpoolardParams(unit);
    updateSurroundAddOn(0);
    // A repeated refresh recomputes the cells but leaves the installed callbacks alone, as
    // installHooks returns when the state is already as asked.
    installHooks(true);
}

// Both ends of a row are inclusive. The table is written by hand, so it must be extended when a
// step above starts writing further cells outside the scene. The span refers to a static array and
// stays valid after the call.
std::span<const CEffectUnitUpkeep::Row> CEffectUnitUpkeep::rowsOutsideTheScene()
{
    static constexpr std::array<Row, 2> kRows{{
        {kBackupEffect, BackupEffectParam::kEffectTempoBasePrm1, BackupEffectParam::kEffectTempoBaseBPM},
        {kEffectAdditional, EffectAdditionalParam::kEffectAddParam1, EffectAdditionalParam::kEffectAddParam3},
    }};
    return kRows;
}

void CEffectUnitUpkeep::installHooks(bool on)
{
    if (on == m_hooked)
        return;
    CLibraryBase* scenes = libraryOf(m_memory, kLibraryScene);
    CLibraryBase* effects = libraryOf(m_memory, kLibraryEffect);
    // Left empty when switching off, so that setting them replaces the callbacks that hold this.
    LibraryCallback sceneHook;
    LibraryCallback effectHook;
    if (on) {
        sceneHook = [this](std::uint16_t kind, LibraryChangeRecord) { onAllEffectsChanged(kind); };
        effectHook = [this](std::uint16_t kind, LibraryChangeRecord record) {
            onEffectTypeChanged(kind, record.index);
        };
    }
    if (scenes)
        scenes->setCallback(kCallbackAlways, std::move(sceneHook));
    if (effects)
        effects->setCallback(kCallbackAlways, std::move(effectHook));
    m_hooked = on;
}
