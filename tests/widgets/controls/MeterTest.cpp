// The level meter, the threshold lamp and the frame meter: values as the meter service hands
// them over, registration with the service, resets, and what each one draws.

#include "MeterFixture.h"

#include "memory/model/ElementIndex.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CThresholdMeter.h"

#include <QBuffer>
#include <QDataStream>

#include <thread>

namespace {

// The solid pictures are painted in this colour, so a test measures how much of a meter is lit by
// counting the rows or columns that have it.
const QColor kLit = Qt::red;
// Unlit segments and a meter without a picture must show exactly this colour.
const QColor kGround(0x20, 0x20, 0x28);
// QImage equality compares the pixel format too, so images from different sources are brought to
// one format before they are compared.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

const char* const kLevelAddress = "FEkMeterInputRaw/kMeterChannel";
const char* const kGateGRAddress = "FEkMeterInputRaw/kMeterGateGR";

// ---- CMeter

class LevelMeterTest : public MeterTest
{
protected:
    // A meter of one colour: 12 segments of 8 rows upright, 32 of 4 columns lying.
    CMeter* makeMeter(bool horizontal, const char* address = kLevelAddress, int channel = 3)
    {
        // The window is the parent and deletes the meter at its end. A test may delete it sooner,
        // since a QObject child takes itself off its parent.
        auto* meter = new CMeter(&window, "meter");
        meter->setMeterImage(horizontal ? solidPicture(128, 6) : solidPicture(6, 96));
        meter->setNamedAddress(QString::fromLatin1(address));
        // Attaching comes last, so that picture and address are already set when the meter is
        // bound to its channel.
        attach(channel);
        return meter;
    }
    // Reads the meter's backing picture, which needs neither a visible window nor a paint event.
    static QImage face(CMeter* meter) { return meter->erasePixmap().toImage(); }
};

// Feeds raw levels and checks the segment count twice, as value() and as lit pixels. Level 4095 on
// an upright meter gives 11 segments, hence 11 * 8 = 88 lit rows of 96.
TEST_F(LevelMeterTest, LevelsLightTheSegmentsOfTheirTable)
{
    struct Case
    {
        const char* what;
        bool horizontal;
        // Matters for upright meters; the lying cases expect 32 segments without it.
        bool points32;
        int level;
        int lit;
    };
    // Thresholds are inclusive: 2051 lights nothing and 2052 lights the first segment. A level
    // beyond the last threshold, such as 16383, stays at the full 12.
    const Case cases[] = {
        {"just below the first threshold", false, false, 2051, 0},
        {"the first threshold", false, false, 2052, 1},
        {"just below full scale", false, false, 4094, 10},
        {"full scale lights all but the last", false, false, 4095, 11},
        {"the overload segment", false, false, 8191, 12},
        {"above the last threshold", false, false, 16383, 12},
        {"lying meters use the 32-segment table", true, false, 1031, 1},
        {"lying full scale", true, false, 4095, 31},
        {"32 segments upright when asked", false, true, 1542, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMeter* meter = makeMeter(c.horizontal);
        // Set after the meter was attached, yet the next value must already use the other table:
        // 1542 lights two of the 32 segments but lies below the 12-segment table's first
        // threshold.
        meter->setPoints32Mode(c.points32);
        feed(*meter, c.level);
        EXPECT_EQ(meter->value(), c.lit);
        EXPECT_EQ(meter->maxValue(), c.horizontal || c.points32 ? 32 : 12);
        // The length of the picture divided by its segments: 128 / 32 = 4 columns lying, 96 / 32 =
        // 3 or 96 / 12 = 8 rows upright.
        const int segmentPixels = c.horizontal ? 4 : c.points32 ? 3 : 8;
        const QImage image = face(meter);
        EXPECT_EQ(c.horizontal ? countColumns(image, kLit) : countRows(image, kLit), c.lit * segmentPixels);
        // A lying meter grows to the right, an upright one upwards.
        if (c.lit > 0) {
            EXPECT_EQ(c.horizontal ? image.pixelColor(0, 3) : image.pixelColor(3, 95), kLit);
        }
        // Removed here so that the next round does not start with this meter still in the window.
        delete meter;
    }
}

// The second value fed is the peak, turned into segments by the same thresholds as the level.
// Counted from the bottom, segment 1 takes rows 88 to 95, segment 4 rows 64 to 71 and segment 5
// rows 56 to 63.
TEST_F(LevelMeterTest, OnePeakSegmentShowsAboveTheLevel)
{
    CMeter* meter = makeMeter(false);
    feed(*meter, 2563, 2563); // two segments, peak within them
    EXPECT_EQ(meter->peakSegments(), 2);
    EXPECT_EQ(countRows(face(meter), kLit), 16);

    feed(*meter, 2563, 3074); // peak at the fourth segment
    const QImage image = face(meter);
    // Two segments of level and one of peak: 16 + 8 rows.
    EXPECT_EQ(countRows(image, kLit), 24);
    EXPECT_EQ(image.pixelColor(3, 64), kLit) << "the fourth segment from the bottom";
    EXPECT_EQ(image.pixelColor(3, 71), kLit);
    EXPECT_EQ(image.pixelColor(3, 75), kGround) << "the third stays dark";

    // Only the peak moves: the meter still redraws.
    feed(*meter, 2563, 3329);
    // The peak has moved to the fifth segment, whose top row is 56. Row 64 must be dark again, so
    // the old peak segment has to be erased as well.
    EXPECT_EQ(face(meter).pixelColor(3, 56), kLit);
    EXPECT_EQ(face(meter).pixelColor(3, 64), kGround);
}

// In reduction mode a lower level means more reduction and a lower value(), while the lit part
// grows: 8191 reads 11 and is the resting state, 3586 reads 2.
TEST_F(LevelMeterTest, ReductionMeterRestsAtElevenAndGrowsFromTheOtherEnd)
{
    CMeter* upright = makeMeter(false, "FEkMeterInputRaw/kMeterCompGR");
    upright->setReductionMode(true);
    // 12 lies one above the resting 11, so a meter that has had no value can be told from one at
    // rest.
    EXPECT_EQ(upright->value(), 12) << "no value yet";
    feed(*upright, 8191, 8191);
    EXPECT_EQ(upright->value(), 11);
    EXPECT_EQ(upright->peak(), 0) << "a reduction meter has no peak";
    // At rest the upright meter is entirely dark, although its value is 11.
    EXPECT_EQ(countRows(face(upright), kLit), 0);
    feed(*upright, 3586);
    EXPECT_EQ(upright->value(), 2);
    // Grows downwards from below the first segment and the pixel after it.
    EXPECT_EQ(face(upright).pixelColor(3, 9), kLit);
    EXPECT_EQ(face(upright).pixelColor(3, 8), kGround);

    CMeter* lying = makeMeter(true, "FEkMeterInputRaw/kMeterCompGR");
    lying->setReductionMode(true);
    feed(*lying, 8191);
    EXPECT_EQ(lying->maxValue(), 12) << "reduction wins over the lying table";
    QImage image = face(lying);
    // Unlike the upright meter, the lying one keeps its right-most position lit at rest. The bar
    // then grows from there towards the left.
    EXPECT_EQ(image.pixelColor(127, 3), kLit) << "the right-most segment";
    EXPECT_EQ(image.pixelColor(100, 3), kGround);
    feed(*lying, 3330);
    // 128 columns do not divide evenly by twelve, so this also checks that no column is left dark
    // between or after the positions.
    EXPECT_EQ(countColumns(face(lying), kLit), 128) << "all twelve positions";
}

// The blue picture tells the two apart: the face and meterImage() must both come from the
// reduction picture once the mode is on.
TEST_F(LevelMeterTest, ReductionPictureTakesThePlaceOfTheLevelPicture)
{
    CMeter* meter = makeMeter(false, "FEkMeterInputRaw/kMeterCompGR");
    meter->setReductionImage(solidPicture(6, 96, Qt::blue));
    meter->setReductionMode(true);
    feed(*meter, 3331);
    EXPECT_EQ(face(meter).pixelColor(3, 50), QColor(Qt::blue));
    EXPECT_EQ(meter->meterImage().toImage().pixelColor(0, 0), QColor(Qt::blue)) << "read back while exchanged";
}

// A meter of a stereo pair registers for one side of the pair, whichever strip it sits on. With
// evenCh, strip 5 registers channel 4; with oddCh, strip 4 registers channel 5; anyCh keeps the
// strip's number.
TEST_F(LevelMeterTest, PairMetersRegisterTheirEvenOrOddChannel)
{
    struct Case
    {
        const char* what;
        CMeter::meterChMode mode;
        int channel;
        int registered;
    };
    const Case cases[] = {
        {"even channel of an odd strip", CMeter::evenCh, 5, 4},
        {"odd channel of an even strip", CMeter::oddCh, 4, 5},
        {"any channel", CMeter::anyCh, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* meter = new CMeter(&window, "meter");
        meter->setMeterImage(solidPicture(6, 96));
        // The mode has to be set before attaching, because a registered meter refuses a change, as
        // checked further down.
        meter->setChMode(c.mode);
        meter->setNamedAddress(QString::fromLatin1(kLevelAddress));
        attach(c.channel);
        EXPECT_EQ(meter->registeredChannel(), c.registered);
        // The data is sent to the channel number itself, not handed to the meter, so it arrives
        // only if the registration was made for that channel.
        consoleMeters(kMeterChannelPoint, c.registered, 4095);
        EXPECT_EQ(meter->value(), 11) << "the registered channel's data reaches the meter";

        // The mode cannot change under a registration: the release frees what was taken.
        meter->setChMode(c.mode == CMeter::oddCh ? CMeter::evenCh : CMeter::oddCh);
        EXPECT_EQ(meter->chMode(), c.mode);
        EXPECT_EQ(f.api->meterHub()->meterUsers(), 1);
        // After an explicit release the count is back at 0 and the channel reads -1, which stands
        // for not registered.
        meter->unregisterObserver();
        EXPECT_EQ(f.api->meterHub()->meterUsers(), 0);
        EXPECT_EQ(meter->registeredChannel(), -1);
        delete meter;
    }
}

// Both meters have the same address and channel and still count as two users, so destroying one
// must not end the other's registration.
TEST_F(LevelMeterTest, DestroyingAMeterReleasesIt)
{
    CMeter* meter = makeMeter(false);
    CMeter* other = makeMeter(false);
    EXPECT_EQ(f.api->meterHub()->meterUsers(), 2);
    delete meter;
    EXPECT_EQ(f.api->meterHub()->meterUsers(), 1);
    delete other;
    EXPECT_EQ(f.api->meterHub()->meterUsers(), 0);
}

// Going offline or online clears what the meters show, but the cleared state differs: a level
// meter falls to 0, a reduction meter goes to 12. A 0 there would mean full reduction.
TEST_F(LevelMeterTest, SwitchingOnlineOrOfflineResetsTheMeters)
{
    CMeter* level = makeMeter(false);
    auto* reduction = new CMeter(&window, "reduction");
    reduction->setMeterImage(solidPicture(6, 96));
    reduction->setReductionMode(true);
    reduction->setNamedAddress(QString::fromLatin1("FEkMeterInputRaw/kMeterCompGR"));
    // The first meter was attached by makeMeter; this second call binds the reduction meter added
    // since.
    attach(3);
    feed(*level, 4095, 8191);
    feed(*reduction, 3331);
    ASSERT_EQ(level->value(), 11);
    ASSERT_EQ(reduction->value(), 1);

    f.api->setOnline(false);
    EXPECT_EQ(level->value(), 0);
    EXPECT_EQ(level->peakSegments(), 0);
    EXPECT_EQ(countRows(face(level), kLit), 0) << "dark";
    EXPECT_EQ(reduction->value(), 12) << "no reduction";
    // Whatever this value does while offline, the meter has to read 0 once it is online again.
    feed(*level, 4095);
    f.api->setOnline(true);
    EXPECT_EQ(level->value(), 0);
}

// Without a picture there is nothing to cut segments from, so even the highest threshold, 8191,
// leaves the whole face in the background colour.
TEST_F(LevelMeterTest, AMeterWithoutPictureShowsItsBackground)
{
    auto* meter = new CMeter(&window, "bare");
    // No picture sets the size here, so the test gives one.
    meter->resize(6, 40);
    meter->setNamedAddress(QString::fromLatin1(kLevelAddress));
    attach(3);
    feed(*meter, 8191);
    const QImage image = meter->erasePixmap().toImage();
    ASSERT_EQ(image.size(), QSize(6, 40));
    // The assertion ends the test at the first wrong pixel instead of reporting up to 240 of them.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y), kGround) << x << "," << y;
}

// A meter shows incoming data and takes no part in defaults, saving or undo. It keeps its four
// segments from 3074, although the bytes offered would light all twelve.
TEST_F(LevelMeterTest, OnlyRefreshesReachAMeter)
{
    CMeter* meter = makeMeter(false);
    feed(*meter, 3074);
    const std::array<UINT8, 4> bytes = meterBytes(8191, 8191);
    for (int kind : {TMemProxy::kSetDefault, TMemProxy::kRestore, TMemProxy::kSave, TMemProxy::kSetNominal}) {
        SCOPED_TRACE(kind);
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        QDataStream stream(&buffer);
        // For a save the data pointer carries the stream to write to, hence the cast; the other
        // kinds get meter bytes. The buffer must stay empty, as a meter adds no record.
        meter->process(kind == TMemProxy::kSave ? reinterpret_cast<const UINT8*>(&stream) : bytes.data(), kind, 0);
        EXPECT_EQ(meter->value(), 4);
        EXPECT_EQ(buffer.size(), 0);
    }
    EXPECT_FALSE(meter->undoEnable());
    EXPECT_EQ(meter->numDefaultKind(), 0);
    meter->reloadMemoryAPIValues();
    EXPECT_EQ(meter->value(), 4);
}

// Values may arrive on a thread that must not touch widgets. They are kept until the GUI event
// loop runs, and then the last one counts: 4095, which is 11 segments.
TEST_F(LevelMeterTest, ValuesFromAnotherThreadCollapseIntoOneRefresh)
{
    CMeter* meter = makeMeter(false);
    std::thread midi([meter] {
        for (int level : {2052, 2563, 3074, 4095})
            feed(*meter, level);
    });
    // Joining first means that all four values have arrived before the check, while the GUI loop
    // has not run yet.
    midi.join();
    EXPECT_EQ(meter->value(), 0) << "nothing drawn off the GUI thread";
    runEvents();
    EXPECT_EQ(meter->value(), 11) << "the latest value shows";
}

TEST_F(LevelMeterTest, MetersOfUncoveredChannelsHideOrStay)
{
    auto* meter = new CMeter(&window, "meter");
    meter->setMeterImage(solidPicture(6, 96));
    meter->setNamedAddress(QString::fromLatin1(kLevelAddress)); // inputs only
    // isVisible() is true only if the parents are visible too, so the window has to be shown
    // before the checks.
    window.show();
    attach(50);
    EXPECT_TRUE(meter->isVisible()) << "below the remote strips a meter stays";
    attach(70);
    EXPECT_FALSE(meter->isVisible());
}

// Draws the three kinds of meter at typical levels for viewing. The test itself checks only that
// the sheets were saved.
TEST_F(LevelMeterTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CMeter"));
    sheet.setZoom(2);
    auto* meter = new CMeter(&window, "meter");
    meter->setMeterImage(picture("CS_MeterLevel.png"));
    meter->setNamedAddress(QString::fromLatin1(kLevelAddress));
    auto* reduction = new CMeter(&window, "reduction");
    reduction->setMeterImage(picture("CS_MeterGR.png"));
    reduction->setReductionMode(true);
    reduction->setNamedAddress(QString::fromLatin1("FEkMeterInputRaw/kMeterCompGR"));
    auto* lying = new CMeter(&window, "lying");
    lying->setMeterImage(picture("SC_MeterLevel32.png"));
    lying->setNamedAddress(QString::fromLatin1(kLevelAddress));
    // One call binds all three meters, so it has to follow the last one's address.
    attach(3);
    const struct
    {
        const char* caption;
        int level;
        int peak;
    } states[] = {{"dark", 0, 0}, {"-18", 3074, 0}, {"peak", 3074, 3946}, {"0 dB", 4095, 4095}, {"over", 8191, 0}};
    for (const auto& s : states) {
        feed(*meter, s.level, s.peak);
        sheet.add(QString::fromLatin1(s.caption), meter);
    }
    for (int level : {8191, 3840, 3331}) {
        feed(*reduction, level);
        sheet.add(QStringLiteral("GR %1").arg(level), reduction);
    }
    EXPECT_FALSE(sheet.save().isEmpty());

    CGallerySheet lyingSheet(QStringLiteral("controls/CMeter-lying"), 1);
    for (const auto& s : states) {
        feed(*lying, s.level, s.peak);
        lyingSheet.add(QString::fromLatin1(s.caption), lying);
    }
    EXPECT_FALSE(lyingSheet.save().isEmpty());
}

// ---- CThresholdMeter

class GateLampTest : public MeterTest
{
protected:
    static constexpr int kChannel = 2;
    // The list order gives the picture its meaning: off, at or above the threshold, below it. The
    // default threshold of 4095 makes 8191 green and 4094 red.
    CThresholdMeter* makeLamp(const char* images = "CS_GTOff.png;CS_GTGreen.png;CS_GTRed.png")
    {
        auto* lamp = new CThresholdMeter(&window, "gateLamp");
        lamp->setImageList(QString::fromLatin1(images));
        lamp->setNamedAddress(QString::fromLatin1(kGateGRAddress));
        // The lamp reads two addresses: the metered reduction, and the gate's own switch, which
        // decides whether the lamp lights at all.
        lamp->setStateNamedAddress(QStringLiteral("FEkInputGate/kGateOn"));
        lamp->setThresholdLevel(4095);
        attach(kChannel);
        return lamp;
    }
};

// Off wins over the level: with the gate off, or offline, the lamp is dark whatever was fed.
// Otherwise the level is compared with 4095.
TEST_F(GateLampTest, TheLampFollowsTheGateTheOnlineChoiceAndTheReduction)
{
    CThresholdMeter* lamp = makeLamp();
    EXPECT_EQ(lamp->size(), picture("CS_GTOff.png").size()) << "the first picture's size";
    consoleSets(kInputGate, 0, kChannel, 0);
    feed(*lamp, 8191);
    EXPECT_EQ(lamp->shownPicture(), CThresholdMeter::kOffPicture) << "gate off";

    consoleSets(kInputGate, 0, kChannel, 1);
    feed(*lamp, 8191);
    EXPECT_EQ(lamp->shownPicture(), CThresholdMeter::kAtOrAbovePicture) << "no reduction: green";
    feed(*lamp, 4094);
    EXPECT_EQ(lamp->shownPicture(), CThresholdMeter::kBelowPicture) << "attenuating: red";

    f.api->setOnline(false);
    EXPECT_EQ(lamp->shownPicture(), CThresholdMeter::kOffPicture) << "offline";
    f.api->setOnline(true);
    // The reset leaves level 0, which is below the threshold, so an open gate shows red until new
    // data comes.
    EXPECT_EQ(lamp->shownPicture(), CThresholdMeter::kBelowPicture) << "level 0 until the next value";
    EXPECT_EQ(lamp->erasePixmap().toImage(), picture("CS_GTRed.png").toImage());
}

// With a scale table the threshold is an index instead of a level. Its sign is dropped and a large
// index stops at the last real entry: -3 picks 3074, and both 40 and -40 pick 8191.
TEST_F(GateLampTest, AThresholdParameterIndexesTheScaleTable)
{
    CThresholdMeter* lamp = makeLamp();
    lamp->setMeterThresholdTableId(12);
    attach(kChannel); // the table is chosen at registration
    consoleSets(kInputGate, 0, kChannel, 1);
    struct Case
    {
        const char* what;
        int threshold;
        int level;
        int shown;
    };
    const Case cases[] = {
        {"index 0 is the first entry", 0, 2051, CThresholdMeter::kBelowPicture},
        {"at the first entry", 0, 2052, CThresholdMeter::kAtOrAbovePicture},
        {"a large index stops before the end marker", 40, 8190, CThresholdMeter::kBelowPicture},
        {"the last real entry", 40, 8191, CThresholdMeter::kAtOrAbovePicture},
        {"the magnitude counts", -40, 8190, CThresholdMeter::kBelowPicture},
        {"entry 3", -3, 3074, CThresholdMeter::kAtOrAbovePicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes the place of the 4095 set by makeLamp; otherwise level 2052 at index 0 would still
        // count as below.
        lamp->changeThreshold(c.threshold);
        feed(*lamp, c.level);
        EXPECT_EQ(lamp->shownPicture(), c.shown);
    }
}

// The list lacks the third picture. The lamp keeps the one it shows, while pictureOfRule() still
// reports the one the level asks for.
TEST_F(GateLampTest, AMissingPictureLeavesTheShownOne)
{
    CThresholdMeter* lamp = makeLamp("CS_GTOff.png;CS_GTGreen.png");
    consoleSets(kInputGate, 0, kChannel, 1);
    feed(*lamp, 8191);
    ASSERT_EQ(lamp->shownPicture(), CThresholdMeter::kAtOrAbovePicture);
    feed(*lamp, 100);
    EXPECT_EQ(lamp->shownPicture(), CThresholdMeter::kAtOrAbovePicture);
    EXPECT_EQ(lamp->pictureOfRule(), CThresholdMeter::kBelowPicture);
}

// Channel 20 has no cell at this address but is an input, so the lamp stays. Channel 50 is past
// the inputs and hides it, where a CMeter would still stay.
TEST_F(GateLampTest, LampsOfUncoveredInputChannelsStay)
{
    auto* lamp = new CThresholdMeter(&window, "gateLamp");
    lamp->setImageList(QStringLiteral("CS_GTOff.png;CS_GTGreen.png;CS_GTRed.png"));
    // The meters of the eight buses: the address covers channels 0-7 alone. No address covers
    // only some inputs of an input meter, whose main part takes all 48.
    lamp->setNamedAddress(QStringLiteral("FEkMeterBusRaw/kMeterCompGR"));
    window.show();
    attach(3);
    // Proves that the address itself is good, so that the failure at channel 20 comes from the
    // channel.
    ASSERT_TRUE(lamp->isResolved()) << "the address reads";
    EXPECT_EQ(lamp->cellElement(), kMeterBusRaw);
    EXPECT_EQ(lamp->channel(), 3);
    attach(20);
    EXPECT_FALSE(lamp->isResolved()) << "no cell of the address at channel 20";
    EXPECT_TRUE(lamp->isVisible()) << "an input channel";
    attach(50);
    EXPECT_FALSE(lamp->isVisible());
}

TEST_F(GateLampTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CThresholdMeter"));
    sheet.setZoom(4);
    CThresholdMeter* lamp = makeLamp();
    sheet.add(QStringLiteral("gate off"), lamp);
    consoleSets(kInputGate, 0, kChannel, 1);
    feed(*lamp, 8191);
    sheet.add(QStringLiteral("open"), lamp);
    feed(*lamp, 3000);
    sheet.add(QStringLiteral("closing"), lamp);
    EXPECT_FALSE(sheet.save().isEmpty());
}

// ---- CPixmapMeter

class FrameMeterTest : public MeterTest
{
protected:
    // Bounds are hexadecimal levels parted by semicolons. They are used when the table is 0 or
    // unknown; a known table takes their place.
    CPixmapMeter* makeMeter(int frames, const char* bounds, int table = 0)
    {
        auto* meter = new CPixmapMeter(&window, "frames");
        meter->setImageList(QStringLiteral("fx_meter12.png;fx_meter20.png;CS_MeterLevel.png"));
        meter->setnSubImages(frames);
        meter->setBoundList(QString::fromLatin1(bounds));
        meter->setMeterTableId(table);
        meter->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterOut1"));
        attach(1);
        return meter;
    }
};

// The frame is the number of thresholds reached, and n frames compare at most n - 1 of them. With
// 0800;0A00;0C00, level 0xBFF reaches two and shows frame 2.
TEST_F(FrameMeterTest, LevelsPickFramesFromTheirThresholds)
{
    struct Case
    {
        const char* what;
        int frames;
        const char* bounds;
        int table;
        int level;
        int frame;
    };
    // The limits matter most here: a spare bound is ignored, zz counts as 0 and is reached even by
    // level 0, and six frames stop at frame 5 where twelve would go on to 11.
    const Case cases[] = {
        {"below the first bound", 4, "0800;0A00;0C00", 0, 0x7FF, 0},
        {"at the first bound", 4, "0800;0A00;0C00", 0, 0x800, 1},
        {"below the third bound", 4, "0800;0A00;0C00", 0, 0xBFF, 2},
        {"at the third bound", 4, "0800;0A00;0C00", 0, 0xC00, 3},
        {"full scale", 4, "0800;0A00;0C00", 0, 0x3FFF, 3},
        {"a fourth bound is never compared", 4, "0800;0A00;0C00;0D00", 0, 0x3FFF, 3},
        {"an unreadable bound reads 0", 4, "zz;0A00;0C00", 0, 0, 1},
        {"scale table below its first entry", 12, "", 1130, 2817, 0},
        {"scale table at full scale", 12, "", 1130, 4095, 11},
        {"scale table above full scale", 12, "", 1130, 8191, 11},
        {"fewer frames stop the search early", 6, "", 1130, 3329, 5},
        {"fewer frames at full scale", 6, "", 1130, 4095, 5},
        {"an unknown table falls back to the bounds", 4, "0800;0A00;0C00", 77, 0xA00, 2},
        {"no frames behaves as one", 0, "0800", 0, 0x3FFF, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPixmapMeter* meter = makeMeter(c.frames, c.bounds, c.table);
        feed(*meter, c.level);
        EXPECT_EQ(meter->shownFrame(), c.frame);
        delete meter;
    }
}

// The strip holds twelve frames of 60 rows one below the other, so frame 5 starts at row 300. The
// backing picture and the painted widget must both equal that piece.
TEST_F(FrameMeterTest, TheShownFrameIsCutFromTheStrip)
{
    CPixmapMeter* meter = makeMeter(12, "", 1130);
    EXPECT_EQ(meter->size(), QSize(8, 60));
    feed(*meter, 3329); // frame 5
    const QImage frame = argb(picture("fx_meter12.png").toImage().copy(0, 5 * 60, 8, 60));
    EXPECT_EQ(argb(meter->erasePixmap().toImage()), frame);
    EXPECT_EQ(argb(renderWidget(meter)), frame) << "what the paint event draws";
}

// Indexes 0 to 2 are valid for three pictures, and a wrong one changes nothing. Switching keeps
// frame 3, but the height follows the new strip: 1600 / 12 = 133 rows.
TEST_F(FrameMeterTest, MeterStylesSwitchByIndexAndKeepTheFrame)
{
    CPixmapMeter* meter = makeMeter(12, "", 1130);
    feed(*meter, 3074); // frame 3
    meter->setCurrentImage(3);
    EXPECT_EQ(meter->currentImage(), 0) << "three pictures: no fourth";
    meter->setCurrentImage(1);
    EXPECT_EQ(meter->currentImage(), 1);
    EXPECT_EQ(meter->shownFrame(), 3);
    EXPECT_EQ(meter->size(), QSize(8, 20 * 80 / 12)) << "the second strip cut in twelve";
}

// Starts from the last frame, 11, so that the return to frame 0 is a visible change.
TEST_F(FrameMeterTest, AResetShowsFrameZero)
{
    CPixmapMeter* meter = makeMeter(12, "", 1130);
    feed(*meter, 4095);
    ASSERT_EQ(meter->shownFrame(), 11);
    f.api->setOnline(false);
    EXPECT_EQ(meter->shownFrame(), 0);
}

TEST_F(FrameMeterTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("controls/CPixmapMeter"), 12);
    sheet.setZoom(2);
    CPixmapMeter* meter = makeMeter(12, "", 1130);
    // Starts at nothing and ends at full scale; 2818 is one above 2817, which still shows frame 0.
    for (int level : {0, 2818, 3074, 3329, 3585, 3840, 4095}) {
        feed(*meter, level);
        sheet.add(QStringLiteral("frame %1").arg(meter->shownFrame()), meter);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
