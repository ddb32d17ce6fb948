/*
 * Draws a radio button from the frames of one picture strip and keeps the frame that fits its
 * state as the erase picture. A new strip or frame count passes through fitFrames, which fixes the
 * widget's size and the frame indexes. State changes, presses and the end of the click delay pass
 * through showFace, which relies on currentFrame for the choice. A press sets the pending state,
 * and further presses are ignored while it lasts.
 */
#include "widgets/controls/CRadioButtonImages.h"

#include "widgets/toolkit/PictureCache.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Fewer frames leave no room for a pressed look.
constexpr int kFramesWithPressedLook = 3;
} // namespace

CRadioButtonImages::CRadioButtonImages(QWidget* parent, const char* name) : CRadioButtonBound(parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
}

void CRadioButtonImages::setImage(const QPixmap& strip)
{
    m_image = strip;
    // A blank backing picture until the frames are fitted.
    if (!strip.isNull()) {
        QPixmap blank(strip.size());
        blank.fill(Qt::transparent);
        setErasePixmap(blank);
    }
    fitFrames();
}

void CRadioButtonImages::setnSubImages(int frames)
{
    m_frames = frames;
    fitFrames();
}

void CRadioButtonImages::fitFrames()
{
    if (m_image.isNull())
        return;
    setFixedSize(stripFrameSize(m_image, m_frames));
    if (m_frames > 0) {
        m_offFrame = 0;
        // Six frames give on frame 3 and pressed frame 1; five give 4 and 2.
        m_onFrame = m_frames % 2 == 0 ? m_frames / 2 : m_frames - 1;
        m_trackingFrame = m_onFrame / 2;
    }
    updateGeometry();
    showFace();
}

int CRadioButtonImages::currentFrame() const
{
    if (m_image.isNull() || m_frames <= 0)
        return -1;
    // Pending is tested first, so a held button shows its pressed frame whether it is on or off.
    if (isPending() && m_frames >= kFramesWithPressedLook)
        return m_trackingFrame;
    if (!isOn())
        return m_offFrame;
    return m_clickFixed ? m_trackingFrame : m_onFrame;
}

QPixmap CRadioButtonImages::currentPicture() const
{
    const int frame = currentFrame();
    return frame < 0 ? QPixmap() : cachedStripFrame(m_image, m_frames, frame, size());
}

void CRadioButtonImages::showFace()
{
    const QPixmap face = currentPicture();
    if (face.isNull())
        clearErasePixmap();
    else
        setErasePixmap(face);
}

void CRadioButtonImages::handleStateChanged(int state)
{
    // The base class runs first, so the frame is chosen from the state it leaves behind.
    CRadioButtonBound::handleStateChanged(state);
    showFace();
}

void CRadioButtonImages::clickDelayDone()
{
    CRadioButtonBound::clickDelayDone();
    showFace();
}

void CRadioButtonImages::mousePressEvent(QMouseEvent* event)
{
    if (isPending()) {
        event->ignore();
        return;
    }
    // Pending must be set before showFace, which reads it to pick the pressed frame.
    setPending(true);
    showFace();
    CRadioButtonBound::mousePressEvent(event);
    if (m_trigger == buttonPush)
        setOn(true);
}

void CRadioButtonImages::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_image.isNull() && m_frames >= kFramesWithPressedLook) {
        startClickDelay();
    } else {
        // Without a pressed look no delay is started, so pending ends here; left set, it would
        // make the next press be ignored.
        setPending(false);
        showFace();
    }
    // A push trigger switched the button at the press; the release only lets it up.
    if (m_trigger == buttonPush)
        setDown(false);
    else
        CRadioButtonBound::mouseReleaseEvent(event);
}

void CRadioButtonImages::paintEvent(QPaintEvent* event)
{
    if (m_image.isNull())
        return;
    if (currentFrame() < 0) {
        CRadioButtonBound::paintEvent(event);
        return;
    }
    if (!hasErasePixmap() || erasePixmap().size() != size())
        showFace();
    QPainter painter(this);
    paintErasePixmap(painter, event->rect());
}
