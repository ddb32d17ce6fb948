/*
 * Checks the bookkeeping of requests sent to a console: which round an incoming message answers,
 * what is left to ask again, and when a round counts as lost. A round is opened with begin, fed
 * through answered and closed with end or expire; one of its requests is the fence, whose answer
 * tells the caller to end it. An expired round is remembered, because its answers may still come
 * and must be told from those of the next one. The tests share the round built by beginRound and
 * run it through tables of cases.
 */
#include "memory/api/link/ConfirmRound.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

using Cell = ConfirmRound::Cell;
// The order is element, parameter, channel. The fader cell has a request of its own, while the
// pair cell is covered by the request for its row.
constexpr Cell kFaderCell{27, 0, 3};
constexpr Cell kPairCell{23, 0, 1};
constexpr RoundRequest kFader{false, 27, 0, 3};
// Channel 127 stands for the whole row: in beginRound this request covers the cells of element 23
// on channels 0 and 1.
constexpr RoundRequest kPairRow{false, 23, 0, 127};
// With the first field true the request names an item and not a cell: this one is {'S', 0}, and
// kTable is {0, 1}, which takeTableAnswer knows as table 1.
constexpr RoundRequest kScene{true, 'S', 0, 0};
constexpr RoundRequest kTable{true, 0, 1, 0};
constexpr RoundRequest kOther{false, 40, 2, 2};
// The time in milliseconds and the count of bytes the console has sent by then; waitLeftMs needs
// both.
constexpr ConfirmRound::Heard kAt{1000, 0};

// A round asking the fader cell, the pair row, scene 0 and the scene table; it ends on the row.
void beginRound(ConfirmRound& round, const RoundRequest& fence)
{
    // In order: the cells in doubt, the items asked, each request with the cells its answer
    // covers, the fence, and the moment the round goes out. {23, 0, 0} is covered by the row but
    // is not in doubt, so isAsked knows it and forgetAsked does not return it.
    round.begin({kFaderCell, kPairCell}, {{'S', 0}, {0, 1}},
                {{kFaderCell, {kFaderCell}}, {{23, 0, 127}, {kPairCell, {23, 0, 0}}}}, fence, kAt);
}

void open(ConfirmRound& round) { beginRound(round, kPairRow); }

// The verdict expected for one message. In the cases below late and answers exclude each other,
// and ends comes with the answer to the open round's fence.
struct Expected
{
    bool late;
    bool answers;
    bool ends;
};

} // namespace

// A check of the console's return is a round of its own: its answers, and late those of an
// expired one, are the check's; the rounds before it and after it are not.
TEST(ConfirmRound, TheAnswersOfACheckRoundAreTheChecksLateOrNot)
{
    ConfirmRound round;
    round.begin({}, {}, {{kFaderCell, {kFaderCell}}, {{23, 0, 127}, {kPairCell, {23, 0, 0}}}}, kPairRow, kAt, true);
    EXPECT_TRUE(round.isCheck());
    EXPECT_TRUE(round.whatIs(kFader).check);
    EXPECT_FALSE(round.whatIs(kOther).check) << "not asked";
    EXPECT_FALSE(round.asksCell(kFaderCell)) << "nothing it asks is in doubt";
    EXPECT_TRUE(round.isAsked(kFaderCell));
    round.expire();
    EXPECT_FALSE(round.isCheck());
    beginRound(round, kPairRow);
    // Answers come in the order of the requests, so the first fader message belongs to the expired
    // round and the second to the open one, though the two look the same.
    const ConfirmRound::Verdict late = round.answered(kFader, kAt);
    EXPECT_TRUE(late.late);
    EXPECT_TRUE(late.check) << "the expired check round's answer, late";
    const ConfirmRound::Verdict own = round.answered(kFader, kAt);
    EXPECT_TRUE(own.answers);
    EXPECT_FALSE(own.check) << "the ordinary round's own";
}

// Offline, nothing is asked or due any more, but for the answers of a check round out that have
// not come: the console sends them all the same, and they are the check's, late.
TEST(ConfirmRound, OfflineLeavesDueOnlyTheAnswersOfACheckRoundOut)
{
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "a check round out" : "an ordinary round out");
        ConfirmRound round;
        // This ordinary round expires first, so that one late answer is due that is no check's.
        // Going offline must forget it even when the round after it is a check.
        round.begin({}, {}, {{{40, 2, 2}, {{40, 2, 2}}}}, kOther, kAt);
        round.expire();
        ASSERT_TRUE(round.whatIs(kOther).late);
        round.begin({}, {}, {{kFaderCell, {kFaderCell}}, {{23, 0, 127}, {kPairCell, {23, 0, 0}}}}, kPairRow, kAt,
                    check);
        ASSERT_TRUE(round.answered(kFader, kAt).answers);
        // A check round still open turns into an expired one, with its unanswered row due late; an
        // ordinary round leaves nothing due.
        round.dropForOffline();
        EXPECT_FALSE(round.isOpen());
        EXPECT_FALSE(round.whatIs(kOther).late) << "an ordinary round's answer";
        EXPECT_FALSE(round.whatIs(kFader).late) << "answered before";
        const ConfirmRound::Verdict row = round.whatIs(kPairRow);
        EXPECT_EQ(row.late, check);
        EXPECT_EQ(row.check, check);
        EXPECT_FALSE(row.answers || row.ends);
    }
}

TEST(ConfirmRound, EachMessageOfASequenceIsWhatTheRoundMakesOfIt)
{
    struct Case
    {
        const char* what;
        std::function<void(ConfirmRound&)> before;
        // Messages and verdicts are matched by position, so both lists need the same length.
        std::vector<RoundRequest> messages;
        std::vector<Expected> verdicts;
        bool openAfter;
    };
    const Case kCases[] = {
        {"no round open: nothing", [](ConfirmRound&) {}, {kPairRow}, {{false, false, false}}, false},
        {"the fence's answer", open, {kPairRow}, {{false, true, true}}, true},
        {"an answer, then the fence's", open, {kFader, kPairRow}, {{false, true, false}, {false, true, true}},
         true},
        {"a cell asked alone counts once", open, {kFader, kFader}, {{false, true, false}, {false, false, false}},
         true},
        {"an item and a table asked", open, {kScene, kTable}, {{false, true, false}, {false, true, false}},
         true},
        {"a message not asked", open, {kOther}, {{false, false, false}}, true},
        {"the round ends on its last item", [](ConfirmRound& round) { beginRound(round, kScene); }, {kScene},
         {{false, true, true}}, true},
        {"an expired round's answer is late, once, then the open round's own",
         [](ConfirmRound& round) {
             // Both rounds ask the same, so order alone tells their answers apart: the first row
             // message is used up by the expired round, and the second ends the open one.
             beginRound(round, kPairRow);
             round.expire();
             beginRound(round, kPairRow);
         },
         {kPairRow, kPairRow}, {{true, false, false}, {false, true, true}}, true},
        {"four rounds out: each expired round's answers are late, in order, then the open round's own",
         [](ConfirmRound& round) {
             // The fader and the row of three expired rounds account for messages 0 to 5, and 6
             // and 7 fall to the open round. A late fence must not set ends, or it would end a
             // round that is still waiting.
             for (int expired = 0; expired < 3; ++expired) {
                 beginRound(round, kPairRow);
                 round.expire();
             }
             beginRound(round, kPairRow);
         },
         {kFader, kPairRow, kFader, kPairRow, kFader, kPairRow, kFader, kPairRow},
         {{true, false, false},
          {true, false, false},
          {true, false, false},
          {true, false, false},
          {true, false, false},
          {true, false, false},
          {false, true, false},
          {false, true, true}},
         true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ConfirmRound round;
        c.before(round);
        for (size_t i = 0; i < c.messages.size(); ++i) {
            SCOPED_TRACE(i);
            // whatIs goes first because answered uses the request up: asked afterwards, the same
            // fader message would count as not asked.
            const ConfirmRound::Verdict asked = round.whatIs(c.messages[i]);
            const ConfirmRound::Verdict taken = round.answered(c.messages[i], kAt);
            EXPECT_EQ(asked.late, taken.late) << "whatIs changes nothing and says what answered does";
            EXPECT_EQ(asked.answers, taken.answers);
            EXPECT_EQ(asked.ends, taken.ends);
            EXPECT_EQ(taken.late, c.verdicts[i].late);
            EXPECT_EQ(taken.answers, c.verdicts[i].answers);
            EXPECT_EQ(taken.ends, c.verdicts[i].ends);
        }
        EXPECT_EQ(round.isOpen(), c.openAfter) << "only end and expire close a round";
    }
}

TEST(ConfirmRound, WhatALostAnswerLeavesIsAskedAgainOnceUnlessTheRoundWasVoid)
{
    struct Case
    {
        const char* what;
        std::function<ConfirmRound::Left(ConfirmRound&)> over;
        // When this is false, the three sets below are empty.
        bool retry;
        std::set<Cell> requests;
        std::set<ConfirmRound::Item> items;
        std::set<Cell> cells;
    };
    const Case kCases[] = {
        {"ended with every answer", [](ConfirmRound& round) {
             for (const RoundRequest& m : {kFader, kScene, kTable, kPairRow})
                 round.answered(m, kAt);
             return round.end();
         }, false, {}, {}, {}},
        {"ended with an answer and an item lost", [](ConfirmRound& round) {
             // The fader and the scene are missing. end names the unanswered request and the item,
             // and leaves cells empty; expire gives the cells in doubt instead and no requests.
             round.answered(kTable, kAt);
             round.answered(kPairRow, kAt);
             return round.end();
         }, true, {kFaderCell}, {{'S', 0}}, {}},
        {"ended so after a retry", [](ConfirmRound& round) {
             round.answered(kPairRow, kAt);
             // The fader, the scene and the table are lost here, so the round begun next is the
             // retry, and its own losses are given up.
             round.end();
             beginRound(round, kPairRow);
             round.answered(kPairRow, kAt);
             return round.end();
         }, false, {}, {}, {}},
        {"ended so after a file replaced the memory", [](ConfirmRound& round) {
             // Three answers are missing at the end, but a void round has nothing worth asking for
             // again.
             round.makeVoid();
             round.answered(kPairRow, kAt);
             return round.end();
         }, false, {}, {}, {}},
        {"expired", [](ConfirmRound& round) { return round.expire(); }, true, {}, {{'S', 0}, {0, 1}},
         {kFaderCell, kPairCell}},
        {"expired after a retry", [](ConfirmRound& round) {
             round.expire();
             beginRound(round, kPairRow);
             return round.expire();
         }, false, {}, {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ConfirmRound round;
        beginRound(round, kPairRow);
        const ConfirmRound::Left left = c.over(round);
        EXPECT_FALSE(round.isOpen());
        EXPECT_EQ(left.retry, c.retry);
        EXPECT_EQ(left.requests, c.requests);
        EXPECT_EQ(left.items, c.items);
        EXPECT_EQ(left.cells, c.cells);
        // The loss itself sets isRetried, before the next round begins, and the end of the retry
        // clears it again.
        EXPECT_EQ(round.isRetried(), c.retry);
    }
}

TEST(ConfirmRound, CellsAndTablesTheEditorSendsWhileAskedAreOutdatedUntilTheAskedAreForgotten)
{
    ConfirmRound round;
    beginRound(round, kPairRow);
    EXPECT_TRUE(round.isAsked({23, 0, 0})) << "a cell of the row";
    EXPECT_FALSE(round.isAsked({23, 0, 2}));
    // Both cells are sent, but only the one a request covers is marked: no answer is due for the
    // other that the edit could outdate.
    round.noteSentCell({23, 0, 0});
    round.noteSentCell({23, 0, 2});
    EXPECT_TRUE(round.isSentSinceAsked({23, 0, 0}));
    EXPECT_FALSE(round.isSentSinceAsked({23, 0, 2}));
    round.noteSentTable(1);
    round.noteSentTable(2);
    EXPECT_TRUE(round.takeTableAnswer(1)) << "older than the table sent";
    EXPECT_FALSE(round.takeTableAnswer(1)) << "answered once";
    EXPECT_FALSE(round.takeTableAnswer(2)) << "not asked";
    round.answered(kPairRow, kAt);
    // end closes the round but keeps the cells in doubt. forgetAsked drops them and the marks of
    // sent cells, so it has to wait until the last answer is stored.
    round.end();
    EXPECT_TRUE(round.asksCell(kPairCell)) << "in doubt until the answer that ended the round is stored";
    EXPECT_EQ(round.forgetAsked(), (std::set<Cell>{kFaderCell, kPairCell}));
    EXPECT_FALSE(round.asksCell(kPairCell));
    EXPECT_FALSE(round.isAsked({23, 0, 0}));
    EXPECT_FALSE(round.isSentSinceAsked({23, 0, 0}));
}

TEST(ConfirmRound, AVoidRoundKeepsOnlyItsRequestsToKnowItsAnswersBy)
{
    ConfirmRound round;
    beginRound(round, kPairRow);
    round.makeVoid();
    EXPECT_TRUE(round.isOpen());
    EXPECT_TRUE(round.isVoid());
    EXPECT_TRUE(round.isVoidItem({'S', 0}));
    EXPECT_FALSE(round.asksCell(kPairCell)) << "nothing of it is in doubt";
    EXPECT_FALSE(round.asksItem({'S', 0}));
    ConfirmRound idle;
    // With no round open makeVoid has no effect, so it does not leave a mark for the next round.
    idle.makeVoid();
    EXPECT_FALSE(idle.isOpen());
    EXPECT_FALSE(idle.isVoid());
}

// The open round is lost once no answer has come for the request timeout, and the time what the
// console sent meanwhile took on a MIDI wire (3,125 bytes a second), one more timeout at the most.
TEST(ConfirmRound, ItsWatchRunsFromItsLastAnswerAndWaitsForWhatTheConsoleSentMeanwhile)
{
    constexpr int64_t kTimeout = 5000;
    struct Case
    {
        const char* what;
        std::function<void(ConfirmRound&)> since; // after it went out at 1 s, no byte sent yet
        ConfirmRound::Heard now;
        // The time of the last answer plus the timeout plus the wire time, minus now, and not
        // below 0. The wire time is that of the bytes since that answer, capped at the timeout. At
        // {6000, 3125} this gives 1000 + 5000 + 1000 - 6000 = 1000; with 60 times the bytes it is
        // 1000 + 5000 + 5000 - 6000 = 5000.
        int64_t left;
    };
    // An awaited answer or block restarts the watch from the time and byte count it carries. Other
    // traffic just adds its wire time: 100 bytes take 32 ms, so at 3000 there are 6000 - 3000 + 32
    // left.
    const Case kCases[] = {
        {"as it went out", [](ConfirmRound&) {}, {1000, 0}, 5000},
        {"a millisecond before the timeout", [](ConfirmRound&) {}, {5999, 0}, 1},
        {"at the timeout: lost", [](ConfirmRound&) {}, {6000, 0}, 0},
        {"a second's worth sent meanwhile", [](ConfirmRound&) {}, {6000, 3125}, 1000},
        {"a full wire meanwhile: one more timeout at the most", [](ConfirmRound&) {}, {6000, 3125 * 60}, 5000},
        {"an answer came at 3 s", [](ConfirmRound& round) { round.answered(kFader, {3000, 100}); }, {3000, 100}, 5000},
        {"a message no request asked for", [](ConfirmRound& round) { round.answered(kOther, {3000, 100}); }, {3000, 100},
         3000 + 32},
        {"a block of an item it awaits",
         [](ConfirmRound& round) { round.noteBlock({'S', 0}, {4000, 3125}); }, {4000, 3125}, 5000},
        {"a block of an item it does not await",
         [](ConfirmRound& round) { round.noteBlock({'S', 1}, {4000, 3125}); }, {4000, 3125}, 2000 + 1000},
        {"the round made void keeps its watch", [](ConfirmRound& round) { round.makeVoid(); }, {6000, 0}, 0},
        {"an expired round's late answer",
         [](ConfirmRound& round) {
             // The late answer does not restart the open round's watch, which still counts from
             // 1000: 6000 - 3000 leaves 3000 and not 5000.
             round.expire();
             beginRound(round, kPairRow);
             round.answered(kPairRow, {3000, 0});
         },
         {3000, 0}, 3000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ConfirmRound round;
        beginRound(round, kPairRow);
        c.since(round);
        EXPECT_EQ(round.waitLeftMs(c.now, kTimeout), c.left);
    }
}
