// The Turnsonde editor's formatter pairs and step rules, each row named by its input.

#include "editors/addon/Turnsonde.h"

#include <gtest/gtest.h>

namespace {

// Checks the editor's conversions between text and cell values, and its stepping rules, as plain
// functions with no editor open. Parsers run through expectTrsdTyped and formatters through
// trsdShown; both helpers preset the output with a marker, so a function that refuses its input
// must also leave the output untouched. The step tests call the stepping functions directly.
struct TrsdTyped
{
    const char* text;
    int value; // -1: refused
};

void expectTrsdTyped(bool (*parse)(const QString&, int&), std::initializer_list<TrsdTyped> rows)
{
    for (const TrsdTyped& row : rows) {
        // 1234 lies outside the results expected in the tables, so finding it afterwards proves
        // that a refused text wrote nothing.
        int value = 1234;
        const bool taken = parse(QString::fromLatin1(row.text), value);
        if (row.value < 0) {
            EXPECT_FALSE(taken) << row.text;
            EXPECT_EQ(value, 1234) << row.text;
        } else {
            EXPECT_TRUE(taken) << row.text;
            EXPECT_EQ(value, row.value) << row.text;
        }
    }
}

QString trsdShown(bool (*format)(QString&, int), int value)
{
    // The formatter's bool result is dropped; a value out of range shows itself by leaving "kept"
    // in place.
    QString text = QStringLiteral("kept");
    format(text, value);
    return text;
}

TEST(TurnsondeTexts, TypedStepsLandOnTheLargestStepNotAboveThem)
{
    // 7 lies between the steps 6 and 10 and lands on 6, index 3. Numbers below the first step give
    // index 0 and those above 120 give index 10; text without a number is refused.
    expectTrsdTyped(&turnsondeTextToStep, {{"0", 0}, {"-5", 0}, {"1.9", 0}, {"7", 3}, {"45", 7}, {"100", 9},
                                       {"120", 10}, {"500", 10}, {"abc", -1}, {"", -1}});
    EXPECT_EQ(trsdShown(&turnsondeStepToText, 0), QStringLiteral("1"));
    EXPECT_EQ(trsdShown(&turnsondeStepToText, 3), QStringLiteral("6"));
    EXPECT_EQ(trsdShown(&turnsondeStepToText, 9), QStringLiteral("90"));
    EXPECT_EQ(trsdShown(&turnsondeStepToText, 10), QStringLiteral("120"));
    EXPECT_EQ(trsdShown(&turnsondeStepToText, 11), QStringLiteral("kept"));
    EXPECT_EQ(trsdShown(&turnsondeStepToText, -1), QStringLiteral("kept"));
}

TEST(TurnsondeTexts, TypedCountsTakeOffByItsFirstLetter)
{
    // "on" also gives 0, since the first letter decides. 12 comes back as typed although the
    // formatter ends at 10, so a parsed count is not yet known to be in range.
    expectTrsdTyped(&turnsondeTextToCount, {{"OFF", 0}, {"o", 0}, {"on", 0}, {"7", 7}, {"12", 12}, {"x", -1}});
    EXPECT_EQ(trsdShown(&turnsondeCountToText, 0), QStringLiteral("OFF"));
    EXPECT_EQ(trsdShown(&turnsondeCountToText, 10), QStringLiteral("10"));
    EXPECT_EQ(trsdShown(&turnsondeCountToText, 11), QStringLiteral("kept"));
}

TEST(TurnsondeTexts, TypedRatiosLandOnTheLargestRatioNotAboveThem)
{
    // 1.2 lands on 1.11, index 10, and 3.4 on 3.33, index 16. Anything above 10.0 stays at the
    // last index, 18.
    expectTrsdTyped(&turnsondeTextToRatio,
                {{"0.05", 0}, {"0.1", 0}, {"1", 9}, {"1.2", 10}, {"3.4", 16}, {"99", 18}, {"abc", -1}});
    EXPECT_EQ(trsdShown(&turnsondeRatioToText, 0), QStringLiteral("0.10"));
    EXPECT_EQ(trsdShown(&turnsondeRatioToText, 10), QStringLiteral("1.11"));
    EXPECT_EQ(trsdShown(&turnsondeRatioToText, 16), QStringLiteral("3.33"));
    EXPECT_EQ(trsdShown(&turnsondeRatioToText, 18), QStringLiteral("10.0"));
    EXPECT_EQ(trsdShown(&turnsondeRatioToText, 19), QStringLiteral("kept"));
}

TEST(TurnsondeTexts, SpeedsShowAroundTheirCentre)
{
    // The text is the value less 64, with a plus sign above zero and no sign on zero itself.
    const std::pair<int, const char*> rows[] = {{0, "-64"}, {63, "-1"}, {64, "0"}, {65, "+1"}, {127, "+63"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(trsdShown(&turnsondeOffsetToText, value), QString::fromLatin1(text)) << value;
}

TEST(TurnsondeSteps, ButtonsStopAtTheEndsAndTheDegreeTurnsRound)
{
    EXPECT_EQ(turnsondeSteppedRadius(62, 1), 62);
    EXPECT_EQ(turnsondeSteppedRadius(61, 1), 62);
    EXPECT_EQ(turnsondeSteppedRadius(0, 2), 0);
    EXPECT_EQ(turnsondeSteppedRadius(30, 3), 30);
    EXPECT_EQ(turnsondeSteppedRatio(0, 2), 0);
    EXPECT_EQ(turnsondeSteppedRatio(18, 1), 18);
    EXPECT_EQ(turnsondeSteppedRatio(5, 1), 6);

    struct Case
    {
        int degree;
        int stepIndex;
        // 1 adds the step, 2 subtracts it, and another number leaves the degree as it is.
        int part;
        int result;
    };
    // 5 - 10 gives -5, which wraps to 355, and 0 - 120 gives 240.
    const Case cases[] = {{350, 4, 1, 0}, {5, 4, 2, 355}, {359, 0, 1, 0}, {0, 10, 2, 240}, {100, 7, 1, 145}, {20, 3, 5, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(turnsondeSteppedDegree(c.degree, c.stepIndex, c.part), c.result)
            << c.degree << " step " << c.stepIndex << " part " << c.part;
    // A step index outside 0 to 10 yields an empty optional, not an unchanged degree.
    EXPECT_FALSE(turnsondeSteppedDegree(10, 11, 1).has_value());
    EXPECT_FALSE(turnsondeSteppedDegree(10, -1, 1).has_value());
}

} // namespace
