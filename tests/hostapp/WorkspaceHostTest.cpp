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
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// A Windows menu item and its submenu's item.
using WindowsItem = std::pair<const char*, const char*>;

class WorkspaceHost : public HostPageTest
{
protected:
    // The page in a host window of the stand-in host's size; its workspace.
    static QMdiArea* showStandInSizedPage(CStandInHost& host, QMainWindow& window)
    {
        QMdiArea* area = showPage(host, window);
        window.resize(996, 716);
        QCoreApplication::processEvents();
        return area;
    }
};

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

// Closes every window of the workspace, then opens these from the Windows menu one at a time, as
// a user's clicks come, with the master section docked or not.
void openOnly(QMainWindow& window, QMdiArea* area, const std::vector<WindowsItem>& items, bool master)
{
    windowsItem(window, "Close All")->trigger();
    ASSERT_TRUE(processUntil([&] { return area->subWindowList().isEmpty(); }));
    if (master != (sceneDisplay(window) != nullptr)) {
        openFromWindowsMenu(window, "Master");
        ASSERT_TRUE(processUntil([&] { return (sceneDisplay(window) != nullptr) == master; }));
    }
    for (const auto& [item, subItem] : items) {
        openFromWindowsMenu(window, item, subItem);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(processUntil([&] { return area->subWindowList().size() == qsizetype(items.size()); }));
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
    QMdiArea* area = showStandInSizedPage(host, window);
    ASSERT_NE(area, nullptr);
    const WindowsItem kLayer{"Layer", "Main View"};
    const WindowsItem kSelected{"Selected Channel", "Main View"};
    const WindowsItem kMaster{"Master", nullptr};
    const WindowsItem kPatch{"Patch Editor", nullptr};
    const std::vector<std::vector<WindowsItem>> kOrders = {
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

// What shows of a frame's title bar: the bar inside the workspace's visible part, less the
// frames stacked over it (minimised ones too).
QRegion shownTitleBar(QMdiArea* area, QMdiSubWindow* frame)
{
    QStyleOptionTitleBar title;
    title.initFrom(frame);
    const int bar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, frame);
    const QRect visible(QPoint(0, 0), area->viewport()->size());
    QRegion shown = QRegion(QRect(frame->pos(), QSize(frame->width(), bar))).intersected(visible);
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype above = stacked.indexOf(frame) + 1; above < stacked.size(); ++above)
        shown -= stacked[above]->geometry();
    return shown;
}

// Whether the frame's title bar has room for its whole title beside its icon and its three
// buttons, each about as wide as the bar is tall, inside the frame's border.
bool titleFits(QMdiSubWindow* frame)
{
    QStyleOptionTitleBar title;
    title.initFrom(frame);
    const int bar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, frame);
    const int border = 4;
    const int label = frame->width() - 2 * border - 4 * bar;
    return label >= QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(frame->windowTitle());
}

// Tile with more windows than fit side by side, in a host window of the stand-in host's size:
// with six, seven and nine of the editor's windows (and seven beside the docked master section),
// every window shows its whole title bar, with its title, in the workspace, under none of the
// windows stacked over it; a click on the title brings that window to the front, and the next
// Tile keeps it there.
TEST_F(WorkspaceHost, AfterTileEveryWindowShowsItsWholeTitleBarToTakeHoldOf)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showStandInSizedPage(host, window);
    ASSERT_NE(area, nullptr);
    const std::vector<WindowsItem> kWindows = {{"Layer", "Main View"},
                                        {"Patch Editor", nullptr},
                                        {"Surround Editor", nullptr},
                                        {"Timecode Counter", nullptr},
                                        {"Meter", nullptr},
                                        {"Selected Channel", "Main View"},
                                        {"Library", "Scene"},
                                        {"Selected Channel", "Additional View"},
                                        {"Layer", "Additional View"}};
    struct Case
    {
        const char* what;
        int windows;
        bool master;
    };
    const Case kCases[] = {
        {"six windows", 6, false},
        {"seven windows", 7, false},
        {"nine windows", 9, false},
        {"seven windows beside the master section", 7, true},
    };
    const auto tile = [&] {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    // Every title bar whole in the visible workspace, under no other frame, with its whole title.
    const auto expectEveryTitleBarWhole = [&] {
        for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::CreationOrder)) {
            SCOPED_TRACE(frame->windowTitle().toStdString());
            const QRegion shown = shownTitleBar(area, frame);
            ASSERT_EQ(shown.rectCount(), 1) << frame->x() << "," << frame->y() << " " << frame->width() << "x"
                                            << frame->height() << " in " << area->viewport()->width() << "x"
                                            << area->viewport()->height();
            EXPECT_EQ(shown.boundingRect(), QRect(frame->pos(), QSize(frame->width(), shown.boundingRect().height())));
            EXPECT_TRUE(titleFits(frame)) << frame->width() << " wide";
        }
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        openOnly(window, area, std::vector<WindowsItem>(kWindows.begin(), kWindows.begin() + c.windows), c.master);
        if (::testing::Test::HasFatalFailure())
            return;
        tile();
        expectEveryTitleBarWhole();
        EXPECT_FALSE(saveGalleryImage(QStringLiteral("hostapp/workspace-tiled-%1").arg(c.windows + (c.master ? 100 : 0)),
                                      window.grab().toImage())
                         .isEmpty());

        // The user takes hold of each window by the middle of its title bar, where its title is.
        for (QMdiSubWindow* frame : area->subWindowList(QMdiArea::CreationOrder)) {
            SCOPED_TRACE(frame->windowTitle().toStdString());
            const QPoint title = shownTitleBar(area, frame).boundingRect().center();
            QWidget* under = area->viewport()->childAt(title);
            ASSERT_NE(under, nullptr);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(area->viewport(), title));
            EXPECT_EQ(area->activeSubWindow(), frame);
            tile();
            expectEveryTitleBarWhole();
            EXPECT_EQ(area->activeSubWindow(), frame);
            EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), frame) << "the active window stays on top";
        }
    }
    takeDownPage(host);
}

// Tile takes the windows as the user left them: the active window ends on top even when it was
// opened first, a maximised one is tiled with the others, and a minimised one stays an icon that
// no window covers, whether the others must overlap or fit side by side.
TEST_F(WorkspaceHost, TileKeepsTheActiveWindowOnTopAndMinimisedWindowsInSight)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showStandInSizedPage(host, window);
    ASSERT_NE(area, nullptr);
    struct Case
    {
        const char* what;
        std::vector<WindowsItem> windows; // the first is made the active one, the second maximised
        bool roomy;                       // the active window gets at least two fifths of the workspace
    };
    const Case kCases[] = {
        {"six that must overlap",
         {{"Layer", "Main View"},
          {"Patch Editor", nullptr},
          {"Surround Editor", nullptr},
          {"Timecode Counter", nullptr},
          {"Selected Channel", "Main View"}},
         false},
        {"two that fit side by side", {{"Layer", "Main View"}, {"Timecode Counter", nullptr}}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        windowsItem(window, "Close All")->trigger();
        ASSERT_TRUE(processUntil([&] { return area->subWindowList().isEmpty(); }));
        for (const auto& [item, subItem] : c.windows)
            openFromWindowsMenu(window, item, subItem);
        openFromWindowsMenu(window, "Meter");
        const auto count = qsizetype(c.windows.size() + 1);
        ASSERT_TRUE(processUntil([&] { return area->subWindowList().size() == count; }));
        const QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::CreationOrder);
        QMdiSubWindow* active = frames.front();
        QMdiSubWindow* maximised = frames[1];
        QMdiSubWindow* meter = frames.back();
        meter->showMinimized();
        maximised->showMaximized();
        area->setActiveSubWindow(active);
        QCoreApplication::processEvents();
        ASSERT_EQ(area->activeSubWindow(), active);

        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(area->activeSubWindow(), active);
        EXPECT_TRUE(meter->isMinimized());
        EXPECT_FALSE(maximised->isMaximized());
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
        for (QMdiSubWindow* frame : frames) {
            SCOPED_TRACE(frame->windowTitle().toStdString());
            if (frame == meter)
                continue;
            EXPECT_FALSE(frame->geometry().intersects(meter->geometry())) << "over the minimised window's icon";
            if (frame != active)
                EXPECT_LT(stacked.indexOf(frame), stacked.indexOf(active)) << "over the active window";
            const QRegion shown = shownTitleBar(area, frame);
            EXPECT_EQ(shown.rectCount(), 1);
            EXPECT_EQ(shown.boundingRect().width(), frame->width());
            EXPECT_TRUE(titleFits(frame)) << frame->width() << " wide";
        }
        if (c.roomy) {
            const QSize viewport = area->viewport()->size();
            EXPECT_GE(int64_t(active->width()) * active->height(), int64_t(viewport.width()) * viewport.height() * 2 / 5)
                << active->width() << "x" << active->height() << " in " << viewport.width() << "x" << viewport.height();
        }
    }
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("hostapp/workspace-tiled-active"), window.grab().toImage()).isEmpty());
    takeDownPage(host);
}

namespace {

// The area where two frames lie over each other, summed over every pair.
int64_t overlapArea(const QList<QMdiSubWindow*>& frames)
{
    int64_t area = 0;
    for (qsizetype i = 0; i < frames.size(); ++i)
        for (qsizetype j = i + 1; j < frames.size(); ++j) {
            const QRect both = frames[i]->geometry().intersected(frames[j]->geometry());
            area += both.isEmpty() ? 0 : int64_t(both.width()) * both.height();
        }
    return area;
}

// The widest stretch of [0, length) that none of the spans [first, second) reaches.
int widestGap(std::vector<std::pair<int, int>> spans, int length)
{
    std::sort(spans.begin(), spans.end());
    int widest = 0;
    int reached = 0;
    for (const auto& [from, to] : spans) {
        widest = std::max(widest, std::min(from, length) - reached);
        reached = std::max(reached, to);
    }
    return std::max(widest, length - reached);
}

// The widest band of the visible workspace, across or down, that no frame reaches into.
int emptyBand(QMdiArea* area)
{
    std::vector<std::pair<int, int>> across;
    std::vector<std::pair<int, int>> down;
    for (QMdiSubWindow* frame : area->subWindowList()) {
        const QRect r = frame->geometry();
        down.emplace_back(r.top(), r.bottom() + 1);
        across.emplace_back(r.left(), r.right() + 1);
    }
    const QSize visible = area->viewport()->size();
    return std::max(widestGap(down, visible.height()), widestGap(across, visible.width()));
}

// The share of the visible workspace that no frame covers.
double emptyShare(QMdiArea* area)
{
    const QSize visible = area->viewport()->size();
    QRegion empty(QRect(QPoint(0, 0), visible));
    for (QMdiSubWindow* frame : area->subWindowList())
        empty -= frame->geometry();
    int64_t left = 0;
    for (const QRect& r : empty)
        left += int64_t(r.width()) * r.height();
    return double(left) / double(std::max<int64_t>(1, int64_t(visible.width()) * visible.height()));
}

// The windows of the user's trial, in the order the trial opened them; the layer is open from the
// start.
const std::vector<WindowsItem> kTrialWindows = {
    {"Layer", "Main View"},        {"Library", "Scene"},         {"Meter", nullptr},
    {"Timecode Counter", nullptr}, {"Patch Editor", nullptr},    {"Selected Channel", "Main View"},
    {"Surround Editor", nullptr},  {"Layer", "Additional View"}, {"Selected Channel", "Additional View"}};

// In a host window of that size, the first count of the trial's windows alone, tiled with Ctrl+T.
void tileTrialWindows(QMainWindow& window, QMdiArea* area, const QSize& host, int count, bool master)
{
    window.resize(host);
    openOnly(window, area, std::vector<WindowsItem>(kTrialWindows.begin(), kTrialWindows.begin() + count), master);
    if (::testing::Test::HasFatalFailure())
        return;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

// Tile with the windows of the user's trial, five, seven and nine of them, with and without the
// master section docked, in a host window of the stand-in host's size and of a 1680 x 1050
// screen: where they fit side by side at their least sizes none lies over another; where they
// do not, they spread over the whole visible workspace, leaving no band of it empty, and every
// title bar shows whole. The trial's six (the master section among them) at 1680 x 1050 fit side
// by side with the layer given the width of all its strips. No frame grows past the size its
// window would like (a fixed picture beside a blank field), nor shrinks below its least size.
TEST_F(WorkspaceHost, TileOfTheTrialsWindowsUsesTheWholeWorkspace)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showStandInSizedPage(host, window);
    ASSERT_NE(area, nullptr);
    struct Case
    {
        const char* what;
        QSize host;
        int windows;
        bool master;
        bool fit;    // at their least sizes, side by side
        bool inside; // the title bars above the last, tall window leave room for it in the workspace
        bool strips; // the layer shows all its strips, with no scroll bar across
    };
    const QSize standIn(996, 716);
    const QSize screen(1680, 1050);
    const Case kCases[] = {
        {"five, stand-in size", standIn, 5, false, false, true, false},
        {"five and the master, stand-in size", standIn, 5, true, false, true, false},
        {"seven, stand-in size", standIn, 7, false, false, true, false},
        {"seven and the master, stand-in size", standIn, 7, true, false, true, false},
        {"nine, stand-in size", standIn, 9, false, false, false, false},
        {"nine and the master, stand-in size", standIn, 9, true, false, false, false},
        {"five, 1680 x 1050", screen, 5, false, true, true, false},
        {"five and the master, 1680 x 1050", screen, 5, true, true, true, true},
        {"seven, 1680 x 1050", screen, 7, false, false, true, false},
        {"seven and the master, 1680 x 1050", screen, 7, true, false, true, false},
        {"nine, 1680 x 1050", screen, 9, false, false, true, false},
        {"nine and the master, 1680 x 1050", screen, 9, true, false, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        tileTrialWindows(window, area, c.host, c.windows, c.master);
        if (::testing::Test::HasFatalFailure())
            return;

        const QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::CreationOrder);
        const int64_t overlap = overlapArea(frames);
        const int band = emptyBand(area);
        const double empty = emptyShare(area);
        std::printf("%s: overlap %lld px, empty band %d px, empty %.1f %%\n", c.what, static_cast<long long>(overlap),
                    band, 100 * empty);
        if (c.fit)
            EXPECT_EQ(overlap, 0);
        else if (overlap > 0) {
            EXPECT_EQ(band, 0);
            // Nor a large block of it beside the rows.
            EXPECT_LE(empty, 0.11);
        }
        for (QMdiSubWindow* frame : frames) {
            SCOPED_TRACE(frame->windowTitle().toStdString());
            const QSize least = frame->minimumSizeHint().expandedTo(frame->minimumSize());
            const QSize liked = frame->sizeHint().expandedTo(least);
            // A window that scrolls, cut below, has the room for its scroll bar beside.
            auto* scrolled = qobject_cast<QAbstractScrollArea*>(frame->widget());
            const int bar =
                scrolled && frame->height() < liked.height() ? scrolled->verticalScrollBar()->sizeHint().width() : 0;
            EXPECT_LE(frame->width(), liked.width() + bar);
            EXPECT_LE(frame->height(), liked.height());
            EXPECT_GE(frame->width(), least.width());
            EXPECT_GE(frame->height(), least.height());
            const QRegion shown = shownTitleBar(area, frame);
            EXPECT_EQ(shown.boundingRect().width(), frame->width());
            EXPECT_EQ(shown.rectCount(), 1);
            std::printf("  %s: %d,%d %dx%d (least %dx%d, liked %dx%d)\n", qPrintable(frame->windowTitle()), frame->x(),
                        frame->y(), frame->width(), frame->height(), least.width(), least.height(), liked.width(),
                        liked.height());
        }
        if (c.strips) {
            const QList<QWidget*> layers = windowsOf(area, "MainMixerLayerWindow");
            ASSERT_EQ(layers.size(), 1);
            auto* layer = qobject_cast<QScrollArea*>(layers.front());
            ASSERT_NE(layer, nullptr);
            EXPECT_FALSE(layer->horizontalScrollBar()->isVisible())
                << "the layer shows " << layer->viewport()->width() << " of " << layer->widget()->width() << " px";
        }
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), !c.inside);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(saveGalleryImage(QStringLiteral("hostapp/workspace-trial-%1-%2%3")
                                          .arg(c.host.width())
                                          .arg(c.windows)
                                          .arg(c.master ? QStringLiteral("-master") : QString()),
                                      window.grab().toImage())
                         .isEmpty());
    }
    takeDownPage(host);
}

// The trial's five with the master section docked, in host windows of 1680 x 1050 and 1920 x
// 1080. Where they all fit, each has the size it would like. Where they do not (at 1680 x 1050 the
// Meter, 637 high, and the Patch Editor, at least 525, both cross the middle of the 1031 high
// workspace, which leaves 421 px beside them for a Layer as tall as it would like, short of its
// 602), a window is cut only where no room is left beside or below it to grow into, and the Layer
// shows all its strips, as tall as the Patch Editor at its least height leaves room for (not the
// shorter room beside the Meter), with its faders and SEL, SOLO and ON keys in sight.
TEST_F(WorkspaceHost, TileGivesTheEmptyRoomBeforeItCutsAWindow)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showStandInSizedPage(host, window);
    ASSERT_NE(area, nullptr);
    struct Case
    {
        const char* what;
        QSize host;
        bool whole; // every window at the size it would like
    };
    const Case kCases[] = {
        {"1680 x 1050", {1680, 1050}, false},
        {"1920 x 1080", {1920, 1080}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        tileTrialWindows(window, area, c.host, 5, true);
        if (::testing::Test::HasFatalFailure())
            return;

        const QRect visible(QPoint(0, 0), area->viewport()->size());
        const QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::CreationOrder);
        std::printf("%s: workspace %dx%d, empty %.1f %%\n", c.what, visible.width(), visible.height(),
                    100 * emptyShare(area));
        EXPECT_EQ(overlapArea(frames), 0);
        // Nothing beside or below the frame, across its whole edge, that it could grow into.
        const auto blocked = [&](QMdiSubWindow* frame, const QRect& band) {
            if (!visible.contains(band))
                return true;
            return std::any_of(frames.begin(), frames.end(), [&](QMdiSubWindow* other) {
                return other != frame && other->geometry().intersects(band);
            });
        };
        QMdiSubWindow* layerFrame = nullptr;
        QMdiSubWindow* patchFrame = nullptr;
        for (QMdiSubWindow* frame : frames) {
            SCOPED_TRACE(frame->windowTitle().toStdString());
            const QSize liked = frame->sizeHint().expandedTo(frame->minimumSizeHint());
            auto* scrolled = qobject_cast<QAbstractScrollArea*>(frame->widget());
            const int bar =
                scrolled && frame->height() < liked.height() ? scrolled->verticalScrollBar()->sizeHint().width() : 0;
            std::printf("  %s: %dx%d of %dx%d\n", qPrintable(frame->windowTitle()), frame->width(), frame->height(),
                        liked.width(), liked.height());
            const QRect r = frame->geometry();
            if (c.whole)
                EXPECT_EQ(r.size(), liked);
            if (r.height() < liked.height())
                EXPECT_TRUE(blocked(frame, QRect(r.left(), r.bottom() + 1, r.width(), 1))) << "room below";
            if (r.width() < liked.width() + bar)
                EXPECT_TRUE(blocked(frame, QRect(r.right() + 1, r.top(), 1, r.height()))) << "room beside";
            if (frame->windowTitle() == QLatin1String("Layer"))
                layerFrame = frame;
            if (frame->windowTitle() == QLatin1String("Patch Editor"))
                patchFrame = frame;
        }
        ASSERT_TRUE(layerFrame && patchFrame);
        auto* layer = qobject_cast<QScrollArea*>(layerFrame->widget());
        ASSERT_NE(layer, nullptr);
        EXPECT_GE(layerFrame->height(),
                  std::min(layerFrame->sizeHint().height(), visible.height() - patchFrame->minimumSizeHint().height()));
        EXPECT_FALSE(layer->horizontalScrollBar()->isVisible()) << "strips out of sight";
        // The lower edge of the strips in sight: their faders and keys.
        EXPECT_EQ(layer->verticalScrollBar()->value(), layer->verticalScrollBar()->maximum());
        EXPECT_FALSE(saveGalleryImage(QStringLiteral("hostapp/workspace-tile-room-%1").arg(c.host.width()),
                                      window.grab().toImage())
                         .isEmpty());
    }
    takeDownPage(host);
}
