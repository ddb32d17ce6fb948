/*
 * Draws a patch matrix as a grid with cursor bands, blocked cells and a ball for each patched
 * line, and turns mouse and cursor moves into patch changes. A line is a row, or a column when the
 * signal direction is RowToCol, and holds a single value; MatrixSpec maps between lines, memory
 * cells and display positions. A click ends in togglePatch, which writes through the memory API
 * and invalidates the picture. Cursor moves from the hover timer and from the keys meet in
 * placeCursor, which redraws just the bands concerned. Painting copies from an off-screen buffer,
 * while the cursor and the grid's geometry live in the metrics object.
 */
#include "widgets/composite/CMatrixCanvas.h"

#include "memory/api/binding/IObserverRegistry.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CMatrixTitleCanvas.h"
#include "widgets/composite/CPatchMatrix.h"
#include "widgets/composite/CPopUpTitleDlg.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPainter>
#include <QStackedWidget>
#include <QTimerEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// The mouse moves this far (pixels, either axis) before the hover takes the cursor back from
// the keys.
constexpr int kKeyboardSlack = 2;

// Where the mouse was at the last hover tick of any matrix: one record for all of them, so a
// matrix that takes over from another sees the same last position.
QPoint& lastHoverPosition()
{
    static QPoint position;
    return position;
}

} // namespace

CMatrixCanvas::CMatrixCanvas(CMatrixMetrics* metrics, QWidget* parent) : CMatrixPane(metrics, parent)
{
    setDisplayOnly();
    // Runs for the canvas's whole life; hoverTick decides at each tick whether the mouse counts,
    // so nothing has to restart the timer.
    m_hoverTimer.start(kHoverIntervalMs, this);
}

CMatrixCanvas::~CMatrixCanvas()
{
    if (isConnected())
        unregisterObserver();
}

bool CMatrixCanvas::rowLines() const { return m_metrics->signalDirection != CPatchMatrix::RowToCol; }

int CMatrixCanvas::lineCount() const { return rowLines() ? m_metrics->rowCount : m_metrics->columnCount; }

// ---- specs and observers

void CMatrixCanvas::parseCellSpec(const QStringList& lines)
{
    // Without an API nothing is parsed and the previous spec stays in force.
    if (m_api)
        MatrixSpec::parseCellLines(lines, m_spec);
}

void CMatrixCanvas::rebuildBlockedCells()
{
    m_metrics->blockedCells = MatrixSpec::blockedCells(m_spec, m_metrics->columnCount, m_metrics->rowCount);
    invalidate();
}

void CMatrixCanvas::takeLayout(const QStringList& labels)
{
    // The spec has to be parsed first, because the blocked cells are worked out from it.
    parseCellSpec(labels);
    rebuildBlockedCells();
}

// Adding and removing build their ranges from the current spec, so the spec must not change
// between the two calls, or the removal names other ranges than were added. The API must be set by
// then, as it is used unchecked.
void CMatrixCanvas::watchLayoutCells(bool watch)
{
    for (const MatrixCanvasElement& e : m_spec.elements) {
        if (e.element < 0 || e.firstChannel < 0 || e.firstParam < 0)
            continue;
        // One watch for the element's block of cells, not one per cell.
        const TCellRange range{e.element, e.firstParam, e.paramsPerChannel, e.firstChannel, e.channelCount};
        if (watch)
            m_api->addRangeObserver(this, range);
        else
            m_api->removeRangeObserver(this, range);
    }
}

// ---- values

int CMatrixCanvas::lineValue(int line)
{
    MatrixCell cell;
    if (!isResolved() || !m_api || !MatrixSpec::lineCell(m_spec, line, cell))
        return -1;
    // The cell stores the index plus one: a stored 5 is index 4, and a stored 0 gives -1, no
    // patch.
    return m_api->getValue(cell.element, cell.param, cell.channel) - 1;
}

void CMatrixCanvas::setLineValue(int line, int index)
{
    MatrixCell cell;
    if (!isResolved() || !m_api || !MatrixSpec::lineCell(m_spec, line, cell))
        return;
    // The reverse of lineValue, so an index of -1 writes 0 and clears the line.
    m_api->setValue(cell.element, cell.param, cell.channel, index + 1, TMemAPIBasic::allCellFlags(), 1);
}

QPoint CMatrixCanvas::ballCell(int line)
{
    const int d = MatrixSpec::displayPosition(m_spec, rowLines(), line, lineValue(line));
    if (d < 0)
        return QPoint(-1, -1);
    const QPoint cell = rowLines() ? QPoint(d, line) : QPoint(line, d);
    if (!m_metrics->isCellEnabled(cell.x(), cell.y()))
        return QPoint(-1, -1);
    return cell;
}

void CMatrixCanvas::togglePatch(int column, int row)
{
    // The hover also puts the cursor beside a grid narrower than its view; a cell there is not
    // shown, and a patch to it would be one the user never sees.
    const bool inGrid = column >= 0 && column < m_metrics->columnCount && row >= 0 && row < m_metrics->rowCount;
    if (!inGrid || !m_metrics->isCellEnabled(column, row))
        return;
    if (rowLines()) {
        // A line holds one value, so choosing another cell moves its patch and choosing the same
        // cell clears it. If row 2 holds index 4, a click on index 4 writes -1 and a click on
        // index 6 replaces the 4.
        const int a = MatrixSpec::valueIndex(m_spec, true, row, column);
        setLineValue(row, a == lineValue(row) ? -1 : a);
    } else {
        const int b = MatrixSpec::valueIndex(m_spec, false, column, row);
        // lineValue reads -1 where there is nothing to read, which no b + 1 - 1 equals.
        setLineValue(column, lineValue(column) == b ? -1 : b);
    }
    invalidate();
}

// ---- cursor

QRegion CMatrixCanvas::cursorBands(int column, int row) const
{
    // These offsets must match the green bars in drawMatrix, or moving the cursor would leave
    // traces of the old one. With a cell size of 15 the band starts 5 pixels in and is 6 thick.
    const int s = m_metrics->cellSize;
    const int bar = s / 3 + 1;
    QRegion bands;
    bands += QRect(0, m_metrics->rowY(row) + s / 3, width(), bar);
    bands += QRect(m_metrics->columnX(column) + s / 3, 0, bar, height());
    return bands.intersected(rect());
}

void CMatrixCanvas::placeCursor(int column, int row, bool moveColumnHighlight, bool columnCanvasUpdate)
{
    const int oldColumn = m_metrics->cursorColumn;
    const int oldRow = m_metrics->cursorRow;
    // The metrics take the new place before the redraw, since drawMatrix reads the cursor from
    // them. The old bands are then drawn without it and the new ones with it.
    m_metrics->cursorColumn = column;
    m_metrics->cursorRow = row;
    redrawRegion(cursorBands(oldColumn, oldRow) + cursorBands(column, row));
    CPatchMatrix* owner = matrix();
    if (!owner)
        return;
    // A full redraw of the column titles makes moving their highlight unnecessary, so this case
    // comes first.
    if (columnCanvasUpdate)
        owner->colTitleCanvas()->invalidate();
    else if (moveColumnHighlight && oldColumn != column)
        owner->colTitleCanvas()->moveHighlight(oldColumn, column);
    if (oldRow != row)
        owner->rowTitleCanvas()->moveHighlight(oldRow, row);
}

void CMatrixCanvas::moveCursor(int dx, int dy, bool moveHighlight)
{
    // Keeps hoverTick from pulling the cursor back to a mouse that is lying still.
    m_keyboardMode = true;
    // The cursor stops at the edges: in 32 columns, a step right from 31 stays at 31. From column
    // -1, as followLineCursor leaves it, a step right gives 0.
    const int column = std::min(std::max(m_metrics->cursorColumn + dx, 0), m_metrics->columnCount - 1);
    const int row = std::min(std::max(m_metrics->cursorRow + dy, 0), m_metrics->rowCount - 1);
    placeCursor(column, row, moveHighlight, !moveHighlight);
    if (CPatchMatrix* owner = matrix())
        emit owner->lineCursorMoveSignal(row);
}

// Marks a row with no column. placeCursor is told to leave the column titles alone, so their old
// highlight is taken away here. No lineCursorMoveSignal goes out, so a receiver of that signal can
// call this without starting a loop.
void CMatrixCanvas::followLineCursor(int row)
{
    const int oldColumn = m_metrics->cursorColumn;
    placeCursor(-1, row, false, false);
    if (oldColumn >= 0) {
        if (CPatchMatrix* owner = matrix())
            owner->colTitleCanvas()->moveHighlight(oldColumn, -1);
    }
}

void CMatrixCanvas::setCursorColumn(int column) { placeCursor(column, m_metrics->cursorRow, true, false); }

void CMatrixCanvas::setCursorRow(int row) { placeCursor(m_metrics->cursorColumn, row, true, false); }

void CMatrixCanvas::setTimerEnable(bool on)
{
    m_timerEnabled = on;
    if (CPatchMatrix* owner = matrix()) {
        // The sibling's flag is set directly, because its own setTimerEnable would call back here
        // without end.
        if (CPatchMatrix* other = owner->sibling())
            other->canvas()->m_timerEnabled = on;
    }
}

bool CMatrixCanvas::onVisiblePage(bool siblingHasFocus) const
{
    if (siblingHasFocus)
        return true;
    const CPatchMatrix* owner = matrix();
    QWidget* page = owner ? owner->parentWidget() : nullptr;
    // A pair member sits one widget deeper, so one more step up is needed to reach the page whose
    // parent is the stack. A matrix that is not inside a page stack counts as not visible.
    if (page && owner->isPairMember())
        page = page->parentWidget();
    auto* stack = page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr;
    return stack && stack->currentWidget() == page;
}

void CMatrixCanvas::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hoverTimer.timerId())
        hoverTick();
    else
        QWidget::timerEvent(event);
}

void CMatrixCanvas::hoverTick()
{
    CPatchMatrix* owner = matrix();
    if (!m_timerEnabled || !owner)
        return;
    const CPatchMatrix* other = owner->isPairMember() ? owner->sibling() : nullptr;
    const bool siblingHasFocus = other && other->hasFocus();
    if (!onVisiblePage(siblingHasFocus))
        return;
    // The cursor stays where it is while a title is being edited.
    if (owner->colTitleCanvas()->editDialog()->isVisible() || owner->rowTitleCanvas()->editDialog()->isVisible())
        return;
    const QPoint global = QCursor::pos();
    // The test is against the viewport, because the canvas itself also extends under the parts
    // that are scrolled away.
    const QWidget* viewport = owner->matrixView()->viewport();
    if (!viewport->rect().contains(viewport->mapFromGlobal(global)))
        return;
    if (m_keyboardMode) {
        // Returning here leaves the last position as it was, so small moves add up: a mouse
        // creeping one pixel per tick takes over at the third.
        const QPoint moved = global - lastHoverPosition();
        if (std::abs(moved.x()) <= kKeyboardSlack && std::abs(moved.y()) <= kKeyboardSlack)
            return;
        m_keyboardMode = false;
    }
    const QPoint at = mapFromGlobal(global);
    const int column = m_metrics->columnAt(at.x());
    const int row = m_metrics->rowAt(at.y());
    if (column != m_metrics->cursorColumn || row != m_metrics->cursorRow) {
        // Focus comes over from the sibling only when the hovered cell has changed, so a resting
        // mouse does not take it.
        if (siblingHasFocus)
            owner->setFocus();
        placeCursor(column, row, true, false);
        emit owner->lineCursorMoveSignal(row);
    }
    lastHoverPosition() = global;
}

// ---- mouse

void CMatrixCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // Only remembered here; the release acts if it falls on the same cell, so sliding off a cell
    // cancels the click.
    m_pressedColumn = m_metrics->columnAt(at.x());
    m_pressedRow = m_metrics->rowAt(at.y());
}

void CMatrixCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int column = m_metrics->columnAt(at.x());
    const int row = m_metrics->rowAt(at.y());
    const bool samePlace = column == m_pressedColumn && row == m_pressedRow;
    m_pressedColumn = -1;
    m_pressedRow = -1;
    CPatchMatrix* owner = matrix();
    // A press and release outside the grid's cells names no cell.
    const bool inGrid = column < m_metrics->columnCount && row < m_metrics->rowCount;
    if (!samePlace || !inGrid || !m_api || !owner || !m_metrics->isCellEnabled(column, row))
        return;
    // Should the canvas be destroyed while the user is being asked, this pointer turns null and
    // the handler leaves before it touches a member.
    const QPointer<CMatrixCanvas> self(this);
    if (m_api->sessionOptions().value(kSessionPatchConfirmation).toInt() != 0
        && !owner->confirmPatchChange(this, true))
        return;
    if (!self)
        return;
    // The line goes into the upper 16 bits and the position on it into the lower. Row 3, column 5
    // gives 196613 when rows are lines and 327683 when columns are. If the handler returns true,
    // the patch is not toggled here.
    const int code = rowLines() ? (row << 16 | column) : (column << 16 | row);
    if (m_api->handleEditorEvent(owner, event, code))
        return;
    emit mousePress();
    togglePatch(column, row);
    if (!owner->hasFocus()) {
        // Set before the focus moves, so that whatever runs on gaining focus already finds the
        // clicked column.
        m_metrics->savedColumn = column;
        owner->setFocus();
    }
}

// ---- drawing

void CMatrixCanvas::invalidate()
{
    m_bufferValid = false;
    update();
}

bool CMatrixCanvas::ensureBuffer(const QRect& area)
{
    if (area.isEmpty())
        return false;
    if (m_bufferValid && m_bufferArea.contains(area))
        return true;
    // Only the part the view shows is kept: the whole grid of a large patch matrix is several
    // megabytes, most of it scrolled away.
    m_bufferArea = area;
    // Scrolling a view of constant size reuses the same image; drawMatrix overwrites all of it, so
    // old content does not matter.
    if (m_buffer.size() != area.size())
        m_buffer = QImage(area.size(), QImage::Format_RGB32);
    if (m_buffer.isNull()) {
        m_bufferValid = false;
        return false;
    }
    QPainter painter(&m_buffer);
    // Lets drawMatrix work in grid coordinates: with an area starting at (200, 100), grid point
    // (215, 130) lands at (15, 30) in the buffer.
    painter.translate(-area.topLeft());
    drawMatrix(painter, area);
    m_bufferValid = true;
    return true;
}

QImage CMatrixCanvas::gridImage()
{
    // The buffer grows to the whole grid and then also serves later paints, whose areas lie inside
    // it, until something invalidates it.
    ensureBuffer(rect());
    return m_buffer;
}

void CMatrixCanvas::redrawRegion(const QRegion& region)
{
    m_lastRepaintArea = 0;
    if (!m_bufferValid) {
        // The next paint draws the whole grid anyway.
        update();
        m_lastRepaintArea = qint64(width()) * height();
        return;
    }
    {
        // The enclosing block ends this painter before repaint reads the buffer.
        QPainter painter(&m_buffer);
        painter.translate(-m_bufferArea.topLeft());
        for (const QRect& band : region) {
            // Bands the view does not show are drawn when they are scrolled into view.
            const QRect r = band.intersected(m_bufferArea);
            if (r.isEmpty())
                continue;
            // drawMatrix uses its rectangle mainly to skip work, and its bars, blocked cells and
            // balls can reach beyond it. The clip keeps them off parts that were not cleared.
            painter.setClipRect(r);
            drawMatrix(painter, r);
            m_lastRepaintArea += qint64(r.width()) * r.height();
        }
    }
    // At once, not queued: the cursor follows the mouse within one hover tick.
    repaint(region);
}

void CMatrixCanvas::drawMatrix(QPainter& p, const QRect& clip)
{
    const CMatrixMetrics& m = *m_metrics;
    const int s = m.cellSize;
    // The order is the layering: ground, cursor bars, grid lines, blocked cells, and the balls on
    // top.
    p.fillRect(clip, Qt::white);

    const int bar = s / 3 + 1;
    p.fillRect(QRect(0, m.rowY(m.cursorRow) + s / 3, width(), bar), Qt::green);
    p.fillRect(QRect(m.columnX(m.cursorColumn) + s / 3, 0, bar, height()), Qt::green);

    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // Starts one row early, because a row's separator lies below its cells and may reach into the
    // area from the row above. The columns do the same.
    const int firstRow = std::max(0, m.rowAt(clip.top()) - 1);
    const int lastRow = std::min(m.rowCount - 1, m.rowAt(clip.bottom()));
    for (int r = firstRow; r <= lastRow; ++r) {
        const int y = m.rowY(r) + s;
        // Rows 3, 7, 11 and so on are followed by a separator of four pixels, the others by two.
        // After an odd column the line is two pixels wide instead of one.
        const int lines = r % 4 == 3 ? 4 : 2;
        for (int i = 0; i < lines; ++i)
            p.drawLine(clip.left(), y + i, clip.right(), y + i);
    }
    const int firstColumn = std::max(0, m.columnAt(clip.left()) - 1);
    const int lastColumn = std::min(m.columnCount - 1, m.columnAt(clip.right()));
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const int x = m.columnX(c) + s;
        p.drawLine(x, clip.top(), x, clip.bottom());
        if (c % 2 == 1)
            p.drawLine(x + 1, clip.top(), x + 1, clip.bottom());
    }

    const QColor grey(kGridGrey, kGridGrey, kGridGrey);
    for (const QPoint& cell : m.blockedCells) {
        const QRect r(m.columnX(cell.x()), m.rowY(cell.y()), s, s);
        if (!r.intersects(clip))
            continue;
        p.fillRect(r, grey);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(r.left() + s - 1, r.top(), r.left(), r.top() + s - 1);
    }

    if (m_ballPixmap.isNull())
        return;
    const int lines = lineCount();
    for (int k = 0; k < lines; ++k) {
        // The value is read through the API at each draw, so the balls show what is stored at that
        // moment.
        const QPoint cell = ballCell(k);
        if (cell.x() < 0)
            continue;
        const int x = m.columnX(cell.x());
        const int y = m.rowY(cell.y());
        // Centres the ball in its cell: for a cell at x 100, 15 wide, and a ball of 9, the corner
        // is 107 - 4 = 103, with 3 pixels free on each side.
        const QPoint corner((x + x + s) / 2 - m_ballPixmap.width() / 2, (2 * y + s) / 2 - m_ballPixmap.height() / 2);
        if (QRect(corner, m_ballPixmap.size()).intersects(clip))
            p.drawPixmap(corner, m_ballPixmap);
    }
}

void CMatrixCanvas::paintEvent(QPaintEvent* event)
{
    // The event's own area is joined in because it can go beyond what is visible, and the copy
    // below needs all of it in the buffer.
    if (!ensureBuffer(visibleArea().united(event->rect()).intersected(rect())))
        return;
    QPainter painter(this);
    painter.drawImage(event->rect(), m_buffer, event->rect().translated(-m_bufferArea.topLeft()));
}

// The cursor bars run to the widget's width and height, so a buffer drawn at the old size is not
// used again.
void CMatrixCanvas::resizeEvent(QResizeEvent*) { m_bufferValid = false; }
