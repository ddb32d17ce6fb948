/*
 * Checks the arithmetic that turns hours, minutes, seconds and frames into the numbers an effect
 * stores, and back. Times count units of 1/600 s, so a frame is 20, 24 or 25 units at 30, 25 or 24
 * fps, each a whole number. An entered start goes through fieldsToTime and limitStartTime and is
 * then split into two halves for writing. Key and end offsets are kept as frame counts instead, so
 * their length in seconds depends on the rate.
 */
#include "editors/addon/EffectTimeCode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace EffectTimeCode;

namespace {

TEST(EffectTimeCode, FrameRateFollowsTheTimeReferenceCode)
{
    struct Case {
        int code;
        int fps;
    };
    // Code 4 gives 25 fps and code 5 gives 24. The codes on either side of them, and the
    // out-of-range -1 and 255, fall back to 30.
    const Case kCases[] = {{-1, 30}, {0, 30}, {1, 30}, {2, 30}, {3, 30}, {4, 25}, {5, 24}, {6, 30}, {255, 30}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(framesPerSecond(c.code), c.fps);
    }
}

TEST(EffectTimeCode, StartEntryIsComputedWideAndLimitedToTheDay)
{
    struct Case {
        const char* what;
        TimeFields entered;
        int fps;
        int stored;
        TimeFields shown;
    };
    // A day is 86400 * 600 = 51840000 units, and the limit is one frame less: 51839980 at 30 fps,
    // 51839976 at 25. An hour is 2160000 units, so 995 hours make 2149200000, just past the 32-bit
    // maximum; the product must be formed wider and limited before it is narrowed.
    const Case kCases[] = {
        {"24 h at 30 fps", {24, 0, 0, 0}, 30, 51839980, {23, 59, 59, 29}},
        {"24 h at 25 fps", {24, 0, 0, 0}, 25, 51839976, {23, 59, 59, 24}},
        {"24 h at 24 fps", {24, 0, 0, 0}, 24, 51839975, {23, 59, 59, 23}},
        {"largest hour field", {32767, 0, 0, 0}, 30, 51839980, {23, 59, 59, 29}},
        {"hour that wraps 32 bits", {995, 0, 0, 0}, 30, 51839980, {23, 59, 59, 29}},
        {"negative hour", {-1, 0, 0, 0}, 30, 0, {0, 0, 0, 0}},
        {"most negative fields", {-32768, -32768, -32768, -32768}, 24, 0, {0, 0, 0, 0}},
        {"plain time", {1, 2, 3, 4}, 30, 2233880, {1, 2, 3, 4}},
        {"minutes carry into hours", {0, 75, 0, 0}, 30, 2700000, {1, 15, 0, 0}},
        {"frames carry into seconds", {0, 0, 0, 29}, 25, 696, {0, 0, 1, 4}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const int stored = limitStartTime(fieldsToTime(c.entered, c.fps), c.fps);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(timeToFields(stored, c.fps), c.shown);
    }
}

TEST(EffectTimeCode, TimeBetweenFramesShowsTheFrameThatBeganBefore)
{
    // 2231007 is 3718 s and 207 units; 207 / 24 is 8 with a remainder, so frame 8 is shown.
    EXPECT_EQ(timeToFields(2231007, 25), (TimeFields{1, 1, 58, 8}));
    EXPECT_EQ(timeToFields(100 * 3600 * 600, 30), (TimeFields{100, 0, 0, 0})) << "hours not reduced";

    for (const int fps : {24, 25, 30}) {
        SCOPED_TRACE(fps);
        // The 7 extra units are less than the shortest frame, 20 units, so at each rate the time
        // still lies inside frame 4 of 01:02:03.
        const int boundary = 2233800 + 4 * unitsPerFrame(fps);
        const TimeFields shown = timeToFields(boundary + 7, fps);
        EXPECT_EQ(shown.frames, 4);
        EXPECT_EQ(fieldsToTime(shown, fps), boundary);
        EXPECT_EQ(timeToFrames(boundary + 7, fps), int64_t{3723} * fps + 4);
    }
}

TEST(EffectTimeCode, PairSplitsLowFourteenBitsFirstAndFlagsTheTrigger)
{
    // 2233880 = 136 * 16384 + 5656. The trigger is bit 13 of the high half, so 136 becomes 136 +
    // 8192 = 8328.
    EXPECT_EQ(splitTime(2233880, false).low, 5656);
    EXPECT_EQ(splitTime(2233880, false).high, 136);
    EXPECT_EQ(splitTime(2233880, true).high, 8328);

    std::vector<std::pair<int, int>> writes;
    // The callback records the order of the writes: the low half, parameter 29, must come before
    // the high half, parameter 28.
    writeTimePair(28, 29, splitTime(2233880, true), [&](int param, int value) { writes.emplace_back(param, value); });
    EXPECT_EQ(writes, (std::vector<std::pair<int, int>>{{29, 5656}, {28, 8328}}));

    EXPECT_EQ(pairTime(8328, 5656), 2233880);
    EXPECT_TRUE(pairTrigger(8328));
    EXPECT_FALSE(pairTrigger(136));
    // Stray bits above the 14 of a parameter do not reach the time.
    EXPECT_EQ(pairTime(136 | 0x4000, 5656 | 0x8000), 2233880);
}

TEST(EffectTimeCode, ResetKeepsTheTriggerFlagOfTheCurrentHalf)
{
    // The first argument supplies the 13 time bits and the second the flag. 0x3FFF with a clear
    // current flag therefore gives 0x1FFF: the first value's own bit 13 is dropped.
    EXPECT_EQ(resetHigh(0, 8328), 0x2000);
    EXPECT_EQ(resetHigh(0, 136), 0);
    EXPECT_EQ(resetHigh(0x3FFF, 0), 0x1FFF);
}

TEST(EffectTimeCode, ClockValueSplitsIntoItsFourBytes)
{
    struct Case {
        const char* what;
        int packed;
        TimeFields shown;
    };
    // The hours sit in the top byte. 0xFF there makes the packed int negative, and the hours must
    // still come out as 255, not as -1.
    const Case kCases[] = {
        {"time", 0x0102030A, {1, 2, 3, 10}},
        {"no time", 0, {0, 0, 0, 0}},
        {"top bit of the hours", static_cast<int>(0xFF3B3B1Du), {255, 59, 59, 29}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(splitClock(c.packed), c.shown);
    }
    EXPECT_EQ(fieldsToTime(splitClock(0x01020304), 30), 2233880);
    EXPECT_EQ(fieldsToFrames(splitClock(0x01020304), 25), 3723 * 25 + 4);
}

TEST(EffectTimeCode, OffsetCountsKeepTheirFramesWhenTheRateChanges)
{
    // Key 1 of 300 frames: 10 s after the start at 30 fps, 12 s at 25 fps.
    EXPECT_EQ(framesToFields(Offsets::difference(Offsets::Time::Key1, 300, 0), 30), (TimeFields{0, 0, 10, 0}));
    // The count stays 300 while the rate changes: 300 / 25 is 12 s.
    EXPECT_EQ(framesToFields(Offsets::difference(Offsets::Time::Key1, 300, 0), 25), (TimeFields{0, 0, 12, 0}));
    EXPECT_EQ(framesToFields(3723 * 24 + 5, 24), (TimeFields{1, 2, 3, 5}));
}

TEST(EffectTimeCode, OffsetsShowAndTakeTheirTimes)
{
    using Offsets::Time;
    struct Case {
        const char* what;
        Time which;
        int stored;
        int previous; // key 1's count for key 2, key 2's for the end
        int64_t absolute;
        int64_t difference;
    };
    const int64_t start = 1000;
    // The end is stored one frame lower than it is shown: 899 from start 1000 is absolute 1900,
    // and its difference from key 2 at 500 is 899 - 500 + 1 = 400. The loop also takes each row
    // backwards to its stored count.
    const Case kCases[] = {
        {"key 1", Time::Key1, 300, 0, 1300, 300},
        {"key 2", Time::Key2, 500, 300, 1500, 200},
        {"end", Time::End, 899, 500, 1900, 400},
        {"end on key 2", Time::End, 500, 500, 1501, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Offsets::absoluteFrames(c.which, start, c.stored), c.absolute);
        EXPECT_EQ(Offsets::difference(c.which, c.stored, c.previous), c.difference);
        EXPECT_EQ(Offsets::fromAbsolute(c.which, start, c.absolute), c.stored);
        EXPECT_EQ(Offsets::fromDifference(c.which, c.difference, c.previous), c.stored);
    }
}

TEST(EffectTimeCode, EndDifferenceOfZeroOrLessPutsTheEndAfterKeyTwo)
{
    // An end on key 2's own count is already one frame long, so differences of 1, 0 and below all
    // give 700, while 2 gives 701.
    for (const int d : {0, -1, -32768}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Offsets::fromDifference(Offsets::Time::End, d, 700), 700);
    }
    EXPECT_EQ(Offsets::fromDifference(Offsets::Time::End, 1, 700), 700);
    EXPECT_EQ(Offsets::fromDifference(Offsets::Time::End, 2, 700), 701);
}

TEST(EffectTimeCode, CaptureNeedsOnlineConsoleAndAnExternalReference)
{
    struct Case {
        const char* what;
        bool online;
        bool present;
        int reference;
        bool available;
    };
    const Case kCases[] = {
        {"online, reference 0", true, true, 0, true},
        {"online, reference 1", true, true, 1, true},
        {"reference 2", true, true, 2, false},
        {"offline", false, true, 0, false},
        {"console absent", true, false, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(captureAvailable(c.online, c.present, c.reference), c.available);
    }
}

TEST(EffectTimeCode, UpdatingScopeRestoresTheFlagItFound)
{
    bool updating = false;
    {
        UpdatingScope outer(updating);
        EXPECT_TRUE(updating);
        {
            // The inner scope found the flag set, so its end must leave it set; clearing it there
            // would end the outer scope's protection early.
            UpdatingScope inner(updating);
            EXPECT_TRUE(updating);
        }
        EXPECT_TRUE(updating);
    }
    EXPECT_FALSE(updating);
}

} // namespace
