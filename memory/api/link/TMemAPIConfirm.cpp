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
// So the cells the editor sent or its rules wrote, and the items its recalls loaded and its
// stores wrote, are kept until the console is known to have taken them. A console change that
// may have crossed them puts cells or items in doubt, and once the editor's edits have gone out
// and paused, the console is asked for those in a round of requests. The console answers in
// order, after every edit sent before, so the answers hold its final values and are stored as
// its reports are. Only the round's last answer tells that the edits before it were taken: until
// it comes, a change that crosses them still counts, however late it is decoded; an answer
// missing when it comes was lost on the wire and is asked for once more. One round is open at a
// time; one whose answers stop coming for the link's request timeout is taken as lost
// and asked once more. Only an answer to one of its requests keeps it alive: the console's other
// messages hold its end back only by the time they took on the wire, where they may have been
// ahead of the answers. An answer still on the wire when the editor edits its cell again is older
// than that edit, and so is anything else that arrives for the cell until the round's last
// answer: it is dropped, and the cell asked for again. Without a console change nothing is asked.

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/AddressedCells.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CSceneMemory.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/TMarshallEvent.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

// Wire bytes of one cell's request and answer, and what a row's request and answer take besides
// four bytes for each of its cells; an escaped element address adds two bytes to each message.
constexpr int kCellRequestBytes = 10 + 14;
constexpr int kRowRequestBytes = 10 + 10;
constexpr int kValueBytes = 4;
// Requests of one round at most (an element's own are never split): the console's answers to
// them, a few kilobytes at most, leave its wire to its surface's reports between rounds.
constexpr size_t kRoundRequests = 128;
// How long the editor's edits rest before a round is asked for: the edits of a gesture go out
// first, and their requests are coalesced. The round ends only on its last answer.
constexpr int64_t kConfirmPauseMs = 150;

struct Request
{
    int element;
    int param;   // kAllParameters: the channel's whole row
    int channel; // kAllChannels: the parameter's whole row
};

// One element's cells (parameter, channel) as the fewest wire bytes ask for them: each row of
// one channel (or of one parameter, whichever way costs less) as one request once it carries
// enough of the cells, the rest one by one.
void coalesce(const CElement& target, int element, const std::vector<std::pair<int, int>>& cells,
              std::vector<Request>& out)
{
    const int params = int(target.paramCount());
    const int channels = int(target.channelCount());
    std::map<int, std::vector<int>> byChannel;
    std::map<int, std::vector<int>> byParam;
    for (const auto& [p, c] : cells) {
        byChannel[c].push_back(p);
        byParam[p].push_back(c);
    }
    const auto cost = [](const std::map<int, std::vector<int>>& rows, int rowLength, bool wildcard) {
        int bytes = 0;
        for (const auto& [key, row] : rows) {
            const int oneByOne = int(row.size()) * kCellRequestBytes;
            bytes += wildcard ? std::min(oneByOne, kRowRequestBytes + kValueBytes * rowLength) : oneByOne;
        }
        return bytes;
    };
    const bool channelRows = params <= NS_Sysex::kAllParameters;
    const bool paramRows = channels <= NS_Sysex::kAllChannels;
    const bool byChannels = cost(byChannel, params, channelRows) <= cost(byParam, channels, paramRows);
    for (const auto& [key, row] : byChannels ? byChannel : byParam) {
        const bool wildcard = byChannels ? channelRows : paramRows;
        const int rowLength = byChannels ? params : channels;
        if (wildcard && int(row.size()) * kCellRequestBytes > kRowRequestBytes + kValueBytes * rowLength) {
            out.push_back(byChannels ? Request{element, NS_Sysex::kAllParameters, key}
                                     : Request{element, key, NS_Sysex::kAllChannels});
            continue;
        }
        for (int other : row)
            out.push_back(byChannels ? Request{element, other, key} : Request{element, key, other});
    }
}

// An order table in doubt rides with the items under a letter no bulk type has, its table code
// for the item: it sorts before every item, so its request goes first, and the slots asked for
// with it are answered, and stored, through the console's table.
constexpr char kOrderTableItem = 0;

// The order table of the scene memory or the automix library.
int orderTableOf(int library)
{
    return library == kLibraryScene ? NS_Sysex::kOrderTableScene : NS_Sysex::kOrderTableAutomix;
}

// The current item of a library's target (a channel's or a unit's data, or the current scene),
// as a bulk request asks for it.
std::pair<char, int> currentItemOf(int library, int kind, int index)
{
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    return {letter, NS_Sysex::bulkWireItem(letter, NS_Sysex::bulkItemForChannel(library, kind, index, false))};
}

// The current items a recall loads: the library's current item of the target (a channel's or
// a unit's data, or the current scene), and for a scene the patches its patch links recall too
// and the second copy of the scene it left, where it may have saved the live scene.
std::vector<std::pair<char, int>> itemsRecalledBy(const NS_Sysex::LibraryFunction& function,
                                                  const CLibraryBase* scenes)
{
    std::vector<std::pair<char, int>> items;
    if (function.library == kLibraryAutomix)
        return items;
    int kind = 0;
    int target = function.target;
    NS_Sysex::splitLibraryTargetChannel(function.library, kind, target);
    const auto current = [&](int library, int k, int index) {
        if (NS_Sysex::bulkTypeOfLibrary(library) != 0)
            items.push_back(currentItemOf(library, k, index));
    };
    current(function.library, kind, target);
    if (function.library == kLibraryScene) {
        for (const int patches : {kLibraryInputPatch, kLibraryOutputPatch})
            current(patches, 0, 0);
        const auto* sceneMemory = dynamic_cast<const CSceneMemory*>(scenes);
        if (const int32_t left = sceneMemory ? sceneMemory->sceneLeftByLastRecall() : -1; left > 0)
            items.emplace_back(NS_Sysex::kBulkTypeScene,
                               NS_Sysex::bulkWireItem(NS_Sysex::kBulkTypeScene, left + int(kSceneSecondCopyOffset)));
    }
    return items;
}

// The slots a store (or a clear, title, protection or patch link) writes; none for the automix
// library, whose takes the console records and the editor fetches. A scene stored while the
// scene-copies preference is on writes its second copy too, and the preference may be on at one
// end and not yet at the other.
void addSlotItems(int library, int item, std::vector<std::pair<char, int>>& items)
{
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    if (library == kLibraryAutomix || letter == 0)
        return;
    items.emplace_back(letter, NS_Sysex::bulkWireItem(letter, item));
    if (library == kLibraryScene && item >= 1 && item < int(kSceneSlotCount))
        items.emplace_back(letter, NS_Sysex::bulkWireItem(letter, item + int(kSceneSecondCopyOffset)));
}

std::vector<std::pair<char, int>> slotsStoredBy(const NS_Sysex::LibraryFunction& function)
{
    std::vector<std::pair<char, int>> written;
    addSlotItems(function.library, NS_Sysex::libraryItemFromWire(function.library, function.wireItem), written);
    return written;
}

// Where a scene slot's scene is after a move of one scene from `from` to `to`: the scenes between
// close up behind it.
int movedScene(int slot, int from, int to)
{
    if (slot == from)
        return to;
    if (from < to && slot > from && slot <= to)
        return slot - 1;
    if (to < from && slot >= to && slot < from)
        return slot + 1;
    return slot;
}

} // namespace

void TMemAPI::noteSentEdit(int element, int param, int channel)
{
    if (!isOnline() || isClosing())
        return;
    // What the editor wrote last decides: a cell its rules wrote after it was sent is the rules'.
    noteMarkedCells();
    m_unconfirmed[{element, param, channel}] = true;
    m_lastSentEditMs = apiClock().nowMs();
}

void TMemAPI::noteSendingCell(int element, int param, int channel)
{
    // Every cell an edit sends counts, not only the one named: a wide value's other half, a cell
    // a rule bent along with it. What the open round brings for it left the console before it.
    if (m_askedCells.contains({element, param, channel}))
        m_editedSinceAsked.emplace(element, param, channel);
}

void TMemAPI::noteMarkedCells(std::set<std::tuple<int, int, int>>* inDoubt)
{
    if (!isOnline() || isClosing())
        return;
    // The cells the rules wrote with this edit carry notify marks the worker has not swept yet
    // (the store holds the mutex still); marks of reports not yet swept come along, harmlessly.
    for (uint32_t e = m_memory->nextDispatchMark(0); e < uint32_t(elementCount());
         e = m_memory->nextDispatchMark(e + 1)) {
        const CElement* target = m_memory->element(e);
        const uint32_t params = target->paramCount();
        for (uint32_t bit = target->nextFlaggedCell(notifyFlag(), 0); bit != CElement::kNoFlaggedCell;
             bit = target->nextFlaggedCell(notifyFlag(), bit + 1)) {
            const std::tuple cell{int(e), int(bit % params), int(bit / params)};
            m_unconfirmed[cell] = false;
            if (inDoubt)
                inDoubt->insert(cell);
        }
    }
}

void TMemAPI::noteSentLibraryFunction(const NS_Sysex::LibraryFunction& function)
{
    if (!isOnline() || isClosing())
        return;
    switch (function.code) {
    case NS_Sysex::kFunctionRecall:
        for (const auto& item : itemsRecalledBy(function, libraryOf(kLibraryScene)))
            m_sentItems.insert(item);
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
    m_lastSentEditMs = apiClock().nowMs();
}

void TMemAPI::noteSentCurrentItem(int library, int channelKind, int index)
{
    // The automix library's current take is the console's to record: it is not asked for.
    if (!isOnline() || isClosing() || library == kLibraryAutomix || NS_Sysex::bulkTypeOfLibrary(library) == 0)
        return;
    m_sentItems.insert(currentItemOf(library, channelKind, index));
    m_lastSentEditMs = apiClock().nowMs();
}

void TMemAPI::noteSentOrderTable(int library, const std::vector<int>& renumbered, bool heldBack)
{
    if (!isOnline() || isClosing() || (library != kLibraryScene && library != kLibraryAutomix))
        return;
    // The console takes a move or a store of its own and then the editor's whole table, the
    // editor the other way round: the table and what its renumbered slots hold are in doubt (a
    // scene slot's second copy moves with it). The automix takes are not asked for.
    const int table = orderTableOf(library);
    if (m_askedTables.contains(table))
        m_tablesChangedSinceAsked.insert(table);
    // Held back, the table is crossed all the same by a console change decoded from here on,
    // which the console takes before it; but an answer asked for before it leaves would be
    // older than it: the rounds wait for it.
    if (heldBack)
        m_heldTables.insert(table);
    m_sentItems.emplace(kOrderTableItem, table);
    if (library == kLibraryScene) {
        std::vector<std::pair<char, int>> items;
        for (const int slot : renumbered)
            addSlotItems(library, slot, items);
        m_sentItems.insert(items.begin(), items.end());
    }
    m_lastSentEditMs = apiClock().nowMs();
}

void TMemAPI::releaseOrderTable(int library)
{
    const int table = orderTableOf(library);
    if (m_heldTables.erase(table) == 0)
        return;
    // The round the table held back asks once the edits have paused after it.
    m_lastSentEditMs = apiClock().nowMs();
    if (m_editsCrossed && !m_confirmFence) {
        m_confirmRested = false;
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
}

bool TMemAPI::anythingUnconfirmed() const
{
    return !m_unconfirmed.empty() || !m_fenced.empty() || !m_sentItems.empty() || !m_fencedItems.empty()
        || !m_confirmCells.empty() || !m_confirmItems.empty() || m_editsCrossed || m_confirmFence;
}

void TMemAPI::crossSentItems()
{
    // A recall or store at the editor is one message for many cells, which the console's
    // changes on their way may have met before it at the console and after it here.
    m_confirmItems.insert(m_sentItems.begin(), m_sentItems.end());
    m_confirmItems.insert(m_fencedItems.begin(), m_fencedItems.end());
    m_sentItems.clear();
    m_fencedItems.clear();
}

void TMemAPI::noteConsoleChange(int element, int param, int channel)
{
    crossSentItems();
    // The console reports every cell its own rules write, in order: a report of a cell that only
    // the editor's rules wrote is the console's rule answering the same edit, perhaps from behind
    // a later one, whose own report follows it. A cell the editor sent is another matter: the
    // console reports no edit it took as sent, so a report that replaced one may be stale, and
    // only that cell is in doubt. Any other cell may be one a rule works from (a pair, group or
    // link setting, a fader a solo waits on, a monitor bus a solo counts): the cells the editor's
    // rules wrote, and its edits of elements whose rule at the console may have refused or bent
    // them, are in doubt.
    const std::tuple cell{element, param, channel};
    const auto sent = [&](const std::map<std::tuple<int, int, int>, bool>& cells) {
        const auto found = cells.find(cell);
        return found == cells.end() ? std::optional<bool>{} : std::optional<bool>{found->second};
    };
    const std::optional<bool> unconfirmed = sent(m_unconfirmed);
    const std::optional<bool> fenced = sent(m_fenced);
    if (unconfirmed.value_or(fenced.value_or(true)) && (unconfirmed || fenced))
        m_confirmCells.insert(cell);
    else if (!unconfirmed && !fenced && (!m_unconfirmed.empty() || !m_fenced.empty()))
        m_rulesCrossed = true;
    else if (m_confirmItems.empty())
        return;
    noteConsoleChange();
}

void TMemAPI::noteConsoleChange()
{
    if (m_editsCrossed || (m_confirmCells.empty() && m_confirmItems.empty() && !m_rulesCrossed && !m_everyCellCrossed))
        return;
    m_editsCrossed = true;
    // Asked once the edits have paused; an open round asks on its last answer.
    if (!m_confirmFence)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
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
    // Started again even while it runs: it may be the watch of a round that has ended since,
    // which would hold the next round back for the request timeout. An open round's watch is
    // set again when this expires.
    m_confirmTimer->start(kConfirmPauseMs);
}

void TMemAPI::confirmEdits()
{
    if (isClosing())
        return;
    std::lock_guard lock(m_mutex);
    const int64_t now = apiClock().nowMs();
    if (m_confirmFence) {
        // While the answers come, the round is alive; once none has come for the link's request
        // timeout, the rest are lost. What else the console sent since may have been ahead of
        // them on its wire, held up the answers by the time it took there and no longer.
        const int64_t quiet = now - m_roundAnsweredMs;
        const int64_t heldUpMs =
            (m_consoleBytes.load(std::memory_order_relaxed) - m_roundBytesAnswered) * 1000
            / NS_Sysex::kDinMidiBytesPerSecond;
        if (quiet < kRequestTimeoutMs + heldUpMs) {
            m_confirmTimer->start(kRequestTimeoutMs + heldUpMs - quiet);
            return;
        }
        expireConfirmRound();
    }
    // A timer left running by a round that has ended finds nothing to ask: nothing rests for a
    // crossing that comes later.
    if (!m_editsCrossed)
        return;
    const int64_t rested = now - m_lastSentEditMs;
    if (rested < kConfirmPauseMs) {
        m_confirmTimer->start(kConfirmPauseMs - rested);
        return;
    }
    // The worker sends the round once it has sent every marked cell.
    m_confirmRested = true;
    wakeDispatcher();
}

void TMemAPI::noteConsoleLibraryFunction(const NS_Sysex::LibraryFunction& function)
{
    // Any library function at the console may have met the editor's recalls and stores. What
    // else it puts in doubt depends on what it does, and only while the editor's own edits, or
    // items already in doubt, are unconfirmed: the console ran it on memories the editor's copy
    // may not equal yet.
    const bool unconfirmed = anythingUnconfirmed();
    crossSentItems();
    m_confirmItems.insert(m_sentEntries.begin(), m_sentEntries.end());
    m_sentEntries.clear();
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
        for (const auto& item : itemsRecalledBy(function, libraryOf(kLibraryScene)))
            m_confirmItems.insert(item);
        if (function.library != kLibraryScene)
            noteMarkedCells(&m_confirmCells);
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
        // A scene slot in doubt moves with its scene, and a second copy with its slot; one
        // already asked for may be answered from either side of the move, so its new place is
        // asked for too.
        if (function.library == kLibraryScene) {
            const auto moved = [&](const std::pair<char, int>& item) {
                const int slot = NS_Sysex::bulkItemFromWire(item.first, item.second);
                if (item.first != NS_Sysex::kBulkTypeScene || slot < 1 || slot >= int(kSceneItemCount))
                    return item;
                const int copy = slot >= int(kSceneSlotCount) ? int(kSceneSecondCopyOffset) : 0;
                return std::pair{item.first, NS_Sysex::bulkWireItem(item.first, copy + movedScene(slot - copy,
                                                                                                  function.wireItem,
                                                                                                  function.target))};
            };
            std::set<std::pair<char, int>> items;
            for (const auto& item : m_confirmItems)
                items.insert(moved(item));
            for (const auto& item : m_roundItems) {
                if (moved(item) != item)
                    items.insert(moved(item));
            }
            m_confirmItems = std::move(items);
        }
        break;
    default: break;
    }
    noteConsoleChange();
}

void TMemAPI::noteConsoleAnswer(int element, int param, int channel)
{
    if (!m_confirmFence)
        return;
    // A report of a cell the round asked for alone cannot be told from its answer: either
    // counts once.
    if (m_roundRequests.erase({element, param, channel}) != 0)
        noteRoundAnswered();
    if (*m_confirmFence == ConfirmFence{false, element, param, channel})
        endAnsweredRound();
}

void TMemAPI::noteRoundAnswered()
{
    m_roundAnsweredMs = apiClock().nowMs();
    m_roundBytesAnswered = m_consoleBytes.load(std::memory_order_relaxed);
}

bool TMemAPI::answerOutdated(int element, int param, int channel)
{
    // A value of a cell sent since the open round asked about it left the console before the
    // edit reached it: the answer, or a report sent before the request arrived, which cannot be
    // told from the answer. Every such value is older than the edit until the round's last
    // answer; the next round brings what the console holds last. A value not taken still tells
    // of a change at the console, which may have met the editor's recalls and stores there.
    const std::tuple cell{element, param, channel};
    if (!m_editedSinceAsked.contains(cell))
        return false;
    crossSentItems();
    m_confirmCells.insert(cell);
    noteConsoleChange();
    return true;
}

void TMemAPI::noteAnswersTaken()
{
    if (!m_confirmFence)
        forgetAskedCells();
}

void TMemAPI::forgetAskedCells()
{
    m_askedCells.clear();
    m_editedSinceAsked.clear();
}

bool TMemAPI::tableAnswerOutdated(int table)
{
    if (m_askedTables.erase(table) == 0 || m_tablesChangedSinceAsked.erase(table) == 0)
        return false;
    // The answer left the console before the editor's newer table reached it: taken, it would
    // replace that table here while the console holds it. The table, and the slots the newer
    // one renumbered, are asked for again; so are the scenes this round asked for, whose answers
    // number the slots by the older table and are stored here through the newer one.
    crossSentItems();
    m_confirmItems.emplace(kOrderTableItem, table);
    if (table == NS_Sysex::kOrderTableScene) {
        for (const auto& item : m_roundItems) {
            if (item.first == NS_Sysex::kBulkTypeScene)
                m_confirmItems.insert(item);
        }
    }
    noteConsoleChange();
    return true;
}

void TMemAPI::noteConsoleBlock(char letter, int wireItem)
{
    // Every block of an item the round asked for: a large item takes seconds on the wire.
    if (m_confirmFence && m_roundPendingItems.contains({letter, wireItem}))
        noteRoundAnswered();
}

void TMemAPI::noteConsoleItem(char letter, int wireItem)
{
    // A current item writes many cells: every cell the editor sent is in doubt, and so is what
    // its recalls and stores did. A library slot writes no current cell.
    const bool slot = NS_Sysex::isLibraryBulkType(letter) && NS_Sysex::bulkItemFromWire(letter, wireItem) < 256;
    if (!slot) {
        crossSentItems();
        if (!m_unconfirmed.empty() || !m_fenced.empty())
            m_everyCellCrossed = true;
        noteConsoleChange();
    }
    noteConsoleBlock(letter, wireItem);
    m_roundPendingItems.erase({letter, wireItem});
    if (m_confirmFence && *m_confirmFence == ConfirmFence{true, letter, wireItem, 0})
        endAnsweredRound();
}

void TMemAPI::noteConsoleOrderTable(int table)
{
    noteConsoleBlock(kOrderTableItem, table);
    m_roundPendingItems.erase({kOrderTableItem, table});
    if (m_confirmFence && *m_confirmFence == ConfirmFence{true, kOrderTableItem, table, 0})
        endAnsweredRound();
}

void TMemAPI::endAnsweredRound()
{
    // The console answers in order: an answer still missing when the last one comes was lost
    // on the wire. What it asked for is asked once more; a round that asked again and lost an
    // answer too gives it up, as a round lost whole does.
    const bool retry = !m_roundRetried && (!m_roundRequests.empty() || !m_roundPendingItems.empty());
    if (retry) {
        for (const auto& request : m_roundRequests) {
            const int element = std::get<0>(request);
            forEachAddressedCell(*elementAt(element), std::get<1>(request), std::get<2>(request), [&](int p, int c) {
                m_confirmCells.emplace(element, p, c);
                return true;
            });
        }
        m_confirmItems.insert(m_roundPendingItems.begin(), m_roundPendingItems.end());
        m_editsCrossed = true;
    }
    endConfirmRound();
    m_roundRetried = retry;
}

void TMemAPI::endConfirmRound()
{
    m_confirmFence.reset();
    m_fenced.clear();
    m_fencedItems.clear();
    m_roundCells.clear();
    m_roundItems.clear();
    m_roundRequests.clear();
    m_roundPendingItems.clear();
    m_roundRetried = false;
    if (m_editsCrossed)
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
}

void TMemAPI::expireConfirmRound()
{
    // What the lost round asked for is asked once more; a round that asked again and was lost
    // too gives it up (a console that no longer answers at all goes offline by its heartbeat).
    // The edits before it are not known to be taken: they wait for the next round.
    const bool retry = !m_roundRetried;
    if (retry) {
        m_confirmCells.insert(m_roundCells.begin(), m_roundCells.end());
        m_confirmItems.insert(m_roundItems.begin(), m_roundItems.end());
    }
    for (const auto& [cell, sent] : m_fenced)
        m_unconfirmed.try_emplace(cell, sent);
    m_sentItems.insert(m_fencedItems.begin(), m_fencedItems.end());
    endConfirmRound();
    forgetAskedCells();
    m_roundRetried = retry;
    m_editsCrossed = m_editsCrossed || !m_confirmCells.empty() || !m_confirmItems.empty();
}

void TMemAPI::resetConfirmation()
{
    m_unconfirmed.clear();
    m_fenced.clear();
    m_confirmCells.clear();
    m_confirmItems.clear();
    m_sentItems.clear();
    m_fencedItems.clear();
    m_sentEntries.clear();
    m_roundCells.clear();
    m_roundItems.clear();
    m_roundRequests.clear();
    m_roundPendingItems.clear();
    m_roundRetried = false;
    forgetAskedCells();
    m_askedTables.clear();
    m_tablesChangedSinceAsked.clear();
    m_heldTables.clear();
    m_rulesCrossed = false;
    m_everyCellCrossed = false;
    m_editsCrossed = false;
    m_confirmRested = false;
    m_confirmFence.reset();
}

bool TMemAPI::isConfirming()
{
    std::lock_guard lock(m_mutex);
    return m_editsCrossed || m_confirmFence.has_value();
}

void TMemAPI::sendConfirmRound()
{
    if (!m_editsCrossed || !m_confirmRested || m_confirmFence || !m_heldTables.empty() || !isOnline() || isClosing()
        || isBulkRunning())
        return;
    // The requests follow every edit: a cell still marked for sending has not gone out yet.
    for (uint32_t e = m_memory->nextDispatchMark(0); e < uint32_t(elementCount());
         e = m_memory->nextDispatchMark(e + 1)) {
        if (m_memory->element(e)->hasFlags(transmitFlag()))
            return;
    }
    // The cells in doubt: those a crossing change named; when another cell crossed them, the
    // cells the editor's rules wrote and its edits of elements with a rule; every cell when an
    // item did.
    const auto ruled = [this](int element) {
        const CElement* target = elementAt(element);
        return target && target->linkRule() != nullptr;
    };
    for (const auto* cells : {&m_unconfirmed, &m_fenced}) {
        for (const auto& [cell, sent] : *cells) {
            if (m_everyCellCrossed || (m_rulesCrossed && (!sent || ruled(std::get<0>(cell)))))
                m_confirmCells.insert(cell);
        }
    }
    m_rulesCrossed = false;
    m_everyCellCrossed = false;
    // A scene recall's upkeep writes cells outside the scene from the memory before it, which
    // the crossing may have left different at the two ends: they are asked for with the scene.
    const std::pair currentScene{NS_Sysex::kBulkTypeScene,
                                 NS_Sysex::bulkWireItem(NS_Sysex::kBulkTypeScene,
                                                        NS_Sysex::bulkItemForChannel(kLibraryScene, 0, 0, false))};
    if (m_confirmItems.count(currentScene) != 0) {
        for (const uint32_t element : CSceneMemory::recallUpkeepElements()) {
            const CElement* target = elementAt(int(element));
            for (uint32_t c = 0; target && c < target->channelCount(); ++c)
                for (uint32_t p = 0; p < target->paramCount(); ++p)
                    m_confirmCells.emplace(int(element), int(p), int(c));
        }
    }
    // Element by element, until the round holds kRoundRequests: the elements left wait, still
    // in doubt, for the round's last answer.
    std::vector<Request> requests;
    auto first = m_confirmCells.begin();
    while (first != m_confirmCells.end() && requests.size() < kRoundRequests) {
        const int element = std::get<0>(*first);
        std::vector<std::pair<int, int>> cells;
        auto next = first;
        for (; next != m_confirmCells.end() && std::get<0>(*next) == element; ++next)
            cells.emplace_back(std::get<1>(*next), std::get<2>(*next));
        NS_Sysex::WireCell wire;
        if (const CElement* target = elementAt(element); target && NS_Sysex::wireCellOf(element, 0, 0, wire))
            coalesce(*target, element, cells, requests);
        first = next;
    }
    std::set<std::tuple<int, int, int>> asked(m_confirmCells.begin(), first);
    m_confirmCells.erase(m_confirmCells.begin(), first);
    m_editsCrossed = !m_confirmCells.empty();
    m_confirmRested = false;
    if (requests.empty() && m_confirmItems.empty()) {
        m_roundRetried = false;
        return;
    }
    // The edits made so far are taken once the round's last answer comes; until then a change
    // that crosses one of them still puts it in doubt.
    for (const auto& [cell, sent] : m_unconfirmed)
        m_fenced[cell] = sent;
    m_unconfirmed.clear();
    m_fencedItems.insert(m_sentItems.begin(), m_sentItems.end());
    m_sentItems.clear();
    const std::set<std::pair<char, int>> items = std::move(m_confirmItems);
    m_confirmItems.clear();
    m_roundCells = std::move(asked);
    m_roundItems = items;
    m_roundPendingItems = items;
    noteRoundAnswered();
    // The GUI thread's timer ends a round whose answers stop coming.
    TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    // The items first: a parameter change's answer ends the round unmistakably.
    const int device = sessionOptions().deviceNumber();
    TBulkDescriptorMap& types = bulkDescriptors(false);
    m_askedTables.clear();
    m_tablesChangedSinceAsked.clear();
    for (const auto& [letter, wireItem] : items) {
        std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
        if (letter == kOrderTableItem) {
            m_askedTables.insert(wireItem);
            sendMessage(NS_Sysex::buildOrderTableRequest(message.data(), device, NS_Sysex::OrderTableRequest{wireItem}),
                        message.data());
            continue;
        }
        types.at(letter).reset();
        sendMessage(NS_Sysex::buildBulkRequest(message.data(), device, NS_Sysex::BulkRequest{letter, wireItem}),
                    message.data());
    }
    if (requests.empty()) {
        if (!items.empty())
            m_confirmFence = ConfirmFence{true, items.rbegin()->first, items.rbegin()->second, 0};
        return;
    }
    // The round ends on the answer to its last request, which must not be mistaken for a report
    // of the console's surface: a row's answer is one, a single cell's is not.
    const auto row = std::find_if(requests.rbegin(), requests.rend(), [](const Request& r) {
        return r.param == NS_Sysex::kAllParameters || r.channel == NS_Sysex::kAllChannels;
    });
    if (row != requests.rend()) {
        std::iter_swap(row, requests.rbegin());
    } else {
        Request& last = requests.back();
        if (elementAt(last.element)->paramCount() <= uint32_t(NS_Sysex::kAllParameters))
            last.param = NS_Sysex::kAllParameters;
        else if (elementAt(last.element)->channelCount() <= uint32_t(NS_Sysex::kAllChannels))
            last.channel = NS_Sysex::kAllChannels;
    }
    for (const Request& request : requests) {
        forEachAddressedCell(*elementAt(request.element), request.param, request.channel, [&](int p, int c) {
            m_askedCells.emplace(request.element, p, c);
            return true;
        });
        m_roundRequests.emplace(request.element, request.param, request.channel);
        sendParameterRequest(request.element, request.param, request.channel);
    }
    const Request& last = requests.back();
    m_confirmFence = ConfirmFence{false, last.element, last.param, last.channel};
}
