// Saving and loading a whole session with every library slot filled: the editor-file stream
// written to memory and read back into the same editor (erase included, as a File-menu load
// does). Reports the file's size. The record container is the test stand-in until the
// container's own writer and reader stand behind the memory API; they have their own benchmark
// (container_bench), so these figures are the session's own part: the accessors, the item
// images and the stream.

#include "QtBenchMain.h"

#include "memory/api/document/SessionStream.h"
#include "memory/api/cells/TMemAPI.h"
#include "platform/host/CAppServer.h"
#include "tests/support/FakeRecordContainer.h"
#include "tests/support/SessionTestSupport.h"

#include <QBuffer>
#include <QDataStream>

#include <memory>

namespace {

struct Session
{
    Session()
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        api->setRecordContainer(&container);
        populateEverySlot(*api);
    }
    ~Session()
    {
        api.reset();
        CAppServer::release();
    }
    QByteArray save()
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        api->writeDocument(out, TMemAPIBasic::kDocumentEditorFile);
        return bytes;
    }

    FakeRecordContainer container;
    std::unique_ptr<TMemAPI> api;
};

void BM_SaveFullSession(benchmark::State& state)
{
    Session session;
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = session.save().size();
    state.counters["file_bytes"] = double(bytes);
}
BENCHMARK(BM_SaveFullSession)->Unit(benchmark::kMillisecond);

void BM_LoadFullSession(benchmark::State& state)
{
    Session session;
    const QByteArray file = session.save();
    for (auto _ : state) {
        session.api->eraseCurrentDocument();
        QBuffer buffer;
        buffer.setData(file);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        pinSessionStreamVersion(in);
        if (FAILED(session.api->readDocument(in, TMemAPIBasic::kDocumentEditorFile)))
            state.SkipWithError("load refused");
        QCoreApplication::processEvents();
    }
    state.counters["file_bytes"] = double(file.size());
}
BENCHMARK(BM_LoadFullSession)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
