#pragma once
// The editor connected to the console emulator through the host's MIDI services, the emulator
// driven in real time, for the benchmarks that run the two ends together.

#include "emulator/CConsoleTicker.h"
#include "memory/api/cells/TMemAPI.h"
#include "platform/host/CAppServer.h"
#include "tests/memory/api/EmulatorLinkSupport.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

// Counts the bytes the console's messages bring, then hands them to the memory API.
class CountingReader final : public TMIDIReaderRefConInterface
{
public:
    explicit CountingReader(TMemAPI& api) : m_api(api) {}
    int receive(int length, const uint8_t* message) override
    {
        bytes += length;
        return m_api.receive(length, message);
    }
    std::atomic<long long> bytes{0};

private:
    TMemAPI& m_api;
};

// The console as a device of its own: the editor's messages wait in the host's output and the
// console takes them on its own thread, as the real one does at the far end of its cable, not on
// the editor's thread that sent them (the emulator runs its rules and reports for each).
class DeviceThreadEndpoint final : public TMidiEndpoint
{
public:
    explicit DeviceThreadEndpoint(std::shared_ptr<CConsoleEndpoint> console) : m_console(std::move(console))
    {
        m_console->setReceiver([this](std::span<const std::uint8_t> message) { deliver(message); });
        m_thread = std::thread([this] { run(); });
    }
    ~DeviceThreadEndpoint() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
        m_console->setReceiver({});
    }
    void send(std::span<const std::uint8_t> message) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.emplace_back(message.begin(), message.end());
        }
        m_wake.notify_all();
    }
    // Nothing sent waits or is being taken.
    bool idle()
    {
        std::lock_guard lock(m_mutex);
        return m_queue.empty() && !m_taking;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            std::vector<std::uint8_t> message = std::move(m_queue.front());
            m_queue.pop_front();
            m_taking = true;
            lock.unlock();
            m_console->send(message);
            lock.lock();
            m_taking = false;
        }
    }

    std::shared_ptr<CConsoleEndpoint> m_console;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::vector<std::uint8_t>> m_queue; // guarded by m_mutex
    bool m_taking = false;                         // guarded by m_mutex
    bool m_stop = false;                           // guarded by m_mutex
    std::thread m_thread;
};

inline double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The memory API, its link and the emulator, made and taken down in the program's order.
struct Link
{
    // consoleThread: the console takes the editor's messages on a thread of its own.
    explicit Link(int wireRate, bool consoleThread = false)
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        reader = std::make_unique<CountingReader>(*api);
        EmulatorLink::Device device;
        if (consoleThread) {
            device = [this](std::shared_ptr<CConsoleEndpoint> console) {
                auto relay = std::make_shared<DeviceThreadEndpoint>(std::move(console));
                relayed = relay.get();
                return relay;
            };
        }
        link.connect(*api, consoleClock, reader.get(), device);
        link.console().setWireRate(wireRate);
        ticker = std::make_unique<CConsoleTicker>(link.console());
    }
    ~Link()
    {
        ticker.reset();
        link.disconnect();
        api.reset();
        link.endpoint.reset();
        link.release();
        relayed = nullptr;
        link.attached.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    // Runs the receive on its own thread while the GUI thread keeps its events going.
    int receive(bool allLibraries = false)
    {
        std::future<int> result = std::async(
            std::launch::async, [this, allLibraries] { return api->runBulk(true, allLibraries, nullptr, nullptr); });
        while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return result.get();
    }

    // Nothing the editor sent waits for the console.
    bool consoleTookAll() { return !relayed || relayed->idle(); }

    CSteadyConsoleClock consoleClock;
    DeviceThreadEndpoint* relayed = nullptr; // the link's, while it lasts
    std::unique_ptr<TMemAPI> api;
    std::unique_ptr<CountingReader> reader;
    EmulatorLink link;
    std::unique_ptr<CConsoleTicker> ticker;
};
