#pragma once
// What the editor checks of a console that beats again after its heartbeat stopped. The console
// may only have been out of reach, or it may have been switched off meanwhile and lost what it
// was sent (one brought back to its power-on values lost everything else too). Before anything in
// doubt is asked, rounds of the check's own ask for cells the console was sent (not a pairing's
// copies, which the console works out from its own memory: those are in doubt), and witnesses the
// editor holds otherwise than a console just switched on (not known apart already), one request
// a cell, and their answers are compared with what the editor held when the console came back,
// never taken: taken, an edit the console lost would vanish at both ends without a word. This
// unit keeps the cells checked with those values, which of them the open check round asks, and
// the answers that came; once every cell is answered or given up, it says how many are apart. It
// also chooses the witnesses (witnesses), and another of an element whose witness the editor
// sends before its answer came (witnessOf), as that answer tells nothing. Which cells are
// checked, when a check round goes out and what the user is told are the memory API's
// (TMemAPIConsoleBack.cpp).
//
// An answer is apart when it differs from the value the editor held at the return and the editor
// still holds that value when the check ends. A report of the console's surface cannot be told
// from the answer of a single cell: where one comes first, the answer itself follows it and is
// taken as a report, so that the editor then holds the console's value, and the cell is not judged
// (a switch moved there and back would else be judged by the report of its way there); and an
// edit of the cell since the return is the console's as sent: a cell the editor sends before its
// answer has come is not judged, as the answer may hold that edit while the editor holds a report
// of the console's surface from before it. A cell such a report crossed is in doubt, and the
// confirmation asks it once the check is over; one nothing crossed is taken as sent.
//
// Owner and threads: one member of TMemAPI; every call under the API mutex.
// Questions (is..., cells, witnesses) change nothing. The check changes in begin (the console is
// back), keepForReturn (offline while it is silent), noteAsked (a check round goes out), sent (the
// editor sends a checked cell), addWitness (another witness), answered (an answer of a checked
// cell), end (the check round is over), dropRound (the link went offline) and clear.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

class CMixerMemory;

class ConsoleBackCheck
{
public:
    using Cell = std::tuple<int, int, int>; // element, parameter, channel

    // ---- questions
    // A check goes on: what is in doubt waits for it to end.
    bool isRunning() const { return !m_cells.empty() || m_inRound; }
    // Cells wait for a check round to ask them.
    bool isWaiting() const { return !m_cells.empty() && !m_inRound; }
    // The cells not answered yet, with the values the editor held when the console came back.
    const std::map<Cell, int32_t>& cells() const { return m_cells; }
    // A check found the cell apart, and the editor kept its values: the two stay apart there
    // until both ends are made equal (clear), and a later return is not judged by it.
    bool isKnownApart(const Cell& cell) const { return m_knownApart.contains(cell); }

    // The witnesses of a console's return: in each element of the current scene that the wire
    // carries, the first cell (channel by channel) that the editor's memory holds otherwise than
    // the image of a console just switched on, unless skipped; element by element, at most `most`,
    // with the values the editor holds. A console that lost its memory shows it there whether or
    // not the editor sent it anything while it was silent; one only out of reach answers them as
    // the editor holds them.
    static std::map<Cell, int32_t> witnesses(const CMixerMemory& editor, const CMixerMemory& poweredOn,
                                             const std::function<bool(const Cell&)>& skipped, size_t most);
    // The witness of one element, if it has one: its first such cell not skipped.
    static std::optional<std::pair<Cell, int32_t>> witnessOf(const CMixerMemory& editor, const CMixerMemory& poweredOn,
                                                             int element,
                                                             const std::function<bool(const Cell&)>& skipped);

    // ---- changes
    // The console beats again: these cells are checked, beside any still to be answered and any
    // kept for the return (a held value given here is the newer, and a kept one is newer than
    // what an earlier return left unanswered). Whatever the editor sent of them before is lost or
    // taken, as this return's answer says. The witnesses are checked too (a cell also given or
    // kept is checked as such).
    void begin(const std::map<Cell, int32_t>& cells, const std::map<Cell, int32_t>& witnesses = {});
    // Another witness, of an element whose witness the editor sent before it was asked.
    void addWitness(const Cell& cell, int32_t held);
    // The console is silent and the link goes offline: these cells, sent and not heard taken, are
    // checked at its return, with the values given (held now). Nothing is checked before it.
    void keepForReturn(const std::map<Cell, int32_t>& cells);
    // Cells wait for the console's return.
    bool hasKept() const { return !m_kept.empty(); }
    // A check round goes out: it asks every cell not answered yet.
    void noteAsked();
    // The editor sends the cell (an edit, a pairing's copy): not answered yet, it is not judged.
    // True where it was a witness not answered yet (also one the open round asks: its answer may
    // have left the console before the edit, and is not judged either way): its element is left
    // unwitnessed unless the caller gives another (addWitness).
    bool sent(const Cell& cell);
    // An answer of a checked cell (the open check round's, or late an expired one's): its value as
    // the editor stores it. Each cell is answered once; any other answer changes nothing.
    void answered(const Cell& cell, int32_t value);
    // The editor took a console message of the cell (a report, a row's answer): where the cell was
    // answered already, that answer may have been a report of its surface ahead of the real one,
    // which this message may be. Either way the editor now holds what the console reported last,
    // and the cell is not judged.
    void reported(const Cell& cell) { m_answers.erase(cell); }
    // The check round is over, on its fence's answer or expired: the cells it asked that no answer
    // came for are asked by the next check round (retry) or given up. Once no cell is left the
    // check is over, and the number of answers apart is returned (held: what the editor holds
    // now); none while it goes on. A cell known apart already is not counted again.
    std::optional<int> end(bool retry, const std::function<int32_t(const Cell&)>& held);
    // The open check round is gone without its answers (offline): its cells wait for the next.
    void dropRound();
    // Nothing is checked any more: the link changed, a file replaced the memory, or a transfer
    // made both ends equal.
    void clear();

private:
    struct Answer
    {
        int32_t checked; // held when the console came back
        int32_t value;   // the console's
    };
    std::map<Cell, int32_t> m_cells;
    std::map<Cell, int32_t> m_kept; // for the return
    std::set<Cell> m_asked;     // by the open check round
    std::set<Cell> m_sent;      // of m_cells, by the editor since the return, its answer not come yet
    std::set<Cell> m_witnesses; // of m_cells, not sent
    std::map<Cell, Answer> m_answers;
    bool m_inRound = false;
    std::set<Cell> m_knownApart;
};
