#include "widgets/graphics/common/GraphicsPictures.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/graphics/common/GraphicsConstants.h"

#include <QImage>
#include <QPainter>

QPixmap graphicsPicture(const char* name) { return loadPixmap(QString::fromLatin1(name), kGraphicsImageFolder); }

QPixmap colourKeyed(const QPixmap& picture, QPoint keyPixel)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return picture;
    const QRgb key = image.rect().contains(keyPixel) ? image.pixel(keyPixel) : qRgb(0, 0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = line[x] == key ? qRgba(0, 0, 0, 0) : (line[x] | 0xFF000000u);
    }
    return QPixmap::fromImage(image);
}

void drawStripFrame(QPainter& painter, const QPixmap& strip, int frames, int frame, QPoint at)
{
    if (strip.width() <= 0 || frames <= 0)
        return;
    const int height = strip.height() / frames;
    if (height <= 0)
        return;
    painter.drawPixmap(at, strip, QRect(0, frame * height, strip.width(), height));
}
