#include "widgets/controls/DialTracker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A move of more than this between two pointer positions is a jump, not a turn.
constexpr double kLargestTurn = 3 * std::numbers::pi / 4;
// How far out the limit line reaches when a move crosses it.
constexpr double kLimitReach = 999.9;
// Tolerance of the crossing test.
constexpr double kCrossingTolerance = 1e-6;

QPointF onCircle(QPointF centre, double angle) { return centre + QPointF(std::sin(angle), -std::cos(angle)); }

// Signed distance (times the segment length) of p from the line through a and b.
double side(QPointF a, QPointF b, QPointF p)
{
    return (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
}

// Whether the segments l-p and c-q cross (within the tolerance); the crossing point in out.
bool segmentsCross(QPointF l, QPointF p, QPointF c, QPointF q, QPointF& out)
{
    const double dl = side(c, q, l);
    const double dp = side(c, q, p);
    const double dc = side(l, p, c);
    const double dq = side(l, p, q);
    if (dl * dp > kCrossingTolerance || dc * dq > kCrossingTolerance)
        return false;
    const double span = dc - dq;
    const double t = span == 0 ? 0 : dc / span;
    out = c + t * (q - c);
    return true;
}

double normalised(double x, double half)
{
    if (!std::isfinite(x))
        return 0;
    const double turn = 2 * half;
    x -= turn * std::trunc((x + std::copysign(half, x)) / turn);
    return x <= -half ? x + turn : x;
}

} // namespace

double normalisedDegrees(double degrees) { return normalised(degrees, 180.0); }

double normalisedRadians(double radians) { return normalised(radians, std::numbers::pi); }

double angleOfPoint(QPointF c, QPointF p) { return normalisedRadians(std::numbers::pi / 2 - std::atan2(-(p.y() - c.y()), p.x() - c.x())); }

void TDialTracker::start(QPointF centre, double minimum, double maximum, double angle, QPointF pointer)
{
    m_centre = centre;
    m_minimum = minimum;
    m_maximum = maximum;
    setAngle(angle);
    m_last = pointer;
}

void TDialTracker::setAngle(double angle)
{
    m_angle = angle;
    m_handle = onCircle(m_centre, m_angle);
}

double TDialTracker::track(QPointF p, double scale, bool fine)
{
    const QPointF c = m_centre;
    const QPointF l = m_last;
    // The turn of the movement about the centre (negative: clockwise on screen), and the side
    // of the knob's direction the pointer is on.
    const double turn = side(l, c, p);
    double line = side(m_handle, c, p);
    double delta = std::abs(std::atan2(p.y() - c.y(), p.x() - c.x()) - std::atan2(l.y() - c.y(), l.x() - c.x()));
    if (delta >= std::numbers::pi)
        delta = 2 * std::numbers::pi - delta;
    if (fine) {
        delta *= scale;
        line = std::copysign(std::abs(line), turn);
    }
    if (turn * line < 0) {
        // Toward the knob's line from its other side: the pointer slides along, up to the limit.
        const double limit = turn < 0 ? m_maximum : m_minimum;
        const QPointF q = c + kLimitReach * QPointF(std::sin(limit + std::numbers::pi), -std::cos(limit + std::numbers::pi));
        QPointF crossing;
        m_last = segmentsCross(l, p, c, q, crossing) ? crossing : p;
        return m_angle;
    }
    m_last = p;
    if (delta > kLargestTurn)
        return m_angle;
    setAngle(turn < 0 ? std::min(m_angle + delta, m_maximum) : std::max(m_angle - delta, m_minimum));
    return m_angle;
}
