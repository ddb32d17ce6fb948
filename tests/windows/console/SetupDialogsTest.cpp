// System Setup and Console Setup as the user meets them: opened from the File menu of the
// running editor, filled from the session options, the host's MIDI ports and the console's
// memory, answered through the dialog seam, and applied to the options, the port object and the
// console cells.

#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/memory/api/LinkTestSupport.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ShellRig.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/api/link/TInputOutput.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageServer.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "shell/SetupDialogs.h"
#include "shell/TEditorMenus.h"
#include "windows/console/SystemSetup.h"
#include "windows/console/consoleSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Opens the two setup dialogs through the File menu and compares what they show and store with the
// session options, the MIDI port object and the console memory. A test seeds that state first,
// then hands pickFileMenu a callback that runs against the open dialog and returns its result, and
// checks the state again once the menu action has returned. The System Setup tests build a host
// with useHost, which has to come before idOf because the ids are looked up in the latest host.
// The Console Setup tests extend the same fixture but swap in a recording port, so that they can
// count the messages an OK sends.
struct THostPort
{
    UINT64 handle;
    const char* name;
};

// Builds the rig once per test: the dialog runner is set and the setup dialogs joined to the shell
// before the menus are built and an item can be picked. Dialogs therefore reach the test's
// callback instead of waiting for a person.
class SetupDialogsTest : public ::testing::Test, protected ShellRig
{
protected:
    SetupDialogsTest()
    {
        // Paired with CImageServer::release() at the end of the destructor; keep the two together
        // when changing either.
        CImageServer::Instance();
        api->setDialogRunner(&dialogs);
        joinSetupDialogs(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
    }
    ~SetupDialogsTest() override
    {
        // The order matters. The menus were built on references to the API and the shell, so they
        // go before the shell, and deferred deletes run while the rest still exists. The API
        // belongs to the base class and outlives this class's members, so it must let go of the
        // port, which points at m_editor and the services, before the services are released and
        // m_editor is destroyed.
        menus.reset();
        shell.reset();
        deliverDeletes();
        api->setMidiPort(nullptr);
        for (CMidiServices* services : m_services)
            services->Release();
        CImageServer::release();
    }

    // A host that offers these ports, and the editor's port object on it (nothing selected).
    TInputOutput* useHost(const std::vector<THostPort>& inputs, const std::vector<THostPort>& outputs)
    {
        // Each call makes a new host and a new port object and leaves the earlier hosts in
        // m_services until teardown. A table test can therefore call it once per case without
        // pulling a host from under an older port.
        auto* services = new CMidiServices;
        m_services.push_back(services);
        for (const THostPort& p : inputs)
            services->addPort(kMPDirectionInput, QString::fromUtf8(p.name), std::make_shared<TLoopbackEndpoint>(false),
                              p.handle);
        for (const THostPort& p : outputs)
            services->addPort(kMPDirectionOutput, QString::fromUtf8(p.name),
                              std::make_shared<TLoopbackEndpoint>(false), p.handle);
        m_editor.host = static_cast<IMPPortEnumerator*>(services);
        m_editor.api = api.get();
        auto* port = new TInputOutput(&m_editor, services);
        port->setReader(api.get(), api.get());
        api->setMidiPort(port);
        // From here idOf answers for this host. Ids obtained from an earlier host should not be
        // carried over to the new one.
        hostPorts = services;
        return port;
    }
    // Needs a prior useHost and a handle that was passed to it, because the looked-up port is
    // dereferenced without a check.
    QUuid idOf(UINT64 handle) const { return toQUuid(hostPorts->port(handle)->id); }

    // Picks the File menu item; the dialog it opens meets the answer.
    void pickFileMenu(const char* item, std::function<int(QDialog&)> answer)
    {
        // The answer has to be queued before the trigger, since the dialog opens and is answered
        // inside trigger(). Zero pending answers afterwards shows that a dialog did open and took
        // the callback; without that check, a menu item that does nothing would skip the
        // callback's expectations unnoticed.
        dialogs.setNextAnswer(std::move(answer));
        QAction* action = menuItem(host.menuBar(), QStringLiteral("&File"), QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
    }
    static QStringList items(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out.append(box->itemText(i));
        return out;
    }
    // Reads the options afresh at each call, so inside a dialog callback it gives the stored value
    // and not what the controls show.
    QVariant option(int key) const { return api->sessionOptions().value(key); }

    CAnsweringDialogs dialogs;
    std::unique_ptr<TEditorMenus> menus;
    // Points at the host of the latest useHost call, or null before the first one. The reference
    // to release is the one kept in m_services.
    CMidiServices* hostPorts = nullptr;

private:
    // Handed by address to the port objects that useHost creates, so it has to live as long as the
    // API can reach one of them.
    FakeEditorObject m_editor;
    std::vector<CMidiServices*> m_services;
};

// The text under which the options hold "no port". Ids are stored and compared as text here, so
// both sides go through QUuid::toString().
const QString kNullId = QUuid().toString();

// Runs each case through the same round: build the host, store an input choice, open the dialog,
// compare the lists, accept without touching anything, then compare what was stored. Since the
// user changes nothing, a difference between the stored and the kept columns is the dialog's own
// doing, such as the refreshed name in the last case.
TEST_F(SetupDialogsTest, PortListsOfferTheHostsPortsInItsOrderAndOkStoresTheChoice)
{
    // Freshly generated, so it cannot match a port that the host offers.
    const QUuid gone = QUuid::createUuid();
    struct Case
    {
        const char* what;
        std::vector<THostPort> inputs;
        std::vector<THostPort> outputs;
        // The stored input: none, a port of the host by handle, or a port the host does not have.
        UINT64 storedHandle;
        bool storedGone;
        const char* storedName;
        QStringList inputItems;
        int inputShown;
        QStringList outputItems;
        // What OK stores for the input: the handle's port, the gone id, or the null id; the name.
        UINT64 keptHandle;
        bool keptGone;
        const char* keptName;
    };
    // Row numbers are not handles here: row 0 is Not Assigned, P10 is row 1, and P1 comes only at
    // row 4, after P12.
    const QStringList ports1to12 = {"Not Assigned", "P10", "P11", "P12", "P1", "P2", "P3",
                                    "P4",           "P5",  "P6",  "P7",  "P8", "P9"};
    // The shown index counts list rows, while the stored and kept handles name host ports. In the
    // marker-only case Gamma has handle 3 but sits at row 2, because the second port gets no row.
    // The marker is dropped only for display: the case with Studio in its list still expects the
    // full name with its marker in the options.
    const Case cases[] = {
        {"nothing stored: Not Assigned is chosen; OK stores the null id and no names",
         {{1, "Synth In"}, {2, "Desk In"}}, {{3, "Synth Out"}}, 0, false, "",
         {"Not Assigned", "Synth In", "Desk In"}, 0, {"Not Assigned", "Synth Out"}, 0, false, ""},
        {"the host's indices sort as text: 10 before 1",
         {{1, "P1"}, {2, "P2"}, {3, "P3"}, {4, "P4"}, {5, "P5"}, {6, "P6"}, {7, "P7"}, {8, "P8"}, {9, "P9"},
          {10, "P10"}, {11, "P11"}, {12, "P12"}},
         {}, 0, false, "", ports1to12, 0, {"Not Assigned"}, 0, false, ""},
        {"the input marker is dropped from a name", {{1, "<[Inp]>Studio"}}, {{2, "<[Out]>Studio"}}, 1, false,
         "<[Inp]>Studio", {"Not Assigned", "Studio"}, 1, {"Not Assigned", "Studio"}, 1, false, "<[Inp]>Studio"},
        {"a port with nothing but the marker is skipped, the ports after it are offered",
         {{1, "Alpha"}, {2, "<[Inp]>"}, {3, "Gamma"}}, {}, 3, false, "Gamma", {"Not Assigned", "Alpha", "Gamma"}, 2,
         {"Not Assigned"}, 3, false, "Gamma"},
        {"a stored port the host no longer has stays chosen under its stored name", {{1, "Synth In"}}, {}, 0, true,
         "Old Desk", {"Not Assigned", "Synth In", "N/A - Old Desk"}, 2, {"Not Assigned"}, 0, true, "Old Desk"},
        {"a port the host now names otherwise is found by its id and stored under its new name",
         {{1, "Renamed Desk"}}, {}, 1, false, "Old Desk", {"Not Assigned", "Renamed Desk"}, 1, {"Not Assigned"}, 1,
         false, "Renamed Desk"},
    };
    CGallerySheet sheet(QStringLiteral("windows/console/system-setup-ports"), 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useHost(c.inputs, c.outputs);
        TSessionOptions& options = api->sessionOptions();
        // The gone flag wins over the handle, and handle 0 means nothing stored, which is why the
        // hosts in the table number their ports from 1. This line must follow useHost, as idOf
        // asks the new host.
        const QUuid stored = c.storedGone ? gone : c.storedHandle ? idOf(c.storedHandle) : QUuid();
        options.setValue(kSessionMidiInputPort, stored.toString());
        options.setValue(kSessionMidiInputName, QString::fromUtf8(c.storedName));
        // The options object is shared by all the cases, so the output is reset each time to keep
        // one case's result out of the next.
        options.setValue(kSessionMidiOutputPort, kNullId);
        options.setValue(kSessionMidiOutputName, QString());
        pickFileMenu("System Setup...", [&](QDialog& dialog) {
            auto* setup = qobject_cast<SystemSetup*>(&dialog);
            EXPECT_NE(setup, nullptr);
            // A fatal gtest assertion cannot be used in a callback that returns a value, so the
            // null case is reported with EXPECT and left by hand.
            if (!setup)
                return int(QDialog::Rejected);
            EXPECT_EQ(items(setup->combobox_inp_item), c.inputItems);
            EXPECT_EQ(setup->combobox_inp_item->currentIndex(), c.inputShown);
            EXPECT_EQ(items(setup->combobox_iout_tem), c.outputItems);
            EXPECT_EQ(setup->combobox_iout_tem->currentIndex(), 0);
            // Only the first three cases go into the picture; the later ones are still checked in
            // full.
            if (sheet.count() < 3)
                sheet.add(QString::fromLatin1(c.what).left(40), &dialog);
            // Accepts by return value, without a click on the button. The tests that click a
            // button return dialog.result() instead, so there the dialog's own handling decides.
            return int(QDialog::Accepted);
        });
        const QUuid kept = c.keptGone ? gone : c.keptHandle ? idOf(c.keptHandle) : QUuid();
        EXPECT_EQ(option(kSessionMidiInputPort).toString(), kept.toString());
        EXPECT_EQ(option(kSessionMidiInputName).toString(), QString::fromUtf8(c.keptName));
        EXPECT_EQ(option(kSessionMidiOutputPort).toString(), kNullId);
        EXPECT_EQ(option(kSessionMidiOutputName).toString(), QString());
        // The argument picks the direction: false is the input, true the output. For the gone port
        // this expects the missing id to stay selected, so a selected id alone does not show that
        // the host has the port.
        EXPECT_EQ(api->midiPort()->selectedPort(false), kept);
    }
    sheet.save();
}

TEST_F(SetupDialogsTest, ChoosingAPortOpensItAtTheHostAndNotAssignedClosesIt)
{
    TInputOutput* port = useHost({{1, "Synth In"}, {2, "Desk In"}}, {{3, "Synth Out"}, {4, "Desk Out"}});
    // Takes list rows, not handles, with row 0 being Not Assigned.
    const auto choose = [&](int input, int output) {
        pickFileMenu("System Setup...", [&](QDialog& dialog) {
            auto* setup = qobject_cast<SystemSetup*>(&dialog);
            setup->combobox_inp_item->setCurrentIndex(input);
            setup->combobox_iout_tem->setCurrentIndex(output);
            return int(QDialog::Accepted);
        });
    };
    // Input row 2 is Desk In, handle 2, and output row 1 is Synth Out, handle 3; the ids expected
    // below follow from that.
    choose(2, 1);
    EXPECT_EQ(port->selectedPort(false), idOf(2));
    EXPECT_EQ(port->selectedPort(true), idOf(3));
    EXPECT_TRUE(port->isPortOpen(false) && port->isPortOpen(true));
    // Asks the host as well as the port object, so a port that is merely marked open on the
    // editor's side would not pass.
    EXPECT_TRUE(hostPorts->isPortOpen(2) && hostPorts->isPortOpen(3));
    EXPECT_EQ(option(kSessionMidiInputPort).toString(), idOf(2).toString());
    EXPECT_EQ(option(kSessionMidiInputName).toString(), QStringLiteral("Desk In"));
    EXPECT_EQ(option(kSessionMidiOutputName).toString(), QStringLiteral("Synth Out"));

    // The next opening shows the ports in use; Not Assigned closes the input.
    pickFileMenu("System Setup...", [&](QDialog& dialog) {
        auto* setup = qobject_cast<SystemSetup*>(&dialog);
        EXPECT_EQ(setup->combobox_inp_item->currentText(), QStringLiteral("Desk In"));
        EXPECT_EQ(setup->combobox_iout_tem->currentText(), QStringLiteral("Synth Out"));
        setup->combobox_inp_item->setCurrentIndex(0);
        return int(QDialog::Accepted);
    });
    // Only the input was set to row 0, so it must close at both ends while the output stays open.
    EXPECT_FALSE(port->isPortOpen(false));
    EXPECT_FALSE(hostPorts->isPortOpen(2));
    EXPECT_TRUE(port->isPortOpen(true));
    EXPECT_EQ(option(kSessionMidiInputPort).toString(), kNullId);
    EXPECT_EQ(option(kSessionMidiInputName).toString(), QString());
}

TEST_F(SetupDialogsTest, OptionsLoadIntoTheirControlsAndOkStoresThemWhileCancelChangesNothing)
{
    TInputOutput* port = useHost({{1, "Synth In"}}, {{2, "Synth Out"}});
    // Selects real ports first, so that Cancel has a selection to preserve when the input list is
    // moved to Not Assigned.
    port->setPorts(idOf(1), idOf(2));
    // Keys 2-8 and 11, each with the box that shows it.
    const std::vector<std::pair<int, const char*>> boxes = {
        {kSessionChSelectToConsole, "cs_pc2console"},    {kSessionChSelectFromConsole, "cs_console2pc"},
        {kSessionLayerSelectToConsole, "ls_pc2console"}, {kSessionLayerSelectFromConsole, "ls_console2pc"},
        {kSessionPatchConfirmation, "confirmation_patch"}, {kSessionStoreConfirmation, "confirmation_store"},
        {kSessionRecallConfirmation, "confirmation_recall"}, {kSessionWindowControl, "window_control_from_console"},
    };
    // Used twice: compared as a whole after Cancel, and then as the starting point for the values
    // expected after OK.
    const TSessionOptions::Values before = api->sessionOptions().currentValues();
    ASSERT_TRUE(api->metersEnabled());

    // Defaults: device 0 checks radio "1"; every box shows its key; Cancel after changing all.
    pickFileMenu("System Setup...", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("System Setup"));
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("radio_1"))->isChecked());
        for (const auto& [key, name] : boxes) {
            auto* box = dialog.findChild<QCheckBox*>(QLatin1String(name));
            // The comparison comes before the click, and the option is read while the dialog is
            // open, so it checks the loaded state of each box.
            EXPECT_EQ(box->isChecked(), option(key).toInt() != 0) << name;
            box->click();
        }
        // The meter switch is kept out of the table of keys because its state is read from the
        // API's metersEnabled() and not from a session option.
        auto* meter = dialog.findChild<QCheckBox*>(QStringLiteral("level_meter"));
        EXPECT_TRUE(meter->isChecked());
        meter->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("radio_8"))->click();
        dialog.findChild<QComboBox*>(QStringLiteral("combobox_inp_item"))->setCurrentIndex(0);
        CGallerySheet sheet(QStringLiteral("windows/console/system-setup"));
        sheet.add(QStringLiteral("changed, then cancelled"), &dialog);
        sheet.save();
        // Shown first so that the button is laid out where the simulated click lands.
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buttonCancel")), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(api->sessionOptions().currentValues(), before);
    EXPECT_TRUE(api->metersEnabled());
    EXPECT_EQ(port->selectedPort(false), idOf(1));
    EXPECT_TRUE(port->isPortOpen(false));

    // The same changes with OK: device radio "8" stores 7, each box its key, the meters go off.
    pickFileMenu("System Setup...", [&](QDialog& dialog) {
        // Cancel left the options untouched, so one click per box again inverts the stored value.
        for (const auto& [key, name] : boxes)
            dialog.findChild<QCheckBox*>(QLatin1String(name))->click();
        dialog.findChild<QCheckBox*>(QStringLiteral("level_meter"))->click();
        dialog.findChild<QRadioButton*>(QStringLiteral("radio_8"))->click();
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("buttonOk")), Qt::LeftButton);
        return dialog.result();
    });
    EXPECT_EQ(option(kSessionDeviceNumber), QVariant(7));
    EXPECT_EQ(api->sessionOptions().deviceNumber(), 7);
    // Each box was clicked once, so the expected value is one minus the old one: a 1 becomes 0 and
    // a 0 becomes 1. A key missing from the snapshot takes its old value from a newly built
    // TSessionOptions.
    for (const auto& [key, name] : boxes) {
        // Yes/no options stay integers.
        EXPECT_EQ(option(key), QVariant(before.count(key) ? 1 - before.at(key).toInt()
                                                          : 1 - TSessionOptions([] {}).value(key).toInt()))
            << name;
    }
    EXPECT_FALSE(api->metersEnabled());
    EXPECT_TRUE(api->isModified());
    // The ports stay as they were.
    EXPECT_EQ(port->selectedPort(false), idOf(1));
    EXPECT_EQ(port->selectedPort(true), idOf(2));
}

// ---- Console Setup

class ConsoleSetupTest : public SetupDialogsTest
{
protected:
    ConsoleSetupTest()
    {
        // Takes the place of a host-backed port, so outgoing cell changes can be counted. No host
        // is set up here, so hostPorts stays null and idOf must not be used; calling useHost would
        // also replace this port.
        sent = new RecordingPort;
        api->setMidiPort(sent);
    }

    // The cells that Console Setup edits, used both to seed the memory and to read it back. Short
    // initialisers leave the remaining flags at 0, so {0, 0, {1, 1}} means flags 0 (ALL) and 1
    // (Fader) on and the other six off.
    struct TStored
    {
        int surround = 0;
        int pair = 0;
        std::array<int, consoleSetup::kCopyFlagCount> flags{};
    };
    // Stored as a session or a bulk dump leaves them: raw, past the console's rules (which keep
    // ALL on exactly while no other flag is).
    void store(const TStored& s)
    {
        // Held for the whole seeding. The guard below is declared after the lock and so runs
        // before it is released, which means the memory is marked ready again while still locked.
        std::lock_guard lock(*api);
        CMixerMemory* memory = api->memory();
        memory->setReady(false);
        const auto ready = qScopeGuard([memory] { memory->setReady(true); });
        // Takes the parameter before the channel, as getValue does, while setValueCore wants the
        // channel first; the swap happens here.
        const auto set = [&](int element, int param, int channel, int value) {
            api->memory()->element(uint32_t(element))->setValueCore(uint32_t(channel), uint32_t(param), value, 0);
        };
        set(kSceneSurroundMode, 0, 0, s.surround);
        set(kScenePairMode, 0, 0, s.pair);
        // The flags occupy consecutive channels of one parameter, so flag 3 is at kFirstCopyFlag +
        // 3.
        for (int i = 0; i < consoleSetup::kCopyFlagCount; ++i)
            set(kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + i, s.flags[std::size_t(i)]);
        // Drops anything recorded so far, so a test counts only what the dialog causes.
        sent->clear();
    }
    // A radio button or check box clicked on its indicator.
    static void clickBox(QAbstractButton* button)
    {
        // The default click point is the widget's centre, which can miss the indicator and its
        // text when the button is stretched wide. Six pixels in at half height stays on the
        // indicator.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Reads through the API rather than the raw elements, so the result is the value as held: a
    // pair mode seeded as 2 comes back as 1.
    TStored cells()
    {
        TStored out;
        out.surround = api->getValue(kSceneSurroundMode, 0, 0);
        out.pair = api->getValue(kScenePairMode, 0, 0);
        for (int i = 0; i < consoleSetup::kCopyFlagCount; ++i)
            out.flags[std::size_t(i)] = api->getValue(kSetupPreference, kPreference, consoleSetup::kFirstCopyFlag + i);
        return out;
    }

    RecordingPort* sent = nullptr;
};

TEST_F(ConsoleSetupTest, OkWritesWhatTheUserChangedAndWhatTheDialogCouldNotShowAsStored)
{
    using Flags = std::array<int, consoleSetup::kCopyFlagCount>;
    using Shown = std::array<bool, consoleSetup::kCopyFlagCount>;
    // Describes one round in order: the cells before, the controls on opening, the clicks, the
    // cells after OK and the number of messages.
    struct Case
    {
        const char* what;
        TStored stored;
        int surroundShown;
        bool verticalShown;
        Shown flagsShown;
        // The user's clicks on the check boxes (indices), and a surround radio to click (-1: none).
        std::vector<int> clicks;
        int surroundClick;
        TStored after;
        // Messages sent; -1 where the console's own flag rule decides what else goes along.
        int sent;
    };
    // In the first case flags 0 and 1 are both stored as 1, but only box 0 may show checked. OK
    // without a click then has to turn flag 1 to 0, which is the single message expected. In the
    // case with a box beside ALL, clicking flag 5 must leave flag 5 alone on, and surround radio 2
    // moves the mode from 1 to 2.
    const Case cases[] = {
        {"ALL and Fader stored: ALL shown alone, OK clears Fader", {0, 0, Flags{1, 1}}, 0, false, Shown{true}, {}, -1,
         {0, 0, Flags{1}}, 1},
        {"every flag clear: eight clear boxes, OK sends nothing", {2, 1, Flags{}}, 2, true, Shown{}, {}, -1,
         {2, 1, Flags{}}, 0},
        {"Fader and EQ on: shown as stored, OK with no change sends nothing", {3, 0, Flags{0, 1, 0, 0, 0, 0, 0, 1}}, 3,
         false, Shown{false, true, false, false, false, false, false, true}, {}, -1,
         {3, 0, Flags{0, 1, 0, 0, 0, 0, 0, 1}}, 0},
        {"ALL clicked clears the others", {0, 0, Flags{0, 1, 1}}, 0, false, Shown{false, true, true}, {0}, -1,
         {0, 0, Flags{1}}, -1},
        {"ALL clicked while checked stays checked", {0, 0, Flags{1}}, 0, false, Shown{true}, {0}, -1,
         {0, 0, Flags{1}}, 0},
        {"the last of the seven cleared checks ALL", {0, 0, Flags{0, 0, 0, 1}}, 0, false, Shown{false, false, false, true},
         {3}, -1, {0, 0, Flags{1}}, -1},
        {"a box beside ALL clears it", {1, 0, Flags{1}}, 1, false, Shown{true}, {5}, 2, {2, 0, Flags{0, 0, 0, 0, 0, 1}},
         -1},
        // The pair mode's cell is one bit wide: a 2 is held as 1, vertical, as every window reads it.
        {"a pair mode of 2 is held and shown as vertical", {0, 2, Flags{}}, 0, true, Shown{}, {}, -1,
         {0, 1, Flags{}}, 0},
    };
    CGallerySheet sheet(QStringLiteral("windows/console/console-setup"), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.stored);
        pickFileMenu("Console Setup...", [&](QDialog& dialog) {
            auto* setup = qobject_cast<consoleSetup*>(&dialog);
            EXPECT_NE(setup, nullptr);
            if (!setup)
                return int(QDialog::Rejected);
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Console Setup"));
            EXPECT_EQ(setup->cs_pair_box->title(), QStringLiteral("Pair Mode (1-32)"));
            EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("cs_pair_kr9620")), nullptr);
            // The button ids equal the stored surround values, so the id can be compared with the
            // cell directly.
            EXPECT_EQ(setup->cs_surround_item->checkedId(), c.surroundShown);
            EXPECT_EQ(setup->cs_pair_Ver->isChecked(), c.verticalShown);
            for (int i = 0; i < consoleSetup::kCopyFlagCount; ++i)
                EXPECT_EQ(setup->cs_ch_copy_flags[std::size_t(i)]->isChecked(), c.flagsShown[std::size_t(i)]) << i;
            dialog.show();
            // Clicks come after the checks above because clicking one box can change others, as
            // ALL does.
            for (int i : c.clicks)
                clickBox(setup->cs_ch_copy_flags[std::size_t(i)]);
            if (c.surroundClick >= 0)
                clickBox(setup->cs_radio[std::size_t(c.surroundClick)]);
            if (sheet.count() < 4)
                sheet.add(QString::fromLatin1(c.what).left(40), &dialog);
            QTest::mouseClick(setup->ok_item, Qt::LeftButton);
            return dialog.result();
        });
        const TStored now = cells();
        EXPECT_EQ(now.surround, c.after.surround);
        EXPECT_EQ(now.pair, c.after.pair);
        EXPECT_EQ(now.flags, c.after.flags);
        // The count is skipped for -1, but the cells are compared in every case.
        if (c.sent >= 0)
            EXPECT_EQ(int(sent->sent().size()), c.sent);
    }
    sheet.save();
}

TEST_F(ConsoleSetupTest, ACellTheConsoleChangesWhileTheDialogIsOpenSurvivesOkWhenTheUserLeftItAlone)
{
    store({0, 0, {1}});
    pickFileMenu("Console Setup...", [&](QDialog& dialog) {
        auto* setup = qobject_cast<consoleSetup*>(&dialog);
        // The console goes to 5.1 meanwhile; the user only makes the pairs vertical.
        api->setValueFromConsole(kSceneSurroundMode, 0, 0, 2, TMemAPIBasic::allFlagsButTransmit());
        dialog.show();
        clickBox(setup->cs_pair_Ver);
        QTest::mouseClick(setup->ok_item, Qt::LeftButton);
        return dialog.result();
    });
    // The dialog opened while the mode was 0. Writing back all its controls on OK would return the
    // cell to 0, so a 2 here shows that the untouched control was left out.
    EXPECT_EQ(api->getValue(kSceneSurroundMode, 0, 0), 2);
    EXPECT_EQ(api->getValue(kScenePairMode, 0, 0), 1);
    // The console's change was made without the transmit flag and adds no message, leaving only
    // the pair mode. The count is asserted first because the next line indexes the list.
    ASSERT_EQ(sent->sent().size(), 1u);
    EXPECT_EQ(sent->sent()[0].cell, Cell(kScenePairMode, 0, 0));
}

TEST_F(ConsoleSetupTest, CancelWritesNothing)
{
    store({1, 1, {0, 1}});
    pickFileMenu("Console Setup...", [&](QDialog& dialog) {
        auto* setup = qobject_cast<consoleSetup*>(&dialog);
        dialog.show();
        // Both clicks would alter cells if they were applied: the surround mode from 1 to 3, and
        // ALL, which clears the others, would turn off flag 1. The values checked below are the
        // ones that would show it.
        clickBox(setup->cs_radio[3]);
        clickBox(setup->cs_ch_copy_flags[0]);
        QTest::mouseClick(setup->cancel_item, Qt::LeftButton);
        return dialog.result();
    });
    const TStored now = cells();
    EXPECT_EQ(now.surround, 1);
    EXPECT_EQ(now.flags[1], 1);
    // Matching cells alone would not reveal a value that was written and then put back, so the
    // recorded messages must be empty too.
    EXPECT_TRUE(sent->sent().empty());
}

} // namespace
