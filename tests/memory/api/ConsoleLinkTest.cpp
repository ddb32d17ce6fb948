/*
 * Drives one end of an in-process link and checks what reaches the other: stored values, exact
 * message bytes and the thread that delivers them. A test edits through editAndSend or changes a
 * value at the emulator, waits until the reader has counted enough messages, then compares the two
 * memories. Incoming messages run through decode on the MIDI thread while the test thread edits
 * the same memory, so both take memoryLock. Setup and teardown mirror each other, and each test
 * also checks that no task memory block is left over.
 */
#include "LinkTestSupport.h"
#include "effects/EffectPlacement.h"
#include "emulator/CConsoleEndpoint.h"
#include "emulator/CConsoleTicker.h"
#include "emulator/CConsoleWire.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/link/CompIMPEventFilter.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// The editor end of the link against the console emulator, through the host's MIDI services:
// editor memory -> codec -> port object -> host output -> emulator, and emulator -> host MIDI
// thread -> event filter -> port object -> receiver seam -> editor memory.
class ConsoleLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before anything is created, so that TearDown can compare against it once
        // everything is released.
        blocksBefore = TaskMem::blocksInUse();
        services = new CMidiServices;
        endpoint = std::make_shared<CConsoleEndpoint>(clock);
        // No heartbeats by default: the tests count messages and look at the first one, which a
        // heartbeat would upset.
        console().setHeartbeatPeriod(0);
        // The scene counts as edited already: an edit then reports no change of that mark.
        console().withMemory([](CMixerMemory& memory) {
            memory.element(kBackupMemoryScene)->setValueCore(0, kMemSceneEditFlag, 1, kFlagsAll);
        });
        const CMidiServices::PortPair pair = services->addPortPair("KR7310 Console", endpoint);
        editor.host = static_cast<IMPPortEnumerator*>(services);
        editor.api = &reader;
        editorMemory.init();
        editorMemory.resetAll();
        // The hook runs on the thread that delivers the message, so decode has to take memoryLock
        // itself.
        reader.decode = [this](const RecordingReader::Message& m) { decode(m); };

        port = std::make_unique<TInputOutput>(&editor, services);
        port->setReader(&reader, &reader);
        port->setPorts(toQUuid(services->port(pair.input)->id), toQUuid(services->port(pair.output)->id));
        ASSERT_TRUE(port->isPortOpen(false));
        ASSERT_TRUE(port->isPortOpen(true));
        // The fixture keeps its own reference to the filter until TearDown, where Release must
        // bring the count to 0.
        filter = new CompIMPEventFilter(nullptr, &editor);
        filter->init();
        filter->setReceiver(port.get());
        ASSERT_TRUE(SUCCEEDED(services->addEventFilter(filter, kMPConnectSysEx)));
    }
    void TearDown() override
    {
        // The order matters. The filter leaves the services first, then drops its raw pointer to
        // the port, and only then is the port destroyed. The services go last because the port was
        // built on them, and the block count is compared when nothing is held any more.
        EXPECT_TRUE(services->removeEventFilter(filter));
        filter->setReceiver(nullptr);
        EXPECT_EQ(filter->Release(), 0u);
        port.reset();
        EXPECT_EQ(services->Release(), 0u);
        EXPECT_EQ(TaskMem::blocksInUse(), blocksBefore);
    }

    CConsoleEmulator& console() { return endpoint->emulator(); }

    // What the memory API's decoder will do with a parameter change: store the reported
    // values as they are, without sending them back.
    void decode(const RecordingReader::Message& m)
    {
        const NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(m.data(), static_cast<int>(m.size()), 0);
        const auto* change = std::get_if<NS_Sysex::ParameterChange>(&parsed);
        // Other messages, such as heartbeats, carry no cell and leave the editor's memory and
        // lastCell as they were.
        if (!change)
            return;
        std::lock_guard lock(memoryLock);
        lastCell = change->cell;
        CElement* element = editorMemory.element(static_cast<uint32_t>(change->cell.elementIndex()));
        const bool allParams = change->cell.parameter == NS_Sysex::kAllParameters;
        const bool allChannels = change->cell.channel == NS_Sysex::kAllChannels;
        // A change for an unknown element, or for all parameters and all channels at once, is
        // noted in lastCell but stores nothing.
        if (!element || (allParams && allChannels))
            return;
        int next = 0;
        const uint32_t params = allParams ? element->paramCount() : 1;
        const uint32_t channels = allChannels ? element->channelCount() : 1;
        // At most one of the two loops runs more than once, so the values follow one another along
        // either parameters or channels. A report of 111 and 222 for all channels puts 111 in
        // channel 0 and 222 in channel 1. The loops end at whichever runs out first, the cells or
        // the values.
        for (uint32_t p = 0; p < params && next < change->valueCount(); ++p) {
            for (uint32_t c = 0; c < channels && next < change->valueCount(); ++c) {
                const uint32_t param = allParams ? p : uint32_t(change->cell.parameter);
                const uint32_t channel = allChannels ? c : uint32_t(change->cell.channel);
                element->setValue(channel, param, change->value(next++), kFlagsAllButTransmit);
            }
        }
    }
    // Takes the parameter before the channel, as the emulator's calls do; the element's own
    // getValue and setValue take the channel first.
    int32_t editorValue(uint32_t element, uint32_t param, uint32_t channel)
    {
        std::lock_guard lock(memoryLock);
        return editorMemory.element(element)->getValue(channel, param);
    }
    // An edit in the editor's memory, sent as the memory API sends a cell marked for sending.
    bool editAndSend(uint32_t element, uint32_t param, uint32_t channel, int32_t value)
    {
        uint8_t message[NS_Sysex::parameterMessageCapacity(1)];
        int length = 0;
        {
            // The lock covers the edit and the building of the message but not the send, so a slow
            // send cannot hold up decode on the MIDI thread. The element must exist in
            // editorMemory.
            std::lock_guard lock(memoryLock);
            CElement* target = editorMemory.element(element);
            if (target->setValue(channel, param, value, kFlagsAll) != kStatusOk)
                return false;
            // Sends the value read back from the memory, not the argument, so the console gets
            // what the editor really holds.
            length = NS_Sysex::buildParameterChange(message, 0, int(element), int(param), int(channel),
                                                    target->getValue(channel, param));
        }
        // A failed send returns false but does not take the edit back: the editor's memory keeps
        // the new value.
        return port->send(length, message);
    }

    long blocksBefore = 0;
    // Declared before endpoint, which is built on it, so it is destroyed after the fixture lets
    // the endpoint go.
    CSteadyConsoleClock clock;
    CMidiServices* services = nullptr;
    std::shared_ptr<CConsoleEndpoint> endpoint;
    FakeEditorObject editor;
    RecordingReader reader;
    std::unique_ptr<TInputOutput> port;
    CompIMPEventFilter* filter = nullptr;
    // Guards editorMemory and lastCell, which the MIDI thread writes and the test thread reads.
    std::mutex memoryLock;
    CMixerMemory editorMemory{effectPlacementRule()};
    NS_Sysex::WireCell lastCell;
};

TEST_F(ConsoleLinkTest, AnEditorEditReachesTheConsolesMemory)
{
    ASSERT_TRUE(editAndSend(kInputFader, 0, 3, 700));
    EXPECT_EQ(console().value(kInputFader, 0, 3), 700);
    // Escaped element bytes travel too: group 3, element 127 of the group.
    ASSERT_TRUE(editAndSend(255, 0, 0, 99));
    EXPECT_EQ(console().value(255, 0, 0), 99);

    // With the reader offline the edit must be reported as not sent, and the console keeps 700.
    reader.online = false;
    EXPECT_FALSE(editAndSend(kInputFader, 0, 3, 701));
    EXPECT_EQ(console().value(kInputFader, 0, 3), 700);
}

TEST_F(ConsoleLinkTest, AChangeAtTheConsoleArrivesOnTheMidiThreadAtTheSameAddress)
{
    ASSERT_EQ(console().setValueAtConsole(kStereoFader, 0, 1, 321), kStatusOk);
    ASSERT_TRUE(reader.waitFor(1));
    EXPECT_EQ(reader.threads().front(), services->midiThreadId());
    // After the header come group 01, element 4F, parameter 00 and channel 01, then the value in
    // four bytes of seven bits: 02 41 is 2 * 128 + 65 = 321.
    EXPECT_EQ(hex(reader.messages().front()), hex(bytes("F0 mk 10 md 7F 01 4F 00 01 00 00 02 41 F7")));
    {
        std::lock_guard lock(memoryLock);
        EXPECT_EQ(lastCell.elementIndex(), int(kStereoFader));
        EXPECT_EQ(lastCell.parameter, 0);
        EXPECT_EQ(lastCell.channel, 1);
    }
    EXPECT_EQ(editorValue(kStereoFader, 0, 1), 321);
}

TEST_F(ConsoleLinkTest, ARequestIsAnsweredWithSeveralValues)
{
    ASSERT_TRUE(editAndSend(kStereoFader, 0, 0, 111));
    ASSERT_TRUE(editAndSend(kStereoFader, 0, 1, 222));
    {
        std::lock_guard lock(memoryLock);
        // Clears the editor's copies without sending, so the 111 and 222 found at the end can have
        // come only from the console's answer.
        editorMemory.element(kStereoFader)->setValue(0, 0, 0, kFlagsAll);
        editorMemory.element(kStereoFader)->setValue(1, 0, 0, kFlagsAll);
    }
    uint8_t request[NS_Sysex::kSysexShortCapacity];
    const int length =
        NS_Sysex::buildParameterRequest(request, 0, NS_Sysex::WireCell{1, kStereoFader, 0, NS_Sysex::kAllChannels});
    ASSERT_TRUE(port->send(length, request));
    ASSERT_TRUE(reader.waitFor(1));
    // Channel 7F stands for all channels, and the two values follow in channel order: 6F is 111,
    // and 01 5E is 128 + 94 = 222.
    EXPECT_EQ(hex(reader.messages().front()), hex(bytes("F0 mk 10 md 7F 01 4F 00 7F 00 00 00 6F 00 00 01 5E F7")));
    EXPECT_EQ(editorValue(kStereoFader, 0, 0), 111);
    EXPECT_EQ(editorValue(kStereoFader, 0, 1), 222);
}

TEST_F(ConsoleLinkTest, EditsAndConsoleChangesCrossWhileTheMidiThreadDelivers)
{
    constexpr int kCount = 200;
    // The two sides write different channels, 40 and 10, so neither overwrites the other and both
    // end at 200 however the threads interleave.
    std::thread surface([this] {
        for (int i = 1; i <= kCount; ++i)
            console().setValueAtConsole(kInputFader, 0, 40, i);
    });
    for (int i = 1; i <= kCount; ++i)
        ASSERT_TRUE(editAndSend(kInputFader, 0, 10, i));
    surface.join();
    // Each step sets a new value and so reports once; the editor's own edits are not echoed, so
    // 200 messages mean the last change has arrived.
    ASSERT_TRUE(reader.waitFor(kCount));
    EXPECT_EQ(console().value(kInputFader, 0, 10), kCount);
    EXPECT_EQ(editorValue(kInputFader, 0, 40), kCount);
}

TEST_F(ConsoleLinkTest, TheTickedConsoleSendsItsHeartbeatInRealTime)
{
    console().setHeartbeatPeriod(2000);
    {
        CConsoleTicker ticker(console(), std::chrono::microseconds(500));
        ASSERT_TRUE(reader.waitFor(3));
    }
    // Nothing was edited or requested, so every message must be a heartbeat.
    for (const auto& message : reader.messages()) {
        const auto parsed = NS_Sysex::parseSysex(message.data(), static_cast<int>(message.size()), 0);
        EXPECT_TRUE(std::holds_alternative<NS_Sysex::Heartbeat>(parsed));
    }
}

// On a wire of the DIN rate the answer to a request arrives when its last byte has crossed:
// the ticker, asleep with nothing to do, wakes at the request and delivers it then, not at the
// end of its longest sleep.
TEST_F(ConsoleLinkTest, TheTickedConsoleAnswersARequestWhenItsBytesHaveCrossedTheWire)
{
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    // The sleep of ten minutes is far longer than the 60 seconds a turn may wait, so an answer in
    // time proves that the request woke the ticker.
    CConsoleTicker ticker(console(), std::chrono::minutes(10));
    uint8_t request[NS_Sysex::kSysexShortCapacity];
    const int length = NS_Sysex::buildParameterRequest(request, 0, NS_Sysex::WireCell{1, kStereoFader, 0, 0});
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_TRUE(port->send(length, request));
        // The reader's count goes on across turns, so turn 3 waits for three messages in all.
        // Repeating shows that the ticker also wakes after it has already answered.
        ASSERT_TRUE(reader.waitFor(size_t(turn), std::chrono::seconds(60)));
    }
}

} // namespace
