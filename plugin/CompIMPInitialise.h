#pragma once
// The editor object: the one COM object per editor that the host creates, connects to its MIDI
// services with MPConnect and talks to until the last Release. It owns the memory API and the
// editor shell over it (both created by the first successful connect and kept until
// destruction) and answers the host through five aggregated parts: services, event filter,
// project stream, notification sink, page list.
// Every part counts and answers interfaces through the editor object's controlling unknown.
//
// Threads: host calls arrive on any thread. MPConnect, the services and the project stream run
// on the caller's thread; MPDisconnect re-runs itself on the GUI thread and waits for it; the
// notification sink posts its work to the GUI thread. The port object is created and destroyed
// on the GUI thread's side of MPDisconnect; the guarded pointer to it is read on the GUI
// thread or by the thread that made it in MPConnect.

#include "memory/api/link/IMIDIEditorObject.h"
#include "memory/api/link/TInputOutput.h"
#include "platform/com/CComObjectRoot.h"
#include "platform/host/MPInterfaces.h"
#include "plugin/IPortChoice.h"
#include "plugin/ISessionDocument.h"

#include <QPointer>
#include <QUuid>

#include <atomic>
#include <memory>
#include <mutex>

class CompIMPEventFilter;
class CompIMPNotificationSink;
class CompIMPServices;
class CompIPersistStream;
class CompISpecifyPropertyPages;
class TEditorEventFilter;
class TEditorMenus;
class TEditorShell;
class TMemAPI;

class CompIMPInitialise final : public CComObjectRoot,
                                public IMPInitialise,
                                public IMIDIEditorObject,
                                public IPortChoice
{
public:
    // Starts the host's servers (twice: see the destructor) and builds the parts.
    explicit CompIMPInitialise(IUnknown* outer);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override;

    HRESULT MPConnect(IUnknown* host, IMPMidiOutput* output, IUnknown* reserved1, DWORD_PTR reserved2,
                      DWORD* flags) override;
    HRESULT MPDisconnect() override;

    // IMIDIEditorObject: what the port object and the event filter need of the editor object.
    IUnknown* hostConnection() override;
    const CLSID& clientId() const override;
    IUnknown* clientUnknown() override { return controllingUnknown(); }
    TMIDIReaderRefConInterface* memAPI() override;

    // Null before the first successful MPConnect.
    TMemAPI* memoryAPI() const { return m_api.load(std::memory_order_acquire); }
    // The editor shell over the memory API, made with it; null before.
    TEditorShell* editorShell() const { return memoryAPI() ? m_shell.get() : nullptr; }
    // The menus and window keys, and the event filter, made with the shell; null before.
    TEditorMenus* editorMenus() const { return memoryAPI() ? m_menus.get() : nullptr; }
    TEditorEventFilter* editorEventFilter() const { return memoryAPI() ? m_editorEvents.get() : nullptr; }
    // The port object of the last MPConnect while it lives.
    TInputOutput* midiPort() const { return m_port.data(); }
    CompIMPEventFilter* eventFilter() const { return m_eventFilter; }

    // The session document the project stream reads and writes; made with the memory API.
    ISessionDocument* sessionDocument() const { return m_document.get(); }
    void setSessionDocument(std::unique_ptr<ISessionDocument> document);

    // The MIDI port choice of the session: the ports the port object has selected while it
    // lives, else the ones it had when it went (or the session document named since).
    // Direction false is the input.
    QUuid portChoice(bool output) const override;
    void choosePorts(const QUuid& input, const QUuid& output) override;

protected:
    ~CompIMPInitialise() override;
    IUnknown* findInterface(REFIID iid) override;

private:
    // MPDisconnect on the GUI thread.
    HRESULT disconnectOnGuiThread();
    void advise();
    void unadvise();
    void releaseHost();
    // The first port of each direction the host lists: the choice of a session that has none.
    void chooseHostDefaults(TInputOutput& port);

    CompIMPServices* m_services = nullptr;
    CompIMPEventFilter* m_eventFilter = nullptr;
    CompIPersistStream* m_persist = nullptr;
    CompIMPNotificationSink* m_sink = nullptr;
    CompISpecifyPropertyPages* m_pages = nullptr;

    std::atomic<TMemAPI*> m_api{nullptr};
    std::unique_ptr<TEditorShell> m_shell;
    std::unique_ptr<TEditorMenus> m_menus;
    std::unique_ptr<TEditorEventFilter> m_editorEvents;
    std::unique_ptr<ISessionDocument> m_document;
    QPointer<TInputOutput> m_port;
    IUnknown* m_host = nullptr;
    IMPMidiOutput* m_output = nullptr;
    DWORD m_cookie = 0;
    bool m_destroying = false;

    mutable std::mutex m_choiceMutex;
    QUuid m_choice[2];
};
