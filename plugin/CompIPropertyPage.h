#pragma once
// The editor object's property page: the host creates it through the page's class factory,
// gives it the editor object and activates it with one of its windows. Activation puts the
// editor's workspace (the QMdiArea named with the model name, in which every editor window
// lives) into that window: into the host's own Qt main window, or into a CForeignWindowWrapper
// made a native child of any other window. It then builds the editor's menus in that main
// window's menu bar and reopens the windows the session's window states name, or else the mixer
// layer window. Deactivation asks an open Library window to save, keeps the windows' states in
// the session, closes the editor's windows and takes the workspace down again; the page may be
// activated again afterwards.
//
// Threads: the host may call it on any thread. Activate, Show, Move and the window removal of
// Deactivate do their window work on the GUI thread only: called elsewhere they post it there
// (a TSimpleMarshaller) and return S_OK at once, except that a deactivation first takes the
// wrapper out of the host window (done on the GUI thread, waited for). GetPageInfo and
// SetObjects run on the calling thread and touch no window.

#include "platform/com/CComObjectRoot.h"
#include "platform/com/IPropertyPage.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <atomic>
#include <mutex>

class CompIMPInitialise;
class QObject;

class CompIPropertyPage final : public CComObjectRoot, public IPropertyPage
{
public:
    static constexpr LONG kDefaultWidth = 996;
    static constexpr LONG kDefaultHeight = 716;

    explicit CompIPropertyPage(IUnknown* outer);

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT SetPageSite(IPropertyPageSite* site) override;
    HRESULT Activate(HWND parent, LPCRECT rect, BOOL modal) override;
    HRESULT Deactivate() override;
    HRESULT GetPageInfo(PROPPAGEINFO* info) override;
    // One object: it becomes the page's editor object; none: the page lets go of it; two or
    // more: ignored.
    HRESULT SetObjects(ULONG count, IUnknown** objects) override;
    HRESULT Show(UINT command) override;
    HRESULT Move(LPCRECT rect) override;
    HRESULT IsPageDirty() override;
    HRESULT Apply() override;
    HRESULT Help(LPCOLESTR helpDir) override;
    HRESULT TranslateAccelerator(MSG* message) override;

    // Lets an open Library window offer to save its file (Yes or No: the page goes either way),
    // keeps the editor windows' states in the session's window-state block, closes the editor's
    // windows and the page's main window. Always true.
    bool removeUI();

    // The editor object the host gave the page, not referenced for the caller; null when none.
    IUnknown* editorObject() const;
    // GUI thread: the page's workspace and main window while they live.
    QMdiArea* workspace() const { return m_workspace; }
    QMainWindow* mainWindow() const { return m_mainWindow; }

private:
    ~CompIPropertyPage() override;
    IUnknown* findInterface(REFIID iid) override;
    // The editor object behind the page's unknown, when it has a memory API (the host called
    // MPConnect); null otherwise.
    CompIMPInitialise* connectedEditor() const;
    void detachWrapper();
    static void openDefaultMixerCallback(QObject* shell);

    mutable std::mutex m_mutex;
    IUnknown* m_editor = nullptr;
    // GUI thread only.
    QPointer<QMdiArea> m_workspace;
    QPointer<QMainWindow> m_mainWindow;
    // Whether a workspace lives, for the answers given off the GUI thread.
    std::atomic<bool> m_active{false};
    // Whether the main window is the page's own wrapper, for a deactivation off the GUI thread.
    std::atomic<bool> m_wrapped{false};
};
