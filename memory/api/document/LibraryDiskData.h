#pragma once
// The data behind the Library window's file pane: for every library kind the entries of the
// library file open for it, the reading and writing of library files, and the undo of the
// user's changes (the last change, undone and redone in turn).
//
// Library file: a plain record container of the set's container kind holding one record per
// entry with data, in entry order, numbered entry index + the set's first record number; each
// record the console library's item image unchanged. Nothing precedes or follows it.
//
// Owner: the Library window (through its list, the document that opens and saves the files).
// GUI thread only.

#include "memory/api/document/IRecordContainer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class LibraryDiskData;
class QDataStream;
class TMemAPIBasic;

// One entry: an item image, or the placeholder of an empty entry.
class TLibDataBlob
{
public:
    static constexpr const char* kNoDataText = "[   No Data!   ]";
    // An empty automix entry: a block of this size whose header carries kNoDataText as its title.
    static constexpr int kAutomixPlaceholderBytes = 1024;

    explicit TLibDataBlob(bool automixForm = false) : m_automixForm(automixForm) { clear(); }

    void set(const uint8_t* image, uint32_t length);
    // The placeholder: the text and its terminating zero, or for automix the text at the title
    // offset of a zeroed block.
    void clear();
    bool hasData() const { return m_hasData; }
    bool automixForm() const { return m_automixForm; }
    const QByteArray& bytes() const { return m_bytes; }
    uint8_t* data() { return reinterpret_cast<uint8_t*>(m_bytes.data()); }

private:
    QByteArray m_bytes;
    bool m_hasData = false;
    bool m_automixForm;
};

// The base of the library undo records: executing one undoes its change and records the inverse
// on the same stack.
class undoObject
{
public:
    explicit undoObject(const char* name) : m_name(QString::fromLatin1(name)) {}
    virtual ~undoObject() = default;
    undoObject(const undoObject&) = delete;
    undoObject& operator=(const undoObject&) = delete;

    virtual void execute() = 0;
    QString name() const { return m_name; }

private:
    QString m_name;
};

// One entry as it was before a change.
class ExternalUndoObject final : public undoObject
{
public:
    ExternalUndoObject(LibraryDiskData& owner, int index, const TLibDataBlob& before)
        : undoObject("Ext_setDataUndo"),
          m_owner(owner),
          m_index(index),
          m_before(before)
    {}
    void execute() override;

private:
    LibraryDiskData& m_owner;
    int m_index;
    TLibDataBlob m_before;
};

// Several changes as one step; undone in the order they were recorded.
class UndoMacro final : public undoObject
{
public:
    explicit UndoMacro(LibraryDiskData& owner) : undoObject("MacroUndo"), m_owner(owner) {}
    void append(std::unique_ptr<undoObject> object) { m_objects.push_back(std::move(object)); }
    bool isEmpty() const { return m_objects.empty(); }
    void execute() override;

private:
    LibraryDiskData& m_owner;
    std::vector<std::unique_ptr<undoObject>> m_objects;
};

class LibraryDiskData : public QObject
{
    Q_OBJECT

public:
    // The Library window's ten sets: library kinds 0, 1, 2, 3, 4, 7, 8, 6, 5 and 11.
    static constexpr int kLibraryKindAutomix = 11;

    // count sets with the entry counts and library kinds given; the first becomes current. The
    // container is not owned; without one given, the library layer's own container is used.
    LibraryDiskData(int count, const int* entryCounts, const int* libraryKinds, IRecordContainer* container = nullptr);
    ~LibraryDiskData() override;

    void setRecordContainer(IRecordContainer* container) { m_container = container; }
    // The memory API whose libraries check every record of a file before it is taken; not owned.
    // Without one, only the container and the record numbers are checked.
    void setLibraryChecks(TMemAPIBasic* api) { m_checks = api; }

    // Empties the undo stack; the set of that kind becomes current (no set: unchanged).
    void selectKind(int libraryKind);
    int currentKind() const;
    void setFileName(const QString& path);
    QString filePath() const;
    // "No File", or the path's part after its last "/".
    QString fileName() const;

    // Outside the current set: null, 0, false.
    const uint8_t* entry(int index) const;
    uint32_t entryLength(int index) const;
    bool hasData(int index) const;
    int entryCount() const;

    // Every entry of the current set empty; no undo, no signal.
    void clear();
    // Records the entry for undo, gives it a copy of the image (null empties it), signals.
    void setData(int index, const uint8_t* image, uint32_t length);
    // Records the entry for undo and signals; the caller changes the bytes in place. Null out
    // of range.
    uint8_t* modifyData(int index);
    // As modifyData for a caller that records its own undo: signals, records nothing.
    uint8_t* modifyDataUnrecorded(int index);

    void pushUndo(std::unique_ptr<undoObject> object);
    void beginUndoMacro();
    void endUndoMacro();
    // Runs the newest undo object; it records its inverse, so the next undo redoes.
    void undo();
    bool hasUndo() const { return !m_undo.empty(); }
    int undoDepth() const { return int(m_undo.size()); }

    enum EFileCheck { kFileAccepted, kFileDamaged, kFileOtherKind };
    // Whether the bytes hold a whole library file of the current set's kind in which every
    // record is of that kind, names an entry no other record names, and holds an image the
    // console's library of the kind takes as an item; nothing changes.
    EFileCheck checkFile(const QByteArray& file) const;
    // The library kind of a library file whose kind one of the sets holds, whichever set is
    // current; -1 for bytes that are no such file. Nothing changes.
    int libraryKindOfFile(const QByteArray& file) const;
    // The current set's library file. False when no container is set or it refused.
    bool writeFile(QDataStream& stream);
    // False, entries unchanged, when checkFile would not accept what the stream holds;
    // otherwise every record's entry takes its image (no undo, no signal). The caller empties
    // the set first.
    bool readFile(QDataStream& stream);

signals:
    void dataChanged(int index);

private:
    struct LibrarySet
    {
        int libraryKind = 0;
        uint8_t containerKind = 0;
        uint32_t firstRecord = 1;
        std::vector<TLibDataBlob> entries;
        QString path;
    };

    LibrarySet* current() { return m_current < m_sets.size() ? &m_sets[m_current] : nullptr; }
    const LibrarySet* current() const { return m_current < m_sets.size() ? &m_sets[m_current] : nullptr; }
    TLibDataBlob* blob(int index);
    const TLibDataBlob* blob(int index) const;
    // checkFile's verdict; the records point into file.
    EFileCheck decodeChecked(const QByteArray& file, std::vector<TContainerRecord>& records) const;

    std::vector<LibrarySet> m_sets;
    std::size_t m_current = 0;
    IRecordContainer* m_container;
    TMemAPIBasic* m_checks = nullptr;
    std::vector<std::unique_ptr<undoObject>> m_undo; // the newest last; at most two
    std::unique_ptr<UndoMacro> m_macro;
    int m_macroDepth = 0;
};

// Shift, Control and Alt as the toolkit's modifier bits 0x100, 0x200 and 0x400, read from the
// platform's keyboard state (a Shift drag in the library list swaps instead of moving).
int keyboardModifiers();
