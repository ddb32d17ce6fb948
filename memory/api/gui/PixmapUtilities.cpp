/*
 * Loads pictures by name, fits them to a reference size and dims them for disabled windows.
 * Loading tries the image server first, then a file, then a placeholder. grabDimmedPixmap renders
 * a widget and runs the result through dimPixmap, which works pixel by pixel in HSV.
 */
#include "memory/api/gui/PixmapUtilities.h"

#include "platform/host/CImageServer.h"

#include <QColor>
#include <QImage>
#include <QPixmapCache>
#include <QTransform>
#include <QWidget>

#include <algorithm>

QPixmap loadPixmap(const QString& name, const char* folder, QSize requested)
{
    QPixmap picture = CImageServer::pixmap(name);
    if (picture.isNull())
        picture.load(QString::fromLatin1(folder ? folder : "./images/") + name);
    // A name nobody has shows as a marked placeholder instead of leaving its control blank.
    if (picture.isNull() && !name.isEmpty())
        picture = CImageServer::placeholderPixmap(name, requested);
    return picture;
}

void scaledPixmap(QPixmap& out, const QPixmap& reference, const QPixmap& source, const QString& cacheKey)
{
    if (reference.size() == source.size()) {
        out = source;
        return;
    }
    // The key alone decides a hit, so it has to identify both the source and the target size; a
    // key reused for another size returns the earlier picture.
    if (QPixmapCache::find(cacheKey, &out))
        return;
    if (source.isNull()) {
        out = source;
        return;
    }
    const QSize target = reference.width() == 0 ? source.size() : reference.size();
    // Width and height scale independently: a 40x20 source for a 20x20 reference gets the factors
    // 0.5 and 1.
    const QTransform scale =
        QTransform::fromScale(qreal(target.width()) / source.width(), qreal(target.height()) / source.height());
    out = source.transformed(scale);
    QPixmapCache::insert(cacheKey, out);
}

void dimPixmap(const QPixmap& source, QPixmap& destination, float desaturate, float lighten)
{
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int h = 0, s = 0, v = 0;
            QColor(line[x]).getHsv(&h, &s, &v);
            // With 0.85 and 0.65, a pixel of s 200 and v 100 gets s 200 - 170 = 30 and v 100 + 100
            // = 200; int() cuts 100.75 to 100.
            const int dimmedS = std::clamp(s - int(s * desaturate), 0, 255);
            const int dimmedV = std::clamp(v + int((255 - v) * lighten), 0, 255);
            // An unchanged pixel keeps its exact colour: the integer HSV round trip may not.
            line[x] =
                dimmedS == s && dimmedV == v ? (line[x] | 0xFF000000u) : QColor::fromHsv(h, dimmedS, dimmedV).rgb();
        }
    }
    destination = QPixmap::fromImage(image);
}

void grabDimmedPixmap(QWidget* widget, QPixmap* out)
{
    if (!widget || !out)
        return;
    dimPixmap(widget->grab(widget->rect()), *out, kDisabledDesaturate, kDisabledLighten);
}
