#include "ApiTestDoubles.h"

#include "memory/api/document/SessionStream.h"
#include "memory/api/document/TKptRecordContainer.h"
#include "memory/api/link/TBulkDescriptor.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "tests/support/CellWriteWatch.h"
#include "tests/support/ConsoleItems.h"
#include "tests/support/DamagingContainer.h"
#include "tests/support/FakeDocumentDialogs.h"
#include "tests/support/FakeRecordContainer.h"
#include "tests/support/SessionTestSupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Records = std::vector<FakeRecordContainer::Copy>;

// The first record in which two console files differ, or nothing.
std::string firstDifference(const Records& a, const Records& b)
{
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size() || i >= b.size())
            return "record " + std::to_string(i) + " only in one";
        if (a[i] == b[i])
            continue;
        std::string at = "kind " + std::to_string(a[i].kind) + " number " + std::to_string(a[i].number) + " vs kind "
            + std::to_string(b[i].kind) + " number " + std::to_string(b[i].number) + ", lengths "
            + std::to_string(a[i].bytes.size()) + "/" + std::to_string(b[i].bytes.size());
        for (qsizetype j = 0; j < std::min(a[i].bytes.size(), b[i].bytes.size()); ++j) {
            if (a[i].bytes[j] != b[i].bytes[j])
                return at + ", first byte differing " + std::to_string(j);
        }
        return at;
    }
    return {};
}

class SessionDocument : public ::testing::Test
{
protected:
    SessionDocument()
    {
        api.setRecordContainer(&codec);
        api.setDocumentDialogs(&dialogs);
    }

    QByteArray written(int kind)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        EXPECT_EQ(api.writeDocument(out, kind), S_OK);
        return bytes;
    }

    HRESULT read(const QByteArray& bytes, int kind)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        pinSessionStreamVersion(in);
        return api.readDocument(in, kind);
    }

    // Every item a console file holds, as the container was handed it.
    Records consoleItems()
    {
        written(TMemAPIBasic::kDocumentConsoleFile);
        return codec.encoded;
    }

    void populate() { populateEverySlot(api); }

    // The factory's current scene is not quite what recalling it gives (a few 16-bit cells of
    // the scene region go from 0 to 1023), so a round trip starts from a recalled scene.
    void recallOwnScene()
    {
        ASSERT_EQ(read(written(TMemAPIBasic::kDocumentConsoleFile), TMemAPIBasic::kDocumentConsoleFile), S_OK);
    }

    int cell(const char* element, const char* param, int channel)
    {
        ParamAddress address;
        EXPECT_TRUE(resolveParamName(address, element, param));
        return api.getValue(elementIndexOf(address), address.param, channel);
    }

    ApiFixture f;
    TMemAPI& api = *f.api;
    FakeRecordContainer codec;
    FakeDocumentDialogs dialogs;
};

TEST_F(SessionDocument, EditorFileStartsWithItsVersionHeader)
{
    EXPECT_EQ(api.fileFilter(), QStringLiteral("Editor File( *.QZE);;Console File( *.K7X)"));
    const QByteArray bytes = written(TMemAPIBasic::kDocumentEditorFile);
    // A Qt 3.3 string variant.
    EXPECT_EQ(bytes.left(4).toHex(), "00000003");
    QDataStream in(bytes);
    pinSessionStreamVersion(in);
    QVariant header;
    in >> header;
    EXPECT_EQ(header, QVariant(QStringLiteral("Version;1.00;Console;KR7310")));
    EXPECT_EQ(api.documentKindOf(bytes), TMemAPIBasic::kDocumentEditorFile);
    EXPECT_EQ(api.documentKindOf(QByteArray::fromHex("010000000000000801000080")), TMemAPIBasic::kDocumentConsoleFile);
    EXPECT_EQ(api.documentKindOf(QByteArray::fromHex("010000000000000801003500")), -1);
}

TEST_F(SessionDocument, ConsoleFileHoldsItsKindsInFileOrderWithMappedNumbers)
{
    populate();
    const Records records = consoleItems();
    ASSERT_FALSE(records.empty());
    // One child file per kind, in the order of the console file.
    const std::vector<uint8_t> fileOrder = {80, 16, 49, 50, 51, 53, 52, 57, 55, 56, 58, 65, 67, 68, 96, 112, 240, 32};
    std::vector<uint8_t> kinds;
    for (const auto& record : records) {
        if (kinds.empty() || kinds.back() != record.kind)
            kinds.push_back(record.kind);
    }
    auto next = fileOrder.begin();
    for (uint8_t kind : kinds) {
        SCOPED_TRACE(int(kind));
        next = std::find(next, fileOrder.end(), kind);
        ASSERT_NE(next, fileOrder.end()) << "kind out of order or twice";
        ++next;
    }
    const auto has = [&](uint8_t kind, uint32_t number) {
        return std::any_of(records.begin(), records.end(),
                           [&](const auto& r) { return r.kind == kind && r.number == number; });
    };
    struct Case
    {
        const char* what;
        uint8_t kind;
        uint32_t number;
        bool stored;
    };
    const Case cases[] = {
        {"the setup memory as current data", 80, 256, true},
        {"the current scene", 16, 256, true},
        {"scene 01 (slot 2)", 16, 1, true},
        {"channel library slot 3", 53, 2, true},
        {"channel library slot 129", 53, 128, true},
        {"no preset of the channel library", 53, 1, false},
        {"gate library user slot 5", 50, 5, true},
        {"plug-in card buffer 1", 240, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(has(c.kind, c.number), c.stored);
    }
}

TEST_F(SessionDocument, FullRoundTripGivesIdenticalItemImages)
{
    populate();
    recallOwnScene();
    api.sessionOptions().setValue(kSessionDeviceNumber, 3);
    api.setSelectedChannel(5);
    const Records before = consoleItems();
    const QByteArray session = written(TMemAPIBasic::kDocumentEditorFile);

    api.eraseCurrentDocument();
    EXPECT_NE(firstDifference(consoleItems(), before), "");
    EXPECT_TRUE(api.pluginCardData(0).empty());

    ASSERT_EQ(read(session, TMemAPIBasic::kDocumentEditorFile), S_OK);
    f.settle();
    EXPECT_EQ(firstDifference(consoleItems(), before), "");
    EXPECT_EQ(api.selectedChannel(), 5);
    EXPECT_EQ(api.sessionOptions().deviceNumber(), 3);
    EXPECT_EQ(api.pluginCardData(0), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(SessionDocument, TheLibraryLayersContainerCarriesSessionsAndConsoleFilesWhole)
{
    populate();
    recallOwnScene();
    const Records before = consoleItems();
    api.setRecordContainer(&TKptRecordContainer::instance());
    const QByteArray session = written(TMemAPIBasic::kDocumentEditorFile);
    const QByteArray console = written(TMemAPIBasic::kDocumentConsoleFile);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        int kind;
        HRESULT result;
    };
    const Case cases[] = {
        {"editor file", session, TMemAPIBasic::kDocumentEditorFile, S_OK},
        {"console file", console, TMemAPIBasic::kDocumentConsoleFile, S_OK},
        {"console file one byte short", console.chopped(1), TMemAPIBasic::kDocumentConsoleFile, E_FAIL},
        {"console file with a byte more", console + '\0', TMemAPIBasic::kDocumentConsoleFile, E_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api.setRecordContainer(&TKptRecordContainer::instance());
        api.eraseCurrentDocument();
        EXPECT_EQ(read(c.bytes, c.kind), c.result);
        f.settle();
        api.setRecordContainer(&codec);
        if (c.result == S_OK)
            EXPECT_EQ(firstDifference(consoleItems(), before), "");
        else
            EXPECT_NE(firstDifference(consoleItems(), before), "");
    }
}

TEST_F(SessionDocument, ConsoleFileRoundTripLeavesEmptySlotsEmpty)
{
    recallOwnScene();
    const Records fresh = consoleItems();
    const QByteArray file = written(TMemAPIBasic::kDocumentConsoleFile);
    populate();
    api.eraseCurrentDocument();
    ASSERT_EQ(read(file, TMemAPIBasic::kDocumentConsoleFile), S_OK);
    EXPECT_EQ(firstDifference(consoleItems(), fresh), "");
    EXPECT_FALSE(api.libraryHasData(1, 3));
}

TEST_F(SessionDocument, EditorFileKeepsThePortsTheProjectTakesThem)
{
    const QString stored = QUuid::createUuid().toString();
    const QString mine = QUuid::createUuid().toString();
    api.sessionOptions().setValue(kSessionMidiInputPort, stored);
    api.sessionOptions().setValue(kSessionMidiInputName, QStringLiteral("stored in"));
    const QByteArray session = written(TMemAPIBasic::kDocumentEditorFile);
    struct Case
    {
        const char* what;
        int kind;
        QString expected;
    };
    const Case cases[] = {{"editor file", TMemAPIBasic::kDocumentEditorFile, mine},
                          {"host project", TMemAPIBasic::kDocumentProject, stored}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api.sessionOptions().setValue(kSessionMidiInputPort, mine);
        api.sessionOptions().setValue(kSessionMidiInputName, QStringLiteral("mine"));
        ASSERT_EQ(read(session, c.kind), S_OK);
        EXPECT_EQ(api.sessionOptions().value(kSessionMidiInputPort).toString(), c.expected);
        EXPECT_EQ(api.sessionOptions().value(kSessionMidiInputName).toString(), QStringLiteral("stored in"));
    }
    // A project read leaves the session unmodified.
    EXPECT_FALSE(api.isModified());
}

// A session opened from the File menu is what its file holds: the open's own writes leave it
// unchanged. A value the console reports while the file's records are put (here once they are
// in, as the scene's bookkeeping follows them) is the session's and not the file's: the session
// stays changed, and Quit asks.
TEST_F(SessionDocument, AConsoleValueThatArrivesWhileASessionOpensKeepsItChanged)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("show.QZE"));
    api.setRecordContainer(&TKptRecordContainer::instance());
    // The file's scene counts as edited: the open writes the mark after the records.
    api.setValue(kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0, 1, TMemAPIBasic::allCellFlags(), 0);
    const int held = api.getValue(kInputFader, 0, 6);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(written(TMemAPIBasic::kDocumentEditorFile));
    }
    for (const ArrivingReport& c : arrivingReports(held)) {
        SCOPED_TRACE(c.what);
        api.setValue(kInputFader, 0, 6, held == 300 ? 301 : 300, TMemAPIBasic::allCellFlags(), 0);
        ASSERT_TRUE(api.isModified());
        dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        dialogs.fileAnswers.push_back({file, QString()});
        bool arrived = false;
        api.setObserverRegistry(std::make_unique<CellWriteWatch>(
            makeMemAddress(kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0), [&] {
                arrived = true;
                // As the console link's decoder, on its own thread.
                if (c.reported >= 0)
                    std::thread([&] {
                        api.setValueFromConsole(kInputFader, 0, ~6, c.reported, TMemAPIBasic::allCellFlags());
                    }).join();
            }));
        ASSERT_EQ(api.load(nullptr, 0), S_OK);
        api.setObserverRegistry(nullptr);
        ASSERT_TRUE(arrived) << "the open wrote no bookkeeping";
        EXPECT_EQ(api.fileName(), file);
        EXPECT_EQ(api.getValue(kInputFader, 0, 6), c.reported < 0 ? held : c.reported);
        EXPECT_EQ(api.isModified(), c.reported >= 0);
    }
}

// The file that holds the session is the one it was last saved to or opened from, also after a
// save into it failed (which leaves it unnamed, so that the next save asks where); none for a new
// session, nor once a project was read or saved over it. A project refused before it applied
// anything leaves the file as it was.
TEST_F(SessionDocument, TheSessionFileIsTheOneLastSavedToOrOpenedFromUntilAProjectTakesOver)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shows"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/show.QZE");
    const QByteArray project = written(TMemAPIBasic::kDocumentProject);
    struct Step
    {
        const char* what;
        std::function<void()> act;
        // The file holds the session after the step; else no file does.
        bool fileHolds;
        bool named;
    };
    // In this order: each step starts where the one before left the session.
    const Step kSteps[] = {
        {"a new session", [&] { api.newSession(); }, false, false},
        {"saved as the file",
         [&] {
             dialogs.fileAnswers.push_back({file, QString()});
             ASSERT_EQ(api.saveAs(nullptr, 0), S_OK);
         },
         true, true},
        {"a project read", [&] { ASSERT_EQ(read(project, TMemAPIBasic::kDocumentProject), S_OK); }, false, false},
        {"opened from the file",
         [&] {
             dialogs.fileAnswers.push_back({file, QString()});
             ASSERT_EQ(api.load(nullptr, 0), S_OK);
         },
         true, true},
        {"a project refused before it applied anything",
         [&] { ASSERT_NE(read(project.left(project.size() / 2), TMemAPIBasic::kDocumentProject), S_OK); }, true, true},
        {"a save into the file that failed, its folder gone",
         [&] {
             ASSERT_TRUE(QDir(folder).removeRecursively());
             api.setModified(true);
             ASSERT_TRUE(FAILED(api.save(nullptr, 0)));
         },
         true, false},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        ASSERT_NO_FATAL_FAILURE(step.act());
        EXPECT_EQ(api.documentFile().toStdString(), step.fileHolds ? file.toStdString() : std::string());
        EXPECT_EQ(api.hasFileName(), step.named);
    }
}

// A container that lets a hook run while it encodes, as a console change may arrive while the
// session's file is written.
class ContainerWithHook final : public IRecordContainer
{
public:
    ContainerWithHook(IRecordContainer& inner, std::function<void()> whileEncoding)
        : m_inner(inner),
          m_whileEncoding(std::move(whileEncoding))
    {}
    bool encode(uint8_t rootKind, const std::vector<TContainerRecord>& records, QByteArray& out) override
    {
        if (m_whileEncoding)
            m_whileEncoding();
        return m_inner.encode(rootKind, records, out);
    }
    bool decode(const QByteArray& bytes, uint8_t& rootKind, std::vector<TContainerRecord>& out) override
    {
        return m_inner.decode(bytes, rootKind, out);
    }

private:
    IRecordContainer& m_inner;
    std::function<void()> m_whileEncoding;
};

// Before the host's window closes, a changed session that its own file holds is asked about
// until the file holds it: a console value that arrives while Yes writes the file leaves the
// session changed, and the file is asked about again, not left to the host's project question.
TEST_F(SessionDocument, TheSessionFileIsAskedAboutAgainWhenAChangeOvertookItsSaveBeforeTheHostCloses)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("show.QZE"));
    dialogs.fileAnswers.push_back({file, QString()});
    ASSERT_EQ(api.saveAs(nullptr, 0), S_OK);
    dialogs.shown.clear();
    const int held = api.getValue(kInputFader, 0, 6);
    api.setValue(kInputFader, 0, 6, held == 300 ? 301 : 300, TMemAPIBasic::allCellFlags(), 0);
    ASSERT_TRUE(api.isModified());
    int saves = 0;
    ContainerWithHook container(codec, [&] {
        // As the console link's decoder, on its own thread, during the first save only.
        if (++saves == 1)
            std::thread([&] { api.setValueFromConsole(kInputFader, 0, ~6, 302, TMemAPIBasic::allCellFlags()); }).join();
    });
    api.setRecordContainer(&container);
    dialogs.saveChangesAnswers = {IDocumentDialogs::kAnswerYes, IDocumentDialogs::kAnswerYes};
    EXPECT_EQ(api.askSessionFileBeforeHostCloses(), S_OK);
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(api.isModified()) << "the file holds the console's value too";
    ASSERT_EQ(dialogs.shown.size(), 2u);
    const QString question = QStringLiteral("Save changes to %1?").arg(file);
    // The question again says why it comes again: the user has just answered it.
    const QString again = QStringLiteral("The session changed again while it was being saved.\n") + question;
    for (const FakeDocumentDialogs::Shown& shown : dialogs.shown)
        EXPECT_EQ(shown.kind.toStdString(), "save changes");
    EXPECT_EQ(dialogs.shown[0].text.toStdString(), question.toStdString());
    EXPECT_EQ(dialogs.shown[1].text.toStdString(), again.toStdString());
    api.setRecordContainer(&codec);
}

TEST_F(SessionDocument, BrokenSessionChangesNothing)
{
    populate();
    const QByteArray session = written(TMemAPIBasic::kDocumentEditorFile);
    QByteArray otherVersion = session;
    // "Version;2.00;...": the version's digits start after the string's length and "Version;".
    otherVersion[8 + 2 * 8 + 1] = '2';
    QByteArray damagedContainer = session;
    damagedContainer.replace("FKPT", "XKPT");

    api.eraseCurrentDocument();
    api.setSelectedChannel(7);
    api.sessionOptions().setValue(kSessionStoreConfirmation, 0);
    const Records before = consoleItems();
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"cut after the header", session.left(60)},
        {"cut inside the container", session.left(session.size() / 2)},
        {"last card buffer missing", session.left(session.size() - 4)},
        {"version 2.00", otherVersion},
        {"damaged container", damagedContainer},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.bytes, TMemAPIBasic::kDocumentEditorFile), E_FAIL);
        EXPECT_EQ(firstDifference(consoleItems(), before), "");
        EXPECT_EQ(api.selectedChannel(), 7);
        EXPECT_EQ(api.sessionOptions().value(kSessionStoreConfirmation), QVariant(0));
    }
}

// A console file or a session whose container is whole but one of whose items its store would
// refuse (a byte altered, two bytes cut off) is refused whole with the damaged file's message,
// and the session stays as it was: none of the file's other items is taken.
TEST_F(SessionDocument, AFileWithOneDamagedItemIsRefusedWholeAndTheSessionStays)
{
    populate();
    {
        std::lock_guard lock(api);
        CAutomixLibrary scratch;
        const std::vector<uint8_t> take = compressedTake(scratch, automixTake(6000, "Show B          ", 5));
        ASSERT_EQ(api.automix()->putItem(3, take.data(), uint32_t(take.size()), 0, true), kStatusOk);
        const std::vector<uint8_t> current = automixTake(40000);
        ASSERT_EQ(api.automix()->putCurrent(current.data(), uint32_t(current.size()), 0, true), kStatusOk);
    }
    api.setRecordContainer(&TKptRecordContainer::instance());
    const QByteArray whole = written(TMemAPIBasic::kDocumentConsoleFile);
    uint8_t rootKind = 0;
    std::vector<TContainerRecord> records;
    ASSERT_TRUE(TKptRecordContainer::instance().decode(whole, rootKind, records));
    // The first record of every kind, and the current data where a kind has it; the plug-in
    // cards are any bytes at all.
    constexpr uint8_t kPluginCardRecords = 240;
    std::vector<size_t> targets;
    for (size_t i = 0; i < records.size(); ++i) {
        const bool firstOfKind = i == 0 || records[i - 1].kind != records[i].kind;
        if (records[i].kind != kPluginCardRecords && (firstOfKind || records[i].number == uint32_t(kCurrentItem)))
            targets.push_back(i);
    }
    ASSERT_GE(targets.size(), 20u);

    QTemporaryDir dir;
    DamagingContainer damaging;
    api.setRecordContainer(&damaging);
    struct File
    {
        QString path;
        std::string what;
    };
    std::vector<File> files;
    for (const auto& [kind, suffix] : {std::pair{TMemAPIBasic::kDocumentConsoleFile, ".K7X"},
                                       std::pair{TMemAPIBasic::kDocumentEditorFile, ".QZE"}}) {
        for (const size_t target : targets) {
            for (const auto damage : {DamagingContainer::Damage::FlipMiddleByte, DamagingContainer::Damage::CutShort}) {
                damaging.target = target;
                damaging.damage = damage;
                const QString path = dir.filePath(QStringLiteral("damaged-%1%2").arg(files.size()).arg(suffix));
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(written(kind));
                file.close();
                files.push_back(
                    {path,
                     std::string(suffix) + " record kind " + std::to_string(records[target].kind) + " number "
                         + std::to_string(records[target].number)
                         + (damage == DamagingContainer::Damage::CutShort ? " cut short" : " with a byte altered")});
            }
        }
    }
    damaging.target = records.size();
    const QString good = dir.filePath(QStringLiteral("whole.K7X"));
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written(TMemAPIBasic::kDocumentConsoleFile));
    }

    api.setRecordContainer(&TKptRecordContainer::instance());
    api.eraseCurrentDocument();
    api.setSelectedChannel(7);
    const QByteArray before = written(TMemAPIBasic::kDocumentConsoleFile);
    const QString nameBefore = api.fileName();
    for (const File& file : files) {
        SCOPED_TRACE(file.what);
        dialogs.fileAnswers.push_back({file.path, QString()});
        EXPECT_TRUE(FAILED(api.load(nullptr, 0)));
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().kind, QStringLiteral("error"));
        EXPECT_TRUE(
            dialogs.shown.back().text.endsWith(QStringLiteral(": the console memories in the file are damaged.")))
            << dialogs.shown.back().text.toStdString();
        EXPECT_EQ(written(TMemAPIBasic::kDocumentConsoleFile), before);
        EXPECT_EQ(api.selectedChannel(), 7);
        EXPECT_EQ(api.fileName(), nameBefore);
    }
    // The same file whole is read.
    dialogs.fileAnswers.push_back({good, QString()});
    EXPECT_EQ(api.load(nullptr, 0), S_OK);
    EXPECT_EQ(written(TMemAPIBasic::kDocumentConsoleFile), whole);
}

// A console file whose automix memories each fit but together overflow the automix memory they
// share is refused whole, like a damaged one, and the session stays as it was: none of its
// memories is taken and none is dropped without a word.
TEST_F(SessionDocument, AFileWhoseAutomixMemoriesDoNotFitTogetherIsRefusedWhole)
{
    populate();
    {
        std::lock_guard lock(api);
        CAutomixLibrary scratch;
        const std::vector<uint8_t> take = compressedTake(scratch, noisyAutomixTake(kAutomixCapacity / 3, 7));
        ASSERT_EQ(api.automix()->putItem(1, take.data(), uint32_t(take.size()), 0, true), kStatusOk);
    }
    api.setRecordContainer(&TKptRecordContainer::instance());
    uint8_t rootKind = 0;
    std::vector<TContainerRecord> records;
    const QByteArray whole = written(TMemAPIBasic::kDocumentConsoleFile);
    ASSERT_TRUE(TKptRecordContainer::instance().decode(whole, rootKind, records));
    // The take, the largest record, copied into the next three memories: each fits on its own.
    const TContainerRecord take = *std::ranges::max_element(records, {}, &TContainerRecord::length);
    ASSERT_GT(take.length, kAutomixCapacity / 3);
    std::erase_if(records, [&take](const TContainerRecord& record) {
        return record.kind == take.kind && record.number > take.number && record.number <= take.number + 3;
    });
    const auto after = std::ranges::find_if(records, [&take](const TContainerRecord& record) {
        return record.kind == take.kind && record.number == take.number;
    });
    std::vector<TContainerRecord> copies;
    for (uint32_t i = 1; i <= 3; ++i)
        copies.push_back({take.kind, take.number + i, take.data, take.length});
    records.insert(after + 1, copies.begin(), copies.end());
    QByteArray overfull;
    ASSERT_TRUE(TKptRecordContainer::instance().encode(rootKind, records, overfull));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("overfull.K7X"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(overfull), overfull.size());
    }

    const QByteArray before = written(TMemAPIBasic::kDocumentConsoleFile);
    dialogs.fileAnswers.push_back({path, QString()});
    EXPECT_TRUE(FAILED(api.load(nullptr, 0)));
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().kind, QStringLiteral("error"));
    EXPECT_TRUE(dialogs.shown.back().text.endsWith(QStringLiteral(": the console memories in the file are damaged.")))
        << dialogs.shown.back().text.toStdString();
    EXPECT_EQ(written(TMemAPIBasic::kDocumentConsoleFile), before);
}

TEST_F(SessionDocument, SelectionAndReservedValuesTravel)
{
    api.setSelectedChannel(42);
    ParamAddress unit;
    ASSERT_TRUE(resolveParamName(unit, "kBackupKeySelect", "kKeySelectEffUnit"));
    api.setValue(elementIndexOf(unit), unit.param, 0, 2, TMemAPIBasic::allCellFlags(), 0);
    const QByteArray session = written(TMemAPIBasic::kDocumentEditorFile);
    api.eraseCurrentDocument();
    EXPECT_EQ(api.selectedEffectUnit(), 0);
    ASSERT_EQ(read(session, TMemAPIBasic::kDocumentEditorFile), S_OK);
    EXPECT_EQ(api.selectedChannel(), 42);
    EXPECT_EQ(api.selectedEffectUnit(), 2);
    EXPECT_FALSE(api.reservedValue(0).isValid());
}

// Reading a file sends nothing to the console, so a receive that would replace what the file
// brought asks first, and about that alone: a console file may hold only the libraries, only
// the current memory, or nothing. What was edited offline in a part the file left alone stays
// recorded beside it.
TEST_F(SessionDocument, AReceiveAsksOnlyAboutThePartsAnOpenedConsoleFileBrought)
{
    populate();
    api.setRecordContainer(&TKptRecordContainer::instance());
    const QByteArray whole = written(TMemAPIBasic::kDocumentConsoleFile);
    uint8_t rootKind = 0;
    std::vector<TContainerRecord> records;
    ASSERT_TRUE(TKptRecordContainer::instance().decode(whole, rootKind, records));
    // The current data of every kind, and the kinds that are current data as a whole (every item
    // of theirs always synchronised): the user layers and keys, the collections and the plug-in
    // cards.
    std::vector<uint8_t> currentKinds;
    for (const TBulkTypeRow& row : kBulkTypeTable) {
        if (std::ranges::all_of(row.ranges, [](const TBulkItemRange& r) { return (r.flags & kRangeAlwaysSynchronised) != 0; }))
            currentKinds.push_back(row.fileRecordType);
    }
    const auto current = [&currentKinds](const TContainerRecord& record) {
        return record.number == uint32_t(kCurrentItem) || std::ranges::count(currentKinds, record.kind) > 0;
    };
    const auto fileOf = [&](const std::function<bool(const TContainerRecord&)>& keep) {
        std::vector<TContainerRecord> kept;
        std::ranges::copy_if(records, std::back_inserter(kept), keep);
        QByteArray file;
        if (!kept.empty())
            EXPECT_TRUE(TKptRecordContainer::instance().encode(0, kept, file));
        return file;
    };
    constexpr const char* kGoOn = " will be replaced by the console's values. Go on?";
    struct Case
    {
        const char* what;
        QByteArray file;
        const char* askedForCurrent; // by a receive of the current memory alone, then of all libraries
        const char* askedForAll;
    };
    const Case kCases[] = {
        {"the whole memory", whole,
         "The current memory of the opened session, never sent to the console, and 1 edit made offline",
         "The current memory and the libraries of the opened session, never sent to the console, and 1 edit made "
         "offline"},
        {"the libraries alone", fileOf([&](const TContainerRecord& r) { return !current(r); }),
         "2 edits made offline",
         "The libraries of the opened session, never sent to the console, and 2 edits made offline"},
        {"the current memory alone", fileOf(current),
         "The current memory of the opened session, never sent to the console, and 1 edit made offline",
         "The current memory of the opened session, never sent to the console, and 1 edit made offline"},
        {"nothing", QByteArray(), "2 edits made offline", "2 edits made offline"},
    };
    int level = 300;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        api.forgetOfflineEdits();
        // A fader moved offline before the file is read, another after.
        const auto moveOffline = [&](int channel) {
            api.setOnline(false);
            ASSERT_EQ(api.setValue(kInputFader, 0, channel, ++level, TMemAPIBasic::allCellFlags(), 1), 0);
            api.setOnline(true);
        };
        moveOffline(4);
        ASSERT_EQ(read(c.file, TMemAPIBasic::kDocumentConsoleFile), S_OK);
        moveOffline(5);
        for (const auto& [allLibraries, question] : {std::pair{false, c.askedForCurrent}, std::pair{true, c.askedForAll}}) {
            EXPECT_FALSE(api.mayReplaceUnsentWork(nullptr, allLibraries)) << "the question's default keeps them";
            ASSERT_FALSE(f.dialogs.runs().empty());
            const QStringList labels = f.dialogs.runs().back().labels;
            EXPECT_TRUE(labels.contains(QString::fromLatin1(question) + QLatin1String(kGoOn)))
                << labels.join(QLatin1Char('|')).toStdString();
        }
    }
}

// A whole session that held no library entry emptied the editor's libraries when it was
// opened: a receive of every library says so, until an entry is stored in them.
TEST_F(SessionDocument, AnOpenedSessionWithNoLibraryEntrySaysItsLibrariesAreEmptyUntilOneIsStored)
{
    api.setRecordContainer(&TKptRecordContainer::instance());
    const QByteArray session = written(TMemAPIBasic::kDocumentEditorFile);
    ASSERT_EQ(read(session, TMemAPIBasic::kDocumentEditorFile), S_OK);
    const auto asked = [this] {
        EXPECT_FALSE(api.mayReplaceUnsentWork(nullptr, true));
        return f.dialogs.runs().empty() ? QStringList() : f.dialogs.runs().back().labels;
    };
    EXPECT_TRUE(asked().contains(QStringLiteral("The current memory and the libraries of the opened session (it held "
                                                "no library entries, so they are empty), never sent to the console, "
                                                "will be replaced by the console's values. Go on?")))
        << asked().join(QLatin1Char('|')).toStdString();
    api.setOnline(false);
    api.noteOfflineAction(TMemAPIBasic::kPartLibraries);
    api.setOnline(true);
    EXPECT_TRUE(asked().contains(QStringLiteral("The current memory and the libraries of the opened session, never "
                                                "sent to the console, and 1 edit made offline will be replaced by the "
                                                "console's values. Go on?")))
        << asked().join(QLatin1Char('|')).toStdString();
}

// A project is the whole session: the library slots it leaves empty are emptied when it is
// opened, even when it holds no library entry at all, and the console holds that no more than
// the project's current memory. A receive of every library asks about both.
TEST_F(SessionDocument, AProjectWithEveryLibraryEmptyNamesTheLibrariesItEmptiedWhenAReceiveWouldReplaceThem)
{
    api.setRecordContainer(&TKptRecordContainer::instance());
    recallOwnScene();
    api.forgetOfflineEdits();
    ASSERT_FALSE(api.libraryHasData(1, 3));
    const QByteArray project = written(TMemAPIBasic::kDocumentProject);
    populate();
    ASSERT_TRUE(api.libraryHasData(1, 3));
    ASSERT_EQ(read(project, TMemAPIBasic::kDocumentProject), S_OK);
    EXPECT_FALSE(api.libraryHasData(1, 3)) << "the project emptied the slot";
    constexpr const char* kGoOn = ", never sent to the console, will be replaced by the console's values. Go on?";
    struct Case
    {
        const char* what;
        bool allLibraries;
        const char* asked;
    };
    const Case kCases[] = {
        {"a receive of the current memory", false, "The current memory of the opened session"},
        {"a receive of every library", true,
         "The current memory and the libraries of the opened session (it held no library entries, so they are "
         "empty)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(api.hasUnsentWork(c.allLibraries));
        EXPECT_FALSE(api.mayReplaceUnsentWork(nullptr, c.allLibraries)) << "the question's default keeps them";
        ASSERT_FALSE(f.dialogs.runs().empty());
        const QStringList labels = f.dialogs.runs().back().labels;
        EXPECT_TRUE(labels.contains(QString::fromLatin1(c.asked) + QLatin1String(kGoOn)))
            << labels.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(SessionDocument, KindsOutsideTheTableAndNoContainer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_EQ(api.writeDocument(out, -2), E_FAIL);
    EXPECT_EQ(api.writeDocument(out, 3), S_OK);
    EXPECT_TRUE(bytes.isEmpty());
    // Without the container no document is written rather than one without the memories.
    api.setRecordContainer(nullptr);
    EXPECT_EQ(api.writeDocument(out, TMemAPIBasic::kDocumentEditorFile), E_FAIL);
}

TEST(WindowStateBlock, ClosingRecordEndsTheBlockAndExtraWindowsAreDropped)
{
    const auto block = [](int windows) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        for (int i = 0; i < windows; ++i)
            out << QVariant(QStringLiteral("23")) << QVariant(QRect(i, 0, 100, 80)) << QVariant() << QVariant(i);
        for (int i = 0; i < 4; ++i)
            out << QVariant();
        out << qint32(0x5A5A5A5A); // what follows the block
        return bytes;
    };
    struct Case
    {
        const char* what;
        int windows;
        qsizetype kept;
    };
    const Case cases[] = {
        {"closing record first", 0, 0},
        {"three windows", 3, 12},
        {"more than the editor can have", TEditorUIState::kMaxWindows + 5, TEditorUIState::kMaxWindows * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = block(c.windows);
        QDataStream in(bytes);
        pinSessionStreamVersion(in);
        QList<QVariant> records;
        ASSERT_TRUE(TEditorUIState::parse(in, records));
        EXPECT_EQ(records.size(), c.kept);
        qint32 after = 0;
        in >> after;
        EXPECT_EQ(after, 0x5A5A5A5A);
    }
    // A block without its closing record is cut short.
    const QByteArray cut = block(2).chopped(4 + 4 * 4);
    QDataStream in(cut);
    pinSessionStreamVersion(in);
    QList<QVariant> records{QVariant(1)};
    EXPECT_FALSE(TEditorUIState::parse(in, records));
    EXPECT_EQ(records.size(), 1);
}

} // namespace
