#pragma once
// The memory API of the KR7310: owner of the console memory image, the library operations and
// the effect catalogue, and the implementation of every cell operation of TMemAPIBasic.
//
// How the layers plug in, one way throughout: a lower layer owns an interface, and the object
// that uses it is handed an implementation or has one set on it.
//   - Libraries and collections: IMemoryServices (memory/model), set on the memory image by the
//     API (CStoreServices builds them; a new library class is created there).
//   - Effect placement: IEffectPlacementRule (memory/model), handed to the memory image where it
//     is built (effectPlacementRule() of effects/ for the API and the console emulator).
//   - Scene memory link operations, automix library, channel clipboard, effect catalogue: the
//     parts' interfaces belong to memory/store and effects; the API creates them through
//     IApiServices, handed to createMemAPI (tests hand in fakes) or TApiServices, which creates
//     the real classes once they exist.
//   - The shell: IEditorShell, set on the API (TMemAPIBasic::setEditorShell).

#include "memory/api/cells/TApiServices.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/link/ConfirmRound.h"
#include "memory/api/link/ConsoleBackCheck.h"
#include "memory/api/link/SyncParameterTable.h"
#include "memory/api/link/TBulkDescriptor.h"
#include "memory/api/link/TReaderIndex.h"
#include "memory/model/CellAccessRecording.h"
#include "memory/store/CStoreServices.h"
#include "memory/wire/SysexMessage.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

class CElement;
class CLibraryBase;
class CMixerMemory;
struct EffectRouting;
class IBulkProgress;
class TBulkTaskThread;
struct EffectParamInfo;

// The plug-in effect cards whose data the console sends in bulk.
inline constexpr int kPluginCardCount = 2;

class TMemAPI : public TMemAPIBasic, private IReaderIndexOwner
{
    Q_OBJECT

public:
    // services builds the parts of the layers below and must outlive the API; null: TApiServices.
    explicit TMemAPI(void* hostData, IApiServices* services = nullptr);
    ~TMemAPI() override;

    // Null when the memory image could not be created.
    CMixerMemory* memory() const { return m_memory.get(); }

    void resetMemory() override;

    int getValue(int element, int param, int channel) override;
    int getRawValue(int element, int param, int channel) override;
    int getMin(int element, int param, int channel) override;
    int getMax(int element, int param, int channel) override;
    int getDefault(int element, int param, int channel) override;
    bool getNominal(int element, int param, int channel, int& value) override;
    int setValue(int element, int param, int channel, int value, uint32_t flags, int sendMode) override;
    int setValueFromConsole(int element, int param, int channel, int value, uint32_t flags) override;
    bool testAndClearFlags(int element, int param, int channel, uint32_t flags, bool clear) override;
    bool elementHasFlags(int element, uint32_t flags) override;
    int pairChannels(int element, int channelA, int channelB, bool on) override;
    int elementCount() const override;
    int parameterCount(int element) override;
    int channelCount(int element) override;

    bool canPasteChannel(int strip) override;
    int copyChannel(int strip) override;
    int pasteChannel(int strip) override;

    int libraryRead(int library, int item, uint8_t* buffer, uint32_t size) override;
    int libraryWrite(int library, int item, const uint8_t* data, uint32_t size, uint32_t flags, bool notify,
                     bool automixOption) override;
    int libraryClear(int library, int item, uint32_t flags) override;
    bool libraryHasData(int library, int item) override;
    int libraryCheck(int library, const uint8_t* data, uint32_t size) override;

    int selectedChannel() override;
    // Strips 0-97; the fader-group masters and out-of-range strips are never selected.
    void setSelectedChannel(int strip) override;
    void selectNextChannel() override;
    void selectPreviousChannel() override;
    QString channelDisplayName(int unit) override;
    int effectTitleText(int unit, char* text) override;
    int effectUnitConflictText(int unit, int type, int typeInUnit0, int typeInUnit1, char* text) override;

    void scanElement(int element, const std::atomic<bool>* stop = nullptr) override;
    void scanWrittenElement(int element, int param, int channel) override;
    void sweepElements(const std::atomic<bool>* stop) override;

    // The value text or picture of an effect control; "INF" for a control the catalogue does
    // not know.
    bool effectValueText(int unit, int control, QString& text, QPixmap* picture, int value) override;
    // "None" for a parameter that is no control of the unit's effect type.
    bool effectParamText(int element, int param, int unit, QString& text, QPixmap* picture, int value) override;

    // The effect element kEffect (87), channel = effect unit, through the effect catalogue.
    bool getEffectParam(EffectParamInfo& out, int element, int param, int unit, uint32_t mask);
    bool setEffectParam(int element, int param, int unit, int value, uint32_t flags);
    // True when the effect type in the unit does not use the control.
    bool queryEffectParam(int unit, int control);
    // "%dIN/%dOUT" of the type's channel counts (following the surround mode where the type's
    // layout does); empty for a type the catalogue does not know.
    QString effectIoConfigText(int type);
    // The unit's input and output routing with their meter labels; all kUnusedRoutingLabel while
    // the unit is not usable. False when the catalogue has no routing for it.
    bool effectUnitRouting(int unit, EffectRouting& out);
    int effectDependentLookup(int unit, int effectType);
    int effectParamLookup(int unit, int effectType, int typeInUnit0, int typeInUnit1, char* text);

    // The console's factory patch, written and sent.
    void writeCurrentDefaultsInputs();
    void writeCurrentDefaultsOutputs();

    // The console link's decoder: every complete message from the console, on the host's MIDI
    // thread. Heartbeats always count; anything else only while the user works online.
    // Returns the length.
    int receive(int length, const uint8_t* message) override;
    // A parameter change (several values of one row or column included) or a library
    // function, applied under the API mutex as one unit.
    void decodeParameterMessage(const NS_Sysex::ParameterChange& change);
    void decodeParameterMessage(const NS_Sysex::LibraryFunction& function);

    int sendLibraryFunction(int library, int kind, int targetIndex, int item, int code) override;
    // A recall the editor's library runs and then sends, in one hold of the API mutex: from the
    // scope's start, the values of the cells the editor's rules wrote, so that the recall's note
    // knows which of them it wrote over. A recall sent within the scope takes them; a recall
    // refused, or not sent, leaves none behind when the scope ends, for a later recall to be
    // judged by. Under the API mutex.
    class RecallAhead
    {
    public:
        explicit RecallAhead(TMemAPI& api) : m_api(api) { m_api.noteRecallAhead(); }
        ~RecallAhead() { m_api.m_beforeRecall = {}; }
        RecallAhead(const RecallAhead&) = delete;
        RecallAhead& operator=(const RecallAhead&) = delete;

    private:
        TMemAPI& m_api;
    };
    int sendCurrentData(int library) override;
    // The editor's own data written into a target's current item, which leaves as a transfer
    // once the API mutex is released: noted as sent in the hold that wrote it, so a console change
    // decoded after the write counts as crossing it. Under the API mutex.
    void noteSentCurrentItem(int library, int channelKind, int index);
    // The order table of the scene memory or the automix library, changed by the editor and sent
    // as it stands once the API mutex is released, and the slots it renumbered: noted as sent in
    // the hold that changed it. A table a bracket holds back (heldBack) leaves when the bracket
    // closes, and releaseOrderTable follows its sending. Under the API mutex.
    void noteSentOrderTable(int library, const std::vector<int>& renumbered, bool heldBack = false);
    void releaseOrderTable(int library);
    void updateOnlineState() override;
    void noteHeartbeatBack() override;
    int synchronisationOffer() override;
    void endSynchronisationOffer() override;
    // A whole transfer ended well: both ends hold the same, and what a check of the console's
    // return waited for, or found, is moot.
    void noteBothEndsEqual();
    // Whether a console change crossed the editor's edits and the console's answers are still
    // to be asked for or still on their way. Any thread.
    bool isConfirming();
    // What the records behind the confirmation hold now, for tests and benchmarks: the cells
    // noted, the reads kept with them, the cells of the rounds (in doubt, asked, answered late),
    // and the bytes all the records take (containers' own bookkeeping counted as the standard
    // library lays it out, the allocator's left out).
    struct ConfirmationRecords
    {
        size_t notedCells = 0;
        size_t reads = 0;
        size_t roundCells = 0;
        size_t valuesBeforeRecall = 0; // noted ahead of a recall, until it is sent
        size_t bytes = 0;
    };
    ConfirmationRecords confirmationRecords();
    // How much of a walk over the records a console report began one hold of the API mutex
    // takes before the MIDI thread lets the others in (tests: a little, to let edits in between).
    void setReaderWalkAtOnce(size_t work);

    // The bulk type table, built on first use and kept; resetBuffers forgets every partly
    // received item. The map and the receive buffers are used under the API mutex.
    TBulkDescriptorMap& bulkDescriptors(bool resetBuffers);
    // The progress of the running synchronisation, or none.
    void setBulkProgress(IBulkProgress* progress);
    // The two byte arrays of the plug-in effect card data; index 0 or 1.
    std::vector<uint8_t> pluginCardData(int index);
    void setPluginCardData(int index, const uint8_t* data, uint32_t length);
    // The scene memory's own operations; null while the memory image has none.
    ISceneMemory* sceneMemory() const { return m_scene.get(); }
    IAutomixLibrary* automix() const { return m_automix.get(); }
    // A library of the memory image by kind 0-10; null when the image has none there.
    CLibraryBase* libraryOf(int kind) const;

    // Items the console stored on its own or an automix take it recorded, to be fetched: the
    // newest subset first. Items of a store are added to the newest subset; a new subset is
    // queued when there is none.
    // Any thread; nothing while the API is closing. A store joins the newest subset waiting to be
    // received (never one waiting to be transmitted, which would send the editor's old copy over
    // the console's new item), else a new receive subset is queued.
    void queueExternStoreItem(int library, int item);
    // Puts the subset at the front of the queue and moves the fetch kExternStoreDelayMs away.
    void queueExternStore(std::unique_ptr<TLibrarySubset> subset, bool transmit) override;
    // A transmit is about to read one of the editor's scenes or takes and send it: a move the
    // console reports before the transmit has ended may have crossed it on the wire
    // (carryQueuedFetchesAcross). False where the transmit was given picked slots and a move has
    // since put an item the user did not pick in this one: it is not to be sent. The transfer's
    // thread, under the API mutex, which it holds on until it has read the item.
    bool noteSlotSending(char letter, int item);
    struct TQueuedSubset
    {
        TLibrarySubset subset;
        bool transmit = false;
    };
    std::vector<TQueuedSubset> externStoreQueue() const;
    // Whether the fetch timer runs. GUI thread.
    bool isExternStoreTimerActive() const;
    // The timer's work, and at once for a take the console recorded, GUI thread: transfers the
    // subset at the front of the queue behind the progress dialog (while another transfer runs,
    // tries again kExternStoreDelayMs later); the timer runs again while subsets wait.
    void externStoreProcess();
    static constexpr int kExternStoreDelayMs = 3000;

    // Whole-memory synchronisation. runBulk runs one transfer on its own thread and returns its
    // result when it has ended: 0, 1460 (an answer did not come), 1223 (cancelled), -15 (the
    // automix data would not fit the console), an accessor's status, E_FAIL (a message was
    // refused, or the API is closing) or E_UNEXPECTED (no MIDI port). A second caller waits
    // until the first transfer is over. Takes the subset.
    int runBulk(bool receive, bool allLibraries, IMPClientProgressHandler* handler,
                std::unique_ptr<TLibrarySubset> subset, QString* failedStep = nullptr);
    int receiveAll(bool allLibraries, IMPClientProgressHandler* handler, std::unique_ptr<TLibrarySubset> subset,
                   QString* failedStep = nullptr) override;
    int transmitAll(bool allLibraries, IMPClientProgressHandler* handler, std::unique_ptr<TLibrarySubset> subset,
                    QString* failedStep = nullptr) override;
    void cancelBulk(int code) override;
    bool isBulkRunning() override;
    // The prologue (50 entries) or epilogue (27) table: requested from the console, or sent to
    // it and then requested (the epilogue while transmitting). countOnly answers the entry
    // count. 0, the first failed wait's code, or E_FAIL (a refused send, no MIDI port).
    int syncParameterTable(bool transmit, bool prologue, bool countOnly);
    // Asks the console for the scene memory's undo state again, as the prologue does.
    int requestSceneUndoState();
    // Empties the editor's scene undo slot. Any thread but the GUI's while it holds the API mutex.
    void emptySceneUndo();
    // -15 when the automix slots and the current automix, in whole 1024-byte chunks, exceed the
    // automix memory the console reported; else 0.
    int checkAutomixCapacity();

    // The cells an edit read, with the values it read there.
    using CellRead = std::tuple<int, int, int, int32_t>; // element, parameter, channel, value

protected:
    bool collectRecords(std::vector<std::vector<uint8_t>>& images, std::vector<TContainerRecord>& records) override;
    bool checkRecords(const std::vector<TContainerRecord>& records) override;
    int16_t putRecords(const std::vector<TContainerRecord>& records, int& parts) override;
    void clearLibrarySlotsNotIn(const std::vector<TContainerRecord>& records) override;
    void forgetWhatWasSent() override;
    std::array<QByteArray, 3> cardBuffers() override;
    void setCardBuffers(const std::array<QByteArray, 3>& buffers) override;

private:
    // The bulk type and item a console file's record stands for; null for a record that is not
    // one a console file holds (a preset, the undo slot, a channel), which is passed over.
    TBulkDescriptor* recordTarget(const TContainerRecord& record, int& item);
    // Requests (send false) or sends the cells of the entries, each request waiting for its
    // answer; see syncParameterTable. Each entry counts as done in the transfer's progress
    // unless counted is false. answers, when given, gets each requested entry's values as the
    // answer carried them on the wire (an entry that is not asked gets none).
    int runParameterTable(std::span<const TSyncTableEntry> table, bool send, bool counted = true,
                          std::vector<std::vector<int32_t>>* answers = nullptr);
    // Asks each entry once more until two answers in a row agree: a parameter change carries no
    // checksum, and a value damaged on the wire would be taken as the console's. The answers are
    // compared as they came, not as the cells took them: a value a cell refuses leaves the held
    // one as it was. firstAnswers: the answers of the table just asked for, one per entry, or
    // null. kTransferKeptChanging when an entry's answers never agree.
    int askParameterTableUntilAgreed(std::span<const TSyncTableEntry> table,
                                     const std::vector<std::vector<int32_t>>* firstAnswers);
    // Asks the table, then each entry until two answers agree.
    int readParameterTable(std::span<const TSyncTableEntry> table);

    // The control of the unit's effect type that a kEffect parameter stands for.
    struct EffectControl
    {
        int control = 0;
        int firstParam = 0; // the first control's own parameter
        bool hasSecond = false;
    };

    // GUI thread: (re)starts the fetch timer; with restart false only when it is not running.
    void startExternStoreTimer(bool restart);
    static void externStoreTimerCallback(QObject* api, int restart);
    // GUI thread: works the queue off now, for a take the console has just recorded.
    static void externStoreNowCallback(QObject* api);
    // A move the console reported has renumbered its slots: the items queued to be received are
    // asked for where the move put them, so the fetch brings the item the console stored, and so
    // are, once more, the items of a receive the queue has under way that the move put elsewhere.
    // The items queued to be transmitted go where the move put them too, as the editor's copy
    // moved with the console's. A transmit under way has read the scenes and takes it sent by the
    // numbers from before the move: the slots the move left apart are sent again once it has gone
    // through (endTransmitAcrossMoves). Any thread, under the API mutex.
    void carryQueuedFetchesAcross(const NS_Sysex::LibraryFunction& move);
    // The record of what a transmit sends, for the moves the console reports while it runs: begun
    // with the slots the user picked (none: every slot), ended with whether the transmit went
    // through, which alone sends again what the moves crossed. Under the API mutex.
    void beginTransmitAcrossMoves(std::optional<TLibrarySubset> picked);
    void endTransmitAcrossMoves(bool completed);
    // Whether the running transmit is to send the item in this slot: every slot but in a transmit
    // of picked slots, where only those a picked item stands in now. Any thread.
    bool isPickedToSend(QChar letter, int item) const;
    // Items to be received: joined to the newest subset when it waits to be received, else queued
    // as a subset of their own. Any thread.
    void queueReceive(TLibrarySubset subset);
    // Teardown: no transfer starts any more, the running one is cancelled (its waiter first)
    // and waited for.
    void stopBulk();
    CElement* elementAt(int element) const;
    // The cell value without locking; the effect element through the catalogue.
    int valueOf(int element, int param, int channel);
    bool effectControl(int element, int param, int unit, EffectControl& out);
    // One numeric field of an effect control, or fallback when the parameter maps to none.
    int effectField(int param, int unit, uint32_t mask, int fallback);
    bool transmitAllowed(int element, int param) const;
    int libraryPreset(int library, int item, int element, int param, int channel);
    void collectFlaggedCells(int element, const std::atomic<bool>* stop, std::vector<uint32_t>& cells);
    // Under the API mutex: every cell marked for sending goes out now, in the worker's order;
    // the notify marks stay for its sweep. A message that must follow the edits before it (the
    // pair function) leaves after them.
    void sendMarkedCells();
    // The cells collectFlaggedCells found (parameter << 16 | channel) as observer keys.
    static void makeObserverKeys(int element, std::vector<uint32_t>& cells);
    // Under the API mutex: the observer keys of the cells a writer's scan of the element
    // consumes, with the written cell once among them.
    void collectWrittenCells(int element, int param, int channel, std::vector<UInt32>& keys);
    // The strip that stepping starts from: the strip last selected, remote strips included.
    int stepOrigin();
    // Remembers a strip just selected (-1: none) with the channel selection it left.
    void noteSelectedStrip(int strip);

    // Cells the console may hold otherwise than the editor shows them once both ends edited at
    // once: a sent edit's cells that a console change crossed, and cells the editor's own rules
    // wrote from cells the console had already changed (TMemAPIConfirm.cpp). All under the
    // API mutex. A sent edit, with the cells the editor's rules changed for it and the cells the
    // edit read (m_editAccess, sorted); the cells the editor's rules changed for a local change
    // that goes out as one message (a pairing), likewise; the cells the memory holds marked for
    // notifying, as written by a change whose reads were not recorded; a console change (a
    // report that changed a cell, a library function); a report of a cell that holds what the
    // editor holds; a parameter change with the address as received, which may answer the
    // round's last request. A pairing (notePairingWrites), whose cells go out with the pair
    // function as sent cells.
    // othersFollow: the marks of other elements than the edited one leave after it (the edit's
    // scan sends its own element's marks in their order, the worker the others later);
    // sentAsAsked: the edit went out with the value asked for, not the one its rule left here, and
    // the console reports what its own rule leaves in the cell instead. Such an edit is sent at
    // once, unmarked, so it leaves before every cell its rules marked.
    void noteSentEdit(int element, int param, int channel, bool othersFollow, bool sentAsAsked);
    // A cell going out as a parameter change, whatever edit wrote it.
    void noteSendingCell(int element, int param, int channel);
    // reads: the edit's reads (takeEditReads), noted for every cell its rules changed and for the
    // cell sent (if any) after them; kept: those reads as a record keeps them, when the caller
    // has packed them already.
    void noteRuleChanges(const std::vector<uint64_t>& reads, const std::tuple<int, int, int>* sent, bool othersFollow,
                         const std::vector<uint32_t>* kept = nullptr, bool sentAsAsked = false);
    void noteMarkedCells(std::set<std::tuple<int, int, int>>* inDoubt = nullptr);
    // The cells the pairing in m_editAccess stored, changed or kept, with its reads
    // (takeEditReads): sent with the pair function, which the console runs on its own memory
    // without a report.
    void notePairingWrites(const std::vector<uint64_t>& reads);
    // An edit noted as sent: the records end at the next rest, or soon once they are many.
    void noteEditSent();
    void noteConsoleHolds(int element, int param, int channel);
    // A value the console reported: true when it is what the editor's rules wrote to the cell
    // before their latest write there, still on its way back; it is not taken.
    bool reportFromBehind(int element, int param, int channel, int32_t value);
    // A library function the editor sent: the items its recall loaded, or the slots it wrote.
    void noteSentLibraryFunction(const NS_Sysex::LibraryFunction& function);
    void noteConsoleChange();
    void noteConsoleChange(int element, int param, int channel);
    // A library function the console ran, with the watched values from before the editor
    // repeated it and the cells the repeat wrote, whether it changed them or not.
    void noteConsoleLibraryFunction(const NS_Sysex::LibraryFunction& function,
                                    const std::vector<std::pair<std::tuple<int, int, int>, int32_t>>& before,
                                    const std::set<std::tuple<int, int, int>>& written);
    // The values of the cells noted edits wrote or read; after the console wrote many cells at
    // once (a current item, or a library function the editor repeated), those that changed. A
    // current item holds the console's state: of the cells it carried, those it left as they
    // were the console holds as the editor does. A cell the console wrote (`written`) changed
    // there even where it holds here what the editor's own later edit wrote.
    std::vector<std::pair<std::tuple<int, int, int>, int32_t>> watchedValues();
    void noteConsoleValues(const std::vector<std::pair<std::tuple<int, int, int>, int32_t>>& before,
                           const std::set<std::tuple<int, int, int>>& carried,
                           const std::set<std::tuple<int, int, int>>& written = {});
    // A bulk item taken, which may answer the round's last request (the caller ends the round
    // then); a block of an item, which tells that the round's answers are still coming when the
    // round asked for the item.
    ConfirmRound::Verdict noteConsoleItem(char letter, int wireItem);
    void noteConsoleBlock(char letter, int wireItem);
    // An order table taken from the console, which may answer the round's last request.
    ConfirmRound::Verdict noteConsoleOrderTable(int table);
    // What an item and an order table answer alike: an expired round's late answer is nothing
    // more; else the round's request is answered, and the last one ends the round.
    ConfirmRound::Verdict noteBulkAnswer(char letter, int wireItem);
    // A parameter change the console sent, as the open round takes it: whether it answers one of
    // its requests, and whether it is the last, which ends the round once its cells are stored
    // and have crossed the edits the round's records hold.
    ConfirmRound::Verdict takeConsoleAnswer(int element, int param, int channel);
    // A message the console sent has been stored and crossed: the round ends when it answered the
    // fence.
    void endRoundOn(const ConfirmRound::Verdict& verdict);
    // Now, as the open round's watch counts: the clock and the bytes the console has sent.
    ConfirmRound::Heard heardNow() const;
    // A value the console sent: true when it left the console before the editor's newest edit of
    // the cell, sent while the open round asked about it.
    bool answerOutdated(int element, int param, int channel);
    // After a parameter change is stored: once it has ended the round, nothing is owed any more.
    void noteAnswersTaken();
    void forgetAskedCells();
    // An order table the console sent: true when it answers a request sent before the editor
    // changed the table again, so it is older than that change.
    bool tableAnswerOutdated(int table);
    // Any change at the console may have crossed the editor's recalls and stores: their items
    // are in doubt.
    void crossSentItems();
    // A value the console held in a cell: the cells written by edits that read another value
    // there are in doubt (none: any value).
    void crossReadersOf(const std::tuple<int, int, int>& cell, std::optional<int32_t> value);
    // Cells `settled` holds as the console does: no edit that wrote them is in doubt.
    void crossReadersOf(std::vector<std::pair<std::tuple<int, int, int>, std::optional<int32_t>>> changed,
                        const std::set<std::tuple<int, int, int>>& settled = {});
    // After a row of answers, whose crossings were held (m_crossesHeld) for one walk: about
    // `budget` entries' work of it.
    void walkHeldCrosses(size_t budget);
    // The MIDI thread walks on the walk a report left, a part at each hold of the mutex.
    void walkLeftReaders();
    // The reads of the edit just recorded (m_editAccess), worked (EditReads).
    std::vector<uint64_t> takeEditReads();
    // IReaderIndexOwner
    std::vector<std::pair<uint32_t, uint32_t>> elementShapes() override;
    bool isInDoubt(const std::tuple<int, int, int>& cell) override;
    void putInDoubt(const std::tuple<int, int, int>& cell) override;
    void readerWalkEnded() override;
    // The value the editor's memory holds in a cell.
    int32_t heldValue(const std::tuple<int, int, int>& cell) override;
    // Whether what is being decoded is a report, not an answer, of a cell in doubt.
    bool reportOfCellInDoubt(const std::tuple<int, int, int>& cell) const;
    bool anythingUnconfirmed() const;
    // Change worker, once it has swept: asks the console for the cells a console change crossed,
    // when every marked cell has gone out and no round is open.
    void sendConfirmRound();
    // The round's last answer came: what was edited before it is taken.
    void endAnsweredRound();
    void endConfirmRound();
    // Something the editor sent is noted: a round ends it once both ends have rested.
    void noteSentToConsole();
    // The values of the cells the editor's rules wrote, ahead of a recall (RecallAhead).
    void noteRecallAhead();
    // A recall the editor sent: it is the latest write of the cells it wrote; before holds the
    // values noteRecallAhead took.
    void noteRecallWrites(const std::vector<std::pair<std::tuple<int, int, int>, int32_t>>& before);
    bool keepsRecords() const;
    // No answer of the open round for the link's request timeout: it is taken as lost.
    void expireConfirmRound();
    // Offline, nothing is confirmed and nothing asked.
    void resetConfirmation();
    // The records and what is in doubt go, as if nothing had been sent since the last round.
    void dropRecords();
    // What is in doubt goes; the records of cells, items and entries stay.
    void dropDoubt();
    // The console beats again after its heartbeat stopped: the rule writes whose reports it owes
    // are in doubt, and what it was sent and the witnesses of its memory (poweredOn: the image of
    // a console just switched on) are checked (ConsoleBackCheck) before anything in doubt is asked.
    // TMemAPIConsoleBack.cpp.
    void noteConsoleBack(const CMixerMemory& poweredOn);
    // An answer is due late for the cell, to a round lost before the console's return.
    bool isAnswerDueLate(const std::tuple<int, int, int>& cell) const;
    // The cell cannot witness the console's memory at its return (ConsoleBackCheck::witnesses).
    bool isNoWitness(const std::tuple<int, int, int>& cell);
    // The editor sent a witness of the element before its answer came: another is checked, none
    // of the cells in written (sorted), which an edit stores that has no record yet.
    void noteWitnessSent(int element, const std::vector<std::tuple<int, int, int>>& written = {});
    // The check's round: one request a cell checked, and a row outside the scene that ends it.
    void sendCheckRound();
    // A check round goes out: the records noted so far, and the items and entries sent so far,
    // are fenced by it (m_checkFenced).
    void fenceForCheck();
    // A round (the confirmation's or the check's) fences the records, recalls, stores and library
    // entries noted so far; one that expires or ends equal lays them back among the later ones.
    // TMemAPIRoundSending.cpp.
    void fenceWhatWasSent();
    void layBackWhatWasFenced();
    // The check is over: the records it fenced go (drop), or are laid back under those noted since.
    void endCheckFence(bool drop);
    // An answer to one of the check's requests (its round's, or late an expired one's): compared,
    // never taken.
    void noteCheckAnswer(int element, int param, int channel, int32_t value);
    // The check's round is over (ended on its fence or expired): asked again, or the check ends.
    void endCheckRound(bool retry);
    // The check is over with `apart` answers apart: nothing apart, what is in doubt is asked as
    // before; else the user is asked (synchronisationOffer), once, and what is in doubt waits.
    void noteCheckEnded(int apart);
    void noteOtherDevice() override;
    // The confirmation's part of a change of the link's state. Under the API mutex.
    void updateConfirmationOnline();
    // Offline while the console is silent: what it was sent and not heard to take is checked at
    // its return all the same, though the records go with the link. Under the API mutex.
    void keepWhatTheSilenceWasSent();
    void askSynchronisationOffer() override;
    // The answers still due to the open round hold the console's memory from before a file
    // replaced the editor's: they are dropped as they come, and the round ends as it would.
    bool isVoidRoundItem(char letter, int wireItem) const;
    bool isVoidRoundTable(int table) const;
    ConfirmRound::Verdict dropVoidRoundItem(char letter, int wireItem);
    // GUI thread: once the edits have paused, lets the worker ask; while a round is open, ends it
    // when its answers have stopped coming.
    static void confirmTimerCallback(QObject* api);
    void startConfirmTimer();
    void confirmEdits();

    // One message as it came, real-time bytes taken out.
    void receiveMessage(int length, const uint8_t* message);
    // The decoder's parts, under the API mutex.
    void storeFromConsole(int element, int param, int channel, int32_t value);
    void receiveOrderTable(const NS_Sysex::OrderTable& table);
    void receiveBulkBlock(const NS_Sysex::BulkBlock& block);
    void storeBulkItem(TBulkDescriptor& type, int wireItem, int item, const uint8_t* data, uint32_t length);
    // The library operation of a received library function; its status.
    ModelStatus runLibraryFunction(const NS_Sysex::LibraryFunction& function, bool& handled);
    // What of the session a console library function can change beside the cells, whose changes
    // a recording tells: the scene bookkeeping kept beside the memories and the library slot the
    // function names. None where that is not cheap to take (a move, a patch link, an automix
    // take's recall): such a function marks the session whenever it ran. Under the API mutex.
    std::optional<std::vector<std::vector<uint8_t>>> libraryFunctionFootprint(const NS_Sysex::LibraryFunction& function);

    CStoreServices m_storeServices;
    TApiServices m_defaultServices;
    IApiServices& m_services;
    std::unique_ptr<CMixerMemory> m_memory;
    std::unique_ptr<IChannelClipboard> m_clipboard;
    std::unique_ptr<IAutomixLibrary> m_automix;
    std::unique_ptr<IEffectCatalogue> m_effects;
    std::unique_ptr<ISceneMemory> m_scene;
    std::unique_ptr<TBulkDescriptorMap> m_bulkTypes; // guarded by the API mutex
    IBulkProgress* m_bulkProgress = nullptr;         // guarded by the API mutex
    std::vector<uint8_t> m_pluginCards[kPluginCardCount]; // guarded by the API mutex
    // Serialises whole transfers; before the API mutex.
    std::recursive_mutex m_bulkMutex;
    TBulkTaskThread* m_bulkThread = nullptr;         // guarded by the API mutex
    bool m_bulkRefused = false;                      // guarded by the API mutex: set at teardown
    mutable std::recursive_mutex m_externStoreMutex; // after the API mutex
    std::deque<TQueuedSubset> m_externStoreQueue;    // guarded by the extern-store mutex
    // The items of the receive the queue has under way, till it ends; guarded by the extern-store
    // mutex.
    std::optional<TLibrarySubset> m_externStoreReceiving;
    // The scene and take slots the running transmit has begun to send, and those a move reported
    // meanwhile put them in, till it ends; guarded by the extern-store mutex.
    std::optional<TLibrarySubset> m_externStoreSending;
    // The slots that transmit was asked to send, where the moves reported since put them; none
    // where it sends every slot. Guarded by the extern-store mutex.
    std::optional<TLibrarySubset> m_externStoreSendingPicked;
    // The slots the moves reported while it runs left apart, to be sent again once it has gone
    // through; guarded by the extern-store mutex.
    TLibrarySubset m_externStoreSendAgain;
    std::unique_ptr<IApiTimer> m_externStoreTimer;   // GUI thread, under the extern-store mutex
    // Guarded by the API mutex: the cells the editor wrote since the open round and before it,
    // who read what, and the walk a console change makes over them.
    TReaderIndex m_readers{*this};
    // Whether the report being taken may leave a walk for later holds of the mutex, and whether
    // the crossings of a row of answers are held for one walk after the row.
    bool m_walkMayWait = false;
    bool m_crossesHeld = false;
    // The work one hold of the mutex gives a walk a report began (TReaderIndex::walkOn): some tenths of a
    // millisecond. A report crossing the records of a long session without rests walked hundreds
    // of thousands of entries, for milliseconds, while an edit waited.
    size_t m_walkAtOnce = 100'000;
    // The cells the edit in progress read and changed, while setValue or pairChannels records
    // them; each once, in order, once the recording has ended; and the value each changed cell
    // held before its first change. While recordKept is on (a pairing), also the cells it stored
    // and left as they were.
    struct EditAccess final : ICellAccessRecorder
    {
        void cellRead(uint32_t element, uint32_t param, uint32_t channel, int32_t value) override
        {
            reads.emplace_back(int(element), int(param), int(channel), value);
        }
        void cellChanged(uint32_t element, uint32_t param, uint32_t channel) override
        {
            const std::tuple cell{int(element), int(param), int(channel)};
            changes.push_back(cell);
            // A store reads the cell's old value just before it changes it.
            if (!reads.empty()
                && std::tuple(std::get<0>(reads.back()), std::get<1>(reads.back()), std::get<2>(reads.back())) == cell)
                valuesBefore.emplace_back(cell, std::get<3>(reads.back()));
        }
        void cellKept(uint32_t element, uint32_t param, uint32_t channel) override
        {
            if (recordKept)
                kept.emplace_back(int(element), int(param), int(channel));
        }
        void clear()
        {
            reads.clear();
            changes.clear();
            kept.clear();
            valuesBefore.clear();
        }
        void sort()
        {
            std::sort(reads.begin(), reads.end());
            reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
            std::sort(changes.begin(), changes.end());
            changes.erase(std::unique(changes.begin(), changes.end()), changes.end());
            std::sort(kept.begin(), kept.end());
            kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
            const auto byCell = [](const auto& a, const auto& b) { return a.first < b.first; };
            std::stable_sort(valuesBefore.begin(), valuesBefore.end(), byCell);
            valuesBefore.erase(std::unique(valuesBefore.begin(), valuesBefore.end(),
                                           [](const auto& a, const auto& b) { return a.first == b.first; }),
                               valuesBefore.end());
        }
        // The value a changed cell held before the edit; none when its first change went unseen.
        std::optional<int32_t> valueBefore(const std::tuple<int, int, int>& cell) const
        {
            const auto found = std::lower_bound(valuesBefore.begin(), valuesBefore.end(), cell,
                                                [](const auto& entry, const auto& c) { return entry.first < c; });
            return found != valuesBefore.end() && found->first == cell ? std::optional(found->second) : std::nullopt;
        }
        std::vector<CellRead> reads;
        std::vector<std::tuple<int, int, int>> changes;
        std::vector<std::tuple<int, int, int>> kept;
        bool recordKept = false;
        std::vector<std::pair<std::tuple<int, int, int>, int32_t>> valuesBefore;
    } m_editAccess;
    std::set<std::tuple<int, int, int>> m_confirmCells; // in doubt: to be asked for
    std::vector<std::pair<std::tuple<int, int, int>, int32_t>> m_beforeRecall; // see noteRecallAhead
    std::set<std::pair<char, int>> m_confirmItems;
    // The items the editor's own recalls loaded and its stores wrote since the last round was
    // asked for, and before the open round.
    std::set<std::pair<char, int>> m_sentItems;
    std::set<std::pair<char, int>> m_fencedItems;
    // The entries the editor cleared, titled, protected or patch-linked: none of them holds
    // current data, so only a library function of the console can cross them.
    std::set<std::pair<char, int>> m_sentEntries;
    std::set<std::pair<char, int>> m_fencedEntries;
    // The items and entries sent since the check's latest round went out that a change at the
    // console crossed: in doubt whatever the check finds.
    std::set<std::pair<char, int>> m_crossedSinceCheck;
    // The open round: what it asked and awaits, its fence, and the late answers of expired ones.
    ConfirmRound m_round;
    // What a console back from silence is checked by, and the answers found apart that the user
    // is still to be asked about (synchronisationOffer).
    ConsoleBackCheck m_backCheck;
    // The earlier generation of the records, and the fenced items and entries, hold those noted
    // before the check's latest round went out, not an open round's of the confirmation.
    bool m_checkFenced = false;
    int m_offeredApart = 0;
    // The console came back while the editor was offline: its return is checked once online.
    bool m_returnWhileOffline = false;
    // The image of a console just switched on, which the witnesses differ from: made at the first
    // return and kept. GUI thread.
    std::unique_ptr<CMixerMemory> m_poweredOn;
    // While a pairing's cells are noted as sent, the elements whose witness it sent: their next
    // witness is chosen once every cell it stored is known, not one of its own copies.
    std::vector<int>* m_witnessesSentByPairing = nullptr;
    // The order tables changed in a bracket that has not closed: no round asks before they leave.
    std::set<int> m_heldTables;
    bool m_editsCrossed = false;  // something is to be asked for
    bool m_dischargeDue = false;  // the noted edits are many: a round that asks little ends them
    bool m_dischargeAtRest = false; // something is noted: once both ends rest, a round ends it
    bool m_confirmRested = false; // the edits have paused since
    int64_t m_lastSentEditMs = 0;
    int64_t m_lastConsoleChangeMs = 0;
    // Bytes the console has sent, counted as they come on the MIDI thread: what came since the
    // open round was last answered may have been ahead of the answers on the console's wire.
    std::atomic<int64_t> m_consoleBytes{0};
    // The parameter change being decoded answers the open round: what it holds is no change.
    bool m_decodingAnswer = false;
    // The parameter change being decoded answers a synchronisation: its cells are compared
    // with what they held, as a current item's are.
    bool m_decodingConsoleState = false;
    // The parameter change being decoded is a running transmit's read-back of the console's own
    // state (TBulkTaskThread::readsBack), which nobody changed at either end: it is taken
    // without marking the session.
    bool m_decodingReadBack = false;
    std::unique_ptr<IApiTimer> m_confirmTimer; // GUI thread
    // kKeySelectSelCh holds only strips 0-65: a remote selection lives in its layer's cell.
    // Guarded by the API mutex.
    struct StepOrigin
    {
        int strip = -1;
        int channelThen = 0; // kKeySelectSelCh then; when it moved since, stepping starts there
    } m_lastSelected;
};

// The only factory: a TMemAPI at 48 kHz whose document is not modified; null when it cannot be
// allocated. services as for TMemAPI's constructor.
TMemAPI* createMemAPI(void* hostData, IApiServices* services = nullptr);
