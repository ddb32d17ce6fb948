#include "memory/api/link/LateAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr RoundRequest kFader{false, 21, 0, 3};
constexpr RoundRequest kOtherFader{false, 21, 0, 4};
constexpr RoundRequest kRow{false, 40, 127, 0};
// The fence rows, those of the running sampling rate, and its cell.
constexpr RoundRequest kRowA{false, 293, 127, 0};
constexpr RoundRequest kRowB{false, 293, 0, 127};
constexpr RoundRequest kRowC{false, 293, 1, 127};
constexpr RoundRequest kSamplingRate{false, 293, 0, 0};
constexpr RoundRequest kScene{true, 'S', 0, 0};
constexpr RoundRequest kTable{true, 0, 1, 0};

} // namespace

TEST(LateAnswers, AnExpiredRoundsAnswersAreLateOnceEachUntilALaterRoundEnds)
{
    struct Case
    {
        const char* what;
        std::function<void(LateAnswers&)> then;
        RoundRequest answer;
        bool late;
    };
    const Case kCases[] = {
        {"an answer the expired round waited for", [](LateAnswers&) {}, kFader, true},
        {"an item it waited for", [](LateAnswers&) {}, kScene, true},
        {"an order table it waited for", [](LateAnswers&) {}, kTable, true},
        {"an answer it did not wait for", [](LateAnswers&) {}, kRow, false},
        {"the same answer once more", [](LateAnswers& late) { late.take(kFader); }, kFader, false},
        {"after a later round's own last answer", [](LateAnswers& late) { late.clear(); }, kFader, false},
        {"after one more expiry", [](LateAnswers& late) { late.expire({kRow}); }, kFader, true},
        {"after ten more expiries, still on the wire",
         [](LateAnswers& late) {
             for (int i = 0; i < 10; ++i)
                 late.expire({kRow});
         },
         kFader, true},
        {"after a later round's fence row answered late, lost",
         [](LateAnswers& late) {
             late.expire({kRowA});
             late.take(kRowA);
         },
         kFader, false},
        {"after a later round's single cell answered late, still due",
         [](LateAnswers& late) {
             late.expire({kOtherFader});
             late.take(kOtherFader);
         },
         kFader, true},
        {"after a later round's row of another element answered late, still due: a synchronisation asks such rows too",
         [](LateAnswers& late) {
             late.expire({kRow});
             late.take(kRow);
         },
         kFader, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        LateAnswers late;
        late.expire({kFader, kScene, kTable});
        c.then(late);
        EXPECT_EQ(late.take(c.answer), c.late);
    }
}

TEST(LateAnswers, TheAnswersDueAreCountedForEveryExpiredRoundThatAsked)
{
    LateAnswers late;
    EXPECT_TRUE(late.empty());
    late.expire({kFader, kRow});
    late.expire({kFader});
    EXPECT_FALSE(late.empty());
    EXPECT_EQ(late.due(kFader), 2u);
    EXPECT_EQ(late.due(kRow), 1u);
    EXPECT_EQ(late.due(kScene), 0u);
    EXPECT_TRUE(late.take(kFader));
    EXPECT_EQ(late.due(kFader), 1u);
}

// A check of the console's return compares its answers and never takes them: a late answer is
// the check's when the oldest round that awaits it was a check's, as the order of the answers
// tells; the same cell asked by an ordinary round before it is that round's first.
TEST(LateAnswers, ALateAnswerIsTheChecksWhenTheOldestRoundAwaitingItWasACheck)
{
    LateAnswers late;
    late.expire({kFader, kRowA});
    late.expire({kFader, kOtherFader, kRowB}, true);
    EXPECT_FALSE(late.isCheckAnswer(kFader)) << "the ordinary round's comes first";
    EXPECT_TRUE(late.isCheckAnswer(kOtherFader));
    EXPECT_FALSE(late.isCheckAnswer(kRow)) << "no round awaits it";
    ASSERT_TRUE(late.take(kFader));
    EXPECT_TRUE(late.isCheckAnswer(kFader)) << "then the check's";
    ASSERT_TRUE(late.take(kRowB)) << "the check's fence: the ordinary round's answers never come";
    EXPECT_TRUE(late.isCheckAnswer(kFader));
    EXPECT_EQ(late.due(kRowA), 0u);
}

// Round A's request goes unanswered and A expires; its answer then comes, late. Round B asks the
// same again and expires too, and so does round C, whose expiry gives up what A still awaited:
// nothing, for A's answer came. B's answer is still due: when it comes it is late, not an answer
// of the open round's.
TEST(LateAnswers, AnOlderRoundsAnswerThatCameLeavesAYoungerRoundsLateAnswerDue)
{
    LateAnswers late;
    late.expire({kFader});
    ASSERT_TRUE(late.take(kFader)) << "round A's own answer";
    late.expire({kFader});
    late.expire({kRow});
    EXPECT_EQ(late.due(kFader), 1u);
    EXPECT_TRUE(late.take(kFader)) << "round B's answer";
    EXPECT_TRUE(late.take(kRow)) << "round C's answer";
    EXPECT_TRUE(late.empty());
}

// A round after an expiry ends on one of the three fence rows: not one it asks already, and one
// with no late answer due while there is one. Expiries that each asked one or two of the rows may
// leave all three due: then the row whose oldest due is the youngest expired round's, whose
// answer, taken for that one, gives up every round before it.
TEST(LateAnswers, TheFenceRowIsOneWithNoLateAnswerDueWhileThereIsOne)
{
    struct Case
    {
        const char* what;
        std::vector<std::vector<RoundRequest>> expiries;
        std::vector<RoundRequest> asked;
        std::optional<RoundRequest> fence;
    };
    const Case kCases[] = {
        {"nothing due: the first", {{kFader}}, {}, kRowA},
        {"the first due", {{kRowA}}, {}, kRowB},
        {"the first asked, the second due", {{kRowB}}, {kRowA}, kRowC},
        {"two due in each of two expiries, one free", {{kRowA, kRowB}, {kRowB, kRowA}}, {}, kRowC},
        {"all due: the row first due in the later round", {{kRowA, kRowB}, {kRowC, kRowA}}, {}, kRowC},
        {"all due over many rounds", {{kRowA}, {kRowB}, {kRowC}, {kRowA}, {kRowB}, {kRowC}}, {}, kRowC},
        {"all due, the free one asked already", {{kRowA}, {kRowB}}, {kRowC}, kRowB},
        {"all asked", {{kFader}}, {kRowA, kRowB, kRowC}, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        LateAnswers late;
        for (const std::vector<RoundRequest>& expired : c.expiries)
            late.expire(expired);
        EXPECT_EQ(late.freestRow(c.asked), c.fence);
    }
}

// Three rounds expired, each asking the sampling rate and ending on a fence row of its own, and a
// fourth out: its fence is the third's row. The answers come in order, each taken for its own
// round; then the fourth round's are late for none of them.
TEST(LateAnswers, MoreRoundsOutThanFenceRowsTakeTheirAnswersInOrder)
{
    LateAnswers late;
    late.expire({kRowA});
    late.expire({kSamplingRate, kRowB});
    late.expire({kSamplingRate, kRowC});
    EXPECT_EQ(late.freestRow({kSamplingRate}), kRowC);
    for (const RoundRequest& answer : {kRowA, kSamplingRate, kRowB, kSamplingRate, kRowC})
        EXPECT_TRUE(late.take(answer));
    EXPECT_TRUE(late.empty());
}

// A console that beats and answers nothing: the rounds kept stop at a bound, the oldest given up.
TEST(LateAnswers, OnlyTheYoungestRoundsAreKeptAtTheBound)
{
    LateAnswers late;
    late.expire({kFader});
    for (size_t i = 1; i < LateAnswers::kRoundsKept; ++i)
        late.expire({kRow});
    EXPECT_EQ(late.due(kFader), 1u);
    late.expire({kRow});
    EXPECT_EQ(late.due(kFader), 0u);
    EXPECT_EQ(late.due(kRow), LateAnswers::kRoundsKept);
}
