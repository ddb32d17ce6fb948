#include "shell/WorkspaceTiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Shares out length among parts that need at least needs[i]: each its need and an even part of
// what is left; when the needs do not fit, in proportion to them.
std::vector<int> share(int length, const std::vector<int>& needs)
{
    int64_t total = 0;
    for (int need : needs)
        total += need;
    std::vector<int> parts;
    parts.reserve(needs.size());
    const int count = int(needs.size());
    for (int need : needs) {
        if (total <= length)
            parts.push_back(need + int((length - total) / count));
        else
            parts.push_back(int(int64_t(length) * need / total));
    }
    return parts;
}

// The cells of the windows, in rows of `perRow`, each row as tall as its tallest window would
// like and each window as wide as it would like, with what is left over shared evenly.
std::vector<QRect> cellsOf(const QSize& visible, const std::vector<TileWindow>& windows, int perRow)
{
    const int count = int(windows.size());
    const int rows = (count + perRow - 1) / perRow;
    std::vector<int> rowNeeds(size_t(rows), 0);
    for (int i = 0; i < count; ++i)
        rowNeeds[size_t(i / perRow)] = std::max(rowNeeds[size_t(i / perRow)], windows[size_t(i)].preferred.height());
    const std::vector<int> heights = share(visible.height(), rowNeeds);
    std::vector<QRect> cells;
    int y = 0;
    for (int row = 0; row < rows; ++row) {
        const int first = row * perRow;
        const int last = std::min(count, first + perRow);
        std::vector<int> needs;
        for (int i = first; i < last; ++i)
            needs.push_back(windows[size_t(i)].preferred.width());
        const std::vector<int> widths = share(visible.width(), needs);
        int x = 0;
        for (int w : widths) {
            cells.emplace_back(x, y, w, heights[size_t(row)]);
            x += w;
        }
        y += heights[size_t(row)];
    }
    return cells;
}

// How much the windows reach past their cells: the area of what sticks out.
int64_t overflowOf(const std::vector<QRect>& cells, const std::vector<TileWindow>& windows)
{
    int64_t overflow = 0;
    for (size_t i = 0; i < windows.size(); ++i) {
        const QSize& least = windows[i].minimum;
        const int64_t wide = std::max(0, least.width() - cells[i].width());
        const int64_t tall = std::max(0, least.height() - cells[i].height());
        overflow += wide * least.height() + tall * least.width() - wide * tall;
    }
    return overflow;
}

int clampTo(int value, int low, int high) { return std::max(low, std::min(value, std::max(low, high))); }

// Places along one axis, each wanted at at[i] with its length: back inside [0, limit) where it
// would reach past the end, each at least step beyond the one before. Where they cannot all be
// inside, the step holds and the last ones reach past the end.
void spread(std::vector<int>& at, const std::vector<int>& lengths, int limit, int step)
{
    const size_t n = at.size();
    for (size_t i = n; i-- > 0;) {
        at[i] = std::min(at[i], limit - lengths[i]);
        if (i + 1 < n)
            at[i] = std::min(at[i], at[i + 1] - step);
    }
    for (size_t i = 0; i < n; ++i) {
        at[i] = std::max(at[i], 0);
        if (i > 0)
            at[i] = std::max(at[i], at[i - 1] + step);
    }
}

// How much of a title bar's width stays uncovered, in title bar heights.
constexpr int kTitleStartBars = 4;

} // namespace

std::vector<QRect> tileRects(const QSize& visible, const std::vector<TileWindow>& windows, const TileTitles& titles)
{
    const int count = int(windows.size());
    if (count == 0 || visible.isEmpty())
        return std::vector<QRect>(windows.size());
    // The squarest grid first, as a plain tile makes it; another only when less sticks out.
    const int square = int(std::ceil(std::sqrt(double(count))));
    int bestPerRow = square;
    std::vector<QRect> best = cellsOf(visible, windows, square);
    int64_t bestOverflow = overflowOf(best, windows);
    for (int perRow = 1; perRow <= count && bestOverflow > 0; ++perRow) {
        std::vector<QRect> cells = cellsOf(visible, windows, perRow);
        if (const int64_t overflow = overflowOf(cells, windows); overflow < bestOverflow) {
            best = std::move(cells);
            bestOverflow = overflow;
            bestPerRow = perRow;
        }
    }
    // Sizes first; then the places, row by row: a row's windows share its top.
    std::vector<QSize> sizes;
    sizes.reserve(windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        const QRect& cell = best[i];
        sizes.emplace_back(clampTo(cell.width(), windows[i].minimum.width(), windows[i].maximum.width()),
                           clampTo(cell.height(), windows[i].minimum.height(), windows[i].maximum.height()));
    }
    const int rows = (count + bestPerRow - 1) / bestPerRow;
    std::vector<int> tops(size_t(rows), 0);
    std::vector<int> heights(size_t(rows), 0);
    for (int i = 0; i < count; ++i) {
        const auto row = size_t(i / bestPerRow);
        tops[row] = best[size_t(i)].y();
        heights[row] = std::max(heights[row], sizes[size_t(i)].height());
    }
    // Too large for its cell, a window overlaps its neighbours, yet it stays clear of the
    // title bars of those before it: a row below the title bars of the row above, a window
    // right of the start of the title bar of the one before it.
    spread(tops, heights, visible.height(), titles.height);
    std::vector<QRect> rects;
    rects.reserve(windows.size());
    for (int first = 0; first < count; first += bestPerRow) {
        const int last = std::min(count, first + bestPerRow);
        std::vector<int> lefts;
        std::vector<int> widths;
        for (int i = first; i < last; ++i) {
            lefts.push_back(best[size_t(i)].x());
            widths.push_back(sizes[size_t(i)].width());
        }
        spread(lefts, widths, visible.width(), titles.shown);
        for (int i = first; i < last; ++i)
            rects.emplace_back(QPoint(lefts[size_t(i - first)], tops[size_t(i / bestPerRow)]), sizes[size_t(i)]);
    }
    return rects;
}

void tileWorkspace(QMdiArea& area)
{
    std::vector<QMdiSubWindow*> frames;
    std::vector<TileWindow> windows;
    TileTitles titles;
    for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isVisible() || frame->isMinimized())
            continue;
        if (frame->isMaximized())
            frame->showNormal();
        frames.push_back(frame);
        const QSize least = frame->minimumSizeHint().expandedTo(frame->minimumSize());
        windows.push_back({least, frame->maximumSize(), frame->sizeHint().expandedTo(least).boundedTo(frame->maximumSize())});
        // The title bar with the frame's top edge: where the frame's window starts within it,
        // unless the frame centres a window smaller than itself.
        const int top = frame->widget() ? frame->widget()->geometry().top() : 0;
        if (top > 0)
            titles.height = titles.height > 0 ? std::min(titles.height, top) : top;
    }
    if (titles.height <= 0)
        titles.height = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area);
    // The window's icon and a few letters of its title: enough to know it and to take hold of it.
    titles.shown = kTitleStartBars * titles.height;
    // The workspace as the user sees it once the windows fit: without the scroll bars a window
    // beyond its edge shows now.
    QSize visible = area.viewport()->size();
    if (QScrollBar* bar = area.verticalScrollBar(); bar && bar->isVisible())
        visible.rwidth() += bar->width();
    if (QScrollBar* bar = area.horizontalScrollBar(); bar && bar->isVisible())
        visible.rheight() += bar->height();
    const std::vector<QRect> rects = tileRects(visible, windows, titles);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i]->setGeometry(rects[i]);
        frames[i]->raise();
    }
}
