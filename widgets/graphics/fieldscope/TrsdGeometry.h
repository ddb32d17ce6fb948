#pragma once
// The geometry the Turnsonde views share, without Qt: the axis factors of the radius ratio, the
// constant-linear-velocity angle tables, the point where a ray from the centre meets an
// ellipse, the speaker layouts of the surround modes, the effect parameters the views read and
// write, and the arithmetic of the field scope's handle drags. Angles are whole degrees
// clockwise from straight up; a point's y grows upwards (towards the front) unless said
// otherwise.

#include <array>
#include <cstdint>
#include <span>

namespace TrsdGeometry {

// The radius ratio 0-18: horizontal factor a and vertical factor b of the sound image's
// ellipse. Below 9 the image is taller than wide (a = (r + 1) / 10), at 9 a circle, above 9
// wider than tall (b = (19 - r) / 10). Kept in single precision, as the arithmetic that chooses
// a ratio from a drag expects.
struct TAxes
{
    float a;
    float b;
};
inline constexpr int kRatioCount = 19;
inline constexpr int kCircleRatio = 9;
constexpr TAxes ratioAxes(int ratio)
{
    if (ratio < kCircleRatio)
        return {float(double(ratio + 1) / 10.0), 1.0f};
    if (ratio == kCircleRatio)
        return {1.0f, 1.0f};
    return {1.0f, float(double(kRatioCount - ratio) / 10.0)};
}
inline constexpr std::array<TAxes, kRatioCount> ratioAxisTable = [] {
    std::array<TAxes, kRatioCount> table{};
    for (int r = 0; r < kRatioCount; ++r)
        table[size_t(r)] = ratioAxes(r);
    return table;
}();
// The row of a ratio that may lie outside 0-18: the nearest one.
TAxes clampedAxes(int ratio);

// Constant linear velocity: an image turned at an even speed moves at an even speed along its
// ellipse rather than through even angles. The angle table gives, per ratio and per angle 0-90
// of the turn, the angle at which the point that far along the quarter ellipse's arc lies; the
// inverse table goes back from where a point lies to how far along the arc it is.
inline constexpr int kQuarterAngles = 91;
using TClvRow = std::array<int16_t, kQuarterAngles>;
using TClvTable = std::array<TClvRow, kRatioCount>;
extern const TClvTable clvAngleTable;
extern const TClvTable clvInverseTable;
// An angle 0-359 through a table, by its quarter; a ratio of 19 or more, or an angle of 360 or
// more, leaves the angle as it is. Negative ratios and angles are not looked up either.
int clvMap(int ratio, int angle, const TClvTable& table);

// Where the ray from the centre at an angle meets the ellipse of horizontal axis a and vertical
// axis b, relative to the centre (y upwards). Straight right and straight left are exact; the
// ray is reckoned with the view's own pi (3.14159265), whose tangent at 90 degrees is large but
// finite.
struct TPointD
{
    double x;
    double y;
};
inline constexpr double kPi = 3.14159265;
inline constexpr double kTurn = 6.2831853;
TPointD ellipsePoint(int angle, double a, double b);

// The console's surround speakers, by the scene's surround mode (0 stereo, 1 3-1, 2 5.1,
// 3 6.1): angles of the layout.
std::span<const int> speakerLayout(int surroundMode);

// ---- the effect parameters (algorithm parameter n is the unit's parameter 15 + n)
namespace Param {
inline constexpr int kDegree = 1;
inline constexpr int kRadius = 5;
inline constexpr int kRatio = 6;
inline constexpr int kOffsetX = 7;
inline constexpr int kOffsetY = 8;
inline constexpr int kRunMode = 9;
inline constexpr int kSpeedDegree = 10;
inline constexpr int kPlaybackDegree = 11;
inline constexpr int kRadiusKey1 = 12;
inline constexpr int kRadiusKey2 = 13;
inline constexpr int kSpeedRadius = 14;
inline constexpr int kPlaybackRadius = 15;
inline constexpr int kRatioKey1 = 16;
inline constexpr int kRatioKey2 = 17;
inline constexpr int kSpeedRatio = 18;
inline constexpr int kPlaybackRatio = 19;
inline constexpr int kOffsetXKey1 = 20;
inline constexpr int kOffsetYKey1 = 21;
inline constexpr int kSpeedOffset = 22;
inline constexpr int kPlaybackOffset = 23;
inline constexpr int kOffsetXKey2 = 24;
inline constexpr int kOffsetYKey2 = 25;
inline constexpr int kOffsetPath = 26;
inline constexpr int kRotationMode = 30;
// The unit's parameter (element kEffect) of algorithm parameter n.
constexpr int cell(int n) { return 15 + n; }
} // namespace Param

// Stored ranges: a radius parameter 0-62 shows radius 1-63; an offset 0-126 shows -63..63
// (0 left or rear); the run mode's PLAY.
inline constexpr int kMaxRadiusValue = 62;
inline constexpr int kMaxRatio = kRatioCount - 1;
inline constexpr int kOffsetCentre = 63;
inline constexpr int kMaxOffsetValue = 126;
inline constexpr int kRunModePlay = 1;

// ---- the field scope: 4/3 pixel per parameter unit (63 units = 84 pixels)
inline constexpr double kScopeScale = 1.3333333333333333;

// The handles: 0 upper right, 1 upper left, 2 lower left, 3 lower right (radius, on the
// diagonals), 4 the offset at the centre, 5 right and 6 left (ratio by width), 7 below and
// 8 above (ratio by height), 9 the degree.
enum EHandle : int {
    kHandleUpperRight,
    kHandleUpperLeft,
    kHandleLowerLeft,
    kHandleLowerRight,
    kHandleOffset,
    kHandleRight,
    kHandleLeft,
    kHandleBelow,
    kHandleAbove,
    kHandleDegree,
    kHandleCount
};

// A radius handle dragged by (dx, dy) screen pixels (y downwards) from where it was pressed:
// the elliptic distance in parameter units added to start when the drag points outwards from
// the handle's corner, taken from it when it points inwards; any other drag (along an axis, or
// across the diagonal) answers stored. Clamped to 0-62.
int radiusDragValue(int handle, int start, int stored, int dx, int dy, TAxes axes);

// A ratio handle dragged: the ratio whose ellipse, at the radius that keeps the other axis
// where it was, comes nearest to the dragged axis. r0 and q0 are the radius parameter (0-62)
// and ratio at the press; growth is the dragged axis' change in pixels (positive: wider for a
// width drag, taller for a height drag). The result stays within 10:1 and 1:10 and never takes
// a ratio that needs a radius above 62; the radius is 0-62.
struct TRatioChoice
{
    int ratio;
    int radius;
};
TRatioChoice ratioDragChoice(int r0, int q0, double growth, bool byWidth);

// The degree a pointer at (dx, dy) screen pixels from the image's centre (y downwards) points
// to, snapped to step (at least 1) and, with clv, taken back through the inverse table.
int degreeForDirection(double dx, double dy, bool clv, int ratio, int step);

} // namespace TrsdGeometry
