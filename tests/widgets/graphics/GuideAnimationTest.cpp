// The surround views' guide animations on a manual clock: which frame the time falls on,
// forwards, backwards and turned round half-way, when they stop, what an idle or empty one
// does, and the circles and lines the two drawings make.

#include "memory/api/cells/TApiClock.h"
#include "widgets/graphics/common/CAnimation.h"
#include "widgets/graphics/common/NullPointerException.h"

#include <QImage>
#include <QMetaMethod>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using VorbeilHelpers::CAnimation;
using VorbeilHelpers::CCircleSpreadAnimation;
using VorbeilHelpers::CLineStretchAnimation;
using VorbeilHelpers::NullPointerException;

// Remembers the frames it was asked to draw.
class CRecordingAnimation : public CAnimation
{
public:
    using CAnimation::CAnimation;
    // The painter is ignored, so the canvas stays black and a test reads the course of the
    // animation from the list alone.
    void draw(QPainter*, int frame) override { frames.push_back(frame); }
    // In the order drawn. back() is the latest frame and needs at least one earlier draw.
    std::vector<int> frames;
};

// Every test gets a new fixture, so clock and canvas start afresh. Animations are locals of the
// test bodies and are therefore destroyed before the clock and the owner they point to.
class GuideAnimationTest : public ::testing::Test
{
protected:
    // A new QImage has undefined pixels, and drawnBox counts whatever is not black.
    GuideAnimationTest() { canvas.fill(Qt::black); }
    // Moves the clock to ms since the test began and lets the animation draw.
    void tickAt(CAnimation& animation, int64_t ms)
    {
        // The clock moves by differences, so the absolute time becomes one here. Passing the
        // current time moves it by 0 and just draws again.
        clock.advance(ms - clock.nowMs());
        QPainter painter(&canvas);
        animation.tick(&painter);
    }
    // The pixels the drawing left: its bounding box on the black canvas.
    static QRect drawnBox(const QImage& image)
    {
        // A null rectangle adds nothing to a union, so the first coloured pixel sets the box and
        // an untouched canvas returns a null one.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(0, 0, 0))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    TManualApiClock clock;
    QWidget owner;
    QImage canvas{120, 120, QImage::Format_RGB32};
};

TEST_F(GuideAnimationTest, FramesFollowTheClockAndTheLastOneStops)
{
    struct Case
    {
        const char* what;
        int64_t at;
        int frame;
        bool running;
    };
    // The ticks of a run go to one animation in turn, so their times must rise.
    struct Run
    {
        const char* what;
        bool reverse;
        std::vector<Case> ticks;
    };
    // 200 ms over 10 frames: 20 ms a frame.
    const Run runs[] = {
        {"forwards",
         false,
         {{"started", 0, 0, true},
          {"20 ms", 20, 0, true},
          {"21 ms", 21, 1, true},
          {"180 ms", 180, 8, true},
          {"181 ms: the last frame", 181, 9, false}}},
        {"backwards",
         true,
         {{"started", 0, 9, true}, {"19 ms", 19, 9, true}, {"20 ms", 20, 8, true}, {"180 ms: frame 0", 180, 0, false}}},
    };
    // Both directions fit one rule: the frame is (position - 1) / 20 in whole numbers, with the
    // position counting up from 0 or down from 200. Forwards, 20 ms gives 19 / 20 = 0 and 21 ms
    // gives 1; backwards, 20 ms leaves 180, and 179 / 20 = 8. The animation stops on drawing its
    // final frame, at 181 or 180 ms, before the full 200 ms are over.
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        // A clock for each run lets both start at 0 and leaves the fixture's clock at 0 for the
        // late case below.
        TManualApiClock runClock;
        CRecordingAnimation animation(&owner);
        animation.setClock(&runClock);
        animation.start(200, 10, run.reverse);
        for (const Case& c : run.ticks) {
            SCOPED_TRACE(c.what);
            runClock.advance(c.at - runClock.nowMs());
            QPainter painter(&canvas);
            animation.tick(&painter);
            // Calling back() on an empty vector is undefined, so the test has to end here if
            // nothing was drawn.
            ASSERT_FALSE(animation.frames.empty());
            EXPECT_EQ(animation.frames.back(), c.frame);
            EXPECT_EQ(animation.isRunning(), c.running);
        }
        // Stopped, it draws nothing more.
        const size_t drawn = animation.frames.size();
        runClock.advance(50);
        QPainter painter(&canvas);
        animation.tick(&painter);
        EXPECT_EQ(animation.frames.size(), drawn);
    }

    // Later than the end: the last frame, and the animation stops.
    CRecordingAnimation late(&owner);
    late.setClock(&clock);
    late.start(200, 10, false);
    tickAt(late, 500);
    // Exactly one entry: a late tick draws the frame due now and does not catch up on those it
    // missed.
    EXPECT_EQ(late.frames, std::vector<int>{9});
    EXPECT_FALSE(late.isRunning());
}

TEST_F(GuideAnimationTest, TurnedRoundHalfWayItGoesBackFromWhereItWas)
{
    CRecordingAnimation animation(&owner);
    animation.setClock(&clock);
    animation.start(200, 10, false);
    tickAt(animation, 100);
    EXPECT_EQ(animation.frames.back(), 4);
    // Started again while running, it keeps its place. A restart from the far end would show frame
    // 9 at the next tick instead of 4.
    animation.start(200, 10, true);
    EXPECT_EQ(animation.elapsed(), 100);
    tickAt(animation, 100);
    EXPECT_EQ(animation.frames.back(), 4);
    // 40 ms after the turn the position is 100 - 40 = 60, and 59 / 20 = 2.
    tickAt(animation, 140);
    EXPECT_EQ(animation.frames.back(), 2);
    EXPECT_TRUE(animation.isRunning());
}

TEST_F(GuideAnimationTest, AnIdleOrEmptyAnimationDrawsNothing)
{
    CRecordingAnimation idle(&owner);
    idle.setClock(&clock);
    tickAt(idle, 10);
    EXPECT_TRUE(idle.frames.empty());
    EXPECT_EQ(idle.elapsed(), 0);
    EXPECT_FALSE(idle.isRunning());

    struct Case
    {
        const char* what;
        int duration;
        int frames;
    };
    const Case cases[] = {{"no frames", 200, 0}, {"no duration", 0, 10}, {"negative duration", -5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingAnimation empty(&owner);
        empty.setClock(&clock);
        empty.start(c.duration, c.frames, false);
        EXPECT_FALSE(empty.isRunning());
        // The clock is not reset between rows, so the time is given relative to now.
        tickAt(empty, clock.nowMs() + 30);
        EXPECT_TRUE(empty.frames.empty());
        // A running animation started again with nothing to show stops.
        empty.start(200, 10, false);
        ASSERT_TRUE(empty.isRunning());
        // No tick follows, so it is start() itself that must stop the animation.
        empty.start(c.duration, c.frames, false);
        EXPECT_FALSE(empty.isRunning());
    }

    // A line of no length has no frames; one of one pixel is drawn whole at once.
    CLineStretchAnimation point(&owner, Qt::white, 1);
    point.setClock(&clock);
    // The number of frames is the length of the line in pixels, here 0.
    point.startLine(200, QPoint(10, 10), QPoint(10, 10), false);
    EXPECT_FALSE(point.isRunning());
    CLineStretchAnimation pixel(&owner, Qt::white, 1);
    pixel.setClock(&clock);
    pixel.startLine(200, QPoint(10, 10), QPoint(11, 10), false);
    EXPECT_EQ(pixel.frameCount(), 1);
    // No time has passed since the start, yet the only frame is also the last, so a single tick
    // both draws and stops.
    tickAt(pixel, clock.nowMs());
    EXPECT_EQ(canvas.pixel(11, 10), qRgb(255, 255, 255));
    EXPECT_FALSE(pixel.isRunning());
}

TEST_F(GuideAnimationTest, ANullPainterThrowsTheNullPointerException)
{
    CCircleSpreadAnimation circle(&owner, Qt::yellow, 1);
    circle.setClock(&clock);
    circle.startSpread(200, QPoint(50, 50), 20, false);
    EXPECT_THROW(circle.tick(nullptr), NullPointerException);
    EXPECT_THROW(circle.draw(nullptr, 0), NullPointerException);
    try {
        // This third call is there to read the message. If it did not throw, the block would pass
        // unnoticed, but the EXPECT_THROW on the same call above would already have failed.
        circle.tick(nullptr);
    } catch (const NullPointerException& error) {
        const NullPointerException copy = error;
        // The message must survive a copy and be readable through the standard base class, as a
        // general handler would see it.
        const std::logic_error& base = copy;
        EXPECT_STREQ(base.what(), "a null pointer was used.");
    }

    // The drawings report the base's class and its one slot.
    EXPECT_STREQ(circle.metaObject()->className(), "VorbeilHelpers::CAnimation");
    const QMetaObject& meta = CAnimation::staticMetaObject;
    const int slot = meta.indexOfSlot("requestDraw()");
    // An index from methodOffset() on belongs to a method CAnimation declares itself, not one it
    // inherits. An unknown slot gives -1, which fails here before method() is asked for it.
    ASSERT_GE(slot, meta.methodOffset());
    EXPECT_EQ(meta.method(slot).access(), QMetaMethod::Protected);
}

TEST_F(GuideAnimationTest, ASpreadDrawsOneCircleAPixelWiderPerFrame)
{
    CCircleSpreadAnimation circle(&owner, Qt::yellow, 1);
    circle.setClock(&clock);
    // The largest circle reaches from 14 to 106 and so stays on the 120 pixel canvas; a clipped
    // one would spoil the box.
    circle.startSpread(200, QPoint(60, 60), 46, false);
    EXPECT_EQ(circle.frameCount(), 46);
    for (int frame : {0, 9, 45}) {
        SCOPED_TRACE(frame);
        canvas.fill(Qt::black);
        {
            // The inner block ends the painter before the canvas is read and filled again.
            QPainter painter(&canvas);
            circle.draw(&painter, frame);
        }
        const QRect box = drawnBox(canvas);
        const int r = frame + 1;
        EXPECT_EQ(box.center(), QPoint(60, 60));
        // Radius r on both sides plus the centre pixel: frame 9 has radius 10 and is 21 wide, give
        // or take one pixel for rasterising.
        EXPECT_NEAR(box.width(), 2 * r + 1, 1);
        EXPECT_NEAR(box.height(), 2 * r + 1, 1);
    }
}

TEST_F(GuideAnimationTest, AStretchGrowsFromAPointToTheWholeLine)
{
    CLineStretchAnimation line(&owner, Qt::yellow, 1);
    line.setClock(&clock);
    const QPoint offset(5, 5);
    line.startLine(200, offset, offset + QPoint(30, 40), false);
    // Sides of 30 and 40 make a length of 50.
    EXPECT_EQ(line.frameCount(), 50);
    struct Case
    {
        int frame;
        QPoint end; // from the start
    };
    // Frame 24 of 49: 14.69 and 19.59 pixels, both rounded up.
    const Case cases[] = {{0, QPoint(0, 0)}, {24, QPoint(15, 20)}, {49, QPoint(30, 40)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        canvas.fill(Qt::black);
        {
            QPainter painter(&canvas);
            line.draw(&painter, c.frame);
        }
        // A QRect made from two points includes both, so frame 0 is expected to leave a single
        // pixel at the start.
        EXPECT_EQ(drawnBox(canvas), QRect(offset, offset + c.end));
    }
}

} // namespace
