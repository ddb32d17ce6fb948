#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "tests/support/FakePlacementRule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

class ElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memory = std::make_unique<CMixerMemory>(allowEveryPlacement());
        memory->init();
        memory->resetAll();
    }

    CElement* el(uint32_t index) { return memory->element(index); }
    bool sceneEdited() { return el(kBackupMemoryScene)->getValue(0, BackupMemoryParam::kEditFlag) == 1; }
    void clearSceneEdited() { el(kBackupMemoryScene)->storeRaw(0, BackupMemoryParam::kEditFlag, 0, false); }

    std::unique_ptr<CMixerMemory> memory;
};

// Finds the first cell of the whole memory whose parameter has the given storage kind.
// Finds the first cell of the whole memory whose parameter has the given storage kind and
// whose type range holds the value (unsigned 32-bit types have no usable range).
bool findCell(CMixerMemory& memory, uint32_t kind, int32_t value, uint32_t& element, uint32_t& param)
{
    for (element = 0; element < kElementCount; ++element) {
        const CElement* e = memory.element(element);
        if (e->channelCount() == 0)
            continue;
        for (param = 0; param < e->paramCount(); ++param)
            if (e->storageKind(param) == kind
                && (kind == kStorageU32 || (e->minValue(param) <= value && value <= e->maxValue(param))))
                return true;
    }
    return false;
}

TEST_F(ElementTest, EveryStorageKindKeepsTheConsoleByteOrder)
{
    struct Case
    {
        const char* what;
        uint32_t kind;
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"signed byte", kStorageS8, -5, {0xFB}},
        {"unsigned byte", kStorageU8, 251, {0xFB}},
        {"unsigned word, high byte first", kStorageU16, 0x1234, {0x12, 0x34}},
        {"signed word", kStorageS16, -2, {0xFF, 0xFE}},
        {"signed long, high byte first", kStorageS32, 0x012345, {0x00, 0x01, 0x23, 0x45}},
        {"unsigned long with the top bit set", kStorageU32, int32_t(0xCAFEBABE), {0xCA, 0xFE, 0xBA, 0xBE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t element = 0, param = 0;
        ASSERT_TRUE(findCell(*memory, c.kind, c.value, element, param));
        ASSERT_EQ(el(element)->storeRaw(0, param, c.value, false), kStatusOk);
        uint8_t* address = nullptr;
        uint32_t width = 0, bit = 0;
        ASSERT_EQ(el(element)->cellAddress(0, param, address, width, bit), kStatusOk);
        ASSERT_EQ(width, c.bytes.size());
        EXPECT_EQ(std::vector<uint8_t>(address, address + width), c.bytes);
        EXPECT_EQ(el(element)->getValue(0, param), c.value);
    }
}

TEST_F(ElementTest, BitsArePackedLeastSignificantFirst)
{
    // Channel 9 is bit 1 of the second byte.
    uint32_t offset = 0, width = 0, bit = 0;
    ASSERT_EQ(el(kInputChannelOn)->sceneImageOffset(9, 0, offset, width, bit), kStatusOk);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(bit, 1u);
    const uint8_t before = memory->sceneImageStart()[offset];
    ASSERT_EQ(el(kInputChannelOn)->setValue(9, 0, 0, kFlagsAll), kStatusOk);
    EXPECT_EQ(memory->sceneImageStart()[offset], uint8_t(before & ~0x02));
    EXPECT_EQ(el(kInputChannelOn)->getValue(9, 0), 0);
    EXPECT_EQ(el(kInputChannelOn)->getValue(8, 0), 1);
}

TEST_F(ElementTest, UnsignedThirtyTwoBitValuesAreNeverClamped)
{
    uint32_t element = 0, param = 0;
    ASSERT_TRUE(findCell(*memory, kStorageU32, 0, element, param));
    EXPECT_EQ(el(element)->minValue(param), 0);
    EXPECT_EQ(el(element)->maxValue(param), -1);
    ASSERT_EQ(el(element)->setValueCore(0, param, -1, kFlagsAll), kStatusOk);
    EXPECT_EQ(uint32_t(el(element)->getValue(0, param)), 0xFFFFFFFFu);
    ASSERT_EQ(el(element)->setValueCore(0, param, 0x7FFFFFFF, kFlagsAll), kStatusOk);
    EXPECT_EQ(el(element)->getValue(0, param), 0x7FFFFFFF);
}

TEST_F(ElementTest, ClampsAndRefusesUnchangedValues)
{
    CElement* fader = el(kInputFader);
    struct Case
    {
        const char* what;
        int32_t start;
        int32_t write;
        ModelStatus status;
        int32_t stored;
    };
    const Case cases[] = {
        {"same value refused", 1023, 1023, kStatusUnchanged, 1023},
        {"clamped to the top it was at", 1023, 2000, kStatusUnchanged, 1023},
        {"clamped to the top", 500, 2000, kStatusOk, 1023},
        {"clamped to the bottom", 500, -7, kStatusOk, 0},
        {"clamped to the bottom it was at", 0, -7, kStatusUnchanged, 0},
        {"in range stored", 500, 700, kStatusOk, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fader->setValueCore(5, 0, c.start, kFlagsAll);
        fader->clearAllFlags(kFlagsAll);
        EXPECT_EQ(fader->setValue(5, 0, c.write, kFlagsAll), c.status);
        EXPECT_EQ(fader->getValue(5, 0), c.stored);
        EXPECT_EQ(fader->testFlags(5, 0, kFlagNotify, false), c.status == kStatusOk);
    }
}

TEST_F(ElementTest, EveryStoreKeepsTheValueAsStored)
{
    // The plain store, the grouped store and the scene's second value keep one value: the one
    // valueAsStored names, which the console emulator uses to tell a rule's rewrite from a clamp.
    uint32_t wide = 0, wideParam = 0;
    ASSERT_TRUE(findCell(*memory, kStorageU32, 0, wide, wideParam));
    ASSERT_TRUE(el(kInputFader)->hasSecondValues());
    struct Case
    {
        const char* what;
        uint32_t element;
        uint32_t param;
        int32_t start;
        int32_t write;
        int32_t stored;
    };
    const Case cases[] = {
        {"in range", kInputFader, 0, 500, 700, 700},
        {"above the range", kInputFader, 0, 500, 2000, 1023},
        {"below the range", kInputFader, 0, 500, -7, 0},
        {"a 32-bit cell keeps every pattern", wide, wideParam, 0, int32_t(0xCAFEBABE), int32_t(0xCAFEBABE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CElement* e = el(c.element);
        EXPECT_EQ(e->valueAsStored(0, c.param, c.write), c.stored);
        e->storeRaw(0, c.param, c.start, false);
        EXPECT_EQ(e->setValueCore(0, c.param, c.write, kFlagsAll), kStatusOk);
        EXPECT_EQ(e->getValue(0, c.param), c.stored);
        e->storeRaw(0, c.param, c.start, false);
        EXPECT_EQ(e->setValueGrouped(0, c.param, c.write), kStatusOk);
        EXPECT_EQ(e->getValue(0, c.param), c.stored);
        if (e->hasSecondValues()) {
            e->setSecondValue(0, c.param, c.start);
            EXPECT_EQ(e->setSecondValue(0, c.param, c.write), kStatusOk);
            EXPECT_EQ(e->secondValue(0, c.param), c.stored);
        }
    }
}

TEST_F(ElementTest, NameCellRewritesAndClampsKeepTheirStatus)
{
    // With the name copy switch on, a rewrite of the value a name cell holds still counts as a
    // store (the copy rule must hear of it); a write clamped to the bound the cell holds already
    // changes nothing.
    el(kSetupNameAutoCopy)->storeRaw(0, NameAutoCopyParam::kChNameInputAutoCopy, 1, false);
    CElement* name = el(kInputChannelName);
    const uint32_t p = 0;
    const int32_t max = name->maxValue(p);
    const int32_t min = name->minValue(p);
    struct Case
    {
        const char* what;
        int32_t start;
        int32_t write;
        ModelStatus status;
    };
    const Case cases[] = {
        {"the value it holds is rewritten for the copy rule", 'A', 'A', kStatusOk},
        {"above the range while it holds the maximum", max, max + 1, kStatusUnchanged},
        {"below the range while it holds the minimum", min, min - 1, kStatusUnchanged},
        {"above the range from elsewhere", min, max + 1, kStatusOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        name->storeRaw(0, p, c.start, false);
        EXPECT_EQ(name->setValueCore(0, p, c.write, kFlagsAll), c.status);
    }
}

TEST_F(ElementTest, OutOfRangeCoordinates)
{
    CElement* fader = el(kInputFader);
    // Absent channels read as the default (1023 for a bus fader), absent parameters as 0.
    EXPECT_EQ(el(kBusFader)->getValue(8, 0), 1023);
    EXPECT_EQ(el(kBusFader)->getValue(0, 2), 0);
    EXPECT_EQ(fader->setValue(48, 0, 1, kFlagsAll), kStatusBadIndex);
    EXPECT_EQ(fader->setValue(0, fader->paramCount(), 1, kFlagsAll), kStatusBadIndex);

    // Elements absent on this console keep their parameters but refuse every channel.
    for (uint32_t index : {uint32_t(kGEQ), uint32_t(kMatrixFader), uint32_t(kBusToMatrix)}) {
        SCOPED_TRACE(index);
        CElement* absent = el(index);
        EXPECT_EQ(absent->channelCount(), 0u);
        EXPECT_GT(absent->paramCount(), 0u);
        EXPECT_EQ(absent->setValue(0, 0, 1, kFlagsAll), kStatusBadIndex);
        EXPECT_EQ(absent->getValue(0, 0), absent->defaultValue(0));
        EXPECT_EQ(absent->mark(0, 0, kFlagNotify), kStatusBadIndex);
    }
}

TEST_F(ElementTest, LocksHoldUnlessTheAutomixSequencerRunsOrAnItemIsRecalled)
{
    CElement* fader = el(kInputFader);
    ASSERT_EQ(fader->setLock(2, 0, true), kStatusOk);
    EXPECT_EQ(fader->setValue(2, 0, 300, kFlagsAll), kStatusLocked);

    memory->setItemRecall(true);
    EXPECT_EQ(fader->setValue(2, 0, 300, kFlagsAll), kStatusOk);
    memory->setItemRecall(false);

    el(kAutomixInfo)->setValueCore(0, 0, 1, kFlagsAll); // kAutomixSeqStatus bit 0
    EXPECT_EQ(fader->setValue(2, 0, 400, kFlagsAll), kStatusOk);
    el(kAutomixInfo)->setValueCore(0, 0, 0, kFlagsAll);

    // A mark on a locked cell keeps every kind but 2.
    fader->clearAllFlags(kFlagsAll);
    EXPECT_EQ(fader->mark(2, 0, kFlagsAll), kStatusOk);
    EXPECT_FALSE(fader->testFlags(2, 0, 2, false));
    EXPECT_TRUE(fader->testFlags(2, 0, kFlagNotify, false));
    EXPECT_TRUE(fader->testFlags(2, 0, kFlagTransmit, false));
}

TEST_F(ElementTest, ReadArrayNeedsRoomForEveryChannel)
{
    CElement* fader = el(kInputFader);
    uint8_t buffer[2 * 48] = {};
    EXPECT_EQ(fader->readArray(0, sizeof buffer - 1, buffer), kStatusBufferTooSmall);
    fader->setValue(1, 0, 0x155, kFlagsAll);
    ASSERT_EQ(fader->readArray(0, sizeof buffer, buffer), kStatusOk);
    uint16_t second = 0;
    std::memcpy(&second, buffer + 2, 2);
    EXPECT_EQ(second, 0x155);
}

TEST_F(ElementTest, TestFlagsExaminesOnlyTheFirstKindAsked)
{
    CElement* fader = el(kInputFader);
    fader->clearAllFlags(kFlagsAll);
    fader->markCell(4, 1, kFlagTransmit);
    EXPECT_FALSE(fader->testFlags(4, 1, kFlagNotify | kFlagTransmit, true));
    EXPECT_TRUE(fader->testFlags(4, 1, kFlagTransmit, false));
    EXPECT_TRUE(fader->hasFlags(kFlagTransmit));
    EXPECT_TRUE(fader->testFlags(4, 1, kFlagTransmit, true));
    EXPECT_FALSE(fader->hasFlags(kFlagTransmit));
}

TEST_F(ElementTest, NextFlaggedCellSkipsUnmarkedCells)
{
    CElement* aux = el(kInputAUX);
    aux->clearAllFlags(kFlagsAll);
    const uint32_t params = aux->paramCount();
    aux->markCell(4, 1, kFlagTransmit);
    aux->markCell(40, 0, kFlagNotify);
    aux->markCell(47, params - 1, kFlagGroup);
    const uint32_t first = 1 + 4 * params, second = 40 * params;
    struct Case
    {
        const char* what;
        uint32_t flags;
        uint32_t from;
        uint32_t next;
    };
    const Case cases[] = {
        {"first marked cell from the start", kFlagNotify | kFlagTransmit, 0, first},
        {"a marked start is found itself", kFlagNotify | kFlagTransmit, first, first},
        {"past the first, the second", kFlagNotify | kFlagTransmit, first + 1, second},
        {"past the last, none", kFlagNotify | kFlagTransmit, second + 1, CElement::kNoFlaggedCell},
        {"only the kinds asked for", kFlagNotify, 0, second},
        {"no later cell of the kind", kFlagTransmit, first + 1, CElement::kNoFlaggedCell},
        {"group marks are not cells", kFlagGroup, 0, CElement::kNoFlaggedCell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aux->nextFlaggedCell(c.flags, c.from), c.next);
    }
}

TEST_F(ElementTest, SceneEditFlagIsSetOnceAndShownOnly)
{
    clearSceneEdited();
    CElement* scene = el(kBackupMemoryScene);
    scene->clearAllFlags(kFlagsAll);
    el(kInputFader)->setValue(0, 0, 600, kFlagsAll);
    EXPECT_TRUE(sceneEdited());
    for (uint32_t kind = 1; kind <= 4096; kind <<= 1) {
        if (scene->enabledFlags() & kind) {
            EXPECT_EQ(scene->testFlags(0, BackupMemoryParam::kEditFlag, kind, false), (kind & kFlagsSceneEdited) != 0)
                << kind;
        }
    }
    // Already set: a second edit neither stores nor marks it again.
    scene->clearAllFlags(kFlagsAll);
    el(kInputFader)->setValue(0, 0, 601, kFlagsAll);
    EXPECT_FALSE(scene->testFlags(0, BackupMemoryParam::kEditFlag, kFlagNotify, false));

    clearSceneEdited();
    memory->setSceneEditSuppressed(true);
    el(kInputFader)->setValue(0, 0, 602, kFlagsAll);
    EXPECT_FALSE(sceneEdited());
}

TEST_F(ElementTest, TitlesChecksumsAndGroupLevelsAreNoSceneEdit)
{
    struct Case
    {
        uint32_t element;
        uint32_t param;
        bool exempt;
    };
    const Case cases[] = {
        {kSceneTitle, 15, true},
        {kSceneReserved, 0, true},
        {kSceneCheckSum, 0, true},
        {kSceneInputGroup, 24, true},
        {kSceneInputGroup, 23, false},
        {kInputGroup, 24, true},
        {kSceneOutputGroup, 16, true},
        {kBusOutGroup, 16, true},
        {kAUXOutGroup, 16, true},
        {kStereoOutGroup, 16, true},
        {kStereoOutGroup, 15, false},
        {kEffect, 15, true},
        {kEffect, 16, false},
        {kXN520, 0, true},
        {kXN520, 1, false},
        {kRemote, 72, true},
        {kRemote, 71, false},
        {kSceneVersion, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.element << "/" << c.param);
        clearSceneEdited();
        ASSERT_EQ(el(c.element)->storeRaw(0, c.param, 1, false), kStatusOk);
        EXPECT_EQ(sceneEdited(), !c.exempt);
    }
}

TEST_F(ElementTest, RedirectedSceneImageRefusesOtherElements)
{
    std::unique_ptr<uint8_t[]> side(new uint8_t[kSceneImageBytes]());
    std::memcpy(side.get(), memory->sceneImageStart(), kSceneImageBytes);
    memory->setRedirectedSceneImage(side.get());
    EXPECT_EQ(el(kSetupPreference)->setValue(3, 0, 1, kFlagsAll), kStatusReadOnly); // factory value 0
    EXPECT_EQ(el(kInputFader)->setValue(7, 0, 512, kFlagsAll), kStatusOk);
    memory->setRedirectedSceneImage(nullptr);
    EXPECT_NE(el(kInputFader)->getValue(7, 0), 512);
}

// Records the calls a link rule sees.
int g_ruleCalls = 0;
bool countingRule(CElement* const*, ChangeRef&, uint32_t)
{
    ++g_ruleCalls;
    return true;
}

TEST_F(ElementTest, UnchangedNameCharactersStillReachTheRuleWhileAutoCopyIsOn)
{
    CElement* names = el(kInputChannelName);
    names->setLinkRule(countingRule);
    el(kSetupNameAutoCopy)->setValueCore(0, 2, 1, kFlagsAll); // kChNameInputAutoCopy
    const int32_t current = names->getValue(0, 2);
    g_ruleCalls = 0;
    EXPECT_EQ(names->setValue(0, 2, current, kFlagsAll), kStatusOk);
    EXPECT_EQ(g_ruleCalls, 1);
    EXPECT_EQ(names->setValue(0, 9, names->getValue(0, 9), kFlagsAll), kStatusUnchanged);
    el(kSetupNameAutoCopy)->setValueCore(0, 2, 0, kFlagsAll);
    EXPECT_EQ(names->setValue(0, 2, current, kFlagsAll), kStatusUnchanged);
    EXPECT_EQ(g_ruleCalls, 1);
}

// A rule that edits another element through setValue, as a few console rules do, and then
// looks at the flags of its own change.
uint32_t g_flagsAfterInnerEdit = 0;
bool nestedEditRule(CElement* const* elements, ChangeRef&, uint32_t)
{
    elements[kBusFader]->setValue(0, 0, 100, kFlagTransmit);
    g_flagsAfterInnerEdit = elements[kBusFader]->currentChangeFlags();
    return true;
}

TEST_F(ElementTest, NestedEditKeepsTheOuterChangeInProgress)
{
    el(kInputFader)->setLinkRule(nestedEditRule);
    el(kInputFader)->clearAllFlags(kFlagsAll);
    el(kBusFader)->clearAllFlags(kFlagsAll);
    ASSERT_EQ(el(kInputFader)->setValue(0, 0, 321, kFlagNotify), kStatusOk);
    EXPECT_TRUE(el(kInputFader)->testFlags(0, 0, kFlagNotify, false));
    EXPECT_TRUE(el(kBusFader)->testFlags(0, 0, kFlagTransmit, false));
    EXPECT_FALSE(memory->markSwitch());
    EXPECT_EQ(g_flagsAfterInnerEdit, kFlagNotify);
    EXPECT_EQ(memory->currentChangeFlags(), kFlagsAll);
}

bool refuseRule(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    elements[0]->setDirect(kBusFader, 1, 0, 10, flags);
    return change.value < 100;
}

TEST_F(ElementTest, RefusingRuleStoresNothingButKeepsItsOwnWrites)
{
    el(kInputFader)->setLinkRule(refuseRule);
    const int32_t before = el(kInputFader)->getValue(0, 0);
    EXPECT_EQ(el(kInputFader)->setValue(0, 0, 500, kFlagsAll), kStatusUnchanged);
    EXPECT_EQ(el(kInputFader)->getValue(0, 0), before);
    EXPECT_EQ(el(kBusFader)->getValue(1, 0), 10);
    EXPECT_EQ(el(kInputFader)->setValue(0, 0, 50, kFlagsAll), kStatusOk);
    EXPECT_EQ(el(kInputFader)->getValue(0, 0), 50);
    EXPECT_EQ(memory->currentChangeFlags(), kFlagsAll);
}

TEST_F(ElementTest, SetDirectStoresRawAndMarks)
{
    CElement* any = el(0);
    el(kBusFader)->clearAllFlags(kFlagsAll);
    EXPECT_EQ(any->setDirect(kBusFader, 2, 0, 1023, kFlagNotify), kStatusUnchanged); // buses default to 1023
    EXPECT_EQ(any->setDirect(kBusFader, 2, 0, 12, kFlagNotify), kStatusOk);
    EXPECT_TRUE(el(kBusFader)->testFlags(2, 0, kFlagNotify, false));
    EXPECT_FALSE(el(kBusFader)->testFlags(2, 0, kFlagTransmit, false));
    EXPECT_EQ(any->setDirect(kBusFader, 8, 0, 12, kFlagNotify), kStatusBadIndex);
    EXPECT_EQ(any->setDirect(kElementCount, 0, 0, 12, kFlagNotify), kStatusBadIndex);
}

TEST_F(ElementTest, SecondValueSetSnapshotsTheScene)
{
    CElement* fader = el(kInputFader);
    ASSERT_TRUE(fader->hasSecondValues());
    fader->setValue(6, 0, 777, kFlagsAll);
    EXPECT_EQ(fader->snapshotAll(), kStatusOk);
    EXPECT_EQ(fader->secondValue(6, 0), 777);
    EXPECT_EQ(fader->setSecondValue(6, 0, 5000), kStatusOk);
    EXPECT_EQ(fader->secondValue(6, 0), 1023);
    EXPECT_EQ(fader->setSecondValue(6, 0, 1023), kStatusUnchanged);
    EXPECT_EQ(el(kSetupPreference)->snapshotAll(), kStatusBadIndex);
}

TEST_F(ElementTest, KindNamesAreBlank)
{
    char name[9] = {};
    el(kInputFader)->name(name);
    EXPECT_STREQ(name, "        ");
    char type[9] = {};
    EXPECT_EQ(el(kInputFader)->typeName(1, type), kStatusOk);
    EXPECT_STREQ(type, "        ");
    EXPECT_EQ(el(kInputFader)->typeName(2, type), kStatusBadIndex);
}

// The description table with one channel for kGEQ: this console has no GEQ, but the per-cell
// range of its gains is part of the element's contract.
std::vector<uint32_t> tableWithGeqChannel()
{
    std::vector<uint32_t> table(kElementDescTable, kElementDescTable + kElementDescTableWords);
    const CElementDescParser parser(table.data());
    const size_t start = size_t(parser.record(kGEQ).words() - table.data());
    table[start + 1] = (table[start + 1] & 0xFFFF0000u) | 1u;
    return table;
}

TEST(ElementGeq, GainRangeFollowsTheLimitType)
{
    constexpr uint32_t kGain = GeqParam::kGEQGain1 + 1, kLimitType = GeqParam::kGEQLimitType, kFlat = 3, kOn = 0;
    const std::vector<uint32_t> table = tableWithGeqChannel();
    CMixerMemory memory{allowEveryPlacement()};
    memory.init(table.data());
    CElement* geq = memory.element(kGEQ);
    ASSERT_EQ(geq->channelCount(), 1u);
    geq->setLinkRule(nullptr);

    struct Case
    {
        const char* what;
        int32_t limitType;
        bool itemRecall;
        int32_t write;
        int32_t stored;
    };
    const Case cases[] = {
        {"limit 0 caps a boost at 150", 0, false, 200, 150},
        {"limit 0 caps a cut at -150", 0, false, -200, -150},
        {"limit 1 caps a boost at 120", 1, false, 130, 120},
        {"limit 1 caps a cut at -120", 1, false, -130, -120},
        {"limit 2 caps a boost at 60", 2, false, 61, 60},
        {"limit 2 caps a cut at -60", 2, false, -61, -60},
        {"limit 3 allows no boost", 3, false, 50, 0},
        {"limit 3 keeps a full cut", 3, false, -240, -240},
        {"item recall ignores limit 3", 3, true, 50, 50},
        {"item recall ignores limit 2", 2, true, -240, -240},
        {"item recall keeps the full range", 0, true, 151, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(geq->storeRaw(0, kGain, 1, false), kStatusOk);
        ASSERT_EQ(geq->storeRaw(0, kLimitType, c.limitType, false), kStatusOk);
        memory.setItemRecall(c.itemRecall);
        EXPECT_EQ(geq->setValue(0, kGain, c.write, kFlagsAll), kStatusOk);
        EXPECT_EQ(geq->getValue(0, kGain), c.stored);
        memory.setItemRecall(false);
    }

    // kGEQFlat is no scene edit, kGEQOn is.
    CElement* scene = memory.element(kBackupMemoryScene);
    scene->storeRaw(0, BackupMemoryParam::kEditFlag, 0, false);
    geq->storeRaw(0, kFlat, 1, false);
    EXPECT_EQ(scene->getValue(0, BackupMemoryParam::kEditFlag), 0);
    geq->storeRaw(0, kOn, 1, false);
    EXPECT_EQ(scene->getValue(0, BackupMemoryParam::kEditFlag), 1);
}

} // namespace
