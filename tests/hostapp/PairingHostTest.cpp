// Pairing two channels the way a user does it, in the stand-in host with the editor's page and the
// console emulator: the console's SEL key brings the channel into the Selected Channel window,
// whose pair key opens the Pair dialog, and one of its three choices pairs the channels. Each pair
// kind a window offers the dialog for (inputs, AUX, buses; the stereo channel's view has no pair
// key, and the console has no matrices), on channels whose settings were first made to differ at
// the console's surface: after each pairing the editor's whole memory (as its project holds it)
// equals the console's, and Re-Synchronize... from the console at the end changes nothing in the
// editor. The memory API's own tests pair the stereo channels too.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/LinkRest.h"
#include "tests/support/MenuItems.h"
#include "tests/support/SyncCoverage.h"

#include "emulator/CConsoleEmulator.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/SessionStream.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CAppServer.h"

#include <QDataStream>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The host's project file: its header, the session's length, then the editor's session.
constexpr int kProjectHeaderBytes = 8 + 38 + 4;

struct Pairing
{
    const char* what;
    int strip;           // the channel selected, whose pair key is clicked
    const char* choice;  // the dialog's button
    uint32_t fader;      // the kind's fader element
    uint32_t channels[2]; // the pair's two channels of that element
};

// Every pair kind a window pairs, with each of the dialog's three choices, on settings set apart.
const Pairing kPairings[] = {
    {"CH1 -> CH2", 0, "CH1 -> CH2", kInputFader, {0, 1}},
    {"CH6 -> CH5", 5, "CH6 -> CH5", kInputFader, {4, 5}},
    {"CH15 and CH16 reset", 14, "Reset Both", kInputFader, {14, 15}},
    {"AUX1 -> AUX2", 48, "AUX1 -> AUX2", kAUXFader, {0, 1}},
    {"AUX4 -> AUX3", 51, "AUX4 -> AUX3", kAUXFader, {2, 3}},
    {"AUX5 and AUX6 reset", 52, "Reset Both", kAUXFader, {4, 5}},
    {"BUS1 -> BUS2", 56, "BUS1 -> BUS2", kBusFader, {0, 1}},
    {"BUS4 -> BUS3", 59, "BUS4 -> BUS3", kBusFader, {2, 3}},
    {"BUS7 and BUS8 reset", 62, "Reset Both", kBusFader, {6, 7}},
};

uint32_t pairElementOf(uint32_t fader)
{
    return fader == kInputFader ? kInputPair : fader == kAUXFader ? kAUXPair : kBusPair;
}

class PairingHost : public HostWindowTest
{
protected:
    // The editor's memory as its saved project holds it, at the cells given.
    std::vector<int32_t> editorCells(const char* name, const std::vector<SyncCell>& cells)
    {
        std::vector<int32_t> values;
        if (host->saveProject(path(name)) != S_OK) {
            ADD_FAILURE() << "the project was not saved";
            return values;
        }
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "the project cannot be read";
            return values;
        }
        const QByteArray session = file.readAll().mid(kProjectHeaderBytes);
        CAppServer::Instance();
        {
            std::unique_ptr<TMemAPI> reader(createMemAPI(nullptr));
            QDataStream in(session);
            pinSessionStreamVersion(in);
            EXPECT_EQ(reader->readDocument(in, TMemAPIBasic::kDocumentProject), S_OK);
            std::lock_guard lock(*reader);
            for (const SyncCell& cell : cells)
                values.push_back(reader->memory()
                                     ->element(uint32_t(cell.element))
                                     ->getValue(uint32_t(cell.channel), uint32_t(cell.param)));
        }
        CAppServer::release();
        return values;
    }
    // The console's memory at the cells given.
    std::vector<int32_t> consoleCells(const std::vector<SyncCell>& cells)
    {
        std::vector<int32_t> values;
        host->emulator().withMemory([&](CMixerMemory& memory) {
            for (const SyncCell& cell : cells)
                values.push_back(
                    memory.element(uint32_t(cell.element))->getValue(uint32_t(cell.channel), uint32_t(cell.param)));
        });
        return values;
    }
    // The cells a whole synchronisation carries, outside the backup region, named where the two
    // lists of values differ.
    static std::vector<std::string> apart(const std::vector<SyncCell>& cells, const std::vector<int32_t>& mine,
                                          const std::vector<int32_t>& theirs)
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < cells.size() && i < mine.size() && i < theirs.size(); ++i) {
            if (mine[i] != theirs[i])
                out.push_back(std::to_string(cells[i].element) + "/" + std::to_string(cells[i].param) + "/"
                              + std::to_string(cells[i].channel) + ": " + std::to_string(mine[i]) + " / "
                              + std::to_string(theirs[i]));
        }
        if (mine.size() != theirs.size())
            out.push_back("not every cell was read");
        return out;
    }
    // Nothing on its way at either end: the console's wire is empty, the host's MIDI thread has
    // handed every message to the console and to the editor, whose decoder stores each as it
    // comes, and the console took no more, for a run of polls (the GUI thread's posted work runs
    // between them, as it may send more). The editor's own change dispatcher is inside the
    // plug-in, out of reach here. The meters the editor's windows keep asked for flow all along:
    // only their messages on the wire count.
    void untilTheLinkRests()
    {
        CConsoleEmulator& console = host->emulator();
        EXPECT_TRUE(::untilTheLinkRests(
            [&] { return console.wireEmpty() && host->services()->waitForIdle(std::chrono::milliseconds(0)); },
            [&] { return console.receivedCount(); }));
    }
    // The two channels set apart at the console's surface: faders, EQ low gains, pans or balances,
    // and for inputs an AUX send, for AUX buses the sends of input 3 to them.
    void setApartAtTheConsole(const Pairing& p)
    {
        CConsoleEmulator& console = host->emulator();
        const uint32_t spread = p.fader == kInputFader ? kInputChannelPan
            : p.fader == kAUXFader                     ? kAUXBalance
                                                       : kBusBalance;
        const uint32_t eq = p.fader == kInputFader ? kInputEQ : p.fader == kAUXFader ? kAUXEQ : kBusEQ;
        const int32_t values[2][3] = {{612, 20, 9}, {150, -17, 30}};
        for (int i = 0; i < 2; ++i) {
            const uint32_t channel = p.channels[i];
            console.setValueAtConsole(p.fader, FaderParam::kFader, channel, values[i][0]);
            console.setValueAtConsole(spread, 0, channel, values[i][1]);
            console.setValueAtConsole(eq, EqParam::kEQLowG, channel, values[i][2]);
            if (p.fader == kInputFader)
                console.setValueAtConsole(kInputAUX, AuxSendParam::kLevel, channel, values[i][0] - 100);
            else if (p.fader == kAUXFader)
                console.setValueAtConsole(kInputAUX, AuxSendParam::kPerAux * channel + AuxSendParam::kLevel, 2,
                                          values[i][0] + 50);
        }
    }
    // The console's SEL key on the strip: the Selected Channel shows it at once, its panels follow
    // a moment later. Its report leaves after those of the settings set apart before it, and the
    // editor takes them in order: once the channel shows, it holds them all.
    bool select(int strip, const QString& name)
    {
        host->emulator().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, strip);
        return processUntil([&] { return channelShown() == name; });
    }
    QString channelShown() const
    {
        const QList<QWidget*> views = windowsOf(area, "SelectedChannel");
        auto* popup = views.isEmpty() ? nullptr : views.first()->findChild<QPushButton*>(QStringLiteral("cPopup7"));
        return popup ? popup->text() : QString();
    }
    // The Selected Channel's pair key that shows.
    QWidget* pairKey() const
    {
        const QList<QWidget*> views = windowsOf(area, "SelectedChannel");
        if (views.isEmpty())
            return nullptr;
        for (const char* name : {"sc_pair_item", "sc_pair_item01"}) {
            if (QWidget* key = views.first()->findChild<QWidget*>(QString::fromLatin1(name)); key && key->isVisible())
                return key;
        }
        return nullptr;
    }
    // The pair key clicked and the dialog answered: the console has both pair flags then.
    void pairThroughTheDialog(const Pairing& p)
    {
        QWidget* key = pairKey();
        ASSERT_NE(key, nullptr);
        ShownDialogs dialogs;
        dialogs.pairings = {QString::fromLatin1(p.choice)};
        const uint32_t element = pairElementOf(p.fader);
        QTest::mouseClick(key, Qt::LeftButton);
        ASSERT_TRUE(processUntil([&] {
            return host->emulator().value(element, PairParam::kPair, p.channels[0]) == 1
                && host->emulator().value(element, PairParam::kPair, p.channels[1]) == 1;
        })) << "shown: " << dialogs.shown.join(QLatin1Char('|')).toStdString() << "; choices "
            << dialogs.pairingChoices.join(QLatin1Char(' ')).toStdString();
        untilTheLinkRests();
    }

    QMdiArea* area = nullptr;
};

} // namespace

TEST_F(PairingHost, ThePairDialogsChoicesLeaveBothEndsEqualOnEveryPairKind)
{
    area = startHostWindow();
    ASSERT_NE(area, nullptr);
    QAction* selected = menuItem(window->menuBar(), QStringLiteral("&Windows"), QStringLiteral("Selected Channel"),
                                 QStringLiteral("Main View"));
    ASSERT_NE(selected, nullptr);
    selected->trigger();
    ASSERT_TRUE(processUntil([&] { return !channelShown().isEmpty(); }));
    // A channel no case pairs: each case's SEL key then changes the channel shown.
    ASSERT_TRUE(select(31, QStringLiteral("CH32"))) << channelShown().toStdString();
    std::vector<SyncCell> cells;
    host->emulator().withMemory([&](CMixerMemory& memory) {
        for (const SyncCell& cell : synchronisedCells(memory)) {
            if (memory.element(uint32_t(cell.element))->region() != kRegionBackup)
                cells.push_back(cell);
        }
    });

    for (const Pairing& p : kPairings) {
        SCOPED_TRACE(p.what);
        setApartAtTheConsole(p);
        const QString name = QString::fromLatin1(p.what).section(QLatin1Char(' '), 0, 0);
        ASSERT_TRUE(select(p.strip, name)) << channelShown().toStdString();
        ASSERT_NO_FATAL_FAILURE(pairThroughTheDialog(p));
        const std::vector<std::string> differ = apart(cells, editorCells("paired.krproj", cells), consoleCells(cells));
        EXPECT_TRUE(differ.empty()) << differ.size() << " apart: " << ::testing::PrintToString(differ);
    }
    // Re-Synchronize... from the console brings nothing the editor did not hold.
    const std::vector<int32_t> before = editorCells("before.krproj", cells);
    QAction* resync =
        menuItem(window->menuBar(), QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize..."));
    ASSERT_NE(resync, nullptr);
    emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
    ASSERT_TRUE(resync->isEnabled());
    const int requests = host->emulator().bulkRequestCount('S');
    {
        ShownDialogs dialogs;
        dialogs.directions = {QStringLiteral("Console -> PC")};
        dialogs.allLibraries = false;
        dialogs.buttons = {QStringLiteral("OK")};
        resync->trigger();
        // It ends without a word when it went through.
        EXPECT_TRUE(dialogs.boxes().isEmpty()) << dialogs.boxes().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_GT(host->emulator().bulkRequestCount('S'), requests) << "the memory was received";
    const std::vector<int32_t> after = editorCells("after.krproj", cells);
    const std::vector<std::string> changed = apart(cells, before, after);
    EXPECT_TRUE(changed.empty()) << changed.size() << " changed: " << ::testing::PrintToString(changed);
    const std::vector<std::string> differ = apart(cells, after, consoleCells(cells));
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    EXPECT_EQ(host->emulator().ignoredCount(), 0);
}
