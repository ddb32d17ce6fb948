/*
 * Checks the speed conversions of three units against one shared scale of stored values, 0 to 127.
 * Both directions run through a single table of function pairs: stored value to text, typed text
 * to the nearest stored value, then text and back for the whole scale.
 */
#include "editors/addon/VorbeilValueFormat.h"

#include <gtest/gtest.h>

namespace {

using ToText = bool (*)(QString&, int);
using ToValue = bool (*)(const QString&, int&);

// The unit name only labels failure traces; the two functions must belong to the same unit or the
// round trip breaks.
struct UnitPair {
    const char* unit;
    ToText toText;
    ToValue toValue;
};
// The order is fixed: Case::texts and Case::unit below index this table, 0 for km/h, 1 for m/sec,
// 2 for mph.
const UnitPair kUnits[] = {
    {"km/h", &vorbeilSpeedToText, &vorbeilTextToSpeed},
    {"m/sec", &vorbeilSpeed2ToText, &vorbeilTextToSpeed2},
    {"mph", &vorbeilSpeed3ToText, &vorbeilTextToSpeed3},
};

TEST(VorbeilValueFormat, SpeedShowsInEachUnit)
{
    struct Case {
        int value;
        const char* texts[3];
    };
    const Case kCases[] = {
        {0, {"3", "0.83", "1.9"}},
        {61, {"100", "27.78", "62.1"}},
        {127, {"1000", "277.78", "621.4"}},
    };
    for (const Case& c : kCases) {
        for (int u = 0; u < 3; ++u) {
            SCOPED_TRACE(std::string(kUnits[u].unit) + " " + std::to_string(c.value));
            QString text;
            EXPECT_TRUE(kUnits[u].toText(text, c.value));
            EXPECT_EQ(text, QString::fromLatin1(c.texts[u]));
        }
    }
    for (const UnitPair& u : kUnits) {
        SCOPED_TRACE(u.unit);
        // The first value past each end is refused, and the caller's text must survive both calls.
        QString text = QStringLiteral("keep");
        EXPECT_FALSE(u.toText(text, 128));
        EXPECT_FALSE(u.toText(text, -1));
        EXPECT_EQ(text, QStringLiteral("keep"));
    }
}

TEST(VorbeilValueFormat, TypedSpeedTakesTheNearestEntry)
{
    struct Case {
        const char* what;
        int unit;
        const char* text;
        bool accepted;
        int value;
    };
    // Numbers beyond the scale are accepted and stop at its ends, so 5000 gives 127; only text
    // without a number is refused.
    const Case kCases[] = {
        {"midpoint goes up", 0, "96", true, 60},
        {"zero", 0, "0", true, 0},
        {"negative", 0, "-5", true, 0},
        {"past the last midpoint", 0, "975", true, 127},
        {"far above", 0, "5000", true, 127},
        {"no number", 0, "x", false, -99},
        {"nothing", 0, "", false, -99},
        {"metres per second", 1, "27.8", true, 61},
        {"miles per hour", 2, "62.1", true, 61},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // No stored value is -99, so a refused text that still wrote its output would show.
        int value = -99;
        EXPECT_EQ(kUnits[c.unit].toValue(QString::fromLatin1(c.text), value), c.accepted);
        EXPECT_EQ(value, c.value);
    }
}

TEST(VorbeilValueFormat, EveryShownSpeedTypedBackGivesItsOwnValue)
{
    // Neighbouring values must not round to the same text in any unit: 61 gives 27.78 in m/sec,
    // which must return 61, not 60 or 62.
    for (const UnitPair& u : kUnits) {
        for (int value = 0; value < 128; ++value) {
            SCOPED_TRACE(std::string(u.unit) + " " + std::to_string(value));
            QString text;
            ASSERT_TRUE(u.toText(text, value));
            int typed = -1;
            ASSERT_TRUE(u.toValue(text, typed));
            EXPECT_EQ(typed, value);
        }
    }
}

} // namespace
