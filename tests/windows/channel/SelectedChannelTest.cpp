// The Selected Channel window in the running editor: opened from the menu, the console's window
// key and a channel strip's label, following the console's selection with its 10 ms coalescing,
// sized and shielded per kind of channel, as a locked additional view, and its delay, input
// patch, AUX send and fader panels against a memory API with its real stores.

#include "tests/windows/channel/SelectedChannelFixture.h"

#include <QScreen>

#include <thread>

namespace {

// Drives the window from three sides: values arriving as if from the console, clicks on the
// editor's own widgets, and direct calls to the window. The tests then read back which element and
// channel a control is bound to, what is visible or shielded, and which cells of the memory API
// changed. A channel change takes effect in two stages, the edited channel at once and the
// bindings after a wait on the test's clock, so the checks on bindings need that wait stepped
// first. Closed windows and lists go away as deferred deletes, which have to be delivered before a
// pointer is tested for null.
TEST_F(SelectedChannelTest, OpensFromTheMenuTheConsoleKeyAndAStripLabel)
{
    // The menu opens it at the console's selected channel.
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    SelectedChannel* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("KR7310;24"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Selected Channel"));
    EXPECT_EQ(window->editedChannel(), kInput5);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QObject*>(QStringLiteral("channelMatrix")), nullptr);

    // The console's window key closes the active window and opens it again.
    api->sessionOptions().setValue(kSessionWindowControl, 1);
    QPointer<SelectedChannel> first = window;
    // Value 1 closes the window and value 2 opens it. The QPointer taken before the close turns
    // null once the object is destroyed, so the test sees a real deletion and not just a hidden
    // window.
    fromConsole("kHlvxWindow", "kHlvxWinSelCh", 0, 1);
    deliverDeletes();
    EXPECT_TRUE(first.isNull());
    fromConsole("kHlvxWindow", "kHlvxWinSelCh", 0, 2);
    deliverDeletes();
    ASSERT_NE(following(), nullptr);
    EXPECT_EQ(following()->editedChannel(), kInput5);

    // A double-click on a strip's label selects that channel and shows it in the window.
    shell->closeAllWindows();
    deliverDeletes();
    auto* layer = qobject_cast<MainMixerLayerWindow*>(shell->editor_mixer());
    ASSERT_NE(layer, nullptr);
    // The double-click below needs a strip that already stands for its channel. The mixer layer is
    // ready when its first strip shows channel 0 and has no layer event left to take.
    ASSERT_TRUE(waitFor([&] {
        ChannelStrip* strip = layer->channelGroup() ? layer->channelGroup()->firstStrip() : nullptr;
        return strip && strip->currentChannel() == 0 && strip->pendingLayerEvents() == 0;
    }));
    // Strip names count from 0 as channels do, so ChannelStrip9 is expected to select channel 9.
    QWidget* label = layer->findChild<QWidget*>(QStringLiteral("ChannelStrip9"))
                         ->findChild<QWidget*>(QStringLiteral("chIndex_display"));
    ASSERT_NE(label, nullptr);
    QTest::mouseDClick(label, Qt::LeftButton);
    settle();
    stepAssignment();
    ASSERT_NE(following(), nullptr);
    EXPECT_EQ(api->selectedChannel(), 9);
    EXPECT_EQ(following()->editedChannel(), 9);
    EXPECT_EQ(boundChannel(following(), "Fader"), 9);
}

// One window is taken through the kinds in turn, so each case also has to undo what the kind
// before it left behind: its size, its shields and its hidden panels.
TEST_F(SelectedChannelTest, EachKindSizesShieldsAndBindsItsPanels)
{
    // Created before the window opens, so that picture warnings from the opening itself are caught
    // as well as those from the later kinds. They are read at the end of the test.
    WarningCatcher warnings;
    SelectedChannel* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    // The three lists stand for different states. A usable panel is visible and has no shield, a
    // shielded one is not visible and has a shield of the given colour, and for a hidden one
    // nothing is said about a shield.
    struct Case
    {
        const char* what;
        int channel;
        QSize size;
        std::vector<const char*> usable;
        std::vector<std::pair<const char*, QColor>> shielded;
        std::vector<const char*> hidden;
    };
    const Case cases[] = {
        {"input 5",
         kInput5,
         {720, 578},
         {"gateBlankGroup", "delayBlankGroup", "delayTimeGroup", "gainMixGroup", "phaseBlankGroup", "inputPatchBlank",
          "inputGroupA_P", "directBlankGroup", "autoBlankGroup", "blankSoloGroup", "compBlankGroup", "CompositeRouter",
          "dialGroup_9", "auxDial1", "channel_meter"},
         {},
         {"faderMuteGroupQX", "faderPanelSmall", "faderPanelSmallMatrix", "remoteChannel"}},
        {"bus 3",
         kBus3,
         {614, 578},
         {"delayBlankGroup", "delayTimeGroup", "faderMuteGroupQX", "faderPanelSmall", "compBlankGroup"},
         {{"gateBlankGroup", kPanelShield},
          {"gainMixGroup", kPanelShield},
          {"phaseBlankGroup", kPanelShield},
          {"inputPatchBlank", kPanelShield}},
         {"inputGroupA_P", "directBlankGroup", "faderPanelSmallMatrix", "remoteChannel"}},
        {"AUX 2",
         kAux2,
         {614, 578},
         {"faderMuteGroupQX", "compBlankGroup"},
         {{"faderPanelSmall", kGreyShield}, {"gateBlankGroup", kPanelShield}},
         {"directBlankGroup", "faderPanelSmallMatrix", "remoteChannel"}},
        {"stereo",
         kStereoL,
         {614, 578},
         {"faderPanelSmallMatrix", "compBlankGroup"},
         {{"blankSoloGroup", kGreyShield}, {"pairBlank", kPanelShield}, {"linkGroup", kPanelShield}},
         {"faderPanelSmall", "directBlankGroup", "remoteChannel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        consoleSelects(c.channel);
        EXPECT_EQ(window->editedChannel(), c.channel);
        EXPECT_EQ(window->size(), c.size);
        for (const char* name : c.usable) {
            EXPECT_TRUE(shownIn(window, name)) << name;
            EXPECT_EQ(shieldOf(window, name), nullptr) << name;
        }
        for (const auto& [name, colour] : c.shielded) {
            EXPECT_FALSE(shownIn(window, name)) << name;
            QWidget* shield = shieldOf(window, name);
            // This has to stop the test on null, because the next line reads the shield's colour
            // through the pointer.
            ASSERT_NE(shield, nullptr) << name;
            EXPECT_EQ(colourOf(shield), colour) << name;
        }
        for (const char* name : c.hidden)
            EXPECT_FALSE(shownIn(window, name)) << name;
        toGallery(QString::fromLatin1(c.what), window);
    }
    // The gate and compressor shields stand 5 pixels inside their panels.
    consoleSelects(kBus3);
    // The inset takes 5 pixels from each side: a panel at (10, 20) of 100 by 60 gives a shield at
    // (15, 25) of 90 by 50.
    EXPECT_EQ(shieldOf(window, "gateBlankGroup")->geometry(),
              child(window, "gateBlankGroup")->geometry().adjusted(5, 5, -5, -5));
    // For a bus the delay control moves to the bus element, and its channel is the place within
    // that element: bus 3 is 2 there, not the console-wide channel number.
    EXPECT_EQ(boundElement(window, "inut_delay_time"), kBusDelay);
    EXPECT_EQ(boundChannel(window, "inut_delay_time"), 2);

    // A remote-layer strip reaches the window alone: the console's selection stays.
    window->handleChannelChange(kRemote70);
    stepAssignment();
    EXPECT_EQ(window->size(), QSize(193, 561));
    EXPECT_TRUE(shownIn(window, "remoteChannel"));
    EXPECT_EQ(api->selectedChannel(), kBus3);
    // The picture lies above the processing panels under it.
    QWidget* remote = child(window, "remoteChannel");
    // childAt returns the topmost visible child at a point, so getting the picture back at its own
    // centre proves that no panel covers it there.
    EXPECT_EQ(window->childAt(remote->geometry().center()), remote);
    toGallery(QStringLiteral("remote 70"), window);

    // Back to an input: the panels and the size of the input kind come back.
    consoleSelects(kInput5);
    EXPECT_EQ(window->size(), QSize(720, 578));
    EXPECT_FALSE(shownIn(window, "remoteChannel"));
    EXPECT_EQ(shieldOf(window, "gainMixGroup"), nullptr);
    // The image library has a picture for every name the window asks for.
    const QStringList missing = warnings.containing(QStringLiteral("has no picture"));
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

// Pins the coalescing wait to the millisecond on the test's clock, by counting assignments in a
// subclass of the window. No real time passes between the steps.
TEST_F(SelectedChannelTest, ABurstOfChangesIsAssignedOnceForItsLastChannel)
{
    // The shell has to know the counting class before the window is first opened, otherwise the
    // cast below yields null.
    shell->setWindowClass(kWindowSelectedChannel, &openWindowOf<CountingSelectedChannel>);
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    auto* window = dynamic_cast<CountingSelectedChannel*>(shell->editor_selectedChannel());
    ASSERT_NE(window, nullptr);
    // The first channel is assigned inside the hook-up.
    EXPECT_EQ(window->assignments, 1);
    EXPECT_EQ(boundChannel(window, "Fader"), kInput5);

    // With this change at time 0 an assignment would be due at 10. The change at 4 moves it to 14,
    // so nothing happens at 13 and one assignment follows at 14. Channel 6 is never bound, and the
    // count goes from 1 to 2, not 3.
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, 6);
    clock.advance(4);
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, 7);
    // The edited channel follows at once, while the count on the next line shows that the controls
    // have not been bound to it yet.
    EXPECT_EQ(window->editedChannel(), 7);
    EXPECT_EQ(window->assignments, 1);
    clock.advance(9);
    EXPECT_EQ(window->assignments, 1) << "the second change started the wait again";
    clock.advance(1);
    EXPECT_EQ(window->assignments, 2);
    EXPECT_EQ(boundChannel(window, "Fader"), 7);

    // The channel the window has already: nothing closes and the wait does not start again.
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, 8);
    clock.advance(6);
    // Naming channel 8 again at 6 must leave the assignment due at 10. Had the wait started over,
    // it would be due at 16 and the count would still be 2 after the next step.
    window->handleChannelChange(8);
    clock.advance(4);
    EXPECT_EQ(window->assignments, 3);

    // An open list is closed by a change, and nothing is chosen from it.
    auto* patch = child<CPopup>(window, "popupMenu");
    QTest::mouseClick(patch, Qt::LeftButton);
    QPointer<CPopupItem> list = patch->popupItem();
    ASSERT_NE(list, nullptr);
    // Channel 8 is the one the open list belongs to. Its patch is noted before the change, so that
    // a list closed by the change can be shown to have written nothing.
    const int before = cell("kChannelInput", "kChannelIn", 8);
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, 9);
    deliverDeletes();
    EXPECT_TRUE(list.isNull());
    EXPECT_EQ(cell("kChannelInput", "kChannelIn", 8), before);
    stepAssignment();
    EXPECT_EQ(window->assignments, 4);
}

// Keeps a following window and a locked view open side by side, and after each move checks both of
// them and the console's selection. Testing one window alone would miss a move that leaks into the
// other.
TEST_F(SelectedChannelTest, ALockedViewMovesOnlyItselfAndAnswersItsChannel)
{
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    SelectedChannel* window = openFromMenu();
    QAction* additional =
        menuItem(QStringLiteral("&Windows"), QStringLiteral("Selected Channel"), QStringLiteral("Additional View"));
    ASSERT_NE(additional, nullptr);
    additional->trigger();
    settle();
    SelectedChannel* view = locked();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("Selected Channel [Locked]"));
    EXPECT_EQ(view->editedChannel(), kInput5);
    EXPECT_EQ(view->channelId(), QVariant(kInput5));
    // The view carries the channel as a property as well, and it has to agree with channelId().
    // The following window must not have that property at all, which the next line checks.
    EXPECT_EQ(view->property("channelId"), QVariant(kInput5));
    EXPECT_FALSE(window->property("channelId").isValid());
    // Each library button has a twin whose name ends in Disable. The locked view shows the twin in
    // the button's place, while the following window keeps the button itself.
    for (const char* name : {"cs_libraryButton", "gate_libraryButton", "comp_libraryButton", "eq_libraryButton"}) {
        EXPECT_FALSE(shownIn(view, name)) << name;
        EXPECT_TRUE(shownIn(view, (std::string(name) + "Disable").c_str())) << name;
        EXPECT_TRUE(shownIn(window, name)) << name;
    }

    // The arrows move the view alone.
    QTest::mouseClick(child(view, "ChannelNext"), Qt::LeftButton);
    stepAssignment();
    EXPECT_EQ(view->editedChannel(), kInput5 + 1);
    EXPECT_EQ(view->channelId(), QVariant(kInput5 + 1));
    EXPECT_EQ(boundChannel(view, "Fader"), kInput5 + 1);
    EXPECT_EQ(api->selectedChannel(), kInput5);
    EXPECT_EQ(window->editedChannel(), kInput5);

    // So does its channel popup.
    choose(child<CPopup>(view, "cPopup7"), QStringLiteral("BUS3"));
    stepAssignment();
    EXPECT_EQ(view->editedChannel(), kBus3);
    EXPECT_EQ(view->size(), QSize(614, 578));
    EXPECT_EQ(api->selectedChannel(), kInput5);
    EXPECT_EQ(window->editedChannel(), kInput5);
    EXPECT_EQ(child<CPopup>(view, "cPopup7")->text(), QStringLiteral("BUS3"));
    toGallery(QStringLiteral("locked view"), view);

    // In the following window the popup moves the console's selection.
    choose(child<CPopup>(window, "cPopup7"), QStringLiteral("CH12"));
    stepAssignment();
    EXPECT_EQ(api->selectedChannel(), 11);
    EXPECT_EQ(window->editedChannel(), 11);
    EXPECT_EQ(view->editedChannel(), kBus3);
}

// A change made on another thread is only handed over to the GUI thread, where the event loop
// delivers it later. The test looks at both sides of that gap: the window before delivery, and a
// window that is gone by then.
TEST_F(SelectedChannelTest, AChangeFromAnotherThreadNeverTouchesAClosedWindow)
{
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    SelectedChannel* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    // The thread is joined before the check, so the call has returned and the change is waiting.
    // The old channel is still expected, because no events have been processed since.
    std::thread([&] { window->handleChannelChange(12); }).join();
    EXPECT_EQ(window->editedChannel(), kInput5) << "nothing changes before the GUI thread has it";
    settle();
    EXPECT_EQ(window->editedChannel(), 12);

    // Posted, then the window closes before the event loop delivers it.
    std::thread([&] { window->handleChannelChange(13); }).join();
    QPointer<SelectedChannel> closing = window;
    shell->closeAllWindows();
    deliverDeletes();
    EXPECT_TRUE(closing.isNull());
    // There is no check after these two steps. They give the posted change and the wait a chance
    // to run with the window destroyed, and the test fails here by crashing if either still
    // reaches it.
    settle();
    stepAssignment();
}

// The pair order changes what the entries are called but not what they select: entry 33 reads CH41
// and still selects channel 33.
TEST_F(SelectedChannelTest, TheChannelPopupListsInputsInTheConsolesPairOrder)
{
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, kInput5);
    SelectedChannel* window = openFromMenu();
    auto* channels = child<CPopup>(window, "cPopup7");
    fromConsole("kScenePairMode", "kPairMode", 1, 1);
    // Just the size of the table number is compared, so its sign may be either. The second pair
    // flag alone gives 52, and adding the first one below gives 53.
    EXPECT_EQ(std::abs(channels->tableId()), 52);
    QTest::mouseClick(channels, Qt::LeftButton);
    ASSERT_NE(channels->popupItem(), nullptr);
    EXPECT_EQ(channels->entryCount(), 66) << "no entry stands for a remote strip";
    EXPECT_EQ(channels->labelList().value(33), QStringLiteral("CH41"));
    QTest::mouseClick(channels->popupItem()->cell(33), Qt::LeftButton);
    deliverDeletes();
    stepAssignment();
    EXPECT_EQ(api->selectedChannel(), 33);
    EXPECT_EQ(window->editedChannel(), 33);
    EXPECT_EQ(channels->text(), QStringLiteral("CH41"));

    fromConsole("kScenePairMode", "kPairMode", 0, 1);
    EXPECT_EQ(std::abs(channels->tableId()), 53);
}

// The first two characters of the address give way to a channel number, and one notifier is made
// for each channel: FEkSlotOutput becomes 00kSlotOutput and 01kSlotOutput.
TEST_F(SelectedChannelTest, HelpAssignWatchesTheParameterOnEveryChannelOfItsElement)
{
    SelectedChannel* window = openFromMenu();
    // Direct children only, so that notifiers belonging to controls deeper in the window are not
    // counted. The new ones are found by comparing pointers with this list.
    const auto before = window->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly);
    window->helpAssign(nullptr, "FEkSlotOutput/kSlotOut1", nullptr);
    QStringList added;
    for (CSimpleNotifier* notifier : window->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!before.contains(notifier))
            added << notifier->namedAddress();
    }
    EXPECT_EQ(added, (QStringList{"00kSlotOutput/kSlotOut1", "01kSlotOutput/kSlotOut1"}));
    // A call with a null address neither adds a notifier nor removes the two made above, so the
    // count stays at two more than before.
    window->helpAssign(nullptr, nullptr, nullptr);
    EXPECT_EQ(window->findChildren<CSimpleNotifier*>(QString(), Qt::FindDirectChildrenOnly).size(),
              before.size() + 2);
}

// Delay is stored as a count of samples and turned into milliseconds for display alone. The patch
// popup writes the console's source codes, which are not the positions of its entries.
TEST_F(SelectedChannelTest, DelayReadsInMillisecondsAtTheCurrentRateAndThePatchWritesSourceCodes)
{
    fromConsole("kBackupCurrentFs", "kCurrentFs", 0, 1);
    fromConsole("kInputDelay", "kInDelayTime", kInput5, 4800);
    fromConsole("kBusDelay", "kOutDelayTime", 2, 29100);
    SelectedChannel* window = openFromMenu();
    consoleSelects(kInput5);
    // 4800 samples read as 100.0 ms, which is 4800 / 48000. With rate code 3 the same 4800 read as
    // 50.0 ms, which is 4800 / 96000.
    EXPECT_EQ(displayed(window, "inp_delay_time_display"), QStringLiteral("100.0ms"));
    fromConsole("kBackupCurrentFs", "kCurrentFs", 0, 3);
    EXPECT_EQ(displayed(window, "inp_delay_time_display"), QStringLiteral("50.0ms"));
    EXPECT_EQ(cell("kInputDelay", "kInDelayTime", kInput5), 4800);
    // A new rate must change the text and nothing else: the cell keeps 4800 samples, and no delay
    // value goes out to the console.
    EXPECT_TRUE(sent("kInputDelay", "kInDelayTime", kInput5).empty());
    fromConsole("kBackupCurrentFs", "kCurrentFs", 0, 0);
    consoleSelects(kBus3);
    EXPECT_EQ(cell("kBusDelay", "kOutDelayTime", 2), 29100);
    // At rate code 0 this is 29100 / 44100, or 659.86 ms, rounded to one decimal.
    EXPECT_EQ(displayed(window, "inp_delay_time_display"), QStringLiteral("659.9ms"));

    consoleSelects(kInput5);
    auto* patch = child<CPopup>(window, "popupMenu");
    choose(patch, QStringLiteral("BUS3"));
    // Code 161 is larger than the 87 entries of the list, so a list position written by mistake
    // could not pass here.
    EXPECT_EQ(cell("kChannelInput", "kChannelIn", kInput5), 161);
    choose(patch, QStringLiteral("OMNI-2"));
    EXPECT_EQ(cell("kChannelInput", "kChannelIn", kInput5), 18);
    EXPECT_EQ(patch->entryCount(), 87);
    EXPECT_FALSE(patch->labelList().contains(QStringLiteral("S3-1")));
    EXPECT_FALSE(patch->labelList().contains(QStringLiteral("AUX9")));
    // The patch was changed twice above without a question, because the session option for it had
    // not been switched on yet.
    EXPECT_TRUE(boxes.asked.empty());

    // With the patch question on, Yes is asked for first.
    api->sessionOptions().setValue(kSessionPatchConfirmation, 1);
    // The answer has to be set before the entry is chosen, since the question comes up during the
    // choice. No keeps code 18 from the choice before, and Yes lets code 3 through.
    boxes.setNextAnswer(QMessageBox::No);
    choose(patch, QStringLiteral("AD3"));
    EXPECT_EQ(cell("kChannelInput", "kChannelIn", kInput5), 18);
    boxes.setNextAnswer(QMessageBox::Yes);
    choose(patch, QStringLiteral("AD3"));
    EXPECT_EQ(cell("kChannelInput", "kChannelIn", kInput5), 3);
    ASSERT_EQ(boxes.asked.size(), 2u);
    EXPECT_EQ(boxes.asked[1].text, QStringLiteral("Change Patch?"));
}

// An AUX's place in the column depends on two things, its pair flag and whether its type is fixed.
// The test moves between the combinations in one open window, so controls of the previous
// combination have to disappear too.
TEST_F(SelectedChannelTest, AuxSendsShowTheirTypeAndPair)
{
    SelectedChannel* window = openFromMenu();
    consoleSelects(kInput5);
    auto shows = [&](const char* name) { return shownIn(window, name); };

    // AUX 1-2 paired, both variable.
    fromConsole("kAUXPair", "kPair", 1, 1);
    EXPECT_TRUE(shows("auxDial1") && shows("auxDisplay1") && shows("postButton1"));
    EXPECT_TRUE(shows("auxPan2") && shows("auxStr2") && shows("auxPanLabel2"));
    // The alternatives are joined with "or" under EXPECT_FALSE, so a single one of them being
    // visible fails the line.
    EXPECT_FALSE(shows("auxDial2") || shows("postButton2") || shows("auxOn2"));
    EXPECT_EQ(boundElement(window, "auxPan2"), kInputAUXPan);
    EXPECT_EQ(proxy(window, "auxPan2")->parameter(), named("kInputAUXPan", "kAUX0102Pan").param);
    // The test never sets a pan value, so it accepts any of the forms the text can take and checks
    // just that it reads as a pan position.
    const QString panText = displayed(window, "auxStr2");
    EXPECT_TRUE(panText == QLatin1String("Center") || panText.startsWith(QLatin1Char('L'))
                || panText.startsWith(QLatin1Char('R')))
        << panText.toStdString();
    EXPECT_EQ(shownPicture(child<CPixmapSwitcher>(window, "auxBack2")), QStringLiteral("CHax_3-2.png"));
    EXPECT_EQ(shownPicture(child<StateDisplayWidget>(window, "sc_auxPair1")), QStringLiteral("4770_CHax_1-2.png"));

    // The same pair with AUX 2 fixed: its on switch stands in the pre place.
    fromConsole("kAUXType", "kAUXTypeIndex", 1, 1);
    EXPECT_TRUE(shows("auxPan2") && shows("auxOn2"));
    EXPECT_FALSE(shows("auxPanLabel2") || shows("postButton2"));

    // AUX 3 fixed, not paired: "FIXED" and the fixed picture following its on switch.
    fromConsole("kAUXType", "kAUXTypeIndex", 2, 1);
    // The text field auxStr serves two purposes: it showed the pan of a pair above, and here it
    // reads FIXED for a single AUX.
    EXPECT_TRUE(shows("auxStr3") && shows("auxFixDial3") && shows("auxOn3"));
    EXPECT_FALSE(shows("auxDial3") || shows("postButton3") || shows("auxDisplay3"));
    EXPECT_EQ(displayed(window, "auxStr3"), QStringLiteral("FIXED"));
    fromConsole("kInputAUX", "kAUX3On", kInput5, 1);
    EXPECT_EQ(shownPicture(child<CPixmapSwitcher>(window, "auxFixDial3")), QStringLiteral("4434_CHgt_8-25.png"));
    fromConsole("kInputAUX", "kAUX3On", kInput5, 0);
    EXPECT_EQ(shownPicture(child<CPixmapSwitcher>(window, "auxFixDial3")), QStringLiteral("4410_CHgt_8-1.png"));

    // Clearing the 5-6 pair flag with AUX 6 variable brings its level back.
    fromConsole("kAUXPair", "kPair", 5, 1);
    EXPECT_TRUE(shows("auxPan6"));
    // With the flag cleared the even AUX has to get its own dial, display and post button back,
    // and the background picture of an unpaired send.
    fromConsole("kAUXPair", "kPair", 5, 0);
    EXPECT_TRUE(shows("auxDial6") && shows("auxDisplay6") && shows("postButton6"));
    EXPECT_FALSE(shows("auxPan6") || shows("auxPanLabel6") || shows("auxStr6"));
    EXPECT_EQ(shownPicture(child<CPixmapSwitcher>(window, "auxBack6")), QStringLiteral("CHax_3-1.png"));

    // AUX 9-12 stay under their grey block.
    QWidget* block = shieldOf(window, "auxBlankGroup");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(colourOf(block), kGreyShield);
    toGallery(QStringLiteral("AUX sends"), window);
}

// Stepped from an input through an AUX and a bus and back, the window shows the input's AUX send
// column on the screen as a freshly opened one does: its panel, its send texts and keys, nothing
// left of the narrower kinds.
TEST_F(SelectedChannelTest, TheAuxColumnComesBackWholeAfterOtherKindsWereShown)
{
    SelectedChannel* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    // The grab below reads what is on the screen, so the top-level window around this one has to
    // be really shown and exposed first. Rendering the widget afresh would not show stale
    // painting.
    QWidget* top = window->window();
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    // What the screen shows of the window, as the platform grabs it from what was painted.
    const auto onScreen = [&] {
        QCoreApplication::processEvents();
        QTest::qWait(20);
        // grabWindow counts from the top-level window's corner, so the window's own corner is
        // translated into those coordinates first.
        const QPoint at = window->mapTo(top, QPoint(0, 0));
        return top->screen()->grabWindow(top->winId(), at.x(), at.y(), window->width(), window->height()).toImage();
    };
    consoleSelects(kInput5);
    const QImage fresh = onScreen();
    // The route passes through both narrower kinds and ends on the channel it started from, so the
    // two grabs should differ in nothing the AUX column shows.
    for (const int channel : {kAux1, kAux2, kBus3, kInput5})
        consoleSelects(channel);
    const QImage back = onScreen();
    saveGalleryImage(QStringLiteral("windows/channel/SelectedChannel_input after AUX and bus"), back);
    EXPECT_EQ(window->size(), QSize(720, 578));
    for (const char* name : {"auxDisplay1", "auxDisplay8", "postButton1", "auxDial3"})
        EXPECT_TRUE(shownIn(window, name)) << name;
    QWidget* panel = child(window, "faderPanel");
    // The leftmost 75 pixels of the panel are left out of the comparison. A panel 200 wide would
    // be compared from x = 75 over 125 pixels, at its full height.
    const QRect column = QRect(panel->mapTo(window, QPoint(75, 0)), QSize(panel->width() - 75, panel->height()));
    EXPECT_EQ(back.copy(column), fresh.copy(column)) << "the AUX column as a fresh window shows it";
}

// The fader controls are shared by the kinds of channel and bound anew for each. The test checks
// the bindings first, and then the controls whose behaviour depends on the kind or on solo.
TEST_F(SelectedChannelTest, TheFaderColumnBindsPerKindAndGreysItsOnSwitch)
{
    SelectedChannel* window = openFromMenu();
    struct Case
    {
        const char* what;
        // The console-wide channel and the place within the fader's element differ except for
        // inputs: AUX 2 is 1 among the AUX faders and the left stereo channel is 0.
        int channel;
        int fader;
        int faderChannel;
        const char* scale;
        bool direct;
    };
    const Case cases[] = {
        {"input 5", kInput5, kInputFader, kInput5, "SC_faderScale10.png", true},
        {"bus 3", kBus3, kBusFader, 2, "SC_faderScale0.png", false},
        {"AUX 2", kAux2, kAUXFader, 1, "SC_faderScale0.png", false},
        {"stereo", kStereoL, kStereoFader, 0, "SC_faderScale0.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        consoleSelects(c.channel);
        EXPECT_EQ(boundElement(window, "Fader"), c.fader);
        EXPECT_EQ(boundChannel(window, "Fader"), c.faderChannel);
        EXPECT_EQ(shownPicture(child<StateDisplayWidget>(window, "faderScaleState")), QString::fromLatin1(c.scale));
        EXPECT_EQ(shownIn(window, "directBlankGroup"), c.direct);
    }
    consoleSelects(kBus3);
    EXPECT_EQ(boundElement(window, "onButton_2"), kBusToStereo);
    EXPECT_EQ(boundChannel(window, "onButton_2"), 2);
    EXPECT_EQ(boundElement(window, "busToStereoLevDial"), kBusToStereo);
    // The bus-to-stereo switch and pan dial lie under the frames of the dial groups: a click where
    // they show reaches them.
    QWidget* small = child(window, "faderPanelSmall");
    for (const char* name : {"onButton_2", "busToStereoPanDial"}) {
        SCOPED_TRACE(name);
        QWidget* control = child(window, name);
        const QRect shown(control->mapTo(small, QPoint(0, 0)), control->size());
        // QRect's bottom-left corner still belongs to the rectangle, so this is a point just
        // inside the control. One at (10, 20) of 30 by 16 is tried at (11, 34).
        EXPECT_EQ(small->childAt(shown.bottomLeft() + QPoint(1, -1)), control);
    }
    auto* busToStereoOn = child<COnOffButton>(window, "onButton_2");
    busToStereoOn->setClickDelay(0);
    const int wasOn = cell("kBusToStereo", "kBusToStereoOn", 2);
    // QTest delivers a click to the widget it is given, whatever lies above it. Asking childAt for
    // the target first makes a covering frame take the click, as it would from a real pointer.
    QTest::mouseClick(small->childAt(busToStereoOn->mapTo(small, QPoint(5, 5))), Qt::LeftButton, {}, QPoint(5, 5));
    settle();
    EXPECT_EQ(cell("kBusToStereo", "kBusToStereoOn", 2), 1 - wasOn);
    consoleSelects(kStereoL);
    EXPECT_EQ(boundElement(window, "matrixBalanceDial"), kStereoBalance);
    EXPECT_EQ(child<QLabel>(window, "matrixBalanceText")->text(), QStringLiteral("BAL"));

    // AUX 2's solo goes through the solo-master order, as the strip's does.
    fromConsole("kSetupSolo", "kSoloSolo", 0, 1);
    consoleSelects(kAux2);
    auto* solo = child<COnOffButton>(window, "soloButton");
    // The solo button writes to the solo-master element here, where AUX 2 has place 9 and not the
    // 1 it has among the AUX faders.
    EXPECT_EQ(boundElement(window, "soloButton"), kSetupSoloMasterOn);
    solo->setClickDelay(0);
    QTest::mouseClick(solo, Qt::LeftButton);
    settle();
    EXPECT_EQ(cell("kSetupSoloMasterOn", "kSoloMasterOn", 9), 1);

    // The grey ON of an input muted by another channel's solo.
    consoleSelects(kInput5);
    auto normal = [&] { return shownIn(window, "onButton") && !shownIn(window, "onButton_Gray"); };
    EXPECT_TRUE(normal());
    // The grey button needs both values: solo active, and the global in/out value at 0. Setting
    // this input's own total-on value afterwards brings the normal button back although solo is
    // still active.
    fromConsole("kSetupSolo", "kSoloStatus", 0, 1);
    fromConsole("kBackupSolo", "kSoloInOutGlobal", 0, 0);
    EXPECT_TRUE(shownIn(window, "onButton_Gray") && !shownIn(window, "onButton"));
    fromConsole("kSetupSoloChOn", "kSoloChTotalOn", kInput5, 1);
    EXPECT_TRUE(normal());

    // The fader panel can lie dimmed behind a picture of itself.
    window->setFaderPanelEnabled(false);
    QWidget* dimmed = window->findChild<QWidget*>(QStringLiteral("disableShield"));
    ASSERT_NE(dimmed, nullptr);
    EXPECT_TRUE(dimmed->isVisibleTo(window));
    EXPECT_EQ(dimmed->geometry(), child(window, "faderPanel")->geometry());
    EXPECT_FALSE(shownIn(window, "faderPanel"));
    window->setFaderPanelEnabled(true);
    // The picture is removed as a deferred delete, so it can still be found until the deletes are
    // delivered.
    deliverDeletes();
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("disableShield")), nullptr);
    EXPECT_TRUE(shownIn(window, "faderPanel"));

    // The direct-out sources write the console's codes.
    auto* direct = child<CPopup>(window, "sourcePopup_2");
    EXPECT_EQ(direct->entryCount(), 49);
    choose(direct, QStringLiteral("2TD1L"));
    // The codes 105 and 111 lie beyond the 49 entries of the list, so they cannot be entry
    // positions.
    EXPECT_EQ(cell("kDirectOut", "kDirectOutIndex", kInput5), 105);
    choose(direct, QStringLiteral("OMNI9"));
    EXPECT_EQ(cell("kDirectOut", "kDirectOutIndex", kInput5), 111);
}

// The flag of getName and setName picks the name: true is the short one and false the long one,
// which is what the field edits.
TEST_F(SelectedChannelTest, TheNameFieldEditsTheLongName)
{
    SelectedChannel* window = openFromMenu();
    consoleSelects(kInput5);
    auto* field = child<CNameEditor>(window, "customname_display");
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("Kick In"));
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    // The comparison ignores spaces around the stored name and looks at the text alone.
    EXPECT_EQ(window->nameObserver()->getName(false).trimmed(), QStringLiteral("Kick In"));
    EXPECT_FALSE(field->hasFocus());

    // Escape brings the stored name back; a short name never reaches the field.
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("xx"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), QStringLiteral("Kick In"));
    // The short name is changed while the field shows the long one, and the field has to stay as
    // it is.
    window->nameObserver()->setName(true, QStringLiteral("KICK"));
    settle();
    EXPECT_EQ(field->text(), QStringLiteral("Kick In"));
}

} // namespace
