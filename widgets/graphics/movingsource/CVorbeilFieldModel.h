#pragma once
// The model behind the Vorbeil motion field, without Qt: the zoom and its scale steps, the map
// between world units and the pixels of the 247 x 239 field, the frame walk that places the
// source in every frame of the pass (with the start and end markers), the handles that move,
// turn and bend the path, the polyline the path is drawn with, the transit bearing and
// distance, and the parameter writes of a handle drag or an arrow key. Everything is computed
// from a TScene the widget reads from its unit; the model keeps what it last computed.
//
// Threads: GUI thread.

#include "widgets/graphics/movingsource/VorbeilMaths.h"

#include <array>
#include <optional>
#include <vector>

namespace VorbeilMaths {

// The field rectangle in widget pixels, corners included.
inline constexpr int kFieldLeft = 21;
inline constexpr int kFieldTop = 23;
inline constexpr int kFieldRight = 267;
inline constexpr int kFieldBottom = 261;
inline constexpr int kFieldWidth = kFieldRight - kFieldLeft + 1;
inline constexpr int kFieldHeight = kFieldBottom - kFieldTop + 1;
// The world square shown at magnification 1: -kWorldHalf ... kWorldHalf on both axes.
inline constexpr double kWorldHalf = 6400;
inline constexpr double kWorldSpan = 12800;
// Markers and polyline keep |u| within this; the walk stops where |u| would reach kWalkLimit.
inline constexpr double kMarkerReach = 14000;
inline constexpr double kWalkLimit = 3400000;
// Radius in pixels of the ring through the curvature handles.
inline constexpr int kRingRadius = 46;

inline constexpr int kScaleSteps = 7;
struct TScaleStep
{
    double span;
    double grid;
    int sampling;
};
extern const std::array<TScaleStep, kScaleSteps> scaleTable;

struct TPixel
{
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const TPixel&, const TPixel&) = default;
};

enum EHandle : int { kRearHandle = 0, kFrontHandle = 1, kOffsetHandle = 2, kRotationHandle = 3, kNoHandle = 4 };
enum ENudge : int { kNudgeLeft, kNudgeRight, kNudgeUp, kNudgeDown };

// One parameter write: the parameter (the effect's numbering) and its raw value.
struct TParamWrite
{
    int param;
    int value;
    friend constexpr bool operator==(const TParamWrite&, const TParamWrite&) = default;
};

struct TMarker
{
    TWorldPoint at;
    bool valid = false;
};

class CVorbeilFieldModel
{
public:
    // ---- zoom
    // A slider position 0-100: zoom 2^((100 - p) * 6 / 100), 1 at 100 and 64 at 0.
    void setZoom(double slider);
    // The scale step of a zoom factor, the span and magnification of the stored one.
    void getZoom(double zoom);
    // The slider position that shows the transit point and the valid markers, applied through
    // setZoom; the position is what the editor's fader is to show.
    int zoomFit(TWorldPoint transit);
    // The slider position zoomFit would choose, and its zoom factor.
    int fitSlider(TWorldPoint transit) const;
    double fitZoom(TWorldPoint transit) const;

    double zoomFactor() const { return m_zoom; }
    double sliderPosition() const { return m_slider; }
    int scaleStep() const { return m_step; }
    double span() const { return m_span; }
    double grid() const { return m_grid; }
    double magnification() const { return m_magnification; }
    int sampling() const { return scaleTable[size_t(m_step)].sampling; }

    // ---- the map of world and field pixels at the current magnification
    TPixel toPixel(TWorldPoint p) const;
    TWorldPoint toWorld(TPixel p) const;

    // ---- the walk: rebuilds the frame path and the markers
    void calcPoints(const TScene& scene, CFramePath& path);
    const TMarker& startMarker() const { return m_start; }
    const TMarker& endMarker() const { return m_end; }
    // Where the walk stopped: the path's last position when it ran out of frames or reached its
    // limit.
    double walkEnd() const { return m_walkEnd; }

    // ---- derived geometry
    void updateCurvatureHandles(const TScene& scene);
    void updateRotationHandle(const TScene& scene);
    void updateTransitBearing(const TScene& scene);
    void updatePathPolyline(const TScene& scene);
    // All four, in that order.
    void updateGeometry(const TScene& scene);

    TWorldPoint rearHandle() const { return m_rear; }
    TWorldPoint frontHandle() const { return m_front; }
    TWorldPoint rotationHandle() const { return m_rotation; }
    // The world point of a handle (the offset handle is the vertex).
    TWorldPoint handlePoint(int handle, const TScene& scene) const;
    int transitBearing() const { return m_bearing; }
    int transitDistance() const { return m_distance; }
    const std::vector<TPixel>& polyline() const { return m_polyline; }

    // ---- edits: the writes of a drag to a field pixel, or of an arrow key, for a handle
    std::vector<TParamWrite> dragWrites(int handle, const TScene& scene, TPixel at) const;
    std::vector<TParamWrite> nudgeWrites(int handle, const TScene& scene, ENudge key) const;

private:
    struct TWalk;
    void walk(TWalk& w, int direction, int64_t frames) const;
    void setScaleStep(double zoom);
    void applySpan();

    double m_zoom = 0;
    double m_slider = 0;
    int m_step = 0;
    double m_span = 0;
    double m_grid = 25;
    double m_magnification = 0;

    TMarker m_start;
    TMarker m_end;
    double m_walkEnd = 0;

    TWorldPoint m_rear;
    TWorldPoint m_front;
    TWorldPoint m_rotation;
    int m_bearing = 0;
    int m_distance = 0;
    std::vector<TPixel> m_polyline;
};

} // namespace VorbeilMaths
