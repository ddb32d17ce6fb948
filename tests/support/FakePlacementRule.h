#pragma once
// An effect placement rule for tests of the model and the library layer, which are built
// without the effect catalogue: it allows every placement until a test gives it an answer.

#include "memory/model/EffectPlacementCheck.h"

#include <functional>

class FakePlacementRule final : public IEffectPlacementRule
{
public:
    using Answer = std::function<ModelStatus(uint32_t unit, uint32_t effectType, uint32_t typeInUnit0,
                                             uint32_t typeInUnit1, CElement* const* elements)>;

    ModelStatus effectTypeAllowedInUnit(uint32_t unit, uint32_t effectType, uint32_t typeInUnit0, uint32_t typeInUnit1,
                                        CElement* const* elements) const override
    {
        return answer ? answer(unit, effectType, typeInUnit0, typeInUnit1, elements) : kStatusOk;
    }

    Answer answer;
};

// For a memory image whose test places no effect: one rule for the whole test program.
inline const FakePlacementRule& allowEveryPlacement()
{
    static const FakePlacementRule rule;
    return rule;
}
