// Synchronisations behind the progress dialog and the queue of items to fetch later, against
// the console emulator: requests, dumps and blocks cross the host's MIDI services as bytes. The
// dialog runs through the answering seam (no nested event loop); the memory API's clock is a
// test clock on which a wait for an answer lasts until the test moves it.

#include "DecoderTestSupport.h"
#include "EmulatorLinkSupport.h"
#include "SyncTestSupport.h"

#include "emulator/CConsoleEndpoint.h"
#include "emulator/CConsoleWire.h"
#include "memory/api/link/PrivateIMPClientProgressHandler.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CLibraryBase.h"
#include "platform/host/CMidiServices.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/ConsoleItems.h"
#include "tests/support/Gallery.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int kEqSlot = 41; // the first user slot of the EQ library

class SyncDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        // The editor's own stores: the scene memory and the automix library the memory API makes.
        api.reset(createMemAPI(nullptr));
        api->setApiClock(&clock);
        api->setDialogRunner(&dialogs);
        api->setObserverRegistry(std::make_unique<CountingRegistry>());
        ASSERT_TRUE(link.connect(*api, consoleClock));
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return api->changeDispatcher() != nullptr;
        }));
    }
    void TearDown() override
    {
        EXPECT_TRUE(link.disconnect());
        api.reset();
        EXPECT_TRUE(link.release());
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    CConsoleEmulator& console() { return link.console(); }
    bool linkIdle() { return link.services->waitForIdle(10s); }

    // The console's EQ library slot holds the EQ of one of its input channels.
    void storeEqAtConsole(int slot, int channel)
    {
        console().withMemory([&](CMixerMemory& memory) {
            auto* eq = dynamic_cast<CLibraryBase*>(memory.library(kLibraryEqualizer));
            ASSERT_NE(eq, nullptr);
            ASSERT_EQ(eq->store(0, uint32_t(channel), uint32_t(slot), kFlagsAll), kStatusOk);
        });
    }
    // The console's channel EQ no longer equals the editor's other channels' (all start alike),
    // so a stored slot tells whose copy won.
    bool changeConsoleEq(int channel)
    {
        const int32_t gain = console().value(kInputEQ, 1, uint32_t(channel));
        const bool changed = console().setValueAtConsole(kInputEQ, 1, uint32_t(channel), gain + 1) == kStatusOk
            || console().setValueAtConsole(kInputEQ, 1, uint32_t(channel), gain - 1) == kStatusOk;
        return changed && linkIdle();
    }
    // The console tells the editor it stored the slot on its own.
    void reportStoreAtConsole(int library, int item)
    {
        console().reportLibraryFunction({NS_Sysex::kFunctionStore, library, NS_Sysex::libraryItemToWire(library, item),
                                         NS_Sysex::kStoredOnConsole});
        ASSERT_TRUE(linkIdle());
        QCoreApplication::processEvents();
    }
    // A transfer started on a thread of its own while the console is silent has sent its first
    // request, which goes unanswered: from then on it waits, whatever the console says later.
    // Running alone is not enough: a console that speaks again before that first request would
    // answer it, and the transfer could end before the test is through.
    bool untilItsFirstRequestWentUnanswered(int requestsBefore)
    {
        return waitFor([&] { return api->isBulkRunning() && console().parameterRequestCount() > requestsBefore; });
    }
    Bytes editorItem(char letter, int item) { return ::editorItem(*api, letter, item); }
    Bytes consoleItem(char type, int item) { return ::consoleItem(console(), type, item); }
    int bulkRequestsFor(char type) { return console().bulkRequestCount(type); }

    PacingClock clock;
    CManualConsoleClock consoleClock;
    CAnsweringDialogs dialogs;
    std::unique_ptr<TMemAPI> api;
    EmulatorLink link;
};

// The dialog's bar as the user sees it, turn by turn.
struct BarSample
{
    int value;
    int maximum;
};

TEST_F(SyncDialogs, AWholeReceiveAtWireRateMovesTheProgressBarUntilItCloses)
{
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    std::vector<BarSample> samples;
    CGallerySheet sheet(QStringLiteral("sync/progress-receive"), 4);
    dialogs.setNextAnswer([&](QDialog& dialog) {
        auto& progress = static_cast<QProgressDialog&>(dialog);
        EXPECT_EQ(progress.windowTitle(), QStringLiteral("KR7310 - Synchronization..."));
        int turn = 0;
        return CAnsweringDialogs::runUntilHidden(dialog, [&] {
            // Console time moves at a tenth of a second a turn: the wire delivers what it carried.
            consoleClock.advance(100'000);
            console().poll();
            if (progress.isVisible() && (samples.empty() || samples.back().value != progress.value()))
                samples.push_back({progress.value(), progress.maximum()});
            if (progress.isVisible() && ++turn % 40 == 0 && sheet.count() < 8)
                sheet.add(QStringLiteral("turn %1").arg(turn), &progress);
        });
    });

    EXPECT_EQ(api->runSyncWithDialogImpl(false, false, nullptr), kTransferOk);
    sheet.save();

    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(dialogs.runs()[0].className, "PrivateIMPClientProgressHandler");
    // The bar moved forward many times during the transfer, never back.
    ASSERT_GT(samples.size(), 20u);
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].value >= 0 && samples[i - 1].value >= 0) {
            EXPECT_GE(samples[i].value, samples[i - 1].value) << i;
        }
    }
    EXPECT_FALSE(api->isBulkRunning());
}

TEST_F(SyncDialogs, ReportsFasterThanTheGuiThreadAreMergedAndTheNewestWins)
{
    PrivateIMPClientProgressHandler dialog(nullptr, *api);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    const std::u16string label = u"Scene Memory Library";
    std::thread reporter([&] {
        for (int done = 1; done <= 500; ++done)
            dialog.update(0, done, 1000, label.c_str());
    });
    reporter.join();
    EXPECT_EQ(dialog.shownDone(), -1); // nothing reaches the widget off the GUI thread
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.shownDone(), 500);
    EXPECT_EQ(dialog.value(), 500);
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Scene Memory Library"));

    // On the GUI thread a report shows at once; the last one says Done.
    dialog.update(0, 1000, 1000, u"");
    EXPECT_EQ(dialog.shownDone(), 1000);
    const auto* button = CAnsweringDialogs::findButton(dialog, QStringLiteral("Done"));
    EXPECT_NE(button, nullptr);
    CGallerySheet sheet(QStringLiteral("sync/progress-done"));
    sheet.add(QStringLiteral("done"), &dialog);
    sheet.save();
}

TEST_F(SyncDialogs, CancelClosesTheDialogAndTheTransferSaysCancelled)
{
    console().setWireRate(CConsoleWire::kDinMidiBytesPerSecond);
    dialogs.setNextAnswer([&](QDialog& dialog) {
        auto& progress = static_cast<QProgressDialog&>(dialog);
        return CAnsweringDialogs::runUntilHidden(dialog, [&] {
            consoleClock.advance(100'000);
            console().poll();
            if (progress.isVisible() && progress.value() >= 5) {
                if (QAbstractButton* cancel = CAnsweringDialogs::findButton(dialog, QStringLiteral("Cancel")))
                    QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
    });
    EXPECT_EQ(api->runSyncWithDialogImpl(false, true, nullptr), kTransferCancelled);
    EXPECT_FALSE(api->isBulkRunning());
}

TEST_F(SyncDialogs, ACancelBeforeTheTransferIsUnderWayStillEndsIt)
{
    console().setSilent(true);
    dialogs.setNextAnswer([](QDialog& dialog) {
        static_cast<QProgressDialog&>(dialog).cancel();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(api->runSyncWithDialogImpl(false, true, nullptr), kTransferCancelled);
    EXPECT_FALSE(api->isBulkRunning());
}

TEST_F(SyncDialogs, ATransferThatGetsNoAnswerEndsWithTheTimeoutAndClosesTheDialog)
{
    console().setSilent(true);
    dialogs.setNextAnswer([&](QDialog& dialog) {
        return CAnsweringDialogs::runUntilHidden(dialog, [&] {
            if (link.services->waitForIdle(0ms))
                clock.advance(1000);
        });
    });
    QString failedStep;
    EXPECT_EQ(api->runSyncWithDialogImpl(false, false, nullptr, nullptr, &failedStep), kTransferTimedOut);
    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_FALSE(api->isBulkRunning());
    // Where it stopped, for the box that tells the user.
    EXPECT_EQ(failedStep, QStringLiteral("Configuring console: Prologue"));
}

// The host's thread may transfer between the end of the editor's transfer and the editor's
// question how it went: each learns of its own.
TEST_F(SyncDialogs, WhereATransferStoppedIsItsOwnWhenTheHostTransfersRightAfterIt)
{
    console().setSilent(true);
    int hostResult = -1;
    QString hostStep = QStringLiteral("not run");
    dialogs.setNextAnswer([&](QDialog& dialog) {
        const int answer = CAnsweringDialogs::runUntilHidden(dialog, [&] {
            if (link.services->waitForIdle(0ms))
                clock.advance(1000);
        });
        console().setSilent(false);
        std::thread host([&] {
            auto one = std::make_unique<TLibrarySubset>();
            (*one)[QLatin1Char('Q')][kEqSlot] = true;
            hostResult = api->transmitAll(true, nullptr, std::move(one), &hostStep);
        });
        host.join();
        return answer;
    });
    QString failedStep;
    EXPECT_EQ(api->runSyncWithDialogImpl(false, false, nullptr, nullptr, &failedStep), kTransferTimedOut);
    EXPECT_EQ(hostResult, kTransferOk);
    EXPECT_TRUE(hostStep.isEmpty());
    EXPECT_EQ(failedStep, QStringLiteral("Configuring console: Prologue"));
}

// Re-Synchronize with every library, in either direction, behind the dialog: both ends agree.
TEST_F(SyncDialogs, AWholeSynchronisationWithEveryLibraryBehindTheDialogMakesBothEndsAgree)
{
    console().withStores(fillConsoleLibraries);
    for (const bool transmit : {false, true}) {
        SCOPED_TRACE(transmit ? "PC -> Console" : "Console -> PC");
        dialogs.setNextAnswer([](QDialog& dialog) { return CAnsweringDialogs::runUntilHidden(dialog); });
        QString failedStep = QStringLiteral("not run");
        ASSERT_EQ(api->runSyncWithDialogImpl(transmit, true, nullptr, nullptr, &failedStep), kTransferOk)
            << failedStep.toStdString();
        const std::vector<std::string> differ = syncDifferences(*api, console(), true);
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
        EXPECT_TRUE(failedStep.isEmpty());
        // The editor's own change goes to the console with the next transfer.
        std::lock_guard lock(*api);
        ASSERT_EQ(api->libraryOf(kLibraryGate)->store(0, 9, 7, TMemAPIBasic::allFlagsButTransmit()), kStatusOk);
    }
}

TEST_F(SyncDialogs, ThreeStoresWithinTwoSecondsAreFetchedTogetherThreeSecondsAfterTheFirst)
{
    for (int i = 0; i < 3; ++i)
        storeEqAtConsole(kEqSlot + i, 3 + i);
    const int requestsBefore = bulkRequestsFor('Q');
    for (int i = 0; i < 3; ++i) {
        reportStoreAtConsole(kLibraryEqualizer, kEqSlot + i);
        if (i < 2)
            clock.advance(900);
    }
    ASSERT_EQ(api->externStoreQueue().size(), 1u);
    EXPECT_TRUE(api->isExternStoreTimerActive());
    clock.advance(3000 - 1800 - 1);
    EXPECT_TRUE(dialogs.runs().empty());
    clock.advance(1); // 3000 ms after the first store
    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(bulkRequestsFor('Q') - requestsBefore, 3);
    EXPECT_TRUE(api->externStoreQueue().empty());
    EXPECT_FALSE(api->isExternStoreTimerActive());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kEqSlot + i);
        EXPECT_FALSE(editorItem('Q', kEqSlot + i).empty());
        EXPECT_EQ(editorItem('Q', kEqSlot + i), consoleItem('Q', kEqSlot + i));
    }
}

TEST_F(SyncDialogs, ATransferAskedForWhileAnotherRunsIsQueuedInItsDirectionAndRunsAfterIt)
{
    // The host's synchronisation waits for an answer the console does not give yet.
    console().setSilent(true);
    const int requests = console().parameterRequestCount();
    std::future<int> host = std::async(std::launch::async, [&] { return api->receiveAll(false, nullptr, nullptr); });
    // A failing assertion must not leave the transfer waiting for ever.
    const auto endHost = qScopeGuard([&] { api->cancelBulk(kTransferCancelled); });
    ASSERT_TRUE(untilItsFirstRequestWentUnanswered(requests));

    // The user stored EQ slot 41 in the editor: it is to go to the console, which holds another.
    console().setSilent(false);
    ASSERT_TRUE(changeConsoleEq(1));
    console().setSilent(true);
    storeEqAtConsole(kEqSlot, 1);
    {
        std::lock_guard lock(*api);
        ASSERT_EQ(api->libraryOf(kLibraryEqualizer)->store(0, 7, kEqSlot, kFlagsAll), kStatusOk);
    }
    ASSERT_NE(consoleItem('Q', kEqSlot), editorItem('Q', kEqSlot));
    auto transmit = std::make_unique<TLibrarySubset>();
    (*transmit)[QLatin1Char('Q')][kEqSlot] = true;
    bool otherRunning = false;
    EXPECT_EQ(api->runSyncWithDialogImpl(true, true, std::move(transmit), &otherRunning), int(E_FAIL));
    EXPECT_TRUE(otherRunning);
    EXPECT_TRUE(dialogs.runs().empty());
    // A store the console reports meanwhile never joins the transmit: it gets a receive of its own.
    storeEqAtConsole(kEqSlot + 1, 2);
    console().setSilent(false); // the request it dropped stays unanswered
    reportStoreAtConsole(kLibraryEqualizer, kEqSlot + 1);
    std::vector<TMemAPI::TQueuedSubset> queue = api->externStoreQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_FALSE(queue[0].transmit);
    EXPECT_EQ(queue[0].subset, (TLibrarySubset{{QChar('Q'), {{kEqSlot + 1, true}}}}));
    EXPECT_TRUE(queue[1].transmit);

    // While the other transfer runs, the queue waits and tries again every 3000 ms.
    clock.advance(3000);
    EXPECT_TRUE(dialogs.runs().empty());
    EXPECT_TRUE(api->isExternStoreTimerActive());
    api->cancelBulk(kTransferCancelled);
    EXPECT_EQ(host.get(), kTransferCancelled);

    const Bytes editorsCopy = editorItem('Q', kEqSlot);
    const int receivedBefore = console().bulkItemsReceived();
    clock.advance(3000); // the receive, queued last, is at the front
    clock.advance(3000); // the transmit
    ASSERT_EQ(dialogs.runs().size(), 2u);
    EXPECT_TRUE(api->externStoreQueue().empty());
    EXPECT_EQ(console().bulkItemsReceived() - receivedBefore, 1);
    EXPECT_EQ(consoleItem('Q', kEqSlot), editorsCopy);
    EXPECT_EQ(editorItem('Q', kEqSlot + 1), consoleItem('Q', kEqSlot + 1));
}

TEST_F(SyncDialogs, AConsoleStoreAfterAQueuedTransmitOfTheSameSlotIsWhatBothKeep)
{
    console().setSilent(true);
    const int requests = console().parameterRequestCount();
    std::future<int> host = std::async(std::launch::async, [&] { return api->receiveAll(false, nullptr, nullptr); });
    const auto endHost = qScopeGuard([&] { api->cancelBulk(kTransferCancelled); });
    ASSERT_TRUE(untilItsFirstRequestWentUnanswered(requests));
    console().setSilent(false); // the request it dropped stays unanswered

    // Oldest first: the console stores slot 42; the user stores slot 41 in the editor, whose
    // transmit is queued; then the console stores its own slot 41, which is now the newest.
    storeEqAtConsole(kEqSlot + 1, 2);
    reportStoreAtConsole(kLibraryEqualizer, kEqSlot + 1);
    {
        std::lock_guard lock(*api);
        ASSERT_EQ(api->libraryOf(kLibraryEqualizer)->store(0, 7, kEqSlot, kFlagsAll), kStatusOk);
    }
    auto transmit = std::make_unique<TLibrarySubset>();
    (*transmit)[QLatin1Char('Q')][kEqSlot] = true;
    EXPECT_EQ(api->runSyncWithDialogImpl(true, true, std::move(transmit)), int(E_FAIL));
    ASSERT_TRUE(changeConsoleEq(1));
    storeEqAtConsole(kEqSlot, 1);
    const Bytes consolesStore = consoleItem('Q', kEqSlot);
    ASSERT_NE(consolesStore, editorItem('Q', kEqSlot));
    reportStoreAtConsole(kLibraryEqualizer, kEqSlot);

    api->cancelBulk(kTransferCancelled);
    EXPECT_EQ(host.get(), kTransferCancelled);
    for (int i = 0; i < 3 && !api->externStoreQueue().empty(); ++i)
        clock.advance(3000);
    EXPECT_TRUE(api->externStoreQueue().empty());
    // The console's newest store is neither overwritten by the editor's older copy nor lost.
    EXPECT_EQ(consoleItem('Q', kEqSlot), consolesStore);
    EXPECT_EQ(editorItem('Q', kEqSlot), consolesStore);
    EXPECT_EQ(editorItem('Q', kEqSlot + 1), consoleItem('Q', kEqSlot + 1));
}

TEST_F(SyncDialogs, AnAutomixTakeStoredAtTheConsoleIsFetchedAtOnce)
{
    console().withStores([](CMixerMemory&, CAutomixLibrary& automix) {
        const Bytes take = compressedTake(automix, automixTake(700, "Take at console ", 4));
        ASSERT_EQ(automix.store(3, take.data(), uint32_t(take.size())), kStatusOk);
    });
    console().reportLibraryFunction(
        {NS_Sysex::kFunctionStore, kLibraryAutomix, NS_Sysex::libraryItemToWire(kLibraryAutomix, 3), 1});
    ASSERT_TRUE(linkIdle());
    ASSERT_TRUE(waitFor([&] { return !dialogs.runs().empty(); }));
    EXPECT_TRUE(api->externStoreQueue().empty());
    EXPECT_EQ(bulkRequestsFor('a'), 1);
    EXPECT_FALSE(editorItem('a', 3).empty());
    EXPECT_EQ(editorItem('a', 3), consoleItem('a', 3));
}

TEST_F(SyncDialogs, OneChannelsCurrentDataGoesOutBehindTheDialogAsOneItem)
{
    const int receivedBefore = console().bulkItemsReceived();
    EXPECT_EQ(api->syncItem(true, kLibraryChannel, kChannelKindInput, 5, true), kTransferOk);
    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(console().bulkItemsReceived() - receivedBefore, 1);
}

} // namespace
