// The rotation preview's playing without Qt: path tables from the keys, the phases of the four
// components in their playback modes, the cycles with their pause, and what the picture shows.

#include "widgets/graphics/fieldscope/CTrsdPreviewModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Model = CTrsdPreviewModel;
// Raw values: a speed of 64 stands still, each step is three phase units; offsets 0-126 with
// 63 the centre.
constexpr int kStill = 64;
constexpr int speedValue(int speed) { return (speed + 192) / 3; }

// Every component still; the playback modes given.
void stillWith(Model& model, int playback)
{
    for (auto c : {Model::kRadius, Model::kRatio, Model::kOffset, Model::kDegree}) {
        model.setPlayback(c, playback);
        model.setSpeed(c, kStill);
    }
}

// Ticks until one answers the pause; the angles shown by the ticks before it, and the count.
std::vector<int> anglesOfOneCycle(Model& model)
{
    std::vector<int> angles;
    for (int i = 0; i < 10000; ++i) {
        const int delay = model.tick();
        if (delay == Model::kPauseMs)
            return angles;
        EXPECT_EQ(delay, Model::kTickMs);
        angles.push_back(model.display().angle);
    }
    ADD_FAILURE() << "no pause";
    return angles;
}

TEST(TrsdPreviewModel, BeforeAnyParameterEveryTickEndsACycleAndNothingMoves)
{
    Model model;
    EXPECT_TRUE(model.cycleMode());
    EXPECT_EQ(model.cycleLength(), 0);
    const Model::TDisplay before = model.display();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(model.tick(), Model::kPauseMs);
        EXPECT_EQ(model.display().angle, before.angle);
        EXPECT_EQ(model.display().radius, before.radius);
    }
}

TEST(TrsdPreviewModel, WithEverySpeedZeroThePictureShowsTheCurrentValues)
{
    Model model;
    stillWith(model, Model::kOnce);
    EXPECT_FALSE(model.cycleMode());
    model.setCurrentRadius(62);
    model.setCurrentOffsetX(126);
    model.setCurrentOffsetY(0);
    model.setCurrentDegree(45);
    EXPECT_EQ(model.tick(), Model::kTickMs);
    EXPECT_EQ(model.display().radius, int(63 * 41.0 / 63));
    EXPECT_EQ(model.display().offsetX, 41);
    EXPECT_EQ(model.display().offsetY, 41); // the rear is down on the screen
    EXPECT_EQ(model.display().angle, 45);
}

TEST(TrsdPreviewModel, AOnceTurnIsACycleOfItsTicksThenAPauseOnTheFullTurn)
{
    struct Case
    {
        const char* what;
        int step;
        int ticks;
        std::vector<int> angles; // in the order shown, without repeats
    };
    // Speed value 84 is 60 units, 6 degrees a tick: 60 ticks to the full turn, one more to end
    // on it, and with a step of 90 the time a step takes at the end as well.
    const Case cases[] = {
        {"step 1", 1, 61, {}},
        {"step 90", 90, 60 + 15 + 1, {0, 90, 180, 270, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model model;
        stillWith(model, Model::kOnce);
        model.setDegreeStep(c.step);
        model.setSpeed(Model::kDegree, 84);
        ASSERT_EQ(model.speed(Model::kDegree), 60);
        EXPECT_TRUE(model.cycleMode());
        EXPECT_EQ(model.cycleLength(), c.ticks);
        for (int cycle = 0; cycle < 2; ++cycle) {
            const std::vector<int> angles = anglesOfOneCycle(model);
            EXPECT_EQ(int(angles.size()), c.ticks);
            // The pause shows the full turn.
            EXPECT_EQ(model.display().angle, 0);
            if (!c.angles.empty()) {
                std::vector<int> distinct;
                for (int a : angles)
                    if (distinct.empty() || distinct.back() != a)
                        distinct.push_back(a);
                EXPECT_EQ(distinct, c.angles);
            }
        }
    }
}

TEST(TrsdPreviewModel, AGoAndReturnRadiusWithoutOnceComponentsSwingsWithoutPauses)
{
    Model model;
    stillWith(model, Model::kGoAndReturn);
    model.setKeyRadius(1, 0);
    model.setKeyRadius(2, 62);
    model.setPlayback(Model::kDegree, Model::kLoop);
    model.setSpeed(Model::kDegree, speedValue(18));
    model.setSpeed(Model::kRadius, speedValue(30));
    EXPECT_FALSE(model.cycleMode());
    int smallest = 1000;
    int largest = -1;
    int turns = 0;
    int previous = model.display().radius;
    int direction = 0;
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(model.tick(), Model::kTickMs);
        const int radius = model.display().radius;
        smallest = std::min(smallest, radius);
        largest = std::max(largest, radius);
        const int now = radius > previous ? 1 : radius < previous ? -1 : direction;
        turns += direction != 0 && now != direction;
        direction = now;
        previous = radius;
    }
    EXPECT_EQ(smallest, int(1 * 41.0 / 63));
    EXPECT_EQ(largest, int(63 * 41.0 / 63));
    // 3599 units at 30 a tick: a swing each way in 600 ticks, with both ends reached.
    EXPECT_GE(turns, 4);
}

TEST(TrsdPreviewModel, TheCircularOffsetPathJoinsTheKeysAsItsDiameter)
{
    Model model;
    model.setOffsetPath(1);
    model.setKeyOffsetX(1, 0);
    model.setKeyOffsetX(2, 126);
    model.setKeyOffsetY(1, 63);
    model.setKeyOffsetY(2, 63);
    EXPECT_EQ(model.circleXAt(0), -63);
    EXPECT_EQ(model.circleYAt(0), 0);
    EXPECT_EQ(model.circleXAt(1800), 63);
    EXPECT_EQ(model.circleYAt(1800), 0);
    EXPECT_EQ(model.circleXAt(900), 0);
    EXPECT_EQ(model.circleYAt(900), 63);
    for (int phase = 0; phase < Model::kPhases; phase += 37)
        EXPECT_NEAR(std::hypot(model.circleXAt(phase), model.circleYAt(phase)), 63, 1.5) << phase;
    // The straight path runs from key to key.
    EXPECT_EQ(model.lineXAt(0), -63);
    EXPECT_EQ(model.lineXAt(Model::kLastPhase), 63);
}

TEST(TrsdPreviewModel, ClvMapsTheTurnOnlyForRatiosOfTheTable)
{
    struct Case
    {
        const char* what;
        int rotationMode;
        int ratio;
        int shown; // degree 10
    };
    const Case cases[] = {
        {"CAV", 0, 18, 10},
        {"CLV on the flattest ellipse", 1, 18, 49},
        {"CLV with a ratio beyond the table", 1, 19, 10},
        {"CLV with a negative ratio", 1, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model model;
        stillWith(model, Model::kOnce);
        model.setRotationMode(c.rotationMode);
        model.setCurrentRatio(c.ratio);
        model.setCurrentDegree(10);
        model.tick();
        EXPECT_EQ(model.display().angle, c.shown);
        // The turn's table follows the same rule.
        EXPECT_EQ(model.degreeAt(100), c.shown);
    }
}

TEST(TrsdPreviewModel, KeysAndDirectionsSetWhereAComponentStarts)
{
    Model model;
    stillWith(model, Model::kOnce);
    model.setKeyRadius(1, 0);
    model.setKeyRadius(2, -5);
    EXPECT_EQ(model.radiusAt(0), 1); // radius value 0 is radius 1
    EXPECT_EQ(model.radiusAt(Model::kLastPhase), 1);
    model.setKeyRadius(2, 62);
    EXPECT_EQ(model.radiusAt(Model::kLastPhase), 63);

    // A negative speed plays once from key 2 back to key 1, and turns the image from the full
    // turn backwards.
    model.setSpeed(Model::kRadius, speedValue(-30));
    model.setSpeed(Model::kDegree, speedValue(-30));
    EXPECT_EQ(model.phase(Model::kRadius), Model::kLastPhase);
    EXPECT_EQ(model.phase(Model::kDegree), Model::kPhases);
    model.tick();
    EXPECT_EQ(model.phase(Model::kRadius), Model::kLastPhase - 30);
    EXPECT_EQ(model.phase(Model::kDegree), Model::kPhases - 30);
    model.setDegreeStep(0);
    EXPECT_EQ(model.degreeStep(), 1);
}

} // namespace
