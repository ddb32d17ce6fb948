// CFaderImages and CFaderTune: the strip frame a value shows, the handle's travel (maximum at
// the top of a vertical fader, the centre split of the tune fader), flip values against a cell,
// refreshes that arrive off the GUI thread, the Shift drag, the press counter with the
// alternative display, keys and wheel, single-value ranges, and what each fader shows.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/cells/TMemChange.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CFaderImages.h"

#include <QSignalSpy>

#include <thread>

namespace {

// Checks image-strip faders against a generated strip whose frames carry their own number in the
// corner pixel, so a rendered widget tells which frame it drew. The fixture's faders have 100
// pixels of travel over 0 to 100, so a pixel of drag stands for one unit of value. Tests on a
// memory cell set the address, attach a channel, and then compare the widget's value, the cell and
// the list of sent values. That list keeps earlier traffic, so forgetSent() has to come before the
// action under test. Unbound faders are driven by setValue() and simulated pointer, key and wheel
// events.
constexpr int kFaderImagesChannel = 5;
// A cell of range 0 .. 255 that no level curve maps: the delay mix.
const QString kMixAddress = QStringLiteral("FEkInputDelay/kInDelayMix");
constexpr int kMixParam = 1;
// A cell of range 0 .. 100: an effect unit's mix.
const QString kEffectMixAddress = QStringLiteral("FEkEffect/kEffectMix");
constexpr int kEffectMixParam = 48;
constexpr int kEffectUnit = 1;
constexpr QSize kFaderSize(161, 24);
constexpr int kFaderStripFrames = 11;

// An image strip of a horizontal fader: frame k holds a groove with the thumb k / (n - 1) of the
// way along, and its red channel at the corner says k.
QPixmap faderStrip(QSize frame, int frames, bool stacked)
{
    // Stacked frames lie one below the other and serve the horizontal faders here; the vertical
    // fader gets its frames side by side.
    QPixmap strip(stacked ? QSize(frame.width(), frame.height() * frames) : QSize(frame.width() * frames, frame.height()));
    strip.fill(QColor(40, 44, 52));
    QPainter painter(&strip);
    for (int k = 0; k < frames; ++k) {
        const QPoint corner = stacked ? QPoint(0, k * frame.height()) : QPoint(k * frame.width(), 0);
        const bool across = frame.width() >= frame.height();
        const int length = across ? frame.width() : frame.height();
        // The thumb is 13 pixels long, so a frame of 161 leaves 148 to travel: frame 5 of 11 puts
        // it at 148 * 5 / 10 = 74. The max() keeps a strip of one frame from dividing by zero.
        const int at = (length - 13) * k / std::max(1, frames - 1);
        painter.fillRect(QRect(corner, frame).adjusted(2, 2, -2, -2), QColor(60, 66, 78));
        if (across) {
            painter.fillRect(corner.x() + 4, corner.y() + frame.height() / 2 - 1, frame.width() - 8, 3, QColor(20, 20, 24));
            painter.fillRect(corner.x() + at, corner.y() + 3, 13, frame.height() - 6, QColor(200, 205, 214));
        } else {
            // Rows count downwards, so the thumb is placed from the bottom up: in a frame 161
            // high, frame 0 has it at y = 148 and frame 10 at y = 0.
            const int y = frame.height() - 13 - at;
            painter.fillRect(corner.x() + frame.width() / 2 - 1, corner.y() + 4, 3, frame.height() - 8, QColor(20, 20, 24));
            painter.fillRect(corner.x() + 3, corner.y() + y, frame.width() - 6, 13, QColor(200, 205, 214));
        }
        // The mark must survive the other drawing: the background is inset by 2 pixels and the
        // thumb by 3 across the travel, so neither covers the corner. A red channel can number
        // frames up to 255.
        painter.fillRect(QRect(corner, QSize(1, 1)), QColor(k, 0, 0));
    }
    return strip;
}

// The frame a fader shows, read from the corner pixel of what it paints.
int shownFrame(QWidget* fader) { return shown(fader).pixelColor(0, 0).red(); }

// Faders are children of the fixture's window, which deletes them with itself. The horizontal one
// spans x 10 to 170 and the vertical one starts at x 200, so both fit into 260 by 260 without
// overlapping.
class FaderImagesTest : public ControlTest
{
protected:
    FaderImagesTest() { window.resize(260, 260); }

    // A horizontal fader whose handle travels 100 pixels, over 0 .. 100 until it is bound.
    template <class Fader = CFaderImages>
    Fader* makeFader(const QString& address = QString())
    {
        auto* fader = new Fader(&window, "fader");
        fader->setOrientation(Qt::Horizontal);
        fader->setGeometry(QRect(QPoint(10, 10), kFaderSize));
        // The travel is the range less the handle: 113 - 13 = 100 pixels. Changing either number
        // shifts the positions and drag results expected throughout the tests.
        fader->setSliderRange(QRect(0, 0, 113, 24));
        fader->setThumbImage(faderStrip(kFaderSize, kFaderStripFrames, true));
        fader->setRange(0, 100);
        // Without an address the fader stays on the plain range set above, and no cell takes part
        // in the test.
        if (!address.isEmpty())
            fader->setNamedAddress(address);
        return fader;
    }
    CFaderImages* makeVertical()
    {
        auto* fader = new CFaderImages(&window, "vertical");
        fader->setGeometry(200, 10, 24, 161);
        // The handle is turned for the vertical fader, 17 wide and 13 high, so that 113 - 13 again
        // gives 100 pixels of travel.
        fader->setSlider(QRect(0, 0, 17, 13));
        fader->setSliderRange(QRect(0, 0, 24, 113));
        fader->setThumbImage(faderStrip(QSize(24, 161), kFaderStripFrames, false));
        fader->setRange(0, 100);
        return fader;
    }
    // Reads the memory cell rather than the widget, so a test can tell a written value from one
    // that is merely displayed.
    int mix() { return cell(kInputDelay, kMixParam, kFaderImagesChannel); }
    // Follows the handle's current place, so it has to be asked again once the value has changed;
    // a point kept from before may lie beside the handle.
    static QPoint grip(CFaderImages* fader) { return fader->sliderRect().center(); }
    static void shiftMove(QWidget* fader, QPoint at)
    {
        // A move event names no button of its own; the held left button goes into the button
        // state, which is what marks the move as part of a drag.
        gestures::mouse(fader, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    }
    static void releaseShift(QWidget* fader)
    {
        // Sent straight to the fader, so keyboard focus does not matter. It carries no modifier,
        // as Shift is already up when its release arrives.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(fader, &release);
    }
};

TEST_F(FaderImagesTest, TheFrameFollowsTheValueAndTheHandleTravelsTheSliderRange)
{
    CFaderImages* fader = makeFader();
    EXPECT_EQ(fader->availableLength(), 100);
    EXPECT_EQ(fader->frameCount(), kFaderStripFrames);
    struct Case
    {
        const char* what;
        int value;
        int frame;
        int position;
    };
    // Frames change only once their full share is reached: with 11 frames over 0 to 100, value 9
    // still shows frame 0 and 10 shows frame 1. The last frame belongs to the maximum alone, as
    // 100 gives frame 10.
    const Case cases[] = {{"minimum", 0, 0, 0},
                          {"just below a frame", 9, 0, 9},
                          {"a tenth", 10, 1, 10},
                          {"half", 50, 5, 50},
                          {"maximum", 100, 10, 100}};
    QSignalSpy moved(fader, qOverload<const QPoint&>(&CFaderImages::sliderMoved));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fader->setValue(c.value);
        EXPECT_EQ(fader->frameOf(c.value), c.frame);
        EXPECT_EQ(shownFrame(fader), c.frame);
        EXPECT_EQ(fader->currentFrame(), c.frame);
        EXPECT_EQ(fader->handlePosition(), c.position);
        EXPECT_EQ(fader->sliderRect(), QRect(c.position, 0, 13, 17));
    }
    // The signal carries the handle's top left corner, not the pointer or the handle's centre.
    EXPECT_EQ(moved.last().at(0).toPoint(), QPoint(100, 0));
    EXPECT_EQ(fader->sizeHint(), QSize(52, 17));
    EXPECT_EQ(fader->minimumSizeHint(), QSize(13, 17));

    // A vertical fader has its maximum at the top and its frames side by side.
    CFaderImages* vertical = makeVertical();
    vertical->setValue(100);
    EXPECT_EQ(vertical->handlePosition(), 0);
    EXPECT_EQ(shownFrame(vertical), 10);
    vertical->setValue(0);
    EXPECT_EQ(vertical->handlePosition(), 100);
    // Reading a position back is mirrored too: 25 pixels below the top is 100 - 25 = 75.
    EXPECT_EQ(vertical->valueFromPosition(25), 75);
}

TEST_F(FaderImagesTest, FlippedValuesShowMirroredAndAMoveWritesTheMirror)
{
    editorSets(kEffect, kEffectMixParam, kEffectUnit, 30);
    CFaderImages* fader = makeFader(kEffectMixAddress);
    fader->setFlipValues(true);
    attach(kEffectUnit);
    // The mirror is taken over the range fetched from the cell, so the numbers below hold only
    // with a maximum of 100: cell 30 shows as 100 - 30 = 70.
    ASSERT_EQ(fader->maxValue(), 100);
    EXPECT_EQ(fader->value(), 70);
    EXPECT_EQ(fader->handlePosition(), 70);
    forgetSent();
    // Ten pixels to the right raise the shown value from 70 to 80, and the cell receives 100 - 80
    // = 20. Memory and the sent list must both hold the mirrored number, never the shown one.
    gestures::drag(fader, {grip(fader), grip(fader) + QPoint(10, 0)});
    EXPECT_EQ(fader->value(), 80);
    EXPECT_EQ(cell(kEffect, kEffectMixParam, kEffectUnit), 20);
    EXPECT_EQ(sent(kEffect, kEffectMixParam, kEffectUnit).back(), 20);
}

TEST_F(FaderImagesTest, RefreshesNeverWriteBackAndOtherThreadsOnlyPostThem)
{
    CFaderImages* fader = makeFader(kMixAddress);
    attach(kFaderImagesChannel);
    QSignalSpy texts(fader, &CFaderImages::textualValueChange);
    forgetSent();
    // The change comes from the console's side, so sending it back would be an echo; the empty
    // sent list below rules that out.
    consoleSets(kInputDelay, kMixParam, kFaderImagesChannel, 42);
    runEvents();
    EXPECT_EQ(fader->value(), 42);
    EXPECT_FALSE(texts.isEmpty());
    EXPECT_TRUE(sent(kInputDelay, kMixParam, kFaderImagesChannel).empty());

    // A notification on another thread leaves the widget alone and posts one refresh.
    {
        // The lock covers only the direct write and is released at the end of this block, before
        // the worker starts. The fader still shows 42 afterwards, which lets the later checks tell
        // the posted refresh from the write.
        std::lock_guard lock(*f.api);
        f.api->memory()->element(kInputDelay)->setValueCore(kFaderImagesChannel, kMixParam, 64, 0);
    }
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            fader->process(nullptr, TMemProxy::kSetDefault, 0);
    });
    // Joining does not run the event loop, so 42 must still stand here; only runEvents() delivers
    // the refresh. The worker's kSetDefault calls thus end in showing 64, with no default written
    // and nothing sent.
    worker.join();
    EXPECT_EQ(fader->value(), 42);
    runEvents();
    EXPECT_EQ(fader->value(), 64);
    EXPECT_TRUE(sent(kInputDelay, kMixParam, kFaderImagesChannel).empty());

    // A default is an edit: written and sent.
    fader->process(nullptr, TMemProxy::kSetDefault, 0);
    const int byDefault = f.api->getDefault(kInputDelay, kMixParam, kFaderImagesChannel);
    EXPECT_EQ(mix(), byDefault);
    // If the default were 64 the cell would already hold it, so no send is demanded; back() on an
    // empty list would be undefined.
    if (byDefault != 64) {
        EXPECT_EQ(sent(kInputDelay, kMixParam, kFaderImagesChannel).back(), byDefault);
    }
}

TEST_F(FaderImagesTest, AShiftDragStepsAQuarterPerMoveAndReleasingShiftReturnsUnderThePointer)
{
    CFaderImages* fader = makeFader();
    fader->setValue(50);
    const QPoint start = grip(fader);
    gestures::press(fader, start);
    // This first move only switches the mode and adds no step. Four moves of a quarter follow, so
    // 50 + 4 * 0.25 gives exactly 51.0; a step taken here would give 51.25.
    shiftMove(fader, start + QPoint(1, 0)); // starts the fine mode
    EXPECT_TRUE(fader->isFineMode());
    for (int i = 1; i <= 4; ++i)
        shiftMove(fader, start + QPoint(1 + 3 * i, 0));
    EXPECT_DOUBLE_EQ(fader->fineValue(), 51.0);
    EXPECT_EQ(fader->value(), 51);
    shiftMove(fader, start + QPoint(20, 0));
    EXPECT_EQ(fader->value(), 51) << "51.25: a step, whatever the distance";
    // Back to the handle position under the pointer (20 pixels on).
    releaseShift(fader);
    EXPECT_FALSE(fader->isFineMode());
    EXPECT_EQ(fader->value(), 70);
    gestures::release(fader, start + QPoint(20, 0));
    EXPECT_EQ(fader->value(), 70);

    // A fader with no travel or a range of one value steps by nothing.
    fader->setRange(7, 7);
    gestures::press(fader, grip(fader));
    for (int i = 0; i < 4; ++i)
        shiftMove(fader, grip(fader) + QPoint(i, 0));
    EXPECT_EQ(fader->value(), 7);
    EXPECT_EQ(fader->frameOf(7), 0);
    releaseShift(fader);
    gestures::release(fader, grip(fader));
}

TEST_F(FaderImagesTest, EveryPressThatShowsTheValueIsEndedByItsOwnRelease)
{
    CFaderImages* fader = makeFader();
    fader->setValue(30);
    QSignalSpy begin(fader, &CFaderImages::alternativeDisplayBegin);
    QSignalSpy end(fader, &CFaderImages::alternativeDisplayEnd);
    struct Case
    {
        const char* what;
        Qt::MouseButton button;
        int begins;
        int value;
    };
    // The value is not reset between cases, so the middle press must come last: it moves the
    // handle to 80, while the others expect 30.
    const Case cases[] = {{"right press and release", Qt::RightButton, 0, 30},
                          {"left press beside the handle", Qt::LeftButton, 1, 30},
                          {"middle press centres the handle", Qt::MiddleButton, 1, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin.clear();
        end.clear();
        // At value 30 the handle covers x 30 to 42, so 86 lies well beside it. Centring a handle
        // 13 wide there puts its left edge at 86 - 6 = 80, the value expected of the middle
        // button.
        const QPoint at(86, 8);
        gestures::press(fader, at, c.button);
        EXPECT_EQ(fader->stateCount(), c.begins);
        gestures::release(fader, at, c.button);
        EXPECT_EQ(begin.count(), c.begins);
        EXPECT_EQ(end.count(), c.begins);
        EXPECT_EQ(fader->stateCount(), 0);
        EXPECT_EQ(fader->value(), c.value);
    }
}

TEST_F(FaderImagesTest, KeysAndWheelStepOnTheirOwnAxis)
{
    struct Case
    {
        const char* what;
        bool vertical;
        int key;
        int value; // from 50: line step 1, page step 10
    };
    // Arrows across the fader's axis leave the value alone but still count as handled, since the
    // loop expects true for each row.
    const Case cases[] = {
        {"Right raises a horizontal fader", false, Qt::Key_Right, 51},
        {"Left lowers it", false, Qt::Key_Left, 49},
        {"Up does nothing on it", false, Qt::Key_Up, 50},
        {"Up raises a vertical fader", true, Qt::Key_Up, 51},
        {"Down lowers it", true, Qt::Key_Down, 49},
        {"Right does nothing on it", true, Qt::Key_Right, 50},
        {"Page Up", false, Qt::Key_PageUp, 60},
        {"Page Down", true, Qt::Key_PageDown, 40},
        {"Home", false, Qt::Key_Home, 0},
        {"End", true, Qt::Key_End, 100},
    };
    CFaderImages* horizontal = makeFader();
    CFaderImages* vertical = makeVertical();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFaderImages* fader = c.vertical ? vertical : horizontal;
        fader->setValue(50);
        EXPECT_TRUE(gestures::key(fader, c.key));
        EXPECT_EQ(fader->value(), c.value);
    }
    EXPECT_FALSE(gestures::key(horizontal, Qt::Key_A)) << "other keys go to the parent";

    horizontal->setValue(50);
    // Steps unlike 1 show that the wheel ignores them: two notches give 52, where a line step of 5
    // would give 60.
    horizontal->setSteps(5, 20);
    // A notch is 120 units. Half a notch gives no step and the remainder is dropped, so two halves
    // do not add up to one.
    gestures::wheel(horizontal, 60);
    EXPECT_EQ(horizontal->value(), 50) << "less than a notch is lost";
    gestures::wheel(horizontal, 60);
    EXPECT_EQ(horizontal->value(), 50) << "and not saved up";
    gestures::wheel(horizontal, 120);
    gestures::wheel(horizontal, 120);
    EXPECT_EQ(horizontal->value(), 52) << "one unit per notch, whatever the steps";
    gestures::wheel(horizontal, -240);
    EXPECT_EQ(horizontal->value(), 50);
}

TEST_F(FaderImagesTest, TheTuneFaderSplitsItsTravelAtHalfAndFollowsTheThumbWithoutJumps)
{
    auto* tune = makeFader<CFaderTune>();
    // The travel becomes 155 - 13 = 142 pixels, 71 on either side of the centre.
    tune->setSliderRange(QRect(0, 0, 155, 24));
    tune->setThumbImage(faderStrip(kFaderSize, 31, true));
    tune->setRange(0, 127);
    tune->setCenter(61);
    ASSERT_EQ(tune->availableLength(), 142);
    struct Case
    {
        const char* what;
        int value;
        int position;
        int frame;
    };
    // Both halves get equal room though they hold unequal numbers of values: 0 to 61 fills the
    // first 71 pixels and frames 0 to 15, the values above share the other 71 pixels and frames 15
    // to 30. An odd frame count gives the strip a middle frame.
    const Case cases[] = {{"minimum", 0, 0, 0},        {"centre", 61, 71, 15},     {"first above", 62, 72, 15},
                          {"maximum", 127, 142, 30},  {"half way up", 95, 108, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tune->positionFromValue(c.value), c.position);
        EXPECT_EQ(tune->frameOf(c.value), c.frame);
        tune->setValue(c.value);
        EXPECT_EQ(shownFrame(tune), c.frame);
    }
    // Every position gives a value of the range, and the values never fall back along the travel.
    int previous = tune->valueFromPosition(0);
    // Starts and ends outside the travel of 0 to 142, so the limits must hold there as well.
    for (int p = -5; p <= 150; ++p) {
        const int v = tune->valueFromPosition(p);
        ASSERT_GE(v, 0) << p;
        ASSERT_LE(v, 127) << p;
        if (p > 0) {
            ASSERT_GE(v, previous) << p;
        }
        // A value covers slightly more than one pixel, so converting to a value and back cannot be
        // exact; two pixels allow for the rounding both ways.
        ASSERT_LE(std::abs(tune->positionFromValue(v) - std::clamp(p, 0, 142)), 2) << p;
        previous = v;
    }
    // A drag along the whole travel passes the centre without a jump.
    tune->setValue(0);
    gestures::press(tune, grip(tune));
    int last = 0;
    // The grip starts at x = 6 and the last move is at 154, which is 148 pixels on and past the
    // travel of 142, so the drag must end at 127. Two pixels are worth about two values in either
    // half, hence the limit of 3.
    for (int x = grip(tune).x(); x < 155; x += 2) {
        gestures::move(tune, QPoint(x, 8));
        ASSERT_LE(tune->value() - last, 3) << x;
        last = tune->value();
    }
    gestures::release(tune, QPoint(154, 8));
    EXPECT_EQ(tune->value(), 127);

    // The top value of an upper half of one value, and a centre at the minimum.
    tune->setCenter(126);
    EXPECT_EQ(tune->frameOf(127), 30);
    // The lower half is now empty, and frameOf() answers -1 even for 40, which lies above the
    // centre.
    tune->setCenter(0);
    EXPECT_EQ(tune->frameOf(40), -1) << "draws nothing";
}

TEST_F(FaderImagesTest, TheFadersStatesAsTheyLook)
{
    CGallerySheet sheet(QStringLiteral("controls/CFaderImages"), 4);
    sheet.setZoom(2);
    CFaderImages* fader = makeFader();
    for (int value : {0, 50, 100}) {
        fader->setValue(value);
        sheet.add(QStringLiteral("horizontal %1").arg(value), fader);
    }
    CFaderImages* vertical = makeVertical();
    for (int value : {0, 100}) {
        vertical->setValue(value);
        sheet.add(QStringLiteral("vertical %1").arg(value), vertical);
    }
    // Keeps the 100 pixels of travel from makeFader(), unlike the 142 of the tune test; only
    // strip, range and centre are changed.
    auto* tune = makeFader<CFaderTune>();
    tune->setThumbImage(faderStrip(kFaderSize, 31, true));
    tune->setRange(0, 127);
    tune->setCenter(61);
    for (int value : {0, 61, 62, 127}) {
        tune->setValue(value);
        sheet.add(QStringLiteral("tune %1").arg(value), tune);
    }
    // Three horizontal, two vertical and four tune pictures.
    EXPECT_EQ(sheet.count(), 9);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
