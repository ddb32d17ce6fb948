/*
 * Cuts frames out of vertical image strips and keeps finished pictures in the application's pixmap
 * cache. cachedStripFrame builds a key and passes stripFrame to cachedPixmap as the maker, which
 * runs only on a miss. The cache may drop entries, so a maker must be able to run again at a later
 * call.
 */
#include "widgets/toolkit/PictureCache.h"

#include <QPainter>
#include <QPixmapCache>

QSize stripFrameSize(const QPixmap& strip, int frames)
{
    return frames < 1 ? strip.size() : QSize(strip.width(), strip.height() / frames);
}

QPixmap stripFrame(const QPixmap& strip, int frames, int frame, QSize size)
{
    if (strip.isNull() || frames < 1 || frame < 0 || frame >= frames)
        return {};
    // Integer division leaves surplus rows out: a strip 100 high with 3 frames has bands of 33,
    // and frame 2 covers rows 66 to 98.
    const int band = strip.height() / frames;
    const QRect source(0, frame * band, strip.width(), band);
    if (!size.isValid() || size == source.size())
        return strip.copy(source);
    // A valid size may still have a side of 0, and a painter cannot work on an empty pixmap.
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(QPoint(0, 0), strip, source);
    return picture;
}

QPixmap cachedStripFrame(const QPixmap& strip, int frames, int frame, QSize size)
{
    if (strip.isNull())
        return {};
    // An unset size enters the key as -1x-1, apart from every real size.
    const QString key = QStringLiteral("strip/%1/%2/%3/%4x%5")
                            .arg(strip.cacheKey())
                            .arg(frames)
                            .arg(frame)
                            .arg(size.width())
                            .arg(size.height());
    return cachedPixmap(key, [&] { return stripFrame(strip, frames, frame, size); });
}

QString pictureCacheKey(const char* className, const char* role, const QString& objectName)
{
    return QLatin1String(className) + QLatin1Char('/') + QLatin1String(role) + QLatin1Char('/') + objectName;
}

QPixmap cachedPixmap(const QString& key, const std::function<QPixmap()>& make)
{
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = make();
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}
