#pragma once
// The effect catalogue the memory API builds over its memory image: CEffectDisp for the controls
// of the units, the unit texts and the upkeep of derived cells after recalls. Created through
// TApiServices on every reset of the memory and attached to that memory's element table; the
// memory API owns it, calls it under its mutex and destroys it before the memory image, since
// the upkeep's hooks sit on the image's scene memory and effect library until then.

#include "effects/CEffectDisp.h"
#include "effects/CEffectUnitUpkeep.h"
#include "effects/IEffectCatalogue.h"

#include <memory>

class CMixerMemory;

class CEffectCatalogue final : public IEffectCatalogue
{
public:
    explicit CEffectCatalogue(CMixerMemory& memory);

    int getInfo(int unit, int control, EffectParamInfo& info, uint32_t mask) override;
    int setValue(int unit, int control, int32_t value, uint32_t flags) override;
    int mark(int unit, int control, uint32_t flags) override;

    void refreshAllEffectUnits() override;
    int effectTitleText(int unit, char* text) override;
    // The old type is the one now in unit 0; the type in unit 1 does not decide.
    int unitConflictText(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text) override;

    CEffectDisp& display() { return *m_display; }

private:
    CMixerMemory& m_memory;
    std::unique_ptr<CEffectDisp> m_display;
    CEffectUnitUpkeep m_upkeep; // uses m_display, so goes first
};
