/*
 * Checks how the editor finds out whether a console that came back still holds the same values.
 * begin takes the cells and the values to compare, noteAsked marks a round as out, answered
 * records what the console says, and end returns the number of cells apart, or nothing while more
 * has to be asked. sent reports an edit, after which an answer that may already contain it is not
 * judged. The last two tests cover the choice of witnesses, cells that differ from a console just
 * switched on, and the image they are chosen against.
 */
#include "memory/api/link/ConsoleBackCheck.h"

#include "effects/EffectPlacement.h"
#include "emulator/CConsoleEmulator.h"
#include "emulator/ConsoleClock.h"
#include "memory/api/cells/TApiServices.h"
#include "memory/api/link/PoweredOnImage.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/PowerOnState.h"
#include "memory/store/CStoreServices.h"
#include "tests/support/CellNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Cell = ConsoleBackCheck::Cell;
// The first two are the cells the tests start a check with. kUncheckedFader is the outsider, used
// for an answer to be ignored and for cells that join later.
constexpr Cell kCheckedFader{kInputFader, 0, 3};
constexpr Cell kCheckedOn{kInputChannelOn, 0, 3};
constexpr Cell kUncheckedFader{kInputFader, 0, 4};

// What the editor holds when the check ends: what it held at the return, unless a case says.
struct Held
{
    // These match the values given to begin, so nothing looks edited until a case writes here.
    // at() throws for a cell not listed, so an unexpected lookup does not pass unnoticed.
    std::map<Cell, int32_t> values{{kCheckedFader, 600}, {kCheckedOn, 1}, {kUncheckedFader, 3}};
    int32_t operator()(const Cell& cell) const { return values.at(cell); }
};

} // namespace

TEST(ConsoleBackCheck, EachCellIsComparedOnceAndTheCountApartToldOnceNoneIsLeft)
{
    struct Case
    {
        const char* what;
        // After the fader (at 600) and the ON key (on) are checked; the result of the last end.
        std::function<std::optional<int>(ConsoleBackCheck&, Held&)> run;
        // Empty means that there is no verdict yet, or that the case does not ask for one. 0 is a
        // verdict: nothing is apart.
        std::optional<int> apart;
        bool running; // the check goes on: what is in doubt waits
        bool waiting; // a check round is to go out
    };
    // Plays a round with both answers in and leaves end to the case, so that held can change
    // between the answers and the verdict.
    const auto both = [](ConsoleBackCheck& c, int32_t fader, int32_t on) {
        c.noteAsked();
        c.answered(kCheckedFader, fader);
        c.answered(kCheckedOn, on);
    };
    const Case kCases[] = {
        {"not asked yet", [](ConsoleBackCheck&, Held&) { return std::optional<int>(); }, std::nullopt, true, true},
        {"asked: the round is open",
         [](ConsoleBackCheck& c, Held&) {
             // The cells are now with the open round, so the check runs on but has nothing waiting
             // to go out.
             c.noteAsked();
             return std::optional<int>();
         },
         std::nullopt, true, false},
        {"both answered as the editor holds them",
         [&](ConsoleBackCheck& c, Held& held) {
             both(c, 600, 1);
             // false means that no retry follows and the check finishes with what it has; true
             // puts the unanswered cells back for another round.
             return c.end(false, held);
         },
         0, false, false},
        {"the fader answered otherwise",
         [&](ConsoleBackCheck& c, Held& held) {
             // The console says 0 where 600 was checked, and the editor still holds 600, so the
             // cell counts as apart.
             both(c, 0, 1);
             return c.end(false, held);
         },
         1, false, false},
        {"both otherwise",
         [&](ConsoleBackCheck& c, Held& held) {
             both(c, 0, 0);
             return c.end(false, held);
         },
         2, false, false},
        {"the fader otherwise, and the editor holds the console's since: a report the answer followed",
         [&](ConsoleBackCheck& c, Held& held) {
             both(c, 0, 1);
             // end looks at what the editor holds at the verdict, not at begin, and here it
             // already agrees with the console.
             held.values[kCheckedFader] = 0;
             return c.end(false, held);
         },
         0, false, false},
        {"the fader otherwise, and the editor edited it since",
         [&](ConsoleBackCheck& c, Held& held) {
             both(c, 0, 1);
             // 700 is neither the 600 checked nor the 0 answered. The editor changed the cell
             // itself, so the difference is no sign of a loss.
             held.values[kCheckedFader] = 700;
             return c.end(false, held);
         },
         0, false, false},
        {"an answer the editor's edit since outdated tells nothing",
         [](ConsoleBackCheck& c, Held& held) {
             c.noteAsked();
             // held still says 600 and the answer is 0, so the mark left by sent is all that keeps
             // the count at 0.
             c.sent(kCheckedFader);
             c.answered(kCheckedFader, 0);
             c.answered(kCheckedOn, 1);
             return c.end(false, held);
         },
         0, false, false},
        {"each cell answered once, a cell not checked not at all",
         [](ConsoleBackCheck& c, Held& held) {
             c.noteAsked();
             c.answered(kCheckedFader, 0);
             // The first answer stands: 0 against 600 is a difference, and the later 600 does not
             // undo it.
             c.answered(kCheckedFader, 600);
             c.answered(kUncheckedFader, 0);
             c.answered(kCheckedOn, 1);
             return c.end(false, held);
         },
         1, false, false},
        {"an answer lost: asked again, what came so far kept",
         [](ConsoleBackCheck& c, Held& held) {
             c.noteAsked();
             c.answered(kCheckedFader, 0);
             // The ON key's answer is the one missing, so that cell alone stays to be asked. The
             // fader's difference is carried over into the final count.
             const std::optional<int> first = c.end(true, held);
             EXPECT_FALSE(first.has_value());
             EXPECT_EQ(c.cells().size(), 1u);
             EXPECT_TRUE(c.cells().contains(kCheckedOn));
             c.noteAsked();
             c.answered(kCheckedOn, 1);
             return c.end(false, held);
         },
         1, false, false},
        {"the retry lost too: the difference found is told",
         [](ConsoleBackCheck& c, Held& held) {
             c.noteAsked();
             c.answered(kCheckedFader, 0);
             EXPECT_FALSE(c.end(true, held).has_value());
             c.noteAsked();
             return c.end(false, held);
         },
         1, false, false},
        {"lost whole and given up: nothing found",
         [](ConsoleBackCheck& c, Held& held) {
             c.noteAsked();
             // A cell without an answer does not count as apart, so giving up yields 0 and not 2.
             return c.end(false, held);
         },
         0, false, false},
        {"lost whole, asked again",
         [](ConsoleBackCheck& c, Held& held) {
             c.noteAsked();
             return c.end(true, held);
         },
         std::nullopt, true, true},
        {"a second return while the round is open: its cells wait for a round of their own",
         [&](ConsoleBackCheck& c, Held& held) {
             c.noteAsked();
             // The new cell joins while the round is out and is not part of it, so the first end
             // gives no count even though false is passed. The second round adds its cell, 2
             // against 3, to the fader's 0 against 600.
             c.begin({{kUncheckedFader, 3}});
             c.answered(kCheckedFader, 0);
             c.answered(kCheckedOn, 1);
             EXPECT_FALSE(c.end(false, held).has_value());
             EXPECT_TRUE(c.isWaiting());
             c.noteAsked();
             c.answered(kUncheckedFader, 2);
             return c.end(false, held);
         },
         2, false, false},
        {"the round went with the link: its cells wait for the next",
         [](ConsoleBackCheck& c, Held&) {
             c.noteAsked();
             c.answered(kCheckedFader, 0);
             // The round is gone but the check is not: what it has not settled waits to be asked
             // again, and no count is told.
             c.dropRound();
             return std::optional<int>();
         },
         std::nullopt, true, true},
        {"cleared",
         [](ConsoleBackCheck& c, Held&) {
             c.noteAsked();
             c.answered(kCheckedFader, 0);
             // Unlike dropRound this stops the whole check, without a count although a difference
             // had been found.
             c.clear();
             return std::optional<int>();
         },
         std::nullopt, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ConsoleBackCheck check;
        Held held;
        check.begin({{kCheckedFader, 600}, {kCheckedOn, 1}});
        // run has to come first, because the two states below are the ones it leaves behind.
        EXPECT_EQ(c.run(check, held), c.apart);
        EXPECT_EQ(check.isRunning(), c.running);
        EXPECT_EQ(check.isWaiting(), c.waiting);
    }
}

// The retry of the check's round is lost too: what the first round found is told all the same.
TEST(ConsoleBackCheck, ADifferenceFoundIsToldWhenTheRetryIsLost)
{
    ConsoleBackCheck check;
    const Held held;
    check.begin({{kCheckedFader, 600}, {kCheckedOn, 1}});
    check.noteAsked();
    check.answered(kCheckedFader, 0);
    EXPECT_FALSE(check.end(true, held).has_value()) << "the ON key is asked again";
    // This round asks the ON key alone and gets no answer. The count of 1 comes from the fader,
    // judged in the round before.
    check.noteAsked();
    EXPECT_EQ(check.end(false, held), 1) << "the fader the editor refused to take is told of";
}

// A checked cell the editor sends: the answer may hold the edit while the editor holds a report of
// the console's surface from before it (here: the value checked), and tells nothing. An answer that
// came before the edit is judged, as is that of a later return that checks the cell again, also
// one that checks it with the value kept when the link went offline in a second silence.
TEST(ConsoleBackCheck, ACheckedCellTheEditorSendsIsJudgedOnlyByAnAnswerFromBeforeTheEdit)
{
    enum class Sent {
        kBeforeAsked,
        kWhileAsked,
        kAfterItsAnswer,
        kBeforeASecondReturn,
        kIntoASecondSilenceKeptForItsReturn,
    };
    struct Case
    {
        const char* what;
        // In all cases but the last the editor goes on holding 600, so the moment of the send
        // decides the count and not the value held.
        Sent sent; // when the editor sends the fader, which the console answers at 0
        int apart;
    };
    const Case kCases[] = {
        {"sent before the round asked: the answer holds the edit", Sent::kBeforeAsked, 0},
        {"sent while the round asks: the answer may hold it", Sent::kWhileAsked, 0},
        {"sent after its answer came: the answer is from before the edit", Sent::kAfterItsAnswer, 1},
        {"sent, then checked again at a second return: that return's answer", Sent::kBeforeASecondReturn, 1},
        {"sent at 700 while the round asks, the console silent again, offline, and back with no record: "
         "that return's answer, judged by the value kept",
         Sent::kIntoASecondSilenceKeptForItsReturn, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ConsoleBackCheck check;
        Held held;
        check.begin({{kCheckedFader, 600}, {kCheckedOn, 1}});
        // Acts when the case names that moment, so the place of each call below is what the case
        // tests; moving one changes its meaning.
        const auto sentAt = [&](Sent when) {
            if (c.sent == when)
                check.sent(kCheckedFader);
        };
        sentAt(Sent::kBeforeAsked);
        // The begin that follows checks the fader anew and wipes the mark of this send, so the
        // answer is judged again: 0 against 600 makes 1.
        sentAt(Sent::kBeforeASecondReturn);
        if (c.sent == Sent::kBeforeASecondReturn)
            check.begin({{kCheckedFader, 600}});
        check.noteAsked();
        sentAt(Sent::kWhileAsked);
        if (c.sent == Sent::kIntoASecondSilenceKeptForItsReturn) {
            check.sent(kCheckedFader);
            held.values[kCheckedFader] = 700;
            EXPECT_FALSE(check.end(true, held).has_value()) << "expired: asked again";
            // From here the fader is judged by 700: the answer 0 differs from it and the editor
            // still holds it, so it counts. Judged by the old 600, the held 700 would look like an
            // edit and the count would be 0.
            check.keepForReturn({{kCheckedFader, 700}});
            check.dropRound();
            // No cells are passed, because begin itself takes up the one kept for the return.
            check.begin({});
            check.noteAsked();
        }
        check.answered(kCheckedFader, 0);
        check.answered(kCheckedOn, 1);
        // The answer is already in and cannot contain this edit, so 0 against 600 still counts.
        sentAt(Sent::kAfterItsAnswer);
        EXPECT_EQ(check.end(false, held), c.apart);
    }
}

// A witness the editor sends before its answer came tells nothing, and its element wants another;
// a cell checked as sent, or a witness already replaced, wants none.
TEST(ConsoleBackCheck, OnlyAWitnessSentBeforeItsAnswerWantsAnother)
{
    struct Case
    {
        const char* what;
        std::function<bool(ConsoleBackCheck&)> run; // what the last send said
        // True means that the send spoiled a witness, so the caller has to choose another for its
        // element.
        bool another;
    };
    const Case kCases[] = {
        {"a witness not asked yet", [](ConsoleBackCheck& c) { return c.sent(kCheckedOn); }, true},
        {"a witness the open round asks: its answer may have left before the edit",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             return c.sent(kCheckedOn);
         },
         true},
        {"a witness sent a second time",
         [](ConsoleBackCheck& c) {
             // The first send already asked for a replacement; a second true would give the
             // element one too many.
             c.sent(kCheckedOn);
             return c.sent(kCheckedOn);
         },
         false},
        {"another witness, given after a round went out, not asked yet",
         [](ConsoleBackCheck& c) {
             c.noteAsked();
             // The witness comes after the round went out and so has not been asked, yet the send
             // spoils it just the same.
             c.addWitness(kUncheckedFader, 3);
             return c.sent(kUncheckedFader);
         },
         true},
        {"a cell checked as sent", [](ConsoleBackCheck& c) { return c.sent(kCheckedFader); }, false},
        {"a witness also kept for the return is checked as sent",
         [](ConsoleBackCheck& c) {
             // The cell is both kept and named as a witness. Being kept takes precedence, so a
             // send asks for no replacement.
             c.keepForReturn({{kUncheckedFader, 3}});
             c.begin({}, {{kUncheckedFader, 3}});
             return c.sent(kUncheckedFader);
         },
         false},
        {"a cell not checked", [](ConsoleBackCheck& c) { return c.sent(kUncheckedFader); }, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ConsoleBackCheck check;
        // The first map holds cells checked as sent and the second the witnesses. Which of them a
        // cell came in by decides what sent returns for it.
        check.begin({{kCheckedFader, 600}}, {{kCheckedOn, 1}});
        EXPECT_EQ(c.run(check), c.another);
    }
}

// A console switched on holds its factory data: the editor's cells that differ from it show a
// console that lost its memory. One in each element of the current scene the wire carries.
TEST(ConsoleBackCheck, TheWitnessesAreEachElementsFirstCellThatDiffersFromAConsoleJustSwitchedOn)
{
    static CStoreServices services;
    CMixerMemory poweredOn(effectPlacementRule());
    poweredOn.setServices(&services);
    powerOnMemory(poweredOn);
    // Brought up in the same way as poweredOn, so that the differences found come from the changes
    // a case makes.
    CMixerMemory editor(effectPlacementRule());
    editor.setServices(&services);
    powerOnMemory(editor);
    struct Change
    {
        Cell cell;
        int32_t value;
    };
    struct Case
    {
        const char* what;
        std::vector<Change> changes;
        // Cells the caller rules out. The search does not give the element up but goes on to its
        // next cell that differs.
        std::vector<Cell> skipped;
        // The limit on the number of witnesses: 16 is more than these cases can yield, while 2
        // cuts off the third element.
        size_t most;
        std::map<Cell, int32_t> witnesses;
    };
    // Channels count from 0, so fader2 is on channel 1. It comes before fader5 in the search even
    // when fader5 is changed first.
    const Cell fader2{kInputFader, 0, 1};
    const Cell fader5{kInputFader, 0, 4};
    const Cell eq5{kInputEQ, EqParam::kEQLowG, 4};
    const Cell pair3{kInputPair, 0, 2};
    // This cell is outside the current scene, so even a real difference in it gives no witness.
    const Cell solo{kSetupSolo, 0, 0};
    const Case kCases[] = {
        {"a memory as the console starts: none", {}, {}, 16, {}},
        {"one fader moved", {{fader5, 600}}, {}, 16, {{fader5, 600}}},
        {"two faders: the first channel's", {{fader5, 600}, {fader2, 300}}, {}, 16, {{fader2, 300}}},
        {"the first skipped (noted or in doubt): the next",
         {{fader5, 600}, {fader2, 300}},
         {fader2},
         16,
         {{fader5, 600}}},
        {"one of each element, element by element",
         {{eq5, 2}, {fader5, 600}, {pair3, 1}},
         {},
         16,
         {{pair3, 1}, {fader5, 600}, {eq5, 2}}},
        {"at most as many as asked, the first elements'",
         {{eq5, 2}, {fader5, 600}, {pair3, 1}},
         {},
         2,
         {{pair3, 1}, {fader5, 600}}},
        {"outside the current scene: none", {{solo, 0}}, {}, 16, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (const Change& change : c.changes) {
            const auto [e, p, ch] = change.cell;
            // Guards the case itself: writing the value already there would make no difference,
            // and an empty result would then prove nothing.
            ASSERT_NE(editor.element(uint32_t(e))->getValue(uint32_t(ch), uint32_t(p)), change.value);
            editor.element(uint32_t(e))->storeRaw(uint32_t(ch), uint32_t(p), change.value, false);
        }
        const auto skipped = [&](const Cell& cell) {
            return std::find(c.skipped.begin(), c.skipped.end(), cell) != c.skipped.end();
        };
        // A map shows which cells were chosen but not in what order. The case limited to 2 shows
        // the order, as the pair and the fader are kept and the EQ is left out.
        EXPECT_EQ(ConsoleBackCheck::witnesses(editor, poweredOn, skipped, c.most), c.witnesses);
        // The cases share one editor memory, so each changed cell goes back to its switched-on
        // value; otherwise the next case would find it as a witness.
        for (const Change& change : c.changes) {
            const auto [e, p, ch] = change.cell;
            editor.element(uint32_t(e))
                ->storeRaw(uint32_t(ch), uint32_t(p),
                           poweredOn.element(uint32_t(e))->getValue(uint32_t(ch), uint32_t(p)), false);
        }
    }
}

// The witnesses are chosen against the editor's image of a console just switched on: a console
// switched off and on holds that image in every cell, the effect units' derived ones among them,
// as it holds what it started with the first time. A cell the image holds apart would be taken
// for one the console kept, or lost.
TEST(ConsoleBackCheck, AConsoleSwitchedOffAndOnHoldsTheImageOfOneJustSwitchedOn)
{
    // Both emulators run on this one clock, which the test does not advance, so elapsed time
    // cannot set them apart.
    CManualConsoleClock clock;
    CConsoleEmulator fresh{clock};
    CConsoleEmulator cycled{clock};
    cycled.setHeartbeatPeriod(0);
    // Gives powerCycle something to reset. Without it a cycle that did nothing would pass the
    // comparison as well.
    ASSERT_EQ(cycled.setValueAtConsole(kInputFader, 0, 3, 700), kStatusOk);
    cycled.powerCycle();
    static CStoreServices stores;
    TApiServices services;
    const std::unique_ptr<CMixerMemory> image = makePoweredOnImage(stores, services);
    struct Apart
    {
        const char* what;
        int cells = 0;
        std::string first;
    };
    // Index 0 is for the cycled console and index 1 for the image; one walk compares both with the
    // fresh console.
    Apart apart[] = {{"switched off and on", 0, {}}, {"the editor's image", 0, {}}};
    const auto note = [](Apart& a, uint32_t e, uint32_t p, uint32_t c, int32_t value, int32_t expected) {
        if (value == expected)
            return;
        // Differences are all counted but just the first is spelled out, so an image that is wrong
        // throughout fails with one readable line and not with one for each cell.
        if (a.cells++ == 0)
            a.first = cellName(e, p, c) + ": " + std::to_string(value) + ", fresh " + std::to_string(expected);
    };
    fresh.withMemory([&](CMixerMemory& memory) {
        // A failed ASSERT leaves the lambda and not the test, but it does so before the walk reads
        // the image by the indexes of the fresh memory.
        ASSERT_EQ(image->elementCount(), memory.elementCount());
        for (uint32_t e = 0; e < memory.elementCount(); ++e) {
            const CElement* element = memory.element(e);
            // The null test skips an index without an element. The image is read at the same index
            // with no such test, so it must have an element wherever the fresh console has one.
            for (uint32_t c = 0; element && c < element->channelCount(); ++c)
                for (uint32_t p = 0; p < element->paramCount(); ++p) {
                    const int32_t expected = element->getValue(c, p);
                    note(apart[0], e, p, c, cycled.value(e, p, c), expected);
                    note(apart[1], e, p, c, image->element(e)->getValue(c, p), expected);
                }
        }
    });
    for (const Apart& a : apart)
        EXPECT_EQ(a.cells, 0) << a.what << ", first " << a.first;
}
