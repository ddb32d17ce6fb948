#include "effects/EffectParamLookup.h"
#include "effects/EffectStatus.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

EffectRecord recordOf(int type)
{
    EffectRecord r;
    r.type = std::uint8_t(type);
    return r;
}

std::string nameOf(int type, int param)
{
    char name[9] = "unset";
    EXPECT_EQ(paramName(type, param, name), kEffectResultOk);
    return name;
}

std::int32_t maxOf(int type, int param)
{
    std::int32_t max = -1;
    EXPECT_EQ(paramMax(type, param, max), kEffectResultOk);
    return max;
}

std::int32_t valueOf(int param, const EffectRecord& record)
{
    std::int32_t value = -1;
    EXPECT_EQ(paramValue(param, record, value), kEffectResultOk);
    return value;
}

} // namespace

TEST(EffectParamLookup, BothHalvesOfAWideDelayAreOneParameter)
{
    EffectRecord r = recordOf(7); // MONO DELAY
    r.params[0] = 1;
    r.params[1] = 3616;
    for (int param : {0, 1}) {
        SCOPED_TRACE(param);
        EXPECT_EQ(nameOf(7, param), "DELAY   ");
        EXPECT_EQ(maxOf(7, param), 27300);
        EXPECT_EQ(valueOf(param, r), 20000);
    }
}

TEST(EffectParamLookup, SampleCountHalfKeepsItsNameButSharesTheTimesRange)
{
    EffectRecord r = recordOf(41); // FREEZE
    r.params[5] = 2;               // start, high half
    r.params[6] = 16000;           // sample count, low half; bits above the 14th are not part of it
    EXPECT_EQ(nameOf(41, 6), "[SAMPLE]");
    EXPECT_EQ(maxOf(41, 6), 262000);
    EXPECT_EQ(nameOf(41, 5), "START   ");
    const std::int32_t joined = 2 * 16384 + (16000 & 0x3FFF);
    EXPECT_EQ(valueOf(6, r), joined);
    EXPECT_EQ(valueOf(5, r), joined);
}

TEST(EffectParamLookup, NarrowValueReadsBackAs14Bits)
{
    EffectRecord r = recordOf(0);
    r.params[1] = 0xC000 | 42;
    EXPECT_EQ(valueOf(1, r), 42);
    EXPECT_EQ(nameOf(0, 1), "REV TIME");
    EXPECT_EQ(maxOf(0, 1), 83);
}

TEST(EffectParamLookup, FailuresLeaveTheOutputAlone)
{
    struct Case
    {
        const char* what;
        int type;
        int param;
        int result;
    };
    const Case cases[] = {
        {"type past the table", 68, 0, kEffectResultBadType},
        {"type far past the table", 255, 0, kEffectResultBadType},
        {"parameter past the type's own", 0, 14, kEffectResultNotUsed},
        {"parameter past a delay's own", 7, 8, kEffectResultNotUsed},
        {"negative parameter", 0, -1, kEffectResultNotUsed},
        {"parameter past every slot", 0, 32, kEffectResultNotUsed},
        {"first parameter of a type without any", 61, 0, kEffectResultNotUsed},
        {"last slot of a type without any", 61, 15, kEffectResultNotUsed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char name[9] = "unset";
        std::int32_t max = -7;
        std::int32_t value = -7;
        EXPECT_EQ(paramName(c.type, c.param, name), c.result);
        EXPECT_EQ(paramMax(c.type, c.param, max), c.result);
        EXPECT_EQ(paramValue(c.param, recordOf(c.type), value), c.result);
        EXPECT_EQ(std::string(name), "unset");
        EXPECT_EQ(max, -7);
        EXPECT_EQ(value, -7);
    }
}

TEST(EffectParamLookup, TypeWithoutParametersHasNoSlotAndUsesNothing)
{
    for (int p = 0; p < kAlgorithmParamCount; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(paramNumber(61, p), kEmptySlot);
        std::int32_t value = 0;
        EXPECT_EQ(paramValue(p, recordOf(61), value), kEffectResultNotUsed);
    }
}

TEST(EffectParamLookup, EveryUsedParameterOfEveryTypeResolves)
{
    for (int type = 0; type < kEffectTypeCount; ++type) {
        if (type == 61)
            continue;
        const EffectRecord r = recordOf(type);
        for (int p = 0; p < effectTypeTable[type].paramCount; ++p) {
            SCOPED_TRACE(testing::Message() << "type " << type << " parameter " << p);
            char name[9] = {};
            std::int32_t max = 0;
            std::int32_t value = -1;
            EXPECT_EQ(paramName(type, p, name), kEffectResultOk);
            EXPECT_EQ(paramMax(type, p, max), kEffectResultOk);
            EXPECT_EQ(paramValue(p, r, value), kEffectResultOk);
            EXPECT_EQ(value, 0);
            EXPECT_GT(max, 0);
            EXPECT_NE(name[0], ' ');
        }
    }
}

TEST(EffectParamLookup, EqualiserGainsAndLevelsSpan18DecibelsEitherWay)
{
    // Gains and levels are tenths of a decibel from -18.0 (0) to +18.0 (360).
    // clang-format off
    const std::int32_t maxima[] = {
        3,  136, 360, 1, // low band: type, frequency index, gain, switch
        60, 136, 360, 1, // mid band 1: Q, frequency index, gain, switch
        60, 136, 360, 1, // mid band 2
        60, 136, 360, 1, // mid band 3
        60, 136, 360, 1, // mid band 4
        3,  136, 360, 1, // high band: type, frequency index, gain, switch
        360, 360,        // input and output levels
        1,               // algorithm type
    };
    // clang-format on
    ASSERT_EQ(std::size(maxima), std::size_t(effectTypeTable[56].paramCount));
    for (int p = 0; p < int(std::size(maxima)); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(maxOf(56, p), maxima[p]);
    }
}
