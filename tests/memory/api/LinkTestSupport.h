#pragma once
// Stand-ins for the editor side of the console link in tests: the editor object as the port
// object and the event filter see it, and a memory API that records what reaches its decoder.

#include "memory/api/link/IMIDIEditorObject.h"
#include "memory/api/link/TMIDIReaderRefConInterface.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The receiver seam as the memory API implements it: every message it is handed, with the
// thread it came on; optionally a hook that decodes it.
class RecordingReader final : public TMIDIReaderRefConInterface, public IMIDIOnlineSwitch
{
public:
    using Message = std::vector<uint8_t>;

    int receive(int length, const uint8_t* message) override
    {
        Message copy(message, message + length);
        if (decode)
            decode(copy);
        {
            std::lock_guard lock(m_lock);
            m_messages.push_back(std::move(copy));
            m_threads.push_back(std::this_thread::get_id());
            m_burstDepths.push_back(burstDepth.load());
        }
        m_changed.notify_all();
        return length;
    }
    bool isOnline() const override { return online.load(); }
    void beginReceiveBurst() override
    {
        ++burstDepth;
        ++bursts;
    }
    void endReceiveBurst() override { --burstDepth; }
    void portsChanged() override
    {
        ++portsChanges;
        if (onPortsChanged)
            onPortsChanged();
    }
    void portsChanging() override
    {
        ++portsChangings;
        if (onPortsChanging)
            onPortsChanging();
    }

    std::vector<Message> messages() const
    {
        std::lock_guard lock(m_lock);
        return m_messages;
    }
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard lock(m_lock);
        return m_threads;
    }
    // How many bursts were open when each message arrived.
    std::vector<int> burstDepths() const
    {
        std::lock_guard lock(m_lock);
        return m_burstDepths;
    }
    bool waitFor(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const
    {
        std::unique_lock lock(m_lock);
        return m_changed.wait_for(lock, timeout, [&] { return m_messages.size() >= count; });
    }

    std::atomic<bool> online{true};
    std::atomic<int> burstDepth{0};
    std::atomic<int> bursts{0};
    std::atomic<int> portsChanges{0};
    std::atomic<int> portsChangings{0};
    std::function<void()> onPortsChanged;
    std::function<void()> onPortsChanging;
    std::function<void(const Message&)> decode;

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<Message> m_messages;
    std::vector<std::thread::id> m_threads;
    std::vector<int> m_burstDepths;
};

// The editor object: a host connection, a client identity and, once made, the memory API.
class FakeEditorObject final : public IMIDIEditorObject, public IUnknown
{
public:
    static constexpr CLSID kClassId{0x6B1D2C3E, 0x4F50, 0x4A61, {0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9}};

    IUnknown* hostConnection() override { return host; }
    const CLSID& clientId() const override { return kClassId; }
    IUnknown* clientUnknown() override { return this; }
    TMIDIReaderRefConInterface* memAPI() override { return api; }

    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    IUnknown* host = nullptr;
    TMIDIReaderRefConInterface* api = nullptr;
};
