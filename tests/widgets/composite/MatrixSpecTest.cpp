// The patch matrix's layout texts: title groups and their labels, binding lines, and the grid
// geometry the strips and the grid share.

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/MatrixSpec.h"

#include <gtest/gtest.h>

namespace {

// Feeds small layout strings to the patch matrix's text parsers, sets plain counts on its metrics,
// and compares what comes back. Title text is cut at ;; by splitLines, turned into groups by
// parseTitleLines, and named row by row through rowLabel. Binding lines go through parseCellLines
// into a MatrixCellSpec, in which lineCell finds the element, parameter and channel behind a line
// number. The geometry tests need no matrix: they set the row and column counts directly on a
// CMatrixMetrics. The fixture holds the parameter name registry while a test runs, because
// addresses are resolved by name.
class MatrixSpecTest : public ::testing::Test
{
protected:
    MatrixSpecTest() { acquireParamNameRegistry(); }
    // Google Test builds one fixture object per test, so this release pairs with the constructor's
    // acquire even when an ASSERT ends the test early.
    ~MatrixSpecTest() override { releaseParamNameRegistry(); }

    static QList<MatrixTitleElement> titles(const char* spec)
    {
        QList<MatrixTitleElement> out;
        MatrixSpec::parseTitleLines(MatrixSpec::splitLines(QString::fromLatin1(spec)), out);
        return out;
    }
    static QStringList labels(const QList<MatrixTitleElement>& groups, bool pairMode = false)
    {
        QStringList out;
        for (const MatrixTitleElement& t : groups) {
            // A zero or negative count runs the loop zero times, so such a group adds no label.
            for (int i = 0; i < t.count; ++i)
                out << t.prefix + MatrixSpec::rowLabel(t, i, pairMode);
        }
        return out;
    }
    static int param(const char* element, const char* name)
    {
        ParamAddress a;
        // An ASSERT cannot stand in a function that returns a value. An unknown name therefore
        // marks the test as failed here, and the caller goes on with whatever param holds.
        EXPECT_TRUE(resolveParamName(a, element, name));
        return a.param;
    }
};

TEST_F(MatrixSpecTest, TitleLinesGiveGroupsAndRowLabels)
{
    struct Case
    {
        const char* what;
        const char* spec;
        int count;
        const char* first;
        const char* last;
    };
    // Fields are prefix, count and style. NUMLR gives two rows to a number, so IN;4;NUMLR runs
    // IN1L, IN1R, IN2L, IN2R. Style names are case sensitive: lr is not LR and falls back to plain
    // numbers. A bad line costs only its own rows, and the lines after it still count.
    const Case kCases[] = {
        {"numbered channels", "CH;16;NUM", 16, "CH1", "CH16"},
        {"a stereo pair", "STEREO-;2;LR", 2, "STEREO-L", "STEREO-R"},
        {"surround outputs keep the prefix's space", "Surr ;8;SURR8", 8, "Surr L", "Surr Rs2"},
        {"the M.MX group ends at LFE", "M.MX ;7;MMX7", 7, "M.MX L", "M.MX LFE"},
        {"numbered pairs", "IN;4;NUMLR", 4, "IN1L", "IN2R"},
        {"an unknown style numbers", "X;2;lr", 2, "X1", "X2"},
        {"a line of two fields is skipped", "X;3;;Y;1;NUM", 1, "Y1", "Y1"},
        {"a count that is no number reads 0", "X;many;NUM;;Y;2;NUM", 2, "Y1", "Y2"},
        {"a negative count gives no rows", "X;-4;NUM;;Y;1;NUM", 1, "Y1", "Y1"},
        {"no lines, no rows", "", 0, nullptr, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const QList<MatrixTitleElement> groups = titles(c.spec);
        EXPECT_EQ(MatrixSpec::titleCount(groups), c.count);
        const QStringList rows = labels(groups);
        // Must stop the case on a mismatch, because first() and last() need a list that is not
        // empty.
        ASSERT_EQ(rows.size(), c.count);
        if (c.count > 0) {
            EXPECT_EQ(rows.first(), QLatin1String(c.first));
            EXPECT_EQ(rows.last(), QLatin1String(c.last));
        }
    }
}

TEST_F(MatrixSpecTest, EmptyFieldsOfALineVanish)
{
    // Inside a layout string ";;" ends a line; a line read on its own drops the empty field.
    QList<MatrixTitleElement> groups;
    MatrixSpec::parseTitleLines({QStringLiteral("A;;3;NUM")}, groups);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].prefix, QStringLiteral("A"));
    EXPECT_EQ(groups[0].count, 3);
    EXPECT_EQ(groups[0].style, kTitleStyleNum);
    // The same text as a layout string splits at ;; into A and 3;NUM, which is why the line above
    // is handed to parseTitleLines without splitLines.
    EXPECT_EQ(MatrixSpec::splitLines(QStringLiteral("A;;3;NUM")).size(), 2);
}

TEST_F(MatrixSpecTest, PairNumberingRunsOneSeventeenTwoUpToThirtyTwoThenStraight)
{
    // The last field, 1, is the group's pair numbering. In pair mode index 0 gives CH1, index 1
    // CH17, index 2 CH2 and index 31 CH32; from index 32 on the number is the index plus one. With
    // pair mode off the same group counts straight, so index 1 is CH2.
    const auto groups = titles("CH;48;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1");
    QStringList expected;
    for (int i = 0; i < 16; ++i)
        expected << QStringLiteral("CH%1").arg(i + 1) << QStringLiteral("CH%1").arg(i + 17);
    for (int n = 33; n <= 48; ++n)
        expected << QStringLiteral("CH%1").arg(n);
    EXPECT_EQ(labels(groups, true), expected);
    EXPECT_EQ(labels(groups, false).at(1), QStringLiteral("CH2"));
    // Columns number the same way; an LR group names its sides.
    EXPECT_EQ(MatrixSpec::columnNumber(groups.first(), 1, true), QStringLiteral("17"));
    EXPECT_EQ(MatrixSpec::columnNumber(titles("2TD1;2;LR").first(), 1, false), QStringLiteral("R"));
    EXPECT_EQ(MatrixSpec::columnNumber(titles("Surr ;8;SURR8").first(), 2, false), QStringLiteral("3"));
}

TEST_F(MatrixSpecTest, TitledGroupsNameWhereTheirStoredNamesLive)
{
    // The optional fields after the style are start, address, title length and pair numbering.
    // Tabs before the start are ignored, so two tabs and 16 read as 16. BAD has an address that
    // cannot be resolved but still forms a group, so its rows keep their place.
    const auto groups = titles("CH;48;NUM;\t\t00;FEkInputChannelName/kChannelNameLong1;16;1;;"
                               "OMNI;4;NUM;\t\t16;FEkSetupPortNameAD/kNameADLong1;16;0;;"
                               "BAD;2;NUM;0;FEkNoSuchElement/kNothing;16;0;;"
                               "EFFECT1;8;NUM");
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[0].element, kInputChannelName);
    EXPECT_EQ(groups[0].param, param("kInputChannelName", "kChannelNameLong1"));
    EXPECT_EQ(groups[0].titleLength, 16);
    EXPECT_EQ(groups[0].pairNumbering, 1);
    EXPECT_EQ(groups[1].start, 16);
    EXPECT_EQ(groups[1].element, kSetupPortNameAD);
    EXPECT_LT(groups[2].element, 0) << "an address that does not resolve gives no stored names";
    EXPECT_EQ(groups[3].element, -1);
    EXPECT_EQ(groups[3].titleLength, 0);
}

TEST_F(MatrixSpecTest, BindingLinesNumberParametersBeforeChannels)
{
    MatrixCellSpec spec;
    MatrixSpec::parseCellLines({QStringLiteral("00;02;FEkSlotOutput/kSlotOut%1;1;16"),
                                QStringLiteral("00;12;FEkOmniOutput/kOmniOut;0;0"), QStringLiteral("MASK;1;2;3"),
                                QStringLiteral("05;2;FEkNoSuchElement/kX;0;0"), QStringLiteral("TRANS;1;2;3;4"),
                                QStringLiteral("03;1;FEkOmniOutput/kOmniOut;0;0")},
                               spec);
    ASSERT_EQ(spec.elements.size(), 4);
    EXPECT_TRUE(spec.maskRects.isEmpty()) << "a MASK of four fields is skipped, not bound";
    EXPECT_TRUE(spec.offsets.isEmpty());
    EXPECT_EQ(spec.elements[0].lineCount, 32);
    const int slotOut1 = param("kSlotOutput", "kSlotOut1");
    const int omni = param("kOmniOutput", "kOmniOut");
    struct Case
    {
        const char* what;
        int line;
        bool bound;
        MatrixCell cell;
    };
    const Case kCases[] = {
        {"first line", 0, true, {kSlotOutput, slotOut1, 0}},
        {"last parameter of channel 0", 15, true, {kSlotOutput, slotOut1 + 15, 0}},
        {"channel 1 starts again at the first parameter", 16, true, {kSlotOutput, slotOut1, 1}},
        {"last slot line", 31, true, {kSlotOutput, slotOut1 + 15, 1}},
        {"the next element follows", 32, true, {kOmniOutput, omni, 0}},
        {"one parameter per channel", 43, true, {kOmniOutput, omni, 11}},
        {"an unresolved line binds nothing", 44, false, {}},
        {"after it the lines go on", 46, true, {kOmniOutput, omni, 3}},
        {"past the last element", 47, false, {}},
        {"a negative line", -1, false, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        MatrixCell cell;
        ASSERT_EQ(MatrixSpec::lineCell(spec, c.line, cell), c.bound);
        // The cell is compared only for a bound line; for the others the result false is all that
        // counts.
        if (c.bound) {
            EXPECT_EQ(cell.element, c.cell.element);
            EXPECT_EQ(cell.param, c.cell.param);
            EXPECT_EQ(cell.channel, c.cell.channel);
        }
    }
}

TEST_F(MatrixSpecTest, GeometryPutsGapsBeforeTheNextCell)
{
    CMatrixMetrics m(nullptr);
    m.columnCount = 86;
    m.rowCount = 68;
    struct Case
    {
        const char* what;
        int got;
        int expected;
    };
    // Cells are 13 pixels wide. The expected columns fit x(c) = 14c + c / 2 in whole numbers, so
    // x(5) = 70 + 2 = 72 and W(86) = x(85) + 13 = 1232 + 13 = 1245. The rows fit y(r) = 15r + 2(r
    // / 4), so y(5) = 75 + 2 = 77 and H(68) = y(67) + 13 = 1037 + 13 = 1050. Past the grid,
    // columnAt and rowAt give the count itself, one more than the last index.
    const Case kCases[] = {
        {"columnAt(12)", m.columnAt(12), 0},
        {"columnAt(13): the gap belongs to column 1", m.columnAt(13), 1},
        {"columnAt(14)", m.columnAt(14), 1},
        {"columnAt(27): the pair gap", m.columnAt(27), 2},
        {"columnAt(28)", m.columnAt(28), 2},
        {"columnAt(29)", m.columnAt(29), 2},
        {"columnAt(-5)", m.columnAt(-5), 0},
        {"columnAt past the grid", m.columnAt(5000), 86},
        {"rowAt(13)", m.rowAt(13), 1},
        {"rowAt(57)", m.rowAt(57), 3},
        {"rowAt(58): the group gap", m.rowAt(58), 4},
        {"rowAt(62)", m.rowAt(62), 4},
        {"rowAt past the grid", m.rowAt(5000), 68},
        {"x(5)", m.columnX(5), 72},
        {"y(5)", m.rowY(5), 77},
        {"W(0)", m.columnsWidth(0), 0},
        {"W(1)", m.columnsWidth(1), 13},
        {"W(2)", m.columnsWidth(2), 27},
        {"W(86), the input patch", m.columnsWidth(86), 1245},
        {"H(0) counts as 0", m.rowsHeight(0), 0},
        {"H(4)", m.rowsHeight(4), 58},
        {"H(68), the input patch", m.rowsHeight(68), 1050},
        {"the corner's width", m.rowTitleStripWidth(), 164},
        {"the corner's height", m.colTitleStripHeight(), 134},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
    // Every pixel of the grid agrees with the cells' edges.
    for (int x = 0; x < m.columnsWidth(86); ++x) {
        const int c = m.columnAt(x);
        // A pixel must lie before the end of its own cell and not before the end of the previous
        // one. For x = 27 the answer is column 2: 27 is below 29 + 13 and not below 14 + 13.
        ASSERT_TRUE(x < m.columnX(c) + m.cellSize && (c == 0 || x >= m.columnX(c - 1) + m.cellSize)) << x;
    }
    for (int y = 0; y < m.rowsHeight(68); ++y) {
        const int r = m.rowAt(y);
        ASSERT_TRUE(y < m.rowY(r) + m.cellSize && (r == 0 || y >= m.rowY(r - 1) + m.cellSize)) << y;
    }
}

TEST_F(MatrixSpecTest, ManyFullGroupsStillGiveAGridThatFitsInPixels)
{
    // Thousands of groups of the largest count: the grid must still measure in pixels.
    QString titles;
    // A plain sum would be 6000 x 32767 = 196,602,000 rows. At 15 pixels and more for each, the
    // height would pass the largest 32-bit int, 2,147,483,647.
    for (int i = 0; i < 6000; ++i)
        titles += QStringLiteral("A;32767;NUM;;");
    QList<MatrixTitleElement> parsed;
    MatrixSpec::parseTitleLines(MatrixSpec::splitLines(titles), parsed);
    ASSERT_EQ(parsed.size(), 6000);
    CMatrixMetrics m(nullptr);
    m.rowCount = MatrixSpec::titleCount(parsed);
    m.columnCount = m.rowCount;
    ASSERT_GT(m.rowCount, 0);
    const int height = m.rowsHeight(m.rowCount);
    const int width = m.columnsWidth(m.columnCount);
    ASSERT_GT(height, 0);
    ASSERT_GT(width, 0);
    // The last pixel must lead back to the last row, which a height that had wrapped round to some
    // positive number would hardly do.
    EXPECT_EQ(m.rowAt(height - 1), m.rowCount - 1);
    EXPECT_EQ(m.columnAt(width - 1), m.columnCount - 1);
}

} // namespace
