// The console link's decoder: every message the console sends, recognised and applied to the
// memory image, the libraries, the online state, the meters and the clock.

#include "memory/api/cells/ApiCells.h"
#include "memory/api/link/AddressedCells.h"
#include "memory/api/link/IBulkProgress.h"
#include "memory/api/link/LateAnswers.h"
#include "memory/api/link/TBulkTaskThread.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/api/link/TParamChangeResponeHandler.h"
#include "memory/api/link/TransferResult.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/CellAccessRecording.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ScopedSwitch.h"
#include "memory/model/StripNumbering.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/ISceneMemory.h"
#include "memory/wire/BulkPacking.h"
#include "platform/host/TMarshallEvent.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <variant>

namespace {

constexpr int kByteBits = 0xFF;

bool isChannelSelection(int element, int param)
{
    return element == kBackupKeySelect && param >= kKeySelectSelCh && param <= kKeySelectSelRmt4;
}

// The calling thread takes a message through receive(), which walks on after it what the
// message's walk over the records left.
thread_local bool t_walkGoesOnAfter = false;

// The cells an item image carried, whether it changed them or not (unless they are not kept),
// and the value each cell a store changed held before its first change.
struct CarriedCells final : ICellAccessRecorder
{
    using Key = std::tuple<uint32_t, uint32_t, uint32_t>;
    explicit CarriedCells(bool keepCarried = true) : keepCarried(keepCarried) {}
    // A store reads the cell's old value just before it changes it.
    void cellRead(uint32_t element, uint32_t param, uint32_t channel, int32_t value) override
    {
        lastRead = {Key{element, param, channel}, value};
    }
    void cellChanged(uint32_t element, uint32_t param, uint32_t channel) override
    {
        const Key key{element, param, channel};
        if (lastRead && lastRead->first == key)
            firstValues.emplace(key, lastRead->second);
        else
            changedUnread = true;
    }
    void cellCarried(uint32_t element, uint32_t param, uint32_t channel) override
    {
        if (keepCarried)
            cells.emplace(int(element), int(param), int(channel));
    }
    // Whether a cell outside one element holds another value than before the recording: one a
    // rule set and then put back is no change. (The scene's edit mark is set by an upkeep store
    // that goes unrecorded: its element is left to whoever compares it whole.)
    bool changedAny(const CMixerMemory& memory, uint32_t exceptElement) const
    {
        return changedUnread
            || std::any_of(firstValues.begin(), firstValues.end(), [&](const auto& entry) {
                   const auto& [element, param, channel] = entry.first;
                   if (element == exceptElement)
                       return false;
                   const CElement* cells = memory.element(element);
                   return !cells || cells->getValue(channel, param) != entry.second;
               });
    }
    const bool keepCarried;
    std::set<std::tuple<int, int, int>> cells;
    std::optional<std::pair<Key, int32_t>> lastRead;
    std::map<Key, int32_t> firstValues;
    bool changedUnread = false;
};

} // namespace

int TMemAPI::receive(int length, const uint8_t* message)
{
    m_consoleBytes.fetch_add(length, std::memory_order_relaxed);
    std::vector<uint8_t> scratch;
    const std::span<const uint8_t> bytes = NS_Sysex::withoutRealTimeBytes(message, length, scratch);
    {
        const QScopedValueRollback walkingAfter(t_walkGoesOnAfter, true);
        receiveMessage(int(bytes.size()), bytes.data());
    }
    walkLeftReaders();
    return length;
}

void TMemAPI::receiveMessage(int length, const uint8_t* message)
{
    using namespace NS_Sysex;
    const SysexMessage parsed = parseSysex(message, length, sessionOptions().deviceNumber());
    if (std::holds_alternative<Heartbeat>(parsed)) {
        setHardOnline();
        return;
    }
    if (!isOnline())
        return;
    // A report waits for an edit already waiting: the editor's own edits come first on the screen
    // it is used from, and the console's reports have the time of the wire.
    if (!std::holds_alternative<MeterData>(parsed) && !std::holds_alternative<ClockData>(parsed))
        m_mutex.giveWay();
    if (const auto* change = std::get_if<ParameterChange>(&parsed)) {
        decodeParameterMessage(*change);
    } else if (const auto* function = std::get_if<LibraryFunction>(&parsed)) {
        decodeParameterMessage(*function);
    } else if (const auto* table = std::get_if<OrderTable>(&parsed)) {
        receiveOrderTable(*table);
    } else if (const auto* block = std::get_if<BulkBlock>(&parsed)) {
        receiveBulkBlock(*block);
    } else if (std::holds_alternative<MeterData>(parsed) || std::holds_alternative<ClockData>(parsed)) {
        // The meter hub and the clock observer take their own mutexes: no API mutex here.
        const UInt32 key = std::holds_alternative<MeterData>(parsed) ? kMeterHubKey : kClockKey;
        if (IObserverRegistry* registry = observerRegistry(); registry && registry->hasObserver(key))
            registry->notifyObserver(key, message);
    }
}

// ---- parameter changes

void TMemAPI::decodeParameterMessage(const NS_Sysex::ParameterChange& change)
{
    std::lock_guard lock(m_mutex);
    const int element = change.cell.elementIndex();
    const int param = change.cell.parameter;
    const int channel = change.cell.channel;
    // A waiter for this answer gets its values as the wire carried them. It is completed before
    // the cells are written, within this hold of the API mutex: its thread withdraws it under
    // that mutex before sendAndWait returns, so it goes on only once the message is applied.
    const auto values = [&] {
        std::vector<int32_t> out(size_t(change.valueCount()));
        for (int i = 0; i < change.valueCount(); ++i)
            out[size_t(i)] = change.value(i);
        return out;
    };
    const bool awaited = completeResponseWaiter(TParamChangeResponeHandler::kWaitParameterChange, element, param,
                                                channel, kTransferOk, values);
    // What a transmit reads back of the console's own state (its setup and automix status, its
    // effect units' flags, its scene undo, what its rules made of the solo cells sent) the user
    // did not change. A receive's answers bring the console's memory into the session and change
    // it where they differ, and a control moved at the console meanwhile changes it too.
    const bool readBack = m_bulkThread && m_bulkThread->readsBack(element, awaited);
    // An answer a synchronisation waits for holds the console's state, as a current item does.
    const auto before = awaited ? watchedValues() : std::vector<std::pair<std::tuple<int, int, int>, int32_t>>{};
    std::set<std::tuple<int, int, int>> carried;
    // An answer to a round asked about a memory a file has replaced since holds the console's
    // values from before the open: the file's stay.
    const bool voidRound = m_round.isVoid();
    const ConfirmRound::Verdict taken = takeConsoleAnswer(element, param, channel);
    // An answer to a check of the console's return is compared with what the editor held, never
    // taken. The row its round ends on is the console's running state, taken as any round's.
    if (taken.check && !awaited && !LateAnswers::isFenceRow({false, element, param, channel})) {
        if (change.valueCount() == 1)
            noteCheckAnswer(element, param, channel, change.value(0));
        endRoundOn(taken);
        noteAnswersTaken();
        return;
    }
    const bool answer = taken.answers;
    // A single report may leave a long walk over the records to the next holds of the mutex:
    // nothing else in it looks at what the walk decides.
    const QScopedValueRollback mayWait(m_walkMayWait,
                                       t_walkGoesOnAfter && change.valueCount() == 1 && !answer && !awaited);
    if (const CElement* target = elementAt(element); target && !(answer && voidRound && !awaited)) {
        const QScopedValueRollback answering(m_decodingAnswer, answer);
        const QScopedValueRollback state(m_decodingConsoleState, awaited);
        const QScopedValueRollback readingBack(m_decodingReadBack, readBack);
        const TReaderIndex::MessageScope walking(m_readers);
        std::optional<QScopedValueRollback<bool>> holding;
        if (answer && !awaited)
            holding.emplace(m_crossesHeld, true);
        int next = 0;
        forEachAddressedCell(*target, param, channel, [&](int p, int c) {
            if (next == change.valueCount())
                return false;
            const int32_t value = change.value(next++);
            storeFromConsole(element, p, c, value);
            if (awaited
                && target->getValue(uint32_t(c), uint32_t(p)) == target->valueAsStored(uint32_t(c), uint32_t(p), value))
                carried.emplace(element, p, c);
            return true;
        });
        if (holding) {
            holding.reset();
            walkHeldCrosses(t_walkGoesOnAfter ? m_walkAtOnce : SIZE_MAX);
        }
    }
    if (awaited)
        noteConsoleValues(before, carried);
    endRoundOn(taken);
    // Only now: the round's last answer carries values older than the edits made since it asked.
    noteAnswersTaken();
}

void TMemAPI::endRoundOn(const ConfirmRound::Verdict& verdict)
{
    // The one place a round ends: once the message that answers its fence is stored and its cells
    // have crossed the edits before the round, whose records the end drops.
    if (verdict.ends)
        endAnsweredRound();
}

void TMemAPI::storeFromConsole(int element, int param, int channel, int32_t value)
{
    if (answerOutdated(element, param, channel))
        return;
    if (element == kBackupKeySelect) {
        if (param == kKeySelectLayer && !sessionOptions().has(kOptionLayerSelectFromConsole))
            return;
        if (isChannelSelection(element, param) && !sessionOptions().has(kOptionChSelectFromConsole))
            return;
    }
    if (element == kHlvxWindow && (!sessionOptions().has(kOptionWindowControl) || windowCommandsBlocked()))
        return;
    if (reportFromBehind(element, param, channel, value))
        return;
    // The console reports the cells its own rules changed; the editor's rules stay out of it,
    // except for the scene-copies preference, whose rule keeps editor-only state. So does the
    // scene's edited mark: the console reports it when its own change set it, and a change it
    // took before the editor cleared the mark leaves it cleared there.
    const TScopedSwitch sceneMark(*m_memory, &CMixerMemory::sceneEditSuppressed, &CMixerMemory::setSceneEditSuppressed,
                                  true);
    const bool rulesRun = element == kSetupPreference && param == kPreference && channel == kPreferenceSceneCopies;
    const bool wasReady = m_memory->ready();
    if (!rulesRun)
        m_memory->setReady(false);
    const int result = setValueFromConsole(element, param, ~channel, value, allFlagsButTransmit());
    m_memory->setReady(wasReady);
    if (result == 0 || result == statusCode(kStatusUnchanged))
        m_backCheck.reported({element, param, channel});
    if (result == 0 && isChannelSelection(element, param)) {
        // Stepping goes on from the console's selection: a channel strip is read back from
        // kKeySelectSelCh, a remote strip is remembered.
        const int remoteLayer = param - kKeySelectRemoteBase - KeySelectParam::kFirstRemoteLayer;
        const int strip = kFirstRemoteStrip + remoteLayer * kStripsPerLayer + value;
        const bool remote =
            param != kKeySelectSelCh && value >= 0 && value < kStripsPerLayer && strip < kSelectableStrips;
        noteSelectedStrip(remote ? strip : -1);
        emitChannelChanged();
    }
}

// ---- library functions

void TMemAPI::decodeParameterMessage(const NS_Sysex::LibraryFunction& function)
{
    std::lock_guard lock(m_mutex);
    bool handled = false;
    // The cells the function changes here, as it changed them at the console; and those a
    // recall's image writes, changed or not.
    const auto before = watchedValues();
    // Only a function that changes what the session holds marks it: a recall of the scene
    // already loaded, or a title set to the text it had, leaves nothing to save.
    const auto held = libraryFunctionFootprint(function);
    // Nothing watched, nothing to learn of the cells carried: a scene's image is thousands.
    CarriedCells written(!before.empty());
    ModelStatus status = kStatusOk;
    {
        const CellAccessRecording recording(*m_memory, written);
        status = runLibraryFunction(function, handled);
    }
    if (!handled)
        return;
    if (held ? written.changedAny(*m_memory, kBackupMemoryScene) || libraryFunctionFootprint(function) != held : status == kStatusOk)
        setModified(true);
    // The console ran it: one the editor could not repeat (an entry protected here by a function
    // of its own on its way) is a console change all the same.
    noteConsoleLibraryFunction(function, before, written.cells);
    // The cells a library operation changed carry their marks: the worker notifies them.
    wakeDispatcher();
}

std::optional<std::vector<std::vector<uint8_t>>>
TMemAPI::libraryFunctionFootprint(const NS_Sysex::LibraryFunction& function)
{
    std::vector<uint8_t> bookkeeping;
    for (const uint32_t param : {BackupMemoryParam::kNow, BackupMemoryParam::kLast, BackupMemoryParam::kEditFlag})
        bookkeeping.push_back(uint8_t(getValue(kBackupMemoryScene, int(param), 0)));
    std::vector<std::vector<uint8_t>> footprint{std::move(bookkeeping)};
    switch (function.code) {
    case NS_Sysex::kFunctionRecall:
        // An automix take is no cell: its image would cost a compression of megabytes.
        if (function.library == kLibraryAutomix)
            return std::nullopt;
        return footprint;
    case NS_Sysex::kFunctionStore:
    case NS_Sysex::kFunctionTitle:
    case NS_Sysex::kFunctionClear:
    case NS_Sysex::kFunctionProtect: {
        const int item = NS_Sysex::libraryItemFromWire(function.library, function.wireItem);
        if (function.library == kLibraryAutomix) {
            // A take's image runs to megabytes: what these functions change of it is told apart
            // by its length, title and protection.
            if (!m_automix)
                return std::nullopt;
            std::array<char, kTitleTextBytes> title{};
            m_automix->title(item, title.data());
            const uint32_t length = m_automix->hasData(item) ? m_automix->itemLength(item) : 0;
            std::vector<uint8_t> take(title.begin(), title.end());
            for (int shift = 0; shift < 32; shift += 8)
                take.push_back(uint8_t(length >> shift));
            take.push_back(m_automix->isProtected(item) ? 1 : 0);
            footprint.push_back(std::move(take));
            return footprint;
        }
        TBulkDescriptorMap& types = bulkDescriptors(false);
        const auto type = types.find(NS_Sysex::bulkTypeOfLibrary(function.library));
        if (type == types.end())
            return std::nullopt;
        footprint.push_back(type->second.heldImage(item));
        return footprint;
    }
    default: return std::nullopt;
    }
}

ModelStatus TMemAPI::runLibraryFunction(const NS_Sysex::LibraryFunction& function, bool& handled)
{
    const int library = function.library;
    IAutomixLibrary* automix = library == kLibraryAutomix ? m_automix.get() : nullptr;
    ISceneMemory* scenes = library == kLibraryScene ? m_scene.get() : nullptr;
    CLibraryBase* lib = library == kLibraryAutomix ? nullptr : libraryOf(library);
    handled = automix || scenes || lib;
    if (!handled)
        return kStatusOk;

    const int item = NS_Sysex::libraryItemFromWire(library, function.wireItem);
    if (function.code == NS_Sysex::kFunctionStore && function.target == NS_Sysex::kStoredOnConsole) {
        // The editor cannot repeat this store: the item is fetched from the console.
        queueExternStoreItem(library, item);
        return kStatusOk;
    }
    if (function.code == NS_Sysex::kFunctionStore && automix) {
        // A take the console has just recorded: fetched at once, on the GUI thread. Till then it
        // waits in the queue, where a move of takes the console reports meanwhile carries it.
        queueExternStoreItem(library, item);
        if (!isClosing())
            TMarshallEvent::post(this, &TMemAPI::externStoreNowCallback);
        return kStatusOk;
    }
    int kind = 0;
    int target = function.target;
    NS_Sysex::splitLibraryTargetChannel(library, kind, target);
    const uint32_t flags = allCellFlags();
    const bool on = function.target != 0;
    // 16 characters and a terminator for the libraries' title writers.
    std::array<char, kTitleTextBytes> title{};
    std::copy(function.title.begin(), function.title.end(), title.begin());

    ModelStatus status = kStatusOk;
    switch (function.code) {
    case NS_Sysex::kFunctionRecall:
        if (automix)
            return automix->recall(item);
        handled = lib != nullptr;
        if (!lib)
            return kStatusOk;
        status = lib->recall(uint32_t(kind), uint32_t(target), uint32_t(item), flags);
        if (status != kStatusOk)
            return status;
        // The recalled cells have no undo history of their own.
        killUndo();
        // The console shows the effect it loaded: so does the editor, in its dedicated editor.
        if (IEditorShell* shell = editorShell(); shell && library == kLibraryEffect)
            shell->openEffectEditor(true, target);
        return status;
    case NS_Sysex::kFunctionStore:
        handled = lib != nullptr;
        if (!lib)
            return kStatusOk;
        status = lib->store(uint32_t(kind), uint32_t(target), uint32_t(item), flags);
        break;
    case NS_Sysex::kFunctionTitle:
        handled = automix || lib;
        status = automix ? automix->setTitle(item, title.data())
            : lib        ? lib->setTitle(uint32_t(item), title.data(), flags)
                         : kStatusOk;
        break;
    case NS_Sysex::kFunctionClear:
        handled = automix || lib;
        status = automix ? automix->clear(item) : lib ? lib->clear(uint32_t(item), flags) : kStatusOk;
        break;
    case NS_Sysex::kFunctionProtect:
        handled = automix || lib;
        status = automix ? automix->setProtect(item, on) : lib ? lib->setProtect(uint32_t(item), on, flags) : kStatusOk;
        break;
    case NS_Sysex::kFunctionPatchLink:
        handled = scenes != nullptr;
        if (!scenes)
            return kStatusOk;
        status = scenes->setInPatchLink(uint32_t(item), uint8_t(function.target & kByteBits), flags);
        if (status == kStatusOk)
            status = scenes->setOutPatchLink(uint32_t(item), uint8_t(function.outPatchLink & kByteBits), flags);
        break;
    case NS_Sysex::kFunctionMove:
        // The console has moved, whatever the editor's copy makes of it: what waits to be fetched
        // from it is asked for by the console's new numbers.
        carryQueuedFetchesAcross(function);
        // Moves name their wire numbers as they are.
        handled = automix || scenes;
        status = automix ? automix->copyEntries(function.wireItem, function.target, 1, flags)
            : scenes     ? scenes->moveScene(uint32_t(function.wireItem), uint32_t(function.target), flags)
                         : kStatusOk;
        break;
    default: handled = false; return kStatusOk;
    }
    if (handled)
        repaintAll(nullptr);
    return status;
}

// ---- order tables

void TMemAPI::receiveOrderTable(const NS_Sysex::OrderTable& table)
{
    std::lock_guard lock(m_mutex);
    if (isVoidRoundTable(table.table)) {
        endRoundOn(noteConsoleOrderTable(table.table));
        return;
    }
    const auto packed = static_cast<int>(table.packedData.size());
    std::vector<uint8_t> raw(static_cast<size_t>(NS_Sysex::unpackedLength(packed)));
    raw.resize(static_cast<size_t>(NS_Sysex::unpack7bit(table.packedData.data(), packed, raw.data())));
    // An answer older than the editor's last change of the table is dropped and asked again.
    const bool outdated = tableAnswerOutdated(table.table);
    bool taken = false;
    bool changed = false;
    if (table.table == NS_Sysex::kOrderTableScene && m_scene) {
        taken = raw.size() == m_scene->orderTableSize();
        if (taken && !outdated) {
            std::vector<uint8_t> held(raw.size());
            m_scene->getOrderTable(held.data());
            m_scene->setOrderTable(raw.data());
            std::vector<uint8_t> now(raw.size());
            m_scene->getOrderTable(now.data());
            changed = now != held;
        }
    } else if (table.table == NS_Sysex::kOrderTableAutomix && m_automix) {
        taken = raw.size() == m_automix->orderTableSize();
        if (taken && !outdated) {
            std::vector<uint8_t> held(raw.size());
            m_automix->getOrderTable(held.data());
            m_automix->setOrderTable(raw.data());
            std::vector<uint8_t> now(raw.size());
            m_automix->getOrderTable(now.data());
            changed = now != held;
        }
    }
    // A table that could not be taken is a failed request, not an answer: the document and the
    // widgets stay as they were.
    completeResponseWaiter(TParamChangeResponeHandler::kWaitOrderTable, NS_Sysex::kSelectOrderTable, table.table, 0,
                           taken ? kTransferOk : kTransferRefused);
    const ConfirmRound::Verdict verdict = noteConsoleOrderTable(table.table);
    if (taken && !outdated) {
        // A table that repeats the editor's is no change of the session.
        if (changed)
            setModified(true);
        repaintAll(nullptr);
    }
    endRoundOn(verdict);
}

// ---- bulk blocks

void TMemAPI::receiveBulkBlock(const NS_Sysex::BulkBlock& block)
{
    // An answer that can never be taken fails the request waiting for it at once: a request
    // for automix data would otherwise sit out its minutes-long timeout behind the progress
    // dialog and end as a timeout. An answer nobody waits for is only dropped, and so is a
    // block out of order, as the item may still arrive whole.
    const auto refuse = [&] {
        completeResponseWaiter(TParamChangeResponeHandler::kWaitBulkItem, block.type, block.wireItem, 0,
                               kTransferRefused);
    };
    // The model tag is not compared: the device number has already picked the console's blocks,
    // and a console whose tag differs still answers with its own memory.
    std::lock_guard lock(m_mutex);
    noteConsoleBlock(block.type, block.wireItem);
    TBulkDescriptorMap& types = bulkDescriptors(false);
    const auto found = types.find(block.type);
    if (found == types.end())
        return refuse();
    TBulkDescriptor& type = found->second;
    const int item = NS_Sysex::bulkItemFromWire(block.type, block.wireItem);
    if (!type.rangeOf(item))
        return refuse();
    const auto packed = static_cast<int>(block.packedData.size());
    std::vector<uint8_t> data(static_cast<size_t>(NS_Sysex::unpackedLength(packed)));
    const int length = NS_Sysex::unpack7bit(block.packedData.data(), packed, data.data());
    switch (type.takeBlock(block.wireItem, block.thisBlock, block.lastBlock, data.data(), length,
                           type.accessor->largestItem())) {
    case TBulkAssembly::Outcome::Single:
        storeBulkItem(type, block.wireItem, item, data.data(), uint32_t(length));
        break;
    case TBulkAssembly::Outcome::Taken:
        if (m_bulkProgress) {
            if (block.thisBlock == 0)
                m_bulkProgress->addToTotal(block.lastBlock + 1);
            m_bulkProgress->addDone(1);
        }
        break;
    case TBulkAssembly::Outcome::Complete:
        if (m_bulkProgress)
            m_bulkProgress->addDone(1);
        storeBulkItem(type, block.wireItem, item, type.receiveBuffer.data(), uint32_t(type.receiveBuffer.size()));
        type.reset();
        break;
    case TBulkAssembly::Outcome::Refused: refuse(); break;
    case TBulkAssembly::Outcome::Dropped: break;
    }
}

void TMemAPI::storeBulkItem(TBulkDescriptor& type, int wireItem, int item, const uint8_t* data, uint32_t length)
{
    // Dropped without answering a transfer that waits for the item: the console answers its own
    // request after this one.
    if (isVoidRoundItem(char(type.letter), wireItem)) {
        endRoundOn(dropVoidRoundItem(char(type.letter), wireItem));
        return;
    }
    const bool current = !type.isLibraryItem(item);
    const uint16_t index = type.accessorIndex(item);
    // Only an item that brings what the editor did not hold changes the session: a transmit's
    // and a receive's answers that repeat it do not. The undo buffer is the console's own
    // bookkeeping, which a transmit moves.
    const bool marks = item != kUndoItem;
    const std::vector<uint8_t> held = marks ? type.heldImage(item) : std::vector<uint8_t>{};
    int status = kTransferOk;
    // The cells a current item changes here, as the console holds them.
    const auto before = current ? watchedValues() : std::vector<std::pair<std::tuple<int, int, int>, int32_t>>{};
    std::set<std::tuple<int, int, int>> carriedCells;
    if (length == 0 && type.accessor->isClearable()) {
        // An empty library slot clears the editor's slot. An empty collection item or current
        // item names no slot: the console sends those at their full size, so it is left alone.
        // An empty undo buffer is no slot a user clears: the editor's undo is emptied as it is.
        if (type.isLibraryType() && !current && libraryHasData(int(type.id), index)) {
            if (item == kUndoItem) {
                if (CLibraryBase* library = libraryOf(int(type.id)))
                    library->emptyUndoSlot();
            } else {
                status = libraryClear(int(type.id), index, allCellFlags());
            }
        }
    } else if (auto* scenes = dynamic_cast<CSceneMemory*>(libraryOf(kLibraryScene));
               scenes && !current && type.letter == NS_Sysex::kBulkTypeScene
               && m_round.asksItem({char(type.letter), wireItem})) {
        // A slot the confirmation asked for is the console's as it holds it (the caller holds
        // the API mutex).
        status = scenes->putHeldItem(index, data, length, allFlagsButTransmit());
    } else {
        // Which cells a current item carries: those it holds as the editor does are confirmed.
        CarriedCells carried;
        {
            const std::optional<CellAccessRecording> recording =
                current ? std::optional<CellAccessRecording>(std::in_place, *m_memory, carried) : std::nullopt;
            status = type.accessor->setData(current, index, type.subIndex(item), data, length, true);
        }
        carriedCells = std::move(carried.cells);
    }
    if (marks && status == kTransferOk && type.heldImage(item) != held)
        setModified(true);
    // An item its target refused was not transferred: the request fails with the target's status.
    completeResponseWaiter(TParamChangeResponeHandler::kWaitBulkItem, type.letter, wireItem, 0, status);
    if (current)
        noteConsoleValues(before, carriedCells);
    const ConfirmRound::Verdict verdict = noteConsoleItem(char(type.letter), wireItem);
    wakeDispatcher();
    endRoundOn(verdict);
}
