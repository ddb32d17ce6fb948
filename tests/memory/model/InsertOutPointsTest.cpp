// The patch points of a channel's insert send: each Insert OUT code names one output or effect
// input, and each kind of channel stands on them under its own source number.

#include "memory/model/ElementIndex.h"
#include "memory/model/InsertOutPoints.h"

#include <gtest/gtest.h>

namespace {

// Codes run in blocks: 1-32 are slot outputs at sixteen per slot, 33-44 omni outputs, 45-48
// digital outputs, and 49 up effect inputs. The first effect unit takes eight codes and the later
// units two each, so 62 is five past 57, which gives unit index 1 + 5 / 2 = 3 and input 5 % 2 = 1.
TEST(InsertOutPoints, EachCodeNamesItsPatchPoint)
{
    struct Case
    {
        const char* what;
        int code;
        int element;
        int channel;
        int param;
    };
    const Case cases[] = {
        {"NONE", 0, 0, 0, 0},
        {"S1-1", 1, kSlotOutput, 0, 0},
        {"S1-16", 16, kSlotOutput, 0, 15},
        {"S2-1", 17, kSlotOutput, 1, 0},
        {"S2-3", 19, kSlotOutput, 1, 2},
        {"S2-16", 32, kSlotOutput, 1, 15},
        {"OMNI1", 33, kOmniOutput, 0, 0},
        {"OMNI12", 44, kOmniOutput, 11, 0},
        {"2TD1L", 45, kDigital2trOut, 0, 0},
        {"2TD2R", 48, kDigital2trOut, 3, 0},
        {"FX1-1", 49, kEffectInput, 0, 0},
        {"FX1-8", 56, kEffectInput, 0, 7},
        {"FX2-1", 57, kEffectInput, 1, 0},
        {"FX2-2", 58, kEffectInput, 1, 1},
        {"FX4-2", 62, kEffectInput, 3, 1},
        {"beyond the list: unit 5", 63, kEffectInput, 4, 0},
        {"beyond the list: unit 8, input 2", 70, kEffectInput, 7, 1},
        {"no point", 71, 0, 0, 0},
        {"negative", -3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both outputs start at -1, so the rows that expect zeros prove that the decoder writes
        // them even for a code with no point.
        int channel = -1;
        int param = -1;
        EXPECT_EQ(decodeInsertOutCode(c.code, channel, param), c.element);
        EXPECT_EQ(channel, c.channel);
        EXPECT_EQ(param, c.param);
    }
}

// An effect input numbers the same channel 18 lower than an output does. The offset from channel
// to output number changes with the kind: 31 for inputs, 87 for AUX, 71 for buses and 91 for
// stereo, so AUX 1 is 48 + 87 = 135.
TEST(InsertOutPoints, EachKindOfChannelHasItsSourceNumbers)
{
    struct Case
    {
        const char* what;
        int channel;
        int onOutput;
        int onEffectInput;
    };
    const Case cases[] = {
        {"input 1", 0, 31, 13},      {"input 5", 4, 35, 17},    {"input 48", 47, 78, 60},
        {"AUX 1", 48, 135, 117},     {"AUX 8", 55, 142, 124},   {"bus 1", 56, 127, 109},
        {"bus 3", 58, 129, 111},     {"stereo L", 64, 155, 137}, {"stereo R", 65, 156, 138},
        {"a remote strip as it is", 70, 101, 83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(InsertOutPoints::insertOutSource(c.channel, false), c.onOutput);
        EXPECT_EQ(InsertOutPoints::insertOutSource(c.channel, true), c.onEffectInput);
    }
    // A point carries the send when it holds the number of its kind of point.
    EXPECT_TRUE(InsertOutPoints::carries(InsertOutPoints::point(33), 35, 4));
    // Channel 4 is 35 on an output and 17 on an effect input, so 35 on an effect point is no
    // match.
    EXPECT_FALSE(InsertOutPoints::carries(InsertOutPoints::point(49), 35, 4));
    EXPECT_TRUE(InsertOutPoints::carries(InsertOutPoints::point(49), 17, 4));
    EXPECT_FALSE(InsertOutPoints::carries(InsertOutPoints::point(0), 0, 4));
}

} // namespace
