#include "memory/model/EffectPlacementCheck.h"

#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"

#include <atomic>

namespace {

constexpr uint32_t kEffectTypeParam = 49;
constexpr uint32_t kEffectUnitCount = 4;

std::atomic<EffectTypeAllowedInUnit> g_rule{nullptr};

ModelStatus ask(uint32_t unit, uint32_t effectType, uint32_t typeInUnit0, uint32_t typeInUnit1,
                CElement* const* elements)
{
    const EffectTypeAllowedInUnit rule = g_rule.load(std::memory_order_acquire);
    return rule ? rule(unit, effectType, typeInUnit0, typeInUnit1, elements) : kStatusOk;
}

} // namespace

void setEffectTypeAllowedInUnit(EffectTypeAllowedInUnit rule) { g_rule.store(rule, std::memory_order_release); }

ModelStatus checkEffectTypeInUnit(uint32_t unit, uint32_t effectType, CElement* const* elements)
{
    if (unit >= kEffectUnitCount)
        return kStatusEffectNotAllowed;
    const CElement* effect = elements[kEffect];
    const auto typeIn = [effect](uint32_t u) { return static_cast<uint32_t>(effect->getValue(u, kEffectTypeParam)); };
    return ask(unit, effectType, typeIn(0), typeIn(1), elements);
}

ModelStatus checkEffectTypeInImage(uint32_t unit, const uint8_t* image)
{
    if (unit >= kEffectUnitCount)
        return kStatusEffectNotAllowed;
    return ask(unit, image[unit], image[0], image[1], nullptr);
}
