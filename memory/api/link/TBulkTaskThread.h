#pragma once
// One synchronisation of the console and the editor's memory image, in one direction: the
// worker thread that TMemAPI::runBulk starts and waits for. Receiving asks the console for every
// item and waits for its dump; transmitting reads every item through its accessor and sends it
// as bulk blocks, paced by the system-exclusive interval. A whole synchronisation frames the
// items with the prologue and epilogue parameter tables and suspends the meters meanwhile.
//
// Threads: created, started, joined and destroyed by the caller of runBulk; run() on the
// thread itself, which is joined (nothing of it outlives join()); the decoder adds to the progress counts from the MIDI thread; cancel() from
// any thread under the API mutex. The progress counts and the label are guarded by the
// thread's own mutex, taken alone; the flags and the result are atomic.

#include "memory/api/cells/TJoinedThread.h"
#include "memory/api/link/IBulkProgress.h"
#include "memory/api/link/TBulkDescriptor.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct IMPClientProgressHandler;
class TMemAPI;

class TBulkTaskThread final : public IBulkProgress
{
public:
    // Buffers of a transmit: room for one full block message.
    static constexpr int kTransmitBufferBytes = 3639;
    // The pause after each order table, protect and clear message.
    static constexpr int kMessagePauseMs = 10;
    static constexpr int kLabelMaxChars = 511;

    TBulkTaskThread(TMemAPI& api, TBulkDescriptorMap& descriptors, bool receive, bool allLibraries,
                    IMPClientProgressHandler* handler, std::unique_ptr<TLibrarySubset> subset);
    ~TBulkTaskThread();

    // Starts the transfer on its own thread; false when the system gave no thread.
    bool start();
    // Waits for the thread's end.
    void join() { m_thread.join(); }

    void addToTotal(int count) override;
    void addDone(int count) override;
    // Calls the handler with done, total and the label unless cancelled or stopped.
    void reportProgress();
    int done() const;
    int total() const;

    // 0 while all goes well, else the first failure.
    int result() const { return m_result.load(); }
    // Where the first failure stopped the transfer ("Scene Memory Library, item 256",
    // "Configuring console: Prologue"); empty while none did.
    QString failedStep() const;
    bool isReceiving() const { return m_receive; }
    // Whether a console message of this element is this transfer's own read-back of the
    // console's state, no change of the session: the answer to a request of a transmit, or a
    // report of an element the end table carries while a transmit sends that table and before
    // the first answer to its requests, which the console's rules answer with what they made of
    // the sends. Under the API mutex, from the decoder.
    bool readsBack(int element, bool awaited);
    // A cancel or a stop was asked for, or the transfer failed: nothing more is worked.
    bool mustStop() const { return m_cancelRequested.load() || m_stopped.load() || m_result.load() != 0; }
    // Under the API mutex (TMemAPIBasic::cancelBulk): false when already cancelled, stopped or
    // failed. 1223 stops the transfer, another non-zero code becomes its result.
    bool cancel(int code);
    // Sends a request and waits for its answer as the memory API's response waiter; a cancel
    // ends the wait at once with its code. values, when given, gets the answer's values.
    int waitForAnswer(const uint8_t* message, int length, int mode, int key1, int key2, int key3, int timeoutMs,
                      std::vector<int32_t>* values = nullptr);

private:
    struct Pass;

    void run();

    void setLabel(const QString& label);
    void fail(int code);
    // The first failure, with the step it stopped at: the last report to the handler names the
    // step, and a failed wait for the console is told to the handler as its cancel.
    void failAt(int code, const QString& step, bool tellHandler);
    static QString itemStep(const TBulkDescriptor& type, int item);
    // Sleeps on the memory API's clock; a cancel ends it early. False when cancelled.
    bool pause(int ms);
    int countTotal() const;
    bool takesRange(int pass, const TBulkItemRange& range, bool& endOfType) const;
    void workItem(int pass, TBulkDescriptor& type, const TBulkItemRange& range, int item, bool firstOfType);
    int requestOrderTable(TBulkDescriptor& type);
    int requestItem(TBulkDescriptor& type, int wireItem);
    int sendItem(TBulkDescriptor& type, int item, int wireItem);
    bool sendLibraryMessage(TBulkDescriptor& type, int item, int code);
    bool subsetTakes(const TBulkDescriptor& type, int item) const;
    void finish();

    TMemAPI& m_api;
    TBulkDescriptorMap& m_descriptors;
    const bool m_receive;
    const bool m_allLibraries;
    IMPClientProgressHandler* const m_handler;
    const std::unique_ptr<TLibrarySubset> m_subset;

    mutable std::recursive_mutex m_progressMutex; // taken alone
    int m_done = 0;                               // guarded by m_progressMutex
    int m_total = 0;                              // guarded by m_progressMutex
    QString m_label;                              // guarded by m_progressMutex
    QString m_failedStep;                         // guarded by m_progressMutex

    std::atomic<bool> m_cancelRequested{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<int> m_result{0};
    // From the end table's first send to the first answer of its requests (or its end).
    std::atomic<bool> m_sendsEndTable{false};

    // A pause waits here; a cancel wakes it.
    std::mutex m_pauseMutex;
    std::condition_variable m_pauseWake;

    std::vector<uint8_t> m_item;
    std::vector<uint8_t> m_message;
    // Last: joined first of the members, while the state the transfer uses is still there.
    TJoinedThread m_thread{"TBulkTaskThread"};
};
