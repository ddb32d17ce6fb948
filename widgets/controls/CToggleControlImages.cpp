/*
 * Draws the frames from a single strip: showing a frame stores its index and requests a repaint,
 * and paintEvent() cuts it out. The base class drives states and animations through the hooks
 * here, which add an optional effective area for presses and switch positions, and an optional
 * reversed direction.
 */
#include "widgets/controls/CToggleControlImages.h"

#include "widgets/toolkit/PictureCache.h"

#include <QPainter>

CToggleControlImages::CToggleControlImages(QWidget* parent, const char* name) : CToggleControlBase(parent, name)
{
    setFocusPolicy(Qt::ClickFocus);
}

void CToggleControlImages::setImage(const QPixmap& strip)
{
    m_image = strip;
    showState();
}

void CToggleControlImages::setnSubImages(int frames)
{
    m_frames = frames;
    showState();
}

bool CToggleControlImages::hasPicture(int index) const
{
    return !m_image.isNull() && index >= 0 && index < pictureCount();
}

void CToggleControlImages::showPicture(int index)
{
    // The size is that of one frame, not of the whole strip.
    setFixedSize(stripFrameSize(m_image, m_frames));
    updateGeometry();
    showSubImage(index);
}

void CToggleControlImages::showSubImage(int frame)
{
    m_shown = frame;
    update();
}

QRect CToggleControlImages::switchArea() const { return m_effective.isValid() ? m_effective : rect(); }

int CToggleControlImages::reversedPosition(int position) const
{
    // With five frames, position 1 becomes 3.
    return m_reverse ? m_frames - 1 - position : position;
}

bool CToggleControlImages::acceptPress(QPoint at)
{
    // Without a valid effective area every press counts. The answer is kept because
    // finishesThrow() needs it at the release.
    m_pressAccepted = !m_effective.isValid() || m_effective.contains(at);
    return m_pressAccepted;
}

void CToggleControlImages::dragTo(int position)
{
    const int n = framesPerCategory();
    if (position <= 0 || position >= n - 1)
        setState(position > 0);
    else
        setCurrentFrame(position);
    // Also redraws the end a lever was dragged back to, where setState() returns early because the
    // state is unchanged.
    showFrame(position);
}

bool CToggleControlImages::finishesThrow(QPoint releasedAt) const
{
    const int n = framesPerCategory();
    const int at = position();
    // A position between the ends counts only when the press was accepted.
    if ((at == 0 && isOn()) || (at == n - 1 && !isOn()) || (at > 0 && at < n - 1 && m_pressAccepted))
        return true;
    // A throw that left the effective area mid-way is finished too.
    return m_effective.isValid() && !m_effective.contains(releasedAt) && currentFrame() > 0
        && currentFrame() < m_frames - 1;
}

void CToggleControlImages::paintEvent(QPaintEvent*)
{
    // Strip frames are cut again for every paint; only scaled pictures are cached.
    const QPixmap frame = stripFrame(m_image, m_frames, m_shown, size());
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, frame);
}
