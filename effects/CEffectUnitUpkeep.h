#pragma once
// CEffectUnitUpkeep: brings the effect cells that derive from others back in step after a whole
// unit or scene was replaced (an effect-library or scene recall, a rebuild of the memory):
// which units are usable beside a wide type in unit 0, the tempo mirror, the tape deck's level
// sum, the moving source's time offsets and the equaliser's band limits.
//
// Owner: the memory API's effect catalogue, one per memory image. refreshAllEffectUnits
// installs its hooks on the scene memory and the effect library, which call them inside their
// change notification in the thread that recalled, with the memory API's mutex held; the
// destructor takes them off again, so the catalogue must go before the memory image does.
// Derived writes are made under the memory's scene-edit hold, so they never mark the current
// scene as edited.

#include <cstdint>
#include <span>

class CEffectDisp;
class CMixerMemory;

class CEffectUnitUpkeep
{
public:
    // Uses the catalogue's mirror copy; both work on the same memory image.
    CEffectUnitUpkeep(CMixerMemory& memory, CEffectDisp& catalogue);
    ~CEffectUnitUpkeep();
    CEffectUnitUpkeep(const CEffectUnitUpkeep&) = delete;
    CEffectUnitUpkeep& operator=(const CEffectUnitUpkeep&) = delete;

    void copyUnitParamsToMirror(int unit);
    // kEffectUtility of every unit from the width of the type in unit 0.
    void updateUnitUsable();
    // The tape deck's last record level and level sum.
    void updateSpoolardParams(int unit);
    // The moving source's transit and end as offsets from its start.
    void updateVorbeilParams(int unit);
    // The equaliser's band frequencies within the sampling rate.
    void clampQuenfilParams(int unit);

    // The effect library's hook: a recall replaced the unit's effect (change kind 1).
    void onEffectTypeChanged(int kind, int unit);
    // The scene memory's hook: a recall replaced the current scene (change kind 1).
    void onAllEffectsChanged(int kind);
    // Every unit in step, and the two hooks installed.
    void refreshAllEffectUnits();

    // The rows outside the scene that a scene recall's hook writes in every unit, from the effects
    // the recall left there: the tempo mirror and the additional cells.
    struct Row
    {
        std::uint32_t element;
        std::uint32_t firstParam;
        std::uint32_t lastParam;
    };
    static std::span<const Row> rowsOutsideTheScene();

private:
    int typeOf(int unit) const;
    std::int32_t effectCell(int unit, std::uint32_t param) const;
    void storeEffect(int unit, std::uint32_t param, std::int32_t value);
    void storeAdditional(int unit, std::uint32_t param, std::int32_t value);
    // Steps that only the surround add-ons in unit 0 need.
    void updateSurroundAddOn(int unit);
    void installHooks(bool on);

    CMixerMemory& m_memory;
    CEffectDisp& m_catalogue;
    bool m_hooked = false;
};
