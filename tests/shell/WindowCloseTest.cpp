// Closing and arranging editor windows, the toggle state, popups and the page size.

#include "shell/WindowUtilities.h"
#include "shell/WorkspaceTiling.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/EditorWindowSizes.h"
#include "tests/support/Gallery.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegion>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using WindowClosing = ShellFixture;

// Records the order in which windows go.
class DestructionLog
{
public:
    void watch(QObject* object, std::string name)
    {
        QObject::connect(object, &QObject::destroyed, [this, name] { order.push_back(name); });
    }
    std::vector<std::string> order;
};

TEST_F(WindowClosing, CloseAllTakesTheStereoDockThenLockedThenPrimaryWindowsInOrder)
{
    QWidget* locked = shell->editor_selectedChannel_additionalViewAt(12);
    QWidget* mixer = shell->editor_mixer();
    QWidget* library = shell->editor_GateLibrary();
    QWidget* stereo = shell->editor_stereo();
    QWidget* patch = shell->editor_patch();
    ASSERT_TRUE(locked && mixer && library && stereo && patch);
    DestructionLog log;
    log.watch(stereo->parent(), "stereo dock");
    log.watch(locked, "locked channel");
    log.watch(mixer, "mixer");
    log.watch(library, "library");
    log.watch(patch, "patch");

    shell->window_closeAll(4);
    EXPECT_EQ(log.order, (std::vector<std::string>{"stereo dock", "locked channel", "mixer", "library", "patch"}));
    EXPECT_EQ(primaryCount() + secondaryCount(), 0);
    deliverDeletes();
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(WindowClosing, CloseWithoutLibraryLeavesTheLibraryWindowOpen)
{
    QWidget* library = shell->editor_SceneLibrary();
    shell->editor_patch();
    shell->editor_vorbeil(kOpenOrRaise, 1);
    shell->window_closeWithoutLib();
    EXPECT_EQ(shell->primaryWindows(), QList<QWidget*>{library});
    EXPECT_EQ(secondaryCount(), 0);
    EXPECT_TRUE(library->isVisible());
}

TEST_F(WindowClosing, CloseCommandClosesTheActiveWorkspaceWindowWhateverItsValue)
{
    QWidget* patch = shell->editor_patch();
    QPointer<QWidget> mixer = shell->editor_mixer();
    ASSERT_EQ(activeWindow(), mixer);
    shell->window_close(9);
    deliverDeletes();
    EXPECT_TRUE(mixer.isNull());
    EXPECT_EQ(shell->primaryWindows(), QList<QWidget*>{patch});
    EXPECT_TRUE(area->hasFocus() || area->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(WindowClosing, AnOpenPopupMenuIsClosedBeforeTilingAndTheWindowsStayWhileItRemains)
{
    QWidget* patch = shell->editor_patch();
    QWidget* meter = shell->editor_meterWindow();
    QMenu menu;
    menu.addAction(QStringLiteral("Tile"));
    menu.popup(host.mapToGlobal(QPoint(20, 20)));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);

    shell->doTile();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Tiled: side by side, each as tall as its window would like and no taller, as wide or as
    // wide as its title needs.
    const QRect first = editorFrame(patch)->geometry();
    const QRect second = editorFrame(meter)->geometry();
    EXPECT_FALSE(first.intersects(second));
    EXPECT_EQ(first.height(), editorFrame(patch)->sizeHint().height());
    EXPECT_GE(first.width(), editorFrame(patch)->sizeHint().width());

    shell->doCascade();
    EXPECT_NE(editorFrame(patch)->pos(), editorFrame(meter)->pos());
    EXPECT_TRUE(editorFrame(patch)->geometry().intersects(editorFrame(meter)->geometry()));
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("shell/workspace-cascaded"), renderWidget(&host)).isEmpty());
}

TEST_F(WindowClosing, NothingClosesOrArrangesWithoutAWorkspace)
{
    QPointer<QWidget> patch = shell->editor_patch();
    api->setWorkspace(nullptr);
    shell->doCloseAllWindows();
    shell->doCloseWindow();
    shell->doTile();
    deliverDeletes();
    EXPECT_FALSE(patch.isNull());
    EXPECT_EQ(primaryCount(), 1);
    api->setWorkspace(area);
}

TEST_F(WindowClosing, ToggleStateOfAWindow)
{
    QWidget* patch = shell->editor_patch();
    QWidget* meter = shell->editor_meterWindow();
    QWidget loose;
    struct Case
    {
        const char* what;
        int command;
        QWidget* window;
        QWidget* workspace;
        int state;
    };
    const Case cases[] = {
        {"a menu request is never tested", kOpenOrRaise, meter, area, -1},
        {"no window", 1, nullptr, area, 0},
        {"the active workspace window", 1, meter, area, 2},
        {"an inactive workspace window", 0, patch, area, 1},
        {"a window outside the workspace", 1, &loose, area, 1},
        {"a workspace that is no workspace", 1, meter, &host, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(windowToggleState(c.command, c.window, c.workspace), c.state);
    }
}

TEST_F(WindowClosing, PageSizeIsTheDefaultUntilAWholeSizeIsStored)
{
    struct Case
    {
        const char* what;
        QSize stored;
        QSize answered;
    };
    const Case cases[] = {
        {"a move to 800 x 600", {800, 600}, {800, 600}},
        {"a negative height", {800, -1}, {996, 716}},
        {"a negative width", {-5, 600}, {996, 716}},
        {"an empty page", {0, 0}, {0, 0}},
    };
    EXPECT_EQ(shell->editorPageSize(), QSize(996, 716));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell->setEditorPageSize(c.stored);
        EXPECT_EQ(shell->editorPageSize(), c.answered);
    }
}

TEST_F(WindowClosing, DeletingTheShellClosesEveryWindowFirst)
{
    QPointer<QWidget> patch = shell->editor_patch();
    QPointer<QWidget> locked = shell->editor_vorbeil(kOpenOrRaise, 3);
    shell.reset();
    EXPECT_TRUE(patch.isNull());
    EXPECT_TRUE(locked.isNull());
    EXPECT_EQ(api->editorShell(), nullptr);
}

} // namespace

// Where Tile puts frames of given least and preferred sizes in a workspace of 1200 x 900: inside
// it while they fit, side by side while they fit, over a neighbour only when they cannot, and
// then, with the frames stacked in their order, never over any part of an earlier frame's title
// bar, which lies whole in the workspace. An empty workspace places nothing.
TEST(WorkspaceTiling, FramesLieInsideTheVisibleWorkspaceAndLeaveEveryTitleBarWhole)
{
    const QSize visible(1200, 900);
    const QRect workspace(QPoint(0, 0), visible);
    constexpr int kTitle = 22;
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const auto window = [&](int minW, int minH, int w, int h) { return TileWindow{{minW, minH}, unlimited, {w, h}}; };
    const auto many = [&](size_t count, int minW, int minH) {
        return std::vector<TileWindow>(count, window(minW, minH, minW, minH));
    };
    // Each frame's title bar: whole in the workspace where the frame is not wider than it, and
    // under none of the frames stacked over it, in the order Tile stacks them, which keeps the
    // last window on top.
    std::vector<size_t> stacking;
    const auto tile = [&](const std::vector<TileWindow>& windows) {
        return tileRects(visible, windows, kTitle, &stacking);
    };
    const auto expectTitleBarsWhole = [&](const std::vector<TileWindow>& windows, const std::vector<QRect>& rects) {
        ASSERT_EQ(rects.size(), windows.size());
        ASSERT_EQ(stacking.size(), windows.size());
        std::vector<size_t> sorted = stacking;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i)
            ASSERT_EQ(sorted[i], i);
        EXPECT_EQ(stacking.back(), windows.size() - 1);
        for (size_t k = 0; k < rects.size(); ++k) {
            const size_t i = stacking[k];
            SCOPED_TRACE(i);
            EXPECT_GE(rects[i].width(), windows[i].minimum.width());
            EXPECT_GE(rects[i].height(), windows[i].minimum.height());
            const QRect bar(rects[i].topLeft(), QSize(rects[i].width(), kTitle));
            EXPECT_TRUE(workspace.contains(bar.intersected(QRect(0, 0, visible.width(), QWIDGETSIZE_MAX))))
                << bar.x() << "," << bar.y() << " " << bar.width() << "x" << bar.height();
            for (size_t l = k + 1; l < rects.size(); ++l)
                EXPECT_FALSE(rects[stacking[l]].intersects(bar)) << "covered by " << stacking[l];
        }
    };
    struct Case
    {
        const char* what;
        std::vector<TileWindow> windows;
        bool mayOverlap;
        std::vector<size_t> outside; // the frames that may reach past the workspace; every other lies inside
    };
    const Case kCases[] = {
        {"four small windows share the workspace",
         {window(100, 100, 300, 300), window(100, 100, 300, 300), window(100, 100, 300, 300),
          window(100, 100, 300, 300)},
         false,
         {}},
        {"a wide window takes the width it needs beside narrow ones",
         {window(800, 400, 800, 600), window(150, 200, 200, 300), window(150, 200, 200, 300)},
         false,
         {}},
        {"more than fits: the windows overlap, inside the workspace",
         {window(700, 600, 700, 600), window(700, 600, 700, 600), window(700, 600, 700, 600)},
         true,
         {}},
        {"a window larger than the workspace starts at its corner", {window(1500, 1000, 1500, 1000)}, true, {0}},
        {"six large windows", many(6, 700, 600), true, {}},
        {"seven large windows", many(7, 700, 600), true, {}},
        {"seven of the editor's sizes",
         {window(980, 640, 980, 640), window(700, 560, 700, 560), window(600, 420, 600, 420),
          window(300, 120, 300, 120), window(640, 380, 640, 380), window(560, 600, 560, 600),
          window(720, 520, 720, 520)},
         true,
         {}},
        {"twelve middle-sized windows", many(12, 500, 400), true, {}},
        // Any two of them overlap, so each lies below the title bars of all before it: the last
        // two, below eleven and ten bars of 22, cannot end above 900.
        {"twelve large windows", many(12, 900, 700), true, {10, 11}},
        {"a window larger than the workspace among others",
         {window(1500, 1000, 1500, 1000), window(700, 600, 700, 600), window(700, 600, 700, 600)},
         true,
         {0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<QRect> rects = tile(c.windows);
        expectTitleBarsWhole(c.windows, rects);
        for (size_t i = 0; i < rects.size(); ++i) {
            SCOPED_TRACE(i);
            if (std::find(c.outside.begin(), c.outside.end(), i) == c.outside.end())
                EXPECT_TRUE(workspace.contains(rects[i])) << rects[i].x() << "," << rects[i].y();
            // Across, every frame not wider than the workspace lies inside it.
            if (c.windows[i].minimum.width() <= visible.width())
                EXPECT_TRUE(rects[i].left() >= 0 && rects[i].right() < visible.width()) << rects[i].x();
            if (i == 0 && c.windows[i].minimum.width() > visible.width())
                EXPECT_EQ(rects[i].topLeft(), QPoint(0, 0));
            for (size_t j = 0; j < i && !c.mayOverlap; ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " and " << j;
        }
    }

    // Many more mixes of sizes, from 1 to 14 windows: every title bar whole.
    uint32_t state = 7310;
    const auto next = [&state](int low, int high) {
        state = state * 1664525u + 1013904223u;
        return low + int((state >> 8) % uint32_t(high - low + 1));
    };
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        std::vector<TileWindow> windows(size_t(next(1, 14)));
        for (TileWindow& w : windows) {
            const QSize least(next(120, 1100), next(80, 700));
            w = {least, unlimited, least + QSize(next(0, 300), next(0, 200))};
        }
        expectTitleBarsWhole(windows, tile(windows));
        if (::testing::Test::HasFailure())
            break;
    }

    EXPECT_TRUE(tileRects(QSize(0, 0), many(3, 100, 100), kTitle).empty());
    EXPECT_TRUE(tileRects(QSize(800, 0), many(3, 100, 100), kTitle).empty());
}

// A window that needs much of the workspace but would like more keeps most of its share when the
// shared layout reaches past the workspace by a little: it is made smaller by that, not shrunk
// to its least size.
TEST(WorkspaceTiling, AFrameThatReachesPastALittleLosesOnlyWhatReachesPast)
{
    const QSize visible(996, 674);
    const QSize counter(515, 105);
    const std::vector<TileWindow> windows = {{counter, counter, counter},
                                             {{600, 600}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, {700, 700}}};
    const std::vector<QRect> rects = tileRects(visible, windows, 22);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].size(), counter);
    EXPECT_GE(rects[1].width(), 600);
    EXPECT_GE(rects[1].height(), 600);
    EXPECT_TRUE(QRect(QPoint(0, 0), visible).contains(rects[1])) << rects[1].x() << "," << rects[1].y();
    EXPECT_FALSE(rects[1].intersects(QRect(rects[0].topLeft(), QSize(rects[0].width(), 22))));
}

// A window of a fixed size beside one that would like more than the rest of the row but can do
// with less (the Timecode Counter beside the mixer layer): side by side, the fixed one whole and
// the other given the rest, none over another, instead of one stacked over the other.
TEST(WorkspaceTiling, AWindowOfAFixedSizeKeepsItBesideOneThatCanDoWithLess)
{
    const QSize visible(996, 674);
    const QSize counter(515, 105);
    const std::vector<TileWindow> windows = {{counter, counter, counter},
                                             {{118, 95}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, {600, 700}}};
    const std::vector<QRect> rects = tileRects(visible, windows, 22);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].size(), counter);
    EXPECT_FALSE(rects[0].intersects(rects[1])) << rects[1].x() << "," << rects[1].y();
    EXPECT_GE(int64_t(rects[1].width()) * rects[1].height(), int64_t(480) * 600);
    EXPECT_TRUE(QRect(QPoint(0, 0), visible).contains(rects[1])) << rects[1].x() << "," << rects[1].y();
}

// The trial's five (a mixer layer, the Library, the Meter, the Timecode Counter and the Patch
// Editor) in the workspace of a 1680 x 1050 host window beside the docked master section and in
// a larger one: the layer, its faders below, gets all its strips and the height left beside the
// others, here what the Patch Editor at its least height leaves it, before the Patch Editor grows;
// where everything fits, each window has its whole size.
TEST(WorkspaceTiling, AWindowWithItsControlsBelowIsGivenHeightFirst)
{
    const QSize library(882, 338);
    const QSize meter(431, 637);
    const QSize counter(517, 106);
    const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    TileWindow layer{{120, 98}, unlimited, {602, 650}, 14};
    layer.controlsBelow = true;
    const std::vector<TileWindow> windows = {layer,
                                             {library, library, library},
                                             {meter, meter, meter},
                                             {counter, counter, counter},
                                             {{744, 525}, unlimited, {745, 670}}};
    struct Case
    {
        const char* what;
        QSize visible;
        QSize layer;
        QSize patch;
    };
    const Case kCases[] = {
        {"1680 x 1050, master docked", {1597, 1031}, {616, 506}, {745, 525}},
        {"1920 x 1080, master docked", {1837, 1061}, {602, 650}, {745, 670}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<QRect> rects = tileRects(c.visible, windows, 22);
        ASSERT_EQ(rects.size(), windows.size());
        EXPECT_EQ(rects[0].size(), c.layer);
        EXPECT_EQ(rects[4].size(), c.patch);
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(QRect(QPoint(0, 0), c.visible).contains(rects[i])) << i;
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " over " << j;
        }
    }
}

// A workspace with no room left at all (its host window shrunk to nothing, or to a band lower than
// an icon): Tile leaves the windows where they are instead of piling them up at its corner, and
// the icon of a minimised one where the user put it.
TEST(WorkspaceTiling, AWorkspaceWithNoRoomLeavesTheWindowsWhereTheyAre)
{
    QWidget host;
    host.resize(600, 400);
    auto* area = new QMdiArea(&host);
    area->setGeometry(0, 0, 500, 400);
    std::vector<QMdiSubWindow*> frames;
    for (int i = 0; i < 3; ++i) {
        auto* content = new QWidget;
        content->setMinimumSize(200, 150);
        frames.push_back(area->addSubWindow(content));
    }
    host.show();
    const std::vector<QRect> places = {{10, 10, 260, 200}, {120, 90, 260, 200}, {230, 170, 260, 200}};
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i]->show();
        frames[i]->setGeometry(places[i]);
    }
    QMdiSubWindow* icon = area->addSubWindow(new QWidget);
    icon->show();
    icon->showMinimized();
    QCoreApplication::processEvents();
    const struct
    {
        const char* what;
        QSize size;
    } kCases[] = {{"nothing", {0, 0}}, {"a band lower than an icon", {500, icon->height() / 2}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        area->setGeometry(QRect(QPoint(0, 0), c.size));
        QCoreApplication::processEvents();
        icon->move(40, 3);
        const QRect iconPlace = icon->geometry();
        tileWorkspace(*area);
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i]->geometry(), places[i]) << i;
        EXPECT_EQ(icon->geometry(), iconPlace) << "the icon went to " << icon->x() << "," << icon->y();
    }
}

// Eight windows that must overlap in a workspace of 1000 x 700 and a ninth minimised, its icon
// dragged up by the user to y = 40: Tile puts the icon back at the bottom, and lays the eight out
// above it with every title bar whole, none under a frame or the icon stacked over it.
TEST(WorkspaceTiling, AnIconDraggedUpGoesBackToTheBottomAndHidesNoTitleBar)
{
    QWidget host;
    host.resize(1000, 700);
    auto* area = new QMdiArea(&host);
    area->setGeometry(0, 0, 1000, 700);
    std::vector<QMdiSubWindow*> frames;
    for (int i = 0; i < 9; ++i) {
        auto* content = new QWidget;
        content->setMinimumSize(300, 200);
        frames.push_back(area->addSubWindow(content));
        frames.back()->setWindowTitle(QStringLiteral("Window %1").arg(i + 1));
    }
    host.show();
    for (QMdiSubWindow* frame : frames)
        frame->show();
    QMdiSubWindow* icon = frames.back();
    icon->showMinimized();
    QCoreApplication::processEvents();
    icon->move(icon->x(), 40);
    QCoreApplication::processEvents();
    ASSERT_EQ(icon->y(), 40);
    tileWorkspace(*area);
    QCoreApplication::processEvents();
    const QSize visible = area->viewport()->size();
    EXPECT_EQ(icon->geometry().bottom(), visible.height() - 1) << "the icon stayed at " << icon->y();
    const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
    for (QMdiSubWindow* frame : frames) {
        if (frame == icon)
            continue;
        SCOPED_TRACE(frame->windowTitle().toStdString());
        const int bar = frame->widget()->geometry().top();
        ASSERT_GT(bar, 0);
        QRegion shown =
            QRegion(QRect(frame->pos(), QSize(frame->width(), bar))).intersected(QRect(QPoint(0, 0), visible));
        for (qsizetype above = stacked.indexOf(frame) + 1; above < stacked.size(); ++above)
            shown -= stacked[above]->geometry();
        EXPECT_EQ(shown.rectCount(), 1) << frame->x() << "," << frame->y();
        EXPECT_EQ(shown.boundingRect().size(), QSize(frame->width(), bar)) << frame->x() << "," << frame->y();
        EXPECT_LE(frame->geometry().bottom(), icon->y() - 1) << "over the icon's band";
    }
}

// Far more windows than the workspace holds even overlapped (thirty and sixty of the editor's, in
// the stand-in host's workspace and in that of a 1680 x 1050 screen): every title bar still lies
// in the workspace, none below its bottom, and no frame grows past the size its window would like.
TEST(WorkspaceTiling, ManyWindowsKeepEveryTitleBarInTheWorkspace)
{
    constexpr int kTitle = 22;
    struct Case
    {
        const char* what;
        QSize visible;
        size_t count;
    };
    const Case kCases[] = {
        {"thirty, stand-in host", {996, 697}, 30},
        {"sixty, stand-in host", {996, 697}, 60},
        {"thirty, 1680 x 1050", {1680, 1000}, 30},
        {"sixty, 1680 x 1050", {1680, 1000}, 60},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<TileWindow> windows = editorWindowSizes(c.count);
        const std::vector<QRect> rects = tileRects(c.visible, windows, kTitle);
        ASSERT_EQ(rects.size(), c.count);
        int outside = 0;
        for (size_t i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            if (rects[i].y() < 0 || rects[i].y() + kTitle > c.visible.height())
                ++outside;
            EXPECT_TRUE(rects[i].left() >= 0 && rects[i].right() < c.visible.width()) << rects[i].x();
            EXPECT_LE(rects[i].width(), windows[i].preferred.width());
            EXPECT_LE(rects[i].height(), windows[i].preferred.height());
            EXPECT_GE(rects[i].width(), windows[i].minimum.width());
            EXPECT_GE(rects[i].height(), windows[i].minimum.height());
        }
        EXPECT_EQ(outside, 0) << "title bars outside the workspace";
    }
}
