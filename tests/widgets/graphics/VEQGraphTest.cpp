// The equaliser's response graph on an effect unit of the console emulator loaded with the
// equaliser (type 56), as its editor will host it: binding, scales, zoom, the curves' pixels,
// handle drags with real mouse events that reach the console as gains and frequencies (one
// undo step each), the console's changes and sample rate, flat and default. The gallery shows
// the graph at default, boosted and cut, zoomed in and during a drag.

#include "tests/support/BindingMembers.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"

#include "effects/EffectTables.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/equaliser/CVEQGraph.h"

#include <QImage>

#include <cmath>
#include <vector>

namespace {

constexpr int kUnit = 0;
constexpr int kReverbHall = 0;
// Parameters of the unit: band b's on switch, gain, frequency and, for bands 2-5, Q; band 1's
// and band 6's type.
constexpr int kBand1Type = 16;
constexpr int kBand6Type = 36;
constexpr int frequencyParam(int band) { return 17 + 4 * (band - 1); }
constexpr int gainParam(int band) { return 18 + 4 * (band - 1); }
constexpr int onParam(int band) { return 19 + 4 * (band - 1); }
constexpr int qParam(int band) { return 16 + 4 * (band - 1); }
// Raw values of the equaliser's cells: gains and levels 0-360 for -18..+18 dB (0.1 dB a step),
// frequency indices of 40 per decade from 15.8 Hz, Q 0-60.
constexpr int kGainTop = 360;
constexpr int kGainZero = 180;
constexpr int kGainPlus12 = 300;
constexpr int kGainMinus9 = 90;
constexpr int kBaseFrequency[6] = {32, 52, 72, 88, 100, 112}; // 100 Hz, 316 Hz, 1 kHz, 2.5k, 5k, 10k
constexpr int kBaseQ = 20;

class VEQGraphTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        if (HasFatalFailure())
            return;
        loadEqualiser(kUnit);
        if (HasFatalFailure())
            return;
        graph = makeGraph(window.get(), CVEQGraph::kNamedAddress);
        api->attach(window.get(), kUnit);
        window->resize(520, 190);
        window->show();
        setBaseline();
        QCoreApplication::processEvents();
    }

    void loadEqualiser(int unit)
    {
        console().setValueAtConsole(kEffect, kEffectType, uint32_t(unit), EffectType::kQuenfil8);
        ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, unit) == EffectType::kQuenfil8; }));
    }
    static CVEQGraph* makeGraph(QWidget* parent, const char* address, bool picture = true)
    {
        auto* made = new CVEQGraph(parent, "VEQGraphBG");
        made->setGeometry(0, 0, 512, 179);
        if (picture)
            made->setPixmap(loadPixmap(QString::fromLatin1(CVEQGraph::kBackgroundImage), kGraphicsImageFolder));
        made->setNamedAddress(QString::fromLatin1(address));
        return made;
    }
    // An edit in the editor: stored, shown by the graph at once, and sent to the console.
    void edit(int param, int value, int unit = kUnit)
    {
        api->setValue(kEffect, param, unit, value, TMemAPIBasic::allCellFlags(), 1);
    }
    // All bands on at 0 dB, both outer bands shelves, the frequencies spread over the band.
    void setBaseline()
    {
        edit(kBand1Type, CVEQFilterModel::kShelf1);
        edit(kBand6Type, CVEQFilterModel::kShelf1);
        for (int band = 1; band <= 6; ++band) {
            edit(onParam(band), 1);
            edit(gainParam(band), kGainZero);
            edit(frequencyParam(band), kBaseFrequency[band - 1]);
            if (band >= 2 && band <= 5)
                edit(qParam(band), kBaseQ);
        }
        ASSERT_TRUE(consoleHolds(kEffect, frequencyParam(6), kUnit, kBaseFrequency[5]));
    }
    int value(int param, int unit = kUnit) { return api->getValue(kEffect, param, unit); }
    // The y of a level on the drawn graph.
    int levelY(double level) const
    {
        const QRect r = graph->graphRect();
        const int h = r.bottom() - r.top();
        return r.top() + 1 + int((graph->levelTop() - level) * h / (graph->levelTop() - graph->levelBottom()));
    }
    // The column and row at which the whole response is drawn, for a frequency.
    QPoint curvePoint(double frequency) const
    {
        const QRect r = graph->graphRect();
        const int w = r.right() - r.left();
        const double decades = std::log10(graph->frequencyHigh() / graph->frequencyLow());
        const int j = int(std::lround(std::log10(frequency / graph->frequencyLow()) / decades * w));
        const double f = graph->frequencyLow() * std::pow(10.0, j * decades / w);
        return QPoint(r.left() + 1 + j, levelY(graph->model().response(f, 0)));
    }
    static QColor pixelAt(const QImage& image, QPoint at) { return image.pixelColor(at); }

    CVEQGraph* graph = nullptr;
};

// ---- binding

TEST_F(VEQGraphTest, BindsByTheEffectAddressWithOrWithoutItsSlash)
{
    EXPECT_TRUE(graph->isBound());
    EXPECT_EQ(graph->cellElement(), kEffect);
    EXPECT_EQ(graph->channel(), kUnit);
    EXPECT_EQ(graph->numDefaultKind(), 0);
    EXPECT_TRUE(graph->undoEnable());

    QWidget other;
    loadEqualiser(2);
    CVEQGraph* slashed = makeGraph(&other, "FEkEffect/");
    api->attach(&other, 2);
    EXPECT_EQ(slashed->cellElement(), graph->cellElement());
    EXPECT_EQ(slashed->parameter(), graph->parameter());
    EXPECT_EQ(slashed->channel(), 2);
    ASSERT_NE(slashed->mapper(2), nullptr);

    QWidget loose;
    expectBindingMembers(CVEQGraph::staticMetaObject, new CVEQGraph(&loose));
}

TEST_F(VEQGraphTest, MappersTakeTheRangesOfTheUnitsEffectType)
{
    for (int p = 0; p < VEQParams::kObservedCount; ++p) {
        SCOPED_TRACE(p);
        const VEQParam* mapper = graph->mapper(p);
        ASSERT_NE(mapper, nullptr);
        EXPECT_EQ(mapper->rawMin(), api->getMin(kEffect, 16 + p, kUnit));
        EXPECT_EQ(mapper->rawMax(), api->getMax(kEffect, 16 + p, kUnit));
    }
    EXPECT_EQ(graph->mapper(gainParam(2) - 16)->rawMax(), kGainTop);
    // What the console holds is what the model shows.
    edit(gainParam(2), kGainPlus12);
    EXPECT_EQ(graph->model().bandGain(2), 12);
    EXPECT_NEAR(graph->model().bandFrequency(3), 1000, 1e-3);
    EXPECT_NEAR(graph->model().bandQ(2), 0.5 * std::cbrt(32.0), 1e-5);
}

TEST_F(VEQGraphTest, LoadingTheEqualiserAtTheConsoleGivesTheMappersItsRanges)
{
    // The graph first refreshes on a unit that holds a reverb.
    constexpr int kOtherUnit = 3;
    console().setValueAtConsole(kEffect, kEffectType, kOtherUnit, kReverbHall);
    ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, kOtherUnit) == kReverbHall; }));
    QWidget other;
    CVEQGraph* early = makeGraph(&other, CVEQGraph::kNamedAddress);
    api->attach(&other, kOtherUnit);
    const auto rangesAreTheUnits = [&] {
        for (int p = 0; p < VEQParams::kObservedCount; ++p) {
            const VEQParam* mapper = early->mapper(p);
            if (!mapper || mapper->rawMin() != api->getMin(kEffect, 16 + p, kOtherUnit)
                || mapper->rawMax() != api->getMax(kEffect, 16 + p, kOtherUnit))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(rangesAreTheUnits());
    ASSERT_NE(early->mapper(gainParam(2) - 16)->rawMax(), kGainTop);

    console().setValueAtConsole(kEffect, kEffectType, kOtherUnit, EffectType::kQuenfil8);
    ASSERT_TRUE(shows([&] { return api->getValue(kEffect, kEffectType, kOtherUnit) == EffectType::kQuenfil8; }));
    // The graph hears of the new type by its own refresh, which may come after the cell's.
    EXPECT_TRUE(shows(rangesAreTheUnits));
    for (int band = 1; band <= 6; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(early->mapper(gainParam(band) - 16)->rawMax(), kGainTop);
    }
    EXPECT_EQ(early->mapper(40 - 16)->rawMax(), kGainTop);
    EXPECT_EQ(early->mapper(qParam(2) - 16)->rawMax(), 60);
    // The unit's gains read with the equaliser's ranges.
    console().setValueAtConsole(kEffect, gainParam(2), kOtherUnit, kGainPlus12);
    ASSERT_TRUE(shows([&] { return early->model().bandGain(2) == 12; }));
    // Asked by the editor, the graph makes its mappers again from the same ranges.
    early->buildParamList(api.get());
    EXPECT_TRUE(rangesAreTheUnits());
}

TEST_F(VEQGraphTest, GainsAndLevelsAreTheDecibelsTheConsoleShows)
{
    // The six band gains and the two levels, by parameter; the bands' gains also reach the model.
    struct Level
    {
        int param;
        int band; // 0: a level, not a band
    };
    const Level levels[] = {{gainParam(1), 1}, {gainParam(2), 2}, {gainParam(3), 3}, {gainParam(4), 4},
                            {gainParam(5), 5}, {gainParam(6), 6}, {40, 0},           {41, 0}};
    for (const Level& level : levels) {
        for (int raw : {0, 1, kGainMinus9, 179, kGainZero, 181, kGainPlus12, 359, kGainTop}) {
            SCOPED_TRACE(testing::Message() << "parameter " << level.param << " at " << raw);
            edit(level.param, raw);
            ASSERT_EQ(value(level.param), raw);
            QString text;
            api->effectParamText(kEffect, level.param, kUnit, text, nullptr, raw);
            ASSERT_TRUE(text.endsWith(QStringLiteral("dB"))) << qPrintable(text);
            bool number = false;
            const double shown = text.chopped(2).remove(QLatin1Char(' ')).toDouble(&number);
            ASSERT_TRUE(number) << qPrintable(text);
            EXPECT_NEAR(graph->mapper(level.param - 16)->toFloat(raw), shown, 1e-4);
            if (level.band > 0)
                EXPECT_NEAR(graph->model().bandGain(level.band), shown, 1e-4);
        }
    }
}

// ---- scales and zoom

TEST_F(VEQGraphTest, LevelLabelsFollowTheZoom)
{
    EXPECT_EQ(graph->levelScaleTexts(), (QStringList{"+18", "+14", "+9", "+5", "0dB", "-5", "-9", "-14", "-18"}));
    graph->doZoomIn();
    const QStringList zoomed = graph->levelScaleTexts();
    ASSERT_EQ(zoomed.size(), 9);
    EXPECT_EQ((QStringList{zoomed[0], zoomed[2], zoomed[4], zoomed[6], zoomed[8]}),
              (QStringList{"+9.0", "+4.5", "0dB", "-4.5", "-9.0"}));

    // The frequency axis of single rates: 20 Hz to 20 kHz, labelled at 1, 2 and 5.
    QStringList labels;
    for (const CVEQGraph::TFrequencyTick& tick : graph->frequencyScaleTicks())
        if (!tick.label.isEmpty())
            labels << tick.label;
    EXPECT_EQ(labels, (QStringList{"20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"}));
}

TEST_F(VEQGraphTest, ZoomStopsAtItsLimits)
{
    struct Case
    {
        const char* what;
        bool in;
        double top;
    };
    const Case steps[] = {
        {"in", true, 9},
        {"in", true, 4.5},
        {"in", true, 2.25},
        {"in", true, 1.125},
        {"in, no further", true, 1.125},
        {"out", false, 2.25},
        {"out", false, 4.5},
        {"out", false, 9},
        {"out", false, 18},
        {"out", false, 36},
        {"out", false, 72},
        {"out, no further", false, 72},
    };
    for (const Case& c : steps) {
        SCOPED_TRACE(c.what);
        c.in ? graph->doZoomIn() : graph->doZoomOut();
        EXPECT_EQ(graph->levelTop(), c.top);
        EXPECT_EQ(graph->levelBottom(), -c.top);
    }
}

TEST_F(VEQGraphTest, ASampleRateChangeAtTheConsoleRedrawsTheAxisAndResendsTheBandFrequencies)
{
    TEditorShell shell(*api);
    TEditorMenus menus(*api, shell);
    TEditorEventFilter events(*api, shell, menus);
    const size_t steps = api->undoStack().size();
    // Every band frequency one step lower, then its own again, bands 1 to 6.
    std::vector<CConsoleEmulator::ReceivedValue> resent;
    for (int band = 1; band <= 6; ++band)
        for (int step : {-1, 0})
            resent.push_back(
                {uint32_t(kEffect), uint32_t(frequencyParam(band)), uint32_t(kUnit), kBaseFrequency[band - 1] + step});
    struct Case
    {
        const char* what;
        int code;
        double rate;
        double top;
        const char* lastLabel;
    };
    const Case cases[] = {
        {"88.2 kHz", CurrentFsParam::k88k2, 88200, 40000, "40k"},
        {"96 kHz", CurrentFsParam::k96k, 96000, 40000, "40k"},
        {"44.1 kHz", CurrentFsParam::k44k1, 44100, 20000, "20k"},
        {"48 kHz", CurrentFsParam::k48k, 48000, 20000, "20k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int received = console().receivedCount();
        const int paints = graph->paintCount();
        console().setValueAtConsole(kBackupCurrentFs, kCurrentFs, 0, c.code);
        ASSERT_TRUE(shows([&] { return graph->model().sampleRate() == c.rate && graph->paintCount() > paints; }));
        EXPECT_EQ(graph->frequencyHigh(), c.top);
        EXPECT_EQ(graph->frequencyScaleTicks().back().label, QString::fromLatin1(c.lastLabel));

        // The console receives the twelve writes in order and ends holding every frequency.
        ASSERT_TRUE(shows([&] { return console().receivedCount() >= received + int(resent.size()); }));
        for (int band = 1; band <= 6; ++band)
            EXPECT_TRUE(consoleHolds(kEffect, frequencyParam(band), kUnit, kBaseFrequency[band - 1])) << band;
        // Nothing more follows: no write brings another round.
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(console().receivedCount(), received + int(resent.size()));
        const std::vector<CConsoleEmulator::ReceivedValue> log = console().receivedValues();
        ASSERT_GE(log.size(), resent.size());
        EXPECT_EQ(std::vector(log.end() - std::ptrdiff_t(resent.size()), log.end()), resent);
        EXPECT_NEAR(graph->model().bandFrequency(3), 1000, 1e-3);
    }
    EXPECT_EQ(api->undoStack().size(), steps);
}

// ---- the console's changes and the user's drags

TEST_F(VEQGraphTest, ABandGainChangedAtTheConsoleMovesItsHandle)
{
    const QPoint before = graph->handlePosition(2);
    EXPECT_EQ(before.y(), levelY(0));
    console().setValueAtConsole(kEffect, gainParam(2), kUnit, kGainPlus12);
    ASSERT_TRUE(shows([&] { return graph->model().bandGain(2) == 12; }));
    EXPECT_EQ(graph->handlePosition(2), QPoint(before.x(), levelY(12)));

    console().setValueAtConsole(kEffect, frequencyParam(2), kUnit, kBaseFrequency[1] + 40); // a decade up
    ASSERT_TRUE(shows([&] { return std::abs(graph->model().bandFrequency(2) - 3162.28) < 0.1; }));
    EXPECT_NEAR(graph->handlePosition(2).x() - before.x(), 473 / 3.0, 1);
}

TEST_F(VEQGraphTest, AHandleDragReachesTheConsoleAndIsOneUndoStep)
{
    TEditorShell shell(*api);
    TEditorMenus menus(*api, shell);
    TEditorEventFilter events(*api, shell, menus);
    const size_t steps = api->undoStack().size();

    // Grabbed a little off its centre, the handle keeps that offset from the pointer.
    const QPoint start = graph->handlePosition(3);
    const QPoint grab = start + QPoint(2, 1);
    const QPoint shift(60, -40);
    gestures::press(graph, grab);
    EXPECT_EQ(graph->selectedBand(), 3);
    for (int i = 1; i <= 10; ++i)
        gestures::move(graph, grab + shift * i / 10);
    gestures::release(graph, grab + shift);
    EXPECT_EQ(graph->selectedBand(), 0);

    const QPoint moved = graph->handlePosition(3);
    EXPECT_NEAR(moved.x(), start.x() + shift.x(), 5);
    EXPECT_NEAR(moved.y(), start.y() + shift.y(), 4);
    const int gain = value(gainParam(3));
    const int frequency = value(frequencyParam(3));
    EXPECT_GT(gain, kGainZero);
    EXPECT_GT(frequency, kBaseFrequency[2]);
    EXPECT_TRUE(consoleHolds(kEffect, gainParam(3), kUnit, gain));
    EXPECT_TRUE(consoleHolds(kEffect, frequencyParam(3), kUnit, frequency));

    ASSERT_EQ(api->undoStack().size(), steps + 1);
    api->doUndo();
    EXPECT_EQ(value(gainParam(3)), kGainZero);
    EXPECT_EQ(value(frequencyParam(3)), kBaseFrequency[2]);
    EXPECT_EQ(graph->handlePosition(3), start);
    EXPECT_TRUE(consoleHolds(kEffect, gainParam(3), kUnit, kGainZero));
    EXPECT_TRUE(consoleHolds(kEffect, frequencyParam(3), kUnit, kBaseFrequency[2]));
}

TEST_F(VEQGraphTest, APressGrabsTheNearestBandThatIsOnOrNothing)
{
    const QRect r = graph->graphRect();
    // Far from every handle, low in the right half: band 6 is the nearest.
    gestures::press(graph, QPoint(r.right() - 3, r.bottom() - 3));
    EXPECT_EQ(graph->selectedBand(), 6);
    gestures::release(graph, QPoint(r.right() - 3, r.bottom() - 3));
    // Band 6 off: band 5 is the nearest now.
    edit(onParam(6), 0);
    gestures::press(graph, QPoint(r.right() - 3, r.bottom() - 3));
    EXPECT_EQ(graph->selectedBand(), 5);
    gestures::release(graph, QPoint(r.right() - 3, r.bottom() - 3));
    // Outside the rectangle nothing starts.
    gestures::press(graph, QPoint(r.left() - 5, r.top()));
    EXPECT_FALSE(graph->isDragging());

    // Every band off: a press grabs nothing and a drag writes nothing.
    for (int band = 1; band <= 6; ++band)
        edit(onParam(band), 0);
    ASSERT_TRUE(consoleHolds(kEffect, onParam(1), kUnit, 0));
    const int received = console().receivedCount();
    const QPoint at = graph->handlePosition(3);
    gestures::press(graph, at);
    EXPECT_EQ(graph->selectedBand(), 0);
    gestures::move(graph, at + QPoint(30, -30));
    gestures::release(graph, at + QPoint(30, -30));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(console().receivedCount(), received);
}

TEST_F(VEQGraphTest, APassFilterBandSitsOnZeroAndDragsOnlySideways)
{
    edit(gainParam(1), kGainPlus12);
    edit(kBand1Type, CVEQFilterModel::kPassFilter);
    graph->setG1Status(CVEQFilterModel::kPassFilter);
    EXPECT_FALSE(graph->gainStatus(1));
    const QPoint drawn = graph->handlePosition(1);
    EXPECT_EQ(drawn.y(), levelY(0));

    // Presses are matched against the stored gain, 12 dB above the drawn handle.
    const QPoint stored(drawn.x(), levelY(12));
    gestures::drag(graph, {stored, stored + QPoint(20, 30), stored + QPoint(40, 60)});
    EXPECT_EQ(value(gainParam(1)), kGainPlus12);
    EXPECT_GT(value(frequencyParam(1)), kBaseFrequency[0]);
    graph->setG1Status(CVEQFilterModel::kShelf1);
    EXPECT_TRUE(graph->gainStatus(1));
}

// ---- the editor's commands

TEST_F(VEQGraphTest, FlatSwitchesAPassBandOffAndCentresEveryGain)
{
    edit(kBand1Type, CVEQFilterModel::kPassFilter);
    const int gains[6] = {kGainPlus12, kGainMinus9, 250, 0, kGainTop, 40};
    for (int band = 1; band <= 6; ++band)
        edit(gainParam(band), gains[band - 1]);
    graph->doFlat();
    EXPECT_EQ(value(onParam(1)), 0);
    EXPECT_EQ(value(onParam(6)), 1); // a shelf keeps its band on
    for (int band = 1; band <= 6; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(value(gainParam(band)), kGainZero);
        EXPECT_TRUE(consoleHolds(kEffect, gainParam(band), kUnit, kGainZero));
        EXPECT_EQ(graph->model().bandGain(band), 0);
    }
    EXPECT_TRUE(consoleHolds(kEffect, onParam(1), kUnit, 0));
}

TEST_F(VEQGraphTest, DefaultWritesTheDefaultsOfTheUnitsType)
{
    for (int band = 1; band <= 6; ++band)
        edit(gainParam(band), kGainMinus9);
    graph->doDefault();
    for (int param = 16; param <= 42; ++param) {
        SCOPED_TRACE(param);
        EXPECT_EQ(value(param), api->getDefault(kEffect, param, kUnit));
    }
    EXPECT_TRUE(consoleHolds(kEffect, gainParam(6), kUnit, api->getDefault(kEffect, gainParam(6), kUnit)));

    // Set to its default as a bound control, the graph resets the band frequencies and gains
    // only.
    setBaseline();
    graph->setToDefault(0);
    for (int band = 1; band <= 6; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(value(gainParam(band)), api->getDefault(kEffect, gainParam(band), kUnit));
        EXPECT_EQ(value(onParam(band)), 1);
        // Band 6 is a shelf here, whose frequency the unit's rules keep above their lowest.
        if (band < 6)
            EXPECT_EQ(value(frequencyParam(band)), api->getDefault(kEffect, frequencyParam(band), kUnit));
    }
}

TEST_F(VEQGraphTest, AReattachedGraphLetsGoOfThePreviousUnit)
{
    loadEqualiser(1);
    api->attach(window.get(), 1);
    api->attach(window.get(), 1);
    api->attach(window.get(), 1);
    ASSERT_EQ(graph->channel(), 1);
    const int refreshes = graph->refreshCount();

    // The previous unit's changes reach the graph no more.
    console().setValueAtConsole(kEffect, gainParam(2), kUnit, kGainPlus12);
    ASSERT_TRUE(shows([&] { return value(gainParam(2), kUnit) == kGainPlus12; }));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(graph->refreshCount(), refreshes);

    const int target = value(gainParam(2), 1) == kGainMinus9 ? kGainPlus12 : kGainMinus9;
    console().setValueAtConsole(kEffect, gainParam(2), 1, target);
    ASSERT_TRUE(shows([&] { return graph->model().bandGain(2) == (target == kGainMinus9 ? -9 : 12); }));
    EXPECT_EQ(graph->refreshCount(), refreshes + 1);

    // However often it attached, a sample-rate change runs its handler once: one round of the
    // unit's six band frequencies, each sent twice, reaches the console.
    for (int band = 1; band <= 6; ++band)
        edit(frequencyParam(band), kBaseFrequency[band - 1], 1);
    ASSERT_TRUE(consoleHolds(kEffect, frequencyParam(6), 1, kBaseFrequency[5]));
    const int received = console().receivedCount();
    console().setValueAtConsole(kBackupCurrentFs, kCurrentFs, 0, CurrentFsParam::k96k);
    ASSERT_TRUE(shows([&] { return graph->frequencyHigh() == 40000 && console().receivedCount() >= received + 12; }));
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(console().receivedCount(), received + 12);
}

// ---- pictures

TEST_F(VEQGraphTest, TheWholeCurveIsWhiteAndTheDraggedBandLiesOnTopInItsBrightColour)
{
    edit(gainParam(3), kGainPlus12);
    // On band 3's skirt, away from every handle: the whole response is band 3's own there.
    const QPoint skirt = curvePoint(600);
    ASSERT_LT(skirt.y(), levelY(2));
    EXPECT_EQ(pixelAt(graph->render().toImage(), skirt), QColor(Qt::white));
    EXPECT_EQ(pixelAt(graph->render().toImage(), curvePoint(20)), QColor(Qt::white));

    gestures::press(graph, graph->handlePosition(3));
    ASSERT_EQ(graph->selectedBand(), 3);
    EXPECT_EQ(pixelAt(graph->render().toImage(), skirt), toQColor(VEQPalette::kCurves[3].bright));
    gestures::release(graph, graph->handlePosition(3));
    EXPECT_EQ(pixelAt(graph->render().toImage(), skirt), QColor(Qt::white));
}

TEST_F(VEQGraphTest, TheDraggedBandsHandleShowsItsSelectedFrame)
{
    const QImage strip = loadPixmap(QString::fromLatin1(CVEQGraph::kHandleImage), kGraphicsImageFolder)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    const int width = strip.width();
    const int height = strip.height() / CVEQGraph::kHandleFrames;
    ASSERT_GT(height, 0);
    // The one frame of the strip whose opaque pixels the rendered handle shows; -1 for none or
    // more than one.
    const auto drawnFrame = [&](int band) {
        const QImage image = graph->render().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint corner = graph->handlePosition(band) - QPoint(width / 2, height / 2);
        int found = -1;
        for (int frame = 0; frame < CVEQGraph::kHandleFrames; ++frame) {
            bool same = true;
            for (int y = 0; y < height && same; ++y)
                for (int x = 0; x < width && same; ++x) {
                    const QRgb pixel = strip.pixel(x, frame * height + y);
                    same = qAlpha(pixel) < 255 || image.pixel(corner + QPoint(x, y)) == (pixel | 0xFF000000u);
                }
            if (same)
                found = found < 0 ? frame : -2;
        }
        return std::max(found, -1);
    };
    EXPECT_EQ(drawnFrame(3), 3 - 1);
    gestures::press(graph, graph->handlePosition(3));
    ASSERT_EQ(graph->selectedBand(), 3);
    EXPECT_EQ(drawnFrame(3), 3 + 5);
    EXPECT_EQ(drawnFrame(2), 2 - 1);
    gestures::release(graph, graph->handlePosition(3));
    EXPECT_EQ(drawnFrame(3), 3 - 1);
}

TEST_F(VEQGraphTest, WithoutItsPictureTheGraphDrawsNoScaleCurveOrHandle)
{
    QWidget bare;
    bare.resize(520, 190);
    CVEQGraph* plain = makeGraph(&bare, CVEQGraph::kNamedAddress, false);
    api->attach(&bare, kUnit);
    bare.show();
    const QImage image = plain->render().toImage();
    const QColor ground = plain->palette().window().color();
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            other += image.pixelColor(x, y) != ground;
    EXPECT_EQ(other, 0);
    EXPECT_EQ(plain->sizeHint(), QSize(40, 30));
    gestures::drag(plain, {QPoint(100, 80), QPoint(120, 60)});
    QCoreApplication::processEvents();
}

TEST_F(VEQGraphTest, Gallery)
{
    CGallerySheet sheet(QStringLiteral("graphics/CVEQGraph"), 2);
    sheet.add(QStringLiteral("baseline: all bands at 0 dB"), graph);
    graph->doDefault();
    sheet.add(QStringLiteral("the type's defaults"), graph);
    setBaseline();
    edit(gainParam(1), kGainPlus12);
    edit(gainParam(2), kGainMinus9);
    edit(gainParam(3), 270); // +9 dB
    edit(gainParam(4), 30);  // -15 dB
    edit(gainParam(5), 255); // +7.5 dB
    edit(gainParam(6), kGainMinus9);
    sheet.add(QStringLiteral("bands boosted and cut"), graph);
    graph->doZoomIn();
    sheet.add(QStringLiteral("zoomed in, +-9 dB"), graph);
    graph->doZoomOut();
    const QPoint start = graph->handlePosition(3);
    gestures::press(graph, start);
    gestures::move(graph, start + QPoint(40, -20));
    sheet.add(QStringLiteral("dragging band 3"), graph);
    gestures::release(graph, start + QPoint(40, -20));
    edit(kBand1Type, CVEQFilterModel::kPassFilter);
    graph->setG1Status(CVEQFilterModel::kPassFilter);
    edit(kBand6Type, CVEQFilterModel::kOnePole);
    graph->setG6Status(CVEQFilterModel::kOnePole);
    console().setValueAtConsole(kBackupCurrentFs, kCurrentFs, 0, CurrentFsParam::k96k);
    ASSERT_TRUE(shows([&] { return graph->frequencyHigh() == 40000; }));
    sheet.add(QStringLiteral("pass filters at 96 kHz"), graph);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
