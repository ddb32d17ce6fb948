#include "emulator/CConsoleEmulator.h"

#include "memory/model/CElement.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexMessage.h"
#include "tests/support/ConsoleItems.h"
#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>
#include <variant>
#include <vector>

namespace {

struct Recorder final : IConsoleOutput
{
    std::vector<std::string> messages;
    void deliver(int length, const uint8_t* message) override
    {
        messages.push_back(hex(message, static_cast<size_t>(length)));
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(messages);
        return out;
    }
};

using Messages = std::vector<std::string>;

std::string wire(const char* text) { return hex(bytes(text)); }

// The console's rule for a stereo fader: the partner channel follows.
bool mirrorStereoFader(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    elements[change.element]->setDirect(uint32_t(change.element), uint32_t(change.channel ^ 1), uint32_t(change.param),
                                        change.value, flags & ~kFlagTransmit);
    return true;
}

// A console rule that caps the stereo fader.
bool capStereoFaderAt500(CElement* const*, ChangeRef& change, uint32_t)
{
    change.value = std::min(change.value, 500);
    return true;
}

class ConsoleEmulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        console.setOutput(&out);
        console.setHeartbeatPeriod(0);
        // The scene counts as edited already: an edit then reports no change of that mark.
        console.withMemory([](CMixerMemory& memory) {
            memory.element(kBackupMemoryScene)->setValueCore(0, BackupMemoryParam::kEditFlag, 1, kFlagsAll);
        });
    }
    void receive(const char* text)
    {
        // An exact-size heap copy: the sanitizer sees any read beyond the message.
        const std::vector<uint8_t> message = bytes(text);
        auto copy = std::make_unique<uint8_t[]>(message.size());
        std::copy(message.begin(), message.end(), copy.get());
        console.receive(static_cast<int>(message.size()), copy.get());
    }
    CManualConsoleClock clock;
    CConsoleEmulator console{clock};
    Recorder out;
};

TEST_F(ConsoleEmulatorTest, AppliesTheParameterChangesItReceives)
{
    struct Case
    {
        const char* message;
        uint32_t element;
        uint32_t param;
        uint32_t channel;
        int32_t value;
    };
    const Case kCases[] = {
        {"F0 mk 10 md 7F 01 1C 00 05 00 00 06 37 F7", kInputFader, 0, 5, 823},
        // Group 1 with the other selector is taken alike.
        {"F0 mk 10 md 0C 01 1C 00 06 00 00 00 0A F7", kInputFader, 0, 6, 10},
        // Several values: all channels of one parameter, then all parameters of one channel.
        {"F0 mk 10 md 7F 01 4F 00 7F 00 00 01 00 00 00 02 00 F7", kStereoFader, 0, 1, 256},
        {"F0 mk 10 md 7F 01 1C 7F 02 00 00 03 00 00 00 00 2A F7", kInputFader, 1, 2, 42},
        // Escaped element byte: group 3, element 127 of the group.
        {"F0 mk 10 md 0C 03 00 00 01 00 00 00 00 00 11 F7", 255, 0, 0, 17},
        // Out of range values are clamped as on the console.
        {"F0 mk 10 md 7F 01 1C 00 07 00 00 7F 7F F7", kInputFader, 0, 7, 1023},
        // A clock and an active sensing byte inside are no part of the message.
        {"F0 mk 10 md 7F 01 1C F8 00 08 00 00 06 37 FE F7", kInputFader, 0, 8, 823},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        receive(c.message);
        EXPECT_EQ(console.value(c.element, c.param, c.channel), c.value);
    }
    EXPECT_EQ(console.value(kStereoFader, 0, 0), 128);
    EXPECT_EQ(console.value(kInputFader, 0, 2), 384);
    EXPECT_EQ(console.ignoredCount(), 0);
    EXPECT_TRUE(out.messages.empty());

    // The log holds every cell in the order received, with the value the message carried.
    using Value = CConsoleEmulator::ReceivedValue;
    const std::vector<Value> log = {
        {kInputFader, 0, 5, 823},  {kInputFader, 0, 6, 10},     {kStereoFader, 0, 0, 128},
        {kStereoFader, 0, 1, 256}, {kInputFader, 0, 2, 384},    {kInputFader, 1, 2, 42},
        {255, 0, 0, 17},           {kInputFader, 0, 7, 0x3FFF}, {kInputFader, 0, 8, 823},
    };
    EXPECT_EQ(console.receivedValues(), log);
}

TEST_F(ConsoleEmulatorTest, KeepsTheLastReceivedValuesOnly)
{
    const int total = int(CConsoleEmulator::kReceivedValuesKept) + 5;
    for (int i = 0; i < total; ++i) {
        const int value = i % 1000;
        char message[64];
        std::snprintf(message, sizeof message, "F0 mk 10 md 7F 01 1C 00 05 00 00 %02X %02X F7", value >> 7,
                      value & 0x7F);
        receive(message);
    }
    const std::vector<CConsoleEmulator::ReceivedValue> log = console.receivedValues();
    ASSERT_EQ(log.size(), CConsoleEmulator::kReceivedValuesKept);
    EXPECT_EQ(log.front().value, 5);
    EXPECT_EQ(log.back().value, (total - 1) % 1000);
}

// A stand-in host's session asks for cells for hours: the addresses a test reads back stay few.
TEST_F(ConsoleEmulatorTest, KeepsTheAddressesOfTheLastParameterRequestsOnly)
{
    const char* const kRequests[] = {"F0 mk 30 md 7F 01 1C 00 05 F7", "F0 mk 30 md 7F 01 4F 7F 01 F7"};
    for (const char* request : kRequests)
        receive(request);
    const std::vector<std::tuple<int, int, int>> both = console.parameterRequestsSince(0);
    ASSERT_EQ(both.size(), 2u);
    ASSERT_NE(both[0], both[1]);
    const int total = int(CConsoleEmulator::kReceivedValuesKept) * 3 + 7;
    for (int i = 2; i < total; ++i)
        receive(kRequests[i % 2]);
    out.take();
    EXPECT_EQ(console.parameterRequestCount(), total);
    const std::vector<std::tuple<int, int, int>> kept = console.parameterRequestsSince(0);
    ASSERT_EQ(kept.size(), CConsoleEmulator::kReceivedValuesKept);
    EXPECT_EQ(kept.front(), both[(total - kept.size()) % 2]);
    EXPECT_EQ(kept.back(), both[(total - 1) % 2]);
    // Counted as parameterRequestCount counts, however many were dropped before.
    EXPECT_EQ(console.parameterRequestsSince(total - 2), (std::vector{both[(total - 2) % 2], both[(total - 1) % 2]}));
    EXPECT_TRUE(console.parameterRequestsSince(total).empty());
}

TEST_F(ConsoleEmulatorTest, IgnoresWhatIsNotForIt)
{
    const char* const kIgnored[] = {
        "F0 mk 11 md 7F 01 1C 00 05 00 00 06 37 F7", // device 1
        "F0 mk 10 md 7F 01 1C 00 05 00 00 06 37",    // no F7
        "F0 mk 10 md 7F 01 1C 00 05 00 00 86 37 F7", // a status byte inside
        "F0 mk 10 md 7F 01 1C 00 05 00 06 37 F7",    // three value bytes
    };
    for (const char* message : kIgnored)
        receive(message);
    EXPECT_EQ(console.ignoredCount(), 4);
    EXPECT_EQ(console.value(kInputFader, 0, 5), 0);

    // Both wildcards address no row or column: understood, nothing stored.
    receive("F0 mk 10 md 7F 01 4F 7F 7F 00 00 00 01 F7");
    EXPECT_EQ(console.value(kStereoFader, 0, 0), 0);
    EXPECT_EQ(console.ignoredCount(), 4);
    EXPECT_EQ(console.receivedCount(), 5);
}

TEST_F(ConsoleEmulatorTest, NeverReadsPastTheBytesItGot)
{
    const char* const kMessages[] = {
        "F0 mk 10 md 0C 03 00 00 01 00 00 00 00 00 11 F7",
        "F0 mk 30 md 7F 01 4F 7F 00 F7",
        "F0 mk 10 md 7F 01 4F 00 7F 00 00 01 00 00 00 02 00 F7",
    };
    for (const char* text : kMessages) {
        const std::vector<uint8_t> message = bytes(text);
        for (size_t length = 0; length <= message.size(); ++length) {
            SCOPED_TRACE(testing::Message() << text << " cut to " << length);
            auto copy = std::make_unique<uint8_t[]>(length);
            std::copy_n(message.begin(), length, copy.get());
            EXPECT_EQ(console.receive(static_cast<int>(length), copy.get()), static_cast<int>(length));
        }
    }
    EXPECT_EQ(console.receive(0, nullptr), 0);
    // Only the whole messages were understood.
    EXPECT_EQ(console.receivedCount() - console.ignoredCount(), 3);
}

TEST_F(ConsoleEmulatorTest, AnswersRequestsWithTheValuesOfTheAddressedCells)
{
    receive("F0 mk 10 md 7F 01 1C 00 05 00 00 06 37 F7");
    receive("F0 mk 10 md 7F 01 4F 00 7F 00 00 01 00 00 00 02 00 F7");
    receive("F0 mk 10 md 7F 01 4F 01 01 00 00 00 2C F7");
    receive("F0 mk 10 md 0C 03 00 00 01 01 00 00 00 00 01 F7");
    struct Case
    {
        const char* request;
        Messages answers;
    };
    const Case kCases[] = {
        {"F0 mk 30 md 7F 01 1C 00 05 F7", {wire("F0 mk 10 md 7F 01 1C 00 05 00 00 06 37 F7")}},
        // Parameter wildcard: every parameter of channel 1.
        {"F0 mk 30 md 7F 01 4F 7F 01 F7", {wire("F0 mk 10 md 7F 01 4F 7F 01 00 00 02 00 00 00 00 2C F7")}},
        // Channel wildcard: parameter 0 of both channels.
        {"F0 mk 30 md 7F 01 4F 00 7F F7", {wire("F0 mk 10 md 7F 01 4F 00 7F 00 00 01 00 00 00 02 00 F7")}},
        // Both: all cells, parameters outer.
        {"F0 mk 30 md 7F 01 4F 7F 7F F7",
         {wire("F0 mk 10 md 7F 01 4F 7F 7F 00 00 01 00 00 00 02 00 00 00 00 00 00 00 00 2C F7")}},
        // The escaped element byte comes back as it went.
        {"F0 mk 30 md 0C 03 00 00 01 7F 00 F7",
         {wire("F0 mk 10 md 0C 03 00 00 01 7F 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 F7")}},
        // No such parameter or channel, or another device: no answer.
        {"F0 mk 30 md 7F 01 4F 02 00 F7", {}},
        {"F0 mk 30 md 7F 01 4F 00 02 F7", {}},
        {"F0 mk 31 md 7F 01 1C 00 05 F7", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.request);
        receive(c.request);
        EXPECT_EQ(out.take(), c.answers);
    }
}

TEST_F(ConsoleEmulatorTest, AnswersOnItsOwnDeviceNumber)
{
    console.setDeviceNumber(0x13);
    EXPECT_EQ(console.deviceNumber(), 3);
    receive("F0 mk 30 md 7F 01 1C 00 05 F7");
    receive("F0 mk 33 md 7F 01 1C 00 05 F7");
    EXPECT_EQ(out.take(), (Messages{wire("F0 mk 13 md 7F 01 1C 00 05 00 00 00 00 F7")}));
}

TEST_F(ConsoleEmulatorTest, SendsTheHeartbeatEveryPeriodByTheInjectedClock)
{
    const std::string heartbeat = wire("F0 mk 10 md 0C 7F F7");
    console.setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
    EXPECT_EQ(console.heartbeatPeriod(), 1'000'000);
    EXPECT_EQ(console.nextDueMicros(), 1'000'000);
    console.poll();
    EXPECT_TRUE(out.messages.empty());
    int sent = 0;
    for (int period = 1; period <= 3; ++period) {
        clock.advance(999'999);
        console.poll();
        EXPECT_EQ(out.messages.size(), static_cast<size_t>(sent));
        clock.advance(1);
        console.poll();
        EXPECT_EQ(out.messages.size(), static_cast<size_t>(++sent));
    }
    EXPECT_EQ(out.take(), (Messages(3, heartbeat)));

    // A late poll sends one heartbeat and counts the next period from then.
    clock.advance(2'500'000);
    console.poll();
    EXPECT_EQ(out.take().size(), 1u);
    EXPECT_EQ(console.nextDueMicros(), clock.nowMicros() + 1'000'000);

    console.setHeartbeatPeriod(0);
    clock.advance(60'000'000);
    console.poll();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(console.nextDueMicros(), -1);
}

TEST_F(ConsoleEmulatorTest, ReportsAChangeAtTheConsoleAndWhatItsRulesChangedWithIt)
{
    console.withMemory([](CMixerMemory& memory) { memory.element(kStereoFader)->setLinkRule(mirrorStereoFader); });
    EXPECT_EQ(console.setValueAtConsole(kStereoFader, 0, 0, 600), kStatusOk);
    EXPECT_EQ(out.take(),
              (Messages{
                  wire("F0 mk 10 md 7F 01 4F 00 00 00 00 04 58 F7"),
                  wire("F0 mk 10 md 7F 01 4F 00 01 00 00 04 58 F7"),
              }));
    EXPECT_EQ(console.value(kStereoFader, 0, 1), 600);

    EXPECT_EQ(console.setValueAtConsole(kStereoFader, 0, 0, 600), kStatusUnchanged);
    EXPECT_EQ(console.setValueAtConsole(kElementCount, 0, 0, 1), kStatusBadIndex);
    EXPECT_TRUE(out.messages.empty());

    // A window key: group 5, which only the console sends.
    EXPECT_EQ(console.setValueAtConsole(kHlvxWindow, 2, 0, 1), kStatusOk);
    EXPECT_EQ(out.take(), (Messages{wire("F0 mk 10 md 0C 05 01 02 00 00 00 00 01 F7")}));
}

TEST_F(ConsoleEmulatorTest, ChangesReceivedRunTheConsolesRulesAndReportWhatTheyChanged)
{
    console.withMemory([](CMixerMemory& memory) { memory.element(kStereoFader)->setLinkRule(mirrorStereoFader); });
    receive("F0 mk 10 md 7F 01 4F 00 01 00 00 00 64 F7");
    EXPECT_EQ(console.value(kStereoFader, 0, 0), 100);
    // The partner the rule moved is reported; the cell the editor sent is not echoed.
    EXPECT_EQ(out.take(), (Messages{wire("F0 mk 10 md 7F 01 4F 00 00 00 00 00 64 F7")}));
}

TEST_F(ConsoleEmulatorTest, AReceivedCellItsRuleRewritesIsReportedWithTheValueHeld)
{
    console.withMemory([](CMixerMemory& memory) { memory.element(kStereoFader)->setLinkRule(capStereoFaderAt500); });
    receive("F0 mk 10 md 7F 01 4F 00 00 00 00 04 58 F7"); // 600
    EXPECT_EQ(console.value(kStereoFader, 0, 0), 500);
    EXPECT_EQ(out.take(), (Messages{wire("F0 mk 10 md 7F 01 4F 00 00 00 00 03 74 F7")}));
    // A value the rule lets through is not echoed.
    receive("F0 mk 10 md 7F 01 4F 00 00 00 00 03 00 F7"); // 384
    EXPECT_TRUE(out.take().empty());
}

// The parameter change the console sends for one cell.
std::string cellMessage(uint32_t element, uint32_t param, uint32_t channel, int32_t value)
{
    NS_Sysex::WireCell cell;
    EXPECT_TRUE(NS_Sysex::wireCellOf(int(element), int(param), int(channel), cell));
    uint8_t message[NS_Sysex::parameterMessageCapacity(1)];
    return hex(message, size_t(NS_Sysex::buildParameterValues(message, 0, cell, &value, 1)));
}

// A received cell the console's rule refuses, or keeps as it was after writing other cells, is
// reported with the value held, after what the rule changed: its sender's rule, working from
// other values, may have taken it. A bus assigned to the oscillator while it rotates stops the
// rotation instead.
TEST_F(ConsoleEmulatorTest, AReceivedCellItsRuleKeepsAsItWasIsReportedWithTheValueHeld)
{
    using namespace SurrMonitorParam;
    using MonitorBusParam::kSpeakerOscBus;
    ASSERT_EQ(console.setValueAtConsole(kSetupSurrMonitor, kSpeakerOscRotOn, 0, 1), kStatusOk);
    ASSERT_EQ(console.value(kSetupSurrMonitor, kSpeakerOscOn, 0), 1);
    out.take();
    receive(cellMessage(kSetupSurrMoniBus, kSpeakerOscBus, 1, 1).c_str());
    EXPECT_EQ(console.value(kSetupSurrMoniBus, kSpeakerOscBus, 1), 0);
    EXPECT_EQ(out.take(),
              (Messages{cellMessage(kSetupSurrMonitor, kSpeakerOscOn, 0, 0),
                        cellMessage(kSetupSurrMonitor, kSpeakerOscRotOn, 0, 0),
                        cellMessage(kSetupSurrMoniBus, kSpeakerOscBus, 1, 0)}));
    // Stopped, the rule takes the bus: nothing to report.
    receive(cellMessage(kSetupSurrMoniBus, kSpeakerOscBus, 1, 1).c_str());
    EXPECT_EQ(console.value(kSetupSurrMoniBus, kSpeakerOscBus, 1), 1);
    EXPECT_TRUE(out.take().empty());

    // A plain refusal: a stereo fader that no rule lets move.
    console.withMemory([](CMixerMemory& memory) {
        memory.element(kStereoFader)->setLinkRule([](CElement* const*, ChangeRef&, uint32_t) { return false; });
    });
    const int32_t fader = console.value(kStereoFader, 0, 0);
    receive(cellMessage(kStereoFader, 0, 0, fader + 100).c_str());
    EXPECT_EQ(out.take(), (Messages{cellMessage(kStereoFader, 0, 0, fader)}));
}

TEST_F(ConsoleEmulatorTest, ReportsCellsItsRulesChangeWithoutMarkingThem)
{
    // The control-room dim keeps its count of holders in the dimmer backup, which the
    // console's rule writes without a mark: it is reported all the same, after a local edit
    // and after one from the editor.
    ASSERT_EQ(console.value(kBackupDimmBack, 0, 0), 0);
    ASSERT_EQ(console.setValueAtConsole(kBackupMonitor, MonitorParam::kMonitorCrDim, 0, 1), kStatusOk);
    EXPECT_EQ(out.take(),
              (Messages{cellMessage(kBackupMonitor, MonitorParam::kMonitorCrDim, 0, 1),
                        cellMessage(kBackupDimmBack, 0, 0, 1)}));

    receive(cellMessage(kBackupMonitor, MonitorParam::kMonitorCrDim, 0, 0).c_str());
    EXPECT_EQ(console.value(kBackupMonitor, MonitorParam::kMonitorCrDim, 0), 0);
    EXPECT_EQ(out.take(), (Messages{cellMessage(kBackupDimmBack, 0, 0, 0)}));

    // What a test sets up in the console's memory is its state, not an edit to report.
    console.withMemory([](CMixerMemory& memory) {
        memory.element(kInputFader)->setValueCore(9, 0, 77, kFlagsAll);
        memory.element(kBackupMemoryScene)->setValueCore(0, BackupMemoryParam::kEditFlag, 0, kFlagsAll);
    });
    // The first edit of a scene marks it edited.
    receive(cellMessage(kInputFader, 0, 3, 5).c_str());
    EXPECT_EQ(out.take(), (Messages{cellMessage(kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0, 1)}));
    receive(cellMessage(kInputFader, 0, 3, 6).c_str());
    EXPECT_TRUE(out.messages.empty());
}

// A console on its own is the whole cascade: the solo kind its channels follow is the kind
// soloed on it, and when the input side lets go the output solos it displaced come back.
TEST_F(ConsoleEmulatorTest, ItsSoloKindFollowsItsSolosAndGivesTheOutputsBackAfterTheInputs)
{
    using namespace SoloOnParam;
    using namespace SoloStateParam;
    constexpr uint32_t kBus2 = 1;
    constexpr uint32_t kInput3 = 2;
    struct Step
    {
        const char* what;
        uint32_t element;
        uint32_t channel;
        int32_t value;
        bool fromEditor;
        int32_t global;
        int32_t bus2;
    };
    const Step steps[] = {
        {"bus 2 soloed at the console", kSetupSoloMasterOn, kBus2, 1, false, 1, 1},
        {"input 3 soloed from the editor", kSetupSoloChOn, kInput3, 1, true, 0, 0},
        {"input 3 let go: bus 2 is soloed again", kSetupSoloChOn, kInput3, 0, true, 1, 1},
        {"bus 2 let go", kSetupSoloMasterOn, kBus2, 0, false, 1, 0},
    };
    int32_t global = console.value(kBackupSolo, kSoloInOutGlobal, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.fromEditor)
            receive(cellMessage(step.element, kOn, step.channel, step.value).c_str());
        else
            ASSERT_EQ(console.setValueAtConsole(step.element, kOn, step.channel, step.value), kStatusOk);
        EXPECT_EQ(console.value(kSetupSoloMasterOn, kOn, kBus2), step.bus2);
        EXPECT_EQ(console.value(kBackupSolo, kSoloInOutGlobal, 0), step.global);
        const Messages sent = out.take();
        const bool reported =
            std::find(sent.begin(), sent.end(), cellMessage(kBackupSolo, kSoloInOutGlobal, 0, step.global)) != sent.end();
        EXPECT_EQ(reported, step.global != global);
        global = step.global;
    }
}

// Two requests of single cells and the console's answers.
const char* const kRequestA = "F0 mk 30 md 7F 01 1C 00 05 F7";
const char* const kRequestB = "F0 mk 30 md 7F 01 1C 00 06 F7";
const char* const kAnswerA = "F0 mk 10 md 7F 01 1C 00 05 00 00 00 00 F7";
const char* const kAnswerB = "F0 mk 10 md 7F 01 1C 00 06 00 00 00 00 F7";

TEST_F(ConsoleEmulatorTest, MisbehavesOnRequest)
{
    const std::string answerA = wire(kAnswerA);
    const std::string answerB = wire(kAnswerB);
    struct Case
    {
        const char* name;
        std::function<void(CConsoleEmulator&)> arm;
        Messages atOnce;
        Messages after;
    };
    const Case kCases[] = {
        {"drop", [](CConsoleEmulator& c) { c.dropNext(1); }, {answerB}, {}},
        {"delay", [](CConsoleEmulator& c) { c.delayNext(1, 20'000); }, {answerB}, {answerA}},
        {"corrupt",
         [](CConsoleEmulator& c) { c.corruptNext(1); },
         {wire("F0 mk 10 md 7F 01 1C 00 05 00 00 00 01 F7"), answerB},
         {}},
        {"truncate",
         [](CConsoleEmulator& c) { c.truncateNext(1, 9); },
         {wire("F0 mk 10 md 7F 01 1C 00 05"), answerB},
         {}},
        {"reorder", [](CConsoleEmulator& c) { c.reorderNext(); }, {answerB, answerA}, {}},
        {"silent", [](CConsoleEmulator& c) { c.setSilent(true); }, {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CManualConsoleClock ownClock;
        CConsoleEmulator emulator(ownClock);
        emulator.setHeartbeatPeriod(0);
        Recorder recorder;
        emulator.setOutput(&recorder);
        c.arm(emulator);
        for (const char* request : {kRequestA, kRequestB}) {
            const std::vector<uint8_t> message = bytes(request);
            emulator.receive(static_cast<int>(message.size()), message.data());
        }
        EXPECT_EQ(recorder.take(), c.atOnce);
        ownClock.advance(20'000);
        emulator.poll();
        EXPECT_EQ(recorder.take(), c.after);
    }
}

// What the console sent is kept whole, as it entered the wire, counted as the wire's faults
// count: a damaged answer leaves damaged and stays whole in the record, and a silent console
// sends nothing.
TEST_F(ConsoleEmulatorTest, KeepsWhatItSentAsItEnteredTheWire)
{
    console.corruptNext(1);
    receive(kRequestA);
    console.setSilent(true);
    receive(kRequestB);
    console.setSilent(false);
    receive(kRequestB);
    EXPECT_EQ(out.take(), (Messages{wire("F0 mk 10 md 7F 01 1C 00 05 00 00 00 01 F7"), wire(kAnswerB)}));
    EXPECT_EQ(console.sentCount(), 2);
    const auto hexOf = [](const std::vector<std::vector<uint8_t>>& messages) {
        Messages out;
        for (const std::vector<uint8_t>& message : messages)
            out.push_back(hex(message));
        return out;
    };
    EXPECT_EQ(hexOf(console.sentSince(0)), (Messages{wire(kAnswerA), wire(kAnswerB)}));
    EXPECT_EQ(hexOf(console.sentSince(1)), (Messages{wire(kAnswerB)}));
    EXPECT_TRUE(console.sentSince(2).empty());
}

TEST_F(ConsoleEmulatorTest, SilentConsoleSendsNoHeartbeat)
{
    console.setHeartbeatPeriod(1000);
    console.setSilent(true);
    for (int i = 0; i < 20; ++i) {
        clock.advance(1000);
        console.poll();
    }
    EXPECT_TRUE(out.messages.empty());
    console.setSilent(false);
    clock.advance(1000);
    console.poll();
    EXPECT_EQ(out.take(), (Messages{wire("F0 mk 10 md 0C 7F F7")}));
}

TEST_F(ConsoleEmulatorTest, OutputKeepsToTheWireRate)
{
    console.setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    receive("F0 mk 30 md 7F 01 4F 00 7F F7"); // 18-byte answer: 5760 us
    receive("F0 mk 30 md 7F 01 1C 00 05 F7"); // 14-byte answer: 4480 us behind it
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(console.nextDueMicros(), 5760);
    clock.set(5759);
    console.poll();
    EXPECT_TRUE(out.messages.empty());
    clock.set(5760);
    console.poll();
    EXPECT_EQ(out.take().size(), 1u);
    clock.set(5760 + 4479);
    console.poll();
    EXPECT_TRUE(out.messages.empty());
    clock.set(5760 + 4480);
    console.poll();
    EXPECT_EQ(out.take().size(), 1u);
}

std::vector<uint8_t> pattern(size_t length)
{
    std::vector<uint8_t> out(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return out;
}

std::vector<std::vector<uint8_t>> blocksOf(char type, int wireItem, const std::vector<uint8_t>& item,
                                           const NS_Sysex::ModelTag& tag = NS_Sysex::kModelTag)
{
    std::vector<std::vector<uint8_t>> out;
    const int length = static_cast<int>(item.size());
    for (int k = 0; k < NS_Sysex::bulkBlockCount(length); ++k) {
        std::vector<uint8_t> block(NS_Sysex::kBulkBlockCapacity);
        block.resize(static_cast<size_t>(
            NS_Sysex::buildBulkBlock(block.data(), 0, type, wireItem, k, item.data(), length, tag)));
        out.push_back(std::move(block));
    }
    return out;
}

TEST_F(ConsoleEmulatorTest, AnswersABulkRequestWithTheBlocksOfTheItem)
{
    const std::vector<uint8_t> image = pattern(2 * 3072 + 856);
    console.setBulkItem('H', 300, image);
    struct Case
    {
        char type;
        int wireItem;
        std::vector<uint8_t> expected;
        int blocks;
    };
    const Case kCases[] = {
        {'H', 300, image, 3},
        // An empty slot is answered with one block without data.
        {'G', 4, {}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        uint8_t request[NS_Sysex::kSysexShortCapacity];
        console.receive(NS_Sysex::buildBulkRequest(request, 0, NS_Sysex::BulkRequest{c.type, c.wireItem}), request);
        const Messages answers = out.take();
        ASSERT_EQ(static_cast<int>(answers.size()), c.blocks);
        std::vector<uint8_t> assembled;
        for (int k = 0; k < c.blocks; ++k) {
            const std::vector<uint8_t> message = bytes(answers[size_t(k)]);
            const auto parsed = NS_Sysex::parseSysex(message.data(), static_cast<int>(message.size()), 0);
            const auto* block = std::get_if<NS_Sysex::BulkBlock>(&parsed);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->type, c.type);
            EXPECT_EQ(block->wireItem, c.wireItem);
            EXPECT_EQ(block->thisBlock, k);
            EXPECT_EQ(block->lastBlock, c.blocks - 1);
            std::vector<uint8_t> raw(block->packedData.size());
            raw.resize(size_t(NS_Sysex::unpack7bit(block->packedData.data(), int(raw.size()), raw.data())));
            assembled.insert(assembled.end(), raw.begin(), raw.end());
        }
        EXPECT_EQ(assembled, c.expected);
    }

    // A request for another model goes unanswered.
    NS_Sysex::BulkRequest foreign{'H', 300};
    foreign.tag[7] = 'X';
    uint8_t request[NS_Sysex::kSysexShortCapacity];
    console.receive(NS_Sysex::buildBulkRequest(request, 0, foreign), request);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(console.ignoredCount(), 1);
}

TEST_F(ConsoleEmulatorTest, AnswersABulkWithABadChecksumOnRequest)
{
    console.setBulkItem('H', 7, pattern(3072 + 10));
    console.badBulkChecksumNext(1);
    uint8_t request[NS_Sysex::kSysexShortCapacity];
    const int requestLength = NS_Sysex::buildBulkRequest(request, 0, NS_Sysex::BulkRequest{'H', 7});
    // The first answer's first block fails its checksum and nothing else does; the next
    // answer is whole again.
    const std::vector<bool> kChecksumOk[] = {{false, true}, {true, true}};
    for (const std::vector<bool>& expected : kChecksumOk) {
        console.receive(requestLength, request);
        const Messages answers = out.take();
        ASSERT_EQ(answers.size(), expected.size());
        for (size_t k = 0; k < answers.size(); ++k) {
            SCOPED_TRACE(k);
            const std::vector<uint8_t> message = bytes(answers[k]);
            ASSERT_LT(message[message.size() - 2], 0x80);
            NS_Sysex::BulkBlock block;
            EXPECT_EQ(NS_Sysex::readBulkBlock(message.data(), static_cast<int>(message.size()), block), expected[k]);
        }
    }
}

// Order tables of the console's size: the scene memory's 101 entries, the automix library's 17.
TEST_F(ConsoleEmulatorTest, AnswersAndKeepsOrderTables)
{
    EXPECT_EQ(console.orderTable(NS_Sysex::kOrderTableScene), orderTableWithSwaps(kSceneSlotCount, {}));
    EXPECT_EQ(console.orderTable(NS_Sysex::kOrderTableAutomix), orderTableWithSwaps(kAutomixSlotCount, {}));
    const std::vector<uint8_t> scene = orderTableWithSwaps(kSceneSlotCount, {{2, 5}, {10, 99}});
    const std::vector<uint8_t> automix = orderTableWithSwaps(kAutomixSlotCount, {{3, 16}});
    console.setOrderTable(NS_Sysex::kOrderTableScene, scene);
    // The editor sends the automix table; the console answers with what it holds.
    const auto sendTable = [&](const std::vector<uint8_t>& raw) {
        std::vector<uint8_t> sent(static_cast<size_t>(NS_Sysex::orderTableMessageLength(int(raw.size()))));
        console.receive(
            NS_Sysex::buildOrderTable(sent.data(), 0, NS_Sysex::kOrderTableAutomix, raw.data(), int(raw.size())),
            sent.data());
    };
    sendTable(automix);
    EXPECT_EQ(console.orderTable(NS_Sysex::kOrderTableAutomix), automix);
    // A table of another size or one that is no reordering leaves the console's as it was.
    sendTable(pattern(40));
    sendTable(std::vector<uint8_t>(2 * kAutomixSlotCount, 0));
    EXPECT_EQ(console.orderTable(NS_Sysex::kOrderTableAutomix), automix);
    console.withStores([&](CMixerMemory&, CAutomixLibrary& library) {
        std::vector<uint8_t> held(library.orderTableSize());
        library.getOrderTable(held.data());
        EXPECT_EQ(held, automix);
    });
    struct Case
    {
        int table;
        std::vector<uint8_t> expected;
    };
    const Case kCases[] = {
        {NS_Sysex::kOrderTableScene, scene},
        {NS_Sysex::kOrderTableAutomix, automix},
        // A table the console does not hold is still answered, without data.
        {0x05, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.table);
        uint8_t request[NS_Sysex::kSysexShortCapacity];
        console.receive(NS_Sysex::buildOrderTableRequest(request, 0, NS_Sysex::OrderTableRequest{c.table}), request);
        const Messages answers = out.take();
        ASSERT_EQ(answers.size(), 1u);
        const std::vector<uint8_t> message = bytes(answers[0]);
        const auto parsed = NS_Sysex::parseSysex(message.data(), static_cast<int>(message.size()), 0);
        const auto* table = std::get_if<NS_Sysex::OrderTable>(&parsed);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->table, c.table);
        std::vector<uint8_t> raw(table->packedData.size());
        raw.resize(size_t(NS_Sysex::unpack7bit(table->packedData.data(), int(raw.size()), raw.data())));
        EXPECT_EQ(raw, c.expected);
    }
    EXPECT_EQ(console.ignoredCount(), 0);
}

TEST_F(ConsoleEmulatorTest, MeterAndClockDataFlowWhileTheEditorAsks)
{
    console.setMeterLevel(1, 2, 3, 0x40, 0x05);
    console.setClockTime(std::array<uint8_t, 4>{1, 2, 3, 4});
    const NS_Sysex::MeterRequest meters{1, 2, 0, 8};
    uint8_t message[NS_Sysex::kSysexShortCapacity];
    const auto ask = [&] {
        console.receive(NS_Sysex::buildMeterRequest(message, 0, meters), message);
        console.receive(NS_Sysex::buildClockRequest(message, 0, NS_Sysex::ClockRequest{true}), message);
    };
    ask();
    console.poll();
    uint8_t pairs[16] = {};
    pairs[6] = 0x40;
    pairs[7] = 0x05;
    uint8_t meterData[NS_Sysex::meterDataMessageLength(8)];
    const int meterLength = NS_Sysex::buildMeterData(meterData, 0, 1, 2, 0, pairs, 8);
    NS_Sysex::ClockData clockData;
    clockData.time = {1, 2, 3, 4};
    const int clockLength = NS_Sysex::buildClockData(message, 0, clockData);
    EXPECT_EQ(out.take(), (Messages{hex(meterData, size_t(meterLength)), hex(message, size_t(clockLength))}));

    // Counts of meter and clock messages while polling every 20 ms up to a time.
    const auto runUntil = [&](int64_t until) {
        std::pair<int, int> counts;
        while (clock.nowMicros() < until) {
            clock.advance(20'000);
            console.poll();
            for (const std::string& text : out.take()) {
                const std::vector<uint8_t> m = bytes(text);
                const auto parsed = NS_Sysex::parseSysex(m.data(), static_cast<int>(m.size()), 0);
                counts.first += std::holds_alternative<NS_Sysex::MeterData>(parsed);
                counts.second += std::holds_alternative<NS_Sysex::ClockData>(parsed);
            }
        }
        return counts;
    };
    struct Phase
    {
        const char* what;
        std::function<void()> action;
        int64_t until;
        std::pair<int, int> counts;
    };
    const Phase kPhases[] = {
        {"flowing", [] {}, 1'000'000, {10, 25}},
        {"asked again before the hold ends", ask, 10'500'000, {95, 237}},
        {"the hold ends", [] {}, 12'000'000, {4, 12}},
        {"asked once more", ask, 12'100'000, {1, 3}},
        {"stopped by the editor",
         [&] {
             console.receive(NS_Sysex::buildMeterStop(message, 0), message);
             console.receive(NS_Sysex::buildClockRequest(message, 0, NS_Sysex::ClockRequest{false}), message);
         },
         13'000'000,
         {0, 0}},
    };
    for (const Phase& phase : kPhases) {
        SCOPED_TRACE(phase.what);
        phase.action();
        EXPECT_EQ(runUntil(phase.until), phase.counts);
    }
    EXPECT_EQ(console.ignoredCount(), 0);
}

TEST_F(ConsoleEmulatorTest, AssemblesTheBulkBlocksItReceives)
{
    // The current automix, compressed as the editor sends it: three blocks.
    CAutomixLibrary library;
    const std::vector<uint8_t> image = compressedTake(library, noisyAutomixTake(6800));
    const auto blocks = blocksOf('a', 256, image);
    ASSERT_EQ(blocks.size(), 3u);
    // A duplicate and a block out of order are dropped; the item completes in order.
    for (size_t k : {size_t(0), size_t(2), size_t(1), size_t(1), size_t(2)})
        console.receive(static_cast<int>(blocks[k].size()), blocks[k].data());
    EXPECT_EQ(console.bulkItem('a', 256), image);
    EXPECT_EQ(console.bulkItemsReceived(), 1);

    // Blocks that carry another model's tag are not taken.
    NS_Sysex::ModelTag foreign = NS_Sysex::kModelTag;
    foreign[0] = 'Z';
    for (const auto& block : blocksOf('E', 70, pattern(100), foreign))
        console.receive(static_cast<int>(block.size()), block.data());
    EXPECT_FALSE(console.bulkItem('E', 70).has_value());

    // An empty item empties the console's item.
    for (const auto& block : blocksOf('a', 256, {}))
        console.receive(static_cast<int>(block.size()), block.data());
    EXPECT_FALSE(console.bulkItem('a', 256).has_value());
    EXPECT_EQ(console.bulkItemsReceived(), 2);
    EXPECT_TRUE(out.messages.empty());
}

// The answer to one bulk request, assembled from its blocks.
std::vector<uint8_t> answerTo(CConsoleEmulator& console, Recorder& out, char type, int wireItem)
{
    uint8_t request[NS_Sysex::kSysexShortCapacity];
    console.receive(NS_Sysex::buildBulkRequest(request, 0, NS_Sysex::BulkRequest{type, wireItem}), request);
    std::vector<uint8_t> item;
    for (const std::string& text : out.take()) {
        const std::vector<uint8_t> message = bytes(text);
        NS_Sysex::BulkBlock block;
        if (!NS_Sysex::readBulkBlock(message.data(), static_cast<int>(message.size()), block))
            continue;
        std::vector<uint8_t> raw(block.packedData.size());
        raw.resize(size_t(NS_Sysex::unpack7bit(block.packedData.data(), int(raw.size()), raw.data())));
        item.insert(item.end(), raw.begin(), raw.end());
    }
    return item;
}

void sendItem(CConsoleEmulator& console, char type, int wireItem, const std::vector<uint8_t>& item)
{
    for (const auto& block : blocksOf(type, wireItem, item))
        console.receive(static_cast<int>(block.size()), block.data());
}

// Scenes travel in the scene memory's stored form, the current one too, both ways; the undo of
// the console stays its own when the editor sends its current scene.
TEST_F(ConsoleEmulatorTest, HoldsScenesInTheirStoredFormBothWays)
{
    std::vector<uint8_t> stored;
    std::array<int32_t, 2> undo{};
    console.withMemory([&](CMixerMemory& memory) {
        auto* scenes = dynamic_cast<CSceneMemory*>(memory.sceneMemory());
        ASSERT_NE(scenes, nullptr);
        stored.resize(2 * scenes->itemSize());
        uint32_t length = uint32_t(stored.size());
        ASSERT_EQ(scenes->readCurrentCompressed(0, 0, stored.data(), length), kStatusOk);
        stored.resize(length);
        const CElement* backup = memory.element(kBackupMemoryScene);
        undo = {backup->getValue(0, BackupMemoryParam::kUndoKind), backup->getValue(0, BackupMemoryParam::kUndoNum)};
    });
    ASSERT_LT(stored.size(), size_t(kSceneImageBytes)) << "compressed";
    EXPECT_EQ(answerTo(console, out, 'm', 256), stored);
    EXPECT_EQ(console.bulkItem('m', 256), stored);

    // The same scene with fader 3 moved, as the editor sends it.
    console.withMemory([&](CMixerMemory& memory) {
        memory.element(kInputFader)->setValue(3, 0, 700, kFlagsAll);
        auto* scenes = dynamic_cast<CSceneMemory*>(memory.sceneMemory());
        stored.resize(2 * scenes->itemSize());
        uint32_t length = uint32_t(stored.size());
        ASSERT_EQ(scenes->readCurrentCompressed(0, 0, stored.data(), length), kStatusOk);
        stored.resize(length);
        memory.element(kInputFader)->setValue(3, 0, 100, kFlagsAll);
    });
    sendItem(console, 'm', 256, stored);
    EXPECT_EQ(console.value(kInputFader, 0, 3), 700);
    EXPECT_EQ(console.value(kBackupMemoryScene, BackupMemoryParam::kUndoKind, 0), undo[0]);
    EXPECT_EQ(console.value(kBackupMemoryScene, BackupMemoryParam::kUndoNum, 0), undo[1]);
    EXPECT_EQ(console.bulkItem('m', 256), stored);

    // Into a slot (item 5 travels as 4) and back out.
    sendItem(console, 'm', 4, stored);
    EXPECT_EQ(answerTo(console, out, 'm', 4), stored);
    // A stored scene cut short is refused and the slot keeps its scene; nothing is reported.
    std::vector<uint8_t> cut(stored.begin(), stored.end() - 40);
    sendItem(console, 'm', 4, cut);
    EXPECT_EQ(console.bulkItemsRefused(), 1);
    EXPECT_EQ(console.bulkItem('m', 4), stored);
    EXPECT_TRUE(out.messages.empty());
}

// Switched off and on again, the console holds what it starts with: every cell, the scenes, the
// library slots, the automix memories and both order tables. It says nothing of it, and its
// reports start from there: a change at its surface reports what it does at a console just
// started.
TEST_F(ConsoleEmulatorTest, APowerCycleBringsBackWhatTheConsoleStartsWith)
{
    CConsoleEmulator fresh{clock};
    Recorder freshOut;
    fresh.setOutput(&freshOut);
    fresh.setHeartbeatPeriod(0);
    console.withStores(fillConsoleLibraries);
    ASSERT_EQ(console.setValueAtConsole(kInputFader, 0, 3, 700), kStatusOk);
    ASSERT_NE(console.orderTable(NS_Sysex::kOrderTableScene), fresh.orderTable(NS_Sysex::kOrderTableScene));
    out.take();
    // A report still on a MIDI wire, and the transport running, when it is switched off.
    console.setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    ASSERT_EQ(console.setValueAtConsole(kInputFader, 0, 4, 600), kStatusOk);
    console.locateTransport(3'600'000'000);
    console.startTransport();
    ASSERT_TRUE(out.messages.empty());

    console.powerCycle();
    clock.advance(1'000'000);
    console.poll();
    console.setWireRate(0);
    EXPECT_TRUE(out.messages.empty()) << "what waited on its wire went with it";
    EXPECT_FALSE(console.transportRunning());
    EXPECT_EQ(console.transportPosition(), 0);
    int cellsApart = 0;
    console.withMemory([&](CMixerMemory& memory) {
        for (uint32_t e = 0; e < memory.elementCount(); ++e) {
            const CElement* element = memory.element(e);
            for (uint32_t c = 0; element && c < element->channelCount(); ++c)
                for (uint32_t p = 0; p < element->paramCount(); ++p)
                    cellsApart += element->getValue(c, p) == fresh.value(e, p, c) ? 0 : 1;
        }
    });
    EXPECT_EQ(cellsApart, 0);
    for (const int table : {NS_Sysex::kOrderTableScene, NS_Sysex::kOrderTableAutomix})
        EXPECT_EQ(console.orderTable(table), fresh.orderTable(table)) << "table " << table;
    struct Item
    {
        char type;
        int wireItem;
    };
    // The current scene, scene 3, the undo slot, a channel library slot, an automix memory.
    for (const Item& item : {Item{'m', 256}, Item{'m', 2}, Item{'m', 0}, Item{'H', 5}, Item{'a', 0}}) {
        SCOPED_TRACE(testing::Message() << item.type << " " << item.wireItem);
        EXPECT_EQ(answerTo(console, out, item.type, item.wireItem),
                  answerTo(fresh, freshOut, item.type, item.wireItem));
    }
    ASSERT_EQ(console.setValueAtConsole(kInputFader, 0, 3, 700), kStatusOk);
    ASSERT_EQ(fresh.setValueAtConsole(kInputFader, 0, 3, 700), kStatusOk);
    const Messages reports = out.take();
    EXPECT_EQ(reports, freshOut.take());
    EXPECT_LE(reports.size(), 2u) << "the fader, and the scene's edit mark";
}

// Library functions from the editor run on the console's stores; clearing what is empty already
// changes nothing and is no fault.
TEST_F(ConsoleEmulatorTest, RunsTheLibraryFunctionsItReceivesOnItsStores)
{
    CAutomixLibrary library;
    const std::vector<uint8_t> take = compressedTake(library, automixTake(5000));
    sendItem(console, 'a', 0, take); // automix memory 1
    const auto gateHolds = [&](int slot) {
        bool has = false;
        console.withMemory([&](CMixerMemory& memory) {
            has = dynamic_cast<CLibraryBase*>(memory.library(kLibraryGate))->hasData(uint32_t(slot));
        });
        return has;
    };
    console.withMemory([&](CMixerMemory& memory) {
        ASSERT_EQ(dynamic_cast<CLibraryBase*>(memory.library(kLibraryGate))->store(0, 2, 40, kFlagsAll), kStatusOk);
    });
    ASSERT_TRUE(gateHolds(40));
    ASSERT_EQ(console.bulkItem('a', 0), take);
    const auto run = [&](int code, int library, int item, int target = 0) {
        uint8_t message[NS_Sysex::kSysexShortCapacity];
        const NS_Sysex::LibraryFunction function{code, library, NS_Sysex::libraryItemToWire(library, item), target};
        console.receive(NS_Sysex::buildLibraryFunction(message, 0, function), message);
    };
    run(NS_Sysex::kFunctionProtect, kLibraryAutomix, 1, 1);
    console.withStores([](CMixerMemory&, CAutomixLibrary& automix) { EXPECT_TRUE(automix.isProtected(1)); });
    run(NS_Sysex::kFunctionProtect, kLibraryAutomix, 1, 0);
    run(NS_Sysex::kFunctionClear, kLibraryAutomix, 1);
    run(NS_Sysex::kFunctionClear, kLibraryAutomix, 2); // empty already
    run(NS_Sysex::kFunctionClear, kLibraryGate, 40);
    EXPECT_FALSE(console.bulkItem('a', 0).has_value());
    EXPECT_FALSE(gateHolds(40));
    EXPECT_EQ(console.libraryFunctions().size(), 5u);
    EXPECT_EQ(console.ignoredCount(), 0);
    EXPECT_TRUE(out.messages.empty());
}

// The pair function makes the copy (or the reset) the editor made of its own memory, and the
// console reports none of what it wrote.
TEST_F(ConsoleEmulatorTest, TakesThePairFunctionSilentlyOnEveryPairKindItHas)
{
    struct Case
    {
        const char* what;
        const char* message;
        uint32_t fader;  // the fader element of the kind
        uint32_t spread; // its pan or balance, spread hard left and right by a reset
        uint32_t source;
        uint32_t destination;
        bool reset;
        bool sharesFader; // the pairing copies or resets the fader (a stereo pair only spreads)
    };
    const Case kCases[] = {
        {"input 1 to input 2", "F0 mk 10 md 7F 11 00 00 00 00 01 F7", kInputFader, kInputChannelPan, 0, 1, false, true},
        {"input 6 to input 5", "F0 mk 10 md 7F 11 00 00 05 00 04 F7", kInputFader, kInputChannelPan, 5, 4, false, true},
        {"inputs 15 and 16 reset", "F0 mk 10 md 7F 11 01 00 0E 00 0F F7", kInputFader, kInputChannelPan, 14, 15, true,
         true},
        {"bus 1 to bus 2", "F0 mk 10 md 7F 11 00 01 00 01 01 F7", kBusFader, kBusBalance, 0, 1, false, true},
        {"AUX 1 to AUX 2", "F0 mk 10 md 7F 11 00 02 00 02 01 F7", kAUXFader, kAUXBalance, 0, 1, false, true},
        {"stereo reset", "F0 mk 10 md 7F 11 01 04 00 04 01 F7", kStereoFader, kStereoBalance, 0, 1, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The two channels start apart: faders, pans, and for the inputs an EQ gain.
        console.withMemory([&](CMixerMemory& memory) {
            memory.element(c.fader)->setValueCore(c.source, FaderParam::kFader, 700, kFlagsAll);
            memory.element(c.fader)->setValueCore(c.destination, FaderParam::kFader, 100, kFlagsAll);
            memory.element(c.spread)->setValueCore(c.source, 0, 20, kFlagsAll);
            memory.element(kInputEQ)->setValueCore(c.source, EqParam::kEQLowG, 40, kFlagsAll);
        });
        receive(c.message);
        int32_t defaultFader = 0;
        int32_t left = 0;
        int32_t right = 0;
        console.withMemory([&](CMixerMemory& memory) {
            defaultFader = memory.element(c.fader)->defaultValue(FaderParam::kFader);
            left = memory.element(c.spread)->minValue(0);
            right = memory.element(c.spread)->maxValue(0);
        });
        const int32_t fader = !c.sharesFader ? 700 : c.reset ? defaultFader : 700;
        EXPECT_EQ(console.value(c.fader, FaderParam::kFader, c.source), fader);
        EXPECT_EQ(console.value(c.fader, FaderParam::kFader, c.destination), c.sharesFader ? fader : 100);
        if (c.reset) {
            EXPECT_EQ(console.value(c.spread, 0, std::min(c.source, c.destination)), left);
            EXPECT_EQ(console.value(c.spread, 0, std::max(c.source, c.destination)), right);
        } else {
            // The pan is each channel's own.
            EXPECT_EQ(console.value(c.spread, 0, c.destination), 0);
        }
        if (c.fader == kInputFader && !c.reset)
            EXPECT_EQ(console.value(kInputEQ, EqParam::kEQLowG, c.destination), 40);
        EXPECT_EQ(out.take(), Messages{});
    }
    EXPECT_EQ(console.ignoredCount(), 0);
    EXPECT_EQ(console.pairFunctions().size(), std::size(kCases));

    // What the console has no pair for, it refuses aloud and leaves as it was: matrices (this
    // console has none), channels past the kind's last, two channels that are not one pair, two
    // kinds, a number past the last base.
    const char* const kRefused[] = {
        "F0 mk 10 md 7F 11 00 03 00 03 01 F7", // matrix 1 to matrix 2
        "F0 mk 10 md 7F 11 00 00 30 00 31 F7", // inputs 49 and 50
        "F0 mk 10 md 7F 11 00 01 08 01 09 F7", // buses 9 and 10
        "F0 mk 10 md 7F 11 00 00 00 00 02 F7", // input 1 to input 3
        "F0 mk 10 md 7F 11 00 00 01 00 02 F7", // input 2 to input 3
        "F0 mk 10 md 7F 11 00 00 03 00 03 F7", // input 4 to itself
        "F0 mk 10 md 7F 11 00 00 00 01 01 F7", // input 1 to bus 2
        "F0 mk 10 md 7F 11 00 05 00 05 01 F7", // past the stereo block
    };
    console.withMemory([](CMixerMemory& memory) {
        memory.element(kInputFader)->setValueCore(0, FaderParam::kFader, 300, kFlagsAll);
        memory.element(kInputFader)->setValueCore(2, FaderParam::kFader, 900, kFlagsAll);
    });
    for (const char* message : kRefused)
        receive(message);
    EXPECT_EQ(console.ignoredCount(), int(std::size(kRefused)));
    EXPECT_EQ(console.value(kInputFader, FaderParam::kFader, 2), 900);
    EXPECT_EQ(console.value(kInputFader, FaderParam::kFader, 1), 700);
    EXPECT_EQ(console.pairFunctions().size(), std::size(kCases));
    EXPECT_EQ(out.take(), Messages{});
}

TEST_F(ConsoleEmulatorTest, RecordsTheLibraryFunctionsItReceives)
{
    NS_Sysex::LibraryFunction store{NS_Sysex::kFunctionStore, 2, 4, 5};
    NS_Sysex::LibraryFunction title{NS_Sysex::kFunctionTitle, 1, 9};
    std::copy_n("Vocal Booth     ", 16, title.title.begin());
    for (const auto& function : {store, title}) {
        uint8_t message[NS_Sysex::kSysexShortCapacity];
        console.receive(NS_Sysex::buildLibraryFunction(message, 0, function), message);
    }
    EXPECT_EQ(console.libraryFunctions(), (std::vector<NS_Sysex::LibraryFunction>{store, title}));
    EXPECT_EQ(console.ignoredCount(), 0);
}

} // namespace
