#pragma once
// The static transfer curve (output level over input level, -72 to +18 dB on both axes) of a
// channel's compressor: compressor, expander and the two compander types, from threshold,
// ratio, knee, gain and type. Bound by named address to the threshold; it observes the other
// four parameters of the same element and channel, never writes, and redraws only when one of
// the values or ranges it reads changed.
//
// Threads: GUI thread; a notification from another thread becomes one posted refresh. A curve
// display takes no undo snapshot and has no default.

#include "memory/api/binding/BoundMembers.h"
#include "memory/model/ChannelParams.h"
#include "widgets/controls/CurveSupport.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <array>

class CCompCurve : public TPictureWidget<QWidget>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    // The axes: input and output from -72 to +18 dB, one step per dB.
    static constexpr int kLowestLevel = -72;
    static constexpr int kHighestLevel = 18;
    static constexpr int kSteps = 90;

    explicit CCompCurve(QWidget* parent = nullptr, const char* name = nullptr);

    QSize sizeHint() const override { return curveSizeHint(this); }

    // The curve as it was last read from the cells.
    const TCompTransfer& transfer() const { return m_transfer; }
    int renders() const { return m_renders; }
    // Renders the curve of these values onto the ground (the display's picture).
    QPixmap render(const TCompTransfer& transfer);

    void registerObserver() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The parameters it reads besides the bound threshold.
    static constexpr std::array<uint32_t, 4> kObserved = {CompParam::kCompGain, CompParam::kCompKnee,
                                                          CompParam::kCompRatio, CompParam::kCompType};
    // Reads values and ranges; whether any of them changed.
    bool readCells();
    void showCurve();

    // Threshold, gain, knee and ratio with their ranges, and the type, as last read.
    std::array<int, 13> m_read{};
    TCompTransfer m_transfer;
    QPixmap m_ground;
    int m_renders = 0;
};
