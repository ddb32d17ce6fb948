// Whole-memory synchronisation as the memory API offers it: one transfer at a time on its own
// thread, the prologue and epilogue parameter tables, the automix capacity check, and cancel.

#include "memory/api/link/SyncParameterTable.h"
#include "memory/api/link/TBulkTaskThread.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/link/TParamChangeResponeHandler.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/store/CAutomixLibrary.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/StoreStatus.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexMessage.h"
#include "platform/com/ComBase.h"
#include "platform/host/TMarshallEvent.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace {

// A store's refusal becomes a transfer's result as it stands (TMemAPIBasic::statusCode): a
// transfer code of its own must not read as one of them. kTransferNoAutomixRoom is the automix
// memory's "full" on purpose.
constexpr std::array<ModelStatus, 16> kEveryStatus = {
    kStatusBadIndex,  kStatusNoData,           kStatusNotInitialised, kStatusUnchanged,
    kStatusReadOnly,  kStatusBadImage,         kStatusBadLayout,      kStatusLocked,
    kStatusProtected, kStatusEffectNotAllowed, kStatusUnitOccupied,   kStatusBufferTooSmall,
    kStatusNoItem,    kStatusWrongChannelKind, kStatusOutOfMemory,    kStatusShapesDiffer};
constexpr bool isStatusCode(int code)
{
    return std::any_of(kEveryStatus.begin(), kEveryStatus.end(), [code](ModelStatus s) { return int16_t(s) == code; });
}
static_assert(!isStatusCode(kTransferKeptChanging) && !isStatusCode(kTransferCancelled) &&
              !isStatusCode(kTransferTimedOut) && !isStatusCode(kTransferRefused));
static_assert(kTransferNoAutomixRoom == int16_t(kStatusOutOfMemory));

} // namespace

namespace {

constexpr int kWireAll = 0x7F;

uint32_t wholeChunks(uint32_t bytes)
{
    return (bytes + kAutomixBlockBytes - 1) / kAutomixBlockBytes * kAutomixBlockBytes;
}

// The values of an entry's cells, parameter by parameter, as its message carries them.
void entryValues(TMemAPI& api, const TSyncTableEntry& entry, std::vector<int32_t>& values)
{
    values.clear();
    const int params = entry.param < 0 ? api.parameterCount(entry.element) : 1;
    const int channels = entry.channel < 0 ? api.channelCount(entry.element) : 1;
    const int firstParam = entry.param < 0 ? 0 : entry.param;
    const int firstChannel = entry.channel < 0 ? 0 : entry.channel;
    for (int p = firstParam; p < firstParam + params; ++p) {
        for (int c = firstChannel; c < firstChannel + channels; ++c)
            values.push_back(api.getValue(entry.element, p, c));
    }
}

} // namespace

int TMemAPI::runBulk(bool receive, bool allLibraries, IMPClientProgressHandler* handler,
                     std::unique_ptr<TLibrarySubset> subset, QString* failedStep)
{
    if (failedStep)
        failedStep->clear();
    std::lock_guard bulk(m_bulkMutex);
    if (!midiPort())
        return int(E_UNEXPECTED);
    const bool whole = subset == nullptr;
    std::optional<TLibrarySubset> picked;
    if (subset)
        picked = *subset;
    TBulkDescriptorMap& types = bulkDescriptors(true);
    std::unique_ptr<TBulkTaskThread> thread(
        new (std::nothrow) TBulkTaskThread(*this, types, receive, allLibraries, handler, std::move(subset)));
    if (!thread)
        return int(E_FAIL);
    {
        std::lock_guard lock(m_mutex);
        // A memory API that is going away starts nothing more.
        if (m_bulkRefused || isClosing())
            return int(E_FAIL);
        m_bulkThread = thread.get();
        m_bulkProgress = thread.get();
        // A move at the console's surface may cross the slots a transmit sends.
        if (!receive)
            beginTransmitAcrossMoves(std::move(picked));
    }
    const bool started = thread->start();
    thread->join();
    const int result = started ? thread->result() : int(E_FAIL);
    if (failedStep && result != kTransferOk)
        *failedStep = thread->failedStep();
    // What the transfer carried is the same at both ends again: either the console's now or gone.
    if (result == kTransferOk && whole) {
        forgetTransferred(allLibraries);
        noteBothEndsEqual();
    }
    {
        std::lock_guard lock(m_mutex);
        m_bulkThread = nullptr;
        m_bulkProgress = nullptr;
        // A move the console made while the slots came was reported ahead of the answers a whole
        // transmit ends with, and on a quiet wire within the pause after the last block.
        if (!receive)
            endTransmitAcrossMoves(result == kTransferOk);
        // A round the transfer held back goes out now: nothing else would send it.
        if (m_editsCrossed || m_dischargeDue || m_dischargeAtRest)
            TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
    // An offer to synchronise the transfer held back is asked now.
    if (synchronisationOffer() > 0)
        postSynchronisationOffer();
    return result;
}

int TMemAPI::receiveAll(bool allLibraries, IMPClientProgressHandler* handler, std::unique_ptr<TLibrarySubset> subset,
                        QString* failedStep)
{
    killUndo();
    const int result = runBulk(true, allLibraries, handler, std::move(subset), failedStep);
    if (workspace())
        repaintAll(nullptr);
    return result;
}

int TMemAPI::transmitAll(bool allLibraries, IMPClientProgressHandler* handler, std::unique_ptr<TLibrarySubset> subset,
                         QString* failedStep)
{
    return runBulk(false, allLibraries, handler, std::move(subset), failedStep);
}

void TMemAPI::cancelBulk(int code)
{
    std::lock_guard lock(m_mutex);
    if (m_bulkThread && m_bulkThread->cancel(code))
        cancelResponseWaiter(code);
}

bool TMemAPI::isBulkRunning()
{
    std::lock_guard lock(m_mutex);
    return m_bulkThread != nullptr;
}

void TMemAPI::stopBulk()
{
    {
        std::lock_guard lock(m_mutex);
        m_bulkRefused = true;
        // The waiter first: the transfer thread may sit in a wait of up to 180 s.
        if (m_bulkThread && m_bulkThread->cancel(kTransferCancelled))
            cancelResponseWaiter(kTransferCancelled);
    }
    std::lock_guard bulk(m_bulkMutex);
}

int TMemAPI::syncParameterTable(bool transmit, bool prologue, bool countOnly)
{
    const std::span<const TSyncTableEntry> table =
        prologue ? std::span<const TSyncTableEntry>(kPrologueTable) : std::span<const TSyncTableEntry>(kEpilogueTable);
    if (countOnly)
        return int(table.size());
    if (prologue || !transmit)
        return readParameterTable(table);
    // The console's rules may rewrite what the epilogue sends (an input solo let go brings back
    // the output solos it had displaced), and their reports cross the later sends, which the
    // console then takes silently as what the editor holds. The table is asked for again: the
    // answers come after every send, so the editor ends with the console's values. The solo
    // state the console's rules leave there the editor learns from those answers alone.
    const int sent = runParameterTable(table, true);
    return sent != 0 ? sent : askParameterTableUntilAgreed(table, nullptr);
}

int TMemAPI::readParameterTable(std::span<const TSyncTableEntry> table)
{
    std::vector<std::vector<int32_t>> answers;
    const int asked = runParameterTable(table, false, true, &answers);
    return asked != 0 ? asked : askParameterTableUntilAgreed(table, &answers);
}

int TMemAPI::askParameterTableUntilAgreed(std::span<const TSyncTableEntry> table,
                                          const std::vector<std::vector<int32_t>>* firstAnswers)
{
    // Two answers damaged alike in a row are beyond a faulty wire's reach; a wire that damages
    // every answer fails the transfer. Only answers count: after a send, one answer that brings
    // what the editor sent may be a damaged one. Values the console moves on its own may never
    // come twice the same: once the asks are spent, the last answer is taken if it is alike the
    // one before (answersAlike), the range being all that tells a damaged one there.
    constexpr int kAnswersAsked = 4;
    std::vector<std::vector<int32_t>> answers;
    for (size_t i = 0; i < table.size(); ++i) {
        // A table cut short by a stop has no answer for its last entries.
        const bool answered = firstAnswers && i < firstAnswers->size();
        std::optional<std::vector<int32_t>> last;
        if (answered)
            last = (*firstAnswers)[i];
        // The i-th value of the entry's answer is this cell's.
        const TSyncTableEntry& entry = table[i];
        const auto inRange = [&](size_t value, int32_t held) {
            const int param = entry.param < 0 ? int(value) : entry.param;
            const int channel =
                entry.param < 0 ? std::max<int>(entry.channel, 0) : entry.channel < 0 ? int(value) : entry.channel;
            return held >= getMin(entry.element, param, channel) && held <= getMax(entry.element, param, channel);
        };
        bool agreed = false;
        bool alike = false;
        for (int asked = 0; asked < kAnswersAsked && !agreed; ++asked) {
            answers.clear();
            if (const int code = runParameterTable(table.subspan(i, 1), false, false, &answers); code != 0)
                return code;
            // An entry that is not asked, or a transfer told to stop, gives nothing to compare.
            if (answers.empty())
                break;
            agreed = last && *last == answers.front();
            alike = last && answersAlike(entry, *last, answers.front(), inRange);
            last = std::move(answers.front());
        }
        if (!agreed && !answers.empty() && !(entry.moving != 0 && alike))
            return kTransferKeptChanging;
    }
    return 0;
}

int TMemAPI::requestSceneUndoState()
{
    return readParameterTable(
        std::span<const TSyncTableEntry>(kPrologueTable).subspan(kSceneUndoFirstEntry, kSceneUndoEntryCount));
}

void TMemAPI::emptySceneUndo()
{
    std::lock_guard lock(*this);
    if (CLibraryBase* scenes = libraryOf(kLibraryScene))
        scenes->emptyUndoSlot();
}

int TMemAPI::runParameterTable(std::span<const TSyncTableEntry> table, bool send, bool counted,
                               std::vector<std::vector<int32_t>>* answers)
{
    if (!midiPort())
        return int(E_FAIL);
    TBulkTaskThread* running = nullptr;
    {
        std::lock_guard lock(m_mutex);
        running = m_bulkThread;
    }
    const int device = sessionOptions().deviceNumber();
    std::vector<int32_t> values;
    std::vector<uint8_t> message;
    for (const TSyncTableEntry& entry : table) {
        const int params = entry.param < 0 ? parameterCount(entry.element) : 1;
        const int channels = entry.channel < 0 ? channelCount(entry.element) : 1;
        // An entry that is not asked has no values to answer with: the answers stay one per entry.
        const auto passOver = [&] {
            if (answers && !send)
                answers->emplace_back();
        };
        if (params <= 0 || channels <= 0 || (params != 1 && channels != 1) || params > kWireAll || channels > kWireAll) {
            passOver();
            continue;
        }
        if (running) {
            if (counted)
                running->addDone(1);
            if (running->mustStop())
                return 0;
        }
        const int paramByte = entry.param < 0 ? kWireAll : entry.param;
        const int channelByte = entry.channel < 0 ? kWireAll : entry.channel;
        NS_Sysex::WireCell cell;
        if (!NS_Sysex::wireCellOf(entry.element, paramByte, channelByte, cell)) {
            passOver();
            continue;
        }

        if (!send) {
            std::array<uint8_t, NS_Sysex::kSysexShortCapacity> request{};
            const int length = NS_Sysex::buildParameterRequest(request.data(), device, cell);
            int code = 0;
            std::vector<int32_t> answer;
            if (running) {
                code = running->waitForAnswer(request.data(), length, TParamChangeResponeHandler::kWaitParameterChange,
                                              entry.element, paramByte, channelByte, kRequestTimeoutMs, &answer);
            } else {
                TParamChangeResponeHandler waiter(this, entry.element, paramByte, channelByte,
                                                  TParamChangeResponeHandler::kWaitParameterChange);
                code = waiter.sendAndWait(request.data(), length, kRequestTimeoutMs);
                answer = waiter.values();
            }
            if (code != 0)
                return code;
            if (answers)
                answers->push_back(std::move(answer));
            continue;
        }

        entryValues(*this, entry, values);
        message.resize(size_t(NS_Sysex::parameterMessageCapacity(int(values.size()))));
        const int length =
            NS_Sysex::buildParameterValues(message.data(), device, cell, values.data(), int(values.size()));
        if (!sendMessage(length, message.data()))
            return int(E_FAIL);
    }
    return 0;
}

int TMemAPI::checkAutomixCapacity()
{
    std::lock_guard lock(m_mutex);
    if (!m_automix)
        return 0;
    uint64_t needed = wholeChunks(m_automix->capacity());
    for (int slot = 1; slot < kAutomixSlotCount; ++slot)
        needed += wholeChunks(m_automix->itemLength(slot));
    const int reported = valueOf(kAutomixInfo, AutomixInfoParam::kAutomixTotalSize, 0);
    return needed > uint64_t(reported > 0 ? reported : 0) ? kTransferNoAutomixRoom : 0;
}
