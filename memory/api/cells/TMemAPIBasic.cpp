/*
 * Carries the shared plumbing of a memory API object: spreading value changes to observers,
 * sending console messages, and managing the notifiers and GUI refreshes tied to them. A change
 * goes through dispatchChange, which scans the element on the calling thread once a MemAPITask
 * exists and otherwise posts a request to start one. Work that belongs to the GUI thread is posted
 * with TMarshallEvent and comes back through static callbacks. m_mutex guards the task pointer,
 * the port swap and the pending flag, and it must be recursive because some methods call others
 * while holding it. shutdown ends the object's working life, and its order of steps matters.
 */
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TObserverEvent.h"

#include "memory/api/cells/IEditorEventFilter.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/MemAPITask.h"
#include "memory/api/cells/TJoinedThread.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexMessage.h"
#include "platform/com/ComBase.h"
#include "platform/host/TMarshallEvent.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <QWidget>

#include <array>
#include <chrono>
#include <thread>

namespace {

// The worker polls its stop bit this often while it waits for the API mutex.
constexpr std::chrono::microseconds kScanLockPoll{200};

const char* const kLayerAddress = "00kBackupKeySelect/kKeySelectLayer";
const char* const kSampleRateAddress = "00kBackupCurrentFs/kCurrentFs";
// An undo step recorded under another sampling frequency or scene mode would restore values
// that no longer mean what they meant, so a change of any of these empties the undo stacks.
const char* const kSceneModeAddresses[] = {
    "00kSceneSurroundMode/kSurroundMode", "00kScenePairMode/kPairMode",      "00kScenePanMode/kPanModeAUX0102",
    "00kScenePanMode/kPanModeAUX0304",    "00kScenePanMode/kPanModeAUX0506", "00kScenePanMode/kPanModeAUX0708",
    "00kScenePanMode/kPanModeAUX0910",    "00kScenePanMode/kPanModeAUX1112", "00kScenePanMode/kPanModeChannel",
    "00kSceneDelayMode/kDelayMode",
};

// Only direct children are listed because the recursion reaches the deeper ones; a full search at
// each level would visit grandchildren repeatedly. update() merely schedules a paint, and like
// other widget calls it belongs on the GUI thread.
void repaintTree(QWidget* widget)
{
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        repaintTree(child);
    widget->update();
}

} // namespace

TMemAPIBasic::TMemAPIBasic(void* hostData)
    : m_hostData(hostData),
      m_observers(std::make_unique<TObserverRegistry>(*this))
{
    setObjectName(QLatin1String(kConsoleModelName));
    // If no GUI thread is on record yet, the constructing thread becomes it, and the move below is
    // then not needed.
    recordGuiThreadIfUnset(QThread::currentThread());
    // Posted refreshes and queued signals to the API must be handled where the event loop runs.
    if (QThread* gui = guiThread(); gui && gui != thread())
        moveToThread(gui);
}

// An earlier explicit shutdown does not prevent this second run, so each step in there has to
// tolerate finding its work already done.
TMemAPIBasic::~TMemAPIBasic() { shutdown(); }

void TMemAPIBasic::shutdown()
{
    {
        // The flag is raised under the mutex, so code that tests isClosing while holding it either
        // finishes first or sees the flag. The registry is emptied in the same hold, before the
        // worker and the port go.
        std::lock_guard lock(m_mutex);
        m_closing.store(true, std::memory_order_release);
        if (m_observers)
            m_observers->clear();
    }
    // Called with the mutex released, because it joins the worker, which may itself be after the
    // mutex.
    stopMemAPITask();
    m_midiPort.reset();
    // The notifiers unregister from the API when they go, so they must go while it is whole
    // rather than with the API's other children.
    deleteInternalNotifiers();
    deleteBlinkTimer();
    releaseAttachedObject();
    if (!m_undoStack.empty() || !m_redoStack.empty())
        killUndo();
    m_watchdog.reset();
    deleteMeterHub();
}

// Drops the notifiers without making new ones; they come back when keySelectLayerNotifier or
// createInternalNotifiers is next called. Sound mode goes back to stereo only if surround was on,
// so the mode signals stay quiet otherwise.
void TMemAPIBasic::resetMemory()
{
    deleteInternalNotifiers();
    if (m_options.has(kOptionSoundMode))
        setSoundMode(kSoundStereo);
}

void TMemAPIBasic::releaseAttachedObject()
{
    delete m_attachedObject;
    m_attachedObject = nullptr;
}

// The API becomes the owner: releaseAttachedObject deletes the object, at shutdown at the latest.
// Setting another one does not delete the previous one, so release that first.
void TMemAPIBasic::setAttachedObject(QObject* object) { m_attachedObject = object; }

void TMemAPIBasic::setWorkspace(QWidget* workspace) { m_workspace = workspace; }

QWidget* TMemAPIBasic::workspace() const { return m_workspace; }

bool TMemAPIBasic::handleEditorEvent(QObject* watched, QEvent* event, int extra)
{
    // With no filter set, or once closing has begun, the event is reported as not handled.
    return m_editorEventFilter && !isClosing() ? m_editorEventFilter->handleEditorEvent(watched, event, extra) : false;
}

int TMemAPIBasic::elementIndex(int group, int elementInGroup) { return NS_Sysex::elementIndex(group, elementInGroup); }

// On failure out is left untouched. The param is narrowed to eight bits without a range check, so
// the caller must keep it within 0 to 255; 300 would arrive as 44.
bool TMemAPIBasic::splitElementIndex(int element, int param, ParamAddress& out)
{
    int group = 0;
    int elementInGroup = 0;
    if (!NS_Sysex::splitElementIndex(element, group, elementInGroup))
        return false;
    out.element = uint16_t(elementInGroup);
    out.param = uint8_t(param);
    out.group = uint8_t(group);
    return true;
}

// Bulk transfer is not available at this level, so the call fails at once and leaves the progress
// handler and the text untouched. The subset is passed by value and is therefore destroyed even
// though nothing was transferred.
int TMemAPIBasic::receiveAll(bool, IMPClientProgressHandler*, std::unique_ptr<TLibrarySubset>, QString*)
{
    return E_FAIL;
}

int TMemAPIBasic::transmitAll(bool, IMPClientProgressHandler*, std::unique_ptr<TLibrarySubset>, QString*)
{
    return E_FAIL;
}

void TMemAPIBasic::cancelBulk(int) {}

void TMemAPIBasic::queueExternStore(std::unique_ptr<TLibrarySubset>, bool) {}

bool TMemAPIBasic::isBulkRunning() { return false; }


void TMemAPIBasic::setResourceFolder(const QString& folder)
{
    std::lock_guard lock(m_mutex);
    m_resourceFolder = folder;
}

QString TMemAPIBasic::resourceFolder()
{
    std::lock_guard lock(m_mutex);
    return m_resourceFolder;
}

// A non-negative override wins over the stored selection; a negative one means none is set. If the
// name cannot be resolved the result is 0. The clamp covers both sources, so an override equal to
// kEffectUnitCount yields the last unit.
int TMemAPIBasic::selectedEffectUnit()
{
    int unit = m_effectUnitOverride.load(std::memory_order_acquire);
    if (unit < 0) {
        ParamAddress address;
        unit = resolveParamName(address, "kBackupKeySelect", "kKeySelectEffUnit")
            ? getValue(elementIndexOf(address), address.param, 0)
            : 0;
    }
    return std::clamp(unit, 0, kEffectUnitCount - 1);
}

// ---- change dispatch

void TMemAPIBasic::dispatchChange(int element, int param, int channel)
{
    if (isClosing())
        return;
    // Three outcomes follow. Without a task, the scan is left to the posted start request. With a
    // task and a real element, the scan runs here and then the worker is woken. With a negative
    // element there is nothing to scan, so the worker is woken and the single cell is notified
    // directly.
    bool scanHere = true;
    {
        std::lock_guard lock(m_mutex);
        // Closing is tested again because it may have begun since the first test; no start request
        // may be posted after that.
        if (!isClosing() && !m_task) {
            TMarshallEvent::post(this, &MemAPITask::startOrWakeCallback, element);
            scanHere = false;
        }
    }
    bool notified = false;
    if (scanHere && !isClosing()) {
        if (element >= 0) {
            scanWrittenElement(element, param, channel);
            notified = true;
        }
        wakeDispatcher();
    }
    // Reached without a scan when the element is negative, or when the task came into being after
    // the request was posted.
    if (!notified && hasDispatcher())
        notifyCell(element, param, channel);
}

void TMemAPIBasic::dispatchChangeCallback(QObject* api, int element, int param, int channel)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api))
        memoryApi->dispatchChange(element, param, channel);
}

// Unless direct is set, a missing task is started through a posted call instead of on the calling
// thread. A direct call goes straight to startOrWake, even when no task exists.
void TMemAPIBasic::queueElementScan(int element, bool direct)
{
    {
        std::lock_guard lock(m_mutex);
        if (isClosing())
            return;
        if (!m_task && !direct) {
            TMarshallEvent::post(this, &MemAPITask::startOrWakeCallback, element);
            return;
        }
    }
    // startOrWake re-checks under the mutex, scans and wakes.
    MemAPITask::startOrWake(this, element);
}

void TMemAPIBasic::stopMemAPITask()
{
    // The pointer is detached under the mutex, so wakeDispatcher and the others stop finding the
    // task before it is destroyed. If abandonWhileSweeping returns true, the task is neither
    // joined nor deleted here.
    MemAPITask* task = nullptr;
    {
        std::lock_guard lock(m_mutex);
        task = m_task;
        m_task = nullptr;
        if (task && task->abandonWhileSweeping())
            return;
    }
    if (!task)
        return;
    // Stop comes before join: a worker waiting in lockForScan with a stop flag leaves its polling
    // loop only when that flag is set. Deleting before the join would pull the object from under a
    // running thread.
    task->requestStop();
    task->join();
    delete task;
}

bool TMemAPIBasic::startWorkerThread(TJoinedThread& thread, std::function<void()> body)
{
    return thread.start(std::move(body));
}

// The mutex is released on return, so the pointer lasts only until stopMemAPITask deletes the
// task. To merely wake the worker use wakeDispatcher, which holds the mutex throughout.
MemAPITask* TMemAPIBasic::changeDispatcher()
{
    std::lock_guard lock(m_mutex);
    return m_task;
}

bool TMemAPIBasic::hasDispatcher()
{
    std::lock_guard lock(m_mutex);
    return m_task != nullptr;
}

void TMemAPIBasic::wakeDispatcher()
{
    // Under the API mutex, so the worker cannot be deleted meanwhile.
    std::lock_guard lock(m_mutex);
    if (m_task)
        m_task->wake();
}

bool TMemAPIBasic::notifyCell(int element, int param, int channel)
{
    IObserverRegistry* registry = m_observers.get();
    if (!registry)
        return false;
    const UInt32 key = makeMemAddress(element, param, channel);
    // While notifications are held nothing is sent, but the caller still learns whether the cell
    // has an observer.
    if (notificationsHeld())
        return registry->hasObserver(key);
    return registry->notifyIfObserved(key, nullptr);
}

void TMemAPIBasic::notifyCells(const UInt32* keys, size_t count)
{
    IObserverRegistry* registry = m_observers.get();
    if (registry && count > 0 && !notificationsHeld())
        registry->notifyEach(keys, count);
}

// True means the caller now holds the mutex and must unlock it; false means it does not. Without a
// stop flag the call blocks until the mutex is free and cannot fail.
bool TMemAPIBasic::lockForScan(const std::atomic<bool>* stop)
{
    // A sweep takes the mutex once for each element it scans, and would take it again ahead
    // of the edit its last hold kept waiting.
    m_mutex.giveWay();
    if (!stop) {
        m_mutex.lock();
        return true;
    }
    while (!m_mutex.try_lock()) {
        if (stop->load(std::memory_order_acquire))
            return false;
        std::this_thread::sleep_for(kScanLockPoll);
    }
    // Stop may have been raised between the last failed attempt and the successful one, so the
    // mutex is handed back instead of starting a scan.
    if (stop->load(std::memory_order_acquire)) {
        m_mutex.unlock();
        return false;
    }
    return true;
}

void TMemAPIBasic::raiseCount(std::atomic<int>& count)
{
    std::lock_guard lock(m_mutex);
    count.fetch_add(1, std::memory_order_acq_rel);
}

// An unmatched call leaves the count at zero instead of making it negative. The result tells
// whether notifications may flow again: going from 2 to 1 still leaves this count raised, and only
// the last release brings it to zero.
bool TMemAPIBasic::lowerCount(std::atomic<int>& count)
{
    std::lock_guard lock(m_mutex);
    if (count.load(std::memory_order_acquire) > 0)
        count.fetch_sub(1, std::memory_order_acq_rel);
    return !notificationsHeld();
}

void TMemAPIBasic::setObserverRegistry(std::unique_ptr<IObserverRegistry> registry)
{
    std::lock_guard lock(m_mutex);
    m_observers = std::move(registry);
}

// ---- console link

void TMemAPIBasic::setMidiPort(TMIDIProxyInOut* port)
{
    // Declared outside the locked block so that the old port is destroyed after the mutex is
    // released, at the end of the method.
    std::unique_ptr<TMIDIProxyInOut> previous;
    {
        std::lock_guard lock(m_mutex);
        // Setting the same port again must stop here: otherwise previous and m_midiPort would both
        // own it and it would be deleted twice. It also does not count as a device change.
        if (port == m_midiPort.get())
            return;
        previous = std::move(m_midiPort);
        m_midiPort.reset(port);
        m_deviceChanges.fetch_add(1, std::memory_order_acq_rel);
    }
    forgetHeartbeat();
    noteOtherDevice();
}

void TMemAPIBasic::sendParameterChange(int element, int param, int channel, int value)
{
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    sendMessage(
        NS_Sysex::buildParameterChange(message.data(), m_options.deviceNumber(), element, param, channel, value),
        message.data());
}

void TMemAPIBasic::sendPairFunction(int pairElement, int source, int destination, bool resetBoth)
{
    // Source and destination are given relative to the pair element's base; with a base of 10,
    // source 2 is sent as 12. A negative base means the element has no pair function, and nothing
    // is sent.
    const int base = NS_Sysex::pairBase(pairElement);
    if (base < 0)
        return;
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    const NS_Sysex::PairFunction pair{resetBoth, source + base, destination + base};
    sendMessage(NS_Sysex::buildPairFunction(message.data(), m_options.deviceNumber(), pair), message.data());
}

// ---- document

void TMemAPIBasic::markModifiedUnlessConsoleState(int element)
{
    // Selections and window commands are not edits of the session; nor are the console's running
    // sampling rate and automix status, which the editor asks for whenever the link comes up
    // (a new session would otherwise count as changed before the user touched it) and derives
    // offline from the stored word-clock setting.
    if (element != kBackupKeySelect && element != kHlvxWindow && element != kBackupCurrentFs
        && element != kAutomixInfo)
        setModified(true);
}

// ---- signals and GUI

void TMemAPIBasic::emitChannelChanged()
{
    {
        std::lock_guard lock(m_mutex);
        // Calls that arrive before the posted callback has run are merged: three changes in a row
        // give one signal, carrying the channel selected when the callback runs.
        if (m_channelChangedPending)
            return;
        m_channelChangedPending = true;
    }
    TMarshallEvent::post(this, &TMemAPIBasic::channelChangedCallback);
}

void TMemAPIBasic::channelChangedCallback(QObject* api)
{
    auto* memoryApi = qobject_cast<TMemAPIBasic*>(api);
    if (!memoryApi)
        return;
    {
        // The flag is cleared before the signal goes out, so a selection changed by a slot posts a
        // fresh callback instead of being lost. The signal is emitted without this lock held.
        std::lock_guard lock(memoryApi->m_mutex);
        memoryApi->m_channelChangedPending = false;
    }
    emit memoryApi->channelChanged(memoryApi->selectedChannel());
}

// Returns whether surround is on afterwards. Any mode other than kSoundSurround counts as not
// surround, and asking for the state already in force stores nothing and emits nothing.
bool TMemAPIBasic::setSoundMode(int mode)
{
    const bool surround = mode == kSoundSurround;
    if (m_options.has(kOptionSoundMode) == surround)
        return surround;
    m_options.setValue(kSessionSoundMode, mode);
    emit surroundModeChanged(mode);
    if (surround)
        emit surroundModeActivated();
    else
        emit stereoModeActivated();
    return surround;
}

// Callable from any thread: off the GUI thread it posts itself and returns before anything is
// repainted. A null widget means the whole workspace, and only then are the proxies refreshed as
// well.
void TMemAPIBasic::repaintAll(QWidget* widget)
{
    if (!isGuiThread()) {
        if (widget)
            TMarshallEvent::post(this, &TMemAPIBasic::repaintWidgetCallback, static_cast<QObject*>(widget));
        else
            TMarshallEvent::post(this, &TMemAPIBasic::repaintAllCallback);
        return;
    }
    if (widget) {
        repaintTree(widget);
        return;
    }
    QWidget* area = workspace();
    if (!area)
        return;
    visitProxies(kVisitRefresh, area, 0);
    // In an MDI area the repaint goes to each subwindow's tree; any other workspace is walked from
    // its own root.
    if (auto* mdi = qobject_cast<QMdiArea*>(area)) {
        for (QMdiSubWindow* window : mdi->subWindowList())
            repaintTree(window);
    } else {
        repaintTree(area);
    }
}

void TMemAPIBasic::repaintAllCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api))
        memoryApi->repaintAll(nullptr);
}

void TMemAPIBasic::repaintWidgetCallback(QObject* api, QObject* widget)
{
    // A widget destroyed before the call arrives as null: nothing is left to repaint.
    auto* memoryApi = qobject_cast<TMemAPIBasic*>(api);
    if (auto* target = qobject_cast<QWidget*>(widget); memoryApi && target)
        memoryApi->repaintAll(target);
}

// ---- the API's own notifiers

CSimpleNotifier* TMemAPIBasic::makeInternalNotifier(const char* namedAddress)
{
    auto* notifier = new CSimpleNotifier(this);
    // The address is set before attaching, so the notifier is already bound to its cell when it is
    // registered.
    notifier->setNamedAddress(QString::fromLatin1(namedAddress));
    attach(notifier, 0);
    return notifier;
}

// Created on first use and then shared. The API keeps ownership, so the pointer is invalid after
// resetMemory or shutdown; once closing has begun the result is null.
QObject* TMemAPIBasic::keySelectLayerNotifier()
{
    std::lock_guard lock(m_mutex);
    if (isClosing())
        return nullptr;
    if (!m_layerNotifier)
        m_layerNotifier = makeInternalNotifier(kLayerAddress);
    return m_layerNotifier;
}

// Repeated calls create nothing twice and add no second connection, since each group is built only
// while it is absent. Returns the sampling rate notifier, or null once closing has begun.
QObject* TMemAPIBasic::createInternalNotifiers()
{
    std::lock_guard lock(m_mutex);
    if (isClosing())
        return nullptr;
    // Connected once attached: the first refresh reports the current value, which is no change.
    const auto killUndoOnChange = [this](CSimpleNotifier* notifier) {
        connect(notifier, &CSimpleNotifier::valueChanged, this, qOverload<int>(&TMemAPIBasic::killUndo));
        return notifier;
    };
    if (!m_sampleRateNotifier)
        m_sampleRateNotifier = killUndoOnChange(makeInternalNotifier(kSampleRateAddress));
    if (m_sceneModeNotifiers.empty()) {
        for (const char* address : kSceneModeAddresses)
            m_sceneModeNotifiers.push_back(killUndoOnChange(makeInternalNotifier(address)));
    }
    return m_sampleRateNotifier;
}

void TMemAPIBasic::hookInternalLayer()
{
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &TMemAPIBasic::hookInternalLayerCallback);
        return;
    }
    // Held across the whole sequence although keySelectLayerNotifier and createInternalNotifiers
    // lock again, which is why the mutex has to be recursive.
    std::lock_guard lock(m_mutex);
    auto* layer = static_cast<CSimpleNotifier*>(keySelectLayerNotifier());
    if (!layer)
        return;
    // The unique connection keeps a repeated hook from calling setInternalLayer twice per change.
    // The notifier was attached before this, so its current value is copied over explicitly on the
    // next line.
    connect(layer, &CSimpleNotifier::valueChanged, this, &TMemAPIBasic::setInternalLayer, Qt::UniqueConnection);
    setInternalLayerValue(layer->value());
    createInternalNotifiers();
}

void TMemAPIBasic::hookInternalLayerCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api))
        memoryApi->hookInternalLayer();
}

// Deleting a notifier also drops its Qt connections. The pointers and the list must be cleared
// too, because the creating methods take a null pointer or an empty list as the sign to build
// anew.
void TMemAPIBasic::deleteInternalNotifiers()
{
    delete m_layerNotifier;
    m_layerNotifier = nullptr;
    delete m_sampleRateNotifier;
    m_sampleRateNotifier = nullptr;
    for (CSimpleNotifier* notifier : m_sceneModeNotifiers)
        delete notifier;
    m_sceneModeNotifiers.clear();
}

// ---- pair-interleaved channel order

int mapPairChannel(int channel, bool toInterleaved, bool enabled)
{
    // Only channels 0 to 31 are reordered; others, and all of them when disabled, pass through
    // unchanged.
    if (!enabled || channel < 0 || channel >= 32)
        return channel;
    // The lower sixteen land on even places and the upper sixteen on the odd ones beside them: 3
    // becomes 6, and 19 becomes 2 * 19 - 31 = 7.
    if (toInterleaved)
        return channel < 16 ? 2 * channel : 2 * channel - 31;
    // Exact inverse of the above: 6 goes back to 3, and 7 to 3 + 16 = 19.
    return channel % 2 == 0 ? channel / 2 : channel / 2 + 16;
}
