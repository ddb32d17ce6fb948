// A host's synchronise command with nobody at it (SyncOption::kUnattended), and the host's user
// back at it: the editor object connected as the stand-in host connects it, its own shell and
// menus asking through the dialog seam, its clock and the console's moved by the test. A console
// that comes back from a silence switched off meanwhile is asked about as the host's latest call
// says.

#include "PluginTestSupport.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/MemAPITask.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/MPInterfaces.h"
#include "tests/support/AnsweringDialogs.h"

#include <chrono>
#include <future>
#include <vector>

namespace {

class UnattendedHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.console->emulator().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
        ASSERT_EQ(editor.connect(), S_OK);
        api = editor.api();
        ASSERT_NE(api, nullptr);
        api->setApiClock(&clock);
        api->setDialogRunner(&dialogs);
        dialogs.failUnexpectedBoxes();
        services = editor.query<IMPServices>(IID_IMPServices);
        ASSERT_NE(services, nullptr);
    }
    void TearDown() override
    {
        if (services)
            services->Release();
        editor.release();
    }
    CConsoleEmulator& console() { return host.console->emulator(); }
    // Time passing at both ends once the MIDI thread has delivered what was due.
    void passTime(int64_t ms)
    {
        host.services->waitForIdle(std::chrono::milliseconds(20));
        QCoreApplication::processEvents();
        clock.advance(ms);
        host.clock.advance(ms * 1000);
        console().poll();
        QCoreApplication::processEvents();
    }
    // Until nothing is on the way either way and nothing waits for the console, for half a second
    // of the test's time in a row.
    bool untilBothEndsRest()
    {
        int quiet = 0;
        int lastReceived = -1;
        for (int step = 0; step < 6'000; ++step) {
            const int received = console().receivedCount();
            const bool idle = host.services->waitForIdle(std::chrono::milliseconds(0))
                && api->changeDispatcher()->isIdle() && console().nextDueMicros(false) < 0 && !api->isConfirming();
            quiet = idle && received == lastReceived ? quiet + 1 : 0;
            lastReceived = received;
            if (quiet >= 50)
                return true;
            passTime(10);
        }
        return false;
    }
    bool until(const std::function<bool()>& done, int64_t mostMs)
    {
        for (int64_t ms = 0; ms < mostMs && !done(); ms += 10)
            passTime(10);
        return done();
    }
    // The host's synchronise command of the current memory from the console, from a worker as the
    // stand-in host runs it.
    HRESULT synchronize(int option)
    {
        std::future<HRESULT> result = std::async(std::launch::async, [this, option] {
            return services->synchronize(false, nullptr, SyncOption::kCurrent | option);
        });
        while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            passTime(2);
        return result.get();
    }
    TestHost host;
    TManualApiClock clock;
    CAnsweringDialogs dialogs;
    EditorHandle editor{host};
    TMemAPI* api = nullptr;
    IMPServices* services = nullptr;
};

// A fader at 600 at both ends; then the console goes silent for the watchdog's time, is
// switched off and on (its power-on values) and beats again. Asked, the user says No.
TEST_F(UnattendedHost, AConsoleBackFromSilenceIsAskedAboutAsTheHostsLatestCallSays)
{
    struct Case
    {
        const char* what;
        std::vector<int> calls; // the options of the host's synchronise calls, in order
        bool asked;
    };
    const Case kCases[] = {
        {"an unattended call", {SyncOption::kUnattended}, false},
        {"an attended call after an unattended one", {SyncOption::kUnattended, 0}, true},
        {"an unattended call after an attended one", {0, SyncOption::kUnattended}, false},
    };
    int channel = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A channel of its own: a cell found apart before is no witness of a later return.
        ++channel;
        const size_t before = dialogs.runs().size();
        for (const int option : c.calls)
            ASSERT_EQ(synchronize(option), S_OK);
        ASSERT_TRUE(until([&] { return api->isConsolePresent(); }, 3'000));
        ASSERT_EQ(api->setValue(kInputFader, 0, channel, 600, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_TRUE(untilBothEndsRest());
        ASSERT_EQ(console().value(kInputFader, 0, channel), 600);

        console().setSilent(true);
        ASSERT_TRUE(until([&] { return !api->isConsolePresent(); }, 11'000));
        console().powerCycle();
        if (c.asked)
            dialogs.setNextAnswer(QMessageBox::No);
        console().setSilent(false);
        ASSERT_TRUE(until([&] { return api->isConsolePresent(); }, 3'000));
        ASSERT_TRUE(untilBothEndsRest());

        EXPECT_EQ(dialogs.runs().size() - before, c.asked ? 1u : 0u);
        if (c.asked && dialogs.runs().size() > before)
            EXPECT_TRUE(dialogs.runs().back().labels.join(QLatin1Char(' ')).contains(
                QStringLiteral("It may have been switched off.")));
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_EQ(api->getRawValue(kInputFader, 0, channel), 600) << "the editor keeps its values";
    }
}

} // namespace
