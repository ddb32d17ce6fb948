// The shell's dialogs as the user meets them: the synchronise command with its chooser and its
// failure messages, the pairing dialog, the about box and the help document. Every dialog runs
// through the answering seam and is rendered into the gallery.

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"
#include "platform/host/CImageServer.h"
#include "platform/win/WinWindow.h"
#include "shell/ShellDialogs.h"
#include "shell/TEditorMenus.h"
#include "shell/TEditorShell.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/Gallery.h"
#include "windows/console/About.h"
#include "windows/console/SelectedEffectUnit.h"
#include "windows/console/synchronization.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// The memory API with its transfers and pairing recorded instead of made.
class RecordingApi final : public TMemAPI
{
public:
    RecordingApi() : TMemAPI(nullptr) {}

    // One recorded call; transmit is true for PC -> Console and false for Console -> PC.
    struct Transfer
    {
        bool transmit;
        bool allLibraries;
    };
    struct Pairing
    {
        int element;
        int a;
        int b;
        // This is not the resulting pair state: the left-to-right case records false, and cell 6
        // still reads 1 afterwards.
        bool on;
    };

    // Moves no data. It records the call, reports failedStep when the caller wants to know where
    // it stopped, and returns the result the test has set.
    int receiveAll(bool allLibraries, IMPClientProgressHandler*, std::unique_ptr<TLibrarySubset>,
                   QString* stoppedAt) override
    {
        transfers.push_back({false, allLibraries});
        if (stoppedAt)
            *stoppedAt = failedStep;
        return transferResult;
    }
    int transmitAll(bool allLibraries, IMPClientProgressHandler*, std::unique_ptr<TLibrarySubset>,
                    QString* stoppedAt) override
    {
        transfers.push_back({true, allLibraries});
        if (stoppedAt)
            *stoppedAt = failedStep;
        return transferResult;
    }
    // A test can pretend that some other transfer runs, while a real one in the base class still
    // counts.
    bool isBulkRunning() override { return otherTransferRunning || TMemAPI::isBulkRunning(); }
    // The values a check of the console's return found apart, as the memory API offers them.
    int synchronisationOffer() override { return offered; }
    // Withdraws the offer as well as counting, so a later offerSynchronisation() finds 0 values
    // apart and has nothing to ask.
    void endSynchronisationOffer() override
    {
        offered = 0;
        ++offersEnded;
    }
    int pairChannels(int element, int a, int b, bool on) override
    {
        // Recorded first and then really carried out by the base class, because the pairing test
        // later reads the pair cells and breaks the pair.
        pairings.push_back({element, a, b, on});
        return TMemAPI::pairChannels(element, a, b, on);
    }

    // Returned by both transfer directions until a test changes it.
    int transferResult = kTransferOk;
    bool otherTransferRunning = false;
    int offered = 0;
    int offersEnded = 0;
    // Where a failed transfer is said to have stopped; empty leaves the "Stopped at" part out of
    // the message.
    QString failedStep;
    std::vector<Transfer> transfers;
    std::vector<Pairing> pairings;
};


class ShellDialogs : public ::testing::Test
{
protected:
    // Builds from the bottom up: application server, API, workspace, shell, menus. The dialog
    // runner is set before the shell and menus exist, so that their dialogs reach the prepared
    // answers.
    ShellDialogs()
    {
        CAppServer::Instance();
        api = std::make_unique<RecordingApi>();
        api->setDialogRunner(&dialogs);
        QCoreApplication::processEvents();
        // The dialogs put this title in front of their own, as in "Session.prj - Halvex -
        // Pairing...", which the tests compare in full.
        host.setWindowTitle(QStringLiteral("Session.prj - Halvex"));
        area = new QMdiArea;
        host.setCentralWidget(area);
        host.resize(996, 716);
        api->setWorkspace(area);
        shell = std::make_unique<TEditorShell>(*api);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
    }
    // Takes down in reverse, since the menus refer to the shell and both refer to the API. Events
    // still posted are run before the application server is released.
    ~ShellDialogs() override
    {
        menus.reset();
        shell.reset();
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    // The chooser answered as a user would: a direction, All Libs, OK or Cancel.
    // With otherTransferStarts, another transfer (a library entry's, another host command's)
    // begins while the chooser is open.
    void answerSyncDialog(const char* direction, bool allLibs, bool ok, CGallerySheet* sheet = nullptr,
                          bool otherTransferStarts = false)
    {
        // The answer runs after this function has returned, so the arguments are captured by copy.
        // The direction is copied as a pointer and must outlive the dialog, as a string literal
        // does.
        dialogs.setNextAnswer([=, this](QDialog& dialog) {
            auto* chooser = qobject_cast<synchronization*>(&dialog);
            EXPECT_NE(chooser, nullptr);
            if (!chooser)
                return int(QDialog::Rejected);
            // Each chooser must start with Console -> PC and All Libs set, whatever the case
            // before it chose.
            EXPECT_TRUE(chooser->console2pc_item->isChecked());
            EXPECT_TRUE(chooser->allLibs_item->isChecked());
            if (QAbstractButton* button = CAnsweringDialogs::findButton(dialog, QString::fromLatin1(direction)))
                button->click();
            chooser->allLibs_item->setChecked(allLibs);
            if (sheet)
                sheet->add(QString::fromLatin1(direction), &dialog);
            // Asking again while the dialog is open opens nothing.
            menus->askUser2sync();
            // Refreshes the menu as if the user had opened it; the entry must be greyed while the
            // chooser is up.
            menus->syncMenuActivated();
            EXPECT_FALSE(resyncAction()->isEnabled());
            // Set while the chooser is already open, so the transfer is found running just after
            // OK and not before the chooser is shown.
            api->otherTransferRunning = otherTransferStarts;
            return int(ok ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    // Finds the entry by its text and gives null when the menu has none.
    QAction* resyncAction() const
    {
        for (QAction* action : menus->syncMenu()->actions()) {
            if (action->text() == QStringLiteral("Re-Synchronize..."))
                return action;
        }
        return nullptr;
    }
    // The class names of the dialogs met since the fixture was built, in order; callers cut off
    // the part from before their own case.
    QStringList runClasses() const
    {
        QStringList classes;
        for (const CAnsweringDialogs::Run& run : dialogs.runs())
            classes.append(run.className);
        return classes;
    }
    int cell(int element, int channel) { return api->getValue(element, 0, channel); }

    CAnsweringDialogs dialogs;
    std::unique_ptr<RecordingApi> api;
    QMainWindow host;
    QMdiArea* area = nullptr;
    std::unique_ptr<TEditorShell> shell;
    std::unique_ptr<TEditorMenus> menus;
};

TEST_F(ShellDialogs, ReSynchronizeAsksOnceAndRunsTheChosenTransferOrSaysWhyItFailed)
{
    // The reason, then where the transfer stopped and its code.
    const QString cables = QString::fromLatin1(TEditorMenus::kSyncFailedCables)
        + QStringLiteral("\n\nStopped at Scene Memory Library, item 256 (code 1460).");
    // No step is named for this result, so the message goes from the reason straight to the code.
    const QString automix = QString::fromLatin1(TEditorMenus::kSyncFailedAutomix) + QStringLiteral("\n\n(code -15)");
    const QString busy = QString::fromLatin1(TEditorMenus::kSyncFailedBusy);
    // The code appears in hexadecimal here, while the codes 1460 and -15 are shown in decimal.
    const QString changing = QString::fromLatin1(TEditorMenus::kSyncFailedChanging)
        + QStringLiteral("\n\nStopped at Configuring console: Prologue (code 0xfffefff0).");
    struct Case
    {
        const char* what;
        const char* direction;
        bool allLibs;
        bool ok;
        int result;
        bool otherRunning;    // begins while the chooser is open
        bool runningBefore;   // runs already: no chooser, nothing nested in it
        int transfers;
        // Compared only when a transfer is expected; with none, the value in the table has no
        // effect.
        bool transmit;
        // Empty means that no message box may end the case.
        QString message;
    };
    const Case cases[] = {
        {"console to PC with every library", "Console -> PC", true, true, kTransferOk, false, false, 1, false, {}},
        {"PC to console without the libraries", "PC -> Console", false, true, kTransferOk, false, false, 1, true, {}},
        {"cancelled by the user says nothing", "PC -> Console", true, true, kTransferCancelled, false, false, 1, true,
         {}},
        {"a timeout asks to check the cables", "Console -> PC", true, true, kTransferTimedOut, false, false, 1, false,
         cables},
        {"too much automix data for the console", "PC -> Console", true, true, kTransferNoAutomixRoom, false, false, 1,
         true, automix},
        {"values that kept changing ask to check the cables too", "Console -> PC", true, true, kTransferKeptChanging,
         false, false, 1, false, changing},
        {"another transfer runs", "Console -> PC", true, true, kTransferOk, true, false, 0, false, busy},
        {"another transfer ran before", "Console -> PC", true, true, kTransferOk, false, true, 0, false, busy},
        {"the chooser cancelled", "PC -> Console", true, false, kTransferOk, false, false, 0, false, {}},
    };
    CGallerySheet sheet(QStringLiteral("shell/synchronize"), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api->transfers.clear();
        api->transferResult = c.result;
        api->otherTransferRunning = c.runningBefore;
        // Only the timeout and the changing values name a step. The other results leave the string
        // empty, which also clears what an earlier case set.
        api->failedStep = c.result == kTransferTimedOut ? QStringLiteral("Scene Memory Library, item 256")
            : c.result == kTransferKeptChanging         ? QStringLiteral("Configuring console: Prologue")
                                                        : QString();
        // The runs pile up over all cases of the loop, so this index marks the first dialog of the
        // present one.
        const size_t runsBefore = dialogs.runs().size();
        // With a transfer already running the chooser is not shown, and an answer queued for it
        // would go to the message box instead. Only the first two choosers are drawn on the sheet.
        if (!c.runningBefore)
            answerSyncDialog(c.direction, c.allLibs, c.ok, sheet.count() < 2 ? &sheet : nullptr, c.otherRunning);
        // The progress dialog comes only if a transfer really starts: OK pressed and nothing else
        // running. Answers are used in the order they are queued, so this one goes between the
        // chooser and the message box.
        if (c.ok && !c.otherRunning && !c.runningBefore)
            dialogs.setNextAnswer([](QDialog& progress) { return CAnsweringDialogs::runUntilHidden(progress); });
        if (!c.message.isEmpty()) {
            // Capturing by reference works here because the box is answered inside askUser2sync()
            // below, while this case and the sheet still exist.
            dialogs.setNextAnswer([&](QDialog& box) {
                sheet.add(QString::fromLatin1(c.what), &box);
                return int(QMessageBox::Ok);
            });
        }
        menus->askUser2sync();
        // An answer left over means that an expected dialog did not come.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        // Stops the test on a mismatch, because the first element is read next.
        ASSERT_EQ(int(api->transfers.size()), c.transfers);
        if (c.transfers) {
            EXPECT_EQ(api->transfers[0].transmit, c.transmit);
            EXPECT_EQ(api->transfers[0].allLibraries, c.allLibs);
        }
        const std::vector<CAnsweringDialogs::Run>& runs = dialogs.runs();
        ASSERT_GT(runs.size(), runsBefore);
        // The first dialog is the chooser, or straight away the box when a transfer ran before.
        EXPECT_EQ(runs[runsBefore].className,
                  c.runningBefore ? QStringLiteral("QMessageBox") : QStringLiteral("synchronization"));
        EXPECT_EQ(runs[runsBefore].title, QStringLiteral("Session.prj - Halvex - Synchronization"));
        const CAnsweringDialogs::Run& last = runs.back();
        if (c.message.isEmpty()) {
            // The last dialog may be the progress dialog or the chooser, but no box: a success and
            // both kinds of cancelling stay silent.
            EXPECT_NE(last.className, QStringLiteral("QMessageBox"));
        } else {
            EXPECT_EQ(last.className, QStringLiteral("QMessageBox"));
            // The list is searched for a label equal to the whole message, so a changed word or a
            // missing code fails.
            EXPECT_TRUE(last.labels.contains(c.message)) << last.labels.join(QLatin1Char('|')).toStdString();
        }
        // However the case ended, the open mark has to be gone, or the next askUser2sync() would
        // open nothing.
        EXPECT_FALSE(menus->isSyncDialogOpen());
    }
    sheet.save();
}

// A console back from silence holds other values than the editor: the question runs as the
// menu's synchronisation does, and waits for whatever holds one back.
TEST_F(ShellDialogs, TheQuestionOfAConsoleBackFromSilenceWaitsForWhatHoldsASynchronisationBack)
{
    // The 2 in this text is the count from synchronisationOffer(), which the loop below sets
    // before each case.
    const QString question =
        QStringLiteral("The console did not answer for a while, and now it holds other values than the editor: 2 of "
                       "the values the editor checked differ. It may have been switched off.\n\nSend the editor's "
                       "memory and libraries to the console now (PC -> Console)? If you do not, the two stay apart "
                       "until a Re-Synchronize... from the Synchronization menu.");
    // The same reason and step as from the menu, followed by one more sentence, as the failed
    // transfer leaves the two apart.
    const QString cables = QString::fromLatin1(TEditorMenus::kSyncFailedCables)
        + QStringLiteral("\n\nStopped at Scene Memory Library, item 256 (code 1460).\n\nThe console and the editor "
                         "stay apart until a Re-Synchronize... from the Synchronization menu.");
    // Queues a reply to the next box. The inner function copies the button and the sheet pointer,
    // since it runs after this helper has returned.
    const auto answer = [&](int button, CGallerySheet* sheet = nullptr) {
        dialogs.setNextAnswer([=](QDialog& box) {
            if (sheet)
                sheet->add(QStringLiteral("console back"), &box);
            return button;
        });
    };
    // Queues the reply for a progress dialog, which stays up until the transfer hides it.
    const auto progress = [&] {
        dialogs.setNextAnswer([](QDialog& dialog) { return CAnsweringDialogs::runUntilHidden(dialog); });
    };
    struct Case
    {
        const char* what;
        // Called after the loop has reset the API, so a case sets only what differs from a good
        // transfer with 2 values apart.
        std::function<void()> run; // the offer is made (2 values apart) and answered
        QStringList runs;          // the dialogs the user met, by class
        int transfers;             // PC -> Console with every library
        // How often endSynchronisationOffer() must have been called; 0 means that the offer was
        // not ended by the menus.
        int ended;
        // Empty skips the check of the text.
        QString lastText; // of the last box
    };
    CGallerySheet sheet(QStringLiteral("shell/console-back"), 2);
    const Case kCases[] = {
        {"Yes: the editor's memory and libraries go to the console",
         [&] {
             // Queued in the order of the dialogs: first the question, then the progress of the
             // transfer it starts.
             answer(QMessageBox::Yes, &sheet);
             progress();
             menus->offerSynchronisation();
         },
         {QStringLiteral("QMessageBox"), QStringLiteral("PrivateIMPClientProgressHandler")},
         1,
         1,
         question},
        {"No: nothing goes, the offer ends",
         [&] {
             answer(QMessageBox::No);
             menus->offerSynchronisation();
         },
         {QStringLiteral("QMessageBox")},
         0,
         1,
         question},
        {"Yes, and the transfer fails: the box says where and why, and that the two stay apart",
         [&] {
             // Set before the offer, because the transfer runs as soon as the question is answered
             // with Yes.
             api->transferResult = kTransferTimedOut;
             api->failedStep = QStringLiteral("Scene Memory Library, item 256");
             answer(QMessageBox::Yes);
             progress();
             answer(QMessageBox::Ok);
             menus->offerSynchronisation();
         },
         {QStringLiteral("QMessageBox"), QStringLiteral("PrivateIMPClientProgressHandler"),
          QStringLiteral("QMessageBox")},
         1,
         1,
         cables},
        {"Yes, and the transfer is cancelled: no box, the offer ends all the same",
         [&] {
             // A cancelled transfer shows no box of its own, so the question remains the last one
             // and its text is what gets compared.
             api->transferResult = kTransferCancelled;
             answer(QMessageBox::Yes);
             progress();
             menus->offerSynchronisation();
         },
         {QStringLiteral("QMessageBox"), QStringLiteral("PrivateIMPClientProgressHandler")},
         1,
         1,
         question},
        {"a transfer runs: it waits, and is asked once the memory API offers it again",
         [&] {
             api->otherTransferRunning = true;
             const size_t runs = dialogs.runs().size();
             menus->offerSynchronisation();
             // The offer must be put off without a dialog; no answer is queued for one at this
             // point.
             EXPECT_EQ(dialogs.runs().size(), runs);
             api->otherTransferRunning = false;
             answer(QMessageBox::No);
             menus->offerSynchronisation();
         },
         {QStringLiteral("QMessageBox")},
         0,
         1,
         question},
        {"a host transfer begins under the question: the Yes waits for it, and the question comes again",
         [&] {
             // The transfer begins while the question is on screen, so a check made only before
             // asking would miss it. The Yes must then neither start a second transfer nor use up
             // the offer.
             dialogs.setNextAnswer([&](QDialog&) {
                 api->otherTransferRunning = true; // the host's synchronise call, from its worker
                 return int(QMessageBox::Yes);
             });
             menus->offerSynchronisation();
             // Runs posted events first, so that an end of the offer made late would be seen by
             // the next check.
             QCoreApplication::processEvents();
             EXPECT_EQ(api->offersEnded, 0) << "the Yes ended the offer, though nothing of the editor's ran";
             api->otherTransferRunning = false; // it ended, and failed: the offer stands
             // The second question gets a No, which ends the offer; hence two boxes, no transfer
             // and one end in the table.
             answer(QMessageBox::No);
             menus->offerSynchronisation();
         },
         {QStringLiteral("QMessageBox"), QStringLiteral("QMessageBox")},
         0,
         1,
         question},
        {"a transfer that ended well meanwhile leaves nothing to ask",
         [&] {
             api->otherTransferRunning = true;
             menus->offerSynchronisation();
             api->otherTransferRunning = false;
             // The count drops to 0 without endSynchronisationOffer(), so the second call finds
             // nothing to ask and the number of ends stays 0.
             api->offered = 0;
             menus->offerSynchronisation();
         },
         {},
         0,
         0,
         {}},
        {"the synchronisation dialog is open: asked once it has closed",
         [&] {
             // Makes the offer from inside the open chooser. It must not put a second dialog on
             // top, but has to be remembered until the chooser closes.
             dialogs.setNextAnswer([&](QDialog&) {
                 const size_t runs = dialogs.runs().size();
                 menus->offerSynchronisation();
                 EXPECT_EQ(dialogs.runs().size(), runs) << "nothing over the dialog";
                 return int(QDialog::Rejected);
             });
             // Queued before the chooser opens, since the put-off question may follow as soon as
             // it closes.
             answer(QMessageBox::No);
             menus->askUser2sync();
             // Runs what was posted meanwhile, so the question is counted whether it came directly
             // or through an event.
             QCoreApplication::processEvents();
         },
         {QStringLiteral("synchronization"), QStringLiteral("QMessageBox")},
         0,
         1,
         question},
        {"automix plays: it waits, and is asked once playback stops",
         [&] {
             api->setHardOnline();
             QCoreApplication::processEvents();
             // Status 1 arrives as if the console had sent it and marks automix as playing; the
             // shell is then told to look at the state again.
             api->setValueFromConsole(kAutomixInfo, AutomixInfoParam::kAutomixSeqStatus, ~0, 1, TMemAPIBasic::allFlagsButTransmit());
             shell->toggleAutomixOnOffState();
             const size_t runs = dialogs.runs().size();
             menus->offerSynchronisation();
             EXPECT_EQ(dialogs.runs().size(), runs) << "no warning either";
             // The answer has to be ready before playback stops. There is no second
             // offerSynchronisation() here, so the stop itself must bring the question back.
             answer(QMessageBox::No);
             api->setValueFromConsole(kAutomixInfo, AutomixInfoParam::kAutomixSeqStatus, ~0, 0, TMemAPIBasic::allFlagsButTransmit());
             shell->toggleAutomixOnOffState();
         },
         {QStringLiteral("QMessageBox")},
         0,
         1,
         question},
        {"none offered: nothing asked",
         [&] {
             // Overrides the 2 that the loop has just set.
             api->offered = 0;
             menus->offerSynchronisation();
         },
         {},
         0,
         0,
         {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const size_t before = dialogs.runs().size();
        // The fixture is shared by all cases, so results, step and counters start afresh each
        // time. The otherTransferRunning flag is not among them: a case that sets it must clear it
        // again.
        api->transfers.clear();
        api->transferResult = kTransferOk;
        api->failedStep.clear();
        api->offered = 2;
        api->offersEnded = 0;
        c.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        // Compares the full sequence of dialogs since the case began, so an extra one fails as
        // much as a missing one.
        EXPECT_EQ(runClasses().mid(qsizetype(before)), c.runs);
        ASSERT_EQ(int(api->transfers.size()), c.transfers);
        for (const RecordingApi::Transfer& transfer : api->transfers) {
            // The question offers one direction only, PC -> Console with every library, whatever
            // the menu's chooser was last set to.
            EXPECT_TRUE(transfer.transmit);
            EXPECT_TRUE(transfer.allLibraries);
        }
        EXPECT_EQ(api->offersEnded, c.ended);
        // Keeps the labels of the last message box; a progress dialog that ran after it does not
        // replace them.
        QStringList lastBox;
        for (size_t i = before; i < dialogs.runs().size(); ++i) {
            if (dialogs.runs()[i].className == QLatin1String("QMessageBox"))
                lastBox = dialogs.runs()[i].labels;
        }
        if (!c.lastText.isEmpty())
            EXPECT_TRUE(lastBox.contains(c.lastText)) << lastBox.join(QLatin1Char('|')).toStdString();
        for (size_t i = before; i < dialogs.runs().size(); ++i) {
            // The progress dialog is left out, as its title is not the one the question and the
            // chooser share.
            if (dialogs.runs()[i].className != QLatin1String("PrivateIMPClientProgressHandler"))
                EXPECT_EQ(dialogs.runs()[i].title, QStringLiteral("Session.prj - Halvex - Synchronization"));
        }
        EXPECT_FALSE(menus->isSyncDialogOpen());
    }
    sheet.save();
}

TEST_F(ShellDialogs, PairingModesMapToThePairOfTheElementTheChannelsBelongTo)
{
    struct Case
    {
        const char* what;
        int channel;
        const char* button;
        // The calls expected from the button, with source and target counted from 0; empty when no
        // call may be made.
        std::vector<RecordingApi::Pairing> pairings;
        // The button's text runs from the lower to the higher channel, also when the dialog was
        // asked for through the higher one.
        QString left2right;
    };
    // Channels count from 0 and labels from 1. Channel 7 is CH8, whose pair is 6 and 7; channel 2
    // is CH3, so copying CH4 -> CH3 gives 3, 2. Channel 48 is AUX1 and becomes 0 in the AUX pair
    // element.
    const Case cases[] = {
        {"channel 7 left to right", 7, "CH7 -> CH8", {{kInputPair, 6, 7, false}}, QStringLiteral("CH7 -> CH8")},
        {"channel 2 right to left", 2, "CH4 -> CH3", {{kInputPair, 3, 2, false}}, QStringLiteral("CH3 -> CH4")},
        {"AUX 1 and 2 reset both", 48, "Reset Both", {{kAUXPair, 0, 1, true}}, QStringLiteral("AUX1 -> AUX2")},
        {"cancelled", 9, "Cancel", {}, QStringLiteral("CH9 -> CH10")},
    };
    CGallerySheet sheet(QStringLiteral("shell/pairing"), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api->pairings.clear();
        QString shown;
        dialogs.setNextAnswer([&](QDialog& dialog) {
            auto* chooser = qobject_cast<SelectedEffectUnit*>(&dialog);
            EXPECT_NE(chooser, nullptr);
            if (!chooser)
                return int(QDialog::Rejected);
            // Read while the dialog exists and compared after it has closed.
            shown = chooser->left2right_button->text();
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Session.prj - Halvex - Pairing..."));
            sheet.add(QString::fromLatin1(c.what), &dialog);
            // The dialog is shown before the click, and the click itself sets the result that is
            // handed back to the shell.
            dialog.show();
            CAnsweringDialogs::findButton(dialog, QString::fromLatin1(c.button))->click();
            return dialog.result();
        });
        shell->doPairingDialog(c.channel, nullptr);
        EXPECT_EQ(shown, c.left2right);
        // Must hold before the loop below uses the same index for both lists.
        ASSERT_EQ(api->pairings.size(), c.pairings.size());
        for (size_t i = 0; i < c.pairings.size(); ++i) {
            EXPECT_EQ(api->pairings[i].element, c.pairings[i].element);
            EXPECT_EQ(api->pairings[i].a, c.pairings[i].a);
            EXPECT_EQ(api->pairings[i].b, c.pairings[i].b);
            EXPECT_EQ(api->pairings[i].on, c.pairings[i].on);
        }
    }
    sheet.save();
    // The paired channels 6 and 7: the dialog asks to break the pair, and Yes breaks it.
    ASSERT_EQ(cell(kInputPair, 6), 1);
    // The first case really paired these two through the base class, so the same command now leads
    // to a question in place of the chooser.
    dialogs.setNextAnswer([&](QDialog& box) {
        CGallerySheet question(QStringLiteral("shell/pairing-break"));
        question.add(QStringLiteral("break"), &box);
        question.save();
        return int(QMessageBox::Yes);
    });
    shell->doPairingDialog(6, nullptr);
    ASSERT_FALSE(dialogs.runs().empty());
    EXPECT_TRUE(dialogs.runs().back().labels.contains(QStringLiteral("Break Pair? (CH7-CH8)")));
    // Both halves of the pair have to be cleared, not just the channel the dialog was opened for.
    EXPECT_EQ(cell(kInputPair, 6), 0);
    EXPECT_EQ(cell(kInputPair, 7), 0);
    // Neither making nor breaking a pair leaves a step to undo.
    EXPECT_TRUE(api->undoStack().empty());
    // Channel 98, a fader-group master, has no pair.
    const size_t runs = dialogs.runs().size();
    // No answer is queued, and the number of runs must stay the same: the call returns without a
    // dialog.
    shell->doPairingDialog(98, nullptr);
    EXPECT_EQ(dialogs.runs().size(), runs);
}

TEST_F(ShellDialogs, TheAboutBoxShowsTheModelNameAndVersionBesideTheIcon)
{
    // The host's image library draws the icon.
    CImageServer::Instance();
    // Pairs with the Instance() call above and also runs when a failed assert leaves the test
    // early.
    const auto release = qScopeGuard([] { CImageServer::release(); });
    QString version;
    bool hasIcon = false;
    // The label and the icon are read inside the answer, while the box is open, and checked once
    // doAbout() has returned.
    dialogs.setNextAnswer([&](QDialog& dialog) {
        auto* about = qobject_cast<About*>(&dialog);
        EXPECT_NE(about, nullptr);
        if (!about)
            return int(QDialog::Rejected);
        version = about->VersionTextLabel->text();
        // A null pixmap would mean that the label got no picture from the image library.
        hasIcon = !about->about_editor_icon->pixmap().isNull();
        CGallerySheet sheet(QStringLiteral("shell/about"));
        sheet.add(QStringLiteral("about"), &dialog);
        sheet.save();
        dialog.show();
        CAnsweringDialogs::findButton(dialog, QStringLiteral("OK"))->click();
        return dialog.result();
    });
    shell->doAbout();
    EXPECT_EQ(version, QStringLiteral("KR7310 Editor V2.2.1"));
    EXPECT_TRUE(hasIcon);
    ASSERT_EQ(dialogs.runs().size(), 1u);
    // OK closes the box.
    EXPECT_EQ(dialogs.runs()[0].result, int(QDialog::Rejected));
}

TEST_F(ShellDialogs, TheSmallDialogsKeepTheirFormsNamesAndFixedSizes)
{
    CImageServer::Instance();
    const auto release = qScopeGuard([] { CImageServer::release(); });
    About about(nullptr, nullptr, true, {});
    EXPECT_EQ(about.size(), QSize(445, 377));
    // Equal smallest and largest sizes are what keeps the user from resizing the dialog.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    // The children are looked up by object name, so renaming one in the form fails here with the
    // missing name printed.
    for (const char* name : {"OKButton", "about_editor_icon", "VersionTextLabel", "CopyrightTextLabel", "line1",
                             "PQT2_icon", "PQT2TxtLabel", "line2", "BRRecall_icon", "BRRecallTextLabel"})
        EXPECT_NE(about.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(about.OKButton->geometry(), QRect(340, 11, 90, 32));
    EXPECT_FALSE(about.PQT2_icon->pixmap().isNull());
    EXPECT_FALSE(about.BRRecall_icon->pixmap().isNull());
    // Every text fits its fixed place whole: the legal notice wraps within its height, the
    // one-line notices within their width.
    EXPECT_LE(about.CopyrightTextLabel->heightForWidth(about.CopyrightTextLabel->width()),
              about.CopyrightTextLabel->height());
    // Compares the room each text asks for with the room its label has; a longer text or a larger
    // font would be cut off.
    for (QLabel* line : {about.VersionTextLabel, about.PQT2TxtLabel, about.BRRecallTextLabel}) {
        SCOPED_TRACE(line->objectName().toStdString());
        EXPECT_LE(line->sizeHint().width(), line->width());
        EXPECT_LE(line->sizeHint().height(), line->height());
    }

    synchronization sync(nullptr, nullptr, true, {});
    EXPECT_EQ(sync.windowTitle(), QStringLiteral("Synchronize"));
    // Only a lower bound is checked for the two choosers, whereas the about box must measure
    // exactly 445 by 377.
    EXPECT_GE(sync.width(), 313);
    EXPECT_GE(sync.height(), 114);
    EXPECT_EQ(sync.minimumSize(), sync.maximumSize());
    EXPECT_NE(sync.findChild<QPushButton*>(QStringLiteral("ok_item")), nullptr);
    EXPECT_NE(sync.findChild<QPushButton*>(QStringLiteral("cancel_item")), nullptr);

    SelectedEffectUnit chooser(nullptr, nullptr, true, {});
    EXPECT_GE(chooser.width(), 287);
    EXPECT_GE(chooser.height(), 137);
    EXPECT_EQ(chooser.minimumSize(), chooser.maximumSize());
    auto* box = chooser.findChild<QGroupBox*>(QStringLiteral("groupBox1"));
    // Without the group box the title below cannot be read, so the test ends here.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), QStringLiteral("Choose a pairing mode"));
}

TEST_F(ShellDialogs, ThePairingChooserAnswersResetBothWithThreeAndAClosedWindowWithZero)
{
    // Opened with show(), which returns at once, so the test can click and then read the result
    // without a nested event loop.
    SelectedEffectUnit reset(nullptr, nullptr, true, {});
    reset.show();
    QTest::mouseClick(reset.resetBoth_button, Qt::LeftButton);
    EXPECT_EQ(reset.result(), int(QDialog::Accepted));
    EXPECT_EQ(reset.pairingMode(), SelectedEffectUnit::kResetBoth);

    // A fresh chooser, so the mode set by the click above cannot carry over.
    SelectedEffectUnit closed(nullptr, nullptr, true, {});
    closed.show();
    // Closing the window must count as refusing: the result is Rejected and no pairing mode is
    // set.
    closed.close();
    EXPECT_EQ(closed.result(), int(QDialog::Rejected));
    EXPECT_EQ(closed.pairingMode(), SelectedEffectUnit::kNoPairing);

    // Cancel in the synchronisation chooser rejects it.
    synchronization sync(nullptr, nullptr, true, {});
    sync.show();
    QTest::mouseClick(sync.findChild<QPushButton*>(QStringLiteral("cancel_item")), Qt::LeftButton);
    EXPECT_EQ(sync.result(), int(QDialog::Rejected));
    EXPECT_FALSE(sync.isVisible());
}

// Records what the desktop is asked to open while it lives; an empty manual lies in folder.
struct HelpDesktop
{
    // True only if the file opened and every byte was written. With the default empty bytes, 0 of
    // 0 counts as success and leaves an empty file. The file is closed on return.
    bool writeFile(const QString& path, const QByteArray& bytes = {})
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    DesktopRecorder desktop;
    // Declared before manual, whose initialiser asks it for a path; members are built in the order
    // they are declared.
    QTemporaryDir folder;
    const QString manual = folder.filePath(QStringLiteral("HX_KR7K.pdf"));
};

TEST_F(ShellDialogs, TheHelpDocumentGoesToTheDesktopOnlyWhenItExistsAndItsPathFits)
{
    HelpDesktop help;
    ASSERT_TRUE(help.writeFile(help.manual));
    // Short names for the parts of the helper; they are references, so the list of opened
    // documents stays up to date.
    DesktopRecorder& desktop = help.desktop;
    QTemporaryDir& folder = help.folder;
    const QString& manual = help.manual;

    // A path with forward slashes travels with backslashes and still names the file.
    EXPECT_TRUE(openDocumentWithShell(manual, nullptr));
    // Exactly one request, and it must exist before its address is read.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(manual));
    // Missing, or too long for the shell call: never handed on.
    EXPECT_FALSE(openDocumentWithShell(folder.filePath(QStringLiteral("missing.pdf")), nullptr));
    // The 300 added letters push the path over 300 characters whatever the temporary folder is
    // called.
    EXPECT_FALSE(openDocumentWithShell(manual + QString(300, QLatin1Char('x')), nullptr));
    // Still the one from the good path, so neither refused call reached the desktop.
    EXPECT_EQ(desktop.opened.size(), 1);
    // Only the verb "open", and no parameters.
    const std::u16string path = manual.toStdU16String();
    // ShellExecuteW reports success with a value above 32, so 32 or less is a refusal. The file
    // exists, which leaves the verb as the reason.
    EXPECT_LE(reinterpret_cast<std::intptr_t>(ShellExecuteW(nullptr, u"print", path.c_str(), nullptr, nullptr, 1)), 32);
    EXPECT_LE(reinterpret_cast<std::intptr_t>(ShellExecuteW(nullptr, u"open", path.c_str(), u"-x", nullptr, 1)), 32);

    // The test program's folder has no manual: the user is told which path failed.
    shell->doHelp();
    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(dialogs.runs()[0].title, QStringLiteral("Vornik Halvex"));
    // A null module stands for the running program, so the path named in the box lies in the test
    // program's own folder.
    const QString expected = QFileInfo(moduleFilePath(nullptr)).dir().filePath(QStringLiteral("HX_KR7K.pdf"));
    EXPECT_TRUE(dialogs.runs()[0].labels.join(QString()).contains(expected));
    // The manual in the temporary folder must not be opened in place of the missing one.
    EXPECT_EQ(desktop.opened.size(), 1);
}

// The document is there, but no program on the machine opens it (no desktop handler, as on a
// machine without a PDF viewer or xdg-open): the box says so, not that the file is missing.
TEST_F(ShellDialogs, AHelpDocumentNoProgramOpensIsNamedAsSuch)
{
    QTemporaryDir folder;
    const QString manual = folder.filePath(QStringLiteral("HX_KR7K.pdf"));
    QFile file(manual);
    // Opening for writing and closing again is enough: the manual has to exist but may be empty.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // An absolute name stands for itself beside any module's folder.
    openHelpDocument(*api, nullptr, manual, nullptr);
    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(dialogs.runs()[0].title, QStringLiteral("Vornik Halvex"));
    const QString text = dialogs.runs()[0].labels.join(QString());
    // The full path is expected in the text, so the user can tell which document is meant.
    EXPECT_TRUE(text.contains(QStringLiteral("No program on this machine opens the help document \"%1\"").arg(manual)))
        << text.toStdString();
    // Advice to install again would mislead here, as the document is in its place.
    EXPECT_FALSE(text.contains(QStringLiteral("re-installing"))) << text.toStdString();
}

TEST_F(ShellDialogs, AHelpPathResolvedInTheWorkingFolderOrNamingAProgramIsNeverOpened)
{
    HelpDesktop help;
    ASSERT_TRUE(help.writeFile(help.manual));
    const QString previous = QDir::currentPath();
    // The working folder now holds a file with the manual's name, so a bare name would be found
    // there if it were looked up that way.
    ASSERT_TRUE(QDir::setCurrent(help.folder.path()));
    // Declared after help and so run before it is destroyed: the program has left the temporary
    // folder by the time that folder is removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });

    // A module whose path is unknown gives no folder: the working folder, wherever the host was
    // started, never stands in for it.
    void* const notAModule = reinterpret_cast<void*>(std::uintptr_t(16));
    // The rest depends on this address giving no path, so it is checked first.
    ASSERT_TRUE(moduleFilePath(notAModule).isEmpty());
    openHelpDocument(*api, nullptr, QStringLiteral("HX_KR7K.pdf"), notAModule);
    EXPECT_TRUE(help.desktop.opened.isEmpty());
    // The user still gets a box, so the refusal is not silent.
    ASSERT_EQ(dialogs.runs().size(), 1u);
    EXPECT_EQ(dialogs.runs()[0].title, QStringLiteral("Vornik Halvex"));
    // The same bare name handed over directly is refused too, although the file exists in the
    // working folder.
    EXPECT_FALSE(openDocumentWithShell(QStringLiteral("HX_KR7K.pdf"), nullptr));
    // A program is run, not opened: the desktop is never asked to open one.
    const QString program = help.folder.filePath(QStringLiteral("manual.pdf"));
    // The name ends in ".pdf" like a real manual; what sets it apart is the execute permission
    // added next.
    ASSERT_TRUE(help.writeFile(program, "#!/bin/sh\ntouch ran\n"));
    QFile script(program);
    // Adds the execute bits to the present permissions, so that the file stays readable.
    ASSERT_TRUE(script.setPermissions(script.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
    EXPECT_FALSE(openDocumentWithShell(program, nullptr));
    EXPECT_TRUE(help.desktop.opened.isEmpty());
}

} // namespace
