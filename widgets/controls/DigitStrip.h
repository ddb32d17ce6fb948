#pragma once
// Numbers drawn with the glyphs of a digit strip: ten equal rows holding 0 to 9 from top to
// bottom, each the full width of the strip (the digit fields and digit displays of the effect
// editors). GUI thread (painting).

#include <QPixmap>

class QColor;
class QPainter;

struct TDigitStrip
{
    // Width of a printed number: more digits than an int has are all leading blanks or zeros.
    static constexpr int kMaxPrintedDigits = 11;

    QPixmap strip;
    int digits = 2;
    int interval = 1; // pixels between glyphs

    int glyphWidth() const { return strip.width(); }
    int glyphHeight() const { return strip.height() / 10; }
    // The largest value the digits show: 10^digits - 1 (int's maximum from 10 digits on).
    int largest() const;
    // The glyph's top when the glyphs are centred on a band of the given height.
    int centredTop(int bandHeight) const;

    // The value's digits, right-aligned so that the last glyph ends at right (exclusive) with
    // interval pixels between glyphs, leading zeros drawn. A value that does not fit is not cut
    // to its last digits: a negative one shows a minus bar in the first glyph's place (ink
    // colour) and its magnitude in the others; one that fits in neither form shows a bar in
    // every place, as a console display shows a value out of its range.
    void draw(QPainter& painter, int right, int top, int value, const QColor& ink) const;
};
