// The Turnsonde editor in the running editor: opened from the Effect Editor menu on a memory
// API with its real stores, its selector moves the radius, ratio and offset controls between
// the current values and the keys, its round buttons step the unit's cells, and the console's
// surround mode shows or hides the 6.1 controls.

#include "tests/editors/addon/BackgroundCaptions.h"
#include "tests/editors/addon/SurroundAddOnRig.h"
#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/support/Gallery.h"

#include "editors/addon/Turnsonde.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/ModulationEditors.h"
#include "platform/host/CImageServer.h"
#include "shell/TEditorMenus.h"
#include "widgets/composite/CButtonGroup.h"
#include "widgets/controls/CCircleButton.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditPan.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CFaderImages.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CRadioButtonImages.h"

#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a live editor from three sides and checks the effect's parameter cells and the widgets
// after each action. The fixture opens the editor through the menu with cells the test has usually
// seeded first, so the first checks cover what the editor reads on opening. Tests then click keys,
// emit a round button's buttonChanged signal, or change cells as the console would, and compare
// the result with the stored parameters. The key selector matters most to that path: it rebinds
// the radius, ratio and offset controls to other cells, so the same button writes to a different
// parameter afterwards.
class TurnsondeEditorTest : public SurroundAddOnTest
{
protected:
    TurnsondeEditorTest() : SurroundAddOnTest(&joinTurnsonde, Turnsonde::kEffectType) {}

    // The n here is the same number that setParam and param take, so a widget's binding can be
    // compared with the cell a test seeded.
    static QString address(int n) { return QStringLiteral("FEkEffect/kEffectParam%1").arg(n); }
    Turnsonde* openFromMenu() { return SurroundAddOnTest::openFromMenu<Turnsonde>(); }
    // A click on a selector key: its picture covers the radio button's indicator at the left.
    static void pick(QAbstractButton* key) { QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(6, key->height() / 2)); }
    static QColor foreground(QWidget* widget) { return widget->palette().color(widget->foregroundRole()); }
    // Not the negation of sixOneHidden: if one of the three widgets differs from the others, both
    // helpers return false. A test that expects either state therefore also catches a partial
    // switch.
    static bool sixOneShown(Turnsonde* editor)
    {
        return !editor->surrLinkButton->isHidden() && !editor->divRDial->isHidden() && !editor->divREdit->isHidden();
    }
    static bool sixOneHidden(Turnsonde* editor)
    {
        return editor->surrLinkButton->isHidden() && editor->divRDial->isHidden() && editor->divREdit->isHidden();
    }
};

TEST_F(TurnsondeEditorTest, KeySelectorMovesTheControlsToTheKeysAndBack)
{
    // Steps of one degree: the unit still holds its factory reverb's time where the step is.
    setParam(2, 0);
    // The seeded values all differ, so the number a field shows tells which cell it reads: 10 is
    // the current radius, 20 is key 1's and 30 is key 2's.
    setParam(1, 123);
    setParam(5, 10);
    setParam(12, 20);
    setParam(13, 30);
    Turnsonde* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(889, 335));
    EXPECT_EQ(editor->keyMode(), Turnsonde::kEdit);
    EXPECT_EQ(editor->radiusEdit->value(), 10);
    saveGalleryImage(QStringLiteral("editors/addon/Turnsonde-edit"), renderWidget(editor));

    pick(editor->btnKey1);
    EXPECT_EQ(editor->keyMode(), Turnsonde::kKey1);
    // Address and value are checked separately: a control can be bound to the new cell and still
    // show the old cell's number.
    EXPECT_EQ(editor->radiusEdit->namedAddress(), address(12));
    EXPECT_EQ(editor->radiusEdit->value(), 20);
    EXPECT_EQ(editor->offsetHEdit->namedAddress(), address(20));
    // The offset button serves two cells, so it carries a list: the horizontal address first, then
    // the vertical one, joined by a semicolon.
    EXPECT_EQ(editor->offsetButton->referNamedAddressList(), address(20) + QLatin1Char(';') + address(21));
    EXPECT_FALSE(editor->degreeEdit->isEnabled());
    EXPECT_FALSE(editor->degreeButton->isEnabled());
    // A step in Key 1 writes key 1's radius, not the current one.
    emit editor->radiusButton->buttonChanged(1);
    // Key 1's radius goes from 20 to 21 while the current radius stays at 10, which proves that
    // the button was rebound along with the field.
    EXPECT_EQ(param(12), 21);
    EXPECT_EQ(param(5), 10);

    pick(editor->btnEdit);
    EXPECT_EQ(editor->keyMode(), Turnsonde::kEdit);
    // The table mixes fields and round buttons, so the addresses are read through the Qt property
    // system, which needs no common widget class beyond QObject.
    const std::pair<QObject*, int> current[] = {{editor->radiusEdit, 5},  {editor->radiusButton, 5},
                                                {editor->rratioEdit, 6},  {editor->rratioButton, 6},
                                                {editor->offsetHEdit, 7}, {editor->offsetVEdit, 8}};
    for (const auto& [widget, n] : current)
        EXPECT_EQ(widget->property("namedAddress").toString(), address(n)) << qPrintable(widget->objectName());
    EXPECT_EQ(editor->offsetButton->referNamedAddressList(), address(7) + QLatin1Char(';') + address(8));
    EXPECT_TRUE(editor->degreeEdit->isEnabled());
    EXPECT_EQ(foreground(editor->degreeEdit), QColor(174, 199, 255));
    EXPECT_EQ(editor->degreeEdit->namedAddress(), address(1));
    // The field was disabled in Key 1; back in Edit it must show cell 1 again, which still holds
    // 123.
    EXPECT_EQ(editor->degreeEdit->value(), 123);

    pick(editor->btnKey2);
    EXPECT_EQ(editor->keyMode(), Turnsonde::kKey2);
    EXPECT_EQ(editor->radiusEdit->value(), 30);
    EXPECT_FALSE(editor->degreeEdit->isEnabled());
    EXPECT_EQ(foreground(editor->degreeEdit), QColor(0, 0, 0));
    // In a key mode the field shows a fixed 360 while cell 1 holds 123, so its text must not be
    // taken for the stored degree.
    EXPECT_EQ(editor->degreeEdit->displayText().trimmed(), QStringLiteral("360"));
    EXPECT_EQ(param(1), 123) << "the key's degree field writes nothing";
    saveGalleryImage(QStringLiteral("editors/addon/Turnsonde-key2"), renderWidget(editor));
}

// Every row of picture radio keys, the unbound key selector among them, lights exactly the key
// the mouse clicked.
TEST_F(TurnsondeEditorTest, ClickedRadioKeysLightExactlyOneKeyOfTheirRow)
{
    Turnsonde* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    const std::vector<std::vector<CRadioButtonImages*>> rows = {
        {editor->btnEdit, editor->btnKey1, editor->btnKey2},
        {editor->rBtnOnceDegree, editor->rBtnGoRevDegree, editor->rBtnLoopDegree},
        {editor->rBtnCav, editor->rBtnClv},
        {editor->rBtnLineOffset, editor->rBtnCircleOffset},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(qPrintable(row.front()->objectName()));
        // The loop below clicks again after a single pass of events, so the keys' click delay is
        // set to zero first.
        for (CRadioButtonImages* key : row)
            key->setClickDelay(0);
        // A row of three is clicked in the order 1, 2, 0, 0, 1 and a row of two in the order 1, 1,
        // 0, 0, 1. The repeats check that clicking a lit key leaves it lit.
        for (size_t i : {size_t(1), row.size() - 1, size_t(0), size_t(0), size_t(1)}) {
            pick(row[i]);
            QCoreApplication::processEvents();
            // The whole row is compared as one string, such as "-x-" for the middle of three keys,
            // so a failure shows at once whether no key or several were lit.
            QString lit;
            for (size_t k = 0; k < row.size(); ++k)
                lit += row[k]->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
            QString expected(int(row.size()), QLatin1Char('-'));
            expected[int(i)] = QLatin1Char('x');
            EXPECT_EQ(lit, expected) << "after " << qPrintable(row[i]->objectName());
        }
    }
}

TEST_F(TurnsondeEditorTest, RoundButtonsStepTheCellsAndTheStepIndexSetsTheDegreeSteps)
{
    setParam(2, 4); // 10 degrees
    setParam(1, 350);
    setParam(6, 0);
    setParam(7, 0);
    // X starts at 0 and Y at 126, the ends of their ranges, so a step outwards must change nothing
    // and a step inwards must move by one.
    setParam(8, 126);
    Turnsonde* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    // Part 1 adds the step and part 2 takes it away. 350 + 10 reaches 360, which is stored as 0,
    // and the next step down goes from 0 back to 350.
    emit editor->degreeButton->buttonChanged(1);
    EXPECT_EQ(param(1), 0);
    emit editor->degreeButton->buttonChanged(2);
    EXPECT_EQ(param(1), 350);
    // Unlike the degree, the ratio does not turn round: a step down from 0 stays at 0.
    emit editor->rratioButton->buttonChanged(2);
    EXPECT_EQ(param(6), 0);
    emit editor->offsetButton->buttonChanged(1);
    EXPECT_EQ(param(8), 126) << "the top quarter at Y 126 stays";
    emit editor->offsetButton->buttonChanged(3);
    EXPECT_EQ(param(7), 0) << "the left quarter at X 0 stays";
    emit editor->offsetButton->buttonChanged(4);
    EXPECT_EQ(param(7), 1);
    emit editor->offsetButton->buttonChanged(2);
    EXPECT_EQ(param(8), 125);

    // Changed with the editor already open, so the degree field must follow the cell. Index 8
    // gives a line step of 60 and a page step of twice that.
    setParam(2, 8);
    EXPECT_EQ(editor->stepEdit->value(), 8);
    EXPECT_EQ(editor->degreeEdit->lineStep(), 60);
    EXPECT_EQ(editor->degreeEdit->pageStep(), 120);
}

TEST_F(TurnsondeEditorTest, EachQuarterOfTheOffsetButtonClickedStepsItsOffset)
{
    setParam(7, 63);
    setParam(8, 63);
    Turnsonde* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    CCircleButton* button = editor->offsetButton;
    const QPoint centre = button->rect().center();
    // A quarter of the width puts the click halfway between the centre and the rim, well inside
    // one quarter of the button.
    const int reach = button->width() / 4;
    struct Case
    {
        const char* quarter;
        QPoint at;
        // The expected cells after this click. They build on the clicks before it, so the order of
        // the rows matters: Y goes 63, 64, 63 and then X goes 62, 63.
        int x, y;
    };
    const Case cases[] = {
        {"top moves Y toward F", centre + QPoint(0, -reach), 63, 64},
        {"bottom moves Y toward R", centre + QPoint(0, reach), 63, 63},
        {"left moves X toward L", centre + QPoint(-reach, 0), 62, 63},
        {"right moves X toward R", centre + QPoint(reach, 0), 63, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarter);
        QTest::mouseClick(button, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(param(7), c.x);
        EXPECT_EQ(param(8), c.y);
        // The next click comes after the pressed look, as the user's does.
        ASSERT_TRUE(waitFor([&] { return !button->isPressedLook(); }));
    }
}

TEST_F(TurnsondeEditorTest, SixOneControlsFollowTheSurroundModeAndEveryBusAssignment)
{
    consoleSets(kSceneSurroundMode, 0, SurroundMode::k61, 0);
    Turnsonde* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(sixOneShown(editor));
    saveGalleryImage(QStringLiteral("editors/addon/Turnsonde-6.1"), renderWidget(editor));
    consoleSets(kSceneSurroundMode, 0, SurroundMode::k51, 0);
    EXPECT_TRUE(sixOneHidden(editor));

    // Shown again by hand, a bus assignment change re-applies the mode.
    editor->surrLinkButton->show();
    // The present value is read first so that the write below flips it and is a real change
    // whatever the store held.
    const int assign = api->getValue(kSetupSurrBusAssign, SurrBusAssignParam::kSurr61BusAssign, 5);
    consoleSets(kSetupSurrBusAssign, SurrBusAssignParam::kSurr61BusAssign, assign == 0 ? 1 : 0, 5);
    EXPECT_TRUE(editor->surrLinkButton->isHidden());
}

TEST_F(TurnsondeEditorTest, AnotherTypeLoadedIntoTheUnitClosesIt)
{
    // A QPointer turns null when the editor is destroyed, where a plain pointer would dangle and
    // could not be tested.
    QPointer<Turnsonde> editor = openFromMenu();
    ASSERT_FALSE(editor.isNull());
    consoleSets(kEffect, EffectParam::kEffectType, 62);
    EXPECT_TRUE(waitFor([&] {
        // Widgets deleted with deleteLater wait for a DeferredDelete event, which ordinary event
        // processing may leave pending in a test, so it is sent on each poll.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }));
}

// The speed faders and the two small knobs are captioned on the background with the generic
// editor's names; the fields and keys carry their own texts.
TEST_F(TurnsondeEditorTest, SpeedFadersAndSmallKnobsAreCaptionedWithTheGenericEditorsNames)
{
    Turnsonde* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    BackgroundCaptions::expectCaptioned(Turnsonde::kEffectType, BackgroundCaptions::background("trsd_bak_all.png"),
                                        renderWidget(editor),
                                        {editor->radiusSpSlider, editor->rratioSpSlider, editor->offsetSpSlider,
                                         editor->degreeSpSlider, editor->stepDial, editor->distanceDial});
}

} // namespace
