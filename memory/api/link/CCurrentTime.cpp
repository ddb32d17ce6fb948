#include "memory/api/link/CCurrentTime.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TObserverRegistry.h"

#include <atomic>

namespace {

// F0 mk 1n md 0C 22 f t0 t1 t2 t3 F7: the five bytes from f on.
constexpr int kClockBytesOffset = 6;

// Every clock object of the process counts from the last request any of them made, so one
// request postpones the repeat of all. Read and written on the GUI thread.
std::atomic<int64_t> g_lastRequestMs{0};

} // namespace

CCurrentTime::CCurrentTime(TMemAPIBasic* api, QObject* receiver, const char* slot)
    : CSimpleNotifier(receiver),
      m_api(api)
{
    if (slot)
        connect(this, SIGNAL(valueChanged(int)), receiver, slot);
    if (!m_api)
        return;
    request();
    m_timer = m_api->apiClock().createTimer([this] { tick(); });
    m_timer->start(kSilentRepeatMs);
}

CCurrentTime::~CCurrentTime()
{
    m_timer.reset();
    if (m_api)
        m_api->removeObserver(this, kClockKey);
}

void CCurrentTime::request()
{
    g_lastRequestMs.store(m_api->apiClock().nowMs());
    m_api->setTimeRequest(true, this);
}

void CCurrentTime::tick()
{
    // While the data flows, this tick repeats the request: the messages themselves need not
    // wake the GUI thread for it.
    if (!m_arrived.exchange(false) || m_api->apiClock().nowMs() - g_lastRequestMs.load() > kFlowingRepeatMs)
        request();
    m_timer->start(kSilentRepeatMs);
}

void CCurrentTime::process(const UINT8* data, int kind, UInt32)
{
    if (data && kind == 0) {
        std::array<UINT8, 5> bytes{};
        std::copy_n(data + kClockBytesOffset, bytes.size(), bytes.begin());
        bool changed = false;
        {
            std::lock_guard lock(m_bytesMutex);
            changed = bytes != m_bytes;
            m_bytes = bytes;
        }
        if (changed) {
            const int value = bytes[0] != 0 ? 0 : bytes[1] << 24 | bytes[2] << 16 | bytes[3] << 8 | bytes[4];
            m_clockValue.store(value);
            emit valueChanged(value);
            emit valueChangedObj(value, this);
        }
        m_arrived.store(true);
    }
    if (!m_api || !isGuiThread())
        return;
    if (m_api->apiClock().nowMs() - g_lastRequestMs.load() > kFlowingRepeatMs)
        request();
}
