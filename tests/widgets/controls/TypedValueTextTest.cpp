// What the numeric fields read back from typed text, as pure functions: the numeric test the
// editors' parsers share, the nearest value for a typed number, whole numbers, and sample counts
// stepped in tenths of a millisecond at the console's rate.

#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/SampleTimeSteps.h"
#include "widgets/controls/TypedValueText.h"

#include <QFile>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Each row checks two results of one call: the verdict, and the text the call leaves in its
// argument.
TEST(TypedValueText, ANumericTextIsASignedDecimalWithAtMostOnePointNotLast)
{
    struct Case
    {
        const char* what;
        const char* text;
        bool numeric;
        const char* stripped;
    };
    const Case cases[] = {
        {"blanks around", " 12 ", true, "12"},
        {"a plus sign and a fraction", "+1.5", true, "+1.5"},
        {"a minus sign with blanks", " -3 ", true, "-3"},
        {"a leading point", ".5", true, ".5"},
        {"a point last", "1.", false, "1."},
        {"two points", "1.2.3", false, "1.2.3"},
        {"an exponent", "1e3", false, "1e3"},
        {"empty", "", false, ""},
        {"only blanks", "   ", false, ""},
        {"a lone plus", "+", false, "+"},
        {"a lone minus", "-", false, "-"},
        {"two signs", "--1", false, "--1"},
        {"a sign inside", "1-2", false, "1-2"},
        {"a blank inside", "1 2", false, "1 2"},
        {"digits of another script", "\xd9\xa3", false, "\xd9\xa3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh, modifiable QString for each row, because the call strips the blanks in place.
        // The conversion is from UTF-8 since one row is not ASCII.
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CEditSlider::isNumericText(text), c.numeric);
        // Blanks at the ends go whatever the verdict: three blanks are rejected and still come
        // back empty, while "1 2" keeps its inner blank.
        EXPECT_EQ(text, QString::fromUtf8(c.stripped));
    }
}

TEST(TypedValueText, ATypedNumberLandsOnTheNearestValue)
{
    struct Case
    {
        const char* what;
        const char* text;
        double divisor;
        // Subtracted after the scaling: -60 * 1 - (-100) = 40.
        int offset;
        std::optional<int> value;
    };
    // 44.1f is slightly below 44.1, so 10 ms gives about 440.99998, which must round to 441 and
    // not be cut to 440. 0.25 * 10 = 2.5 gives 3, where rounding half to even would give 2.
    const Case cases[] = {
        {"2.3 tenths", "2.3", 10, 0, 23},
        {"10 ms at 44.1 kHz in single precision", "10", double(44.1f), 0, 441},
        {"10 ms at 48 kHz", "10", 48, 0, 480},
        {"half away from zero", "0.25", 10, 0, 3},
        {"negative, half away from zero", "-0.25", 10, 0, -3},
        {"an offset", "-60", 1, -100, 40},
        {"held within int", "99999999999999999999", 10, 0, INT_MAX},
        {"held within int, below", "-99999999999999999999", 10, 0, INT_MIN},
        {"more digits than a double holds", nullptr, 10, 0, INT_MAX},
        {"no number", "abc", 10, 0, std::nullopt},
        {"a lone sign", "-", 10, 0, std::nullopt},
        {"a divisor of 0", "5", 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null text stands for 400 nines, far above the largest double of about 1.8e308. Such a
        // number must still be held at INT_MAX and not count as unreadable.
        const QString text = c.text ? QString::fromLatin1(c.text) : QString(400, QLatin1Char('9'));
        EXPECT_EQ(typedNumberToValue(text, c.divisor, c.offset), c.value);
    }
}

// Found by the fuzz target: 312 digits are more than a double holds.
TEST(TypedValueText, ANumberBeyondEveryDoubleIsTheLargestValue)
{
    QFile file(QStringLiteral(KR_TEST_DATA_DIR "/widgets/typed_value/overlong-number.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first two bytes of the file are not part of the typed text.
    const QString typed = QString::fromUtf8(file.readAll().mid(2));
    EXPECT_EQ(typedNumberToValue(typed, 10, 0), INT_MAX);
    EXPECT_EQ(typedNumberToValue(QLatin1Char('-') + typed, 10, 0), INT_MIN);
}

TEST(TypedValueText, ANumberTooSmallForADoubleIsZero)
{
    // With 400 zeros after the point the final 1 is worth 1e-401, below the smallest double.
    const QString zeros(400, QLatin1Char('0'));
    for (const QString& text : {QStringLiteral("0.") + zeros + QStringLiteral("1"),
                                QStringLiteral("-0.") + zeros + QStringLiteral("1")}) {
        SCOPED_TRACE(text.left(4).toStdString());
        EXPECT_EQ(typedNumberToValue(text, 10, 0), 0);
        // 0 - (-7) = 7: the tiny number counts as a real zero to which the offset still applies,
        // not as a failed reading.
        EXPECT_EQ(typedNumberToValue(text, 10, -7), 7);
    }
}

TEST(TypedValueText, SampleCountsStepInTenthsAtTheRate)
{
    struct Case
    {
        const char* what;
        int samples;
        int steps;
        double kHz;
        int result;
    };
    // The count is rounded to whole tenths, stepped, then converted back with the fraction
    // dropped: 480 samples are 100 tenths, 101 tenths are 484.8 samples, so 484. With 0 steps, 962
    // samples are 10.02 ms, which becomes 10.0 ms or 960.
    const Case cases[] = {
        {"48 kHz: 10.0 ms up a tenth", 480, 1, 48.0, 484},
        {"44.1 kHz: 10.0 ms up a tenth", 441, 1, 44.1, 445},
        {"88.2 kHz: 10.0 ms down a tenth", 882, -1, 88.2, 873},
        {"96 kHz: a count between tenths rounds first", 962, 0, 96.0, 960},
        {"no rate: unchanged", 123, 1, 0.0, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stepSamplesByTenthsAtRate(c.samples, c.steps, c.kHz), c.result);
    }
}

} // namespace
