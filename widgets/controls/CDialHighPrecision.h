#pragma once
// The rotary knob of the add-on effect editors: CDial's pictures, binding, lookup tables,
// alternative mode and value texts, turned between two limit angles of its own (minDegree ..
// maxDegree, clockwise from twelve o'clock, or mirrored top to bottom when clockwise is off)
// around the centre of its press area (effective). With highPrecision on, a turn made with
// Shift held is scaled down by magnification, and releasing Shift puts the knob back in the
// pointer's direction plus the offset it was grabbed at. With opposite on, a press near the
// point opposite the knob's direction drags as if grabbed at the knob. Four click areas in the
// parent's coordinates (effectivescope1-4), all valid, set the value 0-3 directly.
//
// Threads: created, attached, turned and destroyed on the GUI thread; process() may arrive on
// any thread and then only posts a refresh. Echo: a refresh (kind 0) shows the cell without
// writing it; a default (1), restore (2) or nominal (4) is written like a user edit.

#include "widgets/controls/CDial.h"
#include "widgets/controls/DialTracker.h"

#include <QRect>

class CDialHighPrecision : public CDial
{
    Q_OBJECT
    Q_PROPERTY(QRect effective READ effective WRITE setEffective)
    Q_PROPERTY(QRect effectivescope1 READ effectivescope1 WRITE setEffectivescope1)
    Q_PROPERTY(QRect effectivescope2 READ effectivescope2 WRITE setEffectivescope2)
    Q_PROPERTY(QRect effectivescope3 READ effectivescope3 WRITE setEffectivescope3)
    Q_PROPERTY(QRect effectivescope4 READ effectivescope4 WRITE setEffectivescope4)
    Q_PROPERTY(double minDegree READ minDegree WRITE setMinDegree)
    Q_PROPERTY(double maxDegree READ maxDegree WRITE setMaxDegree)
    Q_PROPERTY(bool highPrecision READ highPrecision WRITE setHighPrecision)
    Q_PROPERTY(bool clockwise READ clockwise WRITE setClockwise)
    Q_PROPERTY(bool opposite READ opposite WRITE setOpposite)
    Q_PROPERTY(double magnification READ magnification WRITE setMagnification)

public:
    static constexpr double kDefaultMagnification = 0.25;
    static constexpr int kClickAreas = 4;

    explicit CDialHighPrecision(QWidget* parent = nullptr, const char* name = nullptr);

    QRect effective() const { return m_effective; }
    QRect effectivescope1() const { return m_scopes[0]; }
    QRect effectivescope2() const { return m_scopes[1]; }
    QRect effectivescope3() const { return m_scopes[2]; }
    QRect effectivescope4() const { return m_scopes[3]; }
    double minDegree() const { return m_minDegree; }
    double maxDegree() const { return m_maxDegree; }
    bool highPrecision() const { return m_highPrecision; }
    bool clockwise() const { return m_clockwise; }
    bool opposite() const { return m_opposite; }
    double magnification() const { return m_magnification; }

    bool isEngaged() const { return m_engaged; }
    bool isHeld() const { return m_held; }
    bool isMirroredGrab() const { return m_mirroredGrab; }
    // The knob's angle in degrees, in the working space (mirrored when clockwise is off).
    double dragDegrees() const;
    // The working-space angle of a form's angle, and of the two limits.
    double workingDegrees(double degrees) const;
    double firstDegrees() const { return workingDegrees(m_minDegree); }
    double lastDegrees() const { return workingDegrees(m_maxDegree); }
    // Where a value starts a turn, and the value a turned angle stands for (degrees).
    virtual double startDegrees() const;
    virtual int valueOfDegrees(double degrees) const;

public slots:
    void setEffective(const QRect& area) { m_effective = area; }
    void setEffectivescope1(const QRect& area) { m_scopes[0] = area; }
    void setEffectivescope2(const QRect& area) { m_scopes[1] = area; }
    void setEffectivescope3(const QRect& area) { m_scopes[2] = area; }
    void setEffectivescope4(const QRect& area) { m_scopes[3] = area; }
    void setMinDegree(double degrees);
    void setMaxDegree(double degrees);
    void setHighPrecision(bool on) { m_highPrecision = on; }
    void setClockwise(bool on) { m_clockwise = on; }
    void setOpposite(bool on) { m_opposite = on; }
    void setMagnification(double factor) { m_magnification = factor; }

signals:
    void mouseEnter();
    void mouseLeave();

protected:
    // The limits of a turn (working degrees).
    virtual void dragLimits(double& first, double& last) const;
    // A turn (or a Shift release) reached an angle: the value follows.
    virtual void takeDragDegrees(double degrees);
    virtual void takeShiftReleaseDegrees(double degrees);
    // The value reported while turning.
    virtual int effectiveValue() const { return value(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The pointer's global position in the working space (mirrored, and reflected through the
    // centre for a mirrored grab).
    QPointF workingPoint(QPointF global) const;
    void startDrag(QMouseEvent* event);
    double dragAngle(QMouseEvent* event);
    void followHover(QPoint at);

    QRect m_effective;
    QRect m_scopes[kClickAreas];
    double m_minDegree;
    double m_maxDegree;
    double m_magnification = kDefaultMagnification;
    bool m_highPrecision = false;
    bool m_clockwise = true;
    bool m_opposite = false;
    bool m_engaged = false;
    bool m_held = false;
    bool m_shift = false;
    bool m_dragging = false;
    bool m_mirroredGrab = false;
    bool m_inside = false;
    TDialTracker m_tracker;
    // Centre of the turn, the grab offset (radians) and the last pointer, working space.
    QPointF m_centre;
    double m_grabOffset = 0;
    QPointF m_lastPointer;
};

// The rotary switch: a CDialHighPrecision with one more detent, the off position at its own
// angle (offDegree, outside minDegree .. maxDegree), that stands for offValue and shows picture
// 0; the other positions share the pictures from minIndex on. Turning past the end into the off
// angle, stepping beyond the end, or a refresh with the off value selects it. An off value
// outside the cell's range is shown and reported (valueChanged) but never written.
class CDialSwitch : public CDialHighPrecision
{
    Q_OBJECT
    Q_PROPERTY(double offDegree READ offDegree WRITE setOffDegree)
    Q_PROPERTY(int offValue READ offValue WRITE setOffValue)
    Q_PROPERTY(int minIndex READ minIndex WRITE setMinIndex)

public:
    static constexpr double kDefaultOffDegree = -145;
    static constexpr int kDefaultMinIndex = 4;

    explicit CDialSwitch(QWidget* parent = nullptr, const char* name = nullptr);

    double offDegree() const { return m_offDegree; }
    int offValue() const { return m_offValue; }
    int minIndex() const { return m_minIndex; }
    bool isAtOff() const { return m_atOff; }
    // The off value at off, else the value.
    int effectiveValue() const override { return m_atOff ? m_offValue : value(); }
    int frameIndex(int value) const override;
    double startDegrees() const override;
    int valueOfDegrees(double degrees) const override;

public slots:
    void setOffDegree(double degrees);
    void setOffValue(int value) { m_offValue = value; }
    void setMinIndex(int index) { m_minIndex = index; }
    void setValue(int value) override;
    void addLine() override;
    void subtractLine() override;
    void addPage() override;
    void subtractPage() override;

protected:
    void dragLimits(double& first, double& last) const override;
    void takeDragDegrees(double degrees) override;
    void takeShiftReleaseDegrees(double degrees) override;

private:
    // The off angle lies before the first position (below) or after the last (above).
    bool offBelow() const;
    bool offAbove() const;
    // The positions other than off: the first value and how many steps they span.
    int firstPosition() const;
    int positionSteps() const;
    // The step rules toward and away from off; false when the dial's own step applies.
    bool stepUp();
    bool stepDown();

    double m_offDegree = kDefaultOffDegree;
    int m_offValue = 0;
    int m_minIndex = kDefaultMinIndex;
    bool m_atOff = false;
};
