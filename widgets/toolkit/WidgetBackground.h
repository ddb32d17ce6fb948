#pragma once
// Background pictures of the forms' widgets, and what pseudo-transparent controls need of them.
//
// A form gives a panel its picture with setPaletteBackgroundPixmap: the picture fills the
// panel from its top-left corner, and children without a background of their own show it
// through. A control that builds its face off-screen (send bars, the routing grid, curves)
// cannot rely on that: it copies the part of the background picture that lies under it into its
// own picture first (parentBackgroundUnder), so it looks transparent on the form's picture.
// GUI thread only.

#include <QColor>
#include <QPixmap>

class QPainter;
class QWidget;

// The palette's window brush becomes the picture (tiled from the widget's corner) and the
// widget fills its background with it.
void setPaletteBackgroundPixmap(QWidget* widget, const QPixmap& picture);
// The picture of the widget's palette window brush; null when the brush is no picture.
QPixmap paletteBackgroundPixmap(const QWidget* widget);
void setPaletteBackgroundColor(QWidget* widget, const QColor& colour);

// The picture a widget shows behind its contents: the erase pixmap of a picture widget that
// has one, else its palette background picture when it fills its background; null otherwise.
QPixmap backgroundPicture(const QWidget* widget);

// The background pictures behind the widget, of the widget's size: from the nearest ancestor
// that shows a background picture, each positioned as that ancestor shows it; transparent
// where no ancestor has one.
QPixmap parentBackgroundUnder(const QWidget* widget);
// The same, drawn into a painter whose origin is the widget's top-left corner.
void drawParentBackground(QPainter& painter, const QWidget* widget);
