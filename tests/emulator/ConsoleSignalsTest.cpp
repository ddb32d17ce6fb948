// What the console emulator's meters and clock report: gain reduction at rest, the moving meter
// signal a user sees, and the transport that runs the time code.

#include "emulator/CConsoleEmulator.h"

#include "memory/model/CElement.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Checks the meter values and time code the emulator sends, by feeding it request messages and
// decoding its replies. The fixture wires a hand-moved clock and the output below to one emulator;
// its helpers clear the output, send a request, poll once, stop the reports and parse what was
// delivered. Tests change memory cells, meter levels or the transport, advance the clock, then ask
// again. Since time moves only when a test advances it, the expected values are exact.
struct Collector final : IConsoleOutput
{
    std::vector<std::vector<uint8_t>> messages;
    void deliver(int length, const uint8_t* message) override { messages.emplace_back(message, message + length); }
};

// A meter request names a group first and then a point within it; the constants ending in Group
// are the former, the others the latter.
constexpr int kInputMeterGroup = 0;
constexpr int kInputLevel = 0;
constexpr int kInputCompGR = 3;
constexpr int kInputGateGR = 5;
constexpr int kBusMeterGroup = 1;
constexpr int kEffectMeterGroup = 6;
constexpr int kEffectGR1 = 16;
// A pair of 7-bit bytes makes one value: 0x3F << 7 | 0x7F = 8064 + 127 = 8191. Reduction counts
// down from here, so a smaller value means more reduction.
constexpr int kNoReduction = 8191; // 3F 7F
// The manual clock and the transport position both count in microseconds.
constexpr int64_t kSecond = 1'000'000;

class ConsoleSignalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        console.setOutput(&out);
        console.setHeartbeatPeriod(0);
    }
    // The values of one meter block as the console reports it now.
    std::vector<int> meterBlock(int group, int point, int first, int count)
    {
        // Replies to earlier requests must go, or their values would be mixed into this block.
        out.messages.clear();
        uint8_t message[NS_Sysex::kSysexShortCapacity];
        console.receive(NS_Sysex::buildMeterRequest(message, 0, NS_Sysex::MeterRequest{group, point, first, count}),
                        message);
        console.poll();
        // Ends the reports, so a later poll for another block or for the clock does not also bring
        // this one. The buffer can be reused because the request has already been received.
        console.receive(NS_Sysex::buildMeterStop(message, 0), message);
        std::vector<int> values;
        for (const auto& m : out.messages) {
            const auto parsed = NS_Sysex::parseSysex(m.data(), int(m.size()), 0);
            // Other kinds of message are skipped. Values from several meter messages are joined in
            // order of arrival, high byte first in each pair; a byte left without a partner is
            // ignored.
            if (const auto* data = std::get_if<NS_Sysex::MeterData>(&parsed))
                for (size_t k = 0; k + 1 < data->pairs.size(); k += 2)
                    values.push_back(data->pairs[k] << 7 | data->pairs[k + 1]);
        }
        return values;
    }
    // The time the clock data carry now; flag set: none.
    NS_Sysex::ClockData clockNow()
    {
        out.messages.clear();
        uint8_t message[NS_Sysex::kSysexShortCapacity];
        console.receive(NS_Sysex::buildClockRequest(message, 0, NS_Sysex::ClockRequest{true}), message);
        console.poll();
        console.receive(NS_Sysex::buildClockRequest(message, 0, NS_Sysex::ClockRequest{false}), message);
        for (const auto& m : out.messages) {
            const auto parsed = NS_Sysex::parseSysex(m.data(), int(m.size()), 0);
            if (const auto* data = std::get_if<NS_Sysex::ClockData>(&parsed))
                return *data;
        }
        // Without this, a missing reply would pass for a default time; the failure is recorded and
        // the test runs on.
        ADD_FAILURE() << "no clock data";
        return {};
    }
    void setCell(uint32_t element, uint32_t param, uint32_t channel, int32_t value)
    {
        // The core call takes the channel before the parameter, the reverse of this helper's
        // order.
        console.withMemory([&](CMixerMemory& memory) { memory.element(element)->setValueCore(channel, param, value, kFlagsAll); });
    }

    // Must stay declared before the console, which is constructed from it; members are initialised
    // in declaration order.
    CManualConsoleClock clock;
    CConsoleEmulator console{clock};
    Collector out;
};

TEST_F(ConsoleSignalsTest, ReductionMetersRestAtNoReductionUntilALevelIsSet)
{
    struct Case
    {
        const char* what;
        int group, point, count, rest;
    };
    const Case kCases[] = {
        {"input levels are silent", kInputMeterGroup, kInputLevel, 16, 0},
        {"input gate reduction", kInputMeterGroup, kInputGateGR, 16, kNoReduction},
        {"input compressor reduction", kInputMeterGroup, kInputCompGR, 16, kNoReduction},
        {"bus compressor reduction", kBusMeterGroup, 3, 8, kNoReduction},
        {"effect reduction", kEffectMeterGroup, kEffectGR1, 4, kNoReduction},
        {"effect outputs are silent", kEffectMeterGroup, 0, 4, 0},
    };
    setCell(kInputGate, GateParam::kGateOn, 0, 1); // a gate on with nothing playing reduces nothing
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Comparing whole vectors also checks the number of values. The round brackets matter:
        // they make count copies of the resting value.
        EXPECT_EQ(meterBlock(c.group, c.point, 0, c.count), std::vector<int>(size_t(c.count), c.rest));
    }
    // Only channel 2 is set, to 26 * 128 + 3 = 3331; its neighbours must keep their resting value.
    console.setMeterLevel(kInputMeterGroup, kInputGateGR, 2, 0x1A, 0x03);
    EXPECT_EQ(meterBlock(kInputMeterGroup, kInputGateGR, 0, 4), (std::vector<int>{kNoReduction, kNoReduction, 0x1A << 7 | 3, kNoReduction}));
}

TEST_F(ConsoleSignalsTest, TheMovingSignalSwellsOnEveryChannelAndGatesOnlyWhereTheGateIsOn)
{
    console.setMeterSignal(CConsoleEmulator::MeterSignal::kMoving);
    setCell(kInputGate, GateParam::kGateOn, 0, 1);
    setCell(kInputComp, CompParam::kCompOn, 1, 1);
    console.setMeterLevel(kInputMeterGroup, kInputLevel, 5, 0, 0x10); // a level set stays
    // Sets keep distinct values only, so their size tells how much a meter moved.
    std::vector<std::set<int>> levels(16);
    std::set<int> gate0, gate2, comp1, comp2;
    // Forty readings 100 ms apart, from 0 to 3.9 s. The three blocks of a step share one instant,
    // as the clock advances only at its end.
    for (int step = 0; step < 40; ++step) {
        const std::vector<int> level = meterBlock(kInputMeterGroup, kInputLevel, 0, 16);
        const std::vector<int> gate = meterBlock(kInputMeterGroup, kInputGateGR, 0, 16);
        const std::vector<int> comp = meterBlock(kInputMeterGroup, kInputCompGR, 0, 16);
        ASSERT_EQ(level.size(), 16u);
        for (size_t k = 0; k < 16; ++k) {
            levels[k].insert(level[k]);
            // Below full scale, and no more reduction than fills a reduction meter.
            EXPECT_LT(level[k], 4095);
            // 3331 is 0x1A << 7 | 3, the lowest value allowed here, as lower means more reduction.
            EXPECT_GE(gate[k], 3331);
            EXPECT_GE(comp[k], 3331);
        }
        gate0.insert(gate[0]);
        gate2.insert(gate[2]);
        comp1.insert(comp[1]);
        comp2.insert(comp[2]);
        clock.advance(100'000);
    }
    for (size_t k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        if (k == 5)
            EXPECT_EQ(levels[k], std::set<int>{0x10});
        else
            EXPECT_GT(levels[k].size(), 10u) << "the level moves";
    }
    EXPECT_GT(gate0.size(), 5u) << "the gate that is on reduces, and its reduction moves";
    EXPECT_TRUE(gate0.count(kNoReduction)) << "and opens while the signal is high";
    EXPECT_GT(comp1.size(), 5u);
    // Channel 2 has neither gate nor compressor switched on, so both meters must stay at rest
    // throughout the moving signal.
    EXPECT_EQ(gate2, std::set<int>{kNoReduction});
    EXPECT_EQ(comp2, std::set<int>{kNoReduction});

    console.setMeterSignal(CConsoleEmulator::MeterSignal::kStill);
    EXPECT_EQ(meterBlock(kInputMeterGroup, kInputLevel, 0, 2), (std::vector<int>{0, 0}));
}

TEST_F(ConsoleSignalsTest, TheTransportRunsTheTimeCodeAtTheConsolesFrameRate)
{
    using Time = std::array<uint8_t, 4>;
    EXPECT_EQ(clockNow().time, (Time{0, 0, 0, 0}));
    console.startTransport();
    EXPECT_TRUE(console.transportRunning());
    // 61.5 s is 1 min 1 s and half a second, which is 15 frames at 30 a second.
    clock.advance(61 * kSecond + 500'000);
    EXPECT_EQ(clockNow().time, (Time{0, 1, 1, 15})) << "30 frames a second";
    // The position stays the same and only its division into frames changes: 0.5 * 25 = 12.5, cut
    // to 12.
    setCell(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, TimeReferenceParam::kFrames25);
    EXPECT_EQ(clockNow().time, (Time{0, 1, 1, 12})) << "25 frames a second";
    console.stopTransport();
    EXPECT_FALSE(console.transportRunning());
    clock.advance(5 * kSecond);
    EXPECT_EQ(clockNow().time, (Time{0, 1, 1, 12})) << "a stopped transport holds its time";
    EXPECT_EQ(console.transportPosition(), 61 * kSecond + 500'000);

    // Located while stopped: 3723.4 s is 1 h 2 min 3 s, and 0.4 * 25 gives frame 10.
    console.locateTransport((3600 + 2 * 60 + 3) * kSecond + 400'000);
    EXPECT_EQ(clockNow().time, (Time{1, 2, 3, 10}));
    console.startTransport();
    clock.advance(kSecond);
    EXPECT_EQ(clockNow().time, (Time{1, 2, 4, 10}));
    console.locateTransport(0);
    clock.advance(2 * kSecond);
    EXPECT_EQ(clockNow().time, (Time{0, 0, 2, 0})) << "located while running, it runs on from there";

    // The transport still runs, from 40 ms before midnight; 80 ms later it is 40 ms past, one
    // frame at 25 a second.
    console.locateTransport(24 * 3600 * kSecond - 40'000);
    clock.advance(80'000);
    EXPECT_EQ(clockNow().time, (Time{0, 0, 0, 1})) << "the day wraps";

    // Setting no time also stops the running transport, and the clock data then carry the flag for
    // none.
    console.setClockTime(std::nullopt);
    EXPECT_FALSE(console.transportRunning());
    EXPECT_EQ(clockNow().flag, 1) << "a time set by hand replaces the transport's";
}

} // namespace
