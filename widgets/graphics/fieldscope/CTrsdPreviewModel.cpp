/*
 * Moves four phases (radius, ratio, offset, turn) through tables of 3600 entries and turns them
 * into the values the picture shows. Setters convert raw values, and those that change the tables
 * rebuild them before restartCycle, which computes the display from them. Each tick either
 * advances the phases and computes the display again, or ends a cycle and asks for the pause.
 * Cycles exist only while a component with a speed other than 0 plays once, and the slowest moving
 * component sets their length.
 */
#include "widgets/graphics/fieldscope/CTrsdPreviewModel.h"

#include "widgets/graphics/common/GraphicsConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace TrsdGeometry;

// A speed value 0-127 becomes phase units per tick: 64 stands still, each step of the value
// three units.
constexpr int speedFromValue(int value) { return 3 * value - 192; }
// Tenths of a degree per radian: the direction between the keys.
constexpr double kTenthsPerRadian = 572.957795785523;
// Pixels per parameter unit.
constexpr double kScale =
    double(TurnsondeGeometry::kPreviewScaleNumerator) / TurnsondeGeometry::kPreviewScaleDenominator;
// Ten phase units per degree.
constexpr int kPhasePerDegree = 10;

// Value 0 becomes -63, 63 becomes 0 and 126 becomes 63; 127 is clamped to 63 as well.
int offsetFromValue(int value) { return std::clamp(value - kOffsetCentre, -kOffsetCentre, kOffsetCentre); }
int radiusFromValue(int value) { return value < 0 ? 1 : value + 1; }
// A looping phase that has run past either end comes round again.
int looped(int phase)
{
    if (phase > CTrsdPreviewModel::kLastPhase)
        return phase % CTrsdPreviewModel::kPhases;
    // One added turn is enough for phases down to -3600; speed values 0-127 move a phase by at
    // most 192 per tick.
    return phase < 0 ? phase + CTrsdPreviewModel::kPhases : phase;
}

// A phase that may have left 0-3599, as a table index.
size_t tableIndex(int phase)
{
    // The remainder takes the sign of the phase, hence the second one: -1 becomes 3599, and the
    // degree's full turn 3600 becomes 0.
    return size_t(((phase % CTrsdPreviewModel::kPhases) + CTrsdPreviewModel::kPhases) % CTrsdPreviewModel::kPhases);
}

} // namespace

CTrsdPreviewModel::CTrsdPreviewModel()
{
    buildTables();
    computeDisplay();
    restartCycle();
    // Until the first parameter arrives every tick ends a cycle: the picture stands still.
    m_holdCount = 0;
    m_countdown = 0;
    m_cycleLength = 0;
    // A limit of 0 matches only components at speed 0, so the turn, which starts with speed 20, is
    // not sent to its end by tick.
    m_limitingSpeed = 0;
}

// ---- parameters

int CTrsdPreviewModel::setOffsetPath(int value)
{
    m_offsetPath = value;
    return restartCycle();
}

int CTrsdPreviewModel::setRotationMode(int value)
{
    m_rotationMode = value;
    // The degree table depends on the mode. The phases are left alone, so a running cycle goes on
    // from where it is.
    buildTables();
    computeDisplay();
    return kRepaint;
}

int CTrsdPreviewModel::setKeyRadius(int key, int value)
{
    m_keyRadius[keyIndex(key)] = radiusFromValue(value);
    buildTables();
    return restartCycle();
}

int CTrsdPreviewModel::setKeyRatio(int key, int value)
{
    m_keyRatio[keyIndex(key)] = std::clamp(value, 0, kMaxRatio);
    buildTables();
    return restartCycle();
}

int CTrsdPreviewModel::setKeyOffsetX(int key, int value)
{
    m_keyX[keyIndex(key)] = offsetFromValue(value);
    buildTables();
    return restartCycle();
}

int CTrsdPreviewModel::setKeyOffsetY(int key, int value)
{
    m_keyY[keyIndex(key)] = offsetFromValue(value);
    buildTables();
    return restartCycle();
}

int CTrsdPreviewModel::setSpeed(EComponent component, int value)
{
    // The sign is the direction: value 70 gives 18, value 58 gives -18.
    m_speed[size_t(component)] = speedFromValue(value);
    return restartCycle();
}

int CTrsdPreviewModel::setPlayback(EComponent component, int value)
{
    m_playback[size_t(component)] = value;
    return restartCycle();
}

int CTrsdPreviewModel::setCurrentRadius(int value)
{
    m_radius = radiusFromValue(value);
    return kNothing;
}

int CTrsdPreviewModel::setCurrentRatio(int value)
{
    // Kept unclamped: outside 0-18 computeDisplay uses the key tables and buildTables plain
    // degrees.
    m_ratio = value;
    // The turn's table follows the current ratio while the ratio stands still.
    if (m_speed[kRatio] == 0)
        buildTables();
    return kNothing;
}

int CTrsdPreviewModel::setCurrentOffsetX(int value)
{
    m_offsetX = offsetFromValue(value);
    return kNothing;
}

int CTrsdPreviewModel::setCurrentOffsetY(int value)
{
    m_offsetY = offsetFromValue(value);
    return kNothing;
}

int CTrsdPreviewModel::setCurrentDegree(int value)
{
    m_degree = value;
    return kNothing;
}

// computeDisplay divides by ten times this step, so it must not be 0.
void CTrsdPreviewModel::setDegreeStep(int degrees) { m_degreeStep = std::max(degrees, 1); }

// ---- tables

void CTrsdPreviewModel::buildTables()
{
    const int x1 = m_keyX[0];
    const int x2 = m_keyX[1];
    const int y1 = m_keyY[0];
    const int y2 = m_keyY[1];
    const int r1 = m_keyRadius[0];
    const int r2 = m_keyRadius[1];
    const TAxes q1 = clampedAxes(m_keyRatio[0]);
    const TAxes q2 = clampedAxes(m_keyRatio[1]);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double half = std::sqrt(dx * dx + dy * dy) * 0.5;
    // The direction from key 2 to key 1: the circle starts at key 1.
    const int a0 = int(std::atan2(double(x1 - x2), double(y1 - y2)) * kTenthsPerRadian);
    const bool clv = m_rotationMode != 0 && m_ratio >= 0 && m_ratio <= kMaxRatio;
    for (int i = 0; i < kPhases; ++i) {
        const size_t n = size_t(i);
        m_degreeTable[n] = clv ? clvMap(m_ratio, i / kPhasePerDegree, clvAngleTable) : i / kPhasePerDegree;
        // Multiplying before dividing makes entry 0 exactly key 1 and entry 3599 exactly key 2;
        // from 10 to 20, entry 1800 is 10 + 18000 / 3599 = 15.
        m_radiusTable[n] = r1 + (r2 - r1) * i / kLastPhase;
        m_widthTable[n] = q1.a + (q2.a - q1.a) * float(i) / float(kLastPhase);
        m_heightTable[n] = q1.b + (q2.b - q1.b) * float(i) / float(kLastPhase);
        m_lineX[n] = x1 + (x2 - x1) * i / kLastPhase;
        m_lineY[n] = y1 + (y2 - y1) * i / kLastPhase;
        const double g = (i + a0) * kTurn / kPhases;
        // Sine for x and cosine for y run clockwise from straight up. With keys (0, 20) and (0,
        // -20), half is 20 and a0 is 0: entry 0 is key 1, entry 1800 key 2. Equal keys give half
        // 0, a circle shrunk to one point.
        m_circleX[n] = int(std::sin(g) * half) + (x1 + x2) / 2;
        m_circleY[n] = int(std::cos(g) * half) + (y1 + y2) / 2;
    }
}

// ---- playing

void CTrsdPreviewModel::advance()
{
    for (EComponent c : {kRadius, kRatio, kOffset}) {
        int& p = m_phase[size_t(c)];
        const int s = m_speed[size_t(c)];
        bool& forward = m_forward[size_t(c)];
        switch (m_playback[size_t(c)]) {
        case kLoop: p = looped(p + s); break;
        case kGoAndReturn:
            // With a negative speed the first step from 0 falls below 0, which flips the
            // direction, so the phase then climbs.
            p += forward ? s : -s;
            if (p > kLastPhase) {
                p = kLastPhase;
                forward = !forward;
            }
            if (p < 0) {
                p = 0;
                forward = !forward;
            }
            break;
        default: p = std::clamp(p + s, 0, kLastPhase); break;
        }
    }

    int& p = m_phase[kDegree];
    const int s = m_speed[kDegree];
    bool& forward = m_forward[kDegree];
    switch (m_playback[kDegree]) {
    case kLoop: p = looped(p + s); break;
    case kGoAndReturn:
        // At the full turn the image holds for one step's worth of ticks before it turns back.
        p = m_holdCount == 0 ? p + (forward ? s : -s) : kPhases;
        if (p > kLastPhase) {
            if (m_holdCount == 0) {
                p = kPhases;
                // Speed 3 and a step of 1 degree hold for 10 / 3 = 3 ticks; speed 20 gives 0 and
                // turns back on the next tick. Speed 0 must not reach the division.
                m_holdCount = s == 0 ? 0 : std::abs(kPhasePerDegree * m_degreeStep / s);
                forward = !forward;
            } else {
                --m_holdCount;
            }
        }
        if (p < 0) {
            forward = !forward;
            // Phases below one step all show angle 0, so the way back up starts at the first phase
            // that shows the next step.
            p = kPhasePerDegree * m_degreeStep;
        }
        break;
    default:
        p += s;
        if (p > kLastPhase)
            p = kPhases;
        if (p < 0)
            p = 0;
        break;
    }
}

void CTrsdPreviewModel::computeDisplay()
{
    TDisplay& d = m_display;
    int radius = m_speed[kRadius] == 0 ? m_radius : m_radiusTable[tableIndex(m_phase[kRadius])];

    if (m_speed[kRatio] == 0 && m_ratio >= 0 && m_ratio <= kMaxRatio) {
        d.widthFactor = ratioAxisTable[size_t(m_ratio)].a;
        d.heightFactor = ratioAxisTable[size_t(m_ratio)].b;
    } else {
        d.widthFactor = m_widthTable[tableIndex(m_phase[kRatio])];
        d.heightFactor = m_heightTable[tableIndex(m_phase[kRatio])];
    }

    int x = m_offsetX;
    int y = m_offsetY;
    if (m_speed[kOffset] != 0) {
        const size_t n = tableIndex(m_phase[kOffset]);
        x = m_offsetPath != 0 ? m_circleX[n] : m_lineX[n];
        y = m_offsetPath != 0 ? m_circleY[n] : m_lineY[n];
    }
    // Front is up on the screen.
    y = -y;
    // The circular path can leave the field: keys at opposite corners, 63 units out on both axes,
    // give a circle of radius 89.
    x = std::clamp(x, -kOffsetCentre, kOffsetCentre);
    y = std::clamp(y, -kOffsetCentre, kOffsetCentre);
    d.radius = int(radius * kScale);
    d.offsetX = int(x * kScale);
    d.offsetY = int(y * kScale);

    if (m_speed[kDegree] != 0) {
        // The picture turns in whole steps.
        const int stepPhase = kPhasePerDegree * m_degreeStep;
        // Rounds down to a whole step: with a step of 15, phase 1234 gives 1234 / 150 = 8, so
        // entry 1200. The remainder takes the full turn 3600 back to 0.
        const int k = (m_phase[kDegree] / stepPhase) * m_degreeStep * kPhasePerDegree % kPhases;
        d.angle = m_degreeTable[tableIndex(k)];
    } else {
        d.angle = m_rotationMode != 0 ? clvMap(m_ratio, m_degree, clvAngleTable) : m_degree;
    }
}

void CTrsdPreviewModel::resetPhases()
{
    for (int c = 0; c < kComponents; ++c) {
        // Only a component that plays once backwards starts at its far end; the others start at 0.
        const bool backwards = m_playback[size_t(c)] == kOnce && m_speed[size_t(c)] < 0;
        const int last = c == kDegree ? kPhases : kLastPhase;
        m_phase[size_t(c)] = backwards ? last : 0;
    }
}

int CTrsdPreviewModel::restartCycle()
{
    m_cycleMode = false;
    for (int c = 0; c < kComponents; ++c)
        if (m_playback[size_t(c)] == kOnce && m_speed[size_t(c)] != 0)
            m_cycleMode = true;
    if (!m_cycleMode)
        return kNothing;

    double slowest = kSlowestSpeed;
    for (int c = 0; c < kComponents; ++c) {
        const int s = m_speed[size_t(c)];
        if (s == 0)
            continue;
        // Going out and back takes two passes, so speed 30 counts as 15 and needs 240 ticks; a
        // loop is counted the same way.
        const double x = m_playback[size_t(c)] == kOnce ? std::abs(s) : std::abs(s) * 0.5;
        slowest = std::min(slowest, x);
    }
    // Speeds of 0 were skipped, so slowest is above 0. A turn at speed 18 gives 200 ticks, then 10
    // / 18 + 1 = 1 more.
    m_cycleLength = int(kPhases / slowest);
    // A turn that sets the cycle ends on the full turn and stays there one step longer.
    if (slowest == double(m_speed[kDegree]))
        m_cycleLength += kPhasePerDegree * m_degreeStep / m_speed[kDegree] + 1;
    m_countdown = m_cycleLength;
    resetPhases();
    computeDisplay();
    // Truncated to match the integer halving in tick: a halved speed 3 is 1.5 here and 1 in both
    // places.
    m_limitingSpeed = int(slowest);
    return kRepaint | kStartPause;
}

int CTrsdPreviewModel::endPhase(EComponent c) const
{
    const int s = m_speed[size_t(c)];
    const bool once = m_playback[size_t(c)] == kOnce;
    switch (c) {
    case kRadius:
    case kRatio:
        if (once && s < 0)
            return 0;
        if (once && s > 0)
            return kLastPhase;
        // Radius and ratio that go and return or loop stay where the cycle left them.
        return m_phase[size_t(c)];
    case kOffset: return once && s < 0 ? 0 : kLastPhase;
    default: return once && s < 0 ? 0 : kPhases;
    }
}

int CTrsdPreviewModel::tick()
{
    if (!m_cycleMode) {
        advance();
        computeDisplay();
        return kTickMs;
    }
    // A cycle length of 200 gives 200 moving ticks; the next one ends the cycle.
    if (--m_countdown >= 0) {
        advance();
        computeDisplay();
        return kTickMs;
    }
    // The cycle ends: the components that set it stand on their ends for the pause.
    for (EComponent c : {kRadius, kRatio, kOffset, kDegree}) {
        const int s = std::abs(m_speed[size_t(c)]);
        // The cycle length is rounded down, so a phase can stop short: speed 63 makes 57 ticks and
        // reaches 3591, not 3599.
        if (s == m_limitingSpeed || s / 2 == m_limitingSpeed)
            m_phase[size_t(c)] = endPhase(c);
    }
    computeDisplay();
    m_countdown = m_cycleLength;
    // Must follow computeDisplay: the picture keeps the end positions during the pause while the
    // phases already stand at the start of the next cycle.
    resetPhases();
    return kPauseMs;
}
