#pragma once
// One decay class of the reverb display model (hall, room or plate): the class's measured
// amplitude envelope, one level in dB per millisecond, and the mapping that stretches it to the
// reverb time, room size and build-up of the current settings, band by band (100 Hz, 1 kHz,
// 10 kHz). It also answers where a knob's value lies on the time axis and, the other way, which
// value a time on the axis stands for.
//
// Times in milliseconds. The room size scales every time of the class around its reference
// size r: 0.965^(r - size) below it, 1.035^(size - r) from it up. A picture millisecond t maps
// onto the envelope linearly during the build-up (t * riseScale) and after it per band
// (t * bandSlope + bandOffset), so the reference decay fills the new reverb time and a band's
// shelf gain lengthens it there.
//
// Plain value class, no Qt; owned by CReverbModel, which copies its settings in.

#include "widgets/graphics/reverb/ReverbTables.h"

#include <array>
#include <cstdint>
#include <vector>

class CReverbDecay
{
public:
    static constexpr int kBands = 3; // 100 Hz, 1 kHz, 10 kHz

    // A decay whose envelope is still empty; CReverbModel builds one per class.
    CReverbDecay() = default;
    // The envelope of a class: one point per millisecond of the rise and the segments.
    void buildEnvelope(const ReverbTables::TRise& rise, const ReverbTables::TSegment* segments, int count);
    // Takes the class, its reference room size and time index; answers the reference reverb
    // time (ms) and keeps it.
    float setTime(int decayClass, int size, int index);
    void setReferenceDelay(int delay) { m_referenceDelay = int16_t(delay); }
    // Derives the build-up's length and the band mapping from the current settings.
    void recalc();

    // The current settings, copied in by the model (clamped there).
    void setTimeIndex(int index) { m_timeIndex = int16_t(index); }
    void setRoomSize(int size) { m_roomSize = int16_t(size); }
    void setDelay(int delay) { m_delay = int16_t(delay); }
    void setInitialDelay(float ms) { m_initialDelay = ms; }
    void setHighRatio(int ratio) { m_highRatio = int16_t(ratio); }
    void setLowRatio(int ratio) { m_lowRatio = int16_t(ratio); }
    void setBandGain(int band, float gain);

    // The reverb time (ms) of a time index at a room size, rounded half up to a millisecond.
    float reverbTime(int index, int size) const;
    // The current reverb time: the time index at the room size.
    float currentReverbTime() const { return reverbTime(m_timeIndex, m_roomSize); }
    float initialDelay() const { return m_initialDelay; }
    // Where the reference decay of the class would end in this room (without initial delay).
    float referenceTimeAtSize() const { return reverbTime(m_referenceTimeIndex, m_roomSize); }

    // Inverse mappings: the value a time x (ms, initial delay included) stands for, clamped to
    // the knob's range; a time not after the initial delay gives the lowest value.
    int timeIndexFor(float x) const;
    int roomSizeFor(float x) const;
    float roomSizeLimit(float x) const;
    int highRatioFor(float x) const;
    int lowRatioFor(float x) const;
    float highRatioLimit(float x) const;
    float lowRatioLimit(float x) const;
    int delayFor(float x) const;
    // Where a ratio shortens or lengthens the decay: RT * ratio / 10 + the initial delay.
    float highRatioTime() const;
    float lowRatioTime() const;

    // The envelope level (dB) at envelope millisecond h; past the table the last point falls on
    // at the tail's rate.
    float envelopeLevel(float h) const;

    int envelopeLength() const { return int(m_envelope.size()); }
    const std::vector<float>& envelope() const { return m_envelope; }
    float riseLength() const { return m_riseLength; }
    float referenceTime() const { return m_referenceTime; }
    float riseFraction() const { return m_riseFraction; }
    float tailRate() const { return m_tailRate; }
    int decayClass() const { return m_class; }
    int referenceRoomSize() const { return m_referenceRoomSize; }
    int referenceTimeIndex() const { return m_referenceTimeIndex; }
    int referenceDelay() const { return m_referenceDelay; }
    // The build-up's share of the reverb time (at most 0.4), and its length (ms).
    float buildUp() const { return m_buildUp; }
    float scaledRise() const { return m_scaledRise; }
    float riseScale() const { return m_riseScale; }
    float bandGain(int band) const { return m_bandGain[size_t(band)]; }
    float bandSlope(int band) const { return m_bandSlope[size_t(band)]; }
    float bandOffset(int band) const { return m_bandOffset[size_t(band)]; }

private:
    // The room size's stretch of every time of the class.
    double sizeScale(int size) const;

    std::vector<float> m_envelope;
    float m_riseLength = 0;
    float m_referenceTime = 0;
    float m_riseFraction = 0;
    float m_tailRate = 0;
    int16_t m_class = 0;
    int16_t m_referenceTimeIndex = 0;
    int16_t m_referenceRoomSize = 0;
    int16_t m_referenceDelay = 0;
    int16_t m_timeIndex = 0;
    int16_t m_roomSize = 0;
    int16_t m_delay = 0;
    int16_t m_highRatio = 0;
    int16_t m_lowRatio = 0;
    float m_initialDelay = 0;
    std::array<float, kBands> m_bandGain{1, 1, 1};
    float m_buildUp = 0;
    float m_scaledRise = 0;
    float m_riseScale = 1;
    std::array<float, kBands> m_bandSlope{1, 1, 1};
    std::array<float, kBands> m_bandOffset{0, 0, 0};
};
