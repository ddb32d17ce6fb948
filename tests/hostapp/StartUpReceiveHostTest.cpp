// The stand-in host's start-up receive as its user meets it: the first clicks on the menu bar,
// which come while the editor receives the console's memory just after the first paint, open the
// menus they were meant for, and Quit or the window's close then cancels the receive and ends the
// start-up at once, asking nothing about the session half received.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"

#include "hostapp/CHostProgress.h"
#include "hostapp/HostCommandLine.h"
#include "hostapp/HostWindowRun.h"
#include "memory/api/link/TransferResult.h"
#include "emulator/CConsoleEmulator.h"
#include "memory/model/ElementIndex.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The console's wire at its real rate: the whole memory then takes minutes, so the receive is
// surely running when the user clicks, and an end that waited for it would take that long.
constexpr int kMidiBytesPerSecond = 3125;
// Far longer than a cancel takes, far shorter than the receive: a bound that only catches an end
// that waits for the receive.
constexpr qint64 kLongestEndMs = 15000;

class StartUpReceiveHost : public HostPageTest
{
protected:
    static CStandInHost::Options slowWire()
    {
        CStandInHost::Options o = options();
        o.emulatorWireRate = kMidiBytesPerSecond;
        return o;
    }

    // The page and the start-up prepared as the program's run prepares them (the machine's ports
    // left out), and the window shown; outcome is set once the start-up has ended.
    static void showAsTheProgramStarts(CStandInHost& host, CHostWindow& window, QString& outcome)
    {
        HostCommandLine commandLine;
        commandLine.alsaPorts = false;
        preparePageAndStartUp(host, window, commandLine, [&outcome](const QString& o) { outcome = o; });
        window.show();
    }

    // Whether the start-up receive shows its progress (a report has come): at the right of the
    // menu bar, or in a dialog.
    static bool receiving(CHostWindow& window)
    {
        if (auto* corner = window.menuBar()->cornerWidget(Qt::TopRightCorner); corner && corner->isVisible())
            return true;
        auto* dialog = window.findChild<QProgressDialog*>();
        return dialog && dialog->isVisible();
    }

    // Runs the start-up with the page painted; once the receive is running, what the user does
    // runs from the event loop, as the user's clicks come. The start-up's outcome.
    QString startUpWhileTheUserActs(CStandInHost& host, CHostWindow& window, const std::function<void()>& user)
    {
        EXPECT_EQ(host.activatePage(handleOf(&window)), S_OK);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTimer watch;
        bool acted = false;
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            if (acted || !receiving(window))
                return;
            acted = true;
            user();
        });
        watch.start(5);
        QString outcome;
        window.startUp(QString(), [&outcome](const QString& o) { outcome = o; });
        EXPECT_TRUE(acted) << "the receive showed no progress";
        processUntil([&] { return !outcome.isNull(); });
        return outcome;
    }
};

// Whether the start-up's outcome ("synchronize from console: <code> ...") is a cancel.
bool wasCancelled(const QString& outcome)
{
    return outcome.contains(CHostProgress::codeText(HRESULT(kTransferCancelled))) ||
           outcome.contains(CHostProgress::codeText(E_ABORT));
}

// A left click at a point of a widget, as the window system delivers it to the widget's window.
void clickAt(QWidget* widget, const QPoint& at)
{
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
}

} // namespace

// The user clicks Project in the menu bar while the start-up receives, then Quit in it: the menu
// opens (with the commands that would take the session half received switched off), and Quit
// ends the start-up well before the receive would have, with no question asked.
TEST_F(StartUpReceiveHost, AMenuClickDuringTheStartUpReceiveOpensTheMenuAndQuitEndsItPromptly)
{
    CStandInHost host(slowWire());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ShownDialogs dialogs;
    QMenu* project = topMenu(window.menuBar(), QStringLiteral("&Project"));
    ASSERT_NE(project, nullptr);
    QAction* quit = menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
    QAction* save = menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Save Project..."));
    ASSERT_TRUE(quit && save);

    bool menuOpened = false;
    bool saveOffed = false;
    QElapsedTimer sinceQuit;
    const QString outcome = startUpWhileTheUserActs(host, window, [&] {
        EXPECT_FALSE(saveGalleryImage(QStringLiteral("hostapp/start-up-receive"), window.grab().toImage()).isEmpty());
        clickAt(window.menuBar(), window.menuBar()->actionGeometry(project->menuAction()).center());
        menuOpened = QApplication::activePopupWidget() == project && project->isVisible();
        if (!menuOpened) {
            // The click was lost: the receive is ended here so that the test does not wait for it.
            host.cancelSynchronization();
            return;
        }
        saveOffed = !save->isEnabled();
        sinceQuit.start();
        clickAt(project, project->actionGeometry(quit).center());
    });
    const qint64 endMs = sinceQuit.isValid() ? sinceQuit.elapsed() : -1;
    EXPECT_TRUE(menuOpened) << "the click on Project was lost";
    EXPECT_TRUE(saveOffed) << "Save Project offered a session half received";
    ASSERT_TRUE(sinceQuit.isValid());
    EXPECT_LT(endMs, kLongestEndMs) << "the start-up waited for the receive";
    EXPECT_TRUE(wasCancelled(outcome)) << outcome.toStdString();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.boxes().isEmpty()) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    std::printf("Quit during the start-up receive: the start-up ended %lld ms after the click\n",
                static_cast<long long>(endMs));
    takeDownPage(host);
}

// The window's close (its close button) during the start-up receive ends it as Quit does.
TEST_F(StartUpReceiveHost, TheWindowsCloseDuringTheStartUpReceiveEndsItPromptly)
{
    CStandInHost host(slowWire());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ShownDialogs dialogs;
    QElapsedTimer sinceClose;
    bool closed = false;
    const QString outcome = startUpWhileTheUserActs(host, window, [&] {
        sinceClose.start();
        closed = window.close();
        if (!closed)
            host.cancelSynchronization();
    });
    const qint64 endMs = sinceClose.elapsed();
    EXPECT_TRUE(closed);
    EXPECT_LT(endMs, kLongestEndMs) << "the start-up waited for the receive";
    EXPECT_TRUE(wasCancelled(outcome)) << outcome.toStdString();
    EXPECT_TRUE(dialogs.boxes().isEmpty()) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    takeDownPage(host);
}

namespace {

// The ON key of a strip of the page's mixer layer window.
QWidget* onKeyOf(QWidget* page, int strip)
{
    auto* area = qobject_cast<QMdiArea*>(page);
    const QList<QWidget*> layers = area ? windowsOf(area, "MainMixerLayerWindow") : QList<QWidget*>();
    QWidget* s = layers.isEmpty() ? nullptr : layers.first()->findChild<QWidget*>(QStringLiteral("ChannelStrip%1").arg(strip));
    return s ? s->findChild<QWidget*>(QStringLiteral("on")) : nullptr;
}

// The files the test has written beside the registry.
QStringList writtenFiles(const QTemporaryDir& dir)
{
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.removeAll(QStringLiteral("registry.json"));
    return files;
}

QStringList fileDialogs(const ShownDialogs& dialogs)
{
    QStringList found;
    for (const QString& s : dialogs.shown)
        if (s.startsWith(QLatin1String("file: ")) || s == QLatin1String("chooser"))
            found << s;
    return found;
}

} // namespace

// While the start-up receive writes the session, what the user does to the page takes nothing
// half received and changes nothing the rest of the receive would overwrite: Ctrl+S saves no
// session, Ctrl+O opens none, Ctrl+N begins none, a click on a strip's ON key changes no value,
// and the page's menus do not open. Once the receive has ended (its Cancel), each works again.
TEST_F(StartUpReceiveHost, ThePageTakesNoInputWhileTheStartUpReceiveWritesTheSession)
{
    CStandInHost host(slowWire());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ShownDialogs dialogs;
    dialogs.fileNames = {path("during"), path("during-open"), path("after")};
    int onBefore = -1;
    QStringList pageMenusOn;
    QStringList projectOff;
    const QString outcome = startUpWhileTheUserActs(host, window, [&] {
        QWidget* key = onKeyOf(window.page(), 0);
        ASSERT_NE(key, nullptr);
        onBefore = host.emulator().value(kInputChannelOn, 0, 0);
        for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_N})
            QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
        clickAt(key, key->rect().center());
        for (QAction* menu : window.menuBar()->actions()) {
            if (menu->text() != QLatin1String("&Project") && menu->isEnabled())
                pageMenusOn << menu->text();
        }
        if (QAction* quit = menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
            !quit || !quit->isEnabled())
            projectOff << QStringLiteral("Quit");
        // The receive is ended with its own Cancel at the menu bar's right.
        auto* cancel = window.menuBar()->findChild<QAbstractButton*>(QStringLiteral("cancel start-up receive"));
        ASSERT_NE(cancel, nullptr);
        clickAt(cancel, cancel->rect().center());
    });
    EXPECT_TRUE(wasCancelled(outcome)) << outcome.toStdString();
    EXPECT_TRUE(pageMenusOn.isEmpty()) << pageMenusOn.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(projectOff.isEmpty());
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(fileDialogs(dialogs).isEmpty()) << fileDialogs(dialogs).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(writtenFiles(dir).isEmpty()) << writtenFiles(dir).join(QLatin1Char('|')).toStdString();
    // The one box is the cancel's own (ACancelledStartUpReceiveSaysOnScreenThatTheEndsDiffer...).
    ASSERT_EQ(dialogs.boxes().size(), 1) << "the keys reached the page: "
                                         << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.boxes().constFirst().contains(QLatin1String("now differ")))
        << dialogs.boxes().constFirst().toStdString();
    EXPECT_EQ(host.emulator().value(kInputChannelOn, 0, 0), onBefore) << "the click reached the ON key";

    // After it (and the box it left, once closed), the same keys and click act.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* key = onKeyOf(window.page(), 0);
    ASSERT_NE(key, nullptr);
    clickAt(key, key->rect().center());
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    EXPECT_NE(host.emulator().value(kInputChannelOn, 0, 0), onBefore) << "the ON key stayed off after the receive";
    dialogs.fileNames = {path("after")};
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(processUntil([&] { return !writtenFiles(dir).isEmpty(); })) << "Ctrl+S saved nothing after the receive";
    for (QAction* menu : window.menuBar()->actions())
        EXPECT_TRUE(menu->isEnabled()) << menu->text().toStdString();
    takeDownPage(host);
}

// A host that leaves its page open during a transfer (or a command that reaches the editor some
// other way) finds the session commands and Re-Synchronize... refused with a word while the
// transfer writes the memory: nothing is saved half received, opened or begun under it, and no
// second transfer starts inside the first.
TEST_F(StartUpReceiveHost, TheSessionCommandsAreRefusedWhileATransferRuns)
{
    CStandInHost host(slowWire());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ShownDialogs dialogs;
    dialogs.fileNames = {path("one"), path("two"), path("three")};
    dialogs.directions = {QStringLiteral("Console -> PC")};
    QStringList missing;
    bool resyncOffered = true;
    const QString outcome = startUpWhileTheUserActs(host, window, [&] {
        const std::pair<const char*, const char*> kCommands[] = {
            {"&File", "&Save Session"},
            {"&File", "Save Session As..."},
            {"&File", "&Open Session..."},
            {"&File", "&New Session"},
        };
        for (const auto& [menu, item] : kCommands) {
            QAction* action = menuItem(window.menuBar(), QString::fromLatin1(menu), QString::fromLatin1(item));
            if (!action) {
                missing << QString::fromLatin1(item);
                continue;
            }
            action->trigger();
        }
        // The menu opened now offers no Re-Synchronize...; one it offered just before the
        // transfer began, chosen now, says another transfer runs.
        QAction* resync = menuItem(window.menuBar(), QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize..."));
        if (!resync) {
            missing << QStringLiteral("Re-Synchronize...");
        } else {
            emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
            resyncOffered = resync->isEnabled();
            resync->setEnabled(true);
            resync->trigger();
        }
        host.cancelSynchronization();
    });
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(resyncOffered) << "Re-Synchronize... was offered during a transfer";
    EXPECT_TRUE(wasCancelled(outcome)) << outcome.toStdString();
    EXPECT_TRUE(fileDialogs(dialogs).isEmpty()) << fileDialogs(dialogs).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(writtenFiles(dir).isEmpty()) << writtenFiles(dir).join(QLatin1Char('|')).toStdString();
    // Each refusal, then the cancel's word that the two ends differ.
    QStringList boxes = dialogs.boxes();
    ASSERT_EQ(boxes.size(), 6) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.takeLast().contains(QLatin1String("now differ")));
    for (const QString& box : boxes)
        EXPECT_TRUE(box.contains(QLatin1String("Wait until")) || box.contains(QLatin1String("wait until")))
            << box.toStdString();
    takeDownPage(host);
}

// Cancel at the menu bar's right while the start-up receives leaves the editor holding part of
// the console's memory: a box says that the editor and the console now differ and which command
// brings them together, the host log says how the receive ended in words, and nothing the user
// did is asked about when the program ends.
TEST_F(StartUpReceiveHost, ACancelledStartUpReceiveSaysOnScreenThatTheEndsDifferAndHowToBringThemTogether)
{
    CStandInHost host(slowWire());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ShownDialogs dialogs;
    // Whether the receive's progress still stood in the menu bar when the box came up.
    bool progressBesideTheBox = false;
    dialogs.onBox = [&](QMessageBox&) {
        QWidget* corner = window.menuBar()->cornerWidget(Qt::TopRightCorner);
        progressBesideTheBox = progressBesideTheBox || (corner && corner->isVisible());
    };
    const QString outcome = startUpWhileTheUserActs(host, window, [&] {
        auto* cancel = window.menuBar()->findChild<QAbstractButton*>(QStringLiteral("cancel start-up receive"));
        ASSERT_NE(cancel, nullptr);
        clickAt(cancel, cancel->rect().center());
    });
    EXPECT_TRUE(wasCancelled(outcome)) << outcome.toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(progressBesideTheBox) << "the box said the receive was over while its progress still showed";
    ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    const QString box = dialogs.boxes().constFirst();
    for (const char* words : {"cancelled", "only part of the console's memory", "the editor and the console now differ",
                              "Editor > Synchronize from Console"})
        EXPECT_TRUE(box.contains(QLatin1String(words))) << words << " not in: " << box.toStdString();

    auto* log = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    const QString logged = log->toPlainText();
    EXPECT_TRUE(
        logged.contains(QStringLiteral("synchronize from console: The synchronisation was cancelled. Stopped at ")))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("[code %1]").arg(CHostProgress::codeText(HRESULT(kTransferCancelled)))))
        << logged.toStdString();

    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    ShownDialogs asked;
    asked.buttons = {QStringLiteral("Cancel")};
    EXPECT_TRUE(window.mayClose()) << "nothing the user did is in the session";
    EXPECT_TRUE(asked.boxes().isEmpty()) << asked.boxes().join(QLatin1Char('|')).toStdString();
    takeDownPage(host);
}

// A question asked while the start-up receive runs (as after a project the start-up could not
// open) answers to its keys, Alt+Y and Alt+N typed at its window, while the page and the menus
// switched off take none.
TEST_F(StartUpReceiveHost, AQuestionAskedDuringTheStartUpReceiveAnswersToItsKeys)
{
    CStandInHost host(slowWire());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    struct Case
    {
        const char* what;
        Qt::Key key;
        QMessageBox::StandardButton answer;
    };
    const Case kCases[] = {{"Alt+Y", Qt::Key_Y, QMessageBox::Yes}, {"Alt+N", Qt::Key_N, QMessageBox::No}};
    std::vector<QMessageBox::StandardButton> answers;
    // Answers the box the cancel brings up, once the question's own keys were tried.
    std::optional<ShownDialogs> afterCancel;
    const QString outcome = startUpWhileTheUserActs(host, window, [&] {
        for (const Case& c : kCases) {
            QMessageBox box(QMessageBox::Question, window.windowTitle(),
                            QStringLiteral("1 edit made offline will be replaced by the console's values. Go on?"),
                            QMessageBox::Yes | QMessageBox::No, &window);
            box.open();
            box.activateWindow();
            const bool active = QTest::qWaitForWindowActive(&box);
            if (active)
                QTest::keyClick(box.windowHandle(), c.key, Qt::AltModifier);
            // Bounded: a key that is lost leaves the box open.
            processUntil([&] { return !box.isVisible(); });
            answers.push_back(!active || box.isVisible() ? QMessageBox::NoButton
                                                         : box.standardButton(box.clickedButton()));
            box.close();
        }
        afterCancel.emplace();
        host.cancelSynchronization();
    });
    EXPECT_TRUE(wasCancelled(outcome)) << outcome.toStdString();
    ASSERT_EQ(answers.size(), std::size(kCases));
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(kCases[i].what);
        EXPECT_EQ(answers[i], kCases[i].answer) << "the box did not take its key";
    }
    takeDownPage(host);
}

// Right after the start, with no click anywhere, the first shortcut reaches its action: Ctrl+3
// opens the Selected Channel. A display without a window manager gives a window it shows no
// keyboard focus, which stays with whatever had it; the offscreen platform gives every window it
// shows the focus, so a window shown just after the host's stands for the one that keeps it.
TEST_F(StartUpReceiveHost, TheFirstShortcutAfterTheStartReachesItsActionWithoutAClick)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    QString outcome;
    showAsTheProgramStarts(host, window, outcome);
    QWidget keepsTheFocus;
    keepsTheFocus.setWindowTitle(QStringLiteral("another program"));
    keepsTheFocus.show();
    ASSERT_TRUE(processUntil([&] { return !outcome.isNull(); }));
    ASSERT_EQ(outcome, QStringLiteral("synchronize from console: 0x00000000"));
    auto* area = qobject_cast<QMdiArea*>(window.page());
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(windowsOf(area, "SelectedChannel").isEmpty());

    QTest::keyClick(&window, Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(processUntil([&] { return windowsOf(area, "SelectedChannel").size() == 1; }))
        << "Ctrl+3 opened nothing; the active window is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");

    // A dialog closed gives the focus back to nobody on such a display: the window takes it again.
    {
        ShownDialogs dialogs;
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(dialogs.files().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    }
    // The user's next key comes once the event loop has run (bounded: without the focus it
    // never comes back).
    (void)QTest::qWaitFor([&] { return window.isActiveWindow(); }, 1000);
    QTest::keyClick(&window, Qt::Key_4, Qt::ControlModifier);
    EXPECT_TRUE(processUntil([&] { return windowsOf(area, "Library").size() == 1; }))
        << "Ctrl+4 opened nothing after the dialog; the active window is "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : "none");
    takeDownPage(host);
}

// A box that closes gives the keyboard focus back to the window it came up over, as a window
// manager gives it back to a dialog's parent, and the host's window takes it only for a box that
// came up over no window or over one put away since: a window of the program's own beside the
// host's (a tool window) and a modal dialog keep the keys once their box has gone.
TEST_F(StartUpReceiveHost, AClosedBoxGivesTheKeysBackToTheWindowItCameUpOver)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    QString outcome;
    showAsTheProgramStarts(host, window, outcome);
    ASSERT_TRUE(processUntil([&] { return !outcome.isNull(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget tool(&window, Qt::Tool);
    tool.setWindowTitle(QStringLiteral("a tool window"));
    tool.resize(240, 120);
    QLineEdit typed(&tool);
    tool.show();
    tool.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));

    // A modal dialog the box comes up over (the question whether to replace a file, over the save
    // dialog), and a window the program put away meanwhile, which can take no keys.
    QDialog modal(&window);
    modal.setWindowTitle(QStringLiteral("a modal dialog"));
    modal.setWindowModality(Qt::ApplicationModal);
    QLineEdit typedInModal(&modal);
    QWidget putAway(&window, Qt::Tool);
    putAway.setWindowTitle(QStringLiteral("a window put away"));

    struct Case
    {
        const char* what;
        QWidget* parent;
        QWidget* keys;
        QWidget* up = nullptr; // shown before the box, closed after
        QWidget* away = nullptr; // shown before the box, put away while it is up
    };
    const Case kCases[] = {
        {"a box over the tool window", &tool, &tool},
        {"a box over no window", nullptr, &window},
        {"a box over a modal dialog", &modal, &modal, &modal},
        {"a box over a window put away", &putAway, &window, nullptr, &putAway},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        for (QWidget* shown : {c.up, c.away}) {
            if (!shown)
                continue;
            shown->show();
            shown->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        }
        {
            QMessageBox box(QMessageBox::Information, QStringLiteral("a box"), QString::fromLatin1(c.what),
                            QMessageBox::Ok, c.parent);
            box.show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            QCoreApplication::processEvents();
            ASSERT_TRUE(box.isAncestorOf(QApplication::focusWidget())) << "the box holds the keys";
            if (c.away) {
                c.away->hide();
                QCoreApplication::processEvents();
            }
            box.hide();
        }
        // The user's next key comes once the event loop has run (bounded: the wrong window keeps
        // them).
        (void)processUntil([&] { return QApplication::activeWindow() == c.keys; });
        QCoreApplication::processEvents();
        const QWidget* active = QApplication::activeWindow();
        EXPECT_EQ(active, c.keys) << "the keys went to " << (active ? active->windowTitle().toStdString() : "none");
        if (c.up)
            c.up->hide();
    }
    takeDownPage(host);
}
