// The continuous controls against the console emulator: a drag, a turn or a key leaves the
// editor as parameter changes on the wire and the console stores the last value; a change made
// on the console comes back through the host's MIDI thread and moves the control.

#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "emulator/CConsoleWire.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CTextSlider.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kContinuousConsoleChannel = 9;

TEST_F(ConsoleControlTest, ADraggedFaderIsStoredByTheConsoleAndAConsoleMoveMovesIt)
{
    auto* fader = new CFader(window.get(), "fader");
    fader->setThumbImage(loadPixmap(QStringLiteral("CS_FaderThumb.png")));
    fader->setGeometry(0, 0, 27, 114);
    fader->setFlipValues(true);
    fader->setNamedAddress(QStringLiteral("FEkInputFader"));
    api->attach(window.get(), kContinuousConsoleChannel);
    console().setValueAtConsole(kInputFader, 0, kContinuousConsoleChannel, 0);
    ASSERT_TRUE(shows([&] { return fader->handlePosition() == 100; }));

    const QPoint grip = fader->handleRect().center();
    gestures::drag(fader, {grip, grip - QPoint(0, 50), grip - QPoint(0, 100)});
    EXPECT_TRUE(consoleHolds(kInputFader, 0, kContinuousConsoleChannel, 1023));

    console().setValueAtConsole(kInputFader, 0, kContinuousConsoleChannel, 0);
    EXPECT_TRUE(shows([&] { return fader->handlePosition() == 100; }));
    EXPECT_EQ(api->getValue(kInputFader, 0, kContinuousConsoleChannel), 0);
}

TEST_F(ConsoleControlTest, ATurnedKnobIsStoredByTheConsoleAndAConsoleChangeTurnsIt)
{
    auto* knob = new CDial(window.get(), "pan");
    knob->setImageList(QStringLiteral("CHgt_8_strip.png"));
    knob->setImageLookup(true);
    knob->setnSubImages(31);
    knob->setNamedAddress(QStringLiteral("FEkInputFader"));
    api->attach(window.get(), kContinuousConsoleChannel);
    console().setValueAtConsole(kInputFader, 0, kContinuousConsoleChannel, 100);
    ASSERT_TRUE(shows([&] { return knob->value() == 100; }));

    // A quarter turn clockwise from the knob's direction.
    const QPointF centre(knob->width() / 2.0, knob->height() / 2.0);
    const double start = 100.0 * 270 / 1023 - 135;
    auto around = [&](double degrees) {
        const double angle = degrees * 3.14159265358979 / 180;
        return (centre + 300 * QPointF(std::sin(angle), -std::cos(angle))).toPoint();
    };
    gestures::press(knob, around(start));
    for (double at = start + 3; at <= start + 90; at += 3)
        gestures::move(knob, around(at));
    gestures::release(knob, around(start + 90));
    const int turned = knob->value();
    EXPECT_NEAR(turned, 100 + 1023 / 3, 6);
    EXPECT_TRUE(consoleHolds(kInputFader, 0, kContinuousConsoleChannel, turned));

    console().setValueAtConsole(kInputFader, 0, kContinuousConsoleChannel, 5);
    EXPECT_TRUE(shows([&] { return knob->value() == 5; }));
}

TEST_F(ConsoleControlTest, ADelayFieldSteppedByKeysIsStoredByTheConsole)
{
    const int delayTime = 3;
    auto* field = new CTextSlider(window.get(), "delay");
    field->setGeometry(0, 0, 33, 14);
    field->setRangeDiv(-1);
    field->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));
    api->attach(window.get(), kContinuousConsoleChannel);
    console().setValueAtConsole(kInputDelay, delayTime, kContinuousConsoleChannel, 4800);
    ASSERT_TRUE(shows([&] { return field->value() == 4800; }));
    const double kHz = api->samplingFrequencyKHz();

    gestures::key(field, Qt::Key_Up);
    const int expected = int(4800 + kHz / 10); // a tenth of a millisecond more
    EXPECT_TRUE(consoleHolds(kInputDelay, delayTime, kContinuousConsoleChannel, expected));
    EXPECT_TRUE(field->valueText().startsWith(QString::number(expected / kHz, 'f', 1)));

    console().setValueAtConsole(kInputDelay, delayTime, kContinuousConsoleChannel, 2 * int(kHz) * 10);
    EXPECT_TRUE(shows([&] { return field->valueText() == QStringLiteral("20.0ms"); }));
}

// The editor asks the console for the cells of edits that a console report crossed (of the cell
// edited, or of one its rules read), once the edits rest. The console answers in order, so an
// answer asked for before the user's next edit of the cell holds the value before that edit: it
// must not take the control back.
class ConfirmedEditTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        api->setApiClock(&apiClock);
    }
    // What the console has sent so far reaches the editor; later messages wait on the wire.
    void releaseWire()
    {
        consoleClock.advance(1'000'000);
        console().poll();
    }

    TManualApiClock apiClock; // outlives the API, which TearDown releases
};

TEST_F(ConfirmedEditTest, AnAnswerAskedForBeforeTheNextKeyDoesNotTakeTheFieldBack)
{
    const int delayTime = 3;
    auto* field = new CTextSlider(window.get(), "delay");
    field->setGeometry(0, 0, 33, 14);
    field->setRangeDiv(1);
    field->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));
    api->attach(window.get(), kContinuousConsoleChannel);
    console().setValueAtConsole(kInputDelay, delayTime, kContinuousConsoleChannel, 100);
    ASSERT_TRUE(shows([&] { return field->value() == 100; }));
    std::vector<int> shown;
    QObject::connect(field, &CTextSlider::valueChanged, [&](int value) { shown.push_back(value); });

    // The console's surface sets the delay the key is about to set, and its report crosses the
    // key's edit on the wire: the edit worked from the delay before, and the editor will ask. A
    // fader moved at the console behind it tells when both reports are in.
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    console().setValueAtConsole(kInputDelay, delayTime, kContinuousConsoleChannel, 101);
    console().setValueAtConsole(kInputFader, 0, kContinuousConsoleChannel, 7);
    gestures::key(field, Qt::Key_Up);
    releaseWire();
    ASSERT_TRUE(shows([&] { return api->getValue(kInputFader, 0, kContinuousConsoleChannel) == 7; }));
    // The edits rest: the editor asks, and the console's answer (101) waits on the wire.
    // Its confirmation timer starts on the GUI thread once the report's news reaches it. The time
    // stops well short of the round's lost-answer watch, which the request's way over the slow
    // wire could otherwise outrun: an expired round forgets what it asked.
    const int taken = console().receivedCount();
    int passed = 0;
    ASSERT_TRUE(shows([&] {
        if (passed < 2000) {
            apiClock.advance(200);
            passed += 200;
        }
        return console().receivedCount() > taken;
    }));
    gestures::key(field, Qt::Key_Up);
    ASSERT_TRUE(consoleHolds(kInputDelay, delayTime, kContinuousConsoleChannel, 102));
    releaseWire();
    // A report behind the answer: once it is in, so is the answer.
    console().setWireRate(0);
    console().setValueAtConsole(kInputFader, 0, kContinuousConsoleChannel, 8);
    ASSERT_TRUE(shows([&] { return api->getValue(kInputFader, 0, kContinuousConsoleChannel) == 8; }));
    QCoreApplication::processEvents();

    EXPECT_EQ(shown, (std::vector<int>{101, 102}));
    EXPECT_EQ(field->value(), 102);
    EXPECT_EQ(api->getValue(kInputDelay, delayTime, kContinuousConsoleChannel), 102);
}

} // namespace
