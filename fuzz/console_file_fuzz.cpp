// Random bytes as a console file read into a memory API and as a library file read into the
// Library window's data, both through the library layer's record container. Whatever the bytes:
// no crash, no sanitizer report, no hang, and a refused file leaves the console's memories and
// the library entries as they were.

#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/cells/TMemAPI.h"
#include "platform/host/CAppServer.h"
#include "tests/support/SessionTestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <cstdlib>

namespace {

constexpr int kCounts[] = {99, 127, 124, 92, 160, 32, 32, 61, 0, 16};
constexpr int kKinds[] = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};

TMemAPI* g_api = nullptr;
LibraryDiskData* g_library = nullptr;

QByteArray consoleFile() { return consoleFileOf(*g_api); }

QByteArray libraryFile()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinSessionStreamVersion(out);
    g_library->writeFile(out);
    return bytes;
}

template <class Read>
bool readFrom(const uint8_t* data, std::size_t size, Read read)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    pinSessionStreamVersion(in);
    return read(in);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    CAppServer::Instance();
    g_api = createMemAPI(nullptr);
    g_library = new LibraryDiskData(10, kCounts, kKinds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Each library kind reads its own files; the first byte picks the kind tried.
    g_library->selectKind(size > 0 ? kKinds[data[0] % std::size(kKinds)] : 0);
    const QByteArray libraryBefore = libraryFile();
    if (!readFrom(data, size, [](QDataStream& in) { return g_library->readFile(in); })
        && libraryFile() != libraryBefore)
        std::abort();

    const QByteArray consoleBefore = consoleFile();
    const bool read = readFrom(data, size, [](QDataStream& in) {
        return SUCCEEDED(g_api->readDocument(in, TMemAPIBasic::kDocumentConsoleFile));
    });
    if (!read && consoleFile() != consoleBefore)
        std::abort();
    QCoreApplication::processEvents();
    return 0;
}
