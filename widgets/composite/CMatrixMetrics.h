#pragma once
// The state one patch matrix shares among its parts (the grid, the two title strips and the
// matrix itself): sizes, counts, the line cursor, the cells that take no patch and the pair
// modes. Owned by its CPatchMatrix; GUI thread only.
//
// Geometry, s being the cell size: columns come in pairs (1 pixel between the two, 2 after the
// pair), rows in groups of four (2 pixels between rows, 4 after the group):
//   x(c) = c s + 2 (c div 2) + (c + 1) div 2        y(r) = r s + 10 (r div 4) + 2 (r mod 4)
// A gap belongs to the column (row) after it.

#include <QList>
#include <QPoint>

class CPatchMatrix;

class CMatrixMetrics
{
public:
    // The default look.
    static constexpr int kDefaultCellSize = 13;
    static constexpr int kDefaultColTitleHeight = 100;
    static constexpr int kDefaultRowTitle1Width = 60;
    static constexpr int kDefaultRowTitle2Width = 100;

    explicit CMatrixMetrics(CPatchMatrix* owner) : owner(owner) {}

    // Left edge of column c, top edge of row r.
    int columnX(int c) const { return c * cellSize + 2 * (c / 2) + (c + 1) / 2; }
    int rowY(int r) const { return r * cellSize + 10 * (r / 4) + 2 * (r % 4); }
    // Width of n columns, height of n rows (never below 0).
    int columnsWidth(int n) const;
    int rowsHeight(int n) const;
    // The column (row) under a canvas coordinate: the first whose cell ends after it, or the
    // count when none does.
    int columnAt(int x) const;
    int rowAt(int y) const;
    // Height of the column title strip, width of the row title strip.
    int colTitleStripHeight() const { return colTitleHeight + 2 * cellSize + 8; }
    int rowTitleStripWidth() const { return rowTitle1Width + rowTitle2Width + 4; }
    bool isCellEnabled(int column, int row) const { return !blockedCells.contains(QPoint(column, row)); }

    CPatchMatrix* owner;
    int cellSize = kDefaultCellSize;
    int colTitleHeight = kDefaultColTitleHeight;
    int rowTitle1Width = kDefaultRowTitle1Width;
    int rowTitle2Width = kDefaultRowTitle2Width;
    int columnCount = 0;
    int rowCount = 0;
    int cursorColumn = 0; // -1: no column cursor
    int cursorRow = 0;
    int savedColumn = 0; // the cursor column kept while the matrix lacks the focus
    int signalDirection = 0;
    QList<QPoint> blockedCells;
    int pairMode0 = 0;
    int pairMode1 = 0;
};
