#pragma once
// The picture of the reverb add-on editors (hall, room and plate): a box in oblique projection,
// time from left to right along its front, frequency from the front (20 Hz) to the back
// (20 kHz), level upwards. On it, for the reverb settings of one effect unit: three decay
// slices (the level over time at 100 Hz, 1 kHz and 10 kHz, filled in the diffusion's colour and
// standing on the floor at their frequency's depth), the reverb time over frequency on the floor,
// the high- and low-pass response on the left wall, and ten ReverbKnobs on tracks around the box.
// Dragging a knob edits its parameter; while a knob is held a guide line shows what it acts on.
//
// The graph computes nothing itself: the numbers come from its CReverbModel, which the knobs
// feed through setKnobValue. The reverb type picks the decay class and the presets shown until
// the unit's own values arrive. The zoom picks one of nine time spans (kZoomSpans), by hand
// (setZoom) or fitted to the decay's length (auto zoom, a type change, fitZoomToUnit); while the
// initial-delay knob is held the graph shows 500 ms, its track's length.
//
// The editor form provides: the box picture with its grid for the current zoom as the palette
// background the graph inherits from its parent (without one the graph paints an erased
// rectangle only), a size of 504 x 372, the named address "FEkEffect/" and the attach of its
// widget tree at the unit. The graph binds the knobs to effect parameters 1-10 of that unit
// ("FEkEffect/kEffectParam1" ...); its own cell is only where it is attached, so it has no
// value, undo step or default of its own.
//
// Layers (the three slices, the time curve, the response curve) are marked dirty by the values
// that change them and recomputed at the next paint, so a burst of changes costs one
// recomputation; each paint draws into the graph's own picture (the erase pixmap) and copies it.
//
// Threads: GUI thread only; the knobs re-post notifications that arrive elsewhere.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/graphics/reverb/CReverbModel.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class ReverbKnob;

class CReverbGraph : public TPictureWidget<QWidget>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_PROPERTIES
    Q_PROPERTY(revType reverbType READ reverbType WRITE setReverbType)

public:
    enum revType { Large_Hall = 0, Medium_Hall = 1, Warm_Room = 2, Woody_Room = 3, Plate_1 = 4, Plate_2 = 5 };
    Q_ENUM(revType)

    static constexpr const char* kNamedAddress = "FEkEffect/";
    static constexpr int kZoomLevels = 9;
    // The time shown across the box's front by zoom level, in ms.
    static constexpr std::array<int, kZoomLevels> kZoomSpans = {500, 1000, 2000, 3000, 4000, 5000, 10000, 25000, 50000};
    // The form's size of the graph.
    static constexpr QSize kFormSize{504, 372};
    // The slices, as the layers and colours number them.
    enum ESlice : int { k100Hz = 0, k1kHz = 1, k10kHz = 2 };
    static constexpr int kSlices = 3;
    static constexpr int kCurvePoints = 90;

    explicit CReverbGraph(QWidget* parent = nullptr, const char* name = nullptr);
    ~CReverbGraph() override;

    QSize sizeHint() const override { return kFormSize; }

    revType reverbType() const { return m_type; }
    int zoomLevel() const { return m_zoom; }
    static int zoomSpanOf(int level);
    int zoomSpan() const { return zoomSpanOf(m_zoom); }
    bool autoZoom() const { return m_autoZoom; }
    // A left press on a knob until the release.
    bool isDragging() const { return !m_notDragging; }
    // The code of the knob being dragged, ReverbCode::kNone when none.
    int activeCode() const { return m_activeCode; }
    void setActiveCode(int code);
    ReverbKnob* activeKnob() const { return m_activeKnob; }

    CReverbModel& model() { return m_model; }
    const CReverbModel& model() const { return m_model; }

    // Reads the unit's reverb time, initial delay and room size into the model and fits the zoom
    // to the decay, whatever the auto-zoom setting; the editor calls it when it opens.
    void fitZoomToUnit(int unit);
    // The one road of a display value into the model: clamps it there, fits the zoom where the
    // rules allow, colours the slices (diffusion) and marks the layers it changes.
    void setKnobValue(int code, float value);
    // The presets of a type into the knobs' display values and the model; nothing is written.
    void applyTypePreset(int type);
    // Fits the zoom to the decay, while no knob is held, for the codes that change its length
    // (-1 a release, 1, 6, 11), and only with auto zoom on unless the code is 11 or 3.
    void applyAutoZoom(int code);
    // The model's display value for a code, 0 for a code without one.
    float knobModelValue(int code) const;
    // The last knob (in child order) whose rectangle holds the point; null when none.
    ReverbKnob* knobAt(const QPoint& at) const;
    // The first knob with the code; null when none.
    ReverbKnob* knob(int code) const;
    const std::vector<ReverbKnob*>& knobs() const { return m_knobs; }

    // The knob under a press: its part is what one drag changes, so one undo step.
    TMemProxy* proxyAt(QMouseEvent* event) override;
    // Addresses and attaches the knobs at the graph's unit.
    void registerObserver() override;

    // The layers as the next paint draws them (recomputed there when dirty).
    const QPolygon& slicePolygon(int slice) const { return m_slices[size_t(slice)]; }
    QPoint sliceBaselineStart(int slice) const { return m_baselines[size_t(slice)].first; }
    QPoint sliceBaselineEnd(int slice) const { return m_baselines[size_t(slice)].second; }
    const QPolygon& timeCurve() const { return m_timeCurve; }
    const QPolygon& responseCurve() const { return m_responseCurve; }
    QColor sliceFill(int slice) const { return m_fill[size_t(slice)]; }
    QColor sliceLine(int slice) const { return m_line[size_t(slice)]; }
    // The y of a level (dB) on the box's front face above a baseline: -60 dB and below on it,
    // 0 dB and above 84 pixels higher.
    static int levelY(float level, int baseline);

    // Draws the whole graph into its picture (what a paint shows) and returns it.
    const QPixmap& render();
    int paintCount() const { return m_paints; }

public slots:
    void setZoom(int level);
    void setReverbType(const revType type);
    void setAutoZoom(bool on) { m_autoZoom = on; }
    // The graph shows no cell of its own: nothing to refresh, save or reset.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }

signals:
    // The new zoom level after every change of the level.
    void zoomUpdated(int level);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The knobs are let go of by their own unregistration.
    void removeObservers() override {}

private:
    // Layers, as the dirty flags name them.
    enum ELayer : uint8_t {
        kLayer10kHz = 1,
        kLayer1kHz = 2,
        kLayer100Hz = 4,
        kLayerTime = 8,
        kLayerResponse = 16,
        kAllLayers = 31,
    };
    void markDirty(unsigned layers);
    void recomputeLayers();
    void computeSlice(int slice);
    void computeTimeCurve();
    void computeResponseCurve();
    void drawGuide(QPainter& painter) const;
    // The smallest level whose span (less 5 %) holds the decay, else the longest.
    int fittedLevel() const;

    CReverbModel m_model;
    int m_activeCode = -1;
    int m_zoom = 8;
    int m_columns;
    std::array<std::pair<QPoint, QPoint>, kSlices> m_baselines;
    std::array<QPolygon, kSlices> m_slices;
    QPolygon m_timeCurve;
    QPolygon m_responseCurve;
    std::vector<float> m_work;
    std::array<float, kCurvePoints> m_curveValues{};
    unsigned m_dirty = 0;
    std::array<QColor, kSlices> m_line;
    std::array<QColor, kSlices> m_fill;
    revType m_type = Large_Hall;
    ReverbKnob* m_activeKnob = nullptr;
    bool m_autoZoom = false;
    bool m_notDragging = true;
    std::vector<ReverbKnob*> m_knobs;
    int m_paints = 0;
};
