// CDialHighPrecision and CDialSwitch: turns between the limit angles (with Shift in high
// precision, with a mirrored grab, jumps ignored), click areas, the lookup table and the
// sample-time steps against the cells, the alternative notifier's click and "Off", refreshes off
// the GUI thread, the switch's off detent (turns, steps, Shift release, an off value the cell
// cannot hold), single-value ranges, and what each knob shows.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CDialHighPrecision.h"

#include <QSignalSpy>

#include <cmath>
#include <numbers>
#include <thread>

namespace {

constexpr int kDialHighPrecisionChannel = 6;
const QString kPrecisionKnobStrip = QStringLiteral("CHgt_8_strip.png");
constexpr int kPrecisionStripFrames = 31;
// Parameter numbers within the delay element, for the direct reads and writes of cells that the
// knobs reach by name.
constexpr int kDelayTimeParam = 3;
constexpr int kDelayOnParam = 0;

class DialHighPrecisionTest : public ControlTest
{
protected:
    DialHighPrecisionTest() { window.resize(200, 160); }

    // Leaves attaching to the caller: lookup tables, the alternative address and the off value are
    // set between this call and attach. The window owns the knob.
    template <class Dial = CDialHighPrecision>
    Dial* makeDial(const QString& address = QString())
    {
        auto* dial = new Dial(&window, "dial");
        dial->setImageList(kPrecisionKnobStrip);
        dial->setImageLookup(true);
        dial->setnSubImages(kPrecisionStripFrames);
        dial->move(80, 60);
        // Without an address the knob is bound to no cell, and its range and value are what the
        // test gives it.
        if (!address.isEmpty())
            dial->setNamedAddress(address);
        return dial;
    }
    // For tests of turning alone. The range comes before the value, so the value is set within its
    // final limits. A value's direction is -135 degrees at the minimum and 135 at the maximum: in
    // 0-100, 50 points straight up.
    template <class Dial = CDialHighPrecision>
    Dial* rangeDial(int lo, int hi, int value)
    {
        Dial* dial = makeDial<Dial>();
        dial->setRange(lo, hi);
        dial->setValue(value);
        return dial;
    }
    // The point at a distance from the knob's centre in a direction (degrees, 0 at twelve
    // o'clock, clockwise), in the knob's coordinates.
    static QPoint around(QWidget* dial, double degrees, double radius = 200)
    {
        // Widget coordinates grow downward, hence the minus before the cosine: 0 degrees is 200
        // pixels above the centre and 90 degrees 200 to the right. At that radius one degree is
        // about 3.5 pixels, so rounding to whole pixels shifts the direction by a fraction of a
        // degree at most.
        const double angle = degrees * std::numbers::pi / 180;
        const QPointF centre(dial->width() / 2, dial->height() / 2);
        return (centre + radius * QPointF(std::sin(angle), -std::cos(angle))).toPoint();
    }
    static void moveTo(QWidget* dial, double degrees, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        gestures::mouse(dial, QEvent::MouseMove, around(dial, degrees), Qt::NoButton, Qt::LeftButton, modifiers);
    }
    // Presses at from and circles to to in steps of one degree, holding the button.
    static void turn(QWidget* dial, double from, double to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The press itself carries no modifier, even in a Shift turn; Shift comes with the moves.
        // The button stays down at the end, so the caller can check the value in mid-turn and has
        // to release it.
        gestures::press(dial, around(dial, from));
        // The sign of the step also picks the loop's end test. Steps of one degree stay far below
        // the 135 degrees at which the knob takes a move for a jump.
        const double step = to > from ? 1 : -1;
        for (double at = from + step; step > 0 ? at <= to : at >= to; at += step)
            moveTo(dial, at, modifiers);
    }
    static void releaseShift(QWidget* dial)
    {
        // The modifiers are already empty, as Shift is no longer down once it is released. A key
        // event brings no pointer position, so the knob has to use the last one it saw.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(dial, &release);
    }
};

TEST_F(DialHighPrecisionTest, TurnsFollowThePointerBetweenTheLimits)
{
    struct Case
    {
        const char* what;
        int start;
        double from;
        double to;
        bool shift;
        // Bounds instead of one number, because the whole-pixel points may land just short of the
        // full angle. 27 of 270 degrees are a tenth of 0-100, so 50 becomes 59 or 60; a quarter of
        // that is 2.5, so 52 or 53.
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {"27 degrees clockwise raise about 10", 50, 0, 27, false, 59, 60},
        {"27 degrees counter-clockwise lower about 10", 50, 0, -27, false, 40, 41},
        {"with Shift a quarter of that", 50, 0, 27, true, 52, 53},
        {"never past the maximum", 90, 108, 200, false, 100, 100},
        {"never below the minimum", 10, -108, -220, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new knob for each case, so no held button or left-over fraction of a turn reaches the
        // next. The limit cases grab it where it points: 90 lies at 90 x 2.7 - 135 = 108 degrees.
        CDialHighPrecision* dial = rangeDial(0, 100, c.start);
        dial->setHighPrecision(true);
        turn(dial, c.from, c.to, c.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_GE(dial->value(), c.lowest);
        EXPECT_LE(dial->value(), c.highest);
        gestures::release(dial, around(dial, c.to));
        delete dial;
    }
}

TEST_F(DialHighPrecisionTest, AJumpIsNoTurnAndReleasingShiftReturnsToThePointer)
{
    CDialHighPrecision* dial = rangeDial(0, 100, 50);
    dial->setHighPrecision(true);
    QSignalSpy pressed(dial, &CDialHighPrecision::dialPressed);
    turn(dial, 0, 10);
    const int before = dial->value();
    // From 10 to 150 degrees is 140 at once, beyond the limit of 135, so the value has to stay.
    moveTo(dial, 150);
    EXPECT_EQ(dial->value(), before) << "more than 135 degrees between two moves";
    // From there, back toward the knob's line is held; on clockwise turns from the new position.
    moveTo(dial, 145);
    EXPECT_EQ(dial->value(), before);
    moveTo(dial, 160);
    // The 15 degrees from 145 to 160 are worth 15 x 100 / 270 = 5.6.
    EXPECT_GE(dial->value(), before + 5);
    gestures::release(dial, around(dial, 160));

    // A Shift turn of 27 degrees moves a quarter; releasing Shift puts the knob under the pointer.
    dial->setValue(50);
    turn(dial, 0, 27, Qt::ShiftModifier);
    // A quarter of 10 is 2.5, so the knob now lags well behind the pointer at 27 degrees.
    EXPECT_LE(dial->value(), 53);
    releaseShift(dial);
    // No mouse event comes between: the release of the key alone moves the knob to 27 degrees,
    // which is 60.
    EXPECT_NEAR(dial->value(), 60, 1);
    gestures::release(dial, around(dial, 27));
    // Two turns so far, each with a signal for the press and one for the first move. The other
    // moves add none.
    EXPECT_EQ(pressed.count(), 4) << "each press and each first move";

    // Without the high-precision mode Shift changes nothing.
    CDialHighPrecision* plain = rangeDial(0, 100, 50);
    turn(plain, 0, 27, Qt::ShiftModifier);
    // The full 27 degrees count, so the moves' Shift had no effect.
    EXPECT_NEAR(plain->value(), 60, 1);
    gestures::release(plain, around(plain, 27));
}

TEST_F(DialHighPrecisionTest, AnOppositeGrabAndClickAreas)
{
    CDialHighPrecision* dial = rangeDial(0, 100, 50);
    dial->setOpposite(true);
    // At 50 the knob points to 0 degrees, so 180 is exactly opposite.
    turn(dial, 180, 207);
    EXPECT_TRUE(dial->isMirroredGrab());
    EXPECT_NEAR(dial->value(), 60, 1) << "dragged as if grabbed at the knob";
    gestures::release(dial, around(dial, 207));
    // A press 10 degrees beside the opposite point is reflected to 10 degrees beside the knob.
    dial->setValue(50);
    turn(dial, 170, 197);
    EXPECT_TRUE(dial->isMirroredGrab());
    // The grab at 170 counts as -10, so the first 10 of the 27 degrees lead up to the knob's line
    // without moving it. The other 17 count: 17 x 100 / 270 = 6, giving 56.
    EXPECT_NEAR(dial->value(), 50 + 17 * 100 / 270, 1) << "held until the pointer passes the knob's line";
    gestures::release(dial, around(dial, 197));

    // Four valid areas in the parent's coordinates: a press in the third sets 2.
    dial->setEffectivescope1(QRect(80, 60, 10, 10));
    dial->setEffectivescope2(QRect(95, 60, 10, 10));
    dial->setEffectivescope3(QRect(80, 75, 10, 10));
    dial->setEffectivescope4(QRect(95, 75, 10, 10));
    // The knob sits at (80, 60) in the window, so this point is (83, 78) there, inside the third
    // area. Areas count from 0, hence the value 2.
    gestures::press(dial, QPoint(3, 18));
    gestures::release(dial, QPoint(3, 18));
    EXPECT_EQ(dial->value(), 2);
    EXPECT_FALSE(dial->isHeld());
    // With one area invalid a press turns instead.
    dial->setEffectivescope4(QRect());
    // A default QRect is invalid, which turns the click areas off as a whole. This press makes no
    // move, so the 2 from before stays.
    gestures::press(dial, QPoint(3, 18));
    gestures::release(dial, QPoint(3, 18));
    EXPECT_EQ(dial->value(), 2);
}

TEST_F(DialHighPrecisionTest, TheLookupTableAndTheSampleTimeStepsReachTheCells)
{
    // Table 1: the low Q's filter (44) is position 0, position 1 is Q 0.
    editorSets(kInputEQ, EqParam::kEQLowQ, kDialHighPrecisionChannel, 44);
    CDialHighPrecision* q = makeDial(QStringLiteral("FEkInputEQ/kEQLowQ"));
    // Chosen before attach, so the first value read from the cell already goes through the table.
    q->setTblLookup(1);
    attach(kDialHighPrecisionChannel);
    // The knob's value is a position in the table, not the content of the cell, which is 44 here.
    EXPECT_EQ(q->value(), 0);
    EXPECT_EQ(q->maxValue(), 42);
    forgetSent();
    gestures::key(q, Qt::Key_Up);
    EXPECT_EQ(q->value(), 1);
    // Position 1 is written back as the Q it stands for. Without the table in the write path the
    // cell would get 1.
    EXPECT_EQ(cell(kInputEQ, EqParam::kEQLowQ, kDialHighPrecisionChannel), 0);
    EXPECT_EQ(sent(kInputEQ, EqParam::kEQLowQ, kDialHighPrecisionChannel).back(), 0);
    // Both knobs would sit at the same place in one window.
    delete q;

    // Table -7: 480 samples at 48 kHz are 10.0 ms; one line up is 10.1 ms.
    ASSERT_DOUBLE_EQ(f.api->samplingFrequencyKHz(), 48.0);
    editorSets(kInputDelay, kDelayTimeParam, kDialHighPrecisionChannel, 480);
    CDialHighPrecision* delay = makeDial(QStringLiteral("FEkInputDelay/kInDelayTime"));
    delay->setTableId(CDial::kTableSamplesAsMs);
    attach(kDialHighPrecisionChannel);
    delay->addLine();
    // 10.1 ms x 48 = 484.8 samples, cut to 484. A step is a tenth of a millisecond, not one
    // sample.
    EXPECT_EQ(delay->value(), 484);
    EXPECT_EQ(cell(kInputDelay, kDelayTimeParam, kDialHighPrecisionChannel), 484);
}

TEST_F(DialHighPrecisionTest, AClickWithoutAMoveTogglesTheAlternativeCellAndTheTextReadsOff)
{
    editorSets(kInputDelay, kDelayOnParam, kDialHighPrecisionChannel, 1);
    CDialHighPrecision* dial = makeDial(QStringLiteral("FEkInputDelay/kInDelayMix"));
    // A second cell beside the knob's own: turning sets the mix, a plain click switches the delay
    // on or off.
    dial->setAltNamedAddress(QStringLiteral("FEkInputDelay/kInDelayOn"));
    f.api->setSelectedChannel(kDialHighPrecisionChannel);
    attach(kDialHighPrecisionChannel);
    ASSERT_NE(dial->alternativeNotifier(), nullptr);
    QSignalSpy texts(dial, &CDialHighPrecision::textualValueChange);
    QSignalSpy released(dial, &CDialHighPrecision::dialReleased);
    click(dial);
    EXPECT_EQ(cell(kInputDelay, kDelayOnParam, kDialHighPrecisionChannel), 0);
    // The cell has changed by the time the click returns; the text follows with the posted events.
    runEvents();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("Off"));
    // Toggling still ends the press properly, with one release for the one click so far.
    EXPECT_EQ(released.count(), 1);
    click(dial);
    EXPECT_EQ(cell(kInputDelay, kDelayOnParam, kDialHighPrecisionChannel), 1);
}

TEST_F(DialHighPrecisionTest, RefreshesFromOtherThreadsArePostedAndNeverWriteBack)
{
    CDialSwitch* dial = makeDial<CDialSwitch>(QStringLiteral("FEkInputDelay/kInDelayMix"));
    attach(kDialHighPrecisionChannel);
    forgetSent();
    {
        // The memory is changed directly and needs the API's lock for that. The inner block gives
        // the lock back before the worker starts; were it still held at the join, a worker waiting
        // for it would never finish.
        std::lock_guard lock(*f.api);
        f.api->memory()->element(kInputDelay)->setValueCore(kDialHighPrecisionChannel, 1, 77, 0);
    }
    // Several refreshes in a row from a thread that may not touch widgets: each has to hand its
    // work to the GUI thread.
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            dial->process(nullptr, TMemProxy::kRefresh, 0);
    });
    worker.join();
    // The worker has ended, so all its calls are done, and the knob still shows the old value.
    EXPECT_NE(dial->value(), 77) << "no widget work off the GUI thread";
    runEvents();
    EXPECT_EQ(dial->value(), 77);
    // Taking over a refreshed value must not count as the user's edit, or it would go out again as
    // a new change.
    EXPECT_TRUE(sent(kInputDelay, 1, kDialHighPrecisionChannel).empty());
}

TEST_F(DialHighPrecisionTest, ARangeOfOneValueTurnsAndStepsWithoutDividingByNothing)
{
    // The maximum minus the minimum is 0 here, and a turn converts degrees to values through that
    // span.
    CDialHighPrecision* dial = rangeDial(7, 7, 7);
    QSignalSpy changed(dial, &CDialHighPrecision::valueChanged);
    turn(dial, -135, 0);
    gestures::release(dial, around(dial, 0));
    EXPECT_EQ(dial->value(), 7);
    EXPECT_TRUE(changed.isEmpty());
    CDialSwitch* single = rangeDial<CDialSwitch>(0, 1, 1);
    // The off value 0 takes one of the two values, so a single position is left and there is no
    // interval to spread the frames over. It gets the first position's frame.
    EXPECT_EQ(single->frameIndex(1), CDialSwitch::kDefaultMinIndex);
    turn(single, -135, 0);
    gestures::release(single, around(single, 0));
    EXPECT_EQ(single->value(), 1);
}

// ---- the rotary switch

class DialSwitchTest : public DialHighPrecisionTest
{
protected:
    // Range 0-10 with the off value 0 at -145 degrees: 1-10 lie 30 degrees apart.
    CDialSwitch* makeSwitch(int value)
    {
        // The off value is the default one. With 0 set apart, nine intervals share the 270 degrees
        // from 1 to 10, hence 30 degrees each.
        CDialSwitch* dial = rangeDial<CDialSwitch>(0, 10, value);
        // Needed for the tests with Shift, which has no effect in the plain mode.
        dial->setHighPrecision(true);
        return dial;
    }
};

TEST_F(DialSwitchTest, PositionsLie30DegreesApartAndTheOffDetentLiesBeyondTheFirst)
{
    CDialSwitch* dial = makeSwitch(1);
    struct Case
    {
        const char* what;
        int value;
        double degrees;
        int frame;
    };
    const Case cases[] = {{"first position", 1, -135, 4},
                          {"second", 2, -105, 7},
                          {"middle", 6, 15, 19},
                          {"last", 10, 135, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dial->setValue(c.value);
        // Value 6 is five intervals up: -135 + 5 x 30 = 15. The next line checks the way back from
        // the angle.
        EXPECT_DOUBLE_EQ(dial->startDegrees(), c.degrees);
        EXPECT_EQ(dial->valueOfDegrees(c.degrees), c.value);
        EXPECT_EQ(dial->frameIndex(c.value), c.frame);
    }
    // Turning down past the first position reaches the off angle.
    dial->setValue(1);
    // The pointer ends 15 degrees beyond the off angle of -145; the knob stops there.
    turn(dial, -135, -160);
    EXPECT_TRUE(dial->isAtOff());
    EXPECT_EQ(dial->value(), 0);
    EXPECT_EQ(dial->frameIndex(dial->value()), 0);
    gestures::release(dial, around(dial, -160));
    // Steps: from 1 down is off, from off up is 1.
    dial->setValue(1);
    // Off counts as one more step below the first position, and the step up from it must lead to 1
    // and not skip it.
    dial->subtractLine();
    EXPECT_TRUE(dial->isAtOff());
    dial->addLine();
    EXPECT_FALSE(dial->isAtOff());
    EXPECT_EQ(dial->value(), 1);
}

TEST_F(DialSwitchTest, ReleasingShiftChoosesOffOnlyBeyondTheMidpoint)
{
    struct Case
    {
        const char* what;
        double pointer;
        bool off;
        int value;
    };
    // The midpoint lies between off at -145 and the first position at -135, at -140.
    const Case cases[] = {{"-141 is below the midpoint", -141, true, 0}, {"-139 is above it", -139, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDialSwitch* dial = makeSwitch(1);
        // Grabbed on the knob, turned with Shift (a quarter), then the pointer goes on alone.
        gestures::press(dial, around(dial, -135));
        // Shift passes on a quarter of the way: the 6 degrees to -141 turn the knob by 1.5, to
        // -136.5. That is still on the near side of the midpoint, so off can come only from the
        // release.
        for (double at = -136; at >= c.pointer; at -= 1)
            moveTo(dial, at, Qt::ShiftModifier);
        releaseShift(dial);
        EXPECT_EQ(dial->isAtOff(), c.off);
        // Reports the off value while the knob is off and the position's value otherwise.
        EXPECT_EQ(dial->effectiveValue(), c.value);
        gestures::release(dial, around(dial, c.pointer));
        delete dial;
    }
}

TEST_F(DialSwitchTest, AnOffValueTheCellCannotHoldIsReportedButNeverWritten)
{
    editorSets(kInputEQ, EqParam::kEQLowQ, kDialHighPrecisionChannel, 0);
    CDialSwitch* dial = makeDial<CDialSwitch>(QStringLiteral("FEkInputEQ/kEQLowQ"));
    // Below the cell's minimum of 0, so here 0 is an ordinary first position and off has no value
    // of its own in the cell.
    dial->setOffValue(-1);
    attach(kDialHighPrecisionChannel);
    ASSERT_EQ(dial->minValue(), 0);
    ASSERT_EQ(dial->value(), 0);
    forgetSent();
    QSignalSpy changed(dial, &CDialSwitch::valueChanged);
    // From the lowest position one step down reaches off, although the cell has nothing lower to
    // offer.
    dial->subtractLine();
    EXPECT_TRUE(dial->isAtOff());
    ASSERT_EQ(changed.count(), 1);
    // Listeners learn of off through the signal, since value() and the cell both keep 0.
    EXPECT_EQ(changed.last().at(0).toInt(), -1);
    EXPECT_EQ(dial->value(), 0) << "the stored value stays";
    EXPECT_TRUE(sent(kInputEQ, EqParam::kEQLowQ, kDialHighPrecisionChannel).empty());
    EXPECT_EQ(cell(kInputEQ, EqParam::kEQLowQ, kDialHighPrecisionChannel), 0);
    // A refresh that brings 5 leaves off.
    editorSets(kInputEQ, EqParam::kEQLowQ, kDialHighPrecisionChannel, 5);
    // The change arrives as a refresh, which the knob takes up when the events run.
    runEvents();
    EXPECT_FALSE(dial->isAtOff());
    EXPECT_EQ(dial->value(), 5);
}

TEST_F(DialSwitchTest, TheKnobsStatesAsTheyLook)
{
    CGallerySheet sheet(QStringLiteral("controls/CDialHighPrecision"));
    sheet.setZoom(3);
    CDialHighPrecision* dial = rangeDial(0, 100, 0);
    for (int value : {0, 25, 50, 75, 100}) {
        dial->setValue(value);
        sheet.add(QStringLiteral("%1").arg(value), dial);
    }
    // The knob still stands at 100, so a picture cut from the start of the strip shows that the
    // disabled state is drawn from it and not from the value.
    dial->setDisabledState(picture("CHgt_8_strip.png").copy(0, 0, 27, 27));
    dial->setEnabled(false);
    sheet.add(QStringLiteral("disabled"), dial);
    EXPECT_FALSE(sheet.save().isEmpty());

    CGallerySheet switches(QStringLiteral("controls/CDialSwitch"));
    switches.setZoom(3);
    CDialSwitch* rotary = makeSwitch(1);
    // Reaches off the way a user's step does; the assertion after it keeps a wrong picture from
    // being saved under that caption.
    rotary->subtractLine();
    ASSERT_TRUE(rotary->isAtOff());
    switches.add(QStringLiteral("off"), rotary);
    for (int value : {1, 5, 10}) {
        rotary->setValue(value);
        switches.add(QStringLiteral("%1").arg(value), rotary);
    }
    EXPECT_FALSE(switches.save().isEmpty());
}

} // namespace
