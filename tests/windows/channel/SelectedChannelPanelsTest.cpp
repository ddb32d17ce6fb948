// The Selected Channel window's processing panels in the running editor: gate and compressor
// texts, the key-in list that writes three cells as one undo step, the compressor order's cover,
// the link keys that empty the undo stacks, the EQ's filter switches, attenuator and type, the
// insert send on its patch points, the group rows' undo steps and pairing; with the editor's
// event filter, as the user meets them.

#include "tests/support/PointerGestures.h"
#include "tests/windows/channel/SelectedChannelFixture.h"

#include "shell/TEditorEventFilter.h"
#include "widgets/controls/CEqCurve.h"
#include "widgets/controls/CRadioButton.h"

#include <QScopeGuard>

namespace {

constexpr int kInput14 = 13;
constexpr int kAux3 = 50;
constexpr int kAux8 = 55;

class SelectedChannelPanelsTest : public SelectedChannelTest
{
protected:
    SelectedChannelPanelsTest() : events(*api, *shell, *menus) {}

    // Opens an entry of a popup's list by its position.
    static void chooseEntry(CPopup* popup, int index)
    {
        QTest::mouseClick(popup, Qt::LeftButton);
        ASSERT_NE(popup->popupItem(), nullptr);
        ASSERT_LT(index, popup->popupItem()->count());
        QTest::mouseClick(popup->popupItem()->cell(index), Qt::LeftButton);
        deliverDeletes();
    }
    // A key clicked as the user clicks it: pressed look, release, the write after the delay.
    void click(COnOffButton* key)
    {
        key->setClickDelay(0);
        QTest::mouseClick(key, Qt::LeftButton);
        settle();
    }
    void forgetSent()
    {
        settle();
        port->clear();
    }
    using SelectedChannelTest::shownPicture;
    static QString shownPicture(CDial* dial) 
    {
        return dial->imageList().split(QLatin1Char(';')).value(dial->frameIndex(dial->value()));
    }
    size_t undoSteps() const { return api->undoStack().size(); }

    TEditorEventFilter events;
};

TEST_F(SelectedChannelPanelsTest, GateAndCompressorTextsFollowTheirTypes)
{
    SelectedChannel* window = openFromMenu();
    consoleSelects(kInput5);
    auto* gateType = child<QLabel>(window, "sc_gate_type");
    auto* compType = child<QLabel>(window, "sc_comp_type");
    fromConsole("kInputGate", "kGateType", kInput5, 1);
    EXPECT_EQ(gateType->text(), QStringLiteral("DUCKING"));
    fromConsole("kInputGate", "kGateType", kInput5, 0);
    EXPECT_EQ(gateType->text(), QStringLiteral("GATE"));
    // Types no cell can hold name no type.
    window->handle_gateTypeChange(7);
    EXPECT_EQ(gateType->text(), QStringLiteral("WRONG"));
    window->handle_gateTypeChange(-1);
    EXPECT_EQ(gateType->text(), QStringLiteral("WRONG"));

    // The output gain reads on the scale of the compressor type; nothing is written for it.
    fromConsole("kInputComp", "kCompGain", kInput5, 180);
    fromConsole("kInputComp", "kCompType", kInput5, 3);
    EXPECT_EQ(compType->text(), QStringLiteral("COMPANDER(S)"));
    EXPECT_EQ(displayed(window, "outgain_display"), QStringLiteral("0.0dB"));
    forgetSent();
    fromConsole("kInputComp", "kCompType", kInput5, 0);
    EXPECT_EQ(compType->text(), QStringLiteral("COMP"));
    EXPECT_EQ(displayed(window, "outgain_display"), QStringLiteral("18.0dB"));
    EXPECT_TRUE(sent("kInputComp", "kCompGain", kInput5).empty());
    window->handle_compTypeChange(9);
    EXPECT_EQ(compType->text(), QStringLiteral("WRONG"));
    EXPECT_EQ(displayed(window, "outgain_display"), QStringLiteral("18.0dB"));

    // The knee reads as a hardness while the knee runs to 5, in dB over its whole range.
    auto* knee = child<CDial>(window, "comp_knee");
    struct Case
    {
        const char* what;
        int type;
        int knee;
        int maximum;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"COMP, hard", 0, 0, 5, "HARD", "SC_knee.png"},
        {"EXPANDER, knee 3", 1, 3, 5, "3", "SC_knee.png"},
        {"COMPANDER(H), lowest width", 2, 0, 89, "1dB", "SC_width.png"},
        {"COMPANDER(S), widest", 3, 89, 89, "90dB", "SC_width.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fromConsole("kInputComp", "kCompType", kInput5, c.type);
        fromConsole("kInputComp", "kCompKnee", kInput5, c.knee);
        EXPECT_EQ(knee->maxValue(), c.maximum);
        EXPECT_EQ(displayed(window, "comp_knee_display"), QString::fromLatin1(c.text));
        EXPECT_EQ(shownPicture(child<StateDisplayWidget>(window, "stateKneeWidth")), QString::fromLatin1(c.caption));
    }

    // A new sampling rate reads the same time codes anew, without a write.
    fromConsole("kBackupCurrentFs", "kCurrentFs", 0, 1);
    fromConsole("kInputGate", "kGateHold", kInput5, 0);
    EXPECT_EQ(displayed(window, "gate_hold_display"), QStringLiteral("0.02ms"));
    forgetSent();
    fromConsole("kBackupCurrentFs", "kCurrentFs", 0, 2);
    EXPECT_EQ(displayed(window, "gate_hold_display"), QStringLiteral("0.01ms"));
    EXPECT_TRUE(sent("kInputGate", "kGateHold", kInput5).empty());
}

TEST_F(SelectedChannelPanelsTest, TheKeyInListWritesItsThreeCellsAsOneStep)
{
    SelectedChannel* window = openFromMenu();
    fromConsole("kInputGate", "kGateKeyIn", kInput14, 1);
    fromConsole("kInputGate", "kGateKeyCh", kInput14, 3);
    fromConsole("kInputGate", "kGateKeyAUX", kInput14, 5);
    consoleSelects(kInput14);
    auto* keyIn = child<CPopup>(window, "popupMenu_2");
    EXPECT_EQ(std::abs(keyIn->tableId()), 1001);
    EXPECT_EQ(keyIn->text(), QStringLiteral("CH16"));

    struct Case
    {
        const char* what;
        int keyInBefore;
        int entry;
        std::vector<int32_t> keyIn, keyCh, keyAux;
        const char* text;
    };
    const Case cases[] = {
        {"Self writes the source alone", 1, 0, {0}, {}, {}, "Self"},
        {"the last channel of the group", 0, 12, {1}, {11}, {}, "CH24"},
        {"AUX 1", 1, 13, {2}, {}, {0}, "AUX1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fromConsole("kInputGate", "kGateKeyIn", kInput14, c.keyInBefore);
        fromConsole("kInputGate", "kGateKeyCh", kInput14, 3);
        fromConsole("kInputGate", "kGateKeyAUX", kInput14, 5);
        forgetSent();
        const size_t steps = undoSteps();
        chooseEntry(keyIn, c.entry);
        EXPECT_EQ(sent("kInputGate", "kGateKeyIn", kInput14), c.keyIn);
        EXPECT_EQ(sent("kInputGate", "kGateKeyCh", kInput14), c.keyCh);
        EXPECT_EQ(sent("kInputGate", "kGateKeyAUX", kInput14), c.keyAux);
        EXPECT_EQ(keyIn->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(undoSteps(), steps + 1);
        // One undo brings all three back.
        api->undoRedo(true);
        settle();
        EXPECT_EQ(cell("kInputGate", "kGateKeyIn", kInput14), c.keyInBefore);
        EXPECT_EQ(cell("kInputGate", "kGateKeyCh", kInput14), 3);
        EXPECT_EQ(cell("kInputGate", "kGateKeyAUX", kInput14), 5);
    }

    // Input 5 with inputs 1-32 paired: the list in the pairs' order, changed at once.
    fromConsole("kInputGate", "kGateKeyIn", kInput5, 2);
    fromConsole("kInputGate", "kGateKeyAUX", kInput5, 7);
    consoleSelects(kInput5);
    EXPECT_EQ(std::abs(keyIn->tableId()), 1000);
    fromConsole("kScenePairMode", "kPairMode", 0, 1);
    EXPECT_EQ(std::abs(keyIn->tableId()), 1010);
    EXPECT_EQ(keyIn->text(), QStringLiteral("AUX8"));
    QTest::mouseClick(keyIn, Qt::LeftButton);
    ASSERT_NE(keyIn->popupItem(), nullptr);
    EXPECT_EQ(keyIn->labelList().value(2), QStringLiteral("CH17"));
    keyIn->popupItem()->cancelClose();
    deliverDeletes();

    // A bus has no gate: the list keeps the last input's.
    consoleSelects(kBus3);
    EXPECT_EQ(std::abs(keyIn->tableId()), 1010);
    EXPECT_EQ(keyIn->text(), QStringLiteral("AUX8"));
}

TEST_F(SelectedChannelPanelsTest, TheOrderListIsCoveredWhileItDoesNotMatterAndLinksEmptyUndo)
{
    SelectedChannel* window = openFromMenu();
    fromConsole("kInputComp", "kCompLocComp", kInput5, 1);
    fromConsole("kInputInsert", "kInsertLocInsert", kInput5, 1);
    consoleSelects(kInput5);
    EXPECT_FALSE(shownIn(window, "order_disable")) << "both pre fader: the order matters";
    fromConsole("kInputComp", "kCompLocComp", kInput5, 0);
    fromConsole("kInputInsert", "kInsertLocInsert", kInput5, 1);
    EXPECT_TRUE(shownIn(window, "order_disable")) << "compressor pre EQ, insert pre fader";
    QWidget* cover = child(window, "order_disable");
    EXPECT_EQ(cover->parentWidget()->childAt(child(window, "popupMenu_2_2_2")->geometry().center()), cover);
    // The insert position chosen in its own list uncovers it at once.
    choose(child<CPopup>(window, "popupMenu_2_5"), QStringLiteral("Pre EQ"));
    EXPECT_EQ(cell("kInputInsert", "kInsertLocInsert", kInput5), 0);
    EXPECT_FALSE(shownIn(window, "order_disable"));
    choose(child<CPopup>(window, "popupMenu_2_2_2"), QStringLiteral("comp-ins"));
    EXPECT_EQ(cell("kInputInsert", "kInsertLocInsertFirst", kInput5), 1);

    // Either link key empties both undo stacks.
    int entry = 1;
    for (const char* link : {"linkOnOffButton", "linkOnOffButton_2"}) {
        SCOPED_TRACE(link);
        chooseEntry(child<CPopup>(window, "popupMenu_2"), entry++);
        chooseEntry(child<CPopup>(window, "popupMenu_2"), entry++);
        api->undoRedo(true);
        ASSERT_FALSE(api->undoStack().empty());
        ASSERT_FALSE(api->redoStack().empty());
        click(child<COnOffButton>(window, link));
        EXPECT_TRUE(api->undoStack().empty());
        EXPECT_TRUE(api->redoStack().empty());
    }
    EXPECT_EQ(cell("kInputGate", "kGateLink", kInput5), 1);
    EXPECT_EQ(cell("kInputComp", "kCompLink", kInput5), 1);
}

TEST_F(SelectedChannelPanelsTest, TheOuterBandsTurnIntoFiltersAndTheAttenuatorPicksItsPicture)
{
    SelectedChannel* window = openFromMenu();
    fromConsole("kInputEQ", "kEQLowQ", kInput5, 44);
    fromConsole("kInputEQ", "kEQHPFOn", kInput5, 1);
    consoleSelects(kInput5);
    auto* lowQ = child<CDial>(window, "q_low");
    auto* lowGain = child<CDial>(window, "g_low");
    EXPECT_EQ(lowQ->value(), 0) << "HPF is the knob's first position";
    EXPECT_EQ(displayed(window, "q_low_display"), QStringLiteral("HPF"));
    EXPECT_EQ(lowGain->parameter(), named("kInputEQ", "kEQHPFOn").param);
    EXPECT_EQ(displayed(window, "g_low_display"), QStringLiteral("ON"));
    fromConsole("kInputEQ", "kEQHPFOn", kInput5, 0);
    EXPECT_EQ(displayed(window, "g_low_display"), QStringLiteral("OFF"));
    // One step to the right: Q 10.0, and the gain knob edits the gain again.
    EXPECT_TRUE(gestures::wheel(lowQ, 120));
    settle();
    EXPECT_EQ(cell("kInputEQ", "kEQLowQ", kInput5), 0);
    EXPECT_EQ(displayed(window, "q_low_display"), QStringLiteral("10.0"));
    EXPECT_EQ(lowGain->parameter(), named("kInputEQ", "kEQLowG").param);
    EXPECT_EQ(displayed(window, "g_low_display"), QStringLiteral("0.0dB"));

    auto* highGain = child<CDial>(window, "g_high");
    fromConsole("kInputEQ", "kEQHiQ", kInput5, 43);
    EXPECT_EQ(displayed(window, "q_high_display"), QStringLiteral("LPF"));
    EXPECT_EQ(highGain->parameter(), named("kInputEQ", "kEQLPFOn").param);
    fromConsole("kInputEQ", "kEQHiQ", kInput5, 42);
    EXPECT_EQ(displayed(window, "q_high_display"), QStringLiteral("H.SHELF"));
    EXPECT_EQ(child<CDial>(window, "q_high")->value(), 42) << "the shelf is the last position";
    EXPECT_EQ(highGain->parameter(), named("kInputEQ", "kEQHiG").param);
    fromConsole("kInputEQ", "kEQLowMidF", kInput5, 72);
    EXPECT_EQ(displayed(window, "f_low_mid_display"), QStringLiteral("1.00kHz"));

    // The attenuator's picture by its scale.
    auto* att = child<CDial>(window, "att");
    struct Case
    {
        int value;
        const char* picture;
        const char* text;
    };
    const Case cases[] = {
        {-960, "4720_CHeq_31-1ATT.png", "-96.0dB"}, {-600, "4728_CHeq_31-9ATT.png", "-60.0dB"},
        {-300, "4735_CHeq_31-16ATT.png", "-30.0dB"}, {0, "4744_CHeq_31-25ATT.png", "0.0dB"},
        {60, "4747_CHeq_31-28ATT.png", "6.0dB"},     {120, "4750_CHeq_31-31ATT.png", "12.0dB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        fromConsole("kInputAttenuator", "kAtt", kInput5, c.value);
        EXPECT_EQ(shownPicture(att), QString::fromLatin1(c.picture));
        EXPECT_EQ(displayed(window, "att_display"), QString::fromLatin1(c.text));
    }

    // The EQ type keys write the mode, and the curve combines the bands anew.
    auto* curve = child<CEqCurve>(window, "cEqCurve2");
    auto* type2 = child<CRadioButton>(window, "sc_radio_type2");
    type2->setClickDelay(0);
    QTest::mouseClick(type2, Qt::LeftButton);
    settle();
    EXPECT_EQ(cell("kInputEQ", "kEQMode", kInput5), 1);
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return curve->response().mode == 1;
    }));
    EXPECT_TRUE(type2->isOn());
    EXPECT_FALSE(child<CRadioButton>(window, "sc_radio_type1")->isOn());

    // A bus edits its own EQ with every control of the panel.
    consoleSelects(kBus3);
    for (const char* name : {"q_low", "f_low_mid", "g_high_mid", "g_high", "cEqCurve2", "sc_eq_on_button",
                             "sc_radio_type1", "sc_radio_type2"}) {
        EXPECT_EQ(boundElement(window, name), kBusEQ) << name;
        EXPECT_EQ(boundChannel(window, name), 2) << name;
        EXPECT_TRUE(shownIn(window, name)) << name;
    }
    EXPECT_EQ(boundElement(window, "att"), kBusAttenuator);
}

TEST_F(SelectedChannelPanelsTest, TheInsertSendEndsOnTheChosenPatchPointAlone)
{
    SelectedChannel* window = openFromMenu();
    auto* insertOut = child<CPopup>(window, "popupMenu_2_3");
    EXPECT_EQ(insertOut->entryCount(), 63);
    struct Case
    {
        const char* what;
        int channel;
        const char* choice;
        const char* element;
        const char* param;
        int elementChannel;
        int source;
    };
    const Case cases[] = {
        {"input 5 to slot 2 output 3", kInput5, "S2-3", "kSlotOutput", "kSlotOut3", 1, 35},
        {"bus 3 to the second input of effect 2", kBus3, "FX2-2", "kEffectInput", "kEffectIn2", 1, 111},
        {"AUX 8 to omni output 12", kAux8, "OMNI12", "kOmniOutput", "kOmniOut", 11, 142},
        {"stereo L to the digital 2TR output 2R", kStereoL, "2TD2R", "kDigital2trOut", "kDigital2trOutIndex", 3, 155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The factory patches some of these points: free them, or a question comes first.
        fromConsole(c.element, c.param, c.elementChannel, 0);
        consoleSelects(c.channel);
        forgetSent();
        choose(insertOut, QString::fromLatin1(c.choice));
        EXPECT_EQ(sent(c.element, c.param, c.elementChannel), std::vector<int32_t>{c.source});
        EXPECT_EQ(insertOut->text(), QString::fromLatin1(c.choice));
        EXPECT_EQ(window->getInsertOutPatch(), insertOut->labelList().indexOf(QString::fromLatin1(c.choice)));
    }

    // From one patch point to another: the old one is unpatched first.
    consoleSelects(kInput5);
    fromConsole("kSlotOutput", "kSlotOut3", 1, 0);
    fromConsole("kOmniOutput", "kOmniOut", 0, 0);
    fromConsole("kSlotOutput", "kSlotOut1", 0, 35);
    EXPECT_EQ(insertOut->text(), QStringLiteral("S1-1")) << "a patch made at the console shows";
    forgetSent();
    // Moving a patched send asks first, whatever the patch option says.
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(insertOut, QStringLiteral("OMNI1"));
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].text.endsWith(QStringLiteral("Cancel the Existing CH5 Insert-Out Patch.")));
    EXPECT_EQ(sent("kSlotOutput", "kSlotOut1", 0), std::vector<int32_t>{0});
    EXPECT_EQ(sent("kOmniOutput", "kOmniOut", 0), std::vector<int32_t>{35});

    // Choosing the patch point that carries it already changes nothing on the wire, from the list
    // or from the window's slot.
    forgetSent();
    choose(insertOut, QStringLiteral("OMNI1"));
    window->handle_InsertOutSelect(insertOut->labelList().indexOf(QStringLiteral("OMNI1")), insertOut);
    EXPECT_TRUE(sent("kOmniOutput", "kOmniOut", 0).empty());
    EXPECT_EQ(cell("kOmniOutput", "kOmniOut", 0), 35);

    // Two carriers: the first shows, and NONE clears both.
    fromConsole("kEffectInput", "kEffectIn1", 2, 17);
    EXPECT_EQ(window->getInsertOutPatch(), -insertOut->labelList().indexOf(QStringLiteral("OMNI1")));
    EXPECT_EQ(insertOut->text(), QStringLiteral("OMNI1"));
    // Choosing one of two carriers keeps that one patched throughout and unpatches the other.
    forgetSent();
    window->handle_InsertOutSelect(insertOut->labelList().indexOf(QStringLiteral("OMNI1")), insertOut);
    EXPECT_TRUE(sent("kOmniOutput", "kOmniOut", 0).empty());
    EXPECT_EQ(sent("kEffectInput", "kEffectIn1", 2), std::vector<int32_t>{0});
    EXPECT_EQ(window->getInsertOutPatch(), insertOut->labelList().indexOf(QStringLiteral("OMNI1")));
    fromConsole("kEffectInput", "kEffectIn1", 2, 17);
    forgetSent();
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(insertOut, QStringLiteral("NONE"));
    EXPECT_EQ(sent("kOmniOutput", "kOmniOut", 0), std::vector<int32_t>{0});
    EXPECT_EQ(sent("kEffectInput", "kEffectIn1", 2), std::vector<int32_t>{0});
    EXPECT_EQ(window->getInsertOutPatch(), 0);
    EXPECT_EQ(insertOut->text(), QStringLiteral("NONE"));
    forgetSent();
    window->handle_InsertOutSelect(0, insertOut);
    EXPECT_TRUE(port->sent().empty()) << "NONE with nothing patched writes nothing";

    // The question names the source already on the chosen point (omni output 2 here).
    fromConsole("kOmniOutput", "kOmniOut", 1, 33);
    boxes.asked.clear();
    boxes.setNextAnswer(QMessageBox::No);
    choose(insertOut, QStringLiteral("OMNI2"));
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("Change Patch? CH5 Insert OUT : OMNI2\nIns_Out CH3 Already Patched to OMNI2."));
    EXPECT_EQ(cell("kOmniOutput", "kOmniOut", 1), 33);

    // The insert return offers this console's sources with the codes it stores.
    auto* insertIn = child<CPopup>(window, "popupMenu_2_4");
    EXPECT_EQ(insertIn->entryCount(), 71);
    choose(insertIn, QStringLiteral("FX4-2"));
    EXPECT_EQ(cell("kChannelInsertInput", "kChannelInsert", kInput5), 140);
    choose(insertIn, QStringLiteral("2TD2R"));
    EXPECT_EQ(cell("kChannelInsertInput", "kChannelInsert", kInput5), 152);
    EXPECT_FALSE(insertIn->labelList().contains(QStringLiteral("S3-1")));
}

TEST_F(SelectedChannelPanelsTest, AGroupRowIsOneUndoStepAndPairingAsksTheShell)
{
    SelectedChannel* window = openFromMenu();
    fromConsole("kInputGroup", "kInGroupMute2", kInput5, 1);
    consoleSelects(kInput5);
    const size_t steps = undoSteps();
    click(child<COnOffButton>(window, "radioK"));
    EXPECT_EQ(undoSteps(), steps + 1) << "the row is one step, the key none of its own";
    EXPECT_EQ(cell("kInputGroup", "kInGroupMute3", kInput5), 1);
    EXPECT_EQ(cell("kInputGroup", "kInGroupMute2", kInput5), 0) << "a channel is in one mute group";
    api->undoRedo(true);
    settle();
    EXPECT_EQ(cell("kInputGroup", "kInGroupMute2", kInput5), 1);
    EXPECT_EQ(cell("kInputGroup", "kInGroupMute3", kInput5), 0);

    // The output rows of a bus.
    consoleSelects(kBus3);
    click(child<COnOffButton>(window, "radioR"));
    EXPECT_EQ(cell("kBusOutGroup", "kBusGroupFader2", 2), 1);
    EXPECT_EQ(undoSteps(), steps + 1);

    // AUX 3 and 4 follow surround: the pair is the surround's, nothing is asked.
    fromConsole("kAUXPair", "kPairFS", 2, 1);
    consoleSelects(kAux3);
    QTest::mouseClick(child(window, "sc_pair_item"), Qt::LeftButton);
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("AUX3 and AUX4 are Follow Surround."));
    EXPECT_EQ(boxes.asked[0].icon, QMessageBox::Critical);

    // A paired input: the shell asks whether to break the pair.
    fromConsole("kInputPair", "kPair", kInput5, 1);
    fromConsole("kInputPair", "kPair", kInput5 + 1, 1);
    consoleSelects(kInput5);
    boxes.setNextAnswer(QMessageBox::No);
    QTest::mouseClick(child(window, "sc_pair_item01"), Qt::LeftButton);
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_TRUE(boxes.asked[1].text.startsWith(QStringLiteral("Break Pair?"))) << boxes.asked[1].text.toStdString();
    EXPECT_EQ(cell("kInputPair", "kPair", kInput5), 1);
}

// The window shows a new channel at once and binds its panels a moment later: a click on the pair
// key in between is about the channel shown, not the one before.
TEST_F(SelectedChannelPanelsTest, ThePairKeyRightAfterAChannelChangeIsAboutTheChannelShown)
{
    SelectedChannel* window = openFromMenu();
    // Message boxes go to the scripted answers; the pair chooser is counted and cancelled.
    struct : IDialogRunner
    {
        CScriptedMessageBoxes* boxes = nullptr;
        int choosers = 0;
        int exec(QDialog& dialog) override
        {
            if (qobject_cast<QMessageBox*>(&dialog))
                return boxes->exec(dialog);
            ++choosers;
            return QDialog::Rejected;
        }
    } runner;
    runner.boxes = &boxes;
    api->setDialogRunner(&runner);
    const auto restore = qScopeGuard([&] { api->setDialogRunner(&boxes); });
    // Paired, so the shell's question names the pair it is about.
    for (const int channel : {0, 1, kInput5, kInput5 + 1})
        fromConsole("kInputPair", "kPair", channel, 1);
    for (const int channel : {kBus3, kBus3 + 1})
        fromConsole("kBusPair", "kPair", channel - 56, 1);
    struct Case
    {
        const char* what;
        int from;
        int to;
        const char* key;   // the pair key showing for the channel before
        const char* asked; // none: the window's own pair key is blank there, a click does nothing
        bool alone = false; // the strip reaches the window alone, not by the console's selection
    };
    constexpr int kRemote1 = 66;
    const int stereoPaired = cell("kStereoPair", "kPair", 0);
    const Case kCases[] = {
        {"CH1, then CH5", 0, kInput5, "sc_pair_item01", "Break Pair? (CH5-CH6)"},
        {"CH5, then CH2", kInput5, 1, "sc_pair_item01", "Break Pair? (CH1-CH2)"},
        {"CH1, then BUS3", 0, kBus3, "sc_pair_item01", "Break Pair? (BUS3-BUS4)"},
        {"BUS3, then CH6", kBus3, kInput5 + 1, "sc_pair_item", "Break Pair? (CH5-CH6)"},
        {"CH1, then STEREO L", 0, kStereoL, "sc_pair_item01", nullptr},
        {"CH1, then remote strip 1", 0, kRemote1, "sc_pair_item01", nullptr, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        consoleSelects(c.from);
        if (c.alone)
            window->handleChannelChange(c.to);
        else
            fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, c.to);
        ASSERT_EQ(window->editedChannel(), c.to);
        boxes.asked.clear();
        runner.choosers = 0;
        const size_t undo = undoSteps();
        if (c.asked)
            boxes.setNextAnswer(QMessageBox::No);
        QTest::mouseClick(child(window, c.key), Qt::LeftButton);
        if (c.asked) {
            ASSERT_EQ(boxes.asked.size(), 1u);
            EXPECT_EQ(boxes.asked[0].text.toStdString(), c.asked);
        } else {
            EXPECT_TRUE(boxes.asked.empty()) << boxes.asked[0].text.toStdString();
            EXPECT_EQ(runner.choosers, 0);
            EXPECT_EQ(undoSteps(), undo);
        }
        stepAssignment();
    }
    {
        // The slot's own argument still rules out what is no channel to pair.
        SCOPED_TRACE("CH1, the slot called with 120");
        // From another channel first: the remote strip left the console's selection at CH1.
        consoleSelects(kInput5);
        consoleSelects(0);
        ASSERT_EQ(window->editedChannel(), 0);
        boxes.asked.clear();
        runner.choosers = 0;
        window->doPairing(120);
        EXPECT_TRUE(boxes.asked.empty()) << boxes.asked[0].text.toStdString();
        EXPECT_EQ(runner.choosers, 0);
    }
    EXPECT_EQ(cell("kInputPair", "kPair", kInput5), 1);
    EXPECT_EQ(cell("kBusPair", "kPair", kBus3 - 56), 1);
    EXPECT_EQ(cell("kStereoPair", "kPair", 0), stereoPaired);
}

TEST_F(SelectedChannelPanelsTest, TheCompleteWindowOfEachKindRendersIntoTheGallery)
{
    WarningCatcher warnings;
    SelectedChannel* window = openFromMenu();
    fromConsole("kInputGate", "kGateType", kInput5, 1);
    fromConsole("kInputComp", "kCompType", kInput5, 2);
    fromConsole("kInputEQ", "kEQLowG", kInput5, 60);
    fromConsole("kInputEQ", "kEQHiMidG", kInput5, -90);
    for (const auto& [channel, name] : {std::pair{kInput5, "complete input 5"}, std::pair{kBus3, "complete bus 3"},
                                        std::pair{kStereoL, "complete stereo"}}) {
        consoleSelects(channel);
        toGallery(QString::fromLatin1(name), window);
    }
    const QStringList missing = warnings.containing(QStringLiteral("has no picture"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

} // namespace
