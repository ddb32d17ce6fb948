#include "widgets/controls/CFaderImages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// One wheel notch; a turn of less is lost, not saved up.

} // namespace

CFaderImages::CFaderImages(QWidget* parent, const char* name)
    : CFader(0, kStartMaximum, 0, parent, name), m_sliderRange(rect())
{
}

// ---- geometry

QRect CFaderImages::handleRect() const
{
    const int position = handlePosition();
    return m_slider.translated(orientation() == Qt::Horizontal ? QPoint(position, 0) : QPoint(0, position));
}

int CFaderImages::handleLength() const
{
    return orientation() == Qt::Horizontal ? m_slider.width() : m_slider.height();
}

int CFaderImages::handleThickness() const
{
    return orientation() == Qt::Horizontal ? m_slider.height() : m_slider.width();
}

int CFaderImages::availableLength() const
{
    const int extent = orientation() == Qt::Horizontal ? m_sliderRange.width() : m_sliderRange.height();
    return std::max(0, extent - handleLength());
}

int CFaderImages::positionFromValue(int value) const
{
    const int travel = availableLength();
    const int position = positionInRange(toFaderScale(value), minValue(), maxValue(), travel);
    // The maximum at the top of a vertical fader, at the left of a right-to-left one.
    return orientation() == Qt::Vertical || reversedLayout() ? travel - position : position;
}

int CFaderImages::valueFromPosition(int position) const
{
    int value = valueInRange(position, minValue(), maxValue(), availableLength());
    if (orientation() == Qt::Vertical || reversedLayout())
        value = maxValue() + minValue() - value;
    return fromFaderScale(value);
}

// ---- face

int CFaderImages::frameCount() const
{
    const QPixmap& strip = thumbImage();
    if (orientation() == Qt::Vertical)
        return width() > 0 ? strip.width() / width() : 0;
    return height() > 0 ? strip.height() / height() : 0;
}

int CFaderImages::frameOf(int value) const
{
    const int frames = frameCount();
    if (frames < 1)
        return -1;
    // A range of one value shows the first frame.
    const double span = double(maxValue()) - minValue();
    if (span <= 0)
        return 0;
    return std::clamp(int((double(value) - minValue()) / span * (frames - 1)), 0, frames - 1);
}

void CFaderImages::drawFrame(QPainter& painter, int frame, bool stacked) const
{
    m_currentFrame = frame;
    const QPoint corner = stacked ? QPoint(0, frame * height()) : QPoint(frame * width(), 0);
    painter.drawPixmap(QPoint(0, 0), thumbImage(), QRect(corner, size()));
}

void CFaderImages::drawFace(QPainter& painter) const
{
    const int frame = frameOf(value());
    if (frame >= 0)
        drawFrame(painter, frame, orientation() == Qt::Horizontal);
}

void CFaderImages::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFace(painter);
}

void CFaderImages::imageValueChange()
{
    update();
    CFader::valueChange();
}

void CFaderImages::valueChange()
{
    const int position = positionFromValue(value());
    emit sliderMoved(orientation() == Qt::Horizontal ? QPoint(position, 0) : QPoint(0, position));
    imageValueChange();
}

// ---- mouse

int CFaderImages::releasedValue() const { return m_fineActive ? int(m_fineValue) : CFader::releasedValue(); }

void CFaderImages::mousePressEvent(QMouseEvent* event)
{
    if (disabledUI())
        return event->ignore();
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_fineLast = along(at);
        if (handleRect().contains(at)) {
            m_grabbed = true;
            m_grabOffset = along(at) - handlePosition();
        }
    }
    CFader::mousePressEvent(event);
}

void CFaderImages::fineMove(int axisCoordinate)
{
    if (!m_fineActive) {
        m_fineLast = axisCoordinate;
        m_fineActive = true;
        m_fineValue = value();
    }
    const int travel = availableLength();
    // No travel or a range of one value: nothing to step by.
    if (travel > 0 && maxValue() > minValue()) {
        const double step = kFineStepPerPixel * (double(maxValue()) - minValue()) / travel;
        // Right, or up on a vertical fader, raises.
        const int toward = orientation() == Qt::Horizontal ? axisCoordinate - m_fineLast : m_fineLast - axisCoordinate;
        const double moved = toward > 0 ? step : toward < 0 ? -step : 0;
        m_fineValue = std::clamp(m_fineValue + moved, double(minValue()), double(maxValue()));
        setValue(int(m_fineValue));
    }
    m_fineLast = axisCoordinate;
}

void CFaderImages::mouseMoveEvent(QMouseEvent* event)
{
    if (disabledUI())
        return event->ignore();
    const QPoint at = event->position().toPoint();
    m_lastPointer = at;
    if (event->modifiers() == Qt::ShiftModifier && m_grabbed)
        fineMove(along(at));
    else
        CFader::mouseMoveEvent(event);
    followHover(at);
}

void CFaderImages::followHover(QPoint at)
{
    const bool over = handleRect().contains(at);
    if (over && !m_inside) {
        m_inside = true;
        emit mouseEnter();
    } else if (!over && m_inside) {
        m_inside = false;
        emit mouseLeave();
    }
}

void CFaderImages::mouseReleaseEvent(QMouseEvent* event)
{
    if (disabledUI())
        return event->ignore();
    if (event->button() == Qt::LeftButton)
        m_grabbed = false;
    CFader::mouseReleaseEvent(event);
}

void CFaderImages::leaveEvent(QEvent* event)
{
    if (hasMouseTracking() && m_inside) {
        m_inside = false;
        emit mouseLeave();
    }
    CFader::leaveEvent(event);
}

// ---- keys and wheel

void CFaderImages::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift && m_fineActive) {
        m_fineActive = false;
        // The value returns to the handle position under the pointer.
        if (m_grabbed)
            setValue(valueFromPosition(along(m_lastPointer) - m_grabOffset));
    }
    CFader::keyReleaseEvent(event);
}

void CFaderImages::keyPressEvent(QKeyEvent* event)
{
    const bool sloppy = style()->styleHint(QStyle::SH_Slider_SloppyKeyEvents, nullptr, this);
    const bool horizontal = orientation() == Qt::Horizontal || sloppy;
    const bool vertical = orientation() == Qt::Vertical || sloppy;
    // An arrow of the other orientation is taken without effect.
    switch (event->key()) {
    case Qt::Key_Home: setValue(minValue()); break;
    case Qt::Key_End: setValue(maxValue()); break;
    case Qt::Key_Left:
        if (horizontal)
            subtractLine();
        break;
    case Qt::Key_Right:
        if (horizontal)
            addLine();
        break;
    case Qt::Key_Up:
        if (vertical)
            addLine();
        break;
    case Qt::Key_Down:
        if (vertical)
            subtractLine();
        break;
    case Qt::Key_PageUp: addStep(); break;
    case Qt::Key_PageDown: subtractStep(); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void CFaderImages::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const bool horizontalWheel = std::abs(angle.x()) > std::abs(angle.y());
    const Qt::Orientation wheelOrientation = horizontalWheel ? Qt::Horizontal : Qt::Vertical;
    if (wheelOrientation != orientation() && !rect().contains(event->position().toPoint()))
        return event->ignore();
    // One unit per notch, whatever the steps; each event by itself.
    const int notches = (horizontalWheel ? angle.x() : angle.y()) / QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        setValue(int(std::clamp<int64_t>(int64_t(value()) + notches, INT32_MIN, INT32_MAX)));
    event->accept();
}

// ---- CFaderTune

CFaderTune::CFaderTune(QWidget* parent, const char* name) : CFaderImages(parent, name)
{
    setOrientation(Qt::Horizontal);
}

int CFaderTune::frameCount() const { return height() > 0 ? thumbImage().height() / height() : 0; }

int CFaderTune::frameOf(int value) const
{
    const int frames = frameCount();
    const int lo = minValue();
    const int hi = maxValue();
    // Without a lower half there is nothing to show.
    if (frames < 1 || m_center <= lo)
        return -1;
    const int64_t half = (frames - 1) / 2;
    if (value >= lo && value <= m_center)
        return int(half * (int64_t(value) - lo) / (int64_t(m_center) - lo));
    if (value > m_center && value <= hi) {
        // An upper half of one value shows the last frame.
        const int64_t upper = int64_t(hi) - m_center - 1;
        if (upper <= 0)
            return frames - 1;
        return int(half * (int64_t(value) - m_center - 1) / upper + frames / 2);
    }
    return currentFrame();
}

void CFaderTune::drawFace(QPainter& painter) const
{
    const int frame = frameOf(value());
    if (frame >= 0)
        drawFrame(painter, frame, true);
}

int CFaderTune::positionFromValue(int value) const
{
    value = toFaderScale(value);
    const int travel = availableLength();
    const int half = travel / 2;
    if (value <= m_center)
        return positionInRange(value, minValue(), m_center, half);
    // The upper half starts one position after the lower one ends and reaches the travel's end.
    return std::min(travel, half + 1 + positionInRange(value, m_center + 1, maxValue(), travel - half - 1));
}

int CFaderTune::valueFromPosition(int position) const
{
    const int travel = availableLength();
    const int half = travel / 2;
    position = std::clamp(position, 0, travel);
    const int value = position <= half ? valueInRange(position, minValue(), m_center, half)
                                       : valueInRange(position - half - 1, m_center + 1, maxValue(), travel - half - 1);
    return fromFaderScale(bound(value));
}

void CFaderTune::valueChange() { imageValueChange(); }
