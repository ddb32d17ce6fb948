/*
 * Puts the editor's menus into the host's menu bar, ties the console's window keys to the shell's
 * openers, and leads the user into a transfer between editor and console. The menu command and the
 * offer after a silent console both run through synchronise, which differs only in the chooser it
 * is given and in what it says when it cannot go on. While the menus stand, an event filter on the
 * host window puts the library's and the session's questions before its close. Menus go with
 * removeMenus; the key notifiers stay until the destructor.
 */
#include "shell/TEditorMenus.h"

#include "memory/api/binding/CHlvxNotifier.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/api/link/TransferResult.h"
#include "platform/com/ComBase.h"
#include "platform/host/TMarshallEvent.h"
#include "shell/IShellMessages.h"
#include "shell/MainMixerLayerWindow.h"
#include "shell/ShellDialogs.h"
#include "shell/TEditorShell.h"
#include "windows/channel/ChannelStrip.h"
#include "windows/console/synchronization.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QThread>

#include <mutex>

namespace {

// Where a transfer stopped and with which code, below the reason the user is given: status
// codes of the stores and the transfer's own codes read in decimal, COM codes in hexadecimal.
QString syncFailureDetail(const QString& step, int code)
{
    // Codes from -32768 to 65535 read as decimal, so -11 shows as -11; anything outside is taken
    // as a COM code, and -2147467259 shows as 0x80004005. Without a step name the text carries the
    // code alone.
    constexpr int kSmallestStatus = -0x8000;
    constexpr int kLargestStatus = 0xFFFF;
    const QString number = code >= kSmallestStatus && code <= kLargestStatus
        ? QString::number(code)
        : QStringLiteral("0x%1").arg(quint32(code), 8, 16, QLatin1Char('0'));
    return step.isEmpty() ? QStringLiteral("\n\n(code %1)").arg(number)
                          : QStringLiteral("\n\nStopped at %1 (code %2).").arg(step, number);
}

// One console window key: its cell and the opener it drives.
struct HostCommand
{
    const char* address;
    // Null for the two close keys, which buildHostCommands connects by their position.
    TCommandSlot slot;
};

// The order counts: buildHostCommands reaches the close keys as entries 9 and 10, so a key
// inserted before them shifts those numbers.
const HostCommand kHostCommands[] = {
    {"00kHlvxWindow/kHlvxWinLayer", qOverload<int>(&TEditorShell::editor_mixer)},
    {"00kHlvxWindow/kHlvxWinMasterSection", qOverload<int>(&TEditorShell::editor_stereo)},
    {"00kHlvxWindow/kHlvxWinSelCh", qOverload<int>(&TEditorShell::editor_selectedChannel)},
    {"00kHlvxWindow/kHlvxWinLibrary", qOverload<int>(&TEditorShell::editor_SceneLibrary)},
    {"00kHlvxWindow/kHlvxWinPatch", qOverload<int>(&TEditorShell::editor_patch)},
    {"00kHlvxWindow/kHlvxWinSurround", qOverload<int>(&TEditorShell::editor_surround)},
    {"00kHlvxWindow/kHlvxWinTime", qOverload<int>(&TEditorShell::editor_timecode)},
    {"00kHlvxWindow/kHlvxWinEffect", qOverload<int>(&TEditorShell::editor_generic)},
    {"00kHlvxWindow/kHlvxWinMeter", qOverload<int>(&TEditorShell::editor_meterWindow)},
    {"00kHlvxWindow/kHlvxWinClose", nullptr},
    {"00kHlvxWindow/kHlvxWinCloseAll", nullptr},
};

// Stands in, greyed out, for the section list that is otherwise read from a strip.
constexpr const char* kSectionsWithoutGroup[TEditorMenus::kViewSectionsWithoutGroup] = {
    "Show Source in Layer", "Show Phase in Layer", "Show Insert in Layer", "Show Gate in Layer",   "Show Comp in Layer",
    "Show Eq in Layer",     "Show Delay in Layer", "Show AUX1-4 in Layer", "Show AUX5-8 in Layer",
};

// The synchronisation chooser: a title bar and a system menu.
constexpr Qt::WindowFlags kSyncDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;

} // namespace

TEditorMenus::TEditorMenus(TMemAPIBasic& api, TEditorShell& shell)
    : m_api(api),
      m_shell(shell),
      m_messages(&standardShellMessages())
{
    // The API keeps a pointer to this member, which the destructor takes back before the member
    // goes.
    m_api.setSessionWindows(&m_sessionWindows);
    connect(&m_shell, &TEditorShell::synchronisationOfferDue, this, &TEditorMenus::offerSynchronisation);
}

TEditorMenus::~TEditorMenus()
{
    m_api.setSessionWindows(nullptr);
    removeMenus();
    // removeMenus leaves the notifiers alone, because the console's keys work without menus; this
    // is where they end.
    qDeleteAll(m_notifiers);
}

void TEditorMenus::setMessages(IShellMessages* messages)
{
    // Null brings the standard messages back. The object is only pointed to, not owned, so it must
    // live as long as it is set.
    m_messages = messages ? messages : &standardShellMessages();
}

// Creates one notifier per window key and connects it to its opener. buildMenus calls this only
// while the list is empty; a second run would make each key act twice.
void TEditorMenus::buildHostCommands()
{
    for (const HostCommand& command : kHostCommands) {
        auto* notifier = new CHlvxNotifier(&m_api, kCommandNotifierName);
        notifier->setNamedAddress(QString::fromLatin1(command.address));
        // Attached before it is connected: the first refresh opens nothing.
        m_api.attach(notifier, 0);
        if (command.slot)
            connect(notifier, &CSimpleNotifier::valueChanged, &m_shell, command.slot);
        m_notifiers.append(notifier);
    }
    // The positions match the table above, where these two entries have no slot of their own.
    connect(m_notifiers[9], &CSimpleNotifier::valueChanged, &m_shell, &TEditorShell::window_close);
    connect(m_notifiers[10], &CSimpleNotifier::valueChanged, &m_shell, &TEditorShell::window_closeAll);
    // Comes last, when each key has its notifier and its connection.
    m_shell.routeWindowKeysThroughHostCommands();
}

// May be called again for another host window. Without a menu bar it still sets up the console's
// window keys and then stops.
void TEditorMenus::buildMenus(QWidget* parent, QMenuBar* bar)
{
    if (m_notifiers.isEmpty())
        buildHostCommands();
    if (!bar)
        return;
    // The close filter follows the current host window: it is taken off the former one, so that
    // closing that one no longer asks about the files.
    if (parent && parent != m_hostWindow) {
        if (m_hostWindow)
            m_hostWindow->removeEventFilter(this);
        m_hostWindow = parent;
        parent->installEventFilter(this);
    }
    TEditorShell* shell = &m_shell;
    // Each top menu belongs to the parent and is also remembered here, so that either the host
    // window or removeMenus can end it first.
    const auto addMenu = [&](const QString& title) {
        auto* menu = new QMenu(title, parent);
        bar->addMenu(menu);
        m_menus.append(menu);
        return menu;
    };

    QMenu* file = addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Session"), QKeySequence(Qt::CTRL | Qt::Key_N), &m_api,
                    &TMemAPIBasic::doNewSession);
    file->addAction(QStringLiteral("&Open Session..."), QKeySequence(Qt::CTRL | Qt::Key_O), &m_api,
                    &TMemAPIBasic::openSession);
    file->addAction(QStringLiteral("&Save Session"), QKeySequence(Qt::CTRL | Qt::Key_S), &m_api,
                    &TMemAPIBasic::saveSession);
    file->addAction(QStringLiteral("Save Session As..."), &m_api, &TMemAPIBasic::saveSessionAs);
    file->addSeparator();
    file->addAction(QStringLiteral("System Setup..."), shell, &TEditorShell::askUser2systemSetup);
    file->addAction(QStringLiteral("Console Setup..."), shell, &TEditorShell::askUser2consoleSetup);

    QMenu* edit = addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &m_api, &TMemAPIBasic::doUndo);
    edit->addAction(QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), &m_api, &TMemAPIBasic::doRedo);

    QMenu* windows = addMenu(QStringLiteral("&Windows"));
    windows->addAction(QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), shell,
                       &TEditorShell::doCloseWindow);
    windows->addAction(QStringLiteral("Close All"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W), shell,
                       &TEditorShell::doCloseAllWindows);
    windows->addSeparator();
    windows->addAction(QStringLiteral("Tile"), QKeySequence(Qt::CTRL | Qt::Key_T), shell, &TEditorShell::doTile);
    windows->addAction(QStringLiteral("Cascade"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), shell,
                       &TEditorShell::doCascade);
    windows->addSeparator();
    // Several openers have two overloads: the menu items take the one without arguments, the
    // console keys in kHostCommands the one with an int.
    windows->addAction(QStringLiteral("Master"), QKeySequence(Qt::CTRL | Qt::Key_1), shell,
                       qOverload<>(&TEditorShell::editor_stereo));
    QMenu* layer = windows->addMenu(QStringLiteral("Layer"));
    layer->addAction(QStringLiteral("Main View"), QKeySequence(Qt::CTRL | Qt::Key_2), shell,
                     qOverload<>(&TEditorShell::editor_mixer));
    layer->addSeparator();
    layer->addAction(QStringLiteral("Additional View"), shell, &TEditorShell::editor_mixer_additionalView);
    QMenu* selected = windows->addMenu(QStringLiteral("Selected Channel"));
    selected->addAction(QStringLiteral("Main View"), QKeySequence(Qt::CTRL | Qt::Key_3), shell,
                        qOverload<>(&TEditorShell::editor_selectedChannel));
    selected->addSeparator();
    selected->addAction(QStringLiteral("Additional View"), shell, &TEditorShell::editor_selectedChannel_additionalView);
    QMenu* library = windows->addMenu(QStringLiteral("Library"));
    library->addAction(QStringLiteral("Scene"), QKeySequence(Qt::CTRL | Qt::Key_4), shell,
                       qOverload<>(&TEditorShell::editor_SceneLibrary));
    library->addAction(QStringLiteral("Channel"), shell, &TEditorShell::editor_ChannelLibrary);
    library->addAction(QStringLiteral("Gate"), shell, &TEditorShell::editor_GateLibrary);
    library->addAction(QStringLiteral("Compressor"), shell, &TEditorShell::editor_CompLibrary);
    library->addAction(QStringLiteral("Equalizer"), shell, &TEditorShell::editor_EqLibrary);
    library->addAction(QStringLiteral("Input Patch"), shell, &TEditorShell::editor_InPatchLibrary);
    library->addAction(QStringLiteral("Output Patch"), shell, &TEditorShell::editor_OutPatchLibrary);
    library->addAction(QStringLiteral("Effect"), shell, &TEditorShell::editor_EffectLibrary);
    library->addAction(QStringLiteral("Automix"), shell, &TEditorShell::editor_AutomixLibrary);
    windows->addAction(QStringLiteral("Patch Editor"), QKeySequence(Qt::CTRL | Qt::Key_5), shell,
                       qOverload<>(&TEditorShell::editor_patch));
    windows->addAction(QStringLiteral("Surround Editor"), QKeySequence(Qt::CTRL | Qt::Key_6), shell,
                       qOverload<>(&TEditorShell::editor_surround));
    windows->addAction(QStringLiteral("Timecode Counter"), QKeySequence(Qt::CTRL | Qt::Key_7), shell,
                       qOverload<>(&TEditorShell::editor_timecode));
    m_effectMenu = windows->addMenu(QStringLiteral("Effect Editor"));
    // Filled now and not only on opening: the Ctrl+8 shortcut works only once its action exists,
    // which would otherwise wait for the first look into the menu.
    effectMenuActivated();
    connect(m_effectMenu, &QMenu::aboutToShow, this, &TEditorMenus::effectMenuActivated);
    windows->addAction(QStringLiteral("Meter"), QKeySequence(Qt::CTRL | Qt::Key_9), shell,
                       qOverload<>(&TEditorShell::editor_meterWindow));

    m_syncMenu = addMenu(QStringLiteral("&Synchronization"));
    m_resyncAction = m_syncMenu->addAction(QStringLiteral("Re-Synchronize..."), this, &TEditorMenus::askUser2sync);
    m_offlineAction = m_syncMenu->addAction(QStringLiteral("Offline Edit"), &m_api, &TMemAPIBasic::toggleOnlineState);
    m_offlineAction->setCheckable(true);
    // Sets the enabled and checked states at once; from then on they are brought up to date each
    // time the menu is about to show.
    syncMenuActivated();
    connect(m_syncMenu, &QMenu::aboutToShow, this, &TEditorMenus::syncMenuActivated);

    m_viewMenu = addMenu(QStringLiteral("&View"));
    // Nothing is filled in beforehand, as the entries depend on the layer window active at that
    // moment and carry no shortcuts.
    connect(m_viewMenu, &QMenu::aboutToShow, this, &TEditorMenus::viewMenuActivated);

    QMenu* help = addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Manual"), QKeySequence(Qt::Key_F1), shell, &TEditorShell::doHelp);
    help->addSeparator();
    help->addAction(QStringLiteral("&About KR7310 Editor"), shell, &TEditorShell::doAbout);
}

void TEditorMenus::removeMenus()
{
    // The page goes: its own removal asks the Library window, without Cancel.
    if (m_hostWindow)
        m_hostWindow->removeEventFilter(this);
    m_hostWindow = nullptr;
    // A menu the host has already deleted reads as null here, and deleting null does nothing.
    // Submenus are children of these and go with them.
    for (const QPointer<QMenu>& menu : std::as_const(m_menus))
        delete menu.data();
    m_menus.clear();
}

// Rebuilds the whole menu each time, so that the unit items carry the names the API gives at that
// moment.
void TEditorMenus::effectMenuActivated()
{
    if (!m_effectMenu)
        return;
    m_effectMenu->clear();
    TEditorShell* shell = &m_shell;
    m_effectMenu->addAction(QStringLiteral("Generic Editor"), QKeySequence(Qt::CTRL | Qt::Key_8), shell,
                            qOverload<>(&TEditorShell::editor_generic));
    m_effectMenu->addSeparator();
    using UnitSlot = void (TEditorShell::*)();
    static constexpr UnitSlot kUnits[] = {&TEditorShell::editor_open_unit1, &TEditorShell::editor_open_unit2,
                                          &TEditorShell::editor_open_unit3, &TEditorShell::editor_open_unit4};
    // Item and slot share the index: unit 0 takes the first display name and calls
    // editor_open_unit1.
    for (int unit = 0; unit < 4; ++unit)
        m_effectMenu->addAction(m_api.channelDisplayName(unit), shell, kUnits[unit]);
}

void TEditorMenus::syncMenuActivated()
{
    // A new transfer needs an online link and a console that is present, and neither an open
    // synchronisation dialog nor a running bulk transfer.
    if (m_resyncAction)
        m_resyncAction->setEnabled(m_api.isOnline() && m_api.isConsolePresent() && !isSyncDialogOpen()
                                   && !m_api.isBulkRunning());
    if (m_offlineAction)
        m_offlineAction->setChecked(!m_api.isOnline());
}

void TEditorMenus::askUser2syncCallback(QObject* menus)
{
    // The posted call arrives with a plain QObject; one of another class is ignored.
    if (auto* target = qobject_cast<TEditorMenus*>(menus))
        target->askUser2sync();
}

void TEditorMenus::offerSynchronisationCallback(QObject* menus)
{
    if (auto* target = qobject_cast<TEditorMenus*>(menus))
        target->offerSynchronisation();
}

// An open transfer dialog counts as running too, even while no bulk transfer is under way.
bool TEditorMenus::isTransferRunning() const { return m_api.isBulkRunning() || m_api.isTransferDialogOpen(); }

void TEditorMenus::askUser2sync()
{
    // A call from another thread is posted to the GUI thread and returns at once, before any
    // dialog has been shown.
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &TEditorMenus::askUser2syncCallback);
        return;
    }
    synchronise(true, [this](QWidget* parent, const QString& caption) -> std::optional<SyncChoice> {
        synchronization dialog(parent, nullptr, true, kSyncDialogFlags);
        dialog.setWindowTitle(caption);
        // A group without a checked button answers -1, so accepting the dialog with no direction
        // chosen counts as a cancel.
        if (m_api.dialogRunner().exec(dialog) != QDialog::Accepted || dialog.direction_item->checkedId() < 0)
            return std::nullopt;
        const bool transmit = dialog.direction_item->checkedId() == synchronization::kPCToConsole;
        const bool allLibraries = dialog.allLibs_item->isChecked();
        // Only the way from the console to the PC replaces what the editor holds, so only then is
        // the user asked about unsent work; a refusal ends it without a transfer.
        if (!transmit && !m_api.mayReplaceUnsentWork(parent, allLibraries))
            return std::nullopt;
        return SyncChoice{transmit, allLibraries};
    });
}

// Asks whether to send everything to a console that came back with other values. A zero offer
// means there is nothing to ask, and it is tested here and once more when the question is about to
// appear, since it may have ended in between.
void TEditorMenus::offerSynchronisation()
{
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &TEditorMenus::offerSynchronisationCallback);
        return;
    }
    if (m_api.synchronisationOffer() == 0)
        return;
    synchronise(false, [this](QWidget* parent, const QString& caption) -> std::optional<SyncChoice> {
        // Remembered before the box opens, to find out afterwards whether the answer still
        // concerns the same device.
        const uint64_t device = m_api.deviceChanges();
        // What a later check found joins the count, up to the moment the question comes up.
        const int apart = m_api.synchronisationOffer();
        if (apart == 0)
            return std::nullopt;
        const QString values = apart == 1 ? QStringLiteral("1 of the values the editor checked differs")
                                          : QStringLiteral("%1 of the values the editor checked differ").arg(apart);
        const QString text =
            QStringLiteral("The console did not answer for a while, and now it holds other values than the editor: "
                           "%1. It may have been switched off.\n\nSend the editor's memory and libraries to the "
                           "console now (PC -> Console)? If you do not, the two stay apart until a "
                           "Re-Synchronize... from the Synchronization menu.")
                .arg(values);
        // No is the default button and also what a box closed without a choice answers, so nothing
        // is sent unless Yes is chosen.
        const QMessageBox::StandardButton answer = runMessageBox(m_api, QMessageBox::Warning, parent, caption, text,
                                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // While the box was up the link may have reached another device, whose own return is a
        // question of its own, or the offer went (a transfer ended well, a file was opened): the
        // answer was about what is no longer asked, and sends nothing. Offline hides the offer
        // without ending it: the answer is dropped, and the question comes again once online.
        // A transfer the host began under the question may yet make the two equal, or fail: the
        // offer waits for its end, which asks again or drops it.
        if (isTransferRunning() || !m_api.endSynchronisationOfferOf(device))
            return std::nullopt;
        // Tested after the offer was ended above, so a No settles it as well and the same question
        // is not put again.
        if (answer != QMessageBox::Yes)
            return std::nullopt;
        // Sends, with all libraries, and marks the two sides as known to differ, which adds a
        // sentence to the box if the transfer fails.
        return SyncChoice{true, true, true};
    });
}

// The common path of command and offer: it turns away a call that comes at the wrong time, lets
// choose put its question, runs the transfer and reports a failure. An empty choice means no
// transfer.
void TEditorMenus::synchronise(bool fromMenu, const SyncChooser& choose)
{
    // The menu's command says why it does not go on; the offer waits, and is posted again once
    // what held it back has ended.
    if (fromMenu ? !checkAutomixPlayback() : m_shell.isAutomixPlaying())
        return;
    // The offer gives way to a running transfer in silence; the menu command passes this line and
    // gets the busy box below.
    if (isSyncDialogOpen() || (!fromMenu && isTransferRunning()))
        return;
    {
        // Raised for as long as a box or the transfer is up, and put back on every way out of the
        // block, the early return included.
        const QScopedValueRollback openDialog(m_syncDialogs, m_syncDialogs + 1);
        QWidget* area = m_api.workspace();
        QWidget* parent = area ? area->parentWidget() : nullptr;
        const QString caption = m_shell.windowTitle() + QStringLiteral(" - Synchronization");
        // A second transfer would wait inside the first one's wait, and the host's with it; one that
        // another host command started is told apart from a cable fault.
        if (isTransferRunning()) {
            runMessageBox(m_api, QMessageBox::Warning, parent, caption, QString::fromLatin1(kSyncFailedBusy));
            return;
        }
        if (const std::optional<SyncChoice> choice = choose(parent, caption)) {
            bool otherTransferRunning = false;
            QString failedStep;
            const int result = m_api.runSyncWithDialogImpl(choice->transmit, choice->allLibraries, nullptr,
                                                           &otherTransferRunning, &failedStep);
            // A transfer the user cancelled needs no box; other results that are not a success get
            // one. If another transfer was in the way, the step and code are left out, as they
            // would explain nothing.
            if (result != kTransferOk && result != kTransferCancelled) {
                const char* text = transferFailureText(result, otherTransferRunning);
                // Like a file that cannot be read, the box says where and why the transfer stopped.
                const QString detail = otherTransferRunning ? QString() : syncFailureDetail(failedStep, result);
                // The offer is not raised again: the box is the user's one word that nothing was made equal.
                const QString apart = choice->knownApart ? QString::fromLatin1(kStillApartText) : QString();
                runMessageBox(m_api, QMessageBox::Warning, parent, caption,
                              QString::fromLatin1(text) + detail + apart);
            }
            // Follows a transfer whatever its result, cancelled or failed too, but is skipped when
            // the user chose none.
            if (TMeterObserverProxy* hub = m_api.meterHub())
                hub->handlePeakHoldChanged(0);
        }
    }
    // Outside the block, so the dialog count is already back. It is posted rather than called: the
    // next question comes up only after this call has returned.
    if (m_api.synchronisationOffer() > 0)
        TMarshallEvent::post(this, &TEditorMenus::offerSynchronisationCallback);
}

// Null unless the workspace is an MDI area whose active window holds a MainMixerLayerWindow, so
// callers must expect none while another editor is in front.
ChannelGroup* TEditorMenus::activeLayerGroup() const
{
    auto* area = qobject_cast<QMdiArea*>(m_api.workspace());
    QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
    auto* window = active ? qobject_cast<MainMixerLayerWindow*>(active->widget()) : nullptr;
    return window ? window->channelGroup() : nullptr;
}

void TEditorMenus::viewMenuActivated()
{
    if (m_viewMenu)
        populateViewMenu(activeLayerGroup(), *m_viewMenu);
}

// Fills the View menu and also the View part of the context menu. Whatever the menu held is
// cleared first.
void TEditorMenus::populateViewMenu(ChannelGroup* group, QMenu& menu)
{
    std::lock_guard lock(m_api);
    menu.clear();
    ChannelStrip* first = group ? group->firstStrip() : nullptr;
    // Without a group, or with a group that has no strips, the entries are shown but cannot be
    // chosen.
    if (!first) {
        for (const char* text : kSectionsWithoutGroup)
            menu.addAction(QString::fromLatin1(text))->setEnabled(false);
        return;
    }
    // The first strip speaks for the group: its sections make the list and its state the marks, a
    // mark meaning that the section is shown. A section named AUX1_4 would read "Show AUX1-4 in
    // Layer".
    for (int i = 0; i < first->sectionCount(); ++i) {
        const QString name = QString::fromLatin1(first->sectionName(i)).replace(QLatin1Char('_'), QLatin1Char('-'));
        QAction* item =
            menu.addAction(QStringLiteral("Show %1 in Layer").arg(name), this, [this, i] { changeLayer(i); });
        item->setCheckable(true);
        item->setChecked(!first->isCollapsed(i));
    }
}

// Shows or hides one section in the active layer window; without such a window or without strips
// nothing happens.
void TEditorMenus::changeLayer(int i)
{
    if (i < 0)
        return;
    ChannelGroup* group = activeLayerGroup();
    if (!group || !group->firstStrip())
        return;
    // The new state comes from the first strip alone and goes to all: if the first shows the
    // section and the third has it collapsed, all end collapsed. Flipping each strip by itself
    // would keep them apart.
    const bool collapse = !group->firstStrip()->isCollapsed(i);
    for (ChannelStrip* strip : group->strips())
        strip->collapseLayer(i, collapse);
}

// True means the caller may go on. During automix playback it shows the warning itself and answers
// false, so callers just return.
bool TEditorMenus::checkAutomixPlayback()
{
    if (!m_shell.isAutomixPlaying())
        return true;
    auto* area = qobject_cast<QMdiArea*>(m_api.workspace());
    QWidget* parent = area ? area->activeSubWindow() : nullptr;
    // Window commands are held back while the box is up. The two calls are a plain pair, so no
    // return may come between them.
    m_api.raiseWindowCommandBlock();
    m_messages->warning(parent, m_shell.windowTitle(), QString::fromLatin1(kAutomixWarning));
    m_api.lowerWindowCommandBlock();
    return false;
}

// Puts the library's question and then the session's before the host window's close. A failure
// code from either is a Cancel and keeps the window open; S_FALSE is a No, after which the close
// is sent on from here so that its outcome can be seen.
bool TEditorMenus::eventFilter(QObject* watched, QEvent* event)
{
    // The flag lets the close sent from below reach the host window; without it that event would
    // come back in here and ask everything again.
    if (event->type() != QEvent::Close || watched != m_hostWindow || m_forwardingClose)
        return QObject::eventFilter(watched, event);
    // Before anything of the host closes, while its window is still up.
    QPointer<QWidget> library = libraryWindow();
    int asked = S_OK;
    // Called by name, so a renamed method in the library window shows up only at run time; asked
    // then keeps S_OK, as it does without a library window.
    if (library)
        QMetaObject::invokeMethod(library, "askFileBeforeHostCloses", Q_RETURN_ARG(int, asked));
    if (FAILED(asked)) {
        event->ignore();
        return true;
    }
    // Then the session, where a file of its own holds it (opened or saved from the File menu):
    // saved, it leaves the host nothing to ask about; with no such file the host asks about it
    // as its project.
    const HRESULT session = m_api.askSessionFileBeforeHostCloses();
    if (FAILED(session)) {
        event->ignore();
        return true;
    }
    // No answer was a No, so nothing has to be undone later: the original event goes on to the
    // host as usual.
    if (asked != S_FALSE && session != S_FALSE)
        return false;
    // No: the changes go with the window only. The session's are let go before the host asks, so
    // that it does not ask about them again as a project's; should it still keep its window (a
    // change from the console meanwhile, its question answered Cancel), the session and the file
    // stay as they were, still modified and under their names, to be asked about again.
    const bool sessionNamed = m_api.hasFileName();
    if (session == S_FALSE)
        m_api.discardChanges();
    QCloseEvent forwarded;
    {
        const QScopedValueRollback forwarding(m_forwardingClose, true);
        // sendEvent returns only after the host has dealt with the close, so the lines below can
        // read its decision.
        QCoreApplication::sendEvent(watched, &forwarded);
    }
    // The host has already seen the forwarded close. The original takes over its result and is
    // held back by the true answer, so the host does not handle the close twice.
    event->setAccepted(forwarded.isAccepted());
    if (forwarded.isAccepted()) {
        // The library lets its file go only after the host agreed to close. If the close deleted
        // that window, the pointer is null and there is nothing left to tell.
        if (library && asked == S_FALSE)
            QMetaObject::invokeMethod(library, "letFileGo");
    } else if (session == S_FALSE) {
        // The host kept its window: the session counts as modified again and has its file name
        // state back, so the next close asks again.
        m_api.setModified(true);
        m_api.setHasFileName(sessionNamed);
    }
    return true;
}

bool TEditorMenus::maybeSaveLibraryWindow()
{
    // With Cancel left out there is no refusal to pass on, so the result is dropped and the answer
    // is always true.
    libraryWindowCancelsSave(true);
    return true;
}

// The first primary window whose class is, or derives from, one named Library; null when none is
// open.
QWidget* TEditorMenus::libraryWindow() const
{
    for (QWidget* window : m_shell.primaryWindows()) {
        if (window->inherits("Library"))
            return window;
    }
    return nullptr;
}

bool TEditorMenus::libraryWindowCancelsSave(bool noCancel)
{
    // Stays false without a library window, so nothing is held up where there is nothing to save.
    bool cancelled = false;
    if (QWidget* window = libraryWindow())
        QMetaObject::invokeMethod(window, "maybeSaveFile", Q_RETURN_ARG(bool, cancelled), Q_ARG(bool, noCancel));
    return cancelled;
}

void TEditorMenus::redrawLibList()
{
    // With no library window open there are no lists to refresh, and the call does nothing.
    if (QWidget* window = libraryWindow())
        QMetaObject::invokeMethod(window, "refreshLists");
}
