#include "hostapp/CHostWindow.h"

#include "hostapp/CHostProgress.h"
#include "hostapp/CStandInHost.h"
#include "emulator/CConsoleEmulator.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <thread>

CHostWindow::CHostWindow(CStandInHost& host) : m_host(host), m_log(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("KR7310 stand-in host"));
    m_log->setReadOnly(true);
    auto* logDock = new QDockWidget(QStringLiteral("Host log"), this);
    logDock->setObjectName(QStringLiteral("host log"));
    logDock->setWidget(m_log);
    logDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::BottomDockWidgetArea, logDock);
    logDock->hide();
    resize(996, 716);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Project"));
    file->addAction(QStringLiteral("&Open Project..."), this, &CHostWindow::openProject);
    file->addAction(QStringLiteral("&Save Project..."), this, &CHostWindow::saveProject);
    file->addSeparator();
    file->addAction(QStringLiteral("&Quit"), this, [this] {
        if (!mayClose())
            return;
        m_closeAgreed = true;
        QApplication::quit();
    });
    QMenu* editor = menuBar()->addMenu(QStringLiteral("&Editor"));
    editor->addAction(QStringLiteral("Synchronize from Console..."), this, [this] { synchronizeWithProgress(false); });
    editor->addAction(QStringLiteral("Synchronize to Console..."), this, [this] { synchronizeWithProgress(true); });
    editor->addSeparator();
    editor->addAction(logDock->toggleViewAction());
    addConsoleMenu();
}

void CHostWindow::addConsoleMenu()
{
    // What a user does at the emulated console's surface beyond its parameters: the transport
    // that runs its time code, and the sound its meters show.
    QMenu* console = menuBar()->addMenu(QStringLiteral("&Console"));
    QAction* transport = console->addAction(QStringLiteral("Transport &Running"));
    transport->setCheckable(true);
    connect(transport, &QAction::triggered, this, [this](bool on) {
        if (!m_host.isConnected())
            return;
        if (on)
            m_host.emulator().startTransport();
        else
            m_host.emulator().stopTransport();
    });
    console->addAction(QStringLiteral("Return to &Zero"), this, [this] {
        if (m_host.isConnected())
            m_host.emulator().locateTransport(0);
    });
    console->addSeparator();
    QAction* moving = console->addAction(QStringLiteral("&Moving Meters"));
    moving->setCheckable(true);
    connect(moving, &QAction::triggered, this, [this](bool on) {
        if (m_host.isConnected())
            m_host.emulator().setMeterSignal(on ? CConsoleEmulator::MeterSignal::kMoving
                                                : CConsoleEmulator::MeterSignal::kStill);
    });
    // The emulator's state may have been set elsewhere (the command line, a test).
    connect(console, &QMenu::aboutToShow, this, [this, transport, moving] {
        const bool connected = m_host.isConnected();
        transport->setEnabled(connected);
        moving->setEnabled(connected);
        if (!connected)
            return;
        transport->setChecked(m_host.emulator().transportRunning());
        moving->setChecked(m_host.emulator().meterSignal() == CConsoleEmulator::MeterSignal::kMoving);
    });
}

void CHostWindow::log(const QString& line) { m_log->appendPlainText(line); }

void CHostWindow::openProject()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open Project"), QString(),
                                                      QStringLiteral("Projects (*.krproj);;All files (*)"));
    if (path.isEmpty())
        return;
    QString error;
    if (FAILED(m_host.openProject(path, &error)) || !error.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), error);
        return;
    }
    log(QStringLiteral("opened %1").arg(path));
}

bool CHostWindow::saveProject()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Project"), QString(),
                                                      QStringLiteral("Projects (*.krproj);;All files (*)"));
    if (path.isEmpty())
        return false;
    QString error;
    if (FAILED(m_host.saveProject(path, &error))) {
        QMessageBox::warning(this, windowTitle(), error);
        return false;
    }
    log(QStringLiteral("saved %1").arg(path));
    return true;
}

bool CHostWindow::mayClose()
{
    if (m_closeAgreed || !m_host.isEditorModified())
        return true;
    const auto answer = QMessageBox::question(
        this, windowTitle(), QStringLiteral("The editor's session has changed since the project was saved.\n"
                                            "Save the project before closing?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    return answer == QMessageBox::Save && saveProject();
}

void CHostWindow::closeEvent(QCloseEvent* event)
{
    if (!mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

long CHostWindow::synchronizeWithProgress(bool toConsole)
{
    QProgressDialog dialog(toConsole ? QStringLiteral("Sending the memory to the console...")
                                     : QStringLiteral("Receiving the memory from the console..."),
                           QStringLiteral("Cancel"), 0, 0, this);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    QPointer<QProgressDialog> shown(&dialog);
    auto* progress = new CHostProgress([shown](int done, int total, const QString& label) {
        QMetaObject::invokeMethod(qApp, [shown, done, total, label] {
            if (!shown)
                return;
            shown->setMaximum(total);
            shown->setValue(done);
            if (!label.isEmpty())
                shown->setLabelText(label);
        });
    });
    std::atomic<bool> finished{false};
    long result = S_OK;
    std::thread worker([&] {
        result = m_host.synchronize(toConsole, 0, progress);
        finished.store(true);
    });
    bool cancelled = false;
    while (!finished.load()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        if (dialog.wasCanceled() && !cancelled) {
            cancelled = true;
            m_host.cancelSynchronization();
        }
    }
    worker.join();
    const QString text = progress->resultText(result);
    progress->Release();
    log(QStringLiteral("synchronize %1: %2").arg(toConsole ? "to console" : "from console", text));
    // As for a project that cannot be opened: the user learns where and why it stopped.
    if (result != S_OK && !cancelled)
        QMessageBox::warning(this, windowTitle(), QStringLiteral("The synchronisation failed: %1.").arg(text));
    return result;
}
