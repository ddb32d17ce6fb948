#pragma once
// The cell grid of a patch matrix: the whole grid at full size inside the matrix's scroll view.
// Each line (a row or a column, as the matrix's signal direction says) is bound to one console
// cell whose value is the patched position on the other axis plus 1 (0: not patched). The grid
// shows a ball where each line is patched; a click patches, moves or clears (one write), after
// the patch question when the session asks for one. A 50 ms timer moves the line cursor under
// the mouse.
//
// Drawing: the part of the grid the view shows lives in a back-buffer image; a paint copies from
// it, and drawing it anew when a scroll brings in more. A cursor move redraws only the bands the
// cursor cross leaves and enters, in the buffer, and repaints those at once (the rest of the grid
// is unchanged by a move).
//
// Threads and echo: as every matrix pane (CMatrixPane); the canvas writes only on a user's click.

#include "widgets/composite/CMatrixPane.h"
#include "widgets/composite/MatrixSpec.h"

#include <QBasicTimer>
#include <QImage>
#include <QPixmap>
#include <QRegion>

class CMatrixCanvas : public CMatrixPane
{
    Q_OBJECT

public:
    static constexpr int kHoverIntervalMs = 50;
    // The highlight colour that a title cell shows under the cursor is its background's
    // exclusive-or with this.
    static constexpr unsigned kGridGrey = 190;

    CMatrixCanvas(CMatrixMetrics* metrics, QWidget* parent);
    ~CMatrixCanvas() override;

    const MatrixCellSpec& cellSpec() const { return m_spec; }
    // Lines are rows (ColToRow and OneToOne) or columns (RowToCol).
    bool rowLines() const;
    int lineCount() const;

    // Replaces the layout text by these lines; nothing without a memory API.
    void parseCellSpec(const QStringList& lines);
    // The blocked cells of the BLANK rectangles, within the current grid.
    void rebuildBlockedCells();

    // The value index a line holds (-1: unpatched, or nothing to read); writes one.
    int lineValue(int line);
    void setLineValue(int line, int index);
    // The display cell (column, row) that shows a line's patch, or (-1, -1).
    QPoint ballCell(int line);
    // Patches the line of a display cell there, or clears it when it is patched there already.
    void togglePatch(int column, int row);

    // The line cursor (metrics): moved by keys (keyboard mode, announces the row), by a
    // title press (setCursorColumn, setCursorRow: no signal) or by the matrix's sibling.
    void moveCursor(int dx, int dy, bool moveHighlight);
    void followLineCursor(int row);
    void setCursorColumn(int column);
    void setCursorRow(int row);
    // One tick of the hover: the cursor follows the mouse over the grid.
    void hoverTick();
    bool keyboardMode() const { return m_keyboardMode; }
    bool timerEnabled() const { return m_timerEnabled; }

    void setBallPixmap(const QPixmap& ball) { m_ballPixmap = ball; }
    const QPixmap& ballPixmap() const { return m_ballPixmap; }
    // The whole grid as the buffer holds it, the buffer growing to the whole grid (drawn first
    // when out of date).
    QImage gridImage();
    // Draws the part of the grid inside clip.
    void drawMatrix(QPainter& painter, const QRect& clip);
    // The size of the part of the grid the buffer holds.
    QSize bufferSize() const { return m_buffer.size(); }
    // The area the last cursor move repainted, in pixels.
    qint64 lastRepaintArea() const { return m_lastRepaintArea; }
    // Marks the buffer out of date and schedules a paint.
    void invalidate() override;

public slots:
    // Pauses the hover, here and in the mirrored sibling's canvas.
    void setTimerEnable(bool on);

protected:
    void takeLayout(const QStringList& labels) override;
    void watchLayoutCells(bool watch) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Moves the cursor to (column, row) and redraws the bands that changed; the title
    // highlights follow unless told otherwise.
    void placeCursor(int column, int row, bool moveColumnHighlight, bool columnCanvasUpdate);
    QRegion cursorBands(int column, int row) const;
    void redrawRegion(const QRegion& region);
    // The buffer holds area (canvas coordinates) up to date; false when it cannot.
    bool ensureBuffer(const QRect& area);
    // The patch question; true when the change may go ahead.
    bool confirmPatch(QWidget* parent);
    bool onVisiblePage(bool siblingHasFocus) const;

    QPixmap m_ballPixmap;
    MatrixCellSpec m_spec;
    bool m_keyboardMode = false;
    int m_pressedColumn = -1;
    int m_pressedRow = -1;
    bool m_timerEnabled = true;
    QBasicTimer m_hoverTimer;
    QImage m_buffer;
    QRect m_bufferArea; // the part of the canvas m_buffer holds
    bool m_bufferValid = false;
    qint64 m_lastRepaintArea = 0;
};
