/*
 * Maps the on, off and pressed looks of an on/off key to frame numbers of one picture strip.
 * Changing the strip, the frame count or the direction recomputes the numbers; currentFrame then
 * picks one from the state kept by the base class, and currentPicture cuts it out. With a refer
 * list set, process and handleStateChanged no longer use the base class's handling.
 */
#include "widgets/controls/COnOffButtonImages.h"

#include "widgets/toolkit/PictureCache.h"

#include <QMouseEvent>

COnOffButtonImages::COnOffButtonImages(QWidget* parent, const char* name) : COnOffButtonBase(parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
}

// ---- frames

void COnOffButtonImages::fitFrames()
{
    // Without a strip the new count or direction is only stored; setImage runs this again, so the
    // properties may be set in either order.
    if (m_image.isNull())
        return;
    setFixedSize(stripFrameSize(m_image, m_frames));
    if (m_frames > 0) {
        const int n = m_frames;
        const int h = n / 2;
        const int q = h / 2;
        const bool even = n % 2 == 0;
        const int off = 0;
        // Four frames give off 0, pressed while on 1, on 2 and pressed while off 3. Three frames
        // give off 0, on 2 and frame 1 for both pressed looks.
        const int on = even ? h : n - 1;
        const int trackingOn = even ? q : (n - 1) / 2;
        const int trackingOff = even ? h + q : (n - 1) / 2;
        // A reversed strip holds the on look where the off look would be, and the other way round.
        m_offFrame = m_reverse ? on : off;
        m_onFrame = m_reverse ? off : on;
        m_trackingWhenOn = m_reverse ? trackingOff : trackingOn;
        m_trackingWhenOff = m_reverse ? trackingOn : trackingOff;
    }
    updateGeometry();
    showFace();
}

void COnOffButtonImages::setImage(const QPixmap& strip)
{
    m_image = strip;
    fitFrames();
}

void COnOffButtonImages::setnSubImages(int frames)
{
    m_frames = frames;
    fitFrames();
}

void COnOffButtonImages::setReverse(bool on)
{
    if (on == m_reverse)
        return;
    m_reverse = on;
    fitFrames();
}

void COnOffButtonImages::setLitFrame(int frame)
{
    // The off frame is left alone. A later fitFrames with a strip and frames overwrites these
    // three, so call this after the strip, count and direction are set.
    m_onFrame = frame;
    m_trackingWhenOn = frame;
    m_trackingWhenOff = frame;
}

int COnOffButtonImages::currentFrame() const
{
    // The pressed look wins over blinking, so a press shows at once on a blinking key.
    if (isPressedLook())
        return isOn() ? m_trackingWhenOn : m_trackingWhenOff;
    if (isBlinking())
        return blinkPhaseOn() ? m_onFrame : m_offFrame;
    return isOn() ? m_onFrame : m_offFrame;
}

QPixmap COnOffButtonImages::currentPicture() const
{
    if (m_image.isNull())
        return {};
    // Without frames the whole strip is the one picture.
    if (m_frames <= 0)
        return m_image;
    return cachedStripFrame(m_image, m_frames, currentFrame(), size());
}

// ---- area

bool COnOffButtonImages::withinEffective(QPoint point) const
{
    // A default QRect is invalid, so until an area is set the entire key is clickable.
    return !m_effective.isValid() || m_effective.contains(point);
}

bool COnOffButtonImages::acceptsPress(QMouseEvent* event) const { return withinEffective(event->position().toPoint()); }

bool COnOffButtonImages::releaseReachesButton(QMouseEvent* event) const
{
    return withinEffective(event->position().toPoint());
}

// ---- refer list

void COnOffButtonImages::setReferNamedAddressList(const QString& list) { m_referList.set(list, *this, this); }

void COnOffButtonImages::registerObserver()
{
    COnOffButtonBase::registerObserver();
    if (isBound())
        m_referList.makeNotifiers(*this, this);
}

void COnOffButtonImages::process(const UINT8* data, int kind, UInt32 extra)
{
    if (m_referList.isEmpty()) {
        COnOffButtonBase::process(data, kind, extra);
        return;
    }
    if (!acceptNotification())
        return;
    m_referList.process(
        *this, data, kind, [this] { emit reset2Defaults(); }, [this](int value) { setOn(readsOn(value)); });
}

void COnOffButtonImages::handleStateChanged(int state)
{
    if (m_referList.isEmpty()) {
        COnOffButtonBase::handleStateChanged(state);
        return;
    }
    // Only the look follows; the base class's write is left out.
    showFace();
}
