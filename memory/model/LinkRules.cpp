#include "memory/model/LinkRule.h"

#include "memory/model/CElement.h"
#include "memory/model/LinkRuleTable.h"

void registerLinkRules(CElement* const* elements)
{
    for (const auto& table : {channelLinkRules(), consoleLinkRules()})
        for (const LinkRuleEntry& entry : table)
            elements[entry.element]->setLinkRule(entry.rule);
}
