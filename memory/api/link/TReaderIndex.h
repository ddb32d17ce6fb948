#pragma once
// The records of the cells the editor wrote while online and the console is not yet known to
// hold as the editor does (the noted cells), with an index of which noted cells read each cell of
// the memory, and the walk over it that finds the noted cells a console change puts in doubt.
// The round protocol (TMemAPIConfirm.cpp) decides what is in doubt and asked for; this unit only
// keeps what was written from what, and walks it.
//
// Owner and threads: one member of TMemAPI. Every call is made under the API mutex, except
// isWalkLeft(), which the MIDI thread asks without it to know whether to take the mutex again.
// The owner answers through IReaderIndexOwner, under the same hold of the mutex.
//
// Two generations of records: those written since the last round was asked for (later), and
// those written before the open round (earlier), which the round's last answer ends.
//
// The walk: a console change of a cell puts in doubt the noted cells whose edits read another
// value there (cross), and then those whose edits read a cell in doubt, and so on. A walk may be
// left half-way (within a budget of work) and walked on in later holds of the mutex (walkOn):
// an edit waits for a part of a long walk at the most. The unit keeps the walk right by itself:
//   - every entry point that changes what a walk judges by (the generations, the reads, the
//     lists) first finishes the walk left, except those made for every edit, which patch it:
//     - noteEdit, where it has the edit's reads: a sent cell's reads are replaced, and a reader
//       whose reads are replaced before the walk judged them is put in doubt as if it had read
//       another value (an edit between two parts of a walk costs a request or two); a rule write
//       merges its reads into those kept, with no patch: merging drops no read (a cell read with
//       two values is kept as read with several), it only adds reads of the values held now;
//     - noteEdit's listing and the sweep that follows it add and drop list entries: a list left
//       half-way goes on by key from the reader it reached, which neither moves;
//   - rule values (addRuleValues, takeRuleValues) may change between parts: a walk judges by
//     those it finds.
// The reports: the console reports the cells its rules write in the order it took the edits. The
// index counts, for each edit, the records it wrote last whose rule writes the reports have all
// taken (hasReportOf); the count follows every change of a record, made in one place
// (NotedCells::change), and every record that goes.
// What the walk puts in doubt goes to the owner (putInDoubt); once a walk left is done, the owner
// hears of it (readerWalkEnded).

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class TReaderIndex;

using IndexedCell = std::tuple<int, int, int>; // element, parameter, channel

// What the index asks of the memory API, under the API mutex.
class IReaderIndexOwner
{
public:
    virtual ~IReaderIndexOwner() = default;
    // The memory's elements, each as parameters and channels (0, 0: none there).
    virtual std::vector<std::pair<uint32_t, uint32_t>> elementShapes() = 0;
    // The value the editor's memory holds in a cell.
    virtual int32_t heldValue(const IndexedCell& cell) = 0;
    // Whether a cell is in doubt already (to be asked for, or asked by the open round).
    virtual bool isInDoubt(const IndexedCell& cell) = 0;
    // A cell the walk found in doubt: to be asked for.
    virtual void putInDoubt(const IndexedCell& cell) = 0;
    // A walk left by a report has been walked to its end.
    virtual void readerWalkEnded() = 0;
};

// A cell the editor wrote: whether it sent it or only its rules wrote it last, the cells the
// edits that wrote it read with the values they read (EditReads, kept), or any when they were not
// recorded, and the values its rules wrote there that the console has not reported back, oldest
// first.
struct NotedCell
{
    // The values a cell's rules wrote that are kept to place its reports by: a report of an older
    // one is taken as any report is. Edits faster than the console's wire leave its reports
    // behind: a cell most edits write (the solo kind while solo keys are pressed) had a hundred
    // writes on their way after 400 edits, and with fewer kept a report matched a later write of
    // the same value and the next report matched none. Reports take the values away as they come.
    static constexpr size_t kRuleValuesKept = 1024;
    // A rule's write still to be reported: its value, and the edit that made it (a record is
    // written by many edits, and keeps the reads of them all).
    struct RuleValue
    {
        int32_t value = 0;
        uint32_t edit = 0;
        bool operator==(const RuleValue&) const = default;
    };
    bool sent = false;
    bool readsAny = false;
    // Which edit wrote the cell last, counted from the first the index noted: the reports of the
    // console's rule writes come in the order of the edits.
    uint32_t edit = 0;
    // Its latest write is a recall's, which the console never reports.
    bool recalled = false;
    // Sent last by a pairing, which the console runs on its own memory and never reports: what
    // the editor stored there is no sign of what the console holds.
    bool paired = false;
    std::vector<uint32_t> reads;
    std::vector<RuleValue> ruleValues;
    // A rule's write to be reported, the oldest dropped once kRuleValuesKept are kept.
    void addRuleValue(int32_t value, uint32_t byEdit)
    {
        if (ruleValues.size() == kRuleValuesKept)
            ruleValues.erase(ruleValues.begin());
        ruleValues.push_back({value, byEdit});
    }
};

// One generation of noted cells, by cell, and by key for the walks, which run under the API mutex
// for each console change: a look-up there is a load, not a tree walk. Read-only outside the index.
class NotedCells
{
public:
    using Map = std::map<IndexedCell, NotedCell>;
    explicit NotedCells(TReaderIndex& index) : m_index(index) {}
    const NotedCell* atKey(uint32_t key) const
    {
        if (!m_flat.empty())
            return key < m_flat.size() ? m_flat[key] : nullptr;
        const auto found = m_byKey.find(key);
        return found == m_byKey.end() ? nullptr : found->second;
    }
    Map::const_iterator find(const IndexedCell& cell) const { return m_cells.find(cell); }
    bool contains(const IndexedCell& cell) const { return m_cells.contains(cell); }
    Map::const_iterator begin() const { return m_cells.begin(); }
    Map::const_iterator end() const { return m_cells.end(); }
    bool empty() const { return m_cells.empty(); }
    size_t size() const { return m_cells.size(); }
    const Map& cells() const { return m_cells; }
    // Whether a record the edit wrote last, not sent, awaits the report of no rule write.
    bool hasReportOf(uint32_t edit) const { return m_reported.contains(edit); }
    // The hashed index: its buckets, and a node of a key, its cell and the link; or the index by
    // key. An empty one allocates nothing.
    size_t indexBytes() const
    {
        return (m_byKey.bucket_count() > 1 ? m_byKey.bucket_count() * sizeof(void*) + m_byKey.size() * 32 : 0)
            + m_flat.capacity() * sizeof(NotedCell*);
    }

private:
    friend class TReaderIndex;
    Map::iterator find(const IndexedCell& cell) { return m_cells.find(cell); }
    Map::iterator end() { return m_cells.end(); }
    // The record of a cell, made if there is none, changed by change(record): the only way a
    // record changes, so that the count of those reported follows it.
    template <typename Change>
    void change(const IndexedCell& cell, Change change)
    {
        const auto [at, added] = m_cells.try_emplace(cell);
        if (added)
            index(at);
        else
            countReported(at->second, false);
        change(at->second);
        countReported(at->second, true);
    }
    void erase(Map::iterator at);
    void clear();
    // The records and their index change hands: the nodes stay where they are.
    void swap(NotedCells& other)
    {
        m_cells.swap(other.m_cells);
        m_byKey.swap(other.m_byKey);
        m_flat.swap(other.m_flat);
        m_reported.swap(other.m_reported);
    }
    void index(Map::iterator at);
    void countReported(const NotedCell& noted, bool add);

    TReaderIndex& m_index;
    Map m_cells;
    // In proportion to the cells while a session notes few; once it notes thousands, a slot for
    // every cell of the memory instead: a look-up there is one load, where a walk over the reader
    // lists makes thousands.
    std::unordered_map<uint32_t, NotedCell*> m_byKey;
    std::vector<NotedCell*> m_flat;
    // For each edit (by its number) with any, its records reported: last written by it, not sent,
    // no rule value left. A report judges the edits before its write by them, for every report:
    // counted, so that no report looks at every record of a long session.
    std::unordered_map<uint32_t, uint32_t> m_reported;
};

class TReaderIndex
{
public:
    explicit TReaderIndex(IReaderIndexOwner& owner) : m_owner(owner) {}
    TReaderIndex(const TReaderIndex&) = delete;
    TReaderIndex& operator=(const TReaderIndex&) = delete;

    // The key of an address the memory has no cell at: no edit read it.
    static constexpr uint32_t kNoCellKey = UINT32_MAX;
    // A cell's place among all cells of the memory, element by element, and back.
    uint32_t cellKey(const IndexedCell& cell);
    IndexedCell cellOfKey(uint32_t key);

    // The records, read-only.
    const NotedCells& later() const { return m_later; }
    const NotedCells& earlier() const { return m_earlier; }
    // The latest record of a cell, the later generation's first.
    const NotedCell* latest(const IndexedCell& cell) const;
    // The noted cells whose edits read the cell with another value than the one given, or whose
    // reads were not recorded, each with its record in either generation that did; by the reader
    // lists, not a look at every record.
    std::vector<std::pair<IndexedCell, const NotedCell*>> readersOtherwise(const IndexedCell& cell, int32_t value);
    // The rule values of a cell's record in a generation, to place the console's reports by;
    // null when it has none.
    const std::vector<NotedCell::RuleValue>* ruleValues(bool later, const IndexedCell& cell) const;
    // Rule values the console reports, each added to its cell's latest record (it has one) as if
    // one edit's rules had written them last.
    void addRuleValues(const std::vector<std::pair<IndexedCell, int32_t>>& values);
    // A report of the cell placed: its first `count` rule values, the earlier generation's before
    // the later's, are taken (SIZE_MAX: every one).
    void takeRuleValues(const IndexedCell& cell, size_t count);
    // Whether a report of a rule write of the edit has come: a record it wrote last, in either
    // generation, not sent, awaits the report of no rule write. Counted, not looked for.
    bool hasReportOf(uint32_t edit) const { return m_later.hasReportOf(edit) || m_earlier.hasReportOf(edit); }

    // ---- an edit
    // A cell an edit wrote: sent, it goes out as it is written, and the reads its record kept so
    // far are replaced; ruleWrote, the console's rule writes it too and reports `value`; neither,
    // the rules changed it and put it back, which the console reports nothing of: the record stays
    // as its last write left it (sent or awaiting reports) and only adds the reads; made after a
    // round went out, it starts from the earlier generation's record.
    struct Write
    {
        IndexedCell cell;
        bool sent = false;
        int32_t value = 0;
        bool ruleWrote = false;
        // Sent as a pairing's copy (NotedCell::paired).
        bool paired = false;
    };
    // The cells an edit wrote, in order, into the later generation, by an edit whose reads are
    // given (worked, sorted), those reads kept already (kept): each written cell is listed among
    // the readers of the cells read, all in one pass, and a few entries of the sweep follow. This
    // patches the walk left, if any, rather than finish it. reads none: the edit's reads were not
    // recorded, and any change crosses what it wrote; the walk left is finished first.
    void noteEdit(const std::vector<Write>& writes, const std::vector<uint64_t>* reads,
                  const std::vector<uint32_t>* kept);
    // A few entries' worth of the sweep that drops stale list entries, once they may be many
    // (noteEdit sweeps as well).
    void sweep();

    // ---- changes of the records as a whole (these finish the walk left first)
    // A cell the console holds as the editor does: its records go.
    void forget(const IndexedCell& cell);
    // A round goes out: the later generation becomes the earlier. The earlier is empty then: a
    // round's end (a check's too) empties it, and only one round is open at a time.
    void fence();
    // The open round is lost: its records are laid under the later ones, as written before them.
    void unfence();
    // The open round ended: its records go, and the lists are made again from those left.
    void endRound();
    // Offline: nothing is kept, and no walk goes on.
    void clear();
    // Whatever else must look at the records first finishes the walk left.
    void finish() { walkOn(SIZE_MAX); }

    // ---- the walk
    // A console change: the cells, each with the value the console holds there (none: any), and
    // the cells `settled` that the console holds as the editor does (none of their readers is put
    // in doubt through them). The walk takes at most `budget` entries' work now; what is left is
    // walked on by walkOn. Any walk left before is taken into this one.
    // held: the walk is neither begun nor the walk left finished first; a row of answers makes
    // one walk of all its crossings, once the row is taken (walkOn).
    void cross(const std::vector<std::pair<IndexedCell, std::optional<int32_t>>>& changed,
               const std::set<IndexedCell>& settled, size_t budget, bool held = false);
    // Walks on the walk left, about `budget` entries' work: true once none is left.
    bool walkOn(size_t budget);
    // Whether a walk is left; under the mutex, and from any thread without it.
    bool hasWalkLeft() const { return m_walkLeft.has_value(); }
    bool isWalkLeft() const { return m_walkIsLeft.load(std::memory_order_acquire); }
    // The walk left will not put these cells in doubt, nor pass on through them.
    void passOver(const std::set<IndexedCell>& cells);
    // While one console message is taken cell by cell, the cells whose readers a walk has judged
    // with the value they were judged by (none: any): the same walk again would change nothing.
    class MessageScope
    {
    public:
        explicit MessageScope(TReaderIndex& index) : m_index(index), m_before(index.m_walkedInMessage)
        {
            m_index.m_walkedInMessage = &m_walked;
        }
        ~MessageScope() { m_index.m_walkedInMessage = m_before; }
        MessageScope(const MessageScope&) = delete;
        MessageScope& operator=(const MessageScope&) = delete;

    private:
        TReaderIndex& m_index;
        std::unordered_map<uint32_t, std::optional<int32_t>>* m_before;
        std::unordered_map<uint32_t, std::optional<int32_t>> m_walked;
    };

    // ---- what the records hold
    // Calls each(cell) for every noted cell, earlier and later, and every cell a noted cell read.
    template <typename Each>
    void forEachWatchedCell(Each each)
    {
        for (const NotedCells* cells : {&m_later, &m_earlier}) {
            for (const auto& [cell, noted] : *cells)
                each(cell);
        }
        forEachReadCell([&](uint32_t key) { each(cellOfKey(key)); });
    }
    struct Size
    {
        size_t notedCells = 0;
        size_t reads = 0;
        size_t readingAny = 0;
        size_t listed = 0; // entries of the reader lists
        size_t bytes = 0;
    };
    Size size() const;

private:
    friend class NotedCells;
    // A walk over the reader lists: the cells (by key) whose readers are still to be judged, with
    // the value the console holds there (none: any), and the noted cells it passed, a bit a key.
    struct Walk
    {
        struct Step
        {
            uint32_t key;
            std::optional<int32_t> held;
            std::optional<uint32_t> resumeAt = {}; // the reader its list was left at, halfway
        };
        std::vector<Step> left;
        std::vector<uint64_t> passed;
        bool isPassed(uint32_t key) const { return (passed[key / 64] >> (key % 64)) & 1; }
        void pass(uint32_t key) { passed[key / 64] |= uint64_t(1) << (key % 64); }
    };
    void buildKeys();
    template <typename Each>
    void forEachReadCell(Each each) const
    {
        for (uint32_t word = 0; word < m_readCells.size(); ++word) {
            for (uint64_t bits = m_readCells[word]; bits != 0; bits &= bits - 1)
                each(word * 64 + uint32_t(std::countr_zero(bits)));
        }
    }
    bool isMarkedRead(uint32_t key) const;
    void noteWrite(const Write& write, const std::vector<uint64_t>* reads, const std::vector<uint32_t>* kept);
    // The cells written (by key) read these cells (worked, sorted): listed as their readers.
    void list(std::vector<uint32_t> written, const std::vector<uint64_t>& reads);
    // The noted cell of the key in doubt, given the record that read another value (none: not).
    void readerInDoubt(Walk& walk, uint32_t key, const NotedCell* otherwise);
    bool walk(Walk& walk, size_t budget);
    // A noted cell's entries in the lists stand for reads no longer kept: it is forgotten, or its
    // reads are about to be replaced by readsNext.
    void forgetReader(uint32_t written, const NotedCell& noted, const std::vector<uint64_t>* readsNext);
    void forgetReads();
    void indexReads();

    IReaderIndexOwner& m_owner;
    NotedCells m_later{*this};
    NotedCells m_earlier{*this};
    std::vector<uint32_t> m_cellKeyBase; // the first key of each element's cells, and the end
    std::vector<std::pair<uint32_t, uint32_t>> m_shapes; // each element's parameters and channels
    // Which noted cells read a cell: one bit a cell (by key), set for each cell a noted cell was
    // read from, until a round ends; and for each run of neighbouring cells, the keys of the noted
    // cells that read any of them, sorted, each with a bit for each cell of the run it read.
    // Entries of cells noted no longer, or no longer reading there, are skipped, and dropped when
    // a round ends or once they may be a quarter of the rest. A long session at the editor alone
    // notes hundreds of thousands of reads: a list for each cell read would take more room than
    // the reads. And the noted cells that may have read any.
    std::vector<uint64_t> m_readCells;
    std::vector<std::vector<uint32_t>> m_readersNear;
    size_t m_readerEntries = 0;      // in m_readersNear
    size_t m_readerEntriesStale = 0; // of them, at most, that no longer stand for reads kept
    // The sweep: the list it is in (none: no sweep), the entry it has reached there, and the stale
    // count when it began.
    size_t m_relistNear = SIZE_MAX;
    size_t m_relistAt = 0;
    size_t m_staleBeforeRelist = 0;
    std::set<IndexedCell> m_readingAny;
    uint32_t m_edits = 0; // edits noted
    std::unordered_map<uint32_t, std::optional<int32_t>>* m_walkedInMessage = nullptr;
    // The walk a report began and left; whether there is one, for the MIDI thread without the mutex.
    std::optional<Walk> m_walkLeft;
    std::atomic<bool> m_walkIsLeft{false};
};
