#pragma once
// The display record of one control of an effect unit (CEffectDisp::getInfo): each field is
// filled only when its bit is in the request's mask; the others keep what the caller put there.

#include <cstdint>

namespace EffectMask {
enum : std::uint32_t {
    kValue = 0x1,
    kMax = 0x2,
    kMin = 0x4,
    kName = 0x8,
    kText = 0x10,
    kElement = 0x20,
    kUnit = 0x40,
    kParam = 0x80,
    kValid = 0x100,
    kKind = 0x200,
    kType = 0x400,
    kResult = 0x800,
    kDefault = 0x1000,
    kAll = 0x1FFF,
};
}

struct EffectParamInfo
{
    std::int32_t value = 0; // joined for a wide parameter
    std::int32_t max = 0;
    std::int32_t min = 0; // 0, or 25 for the tempo
    char name[9] = {};    // eight characters and a terminator
    char text[9] = {};    // the value text, eight characters and a terminator
    // The cell that holds the value: kEffect, kBackupEffect or kBackupKeySelect, its channel (the
    // unit, or 0 for kBackupKeySelect) and parameter.
    std::int32_t element = 0;
    std::int32_t unit = 0;
    std::int32_t param = 0;
    std::int32_t valid = 0; // 1 when the unit's effect type has the control
    std::int32_t kind = 0;  // EffectControlKind
    std::int32_t type = 0;  // the unit's effect type
    std::int32_t result = 0;
    std::int32_t defaultValue = 0;
};
