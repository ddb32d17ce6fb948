// CButtonGroup: arrow keys move the focus between the group's buttons and turn radio buttons on;
// the group shows its parent's picture under it.

#include "tests/support/Gallery.h"

#include "widgets/composite/CButtonGroup.h"
#include "widgets/controls/WidgetBackground.h"

#include <QPainter>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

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
            button->setGeometry(10 + 60 * i, 20, 50, 20);
            buttons.push_back(button);
        }
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    int focused() const
    {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->hasFocus())
                return int(i);
        return -1;
    }
    int on() const
    {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                return int(i);
        return -1;
    }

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

    buttons[3]->setEnabled(false);
    QTest::keyClick(buttons[2], Qt::Key_Right);
    EXPECT_EQ(focused(), 2) << "a disabled button is never a candidate";
    EXPECT_EQ(on(), 2);

    buttons[0]->setFocus();
    QTest::keyClick(buttons[0], Qt::Key_Left);
    EXPECT_EQ(focused(), 0) << "nothing lies left of the first";
    QTest::keyClick(buttons[0], Qt::Key_Up);
    EXPECT_EQ(focused(), 0) << "nothing lies above";
    EXPECT_EQ(on(), 2) << "the focus moved onto an off button that stayed off";
}

TEST_F(ButtonGroupTest, TheGroupShowsItsParentsPictureUnderIt)
{
    QPixmap background(300, 100);
    background.fill(Qt::darkBlue);
    {
        QPainter painter(&background);
        painter.fillRect(0, 0, 150, 100, Qt::darkGreen);
    }
    setPaletteBackgroundPixmap(&window, background);
    const QImage shown = renderWidget(group);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::darkGreen));
    EXPECT_EQ(shown.pixelColor(200, 5), QColor(Qt::darkBlue)) << "x 210 of the parent";

    group->resize(280, 80);
    EXPECT_EQ(renderWidget(group).pixelColor(275, 75), QColor(Qt::darkBlue)) << "rebuilt at the new size";
    CGallerySheet sheet(QStringLiteral("composite/CButtonGroup"));
    sheet.add(QStringLiteral("on the parent's picture"), &window);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
