// A console back from silence that may have been switched off meanwhile: what the editor asks it,
// what it keeps, and what it says. The question is the shell's: the editor's own shell and menus
// ask it, through the dialog seam, against the console emulator.

#include "tests/memory/api/ConsoleBackFixture.h"

#include "memory/api/link/TMIDIReaderRefConInterface.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexCodec.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/CellNames.h"
#include "tests/support/Gallery.h"

#include <QMessageBox>
#include <QProgressDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

class ConsoleBackFromSilence : public ConsoleBackFromSilenceFixture
{
protected:
    void SetUp() override
    {
        ConsoleBackFromSilenceFixture::SetUp();
        if (HasFatalFailure())
            return;
        shell = std::make_unique<TEditorShell>(*api);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
    }
    void TearDown() override
    {
        menus.reset();
        shell.reset();
        ConsoleBackFromSilenceFixture::TearDown();
    }
    // The two witnessed faders' case (below), input 1's moved before the check asks it or while
    // its round does.
    void witnessMovedAtTheReturn(bool whileAsked)
    {
        ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputFader, 0, kInput1, 600));
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputFader, 0, kInput2, 650));
        settle();
        ASSERT_TRUE(carriedDifferences().empty());
        console().setSilent(true);
        ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
        dialogs.setNextAnswer(QMessageBox::No);
        const int asked = console().parameterRequestCount();
        if (whileAsked) {
            ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
            ASSERT_TRUE(waitFor([&] {
                passTime(1);
                for (const auto& [e, p, c] : console().parameterRequestsSince(asked))
                    if (e == int(kInputFader) && p == 0 && c == int(kInput1))
                        return true;
                return false;
            })) << "the check's round";
        } else {
            console().powerCycle();
            ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
        }
        ASSERT_EQ(api->setValue(kInputFader, 0, kInput1, 610, TMemAPIBasic::allCellFlags(), 1), 0);
        settle();
        EXPECT_EQ(console().value(kInputFader, 0, kInput1), 610);
        EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput2), 650) << "the editor keeps its values";
        EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off.")))
            << "question: " << question().toStdString() << "\nasked: " << requestedSince(asked)
            << "\napart: " << ::testing::PrintToString(carriedDifferences());
    }
    // Of the input faders, only input 1's fade time and input 2's level differ from a console
    // just switched on: input 1's fade time, scanned first, witnesses them. The console falls
    // silent and comes back with its memory, and as it does, before the check asks, the user pairs
    // input 2 onto input 1 (crossedAtConsole: just after input 2's fader moved at the console,
    // its report still on the way). The pairing sends the witness, and input 1's level is now a
    // copy the console works out from its own input 2.
    void pairedOntoTheWitnessAtTheReturn(bool crossedAtConsole, int& asked)
    {
        using FaderParam::kFader;
        using FaderParam::kFadeTime;
        ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputFader, kFadeTime, kInput1, 120));
        ASSERT_NO_FATAL_FAILURE(holdAtEditor(kInputFader, kFader, kInput2, 650));
        settle();
        ASSERT_TRUE(carriedDifferences().empty());
        ASSERT_NE(api->getRawValue(kInputFader, kFader, kInput1), 650);
        console().setSilent(true);
        ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
        asked = console().parameterRequestCount();
        ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
        if (crossedAtConsole) {
            // At MIDI rate, the report waits on the console's wire until its time passes.
            console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
            ASSERT_EQ(console().setValueAtConsole(kInputFader, kFader, kInput2, 700), kStatusOk);
        }
        for (const auto& [e, p, c] : console().parameterRequestsSince(asked))
            ASSERT_NE(e, int(kInputFader)) << "the check asked before the pairing: " << requestedSince(asked);
        ASSERT_EQ(api->pairChannels(kInputPair, kInput2, kInput1, false), 0);
        settle();
        const int32_t level = crossedAtConsole ? 700 : 650;
        EXPECT_EQ(console().value(kInputFader, kFader, kInput1), level);
        EXPECT_EQ(api->getRawValue(kInputFader, kFader, kInput1), level);
        EXPECT_EQ(api->getRawValue(kInputFader, kFadeTime, kInput1), api->getRawValue(kInputFader, kFadeTime, kInput2));
    }
    // The question, when it comes, is answered No once the console's wire has carried what waits
    // on it: what the check's last answer came ahead of has arrived by then.
    void answerNoOnceTheWireHasDrained()
    {
        dialogs.setNextAnswer([&](QDialog&) {
            console().setWireRate(0);
            EXPECT_NO_FATAL_FAILURE(settle());
            return int(QMessageBox::No);
        });
    }
    // The check's round out to a console switched off meanwhile, as checkRoundOutToAConsoleSwitchedOff
    // has it, and the channel's input fader moved at the console's surface ahead of the check's
    // requests there or just after them.
    void checkRoundOutWithAMoveAtTheConsole(int channel, int32_t value, bool aheadOfTheRequests)
    {
        if (!aheadOfTheRequests) {
            ASSERT_NO_FATAL_FAILURE(checkRoundOutToAConsoleSwitchedOff());
            ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, uint32_t(channel), value), kStatusOk);
            return;
        }
        ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
        ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
        ASSERT_EQ(console().setValueAtConsole(kInputFader, 0, uint32_t(channel), value), kStatusOk);
        requestsBefore = console().parameterRequestCount();
        ASSERT_TRUE(untilTheEditorAsks()) << "the check's round";
        ASSERT_TRUE(catchUp());
    }
    // The recall's case (below), the move at the console ahead of the check's requests there or
    // just after them.
    void recallCrossedByAMoveWhileTheCheckIsOut(bool aheadOfTheRequests)
    {
        constexpr int kInput3 = 2;
        constexpr int32_t kMoved = 123;
        const char channelItems = NS_Sysex::bulkTypeOfLibrary(kLibraryChannel);
        answerNoOnceTheWireHasDrained();
        ASSERT_NO_FATAL_FAILURE(checkRoundOutWithAMoveAtTheConsole(kInput3, kMoved, aheadOfTheRequests));
        const int itemsAsked = console().bulkRequestCount(channelItems);
        ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionRecall, kLibraryChannel, 1, 0, kInput3), kStatusOk);
        const int32_t recalled = api->getRawValue(kInputFader, 0, kInput3);
        ASSERT_NE(recalled, kMoved);
        ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput3, recalled)) << "the console took the recall";
        ASSERT_GE(console().nextDueMicros(false), 0) << "the check's answers and the move's report are on the wire";
        untilTheWireHasDrained();
        ASSERT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
        EXPECT_GT(console().bulkRequestCount(channelItems), itemsAsked) << "the recall was not asked for";
        EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput3), recalled) << "at the editor";
        EXPECT_EQ(console().value(kInputFader, 0, kInput3), recalled) << "at the console";
        EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "the editor keeps its values";
    }
    // What waits on the console's wire arrives at MIDI rate, and then the rest at once.
    void untilTheWireHasDrained()
    {
        settle();
        console().setWireRate(0);
        settle();
    }
    std::unique_ptr<TEditorShell> shell;
    std::unique_ptr<TEditorMenus> menus;
};

} // namespace

// Switched off, the console lost the edit sent meanwhile and every other: the editor keeps its own
// values, says so, and sends its memory and libraries once the user says so.
TEST_F(ConsoleBackFromSilence, AConsoleSwitchedOffMeanwhileGetsTheEditorsMemoryOnceTheUserSaysSo)
{
    dialogs.setNextAnswer([](QDialog& box) {
        box.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(saveGalleryImage(QStringLiteral("sync/console-back-question"), renderWidget(&box)).isEmpty());
        return int(QMessageBox::Yes);
    });
    ASSERT_NO_FATAL_FAILURE(silence(true, true));
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_TRUE(question().contains(QStringLiteral("(PC -> Console)?"))) << question().toStdString();
    ASSERT_EQ(dialogs.runs().size(), 2u) << "the question, then the transfer's progress";
    EXPECT_EQ(dialogs.runs()[1].className, QStringLiteral("PrivateIMPClientProgressHandler"));
    EXPECT_EQ(console().value(kInputFader, 0, kInput1), 600);
    EXPECT_EQ(console().value(kInputFader, 0, kInput2), 700);
    expectBothEndsEqual();
}

// Told no, the editor keeps its values and the two stay apart, the user told; with nothing sent
// meanwhile, the cells of the current scene show that the console lost its memory.
TEST_F(ConsoleBackFromSilence, AConsoleSwitchedOffMeanwhileIsFoundWithNothingSentAndTheEditorKeepsItsValues)
{
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(silence(false, true));
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600);
    EXPECT_NE(console().value(kInputFader, 0, kInput1), 600);
    EXPECT_FALSE(carriedDifferences().empty());
}

// After No the two stay apart: the console's next silence, only out of reach this time, finds the
// same cells apart and is no question again.
TEST_F(ConsoleBackFromSilence, CellsLeftApartAfterNoAreNoQuestionAtTheNextReturn)
{
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(silence(false, true));
    ASSERT_EQ(dialogs.runs().size(), 1u);
    console().setSilent(true);
    ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    settle();
    EXPECT_EQ(dialogs.runs().size(), 1u) << "asked again: " << question().toStdString();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600);
}

// A check of a console that lost its memory takes none of its values: every cell the editor
// holds stays as it was, and the user is asked.
TEST_F(ConsoleBackFromSilence, TheCheckTakesNoValueFromAConsoleThatLostItsMemory)
{
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    int element = -1;
    for (int e = api->elementCount() - 1; e >= 0 && element < 0; --e) {
        const CElement* target = api->memory()->element(uint32_t(e));
        NS_Sysex::WireCell wire;
        if (target && target->region() == kRegionScene && (target->enabledFlags() & TMemAPIBasic::transmitFlag())
            && NS_Sysex::wireCellOf(e, 0, 0, wire) && target->paramCount() >= 3 && target->paramCount() <= 127
            && target->maxValueFor(0, 0) > target->minValueFor(0, 0)
            && target->maxValueFor(1, 0) > target->minValueFor(1, 0)
            && target->maxValueFor(2, 0) > target->minValueFor(2, 0))
            element = e;
    }
    ASSERT_GE(element, 0);
    const CElement* target = api->memory()->element(uint32_t(element));
    const auto other = [&](int p) {
        const int32_t v = target->getValue(0, uint32_t(p));
        return v == target->maxValueFor(uint32_t(p), 0) ? target->minValueFor(uint32_t(p), 0) : v + 1;
    };
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(element, 1, 0, other(1)));
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(element, 2, 0, other(2)));
    settle();
    ASSERT_TRUE(carriedDifferences().empty());
    console().setSilent(true);
    ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    const int32_t sentMeanwhile = other(0);
    ASSERT_NO_FATAL_FAILURE(holdAtEditor(element, 0, 0, sentMeanwhile));
    ASSERT_TRUE(consoleHolds(uint32_t(element), 0, 0, sentMeanwhile));
    std::map<std::tuple<int, int, int>, int32_t> before;
    for (const SyncCell& cell : synchronisedCells(*api))
        before[{cell.element, cell.param, cell.channel}] = api->getRawValue(cell.element, cell.param, cell.channel);
    console().powerCycle();
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    settle();
    std::vector<std::string> changed;
    for (const auto& [cell, value] : before) {
        const auto [e, p, c] = cell;
        if (api->memory()->element(uint32_t(e))->region() == kRegionBackup)
            continue;
        if (api->getRawValue(e, p, c) != value)
            changed.push_back(cellName(uint32_t(e), uint32_t(p), uint32_t(c)) + ": " + std::to_string(value) + " -> "
                              + std::to_string(api->getRawValue(e, p, c)));
    }
    EXPECT_FALSE(question().isEmpty()) << "element " << element;
    EXPECT_TRUE(changed.empty()) << "the editor's own values taken from the switched-off console: "
                                 << ::testing::PrintToString(changed);
}

// A cell in doubt when the console comes back (a rule's write whose report was lost) keeps the
// editor's value when the console lost its memory: the pair and both faders stay as they were.
TEST_F(ConsoleBackFromSilence, ACellInDoubtAtTheReturnKeepsTheEditorsValueFromAConsoleThatLostIt)
{
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    ASSERT_NO_FATAL_FAILURE(pairInputs1And2(100));
    console().dropNext(1);
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 300, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput1, 300));
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput1, 500, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 500));
    ASSERT_TRUE(catchUp());
    console().setSilent(true);
    ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    console().powerCycle();
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    settle();
    EXPECT_FALSE(question().isEmpty());
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 500) << "the user's fader kept";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput2), 500) << "the user's fader kept";
    EXPECT_EQ(api->getRawValue(kInputPair, int(PairParam::kPair), 0), 1) << "the user's pair kept";
}

// The check ends while a transfer runs: the question waits for it, and a transfer that ends well
// leaves nothing to ask.
TEST_F(ConsoleBackFromSilence, TheQuestionWaitsForATransferAndOneThatEndsWellDropsIt)
{
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
    ASSERT_TRUE(untilTheEditorAsks()) << "the check's round";
    bool boxDuringTransfer = false;
    int boxes = 0;
    dialogs.setNextAnswer([&](QDialog& progressDialog) {
        console().setWireRate(0);
        return CAnsweringDialogs::runUntilHidden(progressDialog, [&] { passTime(kStepMs); });
    });
    dialogs.setNextAnswer([&](QDialog&) {
        ++boxes;
        boxDuringTransfer = api->isBulkRunning();
        return int(QMessageBox::Yes);
    });
    bool other = false;
    const int result = api->runSyncWithDialogImpl(false, false, nullptr, &other);
    settle();
    std::vector<std::string> runs;
    for (const auto& run : dialogs.runs())
        runs.push_back(run.className.toStdString() + ": " + run.labels.join(QLatin1Char('|')).left(90).toStdString());
    EXPECT_EQ(boxes, 0) << "receive result " << result << ", dialogs: " << ::testing::PrintToString(runs);
    EXPECT_FALSE(boxDuringTransfer) << "the question came up while the transfer ran";
}

// The user switches the link off and on while the console is silent: its return is checked all
// the same, and a console switched off meanwhile is told of.
TEST_F(ConsoleBackFromSilence, OfflineAndOnlineWhileSilentStillChecksTheReturn)
{
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 700, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 700));
    api->setOnline(false);
    api->setOnline(true);
    console().powerCycle();
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    settle();
    const std::vector<std::string> differ = carriedDifferences();
    EXPECT_TRUE(differ.empty() || !question().isEmpty()) << "apart without a word: " << ::testing::PrintToString(differ);
}

// The user switches the link off while the console is silent, and it comes back, switched off and
// on meanwhile, before the link is online again: its return is checked once the link is.
TEST_F(ConsoleBackFromSilence, AConsoleBackWhileOfflineIsCheckedOnceOnline)
{
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    api->setOnline(false);
    console().powerCycle();
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    dialogs.setNextAnswer(QMessageBox::No);
    api->setOnline(true);
    settle();
    EXPECT_FALSE(question().isEmpty()) << "apart without a word: " << ::testing::PrintToString(carriedDifferences());
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600);
}

// The cable is pulled: the console is shown absent but keeps its memory, and input 2's fader moved
// meanwhile never reaches it. The user switches offline and on, as one does with a link that seems
// gone, then the cable goes back, the console switched off meanwhile or not: what was sent into
// the silence is still checked, and its loss is told.
TEST_F(ConsoleBackFromSilence, WhatWasSentIntoTheSilenceIsCheckedAfterOfflineAndOnline)
{
    ASSERT_NO_FATAL_FAILURE(sentIntoSilenceThenOfflineAndOnline(false));
    EXPECT_TRUE(question().contains(QLatin1String("1 of the values")))
        << "question: " << question().toStdString() << "\napart: " << ::testing::PrintToString(carriedDifferences());
}

TEST_F(ConsoleBackFromSilence, WhatWasSentIntoTheSilenceIsCountedAfterOfflineAndOnline)
{
    ASSERT_NO_FATAL_FAILURE(sentIntoSilenceThenOfflineAndOnline(true));
    EXPECT_TRUE(question().contains(QLatin1String("2 of the values")))
        << "question: " << question().toStdString() << "\napart: " << ::testing::PrintToString(carriedDifferences());
}

// The console falls silent again before it answers the check of its return, and the user's edit
// of a checked cell (input 2's fader, sent into the first silence) is lost on the way. The user
// switches offline while it is silent, it beats again, and the link goes online: the fader is
// judged by the edit, and its loss is told.
TEST_F(ConsoleBackFromSilence, AnEditOfACheckedCellLostInASecondSilenceIsToldAfterOfflineAndOnline)
{
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 700, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 700));
    const int asked = console().parameterRequestCount();
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    console().setSilent(true);
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 800, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 800));
    // Lost on the way: the console holds what it held before the edit.
    console().withMemory([](CMixerMemory& memory) { memory.element(kInputFader)->setValue(kInput2, 0, 700, 0); });
    // The user rides input 3's fader meanwhile, so the edits never rest for a round to go out.
    for (int64_t ms = 0, i = 0; ms < 11'000 && api->isConsolePresent(); ms += kStepMs, ++i) {
        if (i % 10 == 0)
            ASSERT_EQ(api->setValue(kInputFader, 0, 2, 100 + int(i / 10 % 2), flags, 1), 0);
        passTime(kStepMs);
    }
    ASSERT_FALSE(api->isConsolePresent());
    api->setOnline(false);
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    api->setOnline(true);
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput2), 800) << "the user's fader kept";
    EXPECT_TRUE(question().contains(QLatin1String("1 of the values")))
        << "question: " << question().toStdString() << "\nasked: " << requestedSince(asked)
        << "\napart: " << ::testing::PrintToString(carriedDifferences());
}

// Switched off while silent, the console comes back at its power-on values, and of the input
// faders only those of inputs 1 and 2 differ there; the user moves input 1's fader, the one asked
// first, as it comes back: before the check asks it, or while its answer is on the way. Either
// way its answer tells nothing, and input 2's fader shows what was lost.
TEST_F(ConsoleBackFromSilence, AWitnessTheUserSendsBeforeItIsAskedLeavesItsElementChecked)
{
    witnessMovedAtTheReturn(false);
}

TEST_F(ConsoleBackFromSilence, AWitnessTheUserSendsWhileItsRoundAsksLeavesItsElementChecked)
{
    witnessMovedAtTheReturn(true);
}

// The witness the pairing sends gives way to another cell of the input faders, and that is no
// copy of the pairing: input 2's level is asked, and input 1's never.
TEST_F(ConsoleBackFromSilence, AWitnessAPairingSendsGivesWayToNoCopyOfThePairing)
{
    int asked = 0;
    ASSERT_NO_FATAL_FAILURE(pairedOntoTheWitnessAtTheReturn(false, asked));
    const std::vector<std::tuple<int, int, int>> requests = console().parameterRequestsSince(asked);
    const auto requested = [&](int channel) {
        return std::find(requests.begin(), requests.end(),
                         std::tuple{int(kInputFader), int(FaderParam::kFader), channel})
            != requests.end();
    };
    EXPECT_FALSE(requested(kInput1)) << "asked: " << requestedSince(asked);
    EXPECT_TRUE(requested(kInput2)) << "asked: " << requestedSince(asked);
    EXPECT_TRUE(question().isEmpty()) << question().toStdString();
}

// Input 2's fader moved at the console crosses the pairing: the console's copy differs from the
// editor's until the editor asks for it once the check is over. The check judged no copy, and a
// console that kept its memory raises no question.
TEST_F(ConsoleBackFromSilence, AChangeCrossingAPairingOverAWitnessRaisesNoQuestion)
{
    int asked = 0;
    ASSERT_NO_FATAL_FAILURE(pairedOntoTheWitnessAtTheReturn(true, asked));
    EXPECT_TRUE(question().isEmpty()) << "question: " << question().toStdString()
                                      << "\nasked: " << requestedSince(asked);
    EXPECT_TRUE(carriedDifferences().empty()) << ::testing::PrintToString(carriedDifferences());
}

// The answer of a checked cell is lost on the wire: the cell is checked again, never taken from
// the console without a word.
TEST_F(ConsoleBackFromSilence, ACheckedCellWhoseAnswerIsLostIsCheckedAgainNotTaken)
{
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    ASSERT_NO_FATAL_FAILURE(beatAndWaitForTheConsole());
    settle();
    console().setSilent(true);
    ASSERT_NO_FATAL_FAILURE(untilTheConsoleIsAbsent());
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput2, 700, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput2, 700));
    ASSERT_EQ(api->setValue(kOutFaderGrpMaster, 0, 0, 1, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kOutFaderGrpMaster, 0, 0, 1));
    console().withMemory([](CMixerMemory& memory) { memory.element(kInputFader)->setValue(kInput2, 0, 0, 0); });
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    console().setHeartbeatPeriod(0);
    for (int i = 0; i < 5; ++i)
        passTime(kStepMs);
    const int before = console().parameterRequestCount();
    console().dropNext(1);
    dialogs.setNextAnswer(QMessageBox::No);
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput2), 700)
        << "the user's fader kept; asked: " << requestedSince(before) << "; question: " << question().toStdString();
    EXPECT_TRUE(carriedDifferences().empty() ? true : !question().isEmpty())
        << ::testing::PrintToString(carriedDifferences());
}

// The check ends while a transfer runs that then fails (the user cancels it): the question waited
// for it, and comes once its progress dialog has gone.
TEST_F(ConsoleBackFromSilence, AQuestionATransferHeldBackIsAskedOnceItFailed)
{
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
    ASSERT_TRUE(untilTheEditorAsks()) << "the check's round";
    bool foundDuringTransfer = false;
    dialogs.setNextAnswer([&](QDialog& progressDialog) {
        console().setWireRate(0);
        progressDialog.show();
        foundDuringTransfer = waitFor([&] {
            passTime(kStepMs);
            return api->synchronisationOffer() > 0;
        });
        static_cast<QProgressDialog&>(progressDialog).cancel();
        return CAnsweringDialogs::runUntilHidden(progressDialog, [&] { passTime(kStepMs); });
    });
    dialogs.setNextAnswer(QMessageBox::No);
    bool other = false;
    EXPECT_EQ(api->runSyncWithDialogImpl(false, false, nullptr, &other), kTransferCancelled);
    EXPECT_TRUE(foundDuringTransfer);
    ASSERT_EQ(dialogs.runs().size(), 1u) << "nothing over the transfer's progress";
    settle();
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "the editor keeps its values";
}

// Another port is selected while the console is silent: what comes back behind it is checked.
TEST_F(ConsoleBackFromSilence, AnotherPortWhileSilentIsCheckedWhenItBeats)
{
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    static_cast<TMIDIReaderRefConInterface&>(*api).portsChanged();
    console().powerCycle();
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(speakUntilTheConsoleIsPresent());
    settle();
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600);
}

namespace {

// Whether the check's answers on the wire are lost (the console switched off again meanwhile).
struct OfflineWhileTheCheckIsOut
{
    const char* what;
    bool answersLost;
};

void PrintTo(const OfflineWhileTheCheckIsOut& c, std::ostream* os) { *os << c.what; }

class OfflineAndOnlineWhileTheCheckIsOut : public ConsoleBackFromSilence,
                                           public ::testing::WithParamInterface<OfflineWhileTheCheckIsOut>
{
};

} // namespace

// The user switches offline and straight back on while the check's round is out to a console
// switched off meanwhile: its answers, still on the wire, come once the link is online again, and
// are no reports of the console's surface to take; lost, the check ends all the same.
TEST_P(OfflineAndOnlineWhileTheCheckIsOut, TakesNoneOfItsAnswers)
{
    ASSERT_NO_FATAL_FAILURE(checkRoundOutToAConsoleSwitchedOff());
    ASSERT_GE(console().nextDueMicros(false), 0) << "the answers are still on the wire";
    api->setOnline(false);
    if (GetParam().answersLost)
        console().powerCycle();
    api->setOnline(true);
    dialogs.setNextAnswer(QMessageBox::No);
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "asked: " << requestedSince(requestsBefore);
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off.")))
        << "apart without a word: " << ::testing::PrintToString(carriedDifferences());
}

INSTANTIATE_TEST_SUITE_P(ConsoleBackFromSilence, OfflineAndOnlineWhileTheCheckIsOut,
                         ::testing::Values(OfflineWhileTheCheckIsOut{"AnswersOnTheWire", false},
                                           OfflineWhileTheCheckIsOut{"AnswersLost", true}),
                         [](const ::testing::TestParamInfo<OfflineWhileTheCheckIsOut>& info) {
                             return std::string(info.param.what);
                         });

// The question waits while the hands at both ends go on, and their edits cross: once the user
// has said No, those crossings are asked about as any are, and the two ends differ only where the
// check found them apart.
TEST_F(ConsoleBackFromSilence, CrossingsWhileTheQuestionWaitsAreAskedOnceItIsAnswered)
{
    std::vector<std::string> apartWhenAsked;
    dialogs.setNextAnswer([&](QDialog&) {
        apartWhenAsked = carriedDifferences();
        console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
        EXPECT_NO_FATAL_FAILURE(crossFader(3, 200, 400));
        EXPECT_NO_FATAL_FAILURE(crossFader(4, 300, 500));
        EXPECT_NO_FATAL_FAILURE(settle());
        console().setWireRate(0);
        return int(QMessageBox::No);
    });
    ASSERT_NO_FATAL_FAILURE(silence(false, true));
    ASSERT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_FALSE(apartWhenAsked.empty());
    EXPECT_EQ(carriedDifferences(), apartWhenAsked);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 3), 400);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, 4), 500);
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "the editor keeps its values";
}

// A second check that ends while the question is up joins it: one question at a time.
TEST_F(ConsoleBackFromSilence, TheQuestionIsAskedOnceWhileItIsUp)
{
    int depth = 0;
    int deepest = 0;
    dialogs.setNextAnswer([&](QDialog&) {
        ++depth;
        deepest = std::max(deepest, depth);
        console().setSilent(true);
        untilTheConsoleIsAbsent();
        speakUntilTheConsoleIsPresent();
        settle();
        --depth;
        return int(QMessageBox::No);
    });
    dialogs.setNextAnswer([&](QDialog&) {
        ++depth;
        deepest = std::max(deepest, depth);
        --depth;
        return int(QMessageBox::No);
    });
    ASSERT_NO_FATAL_FAILURE(silence(false, true));
    int questions = 0;
    for (const CAnsweringDialogs::Run& run : dialogs.runs())
        questions += run.className == QLatin1String("QMessageBox") ? 1 : 0;
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(deepest, 1) << "a question came up over the same question";
}

// The link reaches another port while the question is up: the user's Yes was about the console
// before, and sends nothing to the device behind the link now.
TEST_F(ConsoleBackFromSilence, AYesGivenWhileThePortChangedSendsNothing)
{
    dialogs.setNextAnswer([&](QDialog&) {
        static_cast<TMIDIReaderRefConInterface&>(*api).portsChanged();
        return int(QMessageBox::Yes);
    });
    ASSERT_NO_FATAL_FAILURE(silence(false, true));
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_EQ(dialogs.runs().size(), 1u) << "the question alone, no transfer's progress";
    EXPECT_NE(console().value(kInputFader, 0, kInput1), 600) << "the editor's memory went to the other device";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600);
}

// While the question is up the link reaches another device, which beats, falls silent, is switched
// off and back, and is found apart by a check of its own. The Yes was about the device before: it
// sends nothing, and the device now is asked about in a question of its own.
TEST_F(ConsoleBackFromSilence, AYesAboutTheDeviceBeforeSendsNothingToOneFoundApartSince)
{
    dialogs.setNextAnswer([&](QDialog&) {
        static_cast<TMIDIReaderRefConInterface&>(*api).portsChanged();
        for (int i = 0; i < 300; ++i)
            passTime(kStepMs);
        console().setSilent(true);
        untilTheConsoleIsAbsent();
        console().powerCycle();
        speakUntilTheConsoleIsPresent();
        settle();
        EXPECT_GT(api->synchronisationOffer(), 0) << "the device now was not found apart under the first question";
        return int(QMessageBox::Yes);
    });
    dialogs.setNextAnswer(QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(silence(false, true));
    settle();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << "the device now was not asked about on its own";
    ASSERT_EQ(dialogs.runs().size(), 2u) << "a transfer ran, or a box said the two stay apart";
    for (const CAnsweringDialogs::Run& run : dialogs.runs())
        EXPECT_TRUE(run.labels.join(QLatin1Char('\n')).contains(QStringLiteral("It may have been switched off.")))
            << run.className.toStdString();
    EXPECT_NE(console().value(kInputFader, 0, kInput1), 600) << "the Yes about the device before sent the memory";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600);
}

// Told yes, the editor sends its memory, and the console stops answering while it does: the
// failure says that the two stay apart, as the question was raised only once.
TEST_F(ConsoleBackFromSilence, ATransferTheUserChoseThatFailsSaysTheTwoStayApart)
{
    dialogs.setNextAnswer(QMessageBox::Yes);
    dialogs.setNextAnswer([&](QDialog& progressDialog) {
        console().setSilent(true);
        return CAnsweringDialogs::runUntilHidden(progressDialog, [&] { passTime(kStepMs); });
    });
    dialogs.setNextAnswer(QMessageBox::Ok);
    ASSERT_NO_FATAL_FAILURE(silence(false, true));
    ASSERT_EQ(dialogs.runs().size(), 3u) << "the question, the transfer's progress, its failure";
    const QString failure = dialogs.runs()[2].labels.join(QLatin1Char('\n'));
    EXPECT_TRUE(failure.contains(QLatin1String(TEditorMenus::kSyncFailedCables))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(QStringLiteral(
        "The console and the editor stay apart until a Re-Synchronize... from the Synchronization menu.")))
        << failure.toStdString();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "the editor keeps its values";
}

namespace {

// The answer the user gives to the question, named for the test.
struct AnswerAfterTheCheck
{
    const char* what;
    QMessageBox::StandardButton answer;
};

void PrintTo(const AnswerAfterTheCheck& c, std::ostream* os) { *os << c.what; }

class AnEditMadeWhileTheCheckIsOut : public ConsoleBackFromSilence,
                                     public ::testing::WithParamInterface<AnswerAfterTheCheck>
{
};

} // namespace

// While the check's round is out to a console switched off meanwhile, the user pairs inputs 3 and
// 4 and moves input 3: the pair rule writes input 4, which the console reports; then the user
// moves input 4 itself. The console answers in order, so that report comes after the check's last
// answer, while the user reads the question: it is an older write of the editor's, whatever the
// answer, and the user's fader stands at both ends.
TEST_P(AnEditMadeWhileTheCheckIsOut, KeepsTheUsersLaterValueOverTheRuleReportBehindTheCheck)
{
    constexpr int kInput3 = 2;
    constexpr int kInput4 = 3;
    const uint32_t flags = TMemAPIBasic::allCellFlags();
    dialogs.setNextAnswer([&](QDialog&) {
        console().setWireRate(0);
        EXPECT_NO_FATAL_FAILURE(settle());
        return int(GetParam().answer);
    });
    if (GetParam().answer == QMessageBox::Yes) {
        dialogs.setNextAnswer([&](QDialog& progress) {
            return CAnsweringDialogs::runUntilHidden(progress, [&] { passTime(kStepMs); });
        });
    }
    ASSERT_NO_FATAL_FAILURE(checkRoundOutToAConsoleSwitchedOff());
    ASSERT_EQ(api->setValue(kInputPair, int(PairParam::kPair), kInput3, 1, flags, 1), 0);
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput3, 300, flags, 1), 0);
    ASSERT_EQ(api->getRawValue(kInputFader, 0, kInput4), 300) << "the editor's pair rule ran";
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput4, 300));
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput4, 500, flags, 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput4, 500));
    ASSERT_GE(console().nextDueMicros(false), 0) << "the check's answers are still on the wire";
    untilTheWireHasDrained();
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput4), 500) << "at the editor";
    EXPECT_EQ(console().value(kInputFader, 0, kInput4), 500) << "at the console";
}

INSTANTIATE_TEST_SUITE_P(ConsoleBackFromSilence, AnEditMadeWhileTheCheckIsOut,
                         ::testing::Values(AnswerAfterTheCheck{"AfterNo", QMessageBox::No},
                                           AnswerAfterTheCheck{"AfterYes", QMessageBox::Yes}),
                         [](const ::testing::TestParamInfo<AnswerAfterTheCheck>& info) {
                             return std::string(info.param.what);
                         });

// While the check's round is out to a console switched off meanwhile, input 3's fader moves at the
// console, and the user recalls the channel library's initial data onto input 3, which the console
// takes after the move. The move's report comes ahead of the check's last answer or behind it,
// while the user reads the question: either way it crossed the recall, which is asked for once
// the user has said No, and input 3's fader ends as the recall left it at both ends.
TEST_F(ConsoleBackFromSilence, ARecallMadeWhileTheCheckIsOutIsAskedForWhenAMoveAfterTheRequestsCrossedIt)
{
    ASSERT_NO_FATAL_FAILURE(recallCrossedByAMoveWhileTheCheckIsOut(false));
}

TEST_F(ConsoleBackFromSilence, ARecallMadeWhileTheCheckIsOutIsAskedForWhenAMoveAheadOfTheRequestsCrossedIt)
{
    ASSERT_NO_FATAL_FAILURE(recallCrossedByAMoveWhileTheCheckIsOut(true));
}

// Scene 5 moves to slot 7 at the console before the check's requests arrive there, its report
// ahead of the check's answers; once the check's round is out the user stores scene 5, which the
// console takes after the move, into slot 5. The move's report crossed the store and carries it to
// slot 7 at the editor: both slots are asked for once the user has said No, and every slot stands
// alike at both ends.
TEST_F(ConsoleBackFromSilence, AStoreMadeWhileTheCheckIsOutIsAskedForWhereAMoveAheadOfItCarriedIt)
{
    const char sceneItems = NS_Sysex::bulkTypeOfLibrary(kLibraryScene);
    answerNoOnceTheWireHasDrained();
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
    ASSERT_EQ(console().libraryFunctionAtConsole({NS_Sysex::kFunctionMove, kLibraryScene, 5, 7}), kStatusOk);
    requestsBefore = console().parameterRequestCount();
    ASSERT_TRUE(untilTheEditorAsks()) << "the check's round";
    ASSERT_TRUE(catchUp());
    const int itemsAsked = console().bulkRequestCount(sceneItems);
    ASSERT_EQ(libraryFunctionAtEditor(NS_Sysex::kFunctionStore, kLibraryScene, 5, 0, 0), kStatusOk);
    ASSERT_GE(console().nextDueMicros(false), 0) << "the move's report and the check's answers are on the wire";
    untilTheWireHasDrained();
    ASSERT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_GT(console().bulkRequestCount(sceneItems), itemsAsked) << "the moved store was not asked for";
    EXPECT_TRUE(libraryDifferences().empty()) << "apart: " << ::testing::PrintToString(libraryDifferences());
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "the editor keeps its values";
}

// Input 3's fader moves at the console before the check's requests arrive there, its report ahead
// of the check's answers; once the check's round is out the user moves it too, and the console
// takes that. The report that comes before the check's last answer crossed the user's edit, which
// reached the console that answers: the fader is asked once the user has said No, as it would be
// had the report come behind the last answer, and stands as the user left it at both ends.
TEST_F(ConsoleBackFromSilence, AnEditMadeWhileTheCheckIsOutCrossedByAMoveBeforeItIsAskedFor)
{
    constexpr int kInput3 = 2;
    answerNoOnceTheWireHasDrained();
    ASSERT_NO_FATAL_FAILURE(checkRoundOutWithAMoveAtTheConsole(kInput3, 200, true));
    ASSERT_EQ(api->setValue(kInputFader, 0, kInput3, 400, TMemAPIBasic::allCellFlags(), 1), 0);
    ASSERT_TRUE(consoleHolds(kInputFader, 0, kInput3, 400));
    ASSERT_GE(console().nextDueMicros(false), 0) << "the move's report and the check's answers are on the wire";
    untilTheWireHasDrained();
    ASSERT_TRUE(question().contains(QStringLiteral("It may have been switched off."))) << question().toStdString();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput3), 400)
        << "at the editor; asked: " << requestedSince(requestsBefore);
    EXPECT_EQ(console().value(kInputFader, 0, kInput3), 400) << "at the console";
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "the editor keeps its values";
}

// The user switches offline and on twice while the check's rounds are out: each time a new check
// round goes out before the answers of the rounds before it have come, and every one of those
// answers, still on the wire, is the check's; none ends the new round early, none is taken.
TEST_F(ConsoleBackFromSilence, TwiceOfflineAndOnlineWhileTheCheckIsOutTakesNoneOfItsAnswers)
{
    ASSERT_NO_FATAL_FAILURE(silentWithInput1At600());
    ASSERT_NO_FATAL_FAILURE(switchedOffAndBackAtMidiRate());
    const int before = console().parameterRequestCount();
    for (const char* round : {"the check's first round", "the check's second round", "the check's third round"}) {
        SCOPED_TRACE(round);
        if (console().parameterRequestCount() != before) {
            api->setOnline(false);
            api->setOnline(true);
        }
        ASSERT_TRUE(untilTheEditorAsks());
        ASSERT_TRUE(catchUp());
    }
    ASSERT_GE(console().nextDueMicros(false), 0) << "the answers are still on the wire";
    dialogs.setNextAnswer(QMessageBox::No);
    settle();
    EXPECT_EQ(api->getRawValue(kInputFader, 0, kInput1), 600) << "asked: " << requestedSince(before);
    EXPECT_TRUE(question().contains(QStringLiteral("It may have been switched off.")))
        << "apart without a word: " << ::testing::PrintToString(carriedDifferences());
}
