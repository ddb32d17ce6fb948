/*
 * Checks the text shown for stored parameter values, at several depths. Some tests call the number
 * formatter and the value formatter directly with a descriptor. The table of console values goes
 * the whole way, writing a raw parameter into unit 0 and asking the catalogue for a slot's text.
 * The last test sweeps the ranges of all types on a plain record, without a console memory.
 * Sampling frequency and frame rate reach the formatter as codes in a context, which the catalogue
 * takes from the console memory.
 */
#include "effects/EffectParamLookup.h"
#include "effects/EffectStatus.h"
#include "effects/EffectValueFormat.h"
#include "effects/EffectValueTables.h"
#include "memory/model/ConsoleParams.h"
#include "tests/effects/EffectTestMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The result is kept with the text because a value shown as a picture comes with an empty text,
// which alone would look like a failure.
struct Shown
{
    int result;
    std::string text;
};

// What slot `slot` of unit 0 shows with algorithm parameter `param` at `value` (split into its
// halves when wide) and every other parameter as the type's preset leaves it.
Shown shown(EffectTestMemory& m, int type, int slot, int param, int value, int currentFs = 1)
{
    // loadType zeroes every algorithm parameter first, so cases that share one memory leave each
    // other nothing.
    m.loadType(0, type);
    m.setCurrentFs(currentFs);
    // param must be the parameter that has the descriptor, which for a wide value is its high
    // half; the low half goes to the next parameter. 48000 is stored as 2 and 15232.
    if (paramDesc(algorithmDescriptor(type, param))->max >= kWideParamMax) {
        m.storeParam(0, param, value >> kParamBits);
        m.storeParam(0, param + 1, value & kParamMask);
    } else {
        m.storeParam(0, param, value);
    }
    EffectParamInfo info;
    const int result = m.catalogue().getInfo(0, slot, info, EffectMask::kText);
    return {result, info.text};
}

std::string number(std::int32_t n, int decimals)
{
    // Six characters and the terminator; the decimal point takes one of the six.
    char out[7] = {};
    formatEffectNumber(n, decimals, out);
    return out;
}

std::string formatted(int descriptor, std::int32_t value, EffectFormatContext context = {})
{
    // Filled beforehand so that a formatter that reports success without writing shows up as
    // "unset".
    EffectText out = "unset";
    const EffectParamDesc& d = paramDescTable[std::size_t(descriptor)];
    // The formatter takes the value with the descriptor's offset already added, so callers of this
    // helper can pass values as stored.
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
    // The decimals only place the point: 799 with two of them reads 7.99. The minus sign is
    // dropped here; the value tests below show it in the first column, as in "- 12.0dB". A number
    // too wide for the field is held at 9999.9 rather than running into the unit that follows.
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

// Every case is read through the catalogue from a unit of the console memory.
TEST(EffectValueFormat, ValuesReadAsTheConsoleShowsThem)
{
    // slot is what the catalogue is asked for and param is what gets written; the two often
    // differ, as when slot 8 of type 0 shows parameter 6.
    struct Case
    {
        const char* what;
        int type, slot, param, value;
        const char* text;
        // Rows name a result or a sampling-frequency code only where it differs; code 1 is 48 kHz
        // and 3 is 96 kHz.
        int result = kEffectResultOk;
        int currentFs = 1;
    };
    // EQ gain moves half a decibel a step around 24, so 48 is +12.0; tape levels move a tenth
    // around 60, so 59 is -0.1; the influence point moves 0.1 m around 3200, so 3195 is L0.5m.
    // Sample counts are divided by the rate: 48000 at 96 kHz is 500 ms. The surround end adds one
    // frame: 95 becomes 96, which at 30 frames is 3 seconds and 6 frames. Notes and the infinite
    // ratio are reported by a result bit with an empty text.
    const Case cases[] = {
        {"reverb time at its first value", 0, 0, 1, 0, "   0.3s "},
        {"reverb time at its last value", 0, 0, 1, 83, "  99.0s "},
        {"high-pass through at 0", 0, 8, 6, 0, "  Thru  "},
        {"high-pass from 21.2 Hz, the scale entry keeps its blank", 0, 8, 6, 1, " 21.2 Hz"},
        {"high-pass at its top", 0, 8, 6, 104, " 8.00kHz"},
        {"gate level off", 0, 12, 10, 0, "   OFF  "},
        {"gate level -60 dB", 0, 12, 10, 1, "-   60dB"},
        {"gate level 0 dB", 0, 12, 10, 61, "     0dB"},
        {"hold below 10 ms at 48 kHz", 0, 14, 12, 0, " 0.02ms "},
        {"hold in whole seconds at 48 kHz", 0, 14, 12, 215, "  2.13s "},
        {"decay in ms at 48 kHz", 0, 15, 13, 0, "    5ms "},
        {"decay above 10 s at 48 kHz", 0, 15, 13, 159, "  42.3s "},
        {"decay at 96 kHz is shorter", 0, 15, 13, 159, "  21.1s ", kEffectResultOk, 3},
        {"EQ gain at its middle", 12, 8, 8, 24, "   0.0dB"},
        {"EQ gain at its top", 12, 8, 8, 48, "+ 12.0dB"},
        {"EQ gain at its bottom", 12, 8, 8, 0, "- 12.0dB"},
        {"tape record high at its bottom", 57, 8, 2, 0, "-  6.0dB"},
        {"tape record high at its middle", 57, 8, 2, 60, "   0.0dB"},
        {"tape record high at its top, 120", 57, 8, 2, 120, "+  6.0dB"},
        {"tape reproduce high at its top", 57, 9, 6, 120, "+  6.0dB"},
        {"tape reproduce low a step below its middle", 57, 13, 7, 59, "-  0.1dB"},
        {"modulation frequency", 12, 0, 0, 799, " 40.00Hz"},
        {"signed feedback", 7, 1, 2, 0, "-   99% "},
        {"type list with an offset", 5, 0, 0, 1, "Type-B  "},
        {"pan centre", 19, 5, 3, 63, "CENTER  "},
        {"pan left", 19, 5, 3, 0, "   L63  "},
        {"note of the delay set", 9, 9, 10, 3, "", kEffectResultOk | kEffectResultNotePicture},
        {"note of the set two notes later", 12, 13, 13, 3, "", kEffectResultOk | kEffectResultLateNotePicture},
        {"freeze start of 48000 samples at 48 kHz", 41, 5, 5, 48000, "1000.0ms"},
        {"freeze start of 48000 samples at 96 kHz", 41, 5, 5, 48000, " 500.0ms", kEffectResultOk, 3},
        {"freeze start as a sample count", 41, 9, 5, 48000, " 48000  "},
        {"first compressor level at silence", 53, 0, 0, 0, "-180.0dB"},
        {"first compressor level in hundredths", 53, 0, 0, 5, "-96.12dB"},
        {"first compressor level just below full scale", 53, 0, 0, 199, "- 0.13dB"},
        {"first compressor level at full scale", 53, 0, 0, 200, "     0dB"},
        {"first compressor attack, three decimals", 53, 2, 2, 104, " 9.844ms"},
        {"first compressor attack, two decimals", 53, 2, 2, 105, " 10.09ms"},
        {"first compressor release at its top", 53, 3, 3, 200, "544.22ms"},
        {"second compressor attack at its bottom", 55, 2, 2, 0, " 0.010ms"},
        {"second compressor attack at its top", 55, 2, 2, 283, " 80.00ms"},
        {"second compressor release at its bottom", 55, 3, 3, 0, "   6.2ms"},
        {"second compressor ratio in hundredths", 55, 4, 4, 0, "  1.00  "},
        {"second compressor ratio in tenths", 55, 4, 4, 86, "  10.0  "},
        {"second compressor ratio in wholes", 55, 4, 4, 119, "   500  "},
        {"second compressor ratio infinite", 55, 4, 4, 120, "", kEffectResultOk | kEffectResultInfiniteRatio},
        {"add-on reverb low-pass from 1.00 kHz", 58, 9, 9, 0, " 1.00kHz"},
        {"add-on reverb low-pass through at its top", 58, 9, 9, 26, "  Thru  "},
        {"influence point at the centre", 63, 4, 4, 3200, "CENTER  "},
        {"influence point half a metre left", 63, 4, 4, 3195, "  L0.5m "},
        {"influence point at the right edge", 63, 4, 4, 6400, "R320.0m "},
        {"phaser speed synced", 65, 1, 1, 0, "  SYNC  "},
        {"phaser speed at its bottom", 65, 1, 1, 1, " 0.100Hz"},
        {"phaser speed at its top, in hundredths from 10 Hz", 65, 1, 1, 251, " 10.00Hz"},
        {"phaser rate synced", 67, 0, 0, 0, "  SYNC  "},
        {"phaser rate at its top, in hundredths from 10 Hz", 67, 0, 0, 251, " 20.00Hz"},
        {"second phaser rate at its first rate", 67, 2, 2, 1, " 0.111Hz"},
        {"surround end, a frame past its stored count, at 30 frames", 62, 20, 20, 95, "003.06s "},
        {"surround source at the rear wall", 62, 1, 1, 0, "   R63  "},
        {"surround source at the front wall", 62, 1, 1, 126, "   F63  "},
        {"surround heading to the rear", 62, 2, 2, 0, "-  180dg"},
        {"surround heading to the front", 62, 2, 2, 180, "     0dg"},
        {"surround heading a degree short of the rear", 62, 2, 2, 359, "+  179dg"},
        {"rotation radius from 1", 64, 4, 4, 0, "     1  "},
        {"rotation speed at rest", 64, 10, 9, 64, "     0  "},
        {"rotation speed at its bottom", 64, 10, 9, 0, "-   64  "},
        {"equaliser low gain at its bottom", 56, 18, 2, 0, "- 18.0dB"},
        {"equaliser low gain at its middle", 56, 18, 2, 180, "   0.0dB"},
        {"equaliser low gain at its top", 56, 18, 2, 360, "+ 18.0dB"},
        {"equaliser mid gain a step above its middle", 56, 2, 6, 181, "+  0.1dB"},
        {"equaliser high gain a step below its middle", 56, 22, 22, 179, "-  0.1dB"},
        {"equaliser input at its bottom", 56, 24, 24, 0, "- 18.0dB"},
        {"equaliser output at its top", 56, 25, 25, 360, "+ 18.0dB"},
        {"equaliser low type", 56, 16, 0, 3, " LSH-2  "},
        {"equaliser high type", 56, 20, 20, 0, " LPF-2  "},
        {"equaliser band frequency at 100 Hz", 56, 17, 1, 32, "  100 Hz"},
        {"equaliser band frequency at its top", 56, 21, 21, 136, " 40.0kHz"},
        {"equaliser Q at its top", 56, 0, 4, 60, " 16.00  "},
        {"equaliser band switch", 56, 19, 3, 1, "    ON  "},
    };
    EffectTestMemory m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shown s = shown(m, c.type, c.slot, c.param, c.value, c.currentFs);
        EXPECT_EQ(s.result, c.result);
        EXPECT_EQ(s.text, c.text);
    }
}

TEST(EffectValueFormat, FrameRateAndRoomSizeComeFromTheConsoleAndTheUnit)
{
    EffectTestMemory m;
    // Formatted directly, the count is taken as it is: 25 frames are one second and one frame at
    // 24 frames a second, and exactly one second at 25.
    const EffectParamDesc& frameLength = paramDescTable[317];
    EffectText out;
    EXPECT_EQ(formatEffectValue(25, out, frameLength, {1, TimeReferenceParam::kFrames24}), kEffectResultOk);
    EXPECT_STREQ(out, "001.01s ");
    EXPECT_EQ(formatEffectValue(25, out, frameLength, {1, TimeReferenceParam::kFrames25}), kEffectResultOk);
    EXPECT_STREQ(out, "001.00s ");
    // The catalogue reads the code from the console memory (whose range for it stops at 3, so
    // the codes for 25 and 24 frames are read raw here).
    m.memory().setRawRead(true);
    m.setFrameRate(TimeReferenceParam::kFrames24);
    // The end lies a frame past its stored count.
    EXPECT_EQ(shown(m, 62, 20, 20, 25).text, "001.02s ");
    m.memory().setRawRead(false);

    // The add-on reverbs' time scales with the room size, from each type's reference size.
    struct Case
    {
        const char* what;
        int type, roomSize, value;
        const char* text;
    };
    // Value 7 reads 1.00s at the hall's reference size of 30; one step up in room size makes it
    // 1.04s, one step down 0.97s. The room has its own reference, 19. Parameter 5 holds the size
    // and parameter 0 the time.
    const Case cases[] = {
        {"hall at its reference size", 58, 30, 7, "  1.00s "}, {"hall one step larger", 58, 31, 7, "  1.04s "},
        {"hall one step smaller", 58, 29, 7, "  0.97s "},      {"room at its reference size", 59, 19, 0, "  0.30s "},
        {"plate at its largest", 60, 60, 69, "141.07s "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.loadType(0, c.type);
        m.storeParam(0, 5, c.roomSize);
        m.storeParam(0, 0, c.value);
        EffectParamInfo info;
        EXPECT_EQ(m.catalogue().getInfo(0, 0, info, EffectMask::kText), kEffectResultOk);
        EXPECT_STREQ(info.text, c.text);
    }
}

TEST(EffectValueFormat, TablesWithoutARuleForTheirKindLeaveTheTextEmpty)
{
    EffectFormatContext context;
    // A copy, so that changing its table below leaves the shared descriptor table as it is.
    EffectParamDesc reverbTime = paramDescTable[0];
    // The buffer starts filled because a refused value must clear the text as well as return its
    // result.
    EffectText out = "unset";
    // The reverb times are a number table, shown only through the unsigned kind.
    EXPECT_EQ(formatEffectValue(3, out, reverbTime, context), kEffectResultNotUsed);
    EXPECT_STREQ(out, "");
    reverbTime.valueTable = kNoValueTable;
    EXPECT_EQ(formatEffectValue(3, out, reverbTime, context), kEffectResultNotUsed);
    reverbTime.valueTable = 45; // the exponential time needs the unit's record
    EXPECT_EQ(formatEffectValue(3, out, reverbTime, context), kEffectResultNotUsed);

    // Type 0 is not one of the add-on reverbs, 58 to 60, so there is no reference size to scale
    // from.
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
    // Times go inversely with the sampling rate: step 215 is 2.13s at 48 kHz, 2.31s at 44.1 kHz
    // and 1.06s at 96 kHz.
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
        // The record is reused across a type's parameters, so each one already swept stays at its
        // top value while the later ones are checked.
        EffectRecord record;
        record.type = std::uint8_t(type);
        for (int param = 0; param < effectTypeTable[type].paramCount; ++param) {
            std::int32_t max = 0;
            if (paramMax(type, param, max) != kEffectResultOk)
                continue;
            const std::uint16_t own = algorithmDescriptor(type, param);
            const bool wide = max >= kWideParamMax;
            // Either half of a wide value may be the parameter asked about. A low half has no
            // descriptor of its own or the sample-count one, and its pair then starts one
            // parameter earlier.
            const int high = own == kNoDescriptor || own == kSampleCountDescriptor ? param - 1 : param;
            // Ranges below 4000 are walked value by value; larger ones are sampled in about 2000
            // steps, so a maximum of 48000 gives steps of 24.
            const std::int32_t step = std::max(1, max / 2000);
            for (int fs = 0; fs < kSamplingFrequencyCount; ++fs) {
                // The step is cut at max so that the top value is tested too: a maximum of 5001
                // goes 4998, 5000, 5001, and then 5002 ends the loop.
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
                    // The OK bit must be set. With nothing but OK the text has to fill its eight
                    // characters; with a picture bit beside it the length is not checked.
                    if (!(result & kEffectResultOk) || (result == kEffectResultOk && std::strlen(out) != 8)) {
                        ADD_FAILURE() << "type " << type << " parameter " << param << " value " << value << " at fs "
                                      << fs << ": result " << result << " \"" << out << '"';
                        // Stops at the first failure, since one list that is too short could
                        // otherwise report a great many values.
                        return;
                    }
                }
            }
        }
    }
}
