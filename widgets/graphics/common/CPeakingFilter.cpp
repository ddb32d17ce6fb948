#include "widgets/graphics/common/CPeakingFilter.h"

#include "widgets/graphics/common/ResponseMath.h"

#include <cmath>
#include <numbers>

namespace {

using Complex = std::complex<double>;

constexpr double kLowestCorrectedQ = 0.1;

// The Q correction of one band of sample rates: above the threshold (Hz) the factor is
// F - E log2(Q) - G f.
struct QCorrection
{
    double threshold;
    double f;
    double e;
    double g;
};

const QCorrection& correctionFor(double sampleRate)
{
    static constexpr QCorrection kBelow48k{2000, 1.25513, 0.0301, 0.00004817};
    static constexpr QCorrection kFrom48k{2000, 1.25686, 0.02143, 0.00004103};
    static constexpr QCorrection kFrom88k2{4000, 1.29486, 0.0317, 0.00002462};
    static constexpr QCorrection kFrom96k{4000, 1.21531, 0.02382, 0.00002004};
    if (sampleRate < 48000)
        return kBelow48k;
    if (sampleRate < 88200)
        return kFrom48k;
    return sampleRate < 96000 ? kFrom88k2 : kFrom96k;
}

} // namespace

double CPeakingFilter::correctedQ(double frequency, double sampleRate, double q)
{
    const QCorrection& c = correctionFor(sampleRate);
    if (!(frequency > c.threshold))
        return q;
    const double factor = c.f - c.e * std::log2(q) - c.g * frequency;
    if (factor > 1)
        return q;
    const double narrowed = q * factor;
    return narrowed <= kLowestCorrectedQ ? kLowestCorrectedQ : narrowed;
}

void CPeakingFilter::design(double frequency, double sampleRate, double q, double)
{
    const double corrected = correctedQ(frequency, sampleRate, q);
    const double t = std::tan(std::numbers::pi * frequency / sampleRate);
    const double bandwidth = t / corrected;
    const double d = 1 + bandwidth + t * t;
    m_p1 = 2 * (t * t - 1) / d;
    m_p2 = (1 - bandwidth + t * t) / d;
    m_g0 = bandwidth / d;
}

Complex CPeakingFilter::response(double frequency, double sampleRate) const
{
    return responseAt(unitDelay(frequency, sampleRate));
}

Complex CPeakingFilter::responseAt(Complex z1) const
{
    const Complex z2 = z1 * z1;
    // The numerator times the denominator's conjugate over its squared magnitude; the poles lie
    // inside the unit circle, so the denominator is never 0 on it.
    const Complex denominator = 1.0 + m_p1 * z1 + m_p2 * z2;
    return m_g0 * (1.0 - z2) * std::conj(denominator) / std::norm(denominator);
}

double CPeakingFilter::magnitudeDb(double frequency, double sampleRate, double k) const
{
    return magnitudeDbAt(unitDelay(frequency, sampleRate), k);
}

double CPeakingFilter::magnitudeDbInverse(double frequency, double sampleRate, double k) const
{
    return magnitudeDbInverseAt(unitDelay(frequency, sampleRate), k);
}

double CPeakingFilter::boostDb(Complex kh) { return powerDb(std::norm(1.0 + kh)); }

double CPeakingFilter::cutDb(Complex kh)
{
    // |1 / x|^2 is 1 / |x|^2; a zero denominator gives the floor, never a division by zero.
    const double p = std::norm(1.0 + kh);
    return p > 0 ? powerDb(1 / p) : kResponseFloorDb;
}
