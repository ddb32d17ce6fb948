#include "effects/EffectTables.h"

namespace {

bool isEffectType(int type) { return type >= 0 && type < kEffectTypeCount; }

bool isAlgorithmParam(int param) { return param >= 0 && param < kAlgorithmParamCount; }

} // namespace

const EffectTypeDesc* effectTypeDesc(int type) { return isEffectType(type) ? &effectTypeTable[type] : nullptr; }

const EffectParamDesc* paramDesc(int index)
{
    return index >= 0 && index < kParamDescCount ? &paramDescTable[index] : nullptr;
}

std::uint16_t algorithmDescriptor(int type, int param)
{
    if (!isEffectType(type) || !isAlgorithmParam(param))
        return kNoDescriptor;
    return algorithmParamTable[effectTypeTable[type].algorithm][param];
}

std::uint8_t paramNumber(int type, int slot)
{
    if (!isEffectType(type) || !isAlgorithmParam(slot))
        return kEmptySlot;
    return slotParamMap[type][slot];
}

std::uint8_t paramControl(int type, int param)
{
    if (!isEffectType(type) || !isAlgorithmParam(param))
        return kNoControl;
    return paramControlMap[type][param];
}

int unitWidthClass(int type)
{
    if (!isEffectType(type))
        return 0;
    switch (effectTypeTable[type].unitWidth) {
    case 2: return 1;
    case 4: return 2;
    default: return 0;
    }
}

bool isAddOnEffectType(int type) { return (type >= 52 && type <= 60) || (type >= 62 && type <= 67); }
