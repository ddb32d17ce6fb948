#include "memory/api/link/TBulkTaskThread.h"

#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/SyncParameterTable.h"
#include "memory/api/link/TParamChangeResponeHandler.h"
#include "memory/api/link/TransferResult.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/wire/BulkPacking.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/MPInterfaces.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int kPassUndo = 0;
constexpr int kPassItems = 1;
constexpr int kPassCount = 2;

int orderTableOf(const TBulkDescriptor& type)
{
    return type.letter == NS_Sysex::kBulkTypeScene ? NS_Sysex::kOrderTableScene : NS_Sysex::kOrderTableAutomix;
}

bool hasOrderTable(const TBulkDescriptor& type)
{
    return type.letter == NS_Sysex::kBulkTypeScene || type.letter == NS_Sysex::kBulkTypeAutomix;
}

int rangeLength(const TBulkItemRange& range) { return range.last >= range.first ? range.last - range.first + 1 : 0; }

// Whole elements: the console's rules also rewrite cells the table does not ask, such as a solo
// bus's total.
bool endTableCarries(int element)
{
    return std::any_of(kEpilogueTable.begin(), kEpilogueTable.end(),
                       [element](const TSyncTableEntry& entry) { return entry.element == element; });
}

} // namespace

TBulkTaskThread::TBulkTaskThread(TMemAPI& api, TBulkDescriptorMap& descriptors, bool receive, bool allLibraries,
                                 IMPClientProgressHandler* handler, std::unique_ptr<TLibrarySubset> subset)
    : m_api(api),
      m_descriptors(descriptors),
      m_receive(receive),
      m_allLibraries(allLibraries),
      m_handler(handler),
      m_subset(std::move(subset))
{}

TBulkTaskThread::~TBulkTaskThread() { m_thread.join(); }

bool TBulkTaskThread::start()
{
    return m_thread.start([this] { run(); });
}

// ---- progress

void TBulkTaskThread::addToTotal(int count)
{
    std::lock_guard lock(m_progressMutex);
    m_total += count;
}

void TBulkTaskThread::addDone(int count)
{
    {
        std::lock_guard lock(m_progressMutex);
        m_done += count;
    }
    reportProgress();
}

int TBulkTaskThread::done() const
{
    std::lock_guard lock(m_progressMutex);
    return m_done;
}

int TBulkTaskThread::total() const
{
    std::lock_guard lock(m_progressMutex);
    return m_total;
}

void TBulkTaskThread::reportProgress()
{
    if (!m_handler || m_cancelRequested.load() || m_stopped.load())
        return;
    int done = 0;
    int total = 0;
    std::u16string label;
    {
        std::lock_guard lock(m_progressMutex);
        done = m_done;
        total = m_total;
        label = m_label.left(kLabelMaxChars).toStdU16String();
    }
    // The handler may cancel from inside update: it is called with no lock of ours held.
    m_handler->update(0, done, total, label.c_str());
}

void TBulkTaskThread::setLabel(const QString& label)
{
    std::lock_guard lock(m_progressMutex);
    m_label = label;
}

bool TBulkTaskThread::readsBack(int element, bool awaited)
{
    if (m_receive)
        return false;
    if (awaited) {
        // The console answers in order: what its rules made of the sends came before the first
        // answer to the table's requests, and a report after it is a control moved at its surface.
        m_sendsEndTable.store(false);
        return true;
    }
    return m_sendsEndTable.load() && endTableCarries(element);
}

// ---- cancel and failure

bool TBulkTaskThread::cancel(int code)
{
    if (mustStop())
        return false;
    if (code == kTransferCancelled)
        m_stopped.store(true);
    else if (code != 0)
        m_result.store(code);
    m_cancelRequested.store(true);
    {
        std::lock_guard lock(m_pauseMutex);
    }
    m_pauseWake.notify_all();
    return true;
}

void TBulkTaskThread::fail(int code)
{
    int expected = 0;
    m_result.compare_exchange_strong(expected, code);
}

bool TBulkTaskThread::pause(int ms)
{
    if (ms <= 0)
        return !m_cancelRequested.load();
    IApiClock& clock = m_api.apiClock();
    std::unique_lock lock(m_pauseMutex);
    clock.waitUntil(m_pauseWake, lock, clock.nowMs() + ms, [this] { return m_cancelRequested.load(); });
    return !m_cancelRequested.load();
}

// ---- the work list

bool TBulkTaskThread::subsetTakes(const TBulkDescriptor& type, int item) const
{
    const auto found = m_subset->constFind(QChar(type.letter));
    return found != m_subset->constEnd() && found->value(item, false);
}

int TBulkTaskThread::countTotal() const
{
    int total = 0;
    for (const auto& [letter, type] : m_descriptors) {
        const bool named = m_subset && m_subset->contains(QChar(type.letter));
        for (const TBulkItemRange& range : type.ranges) {
            if (range.last < 0)
                continue;
            if (!m_subset) {
                total += rangeLength(range);
            } else if (named) {
                for (int item = range.first; item <= range.last; ++item)
                    total += subsetTakes(type, item) ? 1 : 0;
            }
        }
    }
    return total;
}

bool TBulkTaskThread::takesRange(int pass, const TBulkItemRange& range, bool& endOfType) const
{
    const bool undo = range.first == kUndoItem && range.last < 0;
    if (pass == kPassUndo)
        return !m_subset && undo;
    if (m_subset)
        return true;
    // In a whole synchronisation the undo entry ends the type's list.
    if (undo)
        endOfType = true;
    return !undo;
}

// ---- one transfer

void TBulkTaskThread::run()
{
    m_api.suspendMeters();
    {
        std::lock_guard lock(m_progressMutex);
        m_done = 0;
        m_total = 0;
    }
    std::vector<TBulkDescriptor*> work;
    for (auto& [letter, type] : m_descriptors)
        work.push_back(&type);
    std::stable_sort(work.begin(), work.end(),
                     [](const TBulkDescriptor* a, const TBulkDescriptor* b) { return a->syncOrder < b->syncOrder; });
    addToTotal(countTotal());

    setLabel(QStringLiteral("Configuring console: Prologue"));
    if (!m_subset) {
        addToTotal(m_api.syncParameterTable(false, true, true) + m_api.syncParameterTable(false, false, true)
                   + (!m_receive && m_allLibraries ? int(kSceneUndoEntryCount) : 0));
        failAt(m_api.syncParameterTable(false, true, false), QStringLiteral("Configuring console: Prologue"), false);
    } else {
        setLabel(QStringLiteral("Library Synchronization..."));
    }
    if (!m_receive && !m_subset && result() == 0)
        failAt(m_api.checkAutomixCapacity(), QStringLiteral("Configuring console: Prologue"), false);

    const int bufferBytes = m_receive ? 32 : kTransmitBufferBytes;
    m_item.resize(size_t(bufferBytes));
    m_message.resize(size_t(std::max(bufferBytes, int(NS_Sysex::kBulkBlockCapacity))));
    addToTotal(1);

    // A transmit asks for the console's undo buffers after its items: the clears it sends move
    // the console's undo, and the editor is to hold the undo the console ends with.
    const std::array<int, kPassCount> passes = m_receive ? std::array<int, kPassCount>{kPassUndo, kPassItems}
                                                         : std::array<int, kPassCount>{kPassItems, kPassUndo};
    for (const int pass : passes) {
        if (mustStop())
            break;
        if (pass == kPassUndo && (m_subset || !m_allLibraries))
            continue;
        for (TBulkDescriptor* type : work) {
            bool firstOfType = true;
            bool endOfType = false;
            for (const TBulkItemRange& range : type->ranges) {
                if (mustStop() || endOfType)
                    break;
                if (!takesRange(pass, range, endOfType))
                    continue;
                const int last = range.last < 0 ? range.first : range.last;
                for (int item = range.first; item <= last && !mustStop(); ++item) {
                    workItem(pass, *type, range, item, firstOfType);
                    firstOfType = false;
                }
            }
            if (mustStop())
                break;
        }
    }

    // The prologue took the console's undo kind and number, but without every library not
    // the scene it would bring back: the editor's own would come back under the console's labels.
    if (!m_subset && !m_allLibraries && result() == 0 && !mustStop())
        m_api.emptySceneUndo();
    if (!m_receive && !m_subset && m_allLibraries && !mustStop()) {
        // So are the undo's kind and number of the scene memory, which the prologue took before.
        const TBulkDescriptor& scenes = m_descriptors.at(NS_Sysex::kBulkTypeScene);
        failAt(m_api.requestSceneUndoState(), itemStep(scenes, kUndoItem), true);
    }
    if (!m_subset && result() == 0 && !m_cancelRequested.load() && !m_stopped.load()) {
        setLabel(QStringLiteral("Configuring console: Epilogue"));
        m_sendsEndTable.store(!m_receive);
        // A console that does not take the epilogue keeps other single parameters than the
        // editor: the transfer has not made them agree.
        failAt(m_api.syncParameterTable(!m_receive, false, false), QStringLiteral("Configuring console: Epilogue"),
               false);
        m_sendsEndTable.store(false);
    }
    finish();
    m_api.resumeMeters();
}

void TBulkTaskThread::finish()
{
    setLabel(QString());
    // Whatever stopped the transfer before its end, it did not go through.
    if (m_cancelRequested.load() || m_stopped.load())
        fail(kTransferCancelled);
    if (result() != 0)
        return;
    {
        std::lock_guard lock(m_progressMutex);
        m_done = m_total;
    }
    reportProgress();
}

void TBulkTaskThread::workItem(int pass, TBulkDescriptor& type, const TBulkItemRange& range, int item, bool firstOfType)
{
    const int wireItem = NS_Sysex::bulkWireItem(char(type.letter), item);
    if (m_subset) {
        if (!subsetTakes(type, item))
            return;
        addDone(1);
    } else {
        addDone(1);
        if (range.flags & kRangeChannelCurrent)
            return;
    }
    if (!m_allLibraries && !(range.flags & kRangeAlwaysSynchronised))
        return;
    setLabel(type.name);

    if (pass == kPassItems && !m_subset && firstOfType && hasOrderTable(type)) {
        if (m_receive) {
            if (const int code = requestOrderTable(type); code != 0) {
                failAt(code, type.name + QStringLiteral(", order table"), true);
                return;
            }
        } else {
            m_api.sendCurrentData(int(type.id));
            pause(kMessagePauseMs);
        }
    }

    if (m_receive || pass == kPassUndo) {
        failAt(requestItem(type, wireItem), itemStep(type, item), true);
        return;
    }
    failAt(sendItem(type, item, wireItem), itemStep(type, item), false);
}

QString TBulkTaskThread::itemStep(const TBulkDescriptor& type, int item)
{
    return QStringLiteral("%1, item %2").arg(type.name).arg(item);
}

void TBulkTaskThread::failAt(int code, const QString& step, bool tellHandler)
{
    if (code == 0)
        return;
    int expected = 0;
    if (!m_result.compare_exchange_strong(expected, code))
        return;
    {
        std::lock_guard lock(m_progressMutex);
        m_failedStep = step;
        m_label = step;
    }
    // The last report names where the transfer stopped; its counts stay where they were.
    reportProgress();
    if (tellHandler && m_handler)
        m_handler->cancel(0, code);
}

QString TBulkTaskThread::failedStep() const
{
    std::lock_guard lock(m_progressMutex);
    return m_failedStep;
}

int TBulkTaskThread::waitForAnswer(const uint8_t* message, int length, int mode, int key1, int key2, int key3,
                                   int timeoutMs, std::vector<int32_t>* values)
{
    TParamChangeResponeHandler waiter(&m_api, key1, key2, key3, mode);
    // A cancel that came before the waiter was the current one did not reach it.
    if (m_stopped.load())
        return kTransferCancelled;
    if (m_cancelRequested.load())
        return result();
    const int code = waiter.sendAndWait(message, length, timeoutMs);
    if (values)
        *values = waiter.values();
    return code;
}

int TBulkTaskThread::requestOrderTable(TBulkDescriptor& type)
{
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    const NS_Sysex::OrderTableRequest request{orderTableOf(type)};
    const int length = NS_Sysex::buildOrderTableRequest(message.data(), m_api.sessionOptions().deviceNumber(), request);
    return waitForAnswer(message.data(), length, TParamChangeResponeHandler::kWaitOrderTable,
                         NS_Sysex::kSelectOrderTable, request.table, 0, int(type.timeoutMs));
}

int TBulkTaskThread::requestItem(TBulkDescriptor& type, int wireItem)
{
    {
        std::lock_guard lock(m_api);
        type.reset();
    }
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    const NS_Sysex::BulkRequest request{char(type.letter), wireItem};
    const int length = NS_Sysex::buildBulkRequest(message.data(), m_api.sessionOptions().deviceNumber(), request);
    return waitForAnswer(message.data(), length, TParamChangeResponeHandler::kWaitBulkItem, type.letter, wireItem, 0,
                         int(type.timeoutMs));
}

bool TBulkTaskThread::sendLibraryMessage(TBulkDescriptor& type, int item, int code)
{
    NS_Sysex::LibraryFunction function;
    function.code = code;
    function.library = int(type.id);
    function.wireItem = NS_Sysex::libraryItemToWire(int(type.id), item);
    function.target = 0;
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    const int length = NS_Sysex::buildLibraryFunction(message.data(), m_api.sessionOptions().deviceNumber(), function);
    if (!m_api.sendMessage(length, message.data()))
        return false;
    pause(kMessagePauseMs);
    return true;
}

int TBulkTaskThread::sendItem(TBulkDescriptor& type, int item, int wireItem)
{
    const bool current = !type.isLibraryItem(item);
    // Noted and read in one hold of the memory: a move the editor takes after the read crossed it
    // on the wire, and none comes between the note, the size and the data of one item.
    std::unique_lock memory(m_api);
    if (!current && hasOrderTable(type) && !m_api.noteSlotSending(char(type.letter), item))
        return 0;
    const uint16_t index = type.accessorIndex(item);
    const uint32_t size = type.accessor->dataSize(current, index);
    uint32_t length = 0;
    if (size != 0) {
        // A compressed image may come out longer than the plain one.
        const uint32_t room = std::max(size, current && hasOrderTable(type) ? type.accessor->largestItem() : size);
        if (m_item.size() < room)
            m_item.resize(room);
        length = room;
        if (const int16_t status =
                type.accessor->getData(current, index, type.subIndex(item), m_item.data(), length, true);
            status != 0)
            return status;
    }
    // The decoder waits for the memory while the item goes out otherwise.
    memory.unlock();

    if (hasOrderTable(type) && wireItem <= 255 && !sendLibraryMessage(type, item, NS_Sysex::kFunctionProtect))
        return int(E_FAIL);

    const int device = m_api.sessionOptions().deviceNumber();
    if (length != 0) {
        const int blocks = NS_Sysex::bulkBlockCount(int(length));
        addToTotal(blocks);
        for (int k = 0; k < blocks; ++k) {
            // A cancel is honoured between blocks: a large item must not hold the user for minutes.
            if (k > 0 && (m_cancelRequested.load() || m_stopped.load()))
                return 0;
            const int messageLength = NS_Sysex::buildBulkBlock(m_message.data(), device, char(type.letter), wireItem, k,
                                                               m_item.data(), int(length));
            if (messageLength <= 0 || !m_api.sendMessage(messageLength, m_message.data()))
                return int(E_FAIL);
            addDone(1);
            pause(m_api.sysexInterval());
        }
        if (current)
            type.accessor->currentSent(index, type.subIndex(item));
        return 0;
    }
    // An empty slot is cleared on the console. No clear names the current data: an empty current
    // item (the automix when there is none) goes as the item without data the console itself
    // answers with. An empty item of a type without library messages is passed over.
    if (type.isLibraryType() && current) {
        const int messageLength =
            NS_Sysex::buildBulkBlock(m_message.data(), device, char(type.letter), wireItem, 0, m_item.data(), 0);
        if (messageLength <= 0 || !m_api.sendMessage(messageLength, m_message.data()))
            return int(E_FAIL);
        pause(m_api.sysexInterval());
        return 0;
    }
    if (type.isLibraryType() && !sendLibraryMessage(type, item, NS_Sysex::kFunctionClear))
        return int(E_FAIL);
    return 0;
}
