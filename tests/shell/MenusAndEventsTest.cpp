/*
 * Tests the menus of the editor shell and the event filter that works with them, driven by
 * triggered actions, key and mouse events and values set as if by the console. The MenusAndEvents
 * fixture joins the layer window to the shell, builds the menus into the host's menu bar and
 * creates the filter on top of them. Results are read from the shell's windows, the cells and undo
 * stack of the memory API, and a recorder that takes the place of message boxes. Much of the work
 * finishes in the event loop, so tests pump it before they look. The last test does without the
 * fixture and sets up an API of its own whose paste fails.
 */
#include "ShellFixture.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/binding/CHlvxNotifier.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/model/ElementIndex.h"
#include "shell/IShellMessages.h"
#include "shell/MainMixerLayerWindow.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"
#include "windows/channel/ChannelStrip.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>

// The Library window as the shell meets it: asked to offer saving its file, it answers
// whether the user cancelled.
class Library : public QWidget
{
    Q_OBJECT

public:
    // Being invokable, it can be called by name through the meta-object, without the caller
    // knowing this class. Each call logs its argument in order, so a test can tell which question
    // was put.
    Q_INVOKABLE bool maybeSaveFile(bool noCancel)
    {
        asked.append(noCancel);
        return cancelled;
    }
    bool cancelled = false;
    QList<bool> asked;
};

namespace {

// Pumps the event loop until done() holds or three seconds have passed. The condition is tested
// before the first pass, so one already met returns at once, and tested again at the end, so one
// met in the last pass still counts. Deferred deletes are not delivered by processEvents here; a
// condition that waits for a window's destruction has to deliver them itself.
bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Keeps each warning as a pair of caption and text instead of showing it, so a test neither blocks
// on a box nor loses count of how many were raised.
class RecordedMessages final : public IShellMessages
{
public:
    void warning(QWidget*, const QString& caption, const QString& text) override { shown.append({caption, text}); }
    QList<QPair<QString, QString>> shown;
};

// A bound control as the widget library builds one: a wheel step or an up key adds 1 to its
// cell; its default comes from the cell's description.
class WheelControl : public QWidget, public TMemProxy
{
    Q_OBJECT
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)

public:
    explicit WheelControl(QWidget* parent) : QWidget(parent) { resize(40, 40); }
    void registerObserver() override { addSelfObserver(false); }
    // Reads the cell on every call and keeps no copy, so a test sees an undo or a default in it
    // without waiting for the control to be refreshed.
    int value() const { return m_api->getValue(cellElement(), parameter(), channel()); }
    // Zero makes a step write the value the cell already has, which is how a step without effect
    // is tested.
    int changesOfStep = 1;

public slots:
    void process(const UINT8* data, int kind, UInt32) override
    {
        int value = 0;
        // The order matters: valueForKind fills value only after the control is known to be
        // resolved and attached. A refresh is never written back, and data without a readable
        // value leaves the cell as it is.
        if (kind != kRefresh && isResolved() && isAttached() && valueForKind(data, kind, value))
            writeCell(value);
    }
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }

protected:
    bool event(QEvent* e) override
    {
        // The key itself is not examined, so any key press counts as a step. Returning true ends
        // the handling here, and the event does not reach QWidget.
        if (e->type() == QEvent::Wheel || e->type() == QEvent::KeyPress) {
            writeCell(value() + changesOfStep);
            return true;
        }
        return QWidget::event(e);
    }
};

class MenusAndEvents : public ShellFixture
{
protected:
    MenusAndEvents()
    {
        // The layer window is joined before anything can ask the shell for a mixer window. The
        // menus come before the filter because its constructor takes them by reference, and the
        // recorder is set before buildMenus so that it is in place from the start.
        joinMixerLayerWindow(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->setMessages(&messages);
        events = std::make_unique<TEditorEventFilter>(*api, *shell, *menus);
        menus->buildMenus(&host, host.menuBar());
    }
    ~MenusAndEvents() override
    {
        // The filter goes before the menus it was built on, and both go before the API and the
        // shell, which belong to the base class and are destroyed after this body.
        events.reset();
        menus.reset();
    }

    // Compares the full text, ampersand included, so "File" does not find "&File". Without a bar
    // it searches the host's; the result is null when no title matches or the matching action has
    // no menu.
    QMenu* menu(const QString& title, QMenuBar* bar = nullptr) const
    {
        for (QAction* action : (bar ? bar : host.menuBar())->actions()) {
            if (action->text() == title)
                return action->menu();
        }
        return nullptr;
    }
    static QAction* item(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    // Runs the code that opens a popup; meanwhile reads the popup's items and triggers the one
    // named (or just closes it).
    QStringList runPopup(const std::function<void()>& open, const QString& choose = {})
    {
        QStringList items;
        // The answer has to come from a timer, since open() may not return until the popup is
        // closed. When no popup is up yet it tries again after 1 ms. It captures the locals by
        // reference, so it relies on running while open() is still on the stack.
        std::function<void()> answer = [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup) {
                QTimer::singleShot(1, answer);
                return;
            }
            QAction* chosen = nullptr;
            for (QAction* action : popup->actions()) {
                // Separators are listed as well, so an index into the returned list is the item's
                // position in the menu.
                items << (action->isSeparator() ? QStringLiteral("---") : action->text());
                if (action->text() == choose)
                    chosen = action;
            }
            // The popup is closed before the action runs, so that whatever the action opens does
            // not appear under an active popup. A disabled item is listed but not triggered.
            popup->close();
            if (chosen && chosen->isEnabled())
                chosen->trigger();
        };
        QTimer::singleShot(0, answer);
        open();
        return items;
    }
    // Finds the cell by its parameter name, as the console tests do, and returns its value in row
    // 0 of the window element.
    int windowCell(const char* param)
    {
        ParamAddress address;
        EXPECT_TRUE(resolveParamName(address, "kHlvxWindow", param));
        return api->getValue(kHlvxWindow, address.param, 0);
    }

    RecordedMessages messages;
    std::unique_ptr<TEditorMenus> menus;
    std::unique_ptr<TEditorEventFilter> events;
};

TEST_F(MenusAndEvents, TheMenusCarryTheirItemsAndShortcuts)
{
    struct Case
    {
        const char* menu;
        const char* item;
        QKeySequence shortcut;
    };
    // An empty QKeySequence is a demand too: that item must have no shortcut.
    const Case kCases[] = {
        {"&File", "&New Session", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"&File", "&Open Session...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"&File", "&Save Session", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"&File", "Save Session As...", QKeySequence()},
        {"&File", "System Setup...", QKeySequence()},
        {"&File", "Console Setup...", QKeySequence()},
        {"&Edit", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"&Edit", "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"&Windows", "Close", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"&Windows", "Close All", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W)},
        {"&Windows", "Tile", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"&Windows", "Cascade", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T)},
        {"&Windows", "Master", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"&Windows", "Patch Editor", QKeySequence(Qt::CTRL | Qt::Key_5)},
        {"&Windows", "Surround Editor", QKeySequence(Qt::CTRL | Qt::Key_6)},
        {"&Windows", "Timecode Counter", QKeySequence(Qt::CTRL | Qt::Key_7)},
        {"&Windows", "Meter", QKeySequence(Qt::CTRL | Qt::Key_9)},
        {"&Synchronization", "Re-Synchronize...", QKeySequence()},
        {"&Synchronization", "Offline Edit", QKeySequence()},
        {"Help", "Manual", QKeySequence(Qt::Key_F1)},
        {"Help", "&About KR7310 Editor", QKeySequence()},
    };
    for (const Case& c : kCases) {
        // Names the menu and item in a failure, since all the rows share the same checks.
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.menu, c.item).toStdString());
        QMenu* m = menu(QString::fromLatin1(c.menu));
        ASSERT_NE(m, nullptr);
        QAction* action = item(m, QString::fromLatin1(c.item));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), c.shortcut);
    }
    QMenu* windows = menu(QStringLiteral("&Windows"));
    QStringList texts;
    for (QAction* action : windows->actions())
        texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
    // The whole list is compared at once, which fixes the order and the separators and fails on an
    // item too many, none of which the table above would notice.
    EXPECT_EQ(
        texts,
        QStringList({"Close", "Close All", "---", "Tile", "Cascade", "---", "Master", "Layer", "Selected Channel",
                     "Library", "Patch Editor", "Surround Editor", "Timecode Counter", "Effect Editor", "Meter"}));
    QMenu* layer = item(windows, QStringLiteral("Layer"))->menu();
    EXPECT_EQ(item(layer, QStringLiteral("Main View"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
    QMenu* effects = item(windows, QStringLiteral("Effect Editor"))->menu();
    ASSERT_EQ(effects->actions().size(), 6);
    EXPECT_EQ(effects->actions()[0]->text(), QStringLiteral("Generic Editor"));
    EXPECT_EQ(effects->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_8));
    // This entry takes its text from the API's name for channel 0 and not from a fixed string.
    EXPECT_EQ(effects->actions()[2]->text(), api->channelDisplayName(0));
    QMenu* library = item(windows, QStringLiteral("Library"))->menu();
    EXPECT_EQ(library->actions().size(), 9);
    EXPECT_EQ(item(library, QStringLiteral("Scene"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_4));

    // The Windows menu drives the registry.
    item(layer, QStringLiteral("Main View"))->trigger();
    EXPECT_NE(qobject_cast<MainMixerLayerWindow*>(activeWindow()), nullptr);
}

// The frame of a workspace window has a menu of its own whose Close carries the platform's
// close key; two actions on one key make Qt run neither.
TEST_F(MenusAndEvents, ControlWClosesTheActiveWindowWithTheKeyboard)
{
    // Qt matches a shortcut only in an active window, so the host must be exposed and activated
    // before the key is sent.
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    QPointer<QWidget> meter = shell->editor_meterWindow();
    ASSERT_NE(meter, nullptr);
    // Opened second, the layer window is the active one. Control+W must therefore close it and
    // leave the meter.
    QWidget* layer = shell->editor_mixer();
    ASSERT_NE(layer, nullptr);
    QCoreApplication::processEvents();

    QTest::keyClick(layer, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(processUntil([&] { return shell->primaryWindows().size() == 1; }));
    EXPECT_FALSE(meter.isNull());
}

TEST_F(MenusAndEvents, ASecondActivationBuildsMenusButNoSecondNotifierSet)
{
    // The eleven come from the fixture's constructor, which has already built the menus once.
    ASSERT_EQ(menus->hostCommandNotifiers().size(), 11);
    QMainWindow second;
    menus->buildMenus(&second, second.menuBar());
    // File, Edit, View, Windows, Synchronization and Help: the second bar gets a full set of its
    // own.
    EXPECT_EQ(second.menuBar()->actions().size(), 6);
    EXPECT_EQ(menus->hostCommandNotifiers().size(), 11);
    // Counting the API's children as well catches a second set that was created but not entered in
    // the list.
    EXPECT_EQ(api->findChildren<CHlvxNotifier*>().size(), 11);
}

TEST_F(MenusAndEvents, AConsoleWindowKeyActsOnEveryPressAndOnce)
{
    api->sessionOptions().setValue(11, 1);
    // Pressed twice with the same value: opened, then (active) closed.
    fromConsole("kHlvxWindow", "kHlvxWinMeter", 0, 1);
    ASSERT_TRUE(processUntil([&] { return primaryCount() == 1; }));
    QPointer<QWidget> meter = activeWindow();
    fromConsole("kHlvxWindow", "kHlvxWinMeter", 0, 1);
    // The closed window is destroyed by a deferred delete, so the condition delivers those itself;
    // without that the pointer would stay set until the time ran out.
    EXPECT_TRUE(processUntil([&] {
        deliverDeletes();
        return meter.isNull();
    }));

    // A window the menus opened has its own notifier on the same cell: the key still toggles
    // it once (closed, not closed and opened again).
    QPointer<QWidget> patch = shell->editor_patch();
    ASSERT_NE(patch, nullptr);
    fromConsole("kHlvxWindow", "kHlvxWinPatch", 0, 5);
    // A fixed number of rounds, not a wait for the closing: a second toggle would open the window
    // again only after it had closed, and a wait would stop too early to see it.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        deliverDeletes();
    }
    EXPECT_TRUE(patch.isNull());
    EXPECT_EQ(primaryCount(), 0);
}

TEST_F(MenusAndEvents, ReSynchronizeNeedsTheConsole)
{
    QMenu* sync = menu(QStringLiteral("&Synchronization"));
    QAction* resync = item(sync, QStringLiteral("Re-Synchronize..."));
    QAction* offline = item(sync, QStringLiteral("Offline Edit"));
    // The enabled and checked states are brought up to date by this call, so it comes before each
    // look at them; the test never opens the menu itself.
    menus->syncMenuActivated();
    EXPECT_FALSE(resync->isEnabled());
    EXPECT_FALSE(offline->isChecked());
    api->setHardOnline();
    ASSERT_TRUE(processUntil([&] { return api->isConsolePresent(); }));
    menus->syncMenuActivated();
    EXPECT_TRUE(resync->isEnabled());
    // Going offline by the menu must also take Re-Synchronize away again, though the console was
    // found a moment before.
    offline->trigger();
    EXPECT_FALSE(api->isOnline());
    menus->syncMenuActivated();
    EXPECT_FALSE(resync->isEnabled());
    EXPECT_TRUE(offline->isChecked());
}

TEST_F(MenusAndEvents, AutomixPlaybackRefusesOnlyWhileItPlaysOnline)
{
    EXPECT_TRUE(menus->checkAutomixPlayback());
    api->setHardOnline();
    ASSERT_TRUE(processUntil([&] { return api->isConsolePresent(); }));
    // The console reports a running sequence.
    api->setValueFromConsole(kAutomixInfo, kAutomixSeqStatus, ~0, 1, TMemAPIBasic::allFlagsButTransmit());
    EXPECT_FALSE(menus->checkAutomixPlayback());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].first, QString::fromLatin1(kHostTitle));
    EXPECT_EQ(messages.shown[0].second, QString::fromLatin1(TEditorMenus::kAutomixWarning));
    // The status cell is not touched here, so being offline is by itself enough to lift the
    // refusal.
    api->setOnline(false);
    EXPECT_TRUE(menus->checkAutomixPlayback());
    // An idle console (bit 0 clear) never refuses.
    api->setOnline(true);
    api->setValueFromConsole(kAutomixInfo, kAutomixSeqStatus, ~0, 0, TMemAPIBasic::allFlagsButTransmit());
    EXPECT_TRUE(menus->checkAutomixPlayback());
}

TEST_F(MenusAndEvents, TheViewMenuFollowsTheActiveLayerWindow)
{
    QMenu* view = menu(QStringLiteral("&View"));
    menus->viewMenuActivated();
    // With no layer window the menu has its fixed list, in which AUX1-4 stands at index 7. Once a
    // layer window is active, the routing entry comes in at index 1 and moves it to 8, giving ten
    // entries.
    ASSERT_EQ(view->actions().size(), TEditorMenus::kViewSectionsWithoutGroup);
    EXPECT_EQ(view->actions()[7]->text(), QStringLiteral("Show AUX1-4 in Layer"));
    EXPECT_FALSE(view->actions()[0]->isEnabled());

    auto* layer = qobject_cast<MainMixerLayerWindow*>(shell->editor_mixer());
    ASSERT_NE(layer, nullptr);
    menus->viewMenuActivated();
    // The strips' sections: the routing row and the others of the layer window's strips.
    ASSERT_EQ(view->actions().size(), 10);
    EXPECT_EQ(view->actions()[1]->text(), QStringLiteral("Show Routing in Layer"));
    QAction* aux = view->actions()[8];
    EXPECT_EQ(aux->text(), QStringLiteral("Show AUX1-4 in Layer"));
    EXPECT_TRUE(aux->isEnabled());
    EXPECT_TRUE(aux->isChecked());
    aux->trigger();
    // The position in the menu is also the section number the strips use, so entry 8 collapses
    // section 8, and it does so in every strip of the window.
    for (ChannelStrip* strip : layer->channelGroup()->strips())
        EXPECT_TRUE(strip->isCollapsed(8));
    menus->viewMenuActivated();
    // The action is fetched from the menu again and the earlier pointer is not used, since the
    // call above may have refilled the menu.
    EXPECT_FALSE(view->actions()[8]->isChecked());
}

TEST_F(MenusAndEvents, TheLibraryWindowCannotStopThePagesGoingButCanStopANewSession)
{
    // With no library window there is nothing to ask: the pages may go and nobody has cancelled.
    EXPECT_TRUE(menus->maybeSaveLibraryWindow());
    EXPECT_FALSE(menus->libraryWindowCancelsSave(false));
    auto* library = new Library;
    shell->registerEditor(library, false);
    library->cancelled = true;
    // Before the pages go: Yes or No only, and the answer changes nothing.
    EXPECT_TRUE(menus->maybeSaveLibraryWindow());
    // Before a new session: with Cancel, which the caller hears.
    EXPECT_TRUE(menus->libraryWindowCancelsSave(false));
    // The argument means "no Cancel button": true for the first question, false for the second.
    // Two entries also show that each call asked just once.
    EXPECT_EQ(library->asked, (QList<bool>{true, false}));
    delete library;
}

TEST_F(MenusAndEvents, FocusAndVisibilityAreReportedWithoutOpeningOrClosing)
{
    QWidget* patch = shell->editor_patch();
    QWidget* meter = shell->editor_meterWindow();
    ASSERT_TRUE(patch && meter);
    // The focus events are sent straight to the windows, so the result does not depend on which
    // window the desktop really activates.
    QFocusEvent focusIn(QEvent::FocusIn);
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(patch, &focusIn);
    // The cell holds 2 for a window with focus, 1 for one that is open without it and 0 for a
    // hidden one. The patch window passes through 2, 1 and 0 below.
    EXPECT_EQ(windowCell("kHlvxWinPatch"), 2);
    QCoreApplication::sendEvent(patch, &focusOut);
    QCoreApplication::sendEvent(meter, &focusIn);
    EXPECT_EQ(windowCell("kHlvxWinPatch"), 1);
    EXPECT_EQ(windowCell("kHlvxWinMeter"), 2);
    patch->hide();
    EXPECT_EQ(windowCell("kHlvxWinPatch"), 0);
    // Writing these cells must not be taken for a console key. The rounds give such a reaction
    // time to happen, and both windows must still be there, the hidden one included.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        deliverDeletes();
    }
    EXPECT_EQ(primaryCount(), 2);
}

TEST_F(MenusAndEvents, CtrlClickSetsTheDefaultAsOneUndoStep)
{
    QWidget window;
    auto* fader = new WheelControl(&window);
    fader->setNamedAddress(QStringLiteral("FEkInputFader"));
    // Attached after the address is set, because the control finds its cell from the name and its
    // channel, here 4, from this call.
    api->attach(&window, 4);
    const int element = fader->cellElement();
    const int defaultValue = api->getDefault(element, fader->parameter(), 4);
    // Moves the value 100 away from its default so that the click has something to change. The
    // stack is measured only after this, so the setup does not count as the click's step.
    api->setValue(element, fader->parameter(), 4, defaultValue + 100, TMemAPIBasic::allCellFlags(), 0);
    const size_t before = api->undoStack().size();

    QTest::mouseClick(fader, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
    EXPECT_EQ(fader->value(), defaultValue);
    EXPECT_EQ(api->undoStack().size(), before + 1);
    // Takes the click's step off the stack again, which is why the last check compares with before
    // and not with before + 1.
    api->doUndo();
    EXPECT_EQ(fader->value(), defaultValue + 100);

    // Without undo, no step.
    fader->setUndoEnable(false);
    QTest::mouseClick(fader, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
    EXPECT_EQ(fader->value(), defaultValue);
    EXPECT_EQ(api->undoStack().size(), before);
}

TEST_F(MenusAndEvents, TenWheelStepsAreOneUndoStep)
{
    QWidget window;
    auto* dial = new WheelControl(&window);
    dial->setNamedAddress(QStringLiteral("FEkInputFader"));
    api->attach(&window, 2);
    const int start = dial->value();
    const size_t before = api->undoStack().size();
    for (int i = 0; i < 10; ++i) {
        // An angle delta of 120 is one notch of a common wheel. The control adds 1 for each event,
        // so ten of them give start + 10.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(dial, &wheel);
    }
    EXPECT_EQ(dial->value(), start + 10);
    EXPECT_EQ(api->undoStack().size(), before + 1);
    api->doUndo();
    EXPECT_EQ(dial->value(), start);

    // A step that changes nothing records nothing.
    api->newUndoAction();
    // The control still writes its cell, but with value() + 0, so it is the unchanged value that
    // keeps the stack as it was.
    dial->changesOfStep = 0;
    QWheelEvent still(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(dial, &still);
    EXPECT_EQ(api->undoStack().size(), before);
}

TEST_F(MenusAndEvents, TheChannelContextMenuOpensCopiesAndPastes)
{
    fromConsole("kBackupKeySelect", "kKeySelectLayer", 0, 0);
    auto* layer = qobject_cast<MainMixerLayerWindow*>(shell->editor_mixer());
    ASSERT_NE(layer, nullptr);
    ChannelStrip* strip = layer->channelGroup()->strips()[5];
    // Strips take their channel in the event loop, and the menu names that channel, so the right
    // click has to wait for it. Channel numbers count from 0: channel 5 is shown as CH6.
    ASSERT_TRUE(processUntil([&] { return strip->currentChannel() == 5; }));
    // Returns a function and sends nothing yet, because runPopup must set its timer before the
    // event opens the popup.
    const auto rightClick = [&](QWidget* target) {
        return [target] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(target, &event);
        };
    };
    EXPECT_EQ(runPopup(rightClick(strip)),
              QStringList({"Copy", "Paste", "---", "Open CH6", "---", "Layer", "---", "View"}));

    runPopup(rightClick(strip), QStringLiteral("Open CH6"));
    // The layer window and the newly opened one make two.
    ASSERT_TRUE(processUntil([&] { return shell->primaryWindows().size() == 2; }));
    EXPECT_EQ(api->selectedChannel(), 5);

    // The master layer: AUX 1-8, then buses 1-8.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    layer->setLayer(3);
    ChannelStrip* bus = layer->channelGroup()->strips()[8];
    // Layer 3 begins at channel 48, so its ninth strip, index 8, shows 56, the first bus after the
    // eight AUX channels.
    ASSERT_TRUE(processUntil([&] { return bus->currentChannel() == 56; }));
    // Index 3 is the Open entry, after Copy, Paste and the separator. value() gives an empty
    // string if the list is shorter, so a missing popup item fails the check without an index out
    // of range.
    EXPECT_EQ(runPopup(rightClick(bus)).value(3).toStdString(), "Open BUS1");
    // Outside any strip and layer window: no menu.
    QWidget outside;
    outside.installEventFilter(api.get());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    EXPECT_FALSE(api->handleEditorEvent(&outside, &event, 0));
}

// A memory API whose channel clipboard holds a channel and refuses to paste onto a protected one.
class ProtectedPasteApi final : public TMemAPI
{
public:
    ProtectedPasteApi() : TMemAPI(nullptr) {}
    bool canPasteChannel(int) override { return true; }
    int copyChannel(int) override { return 0; }
    int pasteChannel(int) override { return -11; }
};

TEST(ChannelContextMenu, APasteOntoAProtectedChannelSaysSo)
{
    // The server is obtained before the API is built and released after the inner block has
    // destroyed it together with the shell, menus and strip.
    CAppServer::Instance();
    {
        ProtectedPasteApi api;
        QMdiArea area;
        api.setWorkspace(&area);
        TEditorShell shell(api);
        TEditorMenus menus(api, shell);
        RecordedMessages messages;
        menus.setMessages(&messages);
        TEditorEventFilter events(api, shell, menus);
        QWidget window;
        ChannelGroup group(&window, ChannelGroup::kGroupName, 2, nullptr);
        group.addStrip(0, api);
        ChannelStrip* strip = group.firstStrip();
        strip->layerChanged(0);
        // A strip without a channel reports a number below 0. Binding takes a few passes of the
        // event loop; five are allowed, and the ASSERT below reports a strip still unbound.
        for (int i = 0; i < 5 && strip->currentChannel() < 0; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(strip->currentChannel(), 0);

        // Set before the event is sent, because handleEditorEvent does not return while the popup
        // is open; the timer fires inside it.
        QTimer::singleShot(0, [] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr);
            // Paste is the second item, after Copy. It is picked while the popup is up and
            // triggered once it is closed.
            QAction* paste = popup->actions().value(1);
            popup->close();
            paste->trigger();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        EXPECT_TRUE(api.handleEditorEvent(strip, &event, 0));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].first, QStringLiteral("KR7310"));
        EXPECT_EQ(messages.shown[0].second,
                  QStringLiteral("Paste operation failure code: -11.\n\n  Specified data is protected."));
        // Shuts the API down while the objects that refer to it still exist. They are then
        // destroyed in reverse order, the API last because it was declared first.
        api.shutdown();
    }
    QCoreApplication::processEvents();
    CAppServer::release();
}

} // namespace

#include "MenusAndEventsTest.moc"
