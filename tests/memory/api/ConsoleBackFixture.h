#pragma once
// A console back from silence that may have been switched off meanwhile: the steps that silence
// it and bring it back, on the synchronisation fixture. The suites that use it say whether the
// editor's own shell asks the question, or no question may come.

#include "SyncFixture.h"

#include "memory/model/ElementIndex.h"

#include <QLatin1Char>
#include <QLatin1String>
#include <QMessageBox>
#include <QString>

class ConsoleBackFromSilenceFixture : public Synchronisation
{
protected:
    static constexpr int kInput1 = 0;
    static constexpr int kInput2 = 1;
    // Input 1's fader at 600 at both ends, then the console silent until it is shown absent.
    void silentWithInput1At600()
    {
        ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputFader, 0, kInput1, 600));
        settle();
        ASSERT_EQ(console().value(kInputFader, 0, kInput1), 600);
        console().setSilent(true);
        ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    }
    // Switched off and on while silent, then beating again over a wire at MIDI rate, so that the
    // check's round is still on its way when the test looks.
    void switchedOffAndBackAtMidiRate()
    {
        console().powerCycle();
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    }
    // Input 1's fader at 600, the console switched off while silent and back at MIDI rate, and the
    // check's round on its way to it, input 1's fader among what it asks: its answers are still on
    // the wire.
    void checkRoundOutToAConsoleSwitchedOff()
    {
        ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
        ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
        requestsBefore = console().parameterRequestCount();
        ASSERT_TRUE(untilTheEditorAsks()) << "the check's round";
        ASSERT_TRUE(catchUp());
        ASSERT_NE(requestedSince(requestsBefore).find("kInputFader p0 c0"), std::string::npos)
            << requestedSince(requestsBefore);
    }
    // Input 1's fader at 600 at both ends; the console's heartbeat stops for the watchdog's time,
    // while the editor moves input 2's fader to 700 (editMeanwhile) and the console is switched
    // off and on again (switchedOff); then it beats again and the editor has heard it.
    void silence(bool editMeanwhile, bool switchedOff)
    {
        ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
        if (editMeanwhile) {
            ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 700, TMemAPIBasic::allCellFlags(), 1), 0);
            ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 700));
        }
        if (switchedOff)
            console().powerCycle();
        requestsBefore = console().parameterRequestCount();
        ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
        settle();
    }
    // Input 2's fader moved to 700 while the console is silent, the edit lost on the way (the
    // console's memory as it was before); offline and online; the console switched off meanwhile
    // or not; then it beats again and the editor has heard it, No the answer to any question.
    void sentIntoSilenceThenOfflineAndOnline(bool switchedOff)
    {
        ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
        const int32_t before = console().value(kInputFader, 0, kInput2);
        ASSERT_NE(before, 700);
        ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 700, TMemAPIBasic::allCellFlags(), 1), 0);
        ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 700));
        // Lost on the way: the console's memory is as it was before the edit.
        console().withMemory(
            [&](CMixerMemory& memory) { memory.element(kInputFader)->setValue(kInput2, 0, before, 0); });
        api->setOnline(false);
        api->setOnline(true);
        if (switchedOff)
            console().powerCycle();
        dialogs.setNextAnswer(QMessageBox::No);
        ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
        settle();
        EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput2), 700) << "the user's fader kept";
    }
    // The question the editor asked, if any.
    QString question() const
    {
        for (const CAnsweringDialogs::Run& run : dialogs.runs()) {
            if (run.className == QLatin1String("QMessageBox"))
                return run.labels.join(QLatin1Char('\n'));
        }
        return {};
    }
    int requestsBefore = 0;
};
