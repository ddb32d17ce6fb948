// The workspace as a user arranges it in the stand-in host: Windows > Tile (Ctrl+T) with the
// master section docked beside it lays the windows out inside the part of the workspace the user
// sees.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/Gallery.h"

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
