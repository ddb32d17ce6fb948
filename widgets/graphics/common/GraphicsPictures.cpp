#include "widgets/graphics/common/GraphicsPictures.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/graphics/common/GraphicsConstants.h"

#include <QImage>
#include <QPainter>
#include <QRgb>

#include <utility>

QPixmap graphicsPicture(const char* name) { return loadPixmap(QString::fromLatin1(name), kGraphicsImageFolder); }

namespace {

// The picture's pixels in a form whose pixels read straight alpha once or-ed with the mask
// answered: read where they lie when they already do, else converted whole by the toolkit's own
// conversion, which keeps the colours of partly see-through pixels exact.
QImage straightPixels(const QPixmap& picture, QRgb& opaque)
{
    QImage source = picture.toImage();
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
    if (!readable && !source.isNull())
        source = source.convertToFormat(QImage::Format_ARGB32);
    opaque = source.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
    return source;
}

} // namespace

QRgb keyColour(const QPixmap& picture, QPoint keyPixel)
{
    if (!picture.rect().contains(keyPixel))
        return qRgb(0, 0, 0);
    QRgb opaque = 0;
    const QImage pixel = straightPixels(picture.copy(QRect(keyPixel, QSize(1, 1))), opaque);
    return pixel.isNull() ? qRgb(0, 0, 0) : reinterpret_cast<const QRgb*>(pixel.constScanLine(0))[0] | opaque;
}

QPixmap colourKeyed(const QPixmap& picture, QPoint keyPixel) { return colourKeyed(picture, keyColour(picture, keyPixel)); }

QPixmap colourKeyed(const QPixmap& picture, QRgb key)
{
    // Written straight in the format a pixmap with see-through pixels keeps: every result pixel
    // is either fully clear or opaque, so it reads the same premultiplied or not.
    QRgb opaque = 0;
    const QImage source = straightPixels(picture, opaque);
    if (source.isNull())
        return picture;
    QImage keyed(source.size(), QImage::Format_ARGB32_Premultiplied);
    if (keyed.isNull())
        return picture;
    const int width = source.width();
    uchar* keyedBits = keyed.bits();
    const qsizetype keyedStride = keyed.bytesPerLine();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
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
