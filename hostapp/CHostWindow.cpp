#include "hostapp/CHostWindow.h"

#include "hostapp/CHostProgress.h"
#include "hostapp/CStandInHost.h"
#include "emulator/CConsoleEmulator.h"
#include "memory/api/link/TransferResult.h"
#include "platform/host/MessageText.h"
#include "platform/win/WinShellFolders.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QShowEvent>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr int kProgressWidth = 360;

// While the start-up receive writes the session, the user reaches nothing that would read, replace
// or change it: the page takes no input (an edit would be overwritten by the rest of the receive
// and then forgotten), every menu but the one kept is off, and neither the page's shortcuts nor
// those of the menus switched off act (the page's Ctrl+S or Ctrl+O would save or open over the
// receive). The kept menu, the receive's Cancel at the menu bar's right and a box asked during
// the receive (its Alt+Y and Alt+N too) take the user's clicks and keys at once. The page is not
// switched off as a whole: that would take its windows' activation, and the receive's last
// redraw with it.
class StartUpInputHold final : public QObject
{
public:
    StartUpInputHold(QMainWindow& window, QMenu* kept) : m_bar(window.menuBar()), m_page(window.centralWidget())
    {
        for (QAction* menu : m_bar->actions()) {
            if (menu->menu() != kept && menu->isEnabled()) {
                menu->setEnabled(false);
                m_menus << menu;
            }
        }
        qApp->installEventFilter(this);
    }
    ~StartUpInputHold() override
    {
        qApp->removeEventFilter(this);
        for (const QPointer<QAction>& menu : std::as_const(m_menus))
            if (menu)
                menu->setEnabled(true);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
            // A shortcut acts on the window whichever widget holds the focus, so it is taken by
            // whom it is aimed at; the menu bar's own (Alt and a menu's letter) opens only a menu
            // that is on.
            return heldShortcut(target);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            return inPage(target);
        default:
            return false;
        }
    }

private:
    // A shortcut of the page (a widget's, a QShortcut's or an action's in it) or of an item of a
    // menu switched off here, at any depth of its submenus.
    bool heldShortcut(QObject* target) const
    {
        if (auto* action = qobject_cast<QAction*>(target)) {
            const QList<QObject*> shownIn = action->associatedObjects();
            return inPage(action->parent()) || std::any_of(shownIn.begin(), shownIn.end(), [this](QObject* o) {
                       return inPage(o) || inHeldMenu(qobject_cast<QMenu*>(o));
                   });
        }
        if (auto* shortcut = qobject_cast<QShortcut*>(target))
            return inPage(shortcut->parent());
        return inPage(target);
    }

    bool inHeldMenu(const QMenu* menu, int depth = 0) const
    {
        // Menus nest only a few deep; the bound guards against a menu shown inside itself.
        if (!menu || depth > 8)
            return false;
        const QAction* opens = menu->menuAction();
        if (std::any_of(m_menus.begin(), m_menus.end(), [opens](const QPointer<QAction>& m) { return m == opens; }))
            return true;
        const QList<QObject*> shownIn = opens->associatedObjects();
        return std::any_of(shownIn.begin(), shownIn.end(),
                           [&](QObject* o) { return inHeldMenu(qobject_cast<QMenu*>(o), depth + 1); });
    }

    // Also the page's own windows outside the workspace, whose parent it is.
    bool inPage(QObject* target) const
    {
        for (auto* w = qobject_cast<QWidget*>(target); w && m_page; w = w->parentWidget())
            if (w == m_page)
                return true;
        return false;
    }

    QPointer<QMenuBar> m_bar;
    QPointer<QWidget> m_page;
    QList<QPointer<QAction>> m_menus;
};

} // namespace

CHostWindow::CHostWindow(CStandInHost& host) : m_host(host), m_log(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("KR7310 stand-in host"));
    connect(qApp, &QApplication::focusChanged, this, &CHostWindow::keyboardFocusMoved);
    m_log->setReadOnly(true);
    auto* logDock = new QDockWidget(QStringLiteral("Host log"), this);
    logDock->setObjectName(QStringLiteral("host log"));
    logDock->setWidget(m_log);
    logDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::BottomDockWidgetArea, logDock);
    logDock->hide();
    resize(996, 716);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&Project"));
    m_projectMenu = file;
    m_sessionCommands << file->addAction(QStringLiteral("&Open Project..."), this, &CHostWindow::openProject);
    m_sessionCommands << file->addAction(QStringLiteral("&Save Project..."), this, [this] { saveProject(); });
    file->addSeparator();
    // Through the window's close, so that the editor's page sees it coming and may keep the
    // window open, as the close button does.
    file->addAction(QStringLiteral("&Quit"), this, [this] {
        if (close())
            QApplication::quit();
    });
    QMenu* editor = menuBar()->addMenu(QStringLiteral("&Editor"));
    m_sessionCommands << editor->addAction(QStringLiteral("Synchronize from Console..."), this,
                                           [this] { synchronizeWithProgress(false); });
    m_sessionCommands << editor->addAction(QStringLiteral("Synchronize to Console..."), this,
                                           [this] { synchronizeWithProgress(true); });
    editor->addSeparator();
    editor->addAction(logDock->toggleViewAction());
    addConsoleMenu();

    // No taller than the menu bar's text, so that showing it moves nothing below the menu bar.
    m_menuBarProgress = new QWidget(menuBar());
    m_menuBarProgress->setObjectName(QStringLiteral("start-up progress"));
    auto* row = new QHBoxLayout(m_menuBarProgress);
    row->setContentsMargins(0, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("Receiving the memory from the console..."), m_menuBarProgress));
    m_menuBarProgressBar = new QProgressBar(m_menuBarProgress);
    m_menuBarProgressBar->setFixedWidth(kProgressWidth / 3);
    m_menuBarProgressBar->setMaximumHeight(fontMetrics().height());
    m_menuBarProgressBar->setTextVisible(false);
    row->addWidget(m_menuBarProgressBar);
    auto* cancel = new QToolButton(m_menuBarProgress);
    cancel->setObjectName(QStringLiteral("cancel start-up receive"));
    cancel->setText(QStringLiteral("Cancel"));
    cancel->setAutoRaise(true);
    cancel->setMaximumHeight(fontMetrics().height() + 4);
    connect(cancel, &QToolButton::clicked, this, [this] { m_startUpCancelAsked = m_receivingAtStart; });
    row->addWidget(cancel);
    m_menuBarProgress->hide();
    menuBar()->setCornerWidget(m_menuBarProgress, Qt::TopRightCorner);
}

void CHostWindow::enableSessionCommands(bool on)
{
    for (QAction* action : m_sessionCommands)
        action->setEnabled(on);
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

QString CHostWindow::projectFolder() const
{
    return !m_lastSavedFolder.isEmpty() && QFileInfo(m_lastSavedFolder).isDir() ? m_lastSavedFolder : personalFolder();
}

QString CHostWindow::askProjectPath(bool save)
{
    QFileDialog dialog(this, save ? QStringLiteral("Save Project") : QStringLiteral("Open Project"), projectFolder(),
                       QStringLiteral("Projects (*.%1);;All files (*)").arg(QLatin1String(CStandInHost::kProjectSuffix)));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        // A name typed without a suffix is a project all the same, which the open dialog shows.
        dialog.setDefaultSuffix(QLatin1String(CStandInHost::kProjectSuffix));
        dialog.selectFile(m_projectPath.isEmpty() ? QStringLiteral("Untitled.%1").arg(QLatin1String(CStandInHost::kProjectSuffix))
                                                  : m_projectPath);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool CHostWindow::loadProject(const QString& path, QString* error)
{
    if (FAILED(m_host.openProject(path, error)) || !error->isEmpty())
        return false;
    m_projectPath = path;
    m_projectOrigin = ProjectOrigin::kOpened;
    log(QStringLiteral("opened %1").arg(path));
    return true;
}

void CHostWindow::openProject()
{
    if (!maySetSessionAside(QStringLiteral("opening another project")))
        return;
    const QString path = askProjectPath(false);
    if (path.isEmpty())
        return;
    QString error;
    if (!loadProject(path, &error))
        showWrappedMessage(this, QMessageBox::Critical, windowTitle(), error);
}

bool CHostWindow::openProjectFile(const QString& path)
{
    if (!maySetSessionAside(QStringLiteral("opening %1").arg(QFileInfo(path).fileName())))
        return false;
    QString error;
    if (loadProject(path, &error))
        return true;
    // Started with --open: the user looks at the window, or at the terminal it was started from.
    log(error);
    QTextStream(stderr) << "open failed: " << error << "\n";
    announceOutcome(QStringLiteral("open failed: %1").arg(error));
    showWrappedMessage(this, QMessageBox::Critical, windowTitle(), error);
    return false;
}

bool CHostWindow::saveProject(bool ask)
{
    const QString path = ask || m_projectPath.isEmpty() ? askProjectPath(true) : m_projectPath;
    if (path.isEmpty())
        return false;
    QString error;
    if (FAILED(m_host.saveProject(path, &error))) {
        showWrappedMessage(this, QMessageBox::Critical, windowTitle(), error);
        return false;
    }
    m_projectPath = path;
    m_projectOrigin = ProjectOrigin::kSaved;
    m_lastSavedFolder = QFileInfo(path).absolutePath();
    log(QStringLiteral("saved %1").arg(path));
    return true;
}

bool CHostWindow::maySetSessionAside(const QString& before)
{
    if (!m_host.isEditorModified())
        return true;
    const QString name = QFileInfo(m_projectPath).fileName();
    QString question;
    switch (m_projectOrigin) {
    case ProjectOrigin::kNone:
        question = QStringLiteral("The editor's session has changed, and no project holds it.\n"
                                  "Save it as a project before %1?");
        break;
    case ProjectOrigin::kOpened:
        question = QStringLiteral("The editor's session has changed since the project %2 was opened.\n"
                                  "Save the project before %1?");
        break;
    case ProjectOrigin::kSaved:
        question = QStringLiteral("The editor's session has changed since the project %2 was saved.\n"
                                  "Save the project before %1?");
        break;
    }
    question = m_projectOrigin == ProjectOrigin::kNone ? question.arg(before) : question.arg(before, name);
    const auto answer =
        showWrappedMessage(this, QMessageBox::Question, windowTitle(), question,
                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    return answer == QMessageBox::Save && saveProject(false);
}

void CHostWindow::announceOutcome(const QString& outcome)
{
    if (!m_outcomeWatcher)
        return;
    QTimer::singleShot(0, this, [watcher = std::move(m_outcomeWatcher), outcome] { watcher(outcome); });
    m_outcomeWatcher = nullptr;
}

void CHostWindow::startUp(const QString& openPath, std::function<void(const QString& outcome)> ended)
{
    m_outcomeWatcher = std::move(ended);
    if (!openPath.isEmpty()) {
        if (openProjectFile(openPath)) {
            announceOutcome(QStringLiteral("opened %1").arg(openPath));
            return;
        }
        // The failure announced itself with its box, which the user has closed now. The editor
        // still holds its fresh memory while the console holds another: the start goes on as one
        // without a project does, once the loop runs again (a run that only wanted the picture
        // of the box has ended by then).
        QTimer::singleShot(0, this, [this] { receiveAtStart(); });
        return;
    }
    receiveAtStart();
}

void CHostWindow::receiveAtStart()
{
    const QScopedValueRollback receiving(m_receivingAtStart, true);
    const QScopedValueRollback cancelAsked(m_startUpCancelAsked, false);
    // Nothing the user did is in the session yet: what came from the console, the console holds.
    synchronize(false, false, true);
}

bool CHostWindow::mayClose() { return maySetSessionAside(QStringLiteral("closing")); }

void CHostWindow::closeEvent(QCloseEvent* event)
{
    // Agreed once, the close is not asked about again: the page's removal closes the window once
    // more after it has gone, and a session that Discard left changed must not be asked about on
    // an empty screen (whether that second close reaches here is up to the toolkit).
    if (m_receivingAtStart) {
        // The session holds part of the console's memory and nothing of the user's: nothing to
        // ask about. The receive ends at its next step, and with it the start-up.
        m_startUpCancelAsked = true;
        m_closeAgreed = true;
    }
    if (!m_closeAgreed && !mayClose()) {
        event->ignore();
        return;
    }
    m_closeAgreed = true;
    event->accept();
}

void CHostWindow::showEvent(QShowEvent* event)
{
    m_closeAgreed = false;
    QMainWindow::showEvent(event);
    if (m_focusAsked)
        return;
    m_focusAsked = true;
    // A display without a window manager gives a window it shows no keyboard focus: the menus'
    // shortcuts (Ctrl+3 and the like) would reach nothing until the user's first click. Asked for
    // once the window is on the screen, after this event.
    takeKeyboardFocus();
}

void CHostWindow::takeKeyboardFocus() { giveKeyboardFocus(this, nullptr); }

void CHostWindow::giveKeyboardFocus(QPointer<QWidget> to, QPointer<QWidget> unlessShown)
{
    QMetaObject::invokeMethod(
        this,
        [this, to, unlessShown] {
            // A window that is still up lost the focus to another program, which keeps it.
            if (unlessShown && unlessShown->isVisible())
                return;
            // A window put away meanwhile takes no keys: this one does.
            QWidget* window = to && to->isVisible() ? to.data() : this;
            // Nor from under a box or a menu that came up meanwhile, which keeps the keys; the
            // modal dialog a box came up over is the one that takes them back.
            QWidget* modal = QApplication::activeModalWidget();
            if ((modal && modal != window) || QApplication::activePopupWidget())
                return;
            if (window->isVisible() && !window->isMinimized() && !window->isActiveWindow())
                window->activateWindow();
        },
        Qt::QueuedConnection);
}

void CHostWindow::keyboardFocusMoved(QWidget* from, QWidget* to)
{
    // Nor does such a display give the focus back once a window of the program that held it
    // closes (a dialog, a box): the window it came up over takes it, as a window manager gives it
    // back to a dialog's parent; this window only where the closed one had none. Found now: the
    // closed box may be gone once the event loop runs.
    if (!from || to)
        return;
    QWidget* closed = from->window();
    QWidget* parent = closed->parentWidget();
    giveKeyboardFocus(parent ? parent->window() : this, closed);
}

long CHostWindow::synchronizeWithProgress(bool toConsole, bool reportSuccess)
{
    return synchronize(toConsole, reportSuccess, false);
}

namespace {

// After a cancelled transfer: what each end holds now, and the command that makes them equal.
QString apartText(bool toConsole, bool atStartUp)
{
    if (toConsole)
        return QStringLiteral("The synchronisation was cancelled. The console holds only part of the editor's memory: "
                              "the editor and the console now differ.\n\n"
                              "To bring them together, choose Editor > Synchronize to Console.");
    return QStringLiteral("%1 The editor holds only part of the console's memory: the editor and the console now "
                          "differ.\n\nTo bring them together, choose Editor > Synchronize from Console.")
        .arg(atStartUp ? QStringLiteral("The receive from the console at the start was cancelled.")
                       : QStringLiteral("The synchronisation was cancelled."));
}

} // namespace

long CHostWindow::synchronize(bool toConsole, bool reportSuccess, bool inMenuBar)
{
    const QString title =
        toConsole ? QStringLiteral("Synchronize to Console") : QStringLiteral("Synchronize from Console");
    const QString direction = toConsole ? QStringLiteral("to console") : QStringLiteral("from console");
    // The outcome as the run command's waiters read it; the log says it in words.
    const auto tellOutcome = [&](const QString& what, const QString& words) {
        log(QStringLiteral("synchronize %1: %2").arg(direction, words));
        announceOutcome(QStringLiteral("synchronize %1: %2").arg(direction, what));
    };
    if (m_host.isEditorOffline()) {
        // Nothing would reach the console: the transfer would wait for its first answer until it
        // timed out, after asking about the offline edits a receive would replace.
        tellOutcome(QStringLiteral("the editor is offline"), QStringLiteral("nothing started, the editor is offline."));
        QMessageBox::information(this, title,
                                 QStringLiteral("The editor works offline (Synchronization > Offline Edit), so it "
                                                "cannot reach the console. Switch Offline Edit off to synchronise."));
        return S_FALSE;
    }
    // Made when the transfer reports its first step, and shown from then until the end however
    // quickly the steps go. Not before: a question the editor asks before it begins (edits made
    // offline that a receive would replace) stands alone on the screen.
    std::unique_ptr<QProgressDialog> dialog;
    const auto showDialog = [&] {
        dialog = std::make_unique<QProgressDialog>(toConsole ? QStringLiteral("Sending the memory to the console...")
                                                             : QStringLiteral("Receiving the memory from the console..."),
                                                   QStringLiteral("Cancel"), 0, 0, this);
        dialog->setWindowTitle(title);
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumWidth(kProgressWidth);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        dialog->setMinimumDuration(0);
        dialog->show();
    };
    // Reports still posted when the transfer has ended die with it.
    QObject reports;
    auto* progress = new CHostProgress([&](int done, int total, const QString& label) {
        QMetaObject::invokeMethod(&reports, [&, done, total, label] {
            if (inMenuBar) {
                m_menuBarProgress->show();
                m_menuBarProgressBar->setMaximum(std::max(total, done));
                m_menuBarProgressBar->setValue(done);
                m_menuBarProgressBar->setToolTip(label);
                return;
            }
            if (!dialog)
                showDialog();
            dialog->setMaximum(std::max(total, done));
            dialog->setValue(done);
            if (!label.isEmpty())
                dialog->setLabelText(label);
        });
    });
    // A receive with no project open brings what the console holds, as the start-up's does.
    const bool followsConsole = !toConsole && m_projectOrigin == ProjectOrigin::kNone;
    enableSessionCommands(false);
    auto hold = inMenuBar ? std::make_unique<StartUpInputHold>(*this, m_projectMenu) : nullptr;
    const auto restore = qScopeGuard([this] {
        m_menuBarProgress->hide();
        enableSessionCommands(true);
    });
    std::atomic<bool> finished{false};
    long result = S_OK;
    std::thread worker([&] {
        result = m_host.synchronize(toConsole, SyncOption::kAll | (followsConsole ? SyncOption::kFollowsConsole : 0),
                                    progress);
        finished.store(true);
    });
    bool cancelled = false;
    while (!finished.load()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
        if (dialog && dialog->wasCanceled() && !cancelled) {
            cancelled = true;
            m_host.cancelSynchronization();
        }
        // Asked again until the transfer ends: one asked before the transfer began finds none.
        if (inMenuBar && m_startUpCancelAsked) {
            cancelled = true;
            m_host.cancelSynchronization();
        }
    }
    worker.join();
    // The box that may follow takes its keys again, and stands alone: the progress is over.
    hold.reset();
    m_menuBarProgress->hide();
    // Reports still posted reach a dialog that is about to go.
    QCoreApplication::processEvents();
    if (dialog)
        dialog->close();
    // A cancel before the first step moved nothing.
    const bool moved = progress->lastTotal() > 0 || !progress->lastLabel().isEmpty();
    // The editor's own question before it began (edits made offline that a receive would
    // replace), answered No: the user chose that nothing starts, and is told nothing more.
    const bool declined = !cancelled && CHostProgress::isCancel(result) && !moved;
    cancelled = cancelled || CHostProgress::isCancel(result);
    const QString outcome = progress->outcomeText(cancelled ? HRESULT(kTransferCancelled) : result, toConsole);
    tellOutcome(progress->resultText(result), progress->outcomeLine(result, toConsole));
    progress->Release();
    // The host asks before closing only about what the user could lose. A transmit changes
    // nothing in the session but what the console changes at its surface meanwhile, which the
    // editor marks itself; a receive with no project open, completed or not, leaves the mark to
    // the editor, which keeps it for a session in a file of its own and for changed options; a
    // receive over a project changes the session against that project where it brings what the
    // project does not hold.
    if (result != S_OK && !cancelled) {
        // As for a project that cannot be opened: the user learns where and why it stopped.
        QMessageBox::warning(this, title, outcome);
    } else if (cancelled && result != S_OK && moved && !m_closeAgreed) {
        // Part of the memory went over: the user must know the two ends differ now, and how to
        // bring them together. Not when the window closes: the program ends.
        QMessageBox::warning(this, title, apartText(toConsole, inMenuBar));
    } else if (reportSuccess && !declined) {
        QMessageBox::information(this, title, outcome);
    }
    return result;
}
