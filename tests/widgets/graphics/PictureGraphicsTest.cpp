// colourKeyed, CPixmapSwitcher, CMovieWidget and CAnimMenu: choosing pictures by signal and by tab, the
// image group and bands, playing the image library's MNG movies, and the drawer's states.

#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TApiClock.h"
#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "widgets/graphics/CAnimMenu.h"
#include "widgets/graphics/CMovieWidget.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/graphics/common/GraphicsPictures.h"
#include "widgets/toolkit/PictureCache.h"

#include <QDir>
#include <QMovie>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Order matters here: in the tests below toggleMovie(false) picks entry 0, the old reels, and
// toggleMovie(true) picks entry 1, the new ones.
const QString kTapeMovies = QStringLiteral("tapeAnimOld.mng;tapeAnimNew.mng");

// Base for the switcher, movie and drawer tests. It holds one reference to the image server for
// the length of a test. The window is never shown: the tests grab widgets, read their state, or
// send them presses directly.
class PictureGraphicsTest : public ::testing::Test
{
protected:
    PictureGraphicsTest()
    {
        // Paired with the release() in the destructor. A test that releases the server in between
        // must call Instance() again before it ends, or the count goes one too low.
        CImageServer::Instance();
        window.resize(600, 200);
    }
    ~PictureGraphicsTest() override
    {
        // The widgets' timers live on the clock, which goes before the window would take them.
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        // Registration goes through static calls and is not tied to this fixture, so a name left
        // behind would still be served to the tests that run later in the process.
        for (const QString& name : m_registered)
            CImageServer::unregisterImage(name);
        CImageServer::release();
    }

    // count labels "<prefix><i>.png" of the given size, each with its number as caption.
    QString offerLabels(const QString& prefix, int count, QSize size)
    {
        // The result has the form setImageList takes: offerLabels("TestTabs", 4, size) gives
        // "TestTabs0.png;TestTabs1.png;TestTabs2.png;TestTabs3.png", so a picture's number is also
        // its index in the list.
        QStringList names;
        for (int i = 0; i < count; ++i) {
            const QString name = prefix + QString::number(i) + QStringLiteral(".png");
            // A named variable because the spec below keeps only a pointer to these bytes; a
            // temporary would be gone before draw() reads the caption.
            const QByteArray caption = QByteArray::number(i);
            // The last value grows with i, 0x303848 for picture 0 and 0x504848 for picture 1, so
            // two pictures of a list differ by more than their caption.
            const TImageSpec spec{"",
                                  EImageKind::kLabel,
                                  int16_t(size.width()),
                                  int16_t(size.height()),
                                  1,
                                  caption.constData(),
                                  0x303848u + 0x201000u * uint32_t(i)};
            const QImage picture = CImageLibrary::draw(spec);
            // The picture is captured by value. The function is called after this loop pass has
            // ended, when a reference would dangle; copying a QImage only shares its pixels.
            CImageServer::registerImage(name, [picture] { return picture; });
            m_registered << name;
            names << name;
        }
        return names.join(QLatin1Char(';'));
    }
    // QPixmap has no comparison of contents, so both go through QImage. QImage's comparison also
    // fails on different formats, which is why tests that compare a grab with a library picture
    // convert one side first.
    static bool same(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

    TManualApiClock clock;
    QWidget window;

private:
    // Holds only what offerLabels registered. A test that registers a picture by itself, as the
    // one with TestBands.png does, has to unregister it too.
    QStringList m_registered;
};

// ---- CPixmapSwitcher

TEST(ColourKeyedTest, TheKeyColourTurnsClearAndEveryOtherPixelOpaqueInItsOwnColour)
{
    const QRgb key = qRgb(255, 0, 255);
    // A half transparent pixel that is not the key: keying must make it fully opaque without
    // blending its colour into anything.
    const QRgb halfSeen = qRgba(200, 100, 50, 128);
    struct Case
    {
        const char* what;
        QImage::Format format;
    };
    const Case cases[] = {
        {"opaque picture", QImage::Format_RGB32},
        {"premultiplied picture", QImage::Format_ARGB32_Premultiplied},
        {"straight alpha picture", QImage::Format_ARGB32},
        {"16-bit picture", QImage::Format_RGB16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pixels 0 and 3 share the key colour. The test keys by the position of pixel 3 and
        // expects pixel 0 to clear as well, which shows that the colour decides and not the place.
        QImage straight(4, 1, QImage::Format_ARGB32);
        straight.setPixel(0, 0, key);
        straight.setPixel(1, 0, halfSeen);
        straight.setPixel(2, 0, qRgb(0, 0, 200));
        straight.setPixel(3, 0, key);
        // Converting to the premultiplied or 16-bit format may round the colours, so the
        // expectations below come from the picture read back and not from the constants above.
        const QPixmap picture = QPixmap::fromImage(straight.convertToFormat(c.format));
        // What the picture holds, in straight alpha: its colours.
        const QImage read = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage keyed = colourKeyed(picture, QPoint(3, 0)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(keyed.size(), picture.size());
        EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(keyed.pixel(3, 0)), 0);
        // The OR sets the alpha byte to 255 and leaves red, green and blue alone, so this checks
        // the opaque alpha and the unchanged colour in one comparison.
        EXPECT_EQ(keyed.pixel(1, 0), read.pixel(1, 0) | 0xFF000000u);
        EXPECT_EQ(keyed.pixel(2, 0), read.pixel(2, 0) | 0xFF000000u);
    }
    // A key pixel outside the picture keys opaque black.
    QImage blackAndWhite(2, 1, QImage::Format_RGB32);
    blackAndWhite.setPixel(0, 0, qRgb(0, 0, 0));
    blackAndWhite.setPixel(1, 0, qRgb(255, 255, 255));
    const QImage keyed = colourKeyed(QPixmap::fromImage(blackAndWhite), QPoint(5, 5)).toImage();
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(keyed.pixel(1, 0), qRgb(255, 255, 255));
}

TEST_F(PictureGraphicsTest, AFrameKeyedByItsStripsKeyColourIsThatFrameOfTheKeyedStrip)
{
    // The field scope's speaker strip: 360 facings, keyed by the colour of its first pixel.
    const QPixmap strip = graphicsPicture("trsd_obj_spk_act.png");
    ASSERT_FALSE(strip.isNull());
    constexpr int kFrames = 360;
    // The key is taken from the whole strip once. A single frame's own first pixel need not have
    // that colour, so keying each frame by its own corner could clear the wrong pixels.
    const QRgb key = keyColour(strip, QPoint(0, 0));
    const QImage wholeKeyed = colourKeyed(strip, QPoint(0, 0)).toImage();
    // Frames are stacked from top to bottom, so frame n covers the rows from n * band up to, but
    // not including, (n + 1) * band.
    const int band = strip.height() / kFrames;
    // Both ends, the second frame and two in between: an error in the frame's offset or at the
    // last band shows without comparing all 360.
    for (int frame : {0, 1, 90, 179, 359}) {
        SCOPED_TRACE(frame);
        const QImage keyed = colourKeyed(stripFrame(strip, kFrames, frame), key).toImage();
        EXPECT_EQ(keyed, wholeKeyed.copy(0, frame * band, strip.width(), band));
    }
}

TEST_F(PictureGraphicsTest, SwitcherChangesOnlyToAnotherPictureOfTheList)
{
    auto* switcher = new CPixmapSwitcher(&window, "caption");
    QSignalSpy changes(switcher, &CPixmapSwitcher::indexChanged);
    switcher->toggleImage();
    EXPECT_EQ(changes.count(), 0) << "no pictures, nothing to toggle to";

    switcher->setImageList(offerLabels(QStringLiteral("TestCaption"), 4, {40, 14}));
    // With four pictures the valid indices are 0 to 3, so 4 is the first one past the end. Both
    // calls are ignored and not clamped, or a signal would be counted.
    switcher->setCurrentImage(4);
    switcher->setCurrentImage(-1);
    EXPECT_EQ(changes.count(), 0);
    switcher->setCurrentImage(2);
    // Choosing the shown picture again is no change, so the two calls leave a single signal.
    switcher->setCurrentImage(2);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 2);
    EXPECT_EQ(switcher->size(), QSize(40, 14)) << "the label takes the picture's size";
    switcher->setCurrentImage(3);
    switcher->toggleImage();
    EXPECT_EQ(switcher->current(), 0) << "from the last picture to the first";
    // One signal each for picture 2, picture 3 and the wrap to 0.
    EXPECT_EQ(changes.count(), 3);

    switcher->toggleVisible();
    // isHidden() reports an explicit hide of the widget itself. isVisible() would be false
    // throughout, because the parent window is never shown.
    EXPECT_TRUE(switcher->isHidden());
    switcher->toggleVisible();
    EXPECT_FALSE(switcher->isHidden());
}

TEST_F(PictureGraphicsTest, ImageGroupAndBandsChooseWhatIsDrawn)
{
    auto* grouped = new CPixmapSwitcher(&window, "grouped");
    grouped->setImageList(offerLabels(QStringLiteral("TestGroup"), 6, {30, 14}));
    grouped->setCurrentImage(1);
    // The group moves the choice into the second half of the list: with 6 pictures a half is 3, so
    // current 1 draws picture 1 + 3 = 4. The current number itself stays 1.
    grouped->setImageGroup(true);
    EXPECT_EQ(grouped->currentIndex(), 4) << "current 1 of the second half";
    const QImage groupShown = grouped->grab().toImage();
    EXPECT_EQ(groupShown, loadPixmap(QStringLiteral("TestGroup4.png")).toImage().convertToFormat(groupShown.format()));

    // Three bands of 30 rows: only the top one shows, and the label is one band high.
    const TImageSpec strip{"", EImageKind::kSwitchStrip, 30, 30, 3, "", 0};
    // Three frames of 30 x 30 stacked make a picture of 30 x 90.
    const QImage bands = CImageLibrary::draw(strip);
    CImageServer::registerImage(QStringLiteral("TestBands.png"), [bands] { return bands; });
    auto* banded = new CPixmapSwitcher(&window, "banded");
    banded->setnSubImages(3);
    banded->setImageList(QStringLiteral("TestBands.png"));
    EXPECT_EQ(banded->height(), 30);
    // Recomputing the size must not bring back the picture's full 90 rows; the height stays at 90
    // / 3 = 30.
    banded->updateDimensions();
    EXPECT_EQ(banded->size(), QSize(30, 30)) << "the fixed height wins over the picture's";
    const QImage painted = banded->grab().toImage();
    EXPECT_EQ(painted, bands.copy(0, 0, 30, 30).convertToFormat(painted.format()));
    CImageServer::unregisterImage(QStringLiteral("TestBands.png"));
}

TEST_F(PictureGraphicsTest, TabPressSelectsItsPictureAsThePaletteBackground)
{
    // The meter window's tab bar.
    auto* tabs = new CPixmapSwitcher(&window, "tabs");
    tabs->setGeometry(0, 0, 421, 40);
    tabs->setUsesPalleteBitmap(true);
    tabs->setTabbed(true);
    // QRect built from two points includes both corners, so the strip is 401 - 18 + 1 = 384 pixels
    // wide and each of the four pictures gets a tab of 96.
    tabs->setTabArea(QRect(QPoint(18, 27), QPoint(401, 39)));
    tabs->setImageList(offerLabels(QStringLiteral("TestTabs"), 4, {421, 40}));
    QSignalSpy changes(tabs, &CPixmapSwitcher::indexChanged);
    // The first picture is the background as soon as the list is set, before any press.
    ASSERT_TRUE(same(paletteBackgroundPixmap(tabs), loadPixmap(QStringLiteral("TestTabs0.png"))));

    struct Case
    {
        const char* what;
        QPoint at;
        int selects; // -1: nothing
    };
    // For a press inside, the tab is (x - 18) / 96 rounded down: x 120 gives 102 / 96, tab 1; x
    // 400 gives 382 / 96, tab 3; x 19 gives tab 0. The left column and the top row of the area do
    // not count as inside.
    const Case cases[] = {
        {"on the tab strip's left border", {18, 30}, -1},
        {"on its top border", {200, 27}, -1},
        {"above the strip", {120, 10}, -1},
        {"x 120 lies in the second 96-pixel tab", {120, 30}, 1},
        {"the last tab", {400, 30}, 3},
        {"the first tab", {19, 30}, 0},
    };
    // The cases build on each other. The first three must leave tab 0 selected, and the later ones
    // go to 1, 3 and 0, each different from the tab before, since selecting the current tab would
    // send no signal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = tabs->current();
        changes.clear();
        gestures::press(tabs, c.at);
        // The release is sent before the checks, so a second selection on release would show as an
        // extra signal.
        gestures::release(tabs, c.at);
        if (c.selects < 0) {
            EXPECT_EQ(tabs->current(), before);
            EXPECT_EQ(changes.count(), 0);
            continue;
        }
        EXPECT_EQ(tabs->current(), c.selects);
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(changes[0][0].toInt(), c.selects);
        EXPECT_TRUE(same(paletteBackgroundPixmap(tabs), loadPixmap(QStringLiteral("TestTabs%1.png").arg(c.selects))));
    }

    CGallerySheet sheet(QStringLiteral("graphics/CPixmapSwitcher"), 2);
    for (int i = 0; i < 4; ++i) {
        tabs->setCurrentImage(i);
        sheet.add(QStringLiteral("tab %1").arg(i), tabs);
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

// ---- CMovieWidget

class MovieTest : public PictureGraphicsTest
{
protected:
    // Writes the movies afresh into a folder of each test's own. EXPECT is used because Google
    // Test's fatal ASSERT macros return from the function and cannot be used in a constructor.
    MovieTest()
    {
        QString error;
        EXPECT_TRUE(CImageLibrary::builtIn().writeMovies(folder.path(), &error)) << qPrintable(error);
    }
    // Ends in a slash because file names are appended to it directly.
    QString prefix() const { return folder.path() + QLatin1Char('/'); }

    QTemporaryDir folder;
};

TEST_F(MovieTest, TheImageLibrarysMoviesPlayTheirFrames)
{
    QMovie movie(prefix() + QStringLiteral("tapeAnimOld.mng"));
    ASSERT_TRUE(movie.isValid());
    const TImageSpec* spec = CImageLibrary::builtIn().find(QStringLiteral("tapeAnimOld.mng"));
    ASSERT_NE(spec, nullptr);
    const QImage strip = CImageLibrary::draw(*spec);
    // One step more than there are frames, so the last pass, f equal to frames, expects frame 0
    // again and proves that the movie loops.
    for (int f = 0; f < spec->frames + 1; ++f) {
        SCOPED_TRACE(f);
        // jumpToNextFrame decodes at once, so the test needs neither a running movie nor an event
        // loop.
        ASSERT_TRUE(movie.jumpToNextFrame());
        const QImage frame = movie.currentImage().convertToFormat(QImage::Format_ARGB32);
        const int drawn = f % spec->frames; // after the last frame the movie starts again
        EXPECT_EQ(
            frame,
            strip.copy(0, drawn * spec->height, spec->width, spec->height).convertToFormat(QImage::Format_ARGB32));
    }
    // The header's frame rate: one tick a frame, ten ticks a second.
    QFile file(prefix() + QStringLiteral("tapeAnimOld.mng"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An MNG file starts with an 8-byte signature and the 4-byte length of the first chunk, so the
    // chunk's name is at 12 and its data at 16. Width and height take four bytes each, which puts
    // the ticks per second at 24, in big-endian order.
    const QByteArray header = file.read(28);
    EXPECT_EQ(header.mid(12, 4), QByteArrayLiteral("MHDR"));
    EXPECT_EQ(qFromBigEndian<quint32>(header.constData() + 24), quint32(1000 / CImageLibrary::kMovieFrameMs));
    file.close();

    // Written again, an unchanged movie is left as it is.
    const QFileInfo before(prefix() + QStringLiteral("tapeAnimOld.mng"));
    EXPECT_TRUE(CImageLibrary::builtIn().writeMovies(folder.path()));
    EXPECT_EQ(QFileInfo(before.filePath()).lastModified(), before.lastModified());
}

TEST_F(MovieTest, ToggleAndSpeedChooseTheMovieAndItsPace)
{
    auto* tape = new CMovieWidget(&window, "reels");
    // Called while no movie is loaded: the widget has to remember the slow pace and give it to the
    // movies it loads later.
    tape->playBackSpeed(false);
    tape->setPathPrefix(prefix());
    tape->setImageFileNameList(kTapeMovies);
    ASSERT_EQ(tape->movieCount(), 2);
    EXPECT_EQ(tape->movieAt(0)->speed(), 50) << "the speed set before the files";
    EXPECT_EQ(tape->currentMovie(), -1);
    EXPECT_EQ(tape->movie(), nullptr) << "no movie before one is chosen";

    tape->toggleMovie(true);
    EXPECT_EQ(tape->movie(), tape->movieAt(1));
    EXPECT_EQ(tape->movieAt(1)->state(), QMovie::Running);
    EXPECT_EQ(tape->size(), QSize(530, 37));
    tape->movieAt(1)->jumpToNextFrame();
    // The movie has been moved on by hand, so if the second toggleMovie(true) restarted it, the
    // frame number would fall back.
    const int frame = tape->movieAt(1)->currentFrameNumber();
    tape->toggleMovie(true);
    EXPECT_EQ(tape->movieAt(1)->currentFrameNumber(), frame) << "the same choice restarts nothing";

    // The pace goes to both movies, not only to the one showing, so a later toggle keeps it.
    tape->playBackSpeed(true);
    EXPECT_EQ(tape->movieAt(0)->speed(), 100);
    EXPECT_EQ(tape->movieAt(1)->speed(), 100);

    tape->setCurrentMovie(-1);
    EXPECT_EQ(tape->movie(), tape->movieAt(1)) << "forgetting the index keeps the picture";
    // Whether movie 0 has to start is decided by the index: it was just set to -1, so this call
    // switches to movie 0, while the second call below finds index 0 and does nothing.
    tape->restartFirstMovie();
    EXPECT_EQ(tape->currentMovie(), 0);
    EXPECT_EQ(tape->movie(), tape->movieAt(0));
    tape->movieAt(0)->jumpToNextFrame();
    tape->movieAt(0)->jumpToNextFrame();
    const int played = tape->movieAt(0)->currentFrameNumber();
    tape->restartFirstMovie();
    EXPECT_EQ(tape->movieAt(0)->currentFrameNumber(), played) << "movie 0 already shows";

    // Reloading keeps the chosen index and restarts that movie.
    tape->setImageFileNameList(QStringLiteral("tapeAnimNew.mng"));
    EXPECT_EQ(tape->movie(), tape->movieAt(0));
    // Asks for index 1, which the one-entry list does not have; the choice stays at 0.
    tape->toggleMovie(true);
    EXPECT_EQ(tape->currentMovie(), 0) << "with one movie there is no second";

    // A file that is not there gives a movie that shows nothing.
    tape->setImageFileNameList(QStringLiteral("nothere.mng"));
    // A missing file still takes its place in the list, as an invalid QMovie and not a null
    // pointer, so the numbering of the other entries would hold. The name is neither in the folder
    // nor in the image library.
    EXPECT_FALSE(tape->movieAt(0)->isValid());
}

TEST_F(MovieTest, GalleryOfTheReels)
{
    auto* tape = new CMovieWidget(&window, "reels");
    tape->setPathPrefix(prefix());
    tape->setImageFileNameList(kTapeMovies);
    CGallerySheet sheet(QStringLiteral("graphics/CMovieWidget"), 2);
    for (int which = 0; which < 2; ++which) {
        tape->toggleMovie(which == 1);
        QMovie* movie = tape->movie();
        // Paused so that the movie's own timer cannot move it on; only the jumps below decide
        // which frame is captured and named in the caption.
        movie->setPaused(true);
        for (int f = 0; f < 3; ++f) {
            movie->jumpToNextFrame();
            sheet.add(QStringLiteral("%1 frame %2").arg(which ? "new" : "old").arg(movie->currentFrameNumber()), tape);
        }
    }
    EXPECT_FALSE(sheet.save().isEmpty());
}

// Where no file of the name lies under the prefix (the host writes none), the reels are the
// image library's movies, played from memory with every frame and the restart of a file.
TEST_F(MovieTest, WithoutAFileTheLibrarysMoviePlays)
{
    QTemporaryDir empty;
    auto* tape = new CMovieWidget(&window, "reels");
    // This images folder does not exist, so no file can be found under the prefix.
    tape->setPathPrefix(empty.path() + QStringLiteral("/images/"));
    tape->setImageFileNameList(kTapeMovies);
    ASSERT_EQ(tape->movieCount(), 2);
    for (int which = 0; which < 2; ++which) {
        SCOPED_TRACE(which);
        // section() cuts out the entry with this number, so the file and the movie at the same
        // index in the widget carry the same name and can be stepped side by side.
        QMovie fromFile(prefix() + kTapeMovies.section(QLatin1Char(';'), which, which));
        QMovie* played = tape->movieAt(which);
        ASSERT_TRUE(played->isValid());
        for (int f = 0; f < 10; ++f) {
            SCOPED_TRACE(f);
            ASSERT_TRUE(fromFile.jumpToNextFrame());
            ASSERT_TRUE(played->jumpToNextFrame());
            // Compared without converting, so both sources must agree in pixel format as well as
            // in pixels.
            EXPECT_EQ(played->currentImage(), fromFile.currentImage());
        }
    }
    tape->toggleMovie(true);
    EXPECT_EQ(tape->movieAt(1)->state(), QMovie::Running);
    EXPECT_EQ(tape->size(), QSize(530, 37));
    EXPECT_TRUE(QDir(empty.path()).isEmpty()) << "nothing written";

    // Without the host's image library there is nothing to play.
    CImageServer::release();
    tape->setImageFileNameList(QStringLiteral("tapeAnimOld.mng"));
    EXPECT_FALSE(tape->movieAt(0)->isValid());
    // Takes back the reference released above, which the fixture's destructor is going to release.
    CImageServer::Instance();
}

// ---- CAnimMenu

TEST_F(PictureGraphicsTest, DrawerOpensInFortySevenTicksAndClosesInFortySix)
{
    auto* drawer = new CAnimMenu(&window, "drawer");
    // On the manual clock a tick passes only through advance(), so the positions below can be
    // counted exactly.
    drawer->setClock(&clock);
    drawer->setCloseImage(loadPixmap(QStringLiteral("ReverbHallParamsClose.png")));
    drawer->setMoveImage(loadPixmap(QStringLiteral("ReverbParamsMoveHall.png")));
    ASSERT_EQ(drawer->size(), QSize(298, 92));
    // Both signals go into one list, because their order relative to each other is part of what is
    // checked.
    std::vector<std::pair<const char*, int>> events;
    QObject::connect(drawer, &CAnimMenu::stateChanged, drawer,
                     [&events](CAnimMenu::AnimWindowStatus status) { events.emplace_back("state", int(status)); });
    QObject::connect(drawer, &CAnimMenu::showMenu, drawer,
                     [&events](bool shown) { events.emplace_back("menu", shown ? 1 : 0); });
    using Events = std::vector<std::pair<const char*, int>>;

    drawer->startAnimation();
    clock.advance(CAnimMenu::kTickMs / 2);
    drawer->startAnimation();
    EXPECT_EQ(events, (Events{{"state", CAnimMenu::WindowOpening}})) << "a second start only restarts the ticks";
    // The drawer moves 2 pixels a tick, so 46 ticks bring it to the full 92 while it still counts
    // as opening. Only the 47th tick, which finds it at the end, turns the state to open.
    for (int tick = 1; tick <= 46; ++tick)
        clock.advance(CAnimMenu::kTickMs);
    EXPECT_EQ(drawer->status(), CAnimMenu::WindowOpening);
    EXPECT_EQ(drawer->offset(), 92);
    clock.advance(CAnimMenu::kTickMs);
    EXPECT_EQ(drawer->status(), CAnimMenu::WindowOpen);
    EXPECT_FALSE(drawer->isAnimating());
    EXPECT_EQ(events, (Events{{"state", CAnimMenu::WindowOpening}, {"state", CAnimMenu::WindowOpen}, {"menu", 1}}));

    events.clear();
    // Setting an open drawer open again moves nothing but announces the state and the menu once
    // more; these are the first two events in the list below.
    drawer->setOpen(true);
    EXPECT_EQ(drawer->offset(), 92);
    drawer->startAnimation();
    // Closing from 92, 45 ticks leave 92 - 90 = 2 pixels. The 46th reaches 0 and closes in the
    // same tick, so closing takes one tick less than opening.
    for (int tick = 1; tick <= 45; ++tick)
        clock.advance(CAnimMenu::kTickMs);
    EXPECT_EQ(drawer->status(), CAnimMenu::WindowClosing);
    EXPECT_EQ(drawer->offset(), 2);
    clock.advance(CAnimMenu::kTickMs);
    EXPECT_EQ(drawer->status(), CAnimMenu::WindowClosed);
    // The menu is announced hidden before the drawer starts to close, but shown only after it has
    // fully opened, so it is never reported as shown while the drawer moves.
    EXPECT_EQ(events,
              (Events{{"state", CAnimMenu::WindowOpen},
                      {"menu", 1},
                      {"menu", 0},
                      {"state", CAnimMenu::WindowClosing},
                      {"state", CAnimMenu::WindowClosed}}));
    clock.advance(CAnimMenu::kTickMs * 5);
    EXPECT_EQ(events.size(), 5u) << "a closed drawer ticks no more";
}

TEST_F(PictureGraphicsTest, DrawerShowsTheMovingPictureComingDown)
{
    auto* drawer = new CAnimMenu(&window, "drawer");
    drawer->setClock(&clock);
    const QPixmap closed = loadPixmap(QStringLiteral("ReverbHallParamsClose.png"));
    const QPixmap moving = loadPixmap(QStringLiteral("ReverbParamsMoveHall.png"));
    drawer->setCloseImage(closed);
    drawer->setMoveImage(moving);
    CGallerySheet sheet(QStringLiteral("graphics/CAnimMenu"), 1);
    sheet.add(QStringLiteral("closed"), drawer);
    EXPECT_TRUE(same(drawer->grab(), closed));
    drawer->startAnimation();
    // 20 ticks of 2 pixels put the drawer at 40.
    for (int tick = 0; tick < 20; ++tick)
        clock.advance(CAnimMenu::kTickMs);
    const QImage halfway = drawer->grab().toImage();
    sheet.add(QStringLiteral("opening, 40 px down"), halfway);
    // The moving picture comes in with its lower edge first: at 40 pixels its bottom rows, 52 to
    // 91, fill the top of the widget.
    const QImage expectedTop = moving.toImage().copy(0, 92 - 40, 298, 40).convertToFormat(halfway.format());
    EXPECT_EQ(halfway.copy(0, 0, 298, 40), expectedTop);
    // The closed picture does not move. It is covered from the top, so its rows 40 to 91 still
    // show in their own place.
    const QImage expectedRest = closed.toImage().copy(0, 40, 298, 52).convertToFormat(halfway.format());
    EXPECT_EQ(halfway.copy(0, 40, 298, 52), expectedRest);
    // Together with the 20 before, this makes 50 ticks, more than the 47 that opening takes, so
    // the drawer is at rest when it is captured.
    for (int tick = 0; tick < 30; ++tick)
        clock.advance(CAnimMenu::kTickMs);
    sheet.add(QStringLiteral("open (no open picture: the panel covers it)"), drawer);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
