#pragma once
// Bound objects for the binding tests, built the way the widget library builds its controls,
// and a memory API with its real observer registry and a recording MIDI port.

#include "ApiTestDoubles.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/binding/TMemProxy.h"

#include <QCoreApplication>
#include <QWidget>

#include <atomic>
#include <climits>

// A bound control: shows its cell's value, writes a set-to-default, restore or nominal like a
// user edit, and off the GUI thread only asks for a refresh there. A fader registers direct.
class TestControl : public QWidget, public TMemProxy
{
    Q_OBJECT
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ undoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    explicit TestControl(QWidget* parent = nullptr, bool direct = false) : QWidget(parent), m_direct(direct) {}

    void registerObserver() override { addSelfObserver(m_direct); }
    bool disableAutoHide() const override { return m_noAutoHide; }

    // A user's edit on the control.
    void edit(int value)
    {
        shown = value;
        if (isResolved() && isAttached() && busyDepth() == 0)
            writeCell(value);
    }

    int shown = INT_MIN;
    int refreshes = 0;
    std::atomic<int> calls{0};
    std::atomic<int> offGuiCalls{0};
    bool m_noAutoHide = false;

public slots:
    void process(const UINT8* data, int kind, UInt32) override
    {
        ++calls;
        if (!isResolved() || !isAttached())
            return;
        if (!isGuiThread()) {
            ++offGuiCalls;
            m_api->postRefresh(this);
            return;
        }
        int value = 0;
        if (!valueForKind(data, kind, value))
            return;
        if (kind == kRefresh) {
            TBusyScope busy(*this);
            ++refreshes;
            shown = value;
        } else {
            edit(value);
        }
    }
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
    void setUndoEnable(bool on) override { TMemProxy::setUndoEnable(on); }
    void setNumDefaultKind(int kind) override { TMemProxy::setNumDefaultKind(kind); }

private:
    const bool m_direct;
};

// The meter control class, which the binding shows below channel 66 even where its address
// does not cover the channel.
class CMeter : public TestControl
{
    Q_OBJECT

public:
    using TestControl::TestControl;
};

// A watcher that is no widget and records what reaches it.
class RecordingWatcher : public QObject, public TMemProxy
{
    Q_OBJECT

public:
    void registerObserver() override {}

    std::atomic<int> calls{0};
    std::atomic<int> guiCalls{0};
    std::atomic<bool> lastDataNull{false};
    std::atomic<int> lastBytes{-1};
    // Counts calls where the watcher itself may be gone by the time the count is read.
    std::atomic<int>* outsideCalls = nullptr;

public slots:
    void process(const UINT8* data, int, UInt32) override
    {
        ++calls;
        if (outsideCalls)
            ++*outsideCalls;
        if (isGuiThread())
            ++guiCalls;
        lastDataNull = data == nullptr;
        lastBytes = data ? data[0] << 8 | data[1] : -1;
    }
};

// Keeps every value and name a notifier or name observer emits.
class Receiver : public QObject
{
    Q_OBJECT

public:
    std::vector<int> values;
    std::vector<std::pair<bool, QString>> names;

public slots:
    void changed(int value) { values.push_back(value); }
    void nameChanged(bool shortName, const QString& name) { names.emplace_back(shortName, name); }
};

// A memory API with the real observer registry, a recording port and a running change worker.
class BindingFixture
{
public:
    // services as for ApiFixture.
    explicit BindingFixture(IApiServices* services = nullptr)
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr, services));
        port = new RecordingPort;
        api->setMidiPort(port);
        settle();
        port->clear();
    }
    ~BindingFixture()
    {
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    // Runs posted work and lets the worker sweep everything that was flagged.
    bool settle()
    {
        QCoreApplication::processEvents();
        if (!api->changeDispatcher())
            return true;
        api->wakeDispatcher();
        const bool idle = waitFor([&] { return api->changeDispatcher()->isIdle(); });
        QCoreApplication::processEvents();
        return idle;
    }

    // Waits until the worker has swept for every wake so far, without running the GUI thread's
    // events, so that everything notified meanwhile is queued and not yet handled.
    bool workerIdle()
    {
        MemAPITask* task = api->changeDispatcher();
        QElapsedTimer timer;
        timer.start();
        while (task && !task->isIdle()) {
            if (timer.elapsed() > 20000)
                return false;
            QThread::yieldCurrentThread();
        }
        return true;
    }

    std::unique_ptr<TMemAPI> api;
    RecordingPort* port = nullptr;
};

// Counts the toolkit warnings issued while it lives.
class WarningCounter
{
public:
    WarningCounter()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&handler);
    }
    ~WarningCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }
    QString last() const { return s_last; }

private:
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg) {
            ++s_count;
            s_last = message;
        }
    }
    static inline int s_count = 0;
    static inline QString s_last;
    static inline QtMessageHandler s_previous = nullptr;
};
