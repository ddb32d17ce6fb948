// The library list over the real libraries: its rows, the in-place title editor and the patch-link
// popup driven by mouse and keys, the window's commands on the selected rows with the library
// messages, and pictures of every kind in the gallery.

#include "LibraryTestSupport.h"

#include "tests/support/Gallery.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "widgets/composite/CPopup.h"
#include "windows/library/CLibListItem.h"
#include "windows/library/CLibOperatorFileGen.h"
#include "windows/library/CLibTitleEdit.h"
#include "windows/library/CLibraryList.h"
#include "windows/library/LibraryKinds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <utility>

namespace {


// Message boxes answered at once; a test may act while one is up, as a nested event loop would let
// the user.
class BoxesWithAction final : public IDialogRunner
{
public:
    // Message boxes are recorded and answered without being shown, so a test never waits for a
    // click. Any other dialog goes on to the standard runner.
    int exec(QDialog& dialog) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            texts.push_back(box->text());
            captions.push_back(box->windowTitle());
            icons.push_back(box->icon());
            // The action is taken out of the member before it is called. It therefore runs once,
            // and a box raised from within it does not start it again.
            if (whileShown)
                std::exchange(whileShown, {})();
            return QMessageBox::Ok;
        }
        return standardDialogRunner().exec(dialog);
    }
    std::vector<QString> texts;
    std::vector<QString> captions;
    std::vector<QMessageBox::Icon> icons;
    std::function<void()> whileShown;
};

// Puts a file list and a console list side by side in one window, as each other's peer, over the
// fixture's api and disk. Tests drive them by mouse, keys or direct calls and read the outcome
// from row states, titles and the recorded boxes.
class LibraryListTest : public LibraryOperatorFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because the lists are handed its api and disk below.
        LibraryOperatorFixture::SetUp();
        api->setDialogRunner(&boxes);
        window.resize(760, 420);
        file = new CLibraryList(&window, "fileList");
        internal = new CLibraryList(&window, "internalList");
        file->setGeometry(0, 0, 370, 400);
        internal->setGeometry(380, 0, 370, 400);
        // Both lists share one undo manager, so a step made in either pane lands on the same
        // stack.
        for (CLibraryList* list : {file, internal}) {
            list->setServer(api.get());
            list->setUndoManager(&disk);
        }
        file->setInternalMode(false);
        file->setPeerList(internal);
        internal->setPeerList(file);
        // The kind is set last, once the server, the mode and the peers are in place for the
        // operators it brings.
        showKind(kLibraryChannel);
    }
    void TearDown() override
    {
        // The lists point to the api and the disk, so they go before the base tears down. Deleting
        // them here also takes them out of `window`, which would otherwise delete them as its
        // children.
        delete file;
        delete internal;
        LibraryOperatorFixture::TearDown();
    }
    void showKind(int kind)
    {
        const LibraryKindInfo* info = libraryKindInfo(kind);
        internal->setLibraryKind(kind);
        // The console list has one row fewer than its operator has entries, and none when the kind
        // has no operator.
        internal->setRowNumber(internal->libOperator() ? internal->libOperator()->entryCount() - 1 : 0);
        file->setLibraryKind(kind);
        file->setRowNumber(info->fileEntries);
        // The link cells belong to scenes only; for other kinds they are switched off in both
        // lists.
        for (CLibraryList* list : {file, internal})
            list->setPatchLinkShow(kind == kLibraryScene);
    }
    // A widget gets the keyboard focus only in an active window, so the window is waited for
    // first. False means the window or the focus did not arrive in time, and the caller should
    // stop there.
    bool showAndFocus(CLibraryList* list)
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        list->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([&] { return list->hasFocus(); }, 5000);
    }
    // A click on a row's title cell, in the viewport's coordinates.
    static void clickRow(CLibraryList* list, int row, Qt::KeyboardModifiers held = Qt::NoModifier, int x = 60)
    {
        // `rowTop` counts from the list's edge while the mouse event counts from the viewport's,
        // so the viewport's offset is subtracted. Half a row height puts the click in the middle
        // of the row.
        const QPoint at(x - list->viewport()->x(), list->rowTop(row) - list->viewport()->y() + list->rowHeight() / 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, held, at);
    }
    // The first row of the internal list in that state; -1 when none.
    int firstRow(ELibRowState state)
    {
        // Asking for a row by its state keeps the tests free of fixed row numbers, which differ
        // between the kinds.
        for (int row = 0; row < internal->rowNumber(); ++row)
            if (internal->rowState(row) == state)
                return row;
        return -1;
    }
    void storeAt(CLibraryList* list, int row)
    {
        // The row stays selected after the store, so a command such as `setProtectSelected` right
        // after this call works on the same row.
        list->updateSelection(row, 1);
        list->storeEntries();
    }

    BoxesWithAction boxes;
    QWidget window;
    CLibraryList* file = nullptr;
    CLibraryList* internal = nullptr;
};

TEST(LibraryMessages, ResultCodesMapToTheirMessages)
{
    struct Case
    {
        const char* what;
        int code;
        bool forStore;
        int message;
        bool debugLine;
    };
    // The same code can mean two things: -17 gives 12 for a store and 1 for a recall. The last
    // case is -17 kept as 16 unsigned bits: 0xFFEF is 65519, and 65519 - 65536 = -17, so it must
    // give 12 as well.
    static const Case kCases[] = {
        {"success", 0, false, -1, false},
        {"read only", -5, false, 0, false},
        {"different kinds", -7, false, 5, false},
        {"protected", -11, true, 2, false},
        {"effect not allowed", -12, false, 8, false},
        {"effect not placeable", -13, false, 8, false},
        {"no automix memory", -15, false, 11, false},
        {"nothing to store", -17, true, 12, false},
        {"empty recall", -17, false, 1, false},
        {"no room", -1, false, -1, true},
        {"not supported", -3, true, -1, true},
        {"a status taken as 16 bits", 0xFFEF, true, 12, false},
    };
    // Static, because the handler lambda has to convert to a plain function pointer and so cannot
    // capture.
    static QStringList lines;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; });
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Cleared for each code, so that a line left by an earlier case cannot satisfy this one.
        lines.clear();
        EXPECT_EQ(CLibraryList::resultToMessage(c.code, c.forStore), c.message);
        // Both success and an error without a box give -1; only the debug line tells them apart.
        EXPECT_EQ(lines.contains(QStringLiteral("An error occurred by this library operation")), c.debugLine);
    }
    qInstallMessageHandler(previous);
    // Ties two of the numbers above to their texts, so that reordering the table would be noticed.
    EXPECT_STREQ(kLibraryMessages[12], "No Data to be stored.");
    EXPECT_STREQ(kLibraryMessages[1], "Selected Library is empty.");
}

TEST_F(LibraryListTest, MessagesOutsideTheTableShowNothingAndOthersAreCriticalBoxesCaptionedByTheEditor)
{
    // 12 is a number in use, so 13 tests the upper end of the table and -1 the lower. -1 matters
    // most, as it is what `resultToMessage` gives for "no box".
    internal->showLibraryMessage(13);
    internal->showLibraryMessage(-1);
    EXPECT_TRUE(boxes.texts.empty());
    internal->showLibraryMessage(6);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("This channel has no Gate data."));
    EXPECT_EQ(boxes.captions[0], QStringLiteral("KR7310"));
    EXPECT_EQ(boxes.icons[0], QMessageBox::Critical);
}

TEST_F(LibraryListTest, TheGateKindRefusesChannelsWithoutGatesAndTheCompressorKindTakesThem)
{
    struct Case
    {
        const char* what;
        int strip;
    };
    // Three sorts of strip without a gate. Each one is tried with the gate kind first and then
    // with the compressor kind, which must accept it.
    static const Case kCases[] = {{"AUX 1", 48}, {"bus 3", 58}, {"stereo", 64}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        boxes.texts.clear();
        // The strip is selected before the kind is shown, so both commands below meet a target
        // without a gate.
        selectChannel(c.strip);
        showKind(kLibraryGate);
        const int empty = firstRow(kRowEmpty);
        ASSERT_GE(empty, 0);
        storeAt(internal, empty);
        EXPECT_EQ(internal->rowState(empty), kRowEmpty);
        internal->recallEntry(0, kAllFlags);
        // Two boxes with the same text: one from the refused store, one from the refused recall of
        // row 0.
        EXPECT_EQ(boxes.texts, (std::vector<QString>(2, QStringLiteral("This channel has no Gate data."))));
        // A refusal must leave no step behind, or the next undo would appear to do nothing.
        EXPECT_EQ(disk.undoDepth(), 0);

        boxes.texts.clear();
        showKind(kLibraryCompressor);
        const int compEmpty = firstRow(kRowEmpty);
        storeAt(internal, compEmpty);
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(internal->rowState(compEmpty), kRowHasData);
        // The row was left selected by `storeAt`, so this empties it again and the next strip
        // starts from an empty row.
        internal->clearSelectedEntries();
    }
}

TEST_F(LibraryListTest, StoringIntoThreeSelectedRowsIsOneUndoStep)
{
    const int first = firstRow(kRowEmpty);
    ASSERT_GE(first, 0);
    selectChannel(6);
    setFader(6, 777);
    // The selection is made with real mouse clicks here, so the list has to be visible and
    // focused.
    ASSERT_TRUE(showAndFocus(internal));
    clickRow(internal, first);
    // Shift extends the selection from the clicked row: two clicks two rows apart select three
    // rows.
    clickRow(internal, first + 2, Qt::ShiftModifier);
    ASSERT_EQ(internal->selectedRows(), (QList<int>{first, first + 1, first + 2}));
    internal->storeEntries();
    auto* op = internal->libOperator();
    // Reads the fader level stored in each of the three entries. Rows are turned into entry
    // numbers first, as the operator does not count by row; an emptied entry reads as -1.
    const auto levels = [&] {
        std::vector<int> out;
        for (int row = first; row < first + 3; ++row)
            out.push_back(storedFader(*op, op->rowToNumber(row)));
        return out;
    };
    EXPECT_EQ(levels(), (std::vector<int>{777, 777, 777}));
    // A single undo has to empty all three rows. If each row were its own step, two of them would
    // still read 777.
    internal->undo();
    EXPECT_EQ(levels(), (std::vector<int>{-1, -1, -1}));
    // Undoing once more reverses the undo, so the three levels come back together.
    internal->undo();
    EXPECT_EQ(levels(), (std::vector<int>{777, 777, 777}));
}

TEST_F(LibraryListTest, ProtectingFiveRowsIsOneUndoStep)
{
    const int first = firstRow(kRowEmpty);
    selectChannel(1);
    // The arguments are the first row and the number of rows; the store and the protection both
    // work on this selection of five.
    internal->updateSelection(first, 5);
    internal->storeEntries();
    internal->setProtectSelected(true);
    for (int row = first; row < first + 5; ++row)
        EXPECT_EQ(internal->rowState(row), kRowProtected);
    EXPECT_TRUE(internal->selectionProtected());
    // One undo lifts the protection from the five rows but leaves their data, as the store before
    // it was a separate step.
    internal->undo();
    for (int row = first; row < first + 5; ++row)
        EXPECT_EQ(internal->rowState(row), kRowHasData);
}

TEST_F(LibraryListTest, ACommandArrivingWhileAnotherRunsIsDropped)
{
    const int row = firstRow(kRowEmpty);
    selectChannel(2);
    storeAt(internal, row);
    // Protection makes the next store fail with a message, which is the moment the test needs to
    // send a second command.
    internal->setProtectSelected(true);
    // The refused store shows its message while it still holds the list.
    boxes.whileShown = [&] { internal->setProtectSelected(false); };
    // The box appears inside this call, and the action then tries to lift the protection. The list
    // is still busy with the store, so that command is dropped and not queued; the row is still
    // protected afterwards.
    internal->storeEntries();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("Protected."));
    EXPECT_EQ(internal->rowState(row), kRowProtected);
    // The same command works once the store has returned, so it was the running store that stopped
    // it before.
    internal->setProtectSelected(false);
    EXPECT_EQ(internal->rowState(row), kRowHasData);
}

TEST_F(LibraryListTest, FileModeGivesEachKindItsExtensionAndTheGeqTheBareDot)
{
    struct Case
    {
        const char* what;
        int kind;
        const char* filter;
    };
    // The GEQ kind has no extension of its own, which leaves a pattern ending in the bare dot.
    static const Case kCases[] = {
        {"scene", kLibraryScene, "Lib File( *.K9M)"},   {"effect", kLibraryEffect, "Lib File( *.K9F)"},
        {"automix", kLibraryAutomix, "Lib File( *.K9A)"}, {"GEQ", kLibraryGEQ, "Lib File( *.)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        file->setLibraryKind(c.kind);
        EXPECT_EQ(file->filterOf(0), QString::fromLatin1(c.filter));
        // Even the GEQ kind gets a file operator, although it has no extension.
        EXPECT_NE(file->libOperator(), nullptr);
    }
    // A kind without an operator must not break the list: it answers with empty rows and null
    // titles.
    file->setLibraryKind(kLibraryBusToStereo);
    EXPECT_EQ(file->libOperator(), nullptr);
    EXPECT_EQ(file->rowState(0), kRowEmpty);
    EXPECT_TRUE(file->entryTitle(0).isNull());
}

TEST_F(LibraryListTest, SettingTheRowNumberRebuildsOnlyWhenItChanges)
{
    internal->updateSelection(4, 2);
    // Setting the number it already has must leave the selection of rows 4 and 5 untouched.
    internal->setRowNumber(internal->rowNumber());
    EXPECT_EQ(internal->selectedRows(), (QList<int>{4, 5}));
    internal->setRowNumber(30);
    EXPECT_EQ(internal->rowNumber(), 30);
    // A real change rebuilds the rows, and the selection falls back to the first one.
    EXPECT_EQ(internal->selectedRows(), (QList<int>{0}));
}

TEST_F(LibraryListTest, ASecondClickOnASelectedRowEditsItsTitleInPlace)
{
    const int row = firstRow(kRowEmpty);
    selectChannel(3);
    storeAt(internal, row);
    ASSERT_TRUE(showAndFocus(internal));
    // `storeAt` has already selected this row from code, and still the first mouse click must not
    // open the editor.
    clickRow(internal, row);
    EXPECT_FALSE(internal->titleEditor()->isVisible()) << "the first click selects";
    clickRow(internal, row);
    ASSERT_TRUE(internal->titleEditor()->isVisible());
    QTest::keyClicks(internal->titleEditor(), QStringLiteral("Kick"));
    QTest::keyClick(internal->titleEditor(), Qt::Key_Return);
    EXPECT_FALSE(internal->titleEditor()->isVisible());
    // Return stores the title padded to sixteen characters: "Kick" and twelve spaces.
    EXPECT_EQ(internal->entryTitle(row), QStringLiteral("Kick            "));

    // One click is enough this time, because the row is still selected from the edit before.
    clickRow(internal, row);
    ASSERT_TRUE(internal->titleEditor()->isVisible());
    EXPECT_EQ(internal->titleEditor()->text(), QStringLiteral("Kick")) << "opens trimmed";
    // The old text is selected so that typing replaces it. Of the twenty letters only the first
    // sixteen, A to P, are kept.
    internal->titleEditor()->selectAll();
    QTest::keyClicks(internal->titleEditor(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(internal->titleEditor()->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QTest::keyClick(internal->titleEditor(), Qt::Key_Escape);
    EXPECT_FALSE(internal->titleEditor()->isVisible());
    EXPECT_EQ(internal->entryTitle(row), QStringLiteral("Kick            ")) << "Escape stores nothing";

    // Switching the kind discards what is typed.
    clickRow(internal, row);
    ASSERT_TRUE(internal->titleEditor()->isVisible());
    QTest::keyClicks(internal->titleEditor(), QStringLiteral("Snare"));
    // The kind is the one already shown. Setting it again still closes the editor and drops
    // "Snare".
    internal->setLibraryKind(kLibraryChannel);
    EXPECT_FALSE(internal->titleEditor()->isVisible());
    EXPECT_EQ(internal->entryTitle(row), QStringLiteral("Kick            "));
}

TEST_F(LibraryListTest, RowsThatCannotBeRetitledOrClicksWithModifiersOpenNoEditor)
{
    const int stored = firstRow(kRowEmpty);
    selectChannel(3);
    storeAt(internal, stored);
    // The second store moves the selection to this row, so the protection below affects it and not
    // the row before.
    const int protectedRow = stored + 1;
    storeAt(internal, protectedRow);
    internal->setProtectSelected(true);
    struct Case
    {
        const char* what;
        int row;
        Qt::KeyboardModifiers held;
    };
    // Each row fails for its own reason: nothing stored, protected by the user, or read only.
    const Case cases[] = {
        {"empty", stored + 2, Qt::NoModifier},
        {"protected", protectedRow, Qt::NoModifier},
        {"read only", firstRow(kRowReadOnly), Qt::NoModifier},
    };
    ASSERT_TRUE(showAndFocus(internal));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.row, 0);
        clickRow(internal, c.row);
        // Two clicks in a row are what opens the editor on a title that may be changed, so its
        // absence here is a real refusal.
        clickRow(internal, c.row, c.held);
        EXPECT_FALSE(internal->titleEditor()->isVisible());
        internal->editFocusOut();
    }
    // The refusal is silent: a click on such a row is an ordinary selection and must not raise a
    // box.
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(LibraryListTest, ASecondClickWithShiftOrControlHeldOpensNoEditorWhereAPlainOneDoes)
{
    const int row = firstRow(kRowEmpty);
    selectChannel(3);
    storeAt(internal, row);
    ASSERT_TRUE(showAndFocus(internal));
    // The same point as `clickRow` uses, worked out here because press and release are sent
    // separately with different keys held.
    const QPoint at(60 - internal->viewport()->x(),
                    internal->rowTop(row) - internal->viewport()->y() + internal->rowHeight() / 2);
    for (const Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier}) {
        SCOPED_TRACE(held == Qt::ShiftModifier ? "Shift" : "Control");
        // A plain click first selects the row, so that the next press would count as the second
        // click.
        clickRow(internal, row);
        internal->editFocusOut();
        // The press leaves the row selected alone; the key is down when the button comes up.
        QTest::mousePress(internal->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Only the release carries the modifier, so the list has to look at the keys when the
        // button comes up, not just when it goes down.
        QTest::mouseRelease(internal->viewport(), Qt::LeftButton, held, at);
        // Confirms that the row is still the only one selected, so the editor stays shut because
        // of the held key and not because of a changed selection.
        ASSERT_EQ(internal->selectedRows(), QList<int>{row});
        EXPECT_FALSE(internal->titleEditor()->isVisible());
        // The counter-check: without a key held, the same click on the same row does open the
        // editor.
        clickRow(internal, row);
        EXPECT_TRUE(internal->titleEditor()->isVisible());
        internal->editFocusOut();
    }
}

TEST_F(LibraryListTest, ItemTitleIsTheTitleOfTheEntryItsRowStandsFor)
{
    const int row = firstRow(kRowEmpty);
    selectChannel(3);
    storeAt(internal, row);
    // The title is stored directly, without the editor, and comes back padded: "Vocal" and eleven
    // spaces.
    internal->storeTitle(row, QStringLiteral("Vocal"));
    EXPECT_EQ(internal->itemTitle(internal->item(row)), QStringLiteral("Vocal           "));
    EXPECT_EQ(internal->item(row)->text(), QStringLiteral("Vocal           "));
    EXPECT_TRUE(internal->itemTitle(nullptr).isNull());
    // The item exists but belongs to the other pane. Taking its row number as one of this list
    // would return a wrong title.
    EXPECT_TRUE(internal->itemTitle(file->item(row)).isNull()) << "an item of the other list";
    // Without an operator there is no entry to ask, so even the list's own item gives a null
    // title.
    internal->setLibraryKind(kLibraryBusToStereo);
    EXPECT_TRUE(internal->itemTitle(internal->item(row)).isNull()) << "no operator";
}

TEST_F(LibraryListTest, SceneRowsPaintTheirStoredLinks)
{
    showKind(kLibraryScene);
    auto* op = file->libOperator();
    // Rows 1 and 2 are stored. In the file list they stand for entries 1 and 2, so the operator
    // calls below use the same numbers.
    file->updateSelection(1, 2);
    file->storeEntries();
    ASSERT_EQ(op->setInPatchLink(1, 0), kLibOk);
    ASSERT_EQ(op->setOutPatchLink(1, 1), kLibOk);
    ASSERT_EQ(op->setInPatchLink(2, 33), kLibOk);
    // Moves the selection off the rows to be compared, and the scroll position is then set to the
    // top so that they are in view.
    file->updateSelection(5, 1);
    file->verticalScrollBar()->setValue(0);
    // Unfocused, the rows show no selection.
    ASSERT_TRUE(showAndFocus(internal));
    // Both pictures are brought to the same format, because images of different formats do not
    // compare as equal.
    const QImage painted = file->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int height = file->rowHeight();
    const QPalette& colours = file->palette();
    // The cell as a row paints a text: Text on Base, centred; the frame lines above and below
    // are left out.
    const auto cellShowing = [&](const QString& text) {
        // Draws the expected cell with the list's own font and colours, so the comparison does not
        // depend on the machine's font or on a stored picture.
        QImage cell(30, height, QImage::Format_RGB32);
        cell.fill(colours.color(QPalette::Base));
        QPainter painter(&cell);
        painter.setFont(file->font());
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(QRect(0, 0, 30, height), Qt::AlignCenter, text);
        // Painting is finished before the image is copied.
        painter.end();
        return cell.copy(0, 1, 30, height - 2);
    };
    struct Case
    {
        const char* what;
        int row;
        int x;
        const char* shown;
    };
    // 258 and 308 are the left edges of the input and output link cells. The stored value is one
    // above the link shown: 33 shows as 32, 1 as 0, and 0 means no link and shows as a dash.
    static const Case kCases[] = {
        {"stored 0: no link", 1, 258, "-"},
        {"stored 1: link 0", 1, 308, "0"},
        {"stored 33: link 32", 2, 258, "32"},
        {"the untouched output link of a stored scene", 2, 308, "-"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The row's top is turned into the viewport's coordinates, and one line above and below is
        // skipped to match `cellShowing`.
        const int top = file->rowTop(c.row) - file->viewport()->y();
        EXPECT_EQ(painted.copy(c.x, top + 1, 30, height - 2), cellShowing(QString::fromLatin1(c.shown)));
    }
}

TEST_F(LibraryListTest, SceneRowsShowTheirLinksAndALinkIsChosenFromThePopup)
{
    // 0 is kept for "no link", so link 0 itself has to be stored as 1.
    EXPECT_EQ(CLibListItem::linkText(0), QStringLiteral("-"));
    EXPECT_EQ(CLibListItem::linkText(1), QStringLiteral("0"));
    EXPECT_EQ(CLibListItem::linkText(33), QStringLiteral("32"));

    showKind(kLibraryScene);
    auto* op = file->libOperator();
    file->updateSelection(2, 1);
    file->storeEntries();
    ASSERT_EQ(file->rowState(2), kRowHasData);
    ASSERT_TRUE(showAndFocus(file));

    // A link click on an empty row says so and opens nothing.
    clickRow(file, 5, Qt::NoModifier, 260);
    // An empty scene has nowhere to keep a link, so the click gives message 1 and the popup stays
    // closed.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0], QStringLiteral("Selected Library is empty."));
    EXPECT_FALSE(file->patchPopup()->isVisible());

    // x = 260 lies inside the input link cell, which starts at 258, so this click opens the popup
    // instead of selecting for a title edit.
    clickRow(file, 2, Qt::NoModifier, 260);
    ASSERT_TRUE(file->patchPopup()->isVisible());
    CPopupItem* grid = file->patchPopup()->popupItem();
    ASSERT_NE(grid, nullptr);
    // Label 33 ("32") is the stored value 33.
    grid->choose(grid->cell(33));
    // Deferred deletions are handled now, as the test does not return to an event loop that would
    // do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The operator and the list must agree on the stored value, 33, and not on the label "32".
    EXPECT_EQ(op->inPatchLink(2), 33);
    EXPECT_EQ(file->inPatchLinkOf(2), 33);
    EXPECT_FALSE(file->titleEditor()->isVisible()) << "a link click opens no title editor";

    // A press below the last row changes nothing.
    file->setRowNumber(3);
    // With three rows left, the lower part of the viewport is blank, and a point three pixels
    // above its bottom edge meets no row.
    const QList<int> before = file->selectedRows();
    QTest::mouseClick(file->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, file->viewport()->height() - 3));
    EXPECT_EQ(file->selectedRows(), before);
}

TEST_F(LibraryListTest, ASelectedRowShowsInvertedOnlyWhileItsListHasTheFocus)
{
    const int row = 3;
    internal->updateSelection(row, 1);
    ASSERT_TRUE(showAndFocus(file));
    const auto titleCell = [&](CLibraryList* list, int r) {
        // Compares only a part of the title cell: it starts after the index column, leaves out the
        // lines above and below, and so contains just text and background.
        const QImage all = list->viewport()->grab().toImage();
        const int top = list->rowTop(r) - list->viewport()->y();
        return all.copy(QRect(list->indexWidth() + 1, top + 1, 100, list->rowHeight() - 2));
    };
    // The row is selected but its list has no focus. This picture is compared with the same row
    // unselected and then with the row selected and focused.
    const QImage selectedUnfocused = titleCell(internal, row);
    // Selecting from code takes the focus, so it is handed back to the file list before the next
    // picture.
    internal->updateSelection(row + 1, 1);
    file->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->hasFocus(); }, 5000));
    EXPECT_EQ(titleCell(internal, row), selectedUnfocused) << "unfocused: drawn as unselected";

    internal->updateSelection(row, 1); // takes the focus
    ASSERT_TRUE(QTest::qWaitFor([&] { return internal->hasFocus(); }, 5000));
    EXPECT_NE(titleCell(internal, row), selectedUnfocused);
    // Text and Base swap in the title cell.
    const QImage inverted = titleCell(internal, row);
    // The pixel near the cell's corner shows background. The mask drops the alpha byte, so only
    // the colours are compared.
    EXPECT_EQ(inverted.pixelColor(1, 0).rgb() & 0xFFFFFF, QColor(165, 207, 211).rgb() & 0xFFFFFF);
    EXPECT_EQ(selectedUnfocused.pixelColor(1, 0).rgb() & 0xFFFFFF, QColor(29, 26, 43).rgb() & 0xFFFFFF);
}

TEST_F(LibraryListTest, TabAndArrowsMoveTheFocusToTheOtherPaneAndSpaceDoesNothing)
{
    ASSERT_TRUE(showAndFocus(internal));
    // Kept to show that Space neither toggles nor moves the selection.
    const QList<int> before = internal->selectedRows();
    QTest::keyClick(internal, Qt::Key_Space);
    EXPECT_EQ(internal->selectedRows(), before);
    EXPECT_TRUE(internal->hasFocus());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right}) {
        // The source is whichever list has the focus now, so the three keys go back and forth:
        // console to file, file to console, and to the file again.
        CLibraryList* from = internal->hasFocus() ? internal : file;
        CLibraryList* to = from == internal ? file : internal;
        QTest::keyClick(from, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return to->hasFocus(); }, 5000)) << key;
    }
    QTest::keyClick(internal, Qt::Key_Down);
}

TEST_F(LibraryListTest, EveryKindIsDrawnInTheGallery)
{
    struct Case
    {
        const char* name;
        int kind;
    };
    static const Case kCases[] = {
        {"Scene", kLibraryScene},          {"Channel", kLibraryChannel},        {"Gate", kLibraryGate},
        {"Compressor", kLibraryCompressor}, {"Equalizer", kLibraryEqualizer},    {"GEQ", kLibraryGEQ},
        {"Effect", kLibraryEffect},        {"InputPatch", kLibraryInputPatch}, {"OutputPatch", kLibraryOutputPatch},
        {"Automix", kLibraryAutomix},
    };
    selectChannel(2);
    // Both lists share a window, so it is shown once; `showKind` then changes their content for
    // each picture.
    ASSERT_TRUE(showAndFocus(internal));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        showKind(c.kind);
        file->updateSelection(1, 2);
        file->storeEntries();
        // A kind may have no operator. The results of the calls are not checked, because for the
        // GEQ kind they fail and its picture simply shows empty rows.
        if (auto* op = file->libOperator()) {
            op->setTitle(1, QStringLiteral("File entry"));
            op->setProtect(2, true);
            // The two scenes get different links, so a set and an unset cell appear in both link
            // columns.
            if (c.kind == kLibraryScene) {
                op->setInPatchLink(1, 4);
                op->setOutPatchLink(2, 1);
            }
        }
        // Comes after the work on the file list because it takes the focus, so the console list is
        // drawn as the focused one.
        internal->updateSelection(3, 1);
        CGallerySheet sheet(QStringLiteral("windows/library/CLibraryList_%1").arg(QLatin1String(c.name)), 2);
        sheet.add(QStringLiteral("file"), file);
        sheet.add(QStringLiteral("internal (focused)"), internal);
        sheet.save();
        // A kind that had nothing to store may have raised a box; the record is emptied before the
        // next one.
        boxes.texts.clear();
    }
}

} // namespace

// A title typed with a character the console cannot show, and one past sixteen characters: the
// characters are not taken, and the editor says why beside itself instead of staying silent.
TEST(LibraryTitleEditor, ARefusedCharacterSaysWhyBesideTheEditor)
{
    QWidget list;
    list.resize(300, 200);
    // The editor belongs to `list` and is deleted with it.
    auto* editor = new CLibTitleEdit(&list);
    editor->resize(200, 20);
    list.show();
    editor->show();
    editor->activateWindow();
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    // A tooltip is shared by the whole application, so one left from elsewhere must be gone before
    // its absence is checked.
    QToolTip::hideText();
    QTest::keyClicks(editor, QStringLiteral("Intro"));
    EXPECT_EQ(editor->text(), QStringLiteral("Intro"));
    EXPECT_FALSE(QToolTip::isVisible()) << "a sign for characters taken";
    struct Case
    {
        const char* what;
        QString typed;
        QString kept;
    };
    // The second case continues from the text the first one leaves. "Intro" has five characters,
    // so eleven of the thirteen digits fit and make sixteen; the last two are refused.
    const Case kCases[] = {
        {"a letter the console lacks", QString(QChar(0xE4)), QStringLiteral("Intro")},
        {"a seventeenth character", QStringLiteral("1234567890123"), QStringLiteral("Intro12345678901")},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Hidden again for each case, so that the sign of the first refusal does not count for the
        // second.
        QToolTip::hideText();
        // Each character as the keyboard gives it: the key with its text.
        for (const QChar ch : c.typed) {
            // The event carries the character as its text with no known key code, so the editor
            // has to judge the text alone.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor, &press);
            QApplication::sendEvent(editor, &release);
        }
        EXPECT_EQ(editor->text(), c.kept);
        // In the second case the refusals come last, after eleven accepted digits, and the sign
        // must still be up when the typing ends.
        EXPECT_TRUE(QToolTip::isVisible()) << "the character vanished without a sign";
        EXPECT_EQ(QToolTip::text(), CLibTitleEdit::refusedText());
    }
    QToolTip::hideText();
}
