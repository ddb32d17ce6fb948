#pragma once
// The library operator: everything a list of the Library window does with the entries of one
// library, whether the console's own (the internal operators) or a library file. It recalls an
// entry into the current target (the selected channel, effect unit or the current scene),
// stores the target into an entry, clears, protects and titles entries, moves, swaps, pastes
// and copies blocks of rows, and records every change on the Library window's undo stack.
//
// This class holds the operations that do not depend on where the entries live: the
// multi-row operations and their checks, undo groups, row numbering and the current target.
// The rest is each subclass's.
//
// Calling order: the list converts rows to entry numbers first (rowToNumber, rowsToNumbers);
// a multi-row change is preceded by its check; several single-entry calls that make one
// gesture sit inside one undo group (beginUndoGroup ... endUndoGroup).
//
// Threads: GUI thread only. The memory API's mutex is taken only inside each call into a
// library; undo records, console messages, transfers and signals are issued outside it, except
// the library function that repeats a change at the console, sent within the change's hold.

#include "windows/library/LibraryResults.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CAutomixLibrary;
class IAutomixLibrary;
class ILibOperatorOwner;
class LibraryDiskData;
class TMemAPI;
class TMemAPIBasic;
class undoObject;

// What a list row shows of one entry, read at once.
struct LibRowView
{
    bool hasData = false;
    bool readOnly = false;
    bool isProtected = false;
    QString title;
    uint8_t inLink = 0;
    uint8_t outLink = 0;
};

class CLibOperatorBasic : public QObject
{
    Q_OBJECT

public:
    CLibOperatorBasic(ILibOperatorOwner* list, int kind);
    ~CLibOperatorBasic() override;

    // Until the memory API is set every operation does nothing and answers 0, false or the
    // empty title.
    void setServer(TMemAPIBasic* api);
    TMemAPIBasic* server() const { return m_server; }
    // The Library window's file data: its undo stack (shared by both lists) and, for a file
    // operator, the entries of the open file. Without it nothing is recorded for undo.
    void setDiskData(LibraryDiskData* data) { m_diskData = data; }
    LibraryDiskData* diskData() const { return m_diskData; }
    int kind() const { return m_kind; }
    ILibOperatorOwner* list() const { return m_list; }

    // ---- entries
    // recall of the current target; refused (kLibNoChannelTarget) for a channel library while
    // the selected strip is one it cannot reach.
    virtual LibResult recallToTarget(LibEntry n, uint32_t flags);
    // store from the current target (refused the same way); signals the entry on success.
    virtual LibResult storeFromTarget(LibEntry n);
    virtual LibResult clear(LibEntry n, bool resetProtect) = 0;
    virtual bool isProtected(LibEntry n) = 0;
    virtual LibResult setProtect(LibEntry n, bool on) = 0;
    virtual uint8_t inPatchLink(LibEntry n) = 0;
    virtual LibResult setInPatchLink(LibEntry n, uint8_t link) = 0;
    virtual uint8_t outPatchLink(LibEntry n) = 0;
    virtual LibResult setOutPatchLink(LibEntry n, uint8_t link) = 0;
    // 16 characters.
    virtual QString title(LibEntry n) = 0;
    virtual LibResult setTitle(LibEntry n, const QString& title) = 0;
    virtual bool hasData(LibEntry n) = 0;
    virtual bool isReadOnly(LibEntry n) = 0;
    // Everything a row shows of entry n, under one hold of the API mutex (links only when asked),
    // so that a repaint keeps the other threads waiting once per row.
    virtual LibRowView rowView(LibEntry n, bool withLinks);
    // One stored value of an entry; value 0 and kLibNoData for an empty entry.
    virtual LibResult entryValue(int& value, LibEntry n, int element, int parameter, int channel) = 0;

    // ---- multi-row operations; entry numbers of this operator unless said otherwise. `other`
    // is the operator the rows come from, possibly this one.
    // Exchanges other's entry src with this operator's entry dst.
    virtual LibResult swap(CLibOperatorBasic* other, LibEntry src, LibEntry dst);
    // Moves first .. first + count - 1 to just before dest (moving down) or to dest (up).
    virtual LibResult move(LibEntry first, LibEntry dest, int count);
    // Overwrites at .. at + rows - 1 with other's entries named in rows, in their order.
    virtual LibResult paste(CLibOperatorBasic* other, const LibRows& rows, LibEntry at);
    // Copies other's entry src into every entry of rows; no undo group of its own.
    virtual LibResult copyToRows(CLibOperatorBasic* other, LibEntry src, const LibRows& rows);
    virtual LibResult checkSwap(CLibOperatorBasic* other, LibEntry src, LibEntry dst);
    virtual LibResult checkMove(LibEntry first, LibEntry dest, int count);
    virtual LibResult checkInsert(const LibRows& rows, LibEntry at);
    virtual LibResult checkPaste(const LibRows& rows, LibEntry at);
    // Cuts rows to the entries that still fit from at on.
    virtual void truncateToFit(LibRows& rows, LibEntry at);

    // ---- undo: records go onto the Library window's stack, which keeps the last two; a group
    // is one step. The caller passes the same other operator (or null) to both ends.
    virtual void beginUndoGroup(CLibOperatorBasic* other);
    virtual void endUndoGroup(CLibOperatorBasic* other);
    virtual void pushUndo(std::unique_ptr<undoObject> record);

    // ---- numbering and target
    virtual void rowsToNumbers(LibRows& rows);
    virtual LibEntry rowToNumber(int row) = 0;
    virtual int numberToRow(LibEntry n) = 0;
    // The selected channel for kinds 1-4, the selected GEQ unit for 5, the selected effect unit
    // for 6, (0, 0) for the others; a strip a channel library cannot reach gives (input, 0).
    virtual int currentTarget();

    // ---- data access
    virtual LibResult recall(int target, LibEntry n, uint32_t flags) = 0;
    virtual LibResult store(int target, LibEntry n) = 0;
    virtual LibResult getData(LibEntry n, uint8_t* buffer, uint32_t length) = 0;
    virtual LibResult setData(LibEntry n, const uint8_t* data, uint32_t length, bool force) = 0;
    virtual LibResult readTargetData(int target, uint8_t* buffer, uint32_t length, uint32_t& written) = 0;
    virtual LibResult writeTargetData(int target, const uint8_t* data, uint32_t length, uint32_t flags,
                                      bool notify) = 0;
    virtual uint32_t dataSize(LibEntry n) = 0;
    virtual uint32_t maxDataSize() = 0;

    // ---- brackets, index tables and the rest
    // Changes between preProcess and postProcess send no single console messages; postProcess
    // (true) sends the entries they wrote at once.
    virtual void preProcess() = 0;
    virtual void postProcess(bool ok) = 0;
    virtual uint32_t indexTableSize() = 0;
    virtual void getIndexTable(uint8_t* buffer) = 0;
    virtual void setIndexTable(const uint8_t* table) = 0;
    virtual LibResult swapEntries(CLibOperatorBasic* other, LibEntry src, LibEntry dst);
    virtual LibResult moveEntries(LibEntry first, LibEntry dest, int count);
    virtual CLibOperatorBasic* peerOperator();
    virtual LibEntry entryCount() = 0;
    virtual void emitLibraryChanged(LibEntry n);

    // dest - 1 when moving down, else the block's last entry: the end of the entries a move
    // rewrites.
    static int moveEndIndex(int first, int dest, int count);
    // Some entry from min(a, b) to max(a, b) is protected.
    bool anyProtected(int a, int b);
    // The memory API's automix library for kind 11; null otherwise.
    IAutomixLibrary* automixLibrary() const;
    // False while the selected strip is one a channel library (kinds 1-4) cannot reach.
    bool hasChannelTarget();

signals:
    void libraryChanged(int libIndex);
    void libraryMoved(int dstIndex, int numMoved);
    // The console could not be told of a bracket's changes: its transfer failed with code, or the
    // user cancelled it (1223). The entries stay changed in the editor; the window says so. A
    // transfer queued behind another one is no failure.
    void transferFailed(int code);

protected:
    // The memory API with its memory image; null until set or once it is gone.
    TMemAPI* memoryApi() const { return m_server ? m_api : nullptr; }
    // The selected strip 0-109: a strip of a remote layer when the surface shows one.
    int selectedStrip();
    // Whether the entries are the console's own (the internal operators) rather than a file's.
    virtual bool isInternal() const { return false; }
    // The automix library as it keeps its memories; null without one.
    CAutomixLibrary* automixStore() const;
    // The room the console's automix memory offers an entry that replaces entry n: its free
    // memory and what n takes now. Unbounded without an automix library.
    uint64_t automixSpaceFor(LibEntry n);
    // Whether the operator's copies run by the index table (scenes, automix): then moves and
    // swaps within it renumber entries and lose no data.
    bool reordersByTable() { return indexTableSize() != 0; }

private:
    // One entry as a multi-row operation copied it.
    struct EntryCopy
    {
        QByteArray bytes;
        bool hasData = false;
    };
    static EntryCopy copyOf(CLibOperatorBasic& op, LibEntry n);
    // Writes a copy into an entry: its data without force, or a clear for an empty copy.
    static LibResult writeCopy(CLibOperatorBasic& op, LibEntry n, const EntryCopy& copy);

    QPointer<TMemAPIBasic> m_server;
    TMemAPI* m_api = nullptr;
    int m_kind;
    ILibOperatorOwner* m_list;
    LibraryDiskData* m_diskData = nullptr;
};

// Brackets a multi-entry change of one operator for its scope: preProcess now, postProcess (true)
// when it ends, also on an early return. Whatever the change wrote before it failed goes to the
// console all the same, so that the two libraries never differ.
class LibBracket
{
public:
    explicit LibBracket(CLibOperatorBasic* op) : m_op(op)
    {
        if (m_op)
            m_op->preProcess();
    }
    ~LibBracket()
    {
        if (m_op)
            m_op->postProcess(true);
    }
    LibBracket(const LibBracket&) = delete;
    LibBracket& operator=(const LibBracket&) = delete;

private:
    CLibOperatorBasic* m_op;
};
