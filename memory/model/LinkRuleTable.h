#pragma once
// The rule table: one entry per element that has a link rule (no element has two). It is
// kept in two halves: the channel rules (pair mirroring, pairing, linked modules, fader and
// mute groups) and the console rules (solo, pan and surround, patch and names, monitor,
// setup, remote, ports and backup). registerLinkRules installs both.

#include "memory/model/LinkRule.h"

#include <cstdint>
#include <span>

struct LinkRuleEntry
{
    uint64_t element;
    LinkRule rule;
};

std::span<const LinkRuleEntry> channelLinkRules();
std::span<const LinkRuleEntry> consoleLinkRules();
