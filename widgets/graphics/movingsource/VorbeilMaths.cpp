/*
 * Turns raw unit parameters into speeds, curvatures and frame counts, places points on a bent
 * path, and derives the pitch curve from them. The path functions convert between world
 * coordinates and the parabola's own axes; pitchRows uses both directions to step back along the
 * curve. It reads a frame path that must already be filled for the scene's pass, else it returns a
 * flat line.
 */
#include "widgets/graphics/movingsource/VorbeilMaths.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace VorbeilMaths {

// A table keeps its rows on their lines.
// clang-format off
const std::array<double, kSpeedCount> speedTable = {
    3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 34, 36, 38,
    40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62, 64, 66, 68, 70,
    72, 74, 76, 78, 80, 82, 84, 86, 88, 90, 93, 95, 97, 100, 103, 105,
    107, 110, 113, 115, 117, 120, 123, 125, 127, 130, 133, 135, 137, 140, 143, 145,
    147, 150, 153, 155, 157, 160, 163, 165, 167, 170, 175, 180, 190, 200, 210, 220,
    230, 240, 250, 260, 270, 280, 290, 300, 330, 350, 370, 400, 430, 450, 470, 500,
    530, 550, 570, 600, 630, 650, 670, 700, 730, 750, 770, 800, 850, 900, 950, 1000,
};
// clang-format on

double speedKmh(int raw) { return speedTable[size_t(std::clamp(raw, 0, kSpeedCount - 1))]; }

double decodeCurvature(int code)
{
    if (code == kStraightCode)
        return 0;
    // Codes equally far from 64 give opposite bends: 72 gives 2^-8 / 200 and 56 gives -2^-8 / 200.
    if (code > kStraightCode)
        return std::pow(2.0, (code - 136) / 8.0) / 200.0;
    return -std::pow(2.0, (-code - 8) / 8.0) / 200.0;
}

int encodeCurvature(double curvature)
{
    const double x = 200.0 * curvature;
    if (std::isnan(x))
        return 0;
    // Zero has no logarithm, so the straight path is coded before it is taken.
    if (x == 0)
        return kStraightCode;
    // log2 as the console's arithmetic takes it.
    const double log2x = std::log10(std::fabs(x)) / std::log10(2.0);
    const double code = x > 0 ? 8.0 * log2x + 136.0 : -8.0 * log2x - 8.0;
    // A code far beyond the parameter's range (a curvature near infinity or zero) stays in int.
    return int(std::clamp(code, -1.0e6, 1.0e6));
}

int64_t framesIn(int64_t timeDifference, int fps)
{
    // Whole seconds and the rest are converted apart, so fps has to lie in 1 to 600 to keep both
    // divisors nonzero. At 30 fps, 1250 units give 2 * 30 + 50 / 20 = 62 frames.
    return (timeDifference / kTimeUnitsPerSecond) * fps + (timeDifference % kTimeUnitsPerSecond) / (kTimeUnitsPerSecond / fps);
}

double frameStep(double speedKmh, int fps) { return speedKmh * 10000.0 / (3600.0 * fps); }

// ---- the path

double TPath::cosine() const { return std::cos(angleDeg * kPi / 180.0); }
double TPath::sine() const { return std::sin(angleDeg * kPi / 180.0); }

TWorldPoint TPath::pointAt(double u) const
{
    const double v = curvature * u * u;
    const double c = cosine();
    const double s = sine();
    return {vertex.x + u * c + v * s, vertex.y - u * s + v * c};
}

// Together with across this inverts the rotation in pointAt, so a point on the path gives back its
// u.
double TPath::along(TWorldPoint p) const { return (p.x - vertex.x) * cosine() - (p.y - vertex.y) * sine(); }
double TPath::across(TWorldPoint p) const { return (p.x - vertex.x) * sine() + (p.y - vertex.y) * cosine(); }

// ---- the frame path

void CFramePath::clear(int64_t stride)
{
    m_points.clear();
    // at() divides by the stride, so it is kept at 1 or more.
    m_stride = std::max<int64_t>(stride, 1);
    m_sampledFrames = 0;
}

const TWorldPoint& CFramePath::at(int64_t frame) const
{
    // With stride 4, frame 10 reads stored point 2, which is frame 8; negative frames read the
    // first point.
    const int64_t index = std::max<int64_t>(frame, 0) / m_stride;
    return m_points[size_t(std::min<int64_t>(index, int64_t(m_points.size()) - 1))];
}

CFramePath& framePathOf(int unit)
{
    // Map nodes stay put on insertion, so a returned reference survives the adding of other units.
    static std::map<int, CFramePath> table;
    return table[unit];
}

// ---- the pitch graph

int transitColumn(const TScene& scene, int columns)
{
    const int tS = scene.startTime;
    const int tT = scene.transitTime;
    const int tE = scene.endTime;
    if (tE < tT || tT < tS || tE == tS)
        return -1;
    return int(double(tT - tS) / double(tE - tS) * columns);
}

std::array<int, kPitchColumns> pitchRows(const TScene& scene, bool pitchOn, const CFramePath& path, int mid, int width)
{
    std::array<int, kPitchColumns> rows;
    rows.fill(mid);
    const int64_t frames = framesIn(int64_t(scene.endTime) - scene.startTime, scene.fps);
    if (!pitchOn || scene.startTime >= scene.endTime || path.empty() || frames > path.frameCount() || width <= 0)
        return rows;
    const TPath& p = scene.path;
    // World units per second.
    const double vs = scene.speedKmh * 1000.0 / 3600.0 * 10.0;
    constexpr double kSpeedOfSound = 3400.0;
    for (int i = 0; i < kPitchColumns; ++i) {
        const TWorldPoint s = path.at(int64_t(double(frames) / width * i));
        const double d1 = std::sqrt(s.x * s.x + s.y * s.y);
        // The path point one unit earlier in u; the change in distance from it to s gives the
        // radial speed.
        const TWorldPoint q = p.pointAt(p.along(s) - 1.0);
        const double d0 = std::sqrt(q.x * q.x + q.y * q.y);
        const double chord = std::sqrt((s.x - q.x) * (s.x - q.x) + (s.y - q.y) * (s.y - q.y));
        if (!(chord > 0))
            continue;
        // Positive when the source recedes.
        const double vr = (d1 - d0) / (chord / vs);
        const double r = (kSpeedOfSound - vr) / kSpeedOfSound;
        // Receding at the speed of sound or faster leaves no logarithm; the column stays at mid.
        if (!(r > 0))
            continue;
        // Receding at 1700 units per second gives r = 0.5, hence row 2 mid.
        rows[size_t(i)] = int(mid - std::log10(r) / std::log10(2.0) * mid);
    }
    return rows;
}

} // namespace VorbeilMaths
