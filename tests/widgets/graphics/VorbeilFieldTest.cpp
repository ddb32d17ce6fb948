// The Vorbeil motion field and pitch graph on effect unit 0 of the console emulator loaded with
// the Vorbeil (type 63), placed as its editor will place them ("cVorbeilField1" at the form's
// corner, "PitchGraph" at (536, 66)); the test plays the editor's part of calling the model
// (hook-up, and recalculation when a path cell changes). Typed access to the unit's cells, the
// labels and pictures, the binding and its undo records, the handles under real mouse and key
// events with the guide animations on a manual clock, the moving source, and the pitch graph.
// The gallery shows the field at three zoom steps, with its handles, during a drag, and the
// pitch graph.

#include "tests/support/BindingMembers.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"

#include "effects/EffectTables.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "widgets/graphics/common/NullPointerException.h"
#include "widgets/graphics/movingsource/CPitchGraph.h"
#include "widgets/graphics/movingsource/CVorbeilField.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBuffer>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

using namespace VorbeilMaths;

constexpr int kUnit = 0;
constexpr int kSecond = kTimeUnitsPerSecond;
// Speed index 58: 93 km/h.
constexpr int kSpeed93 = 58;
const QColor kCyan(0, 255, 255);

// The lowest row of the column through a point, within 60 pixels below it, that has a colour.
int lastRowOf(const QImage& image, QPoint from, const QColor& colour)
{
    int last = -1;
    for (int y = from.y() + 1; y < std::min(image.height(), from.y() + 60); ++y)
        if (QColor(image.pixel(from.x(), y)) == colour)
            last = y;
    return last;
}

// The editor form's picture: a dark plate with a lighter frame, and a lighter patch where the
// pitch graph sits.
QPixmap formPicture()
{
    QPixmap picture(660, 300);
    picture.fill(QColor(34, 38, 48));
    QPainter painter(&picture);
    painter.setPen(QColor(90, 96, 110));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.fillRect(QRect(CPitchGraph::kEditorPlace, CPitchGraph::kGraphSize), QColor(20, 30, 44));
    return picture;
}

class VorbeilFieldTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        if (HasFatalFailure())
            return;
        console().setValueAtConsole(kEffect, kEffectType, kUnit, EffectType::kVorbeil);
        ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, kUnit) == EffectType::kVorbeil; }));
        setPaletteBackgroundPixmap(window.get(), formPicture());
        field = new CVorbeilField(window.get(), "cVorbeilField1");
        field->setGeometry(0, 0, 286, 282);
        field->setClock(&clock);
        graph = new CPitchGraph(window.get(), "PitchGraph");
        graph->setGeometry(QRect(CPitchGraph::kEditorPlace, CPitchGraph::kGraphSize));
        api->attach(window.get(), kUnit);
        window->resize(660, 300);
        window->show();
        setBaseline();
        hookUp();
    }

    void edit(int param, int value)
    {
        api->setValue(kEffect, VorbeilMaths::Param::cell(param), kUnit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    int value(int param) { return api->getValue(kEffect, VorbeilMaths::Param::cell(param), kUnit); }
    void setTimeReference(int param, int value)
    {
        api->setValue(kSetupTimeReference, param, 0, value, TMemAPIBasic::allCellFlags(), 1);
    }
    // A straight pass from left to right 20 m ahead, at 93 km/h, 5 s either side of the transit.
    void setBaseline()
    {
        setTimeReference(0, 0);
        setTimeReference(TimeReferenceParam::kTimeRefFrames, 0);
        edit(VorbeilMaths::Param::kSpeed, kSpeed93);
        edit(VorbeilMaths::Param::kPitchOn, 1);
        edit(VorbeilMaths::Param::kTransport, 0);
        edit(VorbeilMaths::Param::kVertexX, kVertexOffset);
        edit(VorbeilMaths::Param::kVertexY, kVertexOffset + 200);
        edit(VorbeilMaths::Param::kAngle, kAngleOffset);
        edit(VorbeilMaths::Param::kCurvature, kStraightCode);
        field->setStartTime(5 * kSecond);
        field->setTransitTime(10 * kSecond);
        field->setEndTime(15 * kSecond);
    }
    // The editor's hook-up.
    void hookUp()
    {
        graph->calculatePitch();
        field->calcPoints();
        field->setSpeed();
        graph->calculatePitch();
        field->zoomFitAct();
        field->recalculate();
        graph->calculatePitch();
        settle();
    }
    // The editor's answer to a change of a path cell.
    void followPathCells()
    {
        for (int param : {VorbeilMaths::Param::kVertexX, VorbeilMaths::Param::kVertexY, VorbeilMaths::Param::kAngle, VorbeilMaths::Param::kCurvature, VorbeilMaths::Param::kTransitX,
                          VorbeilMaths::Param::kTransitY}) {
            CSimpleNotifier* notifier = createNotifier(
                api.get(), window.get(), QStringLiteral("FEkEffect/kEffectParam%1").arg(param), kUnit, nullptr);
            QObject::connect(notifier, &CSimpleNotifier::valueChanged, window.get(), [this](int) {
                field->recalculate();
                graph->calculatePitch();
            });
        }
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        field->render();
    }
    void enter()
    {
        const QPointF at(140, 140);
        QEnterEvent event(at, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &event);
    }
    // The pointer over a handle.
    QPoint hover(int handle)
    {
        const QPoint at = field->handlePixel(handle);
        gestures::move(field, at, Qt::NoButton);
        return at;
    }
    QPoint grab(int handle)
    {
        const QPoint at = hover(handle);
        EXPECT_EQ(field->hoveredHandle(), handle);
        gestures::press(field, at);
        return at;
    }
    void finishAnimations()
    {
        clock.advance(CVorbeilField::kAnimationMs + 10);
        field->render();
        field->render();
    }

    TManualApiClock clock;
    CVorbeilField* field = nullptr;
    CPitchGraph* graph = nullptr;
};

// ---- the proxy

TEST_F(VorbeilFieldTest, TheProxyReadsAndWritesTheUnitsCellsTyped)
{
    // The order writes arrive in.
    std::vector<int> written;
    for (int param : {VorbeilMaths::Param::kVertexX, VorbeilMaths::Param::kVertexY, VorbeilMaths::Param::kStartHigh, VorbeilMaths::Param::kStartLow}) {
        CSimpleNotifier* notifier = createNotifier(
            api.get(), window.get(), QStringLiteral("FEkEffect/kEffectParam%1").arg(param), kUnit, nullptr);
        QObject::connect(notifier, &CSimpleNotifier::valueChanged, window.get(),
                         [&written, param](int) { written.push_back(param); });
    }
    settle();

    edit(VorbeilMaths::Param::kVertexX, 3200);
    edit(VorbeilMaths::Param::kVertexY, 3200);
    EXPECT_EQ(field->startPoint(), (TWorldPoint{0, 0}));
    written.clear();
    field->setStartPoint({-12.7, 5.9});
    settle();
    EXPECT_EQ(value(VorbeilMaths::Param::kVertexX), 3187);
    EXPECT_EQ(value(VorbeilMaths::Param::kVertexY), 3205);
    EXPECT_EQ(written, (std::vector<int>{VorbeilMaths::Param::kVertexX, VorbeilMaths::Param::kVertexY}));

    struct Curve
    {
        int code;
        double curvature;
    };
    for (const Curve& c : {Curve{72, std::pow(2.0, -8) / 200}, Curve{56, -std::pow(2.0, -8) / 200}, Curve{64, 0}}) {
        edit(VorbeilMaths::Param::kCurvature, c.code);
        EXPECT_DOUBLE_EQ(field->curvature(), c.curvature) << c.code;
    }
    field->setCurvature(0.0);
    EXPECT_EQ(value(VorbeilMaths::Param::kCurvature), 64);
    field->setCurvature(-0.0025);
    EXPECT_EQ(value(VorbeilMaths::Param::kCurvature), 0);

    edit(VorbeilMaths::Param::kAngle, 0);
    EXPECT_EQ(field->direction(), -180);
    field->setDirection(-90.5);
    EXPECT_EQ(value(VorbeilMaths::Param::kAngle), 89);

    edit(VorbeilMaths::Param::kStartHigh, 0x2001);
    edit(VorbeilMaths::Param::kStartLow, 0x0005);
    EXPECT_EQ(field->startTime(), 0x8004005);
    edit(VorbeilMaths::Param::kStartHigh, 0);
    edit(VorbeilMaths::Param::kStartLow, 0);
    settle();
    written.clear();
    field->setStartTime(0x8004005);
    settle();
    EXPECT_EQ(field->startTime(), 0x8004005);
    EXPECT_EQ(written, (std::vector<int>{VorbeilMaths::Param::kStartLow, VorbeilMaths::Param::kStartHigh}));

    edit(VorbeilMaths::Param::kSpeed, 58);
    EXPECT_EQ(field->speed(), 93);
    edit(VorbeilMaths::Param::kSpeed, 127);
    EXPECT_EQ(field->speed(), 1000);

    EXPECT_EQ(field->unit(), kUnit);
    EXPECT_EQ(field->timeRefFrames(), 0);
    setTimeReference(TimeReferenceParam::kTimeRefFrames, TimeReferenceParam::kFrames25);
    EXPECT_EQ(field->scene().fps, 25);
}

TEST_F(VorbeilFieldTest, AStoredTransitOfZeroReadsFiveMetresAhead)
{
    struct Case
    {
        int x, y;
        TWorldPoint read;
    };
    const Case cases[] = {{0, 0, {0, 50}}, {6400, 6450, {0, 50}}, {6401, 0, {1, 50}}, {6300, 6500, {-100, 100}}};
    for (const Case& c : cases) {
        edit(VorbeilMaths::Param::kTransitX, c.x);
        edit(VorbeilMaths::Param::kTransitY, c.y);
        EXPECT_EQ(field->listenerPoint(), c.read) << c.x << "," << c.y;
    }
}

// ---- the frame

TEST_F(VorbeilFieldTest, LabelsPlacementAirAbsorptionAndPatterns)
{
    EXPECT_EQ(CVorbeilField::directionText(123, 0), "---");
    EXPECT_EQ(CVorbeilField::distanceText(0), "0.0");
    EXPECT_EQ(CVorbeilField::directionText(270, 125), "270");
    EXPECT_EQ(CVorbeilField::distanceText(125), "12.5");

    struct Place
    {
        QSize size;
        QPoint topLeft;
    };
    for (const Place& p : {Place{{10, 10}, {96, 96}}, Place{{11, 11}, {95, 95}}, Place{{9, 7}, {96, 97}}})
        EXPECT_EQ(CVorbeilField::centeredOrigin({100, 100}, p.size), p.topLeft) << p.size.width();
    QImage canvas(200, 200, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPixmap dot(10, 10);
    dot.fill(Qt::white);
    {
        QPainter painter(&canvas);
        CVorbeilField::drawCenteredPixmap(&painter, {100, 100}, dot);
    }
    EXPECT_EQ(canvas.pixel(96, 96), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(95, 95), qRgb(0, 0, 0));
    EXPECT_THROW(CVorbeilField::drawCenteredPixmap(nullptr, {0, 0}, dot), VorbeilHelpers::NullPointerException);

    EXPECT_FALSE(field->setAirAbsorption(101));
    EXPECT_FALSE(field->setAirAbsorption(-1));
    EXPECT_EQ(field->airAbsorption(), 0);
    EXPECT_TRUE(field->setAirAbsorption(100));
    EXPECT_EQ(field->airAbsorption(), 100);

    ASSERT_EQ(field->patternCount(), 11);
    EXPECT_THROW(field->patternPixmap(11), std::invalid_argument);
    EXPECT_THROW(field->patternPixmap(-1), std::invalid_argument);
    EXPECT_EQ(field->patternPixmap(10).size(), QSize(kFieldWidth, kFieldHeight));
    EXPECT_THROW(field->handleRect(4), std::invalid_argument);
    // Handle and point pictures exist for every type and state drawn, and only for those.
    for (int type = kRearHandle; type <= kRotationHandle; ++type)
        for (int state : {0, 1})
            EXPECT_EQ(field->handlePixmap(type, state).size(), QSize(10, 10)) << type << state;
    EXPECT_EQ(field->pointPixmap(0, 0).size(), QSize(11, 11));
    EXPECT_EQ(field->pointPixmap(0, 1).size(), QSize(11, 11));
    const auto message = [](const auto& lookUp) {
        try {
            lookUp();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("nothing thrown");
    };
    for (const auto& wrong : {std::pair{4, 0}, {0, 2}, {-1, 0}})
        EXPECT_EQ(message([&] { field->handlePixmap(wrong.first, wrong.second); }), "Invalid HandleType.");
    for (const auto& wrong : {std::pair{1, 0}, {0, 2}})
        EXPECT_EQ(message([&] { field->pointPixmap(wrong.first, wrong.second); }), "Invalid PointType.");

    // The labels of the pass: the transit 20 m straight ahead.
    EXPECT_EQ(field->model().transitBearing(), 0);
    EXPECT_EQ(field->model().transitDistance(), 200);
    // A null painter costs the paint nothing but itself.
    field->drawLayers(nullptr);
    EXPECT_EQ(field->lastPaint().skippedLayers, 1);
    field->render();
    EXPECT_EQ(field->lastPaint().skippedLayers, 0);
}

TEST_F(VorbeilFieldTest, ScaleLabelAndGroundFollowZoomAndAirAbsorption)
{
    struct Case
    {
        int slider;
        int airAbsorption;
        double label;
        int pattern;
    };
    const Case cases[] = {{0, 0, 1600, 0}, {100, 0, 25, 6}, {100, 100, 25, 10}, {50, 45, 200, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        field->setZoom(c.slider);
        field->setAirAbsorption(c.airAbsorption);
        field->render();
        EXPECT_EQ(field->lastPaint().scaleLabel, c.label);
        EXPECT_EQ(field->lastPaint().pattern, c.pattern);
    }
}

TEST_F(VorbeilFieldTest, BindsFourteenNotifiersOnceAndSavesThePathCells)
{
    QWidget loose;
    expectBindingMembers(CVorbeilField::staticMetaObject, new CVorbeilField(&loose));
    expectBindingMembers(CPitchGraph::staticMetaObject, new CPitchGraph(&loose));
    const auto notifiers = [&] { return field->findChildren<CSimpleNotifier*>().size(); };
    EXPECT_EQ(notifiers(), 14);
    api->attach(window.get(), kUnit);
    api->attach(window.get(), kUnit);
    EXPECT_EQ(notifiers(), 14);
    QBuffer* snapshot = TMemProxy::snapshotToBuffer(field, 0);
    EXPECT_EQ(snapshot->size(), 4 * TMemChange::kStreamSize);
    delete snapshot;
    // The pitch graph watches nothing of its own.
    EXPECT_EQ(graph->findChildren<CSimpleNotifier*>().size(), 0);
}

// ---- the pointer

TEST_F(VorbeilFieldTest, EnteringGrowsTheRingThenShowsRingLineAndHandles)
{
    enter();
    EXPECT_TRUE(field->isInside());
    EXPECT_TRUE(field->isAnimationRunning(CVorbeilField::kRingAnimation));
    clock.advance(75);
    field->render();
    EXPECT_FALSE(field->lastPaint().ring);
    EXPECT_TRUE(field->lastPaint().handles.empty());
    clock.advance(75);
    field->render();
    EXPECT_FALSE(field->isAnimationRunning(CVorbeilField::kRingAnimation));
    field->render();
    EXPECT_TRUE(field->lastPaint().ring);
    EXPECT_EQ(field->lastPaint().ringColour, QColor(33, 155, 57));
    EXPECT_TRUE(field->lastPaint().directionLine);
    EXPECT_EQ(field->lastPaint().handles,
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    // The ring passes through both curvature handles, on the straight path either side.
    const QPoint vertex = field->handlePixel(kOffsetHandle);
    EXPECT_EQ(field->handlePixel(kRearHandle) - vertex, QPoint(-kRingRadius, 0));
    EXPECT_EQ(field->handlePixel(kFrontHandle) - vertex, QPoint(kRingRadius, 0));
    // The ring is 92 pixels across: below the vertex it ends 45 pixels down.
    EXPECT_EQ(lastRowOf(field->render().toImage(), vertex, QColor(33, 155, 57)), vertex.y() + 45);

    // Leaving plays the ring backwards and hides ring and handles.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(field, &leave);
    EXPECT_TRUE(field->isAnimationRunning(CVorbeilField::kRingAnimation));
    finishAnimations();
    EXPECT_FALSE(field->lastPaint().ring);
    EXPECT_TRUE(field->lastPaint().handles.empty());
}

TEST_F(VorbeilFieldTest, HoveringShowsTheGuidesOfTheHandle)
{
    enter();
    finishAnimations();
    hover(kRearHandle);
    EXPECT_TRUE(field->isAnimationRunning(CVorbeilField::kRearArmAnimation));
    EXPECT_TRUE(field->isAnimationRunning(CVorbeilField::kFrontArmAnimation));
    finishAnimations();
    EXPECT_TRUE(field->lastPaint().arms);
    EXPECT_EQ(field->lastPaint().ringColour, QColor(255, 255, 0));
    // From a curvature handle straight onto the offset handle: the arms go, the path is yellow.
    hover(kOffsetHandle);
    finishAnimations();
    EXPECT_FALSE(field->lastPaint().arms);
    EXPECT_EQ(field->lastPaint().pathColour, QColor(255, 255, 0));
    // Off every handle, then onto the rotation handle: its circle.
    gestures::move(field, QPoint(40, 250), Qt::NoButton);
    hover(kRotationHandle);
    EXPECT_TRUE(field->isAnimationRunning(CVorbeilField::kRotationAnimation));
    finishAnimations();
    EXPECT_TRUE(field->lastPaint().rotationCircle);
    // The rotation circle is 47 pixels across, from 23 above the vertex to 23 below it.
    const QPoint vertex = field->handlePixel(kOffsetHandle);
    EXPECT_EQ(lastRowOf(field->render().toImage(), vertex, QColor(255, 255, 0)), vertex.y() + 23);
}

TEST_F(VorbeilFieldTest, PressingTheOffsetHandleShowsOnlyItOnACyanPath)
{
    enter();
    finishAnimations();
    const QPoint at = grab(kOffsetHandle);
    field->render();
    EXPECT_EQ(field->pressedHandle(), kOffsetHandle);
    EXPECT_EQ(field->lastPaint().handles, (std::vector<std::pair<int, int>>{{kOffsetHandle, 1}}));
    EXPECT_EQ(field->lastPaint().pathColour, kCyan);
    EXPECT_FALSE(field->lastPaint().ring);
    EXPECT_FALSE(field->lastPaint().directionLine);
    gestures::release(field, at);
    field->render();
    EXPECT_EQ(field->lastPaint().handles.size(), 4u);

    // A press on no handle drags nothing: all four stay in state 0 and nothing is written.
    const QPoint empty(40, 250);
    gestures::press(field, empty);
    EXPECT_TRUE(field->isDragging());
    gestures::move(field, empty + QPoint(30, -30));
    field->render();
    EXPECT_EQ(field->lastPaint().handles,
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    gestures::release(field, empty + QPoint(30, -30));
    EXPECT_EQ(value(VorbeilMaths::Param::kVertexX), kVertexOffset);
    EXPECT_EQ(value(VorbeilMaths::Param::kVertexY), kVertexOffset + 200);
}

TEST_F(VorbeilFieldTest, AnArrowKeyDuringARotationDragStopsThePointerDragging)
{
    enter();
    finishAnimations();
    const QPoint at = grab(kRotationHandle);
    gestures::key(field, Qt::Key_Right);
    EXPECT_TRUE(field->isKeyNudged());
    EXPECT_EQ(value(VorbeilMaths::Param::kAngle), kAngleOffset + 1);
    gestures::move(field, at + QPoint(40, 10));
    EXPECT_EQ(value(VorbeilMaths::Param::kAngle), kAngleOffset + 1);
    gestures::release(field, at + QPoint(40, 10));
    EXPECT_FALSE(field->isKeyNudged());
    // Without a held handle the keys do nothing.
    gestures::key(field, Qt::Key_Right);
    EXPECT_EQ(value(VorbeilMaths::Param::kAngle), kAngleOffset + 1);

    // A fresh drag turns the path toward the pointer: straight right of the vertex is 90.
    const QPoint vertex = field->handlePixel(kOffsetHandle);
    const QPoint handle = grab(kRotationHandle);
    gestures::move(field, handle + QPoint(5, 0));
    gestures::move(field, QPoint(vertex.x() + 60, vertex.y()));
    gestures::release(field, QPoint(vertex.x() + 60, vertex.y()));
    // 89, not 90: the vertex's pixel row maps back a fraction of a unit above the vertex, and
    // the angle is truncated.
    EXPECT_EQ(value(VorbeilMaths::Param::kAngle), 89 + kAngleOffset);
}

// ---- against the console

TEST_F(VorbeilFieldTest, AVertexChangeAtTheConsoleRedrawsPathAndPitchGraph)
{
    followPathCells();
    settle();
    const std::vector<TPixel> line = field->model().polyline();
    const auto rows = graph->rows();
    // 93 km/h, 5 s before and after the transit 20 m ahead: ratios 1.075 and 0.925.
    EXPECT_EQ(rows.front(), 28);
    EXPECT_EQ(rows.back(), 35);
    // Transit at the middle of the pass.
    EXPECT_EQ(graph->transitColumn(), 51);

    console().setValueAtConsole(kEffect, VorbeilMaths::Param::cell(VorbeilMaths::Param::kVertexY), kUnit, kVertexOffset + 600);
    ASSERT_TRUE(shows([&] { return field->model().polyline() != line; }));
    EXPECT_TRUE(shows([&] { return graph->rows() != rows; }));
    // 60 m ahead the pitch changes less.
    const auto swing = [&](const std::array<int, kPitchColumns>& r) {
        int sum = 0;
        for (int row : r)
            sum += std::abs(row - graph->middleRow());
        return sum;
    };
    EXPECT_LT(swing(graph->rows()), swing(rows));
    EXPECT_EQ(framePathOf(kUnit).points().front().y, 600);
}

TEST_F(VorbeilFieldTest, AHandleDragReachesTheConsoleAndOneUndoRestoresThePath)
{
    TEditorShell shell(*api);
    TEditorMenus menus(*api, shell);
    TEditorEventFilter events(*api, shell, menus);
    enter();
    finishAnimations();
    const size_t steps = api->undoStack().size();
    const QPoint at = grab(kOffsetHandle);
    for (int i = 1; i <= 5; ++i)
        gestures::move(field, at + QPoint(4 * i, -3 * i));
    gestures::release(field, at + QPoint(20, -15));
    const int x = value(VorbeilMaths::Param::kVertexX);
    const int y = value(VorbeilMaths::Param::kVertexY);
    ASSERT_GT(x, kVertexOffset);
    ASSERT_GT(y, kVertexOffset + 200);
    EXPECT_TRUE(consoleHolds(kEffect, VorbeilMaths::Param::cell(VorbeilMaths::Param::kVertexX), kUnit, x));
    EXPECT_TRUE(consoleHolds(kEffect, VorbeilMaths::Param::cell(VorbeilMaths::Param::kVertexY), kUnit, y));
    // The handle follows: the vertex now lies under the release point.
    // One pixel short across: the pixel goes to the world and back through two truncations.
    EXPECT_EQ(field->handlePixel(kOffsetHandle), at + QPoint(19, -15));
    ASSERT_EQ(api->undoStack().size(), steps + 1);
    api->doUndo();
    EXPECT_EQ(value(VorbeilMaths::Param::kVertexX), kVertexOffset);
    EXPECT_EQ(value(VorbeilMaths::Param::kVertexY), kVertexOffset + 200);
    EXPECT_EQ(value(VorbeilMaths::Param::kAngle), kAngleOffset);
    EXPECT_EQ(value(VorbeilMaths::Param::kCurvature), kStraightCode);
    EXPECT_TRUE(consoleHolds(kEffect, VorbeilMaths::Param::cell(VorbeilMaths::Param::kVertexX), kUnit, kVertexOffset));
    EXPECT_TRUE(consoleHolds(kEffect, VorbeilMaths::Param::cell(VorbeilMaths::Param::kVertexY), kUnit, kVertexOffset + 200));

    // A curvature drag bends the path toward the pointer, one undo step too.
    const QPoint front = grab(kFrontHandle);
    gestures::move(field, front + QPoint(0, -12));
    gestures::release(field, front + QPoint(0, -12));
    EXPECT_GT(value(VorbeilMaths::Param::kCurvature), kStraightCode);
    // The first step went to the redo stack when it was undone.
    ASSERT_EQ(api->undoStack().size(), steps + 1);
    api->doUndo();
    EXPECT_EQ(value(VorbeilMaths::Param::kCurvature), kStraightCode);
}

TEST_F(VorbeilFieldTest, TheMovingSourceShowsOnlyOnlineWithARunningTimeReference)
{
    const CFramePath& path = framePathOf(kUnit);
    ASSERT_FALSE(path.empty());
    api->setHardOnline();
    edit(VorbeilMaths::Param::kCurrentFrame, 150);
    field->render();
    ASSERT_TRUE(field->lastPaint().source);
    EXPECT_EQ(field->lastPaint().sourcePixel, QPoint(field->model().toPixel(path.at(150)).x,
                                                     field->model().toPixel(path.at(150)).y));

    // The time reference is the console's own setting.
    console().setValueAtConsole(kSetupTimeReference, 0, 0, kTimeReferenceNoSource);
    ASSERT_TRUE(shows([&] { return field->timeReference() == kTimeReferenceNoSource; }));
    field->render();
    EXPECT_FALSE(field->lastPaint().source);
    console().setValueAtConsole(kSetupTimeReference, 0, 0, 0);
    ASSERT_TRUE(shows([&] { return field->timeReference() == 0; }));
    api->setOnline(false);
    field->render();
    EXPECT_FALSE(field->lastPaint().source);
    api->setOnline(true);
    field->render();
    EXPECT_TRUE(field->lastPaint().source);
    // Online by the user's switch, but the console is gone: nothing moves the source.
    api->setHardOffline();
    ASSERT_TRUE(api->isOnline());
    field->render();
    EXPECT_FALSE(field->lastPaint().source);
    api->setHardOnline();
    field->render();
    EXPECT_TRUE(field->lastPaint().source);

    // Return to zero stands the source on the first point and sets the frame to 0.
    edit(VorbeilMaths::Param::kTransport, kTransportReturn);
    field->render();
    EXPECT_EQ(value(VorbeilMaths::Param::kCurrentFrame), 0);
    EXPECT_EQ(field->lastPaint().sourcePixel,
              QPoint(field->model().toPixel(path.at(0)).x, field->model().toPixel(path.at(0)).y));
    EXPECT_TRUE(consoleHolds(kEffect, VorbeilMaths::Param::cell(VorbeilMaths::Param::kCurrentFrame), kUnit, 0));
}

// ---- the pitch graph

TEST_F(VorbeilFieldTest, PitchGraphDrawsTheCurveAndTheTransitLabel)
{
    const int mid = graph->middleRow();
    EXPECT_EQ(mid, 32);
    // Pitch off: a flat line on the middle row.
    edit(VorbeilMaths::Param::kPitchOn, 0);
    graph->calculatePitch();
    EXPECT_FALSE(graph->pitchOn());
    for (int row : graph->rows())
        EXPECT_EQ(row, mid);
    const QImage flat = graph->render().toImage();
    EXPECT_EQ(flat.pixel(50, mid), qRgb(108, 13, 107));

    // Transit at the end: column 103; the label's three left columns show at x 100-102.
    edit(VorbeilMaths::Param::kPitchOn, 1);
    field->setTransitTime(15 * kSecond);
    field->setTimeCode();
    graph->calculatePitch();
    ASSERT_EQ(graph->transitColumn(), 103);
    const QImage atEnd = graph->render().toImage();
    field->setTransitTime(10 * kSecond);
    field->setTimeCode();
    graph->calculatePitch();
    const QImage inside = graph->render().toImage();
    bool labelShows = false;
    for (int y = 67; y < 76; ++y)
        for (int x = 100; x < 103; ++x)
            labelShows = labelShows || atEnd.pixel(x, y) != inside.pixel(x, y);
    EXPECT_TRUE(labelShows);
    // The ground is the form's picture under the graph.
    EXPECT_EQ(inside.pixel(2, 76), QColor(20, 30, 44).rgb());
}

TEST_F(VorbeilFieldTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("graphics/CVorbeilField"), 3);
    edit(VorbeilMaths::Param::kCurvature, 76);
    edit(VorbeilMaths::Param::kAngle, kAngleOffset + 20);
    field->recalculate();
    field->setAirAbsorption(30);
    for (int slider : {100, 50, 0}) {
        field->setZoom(slider);
        settle();
        sheet.add(QStringLiteral("zoom step %1").arg(field->model().scaleStep()), field);
    }
    field->zoomFitAct();
    enter();
    finishAnimations();
    hover(kFrontHandle);
    finishAnimations();
    sheet.add(QStringLiteral("handles, front curvature hovered"), field);
    const QPoint at = grab(kOffsetHandle);
    gestures::move(field, at + QPoint(15, 10));
    settle();
    sheet.add(QStringLiteral("offset dragged"), field);
    gestures::release(field, at + QPoint(15, 10));
    EXPECT_FALSE(sheet.save().isEmpty());

    graph->calculatePitch();
    CGallerySheet pitch(QStringLiteral("graphics/CPitchGraph"), 2);
    pitch.setZoom(3);
    pitch.add(QStringLiteral("bent pass"), graph);
    edit(VorbeilMaths::Param::kPitchOn, 0);
    graph->calculatePitch();
    pitch.add(QStringLiteral("pitch off"), graph);
    EXPECT_FALSE(pitch.save().isEmpty());
}

// With no picture in the image library or the folder, the field still paints: the ground and
// the scale label are left out.
TEST(VorbeilFieldPictures, PaintsWithoutAnyPicture)
{
    CVorbeilField field;
    field.resize(286, 282);
    EXPECT_EQ(field.patternCount(), 0);
    EXPECT_THROW(field.scaleLabelPixmap(), std::invalid_argument);
    field.setZoom(100);
    field.render();
    EXPECT_EQ(field.lastPaint().pattern, -1);
    EXPECT_EQ(field.lastPaint().scaleLabel, -1);
    EXPECT_EQ(field.lastPaint().skippedLayers, 2);
    CPitchGraph graph;
    graph.calculatePitch();
    graph.render();
}

// The transit label is read from the Vorbeil's own picture folder when the image library does
// not have it (none is referenced here), not from the shared one.
TEST(VorbeilFieldPictures, TheTransitLabelComesFromTheVorbeilFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir root(folder.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("images/Vorbeil")));
    const auto label = [&](const QString& path, const QColor& colour) {
        QImage picture(7, 9, QImage::Format_RGB32);
        picture.fill(Qt::black); // the key colour at (0, 5)
        picture.setPixel(3, 4, colour.rgb());
        return picture.save(root.filePath(path));
    };
    ASSERT_TRUE(label(QStringLiteral("images/vrbl_txt_trn.png"), Qt::red));
    ASSERT_TRUE(label(QStringLiteral("images/Vorbeil/vrbl_txt_trn.png"), Qt::green));
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CPitchGraph graph;
    QDir::setCurrent(before);

    const QImage picture = graph.transitLabel().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(7, 9));
    EXPECT_EQ(QColor::fromRgba(picture.pixel(3, 4)), QColor(Qt::green));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
}

} // namespace
