#pragma once
// The meter hub: the console sends meter data only for the meters the editor asks for, and
// only for a while. The hub keeps one element per meter a widget shows (488 slots), asks the
// console for every requested block every 8 s, spreads each meter message over its elements,
// and every 100 ms lets each changed element hand its latest values to its widgets. It follows
// the console's meter setup (peak hold, input and output meter point) and stops while a
// transfer or a file operation runs (suspension).
//
// Threads: meter data arrives on the MIDI thread and touches element values only, each under
// its element's mutex. Requests go out from any thread under the hub's own mutex, which is
// always taken inside the API mutex (registrations arrive while the API binds a window under it).
// Timers run and the refresh is emitted on the GUI thread; other threads post those steps
// there. Owned by the memory API; lives on the GUI thread.

#include "memory/api/binding/TObserverProxy.h"

#include <QMap>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class CSimpleNotifier;
class IApiTimer;
class TMemAPIBasic;
class TMemProxyBasic;

// One meter (element, point, channel): the highest (gain reduction: lowest) value that arrived
// since the last update, and the held peak. A meter value is a pair of 7-bit bytes compared m1
// first.
class CMeterObserverElement final : public TObserverProxy
{
    Q_OBJECT

public:
    explicit CMeterObserverElement(bool reverse);

    bool isReverse() const { return m_reverse; }
    // One meter pair, MIDI thread.
    void notify(const UINT8* pair) override;
    // Current pair and held pair, as the next update would hand them out.
    std::array<UINT8, 4> values() const;
    void markChanged();

public slots:
    void peakHoldChange(int on);
    void positionChange(int position);
    void resetMeter();
    // GUI thread: hands (current, held) to the widgets when changed, then rests.
    void updateMeter();

private:
    void rest();

    const bool m_reverse;
    mutable std::recursive_mutex m_mutex;
    std::array<UINT8, 2> m_current{};
    std::array<UINT8, 2> m_held{};
    int m_peakHold = 0;
    int m_position = 0;
    bool m_changed = true;
    bool m_received = false;
    std::array<UINT8, 4> m_emitted{}; // GUI thread: the bytes of the last trigger
};

class TMeterObserverProxy final : public TObserverProxy
{
    Q_OBJECT

public:
    static constexpr int kSlotCount = 488;
    static constexpr int kRequestPeriodMs = 8000;
    static constexpr int kRefreshPeriodMs = 100;
    static constexpr int kPointChangeDelayMs = 200;

    // GUI thread, after the memory image is built: creates and attaches the meter setup's
    // notifiers.
    explicit TMeterObserverProxy(TMemAPIBasic& api);
    ~TMeterObserverProxy() override;

    // The slot of a meter; -1 for an element, point or channel without one.
    static int slotOf(int element, int point, int channel);
    // group << 24 | point << 16 | first channel << 8 | count; -1 without a slot.
    static int requestWord(int element, int point, int channel);

    // TMemAPIBasic::registerMeter. GUI thread.
    void registerMeter(bool on, TMemProxyBasic* widget, int element, int point, int channel);
    int meterUsers() const { return m_users.load(); }
    // One meter data message, as the console sent it (F0 ... F7). MIDI thread.
    void notify(const UINT8* message) override;
    CMeterObserverElement* element(int slot) const;

    // Switching and suspension; any thread.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled.load(); }
    void suspend();
    void resume();
    int suspensionCount() const { return m_suspended.load(); }

public slots:
    void postMeterRequest();
    void postMeterStopRequest();
    void updateMeter();
    void handlePeakHoldChanged(int);
    void handleMeterPointChanged(int);
    void handleResetMeter();
    void changeMeterPoint();

signals:
    void peakHoldChanged(int on);
    void inpPointChanged(int point);
    void outPointChanged(int point);
    void meterReset();
    void meterUpdate();

private:
    class THubLock;

    CMeterObserverElement* meterElement(int element, int point, int channel);
    void sendMeterRequest(int word);
    void sendWord(int word);
    bool active() const;
    void armRequestTimer();

    TMemAPIBasic& m_api;
    std::array<std::atomic<CMeterObserverElement*>, kSlotCount> m_slots{};
    mutable std::recursive_mutex m_mutex; // inside the API mutex (THubLock)
    QMap<int, int> m_wordUsers;           // guarded by m_mutex
    std::atomic<int> m_users{0};
    std::atomic<bool> m_enabled{true};
    std::atomic<int> m_suspended{0};
    std::atomic<bool> m_updatePosted{false};
    CSimpleNotifier* m_peakHold = nullptr;
    CSimpleNotifier* m_inputPoint = nullptr;
    CSimpleNotifier* m_outputPoint = nullptr;
    // GUI thread only.
    std::unique_ptr<IApiTimer> m_requestTimer;
    std::unique_ptr<IApiTimer> m_refreshTimer;
    std::unique_ptr<IApiTimer> m_pointTimer;
};
