// The equaliser's parameter mappers and its display model, without an application.

#include "widgets/graphics/equaliser/CVEQFilterModel.h"
#include "widgets/graphics/equaliser/VEQParam.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// ---- mappers

struct MapperCase
{
    const char* what;
    EVEQMapping kind;
    int rawMin;
    int rawMax;
    float min;
    float max;
    // Selects the direction under test. The in and out fields stay float for both: reading casts
    // in to int before the call, writing casts out to int before the comparison.
    bool toPhysical; // toFloat(raw) or fromFloat(value)
    float in;
    float out;
};

// Builds the concrete mapper through its base type, so the test loop runs one code path for every
// kind. The four range values are passed unchanged, in the order raw minimum, raw maximum,
// minimum, maximum.
std::unique_ptr<VEQParam> mapperOf(const MapperCase& c)
{
    switch (c.kind) {
    case EVEQMapping::kLinear: return std::make_unique<LinearVEQParam>(c.rawMin, c.rawMax, c.min, c.max);
    case EVEQMapping::kLog: return std::make_unique<LogVEQParam>(c.rawMin, c.rawMax, c.min, c.max);
    case EVEQMapping::kNull: return std::make_unique<NullVEQParam>(c.rawMin, c.rawMax, c.min, c.max);
    case EVEQMapping::kFrequencyTable: return std::make_unique<FreqTblVEQParam>(c.rawMin, c.rawMax, c.min, c.max);
    }
    // Reached only for a kind outside the four cases. The caller dereferences the result without a
    // check, so a new kind used in the table needs its own case here.
    return nullptr;
}

TEST(VEQParam, MappersConvertBothWays)
{
    using enum EVEQMapping;
    // Expected values follow from the ranges. Linear -0.1 gives (-0.1 + 18) / 36 * 72 = 35.8,
    // hence 35, and 36 gives 54 / 36 * 72 = 108. The log range 0.5 to 16 spans a factor of 32, or
    // five doublings over 100 raw steps, so raw 20 reads 1.0, and 0.99 lands near 19.7 and
    // truncates to 19.
    const MapperCase cases[] = {
        {"linear: the middle is 0 dB", kLinear, 0, 72, -18, 18, true, 36, 0},
        {"linear: the bottom", kLinear, 0, 72, -18, 18, true, 0, -18},
        {"linear: the top", kLinear, 0, 72, -18, 18, true, 72, 18},
        {"linear: 0 dB back to the middle", kLinear, 0, 72, -18, 18, false, 0, 36},
        {"linear: truncated toward zero, 35.8", kLinear, 0, 72, -18, 18, false, -0.1f, 35},
        {"linear: not clamped to the raw range", kLinear, 0, 72, -18, 18, false, 36, 108},
        {"log: the bottom", kLog, 0, 100, 0.5f, 16, true, 0, 0.5f},
        {"log: the top", kLog, 0, 100, 0.5f, 16, true, 100, 16},
        {"log: Q doubles every fifth", kLog, 0, 100, 0.5f, 16, true, 20, 1},
        {"log: 1.0 back", kLog, 0, 100, 0.5f, 16, false, 1, 20},
        {"log: truncated, never rounded", kLog, 0, 100, 0.5f, 16, false, 0.99f, 19},
        {"frequency: entry 32 is 100 Hz", kFrequencyTable, 0, 136, 16, 20000, true, 32, 100},
        {"frequency: 1 kHz at 72", kFrequencyTable, 0, 136, 16, 20000, true, 72, 1000},
        {"frequency: an entry maps to itself", kFrequencyTable, 0, 136, 16, 20000, false, 100, 32},
        {"frequency: between entries, the upper", kFrequencyTable, 0, 136, 16, 20000, false, 101, 33},
        {"frequency: below the table, entry 0", kFrequencyTable, 0, 136, 16, 20000, false, 10, 0},
        {"frequency: above entry 135, 136", kFrequencyTable, 0, 136, 16, 20000, false, 50000, 136},
        {"frequency: a raw value below the table reads entry 0", kFrequencyTable, 0, 136, 16, 20000, true, -5,
         15.848932f},
        {"frequency: a raw value above the table reads entry 136", kFrequencyTable, 0, 136, 16, 20000, true, 400,
         39810.717f},
        {"null: the raw value", kNull, 0, 3, 0, 1, true, 3, 3},
        {"null: truncated", kNull, 0, 3, 0, 1, false, 2.9f, 2},
        {"linear without a raw range reads its minimum", kLinear, 5, 5, -18, 18, true, 5, -18},
        {"linear without a raw range writes its raw minimum", kLinear, 5, 5, -18, 18, false, 7, 5},
        {"linear without a physical range writes its raw minimum", kLinear, 0, 72, 3, 3, false, 3, 0},
        {"log without a raw range reads its minimum", kLog, 9, 9, 0.5f, 16, true, 9, 0.5f},
        {"log of zero writes its raw minimum", kLog, 0, 100, 0.5f, 16, false, 0, 0},
        {"log of a negative value writes its raw minimum", kLog, 0, 100, 0.5f, 16, false, -2, 0},
        {"log without a physical range writes its raw minimum", kLog, 0, 100, 2, 2, false, 2, 0},
    };
    for (const MapperCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto mapper = mapperOf(c);
        // The reading tolerance is relative to the expected value, so a row that expects 0 has a
        // tolerance of zero and must match exactly. Writing yields an int and is always compared
        // exactly.
        if (c.toPhysical)
            EXPECT_NEAR(mapper->toFloat(int(c.in)), c.out, std::abs(c.out) * 1e-6f);
        else
            EXPECT_EQ(mapper->fromFloat(c.in), int(c.out));
    }
    // Values beyond int saturate instead of overflowing.
    EXPECT_EQ(LinearVEQParam(0, 72, -18, 18).fromFloat(1e30f), std::numeric_limits<int>::max());
    // The negative side saturates as well, here through the mapper that does no scaling.
    EXPECT_EQ(NullVEQParam(0, 3, 0, 1).fromFloat(-1e30f), std::numeric_limits<int>::min());
}

TEST(VEQParam, TheTableGivesEachParameterItsMapper)
{
    // Per band: type or Q, frequency, gain, on; then the two levels.
    struct Case
    {
        const char* what;
        // Positions run in steps of four per band: band 5 starts at 16, so its gain is 18. Band 6
        // ends at 23, and the two levels take 24 and 25.
        int position;
        // The model orders a band's parameters differently: band 1 has type 3, on 4, gain 5 and
        // frequency 6, while its positions 0 to 3 run type, frequency, gain, on.
        int modelIndex;
        float rawMaxReads; // toFloat of rawMax over raw 0..48
    };
    const Case cases[] = {
        {"band 1 type", 0, 3, 48},   {"band 1 frequency", 1, 6, 251.18864f},
        {"band 1 gain", 2, 5, 18},   {"band 1 on", 3, 4, 1},
        {"band 2 Q", 4, 9, 16},      {"band 5 gain", 18, 20, 18},
        {"band 6 type", 20, 23, 48}, {"band 6 frequency", 21, 26, 251.18864f},
        {"first level", 24, 2, 18},  {"second level", 25, 27, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both directions are checked for each row, so the two lookups must stay inverse to each
        // other.
        EXPECT_EQ(VEQParams::modelIndex(c.position), c.modelIndex);
        EXPECT_EQ(VEQParams::positionOfModelIndex(c.modelIndex), c.position);
        const auto mapper = VEQParams::makeMapper(c.position, 0, 48);
        // Fatal on purpose, because the next line dereferences the mapper.
        ASSERT_NE(mapper, nullptr);
        EXPECT_NEAR(mapper->toFloat(48), c.rawMaxReads, c.rawMaxReads * 1e-4f);
    }
    // Position 26 is the first past the second level and has no mapper; model index 0 belongs to
    // no position and gives -1.
    EXPECT_EQ(VEQParams::makeMapper(26, 0, 48), nullptr);
    EXPECT_EQ(VEQParams::positionOfModelIndex(0), -1);
}

// ---- the model

std::vector<double> sweep()
{
    std::vector<double> f;
    // Ten points per decade over three decades, both ends included: i = 0 gives 20 Hz, i = 10
    // gives 200 Hz and i = 30 gives 20 kHz, 31 points in all.
    for (int i = 0; i <= 30; ++i)
        f.push_back(20 * std::pow(10.0, i / 10.0));
    return f;
}

// GoogleTest constructs a new fixture for each test, so each one starts from the default list and
// no settings leak between tests. Within a test, settings persist until they are changed or reset.
class VEQModel : public ::testing::Test
{
protected:
    VEQModel() { model.applyDefaultList(); }

    // Band b (1-6) at the frequency, gain and Q given.
    void setBand(int band, double frequency, double gain, double q = 1)
    {
        // Bands are numbered from 1, the index arrays from 0.
        const size_t b = size_t(band - 1);
        model.setParam(CVEQFilterModel::kFrequencyIndex[b], float(frequency));
        model.setParam(CVEQFilterModel::kGainIndex[b], float(gain));
        // A negative index marks a band without a Q parameter; for such a band the q argument is
        // ignored.
        if (CVEQFilterModel::kQIndex[b] >= 0)
            model.setParam(CVEQFilterModel::kQIndex[b], float(q));
    }
    void setSampleRate(double rate)
    {
        // Storing the rate leaves the filters as they were designed, so the redesign request has
        // to follow it. Tests that need the old filters at a new rate call the model directly
        // instead.
        model.setSampleRate(rate);
        model.setParam(CVEQFilterModel::kRedesign, 0);
    }

    CVEQFilterModel model;
};

TEST_F(VEQModel, TheDefaultResponseIsFlat)
{
    EXPECT_EQ(model.sampleRate(), 44100);
    // Part 0 is the total of the bands, parts 1 to 6 are the single bands; both are in dB, so flat
    // means 0.
    for (double f : sweep())
        for (int16_t part = 0; part <= 6; ++part)
            EXPECT_NEAR(model.response(f, part), 0.0, 1e-9) << f << " part " << part;
    EXPECT_EQ(model.bandType(1), CVEQFilterModel::kShelf1);
    EXPECT_EQ(model.bandFrequency(6), 3200);
    // The levels are read as linear factors, so 0 dB reads 1.0.
    EXPECT_EQ(model.firstLevel(), 1.0);
    // Any other part reads 0.
    EXPECT_EQ(model.response(1000, 7), 0.0);
}

TEST_F(VEQModel, APeakingBandReachesItsGainAtItsCentre)
{
    setSampleRate(48000);
    for (double gain : {6.0, -6.0}) {
        SCOPED_TRACE(gain);
        setBand(2, 1000, gain);
        // The other bands are flat, so the total and the band's own curve must agree at the
        // centre.
        EXPECT_NEAR(model.response(1000, 0), gain, 5e-4);
        EXPECT_NEAR(model.response(1000, 2), gain, 5e-4);
        EXPECT_NEAR(model.response(20, 0), 0.0, 0.02);
    }
}

TEST_F(VEQModel, AnEqualBoostAndCutCancelInTheTotal)
{
    setSampleRate(48000);
    setBand(2, 1000, 6, 2);
    setBand(3, 1000, -6, 2);
    // The two bands share frequency and Q and differ only in the sign of the gain, so their dB
    // curves are mirror images and the sum vanishes across the whole sweep, not just at 1 kHz.
    for (double f : sweep())
        EXPECT_NEAR(model.response(f, 0), 0.0, 1e-9) << f;
    EXPECT_NEAR(model.response(1000, 2), 6.0, 5e-4);
    EXPECT_NEAR(model.response(1000, 3), -6.0, 5e-4);
}

TEST_F(VEQModel, AnOffBandLeavesTheTotalButShowsItsOwnCurve)
{
    setBand(4, 2000, 9);
    // Entry 3 is band 4. The band keeps its 9 dB setting, which is why its own curve still shows
    // the peak.
    model.setParam(CVEQFilterModel::kOnIndex[3], 0);
    EXPECT_FALSE(model.isBandOn(4));
    EXPECT_NEAR(model.response(2000, 0), 0.0, 1e-9);
    EXPECT_GT(model.response(2000, 4), 8.0);
}

TEST_F(VEQModel, AHighPassBandOneFallsTowardLowFrequenciesWhateverItsGain)
{
    // Set once before the loop, since setBand leaves the type alone.
    model.setParam(CVEQFilterModel::kTypeIndex[0], CVEQFilterModel::kPassFilter);
    for (double gain : {-12.0, 0.0, 12.0}) {
        SCOPED_TRACE(gain);
        setBand(1, 100, gain);
        // -3.01 dB is the half-power point, 10 * log10(0.5).
        EXPECT_NEAR(model.response(100, 0), -3.01, 0.01);
        // 20 Hz is a fifth of 100 Hz. A second-order slope loses about 40 * log10(5) = 28 dB
        // there, a first-order one only about 14, so the limit of -25 tells them apart.
        EXPECT_LT(model.response(20, 0), -25);
        EXPECT_LT(model.response(20, 0), model.response(50, 0));
        EXPECT_NEAR(model.response(2000, 0), 0.0, 0.05);
    }
}

TEST_F(VEQModel, TheShelfTypesOfTheOuterBands)
{
    // +12 dB at 48 kHz, band 1 at 100 Hz and band 6 at 10 kHz. Each shelf lifts its own end, is
    // flat at the other, reads 11.404 dB at the band's frequency and 2.745 dB at its corner,
    // which lies a decade (first order) or half a decade (second order) toward the flat end.
    struct Case
    {
        const char* what;
        int band;
        int type;
        double frequency;
        // The decade is counted on tan(pi * f / rate), not on f itself, which is why the corners
        // miss round numbers. For 10 kHz at 48 kHz the tangent is 0.7673; a tenth of it leads back
        // to 1170 Hz rather than 1000.
        double corner;
        double lifted; // the shelved end
        double flat;   // the other end
    };
    const Case cases[] = {
        {"band 1, first-order low shelf", 1, CVEQFilterModel::kShelf1, 100, 998.590, 20, 20000},
        {"band 1, second-order low shelf", 1, CVEQFilterModel::kShelf2, 100, 316.187, 20, 20000},
        {"band 6, first-order high shelf", 6, CVEQFilterModel::kShelf1, 10000, 1170.096, 20000, 20},
        {"band 6, second-order high shelf", 6, CVEQFilterModel::kShelf2, 10000, 3637.124, 20000, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case, whose lifted band would otherwise add to the total read below.
        model.setParam(CVEQFilterModel::kReset, 0);
        setSampleRate(48000);
        model.setParam(CVEQFilterModel::kTypeIndex[size_t(c.band - 1)], float(c.type));
        setBand(c.band, c.frequency, 12);
        const auto part = int16_t(c.band);
        EXPECT_NEAR(model.response(c.lifted, 0), 12, 1.0);
        EXPECT_NEAR(model.response(c.lifted, part), 12, 1.0);
        EXPECT_NEAR(model.response(c.flat, part), 0, 0.1);
        EXPECT_NEAR(model.response(c.frequency, part), 11.40429, 1e-4);
        EXPECT_NEAR(model.response(c.corner, part), 2.74458, 1e-4);
    }
    // The one-pole types: band 6 passes low frequencies, band 1 high ones.
    model.setParam(CVEQFilterModel::kReset, 0);
    model.setParam(CVEQFilterModel::kTypeIndex[5], CVEQFilterModel::kOnePole);
    model.setParam(CVEQFilterModel::kTypeIndex[0], CVEQFilterModel::kOnePole);
    setBand(6, 5000, 0);
    setBand(1, 50, 0);
    // 1 kHz lies well inside both passbands, above 50 Hz and below 5 kHz, so the two filters
    // together barely touch it.
    EXPECT_NEAR(model.response(1000, 0), 0.0, 0.5);
    EXPECT_LT(model.response(20000, 6), -6);
    EXPECT_LT(model.response(20, 1), -2);
}

TEST_F(VEQModel, FrequenciesAboveTheEvaluatedTopReadTheTop)
{
    setSampleRate(48000);
    setBand(6, 10000, 6);
    // The evaluated top is 0.48 of the rate, here 23040 Hz. Higher requests are read at that
    // frequency, so the comparisons can be exact.
    const double top = model.response(0.48 * 48000, 0);
    EXPECT_EQ(model.response(30000, 0), top);
    EXPECT_EQ(model.response(1e9, 6), model.response(0.48 * 48000, 6));
}

TEST_F(VEQModel, TheLevelsAndUnknownIndices)
{
    model.setParam(CVEQFilterModel::kFirstLevel, 6);
    model.setParam(CVEQFilterModel::kSecondLevel, -100);
    // 6 dB is 10^(6 / 20) = 1.9953 as a factor. The -100 dB level reads exactly 0 instead of
    // 10^-5.
    EXPECT_NEAR(model.firstLevel(), 1.9953, 1e-4);
    EXPECT_EQ(model.secondLevel(), 0.0);
    setBand(3, 500, 6);
    const double before = model.response(500, 0);
    for (int index : {-1, 28, 35, 36, 1000})
        model.setParam(index, 99);
    // Exact equality: setting an unknown index must leave the response untouched, not merely
    // close.
    EXPECT_EQ(model.response(500, 0), before);
    EXPECT_EQ(model.bandGain(3), 6);
}

TEST_F(VEQModel, SettingTheRateDesignsNothingUntilTheBandsAreAppliedAgain)
{
    setBand(1, 200, 6);
    setBand(3, 500, 6);
    setBand(6, 5000, -9);
    // A snapshot of each band's design counter; an unchanged value later shows that the band was
    // not designed again.
    std::array<uint32_t, CVEQFilterModel::kBands> generations{};
    for (int band = 1; band <= CVEQFilterModel::kBands; ++band)
        generations[size_t(band - 1)] = model.designGeneration(band);
    std::vector<std::array<double, 7>> before;
    for (double f : sweep()) {
        std::array<double, 7> parts{};
        for (int16_t part = 0; part <= 6; ++part)
            parts[size_t(part)] = model.response(f, part);
        before.push_back(parts);
    }

    // Called on the model itself, because the fixture's helper would also request the redesign.
    model.setSampleRate(88200);
    EXPECT_EQ(model.sampleRate(), 88200);
    for (int band = 1; band <= CVEQFilterModel::kBands; ++band)
        EXPECT_EQ(model.designGeneration(band), generations[size_t(band - 1)]) << band;
    // The filters are those of 44.1 kHz still: at twice the rate each curve reads at twice the
    // frequency what it read before.
    const std::vector<double> frequencies = sweep();
    // A filter's response depends on frequency divided by rate, so doubling both reads the same
    // point. The highest request, 40 kHz, stays below the evaluated top of 0.48 * 88200 = 42336
    // Hz, so no reading is held at the top.
    for (size_t i = 0; i < frequencies.size(); ++i)
        for (int16_t part = 0; part <= 6; ++part)
            EXPECT_NEAR(model.response(2 * frequencies[i], part), before[i][size_t(part)], 1e-9)
                << frequencies[i] << " part " << part;

    // Band 3's old filter now peaks at 1 kHz, so 500 Hz sits on its slope, below the 6 dB peak.
    EXPECT_LT(model.response(500, 3), 5);

    // Applied again, band 3 peaks at its own frequency at the new rate.
    model.setParam(CVEQFilterModel::kRedesign, 0);
    EXPECT_NE(model.designGeneration(3), generations[2]);
    EXPECT_NEAR(model.response(500, 3), 6, 5e-4);
}

} // namespace
