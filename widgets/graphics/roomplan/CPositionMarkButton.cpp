/*
 * Picks one of four strip frames from the pressed look and a lit state, then paints the stored
 * points over it. currentPicture renders both into a fresh transparent pixmap. Blink and light
 * changes end in showFace, while point changes call clearErasePixmap.
 */
#include "widgets/graphics/roomplan/CPositionMarkButton.h"

#include <QPainter>

CPositionMarkButton::CPositionMarkButton(QWidget* parent, const char* name) : COnOffButtonImages(parent, name)
{
    setnSubImages(kFrames);
}

int CPositionMarkButton::markFrame() const
{
    const bool lit = m_blink ? m_light : isOn();
    const bool pressed = isPressedLook();
    if (lit)
        return pressed ? kLitPressed : kLit;
    return pressed ? kNotLitPressed : kNotLit;
}

QPoint CPositionMarkButton::dotAt(int x, int y, bool pressed)
{
    // Integer division maps 0 to 126 onto 15 pixels, with y flipped: (63, 126) gives (11, 4) and
    // (63, 0) gives (11, 18).
    return {x * 15 / 127 + 4, (1890 - y * 15) / 127 + 4 + (pressed ? 1 : 0)};
}

void CPositionMarkButton::drawButton(QPainter* painter) const
{
    const QPixmap& strip = image();
    if (!painter || strip.width() <= 0 || nSubImages() <= 0)
        return;
    const int h = strip.height() / nSubImages();
    if (h <= 0)
        return;
    const int frame = markFrame();
    // The source runs from the frame to the strip's end, so later frames land below it and only
    // the painter's clip or the device edge hides them.
    painter->drawPixmap(0, 0, strip, 0, h * frame, strip.width(), strip.height() - h * frame);
    painter->setPen(Qt::white);
    for (int i = 0; i < m_count; ++i)
        painter->drawPoint(dotAt(m_x[size_t(i)], m_y[size_t(i)], isPressedLook()));
}

QPixmap CPositionMarkButton::currentPicture() const
{
    if (image().isNull())
        return {};
    QPixmap face(size().expandedTo(QSize(1, 1)));
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setClipRect(face.rect());
    drawButton(&painter);
    return face;
}

void CPositionMarkButton::clearMark()
{
    if (m_count == 0)
        return;
    m_count = 0;
    clearErasePixmap();
}

void CPositionMarkButton::setMark(int x, int y)
{
    if (m_count >= kMostPoints)
        return;
    m_x[size_t(m_count)] = x;
    m_y[size_t(m_count)] = y;
    ++m_count;
    clearErasePixmap();
}

void CPositionMarkButton::setBlink(bool on)
{
    m_blink = on;
    showFace();
}

void CPositionMarkButton::setLight(bool on)
{
    m_light = on;
    showFace();
}

void CPositionMarkButton::enterEvent(QEnterEvent*)
{
    // The flag swallows repeated enter events, so mouseEntered(true) is not sent twice without a
    // false in between.
    if (m_mouseInside)
        return;
    m_mouseInside = true;
    emit mouseEntered(true);
}

void CPositionMarkButton::leaveEvent(QEvent*)
{
    if (!m_mouseInside)
        return;
    m_mouseInside = false;
    emit mouseEntered(false);
}
