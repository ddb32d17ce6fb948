/*
 * Checks how pictures are looked up by name through static calls that share one cache and one
 * reference count. A lookup yields null until Instance() has taken a reference; after that a
 * provider registered under the name is asked first and the resolver second. Results are kept
 * until a registration or the last release() clears them, so the tests count provider and resolver
 * calls to tell cached answers from fresh ones.
 */
#include "platform/host/CImageServer.h"

#include <QColor>

#include <gtest/gtest.h>

namespace {
QImage filled(QColor colour)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

class CImageServerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The server's state is static and would leak into the next test, so references are
        // released down to zero whatever count the test reached.
        while (CImageServer::referenceCount() > 0)
            CImageServer::release();
        // Provider and resolver may capture a finished test's locals by reference, so neither may
        // stay registered.
        CImageServer::unregisterImage("fader_knob.png");
        CImageServer::setResolver(nullptr);
    }
};
} // namespace

TEST_F(CImageServerTest, FindsRegisteredPicturesOnlyWhileReferenced)
{
    CImageServer::registerImage("fader_knob.png", [] { return filled(Qt::red); });
    EXPECT_TRUE(CImageServer::image("fader_knob.png").isNull());

    CImageServer::Instance();
    const QImage found = CImageServer::image("fader_knob.png");
    ASSERT_FALSE(found.isNull());
    EXPECT_EQ(found.pixelColor(0, 0), QColor(Qt::red));
    const QPixmap pixmap = CImageServer::pixmap("fader_knob.png");
    EXPECT_EQ(pixmap.size(), QSize(4, 3));
    EXPECT_TRUE(CImageServer::image("unknown.png").isNull());
    EXPECT_TRUE(CImageServer::pixmap("unknown.png").isNull());

    CImageServer::release();
    EXPECT_TRUE(CImageServer::image("fader_knob.png").isNull());
}

TEST_F(CImageServerTest, NamedProviderWinsOverTheResolverAndEachPictureIsMadeOnce)
{
    int drawn = 0;
    int resolved = 0;
    CImageServer::registerImage("fader_knob.png", [&] {
        ++drawn;
        return filled(Qt::blue);
    });
    CImageServer::setResolver([&](const QString& name) {
        ++resolved;
        return name.endsWith(".png") ? filled(Qt::green) : QImage();
    });
    CImageServer::Instance();
    CImageServer::Instance();

    EXPECT_EQ(CImageServer::image("fader_knob.png").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(CImageServer::image("fader_knob.png").pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(CImageServer::image("dial_8.png").pixelColor(0, 0), QColor(Qt::green));
    EXPECT_TRUE(CImageServer::image("readme.txt").isNull());
    EXPECT_EQ(resolved, 2);

    // Re-registering replaces the picture at once.
    CImageServer::registerImage("fader_knob.png", [] { return filled(Qt::yellow); });
    EXPECT_EQ(CImageServer::image("fader_knob.png").pixelColor(0, 0), QColor(Qt::yellow));
    // The resolver runs again for dial_8.png, from 2 calls to 3: registering one picture also
    // drops the cached others.
    EXPECT_FALSE(CImageServer::image("dial_8.png").isNull());
    EXPECT_EQ(resolved, 3);

    // One reference still held: the pictures stay; the last release drops them.
    CImageServer::release();
    EXPECT_FALSE(CImageServer::image("dial_8.png").isNull());
    EXPECT_EQ(resolved, 3);
    CImageServer::release();
    CImageServer::Instance();
    EXPECT_FALSE(CImageServer::image("dial_8.png").isNull());
    EXPECT_EQ(resolved, 4);
}
