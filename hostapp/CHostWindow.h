#pragma once
// The stand-in host's main window: the editor's property page as its central part, the host's
// project commands (open, save; its Project menu, beside the File menu the editor's page adds)
// and its synchronise command with a progress dialog and cancel, the emulated console's transport
// and meter signal (its Console menu), and a log of what the host did docked below. Before it
// quits or its window closes it asks the editor whether its session changed since the project was
// saved (IPersistStream::IsDirty), and then the user whether to save the project first.
//
// Threads: GUI thread; the synchronise command runs the editor's blocking call on a worker.

#include <QMainWindow>

class CStandInHost;
class QPlainTextEdit;

class CHostWindow final : public QMainWindow
{
public:
    explicit CHostWindow(CStandInHost& host);

    void log(const QString& line);
    // The central part once the editor's page is in it (its workspace), else null.
    QWidget* page() const { return centralWidget(); }
    // Runs the synchronise command with its progress dialog; returns the editor's result.
    long synchronizeWithProgress(bool toConsole);
    // Whether the host may close now: true when the editor has nothing unsaved, or the user saved
    // the project or chose to discard the changes; false when the user cancelled or the save
    // did not happen.
    bool mayClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addConsoleMenu();
    void openProject();
    // Whether the project was written.
    bool saveProject();

    CStandInHost& m_host;
    QPlainTextEdit* m_log;
    // The user agreed to quit: the close events the quit sends ask nothing again.
    bool m_closeAgreed = false;
};
