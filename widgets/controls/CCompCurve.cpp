#include "widgets/controls/CCompCurve.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/toolkit/MeterSupport.h"

#include <QPainter>

#include <algorithm>

namespace {

// Row of an output level: -72 dB on the bottom row, +18 dB on the top one.
int rowOf(int level, int h) { return (CCompCurve::kLowestLevel - level) * h / CCompCurve::kSteps + h; }

bool onCompScale(int level) { return level >= CCompCurve::kLowestLevel && level <= CCompCurve::kHighestLevel; }

} // namespace

CCompCurve::CCompCurve(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
    setDisplayOnly();
    watchParameters(kObserved);
}

void CCompCurve::registerObserver()
{
    if (!isResolved() || !m_api)
        return;
    TBoundControl::registerObserver();
    readCells();
    showCurve();
}

bool CCompCurve::readCells()
{
    const int element = cellElement();
    const int ch = channel();
    const int threshold = parameter();
    std::array<int, 13> read{};
    size_t at = 0;
    for (int param : {threshold, int(CompParam::kCompGain), int(CompParam::kCompKnee), int(CompParam::kCompRatio)}) {
        read[at++] = m_api->getValue(element, param, ch);
        read[at++] = m_api->getMin(element, param, ch);
        read[at++] = m_api->getMax(element, param, ch);
    }
    read[at] = m_api->getValue(element, int(CompParam::kCompType), ch);
    if (read == m_read)
        return false;
    m_read = read;
    // A range that is no range draws no curve (see render).
    m_transfer.threshold = read[1] <= read[2] ? std::clamp(read[0], read[1], read[2]) : read[0];
    m_transfer.gain = read[3];
    m_transfer.gainMax = read[5];
    m_transfer.knee = read[6];
    m_transfer.ratio = read[9];
    m_transfer.type = read[12];
    return true;
}

void CCompCurve::process(const UINT8*, int kind, UInt32)
{
    if (kind != kRefresh || !acceptNotification())
        return;
    if (readCells())
        showCurve();
}

void CCompCurve::showCurve()
{
    ++m_renders;
    setErasePixmap(render(m_transfer));
}

QPixmap CCompCurve::render(const TCompTransfer& transfer)
{
    QPixmap face = curveFace(this, m_ground);
    QPainter painter(&face);

    const int w = width() - 1;
    const int h = height() - 1;
    const bool degenerate = m_read[1] > m_read[2];
    // Without two columns and two rows there is no curve to draw.
    if (w < 1 || h < 1 || degenerate)
        return face;

    std::vector<QPoint> points;
    int lastEnd = 0;
    for (int i = 0; i < kSteps;) {
        const int column = i * w / kSteps;
        if (column < lastEnd) {
            ++i;
            continue;
        }
        // Steps that fall on one column make one longer segment.
        int j = i;
        while (j < kSteps && (j + 1) * w / kSteps <= column)
            ++j;
        if (j == kSteps)
            break;
        int endColumn = (j + 1) * w / kSteps;
        int o0 = transfer.output(i + kLowestLevel);
        int o1 = transfer.output(j + 1 + kLowestLevel);
        if (onCompScale(o0) || onCompScale(o1)) {
            if (!onCompScale(o0))
                o0 = std::clamp(o0, kLowestLevel, kHighestLevel);
            if (!onCompScale(o1)) {
                o1 = std::clamp(o1, kLowestLevel, kHighestLevel);
                endColumn = column;
            }
            linePoints(points, QPoint(column, rowOf(o0, h)), QPoint(endColumn, rowOf(o1, h)));
        }
        lastEnd = endColumn;
        i = j + 1;
    }
    painter.setPen(QPen(kCurveColour, 0));
    painter.drawPoints(points.data(), int(points.size()));
    return face;
}

void CCompCurve::paintEvent(QPaintEvent* event) { paintWholePicture(this, event, erasePixmap()); }
