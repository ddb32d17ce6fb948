#include "memory/api/link/ConsoleBackCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Cell = ConsoleBackCheck::Cell;
constexpr Cell kCheckedFader{27, 0, 3};
constexpr Cell kCheckedOn{30, 0, 3};
constexpr Cell kUncheckedFader{27, 0, 4};

} // namespace

TEST(ConsoleBackCheck, TheRoundThatAsksItsCellsCountsTheAnswersThatDifferAndEndsIt)
{
    struct Case
    {
        const char* what;
        std::function<void(ConsoleBackCheck&)> run; // after the fader (at 600) and the ON key are checked
        bool waiting;
        bool comparesFader; // an answer of the fader while the editor holds 600
        int differ;         // what the next round's end says
    };
    const Case kCases[] = {
        {"not asked yet: it waits and compares nothing", [](ConsoleBackCheck&) {}, true, false, 0},
        {"asked: each of its cells is compared", [](ConsoleBackCheck& c) { c.noteAsked(); }, false, true, 0},
        {"an answer that differs",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             c.judged(kCheckedFader, true);
         },
         false, false, 1},
        {"each cell judged once",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             c.judged(kCheckedFader, true);
             c.judged(kCheckedFader, true);
             c.judged(kCheckedOn, false);
         },
         false, false, 1},
        {"a cell not checked is not judged",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             c.judged(kUncheckedFader, true);
         },
         false, true, 0},
        {"a round that ended without asking leaves it waiting",
         [](ConsoleBackCheck& c) {
             EXPECT_EQ(c.end(), 0);
             c.judged(kCheckedFader, true);
         },
         true, false, 0},
        {"the asking round lost and asked again: the answers so far still count, late ones too",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             c.judged(kCheckedFader, true);
             c.lost(true);
             EXPECT_TRUE(c.isWaiting());
             c.judged(kCheckedOn, true);
             c.noteAsked();
         },
         false, false, 2},
        {"the asking round lost and given up",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             c.judged(kCheckedFader, true);
             c.lost(false);
         },
         false, false, 0},
        {"a round that did not ask lost: nothing changes", [](ConsoleBackCheck& c) { c.lost(false); }, true, false, 0},
        {"offline",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             c.judged(kCheckedFader, true);
             c.clear();
         },
         false, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ConsoleBackCheck check;
        check.begin({{kCheckedFader, 600}, {kCheckedOn, 1}});
        c.run(check);
        EXPECT_EQ(check.isWaiting(), c.waiting);
        EXPECT_EQ(check.compares(kCheckedFader, 600), c.comparesFader);
        EXPECT_FALSE(check.compares(kUncheckedFader, 0));
        EXPECT_EQ(check.end(), c.differ);
    }
}

// An answer of a cell whose value the editor changed since the console came back (a console
// change or an edit came) is the confirmation's, not the check's.
TEST(ConsoleBackCheck, ACellTheEditorHoldsOtherwiseSinceIsNotCompared)
{
    ConsoleBackCheck check;
    check.begin({{kCheckedFader, 600}});
    check.noteAsked();
    EXPECT_TRUE(check.compares(kCheckedFader, 600));
    EXPECT_FALSE(check.compares(kCheckedFader, 700));
}

// A second silence before the check's round adds its cells; every answer counts at the end of the
// round that asks them.
TEST(ConsoleBackCheck, ASecondSilenceAddsItsCellsToTheCheck)
{
    ConsoleBackCheck check;
    check.begin({{kCheckedFader, 600}});
    check.noteAsked();
    check.judged(kCheckedFader, true);
    check.begin({{kCheckedOn, 1}});
    EXPECT_TRUE(check.isWaiting());
    EXPECT_EQ(check.end(), 0) << "the open round did not ask the ON key";
    check.noteAsked();
    check.judged(kCheckedOn, true);
    EXPECT_EQ(check.end(), 2);
    ConsoleBackCheck none;
    none.begin({});
    none.noteAsked();
    EXPECT_FALSE(none.isWaiting());
    EXPECT_EQ(none.end(), 0);
}
