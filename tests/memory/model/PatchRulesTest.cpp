#include "LinkRuleFixture.h"

#include "memory/model/ConsoleParams.h"

namespace {

using PatchParam::kRoutingDirect;
using PatchParam::kSource;

class PatchRules : public LinkRuleFixture
{
protected:
    void SetUp() override
    {
        LinkRuleFixture::SetUp();
        // No cascade input holds a source and no input is patched.
        for (uint32_t e : {kBusCascadeInput, kAUXCascadeInput, kStereoCascadeInput, kSoloCascadeInput, kChannelInput,
                           kChannelInsertInput, kBusInsertInput, kAUXInsertInput, kStereoInsertInput, kDirectOut})
            for (uint32_t c = 0; c < el(e)->channelCount(); ++c)
                put(e, c, kSource, 0);
    }
};

TEST_F(PatchRules, CodesOfHardwareTheConsoleLacksAreRefused)
{
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        int32_t code;
        bool accepted;
    };
    const Case cases[] = {
        {"2TA1L refused as a channel input", kChannelInput, 0, 155, false},
        {"2TA1L taken as an insert input", kChannelInsertInput, 0, 155, true},
        {"S3-4 refused as a channel input", kChannelInput, 0, 60, false},
        {"S3-4 refused as an insert input", kChannelInsertInput, 0, 60, false},
        {"FX1-1 taken as a channel input", kChannelInput, 0, 121, true},
        {"FX5-2 refused as a bus insert input", kBusInsertInput, 0, 142, false},
        {"AUX10 refused as an effect input", kEffectInput, 3, 10, false},
        {"AUX8 taken as an effect input", kEffectInput, 3, 8, true},
        {"insert out of channel 88 refused as an effect input", kEffectInput, 0, 100, false},
        {"slot output code 20 refused", kSlotOutput, 15, 20, false},
        {"omni output code 30 taken", kOmniOutput, 0, 30, true},
        {"digital 2-track output code 150 refused", kDigital2trOut, 0, 150, false},
        {"direct out code 40 refused", kDirectOut, 0, 40, false},
        {"direct out code 109 refused", kDirectOut, 0, 109, false},
        {"direct out code 111 taken", kDirectOut, 0, 111, true},
        {"bus cascade input code 56 taken", kBusCascadeInput, 0, 56, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit(c.element, 1, c.param, c.code), c.accepted ? kStatusOk : kStatusUnchanged);
    }
}

TEST_F(PatchRules, CascadeSourcesStayUnique)
{
    put(kBusCascadeInput, 2, kSource, 5);
    EXPECT_EQ(edit(kChannelInput, 0, kSource, 5), kStatusUnchanged); // AD5 feeds a cascade input
    EXPECT_EQ(edit(kChannelInput, 0, kSource, 6), kStatusOk);

    // The source moves to the cascade input that takes it.
    ASSERT_EQ(edit(kAUXCascadeInput, 0, kSource, 5), kStatusOk);
    EXPECT_EQ(get(kBusCascadeInput, 2, kSource), 0);
    EXPECT_EQ(get(kAUXCascadeInput, 0, kSource), 5);

    // A cascade input takes its source away from every input patch (21 is S1-1, input code 25).
    put(kChannelInput, 7, kSource, 25);
    put(kStereoInsertInput, 1, kSource, 25);
    put(kChannelInput, 8, kSource, 26);
    ASSERT_EQ(edit(kBusCascadeInput, 0, kSource, 21), kStatusOk);
    EXPECT_EQ(get(kChannelInput, 7, kSource), 0);
    EXPECT_EQ(get(kStereoInsertInput, 1, kSource), 0);
    EXPECT_EQ(get(kChannelInput, 8, kSource), 26);
    EXPECT_EQ(edit(kChannelInsertInput, 3, kSource, 25), kStatusUnchanged);
}

TEST_F(PatchRules, ADirectOutDestinationBelongsToOneChannel)
{
    put(kSetupPreference, 20, 0, 1);
    put(kInputRouting, 8, kRoutingDirect, 1);
    put(kDirectOut, 8, kSource, 3);
    put(kSlotOutput, 0, 2, 0);

    // Input 5 takes slot 1 output 3 from input 9, whose direct routing goes off.
    ASSERT_EQ(edit(kDirectOut, 4, kSource, 3), kStatusOk);
    EXPECT_EQ(get(kDirectOut, 8, kSource), 0);
    EXPECT_EQ(get(kInputRouting, 8, kRoutingDirect), 0);
    EXPECT_EQ(get(kInputRouting, 4, kRoutingDirect), 1);

    // Patching that port to a direct-out source takes the direct out away again.
    ASSERT_EQ(edit(kSlotOutput, 0, 2, 170), kStatusOk);
    EXPECT_EQ(get(kDirectOut, 4, kSource), 0);
    EXPECT_EQ(get(kInputRouting, 4, kRoutingDirect), 0);

    // ... and while it is so patched no direct out can go there.
    EXPECT_EQ(edit(kDirectOut, 4, kSource, 3), kStatusUnchanged);
    put(kOmniOutput, 9, kSource, 180);
    EXPECT_EQ(edit(kDirectOut, 4, kSource, 112), kStatusUnchanged); // OMNI output 10
    EXPECT_EQ(edit(kDirectOut, 4, kSource, 111), kStatusOk);
}

TEST_F(PatchRules, ShortAndLongNamesCopyIntoEachOther)
{
    using namespace NameParam;
    put(kSetupNameAutoCopy, 0, NameAutoCopyParam::kChNameInputAutoCopy, 1);
    for (uint32_t p = 0; p < kNameLength; ++p)
        put(kInputChannelName, 2, p, 'x');

    ASSERT_EQ(edit(kInputChannelName, 2, 1, 'A'), kStatusOk);
    EXPECT_EQ(text(kInputChannelName, 2, 0, 4), "xAxx");
    EXPECT_EQ(text(kInputChannelName, 2, 4, 16), "xAxx            ");

    ASSERT_EQ(edit(kInputChannelName, 2, 7, 'Z'), kStatusOk);
    EXPECT_EQ(text(kInputChannelName, 2, 0, 4), "xAxZ");

    // Retyping an unchanged character copies again.
    put(kInputChannelName, 2, 5, 'q');
    EXPECT_EQ(edit(kInputChannelName, 2, 1, 'A'), kStatusOk);
    EXPECT_EQ(get(kInputChannelName, 2, 5), 'A');

    // Characters of the long name beyond the fourth, or auto copy off, copy nothing.
    ASSERT_EQ(edit(kInputChannelName, 2, 9, 'B'), kStatusOk);
    EXPECT_EQ(text(kInputChannelName, 2, 0, 4), "xAxZ");
    put(kSetupNameAutoCopy, 0, NameAutoCopyParam::kChNameInputAutoCopy, 0);
    ASSERT_EQ(edit(kInputChannelName, 2, 0, 'C'), kStatusOk);
    EXPECT_EQ(get(kInputChannelName, 2, 4), 'x');

    // Port names follow their own switch.
    put(kSetupNameAutoCopy, 0, NameAutoCopyParam::kNameOutputAutoCopy, 1);
    ASSERT_EQ(edit(kSetupPortNameOmniOut, 3, 0, 'P'), kStatusOk);
    EXPECT_EQ(get(kSetupPortNameOmniOut, 3, 4), 'P');
}

} // namespace
