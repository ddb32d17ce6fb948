#pragma once
// The fixture of the controls' tests against the console emulator: a memory API whose port
// object talks through the host's MIDI services to the emulator, the editor's MIDI event filter
// on the way back, and a window to put controls in. A click leaves the editor as bytes on the
// wire and the console stores them; a change on the console comes back on the host's MIDI thread.

#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/memory/api/LinkTestSupport.h"

#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/TInputOutput.h"
#include "emulator/CConsoleEndpoint.h"
#include "emulator/ConsoleClock.h"
#include "platform/host/CImageServer.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"

#include <gtest/gtest.h>

class ConsoleControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        CImageServer::Instance();
        api.reset(createMemAPI(nullptr));
        services = new CMidiServices;
        endpoint = std::make_shared<CConsoleEndpoint>(consoleClock);
        console().setHeartbeatPeriod(0);
        const CMidiServices::PortPair pair = services->addPortPair("KR7310 Console", endpoint);
        editor.host = static_cast<IMPPortEnumerator*>(services);
        editor.api = api.get();
        auto* port = new TInputOutput(&editor, services);
        port->setReader(api.get(), api.get());
        port->setPorts(toQUuid(services->port(pair.input)->id), toQUuid(services->port(pair.output)->id));
        ASSERT_TRUE(port->isPortOpen(false) && port->isPortOpen(true));
        api->setMidiPort(port);
        filter = new CompIMPEventFilter(nullptr, &editor);
        filter->init();
        filter->setReceiver(port);
        ASSERT_TRUE(SUCCEEDED(services->addEventFilter(filter, kMPConnectSysEx)));
    }
    void TearDown() override
    {
        EXPECT_TRUE(services->removeEventFilter(filter));
        filter->setReceiver(nullptr);
        EXPECT_EQ(filter->Release(), 0u);
        window.reset();
        api.reset();
        EXPECT_EQ(services->Release(), 0u);
        QCoreApplication::processEvents();
        CImageServer::release();
        CAppServer::release();
    }

    CConsoleEmulator& console() { return endpoint->emulator(); }
    // The console stores the value (the editor's message reached it).
    bool consoleHolds(int element, int param, int channel, int value)
    {
        return waitFor([&] {
            QCoreApplication::processEvents();
            return console().value(uint32_t(element), uint32_t(param), uint32_t(channel)) == value;
        });
    }

    // The GUI thread shows what the console changed: waits for it, running the GUI's events.
    template <class Cond>
    static bool shows(Cond cond)
    {
        return waitFor([&] {
            QCoreApplication::processEvents();
            return cond();
        });
    }

    CManualConsoleClock consoleClock;
    std::unique_ptr<TMemAPI> api;
    CMidiServices* services = nullptr;
    std::shared_ptr<CConsoleEndpoint> endpoint;
    FakeEditorObject editor;
    CompIMPEventFilter* filter = nullptr;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};
