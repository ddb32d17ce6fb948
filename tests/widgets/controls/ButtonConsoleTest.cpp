// Keys against the console emulator: a click on a key leaves the editor as a parameter change
// through the port object and the host's MIDI output, and the console stores it; a change on
// the console comes back through the host's MIDI thread and turns the key over.

#include "tests/support/ConsoleControlFixture.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"

#include <QTest>

namespace {

constexpr int kButtonConsoleChannel = 9;

using ButtonConsoleTest = ConsoleControlTest;

TEST_F(ButtonConsoleTest, AClickedKeyIsStoredByTheConsoleAndAConsoleChangeTurnsItOver)
{
    auto* key = new COnOffButton(window.get(), "phaseButton");
    key->setOffState(loadPixmap(QStringLiteral("CS_PhaseOff.png")));
    key->setTrackingState(loadPixmap(QStringLiteral("CS_Phasetrack.png")));
    key->setOnState(loadPixmap(QStringLiteral("CS_PhaseOn.png")));
    key->setNamedAddress(QStringLiteral("FEkInputPhase/kPhase"));
    api->attach(window.get(), kButtonConsoleChannel);
    ASSERT_FALSE(key->isOn());

    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_TRUE(key->isOn());
    EXPECT_TRUE(consoleHolds(kInputPhase, 0, kButtonConsoleChannel, 1));

    // The console's own change arrives on the host's MIDI thread and is shown on the GUI thread.
    console().setValueAtConsole(kInputPhase, 0, kButtonConsoleChannel, 0);
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !key->isOn();
    }));
    EXPECT_EQ(api->getValue(kInputPhase, 0, kButtonConsoleChannel), 0);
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
    api->attach(window.get(), kButtonConsoleChannel);
    QTest::mouseClick(group[1], Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kInputGate, gateType, kButtonConsoleChannel, 1));
    // The others hear of the new value from the memory's change worker, after the write.
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return !group[0]->isOn() && group[1]->isOn();
    }));
}

} // namespace
