#include "widgets/controls/CCircleButton.h"

#include <QMouseEvent>

#include <cmath>

namespace {
constexpr int kHalves = 2;
constexpr int kQuadrants = 4;
enum EDirection : int { kVertical = 1, kHorizontal = 2 };
} // namespace

CCircleButton::CCircleButton(QWidget* parent, const char* name) : COnOffButtonImages(parent, name)
{
    setMouseTracking(true);
    setToggleButton(true);
    connect(this, &QAbstractButton::clicked, this, &CCircleButton::handleMouseEnter);
}

int CCircleButton::quadrant(int dx, int dy)
{
    // The console's own bounds, a hair below the eighths of a turn: a point on a diagonal
    // belongs to the quadrant counter-clockwise of it.
    constexpr double kTurn = 6.2831853;
    constexpr double kTopFrom = 0.7853981625;
    constexpr double kLeftFrom = 2.3561944875;
    constexpr double kBottomFrom = 3.9269908125;
    constexpr double kRightFrom = 5.4977871375;
    // The angle counter-clockwise from the right; y grows downwards.
    double a = std::atan2(double(-dy), double(dx));
    if (a < 0)
        a += kTurn;
    if (a > kTopFrom && a <= kLeftFrom)
        return 1;
    if (a > kLeftFrom && a <= kBottomFrom)
        return 3;
    if (a > kBottomFrom && a <= kRightFrom)
        return 2;
    return 4;
}

void CCircleButton::mousePressEvent(QMouseEvent* event)
{
    const int cx = width() / 2;
    const int cy = height() / 2;
    const QPoint at = event->position().toPoint();
    if (std::abs(cx - at.x()) + std::abs(cy - at.y()) > cx) {
        m_part = 0;
        event->ignore();
        return;
    }
    if (m_style == kHalves)
        m_part = at.y() > cy ? 2 : 1;
    else if (m_style == kQuadrants)
        m_part = quadrant(at.x() - cx, at.y() - cy);
    setLitFrame(m_part);
    COnOffButtonImages::mousePressEvent(event);
}

void CCircleButton::mouseMoveEvent(QMouseEvent* event)
{
    const int cx = width() / 2;
    const int cy = height() / 2;
    const QPoint at = event->position().toPoint();
    const bool inside = std::hypot(double(at.x() - cx), double(at.y() - cy)) <= cx;
    if (inside != m_inside) {
        m_inside = inside;
        emit mouseOn(inside);
    }
    if (inside && m_style == kQuadrants) {
        const int part = quadrant(at.x() - cx, at.y() - cy);
        emit changeDirt(part == 1 || part == 2 ? kVertical : kHorizontal);
    }
    COnOffButtonImages::mouseMoveEvent(event);
}

void CCircleButton::leaveEvent(QEvent* event)
{
    m_inside = false;
    emit mouseOn(false);
    COnOffButtonImages::leaveEvent(event);
}

void CCircleButton::handleMouseEnter() { emit buttonChanged(m_part); }
