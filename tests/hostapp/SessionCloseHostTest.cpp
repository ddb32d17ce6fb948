// The host's window as a user leaves it: Project > Quit and closing the window ask the editor
// whether its session changed since the project was saved, and only then the user whether to save;
// a session started with File > New Session and left alone is no change, even while the console
// answers the editor's questions about its running state.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ShownBoxAnswers.h"

#include "emulator/CConsoleEmulator.h"
#include "emulator/CConsoleWire.h"
#include "hostapp/CHostWindow.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelStatus.h"
#include "platform/com/CMemoryStream.h"
#include "platform/com/IPersistStream.h"


#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the editor's session as it stands for unchanged (IsDirty answers no): the stream's only
// way to clear the mark is a save that clears it, here into bytes that go nowhere. As after a
// project save, a session file that held the session is let go.
void markSessionUnchanged(CStandInHost& host)
{
    IPersistStream* persist = nullptr;
    if (!host.editor()
        || FAILED(host.editor()->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist))))
        return;
    auto* scratch = new CMemoryStream;
    persist->Save(scratch, TRUE);
    scratch->Release();
    persist->Release();
}

class SessionCloseHost : public HostWindowTest
{
protected:
    // The host started, its window showing the page with the Scene Library window open, and its
    // Quit item.
    void startWithSceneLibrary()
    {
        QMdiArea* area = startHostWindow();
        ASSERT_NE(area, nullptr);
        library = openSceneLibrary(*window, area);
        ASSERT_NE(library, nullptr);
        quit = menuItem(window->menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
        ASSERT_NE(quit, nullptr);
    }
    // The page shown in the host's window, and a fader moved at the console that changes the
    // editor's session.
    static void showPageChangedByTheConsole(CStandInHost& host, CHostWindow& window)
    {
        ASSERT_NE(showHeardPage(host, window), nullptr);
        ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 5, 300), kStatusOk);
        ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    }
    // The Scene Library window, opened from the Windows menu of the host window.
    static QWidget* openSceneLibrary(QMainWindow& window, QMdiArea* area)
    {
        QAction* scenes =
            menuItem(window.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Library"), QStringLiteral("Scene"));
        EXPECT_NE(scenes, nullptr);
        if (!scenes)
            return nullptr;
        scenes->trigger();
        QWidget* library = nullptr;
        EXPECT_TRUE(processUntil([&] {
            const QList<QWidget*> found = windowsOf(area, "Library");
            library = found.size() == 1 ? found.first() : nullptr;
            return library && library->isVisible();
        }));
        return library;
    }
    // The current scene stored into a row (from 0) of the Library window's file pane: a click on
    // the row, STORE, Yes.
    static void storeIntoFileRow(QMainWindow& window, QWidget* library, int row)
    {
        QWidget* panel = library->findChild<QWidget*>(QStringLiteral("librarypanel_left"));
        auto* file = panel ? panel->findChild<QAbstractScrollArea*>() : nullptr;
        auto* store = library->findChild<QAbstractButton*>(QStringLiteral("store_button"));
        ASSERT_TRUE(file && file->inherits("CLibraryList") && store);
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Yes")};
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const int rowHeight = file->fontMetrics().height() + 2;
        QTest::mouseClick(file->viewport(), Qt::LeftButton, {}, QPoint(80, row * rowHeight + rowHeight / 2));
        // The key takes no press while it still shows its last click (a tenth of a second, on its
        // timer), as a user sees it pressed.
        ASSERT_TRUE(processUntil([&] {
            const auto* look = store->findChild<QTimer*>();
            return !look || !look->isActive();
        }));
        QTest::mouseClick(store, Qt::LeftButton);
        ASSERT_TRUE(processUntil([&] { return !dialogs.boxes().isEmpty(); }));
        ASSERT_EQ(dialogs.boxes(), QStringList{QStringLiteral("Storing. - Are you sure ?")});
    }
    // A key of the file pane (OPEN, CLOSE, SAVE, SAVE AS...) by its object name, clicked.
    static void clickFileKey(QWidget* library, const char* name)
    {
        auto* key = library->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(key, nullptr) << name;
        QTest::mouseClick(key, Qt::LeftButton);
    }
    // A fader moved at the console: the editor's session has changed.
    static void changeTheSessionAtTheConsole(CStandInHost& host, int value)
    {
        ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 7, value), kStatusOk);
        ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    }
    // File > System Setup..., Store Confirmation switched, OK: a change of the session's own
    // options, which the console does not hold.
    static void switchStoreConfirmation(QMainWindow& window)
    {
        QAction* setup = menuItem(window.menuBar(), QStringLiteral("&File"), QStringLiteral("System Setup..."));
        ASSERT_NE(setup, nullptr);
        bool switched = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = top->isVisible() ? top->findChild<QCheckBox*>(QStringLiteral("confirmation_store")) : nullptr;
                auto* ok = box ? top->findChild<QPushButton*>(QStringLiteral("buttonOk")) : nullptr;
                if (!ok || switched)
                    continue;
                switched = true;
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::mouseClick(ok, Qt::LeftButton);
            }
        });
        look.start(10);
        setup->trigger();
        ASSERT_TRUE(switched);
    }

    // Quit and File > Save Session found, and the session saved with File > Save Session As...
    // into show.QZE: a session its own file holds. The file's path.
    QString saveIntoItsOwnFile()
    {
        quit = menuItem(window->menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
        saveSession = menuItem(window->menuBar(), QStringLiteral("&File"), QStringLiteral("&Save Session"));
        QAction* saveSessionAs =
            menuItem(window->menuBar(), QStringLiteral("&File"), QStringLiteral("Save Session As..."));
        EXPECT_TRUE(quit && saveSession && saveSessionAs);
        if (!saveSessionAs)
            return {};
        ShownDialogs dialogs;
        dialogs.fileNames = {path("show")};
        saveSessionAs->trigger();
        EXPECT_TRUE(QFile::exists(path("show.QZE"))) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        return path("show.QZE");
    }

    // File > Save Session writes the session into its file under its name, asking nothing.
    void expectSaveSessionWritesItsFile(const QString& file)
    {
        const QByteArray saved = contentsOf(file);
        ShownDialogs dialogs;
        saveSession->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_NE(contentsOf(file), saved) << "Save Session wrote the file under its name";
        EXPECT_FALSE(host->isEditorModified());
    }

    QWidget* library = nullptr;
    QAction* quit = nullptr;
    QAction* saveSession = nullptr;
};

// Calls its function as a progress dialog is shown, before the report that shows it returns.
class OnProgressShown final : public QObject
{
public:
    explicit OnProgressShown(std::function<void()> shown) : m_shown(std::move(shown)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched))
            m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

} // namespace

TEST_F(SessionCloseHost, QuitAndCloseAskOnlyWhenTheSessionChanged)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    ASSERT_NE(showHeardPage(host, window), nullptr);
    QAction* quit = menuItem(window.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"));
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    ASSERT_FALSE(host.isEditorModified()) << "an editor that only heard the console has nothing to save";

    // A fader moved at the console reaches the editor's session.
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 2, 600), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
        quit->trigger();
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_TRUE(answers.asked.front().contains(QStringLiteral("changed"))) << answers.asked.front().toStdString();
        EXPECT_TRUE(window.isVisible()) << "Cancel keeps the host and its session";
    }
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_FALSE(window.close()) << "the window's close button asks the same";
        EXPECT_EQ(answers.asked.size(), 1);
    }
    // Saved, the session has nothing left to lose: the window closes without a word.
    ASSERT_EQ(host.saveProject(path("saved.krproj")), S_OK);
    EXPECT_FALSE(host.isEditorModified());
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join(QLatin1Char('|')).toStdString();
    }
    host.deactivatePage();
}

TEST_F(SessionCloseHost, DiscardClosesTheWindowAndAnUntouchedNewSessionIsNoChange)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    showPageChangedByTheConsole(host, window);
    if (HasFatalFailure())
        return;

    // File > New Session, declining to save: the editor asks the console for its running state
    // again, and its answers are no change of the new session.
    QAction* newSession = menuItem(window.menuBar(), QStringLiteral("&File"), QStringLiteral("&New Session"));
    ASSERT_NE(newSession, nullptr);
    const int before = host.emulator().receivedCount();
    {
        ShownBoxAnswers answers(QStringLiteral("No"));
        newSession->trigger();
        EXPECT_EQ(answers.asked, QStringList{QStringLiteral("Save changes?")});
    }
    ASSERT_TRUE(processUntil([&] { return host.emulator().receivedCount() >= before + 2; }));
    ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(host.isEditorModified()) << "nobody changed the new session";
    {
        ShownBoxAnswers answers(QStringLiteral("Cancel"));
        EXPECT_TRUE(window.close());
        EXPECT_TRUE(answers.asked.isEmpty()) << answers.asked.join(QLatin1Char('|')).toStdString();
    }

    // Changed again and closed with Discard: the window goes, nothing is written.
    window.show();
    ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 5, 400), kStatusOk);
    ASSERT_TRUE(processUntil([&] { return host.isEditorModified(); }));
    ShownBoxAnswers answers(QStringLiteral("Discard"));
    EXPECT_TRUE(window.close());
    EXPECT_EQ(answers.asked.size(), 1);
    EXPECT_FALSE(window.isVisible());
    host.deactivatePage();
}

// The close question's Discard answers to Alt+D typed at the box, as Yes and No answer to theirs.
TEST_F(SessionCloseHost, DiscardAnswersToItsAltKey)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    showPageChangedByTheConsole(host, window);
    if (HasFatalFailure())
        return;

    QString asked;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !asked.isEmpty())
            return;
        asked = box->text();
        box->activateWindow();
        if (QTest::qWaitForWindowActive(box))
            QTest::keyClick(box->windowHandle(), Qt::Key_D, Qt::AltModifier);
        // The button clicks itself a moment after its key; a key it does not take leaves the
        // box open, and Cancel then ends the test's close.
        if (!QTest::qWaitFor([&] { return !box || !box->isVisible(); }, 2000) && box)
            box->button(QMessageBox::Cancel)->click();
    });
    keys.start(5);
    EXPECT_TRUE(window.close());
    keys.stop();
    EXPECT_TRUE(asked.startsWith(QStringLiteral("The editor's session has changed"))) << asked.toStdString();
    EXPECT_FALSE(window.isVisible());
    host.deactivatePage();
}

// Once the user agreed to close the host window, nothing asks again: a close that reaches the
// window once more after it has gone (the page's removal, or the toolkit) is taken without a
// word, and a session that Discard left changed is not asked about a second time on an empty
// screen.
TEST_F(SessionCloseHost, AClosedWindowAsksNothingMoreAsThePageGoes)
{
    struct Case
    {
        const char* what;
        std::function<void(CHostWindow&)> close;
    };
    const Case kCases[] = {
        {"Project > Quit",
         [](CHostWindow& w) { menuItem(w.menuBar(), QStringLiteral("&Project"), QStringLiteral("&Quit"))->trigger(); }},
        {"the window's close button", [](CHostWindow& w) { w.close(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startHostWindow(), nullptr);
        changeTheSessionAtTheConsole(*host, 500);
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Discard")};
        c.close(*window);
        EXPECT_FALSE(window->isVisible());
        // The toolkit here sends no second close of its own as the page goes; one that does
        // must find the close agreed to.
        QCloseEvent again;
        QCoreApplication::sendEvent(window.get(), &again);
        EXPECT_TRUE(again.isAccepted());
        host->deactivatePage();
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.boxes().front().contains(QStringLiteral("changed")));
        window.reset();
        host.reset();
    }
}

// A library file changed in the Library window is asked about before anything of the host
// closes: Project > Quit and the window's close button ask with Yes, No and Cancel while the host
// window and the editor's windows are still up; Cancel keeps them all, No lets them go.
TEST_F(SessionCloseHost, AnUnsavedLibraryFileIsAskedAboutBeforeAnythingCloses)
{
    ASSERT_NO_FATAL_FAILURE(startWithSceneLibrary());
    storeIntoFileRow(*window, library, 1);

    // What stood on the screen when each box came up.
    struct Seen
    {
        QString text;
        QStringList buttons;
        bool hostShown;
        bool libraryShown;
    };
    QList<Seen> seen;
    const auto watch = [&](QMessageBox& box) {
        QStringList buttons;
        for (QAbstractButton* button : box.buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        seen.append({box.text(), buttons, window->isVisible(), library->isVisible()});
    };
    const std::pair<const char*, std::function<bool()>> kCloses[] = {
        {"Project > Quit",
         [&] {
             quit->trigger();
             return !window->isVisible();
         }},
        {"the window's close button", [&] { return window->close(); }},
    };
    for (const auto& [what, close] : kCloses) {
        SCOPED_TRACE(what);
        seen.clear();
        ShownDialogs dialogs;
        dialogs.onBox = watch;
        dialogs.buttons = {QStringLiteral("Cancel")};
        EXPECT_FALSE(close()) << "Cancel keeps the program running";
        ASSERT_EQ(seen.size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(seen.front().text.startsWith(QStringLiteral("Save changes"))) << seen.front().text.toStdString();
        EXPECT_EQ(seen.front().buttons.size(), 3);
        for (const char* button : {"Yes", "No", "Cancel"})
            EXPECT_TRUE(seen.front().buttons.contains(QLatin1String(button)))
                << seen.front().buttons.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(seen.front().hostShown && seen.front().libraryShown) << "asked before anything closed";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(library->isVisible());
    }
    // No: the library file is let go, and the window closes (the session, unchanged, asks nothing).
    seen.clear();
    ShownDialogs dialogs;
    dialogs.onBox = watch;
    dialogs.buttons = {QStringLiteral("No"), QStringLiteral("Discard")};
    EXPECT_TRUE(window->close());
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.front().text.startsWith(QStringLiteral("Save changes")));
    EXPECT_FALSE(window->isVisible());
    host->deactivatePage();
    EXPECT_EQ(dialogs.boxes(), QStringList{seen.front().text}) << "the page going away asks no more";
}

// With both a library file and the session changed, Quit asks about the file first and then
// about the session. A No for the file followed by Cancel for the session keeps the program
// running and the file as it was: still changed and under its name, so the next Quit asks about
// it again and SAVE writes it where it was saved. Only a close that goes through lets it go.
TEST_F(SessionCloseHost, ALibraryFileDeclinedAtQuitStaysWhenTheSessionQuestionIsCancelled)
{
    ASSERT_NO_FATAL_FAILURE(startWithSceneLibrary());

    // A library file saved under a name, then changed.
    storeIntoFileRow(*window, library, 1);
    QString saved;
    {
        ShownDialogs dialogs;
        dialogs.fileNames = {path("scenes")};
        clickFileKey(library, "cOnOffButton24"); // SAVE AS...
        ASSERT_TRUE(processUntil([&] { return !QDir(dir.path()).entryList({QStringLiteral("scenes.*")}).isEmpty(); }));
        saved = dir.filePath(QDir(dir.path()).entryList({QStringLiteral("scenes.*")}).constFirst());
    }
    const QByteArray savedBytes = contentsOf(saved);
    ASSERT_FALSE(savedBytes.isEmpty());
    storeIntoFileRow(*window, library, 2);
    changeTheSessionAtTheConsole(*host, 500);

    const QString fileQuestion = QStringLiteral("Save changes to %1?").arg(saved);
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("No"), QStringLiteral("Cancel")};
        quit->trigger();
        ASSERT_TRUE(window->isVisible()) << "Cancel keeps the program running";
        ASSERT_EQ(dialogs.boxes().size(), 2) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(dialogs.boxes().front(), fileQuestion);
        EXPECT_TRUE(dialogs.boxes().back().contains(QStringLiteral("session has changed")))
            << dialogs.boxes().back().toStdString();
    }
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Cancel")};
        quit->trigger();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(dialogs.boxes(), QStringList{fileQuestion}) << "the file is asked about again";
    }
    {
        // SAVE writes the file where it was saved, asking for no name.
        ShownDialogs dialogs;
        clickFileKey(library, "cOnOffButton23"); // SAVE
        ASSERT_TRUE(processUntil([&] { return contentsOf(saved) != savedBytes || !dialogs.shown.isEmpty(); }));
        EXPECT_TRUE(dialogs.files().isEmpty()) << dialogs.files().join(QLatin1Char('|')).toStdString();
        EXPECT_NE(contentsOf(saved), savedBytes) << "SAVE wrote the changed file under its name";
    }

    // Changed once more, and let go with a close that goes through: each question once, then
    // nothing more as the page goes, and the file on disk as it was saved.
    storeIntoFileRow(*window, library, 3);
    const QByteArray beforeQuit = contentsOf(saved);
    ShownDialogs dialogs;
    dialogs.buttons = {QStringLiteral("No"), QStringLiteral("Discard")};
    quit->trigger();
    EXPECT_FALSE(window->isVisible()) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    host->deactivatePage();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.boxes().size(), 2) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(contentsOf(saved), beforeQuit);
}

// Quit asks about the session where the user keeps it, the place it was last opened from or
// saved to. Opened with File > Open Session... or saved with File > Save Session As..., the
// session is its file's: Quit asks the editor's own question, which names the file, and Yes writes
// it there as File > Save Session does, asking for no project. With no such file (nothing saved
// yet, or a project opened or saved since) the host's question offers a project, and File > Save
// Session asks where to save rather than writing the project's session into the older file.
TEST_F(SessionCloseHost, QuitAsksAboutTheSessionFileThatHoldsTheSessionElseAboutAProject)
{
    ASSERT_NE(startHostWindow(), nullptr);
    const auto item = [&](const char* menu, const char* text) {
        return menuItem(window->menuBar(), QString::fromLatin1(menu), QString::fromLatin1(text));
    };
    QAction* quit = item("&Project", "&Quit");
    QAction* openProject = item("&Project", "&Open Project...");
    QAction* saveProject = item("&Project", "&Save Project...");
    QAction* newSession = item("&File", "&New Session");
    QAction* openSession = item("&File", "&Open Session...");
    QAction* saveSession = item("&File", "&Save Session");
    QAction* saveSessionAs = item("&File", "Save Session As...");
    ASSERT_TRUE(quit && openProject && saveProject && newSession && openSession && saveSession && saveSessionAs);
    const QString project = path("show.krproj");
    const QString file = path("show.QZE");
    const char* const kNoProject =
        "The editor's session has changed, and no project holds it.\nSave it as a project before closing?";

    struct Case
    {
        const char* what;
        std::function<void()> before;
        // The host's question, where no session file holds the session; null: the session
        // file's question.
        const char* hostAsks;
        // The answer to the session file's question.
        const char* answer = "Yes";
    };
    // In this order: each case starts where the one before left the session.
    const Case kCases[] = {
        {"nothing saved yet", [] {}, kNoProject},
        {"saved with File > Save Session As...",
         [&] {
             ShownDialogs dialogs;
             dialogs.fileNames = {path("show")};
             saveSessionAs->trigger();
             ASSERT_TRUE(QFile::exists(file)) << dialogs.shown.join(QLatin1Char('|')).toStdString();
         },
         nullptr},
        {"opened with File > Open Session... after a new session",
         [&] {
             ShownDialogs dialogs;
             dialogs.fileNames = {file};
             newSession->trigger();
             openSession->trigger();
             ASSERT_EQ(dialogs.files().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
             ASSERT_TRUE(dialogs.boxes().isEmpty()) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
             ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
             QCoreApplication::processEvents();
         },
         nullptr},
        {"saved with File > Save Session, the changes let go with No",
         [&] {
             ShownDialogs dialogs;
             saveSession->trigger();
             ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
         },
         nullptr, "No"},
        {"a project opened over the session file",
         [&] {
             ShownDialogs dialogs;
             dialogs.fileNames = {project};
             openProject->trigger();
             ASSERT_EQ(dialogs.files().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
             ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
             QCoreApplication::processEvents();
         },
         "The editor's session has changed since the project show.krproj was opened.\n"
         "Save the project before closing?"},
        {"saved as a project after the session file was opened",
         [&] {
             ShownDialogs dialogs;
             // No to the File menu's question about the changed session, then the two files. The
             // project goes into a folder of its own: the project dialog, which starts beside the
             // project opened, would answer with that project's name.
             ASSERT_TRUE(QDir().mkpath(path("saved")));
             dialogs.buttons = {QStringLiteral("No")};
             dialogs.fileNames = {file, path("saved/after.krproj")};
             openSession->trigger();
             ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
             QCoreApplication::processEvents();
             saveProject->trigger();
             ASSERT_EQ(dialogs.files().size(), 2) << dialogs.shown.join(QLatin1Char('|')).toStdString();
             ASSERT_TRUE(QFile::exists(path("saved/after.krproj")))
                 << dialogs.shown.join(QLatin1Char('|')).toStdString();
         },
         "The editor's session has changed since the project after.krproj was saved.\n"
         "Save the project before closing?"},
    };
    int value = 100;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.before());
        changeTheSessionAtTheConsole(*host, value += 20);
        const bool fileHolds = c.hostAsks == nullptr;
        const bool noProject = !fileHolds && QLatin1String(c.hostAsks) == QLatin1String(kNoProject);
        const QByteArray fileBefore = contentsOf(file);
        const QByteArray projectBefore = contentsOf(project);
        ShownDialogs dialogs;
        if (fileHolds) {
            dialogs.buttons = {QString::fromLatin1(c.answer)};
        } else if (noProject) {
            dialogs.buttons = {QStringLiteral("Save")};
            dialogs.fileNames = {project};
        } else {
            dialogs.buttons = {QStringLiteral("Cancel")};
        }
        quit->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.boxes().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        const QString asked = dialogs.boxes().constFirst();
        if (fileHolds) {
            EXPECT_EQ(asked.toStdString(), QStringLiteral("Save changes to %1?").arg(file).toStdString());
            EXPECT_TRUE(dialogs.files().isEmpty()) << dialogs.files().join(QLatin1Char('|')).toStdString();
            if (QLatin1String(c.answer) == QLatin1String("Yes"))
                EXPECT_NE(contentsOf(file), fileBefore) << "Yes wrote the session into its file";
            else
                EXPECT_EQ(contentsOf(file), fileBefore) << "No wrote nothing";
            EXPECT_EQ(contentsOf(project), projectBefore) << "and no project";
            EXPECT_FALSE(host->isEditorModified());
            EXPECT_FALSE(window->isVisible()) << "the program ends, asking nothing more";
        } else if (noProject) {
            EXPECT_EQ(asked.toStdString(), kNoProject);
            ASSERT_EQ(dialogs.files().size(), 1);
            EXPECT_TRUE(dialogs.files().constFirst().endsWith(QLatin1String("|Untitled.krproj")))
                << dialogs.files().constFirst().toStdString();
            EXPECT_FALSE(contentsOf(project).isEmpty());
            EXPECT_FALSE(window->isVisible());
        } else {
            EXPECT_EQ(asked.toStdString(), c.hostAsks);
            EXPECT_TRUE(window->isVisible());
            // Save Session now asks where (the dialog is cancelled): the file holds another session
            // than the project's.
            ASSERT_TRUE(dialogs.files().isEmpty());
            saveSession->trigger();
            EXPECT_EQ(dialogs.files().size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(contentsOf(file), fileBefore) << "the project's session went into the session file";
        }
        if (!window->isVisible())
            window->show();
    }
}

namespace {

// Keeps the window it watches up when it is closed, as a host does whose own question was
// answered Cancel. Installed before the page's filter, it sees only the close the page forwards
// once its questions are answered: the filter installed last runs first.
class KeepsTheWindow final : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        ++closes;
        event->ignore();
        return true;
    }
    int closes = 0;
};

} // namespace

// No to the session file's question lets the changes go only once the host's window really
// closes: a host that keeps its window leaves the session changed and its file's, so that the
// next Quit asks about the file again and File > Save Session writes it without asking where.
TEST_F(SessionCloseHost, NoToTheSessionFileKeepsItChangedAndNamedWhileTheHostKeepsItsWindow)
{
    host = std::make_unique<CStandInHost>(options());
    ASSERT_TRUE(host->start(nullptr));
    window = std::make_unique<CHostWindow>(*host);
    auto keeps = std::make_unique<KeepsTheWindow>();
    window->installEventFilter(keeps.get());
    ASSERT_NE(showHeardPage(*host, *window), nullptr);
    const QString file = saveIntoItsOwnFile();
    ASSERT_FALSE(HasFailure());
    changeTheSessionAtTheConsole(*host, 321);
    const QByteArray saved = contentsOf(file);
    const QString question = QStringLiteral("Save changes to %1?").arg(file);
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("No")};
        quit->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.boxes().join(QLatin1Char('|')).toStdString(), question.toStdString());
        EXPECT_EQ(keeps->closes, 1) << "the page forwarded the close to the host";
        ASSERT_TRUE(window->isVisible());
        EXPECT_TRUE(host->isEditorModified()) << "the changes stay while the window does";
        EXPECT_EQ(contentsOf(file), saved);
    }
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Cancel")};
        quit->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.boxes().join(QLatin1Char('|')).toStdString(), question.toStdString())
            << "the file is asked about again";
        EXPECT_TRUE(window->isVisible());
    }
    keeps.reset();
    expectSaveSessionWritesItsFile(file);
}

namespace {

// What stands where a save goes once the user chose it: the folder as it was, gone (a stick
// pulled out), a file in its place, or a folder nobody may write.
enum class Place { kWritable, kFolderGone, kFileInItsPlace, kUnwritable };

// A folder made unwritable for the length of a case: immutable where the test runs as root, whom
// permissions do not stop, else read-only. Restored on every way out.
class UnwritableFolder
{
public:
    explicit UnwritableFolder(QString folder) : m_folder(std::move(folder))
    {
        if (geteuid() == 0) {
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_folder}) == 0;
            m_done = m_immutable;
        } else {
            m_done = QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~UnwritableFolder()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_folder});
        else if (m_done)
            QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    bool done() const { return m_done; }

private:
    QString m_folder;
    bool m_immutable = false;
    bool m_done = false;
};

} // namespace

// A save that fails never counts as saved: whichever way the session or a library file is saved,
// a save whose file could not be written leaves it changed, and Quit asks about it again; a save
// that was written leaves nothing to ask about. Each way saves into a folder of its own once, so
// that it knows the file's name, then the folder is taken away, replaced by a file or made
// unwritable, and the way saves again.
TEST_F(SessionCloseHost, ASaveThatFailedLeavesTheWorkChangedAndQuitAsksAgain)
{
    ASSERT_NO_FATAL_FAILURE(startWithSceneLibrary());
    QAction* saveProject = menuItem(window->menuBar(), QStringLiteral("&Project"), QStringLiteral("&Save Project..."));
    QAction* saveSession = menuItem(window->menuBar(), QStringLiteral("&File"), QStringLiteral("&Save Session"));
    QAction* saveSessionAs = menuItem(window->menuBar(), QStringLiteral("&File"), QStringLiteral("Save Session As..."));
    ASSERT_TRUE(saveProject && saveSession && saveSessionAs);

    enum class Way {
        kHeadlessSave,
        kSaveProject,
        kQuitsSave,
        kSaveSession,
        kSessionQuitsYes,
        kLibrarySave,
        kLibraryQuitsYes
    };
    struct Case
    {
        const char* what;
        Way way;
        // Whether the way reaches the folder with a file dialog, which cannot go into a folder
        // that is not there.
        bool chosenInADialog;
    };
    const Case kWays[] = {
        {"the host's save, as a headless --save", Way::kHeadlessSave, false},
        {"Project > Save Project...", Way::kSaveProject, true},
        {"Save in the question of Project > Quit", Way::kQuitsSave, false},
        {"File > Save Session", Way::kSaveSession, false},
        {"Yes in the session file's question of Project > Quit", Way::kSessionQuitsYes, false},
        {"the library file's SAVE", Way::kLibrarySave, false},
        {"Yes in the library file's question of Project > Quit", Way::kLibraryQuitsYes, false},
    };
    const std::pair<const char*, Place> kPlaces[] = {
        {"written", Place::kWritable},
        {"the folder is gone", Place::kFolderGone},
        {"a file stands where the folder was", Place::kFileInItsPlace},
        {"the folder may not be written", Place::kUnwritable},
    };
    // Whether a folder can be made unwritable here at all; where not, those rows are left out.
    bool canLock = false;
    {
        const QString probe = path("probe");
        ASSERT_TRUE(QDir().mkpath(probe));
        UnwritableFolder locked(probe);
        QFile file(probe + QStringLiteral("/file"));
        canLock = locked.done() && !file.open(QIODevice::WriteOnly);
    }
    int caseNumber = 0;
    int faderValue = 100;
    for (const Case& way : kWays) {
        for (const auto& [placeText, place] : kPlaces) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QLatin1String(way.what), QLatin1String(placeText)).toStdString());
            if (way.chosenInADialog && (place == Place::kFolderGone || place == Place::kFileInItsPlace))
                continue;
            if (place == Place::kUnwritable && !canLock)
                continue;
            const bool library = way.way == Way::kLibrarySave || way.way == Way::kLibraryQuitsYes;
            const bool sessionFile = way.way == Way::kSaveSession || way.way == Way::kSessionQuitsYes;
            const QString folder = path("case") + QString::number(++caseNumber);
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString project = folder + QStringLiteral("/show.krproj");
            // The name the way saves under, from a first save into the folder.
            QString saved = project;
            if (way.way == Way::kQuitsSave) {
                ShownDialogs dialogs;
                dialogs.fileNames = {project};
                saveProject->trigger();
                ASSERT_TRUE(QFile::exists(project)) << dialogs.shown.join(QLatin1Char('|')).toStdString();
            } else if (sessionFile) {
                ShownDialogs dialogs;
                dialogs.fileNames = {folder + QStringLiteral("/show")};
                saveSessionAs->trigger();
                const QStringList files = QDir(folder).entryList(QDir::Files);
                ASSERT_EQ(files.size(), 1) << dialogs.shown.join(QLatin1Char('|')).toStdString();
                saved = folder + QLatin1Char('/') + files.constFirst();
            } else if (library) {
                storeIntoFileRow(*window, this->library, 1);
                ShownDialogs dialogs;
                dialogs.fileNames = {folder + QStringLiteral("/scenes")};
                clickFileKey(this->library, "cOnOffButton24"); // SAVE AS...
                ASSERT_TRUE(processUntil([&] { return !QDir(folder).entryList(QDir::Files).isEmpty(); }));
                saved = folder + QLatin1Char('/') + QDir(folder).entryList(QDir::Files).constFirst();
            }
            const QByteArray before = contentsOf(saved);

            // The work changed, then the place it goes to.
            if (library)
                storeIntoFileRow(*window, this->library, 2);
            changeTheSessionAtTheConsole(*host, faderValue += 10);
            std::optional<UnwritableFolder> locked;
            switch (place) {
            case Place::kWritable: break;
            case Place::kFolderGone: ASSERT_TRUE(QDir(folder).removeRecursively()); break;
            case Place::kFileInItsPlace: {
                ASSERT_TRUE(QDir(folder).removeRecursively());
                QFile stand(folder);
                ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
                stand.write("not a folder");
                break;
            }
            case Place::kUnwritable:
                locked.emplace(folder);
                ASSERT_TRUE(locked->done());
                break;
            }
            const bool fails = place != Place::kWritable;

            // The way saves again.
            QStringList boxes;
            {
                ShownDialogs dialogs;
                switch (way.way) {
                case Way::kHeadlessSave: {
                    QString error;
                    EXPECT_EQ(SUCCEEDED(host->saveProject(project, &error)), !fails) << error.toStdString();
                    // Said where the headless run says it.
                    dialogs.shown << error;
                    break;
                }
                case Way::kSaveProject:
                    dialogs.fileNames = {project};
                    dialogs.buttons = {QStringLiteral("OK")};
                    saveProject->trigger();
                    break;
                case Way::kQuitsSave:
                case Way::kSessionQuitsYes:
                    // The project's question has Save, the session file's Yes.
                    dialogs.buttons = {QString::fromLatin1(way.way == Way::kQuitsSave ? "Save" : "Yes"),
                                       QStringLiteral("OK")};
                    quit->trigger();
                    EXPECT_EQ(window->isVisible(), fails) << "a failed save keeps the program running";
                    if (!window->isVisible())
                        window->show();
                    break;
                case Way::kSaveSession: saveSession->trigger(); break;
                case Way::kLibrarySave: clickFileKey(this->library, "cOnOffButton23"); break; // SAVE
                case Way::kLibraryQuitsYes:
                    // Yes for the file, the failure's box if any, and Cancel for the session.
                    dialogs.buttons = {QStringLiteral("Yes")};
                    if (fails)
                        dialogs.buttons.push_back(QStringLiteral("OK"));
                    dialogs.buttons.push_back(QStringLiteral("Cancel"));
                    quit->trigger();
                    EXPECT_TRUE(window->isVisible());
                    break;
                }
                QCoreApplication::processEvents();
                boxes = dialogs.shown;
            }
            if (fails) {
                if (place == Place::kUnwritable)
                    EXPECT_EQ(contentsOf(saved), before) << "the file as it was";
                else
                    EXPECT_FALSE(QFileInfo(saved).isFile());
                EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const QString& text) {
                    return text.startsWith(QLatin1String("Could not"));
                })) << boxes.join(QLatin1Char('|')).toStdString();
            } else {
                EXPECT_NE(contentsOf(saved), before) << boxes.join(QLatin1Char('|')).toStdString();
            }
            if (!library)
                EXPECT_EQ(host->isEditorModified(), fails);

            // Quit asks about what the failed save left changed, and about nothing that was saved.
            if (!library && !fails)
                changeTheSessionAtTheConsole(*host, faderValue += 10);
            {
                // Gone before the file is let go: it would answer the CLOSE key's question too.
                // After a failed save, Yes to the session file's question asks where to save, as
                // Save Session then does; the dialog is cancelled.
                const bool askedWhere = sessionFile && fails;
                ShownDialogs asked;
                asked.buttons = {QString::fromLatin1(askedWhere ? "Yes" : "Cancel")};
                quit->trigger();
                ASSERT_TRUE(window->isVisible());
                ASSERT_FALSE(asked.boxes().isEmpty())
                    << asked.shown.join(QLatin1Char('|')).toStdString() << host->isEditorModified();
                const bool fileAsked = asked.boxes().constFirst().startsWith(QStringLiteral("Save changes"));
                EXPECT_EQ(fileAsked, (library && fails) || sessionFile)
                    << asked.boxes().join(QLatin1Char('|')).toStdString();
                if (sessionFile) {
                    EXPECT_EQ(asked.boxes().constFirst().toStdString(),
                              QStringLiteral("Save changes to %1?").arg(saved).toStdString())
                        << "the file it was saved into, or was to be";
                    EXPECT_EQ(asked.files().size(), askedWhere ? 1 : 0)
                        << asked.shown.join(QLatin1Char('|')).toStdString();
                } else if (!library) {
                    EXPECT_TRUE(asked.boxes().constFirst().contains(QStringLiteral("session has changed")))
                        << asked.boxes().join(QLatin1Char('|')).toStdString();
                }
            }

            // What is left changed is let go, so that the next case starts from a saved session, a
            // project's, which no session file holds.
            locked.reset();
            if (library) {
                ShownDialogs letGo;
                letGo.buttons = {QStringLiteral("No")};
                clickFileKey(this->library, "cOnOffButton22"); // CLOSE
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(host->saveProject(path("between.krproj")), S_OK);
        }
    }
    if (!canLock)
        GTEST_SKIP() << "the rows of an unwritable folder were left out: neither an immutable (chattr +i) nor a "
                        "read-only folder can be made here";
}

// A synchronisation leaves the session changed only where the user could lose something: a
// transmit, completed or cancelled, changes nothing in it, and the console's answers that repeat
// what it sent are no change; a fader moved at the console while it runs is one. A receive with
// no project open brings what the console holds, as the start-up's does, and nothing else: a
// change of the session's own options stays asked about. Changes nobody saved stay asked about,
// and so does a receive over a saved project that brings what the project does not hold.
TEST_F(SessionCloseHost, ASynchronisationIsAskedAboutOnlyWhereTheUserCouldLoseSomething)
{
    ASSERT_NE(startHostWindow(), nullptr);
    QAction* saveProject = menuItem(window->menuBar(), QStringLiteral("&Project"), QStringLiteral("&Save Project..."));
    QAction* saveSessionAs = menuItem(window->menuBar(), QStringLiteral("&File"), QStringLiteral("Save Session As..."));
    ASSERT_TRUE(saveProject && saveSessionAs);
    constexpr uint32_t kDawPortNumber = 1; // kMIDIDawCtrlPortNum
    // kUnheardChange: a value the console holds otherwise, which it did not report.
    // kProjectBesideAnotherConsole: a project saved here, opened beside a console whose DAW port
    // is another.
    enum class Before { kNothing, kConsoleChange, kOptionChange, kUnheardChange, kProjectBesideAnotherConsole };
    struct Case
    {
        const char* what;
        bool projectSaved;
        bool sessionSaved;
        Before before;
        bool toConsole;
        bool cancel;
        bool changeDuring; // a fader moved at the console once half the transfer is done
        bool asks;
        bool page = false; // the page's Re-Synchronize..., for the current memory, not the host's
        bool cancelLate = false; // the cancel comes at the transfer's last step, not at its first
    };
    // The session's own file and the saved project come last: nothing in the window takes them
    // back.
    const Case kCases[] = {
        {"a receive, no project, nothing changed", false, false, Before::kNothing, false, false, false, false},
        {"a receive, no project, a change at the console before", false, false, Before::kConsoleChange, false, false,
         false, false},
        {"a receive, no project, an option changed before", false, false, Before::kOptionChange, false, false, false,
         true},
        {"a receive cancelled, no project, nothing changed", false, false, Before::kNothing, false, true, false, false},
        {"a receive cancelled after a change no project holds", false, false, Before::kConsoleChange, false, true,
         false, true},
        {"a receive cancelled after it brought a value the console held otherwise, nothing changed before", false,
         false, Before::kUnheardChange, false, true, false, false, false, true},
        {"a transmit, nothing changed", false, false, Before::kNothing, true, false, false, false},
        {"a transmit with a fader moved at the console in its middle", false, false, Before::kNothing, true, false,
         true, true},
        {"a transmit cancelled, nothing changed", false, false, Before::kNothing, true, true, false, false},
        {"a transmit cancelled after a change no project holds", false, false, Before::kConsoleChange, true, true,
         false, true},
        {"the page's transmit, nothing changed", false, false, Before::kNothing, true, false, false, false, true},
        {"the page's receive, nothing the console holds otherwise", false, false, Before::kNothing, false, false,
         false, false, true},
        {"the page's receive of a value the console holds otherwise", false, false, Before::kUnheardChange, false,
         false, false, true, true},
        {"a receive after a change to a session saved in its own file", false, true, Before::kConsoleChange, false,
         false, false, true},
        {"a receive over a saved project the console holds as saved", true, false, Before::kNothing, false, false,
         false, false},
        {"a receive over that project of a value the console holds otherwise", false, false, Before::kUnheardChange,
         false, false, false, true},
        {"a project saved beside another console, then a transmit", false, false,
         Before::kProjectBesideAnotherConsole, true, false, false, false},
    };
    int value = 200;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Before the saves: the session is taken for unchanged, and no session file holds it then.
        markSessionUnchanged(*host);
        if (c.projectSaved) {
            ShownDialogs dialogs;
            dialogs.fileNames = {path("held")};
            saveProject->trigger();
            ASSERT_TRUE(QFile::exists(path("held.krproj"))) << dialogs.shown.join(QLatin1Char('|')).toStdString();
        }
        if (c.sessionSaved) {
            ShownDialogs dialogs;
            dialogs.fileNames = {path("own")};
            saveSessionAs->trigger();
            ASSERT_EQ(QDir(dir.path()).entryList({QStringLiteral("own.*")}, QDir::Files).size(), 1)
                << dialogs.shown.join(QLatin1Char('|')).toStdString();
        }
        if (c.before == Before::kConsoleChange)
            changeTheSessionAtTheConsole(*host, value += 10);
        if (c.before == Before::kUnheardChange) {
            host->emulator().withMemory([&](CMixerMemory& memory) {
                memory.element(kInputFader)->setValueCore(11, 0, value += 10, kFlagsAll);
            });
        }
        if (c.before == Before::kProjectBesideAnotherConsole) {
            QString error;
            ASSERT_EQ(host->saveProject(path("beside.krproj"), &error), S_OK) << error.toStdString();
            host->emulator().withMemory([&](CMixerMemory& memory) {
                CElement* port = memory.element(kSetupDawCtrlPort);
                port->setValueCore(0, kDawPortNumber, port->getValue(0, kDawPortNumber) + 1, kFlagsAll);
            });
            ASSERT_TRUE(window->openProjectFile(path("beside.krproj")));
            ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
            QCoreApplication::processEvents();
            ASSERT_FALSE(host->isEditorModified());
        }
        if (c.before == Before::kOptionChange) {
            switchStoreConfirmation(*window);
            ASSERT_TRUE(host->isEditorModified());
        }
        ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
        long result = S_OK;
        bool changedDuring = false;
        {
            // A cancel from the first report of the transfer, which shows its progress.
            OnProgressShown canceller([&] { host->cancelSynchronization(); });
            if (c.cancel && !c.cancelLate)
                qApp->installEventFilter(&canceller);
            // From the transfer's first report the console answers at four times MIDI's rate, so
            // that a look of the timer below comes between the half way and the end even on a
            // busy machine, where the unlimited wire let a starved GUI thread see the transfer end
            // before it saw the half way.
            OnProgressShown slowerFromTheStart(
                [&] { host->emulator().setWireRate(4 * CConsoleWire::kDinMidiBytesPerSecond); });
            if (c.cancelLate)
                qApp->installEventFilter(&slowerFromTheStart);
            // A late cancel comes two thirds in, once the items that carry the faders are in.
            bool cancelledLate = false;
            bool slowedLate = false;
            QTimer middle;
            QObject::connect(&middle, &QTimer::timeout, [&] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* progress = qobject_cast<QProgressDialog*>(top);
                    if (!progress || !progress->isVisible())
                        continue;
                    // Past half way the console answers at MIDI rate, so that the rest of the
                    // transfer cannot end between two looks of this timer on a busy machine.
                    if (c.cancelLate && !slowedLate && progress->value() >= progress->maximum() / 2) {
                        slowedLate = true;
                        host->emulator().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
                    }
                    if (c.cancelLate && !cancelledLate && progress->value() >= progress->maximum() * 2 / 3) {
                        cancelledLate = true;
                        host->cancelSynchronization();
                    }
                    if (!c.changeDuring || changedDuring || progress->value() < progress->maximum() / 2)
                        continue;
                    changedDuring = true;
                    ASSERT_EQ(host->emulator().setValueAtConsole(kInputFader, 0, 9, value += 10), kStatusOk);
                }
            });
            if (c.changeDuring || c.cancelLate)
                middle.start(5);
            ShownDialogs dialogs;
            if (c.page) {
                QAction* resync =
                    menuItem(window->menuBar(), QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize..."));
                ASSERT_NE(resync, nullptr);
                // The menu sets its items' states as it shows.
                emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
                dialogs.directions = {c.toConsole ? QStringLiteral("PC -> Console") : QStringLiteral("Console -> PC")};
                dialogs.allLibraries = false;
                resync->trigger();
                EXPECT_TRUE(dialogs.boxes().isEmpty()) << dialogs.shown.join(QLatin1Char('|')).toStdString();
            } else {
                result = window->synchronizeWithProgress(c.toConsole, false);
            }
        }
        host->emulator().setWireRate(0);
        ASSERT_EQ(result != S_OK, c.cancel) << std::hex << result;
        ASSERT_EQ(changedDuring, c.changeDuring);
        ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
        QCoreApplication::processEvents();
        ShownDialogs asked;
        asked.buttons = {QStringLiteral("Cancel")};
        EXPECT_EQ(window->mayClose(), !c.asks);
        EXPECT_EQ(asked.boxes().size(), c.asks ? 1 : 0) << asked.boxes().join(QLatin1Char('|')).toStdString();
    }
}

// A receive that did not finish leaves the session where it was kept: a session file that held it
// still does, so that File > Save Session writes that file without asking where and Quit asks
// about that file, as after a receive that finished.
TEST_F(SessionCloseHost, AnUnfinishedReceiveKeepsTheSessionFileThatHoldsTheSession)
{
    ASSERT_NE(startHostWindow(), nullptr);
    const QString file = saveIntoItsOwnFile();
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(host->isEditorModified());
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
    {
        OnProgressShown canceller([&] { host->cancelSynchronization(); });
        qApp->installEventFilter(&canceller);
        ShownDialogs dialogs;
        ASSERT_NE(window->synchronizeWithProgress(false, false), S_OK);
        qApp->removeEventFilter(&canceller);
    }
    ASSERT_TRUE(host->services()->waitForIdle(std::chrono::seconds(5)));
    QCoreApplication::processEvents();

    changeTheSessionAtTheConsole(*host, 345);
    expectSaveSessionWritesItsFile(file);
    changeTheSessionAtTheConsole(*host, 367);
    const QByteArray saved = contentsOf(file);
    {
        ShownDialogs dialogs;
        dialogs.buttons = {QStringLiteral("Cancel")};
        quit->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.boxes().join(QLatin1Char('|')).toStdString(),
                  QStringLiteral("Save changes to %1?").arg(file).toStdString());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(contentsOf(file), saved);
    }
}
