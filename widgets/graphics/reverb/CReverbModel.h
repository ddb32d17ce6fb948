#pragma once
// The arithmetic behind the reverb graph: a plausible picture of the reverb one effect unit's
// add-on reverb makes with its settings, not the reverb itself. The model holds the ten settings
// as display values (what the knobs and the type presets use), four filters standing for the
// reverb's high-pass, low-pass and its high and low ratio shelves, and one CReverbDecay per
// decay class. It answers the graph (decay levels per time column and band, reverb time and
// filter response over frequency, the decay's total length) and the knobs (where on its track a
// knob sits, and through the current decay which value a position stands for).
//
// Display values: time index 0-69 (ReverbTables::kReverbTimes), initial delay 0-1250 tenths of a
// millisecond, diffusion 0-10, room size 0-31, delay 0-63, high-pass index 0-52, low-pass index
// 34-60 and low-frequency index 1-59 (ReverbTables::kReverbFrequencies), high ratio 1-10 and low
// ratio 1-14 in tenths. Every setter clamps; nothing is refused. Times in milliseconds, levels in
// dB. Every filter works at 44100 Hz and keeps its zero design (-100 dB everywhere) until its
// setter first runs; a ratio shelf is designed once its ratio has been set.
//
// Plain value class, no Qt; owned by the graph, GUI thread.

#include "widgets/graphics/common/CFilterResponse.h"
#include "widgets/graphics/reverb/CReverbDecay.h"

#include <array>
#include <cstdint>
#include <span>

class CReverbModel
{
public:
    static constexpr double kSampleRate = 44100;
    // The bands of the decay slices.
    static constexpr std::array<double, CReverbDecay::kBands> kBandFrequencies = {100, 1000, 10000};
    // The decay levels' floor: a decay level of 0 dB in the envelope stands this far down.
    static constexpr float kLevelOffset = -96;

    CReverbModel();

    void setDecayClass(int v);
    void setTimeIndex(int v);
    void setDiffusion(int v);
    void setInitialDelay(int v);
    void setHighPass(int v);
    void setLowPass(int v);
    void setRoomSize(int v);
    void setHighRatio(int v);
    void setLowRatio(int v);
    void setDelay(int v);
    void setLowFrequency(int v);
    // The current decay's band gains from the two ratio shelves.
    void updateBandGains();

    // One level per time column (up to columns()) of band 0-2, filters included.
    void decayCurve(std::span<float> levels, int band) const;
    // The reverb time (ms, with the initial delay) at levels.size() frequencies from 20 Hz up,
    // 20 * 1000^(j / count), as the ratio shelves shape it.
    void timeCurve(std::span<float> times) const;
    // The high- and low-pass response (dB, -96 at the least) at the same frequencies.
    void responseCurve(std::span<float> levels) const;

    // Times for the knobs and the zoom: the end of the decay (reverb time + initial delay);
    // where the class's reference decay would end in this room; the end of the build-up, at
    // least three columns after the initial delay.
    float totalTime() const;
    float roomSizeTime() const;
    float delayMarkTime() const;

    // The time across the picture (ms) and its columns; the graph sets the zoom span and 280.
    float timeSpan() const { return m_timeSpan; }
    void setTimeSpan(float ms) { m_timeSpan = ms; }
    int columns() const { return m_columns; }
    void setColumns(int columns) { m_columns = columns; }

    const CReverbDecay& currentDecay() const { return *m_current; }
    const CReverbDecay& decay(int decayClass) const;

    int decayClass() const { return m_decayClass; }
    int timeIndex() const { return m_timeIndex; }
    int initialDelay() const { return m_initialDelay; }
    float initialDelayMs() const { return m_initialDelayMs; }
    int diffusion() const { return m_diffusion; }
    int roomSize() const { return m_roomSize; }
    int delay() const { return m_delay; }
    int highPassIndex() const { return m_highPassIndex; }
    int lowPassIndex() const { return m_lowPassIndex; }
    int highRatio() const { return m_highRatio; }
    int lowRatio() const { return m_lowRatio; }
    int lowFrequencyIndex() const { return m_lowFrequencyIndex; }
    float highPassFrequency() const { return m_highPassFrequency; }
    float lowPassFrequency() const { return m_lowPassFrequency; }
    float lowFrequency() const { return m_lowFrequency; }
    const CFilterResponse& highPass() const { return m_highPass; }
    const CFilterResponse& lowPass() const { return m_lowPass; }
    const CFilterResponse& highShelf() const { return m_highShelf; }
    const CFilterResponse& lowShelf() const { return m_lowShelf; }

private:
    void designHighShelf();
    void designLowShelf();
    // The sum of the two shelves' levels, and of the two pass filters', at a frequency (dB).
    double shelvesDb(double frequency) const;
    double passFiltersDb(double frequency) const;

    int16_t m_decayClass = 0;
    int16_t m_timeIndex = 0;
    int16_t m_initialDelay = 0;
    int16_t m_diffusion = 0;
    int16_t m_roomSize = 0;
    int16_t m_delay = 0;
    int16_t m_highPassIndex = 0;
    int16_t m_lowPassIndex = 0;
    int16_t m_highRatio = 0;
    int16_t m_lowRatio = 0;
    int16_t m_lowFrequencyIndex = 0;
    float m_timeSpan = 800;
    int m_columns = 1024;
    float m_initialDelayMs = 0;
    float m_highPassFrequency;
    float m_lowPassFrequency;
    float m_lowFrequency;
    std::array<CReverbDecay, ReverbTables::kDecayClassCount> m_decays;
    CReverbDecay* m_current;
    CFilterResponse m_highPass;
    CFilterResponse m_lowPass;
    CFilterResponse m_highShelf;
    CFilterResponse m_lowShelf;
};

// The knobs' frequency scales: the frequency of an index, the index taken as the end of the
// knob's range beyond it (high-pass 0-52, low-pass 34-60, low frequency 1-59).
float hpfFrequencyOf(int index);
float lpfFrequencyOf(int index);
float lowFreqFrequencyOf(int index);
// The nearest index of a frequency on a logarithmic scale (the lower one at the geometric mean
// of two entries), clamped to the knob's range.
float hpfIndexForFrequency(float f);
float lpfIndexForFrequency(float f);
float lowFreqIndexForFrequency(float f);
// The initial-delay value (tenths of a millisecond, 0-1250 in steps of 10) for a time in ms.
int16_t initialDelayRawFor(float ms);
