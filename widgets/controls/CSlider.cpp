/*
 * Turns mouse, wheel and key input into changes of an integer range value and keeps a handle in
 * step with it. Three things are tracked apart: the range's value(), the value the handle stands
 * for (m_handleValue) and the handle's pixel position (m_handlePos). During a drag the handle
 * leads and the value follows, at once with tracking or at the release without it; otherwise
 * valueChange and rangeChange place the handle from the value. A press first ends the gesture
 * before it, then starts a drag or timed paging, and endGesture returns the slider to Idle.
 */
#include "widgets/controls/CSlider.h"

#include "memory/api/cells/TApiClock.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

// One wheel notch.
// Room for tick marks on each side of the groove, and the slider's length in its size hint.
constexpr int kTickRoom = 5;
constexpr int kHintLength = 84;

} // namespace

float CSlider::s_wheelAccumulator = 0;
const CSlider* CSlider::s_wheelOwner = nullptr;

CSlider::CSlider(int minValue, int maxValue, int pageStep, int value, Qt::Orientation orientation, QWidget* parent,
                 const char* name)
    : TPictureWidget<QWidget>(parent),
      TRangeControl(minValue, maxValue, 1, pageStep, value),
      m_handleValue(TRangeControl::value()),
      m_orientation(orientation)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (orientation == Qt::Vertical)
        policy.transpose();
    setSizePolicy(policy);
    // Not set by the user: a later orientation change transposes it again.
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    readTickOffset();
}

CSlider::~CSlider()
{
    // Without this a later slider created at the same address would pass for the owner and inherit
    // the accumulated wheel travel.
    if (s_wheelOwner == this)
        s_wheelOwner = nullptr;
}

void CSlider::setClock(IApiClock* clock)
{
    // The timer was created by the old clock, so it is dropped; startPaging creates one from the
    // new clock when it next needs it.
    m_repeatTimer.reset();
    m_clock = clock;
}

// ---- style metrics

QRect CSlider::styleHandleRect() const
{
    // The qualified calls bypass overrides, so this rectangle keeps the style's own handle size
    // even in a class that replaces the two metrics.
    const int length = CSlider::handleLength();
    const int thickness = CSlider::handleThickness();
    const int across = m_orientation == Qt::Horizontal ? height() : width();
    const int offset = std::max(0, (across - thickness) / 2);
    return m_orientation == Qt::Horizontal ? QRect(m_handlePos, offset, length, thickness)
                                           : QRect(offset, m_handlePos, thickness, length);
}

QRect CSlider::handleRect() const { return styleHandleRect(); }

int CSlider::handleLength() const { return style()->pixelMetric(QStyle::PM_SliderLength, nullptr, this); }

int CSlider::handleThickness() const { return style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, this); }

int CSlider::availableLength() const
{
    const int length = m_orientation == Qt::Horizontal ? width() : height();
    // The handle's start can travel this far: a slider 100 pixels long with an 11 pixel handle has
    // 89. It is 0 when the handle does not fit.
    return std::max(0, length - handleLength());
}

int CSlider::positionFromValue(int value) const
{
    const int available = availableLength();
    const int position = TRangeControl::positionFromValue(value, available);
    return reversedLayout() ? available - position : position;
}

int CSlider::valueFromPosition(int position) const
{
    const int value = TRangeControl::valueFromPosition(position, availableLength());
    // Mirrors the value within its range: in a range of 10 to 50, a computed 20 becomes 40.
    return reversedLayout() ? minValue() + maxValue() - value : value;
}

void CSlider::readTickOffset() { m_tickOffset = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, nullptr, this); }

// ---- range notifications

void CSlider::valueChange()
{
    // A drag stores m_handleValue before it sets the value, so this test fails then and the handle
    // stays at the pixel under the pointer instead of jumping to the value's exact position.
    if (m_handleValue != value()) {
        const int position = positionFromValue(value());
        m_handleValue = value();
        moveHandle(position);
    }
    emit valueChanged(value());
}

void CSlider::rangeChange()
{
    const int position = positionFromValue(value());
    if (position != m_handlePos)
        moveHandle(position);
}

void CSlider::moveHandle(int position)
{
    // The old rectangle has to be taken before m_handlePos changes, or the area the handle leaves
    // would not be repainted.
    const QRect before = handleRect();
    m_handlePos = position;
    update(before | handleRect());
}

// ---- gestures

void CSlider::endGesture()
{
    if (m_repeatTimer)
        m_repeatTimer->stop();
    m_repeating = false;
    switch (m_state) {
    case Idle:
    case TimingUp:
    case TimingDown: break;
    // The final value is set before sliderReleased, so its receivers read the finished value. The
    // state is still Dragging while they run.
    case Dragging:
        setValue(releasedValue());
        emit sliderReleased();
        break;
    default:
        qWarning("CSlider: (%s) in wrong state",
                 objectName().isEmpty() ? "unnamed" : objectName().toLocal8Bit().constData());
    }
    m_state = Idle;
}

void CSlider::dragTo(int position)
{
    // Clamping first lets the pointer run past either end while the handle stops there.
    position = std::clamp(position, 0, availableLength());
    const int newValue = valueFromPosition(position);
    if (style()->styleHint(QStyle::SH_Slider_SnapToValue, nullptr, this))
        position = positionFromValue(newValue);
    if (position != m_handlePos)
        moveHandle(position);
    // sliderMoved follows the handle even without tracking, when value() stays unchanged until the
    // release.
    if (newValue != m_handleValue) {
        m_handleValue = newValue;
        emit sliderMoved(newValue);
    }
    if (m_tracking && m_handleValue != value())
        setValue(m_handleValue);
}

void CSlider::startPaging(EState state)
{
    m_state = state;
    // The first page comes at the press itself. With the timer's 300 ms and then 100 ms periods,
    // the next ones follow at about 400 ms, 500 ms and so on.
    if (state == TimingDown)
        subtractPage();
    else
        addPage();
    if (!m_repeatTimer)
        m_repeatTimer = (m_clock ? *m_clock : steadyApiClock()).createTimer([this] { repeatExpired(); });
    m_repeating = false;
    m_repeatTimer->start(kFirstRepeatMs);
}

void CSlider::repeatTimeout()
{
    // The first timeout only switches to repeating: the next page comes one period later.
    m_repeating = true;
    if (m_repeatTimer)
        m_repeatTimer->start(kRepeatMs);
}

void CSlider::repeatExpired()
{
    if (!m_repeating) {
        repeatTimeout();
        return;
    }
    // The timer is started again only while a paging state lasts; in another state the repeat runs
    // out here.
    if (m_state == TimingDown)
        subtractStep();
    else if (m_state == TimingUp)
        addStep();
    else
        return;
    m_repeatTimer->start(kRepeatMs);
}

void CSlider::mousePressEvent(QMouseEvent* event)
{
    // Pressing a second button during a drag or paging finishes that gesture first. This holds for
    // the right button too, which then starts nothing.
    endGesture();
    m_pressStartValue = m_handleValue;
    // The rectangle is taken before the signals below go out, so the hit test uses the handle as
    // it was when the press arrived.
    const QRect handle = handleRect();
    if (event->button() == Qt::RightButton)
        return;
    m_countedPresses |= event->button();
    // Raised before the begin signal and lowered after the end signal, so receivers of both still
    // find this gesture in stateCount().
    raiseState();
    emit alternativeDisplayBegin();
    // Every press shows the value, so a label beside the slider can show it while it is held.
    valueChange();

    const QPoint at = event->position().toPoint();
    if (handle.contains(at)) {
        m_state = Dragging;
        // Remembers where the handle was gripped, so it does not jump. Gripped at 47 with the
        // handle at 40, the offset is 7, and a move to 60 puts the handle at 53.
        m_clickOffset = along(at) - m_handlePos;
        emit sliderPressed();
    } else if (event->button() == Qt::MiddleButton) {
        // The middle button brings the handle to the pointer, centred on it, and the drag goes on
        // from there.
        const int half = handleLength() / 2;
        dragTo(along(at) - half);
        m_state = Dragging;
        m_clickOffset = half;
    } else if (!isBoundSlider()) {
        // A press before the handle pages down, one after it pages up; a right-to-left layout
        // swaps the two, since its low values lie on the right.
        const bool before = along(at) < along(handle.topLeft());
        startPaging(before != reversedLayout() ? TimingDown : TimingUp);
    }
    update(handleRect());
}

void CSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_state != Dragging)
        return;
    const QPoint at = event->position().toPoint();
    const int m = style()->pixelMetric(QStyle::PM_MaximumDragDistance, nullptr, this);
    // A negative distance from the style turns the snap back off.
    if (!isBoundSlider() && m >= 0) {
        const QRect r = rect();
        const QRect area = m_orientation == Qt::Horizontal
            ? QRect(r.x() - m, r.y() - 2 * m / 3, r.width() + 2 * m, r.height() + 3 * m)
            : QRect(r.x() - 2 * m / 3, r.y() - m, r.width() + 3 * m, r.height() + 2 * m);
        if (!area.contains(at)) {
            // Only the handle position returns to the start here. The value is settled at the
            // release, where releasedValue() by default reads it from that position. The drag
            // stays open, so coming back into the area resumes it.
            moveHandle(positionFromValue(m_pressStartValue));
            return;
        }
    }
    dragTo(along(at) - m_clickOffset);
}

void CSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Ending the gesture first means the final value is set before alternativeDisplayEnd goes out.
    endGesture();
    // Only the release of a press that opened a gesture closes one: a right click neither
    // opens nor closes, so begin and end stay paired for the label.
    if (m_countedPresses & event->button()) {
        m_countedPresses &= ~event->button();
        emit alternativeDisplayEnd();
        lowerState();
    }
    update(handleRect());
}

void CSlider::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const bool horizontalWheel = std::abs(angle.x()) > std::abs(angle.y());
    const Qt::Orientation wheelOrientation = horizontalWheel ? Qt::Horizontal : Qt::Vertical;
    // A wheel turned across the slider's direction still counts while the pointer is over the
    // slider; elsewhere the event is left to others.
    if (wheelOrientation != m_orientation && !rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    if (s_wheelOwner != this) {
        s_wheelOwner = this;
        s_wheelAccumulator = 0;
    }
    // Turning the wheel up lowers the value: one notch is 120, so a page step of 10 gives -120 *
    // 10 / 120 = -10.
    const int delta = horizontalWheel ? angle.x() : angle.y();
    // The quotient is truncated before it is accumulated: a half notch of a slider stepping by
    // one moves nothing.
    s_wheelAccumulator += float((-delta * std::max(pageStep(), lineStep())) / QWheelEvent::DefaultDeltasPerStep);
    if (std::abs(s_wheelAccumulator) < 1) {
        event->ignore();
        return;
    }
    const int whole = int(s_wheelAccumulator);
    setValue(value() + whole);
    event->accept();
    s_wheelAccumulator -= float(whole);
}

void CSlider::keyPressEvent(QKeyEvent* event)
{
    // Some styles let all four arrow keys move a slider of either orientation. Otherwise the
    // arrows across its direction are ignored, so that a parent can use them.
    const bool sloppy = style()->styleHint(QStyle::SH_Slider_SloppyKeyEvents, nullptr, this);
    const bool horizontal = m_orientation == Qt::Horizontal || sloppy;
    const bool vertical = m_orientation == Qt::Vertical || sloppy;
    switch (event->key()) {
    case Qt::Key_Left:
        if (!horizontal)
            return event->ignore();
        subtractLine();
        break;
    case Qt::Key_Right:
        if (!horizontal)
            return event->ignore();
        addLine();
        break;
    case Qt::Key_Up:
        if (!vertical)
            return event->ignore();
        subtractLine();
        break;
    case Qt::Key_Down:
        if (!vertical)
            return event->ignore();
        addLine();
        break;
    case Qt::Key_PageUp: subtractPage(); break;
    case Qt::Key_PageDown: addPage(); break;
    case Qt::Key_Home: setValue(minValue()); break;
    case Qt::Key_End: setValue(maxValue()); break;
    default: event->ignore(); return;
    }
    event->accept();
}

// ---- geometry and looks

void CSlider::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    // A policy set by the user is kept. The default one is turned with the slider, and the
    // attribute is cleared again because setSizePolicy sets it, which would block the next turn.
    if (!testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        QSizePolicy policy = sizePolicy();
        policy.transpose();
        setSizePolicy(policy);
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    m_orientation = orientation;
    // Runs after the new orientation is stored, because the position is computed from the length
    // along the new axis.
    rangeChange();
    update();
}

void CSlider::setTickmarks(TickSetting setting)
{
    m_ticks = setting;
    readTickOffset();
    update();
}

void CSlider::setTickInterval(int interval)
{
    m_tickInterval = std::max(0, interval);
    update();
}

QSize CSlider::sizeHint() const
{
    // The style's metrics are final only once the widget is polished.
    ensurePolished();
    int thickness = handleThickness();
    // Both has the bits of Above and Below, so it adds the room twice: a thickness of 16 becomes
    // 26.
    if (m_ticks & Above)
        thickness += kTickRoom;
    if (m_ticks & Below)
        thickness += kTickRoom;
    QSize size = m_orientation == Qt::Horizontal ? QSize(kHintLength, thickness) : QSize(thickness, kHintLength);
    QStyleOptionSlider option;
    option.initFrom(this);
    option.orientation = m_orientation;
    return style()->sizeFromContents(QStyle::CT_Slider, &option, size, this);
}

QSize CSlider::minimumSizeHint() const
{
    QSize size = sizeHint();
    // Along its direction the slider may shrink to the handle alone, which leaves no travel.
    if (m_orientation == Qt::Horizontal)
        size.setWidth(handleLength());
    else
        size.setHeight(handleLength());
    return size;
}

void CSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The travel depends on the size, so the handle is placed anew. The constructor leaves it at
    // 0, and the first resize brings it to its value.
    rangeChange();
    readTickOffset();
}

void CSlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    option.initFrom(this);
    option.orientation = m_orientation;
    option.minimum = minValue();
    option.maximum = maxValue();
    // The two differ during a drag without tracking: the handle is ahead of the value.
    option.sliderPosition = m_handleValue;
    option.sliderValue = value();
    option.singleStep = lineStep();
    option.pageStep = pageStep();
    option.tickInterval = m_tickInterval;
    // The cast relies on TickSetting having the same numbers as QSlider::TickPosition, from 0 for
    // none to 3 for both sides.
    option.tickPosition = QSlider::TickPosition(int(m_ticks));
    option.upsideDown = reversedLayout();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (m_ticks != NoMarks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    if (m_state == Dragging) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
