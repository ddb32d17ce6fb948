#pragma once
// One band-pass section, H(z) = g0 (1 - z^-2) / (1 + p1 z^-1 + p2 z^-2) (plus signs in the
// denominator), from which the graphs build peaking boosts and cuts: with A = 10^(|gain|/20) and
// k = A - 1, 1 + k H reaches +gain at the centre and 1 / (1 + k H) reaches -gain, and both
// return to 0 dB away from the band. H is exactly 1 at the centre frequency. Before the design,
// Q is narrowed at high frequencies by a correction that depends on the sample rate, as the
// console's own bands are.
//
// Plain value class, no Qt; one owner, no locks. Frequencies and sample rates in Hz; callers
// keep Q above 0 and frequencies between 0 and half the sample rate.

#include <complex>

class CPeakingFilter
{
public:
    // Order 2 with every coefficient 0: H = 0, so both magnitude forms read 0 dB.
    CPeakingFilter() = default;

    // Corrects Q (correctedQ), then computes the coefficients; the gain takes no part in them.
    void design(double frequency, double sampleRate, double q, double gainDb);
    // Takes another section's order and coefficients.
    void copy(const CPeakingFilter& other) { *this = other; }

    // The complex value H(e^jw) at the frequency.
    std::complex<double> response(double frequency, double sampleRate) const;
    // 10 log10 |1 + k H|^2, and 10 log10 |1 / (1 + k H)|^2; -100 where the squared magnitude
    // is not positive.
    double magnitudeDb(double frequency, double sampleRate, double k) const;
    double magnitudeDbInverse(double frequency, double sampleRate, double k) const;
    // The same at z^-1 (unitDelay of the frequency), for callers that read several filters at
    // one frequency.
    std::complex<double> responseAt(std::complex<double> z1) const;
    double magnitudeDbAt(std::complex<double> z1, double k) const { return boostDb(k * responseAt(z1)); }
    double magnitudeDbInverseAt(std::complex<double> z1, double k) const { return cutDb(k * responseAt(z1)); }
    // The two forms from k H, for a caller that has it already.
    static double boostDb(std::complex<double> kh);
    static double cutDb(std::complex<double> kh);

    // Q as the design uses it: above 2 kHz (4 kHz from 88.2 kHz on) a factor below 1 that
    // falls with Q and with the frequency narrows it, never below 0.1; elsewhere Q unchanged.
    static double correctedQ(double frequency, double sampleRate, double q);

    int order() const { return m_order; }
    double p1() const { return m_p1; }
    double p2() const { return m_p2; }
    double g0() const { return m_g0; }

private:
    int m_order = 2;
    double m_p1 = 0;
    double m_p2 = 0;
    double m_g0 = 0;
};
