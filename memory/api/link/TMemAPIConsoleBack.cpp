// A console back from silence: its heartbeat stopped for the watchdog's time and it beats again,
// or the link changed while it was silent. It may only have been out of reach, its messages held
// up or lost on the wire, or it may have been switched off meanwhile, losing what it was sent (and,
// brought back to its power-on values, everything else). What it owes reports of is in doubt; what
// it was sent and not heard to take, and the witnesses of its memory, are checked first, in rounds
// of their own whose answers are compared with what the editor holds, never taken
// (ConsoleBackCheck). Everything in doubt waits for the check. Nothing apart, it is asked as
// before; else the user is asked, once, whether to send the editor's memory (the shell asks,
// IEditorShell::offerSynchronisation), and what waited goes at once, with the records of the edits
// sent before the check's round: a transfer makes both ends equal, and without one the editor
// keeps its values. What is noted while the question waits is asked once it is answered.

#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/AddressedCells.h"
#include "memory/api/link/LateAnswers.h"
#include "memory/api/link/PoweredOnImage.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "platform/host/TMarshallEvent.h"

#include <QtGlobal>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The elements a check asks a witness of, one cell each, once per return.
constexpr size_t kWitnessElements = 16;

using Cell = std::tuple<int, int, int>;

} // namespace

void TMemAPI::noteHeartbeatBack()
{
    // The image of a console just switched on, made as the console makes its memory, once: outside
    // the API mutex, which the link's messages wait for meanwhile.
    if (!m_poweredOn)
        m_poweredOn = makePoweredOnImage(m_storeServices, m_services);
    std::lock_guard lock(m_mutex);
    m_returnWhileOffline = !isOnline() && !isClosing();
    if (isOnline() && !isClosing())
        noteConsoleBack(*m_poweredOn);
}

void TMemAPI::noteConsoleBack(const CMixerMemory& poweredOn)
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
    const auto answerDue = [&](const Cell& cell) { return isAnswerDueLate(cell); };
    // What it was sent last and has not been heard to take; a cell in doubt is asked for the
    // console's value once the check has ended. A pairing's copy is no such cell: the console
    // stores what its own memory gives, which a change crossing the pairing may have made
    // otherwise, and reports nothing of it. Checked, it would count as lost what the console only
    // worked out from other values; it is asked and taken, as a recall's cells are.
    std::map<Cell, int32_t> checked;
    for (const NotedCells* records : {&later, &m_readers.earlier()}) {
        for (const auto& [cell, noted] : *records) {
            if (!noted.sent || (records != &later && later.contains(cell)) || isInDoubt(cell))
                continue;
            if (noted.paired)
                m_confirmCells.insert(cell);
            else if (!answerDue(cell))
                checked.emplace(cell, heldValue(cell));
        }
    }
    // Cells no edit noted wrote, whose answers are the console's own memory.
    const std::map<Cell, int32_t> witnesses = ConsoleBackCheck::witnesses(
        *m_memory, poweredOn, [&](const Cell& cell) { return checked.contains(cell) || isNoWitness(cell); },
        kWitnessElements);
    if (!checked.empty() || !witnesses.empty() || m_backCheck.hasKept()) {
        m_backCheck.begin(checked, witnesses);
        m_editsCrossed = true;
    }
    noteConsoleChange();
    if (m_editsCrossed || m_dischargeDue || m_dischargeAtRest)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

bool TMemAPI::isAnswerDueLate(const Cell& cell) const
{
    // An answer due late to a round lost before the return is that round's, taken as before: a
    // cell one is due for alone is not checked, whose answer could be taken for it.
    const auto [element, param, channel] = cell;
    return m_round.lateAnswers().due({false, element, param, channel}) != 0;
}

bool TMemAPI::isNoWitness(const Cell& cell)
{
    // An edit's cell, or one whose answer could be a report or a late answer, tells nothing of
    // the console's own memory; nor does one checked already or known apart.
    return m_readers.latest(cell) || isInDoubt(cell) || isAnswerDueLate(cell) || m_backCheck.cells().contains(cell)
        || m_backCheck.isKnownApart(cell);
}

void TMemAPI::noteWitnessSent(int element, const std::vector<Cell>& written)
{
    // Its answer holds the edit now: the element's next cell witnesses the console's memory, so
    // that a console that lost it is still found there.
    if (!m_poweredOn)
        return;
    if (const auto next = ConsoleBackCheck::witnessOf(*m_memory, *m_poweredOn, element,
                                                      [&](const Cell& cell) {
                                                          return isNoWitness(cell)
                                                              || std::binary_search(written.begin(), written.end(), cell);
                                                      }))
        m_backCheck.addWitness(next->first, next->second);
}

void TMemAPI::sendCheckRound()
{
    // One request a cell: a row would bring the rest of it, which the check must not take either.
    std::vector<RoundRequest> requests;
    for (const auto& [cell, held] : m_backCheck.cells()) {
        const auto [element, param, channel] = cell;
        requests.push_back({false, element, param, channel});
    }
    // It ends on a row outside the scene that only a round asks (LateAnswers::freestRow): its
    // answer, which no report looks like, comes after every other.
    const RoundRequest fence = m_round.lateAnswers().freestRow(requests).value_or(LateAnswers::kFenceRows[0]);
    requests.push_back(fence);
    std::vector<std::pair<Cell, std::vector<Cell>>> addressed;
    for (const RoundRequest& request : requests) {
        std::vector<Cell> cells;
        forEachAddressedCell(*elementAt(request.first), request.second, request.third, [&](int p, int c) {
            cells.emplace_back(request.first, p, c);
            return true;
        });
        addressed.emplace_back(Cell{request.first, request.second, request.third}, std::move(cells));
    }
    // Nothing the check asks is in doubt. The records noted so far are fenced: their edits went
    // out before the round (into the silence, or ahead of it), and the reports of their rule writes
    // come before its last answer; the edits made after it went out reach a console that answers,
    // and their reports may come after the check has ended.
    fenceForCheck();
    m_round.begin({}, {}, addressed, fence, heardNow(), true);
    m_backCheck.noteAsked();
    m_editsCrossed = !m_confirmCells.empty() || !m_confirmItems.empty();
    m_confirmRested = false;
    // The GUI thread's timer ends a round whose answers stop coming.
    TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    for (const RoundRequest& request : requests)
        sendParameterRequest(request.first, request.second, request.third);
}

void TMemAPI::fenceForCheck()
{
    // Each check round fences what was noted before it, as a round of the confirmation does; the
    // records a round before it fenced are laid back first, in the order they were noted. The
    // recalls, stores and entries sent so far are fenced with them: no round of the confirmation
    // is open while the check runs, so the fenced sets hold only what earlier check rounds fenced.
    if (m_checkFenced) {
        m_readers.unfence();
        m_readers.endRound();
        m_crossedSinceCheck.clear();
    }
    fenceWhatWasSent();
    m_checkFenced = true;
}

void TMemAPI::endCheckFence(bool drop)
{
    if (!std::exchange(m_checkFenced, false))
        return;
    if (!drop) {
        layBackWhatWasFenced();
    }
    m_fencedItems.clear();
    m_fencedEntries.clear();
    m_crossedSinceCheck.clear();
    m_readers.endRound();
}

void TMemAPI::noteCheckAnswer(int element, int param, int channel, int32_t value)
{
    const CElement* target = elementAt(element);
    if (!target)
        return;
    const Cell cell{element, param, channel};
    const bool checked = m_backCheck.cells().contains(cell);
    m_backCheck.answered(cell, target->valueAsStored(uint32_t(channel), uint32_t(param), value));
    // A late answer, of a check round lost (offline and on), may be the last one the check waits
    // for: no round of the check's own is out to end it.
    if (checked && !m_backCheck.isRunning())
        endCheckRound(false);
}

void TMemAPI::endCheckRound(bool retry)
{
    const std::optional<int> apart = m_backCheck.end(retry, [this](const Cell& cell) { return heldValue(cell); });
    if (m_backCheck.isWaiting())
        m_editsCrossed = true;
    if (apart)
        noteCheckEnded(*apart);
    if (m_editsCrossed || m_dischargeDue || m_dischargeAtRest)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

void TMemAPI::noteCheckEnded(int apart)
{
    if (apart == 0) {
        // The console holds what the editor checked: what is in doubt is asked as before, and the
        // records fenced by the check are judged by the rounds after it.
        endCheckFence(false);
        m_editsCrossed = m_editsCrossed || !m_confirmCells.empty() || !m_confirmItems.empty();
        return;
    }
    // Whatever the user answers, what is in doubt now goes with the records of the edits sent
    // before the check's round, into the silence or ahead of it: a transfer makes both ends
    // equal, and without one the editor keeps its values, which those records would have the
    // console's answers replace. The edits, recalls, stores and entries sent since reached the
    // console that answered, and the reports of their rule writes, or of the console's changes
    // that crossed them, may still be on the wire behind the check's last answer: their records
    // stay, to place those reports by. What the hands at both ends cross while the question waits
    // is noted as ever, and asked once it is answered.
    // The doubt raised against the edits, recalls, stores and entries sent since stays: a console
    // change crossed them at a console that answers, whether its report came ahead of the check's
    // last answer or behind it.
    std::set<std::pair<char, int>> itemsCrossed;
    for (const auto& item : m_confirmItems) {
        if (m_crossedSinceCheck.contains(item))
            itemsCrossed.insert(item);
    }
    endCheckFence(true);
    std::set<Cell> crossedSince;
    for (const Cell& cell : m_confirmCells) {
        if (m_readers.later().contains(cell))
            crossedSince.insert(cell);
    }
    dropDoubt();
    m_confirmCells = std::move(crossedSince);
    m_confirmItems = std::move(itemsCrossed);
    m_editsCrossed = !m_confirmCells.empty() || !m_confirmItems.empty();
    m_dischargeAtRest = keepsRecords();
    // One question at a time: what a later check finds joins the one pending.
    const bool pending = m_offeredApart > 0;
    m_offeredApart += apart;
    if (!pending)
        postSynchronisationOffer();
}

int TMemAPI::synchronisationOffer()
{
    std::lock_guard lock(m_mutex);
    return isOnline() ? m_offeredApart : 0;
}

void TMemAPI::endSynchronisationOffer()
{
    std::lock_guard lock(m_mutex);
    if (m_offeredApart == 0)
        return;
    m_offeredApart = 0;
    // What was in doubt when the check found the two apart went then (noteCheckEnded).
    if (m_editsCrossed || m_dischargeDue || m_dischargeAtRest)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

void TMemAPI::noteBothEndsEqual()
{
    std::lock_guard lock(m_mutex);
    if (!m_backCheck.isRunning() && m_offeredApart == 0) {
        m_backCheck.clear(); // what was known apart is equal now
        return;
    }
    m_backCheck.clear();
    m_offeredApart = 0;
    dropRecords();
}

void TMemAPI::noteOtherDevice()
{
    std::lock_guard lock(m_mutex);
    // The next heartbeat, the other device's, is a return of its own (forgetHeartbeat).
    m_returnWhileOffline = false;
    // A check's answers still due late were asked of the device before: a message of this one is
    // none of them. A check round still out is answered by whichever device the link reaches.
    m_round.dropLateCheckAnswers();
    if (!m_backCheck.isRunning() && m_offeredApart == 0) {
        m_backCheck.clear(); // what was known apart of the device before
        return;
    }
    // What was checked of the device before, and found apart, is no question about this one.
    m_backCheck.clear();
    endCheckFence(false);
    m_offeredApart = 0;
    m_editsCrossed = m_editsCrossed || !m_confirmCells.empty() || !m_confirmItems.empty();
    if (m_editsCrossed)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

void TMemAPI::askSynchronisationOffer()
{
    const int apart = synchronisationOffer();
    if (apart == 0)
        return;
    if (IEditorShell* shell = editorShell(); shell && !isUnattended()) {
        shell->offerSynchronisation();
        return;
    }
    // Nobody to ask: the editor keeps its values, as a user who said no would have it.
    qWarning("TMemAPI: the console came back from silence holding other values than the editor (%d of the values "
             "checked differ); nobody to ask, the editor keeps its own until a synchronisation",
             apart);
    endSynchronisationOffer();
}
