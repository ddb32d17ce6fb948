// The reverb graph's maths, without an application: the box's axis map.

#include "widgets/graphics/reverb/CAxisMap.h"

#include <gtest/gtest.h>

namespace {

// ---- the axis map

TEST(AxisMap, TheLeftFaceAndTheFloorTakeTheBoxCorners)
{
    // Left face: frequency index along the slanted edge, level straight up.
    CAxisMap wall;
    wall.initA(39, 293, 39 + 90, 209, 39, 293, 129, 203, 209 - 293);
    // Floor: time straight across, frequency index along the slanted edge.
    CAxisMap floor;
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
    leaning.setSecondEdgeX(20);
    leaning.initA(0, 0, 10, 10, 100, 100, 110, 100, 10);
    x = 10;
    y = 10;
    leaning.map(x, y);
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 110);
    leaning.setFirstEdgeY(-4);
    leaning.initB(0, 0, 10, 10, 100, 100, 100, 110, 10);
    x = 10;
    y = 0;
    leaning.map(x, y);
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 96);

    // An empty source rectangle maps everything to the origin.
    CAxisMap empty;
    empty.initA(5, 5, 5, 5, 7, 9, 20, 20, 4);
    x = 100;
    y = -100;
    empty.map(x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
}

} // namespace
