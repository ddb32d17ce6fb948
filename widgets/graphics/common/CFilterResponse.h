#pragma once
// A digital filter described for display: a cascade of second-order sections, plus one
// first-order section for an odd order, with the designs the effect graphs draw (Butterworth
// high- and low-pass, one-pole filters, first- and second-order shelves) and the level of the
// whole cascade at one frequency. No audio passes through it.
//
// Section k: H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 - a1 z^-1 - a2 z^-2), the a's stored with the
// sign of the recursion; the first-order section H(z) = (c0 + c1 z^-1) / (1 - d1 z^-1).
// Frequencies and sample rates in Hz, gains in dB. A design replaces the whole filter; the
// coefficient block is reallocated only when the order changes, so evaluation and re-designs
// of the same order allocate nothing.
//
// Plain value class, no Qt; one owner, no locks. Arguments are not checked: callers keep
// frequencies between 0 and half the sample rate.

#include <array>
#include <complex>
#include <vector>

class CFilterResponse
{
public:
    // Order 2 with every coefficient 0: -100 dB everywhere until a design runs.
    CFilterResponse();

    // Butterworth filters of any order; the corner is the -3 dB point. A negative order counts
    // as 0 (a flat filter).
    void designHighPass(int order, double frequency, double sampleRate);
    void designLowPass(int order, double frequency, double sampleRate);
    // One first-order section (order 1): unity at 0 Hz (low-pass) or at half the sample rate
    // (high-pass).
    void designOnePoleLowPass(double frequency, double sampleRate);
    void designOnePoleHighPass(double frequency, double sampleRate);

    // First-order low shelf whose break at the frequency is the pole of a boost and the zero
    // of a cut; the other break lies at 10^(|gain|/20) times it on the prewarped axis.
    void designLowShelf1Pole(double frequency, double gainDb, double sampleRate);
    // The shelves, all of order 2; a cut is the exact inverse of the boost of the same size.
    void designLowShelf1(double frequency, double gainDb, double sampleRate);
    void designLowShelf2(double frequency, double gainDb, double sampleRate);
    void designHighShelf1(double frequency, double gainDb, double sampleRate);
    void designHighShelf2(double frequency, double gainDb, double sampleRate);
    // The names the graphs call the shelves by.
    void lowShelf1(double frequency, double gainDb, double sampleRate)
    {
        designLowShelf1(frequency, gainDb, sampleRate);
    }
    void lowShelf2(double frequency, double gainDb, double sampleRate)
    {
        designLowShelf2(frequency, gainDb, sampleRate);
    }
    void highShelf1(double frequency, double gainDb, double sampleRate)
    {
        designHighShelf1(frequency, gainDb, sampleRate);
    }
    void highShelf2(double frequency, double gainDb, double sampleRate)
    {
        designHighShelf2(frequency, gainDb, sampleRate);
    }

    // 10 log10 |H|^2 at the frequency (not clamped), or -100 where |H|^2 is not positive.
    double magnitudeDb(double frequency, double sampleRate) const;
    // The same at z^-1 (unitDelay of the frequency), for callers that read several filters at
    // one frequency.
    double magnitudeDbAt(std::complex<double> z1) const;

    int order() const { return m_order; }
    int sectionCount() const { return int(m_sections.size() / kSectionSize); }
    bool hasFirstOrderSection() const { return m_firstOrder; }
    // {b0, b1, b2, a1, a2} of section k (0 <= k < sectionCount()).
    std::array<double, 5> section(int k) const;
    // {c0, c1, d1}.
    std::array<double, 3> firstOrderSection() const { return m_first; }

private:
    static constexpr int kSectionSize = 5;

    // Makes the filter of this order: the block of order / 2 sections and the first-order flag;
    // every coefficient is cleared when the order changes.
    void setOrder(int order);
    void designButterworth(int order, double frequency, double sampleRate, bool highPass);
    // Every shelf is of order 2; answers its corner on the prewarped axis.
    double beginShelf(double frequency, double sampleRate);
    // Section k from the analogue prototype (beta0 s^2 + beta1 s + beta2) / (alpha0 s^2 +
    // alpha1 s + alpha2) through the bilinear transform.
    void setSecondOrder(int k, double beta0, double beta1, double beta2, double alpha0, double alpha1, double alpha2);
    // Section 0 from the first-order prototype (beta0 s + beta1) / (alpha0 s + alpha1).
    void setFirstOrderInSection(double beta0, double beta1, double alpha0, double alpha1);
    void setFirstOrderSection(double beta0, double beta1, double alpha0, double alpha1);

    int m_order = 2;
    bool m_firstOrder = false;
    std::vector<double> m_sections;
    std::array<double, 3> m_first{};
};
