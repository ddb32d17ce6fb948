// CButtonGroup: arrow keys move the focus between the group's buttons and turn radio buttons on;
// the group shows its parent's picture under it.

#include "tests/support/Gallery.h"

#include "widgets/composite/CButtonGroup.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives a CButtonGroup in a shown window with simulated key presses and mouse clicks, then reads
// the outcome back from the focus, the checked states, the clicked signal and selectedId. The
// fixture puts four radio buttons in one group from left to right, so an index in its vector is
// also the id the tests expect from the group. Cases that need other buttons, or a window not yet
// shown, build their own. Tests that press keys first wait for the window to become active,
// because a widget has the keyboard focus only in the active window.
class ButtonGroupTest : public ::testing::Test
{
protected:
    ButtonGroupTest()
    {
        window.resize(300, 100);
        group = new CButtonGroup(&window, "group");
        group->setGeometry(10, 10, 260, 60);
        for (int i = 0; i < 4; ++i) {
            auto* button = new QRadioButton(QStringLiteral("R%1").arg(i), group);
            // One row at x 10, 70, 130 and 190: left and right have neighbours, up and down have
            // none.
            button->setGeometry(10 + 60 * i, 20, 50, 20);
            buttons.push_back(button);
        }
        window.show();
        window.activateWindow();
        // EXPECT rather than ASSERT, since a constructor cannot use the fatal form; a window that
        // stays inactive is reported here and the test body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    int focused() const
    {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->hasFocus())
                return int(i);
        return -1;
    }
    // The lowest index that is on, or -1. With two on it reports just the first, so it says most
    // where the buttons are one-of-many.
    int on() const
    {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                return int(i);
        return -1;
    }

    // Owns the group and, through it, the buttons; the pointers below are plain references into
    // that tree.
    QWidget window;
    CButtonGroup* group = nullptr;
    std::vector<QRadioButton*> buttons;
};

TEST_F(ButtonGroupTest, ArrowKeysMoveTheFocusAndTurnRadioButtonsOn)
{
    buttons[1]->setChecked(true);
    buttons[1]->setFocus();
    ASSERT_EQ(focused(), 1);
    QTest::keyClick(buttons[1], Qt::Key_Right);
    EXPECT_EQ(focused(), 2);
    EXPECT_EQ(on(), 2);

    // Button 3 is the one button to the right of button 2, so with it disabled the arrow has
    // nowhere to go.
    buttons[3]->setEnabled(false);
    QTest::keyClick(buttons[2], Qt::Key_Right);
    EXPECT_EQ(focused(), 2) << "a disabled button is never a candidate";
    EXPECT_EQ(on(), 2);

    // Focus given from code does not check the button, so button 2 is still the one that is on;
    // the last expectation of this test relies on that.
    buttons[0]->setFocus();
    QTest::keyClick(buttons[0], Qt::Key_Left);
    EXPECT_EQ(focused(), 0) << "nothing lies left of the first";
    QTest::keyClick(buttons[0], Qt::Key_Up);
    EXPECT_EQ(focused(), 0) << "nothing lies above";
    EXPECT_EQ(on(), 2) << "the focus moved onto an off button that stayed off";
}

TEST(ButtonGroupExclusive, AnArrowMovesTheOnlyOnToggleButtonAndClicksIt)
{
    // Toggle buttons that are not radio buttons: the group alone makes them one-of-many.
    QWidget window;
    window.resize(300, 100);
    auto* group = new CButtonGroup(&window, "group");
    group->setGeometry(10, 10, 260, 60);
    // Set before any button exists, so the group has to apply it to buttons added later.
    group->setExclusive(true);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QStringLiteral("T%1").arg(i), group);
        button->setCheckable(true);
        // A push button takes its default focus policy from the style; fixing it here keeps the
        // arrow keys independent of the platform.
        button->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(10 + 60 * i, 20, 50, 20);
        buttons.push_back(button);
    }
    // A group that is not exclusive leaves a button the form made auto-exclusive as it is.
    auto* plain = new CButtonGroup(&window, "plain");
    plain->setGeometry(10, 70, 260, 30);
    auto* own = new QPushButton(QStringLiteral("own"), plain);
    own->setCheckable(true);
    own->setAutoExclusive(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(own->autoExclusive());

    buttons[1]->setChecked(true);
    buttons[1]->setFocus();
    // In place before the key press, so a click counts whether it comes at once or later from the
    // event loop.
    QSignalSpy clicks(buttons[2], &QAbstractButton::clicked);

    QTest::keyClick(buttons[1], Qt::Key_Right);
    EXPECT_TRUE(buttons[2]->hasFocus());
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_FALSE(buttons[1]->isChecked()) << "one toggle button of an exclusive group is on";
    // The form hears of the change as of a click, and the click leaves the button on.
    EXPECT_TRUE(clicks.size() == 1 || clicks.wait(1000));
    // The wait above ends at the first click, so the exact count is checked separately.
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_TRUE(buttons[2]->isChecked());

    // A click on another one turns the one that was on off, as in any one-of-many group.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
}

TEST_F(ButtonGroupTest, ClicksAreToldByTheButtonsIdAndTheOnButtonIsTheSelectedId)
{
    QSignalSpy clicks(group, &CButtonGroup::clicked);
    EXPECT_EQ(group->selectedId(), -1) << "none on";
    // Goes through the property by name, which also shows that the property is writable.
    group->setProperty("selectedId", -1);
    EXPECT_EQ(on(), -1) << "-1 turns nothing on";

    QTest::mouseClick(buttons[2], Qt::LeftButton);
    // Fatal, because the next line reads the first recorded signal.
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    EXPECT_EQ(group->selectedId(), 2);
    EXPECT_EQ(group->property("selectedId").toInt(), 2);

    // Keys reach the group as clicks too: Space on the focused button, arrows with their click.
    buttons[0]->setFocus();
    QTest::keyClick(buttons[0], Qt::Key_Space);
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 0);
    EXPECT_EQ(group->selectedId(), 0);

    // Set from code: the button is on, nothing was clicked.
    group->setProperty("selectedId", 3);
    EXPECT_EQ(on(), 3);
    group->setButton(7);
    EXPECT_EQ(group->selectedId(), 3) << "an id of no button changes nothing";
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(group->find(1), buttons[1]);
    EXPECT_EQ(group->id(buttons[3]), 3);
    // Ids run from 0 to 3 in the order the buttons were created, so 4 is the first without a
    // button.
    EXPECT_EQ(group->find(4), nullptr);
}

TEST_F(ButtonGroupTest, RadioButtonsToggleAloneWhenTheGroupDoesNotMakeThemExclusive)
{
    EXPECT_TRUE(group->isRadioButtonExclusive());
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_TRUE(buttons[0]->isChecked()) << "an exclusive radio button stays on when clicked";

    // From here the buttons that are on go from 0, to 0 and 1, to 1 alone.
    group->setRadioButtonExclusive(false);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_TRUE(buttons[1]->isChecked()) << "two on at once";
    EXPECT_EQ(group->selectedId(), 0) << "the first that is on";
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_FALSE(buttons[0]->isChecked()) << "a click turns it off again";
    EXPECT_EQ(group->selectedId(), 1);

    // Only button 1 is on at this point, so one-of-many resumes from a state that already
    // satisfies it, and the click on 3 has just button 1 to turn off.
    group->setRadioButtonExclusive(true);
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    EXPECT_EQ(on(), 3);
    EXPECT_FALSE(buttons[1]->isChecked());
}

TEST(ButtonGroupRadios, RadioButtonsMadeFreeByTheirClassBecomeOneOfManyInTheGroup)
{
    QWidget window;
    window.resize(200, 60);
    auto* group = new CButtonGroup(&window, "group");
    group->setGeometry(0, 0, 200, 60);
    std::vector<QRadioButton*> radios;
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QStringLiteral("K%1").arg(i), group);
        radio->setAutoExclusive(false); // as the picture radio buttons make themselves
        radio->setGeometry(5 + 60 * i, 20, 50, 20);
        radios.push_back(radio);
    }
    window.show();
    // Exposure is enough here: mouse clicks sent to a button do not need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(radios[0], Qt::LeftButton);
    QTest::mouseClick(radios[2], Qt::LeftButton);
    // With auto-exclusion off, Qt alone would leave both on; turning the first off is the group's
    // work.
    EXPECT_FALSE(radios[0]->isChecked());
    EXPECT_EQ(group->selectedId(), 2);
}

TEST(ButtonGroupIds, AButtonBuiltAndClickedBeforeTheGroupIsShownIsCounted)
{
    // A form builds and sets its groups before the window is shown or polished.
    QWidget window;
    auto* group = new CButtonGroup(&window, "group");
    group->setTitle(QStringLiteral("Mode"));
    EXPECT_EQ(group->title(), QStringLiteral("Mode"));
    auto* first = new QRadioButton(group);
    auto* second = new QRadioButton(group);
    QSignalSpy clicks(group, &CButtonGroup::clicked);
    group->setButton(1);
    EXPECT_EQ(group->selectedId(), 1);
    // The button is already on, so this click changes no state, yet it must still be reported with
    // its id.
    second->click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    // Once the event loop has turned, a button clicked from code alone is counted too.
    QCoreApplication::processEvents();
    first->click();
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 0);
    EXPECT_EQ(group->selectedId(), 0);
}

TEST_F(ButtonGroupTest, TheGroupShowsItsParentsPictureUnderIt)
{
    QPixmap background(300, 100);
    background.fill(Qt::darkBlue);
    {
        // The inner block ends the painter before the pixmap is handed on.
        QPainter painter(&background);
        painter.fillRect(0, 0, 150, 100, Qt::darkGreen);
    }
    setPaletteBackgroundPixmap(&window, background);
    const QImage shown = renderWidget(group);
    // The group sits at (10, 10), so its (5, 5) is (15, 15) in the window, left of the colour
    // change at x 150. The probes lie clear of the buttons.
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::darkGreen));
    EXPECT_EQ(shown.pixelColor(200, 5), QColor(Qt::darkBlue)) << "x 210 of the parent";

    // Grows from 260 by 60, so the pixel probed next, (275, 75), lies outside the old area and a
    // picture kept at the old size would not cover it.
    group->resize(280, 80);
    EXPECT_EQ(renderWidget(group).pixelColor(275, 75), QColor(Qt::darkBlue)) << "rebuilt at the new size";
    CGallerySheet sheet(QStringLiteral("composite/CButtonGroup"));
    sheet.add(QStringLiteral("on the parent's picture"), &window);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
