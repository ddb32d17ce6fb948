// The phaser editors' value texts: the pop-ups' tables, each row named by its input.

#include "editors/addon/Ferrowave.h"
#include "editors/addon/Tandrel.h"
#include "editors/addon/Zintel9.h"
#include "effects/EffectStatus.h"
#include "effects/EffectValueFormat.h"

#include <QString>

#include <string>

#include <gtest/gtest.h>

namespace {

using PhaserTextFunc = bool (*)(QString&, int);

// One raw value and the text its formatter must give.
struct PhaserRow
{
    int value;
    const char* text; // null: refused, the text left as it was
};

// Runs a formatter over its rows. The text starts as a known word, so a refusal has to return
// false and also leave that word alone; a function that cleared or half filled the text would
// fail. The value in each message names the row, since all rows share these few lines.
void expectPhaserRows(PhaserTextFunc function, std::initializer_list<PhaserRow> rows)
{
    for (const PhaserRow& row : rows) {
        QString text = QStringLiteral("kept");
        const bool set = function(text, row.value);
        if (row.text) {
            EXPECT_TRUE(set) << "value " << row.value;
            EXPECT_EQ(text, QString::fromLatin1(row.text)) << "value " << row.value;
        } else {
            EXPECT_FALSE(set) << "value " << row.value;
            EXPECT_EQ(text, QStringLiteral("kept")) << "value " << row.value;
        }
    }
}

// The rates rise by equal ratios, and the rows fit 0.1 * 10^((value - 1) / 125): 1 gives 0.100,
// 126 gives 1.000 and 251 gives 10.00. Value 0 lies outside that curve and shows words instead,
// and 252 is the first value refused at the top.
TEST(PhaserTexts, Zintel9Speed)
{
    expectPhaserRows(&zintel9SpeedToText, {{0, "SYNC ON"},
                                     {1, "0.100"},
                                     {2, "0.102"},
                                     {13, "0.125"},
                                     {51, "0.251"},
                                     {76, "0.398"},
                                     {126, "1.000"},
                                     {176, "2.512"},
                                     {226, "6.310"},
                                     {250, "9.817"},
                                     {251, "10.00"},
                                     {252, nullptr},
                                     {-1, nullptr}});
}

// The level is value / 25 padded to five characters, so 249 gives 9.96 with a leading space and
// 250 gives 10.00 without one. Its range ends at 250, one below the speed's 251.
TEST(PhaserTexts, FerrowaveSpeedAndLevel)
{
    expectPhaserRows(&ferrowaveSpeedToText, {{0, "SYNC ON"}, {1, "0.100"}, {13, "0.125"}, {126, "1.000"},
                                       {226, "6.310"}, {250, "9.817"}, {251, "10.00"}, {252, nullptr}});
    expectPhaserRows(&ferrowaveLevelToText,
               {{0, " 0.00"}, {1, " 0.04"}, {2, " 0.08"}, {249, " 9.96"}, {250, "10.00"}, {251, nullptr}, {-1, nullptr}});
}

// Depth runs from 1 to 10 rather than from 0, as 1 + value * 9 / 250: value 3 gives 1.108, shown
// as 1.11. Feedback is plain value / 25, so the two differ at 0 and meet at 250.
TEST(PhaserTexts, TandrelDepthAndFeedback)
{
    expectPhaserRows(&tandrelDepthToText,
               {{0, " 1.00"}, {1, " 1.04"}, {2, " 1.07"}, {3, " 1.11"}, {248, " 9.93"}, {249, " 9.96"}, {250, "10.00"},
                {251, nullptr}, {-1, nullptr}});
    expectPhaserRows(&tandrelFeedbackToText, {{0, " 0.00"}, {1, " 0.04"}, {249, " 9.96"}, {250, "10.00"}, {251, nullptr}});
}

// The two LFOs have separate tables that agree only at the ends: SYNC ON at 0 and 20.00 at 251.
TEST(PhaserTexts, TandrelRates)
{
    expectPhaserRows(&tandrelRate1ToText,
               {{0, "SYNC ON"}, {1, "0.067"}, {2, "0.078"}, {3, "0.085"}, {251, "20.00"}, {252, nullptr}, {-1, nullptr}});
    expectPhaserRows(&tandrelRate2ToText,
               {{0, "SYNC ON"}, {1, "0.111"}, {2, "0.128"}, {3, "0.139"}, {251, "20.00"}, {252, nullptr}, {-1, nullptr}});
}

// Samples between the ends, about every 25 values, plus 206 and 202, where each table first
// reaches 10.
TEST(PhaserTexts, TandrelRatesMatchTheConsolesRowsOverTheWholeRange)
{
    expectPhaserRows(&tandrelRate1ToText,
                     {{4, "0.092"}, {5, "0.098"}, {10, "0.129"}, {25, "0.231"}, {50, "0.482"}, {75, "0.884"},
                      {100, "1.515"}, {125, "2.479"}, {150, "3.921"}, {175, "6.042"}, {200, "9.112"},
                      {206, "10.03"}, {225, "13.50"}, {250, "19.71"}});
    expectPhaserRows(&tandrelRate2ToText,
                     {{4, "0.149"}, {5, "0.158"}, {10, "0.202"}, {25, "0.345"}, {50, "0.672"}, {75, "1.169"},
                      {100, "1.909"}, {125, "2.989"}, {150, "4.537"}, {175, "6.725"}, {200, "9.777"},
                      {202, "10.07"}, {225, "13.99"}, {250, "19.73"}});
}

TEST(PhaserTexts, TandrelRatesTurnToTwoDecimalsAtTheirFirstRateOfTenHertz)
{
    const struct
    {
        const char* lfo;
        PhaserTextFunc function;
        // The lowest index whose rate is 10 or more; the two tables cross that point at different
        // places.
        int firstTwoDecimal;
    } lfos[] = {{"LFO 1", &tandrelRate1ToText, 206}, {"LFO 2", &tandrelRate2ToText, 202}};
    for (const auto& lfo : lfos) {
        SCOPED_TRACE(lfo.lfo);
        // Index 0 is left out because SYNC ON has no decimal point to find.
        for (int index = 1; index <= 251; ++index) {
            QString text;
            ASSERT_TRUE(lfo.function(text, index)) << index;
            const bool twoDecimals = index >= lfo.firstTwoDecimal;
            // The point sits at position 1 in a text such as 9.112 and at position 2 in 10.03, so
            // its place tells three decimals from two.
            EXPECT_EQ(text.indexOf(QLatin1Char('.')), twoDecimals ? 2 : 1) << index << " " << qPrintable(text);
        }
    }
}

// The console's text of one LFO rate (parameter 0 or 2 of type 67) at a raw value.
std::string consoleRateText(int param, int value)
{
    EffectRecord record;
    record.type = 67;
    record.params[std::size_t(param)] = std::uint16_t(value);
    // The preset word shows up in the caller's comparison if the formatter fails without writing a
    // text.
    EffectText out = "unset";
    EXPECT_EQ(effectValueText(param, record, out, {}), kEffectResultOk);
    return out;
}

// The digits must agree between the console's formatter and the editor's; only the dressing
// differs, since the console adds a leading space and Hz. Parameter 0 is compared with LFO 1 and
// parameter 2 with LFO 2, at both ends and on either side of 10 Hz.
TEST(PhaserTexts, TandrelShowsTheRateTheConsoleShowsForTheSameValue)
{
    struct Case
    {
        int value;
        const char *console1, *tandrel1, *console2, *tandrel2;
    };
    const Case cases[] = {
        {1, " 0.067Hz", "0.067", " 0.111Hz", "0.111"},   {2, " 0.078Hz", "0.078", " 0.128Hz", "0.128"},
        {100, " 1.515Hz", "1.515", " 1.909Hz", "1.909"}, {250, " 19.71Hz", "19.71", " 19.73Hz", "19.73"},
        {251, " 20.00Hz", "20.00", " 20.00Hz", "20.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        QString lfo1;
        QString lfo2;
        ASSERT_TRUE(tandrelRate1ToText(lfo1, c.value));
        ASSERT_TRUE(tandrelRate2ToText(lfo2, c.value));
        EXPECT_EQ(consoleRateText(0, c.value), c.console1);
        EXPECT_EQ(lfo1, QString::fromLatin1(c.tandrel1));
        EXPECT_EQ(consoleRateText(2, c.value), c.console2);
        EXPECT_EQ(lfo2, QString::fromLatin1(c.tandrel2));
    }
}

// Guards the whole tables against a mistyped entry that the sampled rows would miss: a swapped,
// repeated or wrongly sized rate breaks the order or the length.
TEST(PhaserTexts, EveryRateTableRisesStrictlyInFiveCharacters)
{
    const std::pair<const char*, PhaserTextFunc> tables[] = {{"Zintel9 speed", &zintel9SpeedToText},
                                                       {"Ferrowave speed", &ferrowaveSpeedToText},
                                                       {"Tandrel LFO 1", &tandrelRate1ToText},
                                                       {"Tandrel LFO 2", &tandrelRate2ToText}};
    for (const auto& [name, function] : tables) {
        // Starting from 0 makes the first rate prove itself positive.
        double previous = 0;
        for (int index = 1; index <= 251; ++index) {
            QString text;
            ASSERT_TRUE(function(text, index)) << name << " " << index;
            EXPECT_EQ(text.size(), 5) << name << " " << index << " " << qPrintable(text);
            // A text that is not a number converts to 0, so it fails the comparison below as well.
            const double rate = text.toDouble();
            EXPECT_GT(rate, previous) << name << " " << index;
            previous = rate;
        }
    }
    // Stops at 250 because both tables end in the same 20.00 at 251.
    for (int index = 1; index < 251; ++index) {
        QString first;
        QString second;
        tandrelRate1ToText(first, index);
        tandrelRate2ToText(second, index);
        EXPECT_NE(first, second) << "the two LFOs share no rate below the top, index " << index;
    }
}

TEST(PhaserTexts, ColorActsOnlyWhereModeAndStageLetIt)
{
    struct Case
    {
        bool modeOn;
        int stage;
        bool active;
    };
    // All eight combinations: with MODE off only STAGE 3 lets COLOR act, with MODE on only STAGES
    // 1 and 2 do, and STAGE 0 blocks it either way.
    const Case cases[] = {{false, 0, false}, {false, 1, false}, {false, 2, false}, {false, 3, true},
                          {true, 0, false},  {true, 1, true},   {true, 2, true},   {true, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ferrowaveColorActive(c.modeOn, c.stage), c.active) << "mode " << c.modeOn << " stage " << c.stage;
}

} // namespace
