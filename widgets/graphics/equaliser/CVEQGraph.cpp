/*
 * Draws the level over frequency of a six-band equaliser and lets the mouse drag the points of its
 * switched-on bands. Control runs in a loop: a drag or a command writes raw parameter values
 * through the memory API, the change comes back to process as kRefresh, refresh converts the
 * values through the mappers into m_model, and the next paint draws from that model. The drag
 * therefore never sets the model itself. Painting goes into an off-screen buffer, from band levels
 * cached per pixel column and computed again only when a filter design, the width, the frequency
 * axis or the sample rate has changed.
 */
#include "widgets/graphics/equaliser/CVEQGraph.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/common/GraphicsColour.h"

#include <QDataStream>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

using VEQParams::kFirstParam;
using VEQParams::kObservedCount;

// Parameters 16-41, everything the model shows, and the unit's effect type, whose ranges the
// mappers take.
constexpr auto kWatched = [] {
    std::array<uint32_t, kObservedCount + 1> params{};
    for (int p = 0; p < kObservedCount; ++p)
        params[size_t(p)] = uint32_t(kFirstParam + p);
    // The effect type takes the extra last slot, so a change of type also reaches the graph and
    // lets refresh rebuild the mappers.
    params.back() = uint32_t(kEffectType);
    return params;
}();
// The band frequencies and gains, in the order a snapshot, a restore and a default take them.
constexpr std::array<int, 12> kFrequencyAndGainParams = {17, 18, 21, 22, 25, 26, 29, 30, 33, 34, 37, 38};
// The band frequencies, bands 1 to 6.
constexpr std::array<int, CVEQFilterModel::kBands> kFrequencyParams = {17, 21, 25, 29, 33, 37};
// The on switches of bands 1 and 6, and the gains' mapper positions (parameter - 16).
constexpr int kBand1OnParam = 19;
constexpr int kBand6OnParam = 39;
// Position 2 is parameter 18, the gain of band 1, and each later band lies four further on; doFlat
// adds kFirstParam back before it writes.
constexpr std::array<int, CVEQFilterModel::kBands> kGainPositions = {2, 6, 10, 14, 18, 22};

constexpr QSize kNoPictureSize(40, 30);
constexpr QRgb kScaleColour = qRgb(103, 119, 132);
// The scales' labels: a small light sans-serif face.
constexpr int kLabelPointSize = 7;
// Level scale: nine ticks, each labelled in a box from 27 to 8 pixels left of the tick.
constexpr int kLevelTicks = 9;
// Frequency axis ends: 20 kHz below 88.2 kHz, 40 kHz from there on.
constexpr double kSingleRateTop = 20000;
constexpr double kDoubleRateTop = 40000;
constexpr double kDoubleRateFrom = 88200;
// Zoom: half the span stops above 2 dB, twice the span below 200 dB.
constexpr double kZoomInLimit = 2;
constexpr double kZoomOutLimit = 200;

// Truncation toward zero of a pixel coordinate; far-off or undefined values saturate well
// outside any widget instead of overflowing.
int pixel(double value)
{
    constexpr double kFar = 1 << 20;
    if (std::isnan(value))
        return int(kFar);
    // The clamp has to come before the cast, as converting a double beyond the range of int is
    // undefined in C++.
    return int(std::clamp(value, -kFar, kFar));
}

// log10(f / low) / k, with no logarithm of zero: a frequency at or below 0 lies far left.
double logColumn(double frequency, double low, double k)
{
    // The comparisons are negated so that a NaN frequency takes this branch as well; a plain
    // "frequency <= 0" would let it through to the logarithm.
    if (!(frequency > 0) || !(low > 0) || k == 0)
        return -double(1 << 20);
    // With k in decades per pixel the result is a column: from 20 Hz to 20 kHz over 300 pixels k
    // is 0.01, so 200 Hz gives log10(10) / 0.01 = 100.
    return std::log10(frequency / low) / k;
}

// The label's precision follows the visible range, not the value, so all ticks of one scale are
// written alike.
QString levelLabel(double v, double top, double bottom)
{
    // Both ends must lie within 10 dB of zero for one decimal. Values that would round to 0.0 are
    // caught by the 0.05 limits, so no label reads "-0.0" or "+0.0".
    if (bottom > -10 && top < 10) {
        if (v <= -0.05)
            return QString::asprintf("%2.1f", v);
        if (v < 0.05)
            return QStringLiteral("0dB");
        return QString::asprintf("+%2.1f", v);
    }
    // Adding or subtracting a half before the truncation rounds away from zero: -7.5 becomes -8.0
    // and prints -8, while 3.75 becomes 4.25 and prints +4.
    if (v <= -0.5)
        return QString::asprintf("%d", pixel(v - 0.5));
    if (v < 0.5)
        return QStringLiteral("0dB");
    return QString::asprintf("+%d", pixel(v + 0.5));
}

} // namespace

CVEQGraph::CVEQGraph(QWidget* parent, const char* name) : TPictureWidget<QLabel>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setBackgroundMode(EBackgroundMode::kNoBackground);
    m_handles = loadPixmap(QString::fromLatin1(kHandleImage), kGraphicsImageFolder);
    m_model.applyDefaultList();
    updateFrequencyRange();
    watchParameters(kWatched, false);
    TMemProxy::setNumDefaultKind(0);
}

CVEQGraph::~CVEQGraph() = default;

QSize CVEQGraph::sizeHint() const
{
    // The hint follows the picture set as the texture of the palette's background brush; a brush
    // without a texture yields a null pixmap and so the fixed size.
    const QPixmap ground = palette().brush(backgroundRole()).texture();
    return ground.isNull() ? kNoPictureSize : ground.size();
}

const VEQParam* CVEQGraph::mapper(int position) const
{
    return position >= 0 && position < int(m_mappers.size()) ? m_mappers[size_t(position)].get() : nullptr;
}

// Tells whether the band's gain counts. Bands 2 to 5 always have one; for bands 1 and 6 it is the
// flag last set by setG1Status or setG6Status. Where it is false the handle sits on the 0 dB line
// and a drag changes the frequency alone.
bool CVEQGraph::gainStatus(int band) const
{
    if (band == 1)
        return m_gainStatus1;
    return band == CVEQFilterModel::kBands ? m_gainStatus6 : true;
}

// ---- binding

void CVEQGraph::registerObserver()
{
    if (!isResolved() || !m_api)
        return;
    TBusyScope busy(*this);
    TBoundControl::registerObserver();
    // One connection however often the graph registers; a memory reset makes a new notifier.
    QObject* notifier = m_api->createInternalNotifiers();
    if (!notifier || notifier == m_sampleRateNotifier)
        return;
    if (m_sampleRateNotifier)
        disconnect(m_sampleRateNotifier, nullptr, this, nullptr);
    // Remembered even if the cast below fails, so the early return above also covers a notifier of
    // another class.
    m_sampleRateNotifier = notifier;
    if (auto* rate = qobject_cast<CSimpleNotifier*>(notifier))
        connect(rate, &CSimpleNotifier::valueChanged, this, &CVEQGraph::handle_sampleFreqChange);
}

void CVEQGraph::buildParamList(TMemAPIBasic* api)
{
    if (!api || !isResolved())
        return;
    if (api == m_api)
        TBoundControl::registerObserver();
    const int element = cellElement();
    // The mappers and the source they were made for are replaced together; refresh compares that
    // source with the current one to decide whether the list still fits.
    m_mappers.clear();
    m_mapperSource = mapperSource(api);
    for (int p = 0; p < kObservedCount; ++p) {
        const int param = kFirstParam + p;
        m_mappers.push_back(
            VEQParams::makeMapper(p, api->getMin(element, param, channel()), api->getMax(element, param, channel())));
    }
}

CVEQGraph::TMapperSource CVEQGraph::mapperSource(TMemAPIBasic* api) const
{
    return {api, channel(), api->getValue(cellElement(), kEffectType, channel())};
}

// Uses m_api unchecked, so callers must first have made sure that the graph is bound, through
// isBound or acceptNotification.
void CVEQGraph::write(int param, int value)
{
    m_api->setValue(cellElement(), param, channel(), value, TMemAPIBasic::allCellFlags(), 1);
}

void CVEQGraph::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    const int element = cellElement();
    // For kSave and kRestore the data pointer is really a QDataStream; the other kinds do not use
    // it, and handle_sampleFreqChange passes null.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    switch (kind) {
    case kRefresh: {
        TUpdateGuard guard(kind, *this);
        refresh();
        break;
    }
    case kSetDefault:
    case kSetNominal:
        for (int param : kFrequencyAndGainParams)
            write(param, m_api->getDefault(element, param, channel()));
        break;
    case kSave:
        if (stream)
            for (int param : kFrequencyAndGainParams)
                TMemChange().make(*this, m_api->getValue(element, param, channel()), stream, param);
        break;
    case kRestore:
        if (stream)
            for (int param : kFrequencyAndGainParams) {
                TMemChange record;
                // Records come back in the order kSave wrote them. The read stands first in the
                // condition, so a record meant for another element or parameter is still taken off
                // the stream and the next one starts in the right place.
                if (record.read(stream) && record.matches(elementInGroup(), param))
                    write(param, record.value);
            }
        break;
    default: break;
    }
    update();
}

// The order matters: the rate is stored first because storing it designs nothing, then the mappers
// are brought up to date, then the values go in. Each stored setting other than an on switch
// redesigns its band at once, so by the end of the loop every band has been designed from its full
// settings at the new rate.
void CVEQGraph::refresh()
{
    ++m_refreshes;
    // In Hz; codes 0-3 are 44.1, 48, 88.2 and 96 kHz, any other 48 kHz.
    m_model.setSampleRate(
        std::round(samplingFrequencyFromCode(m_api->getValue(kBackupCurrentFs, kCurrentFs, 0)) * 1000));
    // Relies on the rate having been rounded to whole hertz: 88.2 times 1000 could otherwise end a
    // fraction below 88200 and select the 20 kHz axis.
    updateFrequencyRange();
    // Mappers made for another unit or effect type hold that type's ranges.
    if (int(m_mappers.size()) < kObservedCount || mapperSource(m_api) != m_mapperSource)
        buildParamList(m_api);
    const int element = cellElement();
    for (int p = 0; p < kObservedCount; ++p) {
        const int value = m_api->getValue(element, kFirstParam + p, channel());
        const VEQParam* m = mapper(p);
        m_model.setParam(VEQParams::modelIndex(p), m ? m->toFloat(value) : 0.0f);
    }
}

void CVEQGraph::updateFrequencyRange()
{
    // The axis top depends on the rate alone: 48000 Hz gives 20 kHz, while 88200 and 96000 Hz give
    // 40 kHz.
    m_frequencyHigh = m_model.sampleRate() < kDoubleRateFrom ? kSingleRateTop : kDoubleRateTop;
}

void CVEQGraph::handle_sampleFreqChange(int)
{
    // The model takes the new rate with every band again.
    process(nullptr, kRefresh, 0);
    // The flag keeps a rate signal that arrives during the writes below from starting a second
    // round. Such a nested call still refreshes the model, as the refresh comes before this check.
    if (!isBound() || !isGuiThread() || m_resendingFrequencies)
        return;
    // Each band frequency goes to the console one step off and back again, so that the console
    // takes every band anew at its new rate. Only band frequencies are written, never the rate,
    // and through the memory API, never as an edit of the user's: no undo step.
    const QScopedValueRollback resending(m_resendingFrequencies, true);
    const int element = cellElement();
    for (int param : kFrequencyParams) {
        // Read before the first write, so the second write puts back exactly the value found and
        // the pair leaves the parameter unchanged.
        const int frequency = m_api->getValue(element, param, channel());
        write(param, frequency - 1);
        write(param, frequency);
    }
    update();
}

// ---- the editor's commands

void CVEQGraph::doFlat()
{
    if (!isBound())
        return;
    // Types below kShelf1 are pass filters, which have no gain to set to zero; switching the band
    // off is what makes it flat. Band 6 is treated the same way.
    if (m_model.bandType(1) < CVEQFilterModel::kShelf1)
        write(kBand1OnParam, 0);
    if (m_model.bandType(CVEQFilterModel::kBands) < CVEQFilterModel::kShelf1)
        write(kBand6OnParam, 0);
    for (int position : kGainPositions) {
        // The middle of the raw range is 0 dB on the linear mapper.
        if (const auto* gain = dynamic_cast<const LinearVEQParam*>(mapper(position))) {
            // With raw limits 0 and 480 this gives 240; with 0 and 127 it gives 63.5, which the
            // cast below cuts to 63.
            const float middle = float(gain->rawMax() - gain->rawMin()) * 0.5f + float(gain->rawMin());
            write(kFirstParam + position, int(middle));
        }
    }
    update();
}

void CVEQGraph::doDefault()
{
    if (!isBound())
        return;
    const int element = cellElement();
    // Covers the whole run of parameters up to kLastDefaultParam, switches and types included,
    // whereas kSetDefault in process resets frequencies and gains only.
    for (int param = kFirstParam; param <= VEQParams::kLastDefaultParam; ++param)
        write(param, m_api->getDefault(element, param, channel()));
    update();
}

void CVEQGraph::doZoomIn()
{
    // Halving both ends keeps 0 dB at the same height in the graph. From +20 and -20 the test sees
    // 20 and the range becomes +10 to -10; a span of 4 would leave exactly 2 and is refused.
    if ((m_levelTop - m_levelBottom) / 2 > kZoomInLimit) {
        m_levelTop /= 2;
        m_levelBottom /= 2;
    }
    update();
}

void CVEQGraph::doZoomOut()
{
    // A span of 80 dB grows to 160, but the next step would reach 320 and is refused, so the range
    // stays as it is.
    if ((m_levelTop - m_levelBottom) * 2 < kZoomOutLimit) {
        m_levelTop *= 2;
        m_levelBottom *= 2;
    }
    update();
}

// Types 2 and up are shelves, whose gain can be dragged; 0 and 1 are pass filters. The flag is
// kept apart from the model's own band type, so the caller has to report type changes here.
void CVEQGraph::setG1Status(int type) { m_gainStatus1 = type >= CVEQFilterModel::kShelf1; }

void CVEQGraph::setG6Status(int type) { m_gainStatus6 = type >= CVEQFilterModel::kShelf1; }

// ---- the drag

void CVEQGraph::hitTestBand(QPoint at, int band)
{
    if (!m_model.isBandOn(band))
        return;
    const int w = m_graphRect.width();
    const int h = m_graphRect.height();
    // Decades per pixel, the same scale mouseMoveEvent uses to turn a column back into a
    // frequency.
    const double k = std::log10(m_frequencyHigh / m_frequencyLow) / w;
    const double span = m_levelTop - m_levelBottom;
    // The distance of the press from a band's point, with the differences in 16 bits.
    const auto distance = [&](double frequency, double gain) {
        const int px = pixel(logColumn(frequency, m_frequencyLow, k));
        const int py = pixel((m_levelTop - gain) * h / span);
        const int dx = int16_t(at.x() - px - m_graphRect.left());
        const int dy = int16_t(at.y() - py - m_graphRect.top());
        return int(std::sqrt(double(dx) * dx + double(dy) * dy));
    };
    const int d = distance(m_model.bandFrequency(band), m_model.bandGain(band));
    // Without an earlier hit, best is d + 1 and the band is taken whatever its distance, so a
    // press anywhere in the rectangle picks the nearest band that is on. At equal distances the
    // band tested first, the lower one, stays selected.
    const int best = m_hitFrequencyIndex >= 0 ? distance(m_hitFrequency, m_hitGain) : d + 1;
    if (d >= best)
        return;
    const size_t b = size_t(band - 1);
    m_hitFrequencyIndex = CVEQFilterModel::kFrequencyIndex[b];
    m_hitGainIndex = CVEQFilterModel::kGainIndex[b];
    m_hitQIndex = CVEQFilterModel::kQIndex[b];
    m_hitFrequency = float(m_model.bandFrequency(band));
    m_hitGain = float(m_model.bandGain(band));
    m_hitQ = float(m_model.bandQ(band));
    m_selectedBand = band;
}

void CVEQGraph::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Only the left button drags: the editor's undo step is taken on a left press.
    if (event->button() != Qt::LeftButton || !m_graphRect.contains(at))
        return;
    m_dragging = true;
    m_pressAt = at;
    m_editModelIndex = -1;
    m_editValue = 0;
    m_selectedBand = 0;
    // The frequency index of -1 is what tells hitTestBand that no band was hit yet; a leftover
    // index would make it compare with the band of the previous drag.
    m_hitFrequencyIndex = m_hitGainIndex = m_hitQIndex = -1;
    for (int band = 1; band <= CVEQFilterModel::kBands; ++band)
        hitTestBand(at, band);
    if (m_selectedBand == 0)
        return;
    // Decided once per press and kept for the whole drag, even if the band's type changes
    // meanwhile.
    m_gainEditable =
        !(m_selectedBand == 1 && !m_gainStatus1) && !(m_selectedBand == CVEQFilterModel::kBands && !m_gainStatus6);
    // Moves are computed from these start values and the press position, not from the previous
    // move, so rounding to pixels and raw steps does not add up along the drag.
    m_dragStartFrequency = m_hitFrequency;
    m_dragStartGain = m_hitGain;
    m_editValue = m_hitFrequency;
    m_editModelIndex = m_hitFrequencyIndex;
    // The second argument asks for a point strictly inside, so a press on the rectangle's edge
    // selects a band without an immediate repaint.
    if (m_graphRect.contains(at, true))
        repaint();
}

void CVEQGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || m_selectedBand == 0)
        return;
    const QPoint at = event->position().toPoint();
    if (m_gainEditable) {
        const int h = m_graphRect.height();
        const double span = m_levelTop - m_levelBottom;
        // The band's start row is shifted by the pointer's travel and turned back into dB. From
        // +20 to -20 dB over 200 pixels a start gain of 0 lies at row 100; 30 pixels up gives row
        // 70 and 20 - 0.35 * 40 = 6 dB.
        const int y0 = pixel(h * (m_levelTop - m_dragStartGain) / span);
        const int ny = int16_t(y0 - m_pressAt.y() + at.y());
        m_hitGain = float(m_levelTop - (double(ny) / h) * span);
        m_editValue = m_hitGain;
        m_editModelIndex = m_hitGainIndex;
        writeEditValue();
    }
    const int w = m_graphRect.width();
    const double k = std::log10(m_frequencyHigh / m_frequencyLow) / w;
    const int x0 = pixel(logColumn(m_dragStartFrequency, m_frequencyLow, k));
    // The same for the column, on the logarithmic axis: with k = 0.01 and a low end of 20 Hz, 200
    // Hz starts at column 100, and 100 pixels to the right give 20 * 10^2 = 2000 Hz.
    const int nx = int16_t(x0 - m_pressAt.x() + at.x());
    m_hitFrequency = float(m_frequencyLow * std::pow(10.0, nx * k));
    m_editValue = m_hitFrequency;
    m_editModelIndex = m_hitFrequencyIndex;
    writeEditValue();
}

// Nothing is written here, since each move has already sent its values. Clearing the selection
// makes the next paint show the band in its dim colour again.
void CVEQGraph::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    m_selectedBand = 0;
    m_editModelIndex = -1;
    m_editValue = 0;
    update();
}

void CVEQGraph::writeEditValue()
{
    if (!isBound())
        return;
    // The drag names its setting by model index; the mapper's position gives both the conversion
    // to a raw value and, added to kFirstParam, the parameter to write.
    const VEQParam* m = mapper(VEQParams::positionOfModelIndex(m_editModelIndex));
    if (!m)
        return;
    // No repaint here: the write comes back through the observers as a refresh.
    write(kFirstParam + VEQParams::positionOfModelIndex(m_editModelIndex), m->fromFloat(m_editValue));
}

// ---- painting

void CVEQGraph::paintEvent(QPaintEvent*)
{
    const QPixmap& buffer = render();
    QPainter(this).drawPixmap(0, 0, buffer);
}

// Builds the complete picture in the erase pixmap and returns a reference to it. The local painter
// ends with the function, so the buffer is free to be drawn from in paintEvent. Without a ground
// picture only the window colour is filled in.
const QPixmap& CVEQGraph::render()
{
    ++m_paints;
    QPixmap& buffer = ensureErasePixmap();
    QPainter painter(&buffer);
    painter.fillRect(buffer.rect(), palette().window());
    const QPixmap ground = pixmap();
    if (ground.width() <= 0)
        return buffer;
    painter.drawPixmap(0, 0, ground);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kLabelPointSize);
    font.setWeight(QFont::Light);
    font.setItalic(false);
    painter.setFont(font);
    // This pen stays set for both scales and for the 0 dB line in drawCurves, which changes it
    // only for the curves.
    painter.setPen(QPen(QColor(kScaleColour), 1));
    // The rectangle's outline on its own pixels, as the frame's width and height count them.
    painter.drawRect(m_graphRect.adjusted(0, 0, -1, -1));
    drawLevelScale(painter);
    drawFrequencyScale(painter);
    drawCurves(painter);
    return buffer;
}

QStringList CVEQGraph::levelScaleTexts() const
{
    QStringList texts;
    // Nine ticks cut the range into eighths: from +20 to -20 dB they read +20, +15, +10, +5, 0dB
    // and so on down to -20.
    for (int i = 0; i < kLevelTicks; ++i)
        texts << levelLabel(m_levelTop - i * 0.125 * (m_levelTop - m_levelBottom), m_levelTop, m_levelBottom);
    return texts;
}

void CVEQGraph::drawLevelScale(QPainter& painter) const
{
    // QRect's bottom is top + height - 1, so h is the height less 2, the distance between the
    // first and last row inside the frame. A rectangle 202 high gives 200 and a tick every 25
    // pixels.
    const int h = m_graphRect.bottom() - m_graphRect.top() - 1;
    const int x = m_graphRect.left() + 1;
    const QStringList texts = levelScaleTexts();
    for (int i = 0; i < kLevelTicks; ++i) {
        const int y = m_graphRect.top() + 1 + std::clamp(int(i * h * 0.125), 0, h);
        painter.drawLine(x - 3, y, x, y);
        painter.drawText(QRect(QPoint(x - 27, y - 5), QPoint(x - 8, y + 4)), Qt::AlignRight | Qt::AlignVCenter,
                         texts[i]);
    }
}

std::vector<CVEQGraph::TFrequencyTick> CVEQGraph::frequencyScaleTicks() const
{
    std::vector<TFrequencyTick> ticks;
    const int w = m_graphRect.right() - m_graphRect.left() - 1;
    const long low = long(m_frequencyLow + 0.5);
    const long high = long(m_frequencyHigh + 0.5);
    if (low <= 0 || high < low || w <= 0)
        return ticks;
    // The step starts at the power of ten of the low end: for 20 Hz log10 is 1.30, plus 0.5 and
    // truncated gives 1, so the step is 10.
    long step = 1;
    for (int n = int(std::log10(double(low)) + 0.5); n > 0; --n)
        step *= 10;
    const double k = std::log10(m_frequencyHigh / m_frequencyLow) / w;
    for (long f = low; f <= high; f += step) {
        const int column = std::clamp(pixel(logColumn(double(f), m_frequencyLow, k)), 0, w);
        const long leading = f / step;
        QString label;
        // Labels go to 1, 2, 5 and 10 times the step and to the top end. From 20 Hz to 20 kHz that
        // gives 20, 50, 100, 200, 500, 1k, 2k, 5k, 10k and 20k; the top test adds 40k on the
        // longer axis.
        if (leading == 1 || leading == 2 || leading == 5 || leading == 10 || f == high)
            label = f >= 1000 ? QString::asprintf("%ldk", f / 1000) : QString::asprintf("%ld", f);
        ticks.push_back({column, label});
        // At the end of a decade the step grows before the loop adds it: after 100 the next tick
        // is 200, not 110.
        if (f >= 10 * step)
            step *= 10;
    }
    return ticks;
}

void CVEQGraph::drawFrequencyScale(QPainter& painter) const
{
    const int x0 = m_graphRect.left() + 1;
    const int axis = m_graphRect.bottom();
    for (const TFrequencyTick& tick : frequencyScaleTicks()) {
        const int x = x0 + tick.column;
        // An empty label marks an intermediate tick, drawn 2 pixels long instead of 4.
        if (tick.label.isEmpty()) {
            painter.drawLine(x, axis, x, axis + 2);
            continue;
        }
        painter.drawText(QRect(QPoint(x - 10, axis + 6), QPoint(x + 9, axis + 15)), Qt::AlignHCenter, tick.label);
        painter.drawLine(x, axis, x, axis + 4);
    }
}

// Rows count down from the top level: with +20 to -20 dB over 200 pixels, 6 dB lies at 14 * 200 /
// 40 = 70. Levels outside the range give rows outside the graph, which the clip in drawCurves cuts
// off.
int CVEQGraph::levelOffset(double level, int height) const
{
    return pixel((m_levelTop - level) * height / (m_levelTop - m_levelBottom));
}

int CVEQGraph::frequencyOffset(double frequency, int width) const
{
    return pixel(logColumn(frequency, m_frequencyLow, std::log10(m_frequencyHigh / m_frequencyLow) / width));
}

// Brings the cached levels up to date in three stages: the reading points, the bands whose filter
// changed, then the whole response. The zoom is no part of the key, because levels are kept in dB
// and become rows only in drawCurves.
void CVEQGraph::updateCurveCache(int width)
{
    TCurveCache& c = m_cache;
    const double rate = m_model.sampleRate();
    if (c.width != width || c.low != m_frequencyLow || c.high != m_frequencyHigh || c.rate != rate) {
        // Starting from an empty cache also clears the valid flags, so the loop over the bands
        // below computes all of them at the new points.
        c = TCurveCache{};
        c.low = m_frequencyLow;
        c.high = m_frequencyHigh;
        c.rate = rate;
        c.width = width;
        const double decades = std::log10(m_frequencyHigh / m_frequencyLow);
        c.points.resize(size_t(width));
        for (int j = 0; j < width; ++j)
            c.points[size_t(j)] = m_model.evaluationPoint(m_frequencyLow * std::pow(10.0, j * decades / width));
        for (auto& levels : c.levels)
            levels.resize(size_t(width));
        for (auto& peaks : c.peaks)
            peaks.resize(size_t(width));
    }
    for (int band = 1; band <= CVEQFilterModel::kBands; ++band) {
        const size_t b = size_t(band - 1);
        const uint32_t generation = m_model.designGeneration(band);
        // The valid flag is needed beside the generation: after a reset the stored generation says
        // nothing about the levels, which have only been resized.
        if (c.valid[b] && c.generation[b] == generation)
            continue;
        // Bands 2 to 5 also keep their k H per column, at indices 0 to 3, because wholeLevel sums
        // those values and not the bands' levels in dB.
        const bool peaking = band > 1 && band < CVEQFilterModel::kBands;
        for (size_t j = 0; j < c.points.size(); ++j)
            c.levels[size_t(band)][j] =
                m_model.bandLevelAt(band, c.points[j], peaking ? &c.peaks[size_t(band - 2)][j] : nullptr);
        c.valid[b] = true;
        c.generation[b] = generation;
    }
    // The whole response also follows the bands' switches and the signs of their gains.
    for (size_t j = 0; j < c.points.size(); ++j) {
        const CVEQFilterModel::Peaks peaks = {c.peaks[0][j], c.peaks[1][j], c.peaks[2][j], c.peaks[3][j]};
        // The levels of bands 1 and 6 are passed even when those bands are off; wholeLevel checks
        // the switches itself.
        c.levels[0][j] = m_model.wholeLevel(peaks, c.levels[1][j], c.levels[CVEQFilterModel::kBands][j]);
    }
}

QPoint CVEQGraph::handlePosition(int band) const
{
    const int w = m_graphRect.right() - m_graphRect.left();
    const int h = m_graphRect.bottom() - m_graphRect.top();
    // Same gain rule, width and height as the handles in drawCurves, so the position returned is
    // the point on which the painted handle is centred.
    const double gain = gainStatus(band) ? m_model.bandGain(band) : 0.0;
    return QPoint(m_graphRect.left() + 1 + frequencyOffset(m_model.bandFrequency(band), w),
                  m_graphRect.top() + 1 + levelOffset(gain, h));
}

void CVEQGraph::drawCurves(QPainter& painter)
{
    const int w = m_graphRect.right() - m_graphRect.left();
    const int h = m_graphRect.bottom() - m_graphRect.top();
    painter.save();
    painter.setClipRect(m_graphRect);
    // From here to restore, coordinates count from the first pixel inside the frame, matching what
    // levelOffset and frequencyOffset return.
    painter.translate(m_graphRect.left() + 1, m_graphRect.top() + 1);
    const int zero = levelOffset(0, h);
    painter.drawLine(0, zero, w, zero);

    // Has to run before the polylines are built, as it sizes the level arrays to w and fills them.
    updateCurveCache(w);
    for (size_t part = 0; part < m_curves.size(); ++part) {
        QPolygon& curve = m_curves[part];
        curve.resize(w);
        for (int j = 0; j < w; ++j)
            curve[j] = QPoint(j, levelOffset(m_cache.levels[part][size_t(j)], h));
    }
    const auto drawCurve = [&](int part, TGraphRgb colour) {
        painter.setPen(QPen(toQColor(colour), 1));
        painter.drawPolyline(m_curves[size_t(part)]);
    };
    // Painted from band 6 down to the whole response, so the white curve lies over the dim ones;
    // the dragged band is left out here and drawn last, on top of everything.
    for (int i = CVEQFilterModel::kBands; i >= 0; --i) {
        if (i == 0)
            drawCurve(0, VEQPalette::kCurves[0].bright);
        else if (m_model.isBandOn(i) && i != m_selectedBand)
            drawCurve(i, VEQPalette::kCurves[size_t(i)].dim);
    }
    if (m_selectedBand > 0 && m_model.isBandOn(m_selectedBand))
        drawCurve(m_selectedBand, VEQPalette::kCurves[size_t(m_selectedBand)].bright);

    const int frameHeight = m_handles.height() / kHandleFrames;
    for (int band = 1; band <= CVEQFilterModel::kBands; ++band) {
        if (m_model.bandOnFlag(band) <= 0)
            continue;
        const double gain = gainStatus(band) ? m_model.bandGain(band) : 0.0;
        const int x = frequencyOffset(m_model.bandFrequency(band), w);
        const int y = levelOffset(gain, h);
        // The strip holds the idle handles in frames 0 to 5 and the dragged ones in 6 to 11: band
        // 3 takes frame 2, or frame 8 while it is dragged.
        const int frame = band == m_selectedBand ? band + 5 : band - 1;
        painter.drawPixmap(x - m_handles.width() / 2, y - frameHeight / 2, m_handles, 0, frame * frameHeight,
                           m_handles.width(), frameHeight);
    }
    painter.restore();
}
