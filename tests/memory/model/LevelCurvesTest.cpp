/*
 * Checks the converters between 8-bit and 10-bit levels, which share one signature: a status as
 * the result and the converted level through a reference. A table pins end points, first steps and
 * refusals for both curves and the two identity converters. A sweep then joins each up curve to
 * its down curve, so a change to one of the pair that the other does not follow shows up as a
 * level that fails to come back.
 */
#include "memory/model/LevelCurves.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelCurves, EndPointsAndRefusals)
{
    struct Case
    {
        const char* what;
        LevelConverter convert;
        int32_t in;
        int status;
        int32_t out;
    };
    // Levels 0 and 1 both go up to position 0, and position 0 comes down as level 1, so off cannot
    // be told from the bottom once a level has gone through a curve.
    const Case cases[] = {
        {"A up: off stays off", levelCurveA8to10, 0, 0, 0},
        {"A up: level 1 is the bottom too", levelCurveA8to10, 1, 0, 0},
        {"A up: first step above the bottom", levelCurveA8to10, 2, 0, 7},
        {"A up: second step", levelCurveA8to10, 3, 0, 17},
        {"A up: third step", levelCurveA8to10, 4, 0, 20},
        {"A up: one below the top", levelCurveA8to10, 254, 0, 1018},
        {"A up: top", levelCurveA8to10, 255, 0, 1023},
        {"A up: past the top refused", levelCurveA8to10, 256, -1, 99},
        {"A up: negative refused", levelCurveA8to10, -1, -1, 99},
        {"B up: first step above the bottom", levelCurveB8to10, 2, 0, 15},
        {"B up: second step", levelCurveB8to10, 3, 0, 21},
        {"B up: third step", levelCurveB8to10, 4, 0, 26},
        {"B up: one below the top", levelCurveB8to10, 254, 0, 1019},
        {"B up: top", levelCurveB8to10, 255, 0, 1023},
        {"B up: past the top refused", levelCurveB8to10, 256, -1, 99},
        {"A down: bottom gives level 1", levelCurveA10to8, 0, 0, 1},
        {"A down: top", levelCurveA10to8, 1023, 0, 255},
        {"A down: past the top refused", levelCurveA10to8, 1024, -1, 99},
        {"B down: bottom gives level 1", levelCurveB10to8, 0, 0, 1},
        {"B down: top", levelCurveB10to8, 1023, 0, 255},
        {"B down: negative refused", levelCurveB10to8, -5, -1, 99},
        {"identity keeps 2", levelIdentity, 2, 0, 2},
        {"identity keeps values past 8 bits", levelIdentity, 300, 0, 300},
        {"identity without 2 makes 2 off", levelIdentityNoTwo, 2, 0, 0},
        {"identity without 2 keeps 1", levelIdentityNoTwo, 1, 0, 1},
        {"identity without 2 keeps 3", levelIdentityNoTwo, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The refused rows expect 99 back: a converter that returns -1 must leave the output as it
        // was.
        int32_t out = 99;
        EXPECT_EQ(c.convert(c.in, out), c.status);
        EXPECT_EQ(out, c.out);
    }
}

// Going up and down again must be exact, although the down curve folds many positions onto one
// level.
TEST(LevelCurves, EveryLevelSurvivesTheRoundTrip)
{
    struct Curve
    {
        LevelConverter up;
        LevelConverter down;
    };
    for (const Curve& curve : {Curve{levelCurveA8to10, levelCurveA10to8}, Curve{levelCurveB8to10, levelCurveB10to8}}) {
        // The sweep starts at 1 because level 0 would come back as 1.
        for (int32_t level = 1; level < kLevelSteps8; ++level) {
            int32_t position = -1, back = -1;
            ASSERT_EQ(curve.up(level, position), 0);
            ASSERT_EQ(curve.down(position, back), 0);
            EXPECT_EQ(back, level);
        }
        // The down curve may repeat a level from one position to the next but must not fall.
        int32_t previous = 0;
        for (int32_t position = 0; position < kLevelSteps10; ++position) {
            int32_t level = -1;
            ASSERT_EQ(curve.down(position, level), 0);
            EXPECT_GE(level, previous) << position;
            previous = level;
        }
    }
}

} // namespace
