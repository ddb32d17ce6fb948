/*
 * Packs sorted reads into 32-bit words and answers questions from the packed form. keptReads
 * writes a count, a word a read, then the wide values; valueIn decodes one word, for which its
 * caller must supply the number of wide reads before it. Nothing here sorts its input: the order
 * by key is a precondition.
 */
#include "memory/api/link/EditReads.h"

#include <algorithm>
#include <cstddef>

namespace EditReads {

using namespace detail;

namespace {

// Seventeen signed bits span -65536 to 65535; the two lowest patterns serve as the several and
// wide marks, which leaves -65534 to 65535 for plain values.
constexpr int32_t kLowestField = -int32_t(kSeveralField) + 2;
constexpr int32_t kHighestField = int32_t(kSeveralField) - 1;

} // namespace

std::vector<uint32_t> keptReads(const std::vector<uint64_t>& reads)
{
    if (reads.empty())
        return {};
    std::vector<uint32_t> kept;
    kept.reserve(reads.size() + 1);
    kept.push_back(uint32_t(reads.size()));
    std::vector<int32_t> wide;
    for (const uint64_t read : reads) {
        const int32_t value = readValue(read);
        uint32_t field = uint32_t(value) & kValueMask;
        if (value == kReadSeveralValues) {
            field = kSeveralField;
        } else if (value < kLowestField || value > kHighestField) {
            field = kWideField;
            wide.push_back(value);
        }
        kept.push_back(readKey(read) << kValueBits | field);
    }
    for (const int32_t value : wide)
        kept.push_back(uint32_t(value));
    return {kept.begin(), kept.end()};
}

int32_t detail::valueIn(const std::vector<uint32_t>& kept, size_t word, size_t wide)
{
    const uint32_t field = fieldOf(kept[word]);
    if (field == kSeveralField)
        return kReadSeveralValues;
    if (field == kWideField)
        return int32_t(kept[1 + kept[0] + wide]);
    // Shifting up by 15 and back down spreads the field's top bit over the sign: 0x1FFFF comes out
    // as -1.
    return int32_t(field << (32 - kValueBits)) >> (32 - kValueBits);
}

std::vector<uint64_t> workedReads(const std::vector<uint32_t>& kept)
{
    std::vector<uint64_t> reads;
    reads.reserve(kept.empty() ? 0 : kept[0]);
    forEachRead(kept, [&](uint32_t key, int32_t value) { reads.push_back(packedRead(key, value)); });
    return reads;
}

std::vector<uint64_t> mergedReads(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b)
{
    std::vector<uint64_t> both(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), both.begin());
    size_t kept = 0;
    for (const uint64_t read : both) {
        if (kept == 0 || readKey(both[kept - 1]) != readKey(read))
            both[kept++] = read;
        else if (both[kept - 1] != read)
            both[kept - 1] = packedRead(readKey(read), kReadSeveralValues);
    }
    return {both.begin(), both.begin() + std::ptrdiff_t(kept)};
}

bool keepsReads(const std::vector<uint32_t>& kept, const std::vector<uint64_t>& reads)
{
    if (kept.empty())
        return reads.empty();
    size_t word = 1;
    size_t wide = 0;
    const size_t words = kept[0];
    for (const uint64_t read : reads) {
        // word stays on a match; the next read's larger key moves it on and counts it if wide, so
        // wide always fits word.
        for (; word <= words && keyOf(kept[word]) < readKey(read); ++word)
            wide += fieldOf(kept[word]) == kWideField ? 1 : 0;
        if (word > words || keyOf(kept[word]) != readKey(read))
            return false;
        if (fieldOf(kept[word]) != kSeveralField && valueIn(kept, word, wide) != readValue(read))
            return false;
    }
    return true;
}

std::optional<int32_t> valueRead(const std::vector<uint32_t>& kept, uint32_t key)
{
    if (kept.empty())
        return std::nullopt;
    const auto first = kept.begin() + 1;
    // The key with zero value bits is not above any word of that key, so the search finds it
    // whatever its value.
    const auto found = std::lower_bound(first, first + kept[0], key << kValueBits);
    if (found == first + kept[0] || keyOf(*found) != key)
        return std::nullopt;
    const size_t wide = fieldOf(*found) != kWideField
        ? 0
        : size_t(std::count_if(first, found, [](uint32_t word) { return fieldOf(word) == kWideField; }));
    return valueIn(kept, size_t(found - kept.begin()), wide);
}

} // namespace EditReads
