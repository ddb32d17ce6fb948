// The generic effect editor in the running editor: opened from the Windows menu and the effect
// openers, following the console's selected unit or keeping its own, rebuilding its dial groups,
// special groups, meters and legend from the effect catalogue, the title and name field, tap
// tempo, the trigger messages and the equaliser's flat; over a memory API with its real stores.

#include "tests/editors/effect/GenericEditorFixture.h"

#include "effects/CEffectCatalogue.h"
#include "effects/EffectAddressMap.h"
#include "effects/EffectParamInfo.h"
#include "effects/EffectStatus.h"
#include "memory/api/binding/TNameObserver.h"
#include "memory/api/cells/IApiServices.h"
#include "memory/model/CMixerMemory.h"
#include "shell/LibraryWindow.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CToggleControl.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>

#include <algorithm>
#include <map>
#include <thread>

namespace {

using namespace EffectParam;

constexpr int kReverbHall = 0;
constexpr int kMonoDelay = 7;
// The slot search below relies on this type for its lower bound of eleven used dials, so replacing
// it with a smaller type would break that assertion rather than merely test less.
constexpr int kModDelay = 9; // twelve algorithm parameters on eleven dials
constexpr int kFreeze = 41;
constexpr int kAutoPan51 = 45;
constexpr int kMultiBandDynamics = 49;
constexpr int kComp51 = 50;
constexpr int kEqualiser = 56;
constexpr int kSpoolard = 57;

QString groupName(int n) { return QStringLiteral("dialGroup_%1").arg(n); }

// The slots 0-31 a type uses, as its control map says.
std::vector<int> usedSlots(int type)
{
    // Slots are tried in ascending order, so the list is sorted and its front is the lowest slot
    // in use. Several tests take front() without a check and so need a type whose control map
    // answers for at least one slot.
    std::vector<int> usedList;
    for (int i = 0; i < genericEditor::kDialGroups; ++i) {
        EffectCell cell;
        if (controlToParam(type, i, cell) == kEffectResultOk)
            usedList.push_back(i);
    }
    return usedList;
}

} // namespace

TEST_F(GenericEditorTest, OpensFromTheMenuAsAFixedFollowingWindow)
{
    // The effect is loaded and the unit selected before the window opens, so its first build
    // already has unit 1 to show. The checks that follow therefore cover the initial build and not
    // a later rebuild.
    loadEffect(1, kMonoDelay);
    consoleSelectsUnit(1);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Effect Editor"));
    EXPECT_EQ(window->minimumSize(), QSize(802, 452));
    EXPECT_EQ(window->maximumSize(), QSize(802, 452));
    EXPECT_FALSE(window->isSlaveWindow());
    // A following window carries no effectUnitId, because its unit comes from the console's
    // selection. The slave window opened further down does carry one, and this difference tells
    // the two kinds apart.
    EXPECT_FALSE(window->property("effectUnitId").isValid());
    EXPECT_EQ(window->shownUnit(), 1);
    EXPECT_EQ(child<QLabel>(window, QStringLiteral("effectLabel1"))->text(), QStringLiteral("MONO DELAY"));
    // Geometry of the banks: group 16 in the left bank's corner, group 17 first in the right one.
    EXPECT_EQ(child<QFrame>(window, groupName(16))->geometry(), QRect(167, 254, 46, 75));
    EXPECT_EQ(child<QFrame>(window, groupName(17))->parentWidget()->objectName(), QStringLiteral("rightDialBank"));
    EXPECT_EQ(child<QFrame>(window, groupName(17))->geometry(), QRect(11, 11, 46, 75));
    EXPECT_EQ(child<CDial>(window, QStringLiteral("cDial1_18"))->pos(), QPoint(4, 32));
    EXPECT_EQ(window->FrzprogressBar->maximum(), genericEditor::kFreezeSteps);
    EXPECT_FALSE(window->FrzprogressBar->isTextVisible());
    toGallery(QStringLiteral("delay"), window);

    // The unit items of the Effect Editor menu open a slave window of that unit.
    loadEffect(3, kReverbHall);
    // The menu helper counts units from zero, so index 3 is the fourth unit and the window it
    // opens must report unit 3.
    QAction* unit4 = effectEditorMenuItem(host.menuBar(), 3);
    ASSERT_NE(unit4, nullptr);
    unit4->trigger();
    settle();
    // Slave windows are kept in the shell's secondary list and the following editor in the primary
    // one. The fixture's following() searches the primary list alone, so it can't return this
    // window by mistake.
    ASSERT_EQ(shell->secondaryWindows().size(), 1);
    auto* slave = qobject_cast<genericEditor*>(shell->secondaryWindows().front());
    ASSERT_NE(slave, nullptr);
    EXPECT_TRUE(slave->isSlaveWindow());
    EXPECT_EQ(slave->property("effectUnitId"), QVariant(3));
    EXPECT_EQ(slave->shownUnit(), 3);
    toGallery(QStringLiteral("reverb"), slave);
}

// Every group of the form, the MIX box's inner box among them, lies within its parent, so its
// outline shows whole instead of running into its parent's edge.
TEST_F(GenericEditorTest, EveryGroupLiesWithinItsParent)
{
    loadEffect(0, kReverbHall);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    QStringList outside;
    // QLabel derives from QFrame, so this search also returns the labels and checks them along
    // with the groups. A child's geometry is given in its parent's coordinates, which is why it
    // can be compared with the parent's rect() directly.
    for (QFrame* group : window->findChildren<QFrame*>()) {
        if (group->parentWidget() && !group->parentWidget()->rect().contains(group->geometry()))
            outside << group->objectName();
    }
    EXPECT_EQ(outside, QStringList{});
    const QRect mix = child<QFrame>(window, QStringLiteral("mix_bypass"))->geometry();
    // QRect::bottom() is the last row inside the rectangle, not the one after it. In a window 452
    // high the last row is 451, so the box may reach row 450 at most and one row stays free
    // beneath it.
    EXPECT_LT(mix.bottom(), window->height() - 1);
}

TEST_F(GenericEditorTest, TheLayoutShowsTheSlotsATypeUsesBoundToItsCells)
{
    loadEffect(1, kModDelay);
    consoleSelectsUnit(1);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    const std::vector<int> usedList = usedSlots(kModDelay);
    ASSERT_GE(usedList.size(), 11u);
    for (int i = 0; i < genericEditor::kDialGroups; ++i) {
        SCOPED_TRACE(i);
        const bool used = std::find(usedList.begin(), usedList.end(), i) != usedList.end();
        EXPECT_EQ(window->dialGroups[size_t(i)]->isVisibleTo(window), used);
        if (!used)
            continue;
        CDial* dial = window->dials[size_t(i)];
        EXPECT_GE(dial->tableId(), 4096);
        // The id packs the slot into the low byte and the unit, with bit 0x10 set, into the next
        // one. For unit 1 that is 0x11 << 8 = 4352, so slot 5 has the id 4357. Unit 0 with slot 0
        // gives 0x10 << 8 = 4096, the smallest id possible, which is the bound checked just
        // before.
        EXPECT_EQ(dial->tableId(), i | ((1 | 0x10) << 8));
        EXPECT_TRUE(dial->namedAddress().startsWith(QStringLiteral("01kEffect/kEffectParam")));
        EXPECT_NE(window->textLabels[size_t(i)]->text(), QStringLiteral("PARAMETER"));
        // A text, or for a note value its picture.
        EXPECT_TRUE(!window->valueLabels[size_t(i)]->normalText().isEmpty() || window->valueLabels[size_t(i)]->showingPicture());
    }
    // The tempo and mix dials of the fixed controls, at the unit.
    EXPECT_TRUE(window->tempoGroup->isVisibleTo(window));
    // The leading two digits of a named address are the unit, so 01 shows that these fixed dials
    // were rebound to unit 1 along with the algorithm dials.
    EXPECT_EQ(window->tempoBPMDial->namedAddress(), QStringLiteral("01kEffect/kEffectBPM"));
    EXPECT_EQ(window->mixBalanceDial->namedAddress(), QStringLiteral("01kEffect/kEffectMix"));
    EXPECT_FALSE(window->plyRecGroup->isVisibleTo(window));
    EXPECT_FALSE(window->triggerGroup->isVisibleTo(window));

    // Another type at the console: the window rebuilds for it.
    loadEffect(1, kReverbHall);
    // No settle is needed here: loadEffect returns once the console's change has been seen, and
    // the window must have rebuilt by then.
    EXPECT_EQ(window->effectLabel1->text(), QStringLiteral("REVERB HALL"));
    EXPECT_FALSE(window->tempoGroup->isVisibleTo(window));
    EXPECT_EQ(window->dialGroups[0]->isVisibleTo(window), !usedSlots(kReverbHall).empty());
    // Every name fits its caption whole ("REV TIME", "GATE LVL"), in the label's own font.
    for (int i = 0; i < genericEditor::kDialGroups; ++i) {
        QLabel* label = window->textLabels[size_t(i)];
        if (!window->dialGroups[size_t(i)]->isVisibleTo(window))
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_LE(label->fontMetrics().height(), label->height() + 2);
    }
}

TEST_F(GenericEditorTest, AControlOverTwoParametersFollowsEitherHalf)
{
    // The first type whose control covers its parameter and the next.
    int type = -1;
    int slot = -1;
    EffectCell cell;
    for (int t = 0; t <= 51 && type < 0; ++t) {
        for (int i = 0; i < genericEditor::kDialGroups; ++i) {
            EffectControlPair controls;
            EffectControlPair next;
            // Three conditions mark a control that spans two parameters: the slot maps to a
            // parameter, that parameter names no second control (255), and the parameter after it
            // maps back to the same slot. The last one is what separates a spanning control from
            // two neighbours with a dial each.
            if (controlToParam(t, i, cell) == kEffectResultOk && paramToControl(t, cell, controls) == kEffectResultOk
                && controls.second == 255 && paramToControl(t, {cell.element, cell.param + 1}, next) == kEffectResultOk
                && next.first == i) {
                // Setting the type also ends the outer loop, so cell keeps the parameter found
                // here. The rest of the test uses it as the high half and cell.param + 1 as the
                // low half.
                type = t;
                slot = i;
                break;
            }
        }
    }
    ASSERT_GE(type, 0) << "no type with a control over two parameters";
    loadEffect(0, type);
    // The unit still holds its factory reverb's parameters: a small value in the two halves.
    for (const int half : {cell.param, cell.param + 1})
        if (api->getRawValue(kEffect, half, 0) != 0)
            fromConsole(kEffect, half, 0, 0);
    consoleSelectsUnit(0);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    CDial* dial = window->dials[size_t(slot)];
    // The dial's value spans its parameter (the high half) and the next one (the low half).
    EXPECT_EQ(dial->subAddressOffset(), 1);
    // The spy is made after the window has been built, so the texts set during the build are not
    // counted and a count of 1 must come from the change that follows.
    QSignalSpy texts(dial, &CDial::textualValueChange);
    // The lower half changes at the console: the dial, observing both halves, refreshes.
    const int low = api->getRawValue(kEffect, cell.param + 1, 0);
    // The new value always differs from the stored one: 0 becomes 1 and anything else becomes 0.
    // Writing the same value again would give the dial no change to show.
    fromConsole(kEffect, cell.param + 1, 0, low == 0 ? 1 : 0);
    EXPECT_GE(texts.count(), 1);
    // And so it does for the higher half.
    texts.clear();
    const int high = api->getRawValue(kEffect, cell.param, 0);
    // The second value is a fallback for a half that can't go up. With the half at 0 the loop
    // sends 1, sees that the cell has moved and skips -1. The assertion after the loop makes sure
    // that one of the two was taken, so the text count isn't checked against a change that never
    // happened.
    for (const int other : {high + 1, high - 1}) {
        if (api->getRawValue(kEffect, cell.param, 0) == high)
            fromConsole(kEffect, cell.param, 0, other);
    }
    ASSERT_NE(api->getRawValue(kEffect, cell.param, 0), high);
    EXPECT_GE(texts.count(), 1);
}

TEST_F(GenericEditorTest, SpecialGroupsAndMetersFollowTheTypeAndUnit)
{
    struct Case
    {
        const char* what;
        int unit;
        int type;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // The unit is part of each case, because the size of the meter goes with it: the three types
    // loaded into unit 0 show the large meter and the freeze in unit 2 shows the small one. The
    // hidden lists matter as much as the shown ones, since they catch a group left visible by a
    // different type.
    const Case cases[] = {
        {"band dynamics in unit 0", 0, kMultiBandDynamics, {"largeMeter", "GR", "soloGroup"}, {"GR_51", "smallMeter"}},
        {"compressor 5.1 in unit 0", 0, kComp51, {"largeMeter", "GR_51"}, {"GR", "smallMeter"}},
        {"freeze in unit 2", 2, kFreeze, {"smallMeter", "plyRecGroup"}, {"largeMeter", "GR", "GR_51", "triggerGroup"}},
        {"auto pan 5.1 in unit 0", 0, kAutoPan51, {"largeMeter", "triggerGroup"}, {"plyRecGroup", "smallMeter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to a narrow type first, so every unit is free.
        loadEffect(0, kReverbHall);
        loadEffect(c.unit, c.type);
        genericEditor* window = openForUnit(c.unit);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->shownUnit(), c.unit);
        for (const char* name : c.shown)
            EXPECT_TRUE(shownIn(window, QString::fromLatin1(name))) << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(shownIn(window, QString::fromLatin1(name))) << name;
        // Three of the cases open unit 0, and openForUnit asks the shell to open or raise. Closing
        // the window and delivering its deletion lets the next case start from a newly built
        // window instead of the one already on screen.
        window->close();
        deliverDeletes();
    }
}

// A panel whose groups an effect hides draws nothing of its own: no empty outlined box is left
// where the groups were (Reverb Hall leaves its right dial bank empty).
TEST_F(GenericEditorTest, APanelWhoseGroupsAreHiddenDrawsNoOutline)
{
    loadEffect(0, kReverbHall);
    genericEditor* window = openForUnit(0);
    ASSERT_NE(window, nullptr);
    // This picture is the reference for all the comparisons in the loop: hiding a panel that draws
    // nothing must leave the window's pixels exactly as they are here.
    const QImage shown = window->grab().toImage();
    int empty = 0;
    for (QFrame* frame : window->findChildren<QFrame*>()) {
        // isVisible() is true only when the widget and all its ancestors are shown, so this test
        // works on a window that is really on screen. The search covers all descendants, so a
        // panel whose inner box still shows a control doesn't count as empty.
        const bool holdsNothingShown = std::ranges::none_of(frame->findChildren<QWidget*>(), &QWidget::isVisible);
        // Comparing the meta objects keeps plain QFrame objects alone and drops labels and other
        // subclasses, which have reasons of their own to draw. Panels that fill their background
        // are left out as well, since hiding one may change pixels without an outline being
        // involved.
        if (frame->metaObject() != &QFrame::staticMetaObject || !frame->isVisible() || frame->autoFillBackground()
            || !holdsNothingShown)
            continue;
        SCOPED_TRACE(frame->objectName().toStdString());
        ++empty;
        frame->hide();
        EXPECT_TRUE(window->grab().toImage() == shown) << "the empty panel drew something";
        // The panel is put back before the next one is tried; otherwise the following comparison
        // would be made with two panels missing.
        frame->show();
    }
    // Without this check the test would pass with nothing compared if no frame met the conditions.
    EXPECT_GT(empty, 0) << "Reverb Hall leaves a panel empty";
    window->close();
    deliverDeletes();
}

TEST_F(GenericEditorTest, TheLegendNamesTheMeteredChannels)
{
    struct Case
    {
        const char* what;
        uint8_t codes[8];
        const char* legend;
    };
    // A name is padded to four characters, so codes 8 and 9 give "L   R   ". Reading ends at the
    // first code without a name: 255 in front gives an empty legend although 8 and 9 follow it,
    // and in the last case 27 ends the text after "1   2   " so the code 2 behind it is not
    // reached.
    const Case cases[] = {
        {"stereo", {8, 9, 255, 255, 255, 255, 255, 255}, "L   R   "},
        {"none", {255, 8, 9, 255, 255, 255, 255, 255}, ""},
        {"5.1", {14, 15, 16, 17, 18, 19, 255, 255}, "L   R   Ls  Rs  C   E   "},
        {"stops at the first unknown", {0, 1, 27, 2, 255, 255, 255, 255}, "1   2   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(genericEditor::legendOf(c.codes), QString::fromLatin1(c.legend));
    }

    // A stereo type with its outputs metered: both legend labels.
    loadEffect(0, kReverbHall);
    consoleSelectsUnit(0);
    // The meter position is set to 1 before the window opens and to 0 while it is open. The first
    // half thus checks what the build reads from the cell, and the second half that an open window
    // moves its meters and its two source keys when the cell changes.
    fromConsole(kBackupEffect, BackupEffectParam::kEffectMeterPos, 0, 1);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FxChInfoLabel_l->text(), QStringLiteral("L   R   "));
    EXPECT_EQ(window->FxChInfoLabel_s->text(), QStringLiteral("L   R   "));
    EXPECT_EQ(window->largeMeters[0]->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterOut1"));
    EXPECT_TRUE(window->FxOutMeter->isChecked());
    EXPECT_FALSE(window->FxInMeter->isChecked());
    fromConsole(kBackupEffect, BackupEffectParam::kEffectMeterPos, 0, 0);
    EXPECT_EQ(window->largeMeters[0]->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterIn1"));
    EXPECT_TRUE(window->FxInMeter->isChecked());
    EXPECT_FALSE(window->FxOutMeter->isChecked());
}

TEST_F(GenericEditorTest, ASampleRateChangeRefreshesTheAlgorithmDialsOnly)
{
    loadEffect(1, kMonoDelay);
    consoleSelectsUnit(1);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    const int slot = usedSlots(kMonoDelay).front();
    // All three spies are attached after the build, so they start from zero. The mix and tempo
    // counts must stay there, which they couldn't do if the texts set while building were
    // included.
    QSignalSpy algorithm(window->dials[size_t(slot)], &CDial::textualValueChange);
    QSignalSpy mix(window->mixBalanceDial, &CDial::textualValueChange);
    QSignalSpy tempo(window->tempoBPMDial, &CDial::textualValueChange);
    // The console changes its sampling frequency to 88.2 kHz.
    fromConsole(kBackupCurrentFs, 0, 0, 2);
    EXPECT_GE(algorithm.count(), 1);
    EXPECT_EQ(mix.count(), 0);
    EXPECT_EQ(tempo.count(), 0);
    EXPECT_EQ(window->freezeTotalSteps(), genericEditor::kFreezeSteps);
}

TEST_F(GenericEditorTest, AFollowingEditorShowsTheConsolesUnit)
{
    loadEffect(1, kMonoDelay);
    loadEffect(2, kReverbHall);
    consoleSelectsUnit(1);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    // A following window doesn't take its unit from this argument: asked for unit 2 while the
    // console has unit 1 selected, it still shows unit 1.
    window->buildUI(2);
    EXPECT_EQ(window->shownUnit(), 1);

    // The console selects another unit: the window follows, and its own unit keys show it.
    consoleSelectsUnit(2);
    EXPECT_EQ(window->shownUnit(), 2);
    EXPECT_TRUE(window->sorrelButtons[2]->isChecked());
    EXPECT_EQ(window->effectLabel1->text(), QStringLiteral("REVERB HALL"));

    // Its first key (the last made, id 3) selects unit 1 at the console.
    EXPECT_EQ(window->unitSelector()->id(window->sorrelButtons[0]), 3);
    window->sorrelButtons[0]->setClickDelay(0);
    QTest::mouseClick(window->sorrelButtons[0], Qt::LeftButton);
    settle();
    EXPECT_EQ(selectedUnitCell(), 0);
    EXPECT_EQ(window->shownUnit(), 0);

    // With the eight-unit selector the unit is still one of four.
    window->setKR9620();
    // A unit beyond the four is limited to the last one, not wrapped: 6 becomes 3, whereas a
    // remainder or a mask by 3 would give 2.
    consoleSelectsUnit(6);
    EXPECT_EQ(window->shownUnit(), 3);
    EXPECT_TRUE(window->radioButtonGroup->isVisibleTo(window));
}

// Each row of radio keys is one exclusive group: whichever key the mouse clicks, it alone is lit.
TEST_F(GenericEditorTest, ClickedUnitAndMeterKeysLightExactlyOneKeyOfTheirRow)
{
    loadEffect(1, kMonoDelay);
    loadEffect(2, kReverbHall);
    loadEffect(3, kReverbHall);
    // The console stays on unit 0 while the slave opens on unit 3, so the keys lit below reflect
    // the window's own unit and not the console's.
    consoleSelectsUnit(0);
    genericEditor* window = openForUnit(3);
    ASSERT_NE(window, nullptr);
    const auto lit = [](const auto& keys) {
        QString on;
        // One character is written per key in array order, so a single string comparison proves
        // both that the right key is lit and that its neighbours are dark.
        for (CRadioButton* key : keys)
            on += key->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
        return on;
    };
    const auto click = [&](CRadioButton* key) {
        key->setClickDelay(0);
        QTest::mouseClick(key, Qt::LeftButton);
        settle();
    };
    struct Step
    {
        int unit;
        const char* lit;
    };
    // Unit 0 is clicked twice in a row on purpose: a key that is already lit has to stay lit,
    // where a plain toggle would go dark and leave the row at "----".
    for (const Step& step : {Step{2, "--x-"}, Step{0, "x---"}, Step{0, "x---"}, Step{3, "---x"}, Step{1, "-x--"}}) {
        SCOPED_TRACE(step.unit);
        click(window->sorrelButtons[size_t(step.unit)]);
        EXPECT_EQ(lit(window->sorrelButtons), QLatin1String(step.lit));
        EXPECT_EQ(window->shownUnit(), step.unit);
    }

    // The meter source of a reverb, chosen in the editor, reaches the unit's cell.
    click(window->sorrelButtons[2]);
    // The array is ordered by the value in the meter position cell, input at 0 and output at 1. In
    // the loop below Step::unit therefore serves as key index and as expected cell value, not as
    // an effect unit. The cell is read on channel 2 because the click just before moved the window
    // to unit 2.
    const std::array<CRadioButton*, 2> source{window->FxInMeter, window->FxOutMeter};
    for (const Step& step : {Step{1, "-x"}, Step{0, "x-"}, Step{0, "x-"}, Step{1, "-x"}}) {
        SCOPED_TRACE(step.unit);
        click(source[size_t(step.unit)]);
        EXPECT_EQ(lit(source), QLatin1String(step.lit));
        EXPECT_EQ(api->getValue(kBackupEffect, BackupEffectParam::kEffectMeterPos, 2), step.unit);
    }
}

TEST_F(GenericEditorTest, ASlaveEditorSwitchesItsOwnUnitWithoutTheConsole)
{
    loadEffect(1, kMonoDelay);
    loadEffect(3, kReverbHall);
    consoleSelectsUnit(0);
    genericEditor* window = openForUnit(3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isSlaveWindow());
    EXPECT_EQ(window->shownUnit(), 3);
    for (int unit = 0; unit < 4; ++unit)
        EXPECT_EQ(window->sorrelButtons[size_t(unit)]->isChecked(), unit == 3) << unit;
    // In a slave window the unit keys are bound to no console cell. This is why the click below
    // moves the window to unit 1 while the console's selection stays at 0.
    EXPECT_TRUE(window->sorrelButtons[1]->namedAddress().isEmpty());

    window->sorrelButtons[1]->setClickDelay(0);
    QTest::mouseClick(window->sorrelButtons[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(window->shownUnit(), 1);
    EXPECT_EQ(window->property("effectUnitId"), QVariant(1));
    for (int unit = 0; unit < 4; ++unit)
        EXPECT_EQ(window->sorrelButtons[size_t(unit)]->isChecked(), unit == 1) << unit;
    EXPECT_EQ(window->effectLabel1->text(), QStringLiteral("MONO DELAY"));
    EXPECT_EQ(selectedUnitCell(), 0);
    // The console's selection does not move it.
    consoleSelectsUnit(2);
    EXPECT_EQ(window->shownUnit(), 1);

    // Its library key is replaced by the disabled picture: a click on it opens no Library window
    // and sends nothing, where the following editor's key opens one.
    joinLibraryWindow(*shell);
    const auto libraryOpen = [&] {
        const QList<QWidget*> windows = shell->primaryWindows();
        return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->inherits("Library"); });
    };
    EXPECT_FALSE(window->ge_libraryButton->isVisibleTo(window));
    EXPECT_TRUE(window->ge_libraryButtonDisable->isVisibleTo(window));
    // The message count and the modified flag are taken right before the click, because the unit
    // switch and the console's changes above may have affected both.
    const size_t sent = port->messages().size();
    const bool modified = api->isModified();
    QTest::mouseClick(window->ge_libraryButtonDisable, Qt::LeftButton);
    settle();
    EXPECT_FALSE(libraryOpen());
    // The slave is the one window open at this point, as the following editor is not opened until
    // later. A sum of 1 over both lists shows that the click opened nothing in either of them.
    EXPECT_EQ(shell->primaryWindows().size() + shell->secondaryWindows().size(), 1);
    EXPECT_EQ(port->messages().size(), sent);
    EXPECT_EQ(api->isModified(), modified);

    genericEditor* follower = openFromMenu();
    ASSERT_NE(follower, nullptr);
    ASSERT_TRUE(follower->ge_libraryButton->isVisibleTo(follower));
    QTest::mouseClick(follower->ge_libraryButton, Qt::LeftButton);
    settle();
    EXPECT_TRUE(libraryOpen());
}

TEST_F(GenericEditorTest, AnEffectNotInUseDisappearsAndComesBack)
{
    loadEffect(2, kMonoDelay);
    genericEditor* window = openForUnit(2);
    ASSERT_NE(window, nullptr);
    // The cell holds 0 or 1 (a 2 from the console is stored as 1): 0 is the value not in use.
    for (int utility : {0}) {
        SCOPED_TRACE(utility);
        fromConsole(kEffect, kEffectUtility, 2, utility);
        EXPECT_FALSE(window->isEffectValid());
        EXPECT_TRUE(window->validMessageBox->isVisibleTo(window));
        EXPECT_EQ(window->validMessageBox->text(), QStringLiteral("This Effect Disappeared!"));
        EXPECT_FALSE(window->libraryGroup->isVisibleTo(window));
        EXPECT_FALSE(window->mix_bypass->isVisibleTo(window));
        EXPECT_FALSE(window->smallMeter->isVisibleTo(window));
        // All the groups are checked, including those the delay uses: while the unit is not in use
        // its control map no longer decides what is visible.
        for (QFrame* group : window->dialGroups)
            EXPECT_FALSE(group->isVisibleTo(window));
        toGallery(QStringLiteral("notInUse"), window);
    }
    fromConsole(kEffect, kEffectUtility, 2, 1);
    EXPECT_TRUE(window->isEffectValid());
    EXPECT_FALSE(window->validMessageBox->isVisibleTo(window));
    EXPECT_TRUE(window->libraryGroup->isVisibleTo(window));
    // One used slot coming back shows that the layout was restored from the effect type, which the
    // console never changed while the unit was out of use.
    EXPECT_TRUE(window->dialGroups[size_t(usedSlots(kMonoDelay).front())]->isVisibleTo(window));
}

TEST_F(GenericEditorTest, TheNameFieldWritesTheWholeTitle)
{
    loadEffect(1, kMonoDelay);
    genericEditor* window = openForUnit(1);
    ASSERT_NE(window, nullptr);
    CNameEditor* field = window->effectNameEdit;
    // The title is stored one character per cell in sixteen consecutive parameters, with the
    // character in the low byte. Reading the cells directly checks what was stored, independently
    // of what the field displays.
    const auto title = [&] {
        QString text;
        for (int p = 0; p < 16; ++p)
            text.append(QChar(api->getValue(kEffect, kEffectTitle1 + p, 1) & 0xFF));
        return text;
    };
    // This counts messages sent to kEffect parameters below 16 since the test began, without
    // resetting. The 0 expected after the first Return therefore also proves that opening the
    // window and focusing the field wrote no title.
    const auto titleWrites = [&] {
        size_t n = 0;
        for (const RecordingPort::Sent& s : port->sent())
            n += std::get<0>(s.cell) == kEffect && std::get<1>(s.cell) < 16 ? 1 : 0;
        return n;
    };
    const QString stored = title();
    EXPECT_EQ(field->text().trimmed(), stored.trimmed());

    // Return without a change writes nothing.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_EQ(titleWrites(), 0u);
    EXPECT_FALSE(field->hasFocus());

    // Sixteen characters typed reach all sixteen cells.
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("ABCDEFGHIJKLMNOP"));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    EXPECT_EQ(title(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_FALSE(field->hasFocus());

    // Escape restores the stored title.
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("XYZ"));
    QTest::keyClick(field, Qt::Key_Escape);
    settle();
    EXPECT_EQ(field->text().trimmed(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(title(), QStringLiteral("ABCDEFGHIJKLMNOP"));
}

TEST_F(GenericEditorTest, TappedTempoTable)
{
    struct Case
    {
        const char* what;
        double ms;
        bool tempo;
        int bpm;
    };
    // The tempo is 60000 divided by the interval with the fraction dropped: 700 ms gives 85.7 and
    // so 85. An interval of exactly 3000 ms still counts and gives 20, while 3001 ms and 0 ms give
    // no tempo. The 60000 for 1 ms shows that this function sets no upper limit and leaves that to
    // the dial.
    const Case cases[] = {
        {"500 ms", 500, true, 120},  {"3000 ms", 3000, true, 20}, {"700 ms", 700, true, 85},
        {"3001 ms", 3001, false, 0}, {"1 ms", 1, true, 60000},    {"0 ms", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int bpm = 0;
        EXPECT_EQ(genericEditor::tappedTempo(c.ms, bpm), c.tempo);
        if (c.tempo)
            EXPECT_EQ(bpm, c.bpm);
    }
}

TEST_F(GenericEditorTest, TappingTheTempoKeySetsTheTempo)
{
    loadEffect(1, kMonoDelay);
    genericEditor* window = openForUnit(1);
    ASSERT_NE(window, nullptr);
    CToggleControl* tap = window->tempoTapTempoButton;
    ASSERT_TRUE(tap->isVisibleTo(window));
    // The first tap only starts the interval: the key itself writes nothing.
    const size_t sentBefore = port->messages().size();
    QTest::mouseClick(tap, Qt::LeftButton);
    settle();
    EXPECT_EQ(port->messages().size(), sentBefore);
    // The interval is measured on the API's clock, which the fixture replaced with a manual one.
    // It is exactly 500 ms however slowly the test runs, and 60000 / 500 gives the 120 expected in
    // both the dial and the cell.
    clock.advance(500);
    QTest::mouseClick(tap, Qt::LeftButton);
    settle();
    EXPECT_EQ(window->tempoBPMDial->value(), 120);
    EXPECT_EQ(api->getValue(kEffect, kEffectBPM, 1), 120);
    EXPECT_FALSE(window->tempoBPMLabel->normalText().isEmpty());

    // A second tap 1 ms later: the dial clamps what it cannot show.
    QTest::mouseClick(tap, Qt::LeftButton);
    // The tap before this one came with the clock standing still, an interval of 0 that yields no
    // tempo. The next comes 1 ms later and yields 60000, which the dial cuts to its maximum.
    clock.advance(1);
    QTest::mouseClick(tap, Qt::LeftButton);
    settle();
    EXPECT_EQ(window->tempoBPMDial->value(), window->tempoBPMDial->maxValue());
    // Over three seconds: no tempo.
    const int before = window->tempoBPMDial->value();
    clock.advance(3001);
    QTest::mouseClick(tap, Qt::LeftButton);
    settle();
    EXPECT_EQ(window->tempoBPMDial->value(), before);
}

TEST_F(GenericEditorTest, TriggerKeysSendTheirMessagesAndWriteNoParameter)
{
    loadEffect(2, kFreeze);
    loadEffect(0, kAutoPan51);
    // The device number goes into the low digit of the third message byte: 0x10 with device 3
    // gives the 0x13 checked for all the triggers below.
    api->sessionOptions().setValue(kSessionDeviceNumber, 3);
    genericEditor* freeze = openForUnit(2);
    ASSERT_NE(freeze, nullptr);
    const size_t undoSteps = api->undoStack().size();

    // Press and release are separate because the play key sends a message for both, first with
    // value 1 and then with 0. The same gesture on the record key sends a single message with
    // value 1, so the freeze accounts for three of the five expected triggers.
    QTest::mousePress(freeze->playButton, Qt::LeftButton);
    QTest::mouseRelease(freeze->playButton, Qt::LeftButton);
    QTest::mousePress(freeze->recordButton, Qt::LeftButton);
    QTest::mouseRelease(freeze->recordButton, Qt::LeftButton);
    settle();
    // Record and play write their flags, unrecorded for undo.
    EXPECT_EQ(api->undoStack().size(), undoSteps);
    genericEditor* pan = openForUnit(0);
    ASSERT_NE(pan, nullptr);
    // The trigger keys write no parameter: their messages are all that leaves.
    const size_t messagesBefore = port->messages().size();
    QTest::mouseClick(pan->triggerButton, Qt::LeftButton);
    QTest::mouseClick(pan->resetButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(port->messages().size(), messagesBefore + 2);

    struct Expected
    {
        int subCode;
        int value;
        int unit;
    };
    // The rows follow the order of the gestures above: play pressed, play released, record,
    // trigger, reset. The first three carry unit 2, where the freeze runs, and the last two unit
    // 0. The sub code, value and unit are read from bytes 6, 8 and 10 of a message.
    const Expected expected[] = {{0, 1, 2}, {0, 0, 2}, {1, 1, 2}, {2, 1, 0}, {3, 1, 0}};
    const std::vector<std::vector<uint8_t>> triggers = port->triggers();
    // The size is asserted rather than expected, because the loop indexes the expected table by
    // the number of triggers received and would run past its end if there were more.
    ASSERT_EQ(triggers.size(), std::size(expected));
    for (size_t i = 0; i < triggers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(triggers[i][2], 0x13);
        EXPECT_EQ(triggers[i][6], expected[i].subCode);
        EXPECT_EQ(triggers[i][8], expected[i].value);
        EXPECT_EQ(triggers[i][10], expected[i].unit);
    }
}

TEST_F(GenericEditorTest, FlatResetsTheEqualiserGainsInOneUndoStep)
{
    loadEffect(1, kEqualiser);
    genericEditor* window = openForUnit(1);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->QNF8Group->isVisibleTo(window));
    toGallery(QStringLiteral("equaliser"), window);
    const int cells[] = {22, 26, 30, 34, 18, 38, 19, 39};
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    // These two cells set up a lopsided start: with 16 at 2 and 36 at 1, the flat leaves cell 19
    // as it was but sets cell 39 to 0. Changing either value changes the case being tested, and
    // the two expectations after the click have to be looked at again.
    api->setValue(kEffect, 16, 1, 2, flags, 1);
    api->setValue(kEffect, 36, 1, 1, flags, 1);
    // The cells are moved off their defaults, to 1 or, where 1 is the default itself, to 0. A gain
    // already at its default would pass the later check even if the flat did nothing.
    for (int p : cells)
        api->setValue(kEffect, p, 1, api->getDefault(kEffect, p, 1) == 1 ? 0 : 1, flags, 1);
    settle();
    std::map<int, int> before;
    for (int p : cells)
        before[p] = api->getValue(kEffect, p, 1);
    // The count is taken after the setup writes, so the difference of one belongs to the click
    // alone, however many cells it changes.
    const size_t undoSteps = api->undoStack().size();

    QTest::mouseClick(window->FlatButton, Qt::LeftButton);
    settle();
    EXPECT_EQ(api->getValue(kEffect, 19, 1), before[19]);
    EXPECT_EQ(api->getValue(kEffect, 39, 1), 0);
    for (int gain : {18, 22, 26, 30, 34, 38})
        EXPECT_EQ(api->getValue(kEffect, gain, 1), api->getDefault(kEffect, gain, 1)) << gain;
    EXPECT_EQ(api->undoStack().size(), undoSteps + 1);

    // A single undo has to bring back all eight cells. This is the real proof that the flat is one
    // step, since the stack's size alone wouldn't show whether some writes had gone unrecorded.
    api->undoRedo(true);
    settle();
    for (int p : cells)
        EXPECT_EQ(api->getValue(kEffect, p, 1), before[p]) << p;

    // Another type: nothing, and no undo step.
    loadEffect(1, kSpoolard);
    const size_t steps = api->undoStack().size();
    // The handler is called directly instead of through its key, so its own check of the effect
    // type is what is tested, whether or not the key is on screen.
    window->handle_QNF8doFlat();
    EXPECT_EQ(api->undoStack().size(), steps);
}

TEST_F(GenericEditorTest, EffectsLoadedOnAnotherThreadRebuildOncePerTurn)
{
    loadEffect(0, kMonoDelay);
    consoleSelectsUnit(0);
    genericEditor* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    api->setValue(kEffect, kEffectType, 0, kReverbHall, TMemAPIBasic::allFlagsButTransmit(), 0);
    settle();
    // The type change above may cause rebuilds of its own. They are settled first and the count is
    // then taken as a base, so the numbers below are differences.
    const int rebuilds = window->rebuildCount();
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            emit api->effectLoaded(0);
    });
    // Joining before settling means all three signals have been emitted before this thread
    // processes its events. They must merge into one rebuild for that turn; one rebuild per signal
    // would give a difference of 3.
    worker.join();
    settle();
    EXPECT_EQ(window->rebuildCount() - rebuilds, 1);
    EXPECT_EQ(window->effectLabel1->text(), QStringLiteral("REVERB HALL"));

    // On the GUI thread the signal rebuilds at once.
    emit api->effectLoaded(1);
    // There is no settle between the signal and this check, so a rebuild that was only queued
    // would still leave the difference at 1. The 2 is cumulative: one from the worker's three
    // signals and one from this call.
    EXPECT_EQ(window->rebuildCount() - rebuilds, 2);
}

namespace {

// The real catalogue, except that it cannot name control 0.
class NamelessFirstControl : public IEffectCatalogue
{
public:
    explicit NamelessFirstControl(CMixerMemory& memory) : m_real(memory) {}
    int getInfo(int unit, int control, EffectParamInfo& info, uint32_t mask) override
    {
        // The call fails as a whole when the name is among the fields asked for, even if the mask
        // holds others. Requests for control 0 without the name still reach the real catalogue, so
        // its dial can get its remaining information.
        if (control == 0 && (mask & EffectMask::kName))
            return kEffectResultNotSupported;
        return m_real.getInfo(unit, control, info, mask);
    }
    int setValue(int unit, int control, int32_t value, uint32_t flags) override
    {
        return m_real.setValue(unit, control, value, flags);
    }
    int mark(int unit, int control, uint32_t flags) override { return m_real.mark(unit, control, flags); }
    void refreshAllEffectUnits() override { m_real.refreshAllEffectUnits(); }
    int effectTitleText(int unit, char* text) override { return m_real.effectTitleText(unit, text); }
    int unitConflictText(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text) override
    {
        return m_real.unitConflictText(unit, effectType, typeInUnit0, typeInUnit1, text);
    }

private:
    CEffectCatalogue m_real;
};

} // namespace

TEST(GenericEditorCatalogue, ANameTheCatalogueCannotGiveShowsAsDOH)
{
    CAppServer::Instance();
    FakeApiServices services;
    // The factory has to be in place before createMemAPI receives the services. They are declared
    // ahead of the API, so they also outlive it.
    services.makeEffectCatalogue = [](CMixerMemory& memory) { return std::make_unique<NamelessFirstControl>(memory); };
    std::unique_ptr<TMemAPI> api(createMemAPI(nullptr, &services));
    ASSERT_NE(api, nullptr);
    const uint32_t flags = TMemAPIBasic::allFlagsButTransmit();
    api->setValue(kEffect, kEffectType, 0, kMonoDelay, flags, 0);
    api->setValue(kEffect, kEffectUtility, 0, 1, flags, 0);
    {
        // The window lives in a block of its own so that it is destroyed while the API it is
        // attached to still exists. Moving it out of the block would leave it alive when the API
        // is reset.
        genericEditor window;
        api->attach(&window, 0);
        window.postInitialize(*api);
        const std::vector<int> usedList = usedSlots(kMonoDelay);
        ASSERT_FALSE(usedList.empty());
        for (int slot : usedList) {
            SCOPED_TRACE(slot);
            const QString text = window.textLabels[size_t(slot)]->text();
            // The comparison works in both directions: slot 0 must show the replacement text and
            // the other slots must not, so a failed lookup for one control can't spill over to its
            // neighbours.
            EXPECT_EQ(text == QStringLiteral("DOH"), slot == 0);
        }
    }
    // The teardown order is deliberate: the API goes first, then the events still pending are
    // processed, and the application server is released last, balancing the Instance() call at the
    // start.
    api.reset();
    QCoreApplication::processEvents();
    CAppServer::release();
}
