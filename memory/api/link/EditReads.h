#pragma once
// The reads of an edit as the confirmation of edits keeps them: each cell the edit's rules read,
// by its key (its place among all cells of the memory, TReaderIndex::cellKey), with the value
// found there. Pure functions on values: no state, any thread, no lock.
//
// Two forms of the same reads, both sorted by key, one read a cell:
//   - worked: a 64-bit word a read, the key above the value's 32 bits (packedRead), while an
//     edit's reads are merged and compared;
//   - kept: a 32-bit word a read after a word that counts them, the key (15 bits: the memory has
//     some 29,000 cells) above 17 bits of the value; a value the 17 bits cannot hold (a time, a
//     24-bit level) is marked there and kept whole after the words, in the order of its read. A
//     long session notes most of the memory's cells, each with the fifty or so cells its rules
//     read: four bytes a read, with no room to spare.
// A cell read with more than one value is kept with kReadSeveralValues, which differs from any
// value the console may hold: all that is asked of it. An empty vector is no reads in either form.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace EditReads {

inline constexpr int32_t kReadSeveralValues = std::numeric_limits<int32_t>::min();
// The bits of a kept read's key, and the cells they can tell apart: the memory's cells are keyed
// only while they are no more than these.
inline constexpr int kKeyBits = 15;
inline constexpr uint32_t kKeyLimit = 1u << kKeyBits;

// A worked read and its parts.
inline uint64_t packedRead(uint32_t key, int32_t value) { return uint64_t(key) << 32 | uint32_t(value); }
inline uint32_t readKey(uint64_t read) { return uint32_t(read >> 32); }
inline int32_t readValue(uint64_t read) { return int32_t(uint32_t(read)); }

// Worked reads (sorted, one a cell) as kept, and back.
std::vector<uint32_t> keptReads(const std::vector<uint64_t>& reads);
std::vector<uint64_t> workedReads(const std::vector<uint32_t>& kept);
// The reads of both, sorted, one a cell: a cell both read with different values was read with
// several.
std::vector<uint64_t> mergedReads(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b);
// Whether the reads kept hold every read given with its value already (or with several): a
// control moved again and again writes the same cells from the same reads.
bool keepsReads(const std::vector<uint32_t>& kept, const std::vector<uint64_t>& reads);
// The value kept for the cell of the key, or none when it was not read.
std::optional<int32_t> valueRead(const std::vector<uint32_t>& kept, uint32_t key);

namespace detail {
inline constexpr int kValueBits = 32 - kKeyBits;
inline constexpr uint32_t kValueMask = (1u << kValueBits) - 1;
inline constexpr uint32_t kSeveralField = 1u << (kValueBits - 1); // the lowest 17-bit value
inline constexpr uint32_t kWideField = kSeveralField + 1;
inline uint32_t fieldOf(uint32_t word) { return word & kValueMask; }
inline uint32_t keyOf(uint32_t word) { return word >> kValueBits; }
// The value of the read in the word at `word`; `wide` the wide values before it.
int32_t valueIn(const std::vector<uint32_t>& kept, size_t word, size_t wide);
} // namespace detail

// Calls each(key, value) for the reads kept, in key order.
template <typename Each>
void forEachRead(const std::vector<uint32_t>& kept, Each each)
{
    size_t wide = 0;
    for (size_t word = 1; word <= (kept.empty() ? 0 : kept[0]); ++word) {
        each(detail::keyOf(kept[word]), detail::valueIn(kept, word, wide));
        wide += detail::fieldOf(kept[word]) == detail::kWideField ? 1 : 0;
    }
}

// Calls each(key) for the keys kept from `from` on, in order, while it returns true: a look at
// one run of neighbouring cells without unpacking the values.
template <typename Each>
void forEachKeyFrom(const std::vector<uint32_t>& kept, uint32_t from, Each each)
{
    if (kept.empty())
        return;
    const auto first = kept.begin() + 1;
    const auto last = first + kept[0];
    for (auto word = std::lower_bound(first, last, from << detail::kValueBits); word != last; ++word) {
        if (!each(detail::keyOf(*word)))
            return;
    }
}

} // namespace EditReads
