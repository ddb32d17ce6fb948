#pragma once
// Times that the surround add-on effects (Pelorum, Vorbeil) keep in effect parameters, without
// Qt: a time counts 1/600 s and is split over a high and a low 14-bit parameter (bit 27 the
// time-code trigger flag of a start time, see VorbeilMaths.h); the editors show it as hours,
// minutes, seconds and frames at the console's frame rate, which they read again at every
// conversion. Pelorum keeps its key 1, key 2 and end times as frame counts after its start.
//
// The digit fields take any value from -32768 to 32767, so every entry is computed in 64 bits
// before it is limited: in 32 bits an hour of 995 already wraps into a wrong stored time.
//
// Threads: any; plain functions.

#include "widgets/graphics/movingsource/VorbeilMaths.h"

#include <cstdint>

namespace EffectTimeCode {

using VorbeilMaths::framesPerSecond;
using VorbeilMaths::joinTime;
using VorbeilMaths::kTimeMask;
using VorbeilMaths::kTimeUnitsPerSecond;
using VorbeilMaths::kTriggerFlag;
using VorbeilMaths::timeHigh;
using VorbeilMaths::timeLow;

// The high parameter's bit that holds bit 27 of the joined value.
inline constexpr int kHighTriggerBit = 0x2000;
// The editors keep times below 24 hours.
inline constexpr int kDayUnits = 24 * 3600 * kTimeUnitsPerSecond; // 51 840 000

// Units of one frame at fps frames per second.
constexpr int unitsPerFrame(int fps) { return kTimeUnitsPerSecond / fps; }

// Hours are not reduced modulo 24 when shown.
struct TimeFields {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;
    friend bool operator==(const TimeFields&, const TimeFields&) = default;
};

// A time as fields; a time between two frame boundaries shows the frame that began before it.
TimeFields timeToFields(int time, int fps);
// A time as a whole frame count.
int64_t timeToFrames(int time, int fps);
// A frame count as fields (a difference shows only minutes, seconds and frames of them).
TimeFields framesToFields(int64_t frames, int fps);

// Fields as a time, not normalised first: 75 minutes count as 1 h 15 min and a frame number at
// or above fps carries into the seconds.
int64_t fieldsToTime(const TimeFields& fields, int fps);
// Fields as a frame count; a difference is the same with hours 0.
int64_t fieldsToFrames(const TimeFields& fields, int fps);
// A start time entered: below 0 gives 0, at or beyond 24 hours the day's last frame.
int limitStartTime(int64_t time, int fps);

// The console clock's packed value (hours in the top byte, then minutes, seconds, frames; 0
// while the console has no valid time).
TimeFields splitClock(int packed);

// A time pair as its two parameter values, the trigger flag in the high one.
struct TimePair {
    int low = 0;
    int high = 0;
};
TimePair splitTime(int time, bool trigger);
// The time and the trigger flag held in a stored pair.
constexpr int pairTime(int high, int low) { return joinTime(high, low) & kTimeMask; }
constexpr bool pairTrigger(int high) { return (high & kHighTriggerBit) != 0; }
// A reset keeps the trigger flag of the current high parameter.
constexpr int resetHigh(int defaultHigh, int currentHigh)
{
    return (defaultHigh & (kHighTriggerBit - 1)) | (currentHigh & kHighTriggerBit);
}

// Writes a pair low half first: the console takes the time when the high half arrives.
template <class Write> void writeTimePair(int highParam, int lowParam, TimePair pair, Write&& write)
{
    write(lowParam, pair.low);
    write(highParam, pair.high);
}

// Capture of the console's time is offered only online, with the console present and a time
// reference other than the internal clock's free run (kTimeReference 2).
inline constexpr int kTimeReferenceWithoutCapture = 2;
constexpr bool captureAvailable(bool online, bool consolePresent, int timeReference)
{
    return online && consolePresent && timeReference != kTimeReferenceWithoutCapture;
}

// Pelorum's key 1, key 2 and end: one stored count each, after the start (the end one frame
// further, so it lies 1 to 3600 frames after the start).
namespace Offsets {
enum class Time { Key1, Key2, End };

// The absolute frame count shown for a stored count.
int64_t absoluteFrames(Time which, int64_t start, int stored);
// The difference shown: key 1 from the start, key 2 from key 1, the end from key 2.
int64_t difference(Time which, int stored, int storedPrevious);
// The count to store for an absolute frame count entered or captured.
int64_t fromAbsolute(Time which, int64_t start, int64_t frames);
// The count to store for a difference entered; an end difference of 0 or less puts the end one
// frame after key 2.
int64_t fromDifference(Time which, int64_t difference, int storedPrevious);
} // namespace Offsets

// Raised while an editor sets its own fields or writes a pair: the notifications of its own
// writes arrive inside the write on the GUI thread and must not write back what is shown.
class UpdatingScope
{
public:
    explicit UpdatingScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~UpdatingScope() { m_flag = m_old; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace EffectTimeCode
