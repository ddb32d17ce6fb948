#pragma once
// What the editor checks of a console that beats again after its heartbeat stopped. The console
// may only have been out of reach, or it may have been switched off meanwhile and lost what it
// was sent (one brought back to its power-on values lost everything else too). The next round
// asks, beside what is in doubt, for cells whose values the editor knows the console held or was
// sent, and their answers are compared with what the editor holds instead of taken: taken, an
// edit the console lost would vanish at both ends without a word. This unit keeps the cells
// checked with the values the editor held when the console came back, whether a round asks them
// and how many answers differed; what is checked, and what the user is told, is the memory API's
// (TMemAPIConsoleBack.cpp).
//
// Owner and threads: one member of TMemAPI; every call under the API mutex.
// Questions (is..., compares, cells) change nothing. The check changes in begin (the console is
// back), noteAsked (a round asks its cells), judged (an answer of one of them), end and lost (a
// round is over) and clear (offline).

#include <cstdint>
#include <map>
#include <tuple>

class ConsoleBackCheck
{
public:
    using Cell = std::tuple<int, int, int>; // element, parameter, channel

    // ---- questions
    // Cells wait for a round to ask them.
    bool isWaiting() const { return !m_cells.empty() && !m_inRound; }
    // The cells checked, with the values the editor held when the console came back.
    const std::map<Cell, int32_t>& cells() const { return m_cells; }
    // Whether an answer of the cell (a round's own or, that round lost, a late one) is the
    // check's to compare: a round has asked it, it is not judged yet, and the editor still holds
    // what it held when the console came back. Where it holds another value, a console change or
    // an edit came since, and the confirmation takes the answer as it takes any.
    bool compares(const Cell& cell, int32_t held) const
    {
        const auto found = m_cells.find(cell);
        return m_asked && found != m_cells.end() && found->second == held;
    }

    // ---- changes
    // The console beats again: these cells are checked, beside any still checked.
    void begin(const std::map<Cell, int32_t>& cells);
    // A round goes out and asks every cell checked.
    void noteAsked();
    // An answer compared: whether it differs from what the editor holds. Each cell is judged once.
    void judged(const Cell& cell, bool differs);
    // A round ended: if it asked, the number of answers that differed, and the check is over;
    // else 0, and it goes on.
    int end();
    // A round was lost: if it asked, its cells are asked again (retry) or the check is given up.
    void lost(bool retry);
    // Offline, or a file replaced the memory.
    void clear();

private:
    std::map<Cell, int32_t> m_cells;
    bool m_asked = false;   // a round has asked the cells
    bool m_inRound = false; // the open round asks them
    int m_differ = 0;
};
