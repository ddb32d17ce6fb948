/*
 * Runs each change on the editor's own library first and then brings the console in line. Outside
 * a bracket a change sends one library function at once; between preProcess and postProcess the
 * entries and targets are only collected, and the outermost close sends them as one transfer.
 * Entry changes go through changeEntry, order table changes through changeIndexTable and raw
 * target data through recallData. They share a pattern: build the undo record, change under the
 * API mutex, and only after success push the record and notify, with the mutex released.
 */
#include "windows/library/CLibOperatorIntGen.h"

#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/StoreStatus.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "windows/library/LibraryUndoObjects.h"

#include <QByteArray>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

CLibOperatorIntGen::CLibOperatorIntGen(ILibOperatorOwner* list, int kind) : CLibOperatorBasic(list, kind) {}

CLibOperatorIntGen::~CLibOperatorIntGen() = default;

CLibraryBase* CLibOperatorIntGen::library() const
{
    TMemAPI* memory = memoryApi();
    // The automix library has no place in the memory image's table; the GEQ's place holds a
    // library that never initialises.
    CLibraryBase* lib = memory && kind() != kLibraryAutomix ? memory->libraryOf(kind()) : nullptr;
    // A library that is not initialised counts as absent, so callers need to test only for null.
    return lib && lib->isInitialised() ? lib : nullptr;
}

// ---- the console link

bool CLibOperatorIntGen::linkUsable() const
{
    TMemAPIBasic* link = server();
    return link && link->isOnline() && link->isConsolePresent();
}

void CLibOperatorIntGen::sendLibraryFunction(int code, int target, LibEntry n)
{
    // Sent in the hold of the API mutex that ran the change on the editor's memory: a console
    // change the MIDI thread decodes after the change must find the function noted as sent, or
    // it would not count as crossing it and nothing would ask for what the two ends then hold.
    if (TMemAPI* memory = memoryApi())
        memory->sendLibraryFunction(kind(), libTargetKind(target), libTargetIndex(target), n, code);
}

void CLibOperatorIntGen::changed(LibEntry n, int code, int target)
{
    // In a bracket the function code is dropped and only the entry number is kept. The map holds
    // an entry once, so three changes of entry 5 lead to one item in the transfer. A code of 0
    // means there is no function to send, as for setData, whose data travels in the bracket's
    // transfer.
    if (inBracket()) {
        if (m_changeSet)
            m_changeSet->insert(n, true);
        return;
    }
    if (code != 0)
        sendLibraryFunction(code, target, n);
}

void CLibOperatorIntGen::targetChanged(int target)
{
    // Kept free of duplicates: recalling twice into one target in a bracket sends its current data
    // once, in its final state.
    if (!m_changedTargets.contains(target))
        m_changedTargets.append(target);
}

void CLibOperatorIntGen::markModified()
{
    if (TMemAPIBasic* memory = server()) {
        std::lock_guard lock(*memory);
        memory->setModified(true);
    }
}

void CLibOperatorIntGen::emitLibraryChanged(LibEntry n)
{
    // Marked before the observers hear of the change. markModified takes the API mutex itself.
    markModified();
    CLibOperatorBasic::emitLibraryChanged(n);
}

void CLibOperatorIntGen::afterRecall(int target, bool clearsParameterUndo)
{
    markModified();
    // The parameter undo holds values the recall has replaced.
    if (clearsParameterUndo)
        server()->killUndo();
    server()->wakeDispatcher();
    // An add-on effect now in the unit opens its own editor; a built-in one opens nothing.
    if (IEditorShell* shell = kind() == kLibraryEffect ? server()->editorShell() : nullptr)
        shell->openEffectEditor(true, libTargetIndex(target));
}

LibResult CLibOperatorIntGen::changeIndexTable(const std::function<int()>& change, bool sendAtOnce)
{
    TMemAPI* memory = api();
    if (!memory)
        return kLibOk;
    const uint32_t size = indexTableSize();
    std::vector<uint8_t> before(size);
    std::vector<uint8_t> after(size);
    // Built before the change, while the old order still stands, and pushed only if the change
    // succeeds.
    auto record = std::make_unique<InternalLibTableUndoObject>(this);
    // Outside a bracket nothing would send the table later, so it goes at once whatever sendAtOnce
    // says.
    const bool now = sendAtOnce || !inBracket();
    std::vector<int> renumbered;
    int status;
    {
        std::lock_guard lock(*memory);
        getIndexTable(before.data());
        status = change();
        if (status == 0) {
            memory->setModified(true);
            getIndexTable(after.data());
            // Two bytes per entry: an entry whose number now names other data.
            for (uint32_t n = 0; n + 1 < size; n += 2)
                if (before[n] != after[n] || before[n + 1] != after[n + 1])
                    renumbered.push_back(int(n / 2));
            // The table leaves once the mutex is released, or a bracket holds it back until it
            // closes: a console change decoded from here on crossed it, and a round's answer
            // asked for before it is older than it.
            memory->noteSentOrderTable(kind(), renumbered, !now);
        }
    }
    if (status != 0)
        return LibResult(status);
    pushUndo(std::move(record));
    // Announced outside the mutex, and only for entries whose number changed; an order equal to
    // the old one announces nothing.
    for (const int n : renumbered)
        emitLibraryChanged(LibEntry(n));
    if (now)
        memory->sendCurrentData(kind());
    else
        m_tableChanged = true;
    return kLibOk;
}

// ---- brackets

void CLibOperatorIntGen::preProcess()
{
    // A bracket opened inside another one adds to the outer one's transfer.
    if (m_nesting++ > 0)
        return;
    m_changeSet = std::make_unique<QMap<int, bool>>();
    m_changedTargets.clear();
    m_tableChanged = false;
    if (TMemAPIBasic* memory = server())
        m_commandBlock.emplace(*memory);
}

void CLibOperatorIntGen::postProcess(bool ok)
{
    // A close without an open bracket is ignored. An inner close only counts down, so its ok has
    // no effect; the outermost one decides whether anything is sent.
    if (m_nesting == 0 || --m_nesting > 0)
        return;
    // Must come before the resets below, which discard what was collected. With ok false the
    // changes stay in the editor's memory but are not transferred.
    if (ok)
        flushChangeSet();
    // Sent or not, the table no longer holds back the rounds that ask the console.
    if (TMemAPI* memory = std::exchange(m_tableChanged, false) ? memoryApi() : nullptr) {
        std::lock_guard lock(*memory);
        memory->releaseOrderTable(kind());
    }
    m_changeSet.reset();
    m_changedTargets.clear();
    // Held until the transfer's dialog has closed.
    m_commandBlock.reset();
}

QList<int> CLibOperatorIntGen::changedEntries() const { return m_changeSet ? m_changeSet->keys() : QList<int>(); }

void CLibOperatorIntGen::flushChangeSet()
{
    if (!m_changeSet)
        return;
    // Both collections are moved into locals and so are used up here. m_tableChanged is only read,
    // because postProcess still needs it to release the table.
    const std::unique_ptr<QMap<int, bool>> entries = std::move(m_changeSet);
    const QList<int> targets = std::move(m_changedTargets);
    const bool table = m_tableChanged;
    TMemAPI* memory = memoryApi();
    if (!memory)
        return;
    if (!linkUsable()) {
        // Entries and the order table are library slots; a target is a channel's current data.
        memory->noteOfflineAction((table || !entries->isEmpty() ? TMemAPIBasic::kPartLibraries : 0)
                                  | (targets.isEmpty() ? 0 : TMemAPIBasic::kPartCurrentMemory));
        return;
    }
    // The order table leaves before the entries, and a bracket that changed only the table ends
    // here without a transfer dialog.
    if (table)
        memory->sendCurrentData(kind());
    if (entries->isEmpty() && targets.isEmpty())
        return;
    auto subset = std::make_unique<TLibrarySubset>();
    QMap<int, bool>& items = (*subset)[QLatin1Char(NS_Sysex::bulkTypeOfLibrary(kind()))];
    // Entry numbers are the item keys as they are; targets are added under the numbers
    // bulkItemForChannel gives them, so both kinds travel in one subset.
    items = *entries;
    // A recall inside the bracket changed a target's current data, not an entry.
    for (const int target : targets)
        items.insert(NS_Sysex::bulkItemForChannel(kind(), libTargetKind(target), libTargetIndex(target), true), true);
    bool queued = false;
    const int result = memory->runSyncWithDialogImpl(true, true, std::move(subset), &queued);
    // A transfer that was queued is not reported as failed, even with a result other than 0.
    if (result != 0 && !queued)
        emit transferFailed(result);
}

// ---- entries

bool CLibOperatorIntGen::hasData(LibEntry n)
{
    return readLibrary(false, [n](CLibraryBase& lib) { return lib.hasData(n); });
}

bool CLibOperatorIntGen::isReadOnly(LibEntry n)
{
    return readLibrary(false, [n](CLibraryBase& lib) { return lib.isReadOnlySlot(n); });
}

bool CLibOperatorIntGen::isProtected(LibEntry n)
{
    // An entry without data never counts as protected, whatever its flag says.
    return readLibrary(false, [n](CLibraryBase& lib) { return lib.hasData(n) && lib.isProtected(n); });
}

QString CLibOperatorIntGen::title(LibEntry n)
{
    // The first argument is the answer when no library can be read.
    return readLibrary(QString::fromLatin1(kLibNoDataTitle), [n](CLibraryBase& lib) {
        char text[kTitleTextBytes] = {};
        lib.title(n, text);
        return QString::fromLatin1(text, kTitleChars);
    });
}

LibEntry CLibOperatorIntGen::entryCount()
{
    CLibraryBase* lib = library();
    return lib ? LibEntry(lib->slotCount()) : 0;
}

uint32_t CLibOperatorIntGen::maxDataSize()
{
    CLibraryBase* lib = library();
    return lib ? lib->itemSize() : 0;
}

// Entries of these libraries all have the same size, so the entry number plays no part.
uint32_t CLibOperatorIntGen::dataSize(LibEntry) { return maxDataSize(); }

LibResult CLibOperatorIntGen::entryValue(int& value, LibEntry n, int element, int parameter, int channel)
{
    value = 0;
    CLibraryBase* lib = library();
    if (!lib)
        return kLibOk;
    if (!hasData(n))
        return kLibNoData;
    int32_t stored = 0;
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        status = lib->slotValueAt(n, uint32_t(element), uint32_t(parameter), uint32_t(channel), stored);
    }
    // Taken over even when the status is an error, so callers must look at the result before using
    // the value.
    value = stored;
    return signedStatus(status);
}

LibResult CLibOperatorIntGen::getData(LibEntry n, uint8_t* buffer, uint32_t length)
{
    TMemAPI* memory = api();
    return memory ? LibResult(memory->libraryRead(kind(), n, buffer, length)) : kLibOk;
}

// ---- changes

LibResult CLibOperatorIntGen::changeEntry(LibEntry n, std::unique_ptr<undoObject> record,
                                          const std::function<ModelStatus()>& change, int code)
{
    ModelStatus status;
    {
        // The change and the message to the console share one hold of the mutex, which
        // sendLibraryFunction relies on. The record and the notification wait until it is
        // released; on failure the record is destroyed unused.
        std::lock_guard lock(*server());
        status = change();
        if (status == kStatusOk)
            changed(n, code);
    }
    if (status != kStatusOk)
        return signedStatus(status);
    pushUndo(std::move(record));
    emitLibraryChanged(n);
    return kLibOk;
}

LibResult CLibOperatorIntGen::clear(LibEntry n, bool resetProtect)
{
    CLibraryBase* lib = library();
    if (!lib || !hasData(n))
        return kLibOk;
    // The protection is lifted in the same hold as the clear, and one undo record covers both
    // steps. The result is that of the clear alone.
    return changeEntry(
        n, std::make_unique<InternalUndoObject>(this, n),
        [&] {
            if (resetProtect)
                lib->setProtect(n, false, TMemAPIBasic::allCellFlags());
            return lib->clear(n, TMemAPIBasic::allCellFlags());
        },
        NS_Sysex::kFunctionClear);
}

LibResult CLibOperatorIntGen::setProtect(LibEntry n, bool on)
{
    CLibraryBase* lib = library();
    if (!lib || !hasData(n))
        return kLibOk;
    return changeEntry(
        n, std::make_unique<LibProtectUndoObject>(this, n),
        [&] { return lib->setProtect(n, on, TMemAPIBasic::allCellFlags()); }, NS_Sysex::kFunctionProtect);
}

LibResult CLibOperatorIntGen::setTitle(LibEntry n, const QString& title)
{
    CLibraryBase* lib = library();
    if (!lib)
        return kLibOk;
    // The library takes exactly 16 characters.
    const QByteArray text = title.toLatin1().leftJustified(kTitleChars, ' ', true);
    // An entry without data is not refused beforehand, unlike in clear and setProtect; the
    // library's own status decides.
    const LibResult result = changeEntry(
        n, std::make_unique<LibTitleUndoObject>(this, n),
        [&] { return lib->setTitle(n, text.constData(), TMemAPIBasic::allCellFlags()); }, NS_Sysex::kFunctionTitle);
    // Observers of the current title see the new one.
    if (result == kLibOk)
        server()->wakeDispatcher();
    return result;
}

LibResult CLibOperatorIntGen::recall(int target, LibEntry n, uint32_t flags)
{
    CLibraryBase* lib = library();
    if (!lib)
        return kLibOk;
    // Built while the target still holds its old state; a failed recall discards it.
    auto record = std::make_unique<InternalRecallUndoObject>(this, target);
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        // Ends before the mutex is released, as it is declared after the lock, and so covers both
        // the recall and its message. A recall inside a bracket does without it because no message
        // is sent there.
        std::optional<TMemAPI::RecallAhead> ahead;
        if (TMemAPI* memory = memoryApi(); memory && !inBracket())
            ahead.emplace(*memory);
        status = lib->recall(uint32_t(libTargetKind(target)), uint32_t(libTargetIndex(target)), n, flags);
        if (status == kStatusOk && !inBracket())
            sendLibraryFunction(NS_Sysex::kFunctionRecall, target, n);
    }
    if (status != kStatusOk)
        return signedStatus(status);
    pushUndo(std::move(record));
    afterRecall(target);
    // The bracket's transfer then carries the target's new data in place of the recall function.
    if (inBracket())
        targetChanged(target);
    return kLibOk;
}

LibResult CLibOperatorIntGen::store(int target, LibEntry n)
{
    CLibraryBase* lib = library();
    if (!lib)
        return kLibOk;
    auto record = std::make_unique<InternalUndoObject>(this, n);
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        // The library packs the target into entry n itself. changed then sends the store function
        // with the target, or in a bracket notes only the entry, since its bytes are what gets
        // transferred.
        status = lib->store(uint32_t(libTargetKind(target)), uint32_t(libTargetIndex(target)), n,
                            TMemAPIBasic::allCellFlags());
        if (status == kStatusOk)
            changed(n, NS_Sysex::kFunctionStore, target);
    }
    if (status != kStatusOk)
        return signedStatus(status);
    pushUndo(std::move(record));
    server()->wakeDispatcher();
    return kLibOk;
}

LibResult CLibOperatorIntGen::setData(LibEntry n, const uint8_t* data, uint32_t length, bool force)
{
    TMemAPI* memory = api();
    if (!memory)
        return kLibOk;
    // Raw data has no library function to announce it, so it always travels as a bracket's
    // transfer. Outside one, a bracket is opened just for this call and the method runs again
    // inside it; the transfer follows when that bracket closes on return.
    if (!inBracket()) {
        const LibBracket own(this);
        return setData(n, data, length, force);
    }
    auto record = std::make_unique<InternalUndoObject>(this, n);
    const int status = memory->libraryWrite(kind(), n, data, length, TMemAPIBasic::allCellFlags(), force, false);
    if (status != 0)
        return LibResult(status);
    pushUndo(std::move(record));
    emitLibraryChanged(n);
    changed(n, 0);
    return kLibOk;
}

LibResult CLibOperatorIntGen::readTargetData(int target, uint8_t* buffer, uint32_t length, uint32_t& written)
{
    written = 0;
    CLibraryBase* lib = library();
    if (!lib)
        return kLibOk;
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        status = lib->readCurrent(uint32_t(libTargetKind(target)), uint32_t(libTargetIndex(target)), buffer, length);
    }
    // The size reported is that of a whole item, not the buffer length passed in, and it stays 0
    // on failure.
    if (status == kStatusOk)
        written = maxDataSize();
    return signedStatus(status);
}

LibResult CLibOperatorIntGen::writeTargetData(int target, const uint8_t* data, uint32_t length, uint32_t flags,
                                              bool notify)
{
    CLibraryBase* lib = library();
    if (!lib)
        return kLibOk;
    return recallData(target, notify, true, [&] {
        return lib->writeCurrent(uint32_t(libTargetKind(target)), uint32_t(libTargetIndex(target)), flags, data, length,
                                 notify);
    });
}

LibResult CLibOperatorIntGen::recallData(int target, bool notify, bool clearsParameterUndo,
                                         const std::function<ModelStatus()>& write)
{
    // Only a write that notifies gets an undo record, built before the target's data is replaced.
    std::unique_ptr<undoObject> record;
    if (notify)
        record = std::make_unique<InternalRecallUndoObject>(this, target);
    ModelStatus status;
    // Asked once, so that noting the item as sent and sending it below follow the same answer even
    // if the link changes in between.
    const bool transmit = linkUsable();
    {
        std::lock_guard lock(*server());
        status = write();
        // A console change decoded once the data is written, before or while the item leaves,
        // crossed it: the console takes the change and then the item, the editor the other way.
        if (TMemAPI* memory = transmit && status == kStatusOk ? memoryApi() : nullptr)
            memory->noteSentCurrentItem(kind(), libTargetKind(target), libTargetIndex(target));
    }
    if (status != kStatusOk)
        return signedStatus(status);
    pushUndo(std::move(record));
    afterRecall(target, clearsParameterUndo);
    // The whole item is sent after the mutex is released. Without a link the change is noted as
    // current memory, because no library entry was touched.
    if (transmit)
        memoryApi()->syncItem(true, kind(), libTargetKind(target), libTargetIndex(target), notify);
    else
        server()->noteOfflineAction(TMemAPIBasic::kPartCurrentMemory);
    return kLibOk;
}
