/*
 * Shows the picture for the current surround mode, taken from one pixmap per mode or from one
 * frame of a vertical strip. The first widget stores mode and pictures and chooses between them in
 * paintEvent. The second renders ahead: changeSurroundMode, setImage and setnSubImages put the
 * result of renderFrame in the erase pixmap, which paintEvent then draws.
 */
#include "widgets/composite/CSurroundPanel.h"

#include <QPainter>

namespace {

bool isMode(int mode) { return mode >= CSurroundPanel::TStereo && mode <= CSurroundPanel::T6_1Channel; }

} // namespace

// ---- CSurroundPanel

CSurroundPanel::CSurroundPanel(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFixedSize(430, 482);
    setFocusPolicy(Qt::ClickFocus);
}

void CSurroundPanel::setSorroundMode(TSorroundMode mode)
{
    m_mode = mode;
    update();
}

void CSurroundPanel::setImage(int mode, const QPixmap& picture)
{
    // The index is not checked here: the callers are the four inline setters, which pass the enum
    // constants 0 to 3.
    m_images[mode] = picture;
    if (mode == m_mode)
        update();
}

void CSurroundPanel::changeSurroundMode(int mode)
{
    if (!isMode(mode))
        return;
    m_mode = mode;
    update();
}

void CSurroundPanel::paintEvent(QPaintEvent*)
{
    // setSorroundMode stores its argument unchecked, so this test keeps m_images from being read
    // out of bounds.
    if (!isMode(m_mode))
        return;
    // The temporary painter ends with this statement, so it is no longer active on the widget when
    // the slots of is61CH run.
    if (!m_images[m_mode].isNull())
        QPainter(this).drawPixmap(0, 0, m_images[m_mode]);
    emit is61CH(m_mode == T6_1Channel);
}

// ---- CSurroundPanel2

CSurroundPanel2::CSurroundPanel2(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundMode(EBackgroundMode::kNoBackground);
}

void CSurroundPanel2::setSorroundMode(CSurroundPanel::TSorroundMode mode)
{
    m_mode = mode;
    update();
}

int CSurroundPanel2::frameOfMode(int mode) const { return isMode(mode) ? m_index[mode] : 0; }

QPixmap CSurroundPanel2::renderFrame() const
{
    // A pixmap of zero size is null and cannot be painted on, hence the minimum of 1 x 1.
    QPixmap picture(size().expandedTo(QSize(1, 1)));
    picture.fill(Qt::transparent);
    const int frame = frameOfMode(m_mode);
    if (m_strip.isNull() || m_frames <= 0 || frame >= m_frames || frame < 0)
        return picture;
    // With 3 frames in a strip 300 high, frame 2 (the default for 6.1) starts at y = 200.
    const int frameHeight = m_strip.height() / m_frames;
    if (frameHeight > 0) {
        QPainter painter(&picture);
        painter.drawPixmap(QPoint(0, 0), m_strip, QRect(0, frame * frameHeight, m_strip.width(), m_strip.height()));
    }
    return picture;
}

void CSurroundPanel2::rebuildBackground() { setErasePixmap(renderFrame()); }

void CSurroundPanel2::fitToStrip()
{
    if (m_strip.width() > 0 && m_frames > 0)
        setFixedSize(m_strip.width(), m_strip.height() / m_frames);
}

void CSurroundPanel2::changeSurroundMode(int mode)
{
    if (isMode(mode))
        m_mode = mode;
    rebuildBackground();
    emit is61CH(mode == CSurroundPanel::T6_1Channel);
}

void CSurroundPanel2::setImage(const QPixmap& strip)
{
    m_strip = strip;
    // The size has to be settled first, because renderFrame makes its picture as large as the
    // widget.
    fitToStrip();
    rebuildBackground();
}

void CSurroundPanel2::setnSubImages(int count)
{
    m_frames = count;
    fitToStrip();
    rebuildBackground();
}

void CSurroundPanel2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, hasErasePixmap() ? erasePixmap() : renderFrame());
}
