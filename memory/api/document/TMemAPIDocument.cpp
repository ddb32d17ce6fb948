// The session document: the editor file, the host's project stream and the console file, their
// writer and reader, the erase and the untitled start of a session, and the File menu's slots.

#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/document/ISessionWindows.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/TMeterObserverProxy.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/wire/SysexConstants.h"
#include "platform/host/CAppServer.h"

#include <QDataStream>
#include <QIODevice>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <chrono>
#include <set>

const char* const TMemAPIBasic::kHeaderStart = "Version;1.00;Console;";
const char* const TMemAPIBasic::kBinaryLabel = "KR7310 - Binary Data";

namespace {

// "Untitled n": one count for every editor of the process.
std::atomic<int> g_untitledCount{0};

constexpr std::chrono::milliseconds kSessionSlotDelay{50};

// The meters stay quiet while a document is written or read; the hub paused is the one resumed.
class MeterPause
{
public:
    explicit MeterPause(TMemAPIBasic& api) : m_hub(api.meterHub())
    {
        if (m_hub)
            m_hub->suspend();
    }
    ~MeterPause()
    {
        if (m_hub)
            m_hub->resume();
    }
    MeterPause(const MeterPause&) = delete;
    MeterPause& operator=(const MeterPause&) = delete;

private:
    TMeterObserverProxy* m_hub;
};

// The scene bookkeeping the session keeps beside the console's memories: the master section
// shows the last scene and its edit mark from it, and loading the current scene would leave it
// at scene 00, edited. One int, a byte per cell (each holds at most 100).
constexpr uint32_t kSceneBookkeeping[] = {BackupMemoryParam::kNow, BackupMemoryParam::kLast,
                                          BackupMemoryParam::kEditFlag};
constexpr int kBookkeepingBits = 8;
constexpr int kBookkeepingMask = 0xFF;

QVariant sceneBookkeeping(TMemAPIBasic& api)
{
    int packed = 0;
    for (size_t i = 0; i < std::size(kSceneBookkeeping); ++i)
        packed |= (api.getValue(kBackupMemoryScene, int(kSceneBookkeeping[i]), 0) & kBookkeepingMask)
            << (kBookkeepingBits * int(i));
    return packed;
}

void restoreSceneBookkeeping(TMemAPIBasic& api, const QVariant& stored)
{
    if (stored.typeId() != QMetaType::Int)
        return;
    const int packed = stored.toInt();
    for (size_t i = 0; i < std::size(kSceneBookkeeping); ++i)
        api.setValue(kBackupMemoryScene, int(kSceneBookkeeping[i]), 0,
                     packed >> (kBookkeepingBits * int(i)) & kBookkeepingMask, TMemAPIBasic::allFlagsButTransmit(), 0);
}

// Everything a session stream holds, read and checked before any of it is applied.
struct SessionImage
{
    QVariant reserved[2];
    TSessionOptions::Values options;
    qint32 effectUnit = 0;
    qint32 channel = 0;
    QList<QVariant> windows;
    QByteArray container; // the records point into it
    std::vector<TContainerRecord> records;
    std::array<QByteArray, 3> cards;
};

void writeByteBlock(QDataStream& stream, const QByteArray& bytes)
{
    stream << quint32(bytes.size());
    stream.writeRawData(bytes.constData(), int(bytes.size()));
}

bool readByteBlock(QDataStream& stream, QByteArray& out)
{
    quint32 length = 0;
    stream >> length;
    if (stream.status() != QDataStream::Ok || length > quint32(kMaxDocumentBytes))
        return false;
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), int(length)) != int(length))
        return false;
    out = std::move(bytes);
    return true;
}

QMdiArea* workspaceArea(const TMemAPIBasic& api) { return qobject_cast<QMdiArea*>(api.workspace()); }

// The File menu's dialogs come up over the window the user works in, if any.
QWidget* dialogParent(const TMemAPIBasic& api)
{
    QMdiArea* area = workspaceArea(api);
    return area ? area->activeSubWindow() : nullptr;
}

} // namespace

QString TMemAPIBasic::consoleFileSuffix() { return QStringLiteral(".K7X"); }

QVariant TMemAPIBasic::reservedValue(int index)
{
    std::lock_guard lock(m_mutex);
    return index == 0 || index == 1 ? m_reserved[index] : QVariant();
}

QByteArray TMemAPIBasic::sessionCardData()
{
    std::lock_guard lock(m_mutex);
    return m_sessionCard;
}

std::array<QByteArray, 3> TMemAPIBasic::cardBuffers()
{
    std::lock_guard lock(m_mutex);
    return {QByteArray(), QByteArray(), m_sessionCard};
}

void TMemAPIBasic::setCardBuffers(const std::array<QByteArray, 3>& buffers)
{
    std::lock_guard lock(m_mutex);
    m_sessionCard = buffers[2];
}

bool TMemAPIBasic::collectRecords(std::vector<std::vector<uint8_t>>&, std::vector<TContainerRecord>&) { return true; }

bool TMemAPIBasic::checkRecords(const std::vector<TContainerRecord>&) { return true; }

int16_t TMemAPIBasic::putRecords(const std::vector<TContainerRecord>&, int& parts)
{
    parts = 0;
    return 0;
}

void TMemAPIBasic::clearLibrarySlotsNotIn(const std::vector<TContainerRecord>&) {}

int TMemAPIBasic::documentKindOf(const QByteArray& content) const { return sessionFileKindOf(content); }

namespace {

// The file record a container starts with; its byte 10 is the container's kind: 0 a console
// file, another a library file.
const QByteArray& containerStart()
{
    static const QByteArray start = QByteArray::fromHex("0100000000000008");
    return start;
}
constexpr qsizetype kContainerKindByte = 10;

} // namespace

int TMemAPIBasic::sessionFileKindOf(const QByteArray& content)
{
    // A string variant of a Qt 3.3 stream, or a container's file record of kind 0.
    static const QByteArray streamStart = QByteArray::fromHex("00000003");
    if (content.startsWith(streamStart))
        return kDocumentEditorFile;
    if (content.startsWith(containerStart()) && content.size() > kContainerKindByte && content[kContainerKindByte] == 0)
        return kDocumentConsoleFile;
    return -1;
}

QString TMemAPIBasic::foreignFileText(const QByteArray& content) const
{
    if (content.startsWith(containerStart()) && content.size() > kContainerKindByte)
        return QStringLiteral("the file is a library file of this editor; open it in the Library window");
    return TDocuSaveLoad::foreignFileText(content);
}

// ---- writing

HRESULT TMemAPIBasic::writeDocument(QDataStream& stream, int kind)
{
    if (kind < kDocumentProject)
        return E_FAIL;
    if (kind > kDocumentBinaryPart)
        return S_OK;
    const MeterPause quiet(*this);

    QByteArray container;
    if (IRecordContainer* codec = recordContainer()) {
        std::vector<std::vector<uint8_t>> images;
        std::vector<TContainerRecord> records;
        if (!collectRecords(images, records) || !codec->encode(0, records, container))
            return E_FAIL;
    } else {
        // Without the container the console's memories cannot be stored: no document at all
        // rather than one that silently lacks them.
        return E_FAIL;
    }

    if (kind == kDocumentConsoleFile) {
        stream.writeRawData(container.constData(), int(container.size()));
        return stream.status() == QDataStream::Ok ? S_OK : E_FAIL;
    }
    if (kind != kDocumentBinaryPart) {
        // The windows are captured where they live; a project saved from another thread keeps
        // the block captured last.
        if (isGuiThread())
            m_uiState.capture();
        const std::array<QByteArray, 3> cards = cardBuffers();
        std::lock_guard lock(m_mutex);
        stream << QVariant(QString::fromLatin1(kHeaderStart) + QString::fromLatin1(kConsoleModelName));
        stream << m_reserved[0] << m_reserved[1];
        m_options.write(stream, {{kSessionSceneBookkeeping, sceneBookkeeping(*this)}});
        stream << qint32(selectedEffectUnit()) << qint32(selectedChannel());
        m_uiState.write(stream);
        stream << QVariant(QString::fromLatin1(kBinaryLabel));
        writeByteBlock(stream, container);
        for (const QByteArray& card : cards)
            stream << QVariant(card);
    } else {
        stream << QVariant(QString::fromLatin1(kBinaryLabel));
        writeByteBlock(stream, container);
    }
    return stream.status() == QDataStream::Ok ? S_OK : E_FAIL;
}

// ---- reading

namespace {

// Reads the label and the container of the binary part; false when the container is not whole.
bool parseBinaryPart(QDataStream& stream, IRecordContainer* codec, SessionImage& image, QString& error)
{
    QVariant label;
    if (!readStoredVariant(stream, label) || !readByteBlock(stream, image.container)) {
        error = QStringLiteral("the file is cut short or damaged");
        return false;
    }
    if (image.container.isEmpty())
        return true;
    uint8_t rootKind = 0;
    if (!codec || !codec->decode(image.container, rootKind, image.records) || rootKind != 0) {
        error = QStringLiteral("the console memories in the file are damaged");
        return false;
    }
    return true;
}

} // namespace

HRESULT TMemAPIBasic::readDocument(QDataStream& stream, int kind)
{
    if (kind < kDocumentProject)
        return E_FAIL;
    if (kind > kDocumentBinaryPart)
        return S_OK;
    const MeterPause quiet(*this);
    // Opened before the stream is read: a console value taken in from here on may outlast what
    // the file brings, and keeps the session changed.
    ReadingScope reading(*this);
    IRecordContainer* codec = recordContainer();
    SessionImage image;
    QString error;

    bool whole = true;
    if (kind == kDocumentConsoleFile) {
        image.container = stream.device() ? stream.device()->read(kMaxDocumentBytes + 1) : QByteArray();
        uint8_t rootKind = 0;
        if (image.container.size() > kMaxDocumentBytes) {
            whole = false;
            error = QStringLiteral("the file is too large");
        } else if (!image.container.isEmpty()
                   && (!codec || !codec->decode(image.container, rootKind, image.records) || rootKind != 0)) {
            whole = false;
            error = QStringLiteral("the file is not a whole console file");
        }
    } else if (kind == kDocumentBinaryPart) {
        whole = parseBinaryPart(stream, codec, image, error);
    } else {
        QVariant header;
        whole = readStoredVariant(stream, header);
        if (!whole) {
            error = QStringLiteral("the file is cut short or damaged");
        } else if (header.typeId() != QMetaType::QString
                   || !headerVersionAccepted(kProgramVersion, header.toString())) {
            whole = false;
            error = QStringLiteral("the file is not a session of this editor, or of a version it cannot read");
        } else {
            whole = readStoredVariant(stream, image.reserved[0]) && readStoredVariant(stream, image.reserved[1])
                && TSessionOptions::parse(stream, image.options);
            if (whole) {
                stream >> image.effectUnit >> image.channel;
                whole = stream.status() == QDataStream::Ok && TEditorUIState::parse(stream, image.windows);
            }
            if (!whole)
                error = QStringLiteral("the file is cut short or damaged");
            else
                whole = parseBinaryPart(stream, codec, image, error);
            for (QByteArray& card : image.cards) {
                QVariant value;
                if (whole && !readStoredVariant(stream, value)) {
                    whole = false;
                    error = QStringLiteral("the file is cut short or damaged");
                }
                card = value.toByteArray();
            }
        }
    }
    // An item its store would refuse makes the file a damaged one: nothing of it is taken.
    if (whole && !checkRecords(image.records)) {
        whole = false;
        error = QStringLiteral("the console memories in the file are damaged");
    }
    if (!whole) {
        setReadError(error);
        return E_FAIL;
    }

    // Checked whole: from here on the session changes.
    beginApply();
    forgetWhatWasSent();
    int16_t stored = 0;
    int parts = 0;
    if (kind == kDocumentProject || kind == kDocumentEditorFile) {
        {
            std::lock_guard lock(m_mutex);
            m_reserved[0] = image.reserved[0];
            m_reserved[1] = image.reserved[1];
        }
        const bool keepPorts = kind == kDocumentEditorFile;
        const auto bookkeeping = image.options.extract(kSessionSceneBookkeeping);
        m_options.apply(image.options, keepPorts);
        ParamAddress unit;
        if (resolveParamName(unit, "kBackupKeySelect", "kKeySelectEffUnit"))
            setValue(elementIndexOf(unit), unit.param, 0, image.effectUnit, allCellFlags(), 1);
        setSelectedChannel(image.channel);
        m_uiState.setRecords(image.windows);
        if (!keepPorts && midiPort())
            midiPort()->setPorts(m_options.uuidValue(false), m_options.uuidValue(true));
        // A project is the whole session, but the host's open erases nothing first (it may call
        // from any thread, where the windows cannot be closed): what the project does not hold
        // must not stay behind from the session it replaces, nor what was done to it offline.
        if (kind == kDocumentProject) {
            // Nor is the session the file's it was opened from or saved to any longer.
            forgetFile();
            clearLibrarySlotsNotIn(image.records);
            std::lock_guard lock(m_mutex);
            dropRecordedParts(kPartLibraries);
        }
        stored = putRecords(image.records, parts);
        if (bookkeeping)
            restoreSceneBookkeeping(*this, bookkeeping.mapped());
        setCardBuffers(image.cards);
        // The host's project is the session's file: what it brought is all the session holds, but
        // for a change that came in while it was applied, or an item a store refused.
        if (kind == kDocumentProject)
            reading.finish(stored == 0);
        m_uiState.loadPending();
    } else {
        stored = putRecords(image.records, parts);
        if (kind == kDocumentConsoleFile) {
            m_deferredCalls.defer(kSessionSlotDelay, [this] {
                if (ISessionWindows* windows = sessionWindows())
                    windows->openMixerWindow();
            });
        }
    }
    // The file's values replaced whatever was edited offline where they went, and the console
    // holds none of them. A console file may hold only some of the memory, or none of it; a
    // whole session replaces the libraries too, also when it held no entry of them: the open
    // leaves them empty where the console's are not.
    const bool wholeSession = kind == kDocumentProject || kind == kDocumentEditorFile;
    noteSessionOpened(wholeSession ? parts | kPartLibraries : parts, wholeSession && !(parts & kPartLibraries));
    // A store that refused an item despite the check: the session holds less than the file.
    if (stored != 0) {
        setModified(true);
        setReadError(QStringLiteral("the console memories in the file were not all taken (status %1)").arg(stored));
        return E_FAIL;
    }
    return S_OK;
}

// ---- the session's lifecycle

void TMemAPIBasic::setFileName(const QString& name) { storeFileName(name); }

void TMemAPIBasic::eraseCurrentDocument()
{
    CAppServer::PrepareForBusyAction();
    const bool online = isOnline();
    setOnline(false);
    if (ISessionWindows* windows = sessionWindows(); windows && isGuiThread())
        windows->closeEditorWindows(m_keepLibraryWindow);
    CAppServer::PrepareForBusyAction();
    stopMemAPITask();
    {
        std::lock_guard lock(m_mutex);
        setModified(false);
        setHasFileName(false);
        m_reserved[0] = QVariant();
        m_reserved[1] = QVariant();
    }
    releaseAttachedObject();
    killUndo();
    resetMemory();
    forgetOfflineEdits();
    setCardBuffers({});
    if (TMeterObserverProxy* hub = meterHub())
        hub->handleResetMeter();
    setOnline(online);
}

bool TMemAPIBasic::startUntitledDocument()
{
    bool keepLibrary = false;
    if (ISessionWindows* windows = sessionWindows()) {
        bool libraryOpen = false;
        const bool mayGo = windows->maybeSaveLibraryWindow(libraryOpen);
        keepLibrary = libraryOpen && !mayGo;
    }
    m_keepLibraryWindow = keepLibrary;
    askSaveChanges(dialogParent(*this), 0, false);
    if (isModified())
        return false;
    eraseCurrentDocument();
    QString name;
    {
        std::lock_guard lock(m_mutex);
        name = QStringLiteral("Untitled %1").arg(++g_untitledCount);
    }
    setFileName(name);
    setHasFileName(false);
    return true;
}

void TMemAPIBasic::newSession()
{
    ISessionWindows* windows = sessionWindows();
    if (!windows || windows->checkAutomixPlayback())
        startUntitledDocument();
}

// ---- the File menu

namespace {

// The workspace works out its area again.
void refreshScrollBars(QMdiArea* area)
{
    if (!area)
        return;
    for (auto [get, set] : {std::pair{&QMdiArea::horizontalScrollBarPolicy, &QMdiArea::setHorizontalScrollBarPolicy},
                            std::pair{&QMdiArea::verticalScrollBarPolicy, &QMdiArea::setVerticalScrollBarPolicy}}) {
        const Qt::ScrollBarPolicy policy = (area->*get)();
        if (policy == Qt::ScrollBarAlwaysOff)
            continue;
        (area->*set)(Qt::ScrollBarAlwaysOff);
        (area->*set)(policy);
    }
}

} // namespace

bool TMemAPIBasic::refusedWhileTransferring(const QString& command)
{
    // The transfer writes the memory until it ends: a session saved now would hold part of it,
    // and one opened or begun now would be overwritten by the rest.
    if (!isBulkRunning())
        return false;
    QWidget* area = workspace();
    askMessageBox(dialogRunner(), area ? area->window() : nullptr, QMessageBox::Information, command,
                  QStringLiteral("The editor is exchanging its memory with the console. Wait until the transfer "
                                 "has ended, then choose %1 again.")
                      .arg(command),
                  QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
    return true;
}

void TMemAPIBasic::doNewSession()
{
    if (refusedWhileTransferring(QStringLiteral("New Session")))
        return;
    const WindowCommandBlock block(*this);
    ISessionWindows* windows = sessionWindows();
    if (windows && !windows->checkAutomixPlayback())
        return;
    if (startUntitledDocument()) {
        refreshScrollBars(workspaceArea(*this));
        if (!(isOnline() && isConsolePresent()))
            applySyncMode();
        m_deferredCalls.defer(kSessionSlotDelay, [this] {
            if (ISessionWindows* shell = sessionWindows())
                shell->openMixerWindow();
        });
    }
    m_deferredCalls.defer(kSessionSlotDelay, [this] {
        if (ISessionWindows* shell = sessionWindows())
            shell->redrawLibraryLists();
    });
}

void TMemAPIBasic::openSession()
{
    if (refusedWhileTransferring(QStringLiteral("Open Session")))
        return;
    const WindowCommandBlock block(*this);
    ISessionWindows* windows = sessionWindows();
    if (windows && !windows->checkAutomixPlayback())
        return;
    if (SUCCEEDED(load(dialogParent(*this), 0)))
        refreshScrollBars(workspaceArea(*this));
    m_deferredCalls.defer(kSessionSlotDelay, [this] {
        if (ISessionWindows* shell = sessionWindows())
            shell->redrawLibraryLists();
    });
    if (!(isOnline() && isConsolePresent()))
        applySyncMode();
}

HRESULT TMemAPIBasic::saveSession()
{
    if (refusedWhileTransferring(QStringLiteral("Save Session")))
        return E_ABORT;
    const WindowCommandBlock block(*this);
    ISessionWindows* windows = sessionWindows();
    if (windows && !windows->checkAutomixPlayback())
        return E_ABORT;
    return save(dialogParent(*this), 0);
}

HRESULT TMemAPIBasic::askSessionFileBeforeHostCloses()
{
    // A session no file holds is the host's to ask about, as its project.
    if (!isModified() || documentFile().isEmpty())
        return S_OK;
    const WindowCommandBlock block(*this);
    // A change that overtook the save (a fader moved at the console while the file was written)
    // leaves the session changed against its file: the file is asked about again, or the host
    // would ask about it as a project no file holds. The question then says why it comes again.
    QString why;
    do {
        const HRESULT asked =
            askSaveChanges(dialogParent(*this), 0, false, true, [this] { return saveSession(); }, why);
        if (asked != S_OK)
            return asked;
        why = QStringLiteral("The session changed again while it was being saved.");
    } while (isModified() && !documentFile().isEmpty());
    return S_OK;
}

void TMemAPIBasic::saveSessionAs()
{
    if (refusedWhileTransferring(QStringLiteral("Save Session As")))
        return;
    const WindowCommandBlock block(*this);
    ISessionWindows* windows = sessionWindows();
    if (windows && !windows->checkAutomixPlayback())
        return;
    saveAs(dialogParent(*this), 0);
}

void TMemAPIBasic::updateUIState() { m_uiState.capture(); }

// ---- the console's memories, item by item through the bulk accessors

bool TMemAPI::collectRecords(std::vector<std::vector<uint8_t>>& images, std::vector<TContainerRecord>& records)
{
    TBulkDescriptorMap& types = bulkDescriptors(false);
    std::vector<TBulkDescriptor*> ordered;
    for (auto& [letter, type] : types)
        ordered.push_back(&type);
    std::sort(ordered.begin(), ordered.end(),
              [](const TBulkDescriptor* a, const TBulkDescriptor* b) { return a->fileOrder < b->fileOrder; });
    std::vector<uint8_t> buffer(64 * 1024);
    for (TBulkDescriptor* type : ordered) {
        for (const TBulkItemRange& range : type->ranges) {
            if (!(range.flags & kRangeInConsoleFile))
                continue;
            for (int item = range.first; item <= range.last; ++item) {
                const bool current = !type->isLibraryItem(item);
                const uint16_t index = type->accessorIndex(item);
                const uint32_t size = type->accessor->dataSize(current, index);
                if (size == 0)
                    continue;
                // A compressed image may come out longer than the plain one.
                const uint32_t room = std::max(size, current ? type->accessor->largestItem() : size);
                if (buffer.size() < room)
                    buffer.resize(room);
                uint32_t length = room;
                if (type->accessor->getData(current, index, type->subIndex(item), buffer.data(), length, true) != 0
                    || length > room)
                    continue;
                images.emplace_back(buffer.begin(), buffer.begin() + length);
                const uint32_t number = current ? uint32_t(kCurrentItem) : uint32_t(item) - type->fileItemOffset;
                records.push_back({type->fileRecordType, number, images.back().data(), length});
            }
        }
    }
    return true;
}

TBulkDescriptor* TMemAPI::recordTarget(const TContainerRecord& record, int& item)
{
    TBulkDescriptorMap& types = bulkDescriptors(false);
    auto type = std::find_if(types.begin(), types.end(),
                             [&](const auto& entry) { return entry.second.fileRecordType == record.kind; });
    if (type == types.end())
        return nullptr;
    TBulkDescriptor& descriptor = type->second;
    item = record.number < uint32_t(kCurrentItem) ? int(record.number + descriptor.fileItemOffset) : int(kCurrentItem);
    // Only what a console file holds goes in: never a preset, the undo slot or a channel.
    const TBulkItemRange* range = descriptor.rangeOf(item);
    if (!range || !(range->flags & kRangeInConsoleFile) || record.number > uint32_t(kCurrentItem))
        return nullptr;
    return &descriptor;
}

bool TMemAPI::checkRecords(const std::vector<TContainerRecord>& records)
{
    // Each item is checked on its own; the automix memories and the current automix share one
    // memory, so together they must fit it too, or the items after the first that does not
    // would be refused once the session is erased.
    uint64_t automixRoom = 0;
    for (const TContainerRecord& record : records) {
        int item = 0;
        TBulkDescriptor* type = recordTarget(record, item);
        if (!type)
            continue;
        const bool current = !type->isLibraryItem(item);
        if (type->accessor->checkData(current, type->accessorIndex(item), type->subIndex(item), record.data,
                                      record.length, true)
            != 0)
            return false;
        if (type->letter != uint16_t(NS_Sysex::kBulkTypeAutomix) || record.length < kAutomixHeaderBytes)
            continue;
        // The current automix is filed compressed and takes its expanded body.
        automixRoom += CAutomixLibrary::footprint(
            current ? CAutomixLibrary::imageExpandedSize(record.data) - kAutomixHeaderBytes : record.length);
    }
    return automixRoom <= kAutomixCapacity;
}

int16_t TMemAPI::putRecords(const std::vector<TContainerRecord>& records, int& parts)
{
    int16_t failure = 0;
    parts = 0;
    for (const TContainerRecord& record : records) {
        int item = 0;
        TBulkDescriptor* type = recordTarget(record, item);
        if (!type)
            continue;
        // What a synchronisation of the current memory alone carries, or only one of all libraries.
        const TBulkItemRange* range = type->rangeOf(item);
        parts |= range && (range->flags & kRangeAlwaysSynchronised) ? kPartCurrentMemory : kPartLibraries;
        const int16_t status = type->accessor->setData(!type->isLibraryItem(item), type->accessorIndex(item),
                                                       type->subIndex(item), record.data, record.length, true);
        if (failure == 0)
            failure = status;
    }
    wakeDispatcher();
    return failure;
}

void TMemAPI::clearLibrarySlotsNotIn(const std::vector<TContainerRecord>& records)
{
    std::set<std::pair<const TBulkDescriptor*, int>> held;
    for (const TContainerRecord& record : records) {
        int item = 0;
        if (const TBulkDescriptor* type = recordTarget(record, item))
            held.emplace(type, item);
    }
    for (auto& [letter, type] : bulkDescriptors(false)) {
        if (!type.isLibraryType() || !type.accessor->isClearable())
            continue;
        for (const TBulkItemRange& range : type.ranges) {
            if (!(range.flags & kRangeInConsoleFile))
                continue;
            for (int item = range.first; item <= range.last; ++item) {
                if (item == kUndoItem || !type.isLibraryItem(item) || held.count({&type, item}) != 0)
                    continue;
                const int index = type.accessorIndex(item);
                if (!libraryHasData(int(type.id), index))
                    continue;
                libraryClear(int(type.id), index, allFlagsButTransmit());
            }
        }
    }
}

std::array<QByteArray, 3> TMemAPI::cardBuffers()
{
    std::array<QByteArray, 3> buffers = TMemAPIBasic::cardBuffers();
    for (int i = 0; i < 2; ++i) {
        const std::vector<uint8_t> card = pluginCardData(i);
        buffers[i] = QByteArray(reinterpret_cast<const char*>(card.data()), qsizetype(card.size()));
    }
    return buffers;
}

void TMemAPI::setCardBuffers(const std::array<QByteArray, 3>& buffers)
{
    TMemAPIBasic::setCardBuffers(buffers);
    for (int i = 0; i < 2; ++i)
        setPluginCardData(i, reinterpret_cast<const uint8_t*>(buffers[i].constData()), uint32_t(buffers[i].size()));
}
