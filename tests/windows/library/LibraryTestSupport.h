#pragma once
// The library operators' neighbours in tests: a memory API with its real memory image, scene
// memory and automix library whose port keeps every message as bytes and whose transfers are
// recorded instead of run, an editor shell that records the effect editors asked for, and a
// fixture with the Library window's undo stack.

#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/link/TMIDIProxyInOut.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/CAppServer.h"
#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/support/AnsweringDialogs.h"
#include "windows/library/CLibOperatorIntAmx.h"
#include "windows/library/CLibOperatorIntGen.h"
#include "windows/library/CLibOperatorIntScene.h"
#include "windows/library/ILibOperatorOwner.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <atomic>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A user's recall: every cell flag.
inline constexpr uint32_t kAllFlags = TMemAPIBasic::allCellFlags();

// Keeps every message the memory API sends, as bytes.
class WirePort final : public TMIDIProxyInOut
{
public:
    int receive(int length, const uint8_t*) override { return length; }
    bool send(int length, const uint8_t* message) override
    {
        std::lock_guard lock(m_mutex);
        m_sent.emplace_back(message, message + length);
        return true;
    }
    QUuid selectedPort(bool) const override { return {}; }
    void setPorts(const QUuid&, const QUuid&) override {}

    std::vector<Bytes> sent() const
    {
        std::lock_guard lock(m_mutex);
        return m_sent;
    }
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_sent.clear();
    }
    // The library function and attribute messages sent, decoded from their bytes.
    std::vector<NS_Sysex::LibraryFunction> libraryFunctions() const
    {
        std::vector<NS_Sysex::LibraryFunction> out;
        for (const Bytes& message : sent()) {
            const NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(message.data(), int(message.size()), 0);
            if (const auto* function = std::get_if<NS_Sysex::LibraryFunction>(&parsed))
                out.push_back(*function);
        }
        return out;
    }
    // The order tables sent (table id and the raw table).
    std::vector<std::pair<int, Bytes>> orderTables() const
    {
        std::vector<std::pair<int, Bytes>> out;
        for (const Bytes& message : sent()) {
            const NS_Sysex::SysexMessage parsed = NS_Sysex::parseSysex(message.data(), int(message.size()), 0);
            if (const auto* table = std::get_if<NS_Sysex::OrderTable>(&parsed)) {
                Bytes raw(size_t(NS_Sysex::unpackedLength(int(table->packedData.size()))));
                raw.resize(
                    size_t(NS_Sysex::unpack7bit(table->packedData.data(), int(table->packedData.size()), raw.data())));
                out.emplace_back(table->table, std::move(raw));
            }
        }
        return out;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Bytes> m_sent;
};

// The memory API with its real parts; a synchronisation is recorded and reported done instead of
// crossing the wire.
class RecordingLibraryApi final : public TMemAPI
{
public:
    struct Sync
    {
        bool transmit = false;
        bool allLibraries = false;
        TLibrarySubset subset; // empty for a whole synchronisation
    };

    RecordingLibraryApi() : TMemAPI(nullptr) {}
    ~RecordingLibraryApi() override { shutdown(); }

    // On the transfer's worker thread.
    int transmitAll(bool allLibraries, IMPClientProgressHandler*, std::unique_ptr<TLibrarySubset> subset,
                    QString*) override
    {
        return record(true, allLibraries, std::move(subset));
    }
    int receiveAll(bool allLibraries, IMPClientProgressHandler*, std::unique_ptr<TLibrarySubset> subset,
                   QString*) override
    {
        return record(false, allLibraries, std::move(subset));
    }
    std::vector<Sync> syncs() const
    {
        std::lock_guard lock(m_syncMutex);
        return m_syncs;
    }
    void clearSyncs()
    {
        std::lock_guard lock(m_syncMutex);
        m_syncs.clear();
    }
    // What the next recorded synchronisations answer.
    std::atomic<int> syncResult{0};
    // Another transfer runs: a synchronisation asked for now is queued and answers E_FAIL.
    std::atomic<bool> otherTransferRuns{false};
    bool isBulkRunning() override { return otherTransferRuns.load() || TMemAPI::isBulkRunning(); }

private:
    int record(bool transmit, bool allLibraries, std::unique_ptr<TLibrarySubset> subset)
    {
        std::lock_guard lock(m_syncMutex);
        m_syncs.push_back({transmit, allLibraries, subset ? *subset : TLibrarySubset()});
        return syncResult.load();
    }

    mutable std::mutex m_syncMutex;
    std::vector<Sync> m_syncs;
};

// The shell as far as the library operators reach it.
class RecordingShell final : public IEditorShell
{
public:
    struct Opened
    {
        bool specialOnly;
        int unit;
    };
    void openEffectEditor(bool specialOnly, int unit) override { opened.push_back({specialOnly, unit}); }
    void toggleAutomixOnOffState() override {}
    QString windowTitle() const override { return QStringLiteral("KR7310"); }
    void openPatchLibrary(bool) override {}
    void openLibraryPage(ELibraryKind) override {}
    void doPairingDialog(int, QWidget*) override {}
    void offerSynchronisation() override {}
    void openSelectedChannelAt(int) override {}

    std::vector<Opened> opened;
};

// The items of one bulk type a synchronisation named.
inline QList<int> subsetItems(const TLibrarySubset& subset, char letter)
{
    return subset.value(QLatin1Char(letter)).keys();
}

// The Library window's ten library kinds with their file entry counts.
inline constexpr int kWindowSetCounts[] = {99, 127, 124, 92, 160, 32, 32, 61, 0, 16};
inline constexpr int kWindowSetKinds[] = {0, 1, 2, 3, 4, 7, 8, 6, 5, 11};

// The list an operator belongs to, as far as the operator asks: the other pane's operator and
// the rows shown.
class OperatorOwner final : public ILibOperatorOwner
{
public:
    CLibOperatorBasic* peerOperator() const override { return peer; }
    int rowCount() const override { return rows; }

    CLibOperatorBasic* peer = nullptr;
    int rows = 0;
};

// An operator of the memory API's library of that kind on the window's undo stack, kept in owned.
template <class Operator = CLibOperatorIntGen>
Operator& addOperator(std::vector<std::unique_ptr<CLibOperatorBasic>>& owned, TMemAPIBasic* api, LibraryDiskData& disk,
                      int kind, ILibOperatorOwner* owner = nullptr)
{
    auto op = std::make_unique<Operator>(owner, kind);
    op->setServer(api);
    op->setDiskData(&disk);
    Operator& made = *op;
    owned.push_back(std::move(op));
    return made;
}

// An entry's data as the operator reads it; empty for an empty entry.
inline Bytes entryData(CLibOperatorBasic& op, int n)
{
    if (!op.hasData(LibEntry(n)))
        return {};
    Bytes data(op.dataSize(LibEntry(n)));
    EXPECT_EQ(op.getData(LibEntry(n), data.data(), uint32_t(data.size())), kLibOk);
    return data;
}

// A memory API as above with the operators of one Library window sharing its undo stack.
class LibraryOperatorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppServer::Instance();
        api = std::make_unique<RecordingLibraryApi>();
        api->setDialogRunner(&dialogs);
        api->setEditorShell(&shell);
        port = new WirePort;
        api->setMidiPort(port);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        operators.clear();
        api->setEditorShell(nullptr);
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    template <class Operator = CLibOperatorIntGen>
    Operator& makeOperator(int kind)
    {
        return addOperator<Operator>(operators, api.get(), disk, kind);
    }
    // The console answers its heartbeat: library changes reach it from now on.
    void consolePresent()
    {
        api->setHardOnline();
        ASSERT_TRUE(waitFor([&] { return api->isConsolePresent(); }));
    }
    void selectChannel(int strip) { api->setSelectedChannel(strip); }
    void setFader(int channel, int value)
    {
        ASSERT_EQ(api->setValue(kInputFader, 0, channel, value, TMemAPIBasic::allFlagsButTransmit(), 0), 0);
    }
    int fader(int channel) { return api->getValue(kInputFader, 0, channel); }
    // Input channel `channel` at fader `level`, stored into the Channel entry n.
    void storeFader(CLibOperatorBasic& op, int n, int level, int channel = 5)
    {
        selectChannel(channel);
        setFader(channel, level);
        ASSERT_EQ(op.storeFromTarget(LibEntry(n)), kLibOk);
    }
    // The fader level a Channel entry holds; -1 for an empty entry.
    static int storedFader(CLibOperatorBasic& op, int n)
    {
        int value = 0;
        return op.entryValue(value, LibEntry(n), kInputFader, 0, 0) == kLibOk ? value : -1;
    }
    std::vector<int> codesSent() const
    {
        std::vector<int> codes;
        for (const NS_Sysex::LibraryFunction& function : port->libraryFunctions())
            codes.push_back(function.code);
        return codes;
    }
    void forgetTraffic()
    {
        port->clear();
        api->clearSyncs();
    }

    CAnsweringDialogs dialogs;
    RecordingShell shell;
    LibraryDiskData disk{10, kWindowSetCounts, kWindowSetKinds};
    std::unique_ptr<RecordingLibraryApi> api;
    WirePort* port = nullptr;
    std::vector<std::unique_ptr<CLibOperatorBasic>> operators;
};
