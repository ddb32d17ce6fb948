#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string readTitle(CElement* element, uint32_t channel, uint32_t firstParam, uint32_t count)
{
    std::string text;
    for (uint32_t p = firstParam; p < firstParam + count; ++p)
        text += char(element->getValue(channel, p));
    return text;
}

TEST(MixerMemory, DescriptionRecordsBeyondTheCountGiveElementZero)
{
    const CElementDescParser parser;
    EXPECT_EQ(parser.count(), kElementCount);
    EXPECT_EQ(parser.record(416).words(), parser.record(0).words());
    EXPECT_EQ(parser.record(100000).words(), parser.record(0).words());
    EXPECT_EQ(parser.endWord() * 4, kElementDescTableBytes);
}

TEST(MixerMemory, AllocationRules)
{
    CMixerMemory memory{allowEveryPlacement()};
    const uint32_t work = regionTag(kRegionWork);
    EXPECT_EQ(memory.allocate(4, kAllocBytes, work | 1), nullptr);

    auto* first = static_cast<uint8_t*>(memory.allocate(3, kAllocBytes, work));
    EXPECT_EQ(memory.allocate(0, kAllocU16, work), first + 3); // a zero request takes no room
    EXPECT_EQ(memory.regionUsed(work), 3u);
    auto* word = static_cast<uint8_t*>(memory.allocate(1, kAllocU16, work));
    EXPECT_EQ(word, first + 4); // one padding byte before a 16-bit unit
    EXPECT_EQ(memory.regionUsed(work), 6u);

    // A request of exactly the remaining capacity goes to the heap; the used count keeps its rounding.
    const uint32_t remaining = memory.regionCapacity(kRegionWork) - memory.regionUsed(work);
    auto* big = static_cast<uint8_t*>(memory.allocate(remaining, kAllocBytes, work));
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(big < memory.regionData(kRegionWork)
                || big >= memory.regionData(kRegionWork) + memory.regionCapacity(kRegionWork));
    EXPECT_EQ(memory.overflowBytes(kRegionWork), remaining);
    EXPECT_EQ(memory.totalOverflowBytes(), remaining);
    big[remaining - 1] = 1; // the heap block is usable to its end
    EXPECT_EQ(memory.allocate(remaining - 1, kAllocBytes, work), memory.regionData(kRegionWork) + 6);
}

class MixerMemoryReset : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memory.init();
        memory.resetAll();
    }
    CMixerMemory memory{allowEveryPlacement()};
};

TEST_F(MixerMemoryReset, HoldsTheFactoryScene)
{
    EXPECT_EQ(memory.regionUsed(regionTag(kRegionScene)), kSceneImageBytes);
    EXPECT_EQ(readTitle(memory.element(kSceneTitle), 0, 0, 16), "Initial Data    ");
    EXPECT_EQ(readTitle(memory.element(kEffect), 2, 0, 16), "Reverb Hall     ");
    EXPECT_EQ(memory.element(kSceneVersion)->getValue(0, 0), 6);
    const int32_t modules[] = {48, 8, 8, 0, 2, 0, 4, 2, 2, 4};
    for (uint32_t p = 0; p < 10; ++p)
        EXPECT_EQ(memory.element(kNumModules)->getValue(0, p), modules[p]) << p;
    EXPECT_EQ(memory.element(kRemote)->getValue(0, 72), 2);
    EXPECT_EQ(memory.element(kInputChannelOn)->getValue(47, 0), 1);
    EXPECT_EQ(memory.element(kBusFader)->getValue(7, 0), 1023);
    EXPECT_EQ(memory.element(kInputFader)->getValue(0, 0), 0);
    EXPECT_TRUE(memory.ready());
    EXPECT_TRUE(memory.isValid());
    EXPECT_FALSE(memory.rawRead());
    // Nothing the reset wrote is marked for the observers or the console, except the remote
    // banks, user keys and program and control change tables, which the factory data writes
    // as edits.
    const std::vector<uint32_t> factoryEdits = {kSetupUserDefine,      kSetupRemoteUDFBank,  kSetupRemoteUDFBCName,
                                                kSetupRemoteUDFBDForm, kSetupPGMChangeTable, kSetupCntrlChangeTable};
    for (uint32_t e = 0; e < kElementCount; ++e) {
        const bool marked = memory.element(e)->hasFlags(kFlagNotify) || memory.element(e)->hasFlags(kFlagTransmit);
        EXPECT_EQ(marked, std::find(factoryEdits.begin(), factoryEdits.end(), e) != factoryEdits.end()) << e;
    }
}

TEST_F(MixerMemoryReset, SceneImageLayout)
{
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        uint32_t channel;
        uint32_t offset;
    };
    const Case cases[] = {
        {"title starts the image", kSceneTitle, 0, 0, 0},
        {"last title character", kSceneTitle, 15, 0, 15},
        {"version after the title", kSceneVersion, 0, 0, 16},
        {"attribute after the version", kSceneAttribute, 0, 0, 18},
        {"first module count", kNumModules, 0, 0, 20},
        {"last module count", kNumModules, 9, 0, 38},
        {"pair mode after the module counts", kScenePairMode, 0, 0, 40},
        {"first input fader", kInputFader, 0, 0, 608},
        {"last input's second fader word", kInputFader, 1, 47, 798},
        {"effects block", kEffect, 0, 0, 5854},
        {"reserved block starts", kSceneReserved, 0, 0, 6648},
        {"reserved block ends", kSceneReserved, 0, 137, 6785},
        {"checksum ends the image", kSceneCheckSum, 0, 0, 6786},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t offset = 0, width = 0, bit = 0;
        ASSERT_EQ(memory.element(c.element)->sceneImageOffset(c.channel, c.param, offset, width, bit), kStatusOk);
        EXPECT_EQ(offset, c.offset);
    }
    const CElement* effect = memory.element(kEffect);
    EXPECT_EQ(effect->valueSpan(), 6203u - 5854u);
    uint32_t offset = 0, width = 0, bit = 0;
    EXPECT_EQ(memory.element(kSetupPreference)->sceneImageOffset(0, 0, offset, width, bit), kStatusBadIndex);
}

TEST_F(MixerMemoryReset, RegionsFitTheirCapacities)
{
    for (uint32_t r : {0u, 1u, 2u, 3u, 4u, 9u, 10u, 15u}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(memory.overflowBytes(r), 0u);
        EXPECT_LE(memory.regionUsed(regionTag(r)), memory.regionCapacity(r));
    }
    // The pointer tables are larger than their regions and live on the heap.
    for (uint32_t r : {8u, 11u}) {
        SCOPED_TRACE(r);
        EXPECT_GT(memory.overflowBytes(r), 0u);
    }
}

TEST_F(MixerMemoryReset, ResetZeroesTheValueAndLibraryRegionsButNotTheSceneStore)
{
    struct Case
    {
        uint32_t region;
        uint8_t after;
    };
    const Case cases[] = {
        {kRegionScene, 0},        {kRegionInputPatch, 0},    {kRegionOutputPatch, 0},
        {kRegionSetup, 0},        {kRegionBackup, 0},        {kRegionSceneOrder, 0},
        {kRegionLibrarySlots, 0}, {kRegionSceneStore, 0xA5}, {kRegionWork, 0xA5},
    };
    // The last byte of each region lies past every value the reset writes back.
    for (const Case& c : cases) {
        ASSERT_LT(memory.regionUsed(regionTag(c.region)), memory.regionCapacity(c.region)) << c.region;
        memory.regionData(c.region)[memory.regionCapacity(c.region) - 1] = 0xA5;
    }
    memory.resetAll();
    for (const Case& c : cases)
        EXPECT_EQ(memory.regionData(c.region)[memory.regionCapacity(c.region) - 1], c.after) << c.region;
}

TEST_F(MixerMemoryReset, ResetWritesFactoryValuesIntoLockedCells)
{
    CElement* fader = memory.element(kBusFader);
    ASSERT_EQ(fader->setLock(3, 0, true), kStatusOk);
    ASSERT_EQ(fader->setValue(3, 0, 10, kFlagsAll), kStatusLocked);
    memory.resetAll();
    EXPECT_EQ(fader->getValue(3, 0), 1023);
    EXPECT_TRUE(fader->isLocked(3, 0));
    EXPECT_FALSE(memory.itemRecall());
}

TEST_F(MixerMemoryReset, InitStartsFromItsOwnSwitches)
{
    memory.setAuxSwitch(true);
    memory.setRawRead(true);
    memory.setItemRecall(true);
    memory.setSceneRecall(true);
    memory.setSceneEditSuppressed(true);
    memory.setPairing(true);
    memory.setGroupLink(false);
    memory.setCurrentChangeFlags(kFlagNotify);
    memory.init();
    EXPECT_FALSE(memory.auxSwitch());
    EXPECT_FALSE(memory.rawRead() || memory.itemRecall() || memory.sceneRecall());
    EXPECT_FALSE(memory.sceneEditSuppressed() || memory.pairing() || memory.markSwitch());
    EXPECT_TRUE(memory.groupLink() && memory.pairLink() && memory.linkSwitch3());
    EXPECT_EQ(memory.currentChangeFlags(), kFlagsAll);
    EXPECT_TRUE(memory.ready() && memory.isValid() && memory.hooksEnabled());
    EXPECT_EQ(memory.elementCount(), kElementCount);
}

TEST_F(MixerMemoryReset, ResetRestoresEditedCells)
{
    memory.element(kInputFader)->setValue(3, 0, 900, kFlagsAll);
    memory.element(kSceneTitle)->setValue(0, 0, 'Q', kFlagsAll);
    memory.resetAll();
    EXPECT_EQ(memory.element(kInputFader)->getValue(3, 0), 0);
    EXPECT_EQ(readTitle(memory.element(kSceneTitle), 0, 0, 16), "Initial Data    ");
    EXPECT_EQ(memory.element(kBackupMemoryScene)->getValue(0, BackupMemoryParam::kEditFlag), 0);
}

// Records what the memory image asks of the library layer, in order.
struct CallLog
{
    std::vector<std::string> calls;
};

class FakeLibrary : public IMemorySceneMemory
{
public:
    // backup: the library's Now/Last record, which a clear moves as a real library does.
    FakeLibrary(CallLog& log, std::string name, CElement* backup = nullptr)
        : m_log(log),
          m_name(std::move(name)),
          m_backup(backup)
    {}
    void init() override { add("init"); }
    void markItemCells(uint32_t item, uint32_t flags) override
    {
        add("markItemCells " + std::to_string(item) + " " + std::to_string(flags));
    }
    uint32_t slotCount() const override { return 2; }
    ModelStatus clear(uint32_t item, uint32_t) override
    {
        add("clear " + std::to_string(item));
        if (m_backup)
            m_backup->storeRaw(0, 1, m_backup->maxValue(1), false);
        return kStatusOk;
    }
    void resetTitles() override { add("resetTitles"); }
    ModelStatus recall(uint32_t, uint32_t target, uint32_t item, uint32_t flags) override
    {
        add("recall " + std::to_string(target) + " " + std::to_string(item) + " " + std::to_string(flags));
        return kStatusOk;
    }
    ModelStatus store(uint32_t, uint32_t, uint32_t item, uint32_t) override
    {
        add("store " + std::to_string(item));
        return kStatusOk;
    }
    void setPresetsWritable(bool on) override { add(on ? "presetsWritable" : "presetsReadOnly"); }
    void markTarget(uint32_t target, uint32_t flags) override
    {
        add("markTarget " + std::to_string(target) + " " + std::to_string(flags));
    }
    void formatStore() override { add("formatStore"); }
    void resetOrder() override { add("resetOrder"); }
    void setCurrentInLink(uint8_t link) override { add("inLink " + std::to_string(link)); }
    void setCurrentOutLink(uint8_t link) override { add("outLink " + std::to_string(link)); }
    int32_t freeStorePercent() override { return 100; }
    ModelStatus copyScenesToSecondBank(bool) override { return kStatusOk; }
    void dropSecondBank() override {}

private:
    void add(const std::string& what) { m_log.calls.push_back(m_name + " " + what); }
    CallLog& m_log;
    std::string m_name;
    CElement* m_backup;
};

class FakeCopy : public IMemoryCopyBuffer, public IMemoryCollection
{
public:
    FakeCopy(CallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void init() override { m_log.calls.push_back(m_name + " init"); }
    void markItemCells(uint32_t, uint32_t) override {}

private:
    CallLog& m_log;
    std::string m_name;
};

class FakeServices : public IMemoryServices
{
public:
    explicit FakeServices(CallLog& log) : m_log(log) {}
    std::unique_ptr<IMemorySceneMemory> createSceneMemory(CMixerMemory& owner, uint8_t* image) override
    {
        EXPECT_EQ(image, owner.regionData(kRegionScene));
        return std::make_unique<FakeLibrary>(m_log, "L0", owner.element(kBackupMemoryScene));
    }
    std::unique_ptr<IMemoryLibrary> createLibrary(uint32_t kind, CMixerMemory&) override
    {
        return std::make_unique<FakeLibrary>(m_log, "L" + std::to_string(kind));
    }
    std::unique_ptr<IMemoryCopyBuffer> createChannelCopy(CMixerMemory&) override
    {
        return std::make_unique<FakeCopy>(m_log, "chCopy");
    }
    std::unique_ptr<IMemoryCopyBuffer> createGlobalCopy(CMixerMemory&) override
    {
        return std::make_unique<FakeCopy>(m_log, "globalCopy");
    }
    std::unique_ptr<IMemoryCollection> createCollection(uint32_t index, CMixerMemory&) override
    {
        return std::make_unique<FakeCopy>(m_log, "C" + std::to_string(index));
    }

private:
    CallLog& m_log;
};

TEST(MixerMemory, BuildsAndResetsTheLibraryLayerInOrder)
{
    CallLog log;
    FakeServices services(log);
    CMixerMemory memory{allowEveryPlacement()};
    memory.setServices(&services);
    memory.init();
    EXPECT_EQ(memory.libraryCount(), kLibraryCount);
    EXPECT_EQ(memory.collectionCount(), kCollectionCount);
    std::vector<std::string> expected;
    for (int kind = 0; kind <= 10; ++kind)
        expected.push_back("L" + std::to_string(kind) + " init");
    expected.insert(expected.end(), {"chCopy init", "globalCopy init"});
    for (int i = 0; i < 12; ++i)
        expected.push_back("C" + std::to_string(i) + " init");
    expected.push_back("L0 markItemCells 0 25");
    EXPECT_EQ(log.calls, expected);

    log.calls.clear();
    memory.resetAll();
    expected = {"L0 formatStore", "L0 resetOrder"};
    for (int kind = 0; kind <= 10; ++kind) {
        const std::string lib = "L" + std::to_string(kind);
        expected.insert(expected.end(), {lib + " clear 0", lib + " clear 1", lib + " resetTitles"});
    }
    expected.insert(expected.end(),
                    {"L6 recall 0 1 0", "L6 recall 1 2 0", "L6 recall 2 3 0", "L6 recall 3 4 0", "L6 resetTitles",
                     "L0 presetsWritable", "L0 store 1", "L0 presetsReadOnly", "L7 recall 0 1 25", "L7 resetTitles",
                     "L8 recall 0 1 25", "L8 resetTitles", "L0 markTarget 0 25", "L7 markTarget 0 25",
                     "L8 markTarget 0 25", "L0 inLink 0", "L0 outLink 0"});
    EXPECT_EQ(log.calls, expected);

    // The clears moved the scene memory's Last record; the reset puts it back.
    const CElement* backup = memory.element(kBackupMemoryScene);
    ASSERT_NE(backup->maxValue(1), backup->defaultValue(1));
    EXPECT_EQ(backup->getValue(0, 1), backup->defaultValue(1));
}

} // namespace
