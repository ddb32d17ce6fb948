// CMngWriter: the chunk checksum, and frames written as MNG read back by Qt's MNG plug-in
// exactly, in order, looping, at the frame time asked for; the image library's movies written
// into a folder without touching the files already there.

#include "platform/host/CImageLibrary.h"
#include "platform/host/CMngWriter.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QMovie>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage filled(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

TEST(MngWriter, ChunkChecksumIsTheStandardCrc32)
{
    // Every PNG file ends with this chunk and checksum.
    EXPECT_EQ(CMngWriter::crc32(QByteArrayLiteral("IEND")), 0xAE426082u);
    EXPECT_EQ(CMngWriter::crc32(QByteArrayLiteral("123456789")), 0xCBF43926u);
}

TEST(MngWriter, FramesPlayBackInOrderAndLoop)
{
    const std::vector<QImage> frames{filled({12, 5}, Qt::red), filled({12, 5}, Qt::green), filled({12, 5}, Qt::blue)};
    QByteArray bytes = CMngWriter::encode(frames, 40);
    ASSERT_TRUE(bytes.startsWith("\x8AMNG\r\n\x1A\n"));
    QBuffer buffer(&bytes);
    QMovie movie(&buffer, "mng");
    ASSERT_TRUE(movie.isValid());
    for (int f = 0; f < 5; ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(movie.jumpToNextFrame());
        EXPECT_EQ(movie.currentImage().convertToFormat(QImage::Format_ARGB32), frames[size_t(f % 3)]);
    }
    EXPECT_NEAR(movie.nextFrameDelay(), 40, 2);
}

TEST(MngWriter, NothingToWriteGivesNoStream)
{
    struct Case
    {
        const char* what;
        std::vector<QImage> frames;
    };
    const Case cases[] = {
        {"no frames", {}},
        {"a null frame", {QImage()}},
        {"frames of two sizes", {filled({4, 4}, Qt::red), filled({5, 4}, Qt::red)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(CMngWriter::encode(c.frames, 100).isEmpty());
    }
}

// The movies are written into a folder that may be someone's own images folder: a movie of the
// same name there is theirs and stays as it is.
TEST(MngWriter, WritingTheLibrarysMoviesKeepsTheFilesAlreadyThere)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString images = QDir(folder.path()).filePath(QStringLiteral("images"));
    ASSERT_TRUE(QDir().mkpath(images));
    const QString own = QDir(images).filePath(QStringLiteral("tapeAnimOld.mng"));
    const QByteArray ownBytes = QByteArrayLiteral("someone's own reel movie");
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(ownBytes), ownBytes.size());
    }

    QString error;
    ASSERT_TRUE(CImageLibrary::builtIn().writeMovies(images, &error)) << qPrintable(error);
    QFile kept(own);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), ownBytes);
    QFile written(QDir(images).filePath(QStringLiteral("tapeAnimNew.mng")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the missing movie is written";
    EXPECT_EQ(written.readAll(), CImageLibrary::builtIn().movie(QStringLiteral("tapeAnimNew.mng")));
}

} // namespace
