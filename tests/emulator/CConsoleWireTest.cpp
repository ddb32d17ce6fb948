/*
 * Tests a simulated byte wire that carries messages to an output, driven entirely by timestamps
 * passed in microseconds, so no test sleeps. Messages go in through send, and come out through the
 * recorder either during send, when the wire has no rate limit, or during advance, once the given
 * time reaches their due time. Faults are armed before sending and are used up by the messages
 * that follow. Expected and actual traffic is compared as hex text, which makes order and content
 * visible in one assertion.
 */
#include "emulator/CConsoleWire.h"

#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Recorder final : IConsoleOutput
{
    std::vector<std::string> messages;
    // Turns the bytes into text during the call, so nothing recorded depends on the message
    // pointer afterwards.
    void deliver(int length, const uint8_t* message) override
    {
        messages.push_back(hex(message, static_cast<size_t>(length)));
    }
};

// kA is 7 bytes long and kB and kC are 14 each; the expected times and fault positions below
// depend on these lengths. The spacing and upper case must match what hex produces, since the
// strings are also the expected values.
const char* const kA = "F0 3B 10 73 0C 7F F7";
const char* const kB = "F0 3B 10 73 7F 01 1C 00 00 00 00 03 7F F7";
const char* const kC = "F0 3B 10 73 7F 01 1C 00 01 00 00 00 05 F7";

class ConsoleWireTest : public ::testing::Test
{
protected:
    void SetUp() override { wire.setOutput(&out); }
    void sendAll(int64_t now)
    {
        for (const char* m : {kA, kB, kC})
            wire.send(bytes(m), now);
    }
    // Declared before the wire, so it is destroyed after it and the pointer given to setOutput
    // stays valid for the wire's whole life.
    Recorder out;
    CConsoleWire wire;
};

TEST(ConsoleWireTransfer, TimeOnTheWireIsRoundedUpFromTheByteRate)
{
    struct Case
    {
        int bytes;
        int rate;
        int64_t micros;
    };
    // At 3125 bytes per second a byte takes 320 microseconds, so 14 bytes take 4480. One byte at
    // rate 3 takes 333333.3 and must round up to 333334. A rate of 0 means no limit and costs no
    // time.
    const Case kCases[] = {
        {14, CConsoleWire::kDinMidiBytesPerSecond, 4480},
        {7, CConsoleWire::kDinMidiBytesPerSecond, 2240},
        {1, CConsoleWire::kDinMidiBytesPerSecond, 320},
        {3511 + 27, CConsoleWire::kDinMidiBytesPerSecond, 1132160},
        {1, 3, 333334},
        {14, 0, 0},
        {0, 3125, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes at " << c.rate);
        EXPECT_EQ(CConsoleWire::transferMicros(c.bytes, c.rate), c.micros);
    }
}

TEST_F(ConsoleWireTest, UnlimitedWireDeliversAtOnceInOrder)
{
    sendAll(0);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kA, kB, kC}));
    EXPECT_EQ(wire.waitingCount(), 0);
    // -1 means that no delivery is scheduled.
    EXPECT_EQ(wire.nextDueMicros(), -1);
}

TEST_F(ConsoleWireTest, LimitedWireDeliversEachMessageWhenItsLastByteHasArrived)
{
    wire.setRate(CConsoleWire::kDinMidiBytesPerSecond);
    wire.send(bytes(kB), 1000);
    wire.send(bytes(kC), 1000);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(wire.nextDueMicros(), 1000 + 4480);
    wire.advance(1000 + 4479);
    EXPECT_TRUE(out.messages.empty());
    wire.advance(1000 + 4480);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kB}));
    // kC was sent at the same moment as kB but has to queue behind it, so it is due at 1000 + 4480
    // + 4480 = 9960.
    wire.advance(1000 + 2 * 4480 - 1);
    EXPECT_EQ(out.messages.size(), 1u);
    wire.advance(1000 + 2 * 4480);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kB, kC}));

    // An idle wire starts the next message when it is sent, not when the last one ended.
    wire.send(bytes(kA), 100000);
    wire.advance(100000 + 2239);
    EXPECT_EQ(out.messages.size(), 2u);
    wire.advance(100000 + 2240);
    EXPECT_EQ(out.messages.back(), kA);
}

TEST_F(ConsoleWireTest, EachFaultAltersOnlyTheMessageItWasAskedFor)
{
    struct Case
    {
        const char* name;
        std::function<void(CConsoleWire&)> arm;
        std::vector<std::string> delivered;
    };
    // Negative positions count from the end, so -2 is the byte before F7. Corrupting XORs the byte
    // with the mask: 7F with 01 gives 7E. Position 7 is past the last byte of kA and leaves it
    // unchanged, even for an insert.
    const Case kCases[] = {
        {"drop", [](CConsoleWire& w) { w.dropNext(1); }, {kB, kC}},
        {"drop two", [](CConsoleWire& w) { w.dropNext(2); }, {kC}},
        {"corrupt last data byte",
         [](CConsoleWire& w) { w.corruptNext(1, -2, 0x01); },
         {"F0 3B 10 73 0C 7E F7", kB, kC}},
        {"corrupt from the start",
         [](CConsoleWire& w) { w.corruptNext(1, 2, 0x0F); },
         {"F0 3B 1F 73 0C 7F F7", kB, kC}},
        {"corrupt outside", [](CConsoleWire& w) { w.corruptNext(1, 7, 0xFF); }, {kA, kB, kC}},
        {"a clock byte before F7",
         [](CConsoleWire& w) { w.insertNext(1, -1, 0xF8); },
         {"F0 3B 10 73 0C 7F F8 F7", kB, kC}},
        {"insert outside", [](CConsoleWire& w) { w.insertNext(1, 7, 0xF8); }, {kA, kB, kC}},
        {"truncate", [](CConsoleWire& w) { w.truncateNext(1, 3); }, {"F0 3B 10", kB, kC}},
        {"truncate to nothing", [](CConsoleWire& w) { w.truncateNext(1, 0); }, {"", kB, kC}},
        {"reorder", [](CConsoleWire& w) { w.reorderNext(); }, {kB, kA, kC}},
        {"drop then corrupt",
         [](CConsoleWire& w) {
             // The dropped kA uses up only the drop, so the corruption falls on kB, whose byte 5
             // goes from 01 to 00.
             w.dropNext(1);
             w.corruptNext(1, 5, 0x01);
         },
         {"F0 3B 10 73 7F 00 1C 00 00 00 00 03 7F F7", kC}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        CConsoleWire faulty;
        faulty.setOutput(&recorder);
        c.arm(faulty);
        for (const char* m : {kA, kB, kC})
            faulty.send(bytes(m), 0);
        EXPECT_EQ(recorder.messages, c.delivered);
        // A fault is spent even when its position lies outside the message and nothing changes.
        EXPECT_EQ(faulty.pendingFaults(), 0);
    }
}

TEST_F(ConsoleWireTest, DelayedMessageLeavesLaterAndIsOvertaken)
{
    wire.delayNext(1, 5000);
    sendAll(0);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kB, kC}));
    EXPECT_EQ(wire.nextDueMicros(), 5000);
    wire.advance(4999);
    EXPECT_EQ(out.messages.size(), 2u);
    wire.advance(5000);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kB, kC, kA}));
}

TEST_F(ConsoleWireTest, DelayedMessageTakesTheLimitedWireWhenItIsReady)
{
    wire.setRate(CConsoleWire::kDinMidiBytesPerSecond);
    wire.delayNext(1, 1000);
    wire.send(bytes(kA), 0); // ready at 1000, arrives at 1000 + 2240
    wire.send(bytes(kB), 0); // on the wire at once, arrives at 4480
    // kB holds the wire until 4480, so kA, though ready at 1000, has to wait and arrives at 4480 +
    // 2240 = 6720.
    wire.advance(3239);
    EXPECT_TRUE(out.messages.empty());
    wire.advance(4480);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kB}));
    wire.advance(4480 + 2240);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kB, kA}));
}

TEST_F(ConsoleWireTest, SilentWireSendsNothingAndKeepsItsFaultsForLater)
{
    wire.dropNext(1);
    wire.setSilent(true);
    sendAll(0);
    EXPECT_TRUE(out.messages.empty());
    // Messages sent while silent are lost and do not use up the drop, which then hits the first kA
    // sent after the wire is back.
    EXPECT_EQ(wire.pendingFaults(), 1);
    wire.setSilent(false);
    sendAll(0);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kB, kC}));
}

TEST_F(ConsoleWireTest, HeldMessageWaitsForTheNextOne)
{
    wire.reorderNext();
    wire.send(bytes(kA), 0);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(wire.waitingCount(), 1);
    // The held message counts as waiting but has no due time, because the next send releases it,
    // not the clock.
    EXPECT_EQ(wire.nextDueMicros(), -1);
    wire.send(bytes(kC), 10);
    EXPECT_EQ(out.messages, (std::vector<std::string>{kC, kA}));
}

} // namespace
