/*
 * Connects MIDI endpoints with clients in both directions. Outgoing records are checked in
 * sendEvents and reach the endpoint on the caller's thread. Incoming messages are stamped and
 * queued by enqueue; the worker thread in run takes the queue over in batches, and deliver gives
 * each filter a list of the events it asked for. A port carries traffic only while portOperation
 * has left an opener on it. m_portMutex guards the port table and the withheld interfaces,
 * m_filterMutex the filters, m_queueMutex the queue, m_stop and m_delivering.
 */
#include "platform/host/CMidiServices.h"

#include "platform/host/CMPEventList.h"
#include "platform/host/GuidConversion.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr BYTE kSysExStart = 0xF0;
constexpr BYTE kSysExEnd = 0xF7;

// Length of a complete message that starts with this status byte; 0 for a byte that starts no
// message of its own (data bytes, and the two system-exclusive framing bytes).
int shortMessageLength(BYTE status)
{
    if (status < 0x80 || status == kSysExStart || status == kSysExEnd)
        return 0;
    // The low four bits hold the channel and do not affect the length: 0x93 gives kind 0x90 and 3
    // bytes, 0xC5 gives 0xC0 and 2 bytes.
    if (status < 0xF0) {
        const BYTE kind = status & 0xF0;
        return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
    }
    switch (status) {
    case 0xF1:
    case 0xF3: return 2;
    case 0xF2: return 3;
    default: return 1;
    }
}

// The kMPConnect* bit that lets a client receive a message of this type and status.
DWORD connectFlagOf(DWORD type, BYTE status)
{
    // The type has to be tested first: a system-exclusive event arrives with status 0xF0, which
    // the comparison below would count as a system message.
    if (type == kMPEventSysEx)
        return kMPConnectSysEx;
    return status < 0xF0 ? kMPConnectChannel : kMPConnectSystem;
}

// Translates the kMPConnect* bits of a registration into the kMPClass* bits a filter is asked
// about in addEventFilter. Other bits are dropped.
DWORD classesOf(DWORD flags)
{
    DWORD classes = 0;
    if (flags & kMPConnectChannel)
        classes |= kMPClassChannel;
    if (flags & kMPConnectSystem)
        classes |= kMPClassSystem;
    if (flags & kMPConnectSysEx)
        classes |= kMPClassSysEx;
    return classes;
}

// Works on a half-built list too, because count covers only the entries whose name has been
// allocated.
void freePortList(MPPortList& list)
{
    for (ULONG i = 0; i < list.count; ++i)
        CoTaskMemFree(list.entries[i].name);
    CoTaskMemFree(list.entries);
    list = {0, nullptr};
}
} // namespace

// The thread may enter run() before this constructor returns, so whatever run() uses must be
// constructed before m_thread. The order of declaration in the class decides that, not the order
// written here.
CMidiServices::CMidiServices()
    : CComObjectRoot(nullptr),
      m_notifications(*this, IID_IMPNotificationSink),
      m_thread([this] { run(); })
{}

CMidiServices::~CMidiServices()
{
    {
        // Set under the mutex so that the worker cannot test its condition, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(m_queueMutex);
        m_stop = true;
    }
    m_queueChanged.notify_all();
    // A batch already being delivered is finished; messages still queued are dropped, since run()
    // tests m_stop first. The filters may be released only after the join, because deliver() calls
    // them.
    m_thread.join();
    // The receivers capture this object, and an endpoint is shared and may outlive it, so they are
    // taken off here.
    for (auto& [handle, port] : m_ports)
        if (port->info.direction == kMPDirectionInput)
            port->endpoint->setReceiver({});
    for (const Filter& filter : m_filters)
        filter.filter->Release();
}

IUnknown* CMidiServices::findInterface(REFIID iid)
{
    {
        // Withholding affects new queries only; a pointer handed out earlier keeps working.
        std::lock_guard lock(m_portMutex);
        if (m_withheld.count(iid))
            return nullptr;
    }
    if (iid == IID_IMPPortEnumerator)
        return static_cast<IMPPortEnumerator*>(this);
    if (iid == IID_IMPPortManager)
        return static_cast<IMPPortManager*>(this);
    if (iid == IID_IMPMidiOutput)
        return static_cast<IMPMidiOutput*>(this);
    if (iid == IID_IMPOptions)
        return static_cast<IMPOptions*>(this);
    if (iid == IID_IConnectionPointContainer)
        return static_cast<IConnectionPointContainer*>(this);
    return nullptr;
}

// ---- Port enumerator ---------------------------------------------------------------------

HRESULT CMidiServices::getPorts(DWORD direction, MPPortList* ports)
{
    if (!ports)
        return E_POINTER;
    *ports = {0, nullptr};
    if (direction != kMPDirectionInput && direction != kMPDirectionOutput)
        return E_INVALIDARG;
    std::vector<PortInfo> listed;
    {
        // The matching ports are copied so that the allocations below run without the lock.
        std::lock_guard lock(m_portMutex);
        for (const auto& [handle, port] : m_ports)
            if (port->info.direction == direction)
                listed.push_back(port->info);
    }
    if (listed.empty())
        return S_OK;
    MPPortList list{0, static_cast<MPPortEntry*>(CoTaskMemAlloc(listed.size() * sizeof(MPPortEntry)))};
    if (!list.entries)
        return E_OUTOFMEMORY;
    for (const PortInfo& info : listed) {
        // One more character for the terminating null that utf16() supplies: a name of 5
        // characters takes 6 * 2 = 12 bytes.
        const std::size_t bytes = (static_cast<std::size_t>(info.name.size()) + 1) * sizeof(WCHAR);
        auto* name = static_cast<WCHAR*>(CoTaskMemAlloc(bytes));
        if (!name) {
            freePortList(list);
            return E_OUTOFMEMORY;
        }
        std::memcpy(name, info.name.utf16(), bytes);
        list.entries[list.count++] = {info.handle, info.id, name};
    }
    *ports = list;
    return S_OK;
}

// ---- Port manager ------------------------------------------------------------------------

HRESULT CMidiServices::portOperation(DWORD code, REFGUID portId, DWORD, REFCLSID, IUnknown* client, DWORD_PTR)
{
    if (!client || (code != kMPPortClose && code != kMPPortOpen && code != kMPPortChange))
        return E_INVALIDARG;
    std::lock_guard lock(m_portMutex);
    std::shared_ptr<Port> port;
    for (const auto& [handle, candidate] : m_ports)
        if (candidate->info.id == portId)
            port = candidate;
    // Closing a port that has gone already is not an error, so a client may close after
    // removePort.
    if (!port)
        return code == kMPPortClose ? S_FALSE : MP_E_UNKNOWNPORT;
    switch (code) {
    case kMPPortClose: return port->openers.erase(client) ? S_OK : S_FALSE;
    // A change moves the client: it is taken off every port of the same direction, this one
    // included, and then added to this one below. Ports of the other direction and other clients'
    // openings stay as they are.
    case kMPPortChange:
        for (const auto& [handle, other] : m_ports)
            if (other->info.direction == port->info.direction)
                other->openers.erase(client);
        break;
    default: break;
    }
    port->openers.insert(client);
    return S_OK;
}

// ---- MIDI output -------------------------------------------------------------------------

HRESULT CMidiServices::sendEvents(const MPEventRecord* events, ULONG count)
{
    // Records are checked and sent one at a time, so an error at the third leaves the first two
    // sent. A null array with a count of 0 succeeds.
    if (!events && count)
        return E_POINTER;
    std::vector<BYTE> bytes;
    for (ULONG i = 0; i < count; ++i) {
        const MPEventRecord& event = events[i];
        // The shared pointer keeps the port and its endpoint alive through the send, even if
        // removePort runs meanwhile.
        std::shared_ptr<Port> port = findPort(event.portHandle);
        if (!port || port->info.direction != kMPDirectionOutput)
            return MP_E_UNKNOWNPORT;
        if (!isPortOpen(event.portHandle))
            return MP_E_PORTNOTOPEN;
        bytes.clear();
        if (event.type == kMPEventSysEx) {
            if (event.payloadLength && !event.payload)
                return E_POINTER;
            // The payload of a record excludes the start byte, matching what deliver() produces.
            // The rest, any end byte included, is sent as given.
            bytes.push_back(kSysExStart);
            if (event.payloadLength)
                bytes.insert(bytes.end(), event.payload, event.payload + event.payloadLength);
        } else if (event.type == kMPEventShort) {
            const int length = shortMessageLength(static_cast<BYTE>(event.data));
            if (length == 0)
                return MP_E_BADEVENT;
            // The status sits in the lowest byte and the data bytes follow upwards: 0x7F3C90 is
            // sent as 90 3C 7F.
            for (int b = 0; b < length; ++b)
                bytes.push_back(static_cast<BYTE>(event.data >> (8 * b)));
        } else {
            return MP_E_BADEVENT;
        }
        // Keeps concurrent senders from entering the endpoint through this port at the same time;
        // m_portMutex is not held here, so a slow send does not block the port table.
        std::lock_guard lock(port->sendMutex);
        port->endpoint->send(bytes);
    }
    return S_OK;
}

// ---- Options and notifications -----------------------------------------------------------

HRESULT CMidiServices::getOptions(DWORD* options)
{
    if (!options)
        return E_POINTER;
    *options = m_options.load();
    return S_OK;
}

void CMidiServices::setOptions(DWORD options) { m_options.store(options); }

void CMidiServices::setInterfaceWithheld(REFIID iid, bool withheld)
{
    std::lock_guard lock(m_portMutex);
    if (withheld)
        m_withheld.insert(iid);
    else
        m_withheld.erase(iid);
}

HRESULT CMidiServices::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (points)
        *points = nullptr;
    return E_NOTIMPL;
}

HRESULT CMidiServices::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    if (iid != IID_IMPNotificationSink)
        return CONNECT_E_NOCONNECTION;
    // The caller receives a reference of its own and has to release it.
    m_notifications.AddRef();
    *point = &m_notifications;
    return S_OK;
}

void CMidiServices::notifyPortsChanged()
{
    m_notifications.forEachSink(
        [](IUnknown* sink) { static_cast<IMPNotificationSink*>(sink)->OnNotify(MPNOTIFY_MidiPortsChanged, 0, 0); });
}

// ---- Ports -------------------------------------------------------------------------------

UINT64 CMidiServices::addPort(DWORD direction, const QString& name, std::shared_ptr<TMidiEndpoint> endpoint,
                              UINT64 handle, const GUID& id)
{
    if ((direction != kMPDirectionInput && direction != kMPDirectionOutput) || !endpoint)
        return 0;
    auto port = std::make_shared<Port>();
    {
        std::lock_guard lock(m_portMutex);
        // Handle 0 asks for the next free one: with m_nextHandle at 5 and handles 5 and 6 taken
        // explicitly, the port gets 7 and the counter moves to 8. An explicit handle already in
        // use makes the call fail with 0.
        if (handle == 0)
            while (m_ports.count(m_nextHandle))
                ++m_nextHandle;
        const UINT64 chosen = handle ? handle : m_nextHandle++;
        if (m_ports.count(chosen))
            return 0;
        if (id != GUID_NULL)
            for (const auto& [h, other] : m_ports)
                if (other->info.id == id)
                    return 0;
        port->info = {chosen, id == GUID_NULL ? toGuid(QUuid::createUuid()) : id, name, direction};
        port->endpoint = std::move(endpoint);
        m_ports.emplace(chosen, port);
    }
    // The receiver is set only after the port is in the table, because deliver() drops messages
    // whose handle it cannot find. It captures the handle rather than the port, so the endpoint
    // does not keep its own port alive.
    if (direction == kMPDirectionInput) {
        const UINT64 chosen = port->info.handle;
        port->endpoint->setReceiver(
            [this, chosen](std::span<const std::uint8_t> message) { enqueue(chosen, message); });
    }
    notifyPortsChanged();
    return port->info.handle;
}

CMidiServices::PortPair CMidiServices::addPortPair(const QString& name, std::shared_ptr<TMidiEndpoint> endpoint)
{
    // Both ports share the endpoint but have separate handles and are opened separately. Either
    // handle is 0 if its port could not be added.
    const UINT64 input = addPort(kMPDirectionInput, name, endpoint);
    const UINT64 output = addPort(kMPDirectionOutput, name, endpoint);
    return {input, output};
}

bool CMidiServices::removePort(UINT64 handle)
{
    std::shared_ptr<Port> port;
    {
        std::lock_guard lock(m_portMutex);
        auto it = m_ports.find(handle);
        if (it == m_ports.end())
            return false;
        port = it->second;
        m_ports.erase(it);
    }
    // Messages queued before this point are dropped in deliver(), which no longer finds the
    // handle.
    if (port->info.direction == kMPDirectionInput)
        port->endpoint->setReceiver({});
    notifyPortsChanged();
    return true;
}

std::optional<CMidiServices::PortInfo> CMidiServices::port(UINT64 handle) const
{
    if (std::shared_ptr<Port> found = findPort(handle))
        return found->info;
    return std::nullopt;
}

bool CMidiServices::isPortOpen(UINT64 handle) const
{
    std::lock_guard lock(m_portMutex);
    auto it = m_ports.find(handle);
    return it != m_ports.end() && !it->second->openers.empty();
}

std::shared_ptr<CMidiServices::Port> CMidiServices::findPort(UINT64 handle) const
{
    std::lock_guard lock(m_portMutex);
    auto it = m_ports.find(handle);
    return it == m_ports.end() ? nullptr : it->second;
}

// ---- Incoming events ---------------------------------------------------------------------

HRESULT CMidiServices::addEventFilter(IMPEventFilter* filter, DWORD flags)
{
    if (!filter)
        return E_POINTER;
    // The filter is asked before anything is stored, so a refusal leaves an earlier registration
    // with its old flags.
    const HRESULT accepted = filter->acceptsClasses(classesOf(flags));
    if (FAILED(accepted))
        return accepted;
    std::lock_guard lock(m_filterMutex);
    for (Filter& known : m_filters)
        if (known.filter == filter) {
            // Registering again only replaces the flags and takes no second reference, so one
            // removeEventFilter is enough. A batch being delivered works on its own copy of the
            // flags.
            known.flags = flags;
            return S_FALSE;
        }
    filter->AddRef();
    m_filters.push_back({filter, flags});
    return S_OK;
}

bool CMidiServices::removeEventFilter(IMPEventFilter* filter)
{
    {
        // deliver() holds this mutex for its whole walk, so a removal from another thread waits
        // until the current batch is through.
        std::lock_guard lock(m_filterMutex);
        auto it = std::find_if(m_filters.begin(), m_filters.end(), [&](const Filter& f) { return f.filter == filter; });
        if (it == m_filters.end())
            return false;
        m_filters.erase(it);
    }
    filter->Release();
    return true;
}

bool CMidiServices::waitForIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_queueMutex);
    // An empty queue is not enough, since run() empties it before delivering. Called from within a
    // filter, this waits out the whole timeout, because m_delivering stays set until that filter
    // returns.
    return m_queueChanged.wait_for(lock, timeout, [&] { return m_queue.empty() && !m_delivering; });
}

void CMidiServices::enqueue(UINT64 handle, std::span<const std::uint8_t> message)
{
    {
        // The time is taken on arrival, so waiting in the queue does not shift an event's time.
        // The bytes are copied because the span belongs to the endpoint.
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back({handle, now(), std::vector<BYTE>(message.begin(), message.end())});
    }
    m_queueChanged.notify_all();
}

void CMidiServices::run()
{
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        m_queueChanged.wait(lock, [&] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        std::deque<Incoming> batch;
        // Swapping the queue out lets endpoints go on adding messages while filters run.
        // m_delivering is set under the same lock, so waitForIdle cannot see an idle moment in
        // between.
        batch.swap(m_queue);
        m_delivering = true;
        lock.unlock();
        deliver(batch);
        lock.lock();
        m_delivering = false;
        m_queueChanged.notify_all();
    }
}

void CMidiServices::deliver(std::deque<Incoming>& batch)
{
    // Turn the messages of open input ports into records without payloads; each filter's list
    // gets its own copy of the payloads, since each receiver frees what it is handed.
    struct Event
    {
        MPEventRecord record;
        // Points into the batch, which must stay unchanged until every filter has its copy. Null
        // for short messages.
        const std::vector<BYTE>* payload;
        DWORD connectFlag;
    };
    std::vector<Event> events;
    for (const Incoming& message : batch) {
        const std::shared_ptr<Port> port = findPort(message.handle);
        // Openness is judged at delivery, not at arrival: a message queued while the port was open
        // is dropped if its last opener has left since.
        if (message.bytes.empty() || !port || !isPortOpen(message.handle))
            continue;
        MPEventRecord record{};
        record.time = message.time;
        record.portHandle = message.handle;
        record.count = 1;
        const BYTE status = message.bytes.front();
        if (status == kSysExStart) {
            record.type = kMPEventSysEx;
            // The start byte is left out: F0 43 F7 gives a length of 2 and the payload 43 F7. A
            // lone F0 gives length 0 and a null payload but is still delivered.
            record.payloadLength = static_cast<DWORD>(message.bytes.size() - 1);
        } else {
            const int length = shortMessageLength(status);
            // Only exactly one complete message passes; 90 3C is too short and is dropped, as is
            // anything that starts with a data byte.
            if (length == 0 || static_cast<std::size_t>(length) != message.bytes.size())
                continue;
            record.type = kMPEventShort;
            // The inverse of the packing in sendEvents: 90 3C 7F becomes 0x7F3C90.
            for (int b = 0; b < length; ++b)
                record.data |= DWORD(message.bytes[b]) << (8 * b);
        }
        events.push_back(
            {record, record.type == kMPEventSysEx ? &message.bytes : nullptr, connectFlagOf(record.type, status)});
    }
    if (events.empty())
        return;

    std::lock_guard lock(m_filterMutex);
    ++m_batchNumber;
    // Numbered once before the lists are built, so all filters see the same number for the same
    // event. A filter that did not ask for some events sees gaps.
    for (Event& event : events)
        event.record.sequence = m_sequence++;
    // A filter may register or remove filters while it runs; the copy keeps the walk valid and
    // the references keep every filter alive for its call.
    std::vector<Filter> filters = m_filters;
    for (const Filter& filter : filters)
        filter.filter->AddRef();
    for (const Filter& filter : filters) {
        std::vector<MPEventRecord> records;
        for (const Event& event : events) {
            if (!(filter.flags & event.connectFlag))
                continue;
            MPEventRecord record = event.record;
            if (event.payload && record.payloadLength) {
                record.payload = static_cast<BYTE*>(CoTaskMemAlloc(record.payloadLength));
                // Without memory the event is left out for this filter alone; the others still get
                // their own copies.
                if (!record.payload)
                    continue;
                std::memcpy(record.payload, event.payload->data() + 1, record.payloadLength);
            }
            records.push_back(record);
        }
        if (records.empty())
            continue;
        MPBatchContext context{};
        context.batchNumber = m_batchNumber;
        context.time = now();
        // Must be read before the records are moved into the list below.
        context.eventCount = records.size();
        context.flags = static_cast<BYTE>(filter.flags & 0xFF);
        CMPEventList* list = new CMPEventList(std::move(records));
        filter.filter->filterEvents(list, &context);
        // Gives up the creating reference. Unless the filter kept one, the list goes here and
        // frees the payloads the filter did not walk to.
        list->Release();
    }
    for (const Filter& filter : filters)
        filter.filter->Release();
}

UINT64 CMidiServices::now() const
{
    // Microseconds since m_start on a steady clock, so changes to the system time never make event
    // times jump or run backwards.
    return static_cast<UINT64>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_start).count());
}
