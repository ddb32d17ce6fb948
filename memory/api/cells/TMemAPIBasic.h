#pragma once
// The memory API: the one object through which every window, widget, notifier, transfer and
// document operation reads, writes and watches the console memory. One per editor object.
//
// Lock order, the only one in the editor (never wait for an earlier lock while holding a later):
//   MIDI event filter mutex -> bulk mutex (transfers only) -> API mutex
//     -> extern-store mutex, a request's response waiter, or the change worker's wait mutex.
//   A name observer takes its own mutex before the API mutex; the meter hub takes its own inside
//   the API mutex (and its elements theirs alone); the clock observer and a transfer's progress
//   counts take their own mutexes alone. The queue of refreshes for the GUI thread is locked
//   last of all (the worker takes it inside its wait mutex), and nothing is called while it is
//   held.
// The memory model takes no lock of its own: every call into it is made under the API mutex.
//
// Threads: the GUI thread (widgets, windows), the host's MIDI thread (the decoder holds the API
// mutex for a whole message), the change worker MemAPITask and the bulk threads. Observers of a
// write run after the writer released the API mutex. Everything that touches a widget runs on
// the GUI thread; other threads re-post it there with the host's TMarshallEvent.

#include "memory/api/cells/ConsoleModelName.h"
#include "memory/api/binding/IObserverRegistry.h"
#include "memory/api/document/IRecordContainer.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TApiMutex.h"
#include "memory/api/cells/TDeferredCalls.h"
#include "memory/api/link/TBulkDescriptor.h"
#include "memory/api/document/TDocuSaveLoad.h"
#include "memory/api/document/TEditorUIState.h"
#include "memory/api/document/TKptRecordContainer.h"
#include "memory/api/link/TMIDIProxyInOut.h"
#include "memory/api/link/TMIDIReaderRefConInterface.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ModelStatus.h"
#include "memory/model/StripNumbering.h"

#include <QBuffer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <map>
#include <set>
#include <span>
#include <tuple>
#include <vector>

class CSimpleNotifier;
struct IMPClientProgressHandler;
class IEditorEventFilter;
class IEditorShell;
class ISessionWindows;
class IDialogRunner;

class MemAPITask;
class TJoinedThread;
class QPixmap;
class QTimer;
class TMemProxy;
class TMemProxyBasic;
class TObserverEvent;
class TMeterObserverProxy;
class TObserverProxy;
class QWidget;
class TParamChangeResponeHandler;
struct ParamAddress;

// Strip kind codes as channel windows use them.
enum EStripKind : int {
    kStripNone = 0,
    kStripInput = 1,
    kStripBus = 3,
    kStripAUX = 4,
    kStripStereo = 6,
    kStripRemote = 7,
    kStripFaderGroupMaster = 8,
};

// Channel kind codes of library targets and channel copy.
enum EChannelKind : int {
    kChannelKindInput = 0,
    kChannelKindBus = 1,
    kChannelKindAUX = 2,
    kChannelKindMatrix = 3,
    kChannelKindStereo = 4,
    kChannelKindRemote = 5,
};

enum ESoundSelector : int { kSoundStereo = 0, kSoundSurround = 1 };

// Straight and pair-interleaved order of the first 32 input channels (1, 17, 2, 18, ...).
int mapPairChannel(int channel, bool toInterleaved, bool enabled);

class TMemAPIBasic : public QObject,
                     public TMIDIReaderRefConInterface,
                     public IMIDIOnlineSwitch,
                     public NS_Utilities::TDocuSaveLoad
{
    Q_OBJECT

public:
    // Cell flags.
    static constexpr uint32_t notifyFlag() { return kFlagNotify; }
    static constexpr uint32_t transmitFlag() { return kFlagTransmit; }
    static constexpr uint32_t allCellFlags() { return kFlagsAll; }
    static constexpr uint32_t allFlagsButTransmit() { return kFlagsAllButTransmit; }

    explicit TMemAPIBasic(void* hostData);
    ~TMemAPIBasic() override;

    // Multi-step work brackets itself with these; single calls lock for themselves.
    void lock()
    {
        m_mutex.lock();
        if (m_lockDepth++ == 0)
            m_lockAcquisitions.fetch_add(1, std::memory_order_relaxed);
    }
    void unlock()
    {
        --m_lockDepth;
        m_mutex.unlock();
    }
    // How often lock() took the mutex not already held by its thread: what a reader costs the
    // other threads (benchmarks). Any thread.
    uint64_t lockAcquisitions() const { return m_lockAcquisitions.load(std::memory_order_relaxed); }
    TApiMutex& apiMutex() { return m_mutex; }

    // Teardown: no dispatch, scan, worker creation or refresh post happens afterwards. Safe to
    // call twice; must not be called with the API mutex held (it joins the change worker).
    void shutdown();
    bool isClosing() const { return m_closing.load(std::memory_order_acquire); }
    // Back to factory state; called at construction and when the session is erased (GUI
    // thread: the API's own notifiers are rebuilt). Must not be called with the API mutex held.
    virtual void resetMemory();
    virtual void releaseAttachedObject();
    // Stores an owned object; a previous one is not deleted.
    virtual void setAttachedObject(QObject* object);
    QObject* attachedObject() const { return m_attachedObject; }
    void* hostData() const { return m_hostData.load(std::memory_order_acquire); }
    // The editor object replaces the host data with the port accessor of each new port object,
    // and clears it when the port object goes.
    void setHostData(void* hostData) { m_hostData.store(hostData, std::memory_order_release); }
    // The plug-in's folder followed by "/": where editors find files shipped beside the module.
    void setResourceFolder(const QString& folder);
    QString resourceFolder();
    void setWorkspace(QWidget* workspace);
    QWidget* workspace() const;
    // The caption of every message box of the editor: the shell's (the host window's title),
    // without a shell the title of the top-level window around the workspace, or the model name
    // when that is empty. GUI thread.
    QString windowTitle() const;

    // Cells: (element index 0-415, parameter, channel); a negative channel is used by its
    // magnitude unless said otherwise.
    virtual int getValue(int element, int param, int channel) = 0;
    // The stored value: no effect mapping, the channel as given.
    virtual int getRawValue(int element, int param, int channel) = 0;
    virtual int getMin(int element, int param, int channel) = 0;
    virtual int getMax(int element, int param, int channel) = 0;
    virtual int getDefault(int element, int param, int channel) = 0;
    // The unity position of a level cell on the 1024-step fader scale; false (value 0) for a
    // cell without one.
    virtual bool getNominal(int element, int param, int channel, int& value) = 0;
    // Editor-side write: 0 or the element's status sign-extended (-4 for 0xFFFC). An unchanged
    // value returns 0 and stores, marks, dispatches and sends nothing. sendMode 1 marks the
    // edited cell (only that one) for sending.
    virtual int setValue(int element, int param, int channel, int value, uint32_t flags, int sendMode) = 0;
    // Console-side write, or a write that bypasses the editor-side rules; a complemented
    // channel means raw (no effect mapping). The flags are stored as given, 32 included.
    virtual int setValueFromConsole(int element, int param, int channel, int value, uint32_t flags) = 0;
    virtual bool testAndClearFlags(int element, int param, int channel, uint32_t flags, bool clear) = 0;
    virtual bool elementHasFlags(int element, uint32_t flags) = 0;
    // The pair function of the Pair dialog: channelB of the pair element takes channelA's settings
    // in the memory image (on: both start from their defaults), after every cell still marked for
    // sending has gone out, and the pair function follows in the same hold of the memory. Neither
    // pair flag is written: the caller sets both. The status code of kStatusBadIndex, and nothing
    // done, for two channels that are not one pair of a pair element.
    virtual int pairChannels(int element, int channelA, int channelB, bool on) = 0;
    virtual int elementCount() const = 0;
    virtual int parameterCount(int element) = 0;
    virtual int channelCount(int element) = 0;

    static int elementIndex(int group, int elementInGroup);
    // Fills {element in group, parameter, group}; false for 415 and above, which never reach
    // the wire, and for a negative element.
    static bool splitElementIndex(int element, int param, ParamAddress& out);

    // Channel clipboard.
    virtual bool canPasteChannel(int strip) = 0;
    virtual int copyChannel(int strip) = 0;
    virtual int pasteChannel(int strip) = 0;

    // Library entries: library 0-10 of the memory image, 11 the automix library.
    virtual int libraryRead(int library, int item, uint8_t* buffer, uint32_t size) = 0;
    virtual int libraryWrite(int library, int item, const uint8_t* data, uint32_t size, uint32_t flags, bool notify,
                             bool automixOption) = 0;
    virtual int libraryClear(int library, int item, uint32_t flags) = 0;
    virtual bool libraryHasData(int library, int item) = 0;
    // 0 when the library takes the image as an item of its own (the validation libraryWrite and
    // a recall make, whatever slot or target receives it), else its refusal; nothing is stored.
    virtual int libraryCheck(int library, const uint8_t* data, uint32_t size) = 0;

    // Transfers the current data of one channel, or of a whole library type, to (transmit) or
    // from the console behind the progress dialog (runSyncWithDialog). E_FAIL when the subset
    // cannot be made. GUI thread.
    virtual int syncItem(bool transmit, int library, int channelKind, int index, bool current);
    // A synchronisation behind the modal progress dialog, which the user can cancel; the
    // transfer runs on a worker thread while the GUI thread sits in the dialog. Whole memory
    // without a subset (allLibraries: with every library slot), else only the subset, which the
    // call takes. 0, a transfer's failure code, 1223 when the user cancelled, or E_FAIL at once
    // when another transfer runs: a subset is then queued to be transferred later, in the same
    // direction, and otherTransferRunning (when given) is set. GUI thread.
    int runSyncWithDialog(bool transmit, std::unique_ptr<TLibrarySubset> subset);
    // failedStep (may be null) receives where this transfer stopped, as receiveAll gives it.
    int runSyncWithDialogImpl(bool transmit, bool allLibraries, std::unique_ptr<TLibrarySubset> subset,
                              bool* otherTransferRunning = nullptr, QString* failedStep = nullptr);
    // Subsets to transfer later (the console stored items on its own, or a transfer was asked
    // for while another ran), in the direction they were asked for. The transfer machinery
    // overrides it; here the subset is dropped. Any thread.
    virtual void queueExternStore(std::unique_ptr<TLibrarySubset> subset, bool transmit);
    // A transfer runs; without the transfer machinery never.
    virtual bool isBulkRunning();
    // The modal runs of the editor's dialogs and message boxes, not owned; null gives back the
    // standard runner (exec). GUI thread.
    void setDialogRunner(IDialogRunner* runner) { m_dialogRunner = runner; }
    IDialogRunner& dialogRunner() const;
    // Whole-memory synchronisation: every bulk type (allLibraries) or the current data only,
    // reported to handler (may be null); the subset, when given, limits the transfer and
    // becomes the transfer's. Blocks until the transfer ends and returns its result; failedStep
    // (may be null) receives where this transfer stopped ("Scene Memory Library, item 256"),
    // empty when it went through. Each caller learns of its own transfer only: the host's
    // thread and the editor's may transfer one after the other. The transfer machinery
    // overrides these; until then no transfer can be made (E_FAIL).
    virtual int receiveAll(bool allLibraries, IMPClientProgressHandler* handler,
                           std::unique_ptr<TLibrarySubset> subset, QString* failedStep = nullptr);
    virtual int transmitAll(bool allLibraries, IMPClientProgressHandler* handler,
                            std::unique_ptr<TLibrarySubset> subset, QString* failedStep = nullptr);
    // Ends the running transfer early with code (1223 for a user's cancel); any thread.
    virtual void cancelBulk(int code);

    // Strips: console channel indices 0-109. Pure functions; out arguments may be null.
    static EStripKind stripKind(int strip, int* index);
    static int stripIndexInKind(int strip);
    static int stripOrdinal(int strip) { return stripIndexInKind(strip); }
    static void channelKindOfStrip(int strip, short* kind, short* index);
    static int stripChannelId(int strip);
    static int remapMasterStrip(int strip);
    static int stripFromLayerPosition(int layer, int position, int* kind, int* index);
    static int layerPositionOfStrip(int strip, int* kind, int* layer);

    // Selection, held in the console's key-select element.
    virtual int selectedChannel() = 0;
    virtual void setSelectedChannel(int strip) = 0;
    virtual void selectNextChannel() = 0;
    virtual void selectPreviousChannel() = 0;
    // The effect-unit override while set, else the console's selected unit; 0-3.
    virtual int selectedEffectUnit();
    void setEffectUnitOverride(int unit) { m_effectUnitOverride.store(unit, std::memory_order_release); }
    // "unit + 1 - effect name" of effect unit 0-3.
    virtual QString channelDisplayName(int unit) = 0;
    // The effect catalogue's title of effect unit 0-3 into text (at least 13 bytes): the first
    // 12 characters of the type's name, or "Not Work !! " while the unit cannot run it. The
    // catalogue's result: kEffectResultOk, or kEffectResultBadType for a type above 67, which
    // leaves text as it was. Takes the API mutex.
    virtual int effectTitleText(int unit, char* text) = 0;
    // The effect catalogue's warning of the units a new effect of type in `unit` takes over
    // (13 characters and a zero into text, at least 14 bytes): 2 and the text when the type needs
    // more units than the one in unit 0 holds; anything else means no units are lost (also
    // without a catalogue). Takes the API mutex.
    virtual int effectUnitConflictText(int, int, int, int, char*) { return 0; }
    int internalLayer() const { return m_internalLayer.load(std::memory_order_acquire); }

    // Change dispatch.
    void dispatchChange(int element, int param, int channel);
    void queueElementScan(int element, bool direct);
    void stopMemAPITask();
    MemAPITask* changeDispatcher();
    void wakeDispatcher();
    // Consumes the transmit and notify flags of every cell of the element: a cell flagged for
    // sending is sent (under the API mutex, so one cell's values leave in the order they were
    // consumed) and every consumed cell's observers are notified: by a writer after the mutex
    // is released, by the worker within the hold it took for the scan. A scan for the worker
    // passes its stop bit: it stops as soon as the bit is set, and never waits for the API
    // mutex without looking at it.
    virtual void scanElement(int element, const std::atomic<bool>* stop = nullptr) = 0;
    // A writer's scan of the element it wrote: the cells it consumed and the written cell are
    // notified once each, the written cell also when the scan did not find it flagged (a refused
    // or rewritten edit shows what the cell holds).
    virtual void scanWrittenElement(int element, int param, int channel) = 0;
    // Scans every element that has cells flagged for notifying or sending.
    virtual void sweepElements(const std::atomic<bool>* stop) = 0;
    // Notifies the observers of one cell unless a count holds notifications; whether the cell
    // has an observer proxy.
    bool notifyCell(int element, int param, int channel);
    // The same for the cells of the keys, in their order, with one look-up of their proxies.
    void notifyCells(const UInt32* keys, size_t count);
    // Batch count: while above 0 setValue dispatches nothing and no observer is notified.
    // Deferral count: while above 0 setValue posts its dispatch to the GUI thread and no
    // observer is notified. lower* answer whether both counts are back at 0, when the writer
    // notifies its first cell itself.
    void raiseBatchCount() { raiseCount(m_batchCount); }
    bool lowerBatchCount() { return lowerCount(m_batchCount); }
    void raiseDeferralCount() { raiseCount(m_deferralCount); }
    bool lowerDeferralCount() { return lowerCount(m_deferralCount); }
    int batchCount() const { return m_batchCount.load(std::memory_order_acquire); }
    int deferralCount() const { return m_deferralCount.load(std::memory_order_acquire); }
    bool notificationsHeld() const { return batchCount() > 0 || deferralCount() > 0; }

    // Observers: the registry of observer proxies, owned; a TObserverRegistry from construction.
    void setObserverRegistry(std::unique_ptr<IObserverRegistry> registry);
    IObserverRegistry* observerRegistry() const { return m_observers.get(); }
    // Makes sure a proxy exists at the key (the first registration decides whether it is direct)
    // and connects a Qt watcher's process() to it; nothing while closing. Any thread.
    void addObserver(TMemProxyBasic* watcher, UInt32 key, TObserverProxy* proxy, bool direct);
    // Disconnects the watcher; the key's proxy stays registered (but for the meter hub's key).
    void removeObserver(TMemProxyBasic* watcher, UInt32 key);
    TObserverProxy* findObserver(UInt32 key);
    // Watches a block of cells through one proxy (see IObserverRegistry::addRangeObserver);
    // nothing while closing. Any thread.
    void addRangeObserver(TMemProxyBasic* watcher, const TCellRange& range);
    void removeRangeObserver(TMemProxyBasic* watcher, const TCellRange& range);
    // One refresh of the watcher on the GUI thread (a TObserverEvent to the API): nothing while
    // closing or while one is pending for it. Any thread.
    void postRefresh(TMemProxyBasic* watcher);
    // A burst of console writes (one event list from the host): refresh batches that reach the
    // GUI thread meanwhile wait until the last burst running ends, so that a bound object whose
    // cell the burst writes twice refreshes once, after it. In pairs; any thread.
    void beginReceiveBurst() override;
    void endReceiveBurst() override;
    // The refresh of a proxy notified off the GUI thread, run there with the proxy's bytes.
    // Any thread. Refreshes from other threads travel to the GUI thread in batches: one posted
    // event carries every refresh asked for until the GUI thread runs it, so a burst of console
    // changes wakes the GUI thread once instead of once per bound object.
    void queueProxyRefresh(TObserverProxy* proxy, const std::array<UINT8, 2>& bytes);
    // The time display of the open time-code window, refreshed after every handled refresh.
    void setTimeDisplay(QObject* display);
    // Null once the display is gone.
    QObject* timeDisplay() const { return m_timeDisplay.data(); }

    // Meters: a widget registers the meter it shows (meter element, point, channel) and
    // receives (current pair, held pair) in its process slot; the hub keeps the console's
    // meter data flowing while any meter is registered. GUI thread.
    void registerMeter(bool on, TMemProxyBasic* widget, int element, int point, int channel);
    // Switches the meter traffic as a whole; the switch holds for a hub made later. Any thread.
    void setMetersEnabled(bool on);
    // The switch: on from construction until the user turns the meters off.
    bool metersEnabled() const { return m_metersEnabled.load(std::memory_order_acquire); }
    // Meter traffic stops while a transfer or a file operation runs; counted. Any thread.
    void suspendMeters();
    void resumeMeters();
    // Null until the first meter registers.
    TMeterObserverProxy* meterHub() const { return m_meterHub.load(std::memory_order_acquire); }
    // Asks the console to send its clock (or to stop) and makes the receiver a watcher of the
    // clock observer, once. Any thread.
    void setTimeRequest(bool on, TMemProxyBasic* receiver);

    // Binds every TMemProxy of a Qt object tree (the root last) at a channel, layer strip or
    // effect unit, under the API mutex with the signals of the API and the tree blocked, then
    // refreshes them outside it. GUI thread.
    void attach(QObject* root, int channel);
    enum EVisitStep { kVisitBlock = 0, kVisitUnblock = 1, kVisitAttach = 2, kVisitRefresh = 3 };
    // Applies one step to every TMemProxy below root: children first, each child's subtree
    // before the child.
    void visitProxies(int step, QObject* root, int channel);

    // Parameter undo: one step is the change records of the cells one gesture changed, with their
    // values before it. GUI thread; killUndo re-posts itself there.
    using UndoStack = std::deque<std::unique_ptr<QBuffer>>;
    static constexpr int kUndoLimit = 1024;
    // Takes the buffer. False when it equals the undo stack's top, which it then replaces.
    virtual bool pushUndoBuffer(QBuffer* buffer, bool toUndo, bool flushRedo, bool redoAvailable);
    virtual void undoRedo(bool undo);
    virtual const UndoStack& undoStack() const { return m_undoStack; }
    virtual const UndoStack& redoStack() const { return m_redoStack; }
    // Key and wheel edits on one proxy are one step until the grouping timer runs out.
    TMemProxy* currentUndoAction() const { return m_currentUndoAction; }
    void setCurrentUndoAction(TMemProxy* proxy) { m_currentUndoAction = proxy; }
    void restartUndoGrouping();

    // Value text: the display type a widget carries picks a label list, a numeric format or an
    // effect control.
    virtual double samplingFrequencyKHz();
    // The type's label list (labels, a null entry, the list's name); the pan list for a type
    // without one.
    virtual const char* const* labelTexts(int type);
    // 0 for a type without a list.
    virtual int labelCount(int type);
    bool valueLabels(int type, QStringList& labels);
    // Meter thresholds and count - 1; null (highestIndex 0) for a type without a scale.
    virtual const uint16_t* scaleTable(int type, int& highestIndex);
    virtual bool valueToText(int channel, int type, QString& text, QPixmap* picture, int value, int flag);
    virtual bool effectValueText(int unit, int control, QString& text, QPixmap* picture, int value) = 0;
    virtual bool effectParamText(int element, int param, int unit, QString& text, QPixmap* picture, int value) = 0;
    // Level code and 1024-step fader position.
    virtual int toFaderScale(int element, int param, int value);
    virtual int fromFaderScale(int element, int param, int position);

    // MIDI port object, owned; a new one (or none) destroys the current one. The heartbeat heard
    // on the old one tells nothing of the new (noteLinkChange).
    virtual void setMidiPort(TMIDIProxyInOut* port);
    // The port object now reaches other ports: the same. Any thread, without the API mutex.
    void portsChanged() override;
    // The port object is about to reach other ports: raises deviceChanges before it does.
    void portsChanging() override;
    // Raised whenever another port object or other ports are chosen (setMidiPort, portsChanging,
    // portsChanged), within the API mutex and before the link reaches them: an answer the user
    // gave about the console before a change is none about the device after it. A new device
    // number is not counted. Compare two readings; the amount means nothing. Any thread.
    uint64_t deviceChanges() const { return m_deviceChanges.load(std::memory_order_acquire); }
    TMIDIProxyInOut* midiPort() const { return m_midiPort.get(); }
    // Senders; without a port object nothing is sent. Element 415 and above never leave.
    void sendParameterChange(int element, int param, int channel, int value);
    void sendPairFunction(int pairElement, int source, int destination, bool resetBoth);
    // One library function or attribute message for a library item; code is the selector << 8
    // | the function (kFunctionRecall ... kFunctionPatchLink). Sends nothing when the library
    // has no such function on the wire. Returns 0. A function the editor ran on its own memory
    // is sent within the same hold of the API mutex: a console change decoded after it then
    // counts as crossing it.
    virtual int sendLibraryFunction(int library, int kind, int targetIndex, int item, int code) = 0;
    // The order table of the scene memory (library 0) or the automix library (11). Returns 0.
    virtual int sendCurrentData(int library) = 0;
    // A request of one cell, or of a row with kAllParameters or kAllChannels for the parameter or
    // the channel; the answer arrives as a parameter change of the same address.
    void sendParameterRequest(int element, int param, int channel);
    // Requests of single cells; the answers arrive as parameter changes.
    void requestAutomixInfo();
    void requestCurrentFs();
    // One complete message through the port object; false when it could not be sent.
    bool sendMessage(int length, const uint8_t* message);

    // The user's online choice and the console's presence; read without the API mutex.
    bool isOnline() const override { return m_online.load(std::memory_order_acquire); }
    bool isConsolePresent() const { return m_consolePresent.load(std::memory_order_acquire); }
    // A console that beat and has not for the watchdog's time (a link without heartbeats is never
    // taken for gone). Heard counts from the last change of the link: going offline, another port
    // object or other ports. A change while the console was silent makes its next heartbeat a
    // return all the same (noteHeartbeatBack).
    bool isHeartbeatStopped() const
    {
        return m_heartbeatHeard.load(std::memory_order_acquire) && !isConsolePresent();
    }
    // The link changed while the console was silent: its next heartbeat is a return.
    bool isSilentAcrossLinkChange() const { return m_silentAcrossLinkChange.load(std::memory_order_acquire); }
    // Connects onlineChanged(bool) to a receiver's slot, given in SLOT() form.
    void connectOnlineChanged(QObject* receiver, const char* slot);
    // Announces online and console present together; TMemAPI adds the automix library's part.
    virtual void updateOnlineState();
    // The console beats again after its heartbeat stopped, or the first time after the link
    // changed while it was silent, once its return is announced; not after a first heartbeat
    // otherwise. GUI thread. TMemAPI asks it what it may have lost meanwhile.
    virtual void noteHeartbeatBack() {}

    // A console back from silence may hold other values than the editor: TMemAPI checks, and
    // offers the user to send the editor's memory through the shell (IEditorShell::
    // offerSynchronisation). How many values the check found apart that the user is still to be
    // asked about; 0 for none, and offline. Any thread.
    virtual int synchronisationOffer() { return 0; }
    // The user has been asked: what waited for the answer goes (a transfer the user chose makes
    // both ends equal; without one, the editor keeps its values and the two stay apart). Any
    // thread.
    virtual void endSynchronisationOffer() {}
    // Ends the offer as endSynchronisationOffer does, only while the link has reached no other
    // device since deviceChanges read device and an offer stands; whether it ended. The test and
    // the end are one hold of the API mutex, which a change of the device count takes too. Any
    // thread.
    bool endSynchronisationOfferOf(uint64_t device);
    // Whether the host's latest synchronise call said nobody is at it (SyncOption::kUnattended):
    // until its next call, nothing is asked of a user on the editor's own initiative, and what
    // would be is traced. A scheduled job of the host leaves the editor silent only until the
    // host's next call with a user at it.
    void setUnattended(bool unattended) { m_unattended.store(unattended, std::memory_order_release); }
    bool isUnattended() const { return m_unattended.load(std::memory_order_acquire); }
    // A transfer behind the editor's progress dialog is under way, from its start to the dialog's
    // end (runSyncWithDialogImpl). Any thread.
    bool isTransferDialogOpen() const { return m_transferDialogs.load(std::memory_order_acquire) > 0; }
    // Offline, or without the console: kCurrentFs follows the stored word-clock setting.
    void applySyncMode();

    // What a whole synchronisation carries: the current memory always (option Current), the
    // library slots with their order tables and undo buffers only with all libraries (All).
    enum ETransferPart : int { kPartCurrentMemory = 1, kPartLibraries = 2 };
    // What the console does not hold: the edits made offline (the cells the user changed while
    // the editor sent nothing, and the actions that change more than one cell or a library: a
    // library function, a channel paste, a library transfer) and an opened session that was
    // never sent, until a synchronisation carries them or a new or opened session makes them
    // moot. The count is what a whole synchronisation with or without all libraries carries:
    // each cell once and each action once.
    int offlineEditCount(bool allLibraries = true);
    // Any thread: an action the console did not hear of because the editor is offline, with the
    // parts of the memory it changed (ETransferPart bits).
    void noteOfflineAction(int parts);
    // A new or opened session: nothing of the old one is left to send.
    void forgetOfflineEdits();
    // A whole synchronisation ended well: what it carried is the same at both ends now.
    void forgetTransferred(bool allLibraries);
    // Whether a whole synchronisation from the console with or without all libraries would
    // replace anything the console does not hold.
    bool hasUnsentWork(bool allLibraries);
    // GUI thread, before a whole synchronisation from the console: true when it replaces nothing
    // the console does not hold, or the user agrees to lose it (the question's default is No).
    bool mayReplaceUnsentWork(QWidget* parent, bool allLibraries);
    // The pause after each bulk block a synchronisation sends, in ms.
    int sysexInterval() const { return m_sysexInterval.load(std::memory_order_acquire); }

    // Time of the heartbeat watchdog and the response waits; not owned. Null gives back the
    // steady clock. Set before the first heartbeat and while no request waits.
    void setApiClock(IApiClock* clock);
    IApiClock& apiClock() const { return *m_clock.load(std::memory_order_acquire); }

    // The response waiter: the decoder completes the current one when it waits for this answer,
    // a cancel completes it whatever it waits for. Both under the API mutex.
    // True when a waiter waited for it. values: makes the answer's, handed to the waiter; called
    // only when a waiter waits for it.
    bool completeResponseWaiter(int mode, int key1, int key2, int key3, int code,
                                const std::function<std::vector<int32_t>()>& values = {});
    void cancelResponseWaiter(int code);

    // While raised, host window commands from the console are dropped (the shell raises it
    // while it creates, opens or saves a session or warns of automix playback).
    void raiseWindowCommandBlock() { m_windowCommandBlocks.fetch_add(1, std::memory_order_acq_rel); }
    void lowerWindowCommandBlock() { m_windowCommandBlocks.fetch_sub(1, std::memory_order_acq_rel); }
    bool windowCommandsBlocked() const { return m_windowCommandBlocks.load(std::memory_order_acquire) > 0; }
    // The shared blink timer of blinking keys and the automix title: one repeating 512 ms timer,
    // a child of the API made on first demand (GUI thread) unless the API is closing; every tick
    // flips the blink phase and lets the editor shell retitle for automix playback. Null while
    // closing before it exists; shutdown deletes it.
    QTimer* startAutomixBlink();
    static constexpr int kBlinkIntervalMs = 512;
    // Flipped on every tick of the blink timer; false at start. Any thread.
    bool blinkPhase() const { return m_blinkPhase.load(std::memory_order_acquire); }

    // The editor shell, not owned; none until the shell installs itself (null again before it goes).
    void setEditorShell(IEditorShell* shell) { m_editorShell.store(shell, std::memory_order_release); }
    IEditorShell* editorShell() const { return m_editorShell.load(std::memory_order_acquire); }
    // Open the Library window on its Input (Output) Patch page, or raise it (the patch matrices
    // pass -1); nothing without the shell. GUI thread.
    void editor_InPatchLibrary(int command);
    void editor_OutPatchLibrary(int command);
    // The same for the Effect page.
    void editor_EffectLibrary(int command);
    // The shell's event handling, not owned; none until the shell installs it. GUI thread.
    void setEditorEventFilter(IEditorEventFilter* filter) { m_editorEventFilter = filter; }
    IEditorEventFilter* editorEventFilter() const { return m_editorEventFilter; }
    // The filter body; false (the event goes on) without the shell's part.
    bool handleEditorEvent(QObject* watched, QEvent* event, int extra);

    // The session options; the console link and the write rules read their cached bits.
    TSessionOptions& sessionOptions() { return m_options; }
    const TSessionOptions& sessionOptions() const { return m_options; }

    // ---- the session document (TMemAPIDocument.cpp)
    // Document kinds of writeDocument and readDocument.
    enum EDocumentKind : int {
        kDocumentProject = -1,    // the host's project: the editor-file stream, ports taken on reading
        kDocumentEditorFile = 0,  // ".QZE"
        kDocumentConsoleFile = 1, // ".K7X": the bare container
        kDocumentBinaryPart = 2,  // the label and the container as a byte block
    };
    static constexpr double kProgramVersion = 1.00;
    static const char* const kHeaderStart; // "Version;1.00;Console;", followed by the model name
    static const char* const kBinaryLabel; // "KR7310 - Binary Data"
    static QString consoleFileSuffix();

    QString documentTypeName() const override { return QString::fromLatin1(kConsoleModelName); }
    QString applicationName() const override { return QString::fromLatin1(kConsoleModelName); }
    // Unless automix playback refuses, starts an untitled session.
    void newSession() override;
    void setFileName(const QString& name) override;
    // Back to an empty session: windows closed, the change worker stopped, every parameter at
    // its default, the flags, the reserved values and the undo cleared; the options stay.
    void eraseCurrentDocument() override;
    // Kinds -1 and 0 the editor-file stream, 1 the console file, 2 the binary part; E_FAIL for
    // a kind below -1 or a device error, and nothing for a kind above 2. Meters pause meanwhile.
    HRESULT writeDocument(QDataStream& stream, int kind) override;
    // Reads and checks everything first; E_FAIL (nothing changed) for a stream that is not
    // whole, of another version or damaged. Ends with the windows of the block restored.
    HRESULT readDocument(QDataStream& stream, int kind) override;
    // 0 for a Qt 3.3 data stream that starts with a string, 1 for a container file.
    int documentKindOf(const QByteArray& content) const override;
    // documentKindOf for any reader of files: the session's two kinds, else -1.
    static int sessionFileKindOf(const QByteArray& content);
    // A library file opened as a session says where it opens.
    QString foreignFileText(const QByteArray& content) const override;
    void InitDocument() { setModified(false); }
    // Offers to save the session (and the Library window's file), erases it and names it
    // "Untitled n"; false when the user cancelled or the save failed.
    bool startUntitledDocument();

    // The record container of the console's memories, not owned (the library layer's own until
    // another is set); none refuses every document with console memories. Set before the first
    // document operation.
    void setRecordContainer(IRecordContainer* container) { m_container.store(container, std::memory_order_release); }
    IRecordContainer* recordContainer() const { return m_container.load(std::memory_order_acquire); }
    // The shell's part of the session, not owned; none until the shell installs it.
    void setSessionWindows(ISessionWindows* windows) { m_sessionWindows.store(windows, std::memory_order_release); }
    ISessionWindows* sessionWindows() const { return m_sessionWindows.load(std::memory_order_acquire); }
    TEditorUIState& uiState() { return m_uiState; }
    // The reserved document values, written back as read. Under the API mutex.
    QVariant reservedValue(int index);
    // The third plug-in effect card buffer, carried in the session only.
    QByteArray sessionCardData();

    // Repaints a widget and its children, depth first; without a widget every bound object of
    // the workspace is refreshed from memory and every window repainted. Re-posts itself when
    // called off the GUI thread.
    void repaintAll(QWidget* widget);

    // The API's own notifiers: children of the API bound at channel 0, created on the GUI
    // thread. The notifier of kKeySelectLayer (mixer layer windows connect to it too), created
    // once; null while closing.
    QObject* keySelectLayerNotifier();
    // Creates once the notifier of kCurrentFs and the notifiers of the scene modes; a change of
    // any of them empties both undo stacks. Returns the sample-rate notifier, null while closing.
    QObject* createInternalNotifiers();
    // Lets the internal layer follow kKeySelectLayer and creates the internal notifiers; from
    // another thread it re-posts itself to the GUI thread. Runs at construction and after every
    // reset.
    void hookInternalLayer();

public slots:
    // The console's layer key, followed while the internal layer notifier is hooked.
    void setInternalLayer(int layer) { setInternalLayerValue(layer); }
    // Coalesced: any number of calls from any thread before the GUI thread runs give one
    // channelChanged with the selection current then.
    void emitChannelChanged();
    // True when the new mode is surround.
    bool setSoundMode(int mode);
    void doUndo() { undoRedo(true); }
    void doRedo() { undoRedo(false); }
    // Empties both undo stacks; the int form is what notifiers connect to.
    void killUndo();
    void killUndo(int) { killUndo(); }
    // The next key or wheel edit starts a new undo step.
    void newUndoAction() { m_currentUndoAction = nullptr; }
    // The blink timer's tick: flips the blink phase.
    void toggleBlinkOnOffState();
    // The blink timer's tick and every announcement of the online state: the editor shell shows
    // or removes the automix-running text in the host window's title.
    void toggleAutomixOnOffState();

    // The File menu's session commands; each raises the window-command block while it runs.
    // saveSession's result: S_OK once written, E_ABORT when refused (a transfer running, automix
    // playing) or no name was chosen, E_FAIL when the file could not be written (said in a box).
    void doNewSession();
    void openSession();
    HRESULT saveSession();
    void saveSessionAs();
    // Before the host's window closes: where a file holds the session (documentFile) and the
    // session changed, asks the File menu's question, "Save changes to <file>?", with Yes, No and
    // Cancel; Yes saves as File > Save Session does, and is asked again while a change that
    // overtook the save leaves the session changed. S_OK: nothing to ask, or saved; S_FALSE: No,
    // with nothing let go yet (the host may still keep its window); a failure: Cancel, or the
    // save was refused or failed. GUI thread.
    HRESULT askSessionFileBeforeHostCloses();
    // Captures the open windows into the window-state block (the page is going away).
    void updateUIState();

    // The user's choice to work online.
    void setOnline(bool on);
    void toggleOnlineState();
    // A console heartbeat: the console is present until 10 s pass without one. Both re-post
    // themselves to the GUI thread, where the watchdog and the signals live.
    void setHardOnline();
    void setHardOffline();
    // Accepted from 0 to 300 ms; other values are ignored.
    void setSysexInterval(int ms);
    // Announces the current sound mode again, for a window that has just opened.
    void forceSurroundModeChange();
    // The progress dialog's Cancel (spelled as the slot is known): cancels the running transfer
    // as the user's cancel (1223). Any thread.
    void cancelSyncrohnization();

signals:
    void channelChanged(int strip);
    void surroundModeChanged(int mode);
    void surroundModeActivated();
    void stereoModeActivated();
    void onlineChanged(bool on);
    // Online and console present together.
    void onlineStateChanged(bool usable);
    // One per heartbeat.
    void mixerOnline();
    // A step was pushed onto the undo stack (true, whether redo is available), or an undo ran
    // (false, false).
    void undoStackChange(bool pushed, bool redoAvailable);
    void undoStackRebuild();
    void undoStackFlushRedo();
    // Declared for the effect editors, which re-check their unit on them; the memory API itself
    // never emits them. Either may come from any thread.
    void effectLoaded();
    void effectLoaded(int unit);

protected:
    // The console's memories as one container, and back; the memory image overrides them.
    // Under no lock: the accessors take the API mutex themselves.
    virtual bool collectRecords(std::vector<std::vector<uint8_t>>& images, std::vector<TContainerRecord>& records);
    // Whether every record would be taken; nothing changes. A file is read whole or not at all.
    virtual bool checkRecords(const std::vector<TContainerRecord>& records);
    // Stores every record: 0, or the first refusal of a store. parts: the ETransferPart bits of
    // the memory the records went into.
    virtual int16_t putRecords(const std::vector<TContainerRecord>& records, int& parts);
    // Empties every library slot a console file can hold that none of the records fills, as a
    // receive of an empty slot does, without a word to the console.
    virtual void clearLibrarySlotsNotIn(const std::vector<TContainerRecord>& records);
    // A file is about to replace the memory: what the editor sent the console before concerns a
    // memory that is going. Under no lock.
    virtual void forgetWhatWasSent() {}
    // The three plug-in effect card buffers of the session.
    virtual std::array<QByteArray, 3> cardBuffers();
    virtual void setCardBuffers(const std::array<QByteArray, 3>& buffers);
    // The link reaches another device (another port object or other ports): what was checked of
    // the one before, and found apart, concerns it alone. Without the API mutex.
    virtual void noteOtherDevice() {}
    // The offer to synchronise (synchronisationOffer) is asked through the shell once the GUI
    // thread's events get there: after a check found values apart, and after anything that may
    // have held it back (a transfer, going online again). askSynchronisationOffer is TMemAPI's.
    void postSynchronisationOffer();
    virtual void askSynchronisationOffer() {}

    // Starts the change worker's thread: false when the system gave none, and nothing runs then.
    // A seam, so that the editor without a worker can be tried.
    virtual bool startWorkerThread(TJoinedThread& thread, std::function<void()> body);

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override { return handleEditorEvent(watched, event, 0); }

    static int magnitude(int channel) { return channel < 0 ? (channel == INT32_MIN ? INT32_MAX : -channel) : channel; }
    static int statusCode(ModelStatus status) { return int16_t(status); }
    void setInternalLayerValue(int layer) { m_internalLayer.store(layer, std::memory_order_release); }
    void markModifiedUnlessConsoleState(int element);
    // Under the API mutex: a cell the user changed from before; kept while the editor is offline,
    // with the value it had before its first change.
    void noteOfflineEdit(int element, int param, int channel, int before);
    // A session read from a file replaced these parts of the memory (ETransferPart bits): what
    // was edited in them before is gone, and the console holds none of them yet. librariesEmpty:
    // the libraries were replaced by none (a whole session that held no library entry).
    void noteSessionOpened(int parts, bool librariesEmpty = false);
    // Under the API mutex: forgets the cells and actions recorded in these parts (an action keeps
    // its other parts) and their unsent session.
    void dropRecordedParts(int parts);
    // Under the API mutex: whether any of these parts (ETransferPart bits) of an opened session
    // has not been sent to the console yet.
    bool sessionPartsUnsent(int parts) const { return (m_unsentSessionParts & parts) != 0; }
    // Takes the API mutex; for a worker scan (stop given) gives up, false, once stop is set.
    bool lockForScan(const std::atomic<bool>* stop);
    bool hasDispatcher();

    static void dispatchChangeCallback(QObject* api, int element, int param, int channel);

    TApiMutex m_mutex;
    int m_lockDepth = 0; // lock()'s nesting; changed only while holding m_mutex
    std::atomic<uint64_t> m_lockAcquisitions{0};

private:
    friend class MemAPITask;
    friend class TParamChangeResponeHandler;

    // While a transfer with the console runs, the session command named (its menu text) says so
    // in a box and is not carried out; whether it was refused.
    bool refusedWhileTransferring(const QString& command);
    // Under the API mutex: the waiter becomes the current one; withdrawing forgets it if it is.
    void setResponseWaiter(TParamChangeResponeHandler* waiter);
    void withdrawResponseWaiter(TParamChangeResponeHandler* waiter);
    static void hardOnlineCallback(QObject* api);
    static void hardOfflineCallback(QObject* api);
    static void synchronisationOfferCallback(QObject* api);
    // The heartbeat heard tells nothing of the link from now on; heard while the console was
    // silent, its next heartbeat is a return all the same.
    void forgetHeartbeat();

    static void channelChangedCallback(QObject* api);
    // Under the API mutex; a count never goes below 0.
    void raiseCount(std::atomic<int>& count);
    bool lowerCount(std::atomic<int>& count);
    static void repaintAllCallback(QObject* api);
    static void repaintWidgetCallback(QObject* api, QObject* widget);
    static void killUndoCallback(QObject* api);
    static void hookInternalLayerCallback(QObject* api);
    CSimpleNotifier* makeInternalNotifier(const char* namedAddress);
    void deleteInternalNotifiers();
    void deleteMeterHub();
    void deleteBlinkTimer();
    void visitOne(int step, TMemProxy* proxy, int channel);

    // One refresh waiting for the GUI thread: a proxy's, or one watcher's (postRefresh).
    struct QueuedRefresh
    {
        QPointer<TObserverProxy> proxy;
        std::unique_ptr<TObserverEvent> watcher;
        std::array<UINT8, 2> bytes{};
    };
    void queueRefresh(QueuedRefresh refresh);
    // GUI thread: runs every refresh queued so far, in the order asked.
    void runQueuedRefreshes();
    // Posts the event that runs the queued refreshes on the GUI thread.
    void postRefreshBatch();
    // The change worker was woken: a batch that arrives on the GUI thread meanwhile waits until
    // the worker has swept (and any receive burst has ended), so a burst of writes refreshes
    // each bound object once. Called under the worker's wait mutex.
    void changeWorkerWoken();
    // The worker has swept for every wake; true when a batch waits for it and must be posted
    // again (by the caller, once it holds no lock).
    bool changeWorkerSettled();
    void refreshWatcher(TObserverEvent& refresh);

    std::atomic<void*> m_hostData;
    QString m_resourceFolder; // guarded by the API mutex
    std::unique_ptr<IObserverRegistry> m_observers;
    std::unique_ptr<TMIDIProxyInOut> m_midiPort;
    MemAPITask* m_task = nullptr; // guarded by the API mutex
    std::atomic<bool> m_closing{false};
    std::atomic<int> m_batchCount{0};
    std::atomic<int> m_deferralCount{0};
    QPointer<QWidget> m_workspace;
    QObject* m_attachedObject = nullptr;
    std::atomic<bool> m_online{true};
    std::atomic<bool> m_consolePresent{false};
    std::atomic<bool> m_heartbeatHeard{false};
    // The link changed while the console was silent: its next heartbeat is a return.
    std::atomic<bool> m_silentAcrossLinkChange{false};
    std::atomic<bool> m_unattended{false};
    std::atomic<uint64_t> m_deviceChanges{0};
    std::atomic<int> m_transferDialogs{0};
    // Guarded by the API mutex: the cells edited offline, the actions made offline by the parts
    // they changed (index: ETransferPart bits), and the parts of an opened session not yet sent.
    // Each cell changed offline, and its value before the first change: one changed and changed
    // back (a key switched off and on again) is no edit.
    std::map<std::tuple<int, int, int>, int> m_offlineEdits;
    std::array<int, 4> m_offlineActions{};
    int m_unsentSessionParts = 0;
    // The opened session's unsent libraries are empty ones.
    bool m_unsentLibrariesEmpty = false;
    TSessionOptions m_options{[this] { markOwnStateChanged(); }};
    TEditorUIState m_uiState{*this};
    // The session commands' window work, run once their own events are through (GUI thread).
    TDeferredCalls m_deferredCalls{this};
    QVariant m_reserved[2];   // guarded by the API mutex
    QByteArray m_sessionCard; // guarded by the API mutex
    std::atomic<IRecordContainer*> m_container{&TKptRecordContainer::instance()};
    std::atomic<ISessionWindows*> m_sessionWindows{nullptr};
    bool m_keepLibraryWindow = false;     // GUI thread: the Library window stays through the next erase
    bool m_channelChangedPending = false; // guarded by the API mutex
    std::atomic<int> m_effectUnitOverride{-1};
    std::atomic<int> m_internalLayer{0};
    std::atomic<IApiClock*> m_clock{&steadyApiClock()};
    std::unique_ptr<IApiTimer> m_watchdog; // GUI thread only
    std::atomic<int> m_sysexInterval{200};
    std::atomic<TMeterObserverProxy*> m_meterHub{nullptr};  // owned; created on the GUI thread
    std::atomic<bool> m_metersEnabled{true};
    TParamChangeResponeHandler* m_responseWaiter = nullptr; // guarded by the API mutex
    std::atomic<int> m_windowCommandBlocks{0};
    std::atomic<IEditorShell*> m_editorShell{nullptr};
    IEditorEventFilter* m_editorEventFilter = nullptr;
    QTimer* m_blinkTimer = nullptr; // guarded by the API mutex
    std::atomic<bool> m_blinkPhase{false};
    IDialogRunner* m_dialogRunner = nullptr;
    QPointer<QObject> m_timeDisplay;
    UndoStack m_undoStack;
    UndoStack m_redoStack;
    QTimer* m_undoGroupingTimer = nullptr;
    TMemProxy* m_currentUndoAction = nullptr;
    // Children of the API, GUI thread only; deleted by a reset and by shutdown.
    CSimpleNotifier* m_layerNotifier = nullptr;
    CSimpleNotifier* m_sampleRateNotifier = nullptr;
    std::vector<CSimpleNotifier*> m_sceneModeNotifiers;
    std::mutex m_refreshLock;
    std::vector<QueuedRefresh> m_refreshes; // guarded by m_refreshLock
    bool m_refreshPosted = false;           // guarded by m_refreshLock
    bool m_workerSweeping = false;          // guarded by m_refreshLock
    int m_receiveBursts = 0;                // guarded by m_refreshLock
    bool m_batchHeld = false;               // guarded by m_refreshLock; posted again by whoever ends the hold
};
