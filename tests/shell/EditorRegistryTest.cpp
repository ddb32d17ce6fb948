// openEditor<T> through the opener slots: opening, raising, toggling, bound views, the command
// notifier, refusals and the window limit.

#include "memory/api/binding/CSimpleNotifier.h"
#include "shell/EditorRegistry.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Gallery.h"
#include "widgets/controls/CHardwareWidget.h"

#include <QDockWidget>
#include <QPointer>
#include <QTest>

#include <thread>

namespace {

using EditorRegistry = ShellFixture;

TEST_F(EditorRegistry, MenuRequestOpensThenRaisesTheSameWindow)
{
    auto* patch = dynamic_cast<CTestPatch*>(shell->editor_patch());
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->objectName(), QStringLiteral("KR7310;25"));
    EXPECT_EQ(shell->primaryWindows(), QList<QWidget*>{patch});
    EXPECT_EQ(patch->postInitializeCalls, 1);
    EXPECT_EQ(patch->attachedChannel(), 0);
    EXPECT_TRUE(patch->isVisible());
    EXPECT_EQ(activeWindow(), patch);

    QWidget* meter = shell->editor_meterWindow();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(activeWindow(), meter);
    // The patch editor is made both inactive and minimised, so the next request has to restore its
    // frame as well as activate it.
    editorFrame(patch)->showMinimized();

    // Asking again returns the same pointer and leaves postInitializeCalls at 1, so the widgets
    // are not bound twice. The list keeps the order of opening, with the patch editor first
    // although the meter window was active in between.
    EXPECT_EQ(shell->editor_patch(), patch);
    EXPECT_EQ(activeWindow(), patch);
    EXPECT_FALSE(editorFrame(patch)->isMinimized());
    EXPECT_EQ(patch->postInitializeCalls, 1);
    EXPECT_EQ(shell->primaryWindows(), (QList<QWidget*>{patch, meter}));
    EXPECT_EQ(area->subWindowList().size(), 2);
}

TEST_F(EditorRegistry, WindowCommandOpensRaisesAndClosesTheActiveWindow)
{
    // A value turns the request into a command with three outcomes: an absent window opens, an
    // inactive one is raised and the active one closes. The QPointer is needed because the third
    // outcome deletes this window.
    QPointer<QWidget> patch = shell->editor_patch(1);
    ASSERT_NE(patch, nullptr);
    QWidget* meter = shell->editor_meterWindow(1);
    ASSERT_EQ(activeWindow(), meter);

    EXPECT_EQ(shell->editor_patch(1), patch); // open but inactive: raised
    EXPECT_EQ(activeWindow(), patch);
    EXPECT_EQ(shell->editor_patch(7), nullptr); // active: closed, whatever the value
    deliverDeletes();
    EXPECT_TRUE(patch.isNull());
    EXPECT_EQ(shell->primaryWindows(), QList<QWidget*>{meter});
    EXPECT_EQ(area->subWindowList().size(), 1);

    QWidget* again = shell->editor_patch(1);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(primaryCount(), 2);
}

TEST_F(EditorRegistry, TheWindowTheUserClickedIsTheOneAWindowCommandCloses)
{
    QPointer<QWidget> patch = shell->editor_patch();
    QPointer<QWidget> meter = shell->editor_meterWindow();
    // Tiling lays the two frames side by side, so neither covers the title bar that the test is
    // about to click.
    shell->doTile();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    ASSERT_EQ(activeWindow(), meter);

    // A click on the patch editor's title bar makes it the active window.
    QMdiSubWindow* frame = editorFrame(patch);
    // Half the width and 6 pixels down is a point on the title bar, clear of the buttons at its
    // ends.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 6));
    ASSERT_EQ(activeWindow(), patch);
    EXPECT_EQ(shell->editor_meterWindow(1), meter); // inactive: raised
    EXPECT_EQ(activeWindow(), meter);

    QMdiSubWindow* meterFrame = editorFrame(meter);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 6));
    EXPECT_EQ(shell->editor_patch(1), nullptr); // active: closed
    deliverDeletes();
    EXPECT_TRUE(patch.isNull());
    EXPECT_EQ(shell->primaryWindows(), QList<QWidget*>{meter.data()});
    EXPECT_EQ(area->subWindowList(), QList<QMdiSubWindow*>{meterFrame});
}

TEST_F(EditorRegistry, ConsoleWindowKeyReachesTheOpenerThroughTheWindowsNotifier)
{
    QPointer<QWidget> patch = shell->editor_patch();
    ASSERT_NE(patch, nullptr);
    // The console reports its patch key; the notifier's first value opened nothing.
    fromConsole("kHlvxWindow", "kHlvxWinPatch", 0, 1);
    // The key travels through queued steps, so the events and deletes are run in turns until the
    // window is gone. The limit of 20 rounds makes a window that stays open fail the check below
    // instead of hanging the test.
    for (int i = 0; i < 20 && patch; ++i) {
        QCoreApplication::processEvents();
        deliverDeletes();
    }
    EXPECT_TRUE(patch.isNull());
    EXPECT_EQ(primaryCount(), 0);
}

TEST_F(EditorRegistry, OneCommandNotifierPerWindow)
{
    QWidget* patch = shell->editor_patch();
    ASSERT_EQ(shell->editor_patch(), patch);
    ASSERT_EQ(shell->editor_patch(3), nullptr); // the active window closes, but later
    // The closed window still exists here because its deletion is deferred, so its children can be
    // counted. Running the event loop before this line could leave patch dangling.
    const QList<CSimpleNotifier*> notifiers =
        patch->findChildren<CSimpleNotifier*>(QLatin1String(kCommandNotifierName));
    ASSERT_EQ(notifiers.size(), 1);
    EXPECT_EQ(notifiers.front()->namedAddress(), QLatin1String(kCommandAddressPatch));
}

TEST_F(EditorRegistry, BoundAddOnEditorIsCaptionedWithItsUnitThenLockedAndFoundAgain)
{
    auto* editor = dynamic_cast<CTestAddOnEditor*>(shell->editor_vorbeil(kOpenOrRaise, 2));
    ASSERT_NE(editor, nullptr);
    // The unit index 2 is shown as Unit 3, since captions count from one.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Vorbeil [Unit 3] [Locked]"));
    EXPECT_EQ(shell->secondaryWindows(), QList<QWidget*>{editor});
    EXPECT_EQ(primaryCount(), 0);
    // The editor must find its own unit selected while it initialises, although the console has
    // unit 0 selected. The override therefore has to be in force during postInitialize and gone
    // afterwards.
    EXPECT_EQ(editor->unitAtPostInitialize, 2);
    EXPECT_EQ(editor->attachedChannel(), 2);
    EXPECT_EQ(editor->effectChangedCalls, 1);
    EXPECT_EQ(api->selectedEffectUnit(), 0); // the override ends with postInitialize

    EXPECT_EQ(shell->editor_vorbeil(kOpenOrRaise, 2), editor);
    EXPECT_EQ(editor->effectChangedCalls, 2);
    EXPECT_EQ(activeWindow(), editor);

    // A bound editor is identified by its class and unit together: the same class on unit 1 and
    // another class on unit 2 each get a window, which makes three with the first.
    QWidget* unit1 = shell->editor_vorbeil(kOpenOrRaise, 1);
    EXPECT_NE(unit1, editor);
    EXPECT_EQ(unit1->windowTitle(), QStringLiteral("Vorbeil [Unit 2] [Locked]"));
    // Another add-on class on the same unit is its own window.
    QWidget* lorkan = shell->editor_lorkan(kOpenOrRaise, 2);
    EXPECT_NE(lorkan, nullptr);
    EXPECT_NE(lorkan, editor);
    EXPECT_EQ(secondaryCount(), 3);
}

TEST_F(EditorRegistry, AdditionalViewsAlwaysCreateANewWindow)
{
    // Asking twice for layer 3 gives two windows. An add-on editor asked for twice with the same
    // unit is found again instead.
    auto* first = dynamic_cast<CTestMixerWindow*>(shell->editor_mixer_additionalViewAt(3));
    auto* second = dynamic_cast<CTestMixerWindow*>(shell->editor_mixer_additionalViewAt(3));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (CTestMixerWindow* view : {first, second}) {
        EXPECT_TRUE(view->slave);
        EXPECT_EQ(view->layer, 3);
        EXPECT_EQ(view->attachedChannel(), -1); // a layer window takes its layer, not a channel
        EXPECT_EQ(view->windowTitle(), QStringLiteral("Mixer [Locked]"));
    }

    QWidget* channel = shell->editor_selectedChannel_additionalViewAt(12);
    QWidget* again = shell->editor_selectedChannel_additionalViewAt(12);
    ASSERT_NE(channel, nullptr);
    EXPECT_NE(channel, again);
    EXPECT_EQ(dynamic_cast<CTestWindow*>(channel)->attachedChannel(), 12);
    EXPECT_EQ(channel->windowTitle(), QStringLiteral("Selected Channel [Locked]"));
    EXPECT_EQ(secondaryCount(), 4);

    // Layers and channels out of range are refused with null, unlike effect units, which are
    // clamped. The count stays at 4, so a refused request leaves no window behind.
    EXPECT_EQ(shell->editor_mixer_additionalViewAt(6), nullptr);
    EXPECT_EQ(shell->editor_selectedChannel_additionalViewAt(66), nullptr);
    EXPECT_EQ(shell->editor_selectedChannel_additionalViewAt(-1), nullptr);
    EXPECT_EQ(secondaryCount(), 4);
}

TEST_F(EditorRegistry, GenericEditorIsPrimaryAtTheSelectedUnitOrASlaveOfOneUnit)
{
    fromConsole("kBackupKeySelect", "kKeySelectEffUnit", 0, 2);
    ASSERT_EQ(api->selectedEffectUnit(), 2);
    auto* primary = dynamic_cast<CTestGenericEditor*>(shell->editor_generic());
    ASSERT_NE(primary, nullptr);
    EXPECT_FALSE(primary->slave);
    EXPECT_EQ(primary->attachedChannel(), 2);
    EXPECT_EQ(primary->windowTitle(), QStringLiteral("Effect"));

    // Unit 9 is clamped to 3 before the search for an open window. The request for unit 3 further
    // down thus finds this window again and the count stays at 1.
    auto* locked = dynamic_cast<CTestGenericEditor*>(shell->editor_generic(kOpenOrRaise, 9));
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->slave);
    EXPECT_EQ(locked->unit, 3);
    EXPECT_EQ(locked->unitAtPostInitialize, 3);
    EXPECT_EQ(locked->windowTitle(), QStringLiteral("Effect [Locked]")); // no unit suffix
    EXPECT_EQ(shell->editor_generic(kOpenOrRaise, 3), locked);
    EXPECT_EQ(secondaryCount(), 1);

    // A console command toggles the primary editor; its value is no unit.
    EXPECT_EQ(shell->editor_generic(5), primary);
    // The first command only raised the primary editor, because the locked one had been active.
    // Now the primary one is active, so the same command closes it.
    EXPECT_EQ(shell->editor_generic(5), nullptr);
}

TEST_F(EditorRegistry, TheLibraryIsOneWindowForEveryLibraryOpener)
{
    auto* library = dynamic_cast<CTestLibrary*>(shell->editor_GateLibrary());
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->objectName(), QStringLiteral("KR7310;3"));
    EXPECT_EQ(library->tab, 2);

    struct Case
    {
        const char* what;
        QWidget* (TEditorShell::*open)();
        int tab;
    };
    // The cases share one window and depend on their order: the GEQ library expects tab 7 because
    // the effect library before it has just set that tab.
    const Case cases[] = {
        {"effect library", &TEditorShell::editor_EffectLibrary, 7},
        {"GEQ library keeps the tab", &TEditorShell::editor_GEQLibrary, 7},
        {"automix library", &TEditorShell::editor_AutomixLibrary, 8},
        {"scene library", &TEditorShell::editor_SceneLibrary, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ((shell.get()->*c.open)(), library);
        EXPECT_EQ(library->tab, c.tab);
        EXPECT_EQ(library->objectName(), QStringLiteral("KR7310;3"));
    }
    EXPECT_EQ(primaryCount(), 1);
}

TEST_F(EditorRegistry, SelectedChannelRequestWithAChannelRaisesAndSelectsIt)
{
    QWidget* window = shell->editor_selectedChannel();
    ASSERT_NE(window, nullptr);
    // Opening the patch editor takes the activation away, so the next request has something to
    // raise.
    shell->editor_patch();
    EXPECT_EQ(shell->editor_selectedChannelAt(40), window);
    EXPECT_EQ(api->selectedChannel(), 40);
    EXPECT_EQ(activeWindow(), window);
    // A strip that shows no channel only raises.
    EXPECT_EQ(shell->editor_selectedChannelAt(-1), window);
    EXPECT_EQ(api->selectedChannel(), 40);
    EXPECT_EQ(secondaryCount(), 0);
}

TEST_F(EditorRegistry, DockedStereoWindowClosesOnAnyCommandWhileOpen)
{
    QWidget* stereo = shell->editor_stereo();
    ASSERT_NE(stereo, nullptr);
    QPointer<QDockWidget> dock = qobject_cast<QDockWidget*>(stereo->parent());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(editorFrame(stereo), nullptr);
    EXPECT_EQ(shell->editor_stereo(), stereo); // the menu raises it

    // A docked window has no MDI frame and so cannot be the active subwindow. The rule that an
    // inactive window is only raised does not apply to it, and the first command closes it.
    EXPECT_EQ(shell->editor_stereo(1), nullptr);
    deliverDeletes();
    EXPECT_TRUE(dock.isNull());
    EXPECT_EQ(primaryCount(), 0);
}

// A channel window with the follower of the console's selection among its widgets.
class CTestChannelWindow : public CTestWindow
{
public:
    CTestChannelWindow(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CTestWindow(parent, name, flags, "Channel"),
          follower(new CHardwareWidget(this))
    {}
    // A child created in the constructor, so it is already there when openEditor settles which
    // channel the window shows. The window deletes it.
    CHardwareWidget* follower;
};

TEST_F(EditorRegistry, AnAdditionalViewKeepsItsOwnChannel)
{
    api->setSelectedChannel(2);
    // The id is the bitwise complement of the channel: ~7 is -8, and complementing it again gives
    // 7. It asks for a locked view of channel 7, while the later request without an id opens the
    // window that follows the selection.
    auto* view = openEditor<CTestChannelWindow>(*shell, {.typeId = kWindowSelectedChannel, .id = ~7});
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->follower->isLocked());
    EXPECT_EQ(view->follower->currentChannel(), 7);
    api->setSelectedChannel(4);
    EXPECT_EQ(view->follower->currentChannel(), 7);

    auto* following = openEditor<CTestChannelWindow>(*shell, {.typeId = kWindowSelectedChannel});
    ASSERT_NE(following, nullptr);
    EXPECT_FALSE(following->follower->isLocked());
    EXPECT_EQ(following->follower->currentChannel(), 4);
}

TEST_F(EditorRegistry, SetupDialogIsRegisteredButNotShown)
{
    // Opening the dialog registers and initialises it but leaves showing it to the caller. Its
    // parent is the workspace itself, with no subwindow frame around it.
    CTestSetupDialog* dialog = openEditor<CTestSetupDialog>(*shell, {.typeId = kWindowSetupDialog});
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->postInitializeCalls, 1);
    EXPECT_EQ(dialog->parent(), area);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("KR7310;0"));
    EXPECT_EQ(shell->primaryWindows(), QList<QWidget*>{dialog});
    // A direct delete takes the dialog off the list at once, so the count is checked without
    // delivering deferred deletes first.
    delete dialog;
    EXPECT_EQ(primaryCount(), 0);
}

TEST_F(EditorRegistry, SetupDialogsRunModallyOverTheHostWindowAndGoAfterwards)
{
    struct Case
    {
        const char* what;
        void (TEditorShell::*ask)();
    };
    const Case cases[] = {
        {"system setup", &TEditorShell::askUser2systemSetup},
        {"console setup", &TEditorShell::askUser2consoleSetup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTestSetupDialog::runs = 0;
        bool shownModal = false;
        QWidget* parent = nullptr;
        // Sees the dialog while it runs.
        QTimer::singleShot(0, [&] {
            // The request below blocks in the dialog's own event loop, and the timer queued
            // beforehand fires inside it. The locals captured by reference are still alive then,
            // because the request has not returned.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shownModal = true;
                parent = dialog->parentWidget();
            }
        });
        (shell.get()->*c.ask)();
        EXPECT_EQ(CTestSetupDialog::runs, 1);
        EXPECT_TRUE(shownModal);
        EXPECT_EQ(parent, &host);
        // The dialog is already destroyed when the request returns, with no deferred delete left
        // to run.
        EXPECT_EQ(CTestSetupDialog::alive, 0);
        EXPECT_EQ(primaryCount(), 0);
    }
    // Without a MIDI port object the dialog has no ports to list.
    EXPECT_EQ(CTestSystemSetup::givenPorts, nullptr);

    api->setWorkspace(nullptr);
    CTestSetupDialog::runs = 0;
    // With no workspace set, both requests return without running a dialog, so the counter stays
    // at the 0 it was given above.
    shell->askUser2systemSetup();
    shell->askUser2consoleSetup();
    EXPECT_EQ(CTestSetupDialog::runs, 0);
    api->setWorkspace(area);
}

TEST_F(EditorRegistry, RequestsAreRefusedWhileBusyOffTheGuiThreadAndWithoutAWorkspace)
{
    // While the shell is busy, primary windows and bound editors are refused alike. The begin call
    // must be matched by endWindowBusy, or the later requests would be refused for this reason and
    // not for their own.
    shell->beginWindowBusy();
    EXPECT_EQ(shell->editor_patch(), nullptr);
    EXPECT_EQ(shell->editor_vorbeil(kOpenOrRaise, 1), nullptr);
    shell->endWindowBusy();

    // Starts as a made-up pointer that is never followed, so a null after the join proves that the
    // opener returned null. An opener slot called from another thread is refused, not posted to
    // the GUI thread.
    QWidget* fromWorker = reinterpret_cast<QWidget*>(1);
    std::thread worker([&] { fromWorker = shell->editor_meterWindow(); });
    worker.join();
    EXPECT_EQ(fromWorker, nullptr);

    api->setWorkspace(nullptr);
    EXPECT_EQ(shell->editor_patch(), nullptr);
    api->setWorkspace(area);
    EXPECT_EQ(primaryCount() + secondaryCount(), 0);
    EXPECT_TRUE(area->subWindowList().isEmpty());

    // A type whose class has not joined opens nothing.
    EXPECT_EQ(shell->editor_surround(), nullptr);
    // One request that succeeds at the end shows that the refusals left nothing behind that would
    // block later windows.
    EXPECT_NE(shell->editor_patch(), nullptr);
}

TEST_F(EditorRegistry, WindowLimitAcceptsUpTo5300NativeWindows)
{
    // The limit is inclusive: a count of 5300 still lets a window open and 5301 does not. Setting
    // the counter avoids having to create that many windows.
    counter.count = 5300;
    QWidget* patch = shell->editor_patch();
    ASSERT_NE(patch, nullptr);
    const QList<QMdiSubWindow*> frames = area->subWindowList();

    counter.count = 5301;
    // Has to exist before the refused request, because it records the message box shown during
    // that call.
    MessageBoxAnswer answer;
    EXPECT_EQ(shell->editor_meterWindow(), nullptr);
    EXPECT_TRUE(answer.shown);
    EXPECT_EQ(answer.caption, QString::fromLatin1(kHostTitle));
    EXPECT_EQ(answer.text,
              QStringLiteral("No more editor windows can be opened at this time.\n\n"
                             "Please try closing other windows, and try again."));
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("shell/window-limit-warning"), answer.picture).isEmpty());
    deliverDeletes();
    EXPECT_EQ(shell->primaryWindows(), QList<QWidget*>{patch});
    // The list of frames equals the one taken before the refusal, so the refused window left no
    // empty frame in the workspace.
    EXPECT_EQ(area->subWindowList(), frames);
    // Raising an open window builds nothing, so it is not counted against the limit.
    EXPECT_EQ(shell->editor_patch(), patch);
}

TEST_F(EditorRegistry, DestroyedWindowsLeaveTheirListAndFrame)
{
    QWidget* patch = shell->editor_patch();
    QPointer<QMdiSubWindow> frame = editorFrame(patch);
    QWidget* locked = shell->editor_vorbeil(kOpenOrRaise, 0);
    ASSERT_TRUE(patch && frame && locked);

    // Window and frame must go together from either side: here the window dies first and takes its
    // frame along, and further down the frame is closed and takes its window along.
    delete patch; // a window that goes by itself
    deliverDeletes();
    EXPECT_EQ(primaryCount(), 0);
    EXPECT_TRUE(frame.isNull());

    editorFrame(locked)->close(); // the frame's close button
    deliverDeletes();
    EXPECT_EQ(secondaryCount(), 0);
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(EditorRegistry, WorkspaceWithLockedViewsRendersIntoTheGallery)
{
    shell->editor_patch();
    shell->editor_vorbeil(kOpenOrRaise, 2);
    shell->editor_generic(kOpenOrRaise, 1);
    shell->editor_stereo();
    // Tiling arranges the three subwindows, that is the patch editor and the two locked views. The
    // stereo window sits in its dock and keeps its place at the side.
    shell->doTile();
    QCoreApplication::processEvents();
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("shell/workspace-tiled"), renderWidget(&host)).isEmpty());
}

} // namespace
