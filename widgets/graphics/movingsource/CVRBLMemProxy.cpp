/*
 * Turns the raw integers stored for one effect unit into world values and back. Reads pass through
 * param and writes through writeParam, apart from the two time reference reads, which ask the
 * console setup directly; the position and angle getters subtract the offsets that their setters
 * add. scene gathers the decoded values into one snapshot for the path calculation, asking the
 * memory API afresh on each call.
 */
#include "widgets/graphics/movingsource/CVRBLMemProxy.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <cmath>

namespace VorbeilHelpers {

using namespace VorbeilMaths;

CVRBLMemProxy::CVRBLMemProxy()
{
    TMemProxy::setNamedAddress(QString::fromLatin1(kNamedAddress));
    watchParameters({}, false);
}

void CVRBLMemProxy::process(const UINT8*, int, UInt32) {}

void CVRBLMemProxy::registerObserver() {}

void CVRBLMemProxy::attachToSelectedUnit(TMemAPIBasic* api)
{
    if (api)
        attach(api, api->selectedEffectUnit());
}

// The views number frame paths and notifiers by this sum, whereas param and writeParam pass
// channel() alone beside cellElement().
int CVRBLMemProxy::unit() const { return isBound() ? base() + channel() : -1; }

int CVRBLMemProxy::param(int number)
{
    // The 0 for an unbound view is a raw value and is decoded like any other: startX then gives
    // -kVertexOffset, not 0.
    return isBound() ? m_api->getValue(cellElement(), VorbeilMaths::Param::cell(number), channel()) : 0;
}

void CVRBLMemProxy::writeParam(int number, int value)
{
    if (isBound())
        m_api->setValue(cellElement(), VorbeilMaths::Param::cell(number), channel(), value, TMemAPIBasic::allCellFlags(), 1);
}

bool CVRBLMemProxy::isActive() { return param(VorbeilMaths::Param::kPitchOn) != 0; }
double CVRBLMemProxy::speed() { return speedKmh(param(VorbeilMaths::Param::kSpeed)); }
double CVRBLMemProxy::startX() { return param(VorbeilMaths::Param::kVertexX) - kVertexOffset; }
double CVRBLMemProxy::startY() { return param(VorbeilMaths::Param::kVertexY) - kVertexOffset; }
TWorldPoint CVRBLMemProxy::startPoint() { return {startX(), startY()}; }
double CVRBLMemProxy::direction() { return param(VorbeilMaths::Param::kAngle) - kAngleOffset; }
int CVRBLMemProxy::curvatureCode() { return param(VorbeilMaths::Param::kCurvature); }
double CVRBLMemProxy::curvature() { return decodeCurvature(curvatureCode()); }

TWorldPoint CVRBLMemProxy::listenerPoint()
{
    // A point never stored reads as 5 m straight ahead.
    const int x = param(VorbeilMaths::Param::kTransitX);
    const int y = param(VorbeilMaths::Param::kTransitY);
    // Each coordinate is tested by itself, so a stored x of kTransitOffset + 20 with y still 0
    // gives (20, 50). As 50 stands for 5 m, one world unit is 10 cm.
    return {x == 0 ? 0.0 : double(x - kTransitOffset), y == 0 ? 50.0 : double(y - kTransitOffset)};
}

int CVRBLMemProxy::startTime() { return joinTime(param(VorbeilMaths::Param::kStartHigh), param(VorbeilMaths::Param::kStartLow)); }
int CVRBLMemProxy::transitTime() { return joinTime(param(VorbeilMaths::Param::kTransitHigh), param(VorbeilMaths::Param::kTransitLow)); }
int CVRBLMemProxy::endTime() { return joinTime(param(VorbeilMaths::Param::kEndHigh), param(VorbeilMaths::Param::kEndLow)); }

int CVRBLMemProxy::timeReference()
{
    // Needs m_api but no bound unit, because the address holds no channel of the view.
    return m_api ? m_api->getValue(kSetupTimeReference, 0, 0) : 0;
}

int CVRBLMemProxy::timeRefFrames()
{
    return m_api ? m_api->getValue(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0) : 0;
}

TScene CVRBLMemProxy::scene()
{
    TScene s;
    // Read once and used twice, so the code and the curvature decoded from it agree within a
    // scene.
    s.curvatureCode = curvatureCode();
    s.path = {startPoint(), direction(), decodeCurvature(s.curvatureCode)};
    s.speedKmh = speed();
    s.fps = framesPerSecond(timeRefFrames());
    s.transit = listenerPoint();
    // Masking drops the trigger flag that startTime() keeps; currentSourcePosition needs the flag
    // and so reads startTime() instead of a scene.
    s.startTime = startTime() & kTimeMask;
    s.transitTime = transitTime() & kTimeMask;
    s.endTime = endTime() & kTimeMask;
    return s;
}

void CVRBLMemProxy::setStartX(double x) { writeParam(VorbeilMaths::Param::kVertexX, truncated(kVertexOffset + x)); }
void CVRBLMemProxy::setStartY(double y) { writeParam(VorbeilMaths::Param::kVertexY, truncated(kVertexOffset + y)); }

void CVRBLMemProxy::setStartPoint(TWorldPoint p)
{
    // These are two separate writes: between them the memory is given the new x while y is still
    // the old one.
    setStartX(p.x);
    setStartY(p.y);
}

void CVRBLMemProxy::setDirection(double degrees) { writeParam(VorbeilMaths::Param::kAngle, truncated(degrees + kAngleOffset)); }
void CVRBLMemProxy::setCurvatureCode(int code) { writeParam(VorbeilMaths::Param::kCurvature, code); }
void CVRBLMemProxy::setCurvature(double curvature) { writeParam(VorbeilMaths::Param::kCurvature, encodeCurvature(curvature)); }

void CVRBLMemProxy::writeTime(int highParam, int time)
{
    // Relies on each low parameter being numbered one above its high one.
    writeParam(highParam + 1, timeLow(time));
    writeParam(highParam, timeHigh(time));
}

void CVRBLMemProxy::setStartTime(int time) { writeTime(VorbeilMaths::Param::kStartHigh, time); }
void CVRBLMemProxy::setTransitTime(int time) { writeTime(VorbeilMaths::Param::kTransitHigh, time); }
void CVRBLMemProxy::setEndTime(int time) { writeTime(VorbeilMaths::Param::kEndHigh, time); }

} // namespace VorbeilHelpers
