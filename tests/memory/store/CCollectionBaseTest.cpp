#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/ItemImage.h"
#include "memory/store/ItemLayouts.h"
#include "tests/memory/store/ChannelKinds.h"
#include "tests/memory/store/StoreFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kCollectionChannel = 3;

class CollectionTest : public ::testing::Test
{
protected:
    void SetUp() override { input.init(); }

    CElement* el(uint32_t index) const { return memory.element(index); }

    std::vector<uint8_t> packed(CCollectionBase& c, uint32_t item)
    {
        std::vector<uint8_t> image(c.itemSize());
        EXPECT_EQ(c.readItem(0, item, image.data(), true), kStatusOk);
        return image;
    }

    bool anyCellFlagged(uint32_t flags) const
    {
        for (uint32_t e = 0; e < kElementCount; ++e)
            if (el(e)->hasFlags(flags))
                return true;
        return false;
    }

    void clearAllMarks()
    {
        for (uint32_t e = 0; e < kElementCount; ++e)
            el(e)->clearAllFlags(kFlagsAll);
    }

    BuiltMemory built;
    CMixerMemory& memory = *built.memory;
    LayoutCollection input{memory, kChannelLayoutVariants[kInputKind], kChannelCurrentVariant, 48, true};
};

TEST_F(CollectionTest, PackThenPutRestoresTheChannel)
{
    el(kInputFader)->setValueCore(kCollectionChannel, 0, 700, kFlagsAll);
    el(kInputEQ)->setValueCore(kCollectionChannel, 3, el(kInputEQ)->maxValue(3), kFlagsAll);
    const std::vector<uint8_t> image = packed(input, kCollectionChannel);
    EXPECT_EQ(readWord(image.data() + kImageVariantOffset), kChannelCurrentVariant);

    el(kInputFader)->setValueCore(kCollectionChannel, 0, 100, kFlagsAll);
    el(kInputEQ)->setValueCore(kCollectionChannel, 3, el(kInputEQ)->defaultValue(3), kFlagsAll);
    clearAllMarks();
    ASSERT_EQ(input.putItem(kCollectionChannel, image.data(), uint32_t(image.size()), kFlagNotify, false), kStatusOk);
    EXPECT_EQ(el(kInputFader)->getValue(kCollectionChannel, 0), 700);
    EXPECT_EQ(el(kInputEQ)->getValue(kCollectionChannel, 3), el(kInputEQ)->maxValue(3));
    EXPECT_TRUE(el(kInputFader)->testFlags(kCollectionChannel, 0, kFlagNotify, false));
    EXPECT_FALSE(el(kInputFader)->testFlags(kCollectionChannel, 0, kFlagTransmit, false));
    EXPECT_EQ(packed(input, kCollectionChannel), image);
    EXPECT_FALSE(memory.itemRecall());
}

TEST_F(CollectionTest, UnchangedUnpackMarksNothing)
{
    const std::vector<uint8_t> image = packed(input, kCollectionChannel);
    clearAllMarks();
    ASSERT_EQ(input.putItem(kCollectionChannel, image.data(), uint32_t(image.size()), kFlagsAll, false), kStatusOk);
    EXPECT_FALSE(anyCellFlagged(kFlagsAll));
}

TEST_F(CollectionTest, RefusedImagesWriteNothing)
{
    el(kInputFader)->setValueCore(kCollectionChannel, 0, 500, kFlagsAll);
    std::vector<uint8_t> image = packed(input, kCollectionChannel);
    el(kInputFader)->setValueCore(kCollectionChannel, 0, 10, kFlagsAll);

    std::vector<uint8_t> shortImage(image.begin(), image.end() - 1);
    fixChecksum(shortImage.data(), uint32_t(shortImage.size()));
    std::vector<uint8_t> badSum = image;
    badSum[40] ^= 0x10;
    std::vector<uint8_t> unknown = image;
    writeWord(unknown.data() + kImageVariantOffset, 7);
    fixChecksum(unknown.data(), uint32_t(unknown.size()));
    std::vector<uint8_t> noLayout = image;
    writeWord(noLayout.data() + kImageVariantOffset, 0);
    fixChecksum(noLayout.data(), uint32_t(noLayout.size()));
    const VariantTable today = kChannelLayoutVariants[kInputKind];
    const LayoutVariant withoutOldest[] = {{nullptr, nullptr}, today[1], today[2]};
    LayoutCollection current(memory, withoutOldest, kChannelCurrentVariant, 48, true);
    current.init();
    // An older variant's image must still be as long as that variant's layout.
    std::vector<uint8_t> shortOld(image.begin(), image.begin() + 100);
    writeWord(shortOld.data() + kImageVariantOffset, 1);
    fixChecksum(shortOld.data(), uint32_t(shortOld.size()));
    const std::vector<uint8_t> header(image.begin(), image.begin() + 19);
    // A wrong length is named as such even when the checksum (then read from the wrong place) fails too.
    std::vector<uint8_t> shortBadSum(image.begin(), image.end() - 2);
    fixChecksum(shortBadSum.data(), uint32_t(shortBadSum.size()));
    shortBadSum.back() ^= 0x01;
    std::vector<uint8_t> shortOldBadSum = shortOld;
    shortOldBadSum.back() ^= 0x01;

    struct Case
    {
        const char* name;
        const std::vector<uint8_t>& bytes;
        ModelStatus status;
    };
    const Case cases[] = {
        {"one byte short, valid checksum", shortImage, kStatusBadImage},
        {"bad checksum", badSum, kStatusNoData},
        {"unknown variant", unknown, kStatusBadLayout},
        {"variant without layout", noLayout, kStatusBadLayout},
        {"old variant shorter than its layout", shortOld, kStatusBadImage},
        {"shorter than the header", header, kStatusBadImage},
        {"two bytes short, bad checksum", shortBadSum, kStatusBadImage},
        {"old variant short, bad checksum", shortOldBadSum, kStatusBadImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllMarks();
        EXPECT_EQ(current.putItem(kCollectionChannel, c.bytes.data(), uint32_t(c.bytes.size()), kFlagsAll, false), c.status);
        EXPECT_EQ(el(kInputFader)->getValue(kCollectionChannel, 0), 10);
        EXPECT_FALSE(anyCellFlagged(kFlagsAll));
    }
    EXPECT_EQ(input.putItem(48, image.data(), uint32_t(image.size()), kFlagsAll, false), kStatusBadIndex);
}

TEST_F(CollectionTest, PackedOnlyEntriesAreNotRecalledExceptTheModuleCounts)
{
    const std::array<LayoutEntry, 5> entries = {
        layoutEntry(kSceneTitle, 1, 0, 15, 0x1000),         layoutEntry(kSceneVersion, 1, 0, 0, kModePacked),
        layoutEntry(kSceneAttribute, 1, 0, 0, kModePacked), layoutEntry(kNumModules, 1, 0, 9, kModePacked),
        layoutEntry(kSceneCheckSum, 1, 0, 0, 0x1000),
    };
    const ItemLayout layout{entries};
    const LayoutVariant variants[] = {{&layout, nullptr}};
    LayoutCollection collection(memory, variants, 0, 1, true);
    collection.init();
    std::vector<uint8_t> image = packed(collection, 0);
    const auto length = uint32_t(image.size());
    const int32_t attribute = el(kSceneAttribute)->getValue(0, 0);
    ASSERT_EQ(collection.setImageValue(kSceneAttribute, 0, 0, attribute + 1, image.data(), length), kStatusOk);
    ASSERT_EQ(collection.setImageValue(kNumModules, 0, 0, 47, image.data(), length), kStatusOk);
    fixChecksum(image.data(), length);

    ASSERT_EQ(collection.putItem(0, image.data(), length, kFlagsAll, false), kStatusOk);
    EXPECT_EQ(el(kSceneAttribute)->getValue(0, 0), attribute);
    EXPECT_EQ(readRunValue(el(kNumModules)->valueArray(0), kStorageU16, 0), 47);
    EXPECT_EQ(collection.moduleCount(0), 48); // the image's counts hold only while it is unpacked
}

TEST_F(CollectionTest, PlainCollectionIsNotInitialised)
{
    CCollectionBase plain(memory);
    plain.init();
    const uint8_t* data = nullptr;
    uint32_t length = 1;
    EXPECT_EQ(plain.getItem(0, data, length), kStatusNotInitialised);
    EXPECT_EQ(length, 0u);
    uint8_t image[32] = {};
    EXPECT_EQ(plain.putItem(0, image, sizeof image, kFlagsAll, false), kStatusNotInitialised);
    EXPECT_EQ(plain.copyItem(0, image, sizeof image), kStatusNotInitialised);
}

bool refuseGate(CElement* const*, uint32_t element, uint32_t, uint32_t, int32_t, uint32_t)
{
    return element != kInputGate;
}

TEST_F(CollectionTest, RecallFilterAndWritePaths)
{
    CElement* fader = el(kInputFader);
    CElement* attenuator = el(kInputAttenuator);
    CElement* gate = el(kInputGate);
    std::vector<uint8_t> image = packed(input, kCollectionChannel);
    const uint32_t length = uint32_t(image.size());
    // Values beyond their range: the direct store keeps them, the checked setter clamps.
    const int32_t wideAttenuation = attenuator->maxValue(0) + 1;
    ASSERT_EQ(input.setImageValue(kInputFader, 0, 0, 2000, image.data(), length), kStatusOk);
    ASSERT_EQ(input.setImageValue(kInputAttenuator, 0, 0, wideAttenuation, image.data(), length), kStatusOk);
    const int32_t threshold =
        gate->getValue(kCollectionChannel, 10) == gate->minValue(10) ? gate->maxValue(10) : gate->minValue(10);
    ASSERT_EQ(input.setImageValue(kInputGate, 10, 0, threshold, image.data(), length), kStatusOk);
    fixChecksum(image.data(), length);
    const auto stored = [](CElement* e) { return readRunValue(e->valueArray(0), e->storageKind(0), kCollectionChannel); };

    input.setRecallFilter(refuseGate);
    ASSERT_EQ(input.putItem(kCollectionChannel, image.data(), length, kFlagsAll, false), kStatusOk);
    EXPECT_EQ(stored(fader), fader->maxValue(0));   // an entry that asks for the checked setter
    EXPECT_EQ(stored(attenuator), wideAttenuation); // stored directly
    EXPECT_NE(gate->getValue(kCollectionChannel, 10), threshold);

    input.setRecallFilter(nullptr);
    attenuator->storeRaw(kCollectionChannel, 0, 0, false);
    input.setSafeRecall(true);
    ASSERT_EQ(input.recallItem(0, kCollectionChannel, kFlagsAll, image.data(), length), kStatusOk);
    input.setSafeRecall(false);
    EXPECT_EQ(stored(attenuator), attenuator->maxValue(0));
    EXPECT_EQ(gate->getValue(kCollectionChannel, 10), threshold);
}

TEST_F(CollectionTest, OlderAuxImageConvertsAndKeepsWhatItLacks)
{
    LayoutCollection aux(memory, kChannelLayoutVariants[kAuxKind], kChannelCurrentVariant, 8, true);
    aux.init();
    const uint32_t channel = 2;
    CElement* prePoint = el(kAuxSendPrePoint);
    const int32_t livePre = prePoint->getValue(channel, 0);
    el(kAUXFader)->setValueCore(channel, 0, 321, kFlagsAll);

    // A variant 1 image: the same cells without the send pre point.
    const std::vector<uint8_t> current = packed(aux, channel);
    std::vector<uint8_t> old(aux.variantSize(1));
    uint32_t offset, bit, channels;
    ASSERT_EQ(aux.locate(kChannelCurrentVariant, kAuxSendPrePoint, 0, 0, offset, bit, channels), kStatusOk);
    std::memcpy(old.data(), current.data(), offset);
    writeWord(old.data() + kImageVariantOffset, 1);
    fixChecksum(old.data(), uint32_t(old.size()));

    el(kAUXFader)->setValueCore(channel, 0, 5, kFlagsAll);
    prePoint->setValueCore(channel, 0, livePre ? 0 : 1, kFlagsAll);
    const int32_t changedPre = prePoint->getValue(channel, 0);
    std::vector<uint8_t> out(aux.itemSize());
    ASSERT_EQ(aux.convertVariant(old.data(), uint32_t(old.size()), out.data(), uint32_t(out.size()), channel),
              kStatusOk);
    EXPECT_EQ(readWord(out.data() + kImageVariantOffset), kChannelCurrentVariant);
    EXPECT_TRUE(verifyChecksum(out.data(), 0, uint32_t(out.size())));

    ASSERT_EQ(aux.putItem(channel, old.data(), uint32_t(old.size()), kFlagsAll, false), kStatusOk);
    EXPECT_EQ(el(kAUXFader)->getValue(channel, 0), 321);
    EXPECT_EQ(prePoint->getValue(channel, 0), changedPre); // the base of a conversion is the live item
}

int doubled(int32_t value, int32_t& out)
{
    if (value > 200)
        return -1;
    out = value * 2;
    return 0;
}

TEST_F(CollectionTest, ConverterRewritesOldValues)
{
    // Variant 0 kept the fader in one byte; variant 1 is today's.
    constexpr ConversionRecord records[] = {{kInputFader, 0, kStorageU8, doubled}};
    const ConversionTable table{records};
    const LayoutVariant* today = &kChannelLayoutVariants[kInputKind][kChannelCurrentVariant];
    const LayoutVariant variants[] = {{today->layout, &table}, {today->layout, nullptr}};
    LayoutCollection collection(memory, variants, 1, 48, true);
    collection.init();
    // The one-byte value keeps the place of today's 16-bit run.
    ASSERT_EQ(collection.variantSize(0), collection.itemSize());

    struct Case
    {
        uint8_t stored;
        int32_t expected;
    };
    for (const Case& c : {Case{150, 300}, Case{250, 42}}) {
        SCOPED_TRACE(int(c.stored));
        el(kInputFader)->setValueCore(kCollectionChannel, 0, 42, kFlagsAll);
        std::vector<uint8_t> old(collection.variantSize(0));
        old[kImageVariantOffset + 1] = 0;
        uint32_t offset, bit, channels;
        ASSERT_EQ(collection.locate(0, kInputFader, 0, 0, offset, bit, channels), kStatusOk);
        old[offset] = c.stored;
        fixChecksum(old.data(), uint32_t(old.size()));
        ASSERT_EQ(collection.putItem(kCollectionChannel, old.data(), uint32_t(old.size()), kFlagsAll, false), kStatusOk);
        EXPECT_EQ(el(kInputFader)->getValue(kCollectionChannel, 0), c.expected);
    }
}

TEST_F(CollectionTest, ImageValuesReadAndWriteInPlace)
{
    std::vector<uint8_t> image = packed(input, kCollectionChannel);
    const uint32_t length = uint32_t(image.size());
    int32_t value = 0;
    ASSERT_EQ(input.setImageValue(kInputFader, 0, 0, 777, image.data(), length), kStatusOk);
    EXPECT_EQ(input.setImageValue(kInputFader, 0, 0, 777, image.data(), length), kStatusUnchanged);
    ASSERT_EQ(input.imageValue(kInputFader, 0, 0, value, image.data(), length), kStatusOk);
    EXPECT_EQ(value, 777);
    EXPECT_EQ(input.imageValue(kInputFader, 0, 1, value, image.data(), length), kStatusBadIndex);
    EXPECT_EQ(input.imageValue(kBusFader, 0, 0, value, image.data(), length), kStatusBadIndex);
    EXPECT_EQ(input.imageValue(kInputFader, 0, 0, value, image.data(), length - 1), kStatusBadImage);
    writeWord(image.data() + kImageVariantOffset, 9);
    EXPECT_EQ(input.imageValue(kInputFader, 0, 0, value, image.data(), length), kStatusBadLayout);
}

TEST_F(CollectionTest, PairSwapSendsBalanceToThePartner)
{
    LayoutCollection stereo(memory, kChannelLayoutVariants[4], kChannelCurrentVariant, 2, true);
    stereo.init();
    CElement* balance = el(kStereoBalance);
    balance->setValueCore(0, 0, balance->maxValue(0), kFlagsAll);
    balance->setValueCore(1, 0, balance->minValue(0), kFlagsAll);
    const std::vector<uint8_t> left = packed(stereo, 0);
    stereo.setPairSwap(true);
    ASSERT_EQ(stereo.recallItem(0, 0, kFlagsAll, left.data(), uint32_t(left.size())), kStatusOk);
    stereo.setPairSwap(false);
    EXPECT_EQ(balance->getValue(1, 0), balance->maxValue(0));
    // The two stereo balances always move in opposite directions (their link rule).
    EXPECT_EQ(balance->getValue(0, 0), balance->minValue(0));
}

TEST_F(CollectionTest, RawSceneRecallSkipsEqualBlocksAndMarksTheSceneEdited)
{
    LayoutCollection scene(memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true, true);
    scene.init();
    std::vector<uint8_t> image = packed(scene, 0);
    CElement* sceneFlags = el(kBackupMemoryScene);

    sceneFlags->storeRaw(0, 2, 0, false);
    clearAllMarks();
    ASSERT_EQ(scene.recallItem(0, 0, kFlagsAll, image.data(), uint32_t(image.size())), kStatusOk);
    EXPECT_FALSE(anyCellFlagged(kFlagsAll));
    EXPECT_EQ(sceneFlags->getValue(0, 2), 0);

    uint32_t offset, bit, channels;
    ASSERT_EQ(scene.locate(kSceneCurrentVariant, kInputFader, 0, 5, offset, bit, channels), kStatusOk);
    writeWord(image.data() + offset, 600);
    memory.setSceneEditSuppressed(true);
    ASSERT_EQ(scene.recallItem(0, 0, kFlagNotify, image.data(), uint32_t(image.size())), kStatusOk);
    memory.setSceneEditSuppressed(false);
    EXPECT_EQ(el(kInputFader)->getValue(5, 0), 600);
    EXPECT_TRUE(el(kInputFader)->testFlags(5, 0, kFlagNotify, false));
    EXPECT_EQ(sceneFlags->getValue(0, 2), 1);
}

// Unit 2 is taken over by the type in unit 0 and unit 3 may not run its type.
ModelStatus testPlacement(uint32_t unit, uint32_t, uint32_t, uint32_t, CElement* const*)
{
    return unit == 2 ? kStatusUnitOccupied : unit == 3 ? kStatusEffectNotAllowed : kStatusOk;
}

TEST_F(CollectionTest, RawSceneRecallPlacesEffectUnitsByThePlacementRule)
{
    LayoutCollection scene(memory, kSceneLayoutVariants, kSceneCurrentVariant, 1, true, true);
    scene.init();
    std::vector<uint8_t> image = packed(scene, 0);
    const auto size = uint32_t(image.size());
    const int32_t liveType = el(kEffect)->getValue(3, 49);
    ASSERT_EQ(scene.setImageValue(kEffect, 49, 3, liveType + 1, image.data(), size), kStatusOk);

    built.placement.answer = testPlacement;
    ASSERT_EQ(scene.prepareRawRecall(kFlagsAll, image.data()), kStatusOk);
    built.placement.answer = nullptr;

    int32_t value = -1;
    for (uint32_t unit : {0u, 1u}) {
        ASSERT_EQ(scene.imageValue(kEffect, 53, unit, value, image.data(), size), kStatusOk);
        EXPECT_EQ(value, 1) << unit;
    }
    ASSERT_EQ(scene.imageValue(kEffect, 53, 2, value, image.data(), size), kStatusOk);
    EXPECT_EQ(value, 0);
    ASSERT_EQ(scene.imageValue(kEffect, 49, 3, value, image.data(), size), kStatusOk);
    EXPECT_EQ(value, liveType); // the unit keeps what it runs
}

} // namespace
