/*
 * Tests the automix and channel clipboard parts that TApiServices creates over a memory built for
 * each test. The fixture makes both through the service interface and then casts them down to the
 * concrete parts, so a test can also reach the library underneath. The automix tests build a
 * synthetic image, send it through the current automix or a numbered memory, and check statuses,
 * capacities and the bytes that come back. The clipboard test follows one fader value from channel
 * 3 to channel 10.
 */
#include "memory/api/cells/TApiServices.h"
#include "memory/api/cells/TAutomixLibraryPart.h"
#include "memory/api/cells/TChannelClipboardPart.h"
#include "memory/model/CElement.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"
#include "memory/store/StoreStatus.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Lays out a header with the tag and the body length, its other bytes zero, then a body that
// counts 0 to 10 over and over, so neighbouring bytes differ.
Bytes automixImage(uint32_t bodyLength)
{
    Bytes image(kAutomixHeaderBytes + bodyLength);
    std::memcpy(image.data() + kAutomixTagOffset, kAutomixTag, kAutomixTagBytes);
    writeLong(image.data() + kAutomixBodyLengthOffset, bodyLength);
    for (uint32_t i = 0; i < bodyLength; ++i)
        image[kAutomixHeaderBytes + i] = uint8_t(i % 11);
    return image;
}

// The parts as the memory API gets them when no test stands in for them.
struct ApiParts : ::testing::Test
{
    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    TApiServices services;
    // Members are built in this order and destroyed in reverse, so each part is made from a memory
    // that already exists and goes before it.
    std::unique_ptr<IAutomixLibrary> automixPart = services.createAutomixLibrary(memory);
    std::unique_ptr<IChannelClipboard> clipboardPart = services.createChannelClipboard(memory);
    // A reference cast throws std::bad_cast if the services hand out another class, so the fixture
    // fails before a test body runs.
    TAutomixLibraryPart& automix = dynamic_cast<TAutomixLibraryPart&>(*automixPart);
    TChannelClipboardPart& clipboard = dynamic_cast<TChannelClipboardPart&>(*clipboardPart);
};

TEST_F(ApiParts, TheCurrentAutomixTravelsCompressedWithinTheBuffersCapacity)
{
    const Bytes image = automixImage(5000);
    ASSERT_EQ(automix.putCurrent(image.data(), uint32_t(image.size()), 0, true), kStatusOk);
    EXPECT_EQ(automix.capacity(), 6024u);

    Bytes packed(8192);
    uint32_t length = 1100;
    EXPECT_EQ(automix.getItemArray(packed.data(), length), kStatusBufferTooSmall) << "1100 bytes cannot hold it";
    // length goes in as the buffer's room and comes back as the packed size, which setItemArray
    // needs below; after the refusal it has to be set afresh.
    length = uint32_t(packed.size());
    ASSERT_EQ(automix.getItemArray(packed.data(), length), kStatusOk);
    EXPECT_EQ(readLong(packed.data()), 3u) << "three pieces of the body";

    ASSERT_EQ(automix.clearCurrent(), kStatusOk);
    EXPECT_EQ(automix.capacity(), 0u);
    ASSERT_EQ(automix.setItemArray(packed.data(), length, 0, true), kStatusOk);
    Bytes back(automix.capacity());
    ASSERT_EQ(automix.getCurrent(back.data(), uint32_t(back.size())), kStatusOk);
    EXPECT_EQ(readLong(back.data()), 3u) << "an expanded image keeps the chunk count in front";
    EXPECT_TRUE(std::equal(back.begin() + 4, back.end(), image.begin() + 4, image.end()));
}

TEST_F(ApiParts, MemoriesFromTheConsoleReplaceProtectedOnesAndMoveByTheOrder)
{
    Bytes packed(8192);
    uint32_t length = uint32_t(packed.size());
    const Bytes image = automixImage(3000);
    ASSERT_EQ(automix.library().compress(image.data(), uint32_t(image.size()), packed.data(), length, length),
              kStatusOk);
    packed.resize(length);
    ASSERT_EQ(automix.putItem(2, packed.data(), length, 0, true), kStatusOk);
    ASSERT_EQ(automix.setProtect(2, true), kStatusOk);
    EXPECT_EQ(automix.putItem(2, packed.data(), length, 0, true), kStatusOk) << "a bulk dump ignores protection";
    EXPECT_EQ(automix.putItem(0, packed.data(), length, 0, true), kStatusNotInitialised) << "slot 0 takes none";

    // Taking entry 2 out moves those at 3 and 4 down by one, so a target of 5 leaves it at 4.
    ASSERT_EQ(automix.copyEntries(2, 5, 1, kFlagsAll), kStatusOk);
    EXPECT_FALSE(automix.hasData(2));
    EXPECT_TRUE(automix.hasData(4)) << "the memory lands right before the entry that was at 5";
    EXPECT_EQ(automix.recall(4), kStatusOk);
    EXPECT_EQ(automix.capacity(), image.size());
}

TEST_F(ApiParts, TheConsoleFiguresApplyOnlyWhileTheConsoleIsUsable)
{
    CElement* info = memory.element(kAutomixInfo);
    info->storeRaw(0, AutomixInfoParam::kAutomixCurrentSize, 0, false);
    info->storeRaw(0, AutomixInfoParam::kAutomixFreeSize, 2048, false);
    info->storeRaw(0, AutomixInfoParam::kAutomixTotalSize, 4096, false);
    const Bytes image = automixImage(4096);
    automix.setConsoleOnline(true);
    EXPECT_TRUE(automix.library().useConsoleSizes());
    EXPECT_EQ(automix.library().available(true), 2048u);
    automix.setConsoleOnline(false);
    EXPECT_GT(automix.library().available(true), 3000000u);
    // With its header the image is larger than the console's total of 4096, a figure that no
    // longer counts offline.
    EXPECT_EQ(automix.putCurrent(image.data(), uint32_t(image.size()), 0, true), kStatusOk);
}

TEST_F(ApiParts, TheClipboardCopiesAndPastesConsoleChannels)
{
    EXPECT_FALSE(clipboard.hasData());
    memory.element(kSetupPreference)->storeRaw(24, 0, 1, false);
    memory.element(kInputFader)->storeRaw(3, 0, 900, false);
    ASSERT_EQ(clipboard.copy(3, 0), kStatusOk);
    EXPECT_TRUE(clipboard.hasData());
    EXPECT_EQ(clipboard.paste(48, 0, kFlagsAllButTransmit), kStatusWrongChannelKind);
    EXPECT_EQ(clipboard.paste(66, 0, kFlagsAllButTransmit), kStatusBadIndex);
    // The two refused pastes leave the copied channel in the clipboard, so no second copy is
    // needed.
    ASSERT_EQ(clipboard.paste(10, 0, kFlagsAllButTransmit), kStatusOk);
    EXPECT_EQ(memory.element(kInputFader)->getValue(10, 0), 900);
    EXPECT_EQ(clipboard.copy(66, 0), kStatusBadIndex);
}

} // namespace
