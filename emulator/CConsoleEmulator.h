#pragma once
// A KR7310 console on the far end of a MIDI port pair. It keeps its own console memory, built from
// the same memory model and the same stores as the editor's, applies the parameter changes it
// receives (its own link rules run, as on the console), answers parameter requests, sends its
// heartbeat, and reports changes made at its surface. It holds every bulk item in the form the
// console does: collections and libraries in their stores, scenes (the current one too) in the
// scene memory's compressed stored form, automix data in the automix library, the order tables of
// both at the console's size. A bulk request is answered with the item's blocks, bulk blocks it
// receives are assembled and taken into the item's store (a store that refuses an item keeps what
// it held), order tables are answered and taken, the library functions it receives are run on its
// stores and recorded, the pair functions it receives copy or reset the channels as the editor's
// pairing does (reporting none of the cells written) and are recorded, and the values of the
// parameter changes it receives are logged. Only items of a type it has no store for (the plug-in
// card data) are kept as byte images. A test can tell it to misbehave through its wire (drop,
// delay, corrupt, truncate, reorder, silence), answer bulk requests with a bad checksum or with
// bytes of its choice, and limit its output to a wire rate.
//
// Threads: every public operation takes the emulator's mutex, and output is delivered while
// it is held, so messages leave in order. The clock is injected; nothing here waits. Timed
// work (heartbeat, delayed and rate-limited output) happens in poll, which the driver calls
// (CConsoleTicker in real time, a test after advancing a manual clock); the driver is woken
// when that work may have come sooner.

#include "emulator/CConsoleWire.h"
#include "emulator/ConsoleClock.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ModelStatus.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/wire/SysexMessage.h"

#include "memory/wire/TBulkAssembly.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class CEffectCatalogue;
class CLibraryBase;
class CSceneMemory;

class CConsoleEmulator
{
public:
    // Well inside the editor's 10 s watchdog.
    static constexpr int64_t kDefaultHeartbeatMicros = 1'000'000;

    // Meter and clock data flow at these periods once asked for, and stop when the request
    // has not been repeated for kStreamHoldMicros (the editor repeats its requests every 8 s).
    static constexpr int64_t kMeterPeriodMicros = 100'000;
    static constexpr int64_t kClockPeriodMicros = 40'000;
    static constexpr int64_t kStreamHoldMicros = 10'000'000;

    explicit CConsoleEmulator(IConsoleClock& clock);
    ~CConsoleEmulator();
    CConsoleEmulator(const CConsoleEmulator&) = delete;
    CConsoleEmulator& operator=(const CConsoleEmulator&) = delete;

    void setOutput(IConsoleOutput* output);
    // The console's device number, the low nibble of every status byte; others are ignored.
    void setDeviceNumber(int device);
    int deviceNumber() const;

    // One complete message from the editor, exactly length bytes; real-time bytes inside it are
    // skipped, as MIDI asks. Returns the length.
    int receive(int length, const uint8_t* message);
    // Sends the heartbeat when it is due and delivers the output whose time has come.
    void poll();
    // Time of the next timed work (heartbeat or output), for a driver that sleeps till then; -1
    // when nothing waits. Without the heartbeat: only what the console has to say.
    int64_t nextDueMicros(bool heartbeat = true) const;
    // Nothing on the output wire, also no message a fault delays or holds back. The meter and
    // clock streams a running editor keeps asked for are not on it until their period comes.
    bool wireEmpty() const;
    int64_t nowMicros() const { return m_clock.nowMicros(); }
    // Called, under the emulator's mutex, whenever timed work may have come sooner (a message
    // taken, an edit at the surface, a new heartbeat period): a sleeping driver then looks
    // again. Empty for none.
    void setWakeListener(std::function<void()> wake);

    // As a user at the console: change one cell, then report it and every cell the
    // console's link rules changed with it. Returns the memory model's status.
    ModelStatus setValueAtConsole(uint32_t element, uint32_t param, uint32_t channel, int32_t value);
    int32_t value(uint32_t element, uint32_t param, uint32_t channel) const;
    // As a user at the console: report a library operation made there, for example a store of
    // a library item into the console's own slot (target kStoredOnConsole). The item's content
    // is what setBulkItem gave it.
    void reportLibraryFunction(const NS_Sysex::LibraryFunction& function);
    // As a user at the console: run a library function (a recall, store, clear, move, ...) on
    // the console's own stores, then report it as the console does, with the function message
    // alone: the editor repeats the operation on its copy. Returns the library's status; a
    // function the library refuses is not reported.
    ModelStatus libraryFunctionAtConsole(const NS_Sysex::LibraryFunction& function);
    // Runs f with the console memory under the emulator's mutex; f must not call the emulator.
    void withMemory(const std::function<void(CMixerMemory&)>& f);
    // The same with the automix library, which lives beside the memory image.
    void withStores(const std::function<void(CMixerMemory&, CAutomixLibrary&)>& f);

    // Bytes the console answers a request for (type, wireItem) with, whatever its store holds:
    // for a type without a store the item itself, for any other an answer a test makes up (an
    // item the editor cannot take). An empty image removes them: a type without a store then
    // holds no item, any other is answered from its store again. An item received for the
    // place replaces them.
    void setBulkItem(char type, int wireItem, std::vector<uint8_t> image);
    // The item as the console answers with it; none when it is empty.
    std::optional<std::vector<uint8_t>> bulkItem(char type, int wireItem) const;
    // Items received complete as bulk blocks, an empty item included.
    int bulkItemsReceived() const;
    // Items received complete that their store refused.
    int bulkItemsRefused() const;
    // Raw bytes the console answers an order table request with, whatever its store holds;
    // an order table received replaces them. Empty removes them.
    void setOrderTable(int table, std::vector<uint8_t> raw);
    // The table as the console answers with it: the scene memory's (kOrderTableScene) and the
    // automix library's (kOrderTableAutomix) of their size; an unknown table is answered
    // empty, which the editor refuses.
    std::vector<uint8_t> orderTable(int table) const;
    // The level the console meters at one channel of a meter group and point, as the pair
    // (m1, m2) of 7-bit bytes; 00 00 until set.
    void setMeterLevel(int group, int point, int channel, uint8_t m1, uint8_t m2);
    // Meter data leaves every period while asked for; shorter than the console's own period
    // for load tests. 0 or less restores the console's period.
    void setMeterPeriod(int64_t micros);
    // What a meter shows where no level was set: still (00 00, and no gain reduction, 3F 7F, at
    // the reduction points), or a moving signal: a slow swell of its own on every channel, and
    // at the gain-reduction points of an input a reduction that follows it while that input's
    // gate or compressor is on.
    enum class MeterSignal { kStill, kMoving };
    void setMeterSignal(MeterSignal signal);
    MeterSignal meterSignal() const;
    // The time the clock data carries; none sends the "no time" flag. Stops the transport.
    void setClockTime(std::optional<std::array<uint8_t, 4>> time);
    // The console's transport: from its first start or locate on, the clock data carry its
    // position as hours, minutes, seconds and frames at the frame rate of the console's time
    // reference; while it runs, the position advances with the emulator's clock.
    void startTransport();
    void stopTransport();
    bool transportRunning() const;
    // Moves the transport to a position (microseconds from 00:00:00.00, below 24 h); it runs on
    // from there when it ran.
    void locateTransport(int64_t micros);
    int64_t transportPosition() const;
    // Library function and attribute messages, in the order received.
    std::vector<NS_Sysex::LibraryFunction> libraryFunctions() const;
    // Pair functions taken, in the order received. The console copies the source channel to the
    // destination (or resets both) with the pairing rules of the memory model, as the editor
    // does, and reports none of the cells it wrote. One for channels that are not one pair of a
    // kind this console has is refused, counted among the messages not understood.
    std::vector<NS_Sysex::PairFunction> pairFunctions() const;
    // One cell a parameter change set, with the value the message carried (before the console's
    // own limits and rules). The log keeps the last kReceivedValuesKept, oldest first.
    struct ReceivedValue
    {
        uint32_t element;
        uint32_t param;
        uint32_t channel;
        int32_t value;
        bool operator==(const ReceivedValue&) const = default;
    };
    static constexpr size_t kReceivedValuesKept = 1024;
    std::vector<ReceivedValue> receivedValues() const;
    // Effect trigger messages, in the order received, with the device number they were
    // addressed to (a trigger for another device is not taken). The console acts on them
    // without a parameter of its own to change, so the record is all there is to see.
    struct ReceivedTrigger
    {
        NS_Sysex::EffectTrigger trigger;
        int device;
        bool operator==(const ReceivedTrigger&) const = default;
    };
    std::vector<ReceivedTrigger> effectTriggers() const;

    // 0 stops the heartbeat; a new period starts counting now. The first heartbeat goes
    // out at the first poll.
    void setHeartbeatPeriod(int64_t micros);
    int64_t heartbeatPeriod() const;

    // As the console switched off and on again: its memory, its stores and the snapshot its
    // reports are told by come back as it starts (as constructed), the meter and clock data it
    // was asked for stop, its transport stops at 00:00:00.00, an item half received is dropped and
    // so is what waited on its output wire. What a test told it (its wire's rate and faults,
    // heartbeat, device number, the answers set for it) and its logs stay.
    void powerCycle();

    // Bytes per second of the output wire; 0 (the default) is unlimited.
    void setWireRate(int bytesPerSecond);
    // Faults for the next outgoing messages; see CConsoleWire.
    void dropNext(int count);
    void delayNext(int count, int64_t micros);
    void corruptNext(int count, int offset = -2, uint8_t mask = 0x01);
    void insertNext(int count, int offset, uint8_t byte);
    void truncateNext(int count, int keepBytes);
    void reorderNext();
    void setSilent(bool on);
    // The next `count` bulk answers go out with a wrong checksum in their first block, still
    // well-formed messages; apart from the wire faults, which heartbeats also take.
    void badBulkChecksumNext(int count);

    // Messages taken and messages not understood (for another device, malformed, or of a
    // kind this console does not handle).
    int receivedCount() const;
    // Bulk requests taken for one type letter.
    int bulkRequestCount(char type) const;
    // Parameter requests taken, of single cells and of rows.
    int parameterRequestCount() const;
    // The addresses of the parameter requests taken from the `first`-th on (counted as
    // parameterRequestCount counts), as (element, parameter, channel); a row has 127 for the rest.
    // Only the last kReceivedValuesKept are kept: the older ones of them are left out.
    std::vector<std::tuple<int, int, int>> parameterRequestsSince(int first) const;
    // Messages sent, whole, as they enter the output wire, where the n-th fault asked for takes
    // the n-th of them; a silent console's are not sent.
    int sentCount() const;
    // The messages sent from the `first`-th on (counted as sentCount counts). Only the last
    // kSentKept are kept: the older ones of them are left out.
    static constexpr size_t kSentKept = 256;
    std::vector<std::vector<uint8_t>> sentSince(int first) const;
    // A cell that moves on its own while the console runs (a recording's timer, an automix
    // sequencer's sizes): every request that covers it finds it one step on (back to 0 past its
    // top). Cells are added, never removed.
    void moveOnEveryRequest(uint32_t element, uint32_t param, uint32_t channel);
    int ignoredCount() const;

private:
    // One handler per message kind; kinds without one are counted as ignored.
    bool handle(const NS_Sysex::ParameterChange& change);
    bool handle(const NS_Sysex::ParameterRequest& request);
    bool handle(const NS_Sysex::BulkRequest& request);
    bool handle(const NS_Sysex::BulkBlock& block);
    bool handle(const NS_Sysex::LibraryFunction& function);
    bool handle(const NS_Sysex::PairFunction& pair);
    bool handle(const NS_Sysex::OrderTableRequest& request);
    bool handle(const NS_Sysex::OrderTable& table);
    bool handle(const NS_Sysex::MeterRequest& request);
    bool handle(const NS_Sysex::MeterStop& stop);
    bool handle(const NS_Sysex::ClockRequest& request);
    bool handle(const NS_Sysex::EffectTrigger& trigger);
    template <class Message>
    bool handle(const Message&)
    {
        return false;
    }

    // A cell an edit wrote: not reported back to whoever made the edit.
    struct EditedCell
    {
        uint32_t element;
        uint32_t param;
        uint32_t channel;
    };

    // The item as the console's stores hold it (empty when the slot is); none for a type it has
    // no store for (CConsoleItems.cpp).
    std::optional<std::vector<uint8_t>> readMemoryItem(char type, int wireItem) const;
    // Stores a received item there; the store's status.
    ModelStatus writeMemoryItem(char type, int wireItem, const std::vector<uint8_t>& image);
    static bool holdsStoreFor(char type);
    bool readStoreOrderTable(int table, std::vector<uint8_t>& raw) const;
    bool writeStoreOrderTable(int table, const std::vector<uint8_t>& raw);
    ModelStatus runLibraryFunction(const NS_Sysex::LibraryFunction& function);
    CLibraryBase* libraryOf(uint32_t kind) const;
    CSceneMemory* sceneMemory() const;
    void send(const uint8_t* message, int length);
    void sendCell(uint32_t element, uint32_t param, uint32_t channel);
    // Sends every cell but the edited ones whose value differs from the last snapshot, and takes
    // a new snapshot of what changed.
    void reportChangedCells(const std::vector<EditedCell>& edited);
    void takeSnapshot();
    void clearMarks();
    // The memory, stores, effect upkeep and snapshot as the console starts.
    void powerOn();
    // Makes the effect units' upkeep over the memory as it stands, none being left over an older
    // one: called at every power-on right after the memory is built, before the marks are cleared.
    void startEffectUpkeep();
    void runTimers(int64_t now);
    void sendMeterData(const NS_Sysex::MeterRequest& request);
    void sendClockData();
    void wakeDriver();
    // The pair a meter reports now: the level set for it, else the meter signal's.
    std::pair<uint8_t, uint8_t> meterLevel(int group, int point, int channel, int64_t now) const;
    int64_t transportPositionAt(int64_t now) const;
    // A position as the clock data's hours, minutes, seconds and frames.
    std::array<uint8_t, 4> transportTime(int64_t position) const;

    // A data flow the editor asked for: next message due, and the end unless asked again.
    struct Stream
    {
        int64_t next = 0;
        int64_t until = 0;
    };

    IConsoleClock& m_clock;
    mutable std::mutex m_lock;
    std::function<void()> m_wake; // guarded by m_lock
    CMixerMemory m_memory;
    CAutomixLibrary m_automix;
    // Its hooks sit on the memory's scene memory and effect library: it goes before the memory.
    std::unique_ptr<CEffectCatalogue> m_effects;
    // Every parameter's value bytes as they were after the last edit: the console's rules
    // change cells they do not mark, and the console reports those too.
    struct SnapshotParam
    {
        CElement* element;
        uint32_t param;
        size_t offset;
        uint32_t bytes;
    };
    std::vector<SnapshotParam> m_snapshotParams;
    std::vector<uint8_t> m_snapshot;
    CConsoleWire m_wire;
    int m_device = 0;
    int64_t m_heartbeatPeriod = kDefaultHeartbeatMicros;
    int64_t m_nextHeartbeat;
    int m_received = 0;
    int m_ignored = 0;
    std::map<std::pair<char, int>, std::vector<uint8_t>> m_bulkItems;
    std::map<char, TBulkAssembly> m_bulkAssembly;
    int m_bulkItemsReceived = 0;
    int m_bulkItemsRefused = 0;
    int m_badBulkChecksums = 0;
    std::vector<NS_Sysex::LibraryFunction> m_libraryFunctions;
    std::vector<NS_Sysex::PairFunction> m_pairFunctions;
    std::deque<ReceivedValue> m_receivedValues;
    std::deque<ReceivedTrigger> m_effectTriggers; // the last kReceivedValuesKept
    std::map<char, int> m_bulkRequests; // bulk requests taken, by type letter
    int m_parameterRequests = 0;
    std::deque<std::tuple<int, int, int>> m_requestedCells; // the last kReceivedValuesKept addresses
    int m_sent = 0;
    std::deque<std::vector<uint8_t>> m_sentMessages;         // the last kSentKept
    std::vector<EditedCell> m_movingCells;                   // moveOnEveryRequest's cells
    std::map<int, std::vector<uint8_t>> m_orderTables;               // answers set by a test
    std::map<std::tuple<int, int, int, int>, Stream> m_meterStreams; // by group, point, first, count
    std::map<std::tuple<int, int, int>, std::pair<uint8_t, uint8_t>> m_meterLevels;
    std::optional<Stream> m_clockStream;
    int64_t m_meterPeriod = kMeterPeriodMicros;
    std::optional<std::array<uint8_t, 4>> m_clockTime = std::array<uint8_t, 4>{};
    MeterSignal m_meterSignal = MeterSignal::kStill;
    // The transport: whether its position replaces m_clockTime, whether it runs, its position
    // when it last started or was located, and the emulator's time then.
    bool m_transportInUse = false;
    bool m_transportRunning = false;
    int64_t m_transportPosition = 0;
    int64_t m_transportSince = 0;
};
