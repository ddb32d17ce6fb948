/*
 * Converts a sample count to tenths of a millisecond, adds the steps there and converts back, so a
 * count between two tenths lands on the grid even with zero steps. A rate that truncates to zero
 * returns the count unchanged.
 */
#include "widgets/controls/SampleTimeSteps.h"

#include <algorithm>
#include <cstdint>

int stepSamplesByTenthsOfMs(int samples, int steps, double frequencyKHz)
{
    const int64_t kHz = int64_t(frequencyKHz);
    if (kHz == 0)
        return samples;
    // In 64 bits: a sample count times 10000 leaves 32 bits from about 215,000 samples on.
    const int64_t negativeTenths = (int64_t(samples) * 10000) / (kHz * -10);
    // negativeTenths is minus the time in microseconds: 4800 samples at 48 kHz give -100000, so
    // (50 + 100000) / 100 is 1000 tenths.
    const int64_t tenths = (50 - negativeTenths) / 100 + steps; // rounded to the nearest tenth
    return int((tenths * kHz * 1000) / 10000);
}

int stepSamplesByTenthsAtRate(int samples, int steps, double frequencyKHz)
{
    const int64_t tenthsOfKHz = int64_t(frequencyKHz * 10);
    const int64_t perSecond = int64_t(frequencyKHz * 1000);
    if (tenthsOfKHz == 0)
        return samples;
    const int64_t negativeTenths = (int64_t(samples) * 10000) / -tenthsOfKHz;
    const int64_t tenths = (50 - negativeTenths) / 100 + steps;
    return int(std::clamp<int64_t>((tenths * perSecond) / 10000, INT32_MIN, INT32_MAX));
}
