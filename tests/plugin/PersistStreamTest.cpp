#include "PluginTestSupport.h"

#include "memory/api/ApiCells.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/GuidConversion.h"
#include "platform/host/TLoopbackEndpoint.h"
#include "plugin/CompParts.h"
#include "plugin/PluginIds.h"

#include <QtEndian>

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

// A host stream that fails its nth write.
class FailingStream final : public CComObjectRoot, public IStream
{
public:
    explicit FailingStream(int failingWrite) : CComObjectRoot(nullptr), m_failing(failingWrite) {}
    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }
    HRESULT Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    HRESULT Write(const void*, ULONG bytes, ULONG* written) override
    {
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

private:
    ~FailingStream() override = default;
    IUnknown* findInterface(REFIID iid) override { return iid == IID_IStream ? static_cast<IStream*>(this) : nullptr; }
    int m_failing;
    int m_writes = 0;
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

TEST_F(ProjectStream, AProjectSavedAndLoadedRestoresEveryCellAndThePortChoice)
{
    // A second port pair, chosen: the reopened editor must not fall back to the first one.
    const auto other = host.services->addPortPair(QStringLiteral("Other"), std::make_shared<TLoopbackEndpoint>(false));
    const QUuid otherIn = toQUuid(host.services->port(other.input)->id);
    const QUuid otherOut = toQUuid(host.services->port(other.output)->id);
    editor.object->choosePorts(otherIn, otherOut);

    TMemAPI& api = *editor.api();
    // Cells all over the memory, each to a value of its own within its range.
    int changed = 0;
    for (int e = 0; e < int(kElementCount); e += 7) {
        if (e == kHlvxWindow)
            continue;
        for (int p = 0; p < api.parameterCount(e); p += 3)
            for (int c = 0; c < api.channelCount(e); c += 5) {
                const int low = api.getMin(e, p, c), high = api.getMax(e, p, c);
                if (high > low && api.setValueFromConsole(e, p, ~c, low + (e + p + c) % (high - low + 1), 0) == 0)
                    ++changed;
            }
    }
    ASSERT_GT(changed, 200);
    // The sampling rate a load derives from the setup: the same on both sides.
    api.applySyncMode();
    const Bytes project = save(persist, TRUE);

    EditorHandle reopened(host);
    ASSERT_EQ(reopened.connect(), S_OK);
    EXPECT_EQ(reopened.object->midiPort()->selectedHandle(false), host.consolePorts.input);
    IPersistStream* into = reopened.query<IPersistStream>(IID_IPersistStream);
    ASSERT_EQ(load(into, project), S_OK);
    into->Release();

    const std::vector<int> expected = allCells(api), actual = allCells(*reopened.api());
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        differing += expected[i] != actual[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(reopened.object->midiPort()->selectedHandle(false), other.input);
    EXPECT_EQ(reopened.object->midiPort()->selectedHandle(true), other.output);
    EXPECT_EQ(reopened.api()->isModified(), false);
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

TEST_F(ProjectStream, ADocumentTheReaderRefusesChangesNothing)
{
    TMemAPI& api = *editor.api();
    Bytes project = save(persist);
    api.setValue(kInputFader, 0, 2, 500, TMemAPIBasic::allCellFlags(), 0);
    // Every load ends with the sample-rate follow-up; it is not what is compared here.
    api.applySyncMode();
    const std::vector<int> before = allCells(api);

    auto withLength = [](Bytes payload) {
        Bytes bytes(4);
        qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        return bytes;
    };
    const Bytes payload(project.begin() + 4, project.end());
    Bytes foreignTag = payload;
    foreignTag[8] ^= 0x20; // a letter of the tag
    Bytes longer = payload;
    longer.push_back(0);
    Bytes lastCellCut(payload.begin(), payload.end() - 2);
    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"a foreign tag", withLength(foreignTag)},
        {"a byte after the document", withLength(longer)},
        {"the last cell cut", withLength(lastCellCut)},
        {"an empty document", withLength({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load(persist, c.bytes), E_FAIL);
        EXPECT_EQ(allCells(api) == before, true);
    }
}
