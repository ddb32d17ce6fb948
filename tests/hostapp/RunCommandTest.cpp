// The README's run command, as a user types it: the script starts the stand-in host with the
// editor connected to the console emulator and its page showing the mixer layer window.

#include <QDir>
#include <QColor>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(RunCommand, WithoutADisplayItSaysHowToRunUnderXvfb)
{
    QTemporaryDir dir;
    QProcess run;
    QProcessEnvironment environment = runEnvironment(dir);
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    run.setProcessEnvironment(environment);
    run.start(QStringLiteral("bash"), {QStringLiteral(KR_RUN_SCRIPT)});
    ASSERT_TRUE(run.waitForFinished(20000));
    EXPECT_EQ(run.exitCode(), 3);
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("No display"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("xvfb-run -a bash scripts/run.sh"))) << err.toStdString();
}

} // namespace
