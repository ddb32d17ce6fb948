// The tape-deck editor on a console emulator unit loaded with the tape deck: opened from the
// Effect menu, tape types per section, the record toggle, the VU-adjust mode and the reels.

#include "tests/editors/addon/BackgroundCaptions.h"
#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"
#include "tests/editors/addon/AddOnConsoleFixture.h"

#include "editors/addon/Spoolard.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageLibrary.h"
#include "shell/TapeEqReverbEditors.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMenuObject.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/graphics/CMovieWidget.h"
#include "widgets/graphics/CPixmapSwitcher.h"

#include <QMovie>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <vector>

namespace {

constexpr int kUnit = 1;
constexpr int kRecordTypeCell = EffectParam::kEffectParam1;
constexpr int kReproduceTypeCell = EffectParam::kEffectParam1 + 4;
constexpr int kVUTypeCell = 45;
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

class SpoolardEditorTest : public AddOnConsoleTest
{
protected:
    SpoolardEditorTest() : AddOnConsoleTest(kUnit) {}

    void SetUp() override
    {
        AddOnConsoleTest::SetUp();
        ASSERT_TRUE(movies.isValid());
        ASSERT_TRUE(CImageLibrary::builtIn().writeMovies(movies.path()));
        api->setResourceFolder(movies.path() + QLatin1Char('/'));
        joinSpoolard(*shell);
        ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectType, Spoolard::kEffectType));
        ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, 1));
        ASSERT_TRUE(atConsole(kEffect, kRecordTypeCell, 1));
        ASSERT_TRUE(atConsole(kEffect, kReproduceTypeCell, 1));
        // An old tape: the unit still holds its factory reverb's parameters there.
        ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectParam1 + 9, 0));
    }
    Spoolard* openFromMenu()
    {
        shell->editor_open_unit2();
        return openWindow<Spoolard>();
    }
    template <class T>
    static T* child(QWidget* editor, const char* name)
    {
        return editor->findChild<T*>(QLatin1String(name));
    }
    static QColor textColour(QWidget* editor, const char* label)
    {
        return child<QWidget>(editor, label)->palette().color(QPalette::WindowText);
    }
    // The user picks a tape type from a section's menu.
    static void pick(CPullDownMenu* menu, const QString& item)
    {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == item)
                action->trigger();
        }
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // The user throws a lever switch to its other end.
    static void throwSwitch(CToggleControl* lever)
    {
        const int y = lever->height() / 2;
        const int off = 1;
        const int on = lever->width() - 2;
        if (lever->getState())
            gestures::drag(lever, {{on, y}, {lever->width() / 2, y}, {off, y}});
        else
            gestures::drag(lever, {{off, y}, {lever->width() / 2, y}, {on, y}});
    }

    QTemporaryDir movies;
};

TEST_F(SpoolardEditorTest, TapeTypesDressTheirOwnSection)
{
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Spoolard [Unit 2]"))) << qPrintable(editor->windowTitle());
    auto* leftMenu = child<CPullDownMenu>(editor, "leftPullDownMenu");
    struct Case
    {
        const char* item;
        int type;
        QColor colour;
    };
    const Case cases[] = {{"Swiss 85", 2, kWhite}, {"Swiss 70", 0, kRed}, {"America 70", 3, kWhite}, {"Swiss 78", 1, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        pick(leftMenu, QLatin1String(c.item));
        EXPECT_TRUE(consoleHolds(kEffect, kRecordTypeCell, kUnit, c.type));
        EXPECT_EQ(child<CPixmapSwitcher>(editor, "leftPixmapSwitcher")->current(), c.type);
        for (const char* dial : {"farLeftDial", "leftTopDial", "bottomLeftDial"})
            EXPECT_EQ(child<CDial>(editor, dial)->currentImage(), c.type) << dial;
        EXPECT_EQ(child<CToggleControl>(editor, "MakeUpToggle")->currentImage(), c.type);
        for (const char* label : {"lHighDisplay", "lHighDisplay_2", "lHighDisplay_2_2"})
            EXPECT_EQ(textColour(editor, label), c.colour) << label;
        // The reproduce section keeps Swiss 78.
        EXPECT_EQ(child<CPixmapSwitcher>(editor, "rightPixmapSwitcher")->current(), 1);
        EXPECT_EQ(child<CDial>(editor, "lowDial")->currentImage(), 1);
        EXPECT_EQ(textColour(editor, "lHighDisplay_2_2_2_2"), kRed);
    }

    // The console's tape type reaches the pictures too.
    ASSERT_TRUE(atConsole(kEffect, kRecordTypeCell, 3));
    EXPECT_TRUE(shows([&] { return child<CPixmapSwitcher>(editor, "leftPixmapSwitcher")->current() == 3; }));
    EXPECT_EQ(child<CDial>(editor, "farLeftDial")->currentImage(), 3);
}

TEST_F(SpoolardEditorTest, RecordToggleHandsMetersAndDecksToTheReproduceSide)
{
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    pick(child<CPullDownMenu>(editor, "rightPullDownMenu"), QStringLiteral("Swiss 85"));
    auto* left = child<CPixmapSwitcher>(editor, "leftPixmapSwitcher");
    auto* right = child<CPixmapSwitcher>(editor, "rightPixmapSwitcher");
    auto* level1 = child<CPixmapMeter>(editor, "LevelMeter1");
    auto* level2 = child<CPixmapMeter>(editor, "LevelMeter2");
    EXPECT_EQ(level1->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU3"));
    EXPECT_EQ(level1->currentImage(), 1);

    throwSwitch(child<CToggleControl>(editor, "recordToggleControl"));
    EXPECT_TRUE(consoleHolds(kBackupEffect, kVUTypeCell, kUnit, 1));
    EXPECT_EQ(editor->recordState(), 1);
    EXPECT_EQ(level1->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU5"));
    EXPECT_EQ(level2->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU6"));
    for (const char* meter : {"LevelMeter1", "LevelMeter2", "VuMeter1", "VuMeter2"})
        EXPECT_EQ(child<CPixmapMeter>(editor, meter)->currentImage(), 2) << meter;
    EXPECT_EQ(child<CDial>(editor, "vuAdjustDial")->currentImage(), 2);
    EXPECT_TRUE(left->imageGroup());
    EXPECT_TRUE(right->imageGroup());
    EXPECT_EQ(left->currentIndex(), 5); // SPQSwiss78_r_left
    EXPECT_EQ(right->currentIndex(), 6); // SPQSwiss85_r_right
    EXPECT_EQ(right->pos(), QPoint(left->x() + left->width(), left->y()));
    EXPECT_EQ(textColour(editor, "lHighDisplay_2_2_2"), kWhite); // the right side's colour
    saveGalleryImage(QStringLiteral("editors/addon/Spoolard_recording"), renderWidget(editor));

    // The VU-adjust mode, kept through tape-type and record changes and the in-use flag.
    auto* vuDial = child<CDial>(editor, "vuAdjustDial");
    EXPECT_TRUE(vuDial->isHidden());
    click(child<CToggleControl>(editor, "vuAdjustToggle"));
    EXPECT_TRUE(editor->vuMode());
    EXPECT_FALSE(vuDial->isHidden());
    EXPECT_TRUE(level2->isHidden());
    EXPECT_TRUE(child<CPixmapMeter>(editor, "VuMeter2")->isHidden());
    pick(child<CPullDownMenu>(editor, "leftPullDownMenu"), QStringLiteral("America 70"));
    ASSERT_TRUE(atConsole(kBackupEffect, kVUTypeCell, 0)); // the console's record key
    EXPECT_TRUE(shows([&] { return editor->recordState() == 0; }));
    EXPECT_EQ(level1->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU3"));
    EXPECT_FALSE(left->imageGroup());
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, 0));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, 1));
    EXPECT_TRUE(shows([&] { return !vuDial->isHidden() && level2->isHidden(); }));
    click(child<CToggleControl>(editor, "vuAdjustToggle"));
    EXPECT_TRUE(vuDial->isHidden());
    EXPECT_FALSE(level2->isHidden());
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, 0));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, 1));
    EXPECT_TRUE(shows([&] { return vuDial->isHidden() && !level2->isHidden(); }));
}

TEST_F(SpoolardEditorTest, OpeningWhileRecordingShowsTheRecordingDeck)
{
    ASSERT_TRUE(atConsole(kBackupEffect, kVUTypeCell, 1));
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(child<CPixmapSwitcher>(editor, "leftPixmapSwitcher")->imageGroup());
    EXPECT_EQ(child<CPixmapMeter>(editor, "LevelMeter2")->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU6"));
}

TEST_F(SpoolardEditorTest, ReelsFollowTapeKindAndSpeed)
{
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    CMovieWidget* movie = editor->tapeMovie();
    EXPECT_EQ(movie->pathPrefix(), movies.path() + QLatin1Char('/'));
    ASSERT_EQ(movie->movieCount(), 2);
    ASSERT_TRUE(movie->movieAt(0)->isValid());
    EXPECT_EQ(movie->currentMovie(), 0);

    throwSwitch(child<CToggleControl>(editor, "oldNewToggleControl"));
    EXPECT_TRUE(consoleHolds(kEffect, EffectParam::kEffectParam1 + 9, kUnit, 1));
    EXPECT_EQ(movie->currentMovie(), 1);
    EXPECT_EQ(movie->movieAt(1)->state(), QMovie::Running);
    EXPECT_LE(movie->movieAt(1)->currentFrameNumber(), 1); // from its start

    // Speed starts at its cell's state; the console switching it off halves both reels.
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectParam1 + 8, 1));
    EXPECT_TRUE(shows([&] { return movie->speed() == CMovieWidget::kNormalSpeed; }));
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectParam1 + 8, 0));
    EXPECT_TRUE(shows([&] { return movie->speed() == CMovieWidget::kHalfSpeed; }));
    EXPECT_EQ(movie->movieAt(0)->speed(), CMovieWidget::kHalfSpeed);
    EXPECT_EQ(movie->movieAt(1)->speed(), CMovieWidget::kHalfSpeed);
}

// The six deck knobs wear one strip column per tape type: each column must show a whole knob
// whose pointer turns with the value, whichever tape the section holds.
TEST_F(SpoolardEditorTest, TheSixDeckKnobsShowAKnobForEveryTapeTypeThatTurnsWithItsCell)
{
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    const auto distinctColours = [](const QImage& picture) {
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        return colours.size();
    };
    for (const char* name : {"farLeftDial", "leftTopDial", "bottomLeftDial", "farRightDial", "rightTopDial", "lowDial"}) {
        SCOPED_TRACE(name);
        auto* dial = child<CDial>(editor, name);
        ASSERT_NE(dial, nullptr);
        for (int type = 0; type < 4; ++type) {
            SCOPED_TRACE(type);
            dial->setCurrentImage(type);
            dial->setValue(dial->minValue());
            const QImage low = renderWidget(dial);
            dial->setValue(dial->maxValue());
            const QImage high = renderWidget(dial);
            // A flat square has one or two colours; a drawn knob has its shading.
            EXPECT_GT(distinctColours(low), 20);
            EXPECT_NE(low, high) << "the pointer turns";
            // Around the knob the deck shows: the corner of the knob's place in the window is the
            // deck picture's pixel there.
            const QImage window = renderWidget(editor);
            auto* deck = child<CPixmapSwitcher>(editor, dial->x() < 342 ? "leftPixmapSwitcher" : "rightPixmapSwitcher");
            const QImage deckPicture = renderWidget(deck);
            const QPoint corner = dial->geometry().topLeft() + QPoint(1, 1);
            EXPECT_EQ(window.pixel(corner), deckPicture.pixel(corner - deck->pos()));
        }
    }
    saveGalleryImage(QStringLiteral("editors/addon/Spoolard"), renderWidget(editor));
}

// The deck's two-position switches are levers: a click throws one only at the end it does not
// stand at, so its picture must show which end that is.
TEST_F(SpoolardEditorTest, LeverSwitchesShowTheirEndAndAClickAtTheOtherEndThrowsThem)
{
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    struct Case
    {
        const char* lever;
        int element;
        int cell;
    };
    const Case cases[] = {
        {"recordToggleControl", kBackupEffect, kVUTypeCell},
        {"oldNewToggleControl", kEffect, EffectParam::kEffectParam1 + 9},
        {"speedToggleControl", kEffect, EffectParam::kEffectParam1 + 8},
        {"MakeUpToggle", kEffect, EffectParam::kEffectParam1 + 10},
    };
    // The lever's end and the free end of the slot look different; a key looks the same at both.
    const auto standsAt = [](const QImage& picture, bool right) {
        const int y = 2;
        const QRgb lever = picture.pixel(right ? picture.width() * 5 / 6 : picture.width() / 6, y);
        const QRgb slot = picture.pixel(right ? picture.width() / 6 : picture.width() * 5 / 6, y);
        return lever != slot;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lever);
        auto* lever = child<CToggleControl>(editor, c.lever);
        ASSERT_NE(lever, nullptr);
        ASSERT_TRUE(atConsole(c.element, c.cell, 0));
        ASSERT_TRUE(shows([&] { return !lever->getState(); }));
        const QImage off = renderWidget(lever);
        EXPECT_TRUE(standsAt(off, false));
        const int y = lever->height() / 2;
        QTest::mouseClick(lever, Qt::LeftButton, {}, QPoint(lever->width() - 3, y));
        EXPECT_TRUE(consoleHolds(c.element, c.cell, kUnit, 1));
        const QImage on = renderWidget(lever);
        EXPECT_NE(on, off);
        EXPECT_TRUE(standsAt(on, true));
        QTest::mouseClick(lever, Qt::LeftButton, {}, QPoint(2, y));
        EXPECT_TRUE(consoleHolds(c.element, c.cell, kUnit, 0));
        EXPECT_EQ(renderWidget(lever), off);
    }
}

// A two-position lever throws at a click on the half it does not stand in, and only there (as
// any lever switch); that half carries the key's caption, whole, so a click anywhere on the
// caption throws it, from the moment the editor opens on a new tape.
TEST_F(SpoolardEditorTest, ALeverThrowsAtAClickAnywhereOnItsCaptionFromTheStart)
{
    ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectParam1 + 9, 1));
    ASSERT_TRUE(atConsole(kBackupEffect, kVUTypeCell, 0));
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    struct Case
    {
        const char* lever;
        const char* off;
        const char* on;
        int element;
        int cell;
    };
    const Case cases[] = {
        {"recordToggleControl", "SPQrecordOff.png", "SPQrecordOn.png", kBackupEffect, kVUTypeCell},
        {"oldNewToggleControl", "SPQoldNewOff.png", "SPQoldNewOn.png", kEffect, EffectParam::kEffectParam1 + 9},
    };
    // Where a picture's caption lies: the pixels it changes on the same picture without one.
    const auto captionBox = [](const char* name) {
        const TImageSpec* row = CImageLibrary::builtIn().find(QLatin1String(name));
        const TImageSpec bare{row->name, row->kind, row->width, row->height, row->frames, "", row->colour};
        const QImage with = CImageLibrary::draw(*row);
        const QImage without = CImageLibrary::draw(bare);
        QRect box;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lever);
        auto* lever = child<CToggleControl>(editor, c.lever);
        for (int click = 0; click < 2; ++click) {
            const bool on = lever->getState();
            SCOPED_TRACE(on ? "from on" : "from off");
            const QRect caption = captionBox(on ? c.on : c.off);
            ASSERT_TRUE(caption.isValid());
            const int half = lever->width() / 2;
            // Its caption lies in the half a click throws it from.
            if (on)
                EXPECT_LT(caption.right(), half);
            else
                EXPECT_GE(caption.left(), half);
            // A click on the caption's edge nearest the lever.
            QTest::mouseClick(lever, Qt::LeftButton, {}, QPoint(on ? caption.right() : caption.left(), caption.center().y()));
            EXPECT_TRUE(consoleHolds(c.element, c.cell, kUnit, on ? 0 : 1));
            EXPECT_TRUE(shows([&] { return lever->getState() != on; }));
        }
    }
}

// The six deck knobs are captioned on their deck pictures with the generic editor's names, in
// either record state.
TEST_F(SpoolardEditorTest, DeckKnobsAreCaptionedOnTheDeckPicturesWithTheGenericEditorsNames)
{
    Spoolard* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    auto* left = child<CPixmapSwitcher>(editor, "leftPixmapSwitcher");
    auto* right = child<CPixmapSwitcher>(editor, "rightPixmapSwitcher");
    const auto dials = [&](std::initializer_list<const char*> names) {
        std::vector<QWidget*> found;
        for (const char* name : names)
            found.push_back(child<CDial>(editor, name));
        return found;
    };
    for (int recording : {0, 1}) {
        SCOPED_TRACE(recording);
        ASSERT_TRUE(atConsole(kBackupEffect, kVUTypeCell, recording));
        ASSERT_TRUE(shows([&] { return editor->recordState() == recording; }));
        const QImage window = renderWidget(editor);
        const char* leftDeck = recording ? "SPQSwiss78_r_left.png" : "SPQSwiss78_nr_left.png";
        const char* rightDeck = recording ? "SPQSwiss78_r_right.png" : "SPQSwiss78_nr_right.png";
        BackgroundCaptions::expectCaptioned(Spoolard::kEffectType, BackgroundCaptions::background(leftDeck), window,
                                            dials({"farLeftDial", "leftTopDial", "bottomLeftDial"}), left->pos());
        BackgroundCaptions::expectCaptioned(Spoolard::kEffectType, BackgroundCaptions::background(rightDeck), window,
                                            dials({"farRightDial", "rightTopDial", "lowDial"}), right->pos());
    }
}

} // namespace
