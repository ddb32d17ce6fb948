#include "plugin/CompIMPInitialise.h"

#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/api/cells/TMemAPI.h"
#include "platform/com/IConnectionPoint.h"
#include "platform/host/GuidConversion.h"
#include "plugin/CompParts.h"
#include "plugin/PluginIds.h"
#include "plugin/PluginModule.h"
#include "plugin/TProjectDocument.h"
#include "plugin/TSimpleMarshaller.h"
#include "shell/CompressorEditorWindows.h"
#include "shell/MainMixerLayerWindow.h"
#include "shell/GenericEditorWindow.h"
#include "shell/LibraryWindow.h"
#include "shell/MeterWindow.h"
#include "shell/ModulationEditors.h"
#include "shell/PatchEditorWindow.h"
#include "shell/PelorumEditorWindow.h"
#include "shell/SelectedChannelWindow.h"
#include "shell/SetupDialogs.h"
#include "shell/StereoPanelWindow.h"
#include "shell/SurroundEditorWindow.h"
#include "shell/TimeDisplayWindow.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "shell/TapeEqReverbEditors.h"
#include "shell/VorbeilEditorWindow.h"

#include <new>

namespace {

template <class Interface>
void releaseInterface(Interface*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

// Gives back the reference the editor object holds on one of its parts; the part's own count
// then reaches 0 and it deletes itself.
template <class Part>
void releasePart(Part*& part)
{
    if (part)
        part->innerUnknown()->Release();
    part = nullptr;
}

// The host's first listed port of a direction; the null id when it lists none.
QUuid firstPort(const IMIDIPortAccessor& ports, bool output)
{
    const MIDIPortMap& map = ports.portMap(output);
    if (map.isEmpty())
        return {};
    // The map is ordered by id; the host's own order is the order of the display names'
    // handles, which the host hands out in the order it registered its ports.
    QUuid best;
    qulonglong bestHandle = 0;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const qulonglong handle = it.value().section(QLatin1Char(';'), 0, 0).toULongLong();
        if (best.isNull() || handle < bestHandle) {
            best = it.key();
            bestHandle = handle;
        }
    }
    return best;
}

} // namespace

CompIMPInitialise::CompIMPInitialise(IUnknown* outer) : CComObjectRoot(outer)
{
    traceMessage("CompIMPInitialise::CompIMPInitialise() Constructor called - useCount: 1");
    // Two starts and one stop per editor object: the parameter-name registry stays filled
    // while the module is loaded, across editor objects.
    pluginServersStart();
    pluginServersStart();
    IUnknown* self = controllingUnknown();
    m_sink = new CompIMPNotificationSink(self, this);
    m_pages = new CompISpecifyPropertyPages(self);
    m_eventFilter = new CompIMPEventFilter(self, this);
    m_eventFilter->init();
    m_persist = new CompIPersistStream(self, this);
    m_services = new CompIMPServices(self, this);
    PluginModule::objectCreated();
}

CompIMPInitialise::~CompIMPInitialise()
{
    traceMessage("CompIMPInitialise::~CompIMPInitialise() destructor called");
    m_destroying = true;
    MPDisconnect();
    m_document.reset();
    // The editor windows use the memory API; the menus and the event filter use the shell.
    m_editorEvents.reset();
    m_menus.reset();
    m_shell.reset();
    if (TMemAPI* api = m_api.exchange(nullptr)) {
        // The change worker and the notifiers go while the memory API is whole.
        api->shutdown();
        delete api;
    }
    pluginServersStop();
    PluginModule::objectDestroyed();
    releaseInterface(m_output);
    releaseInterface(m_host);
    releasePart(m_services);
    releasePart(m_persist);
    releasePart(m_eventFilter);
    releasePart(m_pages);
    releasePart(m_sink);
}

ULONG CompIMPInitialise::Release()
{
    const ULONG count = delegatingRelease();
    traceMessage("CompIMPInitialise::Release() yields:%d", int(count));
    return count;
}

IUnknown* CompIMPInitialise::findInterface(REFIID iid)
{
    if (iid == IID_IMPInitialise)
        return static_cast<IMPInitialise*>(this);
    // The parts in their fixed order; the first that knows the interface answers it.
    for (IUnknown* part : {m_services->innerUnknown(), m_eventFilter->innerUnknown(), m_persist->innerUnknown(),
                           m_sink->innerUnknown(), m_pages->innerUnknown()}) {
        void* found = nullptr;
        if (SUCCEEDED(part->QueryInterface(iid, &found)) && found) {
            // The part's QueryInterface counted through this object; the caller counts again.
            Release();
            return static_cast<IUnknown*>(found);
        }
    }
    return nullptr;
}

IUnknown* CompIMPInitialise::hostConnection() { return m_host; }

const CLSID& CompIMPInitialise::clientId() const { return CLSID_KR7310Editor; }

TMIDIReaderRefConInterface* CompIMPInitialise::memAPI() { return m_api.load(std::memory_order_acquire); }

void CompIMPInitialise::setSessionDocument(std::unique_ptr<ISessionDocument> document)
{
    m_document = std::move(document);
}

QUuid CompIMPInitialise::portChoice(bool output) const
{
    if (TInputOutput* port = m_port.data())
        return port->selectedPort(output);
    std::lock_guard lock(m_choiceMutex);
    return m_choice[output ? 1 : 0];
}

void CompIMPInitialise::choosePorts(const QUuid& input, const QUuid& output)
{
    {
        std::lock_guard lock(m_choiceMutex);
        m_choice[0] = input;
        m_choice[1] = output;
    }
    if (TInputOutput* port = m_port.data())
        port->setPorts(input, output);
}

void CompIMPInitialise::chooseHostDefaults(TInputOutput& port)
{
    QUuid input, output;
    {
        std::lock_guard lock(m_choiceMutex);
        input = m_choice[0];
        output = m_choice[1];
    }
    if (input.isNull() && output.isNull()) {
        input = firstPort(port, false);
        output = firstPort(port, true);
    }
    port.setPorts(input, output);
}

HRESULT CompIMPInitialise::MPConnect(IUnknown* host, IMPMidiOutput* output, IUnknown*, DWORD_PTR, DWORD* flags)
{
    if (!host || !flags)
        return E_INVALIDARG;
    *flags &= kMPConnectSysEx;
    if (m_host) {
        traceMessage("WARNING: MPConnect - MPDisconnect sequence error");
        MPDisconnect();
    }
    if (host != m_host) {
        host->AddRef();
        releaseInterface(m_host);
        m_host = host;
    }
    if (output != m_output) {
        if (output)
            output->AddRef();
        releaseInterface(m_output);
        m_output = output;
    }

    auto* port = new (std::nothrow) TInputOutput(this, m_output);
    if (!port)
        return E_FAIL;
    m_port = port;

    TMemAPI* api = m_api.load(std::memory_order_acquire);
    if (!api) {
        api = createMemAPI(static_cast<IMIDIPortAccessor*>(port));
        if (api) {
            api->setResourceFolder(pluginDirectory() + QLatin1Char('/'));
            m_document = std::make_unique<TProjectDocument>(*api, *this);
            m_shell = std::make_unique<TEditorShell>(*api);
            joinMixerLayerWindow(*m_shell);
            joinSelectedChannel(*m_shell);
            joinSurroundEditor(*m_shell);
            joinTimeDisplay(*m_shell);
            joinPatchEditor(*m_shell);
            joinMeterWindow(*m_shell);
            joinGenericEditor(*m_shell);
            joinStereoPanel(*m_shell);
            joinSetupDialogs(*m_shell);
            joinCompressorEditors(*m_shell);
            joinLibraryWindow(*m_shell);
            joinPhaserEditors(*m_shell);
            joinTurnsonde(*m_shell);
            joinPelorum(*m_shell);
            joinVeq(*m_shell);
            joinAmbraReverbs(*m_shell);
            joinSpoolard(*m_shell);
            joinVorbeil(*m_shell);
            m_menus = std::make_unique<TEditorMenus>(*api, *m_shell);
            m_editorEvents = std::make_unique<TEditorEventFilter>(*api, *m_shell, *m_menus);
            m_api.store(api, std::memory_order_release);
        }
    } else {
        // A reconnect hands the new port object to the memory API it already has.
        api->setHostData(static_cast<IMIDIPortAccessor*>(port));
    }
    bool handedOver = false;
    if (api) {
        api->setMidiPort(port);
        port->setReader(api, api);
        handedOver = true;
        chooseHostDefaults(*port);
    }
    m_eventFilter->setReceiver(port);

    if (api) {
        IMPOptions* options = nullptr;
        if (SUCCEEDED(m_host->QueryInterface(IID_IMPOptions, reinterpret_cast<void**>(&options))) && options) {
            DWORD word = 0;
            options->getOptions(&word);
            options->Release();
        }
    }

    advise();
    if (m_cookie != 0 && api) {
        // The first channel strip is built before any layer window needs one.
        m_shell->preloadEditors();
        return S_OK;
    }

    m_eventFilter->setReceiver(nullptr);
    if (handedOver) {
        api->setMidiPort(nullptr);
        api->setHostData(nullptr);
    } else {
        delete port;
    }
    m_port.clear();
    return E_FAIL;
}

void CompIMPInitialise::advise()
{
    IConnectionPointContainer* container = nullptr;
    if (FAILED(m_host->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)))
        || !container)
        return;
    IConnectionPoint* point = nullptr;
    if (SUCCEEDED(container->FindConnectionPoint(IID_IMPNotificationSink, &point)) && point) {
        DWORD cookie = 0;
        if (SUCCEEDED(point->Advise(controllingUnknown(), &cookie)))
            m_cookie = cookie;
        point->Release();
    }
    container->Release();
}

void CompIMPInitialise::unadvise()
{
    IConnectionPointContainer* container = nullptr;
    if (SUCCEEDED(m_host->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&container)))
        && container) {
        IConnectionPoint* point = nullptr;
        if (SUCCEEDED(container->FindConnectionPoint(IID_IMPNotificationSink, &point)) && point) {
            point->Unadvise(m_cookie);
            point->Release();
        }
        container->Release();
    }
    m_cookie = 0;
}

HRESULT CompIMPInitialise::MPDisconnect()
{
    traceMessage("CompIMPInitialise::MPDisconnect(void)");
    if (isGuiThread())
        return disconnectOnGuiThread();
    // The one host call that waits for the GUI thread. While this object is being destroyed
    // its count is 0: the marshaller must not count it up and down again.
    auto* marshaller = new IMPInitialise_MPDisconnect_params(this, !m_destroying);
    return marshaller->post();
}

HRESULT CompIMPInitialise::disconnectOnGuiThread()
{
    // Under the filter's mutex: once this returns no incoming event reaches the port object.
    m_eventFilter->setReceiver(nullptr);
    if (TInputOutput* port = m_port.data()) {
        std::lock_guard lock(m_choiceMutex);
        m_choice[0] = port->selectedPort(false);
        m_choice[1] = port->selectedPort(true);
    }
    if (TMemAPI* api = m_api.load(std::memory_order_acquire)) {
        api->setMidiPort(nullptr);
        // The accessor was the port object's; nothing may use it now.
        api->setHostData(nullptr);
    } else {
        delete m_port.data();
    }
    m_port.clear();
    if (m_host && m_cookie != 0)
        unadvise();
    releaseInterface(m_host);
    releaseInterface(m_output);
    return S_OK;
}
