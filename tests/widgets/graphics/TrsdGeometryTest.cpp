// The Turnsonde views' geometry without Qt: the ratio's axes, the constant-linear-velocity
// tables and their lookup, the point on an ellipse at an angle, the speaker layouts and the
// arithmetic of the field scope's handle drags.

#include "widgets/graphics/fieldscope/TrsdGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace TrsdGeometry;

// Checks pure geometry calls against fixed expectations, with no fixture or shared state, so the
// tests can run in any order. Most tests walk a local array of cases and put the case's name or
// number in a scoped trace, so a failure names its row. Ratio numbers tie the tests together: 0 is
// the tallest ellipse, 9 the circle and 18 the widest, and the same number picks the axes and a
// row of both angle tables. Directions count clockwise from straight up; ellipse points have y
// upwards, while drags and pointer directions have y downwards as on the screen.
TEST(TrsdGeometry, RatioRowsRunFromTallThroughCircleToWide)
{
    struct Case
    {
        int ratio;
        float a;
        float b;
    };
    // Below 9 the width is (ratio + 1) / 10 with a full height, above 9 the height is (19 - ratio)
    // / 10 with a full width: ratio 4 gives 0.5 by 1, ratio 14 gives 1 by 0.5.
    const Case cases[] = {{0, 0.1f, 1.0f},  {4, 0.5f, 1.0f},  {8, 0.9f, 1.0f}, {9, 1.0f, 1.0f},
                          {10, 1.0f, 0.9f}, {14, 1.0f, 0.5f}, {18, 1.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        // Compared exactly, so the table has to hold the very floats of these decimals; a value
        // that is off by rounding fails.
        EXPECT_EQ(ratioAxisTable[size_t(c.ratio)].a, c.a);
        EXPECT_EQ(ratioAxisTable[size_t(c.ratio)].b, c.b);
    }
    // Ratios outside the table take the nearest end row: -3 reads row 0 and 40 reads row 18.
    EXPECT_EQ(clampedAxes(-3).a, 0.1f);
    EXPECT_EQ(clampedAxes(40).b, 0.1f);
}

TEST(TrsdGeometry, AngleTablesHoldTheirKnownValues)
{
    struct Row
    {
        int ratio;
        std::vector<int> everyTenth; // columns 0, 10, ... 90
    };
    // Rows 4 and 14 mirror each other, t giving 90 minus the other row's value at 90 - t: 8 at
    // column 10 of row 4 matches 82 at column 80 of row 14. Rows 0 and 18 miss this by one in
    // places (6 against 86 where 84 would mirror), so one half of the table can't be generated
    // from the other.
    const Row rows[] = {
        {0, {0, 3, 5, 6, 8, 11, 16, 23, 41, 90}},
        {4, {0, 8, 15, 22, 30, 39, 49, 61, 75, 90}},
        {14, {0, 15, 29, 41, 51, 60, 68, 75, 82, 90}},
        {18, {0, 49, 67, 75, 79, 82, 84, 86, 87, 90}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ratio);
        std::vector<int> got;
        for (int t = 0; t <= 90; t += 10)
            got.push_back(clvAngleTable[size_t(row.ratio)][size_t(t)]);
        EXPECT_EQ(got, row.everyTenth);
    }
    // Both ends are included: 0 to 11 yields twelve values.
    const auto columns = [](const TClvTable& table, int ratio, int from, int to) {
        std::vector<int> values;
        for (int t = from; t <= to; ++t)
            values.push_back(table[size_t(ratio)][size_t(t)]);
        return values;
    };
    EXPECT_EQ(columns(clvAngleTable, 0, 0, 11), (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(columns(clvAngleTable, 0, 85, 90), (std::vector<int>{60, 66, 71, 77, 83, 90}));
    // The forward table is many-to-one, so the inverse picks one angle out of each run: in row 0
    // the angles 4 to 8 all map to 2, and 2 maps back to 6.
    EXPECT_EQ(columns(clvInverseTable, 0, 0, 19),
              (std::vector<int>{0, 2, 6, 11, 17, 23, 29, 34, 39, 43, 46, 49, 52, 55, 57, 59, 61, 62, 64, 65}));

    // Every row runs from 0 to 90 without going back; the circle's is the identity.
    for (const TClvTable* table : {&clvAngleTable, &clvInverseTable}) {
        for (int r = 0; r < kRatioCount; ++r) {
            SCOPED_TRACE(r);
            const TClvRow& row = (*table)[size_t(r)];
            EXPECT_EQ(row.front(), 0);
            EXPECT_EQ(row.back(), 90);
            // Equal neighbours are allowed, since whole degrees repeat where the curve is flat, as
            // in 0, 1, 1, 1.
            for (int t = 1; t < kQuarterAngles; ++t)
                EXPECT_LE(row[size_t(t - 1)], row[size_t(t)]) << t;
        }
        for (int t = 0; t < kQuarterAngles; ++t)
            EXPECT_EQ((*table)[kCircleRatio][size_t(t)], t);
    }
}

TEST(TrsdGeometry, ClvLookupMirrorsTheQuarterIntoEachQuadrant)
{
    struct Case
    {
        const char* what;
        int ratio;
        int angle;
        int mapped;
    };
    // With 10 mapping to 49, 170 gives 131, 190 gives 229 and 350 gives 311. A ratio or angle
    // outside the table must come back unchanged instead of being clamped or wrapped.
    const Case cases[] = {
        {"first quarter", 18, 10, 49},
        {"second quarter, mirrored", 18, 170, 180 - 49},
        {"third quarter, shifted", 18, 190, 180 + 49},
        {"fourth quarter, mirrored", 18, 350, 360 - 49},
        {"straight up stays", 18, 0, 0},
        {"a result of 360 becomes 0", 18, 359, 360 - clvAngleTable[18][1]},
        {"ratio 19 is not looked up", 19, 10, 10},
        {"a negative ratio is not looked up", -1, 10, 10},
        {"an angle of 360 is not looked up", 18, 360, 360},
        {"the circle keeps its angles", 9, 123, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clvMap(c.ratio, c.angle, clvAngleTable), c.mapped);
    }
    // Undoes the first case above, where 10 became 49.
    EXPECT_EQ(clvMap(18, 49, clvInverseTable), 10);
}

TEST(TrsdGeometry, EllipsePointLiesOnTheRayAtTheAngle)
{
    struct Case
    {
        int angle;
        double x;
        double y;
    };
    const double a = 40;
    const double b = 20;
    // On the 45 degree ray x equals y, so d²/a² + d²/b² = 1, which gives about 17.9 here. Using
    // the angle as the ellipse's parameter would give about (28.3, 14.1), a point off the ray.
    const double d = a * b / std::sqrt(a * a + b * b); // 45 degrees
    const Case cases[] = {
        {0, 0, b}, {90, a, 0}, {180, 0, -b}, {270, -a, 0}, {45, d, d}, {135, d, -d}, {225, -d, -d}, {315, -d, d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const TPointD p = ellipsePoint(c.angle, a, b);
        EXPECT_NEAR(p.x, c.x, 1e-6);
        EXPECT_NEAR(p.y, c.y, 1e-6);
    }
    // With both axes 0 the ray formula would divide zero by zero; the centre is expected, and a
    // NaN would fail the comparisons.
    const TPointD none = ellipsePoint(30, 0, 0);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

TEST(TrsdGeometry, SpeakerLayoutsFollowTheSurroundMode)
{
    struct Case
    {
        int mode;
        std::vector<int> angles;
    };
    // The order of the angles counts as well as the set, because the vectors are compared element
    // by element.
    const Case cases[] = {
        {0, {330, 30, 240, 120, 0}},      {1, {330, 30, 0, 180}}, {2, {330, 30, 240, 120, 0}},
        {3, {330, 30, 240, 120, 0, 180}}, {7, {330, 30, 0, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::span<const int> layout = speakerLayout(c.mode);
        EXPECT_EQ(std::vector<int>(layout.begin(), layout.end()), c.angles);
    }
}

TEST(TrsdGeometry, RadiusDragGrowsOutwardsShrinksInwardsAndIgnoresTheAxes)
{
    struct Case
    {
        const char* what;
        int handle;
        int dx;
        int dy;
        int value;
    };
    const TAxes circle = ratioAxisTable[kCircleRatio];
    // Start 30, stored 33: the stored value answers motions that point neither way.
    const Case cases[] = {
        {"upper right, straight right", kHandleUpperRight, 40, 0, 33},
        {"upper right, straight up", kHandleUpperRight, 0, -40, 33},
        {"upper right, up and right", kHandleUpperRight, 8, -8, 30 + 8},
        {"upper right, down and left", kHandleUpperRight, -8, 8, 30 - 8},
        {"upper right, across the diagonal", kHandleUpperRight, 40, 40, 33},
        {"upper left, up and left", kHandleUpperLeft, -8, -8, 30 + 8},
        {"lower left, down and left", kHandleLowerLeft, -8, 8, 30 + 8},
        {"lower right, down and right", kHandleLowerRight, 8, 8, 30 + 8},
        {"lower right, up and left", kHandleLowerRight, -8, -8, 30 - 8},
        {"far out, at most 62", kHandleLowerRight, 300, 300, 62},
        {"far in, at least 0", kHandleLowerRight, -300, -300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Start and stored value differ so that the result reveals which of them was used.
        EXPECT_EQ(radiusDragValue(c.handle, 30, 33, c.dx, c.dy, circle), c.value);
    }
    // On a tall ellipse a sideways pixel counts ten times a vertical one.
    EXPECT_EQ(radiusDragValue(kHandleUpperRight, 10, 10, 4, -4, ratioAxisTable[0]), 10 + int(std::sqrt(9.0 + 900)));
}

TEST(TrsdGeometry, RatioDragKeepsTheOtherAxisAndStaysWithinTenToOne)
{
    struct Case
    {
        const char* what;
        int r0;
        int q0;
        double growth;
        bool byWidth;
        int ratio;
        int radius;
    };
    // The figures fit 3/4 of a unit per pixel, less one: 80 px is 60 units, hence 59, and an
    // undragged 40 px gives 29. The longer axis sets the radius, so narrowing or flattening the
    // circle leaves it at 29 while the ratio stops at its limit, even though -60 would make the 40
    // px axis negative.
    const Case cases[] = {
        {"circle of 40 px made 80 px wide", 30, 9, 40, true, 14, 59},
        {"circle of 40 px narrowed to the 1:10 limit", 30, 9, -60, true, 0, 29},
        {"circle of 40 px made 80 px tall", 30, 9, 40, false, 4, 59},
        {"circle of 40 px flattened to the 10:1 limit", 30, 9, -60, false, 18, 29},
        {"no drag keeps the circle", 30, 9, 0, true, 9, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TRatioChoice choice = ratioDragChoice(c.r0, c.q0, c.growth, c.byWidth);
        EXPECT_EQ(choice.ratio, c.ratio);
        EXPECT_EQ(choice.radius, c.radius);
    }

    // Whatever the drag: the ratio within 10:1 and 1:10, a radius within 0-62, and with a radius
    // parameter of 0 no division by a zero axis and no radius of -1.
    for (int r0 : {0, 1, 30, 62}) {
        for (int q0 : {0, 9, 18}) {
            // Steps of 7 from -400 pass from -1 to 6 and never hit 0; the undragged case is
            // covered in the table above.
            for (double growth = -400; growth <= 400; growth += 7) {
                for (bool byWidth : {true, false}) {
                    const TRatioChoice choice = ratioDragChoice(r0, q0, growth, byWidth);
                    SCOPED_TRACE(testing::Message() << r0 << " " << q0 << " " << growth << " " << byWidth);
                    // ASSERT ends the test at the first bad combination, so a broken limit doesn't
                    // report thousands of failures from the sweep.
                    ASSERT_GE(choice.ratio, 0);
                    ASSERT_LE(choice.ratio, kMaxRatio);
                    ASSERT_GE(choice.radius, 0);
                    ASSERT_LE(choice.radius, kMaxRadiusValue);
                }
            }
        }
    }
    // A radius of 0 is measured as the smallest one: narrowed to one pixel, the image takes
    // the ratio whose width is one pixel at that radius.
    EXPECT_EQ(ratioDragChoice(0, 9, -40, true).ratio, 7);
    // Only the width shrank; the untouched height is the longer axis and keeps the radius at its
    // lowest value.
    EXPECT_EQ(ratioDragChoice(0, 9, -40, true).radius, 0);
}

TEST(TrsdGeometry, DegreeFollowsThePointerSnappedToTheStep)
{
    struct Case
    {
        const char* what;
        double dx;
        double dy; // screen: downwards
        bool clv;
        int ratio;
        int step;
        int degree;
    };
    // The expected values fit an angle cut to whole degrees before snapping, with a half step in
    // whole numbers: for 45 that is 22, so 21.7 becomes 21 and goes down, while 22.4 becomes 22
    // and goes up. 359 rounds up to 360, which has to wrap to 0. With CLV the pointer's 49 goes
    // back through the inverse table to 10. The case of exactly 49 guards against a floating-point
    // result just below it being cut to 48. For a step of 1 the half step is 0, so an angle
    // already on the step needs its own check or it would move on to 50.
    const Case cases[] = {
        {"straight up", 0, -50, false, 9, 1, 0},
        {"straight right", 50, 0, false, 9, 1, 90},
        {"straight down", 0, 50, false, 9, 1, 180},
        {"straight left", -50, 0, false, 9, 1, 270},
        {"21.7 degrees, step 45: down to 0", 37, -93, false, 9, 45, 0},
        {"22.4 degrees, step 45: up to 45", 38, -92, false, 9, 45, 45},
        {"359.5 degrees, step 45: round to 0", -1, -114, false, 9, 45, 0},
        {"49.5 degrees on the flattest ellipse with CLV", 76, -65, true, 18, 1, 10},
        {"exactly 49 degrees with CLV", std::sin(49 * std::numbers::pi / 180), -std::cos(49 * std::numbers::pi / 180),
         true, 18, 1, 10},
        {"49.5 degrees without CLV", 76, -65, false, 18, 1, 49},
        {"a step below 1 is 1", 76, -65, false, 18, 0, 49},
        {"on the step it stays", 76, -65, false, 18, 1, 49},
        {"45 degrees on a step of 45 stays", 50, -50, false, 9, 45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(degreeForDirection(c.dx, c.dy, c.clv, c.ratio, c.step), c.degree);
    }
}

} // namespace
