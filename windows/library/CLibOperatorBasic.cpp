/*
 * Carries out the edits of a library list: storing, recalling, swapping, moving, pasting and
 * copying entries. Edits between entries first run checks that change nothing, then take the
 * entries into memory, then write them inside a LibBracket. Swap, move and paste also wrap their
 * writes in an undo group and emit signals afterwards, while copyToRows does neither. The work is
 * done in entry numbers, which numberToRow turns into rows for the signals.
 */
#include "windows/library/CLibOperatorBasic.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TAutomixLibraryPart.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "windows/library/ILibOperatorOwner.h"
#include "windows/library/LibraryUndoObjects.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

CLibOperatorBasic::CLibOperatorBasic(ILibOperatorOwner* list, int kind) : m_kind(kind), m_list(list) {}

CLibOperatorBasic::~CLibOperatorBasic() = default;

void CLibOperatorBasic::setServer(TMemAPIBasic* api)
{
    // Both pointers name the same object. m_api is null when the object is not a full TMemAPI, and
    // a null argument clears both.
    m_server = api;
    m_api = dynamic_cast<TMemAPI*>(api);
}

// ---- target

int CLibOperatorBasic::selectedStrip()
{
    // Used without a test, since hasChannelTarget and currentTarget both deal with a missing
    // server before they call this.
    TMemAPIBasic* api = m_server;
    const int selected = api->getValue(kBackupKeySelect, kKeySelectSelCh, 0);
    // The channel selection holds strips 0-65 only: a remote strip lives in its layer's cell.
    const int layer = api->internalLayer();
    if (layer < KeySelectParam::kFirstRemoteLayer)
        return selected;
    const int remote = layer - KeySelectParam::kFirstRemoteLayer;
    // A remote layer set to the user's channels selects one of them.
    if (api->getValue(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, remote) == SetupRemoteParam::kTargetUserLayer)
        return selected;
    // With remote 2 and a 3 in that layer's cell, the result is kFirstRemoteStrip + 2 *
    // kStripsPerLayer + 3. Such a strip lies at or above kFirstRemoteStrip, so hasChannelTarget
    // turns it down.
    return kFirstRemoteStrip + kStripsPerLayer * remote
        + api->getValue(kBackupKeySelect, kKeySelectSelRmt1 + remote, 0);
}

bool CLibOperatorBasic::hasChannelTarget()
{
    // Kinds outside this range do not work on a strip and so count as having a target. The range
    // test depends on the strip kinds being numbered from channel to equalizer.
    if (!m_server || m_kind < kLibraryChannel || m_kind > kLibraryEqualizer)
        return true;
    const int strip = selectedStrip();
    return strip >= 0 && strip < kFirstRemoteStrip;
}

int CLibOperatorBasic::currentTarget()
{
    TMemAPIBasic* api = m_server;
    if (!api)
        return packLibTarget(kChannelKindInput, 0);
    switch (m_kind) {
    case kLibraryChannel:
    case kLibraryGate:
    case kLibraryCompressor:
    case kLibraryEqualizer: {
        // The ranges are tested in ascending order, so one upper bound is enough for each.
        // Subtracting the start of the range gives the index within its kind: strip kFirstBusStrip
        // + 2 becomes bus 2.
        const int strip = selectedStrip();
        if (strip < 0 || strip >= kFirstRemoteStrip)
            return packLibTarget(kChannelKindInput, 0);
        if (strip < kFirstAUXStrip)
            return packLibTarget(kChannelKindInput, strip);
        if (strip < kFirstBusStrip)
            return packLibTarget(kChannelKindAUX, strip - kFirstAUXStrip);
        if (strip < kFirstStereoStrip)
            return packLibTarget(kChannelKindBus, strip - kFirstBusStrip);
        return packLibTarget(kChannelKindStereo, strip - kFirstStereoStrip);
    }
    case kLibraryGEQ: return packLibTarget(0, api->getValue(kBackupKeySelect, KeySelectParam::kKeySelectGEQUnit, 0));
    case kLibraryEffect: return packLibTarget(0, api->selectedEffectUnit());
    default: return packLibTarget(0, 0);
    }
}

LibResult CLibOperatorBasic::recallToTarget(LibEntry n, uint32_t flags)
{
    // Asked first because currentTarget falls back to input 0 when no strip fits, and the recall
    // would then change a channel the user did not select.
    if (!hasChannelTarget())
        return kLibNoChannelTarget;
    return recall(currentTarget(), n, flags);
}

LibResult CLibOperatorBasic::storeFromTarget(LibEntry n)
{
    if (!hasChannelTarget())
        return kLibNoChannelTarget;
    const LibResult result = store(currentTarget(), n);
    // A refused store sends no signal, so the list hears only of entries that were written.
    if (result == kLibOk)
        emitLibraryChanged(n);
    return result;
}

LibRowView CLibOperatorBasic::rowView(LibEntry n, bool withLinks)
{
    // A file's entries need no lock: its operator reads the file's bytes only.
    std::unique_lock<TMemAPIBasic> hold;
    if (TMemAPIBasic* api = m_server; api && isInternal())
        hold = std::unique_lock<TMemAPIBasic>(*api);
    // The lock taken above lasts until the return, so the title, flags and links of an internal
    // entry belong together. Protection is reported only for an entry with data that is not
    // read-only, so the two marks exclude each other.
    LibRowView view;
    view.hasData = hasData(n);
    view.title = title(n);
    if (view.hasData) {
        view.readOnly = isReadOnly(n);
        view.isProtected = !view.readOnly && isProtected(n);
    }
    if (withLinks) {
        view.inLink = inPatchLink(n);
        view.outLink = outPatchLink(n);
    }
    return view;
}

// ---- numbering, signals, peers

void CLibOperatorBasic::rowsToNumbers(LibRows& rows)
{
    // Converts in place: afterwards the list holds entry numbers, and a second call would convert
    // those as if they were rows.
    for (int& row : rows)
        row = rowToNumber(row);
}

void CLibOperatorBasic::emitLibraryChanged(LibEntry n) { emit libraryChanged(numberToRow(n)); }

CLibOperatorBasic* CLibOperatorBasic::peerOperator() { return m_list ? m_list->peerOperator() : nullptr; }

IAutomixLibrary* CLibOperatorBasic::automixLibrary() const
{
    TMemAPI* api = memoryApi();
    return m_kind == kLibraryAutomix && api ? api->automix() : nullptr;
}

CAutomixLibrary* CLibOperatorBasic::automixStore() const
{
    // The cast also accepts null, so another kind, a missing API and a library of another type all
    // end as a null store.
    auto* part = dynamic_cast<TAutomixLibraryPart*>(automixLibrary());
    return part ? &part->library() : nullptr;
}

uint64_t CLibOperatorBasic::automixSpaceFor(LibEntry n)
{
    CAutomixLibrary* store = automixStore();
    // With no store to ask, the largest value is returned, which lets an entry of whatever size
    // pass the comparison in checkSwap.
    if (!store)
        return UINT64_MAX;
    std::lock_guard lock(*m_server);
    return store->spaceForSlot(n, true);
}

int CLibOperatorBasic::moveEndIndex(int first, int dest, int count)
{
    // Gives the last entry a move touches, dest being the gap the block goes into. Moving entries
    // 2 and 3 to 6 touches 2 to 5, so the end is 5; moving 6 and 7 to 2 touches 2 to 7, so the end
    // is 7.
    return first < dest ? dest - 1 : first + count - 1;
}

bool CLibOperatorBasic::anyProtected(int a, int b)
{
    // Both ends are included and may come in either order.
    for (int n = std::min(a, b); n <= std::max(a, b); ++n)
        if (isProtected(LibEntry(n)))
            return true;
    return false;
}

// ---- undo

void CLibOperatorBasic::pushUndo(std::unique_ptr<undoObject> record)
{
    // Without disk data the record is destroyed on return, and the edit goes ahead without undo.
    if (record && m_diskData)
        m_diskData->pushUndo(std::move(record));
}

void CLibOperatorBasic::beginUndoGroup(CLibOperatorBasic* other)
{
    if (!m_diskData)
        return;
    // The pre-process records open the macro and endUndoGroup adds the post-process ones before
    // closing it, so records of the edit fall between them. Calls have to be paired with the same
    // second operator; passing this operator or null adds just one record.
    m_diskData->beginUndoMacro();
    pushUndo(std::make_unique<InternalUndoPreProcObject>(this));
    if (other && other != this)
        pushUndo(std::make_unique<InternalUndoPreProcObject>(other));
}

void CLibOperatorBasic::endUndoGroup(CLibOperatorBasic* other)
{
    if (!m_diskData)
        return;
    pushUndo(std::make_unique<InternalUndoPostProcObject>(this));
    if (other && other != this)
        pushUndo(std::make_unique<InternalUndoPostProcObject>(other));
    m_diskData->endUndoMacro();
}

// ---- copies of entries

CLibOperatorBasic::EntryCopy CLibOperatorBasic::copyOf(CLibOperatorBasic& op, LibEntry n)
{
    EntryCopy copy;
    // Kept beside the bytes because an empty array alone is ambiguous: with hasData false the
    // entry was empty, with hasData true its data could not be read.
    copy.hasData = op.hasData(n);
    if (!copy.hasData)
        return copy;
    copy.bytes.resize(qsizetype(op.dataSize(n)));
    // A copy that cannot be read is written as it is and refused by the library's checks.
    if (op.getData(n, reinterpret_cast<uint8_t*>(copy.bytes.data()), uint32_t(copy.bytes.size())) != kLibOk)
        copy.bytes.clear();
    return copy;
}

LibResult CLibOperatorBasic::writeCopy(CLibOperatorBasic& op, LibEntry n, const EntryCopy& copy)
{
    // An empty source is carried over too: writing its copy clears the target instead of leaving
    // the old data there.
    if (!copy.hasData)
        return op.clear(n, false);
    return op.setData(n, reinterpret_cast<const uint8_t*>(copy.bytes.constData()), uint32_t(copy.bytes.size()), false);
}

// ---- swap

LibResult CLibOperatorBasic::checkSwap(CLibOperatorBasic* other, LibEntry src, LibEntry dst)
{
    if (!other)
        return kLibNoRoom;
    // Here and in the swap itself, src is an entry of the other operator and dst an entry of this
    // one.
    if (other->isReadOnly(src) || isReadOnly(dst))
        return kLibReadOnly;
    if (other == this) {
        // Swapped by data, a protected entry would refuse its write after the other entry was
        // overwritten with it; swapped by the index table, both keep their data.
        if (!reordersByTable() && (isProtected(src) || isProtected(dst)))
            return kLibProtected;
        return kLibOk;
    }
    if (other->isProtected(src) || anyProtected(dst, dst))
        return kLibProtected;
    if (m_kind == kLibraryAutomix) {
        // The console's automix memory must take the file's entry in place of the one it has.
        CLibOperatorBasic* file = isInternal() ? other : this;
        // If this operator is not internal, the other one is only assumed to be. Between two files
        // that assumption fails, and the isInternal test below skips the memory limit.
        CLibOperatorBasic* internal = file == this ? other : this;
        const LibEntry fileEntry = file == this ? dst : src;
        const LibEntry internalEntry = internal == this ? dst : src;
        if (internal->isInternal()) {
            const uint64_t size = file->dataSize(fileEntry);
            if (internal->automixSpaceFor(internalEntry) < size)
                return kLibNoAutomixMemory;
        }
    }
    return kLibOk;
}

LibResult CLibOperatorBasic::swap(CLibOperatorBasic* other, LibEntry src, LibEntry dst)
{
    if (!other)
        return kLibNoRoom;
    if (const LibResult check = checkSwap(other, src, dst); check != kLibOk)
        return check;
    if (const LibResult result = swapEntries(other, src, dst); result != kLibOk)
        return result;
    // Only this operator's signal is emitted, with the row of dst; the other list is told nothing
    // from here.
    emit libraryMoved(numberToRow(dst), 1);
    return kLibOk;
}

LibResult CLibOperatorBasic::swapEntries(CLibOperatorBasic* other, LibEntry src, LibEntry dst)
{
    if (!other)
        return kLibNoRoom;
    // Both entries are copied before the first write, which would otherwise destroy one of them.
    const EntryCopy fromOther = copyOf(*other, src);
    const EntryCopy fromThis = copyOf(*this, dst);
    // Null within a single list, so that the operator gets one pair of undo records and is not
    // passed to a second bracket.
    CLibOperatorBasic* second = other == this ? nullptr : other;
    beginUndoGroup(second);
    LibResult result = kLibOk;
    {
        const LibBracket mine(this);
        const LibBracket theirs(second);
        // The other list is written first. If it refuses, the second write is skipped and this
        // list's entry keeps its data.
        result = writeCopy(*other, src, fromThis);
        if (result == kLibOk)
            result = writeCopy(*this, dst, fromOther);
    }
    endUndoGroup(second);
    return result;
}

// ---- move

LibResult CLibOperatorBasic::checkMove(LibEntry first, LibEntry dest, int count)
{
    // A block that is empty, runs past the last entry or lands inside itself names no move.
    const int entries = entryCount();
    // dest names a gap, so a value equal to entryCount() is valid and means behind the last entry.
    // For a block of entries 2 to 4, dest 3 and 4 are refused, while 2 and 5 pass and leave the
    // block where it is.
    if (count < 1 || first + count > entries || dest > entries || (first < dest && dest < first + count))
        return kLibNoRoom;
    // The entries between block and destination shift as well, so the checks cover the whole range
    // and not just the block.
    const int low = std::min<int>(first, dest);
    const int high = moveEndIndex(first, dest, count);
    for (int n = low; n <= high; ++n)
        if (isReadOnly(LibEntry(n)))
            return kLibReadOnly;
    // Moved by data, a protected entry would refuse its write while the entries around it
    // shift over it, and its data would be gone.
    if (!reordersByTable() && anyProtected(low, high))
        return kLibProtected;
    return kLibOk;
}

LibResult CLibOperatorBasic::move(LibEntry first, LibEntry dest, int count)
{
    if (const LibResult check = checkMove(first, dest, count); check != kLibOk)
        return check;
    if (const LibResult result = moveEntries(first, dest, count); result != kLibOk)
        return result;
    // On a move down, the gap closes behind the block: entries 2 and 3 moved to 6 end up at 4 and
    // 5, so the signal names 6 - 2 = 4.
    emit libraryMoved(numberToRow(LibEntry(first < dest ? dest - count : dest)), count);
    // The entries that made way have changed too, so the whole range is announced after the move.
    for (int n = std::min<int>(first, dest); n <= moveEndIndex(first, dest, count); ++n)
        emitLibraryChanged(LibEntry(n));
    return kLibOk;
}

LibResult CLibOperatorBasic::moveEntries(LibEntry first, LibEntry dest, int count)
{
    // Relies on checkMove having passed: no bounds or protection are tested from here on.
    const int low = std::min<int>(first, dest);
    const int high = moveEndIndex(first, dest, count);
    std::vector<EntryCopy> copies;
    for (int n = low; n <= high; ++n)
        copies.push_back(copyOf(*this, LibEntry(n)));
    beginUndoGroup(nullptr);
    {
        const LibBracket bracket(this);
        // The copies start at the lower end of the range: the block when moving down, the
        // destination when moving up.
        if (first < dest) {
            // With first 2, count 2 and dest 6, the copies hold entries 2 to 5. The first two go
            // to 4 and 5, and the remaining two close up to 2 and 3.
            for (int i = 0; i < count; ++i)
                writeCopy(*this, LibEntry(dest - count + i), copies[size_t(i)]);
            for (int i = count; i < dest - first; ++i)
                writeCopy(*this, LibEntry(first + i - count), copies[size_t(i)]);
        } else {
            // With first 6, count 2 and dest 2, the copies hold entries 2 to 7. The first four
            // shift to 4 to 7, and the last two, the block, go to 2 and 3.
            for (int i = 0; i < first - dest; ++i)
                writeCopy(*this, LibEntry(dest + count + i), copies[size_t(i)]);
            for (int i = 0; i < count; ++i)
                writeCopy(*this, LibEntry(dest + i), copies[size_t(first - dest + i)]);
        }
    }
    endUndoGroup(nullptr);
    return kLibOk;
}

// ---- paste and copy

LibResult CLibOperatorBasic::checkPaste(const LibRows& rows, LibEntry at)
{
    // Only the number of rows matters, because they land side by side from at on: three rows at 5
    // cover 5 to 7.
    const int last = int(rows.size()) + at - 1;
    const int low = std::min<int>(at, last);
    const int high = std::max<int>(at, last);
    for (int n = low; n <= high; ++n)
        if (isReadOnly(LibEntry(n)))
            return kLibReadOnly;
    return anyProtected(low, high) ? kLibProtected : kLibOk;
}

LibResult CLibOperatorBasic::checkInsert(const LibRows& rows, LibEntry at)
{
    // With 10 entries, two rows at 8 end at 9 and fit, while three would end at 10 and are
    // refused. checkPaste does not test the end of the list, so this comes first.
    if (entryCount() <= int(rows.size()) + at - 1)
        return kLibNoRoom;
    return checkPaste(rows, at);
}

void CLibOperatorBasic::truncateToFit(LibRows& rows, LibEntry at)
{
    const int entries = entryCount();
    // The same bound as in checkInsert. With 10 entries, five rows at 8 are cut to two, and a
    // start at or past the end leaves no rows.
    if (entries > int(rows.size()) + at - 1)
        return;
    rows.resize(std::max(entries - int(at), 0));
}

LibResult CLibOperatorBasic::paste(CLibOperatorBasic* other, const LibRows& rows, LibEntry at)
{
    if (!other)
        return kLibNoRoom;
    if (const LibResult check = checkInsert(rows, at); check != kLibOk)
        return check;
    // Copied in full before the first write because source and target may overlap in one list:
    // pasting entries 1 and 2 at 2 would otherwise read entry 2 after it was overwritten.
    std::vector<EntryCopy> copies;
    for (const int n : rows)
        copies.push_back(copyOf(*other, LibEntry(n)));
    LibResult result = kLibOk;
    beginUndoGroup(nullptr);
    {
        const LibBracket bracket(this);
        for (size_t i = 0; i < copies.size(); ++i) {
            // A refusal does not stop the loop, and the last one is what the caller gets. A
            // refused clear, from an empty source, is not reported.
            const LibResult code = writeCopy(*this, LibEntry(at + i), copies[i]);
            if (copies[i].hasData && code != kLibOk)
                result = code;
        }
    }
    endUndoGroup(nullptr);
    // Emitted whatever the result, since some of the entries may have been written even if others
    // were refused.
    emit libraryMoved(numberToRow(at), int(rows.size()));
    return result;
}

LibResult CLibOperatorBasic::copyToRows(CLibOperatorBasic* other, LibEntry src, const LibRows& rows)
{
    if (!other)
        return kLibNoRoom;
    if (rows.isEmpty())
        return kLibOk;
    // A source that is also among the targets is left out of the checks and of the writing, as it
    // already holds the data.
    const auto isSource = [&](int n) { return other == this && n == src; };
    for (const int n : rows) {
        if (isSource(n) || !hasData(LibEntry(n)))
            continue;
        if (isReadOnly(LibEntry(n)))
            return kLibReadOnly;
        if (isProtected(LibEntry(n)))
            return kLibProtected;
    }
    EntryCopy copy;
    // A source that is empty or of size zero leaves the copy without data, and the targets are
    // then cleared. One that has data but cannot be read ends the call before a target is touched.
    if (other->hasData(src) && other->dataSize(src) != 0) {
        copy = copyOf(*other, src);
        if (copy.bytes.isEmpty())
            return kLibNoData;
    }
    LibResult result = kLibOk;
    {
        const LibBracket bracket(this);
        for (const int n : rows) {
            if (isSource(n))
                continue;
            const LibResult code = writeCopy(*this, LibEntry(n), copy);
            if (copy.hasData && code != kLibOk)
                result = code;
        }
    }
    return result;
}
