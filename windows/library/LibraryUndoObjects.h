#pragma once
// The undo records of the library operators. Each keeps what one change replaced and puts it
// back through the operator's ordinary operations when executed; those operations record their
// own changes, so executing a record pushes its inverse onto the same stack (the Library
// window's LibraryDiskData, which keeps the last two records): one Undo command then toggles
// between undo and redo of the last gesture.
//
// A record whose operator is gone does nothing. GUI thread only.

#include "memory/api/document/LibraryDiskData.h"
#include "windows/library/CLibOperatorBasic.h"

#include <QPointer>
#include <QString>

// A record acting on one operator.
class LibOperatorUndoObject : public undoObject
{
protected:
    LibOperatorUndoObject(const char* name, CLibOperatorBasic* op) : undoObject(name), m_op(op) {}
    CLibOperatorBasic* op() const { return m_op.data(); }

private:
    QPointer<CLibOperatorBasic> m_op;
};

// An entry's data as it was: restored with force, or cleared when it held none.
class InternalUndoObject final : public LibOperatorUndoObject
{
public:
    InternalUndoObject(CLibOperatorBasic* op, LibEntry entry);
    void execute() override;

private:
    TLibDataBlob m_snapshot;
    int m_entry;
};

// The first records of an undo group: replayed, each opens its operator's bracket, so the
// entries the group restores reach the console as one transfer.
class InternalUndoPreProcObject final : public LibOperatorUndoObject
{
public:
    explicit InternalUndoPreProcObject(CLibOperatorBasic* op) : LibOperatorUndoObject("Int_SetDataPreProcess", op) {}
    void execute() override;
};

// The last records of an undo group: replayed, each closes its operator's bracket.
class InternalUndoPostProcObject final : public LibOperatorUndoObject
{
public:
    explicit InternalUndoPostProcObject(CLibOperatorBasic* op) : LibOperatorUndoObject("Int_SetDataPostProcess", op) {}
    void execute() override;
};

class LibProtectUndoObject final : public LibOperatorUndoObject
{
public:
    LibProtectUndoObject(CLibOperatorBasic* op, LibEntry entry);
    void execute() override;

private:
    bool m_oldProtect;
    int m_entry;
};

class LibTitleUndoObject final : public LibOperatorUndoObject
{
public:
    LibTitleUndoObject(CLibOperatorBasic* op, LibEntry entry);
    void execute() override;

private:
    QString m_oldTitle;
    int m_entry;
};

// A scene's patch link as it was.
class LibLinkUndoObject final : public LibOperatorUndoObject
{
public:
    enum ELinkKind : int { kInputLink = 0, kOutputLink = 1 };
    LibLinkUndoObject(CLibOperatorBasic* op, LibEntry entry, uint8_t oldLink, ELinkKind linkKind);
    void execute() override;

private:
    uint8_t m_oldLink;
    int m_entry;
    ELinkKind m_linkKind;
};

// A recall: undone by recalling the library's undo entry, which exchanges the target's state
// with it.
class InternalRecallUndoObject final : public LibOperatorUndoObject
{
public:
    InternalRecallUndoObject(CLibOperatorBasic* op, int target) : LibOperatorUndoObject("Recall", op), m_target(target)
    {}
    void execute() override;

private:
    int m_target;
};

// The whole index table as it was; nothing when its size has changed since.
class InternalLibTableUndoObject final : public LibOperatorUndoObject
{
public:
    explicit InternalLibTableUndoObject(CLibOperatorBasic* op);
    void execute() override;

private:
    TLibDataBlob m_tableSnapshot; // no data: none could be taken
};
