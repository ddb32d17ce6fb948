#pragma once
// The answers still due to confirmation rounds that expired. A round whose answers stop coming
// for the link's request timeout is taken as lost, yet its answers may only have been held up on
// the console's wire: the console answers in order, so such an answer comes ahead of any later
// round's own, and must not be taken as one of the open round's. Only the last two expired
// rounds' are kept: a console that answers nothing for a while would otherwise leave every row a
// round can end on waiting for answers that never come. A value type, used under the API mutex
// (TMemAPIConfirm.cpp).

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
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
    // A round expired with these requests unanswered; what the expiry before last left is given
    // up as lost.
    void expire(const std::vector<RoundRequest>& unanswered)
    {
        m_rounds[0] = std::move(m_rounds[1]);
        m_rounds[1] = {unanswered.begin(), unanswered.end()};
    }
    // An answer came: true when it is an expired round's, late. It is taken from the older expiry
    // first (the console answers in order), and counts once.
    bool take(const RoundRequest& answer)
    {
        for (std::multiset<RoundRequest>& round : m_rounds) {
            if (const auto found = round.find(answer); found != round.end()) {
                round.erase(found);
                return true;
            }
        }
        return false;
    }
    // How many answers to the request are still due late.
    size_t due(const RoundRequest& request) const { return m_rounds[0].count(request) + m_rounds[1].count(request); }
    bool empty() const { return m_rounds[0].empty() && m_rounds[1].empty(); }
    // Of the rows a round may end on, one it does not ask already with the fewest answers still
    // due late: one with none while there is one (the first such). The round's own answer comes
    // after the late ones, so it ends the round once they have come; one of them lost takes the
    // round's own answer for itself, and the round waits out the request timeout. Each of the two
    // expiries kept may have asked two of the rows, and a round asking again asks another: all
    // may be taken. None when every row is asked already.
    std::optional<RoundRequest> freestRow(const std::vector<RoundRequest>& rows,
                                          const std::vector<RoundRequest>& asked) const
    {
        std::optional<RoundRequest> freest;
        for (const RoundRequest& row : rows) {
            if (std::find(asked.begin(), asked.end(), row) != asked.end())
                continue;
            if (!freest || due(row) < due(*freest))
                freest = row;
        }
        return freest;
    }
    // A later round's own last answer came: every answer before it has come, or never will.
    void clear() { m_rounds = {}; }

private:
    // The answers still due, by the round that expired: the expiry before last, the last. Given
    // up a round at a time, an answer that has come already cannot take a younger round's entry
    // with it, which would leave that round's late answer to be taken as the open round's own.
    std::array<std::multiset<RoundRequest>, 2> m_rounds;
};
