/*
 * Decides when the read-out is up and paints it. Changes of value or look pass through refresh(),
 * which redraws a display held open or else counts a new pop-up and starts its timer. Pop-ups and
 * the begin and end slots share m_displayCount, so one that ends hides the indicator only if no
 * other request is left. drawPicture() renders into the erase pixmap and paintEvent() only copies
 * it, so a change must be drawn there first.
 */
#include "widgets/controls/CIndicator.h"

#include "memory/api/cells/TApiClock.h"
#include "widgets/controls/NumberFormat.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>

#include <algorithm>

CIndicator::CIndicator(QWidget* parent, const char* name) : TPictureWidget<QFrame>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    // Hidden explicitly, so that Qt does not show this child along with its parent.
    QFrame::setVisible(false);
}

CIndicator::~CIndicator() = default;

// ---- properties

void CIndicator::setImage(const QPixmap& strip)
{
    m_image = strip;
    refresh();
}

void CIndicator::setnSubImages(int frames)
{
    m_subImages = frames;
    refresh();
}

void CIndicator::setFontImage(const QPixmap& glyphs)
{
    m_fontImage = glyphs;
    refresh();
}

void CIndicator::setFontLetter(const QString& letters)
{
    m_fontLetter = letters;
    refresh();
}

void CIndicator::setFontOffset(const QPoint& offset)
{
    m_fontOffset = offset;
    refresh();
}

void CIndicator::setFontOffsetRight(bool on)
{
    m_fontOffsetRight = on;
    refresh();
}

void CIndicator::setValueFormat(const QString& format)
{
    m_valueFormat = format;
    refresh();
}

void CIndicator::setValueDiv(int divisor)
{
    m_valueDiv = divisor;
    refresh();
}

void CIndicator::setValueOffset(int offset)
{
    m_valueOffset = offset;
    refresh();
}

// ---- showing and hiding

void CIndicator::setValue(int value)
{
    m_value = value;
    // The value a form sets while it sets itself up may be kept from popping up.
    if (m_firstSeen || !m_ignoreFirstSet)
        m_armed = true;
    // Set after the test: with ignoreFirstSet the first value does not arm the pop-up, the second
    // does.
    m_firstSeen = true;
    refresh();
}

void CIndicator::refresh()
{
    if (!isEnabled())
        return;
    // A held display needs no pop-up of its own, so neither the count nor a timer is touched.
    if (m_absActive || m_altActive || !m_armed) {
        if (isVisible())
            repaintNow();
        return;
    }
    // Counted before show(), which refuses at a count of 0.
    ++m_displayCount;
    if (isVisible())
        repaintNow();
    else
        show();
    startPopupTimer();
}

void CIndicator::startPopupTimer()
{
    // Finished timers are cleared here and not in popupExpired(), where a timer would be destroyed
    // inside its own callback.
    std::erase_if(m_timers, [](const std::unique_ptr<IApiTimer>& timer) { return !timer->isActive(); });
    auto timer = (m_clock ? *m_clock : steadyApiClock()).createTimer([this] { popupExpired(); });
    timer->start(m_displayTime);
    m_timers.push_back(std::move(timer));
}

void CIndicator::lowerCount() { m_displayCount = std::max(0, m_displayCount - 1); }

// Values set at 0, 100 and 200 ms raise the count to 3. With a display time of 700 ms the expiries
// at 700 and 800 lower it to 1, and the one at 900 hides.
void CIndicator::popupExpired()
{
    // Each pop-up holds the indicator up for its own time; the last one to end hides it.
    if (!m_absActive && !m_altActive && m_displayCount <= 1)
        hide();
    lowerCount();
}

void CIndicator::absDisplayBegin()
{
    // The flag makes repeated begins count once. When disabled it stays false, so the matching end
    // does nothing either.
    if (m_absActive)
        return;
    m_armed = true;
    if (!isEnabled())
        return;
    ++m_displayCount;
    m_absActive = true;
    show();
}

void CIndicator::absDisplayEnd()
{
    if (!m_absActive)
        return;
    m_absActive = false;
    // The count still includes this display, so 1 means that nothing else holds the indicator up.
    if (!m_altActive && m_displayCount <= 1)
        hide();
    lowerCount();
}

void CIndicator::altDisplayBegin()
{
    if (m_altActive)
        return;
    m_armed = true;
    if (!isEnabled())
        return;
    ++m_displayCount;
    m_altActive = true;
    show();
}

void CIndicator::altDisplayEnd()
{
    if (!m_altActive)
        return;
    m_altActive = false;
    // The count is not lowered here: the timer takes over this display's share, and the read-out
    // stays for displayTime more.
    startPopupTimer();
}

void CIndicator::show()
{
    if (m_displayCount == 0)
        return;
    // Drawn before it becomes visible, so the first paint does not show an old value.
    if (!isVisible())
        drawPicture();
    // The base version is called because this class's setVisible(true) leads back to show().
    QFrame::setVisible(true);
}

void CIndicator::setVisible(bool visible)
{
    if (visible)
        show();
    else
        QFrame::setVisible(false);
}

// ---- placement

void CIndicator::setGeometry(const QRect& area)
{
    QFrame::setGeometry(area);
    m_origin = area.topLeft();
}

void CIndicator::setGeometry(int x, int y, int w, int h) { setGeometry(QRect(x, y, w, h)); }

void CIndicator::setPosition(const QPoint& offset)
{
    m_position = offset;
    // Measured from m_origin, which move() leaves alone, so repeated offsets do not add up.
    move(m_origin + offset);
}

// ---- drawing

QString CIndicator::valueText() const
{
    QString text;
    if (m_valueToText && m_valueToText(text, m_value))
        return text;
    // The offset is added after the division: value -125, divisor 10 and offset 3 give -9.5. A
    // divisor of 0 means no division.
    const double number = m_valueDiv != 0 ? double(m_value) / m_valueDiv + m_valueOffset
                                          : double(m_value) + m_valueOffset;
    return printNumber(m_valueFormat, number);
}

void CIndicator::drawText(QPainter& painter, const QString& text)
{
    if (m_fontImage.isNull() || m_fontLetter.isEmpty()) {
        if (m_fontOffsetRight)
            painter.drawText(QRect(QPoint(0, m_fontOffset.y()), QPoint(width() - m_fontOffset.x() - 1, height() - 1)),
                             Qt::AlignRight | Qt::AlignTop, text);
        else
            painter.drawText(QRect(m_fontOffset, QPoint(width() - 1, height() - 1)), Qt::AlignLeft | Qt::AlignTop,
                             text);
        return;
    }
    const int gw = m_fontImage.width();
    // Glyphs are stacked in the order of m_fontLetter: 20 letters in an image 200 high give 10
    // rows each, and "3" starts at row 30.
    const int gh = m_fontImage.height() / int(m_fontLetter.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QPoint at(m_fontOffset.x() + int(i) * gw, m_fontOffset.y());
        const qsizetype k = m_fontLetter.indexOf(text[i]);
        if (k >= 0)
            painter.drawPixmap(at, m_fontImage, QRect(0, int(k) * gh, gw, gh));
        else
            painter.drawText(QRect(at, QSize(gw, gh)), Qt::AlignCenter, QString(text[i]));
    }
}

void CIndicator::drawPicture()
{
    QPixmap& face = ensureErasePixmap();
    // Cleared first, or a translucent background colour would mix with the previous picture.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setFont(font());
    painter.fillRect(rect(), palette().color(backgroundRole()));
    const QPixmap ground = paletteBackgroundPixmap(this);
    if (!ground.isNull())
        drawTiledBackground(painter, rect(), ground, QPoint());
    painter.setPen(palette().color(foregroundRole()));
    // A value without a frame of its own is shown as text instead.
    if (!m_image.isNull() && m_subImages > 0 && m_value >= 0 && m_value < m_subImages) {
        const int fh = m_image.height() / m_subImages;
        painter.drawPixmap((width() - m_image.width()) / 2, (height() - fh) / 2, m_image,
                           0, m_value * fh, m_image.width(), fh);
        return;
    }
    drawText(painter, valueText());
}

void CIndicator::repaintNow()
{
    drawPicture();
    repaint();
}

void CIndicator::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A hidden indicator can wait, as show() draws it anew.
    if (isVisible())
        drawPicture();
}

void CIndicator::paintEvent(QPaintEvent* event)
{
    if (!hasErasePixmap())
        drawPicture();
    {
        // The block ends this painter before QFrame::paintEvent() paints on the same widget.
        QPainter painter(this);
        paintErasePixmap(painter, rect());
    }
    QFrame::paintEvent(event);
}
