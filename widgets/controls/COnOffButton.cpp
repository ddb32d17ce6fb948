#include "widgets/controls/COnOffButton.h"

#include "memory/api/PixmapUtilities.h"
#include "widgets/controls/PictureCache.h"

COnOffButton::COnOffButton(QWidget* parent, const char* name) : COnOffButtonBase(parent, name) {}

QPixmap COnOffButton::currentPicture() const
{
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
    if (m_off.isNull()) {
        showFace();
        return;
    }
    setFixedSize(m_off.size());
    updateGeometry();
    if (!m_tracking.isNull())
        scaledPixmap(m_tracking, m_off, m_tracking,
                     pictureCacheKey("COnOffButton", "trackingStateCache", objectName()));
    if (!m_on.isNull())
        scaledPixmap(m_on, m_off, m_on, pictureCacheKey("COnOffButton", "onStateCache", objectName()));
    showFace();
}
