/*
 * Tests the parameter undo and redo stacks of the memory API: what a push accepts, drops or
 * flushes, how a step is applied, and how the stacks are emptied. Steps are either built by hand
 * as one serialised change record or snapshotted from attached controls, then pushed, undone and
 * redone. Signal spies count the notifications. Where work is deferred, a test must settle the
 * fixture or run the event loop before it checks the outcome.
 */
#include "BindingTestSupport.h"

#include "memory/api/cells/TMemChange.h"
#include "memory/model/ElementIndex.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Only the value varies between steps, so two calls with the same value describe the same change.
// The caller gets an unparented heap buffer, which the tests hand to pushUndoBuffer and don't
// touch again.
QBuffer* stepOf(int value)
{
    auto* buffer = new QBuffer;
    buffer->open(QIODevice::WriteOnly);
    QDataStream stream(buffer);
    TMemChange record;
    record.group = 1;
    record.element = kInputFader;
    record.channel = 9;
    record.value = value;
    record.write(stream);
    buffer->close();
    return buffer;
}

// Works on the closed buffer because it streams from the byte array, not through the device;
// records after the first are ignored.
int firstValueOf(const QBuffer& step)
{
    QDataStream stream(step.data());
    TMemChange record;
    record.read(&stream);
    return record.value;
}

class ParameterUndoTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so no steps carry over between tests.
    BindingFixture f;
};

TEST_F(ParameterUndoTest, TheSameSnapshotTwiceIsOneStep)
{
    QSignalSpy changes(f.api.get(), &TMemAPIBasic::undoStackChange);
    EXPECT_TRUE(f.api->pushUndoBuffer(stepOf(1), true, true, false));
    EXPECT_FALSE(f.api->pushUndoBuffer(stepOf(1), true, true, false));
    EXPECT_EQ(f.api->undoStack().size(), 1u);
    // The refused duplicate is announced too: two pushes, one stored step, two signals.
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(f.api->pushUndoBuffer(stepOf(2), true, true, false));
    EXPECT_EQ(f.api->undoStack().size(), 2u);
}

TEST_F(ParameterUndoTest, TheStepBeyondTheLimitDropsTheOldest)
{
    QSignalSpy rebuilds(f.api.get(), &TMemAPIBasic::undoStackRebuild);
    for (int i = 0; i < TMemAPIBasic::kUndoLimit; ++i)
        f.api->pushUndoBuffer(stepOf(i), true, false, false);
    EXPECT_EQ(rebuilds.count(), 0);
    // The loop stored values 0 to kUndoLimit - 1; this push evicts value 0, leaving 1 at the front
    // and kUndoLimit at the back.
    f.api->pushUndoBuffer(stepOf(TMemAPIBasic::kUndoLimit), true, false, false);
    EXPECT_EQ(rebuilds.count(), 1);
    ASSERT_EQ(f.api->undoStack().size(), size_t(TMemAPIBasic::kUndoLimit));
    EXPECT_EQ(firstValueOf(*f.api->undoStack().front()), 1);
    EXPECT_EQ(firstValueOf(*f.api->undoStack().back()), TMemAPIBasic::kUndoLimit);
}

TEST_F(ParameterUndoTest, UndoThenRedoRestoresTheValueAndSendsItEachTime)
{
    TestControl fader(nullptr, true);
    fader.setNamedAddress(QStringLiteral("FEkInputFader"));
    f.api->attach(&fader, 6);
    fader.edit(500);
    ASSERT_TRUE(f.settle());

    // The gesture: snapshot when it starts, then the edit.
    f.api->pushUndoBuffer(TMemProxy::snapshotToBuffer(&fader, 0), true, true, false);
    fader.edit(700);
    ASSERT_TRUE(f.settle());
    // Forgets the sends of 500 and 700 made by the edits, so the final check sees only what undo
    // and redo sent.
    f.port->clear();

    QSignalSpy changes(f.api.get(), &TMemAPIBasic::undoStackChange);
    f.api->undoRedo(true);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.api->getValue(kInputFader, 0, 6), 500);
    EXPECT_EQ(fader.shown, 500);
    EXPECT_TRUE(f.api->undoStack().empty());
    EXPECT_EQ(f.api->redoStack().size(), 1u);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toBool(), false);

    // The pushed snapshot held 500, so the 700 expected here must have been captured when the undo
    // ran.
    f.api->undoRedo(false);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.api->getValue(kInputFader, 0, 6), 700);
    EXPECT_EQ(f.api->undoStack().size(), 1u);
    EXPECT_TRUE(f.api->redoStack().empty());
    EXPECT_EQ(f.port->valuesSentFor({kInputFader, 0, 6}), (std::vector<int32_t>{500, 700}));
}

TEST_F(ParameterUndoTest, EmptyUndoDoesNothingAndANewGestureFlushesRedo)
{
    QSignalSpy changes(f.api.get(), &TMemAPIBasic::undoStackChange);
    QSignalSpy flushes(f.api.get(), &TMemAPIBasic::undoStackFlushRedo);
    f.api->doUndo();
    EXPECT_EQ(changes.count(), 0);

    // A false second argument puts the step on the redo stack, giving the next push something to
    // flush.
    f.api->pushUndoBuffer(stepOf(3), false, false, false);
    ASSERT_EQ(f.api->redoStack().size(), 1u);
    f.api->pushUndoBuffer(stepOf(4), true, true, false);
    EXPECT_TRUE(f.api->redoStack().empty());
    EXPECT_EQ(flushes.count(), 1);
}

TEST_F(ParameterUndoTest, KillUndoFromAnotherThreadEmptiesBothStacksOnTheGuiThread)
{
    f.api->pushUndoBuffer(stepOf(1), true, false, false);
    f.api->pushUndoBuffer(stepOf(2), false, false, false);
    QSignalSpy rebuilds(f.api.get(), &TMemAPIBasic::undoStackRebuild);
    std::thread([&] { f.api->killUndo(7); }).join();
    // The call has returned and its thread has ended, yet the step is still there: the emptying
    // waits for this thread's event loop. One rebuild signal then covers both stacks.
    EXPECT_EQ(f.api->undoStack().size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.api->undoStack().empty());
    EXPECT_TRUE(f.api->redoStack().empty());
    EXPECT_EQ(rebuilds.count(), 1);
}

TEST_F(ParameterUndoTest, SnapshotOfSeveralControlsStopsAtTheFirstGap)
{
    TestControl a;
    TestControl b;
    TestControl c;
    for (TestControl* control : {&a, &b, &c}) {
        control->setNamedAddress(QStringLiteral("FEkInputFader"));
        f.api->attach(control, 1);
    }
    // The null at index 2 ends the snapshot, so c is left out although the count is 4, and two
    // records remain.
    TMemProxy* proxies[] = {&a, &b, nullptr, &c};
    std::unique_ptr<QBuffer> step(snapshotProxiesToBuffer(proxies, 4, 0));
    EXPECT_EQ(step->data().size(), 2 * TMemChange::kStreamSize);
}

TEST_F(ParameterUndoTest, GroupingEndsWhenTheTimerRunsOut)
{
    // The flash time is application-wide, so it is saved here and put back at the end; the checks
    // between are EXPECTs, which let a failing test still reach that line.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(2);
    TestControl knob;
    f.api->setCurrentUndoAction(&knob);
    f.api->restartUndoGrouping();
    EXPECT_EQ(f.api->currentUndoAction(), &knob);
    EXPECT_TRUE(waitFor([&] { return f.api->currentUndoAction() == nullptr; }));
    QApplication::setCursorFlashTime(flashTime);
}

} // namespace
