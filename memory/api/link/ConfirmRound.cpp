/*
 * Keeps the books of one round of requests as sets that shrink while answers come in. begin fills
 * them, answered classifies a message through whatIs and removes the request it settles, and end
 * or expire hands the caller what to ask again. Both finish in close, which leaves the asked cells
 * in place until forgetAsked drops them. The open requests of an expired round move to m_late,
 * which whatIs consults before the open round.
 */
#include "memory/api/link/ConfirmRound.h"

#include "memory/wire/SysexConstants.h"

#include <algorithm>

ConfirmRound::Verdict ConfirmRound::whatIs(const RoundRequest& message) const
{
    // An expired round's answer comes ahead of any later round's own.
    if (m_late.due(message) != 0)
        return {true, false, false, m_late.isCheckAnswer(message)};
    if (!m_fence)
        return {};
    const Cell asked{message.first, message.second, message.third};
    const Item item{char(message.first), message.second};
    // A report of a cell the round asked for alone cannot be told from its answer: either counts
    // once.
    const bool answers = message.bulk ? m_pendingItems.contains(item) : m_requests.contains(asked);
    return {false, answers, *m_fence == message, m_check && answers};
}

int64_t ConfirmRound::waitLeftMs(const Heard& now, int64_t timeoutMs) const
{
    // Bytes become the time they take on the wire, capped at one timeout. With a timeout of 2000,
    // 300 ms worth of bytes and 500 ms since the last answer, 2000 + 300 - 500 = 1800 ms are left.
    const int64_t heldUpMs = std::min<int64_t>(
        (now.consoleBytes - m_heard.consoleBytes) * 1000 / NS_Sysex::kDinMidiBytesPerSecond, timeoutMs);
    return timeoutMs + heldUpMs - (now.ms - m_heard.ms);
}

void ConfirmRound::begin(std::set<Cell> cells, std::set<Item> items,
                         const std::vector<std::pair<Cell, std::vector<Cell>>>& requests, const RoundRequest& fence,
                         const Heard& now, bool check)
{
    m_cells = std::move(cells);
    m_items = std::move(items);
    m_pendingItems = m_items;
    m_askedTables.clear();
    m_tablesSentSinceAsked.clear();
    for (const auto& [letter, wireItem] : m_items) {
        if (letter == 0)
            m_askedTables.insert(wireItem);
    }
    for (const auto& [request, addressed] : requests) {
        // Added to, not replaced: the cells of an earlier round stay marked as asked until
        // forgetAsked, while the table sets above start afresh with each round.
        m_askedCells.insert(addressed.begin(), addressed.end());
        m_requests.insert(request);
    }
    m_fence = fence;
    m_heard = now;
    m_check = check;
}

ConfirmRound::Verdict ConfirmRound::answered(const RoundRequest& message, const Heard& now)
{
    // Judged before anything is erased, because whatIs reads the same sets. A late answer returns
    // early and leaves the open round's requests and watch untouched, even when it matches one of
    // them.
    const Verdict verdict = whatIs(message);
    if (verdict.late) {
        m_late.take(message);
        return verdict;
    }
    if (verdict.answers)
        m_heard = now;
    if (message.bulk)
        m_pendingItems.erase({char(message.first), message.second});
    else
        m_requests.erase({message.first, message.second, message.third});
    return verdict;
}

void ConfirmRound::noteBlock(const Item& item, const Heard& now)
{
    if (awaitsItem(item))
        m_heard = now;
}

ConfirmRound::Left ConfirmRound::end()
{
    Left left;
    // The flags are read here because close resets them. Only unanswered requests are handed on,
    // whereas expire hands back all the cells and items of the round.
    left.retry = !m_void && !m_retried && (!m_requests.empty() || !m_pendingItems.empty());
    if (left.retry) {
        left.requests = std::move(m_requests);
        left.items = std::move(m_pendingItems);
    }
    m_late.clear();
    close(left.retry);
    return left;
}

ConfirmRound::Left ConfirmRound::expire()
{
    Left left;
    left.retry = !m_retried && !m_void;
    if (left.retry) {
        // Copied rather than moved, since asksCell and cells() must still know these cells after
        // the round has closed.
        left.cells = m_cells;
        left.items = m_items;
    }
    // Has to come before close, which empties the sets unanswered() reads and resets m_check.
    m_late.expire(unanswered(), m_check);
    close(left.retry);
    return left;
}

std::vector<RoundRequest> ConfirmRound::unanswered() const
{
    std::vector<RoundRequest> requests;
    for (const auto& [element, param, channel] : m_requests)
        requests.push_back({false, element, param, channel});
    for (const auto& [letter, wireItem] : m_pendingItems)
        requests.push_back({true, letter, wireItem, 0});
    return requests;
}

void ConfirmRound::close(bool retry)
{
    // The cells it asked about stay in doubt until forgetAsked.
    m_fence.reset();
    m_items.clear();
    m_requests.clear();
    m_pendingItems.clear();
    m_void = false;
    m_check = false;
    // Marks the next round as the repeat. If that one is lost too, its retry is false, so the same
    // question is not asked a third time, and this line clears the mark again.
    m_retried = retry;
}

std::set<ConfirmRound::Cell> ConfirmRound::forgetAsked()
{
    m_askedCells.clear();
    m_sentSinceAsked.clear();
    return std::exchange(m_cells, {});
}

void ConfirmRound::noteSentCell(const Cell& cell)
{
    if (m_askedCells.contains(cell))
        m_sentSinceAsked.insert(cell);
}

void ConfirmRound::noteSentTable(int table)
{
    if (m_askedTables.contains(table))
        m_tablesSentSinceAsked.insert(table);
}

bool ConfirmRound::takeTableAnswer(int table)
{
    // Both marks are used up by the first answer, so a second answer for the same table gives
    // false. An unasked table stops at the first erase.
    return m_askedTables.erase(table) != 0 && m_tablesSentSinceAsked.erase(table) != 0;
}

void ConfirmRound::nothingAsked() { m_retried = false; }

void ConfirmRound::makeVoid()
{
    // What must survive is taken out first, because clear resets the whole object. The asked cells
    // and items are not restored, so asksCell and asksItem turn false while answers to the open
    // requests are still recognised.
    const std::optional<RoundRequest> fence = m_fence;
    const Heard heard = m_heard;
    const bool check = m_check;
    std::set<Cell> requests = std::move(m_requests);
    std::set<Item> pending = std::move(m_pendingItems);
    LateAnswers late = std::move(m_late);
    clear();
    m_late = std::move(late);
    if (!fence)
        return;
    m_fence = fence;
    m_heard = heard;
    m_requests = std::move(requests);
    m_pendingItems = std::move(pending);
    m_check = check;
    m_void = true;
}

void ConfirmRound::dropForOffline()
{
    // The answers due late to the check's rounds stay (one dropped by an earlier switch offline,
    // or one that expired): they may still come behind the open round's, and the next round's
    // fence must be told from them.
    LateAnswers late = std::move(m_late);
    late.keepChecksOnly();
    // An open check's unanswered requests join the late ones here, before clear empties the sets
    // they are read from. Those of an ordinary round are dropped.
    if (isOpen() && m_check)
        late.expire(unanswered(), true);
    clear();
    m_late = std::move(late);
}

// Assigning a fresh object also wipes m_late and the retry mark, so a caller that needs the late
// answers moves them out before and back after.
void ConfirmRound::clear() { *this = ConfirmRound(); }
