#include "windows/channel/ChannelStripRow.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QColor>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>

ChannelStripRow::ChannelStripRow(QWidget* parent, const char* name) : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);
}

void ChannelStripRow::setImageList(const QString& list)
{
    const QStringList names = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names == m_names)
        return;
    m_names = names;
    m_pictures.clear();
    m_pictures.reserve(size_t(names.size()));
    for (const QString& name : names)
        m_pictures.push_back(loadPixmap(name, nullptr, size()));
    compose();
}

void ChannelStripRow::setBackgroundPicture(const QPixmap& picture)
{
    m_background = picture;
    compose();
}

void ChannelStripRow::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    compose();
}

void ChannelStripRow::compose()
{
    if (m_background.isNull() && (m_value < 0 || m_pictures.empty()))
        return;
    const QPixmap* picture =
        m_value >= 0 && !m_pictures.empty() ? &m_pictures[size_t(std::min<int>(m_value, int(m_pictures.size()) - 1))] : nullptr;
    const QSize lookSize = size().expandedTo(QSize(1, 1));
    const QColor ground = palette().color(QPalette::Window);
    // The rows of every strip of one kind show the same look: it is composed once and shared
    // through the pixmap cache (a pixmap's cache key names its pixels for the whole process).
    const QString key = QStringLiteral("ChannelStripRow/%1/%2/%3x%4/%5")
                            .arg(m_background.cacheKey())
                            .arg(picture ? picture->cacheKey() : 0)
                            .arg(lookSize.width())
                            .arg(lookSize.height())
                            .arg(ground.rgba());
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(lookSize);
        look.fill(ground);
        QPainter painter(&look);
        if (!m_background.isNull())
            painter.drawPixmap(0, 0, m_background);
        if (picture)
            painter.drawPixmap(0, 0, *picture);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    setPaletteBackgroundPixmap(this, look);
}
