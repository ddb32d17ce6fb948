// CRadioButton, CRadioButtonImages and CHotspotLabel: a group of buttons on one cell, the
// strip frames, the click delay, the push trigger, the keyboard, and the hot spot.

#include "tests/support/ControlFixture.h"

#include "memory/model/ElementIndex.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CRadioButtonImages.h"
#include "widgets/toolkit/PictureCache.h"

#include <QButtonGroup>
#include <QSignalSpy>

namespace {

const QString kCompTypeAddress = QStringLiteral("FEkInputComp/kCompType");
constexpr int kRadioButtonChannel = 5;

class RadioButtonTest : public ControlTest
{
protected:
    int compType() { return cell(kInputComp, param("kInputComp", "kCompType"), kRadioButtonChannel); }
    std::vector<int32_t> compTypeSent() { return sent(kInputComp, param("kInputComp", "kCompType"), kRadioButtonChannel); }
    void consoleSetsCompType(int value) { consoleSets(kInputComp, param("kInputComp", "kCompType"), kRadioButtonChannel, value); }

    // Three buttons for the values 0, 1 and 2 of the compressor type, side by side.
    std::vector<CRadioButton*> makeGroup()
    {
        const char* const names[3][3] = {{"4692_CHeq_28-1.png", "4693_CHeq_28-2.png", "4694_CHeq_28-3.png"},
                                         {"4710_CHeq_29-1.png", "4711_CHeq_29-2.png", "4712_CHeq_29-3.png"},
                                         {"4692_CHeq_28-1.png", "4693_CHeq_28-2.png", "4694_CHeq_28-3.png"}};
        std::vector<CRadioButton*> group;
        for (int value = 0; value < 3; ++value) {
            auto* button = new CRadioButton(&window, "compType");
            button->setOffState(picture(names[value][0]));
            button->setTrackingState(picture(names[value][1]));
            button->setOnState(picture(names[value][2]));
            button->setOnValue(value);
            button->setClickDelay(0);
            button->move(value * 52, 0);
            button->setNamedAddress(kCompTypeAddress);
            group.push_back(button);
        }
        return group;
    }
    static std::vector<bool> onStates(const std::vector<CRadioButton*>& group)
    {
        std::vector<bool> states;
        for (const CRadioButton* button : group)
            states.push_back(button->isOn());
        return states;
    }
};

TEST_F(RadioButtonTest, TheButtonOfTheCellsValueIsOnAndAClickWritesItsValue)
{
    editorSets(kInputComp, param("kInputComp", "kCompType"), kRadioButtonChannel, 1);
    const std::vector<CRadioButton*> group = makeGroup();
    attach(kRadioButtonChannel);
    forgetSent();
    EXPECT_EQ(onStates(group), (std::vector<bool>{false, true, false}));

    click(group[2]);
    EXPECT_EQ(compType(), 2);
    EXPECT_EQ(onStates(group), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{2})) << "the others turn off without writing";
    click(group[2]);
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{2})) << "clicking the on button again changes nothing";

    // A change from the console turns the buttons over without a write.
    consoleSetsCompType(0);
    EXPECT_EQ(onStates(group), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{2}));

    // A value no button stands for shows every button off.
    for (CRadioButton* button : group)
        button->setOnValue(button->onValue() + 10);
    for (CRadioButton* button : group)
        button->reloadMemoryAPIValues();
    EXPECT_EQ(onStates(group), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{2}));
}

TEST_F(RadioButtonTest, EachLookShowsItsPicture)
{
    const std::vector<CRadioButton*> group = makeGroup();
    for (CRadioButton* button : group)
        button->setClickDelay(1000);
    attach(kRadioButtonChannel);
    CGallerySheet sheet(QStringLiteral("controls/CRadioButton"));
    sheet.setZoom(2);
    const QImage off = shown(group[1]);
    press(group[1]);
    const QImage pressed = shown(group[1]);
    release(group[1]);
    group[1]->clickDelayDone();
    const QImage on = shown(group[1]);
    sheet.add(QStringLiteral("off"), off);
    sheet.add(QStringLiteral("pressed"), pressed);
    sheet.add(QStringLiteral("on"), on);
    sheet.add(QStringLiteral("group"), &window);
    EXPECT_EQ(off, picture("4710_CHeq_29-1.png").toImage().convertToFormat(off.format()));
    EXPECT_EQ(pressed, picture("4711_CHeq_29-2.png").toImage().convertToFormat(off.format()));
    EXPECT_EQ(on, picture("4712_CHeq_29-3.png").toImage().convertToFormat(off.format()));
    EXPECT_EQ(group[1]->size(), picture("4710_CHeq_29-1.png").size());
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST_F(RadioButtonTest, ASecondPressDuringTheClickDelayIsIgnored)
{
    const std::vector<CRadioButton*> group = makeGroup();
    group[0]->setClickDelay(1000);
    group[2]->setClickDelay(1000);
    attach(kRadioButtonChannel);
    click(group[2]);
    ASSERT_TRUE(group[2]->isPending());
    consoleSetsCompType(0);
    ASSERT_FALSE(group[2]->isOn());
    forgetSent();
    click(group[2]);
    EXPECT_FALSE(group[2]->isOn());
    EXPECT_TRUE(compTypeSent().empty());
    group[2]->clickDelayDone();
    click(group[2]);
    EXPECT_TRUE(group[2]->isOn());
}

class RadioStripTest : public RadioButtonTest
{
protected:
    CRadioButtonImages* makeStripButton(const char* strip, int value)
    {
        auto* button = new CRadioButtonImages(&window, "strip");
        button->setImage(picture(strip));
        button->setOnValue(value);
        button->setNamedAddress(kCompTypeAddress);
        return button;
    }
};

TEST_F(RadioStripTest, FramesFollowTheFrameCount)
{
    struct Case
    {
        const char* what;
        int frames;
        int off, on, tracking;
    };
    const Case cases[] = {
        {"3 frames", 3, 0, 2, 1},
        {"4 frames", 4, 0, 2, 1},
        {"2 frames", 2, 0, 1, 0},
        {"5 frames", 5, 0, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRadioButtonImages button(&window, "strip");
        button.setImage(picture("trsd_psw_ply.png"));
        button.setnSubImages(c.frames);
        EXPECT_EQ(button.offFrame(), c.off);
        EXPECT_EQ(button.onFrame(), c.on);
        EXPECT_EQ(button.trackingFrame(), c.tracking);
        EXPECT_EQ(button.height(), 54 / c.frames);
    }
}

TEST_F(RadioStripTest, PressedAndFixedLooksAndTheirFrames)
{
    CRadioButtonImages* play = makeStripButton("trsd_psw_ply.png", 1);
    play->setClickDelay(1000);
    CRadioButtonImages* stop = makeStripButton("trsd_psw_stp.png", 0);
    stop->move(32, 0);
    stop->setClickFixed(true);
    attach(kRadioButtonChannel);
    const QPixmap strip = picture("trsd_psw_ply.png");
    const auto frame = [&](int n) { return stripFrame(strip, 3, n).toImage(); };
    CGallerySheet sheet(QStringLiteral("controls/CRadioButtonImages"));
    sheet.setZoom(2);

    QImage seen = shown(play);
    sheet.add(QStringLiteral("off"), seen);
    EXPECT_EQ(seen, frame(0).convertToFormat(seen.format()));
    press(play);
    seen = shown(play);
    sheet.add(QStringLiteral("pressed"), seen);
    EXPECT_EQ(seen, frame(1).convertToFormat(seen.format()));
    release(play);
    EXPECT_EQ(compType(), 1);
    play->clickDelayDone();
    seen = shown(play);
    sheet.add(QStringLiteral("on"), seen);
    EXPECT_EQ(seen, frame(2).convertToFormat(seen.format()));

    // clickFixed: an on button keeps its pressed frame.
    click(stop);
    stop->clickDelayDone();
    EXPECT_TRUE(stop->isOn());
    EXPECT_EQ(stop->currentFrame(), stop->trackingFrame());
    sheet.add(QStringLiteral("fixed on"), stop);
    EXPECT_FALSE(sheet.save().isEmpty());

    // Fewer than three frames: no pressed look and no delay.
    CRadioButtonImages two(&window, "two");
    two.setImage(picture("plrm_psw_tce_mon.png"));
    two.setnSubImages(2);
    press(&two);
    EXPECT_EQ(two.currentFrame(), two.offFrame());
    release(&two);
    EXPECT_FALSE(two.isPending());
}

TEST_F(RadioStripTest, APushTriggerWritesAtThePress)
{
    CRadioButtonImages* rewind = makeStripButton("trsd_psw_rwd.png", 2);
    rewind->setTrigger(CRadioButtonImages::buttonPush);
    attach(kRadioButtonChannel);
    press(rewind);
    f.settle();
    EXPECT_TRUE(rewind->isOn());
    EXPECT_EQ(compType(), 2);
    release(rewind);
    EXPECT_FALSE(rewind->isDown());
    EXPECT_EQ(compTypeSent(), (std::vector<int32_t>{2}));
}

TEST_F(RadioStripTest, TheSpaceBarSwitchesAFocusedButtonLikeAClick)
{
    CRadioButtonImages* clv = makeStripButton("trsd_psw_clv.png", 1);
    attach(kRadioButtonChannel);
    EXPECT_EQ(clv->focusPolicy(), Qt::ClickFocus);
    QTest::keyClick(clv, Qt::Key_Space);
    f.settle();
    EXPECT_TRUE(clv->isOn());
    EXPECT_EQ(compType(), 1);
}

TEST(HotspotLabel, OnlyAPressStrictlyInsideTheHotSpotCounts)
{
    struct Case
    {
        const char* what;
        QPoint at;
        Qt::MouseButton button;
        bool clicked;
    };
    const Case cases[] = {
        {"inside", {15, 15}, Qt::LeftButton, true},
        {"on the border", {10, 10}, Qt::LeftButton, false},
        {"outside", {40, 40}, Qt::LeftButton, false},
        {"right button inside", {15, 15}, Qt::RightButton, false},
    };
    CHotspotLabel label(nullptr, "closeBarLabel");
    label.resize(60, 60);
    label.setHotSpot(QRect(10, 10, 20, 20));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy clicks(&label, &CHotspotLabel::hotspotClicked);
        QTest::mousePress(&label, c.button, {}, c.at);
        QTest::mouseRelease(&label, c.button, {}, c.at);
        EXPECT_EQ(clicks.count(), c.clicked ? 1 : 0);
    }
}

TEST(UnboundRadioButtons, AnExclusiveGroupTurnsTheOldButtonOffBeforeTheNewOneReports)
{
    QWidget box;
    QButtonGroup group(&box);
    group.setExclusive(true);
    std::vector<CRadioButton*> buttons;
    std::vector<std::pair<int, int>> reports; // button, state
    for (int i = 0; i < 3; ++i) {
        auto* button = new CRadioButton(&box, "mode");
        button->setGeometry(0, 20 * i, 20, 20);
        button->setClickDelay(0);
        group.addButton(button, i);
        QObject::connect(button, &CRadioButtonBase::stateChanged, &box,
                         [&reports, i](int state) { reports.emplace_back(i, state); });
        buttons.push_back(button);
    }
    buttons[0]->setChecked(true);
    reports.clear();

    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_FALSE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_EQ(group.checkedButton(), buttons[2]);
    const std::vector<std::pair<int, int>> expected = {{0, NS_Toolkit::kOff}, {2, NS_Toolkit::kOn}};
    EXPECT_EQ(reports, expected);

    // The button that is on stays on when it is clicked again.
    reports.clear();
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_TRUE(reports.empty());
}

} // namespace
