#pragma once
// Tile for the editor's workspace. The editor's windows keep the sizes their pictures need, and
// some of them are larger than an even share of the workspace: the toolkit's own tiling then
// lets them grow past their share, out beyond the visible part of the workspace (under the
// docked master section, behind scroll bars), and stretches a fixed picture beside a blank field.
// Here no window grows past the size it would like. Where the windows fit side by side in the
// visible workspace, somewhere between their least sizes and the sizes they would like, none lies
// over another: packed largest first, each as high and as far left as the others leave room for,
// then grown into the room left beside and below it; a window whose most used controls lie along
// its bottom (a layer's faders) is given its height before the others grow. Where they do not fit,
// they overlap in rows spread down the whole workspace, each later row over the ones before it
// and starting below their title bars, so that every window shows its whole title bar with the
// title in it (the user tells the windows apart and takes hold of each by it) and the windows
// reach down as far as they would like, leaving no band of the workspace empty while they overlap.
//
// GUI thread.

#include <QRect>
#include <QSize>

#include <cstddef>
#include <vector>

class QMdiArea;

struct TileWindow
{
    QSize minimum;
    QSize maximum;
    // The size the window would like; what it is given in a crowded row is in proportion to it.
    QSize preferred;
    // What a window that scrolls needs across beside that, for the scroll bar down its side,
    // when it is given less than the height it would like.
    int scrollBar = 0;
    // A window whose controls the user reaches for most lie along its bottom (a layer's faders and
    // keys): cut below, it shows that part and hides the rest, so it is given height before others.
    bool controlsBelow = false;
};

// The frames' places, in the windows' order, in a visible workspace of that size, for frames
// stacked in that order whose title bars are titleHeight tall; none for an empty workspace. A
// window may reach past the workspace where it is larger than the workspace, or where the title
// bars of the windows before it leave no room for it inside; a title bar never lies below it.
// Where they overlap, the windows but the last may be stacked in another order, which goes to
// stacking (the windows' indices, the lowest first; the last window stays last, on top).
std::vector<QRect> tileRects(const QSize& visible, const std::vector<TileWindow>& windows, int titleHeight,
                             std::vector<size_t>* stacking = nullptr);

// Tiles the visible, not minimised windows of the workspace, a maximised one too, and stacks them
// with the active window last, on top (it stays the active one), the others with the tallest
// first, or row by row where they overlap in rows that take them in another order; the icons of
// minimised windows go back to the bottom of the workspace, on top. Windows that must reach below
// the workspace leave room for its scroll bar. A workspace with no room at all is left as it is.
void tileWorkspace(QMdiArea& area);
