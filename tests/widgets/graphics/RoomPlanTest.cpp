// The Pelorum room plan, its mark keys and the wall graph on effect unit 0 of the console
// emulator loaded with the Pelorum (type 62), hosted as its editor will host them ("roomPlan",
// a row of ten "markButton" keys, "WallCharacterGraph"): the model and its binding, what is
// drawn, editing under real mouse and key events whose writes reach the console as one undo
// step per gesture, the position marks shared by every plan, and the gallery. The fades run on
// a manual clock.

#include "tests/support/BindingMembers.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"

#include "effects/EffectTables.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/model/ElementIndex.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "widgets/graphics/common/CPelorumPositionMark.h"
#include "widgets/graphics/roomplan/CPelorumPositionView.h"
#include "widgets/graphics/roomplan/CPositionMarkButton.h"
#include "widgets/graphics/roomplan/CWallCharacterGraph.h"
#include "widgets/graphics/common/GraphicsPictures.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using namespace PelorumGeometry;
using View = CPelorumPositionView;

constexpr int kUnit = 0;
// Parameters are numbered from 0 while the effect's cells hold them 15 further on, so parameter 0
// is cell 15. Both edit() and value() go through here; a raw parameter number passed to the API
// would reach another cell.
constexpr int cellOf(int param) { return param + 15; }
// A wall characteristic within the parameters' ranges, with room for a drag up and right.
constexpr int kWallLevel = 0;
constexpr int kWallCorner = 40;

// Hosts the plan, the wall graph and the mark keys in one window attached to a live console
// emulator. edit() and value() work on the editor's memory, consoleHas() asks the emulator, so a
// test can tell a local change from one that has arrived. The widgets are children of the window,
// which owns them; the pointers here just refer to them.
class RoomPlanTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in the base set-up returns from that function alone, so the failure has
        // to be asked for here before the console, the API or the window is used.
        ConsoleControlTest::SetUp();
        if (HasFatalFailure())
            return;
        // The type is set on the console's side and awaited in the editor's memory. What follows
        // writes Pelorum parameters, so it must not start while the unit still holds another type.
        console().setValueAtConsole(kEffect, kEffectType, kUnit, EffectType::kPelorum);
        ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, kUnit) == EffectType::kPelorum; }));
        setPaletteBackgroundPixmap(window.get(), formPicture());
        view = new View(window.get(), "roomPlan");
        view->setGeometry(0, 0, 322, 322);
        // Installed before the view is attached or shown, so no fade can start on another clock.
        // From here on fades move just when a test advances this one.
        view->setClock(&clock);
        graph = new CWallCharacterGraph(window.get(), "WallCharacterGraph");
        graph->setGeometry(330, 200, 116, 114);
        for (int m = 0; m < View::kMarkCount; ++m) {
            auto* key = new CPositionMarkButton(window.get(), "markButton");
            key->setImage(graphicsPicture(CPositionMarkButton::kStripImage));
            // Two rows of five at a pitch of 26 pixels: key 7 stands in column 2 of row 1, at 330
            // + 52 = 382 and 20 + 26 = 46.
            key->move(330 + (m % 5) * 26, 20 + (m / 5) * 26);
            marks.push_back(key);
        }
        // Attaching comes after all the children exist, since it is the window that is handed over
        // and its widgets are bound from there. The baseline follows it, so its values reach the
        // widgets through the binding.
        api->attach(window.get(), kUnit);
        window->resize(470, 330);
        window->show();
        setBaseline();
        settle();
    }

    // Same size as the window, so the picture covers it without repeating. The frame is drawn one
    // pixel short because drawRect puts its right and bottom lines at x + width and y + height.
    static QPixmap formPicture()
    {
        QPixmap picture(470, 330);
        picture.fill(QColor(38, 40, 52));
        QPainter painter(&picture);
        painter.setPen(QColor(80, 86, 110));
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
        return picture;
    }
    // Writes from the editor's side, as a control would, and so travels towards the console.
    // setValueAtConsole goes the other way and has to be waited for.
    void edit(int param, int value) { api->setValue(kEffect, cellOf(param), kUnit, value, TMemAPIBasic::allCellFlags(), 1); }
    int value(int param) { return api->getValue(kEffect, cellOf(param), kUnit); }
    bool consoleHas(int param, int v) { return consoleHolds(kEffect, cellOf(param), kUnit, v); }
    // One cell holds a whole position: left-right times the base, plus front-rear. With the base
    // of 127 that the unpacking test relies on, 63 and 30 give 63 * 127 + 30 = 8031.
    static int pack(int lr, int fr) { return lr * kPackBase + fr; }
    // The source left of the centre facing front, the listener right of it, automation off,
    // a square room of 20 m, 5.1 speakers.
    void setBaseline()
    {
        edit(View::kAuto, View::kAutoOff);
        edit(View::kAspect, kAspectSquare);
        edit(View::kScale, 160);
        // Source type and modes go back before the positions and headings: in forward mode the
        // view itself turns a heading when the position changes, and would interfere with the
        // values written below.
        edit(View::kSrcType, 1);
        edit(View::kSrcMode, 0);
        edit(View::kLisMode, 0);
        edit(View::kSrcLr, 40);
        edit(View::kSrcFr, 63);
        // 180 is straight ahead, up on the plan, and the angle grows clockwise: 270 faces right,
        // as the heading handle test shows.
        edit(View::kSrcDir, 180);
        edit(View::kLisLr, 86);
        edit(View::kLisFr, 63);
        edit(View::kLisDir, 180);
        edit(View::kIniDir, 180);
        edit(View::kPbMode, 0);
        edit(View::kKey1Frame, 0);
        edit(View::kKey2Frame, 0);
        edit(View::kSmooth, 0);
        // The path's points are stored even though AUTO OFF hides them, so showPath() needs no
        // positions. They form a triangle: the start on the centre line towards the rear, key 1
        // front left and key 2 front right.
        edit(View::kStartPos, pack(63, 30));
        edit(View::kKey1Pos, pack(30, 90));
        edit(View::kKey2Pos, pack(96, 90));
        // Mode 2 gives five speakers, as in the table of the grid test.
        api->setValue(kSceneSurroundMode, 0, 0, 2, TMemAPIBasic::allCellFlags(), 1);
    }
    // The path's movement shown: start, key 1 and key 2.
    void showPath(int pbMode = 0)
    {
        edit(View::kAuto, View::kAutoSource);
        // The two frames must differ from 0 and from each other: equal frames hide key 2, and two
        // zero frames leave the start alone.
        edit(View::kKey1Frame, 100);
        edit(View::kKey2Frame, 200);
        edit(View::kPbMode, pbMode);
    }
    // Works off the queue in several rounds, since handling one event may post another, and then
    // draws the view so that a test reads its state after a paint.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        view->render();
    }
    // Runs the fades to their end.
    void finishFades()
    {
        // advance(0) is one tick of the fade timer without any time passing. A full fade takes
        // sixteen ticks and one more to stop the timer, so 40 is ample, and it keeps a fade that
        // does not end from hanging the test.
        for (int i = 0; i < 40 && view->isFadeTimerRunning(); ++i)
            clock.advance(0);
    }
    void click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        gestures::press(view, at, Qt::LeftButton, modifiers);
        // As Qt reports a release, the button let go is named but is no longer among the buttons
        // held.
        gestures::mouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int steps = 4)
    {
        // The moves divide the way evenly, 60 pixels in 4 steps giving 15, 30, 45 and 60, so the
        // last one already lies on the target and the release adds no movement. The moves name no
        // button of their own but carry the left one as held.
        gestures::press(view, from, Qt::LeftButton, modifiers);
        for (int i = 1; i <= steps; ++i)
            gestures::mouse(view, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton,
                            modifiers);
        gestures::mouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void keyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent straight to the view, so neither focus nor a keyboard grab matters. The modifiers
        // are those of the event itself and are not remembered: a test that holds Control must
        // also pass it with the mouse events that follow.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view, &event);
    }
    void keyRelease(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(view, &event);
    }
    // Selects all five objects with a rubber band over the whole field.
    void selectAll()
    {
        // The path has to be shown first, because the start and the keys are hidden in the
        // baseline and a band is to catch all five.
        showPath();
        settle();
        // The band starts 6 pixels inside the room's corner at 21, 21. A press on the corner
        // itself would hold the room handle and reshape the room instead.
        drag(QPoint(27, 27), QPoint(295, 295));
        settle();
    }
    // Asks the view anew each time, so a test that moves an object and needs its old place must
    // keep a copy from before the move.
    QPoint at(int object) const { return view->pixel(object); }

    // Stands still unless a test advances it, which makes each step of a fade countable.
    TManualApiClock clock;
    View* view = nullptr;
    CWallCharacterGraph* graph = nullptr;
    std::vector<CPositionMarkButton*> marks;
};

// ---- model and binding

TEST_F(RoomPlanTest, BindsOnceAndSavesItsElevenCellsForUndo)
{
    EXPECT_TRUE(view->isBound());
    EXPECT_EQ(view->cellElement(), kEffect);
    QWidget loose;
    // The loose parent on the stack deletes both new widgets at the end of the test.
    expectBindingMembers(View::staticMetaObject, new View(&loose));
    expectBindingMembers(CWallCharacterGraph::staticMetaObject, new CWallCharacterGraph(&loose));
    // findChildren also searches below the direct children, so a notifier left behind anywhere
    // under the widget is counted. That is how a second attach without clean-up would show, with
    // 42 in place of 21.
    const auto notifiers = [](QObject* o) { return o->findChildren<CSimpleNotifier*>().size(); };
    EXPECT_EQ(notifiers(view), 21);
    EXPECT_EQ(notifiers(graph), 2);
    // Attached again, the earlier notifiers go.
    api->attach(window.get(), kUnit);
    EXPECT_EQ(notifiers(view), 21);
    EXPECT_EQ(notifiers(graph), 2);
    std::unique_ptr<QBuffer> snapshot(TMemProxy::snapshotToBuffer(view, 0));
    // The buffer holds changes of one fixed size, so its length gives their number. The view
    // listens through 21 notifiers but saves 11 cells; the others must not be put back by undoing
    // a gesture made here.
    EXPECT_EQ(snapshot->size(), 11 * TMemChange::kStreamSize);
    std::unique_ptr<QBuffer> wall(TMemProxy::snapshotToBuffer(graph, 0));
    EXPECT_EQ(wall->size(), 2 * TMemChange::kStreamSize);
}

TEST_F(RoomPlanTest, TheRoomFollowsTheAspect)
{
    struct Case
    {
        const char* what;
        int aspect;
        QRect room;
        int halfWidth, halfDepth;
    };
    // The longer side stays at 281 pixels about the centre at 161 while the shorter one shrinks to
    // 70. The half sizes are in position units of two pixels and leave a margin to the wall: 63
    // units are 126 pixels of the 140 between centre and wall.
    const Case cases[] = {
        {"square", 30, QRect(21, 21, 281, 281), 63, 63},
        {"wide", 0, QRect(21, 126, 281, 70), 63, 10},
        {"deep", 60, QRect(126, 21, 70, 281), 10, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit(View::kAspect, c.aspect);
        EXPECT_EQ(view->roomRect(), c.room);
        EXPECT_EQ(view->halfWidth(), c.halfWidth);
        EXPECT_EQ(view->halfDepth(), c.halfDepth);
    }
}

TEST_F(RoomPlanTest, AStoredPositionBeyondTheRoomShowsAsAGhostAndStaysStored)
{
    edit(View::kAspect, 0);
    edit(View::kSrcFr, 0);
    // Counted after the test's own edits, so a rise further down could come just from the view
    // writing its limited position back.
    const int received = console().receivedCount();
    settle();
    // The wide room reaches 10 units either side of the middle, so a stored 0 is shown at 63 - 10
    // = 53, its rear limit. The stored value is kept apart and drives the ghost.
    EXPECT_EQ(view->positionFr(View::kSource), 53);
    EXPECT_EQ(view->storedFr(View::kSource), 0);
    EXPECT_EQ(value(View::kSrcFr), 0);
    EXPECT_EQ(view->pixel(View::kSource).y(), pixelY(53));
    EXPECT_EQ(view->ghostPixel(View::kSource).y(), pixelY(0));
    // Nothing is written back.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(console().receivedCount(), received);
    // Across the room it reaches the edge: no ghost.
    edit(View::kSrcFr, 63);
    edit(View::kSrcLr, 0);
    EXPECT_EQ(view->pixel(View::kSource), view->ghostPixel(View::kSource));
}

TEST_F(RoomPlanTest, KeyPositionsArePackedAndShownByTheAutomation)
{
    // 127 * 127 = 16129 unpacks to 127 with no remainder, that is left-right 127 and front-rear 0.
    // A wrong base or swapped halves would show here.
    edit(View::kKey1Pos, 127 * 127);
    showPath();
    EXPECT_EQ(view->positionLr(View::kKey1), 127);
    EXPECT_EQ(view->positionFr(View::kKey1), 0);
    EXPECT_TRUE(view->isShown(View::kStart));
    EXPECT_TRUE(view->isShown(View::kKey1));
    EXPECT_TRUE(view->isShown(View::kKey2));
    // Equal key frames hide key 2; no key frames leave the start alone; AUTO OFF hides all.
    edit(View::kKey2Frame, 100);
    EXPECT_FALSE(view->isShown(View::kKey2));
    edit(View::kKey1Frame, 0);
    edit(View::kKey2Frame, 0);
    EXPECT_TRUE(view->isShown(View::kStart));
    EXPECT_FALSE(view->isShown(View::kKey1));
    edit(View::kAuto, View::kAutoOff);
    EXPECT_FALSE(view->isShown(View::kStart));
}

TEST_F(RoomPlanTest, AForwardHeadingIsTurnedByTheViewOnlyWhileTheConsoleDoesNot)
{
    edit(View::kSrcMode, View::kModeForward);
    struct Case
    {
        const char* what;
        bool online;
        bool present;
        bool turns;
    };
    const Case cases[] = {
        {"offline", false, false, true},
        {"online, console absent", true, false, true},
        {"online with the console present", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two separate states: whether the editor is online, and whether a console is really
        // there. Each case sets both, as they carry over from the case before.
        api->setOnline(c.online);
        if (c.present)
            api->setHardOnline();
        else
            api->setHardOffline();
        // Heading and position return to the same start in each case, or the turn made in the
        // previous one would be counted again.
        edit(View::kSrcDir, 180);
        edit(View::kSrcLr, 40);
        edit(View::kSrcFr, 63);
        for (int lr = 44; lr <= 60; lr += 4)
            edit(View::kSrcLr, lr);
        // The source has moved from 40 to 60 straight to the right, which is heading 270, so a
        // view that turns it brings it above 180. With the console present the view must leave the
        // turning to the console, or both would write the same cell.
        EXPECT_EQ(value(View::kSrcDir) > 180, c.turns) << value(View::kSrcDir);
    }
    api->setOnline(true);
}

// ---- drawing

TEST_F(RoomPlanTest, BeforeTheFirstValueOnlyTheParentsPictureShows)
{
    QWidget form;
    form.resize(340, 340);
    const QPixmap picture = formPicture();
    setPaletteBackgroundPixmap(&form, picture);
    auto* loose = new View(&form, "roomPlan");
    loose->move(6, 4);
    // Both images are brought to one format, since QImage treats images of different formats as
    // unequal even when they look alike.
    const QImage shown = loose->render().toImage().convertToFormat(QImage::Format_RGB32);
    // The piece is cut at the view's own offset of 6, 4, so the test also fails if the background
    // is painted from the parent's corner instead of from behind the view.
    const QImage under = picture.copy(QRect(QPoint(6, 4), loose->size())).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, under);
    EXPECT_FALSE(loose->valuesLoaded());
}

TEST_F(RoomPlanTest, GridAndSpeakersFollowTheScale)
{
    // The widest field the memory holds for the type (its SCALE range) and the narrowest.
    for (int scale : {value(View::kScale), 0}) {
        SCOPED_TRACE(scale);
        edit(View::kScale, scale);
        settle();
        // The expected values come from the shared geometry functions. What is checked is that the
        // view follows them for the scale at hand, not the formulas themselves.
        EXPECT_FLOAT_EQ(view->pixelsPerMetre(), PelorumGeometry::pixelsPerMetre(scale));
        EXPECT_EQ(view->gridLinesLeft(), gridLines(view->pixelsPerMetre()));
        EXPECT_EQ(view->gridLinesRight(), gridLines(view->pixelsPerMetre()));
        EXPECT_EQ(view->speakersAsCircles(), speakersAsCircles(view->pixelsPerMetre()));
    }
    // 5.1: five speakers; 6.1 six; 3-1 four.
    const int counts[] = {5, 4, 5, 6};
    for (int mode = 0; mode < 4; ++mode) {
        api->setValue(kSceneSurroundMode, 0, 0, mode, TMemAPIBasic::allCellFlags(), 1);
        settle();
        EXPECT_EQ(view->speakerCount(), counts[mode]) << mode;
    }
    // A square room draws no dark grid inside the field; a wide one does, above the room.
    edit(View::kScale, 60);
    settle();
    const QImage square = view->render().toImage();
    // The flag serves both scans. It is still false after the first, which lets the second loop
    // start, and each loop stops at the first dark pixel.
    bool dark = false;
    for (int x = 22; x < 300 && !dark; ++x)
        dark = square.pixelColor(x, 60) == QColor(36, 52, 97);
    EXPECT_FALSE(dark);
    // The same row, y = 60, now lies outside the room: at aspect 0 the room covers rows 126 to
    // 195, while the square one covers 21 to 301.
    edit(View::kAspect, 0);
    settle();
    const QImage wide = view->render().toImage();
    for (int x = 22; x < 300 && !dark; ++x)
        dark = wide.pixelColor(x, 60) == QColor(36, 52, 97);
    EXPECT_TRUE(dark);
}

TEST_F(RoomPlanTest, TheInformationBarShowsBearingsAndTheDistance)
{
    // Listener right of the source, both facing front: the source lies 90 degrees left of the
    // listener, the listener 90 right of the source.
    settle();
    // The left end of the bar belongs to the listener and the right end to the source;
    // bearingText(false) reads the left and bearingText(true) the right.
    EXPECT_EQ(view->leftObject(), View::kListener);
    EXPECT_EQ(view->rightObject(), View::kSource);
    EXPECT_EQ(view->bearingText(false), QStringLiteral("-90"));
    EXPECT_EQ(view->bearingText(true), QStringLiteral("90"));
    const int cm = distanceCm(value(View::kScale), 86, 63, 40, 63);
    // Whole centimetres shown as metres with two decimals. The padding matters: 1205 cm must read
    // 12.05 and not 12.5.
    EXPECT_EQ(view->distanceText(), QString::asprintf("%d.%02d", cm / 100, cm % 100));
    // On the same spot: no bearing.
    edit(View::kSrcLr, 86);
    settle();
    EXPECT_EQ(view->bearingText(false), QStringLiteral("---"));
    // Every heading keeps the bearing within -180..179.
    edit(View::kSrcLr, 20);
    // The seam is heading 270: the listener then faces right with the source straight behind it,
    // and the range asks for -180 there rather than 180.
    for (int dir = 0; dir < 360; dir += 15) {
        edit(View::kLisDir, dir);
        settle();
        const int b = view->bearingText(false).toInt();
        EXPECT_GE(b, -180);
        EXPECT_LE(b, 179);
    }
}

TEST_F(RoomPlanTest, FadesRunSixteenStepsOnTheInjectedClock)
{
    // The pointer over a room corner fades the room handles (and diagonals) in.
    gestures::move(view, view->roomRect().topLeft(), Qt::NoButton);
    // The move starts the fade without taking a step; the counter then equals the number of ticks,
    // which the loop follows up to 15.
    EXPECT_EQ(view->fadeState(View::kFadeRoomHandles), View::kFadingIn);
    EXPECT_TRUE(view->isFadeTimerRunning());
    for (int i = 1; i < View::kFadeSteps; ++i) {
        clock.advance(0);
        EXPECT_EQ(view->fadeCounter(View::kFadeRoomHandles), i);
    }
    // The sixteenth tick completes the fade and changes the state.
    clock.advance(0);
    EXPECT_EQ(view->fadeState(View::kFadeRoomHandles), View::kShown);
    // The timer outlives the last step by one tick, the one that finds nothing left to fade and
    // stops it.
    clock.advance(0);
    EXPECT_FALSE(view->isFadeTimerRunning());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(view->fadeState(View::kFadeRoomHandles), View::kFadingOut);
    finishFades();
    EXPECT_EQ(view->fadeState(View::kFadeRoomHandles), View::kHidden);

    // A heading ray fading in is shown at once when its growing end has left the field.
    gestures::move(view, at(View::kListener) + QPoint(0, -15), Qt::NoButton);
    EXPECT_EQ(view->fadeState(View::kFadeListenerRay), View::kFadingIn);
    finishFades();
    EXPECT_EQ(view->fadeState(View::kFadeListenerRay), View::kShown);
    EXPECT_LT(view->fadeCounter(View::kFadeListenerRay), View::kFadeSteps);
}

// ---- editing

TEST_F(RoomPlanTest, DraggingTheSourceBeyondTheRoomWritesTheStoredPosition)
{
    edit(View::kAspect, 0);
    settle();
    const QPoint from = at(View::kSource);
    // 200 pixels down are 100 units, which would take the source from 63 to -37. The drag stops at
    // the end of the parameter's range, 0, and not at the rear of the room, 53.
    drag(from, from + QPoint(0, 200));
    EXPECT_EQ(value(View::kSrcFr), 0);
    EXPECT_EQ(view->positionFr(View::kSource), 53);
    EXPECT_EQ(view->ghostPixel(View::kSource).y(), pixelY(0));
    EXPECT_TRUE(consoleHas(View::kSrcFr, 0));
    // The release must clear the target, or later moves would go on dragging the source.
    EXPECT_EQ(view->dragTarget(), View::kTargetNone);
}

TEST_F(RoomPlanTest, AMoveThatWouldLeaveTheRangeIsShortenedForTheWholeSelection)
{
    edit(View::kSrcLr, 120);
    edit(View::kLisLr, 100);
    settle();
    click(at(View::kSource));
    click(at(View::kListener), Qt::ShiftModifier);
    ASSERT_EQ(view->selectedCount(), 2);
    // A plain click on a selected object drags the whole selection: 30 units right.
    const QPoint from = at(View::kListener);
    drag(from, from + QPoint(60, 0));
    // The listener could go from 100 to 130, but the source at 120 has just 6 units left before
    // 126. Both therefore move by 6, to 126 and 106, and stay 20 apart. Limiting each object by
    // itself would push the group together.
    EXPECT_EQ(value(View::kSrcLr), 126);
    EXPECT_EQ(value(View::kLisLr), 106);
    EXPECT_EQ(value(View::kSrcFr), 63);
    // Shift-click deselects.
    keyPress(Qt::Key_Shift, Qt::ShiftModifier);
    click(at(View::kListener), Qt::ShiftModifier);
    keyRelease(Qt::Key_Shift);
    EXPECT_FALSE(view->isSelected(View::kListener));
    EXPECT_TRUE(view->isSelected(View::kSource));
}

TEST_F(RoomPlanTest, ScalingPassesThroughThePivotAloneAndStopsThereForAGroup)
{
    // The source alone scales about the listener (the pivot): dragged past it, it comes out on
    // the other side.
    edit(View::kSrcLr, 40);
    edit(View::kLisLr, 63);
    settle();
    click(at(View::kSource));
    keyPress(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(view->isScaleMode());
    const QPoint from = at(View::kSource);
    // The source stands 23 units left of the pivot and the pointer goes 35 units right, so it ends
    // 12 beyond the pivot. The factor turns negative and the source changes sides.
    drag(from, from + QPoint(70, 0), Qt::ControlModifier);
    EXPECT_GT(value(View::kSrcLr), 63);
    keyRelease(Qt::Key_Control);

    // Source, start and keys about the listener: a group stops at the pivot.
    setBaseline();
    edit(View::kSrcLr, 30);
    edit(View::kLisLr, 63);
    showPath();
    edit(View::kStartPos, pack(30, 90));
    edit(View::kKey1Pos, pack(30, 100));
    edit(View::kKey2Pos, pack(40, 100));
    settle();
    // The band ends at x = 120. The selected points reach as far as 40, at pixel 115, while the
    // listener stands on the centre at 161 and stays out, which leaves it as the pivot.
    drag(QPoint(27, 27), QPoint(120, 295));
    settle();
    ASSERT_TRUE(view->isSelected(View::kSource));
    ASSERT_FALSE(view->isSelected(View::kListener));
    keyPress(Qt::Key_Control, Qt::ControlModifier);
    const QPoint source = at(View::kSource);
    // 100 units to the right would carry the source, 33 left of the pivot, well past it. For a
    // group the factor stops at 0, so the source ends exactly on the listener at 63, 63.
    drag(source, source + QPoint(200, 0), Qt::ControlModifier);
    keyRelease(Qt::Key_Control);
    EXPECT_EQ(value(View::kSrcLr), 63);
    EXPECT_EQ(value(View::kSrcFr), 63);
}

TEST_F(RoomPlanTest, RotationStopsAtTheLastWholeDegreeThatFits)
{
    // The source right of the listener near the front edge: turning it anticlockwise about the
    // listener would carry it beyond the front.
    edit(View::kLisLr, 63);
    edit(View::kLisFr, 100);
    edit(View::kSrcLr, 100);
    edit(View::kSrcFr, 100);
    settle();
    click(at(View::kSource));
    keyPress(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(view->isRotateMode());
    const QPoint from = at(View::kSource);
    // The pointer ends about 62 degrees round from the start. The radius is 37 units and 26 are
    // left to the front limit of 126, which allows about 44 degrees, since 37 * sin 44 is 25.7.
    // The small steps let the view reach that limit during the drag.
    drag(from, from + QPoint(-10, -120), Qt::AltModifier, 8);
    keyRelease(Qt::Key_Alt);
    EXPECT_LE(value(View::kSrcFr), 126);
    EXPECT_GE(value(View::kSrcFr), 124);
    // Still 37 units from the pivot, within rounding.
    const int du = value(View::kSrcLr) - 63;
    const int dv = value(View::kSrcFr) - 100;
    EXPECT_NEAR(std::hypot(du, dv), 37, 1.5);
}

TEST_F(RoomPlanTest, ModifierKeysChooseTheModeTheLastPressedWins)
{
    click(at(View::kSource));
    keyPress(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(view->isScaleMode());
    // Both keys are down now, and the event's modifiers say so; the order of pressing decides, not
    // a fixed rank.
    keyPress(Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(view->isRotateMode());
    EXPECT_FALSE(view->isScaleMode());
    // Control is still among the modifiers, so letting go of Alt falls back to scaling instead of
    // ending the mode.
    keyRelease(Qt::Key_Alt, Qt::ControlModifier);
    EXPECT_TRUE(view->isScaleMode());
    keyRelease(Qt::Key_Control);
    EXPECT_FALSE(view->isScaleMode());
    // A mouse event finds Control released: the mode goes.
    keyPress(Qt::Key_Control, Qt::ControlModifier);
    gestures::move(view, QPoint(150, 150), Qt::NoButton);
    EXPECT_FALSE(view->isScaleMode());
}

TEST_F(RoomPlanTest, ArrowKeysMoveTheSelectionAndReshapeAHeldRoom)
{
    click(at(View::kSource));
    // Each arrow key moves the selection by one unit, right raising left-right and up raising
    // front-rear, towards the front.
    gestures::key(view, Qt::Key_Right);
    gestures::key(view, Qt::Key_Up);
    EXPECT_EQ(value(View::kSrcLr), 41);
    EXPECT_EQ(value(View::kSrcFr), 64);

    // A held room corner: one ASPECT step per key, and the corner drags no more.
    const QPoint corner = view->roomRect().topRight();
    gestures::press(view, corner);
    ASSERT_EQ(view->dragTarget(), View::kTargetRoomHandle);
    gestures::key(view, Qt::Key_Up);
    EXPECT_EQ(value(View::kAspect), 31);
    // Once a key has changed the aspect, the press no longer drags: the pointer's place no longer
    // matches the corner, and following it would undo the key's step.
    gestures::move(view, corner + QPoint(-60, 0));
    EXPECT_EQ(value(View::kAspect), 31);
    gestures::release(view, corner + QPoint(-60, 0));
    EXPECT_EQ(value(View::kAspect), 31);
    // Without a key the corner reshapes the room: pulled in sideways, deeper than wide.
    const QPoint again = view->roomRect().topRight();
    // The corner is read again because the step to aspect 31 has moved it. The target is given
    // from the centre at 161, 161: 50 pixels across and 100 up.
    drag(again, QPoint(161 + 50, 161 - 100));
    EXPECT_EQ(value(View::kAspect), aspectOfCorner(50, 100));
}

TEST_F(RoomPlanTest, AHeadingHandleAimsTheHeading)
{
    const QPoint listener = at(View::kListener);
    // The handle sits 15 pixels ahead of the listener, which faces up. Dropped 40 pixels to its
    // right, it aims the heading from 180 to 270.
    drag(listener + QPoint(0, -15), listener + QPoint(40, 0));
    EXPECT_EQ(value(View::kLisDir), 270);
    EXPECT_TRUE(consoleHas(View::kLisDir, 270));
    // LIS MODE SRC turns the listener to the source itself: its handle stays but cannot be held.
    edit(View::kLisMode, View::kModeLocked);
    settle();
    // Read after the mode has turned the listener, so the later comparison is with the locked
    // heading and not with the 270 of the drag.
    const int locked = value(View::kLisDir);
    ASSERT_TRUE(view->hasHeadingHandle(View::kListener));
    const QPoint tip = view->headingTriangle(View::kListener).boundingRect().center();
    gestures::press(view, tip);
    // Another object may well be hit at that spot, so the test asks merely that the heading handle
    // is not the one held.
    EXPECT_NE(view->dragTarget(), View::kTargetListenerHeading);
    gestures::move(view, tip + QPoint(0, 40));
    gestures::release(view, tip + QPoint(0, 40));
    EXPECT_EQ(value(View::kLisDir), locked);
}

TEST_F(RoomPlanTest, APathHandleDragsStartAndKeysAndLeavesNothingSelected)
{
    showPath();
    settle();
    // Start to key 1 and key 1 to key 2: one handle for each of the two segments.
    ASSERT_EQ(view->pathHandleCount(), 2);
    gestures::move(view, view->pathHandle(0), Qt::NoButton);
    settle();
    const QPoint handle = view->pathHandle(0);
    drag(handle, handle + QPoint(20, 0));
    // 20 pixels are 10 units. All three points gain 10 in left-right and keep their front-rear, so
    // the path keeps its shape.
    EXPECT_EQ(value(View::kStartPos), pack(73, 30));
    EXPECT_EQ(value(View::kKey1Pos), pack(40, 90));
    EXPECT_EQ(value(View::kKey2Pos), pack(106, 90));
    EXPECT_EQ(view->selectedCount(), 0);
    // LOOP: three segments, three handles; smooth segments keep their handles on the curve.
    edit(View::kPbMode, View::kPlayLoop);
    edit(View::kSmooth, 1);
    settle();
    EXPECT_EQ(view->pathHandleCount(), 3);
}

TEST_F(RoomPlanTest, AHiddenKeyShadowsNoVisibleObject)
{
    // Key 1 stored just beside the source, then hidden: the source is still hit.
    showPath();
    // One unit is two pixels, so the key's centre lies 2 pixels right of the source. The click
    // below falls midway, within reach of both.
    edit(View::kKey1Pos, pack(41, 63));
    settle();
    edit(View::kKey1Frame, 0);
    settle();
    ASSERT_FALSE(view->isShown(View::kKey1));
    click(at(View::kSource) + QPoint(1, 0));
    EXPECT_TRUE(view->isSelected(View::kSource));
}

TEST_F(RoomPlanTest, TheKeyboardIsLetGoWhenAModalBoxOpens)
{
    // The pointer entering takes the keyboard grab, which lets the modifier keys reach the view
    // without a click.
    gestures::move(view, QPoint(150, 150), Qt::NoButton);
    EXPECT_TRUE(view->isMouseInside());
    EXPECT_EQ(QWidget::keyboardGrabber(), view);
    // Qt sends this event to a window when a modal dialog blocks it. Sending it by hand spares the
    // test a running dialog; keeping the grab would take the keys from such a dialog.
    QEvent blocked(QEvent::WindowBlocked);
    QApplication::sendEvent(view, &blocked);
    EXPECT_FALSE(view->isMouseInside());
    EXPECT_NE(QWidget::keyboardGrabber(), view);
}

TEST_F(RoomPlanTest, EachGestureIsOneUndoStepAndModifiersAloneAreNone)
{
    // Undo steps are gathered per gesture with the editor's event filter in place. The filter
    // refers to the shell and the menus, so it is declared last and destroyed first.
    TEditorShell shell(*api);
    TEditorMenus menus(*api, shell);
    TEditorEventFilter events(*api, shell, menus);
    // Counted relative to here, since the fixture's own edits may already have left steps on the
    // stack.
    const size_t steps = api->undoStack().size();
    const QPoint from = at(View::kListener);
    // Six moves write both coordinates again and again, 15 units right and 20 up in all, and still
    // must add a single step.
    drag(from, from + QPoint(30, -40), Qt::NoModifier, 6);
    const int lr = value(View::kLisLr);
    const int fr = value(View::kLisFr);
    ASSERT_NE(lr, 86);
    EXPECT_TRUE(consoleHas(View::kLisLr, lr));
    EXPECT_TRUE(consoleHas(View::kLisFr, fr));
    EXPECT_EQ(api->undoStack().size(), steps + 1);
    keyPress(Qt::Key_Control, Qt::ControlModifier);
    keyRelease(Qt::Key_Control);
    keyPress(Qt::Key_Alt, Qt::AltModifier);
    keyRelease(Qt::Key_Alt);
    EXPECT_EQ(api->undoStack().size(), steps + 1);
    // One undo has to bring back both coordinates, send them to the console and move the view,
    // since all of them hang on the same step.
    api->doUndo();
    EXPECT_EQ(value(View::kLisLr), 86);
    EXPECT_EQ(value(View::kLisFr), 63);
    EXPECT_TRUE(consoleHas(View::kLisLr, 86));
    EXPECT_TRUE(consoleHas(View::kLisFr, 63));
    EXPECT_EQ(view->positionLr(View::kListener), 86);
}

TEST_F(RoomPlanTest, ASourceMovedAtTheConsoleMovesInTheView)
{
    console().setValueAtConsole(kEffect, cellOf(View::kSrcLr), kUnit, 100);
    // The change arrives over the link rather than by a call on the API, so it has to be waited
    // for before the view is read.
    ASSERT_TRUE(shows([&] { return view->positionLr(View::kSource) == 100; }));
    EXPECT_EQ(view->pixel(View::kSource).x(), pixelX(100));
}

// ---- marks

TEST_F(RoomPlanTest, AMarkStoresTheSelectionAndShowsInEveryPlan)
{
    selectAll();
    ASSERT_EQ(view->selectedCount(), 5);
    // Neither attached nor shown: marks come from the one shared store, so a plan hears of them
    // without any binding.
    View other(nullptr, "roomPlan");
    QSignalSpy announced(&CPelorumMarkStore::instance().notifier(), &CPelorumPositionMark::markChanged);
    QSignalSpy seen(&other, &View::markChanged);
    view->setMark(3);
    // One announcement for emptying the mark and one for each of the five points. An empty
    // selection therefore announces once, as mark 4 does below.
    EXPECT_EQ(announced.count(), 6);
    EXPECT_EQ(seen.count(), 6);
    ASSERT_EQ(View::markPointCount(3), 5);
    // Points are stored in object order: source, listener, start, key 1, key 2, each as left-right
    // and front-rear in position units, not pixels. The values are those of the baseline.
    const int expected[5][2] = {{40, 63}, {86, 63}, {63, 30}, {30, 90}, {96, 90}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(View::markPointX(3, i), expected[i][0]) << i;
        EXPECT_EQ(View::markPointY(3, i), expected[i][1]) << i;
    }
    EXPECT_EQ(View::markPointCount(10), 0);
    // A mark or point number out of range answers -1, which no stored position can be; 0 would be
    // a real place.
    EXPECT_EQ(View::markPointX(-1, 0), -1);
    EXPECT_EQ(View::markPointX(3, 5), -1);
    EXPECT_EQ(View::markPointY(3, -1), -1);

    // Nothing selected: the mark empties, announced once.
    click(QPoint(160, 250));
    ASSERT_EQ(view->selectedCount(), 0);
    announced.clear();
    view->setMark(4);
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(View::markPointCount(4), 0);

    // Lit in the other plan it draws black plus signs; highlighted, yellow ones.
    other.setGeometry(0, 0, 322, 322);
    // The second plan needs a size and the values before it can draw. Bound to the same unit, it
    // shows the same room.
    api->attach(&other, kUnit);
    other.lightsOnMark(3);
    const QPoint p(pixelX(86), pixelY(63));
    // The arm of the plus sign is probed 5 pixels beside its centre.
    EXPECT_EQ(other.render().toImage().pixelColor(p + QPoint(5, 0)), QColor(Qt::black));
    other.highlightMark(3);
    EXPECT_TRUE(other.isMarkHighlighted(3));
    EXPECT_EQ(other.render().toImage().pixelColor(p + QPoint(5, 0)), QColor(255, 255, 0));
    // Plain lighting takes the highlight away again, so the two calls set alternative looks and do
    // not add up.
    other.lightsOnMark(3);
    EXPECT_FALSE(other.isMarkHighlighted(3));
    other.lightsOffMark(3);
    EXPECT_FALSE(other.isMarkLit(3));
    // The marks are numbered 0 to 9, so 12 must be ignored without touching another mark.
    other.lightsOnMark(12);
    EXPECT_FALSE(other.isMarkLit(12));
}

TEST_F(RoomPlanTest, MarkKeysShowTheirFourFramesAndTheMap)
{
    CPositionMarkButton* key = marks[0];
    EXPECT_EQ(key->nSubImages(), 4);
    EXPECT_EQ(key->markFrame(), CPositionMarkButton::kNotLit);
    key->setOn(true);
    EXPECT_EQ(key->markFrame(), CPositionMarkButton::kLit);
    // Blinking, the light decides, whatever the on state.
    key->setBlink(true);
    EXPECT_EQ(key->markFrame(), CPositionMarkButton::kNotLit);
    key->setLight(true);
    EXPECT_EQ(key->markFrame(), CPositionMarkButton::kLit);
    key->setBlink(false);
    key->setOn(false);
    // Pressed, the frame is the pressed one of the state.
    gestures::press(key, QPoint(12, 12));
    EXPECT_EQ(key->markFrame(), CPositionMarkButton::kNotLitPressed);
    gestures::release(key, QPoint(12, 12));

    // Points as dots on the map: at most five.
    EXPECT_EQ(CPositionMarkButton::dotAt(0, 126, false), QPoint(4, 4));
    // The map spreads 126 units over 14 pixels, one for each 9, from 4 to 18, with the front at
    // the top. The middle, 63, falls on 4 + 7 = 11, and a pressed key shifts its dots down by one
    // pixel, hence 11, 12 in the next check.
    EXPECT_EQ(CPositionMarkButton::dotAt(126, 0, false), QPoint(18, 18));
    EXPECT_EQ(CPositionMarkButton::dotAt(63, 63, true), QPoint(11, 12));
    for (int i = 0; i < 6; ++i)
        key->setMark(20 * i, 100);
    EXPECT_EQ(key->pointCount(), 5);
    const QImage face = key->currentPicture().toImage();
    // The key may keep its pressed look for a moment after the release, and the dots move with it,
    // so the place is asked for with the look the key has now.
    const QPoint dot = CPositionMarkButton::dotAt(20, 100, key->isPressedLook());
    EXPECT_EQ(face.pixelColor(dot), QColor(Qt::white));
    key->clearMark();
    EXPECT_EQ(key->pointCount(), 0);

    QSignalSpy entered(key, &CPositionMarkButton::mouseEntered);
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(key, &enter);
    QApplication::sendEvent(key, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(key, &leave);
    // Three events, two signals: the second enter in a row changes nothing and is not announced.
    ASSERT_EQ(entered.count(), 2);
    EXPECT_TRUE(entered.at(0).at(0).toBool());
    EXPECT_FALSE(entered.at(1).at(0).toBool());
}

// ---- the wall graph

TEST(WallCharacterGraph, ThePlateauEndsInAnEdgeCutAtThePlotsEnd)
{
    struct Case
    {
        const char* what;
        int level, corner;
        QPoint plateauEnd, edgeEnd;
    };
    // The corner lies at corner + 7 and 107 - level, and the edge falls 3 pixels for every 2
    // across. Level 30 reaches the baseline after 20 pixels, 47 to 67. Level 60 would need 40 from
    // 87, but the plot ends at 108, so after 21 pixels it has dropped 31, from 47 to 78.
    const Case cases[] = {
        {"to the baseline", 30, 40, QPoint(47, 77), QPoint(67, 107)},
        {"cut at the right end", 60, 80, QPoint(87, 47), QPoint(108, 78)},
        {"level 0: no edge", 0, 40, QPoint(47, 107), QPoint(47, 107)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CWallCharacterGraph::TLine line = CWallCharacterGraph::lineOf(c.level, c.corner);
        EXPECT_EQ(line.plateauStart, QPoint(7, c.plateauEnd.y()));
        EXPECT_EQ(line.corner, c.plateauEnd);
        EXPECT_EQ(line.edgeEnd, c.edgeEnd);
    }
}

TEST_F(RoomPlanTest, TheWallGraphDrawsAndDragsItsCorner)
{
    const auto setWall = [&](int level, int corner) {
        api->setValue(kEffect, CWallCharacterGraph::kLevelCell, kUnit, level, TMemAPIBasic::allCellFlags(), 1);
        api->setValue(kEffect, CWallCharacterGraph::kCornerCell, kUnit, corner, TMemAPIBasic::allCellFlags(), 1);
    };
    const auto level = [&] { return api->getValue(kEffect, CWallCharacterGraph::kLevelCell, kUnit); };
    const auto corner = [&] { return api->getValue(kEffect, CWallCharacterGraph::kCornerCell, kUnit); };
    setWall(kWallLevel, kWallCorner);
    // Makes sure the memory has taken both values unchanged, since the positions checked below are
    // worked out from the constants.
    ASSERT_EQ(level(), kWallLevel);
    ASSERT_EQ(corner(), kWallCorner);
    const CWallCharacterGraph::TLine line = graph->line();
    EXPECT_EQ(line.corner, QPoint(kWallCorner + 7, 107 - kWallLevel));
    const QImage drawn = graph->render().toImage();
    // Probed 3 pixels left of the corner, on the plateau, where the line is flat.
    EXPECT_EQ(drawn.pixelColor(line.corner - QPoint(3, 0)), QColor(108, 13, 107));

    // The handle shows while the pointer is over the graph; a drag moves both values.
    QEnterEvent enter(QPointF(line.corner), QPointF(line.corner), QPointF(line.corner));
    QApplication::sendEvent(graph, &enter);
    EXPECT_TRUE(graph->isHovered());
    gestures::press(graph, line.corner);
    ASSERT_TRUE(graph->isDragging());
    gestures::move(graph, line.corner + QPoint(2, -4));
    gestures::move(graph, line.corner + QPoint(5, -10));
    gestures::release(graph, line.corner + QPoint(5, -10));
    EXPECT_FALSE(graph->isDragging());
    // One pixel is one unit: 10 up raises the level by 10, and 5 to the right raises the corner by
    // 5. The intermediate move must not be added on top.
    EXPECT_EQ(level(), kWallLevel + 10);
    EXPECT_EQ(corner(), kWallCorner + 5);
    EXPECT_TRUE(consoleHolds(kEffect, CWallCharacterGraph::kLevelCell, kUnit, kWallLevel + 10));
    EXPECT_TRUE(consoleHolds(kEffect, CWallCharacterGraph::kCornerCell, kUnit, kWallCorner + 5));
    // Another button, or a press beside the handle, drags nothing.
    gestures::press(graph, QPoint(20, 20));
    EXPECT_FALSE(graph->isDragging());
    gestures::press(graph, graph->corner(), Qt::RightButton);
    EXPECT_FALSE(graph->isDragging());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(graph, &leave);
    EXPECT_FALSE(graph->isHovered());
}

// ---- the gallery

TEST_F(RoomPlanTest, GuidesLieUnderTheEntryBelowTheSelection)
{
    // Source and listener on one row: the scale guide of the source runs through the listener,
    // the pivot, which is the entry just below the selected source.
    gestures::move(view, QPoint(160, 250), Qt::NoButton);
    click(at(View::kSource));
    keyPress(Qt::Key_Control, Qt::ControlModifier);
    finishFades();
    ASSERT_EQ(view->fadeState(View::kFadeScaleGuides), View::kShown);
    const QImage plan = view->render().toImage();
    const QColor yellow(255, 255, 0);
    const QPoint listener = at(View::kListener);
    EXPECT_NE(QColor(plan.pixel(listener)), yellow) << "the listener covers the guide";
    // The line goes on beyond the listener. Without this check, the other colour at the listener
    // itself could also mean that the guide ended there.
    EXPECT_EQ(QColor(plan.pixel(listener + QPoint(20, 0))), yellow);
    EXPECT_EQ(QColor(plan.pixel((listener + at(View::kSource)) / 2)), yellow);
    saveGalleryImage(QStringLiteral("graphics/CPelorumPositionView-guide-under-the-listener"), plan);
    keyRelease(Qt::Key_Control);
}

TEST_F(RoomPlanTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("graphics/CPelorumPositionView"), 3);
    gestures::move(view, QPoint(160, 250), Qt::NoButton);
    settle();
    sheet.add(QStringLiteral("square room, pointer inside"), view);
    edit(View::kAspect, 8);
    // Aspect 8 leaves a room too shallow for front-rear 10, so the picture shows the source at the
    // limit together with its ghost.
    edit(View::kSrcFr, 10);
    edit(View::kScale, 60);
    settle();
    sheet.add(QStringLiteral("narrow room, source stored beyond it"), view);
    setBaseline();
    showPath(View::kPlayLoop);
    edit(View::kSmooth, 1);
    settle();
    sheet.add(QStringLiteral("loop path, smoothed, with its handles"), view);
    // This shows the path again in play mode 0, so the loop of the picture before is gone, while
    // the smoothing stays on.
    selectAll();
    keyPress(Qt::Key_Control, Qt::ControlModifier);
    finishFades();
    settle();
    sheet.add(QStringLiteral("all selected, scale guides"), view);
    // Control is still held; Alt, pressed later, takes over and the rotation guides replace those
    // for scaling.
    keyPress(Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    finishFades();
    settle();
    sheet.add(QStringLiteral("rotation guides"), view);
    keyRelease(Qt::Key_Alt);
    keyRelease(Qt::Key_Control);
    view->setMark(1);
    view->highlightMark(1);
    // The mark was set with the source at 40. Moving the source to 20 afterwards pulls the object
    // away from its mark, so both can be seen.
    edit(View::kSrcLr, 20);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    finishFades();
    settle();
    sheet.add(QStringLiteral("mark 1 highlighted, pointer outside"), view);
    EXPECT_FALSE(sheet.save().isEmpty());

    CGallerySheet keys(QStringLiteral("graphics/CPositionMarkButton"), 4);
    keys.setZoom(3);
    CPositionMarkButton* key = marks[1];
    for (int i = 0; i < View::markPointCount(1); ++i)
        key->setMark(View::markPointX(1, i), View::markPointY(1, i));
    // The order is that of the picture strip: the index is compared with markFrame() below, so the
    // names cannot be rearranged freely.
    const char* const frames[] = {"not lit", "lit, pressed", "lit", "not lit, pressed"};
    for (int f = 0; f < 4; ++f) {
        key->setOn(f == 1 || f == 2);
        // The release of the previous frame may leave the pressed look standing for a moment,
        // which would give the wrong frame here.
        ASSERT_TRUE(shows([&] { return !key->isPressedLook(); }));
        key->setOn(f == 1 || f == 2);
        if (f == 1 || f == 3)
            gestures::press(key, QPoint(12, 12));
        // The two pressed frames, 1 and 3, depend on the press just sent; its release is at 30,
        // 30, beyond the 26 pixel pitch of the keys and so outside this one.
        ASSERT_EQ(key->markFrame(), f);
        keys.add(QString::fromLatin1(frames[f]), key->currentPicture().toImage());
        if (f == 1 || f == 3)
            gestures::release(key, QPoint(30, 30));
    }
    EXPECT_FALSE(keys.save().isEmpty());

    CGallerySheet wall(QStringLiteral("graphics/CWallCharacterGraph"), 3);
    wall.setZoom(2);
    api->setValue(kEffect, CWallCharacterGraph::kLevelCell, kUnit, 50, TMemAPIBasic::allCellFlags(), 1);
    api->setValue(kEffect, CWallCharacterGraph::kCornerCell, kUnit, 30, TMemAPIBasic::allCellFlags(), 1);
    wall.add(QStringLiteral("the wall characteristic"), graph->render().toImage());
    QEnterEvent enter(QPointF(graph->corner()), QPointF(graph->corner()), QPointF(graph->corner()));
    QApplication::sendEvent(graph, &enter);
    wall.add(QStringLiteral("hovered"), graph->render().toImage());
    // Pressed without a move, so the picture shows the held handle while level 50 and corner 30
    // stay as they are.
    gestures::press(graph, graph->corner());
    wall.add(QStringLiteral("dragged"), graph->render().toImage());
    gestures::release(graph, graph->corner());
    EXPECT_FALSE(wall.save().isEmpty());
}

// The Shift cursor is the top-left 32 x 32 of its picture, cut, never scaled; the picture here
// comes from the images folder (no image library is referenced).
TEST(RoomPlanPictures, TheShiftCursorIsCutFromItsPictureNotScaled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("images")));
    // Twice the cursor's size in each direction, so that cutting and scaling give different
    // results.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        // The square covers pixels 4 to 11. Halved, it would end at 5, so red at 8, 8 and 11, 11
        // proves a cut. The enclosing block ends the painter before the image is saved.
        painter.fillRect(QRect(4, 4, 8, 8), Qt::red);
    }
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("images/plrm_cur_arw_sft.png"))));
    const QString before = QDir::currentPath();
    // The images folder is looked up from the current directory, so the view must be built while
    // that points to the temporary folder. It is set back at once, before the folder is deleted
    // and before anything else looks up a relative path.
    QDir::setCurrent(folder.path());
    View view;
    QDir::setCurrent(before);

    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QApplication::sendEvent(&view, &shift);
    ASSERT_TRUE(view.isShiftCursor());
    const QImage cursor = view.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    EXPECT_EQ(QColor::fromRgba(cursor.pixel(8, 8)), QColor(Qt::red));
    EXPECT_EQ(QColor::fromRgba(cursor.pixel(11, 11)), QColor(Qt::red));
    // White is the key colour (pixel 16, 0): see-through, as is everything past 17 x 17.
    EXPECT_EQ(qAlpha(cursor.pixel(13, 13)), 0);
    EXPECT_EQ(qAlpha(cursor.pixel(20, 20)), 0);
}

} // namespace
