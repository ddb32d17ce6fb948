#pragma once
// The static transfer curve of an input channel's gate (gate or ducking), one pixel per dB on
// both axes (-72 dB at the left and bottom edges): bound by named address to the threshold, it
// observes range and type of the same gate and never writes. It draws in its paint event.
//
// Threads: GUI thread; a notification from another thread becomes one posted refresh. A curve
// display takes no undo snapshot and has no default.

#include "memory/api/binding/BoundMembers.h"
#include "memory/model/ChannelParams.h"
#include "widgets/controls/CurveSupport.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QWidget>

#include <array>

class CGateCurve : public QWidget, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    static constexpr int kTypeGate = 0;

    explicit CGateCurve(QWidget* parent = nullptr, const char* name = nullptr);

    QSize sizeHint() const override { return curveSizeHint(this); }

    int threshold() const { return m_threshold; }
    int range() const { return m_range; }
    int type() const { return m_type; }
    // The output level the curve shows for an input level (whole dB), before it is fitted to the
    // display.
    int output(int input) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr std::array<uint32_t, 2> kObserved = {GateParam::kGateRange, GateParam::kGateType};

    int m_threshold = 0;
    int m_thresholdMin = 0;
    int m_thresholdMax = 0;
    int m_range = 0;
    int m_rangeMin = 0;
    int m_rangeMax = 0;
    int m_type = 0;
};
