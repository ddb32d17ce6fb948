// The drawn pictures kept on disk: a later instance (as a later process) maps what an earlier
// one drew, with the same pixels as drawn in memory; a damaged, foreign or stale file is drawn
// anew and replaced; another drawing code never reads them; without a writable folder pictures
// are drawn in memory; the pixmap of a mapped picture shares its pixels.

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/WarningCatcher.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace {

using EOrigin = CImageDiskCache::EOrigin;

// A meter strip (every pixel opaque) and a knob strip (its corners see-through).
constexpr TImageSpec kMeterRow{"Meter_Test.png", EImageKind::kMeter, 8, 60, 20, "", 0};
constexpr TImageSpec kKnobRow{"knob test.png", EImageKind::kKnobStrip, 24, 24, 9, "", 0x40C0FF};

const char* originName(EOrigin origin)
{
    switch (origin) {
    case EOrigin::kMapped: return "mapped";
    case EOrigin::kDrawnToFile: return "drawn to a file";
    case EOrigin::kDrawnInMemory: return "drawn in memory";
    }
    return "?";
}

// The picture and how it came, checked against the library's own drawing.
void expectPicture(const CImageDiskCache& cache, const TImageSpec& row, EOrigin expected)
{
    EOrigin origin = EOrigin::kDrawnInMemory;
    const QImage picture = cache.picture(row, &origin);
    EXPECT_STREQ(originName(origin), originName(expected));
    ASSERT_FALSE(picture.isNull());
    const QImage drawn = CImageLibrary::draw(row);
    EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

bool rewrite(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The memory the process holds of the mapping that holds the address, in kB; -1 when no
// mapping holds it.
long residentKb(const void* address)
{
    const auto at = reinterpret_cast<quintptr>(address);
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        bool startOk = false;
        bool endOk = false;
        const quintptr start = dash > 0 && space > dash ? line.left(dash).toULongLong(&startOk, 16) : 0;
        const quintptr end = startOk ? line.mid(dash + 1, space - dash - 1).toULongLong(&endOk, 16) : 0;
        if (startOk && endOk) {
            inside = at >= start && at < end;
        } else if (inside && line.startsWith("Rss:")) {
            return line.mid(4).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

void setAge(const QString& path, int days)
{
    const time_t when = time(nullptr) - time_t(days) * 24 * 3600;
    const timeval times[2] = {{when, 0}, {when, 0}};
    ::utimes(QFile::encodeName(path).constData(), times);
}

} // namespace

TEST(ImageDiskCache, ALaterInstanceMapsWhatTheFirstDrewWithTheSamePixels)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CImageDiskCache first(root.path(), "code 1");
    expectPicture(first, kMeterRow, EOrigin::kDrawnToFile);
    expectPicture(first, kKnobRow, EOrigin::kDrawnToFile);
    EXPECT_TRUE(QFileInfo::exists(first.filePath(kMeterRow)));
    EXPECT_TRUE(first.filePath(kKnobRow).startsWith(first.folder() + QLatin1Char('/')));

    const CImageDiskCache later(root.path(), "code 1");
    expectPicture(later, kMeterRow, EOrigin::kMapped);
    expectPicture(later, kKnobRow, EOrigin::kMapped);
    // Opaque pictures come as opaque pixels, which a pixmap takes as they are.
    EXPECT_EQ(later.picture(kMeterRow).format(), QImage::Format_RGB32);
    EXPECT_EQ(later.picture(kKnobRow).format(), QImage::Format_ARGB32_Premultiplied);
    // No temporary file is left beside the pictures.
    EXPECT_EQ(QDir(later.folder()).entryList(QDir::Files).size(), 2);
}

TEST(ImageDiskCache, ADamagedOrForeignFileIsDrawnAnewAndReplaced)
{
    struct Case
    {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    const Case kCases[] = {
        {"cut short", [](QByteArray& b) { b.chop(100); }},
        {"cut to its header", [](QByteArray& b) { b.truncate(64); }},
        {"emptied", [](QByteArray& b) { b.clear(); }},
        {"grown", [](QByteArray& b) { b.append(QByteArray(4, 'x')); }},
        {"another magic", [](QByteArray& b) { b[0] = 'X'; }},
        {"another version", [](QByteArray& b) { b[8] = char(99); }},
        {"an unknown pixel format", [](QByteArray& b) { b[12] = char(99); }},
        {"another width and height", [](QByteArray& b) { std::swap(b[16], b[20]); }},
        {"another row's key", [](QByteArray& b) { b[32] = char(b[32] ^ 0x55); }},
        {"garbage", [](QByteArray& b) { b = QByteArray(b.size(), '\xA5'); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const CImageDiskCache drawing(root.path(), "code 1");
        ASSERT_FALSE(drawing.picture(kKnobRow).isNull());
        ASSERT_TRUE(rewrite(drawing.filePath(kKnobRow), c.damage));

        const CImageDiskCache reading(root.path(), "code 1");
        expectPicture(reading, kKnobRow, EOrigin::kDrawnToFile);
        expectPicture(CImageDiskCache(root.path(), "code 1"), kKnobRow, EOrigin::kMapped);
    }
}

TEST(ImageDiskCache, AnotherDrawingCodeOrAnotherLookDrawsAnew)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CImageDiskCache build1(root.path(), "code 1");
    expectPicture(build1, kKnobRow, EOrigin::kDrawnToFile);
    const CImageDiskCache build2(root.path(), "code 2");
    EXPECT_NE(build2.folder(), build1.folder());
    expectPicture(build2, kKnobRow, EOrigin::kDrawnToFile);

    // The same name in the same build drawn with another colour or frame count.
    TImageSpec recoloured = kKnobRow;
    recoloured.colour = 0xFF0000;
    expectPicture(build1, recoloured, EOrigin::kDrawnToFile);
    TImageSpec longer = kKnobRow;
    longer.frames = 12;
    expectPicture(build1, longer, EOrigin::kDrawnToFile);
    expectPicture(CImageDiskCache(root.path(), "code 1"), longer, EOrigin::kMapped);
}

// Pictures are kept for what changes how they come out, not for the build or the program that
// draws them: another program, built apart, drawing with the same code and fonts maps what this
// one drew, and this one maps what it drew.
TEST(ImageDiskCache, AnotherProgramThatDrawsAlikeSharesThePictures)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CImageLibrary& library = CImageLibrary::builtIn();
    const TImageSpec* first = library.firstAlike(library.find(QStringLiteral("CS_SoloOn.png")));
    const TImageSpec* second = library.firstAlike(library.find(QStringLiteral("EQBack.png")));
    ASSERT_TRUE(first && second);
    const CImageDiskCache here(root.path(), CImageDiskCache::codeIdentity());
    expectPicture(here, *first, EOrigin::kDrawnToFile);

    const QString result = root.filePath(QStringLiteral("result.txt"));
    const int status = runChildProgram({KR_PICTURE_CHILD, result.toStdString(), "CS_SoloOn.png", "EQBack.png"},
                                       {std::string(CImageDiskCache::kFolderVariable) + '=' + root.path().toStdString()});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    QFile file(result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), "CS_SoloOn.png mapped\nEQBack.png drawn\n");
    expectPicture(here, *second, EOrigin::kMapped);
}

// A fill's mark stands for the rows it went through, as they are drawn: another set of rows, a
// row drawn otherwise or another drawing code's folder has none.
TEST(ImageDiskCache, AFillsMarkHoldsForItsRowsAlone)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    constexpr TImageSpec kOtherKnob{"knob test.png", EImageKind::kKnobStrip, 24, 24, 9, "", 0x40C0FE};
    const std::vector<const TImageSpec*> rows{&kMeterRow, &kKnobRow};
    CImageDiskCache(root.path(), "code 1").markFilled(rows);
    const CImageDiskCache later(root.path(), "code 1");
    EXPECT_TRUE(later.isFilled(rows));
    EXPECT_FALSE(later.isFilled(std::vector<const TImageSpec*>{&kMeterRow}));
    EXPECT_FALSE(later.isFilled(std::vector<const TImageSpec*>{&kMeterRow, &kOtherKnob}));
    EXPECT_FALSE(CImageDiskCache(root.path(), "code 2").isFilled(rows));
    EXPECT_FALSE(CImageDiskCache(QString(), "code 1").isFilled(rows));
}

TEST(ImageDiskCache, WithoutAWritableFolderPicturesAreDrawnInMemory)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // A file where the folder should be: nothing can be made under it.
    const QString blocked = root.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    expectPicture(CImageDiskCache(blocked, "code 1"), kMeterRow, EOrigin::kDrawnInMemory);
    // Nothing to fill there either: the background fill does not start.
    EXPECT_FALSE(CImageDiskCache(blocked, "code 1").writable());
    EXPECT_EQ(CImageDiskCache(blocked, "code 1").fill(kKnobRow), CImageDiskCache::EFill::kFailed);
    EXPECT_FALSE(CImageDiskCache(QString(), "code 1").writable());
    {
        // Each cache says once why it keeps nothing on disk.
        const WarningCatcher log;
        const CImageDiskCache nowhere(QString(), "code 1");
        expectPicture(nowhere, kKnobRow, EOrigin::kDrawnInMemory);
        expectPicture(nowhere, kMeterRow, EOrigin::kDrawnInMemory);
        expectPicture(CImageDiskCache(blocked, "code 1"), kMeterRow, EOrigin::kDrawnInMemory);
        ASSERT_EQ(log.warnings.size(), 2) << log.warnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.warnings[0].contains(QStringLiteral("no folder is known"))) << log.warnings[0].toStdString();
        EXPECT_TRUE(log.warnings[1].contains(blocked + QStringLiteral(" is a link or no folder"))) << log.warnings[1].toStdString();
    }
    EXPECT_EQ(CImageDiskCache(QString(), "code 1").picture(kMeterRow).format(), QImage::Format_RGB32);

    // A folder in place of a picture's file: the picture is drawn and still served.
    const CImageDiskCache cache(root.filePath(QStringLiteral("cache")), "code 1");
    ASSERT_TRUE(QDir().mkpath(cache.filePath(kMeterRow)));
    expectPicture(cache, kMeterRow, EOrigin::kDrawnToFile);
}

// Files this process writes may grow to the given size at most, for the length of the scope, as
// on a disk that is full: a write past it fails (the system's signal for it is ignored).
class TFullDisk
{
public:
    explicit TFullDisk(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit full = m_limit;
        full.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~TFullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

// A folder that takes no file (a read-only disk, a folder the user made read-only) or a disk
// that is full loses the cache for every picture: the log says so once, with the reason, and
// the pictures are still served from memory.
TEST(ImageDiskCache, AFolderOrADiskThatTakesNoFileIsSaidOnceInTheLog)
{
    struct Case
    {
        const char* what;
        bool folderReadOnly; // else the disk is full
        const char* why;
    };
    const Case kCases[] = {
        {"a folder that takes no file", true, "takes no new file"},
        {"a disk that is full", false, "a picture cannot be written into"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.folderReadOnly && ::geteuid() == 0) {
            std::printf("not checked as root, who writes into any folder: %s\n", c.what);
            continue;
        }
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const CImageDiskCache cache(root.path(), "code 1");
        ASSERT_TRUE(QDir().mkpath(cache.folder()));
        if (c.folderReadOnly)
            ASSERT_EQ(::chmod(QFile::encodeName(cache.folder()).constData(), 0500), 0);
        const WarningCatcher log;
        {
            std::optional<TFullDisk> full;
            if (!c.folderReadOnly)
                full.emplace(1024);
            expectPicture(cache, kMeterRow, EOrigin::kDrawnInMemory);
            expectPicture(cache, kKnobRow, EOrigin::kDrawnInMemory);
            EXPECT_EQ(cache.fill(kKnobRow), CImageDiskCache::EFill::kFailed);
        }
        EXPECT_EQ(cache.writable(), !c.folderReadOnly);
        ASSERT_EQ(log.warnings.size(), 1) << log.warnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.warnings.first().contains(QStringLiteral("not kept on disk"))) << log.warnings.first().toStdString();
        EXPECT_TRUE(log.warnings.first().contains(QLatin1String(c.why))) << log.warnings.first().toStdString();
        ::chmod(QFile::encodeName(cache.folder()).constData(), 0700);
    }
}

// Only this build's folder and those of the two builds used last are kept; the clearing is
// left to whoever calls removeOtherBuilds (the background fill's thread): a look-up on the GUI
// thread removes nothing.
TEST(ImageDiskCache, OnlyThisBuildAndTheTwoBuildsUsedLastKeepTheirFolders)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    std::vector<QString> builds;
    for (int i = 0; i < 5; ++i) {
        const CImageDiskCache build(root.path(), "code " + QByteArray::number(i));
        ASSERT_FALSE(build.picture(kMeterRow).isNull());
        // Build 0 used last, build 4 longest ago.
        setAge(build.folder(), i);
        builds.push_back(build.folder());
    }
    const QString someoneElses = root.filePath(QStringLiteral("notes"));
    ASSERT_TRUE(QDir().mkpath(someoneElses));
    setAge(someoneElses, 30);

    const CImageDiskCache next(root.path(), "code 5");
    expectPicture(next, kMeterRow, EOrigin::kDrawnToFile);
    for (const QString& folder : builds)
        EXPECT_TRUE(QFileInfo::exists(folder)) << "a look-up removes nothing";
    next.removeOtherBuilds();
    EXPECT_TRUE(QFileInfo::exists(builds[0]));
    EXPECT_TRUE(QFileInfo::exists(builds[1]));
    EXPECT_FALSE(QFileInfo::exists(builds[2]));
    EXPECT_FALSE(QFileInfo::exists(builds[3]));
    EXPECT_FALSE(QFileInfo::exists(builds[4]));
    EXPECT_TRUE(QFileInfo::exists(next.folder()));
    EXPECT_TRUE(QFileInfo::exists(someoneElses));

    // A build that starts again is one used last: it keeps its folder, the oldest other goes.
    expectPicture(CImageDiskCache(root.path(), "code 0"), kMeterRow, EOrigin::kMapped);
    CImageDiskCache(root.path(), "code 6").removeOtherBuilds();
    EXPECT_TRUE(QFileInfo::exists(builds[0]));
    EXPECT_TRUE(QFileInfo::exists(next.folder()));
    EXPECT_FALSE(QFileInfo::exists(builds[1]));
}

// The clearing of other builds removes only the cache's own files: a link planted under a build
// folder's name is never followed, and a build folder holding anything else (a file named like
// a picture that the cache did not write, or like a temporary one but not exactly as the cache
// names them) keeps that.
TEST(ImageDiskCache, ClearingOtherBuildsRemovesOnlyItsOwnFilesAndFollowsNoLink)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(root.isValid() && outside.isValid());
    const QString precious = outside.filePath(QStringLiteral("precious.pic"));
    {
        QFile file(precious);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not the cache's");
    }
    const CImageDiskCache stale(root.path(), "code 1");
    ASSERT_FALSE(stale.picture(kMeterRow).isNull());
    const QStringList someones = {QStringLiteral("note.txt"), QStringLiteral("drawing.pic"),
                                  QStringLiteral("draft.pic.tmp-mine"), QStringLiteral("plan.pic.tmp-12-3.bak"),
                                  QStringLiteral("Plan.pic.tmp-12-3"), QStringLiteral(".pic.tmp-12-3"),
                                  QStringLiteral("plan.pic.tmp-12-"), QStringLiteral("plan.png.tmp-12-3")};
    for (const QString& name : someones) {
        QFile file(stale.folder() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone's");
    }
    // What a writer that stopped before its rename left.
    const QString unrenamed = stale.filePath(kKnobRow) + QStringLiteral(".tmp-4711-0");
    {
        QFile file(unrenamed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a picture");
    }
    const QString planted = root.filePath(QString(40, QLatin1Char('a')));
    ASSERT_TRUE(QFile::link(outside.path(), planted));
    setAge(stale.folder(), 10);
    setAge(outside.path(), 10);
    // Two builds used since.
    ASSERT_FALSE(CImageDiskCache(root.path(), "code 2").picture(kMeterRow).isNull());
    ASSERT_FALSE(CImageDiskCache(root.path(), "code 3").picture(kMeterRow).isNull());

    CImageDiskCache(root.path(), "code 4").removeOtherBuilds();
    EXPECT_TRUE(QFileInfo::exists(precious));
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(stale.filePath(kMeterRow)));
    EXPECT_FALSE(QFileInfo::exists(unrenamed));
    for (const QString& name : someones)
        EXPECT_TRUE(QFileInfo::exists(stale.folder() + QLatin1Char('/') + name)) << name.toStdString();
}

// Folders are made for their user alone, the missing ones above the root too.
TEST(ImageDiskCache, FoldersAreMadeForTheirUserAlone)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QString root = top.filePath(QStringLiteral("a/b/images"));
    const CImageDiskCache cache(root, "code 1");
    expectPicture(cache, kMeterRow, EOrigin::kDrawnToFile);
    for (const QString& folder : {top.filePath(QStringLiteral("a")), top.filePath(QStringLiteral("a/b")), root, cache.folder()}) {
        SCOPED_TRACE(folder.toStdString());
        struct stat status{};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
}

// A folder someone else owns is not used (whoever can write there could plant pictures or cut
// a mapped one short), nor a link in place of this code's folder. Pictures are then drawn in
// memory, as without a folder, and the log says so once, and why.
TEST(ImageDiskCache, AFolderAnotherUserOwnsOrALinkIsNotUsedAndTheLogSaysWhy)
{
    constexpr uid_t kSomeoneElse = 65534; // nobody
    const bool asRoot = ::geteuid() == 0;
    struct Case
    {
        const char* what;
        bool needsRoot; // only root can give a folder to another user
        std::function<bool(const QString& root, const QString& folder)> prepare;
        const char* why; // in the log line, after the folder's name
    };
    const auto chownPath = [](const QString& path) {
        return ::chown(QFile::encodeName(path).constData(), kSomeoneElse, gid_t(-1)) == 0;
    };
    const Case kCases[] = {
        {"a link in place of the code's folder", false,
         [&](const QString& root, const QString& folder) {
             return QDir().mkpath(root + QStringLiteral("/elsewhere")) && QFile::link(root + QStringLiteral("/elsewhere"), folder);
         },
         "is a link or no folder"},
        {"a root another user owns", true, [&](const QString& root, const QString&) { return chownPath(root); },
         "belongs to another user"},
        {"a code's folder another user owns", true,
         [&](const QString&, const QString& folder) { return QDir().mkpath(folder) && chownPath(folder); },
         "belongs to another user"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !asRoot) {
            std::printf("not checked without root: %s\n", c.what);
            continue;
        }
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        const QString root = top.filePath(QStringLiteral("images"));
        ASSERT_TRUE(QDir().mkpath(root));
        const CImageDiskCache cache(root, "code 1");
        ASSERT_TRUE(c.prepare(root, cache.folder()));
        const WarningCatcher log;
        expectPicture(cache, kMeterRow, EOrigin::kDrawnInMemory);
        EXPECT_FALSE(cache.writable());
        EXPECT_EQ(cache.fill(kKnobRow), CImageDiskCache::EFill::kFailed);
        EXPECT_FALSE(QFileInfo::exists(cache.filePath(kMeterRow)));
        ASSERT_EQ(log.warnings.size(), 1) << log.warnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.warnings.first().contains(QStringLiteral("drawn in memory"))) << log.warnings.first().toStdString();
        EXPECT_TRUE(log.warnings.first().contains(QLatin1String(c.why))) << log.warnings.first().toStdString();
    }
}

// A folder of the user's own that others may write into (as an older version made them under a
// umask of 002) is made the user's alone through what was opened and checked, and the pictures
// found in it, which others could have put there, are drawn anew; with the root open to others,
// no other code's folder is kept either. The log says so once.
TEST(ImageDiskCache, AFolderOfTheUsersOwnThatOthersMayWriteIsMadePrivateAndItsPicturesDrawnAnew)
{
    struct Case
    {
        const char* what;
        bool root; // else this code's folder
        mode_t mode;
    };
    const Case kCases[] = {
        {"a root the group may write", true, 0775},
        {"a root others may write", true, 0703},
        {"a code's folder the group may write", false, 0770},
        {"a code's folder others may write", false, 0702},
    };
    const auto modeOf = [](const QString& path) {
        struct stat status{};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        const QString root = top.filePath(QStringLiteral("images"));
        // What was there before: this code's pictures with a fill's mark, one of them someone
        // else's drawing under a sound header, and the folder of another code used a moment ago.
        const std::vector<const TImageSpec*> rows{&kMeterRow, &kKnobRow};
        {
            const CImageDiskCache before(root, "code 1");
            ASSERT_FALSE(before.picture(kMeterRow).isNull());
            ASSERT_FALSE(before.picture(kKnobRow).isNull());
            before.markFilled(rows);
            ASSERT_TRUE(rewrite(before.filePath(kKnobRow), [](QByteArray& bytes) { bytes[bytes.size() - 1] = char(0x55); }));
            ASSERT_FALSE(CImageDiskCache(root, "code 2").picture(kMeterRow).isNull());
        }
        const CImageDiskCache cache(root, "code 1", CImageDiskCache::ERoot::kDefault);
        const QString open = c.root ? root : cache.folder();
        ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), c.mode), 0);

        const WarningCatcher log;
        EXPECT_FALSE(cache.isFilled(rows)) << "a fill looks again";
        expectPicture(cache, kKnobRow, EOrigin::kDrawnToFile);
        expectPicture(cache, kMeterRow, EOrigin::kDrawnToFile);
        EXPECT_EQ(modeOf(open), 0700u);
        ASSERT_EQ(log.warnings.size(), 1) << log.warnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.warnings.first().contains(open + QStringLiteral(" could be written by other users")))
            << log.warnings.first().toStdString();
        const QString other = CImageDiskCache(root, "code 2").folder();
        cache.removeOtherBuilds();
        EXPECT_EQ(QFileInfo::exists(other), !c.root) << "the other code's folder";

        // From then on the folder is trusted again: a later process maps what this one drew.
        const WarningCatcher later;
        expectPicture(CImageDiskCache(root, "code 1"), kKnobRow, EOrigin::kMapped);
        EXPECT_TRUE(later.warnings.isEmpty());
    }
}

// A root that others may write into is made private only when it is the user's default cache
// folder itself: one given by its variable or reached through a link may be a folder shared on
// purpose (a show disk, a crew's group folder), and locking the others out of it is not the
// editor's to do. It keeps its mode and its files, nothing is written there, and the log says
// why once.
TEST(ImageDiskCache, ARootSharedOnPurposeKeepsItsModeAndIsNotUsed)
{
    struct Case
    {
        const char* what;
        CImageDiskCache::ERoot origin;
        bool throughLink;
    };
    const Case kCases[] = {
        {"a given root the group may write", CImageDiskCache::ERoot::kGiven, false},
        {"a given root that is a link to a group-writable folder of the user's", CImageDiskCache::ERoot::kGiven, true},
        {"a default root that is a link to a group-writable folder of the user's", CImageDiskCache::ERoot::kDefault, true},
    };
    constexpr mode_t kShared = 02775;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        const QString shared = top.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(shared));
        ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), kShared), 0);
        const QString root = c.throughLink ? top.filePath(QStringLiteral("images")) : shared;
        if (c.throughLink)
            ASSERT_TRUE(QFile::link(shared, root));
        const CImageDiskCache cache(root, "code 1", c.origin);

        const WarningCatcher log;
        expectPicture(cache, kMeterRow, EOrigin::kDrawnInMemory);
        EXPECT_FALSE(cache.writable());
        struct stat status{};
        ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, kShared);
        EXPECT_TRUE(QDir(shared).isEmpty()) << "nothing is written into it";
        ASSERT_EQ(log.warnings.size(), 1) << log.warnings.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(log.warnings.first().contains(QStringLiteral("may be written by other users")))
            << log.warnings.first().toStdString();
    }
}

// The folders are checked once and from then on used through what was opened then: whoever
// may rename a folder above the cache (one that others may write into) and puts another in its
// place after the check gets no picture read from there and none written there.
TEST(ImageDiskCache, AFolderPutInPlaceOfTheCheckedOneIsNeitherReadNorWritten)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QString shared = top.filePath(QStringLiteral("shared"));
    const CImageDiskCache cache(shared + QStringLiteral("/images"), "code 1");
    ASSERT_TRUE(cache.writable());
    ASSERT_TRUE(QDir().rename(shared, top.filePath(QStringLiteral("checked"))));
    // In its place, folders of the same names holding a sound picture of the same row.
    const CImageDiskCache planted(shared + QStringLiteral("/images"), "code 1");
    expectPicture(planted, kKnobRow, EOrigin::kDrawnToFile);

    expectPicture(cache, kKnobRow, EOrigin::kDrawnToFile);
    expectPicture(cache, kMeterRow, EOrigin::kDrawnToFile);
    EXPECT_FALSE(QFileInfo::exists(planted.filePath(kMeterRow)));
    const QString checked = top.filePath(QStringLiteral("checked/images/")) + QFileInfo(cache.folder()).fileName();
    EXPECT_TRUE(QFileInfo::exists(checked + QLatin1Char('/') + QFileInfo(cache.filePath(kMeterRow)).fileName()));
    expectPicture(cache, kMeterRow, EOrigin::kMapped);
}

// A FIFO under a picture's name (or any file that is not a regular one) is neither waited for
// nor read: the picture is drawn and its file put in its place.
TEST(ImageDiskCache, AFifoUnderAPicturesNameIsNotWaitedFor)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CImageDiskCache cache(root.path(), "code 1");
    ASSERT_TRUE(cache.writable());
    const QByteArray fifo = QFile::encodeName(cache.filePath(kMeterRow));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    auto looked = std::async(std::launch::async, [&] {
        EOrigin origin = EOrigin::kMapped;
        const QImage picture = cache.picture(kMeterRow, &origin);
        return !picture.isNull() && origin == EOrigin::kDrawnToFile;
    });
    // A reader stuck in the open is let go by a writer, so that a failing run ends.
    if (looked.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        looked.wait();
        ::close(writer);
        FAIL() << "the look-up waited on the FIFO";
    }
    EXPECT_TRUE(looked.get());
    expectPicture(CImageDiskCache(root.path(), "code 1"), kMeterRow, EOrigin::kMapped);

    // The background fill takes no FIFO for a picture either.
    const QByteArray other = QFile::encodeName(cache.filePath(kKnobRow));
    ASSERT_EQ(::mkfifo(other.constData(), 0600), 0);
    EXPECT_EQ(cache.fill(kKnobRow), CImageDiskCache::EFill::kDrawn);
    expectPicture(CImageDiskCache(root.path(), "code 1"), kKnobRow, EOrigin::kMapped);
}

// The background fill takes a file as it stands only when its header's key is the row's as it is
// drawn now: a row whose colour changed keeps its name and its size, and a damaged file may keep
// its size too. Either is drawn anew.
TEST(ImageDiskCache, TheFillDrawsAnewAFileOfTheRightSizeThatHoldsAnotherDrawing)
{
    static constexpr TImageSpec kRecoloured{"knob test.png", EImageKind::kKnobStrip, 24, 24, 9, "", 0xFF4020};
    struct Case
    {
        const char* what;
        std::function<void(const CImageDiskCache&)> change; // after kKnobRow's file is written
        CImageDiskCache::EFill expected;
    };
    const Case cases[] = {
        {"the row's own file", [](const CImageDiskCache&) {}, CImageDiskCache::EFill::kPresent},
        {"the row drawn in another colour",
         [](const CImageDiskCache& cache) { ASSERT_EQ(cache.fill(kRecoloured), CImageDiskCache::EFill::kDrawn); },
         CImageDiskCache::EFill::kDrawn},
        {"a damaged header",
         [](const CImageDiskCache& cache) {
             QFile file(cache.filePath(kKnobRow));
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_TRUE(file.seek(40));
             ASSERT_EQ(file.write("damaged!"), 8);
         },
         CImageDiskCache::EFill::kDrawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const CImageDiskCache cache(root.path(), "code 1");
        ASSERT_EQ(cache.fill(kKnobRow), CImageDiskCache::EFill::kDrawn);
        ASSERT_TRUE(cache.holds(kKnobRow));
        ASSERT_NO_FATAL_FAILURE(c.change(cache));
        EXPECT_EQ(QFileInfo(cache.filePath(kKnobRow)).size(),
                  64 + 4 * CImageLibrary::pictureSize(kKnobRow).width() * CImageLibrary::pictureSize(kKnobRow).height());
        EXPECT_EQ(cache.holds(kKnobRow), c.expected == CImageDiskCache::EFill::kPresent);
        EXPECT_EQ(cache.fill(kKnobRow), c.expected);
        EXPECT_TRUE(cache.holds(kKnobRow));
        expectPicture(CImageDiskCache(root.path(), "code 1"), kKnobRow, EOrigin::kMapped);
    }
}

// A link planted where a picture's file goes is never read through: the picture is drawn anew
// and its file put in the link's place, the file it pointed at untouched.
TEST(ImageDiskCache, ALinkInPlaceOfAPictureIsNotReadThrough)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(root.isValid() && outside.isValid());
    const CImageDiskCache drawing(root.path(), "code 1");
    ASSERT_FALSE(drawing.picture(kKnobRow).isNull());
    const QString elsewhere = outside.filePath(QStringLiteral("copy.pic"));
    ASSERT_TRUE(QFile::rename(drawing.filePath(kKnobRow), elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, drawing.filePath(kKnobRow)));

    expectPicture(CImageDiskCache(root.path(), "code 1"), kKnobRow, EOrigin::kDrawnToFile);
    EXPECT_FALSE(QFileInfo(drawing.filePath(kKnobRow)).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    expectPicture(CImageDiskCache(root.path(), "code 1"), kKnobRow, EOrigin::kMapped);
}

TEST(ImageDiskCache, TheFirstWriterRemovesTemporaryFilesThatWereNeverRenamed)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CImageDiskCache earlier(root.path(), "code 1");
    ASSERT_FALSE(earlier.picture(kMeterRow).isNull());
    const QString crashed = earlier.filePath(kKnobRow) + QStringLiteral(".tmp-4711-0");
    const QString writing = earlier.filePath(kKnobRow) + QStringLiteral(".tmp-4712-0");
    // Named like one but not exactly: not the cache's.
    const QString someones = earlier.filePath(kKnobRow) + QStringLiteral(".tmp-4711-0.keep");
    for (const QString& path : {crashed, writing, someones}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a picture");
    }
    setAge(crashed, 1);
    setAge(someones, 1);

    expectPicture(CImageDiskCache(root.path(), "code 1"), kKnobRow, EOrigin::kDrawnToFile);
    EXPECT_FALSE(QFileInfo::exists(crashed));
    EXPECT_TRUE(QFileInfo::exists(writing));
    EXPECT_TRUE(QFileInfo::exists(someones));
    EXPECT_TRUE(QFileInfo::exists(earlier.filePath(kMeterRow)));
}

TEST(ImageDiskCache, ThreadsAndInstancesDrawingAtOnceAllGetTheWholePicture)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const CImageDiskCache shared(root.path(), "code 1");
    const QImage drawn = CImageLibrary::draw(kKnobRow);
    std::vector<QImage> pictures(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < pictures.size(); ++i) {
        threads.emplace_back([&, i] {
            // Half through one instance, half each through its own, as separate processes do.
            if (i % 2 == 0) {
                pictures[i] = shared.picture(kKnobRow);
            } else {
                const CImageDiskCache own(root.path(), "code 1");
                pictures[i] = own.picture(kKnobRow);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const QImage& picture : pictures)
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    expectPicture(CImageDiskCache(root.path(), "code 1"), kKnobRow, EOrigin::kMapped);
    EXPECT_EQ(QDir(shared.folder()).entryList(QDir::Files).size(), 1);
}

// The built-in pictures through the image server: read from this test run's cache folder, held
// once by the image and its pixmap, and painting on a pixmap never reaches the file.
TEST(ImageDiskCache, TheServersPixmapSharesTheMappedPixelsAndPaintsOnACopy)
{
    CImageServer::Instance();
    for (const char* name : {"CHgt_8_strip.png", "LY_RLON.png"}) {
        SCOPED_TRACE(name);
        const QImage image = CImageServer::image(QString::fromLatin1(name));
        ASSERT_FALSE(image.isNull());
        QPixmap pixmap = CImageServer::pixmap(QString::fromLatin1(name));
        EXPECT_EQ(pixmap.toImage().constBits(), image.constBits());
        const QRgb before = image.pixel(1, 1);
        {
            QPainter painter(&pixmap);
            painter.fillRect(pixmap.rect(), QColor(1, 2, 3));
        }
        EXPECT_EQ(pixmap.toImage().pixel(1, 1), qRgb(1, 2, 3));
        EXPECT_EQ(CImageServer::image(QString::fromLatin1(name)).pixel(1, 1), before);
        EXPECT_EQ(CImageServer::pixmap(QString::fromLatin1(name)).toImage().pixel(1, 1), before);
    }
    const CImageLibrary& library = CImageLibrary::builtIn();
    const TImageSpec* row = library.firstAlike(library.find(QStringLiteral("CHgt_8_strip.png")));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(QFileInfo::exists(CImageDiskCache::forThisProcess().filePath(*row)));
    EXPECT_TRUE(CImageDiskCache::forThisProcess().folder().startsWith(qEnvironmentVariable(CImageDiskCache::kFolderVariable)));
    CImageServer::release();
}

TEST(ImageDiskCache, AWindowComingOrGoingAfterNewPicturesGivesBackThePagesReadWhichComeBackUnchanged)
{
    CImageServer::Instance();
    const QString name = QStringLiteral("EQBack.png");
    QWidget window;
    auto* label = new QLabel(&window);
    label->setPixmap(CImageServer::pixmap(name));
    label->resize(label->sizeHint());
    window.resize(label->size());
    window.show();
    QCoreApplication::processEvents();
    const QImage shown = window.grab().toImage();
    const QImage picture = CImageServer::image(name);
    ASSERT_GT(residentKb(picture.constBits()), 100);

    // A window that comes and goes bringing no picture not read before releases nothing: its
    // pictures would only be read back at once.
    QWidget other;
    other.show();
    other.hide();
    QCoreApplication::processEvents();
    EXPECT_GT(residentKb(picture.constBits()), 100);

    // One with a picture new to the process releases them all.
    QLabel another;
    another.setPixmap(CImageServer::pixmap(QStringLiteral("7310-master.png")));
    another.show();
    another.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(residentKb(picture.constBits()), 0);
    EXPECT_EQ(window.grab().toImage(), shown);
    EXPECT_GT(residentKb(picture.constBits()), 100);
    CImageServer::release();
}
