#include "widgets/graphics/reverb/CReverbDecay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace ReverbTables;
using namespace ReverbRange;

// A build-up's length grows sixteenfold over the 63 steps of the delay parameter.
const double kDelayStep = std::log(16.0) / 63;
// The build-up never takes more than this share of the reverb time.
constexpr float kBuildUpLimit = 0.4f;
// dB per neper: 20 / ln 10.
constexpr double kDbPerNeper = 8.685889638;
// Room-size stretch per step below and above the class's reference size.
constexpr double kShrinkPerStep = 0.965;
constexpr double kGrowPerStep = 1.035;
// The band gain a slope is taken from at least: -100 dB, the level of a shelf still in its zero
// design. A band that reads gain 0 (such a shelf beside one at exactly 0 dB) then falls to the
// floor right after its build-up instead of dividing by zero.
constexpr float kLeastBandGain = 1e-5f;

// The amplitude of an envelope at sample f: the rise, then the segment that holds f (the last
// one beyond the end).
double envelopeAmplitude(int f, const TRise& rise, const TSegment* segments, int count)
{
    if (f < rise.samples)
        return f * rise.slope;
    const int l = std::min((f - rise.samples) / kSegmentSamples, count - 1);
    return segments[l].amplitude * std::exp(double(f - rise.samples - kSegmentSamples * l) * segments[l].rate);
}

// The ratio a time x stands for, in tenths of the reverb time after the initial delay.
double ratioTenths(float x, float initialDelay, float reverbTime)
{
    return reverbTime > 0 ? (double(x) - initialDelay) / reverbTime * 10 : 0.0;
}

} // namespace

void CReverbDecay::buildEnvelope(const TRise& rise, const TSegment* segments, int count)
{
    m_envelope.clear();
    m_riseLength = float(rise.samples / kEnvelopeSampleRate * 1000);
    if (!segments || count <= 0)
        return;
    const int n = int((double(count) * kSegmentSamples + rise.samples) / kEnvelopeSampleRate * 1000);
    m_envelope.assign(size_t(std::max(n, 0)), 0.0f);
    // Point i is millisecond i; the sample at millisecond 0 has no level, so point 0 continues
    // the line of points 1 and 2.
    for (int i = 1; i < n; ++i) {
        const int f = int(i * kEnvelopeSampleRate * 0.001);
        m_envelope[size_t(i)] = float(20 * std::log10(envelopeAmplitude(f, rise, segments, count)));
    }
    if (n >= 3)
        m_envelope[0] = m_envelope[1] - (m_envelope[2] - m_envelope[1]);
    m_tailRate = float(kEnvelopeSampleRate * segments[count - 1].rate * 0.001);
}

float CReverbDecay::setTime(int decayClass, int size, int index)
{
    m_class = int16_t(decayClass);
    m_referenceTimeIndex = int16_t(index);
    m_referenceRoomSize = int16_t(size);
    m_referenceTime = reverbTime(index, size);
    m_riseFraction = m_referenceTime > 0 ? m_riseLength / m_referenceTime : 0.0f;
    return m_referenceTime;
}

void CReverbDecay::setBandGain(int band, float gain)
{
    if (band >= 0 && band < kBands)
        m_bandGain[size_t(band)] = gain;
}

double CReverbDecay::sizeScale(int size) const
{
    return size < m_referenceRoomSize ? std::pow(kShrinkPerStep, m_referenceRoomSize - size)
                                      : std::pow(kGrowPerStep, size - m_referenceRoomSize);
}

float CReverbDecay::reverbTime(int index, int size) const
{
    // The table's single-precision seconds, stretched in double and rounded half up: 2.9 s in a
    // hall one size above its reference is 3001.5 ms and shows as 3002.
    const double seconds = kReverbTimes[size_t(std::clamp(index, 0, kLastTimeIndex))];
    return float(std::floor(seconds * sizeScale(size) * 1000 + 0.5));
}

void CReverbDecay::recalc()
{
    const float rt = currentReverbTime();
    m_buildUp = std::min(float(m_riseFraction * std::exp((m_delay - m_referenceDelay) * kDelayStep)), kBuildUpLimit);
    m_scaledRise = m_buildUp * rt;
    m_riseScale = m_scaledRise > 0 ? m_riseLength / m_scaledRise : 1.0f;
    const float k = rt > 0 ? (m_referenceTime / rt) * (1 - m_riseFraction) / (1 - m_buildUp) : 1.0f;
    for (int j = 0; j < kBands; ++j) {
        const float gain = m_bandGain[size_t(j)];
        m_bandSlope[size_t(j)] = k / (gain > kLeastBandGain ? gain : kLeastBandGain);
        m_bandOffset[size_t(j)] = m_riseLength - m_bandSlope[size_t(j)] * m_scaledRise;
    }
}

float CReverbDecay::envelopeLevel(float h) const
{
    const int n = envelopeLength();
    if (n == 0 || std::isnan(h))
        return 0;
    if (h <= 0)
        return m_envelope.front();
    // From the last point on, the level falls at the tail's rate once past the table's end.
    if (h >= float(n - 1))
        return m_envelope.back() + float(std::max(double(h) - n, 0.0) * m_tailRate * kDbPerNeper);
    const int i = int(h);
    const float a = m_envelope[size_t(i)];
    return a + (m_envelope[size_t(i) + 1] - a) * (h - float(i));
}

// ---- inverse mappings

int CReverbDecay::timeIndexFor(float x) const
{
    const double y = (double(x) - m_initialDelay) / sizeScale(m_roomSize) / 1000;
    int k = 0;
    for (int i = 0; i < kTimeCount && double(kReverbTimes[size_t(i)]) <= y; ++i)
        k = i;
    // The upper neighbour only when strictly nearer: half-way keeps the lower entry.
    if (k >= 1 && k <= kLastTimeIndex - 1
        && double(kReverbTimes[size_t(k) + 1]) - y < y - double(kReverbTimes[size_t(k)]))
        ++k;
    return k;
}

float CReverbDecay::roomSizeLimit(float x) const
{
    const double a = double(kReverbTimes[size_t(std::clamp<int>(m_referenceTimeIndex, 0, kLastTimeIndex))]) * 1000;
    const double u = double(x) - m_initialDelay;
    // A time not after the initial delay has no logarithm: the smallest room.
    if (!(u > 0))
        return 0;
    const double steps = u < a ? (std::log(u) - std::log(a)) / std::log(kShrinkPerStep)
                               : -(std::log(u) - std::log(a)) / std::log(kGrowPerStep);
    return float(std::clamp(m_referenceRoomSize - steps, 0.0, double(kLargestRoomSize)));
}

int CReverbDecay::roomSizeFor(float x) const { return int(roomSizeLimit(x)); }

int CReverbDecay::highRatioFor(float x) const
{
    const double tenths = ratioTenths(x, m_initialDelay, currentReverbTime());
    const int ratio = tenths > kHighestHighRatio ? kHighestHighRatio : int(tenths);
    return ratio > 0 ? ratio : 1;
}

int CReverbDecay::lowRatioFor(float x) const
{
    const double tenths = ratioTenths(x, m_initialDelay, currentReverbTime());
    const int ratio = tenths > kHighestLowRatio ? kHighestLowRatio : int(tenths);
    return ratio > 0 ? ratio : 1;
}

float CReverbDecay::highRatioLimit(float x) const
{
    return float(std::clamp(ratioTenths(x, m_initialDelay, currentReverbTime()), 1.0, double(kHighestHighRatio)));
}

float CReverbDecay::lowRatioLimit(float x) const
{
    return float(std::clamp(ratioTenths(x, m_initialDelay, currentReverbTime()), 1.0, double(kHighestLowRatio)));
}

int CReverbDecay::delayFor(float x) const
{
    const float rt = currentReverbTime();
    const double share = rt > 0 && m_riseFraction > 0 ? (double(x) - m_initialDelay) / rt / m_riseFraction : 0.0;
    // A time not after the initial delay has no logarithm: no build-up.
    if (!(share > 0))
        return 0;
    const double delay = std::trunc(std::log(share) / kDelayStep + m_referenceDelay + 0.5);
    return int(std::clamp(delay, 0.0, double(kLongestDelay)));
}

float CReverbDecay::highRatioTime() const { return currentReverbTime() * m_highRatio * 0.1f + m_initialDelay; }

float CReverbDecay::lowRatioTime() const { return currentReverbTime() * m_lowRatio * 0.1f + m_initialDelay; }
