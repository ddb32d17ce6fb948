/*
 * Tests how the bulk types of the console link name, store and move their data. The first tests
 * need no link: they check the type table and the arithmetic that turns an item number into
 * accessor arguments and into the number sent on the wire. The fixture's tests then take accessors
 * from the link's descriptor map and drive them with set, size and get calls, or feed received
 * blocks through the link. The last test builds its own channel library and wraps an accessor
 * around it.
 */
#include "DecoderTestSupport.h"

#include "memory/api/link/TBulkAccessors.h"
#include "memory/api/link/TBulkDescriptor.h"
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemLayouts.h"
#include "memory/wire/SysexCodec.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The letter must be in the table: the search result is dereferenced without a check against the
// end.
const TBulkTypeRow& rowOf(char letter)
{
    return *std::find_if(kBulkTypeTable.begin(), kBulkTypeTable.end(),
                         [letter](const TBulkTypeRow& row) { return row.letter == letter; });
}

TEST(BulkTypes, ItemNumbersGiveTheAccessorsArguments)
{
    struct Case
    {
        const char* what;
        char type;
        int item;
        bool found;
        bool current;
        int index;
        int sub;
        int wire;
    };
    // Item 300 of type H is the current data of channel 45, counted from zero, so its sub index is
    // 44, and its wire number stays 300. Slot 57 of type Q is used as both index and sub index,
    // but travels as 56.
    const Case kCases[] = {
        {"input channel 45's current data", 'H', 300, true, true, 0, 44, 300},
        {"bus 5's current data", 'Q', 8580, true, true, 1, 4, 8580},
        {"the current input patch", 'R', 256, true, true, 0, 0, 256},
        {"the undo buffer is library slot 0", 'G', 8192, true, false, 0, 8192, 8192},
        {"a slot is one lower on the wire", 'Q', 57, true, false, 57, 57, 56},
        {"first slot of a library is 0 on the wire", 'a', 1, true, false, 1, 1, 0},
        {"the current setup memory", 'S', 256, true, true, 0, 0, 256},
        {"collection items keep their number", 'V', 7, true, false, 7, 7, 7},
        {"the matrix has no channels here", 'H', 640, false, false, 640, 640, 640},
        {"between ranges", 'H', 200, false, false, 200, 200, 199},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.what << " (" << c.type << ' ' << c.item << ')');
        const TBulkDescriptor type(rowOf(c.type), nullptr);
        // A number in no range, such as H 640, still counts as a library item and comes back
        // unchanged as both index and sub index, so only rangeOf tells that it is unknown.
        EXPECT_EQ(type.rangeOf(c.item) != nullptr, c.found);
        EXPECT_EQ(!type.isLibraryItem(c.item), c.current);
        EXPECT_EQ(type.accessorIndex(c.item), c.index);
        EXPECT_EQ(type.subIndex(c.item), c.sub);
        EXPECT_EQ(NS_Sysex::bulkWireItem(c.type, c.item), c.wire);
        // The way back must undo the shift exactly, even for numbers in no range: H 200 goes out
        // as 199 and returns as 200.
        EXPECT_EQ(NS_Sysex::bulkItemFromWire(c.type, c.wire), c.item);
    }
}

TEST(BulkTypes, EighteenTypesInSynchronisationOrder)
{
    // Sorted in a copy, so the expected string depends on the order field and not on where a row
    // stands in the table.
    std::vector<TBulkTypeRow> rows(kBulkTypeTable.begin(), kBulkTypeTable.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    std::string letters;
    std::string libraries;
    for (const TBulkTypeRow& row : rows) {
        letters += row.letter;
        // Orders 7 and 13 are gaps that no row may take.
        EXPECT_NE(row.order, 7);
        EXPECT_NE(row.order, 13);
        EXPECT_EQ(row.libraryCode != kNoLibraryCode, NS_Sysex::isLibraryBulkType(row.letter)) << row.letter;
        if (row.libraryCode != kNoLibraryCode) {
            libraries += row.letter;
            // Row id, library code and letter must agree in both directions, or a library would be
            // sent under another type's letter.
            EXPECT_EQ(row.libraryCode, NS_Sysex::libraryCode(int(row.id))) << row.letter;
            EXPECT_EQ(NS_Sysex::bulkTypeOfLibrary(int(row.id)), row.letter);
        }
    }
    EXPECT_EQ(letters, "SmQGYHEJROKLVUPCNa");
    EXPECT_EQ(libraries, "mQGYHEJROKa");
    EXPECT_STREQ(rowOf('N').name, "Plug-in effect card data");
    EXPECT_EQ(rowOf('a').timeoutMs, 180000u);
}

// Declaration order matters: link takes the address of services, and api refers into link, so each
// must be built after the one before it.
class BulkAccessors : public ::testing::Test
{
protected:
    FakeApiServices services = consoleLinkServices();
    LinkApi link{&services};
    TMemAPI& api = *link.api;
};

TEST_F(BulkAccessors, TheTableHoldsEveryTypeWithItsAccessor)
{
    TBulkDescriptorMap& types = api.bulkDescriptors(false);
    ASSERT_EQ(types.size(), kBulkTypeCount);
    // A second call hands back the same map, not a fresh one.
    EXPECT_EQ(&types, &api.bulkDescriptors(false));
    for (const auto& [letter, type] : types) {
        SCOPED_TRACE(letter);
        ASSERT_NE(type.accessor, nullptr);
        EXPECT_EQ(type.letter, uint16_t(letter));
    }
    EXPECT_EQ(types.at('H').name, QStringLiteral("Channel Library"));
}

TEST_F(BulkAccessors, PluginCardDataHasTwoItems)
{
    TGetSetDataInterface& card = *api.bulkDescriptors(false).at('N').accessor;
    const Bytes data = pattern(9);
    EXPECT_EQ(card.setData(false, 1, 1, data.data(), uint32_t(data.size()), false), 0);
    EXPECT_EQ(card.dataSize(false, 1), 9u);
    Bytes out(20);
    // The length goes in as the room in the buffer, 20, and comes back as the bytes filled in, 9.
    uint32_t length = uint32_t(out.size());
    EXPECT_EQ(card.getData(false, 1, 1, out.data(), length, false), 0);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + length), data);
    // Index 2 holds nothing and takes nothing.
    EXPECT_EQ(card.setData(false, 2, 2, data.data(), uint32_t(data.size()), false), 0);
    EXPECT_EQ(card.dataSize(false, 2), 0u);
}

TEST_F(BulkAccessors, AutomixAccessorWithoutAnAutomixLibraryDoesNothing)
{
    FakeApiServices noParts;
    LinkApi bare{&noParts};
    TGetSetDataInterface& automix = *bare.api->bulkDescriptors(false).at('a').accessor;
    // The length starts at 8, so the zero expected below has to be written by the call.
    Bytes out(8, 0xAA);
    uint32_t length = uint32_t(out.size());
    EXPECT_EQ(automix.getData(true, 0, 0, out.data(), length, true), 0);
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(automix.dataSize(false, 3), 0u);
    EXPECT_EQ(automix.setData(false, 3, 3, out.data(), 8, false), 0);
}

TEST_F(BulkAccessors, AutomixAccessorReadsAndWritesSlotsAndTheCurrentAutomix)
{
    TGetSetDataInterface& accessor = *api.bulkDescriptors(false).at('a').accessor;
    FakeAutomixLibrary& automix = link.automix();
    const Bytes image = pattern(300);
    EXPECT_EQ(accessor.setData(true, 0, 0, image.data(), uint32_t(image.size()), true), 0);
    EXPECT_TRUE(automix.currentCompressed);
    EXPECT_EQ(accessor.setData(false, 4, 4, image.data(), uint32_t(image.size()), true), 0);
    // Slot 4 lands in items[4]: the accessor takes the slot number itself, without the shift used
    // on the wire.
    EXPECT_EQ(automix.items[4], image);
    EXPECT_EQ(accessor.dataSize(false, 4), 300u);
    Bytes out(400);
    uint32_t length = uint32_t(out.size());
    EXPECT_EQ(accessor.getData(false, 4, 4, out.data(), length, true), 0);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + length), image);
    // Clearing what is empty already is no failure.
    EXPECT_EQ(accessor.setData(true, 0, 0, nullptr, 0, true), 0);
    EXPECT_EQ(accessor.setData(true, 0, 0, nullptr, 0, true), 0);
}

TEST_F(BulkAccessors, FetchingTheTableWithResettingDropsAPartialItem)
{
    // 6154 bytes make three blocks, the last one short, so the first alone leaves an item
    // incomplete.
    const auto blocks = bulkBlocks('N', 0, pattern(2 * 3072 + 10));
    link.receive(blocks[0]);
    EXPECT_FALSE(api.bulkDescriptors(false).at('N').receiveBuffer.empty());
    EXPECT_TRUE(api.bulkDescriptors(true).at('N').receiveBuffer.empty());
    // With the first block dropped, the two that follow must not complete an item from their own
    // bytes.
    link.receive(blocks[1]);
    link.receive(blocks[2]);
    EXPECT_TRUE(api.pluginCardData(0).empty());
}

// The library accessor over a channel library with the console's channel layouts.
TEST_F(BulkAccessors, LibraryAccessorMovesCurrentChannelsAndSlots)
{
    BuiltMemory built;
    LibrarySettings settings;
    settings.slotCount = 130;
    settings.firstNumber = 1;
    LayoutLibrary library(*built.memory, kChannelLayoutVariants[0], kChannelCurrentVariant, settings, true);
    library.init();
    TNCAccessor<CLibraryBase> accessor(api, &library);
    CElement* fader = built.memory->element(kInputFader);

    fader->setValueCore(44, 0, 321, kFlagsAll);
    // The size is asked first because the buffer has to hold the whole image before getData fills
    // it.
    Bytes image(accessor.dataSize(true, 0));
    ASSERT_FALSE(image.empty());
    uint32_t length = uint32_t(image.size());
    ASSERT_EQ(accessor.getData(true, 0, 44, image.data(), length, false), 0);
    EXPECT_EQ(length, image.size());
    // Overwritten with 10 so that the 321 expected below can only come from the image.
    fader->setValueCore(44, 0, 10, kFlagsAll);
    EXPECT_EQ(accessor.setData(true, 0, 44, image.data(), length, true), 0);
    EXPECT_EQ(fader->getValue(44, 0), 321);
    // A buffer sized by largestItem must be able to hold a current channel's image.
    EXPECT_GE(accessor.largestItem(), length);

    // Slot 9 starts empty with size 0, then reports the full image size once the channel image is
    // stored there.
    EXPECT_EQ(accessor.dataSize(false, 9), 0u);
    EXPECT_EQ(accessor.setData(false, 9, 9, image.data(), length, true), 0);
    EXPECT_EQ(accessor.dataSize(false, 9), length);
    EXPECT_TRUE(accessor.isClearable());
}

} // namespace
