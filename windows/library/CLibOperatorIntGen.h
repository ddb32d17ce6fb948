#pragma once
// The internal operator: the console's own library of one kind (channel, gate, compressor, EQ,
// GEQ, effect, input or output patch), reached in the memory image's library table through the
// memory API. Every change is told to the console while the link is usable: one library
// function message per change, or, for the changes made between preProcess and postProcess
// (true), one transfer of the entries they wrote when the bracket closes.
//
// Without the memory API, or for a kind the table holds no library for (GEQ), every operation
// does nothing and answers 0, false or the empty title. A change the library refuses records
// no undo, sends nothing and signals nothing.
//
// Threads: GUI thread only; each call into the library is made under the API mutex.

#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/model/ModelStatus.h"
#include "windows/library/CLibOperatorBasic.h"

#include <QMap>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class CLibraryBase;
class undoObject;

class CLibOperatorIntGen : public CLibOperatorBasic
{
    Q_OBJECT

public:
    CLibOperatorIntGen(ILibOperatorOwner* list, int kind);
    ~CLibOperatorIntGen() override;

    LibResult clear(LibEntry n, bool resetProtect) override;
    bool isProtected(LibEntry n) override;
    LibResult setProtect(LibEntry n, bool on) override;
    uint8_t inPatchLink(LibEntry) override { return 0; }
    LibResult setInPatchLink(LibEntry, uint8_t) override { return kLibNotSupported; }
    uint8_t outPatchLink(LibEntry) override { return 0; }
    LibResult setOutPatchLink(LibEntry, uint8_t) override { return kLibNotSupported; }
    QString title(LibEntry n) override;
    LibResult setTitle(LibEntry n, const QString& title) override;
    bool hasData(LibEntry n) override;
    bool isReadOnly(LibEntry n) override;
    LibResult entryValue(int& value, LibEntry n, int element, int parameter, int channel) override;

    // Entry 0 is the undo buffer and never listed: row r is entry r + 1.
    LibEntry rowToNumber(int row) override { return LibEntry(row + 1); }
    int numberToRow(LibEntry n) override { return n == 0 ? 0 : n - 1; }

    LibResult recall(int target, LibEntry n, uint32_t flags) override;
    LibResult store(int target, LibEntry n) override;
    LibResult getData(LibEntry n, uint8_t* buffer, uint32_t length) override;
    // Outside a bracket the write is a bracket of its own, so a restored entry reaches the
    // console too.
    LibResult setData(LibEntry n, const uint8_t* data, uint32_t length, bool force) override;
    LibResult readTargetData(int target, uint8_t* buffer, uint32_t length, uint32_t& written) override;
    LibResult writeTargetData(int target, const uint8_t* data, uint32_t length, uint32_t flags, bool notify) override;
    uint32_t dataSize(LibEntry n) override;
    uint32_t maxDataSize() override;

    // While a bracket is open the console's window commands are held back (a transfer at its
    // end runs behind a modal dialog).
    void preProcess() override;
    void postProcess(bool ok) override;
    uint32_t indexTableSize() override { return 0; }
    void getIndexTable(uint8_t*) override {}
    void setIndexTable(const uint8_t*) override {}
    LibEntry entryCount() override;
    void emitLibraryChanged(LibEntry n) override;

    int nesting() const { return m_nesting; }
    // The entries written in the open bracket; empty outside one.
    QList<int> changedEntries() const;

protected:
    bool isInternal() const override { return true; }
    // The library of this operator's kind in the memory image's table; null without one.
    CLibraryBase* library() const;
    // Whether there is a library to work on.
    virtual bool available() const { return library() != nullptr; }
    // The memory API while there is a library to work on, else null.
    TMemAPI* api() const { return available() ? memoryApi() : nullptr; }
    void markModified();
    // A change of entry n: its single message while no bracket is open (code 0: none), else n
    // joins the bracket's transfer. Called under the API mutex that made the change.
    void changed(LibEntry n, int code, int target = 0);
    // One change of entry n that `record` undoes, made by `change` under the API mutex; when it
    // succeeds the record is kept, the entry signalled and the change told to the console (code).
    LibResult changeEntry(LibEntry n, std::unique_ptr<undoObject> record, const std::function<ModelStatus()>& change,
                          int code);
    // A reading of the library under the API mutex; `none` without a library.
    template <class Result, class Read>
    Result readLibrary(Result none, Read&& read) const
    {
        CLibraryBase* lib = library();
        if (!lib)
            return none;
        std::lock_guard lock(*server());
        return read(*lib);
    }
    // A recall inside a bracket: the target's current data joins the bracket's transfer.
    void targetChanged(int target);
    // An index-table change made by `change` (under the API mutex; 0 or a status): recorded for
    // undo as the whole table, the entries it renumbered signalled, and the table sent to the
    // console, at once when `sendAtOnce`, else when no bracket is open or when it closes.
    LibResult changeIndexTable(const std::function<int()>& change, bool sendAtOnce);
    bool inBracket() const { return m_nesting > 0; }
    // Under the API mutex that ran the function on the editor's memory.
    void sendLibraryFunction(int code, int target, LibEntry n);
    // After a recall into the target: the session modified, the parameter undo emptied (unless
    // told otherwise), the observers woken, and for an Effect recall the editor of an add-on
    // effect opened.
    void afterRecall(int target, bool clearsParameterUndo = true);
    // Data from outside (a library file's entry) recalled into the target by `write` under the
    // API mutex: recorded for undo when notify, then as after a recall, and the target's current
    // data sent to the console as one item.
    LibResult recallData(int target, bool notify, bool clearsParameterUndo, const std::function<ModelStatus()>& write);
    bool linkUsable() const;
    // The transfer of the bracket's entries, then the bracket is gone.
    void flushChangeSet();

private:
    uint8_t m_nesting = 0;
    std::unique_ptr<QMap<int, bool>> m_changeSet;
    QList<int> m_changedTargets; // recall targets inside the bracket
    bool m_tableChanged = false;
    std::optional<WindowCommandBlock> m_commandBlock;
};
