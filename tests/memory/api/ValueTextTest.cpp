/*
 * Checks how stored memory values become the text, labels and scales that a user sees. A type
 * number picks the conversion, which may be a label list, a computed format or an effect control.
 * Some lists also depend on the sampling frequency held in memory, so that has to be set before
 * the conversion. The first fixture runs with the binding fixture's own services; the second puts
 * in a small effect catalogue with fixed answers, so that the text made from each kind of answer
 * can be compared.
 */
#include "BindingTestSupport.h"

#include "effects/EffectParamInfo.h"
#include "effects/EffectStatus.h"
#include "effects/IEffectCatalogue.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/text/LabelList.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Codes of the sampling frequency as memory stores them, not frequencies. Code 2 is 88.2 kHz, as
// the expected array of MeterScalesAndSamplingFrequency shows.
constexpr int k441 = 0;
constexpr int k48 = 1;
constexpr int k96 = 3;

class ValueTextTest : public ::testing::Test
{
protected:
    void setFrequency(int code)
    {
        f.api->setValue(kBackupCurrentFs, kCurrentFs, 0, code, TMemAPIBasic::allFlagsButTransmit(), 0);
    }
    QString text(int channel, int type, int value, int flag = 0)
    {
        QString out;
        EXPECT_TRUE(f.api->valueToText(channel, type, out, nullptr, value, flag));
        return out;
    }

    BindingFixture f;
};

TEST_F(ValueTextTest, ValuesReadAsTheConsoleShowsThem)
{
    struct Case
    {
        int frequency;
        int channel;
        int type;
        int value;
        int flag;
        const char* text;
    };
    // The same index gives a shorter time at a higher frequency: type 7, value 159 is 46.0s at
    // 44.1 kHz and 46.0 x 44.1 / 96 = 21.1s at 96 kHz. Level 823 is 0.00dB on channel 0 but
    // -10.00dB on channel 50, so the channel matters too. A value outside a list, such as -1 for
    // type 8 or 1024 for type 5, reads as the list's name. Type -1 computes its text from tenths
    // of a dB, so -125 is -12.5dB.
    const Case cases[] = {
        {k48, 0, 5, 823, 0, "0.00dB"},     {k48, 50, 5, 823, 0, "-10.00dB"},
        {k48, 0, 5, 1024, 0, "Table 5"},   {k48, 0, 5, 0, 0, "-INF"},
        {k48, 0, 5, 1, 0, "-138.0dB"},     {k48, 0, 5, 1023, 0, "10.00dB"},
        {k48, 0, 5, 34, 0, "-77.80dB"},    {k48, 0, 509, 424, 0, "-19.95dB"},
        {k48, 0, 15, 36, 0, "-101.5dB"},   {k48, 0, 15, 1023, 0, "0.00dB"},
        {k48, 0, 508, 216, 0, "1.87dB"},   {k48, 0, 508, 1, 0, "-INF"},
        {k48, 0, 508, 255, 0, "10.00dB"},  {k48, 0, 8, -1, 0, "Table 8"},
        {k48, 0, 8, 15, 0, "INF:1"},       {k48, 0, 4, 63, 0, "Center"},
        {k48, 0, 4, 0, 0, "L63"},          {k48, 0, 9, 180, 0, "0.0dB"},
        {k48, 0, 9, 0, 0, "-18.0dB"},      {k48, 0, 12, 127, 0, "23.6kHz"},
        {k48, 0, 12, 128, 0, "Table 12 "}, {k48, 0, 19, 121, 0, "FX1-1"},
        {k48, 0, 21, 14, 0, "INSCH25"},    {k48, 0, 2101, 2, 0, "CH17"},
        {k48, 0, 38, 48, 0, "BUS1"},       {k48, 0, 1012, 9, 0, "CH33"},
        {k48, 0, 3, 0, 0, "Table 4"},      {k48, 0, -3, 0, 1, "HARD"},
        {k48, 0, -3, 4, 1, "4"},           {k48, 0, -3, 0, 0, "1dB"},
        {k48, 0, -8, 0, 0, "0%"},          {k48, 0, -8, 12, 0, "+12%"},
        {k48, 0, -5, -3, 0, "-3%"},        {k48, 0, -1, -125, 0, "-12.5dB"},
        {k48, 0, -9, 5, 0, "0.5"},         {k48, 0, -10, 42, 0, "42"},
        {k48, 0, -4, -3, 0, "-3dB"},       {k48, 0, -2, 20, 0, "20ms"},
        {k48, 0, -7, 48, 0, "1.0ms"},      {k48, 0, -6, 48, 0, "10.0"},
        {k48, 0, -101, 0, 0, "2.0s"},      {k48, 0, -133, 0, 0, "INF"},
        {k441, 0, 6, 0, 0, "0.02ms"},      {k441, 0, 6, 1, 0, "0.05ms"},
        {k441, 0, 6, 215, 0, "2.13 s"},    {k441, 0, 7, 0, 0, "6ms"},
        {k441, 0, 7, 159, 0, "46.0s"},     {k48, 0, 6, 1, 0, "0.04ms"},
        {k48, 0, 6, 215, 0, "1.96s"},      {k48, 0, 6, 216, 0, "s_tbl6_48_0"},
        {k96, 0, 7, 159, 0, "21.1s"},      {k96, 0, 6, 2, 0, "0.03ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.value) + " " + c.text);
        setFrequency(c.frequency);
        EXPECT_EQ(text(c.channel, c.type, c.value, c.flag), QString::fromLatin1(c.text));
    }
}

TEST_F(ValueTextTest, EveryRegisteredListHasItsCountAndName)
{
    struct Case
    {
        int type;
        int count;
        const char* name;
    };
    // Lists that depend on the frequency are registered under type x 1000 plus tenths of a kHz:
    // 6441 is type 6 at 44.1 kHz, 7882 is type 7 at 88.2 kHz. Types can share a list name, as 5
    // and 509 do, so a name does not identify its type.
    const Case cases[] = {
        {4, 127, "Table 4"},         {5, 1024, "Table 5"},       {509, 1024, "Table 5"},     {15, 1024, "s_tbl15_2"},
        {508, 256, "Table 5 8bits"}, {6441, 216, "s_tbl6_44_1"}, {6960, 216, "s_tbl6_96_0"}, {7480, 160, "s_tbl7_48_0"},
        {7882, 160, "s_tbl7_88_2"},  {8, 16, "Table 8"},         {9, 361, "Table 9"},        {11, 45, "Table 11"},
        {12, 128, "Table 12 "},      {19, 179, "Table 19"},      {20, 155, "Table 20"},      {23, 155, "Table 23"},
        {24, 111, "Table 24"},       {2100, 251, "Table2100"},   {2103, 251, "Table2103"},   {50, 66, "Table50"},
        {51, 66, "Table51"},         {37, 98, "Table37"},        {38, 98, "Table37"},        {39, 8, "Table39"},
        {40, 12, "Table40"},         {41, 12, "Table41"},        {42, 8, "Table42"},         {130, 48, "Table130"},
        {131, 48, "Table131"},       {138, 56, "Table138"},      {90, 28, "Table148"},       {148, 28, "Table148"},
        {1000, 21, "Table 1000"},    {1013, 21, "Table 1013"},   {140, 5, "Table140"},       {143, 4, "Table142"},
        {144, 1, "Table144"},        {154, 5, "Table151"},       {160, 13, "Table160"},      {162, 17, "Table162"},
        {164, 5, "Table164"},        {52, 66, "Table52"},        {53, 66, "Table53"},        {132, 48, "Table132"},
        {133, 48, "Table133"},
    };
    EXPECT_EQ(kLabelLists.size(), 68u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const LabelList* list = findLabelList(c.type);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count, c.count);
        // The layout of a list is count labels, a null pointer, then the name. For type 8 that is
        // labels at 0 to 15, null at 16 and "Table 8" at 17.
        EXPECT_EQ(list->labels[c.count], nullptr);
        EXPECT_STREQ(list->labels[c.count + 1], c.name);
    }
    EXPECT_EQ(f.api->labelCount(6), 216);
    // Type 3 has a count of 0 but still points at labels, which begin like those of type 4. With
    // that count even value 0 is out of range, and it reads as "Table 4" in the test above.
    EXPECT_EQ(f.api->labelCount(3), 0);
    EXPECT_STREQ(f.api->labelTexts(3)[0], "L63");
    EXPECT_EQ(QString::fromLatin1(findLabelList(140)->labels[0]),
              QStringLiteral("CH;48;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1"));

    QStringList ratios;
    EXPECT_TRUE(f.api->valueLabels(8, ratios));
    EXPECT_EQ(ratios.size(), 16);
    EXPECT_EQ(ratios.front(), QStringLiteral("1:1"));
    QStringList none;
    // The call returns true with an empty result, so the return value does not tell whether a type
    // has labels.
    EXPECT_TRUE(f.api->valueLabels(3, none));
    EXPECT_TRUE(none.isEmpty());
}

// The channel selector's lists, one per pair mode of the two input blocks (50 + block 1-32
// paired + 2 x block 33-48 paired): a paired block names its console channels in the surface's
// pair order, and every list offers the console channels 0-65 only.
TEST_F(ValueTextTest, ChannelSelectorListsFollowThePairModesOfBothBlocks)
{
    struct Case
    {
        const char* what;
        int type;
        int count;
        std::vector<std::pair<int, const char*>> entries;
    };
    // Pair order alternates between the halves of a block. In the first block an odd value v is
    // channel 17 + (v - 1) / 2, so 1 is CH17 and 31 is CH32. The second block does the same from
    // value 32 on: 33 is CH41, 46 is CH40 and 47 is CH48.
    const Case cases[] = {
        {"nothing paired", 50, 66, {{1, "CH2"}, {32, "CH33"}, {33, "CH34"}, {47, "CH48"}, {65, "STEREO-R"}}},
        {"inputs 1-32 paired", 51, 66, {{1, "CH17"}, {31, "CH32"}, {33, "CH34"}, {47, "CH48"}}},
        {"inputs 33-48 paired", 52, 66, {{1, "CH2"}, {32, "CH33"}, {33, "CH41"}, {46, "CH40"}, {47, "CH48"}, {48, "AUX1"}}},
        {"both paired", 53, 66, {{1, "CH17"}, {33, "CH41"}, {47, "CH48"}, {65, "STEREO-R"}}},
        {"inputs only, 33-48 paired", 132, 48, {{1, "CH2"}, {33, "CH41"}, {47, "CH48"}}},
        {"inputs only, both paired", 133, 48, {{1, "CH17"}, {33, "CH41"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(f.api->labelCount(c.type), c.count);
        for (const auto& [value, label] : c.entries)
            EXPECT_EQ(text(value, c.type, value), QString::fromLatin1(label)) << value;
        // Past the console channels the list has no entry, so nothing names a remote strip.
        EXPECT_EQ(text(c.count, c.type, c.count), QStringLiteral("Table%1").arg(c.type));
    }
}

TEST_F(ValueTextTest, MeterScalesAndSamplingFrequency)
{
    struct Case
    {
        int type;
        int highestIndex;
        int first;
    };
    const Case cases[] = {{1, 98, 132},     {2, 98, 132},     {11, 12, 3331},   {12, 12, 2052},
                          {32, 32, 1031},   {1100, 40, 2595}, {1101, 51, 2339}, {1110, 19, 1797},
                          {1120, 17, 2715}, {1121, 59, 959},  {1130, 11, 2818}, {1140, 50, 2001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Starts at a number that no scale has, so the check proves the call wrote it. The call
        // gives the last valid index, not the count: 98 means 99 entries.
        int highest = -1;
        const uint16_t* scale = f.api->scaleTable(c.type, highest);
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(highest, c.highestIndex);
        EXPECT_EQ(scale[0], c.first);
        EXPECT_EQ(scale[highest], 65535);
    }
    int highest = -1;
    EXPECT_EQ(f.api->scaleTable(3, highest), nullptr);
    // A type without a scale gives a null pointer and still overwrites the output with 0.
    EXPECT_EQ(highest, 0);

    const double expected[] = {44.1, 48.0, 88.2, 96.0, 48.0};
    for (int code = 0; code < 5; ++code) {
        setFrequency(code);
        EXPECT_DOUBLE_EQ(f.api->samplingFrequencyKHz(), expected[code]);
    }
}

TEST_F(ValueTextTest, FaderScaleRunsThroughTheLevelCurves)
{
    EXPECT_EQ(f.api->toFaderScale(kInputFader, 0, 0), 0);
    EXPECT_EQ(f.api->toFaderScale(kInputFader, 0, 1023), 1023);
    EXPECT_EQ(f.api->fromFaderScale(kBusFader, 0, 1023), 1023);
    EXPECT_EQ(f.api->fromFaderScale(kBusFader, 0, 0), 0);
    EXPECT_EQ(f.api->toFaderScale(kRemote, 0, 517), 517);
    EXPECT_EQ(f.api->fromFaderScale(kRemote, 0, 517), 517);
    // Out of the curves' range reads as the nearest end.
    EXPECT_EQ(f.api->toFaderScale(kStereoFader, 0, 5000), 1023);
    for (int element :
         {kInputFader, kInFaderGrpMaster, kOutFaderGrpMaster, kBusFader, kAUXFader, kMatrixFader, kStereoFader}) {
        SCOPED_TRACE(element);
        // The loop goes from position to level and back and wants the same position again.
        // Positions 4 apart therefore have to land on different levels, or the way back could not
        // tell them apart, and a level may not fall as the position rises.
        int previous = 0;
        // Level 1 is the first the curves tell apart from 0.
        for (int position = 8; position < 1020; position += 4) {
            const int level = f.api->fromFaderScale(element, 0, position);
            EXPECT_GE(level, previous);
            EXPECT_EQ(f.api->toFaderScale(element, 0, level), position);
            previous = level;
        }
    }
}

// Controls 0 and 66 read as text, 3, 4 and 5 as pictures, 6 as the infinite ratio.
class TextCatalogue : public IEffectCatalogue
{
public:
    int getInfo(int unit, int control, EffectParamInfo& info, uint32_t) override
    {
        lastUnit = unit;
        switch (control) {
        case 0: std::strcpy(info.text, " 12.5 ms"); return kEffectResultOk;
        case 66: std::strcpy(info.text, "120"); return kEffectResultOk;
        case 3: return kEffectResultOk | kEffectResultLateNotePicture;
        case 4: return kEffectResultOk | kEffectResultNotePicture;
        case 5: return kEffectResultOk | kEffectResultRatioPicture;
        case 6: return kEffectResultOk | kEffectResultInfiniteRatio;
        // A control not listed here reports not used, which the text conversion shows as INF. Type
        // -110 asks for control 9 and ends up here.
        default: return kEffectResultNotUsed;
        }
    }
    int setValue(int, int, int32_t, uint32_t) override { return kEffectResultNotUsed; }
    int mark(int, int, uint32_t) override { return kEffectResultNotUsed; }
    void refreshAllEffectUnits() override {}
    int effectTitleText(int, char*) override { return kEffectResultNotSupported; }
    int unitConflictText(int, int, int, int, char*) override { return 0; }

    // Static because a factory in the services makes the catalogue, and the tests hold no pointer
    // to the instance. The value survives from one test to the next, so it means something only
    // right after a conversion.
    inline static int lastUnit = -1;
};

class EffectTextTest : public ::testing::Test
{
protected:
    static FakeApiServices textServices()
    {
        FakeApiServices services;
        services.makeEffectCatalogue = FakeApiServices::plain<TextCatalogue>();
        return services;
    }

    // Has to stay above f, which is given its address during construction.
    FakeApiServices services = textServices();
    BindingFixture f{&services};
};

TEST_F(EffectTextTest, EffectControlsReadAsTheCatalogueShowsThem)
{
    struct Case
    {
        int type;
        int value;
        const char* text;
    };
    // A type of -101 - n or 4096 + n asks for control n: -167 is control 66 and 4099 is control 3.
    // Pictures are named by the value in three digits, plus 100 for the late note and 200 for the
    // ratio, so value 7 of control 5 is 207.png. The leading blank of control 0 is dropped, and
    // control 66 gains the unit BPM.
    const Case cases[] = {
        {-101, 0, "12.5 ms"}, {-167, 0, "120 BPM"}, {4096 + 3, 5, "105.png"}, {-105, 7, "007.png"},
        {-106, 7, "207.png"}, {-107, 0, "INF"},     {-110, 0, "INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString text;
        f.api->valueToText(1, c.type, text, nullptr, c.value, 0);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        EXPECT_EQ(TextCatalogue::lastUnit, 1);
    }
    QString text;
    // This channel constant stands for whichever unit is selected now; the catalogue has to
    // receive the real unit number.
    f.api->valueToText(kSelectedEffectUnitChannel, -101, text, nullptr, 0, 0);
    EXPECT_EQ(TextCatalogue::lastUnit, f.api->selectedEffectUnit());

    // The tempo of MONO DELAY is control 66; its parameter 14 is past the type's parameters.
    f.api->memory()->element(kEffect)->storeRaw(2, kEffectType, 7, false);
    f.api->effectParamText(kEffect, 50, 2, text, nullptr, 0);
    EXPECT_EQ(text, QStringLiteral("120 BPM"));
    f.api->effectParamText(kEffect, 30, 2, text, nullptr, 0);
    EXPECT_EQ(text, QStringLiteral("None"));
}

} // namespace
