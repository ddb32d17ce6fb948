#pragma once
// The colours of the Turnsonde views.

#include "widgets/graphics/common/GraphicsConstants.h"

namespace TrsdPalette {
// The field scope: the image's ellipse, what the pointer is over, what is held, the guides and
// handles, the offset's component lines (highlighted and not) and the degree line.
inline constexpr TGraphRgb kEllipse{175, 170, 227};
inline constexpr TGraphRgb kHighlight{255, 255, 0};
inline constexpr TGraphRgb kHeld{0, 255, 255};
inline constexpr TGraphRgb kGuide{255, 255, 0};
inline constexpr TGraphRgb kOffsetLine{225, 225, 0};
inline constexpr TGraphRgb kOffsetLineDim{100, 110, 50};
inline constexpr TGraphRgb kDegreeLine{174, 199, 255};
// The rotation preview: the image, its direction and the key markers; the offset's path.
inline constexpr TGraphRgb kPreviewImage{0, 255, 255};
inline constexpr TGraphRgb kPreviewPath{29, 57, 121};
} // namespace TrsdPalette
