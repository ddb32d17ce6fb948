// The background fill of the image cache: pictures it drew are mapped, not drawn, by a later
// look-up; a picture asked for while the fill runs is drawn once in the process; the last
// release stops and joins a fill still running; switched off, it draws nothing.

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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
        CImageServer::setBackgroundFillEnabled(false);
    }
};

} // namespace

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

TEST_F(CImageServerFillTest, TheLastReleaseStopsAndJoinsAFillStillRunning)
{
    // Every row, most of them missing: the fill is still drawing when the reference goes.
    CImageServer::Instance();
    biggestRowsWithoutFiles(40);
    const int fillDrawn = CImageServer::backgroundFillDrawn();
    CImageServer::fillCacheInBackground();
    CImageServer::Instance();
    CImageServer::release(); // not the last: the fill goes on
    CImageServer::release();
    // Joined: nothing draws any more, and a new fill starts after a new first reference.
    const int stoppedAt = CImageServer::backgroundFillDrawn();
    EXPECT_GE(stoppedAt, fillDrawn);
    CImageServer::waitForBackgroundFill();
    EXPECT_EQ(CImageServer::backgroundFillDrawn(), stoppedAt);

    CImageServer::Instance();
    const QStringList names = biggestRowsWithoutFiles(1);
    CImageServer::fillCacheInBackground(names);
    CImageServer::waitForBackgroundFill();
    EXPECT_TRUE(QFileInfo::exists(CImageDiskCache::forThisProcess().filePath(*CImageLibrary::builtIn().find(names.first()))));
    CImageServer::release();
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
