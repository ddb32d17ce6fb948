#pragma once
// The binding the Vorbeil views (the motion field and the pitch graph) share: typed access to
// the moving-source parameters of the effect unit the view is attached to - world
// coordinates instead of offset integers, degrees, the speed table, the curvature code, times
// joined from and split over two 14-bit parameters - and to the console's time reference.
// Every read and write goes through the memory API at the view's own unit (the named address
// "FEkEffect/"); writes carry all cell flags and are sent to the console. Unbound, reads give
// the raw value 0 and writes do nothing.
//
// Threads: GUI thread.

#include "widgets/graphics/movingsource/VorbeilMaths.h"
#include "widgets/toolkit/TBoundControl.h"

#include <optional>

namespace VorbeilHelpers {

class CVRBLMemProxy : public TBoundControl
{
public:
    static constexpr const char* kNamedAddress = "FEkEffect/";

    CVRBLMemProxy();

    // The proxy itself shows nothing and watches nothing; the views override these.
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void registerObserver() override;
    // Attached at the effect unit the memory API has selected.
    virtual void attachToSelectedUnit(TMemAPIBasic* api);

    // The effect unit (the attach channel), or -1 while unbound.
    int unit() const;

    bool isActive();
    double speed();
    double startX();
    double startY();
    VorbeilMaths::TWorldPoint startPoint();
    double direction();
    int curvatureCode();
    double curvature();
    VorbeilMaths::TWorldPoint listenerPoint();
    // The 28 bits, the start time's trigger flag included.
    int startTime();
    int transitTime();
    int endTime();
    int timeReference();
    int timeRefFrames();
    // Everything the path and the pass are computed from, decoded (times without the flag).
    VorbeilMaths::TScene scene();

    void setStartX(double x);
    void setStartY(double y);
    void setStartPoint(VorbeilMaths::TWorldPoint p);
    void setDirection(double degrees);
    void setCurvatureCode(int code);
    void setCurvature(double curvature);
    // The low parameter first, then the high one.
    void setStartTime(int time);
    void setTransitTime(int time);
    void setEndTime(int time);

    // A raw parameter (the effect's numbering) of the unit.
    int param(int number);
    void writeParam(int number, int value);

protected:
    // The source's frame and point as last looked up (none at first).
    std::optional<int64_t> m_cachedFrame;
    VorbeilMaths::TWorldPoint m_cachedSource;

private:
    void writeTime(int highParam, int time);
};

} // namespace VorbeilHelpers
