/*
 * Reads and edits title and protect flag in an automix memory's own header, leaving the other file
 * operations to the base class. Both setters refuse a bad entry number or an empty entry first,
 * then one too short for a header, and only then write through editEntry and signal the row. A
 * store fetches from the console before it reads the target through the peer operator.
 */
#include "windows/library/CLibOperatorFileAmx.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/store/CLibraryBase.h"
#include "platform/com/ComBase.h"

#include <QByteArray>

CLibOperatorFileAmx::CLibOperatorFileAmx(ILibOperatorOwner* list, int kind) : CLibOperatorFileGen(list, kind) {}

// Strictly longer than kAutomixProtectOffset, so that the byte at that offset exists; an entry of
// exactly that length has no header.
bool CLibOperatorFileAmx::hasHeader(LibEntry n) { return hasData(n) && dataSize(n) > kAutomixProtectOffset; }

bool CLibOperatorFileAmx::isProtected(LibEntry n)
{
    return hasHeader(n) && CAutomixLibrary::headerProtected(diskData()->entry(n));
}

LibResult CLibOperatorFileAmx::setProtect(LibEntry n, bool on)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    if (!hasHeader(n))
        return kLibNoData;
    const ModelStatus status = CAutomixLibrary::setHeaderProtected(editEntry(n), on);
    emitLibraryChanged(n);
    return LibResult(int16_t(status));
}

QString CLibOperatorFileAmx::title(LibEntry n)
{
    if (!hasHeader(n))
        return QString::fromLatin1(kLibNoDataTitle);
    char text[kTitleTextBytes] = {};
    CAutomixLibrary::headerTitle(diskData()->entry(n), text);
    return QString::fromLatin1(text, kTitleChars);
}

LibResult CLibOperatorFileAmx::setTitle(LibEntry n, const QString& title)
{
    if (const LibResult refused = entryRefusal(n))
        return refused;
    if (!hasHeader(n))
        return kLibNoData;
    // Padded with spaces or cut to exactly kTitleChars, as the header writer gets a bare pointer
    // and no length.
    const QByteArray text = title.toLatin1().leftJustified(kTitleChars, ' ', true);
    CAutomixLibrary::setHeaderTitle(editEntry(n), text.constData());
    emitLibraryChanged(n);
    return kLibOk;
}

LibResult CLibOperatorFileAmx::store(int target, LibEntry n)
{
    TMemAPIBasic* api = server();
    if (!api)
        return kLibOk;
    // Nothing to fetch the console's automix for.
    if (diskData() && int(n) >= diskData()->entryCount())
        return kLibBadEntry;
    if (api->syncItem(false, kLibraryAutomix, 0, 0, false) == int(E_FAIL))
        return kLibTransferBusy;
    return storeThroughPeer(target, n);
}
