// Edits made in Offline Edit stay in the editor only: going online sends none of them. A transfer
// from the console would replace them, so before it does (Re-Synchronize... towards the PC, or
// the host's Synchronize from Console) the user is asked, with No as the default answer; a
// transfer to the console takes them there, and then nothing is asked any more.

#include "tests/hostapp/HostPageFixture.h"

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostWindow.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexCodec.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {


constexpr const char* kTwoEdits = "2 edits made offline will be replaced by the console's values. Go on?";

// The ON key of a strip of the page's mixer layer window.
QWidget* onKey(QMdiArea* area, int strip)
{
    const QList<QWidget*> layers = windowsOf(area, "MainMixerLayerWindow");
    QWidget* s = layers.isEmpty() ? nullptr : layers.first()->findChild<QWidget*>(QStringLiteral("ChannelStrip%1").arg(strip));
    return s ? s->findChild<QWidget*>(QStringLiteral("on")) : nullptr;
}

// The commands these tests give, from the host window's menus.
struct Commands
{
    QAction* offline;
    QAction* resync;
    QAction* fromConsole;
    QAction* toConsole;
};

Commands commandsOf(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    return {menuItem(bar, QStringLiteral("&Synchronization"), QStringLiteral("Offline Edit")),
            menuItem(bar, QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize...")),
            menuItem(bar, QStringLiteral("&Editor"), QStringLiteral("Synchronize from Console...")),
            menuItem(bar, QStringLiteral("&Editor"), QStringLiteral("Synchronize to Console..."))};
}

// What the console saw of a synchronise command: nothing, a receive's requests, a transmit's items.
enum class Outcome { kNothing, kReceived, kSent };

// One synchronise command as a user gives it, with the question it should ask (none: nullptr),
// the answer given to it and how it should end.
struct Transfer
{
    const char* what;
    QAction* action;
    const char* direction; // of the chooser, for Re-Synchronize...
    bool allLibraries;     // of the chooser
    const char* question;
    const char* answer;
    Outcome outcome;
};

// The host with its page in a main window, once the editor has heard the console.
class OfflineEditsHost : public HostWindowTest
{
protected:
    void SetUp() override
    {
        HostWindowTest::SetUp();
        area = startHostWindow();
        ASSERT_NE(area, nullptr);
        commands = commandsOf(*window);
        ASSERT_TRUE(commands.offline && commands.resync && commands.fromConsole && commands.toConsole);
    }

    // The Library window's scene page, opened from the Windows menu: its console list and STORE.
    struct SceneLibrary
    {
        QAbstractScrollArea* list = nullptr;
        QAbstractButton* store = nullptr;
    };
    SceneLibrary openSceneLibrary()
    {
        QAction* scenes =
            menuItem(window->menuBar(), QStringLiteral("&Windows"), QStringLiteral("Library"), QStringLiteral("Scene"));
        if (!scenes)
            return {};
        scenes->trigger();
        QWidget* library = nullptr;
        if (!processUntil([&] {
                const QList<QWidget*> found = windowsOf(area, "Library");
                library = found.size() == 1 ? found.first() : nullptr;
                return library && library->isVisible();
            }))
            return {};
        QWidget* panel = library->findChild<QWidget*>(QStringLiteral("librarypanel_right"));
        auto* list = panel ? panel->findChild<QAbstractScrollArea*>() : nullptr;
        auto* store = library->findChild<QAbstractButton*>(QStringLiteral("store_button"));
        return list && list->inherits("CLibraryList") ? SceneLibrary{list, store} : SceneLibrary{};
    }
    // Stores the current scene into the row that many below the first: a click on the first row,
    // the arrow keys, STORE, and the store confirmed. Whether the confirmation came, else what was
    // asked.
    static ::testing::AssertionResult storeScene(const SceneLibrary& library, int rowsDown)
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Yes")};
        // The click of a user comes to the window in front, after the boxes of earlier steps.
        library.list->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(library.list->window()))
            return ::testing::AssertionFailure() << "the host window is not active";
        library.list->verticalScrollBar()->setValue(0);
        const int rowHeight = library.list->fontMetrics().height() + 2;
        QTest::mouseClick(library.list->viewport(), Qt::LeftButton, {}, QPoint(80, rowHeight / 2));
        for (int row = 0; row < rowsDown; ++row)
            QTest::keyClick(library.list, Qt::Key_Down);
        QTest::mouseClick(library.store, Qt::LeftButton);
        if (processUntil([&] { return dialogs.boxes() == QStringList{QStringLiteral("Storing. - Are you sure ?")}; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << dialogs.shown.join(QLatin1Char('|')).toStdString();
    }
    // The scenes the console holds.
    int consoleScenes() const
    {
        const char letter = NS_Sysex::bulkTypeOfLibrary(kLibraryScene);
        int held = 0;
        for (int n = 1; n <= 99; ++n)
            held += host->emulator().bulkItem(letter, NS_Sysex::bulkWireItem(letter, n)).has_value() ? 1 : 0;
        return held;
    }

    // Gives the command: it asked exactly the question expected, and ended as expected, with no
    // box but the host's word that it went through.
    void give(const Transfer& transfer)
    {
        SCOPED_TRACE(transfer.what);
        // The menu sets its items' states as it shows.
        emit qobject_cast<QMenu*>(transfer.action->parent())->aboutToShow();
        CConsoleEmulator& console = host->emulator();
        const int requests = console.bulkRequestCount('S');
        const int items = console.bulkItemsReceived();
        ShownDialogs dialogs;
        if (transfer.direction)
            dialogs.directions = {QString::fromLatin1(transfer.direction)};
        dialogs.allLibraries = transfer.allLibraries;
        if (transfer.question)
            dialogs.buttons = {QString::fromLatin1(transfer.answer), QStringLiteral("OK")};
        else
            dialogs.buttons = {QStringLiteral("OK")};
        transfer.action->trigger();
        QStringList boxes = dialogs.boxes();
        const QString asked =
            boxes.isEmpty() || !boxes.front().endsWith(QLatin1String("Go on?")) ? QString() : boxes.takeFirst();
        EXPECT_EQ(asked.toStdString(), transfer.question ? transfer.question : "")
            << dialogs.shown.join(QLatin1Char('|')).toStdString();
        // A question declined ends quietly: nothing started, so there is nothing to tell.
        const QStringList told = transfer.outcome == Outcome::kNothing
            ? QStringList{}
            : QStringList{QStringLiteral("The editor now holds the console's memory."),
                          QStringLiteral("The console now holds the editor's memory.")};
        for (const QString& box : boxes)
            EXPECT_TRUE(told.contains(box)) << "told: " << box.toStdString();
        EXPECT_EQ(console.bulkRequestCount('S') > requests, transfer.outcome == Outcome::kReceived);
        EXPECT_EQ(console.bulkItemsReceived() > items, transfer.outcome == Outcome::kSent);
    }

    QMdiArea* area = nullptr;
    Commands commands{};
};

} // namespace

TEST_F(OfflineEditsHost, ATransferFromTheConsoleAsksBeforeItReplacesEditsMadeOffline)
{
    auto& [offline, resync, fromConsole, toConsole] = commands;
    QWidget* first = onKey(area, 0);
    QWidget* second = onKey(area, 1);
    QWidget* fourth = onKey(area, 3);
    ASSERT_TRUE(first && second && fourth);

    // Offline: input 1's ON key twice (back where it was: no edit) and the keys of inputs 2 and 4
    // once each, two edits.
    offline->trigger();
    const int heard = host->emulator().receivedCount();
    // Apart as a user's clicks are, each seen on the screen before the next.
    for (QWidget* key : {first, first, second, fourth}) {
        QTest::mouseClick(key, Qt::LeftButton);
        QTest::qWait(QApplication::doubleClickInterval() + 100);
    }
    offline->trigger();
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
    EXPECT_EQ(host->emulator().value(kInputChannelOn, 0, 1), 1) << "going online sent nothing";

    struct Step
    {
        const char* what;
        QAction* action;
        const char* direction; // of the chooser, for Re-Synchronize...
        const char* answer;    // to the question, when one is asked
        bool asked;
        bool received;
    };
    const Step kSteps[] = {
        {"the page's Re-Synchronize..., declined with the default answer", resync, "Console -> PC",
         ShownDialogs::kDefaultButton, true, false},
        {"the host's Synchronize from Console, declined", fromConsole, nullptr, "No", true, false},
        {"Re-Synchronize... towards the console asks nothing", resync, "PC -> Console", nullptr, false, false},
        {"after which a transfer from the console has nothing to replace", fromConsole, nullptr, nullptr, false,
         true},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        // The menu sets its items' states as it shows.
        emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
        const int requests = host->emulator().bulkRequestCount('S');
        ShownDialogs dialogs;
        if (step.direction)
            dialogs.directions = {QString::fromLatin1(step.direction)};
        // The current memory alone: the edits are in it, the libraries would only take longer.
        dialogs.allLibraries = false;
        if (step.answer)
            dialogs.buttons = {QString::fromLatin1(step.answer), QStringLiteral("OK")};
        else
            dialogs.buttons = {QStringLiteral("OK")};
        step.action->trigger();
        EXPECT_EQ(dialogs.boxes().contains(QLatin1String(kTwoEdits)), step.asked)
            << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(host->emulator().bulkRequestCount('S') > requests, step.received)
            << "a declined transfer asks the console for nothing";
    }
    EXPECT_EQ(host->emulator().value(kInputChannelOn, 0, 1), 0) << "the transfer to the console took the edit there";
    EXPECT_GT(host->emulator().receivedCount(), heard);

    // Agreed, the console's values come back, and the keys show them as the console does: an ON
    // key switched off offline lights again, not greyed as a muted channel's would be.
    QWidget* third = onKey(area, 2);
    ASSERT_NE(third, nullptr);
    offline->trigger();
    QTest::mouseClick(third, Qt::LeftButton);
    offline->trigger();
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
    // The page's own command: the host's would leave its marshalled question holding the module.
    emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
    ShownDialogs dialogs;
    dialogs.directions = {QStringLiteral("Console -> PC")};
    dialogs.allLibraries = false;
    dialogs.buttons = {QStringLiteral("Yes"), QStringLiteral("OK")};
    resync->trigger();
    EXPECT_TRUE(dialogs.boxes().contains(QStringLiteral("1 edit made offline will be replaced by the console's values. Go on?")))
        << dialogs.shown.join(QLatin1Char('|')).toStdString();
    QWidget* greyed = third->parentWidget()->findChild<QWidget*>(QStringLiteral("onGray"));
    ASSERT_NE(greyed, nullptr);
    EXPECT_TRUE(processUntil([&] { return third->isVisible() && !greyed->isVisible(); }));
}

// A scene stored in the Library while offline is an edit made offline too: the host's Synchronize
// from Console asks, with no progress dialog behind the question, and No keeps the scene, which a
// transfer to the console then takes there.
TEST_F(OfflineEditsHost, ASceneStoredOfflineIsAskedAboutAloneAndKeptByNo)
{
    auto& [offline, resync, fromConsole, toConsole] = commands;
    const SceneLibrary library = openSceneLibrary();
    ASSERT_TRUE(library.list && library.store);
    const int scenesBefore = consoleScenes();

    // Offline: an empty row three below the first chosen with the arrow keys, STORE, and the store
    // confirmed.
    offline->trigger();
    EXPECT_TRUE(storeScene(library, 3));
    offline->trigger();
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));

    {
        SCOPED_TRACE("declined");
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("No"), QStringLiteral("OK")};
        fromConsole->trigger();
        ASSERT_FALSE(dialogs.boxes().isEmpty());
        EXPECT_EQ(dialogs.boxes().front(), QStringLiteral("1 edit made offline will be replaced by the console's values. Go on?"));
        EXPECT_TRUE(dialogs.overProgress.isEmpty())
            << "the question stands alone: " << dialogs.overProgress.join(QLatin1Char('|')).toStdString();
    }
    {
        SCOPED_TRACE("the scene to the console");
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("OK")};
        toConsole->trigger();
        EXPECT_EQ(dialogs.boxes(), QStringList{QStringLiteral("The console now holds the editor's memory.")});
    }
    EXPECT_EQ(consoleScenes(), scenesBefore + 1) << "the scene stored offline was kept";
}

// While the user keeps the editor offline it sends nothing, so the host's Synchronize from or to
// Console could only wait for answers that never come (after asking about the edits a receive
// would replace) and then fail with a timeout at the first step. The host says why instead, asks
// the console for nothing and keeps the edits; online again, the commands work as before.
TEST_F(OfflineEditsHost, TheHostsSynchronizeCommandsSayTheEditorIsOfflineAndWaitForNothing)
{
    auto& [offline, resync, fromConsole, toConsole] = commands;
    QWidget* first = onKey(area, 0);
    ASSERT_NE(first, nullptr);
    offline->trigger();
    QTest::mouseClick(first, Qt::LeftButton);
    const int heard = host->emulator().receivedCount();
    for (QAction* action : {fromConsole, toConsole}) {
        SCOPED_TRACE(action->text().toStdString());
        const int requests = host->emulator().bulkRequestCount('S');
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Yes"), QStringLiteral("OK")};
        action->trigger();
        ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.boxes().front().contains(QStringLiteral("Offline Edit"))) << dialogs.boxes().front().toStdString();
        EXPECT_EQ(dialogs.progressShown, 0);
        EXPECT_EQ(host->emulator().bulkRequestCount('S'), requests);
    }
    EXPECT_EQ(host->emulator().receivedCount(), heard) << "nothing went to the console";
    EXPECT_EQ(host->emulator().value(kInputChannelOn, 0, 0), 1) << "the edit made offline stayed in the editor";

    offline->trigger();
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
    ShownDialogs dialogs;
    dialogs.buttons = {QStringLiteral("OK")};
    toConsole->trigger();
    EXPECT_EQ(dialogs.boxes(), QStringList{QStringLiteral("The console now holds the editor's memory.")});
    EXPECT_EQ(host->emulator().value(kInputChannelOn, 0, 0), 0) << "online, the transfer took the edit there";
}

// A transfer of the current memory alone (All Libs cleared, or the host's option Current) carries
// none of the library slots: a scene stored offline stays recorded through it in either
// direction, its question counts only the edit it replaces, and the next transfer of all
// libraries from the console asks about the store, which a transfer to the console then takes.
TEST_F(OfflineEditsHost, ATransferOfTheCurrentMemoryForgetsOnlyWhatItCarried)
{
    auto& [offline, resync, fromConsole, toConsole] = commands;
    const SceneLibrary library = openSceneLibrary();
    ASSERT_TRUE(library.list && library.store);
    constexpr const char* kOneEdit = "1 edit made offline will be replaced by the console's values. Go on?";
    struct Case
    {
        const char* what;
        Transfer current; // the transfer of the current memory after the edits
        int32_t onAfter;  // the console's ON cell once the editor's memory has gone there
    };
    const Case kCases[] = {
        {"from the console",
         {"Re-Synchronize... from the console, current memory, Yes", resync, "Console -> PC", false, kOneEdit, "Yes",
          Outcome::kReceived},
         1},
        {"to the console",
         {"Re-Synchronize... to the console, current memory", resync, "PC -> Console", false, nullptr, nullptr,
          Outcome::kSent},
         0},
    };
    int strip = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QWidget* key = onKey(area, ++strip);
        ASSERT_NE(key, nullptr);
        ASSERT_EQ(host->emulator().value(kInputChannelOn, 0, uint32_t(strip)), 1);
        const int scenesBefore = consoleScenes();

        // Offline: a scene stored into an empty row and a channel switched off.
        offline->trigger();
        ASSERT_TRUE(storeScene(library, 2 + strip));
        QTest::mouseClick(key, Qt::LeftButton);
        offline->trigger();
        ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));

        give(c.current);
        EXPECT_EQ(host->emulator().value(kInputChannelOn, 0, uint32_t(strip)), c.onAfter);
        EXPECT_EQ(consoleScenes(), scenesBefore) << "the scene stored offline did not travel";
        give({"the host's Synchronize from Console asks about the store alone, declined", fromConsole, nullptr, true,
              kOneEdit, "No", Outcome::kNothing});
        give({"the host's Synchronize to Console", toConsole, nullptr, true, nullptr, nullptr, Outcome::kSent});
        EXPECT_EQ(consoleScenes(), scenesBefore + 1) << "the scene stored offline was kept, and reached the console";
        EXPECT_EQ(host->emulator().value(kInputChannelOn, 0, uint32_t(strip)), c.onAfter);
        give({"after which nothing is left to ask about", fromConsole, nullptr, true, nullptr, nullptr,
              Outcome::kReceived});
    }
}

// Opening a session sends nothing to the console: a transfer from the console that would replace
// it asks first, as for edits made offline, whether the session came from an editor file or from
// the host's project. A transfer to the console takes it there part by part: the current memory
// alone leaves the libraries to ask about.
TEST_F(OfflineEditsHost, AnOpenedSessionIsAskedAboutUntilATransferTakesItToTheConsole)
{
    auto& [offline, resync, fromConsole, toConsole] = commands;
    QMenuBar* bar = window->menuBar();
    QAction* saveSession = menuItem(bar, QStringLiteral("&File"), QStringLiteral("Save Session As..."));
    QAction* openSession = menuItem(bar, QStringLiteral("&File"), QStringLiteral("&Open Session..."));
    QAction* saveProject = menuItem(bar, QStringLiteral("&Project"), QStringLiteral("&Save Project..."));
    QAction* openProject = menuItem(bar, QStringLiteral("&Project"), QStringLiteral("&Open Project..."));
    ASSERT_TRUE(saveSession && openSession && saveProject && openProject);
    constexpr uint32_t kFader = 2;
    const int32_t saved = host->emulator().value(kInputFader, 0, kFader);
    // A scene stored at both ends, so that the session holds libraries as well as the current
    // memory.
    const SceneLibrary library = openSceneLibrary();
    ASSERT_TRUE(library.list && library.store);
    ASSERT_TRUE(storeScene(library, 3));
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
    {
        // What the console holds now, in both kinds of file.
        ShownDialogs dialogs;
        dialogs.fileNames = {path("held.QZE"), path("held.krproj")};
        saveSession->trigger();
        saveProject->trigger();
        ASSERT_TRUE(QFile::exists(path("held.QZE")) && QFile::exists(path("held.krproj")))
            << dialogs.shown.join(QLatin1Char('|')).toStdString();
    }
    constexpr const char* kWhole =
        "The current memory and the libraries of the opened session, never sent to the console, will be replaced by "
        "the console's values. Go on?";
    constexpr const char* kLibraries =
        "The libraries of the opened session, never sent to the console, will be replaced by the console's values. "
        "Go on?";
    struct Case
    {
        const char* what;
        QAction* open;
        const char* file;
        const char* declined; // the answer that keeps the changed session
    };
    const Case kCases[] = {
        {"File > Open Session...", openSession, "held.QZE", "No"},
        {"Project > Open Project...", openProject, "held.krproj", "Discard"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The console moves on, then the file brings back what it held.
        ASSERT_EQ(host->emulator().setValueAtConsole(kInputFader, 0, kFader, saved + 100), kStatusOk);
        ASSERT_TRUE(processUntil([&] { return host->isEditorModified(); }));
        {
            ShownDialogs dialogs;
            dialogs.buttons = {QString::fromLatin1(c.declined)};
            dialogs.fileNames = {path(c.file)};
            c.open->trigger();
            ASSERT_EQ(dialogs.files().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        }
        const Transfer kSteps[] = {
            {"the host's Synchronize from Console, declined", fromConsole, nullptr, true, kWhole, "No",
             Outcome::kNothing},
            {"Re-Synchronize... from the console, current memory, declined", resync, "Console -> PC", false,
             "The current memory of the opened session, never sent to the console, will be replaced by the console's "
             "values. Go on?",
             "No", Outcome::kNothing},
            {"Re-Synchronize... to the console, current memory", resync, "PC -> Console", false, nullptr, nullptr,
             Outcome::kSent},
            {"Re-Synchronize... from the console, current memory: it holds it now", resync, "Console -> PC", false,
             nullptr, nullptr, Outcome::kReceived},
            {"Re-Synchronize... from the console, all libraries", resync, "Console -> PC", true, kLibraries, "Yes",
             Outcome::kReceived},
            {"after which nothing is left to ask about", fromConsole, nullptr, true, nullptr, nullptr,
             Outcome::kReceived},
        };
        for (const Transfer& step : kSteps)
            give(step);
        EXPECT_EQ(host->emulator().value(kInputFader, 0, kFader), saved)
            << "the declined transfers kept the session, which then went to the console";
    }
}

// A project is the whole session, its libraries too: one saved while they were empty empties a
// scene stored since when it is opened, and a transfer from the console of every library then
// names the libraries as well as the current memory, however empty the project's were.
TEST_F(OfflineEditsHost, AProjectWithEveryLibraryEmptyIsNamedWholeWhenATransferWouldReplaceIt)
{
    auto& [offline, resync, fromConsole, toConsole] = commands;
    QMenuBar* bar = window->menuBar();
    QAction* saveProject = menuItem(bar, QStringLiteral("&Project"), QStringLiteral("&Save Project..."));
    QAction* openProject = menuItem(bar, QStringLiteral("&Project"), QStringLiteral("&Open Project..."));
    ASSERT_TRUE(saveProject && openProject);
    {
        ShownDialogs dialogs;
        dialogs.fileNames = {path("empty.krproj")};
        saveProject->trigger();
        ASSERT_TRUE(QFile::exists(path("empty.krproj"))) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    }
    const SceneLibrary library = openSceneLibrary();
    ASSERT_TRUE(library.list && library.store);
    ASSERT_TRUE(storeScene(library, 3));
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Discard")};
        dialogs.fileNames = {path("empty.krproj")};
        openProject->trigger();
        ASSERT_EQ(dialogs.files().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    }
    give({"Re-Synchronize... from the console, all libraries, declined", resync, "Console -> PC", true,
          "The current memory and the libraries of the opened session (it held no library entries, so they are "
          "empty), never sent to the console, will be replaced by the console's values. Go on?",
          "No", Outcome::kNothing});
    give({"Re-Synchronize... from the console, current memory, declined", resync, "Console -> PC", false,
          "The current memory of the opened session, never sent to the console, will be replaced by the console's "
          "values. Go on?",
          "No", Outcome::kNothing});
}

// A host may put the editor's page away, asking nothing, and show its own window again without
// it: its Synchronize from Console still has a user to ask, and asks with the question standing
// alone. No keeps the opened session; Yes takes the console's memory, after which nothing is left
// to ask about.
TEST_F(OfflineEditsHost, AHostThatPutThePageAwayStillAsksBeforeItsReceiveReplacesAnOpenedSession)
{
    auto& [offline, resync, fromConsole, toConsole] = commands;
    QMenuBar* bar = window->menuBar();
    QAction* saveSession = menuItem(bar, QStringLiteral("&File"), QStringLiteral("Save Session As..."));
    QAction* openSession = menuItem(bar, QStringLiteral("&File"), QStringLiteral("&Open Session..."));
    ASSERT_TRUE(saveSession && openSession);
    {
        ShownDialogs dialogs;
        dialogs.fileNames = {path("held.QZE"), path("held.QZE")};
        dialogs.buttons = {QStringLiteral("No")};
        saveSession->trigger();
        openSession->trigger();
        ASSERT_EQ(dialogs.files().size(), 2) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    }
    {
        ShownDialogs dialogs;
        host->deactivatePage();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.boxes().empty()) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    }
    ASSERT_TRUE(processUntil([&] {
        return !menuItem(bar, QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize..."));
    })) << "the page took its menus away";
    // The page's removal closed the host window; this host shows it again without the page.
    window->show();
    ASSERT_TRUE(window->isVisible());
    // The session holds no library entry: the question names its libraries all the same, which
    // the open left empty, and says so.
    constexpr const char* kCurrent = "The current memory and the libraries of the opened session (it held no library "
                                     "entries, so they are empty), never sent to the console, will be replaced by the "
                                     "console's values. Go on?";
    give({"declined", fromConsole, nullptr, true, kCurrent, "No", Outcome::kNothing});
    give({"agreed", fromConsole, nullptr, true, kCurrent, "Yes", Outcome::kReceived});
    give({"after which nothing is left to ask about", fromConsole, nullptr, true, nullptr, nullptr,
          Outcome::kReceived});
}
