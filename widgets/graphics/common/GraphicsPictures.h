#pragma once
// The picture helpers the effect graphs share: loading by name from the graphs' folder,
// colour-keyed transparency and frames of vertical strips. GUI thread.

#include <QPixmap>
#include <QPoint>
#include <QRgb>

class QPainter;

// The picture of that name from the host's image library, else from the graphs' folder; null
// when neither has it.
QPixmap graphicsPicture(const char* name);
// A picture whose pixels of the key pixel's colour are see-through (opaque black when the key
// pixel lies outside the picture) and every other pixel opaque.
QPixmap colourKeyed(const QPixmap& picture, QPoint keyPixel);
// The colour the key pixel gives colourKeyed; and the picture keyed by a colour so found (of
// another picture, say the strip a frame was cut from).
QRgb keyColour(const QPixmap& picture, QPoint keyPixel);
QPixmap colourKeyed(const QPixmap& picture, QRgb key);
// Frame frame of a vertical strip of frames equal frames, its top-left corner at at; nothing for
// an empty strip or a frame height of 0.
void drawStripFrame(QPainter& painter, const QPixmap& strip, int frames, int frame, QPoint at);
