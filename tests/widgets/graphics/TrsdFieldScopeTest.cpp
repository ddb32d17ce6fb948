// The Turnsonde's field scope on effect unit 0 of the console emulator loaded with the
// Turnsonde (type 64), as its editor will host it ("fieldScope"): binding and the edited set,
// the ellipse, speakers and degree it draws, the play tick, and the handles under real mouse
// and key events, whose writes reach the console as one undo step per gesture. Time runs on a
// manual clock. The gallery shows the scope for each surround mode, a key set and a held
// handle with its guide.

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
#include "widgets/graphics/fieldscope/CTrsdFieldScope.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

using namespace TrsdGeometry;

constexpr int kUnit = 0;
// The baseline image: radius 30 (an axis of 41 pixels drawn), a circle, centred, degree 0.
constexpr int kBaseRadius = 30;
constexpr int kAxis = 41;
// The unit's degree step (an index of 1, 2, 3, 6, 10, 20, 30, 45 ... degrees), to which the
// console snaps the degree.
constexpr int kDegreeStepParam = 2;
constexpr int kStepOf1 = 0;
constexpr int kStepOf45 = 7;

class TrsdFieldScopeTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        if (HasFatalFailure())
            return;
        loadTurnsonde();
        if (HasFatalFailure())
            return;
        setPaletteBackgroundPixmap(window.get(), formPicture());
        scope = new CTrsdFieldScope(window.get(), "fieldScope");
        scope->setGeometry(0, 0, 312, 312);
        scope->setClock(&clock);
        api->attach(window.get(), kUnit);
        window->resize(330, 330);
        window->show();
        setBaseline();
        settle();
    }

    void loadTurnsonde()
    {
        console().setValueAtConsole(kEffect, kEffectType, kUnit, EffectType::kTurnsonde);
        ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, kUnit) == EffectType::kTurnsonde; }));
    }
    // The editor form's picture behind the scope: a dark plate with a lighter border.
    static QPixmap formPicture()
    {
        QPixmap picture(330, 330);
        picture.fill(QColor(46, 49, 56));
        QPainter painter(&picture);
        painter.setPen(QColor(90, 96, 110));
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
        return picture;
    }
    // An edit in the editor: stored, shown and sent to the console.
    void edit(int param, int value)
    {
        api->setValue(kEffect, Param::cell(param), kUnit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    int value(int param) { return api->getValue(kEffect, Param::cell(param), kUnit); }
    void setBaseline()
    {
        edit(kDegreeStepParam, kStepOf1);
        edit(Param::kRotationMode, 0);
        edit(Param::kRunMode, 0);
        edit(Param::kRadius, kBaseRadius);
        edit(Param::kRatio, kCircleRatio);
        edit(Param::kOffsetX, kOffsetCentre);
        edit(Param::kOffsetY, kOffsetCentre);
        edit(Param::kDegree, 0);
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        scope->render();
    }
    // The pointer over a handle's centre (the handles as last painted).
    QPoint hover(int handle)
    {
        scope->render();
        const QPoint at = scope->handleBox(handle).center();
        gestures::move(scope, at, Qt::NoButton);
        return at;
    }
    QPoint grab(int handle)
    {
        const QPoint at = hover(handle);
        EXPECT_TRUE(scope->isHovered(handle)) << handle;
        gestures::press(scope, at);
        return at;
    }
    int notifierCount() const { return int(scope->findChildren<CSimpleNotifier*>().size()); }

    TManualApiClock clock;
    CTrsdFieldScope* scope = nullptr;
};

// ---- binding and what is shown

TEST_F(TrsdFieldScopeTest, ShowsTheEditedSetAndBindsOnceHoweverOftenAttached)
{
    EXPECT_TRUE(scope->isBound());
    EXPECT_EQ(scope->cellElement(), kEffect);
    EXPECT_EQ(scope->channel(), kUnit);
    QWidget loose;
    expectBindingMembers(CTrsdFieldScope::staticMetaObject, new CTrsdFieldScope(&loose));
    EXPECT_EQ(scope->radius(), kBaseRadius + 1);
    EXPECT_EQ(scope->ratio(), kCircleRatio);

    edit(Param::kRadiusKey1, 10);
    edit(Param::kRatioKey1, 3);
    edit(Param::kOffsetXKey1, 0);
    edit(Param::kOffsetYKey1, 126);
    edit(Param::kDegree, 90);
    // A key-1 change while the current set is shown changes nothing and draws nothing.
    settle();
    const int paints = scope->paintCount();
    edit(Param::kRadiusKey1, 12);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(scope->paintCount(), paints);
    EXPECT_EQ(scope->radius(), kBaseRadius + 1);

    // Key 1: its values, and no degree (the line points straight up).
    scope->setEditMode(CTrsdFieldScope::kKey1Set);
    EXPECT_EQ(scope->radius(), 13);
    EXPECT_EQ(scope->ratio(), 3);
    EXPECT_EQ(scope->offsetX(), -63);
    EXPECT_EQ(scope->offsetY(), 63);
    EXPECT_EQ(scope->degree(), 0);
    scope->render();
    EXPECT_EQ(scope->degreeLineEnd().x(), scope->origin().x());
    EXPECT_LT(scope->degreeLineEnd().y(), scope->origin().y());
    scope->setEditMode(CTrsdFieldScope::kCurrentSet);
    EXPECT_EQ(scope->degree(), 90);

    // Attached again and again, it keeps one notifier per parameter: a change reaches it once.
    EXPECT_EQ(notifierCount(), 15);
    api->attach(window.get(), kUnit);
    api->attach(window.get(), kUnit);
    EXPECT_EQ(notifierCount(), 15);
    edit(Param::kRadius, 20);
    EXPECT_EQ(scope->radius(), 21);
}

TEST_F(TrsdFieldScopeTest, TheEllipseAndTheDegreeFollowTheParameters)
{
    struct Case
    {
        const char* what;
        int radius;
        int ratio;
        int degree;
        int rotationMode;
        QSize ellipse;  // drawn size, when checked
        QPoint lineEnd; // from the centre
    };
    const TPointD p49 = ellipsePoint(49, kAxis, 4);
    const QPoint at49(int(p49.x), -int(p49.y));
    const Case cases[] = {
        {"radius 62 draws radius 63", 62, kCircleRatio, 0, 0, QSize(170, 170), QPoint(0, -84)},
        {"degree 90 at the right end", kBaseRadius, kCircleRatio, 90, 0, QSize(84, 84), QPoint(kAxis, 0)},
        {"degree 270 at the left end", kBaseRadius, kCircleRatio, 270, 0, QSize(84, 84), QPoint(-kAxis, 0)},
        {"degree 0 straight above", kBaseRadius, kCircleRatio, 0, 0, QSize(84, 84), QPoint(0, -kAxis)},
        {"CLV on the flattest ellipse: degree 10 at 49", kBaseRadius, 18, 10, 1, QSize(84, 10), at49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit(Param::kRotationMode, c.rotationMode);
        edit(Param::kRadius, c.radius);
        edit(Param::kRatio, c.ratio);
        edit(Param::kDegree, c.degree);
        EXPECT_EQ(scope->radius(), c.radius + 1);
        scope->render();
        EXPECT_EQ(scope->ellipseRect().size(), c.ellipse);
        EXPECT_EQ(scope->degreeLineEnd() - scope->origin(), c.lineEnd);
    }
    // Ratio 0: about ten times taller than wide.
    edit(Param::kRatio, 0);
    edit(Param::kRadius, 62);
    scope->render();
    const QRect tall = scope->ellipseRect();
    EXPECT_NEAR(double(tall.height()) / tall.width(), 10, 1);

    // Hovering the degree button: the line runs 420 pixels from the centre.
    edit(Param::kRotationMode, 0);
    edit(Param::kDegree, 90);
    scope->mOverDegBtnSlot(true);
    scope->render();
    EXPECT_EQ(scope->degreeLineEnd() - scope->origin(), QPoint(420, 0));
}

TEST_F(TrsdFieldScopeTest, SpeakersStandRoundTheImageByTheSurroundMode)
{
    // Five speakers for stereo and 5.1, four for 3-1, six for 6.1, at the layout's angles.
    const int counts[] = {5, 4, 5, 6};
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        scope->setSurrMode(mode);
        scope->render();
        std::vector<int> angles;
        for (const CTrsdFieldScope::TSpeakerIcon& icon : scope->speakerIcons())
            angles.push_back(icon.angle);
        EXPECT_EQ(int(angles.size()), counts[mode]);
        const std::span<const int> layout = speakerLayout(mode);
        EXPECT_EQ(angles, std::vector<int>(layout.begin(), layout.end()));
    }
    // The front speaker straight above the image, on the ellipse 9 pixels out, facing the
    // centre; turned with the degree it stands to the right.
    const auto front = [&] {
        for (const CTrsdFieldScope::TSpeakerIcon& icon : scope->speakerIcons())
            if (icon.angle == 0)
                return icon;
        return CTrsdFieldScope::TSpeakerIcon{-1, {}, -1};
    };
    const QPoint o = scope->origin();
    const double reach = (kBaseRadius + 1) * kScopeScale + 0.5 + 9;
    EXPECT_EQ(front().at, QPoint(o.x() - 12, o.y() - int(reach) - 12));
    EXPECT_EQ(front().frame, 180);
    edit(Param::kDegree, 90);
    scope->render();
    EXPECT_EQ(front().at, QPoint(o.x() + int(reach) - 12, o.y() - 12));
    EXPECT_EQ(front().frame, 270);

    scope->virtSpViewChg(false);
    scope->render();
    EXPECT_TRUE(scope->speakerIcons().empty());
}

TEST_F(TrsdFieldScopeTest, WhilePlayingTheScopeRepaintsOnItsTickNotPerChange)
{
    console().setValueAtConsole(kEffect, Param::cell(Param::kRunMode), kUnit, kRunModePlay);
    ASSERT_TRUE(shows([&] { return scope->isPlaying(); }));
    settle();
    const int paints = scope->paintCount();
    console().setValueAtConsole(kEffect, Param::cell(Param::kRadius), kUnit, 50);
    ASSERT_TRUE(shows([&] { return scope->radius() == 51; }));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(scope->paintCount(), paints);
    clock.advance(CTrsdFieldScope::kPlayRepaintMs);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_GT(scope->paintCount(), paints);

    console().setValueAtConsole(kEffect, Param::cell(Param::kRunMode), kUnit, 0);
    ASSERT_TRUE(shows([&] { return !scope->isPlaying(); }));
}

TEST_F(TrsdFieldScopeTest, ADegreeChangedAtTheConsoleMovesTheDegreePoint)
{
    const QPoint before = scope->handleBox(kHandleDegree).center();
    console().setValueAtConsole(kEffect, Param::cell(Param::kDegree), kUnit, 90);
    ASSERT_TRUE(shows([&] { return scope->degree() == 90; }));
    scope->render();
    EXPECT_EQ(scope->degreeLineEnd() - scope->origin(), QPoint(kAxis, 0));
    EXPECT_EQ(scope->handleBox(kHandleDegree).center(), scope->origin() + QPoint(kAxis / 2, 0));
    EXPECT_NE(scope->handleBox(kHandleDegree).center(), before);
}

TEST_F(TrsdFieldScopeTest, BeforeItIsAttachedOnlyTheParentsPictureShows)
{
    QWidget form;
    form.resize(330, 330);
    const QPixmap picture = formPicture();
    setPaletteBackgroundPixmap(&form, picture);
    auto* loose = new CTrsdFieldScope(&form, "fieldScope");
    loose->move(7, 5);
    EXPECT_EQ(loose->size(), QSize(312, 312));
    const QImage shown = loose->render().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage under =
        picture.copy(QRect(QPoint(7, 5), loose->size())).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, under);
}

// ---- editing

TEST_F(TrsdFieldScopeTest, AWidthDragChoosesTheRatioThatKeepsTheHeight)
{
    struct Case
    {
        const char* what;
        int dx;
        int ratio;
        int radius;
    };
    const Case cases[] = {
        {"40 pixels out: twice as wide", 40, 14, 59},
        {"60 pixels in: the 1:10 limit", -60, 0, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBaseline();
        const QPoint at = grab(kHandleRight);
        ASSERT_EQ(scope->dragKind(), CTrsdFieldScope::kRatioWidthDrag);
        gestures::move(scope, at + QPoint(c.dx / 2, 0));
        gestures::move(scope, at + QPoint(c.dx, 0));
        gestures::release(scope, at + QPoint(c.dx, 0));
        EXPECT_EQ(value(Param::kRatio), c.ratio);
        EXPECT_EQ(value(Param::kRadius), c.radius);
        EXPECT_TRUE(consoleHolds(kEffect, Param::cell(Param::kRatio), kUnit, c.ratio));
        EXPECT_TRUE(consoleHolds(kEffect, Param::cell(Param::kRadius), kUnit, c.radius));
        EXPECT_EQ(scope->dragKind(), CTrsdFieldScope::kNoDrag);
    }
    // Twice as wide, the height kept (radius 60 at 1.0 : 0.5).
    setBaseline();
    const QPoint at = grab(kHandleRight);
    gestures::move(scope, at + QPoint(40, 0));
    gestures::release(scope, at + QPoint(40, 0));
    scope->render();
    EXPECT_EQ(scope->ellipseRect().size(), QSize(162, 82));
}

TEST_F(TrsdFieldScopeTest, OffsetDegreeAndRadiusDragsWriteTheirParameters)
{
    // The offset clamps at the field's edge.
    struct Offset
    {
        const char* what;
        QPoint shift;
        int x;
        int y;
    };
    const Offset offsets[] = {
        {"right and up, beyond the edge", QPoint(100, -100), kMaxOffsetValue, kMaxOffsetValue},
        {"left and down, beyond the edge", QPoint(-100, 100), 0, 0},
        {"a little right", QPoint(8, 0), kOffsetCentre + 6, kOffsetCentre},
    };
    for (const Offset& c : offsets) {
        SCOPED_TRACE(c.what);
        setBaseline();
        const QPoint at = grab(kHandleOffset);
        gestures::move(scope, at + c.shift);
        gestures::release(scope, at + c.shift);
        EXPECT_EQ(value(Param::kOffsetX), c.x);
        EXPECT_EQ(value(Param::kOffsetY), c.y);
    }
    EXPECT_TRUE(consoleHolds(kEffect, Param::cell(Param::kOffsetX), kUnit, kOffsetCentre + 6));

    // The degree snaps to the step; with CLV the pointer's direction goes back along the arc.
    struct Degree
    {
        const char* what;
        int rotationMode;
        int ratio;
        int step;
        QPoint pointer; // from the centre
        int degree;
    };
    const Degree degrees[] = {
        {"21.7 degrees, step 45", 0, kCircleRatio, 45, QPoint(37, -93), 0},
        {"22.4 degrees, step 45", 0, kCircleRatio, 45, QPoint(38, -92), 45},
        {"49.5 degrees, CLV, ratio 18", 1, 18, 1, QPoint(76, -65), 10},
    };
    for (const Degree& c : degrees) {
        SCOPED_TRACE(c.what);
        setBaseline();
        // Turned to the right, the degree handle lies clear of the others.
        edit(Param::kDegree, 90);
        edit(Param::kRotationMode, c.rotationMode);
        edit(Param::kRatio, c.ratio);
        scope->setDegreeStep(c.step);
        edit(kDegreeStepParam, c.step == 45 ? kStepOf45 : kStepOf1);
        grab(kHandleDegree);
        ASSERT_EQ(scope->dragKind(), CTrsdFieldScope::kDegreeDrag);
        const QPoint to = scope->origin() + c.pointer;
        gestures::move(scope, to);
        gestures::release(scope, to);
        EXPECT_EQ(value(Param::kDegree), c.degree);
    }
    scope->setDegreeStep(1);

    // A radius handle dragged straight out sideways leaves the radius; up and out grows it.
    setBaseline();
    const QPoint at = grab(kHandleUpperRight);
    gestures::move(scope, at + QPoint(30, 0));
    EXPECT_EQ(value(Param::kRadius), kBaseRadius);
    gestures::move(scope, at + QPoint(30, -30));
    gestures::release(scope, at + QPoint(30, -30));
    EXPECT_EQ(value(Param::kRadius), kBaseRadius + int(std::sqrt(2.0 * 22 * 22)));

    // The degree handle of a key set is held but drags nothing.
    setBaseline();
    edit(Param::kDegree, 90);
    scope->setEditMode(CTrsdFieldScope::kKey1Set);
    edit(Param::kRadiusKey1, kBaseRadius);
    edit(Param::kRatioKey1, kCircleRatio);
    edit(Param::kOffsetXKey1, kOffsetCentre);
    edit(Param::kOffsetYKey1, kOffsetCentre);
    const QPoint degreeHandle = grab(kHandleDegree);
    EXPECT_TRUE(scope->isPressed(kHandleDegree));
    EXPECT_EQ(scope->dragKind(), CTrsdFieldScope::kNoDrag);
    gestures::release(scope, degreeHandle);
    scope->setEditMode(CTrsdFieldScope::kCurrentSet);
}

TEST_F(TrsdFieldScopeTest, OnlyTheLowestOfOverlappingHandlesIsHovered)
{
    edit(Param::kRadius, 0);
    scope->render();
    hover(kHandleOffset);
    EXPECT_TRUE(scope->isHovered(kHandleUpperRight));
    for (int i = 1; i < kHandleCount; ++i)
        EXPECT_FALSE(scope->isHovered(i)) << i;
}

TEST_F(TrsdFieldScopeTest, ArrowKeysNudgeTheHeldValue)
{
    // A width nudge moves the simulated pointer 7 pixels a press, at most 30 presses.
    QPoint at = grab(kHandleRight);
    for (int i = 1; i <= CTrsdFieldScope::kMostNudges; ++i)
        gestures::key(scope, Qt::Key_Right);
    EXPECT_EQ(scope->nudgeCount(), CTrsdFieldScope::kMostNudges);
    ASSERT_TRUE(consoleHolds(kEffect, Param::cell(Param::kRatio), kUnit, 14));
    const int received = console().receivedCount();
    gestures::key(scope, Qt::Key_Right);
    EXPECT_EQ(scope->nudgeCount(), CTrsdFieldScope::kMostNudges);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(console().receivedCount(), received);
    // After a key the pointer no longer drags until the button is released.
    EXPECT_TRUE(scope->isKeyAdjusted());
    gestures::move(scope, at + QPoint(-60, 0));
    EXPECT_EQ(value(Param::kRatio), 14);
    gestures::release(scope, at + QPoint(-60, 0));
    EXPECT_FALSE(scope->isKeyAdjusted());

    // Radius up and down; offset up and right; degree by the step.
    struct Case
    {
        const char* what;
        int handle;
        int key;
        int param;
        int value;
    };
    const Case cases[] = {
        {"radius up", kHandleUpperRight, Qt::Key_Up, Param::kRadius, kBaseRadius + 1},
        {"radius down", kHandleUpperRight, Qt::Key_Down, Param::kRadius, kBaseRadius - 1},
        {"radius ignores right", kHandleUpperRight, Qt::Key_Right, Param::kRadius, kBaseRadius},
        {"offset up", kHandleOffset, Qt::Key_Up, Param::kOffsetY, kOffsetCentre + 1},
        {"offset left", kHandleOffset, Qt::Key_Left, Param::kOffsetX, kOffsetCentre - 1},
        {"degree down wraps", kHandleDegree, Qt::Key_Down, Param::kDegree, 359},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setBaseline();
        at = grab(c.handle);
        gestures::key(scope, c.key);
        gestures::release(scope, at);
        EXPECT_EQ(value(c.param), c.value);
    }
    // Without a held handle the keys do nothing.
    setBaseline();
    gestures::key(scope, Qt::Key_Up);
    EXPECT_EQ(value(Param::kRadius), kBaseRadius);
}

TEST_F(TrsdFieldScopeTest, AGestureIsOneUndoStepOfTheEditedSet)
{
    TEditorShell shell(*api);
    TEditorMenus menus(*api, shell);
    TEditorEventFilter events(*api, shell, menus);
    const size_t steps = api->undoStack().size();
    const QPoint at = grab(kHandleOffset);
    for (int i = 1; i <= 5; ++i)
        gestures::move(scope, at + QPoint(6 * i, -4 * i));
    gestures::release(scope, at + QPoint(30, -20));
    const int x = value(Param::kOffsetX);
    const int y = value(Param::kOffsetY);
    ASSERT_NE(x, kOffsetCentre);
    EXPECT_TRUE(consoleHolds(kEffect, Param::cell(Param::kOffsetX), kUnit, x));
    EXPECT_TRUE(consoleHolds(kEffect, Param::cell(Param::kOffsetY), kUnit, y));
    ASSERT_EQ(api->undoStack().size(), steps + 1);
    api->doUndo();
    EXPECT_EQ(value(Param::kOffsetX), kOffsetCentre);
    EXPECT_EQ(value(Param::kOffsetY), kOffsetCentre);
    EXPECT_TRUE(consoleHolds(kEffect, Param::cell(Param::kOffsetX), kUnit, kOffsetCentre));
    EXPECT_TRUE(consoleHolds(kEffect, Param::cell(Param::kOffsetY), kUnit, kOffsetCentre));
    EXPECT_EQ(scope->offsetX(), 0);

    // A key set's gesture records that set's four cells.
    scope->setEditMode(CTrsdFieldScope::kKey2Set);
    edit(Param::kRadiusKey2, kBaseRadius);
    QBuffer* snapshot = TMemProxy::snapshotToBuffer(scope, 0);
    EXPECT_EQ(snapshot->size(), 4 * TMemChange::kStreamSize);
    delete snapshot;
}

TEST_F(TrsdFieldScopeTest, LeavingInTheMiddleOfADragEndsIt)
{
    const QPoint at = grab(kHandleOffset);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(scope, &leave);
    EXPECT_EQ(scope->dragKind(), CTrsdFieldScope::kNoDrag);
    // Back over the field without a button: nothing is dragged.
    gestures::move(scope, at + QPoint(30, 30), Qt::NoButton);
    gestures::release(scope, at + QPoint(30, 30));
    EXPECT_EQ(value(Param::kOffsetX), kOffsetCentre);
}

TEST_F(TrsdFieldScopeTest, GuidesGrowOnAHandleAndShrinkWhenThePointerLeavesIt)
{
    hover(kHandleRight);
    EXPECT_TRUE(scope->isGuideRunning(CTrsdFieldScope::kWidthGuides));
    clock.advance(CTrsdFieldScope::kGuideMs);
    scope->render();
    EXPECT_FALSE(scope->isGuideRunning(CTrsdFieldScope::kWidthGuides));
    gestures::move(scope, QPoint(158, 60), Qt::NoButton);
    EXPECT_FALSE(scope->isHovered(kHandleRight));
    EXPECT_TRUE(scope->isGuideRunning(CTrsdFieldScope::kWidthGuides));
    clock.advance(CTrsdFieldScope::kGuideMs);
    scope->render();
    EXPECT_FALSE(scope->isGuideRunning(CTrsdFieldScope::kWidthGuides));

    // The degree guide runs only for the current set.
    hover(kHandleDegree);
    EXPECT_TRUE(scope->isGuideRunning(CTrsdFieldScope::kDegreeGuide));
}

TEST_F(TrsdFieldScopeTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("graphics/CTrsdFieldScope"), 4);
    edit(Param::kRatio, 12);
    edit(Param::kDegree, 30);
    edit(Param::kOffsetX, 75);
    const char* const modes[] = {"stereo", "3-1", "5.1", "6.1"};
    for (int mode = 0; mode < 4; ++mode) {
        scope->setSurrMode(mode);
        settle();
        sheet.add(QStringLiteral("surround mode %1 (%2)").arg(mode).arg(QLatin1String(modes[mode])), scope);
    }
    scope->setSurrMode(2);
    edit(Param::kRadiusKey1, 45);
    edit(Param::kRatioKey1, 5);
    edit(Param::kOffsetXKey1, 40);
    edit(Param::kOffsetYKey1, 90);
    scope->setEditMode(CTrsdFieldScope::kKey1Set);
    settle();
    sheet.add(QStringLiteral("key 1 edited"), scope);
    scope->setEditMode(CTrsdFieldScope::kCurrentSet);
    const QPoint at = grab(kHandleRight);
    gestures::move(scope, at + QPoint(12, 0));
    clock.advance(CTrsdFieldScope::kGuideMs);
    settle();
    sheet.add(QStringLiteral("width handle held, its guide"), scope);
    gestures::release(scope, at + QPoint(12, 0));
    hover(kHandleUpperLeft);
    clock.advance(CTrsdFieldScope::kGuideMs / 2);
    settle();
    sheet.add(QStringLiteral("radius guides growing"), scope);
    gestures::move(scope, QPoint(158, 60), Qt::NoButton);
    clock.advance(CTrsdFieldScope::kGuideMs);
    scope->mOverDegBtnSlot(true);
    settle();
    sheet.add(QStringLiteral("degree button hovered"), scope);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
