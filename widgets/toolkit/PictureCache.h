#pragma once
// Pictures the controls prepare once and find again by key in the toolkit's pixmap cache
// (QPixmapCache), and the frames of image strips. GUI thread only.
//
// An image strip holds n frames of equal height stacked from the top: frame k is the band of
// height strip height / n (rounded down) starting at k times that height, as wide as the strip.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// The size of one frame: the strip's width and its height / n; the whole strip for n below 1.
QSize stripFrameSize(const QPixmap& strip, int frames);
// The band of frame k drawn at 0,0 into a picture of the given size (the band's own size when
// none is given; transparent where the band does not reach). Null for a null strip, a frame
// count below 1 or a frame outside 0 .. n - 1.
QPixmap stripFrame(const QPixmap& strip, int frames, int frame, QSize size = QSize());
// The same, cut once and kept in the pixmap cache under the strip's own identity, so that two
// strips never share a frame even where the controls showing them share a class and a name.
QPixmap cachedStripFrame(const QPixmap& strip, int frames, int frame, QSize size = QSize());

// The key of a picture a control prepares for a role: "<class>/<role>/<object name>", so that
// controls of one class and name (the same key on every strip of a layer) share it.
QString pictureCacheKey(const char* className, const char* role, const QString& objectName);
// The picture under the key: from the pixmap cache when it is there, else made and stored.
QPixmap cachedPixmap(const QString& key, const std::function<QPixmap()>& make);
