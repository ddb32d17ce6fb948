// The workspace as a user arranges it in the stand-in host: Windows > Tile (Ctrl+T) with the
// master section docked beside it lays the windows out inside the part of the workspace the user
// sees, and the master section's scene number comes back with the project it was saved in.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/Gallery.h"

#include "emulator/CConsoleEmulator.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <QDockWidget>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using WorkspaceHost = HostPageTest;

QAction* windowsItem(QMainWindow& window, const char* item)
{
    return menuItem(window.menuBar(), QStringLiteral("&Windows"), QString::fromLatin1(item));
}

// The master section's scene number, once it is docked.
QLabel* sceneDisplay(QMainWindow& window)
{
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
        if (dock->windowTitle() == QLatin1String("Master") && dock->isVisible())
            return dock->findChild<QLabel*>(QStringLiteral("scene_display"));
    }
    return nullptr;
}

} // namespace

TEST_F(WorkspaceHost, TileLaysTheWindowsOutInsideTheVisibleWorkspaceBesideTheMasterSection)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    for (const char* item : {"Master", "Patch Editor", "Surround Editor", "Timecode Counter", "Meter"}) {
        QAction* action = windowsItem(window, item);
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    for (const auto& [menu, item] : {std::pair{"Selected Channel", "Main View"}, std::pair{"Library", "Scene"}}) {
        QAction* action = menuItem(window.menuBar(), QStringLiteral("&Windows"), QString::fromLatin1(menu),
                                   QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << menu;
        action->trigger();
    }
    ASSERT_TRUE(processUntil([&] { return area->subWindowList().size() == 7 && sceneDisplay(window); }));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const QRect visible(QPoint(0, 0), area->viewport()->size());
    for (QMdiSubWindow* frame : area->subWindowList()) {
        SCOPED_TRACE(frame->windowTitle().toStdString());
        EXPECT_TRUE(visible.contains(frame->geometry()))
            << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height() << " in "
            << visible.width() << "x" << visible.height() << ", at least " << frame->minimumSizeHint().width()
            << "x" << frame->minimumSizeHint().height();
    }
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("hostapp/workspace-tiled"), window.grab().toImage()).isEmpty());
    takeDownPage(host);
}

TEST_F(WorkspaceHost, TheMasterSectionsSceneNumberComesBackWithTheProject)
{
    {
        CStandInHost host(options());
        ASSERT_TRUE(host.start(nullptr));
        QMainWindow window;
        ASSERT_NE(showPage(host, window), nullptr);
        windowsItem(window, "Master")->trigger();
        ASSERT_TRUE(processUntil([&] { return sceneDisplay(window) != nullptr; }));
        // Scene 01 recalled at the console, then edited there (a fader moved marks the scene edited).
        ASSERT_EQ(host.emulator().setValueAtConsole(kBackupMemoryScene, BackupMemoryParam::kLast, 0, 2), kStatusOk);
        ASSERT_EQ(host.emulator().setValueAtConsole(kInputFader, 0, 4, 500), kStatusOk);
        ASSERT_TRUE(processUntil([&] { return sceneDisplay(window)->text() == QLatin1String(" 01."); }))
            << sceneDisplay(window)->text().toStdString();
        ASSERT_EQ(host.saveProject(path("scene.krproj")), S_OK);
        takeDownPage(host);
    }
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QString error;
    ASSERT_EQ(host.openProject(path("scene.krproj"), &error), S_OK) << error.toStdString();
    QMainWindow window;
    ASSERT_NE(showPage(host, window), nullptr);
    ASSERT_TRUE(processUntil([&] { return sceneDisplay(window) != nullptr; })) << "the master section came back";
    EXPECT_TRUE(processUntil([&] { return sceneDisplay(window)->text() == QLatin1String(" 01."); }))
        << sceneDisplay(window)->text().toStdString();
    takeDownPage(host);
}
