// The meter hub and the console clock: requests as bytes leave the port, meter and clock data
// as the console sends them go through the decoder, and time is a manual clock.

#include "DecoderTestSupport.h"
#include "MeterTestSupport.h"

#include "memory/api/link/CCurrentTime.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/model/ElementIndex.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The three meter points below travel as the point byte of a request, while kPeakHold is the
// parameter index used with the kSetupMeterSetup element.
constexpr int kMeterChannel = 0;
constexpr int kMeterCompOut = 2;
constexpr int kMeterCompGR = 3;
constexpr int kPeakHold = 6;

Bytes meterRequest(int group, int point, int first, int count)
{
    // The buffer starts at the capacity of a short message and is trimmed to the length the
    // builder returns. Without the trim, comparing it with a captured message would also compare
    // the unused tail.
    Bytes message(NS_Sysex::kSysexShortCapacity);
    message.resize(size_t(NS_Sysex::buildMeterRequest(message.data(), 0, {group, point, first, count})));
    return message;
}

Bytes meterStop()
{
    Bytes message(NS_Sysex::kSysexShortCapacity);
    message.resize(size_t(NS_Sysex::buildMeterStop(message.data(), 0)));
    return message;
}

Bytes meterData(int group, int point, int first, const Bytes& pairs)
{
    // Each meter takes two bytes, so the count is half the size of pairs: 32 bytes describe 16
    // meters. The buffer is sized from that count, because a data message has no fixed length.
    Bytes message(size_t(NS_Sysex::meterDataMessageLength(int(pairs.size() / 2))));
    message.resize(
        size_t(NS_Sysex::buildMeterData(message.data(), 0, group, point, first, pairs.data(), int(pairs.size() / 2))));
    return message;
}

Bytes clockData(int flag, std::array<uint8_t, 4> time)
{
    // The four time bytes go out most significant first, as the clock tests read them back, and
    // flag is a separate field that can override them.
    Bytes message(NS_Sysex::kSysexShortCapacity);
    message.resize(size_t(NS_Sysex::buildClockData(message.data(), 0, NS_Sysex::ClockData{flag, time})));
    return message;
}

Bytes clockRequest()
{
    Bytes message(NS_Sysex::kSysexShortCapacity);
    message.resize(size_t(NS_Sysex::buildClockRequest(message.data(), 0, NS_Sysex::ClockRequest{true})));
    return message;
}

// The memory API with its own observer registry, a port that keeps every message and a manual
// clock.
class MeterLink : public ::testing::Test, public ApiFixture
{
protected:
    MeterLink() : ApiFixture(false)
    {
        // The API keeps using this clock by address, so the fixture has to hold it for as long as
        // the API lives.
        api->setApiClock(&clock);
        wire = new CapturePort;
        api->setMidiPort(wire);
    }
    // The clock is a member of this class while api comes from the base, so by default the clock
    // would be destroyed first. Resetting api here ends its life while the clock still exists.
    ~MeterLink() override { api.reset(); }

    void receive(const Bytes& message) { api->receive(int(message.size()), message.data()); }
    TMeterObserverProxy& hub() { return *api->meterHub(); }
    // Lets posted work run, then moves time on.
    void advance(int64_t ms)
    {
        // The first pass runs what was posted at the old time. The second delivers what the move
        // of the clock has made due, so a caller can check results straight after advance().
        QCoreApplication::processEvents();
        clock.advance(ms);
        QCoreApplication::processEvents();
    }

    TManualApiClock clock;
    CapturePort* wire = nullptr;
};

TEST_F(MeterLink, InputsOfOneBlockShareOneRequestWord)
{
    MeterWidget three;
    MeterWidget twelve;
    MeterWidget twenty;
    // The word packs group, point, first channel and count, one byte each. Channels 3 and 12 both
    // round down to block 0 with count 16, giving 00 00 00 10. Channel 20 at point 2 rounds down
    // to 16, giving 00 02 10 10.
    EXPECT_EQ(TMeterObserverProxy::requestWord(kMeterInputRaw, kMeterChannel, 3), 0x00000010);
    EXPECT_EQ(TMeterObserverProxy::requestWord(kMeterInputRaw, kMeterChannel, 12), 0x00000010);
    EXPECT_EQ(TMeterObserverProxy::requestWord(kMeterInputRaw, kMeterCompOut, 20), 0x00021010);

    api->registerMeter(true, &three, kMeterInputRaw, kMeterChannel, 3);
    // Registering the first user of a word sends its request at once, without waiting for the
    // periodic cycle.
    EXPECT_EQ(wire->take(), std::vector<Bytes>{meterRequest(0, 0, 0, 16)});
    api->registerMeter(true, &twelve, kMeterInputRaw, kMeterChannel, 12);
    EXPECT_TRUE(wire->take().empty()) << "the second user of a word asks nothing of its own";
    api->registerMeter(true, &twenty, kMeterInputRaw, kMeterCompOut, 20);
    EXPECT_EQ(wire->take(), std::vector<Bytes>{meterRequest(0, 2, 16, 16)});

    // Every 8 s each word once, in ascending order.
    advance(TMeterObserverProxy::kRequestPeriodMs);
    EXPECT_EQ(wire->take(), (std::vector<Bytes>{meterRequest(0, 0, 0, 16), meterRequest(0, 2, 16, 16)}));
}

TEST_F(MeterLink, MeterDataFillsTheSlotsItNames)
{
    std::array<MeterWidget, 16> inputs;
    for (int c = 0; c < 16; ++c)
        api->registerMeter(true, &inputs[size_t(c)], kMeterInputRaw, kMeterCompOut, 16 + c);
    MeterWidget last;
    api->registerMeter(true, &last, kMeterEffectRaw, 31, 3);
    // The sixteen inputs occupy consecutive slots from 112 to 127, which the loop further down
    // relies on when it reads element(112 + c). Slot 487 is the last one.
    EXPECT_EQ(TMeterObserverProxy::slotOf(kMeterInputRaw, kMeterCompOut, 16), 112);
    EXPECT_EQ(TMeterObserverProxy::slotOf(kMeterEffectRaw, 31, 3), 487);

    Bytes pairs;
    // Every input gets a different first byte, from 1 to 16, so a value written to a neighbouring
    // slot would show.
    for (int c = 0; c < 16; ++c) {
        pairs.push_back(uint8_t(c + 1));
        pairs.push_back(0x10);
    }
    receive(meterData(0, kMeterCompOut, 16, pairs));
    // The second pair would land beyond the last slot.
    receive(meterData(6, 31, 3, Bytes{0x20, 0x01, 0x7F, 0x7F}));
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(hub().element(112 + c)->values(), (std::array<UINT8, 4>{UINT8(c + 1), 0x10, 0, 0})) << c;
    EXPECT_EQ(hub().element(487)->values(), (std::array<UINT8, 4>{0x20, 0x01, 0, 0}));

    // Registering may already have produced updates, so the list is emptied before counting.
    // Received data changes the slot at once but reaches the widget at the next refresh period.
    inputs[0].updates.clear();
    advance(TMeterObserverProxy::kRefreshPeriodMs);
    ASSERT_EQ(inputs[0].updates.size(), 1u);
    EXPECT_EQ(inputs[0].updates[0], (std::array<UINT8, 4>{1, 0x10, 0, 0}));
    // Unchanged since: no update.
    advance(TMeterObserverProxy::kRefreshPeriodMs);
    EXPECT_EQ(inputs[0].updates.size(), 1u);
}

TEST_F(MeterLink, BetweenUpdatesTheHighestValueShowsAndGainReductionTheLowest)
{
    MeterWidget level;
    MeterWidget reduction;
    api->registerMeter(true, &level, kMeterBusRaw, kMeterCompOut, 0);
    api->registerMeter(true, &reduction, kMeterBusRaw, kMeterCompGR, 0);
    // This refresh flushes whatever registration left to deliver, so that the counts below cover
    // the three pairs alone.
    advance(TMeterObserverProxy::kRefreshPeriodMs);
    level.updates.clear();
    reduction.updates.clear();
    // The three pairs arrive within one refresh period and compare by first byte before the
    // second. The level keeps 30 05 although 20 7F has the larger second byte, and the reduction
    // keeps 10 00. A pair is kept whole, never mixed from two messages.
    for (const Bytes& pair : {Bytes{0x10, 0x00}, Bytes{0x30, 0x05}, Bytes{0x20, 0x7F}}) {
        receive(meterData(1, kMeterCompOut, 0, pair));
        receive(meterData(1, kMeterCompGR, 0, pair));
    }
    advance(TMeterObserverProxy::kRefreshPeriodMs);
    ASSERT_EQ(level.updates.size(), 1u);
    ASSERT_EQ(reduction.updates.size(), 1u);
    EXPECT_EQ(level.updates[0], (std::array<UINT8, 4>{0x30, 0x05, 0, 0}));
    EXPECT_EQ(reduction.updates[0], (std::array<UINT8, 4>{0x10, 0x00, 0, 0}));
    // After an update both rest: the level at 00 00, the reduction at its top.
    EXPECT_EQ(hub().element(TMeterObserverProxy::slotOf(kMeterBusRaw, kMeterCompGR, 0))->values(),
              (std::array<UINT8, 4>{0x3F, 0x7F, 0, 0}));
}

TEST_F(MeterLink, PeakHoldKeepsTheHighestValueUntilSwitchedOff)
{
    MeterWidget meter;
    api->registerMeter(true, &meter, kMeterStereoRaw, kMeterCompOut, 1);
    const int slot = TMeterObserverProxy::slotOf(kMeterStereoRaw, kMeterCompOut, 1);
    // With peak hold off the value goes to the current pair, the first two bytes, and the held
    // pair stays at zero.
    receive(meterData(4, kMeterCompOut, 1, Bytes{0x40, 0x00}));
    EXPECT_EQ(hub().element(slot)->values(), (std::array<UINT8, 4>{0x40, 0x00, 0, 0})) << "peak hold is off";

    api->setValue(kSetupMeterSetup, kPeakHold, 0, 1, TMemAPIBasic::allFlagsButTransmit(), 0);
    settle();
    receive(meterData(4, kMeterCompOut, 1, Bytes{0x50, 0x01}));
    // The refresh ends the interval in which 50 01 was the highest current value. Without it the
    // later 20 00 would lose against 50 01 and the current pair would not drop.
    advance(TMeterObserverProxy::kRefreshPeriodMs);
    receive(meterData(4, kMeterCompOut, 1, Bytes{0x20, 0x00}));
    EXPECT_EQ(hub().element(slot)->values(), (std::array<UINT8, 4>{0x20, 0x00, 0x50, 0x01}));

    // Switching off clears the held pair by itself; no further meter data is needed.
    api->setValue(kSetupMeterSetup, kPeakHold, 0, 0, TMemAPIBasic::allFlagsButTransmit(), 0);
    settle();
    EXPECT_EQ(hub().element(slot)->values()[2], 0);
    EXPECT_EQ(hub().element(slot)->values()[3], 0);
}

TEST_F(MeterLink, TheLastUnregisterStopsBothCyclesWithoutAStopMessage)
{
    MeterWidget meter;
    api->registerMeter(true, &meter, kMeterAUXRaw, kMeterChannel, 2);
    EXPECT_EQ(wire->take().size(), 1u);
    EXPECT_TRUE(api->observerRegistry()->hasObserver(kMeterHubKey));
    // The message starts at channel 0 with three pairs, so the registered channel 2 receives 11
    // 22. That value is still waiting for a refresh when the meter is unregistered next.
    receive(meterData(2, kMeterChannel, 0, Bytes{0, 0, 0, 0, 0x11, 0x22}));

    // Removing the only user also removes the hub's key from the registry. The empty capture
    // further down shows that neither a stop message nor a periodic request followed.
    api->registerMeter(false, &meter, kMeterAUXRaw, kMeterChannel, 2);
    EXPECT_FALSE(api->observerRegistry()->hasObserver(kMeterHubKey));
    meter.updates.clear();
    advance(TMeterObserverProxy::kRequestPeriodMs);
    advance(TMeterObserverProxy::kRefreshPeriodMs);
    EXPECT_TRUE(wire->take().empty());
    EXPECT_TRUE(meter.updates.empty());
}

TEST_F(MeterLink, SuspensionStopsTheTrafficOnceAndResumingAsksAgain)
{
    MeterWidget meter;
    api->registerMeter(true, &meter, kMeterInputRaw, kMeterCompGR, 40);
    wire->take();
    // Suspensions nest: the first one sends the stop, the second only deepens the count. It
    // therefore takes two resumes before the request goes out again.
    api->suspendMeters();
    api->suspendMeters();
    EXPECT_EQ(wire->take(), std::vector<Bytes>{meterStop()});
    const int slot = TMeterObserverProxy::slotOf(kMeterInputRaw, 3, 40);
    // Eighteen bytes are nine pairs, covering channels 32 to 40, so the message does reach the
    // registered channel. The slot still reads 3F, the resting value of a gain reduction meter,
    // instead of the 00 that was sent.
    receive(meterData(0, 3, 32, Bytes(18, 0)));
    EXPECT_EQ(hub().element(slot)->values()[0], 0x3F) << "data while suspended is ignored";
    api->resumeMeters();
    EXPECT_TRUE(wire->take().empty());
    api->resumeMeters();
    EXPECT_EQ(wire->take(), std::vector<Bytes>{meterRequest(0, 3, 32, 16)});

    // Disabling and enabling produce the same stop and request as suspending and resuming, here
    // with a single call each way.
    api->setMetersEnabled(false);
    EXPECT_EQ(wire->take(), std::vector<Bytes>{meterStop()});
    api->setMetersEnabled(true);
    EXPECT_EQ(wire->take(), std::vector<Bytes>{meterRequest(0, 3, 32, 16)});
}

TEST_F(MeterLink, ClockBytesReadAsOneBigEndianValueEmittedWhenTheyChange)
{
    ClockReceiver receiver;
    auto* time = new CCurrentTime(api.get(), &receiver, SLOT(changed(int)));
    // Constructing the notifier already asks the console for the time.
    EXPECT_EQ(wire->take(), std::vector<Bytes>{clockRequest()});
    // The bytes 1, 2, 3, 4 make 0x01020304, which is 16909060. The identical second message emits
    // nothing, and flag 1 turns the same bytes into 0, which counts as a change.
    receive(clockData(0, {1, 2, 3, 4}));
    receive(clockData(0, {1, 2, 3, 4}));
    receive(clockData(1, {1, 2, 3, 4}));
    EXPECT_EQ(receiver.values, (std::vector<int>{16909060, 0}));
    EXPECT_EQ(time->clockValue(), 0);
    delete time;
}

TEST_F(MeterLink, TheClockIsAskedForEverySecondWhileSilentAndEvery8sWhileFlowing)
{
    ClockReceiver receiver;
    CCurrentTime time(api.get(), &receiver, SLOT(changed(int)));
    wire->take();
    // No clock data arrives in this loop, so every step of the silent period brings exactly one
    // new request.
    for (int second = 0; second < 3; ++second) {
        advance(CCurrentTime::kSilentRepeatMs);
        EXPECT_EQ(wire->take(), std::vector<Bytes>{clockRequest()}) << second;
    }
    // Data every 40 ms: the next request only once 8 s have passed since the last one.
    int requests = 0;
    // 250 ticks of 40 ms make 10 s, which passes the 8 s mark once and stays short of a second one
    // at 16 s.
    for (int tick = 1; tick <= 250; ++tick) {
        receive(clockData(0, {0, 0, 0, uint8_t(tick % 100)}));
        advance(40);
        requests += int(wire->take().size());
    }
    EXPECT_EQ(requests, 1);
}

// Clock data as the MIDI input delivers it, from another thread: the GUI thread's own tick
// still asks again once 8 s have passed, and keeps quiet before.
TEST_F(MeterLink, ClockDataFromTheInputThreadIsAskedForAgainEvery8s)
{
    ClockReceiver receiver;
    CCurrentTime time(api.get(), &receiver, SLOT(changed(int)));
    wire->take();
    int requests = 0;
    for (int tick = 1; tick <= 250; ++tick) {
        // Joining at once keeps the capture by reference valid and ensures the data has been
        // handed over before time moves on.
        std::thread input([&] { receive(clockData(0, {0, 0, 0, uint8_t(tick % 100)})); });
        input.join();
        advance(40);
        requests += int(wire->take().size());
        // The bound is inclusive: at tick 200, exactly 8000 ms, there must still be no request.
        // The single one expected falls in the remaining ticks up to 250.
        if (tick * 40 <= CCurrentTime::kFlowingRepeatMs)
            EXPECT_EQ(requests, 0) << tick;
    }
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(time.clockValue(), 250 % 100);
}

} // namespace
