#pragma once
// Where the memory model asks whether an effect type may run in an effect unit. The rule itself
// belongs to the effect catalogue, a layer above the model, which installs it here at start-up;
// until it does, every placement is allowed.

#include "memory/model/ModelStatus.h"

#include <cstdint>

class CElement;

// (unit 0-3, effect type, type now in unit 0, type now in unit 1, elements or null) -> 0 when
// the type may be placed, kStatusEffectNotAllowed or kStatusUnitOccupied otherwise.
using EffectTypeAllowedInUnit = ModelStatus (*)(uint32_t unit, uint32_t effectType, uint32_t typeInUnit0,
                                                uint32_t typeInUnit1, CElement* const* elements);

// Installs the rule (null removes it). A unit above 3 is refused whether a rule is installed or not.
void setEffectTypeAllowedInUnit(EffectTypeAllowedInUnit rule);

// The placement rule against the effect types now set in units 0 and 1 (kEffect kEffectType).
ModelStatus checkEffectTypeInUnit(uint32_t unit, uint32_t effectType, CElement* const* elements);

// The same against a packed image of the four units' effect types, one byte per unit: the
// unit's own byte is the type to place, bytes 0 and 1 the types of units 0 and 1.
ModelStatus checkEffectTypeInImage(uint32_t unit, const uint8_t* image);
