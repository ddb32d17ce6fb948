// Random bytes as an editor file or host project stream read into a memory API. Whatever the
// bytes: no crash, no sanitizer report, no hang, and a refused stream leaves the options, the
// selection and the console's memories as they were. The record container is the test stand-in,
// so the fuzzer drives the session stream itself (the container has its own target).

#include "memory/api/document/SessionStream.h"
#include "memory/api/cells/TMemAPI.h"
#include "platform/host/CAppServer.h"
#include "tests/support/FakeRecordContainer.h"
#include "tests/support/SessionTestSupport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <cstdlib>

namespace {

TMemAPI* g_api = nullptr;
FakeRecordContainer* g_container = nullptr;

QByteArray consoleFile() { return consoleFileOf(*g_api); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    CAppServer::Instance();
    g_api = createMemAPI(nullptr);
    g_container = new FakeRecordContainer;
    g_api->setRecordContainer(g_container);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QByteArray before = consoleFile();
    const TSessionOptions::Values options = g_api->sessionOptions().currentValues();
    const int channel = g_api->selectedChannel();
    for (int kind : {TMemAPIBasic::kDocumentEditorFile, TMemAPIBasic::kDocumentProject}) {
        QBuffer buffer;
        buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        pinSessionStreamVersion(in);
        if (SUCCEEDED(g_api->readDocument(in, kind)))
            return 0;
        if (consoleFile() != before || g_api->sessionOptions().currentValues() != options
            || g_api->selectedChannel() != channel)
            std::abort();
    }
    QCoreApplication::processEvents();
    return 0;
}
