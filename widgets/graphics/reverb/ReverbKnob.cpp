/*
 * Links one knob on the reverb picture to one effect parameter. A reported value is converted from
 * raw to display form and passed to the graph's model, and the knob's place is then worked out
 * from the model and the zoom whenever it is asked for. A drag runs the other way: the pointer's
 * position becomes a display value, then a raw one, and is written to the parameter. The drag
 * leaves the shown value alone; that changes only when the parameter's refresh comes back through
 * process.
 */
#include "widgets/graphics/reverb/ReverbKnob.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/reverb/CReverbGraph.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using namespace ReverbCode;

// Frames of a knob's picture, stacked from the top: normal, held, unusable.
constexpr int kNormalFrame = 0;
constexpr int kHeldFrame = 1;
// Present only in a picture of three frames. The codes that isUsable can refuse, room size and the
// two ratios, are the ones that need it.
constexpr int kUnusableFrame = 2;
// The label's box is this high (its bottom row included).
constexpr int kLabelHeight = 8;
constexpr QRgb kLabelUnusable = qRgb(106, 116, 121);
constexpr QRgb kLabelNormal = qRgb(255, 255, 255);
// The initial-delay knob's track covers this much time whatever the zoom (the parameter's
// 125 ms end lies at a quarter of it), and its drag shows zoom level 0, which spans it.
constexpr float kInitialDelayTrackMs = 500;
constexpr int kInitialDelayZoom = 0;
using ReverbTables::kHighestFrequency;
using ReverbTables::kLowestFrequency;
// The diffusion knob's left edge lies this far left of the pointer.
constexpr int kDiffusionGrip = 10;
// Raw value = display value less these.
constexpr int kLowPassRawOffset = 34;
constexpr int kIndexRawOffset = 1;

} // namespace

// The owner becomes the QObject parent, so the graph deletes the knob. It is used throughout
// without a check and must not be null.
ReverbKnob::ReverbKnob(int code, const QPoint& trackStart, const QPoint& trackEnd, const QPoint& labelOffset,
                       int labelWidth, const QString& picture, bool threeFrames, CReverbGraph* owner,
                       const char* name)
    : QObject(owner),
      m_graph(owner),
      m_code(code),
      m_trackStart(trackStart),
      m_trackEnd(trackEnd),
      m_labelOffset(labelOffset),
      m_labelWidth(labelWidth),
      m_threeFrames(threeFrames)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    m_picture = loadPixmap(picture, kGraphicsImageFolder);
    // A picture that failed to load leaves a knob of one pixel: drawn as its label, still fed
    // by its parameter.
    if (m_picture.width() > 0) {
        m_pictureWidth = m_picture.width();
        // The strip holds equal frames, so its height is divided by their number: 60 rows with
        // three frames give 20 each.
        m_frameHeight = m_picture.height() / (threeFrames ? 3 : 2);
        // Without an alpha channel the picture would cover the graph with a solid rectangle, so a
        // mask is derived from its background colour. If none can be made, the picture stays
        // opaque.
        if (!m_picture.hasAlphaChannel()) {
            const QBitmap mask = m_picture.createHeuristicMask(true);
            if (!mask.isNull())
                m_picture.setMask(mask);
        }
    }
}

// The minimum must not exceed the maximum, because valueForPosition clamps to this range. The
// initial delay's conversion and the diffusion's place are scaled by it too.
void ReverbKnob::setDisplayRange(float minimum, float maximum)
{
    m_displayMin = minimum;
    m_displayMax = maximum;
}

// ---- values

float ReverbKnob::displayFromRaw(int raw) const
{
    // The initial delay is stretched linearly from the raw limits to the display range: with
    // limits of 0 to 250 and a range of 0 to 1250, raw 100 shows 500. The other codes differ from
    // raw by a fixed offset or not at all, so raw 0 of the low-pass is index 34.
    switch (m_code) {
    case kInitialDelay:
        if (m_rawMax == m_rawMin)
            return m_displayMin;
        return float(raw - m_rawMin) / float(m_rawMax - m_rawMin) * (m_displayMax - m_displayMin) + m_displayMin;
    case kLowPass: return float(raw + kLowPassRawOffset);
    case kHighRatio:
    case kLowRatio:
    case kLowFrequency: return float(raw + kIndexRawOffset);
    default: return float(raw);
    }
}

// The inverse of displayFromRaw; a new offset or scale has to go into both. The casts cut
// fractions off, so a diffusion of 3.7 is written as 3.
int ReverbKnob::rawFromDisplay(float display) const
{
    switch (m_code) {
    case kInitialDelay:
        if (m_displayMax == m_displayMin)
            return m_rawMin;
        return int((display - m_displayMin) / (m_displayMax - m_displayMin) * float(m_rawMax - m_rawMin)
                   + float(m_rawMin));
    case kLowPass: return int(display - float(kLowPassRawOffset));
    case kHighRatio:
    case kLowRatio:
    case kLowFrequency: return int(display - float(kIndexRawOffset));
    default: return int(display);
    }
}

void ReverbKnob::setValue(float display)
{
    // A refused value is dropped, not kept for later. On success the shown value still waits for
    // the refresh.
    if (!isUsable() || !isBound() || busyDepth() > 0)
        return;
    writeCell(rawFromDisplay(display));
}

// ---- binding

void ReverbKnob::registerObserver()
{
    if (!isBound())
        return;
    TBoundControl::registerObserver();
    TBusyScope busy(*this);
    // Of the two conversions' cases, only the initial delay's uses these limits. If they are
    // equal, displayFromRaw returns the display minimum instead of dividing by zero.
    m_rawMax = m_api->getMax(cellElement(), parameter(), channel());
    m_rawMin = m_api->getMin(cellElement(), parameter(), channel());
}

void ReverbKnob::process(const UINT8* data, int kind, UInt32)
{
    int raw = 0;
    // Kind 3 appends the cell's record; the others bring a value to show or to write. A cell of
    // an effect has no nominal value: kind 4 writes the default.
    if (!acceptNotification() || !valueToShowWithNominal(data, kind, raw))
        return;
    // Every kind but a refresh ends in a write and leaves the shown value and the model untouched
    // here.
    if (kind != kRefresh) {
        writeCell(raw);
        return;
    }
    TUpdateGuard guard(kind, *this);
    ++m_refreshes;
    const float display = displayFromRaw(raw);
    // A value the knob already shows changes nothing in the graph.
    if (int(display) != m_displayValue) {
        // Stored before the graph is told, because frequencyOfValue reads it: a place worked out
        // during the call already uses the new value. The graph gets the value with its fraction,
        // while the comparison looks at the whole number only.
        m_displayValue = int(display);
        m_graph->setKnobValue(m_code, display);
    }
}

// ---- place

float ReverbKnob::frequencyOfValue() const
{
    // Read from the knob's own value, not the model. The clamp below keeps the logarithm in
    // knobRect between 0 and ln 1000, so on the track.
    const int v = m_displayValue;
    const float f = m_code == kHighPass ? hpfFrequencyOf(v) : m_code == kLowPass ? lpfFrequencyOf(v) : lowFreqFrequencyOf(v);
    return std::clamp(f, kLowestFrequency, kHighestFrequency);
}

QRect ReverbKnob::knobRect() const
{
    const CReverbModel& model = m_graph->model();
    const float span = float(m_graph->zoomSpan());
    const int dx = m_trackEnd.x() - m_trackStart.x();
    const int dy = m_trackEnd.y() - m_trackStart.y();
    // The time of the value along a time track.
    const auto onTimeTrack = [&](float t, float trackSpan) {
        // A time beyond the span parks the knob at the track's end. On a track of 280 pixels with
        // a span of 500 ms, 250 ms lies 140 pixels from the start.
        return int(std::round(float(m_trackStart.x()) + std::clamp(t, 0.0f, trackSpan) / trackSpan * float(dx)));
    };
    int x = m_trackStart.x();
    int y = m_trackStart.y();
    switch (m_code) {
    case kTime: x = onTimeTrack(model.totalTime(), span); break;
    case kRoomSize: x = onTimeTrack(model.roomSizeTime(), span); break;
    case kHighRatio: x = onTimeTrack(model.currentDecay().highRatioTime(), span); break;
    case kLowRatio: x = onTimeTrack(model.currentDecay().lowRatioTime(), span); break;
    case kDelay: x = onTimeTrack(model.delayMarkTime(), span); break;
    case kInitialDelay: x = onTimeTrack(model.initialDelayMs(), kInitialDelayTrackMs); break;
    case kHighPass:
    case kLowPass:
    case kLowFrequency: {
        // ln(f / 20) over ln 1000 of the track's run: logarithmic from 20 Hz at its start.
        const float logRatio = std::log(frequencyOfValue() / kLowestFrequency);
        // Each decade takes a third of the track, so 200 Hz sits one third of the way along. A
        // horizontal or vertical track has a zero run in one direction, which must not become a
        // divisor.
        const float logRange = std::log(kHighestFrequency / kLowestFrequency);
        x = dx != 0 ? int(logRatio / (logRange / float(dx)) + float(m_trackStart.x())) : m_trackStart.x();
        y = dy != 0 ? int(logRatio / (logRange / float(dy)) + float(m_trackStart.y())) : m_trackStart.y();
        break;
    }
    default: {
        // The diffusion's place is linear in its value: 5 in a range of 0 to 10 sits halfway. An
        // empty range leaves the knob at the start.
        const float range = m_displayMax - m_displayMin;
        const float g = range != 0 ? (m_graph->knobModelValue(m_code) - m_displayMin) / range : 0.0f;
        x = int(float(dx) * g + float(m_trackStart.x()));
        y = int(float(dy) * g + float(m_trackStart.y()));
        break;
    }
    }
    // The bounds assume a track running to the right and upwards, or level: the start has the
    // smaller x and the larger y. A track laid out otherwise would give std::clamp reversed
    // bounds, which is undefined.
    x = std::clamp(x, m_trackStart.x(), m_trackEnd.x());
    y = std::clamp(y, m_trackEnd.y(), m_trackStart.y());
    // QRect includes both corner points, so the rectangle is one pixel wider and higher than a
    // frame, and sizes of 0 still leave one pixel.
    return QRect(QPoint(x, y), QPoint(x + m_pictureWidth, y + m_frameHeight));
}

// Depends on the zoom and the decay as well as the code: a knob is usable only if the limit for
// the visible span lies above its lowest value, 0 for the room size and 1 for a ratio. An unusable
// knob still follows its parameter but setValue refuses it.
bool ReverbKnob::isUsable() const
{
    const float span = float(m_graph->zoomSpan());
    const CReverbDecay& decay = m_graph->model().currentDecay();
    switch (m_code) {
    case kRoomSize: return decay.roomSizeLimit(span) > 0;
    case kHighRatio: return decay.highRatioLimit(span) > 1;
    case kLowRatio: return decay.lowRatioLimit(span) > 1;
    default: return true;
    }
}

float ReverbKnob::valueForPosition(QPoint newTopLeft, QPoint pointer) const
{
    const CReverbDecay& decay = m_graph->model().currentDecay();
    const int dx = m_trackEnd.x() - m_trackStart.x();
    const float span = m_code == kInitialDelay ? kInitialDelayTrackMs : float(m_graph->zoomSpan());
    // Undoes the time track of knobRect: 70 pixels along a track of 280 at a span of 1000 ms is
    // 250 ms. The position may lie off the track, so the time can be negative or beyond the span.
    const float t = dx != 0 ? span * float(newTopLeft.x() - m_trackStart.x()) / float(dx) : 0.0f;
    // A frequency track: the mean of the horizontal and vertical progress along its diagonal.
    const int length = (dx + (m_trackStart.y() - m_trackEnd.y())) / 2;
    // On a track going 90 right and 50 up the length is 70. A move of 30 right and 40 up makes a
    // progress of 35, half the track, so about 632 Hz. Moving in one direction only counts half.
    const int progress = ((newTopLeft.x() - m_trackStart.x()) + (m_trackStart.y() - newTopLeft.y())) / 2;
    const float f = length != 0 ? kLowestFrequency * std::exp(std::log(kHighestFrequency / kLowestFrequency)
                                                              / float(length) * float(progress))
                                : kLowestFrequency;
    float candidate = 0;
    switch (m_code) {
    case kTime: candidate = float(decay.timeIndexFor(t)); break;
    case kInitialDelay: candidate = float(initialDelayRawFor(t)); break;
    case kHighPass: candidate = hpfIndexForFrequency(f); break;
    case kLowPass: candidate = lpfIndexForFrequency(f); break;
    case kRoomSize: candidate = float(decay.roomSizeFor(t)); break;
    case kHighRatio: candidate = float(decay.highRatioFor(t)); break;
    case kLowRatio: candidate = float(decay.lowRatioFor(t)); break;
    case kDelay: candidate = float(decay.delayFor(t)); break;
    case kLowFrequency: candidate = lowFreqIndexForFrequency(f); break;
    // With a track of 100 pixels starting at x = 50 and a range of 0 to 10, a pointer at x = 110
    // gives (110 - 50 - 10) / 100 * 10 = 5.
    default:
        // The diffusion follows the pointer itself, not the distance dragged.
        candidate = dx != 0 ? float(pointer.x() - m_trackStart.x() - kDiffusionGrip) / float(dx)
                * (m_displayMax - m_displayMin)
                            : m_displayMin;
        break;
    }
    return std::clamp(candidate, m_displayMin, m_displayMax);
}

// ---- drawing

QString ReverbKnob::labelText() const
{
    QString text = QStringLiteral("None");
    if (m_api) {
        QPixmap picture;
        // The text is made for the model's value, so the label agrees with the drawn curves. The
        // call's picture is not used, and without an interface the text stays "None".
        m_api->effectParamText(cellElement(), parameter(), channel() + base(), text, &picture,
                               int(m_graph->knobModelValue(m_code)));
    }
    return text.trimmed();
}

int ReverbKnob::currentFrame() const
{
    // Being unusable outranks being held.
    return !isUsable() ? kUnusableFrame : m_pressed ? kHeldFrame : kNormalFrame;
}

QColor ReverbKnob::labelColour() const
{
    if (!isUsable())
        return QColor(kLabelUnusable);
    return m_dragging ? toQColor(ReverbColours::kActive) : QColor(kLabelNormal);
}

void ReverbKnob::draw(QPainter* painter) const
{
    if (!painter)
        return;
    // Drawn at the painter's origin, so the caller must first move it to the knob's top left
    // corner. The last row of each frame is left out.
    if (m_pictureWidth > 0 && m_frameHeight > 0)
        painter->drawPixmap(0, 0, m_picture, 0, currentFrame() * m_frameHeight, m_pictureWidth, m_frameHeight - 1);
    painter->setPen(QPen(labelColour(), 1));
    const QRect box(m_labelOffset, m_labelOffset + QPoint(m_labelWidth - 1, kLabelHeight));
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, labelText());
}

// ---- the drag

void ReverbKnob::press(QMouseEvent* event)
{
    m_dragging = true;
    m_pressPosition = event->position().toPoint();
    // Kept for the whole drag, which adds the pointer's total travel to it, so rounding does not
    // build up. The zoom switch below does not make it stale, as the initial delay's track ignores
    // the zoom.
    m_rectAtPress = knobRect();
    m_pressed = 1;
    m_graph->setActiveCode(m_code);
    if (m_code == kInitialDelay) {
        // Saved before the switch so that release can return to it.
        m_savedZoom = m_graph->zoomLevel();
        if (m_savedZoom != kInitialDelayZoom)
            m_graph->setZoom(kInitialDelayZoom);
    }
}

void ReverbKnob::drag(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint at = event->position().toPoint();
    const QPoint newTopLeft = m_rectAtPress.topLeft() + (at - m_pressPosition);
    const float candidate = valueForPosition(newTopLeft, at);
    // The knob moves when the memory reports the change back.
    if (candidate != float(m_displayValue))
        setValue(candidate);
}

void ReverbKnob::release()
{
    // The knob counts as let go, here and in the graph, before the zoom is restored.
    m_dragging = false;
    m_pressed = 0;
    m_graph->setActiveCode(kNone);
    if (m_savedZoom >= 0 && m_savedZoom != m_graph->zoomLevel())
        m_graph->setZoom(std::clamp(m_savedZoom, 0, CReverbGraph::kZoomLevels - 1));
    // -1 means no zoom is saved, so releasing another knob leaves the zoom alone.
    m_savedZoom = -1;
}
