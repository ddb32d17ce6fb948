#pragma once
// Tile for the editor's workspace. The editor's windows keep the sizes their pictures need, and
// some of them are larger than an even share of the workspace: the toolkit's own tiling then
// lets them grow past their share, out beyond the visible part of the workspace (under the
// docked master section, behind scroll bars). Here the windows go in rows, each row as tall and
// each window as wide as it would like, with what is left shared evenly (and, when they would
// like more than there is, in proportion to what they would like); of the possible
// numbers of rows the one where the windows overflow their cells the least is taken, and a
// window still larger than its cell is moved back until it lies inside the visible workspace,
// overlapping its neighbours instead.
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

// The frames' places, in the windows' order, in a visible workspace of that size. Only a window
// larger than the workspace itself reaches past it.
std::vector<QRect> tileRects(const QSize& visible, const std::vector<TileWindow>& windows);

// Tiles the visible, not minimised windows of the workspace in the order they were opened.
void tileWorkspace(QMdiArea& area);
