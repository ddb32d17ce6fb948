#pragma once
// What every filter read shares: the point on the unit circle at which a response is read, and
// a squared magnitude in dB with the floor that stands for zero.

#include <cmath>
#include <complex>
#include <numbers>

// z^-1 = e^(-j 2 pi f / fs). Computed once per frequency, it serves every filter read there.
inline std::complex<double> unitDelay(double frequency, double sampleRate)
{
    const double w = 2 * std::numbers::pi * frequency / sampleRate;
    return {std::cos(w), -std::sin(w)};
}

// The level every read answers for a squared magnitude that is not positive.
inline constexpr double kResponseFloorDb = -100.0;

// 10 log10 of a squared magnitude, or the floor. Taken through log2, which the graphs call
// thousands of times per repaint and which costs a fraction of log10.
inline double powerDb(double power)
{
    // 10 log10(2): the dB of one doubling of the power.
    constexpr double kDbPerOctave = 10 * std::numbers::ln2 / std::numbers::ln10;
    return power > 0 ? kDbPerOctave * std::log2(power) : kResponseFloorDb;
}
