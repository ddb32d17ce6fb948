/*
 * Draws the two title strips through a back buffer and lets the user retype a line's name in
 * place. The base class owns the buffer, the editor and the highlight; the subclasses supply the
 * geometry and the picture. A paint goes through ensureBuffer, which calls drawTitles only when
 * the wanted area is not held. Names are read from the memory API at each drawing, so invalidate
 * is enough to show a changed one. A press first settles the open editor, then moves the cursor,
 * then opens the editor on the new line; m_editingIndex says which line the typed text belongs to.
 */
#include "widgets/composite/CMatrixTitleCanvas.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/composite/CMatrixCanvas.h"
#include "widgets/composite/CMatrixMetrics.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPatchMatrix.h"
#include "widgets/composite/CPopUpTitleDlg.h"
#include "widgets/composite/MatrixTitles.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The separator with which the label texts of a title table are joined into one layout text.
const QString kTableJoin = QStringLiteral(";;");

// Degrees clockwise, as QPainter counts them: names read from bottom to top.
constexpr int kNameRotation = 270;

// The fill colour for an exclusive-or highlight. Combined with pixels of the same background it
// leaves kHighlightXor itself: 0x393839 gives the fill 0xE1F0F1, and 0x393839 ^ 0xE1F0F1 =
// 0xD8C8C8. The alpha is set again because the constant and the mask work on the colour bits only.
QColor xorColour(const QColor& background)
{
    return QColor::fromRgb((background.rgb() ^ CMatrixTitleCanvas::kHighlightXor) | 0xFF000000u);
}

} // namespace

// ---- CMatrixTitleCanvas

CMatrixTitleCanvas::CMatrixTitleCanvas(CMatrixMetrics* metrics, QWidget* parent) : CMatrixPane(metrics, parent)
{
    m_editDialog = new CPopUpTitleDlg(this, "titleEditor");
    // The editor is one title cell in size.
    const QSize cell(metrics->rowTitle2Width, metrics->cellSize);
    m_editDialog->resize(cell);
    m_editDialog->editor()->resize(cell);
    m_editDialog->hide();
    connect(m_editDialog, &CPopUpTitleDlg::titleFixed, this, &CMatrixTitleCanvas::fixEditedTitle);
    connect(m_editDialog, &CPopUpTitleDlg::titleAborted, this, &CMatrixTitleCanvas::cancelEditedTitle);
}

CMatrixTitleCanvas::~CMatrixTitleCanvas()
{
    // Unregistering belongs here: once the base destructors run, virtual calls no longer reach
    // this class's watchLayoutCells.
    if (isConnected())
        unregisterObserver();
    // A closing editor reports an accept; this canvas is no longer there to take it.
    m_editDialog->disconnect(this);
    delete m_editDialog;
}

bool CMatrixTitleCanvas::pairMode() const { return m_api && m_metrics->pairMode0 != 0; }

void CMatrixTitleCanvas::setTitleSpec(const QString& spec)
{
    // The text is kept even without a memory API, while m_titles stays as it was until a later
    // call parses.
    m_titleSpec = spec;
    if (m_api)
        MatrixSpec::parseTitleLines(MatrixSpec::splitLines(spec), m_titles);
}

void CMatrixTitleCanvas::takeLayout(const QStringList& labels) { setTitleSpec(labels.join(kTableJoin)); }

// Works on m_titles as it is at the call, so the layout has to be parsed before watching starts.
void CMatrixTitleCanvas::watchLayoutCells(bool watch)
{
    if (watch)
        addTitleObservers(m_api, m_titles, this);
    else
        removeTitleObservers(m_api, m_titles, this);
}

QString CMatrixTitleCanvas::titleText(int index)
{
    int local = 0;
    const MatrixTitleElement* t = MatrixSpec::titleElementAt(m_titles, index, &local);
    // A block with a negative element or parameter has no stored names, which callers see as the
    // null string.
    if (!t || t->element < 0 || t->param < 0)
        return QString();
    // local is the line's offset within its block, so a block starting at 10 reads name 12 for its
    // third line.
    return readTitle(m_api, t->element, t->param, t->titleLength, t->start + local);
}

void CMatrixTitleCanvas::openEditor(int index)
{
    const QString title = titleText(index);
    // Tests for null, not for empty: a line whose stored name is blank can still be edited.
    if (title.isNull())
        return;
    // Set before the dialog shows, since fixEditedTitle relies on it to find the line to write.
    m_editingIndex = index;
    m_editDialog->editor()->setText(title);
    m_editDialog->editor()->selectAll();
    m_editDialog->move(mapToGlobal(editorPosition(index)));
    m_editDialog->show();
    m_editDialog->activateWindow();
    m_editDialog->editor()->setFocus();
}

// After this the editor is closed and no line is being edited, even when the dialog had been
// hidden by scrolling and still remembered its line.
void CMatrixTitleCanvas::settleOpenEditor()
{
    if (m_editDialog->isVisible())
        fixEditedTitle();
    // A line whose name could not be written has nothing to keep open.
    hideEditor(true);
}

void CMatrixTitleCanvas::hideEditor(bool forgetLine)
{
    // Hiding comes first: if closing the dialog reports an accept, fixEditedTitle finds it
    // invisible and writes nothing.
    m_editDialog->hide();
    if (forgetLine)
        m_editingIndex = -1;
}

void CMatrixTitleCanvas::fixEditedTitle()
{
    // An accept that arrives when the dialog is hidden or no line is being edited must not write.
    if (!m_editDialog->isVisible() || m_editingIndex < 0)
        return;
    int local = 0;
    // The line is looked up again at accept time, so the name goes where the current layout puts
    // that line.
    const MatrixTitleElement* t = MatrixSpec::titleElementAt(m_titles, m_editingIndex, &local);
    if (t && t->element >= 0 && t->param >= 0) {
        writeTitle(m_api, t->element, t->param, t->titleLength, t->start + local, m_editDialog->editor()->text());
        invalidate();
    }
    hideEditor(true);
}

void CMatrixTitleCanvas::cancelEditedTitle() { hideEditor(true); }

void CMatrixTitleCanvas::invalidate()
{
    m_validRect = QRect();
    update();
}

bool CMatrixTitleCanvas::ensureBuffer(const QRect& area)
{
    if (area.isEmpty())
        return false;
    // A larger buffer serves smaller requests as it is; anything outside it causes the whole new
    // area to be drawn.
    if (!m_validRect.isNull() && m_validRect.contains(area))
        return true;
    // The buffer holds only the part drawn last, as big as that part.
    if (m_buffer.size() != area.size())
        m_buffer = QImage(area.size(), QImage::Format_RGB32);
    if (m_buffer.isNull()) {
        m_validRect = QRect();
        return false;
    }
    QPainter painter(&m_buffer);
    // Lets drawTitles work in canvas coordinates although the image starts at the area's corner.
    painter.translate(-area.topLeft());
    // A painter on an image does not take over the widget's font.
    painter.setFont(font());
    painter.setClipRect(area);
    drawTitles(painter, area);
    m_validRect = area;
    return true;
}

QImage CMatrixTitleCanvas::titleImage()
{
    ensureBuffer(rect());
    return m_buffer;
}

void CMatrixTitleCanvas::paintEvent(QPaintEvent* event)
{
    // Asking for the whole visible part, not just the exposed rectangle, lets later small paints
    // reuse the buffer.
    if (!ensureBuffer(visibleArea().united(event->rect()).intersected(rect())))
        return;
    QPainter painter(this);
    // The source is shifted by the buffer's origin: with a buffer starting at x = 200, canvas x =
    // 250 is read from image x = 50.
    painter.drawImage(event->rect(), m_buffer, event->rect().translated(-m_validRect.topLeft()));
}

// Needs no update call, as Qt sends a paint event after a resize.
void CMatrixTitleCanvas::resizeEvent(QResizeEvent*) { m_validRect = QRect(); }

// Toggles the highlight: a second call on the same pixels restores them. The painter must map
// canvas coordinates, and the titles must already be drawn, since the operation combines with what
// is there.
void CMatrixTitleCanvas::reverseTitle(QPainter& painter, int index)
{
    if (index < 0)
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::NoPen);
    for (const HighlightCell& cell : highlightCells(index))
        painter.fillRect(cell.rect, xorColour(cell.background));
    painter.restore();
}

// Expects the buffer to show the highlight on from and not on to; each is toggled once. A negative
// index is skipped, so -1 as to only removes the highlight.
void CMatrixTitleCanvas::moveHighlight(int from, int to)
{
    // Out-of-date parts are drawn afresh, highlight included.
    if (m_validRect.isNull())
        return;
    QRegion changed;
    {
        // The inner scope ends this painter before repaint runs, because paintEvent reads the
        // buffer and may replace it or draw into it.
        QPainter painter(&m_buffer);
        painter.translate(-m_validRect.topLeft());
        for (int index : {from, to}) {
            if (index < 0)
                continue;
            reverseTitle(painter, index);
            for (const HighlightCell& cell : highlightCells(index))
                changed += cell.rect;
        }
    }
    if (!changed.isEmpty())
        repaint(changed);
}

// ---- CColTitleCanvas

CColTitleCanvas::CColTitleCanvas(CMatrixMetrics* metrics, QWidget* parent) : CMatrixTitleCanvas(metrics, parent) {}

void CColTitleCanvas::setColTitleFGColor(const QColor& colour)
{
    m_fg = colour;
    invalidate();
}

void CColTitleCanvas::setColTitleBGColor(const QColor& colour)
{
    // The background also feeds the highlight fill, so the whole picture has to be redrawn: a fill
    // made from the new colour would not undo one made from the old.
    m_bg = colour;
    invalidate();
}

void CColTitleCanvas::moveHighlight(int from, int to)
{
    // With no earlier cursor the strip is drawn anew and drawTitles adds the highlight from the
    // metrics' cursorColumn; the base call then has nothing to do.
    if (from < 0) {
        invalidate();
        from = -1;
        to = -1;
    }
    CMatrixTitleCanvas::moveHighlight(from, to);
}

void CColTitleCanvas::sltHorScroll(int x)
{
    if (pos().x() == -x)
        return;
    move(-x, 0);
    // Closes the dialog without writing but keeps m_editingIndex, unlike the vertical scroll of
    // the row strip.
    hideEditor(false);
}

QList<CMatrixTitleCanvas::HighlightCell> CColTitleCanvas::highlightCells(int c) const
{
    const int s = m_metrics->cellSize;
    const int x = m_metrics->columnX(c);
    // Covers the number and name bands; the group band above is left out because several columns
    // can share it.
    return {{QRect(x, s + 4, s, s), m_bg}, {QRect(x, 2 * s + 6, s, m_metrics->colTitleHeight), m_bg}};
}

QPoint CColTitleCanvas::editorPosition(int c) const
{
    return QPoint(m_metrics->columnX(c), 2 * m_metrics->cellSize + 6);
}

void CColTitleCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int s = m_metrics->cellSize;
    const QWidget* view = parentWidget();
    const int viewWidth = view ? view->width() : width();
    // x() is minus the scroll offset: scrolled by 200 in a view 300 wide, presses strictly between
    // 200 and 500 count.
    const bool visible = at.x() > -x() && at.x() < viewWidth - x();
    const bool inBands = at.y() > s + 4 && at.y() < m_metrics->colTitleStripHeight();
    if (visible && inBands) {
        // Must come before the cursor moves and openEditor replaces the text, so that the typed
        // name still goes to its own line.
        settleOpenEditor();
        const int c = m_metrics->columnAt(at.x());
        if (CPatchMatrix* owner = matrix())
            owner->canvas()->setCursorColumn(c);
        openEditor(c);
    }
    QWidget::mousePressEvent(event);
}

void CColTitleCanvas::drawTitles(QPainter& p, const QRect& clip)
{
    const CMatrixMetrics& m = *m_metrics;
    const int s = m.cellSize;
    const int h = m.colTitleHeight;
    const QPen gridPen(palette().color(QPalette::WindowText), 1);
    const QPen textPen(m_fg, 0);
    p.fillRect(clip, m_bg);
    p.setPen(gridPen);
    const int width = m.columnsWidth(m.columnCount);
    // Double lines frame the three bands. With the default sizes (s = 13, h = 100) they lie at 0,
    // 15, 30 and 132, leaving 2 to 14 for groups, 17 to 29 for numbers and 32 to 131 for names.
    for (int y : {0, 1, s + 2, s + 3, 2 * s + 4, 2 * s + 5, h + 2 * s + 6, h + 2 * s + 7})
        p.drawLine(0, y, width, y);

    int c = 0;
    const bool pairs = pairMode();
    for (const MatrixTitleElement& t : m_titles) {
        const int c0 = c;
        if (t.count <= 0)
            continue;
        for (int i = 0; i < t.count && c < m.columnCount; ++i, ++c) {
            const int x = m.columnX(c);
            // Skipping only the drawing keeps c counting, so later columns stay in place; the
            // margins let the separators beside a cell be drawn too.
            if (x > clip.right() + 1 || x + s + 1 < clip.left())
                continue;
            p.setPen(textPen);
            p.drawText(QRect(x, s + 4, s, s), Qt::AlignCenter, MatrixSpec::columnNumber(t, i, pairs));
            p.setPen(gridPen);
            p.drawLine(x + s, s + 4, x + s, h + 2 * s + 8);
            if (i % 2 == 1)
                p.drawLine(x + s + 1, s + 4, x + s + 1, h + 2 * s + 8);
        }
        // The grid's columns were used up before this block, so it has no right edge or prefix to
        // draw.
        if (c == c0)
            continue;
        const int e = m.columnX(c - 1) + s;
        p.setPen(gridPen);
        p.drawLine(e, 2, e, 2 * s + 4);
        // c is now one past the block's last column; when it is even a pair has just ended, and
        // the second line fills its 2 pixel gap.
        if (c % 2 == 0)
            p.drawLine(e + 1, 2, e + 1, 2 * s + 4);
        const int x0 = m.columnX(c0);
        if (x0 <= clip.right() && e >= clip.left()) {
            p.setPen(textPen);
            p.drawText(QRect(x0, 2, e - x0, s), Qt::AlignCenter, t.prefix);
        }
    }

    p.setPen(textPen);
    for (int col = 0; col < m.columnCount; ++col) {
        const int x = m.columnX(col);
        if (x > clip.right() || x + s < clip.left())
            continue;
        const QString name = titleText(col);
        if (name.isEmpty())
            continue;
        // Turned about the strip's own origin: the painter may already map the strip into a
        // buffer that holds only part of it.
        p.save();
        p.rotate(kNameRotation);
        // After the rotation a text point (u, v) lands at (x + v, 2s + h + 5 - u): with the
        // default sizes the name runs from y = 131 up to 31.
        p.translate(-(2 * s) - h - 5, x);
        p.drawText(QRect(0, 0, h, s), Qt::AlignCenter, name);
        p.restore();
    }
    // Drawn last, since the exclusive-or needs the finished cell, text included.
    if (m.cursorColumn != -1)
        reverseTitle(p, m.cursorColumn);
}

// ---- CRowTitleCanvas

CRowTitleCanvas::CRowTitleCanvas(CMatrixMetrics* metrics, QWidget* parent) : CMatrixTitleCanvas(metrics, parent)
{
    TMemProxy::setNumDefaultKind(0);
}

void CRowTitleCanvas::setRowTitle1FGColor(const QColor& colour)
{
    m_fg1 = colour;
    invalidate();
}

void CRowTitleCanvas::setRowTitle1BGColor(const QColor& colour)
{
    m_bg1 = colour;
    invalidate();
}

void CRowTitleCanvas::setRowTitle2FGColor(const QColor& colour)
{
    m_fg2 = colour;
    invalidate();
}

void CRowTitleCanvas::setRowTitle2BGColor(const QColor& colour)
{
    m_bg2 = colour;
    invalidate();
}

void CRowTitleCanvas::sltVerScroll(int y)
{
    if (pos().y() == -y)
        return;
    move(0, -y);
    // Closes the dialog without writing and forgets the line.
    hideEditor(true);
}

QList<CMatrixTitleCanvas::HighlightCell> CRowTitleCanvas::highlightCells(int r) const
{
    const CMatrixMetrics& m = *m_metrics;
    const int y = m.rowY(r);
    // The rectangles leave out the separator lines at x = 0 and x = rowTitle1Width + 1, so a
    // highlight never touches them.
    return {{QRect(1, y, m.rowTitle1Width, m.cellSize), m_bg1},
            {QRect(m.rowTitle1Width + 2, y, m.rowTitle2Width, m.cellSize), m_bg2}};
}

QPoint CRowTitleCanvas::editorPosition(int r) const
{
    return QPoint(m_metrics->rowTitle1Width + 2, m_metrics->rowY(r));
}

void CRowTitleCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const CMatrixMetrics& m = *m_metrics;
    const QWidget* view = parentWidget();
    const int viewHeight = view ? view->height() : height();
    // Only the name column opens the editor; a press on the label column goes straight to the base
    // handler.
    const bool inNames = at.x() > m.rowTitle1Width + 2 && at.x() < m.rowTitle1Width + m.rowTitle2Width + 4;
    const bool visible = at.y() > -y() && at.y() < viewHeight - y();
    if (inNames && visible) {
        // As in the column strip, the open name is stored before the cursor and the editor move
        // on.
        settleOpenEditor();
        const int r = m.rowAt(at.y());
        if (CPatchMatrix* owner = matrix())
            owner->canvas()->setCursorRow(r);
        openEditor(r);
    }
    QWidget::mousePressEvent(event);
}

void CRowTitleCanvas::drawTitles(QPainter& p, const QRect& clip)
{
    const CMatrixMetrics& m = *m_metrics;
    const int s = m.cellSize;
    const int w1 = m.rowTitle1Width;
    const int w2 = m.rowTitle2Width;
    const QPen gridPen(palette().color(QPalette::WindowText), 1);
    const int h = height();
    p.fillRect(clip, palette().color(QPalette::Window));
    // Both columns are filled over the full height; the clip set in ensureBuffer limits this to
    // the area being drawn.
    p.fillRect(QRect(1, 0, w1, h), m_bg1);
    p.fillRect(QRect(w1 + 2, 0, w2, h), m_bg2);
    p.setPen(gridPen);
    for (int x : {0, w1 + 1, w1 + w2 + 2, w1 + w2 + 3})
        p.drawLine(x, 0, x, h);

    const bool pairs = pairMode();
    const int right = width();
    int r = 0;
    for (const MatrixTitleElement& t : m_titles) {
        for (int i = 0; i < t.count && r < m.rowCount; ++i, ++r) {
            const int y = m.rowY(r);
            // The 3 extra pixels reach the last separator below a group of four, at y + s + 3.
            if (y > clip.bottom() + 1 || y + s + 3 < clip.top())
                continue;
            p.setPen(QPen(m_fg1, 0));
            p.drawText(QRect(1, y, w1, s), Qt::AlignCenter, t.prefix + MatrixSpec::rowLabel(t, i, pairs));
            p.setPen(QPen(m_fg2, 0));
            p.drawText(QRect(w1 + 2, y, w2, s), Qt::AlignCenter, titleText(r));
            p.setPen(gridPen);
            p.drawLine(0, y + s, right, y + s);
            p.drawLine(0, y + s + 1, right, y + s + 1);
            // The gap after every fourth row is 4 pixels, not 2, so two more lines fill it: with
            // 13 pixel cells, row 3 ends before y = 58 and row 4 starts at 62.
            if (r % 4 == 3) {
                p.drawLine(0, y + s + 2, right, y + s + 2);
                p.drawLine(0, y + s + 3, right, y + s + 3);
            }
        }
    }
    // Last for the same reason as in the column strip; a negative cursorRow draws nothing.
    reverseTitle(p, m.cursorRow);
}
