// The add-on editors' value formatters: a table answers only for its own indices, and the
// widgets that take a formatter show its text and fall back to their own where it answers false.

#include "editors/addon/AddOnValueFormat.h"

#include "widgets/controls/TypedValueText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr const char* kCurves[] = {"Sine", "Tri", "Saw"};

bool curveText(QString& text, int value) { return textFromTable(kCurves, text, value); }
bool curveValue(const QString& text, int& value)
{
    const std::optional<int> typed = typedInteger(text);
    if (!typed)
        return false;
    value = *typed;
    return true;
}

TEST(AddOnValueFormat, TableAnswersOnlyForItsOwnIndices)
{
    struct Case
    {
        const char* what;
        int value;
        bool answers;
        const char* text;
    };
    const Case cases[] = {
        {"first", 0, true, "Sine"},
        {"last", 2, true, "Saw"},
        {"one past the last", 3, false, "kept"},
        {"negative", -1, false, "kept"},
        {"most negative", std::numeric_limits<int>::min(), false, "kept"},
        {"largest", std::numeric_limits<int>::max(), false, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString text = QStringLiteral("kept");
        EXPECT_EQ(curveText(text, c.value), c.answers);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
    }
}

TEST(AddOnValueFormat, EditSliderShowsTheFormatterTextAndKeepsItsOwnWhereItAnswersFalse)
{
    CEditSlider slider;
    installValueFormatter(slider, &curveText, &curveValue);
    slider.setValue(2);
    EXPECT_EQ(slider.displayText(), QStringLiteral("Saw"));
    slider.setValue(1);
    EXPECT_EQ(slider.displayText(), QStringLiteral("Tri"));
    slider.setValue(7); // beyond the table: the last text stays
    EXPECT_EQ(slider.displayText(), QStringLiteral("Tri"));
}

TEST(AddOnValueFormat, IndicatorFallsBackToItsOwnFormat)
{
    CIndicator indicator;
    const QString own = [&] {
        indicator.setValue(7);
        return indicator.valueText();
    }();
    installValueFormatter(indicator, &curveText);
    indicator.setValue(0);
    EXPECT_EQ(indicator.valueText(), QStringLiteral("Sine"));
    indicator.setValue(7);
    EXPECT_EQ(indicator.valueText(), own);
}

} // namespace
