#pragma once
// The stand-in host's main window: the editor's property page as its central part, the host's
// project commands (open, save; its Project menu, beside the File menu the editor's page adds)
// and its synchronise command with a progress dialog and cancel, the emulated console's transport
// and meter signal (its Console menu), and a log of what the host did docked below.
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

private:
    void addConsoleMenu();
    void openProject();
    void saveProject();

    CStandInHost& m_host;
    QPlainTextEdit* m_log;
};
