#pragma once
// The answers still due to confirmation rounds that expired, or dropped offline while a check's
// round was out. A round whose answers stop coming for the link's request timeout is taken as
// lost, yet its answers may only have been held up on the console's wire, for any time: the
// console answers in order, so such an answer comes ahead of any later round's own, and must not
// be taken as one of the open round's. An answer taken so early would end the open round while
// reports of the edits before it are still on the wire, and their records with it. So every expired round's answers stay due until the order shows they
// never will come: an answer to a later request of a row only rounds ask, which no report of the
// console's surface looks like (kFenceRows), has come. One that was lost leaves its row's next
// answer taken for it, and the round that asked that one waits out its timeout; the fence is
// chosen so that this gives up as much as it can (freestRow). Each expired round says whether it
// was a check of a console back from silence (ConsoleBackCheck), whose answers are compared, never
// taken: its late answers are told apart from those of the rounds before it by the same order. A
// value type, used under the API mutex (TMemAPIConfirm.cpp).

#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexConstants.h"

#include <algorithm>
#include <array>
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

class LateAnswers
{
public:
    // The rows of the running sampling rate, which no edit writes and only a round asks (a
    // synchronisation asks its cells one by one): a round that must not end on a late answer ends
    // on one of them, and their answers, which the console's surface never sends, tell the order.
    static constexpr std::array<RoundRequest, 3> kFenceRows = {{
        {false, kBackupCurrentFs, NS_Sysex::kAllParameters, 0},
        {false, kBackupCurrentFs, CurrentFsParam::kCurrentFs, NS_Sysex::kAllChannels},
        {false, kBackupCurrentFs, CurrentFsParam::kLockStatus, NS_Sysex::kAllChannels},
    }};
    // Expired rounds kept at the most: each expired only after the request timeout, so the last
    // of them asked minutes after the first; a wire holding answers up that long would be holding
    // hundreds of kilobytes. Only a console that beats but answers nothing comes near.
    static constexpr size_t kRoundsKept = 64;

    // A round expired with these requests unanswered; check: it was a check's round.
    void expire(const std::vector<RoundRequest>& unanswered, bool check = false)
    {
        if (unanswered.empty())
            return;
        if (m_rounds.size() == kRoundsKept)
            m_rounds.pop_front();
        m_rounds.push_back({std::multiset<RoundRequest>(unanswered.begin(), unanswered.end()), check});
    }
    // An answer came: true when it is an expired round's, late. It is taken from the oldest round
    // that awaits it (the console answers in order), and counts once. A fence row's answer shows
    // that every answer to the rounds before that one has come or never will.
    bool take(const RoundRequest& answer)
    {
        for (auto round = m_rounds.begin(); round != m_rounds.end(); ++round) {
            const auto found = round->due.find(answer);
            if (found == round->due.end())
                continue;
            round->due.erase(found);
            if (isFenceRow(answer))
                round = m_rounds.erase(m_rounds.begin(), round);
            if (round->due.empty())
                m_rounds.erase(round);
            return true;
        }
        return false;
    }
    // Whether the answer due is a check's: the oldest round that awaits it, which take takes it
    // from, was a check's round.
    bool isCheckAnswer(const RoundRequest& answer) const
    {
        const size_t at = firstRoundAwaiting(answer);
        return at < m_rounds.size() && m_rounds[at].check;
    }
    // How many answers to the request are still due late.
    size_t due(const RoundRequest& request) const
    {
        size_t count = 0;
        for (const Round& round : m_rounds)
            count += round.due.count(request);
        return count;
    }
    bool empty() const { return m_rounds.empty(); }
    static bool isFenceRow(const RoundRequest& request)
    {
        return std::find(kFenceRows.begin(), kFenceRows.end(), request) != kFenceRows.end();
    }
    // For the records' size: each answer due.
    template <typename Each>
    void forEachDue(Each each) const
    {
        for (const Round& round : m_rounds)
            each(round.due);
    }
    // Of the fence rows, one the round does not ask already: one with no answer due late
    // while there is one (the first such). The round's own answer comes after the late ones, so
    // it ends the round once they have come. Else the row whose oldest answer due belongs to the
    // youngest round: should that answer have been lost, the round's own is taken for it and the
    // round waits out its timeout, but every round before is given up, the most there is to give
    // up. None when every row is asked already.
    std::optional<RoundRequest> freestRow(const std::vector<RoundRequest>& asked) const
    {
        std::optional<RoundRequest> freest;
        size_t freestFirstDue = 0;
        for (const RoundRequest& row : kFenceRows) {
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
    // A later round's own last answer came: every answer before it has come, or never will.
    void clear() { m_rounds.clear(); }
    // Offline: only the check rounds' answers stay due.
    void keepChecksOnly()
    {
        std::erase_if(m_rounds, [](const Round& round) { return !round.check; });
    }
    // Another device: the check rounds' answers are due no more.
    void dropChecks()
    {
        std::erase_if(m_rounds, [](const Round& round) { return round.check; });
    }

private:
    // The place of the oldest expired round awaiting the request; past the last when none does.
    size_t firstRoundAwaiting(const RoundRequest& request) const
    {
        size_t at = 0;
        while (at < m_rounds.size() && !m_rounds[at].due.contains(request))
            ++at;
        return at;
    }

    // The answers still due, by the round that expired, oldest first. Given up a round at a time
    // and only by the order, an answer that has come already cannot take a younger round's entry
    // with it, which would leave that round's late answer to be taken as the open round's own.
    struct Round
    {
        std::multiset<RoundRequest> due;
        bool check = false;
    };
    std::deque<Round> m_rounds;
};
