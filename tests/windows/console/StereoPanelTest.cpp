// The stereo master panel in the running editor: docked at the right of the host window from the
// Windows menu and the console's master-section key, its scene number, its surround meters bound
// by the buses' roles, the sound-mode switch, the SEL and ON keys and the layer keys.

#include "ConsoleWindowsFixture.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageLibrary.h"
#include "shell/StereoPanelWindow.h"
#include "shell/StereoTool.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "windows/console/KR7KStereoPanel.h"

#include <QButtonGroup>
#include <QDockWidget>
#include <QLabel>

namespace {

using StereoWindow = TStereoTool<KR7KStereoPanel>;

// Each test opens the panel through the menu, then feeds it console messages or mouse clicks and
// reads its widgets back. Meters are compared by the addresses they are bound to, so a meter bound
// to the wrong bus shows even when the right frame is visible.
class StereoPanelTest : public ConsoleWindowsTest
{
protected:
    // The panel is joined to the shell before a test body runs, so the menu entry and the
    // console's key both have something to open.
    StereoPanelTest() { joinStereoPanel(*shell); }

    StereoWindow* open()
    {
        pickWindowsMenu(QStringLiteral("Master"));
        return openWindow<StereoWindow>();
    }
    // The surround bus assignment of a format as the console reports it, bus by bus.
    void assignRoles(int param, const std::vector<int>& roles)
    {
        // The bus index, counted from 0, travels as the channel and its role as the value. Buses
        // beyond the end of the vector keep the role they had.
        for (std::size_t bus = 0; bus < roles.size(); ++bus)
            fromConsole(kSetupSurrBusAssign, param, int(bus), roles[bus]);
    }
    static QStringList addresses(const std::vector<CMeter*>& meters)
    {
        QStringList out;
        for (CMeter* meter : meters)
            out.append(meter->namedAddress());
        return out;
    }
    // The expected list comes from the panel's own address function, in the form addresses()
    // returns, so a comparison tests which bus a meter follows and in what order, not how an
    // address is spelled.
    static QStringList busAddresses(const std::vector<int>& buses)
    {
        QStringList out;
        for (int bus : buses)
            out.append(KR7KStereoPanel::busMeterAddress(bus));
        return out;
    }
    static void dockToGallery(const QString& name, StereoWindow* panel)
    {
        // The dock is rendered with its frame when there is one, else the bare panel. The cast
        // gives both branches a common pointer type.
        QWidget* dock = panel->dockWindow() ? static_cast<QWidget*>(panel->dockWindow()) : panel;
        saveGalleryImage(QStringLiteral("windows/console/") + name, renderWidget(dock));
    }
};

TEST_F(StereoPanelTest, DocksAtTheRightFromTheMenuAndTheMasterSectionKey)
{
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), QStringLiteral("KR7310;22"));
    QDockWidget* dock = panel->dockWindow();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Master"));
    EXPECT_EQ(host.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_EQ(panel->size(), QSize(77, 650));
    EXPECT_TRUE(panel->isVisible());
    // The console starts in stereo: the stereo pair's meters show.
    EXPECT_TRUE(panel->meterFrame(KR7KStereoPanel::kStereo)->isVisible());
    dockToGallery(QStringLiteral("StereoPanel_stereo"), panel);

    api->sessionOptions().setValue(kSessionWindowControl, 1);
    // The console's message deletes the window, which would leave the plain pointer dangling. The
    // QPointer turns null instead and can be tested.
    QPointer<StereoWindow> first = panel;
    // Value 1 closes the panel that is open; value 2 below opens it again.
    fromConsole(kHlvxWindow, param("kHlvxWindow", "kHlvxWinMasterSection"), 0, 1);
    deliverDeletes();
    EXPECT_TRUE(first.isNull());
    fromConsole(kHlvxWindow, param("kHlvxWindow", "kHlvxWinMasterSection"), 0, 2);
    deliverDeletes();
    EXPECT_NE(openWindow<StereoWindow>(), nullptr);
}

// The stereo fader's cap rides in a track, a slot darker than the panel beside it, over all of
// its travel.
TEST_F(StereoPanelTest, TheStereoFaderRunsInATrackOverItsWholeTravel)
{
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    auto* fader = panel->findChild<CFader*>(QStringLiteral("master_stereo_fader"));
    ASSERT_NE(fader, nullptr);
    // Widget coordinates are used below as pixel positions in this image, which holds only while
    // one widget unit is one pixel.
    const QImage shown = renderWidget(panel);
    const QRect at(fader->mapTo(panel, QPoint(0, 0)), fader->size());
    // handleRect() is relative to the fader, so it is shifted into panel coordinates like the
    // fader's own rectangle.
    const QRect cap = fader->handleRect().translated(at.topLeft());
    // The left of the two middle columns when the width is even: left 10 and width 20 give 10 + 10
    // - 1 = 19.
    const int centre = at.left() + at.width() / 2 - 1;
    // The cap's centre stays half a cap away from either end, so the rows beyond that are not part
    // of the travel and are not scanned.
    const int travel = cap.height() / 2;
    int rows = 0;
    int inTrack = 0;
    for (int y = at.top() + travel; y < at.bottom() - travel; ++y) {
        // The cap covers the track, so its rows are skipped with one more on each side for its
        // edge: a cap on rows 200 to 239 leaves out 199 to 240.
        if (y >= cap.top() - 1 && y <= cap.bottom() + 1)
            continue;
        ++rows;
        const int slot = shown.pixelColor(centre, y).lightness();
        const int beside = shown.pixelColor(at.left() + 2, y).lightness();
        // The slot must be more than 8 lightness levels darker: beside a panel at 60, a slot at 51
        // counts and one at 52 does not.
        if (slot + 8 < beside)
            ++inTrack;
    }
    // Without this floor, a fader too short to scan would give 0 of 0 rows and pass the next
    // check.
    EXPECT_GT(rows, 100);
    EXPECT_EQ(inTrack, rows);
}

// The captions printed on the panel's picture keep clear of its keys: "STEREO" lies neither under
// SEL nor under ON, nor over the fader's track.
TEST_F(StereoPanelTest, ThePrintedCaptionsLeaveTheKeysClear)
{
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    const TImageSpec* printedRow = CImageLibrary::builtIn().find(QStringLiteral("7310-master.png"));
    ASSERT_NE(printedRow, nullptr);
    TImageSpec plainRow = *printedRow;
    // The caption's fields are separated by bars and the last one describes the track, marked by a
    // leading equals sign.
    const QString track = QString::fromLatin1(printedRow->caption).section(QLatin1Char('|'), -1);
    ASSERT_TRUE(track.startsWith(QLatin1Char('=')));
    // The bar keeps an empty text field ahead of the track. The array needs a name of its own
    // because the row's caption only points into it, and it must live until the picture is drawn.
    const QByteArray trackOnly = ("|" + track).toLatin1();
    plainRow.caption = trackOnly.constData();
    const QImage printed = CImageLibrary::draw(*printedRow);
    const QImage plain = CImageLibrary::draw(plainRow);
    for (const char* key : {"master_select", "on", "master_stereo_fader"}) {
        SCOPED_TRACE(key);
        QWidget* control = panel->findChild<QWidget*>(QString::fromLatin1(key));
        ASSERT_NE(control, nullptr);
        const QRect under(control->mapTo(panel, QPoint(0, 0)), control->size());
        // The two pictures differ only in the printed text, so a difference inside a key's
        // rectangle means that a caption reaches under that key.
        EXPECT_EQ(printed.copy(under), plain.copy(under));
    }
}

TEST_F(StereoPanelTest, SceneDisplayShowsTheLastSceneCountedFromZeroAndAPointWhileEdited)
{
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    struct Case
    {
        int last;
        int edited;
        const char* text;
    };
    // The number shown is the scene less one, in two digits: 12 gives 11 and 1 gives 00, while 0
    // has a text of its own. The fourth character is the point while edited, else a space.
    const Case cases[] = {
        {0, 0, " Ud "}, {0, 1, " Ud."}, {1, 0, " 00 "}, {12, 1, " 11."}, {6, 1, " 05."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fromConsole(kBackupMemoryScene, int(BackupMemoryParam::kLast), 0, c.last);
        fromConsole(kBackupMemoryScene, kMemSceneEditFlag, 0, c.edited);
        EXPECT_EQ(panel->scene_display->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(StereoPanelTest, SurroundMetersShowTheBusesThatHoldTheirRoles)
{
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    struct Case
    {
        const char* what;
        int mode;
        std::vector<int> roles; // of buses 1, 2, ...
        std::vector<int> buses; // of the format's meters in form order
    };
    // In the first case role 0 (L) is on bus index 1 and role 4 (C) on index 2, so the list starts
    // 1, 2. With no valid claim, a role falls back to the bus of its own number: R is role 1, so
    // it takes index 1 and shares it with L.
    const Case cases[] = {
        {"5.1: L C R LS RS LFE on buses 2 3 1 5 6 4", KR7KStereoPanel::k51, {1, 0, 4, 5, 2, 3}, {1, 2, 0, 4, 5, 3}},
        {"5.1: a role of 9 from the console claims nothing; R keeps bus 2", KR7KStereoPanel::k51, {9, 0, 4, 5, 2, 3},
         {1, 2, 1, 4, 5, 3}},
        {"5.1: a negative role claims nothing either", KR7KStereoPanel::k51, {-3, 0, 4, 5, 2, 3}, {1, 2, 1, 4, 5, 3}},
        {"3-1: reversed roles", KR7KStereoPanel::k31, {3, 2, 1, 0}, {3, 1, 2, 0}},
        {"6.1: roles in bus order", KR7KStereoPanel::k61, {0, 1, 2, 3, 4, 5, 6}, {0, 4, 1, 2, 5, 3, 6}},
    };
    // Indexed by surround mode. Stereo has no bus assignment, and no case uses its -1.
    const int params[] = {-1, SurrBusAssignParam::kSurr31BusAssign, SurrBusAssignParam::kSurr51BusAssign,
                          SurrBusAssignParam::kSurr61BusAssign};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before31 = addresses(panel->formatMeters(KR7KStereoPanel::k31));
        // The roles arrive before the mode, so the format is assigned while its frame may still be
        // hidden and must be right once shown.
        assignRoles(params[c.mode], c.roles);
        fromConsole(kSceneSurroundMode, 0, 0, c.mode);
        for (int format = 0; format < KR7KStereoPanel::kFormatCount; ++format)
            EXPECT_EQ(panel->meterFrame(format)->isVisible(), format == c.mode) << format;
        EXPECT_EQ(addresses(panel->formatMeters(c.mode)), busAddresses(c.buses));
        for (CMeter* meter : panel->formatMeters(c.mode))
            EXPECT_TRUE(meter->isVisible());
        // An assignment for one format must leave another's meters alone. The 3-1 case is excepted
        // because there the change is intended.
        if (c.mode != KR7KStereoPanel::k31)
            EXPECT_EQ(addresses(panel->formatMeters(KR7KStereoPanel::k31)), before31);
        EXPECT_EQ(addresses(panel->formatMeters(KR7KStereoPanel::kStereo)),
                  QStringList({"00kMeterStereoRaw/kMeterChannel", "01kMeterStereoRaw/kMeterChannel"}));
    }
    dockToGallery(QStringLiteral("StereoPanel_6.1"), panel);

    // A role of a bus the format does not read still re-runs the assignment.
    fromConsole(kSetupSurrBusAssign, SurrBusAssignParam::kSurr61BusAssign, 7, 0);
    // Index 7 is the eighth bus and 6.1 has seven meters, so its claim to role 0 must not take L
    // away from index 0.
    EXPECT_EQ(addresses(panel->formatMeters(KR7KStereoPanel::k61)), busAddresses({0, 4, 1, 2, 5, 3, 6}));
    // A surround mode the panel does not know shows the stereo pair.
    panel->handle_surroundModeChanged(5);
    EXPECT_TRUE(panel->meterFrame(KR7KStereoPanel::kStereo)->isVisible());
    EXPECT_FALSE(panel->meterFrame(KR7KStereoPanel::k61)->isVisible());
}

TEST_F(StereoPanelTest, TheSoundModeSwitchFollowsTheEditorAndAConsoleInStereoForcesStereo)
{
    // Sent before the panel exists, so the key's visibility below comes from what the panel reads
    // on opening, not from a change it hears.
    fromConsole(kSceneSurroundMode, 0, 0, KR7KStereoPanel::k51);
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->surrRadioButton->isVisible());
    EXPECT_FALSE(panel->surrRadioButtonDisable->isVisible());

    // The user switches the editor to surround on the panel.
    QTest::mouseClick(panel->surrRadioButton, Qt::LeftButton);
    EXPECT_EQ(api->sessionOptions().value(kSessionSoundMode).toInt(), kSoundSurround);
    EXPECT_TRUE(panel->surrRadioButton->isChecked());
    // Another part of the editor switches back: the panel's keys follow.
    api->setSoundMode(kSoundStereo);
    EXPECT_TRUE(panel->stereoRadioButton->isChecked());
    api->setSoundMode(kSoundSurround);
    EXPECT_TRUE(panel->surrRadioButton->isChecked());

    // The console goes to stereo: the surround key hides behind its unusable picture and the
    // editor returns to stereo.
    fromConsole(kSceneSurroundMode, 0, 0, KR7KStereoPanel::kStereo);
    EXPECT_FALSE(panel->surrRadioButton->isVisible());
    EXPECT_TRUE(panel->surrRadioButtonDisable->isVisible());
    EXPECT_TRUE(panel->stereoRadioButton->isChecked());
    EXPECT_EQ(api->sessionOptions().value(kSessionSoundMode).toInt(), kSoundStereo);
}

TEST_F(StereoPanelTest, OpenedWhileTheEditorIsInSurroundItLightsTheSurroundKey)
{
    fromConsole(kSceneSurroundMode, 0, 0, KR7KStereoPanel::k51);
    // No change of sound mode follows the opening, so the lit key can come only from the panel's
    // initial state.
    api->setSoundMode(kSoundSurround);
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->surrRadioButton->isChecked());
    EXPECT_FALSE(panel->stereoRadioButton->isChecked());
}

TEST_F(StereoPanelTest, SelLightsForEitherStereoChannelAndOnFollowsTheDspSwitch)
{
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    struct Case
    {
        int selected;
        bool lit;
    };
    // The stereo pair is channels 64 and 65. 63 tests the lower border, and lit and unlit cases
    // alternate so that each message has to change the key.
    for (const Case& c : {Case{64, true}, Case{12, false}, Case{65, true}, Case{63, false}}) {
        SCOPED_TRACE(c.selected);
        fromConsole(kBackupKeySelect, kKeySelectSelCh, 0, c.selected);
        EXPECT_EQ(panel->master_select->isOn(), c.lit);
    }
    // Pressing SEL selects the stereo pair on the console, on the side selected last.
    fromConsole(kBackupKeySelect, kKeySelectSelCh, 0, 3);
    // Channel 3 is selected first so that the click has something to change. The side is read
    // before the click: side 1 must lead to 64 + 1 = 65.
    const int side = cell(kBackupKeySelect, kKeySelectSelStereo, 0);
    QTest::mouseClick(panel->master_select, Qt::LeftButton);
    settle();
    EXPECT_EQ(cell(kBackupKeySelect, kKeySelectSelCh, 0), 64 + side);
    EXPECT_TRUE(panel->master_select->isOn());

    // Two elements are at work: the DSP switch decides which of the two ON keys is in view, while
    // a click changes the channel's own ON cell.
    const int dspOn = param("kStereoChannelDSPOn", "kChannelOn");
    fromConsole(kStereoChannelDSPOn, dspOn, 0, 0);
    EXPECT_TRUE(panel->onGray->isVisible());
    EXPECT_FALSE(panel->on->isVisible());
    fromConsole(kStereoChannelDSPOn, dspOn, 0, 1);
    EXPECT_TRUE(panel->on->isVisible());
    EXPECT_FALSE(panel->onGray->isVisible());
    // Both ON keys are the stereo channel's ON.
    const int channelOn = param("kStereoChannelOn", "kChannelOn");
    // The test compares with the value before the click, so it holds whether the channel starts on
    // or off.
    const int before = cell(kStereoChannelOn, channelOn, 0);
    QTest::mouseClick(panel->on, Qt::LeftButton);
    settle();
    EXPECT_NE(cell(kStereoChannelOn, channelOn, 0), before);
    EXPECT_EQ(panel->onGray->isOn(), panel->on->isOn());
}

TEST_F(StereoPanelTest, LayerKeysSelectTheConsolesLayer)
{
    StereoWindow* panel = open();
    ASSERT_NE(panel, nullptr);
    // Neighbouring layers in this list differ, so each later click has to move the selection.
    for (int layer : {1, 5, 3, 0}) {
        SCOPED_TRACE(layer);
        QTest::mouseClick(panel->layerKeys[std::size_t(layer)], Qt::LeftButton);
        settle();
        EXPECT_EQ(cell(kBackupKeySelect, kKeySelectLayer, 0), layer);
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ(panel->layerKeys[std::size_t(other)]->isChecked(), other == layer) << other;
    }
    // Layer 2 was not clicked above, so its key can be lit only by the console's message.
    fromConsole(kBackupKeySelect, kKeySelectLayer, 0, 2);
    EXPECT_TRUE(panel->layerKeys[2]->isChecked());
}

} // namespace
