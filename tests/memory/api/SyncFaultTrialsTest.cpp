// One value damaged or lost on the wire in the parameter messages of the tables at either end of
// a whole synchronisation, against the console emulator: each trial is a whole transfer, so these
// take minutes under a sanitizer and run apart from the other synchronisation tests.

#include "SyncFixture.h"

#include "emulator/CConsoleEmulator.h"
#include "memory/api/link/SyncParameterTable.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A damaged message costs a whole transfer: every stride-th message of a table is damaged, and
// KR_SYNC_FAULT_STRIDE=1 damages every one (a soak).
int faultStride()
{
    const QByteArray stride = qgetenv("KR_SYNC_FAULT_STRIDE");
    return stride.isEmpty() ? 5 : std::max(1, stride.toInt());
}

// How an entry addresses its cells: one cell, a run of channels, a run of parameters.
enum class EntryShape { OneCell, Channels, Parameters };

EntryShape shapeOf(const TSyncTableEntry& entry)
{
    if (entry.param < 0)
        return EntryShape::Parameters;
    return entry.channel < 0 ? EntryShape::Channels : EntryShape::OneCell;
}

// The console's messages under each label of a transfer's progress, from the label's first
// report to the first report of another label (or the transfer's end): a fault asked for at the
// label's first report lands on them in this order. Fed by the progress hook on the transfer's
// thread; read once the transfer has returned.
class SentUnderLabels
{
public:
    explicit SentUnderLabels(CConsoleEmulator& console) : m_console(console) {}

    void onUpdate(const QString& label)
    {
        if (label == m_label)
            return;
        close();
        m_label = label;
        m_first = m_console.sentCount();
    }
    // After the transfer: closes the last label's messages.
    void close()
    {
        if (m_label.isEmpty() || m_sent.contains(m_label))
            return;
        std::vector<std::vector<uint8_t>>& sent = m_sent[m_label];
        sent = m_console.sentSince(m_first);
        m_cut = m_cut || int(sent.size()) != m_console.sentCount() - m_first;
    }
    // The messages under a label's first showing.
    std::vector<std::vector<uint8_t>> sent(const QString& label) const
    {
        const auto it = m_sent.find(label);
        return it == m_sent.end() ? std::vector<std::vector<uint8_t>>{} : it->second;
    }
    // Whether a label's messages were more than the console keeps.
    bool cut() const { return m_cut; }

private:
    CConsoleEmulator& m_console;
    QString m_label;
    int m_first = 0;
    bool m_cut = false;
    std::map<QString, std::vector<std::vector<uint8_t>>> m_sent;
};

// For each message, the entry of the table it answers: the one whose cells it carries, as the
// entry's request names them. -1 for any other (a report of the console's rules).
std::vector<int> entriesAnswered(std::span<const TSyncTableEntry> entries,
                                 const std::vector<std::vector<uint8_t>>& sent, int device)
{
    std::vector<int> out;
    for (const std::vector<uint8_t>& message : sent) {
        const NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(message.data(), int(message.size()), device);
        const auto* change = std::get_if<NS_Sysex::ParameterChange>(&parsed);
        int answered = -1;
        for (size_t i = 0; change && answered < 0 && i < entries.size(); ++i) {
            const TSyncTableEntry& entry = entries[i];
            NS_Sysex::WireCell cell;
            if (NS_Sysex::wireCellOf(entry.element, entry.param < 0 ? NS_Sysex::kAllParameters : entry.param,
                                     entry.channel < 0 ? NS_Sysex::kAllChannels : entry.channel, cell)
                && cell == change->cell)
                answered = int(i);
        }
        out.push_back(answered);
    }
    return out;
}

// The messages of a table a trial damages, of those a clean transfer showed under its label
// (`answered`: the entry each answers, see entriesAnswered) up to the table's last answer (the
// next step may send before its label shows): the first and every stride-th after it, the last,
// the first answer of the table's last entry (where its first ask ends), the first answer of an
// entry of each shape and every answer of an entry that moves in part or whole.
std::vector<int> damagedMessages(std::span<const TSyncTableEntry> entries, const std::vector<int>& answered, int stride)
{
    const auto endOfFirstAsk = std::find(answered.begin(), answered.end(), int(entries.size()) - 1);
    const auto lastAnswer = std::find_if(answered.rbegin(), answered.rend(), [](int entry) { return entry >= 0; });
    const int messages = int(answered.rend() - lastAnswer);
    std::vector<int> out;
    std::set<EntryShape> shapes;
    for (int message = 0; message < messages; ++message) {
        const int entry = answered[size_t(message)];
        const TSyncTableEntry* answers = entry >= 0 ? &entries[size_t(entry)] : nullptr;
        bool chosen = message % stride == 0 || message == messages - 1 || answered.begin() + message == endOfFirstAsk;
        if (answers) {
            chosen = shapes.insert(shapeOf(*answers)).second || chosen;
            chosen = chosen || answers->moving != 0;
        }
        if (chosen)
            out.push_back(message);
    }
    return out;
}

} // namespace

// The console held an input solo and a bus put aside by it; the editor, offline meanwhile, soloed
// AUX 1 and an input of its own. The console's rules rewrite the solo state as the transmit's
// setup memory and epilogue arrive, and the editor learns the outcome only from the console's
// messages after them, which carry no checksum: one of them lost or damaged on the wire still
// leaves both ends equal, and the transmit succeeds.
TEST_F(Synchronisation, ATransmitWhoseSoloReportIsLostOrDamagedEndsWithBothEndsEqual)
{
    using namespace SoloOnParam;
    struct Case
    {
        const char* what;
        int after; // the console's messages of the epilogue let through first
        bool drop;
    };
    const Case kCases[] = {
        {"the first report after the setup memory dropped", 0, true},
        {"the first report after the setup memory damaged", 0, false},
        {"the second report damaged", 1, false},
        {"the answer of the channels' solo keys damaged", 2, false},
        {"the answer of the channels' solo safes damaged", 3, false},
        {"the answer of the masters' solo keys damaged", 4, false},
        {"the answer of the group masters' backups damaged", 8, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        api->setOnline(false);
        ASSERT_EQ(console().setValueAtConsole(kSetupSoloMasterOn, kOn, 3, 1), kStatusOk);
        ASSERT_EQ(console().setValueAtConsole(kSetupSoloChOn, kOn, 46, 1), kStatusOk);
        const uint32_t flags = TMemAPIBasic::allCellFlags();
        ASSERT_EQ(api->setValue(kSetupSoloMasterOn, kOn, int(kAuxMasterChannel), 1, flags, 1), 0);
        ASSERT_EQ(api->setValue(kSetupSoloChOn, kOn, 21, 1, flags, 1), 0);
        ASSERT_TRUE(waitFor([&] { return services->waitForIdle(0ms); }));
        api->setOnline(true);
        std::atomic<bool> armed{false};
        progress.onUpdate = [&](int, int, const QString& label) {
            if (label != "Configuring console: Epilogue" || armed.exchange(true))
                return;
            // Faults that leave a message whole pass the first ones by.
            console().corruptNext(c.after, 1 << 20, 1);
            if (c.drop)
                console().dropNext(1);
            else
                console().corruptNext(1, -2, 1);
        };
        const int result = transmit();
        progress.onUpdate = nullptr;
        settle();
        EXPECT_TRUE(armed);
        // One fault a row: two agreeing answers always come after it.
        EXPECT_EQ(result, kTransferOk);
        const std::vector<std::string> differ = carriedDifferences();
        EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
        // The next case starts from equal memories.
        if (result != kTransferOk || !differ.empty())
            ASSERT_EQ(transmit(), kTransferOk);
    }
}

// The tables at either end of a transfer are parameter messages, which carry no checksum. One
// value byte damaged in one of the console's messages of a table, in a receive and in a transmit:
// the transfer either ends with every cell it carries and every cell of the tables equal at both
// ends, or fails. A trial is a whole transfer, so not every message is damaged: see
// damagedMessages, which chooses from the messages a clean transfer shows. The values the
// console moves on its own are asked twice as well: a damaged one is told only by its range, or
// by the second answer taken in its place.
TEST_F(Synchronisation, ADamagedTableAnswerNeverEndsInASuccessWithACellApart)
{
    struct Table
    {
        const char* what;
        bool receive;
        const char* label;
        std::span<const TSyncTableEntry> entries;
    };
    const std::span<const TSyncTableEntry> prologue(kPrologueTable);
    const std::span<const TSyncTableEntry> epilogue(kEpilogueTable);
    // A transmit's epilogue is sent, then asked for: the reports of the rules its sends set off
    // come first.
    const Table kTables[] = {
        {"a receive's prologue", true, "Configuring console: Prologue", prologue},
        {"a receive's epilogue", true, "Configuring console: Epilogue", epilogue},
        {"a transmit's prologue", false, "Configuring console: Prologue", prologue},
        {"a transmit's epilogue", false, "Configuring console: Epilogue", epilogue},
    };
    // A transfer whose console messages are kept by label.
    const auto runKeeping = [&](bool receiving, SentUnderLabels& sent,
                                const std::function<void(const QString&)>& then) {
        progress.onUpdate = [&](int, int, const QString& label) {
            sent.onUpdate(label);
            if (then)
                then(label);
        };
        const int result = receiving ? receive() : transmit();
        progress.onUpdate = nullptr;
        sent.close();
        return result;
    };
    // Every cell of the two tables that differs between the editor and the console, beside the
    // carried ones.
    const auto apart = [&] {
        std::vector<std::string> out = carriedDifferences();
        for (const auto table : {prologue, epilogue}) {
            for (const TSyncTableEntry& entry : table) {
                const int params = entry.param < 0 ? api->parameterCount(entry.element) : 1;
                const int channels = entry.channel < 0 ? api->channelCount(entry.element) : 1;
                for (int p = std::max<int>(entry.param, 0); p < std::max<int>(entry.param, 0) + params; ++p) {
                    for (int c = std::max<int>(entry.channel, 0); c < std::max<int>(entry.channel, 0) + channels; ++c) {
                        const int32_t mine = api->getRawValue(entry.element, p, c);
                        const int32_t theirs = console().value(uint32_t(entry.element), uint32_t(p), uint32_t(c));
                        if (mine != theirs)
                            out.push_back(cellName(uint32_t(entry.element), uint32_t(p), uint32_t(c)) + ": "
                                          + std::to_string(mine) + " / " + std::to_string(theirs));
                    }
                }
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // What a clean transfer leaves apart (cells each end keeps for itself): no fault's doing; and
    // the console's messages under each label, which the trials damage.
    std::map<bool, std::vector<std::string>> clean;
    std::map<bool, SentUnderLabels> cleanSent;
    for (bool receiving : {true, false}) {
        SentUnderLabels& sent = cleanSent.try_emplace(receiving, console()).first->second;
        ASSERT_EQ(runKeeping(receiving, sent, {}), kTransferOk);
        ASSERT_FALSE(sent.cut()) << "a table's messages are more than the console keeps";
        settle();
        clean[receiving] = apart();
    }
    const int device = console().deviceNumber();
    int trials = 0;
    int failed = 0;
    int successesApart = 0;
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.what);
        const QString label = QLatin1String(t.label);
        // The entry each of the table's messages answered in the clean transfer. The choice
        // covers the table's end and the entries that move on their own: they must be answered.
        const std::vector<int> answered = entriesAnswered(t.entries, cleanSent.at(t.receive).sent(label), device);
        EXPECT_NE(std::find(answered.begin(), answered.end(), int(t.entries.size()) - 1), answered.end())
            << "the table's last entry is not answered";
        for (size_t i = 0; i < t.entries.size(); ++i) {
            if (t.entries[i].moving != 0)
                EXPECT_NE(std::find(answered.begin(), answered.end(), int(i)), answered.end()) << "entry " << i;
        }
        int tableTrials = 0;
        int tableApart = 0;
        for (const int message : damagedMessages(t.entries, answered, faultStride())) {
            SCOPED_TRACE(message);
            std::atomic<bool> armed{false};
            SentUnderLabels sent(console());
            const int result = runKeeping(t.receive, sent, [&](const QString& now) {
                if (now != label || armed.exchange(true))
                    return;
                // Faults that leave a message whole pass the first ones by; the last byte before
                // F7 is the low byte of the message's last value.
                console().corruptNext(message, 1 << 20, 1);
                console().corruptNext(1, -2, 1);
            });
            // The message damaged is the one chosen: the same entry's answer as in the clean
            // transfer (the console keeps its messages whole).
            const std::vector<int> now = entriesAnswered(t.entries, sent.sent(label), device);
            ASSERT_GT(now.size(), size_t(message));
            EXPECT_EQ(now[size_t(message)], answered[size_t(message)]);
            settle();
            ++trials;
            ++tableTrials;
            EXPECT_TRUE(armed);
            const std::vector<std::string> differ = apart();
            std::vector<std::string> added;
            std::set_difference(differ.begin(), differ.end(), clean[t.receive].begin(), clean[t.receive].end(),
                                std::back_inserter(added));
            if (result != kTransferOk)
                ++failed;
            if (result == kTransferOk && !added.empty()) {
                ++successesApart;
                ++tableApart;
                ADD_FAILURE() << "a success with cells apart: " << ::testing::PrintToString(added);
            }
            // A failed table read says what happened, not that an answer was refused.
            if (result != kTransferOk)
                EXPECT_NE(result, kTransferRefused);
            // The next trial starts from equal memories and no fault left waiting.
            if (result != kTransferOk || !added.empty()) {
                ASSERT_EQ(t.receive ? receive() : transmit(), kTransferOk);
                settle();
            }
        }
        std::printf("%s: %d trials, %d reported success with a cell apart\n", t.what, tableTrials, tableApart);
        // Each table at each end of each transfer is tried.
        EXPECT_GT(tableTrials, 0);
    }
    std::printf("table fault trials: %d, failed: %d, reported success with a cell apart: %d\n", trials, failed,
                successesApart);
    EXPECT_EQ(successesApart, 0);
}

// A table whose answers for one entry never agree twice in a row fails the transfer where it
// stopped, as values that kept changing, not as an answer refused: the last entry of the prologue
// answered damaged, whole, damaged, whole and damaged again.
TEST_F(Synchronisation, ATableWhoseAnswersNeverAgreeFailsAsValuesThatKeptChanging)
{
    const QString prologue = QStringLiteral("Configuring console: Prologue");
    // The prologue's entries asked, from a clean receive: each asked once, then once again.
    int firstRequest = -1;
    int requests = -1;
    progress.onUpdate = [&](int, int, const QString& label) {
        if (label == prologue && firstRequest < 0)
            firstRequest = console().parameterRequestCount();
        else if (label != prologue && firstRequest >= 0 && requests < 0)
            requests = console().parameterRequestCount() - firstRequest;
    };
    ASSERT_EQ(receive(), kTransferOk);
    ASSERT_GT(requests, 0);
    ASSERT_EQ(requests % 2, 0);
    const int asked = requests / 2;
    std::atomic<bool> armed{false};
    progress.onUpdate = [&](int, int, const QString& label) {
        if (label != prologue || armed.exchange(true))
            return;
        const auto whole = [&](int count) { console().corruptNext(count, 1 << 20, 1); };
        const auto damaged = [&] { console().corruptNext(1, -2, 1); };
        whole(asked - 1);
        damaged();
        whole(asked - 1);
        for (int again = 0; again < 2; ++again) {
            whole(1);
            damaged();
        }
    };
    EXPECT_EQ(receive(), kTransferKeptChanging);
    EXPECT_TRUE(armed);
    EXPECT_EQ(failedStep, prologue);
    progress.onUpdate = nullptr;
    ASSERT_EQ(receive(), kTransferOk);
}

// Values the console moves on its own are judged by their ranges alone; the others must be equal.
TEST(TableAnswers, AreAlikeWhenOnlyTheValuesThatMoveDifferAndStayInRange)
{
    using Values = std::vector<int32_t>;
    struct Case
    {
        const char* what;
        uint32_t moving;
        Values first;
        Values second;
        bool alike;
    };
    const Case kCases[] = {
        {"flags that move, the same", kMovesAlone, {0, 1, 0}, {0, 1, 0}, true},
        {"flags that move, one moved", kMovesAlone, {0, 1, 0}, {1, 1, 0}, true},
        {"a flag that moves, out of its range", kMovesAlone, {0, 1, 0}, {0, 2, 0}, false},
        {"a flag that moves, out of its range in the first", kMovesAlone, {0, -1, 0}, {0, 1, 0}, false},
        {"one value fewer", kMovesAlone, {0, 1, 0}, {0, 1}, false},
        {"the second value moves and differs", 1u << 1, {1, 0, 1}, {1, 1, 1}, true},
        {"a steady value differs", 1u << 1, {1, 0, 1}, {0, 0, 1}, false},
    };
    const auto flagRange = [](size_t, int32_t value) { return value == 0 || value == 1; };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const TSyncTableEntry entry{0, kAllCells, 0, c.moving};
        EXPECT_EQ(answersAlike(entry, c.first, c.second, flagRange), c.alike);
    }
}
