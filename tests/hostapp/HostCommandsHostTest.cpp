// The host's own commands as a user meets them in its window: Project > Open Project... asks
// before it replaces a changed session, a project that cannot be opened at the start is shown,
// Editor > Synchronize from / to Console show their progress and their result, the file dialogs
// start where the user last saved (else in the documents folder, never in the working folder),
// Save Project adds the project suffix, and the Quit question says whether a project holds the
// session. The dialogs are the toolkit's own, answered with real keys as they come up.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/MenuItems.h"

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostLog.h"
#include "hostapp/CHostWindow.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageDiskCache.h"
#include "tests/support/ConsoleItems.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include <thread>


namespace {

class HostCommands : public HostPageTest
{
protected:
    void SetUp() override
    {
        HostPageTest::SetUp();
        // The program runs in a folder of its own with a home of its own, as a user's would.
        home = path("home");
        working = path("working");
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/Documents")) && QDir().mkpath(working));
        oldHome = qgetenv("HOME");
        oldWorking = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(home));
        QDir::setCurrent(working);
    }
    void TearDown() override
    {
        QDir::setCurrent(oldWorking);
        qputenv("HOME", oldHome);
        HostPageTest::TearDown();
    }

    void start(CStandInHost& host, CHostWindow& window)
    {
        ASSERT_TRUE(host.start(nullptr));
        ASSERT_NE(showHeardPage(host, window), nullptr);
    }
    // A fader moved at the console, so the editor's session has changed.
    static void changeSession(CStandInHost& host, int32_t value)
    {
        ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 2, value), kStatusOk);
        ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    }
    static QAction* item(CHostWindow& window, const char* menu, const char* text)
    {
        return menuItem(window.menuBar(), QString::fromLatin1(menu), QString::fromLatin1(text));
    }
    // The page shown before the start-up step, with the console's input 1 coming from AD5, which
    // the editor cannot know before it asks; its workspace, null when it did not come up so.
    static QMdiArea* showPageBeforeTheStartUp(CStandInHost& host, CHostWindow& window)
    {
        if (!host.start(nullptr))
            return nullptr;
        host.emulator().withMemory([](CMixerMemory& memory) {
            memory.element(kChannelInput)->setValue(0, PatchParam::kSource, 5, kFlagsAll);
        });
        QMdiArea* area = showHeardPage(host, window);
        return area && firstSource(area) != QLatin1String("AD5") ? area : nullptr;
    }
    // What the SOURCE field of the first strip of the page's layer window shows.
    static QString firstSource(QMdiArea* area)
    {
        const QList<QWidget*> layers = windowsOf(area, "MainMixerLayerWindow");
        QWidget* strip = layers.isEmpty() ? nullptr : layers.first()->findChild<QWidget*>(QStringLiteral("ChannelStrip0"));
        auto* field = strip ? strip->findChild<QAbstractButton*>(QStringLiteral("sourcePopup")) : nullptr;
        return field ? field->text() : QString();
    }

    QString home;
    QString working;
    QByteArray oldHome;
    QString oldWorking;
};

} // namespace

TEST_F(HostCommands, OpenProjectAsksBeforeItReplacesAChangedSession)
{
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    ASSERT_EQ(host.saveProject(home + QStringLiteral("/Documents/other.krproj")), S_OK);
    QAction* open = item(window, "&Project", "&Open Project...");
    ASSERT_NE(open, nullptr);

    changeSession(host, 600);
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Cancel")};
        open->trigger();
        ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.boxes().front().contains(QStringLiteral("changed")));
        EXPECT_TRUE(dialogs.files().isEmpty()) << "Cancel opens nothing";
        EXPECT_TRUE(host.isEditorModified());
    }
    {
        // Save first: the session goes into a project, then the open dialog comes (cancelled).
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Save")};
        dialogs.fileNames = {QStringLiteral("kept"), QString()};
        open->trigger();
        EXPECT_EQ(dialogs.boxes().size(), 1);
        EXPECT_EQ(dialogs.files().size(), 2) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QFile::exists(home + QStringLiteral("/Documents/kept.krproj")));
        EXPECT_FALSE(host.isEditorModified());
    }
    changeSession(host, 700);
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Discard")};
        dialogs.fileNames = {QStringLiteral("other.krproj")};
        open->trigger();
        EXPECT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogs.files().size(), 1);
        EXPECT_FALSE(host.isEditorModified()) << "the other project replaced the changed session";
    }
    changeSession(host, 650);
    {
        // A project given with --open goes the same way.
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Cancel")};
        EXPECT_FALSE(window.openProjectFile(home + QStringLiteral("/Documents/other.krproj")));
        ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.boxes().front().contains(QStringLiteral("before opening other.krproj")));
        EXPECT_TRUE(host.isEditorModified()) << "the changed session stays";
    }
    takeDownPage(host);
}

TEST_F(HostCommands, AProjectThatCannotBeOpenedAtTheStartIsShownInABoxAndOnStandardError)
{
    // The program started with --open: the terminal it was started from says why the project is
    // not there, and the picture of its window is taken all the same.
    QProcess run;
    run.start(QStringLiteral(KR_HOST_PROGRAM),
              {QStringLiteral("--no-alsa"), QStringLiteral("--registry"), path("open-registry.json"),
               QStringLiteral("--open"), path("missing.krproj"), QStringLiteral("--screenshot"), path("open.png")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Could not open the project %1").arg(path("missing.krproj")))) << err.toStdString();
    EXPECT_EQ(run.exitCode(), 0);

    // The window shows it in a box over itself.
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    ShownDialogs dialogs;
    EXPECT_FALSE(window.openProjectFile(path("missing.krproj")));
    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_TRUE(dialogs.boxes().front().contains(path("missing.krproj"))) << dialogs.boxes().front().toStdString();
    takeDownPage(host);
}

// The host's own boxes for an open or a save that failed are whole sentences that name the file
// and say what is wrong, under the critical icon; a project cut short is called so, in the window
// and on the command line alike.
TEST_F(HostCommands, AnOpenOrASaveThatFailedNamesTheFileAndWhatIsWrong)
{
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    const QString whole = path("whole.krproj");
    ASSERT_EQ(host.saveProject(whole, nullptr), S_OK);
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = wholeFile.readAll();
    ASSERT_GT(bytes.size(), 5000);
    const auto write = [](const QString& at, const QByteArray& contents) {
        QFile file(at);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    };
    ASSERT_TRUE(write(path("half.krproj"), bytes.left(5000)));
    ASSERT_TRUE(write(path("head.krproj"), bytes.left(5)));
    ASSERT_TRUE(write(path("empty.krproj"), QByteArray()));
    ASSERT_TRUE(write(path("notes.krproj"), QByteArrayLiteral("a shopping list\n")));
    // The editor's own session, saved from its File menu, opened as a project by mistake.
    {
        ShownDialogs dialogs;
        dialogs.fileNames = {path("show.QZE")};
        QAction* saveAs = menuItem(window.menuBar(), QStringLiteral("&File"), QStringLiteral("Save Session As..."));
        ASSERT_NE(saveAs, nullptr);
        saveAs->trigger();
        ASSERT_TRUE(processUntil([&] { return QFileInfo(path("show.QZE")).size() > 0; }));
    }
    constexpr const char* kSessionSays = "the file is a session of the editor; open it with the editor's File > Open "
                                         "Session.";

    struct Case
    {
        const char* what;
        bool save;
        const char* file;
        const char* says;
    };
    const Case kCases[] = {
        {"a project cut short", false, "half.krproj", "the file is cut short or damaged."},
        {"a project cut within the host's mark", false, "head.krproj", "the file is cut short or damaged."},
        {"an empty file", false, "empty.krproj", "the file is empty."},
        {"a file that is no project", false, "notes.krproj", "it is not a project of this editor."},
        {"a session of the editor", false, "show.QZE", kSessionSays},
        {"a file that is not there", false, "missing.krproj", "No such file"},
        {"a save where a folder now stands", true, "whole.krproj", "that is a folder, not a file."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ShownDialogs dialogs;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        dialogs.onBox = [&icon](QMessageBox& box) { icon = box.icon(); };
        if (c.save) {
            // The project opened is saved in place when the user quits, but a folder has taken
            // its name meanwhile.
            ASSERT_TRUE(window.openProjectFile(whole));
            changeSession(host, 640);
            ASSERT_TRUE(QFile::remove(whole) && QDir().mkpath(whole));
            dialogs.buttons = {QStringLiteral("Save")};
            EXPECT_FALSE(window.mayClose());
            ASSERT_EQ(dialogs.boxes().size(), 2) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_FALSE(window.openProjectFile(path(c.file)));
            ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        }
        const QString box = dialogs.boxes().back();
        EXPECT_TRUE(box.startsWith(QLatin1String("Could not "))) << box.toStdString();
        EXPECT_TRUE(box.contains(path(c.file))) << box.toStdString();
        EXPECT_TRUE(box.contains(QLatin1String(c.says))) << box.toStdString();
        EXPECT_TRUE(box.endsWith(QLatin1Char('.'))) << box.toStdString();
        EXPECT_EQ(icon, QMessageBox::Critical);
    }
    takeDownPage(host);

    QProcess run;
    run.start(QStringLiteral(KR_HOST_PROGRAM),
              {QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--registry"),
               path("half-registry.json"), QStringLiteral("--open"), path("half.krproj")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(err.contains(
        QStringLiteral("Could not open the project %1: the file is cut short or damaged.").arg(path("half.krproj"))))
        << err.toStdString();
    EXPECT_EQ(run.exitCode(), 1);

    // The same session given to --open.
    run.start(QStringLiteral(KR_HOST_PROGRAM),
              {QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--registry"),
               path("session-registry.json"), QStringLiteral("--open"), path("show.QZE")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(said.contains(
        QStringLiteral("Could not open the project %1: %2").arg(path("show.QZE"), QLatin1String(kSessionSays))))
        << said.toStdString();
    EXPECT_EQ(run.exitCode(), 1);
}

// What the picture cache says to the user (its folder is not used, or was made private) shows in
// the host's log in plain words, also when the drawing thread says it and when it was said
// before the window was given; standard error has the same words.
TEST_F(HostCommands, ThePictureCachesWordsForTheUserShowInTheHostLog)
{
    CHostLog hostLog;
    // A root that is a file: no folder can be made under it.
    const QString blocked = path("blocked");
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto sayFromADrawingThread = [](const QString& root) {
        std::thread drawing([root] { EXPECT_FALSE(CImageDiskCache(root, "code 1").writable()); });
        drawing.join();
    };
    sayFromADrawingThread(blocked + QStringLiteral("/early"));
    CStandInHost host(options());
    CHostWindow window(host);
    hostLog.showIn(&window);
    start(host, window);
    sayFromADrawingThread(blocked + QStringLiteral("/late"));
    auto* log = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    for (const char* root : {"/early", "/late"}) {
        SCOPED_TRACE(root);
        const QString line = QStringLiteral("The pictures of the editor's windows are drawn in memory this time, not kept "
                                            "on disk: %1 cannot be made: ")
                                 .arg(blocked + QLatin1String(root));
        EXPECT_TRUE(processUntil([&] { return log->toPlainText().contains(line); })) << log->toPlainText().toStdString();
        EXPECT_EQ(hostLog.lines().filter(line).size(), 1);
    }
    EXPECT_FALSE(log->toPlainText().contains(QLatin1String("CImageDiskCache"))) << log->toPlainText().toStdString();
    takeDownPage(host);
}

TEST_F(HostCommands, SynchronizeFromAndToTheConsoleShowProgressAndTheirResult)
{
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    struct Case
    {
        const char* what;
        const char* item;
        bool failing;
        const char* result;
    };
    const Case kCases[] = {
        {"from the console", "Synchronize from Console...", false, "The editor now holds the console's memory."},
        {"to the console", "Synchronize to Console...", false, "The console now holds the editor's memory."},
        {"from a console that sends a setup the editor cannot take", "Synchronize from Console...", true,
         "Synchronization failed.\n\nPlease ensure that your cables are connected.\n\nThe editor could not take or "
         "read an item of the memory. Stopped at Setup Memory, item 256. [code 0xfffffff7]"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        host.emulator().setBulkItem('S', 256, c.failing ? std::vector<uint8_t>(100, 0x11) : std::vector<uint8_t>{});
        QAction* action = item(window, "&Editor", c.item);
        ASSERT_NE(action, nullptr);
        ShownDialogs dialogs;
        action->trigger();
        if (!c.failing) {
            EXPECT_GT(dialogs.progressShown, 0) << "the progress dialog shows the steps while they run";
            EXPECT_GT(dialogs.progressLabels.size(), 1) << dialogs.progressLabels.join(QLatin1Char('|')).toStdString();
        }
        ASSERT_EQ(dialogs.boxes().size(), 1);
        EXPECT_TRUE(dialogs.boxes().front().contains(QLatin1String(c.result))) << dialogs.boxes().front().toStdString();
        // The host log says it in the same words, on one line.
        auto* log = window.findChild<QPlainTextEdit*>();
        ASSERT_NE(log, nullptr);
        const QString line = log->toPlainText().split(QLatin1Char('\n')).constLast();
        EXPECT_TRUE(line.contains(QString::fromLatin1(c.result).simplified())) << line.toStdString();
        // No project holds the session, and what each end holds is the same: nothing to lose.
        ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
        QCoreApplication::processEvents();
        if (!c.failing) {
            ShownDialogs asked;
            asked.buttons = {QStringLiteral("Cancel")};
            EXPECT_TRUE(window.mayClose());
            EXPECT_TRUE(asked.boxes().isEmpty()) << asked.boxes().join(QLatin1Char('|')).toStdString();
        }
    }
    host.emulator().setBulkItem('S', 256, {});
    takeDownPage(host);
}

TEST_F(HostCommands, FileDialogsStartWhereTheUserLastSavedElseInTheDocumentsFolder)
{
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    const QString documents = home + QStringLiteral("/Documents");
    const QString elsewhere = path("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    QAction* saveProject = item(window, "&Project", "&Save Project...");
    QAction* openProject = item(window, "&Project", "&Open Project...");
    QAction* saveSession = item(window, "&File", "Save Session As...");
    QAction* openSession = item(window, "&File", "&Open Session...");
    ASSERT_TRUE(saveProject && openProject && saveSession && openSession);
    struct Step
    {
        const char* what;
        QAction* action;
        QString typed;  // empty: cancelled
        QString folder; // where the dialog starts
    };
    const Step kSteps[] = {
        {"a first project save starts in the documents folder", saveProject, QString(), documents},
        {"and so does the first project open", openProject, QString(), documents},
        {"the editor's session save", saveSession, QString(), documents},
        {"the editor's session open", openSession, QString(), documents},
        {"a project saved elsewhere", saveProject, elsewhere + QStringLiteral("/show"), documents},
        {"moves the project dialogs there", openProject, QString(), elsewhere},
        {"a session saved elsewhere", saveSession, elsewhere + QStringLiteral("/session"), documents},
        {"moves the editor's dialogs there", openSession, QString(), elsewhere},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("No")};
        dialogs.fileNames = {step.typed};
        step.action->trigger();
        ASSERT_EQ(dialogs.files().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogs.files().front().section(QLatin1Char('|'), 0, 0), step.folder);
    }
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/show.krproj")));
    EXPECT_TRUE(QFile::exists(elsewhere + QStringLiteral("/session.QZE")));
    EXPECT_TRUE(QDir(working).isEmpty()) << "nothing lands in the folder the program was started from";
    takeDownPage(host);
}

TEST_F(HostCommands, SaveProjectAddsTheProjectSuffixToANameTypedWithoutOne)
{
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    ShownDialogs dialogs;
    dialogs.fileNames = {QStringLiteral("show"), QString()};
    item(window, "&Project", "&Save Project...")->trigger();
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/Documents/show.krproj")));
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/Documents/show")));
    // The open dialog lists it under its filter.
    item(window, "&Project", "&Open Project...")->trigger();
    ASSERT_EQ(dialogs.files().size(), 2);
    takeDownPage(host);
}

TEST_F(HostCommands, TheQuitQuestionSaysWhetherAProjectHoldsTheSession)
{
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    QAction* quit = item(window, "&Project", "&Quit");
    ASSERT_NE(quit, nullptr);
    struct Case
    {
        const char* what;
        std::function<void()> before;
        const char* says;
        const char* never;
    };
    const Case kCases[] = {
        {"no project saved or opened", [] {}, "no project holds it", "since the project"},
        {"a project saved",
         [&] {
             ShownDialogs dialogs;
             dialogs.fileNames = {QStringLiteral("held")};
             item(window, "&Project", "&Save Project...")->trigger();
         },
         "since the project held.krproj was saved", "no project holds it"},
        {"a project opened",
         [&] {
             ShownDialogs dialogs;
             dialogs.buttons = {QStringLiteral("Discard")};
             dialogs.fileNames = {QStringLiteral("held.krproj")};
             item(window, "&Project", "&Open Project...")->trigger();
         },
         "since the project held.krproj was opened", "no project holds it"},
    };
    int value = 100;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.before();
        changeSession(host, value += 50);
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Cancel")};
        quit->trigger();
        ASSERT_EQ(dialogs.boxes().size(), 1);
        EXPECT_TRUE(dialogs.boxes().front().contains(QLatin1String(c.says))) << dialogs.boxes().front().toStdString();
        EXPECT_FALSE(dialogs.boxes().front().contains(QLatin1String(c.never))) << dialogs.boxes().front().toStdString();
        EXPECT_TRUE(window.isVisible());
    }
    takeDownPage(host);
}

// What a start with a window does once the window is up: the editor receives the console's
// memory, so its strips show the console's patching, and the session so received leaves nothing
// to save.
TEST_F(HostCommands, TheStartUpReceivesTheConsolesMemoryAndLeavesNothingToSave)
{
    CStandInHost host(options());
    CHostWindow window(host);
    QMdiArea* area = showPageBeforeTheStartUp(host, window);
    ASSERT_NE(area, nullptr);
    const auto source = [area] { return firstSource(area); };
    QString outcome;
    ShownDialogs dialogs;
    window.startUp({}, [&outcome](const QString& said) { outcome = said; });
    ASSERT_TRUE(processUntil([&] { return !outcome.isEmpty(); }));
    EXPECT_EQ(outcome, QStringLiteral("synchronize from console: 0x00000000"));
    EXPECT_TRUE(dialogs.boxes().isEmpty()) << "a start that went well says nothing";
    EXPECT_GT(dialogs.progressShown, 0);
    EXPECT_EQ(source(), QStringLiteral("AD5"));
    EXPECT_FALSE(host.isEditorModified());
    takeDownPage(host);
}

// A console that does not answer: the start-up's synchronisation ends all the same, and says so
// in a box, so the window (and the run command's picture) does not wait for ever.
TEST_F(HostCommands, AStartUpWithoutAnAnsweringConsoleEndsWithItsFailureShown)
{
    CStandInHost host(options());
    CHostWindow window(host);
    start(host, window);
    host.emulator().setSilent(true);
    QString outcome;
    ShownDialogs dialogs;
    window.startUp({}, [&outcome](const QString& said) { outcome = said; });
    host.emulator().setSilent(false);
    ASSERT_FALSE(outcome.isEmpty()) << "the outcome is told once its box is up";
    EXPECT_NE(outcome, QStringLiteral("synchronize from console: 0x00000000"));
    ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        dialogs.boxes().front(),
        QStringLiteral(
            "Synchronization failed.\n\nPlease ensure that your cables are "
            "connected.\n\nThe console did not answer in time: check that the Console Device ID in File > System Setup is the console's. Stopped at "
            "Configuring console: Prologue. [code 0x000005b4]"));
    takeDownPage(host);
}


// A project given at the start that cannot be opened leaves the editor with its fresh memory
// while the console holds another: once the user has closed the box that says why, the start
// receives the console's memory as a start without a project does, says so in the host's log,
// and leaves nothing to save.
TEST_F(HostCommands, AStartWhoseProjectCannotBeOpenedReceivesTheConsolesMemoryOnceTheErrorIsShown)
{
    CStandInHost host(options());
    CHostWindow window(host);
    QMdiArea* area = showPageBeforeTheStartUp(host, window);
    ASSERT_NE(area, nullptr);
    const auto source = [area] { return firstSource(area); };
    auto* log = window.findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    const int requests = host.emulator().bulkRequestCount('S');

    QString outcome;
    ShownDialogs dialogs;
    window.startUp(path("missing.krproj"), [&outcome](const QString& said) { outcome = said; });
    ASSERT_TRUE(processUntil([&] { return source() == QStringLiteral("AD5"); })) << source().toStdString();
    EXPECT_TRUE(outcome.startsWith(QStringLiteral("open failed: "))) << outcome.toStdString();
    ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.boxes().front().contains(path("missing.krproj")));
    EXPECT_TRUE(dialogs.overProgress.isEmpty()) << "the error stood alone, before the transfer began";
    EXPECT_GT(dialogs.progressShown, 0);
    EXPECT_GT(host.emulator().bulkRequestCount('S'), requests);
    EXPECT_TRUE(processUntil([&] {
        return log->toPlainText().contains(
            QStringLiteral("synchronize from console: The editor now holds the console's memory. [code 0x00000000]"));
    })) << log->toPlainText().toStdString();
    EXPECT_FALSE(host.isEditorModified());
    takeDownPage(host);
}
