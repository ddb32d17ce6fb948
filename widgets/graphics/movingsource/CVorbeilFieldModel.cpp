#include "widgets/graphics/movingsource/CVorbeilFieldModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace VorbeilMaths {

const std::array<TScaleStep, kScaleSteps> scaleTable = {{
    {200, 25, 15},
    {400, 50, 20},
    {800, 100, 25},
    {1600, 200, 30},
    {3200, 400, 35},
    {6400, 800, 40},
    {12800, 1600, 50},
}};

namespace {

constexpr double kDegree = 180.0 / kPi;

// Length along the path v = c u^2 from its vertex, signed like u, and back. The walk in steps of
// one unit along the axis measures the path in chords; its frames end where this length does to
// a thousandth of a unit, so a frame is placed without walking the frames before it.
class TArc
{
public:
    // A point of the path: its u, its length from the vertex and the length per unit of u there.
    struct TPlace
    {
        double u;
        double length;
        double slope;
    };
    explicit TArc(double curvature) : m_c(std::fabs(curvature)), m_quarterRadius(m_c == 0 ? 0 : 1 / (4 * m_c)) {}
    bool straight() const { return m_c == 0; }
    TPlace place(double u) const
    {
        if (m_c == 0)
            return {u, u, 1};
        const double a = std::fabs(u);
        const double x = 2 * m_c * a;
        const double r = std::sqrt(1 + x * x);
        // asinh(x); its rounding near x = 0 stays below 1e-11 units at the gentlest bend.
        const double length = a * r / 2 + std::log(x + r) * m_quarterRadius;
        return {u, u < 0 ? -length : length, r};
    }
    // The place at length s, from a place near it.
    TPlace at(double s, TPlace near) const
    {
        if (m_c == 0)
            return {s, s, 1};
        TPlace p{std::fabs(near.u), std::fabs(near.length), near.slope};
        for (int i = 0; i < 100; ++i) {
            const TStep step = stepFrom(p, std::fabs(s));
            p = place(step.u);
            if (step.error <= tolerance(step.u))
                break;
        }
        return s < 0 ? TPlace{-p.u, -p.length, p.slope} : p;
    }
    // The u at length s, when one step from near is close enough without measuring the path
    // there, else as at() finds it.
    double roughlyAt(double s, TPlace near) const
    {
        if (m_c == 0)
            return s;
        const TStep step = stepFrom({std::fabs(near.u), std::fabs(near.length), near.slope}, std::fabs(s));
        if (step.error <= tolerance(step.u))
            return s < 0 ? -step.u : step.u;
        return at(s, near).u;
    }

private:
    struct TStep
    {
        double u;
        double error;
    };
    // Far below what the chords of the walk differ from the path's length by.
    static double tolerance(double u) { return 1e-9 * std::max(1.0, u); }
    // One step toward length `length` from p, both on the side of positive u, where the length
    // is convex: Halley's method, its error about the cube of the step; Newton's far from the
    // length sought, which converges from any start there (no bound on its error).
    TStep stepFrom(const TPlace& p, double length) const
    {
        const double perUnit = 1 / p.slope;
        const double h = (p.length - length) * perUnit;
        const double bend = 4 * m_c * m_c * p.u * perUnit * perUnit;
        const double q = h * bend / 2;
        const double step = h * (1 + q);
        if (!(std::fabs(q) < 0.5) || p.u - step < 0)
            return {std::max(0.0, p.u - h), std::numeric_limits<double>::infinity()};
        const double k = bend * bend + 4 * m_c * m_c * perUnit * perUnit * perUnit * perUnit;
        return {p.u - step, k * std::fabs(step * step * step)};
    }

    double m_c;
    double m_quarterRadius;
};

} // namespace

// ---- zoom

void CVorbeilFieldModel::setScaleStep(double zoom)
{
    if (zoom == 1) {
        m_step = 0;
        return;
    }
    double top = 2;
    for (int step = 1; step < kScaleSteps; ++step, top *= 2)
        if (zoom > top / 2 && zoom <= top) {
            m_step = step;
            return;
        }
    // Below 1, beyond 64 or not a number: the step stays.
}

void CVorbeilFieldModel::applySpan()
{
    m_span = scaleTable[size_t(m_step)].span;
    constexpr double kBaseSpan = 200;
    if (kBaseSpan * m_zoom >= kWorldSpan) {
        m_magnification = 1;
    } else {
        m_span = kBaseSpan * m_zoom;
        m_magnification = kWorldSpan / m_span;
    }
}

void CVorbeilFieldModel::setZoom(double slider)
{
    m_slider = slider;
    m_zoom = std::pow(2.0, (slider - 100) * -6 / 100);
    setScaleStep(m_zoom);
    applySpan();
    m_grid = scaleTable[size_t(m_step)].grid;
}

void CVorbeilFieldModel::getZoom(double zoom)
{
    setScaleStep(zoom);
    applySpan();
}

double CVorbeilFieldModel::fitZoom(TWorldPoint transit) const
{
    double extent = std::max(std::fabs(double(truncated(transit.x))), std::fabs(double(truncated(transit.y))));
    // A marker the last walk did not reach stands nowhere: it does not widen the view.
    for (const TMarker* marker : {&m_start, &m_end})
        if (marker->valid)
            extent = std::max({extent, std::fabs(double(truncated(marker->at.x))),
                               std::fabs(double(truncated(marker->at.y)))});
    double zoom = 1;
    for (double reach = 100; zoom < 64 && extent > reach; reach *= 2)
        zoom *= 2;
    return zoom;
}

int CVorbeilFieldModel::fitSlider(TWorldPoint transit) const
{
    return int(std::log2(fitZoom(transit)) * 100 / -6 + 101);
}

int CVorbeilFieldModel::zoomFit(TWorldPoint transit)
{
    const int slider = fitSlider(transit);
    m_zoom = fitZoom(transit);
    setZoom(slider);
    return slider;
}

// ---- the map

TPixel CVorbeilFieldModel::toPixel(TWorldPoint p) const
{
    return {kFieldLeft + truncated((m_magnification * p.x + kWorldHalf) * kFieldWidth / kWorldSpan),
            kFieldTop + truncated((-m_magnification * p.y + kWorldHalf) * kFieldHeight / kWorldSpan)};
}

TWorldPoint CVorbeilFieldModel::toWorld(TPixel p) const
{
    return {((p.x - kFieldLeft) * kWorldSpan / kFieldWidth - kWorldHalf) / m_magnification,
            -((p.y - kFieldTop) * kWorldSpan / kFieldHeight - kWorldHalf) / m_magnification};
}

// ---- the walk

struct CVorbeilFieldModel::TWalk
{
    enum ECase { kInside, kAfter, kBefore };
    const TScene& scene;
    CFramePath& path;
    double delta;
    int64_t nS;
    int64_t nE;
    ECase kase;
    double u;
    TMarker start;
    TMarker end;
    int64_t lastIndex;
    // The path's turn, taken once: a pass may have millions of frames.
    double cosine;
    double sine;
    // Where the frame being placed stands in the sampling: 0 for a frame that is kept.
    int64_t phase = 0;

    // The path point at u, as TPath::pointAt gives it.
    TWorldPoint pointAt(double at) const
    {
        const TPath& p = scene.path;
        const double v = p.curvature * at * at;
        return {p.vertex.x + at * cosine + v * sine, p.vertex.y - at * sine + v * cosine};
    }
    TWorldPoint markerAt(double at, int d) const
    {
        return pointAt(d < 0 && at < -kMarkerReach ? -kMarkerReach : d > 0 && at > kMarkerReach ? kMarkerReach : at);
    }
    // The sampling phase of frame k (from the transit).
    int64_t phaseOf(int64_t k) const
    {
        const int64_t stride = path.stride();
        return ((k - nS) % stride + stride) % stride;
    }
    // Frame k into the path, when the sampling keeps it (phase 0).
    void record(int64_t k, double at, bool front)
    {
        lastIndex = std::max(lastIndex, k - nS);
        if (phase != 0)
            return;
        if (front)
            path.pushFront(pointAt(at));
        else
            path.pushBack(pointAt(at));
    }
    // Frame k ends at u, walking in direction d: its point, the markers it sets; whether it
    // ends the walk.
    bool frame(int64_t k, double at, int d)
    {
        switch (kase) {
        case kInside:
            record(k, at, d < 0);
            if (d < 0 && k == nS) {
                start = {markerAt(at, d), true};
                return true;
            }
            if (d > 0 && k == nE) {
                end = {markerAt(at, d), true};
                return true;
            }
            return false;
        case kAfter:
        case kBefore:
            if (nE == nS && k == nS) {
                start = {markerAt(at, d), true};
                end = start;
                return true;
            }
            if (kase == kAfter ? k <= nE : k >= nS)
                record(k, at, kase == kAfter);
            if (k == nS)
                start = {markerAt(at, d), true};
            if (k == nE)
                end = {markerAt(at, d), true};
            return kase == kAfter ? k == nS : k == nE;
        }
        return true;
    }
};

void CVorbeilFieldModel::walk(TWalk& w, int d, int64_t frames) const
{
    const double delta = w.delta;
    const double from = w.u;
    const TArc arc(w.scene.path.curvature);
    const bool straight = arc.straight();
    const TArc::TPlace transit = arc.place(from);
    const int64_t count = frames < 0 ? -frames : frames;

    // Frame j ends j frame steps along the path; its point lies where the last whole step of
    // one world unit along the axis, counted from the end of frame j - 1, began.
    TArc::TPlace near = transit;
    const auto endOf = [&](int64_t j) {
        if (straight)
            return from + d * (double(j) * delta);
        near = arc.at(transit.length + d * (double(j) * delta), near);
        return near.u;
    };
    const auto pointOf = [&](int64_t j, double end) {
        if (straight)
            return from + d * (double(j - 1) * delta + std::floor(delta));
        const double before = j == 1 ? from : arc.roughlyAt(transit.length + d * (double(j - 1) * delta), near);
        return before + d * std::floor(std::fabs(end - before));
    };
    // A frame whose last step would reach the limit has no point, nor has any later frame.
    const auto beyond = [&](double point) { return d < 0 ? point - 1 <= -kWalkLimit : point + 1 >= kWalkLimit; };
    const auto failsAt = [&](int64_t j) { return beyond(pointOf(j, endOf(j))); };

    int64_t reached = count;
    if (count > 0 && failsAt(count)) {
        int64_t fine = 0;
        while (reached - fine > 1) {
            const int64_t mid = fine + (reached - fine) / 2;
            (failsAt(mid) ? reached : fine) = mid;
        }
        reached = fine;
    }

    // Frames before the first one the case records pass without a point.
    const int64_t firstRecorded = w.kase == TWalk::kBefore ? std::max<int64_t>(1, w.nS)
        : w.kase == TWalk::kAfter                          ? std::max<int64_t>(1, -w.nE)
                                                           : 1;
    // The frames the walk has to place, in order: the kept ones, the first and last recorded
    // (they bound the frames the sampled path stands for) and the markers' frames.
    const int64_t stride = w.path.stride();
    int64_t kept = ((d * w.nS) % stride + stride) % stride;
    if (kept < firstRecorded)
        kept += (firstRecorded - kept + stride - 1) / stride * stride;
    std::array<int64_t, 5> extras = {firstRecorded, reached, std::llabs(w.nS), std::llabs(w.nE), count};
    std::sort(extras.begin(), extras.end());
    size_t extra = 0;

    near = transit;
    int64_t last = 0;
    double lastEnd = from;
    while (true) {
        while (extra < extras.size() && (extras[extra] <= last || extras[extra] > reached))
            ++extra;
        const int64_t j = std::min(kept, extra < extras.size() ? extras[extra] : std::numeric_limits<int64_t>::max());
        if (j > reached)
            break;
        if (j == kept)
            kept += stride;
        const double end = endOf(j);
        const double point = last == j - 1 && j > 1 && !straight
            ? lastEnd + d * std::floor(std::fabs(end - lastEnd))
            : pointOf(j, end);
        last = j;
        lastEnd = end;
        w.phase = w.phaseOf(d * j);
        if (w.frame(d * j, point, d)) {
            w.u = point;
            return;
        }
    }
    if (reached < count) {
        // The walk stops on the last whole step short of the limit.
        const double start = reached == 0 ? from : reached == last ? lastEnd : endOf(reached);
        const double steps = std::max(0.0, std::ceil(d < 0 ? start + kWalkLimit : kWalkLimit - start) - 1);
        w.u = start + d * steps;
        return;
    }
    w.u = reached == last ? lastEnd : endOf(reached);
}

void CVorbeilFieldModel::calcPoints(const TScene& scene, CFramePath& path)
{
    const TPath& p = scene.path;
    const double uT = p.along(scene.transit);
    const int64_t nS = framesIn(int64_t(scene.startTime) - scene.transitTime, scene.fps);
    const int64_t nE = framesIn(int64_t(scene.endTime) - scene.transitTime, scene.fps);
    // A pass hours long keeps every stride-th frame.
    const int64_t frames = std::llabs(nE - nS) + 1;
    path.clear((frames + kMostFramePoints - 1) / kMostFramePoints);
    m_start.valid = false;
    m_end.valid = false;

    const TWalk::ECase kase = scene.transitTime < scene.startTime ? TWalk::kBefore
        : scene.endTime <= scene.transitTime                      ? TWalk::kAfter
                                                                  : TWalk::kInside;
    TWalk w{scene, path, frameStep(scene.speedKmh, scene.fps), nS, nE, kase, uT, m_start, m_end, 0, p.cosine(), p.sine()};
    const auto transitFrame = [&](bool front) {
        w.phase = w.phaseOf(0);
        w.record(0, uT, front);
    };
    const auto finish = [&] {
        m_start = w.start;
        m_end = w.end;
        m_walkEnd = w.u;
        if (path.stride() > 1)
            path.setSampledFrames(w.lastIndex + 1);
    };

    if (nS == 0) {
        w.start = {scene.transit, true};
        transitFrame(true);
    }
    if (nE == 0) {
        w.end = {scene.transit, true};
        if (nS == 0) {
            finish();
            return;
        }
        transitFrame(true);
    }
    const bool moves = w.delta > 0;
    switch (kase) {
    case TWalk::kInside:
        if (nS < 0 && moves)
            walk(w, -1, nS);
        if (nS != 0 && nE != 0)
            transitFrame(false);
        if (nE > 0 && moves) {
            w.u = uT;
            walk(w, 1, nE);
        }
        break;
    case TWalk::kAfter:
        if (nS < 0 && moves)
            walk(w, -1, nS);
        break;
    case TWalk::kBefore:
        if (nE > 0 && moves)
            walk(w, 1, nE);
        break;
    }
    if (kase != TWalk::kInside && path.empty())
        path.pushBack(p.pointAt(w.u));
    finish();
}

// ---- derived geometry

void CVorbeilFieldModel::updateCurvatureHandles(const TScene& scene)
{
    const TPath& p = scene.path;
    const double h = m_span * kRingRadius / kFieldWidth;
    const double c = std::fabs(p.curvature);
    const double uh = c == 0 ? h : std::sqrt((std::sqrt(1 / (4 * c * c) + h * h) - 1 / (2 * c)) / c);
    m_rear = p.pointAt(-uh);
    m_front = p.pointAt(uh);
}

void CVorbeilFieldModel::updateRotationHandle(const TScene& scene)
{
    const TPath& p = scene.path;
    // 22.5 pixels in world units.
    const double e = (146 * kWorldSpan / kFieldWidth - kWorldHalf) / m_magnification;
    const double side = scene.curvatureCode >= kStraightCode ? 1 : -1;
    m_rotation = {p.vertex.x + side * e * p.sine(), p.vertex.y + side * e * p.cosine()};
}

void CVorbeilFieldModel::updateTransitBearing(const TScene& scene)
{
    const double x = scene.transit.x;
    const double y = scene.transit.y;
    if (x > 0)
        m_bearing = truncated(90 - std::atan(y / x) * kDegree);
    else if (x < 0)
        m_bearing = truncated(-(std::atan(y / x) * kDegree + 90));
    else if (y < 0)
        m_bearing = 180;
    else if (y > 0)
        m_bearing = 0;
    m_distance = truncated(std::sqrt(x * x + y * y));
}

void CVorbeilFieldModel::updatePathPolyline(const TScene& scene)
{
    const TPath& p = scene.path;
    const int m = sampling();
    const int count = int(2 * kMarkerReach / m);
    m_polyline.clear();
    m_polyline.reserve(size_t(count) + 2);
    // Only markers the last walk reached are spliced in.
    const auto splice = [&](const TMarker& marker, double u) {
        if (!marker.valid)
            return;
        const double at = p.along(marker.at);
        if (at > u && at < u + m)
            m_polyline.push_back(toPixel(marker.at));
    };
    int written = 0;
    for (double u = -kMarkerReach; u <= kMarkerReach && written < count; u += m, ++written) {
        m_polyline.push_back(toPixel(p.pointAt(u)));
        splice(m_start, u);
        splice(m_end, u);
    }
}

void CVorbeilFieldModel::updateGeometry(const TScene& scene)
{
    updateCurvatureHandles(scene);
    updateRotationHandle(scene);
    updateTransitBearing(scene);
    updatePathPolyline(scene);
}

TWorldPoint CVorbeilFieldModel::handlePoint(int handle, const TScene& scene) const
{
    switch (handle) {
    case kRearHandle: return m_rear;
    case kFrontHandle: return m_front;
    case kOffsetHandle: return scene.path.vertex;
    default: return m_rotation;
    }
}

// ---- edits

std::vector<TParamWrite> CVorbeilFieldModel::dragWrites(int handle, const TScene& scene, TPixel at) const
{
    if (!(m_magnification > 0))
        return {};
    const TWorldPoint w = toWorld(at);
    const TPath& p = scene.path;
    switch (handle) {
    case kOffsetHandle:
        return {{Param::kVertexX, truncated(kVertexOffset + w.x)}, {Param::kVertexY, truncated(kVertexOffset + w.y)}};
    case kRotationHandle: {
        const double x0 = p.vertex.x;
        const double y0 = p.vertex.y;
        const double alpha = std::atan((y0 - w.y) / (x0 - w.x)) * kDegree;
        double angle = 0;
        // The handle stays on the inside of the bend.
        if (scene.curvatureCode >= kStraightCode)
            angle = w.x < x0 ? -(alpha + 90) : w.x > x0 ? 90 - alpha : w.y < y0 ? 180 : 0;
        else
            angle = w.x < x0 ? 90 - alpha : w.x > x0 ? -(alpha + 90) : w.y < y0 ? 0 : -180;
        return {{Param::kAngle, truncated(angle + kAngleOffset)}};
    }
    case kRearHandle:
    case kFrontHandle: {
        const double u = p.along(w);
        const double v = p.across(w);
        // 1.7 pixels either side of the vertex or of the axis.
        const double q = m_span * 1.7 / kFieldWidth;
        if (std::fabs(u) <= q)
            return {{Param::kCurvature, encodeCurvature(decodeCurvature(scene.curvatureCode))}};
        double c = std::fabs(v) <= q ? 0 : v / (u * u);
        constexpr double kStraightEnough = 1.0e-5;
        if (std::fabs(c) < kStraightEnough)
            c = 0;
        return {{Param::kCurvature, encodeCurvature(c)}};
    }
    default: return {};
    }
}

std::vector<TParamWrite> CVorbeilFieldModel::nudgeWrites(int handle, const TScene& scene, ENudge key) const
{
    const TPath& p = scene.path;
    // A key moves the vertex by 1 m.
    constexpr double kStep = 10;
    switch (handle) {
    case kRearHandle:
    case kFrontHandle:
        if (key == kNudgeUp)
            return {{Param::kCurvature, scene.curvatureCode + 1}};
        if (key == kNudgeDown)
            return {{Param::kCurvature, scene.curvatureCode - 1}};
        return {};
    case kOffsetHandle:
        switch (key) {
        case kNudgeLeft: return {{Param::kVertexX, truncated(kVertexOffset + p.vertex.x - kStep)}};
        case kNudgeRight: return {{Param::kVertexX, truncated(kVertexOffset + p.vertex.x + kStep)}};
        case kNudgeUp: return {{Param::kVertexY, truncated(kVertexOffset + p.vertex.y + kStep)}};
        case kNudgeDown: return {{Param::kVertexY, truncated(kVertexOffset + p.vertex.y - kStep)}};
        }
        return {};
    case kRotationHandle: {
        double angle = p.angleDeg;
        if (key == kNudgeRight || key == kNudgeUp) {
            angle += 1;
            if (angle >= 180)
                angle = -180;
        } else {
            angle -= 1;
            if (angle < -180)
                angle = 179;
        }
        return {{Param::kAngle, truncated(angle + kAngleOffset)}};
    }
    default: return {};
    }
}

} // namespace VorbeilMaths
