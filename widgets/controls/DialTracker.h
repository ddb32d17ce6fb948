#pragma once
// How a knob follows a pointer that circles its centre: the knob turns by the change of the
// pointer's angle about the centre, not to the pointer's direction, between two limit angles.
// Angles are radians clockwise from twelve o'clock on screen, within (-pi, pi]; points are
// global screen coordinates. A pointer that moves toward the knob's direction from its other
// side holds the knob until it has crossed that line (it slides along the line from the centre
// opposite the limit the turn heads for); a jump of more than 135 degrees between two moves is
// no turn. Plain geometry, any thread.

#include <QPointF>

// x reduced to (-180, 180] (degrees) or (-pi, pi] (radians).
double normalisedDegrees(double degrees);
double normalisedRadians(double radians);
// The angle of p seen from c (undefined when they are equal).
double angleOfPoint(QPointF c, QPointF p);

class TDialTracker
{
public:
    // A turn starts: the knob at angle within [minimum, maximum], the pointer at pointer.
    void start(QPointF centre, double minimum, double maximum, double angle, QPointF pointer);
    // The pointer moved to p; the knob's new angle. A fine turn scales the pointer's turn and
    // never holds it back at the knob's line.
    double track(QPointF p, double scale = 1.0, bool fine = false);
    // The knob jumps to an angle (within the limits).
    void setAngle(double angle);

    double angle() const { return m_angle; }
    QPointF centre() const { return m_centre; }

private:
    QPointF m_centre;
    double m_minimum = 0;
    double m_maximum = 0;
    double m_angle = 0;
    // The knob's direction at unit distance, and the last pointer position taken.
    QPointF m_handle;
    QPointF m_last;
};
