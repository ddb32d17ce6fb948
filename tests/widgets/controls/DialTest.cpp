// CDial: the frame a value shows (picture lists, strips, the level knob's frames), the two
// lookup tables, the alternative mode and notifier with their "OFF"/"Off" texts, turning by
// circling the centre (quarter turns, jumps, limits), keys, wheel and what the knob shows.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CDial.h"

#include <QSignalSpy>

#include <cmath>
#include <numbers>

namespace {

// Drives a dial with synthetic mouse, key and wheel gestures and checks the frame it paints, the
// value it holds and the cell it edits. Unbound tests give the dial a range and a value directly;
// bound tests set an address first and then call attach for a channel. After that consoleSets
// plays a change coming in and a gesture plays the user. Where a test must see just the writes of
// its own gesture, forgetSent clears the list beforehand. Texts and modes are read from signal
// spies created before the change they watch.
constexpr int kDialChannel = 4;
const QString kThreePictures = QStringLiteral("CHknob_low.png;CHknob_mid.png;CHknob_high.png");
const QString kKnobStrip = QStringLiteral("CHgt_8_strip.png");
// Frames are numbered from 0, so the top of a range has to land on frame 30.
constexpr int kStripFrames = 31;

class DialTest : public ControlTest
{
protected:
    // The window owns the dial, so a test deletes it only when it needs it gone early. Strip tests
    // replace the three pictures afterwards, and an empty address leaves the dial unbound.
    CDial* makeDial(const QString& address = QString())
    {
        auto* dial = new CDial(&window, "dial");
        dial->setImageList(kThreePictures);
        dial->setGeometry(60, 40, 27, 27);
        if (!address.isEmpty())
            dial->setNamedAddress(address);
        return dial;
    }
    // An unbound knob over a range.
    CDial* rangeDial(int lo, int hi, int value)
    {
        CDial* dial = makeDial();
        // The range goes in before the value, so that a value such as 200 is not measured against
        // the range the dial started with.
        dial->setRange(lo, hi);
        dial->setValue(value);
        return dial;
    }
    // The global point at a distance from the knob's centre in a direction (degrees, 0 at
    // twelve o'clock, clockwise), in the knob's own coordinates.
    static QPoint around(CDial* dial, double degrees, double radius = 200)
    {
        // Sine for x and negated cosine for y put 0 degrees at the top, because y grows downwards:
        // 90 degrees gives (+200, 0) from the centre (13, 13) of a 27 pixel knob. At a radius of
        // 200, rounding to whole pixels turns the direction by about 0.2 degrees at most, so steps
        // of 3 degrees stay accurate.
        const double angle = degrees * std::numbers::pi / 180;
        const QPointF centre(dial->width() / 2, dial->height() / 2);
        return (centre + radius * QPointF(std::sin(angle), -std::cos(angle))).toPoint();
    }
    // Presses at from and circles the centre to to in steps of step degrees (negative:
    // counter-clockwise), holding the button.
    static void circle(CDial* dial, double from, double to, double step)
    {
        // The first move is already one step past the press. The loop condition flips with the
        // sign of step, and a step that points away from to sends no move at all. The release is
        // left to the caller, which can look at the dial while it is still being dragged.
        gestures::press(dial, around(dial, from));
        for (double at = from + step; step > 0 ? at <= to : at >= to; at += step)
            gestures::move(dial, around(dial, at));
    }
};

TEST_F(DialTest, ThreePicturesShareTheRangeInThirds)
{
    CDial* dial = rangeDial(0, 127, 0);
    struct Case
    {
        const char* what;
        int value;
        int frame;
    };
    // The borders fit value x 3 / 127 with the fraction dropped: 42 gives 0.99 and 43 gives 1.02,
    // 84 gives 1.98 and 85 gives 2.01. At 127 the quotient is exactly 3, one past the last
    // picture, so the top value has to be held at frame 2.
    const Case cases[] = {{"bottom", 0, 0},
                          {"top of the first", 42, 0},
                          {"start of the second", 43, 1},
                          {"end of the second", 84, 1},
                          {"start of the third", 85, 2},
                          {"top", 127, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dial->frameIndex(c.value), c.frame);
        dial->setValue(c.value);
        // The picture is converted to the format of the grabbed image, so the comparison is about
        // pixels and not about how they are stored.
        EXPECT_EQ(shown(dial), dial->images().at(c.frame).toImage().convertToFormat(shown(dial).format()));
    }
}

TEST_F(DialTest, ALevelKnobSpreadsItsFramesAroundTheUnityLevel)
{
    CDial* dial = makeDial();
    dial->setImageList(kKnobStrip);
    dial->setImageLookup(true);
    dial->setnSubImages(kStripFrames);
    dial->setTblLookup(CDial::kLookupLevelFrames);
    dial->setRange(-960, 60);
    struct Case
    {
        const char* what;
        int value;
        int frame;
    };
    // The frames follow three straight stretches: 0 to 15 up to -300, 15 to 24 up to 0, and 24 to
    // 30 up to 60. Above unity ten units make a frame, so 30 shows 24 + 3 = 27. Just below a
    // corner the nearest frame counts: -1 works out at 23.97 and shows 24, and -301 at 14.98 shows
    // 15, where dropping the fraction would show one frame less.
    const Case cases[] = {
        {"the bottom", -960, 0},           {"just below the step", -301, 15}, {"the step", -300, 15},
        {"just above the step", -299, 15}, {"just below unity", -1, 24},      {"unity", 0, 24},
        {"one above unity", 1, 24},        {"half way up", 30, 27},           {"the top", 60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dial->frameIndex(c.value), c.frame);
    }
    // The strip fixed the knob's size to one frame.
    EXPECT_EQ(dial->size(), QSize(27, 27));
}

TEST_F(DialTest, ADegenerateRangeOrNoFramesShowTheFirstFrameAndTurnNothing)
{
    // With equal limits the span is 0, so neither the frame nor the turn may be computed by
    // dividing by it.
    CDial* one = rangeDial(7, 7, 7);
    EXPECT_EQ(one->frameIndex(7), 0);
    // Created after the range and value are set, so the spy counts just what the gestures cause.
    QSignalSpy changed(one, &CDial::valueChanged);
    circle(one, -135, 0, 9);
    gestures::release(one, around(one, 0));
    gestures::key(one, Qt::Key_PageUp);
    gestures::wheel(one, 120);
    EXPECT_EQ(one->value(), 7);
    EXPECT_TRUE(changed.isEmpty());

    CDial* strip = rangeDial(0, 100, 50);
    strip->setImageList(kKnobStrip);
    strip->setImageLookup(true);
    strip->setnSubImages(0);
    EXPECT_EQ(strip->frameIndex(50), 0);
    strip->update();
    shown(strip); // paints without dividing by the frame count
}

TEST_F(DialTest, AQuarterTurnClockwiseMovesAQuarterOfTheTravel)
{
    CDial* dial = rangeDial(0, 270, 0);
    QSignalSpy pressed(dial, &CDial::dialPressed);
    QSignalSpy moved(dial, &CDial::dialMoved);
    QSignalSpy released(dial, &CDial::dialReleased);
    // From the knob's direction at the minimum (-135 degrees), a quarter turn clockwise.
    circle(dial, -135, -45, 3);
    // The range of 270 matches the knob's 270 degrees of travel, so a degree is worth one unit: 30
    // moves of 3 degrees add about 90. The tolerance takes up the rounding of the points to
    // pixels.
    EXPECT_NEAR(dial->value(), 90, 2);
    EXPECT_TRUE(dial->isDragging());
    const int turned = dial->value();

    // A jump to the other side of the knob is not a turn.
    gestures::move(dial, around(dial, 135));
    // Going from -45 to 135 in a single move is half a circle, which could be a turn either way,
    // so the value has to stay.
    EXPECT_EQ(dial->value(), turned);
    gestures::release(dial, around(dial, 135));
    EXPECT_EQ(pressed.count(), 1);
    // A lower bound is enough here: 30 moves were sent, and the exact number of reports is not the
    // point.
    EXPECT_GT(moved.count(), 20);
    EXPECT_EQ(released.count(), 1);
    EXPECT_FALSE(dial->isDragging());

    // Counter-clockwise back down, and on past the minimum: the limit holds.
    const double at = turned - 135.0;
    // At a value of 90 the matching direction is 90 - 135 = -45. The sweep runs on to -225, which
    // is the same direction as 135, where the maximum lies. A knob that turned direction straight
    // into value would end at 270 instead of holding 0.
    circle(dial, at, at - 180, -3);
    gestures::release(dial, around(dial, at - 180));
    EXPECT_EQ(dial->value(), 0);
}

TEST_F(DialTest, TurningPastTheMaximumKeepsTheMaximum)
{
    CDial* dial = rangeDial(0, 270, 200);
    const double start = 200 - 135.0;
    // The press is at 65 degrees, the direction of the value 200. The maximum is reached after 70
    // of the 200 degrees, and the sweep ends at 265, the same direction as -95, which taken by
    // itself would mean 40. The maximum must hold through that passage and through the release.
    circle(dial, start, start + 200, 4);
    EXPECT_EQ(dial->value(), 270);
    gestures::release(dial, around(dial, start + 200));
    EXPECT_EQ(dial->value(), 270);
}

TEST_F(DialTest, AShiftOrControlClickStartsNoTurn)
{
    CDial* dial = rangeDial(0, 270, 0);
    QSignalSpy pressed(dial, &CDial::dialPressed);
    for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier}) {
        // The modifier is passed with the press alone, so the press has to decide that no turn
        // begins. The sweep that follows is the same quarter turn that would otherwise add about
        // 90.
        gestures::press(dial, around(dial, -135), Qt::LeftButton, modifier);
        for (double at = -132; at <= -45; at += 3)
            gestures::move(dial, around(dial, at));
        gestures::release(dial, around(dial, -45));
    }
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(dial->value(), 0);
}

TEST_F(DialTest, KeysStepByLineAndPageAndTheWheelByOneUnit)
{
    CDial* dial = rangeDial(0, 100, 50);
    struct Case
    {
        const char* what;
        int key;
        int value; // from 50, line step 1, page step 10
    };
    const Case cases[] = {{"Left", Qt::Key_Left, 49},      {"Down", Qt::Key_Down, 49},
                          {"Up", Qt::Key_Up, 51},          {"Right", Qt::Key_Right, 51},
                          {"Page Up", Qt::Key_PageUp, 60}, {"Page Down", Qt::Key_PageDown, 40},
                          {"Home", Qt::Key_Home, 0},       {"End", Qt::Key_End, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting again from 50 keeps the cases independent; without it Home and End would leave
        // the next key at a limit.
        dial->setValue(50);
        EXPECT_TRUE(gestures::key(dial, c.key));
        EXPECT_EQ(dial->value(), c.value);
    }
    dial->setSteps(5, 20);
    dial->setValue(7);
    // With a line step of 5 a wheel notch still moves one unit, from 7 to 8 and not to 12. The
    // delta of -240 is two notches and takes two units off.
    gestures::wheel(dial, 120);
    EXPECT_EQ(dial->value(), 8);
    gestures::wheel(dial, -240);
    EXPECT_EQ(dial->value(), 6);
}

TEST_F(DialTest, LookupTablesPutTheConsolesLastValuesFirst)
{
    struct Case
    {
        const char* what;
        int kind;
        int cell;     // written by the console
        int position; // where the knob shows it
        int key;      // then pressed
        int written;  // the cell the new position writes
    };
    // Position 0 stands for a cell value from the end, 44 for kind 1 and 43 for kind 2, and the
    // tested positions above it hold the cell one lower. For kind 1, cell 44 shows at position 0,
    // Up goes to position 1, and that writes 0. For kind 2, cell 41 shows at position 42 and Down
    // writes 40.
    const Case cases[] = {
        {"kind 1: cell 44 first", 1, 44, 0, Qt::Key_Up, 0},
        {"kind 1: cell 41 last", 1, 41, 42, Qt::Key_Home, 44},
        {"kind 2: cell 43 first", 2, 43, 0, Qt::Key_Up, 0},
        {"kind 2: cell 41 shares the last position", 2, 41, 42, Qt::Key_Down, 40},
        {"kind 2: position 0 writes 43", 2, 5, 6, Qt::Key_Home, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDial* dial = makeDial(QStringLiteral("FEkInputFader"));
        dial->setTblLookup(c.kind);
        attach(kDialChannel);
        consoleSets(kInputFader, 0, kDialChannel, c.cell);
        EXPECT_EQ(dial->maxValue(), 42);
        EXPECT_EQ(dial->value(), c.position);
        forgetSent();
        gestures::key(dial, c.key);
        EXPECT_EQ(cell(kInputFader, 0, kDialChannel), c.written);
        // One entry is expected, holding the cell value and not the position: the key may write
        // once, and the table has to be applied on the way out too.
        EXPECT_EQ(sent(kInputFader, 0, kDialChannel), std::vector<int32_t>{c.written});
        // A dial left alive would stay a child of the window, beside the next case's dial on the
        // same cell.
        delete dial;
    }
}

TEST_F(DialTest, ARefreshNeverWritesAndADefaultIsWritten)
{
    CDial* dial = makeDial(QStringLiteral("FEkInputFader"));
    QSignalSpy cells(dial, &CDial::memoryAPIValueChange);
    attach(kDialChannel);
    consoleSets(kInputFader, 0, kDialChannel, 300);
    EXPECT_EQ(dial->value(), 300);
    EXPECT_EQ(cells.last().at(0).toInt(), 300);
    EXPECT_TRUE(sent(kInputFader, 0, kDialChannel).empty());
    dial->setToDefault(0);
    // The default is asked from the model, so the test holds whatever default the parameter has.
    const int defaultLevel = f.api->getDefault(kInputFader, 0, kDialChannel);
    EXPECT_EQ(cell(kInputFader, 0, kDialChannel), defaultLevel);
    EXPECT_EQ(sent(kInputFader, 0, kDialChannel), std::vector<int32_t>{defaultLevel});
}

TEST_F(DialTest, InAlternativeModeTheMinimumReadsOffAndEveryOtherValueOn)
{
    // The fade time stands in for a mode parameter beside the level.
    const int phase = int(FaderParam::kFadeTime);
    CDial* dial = makeDial(QStringLiteral("FEkInputFader"));
    dial->setTableId(5);
    dial->setAltAddress(phase);
    QSignalSpy texts(dial, &CDial::textualValueChange);
    QSignalSpy modes(dial, &CDial::altAddressMode);
    attach(kDialChannel);
    // The level is set while the dial is still in its normal mode, so this is the level's cell and
    // not the alternative one.
    editorSets(kInputFader, 0, kDialChannel, 0);
    dial->changeAltAddressMode(true);
    f.settle();
    EXPECT_TRUE(dial->isAlternativeMode());
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("OFF"));
    // The signal carries whether the value reads off, not whether the mode is on: it is true at
    // the minimum and turns false after one step up, though the dial is still in alternative mode.
    EXPECT_TRUE(modes.last().at(0).toBool());
    // The knob now edits the alternative parameter.
    gestures::key(dial, Qt::Key_Up);
    EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("ON"));
    EXPECT_FALSE(modes.last().at(0).toBool());
    EXPECT_EQ(cell(kInputFader, phase, kDialChannel), 1);

    dial->changeAltAddressMode(false);
    f.settle();
    EXPECT_FALSE(dial->isAlternativeMode());
    EXPECT_NE(texts.last().at(0).toString(), QStringLiteral("ON"));
}

TEST_F(DialTest, AClickWithoutMovementTogglesTheAlternativeNotifierWhichShowsOff)
{
    // The alternative notifier works on the selected channel, while the dial is attached to its
    // own. The expectations on the phase cell therefore use this number and not kDialChannel.
    const int selected = f.api->selectedChannel();
    CDial* dial = makeDial(QStringLiteral("FEkInputFader"));
    dial->setTableId(5);
    dial->setAltNamedAddress(QStringLiteral("FEkInputPhase/kPhase"));
    QSignalSpy texts(dial, &CDial::textualValueChange);
    attach(kDialChannel);
    editorSets(kInputPhase, 0, selected, 1);
    editorSets(kInputFader, 0, kDialChannel, 500);
    ASSERT_NE(dial->alternativeNotifier(), nullptr);
    EXPECT_NE(texts.last().at(0).toString(), QStringLiteral("Off"));
    forgetSent();

    // Press and release hit the same point, so no turn takes place and the release counts as a
    // click. The phase cell goes from 1 to 0 with one write, and the level keeps its 500.
    gestures::press(dial, dial->rect().center());
    gestures::release(dial, dial->rect().center());
    f.settle();
    EXPECT_EQ(cell(kInputPhase, 0, selected), 0);
    EXPECT_EQ(sent(kInputPhase, 0, selected), std::vector<int32_t>{0});
    EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("Off"));
    EXPECT_EQ(cell(kInputFader, 0, kDialChannel), 500);

    gestures::press(dial, dial->rect().center());
    gestures::release(dial, dial->rect().center());
    f.settle();
    EXPECT_EQ(cell(kInputPhase, 0, selected), 1);
    EXPECT_NE(texts.last().at(0).toString(), QStringLiteral("Off"));
}

TEST_F(DialTest, TheDelayKnobStepsInTenthsOfAMillisecond)
{
    editorSets(kBackupCurrentFs, CurrentFsParam::kCurrentFs, 0, 1); // 48 kHz
    CDial* dial = makeDial(QStringLiteral("FEkInputDelay/kInDelayTime"));
    dial->setTableId(CDial::kTableSamplesAsMs);
    attach(kDialChannel);
    editorSets(kInputDelay, 3, kDialChannel, 4800);
    gestures::key(dial, Qt::Key_Up);
    // At 48 samples per millisecond, 4800 is 100.0 ms. A tenth more is 100.1 x 48 = 4804.8, and
    // the fraction is dropped.
    EXPECT_EQ(cell(kInputDelay, 3, kDialChannel), 4804);
    gestures::key(dial, Qt::Key_Down);
    // 4804 samples are 100.08 ms, so the step down has to start from the nearest tenth, 100.1, to
    // return to 4800. Starting from 100.0 would end at 99.9 ms and the knob would drift.
    EXPECT_EQ(cell(kInputDelay, 3, kDialChannel), 4800);
}

TEST_F(DialTest, ACategoryOutsideTheStripIsIgnoredAndADisabledKnobShowsItsDisabledPicture)
{
    CDial* dial = makeDial();
    dial->setImageList(QStringLiteral("SC_matrixPanDial.png"));
    dial->setImageLookup(true);
    dial->setnSubImages(kStripFrames);
    dial->setRange(0, 30);
    dial->setValue(15);
    EXPECT_EQ(dial->currentImage(), 0);
    // Both an index past the end and a negative one must leave the current category at 0.
    dial->setCurrentImage(1);
    dial->setCurrentImage(-1);
    EXPECT_EQ(dial->currentImage(), 0);

    CGallerySheet sheet(QStringLiteral("controls/CDial"));
    sheet.setZoom(3);
    for (int value : {0, 15, 30}) {
        dial->setValue(value);
        sheet.add(QStringLiteral("strip %1").arg(value), dial);
    }
    CDial* three = rangeDial(0, 127, 0);
    for (int value : {0, 64, 127}) {
        three->setValue(value);
        sheet.add(QStringLiteral("pictures %1").arg(value), three);
    }

    dial->setEnabled(false);
    // Taken before a disabled picture is set, as the reference for the later comparisons.
    const QImage blank = shown(dial);
    sheet.add(QStringLiteral("disabled, no picture"), dial);
    dial->setDisabledState(picture("CHknob_low.png"));
    // The value changes while the dial is disabled, and the picture must stay the same because it
    // does not depend on the value.
    dial->setValue(14);
    sheet.add(QStringLiteral("disabled"), dial);
    EXPECT_EQ(shown(dial), picture("CHknob_low.png").toImage().convertToFormat(shown(dial).format()));
    EXPECT_NE(blank, shown(dial));
    dial->setEnabled(true);
    EXPECT_NE(blank, shown(dial));
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
