/*
 * A notifier ties one memory cell, or a range of channels, to a Qt valueChanged signal, and these
 * tests check when that signal fires and when a cell is written. Edits go through the notifier or
 * the API, console changes through consoleWrites(), and the receiver records the emitted values.
 * After a write the tests wait for the worker and let the GUI thread run its events before reading
 * the record. Values are compared with those recorded before a step, because attaching emits as
 * well.
 */
#include "BindingTestSupport.h"
#include "tests/support/BindingMembers.h"

#include "memory/api/binding/CHlvxNotifier.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

namespace {

class NotifierTest : public ::testing::Test
{
protected:
    void consoleWrites(int element, int param, int channel, int value)
    {
        // The complemented channel is the form the console-side entry expects, so tests can pass
        // the plain number here.
        f.api->setValueFromConsole(element, param, ~channel, value, TMemAPIBasic::allFlagsButTransmit());
    }

    BindingFixture f;
    Receiver receiver;
};

TEST_F(NotifierTest, UnattachedNotifierWaitsForItsWindowThenEmitsOnce)
{
    f.api->setValue(kInputFader, 0, 0, 400, TMemAPIBasic::allCellFlags(), 1);
    ASSERT_TRUE(f.settle());
    // Channel -1 leaves the notifier unattached, so it stays silent although the cell already
    // holds 400. Attaching the receiver supplies the channel and brings the single emission.
    createNotifier(f.api.get(), &receiver, QStringLiteral("00kInputFader"), -1, SLOT(changed(int)));
    ASSERT_TRUE(f.settle());
    EXPECT_TRUE(receiver.values.empty());
    f.api->attach(&receiver, 0);
    EXPECT_EQ(receiver.values, std::vector<int>{400});

    Receiver other;
    // With a channel given at creation, the value is emitted before createNotifier() returns; no
    // events need to run.
    createNotifier(f.api.get(), &other, QStringLiteral("00kInputFader"), 0, SLOT(changed(int)));
    EXPECT_EQ(other.values, std::vector<int>{400});
}

TEST_F(NotifierTest, SimpleNotifierEmitsOnChangeOnlyAndTheHostCommandNotifierOnEveryRefresh)
{
    CSimpleNotifier* simple =
        createNotifier(f.api.get(), &receiver, QStringLiteral("00kInputFader"), 0, SLOT(changed(int)));
    // The one recorded value is from the attachment. Both reloads find the same number and emit
    // nothing.
    simple->reloadMemoryAPIValues();
    simple->reloadMemoryAPIValues();
    EXPECT_EQ(receiver.values.size(), 1u);

    ParamAddress meter;
    ASSERT_TRUE(resolveParamName(meter, "kHlvxWindow", "kHlvxWinMeter"));
    Receiver commands;
    auto* hlvx = new CHlvxNotifier(&commands, "Hlvx Notifier Object");
    QObject::connect(hlvx, SIGNAL(valueChanged(int)), &commands, SLOT(changed(int)));
    hlvx->setNamedAddress(QStringLiteral("00kHlvxWindow/kHlvxWinMeter"));
    f.api->attach(hlvx, 0);
    hlvx->reloadMemoryAPIValues();
    // One emission comes from attaching and one from the reload, although the value did not change
    // in between.
    EXPECT_EQ(commands.values.size(), 2u);
    // The same window key pressed twice on the console acts twice.
    const int value = f.api->getValue(kHlvxWindow, meter.param, 0);
    // Both writes repeat the value the cell already holds, and each must still count, raising the
    // total from 2 to at least 4. The simple notifier on the fader stays at its single value.
    consoleWrites(kHlvxWindow, meter.param, 0, value);
    consoleWrites(kHlvxWindow, meter.param, 0, value);
    ASSERT_TRUE(f.workerIdle());
    QCoreApplication::processEvents();
    EXPECT_GE(commands.values.size(), 4u);
    EXPECT_EQ(receiver.values.size(), 1u);

    // The host command notifier writes the cell; what it emits comes from the cell's change.
    hlvx->setValue(1);
    EXPECT_EQ(f.api->getValue(kHlvxWindow, meter.param, 0), 1);
    EXPECT_EQ(commands.values.back(), 1);
}

TEST_F(NotifierTest, SetValueWritesLikeAUserEditAndARefreshNeverWritesBack)
{
    CSimpleNotifier* notifier =
        createNotifier(f.api.get(), &receiver, QStringLiteral("00kInputFader"), 0, SLOT(changed(int)));
    const size_t before = receiver.values.size();
    // Setting the value already shown is no change and emits nothing.
    notifier->setValue(notifier->value());
    EXPECT_EQ(receiver.values.size(), before);

    f.port->clear();
    notifier->setValue(600);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(f.api->getValue(kInputFader, 0, 0), 600);
    // The edit reaches the port exactly once. The console change to 610 further down updates the
    // notifier but sends nothing back, which would otherwise echo the console's own value to it.
    EXPECT_EQ(f.port->valuesSentFor({kInputFader, 0, 0}), std::vector<int32_t>{600});
    EXPECT_EQ(receiver.values.back(), 600);

    f.port->clear();
    consoleWrites(kInputFader, 0, 0, 610);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(receiver.values.back(), 610);
    EXPECT_TRUE(f.port->sent().empty());

    // Unresolved: emits, writes nothing.
    CSimpleNotifier loose(&receiver);
    QObject::connect(&loose, SIGNAL(valueChanged(int)), &receiver, SLOT(changed(int)));
    loose.setValue(5);
    EXPECT_EQ(receiver.values.back(), 5);
    EXPECT_EQ(f.api->getValue(kInputFader, 0, 0), 610);
}

TEST_F(NotifierTest, SaveAppendsOneRecordAndRestoreWritesAMatchingOne)
{
    CSimpleNotifier* notifier =
        createNotifier(f.api.get(), &receiver, QStringLiteral("00kInputFader"), 0, SLOT(changed(int)));
    const size_t before = receiver.values.size();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    notifier->saveToStream(out, 0);
    EXPECT_EQ(buffer.data().size(), 12);
    EXPECT_EQ(receiver.values.size(), before);
    // Closing and reopening for reading puts the position back at the start, so the restore reads
    // the record just saved.
    buffer.close();

    f.api->setValue(kInputFader, 0, 0, 300, TMemAPIBasic::allCellFlags(), 1);
    ASSERT_TRUE(f.settle());
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    notifier->restoreFromStream(in, 0);
    // The record was saved while the cell still had its default, so restoring replaces the 300
    // written since with that default.
    EXPECT_EQ(f.api->getValue(kInputFader, 0, 0), f.api->getDefault(kInputFader, 0, 0));
}

TEST_F(NotifierTest, RangeNotifierRefreshesForItsLastChannelAndReportsItsFirst)
{
    // A width of 4 attached at channel 8 covers channels 8 to 11. The value emitted is that of
    // channel 8, while a change of channel 11 is what triggers the refresh.
    auto* range = new CProxyNotifier(&receiver, nullptr, 4);
    QObject::connect(range, SIGNAL(valueChanged(int)), &receiver, SLOT(changed(int)));
    range->setNamedAddress(QStringLiteral("FEkInputFader"));
    f.api->attach(range, 8);
    ASSERT_EQ(receiver.values.size(), 1u);

    // A change nobody is told about shows at the next refresh, which the last channel triggers.
    f.api->raiseBatchCount();
    f.api->setValue(kInputFader, 0, 8, 555, TMemAPIBasic::allCellFlags(), 0);
    f.api->wakeDispatcher();
    ASSERT_TRUE(f.workerIdle());
    f.api->lowerBatchCount();
    QCoreApplication::processEvents();
    EXPECT_NE(receiver.values.back(), 555);
    consoleWrites(kInputFader, 0, 11, 900);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(receiver.values.back(), 555);

    f.api->raiseBatchCount();
    f.api->setValue(kInputFader, 0, 8, 556, TMemAPIBasic::allCellFlags(), 0);
    f.api->wakeDispatcher();
    ASSERT_TRUE(f.workerIdle());
    f.api->lowerBatchCount();
    // Channel 12 lies just past the range, so its change triggers nothing and the 556 waiting in
    // channel 8 stays unseen.
    consoleWrites(kInputFader, 0, 12, 77);
    ASSERT_TRUE(f.settle());
    EXPECT_EQ(receiver.values.back(), 555);
}

TEST(NotifierBinding, DeclaresTheBindingsMembersInItsOwnMetaObject)
{
    QObject owner;
    expectBindingMembers(CSimpleNotifier::staticMetaObject, new CSimpleNotifier(&owner));
}

} // namespace
