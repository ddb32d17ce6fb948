#pragma once
// The memory API: the one object through which every window, widget, notifier, transfer and
// document operation reads, writes and watches the console memory. One per editor object.
//
// Lock order, the only one in the editor (never wait for an earlier lock while holding a later):
//   MIDI event filter mutex -> bulk mutex (transfers only) -> API mutex
//     -> extern-store mutex, a request's response waiter, or the change worker's wait mutex.
//   A name observer takes its own mutex before the API mutex; the meter hub, the clock observer
//   and a transfer's progress counts take their own mutexes alone.
// The memory model takes no lock of its own: every call into it is made under the API mutex.
//
// Threads: the GUI thread (widgets, windows), the host's MIDI thread (the decoder holds the API
// mutex for a whole message), the change worker MemAPITask and the bulk threads. Observers of a
// write run after the writer released the API mutex. Everything that touches a widget runs on
// the GUI thread; other threads re-post it there with the host's TMarshallEvent.

#include "memory/api/IObserverRegistry.h"
#include "memory/api/TMIDIProxyInOut.h"
#include "memory/api/TMIDIReaderRefConInterface.h"
#include "memory/api/TOptionCache.h"
#include "memory/model/ModelStatus.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class MemAPITask;
class QWidget;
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

inline constexpr int kLastStrip = 109;
inline constexpr int kFirstRemoteStrip = 66;
inline constexpr int kSelectableStrips = 98; // inputs to remote layer 2; the masters are never selected

// Straight and pair-interleaved order of the first 32 input channels (1, 17, 2, 18, ...).
int mapPairChannel(int channel, bool toInterleaved, bool enabled);

class TMemAPIBasic : public QObject, public IMIDIOnlineSwitch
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
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

    // Teardown: no dispatch, scan, worker creation or refresh post happens afterwards. Safe to
    // call twice; must not be called with the API mutex held (it joins the change worker).
    void shutdown();
    bool isClosing() const { return m_closing.load(std::memory_order_acquire); }
    // Back to factory state; called at construction and when the session is erased. Must not be
    // called with the API mutex held.
    virtual void resetMemory();
    virtual void releaseAttachedObject();
    // Stores an owned object; a previous one is not deleted.
    virtual void setAttachedObject(QObject* object);
    QObject* attachedObject() const { return m_attachedObject; }
    void* hostData() const { return m_hostData; }
    void setWorkspace(QWidget* workspace);
    QWidget* workspace() const;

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
    // Makes or breaks a pair in the memory image, then sends the pair function.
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

    // Transfers the current data of one channel, or of a whole library type, to (transmit) or
    // from the console behind the progress dialog. The transfer machinery overrides it; until
    // then no transfer can be made and the answer is E_FAIL.
    virtual int syncItem(bool transmit, int library, int channelKind, int index, bool current);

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
    int internalLayer() const { return m_internalLayer.load(std::memory_order_acquire); }

    // Change dispatch.
    void dispatchChange(int element, int param, int channel);
    void queueElementScan(int element, bool direct);
    void stopMemAPITask();
    MemAPITask* changeDispatcher();
    void wakeDispatcher();
    // Consumes the transmit and notify flags of every cell of the element: a cell flagged for
    // sending is sent (under the API mutex, so one cell's values leave in the order they were
    // consumed) and every consumed cell's observers are notified after the mutex is released.
    // A scan for the worker passes its stop bit: it stops as soon as the bit is set, and never
    // waits for the API mutex without looking at it.
    virtual void scanElement(int element, const std::atomic<bool>* stop = nullptr) = 0;
    // Scans every element that has cells flagged for notifying or sending.
    virtual void sweepElements(const std::atomic<bool>* stop) = 0;
    // Notifies the observers of one cell unless a count holds notifications; whether the cell
    // has an observer proxy.
    bool notifyCell(int element, int param, int channel);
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

    // Observers: the registry of observer proxies, owned.
    void setObserverRegistry(std::unique_ptr<IObserverRegistry> registry);
    IObserverRegistry* observerRegistry() const { return m_observers.get(); }

    // MIDI port object, owned; a new one (or none) destroys the current one.
    virtual void setMidiPort(TMIDIProxyInOut* port);
    TMIDIProxyInOut* midiPort() const { return m_midiPort.get(); }
    // Senders; without a port object nothing is sent. Element 415 and above never leave.
    void sendParameterChange(int element, int param, int channel, int value);
    void sendPairFunction(int pairElement, int source, int destination, bool resetBoth);

    // The user's online choice and the console's presence; read without the API mutex.
    bool isOnline() const override { return m_online.load(std::memory_order_acquire); }
    bool isConsolePresent() const { return m_consolePresent.load(std::memory_order_acquire); }

    // Cached session options read by the console link and the write rules.
    TOptionCache& optionCache() { return m_options; }
    const TOptionCache& optionCache() const { return m_options; }

    // Document state: bit 0 of the document flags is "modified".
    bool isModified() const { return (m_documentFlags.load(std::memory_order_acquire) & kDocumentModified) != 0; }
    void setModified(bool on);

    // Repaints a widget and its children, depth first; without a widget every window of the
    // workspace. Re-posts itself when called off the GUI thread.
    void repaintAll(QWidget* widget);

public slots:
    // Coalesced: any number of calls from any thread before the GUI thread runs give one
    // channelChanged with the selection current then.
    void emitChannelChanged();
    // True when the new mode is surround.
    bool setSoundMode(int mode);

signals:
    void channelChanged(int strip);
    void surroundModeChanged(int mode);
    void surroundModeActivated();
    void stereoModeActivated();

protected:
    static constexpr uint8_t kDocumentModified = 1;

    static int magnitude(int channel) { return channel < 0 ? (channel == INT32_MIN ? INT32_MAX : -channel) : channel; }
    static int statusCode(ModelStatus status) { return int16_t(status); }
    void setInternalLayerValue(int layer) { m_internalLayer.store(layer, std::memory_order_release); }
    void markModifiedUnlessSelection(int element);
    // Takes the API mutex; for a worker scan (stop given) gives up, false, once stop is set.
    bool lockForScan(const std::atomic<bool>* stop);
    bool hasDispatcher();

    static void dispatchChangeCallback(QObject* api, int element, int param, int channel);

    // The API mutex. A standard recursive mutex: ThreadSanitizer sees its hand-overs.
    std::recursive_mutex m_mutex;

private:
    friend class MemAPITask;

    static void channelChangedCallback(QObject* api);
    // Under the API mutex; a count never goes below 0.
    void raiseCount(std::atomic<int>& count);
    bool lowerCount(std::atomic<int>& count);
    static void repaintAllCallback(QObject* api);
    static void repaintWidgetCallback(QObject* api, QObject* widget);

    void* m_hostData;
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
    TOptionCache m_options;
    std::atomic<uint8_t> m_documentFlags{0};
    bool m_channelChangedPending = false; // guarded by the API mutex
    std::atomic<int> m_effectUnitOverride{-1};
    std::atomic<int> m_internalLayer{0};
};
