// CFader bound to a level cell: the range comes from the cell at the first refresh, the handle
// sits on the 1024-step fader scale through the level curves both ways, the value text is
// published for the label, a refresh never writes back while a default does, and a click
// beside the handle changes nothing.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/model/ElementIndex.h"
#include "widgets/controls/CFader.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QSignalSpy>

namespace {

// Exercises a fader bound to a level cell, where the handle's position and the stored level are
// linked by a pair of curves. A test makes the fader, attaches a channel so that the first refresh
// fetches the range, then changes the level from the console, the editor or the pointer. It
// compares the handle, the cell, the sent list and the published text. Expected levels and
// positions come from the memory API's own conversions, so the tests check that the widget uses
// them and not the shape of the curves.
constexpr int kFaderChannel = 9;
// One address serves several kinds of strip, and the attached channel picks the element: 9 leads
// to kInputFader and 66 to kRemote.
const QString kLevelAddress = QStringLiteral(
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader;60FE#kRemote/kRemoteFader1;"
    "08FEkInFaderGrpMaster/kFader;04FEkOutFaderGrpMaster/kFader");
// The thumb is 14 high, so a fader of 114 has 100 pixels of travel.
constexpr int kTravel = 100;

class FaderTest : public ControlTest
{
protected:
    // The fader has no ground of its own, so the window needs a picture that can show through
    // around the thumb.
    FaderTest() { setPaletteBackgroundPixmap(&window, picture("EQBack.png")); }

    // Flipped is the default because it puts the loudest level at the top of the groove. The
    // address goes in before attach(), which is what replaces the marker range.
    CFader* makeFader(bool flipped = true)
    {
        auto* fader = new CFader(&window, "fader");
        fader->setThumbImage(picture("CS_FaderThumb.png"));
        fader->setGeometry(20, 3, 27, 14 + kTravel);
        fader->setFlipValues(flipped);
        fader->setNamedAddress(kLevelAddress);
        return fader;
    }
    int level() { return cell(kInputFader, 0, kFaderChannel); }
    // The pixel of the handle for a position of the 1024-step scale, as the toolkit range rounds.
    static int pixelOf(int scalePosition) { return (2 * scalePosition * kTravel + 1023) / (2 * 1023); }
    QPoint grip(CFader* fader) { return fader->handleRect().center(); }
};

TEST_F(FaderTest, TheMarkerRangeIsReplacedByTheCellsAtTheFirstRefresh)
{
    CFader* fader = makeFader();
    // Until a channel is attached the fader holds marker limits, so the cell's range can be seen
    // to arrive with the refresh.
    EXPECT_EQ(fader->minValue(), CFader::kMarkerMinimum);
    EXPECT_EQ(fader->maxValue(), CFader::kMarkerMaximum);
    attach(kFaderChannel);
    EXPECT_EQ(fader->minValue(), f.api->getMin(kInputFader, 0, kFaderChannel));
    EXPECT_EQ(fader->maxValue(), f.api->getMax(kInputFader, 0, kFaderChannel));
    EXPECT_EQ(fader->maxValue(), 1023);
    // Taking over a new range may move the slider's value, and that must not reach the console as
    // an edit.
    EXPECT_TRUE(sent(kInputFader, 0, kFaderChannel).empty());
}

TEST_F(FaderTest, TheHandleSitsOnTheFaderScaleThroughTheLevelCurves)
{
    CFader* flipped = makeFader(true);
    attach(kFaderChannel);
    int nominal = 0;
    ASSERT_TRUE(f.api->getNominal(kInputFader, 0, kFaderChannel, nominal));
    struct Case
    {
        const char* what;
        int level;
    };
    // The top level stays last, because the check after the loop expects the handle at 0.
    const Case cases[] = {{"silence", 0}, {"a quarter", 256}, {"the nominal level", nominal}, {"the top", 1023}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        consoleSets(kInputFader, 0, kFaderChannel, c.level);
        const int scale = f.api->toFaderScale(kInputFader, 0, c.level);
        // Flipped: the top of the scale at the top of the groove.
        EXPECT_EQ(flipped->handlePosition(), kTravel - pixelOf(scale));
    }
    EXPECT_EQ(flipped->handlePosition(), 0);
    EXPECT_TRUE(sent(kInputFader, 0, kFaderChannel).empty()) << "a refresh never writes back";
}

TEST_F(FaderTest, DraggingWritesTheLevelOfTheScalePositionAndSendsIt)
{
    CFader* fader = makeFader(true);
    attach(kFaderChannel);
    consoleSets(kInputFader, 0, kFaderChannel, 0);
    ASSERT_EQ(fader->handlePosition(), kTravel);
    forgetSent();
    const struct
    {
        const char* what;
        int pixel; // from the top
    } cases[] = {{"three quarters up", 25}, {"half way", 50}, {"near the bottom", 90}, {"the top", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint from = grip(fader);
        // The distance is taken from where the handle is now, so a pixel of rounding left by one
        // case does not carry into the next.
        gestures::drag(fader, {from, from + QPoint(0, c.pixel - fader->handlePosition())});
        f.settle();
        // The way back from pixel to scale, rounded to nearest and mirrored: pixel 25 gives (51150
        // + 100) / 200 = 256, so the scale position is 1023 - 256 = 767.
        const int scale = 1023 - ((2 * c.pixel * 1023 + kTravel) / (2 * kTravel));
        const int expected = f.api->fromFaderScale(kInputFader, 0, scale);
        EXPECT_EQ(level(), expected);
        EXPECT_EQ(sent(kInputFader, 0, kFaderChannel).back(), expected);
        // And back through the other curve to the same place.
        EXPECT_NEAR(fader->handlePosition(), c.pixel, 1);
    }
}

TEST_F(FaderTest, FlippedTheUpKeyRaisesTheLevelAndUnflippedLowersIt)
{
    for (bool flip : {true, false}) {
        SCOPED_TRACE(flip ? "flipped" : "plain");
        CFader* fader = makeFader(flip);
        attach(kFaderChannel);
        editorSets(kInputFader, 0, kFaderChannel, 500);
        gestures::key(fader, Qt::Key_Up);
        // The key moves the level itself by one, not the position on the fader scale. Unflipped,
        // the same key runs the other way, and Home goes to 0 instead of 1023.
        EXPECT_EQ(level(), flip ? 501 : 499);
        gestures::key(fader, Qt::Key_Home);
        EXPECT_EQ(level(), flip ? 1023 : 0);
        // Both rounds bind a fader to the same cell, so the first has to go before the second is
        // made, or it would stay attached beside it.
        delete fader;
    }
}

TEST_F(FaderTest, TheValueTextIsPublishedAndARemoteStripPublishesTheBareNumber)
{
    CFader* fader = makeFader();
    // The spy has to exist before attach(), or the text of the first refresh would be missed.
    QSignalSpy texts(fader, &CFader::textualValueChange);
    attach(kFaderChannel);
    ASSERT_FALSE(texts.isEmpty()) << "the first refresh publishes the text";
    editorSets(kInputFader, 0, kFaderChannel, 700);
    QString expected;
    f.api->valueToText(kFaderChannel, CFader::kDefaultTableId, expected, nullptr, 700, 0);
    EXPECT_EQ(texts.last().at(0).toString(), expected);
    // Makes sure the table turns 700 into something other than its digits; otherwise the contrast
    // with the remote strip would prove nothing.
    EXPECT_NE(expected, QStringLiteral("700"));

    const int remoteStrip = 66;
    attach(remoteStrip);
    ASSERT_EQ(fader->elementInGroup(), kRemote);
    // Strip 66 is not the channel within kRemote, so parameter and channel are asked of the fader
    // after it has resolved them.
    editorSets(kRemote, fader->parameter(), fader->channel(), 321);
    EXPECT_EQ(texts.last().at(0).toString(), QStringLiteral("321"));
}

TEST_F(FaderTest, ADefaultIsWrittenAndSentAndAReloadRepublishesAnUnchangedValue)
{
    CFader* fader = makeFader();
    attach(kFaderChannel);
    editorSets(kInputFader, 0, kFaderChannel, 12);
    forgetSent();
    fader->setToDefault(0);
    const int defaultLevel = f.api->getDefault(kInputFader, 0, kFaderChannel);
    EXPECT_EQ(level(), defaultLevel);
    // Comparing the whole list shows that the default went out exactly once.
    EXPECT_EQ(sent(kInputFader, 0, kFaderChannel), std::vector<int32_t>{defaultLevel});

    QSignalSpy texts(fader, &CFader::textualValueChange);
    fader->reloadMemoryAPIValues();
    // The reload publishes the text although the value is the same, while the sent list keeps its
    // single entry from the default.
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(sent(kInputFader, 0, kFaderChannel).size(), 1u);
}

TEST_F(FaderTest, AClickBesideTheHandleChangesNothingButShowsTheValue)
{
    CFader* fader = makeFader();
    attach(kFaderChannel);
    editorSets(kInputFader, 0, kFaderChannel, 1023);
    forgetSent();
    QSignalSpy begins(fader, &CSlider::alternativeDisplayBegin);
    QSignalSpy ends(fader, &CSlider::alternativeDisplayEnd);
    QSignalSpy values(fader, &CSlider::valueChanged);
    // At level 1023 the handle covers the top 14 pixels, so y = 14 + 100 - 3 = 111 is far down the
    // groove.
    const QPoint below(13, 14 + kTravel - 3);
    gestures::press(fader, below);
    gestures::release(fader, below);
    EXPECT_EQ(level(), 1023);
    EXPECT_EQ(begins.count(), 1);
    // The press emits valueChanged once even though the level stays at 1023, so a listener must
    // not take the signal for an edit.
    EXPECT_EQ(values.count(), 1);
    EXPECT_EQ(ends.count(), 1);
    // A double click is swallowed.
    QTest::mouseDClick(fader, Qt::LeftButton, {}, below);
    EXPECT_EQ(level(), 1023);
    EXPECT_TRUE(sent(kInputFader, 0, kFaderChannel).empty());
}

TEST_F(FaderTest, ADragFarOutsideKeepsFollowingThePointer)
{
    CFader* fader = makeFader();
    attach(kFaderChannel);
    editorSets(kInputFader, 0, kFaderChannel, 0);
    const QPoint from = grip(fader);
    gestures::press(fader, from);
    // The sideways distance must not count for a vertical fader; some styles would snap a slider
    // back when the pointer strays this far.
    gestures::move(fader, from + QPoint(3000, -40));
    gestures::move(fader, from + QPoint(3000, -5000));
    // The pointer ends thousands of pixels above the groove, so the position is held at 0 and the
    // level at its maximum.
    gestures::release(fader, from + QPoint(3000, -5000));
    EXPECT_EQ(level(), 1023);
    EXPECT_EQ(fader->handlePosition(), 0);
}

TEST_F(FaderTest, TheFaceIsTheParentsBackgroundWithTheThumbOverIt)
{
    CFader* fader = makeFader();
    attach(kFaderChannel);
    CGallerySheet sheet(QStringLiteral("controls/CFader"));
    sheet.setZoom(2);
    // Ends at 1023 so that the thumb rests at the top when the face is taken below; the thumb
    // picture and the face then share the same coordinates.
    for (int value : {0, 300, 1023}) {
        editorSets(kInputFader, 0, kFaderChannel, value);
        sheet.add(QStringLiteral("level %1").arg(value), fader);
    }
    const QImage face = shown(fader);
    const QImage thumb = picture("CS_FaderThumb.png").toImage();
    const QImage ground = renderWidget(&window).copy(fader->geometry());
    // The thumb at the top, the panel's picture below it.
    EXPECT_EQ(face.pixel(13, 7), thumb.pixel(13, 7));
    EXPECT_EQ(face.pixel(13, 60), ground.pixel(13, 60));
    fader->setFlipValues(false);
    fader->setOrientation(Qt::Horizontal);
    fader->setGeometry(0, 0, 114, 27);
    sheet.add(QStringLiteral("horizontal"), fader);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
