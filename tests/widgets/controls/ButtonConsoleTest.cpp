// Keys against the console emulator: a click on a key leaves the editor as a parameter change
// through the port object and the host's MIDI output, and the console stores it; a change on
// the console comes back through the host's MIDI thread and turns the key over.

#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/memory/api/LinkTestSupport.h"

#include "memory/api/CompIMPEventFilter.h"
#include "memory/api/PixmapUtilities.h"
#include "memory/api/TInputOutput.h"
#include "memory/model/ElementIndex.h"
#include "platform/console/CConsoleEndpoint.h"
#include "platform/console/ConsoleClock.h"
#include "platform/host/CImageServer.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr int kChannel = 9;

class ButtonConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        CImageServer::Instance();
        api.reset(createMemAPI(nullptr));
        services = new CMidiServices;
        endpoint = std::make_shared<CConsoleEndpoint>(consoleClock);
        console().setHeartbeatPeriod(0);
        const CMidiServices::PortPair pair = services->addPortPair("KR7310 Console", endpoint);
        editor.host = static_cast<IMPPortEnumerator*>(services);
        editor.api = api.get();
        auto* port = new TInputOutput(&editor, services);
        port->setReader(api.get(), api.get());
        port->setPorts(toQUuid(services->port(pair.input)->id), toQUuid(services->port(pair.output)->id));
        ASSERT_TRUE(port->isPortOpen(false) && port->isPortOpen(true));
        api->setMidiPort(port);
        filter = new CompIMPEventFilter(nullptr, &editor);
        filter->init();
        filter->setReceiver(port);
        ASSERT_TRUE(SUCCEEDED(services->addEventFilter(filter, kMPConnectSysEx)));
    }
    void TearDown() override
    {
        EXPECT_TRUE(services->removeEventFilter(filter));
        filter->setReceiver(nullptr);
        EXPECT_EQ(filter->Release(), 0u);
        window.reset();
        api.reset();
        EXPECT_EQ(services->Release(), 0u);
        QCoreApplication::processEvents();
        CImageServer::release();
        CAppServer::release();
    }

    CConsoleEmulator& console() { return endpoint->emulator(); }
    bool consoleHolds(int element, int param, int channel, int value)
    {
        return waitFor([&] {
            QCoreApplication::processEvents();
            return console().value(uint32_t(element), uint32_t(param), uint32_t(channel)) == value;
        });
    }

    CManualConsoleClock consoleClock;
    std::unique_ptr<TMemAPI> api;
    CMidiServices* services = nullptr;
    std::shared_ptr<CConsoleEndpoint> endpoint;
    FakeEditorObject editor;
    CompIMPEventFilter* filter = nullptr;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

TEST_F(ButtonConsoleTest, AClickedKeyIsStoredByTheConsoleAndAConsoleChangeTurnsItOver)
{
    auto* key = new COnOffButton(window.get(), "phaseButton");
    key->setOffState(loadPixmap(QStringLiteral("CS_PhaseOff.png")));
    key->setTrackingState(loadPixmap(QStringLiteral("CS_Phasetrack.png")));
    key->setOnState(loadPixmap(QStringLiteral("CS_PhaseOn.png")));
    key->setNamedAddress(QStringLiteral("FEkInputPhase/kPhase"));
    api->attach(window.get(), kChannel);
    ASSERT_FALSE(key->isOn());

    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_TRUE(key->isOn());
    EXPECT_TRUE(consoleHolds(kInputPhase, 0, kChannel, 1));

    // The console's own change arrives on the host's MIDI thread and is shown on the GUI thread.
    console().setValueAtConsole(kInputPhase, 0, kChannel, 0);
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !key->isOn();
    }));
    EXPECT_EQ(api->getValue(kInputPhase, 0, kChannel), 0);
}

TEST_F(ButtonConsoleTest, AClickedRadioButtonSendsItsValue)
{
    const int gateType = 5;
    std::vector<CRadioButton*> group;
    for (int value = 0; value < 2; ++value) {
        auto* button = new CRadioButton(window.get(), "gateType");
        button->setOffState(loadPixmap(QStringLiteral("4692_CHeq_28-1.png")));
        button->setOnState(loadPixmap(QStringLiteral("4694_CHeq_28-3.png")));
        button->setOnValue(value);
        button->move(0, 20 * value);
        button->setNamedAddress(QStringLiteral("FEkInputGate/kGateType"));
        group.push_back(button);
    }
    api->attach(window.get(), kChannel);
    QTest::mouseClick(group[1], Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kInputGate, gateType, kChannel, 1));
    // The others hear of the new value from the memory's change worker, after the write.
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !group[0]->isOn() && group[1]->isOn();
    }));
}

} // namespace
