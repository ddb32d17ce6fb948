#pragma once
// The internal operator of the console's scene memory (library kind 0). Scenes carry links to an
// input and an output patch library entry, are stored compressed, and are numbered through an
// index table: a swap or move within the scene memory permutes that table and copies no scene,
// and the whole table goes to the console at once. Everything else is the generic operator's.
//
// The scene memory is entry 0 of the memory image's library table; without it the scene-only
// operations answer 0 or do nothing. GUI thread only.

#include "windows/library/CLibOperatorIntGen.h"

class CSceneMemory;

class CLibOperatorIntScene : public CLibOperatorIntGen
{
    Q_OBJECT

public:
    explicit CLibOperatorIntScene(ILibOperatorOwner* list, int kind = kLibraryScene);

    uint8_t inPatchLink(LibEntry n) override;
    // Sends both links of the scene in one message.
    LibResult setInPatchLink(LibEntry n, uint8_t link) override;
    uint8_t outPatchLink(LibEntry n) override;
    LibResult setOutPatchLink(LibEntry n, uint8_t link) override;
    // The current scene in its stored form; length is the buffer's capacity.
    LibResult readTargetData(int target, uint8_t* buffer, uint32_t length, uint32_t& written) override;
    // A stored scene recalled into the current scene, which then goes to the console as one
    // item; the parameter undo stays.
    LibResult writeTargetData(int target, const uint8_t* data, uint32_t length, uint32_t flags, bool notify) override;
    // The stored (compressed) length.
    uint32_t dataSize(LibEntry n) override;
    uint32_t indexTableSize() override;
    void getIndexTable(uint8_t* buffer) override;
    void setIndexTable(const uint8_t* table) override;
    LibResult swapEntries(CLibOperatorBasic* other, LibEntry src, LibEntry dst) override;
    LibResult moveEntries(LibEntry first, LibEntry dest, int count) override;

private:
    CSceneMemory* scenes() const;
    uint8_t patchLink(LibEntry n, bool input);
    LibResult setPatchLink(LibEntry n, uint8_t link, bool input);
};
