#pragma once
// The small pictures the decoration panel and the switch guard draw, part of the widgets'
// code: the bevelled top strip and dark bottom strip (tiles), the right-hand area's corner
// pieces, the recessed switch slot and the end piece of a thin guard.

#include <QImage>

namespace PanelPictures {

inline constexpr int kTopTileHeight = 8;
inline constexpr int kBottomTileHeight = 9;

QImage topTile();          // 8 x 8
QImage bottomTile();       // 8 x 9
QImage topRightPiece();    // 3 x 8
QImage bottomRightPiece(); // 3 x 9
QImage recess();           // 53 x 21
QImage guardEnd();         // 3 x 12

} // namespace PanelPictures
