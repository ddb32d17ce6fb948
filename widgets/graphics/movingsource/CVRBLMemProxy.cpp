#include "widgets/graphics/movingsource/CVRBLMemProxy.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <cmath>

namespace VorbeilHelpers {

using namespace Vorbeil;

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

int CVRBLMemProxy::unit() const { return isBound() ? base() + channel() : -1; }

int CVRBLMemProxy::param(int number)
{
    return isBound() ? m_api->getValue(cellElement(), Vorbeil::Param::cell(number), channel()) : 0;
}

void CVRBLMemProxy::writeParam(int number, int value)
{
    if (isBound())
        m_api->setValue(cellElement(), Vorbeil::Param::cell(number), channel(), value, TMemAPIBasic::allCellFlags(), 1);
}

bool CVRBLMemProxy::isActive() { return param(Vorbeil::Param::kPitchOn) != 0; }
double CVRBLMemProxy::speed() { return speedKmh(param(Vorbeil::Param::kSpeed)); }
double CVRBLMemProxy::startX() { return param(Vorbeil::Param::kVertexX) - kVertexOffset; }
double CVRBLMemProxy::startY() { return param(Vorbeil::Param::kVertexY) - kVertexOffset; }
TWorldPoint CVRBLMemProxy::startPoint() { return {startX(), startY()}; }
double CVRBLMemProxy::direction() { return param(Vorbeil::Param::kAngle) - kAngleOffset; }
int CVRBLMemProxy::curvatureCode() { return param(Vorbeil::Param::kCurvature); }
double CVRBLMemProxy::curvature() { return decodeCurvature(curvatureCode()); }

TWorldPoint CVRBLMemProxy::listenerPoint()
{
    // A point never stored reads as 5 m straight ahead.
    const int x = param(Vorbeil::Param::kTransitX);
    const int y = param(Vorbeil::Param::kTransitY);
    return {x == 0 ? 0.0 : double(x - kTransitOffset), y == 0 ? 50.0 : double(y - kTransitOffset)};
}

int CVRBLMemProxy::startTime() { return joinTime(param(Vorbeil::Param::kStartHigh), param(Vorbeil::Param::kStartLow)); }
int CVRBLMemProxy::transitTime() { return joinTime(param(Vorbeil::Param::kTransitHigh), param(Vorbeil::Param::kTransitLow)); }
int CVRBLMemProxy::endTime() { return joinTime(param(Vorbeil::Param::kEndHigh), param(Vorbeil::Param::kEndLow)); }

int CVRBLMemProxy::timeReference()
{
    return m_api ? m_api->getValue(kSetupTimeReference, 0, 0) : 0;
}

int CVRBLMemProxy::timeRefFrames()
{
    return m_api ? m_api->getValue(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0) : 0;
}

TScene CVRBLMemProxy::scene()
{
    TScene s;
    s.curvatureCode = curvatureCode();
    s.path = {startPoint(), direction(), decodeCurvature(s.curvatureCode)};
    s.speedKmh = speed();
    s.fps = framesPerSecond(timeRefFrames());
    s.transit = listenerPoint();
    s.startTime = startTime() & kTimeMask;
    s.transitTime = transitTime() & kTimeMask;
    s.endTime = endTime() & kTimeMask;
    return s;
}

void CVRBLMemProxy::setStartX(double x) { writeParam(Vorbeil::Param::kVertexX, truncated(kVertexOffset + x)); }
void CVRBLMemProxy::setStartY(double y) { writeParam(Vorbeil::Param::kVertexY, truncated(kVertexOffset + y)); }

void CVRBLMemProxy::setStartPoint(TWorldPoint p)
{
    setStartX(p.x);
    setStartY(p.y);
}

void CVRBLMemProxy::setDirection(double degrees) { writeParam(Vorbeil::Param::kAngle, truncated(degrees + kAngleOffset)); }
void CVRBLMemProxy::setCurvatureCode(int code) { writeParam(Vorbeil::Param::kCurvature, code); }
void CVRBLMemProxy::setCurvature(double curvature) { writeParam(Vorbeil::Param::kCurvature, encodeCurvature(curvature)); }

void CVRBLMemProxy::writeTime(int highParam, int time)
{
    writeParam(highParam + 1, timeLow(time));
    writeParam(highParam, timeHigh(time));
}

void CVRBLMemProxy::setStartTime(int time) { writeTime(Vorbeil::Param::kStartHigh, time); }
void CVRBLMemProxy::setTransitTime(int time) { writeTime(Vorbeil::Param::kTransitHigh, time); }
void CVRBLMemProxy::setEndTime(int time) { writeTime(Vorbeil::Param::kEndHigh, time); }

} // namespace VorbeilHelpers
