/*
 * Converts between the integers a parameter cell holds and the float values they stand for. Each
 * mapper pairs toFloat with fromFloat over the ranges it was made with, and makeMapper picks the
 * mapper kind from the descriptor of a position. Unusable ranges give the lower bound instead of a
 * division by zero, but results are not clamped to the raw range.
 */
#include "widgets/graphics/equaliser/VEQParam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Truncation toward zero that stays defined for any float: values beyond int saturate, and a
// value that is no number gives the fallback.
int truncated(float value, int fallback)
{
    if (std::isnan(value))
        return fallback;
    constexpr float kIntLimit = 2147483648.0f; // 2^31, exact in float
    // Converting an out-of-range float to int is undefined, so 2^31 itself must already saturate.
    if (value >= kIntLimit)
        return std::numeric_limits<int>::max();
    if (value <= -kIntLimit)
        return std::numeric_limits<int>::min();
    return int(value);
}

// The raw range as a float, 0 for a cell without one.
float rawSpan(int rawMin, int rawMax) { return float(rawMax - rawMin); }

} // namespace

float LinearVEQParam::toFloat(int raw) const
{
    const float span = rawSpan(m_rawMin, m_rawMax);
    if (span == 0)
        return m_min;
    // With raw 0 to 100 and values -18 to 18, raw 75 gives -18 + 0.75 * 36 = 9.
    return m_min + (float(raw - m_rawMin) / span) * (m_max - m_min);
}

int LinearVEQParam::fromFloat(float value) const
{
    if (m_max == m_min)
        return m_rawMin;
    // The cut follows the addition of m_rawMin, so it goes toward raw 0, not to the nearest step:
    // 10.6 becomes 10 and -10.6 becomes -10.
    return truncated((value - m_min) / (m_max - m_min) * rawSpan(m_rawMin, m_rawMax) + float(m_rawMin), m_rawMin);
}

float LogVEQParam::toFloat(int raw) const
{
    const float span = rawSpan(m_rawMin, m_rawMax);
    if (span == 0 || !(m_min > 0) || !(m_max > 0))
        return m_min;
    // Equal raw steps multiply the value by equal factors: halfway from 20 to 20000 is about 632.
    return m_min * std::exp(std::log(m_max / m_min) * float(raw - m_rawMin) / span);
}

int LogVEQParam::fromFloat(float value) const
{
    // No logarithm of zero or less, and no division by the logarithm of 1.
    if (!(value > 0) || !(m_min > 0) || !(m_max > 0) || m_max == m_min)
        return m_rawMin;
    return truncated(std::log(value / m_min) / std::log(m_max / m_min) * rawSpan(m_rawMin, m_rawMax) + float(m_rawMin),
                     m_rawMin);
}

float NullVEQParam::toFloat(int raw) const { return float(raw); }

int NullVEQParam::fromFloat(float value) const { return truncated(value, 0); }

float FreqTblVEQParam::toFloat(int raw) const { return float(VEQFrequency::entry(raw)); }

int FreqTblVEQParam::fromFloat(float value) const
{
    // Picks the first entry not below the value, so 16 falls between 15.85 and 16.79 and gives
    // index 1. Values above the table, and NaN, which fails every comparison, end at the last
    // index.
    const double wanted = value;
    for (int i = 0; i < VEQFrequency::kEntries - 1; ++i)
        if (wanted <= VEQFrequency::entry(i))
            return i;
    return VEQFrequency::kEntries - 1;
}

double VEQFrequency::entry(int index)
{
    static const std::array<double, kEntries> table = [] {
        std::array<double, kEntries> t{};
        // Forty entries make a decade, starting at 10^1.2, about 15.85.
        for (int i = 0; i < kEntries; ++i)
            t[size_t(i)] = std::pow(10.0, 1.2 + i / 40.0);
        return t;
    }();
    return table[size_t(std::clamp(index, 0, kEntries - 1))];
}

std::unique_ptr<VEQParam> VEQParams::makeMapper(int position, int rawMin, int rawMax)
{
    // A position without a model index gets no mapper, so callers must handle null.
    const int index = modelIndex(position);
    if (index < 0)
        return nullptr;
    const TMapperDesc& d = mapperDesc(index);
    switch (d.kind) {
    case EVEQMapping::kLinear: return std::make_unique<LinearVEQParam>(rawMin, rawMax, d.min, d.max);
    case EVEQMapping::kLog: return std::make_unique<LogVEQParam>(rawMin, rawMax, d.min, d.max);
    case EVEQMapping::kNull: return std::make_unique<NullVEQParam>(rawMin, rawMax, d.min, d.max);
    case EVEQMapping::kFrequencyTable: return std::make_unique<FreqTblVEQParam>(rawMin, rawMax, d.min, d.max);
    }
    return nullptr;
}
