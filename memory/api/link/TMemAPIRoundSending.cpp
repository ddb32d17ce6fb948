// When the confirmation of edits asks the console, and what: the pause the edits rest before a
// round, the rest of both ends after which what is noted is ended by a round of one cell, the
// watch that takes a round whose answers stopped as lost, and the round's requests with the row
// or item it ends on. What a round's answers do is the confirmation's (TMemAPIConfirm.cpp).

#include "effects/CEffectUnitUpkeep.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/AddressedCells.h"
#include "memory/api/link/LibraryItems.h"
#include "memory/api/link/RequestCoalescing.h"
#include "memory/api/link/TransferResult.h"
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
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// How long the editor's edits rest before a round is asked for: the edits of a gesture go out
// first, and their requests are coalesced. The round ends only on its last answer.
constexpr int64_t kConfirmPauseMs = 150;
// How long both ends rest, nothing sent and no console change heard, before whatever is still
// noted is ended by a round that asks one cell. Left noted, a change at the console's surface
// minutes later, a scene recall above all, would put it all in doubt and ask for it.
constexpr int64_t kDischargeRestMs = 1000;

using RequestCoalescing::Request;
using LibraryItems::kOrderTableItem;
using Cell = std::tuple<int, int, int>;

} // namespace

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
    if (m_round.isOpen()) {
        // While the answers come, the round is alive; once none has come for the link's request
        // timeout (and what the console sent meanwhile took on the wire), the rest are lost.
        if (const int64_t left = m_round.waitLeftMs(heardNow(), kRequestTimeoutMs); left > 0) {
            m_confirmTimer->start(left);
            return;
        }
        expireConfirmRound();
    }
    // A timer left running by a round that has ended finds nothing to ask: nothing rests for a
    // crossing that comes later. What is noted waits for both ends to rest.
    if (!m_editsCrossed && !m_dischargeDue) {
        if (!m_dischargeAtRest)
            return;
        const int64_t restedBoth = now - std::max(m_lastSentEditMs, m_lastConsoleChangeMs);
        if (restedBoth < kDischargeRestMs) {
            m_confirmTimer->start(kDischargeRestMs - restedBoth);
            return;
        }
        m_dischargeAtRest = false;
        if (!keepsRecords())
            return;
        m_dischargeDue = true;
    }
    const int64_t rested = now - m_lastSentEditMs;
    if (rested < kConfirmPauseMs) {
        m_confirmTimer->start(kConfirmPauseMs - rested);
        return;
    }
    // The worker sends the round once it has sent every marked cell.
    m_confirmRested = true;
    wakeDispatcher();
}

void TMemAPI::sendConfirmRound()
{
    // A console whose heartbeat has stopped would only leave the round's answers due for ever.
    if (!(m_editsCrossed || m_dischargeDue) || !m_confirmRested || m_round.isOpen() || !m_heldTables.empty()
        || !isOnline() || isHeartbeatStopped() || isClosing() || isBulkRunning() || m_readers.hasWalkLeft())
        return;
    // The requests follow every edit: a cell still marked for sending has not gone out yet.
    for (uint32_t e = m_memory->nextDispatchMark(0); e < uint32_t(elementCount());
         e = m_memory->nextDispatchMark(e + 1)) {
        if (m_memory->element(e)->hasFlags(transmitFlag()))
            return;
    }
    // A console back from silence is checked first, in rounds of the check's own: what is in doubt
    // waits for them to end, and once they found values apart, for the user's answer.
    if (m_backCheck.isRunning()) {
        if (m_backCheck.isWaiting())
            sendCheckRound();
        return;
    }
    if (m_offeredApart > 0)
        return;
    // With nothing in doubt, the round asks the running sampling rate: a cell no edit writes,
    // whose answer only ends the round.
    if (m_dischargeDue && m_confirmCells.empty() && m_confirmItems.empty())
        m_confirmCells.emplace(kBackupCurrentFs, CurrentFsParam::kCurrentFs, 0);
    m_dischargeDue = false;
    // A scene recall's upkeep writes cells outside the scene from the memory before it, which
    // the crossing may have left different at the two ends: they are asked for with the scene.
    // So does the effect units' upkeep, from the effects the recall left in the units (a unit
    // recall safe at one end only).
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
        for (const CEffectUnitUpkeep::Row& row : CEffectUnitUpkeep::rowsOutsideTheScene()) {
            const CElement* target = elementAt(int(row.element));
            for (uint32_t c = 0; target && c < target->channelCount(); ++c)
                for (uint32_t p = row.firstParam; p <= row.lastParam; ++p)
                    m_confirmCells.emplace(int(row.element), int(p), int(c));
        }
    }
    // Every cell in doubt, element by element. The round's last answer ends the records of the
    // edits before it: a cell left for a later round, which one of them read, could no longer put
    // them in doubt when its answer showed the console had held another value there (after 26,000
    // edits at both ends a bus EQ cell an output group's link wrote stayed apart for good).
    std::vector<Request> requests;
    for (auto first = m_confirmCells.begin(); first != m_confirmCells.end();) {
        const int element = std::get<0>(*first);
        std::vector<std::pair<int, int>> cells;
        auto next = first;
        for (; next != m_confirmCells.end() && std::get<0>(*next) == element; ++next)
            cells.emplace_back(std::get<1>(*next), std::get<2>(*next));
        NS_Sysex::WireCell wire;
        if (const CElement* target = elementAt(element); target && NS_Sysex::wireCellOf(element, 0, 0, wire))
            RequestCoalescing::coalesce(int(target->paramCount()), int(target->channelCount()), element, cells,
                                        requests);
        first = next;
    }
    std::set<std::tuple<int, int, int>> asked = std::exchange(m_confirmCells, {});
    m_editsCrossed = false;
    m_confirmRested = false;
    if (requests.empty() && m_confirmItems.empty()) {
        m_round.nothingAsked();
        return;
    }
    // The edits made so far are taken once the round's last answer comes; until then a change
    // that crosses one of them still puts it in doubt.
    fenceWhatWasSent();
    m_dischargeAtRest = false;
    std::set<std::pair<char, int>> items = std::move(m_confirmItems);
    m_confirmItems.clear();
    // After a round that expired, its answers may still come and must not end this one: it ends
    // on a fence row, one with no answer due late while there is one (LateAnswers::freestRow).
    if (!m_round.lateAnswers().empty()) {
        std::vector<RoundRequest> alreadyAsked;
        for (const Request& r : requests)
            alreadyAsked.push_back({false, r.element, r.param, r.channel});
        if (const std::optional<RoundRequest> row = m_round.lateAnswers().freestRow(alreadyAsked))
            requests.push_back({row->first, row->second, row->third});
    }
    // The round ends on the answer to its last request, which must not be mistaken for a report
    // of the console's surface: a row's answer is one, a single cell's is not. Without requests,
    // on its last item: a parameter change's answer ends a round unmistakably, so the items go
    // first.
    const auto row = std::find_if(requests.rbegin(), requests.rend(), [](const Request& r) {
        return r.param == NS_Sysex::kAllParameters || r.channel == NS_Sysex::kAllChannels;
    });
    if (row != requests.rend()) {
        std::iter_swap(row, requests.rbegin());
    } else if (!requests.empty()) {
        Request& last = requests.back();
        if (elementAt(last.element)->paramCount() <= uint32_t(NS_Sysex::kAllParameters))
            last.param = NS_Sysex::kAllParameters;
        else if (elementAt(last.element)->channelCount() <= uint32_t(NS_Sysex::kAllChannels))
            last.channel = NS_Sysex::kAllChannels;
    }
    std::vector<std::pair<Cell, std::vector<Cell>>> addressed;
    for (const Request& request : requests) {
        std::vector<Cell> cells;
        forEachAddressedCell(*elementAt(request.element), request.param, request.channel, [&](int p, int c) {
            cells.emplace_back(request.element, p, c);
            return true;
        });
        addressed.emplace_back(Cell{request.element, request.param, request.channel}, std::move(cells));
    }
    const RoundRequest fence = requests.empty()
        ? RoundRequest{true, items.rbegin()->first, items.rbegin()->second, 0}
        : RoundRequest{false, requests.back().element, requests.back().param, requests.back().channel};
    m_round.begin(std::move(asked), items, addressed, fence, heardNow());
    // The GUI thread's timer ends a round whose answers stop coming.
    TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    const int device = sessionOptions().deviceNumber();
    TBulkDescriptorMap& types = bulkDescriptors(false);
    for (const auto& [letter, wireItem] : items) {
        std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
        if (letter == kOrderTableItem) {
            sendMessage(NS_Sysex::buildOrderTableRequest(message.data(), device, NS_Sysex::OrderTableRequest{wireItem}),
                        message.data());
            continue;
        }
        types.at(letter).reset();
        sendMessage(NS_Sysex::buildBulkRequest(message.data(), device, NS_Sysex::BulkRequest{letter, wireItem}),
                    message.data());
    }
    for (const Request& request : requests)
        sendParameterRequest(request.element, request.param, request.channel);
}

void TMemAPI::fenceWhatWasSent()
{
    m_readers.fence();
    m_fencedItems.insert(m_sentItems.begin(), m_sentItems.end());
    m_sentItems.clear();
    m_fencedEntries.insert(m_sentEntries.begin(), m_sentEntries.end());
    m_sentEntries.clear();
}

void TMemAPI::layBackWhatWasFenced()
{
    m_readers.unfence();
    m_sentItems.insert(m_fencedItems.begin(), m_fencedItems.end());
    m_sentEntries.insert(m_fencedEntries.begin(), m_fencedEntries.end());
}
