#pragma once
// Rules of the fader and mute groups and their masters: grouped faders move relative to the
// levels captured when the group was formed, grouped mutes toggle, masters set the effective
// on state of their channels, and a channel is in at most one group of each function.

#include "memory/model/LinkRule.h"
#include "memory/model/LinkRuleHelpers.h"

#include <cstdint>

// The new fader step of a group member: L and Li are the stored levels of the moved channel
// and of the member, V the moved channel's new step, on the kind's level table.
int32_t groupLevel(int32_t L, int32_t V, int32_t Li, LevelTable table);

bool inputFaderRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputFaderRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inputChannelOnRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool outputChannelOnRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool inFaderMasterRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool muteMasterRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool sceneInputGroupRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool sceneOutputGroupRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
bool groupMembershipRule(CElement* const* elements, ChangeRef& change, uint32_t flags);
