#include "memory/model/LinkRuleTable.h"

std::span<const LinkRuleEntry> channelLinkRules()
{
    return {};
}
