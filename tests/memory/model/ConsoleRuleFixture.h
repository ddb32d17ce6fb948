#pragma once
// A memory image after init and a reset to factory state, with the shorthands the link rule
// tests use: edits arrive as the memory API makes them (every flag kind but transmit 32), and
// test state is stored raw so that no rule runs while it is set up.

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr uint32_t kEditFlags = kFlagsAllButTransmit;

class ConsoleRuleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memory.init();
        memory.resetAll();
    }

    CElement* el(uint32_t element) { return memory.element(element); }
    int32_t get(uint32_t element, uint32_t channel, uint32_t param) { return el(element)->getValue(channel, param); }
    ModelStatus edit(uint32_t element, uint32_t channel, uint32_t param, int32_t value, uint32_t flags = kEditFlags)
    {
        return el(element)->setValue(channel, param, value, flags);
    }
    void put(uint32_t element, uint32_t channel, uint32_t param, int32_t value)
    {
        EXPECT_EQ(el(element)->storeRaw(channel, param, value, false), kStatusOk);
    }
    std::string text(uint32_t element, uint32_t channel, uint32_t firstParam, uint32_t count)
    {
        std::string out;
        for (uint32_t p = firstParam; p < firstParam + count; ++p)
            out += char(get(element, channel, p));
        return out;
    }

    FakePlacementRule placement;
    CMixerMemory memory{placement};
};
