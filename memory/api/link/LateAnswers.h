#pragma once
// The answers still due to confirmation rounds that expired. A round whose answers stop coming
// for the link's request timeout is taken as lost, yet its answers may only have been held up on
// the console's wire, for any time: the console answers in order, so such an answer comes ahead
// of any later round's own, and must not be taken as one of the open round's. An answer taken so
// early would end the open round while reports of the edits before it are still on the wire, and
// their records with it. So every expired round's answers stay due until the order shows they
// never will come: an answer that cannot be mistaken for a report of the console's surface (a
// row's) to a later request has come. One that was lost leaves its row's next answer taken for
// it, and the round that asked that one waits out its timeout; the fence is chosen so that this
// gives up as much as it can (freestRow). A value type, used under the API mutex
// (TMemAPIConfirm.cpp).

#include "memory/wire/SysexConstants.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// A request of a round, and so the answer that comes for it: a parameter request (element,
// parameter or kAllParameters, channel or kAllChannels) or a bulk request (letter, wire item; an
// order table under letter 0 with its table code).
struct RoundRequest
{
    bool bulk;
    int first;
    int second;
    int third;
    auto operator<=>(const RoundRequest&) const = default;
};

// A parameter request that addresses a row: its answer is a message the console's surface never
// sends, unlike a single cell's, which a report of the cell looks the same as.
inline bool isRowRequest(const RoundRequest& request)
{
    return !request.bulk && (request.second == NS_Sysex::kAllParameters || request.third == NS_Sysex::kAllChannels);
}

class LateAnswers
{
public:
    // A round expired with these requests unanswered.
    void expire(const std::vector<RoundRequest>& unanswered)
    {
        if (!unanswered.empty())
            m_rounds.emplace_back(unanswered.begin(), unanswered.end());
    }
    // An answer came: true when it is an expired round's, late. It is taken from the oldest round
    // that awaits it (the console answers in order), and counts once. A row's answer shows that
    // every answer to the rounds before that one has come or never will.
    bool take(const RoundRequest& answer)
    {
        for (auto round = m_rounds.begin(); round != m_rounds.end(); ++round) {
            const auto found = round->find(answer);
            if (found == round->end())
                continue;
            round->erase(found);
            if (isRowRequest(answer))
                round = m_rounds.erase(m_rounds.begin(), round);
            if (round->empty())
                m_rounds.erase(round);
            return true;
        }
        return false;
    }
    // How many answers to the request are still due late.
    size_t due(const RoundRequest& request) const
    {
        size_t count = 0;
        for (const std::multiset<RoundRequest>& round : m_rounds)
            count += round.count(request);
        return count;
    }
    bool empty() const { return m_rounds.empty(); }
    // Of the rows a round may end on, one it does not ask already: one with no answer due late
    // while there is one (the first such). The round's own answer comes after the late ones, so
    // it ends the round once they have come. Else the row whose oldest answer due belongs to the
    // youngest round: should that answer have been lost, the round's own is taken for it and the
    // round waits out its timeout, but every round before is given up, the most there is to give
    // up. None when every row is asked already.
    std::optional<RoundRequest> freestRow(const std::vector<RoundRequest>& rows,
                                          const std::vector<RoundRequest>& asked) const
    {
        std::optional<RoundRequest> freest;
        size_t freestFirstDue = 0;
        for (const RoundRequest& row : rows) {
            if (std::find(asked.begin(), asked.end(), row) != asked.end())
                continue;
            const size_t firstDue = firstRoundAwaiting(row);
            if (!freest || firstDue > freestFirstDue) {
                freest = row;
                freestFirstDue = firstDue;
            }
        }
        return freest;
    }
    // An answer to a later request came that cannot be mistaken for a report: every answer before
    // it has come, or never will.
    void clear() { m_rounds.clear(); }

private:
    // The place of the oldest expired round awaiting the request; past the last when none does.
    size_t firstRoundAwaiting(const RoundRequest& request) const
    {
        size_t at = 0;
        while (at < m_rounds.size() && !m_rounds[at].contains(request))
            ++at;
        return at == m_rounds.size() ? SIZE_MAX : at;
    }

    // The answers still due, by the round that expired, oldest first. Given up a round at a time
    // and only by the order, an answer that has come already cannot take a younger round's entry
    // with it, which would leave that round's late answer to be taken as the open round's own.
    std::deque<std::multiset<RoundRequest>> m_rounds;
};
