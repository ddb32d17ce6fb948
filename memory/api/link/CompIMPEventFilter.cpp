/*
 * Takes the host's MIDI event batches, picks the system-exclusive events of one input port and
 * rebuilds each as one message for the receiver. init creates the mutex that setReceiver, receiver
 * and filterEvents lock, so it has to run before them. filterEvents asks the editor object for the
 * memory API until it gets one, keeps it, and brackets the walk over the list with its burst
 * calls.
 */
#include "memory/api/link/CompIMPEventFilter.h"

#include "memory/api/link/TInputOutput.h"
#include "memory/wire/SysexConstants.h"

#include <QScopeGuard>

#include <cstring>
#include <vector>

namespace {

// What the filter tells the host about itself: system and system-exclusive classes.
constexpr DWORD kClassesFirst = kMPClassSystem;
constexpr DWORD kClassesSecond = kMPClassSystem;
constexpr DWORD kClassesThird = kMPClassChannel | kMPClassSystem | kMPClassSysEx;
constexpr DWORD kClassesAccepted = kMPClassChannel | kMPClassSystem | kMPClassSysEx;

} // namespace

CompIMPEventFilter::CompIMPEventFilter(IUnknown* outer, IMIDIEditorObject* editor)
    : CComObjectRoot(outer),
      m_editor(editor)
{}

CompIMPEventFilter::~CompIMPEventFilter() = default;

IUnknown* CompIMPEventFilter::findInterface(REFIID iid)
{
    return iid == IID_IMPEventFilter ? static_cast<IMPEventFilter*>(this) : nullptr;
}

void CompIMPEventFilter::init()
{
    m_lock = std::make_unique<std::recursive_mutex>();
    m_receiver = nullptr;
    m_memAPI = nullptr;
}

void CompIMPEventFilter::setReceiver(TInputOutput* receiver)
{
    std::lock_guard lock(*m_lock);
    m_receiver = receiver;
}

TInputOutput* CompIMPEventFilter::receiver()
{
    std::lock_guard lock(*m_lock);
    return m_receiver;
}

HRESULT CompIMPEventFilter::eventClasses(DWORD* first, DWORD* second, DWORD* third)
{
    if (first)
        *first = kClassesFirst;
    if (second)
        *second = kClassesSecond;
    if (third)
        *third = kClassesThird;
    return S_OK;
}

// One shared class bit is enough; a mask without channel, system or system-exclusive bits gets
// E_FAIL.
HRESULT CompIMPEventFilter::acceptsClasses(DWORD mask) { return (mask & kClassesAccepted) != 0 ? S_OK : E_FAIL; }

HRESULT CompIMPEventFilter::filterEvents(IMPEventList* events, const MPBatchContext* context)
{
    std::lock_guard lock(*m_lock);
    if (!m_memAPI && m_editor)
        m_memAPI = m_editor->memAPI();
    if (!m_memAPI)
        return E_FAIL;
    if (!events || !m_receiver || !context || (context->flags & kMPConnectSysEx) == 0)
        return S_OK;

    MPEVENT event = nullptr;
    MPEventRecord* record = nullptr;
    MPPOSITION position = nullptr;
    const UINT64 input = m_receiver->selectedHandle(false);
    // The list is one burst: a cell it writes twice is refreshed once, after the list.
    m_memAPI->beginReceiveBurst();
    // Declared after the lock, so it is destroyed first: the burst ends while the mutex is still
    // held, whichever way the function is left.
    const auto burstEnds = qScopeGuard([this] { m_memAPI->endReceiveBurst(); });
    // A null position ends the walk after the current record: the step then yields S_FALSE instead
    // of calling nextEvent.
    for (HRESULT hr = events->firstEvent(&event, &record, &position, kMPEventMidiMask); hr == S_OK && event && record;
         hr = position ? events->nextEvent(&event, &record, &position, kMPEventMidiMask) : S_FALSE) {
        // Handle 0 counts as no selected port: nothing is passed on then, but the payloads below
        // are still freed.
        if (record->type == kMPEventSysEx && input != 0 && record->portHandle == input)
            pass(*record, *m_receiver);
        // Every payload handed to the filter is the filter's to free, passed on or not.
        if ((record->type & kMPEventPayloadMask) != 0 && record->payload) {
            CoTaskMemFree(record->payload);
            // Cleared so that a later reader of the record does not follow the freed pointer.
            record->payload = nullptr;
        }
    }
    return S_OK;
}

void CompIMPEventFilter::pass(const MPEventRecord& record, TInputOutput& receiver)
{
    // The payload is the message behind its F0; a missing payload carries nothing to read.
    const DWORD length = record.payload ? record.payloadLength : 0;
    // One byte more than the payload, for the F0: 3 payload bytes give a message of 4, an empty
    // payload gives F0 alone.
    std::vector<uint8_t> message(static_cast<size_t>(length) + 1);
    message[0] = NS_Sysex::kSysexStart;
    if (length > 0)
        std::memcpy(message.data() + 1, record.payload, length);
    receiver.receive(static_cast<int>(message.size()), message.data());
}
