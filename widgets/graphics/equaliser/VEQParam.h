#pragma once
// The equaliser add-on keeps its six bands in 26 algorithm parameters of its effect unit as
// plain console integers; the response graph needs decibels, Q, hertz, filter types and on
// states, and turns a value dragged on screen back into the integer the console stores. One
// mapper per parameter does both, from the cell's integer range (read from the memory API when
// the mapper is made), a physical range and a kind from the compiled-in parameter table.
//
// Plain value objects, no Qt; a mapper never changes after construction. Linear and
// logarithmic arithmetic is single precision. fromFloat does not clamp to the raw range (the
// memory API clamps what is written).

#include <memory>

// Which mapper a parameter gets; the numbers are the table's kind codes.
enum class EVEQMapping : int { kLinear = 0, kLog = 1, kNull = 2, kFrequencyTable = 3 };

class VEQParam
{
public:
    VEQParam(int rawMin, int rawMax, float min, float max) : m_rawMin(rawMin), m_rawMax(rawMax), m_min(min), m_max(max)
    {}
    virtual ~VEQParam() = default;

    // The physical value of a console integer.
    virtual float toFloat(int raw) const = 0;
    // The console integer of a physical value, truncated toward zero (never rounded).
    virtual int fromFloat(float value) const = 0;

    int rawMin() const { return m_rawMin; }
    int rawMax() const { return m_rawMax; }
    float min() const { return m_min; }
    float max() const { return m_max; }

protected:
    int m_rawMin;
    int m_rawMax;
    float m_min;
    float m_max;
};

// min + (raw - rawMin) / (rawMax - rawMin) x (max - min). A cell without a range (rawMin ==
// rawMax) or a mapper without one (min == max) reads min and writes rawMin.
class LinearVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    float toFloat(int raw) const override;
    int fromFloat(float value) const override;
};

// min x (max / min)^((raw - rawMin) / (rawMax - rawMin)): with 0.5 .. 16 the Q doubles every
// fifth of the raw range. Ranges as for the linear mapper; a value or range at or below 0 (no
// logarithm) writes rawMin.
class LogVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    float toFloat(int raw) const override;
    int fromFloat(float value) const override;
};

// The raw value itself (filter types).
class NullVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    float toFloat(int raw) const override;
    int fromFloat(float value) const override;
};

// The index of the equaliser's frequency table; the ranges are not used. A raw value outside
// the table reads its nearest end; a frequency between two entries writes the upper one.
class FreqTblVEQParam : public VEQParam
{
public:
    using VEQParam::VEQParam;
    float toFloat(int raw) const override;
    int fromFloat(float value) const override;
};

// The equaliser's frequency table: entry i is 10^(1.2 + i / 40) Hz, 40 per decade, from
// 15.849 Hz (0) through 100 Hz (32), 1 kHz (72) and 10 kHz (112) to 39.81 kHz (136).
namespace VEQFrequency {
inline constexpr int kEntries = 137;
double entry(int index); // index clamped to 0-136
} // namespace VEQFrequency

// The parameter table: the 26 observed parameters are kEffectParam1-26 of the unit (effect
// parameters 16-41), in that order; position p is parameter 16 + p and mapper p of the graph.
namespace VEQParams {
inline constexpr int kFirstParam = 16; // kEffectParam1
inline constexpr int kObservedCount = 26;
inline constexpr int kLastDefaultParam = 42; // kEffectParam27, the editor's type switch: defaults only
inline constexpr int kModelIndexCount = 37;

struct TMapperDesc
{
    float min;
    float max;
    EVEQMapping kind;
};

// The model index (the equaliser model's parameter number) of position 0-25; -1 outside.
int modelIndex(int position);
// The position whose model index this is; -1 when no observed parameter maps to it.
int positionOfModelIndex(int modelIndex);
// The mapper row of a model index 0-36 (out of range: the null row).
const TMapperDesc& mapperDesc(int modelIndex);
// The mapper of position 0-25 over the cell's raw range; null outside.
std::unique_ptr<VEQParam> makeMapper(int position, int rawMin, int rawMax);
} // namespace VEQParams
