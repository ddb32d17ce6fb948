#pragma once
// Which effect type may go into which effect unit, and whether an editor can use a unit.
// Some types exist only in unit 0; a type in unit 0 that is wider than one unit takes over
// other units. Pure functions of the effect type table: the caller supplies the types now in
// the units (the memory model from its live cells or from a packed image).

#include <cstdint>

class IEffectPlacementRule;

// May `type` be placed into `unit` while unit 0 holds `typeInUnit0`? kStatusOk,
// kStatusEffectNotAllowed (unknown type or unit, type 61, or a unit-0-only type elsewhere)
// or kStatusUnitOccupied (the type in unit 0 takes the unit over). An unknown
// `typeInUnit0` takes over no unit. Unit 0 is never occupied.
std::uint16_t effectTypeAllowedInUnit(int unit, int type, int typeInUnit0);

// kEffectUsable, kEffectNotUsable, or kEffectUsableAllUnits for a four-unit type in unit 0.
int effectTypeUsability(int unit, int type);

// True when the type in unit 0 takes `unit` over, so that the unit cannot be used.
bool unitOccupiedBy(int unit, int typeInUnit0);

// The rule every memory image of the editor and the console emulator is built with
// (CMixerMemory's constructor): effectTypeAllowedInUnit, where the type in unit 1 never decides.
// Stateless, lives for the whole program.
const IEffectPlacementRule& effectPlacementRule();
