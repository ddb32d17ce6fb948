/*
 * Converts positions, headings and room settings into pixels, degrees and centimetres, and partly
 * back. Nothing here keeps state, so call order does not matter. Headings run clockwise on the
 * screen, with 0 pointing down, 90 left and 180 up, while integerAngle counts counterclockwise
 * from the right; bearing and forwardHeading bring the two together. Pixel y grows downward but
 * front positions grow upward, hence the swapped subtractions.
 */
#include "widgets/graphics/roomplan/PelorumGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace PelorumGeometry {

namespace {

constexpr double kDegree = M_PI / 180.0;

// round(atan(i / 128)) in whole degrees, i = 0-128: the first octant of integerAngle.
constexpr std::array<int, 129> kOctant = {
    0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9, 10, 10, 11, 11,
    11, 12, 12, 13, 13, 14, 14, 14, 15, 15, 16, 16, 17, 17, 17, 18, 18, 19, 19, 19, 20, 20, 21, 21, 21, 22,
    22, 22, 23, 23, 24, 24, 24, 25, 25, 25, 26, 26, 27, 27, 27, 28, 28, 28, 29, 29, 29, 30, 30, 30, 31, 31,
    31, 32, 32, 32, 33, 33, 33, 34, 34, 34, 35, 35, 35, 35, 36, 36, 36, 37, 37, 37, 37, 38, 38, 38, 39, 39,
    39, 39, 40, 40, 40, 40, 41, 41, 41, 41, 42, 42, 42, 42, 43, 43, 43, 43, 44, 44, 44, 44, 45, 45, 45,
};

int roundAway(double v) { return int(std::lround(v)); }

} // namespace

int pixelX(int lr) { return int(float(lr - kPositionCentre) * 255.0f / 127.0f + 161.5f); }
int pixelY(int fr) { return int(float(kPositionCentre - fr) * 255.0f / 127.0f + 161.5f); }

// Adding 127.5 keeps the sum positive down to -256 pixels, so the cut rounds negative offsets to
// the nearest unit too: -4 pixels give 125 - 127 = -2.
int unitsOfOffset(float pixels) { return int(pixels * 127.0f / 255.0f + 127.5f) - 127; }

// Truncated toward zero: a pixel up to a unit and a half left of (or below) position 0 still
// reads as 0, so a transform there ends on the edge.
int unitOfPixelX(double x) { return int((x - kCentre) * 127.0 / 255.0 + 63.5); }
int unitOfPixelY(double y) { return int((kCentre - y) * 127.0 / 255.0 + 63.5); }

int reach(int k)
{
    if (k <= 0)
        return kPositionCentre;
    // Whole-number scaling whose last shift rounds a half up: k = 20 gives 512 * 280 - 28735 =
    // 114625, then 55, then 28.
    return ((((10240 / k) * 280 - 28735) >> 11) + 1) >> 1;
}

TRoom roomOf(int aspect)
{
    TRoom room;
    if (aspect < kAspectSquare) {
        // Ten steps below the square setting make the ratio 2 and halve the height, while the
        // width keeps its default.
        const double ratio = (kAspectSquare - aspect) * 0.1 + 1;
        room.height = int(kFieldSize / ratio);
        room.top = kCentre - int(kFieldSize / ratio * 0.5);
        room.halfDepth = reach(40 - aspect);
    } else if (aspect > kAspectSquare) {
        const double w = kFieldSize / ((aspect - kAspectSquare) * 0.1 + 1);
        room.width = int(w);
        room.left = kCentre - int(w * 0.5);
        room.halfWidth = reach(aspect - 20);
    }
    return room;
}

int aspectOfCorner(int a, int b)
{
    // Sides of 10 or less give -1, which also keeps zero out of the divisions.
    if (a <= 10 || b <= 10)
        return -1;
    // Both branches meet at 30 for equal sides: a = 100, b = 50 gives 40 - 20 = 20, and the
    // reverse gives 20 + 20 = 40.
    const int aspect = b < a ? 40 - int(double(a) / b * 10 + 0.5) : int(double(b) / a * 10 + 0.5) + 20;
    return std::clamp(aspect, 0, kAspectMax);
}

float pixelsPerMetre(int scale) { return float(kFieldSize / (scale * 0.1 + 4)); }

int gridLines(float s)
{
    int k = 0;
    // Without the s > 0 test a zero or negative step would never reach the edge.
    while (s > 0 && kCentre - (k + 1) * s >= kFieldLeft)
        ++k;
    return k;
}

bool speakersAsCircles(float s) { return s / 50 < 0.25; }

int integerAngle(int dx, int dy)
{
    // The zero vector ends here as 180. Past this point dy is not zero, so neither division below
    // meets a zero.
    if (dy == 0)
        return dx > 0 ? 0 : 180;
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    // The angle within the first quadrant.
    const int a = ay <= ax ? kOctant[size_t(ay * 128 / ax)] : 90 - kOctant[size_t(ax * 128 / ay)];
    // For (-3, 4) the table index is 96, a is 90 - 37 = 53 and the result 127. The modulo turns
    // 360 into 0 when a slight negative dy rounds to no angle.
    if (dx >= 0)
        return dy > 0 ? a : (360 - a) % 360;
    return dy > 0 ? 180 - a : 180 + a;
}

int bearing(int dir, int fromLr, int fromFr, int lr, int fr)
{
    // The vector from the object seen back to the one that sees it.
    const int a = integerAngle(fromLr - lr, fromFr - fr);
    // The result lies in -180 to 179, positive to the right: at dir 180 an object straight ahead
    // has a = 270 and gives 0, one directly right has a = 180 and gives 90.
    return ((630 - dir - a) % 360 + 720) % 360 - 180;
}

int isqrt(int value)
{
    if (value <= 0)
        return 0;
    int r = int(std::sqrt(double(value)));
    // The two loops correct a floating-point root that is off by one, so the result is the exact
    // root rounded down.
    while (r * r > value)
        --r;
    while ((r + 1) * (r + 1) <= value)
        ++r;
    return r;
}

int distanceCm(int scale, int lr1, int fr1, int lr2, int fr2)
{
    // q is centimetres per position unit in 64ths, and the 32 below rounds. Scale 60 gives 457, so
    // 126 units along one axis make 900 cm.
    const int q = ((scale + 40) * 585) >> 7;
    const int dx = (std::abs(lr1 - lr2) * q + 32) >> 6;
    const int dy = (std::abs(fr1 - fr2) * q + 32) >> 6;
    return isqrt(dx * dx + dy * dy);
}

int forwardHeading(int dir, int dx, int dy)
{
    const int a = integerAngle(dx, dy);
    const int h = counterClockwise(dir);
    const int d = (a - h + 900) % 360 - 180;
    if (d == 0)
        return dir;
    const int m = std::abs(dx) + std::abs(dy);
    if (m <= 0)
        return dir;
    int s = std::max(m, (dx * dx + dy * dy) >> 3);
    s = (s * std::max(40, std::abs(d)) + 20) / 40;
    // A quarter of the gap caps the turn, so the heading closes in without overshooting; gaps
    // under 4 degrees still turn by 1. With d = 80 and a move of (3, 0), s grows from 3 to 6,
    // below the cap of 20.
    s = std::min(s, std::abs(d) >> 2);
    if (s == 0)
        s = 1;
    if (d < 0)
        s = -s;
    return ((dir - s) % 360 + 360) % 360;
}

TPointF turnedOffsetF(double x, double y, int dir)
{
    const double r = std::sqrt(x * x + y * y);
    // At dir 180 the offset is just negated: (0, 21) becomes (0, -21), straight up.
    const double t = std::atan2(-x, -y) + (180 - dir) * kDegree;
    return {float(r * std::sin(t)), float(r * std::cos(t))};
}

TPointI turnedOffset(double x, double y, int dir)
{
    const double r = std::sqrt(x * x + y * y);
    const double t = std::atan2(-x, -y) + (180 - dir) * kDegree;
    return {roundAway(r * std::sin(t)), roundAway(r * std::cos(t))};
}

std::array<TPointI, 3> headingTriangle(TPointI at, int dir)
{
    const TPointI tip = turnedOffset(0, 21, dir);
    const TPointI left = turnedOffset(-3, 10, dir);
    const TPointI right = turnedOffset(3, 10, dir);
    return {{{at.x + tip.x, at.y + tip.y}, {at.x + left.x, at.y + left.y}, {at.x + right.x, at.y + right.y}}};
}

bool onHeadingHandle(int dx, int dy, int dir)
{
    // The inverse turn: the heading's unit vector and the one across it, in pixels.
    const double t = (180 - dir) * kDegree;
    const double alongX = -std::sin(t);
    const double alongY = -std::cos(t);
    const double y = dx * alongX + dy * alongY;
    const double x = -dx * alongY + dy * alongX;
    if (y < 10 || y > 21)
        return false;
    // The allowed half-width shrinks from 4 pixels at the base to 0 at the tip; 15 pixels out it
    // is 2.
    return std::abs(x) <= int((21 - y) / 2.75);
}

int headingTowards(int objectX, int objectY, int mouseX, int mouseY)
{
    const int a = int(std::atan2(double(objectX - mouseX), double(objectY - mouseY)) / kDegree + 180.5);
    // A mouse straight above gives 180, one directly right 270. Just right of straight below a is
    // 0, so callers can get 360 as well as 0.
    return 360 - a;
}

TPointF cardinalPoint(TPointF p0, TPointF p1, TPointF p2, TPointF p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Catmull-Rom weights, halved at the end: t = 0 yields p1 and t = 1 yields p2, while p0 and p3
    // only shape the bend.
    const float c0 = -t3 + 2 * t2 - t;
    const float c1 = 3 * t3 - 5 * t2 + 2;
    const float c2 = -3 * t3 + 4 * t2 + t;
    const float c3 = t3 - t2;
    return {0.5f * (c0 * p0.x + c1 * p1.x + c2 * p2.x + c3 * p3.x),
            0.5f * (c0 * p0.y + c1 * p1.y + c2 * p2.y + c3 * p3.y)};
}

int smoothSamples(float length)
{
    // The count is even, from 2 to 50: length 37 gives 6, and 250 or more gives 50.
    int n = 2 * int(length / 10);
    if (n <= 0)
        n = 2;
    return std::min(n, 50);
}

} // namespace PelorumGeometry
