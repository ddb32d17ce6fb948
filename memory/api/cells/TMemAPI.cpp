#include "memory/api/cells/TMemAPI.h"

#include "effects/EffectParamInfo.h"
#include "effects/EffectPlacement.h"
#include "effects/EffectStatus.h"
#include "effects/IEffectCatalogue.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/MemAPITask.h"
#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/CellAccessRecording.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/PairFunction.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/model/PowerOnState.h"
#include "memory/model/SoloRules.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/IChannelClipboard.h"
#include "platform/com/ComBase.h"
#include "platform/host/TMarshallEvent.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <new>
#include <tuple>

namespace {

// Answer of a console-side write to an algorithm parameter that the unit's effect type does
// not use.
constexpr int kEffectParamUnused = -108;

bool isEffectAlgorithmParam(int param)
{
    return param >= kEffectFirstAlgorithmParam && param <= kEffectLastAlgorithmParam;
}

// The cells of an element marked with any of the flags, as parameter << 16 | channel, parameter
// by parameter, channel by channel: only the marked cells are visited.
void appendFlaggedCells(const CElement& target, uint32_t flags, std::vector<uint32_t>& cells)
{
    const uint32_t params = target.paramCount();
    const size_t first = cells.size();
    for (uint32_t bit = target.nextFlaggedCell(flags, 0); bit != CElement::kNoFlaggedCell;
         bit = target.nextFlaggedCell(flags, bit + 1))
        cells.push_back((bit % params) << 16 | bit / params);
    std::sort(cells.begin() + std::ptrdiff_t(first), cells.end());
}

// The written cell is usually among those the writer's scan consumed: its observers hear of it
// once.
void addKeyOnce(std::vector<UInt32>& keys, UInt32 key)
{
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}

} // namespace

TMemAPI::TMemAPI(void* hostData, IApiServices* services)
    : TMemAPIBasic(hostData),
      m_services(services ? *services : m_defaultServices)
{
    // The session's two document types, in the order of the document kinds.
    addFileType(QStringLiteral(".QZE"), QStringLiteral("Editor File"));
    addFileType(consoleFileSuffix(), QStringLiteral("Console File"));
    std::lock_guard lock(m_mutex);
    acquireParamNameRegistry();
    try {
        m_memory = std::make_unique<CMixerMemory>(effectPlacementRule());
    } catch (const std::bad_alloc&) {
        m_memory.reset();
    }
    if (m_memory) {
        raiseDeferralCount();
        m_memory->setServices(&m_storeServices);
        m_memory->init();
        m_clipboard = m_services.createChannelClipboard(*m_memory);
        m_automix = m_services.createAutomixLibrary(*m_memory);
        m_scene = m_services.createSceneMemory(*m_memory);
        resetMemory();
        lowerDeferralCount();
    }
    hookInternalLayer();
}

TMemAPI::~TMemAPI()
{
    stopBulk();
    {
        std::lock_guard lock(m_externStoreMutex);
        m_externStoreQueue.clear();
        m_externStoreTimer.reset();
    }
    m_confirmTimer.reset();
    shutdown();
    m_bulkTypes.reset();
    m_scene.reset();
    m_automix.reset();
    m_effects.reset();
    m_clipboard.reset();
    m_memory.reset();
    releaseParamNameRegistry();
}

void TMemAPI::resetMemory()
{
    TMemAPIBasic::resetMemory();
    stopMemAPITask();
    {
        std::lock_guard lock(m_mutex);
        if (!m_memory)
            return;
        raiseDeferralCount();
        // A new session starts the editor's memory afresh, not the console: it keeps what it
        // holds since it was switched on (its solo function on above all, without which the
        // solo rules here would refuse every SOLO click).
        resetToPowerOn(*m_memory, allFlagsButTransmit());
        // The units are recomputed from the element and library tables alone, so the new
        // catalogue does it; the very first reset has no old one.
        m_effects.reset();
        m_effects = m_services.createEffectCatalogue(*m_memory);
        if (m_effects)
            m_effects->refreshAllEffectUnits();
        if (m_automix)
            m_automix->clearAll();
        for (int element = elementCount() - 1; element >= 0; --element)
            m_memory->element(uint32_t(element))->clearAllFlags(allCellFlags());
        setInternalLayerValue(0);
        noteSelectedStrip(-1);
        {
            std::lock_guard queueLock(m_externStoreMutex);
            m_externStoreQueue.clear();
            if (m_externStoreTimer)
                m_externStoreTimer->stop();
        }
        lowerDeferralCount();
    }
    queueElementScan(kInvalidElement, false);
    // The reset dropped the API's own notifiers; the internal layer keeps following the console.
    hookInternalLayer();
}

CElement* TMemAPI::elementAt(int element) const
{
    if (!m_memory || element < 0 || element >= int(kElementCount))
        return nullptr;
    return m_memory->element(uint32_t(element));
}

int TMemAPI::elementCount() const { return int(kElementCount); }

int TMemAPI::parameterCount(int element)
{
    std::lock_guard lock(m_mutex);
    const CElement* target = elementAt(element);
    return target ? int(target->paramCount()) : 0;
}

int TMemAPI::channelCount(int element)
{
    std::lock_guard lock(m_mutex);
    const CElement* target = elementAt(element);
    return target ? int(target->channelCount()) : 0;
}

// ---- reading

int TMemAPI::valueOf(int element, int param, int channel)
{
    const CElement* target = elementAt(element);
    if (!target)
        return 0;
    const int stored = target->getValue(uint32_t(channel), uint32_t(param));
    if (element == kEffect)
        return effectField(param, channel, EffectMask::kValue, stored);
    return stored;
}

int TMemAPI::getValue(int element, int param, int channel)
{
    std::lock_guard lock(m_mutex);
    return valueOf(element, param, magnitude(channel));
}

int TMemAPI::getRawValue(int element, int param, int channel)
{
    std::lock_guard lock(m_mutex);
    const CElement* target = elementAt(element);
    return target ? target->getValue(uint32_t(channel), uint32_t(param)) : 0;
}

bool TMemAPI::testAndClearFlags(int element, int param, int channel, uint32_t flags, bool clear)
{
    std::lock_guard lock(m_mutex);
    CElement* target = elementAt(element);
    return target && target->testFlags(uint32_t(magnitude(channel)), uint32_t(param), flags, clear);
}

bool TMemAPI::elementHasFlags(int element, uint32_t flags)
{
    std::lock_guard lock(m_mutex);
    const CElement* target = elementAt(element);
    return target && target->hasFlags(flags);
}

// ---- writing

bool TMemAPI::transmitAllowed(int element, int param) const
{
    if (element == kBackupKeySelect) {
        if (param >= kKeySelectSelCh && param <= kKeySelectSelRmt4)
            return sessionOptions().has(kOptionChSelectToConsole);
        if (param == kKeySelectLayer)
            return sessionOptions().has(kOptionLayerSelectToConsole);
    }
    return !(element == kBackupEffect && (param == kEffectPlayFlag || param == kEffectRecFlag));
}

int TMemAPI::setValue(int element, int param, int channel, int value, uint32_t flags, int sendMode)
{
    channel = magnitude(channel);
    const uint32_t working = flags & ~transmitFlag();
    int result = 0;
    bool deferred = false;
    std::vector<UInt32> keys;
    {
        std::lock_guard lock(m_mutex);
        CElement* target = elementAt(element);
        if (!target)
            return statusCode(kStatusBadIndex);
        const int before = valueOf(element, param, channel);
        if (before == value)
            return 0;
        markModifiedUnlessConsoleState(element);

        // The cells the store and its rules read and changed: a change of one read at the console
        // before the edit arrives there may make the console's rules write otherwise.
        m_editAccess.clear();
        const int32_t soloKind = localSoloKind(*m_memory);
        {
            const CellAccessRecording recording(*m_memory, m_editAccess);
            if (element == kEffect && setEffectParam(element, param, channel, value, working | transmitFlag()))
                result = 0;
            else if (element == kBackupEffect && (param == kEffectPlayFlag || param == kEffectRecFlag))
                result = 0;
            else
                result = statusCode(target->setValue(uint32_t(channel), uint32_t(param), value, working));
            // What the console does on its own once it has taken the edit, done here too: its
            // reports of the solo kinds then hold what the editor wrote, and later edits read here
            // what they read there.
            followLocalSoloKind(*m_memory, soloKind, working);
        }
        m_editAccess.sort();

        // The transmit mark goes on under the same hold of the mutex as the store, so no scan
        // can consume the notify mark in between and leave a lone transmit mark behind. Cells a
        // link rule wrote are sent only when the rule marked them.
        const int after = valueOf(element, param, channel);
        // A rule may leave the edited cell as it was and still write others: it refused the
        // change after writing them, turned it back to the value held, or moved it to another
        // cell. Or it may write others and leave another value there than the one asked for: the
        // solo kind asked for falls back to none when nothing of that kind is soloed. The console
        // runs that rule only when the edit reaches it, and runs it as the editor did only on the
        // value asked for: the held value is no change there, and the solo kind none would bring
        // the output solos back. It reports what its rule left in the edited cell, as in every
        // cell it changed. A value cut to its bound with nothing else written (a ratio to the
        // knee's limit) is sent as it is stored. An effect edit marks what it wrote itself.
        const std::tuple edited{element, param, channel};
        const int32_t asked = target->valueAsStored(uint32_t(channel), uint32_t(param), value);
        const bool wroteOthers = element != kEffect
            && std::any_of(m_editAccess.changes.begin(), m_editAccess.changes.end(),
                           [&](const std::tuple<int, int, int>& changed) { return changed != edited; });
        const bool ruleWroteAlone = after == before && wroteOthers;
        const bool rewritten = wroteOthers && after != before && after != asked;
        const bool sentAsAsked = ruleWroteAlone || rewritten;
        if (sendMode == 1 && (after != before || ruleWroteAlone) && transmitAllowed(element, param)) {
            if (!sentAsAsked)
                target->mark(uint32_t(channel), uint32_t(param), working | transmitFlag());
            // In a batch, or while deferred, every mark leaves in the worker's sweep, element by
            // element; otherwise this edit's scan sends its element's marks right below.
            const bool scannedNow = batchCount() == 0 && deferralCount() == 0 && hasDispatcher() && !isClosing();
            noteSentEdit(element, param, channel, scannedNow, sentAsAsked);
            noteOfflineEdit(element, param, channel, before);
            if (sentAsAsked) {
                noteSendingCell(element, param, channel);
                sendParameterChange(element, param, channel, asked);
            }
        }

        if (batchCount() > 0)
            return result;
        deferred = deferralCount() > 0;
        // With the worker running, the scan takes the same hold as the store: a sweep in between
        // would notify the written cell and leave the scan without it, so it would be told twice.
        if (!deferred && hasDispatcher() && !isClosing()) {
            collectWrittenCells(element, param, channel, keys);
            wakeDispatcher();
        }
    }
    if (!keys.empty())
        notifyCells(keys.data(), keys.size());
    else if (deferred)
        TMarshallEvent::post(this, &TMemAPI::dispatchChangeCallback, element, param, channel);
    else
        dispatchChange(element, param, channel);
    return result;
}

int TMemAPI::setValueFromConsole(int element, int param, int channel, int value, uint32_t flags)
{
    const bool raw = channel < 0;
    if (raw)
        channel = ~channel;
    channel = magnitude(channel);

    int result = 0;
    bool mappedEffect = false;
    EffectControl effect;
    // The cells to notify, in order: those the scan of the element consumed, the scene's edit
    // mark, the written cell.
    std::vector<UInt32> keys;
    {
        // One hold of the API mutex for the store, the scan and the wake: a burst of console
        // writes meets the GUI thread's reads at the mutex as few times as it can.
        std::lock_guard lock(m_mutex);
        CElement* target = elementAt(element);
        if (!target)
            return statusCode(kStatusBadIndex);
        const int32_t before = target->getValue(uint32_t(channel), uint32_t(param));
        bool valueChanged = false;
        if (!raw && element == kEffect && isEffectAlgorithmParam(param)) {
            if (!effectControl(element, param, channel, effect))
                return kEffectParamUnused;
            mappedEffect = true;
            // The control's cells: one, or two for a wide value.
            const auto held = [&] {
                return std::pair{target->getValue(uint32_t(channel), uint32_t(effect.firstParam)),
                                 effect.hasSecond ? target->getValue(uint32_t(channel), uint32_t(effect.firstParam + 1))
                                                  : 0};
            };
            const auto heldBefore = held();
            if (m_effects->setValue(channel, effect.control, value, flags) == kEffectResultOk)
                m_effects->mark(channel, effect.control, flags);
            valueChanged = held() != heldBefore;
        } else {
            result = statusCode(target->setValue(uint32_t(channel), uint32_t(param), value, flags));
            valueChanged = target->getValue(uint32_t(channel), uint32_t(param)) != before;
        }
        // Only a report that changed a value changes the session: the console's answers that
        // repeat what the editor holds (a confirmation's) are none, and neither is what a
        // transmit reads back. Marked once stored and under the same hold: a save reads under
        // it, so it either holds the value or runs while the mark goes on and leaves the session
        // changed.
        if (valueChanged && !m_decodingReadBack)
            markModifiedUnlessConsoleState(element);

        // The same window key pressed twice on the console acts twice.
        const bool changed = result == 0 || (result == statusCode(kStatusUnchanged) && element == kHlvxWindow);
        // A name cell takes its own value again as a write, for its copy rule: to the confirmation
        // the value is what counts.
        // A synchronisation's answer is compared once it is stored whole.
        if (!m_decodingConsoleState) {
            if (changed
                && (mappedEffect || element == kHlvxWindow
                    || target->getValue(uint32_t(channel), uint32_t(param)) != before))
                noteConsoleChange(element, param, channel);
            else if (changed || result == statusCode(kStatusUnchanged))
                noteConsoleHolds(element, param, channel);
        }
        if (!changed || !hasDispatcher())
            return result;
        if (m_memory->ready()) {
            // While closing nothing is scanned or woken; the written cell is still notified.
            if (!isClosing()) {
                collectFlaggedCells(element, nullptr, keys);
                makeObserverKeys(element, keys);
                wakeDispatcher();
            }
        } else if (testAndClearFlags(kBackupMemoryScene, kMemSceneEditFlag, 0, notifyFlag(), true)) {
            keys.push_back(makeMemAddress(kBackupMemoryScene, kMemSceneEditFlag, 0));
        }
    }

    if (mappedEffect) {
        addKeyOnce(keys, makeMemAddress(element, effect.firstParam, channel));
        if (effect.hasSecond)
            addKeyOnce(keys, makeMemAddress(element, effect.firstParam + 1, channel));
    } else {
        addKeyOnce(keys, makeMemAddress(element, param, channel));
    }
    notifyCells(keys.data(), keys.size());
    return result;
}

int TMemAPI::pairChannels(int element, int channelA, int channelB, bool on)
{
    int result = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!isChannelPair(*m_memory, uint32_t(element), uint32_t(channelA), uint32_t(channelB)))
            return statusCode(kStatusBadIndex);
        // The console copies what it holds when the pair function arrives: the edits before it
        // still marked for sending go out first, or it would copy their old values.
        sendMarkedCells();
        m_editAccess.clear();
        {
            // The cells it leaves as they were are the console's to write too, from what it
            // holds there.
            const QScopedValueRollback keptToo(m_editAccess.recordKept, true);
            const CellAccessRecording recording(*m_memory, m_editAccess);
            result = statusCode(runPairFunction(*m_memory, uint32_t(element), uint32_t(channelA), uint32_t(channelB),
                                                on, allFlagsButTransmit()));
        }
        m_editAccess.sort();
        notePairingWrites(takeEditReads());
        // In the same hold as the copy: a console change decoded after it counts as crossing it.
        sendPairFunction(element, channelA, channelB, on);
    }
    wakeDispatcher();
    return result;
}

// ---- change dispatch

void TMemAPI::collectFlaggedCells(int element, const std::atomic<bool>* stop, std::vector<uint32_t>& cells)
{
    CElement* target = elementAt(element);
    if (!target || !(target->hasFlags(notifyFlag()) || target->hasFlags(transmitFlag())))
        return;
    const size_t first = cells.size();
    appendFlaggedCells(*target, uint32_t(notifyFlag() | transmitFlag()), cells);
    size_t kept = first;
    for (size_t i = first; i < cells.size(); ++i) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            cells.resize(kept);
            return;
        }
        const uint32_t p = cells[i] >> 16, c = cells[i] & 0xFFFF;
        const bool send = target->testFlags(c, p, transmitFlag(), true);
        const bool notify = target->testFlags(c, p, notifyFlag(), true);
        if (!send && !notify)
            continue;
        if (send) {
            noteSendingCell(element, int(p), int(c));
            sendParameterChange(element, int(p), int(c), target->getValue(c, p));
        }
        cells[kept++] = cells[i];
    }
    cells.resize(kept);
}

void TMemAPI::sendMarkedCells()
{
    for (uint32_t e = m_memory->nextDispatchMark(0); e < uint32_t(elementCount());
         e = m_memory->nextDispatchMark(e + 1)) {
        CElement* target = m_memory->element(e);
        if (!target || !target->hasFlags(transmitFlag()))
            continue;
        std::vector<uint32_t> cells;
        appendFlaggedCells(*target, transmitFlag(), cells);
        for (const uint32_t cell : cells) {
            const uint32_t p = cell >> 16, c = cell & 0xFFFF;
            if (!target->testFlags(c, p, transmitFlag(), true))
                continue;
            noteSendingCell(int(e), int(p), int(c));
            sendParameterChange(int(e), int(p), int(c), target->getValue(c, p));
        }
    }
}

void TMemAPI::scanElement(int element, const std::atomic<bool>* stop)
{
    if (element < 0 || element >= elementCount() || isClosing())
        return;
    std::vector<uint32_t> cells;
    if (!lockForScan(stop))
        return;
    std::unique_lock hold(m_mutex, std::adopt_lock);
    collectFlaggedCells(element, stop, cells);
    // A writer notifies without the mutex, every cell's proxy found in one look-up. The worker
    // keeps the hold it polled for: the registry takes the API mutex for every look-up, and a
    // thread that holds it may be stopping the worker. Watchers called in the worker's thread
    // only post their work.
    if (!stop) {
        hold.unlock();
        makeObserverKeys(element, cells);
        notifyCells(cells.data(), cells.size());
        return;
    }
    for (uint32_t cell : cells) {
        if (stop && stop->load(std::memory_order_acquire))
            break;
        notifyCell(element, int(cell >> 16), int(cell & 0xFFFF));
    }
}

void TMemAPI::makeObserverKeys(int element, std::vector<uint32_t>& cells)
{
    for (uint32_t& cell : cells)
        cell = makeMemAddress(element, int(cell >> 16), int(cell & 0xFFFF));
}

void TMemAPI::collectWrittenCells(int element, int param, int channel, std::vector<UInt32>& keys)
{
    if (element < elementCount() && !isClosing())
        collectFlaggedCells(element, nullptr, keys);
    makeObserverKeys(element, keys);
    addKeyOnce(keys, makeMemAddress(element, param, channel));
}

void TMemAPI::scanWrittenElement(int element, int param, int channel)
{
    std::vector<UInt32> keys;
    {
        std::lock_guard lock(m_mutex);
        collectWrittenCells(element, param, channel, keys);
    }
    notifyCells(keys.data(), keys.size());
}

void TMemAPI::sweepElements(const std::atomic<bool>* stop)
{
    std::vector<int> pending;
    if (!lockForScan(stop))
        return;
    {
        std::lock_guard hold(m_mutex, std::adopt_lock);
        // Only the elements the memory noted a mark on: the worker sweeps after every wake of
        // a burst, and this hold keeps the writers and the GUI thread's reads waiting.
        if (m_memory) {
            for (uint32_t element = m_memory->nextDispatchMark(0); element < uint32_t(elementCount());
                 element = m_memory->nextDispatchMark(element + 1)) {
                const CElement* target = m_memory->element(element);
                if (target && (target->hasFlags(notifyFlag()) || target->hasFlags(transmitFlag())))
                    pending.push_back(int(element));
                else
                    m_memory->forgetDispatchMark(element);
            }
        }
    }
    for (int element : pending) {
        if (stop && stop->load(std::memory_order_acquire))
            return;
        scanElement(element, stop);
    }
    if (!lockForScan(stop))
        return;
    std::lock_guard hold(m_mutex, std::adopt_lock);
    sendConfirmRound();
}

// ---- channel clipboard and library entries

bool TMemAPI::canPasteChannel(int)
{
    std::lock_guard lock(m_mutex);
    return m_clipboard && m_clipboard->hasData();
}

int TMemAPI::copyChannel(int strip)
{
    std::lock_guard lock(m_mutex);
    if (!m_clipboard)
        return E_FAIL;
    return statusCode(m_clipboard->copy(strip, 0));
}

int TMemAPI::pasteChannel(int strip)
{
    if (!canPasteChannel(strip))
        return E_FAIL;
    int result = 0;
    {
        std::lock_guard lock(m_mutex);
        result = statusCode(m_clipboard->paste(strip, 0, allFlagsButTransmit()));
    }
    wakeDispatcher();
    if (result == 0)
        noteOfflineAction(kPartCurrentMemory);
    // The pasted cells are not marked for sending: the channel travels as one bulk item.
    if (result == 0 && isOnline() && isConsolePresent()) {
        short kind = 0;
        short index = 0;
        channelKindOfStrip(strip, &kind, &index);
        syncItem(true, kLibraryChannel, kind, index, true);
    }
    return result;
}

CLibraryBase* TMemAPI::libraryOf(int kind) const
{
    if (!m_memory || kind < 0)
        return nullptr;
    return dynamic_cast<CLibraryBase*>(m_memory->library(uint32_t(kind)));
}

int TMemAPI::libraryRead(int library, int item, uint8_t* buffer, uint32_t size)
{
    std::lock_guard lock(m_mutex);
    if (library == kLibraryAutomix)
        return statusCode(m_automix ? m_automix->getItem(item, buffer, size) : kStatusNotInitialised);
    CLibraryBase* target = libraryOf(library);
    return statusCode(target ? target->copyItem(uint32_t(item), buffer, size) : kStatusBadIndex);
}

int TMemAPI::libraryWrite(int library, int item, const uint8_t* data, uint32_t size, uint32_t flags, bool notify,
                          bool automixOption)
{
    std::lock_guard lock(m_mutex);
    setModified(true);
    if (library == kLibraryAutomix)
        return statusCode(m_automix ? m_automix->putItem(item, data, size, !automixOption, notify)
                                    : kStatusNotInitialised);
    CLibraryBase* target = libraryOf(library);
    return statusCode(target ? target->putItem(uint32_t(item), data, size, flags, notify) : kStatusBadIndex);
}

int TMemAPI::libraryClear(int library, int item, uint32_t flags)
{
    std::lock_guard lock(m_mutex);
    if (library == kLibraryAutomix) {
        if (!m_automix)
            return statusCode(kStatusNotInitialised);
        const ModelStatus unprotect = m_automix->setProtect(item, false);
        if (unprotect == kStatusOk)
            m_automix->clear(item);
        return statusCode(unprotect);
    }
    CLibraryBase* target = libraryOf(library);
    if (!target)
        return statusCode(kStatusBadIndex);
    const ModelStatus unprotect = target->setProtect(uint32_t(item), false, flags);
    if (unprotect != kStatusOk)
        return statusCode(unprotect);
    return statusCode(target->clear(uint32_t(item), flags));
}

bool TMemAPI::libraryHasData(int library, int item)
{
    std::lock_guard lock(m_mutex);
    if (library == kLibraryAutomix)
        return m_automix && m_automix->hasData(item);
    const CLibraryBase* target = libraryOf(library);
    return target && target->hasData(uint32_t(item));
}

int TMemAPI::libraryCheck(int library, const uint8_t* data, uint32_t size)
{
    std::lock_guard lock(m_mutex);
    if (library == kLibraryAutomix)
        return statusCode(m_automix ? m_automix->checkItemArray(data, size) : kStatusNotInitialised);
    CLibraryBase* target = libraryOf(library);
    // Slot 0, the initial data, is in every library and never a preset: the image is checked
    // as an item, not against the rights of one slot.
    return statusCode(target ? target->checkItem(0, data, size) : kStatusBadIndex);
}

// ---- selection

int TMemAPI::selectedChannel() { return getValue(kBackupKeySelect, kKeySelectSelCh, 0); }

void TMemAPI::setSelectedChannel(int strip)
{
    if (strip < 0 || strip >= kSelectableStrips)
        return;
    if (strip == 64 || strip == 65)
        setValue(kBackupKeySelect, kKeySelectSelStereo, 0, strip - 64, allCellFlags(), 1);
    // Stepping back from a remote strip re-selects the channel strip kKeySelectSelCh still holds:
    // that is a change of the strip the surface shows, and takes the surface off the remote layer.
    if (strip == selectedChannel() && internalLayer() < KeySelectParam::kFirstRemoteLayer) {
        noteSelectedStrip(strip);
        return;
    }
    if (strip < kFirstRemoteStrip) {
        setInternalLayerValue(std::min(strip / 16, 3));
        setValue(kBackupKeySelect, kKeySelectSelCh, 0, strip, allCellFlags(), 1);
        noteSelectedStrip(strip);
        emit channelChanged(selectedChannel());
    } else {
        const int layer = KeySelectParam::kFirstRemoteLayer + (strip - kFirstRemoteStrip) / 16;
        setInternalLayerValue(layer);
        setValue(kBackupKeySelect, kKeySelectRemoteBase + layer, 0, (strip - kFirstRemoteStrip) % 16, allCellFlags(),
                 1);
        noteSelectedStrip(strip);
    }
}

void TMemAPI::noteSelectedStrip(int strip)
{
    std::lock_guard lock(m_mutex);
    m_lastSelected = StepOrigin{strip, selectedChannel()};
}

int TMemAPI::stepOrigin()
{
    std::lock_guard lock(m_mutex);
    const int selected = selectedChannel();
    const int last = m_lastSelected.strip;
    // Another writer (undo, a recall, the console) may have moved the selection since.
    if (last < kFirstRemoteStrip || m_lastSelected.channelThen != selected)
        return selected;
    const int layer = KeySelectParam::kFirstRemoteLayer + (last - kFirstRemoteStrip) / 16;
    const int position = getValue(kBackupKeySelect, kKeySelectRemoteBase + layer, 0);
    return position == (last - kFirstRemoteStrip) % 16 ? last : selected;
}

void TMemAPI::selectNextChannel()
{
    const int origin = stepOrigin();
    setSelectedChannel(origin == -3 ? 0 : (origin + 1) % kSelectableStrips);
}

void TMemAPI::selectPreviousChannel()
{
    const int origin = stepOrigin();
    if (origin == -3)
        setSelectedChannel(0);
    else
        setSelectedChannel(origin > 0 ? origin - 1 : kSelectableStrips - 1);
}

int TMemAPI::effectTitleText(int unit, char* text)
{
    std::lock_guard lock(m_mutex);
    return m_effects ? m_effects->effectTitleText(unit, text) : kEffectResultNotSupported;
}

int TMemAPI::effectUnitConflictText(int unit, int type, int typeInUnit0, int typeInUnit1, char* text)
{
    std::lock_guard lock(m_mutex);
    return m_effects ? m_effects->unitConflictText(unit, type, typeInUnit0, typeInUnit1, text) : 0;
}

QString TMemAPI::channelDisplayName(int unit)
{
    char title[32] = {};
    effectTitleText(unit, title);
    return QStringLiteral("%1 - %2").arg(unit + 1).arg(QString::fromLatin1(title).simplified());
}

// ---- factory

TMemAPI* createMemAPI(void* hostData, IApiServices* services) { return new (std::nothrow) TMemAPI(hostData, services); }
