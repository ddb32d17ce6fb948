// The workspace as a user arranges it in the stand-in host: Windows > Tile (Ctrl+T) with the
// master section docked beside it lays the windows out inside the part of the workspace the user
// sees, as a window opened from its menu comes up there, and the master section's scene number
// comes back with the project it was saved in.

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

#include <algorithm>
#include <string>
#include <vector>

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

// Opens a window from the Windows menu: one of its items, or an item of one of its submenus.
void openFromWindowsMenu(QMainWindow& window, const char* item, const char* subItem = nullptr)
{
    QAction* action = subItem ? menuItem(window.menuBar(), QStringLiteral("&Windows"), QString::fromLatin1(item),
                                         QString::fromLatin1(subItem))
                              : windowsItem(window, item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

// Every window of the workspace lies inside the part of it the user sees.
void expectFramesInsideTheVisibleWorkspace(QMdiArea* area)
{
    const QRect visible(QPoint(0, 0), area->viewport()->size());
    for (QMdiSubWindow* frame : area->subWindowList()) {
        SCOPED_TRACE(frame->windowTitle().toStdString());
        EXPECT_TRUE(visible.contains(frame->geometry()))
            << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height() << " in "
            << visible.width() << "x" << visible.height() << ", at least " << frame->minimumSizeHint().width()
            << "x" << frame->minimumSizeHint().height();
    }
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

} // namespace

TEST_F(WorkspaceHost, TileLaysTheWindowsOutInsideTheVisibleWorkspaceBesideTheMasterSection)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    for (const char* item : {"Master", "Patch Editor", "Surround Editor", "Timecode Counter", "Meter"})
        openFromWindowsMenu(window, item);
    openFromWindowsMenu(window, "Selected Channel", "Main View");
    openFromWindowsMenu(window, "Library", "Scene");
    ASSERT_TRUE(processUntil([&] { return area->subWindowList().size() == 7 && sceneDisplay(window); }));

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
    expectFramesInsideTheVisibleWorkspace(area);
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

// A window opened from the Windows menu comes up where the user sees it, whatever is open
// already: the workspace's own placement put a layer window opened after the Selected Channel
// to its right, two thirds of it beyond the workspace's right edge (behind the master section
// when that is docked), with a scroll bar to reach it. Sized as the stand-in host's window is.
TEST_F(WorkspaceHost, AWindowOpenedFromItsMenuComesUpInsideTheVisibleWorkspace)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    window.resize(996, 716);
    QCoreApplication::processEvents();
    using Item = std::pair<const char*, const char*>; // a Windows menu item and its submenu's item
    const Item kLayer{"Layer", "Main View"};
    const Item kSelected{"Selected Channel", "Main View"};
    const Item kMaster{"Master", nullptr};
    const Item kPatch{"Patch Editor", nullptr};
    const std::vector<std::vector<Item>> kOrders = {
        {kSelected, kLayer}, {kMaster, kSelected, kLayer}, {kMaster, kLayer, kSelected}, {kLayer, kPatch, kSelected}};
    for (const auto& order : kOrders) {
        windowsItem(window, "Close All")->trigger();
        ASSERT_TRUE(processUntil([&] { return area->subWindowList().isEmpty(); }));
        std::string opened;
        for (const auto& [item, subItem] : order) {
            openFromWindowsMenu(window, item, subItem);
            opened += std::string(item) + " ";
            // One at a time, as a user's clicks come: the master section docks meanwhile.
            QCoreApplication::processEvents();
        }
        SCOPED_TRACE(opened);
        const auto frames = static_cast<int>(order.size() - std::count(order.begin(), order.end(), kMaster));
        ASSERT_TRUE(processUntil([&] { return area->subWindowList().size() == frames; }));
        QCoreApplication::processEvents();
        expectFramesInsideTheVisibleWorkspace(area);
    }
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("hostapp/workspace-opened"), window.grab().toImage()).isEmpty());
    takeDownPage(host);
}

// Only a window's first showing places it: one the user moved partly beyond the edge stays where
// the user put it when its menu item raises it again, also while the host keeps its page hidden.
TEST_F(WorkspaceHost, AWindowRaisedAgainStaysWhereTheUserMovedIt)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    openFromWindowsMenu(window, "Layer", "Main View");
    openFromWindowsMenu(window, "Patch Editor");
    ASSERT_TRUE(processUntil([&] { return area->subWindowList().size() == 2; }));
    QMdiSubWindow* layer = nullptr;
    QMdiSubWindow* patch = nullptr;
    for (QMdiSubWindow* frame : area->subWindowList())
        (frame->widget()->inherits("MainMixerLayerWindow") ? layer : patch) = frame;
    ASSERT_TRUE(layer && patch);
    const QPoint moved(area->viewport()->width() - layer->width() / 2, 40);
    layer->move(moved);
    for (const bool pageShown : {true, false}) {
        SCOPED_TRACE(pageShown ? "page shown" : "page hidden");
        // Raised, not closed: its menu item closes the window that is the active one.
        area->setActiveSubWindow(patch);
        window.setVisible(pageShown);
        openFromWindowsMenu(window, "Layer", "Main View");
        QCoreApplication::processEvents();
        window.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(area->currentSubWindow(), layer);
        EXPECT_EQ(layer->pos(), moved);
    }
    takeDownPage(host);
}
