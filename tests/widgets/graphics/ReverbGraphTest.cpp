// The reverb graph on an effect unit of the console emulator loaded with an add-on reverb (hall
// 58, room 59, plate 60), hosted as its editor form will host it: on the zoom grid whose
// picture it inherits, at 504 x 372, bound by "FEkEffect/". Binding of the ten knobs, zoom and
// its fits, the knobs' places and usability, drags with real mouse events that reach the
// console (one undo step each), the console's changes, the pixels of the slices and the guide,
// and a graph without pictures. The gallery shows hall, room and plate at their fitted zoom, a
// held knob and an unusable one.

#include "tests/support/BindingMembers.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"

#include "effects/EffectTables.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/reverb/CReverbGraph.h"
#include "widgets/graphics/reverb/ReverbKnob.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QFont>
#include <QImage>
#include <QSignalSpy>

#include <array>
#include <cmath>

namespace {

using namespace ReverbCode;

constexpr int kUnit = 1;
constexpr int kAmbraRoom = EffectType::kAmbraHall + 1;
// The unit's parameters: kEffectParam1-10.
constexpr int kTimeParam = 16;
constexpr int kInitialDelayParam = 17;
constexpr int kDiffusionParam = 20;
constexpr int kRoomSizeParam = 21;
constexpr int kDelayParam = 22;
constexpr int kHighPassParam = 24;
constexpr int kLowPassParam = 25;
// kEffectParam1-10 as the console stores them: time index, initial delay (tenths of a
// millisecond), high ratio - 1, low ratio - 1, diffusion, room size, delay, low frequency - 1, high-pass,
// low-pass - 34.
constexpr std::array<int, 10> kKnownHall = {17, 0, 7, 11, 10, 30, 51, 31, 0, 9};
constexpr std::array<int, 10> kWarmRoom = {2, 0, 6, 9, 9, 19, 26, 31, 8, 16};
constexpr std::array<int, 10> kPlate1 = {25, 0, 3, 6, 10, 15, 0, 31, 15, 13};
constexpr const char* kGridImages = "ReverbGrid1.png;ReverbGrid2.png;ReverbGrid3.png;ReverbGrid4.png;ReverbGrid5.png;"
                                    "ReverbGrid6.png;ReverbGrid7.png;ReverbGrid8.png;ReverbGrid9.png";

// The editor form's frame of the graph: the zoom grid, whose palette picture the graph
// inherits, follows the graph's zoom.
CReverbGraph* hostGraph(QWidget* parent, CReverbGraph::revType type, bool grid = true)
{
    auto* switcher = new CPixmapSwitcher(parent, "Graph");
    switcher->setGeometry(0, 0, CReverbGraph::kFormSize.width(), CReverbGraph::kFormSize.height());
    switcher->setUsesPalleteBitmap(true);
    switcher->setnSubImages(1);
    switcher->setPathPrefix(QStringLiteral("images/"));
    if (grid)
        switcher->setImageList(QString::fromLatin1(kGridImages));
    auto* graph = new CReverbGraph(switcher, "ReverbGraph");
    graph->setGeometry(0, 0, CReverbGraph::kFormSize.width(), CReverbGraph::kFormSize.height());
    graph->setBackgroundOrigin(EBackgroundOrigin::kAncestorOrigin);
    graph->setReverbType(type);
    graph->setNamedAddress(QString::fromLatin1(CReverbGraph::kNamedAddress));
    QObject::connect(graph, &CReverbGraph::zoomUpdated, switcher, &CPixmapSwitcher::setCurrentImage);
    switcher->setCurrentImage(graph->zoomLevel());
    return graph;
}

class ReverbGraphTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        if (HasFatalFailure())
            return;
        loadReverb(kUnit, EffectType::kAmbraHall);
        if (HasFatalFailure())
            return;
        window->setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
        window->resize(CReverbGraph::kFormSize);
        graph = hostGraph(window.get(), CReverbGraph::Large_Hall);
        api->attach(window.get(), kUnit);
        window->show();
        // A known hall: the large hall's settings, but 2.0 s and no initial delay.
        setUnit(kUnit, kKnownHall);
        ASSERT_TRUE(consoleHolds(kEffect, kLowPassParam, kUnit, kKnownHall.back()));
        QCoreApplication::processEvents();
    }

    // Raw values of kEffectParam1-10 written to a unit as a recall would.
    void setUnit(int unit, const std::array<int, 10>& raw)
    {
        for (size_t i = 0; i < raw.size(); ++i)
            edit(kTimeParam + int(i), raw[i], unit);
    }
    void loadReverb(int unit, int type)
    {
        console().setValueAtConsole(kEffect, kEffectType, uint32_t(unit), type);
        ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, unit) == type; }));
    }
    // An edit in the editor: stored, shown at once, and sent to the console.
    void edit(int param, int value, int unit = kUnit)
    {
        api->setValue(kEffect, param, unit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    int value(int param, int unit = kUnit) { return api->getValue(kEffect, param, unit); }
    ReverbKnob* knob(int code) const { return graph->knob(code); }
    // A point inside a knob, clear of its edges.
    QPoint grip(int code) const { return knob(code)->knobRect().topLeft() + QPoint(5, 4); }
    // The events a settled GUI thread has handled.
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    CReverbGraph* graph = nullptr;
};

// ---- binding

TEST_F(ReverbGraphTest, KnobsBindToTheUnitsFirstTenParametersWithTheCataloguesRanges)
{
    EXPECT_TRUE(graph->isBound());
    EXPECT_EQ(graph->numDefaultKind(), 0);
    EXPECT_FALSE(graph->undoEnable());
    ASSERT_EQ(graph->knobs().size(), 10u);
    const char* const names[] = {"ReverbTineKnob",      "ReverbInitialDelayKnob", "ReverbHiRatioKnob", "ReverbLowRatioKnob",
                                 "ReverbDiffusionKnob", "ReverbRoomSizeKnob",     "ReverbDelayKnob",   "ReverbLowFreqKnob",
                                 "ReverbHPFKnob",       "ReverbLPFKnob"};
    // The cells span exactly the knobs' display ranges, so a knob's place maps onto them one to
    // one.
    const int rawMaxima[] = {69, 1250, 9, 13, 10, 31, 63, 58, 52, 26};
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const ReverbKnob* k = graph->knobs()[size_t(i - 1)];
        EXPECT_EQ(k->objectName(), QString::fromLatin1(names[i - 1]));
        EXPECT_EQ(k->parent(), graph);
        EXPECT_EQ(k->namedAddress(), QStringLiteral("FEkEffect/kEffectParam%1").arg(i));
        EXPECT_EQ(k->cellElement(), kEffect);
        EXPECT_EQ(k->parameter(), 15 + i);
        EXPECT_EQ(k->channel(), kUnit);
        EXPECT_EQ(k->rawMinimum(), api->getMin(kEffect, 15 + i, kUnit));
        EXPECT_EQ(k->rawMaximum(), api->getMax(kEffect, 15 + i, kUnit));
        EXPECT_EQ(k->rawMinimum(), 0);
        EXPECT_EQ(k->rawMaximum(), rawMaxima[i - 1]);
        EXPECT_TRUE(k->undoEnable());
        EXPECT_EQ(k->numDefaultKind(), 1);
    }
    // What the console holds is what the knobs show, through their raw-to-display rules.
    EXPECT_EQ(knob(kTime)->displayValue(), 17);
    EXPECT_EQ(graph->model().timeIndex(), 17);
    EXPECT_EQ(knob(kLowPass)->displayValue(), value(kLowPassParam) + 34);
    EXPECT_EQ(knob(kHighRatio)->displayValue(), value(18) + 1);
    EXPECT_EQ(graph->property("reverbType").value<CReverbGraph::revType>(), CReverbGraph::Large_Hall);

    QWidget loose;
    auto* looseGraph = new CReverbGraph(&loose);
    expectBindingMembers(CReverbGraph::staticMetaObject, looseGraph);
    expectBindingMembers(ReverbKnob::staticMetaObject, looseGraph->knobs().front());
}

TEST_F(ReverbGraphTest, ATimeChangeAtTheConsoleMovesTheTimeKnobAndReshapesTheSlices)
{
    graph->setZoom(5);
    graph->render();
    const QRect before = knob(kTime)->knobRect();
    const QPolygon slice = graph->slicePolygon(CReverbGraph::k1kHz);
    // 2.0 s across the 5 s span: 112 of the track's 280 pixels.
    EXPECT_EQ(before.left(), 36 + 112);

    console().setValueAtConsole(kEffect, kTimeParam, kUnit, 27); // 3.0 s
    ASSERT_TRUE(shows([&] { return knob(kTime)->displayValue() == 27; }));
    EXPECT_EQ(graph->model().timeIndex(), 27);
    EXPECT_EQ(knob(kTime)->knobRect().left(), 36 + 168);
    graph->render();
    const QPolygon longer = graph->slicePolygon(CReverbGraph::k1kHz);
    // Once both have built up, the longer decay stands higher (or both lie on the floor).
    EXPECT_EQ(longer[0], slice[0]);
    int higher = 0;
    for (int i = 40; i < longer.size(); ++i) {
        EXPECT_LE(longer[i].y(), slice[i].y()) << i;
        higher += longer[i].y() < slice[i].y();
    }
    EXPECT_GT(higher, 100);
}

// Attached again and again (a form re-attached to its unit), each knob still hears one change
// once.
TEST_F(ReverbGraphTest, RepeatedRegistrationKeepsOneObserverPerKnob)
{
    for (int i = 0; i < 3; ++i)
        api->attach(window.get(), kUnit);
    settle();
    const int refreshes = knob(kTime)->refreshCount();
    console().setValueAtConsole(kEffect, kTimeParam, kUnit, 20);
    ASSERT_TRUE(shows([&] { return knob(kTime)->displayValue() == 20; }));
    settle();
    EXPECT_EQ(knob(kTime)->refreshCount(), refreshes + 1);

    // Attached at another unit, the knobs let go of this one.
    loadReverb(2, EffectType::kAmbraHall);
    api->attach(window.get(), 2);
    EXPECT_EQ(knob(kTime)->channel(), 2);
    const int atOther = knob(kTime)->refreshCount();
    console().setValueAtConsole(kEffect, kTimeParam, kUnit, 22);
    ASSERT_TRUE(shows([&] { return value(kTimeParam) == 22; }));
    settle();
    EXPECT_EQ(knob(kTime)->refreshCount(), atOther);
}

// A refresh that brings the value a knob shows does not reach the graph: no zoom fit.
TEST_F(ReverbGraphTest, ARefreshOfTheShownValueDoesNotReachTheGraph)
{
    graph->setAutoZoom(true);
    graph->setZoom(8);
    knob(kTime)->reloadMemoryAPIValues();
    EXPECT_EQ(graph->zoomLevel(), 8);
    edit(kTimeParam, 18);
    EXPECT_EQ(graph->zoomLevel(), 3); // 2.1 s fits 3 s less 5 %
}

// ---- zoom

TEST_F(ReverbGraphTest, SetZoomKeepsItsLevelsAndAnnouncesEveryChange)
{
    QSignalSpy zoomed(graph, &CReverbGraph::zoomUpdated);
    struct Case
    {
        const char* what;
        int level;
        int shown;
        QList<int> emitted;
    };
    graph->setZoom(8);
    zoomed.clear();
    const Case cases[] = {
        {"above the last level, at the last level", 12, 8, {8}},
        {"the current level", 8, 8, {}},
        {"below the first", -3, 0, {0}},
        {"a level", 6, 6, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zoomed.clear();
        graph->setZoom(c.level);
        EXPECT_EQ(graph->zoomLevel(), c.shown);
        EXPECT_EQ(graph->model().timeSpan(), CReverbGraph::kZoomSpans[size_t(c.shown)]);
        QList<int> emitted;
        for (const QList<QVariant>& signal : zoomed)
            emitted << signal.at(0).toInt();
        EXPECT_EQ(emitted, c.emitted);
    }
}

TEST_F(ReverbGraphTest, AutoZoomFitsTheDecayLessFivePercentOfTheSpan)
{
    graph->setAutoZoom(true);
    struct Case
    {
        const char* what;
        int decayClass;
        int time;
        int roomSize;
        int initialDelay;
        int level;
    };
    const Case cases[] = {
        {"3.7 s and 100 ms: exactly 3800 ms is not inside 4 s less 5 %", 0, 34, 30, 1000, 5},
        {"3.6 s and 100 ms", 0, 33, 30, 1000, 4},
        {"0.3 s: half a second", 0, 0, 30, 0, 0},
        {"a 30 s plate in the largest room: beyond 47.5 s", 2, 69, 31, 1250, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graph->setKnobValue(kDecayClass, float(c.decayClass));
        graph->setKnobValue(kRoomSize, float(c.roomSize));
        graph->setKnobValue(kInitialDelay, float(c.initialDelay));
        graph->setKnobValue(kTime, float(c.time));
        EXPECT_EQ(graph->zoomLevel(), c.level);
    }
    // With auto zoom off, a time change leaves the zoom.
    graph->setAutoZoom(false);
    graph->setKnobValue(kTime, 10);
    EXPECT_EQ(graph->zoomLevel(), 8);
}

TEST_F(ReverbGraphTest, ATypeChangeFitsTheZoomUnlessAKnobIsHeld)
{
    // A new graph ends its presets with the hall's decay class: fitted to 2920 ms, level 4.
    QWidget loose;
    CReverbGraph fresh(&loose);
    EXPECT_EQ(fresh.zoomLevel(), 4);
    EXPECT_FALSE(fresh.autoZoom());
    EXPECT_EQ(fresh.model().totalTime(), 2920);
    EXPECT_EQ(fresh.knob(kTime)->displayValue(), 26);
    EXPECT_EQ(fresh.knob(kLowPass)->displayValue(), 43);

    // The warm room's presets: 0.5 s in its reference room, level 1, even with auto zoom off.
    fresh.setReverbType(CReverbGraph::Warm_Room);
    EXPECT_EQ(fresh.model().decayClass(), 1);
    EXPECT_EQ(fresh.zoomLevel(), 1);
    EXPECT_EQ(fresh.knob(kHighPass)->displayValue(), 8);
    // Set again, the type does not bring its presets back.
    fresh.setKnobValue(kTime, 30);
    fresh.setReverbType(CReverbGraph::Warm_Room);
    EXPECT_EQ(fresh.model().timeIndex(), 30);

    // While a knob is held a type change fits nothing.
    fresh.resize(CReverbGraph::kFormSize);
    const QPoint at = fresh.knob(kDiffusion)->knobRect().topLeft() + QPoint(5, 4);
    gestures::press(&fresh, at);
    ASSERT_TRUE(fresh.isDragging());
    fresh.setReverbType(CReverbGraph::Plate_1);
    EXPECT_EQ(fresh.zoomLevel(), 1);
    gestures::release(&fresh, at);
    EXPECT_FALSE(fresh.isDragging());
}

TEST_F(ReverbGraphTest, FitZoomToUnitReadsTheUnitWhateverTheAutoZoom)
{
    graph->setZoom(8);
    EXPECT_FALSE(graph->autoZoom());
    edit(kTimeParam, 7); // 1.0 s
    EXPECT_EQ(graph->zoomLevel(), 8);
    QSignalSpy zoomed(graph, &CReverbGraph::zoomUpdated);
    graph->fitZoomToUnit(kUnit);
    EXPECT_EQ(graph->zoomLevel(), 2);
    EXPECT_EQ(zoomed.count(), 1);
    graph->fitZoomToUnit(kUnit);
    EXPECT_EQ(zoomed.count(), 1);
    // The initial delay comes through the knob's own scale, as the knob shows it.
    edit(kInitialDelayParam, knob(kInitialDelay)->rawMaximum());
    graph->fitZoomToUnit(kUnit);
    EXPECT_EQ(graph->model().initialDelay(), 1250);
    EXPECT_EQ(knob(kInitialDelay)->displayValue(), 1250);
}

TEST_F(ReverbGraphTest, DiffusionColoursTheSlicesFromItsRampsEnds)
{
    struct Case
    {
        const char* what;
        float diffusion;
        int entry;
    };
    const Case cases[] = {{"below the ramp", -4, 0}, {"above it", 15, 10}, {"within", 6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graph->setKnobValue(kDiffusion, c.diffusion);
        for (int s = 0; s < CReverbGraph::kSlices; ++s) {
            EXPECT_EQ(graph->sliceFill(s), toQColor(ReverbColours::kDecayFill[size_t(s)][size_t(c.entry)]));
            EXPECT_EQ(graph->sliceLine(s), toQColor(ReverbColours::kDecayLineSet[size_t(s)]));
        }
    }
}

// ---- knobs

TEST_F(ReverbGraphTest, KnobsSitWhereTheirValuesLie)
{
    struct Case
    {
        const char* what;
        int code;
        float value;
        QPoint corner;
    };
    const Case cases[] = {
        {"low-pass at 1 kHz", kLowPass, 34, {50, 39}},
        {"low-pass at 20 kHz", kLowPass, 60, {90, 0}},
        {"high-pass at 20 Hz", kHighPass, 0, {36, 125}},
        {"low frequency at 22 Hz", kLowFrequency, 1, {321, 292}},
        {"diffusion at the middle", kDiffusion, 5, {266, 122}},
        {"initial delay of 125 ms, a quarter of its track", kInitialDelay, 1250, {106, 331}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        knob(c.code)->setDisplayValue(int(c.value));
        graph->setKnobValue(c.code, c.value);
        EXPECT_EQ(knob(c.code)->knobRect().topLeft(), c.corner);
    }
    // A decay longer than the span puts the time knob at its track's end.
    graph->setZoom(0);
    EXPECT_EQ(knob(kTime)->knobRect().topLeft(), QPoint(316, 317));
    // The rectangle holds the picture's size, both corners inside.
    const ReverbKnob* time = knob(kTime);
    EXPECT_EQ(time->knobRect().size(), QSize(time->picture().width() + 1, time->frameHeight() + 1));
}

TEST_F(ReverbGraphTest, AKnobDragReachesTheConsoleAndIsOneUndoStep)
{
    TEditorShell shell(*api);
    TEditorMenus menus(*api, shell);
    TEditorEventFilter events(*api, shell, menus);
    graph->setZoom(5);
    const size_t steps = api->undoStack().size();

    // 2.0 s sits at 112 pixels of 280 across 5 s; 56 pixels more is 3.0 s, index 27.
    const QPoint start = grip(kTime);
    gestures::press(graph, start);
    EXPECT_EQ(graph->activeCode(), kTime);
    EXPECT_EQ(graph->activeKnob(), knob(kTime));
    for (int i = 1; i <= 8; ++i)
        gestures::move(graph, start + QPoint(7 * i, 3));
    gestures::release(graph, start + QPoint(56, 3));
    EXPECT_EQ(graph->activeCode(), kNone);
    EXPECT_EQ(value(kTimeParam), 27);
    EXPECT_EQ(knob(kTime)->displayValue(), 27);
    EXPECT_TRUE(consoleHolds(kEffect, kTimeParam, kUnit, 27));

    ASSERT_EQ(api->undoStack().size(), steps + 1);
    api->doUndo();
    EXPECT_EQ(value(kTimeParam), 17);
    EXPECT_EQ(knob(kTime)->displayValue(), 17);
    EXPECT_TRUE(consoleHolds(kEffect, kTimeParam, kUnit, 17));

    // A press beside every knob takes no step and holds nothing.
    gestures::press(graph, QPoint(200, 250));
    EXPECT_EQ(graph->activeKnob(), nullptr);
    EXPECT_FALSE(graph->isDragging());
    gestures::release(graph, QPoint(200, 250));
    EXPECT_EQ(api->undoStack().size(), steps);

    // Control-click sets a knob's parameter to the default of the unit's type, one step too.
    const int byDefault = api->getDefault(kEffect, kDiffusionParam, kUnit);
    const int other = byDefault == 3 ? 4 : 3;
    edit(kDiffusionParam, other);
    gestures::press(graph, grip(kDiffusion), Qt::LeftButton, Qt::ControlModifier);
    gestures::release(graph, grip(kDiffusion));
    EXPECT_EQ(value(kDiffusionParam), byDefault);
    EXPECT_EQ(knob(kDiffusion)->displayValue(), byDefault);
    EXPECT_FALSE(graph->isDragging());
    ASSERT_EQ(api->undoStack().size(), steps + 1);
    api->doUndo();
    EXPECT_EQ(value(kDiffusionParam), other);
}

TEST_F(ReverbGraphTest, TheInitialDelayKnobShowsHalfASecondWhileItIsHeld)
{
    graph->setZoom(6);
    QSignalSpy zoomed(graph, &CReverbGraph::zoomUpdated);
    const ReverbKnob* delay = knob(kInitialDelay);
    ASSERT_EQ(delay->knobRect().left(), 36);
    const QPoint start = grip(kInitialDelay);
    gestures::press(graph, start);
    EXPECT_EQ(graph->zoomLevel(), 0);
    // 35 pixels of the 280 over 500 ms: 62.5 ms, stored as 620 tenths.
    gestures::move(graph, start + QPoint(35, 0));
    const int raw = 620;
    EXPECT_EQ(delay->rawMinimum(), 0);
    EXPECT_EQ(delay->rawMaximum(), 1250);
    EXPECT_EQ(value(kInitialDelayParam), raw);
    EXPECT_EQ(delay->displayValue(), 620);
    EXPECT_EQ(graph->model().initialDelay(), 620);
    EXPECT_EQ(graph->zoomLevel(), 0);
    gestures::release(graph, start + QPoint(35, 0));
    EXPECT_EQ(graph->zoomLevel(), 6);
    EXPECT_EQ(zoomed.count(), 2);
    EXPECT_TRUE(consoleHolds(kEffect, kInitialDelayParam, kUnit, raw));

    // With auto zoom on, the release fits the decay afterwards: 2.0 s and 62 ms, level 3.
    graph->setAutoZoom(true);
    graph->setZoom(6);
    gestures::drag(graph, {grip(kInitialDelay), grip(kInitialDelay) + QPoint(1, 0)});
    EXPECT_EQ(graph->zoomLevel(), 3);
}

TEST_F(ReverbGraphTest, ARoomSizeKnobOutsideTheSpanIsUnusable)
{
    graph->setZoom(0);
    ReverbKnob* size = knob(kRoomSize);
    // The smallest hall still rings 996 ms, longer than the half second shown.
    EXPECT_FALSE(size->isUsable());
    EXPECT_EQ(size->currentFrame(), 2);
    EXPECT_EQ(size->labelColour(), QColor(106, 116, 121));
    const QImage image = graph->render().toImage();
    const QPoint bar = size->knobRect().topLeft() + QPoint(3, 5);
    EXPECT_EQ(image.pixelColor(bar), size->picture().toImage().pixelColor(QPoint(3, 5 + 2 * size->frameHeight())));

    const int received = console().receivedCount();
    gestures::drag(graph, {grip(kRoomSize), grip(kRoomSize) + QPoint(-40, 0), grip(kRoomSize) + QPoint(-80, 0)});
    settle();
    EXPECT_EQ(value(kRoomSizeParam), 30);
    EXPECT_EQ(console().receivedCount(), received);

    // At 4 s it is usable again.
    graph->setZoom(4);
    EXPECT_TRUE(size->isUsable());
    EXPECT_EQ(size->currentFrame(), 0);
    EXPECT_EQ(size->labelColour(), QColor(Qt::white));
}

TEST_F(ReverbGraphTest, FrequencyKnobsStopAtTheirRangesEnds)
{
    ReverbKnob* lowPass = knob(kLowPass);
    ReverbKnob* highPass = knob(kHighPass);
    EXPECT_EQ(lowPass->valueForPosition({150, -60}, {}), 60);
    EXPECT_EQ(highPass->valueForPosition({126, 35}, {}), 52); // 20 kHz on its track, past 8 kHz
    EXPECT_EQ(highPass->valueForPosition({0, 200}, {}), 0);

    const QPoint start = grip(kLowPass);
    gestures::drag(graph, {start, start + QPoint(100, -100)});
    EXPECT_EQ(value(kLowPassParam), 60 - 34);
    EXPECT_EQ(lowPass->displayValue(), 60);
    EXPECT_TRUE(consoleHolds(kEffect, kLowPassParam, kUnit, 26));

    // The high-pass stops at 8 kHz, its 52, which the cell holds.
    const QPoint from = grip(kHighPass);
    gestures::drag(graph, {from, from + QPoint(150, -150)});
    EXPECT_EQ(value(kHighPassParam), 52);
    EXPECT_EQ(highPass->displayValue(), 52);
    EXPECT_TRUE(consoleHolds(kEffect, kHighPassParam, kUnit, 52));
}

TEST_F(ReverbGraphTest, TheDiffusionKnobFollowsThePointerItself)
{
    ReverbKnob* diffusion = knob(kDiffusion);
    edit(kDiffusionParam, 2);
    // Grabbed anywhere, the knob's left edge lands 10 pixels left of the pointer: 126 + 10 +
    // 7/10 of 280 is 7.
    const QPoint start = grip(kDiffusion);
    gestures::drag(graph, {start, QPoint(126 + 10 + 196, start.y())});
    EXPECT_EQ(value(kDiffusionParam), 7);
    EXPECT_EQ(diffusion->displayValue(), 7);
}

TEST_F(ReverbGraphTest, APressInTwoKnobsTakesTheLaterOne)
{
    // With a taller delay picture the delay knob (the seventh) reaches into the room-size knob's
    // row (the sixth) at the start of a 50 s span.
    const QString tall = QStringLiteral("ReverbDelayWithAlpha.png");
    CImageServer::registerImage(tall, [] {
        QImage picture(60, 30, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::darkCyan);
        return picture;
    });
    QWidget host;
    host.resize(CReverbGraph::kFormSize);
    CReverbGraph* tallGraph = hostGraph(&host, CReverbGraph::Large_Hall);
    CImageServer::unregisterImage(tall);
    api->attach(&host, kUnit);
    tallGraph->setZoom(8);
    const QRect size = tallGraph->knob(kRoomSize)->knobRect();
    const QRect delay = tallGraph->knob(kDelay)->knobRect();
    ASSERT_TRUE(size.intersects(delay));
    const QPoint overlap = size.intersected(delay).center();
    EXPECT_EQ(tallGraph->knobAt(overlap), tallGraph->knob(kDelay));
    gestures::press(tallGraph, overlap);
    EXPECT_EQ(tallGraph->activeCode(), kDelay);
    gestures::release(tallGraph, overlap);
}

TEST_F(ReverbGraphTest, APressBesideTheKnobsStillLetsTheNextChangeFit)
{
    graph->setAutoZoom(true);
    gestures::press(graph, QPoint(480, 20));
    EXPECT_FALSE(graph->isDragging());
    gestures::release(graph, QPoint(480, 20));
    edit(kTimeParam, 45); // 4.8 s
    EXPECT_EQ(graph->zoomLevel(), 6);
}

// ---- pictures

TEST_F(ReverbGraphTest, SlicesStandAtTheHeightsOfTheirLevels)
{
    graph->setZoom(4);
    const QImage image = graph->render().toImage();
    const CReverbModel& model = graph->model();
    for (int s = 0; s < CReverbGraph::kSlices; ++s) {
        SCOPED_TRACE(s);
        std::vector<float> levels(280);
        model.decayCurve(levels, s);
        const QPolygon& polygon = graph->slicePolygon(s);
        const QPoint start = graph->sliceBaselineStart(s);
        ASSERT_EQ(polygon.size(), 282);
        EXPECT_EQ(polygon[0], start);
        EXPECT_EQ(polygon[281], graph->sliceBaselineEnd(s));
        for (int i = 0; i < 280; ++i) {
            const float level = std::clamp(levels[size_t(i)], -60.0f, 0.0f);
            ASSERT_EQ(polygon[i + 1], QPoint(start.x() + i, int(float(start.y()) - (level + 60) / 60 * 84))) << i;
        }
    }
    // -60 dB and below on the floor, 0 dB 84 pixels above it.
    EXPECT_EQ(CReverbGraph::levelY(-75, 293), 293);
    EXPECT_EQ(CReverbGraph::levelY(-60, 293), 293);
    EXPECT_EQ(CReverbGraph::levelY(0, 293), 209);
    EXPECT_EQ(CReverbGraph::levelY(6, 293), 209);
    EXPECT_EQ(CReverbGraph::levelY(-30, 243), 201);
    EXPECT_EQ(CReverbGraph::levelY(std::nanf(""), 243), 243);
    // The baselines stand at the depths of 100 Hz, 1 kHz and 10 kHz.
    EXPECT_EQ(graph->sliceBaselineStart(CReverbGraph::k100Hz), QPoint(59, 273));
    EXPECT_EQ(graph->sliceBaselineEnd(CReverbGraph::k1kHz), QPoint(369, 243));
    EXPECT_EQ(graph->sliceBaselineStart(CReverbGraph::k10kHz), QPoint(119, 213));

    // The nearest slice's outline, right of the left wall and left of the time curve, at a
    // column its hatching leaves out, in its line colour; below it the slice's fill.
    const QPolygon& front = graph->slicePolygon(CReverbGraph::k100Hz);
    int column = 75;
    while (front[column].x() % 3 == 0)
        ++column;
    ASSERT_LT(front[column].y(), graph->sliceBaselineStart(CReverbGraph::k100Hz).y() - 4);
    EXPECT_EQ(image.pixelColor(front[column]), graph->sliceLine(CReverbGraph::k100Hz));
    EXPECT_EQ(image.pixelColor(front[column] + QPoint(0, 2)), graph->sliceFill(CReverbGraph::k100Hz));
}

TEST_F(ReverbGraphTest, AHeldKnobDrawsItsGuideInTheActiveColour)
{
    graph->setZoom(4);
    const QColor active = toQColor(ReverbColours::kActive);
    const QRect r = knob(kTime)->knobRect();
    // The guide runs up from the knob's pointer to the front edge of the box.
    const QPoint onGuide(r.left() + 3, 300);
    EXPECT_NE(graph->render().toImage().pixelColor(onGuide), active);
    gestures::press(graph, grip(kTime));
    const QImage held = graph->render().toImage();
    EXPECT_EQ(held.pixelColor(onGuide), active);
    // ... and marks the slices at that time.
    const int k = r.left() + 3 - 39;
    const QPoint start = graph->sliceBaselineStart(CReverbGraph::k1kHz);
    EXPECT_EQ(held.pixelColor(QPoint(start.x() + k - 2, graph->slicePolygon(CReverbGraph::k1kHz)[k].y())), active);
    EXPECT_EQ(knob(kTime)->labelColour(), active);
    gestures::release(graph, grip(kTime));
    EXPECT_NE(graph->render().toImage().pixelColor(onGuide), active);
}

// Without its grid the graph paints an erased rectangle and recomputes nothing; without its
// knobs' pictures (no image library) it still draws, binds and takes the unit's values.
TEST_F(ReverbGraphTest, MissingPicturesLeaveTheGraphUsable)
{
    QWidget bare;
    bare.resize(CReverbGraph::kFormSize);
    CReverbGraph* plain = hostGraph(&bare, CReverbGraph::Large_Hall, false);
    api->attach(&bare, kUnit);
    bare.show();
    const QImage image = plain->render().toImage();
    const QColor ground = image.pixelColor(0, 0);
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            other += image.pixelColor(x, y) != ground;
    EXPECT_EQ(other, 0);
    edit(kTimeParam, 30);
    EXPECT_EQ(plain->model().timeIndex(), 30);

    // The image library gone, loadPixmap answers null pictures: knobs of one pixel.
    while (CImageServer::referenceCount() > 0)
        CImageServer::release();
    QWidget blind;
    blind.resize(CReverbGraph::kFormSize);
    CReverbGraph* noKnobs = hostGraph(&blind, CReverbGraph::Large_Hall, false);
    setPaletteBackgroundPixmap(noKnobs->parentWidget(), QPixmap(CReverbGraph::kFormSize));
    api->attach(&blind, kUnit);
    blind.show();
    for (const ReverbKnob* k : noKnobs->knobs()) {
        EXPECT_TRUE(k->picture().isNull());
        EXPECT_EQ(k->knobRect().size(), QSize(1, 1));
    }
    EXPECT_FALSE(noKnobs->render().isNull());
    // A knob of one pixel still drags.
    const QPoint at = noKnobs->knob(kTime)->knobRect().topLeft();
    gestures::drag(noKnobs, {at, at + QPoint(30, 0)});
    EXPECT_NE(value(kTimeParam), 30);
    EXPECT_EQ(noKnobs->model().timeIndex(), value(kTimeParam));
    CImageServer::Instance();
}

TEST_F(ReverbGraphTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("graphics/CReverbGraph"), 2);
    edit(kInitialDelayParam, 320); // 20 ms
    edit(kTimeParam, 26);           // 2.9 s
    graph->fitZoomToUnit(kUnit);
    sheet.add(QStringLiteral("hall (58) at its fitted zoom"), window.get());

    QWidget roomWindow;
    roomWindow.setFont(window->font());
    roomWindow.resize(CReverbGraph::kFormSize);
    loadReverb(2, kAmbraRoom);
    setUnit(2, kWarmRoom);
    CReverbGraph* room = hostGraph(&roomWindow, CReverbGraph::Warm_Room);
    api->attach(&roomWindow, 2);
    room->fitZoomToUnit(2);
    sheet.add(QStringLiteral("room (59) at its fitted zoom"), &roomWindow);

    QWidget plateWindow;
    plateWindow.setFont(window->font());
    plateWindow.resize(CReverbGraph::kFormSize);
    loadReverb(3, EffectType::kAmbraPlate);
    setUnit(3, kPlate1);
    CReverbGraph* plate = hostGraph(&plateWindow, CReverbGraph::Plate_1);
    api->attach(&plateWindow, 3);
    plate->fitZoomToUnit(3);
    sheet.add(QStringLiteral("plate (60) at its fitted zoom"), &plateWindow);

    gestures::press(graph, grip(kTime));
    gestures::move(graph, grip(kTime) + QPoint(20, 0));
    sheet.add(QStringLiteral("hall, the time knob held"), window.get());
    gestures::release(graph, grip(kTime) + QPoint(20, 0));
    gestures::press(graph, grip(kLowPass));
    sheet.add(QStringLiteral("hall, the low-pass knob held"), window.get());
    gestures::release(graph, grip(kLowPass));

    graph->setZoom(0);
    gestures::press(graph, grip(kRoomSize));
    sheet.add(QStringLiteral("hall at 500 ms: the room size unusable"), window.get());
    gestures::release(graph, grip(kRoomSize));
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
