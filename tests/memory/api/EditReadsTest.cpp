/*
 * Checks the compact form in which an edit's reads are kept, each read being a cell key and the
 * value found there. Tables of plain pairs are packed by worked, turned into kept words by
 * keptReads, and unpacked again for comparison by workedReads and plain. Merging, containment and
 * walking by key are tested on the same forms, which rely on reads being sorted by key. The last
 * test ties the key range to the real mixer memory, so that a memory grown too large for the keys
 * shows up here.
 */
#include "memory/api/link/EditReads.h"
#include "memory/api/link/TReaderIndex.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

using namespace EditReads;

namespace {

using Reads = std::vector<std::pair<uint32_t, int32_t>>; // key, value; sorted by key

// Packs the reads in the order given and does not sort them, so a table must list its keys in
// rising order.
std::vector<uint64_t> worked(const Reads& reads)
{
    std::vector<uint64_t> out;
    for (const auto& [key, value] : reads)
        out.push_back(packedRead(key, value));
    return out;
}

Reads plain(const std::vector<uint64_t>& reads)
{
    Reads out;
    for (const uint64_t read : reads)
        out.emplace_back(readKey(read), readValue(read));
    return out;
}

// The largest value and its negative are used as extremes of the values kept whole.
constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
// kKeyLimit itself is not a key; the highest one is just below it.
constexpr uint32_t kTopKey = kKeyLimit - 1;

} // namespace

TEST(EditReads, KeptReadsGiveBackEveryReadWithItsValue)
{
    struct Case
    {
        const char* what;
        Reads reads;
        // One count word, one word for each read, and one more for each value outside -65534 to
        // 65535. Three wide values make 1 + 3 * 2 = 7, and the mark for several values needs no
        // extra word. No reads keep no words at all, not even the count.
        size_t words; // kept, the count word included
    };
    const Case kCases[] = {
        {"no reads", {}, 0},
        {"one small value", {{7, 3}}, 2},
        {"zero and negatives in 17 bits", {{0, 0}, {1, -1}, {2, -65534}, {3, 65535}}, 5},
        {"the values just beyond 17 bits kept whole", {{4, -65535}, {5, 65536}, {9, -65536}}, 7},
        {"times and 24-bit levels kept whole in read order", {{10, 8'388'607}, {11, 12}, {12, kMost}, {13, -kMost}}, 8},
        {"several values", {{20, kReadSeveralValues}, {21, 5}}, 3},
        {"the highest key", {{kTopKey, 1}, }, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> kept = keptReads(worked(c.reads));
        EXPECT_EQ(kept.size(), c.words);
        EXPECT_EQ(plain(workedReads(kept)), c.reads);
        Reads walked;
        forEachRead(kept, [&](uint32_t key, int32_t value) { walked.emplace_back(key, value); });
        EXPECT_EQ(walked, c.reads);
        for (const auto& [key, value] : c.reads) {
            EXPECT_EQ(valueRead(kept, key), value) << "key " << key;
            // The keys within a case lie less than 1000 apart, so key + 1000 was never read. For
            // the highest key it even lies beyond the limit, and the lookup must still find
            // nothing.
            EXPECT_EQ(valueRead(kept, key + 1000), std::nullopt) << "key " << key + 1000;
        }
        // Kept reads must hold the very reads they were made from.
        EXPECT_TRUE(keepsReads(kept, worked(c.reads)));
    }
}

TEST(EditReads, MergedReadsKeepOneReadACellAndMarkTheCellsReadWithTwoValues)
{
    struct Case
    {
        const char* what;
        Reads a;
        Reads b;
        Reads both;
    };
    // Where both sides read a cell, equal values stay one read and different ones become
    // kReadSeveralValues: key 3 read as 1 and as 2 is marked, while key 6 read as 6 twice stays 6.
    const Case kCases[] = {
        {"nothing to either", {}, {}, {}},
        {"one side only", {{1, 5}}, {}, {{1, 5}}},
        {"apart, interleaved by key", {{1, 5}, {9, 2}}, {{4, 7}}, {{1, 5}, {4, 7}, {9, 2}}},
        {"the same cell with the same value", {{3, 70000}}, {{3, 70000}}, {{3, 70000}}},
        {"the same cell with two values", {{3, 1}, {6, 6}}, {{3, 2}, {6, 6}}, {{3, kReadSeveralValues}, {6, 6}}},
        {"several stays several", {{3, kReadSeveralValues}}, {{3, 4}}, {{3, kReadSeveralValues}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plain(mergedReads(worked(c.a), worked(c.b))), c.both);
        // Swapping the sides must not change the result.
        EXPECT_EQ(plain(mergedReads(worked(c.b), worked(c.a))), c.both);
        // The merged reads, marks included, must also survive being kept and unpacked.
        EXPECT_EQ(plain(workedReads(keptReads(mergedReads(worked(c.a), worked(c.b))))), c.both);
    }
}

TEST(EditReads, KeptReadsHoldALaterEditsReadsOnlyWhereTheyReadTheSameOrSeveralValues)
{
    struct Case
    {
        const char* what;
        Reads kept;
        Reads later;
        bool holds;
    };
    // Each later read needs its key among the kept ones, with the same value or the mark for
    // several. With 70000 at key 1 and 80000 at key 2, a lookup of key 2 has to get past the first
    // wide value and compare with the second.
    const Case kCases[] = {
        {"nothing later", {{1, 1}}, {}, true},
        {"nothing kept, nothing later", {}, {}, true},
        {"nothing kept", {}, {{1, 1}}, false},
        {"the same reads", {{1, 1}, {2, 90000}}, {{1, 1}, {2, 90000}}, true},
        {"a part of them", {{1, 1}, {2, 90000}, {5, -3}}, {{5, -3}}, true},
        {"a wide value after another wide one", {{1, 70000}, {2, 80000}}, {{2, 80000}}, true},
        {"another value", {{1, 1}}, {{1, 2}}, false},
        {"another wide value", {{1, 70000}, {2, 80000}}, {{2, 80001}}, false},
        {"any value where several were read", {{1, kReadSeveralValues}}, {{1, 42}}, true},
        {"a cell not read", {{1, 1}}, {{1, 1}, {3, 0}}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keepsReads(keptReads(worked(c.kept)), worked(c.later)), c.holds);
    }
}

TEST(EditReads, TheKeysFromAGivenCellOnComeInOrderUntilRefused)
{
    // The walk starts at key 8, leaving out 2. The wide value at 8 takes an extra word but must
    // still give one key.
    const std::vector<uint32_t> kept = keptReads(worked({{2, 1}, {8, 70000}, {9, -4}, {17, 0}, {30, 2}}));
    std::vector<uint32_t> keys;
    forEachKeyFrom(kept, 8, [&](uint32_t key) {
        // Returning false ends the walk: 30 is refused, which leaves 8, 9 and 17.
        if (key >= 24)
            return false;
        keys.push_back(key);
        return true;
    });
    EXPECT_EQ(keys, (std::vector<uint32_t>{8, 9, 17}));
    keys.clear();
    forEachKeyFrom(std::vector<uint32_t>{}, 0, [&](uint32_t key) {
        keys.push_back(key);
        return true;
    });
    EXPECT_TRUE(keys.empty());
}

namespace {

// The console's memory as the confirmation keys it.
struct RealMemoryShape final : IReaderIndexOwner
{
    // An element that does not exist counts as 0 by 0 rather than being left out, so positions in
    // the list remain element indices.
    std::vector<std::pair<uint32_t, uint32_t>> elementShapes() override
    {
        std::vector<std::pair<uint32_t, uint32_t>> shapes;
        for (uint32_t e = 0; e < memory.elementCount(); ++e) {
            const CElement* target = memory.element(e);
            shapes.emplace_back(target ? target->paramCount() : 0, target ? target->channelCount() : 0);
        }
        return shapes;
    }
    // The index needs these to be built, but the test uses just its key arithmetic, so fixed
    // answers are enough.
    int32_t heldValue(const IndexedCell&) override { return 0; }
    bool isInDoubt(const IndexedCell&) override { return false; }
    void putInDoubt(const IndexedCell&) override {}
    void readerWalkEnded() override {}

    RealMemoryShape() { memory.init(); }

    CMixerMemory memory{allowEveryPlacement()};
};

} // namespace

TEST(EditReads, EveryCellOfTheConsolesMemoryHasAKeyAKeptReadHolds)
{
    RealMemoryShape owner;
    TReaderIndex index{owner};
    const auto shapes = owner.elementShapes();
    uint32_t cells = 0;
    IndexedCell last{};
    for (size_t e = 0; e < shapes.size(); ++e) {
        cells += shapes[e].first * shapes[e].second;
        // Elements without cells are passed over, so last ends as the final parameter and channel
        // of the last element that has any.
        if (shapes[e].first * shapes[e].second > 0)
            last = {int(e), int(shapes[e].first) - 1, int(shapes[e].second) - 1};
    }
    ASSERT_GT(cells, 20'000u) << "the whole memory";
    // Keys run from 0 to cells - 1, so a count equal to kKeyLimit still fits. A memory that grows
    // past it needs a wider key in the kept form.
    EXPECT_LE(cells, kKeyLimit);
    const uint32_t key = index.cellKey(last);
    // Keys are dense across elements: with shapes 2 by 3 and 1 by 4 there would be 10 cells, and
    // the last would have key 9.
    ASSERT_EQ(key, cells - 1);
    // The lowest and highest keys in use go through the kept form together.
    const Reads reads{{0, 1}, {key, -7}};
    EXPECT_EQ(plain(workedReads(keptReads(worked(reads)))), reads);
    EXPECT_EQ(index.cellOfKey(key), last);
}
