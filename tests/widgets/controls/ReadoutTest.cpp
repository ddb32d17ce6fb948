// The read-outs: CShowDigit (drawn only on its tick, signs and overflow shown), CIndicator (the
// pop-up timing, the first value kept quiet, frames, the printed value and the glyph font) and
// CComboBoxImages with its ComboPopup (faces, choices by mouse and keys).

#include "DigitStripPicture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/cells/TApiClock.h"
#include "tests/support/Gallery.h"
#include "widgets/controls/CComboBoxImages.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/controls/CShowDigit.h"
#include "widgets/controls/ComboPopup.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// ---- digit display

class ShowDigitTest : public ::testing::Test
{
protected:
    // Builds a three-digit display, 40 px wide, on a clock the tests move by hand. Every draw
    // count and digit position below depends on this geometry and on that clock.
    ShowDigitTest()
    {
        window.resize(100, 40);
        display = new CShowDigit(&window, "speed");
        display->setClock(&clock);
        display->setGeometry(10, 10, 40, 16);
        display->setDigits(3);
        display->setDigitImage(digitStripPicture());
        window.show();
        // The set-up itself asks for a drawing. Letting one interval pass gets it done here, so a
        // test's count starts from a drawn display with the next tick a full interval away.
        clock.advance(CShowDigit::kDefaultUpdateInterval);
    }
    // The digits shown, from the markers of the three glyph places; -1 where no glyph is.
    std::vector<int> digitsShown()
    {
        const QImage face = renderWidget(display);
        // The places are 8 px apart and counted from the right edge. At a width of 40 they start
        // at x = 17, 25 and 33, so these reads hold only while the display keeps the fixture's
        // width.
        return {digitAt(face, 40 - 23, 3), digitAt(face, 40 - 15, 3), digitAt(face, 40 - 7, 3)};
    }
    // Whether the glyph place at x holds a bar in the ink colour across its middle.
    bool barAt(int x)
    {
        const QImage face = renderWidget(display);
        // One pixel decides. For the first place it is (20, 8), the middle of a glyph starting at
        // (17, 3). The ink is taken from the palette, so the check follows a changed text colour.
        return face.pixelColor(x + 3, 3 + 5) == display->palette().color(display->foregroundRole());
    }

    TManualApiClock clock;
    QWidget window;
    CShowDigit* display;
};

TEST_F(ShowDigitTest, AValueIsDrawnOnlyAtTheNextTick)
{
    const int draws = display->drawCount();
    display->setValue(5);
    display->setValue(6);
    display->setValue(7);
    EXPECT_EQ(display->drawCount(), draws) << "setting values draws nothing";
    // 29 and then 1 make up the default interval of 30. The numbers are written out here, so this
    // test has to change together with kDefaultUpdateInterval.
    clock.advance(29);
    EXPECT_EQ(display->drawCount(), draws);
    clock.advance(1);
    EXPECT_EQ(display->drawCount(), draws + 1) << "one drawing for the three values";
    EXPECT_EQ(digitsShown(), (std::vector<int>{0, 0, 7}));
    display->setValue(7);
    clock.advance(300);
    EXPECT_EQ(display->drawCount(), draws + 1) << "the same value again draws nothing";

    // The display is idle after ten intervals without a change, so the new period applies in full
    // to the next value: nothing at 99, a drawing at 100.
    display->setUpdateInterval(100);
    display->setValue(8);
    clock.advance(99);
    EXPECT_EQ(display->drawCount(), draws + 1);
    clock.advance(1);
    EXPECT_EQ(display->drawCount(), draws + 2) << "an idle display waits the new interval";
    // The drawing just made has already started a period of 100, and the shorter interval does not
    // cut it. The value 9 therefore appears after 100, and only the value 10 after it is drawn at
    // 30.
    display->setUpdateInterval(30);
    display->setValue(9);
    clock.advance(99); // the period under way ends at the old interval
    EXPECT_EQ(display->drawCount(), draws + 2);
    clock.advance(1);
    EXPECT_EQ(display->drawCount(), draws + 3);
    display->setValue(10);
    clock.advance(29);
    EXPECT_EQ(display->drawCount(), draws + 3);
    clock.advance(1);
    EXPECT_EQ(display->drawCount(), draws + 4);
}

// Follows the timer through its states: asleep when idle, woken by a change, kept for one interval
// after a drawing, and asleep again once a tick finds nothing new.
TEST_F(ShowDigitTest, TheTickSleepsWhileNothingIsToBeDrawn)
{
    constexpr int kInterval = CShowDigit::kDefaultUpdateInterval;
    clock.advance(kInterval); // the tick after the fixture's drawing finds nothing
    EXPECT_FALSE(display->isTicking()) << "idle: no tick scheduled";
    const int draws = display->drawCount();
    clock.advance(10 * kInterval);
    EXPECT_FALSE(display->isTicking());

    display->setValue(5);
    EXPECT_TRUE(display->isTicking());
    EXPECT_EQ(display->drawCount(), draws) << "a change is not drawn at once";
    clock.advance(kInterval - 1);
    EXPECT_EQ(display->drawCount(), draws);
    clock.advance(1);
    EXPECT_EQ(display->drawCount(), draws + 1) << "a change is drawn at the next tick";
    EXPECT_EQ(digitsShown(), (std::vector<int>{0, 0, 5}));

    // A change soon after a drawing waits for the end of that drawing's interval, no longer.
    clock.advance(kInterval / 3);
    display->setValue(6);
    // With an interval of 30, 10 have passed since the drawing, so 19 more show nothing and the
    // next 1 brings it. A timer restarted by setValue() would draw 10 too late.
    clock.advance(kInterval - kInterval / 3 - 1);
    EXPECT_EQ(display->drawCount(), draws + 1) << "a change right after a drawing waits for the interval";
    clock.advance(1);
    EXPECT_EQ(display->drawCount(), draws + 2);

    display->setValue(7);
    clock.advance(kInterval / 2);
    display->setValue(8);
    // Subtracting the half already spent, rather than adding a second half, makes the sum exactly
    // one interval even if the constant becomes odd.
    clock.advance(kInterval - kInterval / 2);
    EXPECT_EQ(display->drawCount(), draws + 3) << "two changes within one interval are drawn once";
    EXPECT_EQ(digitsShown(), (std::vector<int>{0, 0, 8}));

    clock.advance(kInterval);
    EXPECT_EQ(display->drawCount(), draws + 3);
    EXPECT_FALSE(display->isTicking()) << "a tick with nothing to draw lets the timer sleep";

    // The value stays at 8, so the size alone has to wake the timer. digitsShown() assumes a width
    // of 40, which is why only the draw count is read from here on.
    display->resize(48, 16);
    EXPECT_TRUE(display->isTicking()) << "a new size is drawn at the next tick";
    clock.advance(kInterval);
    EXPECT_EQ(display->drawCount(), draws + 4);
}

TEST_F(ShowDigitTest, AValueThatDoesNotFitIsMarkedNotCut)
{
    struct Case
    {
        const char* what;
        int value;
        std::vector<int> digits; // -1: a bar in that place
    };
    // The minus sign takes one of the three places. So -42 just fits, while -123 would need four
    // and turns into bars, just as 12345 does.
    const Case cases[] = {
        {"leading zeros", 5, {0, 0, 5}},
        {"three digits", 999, {9, 9, 9}},
        {"too many digits: bars, not 345", 12345, {-1, -1, -1}},
        {"a negative value: a minus and its digits", -5, {-1, 0, 5}},
        {"a negative value of two digits", -42, {-1, 4, 2}},
        {"a negative value too long", -123, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        display->setValue(c.value);
        // The value has to be given its tick before the picture is read, or the face would still
        // be that of the case before.
        clock.advance(CShowDigit::kDefaultUpdateInterval);
        EXPECT_EQ(digitsShown(), c.digits);
        // digitsShown() gives -1 for an empty place as well as for a bar. This second look tells
        // the two apart, at x = 17, 25 and 33 for places 0, 1 and 2.
        for (int place = 0; place < 3; ++place) {
            if (c.digits[size_t(place)] < 0) {
                EXPECT_TRUE(barAt(40 - 23 + 8 * place)) << "place " << place;
            }
        }
    }
}

TEST_F(ShowDigitTest, WithoutAStripTheValueIsPrinted)
{
    // A null pixmap takes the fixture's strip away again, which leaves the display with no glyphs
    // to draw from.
    display->setDigitImage(QPixmap());
    display->setValue(-12);
    clock.advance(CShowDigit::kDefaultUpdateInterval);
    const QImage face = renderWidget(display);
    bool ink = false;
    // Where printed text lands depends on the font, so the whole face is searched and a single
    // pixel in the pure ink colour is enough.
    for (int x = 0; x < face.width(); ++x)
        for (int y = 0; y < face.height(); ++y)
            ink = ink || face.pixelColor(x, y) == display->palette().color(display->foregroundRole());
    EXPECT_TRUE(ink);
}

TEST_F(ShowDigitTest, Gallery)
{
    setPaletteBackgroundColor(&window, QColor(0x20, 0x22, 0x28));
    QPalette palette = display->palette();
    palette.setColor(QPalette::WindowText, QColor(0x40, 0xF0, 0x60));
    display->setPalette(palette);
    CGallerySheet sheet(QStringLiteral("controls/CShowDigit"));
    sheet.setZoom(3);
    for (int value : {5, 345, -42, 12345}) {
        display->setValue(value);
        // Each sample needs its own tick. Without it the sheet would show the previous value under
        // the new caption.
        clock.advance(CShowDigit::kDefaultUpdateInterval);
        sheet.add(QString::number(value), display);
    }
    display->setDigitImage(QPixmap());
    // Taking the strip away is also drawn only at a tick. The value is still 12345 from the end of
    // the loop.
    clock.advance(CShowDigit::kDefaultUpdateInterval);
    sheet.add(QStringLiteral("no strip"), display);
    EXPECT_FALSE(sheet.save().isEmpty());
}

// ---- value indicator

class IndicatorTest : public ::testing::Test
{
protected:
    // The indicator exists before the window is shown, so showing the form would normally bring it
    // up as a child. It has to stay hidden through that, and the first test checks it.
    IndicatorTest()
    {
        window.resize(120, 60);
        indicator = new CIndicator(&window, "level");
        indicator->setClock(&clock);
        indicator->setGeometry(10, 10, 40, 14);
        window.show();
    }

    TManualApiClock clock;
    QWidget window;
    CIndicator* indicator;
};

// The values arrive at 0, 300 and 600 and each one restarts the display time of 700. The pop-up is
// therefore still up at 1299 and gone at 1300; without the restarts it would have gone at 700.
TEST_F(IndicatorTest, ThreeValuesKeepItUpUntilTheDisplayTimeAfterTheLast)
{
    EXPECT_FALSE(indicator->isVisible()) << "a form showing its children leaves it hidden";
    indicator->setValue(1);
    EXPECT_TRUE(indicator->isVisible());
    clock.advance(300);
    indicator->setValue(2);
    clock.advance(300);
    indicator->setValue(3);
    clock.advance(699);
    EXPECT_TRUE(indicator->isVisible());
    clock.advance(1);
    EXPECT_FALSE(indicator->isVisible());
    // However many values came, the end of the pop-up must leave no display counted as active.
    EXPECT_EQ(indicator->displayCount(), 0);
}

TEST_F(IndicatorTest, TheFirstValueCanBeKeptQuiet)
{
    // Only the first value after this is swallowed. The second pops the indicator up as usual, so
    // a start-up value can be set without showing anything.
    indicator->setIgnoreFirstSet(true);
    indicator->setValue(4);
    EXPECT_FALSE(indicator->isVisible());
    indicator->setValue(5);
    EXPECT_TRUE(indicator->isVisible());
}

TEST_F(IndicatorTest, DisplaysShowWhileActiveAndChangesDuringThemStartNoPopUp)
{
    indicator->absDisplayBegin();
    EXPECT_TRUE(indicator->isVisible());
    // A value set during a display starts no timed pop-up of its own. If it did, the indicator
    // would stay up after absDisplayEnd() until that time ran out.
    indicator->setValue(3);
    indicator->absDisplayEnd();
    EXPECT_FALSE(indicator->isVisible()) << "the end of an absolute display hides at once";
    clock.advance(1000);
    EXPECT_FALSE(indicator->isVisible());

    indicator->altDisplayBegin();
    indicator->setValue(4);
    indicator->altDisplayEnd();
    // Unlike the absolute display, this one lingers: its end starts the 700, so the indicator is
    // up at 699 and hidden at 700.
    clock.advance(699);
    EXPECT_TRUE(indicator->isVisible());
    clock.advance(1);
    EXPECT_FALSE(indicator->isVisible());

    // Disabled: a begin only arms it, the end finds nothing active.
    indicator->setEnabled(false);
    indicator->absDisplayBegin();
    EXPECT_FALSE(indicator->isVisible());
    indicator->absDisplayEnd();
    EXPECT_EQ(indicator->displayCount(), 0);
    // Being disabled outranks even a direct show(), so a caller cannot bring the indicator up by
    // going round the display calls.
    indicator->show();
    EXPECT_FALSE(indicator->isVisible());
}

TEST_F(IndicatorTest, TheTextIsTheDividedValueOrTheFormattersOwn)
{
    struct Case
    {
        const char* what;
        int valueDiv;
        int valueOffset;
        const char* format;
        int value;
        const char* text;
    };
    // The division comes first and the offset is added after it: 125 / 10 = 12.5, then -5 gives
    // 7.5. A divisor of 0 means no division, so 50 + 3 = 53. A format unfit for a number falls
    // back to the plain value.
    const Case cases[] = {
        {"50 divided by 25", 25, 0, "%0.0f", 50, "2"},
        {"no division", 0, 3, "%0.0f", 50, "53"},
        {"an offset after the division", 10, -5, "%0.1f", 125, "7.5"},
        {"a format that is no number format", 1, 0, "%s%s", 7, "7"},
    };
    // One indicator serves all cases, so each case sets divisor, offset and format anew. The last
    // one leaves the value at 7, which the formatter check below relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        indicator->setValueDiv(c.valueDiv);
        indicator->setValueOffset(c.valueOffset);
        indicator->setValueFormat(QString::fromLatin1(c.format));
        indicator->setValue(c.value);
        EXPECT_EQ(indicator->valueText(), QString::fromLatin1(c.text));
    }
    // The function fills in the text and returns true to have it used. It takes effect on the
    // value already set, without another setValue().
    indicator->setValueToTextFunc([](QString& text, int value) {
        text = QStringLiteral("#%1").arg(value);
        return true;
    });
    EXPECT_EQ(indicator->valueText(), QStringLiteral("#7"));
}

TEST_F(IndicatorTest, FramesGlyphsAndPlacement)
{
    // A strip of three frames, each a flat colour.
    QPixmap strip(20, 30);
    QPainter painter(&strip);
    const QColor frames[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i)
        painter.fillRect(0, i * 10, 20, 10, frames[i]);
    // Painting has to be finished before the strip is handed on, since a pixmap should not be used
    // elsewhere while a painter is active on it.
    painter.end();
    indicator->setImage(strip);
    indicator->setnSubImages(3);
    indicator->setValue(1);
    // Value 1 picks the second frame, rows 10 to 19 of the strip, which is green. The pixel read
    // is the middle of the 40 x 14 indicator.
    EXPECT_EQ(renderWidget(indicator).pixelColor(20, 7), QColor(Qt::green));
    // The three frames answer to the values 0 to 2, so 3 is the first value without one. It must
    // not fall back to the last frame, which is blue.
    indicator->setValue(3);
    EXPECT_NE(renderWidget(indicator).pixelColor(20, 7), QColor(Qt::blue)) << "out of the strip: the text";
    indicator->setImage(QPixmap());

    // A glyph font: "12.5" is four glyphs of 6 px from the offset; a letter is plain text.
    QPixmap glyphs(6, 20 * 8);
    // All 20 glyphs, each 8 px high, get the same colour. The checks below can therefore tell
    // where glyphs are drawn, but not which ones.
    glyphs.fill(QColor(0x11, 0x22, 0x33));
    indicator->setFontImage(glyphs);
    indicator->setFontOffset(QPoint(2, 3));
    indicator->setValueFormat(QStringLiteral("%0.1f"));
    indicator->setValueDiv(10);
    indicator->setValue(125);
    ASSERT_EQ(indicator->valueText(), QStringLiteral("12.5"));
    const QImage face = renderWidget(indicator);
    // x = 2 + 18 + 5 = 25 is the last column of the fourth glyph and y = 10 its last row. The next
    // read, at x = 27, lies past the end of the text and must not have the glyph colour.
    EXPECT_EQ(face.pixelColor(2 + 3 * 6 + 5, 3 + 7), QColor(0x11, 0x22, 0x33));
    EXPECT_NE(face.pixelColor(2 + 4 * 6 + 1, 3 + 7), QColor(0x11, 0x22, 0x33));

    // Placement relative to the geometry's corner.
    indicator->setGeometry(30, 20, 40, 14);
    indicator->setPosition(QPoint(5, -4));
    // The position is added to the corner given by setGeometry(): 30 + 5 = 35 and 20 - 4 = 16. The
    // size stays as it was.
    EXPECT_EQ(indicator->geometry(), QRect(35, 16, 40, 14));

    CGallerySheet sheet(QStringLiteral("controls/CIndicator"));
    sheet.setZoom(3);
    // Value, divisor and format are still those of the glyph check, so the first two samples show
    // the same 12.5, once in glyphs and once in text.
    sheet.add(QStringLiteral("glyphs 12.5"), indicator);
    indicator->setFontImage(QPixmap());
    sheet.add(QStringLiteral("text 12.5"), indicator);
    indicator->setImage(strip);
    indicator->setnSubImages(3);
    indicator->setValue(2);
    sheet.add(QStringLiteral("frame 2"), indicator);
    EXPECT_FALSE(sheet.save().isEmpty());
}

// ---- image combo box

class ComboTest : public ::testing::Test
{
protected:
    static constexpr int kW = 40;
    static constexpr int kH = 12;

    ComboTest()
    {
        window.resize(120, 80);
        combo = new CComboBoxImages(&window, "unit");
        combo->setGeometry(10, 10, kW, kH);
        // Six rows; row r is flat grey 20 x r so a test reads the row shown.
        QPixmap rows(kW, 6 * kH);
        QPainter painter(&rows);
        for (int r = 0; r < 6; ++r)
            painter.fillRect(0, r * kH, kW, kH, QColor(20 * r, 20 * r, 20 * r));
        painter.end();
        combo->setItemImage(rows);
        window.show();
        window.activateWindow();
        // Keyboard focus counts only in an active window, so the key tests need this wait.
        // ASSERT_TRUE cannot be used in a constructor because it returns, so a failure here is
        // reported but does not stop the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Turns the grey back into its row: a red value of 60 is row 3, the face of item 1.
    int rowShown() { return renderWidget(combo).pixelColor(5, 5).red() / 20; }
    // Sends Escape only when the list is up, so it can be called in either state.
    void closePopup()
    {
        if (combo->popup()->isVisible())
            QTest::keyClick(combo->popup(), Qt::Key_Escape);
    }

    QWidget window;
    CComboBoxImages* combo;
};

TEST_F(ComboTest, TheFaceIsTheOddRowOfTheCurrentItem)
{
    EXPECT_EQ(combo->popup()->itemCount(), 0) << "no rows until opened";
    for (int item : {0, 1, 2}) {
        SCOPED_TRACE(item);
        // The spies are made anew for each item so that their counts start at 0. Setting item 0 on
        // a fresh combo, where 0 is already current, still has to report one change.
        QSignalSpy changes(combo, &CComboBoxImages::changed);
        QSignalSpy activations(combo, &CComboBoxImages::activated);
        combo->setCurrentItem(item);
        EXPECT_EQ(changes.count(), 1);
        // Only a choice by the user is reported as activated; setting the item from code is not.
        EXPECT_EQ(activations.count(), 0);
        EXPECT_EQ(rowShown(), 2 * item + 1);
    }
}

TEST_F(ComboTest, AClickOnTheSecondRowOfTheListCommitsIt)
{
    // Both signals go into one list because their order matters, which two separate spies could
    // not show. The underscore is needed since Qt defines signals as a macro.
    std::vector<QString> signals_;
    QObject::connect(combo, &CComboBoxImages::changed, [&] { signals_.push_back(QStringLiteral("changed")); });
    QObject::connect(combo, &CComboBoxImages::activated,
                     [&](int item) { signals_.push_back(QStringLiteral("activated(%1)").arg(item)); });
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(5, 5));
    ComboPopup* popup = combo->popup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->itemCount(), 3);
    // The list is 3 px larger than its rows in both directions: 43 x 39 for three rows of 40 x 12.
    EXPECT_EQ(popup->size(), QSize(kW + 3, 3 * kH + 3));
    // At the combo's bottom-left pixel, give or take the frame the offscreen platform adds to a
    // window it places.
    EXPECT_LE((popup->pos() - combo->mapToGlobal(QPoint(0, kH - 1))).manhattanLength(), 4);
    // y = 12 + 5 = 17 lies in the second row, which is item 1. Moving without a button only sets
    // the hover; the press that follows makes the choice, with no release needed.
    gestures::move(popup, QPoint(10, kH + 5), Qt::NoButton);
    EXPECT_EQ(popup->hover(), 1);
    gestures::press(popup, QPoint(10, kH + 5));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(combo->currentItem(), 1);
    EXPECT_EQ(signals_, (std::vector<QString>{QStringLiteral("changed"), QStringLiteral("activated(1)")}));
    EXPECT_EQ(rowShown(), 3);
}

TEST_F(ComboTest, BeforeTheListWasOpenedUpAndDownOnlyMoveItsSelection)
{
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    QSignalSpy changes(combo, &CComboBoxImages::changed);
    QSignalSpy activations(combo, &CComboBoxImages::activated);
    ComboPopup* popup = combo->popup();
    // Three times Down gives 1, 2 and again 2, and Up then gives 1. All of it stays inside the
    // popup's selection, so neither the current item, the face nor a signal may change.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(popup->selected(), 1);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(popup->selected(), 2) << "stops at the last unit";
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(popup->selected(), 1);
    EXPECT_EQ(combo->currentItem(), 0);
    EXPECT_EQ(rowShown(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(activations.count(), 0);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(combo->hasFocus());

    // The list opens at the pending selection; once it has been open, the keys choose.
    QTest::keyClick(combo, Qt::Key_Return);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->selected(), 1);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_EQ(combo->currentItem(), 0);
    combo->setFocus();
    // The step starts from the current item 0, not from the selection 1 that Escape left behind,
    // which would have led to 2.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentItem(), 1);
    EXPECT_EQ(activations.count(), 1);
    EXPECT_EQ(rowShown(), 3);
}

TEST_F(ComboTest, DownWrapsInTheListAndStopsOnTheCombo)
{
    combo->setFocus();
    // The combo's keys choose once its list has been open.
    gestures::key(combo, Qt::Key_Return);
    QTest::keyClick(combo->popup(), Qt::Key_Escape);
    combo->setCurrentItem(2);
    QSignalSpy activations(combo, &CComboBoxImages::activated);
    EXPECT_TRUE(gestures::key(combo, Qt::Key_Down));
    EXPECT_EQ(combo->currentItem(), 2);
    EXPECT_TRUE(gestures::key(combo, Qt::Key_Up));
    EXPECT_EQ(combo->currentItem(), 1);
    // Down at the last item moved nothing, yet the two key presses count as two activations.
    EXPECT_EQ(activations.count(), 2);
    EXPECT_EQ(rowShown(), 3);

    gestures::key(combo, Qt::Key_Return);
    ComboPopup* popup = combo->popup();
    ASSERT_TRUE(popup->isVisible());
    // A freshly opened list has no hovered row, so the first Down lands on 0 although item 1 is
    // current. After 2 it wraps to 0, and Up from there wraps back to 2.
    for (int expected : {0, 1, 2, 0}) {
        QTest::keyClick(popup, Qt::Key_Down);
        EXPECT_EQ(popup->hover(), expected);
    }
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_EQ(popup->hover(), 2);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(combo->currentItem(), 2);

    // Escape closes without a choice; a right press outside the items closes too.
    gestures::key(combo, Qt::Key_Return);
    // Puts the hover on row 0, so that the Escape after it has a choice to throw away; the current
    // item has to remain 2.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(combo->currentItem(), 2);
    gestures::key(combo, Qt::Key_Return);
    gestures::press(popup, QPoint(10, 5), Qt::RightButton);
    EXPECT_TRUE(popup->isVisible()) << "a right press on an item does nothing";
    // x = 90 is well beyond the 43 px wide list. An open popup also receives presses made outside
    // it, which is how it can close on them.
    gestures::press(popup, QPoint(kW + 50, 5), Qt::RightButton);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(ComboTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CComboBoxImages"));
    sheet.setZoom(3);
    for (int item : {0, 1, 2}) {
        combo->setCurrentItem(item);
        sheet.add(ComboPopup::itemText(item), combo);
    }
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(5, 5));
    gestures::move(combo->popup(), QPoint(10, 5), Qt::NoButton);
    sheet.add(QStringLiteral("list, hover km/h"), combo->popup()->grab().toImage());
    // The list is a window of its own, so it is closed before the fixture goes away.
    closePopup();
    EXPECT_FALSE(sheet.save().isEmpty());
    EXPECT_EQ(QFontInfo(ComboPopup::listFont()).family().isEmpty(), false);
}

} // namespace
