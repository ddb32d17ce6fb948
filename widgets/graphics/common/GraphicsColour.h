#pragma once
// The shared graph colours as the painter takes them.

#include "widgets/graphics/common/GraphicsConstants.h"

#include <QColor>

inline QColor toQColor(TGraphRgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }
