// The reverb graph's maths, without an application: the box's axis map, the decay classes'
// envelopes and time scaling, the display model's curves and the knobs' inverse mappings.

#include "widgets/graphics/reverb/CAxisMap.h"
#include "widgets/graphics/reverb/CReverbModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace ReverbTables;

// Pins the numbers behind the reverb graph, mostly with tables of named cases that run under
// SCOPED_TRACE, so a failure tells which row broke. Settings enter CReverbModel as raw knob
// values, reach the current CReverbDecay, and come back as milliseconds, decibels or, through the
// inverse mappings, knob values. Times measured on the graph include the initial delay:
// largeHall() decays in 2900 ms after 20 ms, hence the recurring 2920. A default-constructed model
// has filters that are not designed yet, so a test that needs real filter levels has to call their
// setters first.
constexpr int kHall = 0;
constexpr int kRoom = 1;
constexpr int kPlate = 2;
// Both setColumns and the buffers handed to decayCurve use this count, which keeps them equal.
// With a span of 4000 ms one column is about 14.29 ms wide.
constexpr int kColumns = 280;

// ---- the axis map

TEST(AxisMap, TheLeftFaceAndTheFloorTakeTheBoxCorners)
{
    // Left face: frequency index along the slanted edge, level straight up.
    CAxisMap wall;
    // The arguments are two source corners, the target origin, the far end of the slanted edge,
    // and the signed length of the upright edge: 209 - 293 = -84, negative because y grows
    // downward. For (69, 251), a third of the slant adds (30, -30) and half the height adds -42,
    // which gives (69, 221).
    wall.initA(39, 293, 39 + 90, 209, 39, 293, 129, 203, 209 - 293);
    // Floor: time straight across, frequency index along the slanted edge.
    CAxisMap floor;
    // Here the horizontal edge is the straight one, 280 long, and the vertical source axis follows
    // the slant. For (100, 253), 61 across and 40 up the slant give x = 39 + 61 + 40 = 140 and y =
    // 293 - 40 = 253.
    floor.initB(39, 293, 319, 293 - 90, 39, 293, 129, 203, 319 - 39);
    struct Case
    {
        const char* what;
        const CAxisMap& map;
        int x, y;
        int toX, toY;
    };
    const Case cases[] = {
        {"wall: the source origin is the origin", wall, 39, 293, 39, 293},
        {"wall: 0 dB at the front is the front top", wall, 39, 209, 39, 209},
        {"wall: the last frequency at -60 dB is the back bottom", wall, 39 + 90, 293, 129, 203},
        {"wall: the far source corner", wall, 129, 209, 129, 119},
        {"wall: half-way up, a third in", wall, 69, 251, 69, 221},
        {"floor: the source origin is the origin", floor, 39, 293, 39, 293},
        {"floor: the end of time at 20 Hz", floor, 319, 293, 319, 293},
        {"floor: the far source corner is the back right", floor, 319, 203, 409, 203},
        {"floor: a point moves by its depth", floor, 100, 293 - 40, 140, 253},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // map() overwrites its arguments with the result, so it gets copies and the table row
        // stays const.
        int x = c.x;
        int y = c.y;
        c.map.map(x, y);
        EXPECT_EQ(x, c.toX);
        EXPECT_EQ(y, c.toY);
    }
}

TEST(AxisMap, ResultsTruncateTowardZeroAndTheCallerKeepsTheCrossTerms)
{
    CAxisMap map;
    // One unit of a 10 wide source is 1289 / 10 = 128.9, which tells truncation from rounding. The
    // negative case further down tells it from flooring.
    map.initB(0, 0, 10, 10, 0, 0, 0, 10, 1289);
    int x = 1;
    int y = 0;
    map.map(x, y);
    EXPECT_EQ(x, 128); // 128.9
    map.initB(0, 0, 10, 10, 0, 0, 0, 10, 5);
    x = -1;
    y = 0;
    map.map(x, y);
    EXPECT_EQ(x, 0); // -0.5, not -1

    // initA keeps the second edge's x the caller set; initB the first edge's y.
    CAxisMap leaning;
    // The cross term goes in before initA, which leaves it alone. At the far corner the first edge
    // adds 10 to x, and the second adds the caller's 20 to x and 10 to y: 100 + 10 + 20 = 130 and
    // 100 + 10 = 110.
    leaning.setSecondEdgeX(20);
    leaning.initA(0, 0, 10, 10, 100, 100, 110, 100, 10);
    x = 10;
    y = 10;
    leaning.map(x, y);
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 110);
    // At full width and no height only the first edge counts, so y is 100 - 4 = 96.
    leaning.setFirstEdgeY(-4);
    leaning.initB(0, 0, 10, 10, 100, 100, 100, 110, 10);
    x = 10;
    y = 0;
    leaning.map(x, y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 96);

    // An empty source rectangle maps everything to the origin.
    CAxisMap empty;
    // Source width and height are both zero, so no scale can be formed from them. A point far
    // outside must still land on the target origin (7, 9) instead of causing a division by zero.
    empty.initA(5, 5, 5, 5, 7, 9, 20, 20, 4);
    x = 100;
    y = -100;
    empty.map(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
}

// ---- decay classes

TEST(ReverbDecay, EnvelopesAndReferencesOfTheThreeClasses)
{
    // No setter runs here: the envelopes of all three classes exist from construction on.
    const CReverbModel model;
    struct Case
    {
        const char* what;
        int decayClass;
        int length;
        float riseLength;
        float referenceTime;
        // The rise length divided by the reference time, for the hall 185.92 / 2900 = 0.0641. The
        // build-up tests scale this fraction.
        float riseFraction;
    };
    const Case cases[] = {
        {"hall", kHall, 1909, 185.92f, 2900, 0.0641f},
        {"room", kRoom, 517, 63.67f, 500, 0.1273f},
        {"plate", kPlate, 2113, 27.64f, 2800, 0.00987f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CReverbDecay& d = model.decay(c.decayClass);
        EXPECT_EQ(d.envelopeLength(), c.length);
        EXPECT_NEAR(d.riseLength(), c.riseLength, 0.005);
        EXPECT_EQ(d.referenceTime(), c.referenceTime);
        EXPECT_NEAR(d.riseFraction(), c.riseFraction, 0.00005);
        // Point 0 continues the line of points 1 and 2; the rise ends on the first segment.
        const std::vector<float>& e = d.envelope();
        EXPECT_FLOAT_EQ(e[0], e[1] - (e[2] - e[1]));
        const TDecayClass& spec = kDecayClasses[size_t(c.decayClass)];
        // Envelope points lie 1 ms, or 44.1 samples, apart, while the spec counts in samples. This
        // is the first whole point past the rise: the hall's rise ends at 185.92, so point 186 is
        // taken, at sample int(8202.6) = 8202.
        const int afterRise = int(spec.rise.samples / 44.1) + 1;
        const int f = int(afterRise * 44.1);
        EXPECT_NEAR(e[size_t(afterRise)],
                    20 * std::log10(spec.segments[0].amplitude * std::exp((f - spec.rise.samples) * spec.segments[0].rate)),
                    0.01);
        // The spec's rate is an exponent per sample; times 44100 and 0.001 it becomes one per
        // millisecond, the unit of the envelope's index.
        EXPECT_FLOAT_EQ(d.tailRate(), float(44100 * spec.segments.back().rate * 0.001));
    }
}

// The table time is multiplied by 1.035 for each size above the class's reference size, or by
// 0.965 for each size below it, then rounded to whole milliseconds. The hall's reference size is
// 30, so size 20 gives 2900 * 0.965^10 = 2030.8, hence 2031. The plate sits 16 sizes above its own
// in the largest room: 30000 * 1.035^16 rounds to 52020.
TEST(ReverbDecay, ReverbTimeFollowsTheTimeIndexAndTheRoomSize)
{
    struct Case
    {
        const char* what;
        int decayClass;
        int timeIndex;
        int roomSize;
        float rt;
    };
    const Case cases[] = {
        {"hall at its reference", kHall, 26, 30, 2900},
        {"hall one size up: 3001.5 rounds half up", kHall, 26, 31, 3002},
        {"hall, smallest room", kHall, 26, 0, 996},
        {"hall, ten sizes down", kHall, 26, 20, 2031},
        {"room at its reference", kRoom, 2, 19, 500},
        {"plate, the longest time in the largest room", kPlate, 69, 31, 52020},
        {"time index beyond the table takes its end", kHall, 90, 30, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CReverbModel model;
        model.setDecayClass(c.decayClass);
        model.setTimeIndex(c.timeIndex);
        model.setRoomSize(c.roomSize);
        EXPECT_EQ(model.currentDecay().currentReverbTime(), c.rt);
        // The initial delay was not set and is zero, so the total is the reverb time alone.
        EXPECT_EQ(model.totalTime(), c.rt);
    }
}

// The build-up is the class's rise fraction times 16^((delay - reference delay) / 63), at most
// 0.4. The hall's reference delay is 51, so delay 63 gives 0.0641 * 16^(12/63) = 0.109. The room's
// is 26, where delay 63 would give about 0.65 and meets the limit.
TEST(ReverbDecay, TheBuildUpFollowsTheDelayUpToItsLimit)
{
    struct Case
    {
        const char* what;
        int decayClass;
        int timeIndex;
        int roomSize;
        int delay;
        float buildUp;
    };
    const Case cases[] = {
        {"room at its reference", kRoom, 2, 19, 26, 0.1273f},
        {"hall, longest delay", kHall, 26, 30, 63, 0.109f},
        {"room, longest delay: capped", kRoom, 2, 19, 63, 0.4f},
        {"hall, no delay", kHall, 26, 30, 0, 0.0641f / 16 * std::pow(16.0f, 12.0f / 63)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CReverbModel model;
        model.setDecayClass(c.decayClass);
        model.setTimeIndex(c.timeIndex);
        model.setRoomSize(c.roomSize);
        model.setDelay(c.delay);
        // A ratio of 10 means 1.0 and makes its shelf flat. Both have to be set, because a shelf
        // without a ratio stays in its zero design and would pull the band gains to 0.
        model.setHighRatio(10);
        model.setLowRatio(10);
        const CReverbDecay& d = model.currentDecay();
        // The tolerance covers the three-digit expected values: 0.109 stands for about 0.1087.
        EXPECT_NEAR(d.buildUp(), c.buildUp, 0.0006);
        EXPECT_NEAR(d.scaledRise(), d.buildUp() * d.currentReverbTime(), 0.01);
        // The rise of the picture ends where the envelope's rise ends, in every band.
        for (int band = 0; band < CReverbDecay::kBands; ++band)
            EXPECT_NEAR(d.scaledRise() * d.bandSlope(band) + d.bandOffset(band), d.riseLength(), 0.01);
        // riseScale() is the same mapping without a band: it turns milliseconds on the graph into
        // envelope points during the rise.
        EXPECT_NEAR(d.scaledRise() * d.riseScale(), d.riseLength(), 0.01);
    }
}

// ---- curves

// The hall of a new graph: the large hall's presets.
CReverbModel largeHall()
{
    // These are raw knob values: the initial delay counts tenths of a millisecond, the ratios
    // count tenths, and time index 26 is 2.9 s. Size 30 and delay 51 are the hall's references, so
    // nothing is rescaled: the decay lasts 2900 ms and the build-up about 186 ms. Expected numbers
    // in several tests below rest on these values.
    CReverbModel model;
    model.setColumns(kColumns);
    model.setTimeSpan(4000);
    model.setDecayClass(kHall);
    model.setTimeIndex(26);
    model.setDiffusion(10);
    model.setInitialDelay(200);
    model.setHighPass(0);
    model.setLowPass(43);
    model.setRoomSize(30);
    model.setHighRatio(8);
    model.setLowRatio(12);
    model.setDelay(51);
    model.setLowFrequency(32);
    return model;
}

std::vector<float> decayOf(const CReverbModel& model, int band)
{
    // The buffer needs one element per column, so the model passed in must have been given
    // kColumns.
    std::vector<float> levels(kColumns);
    model.decayCurve(levels, band);
    return levels;
}

TEST(ReverbModel, DecaySlicesRiseAfterTheInitialDelayAndFallWithTheReverbTime)
{
    CReverbModel model = largeHall();
    const float step = 4000.0f / kColumns;
    // Band 1 is the 1 kHz band, which is why the filters are read at 1000 Hz below.
    const std::vector<float> levels = decayOf(model, 1);
    // Before the initial delay (20 ms) a column is silent: 0 less 96 dB, plus the filters.
    const double filters = model.lowPass().magnitudeDb(1000, 44100) + model.highPass().magnitudeDb(1000, 44100);
    EXPECT_NEAR(levels[0], -96 + filters, 1e-4);
    // 20 ms is 1.4 columns, so this looks at column 3, about 43 ms, where the rise is already
    // under way.
    EXPECT_GT(levels[size_t(20 / step) + 2], levels[0]);
    // The peak lies at the end of the build-up; then the level falls.
    const auto peak = std::max_element(levels.begin(), levels.end()) - levels.begin();
    const float buildUpEnd = 20 + model.currentDecay().scaledRise();
    // The build-up ends at about 20 + 186 = 206 ms, in column 14. Columns sample the curve, so the
    // peak may lie up to two of them away.
    EXPECT_NEAR(double(peak) * step, buildUpEnd, 2 * step);
    // Comparing columns two apart tolerates a small ripple between neighbours while still
    // demanding a falling trend.
    for (size_t i = size_t(peak) + 2; i < levels.size(); ++i)
        EXPECT_LE(levels[i], levels[i - 2]) << i;

    // A longer time holds the level longer; a high ratio below 1 shortens the 10 kHz band.
    const std::vector<float> before = levels;
    // Column 200 lies at about 2857 ms, late enough in the decay for a change of time or ratio to
    // show clearly.
    model.setTimeIndex(40);
    const std::vector<float> longer = decayOf(model, 1);
    EXPECT_GT(longer[200], before[200]);
    model.setHighRatio(10);
    // A ratio of 10 gives the unshortened level as the baseline. With 2 the 10 kHz band decays in
    // a fifth of the time and must lie more than 10 dB lower in the same column.
    const float flat10k = decayOf(model, 2)[200];
    model.setHighRatio(2);
    EXPECT_LT(decayOf(model, 2)[200], flat10k - 10);
}

TEST(ReverbModel, TimeAndResponseCurvesFollowTheShelvesAndTheFilters)
{
    CReverbModel model = largeHall();
    model.setHighRatio(10);
    model.setLowRatio(10);
    std::vector<float> times(90);
    model.timeCurve(times);
    // Both shelves flat: the reverb time plus the initial delay at every frequency.
    for (float t : times)
        EXPECT_NEAR(t, 2900 + 20, 0.5);
    // A low ratio of 0.5 halves the time at the bottom; the top keeps it.
    model.setLowRatio(5);
    model.timeCurve(times);
    // The ratio scales the decay but not the initial delay: 1450 + 20 = 1470. The margin is wide
    // because a shelf only approaches its full gain at the edge of the range.
    EXPECT_NEAR(times[0], 0.5 * 2900 + 20, 30);
    EXPECT_NEAR(times[89], 2920, 5);

    std::vector<float> levels(90);
    model.setHighPass(0);
    // Index 60 is 20 kHz, the top of the low-pass range, which leaves the middle of the curve
    // flat.
    model.setLowPass(60);
    model.responseCurve(levels);
    EXPECT_NEAR(levels[45], 0, 0.5); // about 630 Hz, far from both corners
    model.setLowPass(34);
    model.responseCurve(levels);
    EXPECT_LT(levels[80], -10); // above 10 kHz, a decade past the 1 kHz low-pass

    // Filters still in their zero design read the floor.
    CReverbModel fresh;
    // responseCurve stops at -96 dB, although each filter in its zero design reads -100.
    // decayCurve adds the filters without that floor, as the test of a zero band gain shows.
    fresh.responseCurve(levels);
    for (float level : levels)
        EXPECT_EQ(level, -96);
}

TEST(ReverbModel, KnobTimesMarkTheDecayItsBuildUpAndTheRatios)
{
    const CReverbModel model = largeHall();
    const CReverbDecay& d = model.currentDecay();
    EXPECT_EQ(model.totalTime(), 2920);
    EXPECT_EQ(model.roomSizeTime(), 2920); // the reference decay at the reference size
    EXPECT_FLOAT_EQ(d.highRatioTime(), 2900 * 0.8f + 20);
    EXPECT_FLOAT_EQ(d.lowRatioTime(), 2900 * 1.2f + 20);
    // The end of the build-up, on a column, at least three columns after the initial delay.
    const float step = 4000.0f / kColumns;
    // The mark snaps down to a column: 205.9 / 14.29 is 14.4, so it stands at column 14, which is
    // 200 ms.
    EXPECT_FLOAT_EQ(model.delayMarkTime(), step * float(int((20 + d.scaledRise()) / step)));
    CReverbModel noBuildUp = largeHall();
    // Delay 0 still leaves a build-up of about 20 ms, but a column is now 178.6 ms wide, so its
    // end falls into column 0. The minimum of three columns decides instead and puts the mark at
    // 535.7 ms.
    noBuildUp.setDelay(0);
    noBuildUp.setTimeSpan(50000);
    const float wide = 50000.0f / kColumns;
    EXPECT_FLOAT_EQ(noBuildUp.delayMarkTime(), wide * float(int(20 / wide) + 3));
}

// ---- settings

TEST(ReverbModel, SettersClampToTheirRanges)
{
    // One model serves all rows, so the checks after the loop depend on the last value each setter
    // received.
    CReverbModel model;
    struct Case
    {
        const char* what;
        // The setters and getters share these signatures, so a new setting needs only a new row.
        void (CReverbModel::*set)(int);
        int (CReverbModel::*get)() const;
        int value;
        int shown;
    };
    const Case cases[] = {
        {"class above plate", &CReverbModel::setDecayClass, &CReverbModel::decayClass, 7, 2},
        {"negative time", &CReverbModel::setTimeIndex, &CReverbModel::timeIndex, -3, 0},
        {"time beyond 30 s", &CReverbModel::setTimeIndex, &CReverbModel::timeIndex, 70, 69},
        {"diffusion 15", &CReverbModel::setDiffusion, &CReverbModel::diffusion, 15, 10},
        {"negative initial delay", &CReverbModel::setInitialDelay, &CReverbModel::initialDelay, -4, 0},
        {"initial delay 2000", &CReverbModel::setInitialDelay, &CReverbModel::initialDelay, 2000, 1250},
        {"high-pass past 8 kHz", &CReverbModel::setHighPass, &CReverbModel::highPassIndex, 60, 52},
        {"low-pass below 1 kHz", &CReverbModel::setLowPass, &CReverbModel::lowPassIndex, 3, 34},
        {"room size 60", &CReverbModel::setRoomSize, &CReverbModel::roomSize, 60, 31},
        {"high ratio 0", &CReverbModel::setHighRatio, &CReverbModel::highRatio, 0, 1},
        {"high ratio 14", &CReverbModel::setHighRatio, &CReverbModel::highRatio, 14, 10},
        {"low ratio 24", &CReverbModel::setLowRatio, &CReverbModel::lowRatio, 24, 14},
        {"negative low ratio", &CReverbModel::setLowRatio, &CReverbModel::lowRatio, -2, 1},
        {"delay 100", &CReverbModel::setDelay, &CReverbModel::delay, 100, 63},
        {"low frequency 0", &CReverbModel::setLowFrequency, &CReverbModel::lowFrequencyIndex, 0, 1},
        {"low frequency 60", &CReverbModel::setLowFrequency, &CReverbModel::lowFrequencyIndex, 60, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (model.*c.set)(c.value);
        EXPECT_EQ((model.*c.get)(), c.shown);
    }
    // The last initial delay in the table was clamped to 1250 tenths of a millisecond.
    EXPECT_EQ(model.initialDelayMs(), 125);
    model.setInitialDelay(379);
    EXPECT_FLOAT_EQ(model.initialDelayMs(), 37.9f);
    // The last low frequency row left index 59, the highest one allowed.
    EXPECT_EQ(model.lowFrequency(), 18000);
}

TEST(ReverbModel, ADecayClassTakesTheCurrentSettingsWhenItBecomesCurrent)
{
    CReverbModel model = largeHall();
    model.setDecayClass(kRoom);
    // Taken after the switch, since currentDecay() refers to the class that is current at the time
    // of the call.
    const CReverbDecay& room = model.currentDecay();
    EXPECT_EQ(room.decayClass(), kRoom);
    // Index 26 (2.9 s) in a room of size 30, eleven sizes above the room's reference.
    EXPECT_EQ(room.currentReverbTime(), std::floor(2.9f * std::pow(1.035, 11) * 1000 + 0.5));
    EXPECT_FLOAT_EQ(room.initialDelay(), 20);
    EXPECT_FLOAT_EQ(room.highRatioTime(), room.currentReverbTime() * 0.8f + 20);
    // The hall keeps what it had.
    model.setTimeIndex(3);
    // Setters reach the current class only, so index 3 goes to the room. The hall would pick it up
    // when it next becomes current.
    EXPECT_EQ(model.decay(kHall).currentReverbTime(), 2900);
}

// A shelf still in its zero design beside one at exactly 0 dB sums to -100 dB: that band's
// gain reads 0, and the slices must neither divide by it nor index with what follows.
TEST(ReverbModel, ABandGainOfZeroLeavesTheDecayFinite)
{
    CReverbModel model;
    model.setColumns(kColumns);
    model.setTimeSpan(4000);
    model.setTimeIndex(26);
    model.setRoomSize(30);
    // setLowRatio is not called, so the low shelf keeps its zero design at -100 dB while this
    // ratio puts the high shelf at 0 dB. Setting a low ratio here would remove the case under
    // test.
    model.setHighRatio(10);
    const CReverbDecay& d = model.currentDecay();
    for (int band = 0; band < CReverbDecay::kBands; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(d.bandGain(band), 0);
        EXPECT_TRUE(std::isfinite(d.bandSlope(band)));
        EXPECT_TRUE(std::isfinite(d.bandOffset(band)));
        const std::vector<float> levels = decayOf(model, band);
        for (float level : levels)
            ASSERT_TRUE(std::isfinite(level));
        // Silent after the build-up: the floor, less the zero-designed filters.
        EXPECT_NEAR(levels.back(), -96 - 200, 1e-3);
    }
}

TEST(ReverbModel, TheEnvelopeEndsInItsTailFromItsLastPointOn)
{
    const CReverbModel model;
    const CReverbDecay& d = model.decay(kRoom);
    const int n = d.envelopeLength();
    const float last = d.envelope().back();
    // From the last point up to the table's length the level stays; beyond it the tail falls.
    EXPECT_EQ(d.envelopeLevel(float(n - 1)), last);
    // There is no point n to interpolate towards, so the level holds across this last millisecond.
    EXPECT_EQ(d.envelopeLevel(float(n) - 0.5f), last);
    EXPECT_EQ(d.envelopeLevel(float(n)), last);
    // tailRate() is a natural exponent per millisecond; 8.685889638 is 20 / ln 10 and turns it
    // into decibels.
    EXPECT_NEAR(d.envelopeLevel(float(n) + 100), last + 100 * d.tailRate() * 8.685889638f, 1e-3);
    EXPECT_LT(d.envelopeLevel(float(n) + 100), last);
    // Between points the level is interpolated.
    const std::vector<float>& e = d.envelope();
    EXPECT_FLOAT_EQ(d.envelopeLevel(10.25f), e[10] + (e[11] - e[10]) * 0.25f);
    // NaN fails every ordered comparison and has no defined conversion to an integer, so it must
    // be caught before it can become an index.
    EXPECT_EQ(d.envelopeLevel(std::nanf("")), 0);
}

// ---- inverse mappings

TEST(ReverbModel, InverseMappingsOfTheKnobs)
{
    // Size 30 is the hall's reference, so the times below compare with the table entries directly
    // once the 20 ms are taken off.
    const CReverbModel model = largeHall(); // 2900 ms, initial delay 20 ms
    const CReverbDecay& d = model.currentDecay();
    struct Case
    {
        const char* what;
        int (CReverbDecay::*inverse)(float) const;
        float time;
        int value;
    };
    // Times lose the initial delay first: 2970 becomes 2950, exactly between 2900 and 3000, and
    // the tie goes to the lower index. Ratios and room sizes are truncated, so 0.85 gives 8. The
    // extra millisecond in the row for one size down keeps float error from turning 29 into 28.
    const Case cases[] = {
        {"time: the reverb time's own index", &CReverbDecay::timeIndexFor, 2920, 26},
        {"time: half-way between 2.9 and 3.0 s keeps the lower", &CReverbDecay::timeIndexFor, 2970, 26},
        {"time: nearer the upper", &CReverbDecay::timeIndexFor, 2980, 27},
        {"time: below the table", &CReverbDecay::timeIndexFor, 100, 0},
        {"time: not after the initial delay", &CReverbDecay::timeIndexFor, 10, 0},
        {"time: beyond the table", &CReverbDecay::timeIndexFor, 90000, 69},
        {"room size: the reference decay's end is the reference size", &CReverbDecay::roomSizeFor, 2920, 30},
        {"room size: one size down", &CReverbDecay::roomSizeFor, 20 + 2900 * 0.965f + 1, 29},
        {"room size: not after the initial delay", &CReverbDecay::roomSizeFor, 20, 0},
        {"room size: far beyond", &CReverbDecay::roomSizeFor, 900000, 31},
        {"high ratio: 0.8 of the reverb time", &CReverbDecay::highRatioFor, 20 + 2900 * 0.85f, 8},
        {"high ratio: beyond the time", &CReverbDecay::highRatioFor, 20 + 2900 * 1.5f, 10},
        {"high ratio: before the initial delay", &CReverbDecay::highRatioFor, 0, 1},
        {"low ratio: 1.3", &CReverbDecay::lowRatioFor, 20 + 2900 * 1.35f, 13},
        {"low ratio: beyond 1.4", &CReverbDecay::lowRatioFor, 20 + 2900 * 3, 14},
        {"delay: the build-up's end is the delay", &CReverbDecay::delayFor, 20 + d.scaledRise(), 51},
        {"delay: not after the initial delay", &CReverbDecay::delayFor, 20, 0},
        {"delay: before it", &CReverbDecay::delayFor, 5, 0},
        {"delay: far beyond", &CReverbDecay::delayFor, 90000, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((d.*c.inverse)(c.time), c.value);
    }
    // The limits, without truncation.
    EXPECT_FLOAT_EQ(d.roomSizeLimit(-50), 0);
    // The limit functions return the value before truncation, so 0.55 of the time reads 5.5, but
    // they still clamp to the knob's range.
    EXPECT_NEAR(d.roomSizeLimit(20 + 2900 * 0.965f), 29, 1e-3);
    EXPECT_FLOAT_EQ(d.highRatioLimit(20 + 2900 * 0.55f), 5.5f);
    EXPECT_FLOAT_EQ(d.highRatioLimit(20), 1);
    EXPECT_FLOAT_EQ(d.lowRatioLimit(900000), 14);
}

TEST(ReverbModel, FrequencyAndInitialDelayMappingsOfTheKnobs)
{
    struct Case
    {
        const char* what;
        float (*map)(float);
        float in;
        float out;
    };
    // The nearest entry is chosen by frequency ratio. Between 100 Hz (index 14) and 110 Hz (index
    // 15) the boundary is sqrt(11000) = 104.88 Hz, so 105 already belongs to 15, whereas by plain
    // difference it would be a tie.
    const Case cases[] = {
        {"low-pass above 20 kHz", lpfIndexForFrequency, 30000, 60},
        {"low-pass below 1 kHz", lpfIndexForFrequency, 500, 34},
        {"low-pass on an entry", lpfIndexForFrequency, 4000, 46},
        {"high-pass above 8 kHz", hpfIndexForFrequency, 19000, 52},
        {"high-pass at the geometric mean of 100 and 110 Hz: the lower", hpfIndexForFrequency, std::sqrt(11000.0f), 14},
        {"high-pass a little above it", hpfIndexForFrequency, 105, 15},
        {"high-pass below 20 Hz", hpfIndexForFrequency, 5, 0},
        {"low frequency at 20 Hz", lowFreqIndexForFrequency, 20, 1},
        {"low frequency at 20 kHz", lowFreqIndexForFrequency, 20000, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.map(c.in), c.out);
    }
    struct Delay
    {
        float ms;
        int16_t value;
    };
    // The raw value counts tenths of a millisecond, but this mapping drops the fraction: 37.9
    // becomes 37 and then 370. Setting 379 directly on the model keeps the tenths.
    for (const Delay& c : {Delay{0.05f, 0}, Delay{37.9f, 370}, Delay{400, 1250}, Delay{-3, 0}, Delay{62.5f, 620}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(initialDelayRawFor(c.ms), c.value);
    }
    EXPECT_EQ(lpfFrequencyOf(34), 1000);
    // The lookups clamp their index: 2 is below the low-pass minimum of 34 and reads that entry,
    // and 61 reads entry 60.
    EXPECT_EQ(lpfFrequencyOf(2), 1000);
    EXPECT_EQ(lpfFrequencyOf(61), 20000);
    EXPECT_EQ(hpfFrequencyOf(-1), 20);
    EXPECT_EQ(hpfFrequencyOf(53), 8000);
    // The low frequency starts at index 1, so index 0 reads the 22 Hz entry.
    EXPECT_EQ(lowFreqFrequencyOf(0), 22);
    EXPECT_EQ(lowFreqFrequencyOf(60), 18000);
}

} // namespace
