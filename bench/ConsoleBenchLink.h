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
#include <ctime>
#include <future>
#include <memory>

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

inline double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The memory API, its link and the emulator, made and taken down in the program's order.
struct Link
{
    explicit Link(int wireRate)
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        reader = std::make_unique<CountingReader>(*api);
        link.connect(*api, consoleClock, reader.get());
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

    CSteadyConsoleClock consoleClock;
    std::unique_ptr<TMemAPI> api;
    std::unique_ptr<CountingReader> reader;
    EmulatorLink link;
    std::unique_ptr<CConsoleTicker> ticker;
};
