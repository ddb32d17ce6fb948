// The stand-in image library: every manifest row draws a picture of its size and frame count,
// strips differ frame by frame where the controls tell their states apart, and a name nobody
// has yields a marked placeholder of the requested size with one warning.

#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"
#include "tests/support/Gallery.h"
#include "tests/support/WarningCatcher.h"

#include <QPixmapCache>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QImage frameOf(const QImage& strip, int frames, int frame)
{
    const int h = strip.height() / frames;
    return strip.copy(0, frame * h, strip.width(), h);
}

class ImageLibrary : public ::testing::Test
{
protected:
    void SetUp() override { CImageServer::Instance(); }
    void TearDown() override
    {
        while (CImageServer::referenceCount() > 0)
            CImageServer::release();
        QPixmapCache::clear();
    }
};

} // namespace

TEST_F(ImageLibrary, EveryManifestRowDrawsItsSizeAndFramesAndNamesAreUnique)
{
    QSet<QString> names;
    CGallerySheet sheet(QStringLiteral("platform/image-library"), 10);
    for (const TImageSpec& row : CImageLibrary::builtInManifest()) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(row.name);
        // Names are found whatever their case, so two rows may not differ in case only.
        EXPECT_FALSE(names.contains(name.toLower())) << "named twice";
        names.insert(name.toLower());
        ASSERT_GT(row.frames, 0);
        const QImage picture = CImageServer::image(name);
        ASSERT_FALSE(picture.isNull());
        const bool across = row.kind == EImageKind::kSwitchStripAcross;
        EXPECT_EQ(picture.size(), across ? QSize(row.width * row.frames, row.height)
                                         : QSize(row.width, row.height * row.frames));
        // Nothing drawn is a fault of the drawing, not a look.
        const QImage first = across ? picture.copy(0, 0, row.width, row.height) : frameOf(picture, row.frames, 0);
        bool anyPixel = false;
        for (int y = 0; y < first.height() && !anyPixel; ++y)
            for (int x = 0; x < first.width() && !anyPixel; ++x)
                anyPixel = qAlpha(first.pixel(x, y)) != 0;
        EXPECT_TRUE(anyPixel);
        // Long strips (a speaker's 360 facings) show their first frames only.
        constexpr int kShownFrames = 16;
        sheet.add(name, row.frames > kShownFrames && !across ? picture.copy(0, 0, row.width, row.height * kShownFrames)
                                                             : picture);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST_F(ImageLibrary, NamesAreFoundWhateverTheirCase)
{
    static constexpr TImageSpec kRows[] = {
        {"LY_RLOn.png", EImageKind::kKeyOn, 13, 12, 1, "L", 0},
        {"LY_RROn.png", EImageKind::kKeyOn, 13, 12, 1, "R", 0},
    };
    const CImageLibrary library(kRows);
    struct Case
    {
        const char* what;
        const char* asked;
        const TImageSpec* row;
    };
    const Case cases[] = {
        {"as stored", "LY_RLOn.png", &kRows[0]},
        {"in capitals, as a form asks for it", "LY_RLON.png", &kRows[0]},
        {"in small letters", "ly_rron.png", &kRows[1]},
        {"another name", "LY_RLOff.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(library.find(QString::fromLatin1(c.asked)), c.row);
    }
    EXPECT_FALSE(CImageServer::image(QStringLiteral("LY_RLON.png")).isNull());
}

// The frames a control shows for different states must look different, or the user cannot
// tell the states apart.
TEST_F(ImageLibrary, StripFramesDifferWhereTheControlsTellStatesApart)
{
    static constexpr TImageSpec kRows[] = {
        {"three.png", EImageKind::kKeyStrip, 32, 18, 3, "K", 0},
        {"four.png", EImageKind::kKeyStrip, 32, 18, 4, "K", 0},
        {"four_reversed.png", EImageKind::kKeyStripReversed, 32, 18, 4, "K", 0},
        {"circle.png", EImageKind::kCircleStrip, 40, 40, 5, "", 0},
        {"knob.png", EImageKind::kKnobStrip, 27, 27, 31, "", 0},
        {"knob_columns.png", EImageKind::kKnobColumns, 108, 27, 31, "4", 0},
        {"lamp.png", EImageKind::kLampStrip, 12, 12, 2, "", 0},
        {"lever.png", EImageKind::kSwitchStrip, 30, 12, 5, "", 0},
        {"digits.png", EImageKind::kDigits, 8, 12, 10, "", 0},
        {"tag.png", EImageKind::kTagStrip, 60, 13, 3, "TAG", 0},
        {"field.png", EImageKind::kSoundField, 60, 60, 6, "", 0},
        {"handle.png", EImageKind::kHandleStrip, 11, 11, 2, "RAD", 0},
        {"ground.png", EImageKind::kGroundPattern, 60, 40, 11, "", 0},
        {"labels.png", EImageKind::kCaptionStrip, 51, 9, 3, "25;50;100", 0},
    };
    const CImageLibrary library(kRows);
    for (const TImageSpec& row : kRows) {
        SCOPED_TRACE(row.name);
        const QImage strip = library.image(QString::fromLatin1(row.name));
        ASSERT_EQ(strip.height(), row.height * row.frames);
        for (int a = 0; a < row.frames; ++a)
            for (int b = a + 1; b < row.frames; ++b)
                EXPECT_NE(frameOf(strip, row.frames, a), frameOf(strip, row.frames, b)) << a << " vs " << b;
    }
    // A reversed strip holds the same looks with off and on swapped: its on frame (0) is the
    // plain strip's on frame (2), and its off frame (2) the plain off frame (0).
    // A speaker strip turns one degree a frame, too little to show at its size between
    // neighbours: a quarter turn apart its frames differ.
    static constexpr TImageSpec kSpeaker[] = {{"speaker.png", EImageKind::kSpeakerStrip, 25, 25, 360, "", 0}};
    const QImage speakers = CImageLibrary(kSpeaker).image(QStringLiteral("speaker.png"));
    for (int a = 0; a < 360; a += 45)
        for (int b = a + 45; b < 360; b += 45)
            EXPECT_NE(frameOf(speakers, 360, a), frameOf(speakers, 360, b)) << a << " vs " << b;

    // A knob of several columns turns in every column, and each column is a whole knob.
    const QImage columns = library.image(QStringLiteral("knob_columns.png"));
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(columns.copy(27 * c, 0, 27, 27), columns.copy(0, 0, 27, 27)) << "column " << c;

    const QImage plain = library.image(QStringLiteral("four.png"));
    const QImage reversed = library.image(QStringLiteral("four_reversed.png"));
    EXPECT_EQ(frameOf(reversed, 4, 0), frameOf(plain, 4, 2));
    EXPECT_EQ(frameOf(reversed, 4, 2), frameOf(plain, 4, 0));
}

TEST_F(ImageLibrary, UnknownNameGivesAMarkedPlaceholderOfTheRequestedSizeAndOneWarning)
{
    WarningCatcher catcher;
    const QString name = QStringLiteral("no_such_picture.png");
    // The library does not have it, so the editor may still find it in its own folder ...
    EXPECT_TRUE(CImageServer::pixmap(name).isNull());
    // ... and then asks for the placeholder.
    const QPixmap first = CImageServer::placeholderPixmap(name, QSize(38, 14));
    const QPixmap again = CImageServer::placeholderPixmap(name, QSize(38, 14));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(38, 14));
    EXPECT_EQ(again.size(), QSize(38, 14));
    EXPECT_EQ(CImageServer::placeholderPixmap(name).size(), CImageLibrary::kPlaceholderSize);
    EXPECT_EQ(CImageServer::placeholder(name, QSize(5, 6)).size(), QSize(5, 6));
    ASSERT_EQ(catcher.warnings.size(), 1);
    EXPECT_TRUE(catcher.warnings[0].contains(QStringLiteral("no_such_picture.png")));
    // Marked: the magenta ground shows, which no manifest picture uses.
    const QImage shown = first.toImage();
    int marked = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            marked += shown.pixelColor(x, y) == QColor(255, 0, 255);
    EXPECT_GT(marked, shown.width() * shown.height() / 5);

    // A known name is drawn, and warns of nothing.
    EXPECT_EQ(CImageServer::pixmap(QStringLiteral("CS_SelectOn.png")).size(), QSize(27, 9));
    EXPECT_EQ(catcher.warnings.size(), 1);

    // Without the host's image library there is nothing at all, as on a host without one.
    CImageServer::release();
    EXPECT_TRUE(CImageServer::placeholderPixmap(name).isNull());
    EXPECT_TRUE(CImageServer::pixmap(QStringLiteral("CS_SelectOn.png")).isNull());
    EXPECT_EQ(catcher.warnings.size(), 1);
}

TEST_F(ImageLibrary, ProvidersAndTheResolverStillWinOverTheManifest)
{
    QImage red(3, 3, QImage::Format_ARGB32);
    red.fill(Qt::red);
    CImageServer::setResolver(
        [&](const QString& name) { return name == QLatin1String("CS_SoloOn.png") ? red : QImage(); });
    EXPECT_EQ(CImageServer::image(QStringLiteral("CS_SoloOn.png")).size(), QSize(3, 3));
    EXPECT_EQ(CImageServer::image(QStringLiteral("CS_SoloOff.png")).size(), QSize(27, 9));
    CImageServer::registerImage(QStringLiteral("CS_SoloOff.png"), [] { return QImage(); });
    // A provider that draws nothing hides the manifest's picture: the host has the name.
    EXPECT_TRUE(CImageServer::image(QStringLiteral("CS_SoloOff.png")).isNull());
    CImageServer::unregisterImage(QStringLiteral("CS_SoloOff.png"));
    CImageServer::setResolver(nullptr);
    EXPECT_EQ(CImageServer::image(QStringLiteral("CS_SoloOn.png")).size(), QSize(27, 9));
}

TEST_F(ImageLibrary, CachedPixmapIsTheSamePictureUntilTheLibraryIsReleased)
{
    const QPixmap a = CImageServer::pixmap(QStringLiteral("CHgt_8_strip.png"));
    const QPixmap b = CImageServer::pixmap(QStringLiteral("CHgt_8_strip.png"));
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(a.size(), QSize(27, 27 * 31));
    CImageServer::release();
    EXPECT_TRUE(CImageServer::pixmap(QStringLiteral("CHgt_8_strip.png")).isNull());
}

// The tape deck's meter strips alone outgrow the toolkit's pixmap cache; each is still converted
// once, not at every look-up.
TEST_F(ImageLibrary, PixmapsAreConvertedOnceWhateverTheToolkitsCacheKeeps)
{
    const int limit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(1);
    const QString name = QStringLiteral("SPQVuMeter2_1.png");
    const QPixmap a = CImageServer::pixmap(name);
    QPixmapCache::clear();
    const QPixmap b = CImageServer::pixmap(name);
    QPixmapCache::setCacheLimit(limit);
    EXPECT_EQ(a.size(), QSize(118, 59 * 60));
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    WarningCatcher catcher;
    const QPixmap marked = CImageServer::placeholderPixmap(QStringLiteral("no_such_strip.png"), QSize(4, 400));
    EXPECT_EQ(marked.cacheKey(), CImageServer::placeholderPixmap(QStringLiteral("no_such_strip.png"), QSize(4, 400)).cacheKey());
}

// Rows that differ only in their names (the four tape types' meters, a deck's twin dials) are
// one drawing: the first of them stands for the others.
TEST_F(ImageLibrary, RowsThatDifferOnlyInTheirNamesShareTheirFirst)
{
    static constexpr TImageSpec kRows[] = {
        {"dial_a.png", EImageKind::kKnobStrip, 20, 20, 5, "", 0},
        {"dial_b.png", EImageKind::kKnobStrip, 20, 20, 5, "", 0},
        {"dial_c.png", EImageKind::kKnobStrip, 20, 20, 5, "", 0},
        {"dial_other_caption.png", EImageKind::kKnobStrip, 20, 20, 5, "X", 0},
        {"dial_other_colour.png", EImageKind::kKnobStrip, 20, 20, 5, "", 0xFF0000},
        {"dial_other_frames.png", EImageKind::kKnobStrip, 20, 20, 6, "", 0},
        {"dial_other_kind.png", EImageKind::kSwitchStrip, 20, 20, 5, "", 0},
    };
    const CImageLibrary library(kRows);
    struct Case
    {
        const char* what;
        int row;
        int first;
    };
    const Case cases[] = {
        {"the first of its looks", 0, 0},       {"a twin", 1, 0}, {"another twin", 2, 0},
        {"another caption", 3, 3},              {"another colour", 4, 4},
        {"another frame count", 5, 5},          {"another kind", 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(library.firstAlike(&kRows[c.row]), &kRows[c.first]);
    }
}

// Each built-in picture is drawn once for all its twins and held once: its pixmap shares the
// pixels of the kept image instead of holding a converted copy.
TEST_F(ImageLibrary, BuiltInPicturesAreDrawnOnceForTheirTwinsAndHeldOnce)
{
    const CImageLibrary& library = CImageLibrary::builtIn();
    int twins = 0;
    for (const TImageSpec& row : library.rows()) {
        const TImageSpec* first = library.firstAlike(&row);
        if (first == &row || CImageLibrary::isMovie(row) || ++twins > 40)
            continue;
        SCOPED_TRACE(row.name);
        const QImage image = CImageServer::image(QString::fromLatin1(row.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.constBits(), CImageServer::image(QString::fromLatin1(first->name)).constBits());
    }
    EXPECT_GT(twins, 0) << "the manifest has twin rows";
    for (const char* name : {"SPQVuMeter2_1.png", "SPQBack.png", "CHgt_8_strip.png"}) {
        SCOPED_TRACE(name);
        const QImage image = CImageServer::image(QString::fromLatin1(name));
        const QPixmap pixmap = CImageServer::pixmap(QString::fromLatin1(name));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.toImage().constBits(), image.constBits());
    }
}

// A window's tab strip lights the tab its caption marks; a labelled panel carries its texts where
// its caption places them and nowhere else.
TEST_F(ImageLibrary, TabStripsLightTheirTabAndLabelledPanelsPlaceTheirTexts)
{
    static constexpr TImageSpec kRows[] = {
        {"first.png", EImageKind::kTabStrip, 200, 40, 1, ">ONE;TWO", 0},
        {"second.png", EImageKind::kTabStrip, 200, 40, 1, "ONE;>TWO", 0},
        {"plain.png", EImageKind::kPanel, 120, 80, 1, "PANEL", 0},
        {"labelled.png", EImageKind::kLabelledPanel, 120, 80, 1, "PANEL|60,40,TEXT", 0},
        {"centred.png", EImageKind::kLabelledPanel, 120, 80, 1, "PANEL|^20,40,80,TEXT", 0},
    };
    const CImageLibrary library(kRows);
    const QImage first = library.image(QStringLiteral("first.png"));
    const QImage second = library.image(QStringLiteral("second.png"));
    // The tabs lie in the bottom band, 18 pixels in: each half of it holds one tab.
    const QRect oneTab(18, 26, 80, 13);
    const QRect twoTab(100, 26, 80, 13);
    EXPECT_NE(first.copy(oneTab), second.copy(oneTab));
    EXPECT_NE(first.copy(twoTab), second.copy(twoTab));
    EXPECT_EQ(first.copy(0, 0, 200, 20), second.copy(0, 0, 200, 20));

    const QImage plain = library.image(QStringLiteral("plain.png"));
    const QImage labelled = library.image(QStringLiteral("labelled.png"));
    EXPECT_NE(plain.copy(60, 40, 40, 12), labelled.copy(60, 40, 40, 12));
    EXPECT_EQ(plain.copy(0, 0, 120, 40), labelled.copy(0, 0, 120, 40));
    // A centred text lies in the middle of its width, the ends of the width left bare.
    const QImage centred = library.image(QStringLiteral("centred.png"));
    EXPECT_NE(plain.copy(50, 40, 20, 12), centred.copy(50, 40, 20, 12));
    EXPECT_EQ(plain.copy(20, 40, 16, 12), centred.copy(20, 40, 16, 12));
    EXPECT_EQ(plain.copy(84, 40, 16, 12), centred.copy(84, 40, 16, 12));
}

TEST_F(ImageLibrary, TheChannelStripsFaderRowsCarryTheFadersTrack)
{
    // The strip's fader (20 wide at x 8, rows 106-291) slides its cap along the track drawn in
    // its row's picture, in every channel class.
    const CImageLibrary& library = CImageLibrary::builtIn();
    for (const char* name : {"FaderInput_2.png", "FaderBus_2.png", "FaderAUX_2.png", "FaderMasterGroup.png",
                             "FaderRemote.png", "FaderStIn_2.png"}) {
        SCOPED_TRACE(name);
        const QImage row = library.image(QString::fromLatin1(name));
        ASSERT_EQ(row.size(), QSize(38, 301));
        for (int y : {112, 200, 286}) {
            SCOPED_TRACE(y);
            const int track = qGray(row.pixel(18, y));
            EXPECT_LT(track + 12, qGray(row.pixel(12, y))) << "darker than the panel beside it";
            EXPECT_LT(track + 12, qGray(row.pixel(24, y)));
        }
        EXPECT_EQ(row.pixel(18, 60), row.pixel(12, 60)) << "no track above the fader";
    }
}
