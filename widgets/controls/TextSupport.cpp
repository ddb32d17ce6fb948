#include "widgets/controls/TextSupport.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kFreeEdge = 1;

} // namespace

QRect fitTextArea(QPainter& painter, const QRect& area, const QString& text)
{
    const int room = area.width() - 2 * kFreeEdge;
    const int advance = painter.fontMetrics().horizontalAdvance(text);
    if (advance <= area.width() || room <= 0 || text.contains(QLatin1Char('\n')))
        return area;
    painter.translate(area.left() + kFreeEdge, 0);
    painter.scale(qreal(room) / advance, 1.0);
    return QRect(0, area.top(), advance, area.height());
}
