// The Vorbeil views' model without Qt: the speed table and the curvature and time codes, the
// zoom and its scale steps, zoom-to-fit, the frame walk with its markers, its limit and its
// sampling of long passes, the handles, the polyline, the transit bearing, the writes of drags
// and arrow keys, and the pitch rows.

#include "widgets/graphics/movingsource/CVorbeilFieldModel.h"
#include "widgets/graphics/movingsource/VorbeilMaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace {

using namespace VorbeilMaths;

constexpr int kSecond = kTimeUnitsPerSecond;

// A straight pass from left to right, 20 m ahead of the listener, at 36 km/h (100 world units
// a second, 10/3 a frame at 30 frames per second): start 1 s before the transit, end 2 s after.
TScene straightPass()
{
    TScene s;
    s.path = {{0, 200}, 0, 0};
    s.curvatureCode = kStraightCode;
    s.speedKmh = 36;
    s.fps = 30;
    s.transit = {0, 200};
    s.startTime = 10 * kSecond;
    s.transitTime = 11 * kSecond;
    s.endTime = 13 * kSecond;
    return s;
}

TEST(VorbeilMaths, SpeedsCurvaturesTimesAndFrames)
{
    EXPECT_EQ(speedKmh(0), 3);
    EXPECT_EQ(speedKmh(27), 30);
    EXPECT_EQ(speedKmh(28), 32);
    EXPECT_EQ(speedKmh(58), 93);
    EXPECT_EQ(speedKmh(90), 175);
    EXPECT_EQ(speedKmh(104), 330);
    EXPECT_EQ(speedKmh(127), 1000);
    // Raw values beyond the table read its ends.
    EXPECT_EQ(speedKmh(-4), 3);
    EXPECT_EQ(speedKmh(200), 1000);
    EXPECT_TRUE(std::is_sorted(speedTable.begin(), speedTable.end()));

    EXPECT_DOUBLE_EQ(decodeCurvature(72), std::pow(2.0, -8) / 200);
    EXPECT_DOUBLE_EQ(decodeCurvature(56), -std::pow(2.0, -8) / 200);
    EXPECT_DOUBLE_EQ(decodeCurvature(0), -0.0025);
    EXPECT_NEAR(decodeCurvature(127), 0.00229, 1e-5);
    EXPECT_EQ(decodeCurvature(64), 0);
    EXPECT_EQ(encodeCurvature(0.0), 64);
    EXPECT_EQ(encodeCurvature(-0.0025), 0);
    EXPECT_EQ(encodeCurvature(std::nan("")), 0);
    for (int code : {1, 30, 63, 65, 100, 128})
        EXPECT_NEAR(encodeCurvature(decodeCurvature(code)), code, 1) << code;

    EXPECT_EQ(joinTime(0x2001, 0x0005), 0x8004005);
    EXPECT_EQ(timeHigh(0x8004005), 0x2001);
    EXPECT_EQ(timeLow(0x8004005), 0x0005);
    EXPECT_EQ(framesPerSecond(4), 25);
    EXPECT_EQ(framesPerSecond(5), 24);
    EXPECT_EQ(framesPerSecond(0), 30);
    EXPECT_EQ(framesIn(600, 30), 30);
    EXPECT_EQ(framesIn(619, 30), 30);
    EXPECT_EQ(framesIn(620, 30), 31);
    EXPECT_EQ(framesIn(-620, 30), -31);
    EXPECT_NEAR(frameStep(speedKmh(0), 30), 0.278, 0.001);
    EXPECT_NEAR(frameStep(speedKmh(127), 24), 115.7, 0.1);
}

TEST(VorbeilFieldModel, ZoomSliderPicksScaleStepSpanAndMagnification)
{
    struct Case
    {
        double slider;
        double zoom;
        int step;
        double span;
        double magnification;
        double grid;
        int sampling;
    };
    const Case cases[] = {
        {100, 1, 0, 200, 64, 25, 15},
        {0, 64, 6, 12800, 1, 1600, 50},
        {50, 8, 3, 1600, 8, 200, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        CVorbeilFieldModel model;
        model.setZoom(c.slider);
        EXPECT_DOUBLE_EQ(model.zoomFactor(), c.zoom);
        EXPECT_EQ(model.scaleStep(), c.step);
        EXPECT_DOUBLE_EQ(model.span(), c.span);
        EXPECT_DOUBLE_EQ(model.magnification(), c.magnification);
        EXPECT_DOUBLE_EQ(model.grid(), c.grid);
        EXPECT_EQ(model.sampling(), c.sampling);
    }
    // Before any zoom only the grid is set; the listener's pixel is the field's middle.
    CVorbeilFieldModel fresh;
    EXPECT_EQ(fresh.grid(), 25);
    EXPECT_EQ(fresh.magnification(), 0);
    fresh.setZoom(100);
    EXPECT_EQ(fresh.toPixel({0, 0}), (TPixel{144, 142}));
    const TWorldPoint back = fresh.toWorld({144, 142});
    EXPECT_NEAR(back.x, 0, 1);
    EXPECT_NEAR(back.y, 0, 1);
}

TEST(VorbeilFieldModel, ZoomToFitShowsTransitAndReachedMarkers)
{
    struct Case
    {
        const char* what;
        TWorldPoint transit;
        int slider;
        int step;
    };
    const Case cases[] = {
        {"within 10 m", {0, 50}, 101, 3},
        {"within 320 m", {3000, -20}, 17, 5},
        {"beyond", {-5000, 0}, 1, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVorbeilFieldModel model;
        model.setZoom(50); // step 3 before
        TScene s = straightPass();
        s.transit = c.transit;
        s.startTime = s.transitTime = s.endTime = 0;
        CFramePath path;
        model.calcPoints(s, path);
        EXPECT_EQ(model.zoomFit(c.transit), c.slider);
        EXPECT_EQ(model.scaleStep(), c.step);
    }
    // At 101 the zoom is 2^-0.06 and the step stays as it was.
    CVorbeilFieldModel model;
    model.setZoom(50);
    model.zoomFit({0, 50});
    EXPECT_NEAR(model.zoomFactor(), 0.959, 0.001);
    EXPECT_NEAR(model.magnification(), 66.7, 0.1);
}

TEST(VorbeilFieldModel, EqualTimesGiveTheTransitAloneAndBothMarkersThere)
{
    CVorbeilFieldModel model;
    TScene s = straightPass();
    // A bent path: the transit point is not on it, T is its point across from it.
    s.path.curvature = decodeCurvature(80);
    s.transit = {30, 190};
    s.startTime = s.transitTime = s.endTime = 5 * kSecond;
    CFramePath path;
    path.pushBack({1, 1});
    model.calcPoints(s, path);
    ASSERT_EQ(path.pointCount(), 1u);
    const TWorldPoint T = s.path.pointAt(s.path.along(s.transit));
    EXPECT_NEAR(path.at(0).x, T.x, 1e-9);
    EXPECT_NEAR(path.at(0).y, T.y, 1e-9);
    EXPECT_TRUE(model.startMarker().valid);
    EXPECT_TRUE(model.endMarker().valid);
    EXPECT_EQ(model.startMarker().at, s.transit);
    EXPECT_EQ(model.endMarker().at, s.transit);
}

TEST(VorbeilFieldModel, TheWalkPlacesOnePointPerFrameFromStartToEnd)
{
    struct Case
    {
        const char* what;
        int start, transit, end; // seconds
        size_t points;
        double first, last; // x of the first and last point
        bool startValid, endValid;
    };
    // 10/3 world units a frame; a frame's point lies where its last whole step began.
    const Case cases[] = {
        {"transit inside", 10, 11, 13, 91, -100, 200, true, true},
        {"transit after the end", 10, 14, 13, 91, -400, -100, true, true},
        {"transit before the start", 12, 11, 13, 31, 100, 200, true, true},
        {"end before start, transit before both", 13, 11, 12, 1, 100, 100, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVorbeilFieldModel model;
        TScene s = straightPass();
        s.startTime = c.start * kSecond;
        s.transitTime = c.transit * kSecond;
        s.endTime = c.end * kSecond;
        CFramePath path;
        model.calcPoints(s, path);
        EXPECT_EQ(path.pointCount(), c.points);
        EXPECT_EQ(path.frameCount(), int64_t(c.points));
        EXPECT_NEAR(path.points().front().x, c.first, 1);
        EXPECT_NEAR(path.points().back().x, c.last, 1);
        EXPECT_NEAR(path.points().front().y, 200, 1e-9);
        EXPECT_EQ(model.startMarker().valid, c.startValid);
        EXPECT_EQ(model.endMarker().valid, c.endValid);
        // Frames run along +u as time goes on.
        for (size_t i = 1; i < path.pointCount(); ++i)
            EXPECT_GT(path.points()[i].x, path.points()[i - 1].x);
    }
}

TEST(VorbeilFieldModel, HoursLongPassesAreBoundedAndSampled)
{
    // The longest times the parameters hold, at the slowest speed: millions of frames, kept as
    // every stride-th one.
    CVorbeilFieldModel model;
    TScene s = straightPass();
    s.speedKmh = speedKmh(0);
    s.startTime = 0;
    s.transitTime = 0;
    s.endTime = kTimeMask;
    CFramePath path;
    model.calcPoints(s, path);
    const int64_t frames = framesIn(kTimeMask, 30);
    EXPECT_GT(path.stride(), 1);
    EXPECT_LE(int64_t(path.pointCount()), kMostFramePoints);
    EXPECT_EQ(path.frameCount(), frames + 1);
    // The end marker is clamped to the reach of the markers; a frame's point is where the
    // source is then.
    ASSERT_TRUE(model.endMarker().valid);
    EXPECT_NEAR(model.endMarker().at.x, kMarkerReach, 1e-6);
    EXPECT_NEAR(path.at(frames / 2).x, s.path.pointAt(frameStep(s.speedKmh, 30) * double(frames / 2)).x, 200);
    // Kept point i is frame i * stride, whose point lies less than one step from the source
    // (where the frame's last whole step began).
    const double delta = frameStep(s.speedKmh, 30);
    const auto keptFramesLieRight = [&](int64_t firstFrame) {
        for (size_t i : {size_t(0), size_t(1), size_t(7), path.pointCount() / 2, path.pointCount() - 1}) {
            const double exact = double(firstFrame + int64_t(i) * path.stride()) * delta;
            EXPECT_NEAR(path.points()[i].x, exact, 1.001) << i;
        }
    };
    keptFramesLieRight(0);
    // The same pass walked backwards from a transit at its end.
    s.transitTime = kTimeMask;
    model.calcPoints(s, path);
    EXPECT_EQ(path.frameCount(), frames + 1);
    keptFramesLieRight(-frames);
    s.transitTime = 0;

    // At the fastest speed the walk reaches its limit first: the end is never reached, its
    // marker is invalid and spliced into nothing; the zoom fits the transit alone.
    s.speedKmh = speedKmh(127);
    model.setZoom(100);
    model.calcPoints(s, path);
    EXPECT_FALSE(model.endMarker().valid);
    EXPECT_LT(path.frameCount(), frames);
    EXPECT_GT(path.points().back().x, kWalkLimit - double(path.stride()) * frameStep(s.speedKmh, 30) - 1);
    EXPECT_LT(path.points().back().x, kWalkLimit);
    // The transit and the start marker lie 20 m ahead: zoom 2. (The stale end marker lies at
    // the markers' reach.)
    EXPECT_EQ(model.zoomFit(s.transit), 84);
    // At the closest zoom the start marker (at the transit) is spliced in, the end is not.
    model.setZoom(100);
    model.updatePathPolyline(s);
    EXPECT_EQ(model.polyline().size(), 1866u + 1);
}

// The walk taken frame by frame in steps of one world unit along the axis, a chord a step: the
// model places frames without walking the ones between, and is checked against this.
struct TReferenceWalk
{
    // Every frame from the start to the end, with the u of its point and whether the frame ended
    // within a thousandth of its step's length of one of the step's ends (where the chords and
    // the path's own length may disagree on the step it ends in).
    std::vector<double> along;
    std::vector<bool> atStepEnd;
    TMarker start;
    TMarker end;
};

TReferenceWalk referenceWalk(const TScene& s)
{
    const TPath& p = s.path;
    const double c = p.curvature;
    const double uT = p.along(s.transit);
    const int64_t nS = framesIn(int64_t(s.startTime) - s.transitTime, s.fps);
    const int64_t nE = framesIn(int64_t(s.endTime) - s.transitTime, s.fps);
    const double delta = frameStep(s.speedKmh, s.fps);
    TReferenceWalk ref;
    std::deque<std::pair<double, bool>> frames;
    double stoppedAt = uT;
    const auto marker = [&](double u, int d) {
        return TMarker{p.pointAt(d < 0 ? std::max(u, -kMarkerReach) : std::min(u, kMarkerReach)), true};
    };
    // Frames 1 ... count in direction d; frame(k, u, atStepEnd) is told each frame's number and
    // point and answers whether it ends the walk.
    const auto walk = [&](int d, int64_t count, const auto& frame) {
        double u = uT;
        double v = c * u * u;
        double r = delta;
        for (int64_t j = 1; j <= count; ++j) {
            for (;;) {
                const double u2 = u + d;
                if (d < 0 ? u2 <= -kWalkLimit : u2 >= kWalkLimit) {
                    stoppedAt = u;
                    return;
                }
                const double v2 = c * u2 * u2;
                const double chord = std::hypot(v2 - v, u2 - u);
                if (r < chord) {
                    const double t = r / chord;
                    if (frame(d * j, u, t < 1e-3 || t > 1 - 1e-3)) {
                        stoppedAt = u;
                        return;
                    }
                    u += (u2 - u) * t;
                    v += (v2 - v) * t;
                    r = delta;
                    break;
                }
                r -= chord;
                u = u2;
                v = v2;
            }
        }
        stoppedAt = u;
    };

    if (nS == 0) {
        ref.start = {s.transit, true};
        frames.push_front({uT, false});
    }
    if (nE == 0) {
        ref.end = {s.transit, true};
        if (nS != 0)
            frames.push_front({uT, false});
    }
    if (nS != 0 || nE != 0) {
        if (s.transitTime < s.startTime) {
            if (nE > 0)
                walk(1, nE, [&](int64_t k, double u, bool edge) {
                    if (nE == nS && k == nS) {
                        ref.start = ref.end = marker(u, 1);
                        return true;
                    }
                    if (k >= nS)
                        frames.push_back({u, edge});
                    if (k == nS)
                        ref.start = marker(u, 1);
                    if (k == nE)
                        ref.end = marker(u, 1);
                    return k == nE;
                });
        } else if (s.endTime <= s.transitTime) {
            if (nS < 0)
                walk(-1, -nS, [&](int64_t k, double u, bool edge) {
                    if (nE == nS && k == nS) {
                        ref.start = ref.end = marker(u, -1);
                        return true;
                    }
                    if (k <= nE)
                        frames.push_front({u, edge});
                    if (k == nE)
                        ref.end = marker(u, -1);
                    if (k == nS)
                        ref.start = marker(u, -1);
                    return k == nS;
                });
        } else {
            if (nS < 0)
                walk(-1, -nS, [&](int64_t k, double u, bool edge) {
                    frames.push_front({u, edge});
                    if (k == nS)
                        ref.start = marker(u, -1);
                    return k == nS;
                });
            if (nS != 0 && nE != 0)
                frames.push_back({uT, false});
            if (nE > 0)
                walk(1, nE, [&](int64_t k, double u, bool edge) {
                    frames.push_back({u, edge});
                    if (k == nE)
                        ref.end = marker(u, 1);
                    return k == nE;
                });
        }
        if (frames.empty() && (s.transitTime < s.startTime || s.endTime <= s.transitTime))
            frames.push_back({stoppedAt, false});
    }
    for (const auto& [u, edge] : frames) {
        ref.along.push_back(u);
        ref.atStepEnd.push_back(edge);
    }
    return ref;
}

TEST(VorbeilFieldModel, FramesArePlacedAsTheStepByStepWalkPlacesThem)
{
    struct Case
    {
        const char* what;
        int curvatureCode;
        double angle;
        TWorldPoint vertex;
        TWorldPoint transit;
        int speedIndex;
        int fps;
        double start, transit_, end; // seconds
    };
    const Case cases[] = {
        {"straight, five units a frame", 64, 0, {0, 200}, {13.7, 200}, 39, 30, 10, 20, 30},
        {"straight and turned, a third of a unit a frame", 64, 35, {-40, 120}, {25, -60}, 0, 25, 0, 30, 75},
        {"a gentle bend, typical", 70, 0, {0, 200}, {0, 200}, 58, 30, 60, 65, 70},
        {"the tightest bend, slowest, through its vertex", 127, -20, {30, 40}, {31.3, 55}, 0, 30, 0, 90, 180},
        {"the tightest bend the other way, fastest", 0, 140, {300, -90}, {0, 50}, 127, 24, 10, 40, 70},
        {"a bend off the vertex, 25 frames", 90, 75, {-500, 800}, {-390.4, 910}, 104, 25, 3, 5, 11},
        {"transit after the start and end", 100, -75, {80, 10}, {0, 50}, 66, 30, 20, 45, 41},
        {"transit before the start and end", 40, 170, {-50, -50}, {10, 70}, 92, 24, 50, 31, 62},
        {"end before start, transit before both", 50, 0, {0, 0}, {0, 50}, 20, 30, 13, 11, 12},
        {"end before start, transit after both", 50, 0, {0, 0}, {0, 50}, 20, 30, 13, 14, 12},
        {"start and end on one frame after the transit", 80, 10, {0, 0}, {0, 50}, 50, 30, 7.01, 5, 7},
        {"the walk's limit before the end", 64, 0, {0, 200}, {0, 200}, 127, 24, 0, 0, 1300},
        {"just over the points kept, every second frame", 80, 0, {0, 200}, {9, 200}, 3, 30, 0, 4400, 8800},
    };
    int disagreements = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TScene s;
        s.path = {c.vertex, c.angle, decodeCurvature(c.curvatureCode)};
        s.curvatureCode = c.curvatureCode;
        s.speedKmh = speedKmh(c.speedIndex);
        s.fps = c.fps;
        s.transit = c.transit;
        s.startTime = int(c.start * kSecond);
        s.transitTime = int(c.transit_ * kSecond);
        s.endTime = int(c.end * kSecond);
        const TReferenceWalk ref = referenceWalk(s);
        CVorbeilFieldModel model;
        CFramePath path;
        model.calcPoints(s, path);

        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.frameCount(), int64_t(ref.along.size()));
        const int64_t stride = path.stride();
        ASSERT_EQ(int64_t(path.pointCount()), (int64_t(ref.along.size()) + stride - 1) / stride);
        for (size_t i = 0; i < path.pointCount(); ++i) {
            const size_t frame = i * size_t(stride);
            const double got = s.path.along(path.points()[i]);
            if (std::fabs(got - ref.along[frame]) <= 0.005)
                continue;
            // Only a frame that ended at a step's end may be placed a step away.
            ++disagreements;
            EXPECT_TRUE(ref.atStepEnd[frame]) << "frame " << frame << ": " << got << " for " << ref.along[frame];
            EXPECT_NEAR(std::fabs(got - ref.along[frame]), 1, 0.005) << "frame " << frame;
        }
        for (auto [got, want] : {std::pair{model.startMarker(), ref.start}, std::pair{model.endMarker(), ref.end}}) {
            EXPECT_EQ(got.valid, want.valid);
            if (got.valid && want.valid) {
                EXPECT_NEAR(got.at.x, want.at.x, 0.05);
                EXPECT_NEAR(got.at.y, want.at.y, 0.05);
            }
        }
    }
    // Such frames are few: of the straight path of five units a frame, every frame ends on a
    // step's end, and the walk's rounding puts a handful of them a step short.
    EXPECT_LE(disagreements, 20);
}

TEST(VorbeilFieldModel, PolylineSplicesReachedMarkersAndKeepsItsBound)
{
    CVorbeilFieldModel model;
    model.setZoom(100);
    TScene s = straightPass();
    // Markers between the samples: start at -100.something, end at 200.something.
    CFramePath path;
    model.calcPoints(s, path);
    model.updatePathPolyline(s);
    const std::vector<TPixel>& line = model.polyline();
    EXPECT_EQ(line.size(), 1866u + 2);
    const auto holds = [&](TWorldPoint p) {
        return std::find(line.begin(), line.end(), model.toPixel(p)) != line.end();
    };
    EXPECT_TRUE(holds(model.startMarker().at));
    EXPECT_TRUE(holds(model.endMarker().at));
}

TEST(VorbeilFieldModel, HandlesStandOnTheRingAndInsideTheBend)
{
    CVorbeilFieldModel model;
    model.setZoom(100);
    TScene s = straightPass();
    model.updateGeometry(s);
    const double h = 200.0 * 46 / 247;
    EXPECT_NEAR(model.rearHandle().x, -h, 1e-9);
    EXPECT_NEAR(model.frontHandle().x, h, 1e-9);
    EXPECT_NEAR(model.frontHandle().y, 200, 1e-9);
    // 22.5 pixels (of the field's width) on the +v side: ahead of the straight path at angle 0.
    EXPECT_NEAR(model.rotationHandle().x, 0, 1e-9);
    EXPECT_NEAR((model.rotationHandle().y - 200) * 64 * 247 / 12800, 22.5, 0.01);
    // Bent the other way, the rotation handle goes to the other side; the curvature handles
    // stay 46 pixels from the vertex.
    s.curvatureCode = 40;
    s.path.curvature = decodeCurvature(40);
    model.updateGeometry(s);
    EXPECT_LT(model.rotationHandle().y, 200);
    const TWorldPoint f = model.frontHandle();
    EXPECT_NEAR(std::hypot(f.x, f.y - 200), h, 1e-6);
}

TEST(VorbeilFieldModel, TransitBearingAndDistance)
{
    struct Case
    {
        TWorldPoint transit;
        int bearing;
        int distance;
    };
    // Angles are truncated: 45 degrees computed a hair below comes out 44.
    const Case cases[] = {
        {{0, 50}, 0, 50}, {{0, -30}, 180, 30}, {{100, 0}, 90, 100}, {{100, 100}, 44, 141}, {{-125, 0}, -90, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bearing);
        CVorbeilFieldModel model;
        TScene s = straightPass();
        s.transit = c.transit;
        model.updateTransitBearing(s);
        EXPECT_EQ(model.transitBearing(), c.bearing);
        EXPECT_EQ(model.transitDistance(), c.distance);
    }
}

TEST(VorbeilFieldModel, DragsAndKeysWriteThePathCells)
{
    CVorbeilFieldModel model;
    model.setZoom(100);
    TScene s = straightPass();
    model.updateGeometry(s);
    // The offset: the vertex cells, x then y.
    const TPixel at{150, 120};
    const TWorldPoint w = model.toWorld(at);
    EXPECT_EQ(model.dragWrites(kOffsetHandle, s, at),
              (std::vector<TParamWrite>{{VorbeilMaths::Param::kVertexX, int(3200 + w.x)}, {VorbeilMaths::Param::kVertexY, int(3200 + w.y)}}));
    // The rotation handle follows the pointer round the vertex: right 90, left -90. The vertex
    // stands on a pixel's world point, so a pointer on its row lies level with it.
    const TPixel vertex{144, 100};
    s.path.vertex = model.toWorld(vertex);
    struct Turn
    {
        TPixel at;
        int value;
    };
    const Turn turns[] = {{{vertex.x + 20, vertex.y}, 270}, {{vertex.x - 20, vertex.y}, 90}};
    for (const Turn& t : turns)
        EXPECT_EQ(model.dragWrites(kRotationHandle, s, t.at), (std::vector<TParamWrite>{{VorbeilMaths::Param::kAngle, t.value}}));
    // The curvature: on the axis (within 1.7 pixels) straight, off it bent toward the pointer.
    EXPECT_EQ(model.dragWrites(kFrontHandle, s, {vertex.x + 30, vertex.y + 1}),
              (std::vector<TParamWrite>{{VorbeilMaths::Param::kCurvature, 64}}));
    EXPECT_GT(model.dragWrites(kFrontHandle, s, {vertex.x + 30, vertex.y - 10})[0].value, 64);
    EXPECT_LT(model.dragWrites(kRearHandle, s, {vertex.x - 30, vertex.y + 10})[0].value, 64);
    EXPECT_TRUE(model.dragWrites(kNoHandle, s, at).empty());

    struct Key
    {
        const char* what;
        int handle;
        double angle;
        ENudge key;
        std::vector<TParamWrite> writes;
    };
    const Key keys[] = {
        {"rotation right from 179 wraps to -180", kRotationHandle, 179, kNudgeRight, {{VorbeilMaths::Param::kAngle, 0}}},
        {"rotation left from -180 wraps to 179", kRotationHandle, -180, kNudgeLeft, {{VorbeilMaths::Param::kAngle, 359}}},
        {"rotation up turns right", kRotationHandle, 10, kNudgeUp, {{VorbeilMaths::Param::kAngle, 191}}},
        {"offset left 1 m", kOffsetHandle, 0, kNudgeLeft, {{VorbeilMaths::Param::kVertexX, 3190}}},
        {"offset up 1 m", kOffsetHandle, 0, kNudgeUp, {{VorbeilMaths::Param::kVertexY, 3410}}},
        {"curvature up", kRearHandle, 0, kNudgeUp, {{VorbeilMaths::Param::kCurvature, 65}}},
        {"curvature down", kFrontHandle, 0, kNudgeDown, {{VorbeilMaths::Param::kCurvature, 63}}},
        {"curvature sideways does nothing", kFrontHandle, 0, kNudgeLeft, {}},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.what);
        TScene turned = straightPass();
        turned.path.angleDeg = k.angle;
        EXPECT_EQ(model.nudgeWrites(k.handle, turned, k.key), k.writes);
    }
}

TEST(VorbeilPitch, RowsFollowTheSourceSpeedTowardTheListener)
{
    // Head-on at 1000 km/h: a straight path through the listener along +x, one second of 30
    // frames; approaching points lie left of the listener, receding ones right of it.
    TScene s;
    s.path = {{0, 0}, 0, 0};
    s.speedKmh = 1000;
    s.fps = 30;
    s.startTime = 0;
    s.transitTime = 300;
    s.endTime = kSecond;
    const auto pass = [](double from) {
        CFramePath path;
        for (int i = 0; i <= 30; ++i)
            path.pushBack({from + i, 0});
        return path;
    };
    const auto approaching = pitchRows(s, true, pass(-500), 32);
    const auto receding = pitchRows(s, true, pass(500), 32);
    EXPECT_TRUE(std::all_of(approaching.begin(), approaching.end(), [](int r) { return r == 4; }));
    EXPECT_TRUE(std::all_of(receding.begin(), receding.end(), [](int r) { return r == 110; }));

    // Flat on the middle row: pitch off, no pass, a path shorter than the pass, no path.
    const auto flat = [](const std::array<int, kPitchColumns>& rows) {
        return std::all_of(rows.begin(), rows.end(), [](int r) { return r == 32; });
    };
    EXPECT_TRUE(flat(pitchRows(s, false, pass(-500), 32)));
    TScene none = s;
    none.endTime = none.startTime;
    EXPECT_TRUE(flat(pitchRows(none, true, pass(-500), 32)));
    CFramePath shortPath;
    shortPath.pushBack({-500, 0});
    EXPECT_TRUE(flat(pitchRows(s, true, shortPath, 32)));
    EXPECT_TRUE(flat(pitchRows(s, true, CFramePath(), 32)));

    // The transit column: at the end 103 (outside the graph), at the start 0, outside hidden.
    TScene t = s;
    t.transitTime = t.endTime;
    EXPECT_EQ(transitColumn(t), 103);
    t.transitTime = t.startTime;
    EXPECT_EQ(transitColumn(t), 0);
    t.transitTime = t.endTime + 1;
    EXPECT_EQ(transitColumn(t), -1);
    t.transitTime = t.startTime - 1;
    EXPECT_EQ(transitColumn(t), -1);
    t.transitTime = 300;
    EXPECT_EQ(transitColumn(t), 51);
}

TEST(VorbeilPitch, AStraightPassGoesFromHighThroughThePlainPitchToLow)
{
    CVorbeilFieldModel model;
    TScene s = straightPass();
    s.speedKmh = 360;
    CFramePath path;
    model.calcPoints(s, path);
    const auto rows = pitchRows(s, true, path, 32);
    EXPECT_LT(rows.front(), 32);
    EXPECT_GT(rows.back(), 32);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
}

} // namespace
