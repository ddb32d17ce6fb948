/*
 * Plays the mixing console at the far end of a MIDI link: it keeps a mixer memory of its own,
 * answers System Exclusive messages from it and reports changes made at the console. receive()
 * parses a message and visits the handle() overload for its kind; answers go through send() to
 * m_wire, which delivers them or applies the faults a test asked for. Reports come from comparing
 * the live memory with m_snapshot, so code that changes memory must either report or retake the
 * snapshot. Heartbeats, meters and the clock depend on poll() being called, and nextDueMicros()
 * tells when. Host calls take m_lock; the handlers and helpers expect it held.
 */
#include "emulator/CConsoleEmulator.h"

#include "effects/CEffectCatalogue.h"
#include "effects/EffectPlacement.h"
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/PairFunction.h"
#include "memory/model/PowerOnState.h"
#include "memory/model/SoloRules.h"
#include "memory/store/CStoreServices.h"
#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexCodec.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The wire address of any element the console reports, group 5 (the host window commands)
// included, which the editor never sends.
bool consoleWireCell(uint32_t element, uint32_t param, uint32_t channel, NS_Sysex::WireCell& cell)
{
    // Groups number from 1. The element's offset from a group's base must fall inside that group's
    // element count; the first group that holds it wins, and cell is left untouched when none
    // does.
    for (int group = 1; group <= NS_Sysex::kGroupCount; ++group) {
        const int within = static_cast<int>(element) - NS_Sysex::groupBase(group);
        if (within >= 0 && within < NS_Sysex::groupElementCount(group)) {
            cell = NS_Sysex::WireCell{group, within, static_cast<int>(param), static_cast<int>(channel)};
            return true;
        }
    }
    return false;
}

// The cells a P and C byte address: a 7F byte stands for all of them when the element has
// at most 127; otherwise the byte is the number itself.
struct CellRange
{
    uint32_t first;
    uint32_t end;
    bool all;
};

// With 7F and a count of 40 the result is 0 to 40 with all set; with 7F and a count of 200 it is
// cell 127 alone. A single number is not checked against count, so a caller that needs a cell to
// exist must compare end with the count itself.
CellRange rangeOf(int wireByte, uint32_t count)
{
    if (wireByte == NS_Sysex::kAllParameters && count <= static_cast<uint32_t>(NS_Sysex::kAllParameters))
        return CellRange{0, count, true};
    const auto one = static_cast<uint32_t>(wireByte);
    return CellRange{one, one + 1, false};
}

} // namespace

// Nothing is locked here, since no other thread can hold the object yet. The first heartbeat is
// due at the time of construction, so a positive period sends one on the first poll.
CConsoleEmulator::CConsoleEmulator(IConsoleClock& clock)
    : m_clock(clock),
      m_memory(effectPlacementRule()),
      m_nextHeartbeat(clock.nowMicros())
{
    // The console's libraries and collections, as the editor's memory image has them.
    static CStoreServices services;
    // The services object is a function static: it is shared by the emulators of the process and
    // outlives each memory that points to it.
    m_memory.setServices(&services);
    powerOn();
}

// Runs in the constructor or under m_lock. It rebuilds everything that points into the elements,
// in the order memory, automix, effect upkeep, snapshot; the snapshot comes last so that the
// derived effect cells belong to the baseline and are not reported as changes.
void CConsoleEmulator::powerOn()
{
    // The effect upkeep's hooks sit on the libraries of the memory it was made over: it goes
    // before the memory is made anew, which frees them, and comes back over the new one.
    m_effects.reset();
    // The elements and stores are made anew: the snapshot's places are theirs.
    powerOnMemory(m_memory);
    m_automix.attach(m_memory.elements());
    m_automix.clearCurrent();
    startEffectUpkeep();
    clearMarks();
    m_snapshotParams.clear();
    m_snapshot.clear();
    // Lays the parameter arrays end to end in one buffer and notes where each begins. Arrays of 2,
    // 4 and 1 bytes get the offsets 0, 2 and 6 in a buffer of 7. An index without an element adds
    // nothing.
    for (uint32_t index = 0; index < m_memory.elementCount(); ++index) {
        CElement* element = m_memory.element(index);
        for (uint32_t p = 0; element && p < element->paramCount(); ++p) {
            m_snapshotParams.push_back(SnapshotParam{element, p, m_snapshot.size(), element->bytesPerParam(p)});
            m_snapshot.resize(m_snapshot.size() + element->bytesPerParam(p));
        }
    }
    takeSnapshot();
}

// Only the memory, half-received bulk items, running streams, the transport and waiting messages
// start afresh. Bulk items and order tables kept outside the memory, the fixed clock time, the
// logs and counters, the heartbeat setting and the device number survive.
void CConsoleEmulator::powerCycle()
{
    std::lock_guard lock(m_lock);
    powerOn();
    m_bulkAssembly.clear();
    m_meterStreams.clear();
    m_clockStream.reset();
    m_transportInUse = false;
    m_transportRunning = false;
    m_transportPosition = 0;
    m_wire.dropWaiting();
    wakeDriver();
}

CConsoleEmulator::~CConsoleEmulator() = default;

// Needs the finished memory of powerOnMemory(), because the catalogue is built over it. The
// refresh brings the derived cells in step once; later recalls are followed by the catalogue.
void CConsoleEmulator::startEffectUpkeep()
{
    // The effect cells that derive from others, in step as the editor's memory starts them, and
    // kept so after every recall of a scene or an effect, as the editor keeps its own.
    m_effects = std::make_unique<CEffectCatalogue>(m_memory);
    m_effects->refreshAllEffectUnits();
}

void CConsoleEmulator::setOutput(IConsoleOutput* output)
{
    std::lock_guard lock(m_lock);
    m_wire.setOutput(output);
}

// The number is masked rather than refused, so a value too large wraps into the valid range. It is
// used both to parse incoming messages and to address outgoing ones.
void CConsoleEmulator::setDeviceNumber(int device)
{
    std::lock_guard lock(m_lock);
    m_device = device & NS_Sysex::kDeviceNumberMask;
}

int CConsoleEmulator::deviceNumber() const
{
    std::lock_guard lock(m_lock);
    return m_device;
}

// Takes one whole message and returns its full length even when the message is ignored, so the
// sender cannot tell from the result; ignoredCount() shows it instead.
int CConsoleEmulator::receive(int length, const uint8_t* message)
{
    std::lock_guard lock(m_lock);
    ++m_received;
    std::vector<uint8_t> scratch;
    // The span may refer to scratch when real-time bytes had to be taken out, so scratch must live
    // until the parsed message has been handled.
    const std::span<const uint8_t> bytes = NS_Sysex::withoutRealTimeBytes(message, length, scratch);
    const NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(bytes.data(), static_cast<int>(bytes.size()), m_device);
    const bool handled = std::visit([this](const auto& m) { return handle(m); }, parsed);
    if (!handled)
        ++m_ignored;
    // An answer may be on the wire now.
    wakeDriver();
    return length;
}

// The listener is called while m_lock is held. It should just signal the driver's thread and leave
// the calls back into the emulator to that thread.
void CConsoleEmulator::setWakeListener(std::function<void()> wake)
{
    std::lock_guard lock(m_lock);
    m_wake = std::move(wake);
}

void CConsoleEmulator::wakeDriver()
{
    if (m_wake)
        m_wake();
}

// Writes the values in the order they arrive, with the parameter as the outer loop and the channel
// as the inner one. Ten values for parameter 7F and channel 3 of a 40-parameter element fill
// parameters 0 to 9 of channel 3. It returns false only for an unknown element.
bool CConsoleEmulator::handle(const NS_Sysex::ParameterChange& change)
{
    CElement* element = m_memory.element(static_cast<uint32_t>(change.cell.elementIndex()));
    if (!element)
        return false;
    const CellRange params = rangeOf(change.cell.parameter, element->paramCount());
    const CellRange channels = rangeOf(change.cell.channel, element->channelCount());
    // One value per cell can only address one row or one column.
    if (params.all && channels.all)
        return true;
    std::vector<EditedCell> edited;
    std::vector<int32_t> received;
    std::vector<int32_t> held;
    // Read before any value is written: followLocalSoloKind() needs the kind from before the
    // message to act on a change of it.
    const int32_t soloKind = localSoloKind(m_memory);
    // The size of edited doubles as the index of the next value, so both loops stop as soon as the
    // message runs out of values, even if the range goes on.
    for (uint32_t p = params.first; p < params.end && int(edited.size()) < change.valueCount(); ++p) {
        for (uint32_t c = channels.first; c < channels.end && int(edited.size()) < change.valueCount(); ++c) {
            const int32_t value = change.value(int(edited.size()));
            edited.push_back(EditedCell{element->index(), p, c});
            // Both notes must be taken before setValue(): the value as this cell would store it,
            // and the value it held until now. The sorting below depends on them.
            received.push_back(element->valueAsStored(c, p, value));
            held.push_back(element->getValue(c, p));
            if (m_receivedValues.size() == kReceivedValuesKept)
                m_receivedValues.pop_front();
            m_receivedValues.push_back(ReceivedValue{element->index(), p, c, value});
            element->setValue(c, p, value, kFlagsAll);
        }
    }
    // A rule may rewrite a cell the message set (a cap, a mirror of a partner set in the same
    // message), or refuse it, or turn it back to what it held: the sender then has to learn the
    // value the console holds, which its own rule, reading other values, may not have left there.
    // A cell that holds what it was sent, taken as the sender's own memory stores it, goes
    // unreported.
    followLocalSoloKind(m_memory, soloKind, kFlagsAll);
    std::vector<EditedCell> unchanged;
    std::vector<EditedCell> kept;
    // Take a cell that held 5 and was sent 9. If it now holds 9 it goes to unchanged and is not
    // reported. If it holds 5 again it goes to kept, because the snapshot shows no difference and
    // it has to be sent by hand. If a rule made it 7 it is in neither list and
    // reportChangedCells() finds it.
    for (size_t i = 0; i < edited.size(); ++i) {
        const int32_t now = element->getValue(edited[i].channel, edited[i].param);
        if (now == received[i])
            unchanged.push_back(edited[i]);
        else if (now == held[i])
            kept.push_back(edited[i]);
    }
    reportChangedCells(unchanged);
    // After what its rules changed, as the console's rule ran the change first.
    for (const EditedCell& cell : kept)
        sendCell(cell.element, cell.param, cell.channel);
    clearMarks();
    return true;
}

// Answers with the present values in the order a parameter change is read, parameter first and
// then channel. The request is counted and logged before the element is looked up, so requests for
// unknown elements appear in the log too.
bool CConsoleEmulator::handle(const NS_Sysex::ParameterRequest& request)
{
    ++m_parameterRequests;
    if (m_requestedCells.size() == kReceivedValuesKept)
        m_requestedCells.pop_front();
    m_requestedCells.emplace_back(request.cell.elementIndex(), request.cell.parameter, request.cell.channel);
    const CElement* element = m_memory.element(static_cast<uint32_t>(request.cell.elementIndex()));
    if (!element)
        return false;
    const CellRange params = rangeOf(request.cell.parameter, element->paramCount());
    const CellRange channels = rangeOf(request.cell.channel, element->channelCount());
    // A cell the element does not have gets no answer, as from the console.
    if (params.end > element->paramCount() || channels.end > element->channelCount())
        return true;
    // Cells registered with moveOnEveryRequest() step on by one before the answer is read, so two
    // requests in a row see different values. When the step leaves the cell as it was, at the top
    // of its range for instance, it starts again from 0: a cell that stops at 10 goes 9, 10, 0, 1.
    for (const EditedCell& moving : m_movingCells) {
        if (moving.element != element->index() || moving.param < params.first || moving.param >= params.end ||
            moving.channel < channels.first || moving.channel >= channels.end)
            continue;
        CElement* cell = m_memory.element(moving.element);
        const int32_t before = cell->getValue(moving.channel, moving.param);
        cell->setValue(moving.channel, moving.param, before + 1, kFlagsAll);
        if (cell->getValue(moving.channel, moving.param) == before)
            cell->setValue(moving.channel, moving.param, 0, kFlagsAll);
    }
    std::vector<int32_t> values;
    values.reserve((params.end - params.first) * (channels.end - channels.first));
    for (uint32_t p = params.first; p < params.end; ++p) {
        for (uint32_t c = channels.first; c < channels.end; ++c)
            values.push_back(element->getValue(c, p));
    }
    // An element without parameters or channels gives an empty range for 7F, and there is nothing
    // to answer with.
    if (values.empty())
        return true;
    const int count = static_cast<int>(values.size());
    std::vector<uint8_t> answer(static_cast<size_t>(NS_Sysex::parameterMessageCapacity(count)));
    // The request's own address is passed on, so a 7F in it stays a 7F in the answer and the
    // receiver spreads the values over the same range.
    send(answer.data(), NS_Sysex::buildParameterValues(answer.data(), m_device, request.cell, values.data(), count));
    return true;
}

// An item kept in m_bulkItems takes precedence over the memory's stores; the stores are read only
// when there is none. An item found in neither place is answered with length 0.
bool CConsoleEmulator::handle(const NS_Sysex::BulkRequest& request)
{
    // A request for another model is not for this console.
    if (request.tag != NS_Sysex::kModelTag)
        return false;
    ++m_bulkRequests[request.type];
    const auto it = m_bulkItems.find({request.type, request.wireItem});
    std::optional<std::vector<uint8_t>> stored;
    if (it == m_bulkItems.end())
        stored = readMemoryItem(request.type, request.wireItem);
    // The pointer refers either to the map entry or to the local stored, so stored must stay in
    // scope until the last block is built.
    const std::vector<uint8_t>* item = it != m_bulkItems.end() ? &it->second : stored ? &*stored : nullptr;
    const uint8_t* image = item ? item->data() : nullptr;
    const int length = item ? static_cast<int>(item->size()) : 0;
    // One pending bad checksum is used up per request, not per block, and only the first block is
    // spoiled. The other blocks of the item go out intact.
    const bool badChecksum = m_badBulkChecksums > 0;
    if (badChecksum)
        --m_badBulkChecksums;
    uint8_t block[NS_Sysex::kBulkBlockCapacity];
    for (int k = 0; k < NS_Sysex::bulkBlockCount(length); ++k) {
        const int blockLength =
            NS_Sysex::buildBulkBlock(block, m_device, request.type, request.wireItem, k, image, length);
        // The checksum sits before F7; flipping its low bit keeps it a 7-bit data byte.
        if (badChecksum && k == 0 && blockLength >= 2)
            block[blockLength - 2] ^= 0x01;
        send(block, blockLength);
    }
    return true;
}

// Collects the blocks of an item in an assembly kept per type, then gives the finished item to the
// store or, for a type the memory has no store for, to m_bulkItems.
bool CConsoleEmulator::handle(const NS_Sysex::BulkBlock& block)
{
    if (block.tag != NS_Sysex::kModelTag)
        return false;
    const auto packedLength = static_cast<int>(block.packedData.size());
    std::vector<uint8_t> data(static_cast<size_t>(NS_Sysex::unpackedLength(packedLength)));
    NS_Sysex::unpack7bit(block.packedData.data(), packedLength, data.data());
    TBulkAssembly& assembly = m_bulkAssembly[block.type];
    const auto outcome = assembly.takeBlock(block.wireItem, block.thisBlock, block.lastBlock, data.data(),
                                            static_cast<int>(data.size()), kLargestConsoleItem);
    // A completed item is taken out of the assembly's buffer and the assembly is reset for the
    // next one; a single-block item is already whole in data. With Taken the item is still waiting
    // for blocks and the message counts as handled; any other outcome counts as ignored.
    if (outcome == TBulkAssembly::Outcome::Complete) {
        data.swap(assembly.receiveBuffer);
        assembly.reset();
    } else if (outcome != TBulkAssembly::Outcome::Single) {
        return outcome == TBulkAssembly::Outcome::Taken;
    }
    ++m_bulkItemsReceived;
    const std::pair<char, int> key{block.type, block.wireItem};
    // For these types an empty item deletes the entry, so a later request is answered as if
    // nothing had been sent.
    if (!holdsStoreFor(block.type)) {
        // Kept as it came: the console has no model of this store.
        if (data.empty())
            m_bulkItems.erase(key);
        else
            m_bulkItems[key] = std::move(data);
        return true;
    }
    // A store that refuses an item keeps what it held, as the console does.
    if (writeMemoryItem(block.type, block.wireItem, data) == kStatusOk)
        m_bulkItems.erase(key);
    else
        ++m_bulkItemsRefused;
    return true;
}

// The function is logged before it runs and whatever its status, so libraryFunctions() also lists
// those that failed.
bool CConsoleEmulator::handle(const NS_Sysex::LibraryFunction& function)
{
    m_libraryFunctions.push_back(function);
    runLibraryFunction(function);
    return true;
}

// Both packed channel numbers must split into the same element. A pair function that is refused
// changes no log and counts as ignored.
bool CConsoleEmulator::handle(const NS_Sysex::PairFunction& pair)
{
    int element = 0;
    int source = 0;
    int destinationElement = 0;
    int destination = 0;
    if (!NS_Sysex::splitPairChannel(pair.source, element, source)
        || !NS_Sysex::splitPairChannel(pair.destination, destinationElement, destination)
        || destinationElement != element)
        return false;
    // Only the two channels of one pair the console has (it has no matrices).
    if (runPairFunction(m_memory, uint32_t(element), uint32_t(source), uint32_t(destination), pair.resetBoth,
                        kFlagsAll & ~kFlagTransmit)
        != kStatusOk)
        return false;
    m_pairFunctions.push_back(pair);
    // The editor made the same copy of its own memory: nothing of it is reported back.
    clearMarks();
    // Without a new snapshot the copied cells would differ from the old one and be sent back with
    // the next report.
    takeSnapshot();
    return true;
}

// Looks in m_orderTables first and in the memory's store second, the same order as orderTable(),
// so a test reads what the wire would carry.
bool CConsoleEmulator::handle(const NS_Sysex::OrderTableRequest& request)
{
    const auto it = m_orderTables.find(request.table);
    std::vector<uint8_t> raw;
    if (it != m_orderTables.end())
        raw = it->second;
    else
        readStoreOrderTable(request.table, raw);
    const int rawLength = static_cast<int>(raw.size());
    std::vector<uint8_t> answer(static_cast<size_t>(NS_Sysex::orderTableMessageLength(rawLength)));
    send(answer.data(), NS_Sysex::buildOrderTable(answer.data(), m_device, request.table, raw.data(), rawLength));
    return true;
}

// The buffer is sized by estimate and then cut to the count unpack7bit() returns. A table the
// store accepts replaces a kept copy; one it does not accept is kept raw, except for the scene and
// automix tables, which are dropped.
bool CConsoleEmulator::handle(const NS_Sysex::OrderTable& table)
{
    const auto packedLength = static_cast<int>(table.packedData.size());
    std::vector<uint8_t> raw(static_cast<size_t>(NS_Sysex::unpackedLength(packedLength)));
    raw.resize(static_cast<size_t>(NS_Sysex::unpack7bit(table.packedData.data(), packedLength, raw.data())));
    if (writeStoreOrderTable(table.table, raw))
        m_orderTables.erase(table.table);
    else if (table.table != NS_Sysex::kOrderTableScene && table.table != NS_Sysex::kOrderTableAutomix)
        m_orderTables[table.table] = std::move(raw);
    return true;
}

// Starts or renews the stream for exactly this group, point, first channel and count. A new or
// lapsed stream is due at once; a live one only gets a later end, so repeated requests do not
// disturb its rhythm.
bool CConsoleEmulator::handle(const NS_Sysex::MeterRequest& request)
{
    const int64_t now = m_clock.nowMicros();
    Stream& stream = m_meterStreams[{request.group, request.point, request.firstChannel, request.count}];
    if (stream.until <= now)
        stream.next = now;
    stream.until = now + kStreamHoldMicros;
    return true;
}

bool CConsoleEmulator::handle(const NS_Sysex::MeterStop&)
{
    m_meterStreams.clear();
    return true;
}

bool CConsoleEmulator::handle(const NS_Sysex::ClockRequest& request)
{
    if (!request.on) {
        m_clockStream.reset();
        return true;
    }
    const int64_t now = m_clock.nowMicros();
    // A new clock stream is due immediately; a renewal leaves next alone and just extends the end.
    if (!m_clockStream)
        m_clockStream = Stream{now, 0};
    m_clockStream->until = now + kStreamHoldMicros;
    return true;
}

// Packs two level bytes per channel, so 8 channels make 16 bytes. A count of zero or less sends
// nothing, which also keeps it from being converted to a huge size.
void CConsoleEmulator::sendMeterData(const NS_Sysex::MeterRequest& request)
{
    if (request.count <= 0)
        return;
    std::vector<uint8_t> pairs;
    pairs.reserve(2 * static_cast<size_t>(request.count));
    const int64_t now = m_clock.nowMicros();
    for (int k = 0; k < request.count; ++k) {
        const std::pair<uint8_t, uint8_t> level = meterLevel(request.group, request.point, request.firstChannel + k, now);
        pairs.push_back(level.first);
        pairs.push_back(level.second);
    }
    std::vector<uint8_t> message(static_cast<size_t>(NS_Sysex::meterDataMessageLength(request.count)));
    send(message.data(),
         NS_Sysex::buildMeterData(message.data(), m_device, request.group, request.point, request.firstChannel,
                                  pairs.data(), request.count));
}

void CConsoleEmulator::sendClockData()
{
    NS_Sysex::ClockData data;
    // The flag is 0 when there is a time to show and 1 when there is none. A transport in use wins
    // over a fixed clock time.
    data.flag = m_clockTime || m_transportInUse ? 0 : 1;
    if (m_transportInUse)
        data.time = transportTime(transportPositionAt(m_clock.nowMicros()));
    else if (m_clockTime)
        data.time = *m_clockTime;
    uint8_t message[NS_Sysex::kSysexShortCapacity];
    send(message, NS_Sysex::buildClockData(message, m_device, data));
}

void CConsoleEmulator::setMeterLevel(int group, int point, int channel, uint8_t m1, uint8_t m2)
{
    std::lock_guard lock(m_lock);
    m_meterLevels[{group, point, channel}] = {m1, m2};
}

// Zero or a negative period brings back the default. A running stream keeps the due time it
// already has and uses the new period from its next message on.
void CConsoleEmulator::setMeterPeriod(int64_t micros)
{
    std::lock_guard lock(m_lock);
    m_meterPeriod = micros > 0 ? micros : kMeterPeriodMicros;
}

// The transport must be switched off here, since sendClockData() would otherwise prefer its
// position to the given time. An empty time makes the clock report that it has none.
void CConsoleEmulator::setClockTime(std::optional<std::array<uint8_t, 4>> time)
{
    std::lock_guard lock(m_lock);
    m_clockTime = time;
    m_transportInUse = false;
    m_transportRunning = false;
}

// Puts a table in front of the store's own; an empty one takes it away again so that the store
// answers.
void CConsoleEmulator::setOrderTable(int table, std::vector<uint8_t> raw)
{
    std::lock_guard lock(m_lock);
    if (raw.empty())
        m_orderTables.erase(table);
    else
        m_orderTables[table] = std::move(raw);
}

std::vector<uint8_t> CConsoleEmulator::orderTable(int table) const
{
    std::lock_guard lock(m_lock);
    const auto it = m_orderTables.find(table);
    if (it != m_orderTables.end())
        return it->second;
    std::vector<uint8_t> raw;
    readStoreOrderTable(table, raw);
    return raw;
}

void CConsoleEmulator::setBulkItem(char type, int wireItem, std::vector<uint8_t> image)
{
    std::lock_guard lock(m_lock);
    if (image.empty())
        m_bulkItems.erase({type, wireItem});
    else
        m_bulkItems[{type, wireItem}] = std::move(image);
}

// Returns the kept item or else the store's. An empty image from the store is given as no value,
// so a caller need not tell the two apart.
std::optional<std::vector<uint8_t>> CConsoleEmulator::bulkItem(char type, int wireItem) const
{
    std::lock_guard lock(m_lock);
    const auto it = m_bulkItems.find({type, wireItem});
    if (it != m_bulkItems.end())
        return it->second;
    std::optional<std::vector<uint8_t>> stored = readMemoryItem(type, wireItem);
    if (!stored || stored->empty())
        return std::nullopt;
    return stored;
}

int CConsoleEmulator::bulkItemsReceived() const
{
    std::lock_guard lock(m_lock);
    return m_bulkItemsReceived;
}

int CConsoleEmulator::bulkItemsRefused() const
{
    std::lock_guard lock(m_lock);
    return m_bulkItemsRefused;
}

std::vector<NS_Sysex::LibraryFunction> CConsoleEmulator::libraryFunctions() const
{
    std::lock_guard lock(m_lock);
    return m_libraryFunctions;
}

std::vector<NS_Sysex::PairFunction> CConsoleEmulator::pairFunctions() const
{
    std::lock_guard lock(m_lock);
    return m_pairFunctions;
}

std::vector<CConsoleEmulator::ReceivedValue> CConsoleEmulator::receivedValues() const
{
    std::lock_guard lock(m_lock);
    return {m_receivedValues.begin(), m_receivedValues.end()};
}

std::vector<CConsoleEmulator::ReceivedTrigger> CConsoleEmulator::effectTriggers() const
{
    std::lock_guard lock(m_lock);
    return {m_effectTriggers.begin(), m_effectTriggers.end()};
}

// The device number is saved with the trigger because setDeviceNumber() may change it later. The
// log drops its oldest entry when full.
bool CConsoleEmulator::handle(const NS_Sysex::EffectTrigger& trigger)
{
    if (m_effectTriggers.size() == kReceivedValuesKept)
        m_effectTriggers.pop_front();
    m_effectTriggers.push_back(ReceivedTrigger{trigger, m_device});
    return true;
}

// Every outgoing message passes here. A length of zero or less is dropped. The log copy is made
// before the wire sees the message, so sentSince() shows it as built even if the wire then loses
// or alters it; while the wire is silent nothing is counted or logged.
void CConsoleEmulator::send(const uint8_t* message, int length)
{
    if (length <= 0)
        return;
    CConsoleWire::Message whole(message, message + length);
    if (!m_wire.silent()) {
        ++m_sent;
        if (m_sentMessages.size() == kSentKept)
            m_sentMessages.pop_front();
        m_sentMessages.push_back(whole);
    }
    m_wire.send(std::move(whole), m_clock.nowMicros());
}

// Sends the value the cell holds at this moment, not the one that caused the report. An element
// that is missing or has no wire address is passed over.
void CConsoleEmulator::sendCell(uint32_t element, uint32_t param, uint32_t channel)
{
    NS_Sysex::WireCell cell;
    const CElement* source = m_memory.element(element);
    if (!source || !consoleWireCell(element, param, channel, cell))
        return;
    const int32_t value = source->getValue(channel, param);
    uint8_t message[NS_Sysex::parameterMessageCapacity(1)];
    send(message, NS_Sysex::buildParameterValues(message, m_device, cell, &value, 1));
}

// Acts as a hand on the console: the cell is written and, unlike an edit received from the editor,
// is itself reported. An unknown element returns before anything is sent.
ModelStatus CConsoleEmulator::setValueAtConsole(uint32_t element, uint32_t param, uint32_t channel, int32_t value)
{
    std::lock_guard lock(m_lock);
    CElement* target = m_memory.element(element);
    if (!target)
        return kStatusBadIndex;
    const int32_t soloKind = localSoloKind(m_memory);
    const ModelStatus status = target->setValue(channel, param, value, kFlagsAll);
    followLocalSoloKind(m_memory, soloKind, kFlagsAll);
    // The edited cell first, then what the console's rules changed with it. A rule that refuses
    // the plain store may still write the cell itself (the solo in/out mode): then it is reported
    // with the others.
    std::vector<EditedCell> sent;
    // Listing the cell in sent keeps reportChangedCells() from sending it a second time. Putting
    // it first gives the editor the cause before its consequences.
    if (status == kStatusOk) {
        sendCell(element, param, channel);
        sent.push_back(EditedCell{element, param, channel});
    }
    reportChangedCells(sent);
    clearMarks();
    wakeDriver();
    return status;
}

// Registering the same cell twice makes it move by two on each request. The list is only ever
// added to, and a power cycle keeps it.
void CConsoleEmulator::moveOnEveryRequest(uint32_t element, uint32_t param, uint32_t channel)
{
    std::lock_guard lock(m_lock);
    m_movingCells.push_back(EditedCell{element, param, channel});
}

int CConsoleEmulator::parameterRequestCount() const
{
    std::lock_guard lock(m_lock);
    return m_parameterRequests;
}

// The log holds only the latest requests, so first is turned into a position in it. With 10
// requests counted and 6 kept, 4 were dropped: first 7 starts at position 3 and gives the last
// three, first 2 gives all six, and first 20 gives none.
std::vector<std::tuple<int, int, int>> CConsoleEmulator::parameterRequestsSince(int first) const
{
    std::lock_guard lock(m_lock);
    const int dropped = m_parameterRequests - int(m_requestedCells.size());
    const size_t from = std::min(m_requestedCells.size(), size_t(std::max(first - dropped, 0)));
    return {m_requestedCells.begin() + std::ptrdiff_t(from), m_requestedCells.end()};
}

int CConsoleEmulator::bulkRequestCount(char type) const
{
    std::lock_guard lock(m_lock);
    const auto it = m_bulkRequests.find(type);
    return it == m_bulkRequests.end() ? 0 : it->second;
}

// Only sends the message; the console's memory is not touched. libraryFunctionAtConsole() also
// carries the function out.
void CConsoleEmulator::reportLibraryFunction(const NS_Sysex::LibraryFunction& function)
{
    std::lock_guard lock(m_lock);
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    send(message.data(), NS_Sysex::buildLibraryFunction(message.data(), m_device, function));
    wakeDriver();
}

ModelStatus CConsoleEmulator::libraryFunctionAtConsole(const NS_Sysex::LibraryFunction& function)
{
    std::lock_guard lock(m_lock);
    const ModelStatus status = runLibraryFunction(function);
    // A function that failed changed nothing the editor should follow, so it is not announced; the
    // caller learns of it from the status.
    if (status == kStatusOk) {
        std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
        send(message.data(), NS_Sysex::buildLibraryFunction(message.data(), m_device, function));
    }
    wakeDriver();
    return status;
}

// Sends each cell that differs from the snapshot, apart from those in edited, and brings the
// snapshot up to date. The edited cells are taken into the snapshot too, so they do not turn up in
// a later report.
void CConsoleEmulator::reportChangedCells(const std::vector<EditedCell>& edited)
{
    const auto isEdited = [&edited](const CElement* element, uint32_t param, uint32_t channel) {
        return std::any_of(edited.begin(), edited.end(), [&](const EditedCell& cell) {
            return cell.element == element->index() && cell.param == param && cell.channel == channel;
        });
    };
    for (const SnapshotParam& entry : m_snapshotParams) {
        const uint8_t* live = entry.element->valueArray(entry.param);
        uint8_t* before = m_snapshot.data() + entry.offset;
        // Comparing the whole array first spares the walk over its channels for the many
        // parameters that did not change.
        if (std::memcmp(live, before, entry.bytes) == 0)
            continue;
        for (uint32_t c = 0; c < entry.element->channelCount(); ++c) {
            uint8_t* address = nullptr;
            uint32_t width = 0;
            uint32_t bit = 0;
            if (entry.element->cellAddress(c, entry.param, address, width, bit) != kStatusOk)
                continue;
            // The cell's place in the live array is also its place in the snapshot, as both have
            // the same layout. A width of 0 marks a cell of one bit: with live 0101 and before
            // 0001, bit 2 gives 1 and is changed, bit 0 gives 0 and is not.
            const size_t at = size_t(address - live);
            const bool changed = width == 0 ? ((live[at] ^ before[at]) >> bit & 1) != 0
                                            : std::memcmp(live + at, before + at, width) != 0;
            if (changed && !isEdited(entry.element, entry.param, c))
                sendCell(entry.element->index(), entry.param, c);
        }
        // Copied only after the channel loop, which still needs the old bytes to compare with.
        std::memcpy(before, live, entry.bytes);
    }
}

// Relies on the layout made by powerOn(): offsets and sizes are fixed until the elements are made
// anew.
void CConsoleEmulator::takeSnapshot()
{
    for (const SnapshotParam& entry : m_snapshotParams)
        std::memcpy(m_snapshot.data() + entry.offset, entry.element->valueArray(entry.param), entry.bytes);
}

// The emulator finds its changes through the snapshot, so the flags its own writes leave behind
// are simply taken away.
void CConsoleEmulator::clearMarks()
{
    for (uint32_t index = 0; index < m_memory.elementCount(); ++index) {
        CElement* element = m_memory.element(index);
        if (element && element->pendingFlags() != 0)
            element->clearAllFlags(kFlagsAll);
    }
}

// An unknown element gives 0, which a caller cannot tell from a cell that holds 0.
int32_t CConsoleEmulator::value(uint32_t element, uint32_t param, uint32_t channel) const
{
    std::lock_guard lock(m_lock);
    const CElement* source = m_memory.element(element);
    return source ? source->getValue(channel, param) : 0;
}

void CConsoleEmulator::withMemory(const std::function<void(CMixerMemory&)>& f)
{
    withStores([&f](CMixerMemory& memory, CAutomixLibrary&) { f(memory); });
}

// The function runs with m_lock held, so it should work on the stores it is given and not call the
// emulator's own methods.
void CConsoleEmulator::withStores(const std::function<void(CMixerMemory&, CAutomixLibrary&)>& f)
{
    std::lock_guard lock(m_lock);
    f(m_memory, m_automix);
    // What a test sets up this way is the console's state, not an edit to report.
    clearMarks();
    takeSnapshot();
}

void CConsoleEmulator::poll()
{
    std::lock_guard lock(m_lock);
    runTimers(m_clock.nowMicros());
}

// Sends what is due at now and lets the wire deliver last, so that messages made in this pass can
// leave in it.
void CConsoleEmulator::runTimers(int64_t now)
{
    if (m_heartbeatPeriod > 0 && now >= m_nextHeartbeat) {
        // The next time counts from now, not from the time that was missed. With a period of 1000,
        // a heartbeat due at 5000 and polled at 5300 is sent once and is next due at 6300, without
        // a burst to catch up.
        m_nextHeartbeat = now + m_heartbeatPeriod;
        uint8_t heartbeat[NS_Sysex::kSysexShortCapacity];
        send(heartbeat, NS_Sysex::buildHeartbeat(heartbeat, m_device));
    }
    for (auto it = m_meterStreams.begin(); it != m_meterStreams.end();) {
        // The end is checked before the due time, so a stream that was not renewed sends nothing
        // more. erase() returns the next entry, which is why the loop header does not advance.
        if (it->second.until <= now) {
            it = m_meterStreams.erase(it);
            continue;
        }
        if (now >= it->second.next) {
            it->second.next = now + m_meterPeriod;
            const auto& [group, point, first, count] = it->first;
            sendMeterData(NS_Sysex::MeterRequest{group, point, first, count});
        }
        ++it;
    }
    if (m_clockStream && m_clockStream->until <= now)
        m_clockStream.reset();
    if (m_clockStream && now >= m_clockStream->next) {
        m_clockStream->next = now + kClockPeriodMicros;
        sendClockData();
    }
    m_wire.advance(now);
}

// Gives the earliest time at which poll() has work, or a negative value when nothing is pending.
// Passing false leaves the heartbeat out, so that a driver can wait for the rest alone.
int64_t CConsoleEmulator::nextDueMicros(bool heartbeat) const
{
    std::lock_guard lock(m_lock);
    int64_t next = m_wire.nextDueMicros();
    const auto earlier = [&next](int64_t at) {
        if (next < 0 || at < next)
            next = at;
    };
    if (heartbeat && m_heartbeatPeriod > 0)
        earlier(m_nextHeartbeat);
    // The end of a stream is work as well, since runTimers() removes it then: with next 900 and
    // until 700 the answer is 700.
    for (const auto& [key, stream] : m_meterStreams)
        earlier(std::min(stream.next, stream.until));
    if (m_clockStream)
        earlier(std::min(m_clockStream->next, m_clockStream->until));
    return next;
}

bool CConsoleEmulator::wireEmpty() const
{
    std::lock_guard lock(m_lock);
    return m_wire.waitingCount() == 0;
}

// Zero or less turns the heartbeat off. Otherwise the first one comes a full period from now, and
// the driver is woken because the time it waits for may have moved.
void CConsoleEmulator::setHeartbeatPeriod(int64_t micros)
{
    std::lock_guard lock(m_lock);
    m_heartbeatPeriod = micros > 0 ? micros : 0;
    m_nextHeartbeat = m_clock.nowMicros() + m_heartbeatPeriod;
    wakeDriver();
}

int64_t CConsoleEmulator::heartbeatPeriod() const
{
    std::lock_guard lock(m_lock);
    return m_heartbeatPeriod;
}

void CConsoleEmulator::setWireRate(int bytesPerSecond)
{
    std::lock_guard lock(m_lock);
    m_wire.setRate(bytesPerSecond);
}

// This and the other faults below act inside m_wire on messages still to come. sentCount() and
// sentSince() include the affected messages, in their intact form.
void CConsoleEmulator::dropNext(int count)
{
    std::lock_guard lock(m_lock);
    m_wire.dropNext(count);
}

void CConsoleEmulator::delayNext(int count, int64_t micros)
{
    std::lock_guard lock(m_lock);
    m_wire.delayNext(count, micros);
}

void CConsoleEmulator::corruptNext(int count, int offset, uint8_t mask)
{
    std::lock_guard lock(m_lock);
    m_wire.corruptNext(count, offset, mask);
}

void CConsoleEmulator::insertNext(int count, int offset, uint8_t byte)
{
    std::lock_guard lock(m_lock);
    m_wire.insertNext(count, offset, byte);
}

void CConsoleEmulator::truncateNext(int count, int keepBytes)
{
    std::lock_guard lock(m_lock);
    m_wire.truncateNext(count, keepBytes);
}

void CConsoleEmulator::reorderNext()
{
    std::lock_guard lock(m_lock);
    m_wire.reorderNext();
}

void CConsoleEmulator::setSilent(bool on)
{
    std::lock_guard lock(m_lock);
    m_wire.setSilent(on);
}

// Requests add up: 2 and then 1 spoil the next three bulk requests answered. A negative count is
// ignored rather than taken off.
void CConsoleEmulator::badBulkChecksumNext(int count)
{
    std::lock_guard lock(m_lock);
    m_badBulkChecksums += count > 0 ? count : 0;
}

int CConsoleEmulator::sentCount() const
{
    std::lock_guard lock(m_lock);
    return m_sent;
}

// Pass an earlier sentCount() as first to get what was sent since. Messages already dropped from
// the log cannot be returned: with 500 sent and 200 kept, first 100 gives the 200 from number 300
// on.
std::vector<std::vector<uint8_t>> CConsoleEmulator::sentSince(int first) const
{
    std::lock_guard lock(m_lock);
    const int dropped = m_sent - int(m_sentMessages.size());
    const size_t from = std::min(m_sentMessages.size(), size_t(std::max(first - dropped, 0)));
    return {m_sentMessages.begin() + std::ptrdiff_t(from), m_sentMessages.end()};
}

int CConsoleEmulator::receivedCount() const
{
    std::lock_guard lock(m_lock);
    return m_received;
}

// Counts messages whose handler returned false, such as those for an unknown element or another
// model. Some requests that get no answer, like one for a cell the element does not have, still
// count as handled.
int CConsoleEmulator::ignoredCount() const
{
    std::lock_guard lock(m_lock);
    return m_ignored;
}
