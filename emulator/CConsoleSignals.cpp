// What the console's meters and clock report: the levels a test or the user set, the moving
// meter signal that stands in for sound at the console's inputs, and the transport whose
// position the clock data carry.

#include "emulator/CConsoleEmulator.h"

#include "effects/EffectTables.h"
#include "memory/model/CElement.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Meter groups of the console's meter messages and their gain-reduction points, where a lower
// value is more reduction.
constexpr int kMetersInputGroup = 0;
constexpr int kMetersStereoGroup = 4;
constexpr int kMetersEffectGroup = 6;
constexpr int kMetersInputCompGR = 3;
constexpr int kMetersInputGateGR = 5;
constexpr int kMetersOutputCompGR = 3;
constexpr int kMetersFirstEffectGR = 16;
constexpr int kMetersEffectGRCount = 8;

// Meter values as 14-bit numbers: no reduction, and the reduction that fills a reduction meter.
constexpr int kMetersNoReduction = 0x3F << 7 | 0x7F;
constexpr int kMetersTopReduction = 3331;
// Below 0 dB full scale (4095), the moving signal swells between about -24 and -2 dB.
constexpr double kSignalCentre = 3000;
constexpr double kSignalSwing = 1000;
constexpr double kFullReductionSwing = 4095 - kMetersTopReduction;
constexpr int64_t kSignalPeriodMicros = 3'200'000;

constexpr int64_t kTransportMicrosPerSecond = 1'000'000;
constexpr int64_t kTransportDayMicros = 24LL * 3600 * kTransportMicrosPerSecond;

bool isReductionPoint(int group, int point)
{
    if (group == kMetersInputGroup)
        return point == kMetersInputCompGR || point == kMetersInputGateGR;
    if (group > kMetersInputGroup && group <= kMetersStereoGroup)
        return point == kMetersOutputCompGR;
    return group == kMetersEffectGroup && point >= kMetersFirstEffectGR && point < kMetersFirstEffectGR + kMetersEffectGRCount;
}

std::pair<uint8_t, uint8_t> pairOf(int value) { return {uint8_t(value >> 7 & 0x7F), uint8_t(value & 0x7F)}; }

// The swell of one channel's signal, -1 to 1; each channel and meter group on a phase of its own.
double swell(int group, int channel, int64_t now)
{
    const double turn = double(now % kSignalPeriodMicros) / double(kSignalPeriodMicros);
    return std::sin(2 * std::numbers::pi * turn + 0.7 * channel + 1.3 * group);
}

} // namespace

std::pair<uint8_t, uint8_t> CConsoleEmulator::meterLevel(int group, int point, int channel, int64_t now) const
{
    if (const auto it = m_meterLevels.find({group, point, channel}); it != m_meterLevels.end())
        return it->second;
    const bool reduction = isReductionPoint(group, point);
    if (m_meterSignal == MeterSignal::kStill)
        return reduction ? pairOf(kMetersNoReduction) : std::pair<uint8_t, uint8_t>{};
    const double s = swell(group, channel, now);
    if (!reduction)
        return pairOf(int(kSignalCentre + kSignalSwing * s));
    // An input's gate closes as its signal falls, its compressor presses as it rises.
    if (group == kMetersInputGroup) {
        const uint32_t element = point == kMetersInputGateGR ? kInputGate : kInputComp;
        const uint32_t on = point == kMetersInputGateGR ? GateParam::kGateOn : CompParam::kCompOn;
        const CElement* dynamics = m_memory.element(element);
        const double depth = point == kMetersInputGateGR ? -s : s;
        if (dynamics && dynamics->getValue(uint32_t(channel), on) != 0 && depth > 0)
            return pairOf(int(4095 - kFullReductionSwing * depth));
    }
    // An effect unit that holds a compressor presses as its signal rises.
    if (group == kMetersEffectGroup) {
        const CElement* effect = m_memory.element(kEffect);
        if (effect && reducesGain(effect->getValue(uint32_t(channel), EffectParam::kEffectType)) && s > 0)
            return pairOf(int(4095 - kFullReductionSwing * s));
    }
    return pairOf(kMetersNoReduction);
}

void CConsoleEmulator::setMeterSignal(MeterSignal signal)
{
    std::lock_guard lock(m_lock);
    m_meterSignal = signal;
}

CConsoleEmulator::MeterSignal CConsoleEmulator::meterSignal() const
{
    std::lock_guard lock(m_lock);
    return m_meterSignal;
}

int64_t CConsoleEmulator::transportPositionAt(int64_t now) const
{
    const int64_t position = m_transportPosition + (m_transportRunning ? now - m_transportSince : 0);
    return position % kTransportDayMicros;
}

std::array<uint8_t, 4> CConsoleEmulator::transportTime(int64_t position) const
{
    const CElement* reference = m_memory.element(kSetupTimeReference);
    const int fps =
        TimeReferenceParam::framesPerSecond(reference ? reference->getValue(0, TimeReferenceParam::kTimeRefFrames) : 0);
    const int64_t seconds = position / kTransportMicrosPerSecond;
    const int64_t frame = position % kTransportMicrosPerSecond * fps / kTransportMicrosPerSecond;
    return {uint8_t(seconds / 3600), uint8_t(seconds / 60 % 60), uint8_t(seconds % 60), uint8_t(frame)};
}

void CConsoleEmulator::startTransport()
{
    std::lock_guard lock(m_lock);
    if (m_transportRunning)
        return;
    m_transportSince = m_clock.nowMicros();
    m_transportRunning = true;
    m_transportInUse = true;
}

void CConsoleEmulator::stopTransport()
{
    std::lock_guard lock(m_lock);
    m_transportPosition = transportPositionAt(m_clock.nowMicros());
    m_transportRunning = false;
}

bool CConsoleEmulator::transportRunning() const
{
    std::lock_guard lock(m_lock);
    return m_transportRunning;
}

void CConsoleEmulator::locateTransport(int64_t micros)
{
    std::lock_guard lock(m_lock);
    m_transportPosition = std::clamp<int64_t>(micros, 0, kTransportDayMicros - 1);
    m_transportSince = m_clock.nowMicros();
    m_transportInUse = true;
}

int64_t CConsoleEmulator::transportPosition() const
{
    std::lock_guard lock(m_lock);
    return transportPositionAt(m_clock.nowMicros());
}
