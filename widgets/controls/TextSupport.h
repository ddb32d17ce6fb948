#pragma once
// What the text fields of the bound controls share (CLabelDisplay, CTextSlider, CEditSlider):
// fitting a text into its field. The console draws these fields in its narrow dot-matrix font;
// the fonts that stand in for it here are wider and taller, and a value text such as "-26.0dB"
// would be cut at both edges of a 36-pixel field, or at its foot in a field 8 pixels high. GUI
// thread.

#include <QRect>
#include <QString>

class QPainter;

// Where to draw a text so that it shows whole within the area: the area itself when the text
// fits; otherwise the painter is narrowed horizontally, and flattened vertically when a line is
// taller than the area, around the area (the caller saves and restores the painter), and the
// larger area to draw into, in the painter's new coordinates, is returned. One pixel is kept
// free at each side, so a narrowed text never touches the edges.
QRect fitTextArea(QPainter& painter, const QRect& area, const QString& text);
