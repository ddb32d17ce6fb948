#include "memory/api/link/EditReads.h"
#include "memory/api/link/TReaderIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace {

using Cell = IndexedCell;

// A memory of two elements, 4 parameters by 2 channels and 8 by 40: 328 cells, 41 runs of readers.
struct Owner final : IReaderIndexOwner
{
    std::vector<std::pair<uint32_t, uint32_t>> elementShapes() override { return shapes; }
    int32_t heldValue(const Cell& cell) override { return held.contains(cell) ? held[cell] : 0; }
    bool isInDoubt(const Cell& cell) override { return inDoubt.contains(cell); }
    void putInDoubt(const Cell& cell) override { inDoubt.insert(cell); }
    void readerWalkEnded() override { ++walksEnded; }

    std::vector<std::pair<uint32_t, uint32_t>> shapes{{4, 2}, {8, 40}};
    std::map<Cell, int32_t> held;
    std::set<Cell> inDoubt;
    int walksEnded = 0;
};

struct ReaderIndex : ::testing::Test
{
    // A write of `cell` by an edit that read `reads` (cell, value): sent, or a rule's write the
    // console reports.
    void write(const Cell& cell, bool sent, const std::vector<std::pair<Cell, int32_t>>& reads)
    {
        std::vector<uint64_t> worked;
        for (const auto& [read, value] : reads)
            worked.push_back(EditReads::packedRead(index.cellKey(read), value));
        std::sort(worked.begin(), worked.end());
        const std::vector<uint32_t> kept = EditReads::keptReads(worked);
        index.noteEdit({{cell, sent, 1, !sent}}, &worked, &kept);
    }
    void cross(const Cell& cell, std::optional<int32_t> value, size_t budget = SIZE_MAX)
    {
        index.cross({{cell, value}}, {}, budget);
    }

    Owner owner;
    TReaderIndex index{owner};
};

constexpr Cell kPair{0, 1, 0};
constexpr Cell kFader{1, 3, 5};
constexpr Cell kLinked{1, 3, 6};
constexpr Cell kFollower{1, 7, 39};

} // namespace

TEST_F(ReaderIndex, AKeyIsACellsPlaceAmongAllCellsAndBack)
{
    struct Case
    {
        const char* what;
        Cell cell;
        uint32_t key;
    };
    const Case kCases[] = {
        {"the first cell", {0, 0, 0}, 0},
        {"a parameter of the first channel", {0, 3, 0}, 3},
        {"the next channel", {0, 0, 1}, 4},
        {"the next element", {1, 0, 0}, 8},
        {"the last cell", {1, 7, 39}, 327},
        {"a parameter beyond the element", {0, 4, 0}, TReaderIndex::kNoCellKey},
        {"a channel beyond the element", {1, 0, 40}, TReaderIndex::kNoCellKey},
        {"no such element", {2, 0, 0}, TReaderIndex::kNoCellKey},
        {"a negative parameter", {1, -1, 0}, TReaderIndex::kNoCellKey},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(index.cellKey(c.cell), c.key);
        if (c.key != TReaderIndex::kNoCellKey)
            EXPECT_EQ(index.cellOfKey(c.key), c.cell);
    }
}

TEST(ReaderIndexKeys, AMemoryWithMoreCellsThanAKeptReadCanKeyStopsAtItsFirstKey)
{
    // One cell past what a kept read's key holds would have its reads judged against another
    // cell's value.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto keyOneCellTooMany = [] {
        Owner owner;
        owner.shapes = {{8, EditReads::kKeyLimit / 8}, {1, 1}};
        TReaderIndex index{owner};
        index.cellKey({0, 0, 0});
    };
    EXPECT_DEATH(keyOneCellTooMany(), "more than the 32768 a kept read can key");

    Owner owner;
    owner.shapes = {{8, EditReads::kKeyLimit / 8 - 1}, {8, 1}};
    TReaderIndex index{owner};
    EXPECT_EQ(index.cellKey({1, 7, 0}), EditReads::kKeyLimit - 1);
}

TEST_F(ReaderIndex, AChangePutsInDoubtTheWritesOfEditsThatReadAnotherValueThere)
{
    struct Case
    {
        const char* what;
        bool sent;
        int32_t read;
        std::optional<int32_t> console;
        bool inDoubt;
    };
    const Case kCases[] = {
        {"a sent edit that read the console's value", true, 4, 4, false},
        {"a sent edit that read another value", true, 4, 5, true},
        {"a rule write that read another value", false, 4, 5, true},
        {"a rule write that read the console's value", false, 4, 4, false},
        {"any value at the console", true, 4, std::nullopt, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        index.clear();
        owner.inDoubt.clear();
        write(kFader, c.sent, {{kPair, c.read}});
        cross(kPair, c.console);
        EXPECT_EQ(owner.inDoubt.contains(kFader), c.inDoubt);
        EXPECT_FALSE(index.hasWalkLeft());
    }
}

// An edit whose reads were not recorded may have read anything: the next change anywhere puts
// what it wrote in doubt, and the edit's other cells are listed by what their edits read.
TEST_F(ReaderIndex, AnyChangePutsInDoubtTheWritesOfAnEditWhoseReadsWereNotRecorded)
{
    write(kLinked, true, {{kPair, 4}});
    index.noteEdit({{kFader, false, 7, true}, {kFollower, false, 2, true}}, nullptr, nullptr);
    EXPECT_EQ(index.size().readingAny, 2u);
    cross({0, 3, 1}, 0);
    EXPECT_EQ(owner.inDoubt, (std::set<Cell>{kFader, kFollower}));
    EXPECT_EQ(index.size().readingAny, 0u) << "in doubt now, each once";
    ASSERT_NE(index.latest(kFader), nullptr);
    ASSERT_EQ(index.latest(kFader)->ruleValues.size(), 1u);
    EXPECT_EQ(index.latest(kFader)->ruleValues.front().value, 7);
}

TEST_F(ReaderIndex, DoubtPassesOnToTheEditsThatReadACellInDoubtUnlessItsWriteWasAnswered)
{
    // kLinked was written from kFader, kFollower from kLinked.
    write(kFader, true, {{kPair, 1}});
    write(kLinked, false, {{kFader, 2}});
    write(kFollower, false, {{kLinked, 3}});
    cross(kPair, 0);
    EXPECT_EQ(owner.inDoubt, (std::set<Cell>{kFader, kLinked, kFollower}));

    // The console reported kLinked's rule write: it holds there what it holds here, and an edit
    // that read that value ran the same at both ends.
    index.clear();
    owner.inDoubt.clear();
    write(kLinked, false, {{kPair, 1}});
    write(kFollower, false, {{kLinked, 3}});
    index.takeRuleValues(kLinked, SIZE_MAX);
    owner.held[kLinked] = 3;
    cross(kPair, 0);
    EXPECT_EQ(owner.inDoubt, std::set<Cell>{});
    owner.held[kLinked] = 4;
    cross(kPair, 0);
    EXPECT_EQ(owner.inDoubt, std::set<Cell>{kFollower});
}

TEST_F(ReaderIndex, AWalkInPartsPutsInDoubtWhatAWholeWalkDoesAndTellsItsEndOnce)
{
    // Every cell of element 1 written by an edit that read kPair, and a chain behind each.
    const auto writeAll = [&] {
        for (int c = 0; c < 40; ++c) {
            for (int p = 0; p < 4; ++p)
                write({1, p, c}, true, {{kPair, 1}});
            for (int p = 4; p < 8; ++p)
                write({1, p, c}, false, {{{1, p - 4, c}, 1}});
        }
    };
    writeAll();
    cross(kPair, 0);
    const std::set<Cell> whole = owner.inDoubt;
    EXPECT_EQ(whole.size(), 320u);

    index.clear();
    owner.inDoubt.clear();
    writeAll();
    cross(kPair, 0, 1);
    EXPECT_TRUE(index.hasWalkLeft());
    EXPECT_TRUE(index.isWalkLeft());
    int parts = 1;
    while (!index.walkOn(500))
        ++parts;
    EXPECT_GT(parts, 10);
    EXPECT_FALSE(index.isWalkLeft());
    EXPECT_EQ(owner.walksEnded, 1);
    EXPECT_EQ(owner.inDoubt, whole);
}

TEST_F(ReaderIndex, AWalkLeftHalfWayIsFinishedOrPatchedBeforeTheRecordsChange)
{
    struct Case
    {
        const char* what;
        std::function<void(ReaderIndex&)> change;
        bool walkGoesOn; // patched, not finished
    };
    const Case kCases[] = {
        {"a cell sent again, its reads replaced before they were judged",
         [](ReaderIndex& t) { t.write({1, 0, 39}, true, {{kPair, 0}}); }, true},
        {"a rule write", [](ReaderIndex& t) { t.write({1, 6, 39}, false, {{kPair, 0}}); }, true},
        {"a cell forgotten", [](ReaderIndex& t) { t.index.forget({1, 0, 39}); }, false},
        {"a round fenced", [](ReaderIndex& t) { t.index.fence(); }, false},
        {"a lost round laid back", [](ReaderIndex& t) { t.index.unfence(); }, false},
        {"a round ended", [](ReaderIndex& t) { t.index.endRound(); }, false},
        {"a write whose reads were not recorded",
         [](ReaderIndex& t) { t.index.noteEdit({{{1, 0, 39}, false, 1, true}}, nullptr, nullptr); }, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        index.clear();
        owner.inDoubt.clear();
        owner.walksEnded = 0;
        for (int ch = 0; ch < 40; ++ch)
            write({1, 0, ch}, true, {{kPair, 1}});
        cross(kPair, 0, 1);
        ASSERT_TRUE(index.hasWalkLeft());
        c.change(*this);
        EXPECT_EQ(index.hasWalkLeft(), c.walkGoesOn);
        index.finish();
        // Every edit made before the change read another value than the console's: each is in
        // doubt, the one written again included (the walk had not judged its old reads).
        for (int ch = 0; ch < 40; ++ch)
            EXPECT_TRUE(owner.inDoubt.contains({1, 0, ch})) << "channel " << ch;
        EXPECT_EQ(owner.walksEnded, 1);
    }
}

TEST_F(ReaderIndex, TheSweepKeepsTheListsInProportionToWhatIsStillRead)
{
    // Each of 40 cells sent again and again, each time reading a cell of another run: the old
    // entries go stale, 16,000 of them, and the sweep drops them a few at each edit once they
    // may be a quarter of the rest and some thousands besides.
    for (int round = 0; round < 400; ++round) {
        for (int c = 0; c < 40; ++c)
            write({1, 0, c}, true, {{{1, 1 + round % 7, (c + round) % 40}, round}});
    }
    EXPECT_LT(index.size().listed, 6000u);
    // The reads kept are found; those replaced are not.
    for (int c = 0; c < 40; ++c)
        write({1, 0, c}, true, {{kPair, 1}});
    cross({1, 1 + 399 % 7, 0}, 12345);
    EXPECT_TRUE(owner.inDoubt.empty());
    cross(kPair, 0);
    EXPECT_EQ(owner.inDoubt.size(), 40u);
}

namespace {

// Whether a record the edit wrote last, not sent, awaits the report of no rule write: a look at
// every record, which the index's count stands for.
bool reportFound(const TReaderIndex& index, uint32_t edit)
{
    for (const NotedCells* cells : {&index.later(), &index.earlier()}) {
        for (const auto& [cell, noted] : *cells) {
            if (!noted.sent && noted.ruleValues.empty() && noted.edit == edit)
                return true;
        }
    }
    return false;
}

// Edits as the index numbers them, from 1: a rule's write of a value, a cell sent, a cell the
// rules changed and put back, several cells at once.
struct Edits
{
    void write(const std::vector<TReaderIndex::Write>& writes)
    {
        const std::vector<uint64_t> reads;
        const std::vector<uint32_t> kept;
        index.noteEdit(writes, &reads, &kept);
        ++noted;
    }
    void ruleWrite(const Cell& cell, int32_t value) { write({{cell, false, value, true}}); }
    void send(const Cell& cell) { write({{cell, true, 0, false}}); }
    void putBack(const Cell& cell) { write({{cell, false, 0, false}}); }
    void recallWrites(const std::vector<std::pair<Cell, int32_t>>& values)
    {
        index.addRuleValues(values);
        noted += values.empty() ? 0 : 1;
    }

    TReaderIndex& index;
    uint32_t noted = 0;
};

} // namespace

// A report of the value a rule wrote last to a cell judges the edits before that write by whether
// a report of theirs has come: the index counts them as the records change.
TEST_F(ReaderIndex, AnEditHasAReportOnceARecordItWroteLastAwaitsNoRuleWrite)
{
    struct Case
    {
        const char* what;
        std::function<void(Edits&)> run;
        std::vector<uint32_t> reported; // the edits, of those noted, with a report
    };
    const Case kCases[] = {
        {"a rule write awaiting its report", [](Edits& e) { e.ruleWrite(kFader, 1); }, {}},
        {"its report placed",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
         },
         {1}},
        {"a cell sent: the console reports none",
         [](Edits& e) {
             e.send(kFader);
             e.index.takeRuleValues(kFader, SIZE_MAX);
         },
         {}},
        {"one of an edit's two rule writes reported",
         [](Edits& e) {
             e.write({{kFader, false, 1, true}, {kLinked, false, 2, true}});
             e.index.takeRuleValues(kLinked, SIZE_MAX);
         },
         {1}},
        {"the reported cell written again since",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.ruleWrite(kFader, 2);
         },
         {}},
        {"the reported cell sent since",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.send(kFader);
         },
         {}},
        {"a sent cell a later edit's rules put back: still sent, the console reports neither",
         [](Edits& e) {
             e.send(kFader);
             e.putBack(kFader);
             EXPECT_TRUE(e.index.latest(kFader)->sent);
         },
         {}},
        {"a sent cell put back after a round went out: still sent and its edit's, and once the round is lost",
         [](Edits& e) {
             e.send(kFader);
             e.index.fence();
             e.putBack(kFader);
             ASSERT_NE(e.index.latest(kFader), nullptr);
             EXPECT_TRUE(e.index.latest(kFader)->sent) << "while the round is open";
             EXPECT_EQ(e.index.latest(kFader)->edit, 1u);
             e.index.unfence();
             EXPECT_TRUE(e.index.latest(kFader)->sent) << "once the round is lost";
             EXPECT_EQ(e.index.latest(kFader)->edit, 1u);
         },
         {}},
        {"a rule write put back after a round went out: its report still awaited, none counted",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.fence();
             e.putBack(kFader);
             EXPECT_FALSE(e.index.latest(kFader)->sent);
         },
         {}},
        {"a reported rule write put back after a round went out: still reported",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.index.fence();
             e.putBack(kFader);
             e.index.unfence();
         },
         {1}},
        {"a rule write a later edit's rules put back: its report still awaited",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.putBack(kFader);
             EXPECT_EQ(e.index.latest(kFader)->ruleValues.size(), 1u);
         },
         {}},
        {"a reported rule write put back: still reported, the record its edit's",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.putBack(kFader);
         },
         {1}},
        {"the earlier of two writes of a cell reported, then the later",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.ruleWrite(kFader, 2);
             e.index.takeRuleValues(kFader, 1);
             EXPECT_FALSE(e.index.hasReportOf(1)) << "the record is the later edit's";
             EXPECT_FALSE(e.index.hasReportOf(2));
             e.index.takeRuleValues(kFader, 1);
         },
         {2}},
        {"a recall's write over a rule write, both reported",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.recallWrites({{kFader, 5}});
             e.index.takeRuleValues(kFader, 2);
         },
         {2}},
        {"a recall's write of a cell no record holds: none",
         [](Edits& e) {
             e.recallWrites({{kLinked, 5}});
         },
         {}},
        {"a reported cell forgotten",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.index.forget(kFader);
         },
         {}},
        {"fenced: the earlier generation counts",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.index.fence();
         },
         {1}},
        {"reported after the fence, in the earlier generation",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.fence();
             e.index.takeRuleValues(kFader, SIZE_MAX);
         },
         {1}},
        {"the round ended: its records go",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.index.fence();
             e.index.endRound();
         },
         {}},
        {"a report taken over both generations, the earlier first",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.fence();
             e.ruleWrite(kFader, 2);
             e.index.takeRuleValues(kFader, 1);
         },
         {1}},
        {"a lost round laid under a later write: the later awaits its report",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.fence();
             e.ruleWrite(kFader, 2);
             e.index.takeRuleValues(kFader, 1);
             e.index.unfence();
             e.index.endRound();
         },
         {}},
        {"a lost round's reported record laid back",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.fence();
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.index.unfence();
             e.index.endRound();
         },
         {1}},
        {"offline",
         [](Edits& e) {
             e.ruleWrite(kFader, 1);
             e.index.takeRuleValues(kFader, SIZE_MAX);
             e.index.clear();
         },
         {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TReaderIndex fresh{owner};
        Edits edits{fresh};
        c.run(edits);
        for (uint32_t edit = 1; edit <= edits.noted; ++edit) {
            SCOPED_TRACE(edit);
            const bool reported = std::find(c.reported.begin(), c.reported.end(), edit) != c.reported.end();
            EXPECT_EQ(fresh.hasReportOf(edit), reported);
            EXPECT_EQ(reportFound(fresh, edit), reported) << "the row says what the records hold";
        }
    }
}

// Every way a record changes or goes, in a seeded run of a few thousand: the count answers as a
// look at every record does, after each step.
TEST_F(ReaderIndex, TheCountOfReportsAnswersAsALookAtEveryRecordAfterEachChange)
{
    std::mt19937 random(105);
    Edits edits{index};
    const std::vector<Cell> cells = {kPair, kFader, kLinked, kFollower, {1, 0, 0}, {1, 0, 1}};
    const auto anyCell = [&] { return cells[random() % cells.size()]; };
    bool roundOpen = false;
    for (int step = 0; step < 2000; ++step) {
        switch (random() % 10) {
        case 0:
        case 1: {
            // One draw a statement: the order of a call's arguments is the compiler's.
            const Cell cell = anyCell();
            edits.ruleWrite(cell, int32_t(random() % 3));
            break;
        }
        case 2: {
            const Cell cell = anyCell();
            if (random() % 2 == 0)
                edits.send(cell);
            else
                edits.putBack(cell);
            break;
        }
        case 3: {
            // A rule write beside a cell sent, written by a rule or put back.
            const Cell first = anyCell();
            const Cell second = anyCell();
            const uint32_t kind = random() % 3;
            edits.write({{first, false, 1, true}, {second, kind == 0, 2, kind == 1}});
            break;
        }
        case 4: edits.recallWrites({{anyCell(), 4}}); break;
        case 5:
        case 6: {
            const Cell cell = anyCell();
            const size_t count = random() % 3 == 0 ? SIZE_MAX : random() % 3;
            index.takeRuleValues(cell, count);
            break;
        }
        case 7: index.forget(anyCell()); break;
        case 8:
            if (!roundOpen)
                index.fence();
            else if (random() % 2 == 0)
                index.endRound();
            else {
                index.unfence();
                index.endRound();
            }
            roundOpen = !roundOpen;
            break;
        default:
            if (random() % 50 == 0) {
                index.clear();
                roundOpen = false;
            }
            break;
        }
        for (uint32_t edit = 1; edit <= edits.noted; ++edit)
            ASSERT_EQ(index.hasReportOf(edit), reportFound(index, edit)) << "step " << step << ", edit " << edit;
    }
}

// The MIDI thread walks on a report's walk in short holds of the mutex, asking whether a walk is
// left without it, while edits come in between.
TEST(ReaderIndexThreads, EditsBetweenThePartsOfAWalkLeaveNothingUnjudged)
{
    Owner owner;
    TReaderIndex index(owner);
    std::mutex mutex;
    const auto write = [&](const Cell& cell, int32_t read) {
        const std::vector<uint64_t> worked{EditReads::packedRead(index.cellKey(kPair), read)};
        const std::vector<uint32_t> kept = EditReads::keptReads(worked);
        index.noteEdit({{cell, true, 0, false}}, &worked, &kept);
    };
    {
        std::lock_guard lock(mutex);
        for (int c = 0; c < 40; ++c)
            for (int p = 0; p < 8; ++p)
                write({1, p, c}, 1);
        index.cross({{kPair, 0}}, {}, 1);
    }
    std::atomic<bool> editing{true};
    std::atomic<int> editsBetween{0};
    std::thread midi([&] {
        for (bool first = true; index.isWalkLeft(); first = false) {
            {
                std::lock_guard lock(mutex);
                index.walkOn(50);
            }
            // An edit comes between the first two parts at the latest, however the threads run.
            while (first && editsBetween.load() == 0 && index.isWalkLeft())
                std::this_thread::yield();
        }
        editing = false;
    });
    // Edits of the cells the walk is still to judge, reading the console's value now.
    for (int c = 39; c >= 0 && editing; --c) {
        std::lock_guard lock(mutex);
        if (index.hasWalkLeft())
            ++editsBetween;
        write({1, 0, c}, 0);
    }
    midi.join();
    std::lock_guard lock(mutex);
    EXPECT_GT(editsBetween.load(), 0) << "no edit came while a walk was left";
    EXPECT_FALSE(index.hasWalkLeft());
    for (int c = 0; c < 40; ++c)
        for (int p = 0; p < 8; ++p)
            EXPECT_TRUE(owner.inDoubt.contains({1, p, c})) << p << ", " << c;
}
