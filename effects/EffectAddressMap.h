#pragma once
// Between the console's addresses of effect cells (element, parameter) and the control indices
// of an effect unit, for a given effect type. A parameter may be shown by two controls (the
// freeze type shows its times in ms and as sample counts) and a control may stand for no cell
// (buttons, meters), so the maps answer pairs and say when a control has no cell. Pure
// functions of the effect tables; any thread.
//
// Results: kEffectResultOk when a cell or control was found, kEffectMapNone when none was (the
// out argument then holds kNoEffectCell or two kNoEffectControl), kEffectMapNoCell for a
// control that exists for the type without a cell (out: kNoEffectCell), kEffectResultBadType
// for a type above 67 (out untouched).

struct EffectCell
{
    int element = 0;
    int param = 0;
    friend bool operator==(const EffectCell&, const EffectCell&) = default;
};

struct EffectControlPair
{
    int first = 0;
    int second = 0;
    friend bool operator==(const EffectControlPair&, const EffectControlPair&) = default;
};

// kEffect/kEffectReserved: the answer for a control without a cell.
inline constexpr EffectCell kNoEffectCell = {87, 54};

int controlToParam(int type, int control, EffectCell& out);
// For controls 64-131.
int fixedControlAddress(int type, int control, EffectCell& out);
int paramToControl(int type, EffectCell cell, EffectControlPair& out);
// For the cells of the fixed controls.
int paramToFixedControl(int type, EffectCell cell, EffectControlPair& out);
