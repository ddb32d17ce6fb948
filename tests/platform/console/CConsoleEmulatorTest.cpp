#include "platform/console/CConsoleEmulator.h"

#include "memory/api/HexBytes.h"
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

std::string wire(const char* text)
{
    return hex(bytes(text));
}

// The console's rule for a stereo fader: the partner channel follows.
bool mirrorStereoFader(CElement* const* elements, ChangeRef& change, uint32_t flags)
{
    elements[change.element]->setDirect(uint32_t(change.element), uint32_t(change.channel ^ 1), uint32_t(change.param),
        change.value, flags & ~kFlagTransmit);
    return true;
}

class ConsoleEmulatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        console.setOutput(&out);
        console.setHeartbeatPeriod(0);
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
}

TEST_F(ConsoleEmulatorTest, IgnoresWhatIsNotForIt)
{
    const char* const kIgnored[] = {
        "F0 mk 11 md 7F 01 1C 00 05 00 00 06 37 F7", // device 1
        "F0 mk 10 md 7F 01 1C 00 05 00 00 06 37", // no F7
        "F0 mk 10 md 7F 01 1C 00 05 00 00 86 37 F7", // a status byte inside
        "F0 mk 10 md 7F 01 1C 00 05 00 06 37 F7", // three value bytes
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
    EXPECT_EQ(out.take(), (Messages{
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

TEST_F(ConsoleEmulatorTest, ChangesReceivedRunTheConsolesRulesWithoutEcho)
{
    console.withMemory([](CMixerMemory& memory) { memory.element(kStereoFader)->setLinkRule(mirrorStereoFader); });
    receive("F0 mk 10 md 7F 01 4F 00 01 00 00 00 64 F7");
    EXPECT_EQ(console.value(kStereoFader, 0, 0), 100);
    EXPECT_TRUE(out.messages.empty());
}

TEST_F(ConsoleEmulatorTest, MisbehavesOnRequest)
{
    const char* const kRequestA = "F0 mk 30 md 7F 01 1C 00 05 F7";
    const char* const kRequestB = "F0 mk 30 md 7F 01 1C 00 06 F7";
    const std::string answerA = wire("F0 mk 10 md 7F 01 1C 00 05 00 00 00 00 F7");
    const std::string answerB = wire("F0 mk 10 md 7F 01 1C 00 06 00 00 00 00 F7");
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
        {"corrupt", [](CConsoleEmulator& c) { c.corruptNext(1); }, {wire("F0 mk 10 md 7F 01 1C 00 05 00 00 00 01 F7"), answerB}, {}},
        {"truncate", [](CConsoleEmulator& c) { c.truncateNext(1, 9); }, {wire("F0 mk 10 md 7F 01 1C 00 05"), answerB}, {}},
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

} // namespace
