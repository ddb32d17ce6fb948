#include "widgets/graphics/fieldscope/TrsdGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace TrsdGeometry {

namespace {

// clang-format off
constexpr int kStereoLayout[] = {330, 30, 240, 120, 0};
constexpr int kSixOneLayout[] = {330, 30, 240, 120, 0, 180};
constexpr int kThreeOneLayout[] = {330, 30, 0, 180};
// clang-format on
constexpr int kStereoMode = 0;
constexpr int kFiveOneMode = 2;
constexpr int kSixOneMode = 3;

// The scale's inverse, for screen pixels back to parameter units.
constexpr double kUnitsPerPixel = 0.75;
// The ratio a drag may reach at most, either way: 10:1.
constexpr double kMostPercent = 1000;
constexpr double kLeastPercent = 10;
// Larger than any distance a candidate ratio can have on the field.
constexpr double kNoCandidate = 294;
// Far above the error of the view's pi over a turn (4e-7 degrees), far below a pixel's angle.
constexpr double kWholeDegreeTolerance = 1e-6;

} // namespace

TAxes clampedAxes(int ratio) { return ratioAxisTable[size_t(std::clamp(ratio, 0, kMaxRatio))]; }

int clvMap(int ratio, int angle, const TClvTable& table)
{
    if (ratio < 0 || ratio >= kRatioCount || angle < 0 || angle >= 360)
        return angle;
    const TClvRow& row = table[size_t(ratio)];
    if (angle < 90)
        return row[size_t(angle)];
    if (angle < 180)
        return 180 - row[size_t(180 - angle)];
    if (angle < 270)
        return row[size_t(angle - 180)] + 180;
    const int mapped = 360 - row[size_t(360 - angle)];
    return mapped == 360 ? 0 : mapped;
}

TPointD ellipsePoint(int angle, double a, double b)
{
    const double tangent = std::tan(angle * kPi / 180);
    const double denominator = std::sqrt(tangent * tangent * b * b + a * a);
    if (!(denominator > 0))
        return {0, 0};
    double y = a * b / denominator;
    int t = angle;
    if (t >= 91 && t <= 269) {
        y = -y;
        t -= 180;
    }
    double x = 0;
    if (t == 90)
        x = a;
    else if (t == 270)
        x = -a;
    else
        x = std::tan(t * kPi / 180) * y;
    return {x, y};
}

std::span<const int> speakerLayout(int surroundMode)
{
    if (surroundMode == kStereoMode || surroundMode == kFiveOneMode)
        return kStereoLayout;
    if (surroundMode == kSixOneMode)
        return kSixOneLayout;
    return kThreeOneLayout;
}

int radiusDragValue(int handle, int start, int stored, int dx, int dy, TAxes axes)
{
    const int x = int(dx / kScopeScale);
    const int y = int(dy / kScopeScale);
    const double a = axes.a;
    const double b = axes.b;
    const int d = int(std::sqrt(double(y) * y / (b * b) + double(x) * x / (a * a)));
    // Inwards is towards the centre from the handle's corner, outwards away from it.
    bool inwards = false;
    bool outwards = false;
    switch (handle) {
    case kHandleUpperRight:
        inwards = x < 0 && y > 0;
        outwards = x > 0 && y < 0;
        break;
    case kHandleUpperLeft:
        inwards = x > 0 && y > 0;
        outwards = x < 0 && y < 0;
        break;
    case kHandleLowerLeft:
        inwards = x > 0 && y < 0;
        outwards = x < 0 && y > 0;
        break;
    case kHandleLowerRight:
        inwards = x < 0 && y < 0;
        outwards = x > 0 && y > 0;
        break;
    default: break;
    }
    const int value = inwards ? start - d : outwards ? start + d : stored;
    return std::clamp(value, 0, kMaxRadiusValue);
}

TRatioChoice ratioDragChoice(int r0, int q0, double growth, bool byWidth)
{
    const TAxes q = clampedAxes(q0);
    // A radius parameter of 0 would give the axis that must stay a length of 0, and every
    // candidate a radius of -1: it is measured as the smallest radius that has axes.
    const int r = std::max(r0, 1);
    // The dragged axis and the one kept, in pixels.
    double dragged = double(byWidth ? q.a : q.b) * r * kScopeScale + growth;
    const double kept = double(byWidth ? q.b : q.a) * r * kScopeScale;
    dragged = std::max(dragged, 1.0);
    const double percent = (byWidth ? dragged / kept : kept / dragged) * 100;
    if (percent < kLeastPercent)
        dragged = byWidth ? 0.1 * kept : kept / 0.1;
    if (percent > kMostPercent)
        dragged = byWidth ? 10 * kept : kept / 10;
    const auto draggedFactor = [byWidth](int e) {
        const TAxes& row = ratioAxisTable[size_t(e)];
        return double(byWidth ? row.a : row.b);
    };
    const auto keptFactor = [byWidth](int e) {
        const TAxes& row = ratioAxisTable[size_t(e)];
        return double(byWidth ? row.b : row.a);
    };
    const auto radiusFor = [&](int e) { return int(std::floor(kUnitsPerPixel * kept / keptFactor(e))) - 1; };

    int best = 0;
    double bestDistance = kNoCandidate;
    for (int e = 0; e < kRatioCount; ++e) {
        if (radiusFor(e) > kMaxRadiusValue)
            continue;
        const double axis = double(int(draggedFactor(e) * kept / keptFactor(e)));
        const double distance = std::abs(double(int(axis - dragged)));
        if (distance < bestDistance) {
            best = e;
            bestDistance = distance;
        }
    }
    return {best, std::clamp(radiusFor(best), 0, kMaxRadiusValue)};
}

int degreeForDirection(double dx, double dy, bool clv, int ratio, int step)
{
    double angle = std::atan2(-dy, dx);
    if (angle < 0)
        angle += kTurn;
    // The view's pi is a little short, so a pointer exactly on a whole degree (straight up
    // above all) comes out a hair below it; the tolerance keeps it on that degree.
    int t = int(360 - angle * 180 / kPi + 90 + kWholeDegreeTolerance) % 360;
    if (t < 0)
        t += 360;
    if (clv)
        t = clvMap(ratio, t, clvInverseTable);
    const int s = std::max(step, 1);
    // A degree on the step stays: with a step of 1 the half step is 0, and the rounding up
    // would move every degree on by one.
    const int r = t % s;
    if (r != 0)
        t = r < s / 2 ? t - r : t + (s - r);
    t %= 360;
    return t < 0 ? t + 360 : t;
}

} // namespace TrsdGeometry
