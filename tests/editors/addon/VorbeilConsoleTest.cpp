// The Vorbeil editor against the console emulator: opened from the Effect menu's unit item and
// by an effect recall, it sends nothing of its own; the start capture takes the console's clock
// and sends the low half of the start before the high one; the console's time reference
// decides whether capture is offered.

#include "tests/support/ShellConsoleFixture.h"
#include "tests/support/ShellGestures.h"

#include "editors/addon/Vorbeil.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/VorbeilEditorWindow.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CShowDigit.h"

#include <QTest>

#include <algorithm>

namespace {

// Tests seed effect cells at the emulated console, open the editor for this unit, make a gesture,
// and then compare the console's cells and its log of received values. Times count 600 units per
// second and are split over two neighbouring cells: the lower-numbered one holds the bits above
// the low 14, the next one the low 14 bits. Start uses parameters 17 and 18, transit 19 and 20,
// end 21 and 22. The console's time moves when a test advances it, so heartbeats and clock data
// arrive through consolePresent and tick. The log is read from a size noted before the gesture,
// which keeps the seeding out of the result.
constexpr int kVorbeilConsoleUnit = 0;

class VorbeilConsoleTest : public ShellConsoleTest
{
protected:
    // The base fixture is set up first because the shell and API used here belong to it. The
    // editor is joined to the shell before a test asks the menu for it.
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        workspace.resize(1000, 600);
        workspace.show();
        joinVorbeil(*shell);
        gestures = std::make_unique<ShellGestures>(*api, *shell);
    }
    // Undoes SetUp in reverse: the windows close while the shell and API still exist, then the
    // gestures built on those two go, and the base fixture comes last.
    void TearDown() override
    {
        shell->closeAllWindows();
        gestures.reset();
        ShellConsoleTest::TearDown();
    }
    // Parameter numbers start at 1, so param(1) is kEffectParam1 itself.
    static int param(int n) { return EffectParam::kEffectParam1 + n - 1; }
    std::unique_ptr<ShellGestures> gestures;
    // One heartbeat from the console: the editor sees the console present.
    bool consolePresent()
    {
        // The heartbeat is switched on for a single period and off again, so later advances of the
        // clock, such as those in tick, do not send more of them.
        console().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
        consoleClock.advance(CConsoleEmulator::kDefaultHeartbeatMicros);
        console().poll();
        console().setHeartbeatPeriod(0);
        return shows([&] { return api->isConsolePresent(); });
    }
    // The console's clock moves on by one period of its clock data.
    void tick()
    {
        consoleClock.advance(CConsoleEmulator::kClockPeriodMicros);
        console().poll();
    }
    bool loadVorbeil()
    {
        // The order counts: the console must be present before cells are set there, and the chain
        // stops at the first step that fails.
        return consolePresent()
            && atConsole(kEffect, EffectParam::kEffectType, kVorbeilConsoleUnit, Vorbeil::kEffectType)
            && atConsole(kEffect, EffectParam::kEffectUtility, kVorbeilConsoleUnit, 1);
    }
    Vorbeil* openedEditor()
    {
        const QList<QWidget*> windows = shell->secondaryWindows();
        // Gives null unless exactly one secondary window is open and it is a Vorbeil, so a test's
        // null check also rules out a stray second window.
        return windows.size() == 1 ? dynamic_cast<Vorbeil*>(windows.front()) : nullptr;
    }
    // The effect cells the console received from the editor since the log was last looked at.
    std::vector<CConsoleEmulator::ReceivedValue> effectWrites(size_t from)
    {
        // Here from is the log's size noted before the gesture. Entries for other elements are
        // dropped, so they cannot upset a check that the editor wrote no effect cell.
        std::vector<CConsoleEmulator::ReceivedValue> writes;
        const auto all = console().receivedValues();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].element == uint32_t(kEffect))
                writes.push_back(all[i]);
        return writes;
    }
    // The console's clock set to a time, ticking until the editor shows it.
    bool clockShows(Vorbeil* editor, const std::array<uint8_t, 4>& time)
    {
        console().setClockTime(time);
        // The console takes bytes and the editor reports ints, so the time is widened once for the
        // comparison.
        const std::array<int, 4> shown{time[0], time[1], time[2], time[3]};
        return shows([&] {
            // Each poll moves the clock by one period; without that the console would have no new
            // clock data to send and the wait would run out.
            tick();
            return editor->currentTime() == shown;
        });
    }
    static bool captureOffered(Vorbeil* editor)
    {
        // Each of the three keys must be enabled and also have its two-picture look.
        // captureWithheld asks for the opposite of both, so a half-switched set of keys satisfies
        // neither helper.
        return std::ranges::all_of(std::initializer_list<COnOffButtonImages*>{editor->TimeCodeButtonStart,
                                                                              editor->TimeCodeButtonTransit,
                                                                              editor->TimeCodeButtonEnd},
                                   [](COnOffButtonImages* key) { return key->isEnabled() && key->nSubImages() == 2; });
    }
    static bool captureWithheld(Vorbeil* editor)
    {
        return std::ranges::all_of(std::initializer_list<COnOffButtonImages*>{editor->TimeCodeButtonStart,
                                                                              editor->TimeCodeButtonTransit,
                                                                              editor->TimeCodeButtonEnd},
                                   [](COnOffButtonImages* key) { return !key->isEnabled() && key->nSubImages() == 1; });
    }
};

TEST_F(VorbeilConsoleTest, OpeningFromTheMenuOrARecallSendsNothingEvenWithTheTriggerSet)
{
    ASSERT_TRUE(loadVorbeil());
    // A start of 00:00:10:00 with the trigger flag, transit and end after it.
    ASSERT_TRUE(atConsole(kEffect, param(18), kVorbeilConsoleUnit, 6000));
    // 0x2000 is the trigger flag, which shares this cell with the upper bits of the start. Those
    // bits are zero here, as 6000 fits into the low 14.
    ASSERT_TRUE(atConsole(kEffect, param(17), kVorbeilConsoleUnit, 0x2000));
    ASSERT_TRUE(atConsole(kEffect, param(20), kVorbeilConsoleUnit, 9000));
    ASSERT_TRUE(atConsole(kEffect, param(22), kVorbeilConsoleUnit, 12000));
    // Noted after the seeding and used for both openings below, so a write from the first one
    // would still be found at the end.
    const size_t before = console().receivedValues().size();

    shell->editor_open_unit1();
    Vorbeil* editor = openedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->TCTrig->isOn());
    EXPECT_TRUE(shows([&] { return captureOffered(editor); }));
    EXPECT_TRUE(effectWrites(before).empty());

    shell->closeAllWindows();
    // Closed windows may still be waiting for deletion; sending the event now clears the first
    // editor away before the second is opened and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // As the console's effect recall opens it: the dedicated editor of the unit's type.
    shell->openEffectEditor(true, kVorbeilConsoleUnit);
    QCoreApplication::processEvents();
    ASSERT_NE(openedEditor(), nullptr);
    EXPECT_TRUE(effectWrites(before).empty());
}

TEST_F(VorbeilConsoleTest, StartCaptureTakesTheConsoleClockLowHalfFirst)
{
    ASSERT_TRUE(loadVorbeil());
    ASSERT_TRUE(atConsole(kSetupTimeReference, 0, 0, 0));
    shell->editor_open_unit1();
    Vorbeil* editor = openedEditor();
    ASSERT_NE(editor, nullptr);
    // The fields are hours, minutes, seconds and frames, so this is ten minutes.
    ASSERT_TRUE(clockShows(editor, {0, 10, 0, 0}));
    EXPECT_TRUE(shows([&] { return editor->CurrentM->value() == 10 && !editor->CurrentM->isDirty(); }))
        << "the current minute is drawn on its display's own tick";
    ASSERT_TRUE(shows([&] { return captureOffered(editor); }));

    const size_t before = console().receivedValues().size();
    QTest::mouseClick(editor->TimeCodeButtonStart, Qt::LeftButton, {}, QPoint(8, 8));
    constexpr int kTenMinutes = 10 * 60 * 600;
    // Ten minutes are 360000 units. The high cell gets 360000 >> 14 = 21 and the low cell the
    // remaining 15936.
    EXPECT_TRUE(consoleHolds(kEffect, param(17), kVorbeilConsoleUnit, kTenMinutes >> 14));
    EXPECT_TRUE(consoleHolds(kEffect, param(18), kVorbeilConsoleUnit, kTenMinutes & 0x3FFF));
    const auto writes = effectWrites(before);
    // Gives the position of the first write to a parameter, or the number of writes if there was
    // none.
    const auto at = [&](int n) {
        return std::ranges::find_if(writes, [&](const auto& w) { return w.param == uint32_t(param(n)); }) - writes.begin();
    };
    // Both writes must exist before their order is compared: a missing one would get the position
    // past the end and could make the comparison pass or fail for the wrong reason.
    ASSERT_LT(at(18), std::ssize(writes));
    ASSERT_LT(at(17), std::ssize(writes));
    EXPECT_LT(at(18), at(17)) << "the low half goes first";
    EXPECT_EQ(editor->StartM->value(), 10);
}

TEST_F(VorbeilConsoleTest, CtrlClickOnATransitFieldResetsItAsOneUndoStep)
{
    ASSERT_TRUE(loadVorbeil());
    ASSERT_TRUE(atConsole(kSetupTimeReference, 0, 0, 0));
    // Start 00:00:10:00, transit 00:00:20:00, end 00:00:25:00.
    ASSERT_TRUE(atConsole(kEffect, param(18), kVorbeilConsoleUnit, 6000));
    ASSERT_TRUE(atConsole(kEffect, param(17), kVorbeilConsoleUnit, 0));
    ASSERT_TRUE(atConsole(kEffect, param(20), kVorbeilConsoleUnit, 12000));
    ASSERT_TRUE(atConsole(kEffect, param(22), kVorbeilConsoleUnit, 15000));
    shell->editor_open_unit1();
    Vorbeil* editor = openedEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(shows([&] { return captureOffered(editor); }));
    // 12000 units at 600 per second are 20 s, so the field has read the seeded transit before it
    // is reset.
    ASSERT_EQ(editor->TransitS->value(), 20);
    const auto ctrlClick = [](QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton, Qt::ControlModifier, control->rect().center());
        QCoreApplication::processEvents();
    };

    // The transit's reset: 5 s after the start, and the transit is all the console received.
    const size_t before = console().receivedValues().size();
    const size_t steps = api->undoStack().size();
    ctrlClick(editor->TransitS);
    // 5 s are 3000 units, counted from the start at 6000. The sum of 9000 is 15 s and fits into
    // the low cell, so the high one stays 0.
    EXPECT_TRUE(consoleHolds(kEffect, param(20), kVorbeilConsoleUnit, 6000 + 3000));
    EXPECT_TRUE(consoleHolds(kEffect, param(19), kVorbeilConsoleUnit, 0));
    // The reset may write either half of the transit, but a write to the start or the end fails
    // here.
    for (const auto& write : effectWrites(before))
        EXPECT_TRUE(write.param == uint32_t(param(19)) || write.param == uint32_t(param(20))) << write.param;
    EXPECT_EQ(editor->TransitS->value(), 15);
    // However many cells the reset wrote, one undo must bring the whole transit back.
    ASSERT_EQ(api->undoStack().size(), steps + 1);

    api->doUndo();
    EXPECT_TRUE(consoleHolds(kEffect, param(20), kVorbeilConsoleUnit, 12000));
    EXPECT_TRUE(consoleHolds(kEffect, param(19), kVorbeilConsoleUnit, 0));
    EXPECT_TRUE(shows([&] { return editor->TransitS->value() == 20; }));
}

TEST_F(VorbeilConsoleTest, AFrameRateChangeReformatsTheTimesAndSendsNothing)
{
    ASSERT_TRUE(loadVorbeil());
    ASSERT_TRUE(atConsole(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, 0));
    // At 30 fps: start 00:01:00:10, transit 00:01:05:15, end 00:01:10:29.
    ASSERT_TRUE(atConsole(kEffect, param(18), kVorbeilConsoleUnit, (36000 + 200) & 0x3FFF));
    // At 30 fps a frame is 600 / 30 = 20 units, so ten frames add 200 to the minute's 36000. 36200
    // splits into 2 for this cell and 3432 for the low one.
    ASSERT_TRUE(atConsole(kEffect, param(17), kVorbeilConsoleUnit, (36000 + 200) >> 14));
    ASSERT_TRUE(atConsole(kEffect, param(20), kVorbeilConsoleUnit, (39000 + 300) & 0x3FFF));
    ASSERT_TRUE(atConsole(kEffect, param(19), kVorbeilConsoleUnit, (39000 + 300) >> 14));
    ASSERT_TRUE(atConsole(kEffect, param(22), kVorbeilConsoleUnit, (42000 + 580) & 0x3FFF));
    ASSERT_TRUE(atConsole(kEffect, param(21), kVorbeilConsoleUnit, (42000 + 580) >> 14));
    // The auto mute cell starts at 0, so the click further down has to turn it to 1 and the
    // console is certain to receive a write.
    ASSERT_TRUE(atConsole(kEffect, param(10), kVorbeilConsoleUnit, 0));
    shell->editor_open_unit1();
    Vorbeil* editor = openedEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->StartF->value(), 10);

    const size_t before = console().receivedValues().size();
    ASSERT_TRUE(atConsole(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, TimeReferenceParam::kFrames24));
    // At 24 fps a frame is 25 units: 200 / 25 = 8, 300 / 25 = 12, and 580 / 25 = 23.2, which shows
    // as 23. Writing the shown end back would store 575 frame units in place of 580, which is why
    // a rate change may only redraw.
    EXPECT_TRUE(shows([&] {
        return editor->StartF->value() == 8 && editor->TransitF->value() == 12 && editor->EndF->value() == 23;
    }));
    // A key press the console must receive: whatever the editor sent before it has arrived too.
    QTest::mouseClick(editor->AutoMuteButton, Qt::LeftButton, {}, editor->AutoMuteButton->rect().center());
    ASSERT_TRUE(editor->AutoMuteButton->isOn());
    ASSERT_TRUE(consoleHolds(kEffect, param(10), kVorbeilConsoleUnit, 1));
    // The click's own write to parameter 10 is expected in the log; an entry for another parameter
    // would have come from the frame rate change.
    for (const auto& write : effectWrites(before))
        EXPECT_EQ(write.param, uint32_t(param(10))) << "the frame rate wrote " << write.param;
}

TEST_F(VorbeilConsoleTest, TransitAndEndCapturesStopAtTheirLimitsFromTheStart)
{
    ASSERT_TRUE(loadVorbeil());
    ASSERT_TRUE(atConsole(kSetupTimeReference, 0, 0, 0));
    ASSERT_TRUE(atConsole(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, TimeReferenceParam::kFrames25));
    constexpr int kStart = 5 * 60 * 600; // 00:05:00:00
    ASSERT_TRUE(atConsole(kEffect, param(18), kVorbeilConsoleUnit, kStart & 0x3FFF));
    ASSERT_TRUE(atConsole(kEffect, param(17), kVorbeilConsoleUnit, kStart >> 14));
    shell->editor_open_unit1();
    Vorbeil* editor = openedEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(clockShows(editor, {0, 30, 0, 0}));
    ASSERT_TRUE(shows([&] { return captureOffered(editor); }));
    // Takes the number of a pair's high cell and checks that cell and the next one against the two
    // parts of the time.
    const auto stored = [&](int high, int time) {
        return consoleHolds(kEffect, param(high), kVorbeilConsoleUnit, time >> 14)
            && consoleHolds(kEffect, param(high + 1), kVorbeilConsoleUnit, time & 0x3FFF);
    };

    // The clock is 25 min past the start: the transit stops 20 min after it, at 00:25:00:00.
    QTest::mouseClick(editor->TimeCodeButtonTransit, Qt::LeftButton, {}, QPoint(8, 8));
    // 20 min are 720000 units. Added to the start's 180000 they give 900000, which is 25 min,
    // while the clock stands at 30.
    EXPECT_TRUE(stored(19, kStart + 20 * 60 * 600));
    EXPECT_EQ(editor->TransitM->value(), 25);

    // The end stops 120 s less one 25 fps frame (24 units) after the start: 00:06:59:24.
    QTest::mouseClick(editor->TimeCodeButtonEnd, Qt::LeftButton, {}, QPoint(8, 8));
    // 180000 + 72000 - 24 = 251976. This limit counts from the start as well, so the transit just
    // stored at 25 min does not move it.
    EXPECT_TRUE(stored(21, kStart + 72000 - 24));
    EXPECT_TRUE(shows([&] {
        return std::array{editor->EndH->value(), editor->EndM->value(), editor->EndS->value(), editor->EndF->value()}
            == std::array{0, 6, 59, 24};
    }));
    EXPECT_EQ(editor->StartM->value(), 5) << "the start stays";
}

TEST_F(VorbeilConsoleTest, AStartCapturedFromAClockBeyondTheDayIsTheLatestStart)
{
    ASSERT_TRUE(loadVorbeil());
    ASSERT_TRUE(atConsole(kSetupTimeReference, 0, 0, 0));
    ASSERT_TRUE(atConsole(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, 0));
    shell->editor_open_unit1();
    Vorbeil* editor = openedEditor();
    ASSERT_NE(editor, nullptr);
    // At 30 frames per second the latest start is 23:39:59:29.
    constexpr int kLatest = 51119980;
    struct Case
    {
        const char* what;
        std::array<uint8_t, 4> clock;
    };
    // The cells hold 27 bits of time: 14 in the low one and 13 below the trigger flag in the high
    // one. 62 h are 133920000 units and still fit under 134217728. 63 h are 136080000 and would
    // wrap to about 51 min, a start that looks valid, so the limit must be applied before the time
    // is cut into cells.
    const Case cases[] = {
        {"the latest start itself", {23, 39, 59, 29}},
        {"a full day", {24, 0, 0, 0}},
        {"thirty hours", {30, 0, 0, 0}},
        {"the last hour 27 bits hold", {62, 0, 0, 0}},
        {"the first hour 27 bits wrap", {63, 0, 0, 0}},
        {"a hundred hours", {100, 0, 0, 0}},
        {"every field at its top", {127, 127, 127, 127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All the cases expect the same result, so the start is cleared first; otherwise a click
        // that did nothing would pass on the previous case's value.
        ASSERT_TRUE(atConsole(kEffect, param(17), kVorbeilConsoleUnit, 0));
        ASSERT_TRUE(atConsole(kEffect, param(18), kVorbeilConsoleUnit, 0));
        ASSERT_TRUE(clockShows(editor, c.clock));
        // The clock's run may have outlasted the link's watchdog; and the button takes a click only
        // once it has come back up from the last one.
        ASSERT_TRUE(consolePresent());
        ASSERT_TRUE(shows([&] { return captureOffered(editor) && !editor->TimeCodeButtonStart->isPressedLook(); }));
        QTest::mouseClick(editor->TimeCodeButtonStart, Qt::LeftButton, {}, QPoint(8, 8));
        // 23:39:59 is 85199 s or 51119400 units, and 29 frames of 20 units add 580. The total
        // splits into 3120 and 1900. It lies 20 min before the day's last frame, so a transit at
        // its furthest still falls within the day.
        EXPECT_TRUE(consoleHolds(kEffect, param(17), kVorbeilConsoleUnit, kLatest >> 14));
        EXPECT_TRUE(consoleHolds(kEffect, param(18), kVorbeilConsoleUnit, kLatest & 0x3FFF));
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        EXPECT_EQ((std::array{editor->StartH->value(), editor->StartM->value(), editor->StartS->value(),
                              editor->StartF->value()}),
                  (std::array{23, 39, 59, 29}));
    }
}

TEST_F(VorbeilConsoleTest, TimeReferenceTwoWithholdsCapture)
{
    ASSERT_TRUE(loadVorbeil());
    shell->editor_open_unit1();
    Vorbeil* editor = openedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(shows([&] { return captureOffered(editor); }));
    // The reference changes while the editor is open, so the keys must follow it live: 2 withholds
    // capture and 1 offers it again.
    ASSERT_TRUE(atConsole(kSetupTimeReference, 0, 0, 2));
    EXPECT_TRUE(shows([&] { return captureWithheld(editor); }));
    ASSERT_TRUE(atConsole(kSetupTimeReference, 0, 0, 1));
    EXPECT_TRUE(shows([&] { return captureOffered(editor); }));
    // Being offline withholds capture by itself, although the reference is still 1; going online
    // again must restore the keys without another change to the reference.
    api->setOnline(false);
    EXPECT_TRUE(shows([&] { return captureWithheld(editor); }));
    api->setOnline(true);
    EXPECT_TRUE(shows([&] { return captureOffered(editor); }));
}

} // namespace
