#include "windows/channel/ChannelStripRow.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>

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
    QPixmap look(size().expandedTo(QSize(1, 1)));
    look.fill(palette().color(QPalette::Window));
    QPainter painter(&look);
    if (!m_background.isNull())
        painter.drawPixmap(0, 0, m_background);
    if (m_value >= 0 && !m_pictures.empty())
        painter.drawPixmap(0, 0, m_pictures[size_t(std::min<int>(m_value, int(m_pictures.size()) - 1))]);
    painter.end();
    setPaletteBackgroundPixmap(this, look);
}
