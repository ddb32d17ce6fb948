// The toolkit layer the controls are built on: the range control, backing pictures and
// backgrounds, the three-state buttons, raster drawing and the picture cache.

#include "widgets/toolkit/CButtonBases.h"
#include "widgets/toolkit/PictureCache.h"
#include "widgets/toolkit/RasterOps.h"
#include "widgets/toolkit/TPictureWidget.h"
#include "widgets/toolkit/TRangeControl.h"
#include "widgets/toolkit/WidgetBackground.h"

#include "tests/support/Gallery.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

namespace {

// ---- range control

class CountingRange : public TRangeControl
{
public:
    using TRangeControl::TRangeControl;
    // These counters record how often each notification hook ran, so the tests can tell a silent
    // change from an announced one.
    int values = 0;
    int ranges = 0;
    int steps = 0;

protected:
    void valueChange() override { ++values; }
    void rangeChange() override { ++ranges; }
    void stepChange() override { ++steps; }
};

TEST(RangeControl, ValuesStayInRangeAndNotifyOnlyWhenTheyChange)
{
    // The arguments are minimum, maximum, line step, page step and start value. Setting 50 again
    // leaves the value as it is, so no notification may follow.
    CountingRange range(0, 100, 1, 10, 50);
    range.setValue(50);
    EXPECT_EQ(range.values, 0);
    range.setValue(150);
    EXPECT_EQ(range.value(), 100);
    EXPECT_EQ(range.prevValue(), 50);
    EXPECT_EQ(range.values, 1);
    range.addPage();
    EXPECT_EQ(range.values, 1) << "at the maximum a page up changes nothing";
    // 100 less a page of 10 and a line of 1 gives 89. Each call notifies once, which brings the
    // count to 3.
    range.subtractPage();
    range.subtractLine();
    EXPECT_EQ(range.value(), 89);
    // The direct setter still clamps, -5 becoming 0, but it skips the notification: the count
    // stays at 3 although the value moved from 89.
    range.directSetValue(-5);
    EXPECT_EQ(range.value(), 0);
    EXPECT_EQ(range.values, 3);

    // A narrower range clamps the value: the range change first, then the value change.
    range.setValue(80);
    // The count is taken after setValue(80), so that only the notification caused by the narrower
    // range is measured.
    const int before = range.values;
    range.setRange(10, 60);
    EXPECT_EQ(range.value(), 60);
    EXPECT_EQ(range.ranges, 1);
    EXPECT_EQ(range.values, before + 1);
    // A minimum above the maximum makes both the minimum.
    range.setRange(70, 20);
    EXPECT_EQ(range.minValue(), 70);
    EXPECT_EQ(range.maxValue(), 70);
    EXPECT_EQ(range.value(), 70);

    // A negative step is stored as its absolute value. The later call with 2 and 20 therefore
    // matches what is already stored and must not notify again.
    range.setSteps(-2, 20);
    EXPECT_EQ(range.lineStep(), 2);
    EXPECT_EQ(range.steps, 1);
    range.setSteps(2, 20);
    EXPECT_EQ(range.steps, 1);
}

TEST(RangeControl, PositionsAndValuesConvertRoundedToTheNearest)
{
    struct Case
    {
        const char* what;
        int min, max, value, span, position;
    };
    // The position is (value - min) * span / (max - min), rounded: 1 * 5 / 3 = 1.67 gives 2, and
    // 512 * 100 / 1023 = 50.05 gives 50. Values outside the range land on the nearer end, and an
    // empty span or range gives 0 instead of a division by zero. The marker range is 2684354624
    // wide, more than an int holds, so the arithmetic has to be wider: 559038801 * 1000 /
    // 2684354624 = 208.3 gives 208.
    const Case cases[] = {
        {"minimum at 0", 0, 1023, 0, 200, 0},
        {"maximum at the span", 0, 1023, 1023, 200, 200},
        {"middle", 0, 100, 50, 200, 100},
        {"rounded up at a half", 0, 3, 1, 5, 2},
        {"range wider than the span", 0, 1023, 512, 100, 50},
        {"negative range", -100, 100, 0, 40, 20},
        {"below the range", 0, 10, -1, 50, 0},
        {"above the range", 0, 10, 11, 50, 50},
        {"empty span", 0, 10, 5, 0, 0},
        {"empty range", 5, 5, 5, 50, 0},
        {"marker range", -559038801, 2125315823, 0, 1000, 208},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TRangeControl range(c.min, c.max, 1, 1, c.value);
        EXPECT_EQ(range.positionFromValue(c.value, c.span), c.position);
    }

    // There are about 5.1 values to each of the 200 positions, so rounding to a whole value shifts
    // a position by only about a tenth and the round trip below is exact. With fewer values than
    // positions, several positions would share a value and it could not hold.
    const TRangeControl fader(0, 1023, 1, 10, 0);
    EXPECT_EQ(fader.valueFromPosition(0, 200), 0);
    EXPECT_EQ(fader.valueFromPosition(-3, 200), 0);
    EXPECT_EQ(fader.valueFromPosition(200, 200), 1023);
    // 100 * 1023 / 200 is 511.5, and the half rounds up.
    EXPECT_EQ(fader.valueFromPosition(100, 200), 512);
    // With an empty span there is nothing to divide by, and the minimum is returned.
    EXPECT_EQ(fader.valueFromPosition(5, 0), 0);
    // Every position maps back to itself through its value.
    for (int p = 0; p <= 200; ++p)
        ASSERT_EQ(fader.positionFromValue(fader.valueFromPosition(p, 200), 200), p) << p;
    const TRangeControl marker(-559038801, 2125315823, 1, 1, 0);
    // The LL suffixes keep the expected sum from overflowing int; half the width, 1342177312, is
    // then added to the minimum.
    EXPECT_EQ(marker.valueFromPosition(500, 1000), -559038801 + (2125315823LL + 559038801LL) / 2);
    EXPECT_EQ(marker.valueFromPosition(999, 1000), 2122631468);
}

// ---- backing pictures and backgrounds

QPixmap filled(QSize size, QColor colour)
{
    // A new QPixmap has undefined contents until it is filled.
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

// A picture whose every pixel tells its place: red = x, green = y.
QPixmap coordinates(QSize size)
{
    // Colour channels hold 0 to 255, so a pixel names its place unambiguously only while neither
    // side exceeds 256.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    return QPixmap::fromImage(image);
}

class BackingWidget : public TPictureWidget<QWidget>
{
public:
    using TPictureWidget<QWidget>::TPictureWidget;
    using TPictureWidget<QWidget>::paintErasePixmap;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        paintErasePixmap(painter, event->rect());
    }
};

TEST(Backgrounds, ThePaintShowsTheBackingPictureFromItsOrigin)
{
    // The parent is declared before its child so that it is destroyed last. In the other order the
    // parent would try to delete a child that lives on the stack.
    QWidget panel;
    panel.resize(100, 60);
    BackingWidget control(&panel);
    control.setGeometry(30, 20, 40, 20);
    control.setErasePixmap(coordinates(QSize(100, 60)));
    QImage image = renderWidget(&control);
    EXPECT_EQ(image.pixelColor(5, 7), QColor(5, 7, 0));
    // Aligned to the parent, the picture continues the parent's.
    control.setBackgroundOrigin(EBackgroundOrigin::kParentOrigin);
    // The control sits at (30, 20), so its pixel (5, 7) shows the picture's pixel (35, 27).
    image = renderWidget(&control);
    EXPECT_EQ(image.pixelColor(5, 7), QColor(35, 27, 0));

    // The backing picture to draw into follows the widget's size.
    control.clearErasePixmap();
    EXPECT_FALSE(control.hasErasePixmap());
    EXPECT_EQ(control.ensureErasePixmap().size(), QSize(40, 20));
    // With WA_OpaquePaintEvent set, Qt no longer erases the widget before a paint event, so the
    // widget has to cover its whole area itself.
    control.setBackgroundMode(EBackgroundMode::kNoBackground);
    EXPECT_TRUE(control.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(Backgrounds, APseudoTransparentControlCopiesTheBackgroundUnderIt)
{
    QWidget panel;
    panel.resize(100, 60);
    setPaletteBackgroundPixmap(&panel, coordinates(QSize(100, 60)));
    EXPECT_FALSE(paletteBackgroundPixmap(&panel).isNull());
    // A group without a picture of its own lets the panel's show through.
    QWidget group(&panel);
    group.setGeometry(10, 10, 80, 40);
    QWidget bar(&group);
    bar.setGeometry(5, 3, 20, 10);
    // The offsets add up through both parents: 10 + 5 = 15 across and 10 + 3 = 13 down. The last
    // pixel (19, 9) therefore comes from (34, 22).
    const QImage under = parentBackgroundUnder(&bar).toImage();
    ASSERT_EQ(under.size(), QSize(20, 10));
    EXPECT_EQ(under.pixelColor(0, 0), QColor(15, 13, 0));
    EXPECT_EQ(under.pixelColor(19, 9), QColor(34, 22, 0));

    // A parent with a backing picture of its own gives that.
    BackingWidget backed(&panel);
    backed.setGeometry(0, 0, 50, 50);
    // Plain blue cannot be mistaken for the panel's coordinate picture, which also lies under this
    // spot.
    backed.setErasePixmap(filled(QSize(50, 50), Qt::blue));
    QWidget child(&backed);
    child.setGeometry(4, 4, 6, 6);
    EXPECT_EQ(parentBackgroundUnder(&child).toImage().pixelColor(2, 2), QColor(Qt::blue));

    // Nothing behind a top-level widget.
    EXPECT_EQ(parentBackgroundUnder(&panel).toImage().pixelColor(0, 0).alpha(), 0);
}

// ---- buttons

TEST(ToolkitButtons, StateChangedComesFirstAndOnlyWhenTheStateChanges)
{
    CToolButtonBase button(nullptr, "key");
    EXPECT_EQ(button.objectName(), QStringLiteral("key"));
    button.setToggleButton(true);
    // QTest clicks the centre of the widget by default, so the button gets a definite size first.
    button.resize(30, 20);
    // All three handlers append to one list, which is what makes the order between different
    // signals visible.
    std::vector<QString> order;
    QObject::connect(&button, &QAbstractButton::toggled, [&](bool) { order.push_back(QStringLiteral("toggled")); });
    QObject::connect(&button, &CToolButtonBase::stateChanged,
                     [&](int state) { order.push_back(QStringLiteral("state %1").arg(state)); });
    QObject::connect(&button, &QAbstractButton::clicked, [&] { order.push_back(QStringLiteral("clicked")); });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(order, (std::vector<QString>{"state 2", "toggled", "clicked"}));
    EXPECT_EQ(button.state(), NS_Toolkit::kOn);
    order.clear();
    // The click already turned the button on, so this call must emit nothing. The setOn(false)
    // after it reports the state and the toggle but no click, since nobody pressed the button.
    button.setOn(true);
    EXPECT_TRUE(order.empty());
    button.setOn(false);
    EXPECT_EQ(order, (std::vector<QString>{"state 0", "toggled"}));

    // A button that is no toggle button only clicks.
    button.setToggleButton(false);
    order.clear();
    button.setOn(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(order, (std::vector<QString>{"clicked"}));
}

TEST(ToolkitButtons, ARadioButtonStaysOnWhenClickedAndIgnoresItsSiblings)
{
    QWidget group;
    CRadioButtonBase a(&group, "a");
    CRadioButtonBase b(&group, "b");
    a.setGeometry(0, 0, 40, 20);
    b.setGeometry(0, 20, 40, 20);
    QSignalSpy states(&a, &CRadioButtonBase::stateChanged);
    // The point lies near the bottom right corner, so the whole rectangle has to react to the
    // mouse and not just its middle.
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(35, 15));
    EXPECT_TRUE(a.isOn());
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(35, 15));
    EXPECT_TRUE(a.isOn());
    // The second click finds the button already on, so it neither turns it off nor reports a state
    // again.
    EXPECT_EQ(states.count(), 1);
    // Siblings are not exclusive: the memory decides which one is on.
    b.setOn(true);
    EXPECT_TRUE(a.isOn());
}

// ---- raster drawing

TEST(RasterDrawing, OrCombinesBitsAndXorTwiceRestores)
{
    QImage target(4, 4, QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgb(0x10, 0x20, 0x40));
    QImage mark(2, 2, QImage::Format_ARGB32_Premultiplied);
    mark.fill(qRgb(0x01, 0x02, 0x80));
    {
        QPainter painter(&target);
        // The mark covers (1, 1) to (2, 2), leaving (0, 0) untouched. Per channel, 0x10 | 0x01 =
        // 0x11, 0x20 | 0x02 = 0x22 and 0x40 | 0x80 = 0xC0. The block ends the painter before the
        // image is read.
        drawPixmapOr(painter, QPoint(1, 1), QPixmap::fromImage(mark));
    }
    EXPECT_EQ(target.pixel(1, 1), qRgb(0x11, 0x22, 0xC0));
    EXPECT_EQ(target.pixel(0, 0), qRgb(0x10, 0x20, 0x40));
    {
        QPainter painter(&target);
        // 0x10 ^ 0xFF = 0xEF and 0x40 ^ 0x0F = 0x4F, while a zero channel changes nothing. Alpha
        // has to stay opaque: combining it as well would turn 0xFF ^ 0xFF into 0.
        fillRectXor(painter, QRect(0, 0, 2, 2), QColor(0xFF, 0x00, 0x0F));
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(0xEF, 0x20, 0x4F));
    {
        QPainter painter(&target);
        fillRectXor(painter, QRect(0, 0, 2, 2), QColor(0xFF, 0x00, 0x0F));
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(0x10, 0x20, 0x40));
    EXPECT_EQ(target.pixel(1, 1), qRgb(0x11, 0x22, 0xC0));

    // On a pixmap, as the pan pad draws its face.
    QPixmap face = filled(QSize(3, 3), QColor(0x40, 0x00, 0x00));
    {
        QPainter painter(&face);
        drawPixmapOr(painter, QPoint(0, 0), filled(QSize(3, 3), QColor(0x02, 0x30, 0x00)));
    }
    EXPECT_EQ(face.toImage().pixelColor(2, 2), QColor(0x42, 0x30, 0x00));
}

// ---- picture cache

TEST(PictureCache, StripFramesAreBandsFromTheTopAndCachedPerStrip)
{
    // The pixmap cache is shared by the whole process. Entries left under the same keys would
    // otherwise be returned here and upset the count of pictures made at the end.
    QPixmapCache::clear();
    const QPixmap strip = coordinates(QSize(10, 31));
    const QImage second = stripFrame(strip, 3, 1).toImage();
    ASSERT_EQ(second.size(), QSize(10, 10)) << "31 / 3 rounds down";
    // Each band is 10 rows high, so frame 1 begins at row 10 of the strip.
    EXPECT_EQ(second.pixelColor(2, 0), QColor(2, 10, 0));
    // Valid frames here are 0 to 2. An index past the end, a frame count of zero and a null strip
    // each give a null picture.
    EXPECT_TRUE(stripFrame(strip, 3, 3).isNull());
    EXPECT_TRUE(stripFrame(strip, 0, 0).isNull());
    EXPECT_TRUE(stripFrame(QPixmap(), 3, 0).isNull());
    // At a larger size the band sits at the corner and the rest stays clear.
    const QImage larger = stripFrame(strip, 3, 2, QSize(12, 12)).toImage();
    // Frame 2 begins at row 20, so its pixel (1, 1) is the strip's (1, 21). Pixel (11, 11) lies
    // beyond the 10 by 10 band.
    EXPECT_EQ(larger.pixelColor(1, 1), QColor(1, 21, 0));
    EXPECT_EQ(larger.pixelColor(11, 11).alpha(), 0);

    const QPixmap a = cachedStripFrame(strip, 3, 1);
    // Equal cache keys show that both calls share one pixmap; comparing pixels would also pass for
    // a frame cut afresh.
    EXPECT_EQ(a.cacheKey(), cachedStripFrame(strip, 3, 1).cacheKey());
    // Another strip of the same size never gets the first one's frame.
    const QPixmap other = filled(QSize(10, 31), Qt::green);
    // A key built only from size, frame count and index would return the coordinate picture's
    // frame here.
    EXPECT_EQ(cachedStripFrame(other, 3, 1).toImage().pixelColor(0, 0), QColor(Qt::green));

    int made = 0;
    // The function runs only when the key is not in the cache, so the second request leaves the
    // count at 1.
    const auto make = [&] {
        ++made;
        return filled(QSize(2, 2), Qt::red);
    };
    const QString key = pictureCacheKey("COnOffButton", "onStateCache", QStringLiteral("solo"));
    EXPECT_EQ(key, QStringLiteral("COnOffButton/onStateCache/solo"));
    cachedPixmap(key, make);
    cachedPixmap(key, make);
    EXPECT_EQ(made, 1);
}

} // namespace
