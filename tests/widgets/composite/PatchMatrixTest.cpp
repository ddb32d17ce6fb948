// The patch matrix against a memory API: the registered layouts, patching by clicks and keys
// with the patch question, the mirrored pair, the hover, the stored titles and their editor,
// and the pictures of grid and titles.

#include "tests/support/BindingMembers.h"
#include "tests/support/ControlFixture.h"

#include "memory/api/cells/TMemChange.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CMatrixCanvas.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CMatrixTitleCanvas.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPatchMatrix.h"
#include "widgets/composite/CPopUpTitleDlg.h"
#include "widgets/composite/MatrixTitles.h"

#include <QBuffer>
#include <QCursor>
#include <QDataStream>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The layouts of the Patch Editor's matrices: row, column and cell tables, direction and the
// first line's cell.
struct Layout
{
    int rows;
    int columns;
    int cells;
    // Decides what a line is. With ColToRow each row is a line that takes one column; with
    // RowToCol each column is a line that takes one row. OneToOne also has rows for its lines
    // here.
    CPatchMatrix::ConnectDirection direction;
    const char* address;
};
const Layout kInputPatch{140, 150, 160, CPatchMatrix::ColToRow, "00kChannelInput/kChannelIn"};
// Uses column table 151, the same one as the direct output layout below.
const Layout kOutputPatch{141, 151, 161, CPatchMatrix::RowToCol, "00kSlotOutput/kSlotOut1"};
const Layout kInsertOut{142, 152, 162, CPatchMatrix::RowToCol, "00kSlotOutput/kSlotOut1"};
const Layout kInsertIn{143, 153, 163, CPatchMatrix::ColToRow, "00kChannelInsertInput/kChannelInsert"};
const Layout kDirectOut{144, 151, 164, CPatchMatrix::OneToOne, "00kDirectOut/kDirectOutIndex"};

// Gives each test a matrix on the current page of a stacked widget, with helpers that click, press
// keys and write names and then let the changes settle. Widgets get a Qt parent and are freed with
// it. Tests that build several matrices in a loop hold them in a unique_ptr, so each is gone
// before the next is made.
class PatchMatrixTest : public ControlTest
{
protected:
    PatchMatrixTest()
    {
        window.resize(1000, 700);
        // The stack is there for the hover test, which brings another page forward to hide the
        // matrix.
        stack = new QStackedWidget(&window);
        stack->setGeometry(0, 0, 1000, 700);
        page = new QWidget(stack);
        stack->addWidget(page);
        stack->setCurrentWidget(page);
    }

    // Sets up a matrix but does not attach it, so a test can look at it without a memory API or
    // attach it later. The name matters for the insert pair, whose tests use cPatchMatrix3 and
    // cPatchMatrix4 under one parent.
    CPatchMatrix* make(const Layout& layout, QWidget* parent = nullptr, const char* name = "cPatchMatrix1")
    {
        auto* m = new CPatchMatrix(parent ? parent : page, name);
        m->setGeometry(0, 0, 980, 680);
        m->setRowTitlesTableId(layout.rows);
        m->setColTitlesTableId(layout.columns);
        m->setMatrixTableId(layout.cells);
        m->setSignalDirection(layout.direction);
        m->setNamedAddress(QLatin1String(layout.address));
        // A 7 x 7 ball on a white ground, which its mask takes away.
        QPixmap ball(9, 9);
        ball.fill(Qt::white);
        {
            // The painter lives in its own block because painting on the pixmap has to end before
            // the pixmap is handed on.
            QPainter p(&ball);
            p.fillRect(1, 1, 7, 7, Qt::red);
        }
        m->setBallImg(ball);
        return m;
    }
    // The tables, the direction and the address are set before the attach, so the layout is
    // complete when the memory API arrives.
    CPatchMatrix* attached(const Layout& layout)
    {
        CPatchMatrix* m = make(layout);
        attach(0);
        return m;
    }

    // The point is in canvas coordinates. For column 5 and row 5 it is (72 + 6, 77 + 6) = (78,
    // 83), six pixels into a 13-pixel cell on both axes.
    static QPoint cellCentre(CPatchMatrix* m, int column, int row)
    {
        const CMatrixMetrics& g = *m->metrics();
        return QPoint(g.columnX(column) + g.cellSize / 2, g.rowY(row) + g.cellSize / 2);
    }
    void clickCell(CPatchMatrix* m, int column, int row) { click(m->canvas(), cellCentre(m, column, row)); }
    void confirmPatches(bool on) { f.api->sessionOptions().setValue(kSessionPatchConfirmation, on ? 1 : 0); }
    // Builds the event by hand because the auto-repeat flag has to be set for some presses.
    void key(QWidget* w, Qt::Key k, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(w, &event);
        f.settle();
    }
    void setName(int element, int channel, const char* text)
    {
        // The parameter is looked up under kInputChannelName whichever element is passed, so the
        // helper suits input channel names.
        writeTitle(f.api.get(), element, param("kInputChannelName", "kChannelNameLong1"), 16, channel,
                   QLatin1String(text));
        f.settle();
    }

    // Plain pointers: the window owns the stack, and the stack owns the page.
    QStackedWidget* stack;
    QWidget* page;
};

TEST_F(PatchMatrixTest, RegisteredLayoutsGiveTheEditorsGrids)
{
    struct Case
    {
        const char* what;
        Layout layout;
        int rows;
        int columns;
        int lines;
    };
    // The line count follows the direction: 68 rows for the input patch, but 48 columns for the
    // output patch with its 57 rows.
    const Case kCases[] = {
        {"input patch", kInputPatch, 68, 86, 68},   {"output patch", kOutputPatch, 57, 48, 48},
        {"insert output", kInsertOut, 66, 62, 62},  {"insert input", kInsertIn, 66, 70, 66},
        {"direct output", kDirectOut, 48, 48, 48},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The page is the parent as well, but a deleted child takes itself off its parent, so the
        // matrix is not freed twice.
        std::unique_ptr<CPatchMatrix> m(make(c.layout));
        f.api->attach(m.get(), 0);
        EXPECT_EQ(m->metrics()->rowCount, c.rows);
        EXPECT_EQ(m->metrics()->columnCount, c.columns);
        EXPECT_EQ(m->canvas()->lineCount(), c.lines);
        // The canvas has exactly the size of the grid: 86 columns and 68 rows of the input patch
        // give 1245 x 1050.
        EXPECT_EQ(m->canvas()->size(), QSize(m->metrics()->columnsWidth(c.columns), m->metrics()->rowsHeight(c.rows)));
        EXPECT_EQ(m->matrixView()->pos(), QPoint(164, 134)) << "the grid starts after the 164 x 134 corner";
    }
}

TEST_F(PatchMatrixTest, WithoutMemoryApiNothingIsParsedAskedOrWritten)
{
    // Never attached. The title text is kept and can be read back, but it makes no rows, and a
    // line has no value to show.
    CPatchMatrix* m = make(kInputPatch);
    m->setRowTitles(QStringLiteral("CH;8;NUM"));
    EXPECT_EQ(m->metrics()->rowCount, 0);
    EXPECT_EQ(m->rowTitles(), QStringLiteral("CH;8;NUM"));
    EXPECT_EQ(m->canvas()->lineValue(0), -1);
    // Clearing would ask first if there were anything to clear, so the empty list of questions
    // shows that both this call and the key stop before that.
    m->clearPatch();
    key(m, Qt::Key_Space);
    EXPECT_TRUE(boxes.asked.empty());
}

// The grid and the title strips are bound panes: a form and the binding reach them as any
// bound control, through the members their shared base declares.
TEST_F(PatchMatrixTest, ThePanesDeclareTheBindingsMembers)
{
    CPatchMatrix* m = make(kInputPatch);
    expectBindingMembers(CMatrixPane::staticMetaObject, m->canvas());
    // Both title strips are children of the matrix and are found by their shared class, so the
    // check does not depend on their names.
    for (CMatrixTitleCanvas* titles : m->findChildren<CMatrixTitleCanvas*>()) {
        SCOPED_TRACE(titles->metaObject()->className());
        expectBindingMembers(CMatrixPane::staticMetaObject, titles);
    }
}

TEST_F(PatchMatrixTest, InputPatchMapsValuesAroundHiddenAndBlockedRanges)
{
    CPatchMatrix* m = attached(kInputPatch);
    const MatrixCellSpec& spec = m->canvas()->cellSpec();
    struct Case
    {
        const char* what;
        int line;
        int value;
        int column; // -1: not shown
    };
    const Case kCases[] = {
        {"value 0", 0, 0, 0},           {"before the first hidden range", 0, 19, 19},
        {"hidden", 0, 20, -1},          {"hidden to its end", 0, 23, -1},
        {"after it", 0, 24, 20},        {"before the long hidden range", 0, 55, 51},
        {"long range hidden", 0, 100, -1}, {"after it", 0, 120, 52},
        {"third block", 0, 136, 62},    {"fourth block", 0, 148, 66},
        {"last block", 0, 158, 70},     {"last value", 0, 173, 85},
        {"cascade rows hide nothing", 48, 51, 51}, {"a cascade 52 shows in column 66", 48, 52, 66},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MatrixSpec::displayPosition(spec, true, c.line, c.value), c.column);
        if (c.column >= 0) {
            // A shown value must survive the way back, because a click turns its column into a
            // value by this function.
            EXPECT_EQ(MatrixSpec::valueIndex(spec, true, c.line, c.column), c.value);
        }
    }
    // The arguments are column, then row. Columns 52 to 65 are blocked for the cascade rows, 48
    // and up, while row 47, the last channel, may use them.
    EXPECT_FALSE(m->metrics()->isCellEnabled(52, 48));
    EXPECT_FALSE(m->metrics()->isCellEnabled(65, 67));
    EXPECT_FALSE(m->metrics()->isCellEnabled(85, 50));
    EXPECT_TRUE(m->metrics()->isCellEnabled(66, 48));
    EXPECT_TRUE(m->metrics()->isCellEnabled(52, 47));
}

TEST_F(PatchMatrixTest, DirectOutSwapsItsTwoShiftedBlocks)
{
    CPatchMatrix* m = attached(kDirectOut);
    const MatrixCellSpec& spec = m->canvas()->cellSpec();
    // Values 96 to 103 lose 64 and fill columns 32 to 39. The two blocks after them change places:
    // 104 to 107 lose 60 and go to columns 44 to 47, while 110 to 113 lose 70 and go to 40 to 43.
    const std::pair<int, int> kMap[] = {{0, 0},   {31, 31},  {96, 32},  {103, 39}, {104, 44},
                                        {107, 47}, {110, 40}, {113, 43}};
    for (auto [value, column] : kMap) {
        SCOPED_TRACE(value);
        EXPECT_EQ(MatrixSpec::displayPosition(spec, true, 3, value), column);
        EXPECT_EQ(MatrixSpec::valueIndex(spec, true, 3, column), value);
    }
    // 40 and 108 lie in the gaps between the blocks and have no column.
    EXPECT_EQ(MatrixSpec::displayPosition(spec, true, 3, 40), -1);
    EXPECT_EQ(MatrixSpec::displayPosition(spec, true, 3, 108), -1);
}

TEST_F(PatchMatrixTest, ClicksPatchMoveAndClearWithOneWriteEach)
{
    CPatchMatrix* m = attached(kInputPatch);
    const int in = param("kChannelInput", "kChannelIn");
    // Emptied before each step, so that the lists compared below hold the writes of that one
    // click.
    forgetSent();
    clickCell(m, 20, 2); // value index 24
    // The stored value is the value index plus one, since 0 means no patch. Column 20 comes after
    // the four hidden values, so it is index 24 and is stored as 25.
    EXPECT_EQ(sent(kChannelInput, in, 2), std::vector<int32_t>{25});
    EXPECT_EQ(m->canvas()->ballCell(2), QPoint(20, 2));
    forgetSent();
    clickCell(m, 5, 2);
    // The old patch is replaced directly. A 0 written before the 6 would cut the signal for a
    // moment, and would show up in this list.
    EXPECT_EQ(sent(kChannelInput, in, 2), std::vector<int32_t>{6}) << "a move is one write";
    forgetSent();
    clickCell(m, 5, 2);
    EXPECT_EQ(sent(kChannelInput, in, 2), std::vector<int32_t>{0}) << "a click on the patch clears it";
    forgetSent();
    // A press on one cell and a release on the next is no click, so neither of the two is patched.
    press(m->canvas(), cellCentre(m, 3, 2));
    release(m->canvas(), cellCentre(m, 4, 2));
    clickCell(m, 52, 48); // blocked
    QTest::mouseClick(m->canvas(), Qt::RightButton, {}, cellCentre(m, 7, 2));
    f.settle();
    EXPECT_TRUE(sent(kChannelInput, in, 2).empty());
    // Row 48 is the first cascade row, so a patch through the blocked cell would have shown up in
    // this cell.
    EXPECT_EQ(cell(kBusCascadeInput, param("kBusCascadeInput", "kBusCascadeIn"), 0), 0);
    EXPECT_TRUE(boxes.asked.empty()) << "no question while the option is off";
}

// Lines are columns here, so a click picks its line by the column and its value by the row.
// ballCell() takes the line but still answers with column first, then row.
TEST_F(PatchMatrixTest, OutputPatchLinesAreColumnsWithHiddenRows)
{
    CPatchMatrix* m = attached(kOutputPatch);
    const int omni = param("kOmniOutput", "kOmniOut");
    // Starts from no patch, so the first click sets one and cannot be taken for a click that
    // clears.
    editorSets(kOmniOutput, omni, 0, 0);
    clickCell(m, 32, 2); // OMNI OUT 1, BUS3
    EXPECT_EQ(cell(kOmniOutput, omni, 0), 3);
    clickCell(m, 32, 17); // STEREO-R: values 16-27 are hidden
    // Row 17 is value index 17 + 12 = 29, because the twelve values 16 to 27 are hidden; it is
    // stored as 30.
    EXPECT_EQ(cell(kOmniOutput, omni, 0), 30);
    EXPECT_EQ(m->canvas()->ballCell(32), QPoint(32, 17));
    clickCell(m, 32, 17);
    EXPECT_EQ(cell(kOmniOutput, omni, 0), 0);
    const int d2tr = param("kDigital2trOut", "kDigital2trOutIndex");
    // The value may be anything at the start, so the blocked click is checked against what was
    // there and not against 0.
    const int before = cell(kDigital2trOut, d2tr, 0);
    clickCell(m, 44, 18); // blocked
    EXPECT_EQ(cell(kDigital2trOut, d2tr, 0), before);
    EXPECT_FALSE(m->metrics()->isCellEnabled(47, 25));
    EXPECT_TRUE(m->metrics()->isCellEnabled(47, 26));
}

TEST_F(PatchMatrixTest, ALineIsSavedAndRestoredByItsCellCode)
{
    CPatchMatrix* m = attached(kInputPatch);
    const int in = param("kChannelInput", "kChannelIn");
    const UInt32 line3 = 3u << 16;
    editorSets(kChannelInput, in, 3, 10);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_3_3);
    // The data pointer carries the stream object itself, not bytes. Save writes to it and restore
    // reads from it.
    m->process(reinterpret_cast<const UINT8*>(&stream), TMemProxy::kSave, line3);
    EXPECT_EQ(buffer.size(), TMemChange::kStreamSize);
    // The value has to differ from the saved 10, or the restore would have nothing to prove.
    editorSets(kChannelInput, in, 3, 20);
    m->process(nullptr, TMemProxy::kRefresh, line3);
    EXPECT_EQ(cell(kChannelInput, in, 3), 20) << "a refresh writes nothing";
    // Saving left the stream at its end, so it goes back to the start before the restore reads.
    buffer.seek(0);
    m->process(reinterpret_cast<const UINT8*>(&stream), TMemProxy::kRestore, line3);
    f.settle();
    EXPECT_EQ(cell(kChannelInput, in, 3), 10);
}

TEST_F(PatchMatrixTest, TheOptionAsksBeforeEveryClickAndSpace)
{
    CPatchMatrix* m = attached(kInputPatch);
    const int in = param("kChannelInput", "kChannelIn");
    editorSets(kChannelInput, in, 0, 0);
    confirmPatches(true);
    QSignalSpy pressed(m->canvas(), &CMatrixCanvas::mousePress);
    clickCell(m, 1, 0);
    // No answer was prepared for this question, and the default one is No. The canvas must then
    // not announce the press either.
    EXPECT_EQ(cell(kChannelInput, in, 0), 0) << "No changes nothing";
    EXPECT_EQ(pressed.count(), 0);
    // A prepared answer is good for one question, so it is set again before each Yes.
    boxes.setNextAnswer(QMessageBox::Yes);
    clickCell(m, 1, 0);
    EXPECT_EQ(cell(kChannelInput, in, 0), 2);
    boxes.setNextAnswer(QMessageBox::Yes);
    clickCell(m, 1, 0);
    EXPECT_EQ(cell(kChannelInput, in, 0), 0) << "clearing asks too";
    // One question was refused and two were accepted, the clearing click included.
    ASSERT_EQ(boxes.asked.size(), 3u);
    for (const auto& asked : boxes.asked) {
        EXPECT_EQ(asked.text, QStringLiteral("Change Patch?"));
        EXPECT_EQ(asked.icon, QMessageBox::Question);
        EXPECT_EQ(asked.defaultButton, QMessageBox::No);
        // Enter and Escape both lead to No, so a patch is never changed by a key pressed without
        // reading.
        EXPECT_EQ(asked.escapeButton, QMessageBox::No);
    }
    EXPECT_TRUE(m->canvas()->timerEnabled()) << "the hover runs again after the question";

    // Space at the cursor: asked each time; an auto-repeat is ignored.
    m->metrics()->cursorColumn = 3;
    m->metrics()->cursorRow = 0;
    boxes.setNextAnswer(QMessageBox::Yes);
    key(m, Qt::Key_Space);
    // Column 3 of row 0 is value index 3, stored as 4.
    EXPECT_EQ(cell(kChannelInput, in, 0), 4);
    key(m, Qt::Key_Space, true);
    EXPECT_EQ(boxes.asked.size(), 4u);
    // Without a column there is no cell to patch. The question still comes, and even Yes leaves
    // the 4 in place.
    m->metrics()->cursorColumn = -1;
    boxes.setNextAnswer(QMessageBox::Yes);
    key(m, Qt::Key_Return);
    EXPECT_EQ(boxes.asked.size(), 5u) << "asked without a column cursor, then nothing changes";
    EXPECT_EQ(cell(kChannelInput, in, 0), 4);
}

TEST_F(PatchMatrixTest, ClearPatchAlwaysAsksAndClearsEveryLine)
{
    struct Case
    {
        const char* what;
        Layout layout;
        int element;
        const char* owner;
        const char* name;
        int channel;
        int lastLine;
    };
    // Channel 47 is the last input row and channel 11 the last omni output column, so a clearing
    // that stopped early would leave them patched.
    const Case kCases[] = {
        {"rows of the input patch", kInputPatch, kChannelInput, "kChannelInput", "kChannelIn", 47, 67},
        {"columns of the output patch", kOutputPatch, kOmniOutput, "kOmniOutput", "kOmniOut", 11, 47},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CPatchMatrix> m(make(c.layout));
        f.api->attach(m.get(), 0);
        const int p = param(c.owner, c.name);
        editorSets(c.element, p, c.channel, 3);
        // The record of questions is shared by both cases, so it is emptied to make the count of 2
        // below hold for each.
        boxes.asked.clear();
        // Answered No by default; the value 3 has to survive this call and go to 0 in the next
        // one.
        m->clearPatch();
        EXPECT_EQ(cell(c.element, p, c.channel), 3) << "No keeps the patches";
        boxes.setNextAnswer(QMessageBox::Yes);
        m->clearPatch();
        f.settle();
        EXPECT_EQ(cell(c.element, p, c.channel), 0);
        EXPECT_EQ(boxes.asked.size(), 2u) << "asked whatever the option says";
        EXPECT_EQ(m->canvas()->lineCount() - 1, c.lastLine);
    }
}

TEST_F(PatchMatrixTest, MirroredPairSharesTheRowCursorAndPausesBothHovers)
{
    auto* holder = new QWidget(page);
    holder->setGeometry(0, 0, 980, 680);
    // The two must be children of one parent to find each other as siblings, so they get a holder
    // of their own.
    CPatchMatrix* out = make(kInsertOut, holder, "cPatchMatrix3");
    CPatchMatrix* in = make(kInsertIn, holder, "cPatchMatrix4");
    // Joined in both directions, so a row move on either side carries the other along.
    QObject::connect(out, &CPatchMatrix::lineCursorMoveSignal, in, &CPatchMatrix::moveVerticalCursor);
    QObject::connect(in, &CPatchMatrix::lineCursorMoveSignal, out, &CPatchMatrix::moveVerticalCursor);
    attach(0);
    EXPECT_EQ(in->metrics()->cursorColumn, -1) << "the second starts without a column cursor";
    EXPECT_EQ(out->sibling(), in);
    // Set by hand, because only a side that has a column cursor can show whether it keeps it or
    // loses it.
    out->metrics()->cursorColumn = 2;
    key(out, Qt::Key_Down);
    EXPECT_EQ(out->metrics()->cursorRow, 1);
    EXPECT_EQ(out->metrics()->cursorColumn, 2) << "the mover keeps its column";
    EXPECT_EQ(in->metrics()->cursorRow, 1);
    EXPECT_EQ(in->metrics()->cursorColumn, -1);
    in->metrics()->cursorColumn = 4;
    key(in, Qt::Key_Up);
    // The pair shares the row but has one column cursor between them: the side that was moved
    // keeps column 4, and the other goes to -1.
    EXPECT_EQ(out->metrics()->cursorRow, 0);
    EXPECT_EQ(out->metrics()->cursorColumn, -1) << "the other drops its column cursor";
    EXPECT_EQ(in->metrics()->cursorColumn, 4);

    // Stopping the hover on one side has to stop it on both, or the other would go on moving the
    // shared row cursor.
    out->canvas()->setTimerEnable(false);
    EXPECT_FALSE(in->canvas()->timerEnabled());
    out->canvas()->setTimerEnable(true);
    EXPECT_TRUE(in->canvas()->timerEnabled());
}

TEST_F(PatchMatrixTest, TheFirstOfThePairTakesFocusFromItsTabContainerOnly)
{
    // Window, tab widget, page, holder: the tab widget is three levels up, the window further.
    QWidget top;
    // A plain QWidget has no focus policy to lose, so the window and the outer widget are given
    // one to show that it stays.
    top.setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QWidget(&top);
    outer->setFocusPolicy(Qt::StrongFocus);
    auto* tabs = new QTabWidget(outer);
    auto* tabPage = new QWidget;
    tabs->addTab(tabPage, QStringLiteral("Insert"));
    // A tab widget keeps its pages in a stacked widget inside it. From the holder the way up is
    // the page, that stacked widget, then the tab widget.
    auto* holder = new QWidget(tabPage);
    // Making the matrix is enough: it is neither attached nor shown before the policies are
    // checked.
    new CPatchMatrix(holder, "cPatchMatrix3");
    EXPECT_EQ(tabs->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(outer->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(top.focusPolicy(), Qt::StrongFocus);
}

TEST_F(PatchMatrixTest, HoverFollowsTheMouseOnTheVisiblePageOnly)
{
    CPatchMatrix* m = attached(kInputPatch);
    window.show();
    QSignalSpy moved(m, &CPatchMatrix::lineCursorMoveSignal);
    const auto hoverAt = [&](int column, int row, QPoint nudge = QPoint()) {
        QCursor::setPos(m->canvas()->mapToGlobal(cellCentre(m, column, row) + nudge));
        // The tick is called directly, so the test does not wait for the timer and knows exactly
        // how often the mouse was read.
        m->canvas()->hoverTick();
    };
    hoverAt(3, 2);
    EXPECT_EQ(m->metrics()->cursorColumn, 3);
    EXPECT_EQ(m->metrics()->cursorRow, 2);
    EXPECT_EQ(moved.count(), 1);

    // After a key the cursor stays until the mouse moves more than 2 pixels.
    key(m, Qt::Key_Right);
    EXPECT_EQ(m->metrics()->cursorColumn, 4);
    // Two pixels each way count as a resting mouse, so the column set by the key stays.
    hoverAt(3, 2, QPoint(2, 2));
    EXPECT_EQ(m->metrics()->cursorColumn, 4);
    // Three pixels are a move. The point is still in column 3, since the centre is six pixels from
    // the cell's edge, so the cursor goes back there.
    hoverAt(3, 2, QPoint(-3, 0));
    EXPECT_EQ(m->metrics()->cursorColumn, 3);

    auto* other = new QWidget(stack);
    stack->addWidget(other);
    stack->setCurrentWidget(other);
    // The mouse is far enough from its last place to count as moved; only the hidden page keeps
    // the cursor still.
    hoverAt(6, 6);
    EXPECT_EQ(m->metrics()->cursorColumn, 3) << "a hidden page does not follow";
}

TEST_F(PatchMatrixTest, SpaceBesideTheGridPatchesNothing)
{
    // The direct out's 48 columns are narrower than its view: the mouse can rest right of them.
    CPatchMatrix* m = attached(kDirectOut);
    window.show();
    const CMatrixMetrics& g = *m->metrics();
    const QWidget* viewport = m->matrixView()->viewport();
    // 48 columns are 24 x 29 - 2 = 694 pixels wide, so this point is at x = 714, level with row 2.
    const QPoint beside(g.columnsWidth(g.columnCount) + 20, cellCentre(m, 0, 2).y());
    // If the view were no wider than the grid, the point would lie outside it and the test would
    // prove nothing.
    ASSERT_TRUE(viewport->rect().contains(m->canvas()->mapTo(viewport, beside)));
    QCursor::setPos(m->canvas()->mapToGlobal(beside));
    m->canvas()->hoverTick();
    ASSERT_EQ(g.cursorRow, 2);
    ASSERT_GE(g.cursorColumn, g.columnCount) << "the cursor follows the mouse beside the grid";
    const int out = param("kDirectOut", "kDirectOutIndex");
    // The leading colons pick the memory element. Without them the name means the layout of the
    // same name in this file.
    editorSets(::kDirectOut, out, 2, 0);
    forgetSent();
    key(m, Qt::Key_Space);
    EXPECT_TRUE(sent(::kDirectOut, out, 2).empty()) << "no patch to a column that is not there";
    // The same key on a real column writes 5 + 1 = 6, so the silence before was due to the column
    // and not to a dead key.
    m->canvas()->setCursorColumn(5);
    key(m, Qt::Key_Space);
    EXPECT_EQ(sent(::kDirectOut, out, 2), std::vector<int32_t>{6});
}

TEST_F(PatchMatrixTest, AnchoredMatrixFollowsItsParent)
{
    QWidget parent;
    parent.resize(700, 600);
    parent.show();
    auto* m = new CPatchMatrix(&parent, "cPatchMatrix1");
    m->move(2, 50);
    m->setAnchorMarginRight(1);
    m->setAnchorMarginBottom(1);
    m->show();
    m->setAnchor(true);
    // The top left corner stays at (2, 50) and the margins are taken off at the far side: 700 - 2
    // - 1 = 697 and 600 - 50 - 1 = 549.
    EXPECT_EQ(m->size(), QSize(697, 549));
    parent.resize(800, 650);
    EXPECT_EQ(m->size(), QSize(797, 599));
    // The view gets what the 164 x 134 corner and the frame leave over, here 630 x 463.
    EXPECT_EQ(m->matrixView()->size(), QSize(797 - 164 - 3, 599 - 134 - 2));
}

TEST_F(PatchMatrixTest, TitlesReadAndWriteSixteenCharacters)
{
    CPatchMatrix* m = attached(kInsertOut); // rows 142: CH, BUS, AUX, STEREO-
    const int first = param("kInputChannelName", "kChannelNameLong1");
    setName(kInputChannelName, 0, "Kick");
    EXPECT_EQ(m->rowTitleCanvas()->titleText(0), QStringLiteral("Kick"));
    // Row 70 is past the 66 rows of this layout, and gives a null text instead of a name.
    EXPECT_TRUE(m->rowTitleCanvas()->titleText(70).isNull());

    // Sixteen other characters are put in first, so that each position changes when Kick and its
    // padding are written and none can be left out as unchanged.
    setName(kInputChannelName, 1, "ABCDEFGHIJKLMNOP");
    forgetSent();
    writeTitle(f.api.get(), kInputChannelName, first, 16, 1, QStringLiteral("Kick"));
    std::vector<int32_t> written;
    // Each character is a parameter of its own, so the writes are gathered position by position to
    // spell the name.
    for (int k = 0; k < 16; ++k) {
        const auto values = sent(kInputChannelName, first + k, 1);
        written.insert(written.end(), values.begin(), values.end());
    }
    std::vector<int32_t> expected{'K', 'i', 'c', 'k'};
    expected.resize(16, ' ');
    EXPECT_EQ(written, expected) << "four codes and twelve spaces, each sent";

    // STEREO-L and STEREO-R (rows 64 and 65) share one name.
    const int stereo = param("kStereoOutModuleName", "kStOutModuleNameLong1");
    writeTitle(f.api.get(), kStereoOutModuleName, stereo, 16, 1, QStringLiteral("Main"));
    f.settle();
    EXPECT_EQ(m->rowTitleCanvas()->titleText(64), QStringLiteral("Main"));
    EXPECT_EQ(m->rowTitleCanvas()->titleText(65), QStringLiteral("Main"));
}

TEST_F(PatchMatrixTest, TheTitleEditorWritesWhatWasTypedAndNeverDropsIt)
{
    CPatchMatrix* m = attached(kInputPatch);
    // The title strip is 134 pixels high and the rows 1050, together 1184, so 1300 leaves nothing
    // to scroll and row 50 can be pressed.
    m->resize(980, 1300); // every row visible
    window.show();
    const int first = param("kInputChannelName", "kChannelNameLong1");
    CRowTitleCanvas* rows = m->rowTitleCanvas();
    const CMatrixMetrics& g = *m->metrics();
    // Twenty pixels right of the label band, which is inside the band of stored names.
    const auto nameCell = [&](int row) { return QPoint(g.rowTitle1Width + 20, g.rowY(row) + 5); };
    setName(kInputChannelName, 2, "Kick");

    press(rows, nameCell(2));
    CPopUpTitleDlg* dialog = rows->editDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->editor()->text(), QStringLiteral("Kick"));
    EXPECT_EQ(g.cursorRow, 2) << "the press moves the cursor";
    dialog->editor()->setText(QStringLiteral("Bass"));
    forgetSent();
    QTest::keyClick(dialog->editor(), Qt::Key_Return);
    f.settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(rows->titleText(2), QStringLiteral("Bass"));
    // Kick becomes Bass, so the first position goes from K to B in a single write.
    EXPECT_EQ(sent(kInputChannelName, first, 2), std::vector<int32_t>{'B'});
    // Position 4 is a blank in both names.
    EXPECT_TRUE(sent(kInputChannelName, first + 4, 2).empty()) << "unchanged characters are not sent again";

    // A press on a row without stored names (CAS BUS) while a name is typed: the name goes to
    // its own row and the editor closes.
    press(rows, nameCell(2));
    dialog->editor()->setText(QStringLiteral("Toms"));
    press(rows, nameCell(50));
    EXPECT_FALSE(dialog->isVisible());
    // No row is left in editing, so a text accepted later cannot land in row 2 by mistake.
    EXPECT_EQ(rows->editingRow(), -1);
    EXPECT_EQ(rows->titleText(2), QStringLiteral("Toms"));
    EXPECT_EQ(g.cursorRow, 50);

    // Escape closes without writing; a scroll closes too.
    press(rows, nameCell(2));
    // The text differs from the stored Toms, so a write on Escape would be seen.
    dialog->editor()->setText(QStringLiteral("Gone"));
    QTest::keyClick(dialog->editor(), Qt::Key_Escape);
    f.settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(rows->titleText(2), QStringLiteral("Toms"));
    // At this height the rows no longer fit, which gives the scroll bar a range to move in.
    m->resize(980, 680);
    press(rows, nameCell(2));
    m->setVScroll(30);
    EXPECT_FALSE(dialog->isVisible());
    // The strip is moved by as much as the grid, or the titles would stand beside the wrong rows.
    EXPECT_EQ(rows->pos().y(), -m->matrixView()->verticalScrollBar()->value());
}

TEST_F(PatchMatrixTest, ColumnTitlePressesOpenOnlyInTheNumberAndNameBands)
{
    CPatchMatrix* m = attached(kInputPatch);
    CColTitleCanvas* cols = m->colTitleCanvas();
    const CMatrixMetrics& g = *m->metrics();
    writeTitle(f.api.get(), kSetupPortNameAD, param("kSetupPortNameAD", "kNameADLong1"), 16, 3,
               QStringLiteral("Vox"));
    f.settle();
    press(cols, QPoint(g.columnX(5) + 3, 5)); // group band
    EXPECT_FALSE(cols->editDialog()->isVisible());
    // A press in the group band leaves the cursor where it was, at column 0.
    EXPECT_EQ(g.cursorColumn, 0);
    // 60 pixels down is below the group band, in the part that opens the editor. Column 3 takes
    // its name from channel 3, where Vox was written.
    press(cols, QPoint(g.columnX(3) + 3, 60));
    EXPECT_TRUE(cols->editDialog()->isVisible());
    EXPECT_EQ(cols->editDialog()->editor()->text(), QStringLiteral("Vox"));
    EXPECT_EQ(g.cursorColumn, 3);
    // EFFECT1 (columns 52-59) has no stored names.
    press(cols, QPoint(g.columnX(53) + 3, 60));
    // The editor was open for column 3. The press on a column without stored names closes it, but
    // still moves the cursor there.
    EXPECT_FALSE(cols->editDialog()->isVisible());
    EXPECT_EQ(g.cursorColumn, 53);
}

// ---- pictures

QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST_F(PatchMatrixTest, GridShowsBlockedCellsBallsAndTheCursor)
{
    CPatchMatrix* m = attached(kInputPatch);
    // A stored 25 is value index 24, which the four hidden values before it move to column 20.
    editorSets(kChannelInput, param("kChannelInput", "kChannelIn"), 1, 25); // column 20
    const CMatrixMetrics& g = *m->metrics();
    const QImage grid = m->canvas()->gridImage();
    const int s = g.cellSize;
    // Blocked cell (52, 48): grey, with a black diagonal from top-right to bottom-left.
    const int bx = g.columnX(52);
    const int by = g.rowY(48);
    // One pixel in from the top left corner is off the diagonal. On the diagonal x and y add up to
    // 12 within the cell, as in (12, 0), (0, 12) and (6, 6).
    EXPECT_EQ(pixel(grid, bx + 1, by + 1), 0xBEBEBEu);
    EXPECT_EQ(pixel(grid, bx + s - 1, by), 0x000000u);
    EXPECT_EQ(pixel(grid, bx, by + s - 1), 0x000000u);
    EXPECT_EQ(pixel(grid, bx + 6, by + 6), 0x000000u);
    // The 7 x 7 ball is centred on cell (20, 1).
    const int cx = g.columnX(20) + s / 2;
    const int cy = g.rowY(1) + s / 2;
    EXPECT_EQ(pixel(grid, cx, cy), 0xFF0000u);
    // Three pixels each way from the centre is the ball's last red pixel. The fourth is the white
    // rim, which the mask has to keep out of the picture.
    EXPECT_EQ(pixel(grid, cx - 3, cy - 3), 0xFF0000u);
    EXPECT_NE(pixel(grid, cx - 4, cy), 0xFF0000u);
    EXPECT_NE(pixel(grid, cx + 4, cy), 0xFF0000u);
    // The cursor cross at (0, 0) is green under the grid lines; a plain cell is white.
    EXPECT_EQ(pixel(grid, 200, s / 3), 0x00FF00u);
    // Column 0 carries the cursor too, so row 26 is green there, far from the cursor's own cell.
    EXPECT_EQ(pixel(grid, s / 3, g.rowY(26) + 1), 0x00FF00u);
    EXPECT_EQ(pixel(grid, g.columnX(10) + 1, g.rowY(10) + 1), 0xFFFFFFu);
    // The first pixel after the thirteen of the cell belongs to the gap, and the gap is drawn as
    // the line.
    EXPECT_EQ(pixel(grid, g.columnX(10) + s, g.rowY(10) + 1), 0x000000u) << "grid line";
}

TEST_F(PatchMatrixTest, CursorMovesRepaintOnlyTheirBandsAndShowTheSamePicture)
{
    CPatchMatrix* m = attached(kInputPatch);
    editorSets(kChannelInput, param("kChannelInput", "kChannelIn"), 4, 40);
    CMatrixCanvas* canvas = m->canvas();
    (void)canvas->gridImage();
    // From (0, 0) these keys lead over column 2 and row 3 to column 1, row 3, so both bands have
    // been left and entered again.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left})
        key(m, k);
    // The grid has 1245 x 1050 = 1,307,250 pixels. One row and one column band take about 30,000
    // of them, well under a tenth, while a full repaint would fail. The product is made in 64 bits
    // so that it cannot overflow.
    EXPECT_LT(canvas->lastRepaintArea(), qint64(canvas->width()) * canvas->height() / 10);
    // A new QImage is not filled, so drawMatrix has to cover each pixel, gaps included, for the
    // two pictures to be equal.
    QImage fresh(canvas->size(), QImage::Format_RGB32);
    {
        QPainter p(&fresh);
        canvas->drawMatrix(p, canvas->rect());
    }
    EXPECT_EQ(canvas->gridImage(), fresh);
}

TEST_F(PatchMatrixTest, TheGridKeepsOnlyWhatItsViewShowsAndScrollsToTheSamePicture)
{
    CPatchMatrix* m = attached(kInputPatch);
    editorSets(kChannelInput, param("kChannelInput", "kChannelIn"), 30, 60);
    m->resize(400, 300);
    window.show();
    f.settle();
    CMatrixCanvas* canvas = m->canvas();
    QWidget* viewport = m->matrixView()->viewport();
    // The reference is drawn in one go from the whole grid, without passing through the buffer
    // under test.
    QImage whole(canvas->size(), QImage::Format_RGB32);
    {
        QPainter p(&whole);
        canvas->drawMatrix(p, canvas->rect());
    }
    struct Step
    {
        const char* what;
        int x;
        int y;
    };
    // The way back matters as much as the way there: a buffer not brought up to date would still
    // show the part left behind.
    const Step steps[] = {{"at the corner", 0, 0}, {"scrolled to the ball", 300, 400}, {"scrolled back", 20, 10}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        m->matrixView()->horizontalScrollBar()->setValue(s.x);
        m->matrixView()->verticalScrollBar()->setValue(s.y);
        f.settle();
        viewport->repaint();
        // A buffer the size of the grid would pass the picture check too, so its size is checked
        // separately.
        EXPECT_LE(canvas->bufferSize().width(), viewport->width());
        EXPECT_LE(canvas->bufferSize().height(), viewport->height());
        // A scrolled canvas has a negative position, so turning its sign gives the first visible
        // point. The cut with the canvas keeps out viewport space beyond the grid.
        const QRect shownPart = QRect(-canvas->pos(), viewport->size()).intersected(canvas->rect());
        // Both pictures need the same format to compare equal, so the grabbed one is converted
        // first.
        EXPECT_EQ(viewport->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(), shownPart.size())),
                  whole.copy(shownPart));
    }
}

TEST_F(PatchMatrixTest, ScrolledTitlesShowWhatTheWholeStripShowsThere)
{
    CPatchMatrix* m = attached(kInputPatch);
    m->resize(400, 300);
    window.show();
    f.settle();
    m->matrixView()->horizontalScrollBar()->setValue(300);
    m->matrixView()->verticalScrollBar()->setValue(400);
    f.settle();
    struct Case
    {
        const char* what;
        CMatrixTitleCanvas* canvas;
        QWidget* view;
    };
    const Case cases[] = {{"column names", m->colTitleCanvas(), m->colTitleView()},
                          {"row names", m->rowTitleCanvas(), m->rowTitleView()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each strip follows one scroll bar, the column names sideways and the row names up and
        // down. One still at (0, 0) would compare equal without any scrolling.
        ASSERT_NE(c.canvas->pos(), QPoint(0, 0)) << "the strip scrolled with the grid";
        c.view->repaint();
        const QRect shownPart = QRect(-c.canvas->pos(), c.view->size()).intersected(c.canvas->rect());
        const QImage shown = c.view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The whole strip, drawn at once.
        const QImage whole = c.canvas->titleImage();
        // The left side is cut in the view's coordinates and the right side in the strip's. With
        // the strip at x = -300 and the visible part from 300, the view's cut starts at 0.
        EXPECT_EQ(shown.copy(QRect(c.canvas->pos() + shownPart.topLeft(), shownPart.size())), whole.copy(shownPart));
    }
}

TEST_F(PatchMatrixTest, TitleHighlightIsAnExclusiveOrOnTheBuffer)
{
    CPatchMatrix* m = attached(kInputPatch);
    CRowTitleCanvas* rows = m->rowTitleCanvas();
    const CMatrixMetrics& g = *m->metrics();
    const QImage before = rows->titleImage();
    // Row 0 carries the cursor: its label cell's background reads #D8C8C8.
    EXPECT_EQ(pixel(before, 2, g.rowY(0) + 1), 0xD8C8C8u);
    // An exclusive or with #C0D4E9 turns #181C21 into #D8C8C8, and a second one turns it back.
    EXPECT_EQ(pixel(before, 2, g.rowY(1) + 1), 0x181C21u);
    rows->moveHighlight(0, 1);
    const QImage moved = rows->titleImage();
    EXPECT_EQ(pixel(moved, 2, g.rowY(0) + 1), 0x181C21u);
    EXPECT_EQ(pixel(moved, 2, g.rowY(1) + 1), 0xD8C8C8u);
    // The highlight covers the stored name beside the label as well, not just the label.
    EXPECT_EQ(pixel(moved, g.rowTitle1Width + 4, g.rowY(1) + 1), 0xD8C8C8u);
    rows->moveHighlight(1, 0);
    // Comparing whole pictures also finds pixels outside the two rows, or text under the
    // highlight, that were not put back.
    EXPECT_EQ(rows->titleImage(), before) << "toggled back, the picture is as it was";
}

TEST_F(PatchMatrixTest, GalleryShowsTheEditorsMatrices)
{
    struct Case
    {
        const char* name;
        Layout layout;
    };
    const Case kCases[] = {{"input-patch", kInputPatch},
                           {"output-patch", kOutputPatch},
                           {"direct-out", kDirectOut}};
    // Names and patches are written once before the loop, because the matrices made there read
    // them from the same memory API.
    setName(kInputChannelName, 0, "Kick");
    setName(kInputChannelName, 1, "Snare");
    writeTitle(f.api.get(), kSetupPortNameAD, param("kSetupPortNameAD", "kNameADLong1"), 16, 0,
               QStringLiteral("Vox 1"));
    editorSets(kChannelInput, param("kChannelInput", "kChannelIn"), 0, 1);
    editorSets(kChannelInput, param("kChannelInput", "kChannelIn"), 1, 25);
    // A stored 53 is value index 52, which a cascade row shows in column 66, just past its blocked
    // cells.
    editorSets(kBusCascadeInput, param("kBusCascadeInput", "kBusCascadeIn"), 0, 53);
    editorSets(kOmniOutput, param("kOmniOutput", "kOmniOut"), 0, 3);
    // A stored 105 is value index 104, which the swapped blocks put in column 44.
    editorSets(::kDirectOut, param("kDirectOut", "kDirectOutIndex"), 2, 105);
    for (const Case& c : kCases) {
        std::unique_ptr<CPatchMatrix> m(make(c.layout));
        f.api->attach(m.get(), 0);
        // The cursor is set off the corner before drawing, so the highlight can be seen in the
        // titles and in the grid.
        m->metrics()->cursorColumn = 2;
        m->canvas()->moveCursor(0, 1, true);
        const QString path = saveGalleryImage(QStringLiteral("composite/CPatchMatrix-%1").arg(QLatin1String(c.name)),
                                              renderWidget(m.get()));
        EXPECT_FALSE(path.isEmpty());
    }
}

} // namespace
