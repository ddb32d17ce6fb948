#pragma once
// Stand-ins for the neighbours of the memory API: a MIDI port that keeps what is sent, an
// observer registry that counts notifications, and a memory API made ready for a test.

#include "memory/api/cells/IApiServices.h"
#include "memory/api/binding/IObserverRegistry.h"
#include "memory/api/cells/MemAPITask.h"
#include "memory/api/link/TMIDIProxyInOut.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/CElement.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"
#include "tests/support/AnsweringDialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

using Cell = std::tuple<int, int, int>; // element, parameter, channel

// Mirrors every change onto the other channel of the stereo pair, as pair rules do.
inline bool mirrorToPartner(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    elements[change.element]->setDirect(uint32_t(change.element), uint32_t(change.channel ^ 1), uint32_t(change.param),
                                        change.value, flags);
    return true;
}

// Keeps every parameter change it is asked to send, decoded back from the wire bytes.
class RecordingPort : public TMIDIProxyInOut
{
public:
    struct Sent
    {
        Cell cell;
        int32_t value;
    };

    int receive(int length, const uint8_t*) override { return length; }
    bool send(int length, const uint8_t* message) override
    {
        const NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(message, length, 0);
        std::lock_guard lock(m_mutex);
        if (const auto* change = std::get_if<NS_Sysex::ParameterChange>(&parsed))
            m_sent.push_back(
                {Cell{change->cell.elementIndex(), change->cell.parameter, change->cell.channel}, change->value(0)});
        else if (const auto* pair = std::get_if<NS_Sysex::PairFunction>(&parsed))
            m_pairs.push_back(*pair);
        else
            ++m_other;
        return true;
    }
    QUuid selectedPort(bool) const override { return {}; }
    void setPorts(const QUuid&, const QUuid&) override {}

    std::vector<Sent> sent() const
    {
        std::lock_guard lock(m_mutex);
        return m_sent;
    }
    std::vector<int32_t> valuesSentFor(const Cell& cell) const
    {
        std::vector<int32_t> values;
        for (const Sent& s : sent())
            if (s.cell == cell)
                values.push_back(s.value);
        return values;
    }
    std::vector<NS_Sysex::PairFunction> pairs() const
    {
        std::lock_guard lock(m_mutex);
        return m_pairs;
    }
    int otherMessages() const
    {
        std::lock_guard lock(m_mutex);
        return m_other;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_sent.clear();
        m_pairs.clear();
        m_other = 0;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Sent> m_sent;
    std::vector<NS_Sysex::PairFunction> m_pairs;
    int m_other = 0;
};

// Every key observed; counts the notifications per key.
class CountingRegistry : public IObserverRegistry
{
public:
    void observe(const Cell& cell)
    {
        std::lock_guard lock(m_mutex);
        m_keys.insert(makeMemAddress(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell)));
    }
    bool hasObserver(UInt32 key) const override
    {
        std::lock_guard lock(m_mutex);
        return m_observeAll || m_keys.count(key) != 0;
    }
    void notifyObserver(UInt32 key, const UINT8*) override
    {
        std::lock_guard lock(m_mutex);
        ++m_counts[key];
    }
    void clear() override {}

    void observeAll()
    {
        std::lock_guard lock(m_mutex);
        m_observeAll = true;
    }
    int count(const Cell& cell) const
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_counts.find(makeMemAddress(std::get<0>(cell), std::get<1>(cell), std::get<2>(cell)));
        return it == m_counts.end() ? 0 : it->second;
    }
    int total() const
    {
        std::lock_guard lock(m_mutex);
        int sum = 0;
        for (const auto& [key, n] : m_counts)
            sum += n;
        return sum;
    }
    void reset()
    {
        std::lock_guard lock(m_mutex);
        m_counts.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::set<UInt32> m_keys;
    std::map<UInt32, int> m_counts;
    bool m_observeAll = false;
};

// The parts of the layers below as a test wants them: a part without a maker is absent.
class FakeApiServices : public IApiServices
{
public:
    template <class Part>
    using Maker = std::function<std::unique_ptr<Part>(CMixerMemory&)>;

    std::unique_ptr<IChannelClipboard> createChannelClipboard(CMixerMemory& memory) override
    {
        return make(makeChannelClipboard, memory);
    }
    std::unique_ptr<IAutomixLibrary> createAutomixLibrary(CMixerMemory& memory) override
    {
        return make(makeAutomixLibrary, memory);
    }
    std::unique_ptr<ISceneMemory> createSceneMemory(CMixerMemory& memory) override
    {
        return make(makeSceneMemory, memory);
    }
    std::unique_ptr<IEffectCatalogue> createEffectCatalogue(CMixerMemory& memory) override
    {
        return make(makeEffectCatalogue, memory);
    }

    // A maker of a part that needs nothing but to be there.
    template <class Fake>
    static auto plain()
    {
        return [](CMixerMemory&) { return std::make_unique<Fake>(); };
    }

    Maker<IChannelClipboard> makeChannelClipboard;
    Maker<IAutomixLibrary> makeAutomixLibrary;
    Maker<ISceneMemory> makeSceneMemory;
    Maker<IEffectCatalogue> makeEffectCatalogue;

private:
    template <class Part>
    static std::unique_ptr<Part> make(const Maker<Part>& maker, CMixerMemory& memory)
    {
        return maker ? maker(memory) : nullptr;
    }
};

// Waits, on the GUI thread, until cond holds; gives up after a generous bound so a failing
// test ends instead of hanging.
template <typename Cond>
bool waitFor(Cond cond)
{
    QElapsedTimer timer;
    timer.start();
    while (!cond()) {
        if (timer.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    return true;
}

// Runs the GUI thread's posted work, lets the change worker sweep everything flagged, and runs
// what that posted; false when the worker did not come to rest.
inline bool settleApi(TMemAPIBasic& api)
{
    QCoreApplication::processEvents();
    if (MemAPITask* task = api.changeDispatcher()) {
        api.wakeDispatcher();
        if (!waitFor([&] { return task->isIdle(); }))
            return false;
    }
    QCoreApplication::processEvents();
    return true;
}

// A memory API whose change worker the system gives no thread.
class ThreadlessApi : public TMemAPI
{
public:
    using TMemAPI::TMemAPI;

    std::atomic<int> startsRefused{0};

protected:
    bool startWorkerThread(TJoinedThread&, std::function<void()>) override
    {
        ++startsRefused;
        return false;
    }
};

// A memory API with a recording port and a counting registry (or its own registry, when
// countingRegistry is false), its change worker running; its lower parts from services (which
// outlive it) or, without, from TApiServices.
class ApiFixture
{
public:
    explicit ApiFixture(bool countingRegistry = true, IApiServices* services = nullptr)
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr, services));
        api->setDialogRunner(&dialogs);
        auto* recording = new RecordingPort;
        port = recording;
        api->setMidiPort(recording);
        if (countingRegistry) {
            auto counting = std::make_unique<CountingRegistry>();
            registry = counting.get();
            api->setObserverRegistry(std::move(counting));
        }
        settle();
        port->clear();
        if (registry)
            registry->reset();
    }
    ~ApiFixture()
    {
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    // Runs posted work and lets the worker sweep everything that was flagged.
    bool settle()
    {
        QCoreApplication::processEvents();
        MemAPITask* task = api->changeDispatcher();
        if (!task)
            return true;
        api->wakeDispatcher();
        return waitFor([&] { return api->changeDispatcher()->isIdle(); });
    }

    // Before the API, which runs its dialogs here.
    CAnsweringDialogs dialogs;
    std::unique_ptr<TMemAPI> api;
    RecordingPort* port = nullptr;
    CountingRegistry* registry = nullptr;
};
