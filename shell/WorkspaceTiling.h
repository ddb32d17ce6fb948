#pragma once
// Tile for the editor's workspace. The editor's windows keep the sizes their pictures need, and
// some of them are larger than an even share of the workspace: the toolkit's own tiling then
// lets them grow past their share, out beyond the visible part of the workspace (under the
// docked master section, behind scroll bars). Here the windows go in rows, each row as tall and
// each window as wide as it would like, with what is left shared evenly (and, when they would
// like more than there is, in proportion to what they would like); of the possible
// numbers of rows the one where the windows overflow their cells the least is taken, and a
// window still larger than its cell is moved back until it lies inside the visible workspace,
// overlapping its neighbours instead. Overlapping, every window still shows the start of its
// title bar, so the user can reach it: a window stands at least that far right of the one
// before it in its row, and each row's windows below the title bars of the row above; the
// windows are stacked in the order they were opened, each over the ones before it.
//
// GUI thread.

#include <QRect>
#include <QSize>

#include <vector>

class QMdiArea;

struct TileWindow
{
    QSize minimum;
    QSize maximum;
    // The size the window would like; what it is given in a crowded row is in proportion to it.
    QSize preferred;
};

// What of each frame's title bar stays uncovered: the bar's height, and the width of its start
// (the window's icon and the beginning of its title).
struct TileTitles
{
    int height = 0;
    int shown = 0;
};

// The frames' places, in the windows' order, in a visible workspace of that size, for frames
// stacked in that order. Only a window larger than the workspace itself reaches past it, or,
// with more windows than the workspace has room for the starts of their title bars, one that
// must stand beside or below the others' title bars.
std::vector<QRect> tileRects(const QSize& visible, const std::vector<TileWindow>& windows, const TileTitles& titles);

// Tiles the visible, not minimised windows of the workspace in the order they were opened, and
// stacks them in that order; the active window stays the active one.
void tileWorkspace(QMdiArea& area);
