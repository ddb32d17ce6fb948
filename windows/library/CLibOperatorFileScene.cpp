/*
 * Changes the title and patch links of a stored scene directly in the header of its bytes, without
 * unpacking the scene. The setters share one path: refuse a missing or empty entry, check the
 * length, take an undo record, change the bytes, renew the checksum, then announce the entry. That
 * order matters: a refusal leaves no undo record behind, and the checksum has to cover the new
 * bytes.
 */
#include "windows/library/CLibOperatorFileScene.h"

#include "memory/api/document/LibraryDiskData.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayout.h"
#include "windows/library/LibraryUndoObjects.h"

#include <QByteArray>

#include <cstring>
#include <memory>

CLibOperatorFileScene::CLibOperatorFileScene(ILibOperatorOwner* list, int kind) : CLibOperatorFileGen(list, kind) {}

uint8_t CLibOperatorFileScene::inPatchLink(LibEntry n)
{
    return hasData(n) && dataSize(n) >= kSceneHeaderBytes ? CSceneMemory::inLinkOfImage(diskData()->entry(n)) : 0;
}

uint8_t CLibOperatorFileScene::outPatchLink(LibEntry n)
{
    return hasData(n) && dataSize(n) >= kSceneHeaderBytes ? CSceneMemory::outLinkOfImage(diskData()->entry(n)) : 0;
}

LibResult CLibOperatorFileScene::setInPatchLink(LibEntry n, uint8_t link) { return setPatchLink(n, link, true); }

LibResult CLibOperatorFileScene::setOutPatchLink(LibEntry n, uint8_t link) { return setPatchLink(n, link, false); }

LibResult CLibOperatorFileScene::setPatchLink(LibEntry n, uint8_t link, bool input)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    const uint32_t length = dataSize(n);
    if (length < kSceneHeaderBytes + 2)
        return kLibNoData;
    // Both links share one header word, so the encoder gets the old word along with the new link.
    // The bytes are changed only through the pointer from editEntry, which records the undo.
    uint8_t* image = editEntry(n);
    const uint16_t word = readWord(image + kSceneLinkWordOffset);
    writeWord(image + kSceneLinkWordOffset, input ? CSceneMemory::encodeInPatchLink(word, link)
                                                  : CSceneMemory::encodeOutPatchLink(word, link));
    fixChecksum(image, length);
    emitLibraryChanged(n);
    return kLibOk;
}

LibResult CLibOperatorFileScene::setTitle(LibEntry n, const QString& title)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    const uint32_t length = dataSize(n);
    if (length < kImageMinimumBytes)
        return kLibNoData;
    pushUndo(std::make_unique<LibTitleUndoObject>(this, n));
    // Brought to exactly kTitleChars bytes, as the copy below reads that many: a short title is
    // padded with blanks, a longer one is cut.
    const QByteArray text = title.toLatin1().leftJustified(kTitleChars, ' ', true);
    // In place: the title record undoes it. The file is modified all the same, or a close would
    // ask nothing and lose the new name.
    uint8_t* image = diskData()->modifyDataUnrecorded(n);
    std::memcpy(image, text.constData(), kTitleChars);
    fixChecksum(image, length);
    emitLibraryChanged(n);
    return kLibOk;
}
