#include "memory/model/LevelCurves.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelCurves, EndPointsAndRefusals)
{
    struct Case
    {
        LevelConverter convert;
        int32_t in;
        int status;
        int32_t out;
    };
    const Case cases[] = {
        {levelCurveA8to10, 0, 0, 0},      {levelCurveA8to10, 1, 0, 0},      {levelCurveA8to10, 2, 0, 7},
        {levelCurveA8to10, 3, 0, 17},     {levelCurveA8to10, 4, 0, 20},     {levelCurveA8to10, 254, 0, 1018},
        {levelCurveA8to10, 255, 0, 1023}, {levelCurveA8to10, 256, -1, 99},  {levelCurveA8to10, -1, -1, 99},
        {levelCurveB8to10, 2, 0, 15},     {levelCurveB8to10, 3, 0, 21},     {levelCurveB8to10, 4, 0, 26},
        {levelCurveB8to10, 254, 0, 1019}, {levelCurveB8to10, 255, 0, 1023}, {levelCurveB8to10, 256, -1, 99},
        {levelCurveA10to8, 0, 0, 1},      {levelCurveA10to8, 1023, 0, 255}, {levelCurveA10to8, 1024, -1, 99},
        {levelCurveB10to8, 0, 0, 1},      {levelCurveB10to8, 1023, 0, 255}, {levelCurveB10to8, -5, -1, 99},
        {levelIdentity, 2, 0, 2},         {levelIdentity, 300, 0, 300},     {levelIdentityNoTwo, 2, 0, 0},
        {levelIdentityNoTwo, 1, 0, 1},    {levelIdentityNoTwo, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        int32_t out = 99;
        EXPECT_EQ(c.convert(c.in, out), c.status);
        EXPECT_EQ(out, c.out);
    }
}

TEST(LevelCurves, EveryLevelSurvivesTheRoundTrip)
{
    struct Curve
    {
        LevelConverter up;
        LevelConverter down;
    };
    for (const Curve& curve : {Curve{levelCurveA8to10, levelCurveA10to8}, Curve{levelCurveB8to10, levelCurveB10to8}}) {
        for (int32_t level = 1; level < kLevelSteps8; ++level) {
            int32_t position = -1, back = -1;
            ASSERT_EQ(curve.up(level, position), 0);
            ASSERT_EQ(curve.down(position, back), 0);
            EXPECT_EQ(back, level);
        }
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
