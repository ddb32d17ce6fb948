// The compressor editors against the console emulator: a knob turned in an editor reaches the
// console's memory, what the user does at the console (a knob, another effect loaded, the unit
// taken out of use) reaches the open editor, and the console's meters reach its meters.

#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"
#include "tests/support/ShellConsoleFixture.h"

#include "editors/addon/Grellor.h"
#include "editors/addon/Lorkan.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/gui/DisabledOverlay.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/CompressorEditorWindows.h"
#include "shell/EditorWindowTypes.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CRadioButton.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// Zero-based, so 1 is the second unit. openFromMenu opens the editor through editor_open_unit2, so
// the two must change together: every cell written, value read and meter level set in these tests
// uses this index.
constexpr int kConsoleUnit = 1; // "[Unit 2]"
constexpr int kEffectMeterGroup = 6;
// Points for a compressor's first channel. The second channel's follow directly, so + 1 gives 17
// for gain reduction and 25 for level.
constexpr int kGainReductionPoint1 = 16; // kMeterGR1; kMeterVU1 is 24
constexpr int kLevelPoint1 = 24;

// Joins a shell with the compressor editors to the emulated console and lets a test act from
// either end. atConsole changes a cell there and waits until the editor's memory agrees,
// openFromMenu brings up the editor for whatever effect is loaded, and streamUntil drives the
// meters. The effect type has to be set before the editor is opened, because the menu item picks
// the editor by it.
class CompressorEditorsConsoleTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        // Puts the api on a clock that moves only when streamUntil advances it, so meter updates
        // do not depend on how fast the test runs.
        api->setApiClock(&apiClock);
        workspace.resize(800, 600);
        workspace.show();
        joinCompressorEditors(*shell);
        // The unit must be in use before an editor opens: with this cell at 0 the editor is dimmed
        // and its controls are hidden. A failure here also keeps the test body from running.
        ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 1));
    }
    void TearDown() override
    {
        // The editors go first, while the api and the console they are attached to are still up.
        shell->closeAllWindows();
        ShellConsoleTest::TearDown();
    }

    // The user changes the unit's cell at the console, and the editor's memory has it.
    bool atConsole(int param, int value)
    {
        // Writes only when the console holds something else, and a non-zero result from the write
        // means it was refused. A cell that already has the value still goes through the wait
        // below, so true means that both ends agree.
        if (console().value(kEffect, uint32_t(param), kConsoleUnit) != value
            && console().setValueAtConsole(kEffect, uint32_t(param), kConsoleUnit, value) != 0)
            return false;
        return shows([&] { return api->getValue(kEffect, param, kConsoleUnit) == value; });
    }
    // n counts from 1, as the parameter names do: 10 gives the cell nine after kEffectParam1.
    static int effectParamCell(int n) { return int(EffectParam::kEffectParam1) + n - 1; }
    // The unit's item of the Effect Editor menu.
    QWidget* openFromMenu()
    {
        shell->editor_open_unit2();
        // Exactly one window may be open. An editor left over from an earlier case gives nullptr
        // here, which is why the loops close their windows and flush the deferred deletes before
        // the next round.
        const QList<QWidget*> windows = shell->secondaryWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    static bool dimmed(QWidget* editor)
    {
        // An editor without an overlay counts as not dimmed, the same as one whose overlay is
        // hidden.
        auto* overlay = editor->findChild<QWidget*>(QLatin1String(kDisabledOverlayName));
        return overlay && !overlay->isHidden();
    }
    // Runs the console's meter period and the meter service's update until cond holds.
    template <typename Cond>
    bool streamUntil(Cond cond)
    {
        // One pass is one refresh period, and the order matters. The console's clock, counted in
        // microseconds, moves first so that poll has meters to send; the first processEvents
        // brings them in; then the api's clock, in milliseconds, lets the meter service update,
        // and the second processEvents passes that on to the widgets. cond runs once per pass, so
        // it may gather what it sees.
        return waitFor([&] {
            consoleClock.advance(TMeterObserverProxy::kRefreshPeriodMs * 1000);
            console().poll();
            QCoreApplication::processEvents();
            apiClock.advance(TMeterObserverProxy::kRefreshPeriodMs);
            QCoreApplication::processEvents();
            return cond();
        });
    }

    TManualApiClock apiClock;
};

TEST_F(CompressorEditorsConsoleTest, KnobsWriteTheConsoleAndFollowIt)
{
    struct Case
    {
        // The first word is also the class name expected of the opened editor, so it must match
        // exactly; the rest only labels the trace.
        const char* what;
        int effectType;
        std::function<CDial*(QWidget*)> knob;
        int param;
    };
    const Case cases[] = {
        {"Lorkan attack 2", 52, [](QWidget* w) { return static_cast<Lorkan*>(w)->controls(1).attack; }, 10},
        {"LorkanSingle input", 53, [](QWidget* w) { return static_cast<LorkanSingle*>(w)->controls().input; }, 1},
        {"Grellor output 1", 54, [](QWidget* w) { return static_cast<Grellor*>(w)->strip(0).output; }, 6},
        {"Grellors release", 55, [](QWidget* w) { return static_cast<Grellors*>(w)->strip().release; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(atConsole(EffectParam::kEffectType, c.effectType));
        const int cell = effectParamCell(c.param);
        // A known start, so that the two notches below must end at 2.
        ASSERT_TRUE(atConsole(cell, 0));
        QWidget* editor = openFromMenu();
        ASSERT_NE(editor, nullptr);
        // "Lorkan attack 2" is cut at its first blank to "Lorkan". The comparison is exact, so a
        // LorkanSingle would not pass for a Lorkan.
        EXPECT_EQ(editor->metaObject()->className(), QByteArray(c.what).left(QByteArray(c.what).indexOf(' ')));
        CDial* dial = c.knob(editor);
        // 120 is one notch of a wheel in Qt's units.
        gestures::wheel(dial, 120);
        gestures::wheel(dial, 120);
        // Two notches, two steps up.
        EXPECT_EQ(api->getValue(kEffect, cell, kConsoleUnit), 2);
        // The editor's own memory has the new value at once, while the console's copy is checked
        // separately because it has to travel there.
        EXPECT_TRUE(consoleHolds(kEffect, cell, kConsoleUnit, 2));

        // 1 differs from the 2 just written, so atConsole really writes and the dial has to move
        // back.
        ASSERT_TRUE(atConsole(cell, 1));
        EXPECT_TRUE(shows([&] { return dial->value() == 1; }));
        shell->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CompressorEditorsConsoleTest, AnotherEffectLoadedAtTheConsoleClosesTheLorkanOfItsUnit)
{
    ASSERT_TRUE(atConsole(EffectParam::kEffectType, Lorkan::kOwnEffectType));
    // A QPointer turns null when its widget is destroyed, so the check below proves that the
    // editor is gone and not merely hidden.
    QPointer<QWidget> editor = openFromMenu();
    ASSERT_FALSE(editor.isNull());
    ASSERT_NE(qobject_cast<Lorkan*>(editor), nullptr);
    ASSERT_TRUE(atConsole(EffectParam::kEffectType, Grellor::kOwnEffectType));
    EXPECT_TRUE(shows([&] {
        // Flushed on every pass, since a deferred delete posted during the wait would otherwise
        // leave the pointer set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }));
    // The unit's item now opens the editor of what the console loaded.
    EXPECT_NE(qobject_cast<Grellor*>(openFromMenu()), nullptr);
}

TEST_F(CompressorEditorsConsoleTest, InUseSwitchedAtTheConsoleDimsAndRestoresTheChosenMeters)
{
    ASSERT_TRUE(atConsole(EffectParam::kEffectType, Lorkan::kOwnEffectType));
    auto* editor = qobject_cast<Lorkan*>(openFromMenu());
    ASSERT_NE(editor, nullptr);
    // Only the first strip is switched to its level meter. The second keeps gain reduction, so the
    // checks at the end can tell a restored choice from a reset to one common mode.
    QTest::mouseClick(editor->modeRadios(0).vu10, Qt::LeftButton);
    ASSERT_FALSE(editor->meters(0).level->isHidden());

    ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 0));
    EXPECT_TRUE(shows([&] { return dimmed(editor); }));
    EXPECT_TRUE(editor->controls(0).input->isHidden());
    ASSERT_TRUE(atConsole(EffectParam::kEffectUtility, 1));
    // Waits for both signs, as the overlay's going does not by itself show that the controls are
    // back.
    EXPECT_TRUE(shows([&] { return !dimmed(editor) && !editor->controls(0).input->isHidden(); }));
    EXPECT_FALSE(editor->meters(0).level->isHidden());
    EXPECT_TRUE(editor->meters(0).gainReduction->isHidden());
    EXPECT_FALSE(editor->meters(1).gainReduction->isHidden());
    EXPECT_TRUE(editor->meters(1).level->isHidden());
}

TEST_F(CompressorEditorsConsoleTest, TheConsolesEffectMetersReachTheCompressorMeters)
{
    ASSERT_TRUE(atConsole(EffectParam::kEffectType, Lorkan::kOwnEffectType));
    auto* editor = qobject_cast<Lorkan*>(openFromMenu());
    ASSERT_NE(editor, nullptr);
    CPixmapMeter* gainReduction = editor->meters(0).gainReduction;
    console().setMeterLevel(kEffectMeterGroup, kGainReductionPoint1, kConsoleUnit, 0x3F, 0x7F);
    EXPECT_TRUE(streamUntil([&] { return gainReduction->shownFrame() > 0; }));

    // The level mode's meter hears its own cell.
    QTest::mouseClick(editor->modeRadios(0).vu10, Qt::LeftButton);
    CPixmapMeter* level = editor->meters(0).level;
    console().setMeterLevel(kEffectMeterGroup, kLevelPoint1, kConsoleUnit, 0x30, 0);
    EXPECT_TRUE(streamUntil([&] { return level->shownFrame() > 0; }));
    saveGalleryImage(QStringLiteral("editors/addon/Lorkan_console_meters"), renderWidget(editor));

    // The Lorkan has to be gone before the Grellor is opened, or openFromMenu could find two
    // windows.
    shell->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(atConsole(EffectParam::kEffectType, Grellor::kOwnEffectType));
    auto* grellor = qobject_cast<Grellor*>(openFromMenu());
    ASSERT_NE(grellor, nullptr);
    // The second channel this time, matching strip(1) and levelMeter(1) below.
    console().setMeterLevel(kEffectMeterGroup, kGainReductionPoint1 + 1, kConsoleUnit, 0x3F, 0x7F);
    console().setMeterLevel(kEffectMeterGroup, kLevelPoint1 + 1, kConsoleUnit, 0x30, 0);
    EXPECT_TRUE(streamUntil([&] {
        return grellor->strip(1).gainReduction->shownFrame() > 0 && grellor->levelMeter(1)->shownFrame() > 0;
    }));
    saveGalleryImage(QStringLiteral("editors/addon/Grellor_console_meters"), renderWidget(grellor));
}

// A gain-reduction meter shows how far the compressor presses: nothing lit while the console
// reports no reduction, and it moves with the console's moving signal.
TEST_F(CompressorEditorsConsoleTest, GainReductionMetersRestUnlitAndMoveWithTheConsolesSignal)
{
    struct Case
    {
        const char* what;
        int effectType;
        std::function<CPixmapMeter*(QWidget*)> meter;
    };
    const Case cases[] = {
        {"Brask41", Lorkan::kOwnEffectType, [](QWidget* w) { return static_cast<Lorkan*>(w)->meters(0).gainReduction; }},
        {"Brask41S", LorkanSingle::kOwnEffectType,
         [](QWidget* w) { return static_cast<LorkanSingle*>(w)->meters(LorkanSingle::kRight).gainReduction; }},
        {"Dolvin53", Grellor::kOwnEffectType, [](QWidget* w) { return static_cast<Grellor*>(w)->strip(0).gainReduction; }},
    };
    // A lit segment of the meter's picture: its brightest channel well above the unlit ones.
    const auto litPixels = [](const QImage& picture) {
        // Takes the brightest channel so that a segment of any hue counts: (130, 20, 10) is lit,
        // (100, 110, 90) is not.
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                lit += std::max({c.red(), c.green(), c.blue()}) > 120 ? 1 : 0;
            }
        return lit;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the editor opens, so that the meter can settle at rest first.
        console().setMeterSignal(CConsoleEmulator::MeterSignal::kStill);
        ASSERT_TRUE(atConsole(EffectParam::kEffectType, c.effectType));
        QWidget* editor = openFromMenu();
        ASSERT_NE(editor, nullptr);
        CPixmapMeter* meter = c.meter(editor);
        ASSERT_TRUE(meter->isVisibleTo(editor));
        // These meters rest on their last picture, not on frame 0: with 20 pictures, rest is 19.
        // The pixel count below confirms that this picture is the unlit one.
        const int rest = meter->nSubImages() - 1;
        EXPECT_TRUE(streamUntil([&] { return meter->shownFrame() == rest; }));
        EXPECT_EQ(litPixels(renderWidget(meter)), 0);

        console().setMeterSignal(CConsoleEmulator::MeterSignal::kMoving);
        // Four different frames are asked for, so a single jump away from rest is not taken for
        // movement.
        std::set<int> shown;
        EXPECT_TRUE(streamUntil([&] {
            shown.insert(meter->shownFrame());
            return shown.size() >= 4;
        }));
        // The set is ordered, so its first entry is the lowest frame seen, and anything below rest
        // is a picture with reduction showing.
        EXPECT_LT(*shown.begin(), rest);
        console().setMeterSignal(CConsoleEmulator::MeterSignal::kStill);
        shell->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
