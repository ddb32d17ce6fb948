// Edits at both ends at once. The editor sends only the cell edited and runs its link rules
// locally; the console runs its own and reports the cells they wrote. With the console's surface
// busy too, the two streams cross on the wire: a report of a cell the editor has edited since,
// or a recall run at the console (a scene's or a channel's worth of cells, which the editor
// repeats from its own settings), arrives after the editor's edit and replaces it, while the
// console took the edit after its own change and kept it; and the editor's rules work from pair,
// group or link settings the console has changed but whose report is still on its way. A store
// at the console copies its current data, which the editor's edits may not have reached yet,
// while the editor repeats it from its own; and a recall or store made at the editor meets the
// console's changes that were on their way to it. Nothing on the wire corrects either.
//
// So the cells the editor sent or its rules wrote, each with the cells its edit read and the
// values it found there, and the items its recalls loaded and its stores wrote, are kept until
// the console is known to have taken them. The same rules on the same values write the same
// cells: a console change of a cell puts in doubt the cell itself when the editor sent it, and
// what an edit wrote when it read that cell with another value, and then what later edits
// worked out from cells in doubt. An edit that read nothing the console changed ran the same at
// both ends, however long ago it was made. The console reports the cells its rules change in
// answer to the editor's edits, in the order it took them: a report of what the editor's rules
// wrote last is no change, and one of what they wrote before is still on its way and not taken.
// Once the editor's edits have gone out and paused, the console is asked for what is in doubt in
// a round of requests. The console answers in order, after every edit sent before, so the
// answers hold its final values and are stored as its reports are. Only the round's last answer
// tells that the edits before it were taken: until it comes, a change that crosses them still
// counts, however late it is decoded; an answer missing when it comes was lost on the wire and
// is asked for once more. One round is open at a time; one whose answers stop coming for the
// link's request timeout is taken as lost and asked once more. Only an answer to one of its
// requests keeps it alive: the console's other messages hold its end back only by the time they
// took on the wire, where they may have been ahead of the answers. An answer still on the wire
// when the editor edits its cell again is older than that edit, and so is anything else that
// arrives for the cell until the round's last answer: it is dropped, and the cell asked for
// again. Without a console change nothing is asked.

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/AddressedCells.h"
#include "memory/api/link/EditReads.h"
#include "memory/api/link/LibraryItems.h"
#include "memory/api/link/RequestCoalescing.h"
#include "memory/api/link/TransferResult.h"
#include "memory/api/link/TreeNodeBytes.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CSceneMemory.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/TMarshallEvent.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// The cells noted with nothing crossed that make the next rest ask one cell: the round's answer
// ends every noted edit before it. Edits the console has long taken, left noted, would each be
// put in doubt by a later change at the console of a cell they read, and each such edit costs a
// request then (a hundred for fifty changes at the console after two thousand edits here).
constexpr size_t kDischargeCells = 256;

using LibraryItems::currentItemOf;
using LibraryItems::itemsInDoubtAcrossMove;
using LibraryItems::itemsRecalledBy;
using LibraryItems::kOrderTableItem;
using LibraryItems::movedItem;
using LibraryItems::orderTableOf;
using LibraryItems::secondCopyOfRecalledScene;
using LibraryItems::slotItems;
using LibraryItems::slotsStoredBy;

// The scene the scene memory's latest recall left, into whose second copy it may have saved the
// live scene; -1 for none.
int32_t sceneLeftByLastRecall(const CLibraryBase* scenes)
{
    const auto* sceneMemory = dynamic_cast<const CSceneMemory*>(scenes);
    return sceneMemory ? sceneMemory->sceneLeftByLastRecall() : -1;
}

using Cell = std::tuple<int, int, int>;

using EditReads::keptReads;
using EditReads::mergedReads;

} // namespace

void TMemAPI::noteSentEdit(int element, int param, int channel, bool othersFollow, bool sentAsAsked)
{
    if (!isOnline() || isClosing() || sessionPartsUnsent(kPartCurrentMemory))
        return;
    const Cell cell{element, param, channel};
    const std::vector<uint64_t> reads = takeEditReads();
    const std::vector<uint32_t> kept = keptReads(mergedReads({}, reads));
    noteRuleChanges(reads, &cell, othersFollow, &kept, sentAsAsked);
    noteEditSent();
}

void TMemAPI::noteEditSent()
{
    noteSentToConsole();
    if (!m_dischargeDue && m_readers.later().size() >= kDischargeCells) {
        m_dischargeDue = true;
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
}

void TMemAPI::notePairingWrites(const std::vector<uint64_t>& reads)
{
    // The console runs the same pairing on its own memory when the pair function reaches it and
    // reports none of the cells it writes, as with a recall: each cell the pairing stored goes
    // out with the function, as a cell sent does, and an answer of the open round that left
    // before it is older. What the console stores there follows from what the pairing read (the
    // source channel, the pair and AUX settings), which a console change on its way may have
    // changed first: a cell the pairing left as it was may change there all the same.
    std::vector<Cell> stored;
    std::set_union(m_editAccess.changes.begin(), m_editAccess.changes.end(), m_editAccess.kept.begin(),
                   m_editAccess.kept.end(), std::back_inserter(stored));
    std::vector<TReaderIndex::Write> written;
    written.reserve(stored.size());
    // The pairing has stored every copy already, none of them noted yet: a witness it sends
    // gives way to a cell no copy of its own is.
    std::vector<int> witnessed;
    m_witnessesSentByPairing = &witnessed;
    for (const Cell& cell : stored) {
        const auto [e, p, c] = cell;
        noteSendingCell(e, p, c);
        written.push_back({cell, true, heldValue(cell), false, true});
    }
    m_witnessesSentByPairing = nullptr;
    for (const int element : witnessed)
        noteWitnessSent(element, stored);
    if (!isOnline() || isClosing() || sessionPartsUnsent(kPartCurrentMemory))
        return;
    const std::vector<uint32_t> kept = keptReads(mergedReads({}, reads));
    m_readers.noteEdit(written, &reads, &kept);
    noteEditSent();
}

void TMemAPI::noteSentToConsole()
{
    m_lastSentEditMs = apiClock().nowMs();
    if (m_dischargeAtRest)
        return;
    m_dischargeAtRest = true;
    TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

bool TMemAPI::keepsRecords() const
{
    return !m_readers.later().empty() || !m_sentItems.empty() || !m_sentEntries.empty();
}

void TMemAPI::noteRuleChanges(const std::vector<uint64_t>& reads, const std::tuple<int, int, int>* sent, bool othersFollow,
                              const std::vector<uint32_t>* kept, bool sentAsAsked)
{
    if (!isOnline() || isClosing() || sessionPartsUnsent(kPartCurrentMemory))
        return;
    // A cell marked for sending goes out with the edit (a wide value's other half, a cell a rule
    // bent along with it): the console takes it as sent. The console reports any other cell its
    // rules change, with the value it holds once the edit is done. A marked cell that leaves
    // after the edit is one of those too: the console's rule writes it first and reports it.
    // One that leaves ahead is never reported, nor is what an effect edit writes (the console
    // has no effect editors: the unit's parameters and their tempo copy come as sent): a value
    // kept for it would take a later change at the console back to it for a report from behind.
    // Only the edit's own element is sent in a known order from a batch or a deferred edit: the
    // worker's sweep may be past the edited element already.
    std::vector<TReaderIndex::Write> written;
    written.reserve(m_editAccess.changes.size() + 1);
    std::vector<uint32_t> packedHere;
    if (!kept) {
        packedHere = keptReads(mergedReads({}, reads));
        kept = &packedHere;
    }
    for (const Cell& changed : m_editAccess.changes) {
        if (sent && changed == *sent)
            continue;
        const auto [e, p, c] = changed;
        CElement* target = m_memory->element(uint32_t(e));
        const bool goesOut = target->testFlags(uint32_t(c), uint32_t(p), transmitFlag(), false);
        const bool leavesAfter = sent
            && (sentAsAsked || (othersFollow && e != std::get<0>(*sent)) || (e == std::get<0>(*sent) && changed > *sent));
        const int32_t held = target->getValue(uint32_t(c), uint32_t(p));
        // A cell the rules changed and put back is no change at the console either: it reports
        // nothing, but what it holds there still follows from what the edit read.
        const bool putBack = m_editAccess.valueBefore(changed) == held;
        const bool reported = (!goesOut || (leavesAfter && std::get<0>(*sent) != kEffect)) && !putBack;
        written.push_back({changed, goesOut, held, reported});
    }
    // The edited cell itself, sent, after what its rules wrote. Sent as asked, the console's
    // rule turns the value asked for into what the editor's left there, and reports it: unless it
    // read other values there and took the value asked for, which it does not report.
    if (sent)
        written.push_back({*sent, true, heldValue(*sent), sentAsAsked});
    m_readers.noteEdit(written, &reads, kept);
}

void TMemAPI::noteSendingCell(int element, int param, int channel)
{
    // Every cell an edit sends counts, not only the one named: a wide value's other half, a cell
    // a rule bent along with it. What the open round brings for it left the console before it.
    // A cell the check of a console's return has not had the answer of yet is not judged by it,
    // whatever the answer holds: an edit is the console's as sent, and a pairing's copy (also one
    // that left the cell as it was) follows from its source channel, which is judged itself.
    m_round.noteSentCell({element, param, channel});
    if (!m_backCheck.sent({element, param, channel}))
        return;
    if (m_witnessesSentByPairing)
        m_witnessesSentByPairing->push_back(element);
    else
        noteWitnessSent(element);
}

void TMemAPI::noteMarkedCells(std::set<std::tuple<int, int, int>>* inDoubt)
{
    m_readers.finish();
    if (!isOnline() || isClosing() || sessionPartsUnsent(kPartCurrentMemory))
        return;
    // The cells a change wrote carry notify marks the worker has not swept yet (the store holds
    // the mutex still); marks of reports and edits not yet swept come along, harmlessly.
    std::vector<TReaderIndex::Write> written;
    for (uint32_t e = m_memory->nextDispatchMark(0); e < uint32_t(elementCount());
         e = m_memory->nextDispatchMark(e + 1)) {
        const CElement* target = m_memory->element(e);
        const uint32_t params = target->paramCount();
        for (uint32_t bit = target->nextFlaggedCell(notifyFlag(), 0); bit != CElement::kNoFlaggedCell;
             bit = target->nextFlaggedCell(notifyFlag(), bit + 1)) {
            const std::tuple cell{int(e), int(bit % params), int(bit / params)};
            written.push_back({cell, false, target->getValue(bit / params, bit % params), true});
            if (inDoubt)
                inDoubt->insert(cell);
        }
    }
    m_readers.noteEdit(written, nullptr, nullptr);
}

void TMemAPI::noteSentLibraryFunction(const NS_Sysex::LibraryFunction& function)
{
    m_readers.finish();
    const auto beforeRecall = std::exchange(m_beforeRecall, {});
    if (!isOnline() || isClosing())
        return;
    // An opened session the console has not been sent: each end works on its own memory, as
    // offline, and the console's copy of what the function wrote is not fetched over the
    // session's. A recall or store reads one part and writes the other.
    const bool entry = function.code != NS_Sysex::kFunctionRecall && function.code != NS_Sysex::kFunctionStore;
    if (sessionPartsUnsent(entry ? kPartLibraries : kPartCurrentMemory | kPartLibraries))
        return;
    switch (function.code) {
    case NS_Sysex::kFunctionRecall:
        for (const auto& item : itemsRecalledBy(function, sceneLeftByLastRecall(libraryOf(kLibraryScene))))
            m_sentItems.insert(item);
        noteRecallWrites(beforeRecall);
        break;
    case NS_Sysex::kFunctionStore:
        for (const auto& slot : slotsStoredBy(function))
            m_sentItems.insert(slot);
        break;
    case NS_Sysex::kFunctionClear:
    case NS_Sysex::kFunctionTitle:
    case NS_Sysex::kFunctionProtect:
    case NS_Sysex::kFunctionPatchLink:
        // A store at the console on its way writes the same slot, before the editor's function
        // there and after it here: a clear left empty at one end only, a protection that refused
        // the store at one end only. A change of a cell cannot cross them: the console is not
        // asked for the entry when the user edits at its surface afterwards.
        for (const auto& slot : slotsStoredBy(function))
            m_sentEntries.insert(slot);
        break;
    default: return;
    }
    noteSentToConsole();
}

void TMemAPI::noteRecallAhead()
{
    m_readers.finish();
    m_beforeRecall.clear();
    const NotedCells& later = m_readers.later();
    for (const NotedCells* cells : {&later, &m_readers.earlier()}) {
        for (const auto& [cell, noted] : *cells) {
            if (!noted.sent && !noted.ruleValues.empty() && (cells == &later || !later.contains(cell)))
                m_beforeRecall.emplace_back(cell, heldValue(cell));
        }
    }
}

void TMemAPI::noteRecallWrites(const std::vector<std::pair<Cell, int32_t>>& before)
{
    m_readers.finish();
    // The recall, here already, wrote over what the editor's rules wrote before it; the console
    // runs it after those edits and reports none of its own writes. The reports of the earlier
    // writes still on their way are older than the recall: its value is the cell's latest write.
    // Taken as changes, they put the recall in doubt (a scene recalled among edits faster than
    // the console's wire asked 69 cells and the scene). Only the cells it changed: a console
    // change the editor holds in a cell the recall left is no write of the editor's, and taking
    // it as one would drop the report of the rule write that follows it.
    std::vector<std::pair<Cell, int32_t>> written;
    for (const auto& [cell, value] : before) {
        const int32_t held = heldValue(cell);
        if (held == value)
            continue;
        const NotedCell* noted = m_readers.latest(cell);
        if (!noted || noted->sent || noted->ruleValues.empty() || noted->ruleValues.back().value == held)
            continue;
        written.emplace_back(cell, held);
    }
    m_readers.addRuleValues(written);
}

void TMemAPI::noteSentCurrentItem(int library, int channelKind, int index)
{
    m_readers.finish();
    // The automix library's current take is the console's to record: it is not asked for.
    if (!isOnline() || isClosing() || library == kLibraryAutomix || NS_Sysex::bulkTypeOfLibrary(library) == 0
        || sessionPartsUnsent(kPartCurrentMemory))
        return;
    m_sentItems.insert(currentItemOf(library, channelKind, index));
    noteSentToConsole();
}

void TMemAPI::noteSentOrderTable(int library, const std::vector<int>& renumbered, bool heldBack)
{
    m_readers.finish();
    if (!isOnline() || isClosing() || (library != kLibraryScene && library != kLibraryAutomix))
        return;
    // The console takes a move or a store of its own and then the editor's whole table, the
    // editor the other way round: the table and what its renumbered slots hold are in doubt (a
    // scene slot's second copy moves with it). The automix takes are not asked for.
    const int table = orderTableOf(library);
    m_round.noteSentTable(table);
    if (sessionPartsUnsent(kPartLibraries))
        return;
    // Held back, the table is crossed all the same by a console change decoded from here on,
    // which the console takes before it; but an answer asked for before it leaves would be
    // older than it: the rounds wait for it.
    if (heldBack)
        m_heldTables.insert(table);
    m_sentItems.emplace(kOrderTableItem, table);
    for (const auto& slot : slotItems(library, renumbered))
        m_sentItems.insert(slot);
    noteSentToConsole();
}

void TMemAPI::releaseOrderTable(int library)
{
    m_readers.finish();
    const int table = orderTableOf(library);
    if (m_heldTables.erase(table) == 0)
        return;
    // The round the table held back asks once the edits have paused after it.
    m_lastSentEditMs = apiClock().nowMs();
    if ((m_editsCrossed || m_dischargeDue) && !m_round.isOpen()) {
        m_confirmRested = false;
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
}

bool TMemAPI::anythingUnconfirmed() const
{
    return !m_readers.later().empty() || !m_readers.earlier().empty() || !m_sentItems.empty() || !m_fencedItems.empty()
        || !m_sentEntries.empty() || !m_fencedEntries.empty() || !m_confirmCells.empty() || !m_confirmItems.empty()
        || m_editsCrossed || m_round.isOpen();
}

void TMemAPI::crossSentItems()
{
    // A recall or store at the editor is one message for many cells, which the console's
    // changes on their way may have met before it at the console and after it here.
    m_confirmItems.insert(m_sentItems.begin(), m_sentItems.end());
    m_confirmItems.insert(m_fencedItems.begin(), m_fencedItems.end());
    if (m_checkFenced)
        m_crossedSinceCheck.insert(m_sentItems.begin(), m_sentItems.end());
    m_sentItems.clear();
    m_fencedItems.clear();
}

void TMemAPI::noteConsoleChange(int element, int param, int channel)
{
    crossSentItems();
    // A cell the editor sent last is in doubt: the console reports no edit it took as sent, so a
    // report that replaced one may be older than the edit. A cell its rules wrote last will be
    // reported again if the console's rules write it when the edit arrives. And any cell changed
    // at the console may be one a rule works from (a pair, group or link setting, a fader a solo
    // waits on, a monitor bus a solo counts).
    const Cell cell{element, param, channel};
    const auto sent = [&](const NotedCells& cells) {
        const auto found = cells.find(cell);
        return found == cells.end() ? std::optional<bool>{} : std::optional<bool>{found->second.sent};
    };
    const bool wasInDoubt = reportOfCellInDoubt(cell);
    const std::optional<bool> unconfirmed = sent(m_readers.later());
    const std::optional<bool> fenced = sent(m_readers.earlier());
    if (unconfirmed.value_or(fenced.value_or(false)))
        m_confirmCells.insert(cell);
    crossReadersOf(cell, wasInDoubt ? std::nullopt : std::optional<int32_t>(heldValue(cell)));
    noteConsoleChange();
}

void TMemAPI::crossReadersOf(const std::tuple<int, int, int>& cell, std::optional<int32_t> value)
{
    crossReadersOf({{cell, value}});
}

void TMemAPI::crossReadersOf(std::vector<std::pair<std::tuple<int, int, int>, std::optional<int32_t>>> changed,
                             const std::set<std::tuple<int, int, int>>& settled)
{
    // What the console's change puts in doubt: the index walks the edits that read the cells.
    // A single report may leave a long walk to the next holds of the mutex; a row of answers
    // makes one walk of its crossings once the row is taken.
    m_readers.cross(changed, settled, m_walkMayWait ? m_walkAtOnce : SIZE_MAX, m_crossesHeld);
}

void TMemAPI::walkHeldCrosses(size_t budget)
{
    // An answer's cells were all asked for: nothing taken from a row looks at what its crossings
    // put in doubt, which a cell of the row, put in doubt, would only widen (its readers, all of
    // them, are in doubt with it). Its walk is the MIDI thread's after the row, as a report's.
    m_readers.walkOn(budget);
}

void TMemAPI::setReaderWalkAtOnce(size_t work)
{
    std::lock_guard lock(m_mutex);
    m_walkAtOnce = std::max<size_t>(work, 1);
}


void TMemAPI::walkLeftReaders()
{
    // A long walk a report began goes on in short holds of the mutex, each after the threads
    // that wait for it: an edit waits for a part of it at the most.
    while (m_readers.isWalkLeft()) {
        m_mutex.giveWay();
        std::lock_guard lock(m_mutex);
        if (m_readers.walkOn(m_walkAtOnce))
            return;
    }
}

std::vector<std::pair<uint32_t, uint32_t>> TMemAPI::elementShapes()
{
    std::vector<std::pair<uint32_t, uint32_t>> shapes;
    for (int e = 0; e < elementCount(); ++e) {
        const CElement* target = elementAt(e);
        shapes.emplace_back(target ? target->paramCount() : 0, target ? target->channelCount() : 0);
    }
    return shapes;
}

bool TMemAPI::isInDoubt(const std::tuple<int, int, int>& cell)
{
    return m_confirmCells.contains(cell) || m_round.asksCell(cell);
}

void TMemAPI::putInDoubt(const std::tuple<int, int, int>& cell) { m_confirmCells.insert(cell); }

void TMemAPI::readerWalkEnded()
{
    // What the report that began it would have done with the cells it put in doubt.
    if (!m_editsCrossed && (!m_confirmCells.empty() || !m_confirmItems.empty())) {
        m_editsCrossed = true;
        if (!m_round.isOpen())
            TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
    // A round held back for the walk goes out now.
    if (m_confirmRested)
        wakeDispatcher();
}


std::vector<uint64_t> TMemAPI::takeEditReads()
{
    // Recorded in (element, parameter, channel, value) order, which is not the keys' order.
    std::vector<uint64_t> reads;
    reads.reserve(m_editAccess.reads.size());
    // A read of an address the memory has no cell at matches no change.
    for (const auto& [element, param, channel, value] : m_editAccess.reads) {
        if (const uint32_t key = m_readers.cellKey({element, param, channel}); key != TReaderIndex::kNoCellKey)
            reads.push_back(EditReads::packedRead(key, value));
    }
    std::sort(reads.begin(), reads.end());
    return reads;
}


bool TMemAPI::reportOfCellInDoubt(const std::tuple<int, int, int>& cell) const
{
    // The console's value of a cell in doubt is not known here until its answer: a report of a
    // change there may follow edits of the editor's that ran at the console on that unknown value,
    // whatever value they read here.
    return !m_decodingAnswer && (m_confirmCells.contains(cell) || m_round.asksCell(cell));
}

int32_t TMemAPI::heldValue(const std::tuple<int, int, int>& cell)
{
    const auto [element, param, channel] = cell;
    return m_memory->element(uint32_t(element))->getValue(uint32_t(channel), uint32_t(param));
}

std::vector<std::pair<std::tuple<int, int, int>, int32_t>> TMemAPI::watchedValues()
{
    std::vector<std::pair<Cell, int32_t>> values;
    const auto watch = [&](const Cell& cell) { values.emplace_back(cell, heldValue(cell)); };
    m_readers.forEachWatchedCell(watch);
    return values;
}

void TMemAPI::noteConsoleValues(const std::vector<std::pair<std::tuple<int, int, int>, int32_t>>& before,
                                const std::set<std::tuple<int, int, int>>& carried,
                                const std::set<std::tuple<int, int, int>>& written)
{
    m_readers.finish();
    // What an item or a library function of the console wrote here it wrote at the console, and
    // a cell it changed is a console change like any other: a cell the editor sent may have been
    // taken after it or before, and an edit that read another value may have worked out
    // otherwise. It writes whole regions at once, so the cells watched are compared. A current
    // item holds the console's state: a cell it carried holds the console's value here now,
    // whatever the edits that wrote it read, and one it left as it was the console held so too,
    // so whatever the editor's edits wrote there the console took. What edits still on their
    // way write there the console reports as its rules write it. A recall the console ran before
    // the editor's own recall of the same values changed nothing here, where it came after; at
    // the console it came before the editor's edits meanwhile, and those that read another
    // value there may have worked out otherwise.
    std::vector<std::pair<Cell, std::optional<int32_t>>> changed;
    for (const auto& [cell, value] : before) {
        const int32_t held = heldValue(cell);
        if (held == value && !written.contains(cell)) {
            if (carried.contains(cell))
                m_readers.forget(cell);
            continue;
        }
        changed.emplace_back(cell, held);
        if (const NotedCell* latest = m_readers.latest(cell); latest && latest->sent)
            m_confirmCells.insert(cell);
    }
    m_readers.sweep();
    crossReadersOf(std::move(changed), carried);
    noteConsoleChange();
}

void TMemAPI::noteConsoleHolds(int element, int param, int channel)
{
    // The console reports every cell its rules change: a report of the value the editor's rules
    // wrote last to a cell is that write's, and whatever changes the cell there later is reported
    // too: the cell is no longer in doubt. Any other report of the value the editor holds tells of
    // a change at the console all the same: an edit that read another value there may have
    // worked out otherwise at the console. A cell the editor sent last stays noted: the console
    // takes a sent value without a word, so a report older than the edit looks the same.
    const Cell cell{element, param, channel};
    const int32_t held = heldValue(cell);
    // A cell in doubt: whatever read another value there since may have worked out otherwise at
    // the console. Any other cell an answer brings (a row asks for cells in doubt and the rest of
    // the row) the console holds as the editor does, as it did for the edits before. A report of
    // an asked cell is no answer: the console's surface may have made it before the request
    // arrived, ahead of the editor's edits there, and the editor's own later edit of the cell
    // to the same value hides it from the value alone.
    if (reportOfCellInDoubt(cell)) {
        crossReadersOf(cell, std::nullopt);
        noteConsoleChange();
        return;
    }
    if (m_confirmCells.contains(cell) || m_round.asksCell(cell)) {
        crossReadersOf(cell, held);
        noteConsoleChange();
        return;
    }
    if (m_decodingAnswer)
        return;
    const NotedCell* latest = m_readers.latest(cell);
    const bool answersLatestRule =
        latest && !latest->sent && !latest->ruleValues.empty() && latest->ruleValues.back().value == held;
    if (answersLatestRule) {
        // The cell's own writes are answered; what its edits read still counts. The same value
        // may have come at the console from its surface, before an earlier edit there that read
        // the cell, and the editor's write only followed it: a console change of a cell those
        // writes read then puts the cell in doubt, and the edits that read it since. The value
        // alone cannot tell that report from the rule write's own, which the console makes when
        // it held another value; the order can. The console reports in the order it took the
        // edits: the write's own report comes after those of every edit before it, and a rule
        // write of such an edit, made here from another value of the cell, still awaiting its
        // report, shows that the console may have run that edit on the value reported (its
        // surface's, made before the edit arrived there) and written otherwise. Unless a report
        // of another of that edit's rule writes has come: the surface's report would have come
        // before them all. Such writes are in doubt; a rule write the console never reports
        // costs a request. A record keeps the reads of every edit that wrote it: one written
        // again since the rule write may still await the report of an earlier edit's rule write,
        // which read another value; it is judged by that edit's.
        const uint32_t edit = latest->edit;
        m_readers.takeRuleValues(cell, SIZE_MAX);
        // The writes in doubt first, by the reader lists, which are few; then whether a report
        // of their edits came.
        std::map<uint32_t, std::vector<Cell>> byEdit;
        for (const auto& [written, noted] : m_readers.readersOtherwise(cell, held)) {
            if (noted->sent || noted->recalled)
                continue;
            const auto before = std::find_if(noted->ruleValues.rbegin(), noted->ruleValues.rend(),
                                             [&](const NotedCell::RuleValue& write) { return write.edit < edit; });
            if (before != noted->ruleValues.rend())
                byEdit[before->edit].push_back(written);
        }
        std::erase_if(byEdit, [&](const auto& writes) { return m_readers.hasReportOf(writes.first); });
        // One walk for them all, in parts as a report's: a walk for each would finish the one
        // before it in the same hold of the mutex.
        std::vector<std::pair<Cell, std::optional<int32_t>>> unreported;
        for (const auto& [writtenBy, cells] : byEdit) {
            for (const Cell& written : cells) {
                m_confirmCells.insert(written);
                unreported.emplace_back(written, std::nullopt);
            }
        }
        if (unreported.empty())
            return;
        crossReadersOf(std::move(unreported));
        noteConsoleChange();
        return;
    }
    crossReadersOf(cell, held);
    noteConsoleChange();
}

bool TMemAPI::reportFromBehind(int element, int param, int channel, int32_t value)
{
    // The console runs the rules of the editor's edits in the order they were sent and reports
    // every cell they change there, as the editor's rules changed it: a value the editor's rules
    // wrote to a cell before its latest write there is that earlier write's report, still on
    // its way. The latest write's own report follows it, or the console took the value as sent.
    // Taken, it would show an older value and let the editor's edits meanwhile work from it.
    // Each report takes the place of its write, so a value the cell comes back to is placed once
    // the reports before it have come. Not so for a cell in doubt: a console change crossed the
    // edits that wrote it, and its value at the console may be any.
    const Cell cell{element, param, channel};
    const CElement* target = elementAt(element);
    if (!target || m_confirmCells.contains(cell) || m_round.isAsked(cell))
        return false;
    const NotedCell* latest = m_readers.latest(cell);
    if (!latest)
        return false;
    const int32_t stored = target->valueAsStored(uint32_t(channel), uint32_t(param), value);
    // The writes in order: those before the open round, then those since. The latest write may
    // be a send with no rule value of its own while the reports of rule writes before the round
    // are still on their way: they are placed all the same. Taken as changes at the console of a
    // cell the editor sent, each put that cell in doubt, and through the pair and group settings
    // that read it whole rows of a channel's EQ (up to a hundred requests in a block of edits at
    // the editor alone with short rests, each rest's round fencing what came before it).
    std::vector<const std::vector<NotedCell::RuleValue>*> writes;
    for (const bool later : {false, true}) {
        if (const std::vector<NotedCell::RuleValue>* values = m_readers.ruleValues(later, cell))
            writes.push_back(values);
    }
    size_t before = 0;
    for (const std::vector<NotedCell::RuleValue>* values : writes)
        before += values->size();
    if (before == 0)
        return false;
    if (!latest->sent)
        --before; // the latest write is no report from behind
    size_t placed = 0;
    for (const std::vector<NotedCell::RuleValue>* values : writes) {
        for (size_t i = 0; i < values->size() && before > 0; ++i, --before) {
            ++placed;
            if ((*values)[i].value != stored)
                continue;
            // The reports of the writes before it went by, or never came: the console held them.
            m_readers.takeRuleValues(cell, placed);
            return true;
        }
    }
    return false;
}

void TMemAPI::noteConsoleChange()
{
    m_lastConsoleChangeMs = apiClock().nowMs();
    // The console talks: what a given-up round left is asked for again once both ends rest.
    if (!m_dischargeAtRest && !m_round.isOpen() && keepsRecords()) {
        m_dischargeAtRest = true;
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
    if (m_editsCrossed || (m_confirmCells.empty() && m_confirmItems.empty()))
        return;
    m_editsCrossed = true;
    // Asked once the edits have paused; an open round asks on its last answer.
    if (!m_round.isOpen())
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

void TMemAPI::noteConsoleLibraryFunction(const NS_Sysex::LibraryFunction& function,
                                         const std::vector<std::pair<std::tuple<int, int, int>, int32_t>>& before,
                                         const std::set<std::tuple<int, int, int>>& written)
{
    m_readers.finish();
    // Any library function at the console may have met the editor's recalls and stores. What
    // else it puts in doubt depends on what it does, and only while the editor's own edits, or
    // items already in doubt, are unconfirmed: the console ran it on memories the editor's copy
    // may not equal yet.
    const bool unconfirmed = anythingUnconfirmed();
    crossSentItems();
    // The cells it changed at the console, before the editor's edits on their way arrived there,
    // as it changed them here.
    noteConsoleValues(before, {}, written);
    m_confirmItems.insert(m_sentEntries.begin(), m_sentEntries.end());
    m_confirmItems.insert(m_fencedEntries.begin(), m_fencedEntries.end());
    if (m_checkFenced)
        m_crossedSinceCheck.insert(m_sentEntries.begin(), m_sentEntries.end());
    m_sentEntries.clear();
    m_fencedEntries.clear();
    if (!unconfirmed || function.library == kLibraryAutomix) {
        noteConsoleChange();
        return;
    }
    switch (function.code) {
    case NS_Sysex::kFunctionRecall:
        // The editor repeats a recall on its own memory, whose settings (pairs, links, recall
        // safe, effect types) and library slots may hold edits the console took only after
        // it, so it may write other cells than the console's did: every cell the recall may
        // write is in doubt. The current item the recall loads carries them all; a channel's
        // recall may write its partner's cells too, which are asked for as written.
        for (const auto& item : itemsRecalledBy(function, sceneLeftByLastRecall(libraryOf(kLibraryScene))))
            m_confirmItems.insert(item);
        if (function.library != kLibraryScene)
            noteMarkedCells(&m_confirmCells);
        // An editor's scene recall on its way may reach the console after this one and leave the
        // scene this one loaded, saving the live scene into its second copy there; here it came
        // first, and this one left another scene.
        if (const auto copy = secondCopyOfRecalledScene(function))
            m_confirmItems.insert(*copy);
        break;
    case NS_Sysex::kFunctionStore:
        // The console stored its current data, the editor its own: the slot is asked for. A
        // store the console reports as its own is fetched already.
        if (function.target != NS_Sysex::kStoredOnConsole) {
            for (const auto& slot : slotsStoredBy(function))
                m_confirmItems.insert(slot);
        }
        break;
    case NS_Sysex::kFunctionMove:
        // A scene slot in doubt moves with its scene, and a second copy with its slot; it stays
        // in doubt where it was as well, since a store of the editor's on its way may reach the
        // console after the move and write the slot there as the move left it. One already asked
        // for may be answered from either side of the move, so its new place is asked for too.
        if (function.library == kLibraryScene) {
            const auto acrossTheMove = [&](const std::set<std::pair<char, int>>& inDoubt) {
                std::set<std::pair<char, int>> items;
                for (const auto& item : inDoubt) {
                    for (const auto& at : itemsInDoubtAcrossMove(item, function))
                        items.insert(at);
                }
                return items;
            };
            std::set<std::pair<char, int>> items = acrossTheMove(m_confirmItems);
            for (const auto& item : m_round.items()) {
                if (const auto moved = movedItem(item, function); moved != item)
                    items.insert(moved);
            }
            m_confirmItems = std::move(items);
            // What the check's round may yet leave in doubt is what crossed it; carried across the
            // move as the slots in doubt are, or the check's answer would drop the slots it adds.
            if (m_checkFenced)
                m_crossedSinceCheck = acrossTheMove(m_crossedSinceCheck);
        }
        break;
    default: break;
    }
    noteConsoleChange();
}

ConfirmRound::Verdict TMemAPI::takeConsoleAnswer(int element, int param, int channel)
{
    m_readers.finish();
    return m_round.answered({false, element, param, channel}, heardNow());
}

ConfirmRound::Heard TMemAPI::heardNow() const
{
    return {apiClock().nowMs(), m_consoleBytes.load(std::memory_order_relaxed)};
}

bool TMemAPI::answerOutdated(int element, int param, int channel)
{
    // A value of a cell sent since the open round asked about it left the console before the
    // edit reached it: the answer, or a report sent before the request arrived, which cannot be
    // told from the answer. Every such value is older than the edit until the round's last
    // answer; the next round brings what the console holds last. A value not taken still tells
    // of a change at the console, which may have met the editor's recalls and stores there.
    const std::tuple cell{element, param, channel};
    if (!m_round.isSentSinceAsked(cell))
        return false;
    crossSentItems();
    m_confirmCells.insert(cell);
    crossReadersOf(cell, std::nullopt);
    noteConsoleChange();
    return true;
}

void TMemAPI::noteAnswersTaken()
{
    if (!m_round.isOpen())
        forgetAskedCells();
}

void TMemAPI::forgetAskedCells()
{
    // Once the answer that ended the round is stored: what it brought of a cell in doubt judged
    // that cell's readers.
    // A walk left for later judges by what was in doubt when its report came: the round's cells
    // pass nothing on.
    m_readers.passOver(m_round.forgetAsked());
}

bool TMemAPI::tableAnswerOutdated(int table)
{
    m_readers.finish();
    if (!m_round.takeTableAnswer(table))
        return false;
    // The answer left the console before the editor's newer table reached it: taken, it would
    // replace that table here while the console holds it. The table, and the slots the newer
    // one renumbered, are asked for again; so are the scenes this round asked for, whose answers
    // number the slots by the older table and are stored here through the newer one.
    crossSentItems();
    m_confirmItems.emplace(kOrderTableItem, table);
    if (table == NS_Sysex::kOrderTableScene) {
        for (const auto& item : m_round.items()) {
            if (item.first == NS_Sysex::kBulkTypeScene)
                m_confirmItems.insert(item);
        }
    }
    noteConsoleChange();
    return true;
}

void TMemAPI::noteConsoleBlock(char letter, int wireItem)
{
    m_readers.finish();
    m_round.noteBlock({letter, wireItem}, heardNow());
}

ConfirmRound::Verdict TMemAPI::noteConsoleItem(char letter, int wireItem)
{
    m_readers.finish();
    // A current item may have met the editor's recalls and stores (the cells it wrote are
    // console changes, noteConsoleValues). A library slot writes no current cell.
    const bool slot = NS_Sysex::isLibraryBulkType(letter) && NS_Sysex::bulkItemFromWire(letter, wireItem) < 256;
    if (!slot) {
        crossSentItems();
        noteConsoleChange();
    }
    return noteBulkAnswer(letter, wireItem);
}

ConfirmRound::Verdict TMemAPI::noteConsoleOrderTable(int table)
{
    m_readers.finish();
    return noteBulkAnswer(kOrderTableItem, table);
}

ConfirmRound::Verdict TMemAPI::noteBulkAnswer(char letter, int wireItem)
{
    return m_round.answered({true, letter, wireItem, 0}, heardNow());
}

void TMemAPI::endAnsweredRound()
{
    m_readers.finish();
    // The console answers in order: an answer still missing when the last one comes was lost
    // on the wire. What it asked for is asked once more; a round that asked again and lost an
    // answer too gives it up, as a round lost whole does. Every answer to a request sent before
    // this round's last has come, or never will.
    if (m_round.isCheck()) {
        endCheckRound(m_round.end().retry);
        return;
    }
    const ConfirmRound::Left left = m_round.end();
    // So has every report of the edits before the round. A cell sent as asked whose report never
    // came holds at the console the value asked for: the console's rule took it, reading other
    // values than the editor's, which a report of its surface's, taken for one of the edit's own
    // rule writes, may have hidden. It is asked for.
    for (const auto& [cell, noted] : m_readers.earlier()) {
        if (noted.sent && !noted.ruleValues.empty() && !m_readers.later().contains(cell)) {
            m_confirmCells.insert(cell);
            m_editsCrossed = true;
        }
    }
    if (left.retry) {
        for (const Cell& request : left.requests) {
            const int element = std::get<0>(request);
            forEachAddressedCell(*elementAt(element), std::get<1>(request), std::get<2>(request), [&](int p, int c) {
                m_confirmCells.emplace(element, p, c);
                return true;
            });
        }
        m_confirmItems.insert(left.items.begin(), left.items.end());
        m_editsCrossed = true;
    }
    endConfirmRound();
}

void TMemAPI::endConfirmRound()
{
    m_readers.finish();
    m_readers.endRound();
    m_fencedItems.clear();
    m_fencedEntries.clear();
    if (m_editsCrossed || m_dischargeDue || m_dischargeAtRest)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

void TMemAPI::expireConfirmRound()
{
    m_readers.finish();
    // What the lost round asked for is asked once more; a round that asked again and was lost
    // too gives it up (a console that no longer beats asks no round until it is back).
    // The edits before it are not known to be taken: they wait for the next round. A round the
    // host's project open made void asked for the memory the file replaced: nothing of it is
    // asked again, and the rounds after it keep their one retry.
    // Its answers not come by now may still come, late (LateAnswers).
    if (m_round.isCheck()) {
        endCheckRound(m_round.expire().retry);
        forgetAskedCells();
        return;
    }
    const ConfirmRound::Left left = m_round.expire();
    m_confirmCells.insert(left.cells.begin(), left.cells.end());
    m_confirmItems.insert(left.items.begin(), left.items.end());
    layBackWhatWasFenced();
    // A round given up waits for news: asked again at every rest, a console that answers no
    // request would be asked every few seconds for ever.
    if (left.retry)
        m_dischargeAtRest = m_dischargeAtRest || keepsRecords();
    endConfirmRound();
    forgetAskedCells();
    m_editsCrossed = m_editsCrossed || !m_confirmCells.empty() || !m_confirmItems.empty();
}

void TMemAPI::dropRecords()
{
    m_readers.clear();
    m_checkFenced = false;
    m_sentItems.clear();
    m_fencedItems.clear();
    m_sentEntries.clear();
    m_fencedEntries.clear();
    m_crossedSinceCheck.clear();
    dropDoubt();
}

void TMemAPI::dropDoubt()
{
    m_confirmCells.clear();
    m_confirmItems.clear();
    m_editsCrossed = false;
    m_dischargeDue = false;
    m_dischargeAtRest = false;
    m_confirmRested = false;
}

void TMemAPI::resetConfirmation()
{
    dropRecords();
    forgetAskedCells();
    m_round.dropForOffline();
    m_heldTables.clear();
    // A check of the console's return, and what it found, outlast a switch offline and on: the
    // console may still have lost its memory. Its round went with the link, but for the answers
    // still due, which are the check's all the same.
    m_backCheck.dropRound();
}

void TMemAPI::forgetWhatWasSent()
{
    // The host opens a project without going offline first, as File > Open Session does: the
    // edits, recalls and stores noted so far were made to the memory the file replaces, and a
    // later console change must not fetch the console's copy of them over the file's. The open
    // round's answers are on their way all the same: its requests stay, to know them by.
    std::lock_guard lock(m_mutex);
    m_readers.finish();
    ConfirmRound round = std::move(m_round);
    resetConfirmation();
    round.makeVoid();
    m_round = std::move(round);
    // What the console's return was checked by, and found, concerns the memory the file replaces.
    m_backCheck.clear();
    m_offeredApart = 0;
}

bool TMemAPI::isVoidRoundItem(char letter, int wireItem) const
{
    return m_round.isVoidItem({letter, wireItem});
}

bool TMemAPI::isVoidRoundTable(int table) const { return isVoidRoundItem(kOrderTableItem, table); }

ConfirmRound::Verdict TMemAPI::dropVoidRoundItem(char letter, int wireItem)
{
    return m_round.answered({true, letter, wireItem, 0}, heardNow());
}

bool TMemAPI::isConfirming()
{
    std::lock_guard lock(m_mutex);
    // What waits for the user's answer to the offer to synchronise is asked of nobody meanwhile.
    const bool waitsForUser = m_offeredApart > 0 && !m_backCheck.isRunning();
    return (!waitsForUser && (m_editsCrossed || m_dischargeDue || m_dischargeAtRest)) || m_round.isOpen()
        || m_backCheck.isRunning() || m_readers.hasWalkLeft();
}

TMemAPI::ConfirmationRecords TMemAPI::confirmationRecords()
{
    std::lock_guard lock(m_mutex);
    m_readers.finish();
    const TReaderIndex::Size index = m_readers.size();
    ConfirmationRecords records;
    records.notedCells = index.notedCells;
    records.reads = index.reads;
    records.roundCells = index.readingAny;
    records.bytes = index.bytes;
    records.valuesBeforeRecall = m_beforeRecall.size();
    records.bytes += m_beforeRecall.capacity() * sizeof(m_beforeRecall[0]);
    const auto cellsSize = [&](const std::set<Cell>& cells) {
        records.roundCells += cells.size();
        records.bytes += treeNodeBytes(cells);
    };
    const auto itemsSize = [&](const std::set<std::pair<char, int>>& items) { records.bytes += treeNodeBytes(items); };
    cellsSize(m_confirmCells);
    m_round.forEachCellSet(cellsSize);
    m_round.lateAnswers().forEachDue([&](const std::multiset<RoundRequest>& due) { records.bytes += treeNodeBytes(due); });
    for (const auto* items : {&m_confirmItems, &m_sentItems, &m_fencedItems, &m_sentEntries, &m_fencedEntries})
        itemsSize(*items);
    m_round.forEachItemSet(itemsSize);
    return records;
}
