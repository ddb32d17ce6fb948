/*
 * Checks the Pelorum texts in both directions: a raw value to the text shown, and a typed text
 * back to a raw value. Tables of cases fix the end points and the refusals, then two loops feed
 * each shown text to its parser and expect the same value again. A refused input must leave the
 * caller's output as it was.
 */
#include "editors/addon/PelorumValueFormat.h"

#include <gtest/gtest.h>

namespace {

// Value 30 is 1/1 and each step away from it adds 0.1 to the larger side: 31 gives 1.1/1, 60 gives
// 1 + 30 * 0.1 = 4.0/1, and 0 mirrors that as 1/4.0.
TEST(PelorumValueFormat, AspectShowsWidthOverDepth)
{
    struct Case {
        int value;
        const char* text;
    };
    const Case kCases[] = {{0, "1/4.0"}, {29, "1/1.1"}, {30, "1/1"}, {31, "1.1/1"}, {60, "4.0/1"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        QString text;
        EXPECT_TRUE(pelorumRatioToText(text, c.value));
        EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
}

TEST(PelorumValueFormat, AspectTakesRatiosAndRejectsWhatIsNone)
{
    struct Case {
        const char* text;
        bool accepted;
        int value;
    };
    // A plain number is a ratio over 1, so 0.5 and 1/2 both give 20. The parser does not clamp: 5
    // gives 30 + 4 * 10 = 70, past the 60 at which the round trip below ends.
    const Case kCases[] = {
        {"2", true, 40},  {"1/2", true, 20}, {"0.5", true, 20}, {"3/2", true, 35}, {"1/3", true, 10},
        {"5", true, 70},  {"0", false, 0},   {"-1", false, 0},  {"1/0", false, 0}, {"/2", false, 0},
        {"x", false, 0},  {"", false, 0},    {"2/-1", false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        int value = -99;
        EXPECT_EQ(pelorumTextToRatio(QString::fromLatin1(c.text), value), c.accepted);
        EXPECT_EQ(value, c.accepted ? c.value : -99);
    }
}

TEST(PelorumValueFormat, EveryShownAspectTypedBackGivesItsOwnValue)
{
    for (int value = 0; value <= 60; ++value) {
        SCOPED_TRACE(value);
        QString text;
        pelorumRatioToText(text, value);
        int typed = -1;
        ASSERT_TRUE(pelorumTextToRatio(text, typed));
        EXPECT_EQ(typed, value);
    }
}

TEST(PelorumValueFormat, LowPassShowsItsTableAndTakesTheNearestEntry)
{
    QString text = QStringLiteral("keep");
    EXPECT_FALSE(pelorumFreqToText(text, -1));
    EXPECT_FALSE(pelorumFreqToText(text, 102));
    EXPECT_EQ(text, QStringLiteral("keep"));
    EXPECT_TRUE(pelorumFreqToText(text, 52));
    EXPECT_EQ(text, QStringLiteral("1.00k"));
    EXPECT_TRUE(pelorumFreqToText(text, 101));
    EXPECT_EQ(text, QStringLiteral("THRU"));

    struct Case {
        const char* text;
        bool accepted;
        int value;
    };
    // Numbers outside the table take its nearest numeric end, 49 giving entry 0 and 20k entry 100;
    // only the THRU text, or its first letter, reaches 101.
    const Case kCases[] = {
        {"t", true, 101},     {"THRU", true, 101}, {"1k", true, 52},  {"1030", true, 53}, {"49", true, 0},
        {"20k", true, 100},   {"16.0k", true, 100}, {"1.06K", true, 53}, {"k", false, 0}, {"", false, 0},
        {"abc", false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        int value = -99;
        EXPECT_EQ(pelorumTextToFreq(QString::fromLatin1(c.text), value), c.accepted);
        EXPECT_EQ(value, c.accepted ? c.value : -99);
    }
}

TEST(PelorumValueFormat, EveryShownFrequencyTypedBackGivesItsOwnValue)
{
    for (int value = 0; value <= 101; ++value) {
        SCOPED_TRACE(value);
        QString text;
        ASSERT_TRUE(pelorumFreqToText(text, value));
        int typed = -1;
        ASSERT_TRUE(pelorumTextToFreq(text, typed));
        EXPECT_EQ(typed, value);
    }
}

} // namespace
