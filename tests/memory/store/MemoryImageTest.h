#pragma once
// A test over the built memory image, with one verb per action on its cells.

#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

class MemoryImageTest : public ::testing::Test
{
protected:
    MemoryImageTest() = default;
    // Effects placed by rule instead of by built.placement.
    explicit MemoryImageTest(const IEffectPlacementRule& rule) : built(rule) {}

    CElement* el(uint32_t index) const { return memory.element(index); }
    // Stores a cell as it is, without clamp, lock or link rule.
    void set(uint32_t element, uint32_t param, uint32_t channel, int32_t value)
    {
        ASSERT_EQ(el(element)->storeRaw(channel, param, value, false), kStatusOk);
    }
    int32_t get(uint32_t element, uint32_t param, uint32_t channel) const
    {
        return el(element)->getValue(channel, param);
    }
    void clearAllMarks()
    {
        for (uint32_t e = 0; e < kElementCount; ++e)
            el(e)->clearAllFlags(kFlagsAll);
    }

    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
};
