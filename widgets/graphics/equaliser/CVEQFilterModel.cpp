#include "widgets/graphics/equaliser/CVEQFilterModel.h"

#include "widgets/graphics/common/ResponseMath.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

constexpr std::array<double, CVEQFilterModel::kBands> kDefaultFrequency = {100, 200, 400, 800, 1600, 3200};
// The response is read at 0.48 of the sample rate at most: the designs are not meant for the
// band's edge.
constexpr double kHighestEvaluated = 0.48;
// The level parameters' value that means "off".
constexpr float kLevelOff = -100.0f;

// Index 0 (redesign), 1 (reset), the defaults of 2-35, and 44100 for 36, which is ignored.
// clang-format off
constexpr std::array<float, 37> kDefaultList = {
    0, 0,
    0,                       // first level, dB
    2, 1, 0, 100,            // band 1: type, on, gain, frequency
    1, 0, 1, 200,            // band 2: on, gain, Q, frequency
    1, 0, 1, 400,            // band 3
    1, 0, 1, 800,            // band 4
    1, 0, 1, 1600,           // band 5
    2, 1, 0, 3200,           // band 6: type, on, gain, frequency
    0,                       // second level, dB
    0, 0, 0, 0, 0, 0, 0, 0,  // 28-35
    44100,
};
// clang-format on

// The 16-bit settings take a float by truncation; a value beyond the range saturates.
int16_t toInt16(float value)
{
    if (std::isnan(value))
        return 0;
    return int16_t(
        std::clamp(value, float(std::numeric_limits<int16_t>::min()), float(std::numeric_limits<int16_t>::max())));
}

double peakFactor(double gainDb) { return std::pow(10.0, std::abs(gainDb) / 20.0) - 1; }

// Which band (1-6) a model index shapes and which of its settings; 0 for none.
enum class ESetting { kNone, kOn, kGain, kFrequency, kQ, kType };
struct TTarget
{
    int band = 0;
    ESetting setting = ESetting::kNone;
};

TTarget targetOf(int index)
{
    for (int b = 0; b < CVEQFilterModel::kBands; ++b) {
        const auto at = [&](const std::array<int, CVEQFilterModel::kBands>& table) {
            return table[size_t(b)] == index;
        };
        if (at(CVEQFilterModel::kOnIndex))
            return {b + 1, ESetting::kOn};
        if (at(CVEQFilterModel::kGainIndex))
            return {b + 1, ESetting::kGain};
        if (at(CVEQFilterModel::kFrequencyIndex))
            return {b + 1, ESetting::kFrequency};
        if (at(CVEQFilterModel::kQIndex))
            return {b + 1, ESetting::kQ};
        if (at(CVEQFilterModel::kTypeIndex))
            return {b + 1, ESetting::kType};
    }
    return {};
}

} // namespace

CVEQFilterModel::CVEQFilterModel() { resetSettings(); }

void CVEQFilterModel::resetSettings()
{
    m_gain.fill(0);
    m_frequency = kDefaultFrequency;
    m_q.fill(1);
    m_on.fill(1);
    m_lowType = kShelf1;
    m_highType = kShelf1;
    m_levels.fill(1.0);
}

void CVEQFilterModel::applyDefaultList()
{
    for (size_t i = 0; i < kDefaultList.size(); ++i)
        setParam(int(i), kDefaultList[i]);
}

void CVEQFilterModel::setParam(int index, float value)
{
    switch (index) {
    case kRedesign:
        for (int b = 1; b <= kBands; ++b)
            designBand(b);
        return;
    case kReset:
        resetSettings();
        for (int b = 1; b <= kBands; ++b)
            designBand(b);
        return;
    case kFirstLevel:
    case kSecondLevel:
        m_levels[index == kFirstLevel ? 0 : 1] = value == kLevelOff ? 0.0 : std::pow(10.0, value / 20.0);
        return;
    default: break;
    }
    const TTarget target = targetOf(index);
    if (target.band == 0)
        return; // 28-35 are taken and change nothing; the rest are no parameters
    const size_t b = size_t(target.band - 1);
    switch (target.setting) {
    case ESetting::kOn: m_on[b] = toInt16(value); return; // the on flag only decides the total
    case ESetting::kGain: m_gain[b] = value; break;
    case ESetting::kFrequency: m_frequency[b] = value; break;
    case ESetting::kQ: m_q[b] = value; break;
    case ESetting::kType: (target.band == 1 ? m_lowType : m_highType) = toInt16(value); break;
    case ESetting::kNone: return;
    }
    designBand(target.band);
}

void CVEQFilterModel::designBand(int band)
{
    const size_t b = size_t(band - 1);
    const int16_t type = band == 1 ? m_lowType : band == kBands ? m_highType : int16_t(0);
    TDesign& last = m_designs[b];
    if (last.done && last.frequency == m_frequency[b] && last.rate == m_sampleRate && last.gain == m_gain[b]
        && last.q == m_q[b] && last.type == type)
        return;
    last = {true, m_frequency[b], m_sampleRate, m_gain[b], m_q[b], type, last.generation + 1};
    if (band == 1) {
        designLowBand(m_frequency[b], m_sampleRate, m_gain[b]);
    } else if (band == kBands) {
        designHighBand(m_frequency[b], m_sampleRate, m_gain[b]);
    } else {
        m_peaking[b - 1].design(m_frequency[b], m_sampleRate, m_q[b], m_gain[b]);
        m_peakFactor[b - 1] = peakFactor(m_gain[b]);
    }
}

// The shelves' corners lie on the prewarped axis at a multiple of tan(pi f / fs).
void CVEQFilterModel::designLowBand(double frequency, double sampleRate, double gain)
{
    const double w = std::tan(std::numbers::pi * frequency / sampleRate);
    const auto corner = [&](double factor) { return sampleRate / std::numbers::pi * std::atan(factor * w); };
    switch (m_lowType) {
    case kPassFilter: m_low.designHighPass(2, frequency, sampleRate); break;
    case kOnePole: m_low.designOnePoleHighPass(frequency, sampleRate); break;
    case kShelf1: m_low.lowShelf1(corner(10), gain, sampleRate); break;
    default: m_low.lowShelf2(corner(std::sqrt(10.0)), gain, sampleRate); break;
    }
}

void CVEQFilterModel::designHighBand(double frequency, double sampleRate, double gain)
{
    const double w = std::tan(std::numbers::pi * frequency / sampleRate);
    const auto corner = [&](double factor) { return sampleRate / std::numbers::pi * std::atan(factor * w); };
    switch (m_highType) {
    case kPassFilter: m_high.designLowPass(2, frequency, sampleRate); break;
    case kOnePole: m_high.designOnePoleLowPass(frequency, sampleRate); break;
    case kShelf1: m_high.highShelf1(corner(0.1), gain, sampleRate); break;
    default: m_high.highShelf2(corner(1 / std::sqrt(10.0)), gain, sampleRate); break;
    }
}

std::complex<double> CVEQFilterModel::evaluationPoint(double frequency) const
{
    return unitDelay(std::min(frequency, kHighestEvaluated * m_sampleRate), m_sampleRate);
}

std::complex<double> CVEQFilterModel::scaledPeak(size_t k, std::complex<double> z1) const
{
    return m_peakFactor[k] * m_peaking[k].responseAt(z1);
}

double CVEQFilterModel::bandLevelAt(int band, std::complex<double> z1, std::complex<double>* kh) const
{
    if (band == 1)
        return m_low.magnitudeDbAt(z1);
    if (band == kBands)
        return m_high.magnitudeDbAt(z1);
    if (!isBand(band))
        return 0;
    const size_t k = size_t(band - 2);
    const std::complex<double> scaled = scaledPeak(k, z1);
    if (kh)
        *kh = scaled;
    return m_gain[k + 1] >= 0 ? CPeakingFilter::boostDb(scaled) : CPeakingFilter::cutDb(scaled);
}

// Bands 1 and 6 add in dB (given as their levels); the peaking bands that are on share one
// numerator (boosts) and one denominator (cuts), from their k H.
double CVEQFilterModel::wholeLevel(const Peaks& kh, double lowLevel, double highLevel) const
{
    double u = 0;
    if (m_on[0] != 0)
        u += lowLevel;
    if (m_on[kBands - 1] != 0)
        u += highLevel;
    std::complex<double> boosts(1, 0);
    std::complex<double> cuts(1, 0);
    for (size_t k = 0; k < kh.size(); ++k) {
        if (m_on[k + 1] != 0)
            (m_gain[k + 1] >= 0 ? boosts : cuts) += kh[k];
    }
    // |N / D|^2 as |N|^2 / |D|^2: no logarithm of zero, no division by zero.
    const double n = std::norm(boosts);
    const double d = std::norm(cuts);
    return u + (d > 0 ? powerDb(n / d) : kResponseFloorDb);
}

double CVEQFilterModel::response(double frequency, int16_t part) const
{
    if (part < 0 || part > kBands)
        return 0;
    const std::complex<double> z1 = evaluationPoint(frequency);
    if (part > 0)
        return bandLevelAt(part, z1);
    Peaks kh;
    for (size_t k = 0; k < kh.size(); ++k)
        kh[k] = scaledPeak(k, z1);
    return wholeLevel(kh, m_on[0] != 0 ? m_low.magnitudeDbAt(z1) : 0,
                      m_on[kBands - 1] != 0 ? m_high.magnitudeDbAt(z1) : 0);
}

int16_t CVEQFilterModel::bandOnFlag(int band) const { return isBand(band) ? m_on[size_t(band - 1)] : 0; }

double CVEQFilterModel::bandGain(int band) const { return isBand(band) ? m_gain[size_t(band - 1)] : 0; }

double CVEQFilterModel::bandFrequency(int band) const { return isBand(band) ? m_frequency[size_t(band - 1)] : 0; }

double CVEQFilterModel::bandQ(int band) const { return isBand(band) ? m_q[size_t(band - 1)] : 1; }

int16_t CVEQFilterModel::bandType(int band) const
{
    if (band == 1)
        return m_lowType;
    return band == kBands ? m_highType : int16_t(-1);
}
