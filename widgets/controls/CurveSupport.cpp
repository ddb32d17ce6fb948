#include "widgets/controls/CurveSupport.h"

#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kCurveMin = -128;
constexpr int kCurveMax = 127;
// An expander's slope of 0 would divide by nothing: the steepest it draws is 1:100.
constexpr double kSteepestExpansion = 0.01;
// The compander's lower slopes: ratio index 10 (1:5) for type 2, index 3 (1:1.5) for type 3.
constexpr int kCompanderHardSlope = 10;
constexpr int kCompanderSoftSlope = 3;
constexpr int kCompanderKneeRange = 5;
constexpr int kCompanderKnee = 2;
constexpr int kCompanderFloor = -18;
constexpr int kCompanderCeiling = 6;

int truncated(double value) { return int(value); }

} // namespace

const double TCompTransfer::kSlopes[kRatioIndexes] = {
    1.0,         0.869565217, 0.769230769, 0.666666666666666, 0.588235294, 0.5, 0.4,  0.333333333333333,
    0.285714285, 0.25,        0.2,         0.166666666666666, 0.125,       0.1, 0.05, 0.0,
};

int TCompTransfer::kneeCorrection(int knee, int d)
{
    switch (knee & 0x7FFF) {
    case 1: return d < 3 ? 2 : 0;
    case 2: return d < 5 ? 2 : 0;
    case 3: return d == 0 ? 4 : d < 7 ? 2 : 0;
    case 4: return d < 3 ? 4 : d < 11 ? 2 : 0;
    case 5: return d == 0 ? 6 : d < 5 ? 4 : d < 15 ? 2 : 0;
    default: return 0;
    }
}

int TCompTransfer::output(int x) const
{
    const int t = threshold / 10;
    const double s = kSlopes[std::clamp(ratio, 0, kRatioIndexes - 1)];
    const int g = gain / 10;
    const int distance = std::abs(x - t);
    switch (type) {
    case kTypeCompressor: {
        const int y = x < t ? x : truncated((x - t) * s + t);
        const int k = s == 1.0 ? 0 : kneeCorrection(knee, distance);
        return truncated(y - (1 - s) * k + g);
    }
    case kTypeExpander: {
        const double slope = s == 0.0 ? kSteepestExpansion : s;
        const int y = x >= t ? x : truncated((x - t) / slope + t);
        const int k = slope == 1.0 ? 0 : kneeCorrection(knee, distance);
        return std::clamp(truncated(y - (1 - slope) * k + g), kCurveMin, kCurveMax);
    }
    case kTypeCompanderHard:
    case kTypeCompanderSoft: {
        const int width = knee + 1;
        const double c = t <= 0 ? t - s * t : 0;
        const int k0 = s != 1.0 && std::abs(t) < kCompanderKneeRange ? kCompanderKnee : 0;
        int m = std::max(truncated(c - (1 - s) * k0), kCompanderFloor);
        m = std::min(m + (gainMax - gain) / 10, kCompanderCeiling);
        const double e = kSlopes[type == kTypeCompanderHard ? kCompanderHardSlope : kCompanderSoftSlope];
        const int lower = t - width;
        const int kx = s != 1.0 && distance < kCompanderKneeRange ? kCompanderKnee : 0;
        const int y = x < t ? x : truncated((x - t) * s + t);
        int v = std::min(truncated(y - (1 - s) * kx - m), 0);
        if (x < lower)
            v = truncated(v - (1 / e - 1) * (lower - x));
        return std::clamp(v, kCurveMin, kCurveMax);
    }
    default: return 0;
    }
}

void linePoints(std::vector<QPoint>& points, QPoint a, QPoint b)
{
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) {
        points.push_back(a);
        return;
    }
    // Along the longer axis one pixel per step; the other axis follows, truncated.
    for (int k = 0; k <= steps; ++k)
        points.emplace_back(a.x() + k * dx / steps, a.y() + k * dy / steps);
}

QPixmap curveGround(const QWidget* widget)
{
    QPixmap ground = paletteBackgroundPixmap(widget);
    if (!ground.isNull())
        return ground;
    ground = QPixmap(widget->size().expandedTo(QSize(1, 1)));
    ground.fill(widget->palette().color(widget->backgroundRole()));
    return ground;
}

QSize curveSizeHint(const QWidget* widget)
{
    const QPixmap picture = paletteBackgroundPixmap(widget);
    return picture.isNull() ? QSize(40, 30) : picture.size();
}

QPixmap curveFace(const QWidget* widget, QPixmap& ground)
{
    if (ground.isNull())
        ground = curveGround(widget);
    QPixmap face(widget->size().expandedTo(QSize(1, 1)));
    face.fill(widget->palette().color(widget->backgroundRole()));
    QPainter(&face).drawPixmap(0, 0, ground);
    return face;
}
