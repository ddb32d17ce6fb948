#pragma once
// The fixed colours, points and sizes the effect graphs share, grouped by the graph that reads
// them. Colours are RGB triples 0-255; points are pixels in the reading widget's coordinates,
// y growing downwards. Plain constants, no Qt (GraphicsColour.h turns a colour into a QColor).

#include <algorithm>
#include <array>
#include <cstdint>

struct TGraphRgb
{
    uint8_t r;
    uint8_t g;
    uint8_t b;
    friend constexpr bool operator==(const TGraphRgb&, const TGraphRgb&) = default;
};

struct TGraphPoint
{
    int x;
    int y;
    friend constexpr bool operator==(const TGraphPoint&, const TGraphPoint&) = default;
};

struct TGraphSize
{
    int width;
    int height;
};

// The folder the graphs pass to loadPixmap: their pictures come from the host's image library
// first, then from this folder under the working directory.
inline constexpr const char* kGraphicsImageFolder = "images/";

// ---- the equaliser graph
namespace VEQPalette {
// The curve of the whole equaliser (pair 0) and of bands 1-6: the bright colour of the band
// being dragged (and always of the whole curve), the dim one of every other band.
struct TCurveColours
{
    TGraphRgb bright;
    TGraphRgb dim;
};
inline constexpr int kCurveCount = 7;
// clang-format off
inline constexpr std::array<TCurveColours, kCurveCount> kCurves = {{
    {{255, 255, 255}, {255, 255, 255}}, // the whole equaliser
    {{255, 0, 0}, {120, 9, 11}},        // band 1
    {{255, 152, 0}, {120, 78, 12}},     // band 2
    {{255, 255, 0}, {108, 112, 13}},    // band 3
    {{0, 255, 0}, {6, 112, 13}},        // band 4
    {{0, 255, 255}, {6, 112, 115}},     // band 5
    {{204, 0, 255}, {108, 8, 139}},     // band 6
}};
// clang-format on
} // namespace VEQPalette

// ---- the reverb graph: a pseudo-three-dimensional box
namespace ReverbBox {
inline constexpr TGraphPoint kFrontBottomLeft{39, 293};
inline constexpr TGraphPoint kBackBottomLeft{129, 203};
inline constexpr TGraphPoint kBackBottomRight{409, 203};
inline constexpr TGraphPoint kFrontBottomRight{319, 293};
inline constexpr TGraphPoint kFrontTopLeft{39, 209};
inline constexpr TGraphPoint kBackTopLeft{129, 119};
inline constexpr TGraphPoint kBackTopRight{409, 119};
inline constexpr TGraphPoint kFrontTopRight{319, 209};
// Time runs along the front edge (280 points per decay curve), frequency into the depth (90
// points, 20 Hz at the front to 20 kHz at the back, logarithmic), level up the left face from
// -60 dB at its foot to 0 dB at its top, with grid lines every 5 dB.
inline constexpr int kTimePoints = kFrontBottomRight.x - kFrontBottomLeft.x;
inline constexpr int kFrequencyPoints = kBackBottomLeft.x - kFrontBottomLeft.x;
inline constexpr int kLowestLevelDb = -60;
inline constexpr int kLevelGridDb = 5;
} // namespace ReverbBox

namespace ReverbColours {
// The leader line from a pressed knob to the point it controls, and the knob's value text
// while it is pressed.
inline constexpr TGraphRgb kActive{204, 255, 0};
// The decay time over frequency on the floor, and the frequency response on the left face:
// two constants that happen to be equal.
inline constexpr TGraphRgb kFloorCurve{255, 0, 255};
inline constexpr TGraphRgb kFaceCurve{255, 0, 255};

// Three decay areas, one per row: the decay at 100 Hz, 1 kHz and 10 kHz.
inline constexpr int kDecayRows = 3;
// Each row's fill by the diffusion value 0-10.
inline constexpr int kDiffusionSteps = 11;
// clang-format off
inline constexpr std::array<std::array<TGraphRgb, kDiffusionSteps>, kDecayRows> kDecayFill = {{
    {{{7, 29, 43}, {7, 27, 57}, {7, 25, 70}, {7, 23, 83}, {7, 21, 96}, {6, 19, 110}, {6, 18, 123}, {6, 16, 136}, {6, 14, 149}, {6, 12, 163}, {6, 10, 176}}},
    {{{7, 29, 43}, {7, 36, 57}, {7, 43, 70}, {7, 50, 83}, {7, 57, 96}, {6, 64, 110}, {6, 71, 132}, {6, 78, 136}, {6, 85, 149}, {6, 92, 163}, {6, 99, 176}}},
    {{{7, 29, 43}, {7, 40, 57}, {7, 51, 70}, {7, 63, 83}, {7, 74, 96}, {6, 85, 110}, {6, 96, 123}, {6, 108, 136}, {6, 119, 149}, {6, 130, 163}, {6, 141, 176}}},
}};
// Each row's line before any diffusion value was set, and once one was.
inline constexpr std::array<TGraphRgb, kDecayRows> kDecayLineInitial = {{{0, 0, 91}, {0, 34, 91}, {0, 51, 91}}};
inline constexpr std::array<TGraphRgb, kDecayRows> kDecayLineSet = {{{0, 0, 255}, {0, 139, 255}, {0, 204, 255}}};
// clang-format on

// The ramp entry a diffusion value selects: values beyond the ramp take its ends.
constexpr int decayRampIndex(int diffusion) { return std::clamp(diffusion, 0, kDiffusionSteps - 1); }
// A row's fill for a diffusion value; row 0-2.
constexpr TGraphRgb decayFill(int row, int diffusion)
{
    return kDecayFill[size_t(std::clamp(row, 0, kDecayRows - 1))][size_t(decayRampIndex(diffusion))];
}
} // namespace ReverbColours

namespace ReverbKnobs {
// The point of a dragged knob that follows the pointer, from the knob rectangle's top left:
// the drag turns this point, not the corner, into a value.
inline constexpr TGraphPoint kHandleOffset{13, 30};
} // namespace ReverbKnobs

// ---- the Turnsonde views
namespace TurnsondeGeometry {
// The rotation preview turns the sound image around this point, position values scaled by
// 41/63.
inline constexpr TGraphPoint kPreviewCentre{56, 55};
inline constexpr int kPreviewScaleNumerator = 41;
inline constexpr int kPreviewScaleDenominator = 63;
// The field scope's circular sound field, and its handles: a handle's box is its centre less
// the offset, of the box size, so the box is centred on the point.
inline constexpr TGraphPoint kScopeCentre{158, 159};
inline constexpr int kScopeRadius = 147;
inline constexpr TGraphPoint kHandleOffset{5, 5};
inline constexpr TGraphSize kHandleBox{11, 11};
} // namespace TurnsondeGeometry
