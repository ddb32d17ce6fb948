/*
 * Shows one library as a scrolling list and turns mouse, keys and command calls into operations on
 * an operator chosen by kind and by side, console or file. A row becomes an entry number through
 * entryOf on its way to the operator, and refusals of a recall, store, title or link come back as
 * message boxes through showResult. setLibraryKind builds the operator, so commands do nothing
 * before it; the API and the undo document may be set before or after, since both are kept here
 * and handed on. In file mode the list is also the document that loads and saves the library file.
 */
#include "windows/library/CLibraryList.h"

#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/api/document/ISessionWindows.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CPopup.h"
#include "windows/library/BusyToken.h"
#include "windows/library/CLibListItem.h"
#include "windows/library/CLibOperatorFileAmx.h"
#include "windows/library/CLibOperatorFileGen.h"
#include "windows/library/CLibOperatorFileScene.h"
#include "windows/library/CLibOperatorIntAmx.h"
#include "windows/library/CLibOperatorIntGen.h"
#include "windows/library/CLibOperatorIntScene.h"
#include "windows/library/CLibTitleEdit.h"
#include "windows/library/LibraryKinds.h"

#include <QDataStream>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The selection swaps this pair: the text colour becomes the bar and this base colour the text on
// it.
const QColor kBaseColour(29, 26, 43);
const QColor kTextColour(165, 207, 211);

// Null for a kind without operators, so the methods that use m_operator test it first.
std::unique_ptr<CLibOperatorBasic> makeOperator(ILibOperatorOwner* owner, int kind, bool internal)
{
    if (!libraryKindHasOperators(kind))
        return nullptr;
    // The first branch is converted to the base pointer by hand, because unique_ptrs to two
    // different classes give the conditional no common type.
    if (kind == kLibraryScene)
        return internal ? std::unique_ptr<CLibOperatorBasic>(std::make_unique<CLibOperatorIntScene>(owner, kind))
                        : std::make_unique<CLibOperatorFileScene>(owner, kind);
    if (kind == kLibraryAutomix)
        return internal ? std::unique_ptr<CLibOperatorBasic>(std::make_unique<CLibOperatorIntAmx>(owner, kind))
                        : std::make_unique<CLibOperatorFileAmx>(owner, kind);
    return internal ? std::unique_ptr<CLibOperatorBasic>(std::make_unique<CLibOperatorIntGen>(owner, kind))
                    : std::make_unique<CLibOperatorFileGen>(owner, kind);
}

} // namespace

CLibraryList::CLibraryList(QWidget* parent, const char* name) : QAbstractScrollArea(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent covers the whole viewport with its own image, so Qt need not erase the background
    // first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette colours = palette();
    // The same colours go into the three groups, so a list without the focus or a disabled one
    // keeps its look.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, kBaseColour);
        colours.setColor(group, QPalette::Text, kTextColour);
        colours.setColor(group, QPalette::Highlight, kTextColour);
        colours.setColor(group, QPalette::HighlightedText, kBaseColour);
        colours.setColor(group, QPalette::Window, Qt::black);
    }
    setPalette(colours);

    m_titleEditor = new CLibTitleEdit(this, "titleEditor");
    m_patchPopup = new CPopup(this, "patchPopup");
    m_patchPopup->setFlat(true);
    QPalette popupColours = m_patchPopup->palette();
    popupColours.setColor(QPalette::Button, kTextColour);
    popupColours.setColor(QPalette::Window, kTextColour);
    popupColours.setColor(QPalette::ButtonText, kBaseColour);
    m_patchPopup->setPalette(popupColours);
    m_patchPopup->setButtonTextColor(kBaseColour);
    // Label 0 is the dash, label 1 reads 0 and label 33 reads 32: thirty-four labels in all.
    QStringList labels{QStringLiteral("-")};
    for (int link = 0; link <= 32; ++link)
        labels << QString::number(link);
    m_patchPopup->setLabels(labels.join(QLatin1Char(';')));
    m_patchPopup->setColumnsCount(6);
    m_patchPopup->setLabelSize(QSize(44, 15));
    m_patchPopup->hide();

    addFileType(QStringLiteral(".K9M"), QStringLiteral("Lib File"));

    connect(m_titleEditor, &CNameEditor::acceptEdit, this, &CLibraryList::editCREnter);
    connect(m_titleEditor, &CNameEditor::abortEdit, this, &CLibraryList::editFocusOut);
    connect(m_patchPopup, qOverload<int>(&CPopup::selectionChanged), this, &CLibraryList::patchSelected);
    connect(m_patchPopup, &CPopup::closePopup, this, &CLibraryList::closedPatchPopup);
    // The title editor is placed over one row and does not move with it, so grabbing the scroll
    // bar or changing the current row closes it.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &CLibraryList::editFocusOut);
    connect(this, &CLibraryList::highlighted, this, &CLibraryList::editFocusOut);

    m_rows.reserve(20);
    for (int row = 0; row < 20; ++row)
        m_rows.push_back(std::make_unique<CLibListItem>(this, row));
    // The flags must be sized before the first selection: selectByPointer writes m_selected at the
    // row's index without a size check of its own.
    m_selected.assign(m_rows.size(), false);
    selectByPointer(0, Qt::NoModifier);
    m_clickedItem = 0;
    layoutTitleEditor();
}

CLibraryList::~CLibraryList()
{
    // The operator's records on the shared stack no longer reach it (they guard it).
    m_operator.reset();
}

// ---- properties

void CLibraryList::setRowNumber(int rows)
{
    // A negative count is taken as 0. An unchanged count returns early and keeps the selection and
    // the scroll position.
    rows = std::max(rows, 0);
    if (rows == rowNumber())
        return;
    // An open title edit belongs to one of the rows about to be destroyed, so it is closed first.
    editFocusOut();
    m_rows.clear();
    for (int row = 0; row < rows; ++row)
        m_rows.push_back(std::make_unique<CLibListItem>(this, row));
    m_selected.assign(size_t(rows), false);
    // With -1 here the selection of row 0 below counts as a change in setCurrent and is signalled;
    // if the old current row were 0 and stayed so, highlighted would not be sent.
    m_current = -1;
    m_anchor = 0;
    m_clickedItem = rows > 0 ? 0 : -1;
    m_lastReleasedItem = -1;
    if (rows > 0)
        selectByPointer(0, Qt::NoModifier);
    updateScrollRange();
    viewport()->update();
}

void CLibraryList::setIndexWidth(int width)
{
    m_indexWidth = width;
    layoutTitleEditor();
    viewport()->update();
}

void CLibraryList::setIndexOrigin(int origin)
{
    m_indexOrigin = origin;
    viewport()->update();
}

// ---- set-up

TMemAPIBasic* CLibraryList::server() const { return m_server; }

void CLibraryList::setServer(TMemAPIBasic* api)
{
    m_server = api;
    if (m_operator)
        m_operator->setServer(api);
}

// The old document is cut off completely before the new one is taken, or its changes would still
// mark this list as modified.
void CLibraryList::setUndoManager(LibraryDiskData* data)
{
    if (m_diskData)
        disconnect(m_diskData, nullptr, this, nullptr);
    m_diskData = data;
    if (m_operator)
        m_operator->setDiskData(data);
    // Changes to the console's own library make no document dirty, so the connection is for file
    // mode.
    if (m_diskData && !m_internalMode)
        connect(m_diskData, &LibraryDiskData::dataChanged, this, &CLibraryList::dirtyDocument);
}

CLibOperatorBasic* CLibraryList::peerOperator() const { return m_peerList ? m_peerList->libOperator() : nullptr; }

void CLibraryList::setLibraryKind(int kind)
{
    m_kind = kind;
    // The old operator is destroyed before its successor is made, and its signal connections end
    // with it.
    m_operator.reset();
    m_operator = makeOperator(this, kind, m_internalMode);
    if (m_operator) {
        // A fresh operator knows neither the API nor the undo document; what the list was given
        // earlier is handed on here.
        m_operator->setServer(m_server);
        m_operator->setDiskData(m_diskData);
        connect(m_operator.get(), &CLibOperatorBasic::libraryChanged, this, &CLibraryList::redrawLibrary);
        connect(m_operator.get(), &CLibOperatorBasic::libraryMoved, this, &CLibraryList::updateSelection);
        connect(m_operator.get(), &CLibOperatorBasic::transferFailed, this, &CLibraryList::transferFailed);
    }
    editFocusOut();
    // A row of another kind is another entry: the new kind shows from its first row, selected, as
    // a list rebuilt for a new row count does, not at the place the last kind was left.
    if (rowNumber() > 0) {
        m_lastReleasedItem = -1;
        m_clickedItem = 0;
        m_current = -1;
        selectByPointer(0, Qt::NoModifier);
        verticalScrollBar()->setValue(0);
    }
    if (!m_internalMode && m_diskData) {
        // setUndoManager or an earlier change of kind may have made this connection already.
        // Without the disconnect a second one would be added, and one change would run
        // dirtyDocument twice.
        disconnect(m_diskData, &LibraryDiskData::dataChanged, this, &CLibraryList::dirtyDocument);
        connect(m_diskData, &LibraryDiskData::dataChanged, this, &CLibraryList::dirtyDocument);
        // The document is switched to the new kind before its name and path are read for the
        // caption and for saving.
        m_diskData->selectKind(kind);
        const LibraryKindInfo* info = libraryKindInfo(kind);
        setFileTypeSuffix(0, QLatin1Char('.') + QString::fromLatin1(info ? info->extension : ""));
        emit titleChange(m_diskData->fileName());
        storeFileName(m_diskData->filePath());
        setHasFileName(!m_diskData->filePath().isEmpty());
    }
    emit protectChanged();
    viewport()->update();
}

// ---- rows

CLibListItem* CLibraryList::item(int row) const
{
    // Null for a row outside the list. Other methods use this as their range check, so a stale or
    // negative row ends there without effect.
    return row >= 0 && row < rowNumber() ? m_rows[size_t(row)].get() : nullptr;
}

int CLibraryList::entryOf(int row) { return m_operator ? m_operator->rowToNumber(row) : row; }

// The order of the tests decides: an entry without data is empty whatever its flags, and one both
// read-only and protected is reported as read-only.
ELibRowState CLibraryList::rowState(int row)
{
    if (!m_operator || !item(row))
        return kRowEmpty;
    const LibEntry n = LibEntry(entryOf(row));
    if (!m_operator->hasData(n))
        return kRowEmpty;
    if (m_operator->isReadOnly(n))
        return kRowReadOnly;
    return m_operator->isProtected(n) ? kRowProtected : kRowHasData;
}

QString CLibraryList::entryTitle(int row)
{
    return m_operator && item(row) ? m_operator->title(LibEntry(entryOf(row))) : QString();
}

// The pointers are compared as well as the index, so a row object that is not the one held at its
// index gets an empty title.
QString CLibraryList::itemTitle(const CLibListItem* row)
{
    return row && item(row->row()) == row ? entryTitle(row->row()) : QString();
}

void CLibraryList::storeTitle(int row, const QString& text)
{
    if (!m_operator || !item(row))
        return;
    // Padded or cut to 16 characters: "Vocal" becomes five letters and eleven spaces. The present
    // title is padded alike for the comparison, so trailing spaces alone make no difference.
    const QString title = text.leftJustified(CLibTitleEdit::kMaxTitleLength, QLatin1Char(' '), true);
    // The title editor accepts its text whenever it loses the focus (a click on RECALL): a title
    // left as it was is no change, and marks neither a file nor the console's library.
    if (title == entryTitle(row).leftJustified(CLibTitleEdit::kMaxTitleLength, QLatin1Char(' '), true))
        return;
    const LibResult result = m_operator->setTitle(LibEntry(entryOf(row)), title);
    if (result != kLibOk)
        showResult(result, false);
}

int CLibraryList::inPatchLinkOf(int row)
{
    return m_operator && item(row) ? m_operator->inPatchLink(LibEntry(entryOf(row))) : 0;
}

int CLibraryList::outPatchLinkOf(int row)
{
    return m_operator && item(row) ? m_operator->outPatchLink(LibEntry(entryOf(row))) : 0;
}

int CLibraryList::rowHeight() const { return fontMetrics().height() + 2; }

int CLibraryList::firstVisibleRow() const { return verticalScrollBar()->value(); }

int CLibraryList::visibleRowCount() const
{
    const int height = rowHeight();
    // Rounded up so that a row cut off at the bottom is painted too: with a height of 100 and rows
    // of 16 this gives 7, though 6 fit whole.
    return height > 0 ? (viewport()->height() + height - 1) / height : 0;
}

// In the list's coordinates, not the viewport's, because the title editor and the patch popup are
// children of the list.
int CLibraryList::rowTop(int row) const { return viewport()->y() + (row - firstVisibleRow()) * rowHeight(); }

// The reverse of rowTop, also in list coordinates. With the viewport at y 1, rows of 16 and row 5
// on top, y 40 gives 39 / 16 = 2 and so row 7. Above, below or past the last row the answer is -1.
int CLibraryList::rowAt(QPoint listPos) const
{
    const int y = listPos.y() - viewport()->y();
    if (y < 0 || y >= viewport()->height())
        return -1;
    const int row = firstVisibleRow() + y / rowHeight();
    return row < rowNumber() ? row : -1;
}

void CLibraryList::updateScrollRange()
{
    // Rounded down here, unlike visibleRowCount: with 20 rows and 6 whole ones the range ends at
    // 14, which brings row 19 fully into view. Counting a cut-off row would end it at 13 and leave
    // the last row cut.
    const int whole = rowHeight() > 0 ? viewport()->height() / rowHeight() : 0;
    verticalScrollBar()->setRange(0, std::max(0, rowNumber() - whole));
    verticalScrollBar()->setPageStep(std::max(1, whole));
    verticalScrollBar()->setSingleStep(1);
}

void CLibraryList::layoutTitleEditor()
{
    m_titleEditor->resize(std::max(0, viewport()->width() - m_indexWidth - 2), fontMetrics().height());
}

// ---- selection

int CLibraryList::selectedCount() const { return int(std::count(m_selected.begin(), m_selected.end(), true)); }

QList<int> CLibraryList::selectedRows() const
{
    QList<int> rows;
    for (size_t row = 0; row < m_selected.size(); ++row)
        if (m_selected[row])
            rows.append(int(row));
    return rows;
}

bool CLibraryList::isSelectionContiguous() const
{
    const QList<int> rows = selectedRows();
    // The rows come in ascending order, so the span can be compared with the count: 3, 4, 5 span 3
    // and match, while 3 and 5 span 3 but are 2. An empty selection counts as contiguous.
    return rows.isEmpty() || rows.back() - rows.front() + 1 == rows.size();
}

void CLibraryList::clearSelection() { std::fill(m_selected.begin(), m_selected.end(), false); }

void CLibraryList::selectRange(int from, int to)
{
    // The ends may come in either order, and rows outside the list are skipped.
    for (int row = std::min(from, to); row <= std::max(from, to); ++row)
        if (row >= 0 && row < rowNumber())
            m_selected[size_t(row)] = true;
}

void CLibraryList::setCurrent(int row)
{
    // The same row again neither scrolls nor signals.
    if (row == m_current)
        return;
    m_current = row;
    if (row >= 0) {
        const int first = firstVisibleRow();
        const int whole = std::max(1, viewport()->height() / std::max(1, rowHeight()));
        // Scrolls just far enough: with row 5 on top and 6 whole rows, row 11 sets the top to 11 -
        // 6 + 1 = 6. The lower limits of 1 guard against a division by zero and a viewport lower
        // than one row.
        if (row < first)
            verticalScrollBar()->setValue(row);
        else if (row >= first + whole)
            verticalScrollBar()->setValue(row - whole + 1);
    }
    emit highlighted(row);
}

void CLibraryList::selectByPointer(int row, Qt::KeyboardModifiers held)
{
    if (!item(row))
        return;
    // Shift wins over Control and leaves the anchor in place, so ranges grow from the same row:
    // with the anchor at 3, Shift on 7 selects 3 to 7, and Shift on 1 then selects 1 to 3. The
    // other two cases move the anchor to the row.
    if (held & Qt::ShiftModifier) {
        clearSelection();
        selectRange(m_anchor, row);
    } else if (held & Qt::ControlModifier) {
        m_selected[size_t(row)] = !m_selected[size_t(row)];
        m_anchor = row;
    } else {
        clearSelection();
        m_selected[size_t(row)] = true;
        m_anchor = row;
    }
    // The row becomes current even when Control has just taken it out of the selection.
    setCurrent(row);
    emit protectChanged();
    viewport()->update();
}

void CLibraryList::updateSelection(int first, int count)
{
    // Of the two panes just this one keeps a selection after entries were placed here.
    if (m_peerList) {
        m_peerList->clearSelection();
        m_peerList->viewport()->update();
    }
    clearSelection();
    if (count > 0 && item(first)) {
        // A block reaching past the end is cut: first 18 and count 5 in a list of 20 select rows
        // 18 and 19, and 19 becomes current.
        selectRange(first, std::min(first + count, rowNumber()) - 1);
        m_anchor = first;
        setCurrent(std::min(first + count, rowNumber()) - 1);
    }
    setFocus(Qt::OtherFocusReason);
    emit protectChanged();
    viewport()->update();
}

// The first selected row that is not empty decides for the whole selection; later rows are not
// looked at. Without such a row the answer is false.
bool CLibraryList::selectionProtected()
{
    for (const int row : selectedRows()) {
        const ELibRowState state = rowState(row);
        if (state != kRowEmpty)
            return state == kRowProtected;
    }
    return false;
}

// An empty selection passes too, so a caller that needs a row must test for it.
bool CLibraryList::requireSingleSelection()
{
    if (selectedCount() <= 1)
        return true;
    showCritical(QString::fromLatin1(kSingleSelectionText));
    return false;
}

// One row with data is enough. An empty selection gets the same message as one of empty rows.
bool CLibraryList::checkSelectionHasData()
{
    for (const int row : selectedRows())
        if (rowState(row) != kRowEmpty)
            return true;
    showLibraryMessage(kMsgEmpty);
    return false;
}

// Protection is checked across the whole selection before read-only rows are, so a mixed selection
// shows the protected message and one box at most.
bool CLibraryList::checkSelectionWritable()
{
    const QList<int> rows = selectedRows();
    for (const int row : rows)
        if (rowState(row) == kRowProtected) {
            showLibraryMessage(kMsgProtected);
            return false;
        }
    return !selectionHasReadOnly();
}

bool CLibraryList::selectionHasReadOnly()
{
    for (const int row : selectedRows())
        if (rowState(row) == kRowReadOnly) {
            showLibraryMessage(kMsgReadOnly);
            return true;
        }
    return false;
}

// Judges the given row whether it is selected or not: mousePressEvent calls this before the press
// has selected it.
bool CLibraryList::checkRowEditable(int row)
{
    switch (rowState(row)) {
    case kRowHasData: return true;
    case kRowEmpty: showLibraryMessage(kMsgEmpty); return false;
    case kRowProtected: showLibraryMessage(kMsgProtected); return false;
    case kRowReadOnly: showLibraryMessage(kMsgReadOnly); return false;
    }
    return false;
}

// Answers the number of the message that forbids the current target, or -1 when nothing does.
// Kinds other than gate and compressor are not restricted.
int CLibraryList::checkTargetDynamics()
{
    if (!m_operator || !m_server)
        return -1;
    const int target = m_operator->currentTarget();
    const int kind = libTargetKind(target);
    const int index = libTargetIndex(target);
    // A gate needs an input channel: with 48 gates index 47 passes and 48 is refused. The
    // compressor test below applies its limit to input channels and lets other channel kinds
    // through.
    if (m_kind == kLibraryGate && (kind != kChannelKindInput || index >= m_server->channelCount(kInputGate)))
        return kMsgNoGateData;
    if (m_kind == kLibraryCompressor && kind == kChannelKindInput && index >= m_server->channelCount(kInputComp))
        return kMsgNoCompData;
    return -1;
}

// ---- commands

bool CLibraryList::targetAccepted()
{
    // Called without a test, since showLibraryMessage ignores -1.
    const int message = checkTargetDynamics();
    showLibraryMessage(message);
    return message < 0;
}

void CLibraryList::recallEntry(int row, uint32_t flags)
{
    if (!m_operator || !item(row))
        return;
    if (!targetAccepted())
        return;
    // m_busy is shared by the commands: one started while another is still running, perhaps
    // waiting in a message box, ends here. The token lasts to the end of the method and so covers
    // the result's box as well.
    const BusyToken busy(m_busy);
    if (!busy)
        return;
    const LibResult result = m_operator->recallToTarget(LibEntry(entryOf(row)), flags);
    if (result != kLibOk)
        showResult(result, false);
}

void CLibraryList::storeEntries()
{
    if (!m_operator)
        return;
    LibRows entries = selectedRows();
    if (entries.isEmpty())
        return;
    if (!targetAccepted())
        return;
    const BusyToken busy(m_busy);
    if (!busy)
        return;
    // Converts the list in place: from here on entries holds entry numbers, not rows.
    m_operator->rowsToNumbers(entries);
    // The store and the copies form one group, so a single undo takes them back together. The
    // group is closed after a failure too.
    m_operator->beginUndoGroup(nullptr);
    // The target is read once, into the topmost entry, and the others are copied from there. With
    // rows 2, 3 and 4 of a console list, entry 3 is stored and then copied to the list 3, 4, 5,
    // which still contains the source.
    LibResult result = m_operator->storeFromTarget(LibEntry(entries.front()));
    if (result == kLibOk && entries.size() >= 2)
        result = m_operator->copyToRows(m_operator.get(), LibEntry(entries.front()), entries);
    m_operator->endUndoGroup(nullptr);
    if (result != kLibOk)
        showResult(result, true);
}

void CLibraryList::clearSelectedEntries()
{
    if (!m_operator)
        return;
    const BusyToken busy(m_busy);
    if (!busy)
        return;
    m_operator->beginUndoGroup(nullptr);
    // A refused entry does not stop the loop, and the results are not shown. The false leaves the
    // resetting of protection off.
    for (const int row : selectedRows())
        m_operator->clear(LibEntry(entryOf(row)), false);
    m_operator->endUndoGroup(nullptr);
}

void CLibraryList::setProtectSelected(bool on)
{
    if (!m_operator)
        return;
    const BusyToken busy(m_busy);
    if (!busy)
        return;
    // One macro makes the change of the whole selection a single undo step; without an undo
    // document the entries are changed ungrouped.
    if (m_diskData)
        m_diskData->beginUndoMacro();
    for (const int row : selectedRows())
        m_operator->setProtect(LibEntry(entryOf(row)), on);
    if (m_diskData)
        m_diskData->endUndoMacro();
    emit protectChanged();
}

void CLibraryList::undo()
{
    if (!m_diskData || !m_diskData->hasUndo())
        return;
    // An undo changes the library as the commands do, so it waits its turn behind the same token.
    const BusyToken busy(m_busy);
    if (busy)
        m_diskData->undo();
}

// ---- messages

QString CLibraryList::messageCaption() const
{
    // The editor's main window names the boxes; without an API or a shell the window that holds
    // this list does.
    if (m_server)
        if (IEditorShell* shell = m_server->editorShell())
            return shell->windowTitle();
    return window()->windowTitle();
}

int CLibraryList::resultToMessage(int code, bool forStore) { return libraryResultToMessage(code, forStore); }

void CLibraryList::showCritical(const QString& text)
{
    // Before the API is set there are no window commands to hold back, and the standard runner
    // shows the box.
    if (!m_server) {
        askMessageBox(standardDialogRunner(), this, QMessageBox::Critical, messageCaption(), text, QMessageBox::Ok,
                      QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The console's window commands wait while the box is up.
    const WindowCommandBlock hold(*m_server);
    askMessageBox(m_server->dialogRunner(), this, QMessageBox::Critical, messageCaption(), text, QMessageBox::Ok,
                  QMessageBox::Ok, QMessageBox::Ok);
}

void CLibraryList::showLibraryMessage(int n)
{
    // Numbers outside the table, -1 among them, show nothing, which lets callers pass on "no
    // message" as it is.
    if (n >= 0 && n < kLibraryMessageCount)
        showCritical(QString::fromLatin1(kLibraryMessages[n]));
}

void CLibraryList::showResult(int code, bool forStore)
{
    // A text belonging to the code itself goes before the numbered message; forStore matters just
    // for the latter.
    if (const char* own = libraryResultText(code))
        showCritical(QString::fromLatin1(own));
    else
        showLibraryMessage(resultToMessage(code, forStore));
}

// ---- in-place editing

void CLibraryList::beginTitleEdit(int row)
{
    if (!m_server || !item(row))
        return;
    // Automix playback can refuse the edit. Without session windows there is nobody to ask and the
    // edit goes ahead.
    if (ISessionWindows* windows = m_server->sessionWindows(); windows && !windows->checkAutomixPlayback())
        return;
    // editCREnter hands the accepted text to this row, which need not be the current one by then.
    m_clickedItem = row;
    m_titleEditor->move(m_indexWidth + viewport()->x() + 2, rowTop(row) + 2);
    // Shown before the focus is requested, because a hidden widget does not take it.
    m_titleEditor->show();
    m_titleEditor->setText(entryTitle(row));
    m_titleEditor->selectAll();
    m_titleEditor->setFocus(Qt::OtherFocusReason);
}

void CLibraryList::finishTitleEdit(int row)
{
    if (!m_titleEditor->isVisible() || !item(row))
        return;
    // Noted before hiding, which takes the focus away. The list takes it back just when the editor
    // had it, so a click into another control keeps its focus there.
    const bool hadFocus = m_titleEditor->hasFocus();
    const QString text = m_titleEditor->text();
    // Hidden before the row takes the text: an accept or abort signal arriving meanwhile then
    // stops at the visibility test instead of ending the edit twice.
    m_titleEditor->hide();
    item(row)->setText(text);
    viewport()->update();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void CLibraryList::editCREnter()
{
    if (m_titleEditor->isVisible() && m_clickedItem >= 0)
        finishTitleEdit(m_clickedItem);
}

void CLibraryList::editFocusOut()
{
    // Closes the edit without handing its text to the row. Scrolling and changes of row or kind
    // call this as well, so a closed editor is the ordinary case.
    if (!m_titleEditor->isVisible())
        return;
    const bool hadFocus = m_titleEditor->hasFocus();
    m_titleEditor->hide();
    viewport()->update();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void CLibraryList::openPatchPopup(int row, bool input)
{
    // The popup reports just a value, so the side is remembered here for patchSelected; the row is
    // the m_clickedItem set by the mouse press.
    m_popupForInput = input;
    m_patchPopup->resize(30, rowHeight());
    m_patchPopup->move(input ? 259 : 309, rowTop(row) + 2);
    m_patchPopup->setSelectText(input ? inPatchLinkOf(row) : outPatchLinkOf(row));
    m_patchPopup->show();
    m_patchPopup->dynamicPopup();
}

void CLibraryList::patchSelected(int value)
{
    // The list may have been rebuilt while the popup was open, so the remembered row is tested
    // again.
    if (!m_operator || !item(m_clickedItem))
        return;
    const LibEntry n = LibEntry(entryOf(m_clickedItem));
    const uint8_t link = uint8_t(value & 0xFF);
    const LibResult result = m_popupForInput ? m_operator->setInPatchLink(n, link) : m_operator->setOutPatchLink(n, link);
    if (result != kLibOk)
        showResult(result, false);
}

void CLibraryList::closedPatchPopup()
{
    if (m_patchPopup->isVisible())
        m_patchPopup->hide();
}

void CLibraryList::redrawLibrary(int row)
{
    // The row does not limit the repaint; it decides whether the protect controls are told to look
    // again.
    viewport()->update();
    if (row == m_current)
        emit protectChanged();
}

// ---- document

// The model's name: the kind's name follows in the captions' suffix.
QString CLibraryList::documentTypeName() const { return QString::fromLatin1(kConsoleModelName); }

HRESULT CLibraryList::writeDocument(QDataStream& stream, int)
{
    // Without a document the save fails, rather than reporting an empty file as written.
    return m_diskData && m_diskData->writeFile(stream) ? S_OK : E_FAIL;
}

// A library file of any kind is read whatever its name ends with: one of another kind is then
// refused as what it is.
int CLibraryList::documentKindOf(const QByteArray& content) const
{
    // A library of another kind also answers 0, the list's file type; readDocument then compares
    // the kinds and names both in its error text.
    return m_diskData && m_diskData->libraryKindOfFile(content) >= 0 ? 0 : -1;
}

// The editor's other files opened here by mistake: what they are, and where they open.
QString CLibraryList::foreignFileText(const QByteArray& content) const
{
    switch (TMemAPIBasic::sessionFileKindOf(content)) {
    case TMemAPIBasic::kDocumentEditorFile:
        return QStringLiteral("the file is a session of this editor; open it with File > Open Session");
    case TMemAPIBasic::kDocumentConsoleFile:
        return QStringLiteral("the file is a console file of this editor; open it with File > Open Session");
    default: return TDocuSaveLoad::foreignFileText(content);
    }
}

HRESULT CLibraryList::readDocument(QDataStream& stream, int)
{
    if (!m_diskData || !stream.device())
        return E_FAIL;
    // The whole file is checked before the page changes: a damaged file or one of another kind
    // leaves the page, its name and its modified flag as they were.
    const QByteArray file = stream.device()->readAll();
    switch (m_diskData->checkFile(file)) {
    case LibraryDiskData::kFileAccepted: break;
    case LibraryDiskData::kFileOtherKind: {
        // A container of no library's kind (a console file) has no kind to name.
        const int kind = m_diskData->libraryKindOfFile(file);
        setReadError(
            kind >= 0
                ? QStringLiteral("the file is %1, not %2").arg(libraryFileKindText(kind), libraryFileKindText(m_kind))
                : QStringLiteral("the file is not %1").arg(libraryFileKindText(m_kind)));
        return E_FAIL;
    }
    default: setReadError(QStringLiteral("the file is damaged or not a library file")); return E_FAIL;
    }
    // The checks end here: from this line on the page's old content is being replaced.
    beginApply();
    m_diskData->clear();
    // readAll has taken the device to its end, so the entries are read through a second stream
    // over the same bytes.
    QDataStream checked(file);
    if (!m_diskData->readFile(checked))
        return E_FAIL;
    viewport()->update();
    emit protectChanged();
    return S_OK;
}

void CLibraryList::setFileName(const QString& name)
{
    if (m_diskData) {
        m_diskData->setFileName(name);
        // The caption gets the name the document now reports, not the argument, so this must
        // follow the call that sets it.
        emit titleChange(m_diskData->fileName());
    }
    storeFileName(name);
}

QString CLibraryList::applicationName() const { return messageCaption(); }

void CLibraryList::eraseCurrentDocument()
{
    if (!m_diskData)
        return;
    m_diskData->clear();
    // Comes after clear(): a dataChanged sent while clearing would set the modified flag again
    // through dirtyDocument.
    setModified(false);
    storeFileName(QString());
    setHasFileName(false);
    m_diskData->setFileName(QString());
    emit titleChange(m_diskData->fileName());
    viewport()->update();
}

void CLibraryList::dirtyDocument(int)
{
    if (!m_internalMode)
        setModified(true);
}

// ---- events

bool CLibraryList::hasKeyboardFocus() const { return hasFocus(); }

bool CLibraryList::hasFocusWithin() const { return hasFocus() || (m_titleEditor->isVisible() && m_titleEditor->hasFocus()); }

Qt::KeyboardModifiers CLibraryList::heldModifiers(Qt::KeyboardModifiers fromEvent)
{
    // Two sources are joined, and a key reported by either counts as held: bit 0x100 stands for
    // Shift and 0x200 for Control. Other modifiers of the event are dropped.
    const int state = keyboardModifiers();
    Qt::KeyboardModifiers held = fromEvent & (Qt::ShiftModifier | Qt::ControlModifier);
    if (state & 0x100)
        held |= Qt::ShiftModifier;
    if (state & 0x200)
        held |= Qt::ControlModifier;
    return held;
}

void CLibraryList::emitProtectState()
{
    // The protect control is shared, so a list reports to it just while it has the focus and sits
    // in the panel of this name; otherwise the panes would overwrite each other's state.
    if (m_current < 0 || !hasFocus() || !parentWidget()
        || parentWidget()->objectName() != QLatin1String("librarypanel_right"))
        return;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // Every repaint of the focused console list passes here: a row is read once per repaint.
    const bool on = m_protectRead && m_protectRow == rows.front()
        ? *m_protectRead
        : m_operator && m_operator->rowView(LibEntry(entryOf(rows.front())), false).isProtected;
    emit updateProtectControl(on);
}

void CLibraryList::paintEvent(QPaintEvent*)
{
    const QSize size = viewport()->size();
    // The image is kept between repaints and made anew when the viewport's size has changed.
    if (m_backing.size() != size)
        m_backing = QImage(size, QImage::Format_RGB32);
    m_backing.fill(palette().color(QPalette::Window));
    const QList<int> selection = selectedRows();
    // Noted before the rows are painted, so that a protection state read for this row can be used
    // again by emitProtectState. If the row is scrolled out of view m_protectRead stays empty and
    // the state is read there.
    m_protectRow = selection.isEmpty() ? -1 : selection.front();
    m_protectRead.reset();
    {
        // The inner block ends this painter before the image is drawn to the screen; an image
        // should not be copied while it is still being painted on.
        QPainter painter(&m_backing);
        const int height = rowHeight();
        const int first = firstVisibleRow();
        // Cut at the last row: with row 14 on top, 7 visible and 20 in the list, the loop ends
        // before 20, not 21. The fill above shows below it.
        const int last = std::min(rowNumber(), first + visibleRowCount());
        for (int row = first; row < last; ++row) {
            // Saved and restored around each row, so that neither the shift nor a pen or font set
            // by one row carries over to the next. A row paints with its own top at 0.
            painter.save();
            painter.translate(0, (row - first) * height);
            m_rows[size_t(row)]->paint(painter, true);
            if (m_indicatorShown)
                paintDropMark(painter, row, height);
            painter.restore();
        }
    }
    QPainter screen(viewport());
    screen.drawImage(0, 0, m_backing);
    emitProtectState();
}

void CLibraryList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    layoutTitleEditor();
    viewport()->update();
}

void CLibraryList::scrollContentsBy(int, int)
{
    // The scroll bar counts rows, not pixels, so nothing is shifted on the screen: the edit is
    // closed, as its row moves away, and the rows are painted afresh.
    editFocusOut();
    viewport()->update();
}

bool CLibraryList::viewportEvent(QEvent* event)
{
    // The scroll range and the editor's width depend on the viewport, so they are fitted when it
    // changes size, before the base class handles the event.
    if (event->type() == QEvent::Resize) {
        updateScrollRange();
        layoutTitleEditor();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CLibraryList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The event counts from the viewport's corner, while rowAt and the viewport's geometry use the
    // list's coordinates.
    const QPoint at = event->position().toPoint() + viewport()->pos();
    s_dragActive = false;
    m_dragArmed = viewport()->geometry().contains(at);
    m_pressPos = at;
    const int row = rowAt(at);
    // Below the last row a press selects and clears nothing.
    if (row < 0)
        return;
    m_clickedItem = row;
    // The release compares its row with this one: a press that ends on another row is no click.
    m_pressRow = row;
    m_pressArmed = true;
    // From kInputLinkX on the press is on a link column: below kOutputLinkX it is the input link,
    // from there on the output link.
    if (m_patchLinkShow && at.x() >= kInputLinkX) {
        // A link press is complete at once: it starts neither a drag nor a title edit.
        m_pressArmed = false;
        // Forgets the earlier click, so the next click on this row's title selects it and does not
        // yet open the editor.
        m_lastReleasedItem = -1;
        if (checkRowEditable(row))
            openPatchPopup(row, at.x() < kOutputLinkX);
    }
    selectByPointer(row, heldModifiers(event->modifiers()));
}

void CLibraryList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragArmed = false;
    s_dragActive = false;
    // Not armed after a link press or a double click, whose releases must not count as clicks.
    if (!m_pressArmed)
        return;
    m_pressArmed = false;
    const QPoint at = event->position().toPoint() + viewport()->pos();
    const int row = rowAt(at);
    if (row < 0 || row != m_pressRow)
        return;
    const Qt::KeyboardModifiers held = heldModifiers(event->modifiers());
    // A title edit takes two separate clicks on one row: the first release stores the row in
    // m_lastReleasedItem, the second finds it there. This must be worked out before the next
    // statement overwrites that field. Several selected rows, a held Shift or Control, and an
    // empty, protected or read-only entry prevent it.
    const bool edit = selectedCount() == 1 && (!m_patchLinkShow || at.x() < kInputLinkX) && row == m_lastReleasedItem
        && !(held & (Qt::ShiftModifier | Qt::ControlModifier)) && rowState(row) == kRowHasData;
    // A Control click that took the row out of the selection leaves -1, so the next click does not
    // open the editor.
    m_lastReleasedItem = m_selected[size_t(row)] ? row : -1;
    m_clickedItem = row;
    if (edit)
        beginTitleEdit(row);
}

void CLibraryList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends another release after a double click; disarmed here, it cannot pass for the second
    // click that opens the title editor.
    m_pressArmed = false;
    if (event->button() == Qt::LeftButton) {
        m_dragArmed = false;
        s_dragActive = false;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

bool CLibraryList::event(QEvent* event)
{
    // Tab would move the focus along the window's chain; here it goes to the other pane.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void CLibraryList::keyPressEvent(QKeyEvent* event)
{
    // Without rows the limits of the clamp below would be 0 and -1, which std::clamp does not
    // allow.
    if (rowNumber() == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Just Shift is passed on: an arrow key with Control selects the new row alone instead of
    // toggling it.
    const Qt::KeyboardModifiers held = event->modifiers() & Qt::ShiftModifier;
    int to = m_current;
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight()));
    switch (event->key()) {
    case Qt::Key_Space: return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Both directions lead to the same place, as there are two panes. Without a peer the key
        // is still used up.
        if (m_peerList)
            m_peerList->setFocus(Qt::TabFocusReason);
        return;
    case Qt::Key_Up: to = m_current - 1; break;
    case Qt::Key_Down: to = m_current + 1; break;
    case Qt::Key_PageUp: to = m_current - page; break;
    case Qt::Key_PageDown: to = m_current + page; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = rowNumber() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // Steps past either end stop at the end: Page Up from row 1 with a page of 6 gives -5 and so
    // row 0. With no current row, -1, Up and Down both lead to row 0.
    to = std::clamp(to, 0, rowNumber() - 1);
    if (item(to))
        selectByPointer(to, held);
}

void CLibraryList::focusInEvent(QFocusEvent* event)
{
    emit getFocus(true);
    QAbstractScrollArea::focusInEvent(event);
    // The repaint also runs emitProtectState, which reports just while the list has the focus, so
    // the protect control follows the pane that gained it.
    viewport()->update();
}

void CLibraryList::focusOutEvent(QFocusEvent* event)
{
    emit getFocus(false);
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
