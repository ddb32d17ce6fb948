/*
 * Puts the editor's workspace into a window the host supplies, sizes and shows that window, and
 * takes the workspace down again. Work on widgets that arrives on another thread is packed with
 * its arguments into a small marshaller object, which calls the same method again on the GUI
 * thread, where the thread check lets it through. Nothing can be built until SetObjects has
 * supplied an editor object and that object has its memory API; connectedEditor checks both for
 * the other methods. The mutex guards just the editor pointer, while two atomic flags mirror the
 * state of the widgets for callers that must not touch them.
 */
#include "plugin/CompIPropertyPage.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/TEditorUIState.h"
#include "memory/api/gui/GuiThread.h"
#include "platform/host/CAppServer.h"
#include "platform/host/TMarshallEvent.h"
#include "platform/win/WinWindow.h"
#include "plugin/CompIMPInitialise.h"
#include "plugin/PluginIds.h"
#include "plugin/PluginModule.h"
#include "plugin/TSimpleMarshaller.h"
#include "shell/CForeignWindowWrapper.h"
#include "shell/ShellNames.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMetaObject>

namespace {

// The page's calls re-run on the GUI thread; none of them waits.
class IPropertyPage_Activate_params final : public TSimpleMarshaller
{
public:
    IPropertyPage_Activate_params(IPropertyPage* page, HWND parent, const RECT& rect, BOOL modal)
        : TSimpleMarshaller(page, false),
          m_page(page),
          m_parent(parent),
          m_rect(rect),
          m_modal(modal)
    {}

private:
    void run() override { markDone(m_page->Activate(m_parent, &m_rect, m_modal)); }

    IPropertyPage* m_page;
    HWND m_parent;
    // Held by value because the caller's rectangle need not outlive its call, which returns before
    // this object runs.
    RECT m_rect;
    BOOL m_modal;
};

class IPropertyPage_Show_params final : public TSimpleMarshaller
{
public:
    IPropertyPage_Show_params(IPropertyPage* page, UINT command)
        : TSimpleMarshaller(page, false),
          m_page(page),
          m_command(command)
    {}

private:
    void run() override { markDone(m_page->Show(m_command)); }

    IPropertyPage* m_page;
    UINT m_command;
};

class IPropertyPage_Move_params final : public TSimpleMarshaller
{
public:
    IPropertyPage_Move_params(IPropertyPage* page, const RECT& rect)
        : TSimpleMarshaller(page, false),
          m_page(page),
          m_rect(rect)
    {}

private:
    void run() override { markDone(m_page->Move(&m_rect)); }

    IPropertyPage* m_page;
    RECT m_rect;
};

// Holds the editor object until the removal ran, so its windows and memory API are still there.
class IPropertyPage_removeUI_params final : public TSimpleMarshaller
{
public:
    IPropertyPage_removeUI_params(CompIPropertyPage* page, IUnknown* editor)
        : TSimpleMarshaller(page, false),
          m_page(page),
          m_editor(editor)
    {
        // Taken on the posting thread, so a SetObjects that drops the page's own reference before
        // the removal runs cannot destroy the editor object. Null is allowed: a page may be
        // deactivated without ever having had an editor.
        if (m_editor)
            m_editor->AddRef();
    }
    ~IPropertyPage_removeUI_params() override
    {
        if (m_editor)
            m_editor->Release();
    }

private:
    void run() override
    {
        m_page->removeUI();
        markDone(S_OK);
    }

    CompIPropertyPage* m_page;
    IUnknown* m_editor;
};

} // namespace

CompIPropertyPage::CompIPropertyPage(IUnknown* outer) : CComObjectRoot(outer)
{
    traceMessage("CompIPropertyPage::CompIPropertyPage() Constructor called - useCount: 1");
    PluginModule::objectCreated();
}

CompIPropertyPage::~CompIPropertyPage()
{
    PluginModule::objectDestroyed();
    if (m_editor)
        m_editor->Release();
}

IUnknown* CompIPropertyPage::findInterface(REFIID iid)
{
    return iid == IID_IPropertyPage ? static_cast<IPropertyPage*>(this) : nullptr;
}

IUnknown* CompIPropertyPage::editorObject() const
{
    std::lock_guard lock(m_mutex);
    return m_editor;
}

CompIMPInitialise* CompIPropertyPage::connectedEditor() const
{
    IUnknown* unknown = editorObject();
    if (!unknown)
        return nullptr;
    // The stored unknown may belong to an outer object that aggregates the editor, so the
    // interface is asked for first and the class cast starts from the answer.
    IMPInitialise* initialise = nullptr;
    if (unknown->QueryInterface(IID_IMPInitialise, reinterpret_cast<void**>(&initialise)) != S_OK || !initialise)
        return nullptr;
    // The page holds the editor object, so it outlives this reference.
    initialise->Release();
    // Gives null for an object of another class that also answers this interface. A non-null
    // result promises a memory API and a shell, which is why callers use both, and the menus made
    // with them, without checking again.
    auto* editor = dynamic_cast<CompIMPInitialise*>(initialise);
    return editor && editor->memoryAPI() && editor->editorShell() ? editor : nullptr;
}

HRESULT CompIPropertyPage::SetPageSite(IPropertyPageSite*) { return S_OK; }

HRESULT CompIPropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    if (count >= 2)
        return S_OK;
    // A count of one with a null array is treated like a count of zero: the page lets go of its
    // editor.
    IUnknown* next = count == 1 && objects ? objects[0] : nullptr;
    IUnknown* previous = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // Setting the same object again leaves its reference count alone.
        if (next == m_editor)
            return S_OK;
        if (next)
            next->AddRef();
        previous = m_editor;
        m_editor = next;
    }
    // Outside the lock: the last reference may destroy the editor object.
    if (previous)
        previous->Release();
    return S_OK;
}

HRESULT CompIPropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (!info)
        return E_INVALIDARG;
    // Used until an editor is connected: 996 by 716. After that the size comes from the shell,
    // where Move stores it.
    SIZE size{kDefaultWidth, kDefaultHeight};
    if (CompIMPInitialise* editor = connectedEditor()) {
        const QSize remembered = editor->editorShell()->editorPageSize();
        size = SIZE{remembered.width(), remembered.height()};
    }
    info->cb = sizeof(PROPPAGEINFO);
    // The strings are allocated with the COM task allocator because the caller frees them.
    info->pszTitle = toCoTaskMemString(QString::fromUtf16(kModelName));
    info->size = size;
    info->pszDocString = toCoTaskMemString(QString());
    info->pszHelpFile = toCoTaskMemString(QString());
    info->dwHelpContext = 0;
    return S_OK;
}

HRESULT CompIPropertyPage::Activate(HWND parent, LPCRECT rect, BOOL modal)
{
    // Without a rectangle the call only asks whether a workspace is up. It reads the atomic flag,
    // so it can answer on the calling thread.
    if (!rect)
        return m_active.load() ? S_OK : E_UNEXPECTED;
    if (!isGuiThread())
        return (new IPropertyPage_Activate_params(this, parent, *rect, modal))->post();

    CompIMPInitialise* editor = connectedEditor();
    // While a workspace lives, a repeated activation builds nothing and succeeds. The guarded
    // pointer clears itself if the workspace is destroyed along with its window, so the next
    // activation builds a new one.
    if (editor && !m_workspace) {
        TMemAPI* api = editor->memoryAPI();
        TEditorShell* shell = editor->editorShell();
        QMainWindow* main = m_mainWindow;
        // A main window that survived the last deactivation is used again, and the parent handle
        // is then not looked at.
        if (!main) {
            main = qobject_cast<QMainWindow*>(QWidget::find(WId(parent)));
            if (!main) {
                // A rectangle with left 10, top 20, right 1006 and bottom 736 gives a wrapper of
                // 996 by 716 placed at 10, 20.
                auto* wrapper = new CForeignWindowWrapper(parent, rect->right - rect->left, rect->bottom - rect->top);
                wrapper->move(rect->left, rect->top);
                main = wrapper;
                m_wrapped.store(true);
            }
            m_mainWindow = main;
        }
        auto* workspace = new QMdiArea(main);
        workspace->setObjectName(QLatin1String(kEditorModelName));
        workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // The main window takes ownership of the workspace here, so the page keeps no more than a
        // guarded pointer to it.
        main->setCentralWidget(workspace);
        m_workspace = workspace;
        api->setWorkspace(workspace);
        editor->editorMenus()->buildMenus(main, main->menuBar());
        // Windows saved by an earlier deactivation or a loaded session reopen where they were;
        // without any, the mixer layer window opens once the activation has returned.
        if (!api->uiState().loadPending())
            TMarshallEvent::post(shell, &CompIPropertyPage::openDefaultMixerCallback);
        workspace->show();
        main->show();
    }
    // Taken from the pointer, not simply set to true: without a connected editor no workspace was
    // made, and the call fails.
    m_active.store(!m_workspace.isNull());
    return m_workspace ? S_OK : E_UNEXPECTED;
}

void CompIPropertyPage::openDefaultMixerCallback(QObject* shell)
{
    if (auto* editorShell = qobject_cast<TEditorShell*>(shell))
        editorShell->editor_mixerDefault();
}

HRESULT CompIPropertyPage::Show(UINT command)
{
    if (!isGuiThread())
        return (new IPropertyPage_Show_params(this, command))->post();
    if (!m_mainWindow)
        return E_UNEXPECTED;
    switch (command) {
    case SW_HIDE: m_mainWindow->hide(); return S_OK;
    case SW_SHOWNORMAL:
    case SW_SHOW: m_mainWindow->show(); return S_OK;
    default: return E_INVALIDARG;
    }
}

HRESULT CompIPropertyPage::Move(LPCRECT rect)
{
    if (!rect)
        return E_FAIL;
    if (!isGuiThread())
        return (new IPropertyPage_Move_params(this, *rect))->post();
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    // Remembered even when no window exists yet, so that GetPageInfo offers this size next time.
    if (CompIMPInitialise* editor = connectedEditor())
        editor->editorShell()->setEditorPageSize(QSize(width, height));
    if (m_mainWindow)
        m_mainWindow->setGeometry(rect->left, rect->top, width, height);
    return S_OK;
}

HRESULT CompIPropertyPage::IsPageDirty() { return S_OK; }

HRESULT CompIPropertyPage::Apply() { return S_OK; }

HRESULT CompIPropertyPage::Help(LPCOLESTR) { return E_NOTIMPL; }

HRESULT CompIPropertyPage::TranslateAccelerator(MSG*) { return E_NOTIMPL; }

HRESULT CompIPropertyPage::Deactivate()
{
    // Captured before anything closes; off the GUI thread the removal captures them there.
    if (CompIMPInitialise* editor = connectedEditor())
        editor->memoryAPI()->updateUIState();
    removeUI();
    return S_OK;
}

void CompIPropertyPage::detachWrapper()
{
    if (auto* wrapper = qobject_cast<CForeignWindowWrapper*>(m_mainWindow.data())) {
        // Hidden before it loses its parent, so that it does not show up as a window of its own.
        wrapper->hide();
        wrapper->setForeignParent(nullptr, -1, -1);
    }
}

bool CompIPropertyPage::removeUI()
{
    if (!isGuiThread()) {
        // The host may destroy its window as soon as this returns: the wrapper leaves it first.
        // Widgets belong to the GUI thread, so the detach runs there while this thread waits.
        QObject* gui = CAppServer::MS();
        // The blocking call would deadlock on the GUI thread itself; the check above rules that
        // out. The flag spares the wait when the main window is the host's own and there is
        // nothing to detach.
        if (gui && m_wrapped.load())
            QMetaObject::invokeMethod(
                gui, [this] { detachWrapper(); }, Qt::BlockingQueuedConnection);
        IUnknown* editor = editorObject();
        (new IPropertyPage_removeUI_params(this, editor))->post();
        return true;
    }
    if (CompIMPInitialise* editor = connectedEditor()) {
        editor->editorMenus()->maybeSaveLibraryWindow();
        // The session document and the next activation reopen the windows from these states.
        editor->memoryAPI()->updateUIState();
        // Must follow the library question, which needs its window still open, and the state
        // capture, which would find no windows afterwards.
        editor->editorShell()->closeAllWindows();
        editor->editorMenus()->removeMenus();
        // The workspace lives on until its deletion runs: a session saved meanwhile must keep
        // the states above, not capture an empty workspace.
        editor->memoryAPI()->setWorkspace(nullptr);
    }
    if (m_workspace) {
        // The host's own main window stays with the host; the workspace goes, so that the next
        // activation builds a new one.
        m_workspace->hide();
        m_workspace->deleteLater();
        // Cleared at once, because deletion is deferred: an activation arriving in between would
        // otherwise take the dying workspace for a living one.
        m_workspace = nullptr;
    }
    if (m_mainWindow)
        m_mainWindow->close();
    m_active.store(false);
    // Follows whatever closing left behind: a wrapper that still exists must be detached again by
    // a later deactivation from another thread.
    m_wrapped.store(qobject_cast<CForeignWindowWrapper*>(m_mainWindow.data()) != nullptr);
    return true;
}
