#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class ElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        memory = std::make_unique<CMixerMemory>();
        memory->init();
        memory->resetAll();
    }

    CElement* el(uint32_t index) { return memory->element(index); }
    uint8_t sceneByte(uint32_t element, uint32_t channel, uint32_t param, uint32_t extra = 0)
    {
        uint32_t offset = 0, width = 0, bit = 0;
        EXPECT_EQ(el(element)->sceneImageOffset(channel, param, offset, width, bit), kStatusOk);
        return memory->sceneImageStart()[offset + extra];
    }
    bool sceneEdited() { return el(kBackupMemoryScene)->getValue(0, 2) == 1; }
    void clearSceneEdited() { el(kBackupMemoryScene)->storeRaw(0, 2, 0, false); }

    std::unique_ptr<CMixerMemory> memory;
};

// Finds the first cell of the whole memory whose parameter has the given storage kind.
bool findCellOfKind(CMixerMemory& memory, uint32_t kind, uint32_t& element, uint32_t& param)
{
    for (element = 0; element < kElementCount; ++element) {
        const CElement* e = memory.element(element);
        if (e->channelCount() == 0)
            continue;
        for (param = 0; param < e->paramCount(); ++param)
            if (e->storageKind(param) == kind)
                return true;
    }
    return false;
}

TEST_F(ElementTest, StoresValuesInTheConsoleByteOrder)
{
    EXPECT_EQ(el(kInputChannelPan)->setValue(3, 0, -5, kFlagsAll), kStatusOk);
    EXPECT_EQ(sceneByte(kInputChannelPan, 3, 0), 0xFB);
    EXPECT_EQ(el(kInputChannelPan)->getValue(3, 0), -5);

    EXPECT_EQ(el(kSceneCheckSum)->setValueCore(0, 0, 0x1234, kFlagsAll), kStatusOk);
    EXPECT_EQ(sceneByte(kSceneCheckSum, 0, 0, 0), 0x12);
    EXPECT_EQ(sceneByte(kSceneCheckSum, 0, 0, 1), 0x34);

    // Bits are packed least significant first: channel 9 is bit 1 of the second byte.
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

TEST_F(ElementTest, UnsignedByteSharesTheSignedBytePattern)
{
    uint32_t element = 0, param = 0;
    ASSERT_TRUE(findCellOfKind(*memory, kStorageU8, element, param));
    memory->setRawRead(true);
    ASSERT_EQ(el(element)->storeRaw(0, param, 251, false), kStatusOk);
    EXPECT_EQ(el(element)->getValue(0, param), 251);
}

TEST_F(ElementTest, UnsignedThirtyTwoBitValuesAreNeverClamped)
{
    uint32_t element = 0, param = 0;
    ASSERT_TRUE(findCellOfKind(*memory, kStorageU32, element, param));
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
    struct Case { int32_t start; int32_t write; ModelStatus status; int32_t stored; };
    const Case cases[] = {
        {1023, 1023, kStatusUnchanged, 1023},
        {1023, 2000, kStatusUnchanged, 1023},
        {500, 2000, kStatusOk, 1023},
        {500, -7, kStatusOk, 0},
        {0, -7, kStatusUnchanged, 0},
        {500, 700, kStatusOk, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        fader->setValueCore(5, 0, c.start, kFlagsAll);
        fader->clearAllFlags(kFlagsAll);
        EXPECT_EQ(fader->setValue(5, 0, c.write, kFlagsAll), c.status);
        EXPECT_EQ(fader->getValue(5, 0), c.stored);
        EXPECT_EQ(fader->testFlags(5, 0, kFlagNotify, false), c.status == kStatusOk);
    }
}

TEST_F(ElementTest, OutOfRangeCoordinates)
{
    CElement* fader = el(kInputFader);
    EXPECT_EQ(fader->getValue(48, 0), fader->defaultValue(0));
    EXPECT_EQ(fader->getValue(0, 99), 0);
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

TEST_F(ElementTest, SceneEditFlagIsSetOnceAndNotByTitles)
{
    clearSceneEdited();
    el(kBackupMemoryScene)->clearAllFlags(kFlagsAll);
    el(kSceneTitle)->setValue(0, 3, 'X', kFlagsAll);
    el(kEffect)->setValue(1, 2, 'Y', kFlagsAll);
    EXPECT_FALSE(sceneEdited());

    el(kInputFader)->setValue(0, 0, 600, kFlagsAll);
    EXPECT_TRUE(sceneEdited());
    EXPECT_TRUE(el(kBackupMemoryScene)->testFlags(0, 2, kFlagNotify, true));
    EXPECT_FALSE(el(kBackupMemoryScene)->testFlags(0, 2, kFlagTransmit, false));
    // Already set: a second edit neither stores nor marks it again.
    el(kInputFader)->setValue(0, 0, 601, kFlagsAll);
    EXPECT_FALSE(el(kBackupMemoryScene)->testFlags(0, 2, kFlagNotify, false));

    clearSceneEdited();
    memory->setSceneEditSuppressed(true);
    el(kInputFader)->setValue(0, 0, 602, kFlagsAll);
    EXPECT_FALSE(sceneEdited());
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

// A rule that edits another element through setValue, as a few console rules do.
bool nestedEditRule(CElement* const* elements, ChangeRef&, uint32_t flags)
{
    elements[kBusFader]->setValue(0, 0, 100, flags);
    return true;
}

TEST_F(ElementTest, NestedEditKeepsTheOuterCellMarked)
{
    el(kInputFader)->setLinkRule(nestedEditRule);
    el(kInputFader)->clearAllFlags(kFlagsAll);
    ASSERT_EQ(el(kInputFader)->setValue(0, 0, 321, kFlagNotify), kStatusOk);
    EXPECT_TRUE(el(kInputFader)->testFlags(0, 0, kFlagNotify, false));
    EXPECT_TRUE(el(kBusFader)->testFlags(0, 0, kFlagNotify, false));
    EXPECT_FALSE(memory->markSwitch());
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

} // namespace
