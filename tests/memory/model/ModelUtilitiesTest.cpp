/*
 * Checks the small helpers under the memory model: the item checksum, byte and heap primitives,
 * the automix idle test and the effect placement check. The first two tests need no mixer memory
 * and work on plain buffers. The rest use a fixture that resets a memory image, stores cells raw
 * and, for placement, swaps in a rule that records its arguments, so the test sees what the check
 * passed on as well as its answer.
 */
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/EffectPlacementCheck.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelUtilities.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// The checksum is the complement of the 16-bit sum of the words before the last, each read high
// byte first. For two words, 0x0102 + 0x0304 = 0x0406, whose complement is 0xFBF9. A carry out of
// 16 bits is dropped: 0xFFFF + 0x0002 leaves 1, hence 0xFFFE.
TEST(ModelUtilities, ItemChecksumIsStoredAsTheLastWord)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> image;
        uint8_t high;
        uint8_t low;
    };
    const Case cases[] = {
        {"one word", {0x00, 0x01, 0x00, 0x00}, 0xFF, 0xFE},
        {"two words", {0x01, 0x02, 0x03, 0x04, 0x00, 0x00}, 0xFB, 0xF9},
        {"sum wraps and the old last word is ignored", {0xFF, 0xFF, 0x00, 0x02, 0x12, 0x34}, 0xFF, 0xFE},
        {"nothing but the checksum", {0x00, 0x00}, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> image = c.image;
        const uint16_t checksum = itemChecksum(image.data(), image.size());
        // The result is copied in without a swap, so itemChecksum must return it already in the
        // byte order of the image.
        std::memcpy(image.data() + image.size() - 2, &checksum, 2);
        EXPECT_EQ(image[image.size() - 2], c.high);
        EXPECT_EQ(image[image.size() - 1], c.low);
    }
}

TEST(ModelUtilities, MemoryPrimitives)
{
    std::array<uint8_t, 9> a{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<uint8_t, 9> b{};
    memCopy(a.data(), b.data(), a.size());
    EXPECT_EQ(a, b);
    EXPECT_TRUE(memEqual(a.data(), b.data(), a.size()));
    // A comparison of zero bytes counts as not equal, unlike memcmp, which callers with a possibly
    // empty range must allow for.
    EXPECT_FALSE(memEqual(a.data(), b.data(), 0));
    // Filling seven bytes from offset 1 gives an odd start and length, and the untouched 1 and 9
    // show that neither end is overrun.
    memFill(b.data() + 1, 7, 0xAB);
    EXPECT_EQ(b, (std::array<uint8_t, 9>{1, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB, 9}));
    EXPECT_FALSE(memEqual(a.data(), b.data(), a.size()));
    memZero(b.data(), b.size());
    EXPECT_EQ(b, (std::array<uint8_t, 9>{}));

    EXPECT_EQ(byteSwap16(0x1234), 0x3412);
    EXPECT_EQ(byteSwap32(0x12345678u), 0x78563412u);

    char name[9] = "xxxxxxxx";
    blankName8(427, name);
    EXPECT_STREQ(name, "        ");

    void* block = heapAlloc(32);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(heapFree(block), 0);
}

class ModelUtilitiesOnMemory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memory.init();
        memory.resetAll();
    }
    // The rule is declared before the memory because members are built in that order and the
    // memory is constructed with it.
    FakePlacementRule placement;
    CMixerMemory memory{placement};
};

// Automix is idle when bit 0x80 is set or bit 0x01 is clear. The stop bit wins, so 0x81 is idle,
// while 0x03 still runs.
TEST_F(ModelUtilitiesOnMemory, AutomixIdle)
{
    struct Case
    {
        const char* what;
        int32_t status;
        bool idle;
    };
    const Case cases[] = {
        {"running", 1, false},
        {"stopped flag over running", 0x81, true},
        {"nothing set", 0, true},
        {"running with another bit", 0x03, false},
        {"stopped flag alone", 0x80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memory.element(kAutomixInfo)->storeRaw(0, 0, c.status, false);
        EXPECT_EQ(isAutomixIdle(memory.elements()), c.idle);
    }
}

struct PlacementCall
{
    uint32_t unit, type, unit0, unit1;
    bool withElements;
};
// Holds the arguments of the latest call only, so it must be read before the next check that
// reaches the rule.
PlacementCall g_lastCall;

ModelStatus recordingRule(uint32_t unit, uint32_t type, uint32_t unit0, uint32_t unit1, CElement* const* elements)
{
    g_lastCall = {unit, type, unit0, unit1, elements != nullptr};
    return type == 61 ? kStatusEffectNotAllowed : kStatusOk;
}

TEST_F(ModelUtilitiesOnMemory, EffectPlacementGoesThroughTheMemoryImagesRule)
{
    // A rule that allows every placement decides units 0-3; a unit above 3 is refused unasked.
    EXPECT_EQ(checkEffectTypeInUnit(memory, 2, 61), kStatusOk);
    // One effect type per unit, indexed by unit: unit 2 has 61, the type that recordingRule
    // refuses.
    const uint8_t image[4] = {43, 12, 61, 5};
    EXPECT_EQ(checkEffectTypeInImage(memory, 2, image), kStatusOk);
    EXPECT_EQ(checkEffectTypeInUnit(memory, 4, 1), kStatusEffectNotAllowed);
    EXPECT_EQ(checkEffectTypeInImage(memory, 4, image), kStatusEffectNotAllowed);

    placement.answer = recordingRule;
    memory.element(kEffect)->storeRaw(0, EffectParam::kEffectType, 44, false);
    memory.element(kEffect)->storeRaw(1, EffectParam::kEffectType, 7, false);
    // The type asked about comes from the caller, while those of units 0 and 1 are read from the
    // memory, 44 and 7 here.
    EXPECT_EQ(checkEffectTypeInUnit(memory, 3, 61), kStatusEffectNotAllowed);
    EXPECT_EQ(g_lastCall.unit, 3u);
    EXPECT_EQ(g_lastCall.type, 61u);
    EXPECT_EQ(g_lastCall.unit0, 44u);
    EXPECT_EQ(g_lastCall.unit1, 7u);
    EXPECT_TRUE(g_lastCall.withElements);

    // With an image all the types come from its bytes, so unit 3 asks for 5 beside 43 and 12, and
    // the rule gets no elements to look at.
    EXPECT_EQ(checkEffectTypeInImage(memory, 3, image), kStatusOk);
    EXPECT_EQ(g_lastCall.type, 5u);
    EXPECT_EQ(g_lastCall.unit0, 43u);
    EXPECT_EQ(g_lastCall.unit1, 12u);
    EXPECT_FALSE(g_lastCall.withElements);
    EXPECT_EQ(checkEffectTypeInImage(memory, 2, image), kStatusEffectNotAllowed);
}

} // namespace
