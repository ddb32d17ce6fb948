// The channel strip against the console emulator: a strip of the mixer layer follows a change
// made at the console, and an edit on the strip reaches the console's memory.

#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/document/SessionStream.h"
#include "memory/api/document/TKptRecordContainer.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/channel/ChannelStrip.h"

#include <QBuffer>
#include <QTest>

#include <functional>
#include <memory>

namespace {

constexpr int kPosition = 6;

class ChannelStripConsoleTest : public ConsoleControlTest
{
protected:
    ChannelStrip* strip(int layer, int position = kPosition)
    {
        auto* s = new ChannelStrip(window.get(), qPrintable(QStringLiteral("ChannelStrip%1").arg(position)));
        s->setStripType(2);
        s->postInitialize(api.get());
        s->setPosition(position);
        s->move(position * 37, 0);
        s->show();
        s->layerChanged(layer);
        EXPECT_TRUE(shows([&] { return s->currentChannel() >= 0 && s->pendingLayerEvents() == 0; }));
        return s;
    }
    // The console changes a cell and the editor holds the new value.
    void consoleSets(int element, int param, int channel, int value)
    {
        console().setValueAtConsole(uint32_t(element), uint32_t(param), uint32_t(channel), value);
        ASSERT_TRUE(shows([&] { return api->getValue(element, param, channel) == value; }));
    }
    static COnOffButton* selKey(ChannelStrip* s) { return s->findChild<COnOffButton*>(QStringLiteral("select")); }
    static bool grayOnShown(ChannelStrip* s)
    {
        return s->findChild<QWidget*>(QStringLiteral("onGray"))->isVisibleTo(s)
            && !s->findChild<QWidget*>(QStringLiteral("on"))->isVisibleTo(s);
    }
    static bool normalOnShown(ChannelStrip* s)
    {
        return !s->findChild<QWidget*>(QStringLiteral("onGray"))->isVisibleTo(s)
            && s->findChild<QWidget*>(QStringLiteral("on"))->isVisibleTo(s);
    }
};

// The SEL key of a paired channel blinks while its partner is selected: one state of the memory,
// one picture, however the selection came (a click, the console, a receive of the whole memory).
TEST_F(ChannelStripConsoleTest, APairedChannelsSelKeyBlinksWhileItsPartnerIsSelectedAfterAReceiveToo)
{
    ChannelStrip* first = strip(0, 0);
    ChannelStrip* second = strip(0, 1);
    consoleSets(kInputPair, PairParam::kPair, 0, 1);
    consoleSets(kInputPair, PairParam::kPair, 1, 1);
    consoleSets(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 0);
    ASSERT_TRUE(shows([&] { return selKey(second)->isBlinking() && !selKey(first)->isBlinking(); }));

    // A receive brings the console's whole memory, the selection of the first channel included:
    // the picture stays as the memory says.
    ASSERT_EQ(api->receiveAll(true, nullptr, nullptr), 0);
    EXPECT_TRUE(shows([&] { return selKey(second)->isBlinking() && !selKey(first)->isBlinking(); }));
    consoleSets(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 1);
    EXPECT_TRUE(shows([&] { return selKey(first)->isBlinking() && !selKey(second)->isBlinking(); }));
}

TEST_F(ChannelStripConsoleTest, AFaderMovedAtTheConsoleMovesTheStripsFader)
{
    ChannelStrip* s = strip(1);
    const int channel = 16 + kPosition;
    auto* fader = s->findChild<CFader*>(QStringLiteral("fader"));
    console().setValueAtConsole(kInputFader, 0, channel, 1);
    ASSERT_TRUE(shows([&] { return api->getValue(kInputFader, 0, channel) == 1; }));
    QCoreApplication::processEvents();
    const int bottom = fader->handlePosition();
    console().setValueAtConsole(kInputFader, 0, channel, 1023);
    // Values run upwards: the handle climbs to the top. The handle may still be on its way to 1
    // when the bottom is read, so the value is waited for too, not the first step up alone.
    EXPECT_TRUE(shows([&] {
        return api->getValue(kInputFader, 0, channel) == 1023 && fader->handlePosition() < bottom;
    }));
    EXPECT_EQ(api->getValue(kInputFader, 0, channel), 1023);
}

TEST_F(ChannelStripConsoleTest, AStripEditReachesTheConsolesMemory)
{
    ChannelStrip* s = strip(0);
    console().setValueAtConsole(kInputChannelOn, 0, kPosition, 1);
    auto* on = s->findChild<COnOffButton*>(QStringLiteral("on"));
    ASSERT_TRUE(shows([&] { return on->isOn(); }));
    QTest::mouseClick(on, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kInputChannelOn, 0, kPosition, 0));

    auto* fader = s->findChild<CFader*>(QStringLiteral("fader"));
    const QPoint grip = fader->handleRect().center();
    gestures::drag(fader, {grip, grip + QPoint(0, 60), QPoint(grip.x(), fader->height() + 20)});
    EXPECT_TRUE(consoleHolds(kInputFader, 0, kPosition, 0));
}

TEST_F(ChannelStripConsoleTest, TheGrayOnButtonFollowsWhatTheConsoleDerives)
{
    ChannelStrip* s = strip(0);
    ASSERT_TRUE(normalOnShown(s));
    // The console switches the channel's DSP with its ON key and reports both.
    console().setValueAtConsole(kInputChannelOn, 0, kPosition, 0);
    EXPECT_TRUE(shows([&] { return grayOnShown(s); }));
    EXPECT_EQ(api->getValue(kInputChannelDSPOn, 0, kPosition), 0);
    console().setValueAtConsole(kInputChannelOn, 0, kPosition, 1);
    EXPECT_TRUE(shows([&] { return normalOnShown(s); }));

    // Solo on the console, of the input kind: the inputs not soloed are muted.
    consoleSets(kSetupSolo, SoloParam::kSoloSolo, 0, 1);
    consoleSets(kSetupSolo, SoloParam::kSoloStatus, 0, 1);
    console().setValueAtConsole(kBackupSolo, SoloStateParam::kSoloInOutGlobal, 0, 0);
    EXPECT_TRUE(shows([&] { return grayOnShown(s); }));
    // The channel soloed at the console: its total solo comes back with it.
    console().setValueAtConsole(kSetupSoloChOn, SoloOnParam::kOn, kPosition, 1);
    EXPECT_TRUE(shows([&] { return normalOnShown(s); }));
    EXPECT_EQ(api->getValue(kSetupSoloChOn, SoloOnParam::kTotal, kPosition), 1);
    // Its last input solo let go, the console goes back to the output kind: nothing muted.
    console().setValueAtConsole(kSetupSoloChOn, SoloOnParam::kOn, kPosition, 0);
    EXPECT_TRUE(shows([&] { return api->getValue(kBackupSolo, SoloStateParam::kSoloInOutGlobal, 0) == 1; }));
    EXPECT_EQ(api->getValue(kSetupSoloChOn, SoloOnParam::kTotal, kPosition), 0);
    EXPECT_TRUE(shows([&] { return normalOnShown(s); }));
}

// Nothing set up first: a console as switched on solos at a click. The console's solo kind
// follows its own solos, so the inputs not soloed are muted (grey ON) until the second click.
TEST_F(ChannelStripConsoleTest, AnInputSoloClickLightsItsKeyAndGreysTheOtherInputsUntilClickedAgain)
{
    constexpr int kSoloed = 3;
    ChannelStrip* soloed = strip(0, kSoloed);
    ChannelStrip* other = strip(0);
    ChannelStrip* aux1 = strip(3, 0);
    auto* solo = soloed->findChild<COnOffButton*>(QStringLiteral("solo"));
    ASSERT_TRUE(solo->isVisibleTo(soloed));
    solo->setClickDelay(0);
    ASSERT_TRUE(normalOnShown(soloed) && normalOnShown(other) && normalOnShown(aux1));

    QTest::mouseClick(solo, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kSetupSoloChOn, SoloOnParam::kOn, kSoloed, 1));
    EXPECT_EQ(console().value(kSetupSoloChOn, SoloOnParam::kTotal, kSoloed), 1);
    EXPECT_TRUE(consoleHolds(kBackupSolo, SoloStateParam::kSoloInOutGlobal, 0, 0));
    EXPECT_TRUE(shows([&] { return solo->isOn() && grayOnShown(other); }));
    EXPECT_TRUE(normalOnShown(soloed));
    EXPECT_TRUE(normalOnShown(aux1));
    EXPECT_EQ(api->getValue(kSetupSoloChOn, SoloOnParam::kTotal, kSoloed), 1);

    QTest::mouseClick(solo, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kSetupSoloChOn, SoloOnParam::kOn, kSoloed, 0));
    EXPECT_TRUE(shows([&] { return !solo->isOn() && normalOnShown(other); }));
    EXPECT_EQ(console().value(kSetupSoloChOn, SoloOnParam::kTotal, kSoloed), 0);
    EXPECT_NE(api->getValue(kBackupSolo, SoloStateParam::kSoloInOutGlobal, 0), 0);
}

// A new session, or a session read from its file, starts the editor's memory afresh while the
// console's solo function stays on: SOLO still lights at a click and goes off at the second.
TEST_F(ChannelStripConsoleTest, SoloClicksStillWorkAfterANewSessionOrASessionReadFromItsFile)
{
    api->setRecordContainer(&TKptRecordContainer::instance());
    QByteArray session;
    {
        QDataStream out(&session, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        ASSERT_EQ(api->writeDocument(out, TMemAPIBasic::kDocumentEditorFile), S_OK);
    }
    struct Case
    {
        const char* what;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"File > New Session", [&] { api->doNewSession(); }},
        {"a session read from its file",
         [&] {
             QBuffer file(&session);
             ASSERT_TRUE(file.open(QIODevice::ReadOnly));
             QDataStream in(&file);
             pinSessionStreamVersion(in);
             ASSERT_EQ(api->readDocument(in, TMemAPIBasic::kDocumentEditorFile), S_OK);
         }},
    };
    ChannelStrip* s = strip(0);
    auto* solo = s->findChild<COnOffButton*>(QStringLiteral("solo"));
    solo->setClickDelay(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        QCoreApplication::processEvents();
        ASSERT_EQ(console().value(kSetupSolo, SoloParam::kSoloSolo, 0), 1);
        QTest::mouseClick(solo, Qt::LeftButton);
        EXPECT_TRUE(consoleHolds(kSetupSoloChOn, SoloOnParam::kOn, kPosition, 1));
        EXPECT_TRUE(shows([&] { return solo->isOn(); }));
        QTest::mouseClick(solo, Qt::LeftButton);
        EXPECT_TRUE(consoleHolds(kSetupSoloChOn, SoloOnParam::kOn, kPosition, 0));
        EXPECT_TRUE(shows([&] { return !solo->isOn(); }));
    }
}

TEST_F(ChannelStripConsoleTest, AuxAndBusSoloClicksReachTheirOwnSoloCellsAtTheConsole)
{
    consoleSets(kSetupSolo, SoloParam::kSoloSolo, 0, 1);
    ChannelStrip* aux1 = strip(3, 0);
    ChannelStrip* bus1 = strip(3, 8);
    auto* auxSolo = aux1->findChild<COnOffButton*>(QStringLiteral("solo"));
    auto* busSolo = bus1->findChild<COnOffButton*>(QStringLiteral("solo"));
    ASSERT_TRUE(auxSolo->isVisibleTo(aux1));
    ASSERT_TRUE(busSolo->isVisibleTo(bus1));
    // The pressed look ends with the next turn of the event loop, so a second click counts.
    auxSolo->setClickDelay(0);
    busSolo->setClickDelay(0);
    // The AUX masters follow the eight buses in the solo-master element.
    constexpr int kAux1 = SoloOnParam::kAuxMasterChannel;
    constexpr int kBus1 = 0;

    QTest::mouseClick(auxSolo, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kSetupSoloMasterOn, SoloOnParam::kOn, kAux1, 1));
    EXPECT_EQ(console().value(kSetupSoloMasterOn, SoloOnParam::kOn, kBus1), 0);
    EXPECT_EQ(api->getValue(kSetupSoloMasterOn, SoloOnParam::kOn, kAux1), 1);
    EXPECT_TRUE(shows([&] { return auxSolo->isOn() && !busSolo->isOn(); }));
    QTest::mouseClick(auxSolo, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kSetupSoloMasterOn, SoloOnParam::kOn, kAux1, 0));

    QTest::mouseClick(busSolo, Qt::LeftButton);
    EXPECT_TRUE(consoleHolds(kSetupSoloMasterOn, SoloOnParam::kOn, kBus1, 1));
    EXPECT_EQ(console().value(kSetupSoloMasterOn, SoloOnParam::kOn, kAux1), 0);
    EXPECT_TRUE(shows([&] { return busSolo->isOn() && !auxSolo->isOn(); }));
    // No other strip's solo cell was written: the inputs' solo keys stay off.
    for (int c = 0; c < 48; ++c)
        EXPECT_EQ(console().value(kSetupSoloChOn, SoloOnParam::kOn, uint32_t(c)), 0) << c;
}

} // namespace
