// The filter maths of the effect graphs, without an application: Butterworth, one-pole and
// shelf designs of CFilterResponse, the peaking section with its Q correction, and the shared
// colour ramps.

#include "widgets/graphics/common/CFilterResponse.h"
#include "widgets/graphics/common/CPeakingFilter.h"
#include "widgets/graphics/common/GraphicsConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kFs = 48000;
using ShelfDesign = void (CFilterResponse::*)(double frequency, double gain, double rate);

// 20 Hz to 20 kHz, twelve points per decade.
std::vector<double> audioBand()
{
    std::vector<double> f;
    for (int i = 0; i <= 36; ++i)
        f.push_back(20 * std::pow(10.0, i / 12.0));
    return f;
}

TEST(FilterResponse, AFreshFilterReadsTheFloorEverywhere)
{
    const CFilterResponse filter;
    EXPECT_EQ(filter.order(), 2);
    for (double f : {0.0, 20.0, 1000.0, 23999.0})
        EXPECT_EQ(filter.magnitudeDb(f, kFs), -100.0) << f;
    // A fresh peaking section is H = 0: both forms flat.
    const CPeakingFilter peak;
    EXPECT_EQ(peak.order(), 2);
    EXPECT_DOUBLE_EQ(peak.magnitudeDb(1000, kFs, 3.0), 0.0);
    EXPECT_DOUBLE_EQ(peak.magnitudeDbInverse(1000, kFs, 3.0), 0.0);
}

TEST(FilterResponse, EveryShelfCutIsTheInverseOfItsBoost)
{
    struct Case
    {
        const char* what;
        ShelfDesign design;
    };
    const Case cases[] = {
        {"first-order low shelf, pole at the corner", &CFilterResponse::designLowShelf1Pole},
        {"first-order low shelf", &CFilterResponse::lowShelf1},
        {"second-order low shelf", &CFilterResponse::lowShelf2},
        {"first-order high shelf", &CFilterResponse::highShelf1},
        {"second-order high shelf", &CFilterResponse::highShelf2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double gain : {3.0, 12.0, 18.0}) {
            CFilterResponse boost;
            CFilterResponse cut;
            CFilterResponse flat;
            (boost.*c.design)(1000, gain, kFs);
            (cut.*c.design)(1000, -gain, kFs);
            (flat.*c.design)(1000, 0, kFs);
            EXPECT_EQ(boost.order(), 2);
            bool shelved = false;
            for (double f : audioBand()) {
                EXPECT_NEAR(boost.magnitudeDb(f, kFs) + cut.magnitudeDb(f, kFs), 0.0, 1e-9) << f;
                EXPECT_NEAR(flat.magnitudeDb(f, kFs), 0.0, 1e-9) << f;
                shelved = shelved || std::abs(boost.magnitudeDb(f, kFs) - gain) < 0.5;
            }
            // The shelf reaches its gain somewhere in the band.
            EXPECT_TRUE(shelved) << gain;
        }
    }
}

TEST(FilterResponse, EveryShelfLiftsItsOwnEndAndBreaksAtItsCorner)
{
    // +12 dB at a corner of 1 kHz, read at 0 Hz, on both skirts, at the corner and at half the
    // sample rate: the low shelves lift the low end, the high shelves the high end; the two
    // first-order low shelves have the pole or the zero of their boost at the corner, and the
    // second-order shelves leave their skirts faster than the first-order ones.
    struct Case
    {
        const char* what;
        ShelfDesign design;
        double at0, at250, at1k, at4k, atHalfRate;
    };
    const Case cases[] = {
        {"low shelf, pole at the corner", &CFilterResponse::designLowShelf1Pole, 12, 11.75444, 9.25542, 2.64422, 0},
        {"first-order low shelf, zero at the corner", &CFilterResponse::lowShelf1, 12, 9.27865, 2.74458, 0.23602, 0},
        {"second-order low shelf", &CFilterResponse::lowShelf2, 12, 11.75732, 2.74458, 0.01454, 0},
        {"first-order high shelf", &CFilterResponse::highShelf1, 0, 0.24556, 2.74458, 9.35578, 12},
        {"second-order high shelf", &CFilterResponse::highShelf2, 0, 0.01578, 2.74458, 11.77583, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFilterResponse shelf;
        (shelf.*c.design)(1000, 12, kFs);
        EXPECT_NEAR(shelf.magnitudeDb(0, kFs), c.at0, 1e-4);
        EXPECT_NEAR(shelf.magnitudeDb(250, kFs), c.at250, 1e-4);
        EXPECT_NEAR(shelf.magnitudeDb(1000, kFs), c.at1k, 1e-4);
        EXPECT_NEAR(shelf.magnitudeDb(4000, kFs), c.at4k, 1e-4);
        EXPECT_NEAR(shelf.magnitudeDb(kFs / 2, kFs), c.atHalfRate, 1e-4);
    }
}

TEST(FilterResponse, ButterworthFiltersByOrder)
{
    // Order 2: -3.01 dB at the corner, both kinds.
    CFilterResponse low;
    CFilterResponse high;
    low.designLowPass(2, 1000, kFs);
    high.designHighPass(2, 1000, kFs);
    EXPECT_NEAR(low.magnitudeDb(1000, kFs), -3.0103, 1e-3);
    EXPECT_NEAR(high.magnitudeDb(1000, kFs), -3.0103, 1e-3);
    EXPECT_NEAR(low.magnitudeDb(20, kFs), 0.0, 1e-3);
    EXPECT_NEAR(high.magnitudeDb(20000, kFs), 0.0, 0.1);
    EXPECT_LT(low.magnitudeDb(10000, kFs), -38);
    EXPECT_LT(high.magnitudeDb(100, kFs), -38);

    struct Case
    {
        const char* what;
        int order;
        int sections;
        bool firstOrder;
    };
    const Case cases[] = {
        {"order 0: nothing, flat", 0, 0, false},
        {"order 1: the first-order part only", 1, 0, true},
        {"order 3: one section and the first-order part", 3, 1, true},
        {"order 4: two sections", 4, 2, false},
        {"a negative order counts as 0", -2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool lowPass : {true, false}) {
            CFilterResponse filter;
            lowPass ? filter.designLowPass(c.order, 1000, kFs) : filter.designHighPass(c.order, 1000, kFs);
            EXPECT_EQ(filter.sectionCount(), c.sections);
            EXPECT_EQ(filter.hasFirstOrderSection(), c.firstOrder);
            if (c.order <= 0) {
                EXPECT_DOUBLE_EQ(filter.magnitudeDb(300, kFs), 0.0);
                continue;
            }
            // Every Butterworth order is -3 dB at its corner.
            EXPECT_NEAR(filter.magnitudeDb(1000, kFs), -3.0103, 1e-3);
        }
    }

    // A design of another order after a shelf starts from a clean filter.
    CFilterResponse reused;
    reused.highShelf2(1000, 12, kFs);
    reused.designLowPass(1, 1000, kFs);
    EXPECT_EQ(reused.sectionCount(), 0);
    EXPECT_NEAR(reused.magnitudeDb(0, kFs), 0.0, 1e-9);
}

TEST(FilterResponse, OnePoleFiltersAreUnityAtTheirPassEnd)
{
    CFilterResponse low;
    CFilterResponse high;
    low.designOnePoleLowPass(500, kFs);
    high.designOnePoleHighPass(500, kFs);
    EXPECT_EQ(low.order(), 1);
    EXPECT_EQ(high.order(), 1);
    EXPECT_NEAR(low.magnitudeDb(0, kFs), 0.0, 1e-12);
    EXPECT_NEAR(high.magnitudeDb(kFs / 2, kFs), 0.0, 1e-12);
    EXPECT_NEAR(low.magnitudeDb(500, kFs), -3.0, 0.2);
    EXPECT_NEAR(high.magnitudeDb(500, kFs), -3.0, 0.2);
}

TEST(PeakingFilter, QIsNarrowedAboveTheThresholdOfItsSampleRate)
{
    struct Case
    {
        const char* what;
        double fs;
        double f;
        double q;
        double corrected;
    };
    const Case cases[] = {
        {"44.1 kHz, 10 kHz: 1.25513 - 0.4817", 44100, 10000, 1, 0.77343},
        {"44.1 kHz, exactly 2 kHz: unchanged", 44100, 2000, 1, 1},
        {"48 kHz, exactly 2 kHz: unchanged", 48000, 2000, 1, 1},
        {"48 kHz, 10 kHz", 48000, 10000, 1, 1.25686 - 0.4103},
        {"88.2 kHz, exactly 4 kHz: unchanged", 88200, 4000, 1, 1},
        {"88.2 kHz, 20 kHz", 88200, 20000, 1, 1.29486 - 0.4924},
        {"96 kHz, exactly 4 kHz: unchanged", 96000, 4000, 1, 1},
        {"96 kHz, 20 kHz", 96000, 20000, 1, 1.21531 - 0.4008},
        {"a factor above 1 leaves Q", 48000, 2500, 1, 1},
        {"never below 0.1 once corrected", 44100, 22000, 0.2, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(CPeakingFilter::correctedQ(c.f, c.fs, c.q), c.corrected, 1e-9);
    }
    // Just above the threshold the correction applies (a Q of 64 takes the factor below 1).
    EXPECT_LT(CPeakingFilter::correctedQ(2001, 44100, 64), 64);
    EXPECT_EQ(CPeakingFilter::correctedQ(2000, 44100, 64), 64);
}

TEST(PeakingFilter, TheBoostReachesItsGainAtTheCentreAndTheInverseItsCut)
{
    for (double gain : {3.0, 6.0, 15.0}) {
        CPeakingFilter peak;
        peak.design(1000, kFs, 1, gain);
        const double k = std::pow(10.0, gain / 20) - 1;
        EXPECT_NEAR(std::abs(peak.response(1000, kFs)), 1.0, 1e-12);
        EXPECT_NEAR(peak.magnitudeDb(1000, kFs, k), gain, 1e-9);
        EXPECT_NEAR(peak.magnitudeDbInverse(1000, kFs, k), -gain, 1e-9);
        // Back to 0 dB away from the band.
        EXPECT_NEAR(peak.magnitudeDb(20, kFs, k), 0.0, 0.1);
        CPeakingFilter copy;
        copy.copy(peak);
        EXPECT_EQ(copy.magnitudeDb(700, kFs, k), peak.magnitudeDb(700, kFs, k));
    }
}

TEST(GraphicsConstants, DiffusionBeyondTheRampTakesItsEnds)
{
    struct Case
    {
        const char* what;
        int diffusion;
        int index;
    };
    const Case cases[] = {{"negative", -3, 0}, {"0", 0, 0},          {"5", 5, 5},
                          {"10", 10, 10},      {"above 10", 11, 10}, {"far above", 1000, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReverbColours::decayRampIndex(c.diffusion), c.index);
        for (int row = 0; row < ReverbColours::kDecayRows; ++row)
            EXPECT_EQ(ReverbColours::decayFill(row, c.diffusion),
                      ReverbColours::kDecayFill[size_t(row)][size_t(c.index)]);
    }
    // The one entry of the ramps that breaks the pattern of its row.
    EXPECT_EQ(ReverbColours::decayFill(1, 6), (TGraphRgb{6, 71, 132}));
}

} // namespace
