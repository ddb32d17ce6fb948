#include "emulator/CConsoleEmulator.h"
#include "hostapp/CAlsaPorts.h"
#include "hostapp/CHostProgress.h"
#include "hostapp/CHostWindow.h"
#include "hostapp/CStandInHost.h"
#include "hostapp/HostCommandLine.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "platform/host/CAppServer.h"
#include "platform/win/WinRegistry.h"
#include "platform/win/WinWindow.h"
#include "tests/support/ConsoleItems.h"
#include "tests/support/DamagingContainer.h"
#include "tests/support/MenuItems.h"
#include "tests/support/SyncCoverage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class StandInHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv(WinRegistry::kFileVariable, QFile::encodeName(dir.filePath(QStringLiteral("registry.json"))));
    }
    void TearDown() override { qunsetenv(WinRegistry::kFileVariable); }

    static CStandInHost::Options quiet()
    {
        CStandInHost::Options options;
        options.alsaPorts = false;
        options.emulatorHeartbeat = false;
        return options;
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Every load ends by deriving the sampling rate from the console setup, which a fresh
    // editor's factory rate need not match, and recalls the project's current scene, which
    // takes the group level snapshots from the faders: one load, so that loads change no more.
    void settle(CStandInHost& host)
    {
        ASSERT_EQ(host.saveProject(path("settle.krproj")), S_OK);
        ASSERT_EQ(host.openProject(path("settle.krproj")), S_OK);
    }

    QTemporaryDir dir;
};

// The host's synchronise command with a progress handler; what the host shows of the result.
HRESULT synchronize(CStandInHost& host, bool toConsole, int option, QString* shown = nullptr)
{
    auto* progress = new CHostProgress({});
    const HRESULT result = host.synchronize(toConsole, option, progress);
    if (shown)
        *shown = progress->resultText(result);
    progress->Release();
    return result;
}

// What a transmit gives the console back: every item and cell but its undo (a transmit's clears
// move the console's undo, which the editor then takes) and the prologue's cells (the console's
// own, only ever asked for).
ConsoleSyncState transmittedState(CConsoleEmulator& console)
{
    ConsoleSyncState state = consoleSyncState(console, true);
    std::erase_if(state.items, [](const auto& entry) { return entry.first.second == kUndoItem; });
    const auto inPrologue = [](const SyncCell& cell) {
        return std::ranges::any_of(kPrologueTable, [&cell](const TSyncTableEntry& entry) {
            return entry.element == cell.element && (entry.param == kAllCells || entry.param == cell.param)
                && (entry.channel == kAllCells || entry.channel == cell.channel);
        });
    };
    std::erase_if(state.cells, [&inPrologue](const auto& cell) { return inPrologue(cell.first); });
    return state;
}

constexpr int kOptionAll = 0;
constexpr int kOptionCurrent = 1;

} // namespace

TEST_F(StandInHost, StartsWithTheEmulatorAloneAndConnectsTheEditor)
{
    CStandInHost host(quiet());
    QString error;
    ASSERT_TRUE(host.start(&error)) << error.toStdString();
    EXPECT_TRUE(host.isConnected());
    EXPECT_EQ(host.portList(),
              (QStringList{QStringLiteral("input: KR7310 console emulator"),
                           QStringLiteral("output: KR7310 console emulator")}));
    EXPECT_NE(host.page(), nullptr) << "the page comes from its own class factory";
    EXPECT_TRUE(host.services()->isPortOpen(host.emulatorPorts().input)) << "the emulator is chosen by default";
    EXPECT_TRUE(host.services()->isPortOpen(host.emulatorPorts().output));
    host.stop();
    EXPECT_FALSE(host.isConnected());
}

// The host's menus and the page's menus share one menu bar: every title appears once.
TEST_F(StandInHost, TheHostWindowsMenuBarNamesEachMenuOnce)
{
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    window.show();
    ASSERT_EQ(host.activatePage(handleOf(&window)), S_OK);
    QStringList titles;
    for (QAction* top : window.menuBar()->actions())
        titles << top->text();
    EXPECT_TRUE(titles.contains(QStringLiteral("&Project")));
    EXPECT_TRUE(titles.contains(QStringLiteral("&File")));
    EXPECT_EQ(titles.removeDuplicates(), 0) << titles.join(QLatin1Char('|')).toStdString();
    host.deactivatePage();
    host.stop();
}

TEST_F(StandInHost, TheConsoleMenuRunsTheEmulatorsTransportAndMovesItsMeters)
{
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    QMenu* console = topMenu(window.menuBar(), QStringLiteral("&Console"));
    ASSERT_NE(console, nullptr);
    const auto item = [console](const char* text) -> QAction* {
        for (QAction* action : console->actions())
            if (action->text() == QLatin1String(text))
                return action;
        return nullptr;
    };
    QAction* transport = item("Transport &Running");
    QAction* zero = item("Return to &Zero");
    QAction* moving = item("&Moving Meters");
    ASSERT_TRUE(transport && zero && moving);

    // The menu shows the emulator's state as it opens.
    host.emulator().setMeterSignal(CConsoleEmulator::MeterSignal::kMoving);
    emit console->aboutToShow();
    EXPECT_FALSE(transport->isChecked());
    EXPECT_TRUE(moving->isChecked());

    transport->trigger();
    EXPECT_TRUE(host.emulator().transportRunning());
    moving->trigger();
    EXPECT_EQ(host.emulator().meterSignal(), CConsoleEmulator::MeterSignal::kStill);
    transport->trigger();
    EXPECT_FALSE(host.emulator().transportRunning());
    host.emulator().locateTransport(5'000'000);
    zero->trigger();
    EXPECT_EQ(host.emulator().transportPosition(), 0);
    host.stop();
}

TEST_F(StandInHost, TheCommandLineChoosesTheEmulatorsMetersAndTransport)
{
    struct Case
    {
        const char* what;
        QStringList arguments;
        std::optional<int> exit;
        bool moving, transport;
    };
    const Case kCases[] = {
        {"by default the meters move and the transport stands", {}, std::nullopt, true, false},
        {"still meters", {QStringLiteral("--meters"), QStringLiteral("still")}, std::nullopt, false, false},
        {"a running transport", {QStringLiteral("--transport")}, std::nullopt, true, true},
        {"an unknown signal", {QStringLiteral("--meters"), QStringLiteral("loud")}, 2, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        HostCommandLine line;
        EXPECT_EQ(HostCommandLine::parse(QStringList{QStringLiteral("kr7310-host")} + c.arguments, line), c.exit);
        if (c.exit)
            continue;
        EXPECT_EQ(line.movingMeters, c.moving);
        EXPECT_EQ(line.runTransport, c.transport);
    }
}

// An option given twice with two values would leave one of them undone without a word: the
// command line refuses it, in one line, and takes an option repeated with the same value.
TEST_F(StandInHost, AnOptionGivenTwiceWithAnotherValueIsRefused)
{
    struct Case
    {
        const char* what;
        QStringList arguments;
        std::optional<int> exit;
    };
    const Case kCases[] = {
        {"a receive and a transmit",
         {QStringLiteral("--sync"), QStringLiteral("receive"), QStringLiteral("--sync"), QStringLiteral("transmit")}, 2},
        {"two projects to open", {QStringLiteral("--open"), path("a.krproj"), QStringLiteral("--open"), path("b.krproj")}, 2},
        {"two meter signals", {QStringLiteral("--meters"), QStringLiteral("still"), QStringLiteral("--meters=moving")}, 2},
        {"the same receive twice",
         {QStringLiteral("--sync"), QStringLiteral("receive"), QStringLiteral("--sync"), QStringLiteral("receive")},
         std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        HostCommandLine line;
        EXPECT_EQ(HostCommandLine::parse(QStringList{QStringLiteral("kr7310-host"), QStringLiteral("--headless")} + c.arguments,
                                         line),
                  c.exit);
    }

    QProcess run;
    run.start(QStringLiteral(KR_HOST_PROGRAM),
              {QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--registry"),
               path("twice-registry.json"), QStringLiteral("--sync"), QStringLiteral("receive"), QStringLiteral("--sync"),
               QStringLiteral("transmit")});
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitCode(), 2);
    // The toolkit may say a word of its own first.
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(err.endsWith(QStringLiteral("\n--sync is given more than once, as receive and as transmit: give it once.\n"))
                || err == QStringLiteral("--sync is given more than once, as receive and as transmit: give it once.\n"))
        << err.toStdString();
    EXPECT_TRUE(run.readAllStandardOutput().isEmpty()) << "nothing was run";
}

TEST_F(StandInHost, AProjectSavedAndReopenedRestoresTheEditorsSession)
{
    {
        CStandInHost host(quiet());
        ASSERT_TRUE(host.start(nullptr));
        // Changes made at the console reach the editor's memory over the emulator's ports.
        for (uint32_t channel = 0; channel < 48; ++channel)
            ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, channel, int32_t(100 + 10 * channel)),
                      kStatusOk);
        ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
        settle(host);
        ASSERT_EQ(host.saveProject(path("first.krproj")), S_OK);
    }
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    ASSERT_EQ(host.saveProject(path("fresh.krproj")), S_OK);
    QString error;
    ASSERT_EQ(host.openProject(path("first.krproj"), &error), S_OK) << error.toStdString();
    ASSERT_EQ(host.saveProject(path("again.krproj")), S_OK);
    EXPECT_NE(readAll(path("fresh.krproj")), readAll(path("first.krproj"))) << "the console's changes were saved";
    EXPECT_EQ(readAll(path("again.krproj")), readAll(path("first.krproj")))
        << "the session and the port choice came back";
}

// A project opened over a running editor is the whole session it holds: library entries the
// editor had and the project does not are gone, as after File > Open Session, and those the
// project holds come back.
TEST_F(StandInHost, AProjectOpenedOverARunningEditorLeavesNoLibraryEntryItDoesNotHold)
{
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    // Scenes stored at the console, which the editor repeats on its copy.
    const auto storeAtConsole = [&host](int scene) {
        ASSERT_EQ(host.emulator().libraryFunctionAtConsole(
                      {NS_Sysex::kFunctionStore, kLibraryScene, NS_Sysex::libraryItemToWire(kLibraryScene, scene), 0}),
                  kStatusOk);
        ASSERT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
    };
    ASSERT_NO_FATAL_FAILURE(storeAtConsole(3));
    ASSERT_NO_FATAL_FAILURE(settle(host));
    ASSERT_EQ(host.saveProject(path("scene3.krproj")), S_OK);
    for (const int scene : {5, 12, 40})
        ASSERT_NO_FATAL_FAILURE(storeAtConsole(scene));
    ASSERT_EQ(host.saveProject(path("more.krproj")), S_OK);
    ASSERT_NE(readAll(path("more.krproj")), readAll(path("scene3.krproj")));

    QString error;
    ASSERT_EQ(host.openProject(path("scene3.krproj"), &error), S_OK) << error.toStdString();
    ASSERT_EQ(host.saveProject(path("again.krproj")), S_OK);
    EXPECT_EQ(readAll(path("again.krproj")), readAll(path("scene3.krproj")))
        << "scenes 5, 12 and 40 are not the opened project's";
}

// The project named with --save: a name without a suffix gets the project suffix, as the save
// dialog gives it; any other name is written as it stands; a name of a folder (one that exists,
// or any that ends in "/") is refused, and nothing is written beside it.
TEST_F(StandInHost, TheCommandLineSavesAProjectUnderTheNameGivenWithItsSuffixWhereItHasNone)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("v1.2")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("shows")));
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    struct Case
    {
        const char* what;
        const char* given;
        const char* written; // nullptr: refused
    };
    const Case kCases[] = {
        {"a name without a suffix", "show", "show.krproj"},
        {"a name with a suffix of its own", "show.v2", "show.v2"},
        {"a folder with a dot in its name", "v1.2/show", "v1.2/show.krproj"},
        {"a name that starts with a dot", ".hidden", ".hidden"},
        {"a folder that exists", "shows", nullptr},
        {"a name that ends in a slash", "out/", nullptr},
        {"a folder that exists, with a slash", "shows/", nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        HostCommandLine options;
        ASSERT_EQ(HostCommandLine::parse({QStringLiteral("kr7310-host"), QStringLiteral("--headless"),
                                          QStringLiteral("--save"), path(c.given)},
                                         options),
                  std::nullopt);
        QString error;
        const HRESULT saved = host.saveProject(options.savePath, &error);
        if (c.written) {
            EXPECT_EQ(saved, S_OK) << error.toStdString();
            EXPECT_EQ(options.savePath, path(c.written));
            EXPECT_TRUE(readAll(path(c.written)).startsWith(CStandInHost::kProjectMagic));
        } else {
            EXPECT_TRUE(FAILED(saved));
            EXPECT_TRUE(error.contains(QStringLiteral("folder"))) << error.toStdString();
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
            EXPECT_TRUE(QDir(path("shows")).isEmpty());
        }
    }
}

TEST_F(StandInHost, AFileThatIsNoProjectOfThisEditorIsRefused)
{
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    settle(host);
    ASSERT_EQ(host.saveProject(path("before.krproj")), S_OK);
    struct Case
    {
        const char* what;
        QByteArray contents;
    };
    const QByteArray project = readAll(path("before.krproj"));
    const Case cases[] = {
        {"not a project", QByteArray("hello")},
        {"another class", QByteArray("KRHPROJ1{00000000-0000-0000-0000-000000000000}") + project.mid(46)},
        {"cut short", project.left(project.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path("bad.krproj"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        QString error;
        EXPECT_TRUE(FAILED(host.openProject(path("bad.krproj"), &error)));
        EXPECT_FALSE(error.isEmpty());
    }
    ASSERT_EQ(host.saveProject(path("after.krproj")), S_OK);
    EXPECT_EQ(readAll(path("after.krproj")), project) << "the session stayed as it was";
    EXPECT_TRUE(FAILED(host.saveProject(dir.filePath(QStringLiteral("no/such/folder/x.krproj")))));
}

TEST_F(StandInHost, HelpAndHeadlessRunsAnswerWithoutADisplay)
{
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(QLatin1String(name));
    struct Case
    {
        const char* what;
        QStringList arguments;
        int exitCode;
        const char* says; // on standard output, else on standard error
        const char* display = nullptr; // a display named, with no server behind it
    };
    const Case cases[] = {
        {"help", {QStringLiteral("--help")}, 0, "--headless"},
        {"headless run",
         {QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--registry"),
          path("nodisplay-registry.json")},
         0,
         "connected"},
        {"headless run with a display named that has gone",
         {QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--registry"),
          path("nodisplay-registry.json")},
         0,
         "connected",
         ":7319"},
        {"headless run with a display named and the toolkit's own options",
         {QStringLiteral("--headless"), QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-reverse"),
          QStringLiteral("--no-alsa"), QStringLiteral("--registry"), path("nodisplay-registry.json")},
         0,
         "connected",
         ":7319"},
        {"window asked for", {QStringLiteral("--no-alsa")}, 1, "No display"},
        {"option misspelt", {QStringLiteral("--headless"), QStringLiteral("--sync"), QStringLiteral("sideways")}, 2,
         "--sync takes receive or transmit"},
        {"picture of the window",
         {QStringLiteral("--no-alsa"), QStringLiteral("--registry"), path("nodisplay-registry.json"),
          QStringLiteral("--screenshot"), path("nodisplay.png")},
         0,
         "first paint after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess host;
        QProcessEnvironment environment = noDisplay;
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), QLatin1String(c.display));
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(KR_HOST_PROGRAM), c.arguments);
        ASSERT_TRUE(host.waitForFinished(30000));
        const QString out = QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError());
        EXPECT_EQ(host.exitCode(), c.exitCode) << out.toStdString();
        EXPECT_TRUE(out.contains(QLatin1String(c.says))) << out.toStdString();
    }
}

// Without a sequencer the host starts with the emulator alone and says so in one plain line,
// not in the MIDI library's own error texts.
TEST_F(StandInHost, WithoutASequencerItSaysOnceThatOnlyTheEmulatorIsOffered)
{
    if (QFileInfo::exists(QString::fromLatin1(kSequencerDevice)))
        GTEST_SKIP() << "this machine has a sequencer";
    QProcess host;
    host.start(QStringLiteral(KR_HOST_PROGRAM),
               {QStringLiteral("--headless"), QStringLiteral("--registry"), path("alsa-registry.json")});
    ASSERT_TRUE(host.waitForFinished(30000));
    const QString err = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(err.count(QLatin1String(kNoSequencerText)), 1) << err.toStdString();
    for (const char* raw : {"snd/seq", "MidiInAlsa", "MidiOutAlsa", "ALSA lib"})
        EXPECT_FALSE(err.contains(QLatin1String(raw))) << err.toStdString();
    EXPECT_TRUE(discoverAlsaPorts().empty());
}

// A project whose session holds one item its store would refuse is refused whole: none of its
// other items, options or windows are taken.
TEST_F(StandInHost, AProjectWithOneDamagedItemIsRefusedWholeAndTheSessionStays)
{
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    settle(host);
    ASSERT_EQ(host.saveProject(path("before.krproj")), S_OK);
    const QByteArray before = readAll(path("before.krproj"));

    // Another session's project (a fader moved), written whole and with its first item damaged:
    // the editor's project stream behind the host's header.
    const auto writeProject = [&](const char* name, size_t damagedRecord) {
        QByteArray session;
        CAppServer::Instance();
        {
            std::unique_ptr<TMemAPI> other(createMemAPI(nullptr));
            DamagingContainer damaging;
            damaging.target = damagedRecord;
            other->setRecordContainer(&damaging);
            other->setValue(kInputFader, 0, 3, 700, TMemAPIBasic::allCellFlags(), 0);
            QBuffer buffer(&session);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            pinSessionStreamVersion(out);
            EXPECT_EQ(other->writeDocument(out, TMemAPIBasic::kDocumentProject), S_OK);
        }
        CAppServer::release();
        constexpr int kHostHeaderBytes = 8 + 38;
        uchar length[4];
        qToBigEndian<quint32>(quint32(session.size()), length);
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before.left(kHostHeaderBytes) + QByteArray(reinterpret_cast<const char*>(length), 4) + session);
    };
    writeProject("damaged.krproj", 0);
    writeProject("whole.krproj", std::numeric_limits<size_t>::max());

    QString error;
    EXPECT_TRUE(FAILED(host.openProject(path("damaged.krproj"), &error)));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(host.saveProject(path("after.krproj")), S_OK);
    EXPECT_EQ(readAll(path("after.krproj")), before) << "the session stayed as it was";
    EXPECT_EQ(host.openProject(path("whole.krproj")), S_OK);
    ASSERT_EQ(host.saveProject(path("taken.krproj")), S_OK);
    EXPECT_NE(readAll(path("taken.krproj")), before) << "the whole project was taken";
}

TEST_F(StandInHost, TheCommandLineListsItsOptionsAndRunsWithoutAWindow)
{
    QProcess help;
    help.start(QStringLiteral(KR_HOST_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(help.waitForFinished(30000));
    EXPECT_EQ(help.exitCode(), 0);
    const QString options = QString::fromUtf8(help.readAllStandardOutput());
    for (const char* option : {"--headless", "--module", "--registry", "--open", "--save", "--sync", "--no-alsa"})
        EXPECT_TRUE(options.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(options.simplified().contains(QStringLiteral("Each option is taken once"))) << options.toStdString();

    const QStringList common{QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--registry"),
                             path("cli-registry.json")};
    QProcess first;
    first.start(QStringLiteral(KR_HOST_PROGRAM), common + QStringList{QStringLiteral("--save"), path("cli.krproj")});
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    const QString steps = QString::fromUtf8(first.readAllStandardOutput());
    EXPECT_TRUE(steps.contains(QStringLiteral("connected")));
    EXPECT_TRUE(QFile::exists(path("cli.krproj")));

    QProcess second;
    second.start(
        QStringLiteral(KR_HOST_PROGRAM),
        common
            + QStringList{QStringLiteral("--open"), path("cli.krproj"), QStringLiteral("--save"), path("cli2.krproj")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    QProcess wrong;
    wrong.start(QStringLiteral(KR_HOST_PROGRAM),
                {QStringLiteral("--headless"), QStringLiteral("--sync"), QStringLiteral("sideways")});
    ASSERT_TRUE(wrong.waitForFinished(30000));
    EXPECT_EQ(wrong.exitCode(), 2);
}

// A run that could not do what its command line asks says why on standard error and ends with
// a code that is not 0, before it starts anything.
TEST_F(StandInHost, ARunThatCannotDoWhatItIsAskedSaysWhyAndFails)
{
    QFile plainFile(path("plain.txt"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool lockedIsLocked = !QFileInfo(path("locked")).isWritable(); // not for root
    const QStringList common{QStringLiteral("--no-alsa"), QStringLiteral("--registry"), path("refused-registry.json")};
    struct Case
    {
        const char* what;
        QStringList arguments;
        const char* says;
        bool applies = true;
    };
    const Case cases[] = {
        {"a save to an empty name",
         {QStringLiteral("--headless"), QStringLiteral("--save"), QString()},
         "--save needs a file name"},
        {"an open of an empty name",
         {QStringLiteral("--headless"), QStringLiteral("--open"), QString()},
         "--open needs a file name"},
        {"a picture of an empty name", {QStringLiteral("--screenshot"), QString()}, "--screenshot needs a file name"},
        {"a picture without a window",
         {QStringLiteral("--headless"), QStringLiteral("--screenshot"), path("p.png")},
         "--screenshot takes a picture of the window, and --headless runs without one"},
        {"a picture into a folder that does not exist",
         {QStringLiteral("--screenshot"), path("no/such/folder/p.png")},
         "does not exist"},
        {"a picture into a folder that is a file",
         {QStringLiteral("--screenshot"), path("plain.txt/p.png")},
         "is not a folder"},
        {"a picture whose name ends in no format",
         {QStringLiteral("--screenshot"), path("out")},
         "ends in no picture format"},
        {"a picture into a folder that cannot be written to",
         {QStringLiteral("--screenshot"), path("locked/p.png")},
         "cannot be written to",
         lockedIsLocked},
        {"an option the program does not know", {QStringLiteral("--headless"), QStringLiteral("--colour")}, "colour"},
        {"a direction that is none",
         {QStringLiteral("--headless"), QStringLiteral("--sync"), QStringLiteral("sideways")},
         "--sync takes receive or transmit"},
        {"a meter signal that is none",
         {QStringLiteral("--headless"), QStringLiteral("--meters"), QStringLiteral("loud")},
         "--meters takes moving or still"},
        {"the same option twice",
         {QStringLiteral("--headless"), QStringLiteral("--sync-option"), QStringLiteral("all"),
          QStringLiteral("--sync-option"), QStringLiteral("current")},
         "give it once"},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.applies)
            continue;
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(KR_HOST_PROGRAM), common + c.arguments);
        ASSERT_TRUE(run.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(run.readAllStandardError());
        EXPECT_EQ(run.exitCode(), 2) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String(c.says))) << err.toStdString();
        // A sentence, as the run's failed opens and saves say theirs.
        EXPECT_TRUE(err.endsWith(QStringLiteral(".\n"))) << err.toStdString();
        EXPECT_FALSE(QString::fromLocal8Bit(run.readAllStandardOutput()).contains(QStringLiteral("connected")))
            << "it started nothing";
    }
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Through the host's own synchronise command, against a freshly started emulator that holds
// items and cells of its own, both options in both directions end with 0. The receive makes the
// editor hold the console's memory: when the console is reset behind the editor's back, the
// transmit gives it all back.
TEST_F(StandInHost, SynchronisesWithAFreshEmulatorInBothDirectionsForBothOptions)
{
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    CConsoleEmulator& console = host.emulator();
    console.withStores([](CMixerMemory& memory, CAutomixLibrary& automix) {
        fillConsoleLibraries(memory, automix);
        const std::vector<SyncCell> cells = synchronisedCells(memory);
        for (size_t i = 0; i < cells.size(); i += 5) {
            CElement* element = memory.element(uint32_t(cells[i].element));
            const auto p = uint32_t(cells[i].param);
            const auto c = uint32_t(cells[i].channel);
            const int32_t low = element->minValueFor(p, c);
            const int32_t high = element->maxValueFor(p, c);
            element->setValue(c, p, element->getValue(c, p) == high ? low : high, kFlagsAll);
        }
        const std::vector<uint8_t> take = automixTake(5000, "Console take    ", 3);
        ASSERT_EQ(automix.putCurrent(take.data(), uint32_t(take.size()), false), kStatusOk);
    });
    EXPECT_EQ(synchronize(host, false, kOptionCurrent), S_OK);
    EXPECT_EQ(synchronize(host, false, kOptionAll), S_OK);
    const ConsoleSyncState held = transmittedState(console);

    console.withStores([](CMixerMemory& memory, CAutomixLibrary& automix) {
        memory.resetAll();
        automix.clearAll();
    });
    ASSERT_FALSE(syncStateDifferences(held, transmittedState(console)).empty());
    QString shown;
    EXPECT_EQ(synchronize(host, true, kOptionCurrent, &shown), S_OK) << shown.toStdString();
    EXPECT_EQ(synchronize(host, true, kOptionAll, &shown), S_OK) << shown.toStdString();
    const std::vector<std::string> differ = syncStateDifferences(held, transmittedState(console));
    EXPECT_TRUE(differ.empty()) << differ.size() << " differ: " << ::testing::PrintToString(differ);
    EXPECT_EQ(console.bulkItemsRefused(), 0);
}

// A failed transfer says where it stopped, through the host's handler and on the command line;
// asked again once the console answers as it should, it goes through.
TEST_F(StandInHost, AFailedSynchronisationSaysWhereItStopped)
{
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    // A setup memory the editor cannot take: a layout variant no setup memory has.
    host.emulator().setBulkItem('S', 256, std::vector<uint8_t>(100, 0x11));
    QString shown;
    EXPECT_EQ(synchronize(host, false, kOptionCurrent, &shown), HRESULT(int16_t(kStatusBadLayout)));
    EXPECT_EQ(shown, QStringLiteral("0xfffffff7 (stopped at Setup Memory, item 256)"));
    host.emulator().setBulkItem('S', 256, {});
    EXPECT_EQ(synchronize(host, false, kOptionCurrent, &shown), S_OK);
    EXPECT_EQ(shown, QStringLiteral("0x00000000"));
}

// A failed transfer is told in words a user reads, the editor's own for a failed
// synchronisation and why for the codes known, with the code kept for support: never the bare
// code ("0x000005b4 (stopped at Configuring console: Prologue)" for a console that did not answer).
TEST_F(StandInHost, AFailedSynchronisationIsToldInWordsWithItsCodeKept)
{
    const QString cables = QStringLiteral("Synchronization failed.\n\nPlease ensure that your cables are connected.\n\n");
    CStandInHost host(quiet());
    ASSERT_TRUE(host.start(nullptr));
    struct Through
    {
        const char* what;
        std::function<void(CConsoleEmulator&, bool)> console; // makes the fault, or takes it back
        QString told;
    };
    const Through kThroughTheConsole[] = {
        {"a console that does not answer", [](CConsoleEmulator& c, bool on) { c.setSilent(on); },
         cables
             + QStringLiteral(
                 "The console did not answer in time: check that the Console Device ID in File > System Setup is the console's. Stopped at Configuring console: Prologue. "
                 "[code 0x000005b4]")},
        {"a setup memory the editor cannot take",
         [](CConsoleEmulator& c, bool on) {
             c.setBulkItem('S', 256, on ? std::vector<uint8_t>(100, 0x11) : std::vector<uint8_t>{});
         },
         cables
             + QStringLiteral("The editor could not take or read an item of the memory. Stopped at Setup Memory, "
                              "item 256. [code 0xfffffff7]")},
    };
    for (const Through& c : kThroughTheConsole) {
        SCOPED_TRACE(c.what);
        c.console(host.emulator(), true);
        auto* progress = new CHostProgress({});
        const HRESULT result = host.synchronize(false, kOptionCurrent, progress);
        c.console(host.emulator(), false);
        EXPECT_EQ(progress->failureText(result), c.told);
        progress->Release();
    }

    // Codes the emulator cannot make here: a full automix memory, values that kept changing, a
    // refused message, no port, a cancel.
    const std::pair<HRESULT, QString> kCodes[] = {
        {HRESULT(-15), QStringLiteral("Synchronization failed.\n\nNot enough Automix memory is available on the console.\n"
                                      "Please clear some Automix data in the Library window and try again.\n\n"
                                      "Stopped at Automix, item 256. [code 0xfffffff1]")},
        {HRESULT(-0x10010),
         QStringLiteral("Synchronization failed.\n\nThe console's values kept changing while the editor read them.\n"
                        "Please ensure that your cables are connected and sound, leave the console's controls alone "
                        "and try again.\n\nStopped at Automix, item 256. [code 0xfffefff0]")},
        {E_FAIL, cables + QStringLiteral("A message could not be sent to the console, or another transfer was running. "
                                         "Stopped at Automix, item 256. [code 0x80004005]")},
        {E_UNEXPECTED, cables + QStringLiteral("No MIDI port to the console is open. Stopped at Automix, item 256. "
                                               "[code 0x8000ffff]")},
        {E_ABORT, cables + QStringLiteral("The synchronisation was cancelled. Stopped at Automix, item 256. "
                                          "[code 0x80004004]")},
    };
    auto* progress = new CHostProgress({});
    progress->update(0, 3, 9, u"Automix, item 256");
    for (const auto& [code, told] : kCodes)
        EXPECT_EQ(progress->failureText(code), told);
    progress->Release();
}

// A run without a window tells how a synchronisation ended on standard output, and on standard
// error only what agrees with it: a cancel is said to be a cancel there too, never a cable fault.
TEST_F(StandInHost, AHeadlessSynchronisationTellsTheSameEndOnBothOutputs)
{
    struct Case
    {
        const char* what;
        HRESULT result;
        const char* sync;
        QString out;
        QString err; // empty: nothing on standard error
    };
    const Case kCases[] = {
        {"a receive that went through",
         S_OK,
         "receive",
         QStringLiteral("synchronize receive: The editor now holds the console's memory. [code 0x00000000]"),
         {}},
        {"a transmit that went through",
         S_OK,
         "transmit",
         QStringLiteral("synchronize transmit: The console now holds the editor's memory. [code 0x00000000]"),
         {}},
        {"a transfer cancelled by the editor", HRESULT(kTransferCancelled), "receive",
         QStringLiteral("synchronize receive: The synchronisation was cancelled. Stopped at Scene Memory, item 3. "
                        "[code 0x000004c7]"),
         QStringLiteral("synchronize receive: The synchronisation was cancelled. Stopped at Scene Memory, item 3. "
                        "[code 0x000004c7]")},
        {"a transfer aborted", E_ABORT, "transmit",
         QStringLiteral("synchronize transmit: The synchronisation was cancelled. Stopped at Scene Memory, item 3. "
                        "[code 0x80004004]"),
         QStringLiteral("synchronize transmit: The synchronisation was cancelled. Stopped at Scene Memory, item 3. "
                        "[code 0x80004004]")},
        {"a console that did not answer", HRESULT(kTransferTimedOut), "receive",
         QStringLiteral(
             "synchronize receive: Synchronization failed. Please ensure that your cables are connected. "
             "The console did not answer in time: check that the Console Device ID in File > System Setup is the console's. Stopped at Scene Memory, item 3. [code 0x000005b4]"),
         QStringLiteral(
             "synchronize failed: Synchronization failed. Please ensure that your cables are connected. "
             "The console did not answer in time: check that the Console Device ID in File > System Setup is the console's. Stopped at Scene Memory, item 3. [code 0x000005b4]")},
    };
    auto* progress = new CHostProgress({});
    progress->update(0, 3, 9, u"Scene Memory, item 3");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const HeadlessSyncLines lines = headlessSyncLines(*progress, c.result, QString::fromLatin1(c.sync));
        EXPECT_EQ(lines.out, c.out);
        EXPECT_EQ(lines.err, c.err);
    }
    progress->Release();
}

// A receive from the command line after opening a project replaces a session the console never
// had without asking: nobody is there to answer, and the command is the user's answer.
TEST_F(StandInHost, TheCommandLineSynchronisesWithTheEmulator)
{
    {
        CStandInHost host(quiet());
        ASSERT_TRUE(host.start(nullptr));
        ASSERT_EQ(host.saveProject(path("opened.krproj")), S_OK);
    }
    struct Case
    {
        const char* what;
        const char* option;
        QStringList before;
    };
    const Case kCases[] = {
        {"all", "all", {}},
        {"current", "current", {}},
        {"all, after opening a project", "all", {QStringLiteral("--open"), path("opened.krproj")}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QProcess run;
        run.start(QStringLiteral(KR_HOST_PROGRAM),
                  QStringList{QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--registry"),
                              path("sync-registry.json")}
                      + c.before
                      + QStringList{QStringLiteral("--sync"), QStringLiteral("receive"), QStringLiteral("--sync-option"),
                                    QString::fromLatin1(c.option)});
        // A question nobody answers would hold the run for ever.
        if (!run.waitForFinished(60000)) {
            run.kill();
            run.waitForFinished();
            FAIL() << "still running: " << run.readAllStandardOutput().toStdString();
        }
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        EXPECT_EQ(run.exitCode(), 0) << out.toStdString() << run.readAllStandardError().toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral(
            "synchronize receive: The editor now holds the console's memory. [code 0x00000000]")))
            << out.toStdString();
    }
}

namespace {

// The modal dialogs the page's "Re-Synchronize..." opens, answered as a user would: the chooser
// with a direction, All Libs left as it is, and OK; the progress dialog left to close itself; the
// text of a message box kept, then OK.
class SynchronizeAnswers
{
public:
    explicit SynchronizeAnswers(const QString& direction) : m_direction(direction)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(5);
    }
    QStringList boxes;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        const auto click = [modal](const QString& text) {
            for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                if (button->text() == text && button->isVisible()) {
                    button->click();
                    return true;
                }
            }
            return false;
        };
        if (modal->inherits("synchronization") && click(m_direction))
            click(QStringLiteral("OK"));
        else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->accept();
        }
    }

    QString m_direction;
    QTimer m_timer;
};

QAction* resynchronize(QMenuBar* bar)
{
    for (QAction* top : bar->actions()) {
        if (top->text() != QStringLiteral("&Synchronization"))
            continue;
        // The menu sets its items' states as it shows.
        emit top->menu()->aboutToShow();
        for (QAction* item : top->menu()->actions()) {
            if (item->text() == QStringLiteral("Re-Synchronize..."))
                return item;
        }
    }
    return nullptr;
}

} // namespace

// "Re-Synchronize..." on the page, with All Libs as the chooser offers it: the transfer goes
// through without a word; one that fails says where it stopped and with which code.
TEST_F(StandInHost, ReSynchronizeOnThePageReceivesEveryLibraryOrSaysWhereItStopped)
{
    CStandInHost::Options options = quiet();
    options.emulatorHeartbeat = true;
    CStandInHost host(options);
    ASSERT_TRUE(host.start(nullptr));
    host.emulator().withStores(fillConsoleLibraries);
    QMainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_EQ(host.activatePage(handleOf(&window)), S_OK);
    QAction* action = nullptr;
    QElapsedTimer waited;
    waited.start();
    // Enabled once the editor is online and has heard the console.
    while (!((action = resynchronize(window.menuBar())) && action->isEnabled()) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(action && action->isEnabled());

    const int requests = host.emulator().bulkRequestCount('Q');
    {
        SynchronizeAnswers answers(QStringLiteral("Console -> PC"));
        action->trigger();
        EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join(QLatin1Char('|')).toStdString();
    }
    // Every EQ slot and its undo buffer were asked for.
    EXPECT_EQ(host.emulator().bulkRequestCount('Q') - requests, 200 - 41 + 1 + 1);
    // And the editor holds what it received: sent back to a reset console, it restores it.
    const ConsoleSyncState received = transmittedState(host.emulator());
    host.emulator().withStores([](CMixerMemory& memory, CAutomixLibrary& automix) {
        memory.resetAll();
        automix.clearAll();
    });
    ASSERT_FALSE(syncStateDifferences(received, transmittedState(host.emulator())).empty());
    QString shown;
    ASSERT_EQ(synchronize(host, true, kOptionAll, &shown), S_OK) << shown.toStdString();
    const std::vector<std::string> differ = syncStateDifferences(received, transmittedState(host.emulator()));
    EXPECT_TRUE(differ.empty()) << differ.size() << " differ: " << ::testing::PrintToString(differ);

    host.emulator().setBulkItem('S', 256, std::vector<uint8_t>(100, 0x11));
    {
        SynchronizeAnswers answers(QStringLiteral("Console -> PC"));
        action = resynchronize(window.menuBar());
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_EQ(answers.boxes.size(), 1);
        EXPECT_TRUE(answers.boxes.front().endsWith(QStringLiteral("Stopped at Setup Memory, item 256 (code -9).")))
            << answers.boxes.front().toStdString();
    }
    host.deactivatePage();
}
