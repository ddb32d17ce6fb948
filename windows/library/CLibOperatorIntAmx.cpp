/*
 * Works on the automix memories through the interface from automixLibrary(), reading and changing
 * them under the API mutex. Clearing, protecting and titling go through the base's changeEntry,
 * which sends the matching function or notes the entry in an open bracket. Swapping and moving
 * change only the order table, through changeIndexTable, and use the store object from
 * automixStore() instead. Recall changes the editor's memory first and then tells the console,
 * while store changes nothing here and waits for the console's report.
 */
#include "windows/library/CLibOperatorIntAmx.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/StoreStatus.h"
#include "memory/wire/SysexConstants.h"
#include "windows/library/LibraryUndoObjects.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <mutex>

CLibOperatorIntAmx::CLibOperatorIntAmx(ILibOperatorOwner* list, int kind) : CLibOperatorIntGen(list, kind) {}

bool CLibOperatorIntAmx::hasData(LibEntry n)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix)
        return false;
    std::lock_guard lock(*server());
    return automix->hasData(n);
}

bool CLibOperatorIntAmx::isProtected(LibEntry n)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix)
        return false;
    std::lock_guard lock(*server());
    // Protection counts only for an entry with data, so an empty entry answers false whatever its
    // flag. Both questions are asked in one hold of the mutex, so the entry cannot change between
    // them.
    return automix->hasData(n) && automix->isProtected(n);
}

QString CLibOperatorIntAmx::title(LibEntry n)
{
    char text[kTitleTextBytes] = {};
    // Filled in first, so the empty title is what remains when there is no automix library.
    std::copy_n(kLibNoDataTitle, kTitleChars, text);
    if (IAutomixLibrary* automix = automixLibrary()) {
        std::lock_guard lock(*server());
        automix->title(n, text);
    }
    return QString::fromLatin1(text, kTitleChars);
}

LibResult CLibOperatorIntAmx::entryValue(int& value, LibEntry, int, int, int)
{
    value = 0;
    return kLibNotSupported;
}

LibEntry CLibOperatorIntAmx::entryCount() { return automixLibrary() ? LibEntry(kAutomixSlotCount) : 0; }

uint32_t CLibOperatorIntAmx::dataSize(LibEntry n)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix)
        return 0;
    std::lock_guard lock(*server());
    // Asked per entry, because the compressed memories differ in length; the base answers one
    // fixed size for the whole library.
    return automix->itemLength(n);
}

uint32_t CLibOperatorIntAmx::maxDataSize()
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix)
        return 0;
    std::lock_guard lock(*server());
    return automix->capacity();
}

// ---- changes of an entry

LibResult CLibOperatorIntAmx::clear(LibEntry n, bool resetProtect)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix || !hasData(n))
        return kLibOk;
    // The record is built before the change runs, and changeEntry drops it if the change fails.
    // The protection is lifted first, in the same hold of the mutex as the clear; only the status
    // of the clear decides the result.
    return changeEntry(
        n, std::make_unique<InternalUndoObject>(this, n),
        [&] {
            if (resetProtect)
                automix->setProtect(n, false);
            return automix->clear(n);
        },
        NS_Sysex::kFunctionClear);
}

LibResult CLibOperatorIntAmx::setProtect(LibEntry n, bool on)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix || !hasData(n))
        return kLibOk;
    return changeEntry(
        n, std::make_unique<LibProtectUndoObject>(this, n), [&] { return automix->setProtect(n, on); },
        NS_Sysex::kFunctionProtect);
}

LibResult CLibOperatorIntAmx::setTitle(LibEntry n, const QString& title)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix || !hasData(n))
        return kLibOk;
    // Padded with blanks or cut to kTitleChars bytes, since the library gets a bare pointer
    // without a length.
    const QByteArray text = title.toLatin1().leftJustified(kTitleChars, ' ', true);
    return changeEntry(
        n, std::make_unique<LibTitleUndoObject>(this, n), [&] { return automix->setTitle(n, text.constData()); },
        NS_Sysex::kFunctionTitle);
}

// ---- the current automix

LibResult CLibOperatorIntAmx::recall(int, LibEntry n, uint32_t)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix)
        return kLibOk;
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        // Declared after the lock, so it ends before the mutex is released and spans both the
        // recall and the message to the console.
        std::optional<TMemAPI::RecallAhead> ahead;
        if (TMemAPI* memory = memoryApi(); memory && !inBracket())
            ahead.emplace(*memory);
        status = automix->recall(n);
        if (status == kStatusOk && !inBracket())
            sendLibraryFunction(NS_Sysex::kFunctionRecall, packLibTarget(0, 0), n);
    }
    if (status != kStatusOk)
        return signedStatus(status);
    markModified();
    // In a bracket no recall function was sent. Noting the target makes the bracket's transfer
    // carry the current automix instead. The automix has a single target, hence kind 0 and index
    // 0.
    if (inBracket())
        targetChanged(packLibTarget(0, 0));
    return kLibOk;
}

LibResult CLibOperatorIntAmx::store(int, LibEntry n)
{
    if (!automixLibrary() || inBracket())
        return kLibOk;
    // The memory stays as it is until the console reports what it stored.
    pushUndo(std::make_unique<InternalUndoObject>(this, n));
    sendLibraryFunction(NS_Sysex::kFunctionStore, packLibTarget(0, 0), n);
    return kLibOk;
}

LibResult CLibOperatorIntAmx::readTargetData(int, uint8_t* buffer, uint32_t length, uint32_t& written)
{
    written = 0;
    IAutomixLibrary* automix = automixLibrary();
    if (!automix)
        return kLibOk;
    // Goes in as the room in the buffer; its value after the call is reported as written, and only
    // on success. On failure written stays 0.
    uint32_t stored = length;
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        status = automix->getItemArray(buffer, stored);
    }
    if (status == kStatusOk)
        written = stored;
    return signedStatus(status);
}

LibResult CLibOperatorIntAmx::writeTargetData(int, const uint8_t* data, uint32_t length, uint32_t, bool notify)
{
    IAutomixLibrary* automix = automixLibrary();
    if (!automix)
        return kLibOk;
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        status = automix->setItemArray(data, length, 1, notify);
    }
    if (status != kStatusOk)
        return signedStatus(status);
    markModified();
    // The data is sent after the mutex is released. Without a usable link the change is noted as
    // made offline, as current memory rather than as a library entry.
    if (linkUsable())
        memoryApi()->syncItem(true, kind(), 0, 0, notify);
    else
        server()->noteOfflineAction(TMemAPIBasic::kPartCurrentMemory);
    return kLibOk;
}

// ---- the index table

uint32_t CLibOperatorIntAmx::indexTableSize()
{
    IAutomixLibrary* automix = automixLibrary();
    return automix ? automix->orderTableSize() : 0;
}

void CLibOperatorIntAmx::getIndexTable(uint8_t* buffer)
{
    if (IAutomixLibrary* automix = automixLibrary()) {
        std::lock_guard lock(*server());
        automix->getOrderTable(buffer);
    }
}

void CLibOperatorIntAmx::setIndexTable(const uint8_t* table)
{
    CAutomixLibrary* store = automixStore();
    // Passing false lets an open bracket hold the table back until it closes, whereas a swap or
    // move sends it at once. A refused table is dropped silently here, as there is no result to
    // return.
    if (store)
        changeIndexTable([&] { return int(signedStatus(store->setOrderTable(table))); }, false);
}

LibResult CLibOperatorIntAmx::swapEntries(CLibOperatorBasic* other, LibEntry src, LibEntry dst)
{
    // Two entries of this library trade places by their numbers in the order table alone. With
    // another operator there is no common table, so the base does the swap.
    if (other != this)
        return CLibOperatorBasic::swapEntries(other, src, dst);
    CAutomixLibrary* store = automixStore();
    if (!store)
        return kLibNotSupported;
    return changeIndexTable([&] { return int(signedStatus(store->swapEntries(src, dst, 1))); }, true);
}

LibResult CLibOperatorIntAmx::moveEntries(LibEntry first, LibEntry dest, int count)
{
    CAutomixLibrary* store = automixStore();
    if (!store)
        return kLibNotSupported;
    return changeIndexTable([&] { return int(signedStatus(store->moveEntries(first, dest, count))); }, true);
}
