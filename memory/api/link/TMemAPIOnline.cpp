// The online state of the console link: the user's choice, the console's presence kept by its
// heartbeat and a watchdog, the announcement of both, the pause between bulk blocks and the
// slot of the response waiter.

#include "memory/api/cells/ApiCells.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/link/TParamChangeResponeHandler.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/TMarshallEvent.h"

namespace {

// The console counts as gone this long after its last heartbeat.
constexpr int64_t kHeartbeatWatchdogMs = 10000;
constexpr int kSysexIntervalMaxMs = 300;

} // namespace

void TMemAPIBasic::setOnline(bool on)
{
    if (m_online.exchange(on, std::memory_order_acq_rel) == on)
        return;
    // A link that stopped beating for good (another device behind the port) gets its rounds
    // again once the user switches it off and on; a console that beats is heard again at once.
    if (!on)
        forgetHeartbeat();
    if (!isClosing())
        emit onlineChanged(on);
    updateOnlineState();
}

void TMemAPIBasic::toggleOnlineState() { setOnline(!isOnline()); }

void TMemAPIBasic::connectOnlineChanged(QObject* receiver, const char* slot)
{
    connect(this, SIGNAL(onlineChanged(bool)), receiver, slot);
}

void TMemAPIBasic::setHardOnline()
{
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &TMemAPIBasic::hardOnlineCallback);
        return;
    }
    if (isClosing()) {
        if (m_watchdog)
            m_watchdog->stop();
        return;
    }
    if (!m_watchdog)
        m_watchdog = apiClock().createTimer([this] { setHardOffline(); });
    m_watchdog->stop();
    // A console silent when the link changed (switched offline and on, another port) is back too:
    // it may have been switched off meanwhile as well.
    const bool silentAcross = m_silentAcrossLinkChange.exchange(false, std::memory_order_acq_rel);
    const bool back = isHeartbeatStopped() || silentAcross;
    m_heartbeatHeard.store(true, std::memory_order_release);
    emit mixerOnline();
    m_watchdog->start(kHeartbeatWatchdogMs);
    startAutomixBlink();
    if (!m_consolePresent.exchange(true, std::memory_order_acq_rel)) {
        updateOnlineState();
        if (back)
            noteHeartbeatBack();
    }
}

void TMemAPIBasic::portsChanging()
{
    std::lock_guard lock(m_mutex);
    m_deviceChanges.fetch_add(1, std::memory_order_acq_rel);
}

void TMemAPIBasic::portsChanged()
{
    // Once more for a port object that tells only the change made.
    portsChanging();
    forgetHeartbeat();
    noteOtherDevice();
}

bool TMemAPIBasic::endSynchronisationOfferOf(uint64_t device)
{
    std::lock_guard lock(m_mutex);
    if (deviceChanges() != device || synchronisationOffer() == 0)
        return false;
    endSynchronisationOffer();
    return true;
}

void TMemAPIBasic::forgetHeartbeat()
{
    if (isHeartbeatStopped())
        m_silentAcrossLinkChange.store(true, std::memory_order_release);
    m_heartbeatHeard.store(false, std::memory_order_release);
}

void TMemAPIBasic::postSynchronisationOffer()
{
    TMarshallEvent::post(this, &TMemAPIBasic::synchronisationOfferCallback);
}

void TMemAPIBasic::synchronisationOfferCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api); memoryApi && !memoryApi->isClosing())
        memoryApi->askSynchronisationOffer();
}

void TMemAPIBasic::setHardOffline()
{
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &TMemAPIBasic::hardOfflineCallback);
        return;
    }
    if (m_consolePresent.exchange(false, std::memory_order_acq_rel))
        updateOnlineState();
}

void TMemAPIBasic::hardOnlineCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api))
        memoryApi->setHardOnline();
}

void TMemAPIBasic::hardOfflineCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api))
        memoryApi->setHardOffline();
}

void TMemAPIBasic::updateOnlineState()
{
    if (isClosing())
        return;
    const bool usable = isOnline() && isConsolePresent();
    emit onlineStateChanged(usable);
    if (usable) {
        requestAutomixInfo();
        requestCurrentFs();
    }
    toggleAutomixOnOffState();
}

void TMemAPIBasic::applySyncMode()
{
    if (isOnline() && isConsolePresent())
        return;
    int rate = getValue(kSetupDIOParam, kDIOWcMaster, 0);
    if (rate < 0 || rate > kDIOWcMasterLastRate)
        rate = kCurrentFs48k;
    setValue(kBackupCurrentFs, kCurrentFs, 0, rate, allFlagsButTransmit(), 0);
}

void TMemAPIBasic::setSysexInterval(int ms)
{
    if (ms >= 0 && ms <= kSysexIntervalMaxMs)
        m_sysexInterval.store(ms, std::memory_order_release);
}

void TMemAPIBasic::forceSurroundModeChange()
{
    if (isClosing())
        return;
    const bool surround = m_options.has(kOptionSoundMode);
    emit surroundModeChanged(surround ? kSoundSurround : kSoundStereo);
    if (surround)
        emit surroundModeActivated();
    else
        emit stereoModeActivated();
}

void TMemAPIBasic::setApiClock(IApiClock* clock)
{
    m_clock.store(clock ? clock : &steadyApiClock(), std::memory_order_release);
}

void TMemAPIBasic::setResponseWaiter(TParamChangeResponeHandler* waiter)
{
    std::lock_guard lock(m_mutex);
    m_responseWaiter = waiter;
}

void TMemAPIBasic::withdrawResponseWaiter(TParamChangeResponeHandler* waiter)
{
    std::lock_guard lock(m_mutex);
    if (m_responseWaiter == waiter)
        m_responseWaiter = nullptr;
}

bool TMemAPIBasic::completeResponseWaiter(int mode, int key1, int key2, int key3, int code,
                                          const std::function<std::vector<int32_t>()>& values)
{
    std::lock_guard lock(m_mutex);
    if (!m_responseWaiter || !m_responseWaiter->waitsFor(mode, key1, key2, key3))
        return false;
    m_responseWaiter->complete(code, values ? values() : std::vector<int32_t>{});
    return true;
}

void TMemAPIBasic::cancelResponseWaiter(int code)
{
    std::lock_guard lock(m_mutex);
    if (m_responseWaiter)
        m_responseWaiter->complete(code);
}
