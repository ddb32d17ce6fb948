#pragma once
// The memory API wired to the console emulator as the editor object wires it: the host's MIDI
// services with the emulator's port pair, the port object and the event filter. What the API
// sends reaches the emulator as bytes; what the emulator sends comes back on the host's MIDI
// thread.

#include "LinkTestSupport.h"

#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/api/cells/TMemAPI.h"
#include "emulator/CConsoleEndpoint.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"

#include <functional>
#include <memory>

class EmulatorLink
{
public:
    using Device = std::function<std::shared_ptr<TMidiEndpoint>(std::shared_ptr<CConsoleEndpoint>)>;

    // The emulator starts without a heartbeat. reader, when given, stands between the port
    // object and the memory API. device, when given, makes what the host's ports talk to from
    // the emulator's endpoint (one that passes the bytes on to it).
    bool connect(TMemAPI& api, IConsoleClock& consoleClock, TMIDIReaderRefConInterface* reader = nullptr,
                 const Device& device = {})
    {
        services = new CMidiServices;
        endpoint = std::make_shared<CConsoleEndpoint>(consoleClock);
        endpoint->emulator().setHeartbeatPeriod(0);
        attached = device ? device(endpoint) : endpoint;
        const CMidiServices::PortPair pair = services->addPortPair("KR7310 Console", attached);
        editor.host = static_cast<IMPPortEnumerator*>(services);
        editor.api = &api;
        auto* port = new TInputOutput(&editor, services);
        port->setReader(reader ? reader : &api, &api);
        port->setPorts(toQUuid(services->port(pair.input)->id), toQUuid(services->port(pair.output)->id));
        if (!port->isPortOpen(false) || !port->isPortOpen(true)) {
            delete port;
            return false;
        }
        api.setMidiPort(port);
        filter = new CompIMPEventFilter(nullptr, &editor);
        filter->init();
        filter->setReceiver(port);
        return SUCCEEDED(services->addEventFilter(filter, kMPConnectSysEx));
    }
    // As the host's disconnect: no console message reaches the memory API any more. True when
    // the filter was there and went.
    bool disconnect()
    {
        if (!filter)
            return true;
        const bool removed = services->removeEventFilter(filter);
        filter->setReceiver(nullptr);
        const bool released = filter->Release() == 0;
        filter = nullptr;
        return removed && released;
    }
    // After the memory API is gone: true when nothing else held the services.
    bool release()
    {
        const bool last = !services || services->Release() == 0;
        services = nullptr;
        return last;
    }

    CConsoleEmulator& console() { return endpoint->emulator(); }

    CMidiServices* services = nullptr;
    std::shared_ptr<CConsoleEndpoint> endpoint;
    std::shared_ptr<TMidiEndpoint> attached;
    FakeEditorObject editor;
    CompIMPEventFilter* filter = nullptr;
};
