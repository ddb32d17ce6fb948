#pragma once
// What the Turnsonde's rotation preview plays, without Qt: the sound image moves between its
// key-1 and key-2 settings (radius, ratio, offset) and turns, each of the four components at its
// own speed and in its own playback mode, one step per tick. When a component plays once, the
// movement repeats in cycles with a pause after each. Each component has a phase: radius, ratio
// and offset run 0-3599 through path tables built from the keys (on the circular offset path
// the offset passes key 2 at 1800), the degree 0-3600, ten units per degree. A component with
// speed 0 shows the current value of its parameter instead.
//
// The values come as the unit's raw parameter values; each setter answers what the preview
// must do next (repaint, start the pause), and tick answers the delay to the next tick. Not
// thread-safe: the preview's thread only.

#include "widgets/graphics/fieldscope/TrsdGeometry.h"

#include <array>

class CTrsdPreviewModel
{
public:
    static constexpr int kPhases = 3600;
    static constexpr int kLastPhase = kPhases - 1;
    static constexpr int kTickMs = 45;
    static constexpr int kPauseMs = 1000;
    // The slowest component sets the cycle; no cycle counts a component slower than this.
    static constexpr int kSlowestSpeed = 189;

    enum EComponent : int { kRadius, kRatio, kOffset, kDegree, kComponents };
    enum EPlayback : int { kOnce = 0, kGoAndReturn = 1, kLoop = 2 };
    // What a setter asks of the preview.
    enum EAfter : int { kNothing = 0, kRepaint = 1, kStartPause = 2 };

    // What the picture shows: the angle in degrees, the radius and offsets in pixels (y
    // downwards) and the axis factors.
    struct TDisplay
    {
        int angle = 0;
        int radius = 0;
        double widthFactor = 1;
        double heightFactor = 1;
        int offsetX = 0;
        int offsetY = 0;
    };

    // The preview as it stands before any parameter has come: the tables built, a cycle
    // armed with all its counters at 0, so that every tick ends a cycle and nothing moves.
    CTrsdPreviewModel();

    // ---- the parameters, as raw values of the unit's cells
    int setOffsetPath(int value);
    int setRotationMode(int value);
    // Key 1 or 2 (anything else: key 2).
    int setKeyRadius(int key, int value);
    int setKeyRatio(int key, int value);
    int setKeyOffsetX(int key, int value);
    int setKeyOffsetY(int key, int value);
    // Speed 0-127 (64 stands still); playback mode 0 once, 1 go and return, 2 loop.
    int setSpeed(EComponent component, int value);
    int setPlayback(EComponent component, int value);
    int setCurrentRadius(int value);
    int setCurrentRatio(int value);
    int setCurrentOffsetX(int value);
    int setCurrentOffsetY(int value);
    int setCurrentDegree(int value);
    // Degrees; below 1 is taken as 1.
    void setDegreeStep(int degrees);

    // Starts a cycle when a component plays once: answers kRepaint | kStartPause then, else
    // kNothing (nothing changes).
    int restartCycle();
    // One step; answers the delay to the next one.
    int tick();
    // The tables again from the keys, the rotation mode and the current ratio.
    void buildTables();

    const TDisplay& display() const { return m_display; }
    bool cycleMode() const { return m_cycleMode; }
    int cycleLength() const { return m_cycleLength; }
    int countdown() const { return m_countdown; }
    int limitingSpeed() const { return m_limitingSpeed; }
    int phase(EComponent component) const { return m_phase[size_t(component)]; }
    int speed(EComponent component) const { return m_speed[size_t(component)]; }
    int degreeStep() const { return m_degreeStep; }
    int offsetPath() const { return m_offsetPath; }
    // Parameter units, y upwards (front).
    int keyOffsetX(int key) const { return m_keyX[keyIndex(key)]; }
    int keyOffsetY(int key) const { return m_keyY[keyIndex(key)]; }
    // The path tables at a phase 0-3599.
    int degreeAt(int phase) const { return m_degreeTable[size_t(phase)]; }
    int radiusAt(int phase) const { return m_radiusTable[size_t(phase)]; }
    int circleXAt(int phase) const { return m_circleX[size_t(phase)]; }
    int circleYAt(int phase) const { return m_circleY[size_t(phase)]; }
    int lineXAt(int phase) const { return m_lineX[size_t(phase)]; }
    int lineYAt(int phase) const { return m_lineY[size_t(phase)]; }

private:
    static size_t keyIndex(int key) { return key == 1 ? 0 : 1; }
    void advance();
    void computeDisplay();
    // Every phase to where its component starts.
    void resetPhases();
    int endPhase(EComponent component) const;

    int m_offsetPath = 0;
    int m_rotationMode = 0;
    std::array<int, 2> m_keyRadius{};
    std::array<int, 2> m_keyRatio{};
    std::array<int, 2> m_keyX{};
    std::array<int, 2> m_keyY{};
    std::array<int, kComponents> m_speed{0, 0, 0, 20};
    std::array<int, kComponents> m_playback{};
    int m_radius = 1;
    int m_ratio = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_degree = 0;
    int m_degreeStep = 1;
    std::array<bool, kComponents> m_forward{true, true, true, true};
    bool m_cycleMode = false;
    int m_countdown = 0;
    int m_cycleLength = 0;
    int m_holdCount = 0;
    int m_limitingSpeed = 0;
    std::array<int, kComponents> m_phase{};

    std::array<int, kPhases> m_degreeTable{};
    std::array<int, kPhases> m_radiusTable{};
    std::array<double, kPhases> m_widthTable{};
    std::array<double, kPhases> m_heightTable{};
    std::array<int, kPhases> m_lineX{};
    std::array<int, kPhases> m_lineY{};
    std::array<int, kPhases> m_circleX{};
    std::array<int, kPhases> m_circleY{};

    TDisplay m_display;
};
