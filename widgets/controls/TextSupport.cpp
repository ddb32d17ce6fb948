/*
 * Compares the text's advance and line height with the area and, where one is too large, scales
 * the painter on that axis alone and returns the area in the scaled coordinates.
 */
#include "widgets/controls/TextSupport.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kFreeEdge = 1;

} // namespace

QRect fitTextArea(QPainter& painter, const QRect& area, const QString& text)
{
    // A single advance over the whole string says nothing about the width of several lines.
    if (text.contains(QLatin1Char('\n')))
        return area;
    const QFontMetrics metrics = painter.fontMetrics();
    const int room = area.width() - 2 * kFreeEdge;
    const int advance = metrics.horizontalAdvance(text);
    const bool tooWide = advance > area.width() && room > 0;
    const bool tooTall = metrics.height() > area.height() && area.height() > 0;
    if (!tooWide && !tooTall)
        return area;
    // Moving before scaling keeps the offset in unscaled pixels: a 50-pixel text in a 36-pixel
    // field starts 1 pixel in and is scaled by 34/50 to fill 34 pixels.
    painter.translate(tooWide ? area.left() + kFreeEdge : 0, tooTall ? area.top() : 0);
    painter.scale(tooWide ? qreal(room) / advance : 1.0, tooTall ? qreal(area.height()) / metrics.height() : 1.0);
    return QRect(tooWide ? 0 : area.left(), tooTall ? 0 : area.top(), tooWide ? advance : area.width(),
                 tooTall ? metrics.height() : area.height());
}
