/*
 * Chooses which of three pictures a key shows and keeps them at one size. Each picture setter runs
 * fitPictures, which takes the size from the off picture, scales the others to it and redraws the
 * face.
 */
#include "widgets/controls/COnOffButton.h"

#include "memory/api/gui/PixmapUtilities.h"

COnOffButton::COnOffButton(QWidget* parent, const char* name) : COnOffButtonBase(parent, name) {}

QString COnOffButton::scaledPictureKey(const char* prefix, const QString& objectName, const QPixmap& source,
                                       QSize size)
{
    return QLatin1String(prefix) + objectName + QStringLiteral("/%1/%2x%3").arg(source.cacheKey()).arg(size.width()).arg(size.height());
}

QPixmap COnOffButton::currentPicture() const
{
    // Without a tracking picture a pressed key falls through to its blink or on/off picture.
    if (isPressedLook() && !m_tracking.isNull())
        return m_tracking;
    if (isBlinking())
        return blinkPhaseOn() ? m_on : m_off;
    return isOn() ? m_on : m_off;
}

void COnOffButton::setOffState(const QPixmap& picture)
{
    m_off = picture;
    fitPictures();
}

void COnOffButton::setTrackingState(const QPixmap& picture)
{
    m_tracking = picture;
    fitPictures();
}

void COnOffButton::setOnState(const QPixmap& picture)
{
    m_on = picture;
    fitPictures();
}

void COnOffButton::fitPictures()
{
    // No off picture means no size to scale to; the other two stay as given until setOffState
    // comes through here again.
    if (m_off.isNull()) {
        showFace();
        return;
    }
    setFixedSize(m_off.size());
    updateGeometry();
    if (!m_tracking.isNull())
        scaledPixmap(m_tracking, m_off, m_tracking, scaledPictureKey(kTrackingStateCachePrefix, objectName(), m_tracking, m_off.size()));
    if (!m_on.isNull())
        scaledPixmap(m_on, m_off, m_on, scaledPictureKey(kOnStateCachePrefix, objectName(), m_on, m_off.size()));
    showFace();
}
