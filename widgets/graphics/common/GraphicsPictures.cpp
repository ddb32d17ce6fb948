#include "widgets/graphics/common/GraphicsPictures.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/graphics/common/GraphicsConstants.h"

#include <QImage>
#include <QPainter>
#include <QRgb>

#include <utility>

QPixmap graphicsPicture(const char* name) { return loadPixmap(QString::fromLatin1(name), kGraphicsImageFolder); }

QPixmap colourKeyed(const QPixmap& picture, QPoint keyPixel)
{
    // Read where the picture's pixels lie, and written straight in the format a pixmap with
    // see-through pixels keeps: every result pixel is either fully clear or opaque, so it reads
    // the same premultiplied or not. Only a picture with partly see-through pixels is converted
    // to straight alpha first, by the toolkit's own conversion, which keeps their colours exact.
    QImage source = picture.toImage();
    if (source.isNull())
        return picture;
    const int width = source.width();
    const int height = source.height();
    const auto partlySeeThrough = [&source, width, height] {
        for (int y = 0; y < height; ++y) {
            const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (const int alpha = qAlpha(pixels[x]); alpha != 0 && alpha != 255)
                    return true;
            }
        }
        return false;
    };
    const QImage::Format given = source.format();
    const bool readable = given == QImage::Format_RGB32 || given == QImage::Format_ARGB32
                          || (given == QImage::Format_ARGB32_Premultiplied && !partlySeeThrough());
    if (!readable)
        source = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb opaque = source.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
    const auto line = [&source](int y) { return reinterpret_cast<const QRgb*>(source.constScanLine(y)); };
    const QRgb key = source.rect().contains(keyPixel) ? line(keyPixel.y())[keyPixel.x()] | opaque : qRgb(0, 0, 0);
    QImage keyed(source.size(), QImage::Format_ARGB32_Premultiplied);
    if (keyed.isNull())
        return picture;
    uchar* keyedBits = keyed.bits();
    const qsizetype keyedStride = keyed.bytesPerLine();
    for (int y = 0; y < height; ++y) {
        const QRgb* in = line(y);
        auto* out = reinterpret_cast<QRgb*>(keyedBits + y * keyedStride);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = in[x] | opaque;
            out[x] = pixel == key ? qRgba(0, 0, 0, 0) : (pixel | 0xFF000000u);
        }
    }
    return QPixmap::fromImage(std::move(keyed));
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
