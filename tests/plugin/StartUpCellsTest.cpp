// The editor as a user starts it: the host connects the editor object to the console, shows its
// page and receives the console's memory. Afterwards the two ends hold the same value in every
// cell of the memory, not only in those the receive carried: a cell that no synchronisation
// moves is equal only where both ends started with the same value in it.

#include "PluginTestSupport.h"

#include "memory/api/cells/MemAPITask.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "platform/win/WinWindow.h"
#include "plugin/CompClassFactory.h"
#include "plugin/CompIPropertyPage.h"
#include "tests/support/CellNames.h"

#include <QMainWindow>
#include <QMdiArea>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

// Every cell of the memory, element by element, parameters outer, channels inner.
std::vector<std::vector<int32_t>> valuesOf(const CMixerMemory& memory)
{
    std::vector<std::vector<int32_t>> values(memory.elementCount());
    for (uint32_t e = 0; e < memory.elementCount(); ++e) {
        const CElement* element = memory.element(e);
        for (uint32_t p = 0; element && p < element->paramCount(); ++p)
            for (uint32_t c = 0; c < element->channelCount(); ++c)
                values[e].push_back(element->getValue(c, p));
    }
    return values;
}

// The host with the editor object connected and its page shown, as the stand-in host makes them;
// the console's heartbeat beats.
class StartUpCells : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.console->emulator().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
        ASSERT_EQ(editor.connect(), S_OK);
        IPropertyPage* created = nullptr;
        auto* factory = new CompIPropertyPageFactory;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_IPropertyPage, reinterpret_cast<void**>(&created)), S_OK);
        factory->Release();
        page = static_cast<CompIPropertyPage*>(created);
        IUnknown* object = editor.object->innerUnknown();
        ASSERT_EQ(page->SetObjects(1, &object), S_OK);
        const RECT rect{10, 20, 1010, 720};
        ASSERT_EQ(page->Activate(handleOf(&hostWindow), &rect, FALSE), S_OK);
        ASSERT_TRUE(processUntil([&] { return page->workspace() && !page->workspace()->subWindowList().isEmpty(); }));
    }
    void TearDown() override
    {
        if (!page)
            return;
        page->Deactivate();
        processUntil([] { return true; });
        page->SetObjects(0, nullptr);
        page->Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The console's time moves on with the editor's, so that it beats as a console does.
    void passTime(std::chrono::milliseconds wait)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        host.clock.advance(std::chrono::microseconds(wait).count());
        host.console->emulator().poll();
        host.services->waitForIdle(wait);
    }

    // Until both ends rest: nothing on the way, nothing marked to send, no round open, for half a
    // second of the test's time in a row. False when they never do.
    bool untilBothEndsRest()
    {
        TMemAPI& api = *editor.api();
        int quiet = 0;
        int lastReceived = -1;
        for (int step = 0; step < 60'000; ++step) {
            const int received = host.console->emulator().receivedCount();
            const bool idle = host.services->waitForIdle(std::chrono::milliseconds(0))
                && api.changeDispatcher()->isIdle() && host.console->emulator().nextDueMicros(false) < 0
                && !api.isConfirming();
            quiet = idle && received == lastReceived ? quiet + 1 : 0;
            lastReceived = received;
            if (quiet >= 50)
                return true;
            passTime(std::chrono::milliseconds(10));
        }
        return false;
    }

    TestHost host;
    EditorHandle editor{host};
    QMainWindow hostWindow;
    CompIPropertyPage* page = nullptr;
};

TEST_F(StartUpCells, AfterTheStartUpReceiveBothEndsHoldEveryCellAlike)
{
    // The host's receive at its start, from a worker, as the stand-in host runs it.
    IMPServices* services = editor.query<IMPServices>(IID_IMPServices);
    ASSERT_NE(services, nullptr);
    std::future<HRESULT> received = std::async(std::launch::async, [services] {
        return services->synchronize(false, nullptr, SyncOption::kAll | SyncOption::kFollowsConsole);
    });
    while (received.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        passTime(std::chrono::milliseconds(2));
    EXPECT_EQ(received.get(), S_OK);
    services->Release();
    // The first exchanges after it (the console's heartbeat heard, the editor's rest) come and go.
    ASSERT_TRUE(untilBothEndsRest());

    // Each end's memory read in one hold of its own lock, the one after the other.
    TMemAPI& api = *editor.api();
    std::vector<std::vector<int32_t>> mine;
    {
        std::lock_guard lock(api);
        mine = valuesOf(*api.memory());
    }
    std::vector<std::vector<int32_t>> theirs;
    host.console->emulator().withMemory([&](CMixerMemory& memory) { theirs = valuesOf(memory); });
    ASSERT_EQ(mine.size(), theirs.size());
    std::vector<std::string> apart;
    for (uint32_t e = 0; e < mine.size(); ++e) {
        ASSERT_EQ(mine[e].size(), theirs[e].size()) << e;
        // The host window commands are the editor's own (its windows write their visibility
        // there): they never go to the console, which only ever reports its window keys in them.
        if (e == kHlvxWindow)
            continue;
        const auto channels = uint32_t(api.channelCount(int(e)));
        for (size_t i = 0; i < mine[e].size(); ++i)
            if (mine[e][i] != theirs[e][i])
                apart.push_back(cellName(e, uint32_t(i) / channels, uint32_t(i) % channels) + ": "
                                + std::to_string(mine[e][i]) + " / " + std::to_string(theirs[e][i]));
    }
    std::string listed;
    for (const std::string& cell : apart)
        listed += cell + "; ";
    EXPECT_TRUE(apart.empty()) << apart.size() << " cells apart (editor / console): " << listed;
}

} // namespace
