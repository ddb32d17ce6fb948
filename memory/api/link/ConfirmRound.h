#pragma once
// The confirmation round: the requests the editor sends the console about what is in doubt, whose
// answers hold the console's values once every edit sent before them is taken. One round is open
// at a time. This unit keeps what the open round asked and still awaits, the row or item it ends
// on (its fence), when it last heard of its answers (its watch), whether it asks again what a lost
// round asked (retried), whether it asked about a memory a file has replaced since (void) and
// whether it is the check of a console back from silence (check: its answers are compared, never
// taken), and the answers still due to rounds that expired, or dropped offline while a check's
// round was out (LateAnswers). What is in doubt, the records of the edits and the wire are the
// memory API's (TMemAPIConfirm.cpp).
//
// Owner and threads: one member of TMemAPI; every call under the API mutex.
// Questions (is..., asks..., whatIs) change nothing. The round changes only in:
//   begin     a round goes out;
//   answered  a message the console sent, as the round takes it (whatIs says what it will be);
//   end       the fence's answer has been stored and crossed: the round is over;
//   expire    no answer for the request timeout: the round is lost;
// and in the notes of what the editor changes while it is open (noteSentCell, noteSentTable,
// takeTableAnswer), of a block of an item it awaits (noteBlock), forgetAsked (once the answer that
// ended it is stored), nothingAsked, makeVoid (a file replaced the memory), dropForOffline,
// dropLateCheckAnswers and clear.
// The caller ends the round in one place, after the message that ends it is stored and crossed.

#include "memory/api/link/LateAnswers.h"

#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class ConfirmRound
{
public:
    using Cell = std::tuple<int, int, int>; // element, parameter, channel
    using Item = std::pair<char, int>;      // bulk letter (0: an order table), wire item

    // When the console was heard: the editor's clock, in ms, and the bytes the console had sent
    // by then (counted as they come).
    struct Heard
    {
        int64_t ms = 0;
        int64_t consoleBytes = 0;
    };

    // What a message is to the round.
    struct Verdict
    {
        bool late = false;    // an expired round's answer, still due: nothing more
        bool answers = false; // it answers one of the open round's requests
        bool ends = false;    // it answers the fence: once stored, it ends the round
        bool check = false;   // it answers a check's round: the open one, or late an expired one
    };
    // What the round leaves to ask again once it is over.
    struct Left
    {
        bool retry = false; // the next round asks it again, once
        std::set<Cell> requests; // parameter requests as they went out
        std::set<Item> items;
        std::set<Cell> cells;   // expired: the cells it asked about
    };

    // ---- questions
    bool isOpen() const { return m_fence.has_value(); }
    bool isRetried() const { return m_retried; }
    bool isVoid() const { return m_void; }
    bool isCheck() const { return m_check; }
    Verdict whatIs(const RoundRequest& message) const;
    // How long, from now, the open round still waits for its next answer: the request timeout
    // after it went out or an answer last came, and the time what the console sent since takes on
    // a MIDI wire, where it may have been ahead of the answers, one more timeout at the most (a
    // wire that meters keep full would hold it open for ever). Lost once it is 0 or less.
    int64_t waitLeftMs(const Heard& now, int64_t timeoutMs) const;
    // The cells and items the round asked about; in doubt until its last answer is stored.
    bool asksCell(const Cell& cell) const { return m_cells.contains(cell); }
    const std::set<Cell>& cells() const { return m_cells; }
    const std::set<Item>& items() const { return m_items; }
    bool asksItem(const Item& item) const { return m_items.contains(item); }
    // An item or table whose answer has not come.
    bool awaitsItem(const Item& item) const { return isOpen() && m_pendingItems.contains(item); }
    // An answer to a round a file made void: dropped as it comes.
    bool isVoidItem(const Item& item) const { return m_void && m_pendingItems.contains(item); }
    // The cells the open round's requests address, and those of them the editor sent since: any
    // value of them may still be an answer on its way, older than the edit.
    bool isAsked(const Cell& cell) const { return m_askedCells.contains(cell); }
    bool isSentSinceAsked(const Cell& cell) const { return m_sentSinceAsked.contains(cell); }
    const LateAnswers& lateAnswers() const { return m_late; }
    // For the records' size.
    template <typename Each>
    void forEachCellSet(Each each) const
    {
        for (const auto* cells : {&m_cells, &m_askedCells, &m_sentSinceAsked, &m_requests})
            each(*cells);
    }
    template <typename Each>
    void forEachItemSet(Each each) const
    {
        for (const auto* items : {&m_items, &m_pendingItems})
            each(*items);
    }

    // ---- changes
    // A round goes out: the cells it asks about, the items and tables, the parameter requests with
    // the cells each addresses, and the request whose answer ends it; check: a check's round.
    // Its watch starts now.
    void begin(std::set<Cell> cells, std::set<Item> items,
               const std::vector<std::pair<Cell, std::vector<Cell>>>& requests, const RoundRequest& fence,
               const Heard& now, bool check = false);
    // Takes a message as whatIs says: a late answer counts once, an answer takes its request and
    // starts the watch again.
    Verdict answered(const RoundRequest& message, const Heard& now);
    // A block of an item the open round awaits came: a large item takes seconds on the wire, so
    // the watch starts again.
    void noteBlock(const Item& item, const Heard& now);
    // The round is over on its fence's answer: every answer before it has come or never will. A
    // request still unanswered was lost on the wire: asked again once, unless the round was itself
    // a retry or void.
    Left end();
    // No answer came for the request timeout: what it asked is asked again once (not when it was a
    // retry or void), and its requests not answered may still come, late.
    Left expire();
    // After the answer that ended the round is stored: nothing asked is owed any more. The cells
    // the round asked about are returned (the walk left passes over them).
    std::set<Cell> forgetAsked();
    // The editor sends a cell, or changes an order table, while the round asks about it.
    void noteSentCell(const Cell& cell);
    void noteSentTable(int table);
    // An order table came: true when it answers a request sent before the editor changed the
    // table again (and is older than that change).
    bool takeTableAnswer(int table);
    // A rest found nothing to ask: the next round is no retry.
    void nothingAsked();
    // A file replaced the memory: only the open round's requests stay, to know its answers by.
    void makeVoid();
    // Offline: nothing is asked or due any more, but for the answers due late to the check's rounds
    // and the requests of a check's round out that are not answered yet: the console answers them
    // all the same, also once the link is back, and none may be taken for a report of its surface
    // or end a later round early.
    void dropForOffline();
    // Another device behind the link: the answers due late to the check's rounds, asked of the
    // device before, will not come.
    void dropLateCheckAnswers() { m_late.dropChecks(); }
    void clear();

private:
    // The round is over; the next asks again what it left when retry.
    void close(bool retry);
    // The open round's requests and items not answered yet.
    std::vector<RoundRequest> unanswered() const;

    std::optional<RoundRequest> m_fence;
    std::set<Cell> m_cells;
    std::set<Item> m_items;
    std::set<Cell> m_requests; // not answered yet, as they went out
    std::set<Item> m_pendingItems;
    std::set<Cell> m_askedCells;
    std::set<Cell> m_sentSinceAsked;
    std::set<int> m_askedTables;
    std::set<int> m_tablesSentSinceAsked;
    Heard m_heard; // when the open round went out or an answer last came
    bool m_retried = false;
    bool m_void = false;
    bool m_check = false;
    LateAnswers m_late;
};
