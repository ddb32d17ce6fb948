#include "shell/WorkspaceTiling.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Shares out length among parts that would like wants[i] and need at least needs[i]: each what
// it would like and an even part of what is left; when that does not fit, each what it needs and
// what is left in proportion to what it would like beyond that, so that a window of a fixed size
// keeps it beside a larger one; only when even the needs do not fit, in proportion to the wants.
std::vector<int> share(int length, const std::vector<int>& wants, const std::vector<int>& needs)
{
    int64_t totalWants = 0;
    int64_t totalNeeds = 0;
    int64_t totalExtra = 0;
    for (size_t i = 0; i < wants.size(); ++i) {
        totalWants += wants[i];
        totalNeeds += std::min(needs[i], wants[i]);
        totalExtra += wants[i] - std::min(needs[i], wants[i]);
    }
    std::vector<int> parts;
    parts.reserve(wants.size());
    const int count = int(wants.size());
    for (size_t i = 0; i < wants.size(); ++i) {
        const int need = std::min(needs[i], wants[i]);
        if (totalWants <= length)
            parts.push_back(wants[i] + int((length - totalWants) / count));
        else if (totalNeeds <= length && totalExtra > 0)
            parts.push_back(need + int((length - totalNeeds) * (wants[i] - need) / totalExtra));
        else
            parts.push_back(int(int64_t(length) * wants[i] / totalWants));
    }
    return parts;
}

// The cells of the windows, in rows of `perRow`, each row as tall as its tallest window would
// like and each window as wide as it would like, with what is left over shared evenly.
std::vector<QRect> cellsOf(const QSize& visible, const std::vector<TileWindow>& windows, int perRow)
{
    const int count = int(windows.size());
    const int rows = (count + perRow - 1) / perRow;
    std::vector<int> rowWants(size_t(rows), 0);
    std::vector<int> rowNeeds(size_t(rows), 0);
    for (int i = 0; i < count; ++i) {
        const size_t row = size_t(i / perRow);
        rowWants[row] = std::max(rowWants[row], windows[size_t(i)].preferred.height());
        rowNeeds[row] = std::max(rowNeeds[row], windows[size_t(i)].minimum.height());
    }
    const std::vector<int> heights = share(visible.height(), rowWants, rowNeeds);
    std::vector<QRect> cells;
    int y = 0;
    for (int row = 0; row < rows; ++row) {
        const int first = row * perRow;
        const int last = std::min(count, first + perRow);
        std::vector<int> wants;
        std::vector<int> needs;
        for (int i = first; i < last; ++i) {
            wants.push_back(windows[size_t(i)].preferred.width());
            needs.push_back(windows[size_t(i)].minimum.width());
        }
        const std::vector<int> widths = share(visible.width(), wants, needs);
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

// The area of the frames that lies beyond the workspace.
int64_t reachPast(const std::vector<QRect>& rects, const QSize& visible)
{
    const QRect workspace(QPoint(0, 0), visible);
    int64_t past = 0;
    for (const QRect& r : rects) {
        const QRect inside = r.intersected(workspace);
        past += int64_t(r.width()) * r.height() - int64_t(inside.width()) * inside.height();
    }
    return past;
}

int64_t areaOf(const QRect& r) { return r.isEmpty() ? 0 : int64_t(r.width()) * r.height(); }

// Frames of these sizes, stacked in their order, each placed where it covers no part of the
// title bar of any frame before it: inside the workspace where it can be, as high as it can be,
// over as little of the frames before it as it can be, as far left as it can be. Its places are
// the workspace's edges and those the frames before it make (beside one, at one's edge, below
// one or below its title bar); below the title bars of all the frames before it, it covers none,
// so some place is always found.
std::vector<QRect> stackRects(const QSize& visible, const std::vector<QSize>& sizes, int titleHeight)
{
    std::vector<QRect> placed;
    std::vector<QRect> bars;
    for (const QSize& size : sizes) {
        const int w = size.width();
        const int h = size.height();
        std::vector<int> xs{0, visible.width() - w};
        std::vector<int> ys{0};
        for (const QRect& p : placed) {
            xs.insert(xs.end(), {p.x(), p.x() + p.width(), p.x() - w});
            ys.insert(ys.end(), {p.y() + titleHeight, p.y() + p.height()});
        }
        QRect best;
        std::tuple<int, int, int64_t, int> bestScore{};
        bool found = false;
        for (const int x : xs) {
            // A frame wider than the workspace starts at its left edge.
            if (x < 0 || (x > visible.width() - w && x != 0))
                continue;
            for (const int y : ys) {
                if (y < 0)
                    continue;
                const QRect r(x, y, w, h);
                if (std::any_of(bars.begin(), bars.end(), [&r](const QRect& bar) { return bar.intersects(r); }))
                    continue;
                int64_t over = 0;
                for (const QRect& p : placed)
                    over += areaOf(p.intersected(r));
                const std::tuple<int, int, int64_t, int> score{std::max(0, y + h - visible.height()), y, over, x};
                if (!found || score < bestScore) {
                    best = r;
                    bestScore = score;
                    found = true;
                }
            }
        }
        placed.push_back(best);
        bars.emplace_back(best.topLeft(), QSize(best.width(), titleHeight));
    }
    return placed;
}

// The frames stacked at these sizes, each that reaches past the workspace then made smaller by
// what reaches past, its height first, never below its least size, and stacked again.
std::vector<QRect> fitInside(const QSize& visible, const std::vector<TileWindow>& windows, std::vector<QSize> sizes,
                             int titleHeight)
{
    std::vector<QRect> rects = stackRects(visible, sizes, titleHeight);
    for (int pass = 0; pass < 2 && reachPast(rects, visible) > 0; ++pass) {
        for (size_t i = 0; i < rects.size(); ++i) {
            const QSize least = windows[i].minimum.boundedTo(windows[i].maximum);
            const int below = rects[i].y() + rects[i].height() - visible.height();
            const int beside = rects[i].x() + rects[i].width() - visible.width();
            if (below > 0)
                sizes[i].setHeight(std::max(least.height(), sizes[i].height() - below));
            if (beside > 0)
                sizes[i].setWidth(std::max(least.width(), sizes[i].width() - beside));
        }
        rects = stackRects(visible, sizes, titleHeight);
    }
    return rects;
}

} // namespace

std::vector<QRect> tileRects(const QSize& visible, const std::vector<TileWindow>& windows, int titleHeight)
{
    const int count = int(windows.size());
    if (count == 0 || visible.isEmpty())
        return {};
    // The squarest grid first, as a plain tile makes it; another only when less sticks out.
    const int square = int(std::ceil(std::sqrt(double(count))));
    std::vector<QRect> best = cellsOf(visible, windows, square);
    int64_t bestOverflow = overflowOf(best, windows);
    for (int perRow = 1; perRow <= count && bestOverflow > 0; ++perRow) {
        std::vector<QRect> cells = cellsOf(visible, windows, perRow);
        if (const int64_t overflow = overflowOf(cells, windows); overflow < bestOverflow) {
            best = std::move(cells);
            bestOverflow = overflow;
        }
    }
    std::vector<QSize> shares;
    std::vector<QSize> least;
    for (size_t i = 0; i < windows.size(); ++i) {
        const QRect& cell = best[i];
        shares.emplace_back(clampTo(cell.width(), windows[i].minimum.width(), windows[i].maximum.width()),
                            clampTo(cell.height(), windows[i].minimum.height(), windows[i].maximum.height()));
        least.push_back(windows[i].minimum.boundedTo(windows[i].maximum));
    }
    // Every window fits its cell: side by side, none over another.
    if (bestOverflow == 0) {
        std::vector<QRect> rects;
        for (size_t i = 0; i < windows.size(); ++i)
            rects.emplace_back(best[i].topLeft(), shares[i]);
        return rects;
    }
    // They must overlap. Each keeps its share of the workspace where that leaves every frame
    // inside it; else a frame that reaches past is made smaller by what reaches past, and only
    // where that is not enough do all the frames come down step by step toward their least sizes.
    // Of layouts that still reach past, one with the last frame (the one on top) inside is taken.
    const auto score = [&visible](const std::vector<QRect>& rects) {
        return std::pair<bool, int64_t>{!QRect(QPoint(0, 0), visible).contains(rects.back()), reachPast(rects, visible)};
    };
    std::vector<QRect> chosen;
    std::pair<bool, int64_t> chosenScore{};
    for (const int step : {4, 3, 2, 1, 0}) {
        std::vector<QSize> sizes;
        for (size_t i = 0; i < windows.size(); ++i)
            sizes.emplace_back(least[i].width() + (shares[i].width() - least[i].width()) * step / 4,
                               least[i].height() + (shares[i].height() - least[i].height()) * step / 4);
        std::vector<QRect> rects = fitInside(visible, windows, sizes, titleHeight);
        const std::pair<bool, int64_t> s = score(rects);
        if (chosen.empty() || s < chosenScore) {
            chosen = std::move(rects);
            chosenScore = s;
        }
        if (chosenScore.second == 0)
            break;
    }
    return chosen;
}

void tileWorkspace(QMdiArea& area)
{
    // The workspace as the user sees it once the windows fit: without the scroll bars a window
    // beyond its edge shows now.
    QSize visible = area.viewport()->size();
    if (QScrollBar* bar = area.verticalScrollBar(); bar && bar->isVisible())
        visible.rwidth() += bar->width();
    if (QScrollBar* bar = area.horizontalScrollBar(); bar && bar->isVisible())
        visible.rheight() += bar->height();
    // No room at all (a host window shrunk to nothing): the windows stay where they are.
    if (visible.isEmpty())
        return;
    std::vector<QMdiSubWindow*> frames;
    std::vector<QMdiSubWindow*> minimised;
    int titleHeight = 0;
    for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isVisible())
            continue;
        if (frame->isMinimized()) {
            minimised.push_back(frame);
            continue;
        }
        if (frame->isMaximized())
            frame->showNormal();
        frames.push_back(frame);
        // The title bar with the frame's top edge: where the frame's window starts within it,
        // unless the frame centres a window smaller than itself.
        const int top = frame->widget() ? frame->widget()->geometry().top() : 0;
        if (top > 0)
            titleHeight = titleHeight > 0 ? std::min(titleHeight, top) : top;
    }
    if (titleHeight <= 0)
        titleHeight = area.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &area);
    // Stacked with the active window last, on top, where the keys it takes go; the others with
    // the tallest first, so that below their title bars the most room is left for the next.
    QMdiSubWindow* active = area.activeSubWindow();
    // No narrower than its whole title beside its icon and three buttons (each about as wide as
    // the bar is tall) needs, so that the user can tell the windows apart.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    const auto leastOf = [&](const QMdiSubWindow* frame) {
        QStyleOptionTitleBar option;
        option.initFrom(frame);
        const int bar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
        const int frameBorder = 4;
        const QSize titled(titleFont.horizontalAdvance(frame->windowTitle()) + 4 * bar + 2 * frameBorder, 0);
        return frame->minimumSizeHint().expandedTo(frame->minimumSize()).expandedTo(titled);
    };
    std::stable_sort(frames.begin(), frames.end(), [&](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        if ((a == active) != (b == active))
            return b == active;
        return leastOf(a).height() > leastOf(b).height();
    });
    std::vector<TileWindow> windows;
    for (QMdiSubWindow* frame : frames) {
        const QSize least = leastOf(frame);
        windows.push_back({least, frame->maximumSize(), frame->sizeHint().expandedTo(least).boundedTo(frame->maximumSize())});
    }
    // The icons of minimised windows line the bottom of the workspace: the others stay above them.
    for (QMdiSubWindow* frame : minimised) {
        if (frame->y() > 0)
            visible.setHeight(std::min(visible.height(), frame->y()));
    }
    std::vector<QRect> rects = tileRects(visible, windows, titleHeight);
    // Windows that reach below the workspace bring its scroll bar, which must not cover the ends
    // of their title bars: laid out again beside it.
    const auto reachesBelow = [&](const QRect& r) { return r.bottom() >= visible.height(); };
    if (std::any_of(rects.begin(), rects.end(), reachesBelow)) {
        const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.verticalScrollBar());
        rects = tileRects(QSize(visible.width() - bar, visible.height()), windows, titleHeight);
    }
    for (size_t i = 0; i < rects.size(); ++i) {
        frames[i]->setGeometry(rects[i]);
        frames[i]->raise();
    }
    for (QMdiSubWindow* frame : minimised)
        frame->raise();
}
