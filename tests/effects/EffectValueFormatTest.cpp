#include "effects/EffectParamLookup.h"
#include "effects/EffectStatus.h"
#include "effects/EffectValueFormat.h"
#include "effects/EffectValueTables.h"
#include "memory/model/ConsoleParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string number(std::int32_t n, int decimals)
{
    char out[7] = {};
    formatEffectNumber(n, decimals, out);
    return out;
}

std::string formatted(int descriptor, std::int32_t value, EffectFormatContext context = {})
{
    EffectText out = "unset";
    const EffectParamDesc& d = paramDescTable[std::size_t(descriptor)];
    const int result = formatEffectValue(value + d.offset, out, d, context);
    return result == kEffectResultOk ? std::string(out) : "result " + std::to_string(result);
}

} // namespace

TEST(EffectValueFormat, NumbersAreRightAlignedWithTheirDecimals)
{
    struct Case
    {
        const char* what;
        std::int32_t n;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {"one decimal", 5000, 1, " 500.0"},
        {"a zero before the point", 5, 1, "   0.5"},
        {"two decimals", 799, 2, "  7.99"},
        {"zeros after the point", 5, 2, "  0.05"},
        {"three decimals", 100, 3, " 0.100"},
        {"three decimals, full width", 10000, 3, "10.000"},
        {"no decimals", 262000, 0, "262000"},
        {"minus dropped without decimals", -99, 0, "    99"},
        {"minus dropped while shifting", -960, 1, "  96.0"},
        {"zero", 0, 1, "   0.0"},
        {"too wide for the field is held at its edge", 1234567, 1, "9999.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(number(c.n, c.decimals), c.text);
    }
}

TEST(EffectValueFormat, TablesWithoutARuleForTheirKindLeaveTheTextEmpty)
{
    EffectFormatContext context;
    EffectParamDesc reverbTime = paramDescTable[0];
    EffectText out = "unset";
    // The reverb times are a number table, shown only through the unsigned kind.
    EXPECT_EQ(formatEffectValue(3, out, reverbTime, context), kEffectResultNotUsed);
    EXPECT_STREQ(out, "");
    reverbTime.valueTable = kNoValueTable;
    EXPECT_EQ(formatEffectValue(3, out, reverbTime, context), kEffectResultNotUsed);
    reverbTime.valueTable = 45; // the exponential time needs the unit's record
    EXPECT_EQ(formatEffectValue(3, out, reverbTime, context), kEffectResultNotUsed);

    EffectRecord hall;
    hall.type = 0;
    EXPECT_EQ(formatExponential(7, out, paramDescTable[206], hall), kEffectResultBadType);
}

TEST(EffectValueFormat, HoldAndDecayTimesFollowTheSamplingFrequency)
{
    // The hold of the gate reverbs has no slot of its own in any type; its table is reached
    // through its descriptor.
    const EffectFormatContext at441{CurrentFsParam::k44k1, 0};
    const EffectFormatContext at48{CurrentFsParam::k48k, 0};
    const EffectFormatContext at96{CurrentFsParam::k96k, 0};
    EXPECT_EQ(formatted(12, 0, at48), " 0.02ms ");
    EXPECT_EQ(formatted(12, 100, at48), " 4.36ms ");
    EXPECT_EQ(formatted(12, 150, at48), " 64.3ms ");
    EXPECT_EQ(formatted(12, 170, at48), "  188ms "); // below a second: whole ms
    EXPECT_EQ(formatted(12, 215, at441), "  2.31s ");
    EXPECT_EQ(formatted(12, 215, at96), "  1.06s ");
    EXPECT_EQ(formatted(13, 159, at441), "  46.0s ");
    // A sampling-frequency code outside 0-3 reads as 48 kHz.
    EXPECT_EQ(formatted(13, 159, EffectFormatContext{7, 0}), formatted(13, 159, at48));
}

// Every value of every parameter of every type has its text at every sampling frequency: every
// list is long enough for its descriptor's range, and no rule overflows the field.
TEST(EffectValueFormat, EveryValueOfEveryParameterHasItsText)
{
    for (int type = 0; type < kEffectTypeCount; ++type) {
        EffectRecord record;
        record.type = std::uint8_t(type);
        for (int param = 0; param < effectTypeTable[type].paramCount; ++param) {
            std::int32_t max = 0;
            if (paramMax(type, param, max) != kEffectResultOk)
                continue;
            const std::uint16_t own = algorithmDescriptor(type, param);
            const bool wide = max >= kWideParamMax;
            const int high = own == kNoDescriptor || own == kSampleCountDescriptor ? param - 1 : param;
            const std::int32_t step = std::max(1, max / 2000);
            for (int fs = 0; fs < kSamplingFrequencyCount; ++fs) {
                for (std::int32_t value = 0; value <= max;
                     value = value == max ? max + 1 : std::min(max, value + step)) {
                    if (wide) {
                        record.params[std::size_t(high)] = std::uint16_t(value >> kParamBits);
                        record.params[std::size_t(high + 1)] = std::uint16_t(value & kParamMask);
                    } else {
                        record.params[std::size_t(param)] = std::uint16_t(value);
                    }
                    EffectText out;
                    const int result = effectValueText(param, record, out, {fs, 0});
                    if (!(result & kEffectResultOk) || (result == kEffectResultOk && std::strlen(out) != 8)) {
                        ADD_FAILURE() << "type " << type << " parameter " << param << " value " << value << " at fs "
                                      << fs << ": result " << result << " \"" << out << '"';
                        return;
                    }
                }
            }
        }
    }
}
