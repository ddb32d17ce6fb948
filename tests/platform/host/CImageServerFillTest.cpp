// The background fill of the image cache: pictures it drew are mapped, not drawn, by a later
// look-up; a picture asked for while the fill runs is drawn once in the process; the last
// release stops a fill still running within a frame, also on a busy core; a program that calls
// exit() while it draws ends cleanly; it clears the folders of builds the cache no longer
// keeps; switched off, it draws nothing.

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/LoadedCore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The biggest rows of the manifest drawn apart (the fill's first ones), their files removed so
// that each must be drawn again.
QStringList biggestRowsWithoutFiles(int count)
{
    const CImageLibrary& library = CImageLibrary::builtIn();
    std::vector<const TImageSpec*> rows;
    for (const TImageSpec& row : library.rows()) {
        if (library.firstAlike(&row) == &row && !CImageLibrary::isMovie(row)
            && !CImageLibrary::pictureSize(row).isEmpty())
            rows.push_back(&row);
    }
    const auto area = [](const TImageSpec* row) {
        const QSize size = CImageLibrary::pictureSize(*row);
        return qint64(size.width()) * size.height();
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const TImageSpec* a, const TImageSpec* b) { return area(a) > area(b); });
    QStringList names;
    for (int i = 0; i < count && i < int(rows.size()); ++i) {
        QFile::remove(CImageDiskCache::forThisProcess().filePath(*rows[size_t(i)]));
        names << QString::fromLatin1(rows[size_t(i)]->name);
    }
    return names;
}

class CImageServerFillTest : public ::testing::Test
{
protected:
    void SetUp() override { CImageServer::setBackgroundFillEnabled(true); }
    void TearDown() override
    {
        while (CImageServer::referenceCount() > 0)
            CImageServer::release();
        // A stopped fill ends within a frame; the next test counts drawings from a quiet start.
        CImageServer::waitForBackgroundFill();
        CImageServer::setBackgroundFillEnabled(false);
    }
};

// What /proc says of a thread of this process: its processor time so far in milliseconds, and
// its nice value; nullopt once the thread is gone.
struct TThreadState
{
    double cpuMs = 0;
    int nice = 0;
};
std::optional<TThreadState> threadState(const QString& task)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
    QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(task));
    if (!stat.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The fields after the name, which is in parentheses and may hold spaces: state is the 3rd.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Nanoseconds on a core first.
    const QList<QByteArray> times = schedstat.readAll().split(' ');
    if (fields.size() < 17 || times.isEmpty())
        return std::nullopt;
    return TThreadState{double(times[0].toLongLong()) / 1e6, fields[16].toInt()};
}

// The task id of the background fill's thread, or empty while there is none.
QString fillTask()
{
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == CImageServer::kFillThreadName)
            return task;
    }
    return {};
}

} // namespace

// The fill stays in the background by resting, not by a lower priority: its thread has the
// priority of the program's own threads (one of a lower priority is hardly ever run on a busy
// machine, and whoever stops it would wait on it), and takes no more than about half of the
// core it shares with nothing else. A busy core only lowers that share.
TEST_F(CImageServerFillTest, TheFillRunsAtTheProgramsPriorityAndTakesAtMostHalfACore)
{
    const TPinnedToOneCore pinned;
    CImageServer::Instance();
    const QStringList names = biggestRowsWithoutFiles(24);
    const auto ownNice = threadState(QString::number(::gettid()));
    ASSERT_TRUE(ownNice);
    QElapsedTimer clock;
    clock.start();
    CImageServer::fillCacheInBackground(names);
    QString task;
    while (task.isEmpty() && clock.elapsed() < 60000) {
        task = fillTask();
        if (task.isEmpty())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_FALSE(task.isEmpty()) << "no fill started";
    clock.restart();
    double cpuMs = 0;
    double wallMs = 0;
    std::optional<int> nice;
    while (const auto state = threadState(task)) {
        cpuMs = state->cpuMs;
        nice = state->nice;
        wallMs = double(clock.nsecsElapsed()) / 1e6;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    CImageServer::waitForBackgroundFill();
    CImageServer::release();
    ASSERT_TRUE(nice);
    EXPECT_EQ(*nice, ownNice->nice);
    std::printf("the fill took %.0f ms of processor time in %.0f ms\n", cpuMs, wallMs);
    ASSERT_GT(wallMs, 100.0) << "too short to tell";
    EXPECT_LE(cpuMs / wallMs, 0.65);
}

// A stop that comes while the fill rests after a row ends it at once, not after the rest. The
// rest is stretched to minutes (a million times a row of at least 0.1 ms: a fast core draws a row
// in 3 ms), so a stop that waits it out takes minutes, and one that wakes it ends within seconds
// also on a busy core.
TEST_F(CImageServerFillTest, AStopWhileTheFillRestsEndsItAtOnce)
{
    constexpr int kRestFactor = 1000000;
    constexpr double kLongestEndMs = 2000;
    struct TStretchedRest
    {
        TStretchedRest() { CImageServer::setFillRestFactor(kRestFactor); }
        ~TStretchedRest() { CImageServer::setFillRestFactor(1); }
    } stretched;
    CImageServer::Instance();
    const QStringList names = biggestRowsWithoutFiles(2);
    const int fillDrawn = CImageServer::backgroundFillDrawn();
    CImageServer::fillCacheInBackground(names);
    QString task;
    double rowMs = 0;
    // Counted as drawn just before its rest begins.
    while (CImageServer::backgroundFillDrawn() == fillDrawn) {
        if (const QString found = fillTask(); !found.isEmpty())
            task = found;
        if (const auto state = task.isEmpty() ? std::nullopt : threadState(task))
            rowMs = state->cpuMs;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    QElapsedTimer clock;
    clock.start();
    CImageServer::release();
    CImageServer::waitForBackgroundFill();
    const double endMs = double(clock.nsecsElapsed()) / 1e6;
    std::printf("the first row took %.0f ms of processor time; the fill ended %.1f ms after the stop\n", rowMs, endMs);
    ASSERT_GE(rowMs, 0.1) << "a row too short to rest for minutes";
    EXPECT_LT(endMs, kLongestEndMs);
}

TEST_F(CImageServerFillTest, PicturesTheFillDrewAreMappedByALaterLookUp)
{
    CImageServer::Instance();
    const QStringList names = biggestRowsWithoutFiles(4);
    ASSERT_EQ(names.size(), 4);
    const int fillDrawn = CImageServer::backgroundFillDrawn();
    CImageServer::fillCacheInBackground(names);
    CImageServer::waitForBackgroundFill();
    EXPECT_EQ(CImageServer::backgroundFillDrawn() - fillDrawn, 4);

    // The fill kept nothing: every picture is there as a file, mapped at its first look-up.
    const uint64_t drawn = CImageDiskCache::picturesDrawn();
    const uint64_t mapped = CImageDiskCache::mappingsMade();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const TImageSpec* row = CImageLibrary::builtIn().find(name);
        EXPECT_TRUE(QFileInfo::exists(CImageDiskCache::forThisProcess().filePath(*row)));
        const QPixmap pixmap = CImageServer::pixmap(name);
        EXPECT_EQ(pixmap.size(), CImageLibrary::pictureSize(*row));
    }
    EXPECT_EQ(CImageDiskCache::picturesDrawn(), drawn);
    EXPECT_EQ(CImageDiskCache::mappingsMade() - mapped, 4u);
    const TImageSpec* first = CImageLibrary::builtIn().find(names.first());
    EXPECT_EQ(CImageServer::image(names.first()).convertToFormat(QImage::Format_ARGB32_Premultiplied),
              CImageLibrary::draw(*first).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(CImageServerFillTest, APictureAskedForWhileTheFillRunsIsDrawnOnce)
{
    // Asked for from the last to the first while the fill goes from the first: the two meet on
    // a row, one waiting for the other or leaving it out.
    // A sanitizer build draws a big row slower than the longest wait of a look-up.
    const auto wait = CImageServer::longestWaitForAnotherDrawing();
    CImageServer::setLongestWaitForAnotherDrawing(std::chrono::minutes(5));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        CImageServer::Instance();
        const QStringList names = biggestRowsWithoutFiles(8);
        const uint64_t drawn = CImageDiskCache::picturesDrawn();
        CImageServer::fillCacheInBackground(names);
        for (auto name = names.crbegin(); name != names.crend(); ++name)
            EXPECT_FALSE(CImageServer::image(*name).isNull()) << name->toStdString();
        CImageServer::waitForBackgroundFill();
        EXPECT_EQ(CImageDiskCache::picturesDrawn() - drawn, uint64_t(names.size()));
        CImageServer::release();
    }
    CImageServer::setLongestWaitForAnotherDrawing(wait);
}

TEST_F(CImageServerFillTest, ALookUpThatWaitsNoLongerDrawsTheFillsRowItselfWhole)
{
    // No wait at all: whatever row the fill holds, the look-up draws it too, and both files are
    // whole pictures whichever is renamed last.
    const auto wait = CImageServer::longestWaitForAnotherDrawing();
    CImageServer::setLongestWaitForAnotherDrawing(std::chrono::milliseconds(0));
    CImageServer::Instance();
    const QStringList names = biggestRowsWithoutFiles(8);
    CImageServer::fillCacheInBackground(names);
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        SCOPED_TRACE(name->toStdString());
        const QImage image = CImageServer::image(*name);
        EXPECT_EQ(image.size(), CImageLibrary::pictureSize(*CImageLibrary::builtIn().find(*name)));
    }
    CImageServer::waitForBackgroundFill();
    CImageServer::release();
    CImageServer::Instance();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(CImageServer::image(name).size(), CImageLibrary::pictureSize(*CImageLibrary::builtIn().find(name)));
    }
    CImageServer::release();
    CImageServer::setLongestWaitForAnotherDrawing(wait);
}

TEST_F(CImageServerFillTest, TheLastReleaseStopsAFillStillRunning)
{
    // Every row, forty of them missing: the fill has drawn hardly any when the reference goes.
    CImageServer::Instance();
    const QStringList missing = biggestRowsWithoutFiles(40);
    const int fillDrawn = CImageServer::backgroundFillDrawn();
    CImageServer::fillCacheInBackground();
    CImageServer::Instance();
    CImageServer::release(); // not the last: the fill goes on
    CImageServer::release();
    const int drawnAtTheStop = CImageServer::backgroundFillDrawn();
    CImageServer::waitForBackgroundFill();
    // At most the row whose last frame was on its way is finished; a fill that went on would
    // draw all forty.
    const int drawnAfter = CImageServer::backgroundFillDrawn();
    EXPECT_LE(drawnAfter, drawnAtTheStop + 1);
    EXPECT_LT(drawnAfter - fillDrawn, missing.size());
    int filesBack = 0;
    for (const QString& name : missing)
        filesBack += QFileInfo::exists(CImageDiskCache::forThisProcess().filePath(*CImageLibrary::builtIn().find(name)));
    EXPECT_EQ(filesBack, drawnAfter - fillDrawn) << "a stopped row leaves no file";

    // A new fill starts after a new first reference.
    CImageServer::Instance();
    const QStringList names = biggestRowsWithoutFiles(1);
    CImageServer::fillCacheInBackground(names);
    CImageServer::waitForBackgroundFill();
    EXPECT_TRUE(QFileInfo::exists(CImageDiskCache::forThisProcess().filePath(*CImageLibrary::builtIn().find(names.first()))));
    CImageServer::release();
}

// On a core that three busy threads share, the fill draws its frames slowly. A stop comes
// between two of them: the drawing finishes at most the frame it is in, and nothing of the row
// is kept.
TEST_F(CImageServerFillTest, AStopWhileABigRowDrawsEndsItWithinAFrameOnABusyCore)
{
    // The longest strip that a window's drawing shares out to helper threads: 51 frames of
    // knobs, which the fill draws alone.
    const QString name = QStringLiteral("SPQVoB_L.png");
    const TImageSpec* row = CImageLibrary::builtIn().find(name);
    ASSERT_NE(row, nullptr);
    const QString file = CImageDiskCache::forThisProcess().filePath(*row);
    QFile::remove(file);
    constexpr uint64_t kDrawingThreads = 1;
    double stopMs = 0;
    double endMs = 0;
    uint64_t framesBefore = 0;
    uint64_t framesAfter = 0;
    {
        const TLoadedCore core(3);
        CImageServer::Instance();
        CImageServer::fillCacheInBackground({name});
        // Counted from here: the first fill of a process draws every kind once on this thread.
        const uint64_t start = CImageLibrary::framesDrawn();
        while (CImageLibrary::framesDrawn() == start)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QElapsedTimer clock;
        clock.start();
        CImageServer::release();
        stopMs = double(clock.nsecsElapsed()) / 1e6;
        framesBefore = CImageLibrary::framesDrawn() - start;
        CImageServer::waitForBackgroundFill();
        endMs = double(clock.nsecsElapsed()) / 1e6;
        framesAfter = CImageLibrary::framesDrawn() - start - framesBefore;
    }
    std::printf("stop returned after %.3f ms; the fill ended %.1f ms after the stop, %llu frames after the %llu "
                "before it\n",
                stopMs, endMs, static_cast<unsigned long long>(framesAfter), static_cast<unsigned long long>(framesBefore));
    ASSERT_GT(uint64_t(row->frames), framesBefore + kDrawingThreads) << "the stop came with enough of the row left";
    EXPECT_LE(framesAfter, kDrawingThreads);
    EXPECT_FALSE(QFileInfo::exists(file));
}

// A program that calls exit() while the fill draws (a fuzz target; a program that never deletes
// its application object): the fill is joined before the statics it draws with go, at whatever
// point of its drawing exit() comes.
TEST_F(CImageServerFillTest, AProgramThatExitsWhileTheFillDrawsEndsCleanly)
{
    for (const int waitMs : {0, 1, 2, 3, 5, 8, 13, 20, 30, 50, 80, 120, 200}) {
        SCOPED_TRACE(waitMs);
        QTemporaryDir pictures;
        ASSERT_TRUE(pictures.isValid());
        const int status = runChildProgram({KR_FILL_EXIT_CHILD, std::to_string(waitMs)},
                                           {std::string(CImageDiskCache::kFolderVariable) + '=' + pictures.path().toStdString(),
                                            std::string(CImageServer::kNoFillVariable) + "=1"});
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

// The joiner that runs at exit() goes before every static made before it, and only those: the
// first start of a fill that draws makes all that any later drawing keeps, whatever the picture,
// so that no exit() finds the fill's thread in a drawing whose statics have gone. The exit test
// above meets only the first rows the fill draws; every picture of the manifest is drawn here.
TEST_F(CImageServerFillTest, NoDrawingAfterTheFirstStartMakesAStaticThatExitWouldDestroyFirst)
{
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const int status = runChildProgram({KR_DRAWING_EXIT_HANDLERS_CHILD},
                                       {std::string(CImageDiskCache::kFolderVariable) + '=' + pictures.path().toStdString()});
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a drawing registered an exit handler (the child names it)";
}

// A fill that went through every picture leaves its mark: every later start (another process)
// neither looks for the pictures nor draws anything to prepare for drawing them, and so costs
// the window it opens nothing. A picture missing since is drawn by whoever asks for it.
TEST_F(CImageServerFillTest, AStartAfterACompleteFillDrawsNothing)
{
    QTemporaryDir pictures;
    ASSERT_TRUE(pictures.isValid());
    const std::string folder = std::string(CImageDiskCache::kFolderVariable) + '=' + pictures.path().toStdString();
    const QString result = pictures.filePath(QStringLiteral("result.txt"));
    const auto framesOfAStart = [&] {
        QFile::remove(result);
        const int status = runChildProgram({KR_PICTURE_CHILD, result.toStdString(), "--fill"}, {folder});
        QFile file(result);
        return status == 0 && file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toStdString() : std::string("failed");
    };
    // The first start draws every picture.
    EXPECT_NE(framesOfAStart(), "frames 0");
    EXPECT_EQ(framesOfAStart(), "frames 0");

    // A picture removed since: a later fill does not look for it, a look-up draws it.
    const CImageDiskCache cache(pictures.path(), CImageDiskCache::codeIdentity());
    const TImageSpec* row = CImageLibrary::builtIn().firstAlike(CImageLibrary::builtIn().find(QStringLiteral("EQBack.png")));
    ASSERT_TRUE(QFile::remove(cache.filePath(*row)));
    EXPECT_EQ(framesOfAStart(), "frames 0");
    CImageDiskCache::EOrigin origin = CImageDiskCache::EOrigin::kMapped;
    EXPECT_FALSE(cache.picture(*row, &origin).isNull());
    EXPECT_EQ(origin, CImageDiskCache::EOrigin::kDrawnToFile);
}

// Builds whose folders the cache no longer keeps go on the fill's thread, not on the thread
// that starts it (at a start, the GUI thread).
TEST_F(CImageServerFillTest, TheFillClearsTheFoldersOfBuildsNoLongerKept)
{
    const QString root = QFileInfo(CImageDiskCache::forThisProcess().folder()).path();
    ASSERT_FALSE(root.isEmpty());
    QStringList others;
    for (int i = 0; i < 4; ++i) {
        const CImageDiskCache other(root, "another build " + QByteArray::number(i));
        ASSERT_FALSE(other.picture({"small.png", EImageKind::kMeter, 4, 4, 1, "", 0}).isNull());
        const QString folder = other.folder();
        // Used i hours ago.
        const timeval times[2] = {{time(nullptr) - i * 3600, 0}, {time(nullptr) - i * 3600, 0}};
        ::utimes(QFile::encodeName(folder).constData(), times);
        others << folder;
    }
    CImageServer::Instance();
    CImageServer::setBackgroundFillEnabled(false); // clears all the same
    CImageServer::fillCacheInBackground();
    CImageServer::waitForBackgroundFill();
    CImageServer::release();
    EXPECT_TRUE(QFileInfo::exists(others[0]));
    EXPECT_TRUE(QFileInfo::exists(others[1]));
    EXPECT_FALSE(QFileInfo::exists(others[2]));
    EXPECT_FALSE(QFileInfo::exists(others[3]));
    EXPECT_TRUE(QFileInfo::exists(CImageDiskCache::forThisProcess().folder()));
    for (const QString& folder : others)
        QDir(folder).removeRecursively();
}

TEST_F(CImageServerFillTest, SwitchedOffOrWithoutAReferenceNothingIsDrawn)
{
    const QStringList names = biggestRowsWithoutFiles(2);
    const int fillDrawn = CImageServer::backgroundFillDrawn();
    CImageServer::fillCacheInBackground(names); // no reference held
    CImageServer::Instance();
    CImageServer::setBackgroundFillEnabled(false);
    CImageServer::fillCacheInBackground(names);
    CImageServer::waitForBackgroundFill();
    EXPECT_EQ(CImageServer::backgroundFillDrawn(), fillDrawn);
    for (const QString& name : names)
        EXPECT_FALSE(QFileInfo::exists(CImageDiskCache::forThisProcess().filePath(*CImageLibrary::builtIn().find(name))));
}
