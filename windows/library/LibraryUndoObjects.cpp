/*
 * Undo steps for library entries: most capture a piece of an entry's or library's state when
 * constructed, and execute() writes it back through the operator. An object that reads its old
 * value from the operator must therefore be built before the change it is to reverse. Each
 * execute() fetches the operator again through op() and does nothing when that is null.
 */
#include "windows/library/LibraryUndoObjects.h"

#include "memory/api/cells/TMemAPIBasic.h"

#include <vector>

InternalUndoObject::InternalUndoObject(CLibOperatorBasic* op, LibEntry entry)
    : LibOperatorUndoObject("Int_SetDataUndo", op),
      m_snapshot(op && op->kind() == kLibraryAutomix),
      m_entry(entry)
{
    // An entry without data leaves the snapshot empty, which is how execute() knows to clear the
    // entry rather than write to it.
    if (!op || !op->hasData(entry))
        return;
    const uint32_t size = op->dataSize(entry);
    if (size == 0)
        return;
    std::vector<uint8_t> bytes(size);
    if (op->getData(entry, bytes.data(), size) == kLibOk)
        m_snapshot.set(bytes.data(), size);
}

void InternalUndoObject::execute()
{
    CLibOperatorBasic* target = op();
    if (!target)
        return;
    if (!m_snapshot.hasData())
        target->clear(LibEntry(m_entry), true);
    else
        target->setData(LibEntry(m_entry), reinterpret_cast<const uint8_t*>(m_snapshot.bytes().constData()),
                        uint32_t(m_snapshot.bytes().size()), true);
}

void InternalUndoPreProcObject::execute()
{
    CLibOperatorBasic* target = op();
    if (!target)
        return;
    // The counterpart is pushed before preProcess() runs, so it precedes anything pushed from
    // there on; the post-processing step does the reverse and pushes its counterpart last.
    target->pushUndo(std::make_unique<InternalUndoPreProcObject>(target));
    target->preProcess();
}

void InternalUndoPostProcObject::execute()
{
    CLibOperatorBasic* target = op();
    if (!target)
        return;
    target->postProcess(true);
    target->pushUndo(std::make_unique<InternalUndoPostProcObject>(target));
}

// Reads the protection at construction, so build it before setProtect() changes the flag.
LibProtectUndoObject::LibProtectUndoObject(CLibOperatorBasic* op, LibEntry entry)
    : LibOperatorUndoObject("Protect", op),
      m_oldProtect(op && op->isProtected(entry)),
      m_entry(entry)
{}

void LibProtectUndoObject::execute()
{
    if (CLibOperatorBasic* target = op())
        target->setProtect(LibEntry(m_entry), m_oldProtect);
}

LibTitleUndoObject::LibTitleUndoObject(CLibOperatorBasic* op, LibEntry entry)
    : LibOperatorUndoObject("Title", op),
      m_oldTitle(op ? op->title(entry) : QString()),
      m_entry(entry)
{}

void LibTitleUndoObject::execute()
{
    if (CLibOperatorBasic* target = op())
        target->setTitle(LibEntry(m_entry), m_oldTitle);
}

// Unlike the protect and title steps, this one is handed the old link and does not read it from
// the operator, so the caller must have kept it.
LibLinkUndoObject::LibLinkUndoObject(CLibOperatorBasic* op, LibEntry entry, uint8_t oldLink, ELinkKind linkKind)
    : LibOperatorUndoObject("PatchLink", op),
      m_oldLink(oldLink),
      m_entry(entry),
      m_linkKind(linkKind)
{}

void LibLinkUndoObject::execute()
{
    CLibOperatorBasic* target = op();
    if (!target)
        return;
    // Any link kind other than kInputLink is restored as the output link.
    if (m_linkKind == kInputLink)
        target->setInPatchLink(LibEntry(m_entry), m_oldLink);
    else
        target->setOutPatchLink(LibEntry(m_entry), m_oldLink);
}

// Needs no snapshot of its own, since the state to return to lies in entry 0 of the library. The
// dispatcher is woken only after a successful recall.
void InternalRecallUndoObject::execute()
{
    CLibOperatorBasic* target = op();
    if (!target)
        return;
    // The undo entry holds the target's state before the recall; recalling it exchanges the two.
    if (target->recall(m_target, 0, TMemAPIBasic::allFlagsButTransmit()) == kLibOk && target->server())
        target->server()->wakeDispatcher();
}

InternalLibTableUndoObject::InternalLibTableUndoObject(CLibOperatorBasic* op)
    : LibOperatorUndoObject("LibIndexTable", op)
{
    const uint32_t size = op ? op->indexTableSize() : 0;
    if (size == 0)
        return;
    // getIndexTable() is given no length, so the buffer must already have the size the operator
    // reports.
    std::vector<uint8_t> table(size);
    op->getIndexTable(table.data());
    m_tableSnapshot.set(table.data(), size);
}

void InternalLibTableUndoObject::execute()
{
    CLibOperatorBasic* target = op();
    // setIndexTable() receives only a pointer, so a snapshot whose size no longer matches the
    // operator's table is dropped; a shorter one could be read past its end.
    if (!target || !m_tableSnapshot.hasData() || uint32_t(m_tableSnapshot.bytes().size()) != target->indexTableSize())
        return;
    target->setIndexTable(reinterpret_cast<const uint8_t*>(m_tableSnapshot.bytes().constData()));
}
