/*
 * Carries the list's scene operations to the scene memory, which is looked up again on each call
 * and may be absent. The readings here take the API mutex themselves and copy out what they need
 * before it is released. Changes are passed as small functions to changeEntry, recallData or
 * changeIndexTable of the generic operator, which run them under the mutex and see to undo,
 * signals and sending.
 */
#include "windows/library/CLibOperatorIntScene.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/StoreStatus.h"
#include "memory/wire/SysexConstants.h"
#include "windows/library/LibraryUndoObjects.h"

#include <mutex>

CLibOperatorIntScene::CLibOperatorIntScene(ILibOperatorOwner* list, int kind) : CLibOperatorIntGen(list, kind) {}

// Null both when the table has no library for this kind and when the library is not a scene
// memory. Callers test it before they touch the mutex.
CSceneMemory* CLibOperatorIntScene::scenes() const { return dynamic_cast<CSceneMemory*>(library()); }

// One call delivers both links and the flag picks one. A failed read answers 0, just as a missing
// scene memory does.
uint8_t CLibOperatorIntScene::patchLink(LibEntry n, bool input)
{
    CSceneMemory* memory = scenes();
    if (!memory)
        return 0;
    uint8_t in = 0;
    uint8_t out = 0;
    std::lock_guard lock(*server());
    if (memory->patchLinks(n, in, out) != kStatusOk)
        return 0;
    return input ? in : out;
}

uint8_t CLibOperatorIntScene::inPatchLink(LibEntry n) { return patchLink(n, true); }

uint8_t CLibOperatorIntScene::outPatchLink(LibEntry n) { return patchLink(n, false); }

LibResult CLibOperatorIntScene::setInPatchLink(LibEntry n, uint8_t link) { return setPatchLink(n, link, true); }

LibResult CLibOperatorIntScene::setOutPatchLink(LibEntry n, uint8_t link) { return setPatchLink(n, link, false); }

LibResult CLibOperatorIntScene::setPatchLink(LibEntry n, uint8_t link, bool input)
{
    CSceneMemory* memory = scenes();
    if (!memory)
        return kLibOk;
    // The link in force is read into the undo record before changeEntry makes the change; read
    // afterwards it would be the new one.
    auto record = std::make_unique<LibLinkUndoObject>(
        this, n, patchLink(n, input), input ? LibLinkUndoObject::kInputLink : LibLinkUndoObject::kOutputLink);
    // The console takes both links of the scene in one message.
    return changeEntry(
        n, std::move(record),
        [&] {
            return input ? memory->setInPatchLink(n, link, TMemAPIBasic::allCellFlags())
                         : memory->setOutPatchLink(n, link, TMemAPIBasic::allCellFlags());
        },
        NS_Sysex::kFunctionPatchLink);
}

LibResult CLibOperatorIntScene::readTargetData(int, uint8_t* buffer, uint32_t length, uint32_t& written)
{
    written = 0;
    CSceneMemory* memory = scenes();
    if (!memory)
        return kLibOk;
    // Goes in as the buffer's capacity and is passed on as the written length on success; after a
    // failure written stays 0.
    uint32_t stored = length;
    ModelStatus status;
    {
        std::lock_guard lock(*server());
        status = memory->readCurrentCompressed(0, 0, buffer, stored);
    }
    if (status == kStatusOk)
        written = stored;
    return signedStatus(status);
}

LibResult CLibOperatorIntScene::writeTargetData(int, const uint8_t* data, uint32_t length, uint32_t flags, bool notify)
{
    // notify is used twice below: recallData takes it for the undo record, and the scene memory
    // gets it with the write.
    CSceneMemory* memory = scenes();
    if (!memory)
        return kLibOk;
    // The current scene is the only target.
    return recallData(packLibTarget(0, 0), notify, false,
                      [&] { return memory->writeCurrentCompressed(0, 0, flags, data, length, notify); });
}

uint32_t CLibOperatorIntScene::dataSize(LibEntry n)
{
    CSceneMemory* memory = scenes();
    if (!memory)
        return 0;
    const uint8_t* data = nullptr;
    uint32_t length = 0;
    std::lock_guard lock(*server());
    // The data pointer is dropped and the length alone leaves the lock; a scene that cannot be
    // read counts as 0 bytes.
    return memory->getItem(n, data, length) == kStatusOk ? length : 0;
}

uint32_t CLibOperatorIntScene::indexTableSize()
{
    CSceneMemory* memory = scenes();
    return memory ? memory->orderTableSize() : 0;
}

void CLibOperatorIntScene::getIndexTable(uint8_t* buffer)
{
    if (CSceneMemory* memory = scenes()) {
        // No length is passed, so the buffer must have room for indexTableSize() bytes.
        std::lock_guard lock(*server());
        memory->getOrderTable(buffer);
    }
}

void CLibOperatorIntScene::setIndexTable(const uint8_t* table)
{
    if (CSceneMemory* memory = scenes())
        changeIndexTable([&] { return int(signedStatus(memory->setOrderTable(table))); }, false);
}

LibResult CLibOperatorIntScene::swapEntries(CLibOperatorBasic* other, LibEntry src, LibEntry dst)
{
    // Another operator's entries are not in this index table, so such a swap cannot be a
    // permutation of it and goes the generic way.
    if (other != this)
        return CLibOperatorBasic::swapEntries(other, src, dst);
    CSceneMemory* memory = scenes();
    if (!memory)
        return kLibOk;
    return changeIndexTable([&] { return memory->swapScenes(src, dst, 1); }, true);
}

LibResult CLibOperatorIntScene::moveEntries(LibEntry first, LibEntry dest, int count)
{
    CSceneMemory* memory = scenes();
    if (!memory)
        return kLibOk;
    // count must not be negative: as an unsigned number -1 would become 4294967295.
    return changeIndexTable([&] { return memory->moveScenes(first, dest, uint32_t(count)); }, true);
}
