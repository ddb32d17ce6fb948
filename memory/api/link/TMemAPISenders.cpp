// The console link's senders: requests of cells, library functions and order tables,
// built with the codec and handed to the MIDI port object, which drops them while the user
// works offline.

#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/ElementIndex.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/ISceneMemory.h"
#include "memory/wire/SysexMessage.h"
#include "platform/host/TMarshallEvent.h"

#include <array>
#include <vector>

bool TMemAPIBasic::sendMessage(int length, const uint8_t* message)
{
    if (length <= 0)
        return false;
    // The port object is replaced only under the API mutex.
    std::lock_guard lock(m_mutex);
    return m_midiPort && m_midiPort->send(length, message);
}

void TMemAPIBasic::sendParameterRequest(int element, int param, int channel)
{
    NS_Sysex::WireCell cell;
    if (!NS_Sysex::wireCellOf(element, param, channel, cell))
        return;
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    sendMessage(NS_Sysex::buildParameterRequest(message.data(), m_options.deviceNumber(), cell), message.data());
}

void TMemAPIBasic::requestAutomixInfo() { sendParameterRequest(kAutomixInfo, kAutomixSeqStatus, 0); }

void TMemAPIBasic::requestCurrentFs() { sendParameterRequest(kBackupCurrentFs, kCurrentFs, 0); }

int TMemAPI::sendLibraryFunction(int library, int kind, int targetIndex, int item, int code)
{
    // Every library action passes here once, after the editor's own library took it, in the
    // same hold of the API mutex. A recall changes the current memory, anything else a slot; a
    // scene recall under automix with the copies kept may have saved into the second copy of the
    // scene it left, a slot as well.
    int parts = code == NS_Sysex::kFunctionRecall ? kPartCurrentMemory : kPartLibraries;
    if (const auto* scenes = code == NS_Sysex::kFunctionRecall && library == kLibraryScene
            ? dynamic_cast<const CSceneMemory*>(libraryOf(library))
            : nullptr;
        scenes && scenes->lastRecallSavedSecondCopy())
        parts |= kPartLibraries;
    noteOfflineAction(parts);
    NS_Sysex::LibraryFunction function{code, library, NS_Sysex::libraryItemToWire(library, item),
                                       NS_Sysex::libraryTargetChannel(library, kind, targetIndex)};
    std::array<uint8_t, NS_Sysex::kSysexShortCapacity> message{};
    int length = 0;
    {
        std::lock_guard lock(m_mutex);
        IAutomixLibrary* automix = library == kLibraryAutomix ? m_automix.get() : nullptr;
        const CLibraryBase* lib = libraryOf(library);
        if (code == NS_Sysex::kFunctionTitle) {
            char title[kTitleTextBytes] = {};
            if (automix)
                automix->title(item, title);
            else if (lib)
                lib->title(uint32_t(item), title);
            std::copy_n(title, NS_Sysex::kLibraryTitleLength, function.title.begin());
        } else if (code == NS_Sysex::kFunctionProtect) {
            function.target = (automix ? automix->isProtected(item) : lib && lib->isProtected(uint32_t(item))) ? 1 : 0;
        } else if (code == NS_Sysex::kFunctionPatchLink) {
            uint8_t in = 0;
            uint8_t out = 0;
            if (m_scene)
                m_scene->patchLinks(uint32_t(item), in, out);
            function.target = in;
            function.outPatchLink = out;
        }
        length = NS_Sysex::buildLibraryFunction(message.data(), sessionOptions().deviceNumber(), function);
        noteSentLibraryFunction(function);
    }
    sendMessage(length, message.data());
    return 0;
}

int TMemAPI::sendCurrentData(int library)
{
    std::vector<uint8_t> table;
    int k = 0;
    {
        std::lock_guard lock(m_mutex);
        if (library == kLibraryScene && m_scene) {
            table.resize(m_scene->orderTableSize());
            m_scene->getOrderTable(table.data());
            k = NS_Sysex::kOrderTableScene;
        } else if (library == kLibraryAutomix && m_automix) {
            table.resize(m_automix->orderTableSize());
            m_automix->getOrderTable(table.data());
            k = NS_Sysex::kOrderTableAutomix;
        } else {
            return 0;
        }
    }
    noteOfflineAction(kPartLibraries);
    std::vector<uint8_t> message(static_cast<size_t>(NS_Sysex::orderTableMessageLength(int(table.size()))));
    sendMessage(
        NS_Sysex::buildOrderTable(message.data(), sessionOptions().deviceNumber(), k, table.data(), int(table.size())),
        message.data());
    return 0;
}

void TMemAPI::updateOnlineState()
{
    TMemAPIBasic::updateOnlineState();
    // A console that came back while the editor was offline is checked now: it may have been
    // switched off meanwhile as well. The check is made outside this hold of the mutex.
    bool backWhileOffline = false;
    {
        std::lock_guard lock(m_mutex);
        updateConfirmationOnline();
        backWhileOffline = isOnline() && isConsolePresent() && std::exchange(m_returnWhileOffline, false);
    }
    if (backWhileOffline)
        noteHeartbeatBack();
}

void TMemAPI::updateConfirmationOnline()
{
    if (m_automix)
        m_automix->setConsoleOnline(isOnline() && isConsolePresent());
    // Offline, nothing goes out and nothing is taken: a way back online goes through a
    // synchronisation or leaves the memories apart anyway. A console whose heartbeat stops only
    // seems gone: its wire may hold the heartbeat up behind reports and answers for the edits
    // noted, which the records are needed to place when they come. A round still open expires as
    // any whose answers stop coming; the console's return is noteHeartbeatBack's.
    if (!isOnline()) {
        keepWhatTheSilenceWasSent();
        resetConfirmation();
        return;
    }
    // Online again: a check of the console's return goes on, and what it found is asked.
    if (m_backCheck.isWaiting()) {
        m_editsCrossed = true;
        TMarshallEvent::post(this, &TMemAPI::confirmTimerCallback);
    }
    if (m_offeredApart > 0)
        postSynchronisationOffer();
}

void TMemAPI::keepWhatTheSilenceWasSent()
{
    if (!isHeartbeatStopped() && !isSilentAcrossLinkChange())
        return;
    // The cable may be out, and the edits with it: without the records, the return would be
    // checked by its witnesses alone, and an edit the console never took would part unseen. A
    // pairing's copy is left out, as at the return: the console works it out from its own memory.
    m_readers.finish();
    const NotedCells& later = m_readers.later();
    std::map<ConsoleBackCheck::Cell, int32_t> sent;
    for (const NotedCells* records : {&later, &m_readers.earlier()}) {
        for (const auto& [cell, noted] : *records) {
            if (noted.sent && !noted.paired && (records == &later || !later.contains(cell)))
                sent.emplace(cell, heldValue(cell));
        }
    }
    m_backCheck.keepForReturn(sent);
}
