/*
 * Works on the entries of an open library file, held as byte images in the window's disk data, and
 * carries them to and from the current target through the peer operator. Operations on an existing
 * entry pass entryRefusal first; setData and a store check only the number, since they may fill an
 * empty entry. Changes to an entry end with emitLibraryChanged, so the list can follow.
 */
#include "windows/library/CLibOperatorFileGen.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayout.h"
#include "memory/model/ModelStatus.h"
#include "memory/store/StoreStatus.h"
#include "windows/library/ILibOperatorOwner.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

CLibOperatorFileGen::CLibOperatorFileGen(ILibOperatorOwner* list, int kind) : CLibOperatorBasic(list, kind) {}

// Null for automix as well as without a memory API, so entryValue has no library to decode with
// and answers 0 there.
CLibraryBase* CLibOperatorFileGen::library() const
{
    TMemAPI* memory = memoryApi();
    return memory && kind() != kLibraryAutomix ? memory->libraryOf(kind()) : nullptr;
}

// The list's row count goes first; the file's own count, which the range checks use, serves only
// without a list.
LibEntry CLibOperatorFileGen::entryCount()
{
    if (list())
        return LibEntry(list()->rowCount());
    return diskData() ? LibEntry(diskData()->entryCount()) : 0;
}

bool CLibOperatorFileGen::hasData(LibEntry n) { return diskData() && diskData()->hasData(n); }

uint32_t CLibOperatorFileGen::dataSize(LibEntry n) { return hasData(n) ? diskData()->entryLength(n) : 0; }

// Once this gives kLibOk, disk data exists and n holds data, so callers use diskData() unchecked.
// In a file of 10 entries, n = 10 gives kLibBadEntry and an empty entry 9 gives kLibNoData;
// without disk data the answer is kLibNoData too.
LibResult CLibOperatorFileGen::entryRefusal(LibEntry n)
{
    if (diskData() && int(n) >= diskData()->entryCount())
        return kLibBadEntry;
    return hasData(n) ? kLibOk : kLibNoData;
}

uint8_t* CLibOperatorFileGen::editEntry(LibEntry n) { return hasData(n) ? diskData()->modifyData(n) : nullptr; }

LibResult CLibOperatorFileGen::getData(LibEntry n, uint8_t* buffer, uint32_t length)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    const uint8_t* bytes = diskData()->entry(n);
    // Copies the shorter of the two lengths: a longer buffer keeps its old bytes past the entry's
    // end, and a null buffer only tests that the entry has data.
    if (buffer && bytes)
        std::memcpy(buffer, bytes, std::min(length, dataSize(n)));
    return kLibOk;
}

LibResult CLibOperatorFileGen::setData(LibEntry n, const uint8_t* data, uint32_t length, bool)
{
    if (!diskData())
        return kLibOk;
    if (int(n) >= diskData()->entryCount())
        return kLibBadEntry;
    diskData()->setData(n, data, length);
    emitLibraryChanged(n);
    return kLibOk;
}

LibResult CLibOperatorFileGen::clear(LibEntry n, bool)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    diskData()->setData(n, nullptr, 0);
    emitLibraryChanged(n);
    return kLibOk;
}

bool CLibOperatorFileGen::isProtected(LibEntry n)
{
    return hasData(n) && dataSize(n) >= kImageMinimumBytes && CLibraryBase::protectBitOfImage(diskData()->entry(n));
}

LibResult CLibOperatorFileGen::setProtect(LibEntry n, bool on)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    const uint32_t length = dataSize(n);
    CLibraryBase::setProtectBit(editEntry(n), length, on);
    emitLibraryChanged(n);
    return kLibOk;
}

// Reading needs only the title's bytes, so a shorter entry will do here than in setTitle, which
// also rewrites the checksum.
QString CLibOperatorFileGen::title(LibEntry n)
{
    if (!hasData(n) || dataSize(n) < kTitleChars)
        return QString::fromLatin1(kLibNoDataTitle);
    char text[kTitleTextBytes] = {};
    CLibraryBase::titleOfImage(diskData()->entry(n), text);
    return QString::fromLatin1(text, kTitleChars);
}

LibResult CLibOperatorFileGen::setTitle(LibEntry n, const QString& title)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    const uint32_t length = dataSize(n);
    // An entry too short for a title and a checksum is no image this library wrote.
    if (length < kImageMinimumBytes)
        return signedStatus(kStatusBadImage);
    const QByteArray text = title.toLatin1().leftJustified(kTitleChars, ' ', true);
    uint8_t* image = editEntry(n);
    // As the library's own title writer, but over the entry's own length: a file's entry need
    // not have the size the console's library gives its items.
    std::memcpy(image, text.constData(), kTitleChars);
    // Has to follow the memcpy, as the checksum must match the bytes with the new title in them.
    fixChecksum(image, length);
    emitLibraryChanged(n);
    return kLibOk;
}

LibResult CLibOperatorFileGen::entryValue(int& value, LibEntry n, int element, int parameter, int channel)
{
    value = 0;
    if (!hasData(n))
        return kLibNoData;
    CLibraryBase* lib = library();
    // An entry shorter than the library's item is not decoded and leaves value at 0 with kLibOk; a
    // longer one is accepted.
    if (!lib || dataSize(n) < lib->itemSize())
        return kLibOk;
    int32_t stored = 0;
    const ModelStatus status = lib->imageValue(uint32_t(element), uint32_t(parameter), uint32_t(channel), stored,
                                               diskData()->entry(n), dataSize(n));
    value = stored;
    return signedStatus(status);
}

LibResult CLibOperatorFileGen::recall(int target, LibEntry n, uint32_t flags)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    CLibOperatorBasic* peer = peerOperator();
    if (!peer || !server())
        return kLibOk;
    // A copy: the peer's recall may signal lists that repaint from the file meanwhile.
    const QByteArray bytes(reinterpret_cast<const char*>(diskData()->entry(n)), qsizetype(dataSize(n)));
    // The entry's bytes go straight to the target with the transmit flag masked out of the
    // caller's flags and notify set.
    const LibResult result =
        peer->writeTargetData(target, reinterpret_cast<const uint8_t*>(bytes.constData()), uint32_t(bytes.size()),
                              flags & ~TMemAPIBasic::transmitFlag(), true);
    // The mutex is taken only after the peer's call has returned, so it is not held across that
    // call's signals; a failed recall leaves the modified state alone.
    if (result == kLibOk) {
        std::lock_guard lock(*server());
        server()->setModified(true);
    }
    return result;
}

// Kept apart from storeThroughPeer so that a subclass can put a step of its own before the same
// transfer.
LibResult CLibOperatorFileGen::store(int target, LibEntry n) { return storeThroughPeer(target, n); }

// Reads the target into a scratch buffer first, so a failed or empty read leaves the entry as it
// was. The buffer has at least one byte even when the peer's maximum size is 0.
LibResult CLibOperatorFileGen::storeThroughPeer(int target, LibEntry n)
{
    CLibOperatorBasic* peer = peerOperator();
    if (!diskData() || !peer)
        return kLibOk;
    if (int(n) >= diskData()->entryCount())
        return kLibBadEntry;
    // Twice the item size: the stored forms of scenes and automix memories may outgrow it.
    std::vector<uint8_t> buffer(std::max<size_t>(size_t(peer->maxDataSize()) * 2, 1));
    uint32_t written = 0;
    const LibResult result = peer->readTargetData(target, buffer.data(), uint32_t(buffer.size()), written);
    if (result != kLibOk)
        return result;
    // The console has no library of the kind (GEQ): a store that keeps nothing is no success.
    if (written == 0)
        return kLibNoData;
    // Only the bytes read become the entry: with a peer maximum of 500 the buffer holds 1000, and
    // a read of 620 makes an entry of 620.
    diskData()->setData(n, buffer.data(), written);
    emitLibraryChanged(n);
    return kLibOk;
}
