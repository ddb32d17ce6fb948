#include "effects/CEffectCatalogue.h"

#include "effects/EffectUnitTexts.h"
#include "memory/model/CMixerMemory.h"

CEffectCatalogue::CEffectCatalogue(CMixerMemory& memory)
    : m_memory(memory),
      m_display(CEffectDisp::create(memory.elements())),
      m_upkeep(memory, *m_display)
{}

int CEffectCatalogue::getInfo(int unit, int control, EffectParamInfo& info, uint32_t mask)
{
    return m_display->getInfo(unit, control, info, mask);
}

int CEffectCatalogue::setValue(int unit, int control, int32_t value, uint32_t flags)
{
    return m_display->setValue(unit, control, value, flags);
}

int CEffectCatalogue::mark(int unit, int control, uint32_t flags) { return m_display->mark(unit, control, flags); }

void CEffectCatalogue::refreshAllEffectUnits() { m_upkeep.refreshAllEffectUnits(); }

int CEffectCatalogue::effectTitleText(int unit, char* text)
{
    return ::effectTitleText(m_memory.elements(), unit, text);
}

int CEffectCatalogue::unitConflictText(int unit, int effectType, int typeInUnit0, int, char* text)
{
    return ::unitConflictText(unit, effectType, typeInUnit0, text);
}
