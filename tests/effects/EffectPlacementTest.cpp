#include "effects/EffectPlacement.h"
#include "effects/EffectStatus.h"

#include <gtest/gtest.h>

namespace {

constexpr int kReverbHall = 0;
constexpr int kChorus = 12;
constexpr int kReverb51 = 43;
constexpr int kOctaReverb = 44;
constexpr int kAutoPan51 = 45;
constexpr int kMBandDyna = 49;
constexpr int kComp51 = 50;
constexpr int kCompand51 = 51;
constexpr int kMBandComp = 61;
constexpr int kPelorum = 62;
constexpr int kTurnsonde = 64;
constexpr int kZintel9 = 65;
constexpr int kTandrel = 67;

} // namespace

TEST(EffectPlacement, TypeUnitAndTypeInUnitZero)
{
    struct Case
    {
        int unit, type, typeInUnit0;
        std::uint16_t status;
    };
    constexpr std::uint16_t ok = kStatusOk;
    constexpr std::uint16_t notAllowed = kStatusEffectNotAllowed;
    constexpr std::uint16_t occupied = kStatusUnitOccupied;
    const Case cases[] = {
        // Units taken over by a four-unit type in unit 0.
        {2, kReverbHall, kOctaReverb, occupied},
        {1, kReverbHall, kReverb51, occupied},
        {3, kMBandDyna, kComp51, occupied},
        {3, kTandrel, kCompand51, occupied},
        {0, kReverbHall, kOctaReverb, ok},
        {0, kPelorum, kOctaReverb, ok},
        // One-unit types beside a one-unit type.
        {3, kReverbHall, kChorus, ok},
        {1, kZintel9, kReverbHall, ok},
        {2, kMBandDyna, kMBandDyna, ok},
        // Unit-0-only types: no width test in unit 0, refused elsewhere whatever unit 0 holds.
        {1, kAutoPan51, kReverbHall, notAllowed},
        {1, kAutoPan51, kOctaReverb, notAllowed},
        {0, kAutoPan51, kOctaReverb, ok},
        {0, kReverb51, kChorus, ok},
        {2, kReverb51, kReverb51, notAllowed},
        {3, kComp51, kReverbHall, notAllowed},
        {1, kCompand51, kReverbHall, notAllowed},
        {1, kPelorum, kReverbHall, notAllowed},
        {3, kTurnsonde, kOctaReverb, notAllowed},
        {0, kTurnsonde, kReverbHall, ok},
        // Never placed, unknown types and units.
        {0, kMBandComp, kReverbHall, notAllowed},
        {2, kMBandComp, kReverbHall, notAllowed},
        {0, 68, kReverbHall, notAllowed},
        {0, -1, kReverbHall, notAllowed},
        {4, kReverbHall, kReverbHall, notAllowed},
        {-1, kReverbHall, kReverbHall, notAllowed},
        // An unknown type in unit 0 (a newer console) takes over no unit.
        {3, kReverbHall, 68, ok},
        {1, kReverbHall, -1, ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " type " << c.type << " beside " << c.typeInUnit0);
        EXPECT_EQ(effectTypeAllowedInUnit(c.unit, c.type, c.typeInUnit0), c.status);
    }
}

TEST(EffectPlacement, EveryTypeInEveryUnitBesideAOneUnitType)
{
    for (int type = 0; type < 68; ++type)
        for (int unit = 0; unit < 4; ++unit) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << " type " << type);
            const bool unitZeroOnly =
                (type >= 43 && type <= 48) || type == 50 || type == 51 || (type >= 62 && type <= 64);
            const bool allowed = type != kMBandComp && (unit == 0 || !unitZeroOnly);
            EXPECT_EQ(effectTypeAllowedInUnit(unit, type, kChorus), allowed ? kStatusOk : kStatusEffectNotAllowed);
        }
}

TEST(EffectPlacement, UsabilityForTheEditors)
{
    struct Case
    {
        int unit, type, usability;
    };
    const Case cases[] = {
        {0, kReverbHall, kEffectUsable},
        {3, kReverbHall, kEffectUsable},
        {2, kMBandDyna, kEffectUsable},
        {1, 52, kEffectUsable},
        {3, 60, kEffectUsable},
        {2, kZintel9, kEffectUsable},
        {3, kTandrel, kEffectUsable},
        {0, kAutoPan51, kEffectUsable},
        {1, kAutoPan51, kEffectNotUsable},
        {0, 48, kEffectUsable},
        {3, 48, kEffectNotUsable},
        {0, kPelorum, kEffectUsable},
        {2, kTurnsonde, kEffectNotUsable},
        {0, kReverb51, kEffectUsableAllUnits},
        {0, kOctaReverb, kEffectUsableAllUnits},
        {0, kComp51, kEffectUsableAllUnits},
        {0, kCompand51, kEffectUsableAllUnits},
        {1, kOctaReverb, kEffectNotUsable},
        {3, kCompand51, kEffectNotUsable},
        {0, kMBandComp, kEffectNotUsable},
        {0, 68, kEffectNotUsable},
        {0, -1, kEffectNotUsable},
        {4, kReverbHall, kEffectNotUsable},
        {-1, kReverbHall, kEffectNotUsable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " type " << c.type);
        EXPECT_EQ(effectTypeUsability(c.unit, c.type), c.usability);
    }
}

TEST(EffectPlacement, FourUnitTypeInUnitZeroTakesTheOtherUnitsOver)
{
    for (int unit = 0; unit < 4; ++unit) {
        SCOPED_TRACE(unit);
        EXPECT_EQ(unitOccupiedBy(unit, kReverb51), unit != 0);
        EXPECT_FALSE(unitOccupiedBy(unit, kReverbHall));
    }
    EXPECT_FALSE(unitOccupiedBy(4, kReverb51));
}
