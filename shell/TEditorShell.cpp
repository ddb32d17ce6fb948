#include "shell/TEditorShell.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/host/CAppServer.h"
#include "shell/IHostWindowTitle.h"
#include "shell/INativeWindowCounter.h"
#include "shell/WindowUtilities.h"
#include "shell/WorkspaceTiling.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace {

// The frame of a workspace window: the window's own title bar buttons, and deleted on close.
constexpr Qt::WindowFlags kFrameFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

const char* const kWindowLimitText =
    "No more editor windows can be opened at this time.\n\nPlease try closing other windows, and try again.";

class CApplicationWindowCounter final : public INativeWindowCounter
{
public:
    int nativeWindowCount() override { return int(QApplication::allWidgets().size()); }
};

QList<QWidget*> windowsOf(const auto& entries)
{
    QList<QWidget*> windows;
    windows.reserve(entries.size());
    for (const auto& entry : entries)
        windows.append(entry.window);
    return windows;
}

// Closes one window the way a destructive close of the toolkit's first versions did: at once.
void closeAndDelete(QWidget* window, bool alsoDelete)
{
    QWidget* target = outerWindow(window);
    if (target->close() && alsoDelete)
        delete target;
}

} // namespace

INativeWindowCounter& applicationWindowCounter()
{
    static CApplicationWindowCounter counter;
    return counter;
}

TEditorShell::TEditorShell(TMemAPIBasic& api) : m_api(api)
{
    setObjectName(QStringLiteral("KR7310 Shell"));
    // Marshalled openers and the windows' signals must arrive where the windows live.
    if (QThread* gui = guiThread(); gui && gui != thread())
        moveToThread(gui);
    m_api.setEditorShell(this);
}

TEditorShell::~TEditorShell()
{
    if (m_api.editorShell() == this)
        m_api.setEditorShell(nullptr);
    // The windows use the memory API, which goes right after the shell.
    if (isGuiThread()) {
        for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget()) {
            if (!popup->close())
                break;
        }
        closeEditorWindows(false, true);
    }
}

QWidget* TEditorShell::workspace() const { return m_api.workspace(); }

// ---- window classes

void TEditorShell::setWindowClass(int typeId, TWindowOpener opener)
{
    if (typeId >= 0 && typeId < kEditorWindowTypeCount)
        m_classes[std::size_t(typeId)] = opener;
}

TWindowOpener TEditorShell::windowClass(int typeId) const
{
    return typeId >= 0 && typeId < kEditorWindowTypeCount ? m_classes[std::size_t(typeId)] : nullptr;
}

QWidget* TEditorShell::openWindowType(const TEditorRequest& request)
{
    TWindowOpener open = windowClass(request.typeId);
    return open ? open(*this, request) : nullptr;
}

void TEditorShell::setSetupDialogs(TDialogRunner systemSetup, TDialogRunner consoleSetup)
{
    m_systemSetup = systemSetup;
    m_consoleSetup = consoleSetup;
}

void TEditorShell::askUser2systemSetup()
{
    if (m_systemSetup)
        m_systemSetup(*this);
}

void TEditorShell::askUser2consoleSetup()
{
    if (m_consoleSetup)
        m_consoleSetup(*this);
}

// ---- the registry

QList<QWidget*> TEditorShell::primaryWindows() const
{
    std::lock_guard lock(m_api);
    return windowsOf(m_primary);
}

QList<QWidget*> TEditorShell::secondaryWindows() const
{
    std::lock_guard lock(m_api);
    return windowsOf(m_secondary);
}

void TEditorShell::registerEditor(QWidget* window, bool secondary, EEditorWindowRole role)
{
    {
        std::lock_guard lock(m_api);
        (secondary ? m_secondary : m_primary).append({window, role});
    }
    connect(window, &QObject::destroyed, this, &TEditorShell::removeEditor);
    if (secondary)
        window->setWindowTitle(window->windowTitle() + QStringLiteral(" [Locked]"));
}

void TEditorShell::removeEditor(QObject* window)
{
    std::lock_guard lock(m_api);
    for (QList<Entry>* list : {&m_primary, &m_secondary}) {
        for (qsizetype i = 0; i < list->size(); ++i) {
            if (list->at(i).window == window) {
                list->removeAt(i);
                return;
            }
        }
    }
}

void TEditorShell::beginWindowBusy()
{
    std::lock_guard lock(m_api);
    ++m_busy;
}

void TEditorShell::endWindowBusy()
{
    std::lock_guard lock(m_api);
    --m_busy;
}

bool TEditorShell::isWindowBusy() const
{
    std::lock_guard lock(m_api);
    return m_busy > 0;
}

bool TEditorShell::canOpenWindows() const { return !isWindowBusy() && isGuiThread() && workspace(); }

void TEditorShell::addToWorkspace(QWidget* window)
{
    auto* area = qobject_cast<QMdiArea*>(workspace());
    if (!area) {
        window->setParent(workspace(), window->windowFlags() & ~Qt::WindowType_Mask);
        return;
    }
    QMdiSubWindow* frame = area->addSubWindow(window, kFrameFlags);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The frame's own menu carries the platform's window keys (Ctrl+W closes on X11): beside
    // the editor's Windows menu, which has its own, Qt would find the key ambiguous and run
    // neither. The frame's menu keeps its items, without keys.
    if (QMenu* menu = frame->systemMenu()) {
        for (QAction* action : menu->actions())
            action->setShortcut(QKeySequence());
    }
    // A window that goes by itself must not leave its empty frame behind.
    connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
}

void TEditorShell::showEditorWindow(QWidget* window)
{
    QMdiSubWindow* frame = editorFrame(window);
    // Asked before the window shows: its frame shows with it. Hidden, not invisible: a frame
    // shown before is invisible too while the host keeps the page hidden.
    const bool firstShown = frame && frame->isHidden();
    window->show();
    if (frame) {
        frame->show();
        frame->showNormal();
        if (QMdiArea* area = frame->mdiArea()) {
            // The workspace placed the frame when it was made, before the window had its
            // contents, where that small frame overlapped the others least: the whole window may
            // reach far beyond the visible part, behind a scroll bar. Overlapping the others is
            // better; its top left stays in sight when it cannot fit.
            if (firstShown) {
                const QSize room = area->viewport()->size();
                const QPoint inside(std::max(0, std::min(frame->x(), room.width() - frame->width())),
                                    std::max(0, std::min(frame->y(), room.height() - frame->height())));
                if (inside != frame->pos())
                    frame->move(inside);
            }
            area->setActiveSubWindow(frame);
        }
    } else {
        window->showNormal();
    }
    window->setFocus();
}

void TEditorShell::closeEditorWindow(QWidget* window)
{
    if (!window || !closeActivePopup())
        return;
    if (auto* dock = qobject_cast<QDockWidget*>(window->parent())) {
        dock->close();
        return;
    }
    outerWindow(window)->close();
}

void TEditorShell::ensureCommandNotifier(QWidget* window, const char* commandAddress, TCommandSlot slot)
{
    if (window->findChild<CSimpleNotifier*>(QLatin1String(kCommandNotifierName)) || !slot)
        return;
    auto* notifier = new CSimpleNotifier(window, kCommandNotifierName);
    notifier->setNamedAddress(QString::fromLatin1(commandAddress));
    if (!m_hostCommandsRoute)
        connect(notifier, &CSimpleNotifier::valueChanged, this, slot);
    beginWindowBusy();
    m_api.attach(notifier, 0);
    endWindowBusy();
}

void TEditorShell::routeWindowKeysThroughHostCommands()
{
    m_hostCommandsRoute = true;
    for (const QList<QWidget*>& list : {primaryWindows(), secondaryWindows()}) {
        for (QWidget* window : list) {
            for (CSimpleNotifier* notifier :
                 window->findChildren<CSimpleNotifier*>(QLatin1String(kCommandNotifierName)))
                disconnect(notifier, &CSimpleNotifier::valueChanged, this, nullptr);
        }
    }
}

// ---- window limit

void TEditorShell::setWindowCounter(INativeWindowCounter* counter) { m_counter = counter; }

QWidget* TEditorShell::checkWindowLimit(QWidget* window, const QString& caption)
{
    INativeWindowCounter& counter = m_counter ? *m_counter : applicationWindowCounter();
    if (counter.nativeWindowCount() <= kWindowLimit)
        return window;
    QMessageBox::warning(window, caption, QString::fromLatin1(kWindowLimitText));
    if (window)
        delete outerWindow(window);
    return nullptr;
}

// ---- closing and arrangement

QWidget* TEditorShell::firstOfRole(EEditorWindowRole role) const
{
    std::lock_guard lock(m_api);
    for (const Entry& entry : m_primary) {
        if (entry.role == role)
            return entry.window;
    }
    return nullptr;
}

void TEditorShell::closeEditorWindows(bool exceptLibrary, bool alsoDelete)
{
    if (!workspace() || !closeActivePopup())
        return;
    CAppServer::PrepareForBusyAction(nullptr);
    if (QWidget* stereo = firstOfRole(EEditorWindowRole::kDockedStereo)) {
        if (auto* dock = qobject_cast<QDockWidget*>(stereo->parent()))
            delete dock;
    }
    // Each deletion takes its window out of the live list; and a window may take another with it.
    QList<QPointer<QWidget>> secondary;
    QList<QPointer<QWidget>> primary;
    {
        std::lock_guard lock(m_api);
        for (const Entry& entry : m_secondary)
            secondary.append(entry.window);
        for (const Entry& entry : m_primary) {
            if (!exceptLibrary || entry.role != EEditorWindowRole::kLibrary)
                primary.append(entry.window);
        }
    }
    for (const QList<QPointer<QWidget>>& list : {secondary, primary}) {
        for (const QPointer<QWidget>& window : list) {
            if (window)
                closeAndDelete(window, alsoDelete);
        }
    }
}

QSize TEditorShell::editorPageSize()
{
    if (m_pageSize.width() < 0 || m_pageSize.height() < 0)
        m_pageSize = QSize(kDefaultPageWidth, kDefaultPageHeight);
    return m_pageSize;
}

QMdiArea* TEditorShell::arrangeableWorkspace()
{
    auto* area = qobject_cast<QMdiArea*>(workspace());
    if (!area || !closeActivePopup())
        return nullptr;
    CAppServer::PrepareForBusyAction(nullptr);
    return area;
}

void TEditorShell::doTile()
{
    if (QMdiArea* area = arrangeableWorkspace())
        tileWorkspace(*area);
}

void TEditorShell::doCascade()
{
    if (QMdiArea* area = arrangeableWorkspace())
        area->cascadeSubWindows();
}

void TEditorShell::doCloseWindow()
{
    QMdiArea* area = arrangeableWorkspace();
    if (!area)
        return;
    if (QMdiSubWindow* active = area->currentSubWindow())
        active->close();
    area->setFocus();
}

QString TEditorShell::hostTitle() const
{
    QWidget* area = workspace();
    if (!area)
        return {};
    QWidget* top = area->window();
    if (auto* host = dynamic_cast<IHostWindowTitle*>(top))
        return host->hostWindowTitle();
    return top->windowTitle();
}

void TEditorShell::setHostTitle(const QString& title)
{
    QWidget* area = workspace();
    if (!area)
        return;
    QWidget* top = area->window();
    if (auto* host = dynamic_cast<IHostWindowTitle*>(top))
        host->setHostWindowTitle(title);
    else
        top->setWindowTitle(title);
}

QString TEditorShell::windowTitle() const
{
    std::lock_guard lock(m_api);
    const QString title = hostTitle();
    return title.isEmpty() ? QString::fromLatin1(kConsoleModelName) : title;
}
