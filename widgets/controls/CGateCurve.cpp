/*
 * Keeps copies of a gate's threshold, range and type and plots the static curve they give. A
 * refresh in process() refills the copies with their limits and requests a repaint. paintEvent()
 * then fits them to the limits and sends each column's input level through output().
 */
#include "widgets/controls/CGateCurve.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLowestLevel = -72;
constexpr int kHighestLevel = 18;

bool onGateScale(int level) { return level >= kLowestLevel && level <= kHighestLevel; }

} // namespace

CGateCurve::CGateCurve(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setDisplayOnly();
    watchParameters(kObserved);
}

void CGateCurve::process(const UINT8*, int kind, UInt32)
{
    if (kind != kRefresh || !acceptNotification())
        return;
    const int element = cellElement();
    const int ch = channel();
    m_threshold = m_api->getValue(element, parameter(), ch);
    m_thresholdMin = m_api->getMin(element, parameter(), ch);
    m_thresholdMax = m_api->getMax(element, parameter(), ch);
    m_range = m_api->getValue(element, int(GateParam::kGateRange), ch);
    m_rangeMin = m_api->getMin(element, int(GateParam::kGateRange), ch);
    m_rangeMax = m_api->getMax(element, int(GateParam::kGateRange), ch);
    m_type = m_api->getValue(element, int(GateParam::kGateType), ch);
    update();
}

int CGateCurve::output(int input) const
{
    // The threshold counts tenths of a dB, the range whole dB. With type kTypeGate, threshold -260
    // and range -56, input -26 becomes -82 while -25 stays.
    const int t = m_threshold / 10;
    const bool attenuated = m_type == kTypeGate ? t >= input : t < input;
    return attenuated ? input + m_range : input;
}

void CGateCurve::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap ground = paletteBackgroundPixmap(this);
    if (!ground.isNull())
        painter.drawPixmap(0, 0, ground);
    // A range that is no range draws no curve.
    if (m_thresholdMin > m_thresholdMax || m_rangeMin > m_rangeMax)
        return;
    // std::clamp needs min <= max, which the return above ensures.
    m_threshold = std::clamp(m_threshold, m_thresholdMin, m_thresholdMax);
    m_range = std::clamp(m_range, m_rangeMin, m_rangeMax);

    const int h = height() - 1;
    // Level -72 lands on the bottom row h, level 18 on h - 90.
    const auto rowOf = [h](int level) { return h - level + kLowestLevel; };
    std::vector<QPoint> points;
    for (int c = 0; c < width() - 1; ++c) {
        const int a = c + kLowestLevel;
        int oa = output(a);
        int ob = output(a + 1);
        if (!onGateScale(oa) && !onGateScale(ob))
            continue;
        oa = std::clamp(oa, kLowestLevel, kHighestLevel);
        // A segment that leaves the scale ends in its own column, as a vertical line to the edge.
        const int endColumn = onGateScale(ob) ? c + 1 : c;
        ob = std::clamp(ob, kLowestLevel, kHighestLevel);
        linePoints(points, QPoint(c, rowOf(oa)), QPoint(endColumn, rowOf(ob)));
    }
    painter.setPen(QPen(kCurveColour, 0));
    painter.drawPoints(points.data(), int(points.size()));
}
