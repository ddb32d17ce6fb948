#include "memory/model/LinkRuleTable.h"

std::span<const LinkRuleEntry> consoleLinkRules()
{
    return {};
}
