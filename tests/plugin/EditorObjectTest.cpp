/*
 * Checks the plug-in's editor object as a host drives it: made by a class factory, asked for
 * interfaces, connected, disconnected and released, from the GUI thread and from workers. TestHost
 * supplies the services and a console, and an EditorHandle holds one editor object made for them.
 * Ownership is measured by reference counts and by PluginModule::liveObjects(), so an interface
 * that is not released shows in the numbers. Where work is posted to the GUI thread, processUntil
 * turns the event loop until it is done.
 */
#include "PluginTestSupport.h"

#include "memory/api/link/TInputOutput.h"
#include "memory/model/ElementIndex.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/IConnectionPoint.h"
#include "platform/com/IPropertyPage.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "plugin/PluginIds.h"
#include "plugin/PluginModule.h"
#include "plugin/TSimpleMarshaller.h"
#include "shell/TEditorShell.h"

#include <QThread>
#include <QUrl>

#include <atomic>
#include <thread>

namespace {

// An aggregating outer object that only counts.
class CountingOuter final : public IUnknown
{
public:
    // Refuses every interface, so E_NOINTERFACE from a part of the aggregate shows that the outer
    // object was asked.
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++count; }
    ULONG Release() override { return --count; }
    // Starts at 1 for the test's own hold. Release only counts down and deletes nothing, as the
    // object lives on the stack.
    std::atomic<ULONG> count{1};
};

class EditorObject : public ::testing::Test
{
protected:
    // As a member of the fixture it outlives the EditorHandle objects that are local to a test
    // body.
    TestHost host;
};

} // namespace

TEST(EditorFactory, AnAggregateMayAskForIUnknownOnly)
{
    IClassFactory* factory = nullptr;
    ASSERT_EQ(PluginModule::getClassObject(CLSID_KR7310Editor, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              S_OK);
    CountingOuter outer;
    // Not null at the start, so the check below shows that the refused call cleared it.
    void* object = &object;
    EXPECT_EQ(factory->CreateInstance(&outer, IID_IMPInitialise, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(PluginModule::liveObjects(), 0) << "nothing was built";

    IUnknown* inner = nullptr;
    // This IUnknown is the inner object's own and keeps the aggregate alive; interfaces obtained
    // from it count on the outer object instead.
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&inner)), S_OK);
    factory->Release();
    IMPServices* services = nullptr;
    ASSERT_EQ(inner->QueryInterface(IID_IMPServices, reinterpret_cast<void**>(&services)), S_OK);
    EXPECT_EQ(outer.count.load(), 2u) << "an interface of the aggregate counts on the outer object";
    IUnknown* back = nullptr;
    ASSERT_EQ(services->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&back)), E_NOINTERFACE)
        << "asked through a part, the outer object answers";
    services->Release();
    EXPECT_EQ(outer.count.load(), 1u);
    // The inner object has a count of its own: this release ends it while the outer one still
    // stands at 1.
    EXPECT_EQ(inner->Release(), 0u);
    EXPECT_EQ(PluginModule::liveObjects(), 0);
}

TEST_F(EditorObject, QueryInterfaceRoutesThroughTheParts)
{
    EditorHandle editor(host);
    IPersistStream* persist = editor.query<IPersistStream>(IID_IPersistStream);
    ASSERT_NE(persist, nullptr);
    IMPServices* services = nullptr;
    ASSERT_EQ(persist->QueryInterface(IID_IMPServices, reinterpret_cast<void**>(&services)), S_OK)
        << "a part exposes every interface of the editor object";
    // COM requires every interface of an object to give the same IUnknown pointer, so comparing
    // the two pointers tells whether persist and the editor are one object.
    IUnknown* fromPart = nullptr;
    IUnknown* fromEditor = nullptr;
    persist->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&fromPart));
    editor.object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&fromEditor));
    EXPECT_EQ(fromPart, fromEditor) << "one identity";

    struct Case
    {
        const char* what;
        IID iid;
        HRESULT result;
    };
    const Case cases[] = {
        {"the editor object itself", IID_IMPInitialise, S_OK},
        {"the event filter", IID_IMPEventFilter, S_OK},
        {"the notification sink", IID_IMPNotificationSink, S_OK},
        {"the page list", IID_ISpecifyPropertyPages, S_OK},
        {"IPersist alone is not answered", IID_IPersist, E_NOINTERFACE},
        {"the page is a class of its own", IID_IPropertyPage, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Not null at the start: a refusal has to clear it, or the branch below would take it for
        // an interface to release.
        void* found = &found;
        EXPECT_EQ(services->QueryInterface(c.iid, &found), c.result);
        // Every COM interface begins with the methods of IUnknown, so the pointer can be released
        // without knowing its real type.
        if (found)
            static_cast<IUnknown*>(found)->Release();
        else
            EXPECT_EQ(c.result, E_NOINTERFACE);
    }
    // The loop gave back each interface it was granted, so only the five still held count.
    const ULONG count = editor.object->referenceCount();
    EXPECT_EQ(count, 5u) << "ours, persist, services, and the two identity answers";
    fromPart->Release();
    fromEditor->Release();
    services->Release();
    persist->Release();
    EXPECT_EQ(editor.object->referenceCount(), 1u);
}

TEST_F(EditorObject, ConnectChecksItsArgumentsAndKeepsOnlyTheSysExFlag)
{
    EditorHandle editor(host);
    // Goes in with all the flags and comes back with those granted, which is kMPConnectSysEx
    // alone.
    DWORD flags = kMPConnectAll;
    EXPECT_EQ(editor.object->MPConnect(nullptr, nullptr, nullptr, 0, &flags), E_INVALIDARG);
    EXPECT_EQ(editor.object->MPConnect(host.services->controllingUnknown(), nullptr, nullptr, 0, nullptr),
              E_INVALIDARG);
    // The refused calls stopped before a memory API was made.
    EXPECT_EQ(editor.api(), nullptr);

    ASSERT_EQ(editor.connect(&flags), S_OK);
    EXPECT_EQ(flags, kMPConnectSysEx);
    TMemAPI* api = editor.api();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->resourceFolder(), pluginDirectory() + QLatin1Char('/'));
    // A fresh session talks to the host's first ports: the console.
    EXPECT_EQ(editor.object->midiPort()->selectedHandle(false), host.consolePorts.input);
    EXPECT_EQ(editor.object->midiPort()->selectedHandle(true), host.consolePorts.output);

    // The shell installed itself on the memory API it was made with.
    ASSERT_NE(editor.object->editorShell(), nullptr);
    EXPECT_EQ(api->editorShell(), editor.object->editorShell());

    // A second connect without a disconnect disconnects first and keeps the memory API.
    TEditorShell* shell = editor.object->editorShell();
    ASSERT_EQ(editor.connect(&flags), S_OK);
    EXPECT_EQ(editor.api(), api);
    EXPECT_EQ(editor.object->editorShell(), shell);
    // The disconnect inside the second connect took the old port away, so a port found here was
    // set by that connect.
    EXPECT_NE(api->midiPort(), nullptr);
}

TEST_F(EditorObject, ARefusedAdviseFailsTheConnectAndLeavesNoPortObject)
{
    // With this interface withheld the advise fails after the memory API has been made. That API
    // stays, while the port object, the host data and the filter's receiver must all be gone
    // again.
    host.services->setInterfaceWithheld(IID_IConnectionPointContainer, true);
    EditorHandle editor(host);
    EXPECT_EQ(editor.connect(), E_FAIL);
    EXPECT_EQ(editor.object->midiPort(), nullptr);
    ASSERT_NE(editor.api(), nullptr);
    EXPECT_EQ(editor.api()->midiPort(), nullptr);
    EXPECT_EQ(editor.api()->hostData(), nullptr);
    EXPECT_EQ(editor.object->eventFilter()->receiver(), nullptr);
    editor.release();
    EXPECT_EQ(PluginModule::liveObjects(), 0);
}

TEST_F(EditorObject, AReconnectHandsTheNewPortToTheMemoryAPIItHas)
{
    EditorHandle editor(host);
    ASSERT_EQ(editor.connect(), S_OK);
    TMemAPI* api = editor.api();
    editor.disconnect();
    // The memory API outlives the port object, so its pointers have to be cleared or they would
    // dangle until the next connect.
    EXPECT_EQ(api->midiPort(), nullptr);
    EXPECT_EQ(api->hostData(), nullptr) << "the port names went with the port object";

    ASSERT_EQ(editor.connect(), S_OK);
    EXPECT_EQ(editor.api(), api);
    TInputOutput* port = editor.object->midiPort();
    ASSERT_NE(port, nullptr);
    // One port object seen through two of its base classes. The casts matter, because the parts of
    // an object with several bases can have different addresses.
    EXPECT_EQ(api->midiPort(), static_cast<TMIDIProxyInOut*>(port));
    EXPECT_EQ(api->hostData(), static_cast<IMIDIPortAccessor*>(port));
    EXPECT_EQ(port->selectedHandle(false), host.consolePorts.input) << "the choice survives the reconnect";

    // The new port object reads into the memory API: a change made at the console arrives.
    ASSERT_EQ(host.console->emulator().setValueAtConsole(kInputFader, 0, 3, 700), kStatusOk);
    EXPECT_TRUE(processUntil([&] { return api->getValue(kInputFader, 0, 3) == 700; }));
}

TEST_F(EditorObject, DisconnectFromAWorkerReturnsOnlyAfterTheGuiThreadRanIt)
{
    EditorHandle editor(host);
    ASSERT_EQ(editor.connect(), S_OK);
    host.services->removeEventFilter(editor.object->eventFilter());
    // Shortened to keep the test quick. The setting is static and would carry over to later tests,
    // so it is put back at the end.
    TSimpleMarshaller::setDeferredDeleteDelay(50);

    std::atomic<bool> returned{false};
    std::atomic<HRESULT> result{E_FAIL};
    std::thread worker([&] {
        // Stored before the flag is set, so whoever sees the flag also sees the result.
        result = editor.object->MPDisconnect();
        returned = true;
    });
    // The GUI thread is busy for 120 ms: the worker waits for it.
    QThread::msleep(120);
    // No event was handled during the sleep, so the disconnect has not run: the worker is still
    // held and the port still exists.
    EXPECT_FALSE(returned.load());
    EXPECT_NE(editor.object->midiPort(), nullptr);
    // Has to come before the join: joining first would block the GUI thread while the worker waits
    // for it, and neither would go on.
    EXPECT_TRUE(processUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_EQ(result.load(), S_OK);
    EXPECT_EQ(editor.object->midiPort(), nullptr) << "ran on the GUI thread before the worker returned";
    EXPECT_EQ(editor.api()->midiPort(), nullptr);

    // The marshaller keeps the editor object (and the module) until its deferred deletion.
    EXPECT_EQ(editor.object->referenceCount(), 2u);
    EXPECT_FALSE(PluginModule::canUnload());
    EXPECT_TRUE(processUntil([&] { return editor.object->referenceCount() == 1; }));
    TSimpleMarshaller::setDeferredDeleteDelay(TSimpleMarshaller::kDeferredDeleteMs);
}

// The host's connection point holds the editor object while it is advised, so only an editor
// object whose advise failed can meet its last release still connected.
TEST_F(EditorObject, ReleasedOnAWorkerItDisconnectsThroughTheGuiThread)
{
    host.services->setInterfaceWithheld(IID_IConnectionPointContainer, true);
    auto* editor = new EditorHandle(host);
    ASSERT_EQ(editor->connect(), E_FAIL);
    ASSERT_NE(editor->api(), nullptr);
    TSimpleMarshaller::setDeferredDeleteDelay(10);
    // Takes over the reference of the handle, which is then deleted with a null pointer and so
    // leaves the object alive.
    CompIMPInitialise* object = editor->object;
    editor->object = nullptr; // released below, by the worker
    delete editor;
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        // The last reference goes on this thread, but the disconnect it sets off runs on the GUI
        // thread, so the loop below must turn before the join.
        object->innerUnknown()->Release();
        returned = true;
    });
    EXPECT_TRUE(processUntil([&] { return returned.load(); }));
    worker.join();
    // The marshaller is deleted some time after the call it carried, so the module may become free
    // to unload only after the worker has returned.
    EXPECT_TRUE(processUntil([] { return PluginModule::canUnload(); })) << PluginModule::liveObjects();
    TSimpleMarshaller::setDeferredDeleteDelay(TSimpleMarshaller::kDeferredDeleteMs);
}

TEST_F(EditorObject, ServicesAnswerTheHost)
{
    EditorHandle editor(host);
    IMPServices* services = editor.query<IMPServices>(IID_IMPServices);
    ASSERT_NE(services, nullptr);
    LPOLESTR text = nullptr;
    EXPECT_EQ(services->synchronize(false, nullptr, 0), E_UNEXPECTED) << "before MPConnect";
    EXPECT_EQ(services->cancelSynchronization(), E_UNEXPECTED);
    EXPECT_EQ(services->intToText(5, &text), E_UNEXPECTED);

    ASSERT_EQ(editor.connect(), S_OK);
    // The text is allocated for the caller, who frees it with CoTaskMemFree; the same goes for the
    // option, file and page results below.
    ASSERT_EQ(services->intToText(-42, &text), S_OK);
    EXPECT_EQ(QString::fromUtf16(text), QStringLiteral("-42"));
    CoTaskMemFree(text);
    EXPECT_EQ(services->intToText(1, nullptr), E_UNEXPECTED);
    // Once connected, with no synchronization started, the answer changes from E_UNEXPECTED to
    // E_ABORT.
    EXPECT_EQ(services->cancelSynchronization(), E_ABORT);

    // Each variable starts at a value other than the one expected, so an output left unwritten
    // fails its check.
    int count = -1, defaultIndex = -1;
    bool offline = true;
    DWORD reserved = 7;
    // Outputs that a caller does not want may be null: the option texts here, three others in the
    // second call.
    ASSERT_EQ(services->getSyncOptions(&count, nullptr, &defaultIndex, &offline, &reserved), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(defaultIndex, 0);
    EXPECT_FALSE(offline);
    EXPECT_EQ(reserved, 0u);
    // The offline answer follows the memory API's online state at the time of the call, with no
    // reconnect needed.
    editor.api()->setOnline(false);
    LPOLESTR options = nullptr;
    ASSERT_EQ(services->getSyncOptions(nullptr, &options, nullptr, &offline, nullptr), S_OK);
    EXPECT_EQ(QString::fromUtf16(options), QStringLiteral("All;Current"));
    EXPECT_TRUE(offline);
    CoTaskMemFree(options);

    LPOLESTR first = nullptr, second = nullptr;
    ASSERT_EQ(services->getImageFiles(&first, &second), S_OK);
    // The file name takes the place of the folder's last part: no slash is put between.
    QString folder = pluginDirectory();
    // With /a/plugin as the directory, the folder becomes /a/ and the first picture
    // /a/kr7310_01.png.
    folder.truncate(folder.lastIndexOf(QLatin1Char('/')) + 1);
    EXPECT_EQ(QString::fromUtf16(first), QUrl::fromLocalFile(folder + QStringLiteral("kr7310_01.png")).toString());
    EXPECT_EQ(QString::fromUtf16(second), QUrl::fromLocalFile(folder + QStringLiteral("kr7310_02.png")).toString());
    CoTaskMemFree(first);
    CoTaskMemFree(second);
    services->Release();

    ISpecifyPropertyPages* pages = editor.query<ISpecifyPropertyPages>(IID_ISpecifyPropertyPages);
    CAUUID ids{};
    ASSERT_EQ(pages->GetPages(&ids), S_OK);
    ASSERT_EQ(ids.cElems, 1u);
    EXPECT_EQ(ids.pElems[0], CLSID_KR7310PropertyPage);
    CoTaskMemFree(ids.pElems);
    EXPECT_EQ(pages->GetPages(nullptr), E_OUTOFMEMORY);
    pages->Release();
}

TEST_F(EditorObject, APortChangeNotificationRescansOnTheGuiThread)
{
    EditorHandle editor(host);
    ASSERT_EQ(editor.connect(), S_OK);
    IMPNotificationSink* sink = editor.query<IMPNotificationSink>(IID_IMPNotificationSink);
    TInputOutput* port = editor.object->midiPort();
    // A notification with an unrelated id is answered S_FALSE and leaves the port list at one.
    EXPECT_EQ(sink->OnNotify(IID_IUnknown, 0, 0), S_FALSE);
    EXPECT_EQ(port->portCount(false), 1);

    // Adding a port makes the services notify their advised sinks on this (the GUI) thread.
    host.services->addPortPair(QStringLiteral("Other"), std::make_shared<TLoopbackEndpoint>());
    // No loop has to turn here: on the GUI thread the sink rescans within the notification itself.
    EXPECT_EQ(port->portCount(false), 2);
    EXPECT_EQ(port->selectedHandle(false), host.consolePorts.input) << "the selection stays";

    std::atomic<HRESULT> fromWorker{E_FAIL};
    std::thread worker([&] { fromWorker = sink->OnNotify(MPNOTIFY_MidiPortsChanged, 0, 0); });
    // Joining before the loop turns is possible here because OnNotify only posts its work, whereas
    // MPDisconnect waits for the GUI thread.
    worker.join();
    EXPECT_EQ(fromWorker.load(), S_FALSE) << "posted, not run";
    // The posted carrier counts as a live object until it has run; the one that remains is the
    // editor object.
    EXPECT_TRUE(processUntil([] { return PluginModule::liveObjects() == 1; })) << "the carrier ran and went";
    sink->Release();
}
