#pragma once
// The compiled-in item layouts the libraries and the scene memory pack with.

#include "memory/store/ItemLayout.h"

#include <array>

// Builds one layout row in reading order: element, channels, first and last parameter, mode.
constexpr LayoutEntry layoutEntry(uint16_t element, uint16_t channels, uint16_t firstParam, uint16_t lastParam,
                                  uint16_t mode)
{
    return LayoutEntry{channels, element, lastParam, firstParam, mode, 0};
}

// Levels and switches that images of the oldest layouts kept in one byte: faders, send and
// group levels on the 256-step scale, the recall-safe group mask and the plug-in slot mode.
extern const ConversionTable kLevelConversion8to10;

// Channel library: one variant table per channel kind (0 input, 1 bus, 2 AUX, 3 matrix, 4
// stereo). Every kind's image is as long as the input kind's.
inline constexpr uint16_t kChannelCurrentVariant = 2;
inline constexpr uint32_t kChannelKindCount = 5;
extern const std::array<VariantTable, kChannelKindCount> kChannelLayoutVariants;

// The whole scene, laid out as the scene region itself.
inline constexpr uint16_t kSceneCurrentVariant = 6;
extern const VariantTable kSceneLayoutVariants;

// The collections: program and control change tables, user-defined layers and keys, setup
// memory and user-assignable layers.
extern const VariantTable kProgramLayoutVariants;
extern const VariantTable kControlLayoutVariants;
extern const VariantTable kUdefLayerLayoutVariants;
extern const VariantTable kUdefKeyLayoutVariants;
extern const VariantTable kAsgnLayerLayoutVariants;
extern const VariantTable kSetupLayoutVariants;

// The processing-block libraries, each of one variant (0). Compressor and EQ have one table
// per channel kind; the matrix kind has none.
extern const VariantTable kGateLayoutVariants;
extern const std::array<VariantTable, kChannelKindCount> kCompLayoutVariants;
extern const std::array<VariantTable, kChannelKindCount> kEQLayoutVariants;
extern const VariantTable kEffectLayoutVariants;

// The libraries of console-wide settings: input and output patch (only variant 2 has a layout),
// bus to stereo (variant 0 kept the level in one byte) and surround monitor (variants 0 and 1
// have fewer surround channels and parameters; 3 and 4 are variant 2 with 6 and 4 channels).
inline constexpr uint16_t kPatchCurrentVariant = 2;
inline constexpr uint16_t kBusToStereoCurrentVariant = 1;
inline constexpr uint16_t kSurroundMonitorCurrentVariant = 2;
extern const VariantTable kInPatchLayoutVariants;
extern const VariantTable kOutPatchLayoutVariants;
extern const VariantTable kBusToStereoLayoutVariants;
extern const VariantTable kSurroundMonitorLayoutVariants;
