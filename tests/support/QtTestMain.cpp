#include <QApplication>
#include <gtest/gtest.h>

// Widgets, posted events and the GUI-thread test all need a live application object;
// the event loop itself is run by the tests that need it (QTest::qWait, processEvents).
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
