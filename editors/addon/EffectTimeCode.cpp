/*
 * Converts between stored times in 1/600 s, frame counts and hour, minute, second and frame
 * fields, and between Pelorum's stored offsets and the values shown. Both directions of the field
 * conversions go through whole seconds plus a frame part. The functions keep no state, and those
 * that divide by fps need it above zero. Results are mostly unlimited 64-bit values, which the
 * caller has to limit before storing.
 */
#include "editors/addon/EffectTimeCode.h"

namespace EffectTimeCode {

namespace {
constexpr int64_t kSecondsPerHour = 3600;

// Hours take all that is left: 90061 s gives 25 h 1 min 1 s. Negative input gives negative fields,
// which fieldsToFrames turns back into the same count.
TimeFields fromSeconds(int64_t seconds, int64_t frames)
{
    return {static_cast<int>(seconds / kSecondsPerHour), static_cast<int>((seconds / 60) % 60),
            static_cast<int>(seconds % 60), static_cast<int>(frames)};
}

int64_t totalSeconds(const TimeFields& f)
{
    return (int64_t{f.hours} * 60 + f.minutes) * 60 + f.seconds;
}
} // namespace

TimeFields timeToFields(int time, int fps)
{
    // Rounds down to the frame: 650 units at 30 fps are 1 s and 50 units, or 2.5 frames, shown as
    // 2.
    return fromSeconds(time / kTimeUnitsPerSecond, int64_t{time % kTimeUnitsPerSecond} * fps / kTimeUnitsPerSecond);
}

int64_t timeToFrames(int time, int fps) { return int64_t{time} * fps / kTimeUnitsPerSecond; }

TimeFields framesToFields(int64_t frames, int fps) { return fromSeconds(frames / fps, frames % fps); }

int64_t fieldsToTime(const TimeFields& fields, int fps)
{
    return totalSeconds(fields) * kTimeUnitsPerSecond + int64_t{fields.frames} * kTimeUnitsPerSecond / fps;
}

int64_t fieldsToFrames(const TimeFields& fields, int fps) { return fps * totalSeconds(fields) + fields.frames; }

int limitStartTime(int64_t time, int fps)
{
    if (time < 0)
        return 0;
    // At 30 fps the limit is 51 839 980, which is 23:59:59:29.
    if (time >= kDayUnits)
        return kDayUnits - unitsPerFrame(fps);
    return static_cast<int>(time);
}

TimeFields splitClock(int packed)
{
    // Unsigned, so that an hour byte of 128 or more is not sign-extended by the shift.
    const auto v = static_cast<uint32_t>(packed);
    return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
            static_cast<int>(v & 0xFF)};
}

TimePair splitTime(int time, bool trigger)
{
    // The mask comes first, so the flag bit depends on trigger alone.
    const int value = (time & kTimeMask) | (trigger ? kTriggerFlag : 0);
    return {timeLow(value), timeHigh(value)};
}

namespace Offsets {

int64_t absoluteFrames(Time which, int64_t start, int stored)
{
    // An end stored as 0 lies one frame after the start.
    return start + stored + (which == Time::End ? 1 : 0);
}

int64_t difference(Time which, int stored, int storedPrevious)
{
    switch (which) {
    case Time::Key1: return stored;
    case Time::Key2: return int64_t{stored} - storedPrevious;
    // With key 2 stored as 20 and the end as 49, the difference is 30.
    case Time::End: return int64_t{stored} + 1 - storedPrevious;
    }
    return 0;
}

int64_t fromAbsolute(Time which, int64_t start, int64_t frames)
{
    return frames - start - (which == Time::End ? 1 : 0);
}

int64_t fromDifference(Time which, int64_t difference, int storedPrevious)
{
    switch (which) {
    case Time::Key1: return difference;
    case Time::Key2: return difference + storedPrevious;
    // Reverses difference(): 30 after a key 2 of 20 stores 49. Differences of 1 and below all
    // store 20.
    case Time::End: return difference - 1 < 0 ? storedPrevious : storedPrevious + difference - 1;
    }
    return 0;
}

} // namespace Offsets

} // namespace EffectTimeCode
