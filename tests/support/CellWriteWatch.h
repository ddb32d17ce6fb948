#pragma once
// An observer registry for tests that need a moment inside a call which writes cells: it runs its
// work once, when the cell is notified on the thread that made the watch (the one that calls,
// and writes the cell itself). The change worker's notices of the same cell, on its own thread,
// come whenever it sweeps, and are let pass. Installed with TMemAPIBasic::setObserverRegistry.

#include "memory/api/binding/IObserverRegistry.h"

#include <array>
#include <functional>
#include <thread>
#include <utility>

class CellWriteWatch final : public IObserverRegistry
{
public:
    CellWriteWatch(UInt32 key, std::function<void()> work) : m_key(key), m_work(std::move(work)) {}
    bool hasObserver(UInt32 key) const override { return key == m_key; }
    void notifyObserver(UInt32 key, const UINT8*) override
    {
        if (key == m_key && std::this_thread::get_id() == m_writer && m_work)
            std::exchange(m_work, nullptr)();
    }
    void clear() override {}

private:
    UInt32 m_key;
    std::thread::id m_writer = std::this_thread::get_id();
    std::function<void()> m_work;
};

// What reaches the session at the watched moment, as rows of a case table: nothing, or a value
// the console reports for a cell that holds held (one that differs from it).
struct ArrivingReport
{
    const char* what;
    int reported; // -1: nothing
};

inline std::array<ArrivingReport, 2> arrivingReports(int held)
{
    return {{{"nothing arrives", -1}, {"the console reports a value", held == 555 ? 556 : 555}}};
}
