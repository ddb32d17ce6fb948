/*
 * Keeps an integer between a minimum and a maximum and maps it to pixels and back with integer
 * rounding. Construction, setValue and setRange clamp through bound(), which needs a minimum no
 * greater than the maximum, so the places that store the pair enforce that first. setValue stores
 * through directSetValue and then compares old and new to decide on the notification. The two
 * static maps use no object state.
 */
#include "widgets/toolkit/TRangeControl.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {

// Rounded to the nearest: (2 * a * b + c) / (2 * c), exact in 64 bits while the range fits in
// 31 bits (the products stay below 2^63); the marker ranges some controls are built with span
// nearly 32 bits and are converted in long double.
int64_t roundedRatio(int64_t a, int64_t b, int64_t c)
{
    if (c <= INT_MAX && a <= INT_MAX && b <= INT_MAX)
        return (2 * a * b + c) / (2 * c);
    return int64_t((2.0L * a * b + c) / (2.0L * c));
}

} // namespace

TRangeControl::TRangeControl() : TRangeControl(0, 99, 1, 10, 0) {}

TRangeControl::TRangeControl(int minValue, int maxValue, int lineStep, int pageStep, int value)
    : m_min(minValue),
      m_max(maxValue),
      m_lineStep(std::abs(lineStep)),
      m_pageStep(std::abs(pageStep)),
      m_value(0),
      m_previous(minValue)
{
    if (m_min > m_max)
        m_max = m_min;
    m_value = bound(value);
}

int TRangeControl::bound(int value) const { return value < m_min ? m_min : value > m_max ? m_max : value; }

int TRangeControl::addClamped(int value, int step)
{
    // Summed in 64 bits, so a step taken near INT_MAX saturates instead of overflowing; setValue
    // then clamps the result to the range.
    const int64_t sum = int64_t(value) + step;
    return sum < INT_MIN ? INT_MIN : sum > INT_MAX ? INT_MAX : int(sum);
}

void TRangeControl::directSetValue(int value)
{
    m_previous = m_value;
    m_value = bound(value);
}

void TRangeControl::setValue(int value)
{
    // m_previous is overwritten even by an equal value, after which prevValue() equals value().
    directSetValue(value);
    if (m_previous != m_value)
        valueChange();
}

void TRangeControl::setRange(int minValue, int maxValue)
{
    m_min = minValue;
    m_max = maxValue < minValue ? minValue : maxValue;
    // m_value is replaced only after rangeChange(), so during that call value() can still lie
    // outside the new range.
    const int clamped = bound(m_value);
    rangeChange();
    if (clamped != m_value) {
        m_previous = m_value;
        m_value = clamped;
        valueChange();
    }
}

void TRangeControl::setSteps(int lineStep, int pageStep)
{
    lineStep = std::abs(lineStep);
    pageStep = std::abs(pageStep);
    if (lineStep == m_lineStep && pageStep == m_pageStep)
        return;
    m_lineStep = lineStep;
    m_pageStep = pageStep;
    stepChange();
}

int TRangeControl::positionFromValue(int value, int span) const { return positionInRange(value, m_min, m_max, span); }

int TRangeControl::valueFromPosition(int position, int span) const
{
    return valueInRange(position, m_min, m_max, span);
}

int TRangeControl::positionInRange(int value, int lo, int hi, int span)
{
    if (span <= 0 || value < lo || hi <= lo)
        return 0;
    if (value > hi)
        return span;
    return int(roundedRatio(int64_t(value) - lo, span, int64_t(hi) - lo));
}

int TRangeControl::valueInRange(int position, int lo, int hi, int span)
{
    if (span <= 0 || position <= 0)
        return lo;
    if (position >= span)
        return hi;
    // Range 0-99 on a span of 50: position 25 gives (2 * 25 * 99 + 50) / 100 = 50.
    return int(lo + roundedRatio(position, int64_t(hi) - lo, span));
}
