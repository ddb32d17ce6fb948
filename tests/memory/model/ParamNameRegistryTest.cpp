#include "memory/model/CElementDescParser.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/model/ParamNameTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

class ParamNameRegistry : public ::testing::Test
{
protected:
    void SetUp() override { acquireParamNameRegistry(); }
    void TearDown() override { releaseParamNameRegistry(); }
};

TEST_F(ParamNameRegistry, ResolvesNamesToAddresses)
{
    struct Case
    {
        const char* elementName;
        const char* paramName;
        int group;
        int element;
        int param;
    };
    const Case cases[] = {
        {"kInputPair", "kPairMS", 1, 23, 1},
        {"kInputPair", nullptr, 1, 23, 0},
        {"kHlvxWindow", "kHlvxWinMeter", 5, 0, 7},
        {"kGEQ", "kGEQLimitType", 1, 86, 35},
        {"kInputFader", "kFader", 1, 27, 0},
        {"kSetupPreference", "kPreference", 3, 0, 0},
        {"kMCSPanner", "kMcsTakeOver", 4, 156, 9},
        {"kChannelInput", "kChannelIn", 2, 0, 0},
        // A name that only the registry knows: this console's kSetupTalkback has four parameters.
        {"kSetupTalkback", "kTalkbackStdMon", 3, 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.elementName) + "/" + (c.paramName ? c.paramName : "(null)"));
        ParamAddress address;
        ASSERT_TRUE(resolveParamName(address, c.elementName, c.paramName));
        EXPECT_EQ(address.group, c.group);
        EXPECT_EQ(address.element, c.element);
        EXPECT_EQ(address.param, c.param);
    }
}

TEST_F(ParamNameRegistry, UnknownNamesLeaveTheAddressAlone)
{
    struct Case
    {
        const char* what;
        const char* element;
        const char* param;
    };
    const Case cases[] = {
        {"unknown parameter", "kInputFader", "kNoSuchParameter"},
        {"unknown element", "kNoSuchElement", "kFader"},
        {"case matters", "kInputFader", "kfader"},
        {"parameter of another element", "kInputFader", "kEQOn"},
        {"empty element, no parameter", "", nullptr},
        {"no element", nullptr, "kFader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParamAddress address{7, 7, 7};
        EXPECT_FALSE(resolveParamName(address, c.element, c.param));
        EXPECT_EQ(address.element, 7);
        EXPECT_EQ(address.param, 7);
        EXPECT_EQ(address.group, 7);
    }
}

TEST_F(ParamNameRegistry, NamesAddresses)
{
    const char* element = "unset";
    const char* param = "unset";
    ASSERT_TRUE(paramNameOf(ParamAddress{0, 0, 3}, element, param));
    EXPECT_STREQ(element, "kSetupPreference");
    EXPECT_STREQ(param, "kPreference");

    struct Case
    {
        const char* what;
        ParamAddress address;
    };
    const Case unnamed[] = {
        {"parameter past an element's names", {131, 15, 4}}, // kMeterEffect12H has one name fewer
        {"the unnamed run-time element", {88, 0, 4}},
        {"past kSceneTitle's rows", {0, 16, 1}},
        {"past the one element of group 5", {1, 0, 5}},
        {"group past the last", {0, 0, 6}},
        {"group 0", {0, 0, 0}},
    };
    for (const Case& c : unnamed) {
        SCOPED_TRACE(c.what);
        element = param = "unset";
        EXPECT_FALSE(paramNameOf(c.address, element, param));
        EXPECT_STREQ(element, "unset");
        EXPECT_STREQ(param, "unset");
    }
}

// Every parameter of the description table has exactly one row, and its name leads back to it.
TEST_F(ParamNameRegistry, EveryParameterRoundTrips)
{
    std::map<std::pair<int, int>, int> rows;
    for (const ParamNameRow& row : kParamNameRows) {
        if (row.name)
            ++rows[{int(kGroupBase[row.group]) + row.element, row.param}];
    }
    const CElementDescParser parser;
    int named = 0;
    for (uint32_t e = 0; e < kElementCount; ++e) {
        for (uint32_t p = 0; p < parser.record(e).paramCount(); ++p) {
            SCOPED_TRACE(testing::Message() << "element " << e << " parameter " << p);
            const bool unnamed = e == kReservedRuntime || (e == kMeterEffect12H && p == 15);
            const auto count = rows.find({int(e), int(p)});
            ASSERT_EQ(count == rows.end() ? 0 : count->second, unnamed ? 0 : 1);
            if (unnamed)
                continue;
            const int group = e >= 415 ? 5 : e >= 258 ? 4 : e >= 128 ? 3 : e >= 105 ? 2 : 1;
            const ParamAddress address{uint16_t(e - kGroupBase[group]), uint8_t(p), uint8_t(group)};
            const char* elementName = nullptr;
            const char* paramName = nullptr;
            ASSERT_TRUE(paramNameOf(address, elementName, paramName));
            EXPECT_STREQ(elementName, kElementNameTable[e].name);
            ParamAddress back;
            ASSERT_TRUE(resolveParamName(back, elementName, paramName));
            EXPECT_EQ(back.group, address.group);
            EXPECT_EQ(back.element, address.element);
            EXPECT_EQ(back.param, address.param);
            ++named;
        }
    }
    EXPECT_EQ(named, 3291);
}

TEST(ParamNameRegistryUse, LastReleaseUnbindsAndTheNextAcquireRebinds)
{
    ParamAddress address;
    EXPECT_EQ(acquireParamNameRegistry(), 1);
    EXPECT_EQ(acquireParamNameRegistry(), 2);
    EXPECT_EQ(releaseParamNameRegistry(), 1);
    EXPECT_TRUE(resolveParamName(address, "kInputFader", "kFadeTime"));
    EXPECT_EQ(releaseParamNameRegistry(), 0);
    EXPECT_FALSE(resolveParamName(address, "kInputFader", "kFadeTime"));
    EXPECT_EQ(releaseParamNameRegistry(), 0);

    EXPECT_EQ(acquireParamNameRegistry(), 1);
    address = {};
    EXPECT_TRUE(resolveParamName(address, "kInputFader", "kFadeTime"));
    EXPECT_EQ(address.element, 27);
    EXPECT_EQ(address.param, 1);
    EXPECT_EQ(releaseParamNameRegistry(), 0);
}

} // namespace
