#pragma once
// The guide animations of the surround views: short drawings that show what a handle acts on
// when the user points at it (a circle spreading from a point, a line stretching from one point
// to another). An animation is a member of the widget it draws on, its owner: start makes it
// run, and the owner's paint calls tick with its painter, which moves the animation on by the
// time passed since the last tick and draws the frame that time falls on. While it runs, a
// timer asks the owner for a repaint every millisecond (Qt merges them); the frame follows the
// clock, so the speed does not depend on how often the owner manages to paint. The clock is
// the process's steady one unless setClock gives another, so a test steps frames with a manual
// clock. An animation that is not running draws nothing; the owner draws its still picture
// then (isRunning).
//
// GUI thread only: the timer, the owner's painting and every start.

#include "memory/api/cells/TApiClock.h"
#include "widgets/toolkit/TAnimationTimer.h"

#include <QColor>
#include <QObject>
#include <QPoint>

#include <cstdint>

class QPainter;
class QWidget;

namespace VorbeilHelpers {

class CAnimation : public QObject
{
    Q_OBJECT

public:
    explicit CAnimation(QWidget* owner);
    ~CAnimation() override;

    // Runs the frames 0 to frames - 1 over duration ms, from the last back to the first when
    // reverse. A start while running keeps the time reached, so the animation goes on from its
    // frame in the new direction. No frames or no duration: nothing to show, it stops at once.
    virtual void start(int duration, int frames, bool reverse);
    // The owner's paint: moves on by the clock and draws the frame; the last frame in the
    // running direction stops the animation and asks the owner for one more repaint, for its
    // still picture. Nothing while idle; throws NullPointerException for a null painter.
    virtual void tick(QPainter* painter);
    // One frame, 0 to frameCount() - 1.
    virtual void draw(QPainter* painter, int frame) = 0;

    bool isRunning() const { return m_timer.isActive(); }
    // The clock of the time and of the repaint requests from the next start on.
    void setClock(IApiClock* clock);

    int duration() const { return m_duration; }
    int frameCount() const { return m_frameCount; }
    // Milliseconds into the animation, 0 to duration.
    int elapsed() const { return m_elapsed; }
    bool isReverse() const { return m_reverse; }

protected slots:
    // The owner repaints (queued).
    void requestDraw();

protected:
    QWidget* owner() const { return m_owner; }

private:
    IApiClock& clock() const { return m_clock ? *m_clock : steadyApiClock(); }
    void stop();

    QWidget* m_owner;
    int m_duration = 0;
    int m_frameCount = 0;
    int64_t m_lastTime = 0;
    TAnimationTimer m_timer{[this] { requestDraw(); }};
    int m_elapsed = 0;
    bool m_reverse = false;
    IApiClock* m_clock = nullptr;
};

// A circle that spreads from its centre to its radius, one pixel a frame.
class CCircleSpreadAnimation : public CAnimation
{
public:
    CCircleSpreadAnimation(QWidget* owner, const QColor& colour, int width);

    void draw(QPainter* painter, int frame) override;
    // Frames: one per pixel of radius.
    virtual void startSpread(int duration, const QPoint& centre, int radius, bool reverse);

    QPoint centre() const { return m_centre; }
    int radius() const { return m_radius; }

private:
    QPoint m_centre;
    int m_radius = 0;
    QColor m_colour;
    int m_width;
};

// A line that stretches from its start point to its end point, one pixel of length a frame.
class CLineStretchAnimation : public CAnimation
{
public:
    CLineStretchAnimation(QWidget* owner, const QColor& colour, int width);

    // Frame 0 is the start point alone, the last frame the whole line; a line of one pixel or
    // none (a single frame) is drawn whole.
    void draw(QPainter* painter, int frame) override;
    virtual void startLine(int duration, const QPoint& from, const QPoint& to, bool reverse);

    QPoint from() const { return m_from; }
    QPoint to() const { return m_to; }

private:
    QPoint m_from;
    QPoint m_to;
    QColor m_colour;
    int m_width;
};

} // namespace VorbeilHelpers
