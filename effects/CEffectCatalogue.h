#pragma once
// The effect catalogue the memory API builds over its memory image: CEffectDisp for the controls
// of the units, and the unit services of the catalogue's module. Created through
// TApiServices on every reset of the memory and attached to that memory's element table; the
// memory API owns it and calls it under its mutex.

#include "effects/CEffectDisp.h"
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

    // The unit services are not built yet: the upkeep does nothing, the title and the warning
    // answer kEffectResultNotSupported and leave the text alone.
    void refreshAllEffectUnits() override;
    int effectTitleText(int unit, char* text) override;
    int unitConflictText(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text) override;

    CEffectDisp& display() { return *m_display; }

private:
    std::unique_ptr<CEffectDisp> m_display;
};
