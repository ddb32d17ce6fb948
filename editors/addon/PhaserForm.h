#pragma once
// What the phaser editors' forms share: the picture-painted background label and a knob's
// pop-up that shows while the pointer is over the knob, while it is held and briefly after each
// change. GUI thread only.

#include <QPoint>
#include <QRect>

class CDialHighPrecision;
class CIndicator;
class QLabel;
class QWidget;

// A label covering the form with the picture as its background, taking clicks for the focus.
QLabel* makeBackgroundLabel(QWidget* form, const char* name, const QRect& area, const char* picture);

// A level knob 0-250 of 51 pictures, turning between -limit and limit degrees.
CDialHighPrecision* makePhaserLevelKnob(QWidget* form, const char* name, const QRect& area, const QRect& effective,
                                        double limit);
// A pop-up over the ground picture with the bitmap font, showing values divided by 25.
CIndicator* makePhaserIndicator(QWidget* form, const char* name, const QRect& area, const char* ground,
                                const char* font, const QPoint& fontOffset);
// The knob's pictures from the folder and its cell.
void bindPhaserKnob(CDialHighPrecision* knob, const char* folder, const char* images, const char* address);

// The knob's press, release and value changes drive the indicator, then its pointer enter and
// leave; a form wanting another order makes the connections itself.
void connectIndicator(CDialHighPrecision* knob, CIndicator* indicator);
void connectIndicatorHover(CDialHighPrecision* knob, CIndicator* indicator);
