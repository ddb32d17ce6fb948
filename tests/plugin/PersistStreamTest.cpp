#include "PluginTestSupport.h"

#include "memory/api/binding/IObserverRegistry.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "plugin/CompParts.h"
#include "plugin/PluginIds.h"
#include "tests/support/CellWriteWatch.h"
#include "tests/support/SessionTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every cell of the memory image, in one list, for comparing two editors.
std::vector<int> allCells(TMemAPI& api)
{
    std::vector<int> cells;
    std::lock_guard lock(api);
    for (uint32_t e = 0; e < kElementCount; ++e) {
        const CElement* element = api.memory()->element(e);
        for (uint32_t p = 0; element && p < element->paramCount(); ++p)
            for (uint32_t c = 0; c < element->channelCount(); ++c)
                cells.push_back(element->getValue(c, p));
    }
    return cells;
}

// What a session carries in a project: the console's memories, options, selection and card
// buffers, but not the cells of the console's state beyond them (meters, LCD page, calibration).
struct CarriedState
{
    QByteArray memories;
    TSessionOptions::Values options;
    int channel = 0;
    int effectUnit = 0;
    std::vector<uint8_t> cards[2];
    QByteArray sessionCard;
    bool operator==(const CarriedState&) const = default;
};

void PrintTo(const CarriedState& state, std::ostream* out)
{
    *out << state.memories.size() << " bytes of memories, " << state.options.size() << " options, channel "
         << state.channel << ", unit " << state.effectUnit;
}

CarriedState carried(TMemAPI& api)
{
    return {consoleFileOf(api),       api.sessionOptions().currentValues(),           api.selectedChannel(),
            api.selectedEffectUnit(), {api.pluginCardData(0), api.pluginCardData(1)}, api.sessionCardData()};
}

// A recall derives the group level snapshots from the faders (the factory data does not hold
// them so), so a session that is to come back equal starts from a recalled current scene.
void recallCurrentScene(TMemAPI& api)
{
    const QByteArray file = consoleFileOf(api);
    QDataStream in(file);
    pinSessionStreamVersion(in);
    ASSERT_EQ(api.readDocument(in, TMemAPIBasic::kDocumentConsoleFile), S_OK);
}

// A host stream that fails its nth write, or with failingWrite 3 its commit; meanwhile runs
// duringWrite at each write and commit, as a change reaching the session then.
class FailingStream final : public CComObjectRoot, public IStream
{
public:
    explicit FailingStream(int failingWrite, std::function<void()> duringWrite = {})
        : CComObjectRoot(nullptr),
          m_failing(failingWrite),
          m_during(std::move(duringWrite))
    {}
    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }
    HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Write(const void*, ULONG bytes, ULONG* written) override
    {
        if (m_during)
            m_during();
        if (++m_writes == m_failing) {
            if (written)
                *written = 0;
            return STG_E_MEDIUMFULL;
        }
        if (written)
            *written = bytes;
        return S_OK;
    }
    HRESULT Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT Commit(DWORD) override
    {
        if (m_during)
            m_during();
        commits++;
        return ++m_writes == m_failing ? STG_E_MEDIUMFULL : S_OK;
    }

    int commits = 0;

private:
    ~FailingStream() override = default;
    IUnknown* findInterface(REFIID iid) override { return iid == IID_IStream ? static_cast<IStream*>(this) : nullptr; }
    int m_failing;
    int m_writes = 0;
    std::function<void()> m_during;
};

class ProjectStream : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(editor.connect(), S_OK);
        persist = editor.query<IPersistStream>(IID_IPersistStream);
        ASSERT_NE(persist, nullptr);
    }
    void TearDown() override { persist->Release(); }

    Bytes save(IPersistStream* from, BOOL clearDirty = FALSE, HRESULT expected = S_OK)
    {
        auto* stream = new CMemoryStream;
        EXPECT_EQ(from->Save(stream, clearDirty), expected);
        Bytes bytes = stream->contents();
        stream->Release();
        return bytes;
    }
    HRESULT load(IPersistStream* into, const Bytes& bytes, std::uint64_t* position = nullptr)
    {
        auto* stream = new CMemoryStream(bytes);
        const HRESULT result = into->Load(stream);
        if (position)
            *position = stream->position();
        stream->Release();
        return result;
    }

    TestHost host;
    EditorHandle editor{host};
    IPersistStream* persist = nullptr;
};

} // namespace

TEST(ProjectStreamBeforeConnect, EveryOperationButTheSizeFails)
{
    TestHost host;
    EditorHandle editor(host);
    IPersistStream* persist = editor.query<IPersistStream>(IID_IPersistStream);
    auto* stream = new CMemoryStream(Bytes{0, 0, 0, 0});
    EXPECT_EQ(persist->IsDirty(), E_FAIL);
    EXPECT_EQ(persist->Load(stream), E_FAIL);
    EXPECT_EQ(persist->Save(stream, TRUE), E_FAIL);
    EXPECT_EQ(stream->position(), 0u) << "nothing read";
    CLSID clsid{};
    EXPECT_EQ(persist->GetClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_KR7310Editor);
    EXPECT_EQ(persist->GetClassID(nullptr), E_FAIL);
    ULARGE_INTEGER size{};
    EXPECT_EQ(persist->GetSizeMax(&size), S_OK);
    EXPECT_EQ(size.QuadPart, 16777216u);
    EXPECT_EQ(persist->GetSizeMax(nullptr), E_FAIL);
    stream->Release();
    persist->Release();
}

TEST_F(ProjectStream, ASavedStreamIsItsBigEndianLengthAndThenThatManyBytes)
{
    const Bytes bytes = save(persist);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(qFromBigEndian<quint32>(bytes.data()), bytes.size() - 4);
    ULARGE_INTEGER size{};
    persist->GetSizeMax(&size);
    EXPECT_EQ(size.QuadPart, 16777216u) << "whatever the document's size";
}

TEST_F(ProjectStream, OnlyASaveThatClearsTheFlagMakesTheDocumentClean)
{
    editor.api()->setValue(kInputFader, 0, 5, 600, TMemAPIBasic::allCellFlags(), 0);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    save(persist, FALSE);
    EXPECT_EQ(persist->IsDirty(), S_OK);
    save(persist, TRUE);
    EXPECT_EQ(persist->IsDirty(), E_FAIL) << "not modified is E_FAIL, not S_FALSE";
}

TEST_F(ProjectStream, AFailedWriteIsReportedAndTheDocumentStaysModified)
{
    editor.api()->setValue(kInputFader, 0, 5, 600, TMemAPIBasic::allCellFlags(), 0);
    for (int failing : {1, 2}) {
        SCOPED_TRACE(failing == 1 ? "the length" : "the document");
        auto* stream = new FailingStream(failing);
        EXPECT_EQ(persist->Save(stream, TRUE), STG_E_MEDIUMFULL);
        stream->Release();
        EXPECT_EQ(persist->IsDirty(), S_OK);
    }
}

// A save that clears the mark commits the host's stream, and the session counts as saved only
// once that commit succeeded and nothing changed the session while it was written.
TEST_F(ProjectStream, TheSessionCountsAsSavedOnlyOnceTheHostCommittedAnUnchangedSession)
{
    struct Case
    {
        const char* what;
        int failing;
        bool changeMeanwhile;
        HRESULT result;
        bool dirtyAfter;
    };
    const Case kCases[] = {
        {"committed", 0, false, S_OK, false},
        {"the commit failed", 3, false, STG_E_MEDIUMFULL, true},
        {"committed, a console change during the write", 0, true, S_OK, true},
        {"the commit failed, a console change during the write", 3, true, STG_E_MEDIUMFULL, true},
    };
    int value = 100;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        editor.api()->setValue(kInputFader, 0, 5, value += 10, TMemAPIBasic::allCellFlags(), 0);
        ASSERT_EQ(persist->IsDirty(), S_OK);
        bool changed = false;
        auto* stream = new FailingStream(c.failing, [&] {
            if (c.changeMeanwhile && !changed) {
                changed = true;
                std::thread([&] {
                    editor.api()->setValueFromConsole(kInputFader, 0, ~6, value + 1, TMemAPIBasic::allCellFlags());
                }).join();
            }
        });
        EXPECT_EQ(persist->Save(stream, TRUE), c.result);
        EXPECT_EQ(stream->commits, 1);
        stream->Release();
        EXPECT_EQ(persist->IsDirty(), c.dirtyAfter ? S_OK : E_FAIL);
    }
    // A save that keeps the mark commits all the same, and says when the commit failed.
    auto* stream = new FailingStream(0);
    EXPECT_EQ(persist->Save(stream, FALSE), S_OK);
    EXPECT_EQ(stream->commits, 1);
    stream->Release();
    stream = new FailingStream(3);
    EXPECT_EQ(persist->Save(stream, FALSE), STG_E_MEDIUMFULL);
    EXPECT_EQ(stream->commits, 1);
    stream->Release();
    EXPECT_EQ(persist->IsDirty(), S_OK);
    // A failed save of a session nobody changed invents no change.
    save(persist, TRUE);
    ASSERT_EQ(persist->IsDirty(), E_FAIL);
    stream = new FailingStream(3);
    EXPECT_EQ(persist->Save(stream, TRUE), STG_E_MEDIUMFULL);
    stream->Release();
    EXPECT_EQ(persist->IsDirty(), E_FAIL);
}

// Whether the thread waits in the kernel (for a mutex here), from its state in /proc.
bool waitsInTheKernel(pid_t task)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the name, which is in parentheses and may hold spaces.
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line[state] == 'S';
}

// A console value that has to wait while a save reads the session goes into what is saved or
// leaves the session changed: it must not be counted as saved when it came in after the read.
TEST_F(ProjectStream, AConsoleValueThatWaitsForASaveLeavesTheSessionChanged)
{
    TMemAPI& api = *editor.api();
    save(persist, TRUE);
    ASSERT_EQ(persist->IsDirty(), E_FAIL);
    std::atomic<pid_t> task{0};
    std::thread console;
    {
        // The save reads the session under this hold; the console's value waits for it.
        std::lock_guard hold(api);
        console = std::thread([&] {
            task.store(pid_t(::syscall(SYS_gettid)));
            api.setValueFromConsole(kInputFader, 0, ~6, 777, TMemAPIBasic::allCellFlags());
        });
        QElapsedTimer waited;
        waited.start();
        while (!(task.load() != 0 && waitsInTheKernel(task.load())) && waited.elapsed() < 10000)
            std::this_thread::yield();
        EXPECT_LT(waited.elapsed(), 10000) << "the console's thread never waited for the hold";
        save(persist, TRUE);
    }
    console.join();
    EXPECT_EQ(persist->IsDirty(), S_OK) << "the value came after the save read the session";
}

// Runs its work once, on the thread that notifies the running sampling rate: a change that
// arrives while a project opens, at the moment the rate follows the project's setup.
class RateFollowUpWatch final : public IObserverRegistry
{
public:
    explicit RateFollowUpWatch(std::function<void()> work) : m_work(std::move(work)) {}
    bool hasObserver(UInt32 key) const override { return key == kRateKey; }
    void notifyObserver(UInt32 key, const UINT8*) override
    {
        if (key == kRateKey && m_work)
            std::exchange(m_work, nullptr)();
    }
    void clear() override {}

private:
    static constexpr UInt32 kRateKey = makeMemAddress(kBackupCurrentFs, CurrentFsParam::kCurrentFs, 0);
    std::function<void()> m_work;
};

// Opening a project clears the mark as a save does: only where nothing changed meanwhile. A
// console value that comes in while the rate follows the setup, after the project was read (or
// refused: the open of a stream cut short still ends with the follow-up), leaves the session
// changed.
TEST_F(ProjectStream, AConsoleValueThatArrivesWhileAProjectOpensLeavesTheSessionChanged)
{
    TMemAPI& api = *editor.api();
    // Offline the rate follows the setup; the held one differs from it, so the follow-up writes.
    api.setOnline(false);
    api.setValue(kSetupDIOParam, DIOParam::kDIOWcMaster, 0, CurrentFsParam::k88k2, TMemAPIBasic::allCellFlags(), 0);
    api.setValueFromConsole(kBackupCurrentFs, CurrentFsParam::kCurrentFs, ~0, CurrentFsParam::k44k1, 0);
    // The change worker runs, as in the program: a written cell is notified on the writing thread.
    QElapsedTimer started;
    started.start();
    while (!api.changeDispatcher() && started.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_NE(api.changeDispatcher(), nullptr);
    save(persist, TRUE);
    ASSERT_EQ(persist->IsDirty(), E_FAIL);
    bool arrived = false;
    api.setObserverRegistry(std::make_unique<RateFollowUpWatch>([&] {
        arrived = true;
        std::thread([&] { api.setValueFromConsole(kInputFader, 0, ~6, 555, TMemAPIBasic::allCellFlags()); }).join();
    }));
    EXPECT_TRUE(FAILED(load(persist, Bytes{0, 0, 1})));
    ASSERT_TRUE(arrived) << "the follow-up wrote no rate";
    EXPECT_EQ(api.getValue(kBackupCurrentFs, CurrentFsParam::kCurrentFs, 0), CurrentFsParam::k88k2);
    EXPECT_EQ(persist->IsDirty(), S_OK) << "the console's value came while the project opened";
    // Nothing arriving: the flag stays as it was.
    save(persist, TRUE);
    api.setValueFromConsole(kBackupCurrentFs, CurrentFsParam::kCurrentFs, ~0, CurrentFsParam::k44k1, 0);
    EXPECT_TRUE(FAILED(load(persist, Bytes{0, 0, 1})));
    EXPECT_EQ(persist->IsDirty(), E_FAIL);
}

// A project that opens makes the session what it holds: the open's own writes leave it
// unchanged. A value the console reports while the project's records are put (here once they
// are in, as the scene's bookkeeping follows them) is the session's and not the project's: the
// session stays changed, and the host asks to save it.
TEST_F(ProjectStream, AConsoleValueThatArrivesWhileAProjectsRecordsArePutLeavesTheSessionChanged)
{
    TMemAPI& api = *editor.api();
    // The change worker runs, as in the program: a written cell is notified on the writing thread.
    ASSERT_TRUE(processUntil([&] { return api.changeDispatcher() != nullptr; }));
    // The project's scene counts as edited, the session's does not: the open writes the mark.
    api.setValue(kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0, 1, TMemAPIBasic::allCellFlags(), 0);
    const int held = api.getValue(kInputFader, 0, 6);
    const Bytes project = save(persist, TRUE);
    for (const ArrivingReport& c : arrivingReports(held)) {
        SCOPED_TRACE(c.what);
        api.setValue(kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0, 0, TMemAPIBasic::allCellFlags(), 0);
        ASSERT_EQ(persist->IsDirty(), S_OK);
        bool arrived = false;
        api.setObserverRegistry(std::make_unique<CellWriteWatch>(
            makeMemAddress(kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0), [&] {
                arrived = true;
                if (c.reported < 0)
                    return;
                // The report goes over the wire and is decoded on the MIDI thread.
                ASSERT_EQ(host.console->emulator().setValueAtConsole(kInputFader, 0, 6, c.reported), kStatusOk);
                QElapsedTimer waited;
                waited.start();
                while (api.getValue(kInputFader, 0, 6) != c.reported && waited.elapsed() < 10000)
                    std::this_thread::yield();
            }));
        ASSERT_EQ(load(persist, project), S_OK);
        api.setObserverRegistry(nullptr);
        ASSERT_TRUE(arrived) << "the open wrote no bookkeeping";
        EXPECT_EQ(api.getValue(kBackupMemoryScene, BackupMemoryParam::kEditFlag, 0), 1);
        EXPECT_EQ(api.getValue(kInputFader, 0, 6), c.reported < 0 ? held : c.reported);
        EXPECT_EQ(persist->IsDirty(), c.reported < 0 ? E_FAIL : S_OK);
    }
}

TEST_F(ProjectStream, SavingStoresThePortChoiceWithoutMarkingTheSessionModified)
{
    const auto other = host.services->addPortPair(QStringLiteral("Other"), std::make_shared<TLoopbackEndpoint>(false));
    const QUuid otherIn = toQUuid(host.services->port(other.input)->id);
    editor.object->choosePorts(otherIn, toQUuid(host.services->port(other.output)->id));
    ASSERT_EQ(persist->IsDirty(), E_FAIL);
    save(persist, FALSE);
    EXPECT_EQ(persist->IsDirty(), E_FAIL);
    EXPECT_EQ(editor.api()->sessionOptions().uuidValue(false), otherIn);
}

TEST_F(ProjectStream, AProjectBringsBackWhatTheSessionCarriesAndItsPorts)
{
    // A second port pair, chosen: the reopened editor must not fall back to the first one.
    const auto other = host.services->addPortPair(QStringLiteral("Other"), std::make_shared<TLoopbackEndpoint>(false));
    editor.object->choosePorts(toQUuid(host.services->port(other.input)->id),
                               toQUuid(host.services->port(other.output)->id));
    TMemAPI& api = *editor.api();
    populateEverySlot(api);
    for (int c = 0; c < api.channelCount(kInputFader); c += 5)
        api.setValue(kInputFader, 0, c, 100 + 7 * c, TMemAPIBasic::allCellFlags(), 0);
    ParamAddress unit;
    ASSERT_TRUE(resolveParamName(unit, "kBackupKeySelect", "kKeySelectEffUnit"));
    api.setValue(elementIndexOf(unit), unit.param, 0, 2, TMemAPIBasic::allCellFlags(), 0);
    api.setSelectedChannel(5);
    api.sessionOptions().setValue(kSessionDeviceNumber, 3);
    api.sessionOptions().setValue(kSessionStoreConfirmation, 0);
    recallCurrentScene(api);
    const Bytes project = save(persist, TRUE);
    const CarriedState saved = carried(api);

    struct Case
    {
        const char* what;
        bool connectedWhileLoading;
    };
    const Case cases[] = {{"loaded while connected", true}, {"loaded between two connections", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorHandle reopened(host);
        ASSERT_EQ(reopened.connect(), S_OK);
        EXPECT_EQ(reopened.object->midiPort()->selectedHandle(false), host.consolePorts.input);
        if (!c.connectedWhileLoading)
            reopened.disconnect();
        IPersistStream* into = reopened.query<IPersistStream>(IID_IPersistStream);
        ASSERT_EQ(load(into, project), S_OK);
        into->Release();
        if (!c.connectedWhileLoading) {
            ASSERT_EQ(reopened.connect(), S_OK);
        }
        QCoreApplication::processEvents();

        EXPECT_EQ(carried(*reopened.api()), saved);
        EXPECT_EQ(reopened.api()->selectedEffectUnit(), 2);
        EXPECT_EQ(reopened.object->midiPort()->selectedHandle(false), other.input);
        EXPECT_EQ(reopened.object->midiPort()->selectedHandle(true), other.output);
        EXPECT_FALSE(reopened.api()->isModified()) << "as a freshly opened document";
    }
}

// A project is the whole session: a library entry it does not hold does not stay behind from the
// session it replaces, and those it holds come back.
TEST_F(ProjectStream, ALoadLeavesNoLibraryEntryTheProjectDoesNotHold)
{
    const Bytes fresh = save(persist);
    TMemAPI& api = *editor.api();
    populateEverySlot(api);
    ASSERT_TRUE(api.libraryHasData(kLibraryChannel, 3));
    ASSERT_TRUE(api.libraryHasData(kLibraryScene, 7));
    const Bytes full = save(persist);
    ASSERT_EQ(load(persist, fresh), S_OK);
    EXPECT_FALSE(api.libraryHasData(kLibraryChannel, 3));
    EXPECT_FALSE(api.libraryHasData(kLibraryScene, 7));
    ASSERT_EQ(load(persist, full), S_OK);
    EXPECT_TRUE(api.libraryHasData(kLibraryChannel, 3));
    EXPECT_TRUE(api.libraryHasData(kLibraryScene, 7));
}

TEST_F(ProjectStream, AStreamShorterThanItsLengthLoadsNothingButStillFollowsTheSampleRate)
{
    TMemAPI& api = *editor.api();
    api.setOnline(false);
    const Bytes project = save(persist);
    // What the load must leave alone, and the rate the follow-up derives from the setup.
    api.setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 0);
    api.setValue(kSetupDIOParam, kDIOWcMaster, 0, 2, TMemAPIBasic::allCellFlags(), 0);
    api.setValueFromConsole(kBackupCurrentFs, kCurrentFs, ~0, 0, 0);
    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"three bytes", {0, 0, 1}},
        {"the payload cut short", Bytes(project.begin(), project.end() - 10)},
        {"only the length", Bytes(project.begin(), project.begin() + 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        api.setValueFromConsole(kBackupCurrentFs, kCurrentFs, ~0, 0, 0);
        EXPECT_TRUE(FAILED(load(persist, c.bytes))) << "a short read is a failure";
        EXPECT_EQ(api.getValue(kInputFader, 0, 2), 500);
        EXPECT_EQ(api.getValue(kBackupCurrentFs, kCurrentFs, 0), 2) << "the follow-up ran";
    }
}

TEST_F(ProjectStream, ALengthAbove16MiBIsRefusedBeforeAnythingIsRead)
{
    std::uint64_t position = 0;
    EXPECT_EQ(load(persist, Bytes{0x01, 0x00, 0x00, 0x01, 1, 2, 3}, &position), E_FAIL);
    EXPECT_EQ(position, 4u);
    EXPECT_EQ(load(persist, Bytes{0xFF, 0xFF, 0xFF, 0xFF}, &position), E_FAIL);
}

TEST_F(ProjectStream, ARefusedProjectLeavesTheSessionItsFlagAndItsPortsAsTheyWere)
{
    TMemAPI& api = *editor.api();
    const Bytes project = save(persist);
    const QByteArray payload(reinterpret_cast<const char*>(project.data()) + 4, qsizetype(project.size() - 4));
    // The console's memories: a byte block after the label, the container's first record first.
    QByteArray label;
    for (char letter : QByteArray("KR7310 - Binary Data"))
        label.append('\0').append(letter);
    const qsizetype container = payload.indexOf(label) + label.size() + 4;
    ASSERT_GT(container, label.size());
    QByteArray otherVersion = payload;
    otherVersion[8 + 2 * 8 + 1] = '2'; // "Version;2.00": after the type, the length and "Version;"
    QByteArray damaged = payload;
    damaged[container] = char(0x7F); // no record type
    auto withLength = [](const QByteArray& document) {
        Bytes bytes(4);
        qToBigEndian<quint32>(quint32(document.size()), bytes.data());
        bytes.insert(bytes.end(), document.begin(), document.end());
        return bytes;
    };
    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a foreign stream", withLength(QByteArray("a stream of another program"))},
        {"a version this editor cannot read", withLength(otherVersion)},
        {"cut inside the header", withLength(payload.left(20))},
        {"cut inside the console memories", withLength(payload.left(container + 100))},
        {"console memories damaged", withLength(damaged)},
        {"the last card buffer missing", withLength(payload.chopped(4))},
        {"an empty document", withLength({})},
    };

    // Everything a load would change differs from the project now.
    const auto other = host.services->addPortPair(QStringLiteral("Other"), std::make_shared<TLoopbackEndpoint>(false));
    editor.object->choosePorts(toQUuid(host.services->port(other.input)->id),
                               toQUuid(host.services->port(other.output)->id));
    populateEverySlot(api);
    api.setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 0);
    api.setSelectedChannel(7);
    api.sessionOptions().setValue(kSessionStoreConfirmation, 0);
    // Every load ends with the sample-rate follow-up; it is not what is compared here.
    api.applySyncMode();
    const CarriedState before = carried(api);
    const std::vector<int> cells = allCells(api);
    for (bool modified : {false, true}) {
        api.setModified(modified);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(modified ? "modified" : "unmodified");
            EXPECT_EQ(load(persist, c.bytes), E_FAIL);
            QCoreApplication::processEvents();
            EXPECT_EQ(carried(api), before);
            EXPECT_EQ(allCells(api) == cells, true);
            EXPECT_EQ(api.isModified(), modified);
            EXPECT_EQ(editor.object->midiPort()->selectedHandle(false), other.input);
            EXPECT_EQ(editor.object->midiPort()->selectedHandle(true), other.output);
        }
    }
}
