#include "widgets/controls/CShowDigit.h"

#include "memory/api/cells/TApiClock.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>

#include <algorithm>

CShowDigit::CShowDigit(QWidget* parent, const char* name, Qt::WindowFlags flags) : TPictureWidget<QWidget>(parent)
{
    setWindowFlags(windowFlags() | flags);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    createTick();
}

CShowDigit::~CShowDigit() = default;

void CShowDigit::setClock(IApiClock* clock)
{
    m_clock = clock;
    createTick();
    if (m_dirty)
        armTick();
}

void CShowDigit::createTick()
{
    // The tick sleeps while nothing is dirty: an open editor with a silent clock would otherwise
    // wake the GUI thread every interval for each of its displays.
    m_tick = (m_clock ? *m_clock : steadyApiClock()).createTimer([this] {
        const bool drawing = m_dirty;
        timerUpdate();
        // After a drawing the tick runs one more interval, so a change right after it still
        // waits for the interval; a tick that finds nothing to draw lets the timer sleep.
        if (drawing)
            armTick();
    });
}

bool CShowDigit::isTicking() const { return m_tick->isActive(); }

void CShowDigit::armTick() { m_tick->start(std::max(1, m_updateInterval)); }

void CShowDigit::markDirty()
{
    m_dirty = true;
    if (!m_tick->isActive())
        armTick();
}

void CShowDigit::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    markDirty();
}

void CShowDigit::timerUpdate()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    redrawAndUpdate();
}

void CShowDigit::setDigitImage(const QPixmap& strip)
{
    m_strip.strip = strip;
    redrawAndUpdate();
}

void CShowDigit::setDigits(int count)
{
    m_strip.digits = count;
    redrawAndUpdate();
}

void CShowDigit::setDigitInterval(int pixels)
{
    m_strip.interval = pixels;
    redrawAndUpdate();
}

void CShowDigit::setUpdateInterval(int ms) { m_updateInterval = ms; }

void CShowDigit::drawDisplay()
{
    ++m_drawCount;
    QPixmap& face = ensureErasePixmap();
    // The picture is reused from drawing to drawing: clear it, or old digits would show through.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    drawParentBackground(painter, this);
    if (!m_strip.strip.isNull()) {
        m_strip.draw(painter, width(), m_strip.centredTop(height()), m_value, palette().color(foregroundRole()));
        return;
    }
    const QString text = QString::asprintf("%*d", std::clamp(m_strip.digits, 0, TDigitStrip::kMaxPrintedDigits), m_value);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, text);
}

void CShowDigit::redrawAndUpdate()
{
    drawDisplay();
    update();
}

void CShowDigit::showEvent(QShowEvent* event)
{
    drawDisplay();
    QWidget::showEvent(event);
}

void CShowDigit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A blank picture of the new size, drawn at the next tick rather than left blank until the
    // value changes.
    QPixmap blank(size().expandedTo(QSize(1, 1)));
    blank.fill(Qt::transparent);
    setErasePixmap(blank);
    markDirty();
}

void CShowDigit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintErasePixmap(painter, rect());
}
