#include "memory/api/link/TReaderIndex.h"

#include "memory/api/link/EditReads.h"
#include "memory/api/link/TreeNodeBytes.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using EditReads::forEachKeyFrom;
using EditReads::forEachRead;
using EditReads::keepsReads;
using EditReads::keptReads;
using EditReads::mergedReads;
using EditReads::readKey;
using EditReads::workedReads;

// How many cells, by key, share one list of the noted cells that read any of them: most edits
// read a few short runs of neighbouring cells (a channel's pair, group and link settings), and
// a console change of a cell goes through the list of its run.
constexpr uint32_t kReadersNear = 8;
// An entry of those lists: the noted cell's key above one bit for each cell of the run that its
// edits read, so that a walk passes over those that read only the run's other cells without a
// look at their reads. The bits may stand for reads no longer kept, never miss one kept.
constexpr int kNearBits = 8;
static_assert(kReadersNear <= kNearBits);
uint32_t readerEntry(uint32_t reader, uint32_t near) { return reader << kNearBits | near; }
uint32_t readerOf(uint32_t entry) { return entry >> kNearBits; }
uint32_t nearBit(uint32_t key) { return 1u << (key % kReadersNear); }
// The entries of those lists that may stand for reads no longer kept, beyond a quarter of the rest.
constexpr size_t kReaderEntriesSpare = 4096;
// The work of a walk, in list entries looked at (some nanoseconds each), a reader's reads looked
// up and a reader put in doubt counting as many as they cost.
constexpr size_t kReaderLookWork = 40;
constexpr size_t kReaderDoubtWork = 400;
// The noted cells from which a record is indexed by a slot for every cell of the memory: some
// 230 KB, what a few thousand noted cells take anyway.
constexpr size_t kFlatIndexFrom = 2048;
// The entries (and lists) a sweep of the stale ones looks at in one edit: some microseconds.
constexpr size_t kRelistEntriesAtOnce = 512;

// The read of a cell (by its key) a noted cell keeps, or none.
std::optional<int32_t> valueRead(const NotedCell& noted, uint32_t key) { return EditReads::valueRead(noted.reads, key); }

// Whether the edits that wrote a noted cell read a cell with another value than the one given
// (none: with any value), given what they read there (valueRead).
bool readOtherwise(const NotedCell& noted, std::optional<int32_t> read, std::optional<int32_t> value)
{
    return noted.readsAny || (read && (!value || *read != *value));
}

// The same for the cell of the key.
bool readOtherwise(const NotedCell& noted, uint32_t key, std::optional<int32_t> value)
{
    return noted.readsAny || readOtherwise(noted, valueRead(noted, key), value);
}

// A later write of a noted cell, by the edit whose reads are given (none: not recorded), with
// those reads as a record keeps them (keptReads of mergedReads, one a cell). A cell the editor
// sends is the console's as sent unless a rule there refuses it, which decides from the reads of
// that edit alone. A cell a rule writes may keep what an earlier edit's rule wrote there when the
// rule at the console writes nothing: the reads of both count. A rule's write the console may
// report (ruleWrote) is kept by its value, also when the cell is sent as well: the console's rule
// writes it and reports it before the cell's own message arrives there. A write of neither kind
// (the rules changed the cell and put it back) leaves what the console last took there as it was:
// only its reads count.
void writeNoted(NotedCell& noted, bool sent, const std::vector<uint64_t>* reads, const std::vector<uint32_t>* kept,
                int32_t value, bool ruleWrote)
{
    if (sent) {
        noted.readsAny = false;
        noted.reads.clear();
    }
    if (ruleWrote)
        noted.addRuleValue(value, noted.edit);
    if (sent || ruleWrote)
        noted.sent = sent;
    if (!reads) {
        noted.readsAny = true;
        return;
    }
    // An edit's rules may write a hundred cells, each of which keeps the edit's reads.
    if (noted.reads.empty()) {
        noted.reads = *kept;
        return;
    }
    if (keepsReads(noted.reads, *reads))
        return;
    noted.reads = keptReads(mergedReads(workedReads(noted.reads), *reads));
}

// A noted cell of a round that was lost, written again since the round was fenced: the later
// writes laid over the earlier. The reports of the earlier rule writes may still be on their way.
NotedCell laidOver(const NotedCell& earlier, const NotedCell& later)
{
    NotedCell both = later;
    both.ruleValues = earlier.ruleValues;
    both.ruleValues.insert(both.ruleValues.end(), later.ruleValues.begin(), later.ruleValues.end());
    if (both.ruleValues.size() > NotedCell::kRuleValuesKept)
        both.ruleValues.erase(both.ruleValues.begin(),
                              both.ruleValues.end() - std::ptrdiff_t(NotedCell::kRuleValuesKept));
    if (later.sent)
        return both;
    both.readsAny = earlier.readsAny || later.readsAny;
    both.reads = keptReads(mergedReads(workedReads(earlier.reads), workedReads(later.reads)));
    return both;
}

} // namespace

// ---- the generations

void NotedCells::index(Map::iterator at)
{
    const uint32_t key = m_index.cellKey(at->first);
    if (key == TReaderIndex::kNoCellKey)
        return;
    if (!m_flat.empty()) {
        m_flat[key] = &at->second;
        return;
    }
    m_byKey[key] = &at->second;
    if (m_byKey.size() >= kFlatIndexFrom) {
        m_flat.assign(m_index.m_cellKeyBase.back(), nullptr);
        for (const auto& [indexed, noted] : m_byKey)
            m_flat[indexed] = noted;
        m_byKey = decltype(m_byKey)();
    }
}

void NotedCells::countReported(const NotedCell& noted, bool add)
{
    if (noted.sent || !noted.ruleValues.empty())
        return;
    if (add) {
        ++m_reported[noted.edit];
        return;
    }
    const auto counted = m_reported.find(noted.edit);
    Q_ASSERT(counted != m_reported.end());
    if (counted == m_reported.end())
        return;
    if (--counted->second == 0)
        m_reported.erase(counted);
}

void NotedCells::erase(Map::iterator at)
{
    countReported(at->second, false);
    const uint32_t key = m_index.cellKey(at->first);
    if (!m_flat.empty() && key != TReaderIndex::kNoCellKey)
        m_flat[key] = nullptr;
    else
        m_byKey.erase(key);
    m_cells.erase(at);
    if (m_cells.empty())
        clear();
}

void NotedCells::clear()
{
    m_cells.clear();
    m_reported = decltype(m_reported)();
    // Its buckets go with it: the next round may note a few cells.
    m_byKey = decltype(m_byKey)();
    m_flat = decltype(m_flat)();
}

// ---- keys

void TReaderIndex::buildKeys()
{
    m_shapes = m_owner.elementShapes();
    uint32_t next = 0;
    for (const auto& [params, channels] : m_shapes) {
        m_cellKeyBase.push_back(next);
        next += params * channels;
    }
    m_cellKeyBase.push_back(next);
    // A read keeps the key in 15 bits, and a reader list a noted cell's key in 24: the memory
    // has some 29,000 cells. A memory grown past that would have its reads judged against other
    // cells' values, silently; it stops here instead, the first time any edit is noted.
    if (next > EditReads::kKeyLimit)
        qFatal("TReaderIndex: %u cells, more than the %u a kept read can key", next, EditReads::kKeyLimit);
    m_readCells.resize(next / 64 + 1);
    m_readersNear.resize(next / kReadersNear + 1);
}

uint32_t TReaderIndex::cellKey(const IndexedCell& cell)
{
    if (m_cellKeyBase.empty())
        buildKeys();
    const auto [element, param, channel] = cell;
    if (element < 0 || size_t(element) >= m_shapes.size())
        return kNoCellKey;
    const auto [params, channels] = m_shapes[size_t(element)];
    if (param < 0 || channel < 0 || uint32_t(param) >= params || uint32_t(channel) >= channels)
        return kNoCellKey;
    return m_cellKeyBase[size_t(element)] + uint32_t(channel) * params + uint32_t(param);
}

IndexedCell TReaderIndex::cellOfKey(uint32_t key)
{
    const auto next = std::upper_bound(m_cellKeyBase.begin(), m_cellKeyBase.end(), key);
    const int element = int(next - m_cellKeyBase.begin()) - 1;
    const uint32_t bit = key - m_cellKeyBase[size_t(element)];
    const uint32_t params = m_shapes[size_t(element)].first;
    return {element, int(bit % params), int(bit / params)};
}

// ---- records

const NotedCell* TReaderIndex::latest(const IndexedCell& cell) const
{
    if (const auto later = m_later.find(cell); later != m_later.end())
        return &later->second;
    if (const auto earlier = m_earlier.find(cell); earlier != m_earlier.end())
        return &earlier->second;
    return nullptr;
}

const std::vector<NotedCell::RuleValue>* TReaderIndex::ruleValues(bool later, const IndexedCell& cell) const
{
    const NotedCells& cells = later ? m_later : m_earlier;
    const auto found = cells.find(cell);
    return found == cells.end() ? nullptr : &found->second.ruleValues;
}

void TReaderIndex::addRuleValues(const std::vector<std::pair<IndexedCell, int32_t>>& values)
{
    if (values.empty())
        return;
    ++m_edits;
    for (const auto& [cell, value] : values) {
        for (NotedCells* cells : {&m_later, &m_earlier}) {
            if (cells->contains(cell)) {
                cells->change(cell, [&, reported = value](NotedCell& noted) {
                    noted.edit = m_edits;
                    noted.addRuleValue(reported, m_edits);
                    noted.recalled = true;
                });
                break;
            }
        }
    }
}

void TReaderIndex::takeRuleValues(const IndexedCell& cell, size_t count)
{
    for (NotedCells* cells : {&m_earlier, &m_later}) {
        if (count == 0 || !cells->contains(cell))
            continue;
        cells->change(cell, [&](NotedCell& noted) {
            const size_t taken = std::min(count, noted.ruleValues.size());
            noted.ruleValues.erase(noted.ruleValues.begin(), noted.ruleValues.begin() + std::ptrdiff_t(taken));
            count -= count == SIZE_MAX ? 0 : taken;
        });
    }
}

void TReaderIndex::noteEdit(const std::vector<Write>& writes, const std::vector<uint64_t>* reads,
                            const std::vector<uint32_t>* kept)
{
    ++m_edits;
    if (!reads) {
        // Any change crosses what it wrote: a walk left would judge it by reads it no longer
        // keeps.
        finish();
        for (const Write& write : writes) {
            noteWrite(write, nullptr, nullptr);
            m_readingAny.insert(write.cell);
        }
        return;
    }
    std::vector<uint32_t> written;
    written.reserve(writes.size());
    for (const Write& write : writes) {
        noteWrite(write, reads, kept);
        written.push_back(cellKey(write.cell));
    }
    list(std::move(written), *reads);
    sweep();
}

void TReaderIndex::noteWrite(const Write& write, const std::vector<uint64_t>* reads, const std::vector<uint32_t>* kept)
{
    // A cell the rules put back that the open round's edits wrote, and none since: its new record
    // starts as that write left it (sent, by that edit, with its reads), or a crossing would take
    // a cell the editor sent for one it never did. A rule write still awaiting its report there
    // stays the earlier record's alone: the new one has no writer, so that no report of the edit
    // is counted before it comes.
    const NotedCell* before = nullptr;
    if (!write.sent && !write.ruleWrote && !m_later.contains(write.cell)) {
        if (const auto found = m_earlier.find(write.cell); found != m_earlier.end())
            before = &found->second;
    }
    m_later.change(write.cell, [&](NotedCell& noted) {
        if (before) {
            noted.sent = before->sent;
            noted.edit = before->sent || before->ruleValues.empty() ? before->edit : 0;
            noted.recalled = before->recalled;
            noted.paired = before->paired;
            noted.reads = before->reads;
            noted.readsAny = before->readsAny;
        }
        // A cell the rules changed and put back is no write the console reports: it stays the
        // last writer's (none, for a new record), whose reports it waits for.
        if (write.sent || write.ruleWrote) {
            // A recall's value stands last only to place the reports of the writes before it;
            // the console reports nothing of a recall. Kept under a later write, it would await a
            // report that never comes, and the round's end would ask for the cell.
            if (noted.recalled && !noted.ruleValues.empty())
                noted.ruleValues.pop_back();
            noted.edit = m_edits;
            noted.recalled = false;
            noted.paired = write.paired;
        }
        // The reads it kept are replaced: the walk left may not have judged them.
        if (write.sent)
            forgetReader(cellKey(write.cell), noted, reads);
        writeNoted(noted, write.sent, reads, kept, write.value, write.ruleWrote);
    });
}

void TReaderIndex::forget(const IndexedCell& cell)
{
    finish();
    for (NotedCells* cells : {&m_later, &m_earlier}) {
        if (const auto found = cells->find(cell); found != cells->end()) {
            forgetReader(cellKey(cell), found->second, nullptr);
            cells->erase(found);
        }
    }
}

void TReaderIndex::fence()
{
    finish();
    // The earlier generation is empty: a round is fenced only while none is open, and every
    // round's end empties it (endRound, after unfence for a round lost). The records change hands
    // whole (a long session without rests notes some 22,000 cells, which took 20 ms one by one).
    Q_ASSERT(m_earlier.empty());
    m_earlier.swap(m_later);
    m_later.clear();
}

void TReaderIndex::unfence()
{
    finish();
    for (const auto& [cell, noted] : m_earlier) {
        const auto later = m_later.find(cell);
        NotedCell both = later == m_later.end() ? noted : laidOver(noted, later->second);
        m_later.change(cell, [&](NotedCell& record) { record = std::move(both); });
    }
}

void TReaderIndex::endRound()
{
    finish();
    m_earlier.clear();
    indexReads();
}

void TReaderIndex::clear()
{
    m_walkLeft.reset();
    m_walkIsLeft.store(false, std::memory_order_release);
    m_later.clear();
    m_earlier.clear();
    forgetReads();
}

void TReaderIndex::indexReads()
{
    finish();
    forgetReads();
    for (const NotedCells* cells : {&m_later, &m_earlier}) {
        for (const auto& [written, noted] : *cells) {
            if (noted.readsAny)
                m_readingAny.insert(written);
            list({cellKey(written)}, workedReads(noted.reads));
        }
    }
}

void TReaderIndex::forgetReads()
{
    finish();
    std::fill(m_readCells.begin(), m_readCells.end(), 0);
    for (std::vector<uint32_t>& readers : m_readersNear)
        readers = std::vector<uint32_t>();
    m_readerEntries = 0;
    m_readerEntriesStale = 0;
    m_relistNear = SIZE_MAX;
    m_readingAny.clear();
}

// ---- the lists

std::vector<std::pair<IndexedCell, const NotedCell*>> TReaderIndex::readersOtherwise(const IndexedCell& cell,
                                                                                   int32_t value)
{
    std::vector<std::pair<IndexedCell, const NotedCell*>> readers;
    const auto add = [&](uint32_t reader) {
        for (const NotedCells* cells : {&m_later, &m_earlier}) {
            if (const NotedCell* noted = cells->atKey(reader); noted && readOtherwise(*noted, cellKey(cell), value))
                readers.emplace_back(cellOfKey(reader), noted);
        }
    };
    if (const uint32_t key = cellKey(cell); isMarkedRead(key)) {
        for (const uint32_t entry : m_readersNear[key / kReadersNear]) {
            if (entry & nearBit(key))
                add(readerOf(entry));
        }
    }
    for (const IndexedCell& any : m_readingAny)
        add(cellKey(any));
    return readers;
}

bool TReaderIndex::isMarkedRead(uint32_t key) const
{
    return key != kNoCellKey && key / 64 < m_readCells.size() && (m_readCells[key / 64] >> (key % 64) & 1) != 0;
}

void TReaderIndex::list(std::vector<uint32_t> written, const std::vector<uint64_t>& reads)
{
    for (const uint64_t read : reads)
        m_readCells[readKey(read) / 64] |= uint64_t(1) << (readKey(read) % 64);
    std::sort(written.begin(), written.end());
    written.erase(std::unique(written.begin(), written.end()), written.end());
    if (!written.empty() && written.back() == kNoCellKey)
        written.pop_back();
    // An edit's rules may write a hundred cells, all with the edit's reads: each list takes them
    // in one pass from its end, not one insert (and a move of the rest) each. A walk left halfway
    // through a list goes on by key: entries added do not move it.
    if (written.empty())
        return;
    for (auto run = reads.begin(); run != reads.end();) {
        const uint32_t near = readKey(*run) / kReadersNear;
        uint32_t bits = 0;
        for (; run != reads.end() && readKey(*run) / kReadersNear == near; ++run)
            bits |= nearBit(readKey(*run));
        std::vector<uint32_t>& readers = m_readersNear[near];
        size_t added = 0;
        auto listed = readers.begin();
        for (const uint32_t key : written) {
            listed = written.size() == 1 ? std::lower_bound(listed, readers.end(), readerEntry(key, 0))
                                         : std::find_if(listed, readers.end(),
                                                        [key](uint32_t entry) { return readerOf(entry) >= key; });
            if (listed != readers.end() && readerOf(*listed) == key)
                *listed |= bits;
            else
                ++added;
        }
        if (added == 0)
            continue;
        m_readerEntries += added;
        size_t from = readers.size();
        // A quarter to spare, not as much again: thousands of lists grow an entry at a time.
        if (const size_t need = readers.size() + added; need > readers.capacity())
            readers.reserve(need + need / 4);
        readers.resize(readers.size() + added);
        size_t to = readers.size();
        for (auto key = written.rbegin(); key != written.rend(); ++key) {
            while (from > 0 && readerOf(readers[from - 1]) > *key)
                readers[--to] = readers[--from];
            if (from > 0 && readerOf(readers[from - 1]) == *key)
                continue; // listed already, its bits set above
            readers[--to] = readerEntry(*key, bits);
        }
    }
}

void TReaderIndex::forgetReader(uint32_t written, const NotedCell& noted, const std::vector<uint64_t>* readsNext)
{
    // A walk a report left may not have judged the reads about to go: the cell is in doubt as
    // if they had read another value (an edit between two parts of a walk costs a request or two).
    if (m_walkLeft && written != kNoCellKey && (noted.readsAny || !noted.reads.empty())
        && !m_walkLeft->isPassed(written)) {
        m_walkLeft->pass(written);
        const IndexedCell cell = cellOfKey(written);
        if (!m_owner.isInDoubt(cell)) {
            m_owner.putInDoubt(cell);
            m_walkLeft->left.push_back({written, std::nullopt});
        }
    }
    // Where no other record of the cell reads, its entries read nothing now: a walk passes over
    // them at the cost of a bit, not of a look at the reads. The sweep drops them. Those of the
    // runs the reads that follow (readsNext) read again keep their bits: most edits of a cell
    // read where the last one did.
    const NotedCell* later = m_later.atKey(written);
    const NotedCell* earlier = m_earlier.atKey(written);
    const bool alone = written != kNoCellKey && (!later || later == &noted) && (!earlier || earlier == &noted);
    uint32_t lastNear = kNoCellKey;
    auto next = readsNext ? readsNext->begin() : std::vector<uint64_t>::const_iterator();
    forEachRead(noted.reads, [&](uint32_t key, int32_t) {
        if (key / kReadersNear == lastNear)
            return;
        lastNear = key / kReadersNear;
        ++m_readerEntriesStale;
        if (!alone)
            return;
        if (readsNext) {
            while (next != readsNext->end() && readKey(*next) / kReadersNear < lastNear)
                ++next;
            if (next != readsNext->end() && readKey(*next) / kReadersNear == lastNear)
                return;
        }
        std::vector<uint32_t>& readers = m_readersNear[lastNear];
        const auto entry = std::lower_bound(readers.begin(), readers.end(), readerEntry(written, 0));
        if (entry != readers.end() && readerOf(*entry) == written)
            *entry = readerEntry(written, 0);
    });
}

void TReaderIndex::sweep()
{
    // Counted stale is at least as many as are: once they may be a quarter of the rest, a sweep
    // drops from the lists the noted cells that no longer read near them, and fits each list to
    // its size. It looks at a bounded number of entries at each edit, so that no edit holds the
    // mutex, which the MIDI thread waits on, for long: made again at once, 100,000 entries took
    // 29 ms. Entries that went stale during the sweep may stand in lists it had passed; a walk
    // left halfway through a list goes on by key, which entries dropped do not move.
    if (m_relistNear == SIZE_MAX) {
        const size_t listed = m_readerEntries - std::min(m_readerEntries, m_readerEntriesStale);
        if (m_readerEntriesStale <= listed / 4 + kReaderEntriesSpare)
            return;
        m_relistNear = 0;
        m_relistAt = 0;
        m_staleBeforeRelist = m_readerEntriesStale;
    }
    // The bits of the run's cells the noted cell's reads still keep.
    const auto readsNear = [&](uint32_t reader, uint32_t near) {
        uint32_t bits = 0;
        for (const NotedCells* cells : {&m_later, &m_earlier}) {
            if (const NotedCell* noted = cells->atKey(reader)) {
                forEachKeyFrom(noted->reads, near * kReadersNear, [&](uint32_t key) {
                    if (key / kReadersNear != near)
                        return false;
                    bits |= nearBit(key);
                    return true;
                });
            }
        }
        return bits;
    };
    size_t looked = 0;
    while (m_relistNear < m_readersNear.size() && looked < kRelistEntriesAtOnce) {
        std::vector<uint32_t>& readers = m_readersNear[m_relistNear];
        size_t kept = m_relistAt;
        size_t at = m_relistAt;
        for (; at < readers.size() && looked < kRelistEntriesAtOnce; ++at, ++looked) {
            if (const uint32_t bits = readsNear(readerOf(readers[at]), uint32_t(m_relistNear)))
                readers[kept++] = readerEntry(readerOf(readers[at]), bits);
        }
        m_readerEntries -= at - kept;
        readers.erase(readers.begin() + std::ptrdiff_t(kept), readers.begin() + std::ptrdiff_t(at));
        m_relistAt = kept;
        if (m_relistAt < readers.size())
            break;
        readers.shrink_to_fit();
        ++m_relistNear;
        m_relistAt = 0;
        ++looked;
    }
    if (m_relistNear < m_readersNear.size())
        return;
    m_relistNear = SIZE_MAX;
    m_readerEntriesStale -= std::min(m_readerEntriesStale, m_staleBeforeRelist);
}

// ---- the walk

void TReaderIndex::cross(const std::vector<std::pair<IndexedCell, std::optional<int32_t>>>& changed,
                         const std::set<IndexedCell>& settled, size_t budget, bool held)
{
    // The editor's rules worked from the value the editor held when it edited; the console's
    // from the value it held when the edit arrived, which may have been this one. An edit that
    // read the cell with this value, or did not read it, ran the same at both ends as far as the
    // cell goes: the cells it wrote are in doubt only when it read another value there. An edit
    // whose reads were not recorded may have read any. So may an edit that read a cell such an
    // edit wrote, with any value: the console may have held another there when it ran it. A cell
    // already in doubt passes nothing on: its readers so far were put in doubt with it, and its
    // answer judges those since.
    if (!held)
        finish();
    if (changed.empty())
        return;
    // The noted cells crossed in this walk, and those settled, by key: a reader met again in
    // another list costs a bit, not a look at its reads. Most readers read the cell with the
    // value it holds: they are passed over before any cell is made of their key.
    const uint32_t first = cellKey(changed.front().first);
    Walk walk;
    if (m_walkLeft)
        walk = std::move(*m_walkLeft);
    else
        walk.passed.assign(m_cellKeyBase.back() / 64 + 1, 0);
    m_walkLeft.reset();
    for (const IndexedCell& cell : settled) {
        if (const uint32_t key = cellKey(cell); key != kNoCellKey)
            walk.pass(key);
    }
    walk.left.reserve(changed.size());
    for (const auto& [cell, value] : changed)
        walk.left.push_back({cellKey(cell), value});
    for (const IndexedCell& written : m_readingAny) {
        if (const uint32_t key = cellKey(written); key != kNoCellKey && !walk.isPassed(key)) {
            const NotedCell* later = m_later.atKey(key);
            const NotedCell* earlier = m_earlier.atKey(key);
            readerInDoubt(walk, key,
                          later && readOtherwise(*later, first, std::nullopt)       ? later
                          : earlier && readOtherwise(*earlier, first, std::nullopt) ? earlier
                                                                                     : nullptr);
        }
    }
    m_readingAny.clear(); // in doubt now, every one
    if (!held && this->walk(walk, budget))
        return;
    m_walkLeft = std::move(walk);
    m_walkIsLeft.store(true, std::memory_order_release);
}

void TReaderIndex::readerInDoubt(Walk& walk, uint32_t key, const NotedCell* otherwise)
{
    // otherwise: the record of the reader that read the cell with another value than held.
    if (!otherwise)
        return;
    walk.pass(key);
    const IndexedCell written = cellOfKey(key);
    if (m_owner.isInDoubt(written))
        return;
    // A write the console has answered holds there what it holds here: only the edits that
    // read another value before it may have met the console's value.
    if (!otherwise->sent && otherwise->ruleValues.empty()) {
        walk.left.push_back({key, m_owner.heldValue(written)});
        return;
    }
    m_owner.putInDoubt(written);
    walk.left.push_back({key, std::nullopt});
}

bool TReaderIndex::walk(Walk& walk, size_t budget)
{
    size_t work = 0;
    while (!walk.left.empty()) {
        if (work >= budget)
            return false;
        const auto [read, held, from] = walk.left.back();
        walk.left.pop_back();
        if (!isMarkedRead(read))
            continue;
        // Judged by any value, a reader was judged by every value.
        if (m_walkedInMessage && !from) {
            const auto [walked, added] = m_walkedInMessage->try_emplace(read, held);
            if (!added && (!walked->second || walked->second == held))
                continue;
            walked->second = held;
        }
        // A list left halfway goes on from the reader it had reached, by key: entries made or
        // dropped since do not move it.
        const std::vector<uint32_t>& readers = m_readersNear[read / kReadersNear];
        for (auto at = from ? std::lower_bound(readers.begin(), readers.end(), readerEntry(*from, 0)) : readers.begin();
             at != readers.end(); ++at) {
            if (work >= budget) {
                walk.left.push_back({read, held, readerOf(*at)});
                return false;
            }
            ++work;
            const uint32_t entry = *at;
            if (!(entry & nearBit(read)))
                continue;
            const uint32_t reader = readerOf(entry);
            if (walk.isPassed(reader))
                continue;
            work += kReaderLookWork;
            const NotedCell* later = m_later.atKey(reader);
            const NotedCell* earlier = m_earlier.atKey(reader);
            const std::optional<int32_t> laterRead = later ? valueRead(*later, read) : std::nullopt;
            const std::optional<int32_t> earlierRead = earlier ? valueRead(*earlier, read) : std::nullopt;
            if (!laterRead && !earlierRead)
                continue;
            work += kReaderDoubtWork;
            readerInDoubt(walk, reader,
                          later && readOtherwise(*later, laterRead, held)         ? later
                          : earlier && readOtherwise(*earlier, earlierRead, held) ? earlier
                                                                                    : nullptr);
        }
    }
    return true;
}

bool TReaderIndex::walkOn(size_t budget)
{
    if (!m_walkLeft)
        return true;
    if (!walk(*m_walkLeft, budget))
        return false;
    m_walkLeft.reset();
    m_walkIsLeft.store(false, std::memory_order_release);
    m_owner.readerWalkEnded();
    return true;
}

void TReaderIndex::passOver(const std::set<IndexedCell>& cells)
{
    if (!m_walkLeft)
        return;
    for (const IndexedCell& cell : cells) {
        if (const uint32_t key = cellKey(cell); key != kNoCellKey)
            m_walkLeft->pass(key);
    }
}

TReaderIndex::Size TReaderIndex::size() const
{
    Size size;
    for (const NotedCells* cells : {&m_later, &m_earlier}) {
        size.notedCells += cells->size();
        size.bytes += treeNodeBytes(cells->cells()) + cells->indexBytes();
        for (const auto& [cell, noted] : *cells) {
            size.reads += noted.reads.empty() ? 0 : noted.reads[0];
            size.bytes += noted.reads.capacity() * sizeof(uint32_t) + noted.ruleValues.capacity() * sizeof(NotedCell::RuleValue);
        }
    }
    size.bytes += m_readCells.capacity() * sizeof(uint64_t) + m_cellKeyBase.capacity() * sizeof(uint32_t)
        + m_shapes.capacity() * sizeof(m_shapes[0]);
    for (const std::vector<uint32_t>& readers : m_readersNear)
        size.bytes += sizeof readers + readers.capacity() * sizeof(uint32_t);
    size.readingAny = m_readingAny.size();
    size.listed = m_readerEntries;
    size.bytes += treeNodeBytes(m_readingAny);
    return size;
}
