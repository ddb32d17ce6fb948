#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widgets, posted events and the GUI-thread test all need a live application object;
// the event loop itself is run by the tests that need it (QTest::qWait, processEvents).
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The drawn pictures go to a folder of this run's own (and its child processes'), never to
    // the user's cache; named by the same variable as the image library's cache folder.
    QTemporaryDir pictures;
    if (qEnvironmentVariableIsEmpty("KR_IMAGE_CACHE_DIR") && pictures.isValid())
        qputenv("KR_IMAGE_CACHE_DIR", pictures.path().toLocal8Bit());
    // Tests count the pictures drawn: the background fill of the cache runs only where a test
    // switches it on.
    if (qEnvironmentVariableIsEmpty("KR_IMAGE_BACKGROUND_FILL"))
        qputenv("KR_IMAGE_BACKGROUND_FILL", "0");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
