#pragma once
// The file operator: the entries of the library file open in the Library window's file pane, for
// the kinds whose entries are plain item images (channel, gate, compressor, EQ, GEQ, effect, input
// and output patch). The entries live in the window's LibraryDiskData; every change of their
// bytes goes through it, which records the undo and marks the file modified. What an image
// means (its title, protect bit, a stored value) is read and written by the console library of
// the same kind, used only on the file's bytes: the console's own entries stay as they are.
//
// Recalling an entry and storing into one go through the peer operator (the console library of
// the other pane): a file has no target of its own. Without a peer both do nothing and answer 0.
// A store the peer packs nothing for answers kLibNoData; an entry number past the file's entries
// answers kLibBadEntry (the GEQ page has no entries): neither reports success for nothing done.
//
// File entries have no brackets, no index table and no read-only range; their protection is
// shown but never refuses a write. Threads: GUI thread only; the API mutex is taken inside the
// peer's calls only, the image readers touch nothing but the file's bytes.

#include "windows/library/CLibOperatorBasic.h"

class CLibraryBase;

class CLibOperatorFileGen : public CLibOperatorBasic
{
    Q_OBJECT

public:
    CLibOperatorFileGen(ILibOperatorOwner* list, int kind);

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
    bool isReadOnly(LibEntry) override { return false; }
    LibResult entryValue(int& value, LibEntry n, int element, int parameter, int channel) override;

    // In a file, rows and entry numbers are the same.
    LibEntry rowToNumber(int row) override { return LibEntry(row); }
    int numberToRow(LibEntry n) override { return n; }

    // The entry into the target through the peer, which records the recall and tells the console.
    LibResult recall(int target, LibEntry n, uint32_t flags) override;
    // The target as the peer packs it.
    LibResult store(int target, LibEntry n) override;
    LibResult getData(LibEntry n, uint8_t* buffer, uint32_t length) override;
    // Written whatever the entry's protection.
    LibResult setData(LibEntry n, const uint8_t* data, uint32_t length, bool force) override;
    LibResult readTargetData(int, uint8_t*, uint32_t, uint32_t& written) override
    {
        written = 0;
        return kLibNotSupported;
    }
    LibResult writeTargetData(int, const uint8_t*, uint32_t, uint32_t, bool) override { return kLibNotSupported; }
    uint32_t dataSize(LibEntry n) override;
    uint32_t maxDataSize() override { return 0; }

    void preProcess() override {}
    void postProcess(bool) override {}
    uint32_t indexTableSize() override { return 0; }
    void getIndexTable(uint8_t*) override {}
    void setIndexTable(const uint8_t*) override {}
    // The rows of the list, else the file's entries.
    LibEntry entryCount() override;

protected:
    // The console library of this kind, the reader of the images; null without one.
    CLibraryBase* library() const;
    // kLibBadEntry when the file has no entry n, kLibNoData when it is empty, else kLibOk.
    LibResult entryRefusal(LibEntry n);
    // The entry's bytes for changing in place, recorded for undo; null without data.
    uint8_t* editEntry(LibEntry n);
    // The stored form of the target as the peer packs it into entry n.
    LibResult storeThroughPeer(int target, LibEntry n);
};
