// The meter window and the Patch Editor the way a user reaches them: the stand-in host loads the
// plug-in and shows its page; the Windows menu opens both windows, their tab strips choose a
// page, and a project saved with them reopens them on the same pages. Their popup selectors close
// on Escape and on a click outside, as the window system delivers them.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/MenuItems.h"

#include "emulator/CConsoleEmulator.h"
#include "memory/model/ElementIndex.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QWindow>

namespace {

// An item of the Windows menu, triggered as the user picks it.
bool pickWindowsMenu(const QMenuBar* bar, const QString& item)
{
    QAction* action = menuItem(bar, QStringLiteral("&Windows"), item);
    if (action)
        action->trigger();
    return action != nullptr;
}

// The page a window's stack shows.
int shownPage(QWidget* window, const char* stack)
{
    auto* pages = window->findChild<QStackedWidget*>(QLatin1String(stack));
    return pages ? pages->currentIndex() : -1;
}

// kSetupMeterSetup: the input meters' point, the cell the meter window's point selector shows.
constexpr uint32_t kMeterSetupInpPoint = 0;

using ConsoleWindowsHost = HostPageTest;

} // namespace

TEST_F(ConsoleWindowsHost, MeterPageAndPatchTabComeBackWithTheProject)
{
    {
        CStandInHost host(options());
        ASSERT_TRUE(host.start(nullptr));
        QMainWindow window;
        QMdiArea* area = showPage(host, window);
        ASSERT_NE(area, nullptr);

        ASSERT_TRUE(pickWindowsMenu(window.menuBar(), QStringLiteral("Meter")));
        QWidget* meters = nullptr;
        ASSERT_TRUE(processUntil([&] { return (meters = windowsOf(area, "KR7KMeterWindow").value(0)) != nullptr; }));
        // The effect page's tab: the third of four 96-pixel tabs from x 18.
        QWidget* tabs = meters->findChild<QWidget*>(QStringLiteral("tabSwitcher"));
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(18 + 96 * 2 + 48, 33));
        ASSERT_TRUE(processUntil([&] { return shownPage(meters, "meterWidgetStack") == 2; }));

        ASSERT_TRUE(pickWindowsMenu(window.menuBar(), QStringLiteral("Patch Editor")));
        QWidget* patch = nullptr;
        ASSERT_TRUE(processUntil([&] { return (patch = windowsOf(area, "PatchMatrix").value(0)) != nullptr; }));
        auto* bar = patch->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        // The DIRECT OUT tab: the fifth of the strip's 130-pixel tabs.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(4 * 130 + 65, 10));
        ASSERT_TRUE(processUntil([&] { return shownPage(patch, "widgetStack1") == 4; }));

        ASSERT_EQ(host.saveProject(path("windows.krproj")), S_OK);
        host.deactivatePage();
    }

    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QString error;
    ASSERT_EQ(host.openProject(path("windows.krproj"), &error), S_OK) << error.toStdString();
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    QWidget* meters = nullptr;
    QWidget* patch = nullptr;
    ASSERT_TRUE(processUntil([&] {
        meters = windowsOf(area, "KR7KMeterWindow").value(0);
        patch = windowsOf(area, "PatchMatrix").value(0);
        return meters && patch;
    }));
    EXPECT_TRUE(processUntil([&] { return shownPage(meters, "meterWidgetStack") == 2; }));
    EXPECT_TRUE(processUntil([&] { return shownPage(patch, "widgetStack1") == 4; }));
    host.deactivatePage();
}

TEST_F(ConsoleWindowsHost, PopupsCloseWithoutAChoiceOnEscapeAndAClickOutside)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    QWindow* screen = window.windowHandle();
    ASSERT_NE(screen, nullptr);
    const auto consolePoint = [&] { return host.emulator().value(kSetupMeterSetup, kMeterSetupInpPoint, 0); };
    const int before = consolePoint();

    ASSERT_TRUE(pickWindowsMenu(window.menuBar(), QStringLiteral("Meter")));
    QWidget* meters = nullptr;
    ASSERT_TRUE(processUntil([&] { return (meters = windowsOf(area, "KR7KMeterWindow").value(0)) != nullptr; }));
    auto* point = meters->findChild<QAbstractButton*>(QStringLiteral("cPopup1"));
    ASSERT_NE(point, nullptr);
    const QString shown = point->text();
    // The point selector opens its popup window on a press, as the user clicks it.
    const auto open = [&] {
        QTest::mouseClick(screen, Qt::LeftButton, {}, screen->mapFromGlobal(point->mapToGlobal(point->rect().center())));
        return processUntil([] { return QApplication::activePopupWidget() != nullptr; });
    };
    const auto closed = [&] { return processUntil([] { return QApplication::activePopupWidget() == nullptr; }); };

    // Escape, sent to the window that has the keyboard; the toolkit hands it to the popup.
    ASSERT_TRUE(open());
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(closed()) << "Escape";

    // A click outside, on the workspace beside the meter window.
    ASSERT_TRUE(open());
    const QPoint outside = meters->mapToGlobal(QPoint(meters->width() + 20, meters->height() / 2));
    QTest::mouseClick(screen, Qt::LeftButton, {}, screen->mapFromGlobal(outside));
    EXPECT_TRUE(closed()) << "a click outside";

    // Nothing was chosen; and the menu bar opens again.
    EXPECT_EQ(point->text(), shown);
    EXPECT_EQ(consolePoint(), before);
    QMenuBar* bar = window.menuBar();
    QAction* windows = nullptr;
    for (QAction* top : bar->actions())
        if (top->text() == QLatin1String("&Windows"))
            windows = top;
    ASSERT_NE(windows, nullptr);
    QTest::mouseClick(screen, Qt::LeftButton, {}, screen->mapFromGlobal(bar->mapToGlobal(bar->actionGeometry(windows).center())));
    EXPECT_TRUE(processUntil([&] { return windows->menu()->isVisible(); }));
    windows->menu()->close();
    host.deactivatePage();
}
