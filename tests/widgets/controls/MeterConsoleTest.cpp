// Meters against the console emulator: a meter that registers asks the console for its block,
// the console streams its levels as meter messages on the host's MIDI thread, and the meter
// service's update shows them on the meter and the gate lamp.

#include "tests/support/ConsoleControlFixture.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/CThresholdMeter.h"

namespace {

constexpr int kMeterConsoleChannel = 9;
constexpr int kInputMeterGroup = 0;
constexpr int kChannelPoint = 0;
constexpr int kGateGRPoint = 5;
constexpr int kConsoleMeterPeriodMicros = TMeterObserverProxy::kRefreshPeriodMs * 1000;

class MeterConsoleTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        api->setApiClock(&apiClock);
    }

    void consoleMeters(int point, int level)
    {
        console().setMeterLevel(kInputMeterGroup, point, kMeterConsoleChannel, uint8_t(level >> 7), uint8_t(level & 0x7F));
    }
    // Runs the console's meter period and the meter service's update in step until cond holds.
    template <typename Cond>
    bool streamUntil(Cond cond)
    {
        return waitFor([&] {
            consoleClock.advance(kConsoleMeterPeriodMicros);
            console().poll();
            QCoreApplication::processEvents();
            apiClock.advance(TMeterObserverProxy::kRefreshPeriodMs);
            QCoreApplication::processEvents();
            return cond();
        });
    }

    TManualApiClock apiClock; // outlives the API, which TearDown releases
};

TEST_F(MeterConsoleTest, TheConsolesLevelsReachTheMeterAndTheGateLamp)
{
    auto* meter = new CMeter(window.get(), "meter");
    meter->setMeterImage(loadPixmap(QStringLiteral("CS_MeterLevel.png")));
    meter->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterChannel"));
    auto* lamp = new CThresholdMeter(window.get(), "gateLamp");
    lamp->setImageList(QStringLiteral("CS_GTOff.png;CS_GTGreen.png;CS_GTRed.png"));
    lamp->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterGateGR"));
    lamp->setStateNamedAddress(QStringLiteral("FEkInputGate/kGateOn"));
    lamp->setThresholdLevel(4095);
    lamp->move(10, 0);
    api->attach(window.get(), kMeterConsoleChannel);

    consoleMeters(kChannelPoint, 4095);
    consoleMeters(kGateGRPoint, 8191);
    console().setValueAtConsole(kInputGate, 0, kMeterConsoleChannel, 1);
    EXPECT_TRUE(streamUntil([&] { return meter->value() == 11; }));
    EXPECT_TRUE(streamUntil([&] { return lamp->shownPicture() == CThresholdMeter::kAtOrAbovePicture; }));

    // The meter service asks again every 8 s, from its timer, while the meters stay registered.
    apiClock.advance(TMeterObserverProxy::kRequestPeriodMs);

    // The gate closes: its reduction falls below the threshold; the signal goes quiet.
    consoleMeters(kGateGRPoint, 3000);
    consoleMeters(kChannelPoint, 0);
    EXPECT_TRUE(streamUntil([&] { return lamp->shownPicture() == CThresholdMeter::kBelowPicture; }));
    EXPECT_TRUE(streamUntil([&] { return meter->value() == 0; }));
}

} // namespace
