#pragma once
// The Pelorum room plan's arithmetic, without Qt: room units and pixels, the room's outline and
// reach by its aspect, the integer angles and distances of the information bar, the heading
// turns and the smoothed path. Room units run 0-126 with 63 at the centre, front up; pixels are
// the view's, y growing downwards. Any thread.

#include <array>

namespace PelorumGeometry {

// The field: 281 x 281 pixels from (21, 21), centre (161, 161).
inline constexpr int kFieldLeft = 21;
inline constexpr int kFieldTop = 21;
inline constexpr int kFieldRight = 301;
inline constexpr int kFieldBottom = 301;
inline constexpr int kFieldSize = 281;
inline constexpr int kCentre = 161;
// Positions: 0-126, 63 the centre; a key position is packed as LR x 127 + FR.
inline constexpr int kPositionMax = 126;
inline constexpr int kPositionCentre = 63;
inline constexpr int kPackBase = 127;
// ASPECT: 30 a square room, 0 four times wider than deep, 60 four times deeper than wide.
inline constexpr int kAspectSquare = 30;
inline constexpr int kAspectMax = 60;

struct TPointI
{
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const TPointI&, const TPointI&) = default;
};

struct TPointF
{
    float x = 0;
    float y = 0;
};

// A position's pixel (single precision, truncated): 0 lies at 35, 126 at 287.
int pixelX(int lr);
int pixelY(int fr);
// Room units of a pixel offset from a press (a move's step).
int unitsOfOffset(float pixels);
// The position of a pixel (a transformed point).
int unitOfPixelX(double x);
int unitOfPixelY(double y);

// The room's outline in pixels and how far source and listener reach around 63.
struct TRoom
{
    int left = kFieldLeft;
    int top = kFieldTop;
    int width = kFieldSize;
    int height = kFieldSize;
    int halfWidth = kPositionCentre;
    int halfDepth = kPositionCentre;
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
};
TRoom roomOf(int aspect);
// The reach of a side whose ratio code is k (10-40): the room's half size less 7 units.
int reach(int k);
// The ASPECT a room corner dragged to (a, b) pixels from the centre (each on the corner's own
// side) asks for; -1 within 10 pixels of the centre lines.
int aspectOfCorner(int a, int b);

// Field width in metres is (SCALE + 40) / 10.
float pixelsPerMetre(int scale);
// The metre lines on each side of the centre for s pixels per metre.
int gridLines(float s);
// Below a quarter of 50 pixels per metre the loudspeakers are drawn as circles.
bool speakersAsCircles(float s);

// The integer angle of (dx, dy), y up: 0-359 counter-clockwise from the right, from a table of
// whole degrees by octant.
int integerAngle(int dx, int dy);
// A heading value (0-359, 180 facing front, clockwise larger) in the counter-clockwise
// convention of integerAngle.
inline int counterClockwise(int dir) { return ((630 - dir) % 360 + 360) % 360; }
// How far an object at (lr, fr) seen from one with heading dir at (fromLr, fromFr) lies off
// that heading: 0 straight ahead, positive to the right, -180 to 179.
int bearing(int dir, int fromLr, int fromFr, int lr, int fr);
// The distance in centimetres between two positions on a field of SCALE.
int distanceCm(int scale, int lr1, int fr1, int lr2, int fr2);
int isqrt(int value);

// The turn of a FORWRD heading towards the direction of travel (dx, dy in units, from the
// oldest remembered position): the new heading, or dir when it stays.
int forwardHeading(int dir, int dx, int dy);

// A point (x across, y along the heading) of an object's local frame turned to the heading
// dir, as a pixel offset from the object, rounded half away from zero.
TPointI turnedOffset(double x, double y, int dir);
TPointF turnedOffsetF(double x, double y, int dir);
// The three corners of a heading handle: its tip 21 pixels out, its base 10 pixels out and 3
// to either side.
std::array<TPointI, 3> headingTriangle(TPointI at, int dir);
// Whether a pointer offset from the object (pixels) lies on its heading handle.
bool onHeadingHandle(int dx, int dy, int dir);
// The heading value that points from the object towards the pointer.
int headingTowards(int objectX, int objectY, int mouseX, int mouseY);

// The path's smoothing between p1 and p2 with neighbours p0 and p3: the cubic cardinal spline
// of tension 0.5 at t (0-1).
TPointF cardinalPoint(TPointF p0, TPointF p1, TPointF p2, TPointF p3, float t);
// Samples of a smooth segment: 2 x int(length / 10), at least 2, at most 50.
int smoothSamples(float length);

} // namespace PelorumGeometry
