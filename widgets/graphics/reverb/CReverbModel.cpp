/*
 * Turns the settings of a reverb into the curves and times that a graph draws. A setter clamps its
 * value and keeps it; what concerns the decay goes on to the current decay object, and a new ratio
 * or low frequency first redesigns a shelf filter, whose levels at the three bands then become
 * that decay's band gains. The curve and time methods only read this state, so they show the
 * settings made last. Because settings reach only the decay in use, a change of decay class has to
 * hand them all to the new one.
 */
#include "widgets/graphics/reverb/CReverbModel.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ReverbTables;
using namespace ReverbRange;

// The high ratio's shelf sits at this corner.
constexpr double kHighShelfCorner = 4000;
// What a magnitude of zero reads (CFilterResponse): a shelf pair summing to exactly this gives
// gain 0.
constexpr double kFloorDb = -100;
// The response curve's floor.
constexpr double kResponseFloor = -96;
// The time curve and the response curve run over three decades from 20 Hz.
const double kDecadesSpan = std::log(1000.0);
// Columns that the build-up mark keeps after the initial delay at least.
constexpr int kBuildUpMarkColumns = 3;

// A ratio in tenths as a shelf gain in dB.
double ratioDb(int tenths) { return 20 * std::log10(tenths * 0.1); }

float frequencyAt(int index, int first, int last) { return kReverbFrequencies[size_t(std::clamp(index, first, last))]; }

float nearestIndex(float f, int first, int last)
{
    // Stops at the first entry not below f, or at the last entry when f lies above the table,
    // which relies on the frequencies rising with the index. Comparing ratios instead of
    // differences puts the border at the geometric mean: between neighbours of 100 and 200 Hz it
    // is 141.4, so 141 takes the lower entry and 142 the upper.
    int i = 0;
    while (i < kFrequencyCount - 1 && kReverbFrequencies[size_t(i)] < f)
        ++i;
    // The lower neighbour wins at the geometric mean.
    if (i > 0 && f / kReverbFrequencies[size_t(i)] <= kReverbFrequencies[size_t(i) - 1] / f)
        --i;
    // Clamped after the search, so a frequency outside the knob's range lands on the nearer end of
    // that range.
    return float(std::clamp(i, first, last));
}

} // namespace

CReverbModel::CReverbModel()
    : m_highPassFrequency(kReverbFrequencies[0]),
      m_lowPassFrequency(kReverbFrequencies[0]),
      m_lowFrequency(kReverbFrequencies[0])
{
    for (int c = 0; c < kDecayClassCount; ++c) {
        const TDecayClass& spec = kDecayClasses[size_t(c)];
        CReverbDecay& d = m_decays[size_t(c)];
        d.buildEnvelope(spec.rise, spec.segments.data(), int(spec.segments.size()));
        d.setReferenceDelay(spec.referenceDelay);
        d.setTime(c, spec.referenceRoomSize, spec.referenceTimeIndex);
    }
    // Points into this object's own array. Only setDecayClass moves it, to another element, so the
    // other methods use it without a null check.
    m_current = &m_decays[0];
}

const CReverbDecay& CReverbModel::decay(int decayClass) const
{
    return m_decays[size_t(std::clamp(decayClass, 0, kLastDecayClass))];
}

// ---- setters

void CReverbModel::setDecayClass(int v)
{
    m_decayClass = int16_t(std::clamp(v, 0, kLastDecayClass));
    m_current = &m_decays[size_t(m_decayClass)];
    // The decay being switched to still holds what it was given when it was last current, or its
    // reference values, so each setting it depends on is handed over again before the
    // recalculation.
    m_current->setTimeIndex(m_timeIndex);
    m_current->setInitialDelay(m_initialDelayMs);
    m_current->setRoomSize(m_roomSize);
    m_current->setDelay(m_delay);
    m_current->setHighRatio(m_highRatio);
    m_current->setLowRatio(m_lowRatio);
    m_current->recalc();
    // The shelves belong to the model but the band gains to each decay, so the new decay needs its
    // gains set even when no ratio has changed.
    designHighShelf();
    updateBandGains();
    designLowShelf();
    updateBandGains();
}

void CReverbModel::setTimeIndex(int v)
{
    m_timeIndex = int16_t(std::clamp(v, 0, kLastTimeIndex));
    m_current->setTimeIndex(m_timeIndex);
    m_current->recalc();
}

void CReverbModel::setDiffusion(int v) { m_diffusion = int16_t(std::clamp(v, 0, kMostDiffusion)); }

void CReverbModel::setInitialDelay(int v)
{
    m_initialDelay = int16_t(std::clamp(v, 0, kLongestInitialDelay));
    m_initialDelayMs = m_initialDelay / 10.0f;
    m_current->setInitialDelay(m_initialDelayMs);
}

// The pass filters touch no decay: their levels are added when a curve is read, so nothing is
// recalculated here.
void CReverbModel::setHighPass(int v)
{
    m_highPassIndex = int16_t(std::clamp(v, 0, kLastHighPass));
    m_highPassFrequency = kReverbFrequencies[size_t(m_highPassIndex)];
    m_highPass.designOnePoleHighPass(m_highPassFrequency, kSampleRate);
}

void CReverbModel::setLowPass(int v)
{
    m_lowPassIndex = int16_t(std::clamp(v, kFirstLowPass, kLastLowPass));
    m_lowPassFrequency = kReverbFrequencies[size_t(m_lowPassIndex)];
    m_lowPass.designOnePoleLowPass(m_lowPassFrequency, kSampleRate);
}

void CReverbModel::setRoomSize(int v)
{
    m_roomSize = int16_t(std::clamp(v, 0, kLargestRoomSize));
    m_current->setRoomSize(m_roomSize);
    m_current->recalc();
}

void CReverbModel::setDelay(int v)
{
    m_delay = int16_t(std::clamp(v, 0, kLongestDelay));
    m_current->setDelay(m_delay);
    m_current->recalc();
}

void CReverbModel::setHighRatio(int v)
{
    // The ratio counts tenths and goes through a logarithm, so 0 and below become 1. A ratio of 1
    // gives -20 dB, 5 about -6 dB and 10 gives 0 dB. The recalculation comes at the end of
    // updateBandGains.
    m_highRatio = int16_t(v <= 0 ? 1 : std::min(v, kHighestHighRatio));
    m_current->setHighRatio(m_highRatio);
    designHighShelf();
    updateBandGains();
}

void CReverbModel::setLowRatio(int v)
{
    m_lowRatio = int16_t(v <= 0 ? 1 : std::min(v, kHighestLowRatio));
    m_current->setLowRatio(m_lowRatio);
    designLowShelf();
    updateBandGains();
}

void CReverbModel::setLowFrequency(int v)
{
    // The frequency is kept even while no low ratio is set: designLowShelf then does nothing, and
    // a later setLowRatio designs the shelf with it.
    m_lowFrequencyIndex = int16_t(std::clamp(v, kFirstLowFrequency, kLastLowFrequency));
    m_lowFrequency = kReverbFrequencies[size_t(m_lowFrequencyIndex)];
    designLowShelf();
    updateBandGains();
}

// A ratio of 0 has not been set yet (the setters keep 1-14): its shelf stays in the zero
// design rather than take a gain of minus infinity.
void CReverbModel::designHighShelf()
{
    if (m_highRatio > 0)
        m_highShelf.highShelf1(kHighShelfCorner, ratioDb(m_highRatio), kSampleRate);
}

void CReverbModel::designLowShelf()
{
    if (m_lowRatio > 0)
        m_lowShelf.designLowShelf1Pole(m_lowFrequency, ratioDb(m_lowRatio), kSampleRate);
}

void CReverbModel::updateBandGains()
{
    for (int b = 0; b < CReverbDecay::kBands; ++b) {
        // Converts the shelves' summed level into a linear factor: -20 dB becomes 0.1 and 0 dB
        // becomes 1. The comparison is made in float on both sides, as -100 is exact there.
        const float d = float(shelvesDb(kBandFrequencies[size_t(b)]));
        m_current->setBandGain(b, d == float(kFloorDb) ? 0.0f : float(std::pow(10.0, d / 20.0)));
    }
    m_current->recalc();
}

// Filters in series multiply their gains, so their levels in dB add up.
double CReverbModel::shelvesDb(double frequency) const
{
    return m_lowShelf.magnitudeDb(frequency, kSampleRate) + m_highShelf.magnitudeDb(frequency, kSampleRate);
}

double CReverbModel::passFiltersDb(double frequency) const
{
    return m_lowPass.magnitudeDb(frequency, kSampleRate) + m_highPass.magnitudeDb(frequency, kSampleRate);
}

// ---- curves

void CReverbModel::decayCurve(std::span<float> levels, int band) const
{
    // The column count is a divisor below and the band an index, so both are checked first; on a
    // refusal the caller's levels stay as they were.
    if (m_columns <= 0 || band < 0 || band >= CReverbDecay::kBands)
        return;
    const CReverbDecay& d = *m_current;
    const float step = m_timeSpan / float(m_columns);
    // The end of the build-up falls exactly on a column.
    const float buildUpEnd = m_initialDelayMs + d.scaledRise();
    // The phase is how far the end of the build-up lies past its column. With a step of 2 ms and
    // the end at 7 ms it is 1, so column 3 (6 ms) is read as 7 ms and shows the peak, which could
    // otherwise fall between two columns.
    const float phase = step > 0 ? buildUpEnd - std::floor(buildUpEnd / step) * step : 0.0f;
    // Taken once at the band's centre frequency, so the pass filters raise or lower the whole
    // slice without changing its shape.
    const float filters = float(passFiltersDb(kBandFrequencies[size_t(band)])) + kLevelOffset;
    const float slope = d.bandSlope(band);
    const float offset = d.bandOffset(band);
    const size_t count = std::min(levels.size(), size_t(m_columns));
    for (size_t i = 0; i < count; ++i) {
        const float at = float(i) * step;
        float level = 0;
        if (!(m_initialDelayMs > at)) {
            const float t = at - m_initialDelayMs + phase;
            // Maps the time since the initial delay to a position in the envelope: one scale
            // during the build-up, then the band's own slope and offset, which is how the ratios
            // make a band die away sooner or later.
            const float h = t <= d.scaledRise() ? t * d.riseScale() : t * slope + offset;
            level = std::max(d.envelopeLevel(h), 0.0f);
        }
        levels[i] = level + filters;
    }
}

void CReverbModel::timeCurve(std::span<float> times) const
{
    // The reverb time is scaled by the shelves' gain at each frequency, then the initial delay is
    // added: 2000 ms at -20 dB with a delay of 20 ms gives 220 ms.
    const double rt = m_current->currentReverbTime();
    const double count = double(times.size());
    for (size_t j = 0; j < times.size(); ++j) {
        const double d = shelvesDb(kLowestFrequency * std::exp(double(j) * kDecadesSpan / count));
        const double gain = d == kFloorDb ? 0.0 : std::pow(10.0, d / 20);
        times[j] = float(gain * rt + m_current->initialDelay());
    }
}

void CReverbModel::responseCurve(std::span<float> levels) const
{
    // The last point stays one step short of the upper end: with 90 points, index 30 is 200 Hz and
    // index 89 about 18.5 kHz. An empty span never enters the loop, so the division by 0 is not
    // reached.
    const double count = double(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        const double level = passFiltersDb(kLowestFrequency * std::exp(kDecadesSpan / count * double(i)));
        levels[i] = float(std::max(level, kResponseFloor));
    }
}

// ---- times for the knobs

float CReverbModel::totalTime() const { return m_current->currentReverbTime() + m_current->initialDelay(); }

float CReverbModel::roomSizeTime() const { return m_current->referenceTimeAtSize() + m_current->initialDelay(); }

float CReverbModel::delayMarkTime() const
{
    if (m_columns <= 0 || !(m_timeSpan > 0))
        return m_current->initialDelay();
    const float step = m_timeSpan / float(m_columns);
    const float d = m_current->initialDelay();
    // Both candidates are whole columns and the later one wins. With a 2 ms step and a delay of 20
    // ms, a rise of 4 ms gives max(13, 12), so 26 ms; a rise of 10 ms gives max(13, 15), so 30 ms.
    return step * float(std::max(int(d / step) + kBuildUpMarkColumns, int((d + m_current->scaledRise()) / step)));
}

// ---- the knobs' frequency scales

float hpfFrequencyOf(int index) { return frequencyAt(index, 0, kLastHighPass); }

float lpfFrequencyOf(int index) { return frequencyAt(index, kFirstLowPass, kLastLowPass); }

float lowFreqFrequencyOf(int index) { return frequencyAt(index, kFirstLowFrequency, kLastLowFrequency); }

float hpfIndexForFrequency(float f) { return nearestIndex(f, 0, kLastHighPass); }

float lpfIndexForFrequency(float f) { return nearestIndex(f, kFirstLowPass, kLastLowPass); }

float lowFreqIndexForFrequency(float f) { return nearestIndex(f, kFirstLowFrequency, kLastLowFrequency); }

// The cast drops the fraction before the multiplication, so a drag moves in whole milliseconds:
// 12.7 ms gives 120, anything under 1 ms gives 0, and 200 ms is held at 1250.
int16_t initialDelayRawFor(float ms)
{
    constexpr float kShortest = 0.1f;
    constexpr float kLongest = 125;
    return int16_t(int(std::clamp(ms, kShortest, kLongest)) * 10);
}
