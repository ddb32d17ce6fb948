/*
 * Checks the constant effect value tables against known entries and against the order their values
 * must keep. Number tables are copied into vectors and, where entries differ in decimals, rescaled
 * to one unit before neighbours are compared. Hold and decay times are also compared across
 * sampling frequencies, and text lists are checked for exact strings and width. The tests only
 * read constants, so they can run in any order.
 */
#include "effects/EffectValueTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The index is cast without a check, so callers must pass a valid table number.
std::vector<std::int32_t> numbers(int table)
{
    const auto n = kValueTableNumbers[std::size_t(table)];
    return {n.begin(), n.end()};
}

// A number table as the values it shows, in the smallest unit any of its entries uses:
// `scale`(index) says by how much an entry is multiplied to reach that unit.
template <class Scale>
std::vector<double> shownValues(int table, Scale scale)
{
    // Doubles hold every product used here exactly (a 32-bit integer times at most 100), so the
    // strict comparisons suffer no rounding.
    std::vector<double> out;
    const std::vector<std::int32_t> n = numbers(table);
    for (std::size_t i = 0; i < n.size(); ++i)
        out.push_back(double(n[i]) * scale(i));
    return out;
}

// Compares neighbours within [from, to), with `to` cut to the vector's size. Equal neighbours
// fail. An empty or one-entry range passes, so this says nothing about a table's length.
bool strictlyRising(const std::vector<double>& v, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    to = std::min(to, v.size());
    for (std::size_t i = from + 1; i < to; ++i)
        if (!(v[i] > v[i - 1]))
            return false;
    return true;
}

} // namespace

TEST(EffectValueTables, NumberTablesHaveTheirStatedShape)
{
    struct Case
    {
        const char* what;
        int table;
        std::size_t size;
        std::int32_t first, last;
    };
    const Case cases[] = {
        {"reverb times", 0, 84, 3, 990},
        {"first compressor levels (entry 200 is 0 dB)", 46, 201, 1800, 0},
        {"first compressor attacks", 48, 201, 22, 5040},
        {"first compressor releases", 49, 201, 1088, 54422},
        {"second compressor attacks", 60, 284, 10, 8000},
        {"second compressor releases", 61, 301, 62, 9990},
        {"second compressor ratios (the last has no number)", 62, 121, 100, 0},
        {"first phaser rates (value 0, the sync, has none)", 89, 252, 0, 20000},
        {"second phaser rates", 91, 252, 0, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::int32_t> n = numbers(c.table);
        // A wrong size ends the whole test here, which keeps front(), back() and the fixed indexes
        // further down from reading outside a table.
        ASSERT_EQ(n.size(), c.size);
        EXPECT_EQ(n.front(), c.first);
        EXPECT_EQ(n.back(), c.last);
    }
    // These pairs sit on both sides of a change of decimals, where the raw number can jump the
    // wrong way: in table 62 entry 85 is 950 hundredths, while entry 86 is 100 tenths, which is
    // 1000 hundredths.
    EXPECT_EQ(numbers(46)[4], 1019);
    EXPECT_EQ(numbers(46)[5], 9612);
    EXPECT_EQ(numbers(46)[199], 13);
    EXPECT_EQ(numbers(48)[104], 9844);
    EXPECT_EQ(numbers(48)[105], 1009);
    EXPECT_EQ(numbers(89)[1], 67);
    EXPECT_EQ(numbers(89)[3], 85);
    EXPECT_EQ(numbers(91)[1], 111);
    EXPECT_EQ(numbers(91)[3], 139);
    EXPECT_EQ(numbers(62)[85], 950);
    EXPECT_EQ(numbers(62)[86], 100);
    EXPECT_EQ(numbers(62)[114], 900);
    EXPECT_EQ(numbers(62)[115], 100);
}

// Each lambda must switch factor at exactly the entry where the decimals change. Levels are stored
// without their sign, so a negative factor makes them rise: entry 4 gives 1019 * -10 = -10190 and
// entry 5 gives -9612. The ratio check stops before entry 120, whose stored 0 would count as a
// fall.
TEST(EffectValueTables, ShownValuesRiseAcrossTheChangesOfDecimals)
{
    // Level in hundredths of a dB: tenths for entries 0-4, hundredths up to 199, then 0 dB.
    EXPECT_TRUE(strictlyRising(shownValues(46, [](std::size_t i) { return i < 5 ? -10.0 : i < 200 ? -1.0 : 0.0; })));
    // Times in microseconds: three decimals of a ms, then two.
    EXPECT_TRUE(strictlyRising(shownValues(48, [](std::size_t i) { return i <= 104 ? 1.0 : 10.0; })));
    EXPECT_TRUE(strictlyRising(shownValues(60, [](std::size_t i) { return i <= 213 ? 1.0 : 10.0; })));
    EXPECT_TRUE(strictlyRising(shownValues(49, [](std::size_t) { return 1.0; })));
    EXPECT_TRUE(strictlyRising(shownValues(61, [](std::size_t) { return 1.0; })));
    EXPECT_TRUE(strictlyRising(shownValues(89, [](std::size_t) { return 1.0; })));
    EXPECT_TRUE(strictlyRising(shownValues(91, [](std::size_t) { return 1.0; })));
    EXPECT_TRUE(strictlyRising(shownValues(0, [](std::size_t) { return 1.0; })));
    // Ratios in hundredths: hundredths, tenths, then wholes; the infinite one has no number.
    EXPECT_TRUE(
        strictlyRising(shownValues(62, [](std::size_t i) { return i < 86 ? 1.0
                                                               : i < 115 ? 10.0
                                                                         : 100.0; }), 0, 120));
}

TEST(EffectValueTables, HoldAndDecayTimesRiseAndShrinkWithTheSamplingFrequency)
{
    // Picks one of three arrays by value, each indexed from its own first value, and scales the
    // long times to the unit of the others. That unit is 10 microseconds: 213000 is 2.13 s. The
    // value must lie in 0 to kHoldValueCount - 1.
    const auto hold = [](int fs, int value) {
        const HoldTimeRow& row = kHoldTimes[std::size_t(fs)];
        if (value < kHoldMiddleFirst)
            return std::int32_t(row.shortTimes[std::size_t(value)]);
        if (value < kHoldLongFirst)
            return std::int32_t(row.middleTimes[std::size_t(value - kHoldMiddleFirst)]);
        return std::int32_t(row.longTimes[std::size_t(value - kHoldLongFirst)]) * kHoldLongScale;
    };
    for (int fs = 0; fs < kSamplingFrequencyCount; ++fs) {
        SCOPED_TRACE(fs);
        // Equal neighbours are allowed. The loop also crosses the seams between the arrays, so a
        // wrong long-time scale can show up here.
        for (int v = 1; v < kHoldValueCount; ++v)
            EXPECT_GE(hold(fs, v), hold(fs, v - 1)) << v;
        const DecayTimeRow& decay = kDecayTimes[std::size_t(fs)];
        for (std::size_t v = 1; v < decay.size(); ++v)
            EXPECT_GE(decay[v], decay[v - 1]) << v;
    }
    // 44.1, 48, 88.2, 96 kHz: a higher rate never gives a longer time.
    for (int v = 0; v < kHoldValueCount; ++v) {
        SCOPED_TRACE(v);
        // Comparing adjacent rates is enough, since the order carries over from the first to the
        // last.
        EXPECT_GE(hold(0, v), hold(1, v));
        EXPECT_GE(hold(1, v), hold(2, v));
        EXPECT_GE(hold(2, v), hold(3, v));
    }
    // Row 0 sets the bound for all four rows, so they must have the same length.
    for (std::size_t v = 0; v < kDecayTimes[0].size(); ++v) {
        SCOPED_TRACE(v);
        EXPECT_GE(kDecayTimes[0][v], kDecayTimes[1][v]);
        EXPECT_GE(kDecayTimes[1][v], kDecayTimes[2][v]);
        EXPECT_GE(kDecayTimes[2][v], kDecayTimes[3][v]);
    }
    EXPECT_EQ(hold(1, 215), 213000); // 2.13 s at 48 kHz
    EXPECT_EQ(kDecayTimes[1].back(), 42300);
}

TEST(EffectValueTables, FrequencyListsRunFromTheirStatedEnds)
{
    // The comparison includes the padding spaces, which are part of each entry.
    EXPECT_STREQ(kFrequencyScale[0], "16.0 ");
    EXPECT_STREQ(kFrequencyScale[5], "21.2 ");
    EXPECT_STREQ(kFrequencyScale[20], "50.0 ");
    EXPECT_STREQ(kFrequencyScale[32], " 100 ");
    EXPECT_STREQ(kFrequencyScale[72], "1.00k");
    EXPECT_STREQ(kFrequencyScale[124], "20.0k");
    EXPECT_STREQ(kFrequencyScale[136], "40.0k");
    EXPECT_STREQ(kSecondFrequencyList[0], "20.0 ");
    EXPECT_STREQ(kSecondFrequencyList[34], "1.00k");
    EXPECT_STREQ(kSecondFrequencyList[59], "18.0k");
    // A fixed width of five holds because a space stands where larger values carry the "k", as in
    // "16.0 " and "1.00k".
    for (const char* entry : kFrequencyScale)
        EXPECT_EQ(std::string(entry).size(), 5u) << entry;
    for (const char* entry : kSecondFrequencyList)
        EXPECT_EQ(std::string(entry).size(), 5u) << entry;
}

TEST(EffectValueTables, ListsFitTheValueField)
{
    // Six characters is the upper limit, reached by "CENTER" and "1000km"; shorter entries pass,
    // and an empty list would pass unchecked.
    for (int table = 0; table < kValueTableCount; ++table)
        for (const char* entry : kValueTableLists[std::size_t(table)])
            EXPECT_LE(std::string(entry).size(), 6u) << "table " << table << ": " << entry;
    EXPECT_STREQ(kValueTableLists[19][63], "CENTER");
    // Notes advance twelve entries per octave from entry 1, so "C 6" falls at 1 + 5 * 12 = 61,
    // with "ALL" right after it.
    EXPECT_STREQ(kValueTableLists[31][1], "C 1");
    EXPECT_STREQ(kValueTableLists[31][2], "C#1");
    EXPECT_STREQ(kValueTableLists[31][61], "C 6");
    EXPECT_STREQ(kValueTableLists[31][62], "ALL");
    EXPECT_STREQ(kValueTableLists[57][60], "16.00");
    EXPECT_STREQ(kValueTableLists[64][30], "1/1");
    EXPECT_STREQ(kValueTableLists[70][127], "1000km");
}
