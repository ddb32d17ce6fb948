#pragma once
// A factory-reset memory image for the link-rule tests, with edits made the way the memory
// API makes them (every flag kind but transmit) and set-ups stored without any rule.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <memory>

class LinkRuleFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memory = std::make_unique<CMixerMemory>(allowEveryPlacement());
        memory->init();
        memory->resetAll();
        clearMarks();
    }

    CElement* el(uint32_t element) const { return memory->element(element); }
    CElement* const* elements() const { return memory->elements(); }
    int32_t get(uint32_t element, uint32_t channel, uint32_t param) const
    {
        return el(element)->getValue(channel, param);
    }

    // An edit as the memory API makes it: the element's rule runs, nothing is marked for sending.
    ModelStatus edit(uint32_t element, uint32_t channel, uint32_t param, int32_t value)
    {
        return el(element)->setValue(channel, param, value, kFlagsAllButTransmit);
    }
    // Set-up of a cell without any rule or mark.
    void poke(uint32_t element, uint32_t channel, uint32_t param, int32_t value)
    {
        el(element)->storeRaw(channel, param, value, false);
    }

    bool notified(uint32_t element, uint32_t channel, uint32_t param) const
    {
        return el(element)->testFlags(channel, param, kFlagNotify, false);
    }
    bool transmitted(uint32_t element, uint32_t channel, uint32_t param) const
    {
        return el(element)->testFlags(channel, param, kFlagTransmit, false);
    }
    void clearMarks()
    {
        for (uint32_t e = 0; e < kElementCount; ++e)
            if (el(e)->channelCount() > 0)
                el(e)->clearAllFlags(kFlagsAll);
    }

    // A value of the parameter other than the cell's present one.
    int32_t otherValue(uint32_t element, uint32_t channel, uint32_t param) const
    {
        const CElement* e = el(element);
        return e->getValue(channel, param) == e->maxValue(param) ? e->minValue(param) : e->maxValue(param);
    }

    std::unique_ptr<CMixerMemory> memory;
};
