// CMngWriter: the chunk checksum, and frames written as MNG read back by Qt's MNG plug-in
// exactly, in order, looping, at the frame time asked for.

#include "platform/host/CMngWriter.h"

#include <QBuffer>
#include <QColor>
#include <QMovie>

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

} // namespace
