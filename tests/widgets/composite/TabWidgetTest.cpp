// CHXTabWidget: tabs from the title text, the hit rectangles of the bar, the signal, the
// anchoring to the parent and the page stack, and the painting.

#include "tests/support/Gallery.h"

#include "widgets/composite/CHXTabWidget.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Works on the bar in its own pixel coordinates. Each hit rectangle is 130 pixels wide and 20
// high, so the tab under a click follows from x alone: 0 to 129 is the first tab, 130 to 259 the
// second, 260 and up the third.
TEST(TabWidget, TitlesMakeTabsAndAClickOnAHitRectangleChangesTheTab)
{
    QWidget parent;
    parent.resize(800, 600);
    CHXTabWidget tabs(&parent, "cHXTab1");
    tabs.setGeometry(10, 16, 700, 300);
    EXPECT_EQ(tabs.bar()->titles.join(QLatin1Char(';')), QString::fromLatin1(CHXTabWidget::kDefaultTitles));
    // The empty title between the two separators makes no tab, so two tabs come out of three
    // fields.
    tabs.setTitleString(QStringLiteral("A;;B"));
    EXPECT_EQ(tabs.bar()->count(), 2);
    EXPECT_EQ(tabs.bar()->titles, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    tabs.setTitleString(QStringLiteral("INPUT;OUTPUT;INSERT"));

    // New titles leave no tab current, which is why the first click on tab 0 counts as a change
    // and emits.
    EXPECT_EQ(tabs.currentIndex(), -1);
    // QRect built from two points includes both corners: x 259 still belongs to this tab and 260
    // to the next.
    EXPECT_EQ(tabs.bar()->hitRect(1), QRect(QPoint(130, 0), QPoint(259, 19)));
    QSignalSpy changes(&tabs, &CHXTabWidget::tabChanged);
    struct Case
    {
        const char* what;
        QPoint at;
        int tab;
        int emitted;
    };
    // The rows share one widget and run in order, and emitted is the running total of signals, not
    // the signals of that row. Moving a row changes the numbers of those after it.
    static const Case kCases[] = {
        {"the first tab", {5, 5}, 0, 1},
        {"the same tab again emits nothing", {100, 10}, 0, 1},
        {"the second tab's first pixel", {130, 0}, 1, 2},
        {"the second tab's last pixel", {259, 19}, 1, 2},
        {"the third tab", {260, 19}, 2, 3},
        {"beside the last tab", {500, 5}, 2, 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QTest::mouseClick(tabs.bar(), Qt::LeftButton, {}, c.at);
        EXPECT_EQ(tabs.currentIndex(), c.tab);
        EXPECT_EQ(changes.size(), c.emitted);
    }
    EXPECT_EQ(changes.last()[0].toInt(), 2);
    // A change to the tab already current is silent from code too, not just from the mouse.
    tabs.changeTab(2);
    EXPECT_EQ(changes.size(), 3);
}

// The middle tab is made current first, so a wheel step in either direction would have a neighbour
// to go to.
TEST(TabWidget, TheWheelOverTheBarNeverRaisesAnotherTabThanThePageShown)
{
    QWidget parent;
    parent.resize(800, 600);
    CHXTabWidget tabs(&parent, "cHXTab1");
    tabs.setGeometry(10, 16, 700, 300);
    tabs.setTitleString(QStringLiteral("INPUT;OUTPUT;INSERT"));
    QTest::mouseClick(tabs.bar(), Qt::LeftButton, {}, QPoint(140, 10));
    ASSERT_EQ(tabs.currentIndex(), 1);
    QSignalSpy changes(&tabs, &CHXTabWidget::tabChanged);
    // One notch one way and two the other. The check stands inside the loop because a step up and
    // a step down would cancel out and look right at the end.
    for (const int delta : {120, -120, -120}) {
        SCOPED_TRACE(delta);
        QWheelEvent wheel(QPointF(140, 10), QPointF(tabs.bar()->mapToGlobal(QPoint(140, 10))), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs.bar(), &wheel);
        EXPECT_EQ(tabs.bar()->currentIndex(), tabs.currentIndex()) << "the raised tab is the page's";
        EXPECT_EQ(tabs.currentIndex(), 1);
    }
    EXPECT_EQ(changes.size(), 0);
}

TEST(TabWidget, AnchoringFollowsTheParentAndSizesThePageStack)
{
    QWidget parent;
    parent.resize(300, 200);
    auto* tabs = new CHXTabWidget(&parent, "cHXTab1");
    tabs->move(10, 16);
    // Qt holds back the resize event of a hidden widget until it is shown, so the parent has to be
    // visible for its later resizes to arrive at once.
    parent.show();
    tabs->setAnchor(true);
    EXPECT_EQ(tabs->size(), QSize(280, 174)) << "the setter fits at once";
    parent.resize(800, 600);
    // The anchor keeps the position and leaves 10 pixels at the right and the bottom: 800 - 10 -
    // 10 = 780 and 600 - 16 - 10 = 574.
    EXPECT_EQ(tabs->geometry(), QRect(10, 16, 780, 574));
    tabs->setAnchor(false);
    parent.resize(500, 500);
    EXPECT_EQ(tabs->size(), QSize(780, 574)) << "without anchor the parent's size is not followed";

    auto* stack = new QStackedWidget(tabs);
    stack->move(8, 24);
    tabs->resize(700, 500);
    tabs->setWidgetStackAnchor(true);
    // The stack is fitted by the same sum inside the tab widget: 700 - 8 - 10 = 682 and 500 - 24 -
    // 10 = 466.
    EXPECT_EQ(stack->size(), QSize(682, 466));
    tabs->resize(600, 400);
    EXPECT_EQ(stack->size(), QSize(582, 366));
    EXPECT_EQ(tabs->bar()->size(), QSize(590, 20));
}

TEST(TabWidget, AWidgetWithoutParentIsRefused) { EXPECT_THROW(CHXTabWidget(nullptr, "orphan"), std::invalid_argument); }

TEST(TabWidget, TheCurrentTabIsRaisedAndTheOthersSitLower)
{
    QWidget parent;
    parent.resize(700, 300);
    CHXTabWidget tabs(&parent, "cHXTab1");
    tabs.setGeometry(10, 10, 660, 260);
    tabs.setTitleString(QStringLiteral("INPUT;OUTPUT;INSERT;EFFECT"));
    parent.show(); // the bar follows the widget's size from its first resize event on
    tabs.changeTab(0);
    // One picture, taken while tab 0 is current, serves all the rows, whose points are in the
    // bar's coordinates.
    const QImage bar = tabs.bar()->render().toImage();
    const QColor raised = tabs.palette().color(QPalette::Window);
    struct Case
    {
        const char* what;
        QPoint at;
        QColor colour;
    };
    // Two rows at y 2 show the difference in height: at x 10 the current tab's fill is already
    // there, at x 140 the background above the lower tab still is.
    const Case kCases[] = {
        {"inside the current tab", {10, 10}, raised},
        {"the top of the current tab's fill", {10, 2}, raised},
        {"inside the second tab", {140, 12}, QColor(49, 48, 49)},
        {"the second tab's fill, near its top left (134, 6)", {138, 8}, QColor(49, 48, 49)},
        {"above the second tab", {140, 2}, kTabColour},
        {"the second tab's fill, near its bottom right (257, 18)", {256, 18}, QColor(49, 48, 49)},
        {"the second tab's outline", {258, 12}, QColor(Qt::black)},
        {"the bar's line beside the tabs", {600, 18}, tabs.bar()->palette().color(QPalette::WindowText)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Names of the form #rrggbb leave alpha out of the comparison and make a failure readable.
        EXPECT_EQ(bar.pixelColor(c.at).name().toStdString(), c.colour.name().toStdString());
    }

    CGallerySheet sheet(QStringLiteral("composite/CHXTabWidget"), 2);
    sheet.add(QStringLiteral("INPUT current"), &parent);
    // Changed between the two adds, so that the sheet has both the first and the last tab raised.
    tabs.changeTab(3);
    sheet.add(QStringLiteral("EFFECT current"), &parent);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
