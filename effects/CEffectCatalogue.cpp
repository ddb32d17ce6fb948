#include "effects/CEffectCatalogue.h"

#include "effects/EffectStatus.h"
#include "memory/model/CMixerMemory.h"

CEffectCatalogue::CEffectCatalogue(CMixerMemory& memory) : m_display(CEffectDisp::create(memory.elements())) {}

int CEffectCatalogue::getInfo(int unit, int control, EffectParamInfo& info, uint32_t mask)
{
    return m_display->getInfo(unit, control, info, mask);
}

int CEffectCatalogue::setValue(int unit, int control, int32_t value, uint32_t flags)
{
    return m_display->setValue(unit, control, value, flags);
}

int CEffectCatalogue::mark(int unit, int control, uint32_t flags) { return m_display->mark(unit, control, flags); }

void CEffectCatalogue::refreshAllEffectUnits() {}

int CEffectCatalogue::effectTitleText(int, char*) { return kEffectResultNotSupported; }

int CEffectCatalogue::unitConflictText(int, int, int, int, char*) { return kEffectResultNotSupported; }
