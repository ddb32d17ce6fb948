/*
 * Draws a reverb as a box seen at an angle: three decay slices over time, a time curve on the
 * floor, a response curve on the left wall, and over them the knobs and a guide for the active
 * knob. A value enters through setKnobValue, alone or from a type's preset, goes into the model,
 * may refit the zoom and marks the layers it changes. The curve points wait for the next paint,
 * when render recomputes the marked layers from the model, draws into a buffer and paintEvent
 * copies that to the widget. Mouse events go to the knob under the pointer, and the automatic zoom
 * rests while one is held. The model must hold a new value before the zoom is fitted, because the
 * fit reads the model's total time.
 */
#include "widgets/graphics/reverb/CReverbGraph.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/reverb/CAxisMap.h"
#include "widgets/graphics/reverb/ReverbKnobTable.h"
#include "widgets/graphics/reverb/ReverbKnob.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using namespace ReverbBox;

// The frequencies of the slices' depths: the box's frequency axis runs logarithmically over
// three decades from 20 Hz, one pixel of depth per kFrequencyPoints-th of them.
using ReverbTables::kLowestFrequency;
// Indexed by slice number, the same index that picks a slice's baseline, polygon and colours, so
// the order here must match theirs.
constexpr std::array<float, CReverbGraph::kSlices> kSliceFrequencies = {100, 1000, 10000};
// The level axis of the front face: 84 pixels from -60 dB to 0 dB.
constexpr int kLevelHeight = kFrontBottomLeft.y - kFrontTopLeft.y;
// Positive, 60 dB, so that a level plus this range counts up from the floor; one pixel of height
// is then 60 / 84, about 0.71 dB.
constexpr float kLevelRange = -float(kLowestLevelDb);
// The room the guide's end marks take around their point, and the gap a guide line leaves
// above it.
constexpr int kMarkHalf = 2;
// Equal to kMarkHalf, so a guide line stops on the border of the end mark's square and does not
// cross its inside.
constexpr int kGuideGap = 2;
// The time guides point at the knob's corner plus this: the time's x on the box's front.
constexpr int kTimePointer = 3;
// A zoom fit leaves 5 % of the span free after the decay.
constexpr double kFitShare = 0.95;
// Where the parameters of the knobs start: the i-th knob (from 1) is effect parameter i.
constexpr const char* kKnobParameter = "kEffectParam%1";
// The effect parameters that fitZoomToUnit reads: reverb time, initial delay and room size.
constexpr int kTimeParam = 16;
constexpr int kInitialDelayParam = 17;
constexpr int kRoomSizeParam = 21;
constexpr int16_t kDecayClassOfType = 2; // two reverb types per decay class

QPoint point(TGraphPoint p) { return {p.x, p.y}; }

// The depth (pixels) of a frequency on the box, single precision as the slices were placed.
int depthOf(float frequency)
{
    // The share of the three decades above 20 Hz, times the depth in pixels, cut to a whole pixel.
    // 100 Hz gives ln 5 / ln 1000, about 0.23 of the depth, 1 kHz about 0.57 and 10 kHz about
    // 0.90.
    return int(std::log(frequency / kLowestFrequency) / (std::log(1000.0f) / float(kFrequencyPoints)));
}

// The outline of the rectangle from a to b, both corners on the line.
void outline(QPainter& painter, QPoint a, QPoint b) { painter.drawRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y()); }

// The end mark of a guide: a square around the point.
void mark(QPainter& painter, QPoint at)
{
    // With a pen one pixel wide, the 4 by 4 rectangle covers 5 by 5 pixels, so the point is its
    // exact middle.
    outline(painter, at - QPoint(kMarkHalf, kMarkHalf), at + QPoint(kMarkHalf, kMarkHalf));
}

// The layers a value changes, by code: the slices at 10 kHz, 1 kHz and 100 Hz, the time curve,
// the response curve.
unsigned layersOf(int code)
{
    // These bits are written as plain numbers but are tested in recomputeLayers through the kLayer
    // constants; both must agree, or a change would refresh the wrong curve.
    constexpr unsigned kSlicesAll = 1 | 2 | 4;
    switch (code) {
    case ReverbCode::kTime:
    case ReverbCode::kInitialDelay:
    case ReverbCode::kRoomSize:
    case ReverbCode::kLowFrequency: return kSlicesAll | 8;
    case ReverbCode::kDiffusion:
    case ReverbCode::kDelay:
    case ReverbCode::kDecayClass: return kSlicesAll;
    case ReverbCode::kHighPass:
    case ReverbCode::kLowPass: return kSlicesAll | 16;
    // The high ratio leaves the two lower slices alone, and the low ratio below leaves the 10 kHz
    // slice alone; both bend the time curve.
    case ReverbCode::kHighRatio: return 1 | 8;
    case ReverbCode::kLowRatio: return 2 | 4 | 8;
    default: return 0;
    }
}

} // namespace

// Sizes the buffers and places the slices first, then makes the knobs, and only then applies the
// first preset, which needs all of these in place.
CReverbGraph::CReverbGraph(QWidget* parent, const char* name)
    : TPictureWidget<QWidget>(parent),
      m_columns(kFrontBottomRight.x - kFrontBottomLeft.x)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Every paint draws every pixel from the graph's own picture.
    setBackgroundMode(EBackgroundMode::kNoBackground);
    m_model.setDecayClass(0);

    // Two points more than there are columns: the polygon starts and ends on its baseline, with
    // one curve point per column between them.
    for (auto& slice : m_slices)
        slice.resize(m_columns + 2);
    m_work.resize(size_t(m_columns));
    m_timeCurve.resize(kCurvePoints);
    m_responseCurve.resize(kCurvePoints);
    // A slice lies d pixels to the right of the front and d pixels higher, so depth runs along a
    // 45 degree diagonal and a slice keeps the full width of the front.
    for (int s = 0; s < kSlices; ++s) {
        const int d = depthOf(kSliceFrequencies[size_t(s)]);
        m_baselines[size_t(s)] = {point(kFrontBottomLeft) + QPoint(d, -d), point(kFrontBottomRight) + QPoint(d, -d)};
        m_fill[size_t(s)] = toQColor(ReverbColours::decayFill(s, 0));
        m_line[size_t(s)] = toQColor(ReverbColours::kDecayLineInitial[size_t(s)]);
    }
    m_model.setTimeSpan(float(zoomSpanOf(m_zoom)));
    m_model.setColumns(m_columns);

    // The table's order carries meaning: it decides which effect parameter a knob is bound to in
    // registerObserver, and which knob lies on top where two overlap.
    for (const ReverbKnobTable::TKnobSpec& spec : ReverbKnobTable::kKnobs) {
        auto* made = new ReverbKnob(spec.code, QPoint(spec.startX, spec.startY), QPoint(spec.endX, spec.endY),
                                    QPoint(spec.labelX, spec.labelY), spec.labelWidth,
                                    QString::fromLatin1(spec.picture), spec.threeFrames, this, spec.name);
        made->setDisplayRange(spec.displayMin, spec.displayMax);
        m_knobs.push_back(made);
    }
    // Must follow the loop above, since the preset looks the knobs up by code to set the values
    // they display.
    applyTypePreset(Large_Hall);
    // The graph itself edits nothing: its knobs take the undo steps and defaults.
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setUndoEnable(false);
}

CReverbGraph::~CReverbGraph() = default;

// Clamps the level, so one outside the table gives the first or last span and never an index out
// of range.
int CReverbGraph::zoomSpanOf(int level) { return kZoomSpans[size_t(std::clamp(level, 0, kZoomLevels - 1))]; }

// Marks no layer: the guide is drawn afresh over the finished curves at each paint, so a repaint
// is enough.
void CReverbGraph::setActiveCode(int code)
{
    m_activeCode = code;
    update();
}

// Keeps searching after a hit, so the last match wins. Knobs are drawn in the same order, which
// makes this the one seen on top.
ReverbKnob* CReverbGraph::knobAt(const QPoint& at) const
{
    ReverbKnob* found = nullptr;
    for (ReverbKnob* k : m_knobs)
        if (k->knobRect().contains(at))
            found = k;
    return found;
}

// Answers null when no knob carries the code; callers have to check.
ReverbKnob* CReverbGraph::knob(int code) const
{
    const auto found = std::find_if(m_knobs.begin(), m_knobs.end(), [code](ReverbKnob* k) { return k->code() == code; });
    return found == m_knobs.end() ? nullptr : *found;
}

// ---- binding

void CReverbGraph::process(const UINT8*, int, UInt32) {}

// Hands out the knob under the pointer as the proxy, or null for a missing event or a spot without
// a knob.
TMemProxy* CReverbGraph::proxyAt(QMouseEvent* event)
{
    return event ? knobAt(event->position().toPoint()) : nullptr;
}

void CReverbGraph::registerObserver()
{
    // Without a resolved address and an API there is nothing to bind the knobs to, so they stay as
    // they are.
    if (!isResolved() || !m_api)
        return;
    const QString prefix = namedAddress();
    for (size_t i = 0; i < m_knobs.size(); ++i) {
        // Parameters count from 1 and the vector from 0: the knob at index 15 becomes parameter
        // 16, the reverb time that fitZoomToUnit reads by number.
        m_knobs[i]->setNamedAddress(prefix + QString::fromLatin1(kKnobParameter).arg(i + 1));
        m_knobs[i]->attach(m_api, base() + channel());
    }
    update();
}

// Reads the three values that it needs for the fit straight from the unit's parameters into the
// model, without going through setKnobValue, so neither the drag check nor the automatic zoom
// setting applies here.
void CReverbGraph::fitZoomToUnit(int unit)
{
    if (!m_api)
        return;
    // The values as the knobs show them (a bound knob converts its raw value), else raw.
    const auto display = [&](int code, int param) {
        // The cast keeps the low 16 bits as a signed number, so a raw 65535 is read as -1.
        const int raw = int16_t(m_api->getValue(kEffect, param, unit));
        const ReverbKnob* k = knob(code);
        return k && k->isBound() ? int(k->displayFromRaw(raw)) : raw;
    };
    m_model.setTimeIndex(display(ReverbCode::kTime, kTimeParam));
    m_model.setInitialDelay(display(ReverbCode::kInitialDelay, kInitialDelayParam));
    m_model.setRoomSize(display(ReverbCode::kRoomSize, kRoomSizeParam));
    const int level = fittedLevel();
    if (level != m_zoom)
        setZoom(level);
}

// ---- values, presets and zoom

void CReverbGraph::setKnobValue(int code, float value)
{
    // The fraction is dropped towards zero, so 2.9 becomes 2 and -2.9 becomes -2, before the value
    // is narrowed to 16 bits.
    const int v = int16_t(int(value));
    switch (code) {
    case ReverbCode::kTime: m_model.setTimeIndex(v); break;
    case ReverbCode::kDiffusion: m_model.setDiffusion(v); break;
    case ReverbCode::kInitialDelay: m_model.setInitialDelay(v); break;
    case ReverbCode::kHighPass: m_model.setHighPass(v); break;
    case ReverbCode::kLowPass: m_model.setLowPass(v); break;
    case ReverbCode::kRoomSize: m_model.setRoomSize(v); break;
    case ReverbCode::kHighRatio: m_model.setHighRatio(v); break;
    case ReverbCode::kLowRatio: m_model.setLowRatio(v); break;
    case ReverbCode::kDelay: m_model.setDelay(v); break;
    case ReverbCode::kDecayClass: m_model.setDecayClass(v); break;
    case ReverbCode::kLowFrequency: m_model.setLowFrequency(v); break;
    default: break;
    }
    // Codes outside this range end here, with neither a zoom fit nor a redraw.
    if (code < 0 || code > ReverbCode::kLastLayerCode)
        return;
    // Comes after the switch because the fit asks the model for the total time, which must already
    // include the new value.
    applyAutoZoom(code);
    // Diffusion also shows as colour: its value picks the shade of each slice's fill, and the
    // outlines leave their initial colours for the set ones.
    if (code == ReverbCode::kDiffusion) {
        for (int s = 0; s < kSlices; ++s) {
            m_line[size_t(s)] = toQColor(ReverbColours::kDecayLineSet[size_t(s)]);
            m_fill[size_t(s)] = toQColor(ReverbColours::decayFill(s, v));
        }
    }
    markDirty(layersOf(code));
}

// Puts a type's stored values into both the knobs and the model; a type outside the table changes
// nothing.
void CReverbGraph::applyTypePreset(int type)
{
    if (type < 0 || type >= ReverbKnobTable::kTypeCount)
        return;
    const auto& presets = ReverbKnobTable::kPresets[size_t(type)];
    for (size_t i = 0; i < presets.size(); ++i) {
        const int code = ReverbKnobTable::kPresetCodes[i];
        if (ReverbKnob* k = knob(code)) {
            k->setDisplayValue(int(presets[i]));
            setKnobValue(code, float(int(presets[i])));
        }
        // Runs for a code without a knob too, so such a preset value still reaches the model.
        setKnobValue(code, presets[i]);
    }
}

void CReverbGraph::setReverbType(const revType type)
{
    if (type == m_type)
        return;
    m_type = type;
    applyTypePreset(type);
    // Two neighbouring types share a class by integer division: 0 and 1 give class 0, 2 and 3 give
    // 1, 4 and 5 give 2. Set after the preset, so the type has the last word on the class.
    m_model.setDecayClass(type / kDecayClassOfType);
}

// The reading side of setKnobValue, with the same codes; an unknown code gives 0.
float CReverbGraph::knobModelValue(int code) const
{
    switch (code) {
    case ReverbCode::kTime: return float(m_model.timeIndex());
    case ReverbCode::kDiffusion: return float(m_model.diffusion());
    case ReverbCode::kInitialDelay: return float(m_model.initialDelay());
    case ReverbCode::kHighPass: return float(m_model.highPassIndex());
    case ReverbCode::kLowPass: return float(m_model.lowPassIndex());
    case ReverbCode::kRoomSize: return float(m_model.roomSize());
    case ReverbCode::kHighRatio: return float(m_model.highRatio());
    case ReverbCode::kLowRatio: return float(m_model.lowRatio());
    case ReverbCode::kDelay: return float(m_model.delay());
    case ReverbCode::kDecayClass: return float(m_model.decayClass());
    case ReverbCode::kLowFrequency: return float(m_model.lowFrequencyIndex());
    default: return 0;
    }
}

void CReverbGraph::setZoom(int level)
{
    // Also ends a loop: a listener that answers zoomUpdated by setting the same level again
    // returns here, as m_zoom is stored before the signal goes out.
    if (level == m_zoom)
        return;
    m_zoom = std::clamp(level, 0, kZoomLevels - 1);
    m_model.setTimeSpan(float(zoomSpanOf(m_zoom)));
    emit zoomUpdated(m_zoom);
    // A new span moves every time on the axis, so all layers are marked rather than those of a
    // single value.
    markDirty(kAllLayers);
}

// Takes the first level in table order whose span holds the decay with room to spare. A span of
// 1000 ms is taken for a total of 949 ms but not for 950 ms; if none is long enough, the last
// level is used.
int CReverbGraph::fittedLevel() const
{
    const double total = m_model.totalTime();
    for (int level = 0; level < kZoomLevels; ++level)
        if (zoomSpanOf(level) * kFitShare > total)
            return level;
    return kZoomLevels - 1;
}

void CReverbGraph::applyAutoZoom(int code)
{
    // A zoom change during a drag would shift the time axis under the held knob, so the fit waits
    // for mouseReleaseEvent.
    if (!m_notDragging)
        return;
    // With the automatic zoom off, the fit on release, which passes kNone, stops here, while a
    // change of decay class still goes on to fit.
    if (!m_autoZoom && code != ReverbCode::kDecayClass && code != ReverbCode::kInitialDelay)
        return;
    // The initial delay lets the zoom through here but never fits it: its knob's drag shows a
    // span of its own.
    if (code != ReverbCode::kNone && code != ReverbCode::kTime && code != ReverbCode::kRoomSize
        && code != ReverbCode::kDecayClass)
        return;
    const int level = fittedLevel();
    if (level != m_zoom)
        setZoom(level);
}

// ---- mouse

void CReverbGraph::mousePressEvent(QMouseEvent* event)
{
    // Forgets any earlier knob first, so a press with another button or beside the knobs leaves
    // nothing for later moves to drag.
    m_activeKnob = nullptr;
    if (event->button() != Qt::LeftButton)
        return;
    m_activeKnob = knobAt(event->position().toPoint());
    if (!m_activeKnob)
        return;
    // Set before the knob sees the press, so that a value it changes in response already leaves
    // the zoom alone.
    m_notDragging = false;
    m_activeKnob->press(event);
}

void CReverbGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_activeKnob)
        return;
    m_notDragging = false;
    m_activeKnob->drag(event);
}

void CReverbGraph::mouseReleaseEvent(QMouseEvent*)
{
    if (m_activeKnob) {
        // The flag has to be back before applyAutoZoom, which would otherwise return at once, and
        // the knob is released first so that the fit comes last.
        m_notDragging = true;
        m_activeKnob->release();
        applyAutoZoom(ReverbCode::kNone);
    }
    m_activeKnob = nullptr;
}

// ---- layers

void CReverbGraph::markDirty(unsigned layers)
{
    if (layers == 0)
        return;
    // Marks add up until the next paint, so several changes in a row cost one computation per
    // layer.
    m_dirty |= layers;
    update();
}

int CReverbGraph::levelY(float level, int baseline)
{
    // A level that is no number stands on the floor.
    const float clamped = std::isnan(level) ? -kLevelRange : std::clamp(level, -kLevelRange, 0.0f);
    // Measures up from the baseline and cuts to a whole pixel. With a baseline of 300, -60 dB
    // gives 300, -30 dB gives 300 - 0.5 * 84 = 258 and 0 dB gives 216. The minimum keeps the
    // result from falling below the baseline.
    return std::min(int(float(baseline) - (clamped + kLevelRange) / kLevelRange * float(kLevelHeight)), baseline);
}

// Brings the marked layers up to date and then clears the marks; render calls it before any curve
// is drawn.
void CReverbGraph::recomputeLayers()
{
    if (m_dirty & kLayer10kHz)
        computeSlice(k10kHz);
    if (m_dirty & kLayer1kHz)
        computeSlice(k1kHz);
    if (m_dirty & kLayer100Hz)
        computeSlice(k100Hz);
    if (m_dirty & kLayerTime)
        computeTimeCurve();
    if (m_dirty & kLayerResponse)
        computeResponseCurve();
    m_dirty = 0;
}

void CReverbGraph::computeSlice(int slice)
{
    const auto [start, end] = m_baselines[size_t(slice)];
    // m_work is shared by the three slices, so its levels must be turned into points before the
    // next slice is computed.
    m_model.decayCurve(m_work, slice);
    QPolygon& polygon = m_slices[size_t(slice)];
    polygon[0] = start;
    // Column i sits at index i + 1, because index 0 holds the baseline's left corner.
    for (int i = 0; i < m_columns; ++i)
        polygon[i + 1] = QPoint(start.x() + i, levelY(m_work[size_t(i)], start.y()));
    polygon[m_columns + 1] = end;
}

void CReverbGraph::computeTimeCurve()
{
    m_model.timeCurve(m_curveValues);
    // Time across the front, frequency into the depth: the floor.
    CAxisMap floor;
    // Describes the flat rectangle of time by frequency and the slanted floor it is mapped to.
    floor.initB(kFrontBottomLeft.x, kFrontBottomLeft.y, kFrontBottomRight.x, kFrontBottomLeft.y - kFrequencyPoints,
                kFrontBottomLeft.x, kFrontBottomLeft.y, kBackBottomLeft.x, kBackBottomLeft.y, kTimePoints);
    const float span = float(zoomSpan());
    for (int j = 0; j < kCurvePoints; ++j) {
        // Scales milliseconds to pixels: a time of half the span lands half of kTimePoints right
        // of the front's left edge. Times beyond the span are held at the right edge, so the curve
        // does not leave the floor.
        const float column = std::clamp(m_curveValues[size_t(j)] / span * float(kTimePoints) + float(kFrontBottomLeft.x),
                                        float(kFrontBottomLeft.x), float(kFrontBottomRight.x));
        int x = int(column);
        int y = kFrontBottomLeft.y - j;
        // map changes x and y in place, from the flat position to the one on the slanted floor.
        floor.map(x, y);
        m_timeCurve[j] = QPoint(x, y);
    }
}

void CReverbGraph::computeResponseCurve()
{
    // Uses the same scratch buffer as the time curve, so each curve has to be turned into points
    // before the other is requested.
    m_model.responseCurve(m_curveValues);
    // Frequency into the depth, level upwards: the left wall.
    CAxisMap wall;
    wall.initA(kFrontBottomLeft.x, kFrontBottomLeft.y, kBackBottomLeft.x, kFrontTopLeft.y, kFrontBottomLeft.x,
               kFrontBottomLeft.y, kBackBottomLeft.x, kBackBottomLeft.y, kFrontTopLeft.y - kFrontBottomLeft.y);
    for (int i = 0; i < kCurvePoints; ++i) {
        int x = kFrontBottomLeft.x + i;
        // The level is first placed as if the wall were flat, one pixel right per frequency point;
        // the map below then slants it along the wall.
        int y = std::clamp(levelY(m_curveValues[size_t(i)], kFrontBottomLeft.y), kFrontTopLeft.y, kFrontBottomLeft.y);
        wall.map(x, y);
        m_responseCurve[i] = QPoint(x, y);
    }
}

// ---- painting

void CReverbGraph::paintEvent(QPaintEvent*)
{
    const QPixmap& buffer = render();
    QPainter(this).drawPixmap(0, 0, buffer);
}

const QPixmap& CReverbGraph::render()
{
    ++m_paints;
    QPixmap& buffer = ensureErasePixmap();
    QPainter painter(&buffer);
    const QPixmap ground = paletteBackgroundPixmap(this);
    // With no background picture only the window colour is painted. The return comes before
    // recomputeLayers, so the dirty marks survive until a paint that can use them.
    if (ground.isNull() || ground.width() <= 0 || ground.height() <= 0) {
        painter.fillRect(buffer.rect(), palette().window());
        return buffer;
    }
    recomputeLayers();
    drawTiledBackground(painter, rect(), ground, backgroundOffset(this, backgroundOrigin()));
    painter.setFont(font());

    // The farthest slice first, so the nearer ones cover it.
    constexpr std::array<int, kSlices> kBackToFront = {k10kHz, k1kHz, k100Hz};
    for (int s : kBackToFront) {
        painter.setPen(QPen(m_fill[size_t(s)], 1));
        painter.setBrush(m_fill[size_t(s)]);
        painter.drawPolygon(m_slices[size_t(s)]);
    }
    // Outlines and hatching wait until all three fills are down; drawn together with its fill, a
    // far slice's outline would be covered by the nearer slices.
    painter.setBrush(Qt::NoBrush);
    for (int s : kBackToFront) {
        const QPolygon& polygon = m_slices[size_t(s)];
        painter.setPen(QPen(m_line[size_t(s)], 1));
        painter.drawPolygon(polygon);
        // The three slices hatch interleaved columns.
        painter.setPen(QPen(toQColor(ReverbColours::decayFill(s, ReverbColours::kDiffusionSteps - 1)), 1));
        const int baseline = m_baselines[size_t(s)].first.y();
        for (int i = 1; i <= m_columns; ++i) {
            const QPoint p = polygon[i];
            // The remainder of x by 3 assigns each screen column to one slice: 120 to slice 0, 121
            // to slice 1, 122 to slice 2. The hatch lines of different slices therefore never
            // overdraw each other.
            if (p.x() % kSlices == s)
                painter.drawLine(p.x(), baseline, p.x(), p.y());
        }
    }
    painter.setPen(QPen(toQColor(ReverbColours::kFloorCurve), 1));
    painter.drawPolyline(m_timeCurve);
    painter.setPen(QPen(toQColor(ReverbColours::kFaceCurve), 1));
    painter.drawPolyline(m_responseCurve);

    for (const ReverbKnob* k : m_knobs) {
        painter.save();
        // Moves the origin to the knob's corner so that it can draw in its own coordinates; the
        // restore undoes this and any pen or brush it set.
        painter.translate(k->knobRect().topLeft());
        k->draw(&painter);
        painter.restore();
    }
    drawGuide(painter);
    return buffer;
}

// Shows what the active knob points at, reading the stored curve points, so it has to run after
// recomputeLayers. No active code, no such knob or one that is not usable means no guide.
void CReverbGraph::drawGuide(QPainter& painter) const
{
    const ReverbKnob* held = m_activeCode == ReverbCode::kNone ? nullptr : knob(m_activeCode);
    if (!held || !held->isUsable())
        return;
    const QRect r = held->knobRect();
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    const QPoint front = point(kFrontBottomLeft);
    const QPoint back = point(kBackBottomLeft);
    const auto inCurve = [](int i) { return i >= 0 && i < kCurvePoints; };
    painter.setPen(QPen(toQColor(ReverbColours::kActive), 1));
    painter.setBrush(Qt::NoBrush);
    switch (m_activeCode) {
    case ReverbCode::kTime:
    case ReverbCode::kInitialDelay:
    case ReverbCode::kDelay: {
        // The time's distance in pixels from the front's left edge: a knob at x 150 with the edge
        // at 50 gives 150 + 3 - 50 = 103. The same distance is then used on each slice's baseline.
        const int k = x1 + kTimePointer - front.x();
        painter.drawPolyline(QPolygon({QPoint(x1 + kTimePointer, y1), front + QPoint(k, 0), back + QPoint(k, 0)}));
        for (int s : {k100Hz, k1kHz, k10kHz}) {
            const QPolygon& polygon = m_slices[size_t(s)];
            // A knob may stand left of the box or past its end, where the slice has no point to
            // mark.
            if (k < 0 || k >= polygon.size())
                continue;
            const QPoint start = m_baselines[size_t(s)].first;
            painter.drawLine(start.x() + k, start.y(), start.x() + k, polygon[k].y() + kGuideGap);
            mark(painter, QPoint(start.x() + k, polygon[k].y()));
        }
        break;
    }
    case ReverbCode::kHighPass: {
        const int k = x1 + kTimePointer - front.x();
        if (!inCurve(k))
            break;
        const int y = m_responseCurve[k].y();
        painter.drawLine(x1 + kTimePointer, y2, front.x() + k, y - kGuideGap);
        mark(painter, QPoint(front.x() + k, y));
        break;
    }
    case ReverbCode::kLowPass: {
        // The low-pass knob points with its lower right.
        constexpr int kLowPassPointer = 5;
        const int k = x2 - front.x() - kLowPassPointer;
        // The point read is k - 1, so that is the index to check, not k.
        if (!inCurve(k - 1))
            break;
        const int y = m_responseCurve[k - 1].y();
        painter.drawLine(x2 - kLowPassPointer, y2, front.x() + k, y - kGuideGap);
        mark(painter, QPoint(front.x() + k, y));
        break;
    }
    case ReverbCode::kRoomSize: {
        // The cross-section of the box at that time.
        const int k = x1 + kTimePointer - front.x();
        const int top = point(kFrontTopLeft).y();
        const int backTop = point(kBackTopLeft).y();
        // Runs from the knob down to the floor, back along it, up the rear, forward along the top
        // and down to the knob's height again.
        painter.drawPolyline(QPolygon({QPoint(x1 + kTimePointer, y1), front + QPoint(k, 0), back + QPoint(k, 0),
                                       QPoint(back.x() + k, backTop), QPoint(front.x() + k, top),
                                       QPoint(front.x() + k, y1)}));
        break;
    }
    case ReverbCode::kHighRatio: {
        // Measured from the back edge, since the high ratio acts at the high end of the frequency
        // axis; the low ratio's guide runs on to the front edge, the low end.
        const int k = x1 + kTimePointer - back.x();
        painter.drawLine(x1 + kTimePointer, y2, back.x() + k, back.y() - kGuideGap);
        mark(painter, back + QPoint(k, 0));
        break;
    }
    case ReverbCode::kLowRatio: {
        const int k = x1 + kTimePointer - back.x();
        painter.drawPolyline(QPolygon({QPoint(x1 + kTimePointer, y2), back + QPoint(k, 0), front + QPoint(k, 0)}));
        mark(painter, front + QPoint(k, 0));
        break;
    }
    case ReverbCode::kLowFrequency: {
        // This knob stands right of the front's lower corner, and its distance from there is the
        // depth on the floor. For k = 1 the line lies at the corner's height and reads the first
        // point of the time curve.
        const int k = x1 - kFrontBottomRight.x;
        if (!inCurve(k - 1))
            break;
        const QPoint t = m_timeCurve[k - 1];
        const int y = kFrontBottomRight.y + 1 - k;
        // The line ends 3 pixels right of the curve point, which is the right side of the square
        // drawn next.
        painter.drawPolyline(QPolygon({QPoint(x1, y1), QPoint(kFrontBottomRight.x + k, y), QPoint(t.x() + 3, y)}));
        outline(painter, QPoint(t.x() - 1, y - 2), QPoint(t.x() + 3, y + 2));
        break;
    }
    default: break;
    }
}
