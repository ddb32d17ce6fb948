/*
 * Draws with bitwise raster operations where the paint engine offers them and in the painter's
 * current mode elsewhere, each drawing being passed as a callable to one helper that sets and
 * restores the mode.
 */
#include "widgets/toolkit/RasterOps.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

bool hasRasterOps(QPainter& painter)
{
    return painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

// Runs draw with the painter in a raster operation, restoring the painter's mode after.
template <class Draw>
void withRasterOp(QPainter& painter, QPainter::CompositionMode op, Draw&& draw)
{
    const QPainter::CompositionMode mode = painter.compositionMode();
    if (hasRasterOps(painter))
        painter.setCompositionMode(op);
    draw();
    painter.setCompositionMode(mode);
}

} // namespace

void drawPixmapOr(QPainter& painter, QPoint topLeft, const QPixmap& picture)
{
    if (!picture.isNull())
        withRasterOp(painter, QPainter::RasterOp_SourceOrDestination, [&] { painter.drawPixmap(topLeft, picture); });
}

void fillRectXor(QPainter& painter, const QRect& area, QColor colour)
{
    colour.setAlpha(255);
    // Filling the same area twice brings the old pixels back: 0xF0 XOR 0xFF is 0x0F, and XOR 0xFF
    // again is 0xF0.
    withRasterOp(painter, QPainter::RasterOp_SourceXorDestination, [&] { painter.fillRect(area, colour); });
}
