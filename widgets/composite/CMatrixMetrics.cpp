/*
 * Turns line numbers into pixel extents and pixel positions back into line numbers, by arithmetic
 * on the repeating gap pattern.
 */
#include "widgets/composite/CMatrixMetrics.h"

#include <algorithm>

int CMatrixMetrics::columnsWidth(int n) const
{
    if (n <= 0)
        return 0;
    if (n == 1)
        return cellSize;
    // Equals the right edge of column n - 1: 3 columns of 13 pixels give 39 + 2 + 1 = 42.
    return std::max(0, n * cellSize + 2 * ((n - 1) / 2) + n / 2);
}

int CMatrixMetrics::rowsHeight(int n) const
{
    // The gap after the last row is left out; n = 0 gives -2, which the maximum lifts to 0.
    return std::max(0, n * cellSize + 10 * ((n - 1) / 4) + 2 * ((n - 1) % 4));
}

int CMatrixMetrics::columnAt(int x) const
{
    if (columnCount <= 0)
        return columnCount < 0 ? 0 : columnCount;
    int c = 0;
    // Two columns and their gaps repeat every 2s + 3 pixels.
    const int period = 2 * cellSize + 3;
    if (x >= 0 && cellSize > 0) {
        const int pair = x / period;
        const int rest = x - pair * period;
        // With 13 pixel cells, x = 13 (inner gap) gives column 1 and x = 27 (gap after the pair)
        // gives column 2.
        c = 2 * pair + (rest < cellSize ? 0 : rest < 2 * cellSize + 1 ? 1 : 2);
    } else if (cellSize <= 0) {
        // Degenerate cells: walk the columns.
        while (c < columnCount && x >= columnX(c) + cellSize)
            ++c;
    }
    return std::min(c, columnCount);
}

int CMatrixMetrics::rowAt(int y) const
{
    if (rowCount <= 0)
        return rowCount < 0 ? 0 : rowCount;
    int r = 0;
    // Four rows and their gaps repeat every 4s + 10 pixels.
    const int period = 4 * cellSize + 10;
    if (y >= 0 && cellSize > 0) {
        const int group = y / period;
        const int rest = y - group * period;
        int j = 0;
        // j reaches 4 in the gap that closes a group, which makes it the first row of the next
        // group.
        while (j < 4 && rest >= j * (cellSize + 2) + cellSize)
            ++j;
        r = 4 * group + j;
    } else if (cellSize <= 0) {
        while (r < rowCount && y >= rowY(r) + cellSize)
            ++r;
    }
    return std::min(r, rowCount);
}
