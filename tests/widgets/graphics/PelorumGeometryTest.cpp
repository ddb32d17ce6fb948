// The Pelorum room plan's arithmetic without Qt: room units and pixels, the room and its reach
// by ASPECT, the corner drag's aspect, integer angles, bearings and distances, the FORWRD turn,
// the heading handle and the smoothed path.

#include "widgets/graphics/roomplan/PelorumGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace PelorumGeometry;

TEST(PelorumGeometry, RoomAndReachFollowTheAspect)
{
    struct Case
    {
        const char* what;
        int aspect;
        int left, top, width, height;
        int halfWidth, halfDepth;
    };
    const Case cases[] = {
        {"square", 30, 21, 21, 281, 281, 63, 63},
        {"four times wider than deep", 0, 21, 126, 281, 70, 63, 10},
        {"four times deeper than wide", 60, 126, 21, 70, 281, 10, 63},
        {"one step wide", 29, 21, 34, 281, 255, 63, 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TRoom room = roomOf(c.aspect);
        EXPECT_EQ(room.left, c.left);
        EXPECT_EQ(room.top, c.top);
        EXPECT_EQ(room.width, c.width);
        EXPECT_EQ(room.height, c.height);
        EXPECT_EQ(room.halfWidth, c.halfWidth);
        EXPECT_EQ(room.halfDepth, c.halfDepth);
    }
}

TEST(PelorumGeometry, PositionsMapToPixelsFrontUp)
{
    EXPECT_EQ(pixelX(0), 35);
    EXPECT_EQ(pixelX(63), 161);
    EXPECT_EQ(pixelX(126), 287);
    EXPECT_EQ(pixelY(126), 35);
    EXPECT_EQ(pixelY(0), 287);
    // Back from pixels: every position survives the round trip.
    for (int u = 0; u <= kPositionMax; ++u) {
        EXPECT_EQ(unitOfPixelX(pixelX(u)), u) << u;
        EXPECT_EQ(unitOfPixelY(pixelY(u)), u) << u;
    }
    EXPECT_EQ(unitsOfOffset(0), 0);
    EXPECT_EQ(unitsOfOffset(255), 127);
    EXPECT_EQ(unitsOfOffset(-2), -1);
    // Toward zero: up to a unit and a half beyond position 0 reads as 0, beyond that as -1;
    // beyond 126 rounding alone decides.
    struct Edge
    {
        double pixel;
        int unit;
    };
    for (const Edge& e : {Edge{33, 0}, Edge{32, 0}, Edge{31, -1}, Edge{288, 126}, Edge{289, 127}}) {
        EXPECT_EQ(unitOfPixelX(e.pixel), e.unit) << e.pixel;
        EXPECT_EQ(unitOfPixelY(2 * kCentre - e.pixel), e.unit) << e.pixel;
    }
}

TEST(PelorumGeometry, ACornerDraggedAlongTheDiagonalKeepsTheSquare)
{
    struct Case
    {
        const char* what;
        int a, b;
        int aspect;
    };
    const Case cases[] = {
        {"on the diagonal", 100, 100, 30},
        {"four times as wide", 140, 35, 0},
        {"wider still: limited", 140, 20, 0},
        {"twice as deep", 50, 100, 40},
        {"near the centre line", 100, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aspectOfCorner(c.a, c.b), c.aspect);
    }
}

TEST(PelorumGeometry, AnglesBearingsAndDistances)
{
    struct Angle
    {
        int dx, dy, angle;
    };
    const Angle angles[] = {{5, 0, 0}, {-5, 0, 180}, {0, 0, 180}, {0, 7, 90}, {0, -7, 270}, {3, 3, 45}, {-3, 3, 135},
                            {-3, -3, 225}, {3, -3, 315}, {128, 1, 0}, {128, 64, 27}};
    for (const Angle& c : angles)
        EXPECT_EQ(integerAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;

    // Facing front (180): ahead reads 0, to the right positive, behind -180.
    EXPECT_EQ(bearing(180, 63, 63, 63, 100), 0);
    EXPECT_EQ(bearing(180, 63, 63, 100, 63), 90);
    EXPECT_EQ(bearing(180, 63, 63, 20, 63), -90);
    EXPECT_EQ(bearing(180, 63, 63, 63, 10), -180);
    // Whatever the heading and the direction, within -180..179.
    for (int dir = 0; dir < 360; dir += 7)
        for (int lr = 0; lr <= 126; lr += 9)
            for (int fr = 0; fr <= 126; fr += 9) {
                const int b = bearing(dir, 63, 63, lr, fr);
                ASSERT_GE(b, -180);
                ASSERT_LE(b, 179);
            }

    // The field of SCALE 260 is 30 m wide: 9.37 pixels a metre; positions 0 and 126 lie 252 of
    // its 281 pixels apart, about 27 m.
    EXPECT_NEAR(pixelsPerMetre(260), 9.37, 0.01);
    EXPECT_NEAR(pixelsPerMetre(0), 70.25, 0.01);
    EXPECT_EQ(gridLines(pixelsPerMetre(260)), 14);
    EXPECT_EQ(gridLines(pixelsPerMetre(0)), 1);
    // The loudspeakers become circles from SCALE 185.
    EXPECT_TRUE(speakersAsCircles(pixelsPerMetre(185)));
    EXPECT_FALSE(speakersAsCircles(pixelsPerMetre(184)));
    EXPECT_NEAR(distanceCm(260, 0, 63, 126, 63), 2700, 10);
    EXPECT_EQ(distanceCm(0, 63, 63, 63, 63), 0);
    EXPECT_EQ(isqrt(0), 0);
    EXPECT_EQ(isqrt(15), 3);
    EXPECT_EQ(isqrt(16), 4);
}

TEST(PelorumGeometry, AForwardHeadingTurnsTowardsTheTravel)
{
    // Facing front, moving to the right: the heading turns clockwise, a step at a time.
    const int turned = forwardHeading(180, 4, 0);
    EXPECT_GT(turned, 180);
    EXPECT_LE(turned, 180 + 90 / 4);
    // Moving to the left turns it the other way; moving ahead leaves it.
    EXPECT_LT(forwardHeading(180, -4, 0), 180);
    EXPECT_EQ(forwardHeading(180, 0, 4), 180);
    // Across 0/359 it wraps.
    EXPECT_GT(forwardHeading(0, 1, 0), 300);
}

TEST(PelorumGeometry, HeadingHandlesTurnWithTheHeading)
{
    // Facing front the tip is 21 pixels straight above, the base 10 above and 3 either side.
    const auto front = headingTriangle({100, 100}, 180);
    EXPECT_EQ(front[0], (TPointI{100, 79}));
    EXPECT_EQ(front[1].y, 90);
    EXPECT_EQ(std::abs(front[1].x - 100), 3);
    // Facing right (270) the tip is to the right.
    EXPECT_EQ(headingTriangle({100, 100}, 270)[0], (TPointI{121, 100}));
    // The handle's zone: along the heading 10-21 pixels, narrowing to the tip.
    EXPECT_TRUE(onHeadingHandle(0, -15, 180));
    EXPECT_TRUE(onHeadingHandle(2, -12, 180));
    EXPECT_FALSE(onHeadingHandle(0, -8, 180));
    EXPECT_FALSE(onHeadingHandle(0, 15, 180));
    EXPECT_TRUE(onHeadingHandle(15, 0, 270));
    // Aiming: straight above is the front (180), right 270, below 0, left 90.
    EXPECT_EQ(headingTowards(100, 100, 100, 50), 180);
    EXPECT_EQ(headingTowards(100, 100, 150, 100), 270);
    EXPECT_EQ(headingTowards(100, 100, 100, 150), 0);
    EXPECT_EQ(headingTowards(100, 100, 50, 100), 90);
}

TEST(PelorumGeometry, TheSmoothPathPassesThroughItsEnds)
{
    const TPointF p0{0, 0};
    const TPointF p1{10, 0};
    const TPointF p2{20, 0};
    const TPointF p3{30, 0};
    const TPointF start = cardinalPoint(p0, p1, p2, p3, 0);
    const TPointF end = cardinalPoint(p0, p1, p2, p3, 1);
    EXPECT_FLOAT_EQ(start.x, 10);
    EXPECT_FLOAT_EQ(end.x, 20);
    // Evenly spaced points on a line: the middle sample is the middle.
    EXPECT_FLOAT_EQ(cardinalPoint(p0, p1, p2, p3, 0.5f).x, 15);
    // Tension 0.5: the tangent at P1 is half of P2 - P0.
    const TPointF bent = cardinalPoint({0, 10}, p1, p2, p3, 0.001f);
    EXPECT_NEAR((bent.y - 0) / 0.001f, 0.5f * (0 - 10), 0.1f);
    EXPECT_EQ(smoothSamples(0), 2);
    EXPECT_EQ(smoothSamples(45), 8);
    EXPECT_EQ(smoothSamples(400), 50);
}

} // namespace
