#include "shell/WorkspaceTiling.h"

#include "shell/MainMixerLayerWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

int clampTo(int value, int low, int high) { return std::max(low, std::min(value, std::max(low, high))); }

int64_t areaOf(const QRect& r) { return r.isEmpty() ? 0 : int64_t(r.width()) * r.height(); }

// A window's sizes as the layout uses them: never below its least size nor past its largest, and
// never larger than it would like, which is all its content uses (a fixed picture gains nothing
// from a frame around it that is larger).
struct Box
{
    QSize least;
    QSize liked;
    int scrollBar;
    bool controlsBelow;
};

// The width the window would like at that height: with its scroll bar where it is cut below.
int likedWidth(const Box& box, int height)
{
    return box.liked.width() + (height < box.liked.height() ? box.scrollBar : 0);
}

std::vector<Box> boxesOf(const std::vector<TileWindow>& windows)
{
    std::vector<Box> boxes;
    boxes.reserve(windows.size());
    for (const TileWindow& w : windows) {
        const QSize least = w.minimum.boundedTo(w.maximum);
        boxes.push_back({least, w.preferred.expandedTo(least).boundedTo(w.maximum.expandedTo(least)),
                         std::max(0, w.scrollBar), w.controlsBelow});
    }
    return boxes;
}

QSize between(const Box& box, double acrossShare, double downShare)
{
    return {box.least.width() + int(std::floor((box.liked.width() - box.least.width()) * acrossShare)),
            box.least.height() + int(std::floor((box.liked.height() - box.least.height()) * downShare))};
}

// Frames of these sizes, none over another, inside the workspace: each in turn, in the given
// order, as high and then as far left as the frames already placed leave room for it (the lowest
// edge of them, a skyline, is all that is kept). False where one finds no room.
bool packSkyline(const QSize& visible, const std::vector<QSize>& sizes, const std::vector<size_t>& order,
                 std::vector<QRect>& placed)
{
    struct Segment
    {
        int x;
        int width;
        int y;
    };
    std::vector<Segment> skyline{{0, visible.width(), 0}};
    placed.assign(sizes.size(), QRect());
    for (const size_t i : order) {
        const int w = sizes[i].width();
        const int h = sizes[i].height();
        int bestX = -1;
        int bestY = 0;
        for (size_t s = 0; s < skyline.size(); ++s) {
            const int x = skyline[s].x;
            if (x + w > visible.width())
                break;
            int y = 0;
            for (size_t t = s; t < skyline.size() && skyline[t].x < x + w; ++t)
                y = std::max(y, skyline[t].y);
            if (y + h <= visible.height() && (bestX < 0 || y < bestY)) {
                bestX = x;
                bestY = y;
            }
        }
        if (bestX < 0)
            return false;
        placed[i] = QRect(bestX, bestY, w, h);
        // The frame's bottom edge replaces the skyline beneath it.
        std::vector<Segment> next;
        next.reserve(skyline.size() + 2);
        bool inserted = false;
        for (const Segment& seg : skyline) {
            const int end = seg.x + seg.width;
            if (end <= bestX || seg.x >= bestX + w) {
                if (!inserted && seg.x >= bestX + w) {
                    next.push_back({bestX, w, bestY + h});
                    inserted = true;
                }
                next.push_back(seg);
                continue;
            }
            if (seg.x < bestX)
                next.push_back({seg.x, bestX - seg.x, seg.y});
            if (!inserted) {
                next.push_back({bestX, w, bestY + h});
                inserted = true;
            }
            if (end > bestX + w)
                next.push_back({bestX + w, end - bestX - w, seg.y});
        }
        if (!inserted)
            next.push_back({bestX, w, bestY + h});
        skyline.clear();
        for (const Segment& seg : next) {
            if (!skyline.empty() && skyline.back().y == seg.y)
                skyline.back().width += seg.width;
            else
                skyline.push_back(seg);
        }
    }
    return true;
}

// Each frame made larger, right and then down, toward the size its window would like, into room
// that no other frame takes.
void growIntoFreeRoom(const QSize& visible, const std::vector<Box>& boxes, std::vector<QRect>& rects)
{
    for (size_t i = 0; i < rects.size(); ++i) {
        QRect& r = rects[i];
        int right = std::min(visible.width(), r.x() + likedWidth(boxes[i], r.height()));
        for (size_t j = 0; j < rects.size(); ++j) {
            const QRect& o = rects[j];
            if (j != i && o.top() <= r.bottom() && o.bottom() >= r.top() && o.left() >= r.x() + r.width())
                right = std::min(right, o.left());
        }
        r.setWidth(std::max(r.width(), right - r.x()));
        int bottom = std::min(visible.height(), r.y() + boxes[i].liked.height());
        for (size_t j = 0; j < rects.size(); ++j) {
            const QRect& o = rects[j];
            if (j != i && o.left() <= r.right() && o.right() >= r.left() && o.top() >= r.y() + r.height())
                bottom = std::min(bottom, o.top());
        }
        r.setHeight(std::max(r.height(), bottom - r.y()));
        // Grown to its whole height, it needs no scroll bar beside.
        r.setWidth(std::max(std::min(r.width(), likedWidth(boxes[i], r.height())), boxes[i].least.width()));
    }
}

// The largest length in [low, high] that fits, to a pixel, where low fits.
int largestFitting(int low, int high, const std::function<bool(int)>& fitsAt)
{
    if (low >= high || fitsAt(high))
        return std::max(low, high);
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fitsAt(middle) ? low : high) = middle;
    }
    return low;
}

// The shares of sideBySide are even: a window that can do with little (the layer, whose strips
// scroll) gives up as much of what it would like as one that cannot, and the room that is left
// stays empty. Here each window in turn, the one short of the least first (a fixed picture takes
// its whole size, and the rest goes to those that show more with more room), is given as much
// more as lets every window in still, up to the size it would like: across first, even where it
// then starts again from its least height (a layer shows all its strips rather than tall ones
// cut at the side), then down. A window named first is given its room before all the others.
void giveWhatIsLeft(const std::vector<Box>& boxes, std::vector<QSize>& sizes,
                    const std::function<bool(const std::vector<QSize>&)>& fits,
                    std::optional<size_t> first = std::nullopt)
{
    std::vector<size_t> order(boxes.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto shortOf = [&](size_t i) {
        return int64_t(boxes[i].liked.width()) * boxes[i].liked.height()
            - int64_t(sizes[i].width()) * sizes[i].height();
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return shortOf(a) < shortOf(b); });
    if (first) {
        const auto at = std::find(order.begin(), order.end(), *first);
        std::rotate(order.begin(), at, at + 1);
    }
    for (const size_t i : order) {
        const auto fitsAs = [&](const QSize& size) {
            std::vector<QSize> tried = sizes;
            tried[i] = size;
            return fits(tried);
        };
        const int low = boxes[i].least.height();
        if (fitsAs({sizes[i].width(), low})) {
            const int width = largestFitting(sizes[i].width(), likedWidth(boxes[i], low), [&](int w) {
                return fitsAs({w, low});
            });
            if (width > sizes[i].width())
                sizes[i] = {width, low};
        }
        sizes[i].setHeight(largestFitting(sizes[i].height(), boxes[i].liked.height(), [&](int h) {
            return fitsAs({sizes[i].width(), h});
        }));
        sizes[i].setWidth(
            std::max(std::min(sizes[i].width(), likedWidth(boxes[i], sizes[i].height())), boxes[i].least.width()));
    }
}

// How much of the workspace may be left empty to give the windows the widths they would like.
constexpr std::pair<int, int> kWidthForEmpty{7, 100};

// Past this many windows, fewer sizes are tried for them side by side, and the rows they overlap
// in are counted once, at as few as there can be, rather than weighed at every count: the work
// grows with the square of the windows and more.
constexpr size_t kWeighedWindows = 40;

// Up to this many windows side by side, every order of them is tried for packing: a few large
// windows fit together in only a few of them, which the orders by size miss.
constexpr size_t kPermutedWindows = 6;

// The windows side by side, none over another, each as large as the others leave room for up to
// the size it would like: packed largest first at the largest sizes between their least sizes
// and the sizes they would like that let every window in (the widths and the heights found apart,
// each way first, since a window can often keep its height in a narrower column), then grown
// into the room left; of the two, the one whose windows cover the most. None where even their
// least sizes do not fit.
std::optional<std::vector<QRect>> sideBySide(const QSize& visible, const std::vector<Box>& boxes)
{
    std::vector<std::vector<size_t>> orders(3);
    for (std::vector<size_t>& order : orders) {
        order.resize(boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i)
            order[i] = i;
    }
    const auto by = [&boxes](auto key) {
        return [&boxes, key](size_t a, size_t b) { return key(boxes[a].liked) > key(boxes[b].liked); };
    };
    std::stable_sort(orders[0].begin(), orders[0].end(), by([](const QSize& s) { return s.height(); }));
    std::stable_sort(orders[1].begin(), orders[1].end(), by([](const QSize& s) { return s.width(); }));
    std::stable_sort(orders[2].begin(), orders[2].end(),
                     by([](const QSize& s) { return int64_t(s.width()) * s.height(); }));
    // Also the tallest first as given: a window that would like much but is given little goes
    // where it fits, not first.
    const auto packSizes = [&](const std::vector<QSize>& sizes, std::vector<QRect>& placed) {
        if (std::any_of(orders.begin(), orders.end(),
                        [&](const std::vector<size_t>& order) { return packSkyline(visible, sizes, order, placed); }))
            return true;
        std::vector<size_t> tallest = orders[0];
        std::stable_sort(tallest.begin(), tallest.end(),
                         [&sizes](size_t a, size_t b) { return sizes[a].height() > sizes[b].height(); });
        if (packSkyline(visible, sizes, tallest, placed))
            return true;
        if (boxes.size() > kPermutedWindows)
            return false;
        std::vector<size_t> order(boxes.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        do {
            if (packSkyline(visible, sizes, order, placed))
                return true;
        } while (std::next_permutation(order.begin(), order.end()));
        return false;
    };
    const auto sizesAt = [&](double across, double down) {
        std::vector<QSize> sizes;
        sizes.reserve(boxes.size());
        for (const Box& box : boxes)
            sizes.push_back(between(box, across, down));
        return sizes;
    };
    const auto packAt = [&](double across, double down, std::vector<QRect>& placed) {
        return packSizes(sizesAt(across, down), placed);
    };
    std::vector<QRect> placed;
    if (packAt(1.0, 1.0, placed))
        return placed;
    if (!packAt(0.0, 0.0, placed))
        return std::nullopt;
    // The largest share that lets every window in, for one way with the other's share set.
    const int steps = boxes.size() > kWeighedWindows ? 5 : 8;
    const auto largest = [&](const std::function<bool(double)>& fits) {
        double low = 0.0;
        double high = 1.0;
        if (fits(high))
            return high;
        for (int step = 0; step < steps; ++step) {
            const double middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    };
    // Of the layouts tried, the one whose windows lack the least of the widths they would like
    // (the layer's strips, the Library's lists: a strip cut at the side is out of reach, where a
    // window cut below still shows the top of each), a few pixels not counted, unless it leaves
    // more than kWidthForEmpty of the workspace empty beyond the layout that covers the most;
    // between those alike, the one that cuts least off the windows with their controls below,
    // then the one that covers the most.
    struct Candidate
    {
        std::vector<QRect> rects;
        int64_t widthShort;
        int64_t covered;
        int64_t belowShort = 0;
    };
    std::vector<Candidate> candidates;
    const auto weigh = [&](std::vector<QRect> rects) {
        growIntoFreeRoom(visible, boxes, rects);
        Candidate c{std::move(rects), 0, 0};
        for (size_t i = 0; i < c.rects.size(); ++i) {
            c.covered += areaOf(c.rects[i]);
            const int lacking = likedWidth(boxes[i], c.rects[i].height()) - c.rects[i].width();
            if (lacking > boxes[i].liked.width() / 50)
                c.widthShort += lacking;
            if (boxes[i].controlsBelow)
                c.belowShort += boxes[i].liked.height() - c.rects[i].height();
        }
        candidates.push_back(std::move(c));
    };
    for (const bool acrossFirst : {true, false}) {
        double across = 0.0;
        double down = 0.0;
        if (acrossFirst) {
            across = largest([&](double share) { return packAt(share, 0.0, placed); });
            down = largest([&](double share) { return packAt(across, share, placed); });
        } else {
            down = largest([&](double share) { return packAt(0.0, share, placed); });
            across = largest([&](double share) { return packAt(share, down, placed); });
        }
        std::vector<QSize> sizes = sizesAt(across, down);
        if (!packSizes(sizes, placed))
            continue;
        weigh(placed);
        if (boxes.size() > kWeighedWindows)
            continue;
        giveWhatIsLeft(boxes, sizes, [&](const std::vector<QSize>& tried) { return packSizes(tried, placed); });
        if (packSizes(sizes, placed))
            weigh(placed);
    }
    // The shares above are alike for every window, which cuts a window with its controls below as
    // far as the others; such a window is also given its room first, from the least sizes up.
    if (boxes.size() <= kPermutedWindows) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (!boxes[i].controlsBelow)
                continue;
            std::vector<QSize> sizes = sizesAt(0.0, 0.0);
            giveWhatIsLeft(
                boxes, sizes, [&](const std::vector<QSize>& tried) { return packSizes(tried, placed); }, i);
            if (packSizes(sizes, placed))
                weigh(placed);
        }
    }
    if (candidates.empty())
        return std::vector<QRect>{};
    int64_t mostCovered = 0;
    for (const Candidate& c : candidates)
        mostCovered = std::max(mostCovered, c.covered);
    const int64_t given = int64_t(visible.width()) * visible.height() * kWidthForEmpty.first / kWidthForEmpty.second;
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        if (c.covered + given < mostCovered)
            continue;
        if (!best
            || std::tuple(c.widthShort, c.belowShort, -c.covered)
                < std::tuple(best->widthShort, best->belowShort, -best->covered))
            best = &c;
    }
    return best->rects;
}

// The windows, in their order, in consecutive rows whose least widths add up to no more than
// capacity (a window wider than that alone in its row).
std::vector<std::pair<size_t, size_t>> rowsWithin(const std::vector<Box>& boxes, int capacity)
{
    std::vector<std::pair<size_t, size_t>> rows;
    int64_t used = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const int w = boxes[i].least.width();
        if (rows.empty() || used + w > capacity) {
            rows.emplace_back(i, i + 1);
            used = w;
        } else {
            rows.back().second = i + 1;
            used += w;
        }
    }
    return rows;
}

// Shares out length among windows that would like wants[i] and need needs[i]: each what it would
// like where all fit, else each what it needs and what is left in proportion to what it would
// like beyond that; only what they need where even that does not fit.
std::vector<int> share(int length, const std::vector<int>& wants, const std::vector<int>& needs)
{
    int64_t totalWants = 0;
    int64_t totalNeeds = 0;
    for (size_t i = 0; i < wants.size(); ++i) {
        totalWants += wants[i];
        totalNeeds += needs[i];
    }
    std::vector<int> parts = needs;
    if (totalWants <= length)
        return wants;
    if (totalNeeds < length && totalWants > totalNeeds) {
        for (size_t i = 0; i < wants.size(); ++i)
            parts[i] += int((length - totalNeeds) * (wants[i] - needs[i]) / (totalWants - totalNeeds));
    }
    return parts;
}

// The rows stacked down the workspace, each later one over the ones before it and starting below
// their title bars, so that every title bar shows whole. Each row shows a band of the workspace in
// proportion to the height its windows would like, the last row (on top) all of itself; every
// window reaches down toward the workspace's bottom as far as it would like, so that none of the
// workspace is left empty while windows overlap. The rows lie inside the workspace where the
// title bars above leave room; where they do not, the rows still step down by a title bar, their
// title bars never below the workspace's bottom. Across, each row's windows lie side by side, the
// room they leave put where they cover most of what the rows before leave empty.
std::vector<QRect> layRows(const QSize& visible, const std::vector<Box>& boxes,
                           const std::vector<std::pair<size_t, size_t>>& rows, int titleHeight)
{
    const int width = visible.width();
    const int height = visible.height();
    const size_t count = rows.size();
    std::vector<int> lowest(count); // the lowest start that keeps the row's least heights inside
    std::vector<int> liked(count);
    for (size_t k = 0; k < count; ++k) {
        int least = 0;
        for (size_t i = rows[k].first; i < rows[k].second; ++i) {
            least = std::max(least, boxes[i].least.height());
            liked[k] = std::max(liked[k], std::min(height, boxes[i].liked.height()));
        }
        lowest[k] = std::min(height - least, height - titleHeight);
    }
    for (size_t k = count - 1; k-- > 0;)
        lowest[k] = std::min(lowest[k], lowest[k + 1] - titleHeight);
    int64_t totalLiked = 0;
    for (const int l : liked)
        totalLiked += l;
    std::vector<double> ideal(count, 0.0);
    for (size_t k = 1; k < count; ++k)
        ideal[k] = ideal[k - 1] + double(height) * liked[k - 1] / double(std::max<int64_t>(1, totalLiked));
    // The bands shrink together until the last row starts where its windows fit above the bottom.
    const double last = ideal.back();
    const double scale = last > 0 ? std::clamp(double(lowest.back()), 0.0, last) / last : 0.0;
    std::vector<QRect> rects(boxes.size());
    const QRect workspace(QPoint(0, 0), visible);
    QRegion covered;
    int y = 0;
    for (size_t k = 0; k < count; ++k) {
        const int earliest = k == 0 ? 0 : y + titleHeight;
        y = std::max(earliest, std::min(int(std::lround(ideal[k] * scale)), lowest[k]));
        y = std::max(0, std::min(y, height - titleHeight));
        std::vector<int> wants;
        std::vector<int> needs;
        for (size_t i = rows[k].first; i < rows[k].second; ++i) {
            needs.push_back(boxes[i].least.width());
            wants.push_back(std::max(boxes[i].least.width(), std::min(width, boxes[i].liked.width())));
        }
        const std::vector<int> widths = share(width, wants, needs);
        int used = 0;
        for (const int w : widths)
            used += w;
        // The room the row leaves beside it goes where its windows cover the most of the workspace
        // that the rows before leave empty: at its left, its right, between its windows, or in
        // the step from the first row's left to the last row's right.
        const int spare = std::max(0, width - used);
        const size_t n = widths.size();
        const auto gapBefore = [&](int way, size_t j) {
            switch (way) {
            case 0:
                return j == 0 ? (count > 1 ? int(int64_t(spare) * int64_t(k) / int64_t(count - 1)) : 0) : 0;
            case 1:
                return 0;
            case 2:
                return j == 0 ? spare : 0;
            default:
                return n > 1 ? (j == 0 ? 0 : int(int64_t(spare) * int64_t(j) / int64_t(n - 1))
                                                 - int(int64_t(spare) * int64_t(j - 1) / int64_t(n - 1)))
                             : spare / 2;
            }
        };
        // The row's frames with the spare room placed one way.
        const auto placed = [&](int way) {
            std::vector<QRect> row;
            int x = 0;
            for (size_t i = rows[k].first; i < rows[k].second; ++i) {
                x += gapBefore(way, i - rows[k].first);
                const int w = widths[i - rows[k].first];
                row.emplace_back(x, y, w, clampTo(height - y, boxes[i].least.height(), boxes[i].liked.height()));
                x += w;
            }
            return row;
        };
        std::vector<QRect> best;
        int64_t bestNew = -1;
        for (int way = 0; way < 4; ++way) {
            std::vector<QRect> row = placed(way);
            int64_t fresh = 0;
            for (const QRect& r : row) {
                fresh += areaOf(r.intersected(workspace));
                for (const QRect& part : covered.intersected(r))
                    fresh -= areaOf(part);
            }
            if (fresh > bestNew) {
                bestNew = fresh;
                best = std::move(row);
            }
        }
        for (size_t j = 0; j < best.size(); ++j) {
            rects[rows[k].first + j] = best[j];
            covered += best[j].intersected(workspace);
        }
    }
    return rects;
}

// The area of the frames that lies beyond the workspace.
int64_t reachPast(const std::vector<QRect>& rects, const QSize& visible)
{
    const QRect workspace(QPoint(0, 0), visible);
    int64_t past = 0;
    for (const QRect& r : rects)
        past += areaOf(r) - areaOf(r.intersected(workspace));
    return past;
}

// How well each window shows, stacked in its order: the sum of the logarithms of the areas that
// the windows over it leave, so that a layout where one window hides almost wholly counts less
// than one where all show a fair part.
double shownScore(const std::vector<QRect>& rects)
{
    QRegion over;
    double score = 0;
    for (size_t i = rects.size(); i-- > 0;) {
        int64_t hidden = 0;
        for (const QRect& part : over.intersected(rects[i]))
            hidden += areaOf(part);
        score += std::log(double(areaOf(rects[i]) - hidden) + 1.0);
        over += rects[i];
    }
    return score;
}

// The windows parted into rows whose least widths add up to no more than capacity, widest first,
// each into the first row with room for it (a window wider than that alone in its row), so that
// the rows leave little room beside them; the last window, which lies on top of the others, in
// the last row. The order the windows are stacked in, row by row, and the rows in that order.
std::pair<std::vector<size_t>, std::vector<std::pair<size_t, size_t>>> rowsFilled(const std::vector<Box>& boxes,
                                                                                   int capacity)
{
    const size_t top = boxes.size() - 1;
    std::vector<size_t> byWidth(top);
    for (size_t i = 0; i < top; ++i)
        byWidth[i] = i;
    std::stable_sort(byWidth.begin(), byWidth.end(), [&boxes](size_t a, size_t b) {
        return boxes[a].least.width() > boxes[b].least.width();
    });
    std::vector<std::vector<size_t>> rows;
    std::vector<int64_t> used;
    for (const size_t i : byWidth) {
        const int w = boxes[i].least.width();
        size_t k = 0;
        while (k < rows.size() && used[k] + w > capacity)
            ++k;
        if (k == rows.size()) {
            rows.emplace_back();
            used.push_back(0);
        }
        rows[k].push_back(i);
        used[k] += w;
    }
    // The top window joins the row with the most room left that takes it, moved last.
    std::optional<size_t> roomiest;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (used[k] + boxes[top].least.width() <= capacity && (!roomiest || used[k] < used[*roomiest]))
            roomiest = k;
    }
    if (roomiest) {
        std::vector<size_t> row = std::move(rows[*roomiest]);
        rows.erase(rows.begin() + std::ptrdiff_t(*roomiest));
        rows.push_back(std::move(row));
    } else {
        rows.emplace_back();
    }
    rows.back().push_back(top);
    std::vector<size_t> order;
    std::vector<std::pair<size_t, size_t>> spans;
    for (const std::vector<size_t>& row : rows) {
        spans.emplace_back(order.size(), order.size() + row.size());
        order.insert(order.end(), row.begin(), row.end());
    }
    return {std::move(order), std::move(spans)};
}

// How much of the workspace no frame covers, in steps of a twentieth: fewer steps weigh a
// layout with a large empty block beside its rows below one that fills it, before how well the
// windows show.
int emptySteps(const std::vector<QRect>& rects, const QSize& visible)
{
    QRegion empty(QRect(QPoint(0, 0), visible));
    for (const QRect& r : rects)
        empty -= r;
    int64_t left = 0;
    for (const QRect& part : empty)
        left += areaOf(part);
    return int(20 * left / std::max<int64_t>(1, int64_t(visible.width()) * visible.height()));
}

// The windows overlapping in rows: of the ways to part them into rows of about equal least
// widths, in their order or widest first with the last window's row last, the one that leaves
// least beyond the workspace, leaves least of it empty and shows the windows best. The order the
// frames are to be stacked in goes to stacking.
std::vector<QRect> overlapping(const QSize& visible, const std::vector<Box>& boxes, int titleHeight,
                               std::vector<size_t>& stacking)
{
    const auto fewest = rowsWithin(boxes, visible.width());
    std::vector<QRect> best = layRows(visible, boxes, fewest, titleHeight);
    if (boxes.size() > kWeighedWindows)
        return best;
    using Score = std::tuple<int64_t, int, double>;
    const auto scoreOf = [&](const std::vector<QRect>& rects) {
        return Score{reachPast(rects, visible), emptySteps(rects, visible), -shownScore(rects)};
    };
    Score bestScore = scoreOf(best);
    int widest = 1;
    for (const Box& box : boxes)
        widest = std::max(widest, std::min(visible.width(), box.least.width()));
    // The narrowest rows that make no more than rowCount of them.
    const auto narrowest = [&](size_t rowCount, const std::function<size_t(int)>& rowsAt) {
        int low = widest;
        int high = visible.width();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (rowsAt(middle) <= rowCount)
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    size_t tried = fewest.size();
    for (size_t rowCount = fewest.size() + 1; rowCount <= boxes.size(); ++rowCount) {
        const auto rows = rowsWithin(boxes, narrowest(rowCount, [&](int c) { return rowsWithin(boxes, c).size(); }));
        if (rows.size() <= tried)
            continue;
        tried = rows.size();
        std::vector<QRect> rects = layRows(visible, boxes, rows, titleHeight);
        const Score score = scoreOf(rects);
        if (score < bestScore) {
            best = std::move(rects);
            bestScore = score;
        }
    }
    std::optional<size_t> lastCount;
    for (size_t rowCount = 1; rowCount <= boxes.size(); ++rowCount) {
        const int capacity = narrowest(rowCount, [&](int c) { return rowsFilled(boxes, c).second.size(); });
        auto [order, rows] = rowsFilled(boxes, capacity);
        if (rows.size() == lastCount || rows.size() < 2)
            continue;
        lastCount = rows.size();
        std::vector<Box> stacked;
        stacked.reserve(boxes.size());
        for (const size_t i : order)
            stacked.push_back(boxes[i]);
        const std::vector<QRect> laid = layRows(visible, stacked, rows, titleHeight);
        const Score score = scoreOf(laid);
        if (score < bestScore) {
            best.assign(boxes.size(), QRect());
            for (size_t k = 0; k < order.size(); ++k)
                best[order[k]] = laid[k];
            stacking = std::move(order);
            bestScore = score;
        }
    }
    return best;
}

} // namespace

std::vector<QRect> tileRects(const QSize& visible, const std::vector<TileWindow>& windows, int titleHeight,
                             std::vector<size_t>* stacking)
{
    std::vector<size_t> order(windows.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::vector<QRect> rects;
    if (!windows.empty() && !visible.isEmpty()) {
        const std::vector<Box> boxes = boxesOf(windows);
        if (std::optional<std::vector<QRect>> packed = sideBySide(visible, boxes))
            rects = std::move(*packed);
        else
            rects = overlapping(visible, boxes, titleHeight, order);
    }
    if (stacking)
        *stacking = std::move(order);
    return rects;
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
    // the tallest first, so that below their title bars the most room is left for the next (or
    // row by row, where the layout chosen stacks them so: see below).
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
        windows.back().controlsBelow = qobject_cast<MainMixerLayerWindow*>(frame->widget()) != nullptr;
        if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(frame->widget());
            scrolled && scrolled->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            windows.back().scrollBar = scrolled->verticalScrollBar()->sizeHint().width();
    }
    // The icons of minimised windows go back to the bottom of the workspace, in rows from its left
    // upward, as the toolkit lines them up when the workspace is resized; the others stay above
    // them. An icon the user dragged up is no edge of the workspace: windows tiled to it left its
    // band empty, and those below it lay over each other. They move only once a layout is found.
    std::vector<QPoint> iconPlaces;
    int bottom = visible.height();
    int x = 0;
    int rowHeight = 0;
    for (QMdiSubWindow* frame : minimised) {
        const QSize icon = frame->size();
        if (x > 0 && x + icon.width() > visible.width()) {
            bottom -= rowHeight;
            x = 0;
            rowHeight = 0;
        }
        iconPlaces.emplace_back(x, std::max(0, bottom - icon.height()));
        x += icon.width();
        rowHeight = std::max(rowHeight, icon.height());
    }
    visible.setHeight(std::max(0, bottom - rowHeight));
    std::vector<size_t> stacking;
    std::vector<QRect> rects = tileRects(visible, windows, titleHeight, &stacking);
    // Windows that reach below the workspace bring its scroll bar, which must not cover the ends
    // of their title bars: laid out again beside it.
    const auto reachesBelow = [&](const QRect& r) { return r.bottom() >= visible.height(); };
    if (std::any_of(rects.begin(), rects.end(), reachesBelow)) {
        const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.verticalScrollBar());
        rects = tileRects(QSize(visible.width() - bar, visible.height()), windows, titleHeight, &stacking);
    }
    // No layout (no room beside the scroll bar): the windows stay as they are, in their order.
    if (rects.empty())
        return;
    for (size_t i = 0; i < minimised.size(); ++i)
        minimised[i]->move(iconPlaces[i]);
    for (size_t i = 0; i < rects.size(); ++i)
        frames[i]->setGeometry(rects[i]);
    // Raised in the order the layout stacks them, which keeps every title bar clear of the frames
    // over it.
    for (const size_t i : stacking)
        frames[i]->raise();
    for (QMdiSubWindow* frame : minimised)
        frame->raise();
}
