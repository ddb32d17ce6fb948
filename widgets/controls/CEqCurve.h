#pragma once
// The frequency response of a channel's four-band EQ, a filled curve around the 0 dB line over
// 128 twelfth-octave steps (+-25 dB over the widget's height), assembled from the compiled-in
// band shapes rather than filter formulas. A left drag edits the band nearest to the press:
// sideways its frequency, up and down its gain, so that the curve passes under the mouse. Bound
// by named address to a channel EQ element, it observes parameters 0-14 (mode, the bands, the
// filter switches; not the EQ's on switch). A Ctrl+click (through the editor's event filter)
// sets those fifteen to their defaults as one undo step.
//
// Threads: GUI thread; a notification from another thread becomes a posted refresh, and on the
// GUI thread a redraw is posted once at a time through the host's marshal event, so the fifteen
// changes of one recall cost one redraw.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/controls/CurveSupport.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <array>
#include <cstdint>

// The inputs of a response and the response itself; pure, any thread.
struct TEqResponse
{
    static constexpr int kBands = 4;
    static constexpr int kSteps = 128;
    static constexpr int kLimit = 25;      // dB either side of the 0 dB line
    static constexpr int kFilterGain = 36; // half-dB units a switched-on filter band counts
    static constexpr int kUnitsPerDb = 512;

    std::array<int16_t, kBands> q{};
    std::array<int16_t, kBands> f{};
    std::array<int16_t, kBands> g{};
    bool hpfOn = false;
    bool lpfOn = false;
    int mode = 0;
    int16_t fMin = 0;
    int16_t fMax = 0;
    int16_t gMin = 0;
    int16_t gMax = 0;

    // Per band and step, 1/512 dB.
    std::array<std::array<int16_t, kSteps>, kBands> contribution{};
    // Per step, whole dB within +-25.
    std::array<int8_t, kSteps> curve{};

    // Ranges that are no ranges give no response.
    bool isDegenerate() const { return fMin > fMax || gMin > gMax; }
    // Fills contribution and curve from the inputs.
    void compute();
    // The gain (tenths of a dB) that puts band d's response at level (whole dB) at its own
    // frequency, the other bands as they are.
    int gainFor(int band, int level) const;
};

class CEqCurve : public TPictureWidget<QWidget>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    // Parameters 0-14 of a channel EQ element: mode, then per band Q, F, G, with the HPF switch
    // after band 0 and the LPF switch after band 3.
    static constexpr int kObservedParams = 15;
    static constexpr std::array<int, TEqResponse::kBands> kQParams = {1, 5, 8, 11};
    static constexpr std::array<int, TEqResponse::kBands> kFParams = {2, 6, 9, 12};
    static constexpr std::array<int, TEqResponse::kBands> kGParams = {3, 7, 10, 13};

    explicit CEqCurve(QWidget* parent = nullptr, const char* name = nullptr);

    QSize sizeHint() const override { return curveSizeHint(this); }

    const TEqResponse& response() const { return m_response; }
    bool isDragging() const { return m_dragging; }
    int draggedBand() const { return m_band; }
    bool isRedrawPosted() const { return m_redrawPosted; }
    int renders() const { return m_renders; }
    // Reads the cells (when bound) and renders the response onto the ground.
    QPixmap render();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static void redrawCallback(QObject* target);
    void readCells();
    void write(int param, int value);

    TEqResponse m_response;
    QPixmap m_ground;
    bool m_dragging = false;
    bool m_redrawPosted = false;
    QPoint m_pressAt;
    int m_band = 0;
    int m_startF = 0;
    int m_startLevel = 0;
    int m_renders = 0;
};
