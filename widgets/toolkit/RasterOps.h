#pragma once
// Raster drawing the controls rely on: a picture ORed bit by bit onto what is already there
// (the pan pad's position mark over its grid) and an area inverted by exclusive-or with a
// colour (the library list's selected title). Both need a painter on a raster device (a widget,
// a pixmap or an image); on other devices (a printer) they draw the picture or fill the area
// plainly. GUI thread only.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class QPainter;

// destination = destination OR picture, with the picture's corner at topLeft.
void drawPixmapOr(QPainter& painter, QPoint topLeft, const QPixmap& picture);
// destination = destination XOR colour over the area; the alpha channel is kept.
void fillRectXor(QPainter& painter, const QRect& area, QColor colour);
