#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widgets, posted events and the GUI-thread test all need a live application object;
// the event loop itself is run by the tests that need it (QTest::qWait, processEvents).
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The drawn pictures go to a folder of this run's own in the build folder (and its child
    // processes'), never to the user's cache; named by the same variable as the image library's
    // cache folder. The background fill runs as it does for a user, wherever an editor starts.
    QDir().mkpath(QStringLiteral(KR_TEST_OUTPUT_DIR));
    QTemporaryDir pictures(QStringLiteral(KR_TEST_OUTPUT_DIR "/pictures-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("KR_IMAGE_CACHE_DIR") && pictures.isValid())
        qputenv("KR_IMAGE_CACHE_DIR", pictures.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
