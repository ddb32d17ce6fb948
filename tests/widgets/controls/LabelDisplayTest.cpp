// CLabelDisplay: the normal and the alternative content, the 700 ms return after the last end
// on a manual clock, nesting, the infinity sign, the unit cut, when it redraws, and a label
// wired to a slider driven by the mouse.

#include "tests/support/PointerGestures.h"

#include "memory/api/cells/TApiClock.h"
#include "tests/support/Gallery.h"
#include "tests/widgets/controls/PlainSlider.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CSlider.h"

#include <gtest/gtest.h>

namespace {

// Checks a label that keeps a normal and an alternative text and switches between them by a depth
// count. A begin raises the depth at once, while an end lowers it 700 ms later. At depth 0 the
// normal text shows and setText writes to it; at any other depth tested, both go to the
// alternative one. The fixture puts the label on a manual clock, so the waits pass when a test
// advances time. Other cases compare the drawn face to see when the label redraws, and the last
// one lets a slider's signals drive the label.
class LabelDisplayTest : public ::testing::Test
{
protected:
    LabelDisplayTest()
    {
        label.setClock(&clock);
        label.resize(60, 16);
    }
    // A pixmap's cache key changes when its contents are altered, so equal keys mean that the face
    // was not drawn again.
    qint64 faceKey() const { return label.erasePixmap().cacheKey(); }

    // Declared before the label and so destroyed after it: the label holds a pointer to this
    // clock.
    TManualApiClock clock;
    CLabelDisplay label;
};

TEST_F(LabelDisplayTest, TheAlternativeTextShowsWhileHeldAndTheNormalOne700MsAfterTheEnd)
{
    label.setText(QStringLiteral("0.0dB"));
    label.altDisplayBegin();
    // Written after the begin, so it goes to the alternative slot and leaves 0.0dB untouched in
    // the normal one.
    label.setText(QStringLiteral("-3.0dB"));
    EXPECT_EQ(label.text(), QStringLiteral("-3.0dB"));
    EXPECT_EQ(label.normalText(), QStringLiteral("0.0dB"));
    label.altDisplayEnd();
    // The end alone changes nothing yet; at 699 ms the held text must still show, and one
    // millisecond later the normal one returns.
    clock.advance(699);
    EXPECT_EQ(label.text(), QStringLiteral("-3.0dB"));
    clock.advance(1);
    EXPECT_EQ(label.text(), QStringLiteral("0.0dB"));
    EXPECT_EQ(label.depth(), 0);

    // A second gesture whose text equals the first's shows it at once at its begin.
    label.altDisplayBegin();
    // The alternative slot is not cleared when a gesture ends, so the next begin shows its old
    // text before any new one is set.
    EXPECT_EQ(label.text(), QStringLiteral("-3.0dB"));
    label.setText(QStringLiteral("-3.0dB"));
    label.altDisplayEnd();
    clock.advance(700);
    EXPECT_EQ(label.text(), QStringLiteral("0.0dB"));
}

// The ends fall at 0 and 200 ms. At 700 ms the first wait is over and takes the depth from 2 to 1,
// so the held text stays. At 899 ms it still shows, and at 900 ms, which is 200 + 700, the second
// wait brings the depth to 0.
TEST_F(LabelDisplayTest, EachEndWaitsOnItsOwnSoTheLastEndCounts)
{
    label.setText(QStringLiteral("normal"));
    struct Step
    {
        const char* what;
        // Null for the steps that just let time pass.
        void (CLabelDisplay::*action)();
        int advanceMs;
        // An empty string means that the text is not checked after this step.
        const char* shown;
    };
    const Step steps[] = {
        {"first begin", &CLabelDisplay::altDisplayBegin, 0, ""},
        {"first end", &CLabelDisplay::altDisplayEnd, 100, ""},
        {"second begin", &CLabelDisplay::altDisplayBegin, 100, ""},
        {"second end", &CLabelDisplay::altDisplayEnd, 500, "held"},
        {"the first end's wait is over, the second gesture's text stays", nullptr, 199, "held"},
        {"700 ms after the second end", nullptr, 1, "normal"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.action)
            (label.*s.action)();
        // Runs after the begin, so the text lands in the alternative slot; before it, the normal
        // text would be overwritten.
        if (s.action == &CLabelDisplay::altDisplayBegin)
            label.setText(QStringLiteral("held"));
        clock.advance(s.advanceMs);
        if (*s.shown) {
            EXPECT_EQ(label.text(), QString::fromLatin1(s.shown));
        }
    }
}

// Two begins and one end leave the depth at 1 after the wait, so the held text stays until the
// second end has run out too.
TEST_F(LabelDisplayTest, NestedBeginsNeedAsManyEnds)
{
    label.setText(QStringLiteral("normal"));
    label.altDisplayBegin();
    label.altDisplayBegin();
    label.setText(QStringLiteral("held"));
    label.altDisplayEnd();
    clock.advance(700);
    EXPECT_EQ(label.depth(), 1);
    EXPECT_EQ(label.text(), QStringLiteral("held"));
    label.altDisplayEnd();
    clock.advance(700);
    EXPECT_EQ(label.depth(), 0);
    EXPECT_EQ(label.text(), QStringLiteral("normal"));

    // An end without a begin selects the alternative slot until the next begin.
    label.altDisplayEnd();
    clock.advance(700);
    // The depth is not stopped at 0. At -1 the alternative slot is still the selected one, and the
    // next begin brings the count back to 0, which shows the normal text although a gesture has
    // just begun.
    EXPECT_EQ(label.depth(), -1);
    label.setText(QStringLiteral("stray"));
    EXPECT_EQ(label.alternativeText(), QStringLiteral("stray"));
    label.altDisplayBegin();
    EXPECT_EQ(label.depth(), 0);
    EXPECT_EQ(label.text(), QStringLiteral("normal"));
}

TEST_F(LabelDisplayTest, TextsShowTheInfinitySignAndLoseTheirUnit)
{
    struct Case
    {
        const char* what;
        bool noUnit;
        QString text;
        QString shown;
    };
    // The unit is cut from the end by length: -12.0dB loses two characters, and a text shorter
    // than that becomes empty instead of staying as it is.
    const Case cases[] = {
        {"an infinite level", false, QStringLiteral("-INF dB"), QStringLiteral("-\u221E dB")},
        {"only the first INF", false, QStringLiteral("INF/INF"), QStringLiteral("\u221E/INF")},
        {"without its unit", true, QStringLiteral("-12.0dB"), QStringLiteral("-12.0")},
        {"too short for a unit", true, QStringLiteral("d"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.noUnit)
            label.setTextNoUnit(c.text);
        else
            label.setText(c.text);
        EXPECT_EQ(label.text(), c.shown);
    }
}

TEST_F(LabelDisplayTest, TheSameTextRedrawsOnceAndATextAfterAPictureAlways)
{
    label.setText(QStringLiteral("1.0"));
    const qint64 first = faceKey();
    label.setText(QStringLiteral("1.0"));
    EXPECT_EQ(faceKey(), first);
    label.setText(QStringLiteral("2.0"));
    const qint64 second = faceKey();
    EXPECT_NE(second, first);

    QPixmap picture(20, 10);
    picture.fill(Qt::red);
    label.setPixmap(picture);
    EXPECT_TRUE(label.showingPicture());
    const qint64 withPicture = faceKey();
    EXPECT_NE(withPicture, second);
    label.setPixmap(picture);
    EXPECT_EQ(faceKey(), withPicture);
    // The same text as before the picture. Comparing texts alone would skip the redraw and leave
    // the picture on the face.
    label.setText(QStringLiteral("2.0"));
    EXPECT_NE(faceKey(), withPicture);
    EXPECT_FALSE(label.showingPicture());
    // The middle of the 60 x 16 label, where a centred 20 x 10 picture would have left red.
    EXPECT_EQ(renderWidget(&label).pixelColor(30, 8) == QColor(Qt::red), false);
}

// QLabel's text document of a label that takes focus: its class is private to the toolkit.
int textDocuments(const QWidget& widget)
{
    int count = 0;
    // The class cannot be named in code, so it is matched by its meta-object name. Just direct
    // children are looked at.
    for (const QObject* child : widget.children())
        count += qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0 ? 1 : 0;
    return count;
}

TEST_F(LabelDisplayTest, TextsCostNoTextDocumentAndTheLabelKeepsItsClickFocus)
{
    // The list includes a text that starts like a markup tag, which must be treated as plain text
    // as well.
    for (const char* text : {"0.0dB", "-INF dB", "<L63", "12"}) {
        SCOPED_TRACE(text);
        label.setText(QString::fromLatin1(text));
        EXPECT_EQ(textDocuments(label), 0);
        // Checked together with the count, so that the document is not avoided by giving up the
        // focus.
        EXPECT_EQ(label.focusPolicy(), Qt::ClickFocus);
    }
    label.altDisplayBegin();
    label.setText(QStringLiteral("-3.0dB"));
    EXPECT_EQ(textDocuments(label), 0);
}

// The order of the slider's signals matters: the begin has to arrive before the first changed
// value. Otherwise that value would replace 20 in the normal slot, and the last check after the
// release would fail.
TEST_F(LabelDisplayTest, ALabelBesideASliderShowsTheValueWhileTheMouseHoldsIt)
{
    PlainSlider slider(0, 100, 10);
    QObject::connect(&slider, &CSlider::alternativeDisplayBegin, &label, &CLabelDisplay::altDisplayBegin);
    QObject::connect(&slider, &CSlider::alternativeDisplayEnd, &label, &CLabelDisplay::altDisplayEnd);
    QObject::connect(&slider, &CSlider::valueChanged, &label,
                     [this](int value) { label.setText(QString::number(value)); });
    // Set from code and not by a gesture, so no begin comes first and 20 goes to the normal slot.
    slider.setValue(20);
    ASSERT_EQ(label.text(), QStringLiteral("20"));

    CGallerySheet sheet(QStringLiteral("controls/CLabelDisplay"));
    sheet.setZoom(2);
    sheet.add(QStringLiteral("normal"), &label);
    const QPoint grip = slider.handleRect().center();
    gestures::press(&slider, grip);
    gestures::move(&slider, grip + QPoint(0, 40));
    const QString held = label.text();
    EXPECT_NE(held, QStringLiteral("20"));
    EXPECT_EQ(label.alternativeText(), held);
    sheet.add(QStringLiteral("held"), &label);
    gestures::release(&slider, grip + QPoint(0, 40));
    clock.advance(700);
    // The normal slot kept the text from before the gesture.
    EXPECT_EQ(label.text(), QStringLiteral("20"));

    // The depth is back at 0, so this text and the picture after it go to the normal content.
    label.setText(QStringLiteral("-INF dB"));
    sheet.add(QStringLiteral("infinity"), &label);
    QPixmap picture(20, 10);
    picture.fill(Qt::darkCyan);
    label.setPixmap(picture);
    sheet.add(QStringLiteral("picture"), &label);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
