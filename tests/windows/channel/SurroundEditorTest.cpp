// The Surround Editor in the running editor: opened from the Windows menu and the console's window
// key, following the console's selected input and keeping its input when another kind of channel
// is selected, its speaker buttons, divergence link, speaker labels per surround mode, the mode
// list's question, the channel list in the pairs' order and the name field; with the editor's
// event filter, over a memory API with its real stores.

#include "tests/support/PointerGestures.h"
#include "tests/windows/channel/SelectedChannelFixture.h"

#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"
#include "shell/SurroundEditorWindow.h"
#include "shell/TEditorEventFilter.h"
#include "widgets/composite/CSurroundPanel.h"
#include "widgets/controls/CSurround.h"
#include "windows/channel/SurroundEditor.h"

#include <QMenu>
#include <thread>

namespace {

// Exercises the editor through the menu, console values and clicks, and checks both its widgets
// and the cells of the surround element. The class below builds on the Selected Channel fixture,
// and its helpers open the window, press speaker buttons and set the mode. The editor edits inputs
// alone: an input selected at the console moves it, while a bus or AUX leaves it where it was. The
// surround mode decides which speaker buttons and knobs exist, so a test has to set a mode that
// shows a button before pressing it.
constexpr int kInput7 = 6;

// The base fixture brings the shell, the memory API and the console side. Tests written for the
// base class do not run again for this one, because TEST_F registers a test with the fixture it
// names.
class SurroundEditorTest : public SelectedChannelTest
{
protected:
    // The base class is constructed first, so the objects the filter refers to must exist by then.
    // The Surround Editor is joined to the shell here, before any test can open it.
    SurroundEditorTest() : events(*api, *shell, *menus) { joinSurroundEditor(*shell); }

    QAction* windowsItem(const QString& text) const
    {
        // The leading colons pick the global menuItem, which takes the menu bar to search.
        return ::menuItem(host.menuBar(), QStringLiteral("&Windows"), text);
    }
    SurroundEditor* open()
    {
        QAction* item = windowsItem(QStringLiteral("Surround Editor"));
        // This helper returns a value, so the ASSERT macros cannot be used in it. The check is
        // recorded, the null item is skipped, and the caller gets null if no editor is open.
        EXPECT_NE(item, nullptr);
        if (item)
            item->trigger();
        settle();
        return editor();
    }
    SurroundEditor* editor() const
    {
        // Returns the first Surround Editor among the shell's primary windows, or null if there is
        // none.
        for (QWidget* w : shell->primaryWindows()) {
            if (auto* window = qobject_cast<SurroundEditor*>(w))
                return window;
        }
        return nullptr;
    }
    // The console selects a channel; the editor has followed when this returns.
    void consoleSelectsChannel(int channel)
    {
        fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, channel);
        settle();
    }
    int padChannel(SurroundEditor* window) { return boundChannel(window, "se_surround_widget"); }
    // The button has to be visible in the current mode. If it is not, the ASSERT leaves this
    // helper alone and the calling test goes on with the failure recorded.
    void press(SurroundEditor* window, const char* button)
    {
        auto* key = child<COnOffButton>(window, button);
        ASSERT_TRUE(key->isVisibleTo(window)) << button;
        key->setClickDelay(0);
        QTest::mouseClick(key, Qt::LeftButton);
        settle();
    }
    // The modes are numbered 0 for stereo, 1 for 3-1, 2 for 5.1 and 3 for 6.1.
    void setMode(int mode) { fromConsole("kSceneSurroundMode", "kSurroundMode", 0, mode); }
    static void toGallery(const QString& name, QWidget* window)
    {
        // The picture is taken of the parent widget if there is one, so it includes what surrounds
        // the window.
        QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
        saveGalleryImage(QStringLiteral("windows/channel/SurroundEditor_") + name, renderWidget(frame));
    }

    // As a member of the derived class the filter is destroyed before the base's members, so the
    // objects it refers to outlive it.
    TEditorEventFilter events;
};

TEST_F(SurroundEditorTest, OpensFromTheMenuAndTheConsolesWindowKey)
{
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    QAction* item = windowsItem(QStringLiteral("Surround Editor"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_6));
    SurroundEditor* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("KR7310;26"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Surround Editor"));
    EXPECT_EQ(window->size(), QSize(430, 482));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(padChannel(window), kInput5);
    EXPECT_EQ(boundChannel(window, "se_lfe_dial"), kInput5) << "every control shows the channel, not the pad alone";
    EXPECT_EQ(child<CPopup>(window, "se_channelPopup")->text(), QStringLiteral("CH5"));

    // The console's key closes the active window and opens it again.
    api->sessionOptions().setValue(kSessionWindowControl, 1);
    QPointer<SurroundEditor> first = window;
    fromConsole("kHlvxWindow", "kHlvxWinSurround", 0, 1);
    deliverDeletes();
    EXPECT_TRUE(first.isNull());
    fromConsole("kHlvxWindow", "kHlvxWinSurround", 0, 2);
    deliverDeletes();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(padChannel(editor()), kInput5);
}

// A speaker button writes two values, X and Y, yet one undo has to take both back.
TEST_F(SurroundEditorTest, SpeakerButtonsMoveThePositionInOneUndoStep)
{
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    // Mode 6.1 shows the front and rear buttons pressed in this test, and it is the mode that has
    // the divergence link.
    setMode(3);
    SurroundEditor* window = open();
    // Cleared so that the values read below come from this one press and not from opening the
    // window.
    port->clear();
    const size_t steps = api->undoStack().size();
    press(window, "se_TOPLEFT");
    // Left is negative X and front is positive Y, so the front left speaker is (-63, 63) and the
    // text reads L63 F63.
    EXPECT_EQ(sent("kInputSurround", "kSurroundX", kInput5), std::vector<int32_t>{-63});
    EXPECT_EQ(sent("kInputSurround", "kSurroundY", kInput5), std::vector<int32_t>{63});
    EXPECT_EQ(api->undoStack().size(), steps + 1);
    EXPECT_EQ(child<QLabel>(window, "textLabel1")->text(), QStringLiteral("L63 F63"));
    api->undoRedo(true);
    settle();
    EXPECT_EQ(cell("kInputSurround", "kSurroundX", kInput5), 0);
    EXPECT_EQ(cell("kInputSurround", "kSurroundY", kInput5), 0);

    struct Case
    {
        const char* button;
        int x;
        int y;
    };
    const Case cases[] = {{"se_TOPCENTER", 0, 63},     {"se_TOPRIGHT", 63, 63},       {"se_BOTTOMRIGHT", 63, -63},
                          {"se_BOTTOMCENTER", 0, -63}, {"se_BOTTOMLEFT", -63, -63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        press(window, c.button);
        EXPECT_EQ(cell("kInputSurround", "kSurroundX", kInput5), c.x);
        EXPECT_EQ(cell("kInputSurround", "kSurroundY", kInput5), c.y);
    }

    // The divergence link empties both undo stacks.
    api->undoRedo(true);
    ASSERT_FALSE(api->undoStack().empty());
    ASSERT_FALSE(api->redoStack().empty());
    press(window, "se_div_link");
    EXPECT_TRUE(api->undoStack().empty());
    EXPECT_TRUE(api->redoStack().empty());
    EXPECT_EQ(cell("kInputSurround", "kSurroundDivLink", kInput5), 1);
}

// Visibility is checked for each mode in one open window, so widgets of the previous mode must go
// as well. The labels are checked afterwards in 5.1, the mode whose bus assignment is set here.
TEST_F(SurroundEditorTest, EachModeShowsItsSpeakersLabelledWithTheirBuses)
{
    // 5.1: L on bus 3, R on bus 2, C on bus 1, Ls 4, Rs 5, LFE 6.
    const int assign51[] = {4, 1, 0, 2, 3, 5, 6, 7};
    for (int bus = 0; bus < 8; ++bus)
        fromConsole("kSetupSurrBusAssign", "kSurr51BusAssign", bus, assign51[bus]);
    setMode(0);
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    SurroundEditor* window = open();
    struct Case
    {
        const char* what;
        int mode;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const Case cases[] = {
        {"stereo",
         0,
         {"se_surround_widget", "se_div_dial", "se_lfe_dial"},
         {"se_divr_dial", "se_divr_display", "se_div_link", "txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Bs", "txt_Rs",
          "txt_LFE", "se_TOPLEFT", "se_BOTTOMCENTER", "se_BOTTOMLEFT_2"}},
        {"3-1",
         1,
         {"txt_L", "txt_C", "txt_R", "txt_Bs", "se_TOPLEFT", "se_TOPCENTER", "se_TOPRIGHT", "se_BOTTOMCENTER",
          "se_BOTTOMLEFT_2", "se_BOTTOMRIGHT_2"},
         {"txt_Ls", "txt_Rs", "txt_LFE", "se_BOTTOMLEFT", "se_BOTTOMRIGHT", "se_BOTTOMCENTER_2", "se_divr_dial",
          "se_div_link"}},
        {"5.1",
         2,
         {"txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Rs", "txt_LFE", "se_BOTTOMLEFT", "se_BOTTOMRIGHT",
          "se_BOTTOMCENTER_2"},
         {"txt_Bs", "se_BOTTOMCENTER", "se_BOTTOMLEFT_2", "se_divr_dial", "se_div_link"}},
        {"6.1",
         3,
         {"txt_L", "txt_C", "txt_R", "txt_Ls", "txt_Bs", "txt_Rs", "txt_LFE", "se_BOTTOMLEFT", "se_BOTTOMCENTER",
          "se_BOTTOMRIGHT", "se_divr_dial", "se_divr_display", "se_div_link"},
         {"se_BOTTOMLEFT_2", "se_BOTTOMCENTER_2", "se_BOTTOMRIGHT_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMode(c.mode);
        EXPECT_EQ(child<CSurroundPanel>(window, "se_surroundPanel")->sorroundMode(), c.mode);
        for (const char* name : c.shown)
            EXPECT_TRUE(shownIn(window, name)) << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(shownIn(window, name)) << name;
        toGallery(QString::fromLatin1(c.what), window);
    }

    // The loop ended in 6.1, while the assignment above is the one for 5.1, so the mode has to be
    // set back before the labels are read.
    setMode(2);
    EXPECT_EQ(child<QLabel>(window, "txt_L")->text(), QStringLiteral("L (BUS 3)"));
    EXPECT_EQ(child<QLabel>(window, "txt_C")->text(), QStringLiteral("C (BUS 1)"));
    EXPECT_EQ(child<QLabel>(window, "txt_LFE")->text(), QStringLiteral("(BUS 6)"));
    // The console moves L to bus 1: relabelled at once.
    fromConsole("kSetupSurrBusAssign", "kSurr51BusAssign", 0, 0);
    EXPECT_EQ(child<QLabel>(window, "txt_L")->text(), QStringLiteral("L (BUS 1)"));
    // A speaker no bus carries keeps its label.
    fromConsole("kSetupSurrBusAssign", "kSurr51BusAssign", 4, 7);
    const QString rs = child<QLabel>(window, "txt_Rs")->text();
    // Bus 5 takes Rs back and loses it again. The label has to end up exactly as it was after the
    // first loss.
    fromConsole("kSetupSurrBusAssign", "kSurr51BusAssign", 4, 3);
    fromConsole("kSetupSurrBusAssign", "kSurr51BusAssign", 4, 7);
    EXPECT_EQ(child<QLabel>(window, "txt_Rs")->text(), rs);

    // In 3-1 the rear corners are reached through the absent speakers.
    setMode(1);
    // The button named with _2 takes the place of the one hidden in this mode and sends the same
    // corner, (63, -63).
    press(window, "se_BOTTOMRIGHT_2");
    EXPECT_EQ(cell("kInputSurround", "kSurroundX", kInput5), 63);
    EXPECT_EQ(cell("kInputSurround", "kSurroundY", kInput5), -63);
}

// The question stands between the choice and the write: after No there is neither a changed cell
// nor anything sent, and after Yes exactly one value goes out.
TEST_F(SurroundEditorTest, AnotherModeIsAskedForFirst)
{
    setMode(3);
    SurroundEditor* window = open();
    auto* modes = child<CPopup>(window, "se_stereo_mode_popup");
    EXPECT_EQ(modes->text(), QStringLiteral("6.1"));
    port->clear();
    boxes.setNextAnswer(QMessageBox::No);
    choose(modes, QStringLiteral("5.1"));
    ASSERT_EQ(boxes.asked.size(), 1u);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("Change Surround Mode?"));
    EXPECT_EQ(cell("kSceneSurroundMode", "kSurroundMode", 0), 3);
    EXPECT_TRUE(sent("kSceneSurroundMode", "kSurroundMode", 0).empty());
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(modes, QStringLiteral("5.1"));
    EXPECT_EQ(sent("kSceneSurroundMode", "kSurroundMode", 0), std::vector<int32_t>{2});
    // The second divergence dial belongs to 6.1, so its absence shows that the window has followed
    // the new mode to 5.1.
    EXPECT_FALSE(shownIn(window, "se_divr_dial"));
    // The current mode closes the list without a question.
    choose(modes, QStringLiteral("5.1"));
    // Still the two questions from the No and the Yes above, so choosing the current mode added
    // none.
    EXPECT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(modes->popupItem(), nullptr);
}

TEST_F(SurroundEditorTest, ItKeepsItsInputWhileAnotherKindOfChannelIsSelected)
{
    // Opened on AUX 1: input 1, and the console's selection stays.
    setMode(3);
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kAux1);
    SurroundEditor* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(padChannel(window), 0);
    EXPECT_EQ(api->selectedChannel(), kAux1);
    EXPECT_EQ(child<CPopup>(window, "se_channelPopup")->text(), QStringLiteral("CH1"));
    // The console is on an AUX, yet the press must write to input 1, the channel the window shows.
    press(window, "se_TOPRIGHT");
    EXPECT_EQ(cell("kInputSurround", "kSurroundX", 0), 63);
    EXPECT_EQ(cell("kInputSurround", "kSurroundY", 0), 63);

    // An input selected at the console: the whole window follows.
    consoleSelectsChannel(kInput7);
    EXPECT_EQ(padChannel(window), kInput7);
    EXPECT_EQ(boundChannel(window, "se_div_dial"), kInput7);
    EXPECT_EQ(child<CPopup>(window, "se_channelPopup")->text(), QStringLiteral("CH7"));
    // A bus and AUX 1: the window stays on input 7.
    consoleSelectsChannel(kBus3);
    consoleSelectsChannel(kAux1);
    EXPECT_EQ(padChannel(window), kInput7);
    // AUX 1 is selected at the console at this point. The value has to land in input 7, which the
    // window kept.
    press(window, "se_BOTTOMLEFT");
    EXPECT_EQ(cell("kInputSurround", "kSurroundX", kInput7), -63);

    // The arrows and the list move the console's selection and the window.
    QTest::mouseClick(child(window, "se_channel_next"), Qt::LeftButton);
    settle();
    EXPECT_EQ(api->selectedChannel(), kInput7 + 1);
    EXPECT_EQ(padChannel(window), kInput7 + 1);
    choose(child<CPopup>(window, "se_channelPopup"), QStringLiteral("CH20"));
    settle();
    EXPECT_EQ(api->selectedChannel(), 19);
    EXPECT_EQ(padChannel(window), 19);

    // A selection from another thread, the window closed before it arrives: nothing is touched.
    auto* follower = window->hardwareWidget();
    // The join makes sure the change has been handed over before the window closes. The last
    // settle() then runs the event loop without the window, and a late delivery to it would show
    // as a crash.
    std::thread([&] { follower->changeChannel(21); }).join();
    QPointer<SurroundEditor> closing = window;
    shell->closeAllWindows();
    deliverDeletes();
    EXPECT_TRUE(closing.isNull());
    settle();
}

// Each block of inputs has its own pair flag, and together they pick one of four tables: 130 plus
// 1 for the first block and plus 2 for the second, so both give 133.
TEST_F(SurroundEditorTest, TheChannelListFollowsThePairsOrderOfBothBlocks)
{
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, 1);
    SurroundEditor* window = open();
    auto* channels = child<CPopup>(window, "se_channelPopup");
    EXPECT_EQ(std::abs(channels->tableId()), 130);
    fromConsole("kScenePairMode", "kPairMode", 0, 1);
    EXPECT_EQ(std::abs(channels->tableId()), 131);
    // The selection stays on channel 1 throughout. Its label alone changes, as the table in use
    // names entry 1 differently.
    EXPECT_EQ(channels->text(), QStringLiteral("CH17")) << "entry 1 in the pairs' order";
    fromConsole("kScenePairMode", "kPairMode", 0, 0);
    fromConsole("kScenePairMode", "kPairMode", 1, 1);
    EXPECT_EQ(std::abs(channels->tableId()), 132);
    QTest::mouseClick(channels, Qt::LeftButton);
    ASSERT_NE(channels->popupItem(), nullptr);
    EXPECT_EQ(channels->entryCount(), 48) << "inputs only, never the pan list";
    EXPECT_EQ(channels->labelList().value(33), QStringLiteral("CH41"));
    // Closes the list without choosing an entry, so that channel 1 is still selected for the last
    // check.
    channels->popupItem()->cancelClose();
    deliverDeletes();
    fromConsole("kScenePairMode", "kPairMode", 0, 1);
    EXPECT_EQ(std::abs(channels->tableId()), 133);
    EXPECT_EQ(channels->text(), QStringLiteral("CH17"));
}

TEST_F(SurroundEditorTest, TheNameFieldEditsTheLongName)
{
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    SurroundEditor* window = open();
    auto* field = child<CNameEditor>(window, "chName_display");
    EXPECT_EQ(field->maxLength(), 16);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Lead Vocal Left Channel"));
    // The limit of 16 characters cuts the typed name after the space that follows Left, and that
    // space counts as the sixteenth.
    EXPECT_EQ(field->text(), QStringLiteral("Lead Vocal Left "));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_EQ(window->nameObserver()->getName(false), QStringLiteral("Lead Vocal Left "));
    EXPECT_FALSE(field->hasFocus());

    // Return without a change writes nothing again.
    port->clear();
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_TRUE(port->sent().empty());

    // Escape brings the stored name back.
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Other"));
    QTest::keyClick(field, Qt::Key_Escape);
    settle();
    // The field shows the name without its trailing space, while the stored name on the next line
    // still has it.
    EXPECT_EQ(field->text(), QStringLiteral("Lead Vocal Left"));
    EXPECT_EQ(window->nameObserver()->getName(false), QStringLiteral("Lead Vocal Left "));
}

// Each knob the mode shows is captioned on the mode's picture, above its value display, and the
// window shows the caption.
TEST_F(SurroundEditorTest, TheKnobsOfEachModeAreCaptionedOnItsPicture)
{
    // For each mode the test draws the mode's picture once with its captions and once with the
    // title alone. Where the two differ there is caption, and the rendered window has to show
    // those pixels.
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    setMode(0);
    SurroundEditor* window = open();
    ASSERT_NE(window, nullptr);
    struct Case
    {
        const char* what;
        int mode;
        const char* picture;
    };
    const Case cases[] = {{"stereo", 0, "13201_St.png"}, {"3-1", 1, "13202_31.png"}, {"5.1", 2, "13203_51.png"},
                          {"6.1", 3, "13204_61.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setMode(c.mode);
        const TImageSpec* row = CImageLibrary::builtIn().find(QLatin1String(c.picture));
        ASSERT_NE(row, nullptr);
        const QImage captioned = CImageServer::image(QLatin1String(c.picture));
        // The caption text is divided by bars and its first part is the title: "A|B|C" gives "A".
        // The byte array has to stay alive until the bare picture is drawn, because the row below
        // keeps a pointer into it.
        const QByteArray title = QString::fromUtf8(row->caption).section(QLatin1Char('|'), 0, 0).toUtf8();
        const TImageSpec bareRow{row->name, EImageKind::kPanel, row->width, row->height, 1, title.constData(),
                                 row->colour};
        const QImage bare = CImageLibrary::draw(bareRow);
        const QImage shown = renderWidget(window);
        // The dials and the rendered image count from the window's corner and the picture from the
        // panel's, so this offset is subtracted before a picture pixel is read.
        const QPoint origin = child<QWidget>(window, "se_surroundPanel")->pos();
        for (const char* name : {"se_lfe_dial", "se_div_dial", "se_divr_dial"}) {
            auto* dial = child<QWidget>(window, name);
            if (!shownIn(window, name))
                continue;
            SCOPED_TRACE(name);
            // The caption stands over the value display, within 40 pixels above the knob.
            const QRect above(dial->x() - 10, dial->y() - 40, dial->width() + 20, 40);
            int pixels = 0;
            for (int y = above.top(); y <= above.bottom(); ++y)
                for (int x = above.left(); x <= above.right(); ++x) {
                    const QPoint in = QPoint(x, y) - origin;
                    // A pixel counts if it belongs to the caption and the window shows it in the
                    // caption's colour. Caption pixels covered by another widget in a different
                    // colour are not counted, so a hidden caption falls short of the 12 required
                    // below.
                    if (captioned.pixel(in) != bare.pixel(in) && shown.pixel(x, y) == captioned.pixel(in))
                        ++pixels;
                }
            EXPECT_GE(pixels, 12);
        }
    }
}

} // namespace
