// A console back from silence: its heartbeat stopped for the watchdog's time and it beats again.
// It may only have been out of reach, its messages held up or lost on the wire, or it may have
// been switched off meanwhile, losing what it was sent (and, brought back to its power-on values,
// everything else). What it owes reports of is asked for; what it was sent and not heard to take,
// and a few cells of the current scene it must hold as the editor does, are checked: their
// answers are compared with what the editor holds, not taken (ConsoleBackCheck). Where they
// differ, the editor keeps its values, tells the user and offers to send its memory.

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/api/link/TransferResult.h"
#include "memory/api/link/TransferTexts.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/wire/SysexCodec.h"
#include "platform/host/TMarshallEvent.h"

#include <QWidget>

#include <map>
#include <mutex>
#include <utility>

namespace {

// The cells of the current scene a check asks beside the edits noted: in each element, the first
// the editor holds otherwise than a console just switched on has it. A console that lost its
// memory shows it there whether or not the editor sent anything while it was silent; a console
// only out of reach answers them as the editor holds them. One request each, once per silence.
constexpr size_t kWitnessCells = 16;

using Cell = std::tuple<int, int, int>;

} // namespace

void TMemAPI::noteHeartbeatBack()
{
    std::lock_guard lock(m_mutex);
    if (isOnline() && !isClosing())
        noteConsoleBack();
}

void TMemAPI::noteConsoleBack()
{
    m_readers.finish();
    // Its reports of the editor's rule writes may have been held up behind the heartbeat, or
    // lost with it: a report of an earlier write of the same value would be taken as one still
    // on its way, also where the editor has sent the cell since. Their cells are asked for.
    const NotedCells& later = m_readers.later();
    for (const NotedCells* records : {&later, &m_readers.earlier()}) {
        for (const auto& [cell, noted] : *records) {
            if (!noted.ruleValues.empty())
                m_confirmCells.insert(cell);
        }
    }
    // What it was sent last and has not been heard to take; a cell in doubt is asked for the
    // console's value, as it was before the silence.
    std::map<Cell, int32_t> checked;
    for (const NotedCells* records : {&later, &m_readers.earlier()}) {
        for (const auto& [cell, noted] : *records) {
            if (noted.sent && (records == &later || !later.contains(cell)) && !isInDoubt(cell))
                checked.emplace(cell, heldValue(cell));
        }
    }
    // Cells no edit noted wrote, whose answers are the console's own memory.
    size_t witnesses = 0;
    for (int e = 0; e < elementCount() && witnesses < kWitnessCells; ++e) {
        const CElement* target = elementAt(e);
        NS_Sysex::WireCell wire;
        if (!target || target->region() != kRegionScene || !(target->enabledFlags() & kFlagTransmit)
            || !NS_Sysex::wireCellOf(e, 0, 0, wire))
            continue;
        bool found = false;
        for (uint32_t c = 0; c < target->channelCount() && !found; ++c) {
            for (uint32_t p = 0; p < target->paramCount() && !found; ++p) {
                const Cell cell{e, int(p), int(c)};
                const int32_t held = target->getValue(c, p);
                if (held == target->defaultValue(p) || m_readers.latest(cell) || isInDoubt(cell))
                    continue;
                checked.emplace(cell, held);
                found = true;
            }
        }
        witnesses += found ? 1 : 0;
    }
    if (!checked.empty()) {
        m_backCheck.begin(checked);
        m_editsCrossed = true;
    }
    noteConsoleChange();
    if (m_editsCrossed || m_dischargeDue || m_dischargeAtRest)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

bool TMemAPI::keepsCheckedValue(int element, int param, int channel, int32_t value)
{
    // Only an answer: a report is a change at the console's surface, which the confirmation
    // takes as it takes any. A cell a console change put in doubt since the console came back
    // is the confirmation's too: the console's rules may have written it otherwise.
    if (!m_decodingAnswer && !m_decodingLateAnswer)
        return false;
    const Cell cell{element, param, channel};
    const int32_t held = heldValue(cell);
    if (!m_backCheck.compares(cell, held) || isInDoubt(cell))
        return false;
    const bool differs = elementAt(element)->valueAsStored(uint32_t(channel), uint32_t(param), value) != held;
    m_backCheck.judged(cell, differs);
    return differs;
}

void TMemAPI::noteCheckEnded(int differ)
{
    if (differ == 0)
        return;
    const bool posted = m_checkedApart > 0;
    m_checkedApart += differ;
    if (!posted)
        TMarshallEvent::post(this, &TMemAPI::offerSynchronisationCallback);
}

void TMemAPI::offerSynchronisationCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPI*>(api))
        memoryApi->offerSynchronisation();
}

void TMemAPI::offerSynchronisation()
{
    int apart = 0;
    {
        std::lock_guard lock(m_mutex);
        apart = std::exchange(m_checkedApart, 0);
    }
    if (apart == 0 || isClosing() || !isOnline())
        return;
    QWidget* area = workspace();
    QWidget* parent = area ? area->parentWidget() : nullptr;
    const QString caption = windowTitle() + QStringLiteral(" - Synchronization");
    const QString values = apart == 1 ? QStringLiteral("1 of the values the editor checked differs")
                                      : QStringLiteral("%1 of the values the editor checked differ").arg(apart);
    const QString text =
        QStringLiteral("The console did not answer for a while, and now it holds other values than the editor: %1. "
                       "It may have been switched off.\n\nSend the editor's memory and libraries to the console now "
                       "(PC -> Console)? If you do not, the two stay apart until a Re-Synchronize... from the "
                       "Synchronization menu.")
            .arg(values);
    if (askMessageBox(dialogRunner(), parent, QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    bool otherTransferRunning = false;
    const int result = runSyncWithDialogImpl(true, true, nullptr, &otherTransferRunning);
    if (result != kTransferOk && result != kTransferCancelled)
        askMessageBox(dialogRunner(), parent, QMessageBox::Warning, caption,
                      QString::fromLatin1(transferFailureText(result, otherTransferRunning)), QMessageBox::Ok,
                      QMessageBox::Ok, QMessageBox::Ok);
    if (TMeterObserverProxy* hub = meterHub())
        hub->handlePeakHoldChanged(0);
}
