// The library list's drags between and within the Library window's panes, and the list as the
// document of the file pane's library file.

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/api/document/ISessionWindows.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/api/gui/IDialogRunner.h"
#include "windows/library/BusyToken.h"
#include "windows/library/CLibOperatorBasic.h"
#include "windows/library/CLibraryList.h"
#include "windows/library/Library.h"
#include "windows/library/LibraryKinds.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cstdlib>

namespace {

// A drag starts once the pointer has gone this far from the press, in x or in y.
constexpr int kDragStartDistance = 3;
// The drop mark follows the pointer and the list scrolls at this pace while a drag is over it.
constexpr int kDragTickMs = 50;
const QColor kGapMarkColour(165, 207, 211);

} // namespace

// One flag for both panes: the enter and move handlers set it, a drop or the end of startDrag
// clears it. Each list has its own timer, which reads the flag at its next tick to learn that the
// drag is over.
bool CLibraryList::s_dragActive = false;

// The text entry is there for hasText(): the enter and move handlers accept the proposed action
// only when it is present.
CLibraryDragData::CLibraryDragData(CLibraryList* source) : m_source(source) { setText(QString()); }

// Null once the source list has been destroyed, since the pointer is guarded; sameWindowSource
// then refuses the drag.
CLibraryList* CLibraryDragData::source() const { return m_source; }

// ---- the window around the list

QWidget* CLibraryList::libraryWindow() const
{
    // The list may be nested in panes, so the whole parent chain is searched, not just the direct
    // parent.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<Library*>(up))
            return up;
    }
    return nullptr;
}

TMemAPIBasic* CLibraryList::libraryServer() const
{
    auto* window = qobject_cast<Library*>(libraryWindow());
    return window ? window->server() : nullptr;
}

CLibraryList* CLibraryList::sameWindowSource(const QMimeData* data) const
{
    // The cast gives null for mime data of any other type, so drags that do not come from a
    // library list are refused here.
    const auto* rows = qobject_cast<const CLibraryDragData*>(data);
    CLibraryList* source = rows ? rows->source() : nullptr;
    if (!source || !source->parentWidget())
        return nullptr;
    QWidget* window = libraryWindow();
    // The null test matters: two lists that both lie outside a Library window would otherwise
    // compare equal.
    return window && source->libraryWindow() == window ? source : nullptr;
}

// Outside a Library window nothing is asked and the answer is No, so the caller drops its
// operation. Escape counts as No too.
bool CLibraryList::askYesNo(const QString& text)
{
    TMemAPIBasic* api = libraryServer();
    if (!api)
        return false;
    const WindowCommandBlock hold(*api);
    return askMessageBox(api->dialogRunner(), this, QMessageBox::Question, api->windowTitle(), text,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No)
        == QMessageBox::Yes;
}

// ---- the dragging list

void CLibraryList::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging over the rows never extends the selection.
    if (!m_dragArmed)
        return;
    // The event is in viewport coordinates; adding the viewport's offset gives list coordinates,
    // which rowAt and rowTop work in. The drag handlers below do the same.
    const QPoint at = event->position().toPoint() + viewport()->pos();
    // Both distances must be short to keep waiting: from a press at (100, 50), (102, 52) starts
    // nothing, (103, 50) starts the drag.
    if (std::abs(at.x() - m_pressPos.x()) < kDragStartDistance && std::abs(at.y() - m_pressPos.y()) < kDragStartDistance)
        return;
    startDrag();
}

void CLibraryList::startDrag()
{
    // The release ends inside the drag: it opens no title edit.
    m_pressArmed = false;
    if (TMemAPIBasic* api = libraryServer()) {
        // The hold lasts through exec, whose nested event loop runs until the button is released
        // or the drag is cancelled.
        const WindowCommandBlock hold(*api);
        // Neither object is deleted here: the drag owns its mime data, and Qt disposes of the drag
        // after exec.
        auto* drag = new QDrag(this);
        drag->setMimeData(new CLibraryDragData(this));
        emit dragStarting();
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
    }
    // Also reached when the drag was cancelled or ended outside both lists, where no dropEvent
    // clears the flag; without this the lists' timers would go on ticking.
    s_dragActive = false;
    m_dragArmed = false;
}

// ---- the list under a drag

void CLibraryList::dragEnterEvent(QDragEnterEvent* event)
{
    const QPoint at = event->position().toPoint() + viewport()->pos();
    CLibraryList* source = sameWindowSource(event->mimeData());
    // Returning without accepting refuses the drag, and neither the timer nor the shared flag is
    // touched.
    if (!source || !rect().contains(at))
        return;
    m_sourceIsSelf = source == this;
    s_dragActive = true;
    m_dragPos = at;
    if (!m_dragTimer.isActive())
        m_dragTimer.start(kDragTickMs, this);
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void CLibraryList::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint at = event->position().toPoint() + viewport()->pos();
    CLibraryList* source = sameWindowSource(event->mimeData());
    if (!source || !rect().contains(at)) {
        event->ignore();
        if (m_indicatorShown) {
            m_indicatorShown = false;
            viewport()->update();
        }
        return;
    }
    m_sourceIsSelf = source == this;
    // Read again at each move event, so Shift can be pressed or let go during the drag. Timer
    // ticks keep the last value.
    m_swapMode = heldModifiers(event->modifiers()).testFlag(Qt::ShiftModifier);
    s_dragActive = true;
    if (!m_dragTimer.isActive())
        m_dragTimer.start(kDragTickMs, this);
    m_dragPos = at;
    trackPointer(at);
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void CLibraryList::dragLeaveEvent(QDragLeaveEvent*)
{
    m_dragArmed = false;
    m_indicatorShown = false;
    // No row has number -1, so the next trackPointer over a row sees a change and shows the mark
    // again. The timer is left running on purpose: its ticks scroll the list while the pointer is
    // above or below it.
    m_lastDropRow = -1;
    viewport()->update();
}

void CLibraryList::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_dragTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    // The drag may have ended on the other list or nowhere; this list notices here, at most about
    // one tick later, and stops its own timer.
    if (!s_dragActive) {
        endDragTracking();
        return;
    }
    // The cursor is asked directly because no drag event arrives while the pointer is outside the
    // list.
    trackPointer(mapFromGlobal(QCursor::pos()));
}

void CLibraryList::endDragTracking()
{
    m_dragTimer.stop();
    if (m_indicatorShown) {
        m_indicatorShown = false;
        viewport()->update();
    }
}

void CLibraryList::repaintMarkRows(bool, int)
{
    // The backing picture is drawn whole; one update covers the rows of either mark.
    viewport()->update();
}

// Called by move events and by timer ticks. It settles m_dropRow and m_dropBetween, which
// dropEvent later relies on, repaints only when the mark changes, and scrolls one step when the
// pointer is above or below the list.
void CLibraryList::trackPointer(QPoint at)
{
    const int row = rowAt(at);
    if (row >= 0) {
        const int top = rowTop(row);
        const int bottom = top + rowHeight() - 1;
        m_dropRow = row;
        if (viewport()->geometry().contains(at)) {
            const ELibRowState state = rowState(row);
            // Hiding the mark is only a display matter: the drop position is still set, and the
            // operator's checks in moveSelection and dropRows decide whether a drop is refused.
            bool show = state != kRowReadOnly;
            if (m_sourceIsSelf) {
                // The outer three pixels at each edge mean a gap. With top 40 and height 20,
                // bottom is 59: y 40 to 42 is the gap above, 43 to 56 the row itself, 57 to 59 the
                // gap below, which is counted as the gap before the next row.
                if (at.y() < top + 3) {
                    m_dropBetween = true;
                } else if (at.y() < bottom - 2) {
                    m_dropBetween = false;
                } else {
                    m_dropBetween = true;
                    ++m_dropRow;
                }
            } else {
                // Rows from the other pane can only land on a row; gaps are for reordering within
                // one list.
                m_dropBetween = false;
            }
            // A protected row may not be overwritten, but a gap beside it can still be marked.
            if (!m_dropBetween && state == kRowProtected)
                show = false;
            if (m_dropBetween != m_lastDropBetween || m_dropRow != m_lastDropRow || show != m_indicatorShown) {
                m_indicatorShown = show;
                repaintMarkRows(m_dropBetween, m_dropRow);
                m_lastDropBetween = m_dropBetween;
                m_lastDropRow = m_dropRow;
            }
        }
    } else if (m_indicatorShown) {
        // The update is only scheduled, so the painting that follows already sees the flag cleared
        // on the next line.
        repaintMarkRows(m_lastDropBetween, m_lastDropRow);
        m_indicatorShown = false;
        m_lastDropRow = -1;
    }

    QScrollBar* bar = verticalScrollBar();
    if (bar->isVisible() && at.x() > 0 && at.x() < width() - 1) {
        if (at.y() < 0)
            bar->setValue(bar->value() - bar->singleStep());
        if (at.y() > height() - 1)
            bar->setValue(bar->value() + bar->singleStep());
    }
}

// Draws one row's share of the mark, with the row's top at y 0. A gap mark is split between two
// neighbours: for m_dropRow 5, row 5 draws the upper edge line and row 4 the lower one. The gap
// after the last row therefore has only the lower half.
void CLibraryList::paintDropMark(QPainter& painter, int row, int h)
{
    const int iw = m_indexWidth;
    const int w = width();
    if (m_dropBetween) {
        painter.setPen(kGapMarkColour);
        if (row == m_dropRow) {
            painter.drawLine(iw, 0, w, 0);
            painter.drawLine(iw - 4, 2, iw - 2, 0);
            painter.drawLine(iw - 4, 3, iw - 1, 0);
        }
        if (row == m_dropRow - 1) {
            painter.drawLine(iw, h - 1, w, h - 1);
            painter.drawLine(iw - 4, h - 4, iw - 2, h - 1);
            painter.drawLine(iw - 4, h - 3, iw - 1, h - 1);
        }
        return;
    }
    if (row != m_dropRow || m_triMark.isNull())
        return;
    const QPixmap& mark = m_swapMode && !m_crossMark.isNull() ? m_crossMark : m_triMark;
    // Both marks are placed by the size of the tri mark, right-aligned before the row's content.
    // With an index width of 20 and a mark 9 wide, x is 10.
    painter.drawPixmap(iw - m_triMark.width() - 1, (h - 2 - m_triMark.height()) / 2 + 1, mark);
}

void CLibraryList::dropEvent(QDropEvent* event)
{
    const QPoint at = event->position().toPoint() + viewport()->pos();
    CLibraryList* source = sameWindowSource(event->mimeData());
    // The drag state is reset before any early return, so that a refused drop leaves no mark and
    // no running timer behind.
    m_sourceIsSelf = source == this;
    m_dragArmed = false;
    m_indicatorShown = false;
    m_lastDropRow = -1;
    s_dragActive = false;
    m_dragTimer.stop();
    viewport()->update();
    const int row = rowAt(at);
    if (!source || row < 0)
        return;
    event->acceptProposedAction();
    // Held to the end of the handler, so a second command arriving from one of the message boxes
    // below finds the token taken.
    const BusyToken busy(m_busy);
    if (!busy)
        return;
    // The gap or row choice is the one trackPointer made last; only the row is worked out afresh
    // from the drop point.
    if (m_dropBetween)
        moveSelection();
    else
        dropRows(row, source);
}

void CLibraryList::moveSelection()
{
    TMemAPIBasic* api = libraryServer();
    if (!m_sourceIsSelf || !api || !m_operator)
        return;
    if (ISessionWindows* windows = api->sessionWindows(); windows && !windows->checkAutomixPlayback())
        return;
    // The operator moves a block given by its first entry and a count, so a selection with holes
    // cannot be expressed.
    if (!isSelectionContiguous()) {
        showLibraryMessage(kMsgSeparatedRows);
        return;
    }
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const int first = rows.front();
    const int count = int(rows.size());
    // These gaps touch or lie inside the block and would leave the order as it is. For rows 3 to
    // 5, gaps 3 to 6 do nothing, while 2 and 7 move the block.
    if (m_dropRow >= first && m_dropRow <= first + count)
        return;
    const LibEntry from = m_operator->rowToNumber(first);
    // m_dropRow can equal rowNumber() here, for the gap below the last row.
    const LibEntry to = m_operator->rowToNumber(m_dropRow);
    if (m_operator->checkMove(from, to, count) != kLibOk) {
        showLibraryMessage(kMsgReadOnly);
        return;
    }
    const LibResult result = m_operator->move(from, to, count);
    if (result != kLibOk)
        showResult(result, false);
}

void CLibraryList::dropRows(int row, CLibraryList* source)
{
    TMemAPIBasic* api = libraryServer();
    if (!source || !item(row) || !api || !m_operator || !source->libOperator())
        return;
    if (ISessionWindows* windows = api->sessionWindows(); windows && !windows->checkAutomixPlayback())
        return;
    CLibOperatorBasic* from = source->libOperator();
    const LibEntry target = m_operator->rowToNumber(row);
    const QList<int> selected = source->selectedRows();
    // A copy, because rowsToNumbers turns it into the source operator's entry numbers in place;
    // selected keeps the row numbers for the comparisons with row below.
    LibRows entries = selected;
    from->rowsToNumbers(entries);

    LibResult check = kLibOk;
    if (m_swapMode) {
        // A swap is one to one; an empty selection ends in this message as well.
        if (selected.size() != 1) {
            showLibraryMessage(kMsgMultipleSwap);
            return;
        }
        if (source == this && row == selected.front())
            return;
        check = m_operator->checkSwap(from, LibEntry(entries.front()), target);
    } else {
        if (selected.isEmpty())
            return;
        if (source == this && row == selected.front())
            return;
        check = m_operator->checkInsert(entries, target);
    }

    switch (check) {
    case kLibOk:
        // The session option asks only before an insert; a swap goes ahead without a question.
        if (!m_swapMode && api->sessionOptions().value(kSessionStoreConfirmation).toInt() != 0
            && !askYesNo(tr("Storing - Are you sure ?")))
            return;
        break;
    case kLibNoRoom: {
        if (!askYesNo(tr("Too many rows are selected. - Storing anyway ?")))
            return;
        // The first check stopped at the lack of room, so the target is tested again for read-only
        // and protected entries before the list is shortened. The Yes above also stands for the
        // store confirmation, which is not asked in this case.
        const LibResult paste = m_operator->checkPaste(entries, target);
        if (paste == kLibReadOnly || paste == kLibProtected) {
            showLibraryMessage(kMsgReadOnlyOrProtected);
            return;
        }
        m_operator->truncateToFit(entries, target);
        break;
    }
    case kLibReadOnly:
    case kLibProtected:
    case kLibNoAutomixMemory: showResult(check, false); return;
    // Any other result ends the drop without a message.
    default: return;
    }

    const LibResult result = m_swapMode ? m_operator->swap(from, LibEntry(entries.front()), target)
                                        : m_operator->paste(from, entries, target);
    if (result != kLibOk)
        showResult(result, false);
}

// ---- the document of the file pane

bool CLibraryList::hasFileName() const
{
    // A name alone is not enough: the shared file data must be set and hold a path as well.
    return TDocuSaveLoad::hasFileName() && m_diskData && !m_diskData->filePath().isNull();
}

bool CLibraryList::maybeSave(bool noCancel)
{
    TMemAPIBasic* api = libraryServer();
    if (m_internalMode || !api)
        return false;
    const WindowCommandBlock hold(*api);
    // Compared with S_OK itself, not tested for success in general: every other code tells the
    // caller to stop.
    return askSaveChanges(this, documentCaptionKind(), noCancel) != S_OK;
}

HRESULT CLibraryList::askBeforeHostCloses()
{
    TMemAPIBasic* api = libraryServer();
    if (m_internalMode || !api)
        return S_OK;
    const WindowCommandBlock hold(*api);
    // The code is passed on unreduced, unlike in maybeSave, so the caller can tell S_FALSE from a
    // failure.
    return askSaveChanges(this, documentCaptionKind(), false, true);
}

// The result is ignored: without a Cancel choice, closing goes on whatever comes back.
void CLibraryList::offerSaveOnClose() { maybeSave(true); }

void CLibraryList::openFile()
{
    if (m_internalMode)
        return;
    if (TMemAPIBasic* api = libraryServer()) {
        const WindowCommandBlock hold(*api);
        load(this, documentCaptionKind());
    } else {
        load(this, documentCaptionKind());
    }
    viewport()->update();
}

HRESULT CLibraryList::saveFile() { return runSave(&TDocuSaveLoad::save); }

HRESULT CLibraryList::saveFileAs() { return runSave(&TDocuSaveLoad::saveAs); }

// Shared path of save and save as. Internal mode has no file and fails at once; outside a Library
// window the operation runs without the hold, as there is no memory API to take it on.
HRESULT CLibraryList::runSave(HRESULT (TDocuSaveLoad::*operation)(QWidget*, int))
{
    if (m_internalMode)
        return E_FAIL;
    TMemAPIBasic* api = libraryServer();
    if (!api)
        return (this->*operation)(this, documentCaptionKind());
    const WindowCommandBlock hold(*api);
    return (this->*operation)(this, documentCaptionKind());
}

bool CLibraryList::closeFile()
{
    // A true return leaves the document untouched. Otherwise it is erased first and protectChanged
    // sent after, so listeners read the state of the emptied list.
    if (!m_internalMode && libraryServer() && maybeSave(false))
        return true;
    eraseCurrentDocument();
    emit protectChanged();
    return false;
}
