/*
 * Draws the combined response of a group of equaliser bands as a filled curve and lets the user
 * drag the nearest band across it. A notification reaches process(), which posts at most one
 * pending redraw; the callback then has render() read the cells into m_response, compute the curve
 * and paint it into the erase pixmap that paintEvent() shows. The mouse handlers work from the
 * m_response left by the last render, so a press is judged against the picture on screen. A drag
 * writes only cells, and gainFor() turns the dragged height back into a cell value.
 */
#include "widgets/controls/CEqCurve.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "platform/host/TMarshallEvent.h"
#include "widgets/controls/EqShapes.h"
#include "widgets/toolkit/MeterSupport.h"

#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Parameters 0-14 of the element; the bound parameter itself is not one of them.
constexpr std::array<uint32_t, CEqCurve::kObservedParams> kWatched = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kModeSummed = 1; // mode 1 multiplies the bands' linear gains
// This cell and the next are only tested for nonzero: a filter band then counts with the fixed
// kFilterGain, otherwise with 0, and its own gain cell is ignored.
constexpr int kHpfParam = 4;
constexpr int kLpfParam = 14;
constexpr int kModeParam = 0;
constexpr int kLimitUnits = 12800; // +-25 dB in 1/512 dB
// Mode 1: 3072 units (6 dB) double the linear gain.
constexpr double kUnitsPerDoubling = 3072.0;

// Limits a sum to 16 bits instead of letting it wrap. Applied after each addition, it makes the
// band order matter once the limit is hit: 30000 + 10000 - 10000 gives 22767, not 30000.
int16_t saturated(int value)
{
    return int16_t(
        std::clamp(value, int(std::numeric_limits<int16_t>::min()), int(std::numeric_limits<int16_t>::max())));
}

// The shape value at an index of a row; nothing beyond the row's ends.
int shapeAt(const int16_t* row, int index) { return index >= 0 && index < EqShape::kSteps ? row[index] : 0; }

bool isFilterCode(int code) { return code == EqShape::kLowPass || code == EqShape::kHighPass; }

// Half-up rounding away from zero to whole dB.
int8_t toDb(int units)
{
    // Integer division drops the fraction towards zero, so half a dB is added with the value's own
    // sign first: at 512 units per dB, 255 gives 0, 256 gives 1 and -256 gives -1.
    if (units > 0)
        return int8_t((units + TEqResponse::kUnitsPerDb / 2) / TEqResponse::kUnitsPerDb);
    if (units < 0)
        return int8_t((units - TEqResponse::kUnitsPerDb / 2) / TEqResponse::kUnitsPerDb);
    return 0;
}

} // namespace

// ---- the response

void TEqResponse::compute()
{
    // std::clamp needs its lower bound not above its upper one, so the caller must rule out
    // degenerate ranges first, as render() does.
    for (int b = 0; b < kBands; ++b) {
        const int code = q[size_t(b)];
        const int frequency = std::clamp(f[size_t(b)] & 0xFF, int(fMin), int(fMax));
        // Five cell units make one gain step, and the division truncates: cells 25 and 27 both
        // give 5.
        int gain = std::clamp(g[size_t(b)] / 5, int(gMin), int(gMax));
        if (code == EqShape::kLowPass)
            gain = lpfOn ? kFilterGain : 0;
        else if (code == EqShape::kHighPass)
            gain = hpfOn ? kFilterGain : 0;
        const int16_t* row = eqShapeRow(code, mode == kModeSummed);
        // Slides the band's shape so that its centre falls on the band's frequency: at frequency
        // 60, k = 60 reads the centre entry and k = 50 the entry ten before it. Steps beyond the
        // row's ends get 0.
        for (int k = 0; k < kSteps; ++k)
            contribution[size_t(b)][size_t(k)] = int16_t(shapeAt(row, EqShape::kCentre + k - frequency) * gain / 2);
    }
    for (int k = 0; k < kSteps; ++k) {
        int s = 0;
        if (mode != kModeSummed) {
            for (int b = 0; b < kBands; ++b)
                s = saturated(s + contribution[size_t(b)][size_t(k)]);
        } else {
            double x = 1;
            // Each band adds its linear gain less one, so a flat band adds nothing. Two bands at
            // 3072 units give 1 + 1 + 1 = 3, and 3072 * log2(3) is about 4869 units, shown as 10
            // dB; the other modes would add them to 6144 units, 12 dB.
            for (int b = 0; b < kBands; ++b)
                x += std::exp2(contribution[size_t(b)][size_t(k)] / kUnitsPerDoubling) - 1;
            // Deep cuts in several bands can take the sum below zero, where log2 has no value; an
            // exact zero is sent to the lower limit instead.
            x = std::abs(x);
            s = x == 0 ? -kLimitUnits
                       : int(std::clamp(std::round(kUnitsPerDoubling * std::log2(x)), double(-kLimitUnits),
                                        double(kLimitUnits)));
        }
        curve[size_t(k)] = toDb(std::clamp(s, -kLimitUnits, kLimitUnits));
    }
}

// Solves for the gain cell that puts the curve at level dB at the band's own frequency: the other
// bands' contributions there are subtracted and the rest is divided by the shape's centre. It uses
// the additive rows and sums whatever the mode.
int TEqResponse::gainFor(int band, int level) const
{
    // Starts half a dB low, at the smallest positive amount that still rounds to level. With no
    // other contribution and a centre of 512, level 6 gives 2816, then 2 * 2816 / 512 = 11 and a
    // cell value of 55, which compute() shows as 6 dB again.
    int16_t acc = int16_t(level * kUnitsPerDb - kUnitsPerDb / 2);
    for (int i = 0; i < kBands; ++i) {
        if (i == band)
            continue;
        const int code = q[size_t(i)];
        int gain = (g[size_t(i)] + 180) / 5 - kFilterGain;
        if (code == EqShape::kLowPass)
            gain = lpfOn ? kFilterGain : 0;
        else if (code == EqShape::kHighPass)
            gain = hpfOn ? kFilterGain : 0;
        const int shape = shapeAt(eqShapeRow(code, false), EqShape::kCentre + f[size_t(band)] - f[size_t(i)]);
        acc = int16_t(acc - int16_t(shape * gain / 2));
    }
    const int code = q[size_t(band)];
    // A filter band has no adjustable gain, so dragging one writes 0 to its gain cell.
    if (isFilterCode(code))
        return 0;
    const int centre = eqShapeRow(code, false)[EqShape::kCentre];
    return std::clamp(2 * acc / centre * 5, int(gMin), int(gMax));
}

// ---- the widget

CEqCurve::CEqCurve(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    setBackgroundMode(EBackgroundMode::kNoBackground);
    setFocusPolicy(Qt::ClickFocus);
    watchParameters(kWatched, false);
}

void CEqCurve::write(int param, int value)
{
    m_api->setValue(cellElement(), param, channel(), value, TMemAPIBasic::allCellFlags(), 1);
}

void CEqCurve::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    const int element = cellElement();
    // For save and restore the data pointer carries a QDataStream; the other kinds must not use it
    // as one.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    switch (kind) {
    case kSetDefault:
        for (int param = 0; param < kObservedParams; ++param)
            write(param, m_api->getDefault(element, param, channel()));
        return;
    case kSave:
        for (int param = 0; param < kObservedParams; ++param)
            TMemChange().make(*this, m_api->getValue(element, param, channel()), stream, param);
        return;
    case kRestore:
        // Reads the records in the order kSave wrote them. The read comes before the match test,
        // so a record for another cell is consumed without being written and the next one is still
        // read from its own place.
        for (int param = 0; param < kObservedParams; ++param) {
            TMemChange record;
            if (record.read(stream) && record.matches(elementInGroup(), param))
                write(param, record.value);
        }
        break;
    default: break;
    }
    // A burst of notifications, such as one for each of several cells, shares the redraw already
    // waiting.
    if (m_redrawPosted)
        return;
    m_redrawPosted = true;
    TMarshallEvent::post(this, &CEqCurve::redrawCallback);
}

void CEqCurve::redrawCallback(QObject* target)
{
    auto* curve = static_cast<CEqCurve*>(target);
    // Cleared before rendering, so a change that arrives while the cells are being read posts
    // another redraw instead of being lost.
    curve->m_redrawPosted = false;
    curve->setErasePixmap(curve->render());
}

void CEqCurve::readCells()
{
    const int element = cellElement();
    const int ch = channel();
    const auto value = [&](int param) { return m_api->getValue(element, param, ch); };
    for (int b = 0; b < TEqResponse::kBands; ++b) {
        m_response.q[size_t(b)] = int16_t(value(kQParams[size_t(b)]));
        m_response.f[size_t(b)] = int16_t(value(kFParams[size_t(b)]));
        m_response.g[size_t(b)] = int16_t(value(kGParams[size_t(b)]));
    }
    m_response.hpfOn = value(kHpfParam) != 0;
    m_response.lpfOn = value(kLpfParam) != 0;
    m_response.mode = value(kModeParam);
    // The ranges are read from the first band's frequency and gain cells and applied to every
    // band.
    m_response.fMin = int16_t(m_api->getMin(element, kFParams[0], ch));
    m_response.fMax = int16_t(m_api->getMax(element, kFParams[0], ch));
    m_response.gMin = int16_t(m_api->getMin(element, kGParams[0], ch));
    m_response.gMax = int16_t(m_api->getMax(element, kGParams[0], ch));
}

QPixmap CEqCurve::render()
{
    ++m_renders;
    // Without a resolved binding the last values read stay in m_response and are drawn again.
    if (isResolved() && m_api)
        readCells();
    QPixmap face = curveFace(this, m_ground);
    QPainter painter(&face);
    const int w = width();
    const int h = height();
    // Nothing to draw across fewer than two columns, or with ranges that are no ranges.
    if (w < 2 || h < 1 || m_response.isDegenerate())
        return face;
    m_response.compute();

    const int mid = h / 2;
    const auto at = [&](int k) {
        // Step 0 lands on column 1 and step 127 on column w - 1. A level of kLimit is half the
        // height above the middle: with h = 100 it lands on row 0.
        return QPoint((w - 2) * k / 127 + 1, mid - m_response.curve[size_t(k)] * h / (2 * TEqResponse::kLimit));
    };
    painter.setPen(QPen(kEqFillColour, 0));
    painter.setBrush(kEqFillColour);
    for (int k = 0; k < TEqResponse::kSteps - 1; ++k) {
        const QPoint a = at(k);
        const QPoint b = at(k + 1);
        const QPoint polygon[5] = {QPoint(a.x(), mid), QPoint(b.x(), mid), b, a, a};
        painter.drawConvexPolygon(polygon, 5);
    }
    painter.setPen(QPen(kCurveColour, 0));
    // A second pass over the finished fill; drawn in the first loop, each line's end could be
    // covered by the next polygon.
    for (int k = 0; k < TEqResponse::kSteps - 1; ++k)
        painter.drawLine(at(k), at(k + 1));
    return face;
}

void CEqCurve::paintEvent(QPaintEvent* event)
{
    // Shown before its first posted redraw has run (a window that just opened), or resized
    // since: the response is rendered now rather than leaving the field unpainted.
    if (!hasErasePixmap() || erasePixmap().size() != size())
        setErasePixmap(render());
    paintWholePicture(this, event, erasePixmap());
}

// ---- dragging

void CEqCurve::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || width() < 1)
        return;
    m_dragging = true;
    m_pressAt = event->position().toPoint();
    // Maps the pressed column to a response step; the clamp keeps the index valid for a position
    // outside the widget.
    const int step = std::clamp(m_pressAt.x() * TEqResponse::kSteps / width(), 0, TEqResponse::kSteps - 1);
    // The nearest band; the lowest of equally near ones.
    m_band = 0;
    for (int b = 1; b < TEqResponse::kBands; ++b)
        if (std::abs(m_response.f[size_t(b)] - step) < std::abs(m_response.f[size_t(m_band)] - step))
            m_band = b;
    m_startF = m_response.f[size_t(m_band)];
    // The drag starts from the curve's height under the pointer, not from the band's own gain.
    m_startLevel = m_response.curve[size_t(step)];
}

void CEqCurve::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

void CEqCurve::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !isBound() || width() < 1 || height() < 1 || m_response.isDegenerate())
        return;
    const QPoint at = event->position().toPoint();
    // Offsets are measured from the press, not from the previous move, so integer rounding does
    // not build up during a drag.
    const int frequency = std::clamp(m_startF + (at.x() - m_pressAt.x()) * TEqResponse::kSteps / width(),
                                     int(m_response.fMin), int(m_response.fMax));
    const int level = std::clamp((m_pressAt.y() - at.y()) * 2 * TEqResponse::kLimit / height() + m_startLevel,
                                 -TEqResponse::kLimit, TEqResponse::kLimit);
    // Solved before either write, from the response as last read; the picture itself changes only
    // with a later render.
    const int gain = m_response.gainFor(m_band, level);
    write(kFParams[size_t(m_band)], frequency);
    write(kGParams[size_t(m_band)], gain);
}
