#pragma once
// What the Vorbeil views (effect type 63, a sound source moving past the listener on a bent
// path) share, without Qt: the unit's parameters, the speed table, the curvature and time
// codes, frames of the console's time reference, the path in world units (0.1 m, the listener
// at the origin, y ahead) and the frame path table, the source's position in every frame of the
// pass, which the motion field builds and the pitch graph reads.
//
// Threads: GUI thread; the frame path table is not locked (the field and the pitch graph of a
// unit use it in turn).

#include "memory/model/ConsoleParams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <deque>

namespace VorbeilMaths {

// The unit's parameters by the effect's own numbering: parameter n is algorithm parameter
// n + 15 of the effect element (kEffectParam1 is parameter 1).
namespace Param {
inline constexpr int kSpeed = 1;
inline constexpr int kPitchOn = 2;
inline constexpr int kAirAbsorption = 3;
inline constexpr int kVertexX = 5;
inline constexpr int kVertexY = 6;
inline constexpr int kAngle = 7;
inline constexpr int kCurvature = 8;
inline constexpr int kTransport = 9;
inline constexpr int kStartHigh = 17;
inline constexpr int kStartLow = 18;
inline constexpr int kTransitHigh = 19;
inline constexpr int kTransitLow = 20;
inline constexpr int kEndHigh = 21;
inline constexpr int kEndLow = 22;
inline constexpr int kTransitX = 27;
inline constexpr int kTransitY = 28;
inline constexpr int kCurrentFrame = 31;
constexpr int cell(int param) { return param + 15; }
} // namespace Param

// Offsets of the stored coordinates and angle.
inline constexpr int kVertexOffset = 3200;
inline constexpr int kTransitOffset = 6400;
inline constexpr int kAngleOffset = 180;
inline constexpr int kStraightCode = 64;
// Transport values.
inline constexpr int kTransportPlay = 1;
inline constexpr int kTransportReturn = 2;
// The time reference that shows no moving source.
inline constexpr int kTimeReferenceNoSource = 2;

inline constexpr double kPi = 3.14159265358979;

// Toward zero, kept within int for values far off the field (the memory clamps what it
// stores); not a number gives 0.
inline int truncated(double value) { return std::isnan(value) ? 0 : int(std::clamp(value, -2.0e9, 2.0e9)); }

struct TWorldPoint
{
    double x = 0;
    double y = 0;
    friend constexpr bool operator==(const TWorldPoint&, const TWorldPoint&) = default;
};

// ---- speeds

inline constexpr int kSpeedCount = 128;
// km/h by the raw speed parameter.
extern const std::array<double, kSpeedCount> speedTable;
// The table entry of a raw value, clamped to the table.
double speedKmh(int raw);

// ---- curvature: 64 straight, every 8 codes double the bend, below 64 one way, above the other

double decodeCurvature(int code);
// The code of a curvature, truncated toward zero (not a number codes 0); not clamped.
int encodeCurvature(double curvature);

// ---- times: 1/600 s, split over two 14-bit parameters; bit 27 of the start time is the
// time-code trigger flag

inline constexpr int kTimeMask = 0x7FFFFFF;
inline constexpr int kTriggerFlag = 0x8000000;
inline constexpr int kTimeUnitsPerSecond = 600;
// The 28 bits of a high and a low parameter.
constexpr int joinTime(int high, int low) { return ((high & 0x3FFF) << 14) | (low & 0x3FFF); }
constexpr int timeHigh(int time) { return (time >> 14) & 0x3FFF; }
constexpr int timeLow(int time) { return time & 0x3FFF; }

// Frames per second of the time reference's frame-rate code, as the console's model reads it.
using TimeReferenceParam::framesPerSecond;
// Whole frames in a signed time difference, truncated toward zero.
int64_t framesIn(int64_t timeDifference, int fps);
// World units the source moves in one frame.
double frameStep(double speedKmh, int fps);

// ---- the path: the parabola v = c u^2 in the path's own frame (u along its axis, v across),
// its vertex at the stored offset, turned clockwise by the angle

struct TPath
{
    TWorldPoint vertex;
    double angleDeg = 0;
    double curvature = 0;

    double cosine() const;
    double sine() const;
    // The path point at u.
    TWorldPoint pointAt(double u) const;
    // u and v of a world point.
    double along(TWorldPoint p) const;
    double across(TWorldPoint p) const;
};

// What the field and the pitch graph read of a unit, decoded.
struct TScene
{
    TPath path;
    int curvatureCode = kStraightCode;
    double speedKmh = 3;
    int fps = 30;
    // The listener's closest point of the path, as the console computes it.
    TWorldPoint transit{0, 50};
    // Times without the trigger flag.
    int startTime = 0;
    int transitTime = 0;
    int endTime = 0;
};

// ---- the frame path: point i is where the source is i frames after the start time. A pass of
// more frames than kMostFramePoints keeps every stride-th frame only, so a pass hours long
// stores a bounded number of points; at() answers the stored point nearest before a frame.

inline constexpr int64_t kMostFramePoints = 1 << 18;

class CFramePath
{
public:
    void clear(int64_t stride = 1);
    bool empty() const { return m_points.empty(); }
    size_t pointCount() const { return m_points.size(); }
    int64_t stride() const { return m_stride; }
    // The frames the stored points stand for, the first frame 0: the points themselves, unless
    // a sampled pass said how far it reached.
    int64_t frameCount() const { return m_stride == 1 ? int64_t(m_points.size()) : m_sampledFrames; }
    void setSampledFrames(int64_t frames) { m_sampledFrames = frames; }
    // The point of a frame; frames past the end give the last point. Not for an empty path.
    const TWorldPoint& at(int64_t frame) const;
    const std::deque<TWorldPoint>& points() const { return m_points; }

    void pushFront(TWorldPoint p) { m_points.push_front(p); }
    void pushBack(TWorldPoint p) { m_points.push_back(p); }

private:
    std::deque<TWorldPoint> m_points;
    int64_t m_stride = 1;
    int64_t m_sampledFrames = 0;
};

// The frame path of an effect unit, made empty on first use; lives until the program ends.
CFramePath& framePathOf(int unit);

// ---- the pitch graph

inline constexpr int kPitchColumns = 103;
// The transit line's column in a graph of that many columns; -1 when the transit lies outside
// the pass or the pass has no length.
int transitColumn(const TScene& scene, int columns = kPitchColumns);
// The row of each column: the pitch the listener hears, one octave up at row 0 and one down at
// row 2 mid; the middle row mid when the pitch is off or the frame path does not cover the pass.
std::array<int, kPitchColumns> pitchRows(const TScene& scene, bool pitchOn, const CFramePath& path, int mid,
                                         int width = kPitchColumns);

} // namespace VorbeilMaths
