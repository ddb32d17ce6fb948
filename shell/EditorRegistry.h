#pragma once
// openEditor<T>: the one path by which an editor window of class T is created, bound to the
// memory API, registered, named, raised, toggled and closed. GUI thread (other threads get
// null); it takes the API mutex (recursive) while it builds and registers a window.
//
// What every window class T offers:
//   - T(QWidget* parent, const char* name, Qt::WindowFlags flags); a setup dialog
//     T(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags). The form is
//     built completely by the constructor.
//   - void postInitialize(TMemAPIBasic&): called once, right after construction and
//     attachment, under the API mutex; it creates the window's notifiers and connections. For
//     a bound request TMemAPIBasic::selectedEffectUnit answers the bound unit meanwhile.
//   - optionally the property "effectUnitId" (int): the effect editors' unit. A bound request
//     finds an open window of its class by it, and a bound window that has it is captioned
//     with its unit.
//   - what its role asks (EEditorWindowRole; a class with a role specialises
//     kEditorWindowRole<T> where its opener is written): kMixerLayer and kGenericEditor
//     setSlaveWindow(bool); kMixerLayer setLayer(int); kGenericEditor handle_unitChange(int);
//     kSetupDialog derives from QDialog.
//
// A class joins the shell with an opener function for its type number
// (TEditorShell::setWindowClass): openWindowOf<T>, openAddOnEditorOf<T>, or its own that calls
// openEditor<T> and then makes the class's follow-up calls on the window it answers. The two
// setup dialogs join with runSystemSetup<T> and runConsoleSetup<T>
// (TEditorShell::setSetupDialogs).

#include "memory/api/link/TInputOutput.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/IDialogRunner.h"
#include "platform/host/CAppServer.h"
#include "shell/TEditorShell.h"
#include "shell/WindowUtilities.h"
#include "widgets/controls/CHardwareWidget.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <mutex>
#include <new>

template <class T>
inline constexpr EEditorWindowRole kEditorWindowRole = EEditorWindowRole::kOrdinary;

// Workspace windows: destructive close, a title bar with system menu, minimise and maximise.
inline constexpr Qt::WindowFlags kEditorWindowFlags = Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
inline constexpr Qt::WindowFlags kSetupDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

// "KR7310;<type>": the window-state block reads the type back from the name.
inline QString editorWindowName(int typeId)
{
    return QStringLiteral("%1;%2").arg(QLatin1String(kConsoleModelName)).arg(typeId);
}

// The first window of the list that is a T (a derived class counts), or null.
template <class T>
T* findWindow(const QList<QWidget*>& list)
{
    for (QWidget* window : list) {
        if (T* found = dynamic_cast<T*>(window))
            return found;
    }
    return nullptr;
}

// The first window of class T, in the primary list and then in the secondary list, whose
// "effectUnitId" equals unit. Only effect editors answer it, so other bound requests always
// make a new window.
template <class T>
T* findBoundWindow(const TEditorShell& shell, int unit)
{
    for (const QList<QWidget*>& list : {shell.primaryWindows(), shell.secondaryWindows()}) {
        for (QWidget* window : list) {
            const QVariant id = window->property("effectUnitId");
            if (!id.isValid() || id.toInt() != unit)
                continue;
            if (T* found = dynamic_cast<T*>(window))
                return found;
        }
    }
    return nullptr;
}

// A new window of class T, hidden; a null parent means the editor's workspace. Null when it
// could not be made.
template <class T>
T* createEditor(TEditorShell& shell, QWidget* parent)
{
    constexpr EEditorWindowRole role = kEditorWindowRole<T>;
    const bool inWorkspace = parent == nullptr;
    if (inWorkspace)
        parent = shell.workspace();
    T* window = nullptr;
    if constexpr (role == EEditorWindowRole::kSetupDialog) {
        window = new (std::nothrow) T(parent, nullptr, true, kSetupDialogFlags);
    } else if constexpr (role == EEditorWindowRole::kDockedStereo) {
        // A plain child until its own postInitialize docks it.
        window = new (std::nothrow) T(parent, nullptr, Qt::WindowFlags());
    } else {
        window = new (std::nothrow) T(inWorkspace ? nullptr : parent, nullptr, kEditorWindowFlags);
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose);
            if (inWorkspace)
                shell.addToWorkspace(window);
        }
    }
    return window;
}

namespace NS_EditorRegistry {

// Builds, binds, initialises and registers a new window for the request; null when it could
// not be made or the window limit refused it. Releases the lock before the limit check, whose
// warning waits for the user.
template <class T>
T* buildEditor(TEditorShell& shell, const TEditorRequest& request, std::unique_lock<TMemAPIBasic>& lock)
{
    constexpr EEditorWindowRole role = kEditorWindowRole<T>;
    TMemAPIBasic& api = shell.api();
    const bool bound = request.id && *request.id < 0;
    const int boundValue = bound ? ~*request.id : -1;

    CAppServer::PrepareForBusyAction(nullptr);
    T* window = createEditor<T>(shell, request.parent);
    if (!window)
        return nullptr;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if constexpr (role != EEditorWindowRole::kGenericEditor) {
        // The generic editor shows its unit in its own controls.
        if (bound && window->property("effectUnitId").isValid())
            window->setWindowTitle(window->windowTitle() + QStringLiteral(" [Unit %1]").arg(boundValue + 1));
    }
    // An additional view keeps the channel it opens on: its follower never follows the console.
    if (bound) {
        if (auto* follower = window->template findChild<CHardwareWidget*>())
            follower->setLocked(true);
    }
    if constexpr (role == EEditorWindowRole::kMixerLayer) {
        // A layer window takes its layer, not a channel.
        if (bound)
            window->setSlaveWindow(true);
    } else {
        api.attach(window, bound ? boundValue : request.id.value_or(0));
    }
    if constexpr (role == EEditorWindowRole::kGenericEditor) {
        if (bound)
            window->setSlaveWindow(true);
    }
    {
        if (bound)
            api.setEffectUnitOverride(boundValue);
        const auto endOverride = qScopeGuard([&] {
            if (bound)
                api.setEffectUnitOverride(-1);
        });
        window->postInitialize(api);
    }
    if constexpr (role == EEditorWindowRole::kGenericEditor) {
        if (bound)
            window->handle_unitChange(boundValue);
    }
    shell.registerEditor(window, bound, role);
    // The memory API watches the window: focus and visibility go into its command cell.
    window->installEventFilter(&api);
    window->setObjectName(editorWindowName(request.typeId));

    lock.unlock();
    const bool kept = shell.checkWindowLimit(window, shell.windowTitle()) != nullptr;
    // Also after a refusal: the windows that are left hear the sound mode again.
    api.forceSurroundModeChange();
    return kept ? window : nullptr;
}

} // namespace NS_EditorRegistry

// Opens, raises or (for a command on the active window) closes the window of class T for the
// request. Answers the window opened or raised; null after a close, a refusal (busy, another
// thread, no workspace, the window limit) or a failed construction.
template <class T>
T* openEditor(TEditorShell& shell, const TEditorRequest& request)
{
    constexpr EEditorWindowRole role = kEditorWindowRole<T>;
    TMemAPIBasic& api = shell.api();
    std::unique_lock lock(api);
    if (!shell.canOpenWindows())
        return nullptr;
    const bool bound = request.id && *request.id < 0;
    T* window = bound ? nullptr : findWindow<T>(shell.primaryWindows());
    const int state = windowToggleState(request.command, window, shell.workspace());
    // The docked stereo window lives outside the workspace and cannot be raised in it.
    if (state == 2 || (role == EEditorWindowRole::kDockedStereo && state == 1)) {
        shell.closeEditorWindow(window);
        return nullptr;
    }
    if (!window && bound)
        window = findBoundWindow<T>(shell, ~*request.id);
    if (!window) {
        window = NS_EditorRegistry::buildEditor<T>(shell, request, lock);
        if (!window)
            return nullptr;
    }

    if constexpr (role == EEditorWindowRole::kSelectedChannel) {
        if (request.id && *request.id >= 0)
            api.setSelectedChannel(*request.id);
    }
    if constexpr (role == EEditorWindowRole::kMixerLayer) {
        if (bound)
            window->setLayer(~*request.id);
    }
    // Dialogs are run modally by their caller.
    if (!request.noShow && !qobject_cast<QDialog*>(static_cast<QWidget*>(window)))
        shell.showEditorWindow(window);
    if (request.commandAddress)
        shell.ensureCommandNotifier(window, request.commandAddress, request.commandSlot);
    return window;
}

// Opener functions for TEditorShell::setWindowClass.
template <class T>
QWidget* openWindowOf(TEditorShell& shell, const TEditorRequest& request)
{
    return openEditor<T>(shell, request);
}

// The add-on effect editors re-check their unit's effect once they are open or raised.
template <class T>
QWidget* openAddOnEditorOf(TEditorShell& shell, const TEditorRequest& request)
{
    T* window = openEditor<T>(shell, request);
    if (window)
        window->effectChanged();
    return window;
}

namespace NS_EditorRegistry {

// A setup dialog of class T, a child of the window around the workspace, built through the
// registry but not shown; null without a workspace or while the shell is busy.
template <class T>
T* openSetupDialog(TEditorShell& shell)
{
    QWidget* area = shell.workspace();
    return openEditor<T>(shell, {.typeId = kWindowSetupDialog, .parent = area ? area->parentWidget() : nullptr});
}

} // namespace NS_EditorRegistry

// The system setup dialog: the host's MIDI ports are listed afresh, the dialog runs modally
// (T::execute fills its port lists from the accessor and stores the options on OK), then goes.
template <class T>
void runSystemSetup(TEditorShell& shell)
{
    QPointer<T> dialog = NS_EditorRegistry::openSetupDialog<T>(shell);
    if (!dialog)
        return;
    TMIDIProxyInOut* port = shell.api().midiPort();
    if (auto* io = dynamic_cast<TInputOutput*>(port))
        io->rescanPorts();
    dialog->execute(dynamic_cast<IMIDIPortAccessor*>(port));
    delete dialog.data();
}

// The console setup dialog: run modally through the memory API's dialog runner, then deleted.
template <class T>
void runConsoleSetup(TEditorShell& shell)
{
    QPointer<T> dialog = NS_EditorRegistry::openSetupDialog<T>(shell);
    if (!dialog)
        return;
    shell.api().dialogRunner().exec(*dialog);
    delete dialog.data();
}
