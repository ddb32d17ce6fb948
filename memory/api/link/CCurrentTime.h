#pragma once
// The console's time for a window: the console sends its time code or clock only after it was
// asked and only for a while, so this notifier asks at its creation, asks again every second
// while nothing comes and about every 8 s while the data flows, and turns each clock message
// into one value: 0 when the console has no time, else the four 7-bit time bytes big-endian.
//
// Threads: created and destroyed on the GUI thread. Clock data reaches process on the thread
// that delivers it (the clock observer is direct), where valueChanged is emitted: receivers
// that touch widgets re-post their work; such a message never wakes the GUI thread itself.
// Requests and timers run on the GUI thread.

#include "memory/api/binding/CSimpleNotifier.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

class IApiTimer;

class CCurrentTime : public CSimpleNotifier
{
    Q_OBJECT

public:
    static constexpr int kSilentRepeatMs = 1000;
    static constexpr int kFlowingRepeatMs = 8000;

    // A child of receiver; slot, when given, receives valueChanged(int).
    CCurrentTime(TMemAPIBasic* api, QObject* receiver, const char* slot);
    ~CCurrentTime() override;

    // With a clock message (kind 0): its value, emitted when its bytes changed. Without: the
    // GUI thread's part only.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    // The last clock value.
    int clockValue() const { return m_clockValue.load(); }

private:
    void tick();
    void request();

    TMemAPIBasic* m_api;
    std::mutex m_bytesMutex;
    std::array<UINT8, 5> m_bytes{}; // f t0 t1 t2 t3, guarded by m_bytesMutex
    std::atomic<int> m_clockValue{0};
    std::atomic<bool> m_arrived{false};
    std::unique_ptr<IApiTimer> m_timer;
};
