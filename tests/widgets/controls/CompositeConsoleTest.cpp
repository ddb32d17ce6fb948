// The channel-strip composites against the console emulator: what the user drags or clicks
// leaves the editor as bytes on the wire and the console stores it; what the console changes
// comes back on the host's MIDI thread and moves the control.

#include "tests/support/ConsoleControlFixture.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CCompositeRouter.h"
#include "widgets/controls/CSurround.h"
#include "widgets/controls/CTimeDisplay.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace {

constexpr int kCompositeConsoleChannel = 11;
// Parameter numbers inside kInputSurround, used to ask the console for each coordinate by itself.
constexpr int kX = int(SurroundParam::kSurroundX);
constexpr int kY = int(SurroundParam::kSurroundY);

// Sends a move with the left button down. A move has no button that caused it, so the first button
// argument is NoButton and the held one stands in the second. sendEvent delivers it before
// returning.
void moveHeld(QWidget* control, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(control->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(control, &move);
}

class CompositeConsoleTest : public ConsoleControlTest
{};

TEST_F(CompositeConsoleTest, ADraggedPadSendsBothCoordinatesAndFollowsTheConsole)
{
    auto* pad = new CSurround(window.get(), "surroundPad");
    QPixmap field(64, 64);
    field.fill(Qt::darkGray);
    QPixmap mark(8, 8);
    mark.fill(Qt::yellow);
    pad->setPixmapBgnd(field);
    pad->setPixmapMain(mark);
    // The address names the element alone, without a parameter, because the pad works on two of
    // them, X and Y.
    pad->setNamedAddress(QStringLiteral("FEkInputSurround"));
    window->show();
    api->attach(window.get(), kCompositeConsoleChannel);

    // markPlacement gives the top left corner of the mark; adding half of its 8 pixels puts the
    // mouse on its centre.
    const QPoint from = pad->markPlacement({0, 0}) + QPoint(4, 4);
    const QPoint to = pad->markPlacement({-30, 45}) + QPoint(4, 4);
    QTest::mousePress(pad, Qt::LeftButton, {}, from);
    moveHeld(pad, to);
    QTest::mouseRelease(pad, Qt::LeftButton, {}, to);
    const QPoint position = pad->position();
    // Only the signs are required, as pixels on a small field do not hit -30 and 45 exactly. The
    // console is compared with the position the pad really took, and a y other than 0 makes the
    // change of sign below visible.
    ASSERT_LT(position.x(), 0);
    ASSERT_GT(position.y(), 0);
    EXPECT_TRUE(consoleHolds(kInputSurround, kX, kCompositeConsoleChannel, position.x()));
    // The pad counts y downwards and the console upwards: a y of 45 on the pad is stored as -45.
    EXPECT_TRUE(consoleHolds(kInputSurround, kY, kCompositeConsoleChannel, -position.y()));

    console().setValueAtConsole(kInputSurround, kX, kCompositeConsoleChannel, 17);
    console().setValueAtConsole(kInputSurround, kY, kCompositeConsoleChannel, 9);
    // X and Y arrive as two separate changes, so the test waits until both are shown; the
    // console's 9 becomes -9 on the pad.
    EXPECT_TRUE(shows([&] { return pad->position() == QPoint(17, -9); }));
}

TEST_F(CompositeConsoleTest, SendBarsSendLevelsAndOnSwitches)
{
    auto* bars = new CCompositeAux(window.get(), "auxBars");
    bars->setThumbImage(loadPixmap(QStringLiteral("2911_OVc_26-2.png")));
    bars->setOffPreFader(loadPixmap(QStringLiteral("AUX_greenoutline.png")));
    bars->setOnPreFader(loadPixmap(QStringLiteral("AUX_solidgreen.png")));
    bars->setOffPostFader(loadPixmap(QStringLiteral("AUX_orangeoutline.png")));
    bars->setNumChildren(4);
    bars->setHeaderSpace(1);
    bars->setSeparation(7);
    bars->setChildIndexStart(5);
    bars->setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On"));
    bars->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1Level"));
    bars->resize(bars->sizeHint());
    window->show();
    api->attach(window.get(), kCompositeConsoleChannel);

    // The second bar is AUX 6: a drag beyond its right end sends the maximum level.
    const int aux6 = int(AuxSendParam::kPerAux) * 5;
    const CAuxChild* child = bars->auxChild(1);
    const int y = child->rect().center().y();
    QTest::mousePress(bars, Qt::LeftButton, {}, child->rect().center());
    moveHeld(bars, {child->rect().right() + 20, y});
    QTest::mouseRelease(bars, Qt::LeftButton, {}, {child->rect().right() + 20, y});
    EXPECT_TRUE(consoleHolds(kInputAUX, aux6 + int(AuxSendParam::kLevel), kCompositeConsoleChannel, child->maxValue()));

    // Its zone switches the send on.
    const int onBefore = console().value(kInputAUX, aux6 + AuxSendParam::kOn, kCompositeConsoleChannel);
    // x 2 lies left of the bar, in the strip that works the switch; y is still that of the second
    // bar.
    QTest::mouseClick(bars, Qt::LeftButton, {}, {2, y});
    EXPECT_TRUE(consoleHolds(kInputAUX, aux6 + int(AuxSendParam::kOn), kCompositeConsoleChannel, onBefore == 0 ? 1 : 0));

    // The console's pre-fader switch changes the bar's picture.
    console().setValueAtConsole(kInputAUX, aux6 + AuxSendParam::kOn, kCompositeConsoleChannel, 1);
    console().setValueAtConsole(kInputAUX, aux6 + AuxSendParam::kPre, kCompositeConsoleChannel, 1);
    EXPECT_TRUE(shows([&] { return child->sendState() == CAuxChild::kOnPreFader; }));
}

TEST_F(CompositeConsoleTest, ARoutingKeySendsItsBusAtThePress)
{
    auto* grid = new CCompositeRouter(window.get(), "routing");
    grid->setNumChildren(8);
    grid->setNumColumns(2);
    grid->setChildSize(QSize(13, 12));
    grid->setChildNamedAddressPrefix(QStringLiteral("kRoutingBus%1"));
    grid->setNamedAddress(QStringLiteral("FEkInputRouting/"));
    window->show();
    api->attach(window.get(), kCompositeConsoleChannel);
    ParamAddress address;
    // The number of the bus is looked up by name, so the test does not rely on the order of the
    // routing parameters. Key 3 counts from 0 and is bus 4.
    ASSERT_TRUE(resolveParamName(address, "kInputRouting", "kRoutingBus4"));
    const int bus4 = address.param;
    QTest::mousePress(grid, Qt::LeftButton, {}, grid->routerChild(3)->rect().center());
    // Asked while the button is still down: the bus has to go out at the press, and a check after
    // the release could not tell the difference.
    EXPECT_TRUE(consoleHolds(kInputRouting, bus4, kCompositeConsoleChannel, 1));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, grid->routerChild(3)->rect().center());

    console().setValueAtConsole(kInputRouting, bus4, kCompositeConsoleChannel, 0);
    EXPECT_TRUE(shows([&] { return !grid->routerChild(3)->isOn(); }));
}

TEST_F(CompositeConsoleTest, TheTimeDisplayShowsTheConsolesClockAndIgnoresCutMessages)
{
    // Two clocks are moved by hand: this one times the display's requests, consoleClock the
    // console's sending. It is a local variable, so the api must let go of it before the test
    // ends.
    TManualApiClock apiClock;
    api->setApiClock(&apiClock);
    auto* display = new CTimeDisplay(window.get(), "timeDisplay");
    display->resize(display->sizeHint());
    api->attach(window.get(), 0);
    console().setClockTime(std::array<uint8_t, 4>{1, 2, 3, 4});
    // One period on the console's clock and a poll, which lets the console send its next clock
    // message.
    const auto tick = [&] {
        consoleClock.advance(CConsoleEmulator::kClockPeriodMicros);
        console().poll();
    };
    // Shown, the display asks for the clock, and again every 8 s (on its clock) while shown, so
    // the console keeps sending however long its clock data take to arrive.
    window->show();
    EXPECT_TRUE(shows([&] {
        tick();
        // One millisecond past the repeat time, so each pass makes a new request due;
        // updateIfNeeded then handles what is pending.
        apiClock.advance(CTimeDisplay::kRequestRepeatMs + 1);
        display->updateIfNeeded();
        return display->text() == QStringLiteral("01:02:03.04");
    }));
    // Nothing is pending at this point, which is the starting count for the check at the end.
    ASSERT_EQ(display->repaintNeeded(), 0);

    // Cut on the wire, a clock message is not taken; the next whole one is.
    console().setClockTime(std::array<uint8_t, 4>{5, 6, 7, 8});
    // Has to be arranged before the tick, since it acts on the next message sent.
    console().truncateNext(1, 9);
    tick();
    // Differs from the cut time in its last byte alone, so a 9 at index 4 can only come from the
    // whole message.
    console().setClockTime(std::array<uint8_t, 4>{5, 6, 7, 9});
    // updateIfNeeded is left out of this loop on purpose: it would clear the pending repaint that
    // is counted next.
    EXPECT_TRUE(shows([&] {
        tick();
        return display->clockRecord().bytes[4] == 9;
    }));
    EXPECT_EQ(display->repaintNeeded(), 1) << "the cut message was never taken";
    // The display goes first and the clock after it, so that the display never outlives the clock
    // set for it. Deleting it also takes it out of the window's children, so it is not deleted
    // twice.
    delete display;
    api->setApiClock(nullptr);
}

} // namespace
