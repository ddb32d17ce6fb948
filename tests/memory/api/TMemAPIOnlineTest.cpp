/*
 * Drives a memory API through a captured wire and a clock that the tests advance by hand, and
 * checks how it judges the link to the console. Text or built messages go in through link.receive,
 * what the API sends is read back with take(), and signal spies or a recording shell show what it
 * announces. Console presence hangs on heartbeats and the user's online choice is kept beside it,
 * so tests that need a console start with a heartbeat. The response waiter tests add a second
 * thread, because sendAndWait blocks while the test thread plays the console and moves the clock.
 */
#include "DecoderTestSupport.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/link/TParamChangeResponeHandler.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <variant>
#include <vector>

namespace {

// Seven bytes once converted from text; the port test at the end of the link tests passes the same
// message with that length.
const char* const kHeartbeat = "F0 mk 10 md 0C 7F F7";

// Gives each test a fresh API, wire and clock, so heartbeats and captured messages never carry
// over from one test to the next.
class Online : public ::testing::Test
{
protected:
    // The cells of the parameter requests sent since the last call.
    std::vector<NS_Sysex::WireCell> requestsSent()
    {
        std::vector<NS_Sysex::WireCell> cells;
        // take() also empties the capture, so a test can call it just to drop messages it does not
        // want to count later.
        for (const Bytes& message : link.wire->take()) {
            // Messages of other kinds are passed over silently, so an empty result proves only
            // that no parameter request went out, not that the wire stayed quiet.
            const auto parsed = NS_Sysex::parseSysex(message.data(), int(message.size()), 0);
            if (const auto* request = std::get_if<NS_Sysex::ParameterRequest>(&parsed))
                cells.push_back(request->cell);
        }
        return cells;
    }
    static NS_Sysex::WireCell cellOf(int element, int param)
    {
        // Filled by the same translation that names cells on the wire, so expected cells compare
        // by value with parsed ones.
        NS_Sysex::WireCell cell;
        NS_Sysex::wireCellOf(element, param, 0, cell);
        return cell;
    }

    // Declaration order matters: link is built from the address of services and api refers into
    // link. Members are destroyed in reverse, so the services outlive the API that uses them.
    FakeApiServices services = consoleLinkServices();
    LinkApi link{&services};
    TMemAPI& api = *link.api;
};

TEST_F(Online, ConsoleIsPresentUntilTenSecondsAfterItsLastHeartbeat)
{
    QSignalSpy state(&api, &TMemAPIBasic::onlineStateChanged);
    QSignalSpy beats(&api, &TMemAPIBasic::mixerOnline);
    // The comparison is between vectors, so the order counts too: the automix status is asked
    // before the sampling frequency.
    const std::vector<NS_Sysex::WireCell> entryRequests{cellOf(kAutomixInfo, kAutomixSeqStatus),
                                                        cellOf(kBackupCurrentFs, kCurrentFs)};

    link.receive(kHeartbeat);
    EXPECT_TRUE(api.isConsolePresent());
    ASSERT_EQ(state.count(), 1);
    EXPECT_TRUE(state.takeFirst().at(0).toBool());
    EXPECT_EQ(requestsSent(), entryRequests);
    EXPECT_TRUE(link.automix().consoleOnline);

    // Later heartbeats only restart the watchdog.
    link.clock.advance(6000);
    // The second beat comes at 6000 ms, which moves the end of presence from 10000 to 16000 ms on
    // the test's clock.
    link.receive(kHeartbeat);
    EXPECT_EQ(beats.count(), 2);
    // takeFirst removed the earlier announcement, so zero here means that the second heartbeat
    // announced nothing new.
    EXPECT_EQ(state.count(), 0);
    EXPECT_TRUE(requestsSent().empty());

    // Stops at 15999 ms, one short of the limit. Had the watchdog still counted from the first
    // beat, presence would have ended 4000 ms into this step.
    link.clock.advance(9999);
    EXPECT_TRUE(api.isConsolePresent());
    link.clock.advance(1);
    EXPECT_FALSE(api.isConsolePresent());
    ASSERT_EQ(state.count(), 1);
    EXPECT_FALSE(state.takeFirst().at(0).toBool());
    EXPECT_FALSE(link.automix().consoleOnline);

    // The console is back: announced and asked again.
    link.receive(kHeartbeat);
    ASSERT_EQ(state.count(), 1);
    EXPECT_TRUE(state.takeFirst().at(0).toBool());
    EXPECT_EQ(requestsSent(), entryRequests);
}

// A console that beat and fell silent may come back: nothing is asked of it meanwhile. What stops
// beating for good is another device behind the link, or none: once the user switches the link
// off and on, or it reaches another port object or other ports, it counts as a link that never
// beat, until it beats.
TEST_F(Online, TheHeartbeatHeardCountsFromTheLastChangeOfTheLink)
{
    struct Case
    {
        const char* what;
        // Takes the API and the link as arguments, so the table's lambdas need no captures and can
        // repoint link.wire.
        std::function<void(TMemAPI&, LinkApi&)> change;
    };
    const Case kCases[] = {
        {"offline and online again",
         [](TMemAPI& api, LinkApi&) {
             api.setOnline(false);
             api.setOnline(true);
         }},
        {"another port object",
         [](TMemAPI& api, LinkApi& link) {
             // The wire pointer has to follow the new port: the API destroys the port it replaces,
             // and later captures must read the one now in use.
             link.wire = new CapturePort;
             api.setMidiPort(link.wire);
         }},
        {"other ports", [](TMemAPI& api, LinkApi&) { static_cast<TMIDIReaderRefConInterface&>(api).portsChanged(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each round first brings the link to the state of a console that beat and fell silent, so
        // the false after the change can only come from the change.
        link.receive(kHeartbeat);
        link.clock.advance(10000);
        ASSERT_FALSE(api.isConsolePresent());
        EXPECT_TRUE(api.isHeartbeatStopped());
        c.change(api, link);
        EXPECT_FALSE(api.isHeartbeatStopped());
        // One new beat is enough to undo the reset: after another 10000 ms of silence the
        // heartbeat counts as stopped again.
        link.receive(kHeartbeat);
        link.clock.advance(10000);
        EXPECT_TRUE(api.isHeartbeatStopped()) << "heard again";
    }
    // Heartbeats heard offline count: the console beats.
    api.setOnline(false);
    // The beat falls between going offline and going online. It must still count afterwards, so
    // going online may not forget what was heard since the link was switched off.
    link.receive(kHeartbeat);
    api.setOnline(true);
    link.clock.advance(10000);
    EXPECT_TRUE(api.isHeartbeatStopped());
}

TEST_F(Online, TheUsersChoiceIsAnnouncedWhenItChanges)
{
    link.receive(kHeartbeat);
    // Drops the requests the first heartbeat caused, so that the count at the end covers only
    // those sent on going online again.
    link.wire->take();
    QSignalSpy choice(&api, &TMemAPIBasic::onlineChanged);
    QSignalSpy state(&api, &TMemAPIBasic::onlineStateChanged);
    api.setOnline(false);
    // Repeating the same choice must be silent; both spies below expect a single announcement for
    // the two calls.
    api.setOnline(false);
    ASSERT_EQ(choice.count(), 1);
    EXPECT_FALSE(choice.takeFirst().at(0).toBool());
    ASSERT_EQ(state.count(), 1);
    EXPECT_FALSE(state.takeFirst().at(0).toBool());
    // Heartbeats still keep the console present while offline.
    link.clock.advance(9000);
    // Without this beat the two steps of 9000 ms would add up to 18000 ms of silence, well past
    // the limit of 10000.
    link.receive(kHeartbeat);
    link.clock.advance(9000);
    EXPECT_TRUE(api.isConsolePresent());

    api.toggleOnlineState();
    EXPECT_TRUE(api.isOnline());
    ASSERT_EQ(state.count(), 1);
    EXPECT_TRUE(state.takeFirst().at(0).toBool());
    // Going online with the console already present asks the same number of requests as a
    // console's first heartbeat does.
    EXPECT_EQ(requestsSent().size(), 2u);
}

TEST_F(Online, SysexIntervalTakesZeroToThreeHundredMilliseconds)
{
    EXPECT_EQ(api.sysexInterval(), 200);
    struct Case
    {
        int ms;
        int expected;
    };
    // Values outside the range on either side end at the upper limit: -1 gives 300, not 0. Zero
    // itself is a legal interval and is kept.
    for (const Case& c : {Case{300, 300}, Case{301, 300}, Case{-1, 300}, Case{0, 0}}) {
        SCOPED_TRACE(c.ms);
        api.setSysexInterval(c.ms);
        EXPECT_EQ(api.sysexInterval(), c.expected);
    }
}

TEST_F(Online, WithoutTheConsoleTheSamplingFrequencyFollowsTheWordClock)
{
    struct Case
    {
        int wordClock;
        int frequency;
    };
    // Word clock 7 has to be translated to the 48k code, while 3 and 0 pass through as the
    // frequency. Zero comes last on purpose for the check that follows: it leaves the frequency at
    // 0.
    for (const Case& c : {Case{7, kCurrentFs48k}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.wordClock);
        api.setValue(kSetupDIOParam, kDIOWcMaster, 0, c.wordClock, TMemAPIBasic::allFlagsButTransmit(), 0);
        api.applySyncMode();
        EXPECT_EQ(api.getValue(kBackupCurrentFs, kCurrentFs, 0), c.frequency);
    }
    // With the console there, its own report stands.
    link.receive(kHeartbeat);
    // Word clock 2 would have shown as a frequency of 2 without the console; the 0 left by the
    // last case proves that applySyncMode kept its hands off.
    api.setValue(kSetupDIOParam, kDIOWcMaster, 0, 2, TMemAPIBasic::allFlagsButTransmit(), 0);
    api.applySyncMode();
    EXPECT_EQ(api.getValue(kBackupCurrentFs, kCurrentFs, 0), 0);
    // Counts everything sent in this test. Two messages match the requests a first heartbeat
    // causes, so neither the cell writes nor applySyncMode sent anything.
    EXPECT_EQ(link.wire->take().size(), 2u);
}

TEST_F(Online, ForcedSurroundModeChangeAnnouncesTheCurrentMode)
{
    QSignalSpy mode(&api, &TMemAPIBasic::surroundModeChanged);
    QSignalSpy stereo(&api, &TMemAPIBasic::stereoModeActivated);
    QSignalSpy surround(&api, &TMemAPIBasic::surroundModeActivated);
    api.forceSurroundModeChange();
    api.setSoundMode(kSoundSurround);
    api.forceSurroundModeChange();
    // The first forced call announces stereo, the real change announces surround, and the second
    // forced call announces surround again: three in all, split one to two between the mode's own
    // signals.
    ASSERT_EQ(mode.count(), 3);
    EXPECT_EQ(mode.at(0).at(0).toInt(), kSoundStereo);
    EXPECT_EQ(mode.at(2).at(0).toInt(), kSoundSurround);
    EXPECT_EQ(stereo.count(), 1);
    EXPECT_EQ(surround.count(), 2);
    // A closing memory API announces nothing.
    api.shutdown();
    api.forceSurroundModeChange();
    EXPECT_EQ(mode.count(), 3);
    EXPECT_EQ(surround.count(), 2);
}

// Counts what the console link asks of the editor shell.
class RecordingShell : public IEditorShell
{
public:
    // Keeps the arguments of each call in order, so a test can tell that no editor was opened as
    // well as which one was.
    void openEffectEditor(bool specialOnly, int unit) override { opened.emplace_back(specialOnly, unit); }
    // The API reaches the shell through this call on blink ticks and online announcements alike,
    // so the count covers both.
    void toggleAutomixOnOffState() override { ++retitles; }
    QString windowTitle() const override { return title; }
    void openPatchLibrary(bool input) override { patchLibraries.push_back(input); }
    void openLibraryPage(ELibraryKind) override {}
    void doPairingDialog(int, QWidget*) override {}
    void offerSynchronisation() override {}
    void openSelectedChannelAt(int channel) override { selectedChannels.push_back(channel); }

    std::vector<std::pair<bool, int>> opened;
    std::vector<bool> patchLibraries;
    std::vector<int> selectedChannels;
    int retitles = 0;
    QString title;
};

TEST_F(Online, MessageBoxesAreCaptionedByTheShellOrWithTheModelName)
{
    EXPECT_EQ(api.windowTitle(), QStringLiteral("KR7310"));
    RecordingShell shell;
    api.setEditorShell(&shell);
    // A shell whose title is still empty does not take over the caption; the model name stays
    // until there is text to show.
    EXPECT_EQ(api.windowTitle(), QStringLiteral("KR7310"));
    shell.title = QStringLiteral("Session.prj - Halvex");
    EXPECT_EQ(api.windowTitle(), QStringLiteral("Session.prj - Halvex"));
    // The shell lives on the test's stack and the fixture's API outlives it, so it must be
    // detached before the test returns.
    api.setEditorShell(nullptr);
}

TEST_F(Online, TheFirstHeartbeatStartsTheBlinkAndTheShellRetitlesOnEveryAnnouncement)
{
    RecordingShell shell;
    api.setEditorShell(&shell);
    link.receive(kHeartbeat);
    // Asked for after the first beat; a later call returns the same timer instead of making
    // another, as checked below.
    QTimer* blink = api.startAutomixBlink();
    link.receive(kHeartbeat);
    ASSERT_NE(blink, nullptr);
    EXPECT_TRUE(blink->isActive());
    EXPECT_EQ(blink->interval(), TMemAPIBasic::kBlinkIntervalMs);
    EXPECT_EQ(api.startAutomixBlink(), blink);
    // Two heartbeats but one retitle: only the beat that brought the console into presence was an
    // announcement.
    EXPECT_EQ(shell.retitles, 1);
    // Each tick flips the blink phase and lets the shell retitle.
    EXPECT_FALSE(api.blinkPhase());
    // Emits the timeout directly rather than waiting for it, so the phase flip and the retitle
    // have happened by the time the call returns.
    QMetaObject::invokeMethod(blink, "timeout", Qt::DirectConnection);
    EXPECT_TRUE(api.blinkPhase());
    EXPECT_EQ(shell.retitles, 2);
    // Restarts the count at one, so the loss of the console brings it to 2 and the user's switch
    // to offline to 3.
    shell.retitles = 1;
    link.clock.advance(10000);
    EXPECT_EQ(shell.retitles, 2);
    // An effect recall the library refuses (user slot 100 holds nothing) loads no effect to show.
    link.receive(libraryFunction(NS_Sysex::LibraryFunction{NS_Sysex::kFunctionRecall, kLibraryEffect, 100, 2}));
    EXPECT_TRUE(shell.opened.empty());
    // The console is already gone here, so this retitle comes from the user's choice alone.
    api.setOnline(false);
    EXPECT_EQ(shell.retitles, 3);
    // A closing memory API leaves the shell alone and has no blink timer.
    api.shutdown();
    link.receive(kHeartbeat);
    api.setOnline(true);
    EXPECT_EQ(api.startAutomixBlink(), nullptr);
    EXPECT_EQ(shell.retitles, 3);
    api.setEditorShell(nullptr);
}

// A port object that says when it is destroyed.
class WatchedPort : public CapturePort
{
public:
    // Stores a reference, so the flag must live longer than the port.
    explicit WatchedPort(bool& destroyed) : m_destroyed(destroyed) {}
    ~WatchedPort() override { m_destroyed = true; }

private:
    bool& m_destroyed;
};

TEST_F(Online, ANewPortObjectReplacesAndDestroysTheOldOne)
{
    bool firstGone = false;
    bool secondGone = false;
    auto* first = new WatchedPort(firstGone);
    // This replaces the port link.wire points to, so the fixture's wire must not be used in the
    // rest of this test.
    api.setMidiPort(first);
    // Setting the port already in use must leave it alive; deleting the old port without comparing
    // would destroy the one being set.
    api.setMidiPort(first);
    EXPECT_FALSE(firstGone);
    EXPECT_EQ(api.midiPort(), first);
    api.setMidiPort(new WatchedPort(secondGone));
    EXPECT_TRUE(firstGone);
    // Passing null destroys the current port as well. It has to happen before the test ends, since
    // the port writes to a local flag when it is destroyed.
    api.setMidiPort(nullptr);
    EXPECT_TRUE(secondGone);
    // Without a port object nothing can be sent.
    api.requestCurrentFs();
    // The first argument is the message length, seven bytes here. The temporary byte buffer lives
    // until the end of the full expression, so its pointer is valid for the call.
    EXPECT_FALSE(api.sendMessage(7, bytes("F0 mk 10 md 0C 7F F7").data()));
}

// ---- response waiter

class ResponseWaiter : public Online
{
protected:
    // Sends a request for input fader 6 on a thread of its own and answers how it ended;
    // act runs once the request is out. values, when given, gets the answer's values.
    int requestAndWait(const std::function<void()>& act, std::vector<int32_t>* values = nullptr)
    {
        // Waits for parameter 0 of index 5, the same cell the request below asks for; fader 6 is
        // index 5 because indices count from zero.
        TParamChangeResponeHandler waiter(&api, kInputFader, 0, 5, TParamChangeResponeHandler::kWaitParameterChange);
        std::promise<void> sent;
        // Runs on the sending thread. A promise can be set only once, so a second message would
        // throw while this hook is in place, which is why it is removed before act runs.
        link.wire->onSend = [&](const Bytes&) { sent.set_value(); };
        const NS_Sysex::WireCell cell{1, kInputFader, 0, 5};
        std::array<uint8_t, NS_Sysex::kSysexShortCapacity> request{};
        const int length = NS_Sysex::buildParameterRequest(request.data(), 0, cell);
        // The async policy forces a real thread. A deferred task would not start until get(), and
        // the wait for the sent signal below would never end.
        std::future<int> result = std::async(
            std::launch::async, [&] { return waiter.sendAndWait(request.data(), length, kRequestTimeoutMs); });
        sent.get_future().wait();
        link.wire->onSend = nullptr;
        act();
        // Twenty seconds of real time guard the test run; the request's own timeout runs on the
        // link's clock and passes only when a test advances it.
        if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Advances the clock so that the stuck wait can time out; get() below would otherwise
            // block the test run.
            link.clock.advance(kAutomixRequestTimeoutMs);
            ADD_FAILURE() << "the wait did not end";
        }
        // get() returns only after the worker has finished, so the waiter's values are read with
        // no other thread still filling them.
        const int code = result.get();
        if (values)
            *values = waiter.values();
        return code;
    }
};

TEST_F(ResponseWaiter, EndsWithTheAnswerTheCancelOrTheTimeout)
{
    struct Case
    {
        const char* name;
        std::function<void(LinkApi&)> act;
        int expected;
    };
    const Case kCases[] = {
        {"answered", [](LinkApi& l) { l.receive(parameterChange(kInputFader, 0, 5, {100})); }, kTransferOk},
        {"cancelled", [](LinkApi& l) { l.api->cancelResponseWaiter(kTransferCancelled); }, kTransferCancelled},
        {"timed out", [](LinkApi& l) { l.clock.advance(kRequestTimeoutMs); }, kTransferTimedOut},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so values from an answered wait cannot pass for those of a
        // cancelled one.
        std::vector<int32_t> values;
        EXPECT_EQ(requestAndWait([&] { c.act(link); }, &values), c.expected);
        // Only an answer brings values.
        EXPECT_EQ(values, c.expected == kTransferOk ? std::vector<int32_t>{100} : std::vector<int32_t>{});
    }
    // Another cell's answer does not end a wait.
    EXPECT_EQ(requestAndWait([&] {
                  // The request was for index 5 and this answer is for index 6. Had it ended the
                  // wait, the code would be kTransferOk instead of the timeout that follows.
                  link.receive(parameterChange(kInputFader, 0, 6, {100}));
                  link.clock.advance(kRequestTimeoutMs);
              }),
              kTransferTimedOut);
}

// The waiter keeps the answer's values as the wire carried them: one past the fader's range,
// which the cell does not hold, is the answer's all the same.
TEST_F(ResponseWaiter, KeepsTheAnswersValuesAsTheWireCarriedThem)
{
    // Computed from the element rather than written down, so the test follows a change of range;
    // with a top of 1023 the answer would carry 1024.
    const int32_t pastTheTop = int32_t(api.memory()->element(kInputFader)->maxValueFor(0, 5)) + 1;
    std::vector<int32_t> values;
    EXPECT_EQ(requestAndWait([&] { link.receive(parameterChange(kInputFader, 0, 5, {pastTheTop})); }, &values),
              kTransferOk);
    EXPECT_EQ(values, std::vector<int32_t>{pastTheTop});
    // The cell must differ from what the waiter reports, which shows that the waiter's values are
    // not read back from memory.
    EXPECT_NE(api.getRawValue(kInputFader, 0, 5), pastTheTop);
}

TEST_F(ResponseWaiter, AnAnswerBeforeTheWaitStartsIsNotLost)
{
    // Waits for a whole bulk item instead of one cell, so its answer may arrive as several blocks.
    TParamChangeResponeHandler waiter(&api, 'N', 1, 0, TParamChangeResponeHandler::kWaitBulkItem);
    // The console answers while the request is still being sent.
    link.wire->onSend = [&](const Bytes&) {
        // Called from inside the send, on the worker's thread. The full answer is in before
        // sendAndWait gets to its waiting step, so the waiter has to be listening before it sends.
        for (const Bytes& block : bulkBlocks('N', 1, pattern(40)))
            link.receive(block);
    };
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> request{};
    const int length = NS_Sysex::buildBulkRequest(request.data(), 0, NS_Sysex::BulkRequest{'N', 1});
    std::future<int> result =
        std::async(std::launch::async, [&] { return waiter.sendAndWait(request.data(), length, kRequestTimeoutMs); });
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        link.clock.advance(kRequestTimeoutMs);
        ADD_FAILURE() << "the answer was lost";
    }
    EXPECT_EQ(result.get(), kTransferOk);
    // Cleared only after get(), when the worker can no longer be inside the hook.
    link.wire->onSend = nullptr;
    // The answer also has to land in the API's own memory, not just end the wait.
    EXPECT_EQ(api.pluginCardData(1), pattern(40));
}

// ---- senders

TEST_F(Online, LibraryFunctionsCarryTheTitleProtectionAndLinksTheLibraryHolds)
{
    FakeAutomixLibrary& automix = link.automix();
    // Padded with six spaces to sixteen characters, all of which appear in the expected message.
    automix.titles[3] = "Take Three      ";
    automix.protect[3] = true;
    // Links travel as two seven-bit halves: 200 is 1 * 128 + 72 and goes out as 01 48, while 17
    // goes out as 00 11.
    link.scenes().inLinks[7] = 200;
    link.scenes().outLinks[7] = 17;

    api.sendLibraryFunction(kLibraryAutomix, 0, 0, 3, NS_Sysex::kFunctionTitle);
    api.sendLibraryFunction(kLibraryAutomix, 0, 0, 3, NS_Sysex::kFunctionProtect);
    api.sendLibraryFunction(kLibraryScene, 0, 0, 7, NS_Sysex::kFunctionPatchLink);
    api.sendLibraryFunction(kLibraryGate, 0, 5, 7, NS_Sysex::kFunctionRecall);
    api.sendLibraryFunction(kLibraryChannel, 2, 5, 4, NS_Sysex::kFunctionStore);
    // No protect function names the gate library: nothing goes out.
    api.sendLibraryFunction(kLibraryGate, 0, 0, 7, NS_Sysex::kFunctionProtect);
    // Six calls give five messages. The item number is not always sent as passed: scene 7 goes out
    // as 6 and channel 4 as 3, but automix 3 and gate 7 stay as they are.
    EXPECT_EQ(link.wire->takeHex(),
              (std::vector<std::string>{
                  hex(bytes("F0 mk 10 md 7F 10 4B 00 03 54 61 6B 65 20 54 68 72 65 65 20 20 20 20 20 20 F7")),
                  hex(bytes("F0 mk 10 md 7F 14 0B 00 03 00 01 F7")),
                  hex(bytes("F0 mk 10 md 7F 14 20 00 06 01 48 00 11 F7")),
                  hex(bytes("F0 mk 10 md 7F 10 02 00 07 00 05 F7")),
                  hex(bytes("F0 mk 10 md 7F 10 26 00 03 02 05 F7")),
              }));
}

TEST_F(Online, OrderTablesGoOutPacked)
{
    FakeAutomixLibrary& automix = link.automix();
    // Starting at 0x80 sets the top bit, which a sysex data byte may not carry, so the table
    // cannot go out as plain bytes.
    for (size_t i = 0; i < automix.order.size(); ++i)
        automix.order[i] = uint8_t(0x80 + i);
    api.sendCurrentData(kLibraryAutomix);
    // The gate library has no order table to send, so the single message expected below belongs to
    // the automix library.
    api.sendCurrentData(kLibraryGate);
    const std::vector<Bytes> sent = link.wire->take();
    ASSERT_EQ(sent.size(), 1u);
    // The expected bytes come from the shared builder, so this pins down which table is sent and
    // under which kind, not the packing itself.
    Bytes expected(size_t(NS_Sysex::orderTableMessageLength(int(automix.order.size()))));
    NS_Sysex::buildOrderTable(expected.data(), 0, NS_Sysex::kOrderTableAutomix, automix.order.data(),
                              int(automix.order.size()));
    EXPECT_EQ(sent[0], expected);
}

} // namespace
