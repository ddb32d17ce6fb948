// The Timecode Counter against the console emulator: shown, it asks the console for its clock and
// shows it, asks again every 8 s on the memory API's clock, and stops the clock when it closes.

#include "tests/support/ShellConsoleFixture.h"

#include "memory/api/cells/TApiClock.h"
#include "shell/TEditorShell.h"
#include "shell/TimeDisplayWindow.h"
#include "widgets/controls/CTimeDisplay.h"
#include "windows/console/TimeDisplay.h"

#include <QMdiArea>
#include <QPointer>

namespace {

class TimeDisplayConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        api->setApiClock(&apiClock);
        workspace.show();
        joinTimeDisplay(*shell);
        console().setClockTime(std::array<uint8_t, 4>{1, 2, 3, 4});
    }
    // The console's clock moves on by one period of its clock data.
    void tick()
    {
        consoleClock.advance(CConsoleEmulator::kClockPeriodMicros);
        console().poll();
    }
    // Messages the console took, once the editor's have arrived.
    bool consoleTook(int count)
    {
        return shows([&] { return console().receivedCount() == count; });
    }

    TManualApiClock apiClock;
};

TEST_F(TimeDisplayConsoleTest, TheCounterKeepsTheConsolesClockComingWhileItIsOpen)
{
    const int before = console().receivedCount();
    auto* window = qobject_cast<TimeDisplay*>(shell->editor_timecode());
    ASSERT_NE(window, nullptr);
    CTimeDisplay* display = window->timeDisplay();
    EXPECT_TRUE(consoleTook(before + 1)) << "the time request";

    // The clock data arrive; the memory API repaints the counter once its period has passed.
    EXPECT_TRUE(shows([&] {
        tick();
        apiClock.advance(display->updatePeriodMs() + 1);
        return display->text() == QStringLiteral("01:02:03.04");
    }));
    // Asked again once 8 s have passed on the API's clock, at the next clock data.
    const int asked = console().receivedCount();
    apiClock.advance(CTimeDisplay::kRequestRepeatMs + 1);
    console().setClockTime(std::array<uint8_t, 4>{1, 2, 3, 5});
    EXPECT_TRUE(shows([&] {
        tick();
        return console().receivedCount() == asked + 1;
    }));

    // Closed: the request ends, and the API holds no display.
    const int open = console().receivedCount();
    QPointer<TimeDisplay> closing = window;
    shell->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(consoleTook(open + 1)) << "the request's end";
    EXPECT_EQ(api->timeDisplay(), nullptr);
    tick();
    QCoreApplication::processEvents();
}

TEST_F(TimeDisplayConsoleTest, TheCounterRunsWithTheConsolesTransport)
{
    auto* window = qobject_cast<TimeDisplay*>(shell->editor_timecode());
    ASSERT_NE(window, nullptr);
    CTimeDisplay* display = window->timeDisplay();
    // The counter as it shows once the clock data of the console's present time have arrived.
    const auto counterShows = [&](const QString& text) {
        return shows([&] {
            tick();
            apiClock.advance(display->updatePeriodMs() + 1);
            return display->text() == text;
        });
    };
    console().locateTransport(0);
    EXPECT_TRUE(counterShows(QStringLiteral("00:00:00.00")));

    console().startTransport();
    const int64_t started = consoleClock.nowMicros();
    // 1.5 s at 30 frames a second, give or take the clock data in between.
    EXPECT_TRUE(shows([&] {
        tick();
        apiClock.advance(display->updatePeriodMs() + 1);
        return consoleClock.nowMicros() - started >= 1'500'000;
    }));
    console().stopTransport();
    const int64_t position = console().transportPosition();
    const QString stopped = QString::asprintf("00:00:%02d.%02d", int(position / 1'000'000),
                                              int(position % 1'000'000 * 30 / 1'000'000));
    EXPECT_TRUE(counterShows(stopped));
    EXPECT_NE(stopped, QStringLiteral("00:00:00.00"));
    consoleClock.advance(2'000'000);
    EXPECT_TRUE(counterShows(stopped)) << "a stopped transport holds the counter";
}

} // namespace
