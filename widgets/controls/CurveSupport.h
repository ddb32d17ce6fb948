#pragma once
// What the curve displays (CCompCurve, CGateCurve, CEqCurve) share: the transfer function of the
// channel compressor, the points of a one-pixel line as the displays plot it, and the ground a
// curve is drawn on. The transfer function and the line are pure (any thread); the rest runs on
// the GUI thread.

#include <QColor>
#include <QPixmap>
#include <QPoint>

#include <vector>

class QPainter;
class QWidget;

// The pen of every curve (compressor, gate and EQ response lines).
inline const QColor kCurveColour(139, 183, 212);
// The brush and outline of the area between the EQ response and its centre line.
inline const QColor kEqFillColour(50, 74, 113);

// The static curve of a channel compressor (output dB over input dB, whole dB), from its
// parameters as the console stores them.
struct TCompTransfer
{
    static constexpr int kRatioIndexes = 16;
    static const double kSlopes[kRatioIndexes];
    static constexpr int kTypeCompressor = 0;
    static constexpr int kTypeExpander = 1;
    static constexpr int kTypeCompanderHard = 2;
    static constexpr int kTypeCompanderSoft = 3;

    int threshold = 0; // tenths of a dB, already limited to its range
    int ratio = 0;     // index into kSlopes
    int gain = 0;      // tenths of a dB
    int gainMax = 0;   // the top of the gain's range (companders)
    int knee = 0;
    int type = 0;

    // The knee correction in dB at a distance d (whole dB) from the threshold.
    static int kneeCorrection(int knee, int d);
    int output(int input) const;
};

// The points of a line from a to b, both ends included, one per step along the longer axis.
void linePoints(std::vector<QPoint>& points, QPoint a, QPoint b);

// The ground of a curve display: the widget's palette picture, or a picture of its size filled
// with its background colour.
QPixmap curveGround(const QWidget* widget);
// A face of the widget's size (at least 1 x 1) in its background colour with the ground drawn on
// it; the ground is taken once (curveGround) into the caller's ground.
QPixmap curveFace(const QWidget* widget, QPixmap& ground);
// The size of the palette picture, else 40 x 30.
QSize curveSizeHint(const QWidget* widget);
