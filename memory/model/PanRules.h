#pragma once
// Link rules of the input pans, the AUX pans and the surround panner: the pans of a stereo
// input pair move together (gang) or against each other (inverse), AUX-pair pans can follow
// the channel pan, the channel pan can drive the surround position of the selected channel,
// and two linked surround channels mirror each other through one of eight link patterns.

#include "memory/model/LinkRule.h"

#include <cstdint>

struct SurroundPoint
{
    int32_t x;
    int32_t y;
};

struct SurroundShape
{
    int32_t width;
    int32_t depth;
};

// The partner's position (or offsets) for a position of channel under a link pattern.
SurroundPoint mirrorPosition(uint32_t channel, int32_t pattern, int32_t x, int32_t y);
// The partner's width and depth for a shape of channel with the given direction.
SurroundShape mirrorShape(uint32_t channel, int32_t pattern, int32_t direction, int32_t width, int32_t depth);
// The partner's direction for a direction of a channel under a link pattern.
int32_t mirrorDirection(int32_t pattern, int32_t direction);

// Writes the pan into the AUX pans of an input that follow its channel pan.
void auxPanFollow(CElement* const* elements, uint32_t channel, int32_t value, uint32_t flags);

bool panModeRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool panLinkRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool surroundModeRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool channelPanRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool auxPanRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool surroundPanRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool keySelectRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool surroundBusAssignRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
