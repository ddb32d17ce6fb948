#pragma once
// The picture helpers the effect graphs share: loading by name from the graphs' folder,
// colour-keyed transparency and frames of vertical strips. GUI thread.

#include <QPixmap>
#include <QPoint>

class QPainter;

// The picture of that name from the host's image library, else from the graphs' folder; null
// when neither has it.
QPixmap graphicsPicture(const char* name);
// A picture whose pixels of the key pixel's colour are see-through (opaque black when the key
// pixel lies outside the picture) and every other pixel opaque.
QPixmap colourKeyed(const QPixmap& picture, QPoint keyPixel);
// Frame frame of a vertical strip of frames equal frames, its top-left corner at at; nothing for
// an empty strip or a frame height of 0.
void drawStripFrame(QPainter& painter, const QPixmap& strip, int frames, int frame, QPoint at);
