// Edits at both ends at once. The editor sends only the cell edited and runs its link rules
// locally; the console runs its own and reports the cells they wrote. With the console's surface
// busy too, the two streams cross on the wire: a report of a cell the editor has edited again
// since arrives after that edit and replaces it, and the editor's rules work from pair, group or
// pan-link settings the console has changed but whose report is still on its way, so they write
// cells the console's rules leave alone. Nothing on the wire corrects either. So, while the
// editor's edits go out, the cells it sent or its rules wrote are kept; when a console report
// changes a cell meanwhile, the console is asked for those cells once the edits pause. The
// console answers in order, after every edit sent before, so the answers hold its final values,
// which are stored as its reports are.

#include "memory/api/cells/MemAPITask.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/TMarshallEvent.h"

#include <array>
#include <tuple>
#include <vector>

namespace {

// How long the editor's edits rest before the console is asked.
constexpr int64_t kConfirmPauseMs = 150;

} // namespace

void TMemAPI::noteSentEdit(int element, int param, int channel)
{
    if (!isOnline() || isClosing())
        return;
    m_unconfirmed.emplace(element, param, channel);
    // The cells the rules wrote with this edit carry notify marks the worker has not swept yet
    // (the store holds the mutex still); marks of reports not yet swept come along, harmlessly.
    for (uint32_t e = m_memory->nextDispatchMark(0); e < uint32_t(elementCount());
         e = m_memory->nextDispatchMark(e + 1)) {
        const CElement* target = m_memory->element(e);
        const uint32_t params = target->paramCount();
        for (uint32_t bit = target->nextFlaggedCell(notifyFlag(), 0); bit != CElement::kNoFlaggedCell;
             bit = target->nextFlaggedCell(notifyFlag(), bit + 1))
            m_unconfirmed.emplace(int(e), int(bit % params), int(bit / params));
    }
    m_lastSentEditMs = apiClock().nowMs();
    if (!m_confirmPending) {
        m_confirmPending = true;
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
}

void TMemAPI::noteConsoleChange()
{
    if (!m_unconfirmed.empty())
        m_editsCrossed = true;
}

void TMemAPI::confirmTimerCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPI*>(api))
        memoryApi->startConfirmTimer();
}

void TMemAPI::startConfirmTimer()
{
    if (isClosing())
        return;
    if (!m_confirmTimer)
        m_confirmTimer = apiClock().createTimer([this] { confirmEdits(); });
    if (!m_confirmTimer->isActive())
        m_confirmTimer->start(kConfirmPauseMs);
}

void TMemAPI::confirmEdits()
{
    if (isClosing())
        return;
    // The edits themselves go out from the change worker: the requests follow them.
    const MemAPITask* dispatcher = changeDispatcher();
    const bool sent = !dispatcher || dispatcher->isIdle();
    const bool bulk = isBulkRunning();
    std::vector<std::tuple<int, int, int>> cells;
    {
        std::lock_guard lock(m_mutex);
        const int64_t rested = apiClock().nowMs() - m_lastSentEditMs;
        if (rested < kConfirmPauseMs || !sent || bulk) {
            m_confirmTimer->start(rested < kConfirmPauseMs ? kConfirmPauseMs - rested : kConfirmPauseMs);
            return;
        }
        if (m_editsCrossed && isOnline())
            cells.assign(m_unconfirmed.begin(), m_unconfirmed.end());
        m_unconfirmed.clear();
        m_editsCrossed = false;
        m_confirmPending = false;
    }
    const int device = sessionOptions().deviceNumber();
    for (const auto& [element, param, channel] : cells) {
        NS_Sysex::WireCell cell;
        if (!NS_Sysex::wireCellOf(element, param, channel, cell))
            continue;
        std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
        sendMessage(NS_Sysex::buildParameterRequest(message.data(), device, cell), message.data());
    }
}
