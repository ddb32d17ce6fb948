/*
 * Edits a bound value through mouse, wheel and keys and shows it as text drawn into a backing
 * picture. User input ends in setValue(), and a changed value reaches valueChange(), which writes
 * the cell when the control is idle, formats the text, redraws and emits. Memory notifications
 * take the same way through process(), with a guard that decides by kind whether the cell is
 * written. The drag state set at the press is what valueAt() computes from until the release.
 */
#include "widgets/controls/CTextSlider.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/controls/NumberFormat.h"
#include "widgets/controls/SampleTimeSteps.h"
#include "widgets/controls/StepKeys.h"
#include "widgets/controls/TextSupport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Wide ranges move faster where the drag starts further left.
constexpr int64_t kWideRange = 1000;
// Compared with the range in valueAt(), where a range from 100 to 999 has one fast zone, the left
// half of the widget.
constexpr int64_t kMediumRange = 100;
constexpr int kFastFactor = 100;
constexpr int kMediumFactor = 10;

} // namespace

CTextSlider::CTextSlider(QWidget* parent, const char* name, Qt::WindowFlags flags) : TPictureWidget<QWidget>(parent)
{
    setWindowFlags(windowFlags() | flags);
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    // The text covers the whole widget: nothing is erased behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// ---- text

QString CTextSlider::formatted(int value)
{
    // Table mode takes the text from the memory, so without an API the last text stays.
    if (m_useTableId) {
        if (!m_api)
            return m_valueText;
        QString text;
        QPixmap picture;
        m_api->valueToText(base() + channel(), m_tableId, text, &picture, value, 0);
        return text;
    }
    // A positive m_rangeDiv divides directly: 125 with 10 gives 12.5. Otherwise the value is a
    // sample count, and dividing by kHz gives milliseconds: 480 at 48 kHz is 10.0. Without an API
    // the divisor stays 1.
    double divisor = 1;
    if (m_rangeDiv > 0)
        divisor = m_rangeDiv;
    else if (m_api)
        divisor = m_api->samplingFrequencyKHz();
    // The quotient in single precision, as the console's displays round it.
    const float quotient = float(value) / float(divisor);
    return printNumber(m_formatLabel, double(quotient), m_valueLabel);
}

void CTextSlider::drawText()
{
    QPixmap& face = ensureErasePixmap();
    face.fill(palette().color(backgroundRole()));
    QPainter painter(&face);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(fitTextArea(painter, QRect(0, 0, width() - 1, height() - 1), m_valueText), Qt::AlignCenter,
                     m_valueText);
    update();
}

void CTextSlider::paintEvent(QPaintEvent* event)
{
    // The backing picture is drawn again when it is missing or the widget was resized; otherwise
    // it is only copied.
    if (!hasErasePixmap() || erasePixmap().size() != size())
        drawText();
    QPainter painter(this);
    paintErasePixmap(painter, event->rect());
}

void CTextSlider::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    drawText();
}

void CTextSlider::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    drawText();
}

void CTextSlider::rangeChange() { drawText(); }

void CTextSlider::setValueLabel(const QString& label)
{
    if (label != m_valueLabel)
        m_valueLabel = label;
}

void CTextSlider::setFormatLabel(const QString& format)
{
    if (format != m_formatLabel)
        m_formatLabel = format;
}

void CTextSlider::setRangeDiv(int divisor)
{
    if (divisor == m_rangeDiv)
        return;
    m_rangeDiv = divisor;
    drawText();
}

// ---- value

void CTextSlider::valueChange()
{
    // Cleared here so that process() can tell from the flag whether setValue() already ran this
    // method.
    m_forceRefresh = false;
    int v = value();
    // After a write the cell is read back, so the text and the signal carry what the memory holds,
    // which may differ from what was asked for.
    if (m_api && isResolved() && writeIfIdle(v))
        v = m_api->getValue(cellElement(), parameter(), channel());
    m_valueText = formatted(v);
    drawText();
    emit valueChanged(v);
}

void CTextSlider::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    // The range is taken over before the value, so the new value is not held to the limits of an
    // earlier range.
    takeCellRange(*this);
    int value = 0;
    // Kind 3 appends the cell's record; kind 4 keeps the value: there is no nominal one.
    if (!valueToShow(data, kind, value))
        return;
    {
        TUpdateGuard guard(kind, *this);
        setValue(value);
    }
    // Still set means that setValue() found no change and skipped valueChange(). It is run here
    // instead, under a busy scope so that nothing is written.
    if (m_forceRefresh) {
        TBusyScope busy(*this);
        valueChange();
    }
    drawText();
}

void CTextSlider::reloadMemoryAPIValues()
{
    // Must be set before process(). If that call is not accepted, the flag waits for the next
    // refresh that is.
    m_forceRefresh = true;
    process(nullptr, kRefresh, 0);
}

void CTextSlider::registerObserver()
{
    if (!isBound())
        return;
    // valueChange() below would otherwise write the control's own value into the cell it is being
    // attached to.
    TBusyScope busy(*this);
    m_api->addObserver(this, observerKey(), nullptr, false);
    valueChange();
    drawText();
}

void CTextSlider::step(int amount)
{
    // In time display the amount counts tenths of a millisecond and not samples, so the helper
    // needs the sampling frequency.
    if (m_rangeDiv <= 0 && m_api) {
        setValue(stepSamplesByTenthsOfMs(value(), amount, m_api->samplingFrequencyKHz()));
        return;
    }
    // The sum is formed in 64 bits, since a value near the end of int plus a page step could
    // overflow.
    setValue(int(std::clamp<int64_t>(int64_t(value()) + amount, INT32_MIN, INT32_MAX)));
}

// ---- keys, wheel and mouse

void CTextSlider::keyPressEvent(QKeyEvent* event)
{
    // A key that stepByKey() does not use stays unaccepted, so Qt passes it on to the parent.
    event->setAccepted(stepByKey(*this, event->key()));
}

void CTextSlider::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    // The axis with the larger motion counts, so a wheel turned sideways works too. A delta of 240
    // is two notches and adds 2.
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    // One notch is one unit, not a step.
    setValue(value() + delta / QWheelEvent::DefaultDeltasPerStep);
    event->accept();
}

int CTextSlider::valueAt(QPoint at) const
{
    // Gives back the y of the press: with height 14 and a press at 10 the offset is -3, and 7 + 3
    // = 10. Moving up to 4 makes d = 6 / 2 = 3.
    const int pressY = height() / 2 - m_verticalOffset;
    int64_t d = (pressY - at.y()) / kPixelsPerStep;
    const int64_t range = int64_t(maxValue()) - minValue();
    // The zone depends on where the press was, so drifting sideways does not change the speed. At
    // width 33 and range 1000, three steps become 300 for a press at x = 5, 30 at x = 15 and 3 at
    // x = 25.
    if (range >= kWideRange) {
        if (m_pressX < width() / 3)
            d *= kFastFactor;
        else if (m_pressX < 2 * (width() / 3))
            d *= kMediumFactor;
    } else if (range >= kMediumRange && m_pressX < width() / 2) {
        d *= kMediumFactor;
    }
    return int(std::clamp<int64_t>(m_startValue + d, minValue(), maxValue()));
}

void CTextSlider::mousePressEvent(QMouseEvent* event)
{
    if (m_pressed || disabledUI()) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    m_pressed = true;
    // The start value, x and offset must be stored before valueAt() is called, which reads all
    // three. At the press itself d is 0.
    m_startValue = value();
    m_pressX = at.x();
    m_verticalOffset = height() / 2 - at.y();
    setValue(valueAt(at));
    emit dialPressed();
}

void CTextSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !m_tracking || !(event->buttons() & Qt::LeftButton))
        return;
    setValue(valueAt(event->position().toPoint()));
    emit dialMoved(value());
}

void CTextSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    // Applied even with tracking off, where the moves were ignored and the value changes only now.
    setValue(valueAt(event->position().toPoint()));
    emit dialReleased();
}
