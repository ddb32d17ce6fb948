// The questions asked before a popup choice is applied, by popup kind, and the names of patch
// sources they use.

#include "tests/widgets/composite/FakeFollower.h"
#include "tests/support/ControlFixture.h"

#include "memory/model/ElementIndex.h"
#include "widgets/composite/CPopup.h"
#include "widgets/composite/PatchSourceNames.h"
#include "widgets/controls/CHardwareWidget.h"

namespace {

constexpr int kPopupQuestionChannel = 4;

// Answers through the scripted boxes and notes whether window commands were held meanwhile.
class CDepthRecordingBoxes final : public IDialogRunner
{
public:
    CDepthRecordingBoxes(IDialogRunner& inner, const TMemAPIBasic& api) : m_inner(inner), m_api(api) {}

    int exec(QDialog& dialog) override
    {
        blockedWhileAsked.push_back(m_api.windowCommandsBlocked());
        return m_inner.exec(dialog);
    }

    std::vector<bool> blockedWhileAsked;

private:
    IDialogRunner& m_inner;
    const TMemAPIBasic& m_api;
};

class PopupQuestionTest : public ControlTest
{
protected:
    PopupQuestionTest() : depth(boxes, *f.api) { f.api->setDialogRunner(&depth); }

    CDepthRecordingBoxes depth;
};

struct Destination
{
    int element;
    int param;
    int channel;
    int value;
};

TEST_F(PopupQuestionTest, EachKindAsksItsQuestionAndOnlyYesApplies)
{
    // Entries NONE, OUT1, OUT2, OUT3 with the codes 0-3. Code 2 is slot output 2 of slot 1 for
    // the Insert OUT, channel input 2 for an effect output.
    const Destination slotOut2{kSlotOutput, 1, 0, 0};
    const Destination channelIn2{kChannelInput, 0, 1, 0};
    struct Case
    {
        const char* what;
        int kind;
        int option;
        int windowChannel;
        int current;
        Destination destination;
        int choice;
        QMessageBox::StandardButton answer;
        const char* question; // nullptr: none asked
        bool applies;
    };
    auto fed = [](Destination d, int value) {
        d.value = value;
        return d;
    };
    const Case kCases[] = {
        {"kind 200, option off: a new entry applies silently", 200, 0, 2, 0, slotOut2, 2, QMessageBox::No, nullptr,
         true},
        {"kind 200, option on: No keeps the patch", 200, 1, 2, 0, slotOut2, 2, QMessageBox::No, "Change Patch?", false},
        {"kind 200, option on: Yes applies", 200, 1, 2, 0, slotOut2, 2, QMessageBox::Yes, "Change Patch?", true},
        {"kind 200: the current entry closes without a question", 200, 1, 2, 1, slotOut2, 1, QMessageBox::Yes, nullptr,
         false},
        {"kind 500 on CH5: the output is fed by CH3's insert out", 500, 0, 4, 0, fed(slotOut2, 33), 2, QMessageBox::No,
         "Change Patch? CH5 Insert OUT : OUT2\nIns_Out CH3 Already Patched to OUT2.", false},
        {"kind 500 on CH5: Yes repatches the output", 500, 0, 4, 0, fed(slotOut2, 33), 2, QMessageBox::Yes,
         "Change Patch? CH5 Insert OUT : OUT2\nIns_Out CH3 Already Patched to OUT2.", true},
        {"kind 500 on CH3: its own insert out feeds the output already", 500, 0, 2, 0, fed(slotOut2, 33), 2,
         QMessageBox::No, nullptr, true},
        {"kind 500: a free output while NONE is patched", 500, 0, 2, 0, slotOut2, 2, QMessageBox::No, nullptr, true},
        {"kind 500: the channel's insert out is patched elsewhere", 500, 0, 2, 1, slotOut2, 2, QMessageBox::Yes,
         "Change Patch? CH3 Insert OUT : OUT2\n\nCancel the Existing CH3 Insert-Out Patch.", true},
        {"kind 500, option on, free output", 500, 1, 2, 0, slotOut2, 2, QMessageBox::No,
         "Change Patch? CH3 Insert OUT : OUT2", false},
        {"kind 423 names FX3-OUT4 and the source in use", 423, 0, 2, 0, fed(channelIn2, 5), 2, QMessageBox::No,
         "Change Patch? FX3-OUT4 : OUT2\nAD5 Already Patched to OUT2.", false},
        {"kind 401: FX1-OUT2 feeds the input already", 401, 0, 2, 0, fed(channelIn2, 122), 2, QMessageBox::No, nullptr,
         true},
        {"kind 423, option on, free input", 423, 1, 2, 0, channelIn2, 2, QMessageBox::Yes,
         "Change Patch? FX3-OUT4 : OUT2", true},
        {"kind 1000 always asks", 1000, 0, 2, 0, slotOut2, 3, QMessageBox::No, "Change Surround Mode?", false},
        {"kind 1000, Yes applies", 1000, 0, 2, 0, slotOut2, 3, QMessageBox::Yes, "Change Surround Mode?", true},
        {"kind 1000: the current mode closes", 1000, 0, 2, 3, slotOut2, 3, QMessageBox::Yes, nullptr, false},
        {"a plain popup applies", 2, 1, 2, 0, slotOut2, 3, QMessageBox::No, nullptr, true},
        {"a negative kind counts as a large one", -5, 1, 2, 0, slotOut2, 3, QMessageBox::No, nullptr, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        f.api->sessionOptions().setValue(kSessionPatchConfirmation, c.option);
        editorSets(kChannelInput, 0, kPopupQuestionChannel, c.current);
        for (const Destination& d : {slotOut2, channelIn2})
            consoleSets(d.element, d.param, d.channel, 0);
        consoleSets(c.destination.element, c.destination.param, c.destination.channel, c.destination.value);
        auto page = std::make_unique<QWidget>(&window);
        new CFakeFollower(page.get(), c.windowChannel);
        auto* popup = new CPopup(page.get(), "patch");
        popup->setLabels(QStringLiteral("NONE;OUT1;OUT2;OUT3"));
        popup->setNamedAddress(QStringLiteral("FEkChannelInput/kChannelIn"));
        popup->popupKind = c.kind;
        f.api->attach(page.get(), kPopupQuestionChannel);
        forgetSent();
        boxes.asked.clear();
        depth.blockedWhileAsked.clear();
        if (c.question)
            boxes.setNextAnswer(c.answer);

        QTest::mouseClick(popup, Qt::LeftButton);
        ASSERT_NE(popup->popupItem(), nullptr);
        QTest::mouseClick(popup->popupItem()->cell(c.choice), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.settle();

        EXPECT_EQ(popup->popupItem(), nullptr) << "the window closes whatever the answer";
        if (c.question) {
            ASSERT_EQ(boxes.asked.size(), 1u);
            EXPECT_EQ(boxes.asked[0].text, QString::fromUtf8(c.question));
            EXPECT_EQ(depth.blockedWhileAsked, (std::vector<bool>{true}));
        } else {
            EXPECT_TRUE(boxes.asked.empty()) << qPrintable(boxes.asked.empty() ? QString() : boxes.asked[0].text);
        }
        EXPECT_FALSE(f.api->windowCommandsBlocked());
        EXPECT_EQ(cell(kChannelInput, 0, kPopupQuestionChannel), c.applies ? c.choice : c.current);
        const std::vector<int32_t> sentValues = sent(kChannelInput, 0, kPopupQuestionChannel);
        EXPECT_EQ(sentValues,
                  c.applies && c.choice != c.current ? std::vector<int32_t>{c.choice} : std::vector<int32_t>{});
    }
}

TEST_F(PopupQuestionTest, TheBoxIsAQuestionCaptionedWithTheWindowTitleAndNoIsTheDefault)
{
    auto* popup = new CPopup(&window, "surround");
    popup->setLabels(QStringLiteral("ST;3-1;5.1;6.1"));
    popup->setNamedAddress(QStringLiteral("FEkChannelInput/kChannelIn"));
    popup->popupKind = int(PopupKind::kSurroundMode);
    attach(kPopupQuestionChannel);
    QTest::mouseClick(popup, Qt::LeftButton);
    QTest::mouseClick(popup->popupItem()->cell(2), Qt::LeftButton);
    ASSERT_EQ(boxes.asked.size(), 1u);
    const CScriptedMessageBoxes::Asked& asked = boxes.asked[0];
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.caption, f.api->windowTitle());
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked.defaultButton, QMessageBox::No);
    EXPECT_EQ(asked.escapeButton, QMessageBox::No);
}

TEST_F(PopupQuestionTest, TheWindowsFollowerNamesTheInsertOutChannelAndTakesChannelChoices)
{
    auto* follower = new CHardwareWidget(&window, "HARDWARE");
    EXPECT_EQ(findHardwareWidget(&window), static_cast<IChannelFollower*>(follower));
    editorSets(kChannelInput, 0, kPopupQuestionChannel, 0);
    consoleSets(kSlotOutput, 1, 0, 33);
    f.api->setSelectedChannel(4);
    ASSERT_TRUE(f.settle());

    auto* insertOut = new CPopup(&window, "insertOut");
    insertOut->setLabels(QStringLiteral("NONE;OUT1;OUT2;OUT3"));
    insertOut->setNamedAddress(QStringLiteral("FEkChannelInput/kChannelIn"));
    insertOut->popupKind = int(PopupKind::kInsertOut);
    auto* channels = new CPopup(&window, "cPopup7");
    channels->setLabels(QStringLiteral("CH1;CH2;CH3;CH4;CH5;CH6;CH7;CH8"));
    channels->popupKind = int(PopupKind::kChannelSelect);
    attach(kPopupQuestionChannel);
    ASSERT_EQ(follower->currentChannel(), 4);

    boxes.setNextAnswer(QMessageBox::No);
    QTest::mouseClick(insertOut, Qt::LeftButton);
    QTest::mouseClick(insertOut->popupItem()->cell(2), Qt::LeftButton);
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_TRUE(boxes.asked[0].text.startsWith(QStringLiteral("Change Patch? CH5 Insert OUT : OUT2\nIns_Out CH3")))
        << qPrintable(boxes.asked[0].text);

    QTest::mouseClick(channels, Qt::LeftButton);
    QTest::mouseClick(channels->popupItem()->cell(6), Qt::LeftButton);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(follower->currentChannel(), 6);
    EXPECT_EQ(f.api->selectedChannel(), 6) << "a following window moves the console's selection";
}

TEST(PatchSourceNames, EachCellKindNamesItsSourcesAsTheConsoleNumbersThem)
{
    struct Case
    {
        const char* what;
        QString (*format)(int);
        int value;
        const char* text;
    };
    static const Case kCases[] = {
        {"out: none", &formatOutPatchSource, 0, "NONE"},
        {"out: first bus", &formatOutPatchSource, 1, "BUS1"},
        {"out: last AUX", &formatOutPatchSource, 20, "AUX12"},
        {"out: matrix 2 right", &formatOutPatchSource, 24, "MATRIX2-R"},
        {"out: stereo left", &formatOutPatchSource, 29, "STEREO-L"},
        {"out: channel 3 insert out", &formatOutPatchSource, 33, "Ins_Out CH3"},
        {"out: bus 8 insert out", &formatOutPatchSource, 134, "Ins_Out BUS8"},
        {"out: matrix 1 left insert out", &formatOutPatchSource, 147, "Ins_Out MATRIX1-L"},
        {"out: stereo right insert out", &formatOutPatchSource, 156, "Ins_Out STEREO-R"},
        {"out: surround left surround", &formatOutPatchSource, 159, "SURR LS"},
        {"out: last surround", &formatOutPatchSource, 164, "SURR RS2"},
        {"out: a value the console never reports", &formatOutPatchSource, 165, "165"},
        {"2tr: control room left", &format2trOutSource, 157, "CR-L"},
        {"2tr: control room right", &format2trOutSource, 158, "CR-R"},
        {"2tr: below 157 as an output", &format2trOutSource, 24, "MATRIX2-R"},
        {"in: AD 24", &formatInPatchSource, 24, "AD24"},
        {"in: slot 2 input 3", &formatInPatchSource, 43, "SLOT2-IN3"},
        {"in: unit 1 output 8", &formatInPatchSource, 128, "FX1-OUT8"},
        {"in: unit 2 output 1", &formatInPatchSource, 129, "FX2-OUT1"},
        {"in: unit 3 output 2", &formatInPatchSource, 138, "FX3-OUT2"},
        {"in: unit 8 output 2", &formatInPatchSource, 148, "FX8-OUT2"},
        {"in: digital 2TR 1 right", &formatInPatchSource, 150, "2TRD1-R"},
        {"in: analog 2TR 2 left", &formatInPatchSource, 157, "2TRA2-L"},
        {"in: bus 1", &formatInPatchSource, 159, "BUS1"},
        {"in: AUX 12", &formatInPatchSource, 178, "AUX12"},
        {"effect in: AUX 12", &formatEffectInSource, 12, "AUX12"},
        {"effect in: channel 1 insert out", &formatEffectInSource, 13, "Ins_Out CH1"},
        {"effect in: stereo left insert out", &formatEffectInSource, 137, "Ins_Out STEREO-L"},
        {"effect in: unit 1 output 2", &formatEffectInSource, 140, "FX1-2"},
        {"effect in: unit 2 output 1", &formatEffectInSource, 141, "FX2-1"},
        {"channel 3", &insertOutChannelName, 2, "CH3"},
        {"first AUX channel", &insertOutChannelName, 48, "AUX1"},
        {"last bus channel", &insertOutChannelName, 63, "BUS8"},
        {"stereo right channel", &insertOutChannelName, 65, "STEREO-R"},
        {"a channel without an insert out", &insertOutChannelName, 70, "Illigal"},
        {"effect output 23", &effectOutputName, 23, "FX3-OUT4"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.format(c.value), QString::fromLatin1(c.text));
    }
}

} // namespace
