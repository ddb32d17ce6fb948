// CPopup and its popup window: entries, value codes and the bound cell, the table load, the
// keyboard grid, the placement on the screen, the channel source, and what it looks like.

#include "tests/widgets/composite/FakeFollower.h"
#include "tests/support/BindingMembers.h"
#include "tests/support/ControlFixture.h"

#include "memory/model/ElementIndex.h"
#include "widgets/composite/CPopup.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QScreen>
#include <QSignalSpy>

namespace {

// The address names the field only. The element index, kPopupChannel, is given separately to
// attach(), so a popup built by makePopup() follows the cell only once a test has called attach().
const QString kInputPatch = QStringLiteral("FEkChannelInput/kChannelIn");
constexpr int kPopupChannel = 4;

// Fixture shared by the popup tests. Most of them go the same way: put a value in the cell, build
// the popup, attach() it so that it refreshes from the cell, and call forgetSent() so that
// inputPatchSent() holds only what the popup itself causes. open() and choose() then act as the
// mouse would, and the test compares the popup, the cell and the sent values.
class PopupTest : public ControlTest
{
protected:
    // The popup is a child of the window, which owns and deletes it. Labels and address are set
    // before any attach(), so the first refresh already has entries to match the cell's value
    // against.
    CPopup* makePopup(const QString& labels, const QString& address = kInputPatch)
    {
        auto* popup = new CPopup(&window, "cPopup1");
        popup->setGeometry(10, 10, 60, 18);
        popup->setLabels(labels);
        popup->setNamedAddress(address);
        return popup;
    }
    // Reads the value now in memory. inputPatchSent() instead lists, in order, the values that
    // went out, so a test can tell "unchanged" from "written again with the same value".
    int inputPatch() { return cell(kChannelInput, 0, kPopupChannel); }
    std::vector<int32_t> inputPatchSent() { return sent(kChannelInput, 0, kPopupChannel); }

    // Presses the button as the user does: the popup window opens.
    static CPopupItem* open(CPopup* popup)
    {
        // The press opens the window; the release follows so that the button is not left down. The
        // result can be null when no window opened, so callers that use it assert it first.
        QTest::mousePress(popup, Qt::LeftButton);
        QTest::mouseRelease(popup, Qt::LeftButton);
        return popup->popupItem();
    }
    // Clicks a cell of the open window; the window is gone afterwards.
    void choose(CPopup* popup, int index)
    {
        // ASSERT_NE leaves only this helper, not the calling test, and needs a function returning
        // void. That is why the helper hands nothing back.
        CPopupItem* item = popup->popupItem();
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item->cell(index), Qt::LeftButton);
        // The window is deleted later, and no event loop runs here to do it, so the deferred
        // deletes are flushed by hand. Without this the check for a null popupItem() could still
        // find the old window. settle() comes before the return so that callers can read the cell
        // and the sent values at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.settle();
        EXPECT_EQ(popup->popupItem(), nullptr) << "a choice closes the window";
    }
    // Joins with a bar, not a semicolon, so that an entry wrongly holding an unsplit "A;B" would
    // show up in the comparison.
    static QString entries(const CPopup* popup) { return popup->labelList().join(QLatin1Char('|')); }
};

TEST_F(PopupTest, LabelsAreSplitAtSemicolonsWithoutEmptyEntries)
{
    CPopup* popup = makePopup(QStringLiteral("A;;B"));
    EXPECT_EQ(popup->entryCount(), 2);
    EXPECT_EQ(entries(popup), QStringLiteral("A|B"));
    EXPECT_EQ(popup->labels(), QStringLiteral("A;B"));
    // Splitting the labels selects nothing: without a cell value or a selection the index stays at
    // -1 instead of falling to entry 0.
    EXPECT_EQ(popup->currentIndex(), -1);
}

TEST_F(PopupTest, ATableLoadsOnceAtTheFirstUseAndReadsNegativeAfterwards)
{
    CPopup* popup = makePopup(QStringLiteral("form;texts"));
    popup->setTableId(5);
    attach(kPopupChannel);
    // The spy starts after setTableId(5) and attach(), so the 5 it records first comes from the
    // load itself and not from setting the id.
    QSignalSpy ids(popup, &CPopup::updateTableId);
    QStringList table;
    ASSERT_TRUE(f.api->valueLabels(5, table));
    // An empty table would make the comparison below prove little, so the test stops here if the
    // API has no texts for table 5.
    ASSERT_FALSE(table.isEmpty());

    // This is the first use that triggers the load: the form's two labels are replaced by the
    // table's, and the id turns from 5 to -5. The negative sign marks the table as read, which is
    // why the labels set next survive setSelection(1).
    popup->setSelection(0);
    EXPECT_EQ(popup->labelList(), table);
    EXPECT_EQ(popup->tableId(), -5);
    popup->setLabels(QStringLiteral("kept;by;the;form"));
    popup->setSelection(1);
    EXPECT_EQ(entries(popup), QStringLiteral("kept|by|the|form")) << "a loaded table is not loaded again";
    ASSERT_GE(ids.size(), 2);
    EXPECT_EQ(ids[0][0].toInt(), 5);
    EXPECT_EQ(ids[1][0].toInt(), -5);

    // A table the memory API does not have leaves the form's labels.
    popup->setTableId(3);
    popup->setSelection(2);
    EXPECT_EQ(entries(popup), QStringLiteral("kept|by|the|form"));
    // The id turns negative even though nothing was found.
    EXPECT_EQ(popup->tableId(), -3);
}

TEST_F(PopupTest, TheCellsValueCodePicksTheEntryAndAChoiceWritesTheEntrysCode)
{
    // The value is set before attach() and the spy is created before it too, so the one change
    // counted below is the refresh that attach() causes.
    editorSets(kChannelInput, 0, kPopupChannel, 2);
    CPopup* popup = makePopup(QStringLiteral("NONE;AD1;AD2;AD3"));
    QSignalSpy changes(popup, qOverload<int>(&CPopup::selectionChanged));
    attach(kPopupChannel);
    forgetSent();
    EXPECT_EQ(popup->currentIndex(), 2);
    EXPECT_EQ(popup->text(), QStringLiteral("AD2"));
    EXPECT_EQ(changes.size(), 1) << "the refresh announces the entry it shows";
    EXPECT_TRUE(inputPatchSent().empty()) << "a refresh writes nothing back";

    CPopupItem* item = open(popup);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->selectedIndex(), 2);
    EXPECT_EQ(item->cell(2)->look(), CPopupLabel::kSelected);
    // Without removed entries the value code equals the position, so choosing cell 3 writes 3, and
    // exactly once.
    choose(popup, 3);
    EXPECT_EQ(inputPatch(), 3);
    EXPECT_EQ(inputPatchSent(), (std::vector<int32_t>{3}));
    EXPECT_EQ(popup->text(), QStringLiteral("AD3"));

    // The console changes the patch: the popup follows without writing, and so does its open
    // window.
    item = open(popup);
    ASSERT_NE(item, nullptr);
    consoleSets(kChannelInput, 0, kPopupChannel, 1);
    // The window opened above stays open while the console changes the cell. Its selection must
    // move from cell 3 to cell 1, with the old cell going back to normal, while the sent list
    // still holds only the earlier 3.
    EXPECT_EQ(popup->text(), QStringLiteral("AD1"));
    EXPECT_EQ(item->selectedIndex(), 1);
    EXPECT_EQ(item->cell(1)->look(), CPopupLabel::kSelected);
    EXPECT_EQ(item->cell(3)->look(), CPopupLabel::kNormal);
    EXPECT_EQ(inputPatchSent(), (std::vector<int32_t>{3}));
    item->cancelClose();
}

TEST_F(PopupTest, UndoAndTheDefaultWriteThroughTheSelection)
{
    // This 2 is the value the snapshot holds and the undo must bring back. The snapshot has to be
    // taken before choose() writes 4; taken later, it would hold 4 and the undo would change
    // nothing.
    editorSets(kChannelInput, 0, kPopupChannel, 2);
    CPopup* popup = makePopup(QStringLiteral("NONE;AD1;AD2;AD3;AD4;AD5;AD6"));
    attach(kPopupChannel);
    forgetSent();
    EXPECT_EQ(popup->numDefaultKind(), 0) << "a Ctrl+click does not reset a popup";
    EXPECT_TRUE(popup->undoEnable());

    // The editor's event filter takes a snapshot of the cell at the press: one undo step.
    f.api->pushUndoBuffer(TMemProxy::snapshotToBuffer(popup, 0), true, true, false);
    open(popup);
    choose(popup, 4);
    EXPECT_EQ(inputPatch(), 4);
    f.api->doUndo();
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(inputPatch(), 2);
    EXPECT_EQ(popup->text(), QStringLiteral("AD2"));
    EXPECT_EQ(inputPatchSent(), (std::vector<int32_t>{4, 2})) << "the undo reaches the console";

    popup->setToDefault(0);
    f.settle();
    const int byDefault = f.api->getDefault(kChannelInput, 0, kPopupChannel);
    EXPECT_EQ(inputPatch(), byDefault);
    // The default can be a code with no entry here. With seven entries the codes run from 0 to 6,
    // so a default of 7 or more is still written to the cell but shows as index -1.
    EXPECT_EQ(popup->currentIndex(), byDefault < popup->entryCount() ? byDefault : -1);
}

TEST_F(PopupTest, TwoEntriesWithOneTextAreNeverTakenForEachOther)
{
    // The second "AD1" stands for code 3, the first for code 1.
    editorSets(kChannelInput, 0, kPopupChannel, 3);
    CPopup* popup = makePopup(QStringLiteral("NONE;AD1;AD2;AD1"));
    attach(kPopupChannel);
    forgetSent();
    // Looking the entry up by its text would give 1, the first "AD1". Index 3 shows that the value
    // code decides.
    ASSERT_EQ(popup->currentIndex(), 3);

    CPopupItem* item = open(popup);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->selectedIndex(), 3);
    EXPECT_EQ(item->cell(1)->look(), CPopupLabel::kNormal);
    EXPECT_EQ(item->cell(3)->look(), CPopupLabel::kSelected);
    choose(popup, 3);
    EXPECT_TRUE(inputPatchSent().empty()) << "opening and choosing the shown entry writes nothing";
    EXPECT_EQ(inputPatch(), 3);

    open(popup);
    // The text stays "AD1" but the code goes from 3 to 1, so this choice must be written, unlike
    // the one before it.
    choose(popup, 1);
    EXPECT_EQ(inputPatchSent(), (std::vector<int32_t>{1}));
}

TEST_F(PopupTest, AValueWithoutAnEntryShowsNoEntryAndDisabledShowsDashes)
{
    editorSets(kChannelInput, 0, kPopupChannel, 2);
    CPopup* popup = makePopup(QStringLiteral("NONE;AD1;AD2"));
    attach(kPopupChannel);
    ASSERT_EQ(popup->text(), QStringLiteral("AD2"));
    // Created after the first refresh, so the count of 0 below concerns only the change to a value
    // without an entry: that change updates the text but announces no selection.
    QSignalSpy changes(popup, qOverload<int>(&CPopup::selectionChanged));
    forgetSent();

    consoleSets(kChannelInput, 0, kPopupChannel, 7);
    EXPECT_EQ(popup->currentIndex(), -1);
    EXPECT_EQ(popup->text(), QStringLiteral("---"));
    EXPECT_EQ(changes.size(), 0);
    EXPECT_TRUE(inputPatchSent().empty());
    CPopupItem* item = open(popup);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->selectedIndex(), -1);
    item->cancelClose();

    popup->setSelectText(9);
    EXPECT_EQ(popup->text(), QStringLiteral("---")) << "shown as no entry, not as entry 0";
    popup->setSelectText(1);
    EXPECT_EQ(popup->text(), QStringLiteral("AD1"));
    EXPECT_TRUE(inputPatchSent().empty()) << "setSelectText only shows";

    popup->setEnabled(false);
    EXPECT_EQ(popup->text(), QStringLiteral("---"));
    popup->setEnabled(true);
    // Disabling hides the text but does not drop the entry, so enabling brings AD1 back without
    // another refresh.
    EXPECT_EQ(popup->text(), QStringLiteral("AD1"));
}

TEST_F(PopupTest, TheArrowKeysWalkTheGridAndReturnChooses)
{
    // With 10 entries in 4 columns the rows are 0-3, 4-7 and 8-9, so columns 0 and 1 have three
    // cells and columns 2 and 3 only two. Up from a top cell goes to the lowest cell of the column
    // to its left: from 2 to 9, from 3 to 6, and from 0 round to 7. Down from 9 goes to 2, the top
    // of the next column, while down from 7, in the last column, expects 4.
    struct Case
    {
        const char* what;
        int entries;
        int columns;
        int from;
        int key;
        int to; // the hover afterwards; -1 none
    };
    static const Case kCases[] = {
        {"up one row", 10, 4, 6, Qt::Key_Up, 2},
        {"up from the top row, past the short last row", 10, 4, 3, Qt::Key_Up, 6},
        {"up from the top row into the last row", 10, 4, 2, Qt::Key_Up, 9},
        {"up from the first entry", 10, 4, 0, Qt::Key_Up, 7},
        {"down from the last entry", 10, 4, 9, Qt::Key_Down, 2},
        {"down from the bottom of a column", 10, 4, 7, Qt::Key_Down, 4},
        {"down one row", 10, 4, 1, Qt::Key_Down, 5},
        {"left wraps to the end", 10, 4, 0, Qt::Key_Left, 9},
        {"right wraps to the start", 10, 4, 9, Qt::Key_Right, 0},
        {"up in a single row goes nowhere", 3, 12, 0, Qt::Key_Up, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QStringList labels;
        for (int i = 0; i < c.entries; ++i)
            labels << QStringLiteral("E%1").arg(i);
        // A fresh popup on the stack for each case, so no hover or selection carries over. It is
        // destroyed at the end of the round, which also takes it off its parent window.
        CPopup popup(&window, "grid");
        popup.setLabels(labels.join(QLatin1Char(';')));
        popup.setColumnsCount(c.columns);
        // Sets the start cell for the keys without a bound cell: with nothing hovered yet, the
        // first key moves from the shown entry.
        popup.setSelectText(c.from);
        popup.dynamicPopup();
        CPopupItem* item = popup.popupItem();
        ASSERT_NE(item, nullptr);
        QTest::keyClick(item, Qt::Key(c.key));
        EXPECT_EQ(item->hoverIndex(), c.to);
        // With -1 there is no cell to look at. Otherwise the hovered cell must still look normal,
        // since only the entry that was shown at opening counts as selected.
        if (c.to >= 0) {
            EXPECT_EQ(item->cell(c.to)->look(), CPopupLabel::kNormal) << "hover is not selection";
        }
    }

    // Keys move from the hovered cell on, and Return chooses it.
    editorSets(kChannelInput, 0, kPopupChannel, 0);
    CPopup* popup = makePopup(QStringLiteral("NONE;AD1;AD2;AD3;AD4"));
    attach(kPopupChannel);
    forgetSent();
    CPopupItem* item = open(popup);
    ASSERT_NE(item, nullptr);
    // The first key starts from the selected entry 0 and hovers 1; the second starts from the
    // hover and reaches 2. Had both started from the selection, the hover would stay at 1.
    QTest::keyClick(item, Qt::Key_Right);
    QTest::keyClick(item, Qt::Key_Right);
    EXPECT_EQ(item->hoverIndex(), 2);
    QTest::keyClick(item, Qt::Key_Return);
    // Return closes the window as a click does, so its deferred delete is flushed here before
    // popupItem() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(inputPatchSent(), (std::vector<int32_t>{2}));
    EXPECT_EQ(popup->popupItem(), nullptr);
}

TEST_F(PopupTest, TheWindowIsMovedIntoTheVisibleArea)
{
    // Each case is worked out against this area. A window at y 550 and 100 high would end at 650,
    // 50 too low, so it moves to 500. One that is 700 high cannot fit in 600: lining up the
    // bottoms would give -100, but the top wins and it stays at 0.
    const QRect area(0, 0, 800, 600);
    struct Case
    {
        const char* what;
        QRect window;
        QPoint at;
    };
    static const Case kCases[] = {
        {"inside stays", QRect(100, 100, 200, 100), QPoint(100, 100)},
        {"below the bottom moves up to meet it", QRect(100, 550, 200, 100), QPoint(100, 500)},
        {"past the right edge moves left", QRect(700, 100, 200, 100), QPoint(600, 100)},
        {"above the top moves down", QRect(100, -20, 200, 100), QPoint(100, 0)},
        {"taller than the area keeps its top at the top", QRect(100, 50, 200, 700), QPoint(100, 0)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CPopupItem::fittedPosition(c.window, area), c.at);
    }

    // A popup opened below a button at the bottom of the screen sits on the screen's bottom.
    CPopup* popup = makePopup(QStringLiteral("A;B;C;D;E;F;G;H;I;J;K;L;M;N;O;P;Q;R;S;T;U;V;W;X"));
    window.show();
    const QRect available = window.screen()->availableGeometry();
    // QRect::bottom() is top plus height minus 1, hence the + 1. With a bottom of 599 and a height
    // of 400 the window goes to y 200 and covers rows 200 to 599.
    window.move(available.left() + 20, available.bottom() - window.height() + 1);
    popup->move(10, window.height() - popup->height());
    CPopupItem* item = open(popup);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->geometry().bottom(), available.bottom());
    // The window would normally start just under the button; its top must now lie higher than that
    // point, which shows it was moved up and not cut off.
    EXPECT_LT(item->geometry().top(), popup->mapToGlobal(QPoint(0, popup->height())).y());
    item->cancelClose();
}

TEST_F(PopupTest, PressingAgainReplacesTheWindowWithOneOfTheCurrentLabels)
{
    CPopup* popup = makePopup(QStringLiteral("A;B"));
    // A QPointer turns null when its object is destroyed. No deferred deletes are flushed before
    // it is checked, so it proves that the second press deletes the first window directly.
    QPointer<CPopupItem> first = open(popup);
    ASSERT_FALSE(first.isNull());
    popup->setLabels(QStringLiteral("A;B;C"));
    CPopupItem* second = open(popup);
    EXPECT_TRUE(first.isNull()) << "the old window is deleted at once";
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->count(), 3);
}

TEST_F(PopupTest, ClosingTheWindowReleasesTheButtonItKeptPressed)
{
    CPopup* popup = makePopup(QStringLiteral("A;B"));
    // The close must be announced once, and the button released, straight from cancelClose(); only
    // the check for the missing window needs the deferred deletes flushed.
    QSignalSpy closes(popup, &CPopup::closePopup);
    // The window takes the mouse at the press, so the button never sees its release.
    QTest::mousePress(popup, Qt::LeftButton);
    ASSERT_NE(popup->popupItem(), nullptr);
    EXPECT_TRUE(popup->isDown());
    popup->popupItem()->cancelClose();
    EXPECT_FALSE(popup->isDown());
    EXPECT_EQ(closes.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(popup->popupItem(), nullptr);
}

TEST_F(PopupTest, AFormThatDeletesThePopupOnItsSelectionTakesTheWindowAlong)
{
    // A form rebuilds its page, popup included, when a popup's selection changes.
    struct Case
    {
        const char* what;
        bool byKey;
    };
    static const Case kCases[] = {{"a click on a cell", false}, {"Return on the hovered cell", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // No cell is attached, so the choice only emits selectionChanged, and the connected lambda
        // deletes the popup in the middle of that signal. Code that runs after the emit, in the
        // popup or its window, must therefore not touch the popup again.
        QPointer<CPopup> popup = new CPopup(&window, "rebuilt");
        popup->setLabels(QStringLiteral("A;B;C"));
        QObject::connect(popup.data(), qOverload<int>(&CPopup::selectionChanged), &window,
                         [&popup](int) { delete popup.data(); });
        QPointer<CPopupItem> item = open(popup);
        ASSERT_FALSE(item.isNull());
        if (c.byKey) {
            QTest::keyClick(item, Qt::Key_Right);
            QTest::keyClick(item, Qt::Key_Return);
        } else {
            // choose() cannot be used here: after the click it calls popup->popupItem(), and by
            // then the popup is gone.
            QTest::mouseClick(item->cell(1), Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(popup.isNull());
        EXPECT_TRUE(item.isNull()) << "the window goes with its popup";
    }
}

TEST_F(PopupTest, AChannelSourceTakesThePlaceOfTheCell)
{
    // A popup still following the cell would show index 1 after attach(), so the -1 expected below
    // tells the two sources apart.
    editorSets(kChannelInput, 0, kPopupChannel, 1);
    auto* follower = new CFakeFollower(&window, 3);
    QStringList channels;
    for (int i = 0; i < 16; ++i)
        channels << QStringLiteral("CH%1").arg(i + 1);
    CPopup* popup = makePopup(channels.join(QLatin1Char(';')));
    popup->setChannelSource(follower);
    attach(kPopupChannel);
    forgetSent();
    EXPECT_EQ(popup->currentIndex(), -1) << "memory notifications are ignored";

    open(popup);
    choose(popup, 7);
    // The follower is given the position, counted from 0, while the labels count from 1: cell 7
    // moves it to 7 and shows "CH8".
    EXPECT_EQ(follower->moves, (std::vector<int>{7}));
    EXPECT_EQ(popup->text(), QStringLiteral("CH8"));
    EXPECT_TRUE(inputPatchSent().empty()) << "the cell is not written";

    // The follower's own moves show in the popup.
    follower->changeChannel(2);
    EXPECT_EQ(popup->currentIndex(), 2);
    // Clearing the source must also cut the link back: the follower goes on to 5, but the popup
    // keeps showing 2.
    popup->setChannelSource(nullptr);
    follower->changeChannel(5);
    EXPECT_EQ(popup->currentIndex(), 2);
}

TEST_F(PopupTest, AChannelSelectPopupMovesTheWindowsFollowerByValueCode)
{
    // The follower is never handed to the popup. It is only a child of the same window, and the
    // popup has to find it there because of its kind.
    auto* follower = new CFakeFollower(&window, 0);
    CPopup* popup = makePopup(QStringLiteral("CH1;CH2;CH3;CH4;CH5"));
    popup->popupKind = int(PopupKind::kChannelSelect);
    popup->removeMenuEntry(1); // codes 0, 2, 3, 4
    attach(kPopupChannel);
    forgetSent();
    open(popup);
    choose(popup, 2);
    // Cell 2 is the third entry left, "CH4", whose code is 3. A move to 2 would mean that the
    // position was used instead of the code.
    EXPECT_EQ(follower->moves, (std::vector<int>{3}));
    EXPECT_TRUE(inputPatchSent().empty());
}

TEST_F(PopupTest, ValueCodesSurviveRemovedEntriesAndGroupsSwapCodes)
{
    CPopup popup(&window, "codes");
    QStringList labels;
    for (int i = 0; i < 120; ++i)
        labels << QStringLiteral("E%1").arg(i);
    popup.setLabels(labels.join(QLatin1Char(';')));
    // While no entry has been removed the popup keeps no codes, and the code is simply the
    // position. The first removal creates them, even when it takes the last entry and shifts
    // nothing.
    EXPECT_FALSE(popup.hasValueCodes());
    EXPECT_EQ(popup.valueCodeAt(7), 7);
    popup.removeMenuEntry(119);
    ASSERT_TRUE(popup.hasValueCodes());
    EXPECT_EQ(popup.entryCount(), 119);

    // The arguments are the first and last position and the first new code: positions 111-114 get
    // 105-108, then positions 105-108 get 111-114. Because positions and not codes pick the
    // entries, the second call does not disturb what the first one wrote, and the two groups end
    // up swapped.
    popup.renumberValueCodes(111, 114, 105);
    popup.renumberValueCodes(105, 108, 111);
    std::vector<int> codes;
    for (int i = 104; i <= 115; ++i)
        codes.push_back(popup.valueCodeAt(i));
    EXPECT_EQ(codes, (std::vector<int>{104, 111, 112, 113, 114, 109, 110, 105, 106, 107, 108, 115}));

    popup.removeMenuEntry(2);
    EXPECT_EQ(popup.valueCodeAt(2), 3) << "the others keep their codes";
    // After entry 2 is gone, position 2 holds code 3, so indexOfValue(3) is 2, and code 2 has no
    // entry and gives -1.
    EXPECT_EQ(popup.indexOfValue(3), 2);
    EXPECT_EQ(popup.indexOfValue(2), -1);
    EXPECT_EQ(popup.valueCodeAt(500), 0) << "outside the entries counts as entry 0";
    popup.clearValueCodes();
    EXPECT_EQ(popup.valueCodeAt(2), 2);
}

TEST_F(PopupTest, Gallery)
{
    editorSets(kChannelInput, 0, kPopupChannel, 2);
    CPopup* popup = makePopup(QStringLiteral("NONE;AD1;AD2;AD3;AD4;AD5;AD6;AD7;AD8;AD9"));
    popup->setColumnsCount(4);
    setPaletteBackgroundColor(popup, QColor(49, 50, 119));
    attach(kPopupChannel);
    CGallerySheet sheet(QStringLiteral("composite/CPopup"));
    sheet.setZoom(2);
    // Each state is added to the sheet before the next one is set, because the same popup serves
    // for all of them.
    sheet.add(QStringLiteral("entry AD2"), popup);
    popup->setEnabled(false);
    sheet.add(QStringLiteral("disabled"), popup);
    popup->setEnabled(true);
    consoleSets(kChannelInput, 0, kPopupChannel, 40);
    sheet.add(QStringLiteral("value without entry"), popup);
    // Code 40 has no entry among the ten, so the cell goes back to 2 first; otherwise the window
    // would open with nothing selected.
    consoleSets(kChannelInput, 0, kPopupChannel, 2);
    CPopupItem* item = open(popup);
    ASSERT_NE(item, nullptr);
    item->hoverLabel(item->cell(5));
    sheet.add(QStringLiteral("window, AD2 selected, AD5 hovered"), item);
    item->cancelClose();
    EXPECT_EQ(sheet.count(), 4);
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST(PopupBinding, DeclaresTheBindingsMembersInItsOwnMetaObject)
{
    QWidget owner;
    // The owner deletes the popup at the end of the test. No fixture is needed, since only the
    // declared members are examined and no cell is bound.
    expectBindingMembers(CPopup::staticMetaObject, new CPopup(&owner));
}

} // namespace
