#pragma once
// Tile for the editor's workspace. The editor's windows keep the sizes their pictures need, and
// some of them are larger than an even share of the workspace: the toolkit's own tiling then
// lets them grow past their share, out beyond the visible part of the workspace (under the
// docked master section, behind scroll bars). Here the windows go in rows, each row as tall and
// each window as wide as it would like, with what is left shared evenly (and, when they would
// like more than there is, in proportion to what they would like); of the possible
// numbers of rows the one where the windows overflow their cells the least is taken, and a
// window still larger than its cell is moved back until it lies inside the visible workspace,
// overlapping its neighbours instead. When they must overlap, every window still shows its whole
// title bar and the title in it, so that the user can tell the windows apart and take hold of
// each: stacked in their order, each window goes where it covers no part of the title bar of
// any window before it, inside the workspace where it can, as high as it can (the title bars
// step down like a staircase where windows overlap), over as little of the others as it can.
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

// The frames' places, in the windows' order, in a visible workspace of that size, for frames
// stacked in that order whose title bars are titleHeight tall; none for an empty workspace. A
// window may reach past the workspace where it is larger than the workspace, or where the title
// bars of the windows before it leave no room for it inside.
std::vector<QRect> tileRects(const QSize& visible, const std::vector<TileWindow>& windows, int titleHeight);

// Tiles the visible, not minimised windows of the workspace, a maximised one too, and stacks them
// with the active window last, on top (it stays the active one), the others with the tallest
// first; above the icons of minimised windows, which stay on top. Windows that must reach below
// the workspace leave room for its scroll bar. A workspace with no room at all is left as it is.
void tileWorkspace(QMdiArea& area);
