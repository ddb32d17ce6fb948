#pragma once
// The colours of the Vorbeil views.

#include "widgets/graphics/common/GraphicsConstants.h"

namespace VorbeilPalette {
// The motion field: bearing and distance, grid, the path (and its stretch between the start and
// end markers), what the pointer is over, the path while its vertex is dragged, the ring and
// the direction line.
inline constexpr TGraphRgb kLabel{174, 207, 255};
inline constexpr TGraphRgb kGrid{42, 62, 105};
inline constexpr TGraphRgb kPath{110, 110, 180};
inline constexpr TGraphRgb kPathInPass{175, 170, 227};
inline constexpr TGraphRgb kHighlight{255, 255, 0};
inline constexpr TGraphRgb kHeld{0, 255, 255};
inline constexpr TGraphRgb kRing{33, 155, 57};
// The pitch graph: the transit line and the curve.
inline constexpr TGraphRgb kTransitLine{215, 225, 245};
inline constexpr TGraphRgb kPitchCurve{108, 13, 107};
} // namespace VorbeilPalette
