// CSlider, the mechanics under every fader: the handle follows the range, pages repeat on the
// slider's clock while the mouse is held beside the handle, the wheel shares one accumulator,
// keys step, and every gesture opens and closes one alternative display. Unbound sliders here;
// the bound fader is FaderTest's.

#include "tests/support/PointerGestures.h"

#include "memory/api/cells/TApiClock.h"
#include "tests/support/Gallery.h"
#include "tests/widgets/controls/PlainSlider.h"
#include "widgets/controls/CSlider.h"

#include <QProxyStyle>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Below the handle of a vertical slider that sits at the top.
QPoint besideHandle(const CSlider& slider) { return {slider.width() / 2, slider.height() - 2}; }
QPoint onHandle(const CSlider& slider) { return slider.handleRect().center(); }

TEST(SliderTest, AHeldPageClickPagesAtThePressThenEveryTenthSecondAfterAPause)
{
    TManualApiClock clock;
    PlainSlider slider(0, 1000, 10);
    slider.setClock(&clock);
    gestures::press(&slider, besideHandle(slider));
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(slider.state(), CSlider::TimingUp);

    struct Step
    {
        const char* what;
        int advanceMs;
        int value;
    };
    const Step steps[] = {
        {"before the first timeout", 299, 10},          {"the 300 ms timeout only switches to repeating", 1, 10},
        {"still waiting for the first repeat", 99, 10}, {"400 ms after the press", 1, 20},
        {"every 100 ms after that", 100, 30},           {"and again", 100, 40},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        clock.advance(s.advanceMs);
        EXPECT_EQ(slider.value(), s.value);
    }
    gestures::release(&slider, besideHandle(slider));
    clock.advance(1000);
    EXPECT_EQ(slider.value(), 40);
    EXPECT_EQ(slider.state(), CSlider::Idle);
}

TEST(SliderTest, APageClickAboveTheHandlePagesDown)
{
    TManualApiClock clock;
    PlainSlider slider(0, 1000, 10);
    slider.setClock(&clock);
    slider.setValue(500);
    gestures::press(&slider, {10, 1});
    EXPECT_EQ(slider.value(), 490);
    EXPECT_EQ(slider.state(), CSlider::TimingDown);
    gestures::release(&slider, {10, 1});
}

TEST(SliderTest, DraggingTheHandleFollowsThePointerAndReportsEachNewValue)
{
    PlainSlider slider(0, 100, 10);
    QSignalSpy moved(&slider, &CSlider::sliderMoved);
    QSignalSpy released(&slider, &CSlider::sliderReleased);
    const QPoint grip = onHandle(slider);
    const int available = slider.availableLength();
    gestures::drag(&slider, {grip, grip + QPoint(0, available / 2), grip + QPoint(0, available)});
    EXPECT_EQ(slider.value(), 100);
    EXPECT_EQ(slider.handlePosition(), available);
    EXPECT_EQ(moved.count(), 2);
    EXPECT_EQ(released.count(), 1);

    // Without tracking the value changes only at the release.
    slider.setValue(0);
    slider.setTracking(false);
    QSignalSpy changed(&slider, &CSlider::valueChanged);
    gestures::press(&slider, onHandle(slider));
    gestures::move(&slider, onHandle(slider) + QPoint(0, available / 2));
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(slider.handleValue(), 50);
    gestures::release(&slider, onHandle(slider));
    EXPECT_EQ(slider.value(), 50);
}

TEST(SliderTest, AMiddleClickPutsTheHandleCentreUnderThePointer)
{
    PlainSlider slider(0, 100, 10);
    const int y = slider.handleLength() / 2 + slider.availableLength() / 4;
    gestures::press(&slider, {10, y}, Qt::MiddleButton);
    EXPECT_EQ(slider.state(), CSlider::Dragging);
    const int quarter = slider.valueFromPosition(slider.availableLength() / 4);
    EXPECT_EQ(slider.value(), quarter);
    gestures::release(&slider, {10, y}, Qt::MiddleButton);
    EXPECT_EQ(slider.value(), quarter);
}

TEST(SliderTest, EveryLeftPressOpensOneAlternativeDisplayAndARightClickNone)
{
    TManualApiClock clock;
    PlainSlider slider(0, 100, 10);
    slider.setClock(&clock);
    QSignalSpy begins(&slider, &CSlider::alternativeDisplayBegin);
    QSignalSpy ends(&slider, &CSlider::alternativeDisplayEnd);
    QSignalSpy values(&slider, &CSlider::valueChanged);

    gestures::press(&slider, onHandle(slider));
    EXPECT_EQ(slider.stateCount(), 1);
    EXPECT_EQ(values.count(), 1) << "a press shows the value";
    gestures::release(&slider, onHandle(slider));
    EXPECT_EQ(slider.stateCount(), 0);

    gestures::press(&slider, onHandle(slider), Qt::RightButton);
    gestures::release(&slider, onHandle(slider), Qt::RightButton);
    EXPECT_EQ(begins.count(), 1);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(slider.stateCount(), 0);

    // A right click during a left drag ends the drag; the left release closes the gesture.
    gestures::press(&slider, onHandle(slider));
    gestures::press(&slider, onHandle(slider), Qt::RightButton);
    gestures::release(&slider, onHandle(slider), Qt::RightButton);
    EXPECT_EQ(slider.stateCount(), 1);
    gestures::release(&slider, onHandle(slider));
    EXPECT_EQ(begins.count(), 2);
    EXPECT_EQ(ends.count(), 2);
    EXPECT_EQ(slider.stateCount(), 0);
}

// A style whose sliders snap back beyond 60 pixels of the widget.
class SnapBackStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_MaximumDragDistance ? 60 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

TEST(SliderTest, AnUnboundSliderDraggedFarAwaySnapsBackToThePressValue)
{
    SnapBackStyle style;
    PlainSlider slider(0, 100, 10);
    slider.setStyle(&style);
    slider.setValue(30);
    const QPoint grip = onHandle(slider);
    gestures::press(&slider, grip);
    gestures::move(&slider, grip + QPoint(0, 20));
    EXPECT_GT(slider.value(), 30);
    gestures::move(&slider, grip + QPoint(2000, 20));
    EXPECT_EQ(slider.handlePosition(), slider.positionFromValue(30));
    gestures::release(&slider, grip + QPoint(2000, 20));
    EXPECT_EQ(slider.value(), slider.valueFromPosition(slider.positionFromValue(30)));
}

TEST(SliderTest, TheWheelSharesOneAccumulatorThatKeepsTruncatedQuotients)
{
    struct Case
    {
        const char* what;
        int pageStep;
        int lineStep;
        std::vector<int> deltas;
        int value; // from 50
    };
    const Case cases[] = {
        {"one notch away lowers by a page", 10, 1, {120}, 40},
        {"one notch towards raises by a page", 10, 1, {-120}, 60},
        {"two half notches lower by half a page each", 10, 1, {60, 60}, 40},
        {"a half notch of step 1 truncates to nothing", 1, 1, {60, 60, 60}, 50},
        {"the larger of page and line step counts", 2, 6, {120}, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainSlider slider(0, 100, c.pageStep);
        slider.setLineStep(c.lineStep);
        slider.setValue(50);
        for (int delta : c.deltas)
            gestures::wheel(&slider, delta);
        EXPECT_EQ(slider.value(), c.value);
    }

    // A turn over another slider starts the accumulator again; each slider keeps its own value.
    PlainSlider a(0, 100, 10), b(0, 100, 10);
    a.setValue(50);
    b.setValue(50);
    EXPECT_TRUE(gestures::wheel(&a, 60));
    EXPECT_TRUE(gestures::wheel(&b, 60));
    EXPECT_TRUE(gestures::wheel(&a, 60));
    EXPECT_EQ(a.value(), 40);
    EXPECT_EQ(b.value(), 45);
    // A step of nothing is left to the parent.
    PlainSlider fine(0, 100, 1);
    EXPECT_FALSE(gestures::wheel(&fine, 60));
}

TEST(SliderTest, KeysStepByLineAndPageAndJumpToTheEnds)
{
    struct Case
    {
        const char* what;
        int key;
        int value; // from 50, line step 1, page step 10
        bool taken;
    };
    const Case cases[] = {
        {"Up", Qt::Key_Up, 49, true},          {"Down", Qt::Key_Down, 51, true},
        {"Page Up", Qt::Key_PageUp, 40, true}, {"Page Down", Qt::Key_PageDown, 60, true},
        {"Home", Qt::Key_Home, 0, true},       {"End", Qt::Key_End, 100, true},
        {"a letter", Qt::Key_A, 50, false},
    };
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            PlainSlider slider(0, 100, 10, orientation);
            slider.setValue(50);
            const bool arrowAcross = orientation == Qt::Horizontal && (c.key == Qt::Key_Up || c.key == Qt::Key_Down);
            const bool taken = gestures::key(&slider, c.key);
            if (arrowAcross)
                continue; // up and down act on a horizontal slider only where the style is sloppy
            EXPECT_EQ(taken, c.taken);
            EXPECT_EQ(slider.value(), c.value);
        }
    }
    PlainSlider horizontal(0, 100, 10, Qt::Horizontal);
    horizontal.setValue(50);
    gestures::key(&horizontal, Qt::Key_Left);
    EXPECT_EQ(horizontal.value(), 49);
    gestures::key(&horizontal, Qt::Key_Right);
    gestures::key(&horizontal, Qt::Key_Right);
    EXPECT_EQ(horizontal.value(), 51);
}

TEST(SliderTest, ASliderOfOneValueShowsItsStartAndNeverMoves)
{
    TManualApiClock clock;
    PlainSlider slider(5, 5, 10);
    slider.setClock(&clock);
    QSignalSpy changed(&slider, &CSlider::valueChanged);
    gestures::drag(&slider, {onHandle(slider), onHandle(slider) + QPoint(0, 50)});
    gestures::press(&slider, besideHandle(slider));
    clock.advance(1000);
    gestures::release(&slider, besideHandle(slider));
    gestures::wheel(&slider, -120);
    gestures::key(&slider, Qt::Key_End);
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(slider.handlePosition(), 0);
    // Only the presses report the value, as every press does.
    for (const QList<QVariant>& emitted : changed)
        EXPECT_EQ(emitted.at(0).toInt(), 5);
}

TEST(SliderTest, AnOrientationChangeTransposesTheSizePolicyAndMovesTheHandle)
{
    PlainSlider slider(0, 100, 10);
    slider.setValue(100);
    EXPECT_EQ(slider.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    slider.resize(120, 120);
    slider.setOrientation(Qt::Horizontal);
    EXPECT_EQ(slider.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(slider.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(slider.handlePosition(), slider.availableLength());
    EXPECT_GT(slider.sizeHint().width(), slider.sizeHint().height());
}

TEST(SliderTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CSlider"));
    sheet.setZoom(2);
    PlainSlider slider(0, 100, 10);
    for (int value : {0, 50, 100}) {
        slider.setValue(value);
        sheet.add(QStringLiteral("vertical %1").arg(value), &slider);
    }
    PlainSlider ticks(0, 100, 10, Qt::Horizontal);
    ticks.setTickmarks(CSlider::Both);
    ticks.setTickInterval(10);
    ticks.resize(120, 30);
    ticks.setValue(70);
    sheet.add(QStringLiteral("ticks 70"), &ticks);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
