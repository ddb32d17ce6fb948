#pragma once
// Inside the catalogue: which algorithm parameters of a record hold one value (a wide value's
// two halves), and reading and storing such a value in a record.

#include "effects/EffectTables.h"

#include <cstdint>

inline bool isLowHalfDescriptor(std::uint16_t descriptor)
{
    return descriptor == kNoDescriptor || descriptor == kSampleCountDescriptor;
}

inline bool isWideDescriptor(std::uint16_t descriptor)
{
    const EffectParamDesc* d = paramDesc(descriptor);
    return d && d->max >= kWideParamMax;
}

// The algorithm parameters that hold the value of a parameter: its wide value's other half too.
struct ParamCells
{
    int first = 0;
    int count = 1;
};

inline ParamCells cellsOf(int type, int param)
{
    const std::uint16_t own = algorithmDescriptor(type, param);
    if (isLowHalfDescriptor(own) && param > 0)
        return {param - 1, 2};
    if (isWideDescriptor(own))
        return {param, 2};
    return {param, 1};
}

// A value of one or two cells (high 14 bits first).
inline std::int32_t cellValue(const EffectRecord& record, ParamCells cells)
{
    const auto& p = record.params;
    if (cells.count == 2)
        return std::int32_t(p[std::size_t(cells.first)] & kParamMask) << kParamBits
            | (p[std::size_t(cells.first + 1)] & kParamMask);
    return p[std::size_t(cells.first)] & kParamMask;
}

inline void storeCellValue(EffectRecord& record, ParamCells cells, std::int32_t value)
{
    auto& p = record.params;
    if (cells.count == 2) {
        p[std::size_t(cells.first)] = std::uint16_t((value >> kParamBits) & kParamMask);
        p[std::size_t(cells.first + 1)] = std::uint16_t(value & kParamMask);
    } else {
        p[std::size_t(cells.first)] = std::uint16_t(value);
    }
}

inline ParamCells wideCells(int high) { return {high, 2}; }
