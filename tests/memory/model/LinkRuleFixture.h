#pragma once
// A memory image after init and a reset to factory state, with no cell marked, for the tests of
// the link rules. One verb per action: `edit` makes a change as the memory API makes it (its
// rules run; every flag kind but transmit unless the test passes others), `put` stores test
// state raw so that no rule runs and nothing is marked while it is set up, `get` reads a cell.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr uint32_t kEditFlags = kFlagsAllButTransmit;

class LinkRuleFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memory.init();
        memory.resetAll();
        clearMarks();
    }

    CElement* el(uint32_t element) const { return memory.element(element); }
    CElement* const* elements() const { return memory.elements(); }
    int32_t get(uint32_t element, uint32_t channel, uint32_t param) const
    {
        return el(element)->getValue(channel, param);
    }
    ModelStatus edit(uint32_t element, uint32_t channel, uint32_t param, int32_t value, uint32_t flags = kEditFlags)
    {
        return el(element)->setValue(channel, param, value, flags);
    }
    void put(uint32_t element, uint32_t channel, uint32_t param, int32_t value)
    {
        EXPECT_EQ(el(element)->storeRaw(channel, param, value, false), kStatusOk);
    }
    // The characters of a text stored one per parameter.
    std::string text(uint32_t element, uint32_t channel, uint32_t firstParam, uint32_t count) const
    {
        std::string out;
        for (uint32_t p = firstParam; p < firstParam + count; ++p)
            out += char(get(element, channel, p));
        return out;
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

    // Answers the effect placement question; allows every placement until a test sets an answer.
    FakePlacementRule placement;
    CMixerMemory memory{placement};
};
