#pragma once
// The stand-in host's main window: the editor's property page as its central part, the host's
// project commands (open, save; its Project menu, beside the File menu the editor's page adds)
// and its synchronise commands with a progress dialog, cancel and their result, the emulated
// console's transport and meter signal (its Console menu), and a log of what the host did docked
// below. Before anything replaces the editor's session (opening a project) and before it quits or
// its window closes, it asks the editor whether its session changed since the project was saved
// or opened (IPersistStream::IsDirty), and then the user whether to save the project first; a
// close the user agreed to is not asked about again until the window is shown again. As the
// window closes, the editor's page sees the close first and asks itself about a session that a
// file of its own holds; saved there, or let go, it leaves the host nothing to ask.
//
// The start-up's receive from the console shows its progress at the right of the menu bar, not
// in a dialog over the window: the user's first clicks on the Project menu, which come while it
// runs, go where they were meant. Meanwhile nothing that would take, replace or change the session
// half received is on: the page takes no input, every menu but Project is off with its shortcuts,
// and in Project only Quit is on; Quit or the window's close cancels the
// receive and ends the program without asking about the session, which then holds nothing the
// user did, only part of what the console holds.
//
// The project dialogs start in the folder the user last saved a project into, else in the
// user's documents folder; a project saved under a name without a suffix gets ".krproj". Shown
// the first time, the window takes the keyboard focus, and whenever a window of the program that
// held the focus closes with it (a dialog, a box), the window it came up over takes it, a modal
// dialog too (this one where it came up over none, or over one put away since), so that the
// next shortcut reaches its action without a click: a display without a window manager gives it
// to nobody.
//
// Threads: GUI thread; the synchronise command runs the editor's blocking call on a worker.

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class CStandInHost;
class QAction;
class QMenu;
class QPlainTextEdit;
class QProgressBar;

class CHostWindow final : public QMainWindow
{
public:
    explicit CHostWindow(CStandInHost& host);

    void log(const QString& line);
    // The central part once the editor's page is in it (its workspace), else null.
    QWidget* page() const { return centralWidget(); }
    // Runs the synchronise command with its progress dialog and shows its result when it ends:
    // a failure always, a success or a cancel in a box when reportSuccess is set (the Editor
    // menu), else in the log alone. The editor's result; S_FALSE, said in a box, when the editor
    // is offline and nothing was started.
    long synchronizeWithProgress(bool toConsole, bool reportSuccess = true);
    // Opens a project in place of the editor's session, asking first when the session changed;
    // a project that cannot be opened is named in a box and on standard error. Whether it opened.
    bool openProjectFile(const QString& path);
    // Whether the host may close now: true when the editor has nothing unsaved, or the user saved
    // the project or chose to discard the changes; false when the user cancelled or the save
    // did not happen.
    bool mayClose();
    // Where the project dialogs start: the folder of the last project saved, else the user's
    // documents folder (or home).
    QString projectFolder() const;
    // What a start with a window does once the window is up: open the project given (--open), or
    // else synchronise from the console, so that the editor shows the console's memory; the
    // session so received is where the user starts and counts as unchanged. A project that
    // cannot be opened is shown in a box, and once the user has closed it the start synchronises
    // as one without a project does. ended is told the outcome of the first step once it is on
    // the screen (with a failure, once its box is up).
    void startUp(const QString& openPath, std::function<void(const QString& outcome)> ended);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class ProjectOrigin { kNone, kOpened, kSaved };

    void addConsoleMenu();
    void openProject();
    // Asks when the session changed whether to save it before what is about to happen ("closing",
    // "opening another project"); false when the user cancelled or the save did not happen.
    bool maySetSessionAside(const QString& before);
    // Whether the project was written; the current project without asking when ask is false and
    // there is one.
    bool saveProject(bool ask = true);
    bool loadProject(const QString& path, QString* error);
    // The chosen file, empty when cancelled.
    QString askProjectPath(bool save);
    // Hands the outcome of the start-up step to its watcher once the event loop runs again, that
    // is once a box about to be shown is up.
    void announceOutcome(const QString& outcome);
    // The start-up's synchronisation from the console.
    void receiveAtStart();
    // Runs the synchronise command; its progress in a window-modal dialog, or at the right of the
    // menu bar with inMenuBar (the start-up's receive), and its result as
    // synchronizeWithProgress says.
    long synchronize(bool toConsole, bool reportSuccess, bool inMenuBar);
    // The host's commands that take or replace the session, on or off.
    void enableSessionCommands(bool on);
    // Asks for the keyboard focus for the window to (this one where null or gone) once the event
    // loop runs again, unless to is away, a box or a menu has the keys by then, or unlessShown
    // (where given) is still up. takeKeyboardFocus asks for this window.
    void giveKeyboardFocus(QPointer<QWidget> to, QPointer<QWidget> unlessShown);
    void takeKeyboardFocus();
    void keyboardFocusMoved(QWidget* from, QWidget* to);

    CStandInHost& m_host;
    QPlainTextEdit* m_log;
    // The project that holds the session, and whether it was opened or saved last.
    QString m_projectPath;
    ProjectOrigin m_projectOrigin = ProjectOrigin::kNone;
    QString m_lastSavedFolder;
    std::function<void(const QString&)> m_outcomeWatcher;
    // The user agreed to close the window (or nothing was left to ask) since it was last shown.
    bool m_closeAgreed = false;
    // The window asked for the keyboard focus as it was first shown.
    bool m_focusAsked = false;
    // The start-up's receive is running; its progress at the right of the menu bar.
    bool m_receivingAtStart = false;
    // Its Cancel, the window's close or Quit came while it ran.
    bool m_startUpCancelAsked = false;
    QWidget* m_menuBarProgress;
    QProgressBar* m_menuBarProgressBar;
    QList<QAction*> m_sessionCommands;
    // The one menu the start-up receive leaves on (Quit is in it).
    QMenu* m_projectMenu = nullptr;
};
