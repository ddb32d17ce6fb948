/*
 * Finds the picture that lies behind a widget and paints the matching cut of it. backgroundPicture
 * decides what a single widget shows, drawParentBackground walks outwards until an ancestor shows
 * one, and drawTiledBackground paints it shifted by the widget's place in that ancestor. Offsets
 * run from the picture's corner to the widget's corner, so they grow by pos() with each step
 * outwards. The palette setters store their brush under the same role that the reader looks up.
 */
#include "widgets/toolkit/WidgetBackground.h"

#include "widgets/toolkit/TPictureWidget.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

void drawTiledBackground(QPainter& painter, const QRect& area, const QPixmap& picture, QPoint origin)
{
    if (picture.isNull() || area.isEmpty())
        return;
    // drawTiledPixmap takes the point of the picture shown at the area's corner.
    const QPoint start = area.topLeft() + origin;
    // The % operator keeps the sign, so the size is added before a second %: a start of -30 on a
    // picture 100 wide gives -30, then 70, then 70.
    const QPoint inPicture(((start.x() % picture.width()) + picture.width()) % picture.width(),
                           ((start.y() % picture.height()) + picture.height()) % picture.height());
    // Within one tile a plain copy of the part does: tiling reads the whole picture, which for a
    // window's background behind a small control costs many times the control's own painting.
    const QRect part(inPicture, area.size());
    if (picture.rect().contains(part))
        painter.drawPixmap(area.topLeft(), picture, part);
    else
        painter.drawTiledPixmap(area, picture, inPicture);
}

QPoint backgroundOffset(const QWidget* widget, EBackgroundOrigin origin)
{
    switch (origin) {
    case EBackgroundOrigin::kParentOrigin: return widget->parentWidget() ? widget->pos() : QPoint();
    case EBackgroundOrigin::kWindowOrigin: return widget->mapTo(widget->window(), QPoint());
    case EBackgroundOrigin::kAncestorOrigin: {
        QPoint offset;
        for (const QWidget* w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
            offset += w->pos();
            // The offset already includes this step, so it is measured from the corner of the
            // ancestor that has the picture; when none has one, it ends at the window's corner.
            if (!backgroundPicture(w->parentWidget()).isNull())
                break;
        }
        return offset;
    }
    case EBackgroundOrigin::kWidgetOrigin:
    default: return {};
    }
}

void setPaletteBackgroundPixmap(QWidget* widget, const QPixmap& picture)
{
    QPalette palette = widget->palette();
    palette.setBrush(widget->backgroundRole(), QBrush(picture));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPixmap paletteBackgroundPixmap(const QWidget* widget)
{
    const QBrush& brush = widget->palette().brush(widget->backgroundRole());
    return brush.style() == Qt::TexturePattern ? brush.texture() : QPixmap();
}

void setPaletteBackgroundColor(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPixmap backgroundPicture(const QWidget* widget)
{
    if (const auto* picture = dynamic_cast<const IErasePicture*>(widget); picture && !picture->erasePixmap().isNull())
        return picture->erasePixmap();
    return widget->autoFillBackground() ? paletteBackgroundPixmap(widget) : QPixmap();
}

void drawParentBackground(QPainter& painter, const QWidget* widget)
{
    // Ancestors without a picture of their own are transparent: look further out, keeping the
    // widget's place within each.
    QPoint offset;
    for (const QWidget* w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        const QWidget* ancestor = w->parentWidget();
        const QPixmap picture = backgroundPicture(ancestor);
        if (picture.isNull())
            continue;
        QPoint origin = offset;
        // An erase pixmap may start elsewhere than at its widget's corner: a child at (10, 20) in
        // an ancestor whose own offset is (5, 5) reads the picture from (15, 25). A palette
        // picture starts at the corner and needs no shift.
        if (const auto* own = dynamic_cast<const IErasePicture*>(ancestor); own && !own->erasePixmap().isNull())
            origin += backgroundOffset(ancestor, own->backgroundOrigin());
        drawTiledBackground(painter, widget->rect(), picture, origin);
        return;
    }
}

QPixmap parentBackgroundUnder(const QWidget* widget)
{
    // At least 1 x 1, because a painter cannot begin on the null pixmap that an empty size would
    // give.
    QPixmap under(widget->size().expandedTo(QSize(1, 1)));
    under.fill(Qt::transparent);
    QPainter painter(&under);
    drawParentBackground(painter, widget);
    return under;
}
