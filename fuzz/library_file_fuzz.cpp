// Random bytes as a library file opened in the Library window's file pane: the first byte picks
// the page's library kind, the rest is the file, checked and read with the console's libraries
// checking every record. Whatever the bytes: no crash, no sanitizer report, no hang; the read
// takes a file exactly when the check accepts it; a refused file leaves the page as it was; and
// what an accepted file put on the page is written back as a file that is accepted and read
// back to the same page.

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/document/SessionStream.h"
#include "platform/host/CAppServer.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

// The Library window's pages.
constexpr int kCounts[] = {99, 127, 124, 92, 160, 32, 32, 76, 0, 16};
constexpr int kKinds[] = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};

TMemAPI* g_api = nullptr;
LibraryDiskData* g_library = nullptr;

QByteArray pageFile()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinSessionStreamVersion(out);
    g_library->writeFile(out);
    return bytes;
}

bool readPage(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    pinSessionStreamVersion(in);
    return g_library->readFile(in);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    CAppServer::Instance();
    g_api = createMemAPI(nullptr);
    g_library = new LibraryDiskData(int(std::size(kKinds)), kCounts, kKinds);
    g_library->setLibraryChecks(g_api);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    g_library->selectKind(kKinds[data[0] % std::size(kKinds)]);
    const QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const QByteArray before = pageFile();
    const bool accepted = g_library->checkFile(file) == LibraryDiskData::kFileAccepted;
    if (readPage(file) != accepted)
        std::abort();
    if (!accepted) {
        if (pageFile() != before)
            std::abort();
        return 0;
    }
    // The file alone on the page, as the list reads it, written back and read again.
    g_library->clear();
    if (!readPage(file))
        std::abort();
    const QByteArray written = pageFile();
    if (g_library->checkFile(written) != LibraryDiskData::kFileAccepted)
        std::abort();
    g_library->clear();
    if (!readPage(written) || pageFile() != written)
        std::abort();
    QCoreApplication::processEvents();
    return 0;
}
