#pragma once
// Whether an effect type may run in an effect unit. The rule belongs to the effect catalogue, a
// layer above the model; whoever builds a memory image hands it one (CMixerMemory's
// constructor; the effect catalogue's is effectPlacementRule()), so no memory image ever
// accepts a placement unasked.

#include "memory/model/ModelStatus.h"

#include <cstdint>

class CElement;
class CMixerMemory;

class IEffectPlacementRule
{
public:
    // (unit 0-3, effect type, type now in unit 0, type now in unit 1, elements or null) -> 0 when
    // the type may be placed, kStatusEffectNotAllowed or kStatusUnitOccupied otherwise. Called
    // under whatever lock guards the memory image.
    virtual ModelStatus effectTypeAllowedInUnit(uint32_t unit, uint32_t effectType, uint32_t typeInUnit0,
                                                uint32_t typeInUnit1, CElement* const* elements) const = 0;

protected:
    ~IEffectPlacementRule() = default;
};

// The memory image's rule against the effect types now set in units 0 and 1 (kEffect
// kEffectType). A unit above 3 is refused without asking the rule.
ModelStatus checkEffectTypeInUnit(const CMixerMemory& memory, uint32_t unit, uint32_t effectType);

// The same against a packed image of the four units' effect types, one byte per unit: the
// unit's own byte is the type to place, bytes 0 and 1 the types of units 0 and 1.
ModelStatus checkEffectTypeInImage(const CMixerMemory& memory, uint32_t unit, const uint8_t* image);
