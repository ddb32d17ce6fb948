/*
 * Turns analogue filter prototypes into digital coefficients and reads the level of the resulting
 * cascade. Each design first sets the order, which sizes the storage, then writes its
 * coefficients. The Butterworth and shelf designs put their corner on the prewarped axis and go
 * through the bilinear setters, while the one-pole designs write theirs directly. magnitudeDbAt
 * then multiplies the squared magnitudes of the sections and converts to dB once, at the end.
 */
#include "widgets/graphics/common/CFilterResponse.h"

#include "widgets/graphics/common/ResponseMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// The prototypes' corner on the prewarped axis.
double prewarped(double frequency, double sampleRate) { return std::tan(std::numbers::pi * frequency / sampleRate); }

// 20 dB gives 10 and -20 dB gives 0.1.
double gainFactor(double gainDb) { return std::pow(10.0, gainDb / 20.0); }

} // namespace

CFilterResponse::CFilterResponse() : m_sections(kSectionSize, 0.0) {}

void CFilterResponse::setOrder(int order)
{
    // The old coefficients stay when the order is unchanged, so a design must write every one it
    // uses.
    if (order == m_order)
        return;
    m_order = order;
    m_firstOrder = order % 2 != 0;
    // Order 5 gives two sections, ten values, plus the first-order section.
    m_sections.assign(size_t(order / 2) * kSectionSize, 0.0);
    m_first = {};
}

void CFilterResponse::setSecondOrder(int k, double beta0, double beta1, double beta2, double alpha0, double alpha1,
                                     double alpha2)
{
    // Putting s = (1 - z^-1) / (1 + z^-1) into the prototype and multiplying out gives these sums;
    // d is the denominator's constant term, divided out to make it 1, and must not be 0. The last
    // two values are negated to fit the stored sign. k is not checked against the block.
    const double d = alpha0 + alpha1 + alpha2;
    double* s = m_sections.data() + size_t(k) * kSectionSize;
    s[0] = (beta0 + beta1 + beta2) / d;
    s[1] = 2 * (beta2 - beta0) / d;
    s[2] = (beta0 - beta1 + beta2) / d;
    s[3] = 2 * (alpha0 - alpha2) / d;
    s[4] = -(alpha0 - alpha1 + alpha2) / d;
}

void CFilterResponse::setFirstOrderInSection(double beta0, double beta1, double alpha0, double alpha1)
{
    const double d = alpha0 + alpha1;
    double* s = m_sections.data();
    s[0] = (beta0 + beta1) / d;
    s[1] = (beta1 - beta0) / d;
    // This and s[4] are cleared because an earlier second-order design may have left values there.
    s[2] = 0;
    s[3] = (alpha0 - alpha1) / d;
    s[4] = 0;
}

void CFilterResponse::setFirstOrderSection(double beta0, double beta1, double alpha0, double alpha1)
{
    const double d = alpha0 + alpha1;
    m_first = {(beta0 + beta1) / d, (beta1 - beta0) / d, (alpha0 - alpha1) / d};
}

// ---- Butterworth

void CFilterResponse::designHighPass(int order, double frequency, double sampleRate)
{
    designButterworth(order, frequency, sampleRate, true);
}

void CFilterResponse::designLowPass(int order, double frequency, double sampleRate)
{
    designButterworth(order, frequency, sampleRate, false);
}

// The poles of both kinds: s^2 - 2 t cos(theta_i) s + t^2 per section, s + t for an odd order;
// the numerators s^2 and s (high-pass) or t^2 and t (low-pass).
void CFilterResponse::designButterworth(int order, double frequency, double sampleRate, bool highPass)
{
    // A negative order would size the block from a negative count.
    setOrder(std::max(order, 0));
    const int n = m_order;
    const double t = prewarped(frequency, sampleRate);
    for (int i = 0; i < n / 2; ++i) {
        // The angles lie between 90 and 180 degrees, so the cosine is negative and the middle term
        // positive. Order 2 has one angle, 135 degrees, and a middle term of 1.414 t; order 0
        // skips the loop, so n never divides as 0.
        const double theta = (n + 2 * i + 1) * std::numbers::pi / (2.0 * n);
        setSecondOrder(i, highPass ? 1 : 0, 0, highPass ? 0 : t * t, 1, -2 * t * std::cos(theta), t * t);
    }
    if (m_firstOrder)
        setFirstOrderSection(highPass ? 1 : 0, highPass ? 0 : t, 1, t);
}

// ---- one pole

void CFilterResponse::designOnePoleLowPass(double frequency, double sampleRate)
{
    setOrder(1);
    // The pole comes straight from the exponential, without prewarping. At 0 Hz, where z^-1 is 1,
    // the section gives (1 - c) / (1 - c) = 1.
    const double c = std::exp(-2 * std::numbers::pi * frequency / sampleRate);
    m_first = {1 - c, 0, c};
}

void CFilterResponse::designOnePoleHighPass(double frequency, double sampleRate)
{
    setOrder(1);
    const double c = std::exp(-2 * std::numbers::pi * frequency / sampleRate);
    // The numerator vanishes at 0 Hz; at half the sample rate z^-1 is -1 and the quotient is (1 +
    // c) / (1 + c) = 1.
    m_first = {(1 + c) / 2, -(1 + c) / 2, c};
}

// ---- shelves

double CFilterResponse::beginShelf(double frequency, double sampleRate)
{
    setOrder(2);
    return prewarped(frequency, sampleRate);
}

void CFilterResponse::designLowShelf1Pole(double frequency, double gainDb, double sampleRate)
{
    const double t = beginShelf(frequency, sampleRate);
    // The size alone, since the branches swap numerator and denominator for a cut. At s = 0 the
    // boost is a * t / t = a, so 20 dB gives 10.
    const double a = gainFactor(std::abs(gainDb));
    if (gainDb >= 0)
        setFirstOrderInSection(1, a * t, 1, t);
    else
        setFirstOrderInSection(1, t, 1, a * t);
}

void CFilterResponse::designLowShelf1(double frequency, double gainDb, double sampleRate)
{
    const double t = beginShelf(frequency, sampleRate);
    // The gain with its sign: a cut's A below 1 makes its prototype the boost's reciprocal.
    const double a = gainFactor(gainDb);
    // A boost has its zero at t and its pole at t / a. At -20 dB a is 0.1, so the cut's zero lies
    // at 0.1 t and its pole at t.
    if (gainDb >= 0)
        setFirstOrderInSection(1, t, 1, t / a);
    else
        setFirstOrderInSection(1, a * t, 1, t);
}

void CFilterResponse::designLowShelf2(double frequency, double gainDb, double sampleRate)
{
    const double t = beginShelf(frequency, sampleRate);
    const double a = gainFactor(std::abs(gainDb));
    const double root2 = std::numbers::sqrt2;
    // At s = 0 this is t * t over t * t / a, which is a; for large s it tends to 1. The poles'
    // corner is t / sqrt(a).
    if (gainDb >= 0)
        setSecondOrder(0, 1, root2 * t, t * t, 1, root2 * t / std::sqrt(a), t * t / a);
    else
        setSecondOrder(0, 1, root2 * t / std::sqrt(a), t * t / a, 1, root2 * t, t * t);
}

void CFilterResponse::designHighShelf1(double frequency, double gainDb, double sampleRate)
{
    const double t = beginShelf(frequency, sampleRate);
    const double a = gainFactor(std::abs(gainDb));
    // The boost tends to a for large s and is 1 at s = 0, with its zero at t and its pole at a *
    // t.
    if (gainDb >= 0)
        setFirstOrderInSection(a, a * t, 1, a * t);
    else
        setFirstOrderInSection(1, a * t, a, a * t);
}

void CFilterResponse::designHighShelf2(double frequency, double gainDb, double sampleRate)
{
    const double t = beginShelf(frequency, sampleRate);
    const double a = gainFactor(std::abs(gainDb));
    const double root2 = std::numbers::sqrt2;
    // The poles' corner is sqrt(a) * t, so their middle term is sqrt(2) * sqrt(a) * t, written
    // here as one root.
    const double rootTwoA = std::sqrt(2 * a);
    if (gainDb >= 0)
        setSecondOrder(0, a, a * root2 * t, a * t * t, 1, rootTwoA * t, a * t * t);
    else
        setSecondOrder(0, 1, rootTwoA * t, a * t * t, a, a * root2 * t, a * t * t);
}

// ---- evaluation

double CFilterResponse::magnitudeDb(double frequency, double sampleRate) const
{
    return magnitudeDbAt(unitDelay(frequency, sampleRate));
}

double CFilterResponse::magnitudeDbAt(Complex z1) const
{
    // Only |H|^2 is asked for: the product of the numerators' squared magnitudes over that of
    // the denominators', with no complex division and none by zero.
    const Complex z2 = z1 * z1;
    // Both products start at 1, so a filter of order 0 reads 0 dB.
    double numerator = 1;
    double denominator = 1;
    for (size_t i = 0; i + kSectionSize <= m_sections.size(); i += kSectionSize) {
        const double* s = m_sections.data() + i;
        numerator *= std::norm(s[0] + s[1] * z1 + s[2] * z2);
        denominator *= std::norm(1.0 - s[3] * z1 - s[4] * z2);
    }
    if (m_firstOrder) {
        numerator *= std::norm(m_first[0] + m_first[1] * z1);
        denominator *= std::norm(1.0 - m_first[2] * z1);
    }
    return denominator > 0 ? powerDb(numerator / denominator) : kResponseFloorDb;
}

std::array<double, 5> CFilterResponse::section(int k) const
{
    // A k outside the range gives five zeros.
    std::array<double, 5> out{};
    if (k >= 0 && k < sectionCount())
        for (int i = 0; i < kSectionSize; ++i)
            out[size_t(i)] = m_sections[size_t(k) * kSectionSize + size_t(i)];
    return out;
}
