// Every knob of every window that has knobs takes the keys once clicked: a real click gives it
// the focus, and Up, Page Up, Down and Page Down move its value by its line and page steps. The
// AUX send knobs of the Selected Channel and the pans beside them take no focus: once clicked,
// they do not hold it, and the keys move none of them.

#include "tests/support/AddOnEditorJoins.h"
#include "tests/windows/channel/SelectedChannelFixture.h"

#include "effects/EffectTables.h"
#include "shell/GenericEditorWindow.h"
#include "shell/SurroundEditorWindow.h"
#include "shell/TEditorEventFilter.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/graphics/reverb/CReverbGraph.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

namespace {

class KnobKeysTest : public SelectedChannelTest
{
protected:
    KnobKeysTest() : events(*api, *shell, *menus)
    {
        joinSurroundEditor(*shell);
        joinGenericEditor(*shell);
        joinEveryAddOnEditor(*shell);
        // Room for the largest window, so every knob lies where a click reaches it.
        host.resize(1500, 1000);
        host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
        settle();
    }

    void loadEffect(int unit, int type)
    {
        fromConsole("kEffect", "kEffectType", unit, type);
        fromConsole("kEffect", "kEffectUtility", unit, 1);
    }
    // The one window the shell shows now.
    QWidget* onlyWindow() const
    {
        QList<QWidget*> windows = shell->primaryWindows() + shell->secondaryWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }

    // Where a click presses the knob: the centre of its press area.
    static QPoint pressPoint(CDial* knob)
    {
        auto* precise = qobject_cast<CDialHighPrecision*>(knob);
        return precise && precise->effective().isValid() ? precise->effective().center() : knob->rect().center();
    }
    // The delay time shows samples as milliseconds and steps by tenths of a millisecond at the
    // console's 48 kHz, truncated back to samples. From the middle of its range, Up, Page Up, Down
    // and Page Down give these counts, one after the other.
    struct TimeSteps
    {
        const char* what;
        int from;
        std::array<int, 4> after;
    };
    static constexpr TimeSteps kDelayTimeSteps[] = {
        {"an input's delay from 452.1 ms: 452.2, 453.2, 453.1, 452.1 ms", 21700, {21705, 21753, 21748, 21700}},
        {"a bus's delay from 303.1 ms: 303.2, 304.2, 304.1, 303.1 ms", 14550, {14553, 14601, 14596, 14548}},
    };

    // The keys that step a knob, in the order the time rows list their counts.
    struct StepKey
    {
        const char* what;
        Qt::Key key;
        int lines;
        int pages;
    };
    static constexpr StepKey kStepKeys[] = {
        {"Up", Qt::Key_Up, 1, 0},
        {"Page Up", Qt::Key_PageUp, 0, 1},
        {"Down", Qt::Key_Down, -1, 0},
        {"Page Down", Qt::Key_PageDown, 0, -1},
    };

    // Clicks the knob and steps it with the keys the focus widget gets; the steps it took
    // against those expected.
    void clickAndStep(CDial* knob)
    {
        SCOPED_TRACE(knob->objectName().toStdString());
        // From the middle of the range, so no step meets an end.
        knob->setValue(knob->minValue() + (knob->maxValue() - knob->minValue()) / 2);
        settle();
        QTest::mouseClick(knob, Qt::LeftButton, {}, pressPoint(knob));
        settle();
        ASSERT_EQ(QApplication::focusWidget(), knob);
        const TimeSteps* time = nullptr;
        if (knob->tableId() == CDial::kTableSamplesAsMs) {
            const auto row = std::find_if(std::begin(kDelayTimeSteps), std::end(kDelayTimeSteps),
                                          [&](const TimeSteps& t) { return t.from == knob->value(); });
            ASSERT_NE(row, std::end(kDelayTimeSteps)) << "no row for a time knob from " << knob->value();
            time = &*row;
        }
        for (size_t i = 0; i < std::size(kStepKeys); ++i) {
            const StepKey& k = kStepKeys[i];
            SCOPED_TRACE(k.what);
            const int before = knob->value();
            const int expected =
                time ? time->after[i]
                     : std::clamp(before + k.lines * knob->lineStep() + k.pages * knob->pageStep(), knob->minValue(),
                                  knob->maxValue());
            ASSERT_NE(expected, before) << "a range too small to show the step";
            QTest::keyClick(static_cast<QWidget*>(nullptr), k.key);
            settle();
            EXPECT_EQ(knob->value(), expected) << (time ? time->what : "");
        }
    }

    // Clicks a knob that takes no keys: it does not hold the focus afterwards, and the keys,
    // sent to whatever holds it, leave the knob's value alone.
    void clickGivesNoKeys(CDial* knob)
    {
        // From the middle of the range, so a step in either direction would show.
        knob->setValue(knob->minValue() + (knob->maxValue() - knob->minValue()) / 2);
        settle();
        const int before = knob->value();
        QTest::mouseClick(knob, Qt::LeftButton, {}, pressPoint(knob));
        settle();
        EXPECT_NE(QApplication::focusWidget(), knob);
        ASSERT_EQ(knob->value(), before) << "a click in the middle of the knob moved it";
        for (const StepKey& k : kStepKeys) {
            SCOPED_TRACE(k.what);
            QTest::keyClick(static_cast<QWidget*>(nullptr), k.key);
            settle();
            EXPECT_EQ(knob->value(), before);
        }
    }

    // Every knob the window shows and lets the user turn, but those listed as taking no keys.
    void everyKnobTakesTheKeys(QWidget* window, const QStringList& withoutKeys)
    {
        // The Ambra reverbs' handles are drawn in their graph: no knob of their own.
        if (window->findChildren<CDial*>().isEmpty() && window->findChild<CReverbGraph*>())
            return;
        int stepped = 0;
        for (CDial* knob : window->findChildren<CDial*>()) {
            if (!knob->isVisibleTo(window) || !knob->isEnabled() || knob->disabledUI())
                continue;
            if (withoutKeys.contains(knob->objectName())) {
                SCOPED_TRACE(knob->objectName().toStdString());
                EXPECT_EQ(knob->focusPolicy(), Qt::NoFocus);
                clickGivesNoKeys(knob);
                continue;
            }
            clickAndStep(knob);
            ++stepped;
        }
        EXPECT_GT(stepped, 0);
    }

    TEditorEventFilter events;
};

QStringList auxSendKnobs()
{
    QStringList names;
    for (int n = 1; n <= 12; ++n)
        names << QStringLiteral("auxDial%1").arg(n) << QStringLiteral("auxPan%1").arg(n);
    return names;
}

TEST_F(KnobKeysTest, AClickedKnobStepsByItsLineAndPageWithTheKeysInEveryWindow)
{
    struct Case
    {
        const char* what;
        std::function<QWidget*()> open;
        QStringList withoutKeys;
    };
    const std::vector<Case> cases = {
        {"the layer", [&] { return shell->editor_mixer(); }, {}},
        {"the Selected Channel of an input",
         [&] {
             consoleSelects(kInput5);
             return shell->editor_selectedChannel();
         },
         auxSendKnobs()},
        {"the Selected Channel of a bus",
         [&] {
             consoleSelects(kBus3);
             return shell->editor_selectedChannel();
         },
         auxSendKnobs()},
        {"the Surround Editor",
         [&] {
             consoleSelects(kInput5);
             return shell->editor_surround();
         },
         {}},
        {"the generic effect editor",
         [&] {
             loadEffect(1, 1);
             return shell->editor_generic(kOpenOrRaise, 1);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* window = c.open();
        settle();
        ASSERT_NE(window, nullptr);
        everyKnobTakesTheKeys(window, c.withoutKeys);
        shell->closeAllWindows();
        deliverDeletes();
    }
}

TEST_F(KnobKeysTest, AClickedKnobStepsWithTheKeysInEveryAddOnEditor)
{
    // The surround add-ons run in unit 0 only; every add-on fits there.
    constexpr int kUnit = 0;
    for (int type = 0; type < kEffectTypeCount; ++type) {
        if (!isAddOnEffectType(type))
            continue;
        SCOPED_TRACE(QString::fromLatin1(effectTypeDesc(type)->name, 12).trimmed().toStdString());
        loadEffect(kUnit, type);
        shell->openEffectEditor(true, kUnit);
        settle();
        QWidget* window = onlyWindow();
        ASSERT_NE(window, nullptr);
        everyKnobTakesTheKeys(window, {});
        shell->closeAllWindows();
        deliverDeletes();
    }
}

} // namespace
