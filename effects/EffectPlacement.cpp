#include "effects/EffectPlacement.h"

#include "effects/EffectStatus.h"
#include "effects/EffectTables.h"
#include "memory/model/EffectPlacementCheck.h"

namespace {

constexpr int kNeverPlaced = 61; // its algorithm has no parameters

bool isUnit(int unit) { return unit >= 0 && unit < kEffectUnitCount; }

bool isType(int type) { return type >= 0 && type < kEffectTypeCount; }

// Surround and multi-unit types that run in unit 0 only, whatever unit 0 holds now.
bool unitZeroOnlyIgnoringWidth(int type) { return (type >= 43 && type <= 48) || type == 50 || type == 51; }

// Surround add-ons: unit 0 only, and still subject to the width of the type in unit 0.
bool surroundAddOn(int type) { return type >= 62 && type <= 64; }

class CEffectPlacementRule final : public IEffectPlacementRule
{
public:
    ModelStatus effectTypeAllowedInUnit(uint32_t unit, uint32_t effectType, uint32_t typeInUnit0, uint32_t,
                                        CElement* const*) const override
    {
        return ::effectTypeAllowedInUnit(int(unit), int(effectType), int(typeInUnit0));
    }
};

} // namespace

const IEffectPlacementRule& effectPlacementRule()
{
    static const CEffectPlacementRule rule;
    return rule;
}

bool unitOccupiedBy(int unit, int typeInUnit0)
{
    return isUnit(unit) && unitWidthMap[unitWidthClass(typeInUnit0)][unit] == kUnitReserved;
}

std::uint16_t effectTypeAllowedInUnit(int unit, int type, int typeInUnit0)
{
    if (!isType(type) || !isUnit(unit) || type == kNeverPlaced)
        return kStatusEffectNotAllowed;
    if (unitZeroOnlyIgnoringWidth(type))
        return unit == 0 ? kStatusOk : kStatusEffectNotAllowed;
    if (surroundAddOn(type) && unit != 0)
        return kStatusEffectNotAllowed;
    return unitOccupiedBy(unit, typeInUnit0) ? kStatusUnitOccupied : kStatusOk;
}

int effectTypeUsability(int unit, int type)
{
    if (!isType(type) || !isUnit(unit) || type == kNeverPlaced)
        return kEffectNotUsable;
    if (effectTypeTable[type].unitWidth == kEffectUnitCount)
        return unit == 0 ? kEffectUsableAllUnits : kEffectNotUsable;
    if ((type >= 45 && type <= 48) || surroundAddOn(type))
        return unit == 0 ? kEffectUsable : kEffectNotUsable;
    return kEffectUsable;
}
