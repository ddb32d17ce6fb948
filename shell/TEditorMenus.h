#pragma once
// The editor's menus in the host window's menu bar, and the console's window keys: built by
// the property page on every activation (a fresh set of menus in the bar it is given), while
// the host-command notifiers that turn the console's window keys into the opening and closing
// of editor windows are made once per memory API. Also the refusal of operations while automix
// plays, the Library window's save question before the page goes away, and the question a
// console back from silence raises, which runs as the menu's synchronisation does.
//
// Owner: the editor object, beside the shell (made after it, deleted before it). GUI thread.

#include <QAction>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include "memory/api/link/TransferTexts.h"
#include "shell/TSessionWindows.h"

class ChannelGroup;
class CHlvxNotifier;
class IShellMessages;
class QMenuBar;
class QWidget;
class TEditorShell;
class TMemAPIBasic;

class TEditorMenus : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kCommandNotifierName = "Hlvx Notifier Object";
    static constexpr const char* kAutomixWarning =
        "This operation is not allowed during Automix Playback.\n\nPlease wait until the Automix is done.";
    static constexpr int kViewSectionsWithoutGroup = 9;

    TEditorMenus(TMemAPIBasic& api, TEditorShell& shell);
    ~TEditorMenus() override;

    // The menus go into bar, their popups are children of parent (the window around the
    // workspace). The host-command notifiers are made by the first call only. Until the menus are
    // removed, a close of parent (the host's Quit, its close button) first lets an open Library
    // window offer to save a modified library file, then asks about a changed session that a
    // file of its own holds ("Save changes to <file>?", saved as File > Save Session saves it),
    // each with Yes, No and Cancel: Cancel, or a save that fails, keeps parent open, so the host
    // quits only once nothing is left unasked; No lets the changes go only when parent really
    // closes, so that a host which then keeps its window open (asked about its own project) keeps
    // the file and the session modified and named. A session no file holds is left to the host.
    void buildMenus(QWidget* parent, QMenuBar* bar);
    // Takes the menus of the last buildMenus out of their bar again (the page goes away).
    void removeMenus();
    // The console's window-command notifiers, once built.
    QList<CHlvxNotifier*> hostCommandNotifiers() const { return m_notifiers; }

    // True when the operation may go on; false after telling the user that automix plays.
    bool checkAutomixPlayback();
    // Before the editor's pages go: an open Library window offers to save a modified library
    // file with Yes and No only; the pages go whatever the answer, so the result is always true.
    bool maybeSaveLibraryWindow();
    // Asks an open Library window to offer saving its library file; true when the user
    // cancelled there or the save failed. False without a Library window.
    bool libraryWindowCancelsSave(bool noCancel);
    // The View menu of the layer window (or of the channel context menu): one checkable item
    // per strip section, or the nine disabled items without a group.
    void populateViewMenu(ChannelGroup* group, QMenu& menu);

    void setMessages(IShellMessages* messages);
    IShellMessages& messages() const { return *m_messages; }

    QMenu* effectMenu() const { return m_effectMenu; }
    QMenu* syncMenu() const { return m_syncMenu; }
    QMenu* viewMenu() const { return m_viewMenu; }

    // While a synchronisation dialog is open no second one opens and "Re-Synchronize..." is
    // disabled.
    bool isSyncDialogOpen() const { return m_syncDialogs > 0; }
    static constexpr const char* kSyncFailedCables = kSyncFailedCablesText;
    static constexpr const char* kSyncFailedAutomix = kSyncFailedAutomixText;
    static constexpr const char* kSyncFailedChanging = kSyncFailedChangingText;
    static constexpr const char* kSyncFailedBusy = kSyncFailedBusyText;

public slots:
    // "Re-Synchronize...": asks for the direction and the libraries, runs the whole
    // synchronisation behind the progress dialog and says when it failed. From another thread
    // it re-posts itself to the GUI thread.
    void askUser2sync();
    // The memory API's offer once a console came back from silence holding other values than the
    // editor (TMemAPIBasic::synchronisationOffer): asks, once, whether to send the editor's memory
    // and libraries (PC -> Console), Yes or No (the default), and runs that synchronisation as
    // the menu's runs. While automix plays, a synchronisation dialog is open or a transfer runs,
    // it waits, and is asked once that has ended; a transfer that ended well meanwhile leaves
    // nothing to ask. From another thread it re-posts itself to the GUI thread.
    void offerSynchronisation();
    void effectMenuActivated();
    void syncMenuActivated();
    void viewMenuActivated();
    // Toggles strip section i in every strip of the active layer window, following the first.
    void changeLayer(int i);
    void redrawLibList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SyncChoice
    {
        bool transmit;
        bool allLibraries;
        // The two ends are known apart: a transfer that fails leaves them so, and says it.
        bool knownApart = false;
    };
    // Asks the user what to synchronise, in boxes owned by parent and captioned so; none: nothing.
    using SyncChooser = std::function<std::optional<SyncChoice>(QWidget* parent, const QString& caption)>;
    // The one way a synchronisation starts from the editor: not while automix plays, a
    // synchronisation dialog is open or a transfer runs (fromMenu, the user is told so; the offer
    // waits), then what `choose` asks runs behind the progress dialog and a failure is told with
    // where and why it stopped. An offer that waited is asked once it has ended.
    void synchronise(bool fromMenu, const SyncChooser& choose);
    // A transfer under way: another host command's, the Library window's, or behind the progress
    // dialog still.
    bool isTransferRunning() const;
    static void askUser2syncCallback(QObject* menus);
    static void offerSynchronisationCallback(QObject* menus);
    void buildHostCommands();
    ChannelGroup* activeLayerGroup() const;
    // The open Library window, found by its class name; null when none is open.
    QWidget* libraryWindow() const;

    TMemAPIBasic& m_api;
    TEditorShell& m_shell;
    IShellMessages* m_messages;
    QList<CHlvxNotifier*> m_notifiers;
    QList<QPointer<QMenu>> m_menus;
    QPointer<QMenu> m_effectMenu;
    QPointer<QMenu> m_syncMenu;
    QPointer<QMenu> m_viewMenu;
    // The window around the workspace, whose close is watched while the menus are in it.
    QPointer<QWidget> m_hostWindow;
    // Set while a close of the host window the filter answered for goes on to the window itself.
    bool m_forwardingClose = false;
    TSessionWindows m_sessionWindows{m_shell, *this};
    QPointer<QAction> m_resyncAction;
    QPointer<QAction> m_offlineAction;
    int m_syncDialogs = 0;
};
