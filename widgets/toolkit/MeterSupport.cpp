/*
 * Helps meter widgets paint, count thresholds, load picture lists and hold one service
 * registration. A link stores the arguments it registered with, so that release can hand the same
 * ones back. A picture list only reports that its names or folder changed; loading is left to the
 * caller.
 */
#include "widgets/toolkit/MeterSupport.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TMemAPIBasic.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

void paintWholePicture(QWidget* widget, QPaintEvent* event, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    QPainter painter(widget);
    painter.drawPixmap(event->rect(), picture, event->rect());
}

int thresholdsAtOrBelow(const uint16_t* thresholds, int count, unsigned value)
{
    if (!thresholds || count <= 0)
        return 0;
    // upper_bound finds the first threshold above value, so its index is the count at or below:
    // 10, 20, 20, 30 with value 20 gives 3.
    return int(std::upper_bound(thresholds, thresholds + count, value) - thresholds);
}

void TMeterLink::registerWith(TMemAPIBasic* api, TMemProxyBasic* widget, int element, int point, int channel)
{
    release();
    m_api = api;
    m_memoryApi = api;
    m_widget = widget;
    m_element = element;
    m_point = point;
    m_channel = channel;
    m_registered = true;
    api->registerMeter(true, widget, element, point, channel);
}

void TMeterLink::release()
{
    if (!m_registered)
        return;
    m_registered = false;
    QObject::disconnect(m_online);
    // m_api turns null when the API object is destroyed, while the plain m_memoryApi does not, so
    // the first has to be tested before the second is used.
    if (m_api)
        m_memoryApi->registerMeter(false, m_widget, m_element, m_point, m_channel);
}

bool TPictureList::setText(const QString& list)
{
    if (list == text())
        return false;
    m_names = list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return true;
}

bool TPictureList::setPathPrefix(const QString& prefix)
{
    if (prefix == m_pathPrefix)
        return false;
    m_pathPrefix = prefix;
    return true;
}

std::vector<QPixmap> TPictureList::load(EEmptyPrefix emptyPrefix) const
{
    std::vector<QPixmap> pictures;
    // Held in a local because the loop passes its constData pointer to each loadPixmap call.
    const QByteArray folder = m_pathPrefix.toLatin1();
    const bool imagesFolder = m_pathPrefix.isEmpty() && emptyPrefix == kImagesFolder;
    for (const QString& name : m_names)
        pictures.push_back(loadPixmap(name, imagesFolder ? nullptr : folder.constData()));
    return pictures;
}
