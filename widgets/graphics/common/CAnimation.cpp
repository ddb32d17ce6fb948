/*
 * Turns clock time into frame numbers and draws the frames of a circle or a line. The subclasses
 * store their geometry, derive a frame count from it and call start; each later tick adds the time
 * passed to m_elapsed, maps it to a frame and hands that to the subclass's draw. Late paints skip
 * frames, but the clamped time still ends on the last one.
 */
#include "widgets/graphics/common/CAnimation.h"

#include "widgets/graphics/common/NullPointerException.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace VorbeilHelpers {

namespace {

// The repaint requests while an animation runs: as often as the clock counts.
constexpr int kRepaintIntervalMs = 1;

// Half a pixel goes down, anything above it up.
int roundHalfDown(double value)
{
    // Taking the floor first treats both sides of zero alike: 2.5 gives 2 and -2.5 gives -3.
    const double below = std::floor(value);
    return int(value - below > 0.5 ? below + 1 : below);
}

} // namespace

CAnimation::CAnimation(QWidget* owner) : m_owner(owner) {}

CAnimation::~CAnimation() = default;

// The time and the repaint timer must share one clock. Only the pointer is kept, so the clock has
// to outlive its use here.
void CAnimation::setClock(IApiClock* clock)
{
    m_clock = clock;
    m_timer.setClock(clock);
}

void CAnimation::requestDraw()
{
    if (m_owner)
        m_owner->update();
}

void CAnimation::stop()
{
    m_timer.stop();
    requestDraw();
}

void CAnimation::start(int duration, int frames, bool reverse)
{
    m_duration = duration;
    m_frameCount = frames;
    m_reverse = reverse;
    m_lastTime = clock().nowMs();
    // tick divides by the frame count and clamps to the count minus one, so neither value may be
    // zero in a run. A circle of radius 0 ends here.
    if (duration <= 0 || frames <= 0) {
        m_elapsed = 0;
        if (isRunning())
            stop();
        return;
    }
    // A run in progress keeps its time: turned round at 300 ms, it stands at 290 ms after 10 ms
    // more.
    if (!isRunning())
        m_elapsed = reverse ? duration : 0;
    m_timer.start(kRepaintIntervalMs);
    requestDraw();
}

void CAnimation::tick(QPainter* painter)
{
    if (!isRunning())
        return;
    if (!painter)
        throw NullPointerException();
    const int64_t now = clock().nowMs();
    const int64_t passed = now - m_lastTime;
    m_lastTime = now;
    // Worked out in 64 bits, so a long gap between paints cannot overflow before the clamp.
    const int64_t moved = m_reverse ? int64_t(m_elapsed) - passed : int64_t(m_elapsed) + passed;
    m_elapsed = int(std::clamp<int64_t>(moved, 0, m_duration));

    const double frameTime = double(m_duration) / m_frameCount;
    // With 50 frames over 1000 ms a frame lasts 20 ms: 1 to 20 ms give frame 0, 21 ms gives frame
    // 1, and 0 ms would give -1 without the clamp.
    const int frame = std::clamp(int(std::ceil(m_elapsed / frameTime)) - 1, 0, m_frameCount - 1);
    draw(painter, frame);
    const int last = m_reverse ? 0 : m_frameCount - 1;
    if (isRunning() && frame == last)
        stop();
}

// ---- the spreading circle

CCircleSpreadAnimation::CCircleSpreadAnimation(QWidget* owner, const QColor& colour, int width)
    : CAnimation(owner),
      m_colour(colour),
      m_width(width)
{}

void CCircleSpreadAnimation::startSpread(int duration, const QPoint& centre, int radius, bool reverse)
{
    m_centre = centre;
    m_radius = radius;
    start(duration, radius, reverse);
}

void CCircleSpreadAnimation::draw(QPainter* painter, int frame)
{
    if (!painter)
        throw NullPointerException();
    painter->setPen(QPen(m_colour, m_width, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    // Frame 0 has radius 1, so the last of m_radius frames reaches the full radius.
    const int r = frame + 1;
    painter->drawEllipse(QRect(m_centre.x() - r, m_centre.y() - r, 2 * r, 2 * r));
}

// ---- the stretching line

CLineStretchAnimation::CLineStretchAnimation(QWidget* owner, const QColor& colour, int width)
    : CAnimation(owner),
      m_colour(colour),
      m_width(width)
{}

void CLineStretchAnimation::startLine(int duration, const QPoint& from, const QPoint& to, bool reverse)
{
    m_from = from;
    m_to = to;
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    start(duration, int(std::sqrt(dx * dx + dy * dy)), reverse);
}

void CLineStretchAnimation::draw(QPainter* painter, int frame)
{
    if (!painter)
        throw NullPointerException();
    painter->setPen(QPen(m_colour, m_width, Qt::SolidLine));
    // A single frame would make this 0 / 0.
    const double t = frameCount() > 1 ? double(frame) / (frameCount() - 1) : 1.0;
    const QPoint end(roundHalfDown(m_from.x() + (m_to.x() - m_from.x()) * t),
                     roundHalfDown(m_from.y() + (m_to.y() - m_from.y()) * t));
    if (end == m_from)
        painter->drawPoint(m_from);
    else
        painter->drawLine(m_from, end);
}

} // namespace VorbeilHelpers
