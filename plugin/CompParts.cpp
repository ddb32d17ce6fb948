#include "plugin/CompParts.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/TransferResult.h"
#include "platform/host/TMarshallEvent.h"
#include "plugin/CompIMPInitialise.h"
#include "plugin/PluginIds.h"
#include "plugin/PluginModule.h"
#include "plugin/TSimpleMarshaller.h"

#include <QBuffer>
#include <QDataStream>
#include <QUrl>
#include <QWidget>
#include <QtEndian>

#include <new>
#include <optional>

// ---- services

CompIMPServices::CompIMPServices(IUnknown* outer, CompIMPInitialise* editor) : CComObjectRoot(outer), m_editor(editor)
{
    traceMessage("CompIMPServices::CompIMPServices() Constructor called - useCount: 1");
}

IUnknown* CompIMPServices::findInterface(REFIID iid)
{
    return iid == IID_IMPServices ? static_cast<IMPServices*>(this) : nullptr;
}

HRESULT CompIMPServices::synchronize(bool toConsole, IMPClientProgressHandler* progress, int option)
{
    TMemAPI* api = m_editor ? m_editor->memoryAPI() : nullptr;
    if (!api)
        return E_UNEXPECTED;
    // Option 0 ("All") is the whole memory, option 1 ("Current") the current data only.
    const bool allLibraries = (option & SyncOption::kCurrent) == 0;
    // Nobody is at the host: nothing is asked of a user on the editor's own initiative either,
    // until a call with a user at the host.
    api->setUnattended((option & SyncOption::kUnattended) != 0);
    // Asked only when there is something to lose: a marshalled question keeps the module loaded a
    // while after it ran. A host with nobody at it has answered with its call.
    if (!toConsole && (option & SyncOption::kUnattended) == 0 && api->hasUnsentWork(allLibraries)) {
        const HRESULT agreed = isGuiThread() ? confirmReceive(allLibraries)
                                             : (new CompIMPServices_confirmReceive_params(this, allLibraries))->post();
        if (agreed != S_OK)
            return HRESULT(kTransferCancelled);
    }
    if (toConsole)
        return api->transmitAll(allLibraries, progress, nullptr);
    const bool unchangedBefore = !api->isModified();
    const HRESULT result = api->receiveAll(allLibraries, progress, nullptr);
    // The receive replaced the console's memories and libraries, not the session's own options.
    // One that stopped part-way brought values the console holds into a session nobody had
    // changed: it stays unchanged. A session file keeps the mark either way, and its name.
    if ((result == S_OK || unchangedBefore) && (option & SyncOption::kFollowsConsole) != 0 && !api->hasFileName())
        api->clearContentMark();
    return result;
}

HRESULT CompIMPServices::confirmReceive(bool allLibraries)
{
    TMemAPI* api = m_editor ? m_editor->memoryAPI() : nullptr;
    if (!api)
        return S_OK;
    // The host may have put the page away and still have its own window and user: the question
    // then stands alone.
    QWidget* area = api->workspace();
    return api->mayReplaceUnsentWork(area ? area->window() : nullptr, allLibraries) ? S_OK : E_ABORT;
}

HRESULT CompIMPServices::intToText(int value, LPOLESTR* text)
{
    if (!text || !m_editor || !m_editor->memoryAPI())
        return E_UNEXPECTED;
    *text = toCoTaskMemString(QString::number(value));
    return S_OK;
}

HRESULT CompIMPServices::cancelSynchronization()
{
    TMemAPI* api = m_editor ? m_editor->memoryAPI() : nullptr;
    if (!api)
        return E_UNEXPECTED;
    api->cancelBulk(kTransferCancelled);
    return E_ABORT;
}

HRESULT CompIMPServices::getImageFiles(LPOLESTR* first, LPOLESTR* second)
{
    if (!m_editor)
        return E_UNEXPECTED;
    // The file name replaces the last part of the folder's URL: no slash is added to it.
    const QUrl base = QUrl::fromLocalFile(pluginDirectory());
    if (first)
        *first = toCoTaskMemString(base.resolved(QUrl(QStringLiteral("kr7310_01.png"))).toString());
    if (second)
        *second = toCoTaskMemString(base.resolved(QUrl(QStringLiteral("kr7310_02.png"))).toString());
    return S_OK;
}

HRESULT CompIMPServices::getSyncOptions(int* count, LPOLESTR* options, int* defaultIndex, bool* flag, DWORD* reserved)
{
    if (!m_editor)
        return E_UNEXPECTED;
    TMemAPI* api = m_editor->memoryAPI();
    if (count)
        *count = 1;
    if (options)
        *options = toCoTaskMemString(QStringLiteral("All;Current"));
    if (defaultIndex)
        *defaultIndex = 0;
    if (flag)
        *flag = api && !api->isOnline();
    if (reserved)
        *reserved = 0;
    return S_OK;
}

// ---- project stream

CompIPersistStream::CompIPersistStream(IUnknown* outer, CompIMPInitialise* editor)
    : CComObjectRoot(outer),
      m_editor(editor)
{
    traceMessage("CompIPersistStream::CompIPersistStream() Constructor called - useCount: 1");
}

IUnknown* CompIPersistStream::findInterface(REFIID iid)
{
    return iid == IID_IPersistStream ? static_cast<IPersistStream*>(this) : nullptr;
}

HRESULT CompIPersistStream::GetClassID(CLSID* clsid)
{
    if (!clsid || !m_editor)
        return E_FAIL;
    *clsid = CLSID_KR7310Editor;
    return S_OK;
}

HRESULT CompIPersistStream::IsDirty()
{
    TMemAPI* api = m_editor ? m_editor->memoryAPI() : nullptr;
    return api && api->isModified() ? S_OK : E_FAIL;
}

HRESULT CompIPersistStream::Load(IStream* stream)
{
    TMemAPI* api = m_editor ? m_editor->memoryAPI() : nullptr;
    if (!api || !stream)
        return E_FAIL;
    const HRESULT result = readDocument(stream);
    // After every load, whatever it brought: offline or without the console the sampling
    // rate follows the console setup now in memory. The rate is derived, not an edit, and
    // marks nothing: a project just loaded stays as unmodified as a freshly opened file, a
    // refused one keeps the flag it had, and a change that arrives meanwhile (the console's, on
    // the MIDI thread) keeps the mark it set. Only a save clears the mark.
    api->applySyncMode();
    return result;
}

HRESULT CompIPersistStream::readDocument(IStream* stream)
{
    uchar length[4] = {};
    ULONG got = 0;
    HRESULT result = stream->Read(length, sizeof length, &got);
    // A short read is a success code of the stream, but the project is not there: a failure.
    if (result == S_OK && got != sizeof length)
        result = E_FAIL;
    if (result != S_OK)
        return SUCCEEDED(result) ? E_FAIL : result;
    const quint32 size = qFromBigEndian<quint32>(length);
    if (size > kMaxDocumentBytes)
        return E_FAIL;
    QByteArray payload;
    try {
        payload.resize(qsizetype(size));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    got = 0;
    result = stream->Read(payload.data(), size, &got);
    if (result == S_OK && got != size)
        result = E_FAIL;
    if (result != S_OK)
        return SUCCEEDED(result) ? E_FAIL : result;
    ISessionDocument* document = m_editor->sessionDocument();
    if (!document)
        return E_FAIL;
    QBuffer buffer(&payload);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    return document->readDocument(in, kDocumentKindProject);
}

HRESULT CompIPersistStream::Save(IStream* stream, BOOL clearDirty)
{
    TMemAPI* api = m_editor ? m_editor->memoryAPI() : nullptr;
    ISessionDocument* document = m_editor ? m_editor->sessionDocument() : nullptr;
    if (!api || !stream || !document)
        return E_FAIL;
    // The session counts as saved only once the host has its bytes where it keeps them, and
    // only if nothing changed it while they were taken and written.
    std::optional<TMemAPI::SavingScope> saving;
    if (clearDirty)
        saving.emplace(*api);
    QByteArray payload;
    {
        QBuffer buffer(&payload);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        if (const HRESULT written = document->writeDocument(out, kDocumentKindProject); written != S_OK)
            return written;
        if (out.status() != QDataStream::Ok)
            return E_FAIL;
    }
    // A project the loader would refuse is not written at all.
    if (quint64(payload.size()) > kMaxDocumentBytes)
        return E_FAIL;
    uchar length[4];
    qToBigEndian<quint32>(quint32(payload.size()), length);
    ULONG written = 0;
    HRESULT result = stream->Write(length, sizeof length, &written);
    if (SUCCEEDED(result) && written != sizeof length)
        result = E_FAIL;
    if (FAILED(result))
        return result;
    written = 0;
    result = stream->Write(payload.constData(), ULONG(payload.size()), &written);
    if (SUCCEEDED(result) && written != ULONG(payload.size()))
        result = E_FAIL;
    if (FAILED(result))
        return result;
    // Every save asks the host to keep its bytes; one that fails says so. A stream that keeps
    // nothing beyond memory has nothing to commit.
    const HRESULT committed = stream->Commit(STGC_DEFAULT);
    if (FAILED(committed) && committed != E_NOTIMPL)
        return committed;
    if (saving) {
        saving->finish(true);
        // The project is now the session's newest place, not a file the File menu opened or saved
        // before: Quit asks about the project, and Save Session asks where.
        api->forgetFile();
    }
    return result;
}

HRESULT CompIPersistStream::GetSizeMax(ULARGE_INTEGER* size)
{
    if (!size)
        return E_FAIL;
    size->QuadPart = kMaxDocumentBytes;
    return S_OK;
}

// ---- notification sink

namespace {

// Keeps the sink alive until the work posted to the GUI thread ran.
class TSinkCarrier final : public QObject
{
public:
    explicit TSinkCarrier(CompIMPNotificationSink* sink) : m_sink(sink)
    {
        PluginModule::objectCreated();
        m_sink->AddRef();
        if (QThread* gui = guiThread(); gui && thread() != gui)
            moveToThread(gui);
    }
    ~TSinkCarrier() override
    {
        m_sink->Release();
        PluginModule::objectDestroyed();
    }

    static void run(QObject* carrier)
    {
        auto* self = static_cast<TSinkCarrier*>(carrier);
        self->m_sink->handlePortsChanged();
        delete self;
    }

private:
    CompIMPNotificationSink* m_sink;
};

} // namespace

CompIMPNotificationSink::CompIMPNotificationSink(IUnknown* outer, CompIMPInitialise* editor)
    : CComObjectRoot(outer),
      m_editor(editor)
{
    traceMessage("CompIMPNotificationSink::CompIMPNotificationSink() Constructor called - useCount: 1");
}

IUnknown* CompIMPNotificationSink::findInterface(REFIID iid)
{
    return iid == IID_IMPNotificationSink ? static_cast<IMPNotificationSink*>(this) : nullptr;
}

HRESULT CompIMPNotificationSink::OnNotify(REFGUID notification, DWORD_PTR, DWORD_PTR)
{
    if (notification != MPNOTIFY_MidiPortsChanged)
        return S_FALSE;
    if (isGuiThread())
        return handlePortsChanged();
    TMarshallEvent::post(new TSinkCarrier(this), &TSinkCarrier::run);
    return S_FALSE;
}

HRESULT CompIMPNotificationSink::handlePortsChanged()
{
    TInputOutput* port = m_editor ? m_editor->midiPort() : nullptr;
    if (!port)
        return S_FALSE;
    port->rescanPorts();
    port->setPorts(port->selectedPort(false), port->selectedPort(true));
    return S_OK;
}

// ---- page list

CompISpecifyPropertyPages::CompISpecifyPropertyPages(IUnknown* outer) : CComObjectRoot(outer)
{
    traceMessage("CompISpecifyPropertyPages::CompISpecifyPropertyPages() Constructor called - useCount: 1");
}

IUnknown* CompISpecifyPropertyPages::findInterface(REFIID iid)
{
    return iid == IID_ISpecifyPropertyPages ? static_cast<ISpecifyPropertyPages*>(this) : nullptr;
}

HRESULT CompISpecifyPropertyPages::GetPages(CAUUID* pages)
{
    if (!pages)
        return E_OUTOFMEMORY;
    pages->cElems = 0;
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (!pages->pElems)
        return E_OUTOFMEMORY;
    pages->cElems = 1;
    pages->pElems[0] = CLSID_KR7310PropertyPage;
    return S_OK;
}
