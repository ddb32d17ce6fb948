// Meters against the console emulator: a meter that registers asks the console for its block,
// the console streams its levels as meter messages on the host's MIDI thread, and the meter
// service's update shows them on the meter and the gate lamp.

#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/memory/api/EmulatorLinkSupport.h"

#include "memory/api/PixmapUtilities.h"
#include "memory/api/TApiClock.h"
#include "memory/api/TMeterObserverProxy.h"
#include "memory/model/ElementIndex.h"
#include "platform/console/ConsoleClock.h"
#include "platform/host/CImageServer.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/CThresholdMeter.h"

#include <gtest/gtest.h>

namespace {

constexpr int kChannel = 9;
constexpr int kInputMeterGroup = 0;
constexpr int kChannelPoint = 0;
constexpr int kGateGRPoint = 5;
constexpr int kConsoleMeterPeriodMicros = TMeterObserverProxy::kRefreshPeriodMs * 1000;

class MeterConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        CImageServer::Instance();
        api.reset(createMemAPI(nullptr));
        api->setApiClock(&apiClock);
        ASSERT_TRUE(link.connect(*api, consoleClock));
    }
    void TearDown() override
    {
        EXPECT_TRUE(link.disconnect());
        window.reset();
        api.reset();
        EXPECT_TRUE(link.release());
        QCoreApplication::processEvents();
        CImageServer::release();
        CAppServer::release();
    }

    CConsoleEmulator& console() { return link.console(); }
    void consoleMeters(int point, int level)
    {
        console().setMeterLevel(kInputMeterGroup, point, kChannel, uint8_t(level >> 7), uint8_t(level & 0x7F));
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

    CManualConsoleClock consoleClock;
    TManualApiClock apiClock;
    std::unique_ptr<TMemAPI> api;
    EmulatorLink link;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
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
    api->attach(window.get(), kChannel);

    consoleMeters(kChannelPoint, 4095);
    consoleMeters(kGateGRPoint, 8191);
    console().setValueAtConsole(kInputGate, 0, kChannel, 1);
    EXPECT_TRUE(streamUntil([&] { return meter->value() == 11; }));
    EXPECT_TRUE(streamUntil([&] { return lamp->shownPicture() == CThresholdMeter::kAtOrAbovePicture; }));

    // The gate closes: its reduction falls below the threshold; the signal goes quiet.
    consoleMeters(kGateGRPoint, 3000);
    consoleMeters(kChannelPoint, 0);
    EXPECT_TRUE(streamUntil([&] { return lamp->shownPicture() == CThresholdMeter::kBelowPicture; }));
    EXPECT_TRUE(streamUntil([&] { return meter->value() == 0; }));
}

} // namespace
