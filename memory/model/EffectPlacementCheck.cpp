#include "memory/model/EffectPlacementCheck.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

using EffectParam::kEffectUnitCount;

ModelStatus checkEffectTypeInUnit(const CMixerMemory& memory, uint32_t unit, uint32_t effectType)
{
    if (unit >= kEffectUnitCount)
        return kStatusEffectNotAllowed;
    CElement* const* elements = memory.elements();
    const CElement* effect = elements[kEffect];
    const auto typeIn = [effect](uint32_t u) {
        return static_cast<uint32_t>(effect->getValue(u, EffectParam::kEffectType));
    };
    return memory.effectPlacement().effectTypeAllowedInUnit(unit, effectType, typeIn(0), typeIn(1), elements);
}

ModelStatus checkEffectTypeInImage(const CMixerMemory& memory, uint32_t unit, const uint8_t* image)
{
    if (unit >= kEffectUnitCount)
        return kStatusEffectNotAllowed;
    return memory.effectPlacement().effectTypeAllowedInUnit(unit, image[unit], image[0], image[1], nullptr);
}
