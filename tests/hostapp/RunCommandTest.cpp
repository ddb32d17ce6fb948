// The README's run command, as a user types it: the script starts the stand-in host with the
// editor connected to the console emulator and its page showing the mixer layer window.

#include <QDir>
#include <QDirIterator>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QProcessEnvironment runEnvironment(const QTemporaryDir& dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The build is there already: the script neither installs nor builds.
    environment.insert(QStringLiteral("KR_SKIP_SETUP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("KR_BUILD_DIR"), QStringLiteral(KR_BUILD_DIR));
    environment.insert(QStringLiteral("KR_REGISTRY_FILE"), dir.filePath(QStringLiteral("registry.json")));
    // The pictures the editor draws go to the run's own folder, not to the user's cache.
    environment.insert(QStringLiteral("KR_IMAGE_CACHE_DIR"), dir.filePath(QStringLiteral("images")));
    return environment;
}

// The same without any display or platform named, as on a machine without a window system.
QProcessEnvironment withoutDisplay(QProcessEnvironment environment)
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// CI's check of the run command's picture, with what it printed.
int checkPage(const QString& picture, QString& said)
{
    QProcess check;
    check.start(QStringLiteral("python3"), {QStringLiteral(KR_CHECK_PAGE), picture});
    if (!check.waitForFinished(60000))
        return -1;
    said = QString::fromLocal8Bit(check.readAllStandardOutput());
    return check.exitCode();
}

TEST(RunCommand, StartsTheHostWithTheEditorsPageAndItsLayerWindow)
{
    QTemporaryDir dir;
    QTemporaryDir startedIn;
    const QString picture = QStringLiteral(KR_BUILD_DIR "/test-output/hostapp/run-command-page.png");
    QDir().mkpath(QFileInfo(picture).path());
    QFile::remove(picture);
    QProcess run;
    QProcessEnvironment environment = runEnvironment(dir);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(startedIn.path());
    run.start(QStringLiteral("bash"),
              {QStringLiteral(KR_RUN_SCRIPT), QStringLiteral("--no-alsa"), QStringLiteral("--screenshot"), picture});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("first paint after"))) << out.toStdString();
    // The picture shows the editor once it holds the console's memory.
    EXPECT_TRUE(out.contains(QStringLiteral("start-up ended after"))) << out.toStdString();
    const QImage page(picture);
    EXPECT_EQ(page.text(QStringLiteral("KR7310 start-up")), QStringLiteral("synchronize from console: 0x00000000"));
    QString said;
    EXPECT_EQ(checkPage(picture, said), 0) << said.toStdString();
    ASSERT_FALSE(page.isNull());
    EXPECT_GE(page.width(), 996);
    // The strips' value fields (dark blue behind their texts) in the layer window at the
    // workspace's top left: at least the fader values of a row of strips.
    int valueField = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            valueField += page.pixelColor(x, y) == QColor(49, 50, 119) ? 1 : 0;
    }
    EXPECT_GE(valueField, 16 * 36 * 4);
    // The drawn pictures went to the folder the environment names.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("images"))).isEmpty());
    // Nothing generated lands in the folder the user started from (a checkout, say).
    EXPECT_EQ(QDir(startedIn.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// A picture of a page whose editor never received the console's memory (a fresh project opened
// instead of the first synchronisation): the check refuses it.
TEST(RunCommand, CIsCheckRefusesAPictureTakenBeforeTheConsolesMemoryArrived)
{
    QTemporaryDir dir;
    QTemporaryDir startedIn;
    const QProcessEnvironment environment = runEnvironment(dir);
    QProcess fresh;
    fresh.setProcessEnvironment(environment);
    fresh.start(QStringLiteral(KR_BUILD_DIR "/hostapp/kr7310-host"),
                {QStringLiteral("--headless"), QStringLiteral("--no-alsa"), QStringLiteral("--save"),
                 dir.filePath(QStringLiteral("fresh.krproj"))});
    ASSERT_TRUE(fresh.waitForFinished(60000));
    ASSERT_EQ(fresh.exitCode(), 0) << fresh.readAllStandardError().toStdString();

    const QString picture = dir.filePath(QStringLiteral("before.png"));
    QProcess run;
    QProcessEnvironment offscreen = environment;
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(offscreen);
    run.setWorkingDirectory(startedIn.path());
    run.start(QStringLiteral("bash"), {QStringLiteral(KR_RUN_SCRIPT), QStringLiteral("--no-alsa"), QStringLiteral("--open"),
                                       dir.filePath(QStringLiteral("fresh.krproj")), QStringLiteral("--screenshot"),
                                       picture});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QString said;
    EXPECT_EQ(checkPage(picture, said), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("taken before the console's memory arrived"))) << said.toStdString();
}

// Without a display, the run command still runs the host's steps without a window: its
// synchronisation says how far it got at most once a percent or when its step changes, ends in
// the words the host window shows with the code, and a project saved under a name without a
// suffix gets the project suffix, as the save dialog gives it. It shows nothing, so it draws no
// picture ahead (a drawing starts the toolkit's drawing threads, whose end raced the program's
// end under the leak check on a busy machine).
TEST(RunCommand, AHeadlessRunNeedsNoDisplayAndTellsItsProgressAndResultInWords)
{
    QTemporaryDir dir;
    QProcess run;
    QProcessEnvironment environment = withoutDisplay(runEnvironment(dir));
    // The run's own choice, not a setting of the shell the tests run in.
    environment.remove(QStringLiteral("KR_IMAGE_BACKGROUND_FILL"));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral("bash"), {QStringLiteral(KR_RUN_SCRIPT), QStringLiteral("--headless"), QStringLiteral("--no-alsa"),
                                       QStringLiteral("--sync"), QStringLiteral("receive"), QStringLiteral("--save"),
                                       dir.filePath(QStringLiteral("show"))});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    ASSERT_EQ(run.exitCode(), 0) << out.toStdString() << run.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(
        QStringLiteral("synchronize receive: The editor now holds the console's memory. [code 0x00000000]\n")))
        << out.toStdString();

    // "progress 12% (345/2876) Scene Memory Library": a new step, or a new whole percent.
    const QRegularExpression line(QStringLiteral("^progress (\\d+)% \\((\\d+)/(\\d+)\\)(?: (.+))?$"));
    int lines = 0;
    int highest = -1;
    QString step;
    QStringList steps;
    for (const QString& text : out.split(QLatin1Char('\n'))) {
        if (!text.startsWith(QLatin1String("progress")))
            continue;
        SCOPED_TRACE(text.toStdString());
        const QRegularExpressionMatch match = line.match(text);
        ASSERT_TRUE(match.hasMatch());
        ++lines;
        const int percent = match.captured(1).toInt();
        const QString label = match.captured(4);
        EXPECT_TRUE(percent > highest || (!label.isEmpty() && label != step)) << "no new percent, no new step";
        highest = std::max(highest, percent);
        if (!label.isEmpty() && label != step)
            steps << label;
        if (!label.isEmpty())
            step = label;
    }
    EXPECT_GE(steps.size(), 10) << steps.join(QLatin1Char('|')).toStdString();
    EXPECT_LE(lines, 101 + steps.size()) << out.toStdString();
    EXPECT_EQ(highest, 100);

    EXPECT_TRUE(out.contains(QStringLiteral("saved %1.krproj").arg(dir.filePath(QStringLiteral("show")))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("show.krproj"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("show"))));

    QStringList drawn;
    for (QDirIterator it(dir.filePath(QStringLiteral("images")), {QStringLiteral("*.pic")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        drawn << it.next();
    EXPECT_TRUE(drawn.isEmpty()) << drawn.size() << " pictures drawn, the first " << drawn.value(0).toStdString();
}

TEST(RunCommand, WithoutADisplayItSaysHowToRunUnderXvfb)
{
    QTemporaryDir dir;
    QProcess run;
    run.setProcessEnvironment(withoutDisplay(runEnvironment(dir)));
    run.start(QStringLiteral("bash"), {QStringLiteral(KR_RUN_SCRIPT)});
    ASSERT_TRUE(run.waitForFinished(20000));
    EXPECT_EQ(run.exitCode(), 3);
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("No display"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("xvfb-run -a bash scripts/run.sh"))) << err.toStdString();
}

} // namespace
