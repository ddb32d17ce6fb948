#pragma once
// The display model of the six-band equaliser add-on: the band settings in physical units and
// the sample rate, one designed filter per band, and the level in dB of the whole equaliser or
// of one band at a frequency. The response graph feeds it every parameter (through the mappers)
// and samples it once per pixel column.
//
// Band 1 is a high-pass or low shelf and band 6 a low-pass or high shelf (CFilterResponse),
// bands 2-5 are peaking bands (CPeakingFilter). In the whole response bands 1 and 6 add in dB,
// while the peaking bands share one numerator (boosts) and one denominator (cuts), so a cut is
// the exact inverse of the equal boost.
//
// Plain computation, no Qt; one owner, no locks.

#include "widgets/graphics/common/CFilterResponse.h"
#include "widgets/graphics/common/CPeakingFilter.h"

#include <array>
#include <complex>
#include <cstddef>
#include <cstdint>

class CVEQFilterModel
{
public:
    static constexpr int kBands = 6;
    // setParam's indices.
    enum EParam : int {
        kRedesign = 0,   // designs every band from the stored settings
        kReset = 1,      // every default, then designs every band
        kFirstLevel = 2, // dB
        kSecondLevel = 27,
        kParamCount = 36, // indices from here on are ignored; 28-35 are taken and unused
    };
    // The model indices of each band's settings (bands 1-6 at 0-5); -1 where a band has none.
    static constexpr std::array<int, kBands> kOnIndex = {4, 7, 11, 15, 19, 24};
    static constexpr std::array<int, kBands> kGainIndex = {5, 8, 12, 16, 20, 25};
    static constexpr std::array<int, kBands> kFrequencyIndex = {6, 10, 14, 18, 22, 26};
    static constexpr std::array<int, kBands> kQIndex = {-1, 9, 13, 17, 21, -1};
    static constexpr std::array<int, kBands> kTypeIndex = {3, -1, -1, -1, -1, 23};
    // Band types of bands 1 and 6: a pass filter of order 2, a one-pole pass filter, a first-
    // order shelf; any other value is a second-order shelf.
    enum EBandType : int16_t { kPassFilter = 0, kOnePole = 1, kShelf1 = 2, kShelf2 = 3 };

    // Every default, nothing designed yet.
    CVEQFilterModel();

    // Applies the graph's default list: index 0, index 1, the defaults of 2-35 and 44100 for
    // 36 (ignored); afterwards every band is designed at the stored rate.
    void applyDefaultList();
    // Stores one setting (integers truncated) and redesigns the band it shapes.
    void setParam(int index, float value);

    // Writing the rate designs nothing: the caller re-applies the parameters.
    double sampleRate() const { return m_sampleRate; }
    void setSampleRate(double rate) { m_sampleRate = rate; }

    // Level in dB at the frequency (taken at 0.48 of the sample rate at most): part 0 the whole
    // equaliser, 1-6 one band whether it is on or not, any other part 0.
    double response(double frequency, int16_t part) const;

    // The same in steps, for a graph that reads every band at each of its columns and keeps
    // what did not change: the point to read a frequency at, one band's level there (with, for
    // a peaking band, its k H, which the whole response sums), and the whole response from
    // the bands' levels and k H.
    using Peaks = std::array<std::complex<double>, 4>; // bands 2-5
    std::complex<double> evaluationPoint(double frequency) const;
    double bandLevelAt(int band, std::complex<double> z1, std::complex<double>* kh = nullptr) const;
    double wholeLevel(const Peaks& kh, double lowLevel, double highLevel) const;
    // Changes whenever band b's filter is designed anew; a design from the settings and rate of
    // the last one is skipped, as it would make the same filter.
    uint32_t designGeneration(int band) const { return isBand(band) ? m_designs[size_t(band - 1)].generation : 0; }

    // Band b of 1-6.
    bool isBandOn(int band) const { return bandOnFlag(band) != 0; }
    int16_t bandOnFlag(int band) const;
    double bandGain(int band) const;
    double bandFrequency(int band) const;
    double bandQ(int band) const;     // 1 for bands 1 and 6
    int16_t bandType(int band) const; // bands 1 and 6; the peaking bands answer -1
    // Linear factors of the two level parameters (0 for exactly -100 dB).
    double firstLevel() const { return m_levels[0]; }
    double secondLevel() const { return m_levels[1]; }

private:
    static bool isBand(int band) { return band >= 1 && band <= kBands; }
    void resetSettings();
    void designBand(int band);
    void designLowBand(double frequency, double sampleRate, double gain);
    void designHighBand(double frequency, double sampleRate, double gain);
    // k H of peaking band k (0-3, bands 2-5) at z^-1.
    std::complex<double> scaledPeak(size_t k, std::complex<double> z1) const;

    double m_sampleRate = 44100;
    std::array<double, kBands> m_gain{};
    std::array<double, kBands> m_frequency{};
    std::array<double, kBands> m_q{};
    std::array<int16_t, kBands> m_on{};
    int16_t m_lowType = kShelf1;
    int16_t m_highType = kShelf1;
    std::array<double, 2> m_levels{};

    CFilterResponse m_low;
    CFilterResponse m_high;
    std::array<CPeakingFilter, 4> m_peaking{};
    // A - 1 of each peaking band, A = 10^(|gain| / 20): kept with the band's design.
    std::array<double, 4> m_peakFactor{};
    // What each band's filter was last designed from.
    struct TDesign
    {
        bool done = false;
        double frequency = 0;
        double rate = 0;
        double gain = 0;
        double q = 0;
        int16_t type = 0;
        uint32_t generation = 0;
    };
    std::array<TDesign, kBands> m_designs{};
};
