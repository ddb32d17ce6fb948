// CDecorationPanel and CSwGuard: the areas, strips, edge lines and recesses of the panel, the
// guard's two faces and its anchoring, each checked on the pixels that matter.

#include "tests/support/Gallery.h"

#include "widgets/composite/CDecorationPanel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Draws the decoration panel and the switch guard into images and compares single pixels with the
// colours expected there. Colours are compared as #rrggbb text, which reads well in a failure
// message and leaves alpha out. The panel is drawn again after each change of state, and those
// changes add up within a test. The placing tests show their window first, because a visible Qt
// widget gets its resize event at once while a hidden one gets it later. The last test puts panel
// and guards together into a gallery sheet.
std::string colourAt(const QImage& picture, QPoint at) { return picture.pixelColor(at).name().toStdString(); }
std::string name(const QColor& colour) { return colour.name().toStdString(); }

TEST(DecorationPanel, AreasStripsAndRecessesLieWhereTheWindowsExpectThem)
{
    QWidget window;
    window.resize(400, 300);
    // At 400 x 300 the top strip takes rows 0 to 7, the areas rows 8 to 290, and the bottom strip
    // starts at row 291. Area 1 ends with column 342, and its black edge is column 343.
    CDecorationPanel panel(&window, "panel");
    panel.resize(400, 300);
    EXPECT_FALSE(panel.storeSwVisible()) << "the store switches start hidden";
    const QColor area1 = panel.area1BGColor();
    const QColor area2 = panel.area2BGColor();
    EXPECT_EQ(name(area1), "#525d73");
    EXPECT_EQ(name(area2), "#7b797b");

    struct Case
    {
        const char* what;
        QPoint at;
        QColor colour;
    };
    auto check = [](const QImage& picture, std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(colourAt(picture, c.at), name(c.colour));
        }
    };
    // What the panel paints is its rendered picture, in every state below.
    const auto paintsItsPicture = [&panel](const QImage& shown) {
        // QImage's comparison counts pictures of different formats as unequal, so the rendered
        // picture is converted to the format of the shown one first.
        EXPECT_EQ(shown, panel.render().convertToFormat(shown.format()));
    };
    QImage shown = renderWidget(&panel);
    paintsItsPicture(shown);
    check(shown,
          {
              {"area 1, first row", {1, 8}, area1},
              {"area 1, last row and column", {342, 290}, area1},
              {"area 1's black right edge", {343, 150}, Qt::black},
              {"area 2", {380, 150}, area2},
              {"area 2, last row", {380, 290}, area2},
              {"the top strip's white first row", {100, 0}, Qt::white},
              {"the top strip's last row", {100, 7}, QColor(0x42, 0x38, 0x29)},
              {"the bottom strip's first row", {100, 291}, QColor(0x63, 0x65, 0x6B)},
              {"the left edge line", {0, 150}, QColor(0x42, 0x38, 0x29)},
              {"area 2's dark inner line", {345, 150}, QColor(0x21, 0x24, 0x21)},
              {"area 2's light inner line", {346, 150}, QColor(0xC6, 0xC3, 0xCE)},
              {"the black outer edge", {398, 150}, Qt::black},
              {"a recess at 190 (its face)", {360, 200}, Qt::white},
              {"a recess at 223 (its face)", {360, 233}, Qt::white},
              {"a recess's left black line at x = 346 + 3", {349, 200}, Qt::black},
              {"no store recess at 115 while hidden", {360, 125}, area2},
          });
    // The pixel at (360, 125) was plain area 2 in the check before and must now be the white face
    // of a recess. It lies 10 rows below the recess's top at 115, as row 93 does for the one at
    // 83.
    panel.setStoreSwVisible(true);
    shown = renderWidget(&panel);
    paintsItsPicture(shown);
    check(shown,
          {
              {"the store recess at 115", {360, 125}, Qt::white},
              {"the store recess at 83", {360, 93}, Qt::white},
          });
    // The store switches are still on here. With area 2 gone its pixels take the main area's
    // colour, and the black edge moves out to the last column, 399.
    panel.setArea2visible(false);
    shown = renderWidget(&panel);
    paintsItsPicture(shown);
    check(shown,
          {
              {"without area 2 the main area runs on", {380, 150}, area1},
              {"without area 2 the black edge is at 399", {399, 150}, Qt::black},
          });
}

TEST(DecorationPanel, ALeftPressIsAnnouncedAndAlignClientFollowsTheParent)
{
    QWidget window;
    window.resize(300, 200);
    auto* panel = new CDecorationPanel(&window, "panel");
    panel->move(20, 20);
    QSignalSpy presses(panel, &CDecorationPanel::mousePressed);
    QTest::mousePress(panel, Qt::LeftButton);
    // The right press comes second and must leave the count at 1.
    QTest::mousePress(panel, Qt::RightButton);
    EXPECT_EQ(presses.size(), 1);

    window.show();
    panel->setAlignClient(true);
    // Aligning takes effect at once: the panel leaves (20, 20) and fills the 300 x 200 parent
    // before any resize happens.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 200));
    window.resize(640, 480);
    EXPECT_EQ(panel->size(), QSize(640, 480));
    // The parent is required. A null one makes the constructor throw instead of leaving a panel
    // with nothing to follow.
    EXPECT_THROW(CDecorationPanel(nullptr, "orphan"), std::invalid_argument);
}

TEST(SwitchGuard, TheSmallGuardStretchesAndTheBigOneSticksToTheParentsEdge)
{
    QWidget window;
    window.resize(300, 200);
    auto* guard = new CSwGuard(&window, "guard");
    guard->resize(100, 14);
    EXPECT_EQ(guard->height(), CSwGuard::kSmallGuardHeight);
    const QImage small = renderWidget(guard);
    // With a width of 100, the right end piece starts 4 pixels before the edge, at 100 - 4 = 96.
    // Column 95 must therefore look like the middle at column 50.
    EXPECT_EQ(colourAt(small, {97, 2}), "#949694") << "the second end piece is at x = 96";
    EXPECT_EQ(colourAt(small, {95, 2}), colourAt(small, {50, 2})) << "nothing between the end pieces";
    EXPECT_EQ(colourAt(small, {2, 2}), "#949694");
    EXPECT_EQ(colourAt(small, {50, 0}), "#525552");
    EXPECT_EQ(colourAt(small, {50, 13}), "#000000");

    guard->setGuardPixType(CSwGuard::BigGuard);
    // The big guard has a size of its own, so changing the type drops the 100 x 14 set before.
    EXPECT_EQ(guard->size(), QSize(53, 21));
    window.show();
    guard->setAnchorRight(true);
    // The guard keeps 10 pixels from the edge: 300 - 53 - 10 = 237, and 500 - 53 - 10 = 437 after
    // the resize below.
    EXPECT_EQ(guard->x(), 237);
    window.resize(500, 200);
    EXPECT_EQ(guard->x(), 437);
    window.resize(300, 240);
    // Back at the first width x is 237 again, although the height changed in the same resize.
    EXPECT_EQ(guard->x(), 237);
    guard->setAnchorBottom(true);
    EXPECT_EQ(guard->y(), 240 - 21 - 10);
    guard->setSwVisible(false);
    // The window is on screen, so the guard can only be invisible because it was hidden itself.
    EXPECT_FALSE(guard->isVisible());
    EXPECT_THROW(CSwGuard(nullptr, "orphan"), std::invalid_argument);
}

TEST(DecorationPanel, Gallery)
{
    QWidget window;
    window.resize(400, 300);
    auto* panel = new CDecorationPanel(&window, "panel");
    // The panel is made before the guards. Qt stacks later siblings on top, so it fills the window
    // without covering them.
    panel->setAlignClient(true);
    panel->resize(400, 300);
    auto* small = new CSwGuard(&window, "small");
    small->setGeometry(40, 60, 120, 14);
    auto* big = new CSwGuard(&window, "big");
    big->setGuardPixType(CSwGuard::BigGuard);
    big->move(200, 60);
    CGallerySheet sheet(QStringLiteral("composite/CDecorationPanel"), 3);
    sheet.add(QStringLiteral("with area 2"), &window);
    panel->setStoreSwVisible(true);
    sheet.add(QStringLiteral("store switches shown"), &window);
    // The store switches stay on from the step before, so this picture differs from the last one
    // only in area 2.
    panel->setArea2visible(false);
    sheet.add(QStringLiteral("without area 2"), &window);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
