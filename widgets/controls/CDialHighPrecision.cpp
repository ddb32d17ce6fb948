#include "widgets/controls/CDialHighPrecision.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// A press within this of the point opposite the knob's direction is a grab of the knob.
constexpr double kOppositeReach = std::numbers::pi / 10;
// A turn clamped at the off angle lands on it up to rounding.
constexpr double kOffTolerance = 1e-6;

double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

} // namespace

CDialHighPrecision::CDialHighPrecision(QWidget* parent, const char* name)
    : CDial(parent, name), m_minDegree(-kHalfTravelDegrees), m_maxDegree(kHalfTravelDegrees)
{
}

void CDialHighPrecision::setMinDegree(double degrees) { m_minDegree = normalisedDegrees(degrees); }

void CDialHighPrecision::setMaxDegree(double degrees) { m_maxDegree = normalisedDegrees(degrees); }

double CDialHighPrecision::workingDegrees(double degrees) const
{
    return normalisedDegrees(m_clockwise ? degrees : 180 - degrees);
}

double CDialHighPrecision::dragDegrees() const { return normalisedDegrees(toDegrees(m_tracker.angle())); }

// ---- value and angle

double CDialHighPrecision::startDegrees() const
{
    const double span = double(maxValue()) - minValue();
    // A range of one value starts at the first limit.
    if (span <= 0)
        return firstDegrees();
    return firstDegrees() + (double(value()) - minValue()) * (lastDegrees() - firstDegrees()) / span;
}

int CDialHighPrecision::valueOfDegrees(double degrees) const
{
    const double arc = lastDegrees() - firstDegrees();
    if (arc == 0)
        return minValue();
    const double steps = (double(maxValue()) - minValue()) * (degrees - firstDegrees()) / arc;
    return bound(int(std::clamp(double(minValue()) + std::trunc(steps + 0.5), double(INT32_MIN), double(INT32_MAX))));
}

void CDialHighPrecision::dragLimits(double& first, double& last) const
{
    first = firstDegrees();
    last = lastDegrees();
}

void CDialHighPrecision::takeDragDegrees(double degrees) { setValue(valueOfDegrees(degrees)); }

void CDialHighPrecision::takeShiftReleaseDegrees(double degrees) { setValue(valueOfDegrees(degrees)); }

// ---- pointer

QPointF CDialHighPrecision::workingPoint(QPointF global) const
{
    QPointF p = global;
    if (!m_clockwise)
        p.setY(2 * m_centre.y() - p.y());
    if (m_mirroredGrab)
        p = 2 * m_centre - p;
    return p;
}

void CDialHighPrecision::startDrag(QMouseEvent* event)
{
    const QRect area = m_effective.isValid() ? m_effective : rect();
    m_centre = QPointF(mapToGlobal(QPoint(area.left() + area.width() / 2, area.top() + area.height() / 2)));
    double first = 0;
    double last = 0;
    dragLimits(first, last);
    const double angle = normalisedRadians(toRadians(startDegrees()));
    m_mirroredGrab = false;
    QPointF p = workingPoint(event->globalPosition());
    if (m_opposite && p != m_centre) {
        const double across = normalisedRadians(angleOfPoint(m_centre, p) + std::numbers::pi);
        if (std::abs(normalisedRadians(across - angle)) < kOppositeReach) {
            m_mirroredGrab = true;
            p = 2 * m_centre - p;
        }
    }
    m_tracker.start(m_centre, normalisedRadians(toRadians(first)), normalisedRadians(toRadians(last)), angle, p);
    m_lastPointer = p;
    m_grabOffset = p == m_centre ? 0 : angle - angleOfPoint(m_centre, p);
}

double CDialHighPrecision::dragAngle(QMouseEvent* event)
{
    m_lastPointer = workingPoint(event->globalPosition());
    // Whole pixels, as the window system reports them.
    const QPointF p(std::trunc(m_lastPointer.x()), std::trunc(m_lastPointer.y()));
    const bool fine = m_highPrecision && m_shift;
    m_tracker.track(p, m_magnification, fine);
    return dragDegrees();
}

void CDialHighPrecision::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->button() == Qt::LeftButton && !control && !disabledUI()
        && std::all_of(std::begin(m_scopes), std::end(m_scopes), [](const QRect& r) { return r.isValid(); })) {
        for (int k = 0; k < kClickAreas; ++k) {
            if (m_scopes[k].translated(-pos()).contains(at)) {
                setValue(k);
                event->accept();
                return;
            }
        }
    }
    // Control-clicks belong to the editor's event filter.
    if (m_engaged || event->button() != Qt::LeftButton || control || disabledUI()
        || (m_effective.isValid() && !m_effective.contains(at))) {
        event->ignore();
        return;
    }
    m_engaged = true;
    m_held = true;
    m_shift = event->modifiers() & Qt::ShiftModifier;
    startDrag(event);
    emit dialPressed();
}

void CDialHighPrecision::mouseMoveEvent(QMouseEvent* event)
{
    m_shift = event->modifiers() & Qt::ShiftModifier;
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (m_engaged) {
        m_engaged = false;
        if (leftHeld) {
            m_dragging = true;
            takeDragDegrees(dragAngle(event));
            emit dialPressed();
        }
    } else if (m_dragging && leftHeld) {
        takeDragDegrees(dragAngle(event));
        emit dialMoved(effectiveValue());
    }
    if (hasMouseTracking())
        followHover(event->position().toPoint());
}

void CDialHighPrecision::followHover(QPoint at)
{
    const bool over = (m_effective.isValid() ? m_effective : rect()).contains(at);
    if (over && !m_inside) {
        m_inside = true;
        emit mouseEnter();
    } else if (!over && m_inside) {
        m_inside = false;
        emit mouseLeave();
    }
}

void CDialHighPrecision::leaveEvent(QEvent* event)
{
    if (m_inside) {
        m_inside = false;
        emit mouseLeave();
    }
    CDial::leaveEvent(event);
}

void CDialHighPrecision::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_engaged) {
        // A click without a move toggles the alternative parameter.
        m_engaged = false;
        toggleAlternativeNotifier();
        emit dialReleased();
    } else if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        emit dialReleased();
    }
    m_held = false;
}

void CDialHighPrecision::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift && m_highPrecision && m_held && m_shift) {
        m_shift = false;
        // Back to the pointer's direction plus the grab offset; a pointer at the centre has none.
        if (m_lastPointer != m_centre) {
            m_tracker.setAngle(normalisedRadians(angleOfPoint(m_centre, m_lastPointer) + m_grabOffset));
            takeShiftReleaseDegrees(dragDegrees());
        }
    }
    CDial::keyReleaseEvent(event);
}

// ---- CDialSwitch

CDialSwitch::CDialSwitch(QWidget* parent, const char* name) : CDialHighPrecision(parent, name)
{
    setMinValue(1);
    m_atOff = value() == m_offValue;
}

void CDialSwitch::setOffDegree(double degrees) { m_offDegree = normalisedDegrees(degrees); }

bool CDialSwitch::offBelow() const { return firstDegrees() > workingDegrees(m_offDegree); }

bool CDialSwitch::offAbove() const { return workingDegrees(m_offDegree) > lastDegrees(); }

int CDialSwitch::firstPosition() const { return m_offValue == minValue() ? minValue() + 1 : minValue(); }

int CDialSwitch::positionSteps() const
{
    const int64_t span = int64_t(maxValue()) - minValue();
    return int(m_offValue == minValue() || m_offValue == maxValue() ? span - 1 : span);
}

double CDialSwitch::startDegrees() const
{
    if (m_atOff)
        return workingDegrees(m_offDegree);
    const int steps = positionSteps();
    if (steps <= 0)
        return firstDegrees();
    return firstDegrees() + (double(value()) - firstPosition()) * (lastDegrees() - firstDegrees()) / steps;
}

int CDialSwitch::valueOfDegrees(double degrees) const
{
    const double arc = lastDegrees() - firstDegrees();
    const int steps = positionSteps();
    // One position (or none) and a zero arc: the first position.
    if (arc == 0 || steps <= 0)
        return firstPosition();
    const double taken = std::trunc((degrees - firstDegrees()) * steps / arc + 0.5);
    return int(std::clamp(firstPosition() + taken, double(INT32_MIN), double(INT32_MAX)));
}

void CDialSwitch::dragLimits(double& first, double& last) const
{
    CDialHighPrecision::dragLimits(first, last);
    const double off = workingDegrees(m_offDegree);
    if (first > off)
        first = off;
    if (off > last)
        last = off;
}

void CDialSwitch::takeDragDegrees(double degrees)
{
    const bool onOff = std::abs(degrees - workingDegrees(m_offDegree)) < kOffTolerance;
    if ((offBelow() && ((m_atOff && degrees < firstDegrees()) || onOff))
        || (offAbove() && ((m_atOff && degrees > lastDegrees()) || onOff)))
        setValue(m_offValue);
    else
        setValue(valueOfDegrees(degrees));
}

void CDialSwitch::takeShiftReleaseDegrees(double degrees)
{
    const double off = workingDegrees(m_offDegree);
    if ((offBelow() && degrees < (firstDegrees() + off) / 2) || (offAbove() && degrees > (lastDegrees() + off) / 2))
        setValue(m_offValue);
    else
        setValue(valueOfDegrees(degrees));
}

void CDialSwitch::setValue(int v)
{
    const int lo = minValue();
    const int hi = maxValue();
    if ((m_offValue <= lo && v < lo) || (m_offValue >= hi && v > hi))
        v = m_offValue;
    if (v == m_offValue) {
        if (m_atOff)
            return;
        m_atOff = true;
        if (v >= lo && v <= hi) {
            CDialHighPrecision::setValue(v);
            return;
        }
        // An off value the cell cannot hold is shown and reported, never written.
        redrawFace();
        emit valueChanged(m_offValue);
        return;
    }
    if (m_atOff) {
        m_atOff = false;
        if (v == value()) {
            redrawFace();
            emit valueChanged(value());
            return;
        }
    }
    CDialHighPrecision::setValue(v);
}

bool CDialSwitch::stepUp()
{
    const int lo = minValue();
    const int hi = maxValue();
    const int now = effectiveValue();
    if (offAbove() && (now == hi || (m_offValue == hi && now == hi - 1))) {
        setValue(m_offValue);
        return true;
    }
    if (m_atOff && offBelow()) {
        setValue(m_offValue == lo ? lo + 1 : lo);
        return true;
    }
    return false;
}

bool CDialSwitch::stepDown()
{
    const int lo = minValue();
    const int hi = maxValue();
    const int now = effectiveValue();
    if (offBelow() && (now == lo || (m_offValue == lo && now == lo + 1))) {
        setValue(m_offValue);
        return true;
    }
    if (m_atOff && offAbove()) {
        setValue(m_offValue == hi ? hi - 1 : hi);
        return true;
    }
    return false;
}

void CDialSwitch::addLine()
{
    if (!stepUp())
        CDialHighPrecision::addLine();
}

void CDialSwitch::subtractLine()
{
    if (!stepDown())
        CDialHighPrecision::subtractLine();
}

void CDialSwitch::addPage()
{
    if (!stepUp())
        CDialHighPrecision::addPage();
}

void CDialSwitch::subtractPage()
{
    if (!stepDown())
        CDialHighPrecision::subtractPage();
}

int CDialSwitch::frameIndex(int v) const
{
    const int frames = imageLookup() ? nSubImages() : int(images().size());
    if (v == m_offValue || frames <= m_minIndex)
        return 0;
    const int steps = positionSteps();
    // A single position shows the first of its pictures.
    if (steps <= 0)
        return m_minIndex;
    const float perPicture = float(steps) / float(frames - m_minIndex);
    const int index = m_minIndex + int(float(int64_t(v) - firstPosition()) / perPicture);
    return std::clamp(index, m_minIndex, frames - 1);
}
