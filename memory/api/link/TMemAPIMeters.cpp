// Meters and the console clock as the memory API offers them: the meter hub, created with the
// first meter, and the clock request.

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/wire/SysexMessage.h"

void TMemAPIBasic::registerMeter(bool on, TMemProxyBasic* widget, int element, int point, int channel)
{
    if (isClosing())
        return;
    TMeterObserverProxy* hub = meterHub();
    if (!hub) {
        if (!on)
            return;
        hub = new TMeterObserverProxy(*this);
        m_meterHub.store(hub, std::memory_order_release);
        // The user may have turned the meters off before any meter was shown.
        if (!metersEnabled())
            hub->setEnabled(false);
    }
    hub->registerMeter(on, widget, element, point, channel);
}

void TMemAPIBasic::setMetersEnabled(bool on)
{
    m_metersEnabled.store(on, std::memory_order_release);
    if (TMeterObserverProxy* hub = meterHub())
        hub->setEnabled(on);
}

void TMemAPIBasic::suspendMeters()
{
    if (TMeterObserverProxy* hub = meterHub())
        hub->suspend();
}

void TMemAPIBasic::resumeMeters()
{
    if (TMeterObserverProxy* hub = meterHub())
        hub->resume();
}

void TMemAPIBasic::deleteMeterHub()
{
    // The registry no longer holds it (cleared at shutdown); its elements and notifiers go
    // with it.
    delete m_meterHub.exchange(nullptr, std::memory_order_acq_rel);
}

void TMemAPIBasic::setTimeRequest(bool on, TMemProxyBasic* receiver)
{
    uint8_t message[NS_Sysex::kSysexShortCapacity];
    sendMessage(NS_Sysex::buildClockRequest(message, sessionOptions().deviceNumber(), NS_Sysex::ClockRequest{on}),
                message);
    removeObserver(receiver, kClockKey);
    if (on)
        addObserver(receiver, kClockKey, nullptr, true);
}
