#include "memory/api/LowerLayers.h"

namespace {

TLowerLayers g_layers;

} // namespace

void installLowerLayers(const TLowerLayers& layers) { g_layers = layers; }

const TLowerLayers& lowerLayers() { return g_layers; }
