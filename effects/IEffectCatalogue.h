#pragma once
// The effect parameter catalogue as the memory API reaches it: the reads and writes of a unit's
// controls (CEffectDisp) and the unit services of its module (the unit's title, the warning that
// a wider type takes units over, the upkeep of every unit after a reset). An effect control is
// addressed by (unit, control index); the maps between kEffect cells and controls and the
// placement and usability rules are pure functions of the effect tables (EffectAddressMap.h,
// EffectPlacement.h) and need no catalogue. The memory API creates it through
// IApiServices::createEffectCatalogue, again on every memory reset, and owns it; every call is
// made under the API mutex.

#include <cstdint>

struct EffectParamInfo;

class IEffectCatalogue
{
public:
    virtual ~IEffectCatalogue() = default;

    // CEffectDisp::getInfo: the result code (EffectStatus.h), the fields the mask asks for filled;
    // on a failure the fields not yet filled keep what the caller put there.
    virtual int getInfo(int unit, int control, EffectParamInfo& info, uint32_t mask) = 0;
    // CEffectDisp::setValue: kEffectResultOk when written.
    virtual int setValue(int unit, int control, int32_t value, uint32_t flags) = 0;
    // CEffectDisp::mark
    virtual int mark(int unit, int control, uint32_t flags) = 0;

    // Recomputes every unit's derived cells after a memory reset and from then on after every
    // recall of the scene memory and the effect library.
    virtual void refreshAllEffectUnits() = 0;
    // The 12-character name of the type in the unit into text (13 bytes), "Not Work !! " while
    // the unit cannot be used.
    virtual int effectTitleText(int unit, char* text) = 0;
    // 2 and a warning naming the units a new effect in unit 0 would take over (14 bytes), 1 when
    // it takes none, 8 for another unit.
    virtual int unitConflictText(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text) = 0;
};
