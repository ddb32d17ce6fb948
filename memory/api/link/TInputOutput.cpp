/*
 * Keeps one selected MIDI port per direction and moves system-exclusive messages between the host
 * and the reader. A rescan asks the host for both port lists and builds the id-to-name maps from
 * them; setPorts then looks ids up in those lists, opens, changes or closes ports through the
 * host's port manager, and stores the handle that send stamps on outgoing events. A rescan leaves
 * the selection alone, so setPorts has to follow it before a changed handle takes effect. Nothing
 * is sent until a reader is set.
 */
#include "memory/api/link/TInputOutput.h"

#include "platform/host/GuidConversion.h"

namespace {

// Sent events are numbered across every port object of the process.
std::atomic<UINT64> g_sendSequence{0};

const QString kUnknownPortName = QStringLiteral("<unknown port name>");

QString portNameText(const WCHAR* name) { return name ? QString::fromUtf16(name) : QString(); }

// Nulls the caller's pointer after the release, so releasing the same member twice does nothing
// the second time.
template <class Interface>
void releaseInterface(Interface*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

} // namespace

TInputOutput::TInputOutput(IMIDIEditorObject* editor, IMPMidiOutput* output) : m_editor(editor), m_output(output)
{
    rescanPorts();
}

TInputOutput::~TInputOutput()
{
    // The ports close first because closing goes through m_manager, which releaseHost gives up at
    // the end.
    closePorts(m_selection[0]);
    closePorts(m_selection[1]);
    freePortLists();
    m_reader = nullptr;
    m_online = nullptr;
    m_names[0].clear();
    m_names[1].clear();
    releaseHost();
}

QString TInputOutput::displayName(UINT64 handle, const QString& name)
{
    // The name is substituted last, so a percent sequence inside it is not taken for a
    // placeholder. Handle 5 with name "Desk" gives "5;Desk", which keeps ports of equal name
    // apart.
    return QStringLiteral("%1;%2").arg(handle).arg(name);
}

void TInputOutput::freePortLists()
{
    // Each name is its own allocation and is reached through the entries array, so the names go
    // before the array. Resetting the list makes a repeated call harmless.
    for (MPPortList& list : m_ports) {
        for (ULONG i = 0; list.entries && i < list.count; ++i)
            CoTaskMemFree(list.entries[i].name);
        CoTaskMemFree(list.entries);
        list = MPPortList{};
    }
}

void TInputOutput::releaseHost()
{
    releaseInterface(m_manager);
    releaseInterface(m_enumerator);
}

void TInputOutput::rescanPorts()
{
    freePortLists();
    m_names[0].clear();
    m_names[1].clear();
    releaseInterface(m_enumerator);
    IUnknown* host = m_editor ? m_editor->hostConnection() : nullptr;
    if (host && SUCCEEDED(host->QueryInterface(IID_IMPPortEnumerator, reinterpret_cast<void**>(&m_enumerator)))) {
        for (int d = 0; d < 2; ++d) {
            // A failing enumerator may still have filled part of the list: the list is ours to free.
            if (FAILED(m_enumerator->getPorts(static_cast<DWORD>(d), &m_ports[d]))) {
                // Drops both directions: if the second list fails, the first, already filled, is
                // discarded too and both name maps stay empty.
                freePortLists();
                break;
            }
        }
    } else {
        m_enumerator = nullptr;
    }
    releaseInterface(m_manager);
    if (!host || FAILED(host->QueryInterface(IID_IMPPortManager, reinterpret_cast<void**>(&m_manager))))
        m_manager = nullptr;
    for (int d = 0; d < 2; ++d) {
        const MPPortList& list = m_ports[d];
        for (ULONG i = 0; list.entries && i < list.count; ++i)
            m_names[d].insert(toQUuid(list.entries[i].id),
                              displayName(list.entries[i].handle, portNameText(list.entries[i].name)));
    }
}

// Looks the id up in the last scanned list; a null id matches nothing and so closes an open port.
// The reader is told before and after only when the id changes.
void TInputOutput::selectPort(const QUuid& id, bool output)
{
    const MPPortList& list = m_ports[direction(output)];
    Selection& selection = m_selection[direction(output)];
    const GUID guid = toGuid(id);
    UINT64 handle = 0;
    bool found = false;
    for (ULONG i = 0; !id.isNull() && list.entries && i < list.count; ++i) {
        if (list.entries[i].id == guid) {
            handle = list.entries[i].handle;
            found = true;
            break;
        }
    }
    const bool changed = id != selection.id;
    if (changed && m_reader)
        m_reader->portsChanging();
    // Without a port manager, being listed is enough to count as open.
    bool open = found;
    if (m_manager) {
        const CLSID clientId = m_editor ? m_editor->clientId() : CLSID_NULL;
        IUnknown* client = m_editor ? m_editor->clientUnknown() : nullptr;
        if (selection.open && found) {
            // Selecting the open port again makes no host call, but the handle below is still
            // refreshed: if a rescan moved it from 3 to 7, 7 is stored.
            if (id != selection.id)
                m_manager->portOperation(kMPPortChange, guid, 0, clientId, client, 0);
        } else if (selection.open) {
            m_manager->portOperation(kMPPortClose, toGuid(selection.id), 0, clientId, client, 0);
        } else if (found) {
            open = SUCCEEDED(m_manager->portOperation(kMPPortOpen, guid, 0, clientId, client, 0));
        }
    }
    // The id is kept even when the host does not list it, so that the next setPorts after a
    // rescan that lists it again opens it.
    selection.id = id;
    // Stored after the port operation, and as 0 when the id is not listed, which makes send
    // refuse.
    selection.handle.store(handle, std::memory_order_release);
    selection.open = open;
    if (changed && m_reader)
        m_reader->portsChanged();
}

void TInputOutput::setPorts(const QUuid& input, const QUuid& output)
{
    selectPort(input, false);
    selectPort(output, true);
}

QUuid TInputOutput::selectedPort(bool output) const { return m_selection[direction(output)].id; }

UINT64 TInputOutput::selectedHandle(bool output) const
{
    return m_selection[direction(output)].handle.load(std::memory_order_acquire);
}

bool TInputOutput::isPortOpen(bool output) const { return m_selection[direction(output)].open; }

void TInputOutput::closePorts(Selection& selection)
{
    if (m_manager && selection.open) {
        m_manager->portOperation(kMPPortClose, toGuid(selection.id), 0, m_editor ? m_editor->clientId() : CLSID_NULL,
                                 m_editor ? m_editor->clientUnknown() : nullptr, 0);
    }
    selection.id = QUuid();
    selection.handle.store(0, std::memory_order_release);
    selection.open = false;
}

void TInputOutput::setReader(TMIDIReaderRefConInterface* reader, const IMIDIOnlineSwitch* online)
{
    m_reader = reader;
    m_online = online;
}

// Returns the full length even when no reader is set, so the message is then dropped silently.
int TInputOutput::receive(int length, const uint8_t* message)
{
    if (m_reader)
        m_reader->receive(length, message);
    return length;
}

bool TInputOutput::send(int length, const uint8_t* message)
{
    // A missing online switch counts as online.
    if (!m_reader || (m_online && !m_online->isOnline()) || !m_output)
        return false;
    const UINT64 handle = selectedHandle(true);
    // The record carries the message from behind its F0: nothing to carry without one.
    if (handle == 0 || !message || length < 2)
        return false;
    MPEventRecord record{};
    record.type = kMPEventSysEx;
    record.portHandle = handle;
    record.sequence = g_sendSequence.fetch_add(1, std::memory_order_relaxed);
    record.count = 1;
    // A 10-byte message goes out as 9 payload bytes starting at its second byte. The payload
    // points into the caller's buffer, with no copy made here.
    record.payloadLength = static_cast<DWORD>(length - 1);
    record.payload = const_cast<BYTE*>(message + 1);
    // Any result other than S_OK counts as a failure, other success codes included.
    return m_output->sendEvents(&record, 1) == S_OK;
}

// Compares with the whole "handle;name" text, not the bare port name; a null id means no match.
QUuid TInputOutput::portIdByName(const QString& displayName, bool output) const
{
    const MIDIPortMap& names = m_names[direction(output)];
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == displayName)
            return it.key();
    }
    return QUuid();
}

QString TInputOutput::portName(const QUuid& id) const
{
    for (const MIDIPortMap& names : m_names) {
        const auto it = names.constFind(id);
        if (it != names.cend())
            return it.value();
    }
    return kUnknownPortName;
}

int TInputOutput::portCount(bool output) const { return static_cast<int>(m_names[direction(output)].size()); }

const MIDIPortMap& TInputOutput::portMap(bool output) const { return m_names[direction(output)]; }
