#pragma once
// What the user sees of a synchronisation started inside the editor: a modal progress dialog
// that is also the transfer's progress handler, and the worker thread that runs the transfer
// while the GUI thread sits in the dialog.
//
// Threads: the dialog is created, run and deleted on the GUI thread. update() and cancel() are
// called from the transfer thread and the host's MIDI thread (the decoder); a report from
// there is kept as the pending one and applied on the GUI thread through the host's marshal
// event. Reports that come faster than the GUI thread applies them are merged: the newest wins.
// Lock: the dialog's own mutex, taken alone and never held while a widget is touched.

#include "memory/api/cells/TJoinedThread.h"
#include "memory/api/link/TBulkDescriptor.h"
#include "platform/host/MPInterfaces.h"

#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class TMemAPIBasic;

// One progress report on its way to the GUI thread.
struct TProgressParams
{
    bool hasLabel = false; // without one the label stays as shown
    QString label;
    int done = 0;
    int total = 0;
};

class PrivateIMPClientProgressHandler final : public QProgressDialog, public IMPClientProgressHandler
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 360;
    static constexpr int kMinimumDurationMs = 666;

    // Modal, closed and reset when done reaches total; its Cancel cancels the running transfer.
    PrivateIMPClientProgressHandler(QWidget* parent, TMemAPIBasic& api);
    ~PrivateIMPClientProgressHandler() override;

    // IMPClientProgressHandler; any thread. The dialog is owned by whoever made it.
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT update(DWORD reserved, int done, int total, LPCOLESTR label) override;
    HRESULT cancel(DWORD reserved, HRESULT code) override;

    // The user pressed Cancel or closed the dialog, or the dialog was cancelled. GUI thread.
    bool userCancelled() const { return m_userCancelled.load(std::memory_order_acquire) || wasCanceled(); }
    // The last done and total shown; -1 before the first report.
    int shownDone() const { return m_shownDone; }
    int shownTotal() const { return m_shownTotal; }

public slots:
    void stillProcessing() {}
    // Applies the pending report. GUI thread.
    void doMPProgress();

private:
    static void applyPendingCallback(QObject* dialog);
    void apply(const TProgressParams& report);

    TMemAPIBasic& m_api;
    std::mutex m_mutex;
    std::unique_ptr<TProgressParams> m_pending; // guarded by m_mutex
    bool m_marshalPending = false;              // guarded by m_mutex
    // GUI thread only.
    QString m_shownLabel;
    int m_shownDone = -1;
    int m_shownTotal = -1;
    std::atomic<bool> m_userCancelled{false};
};

// The worker behind the progress dialog: one whole or subset synchronisation on a joined thread
// of its own. Created, started, joined and deleted on the GUI thread; the handler outlives it.
class TSimpleSyncThread final
{
public:
    TSimpleSyncThread(TMemAPIBasic& api, IMPClientProgressHandler* handler, std::unique_ptr<TLibrarySubset> subset,
                      bool transmit, bool allLibraries);

    // Starts the transfer; when it has ended, the dialog (if it is still there) is hidden on its
    // own thread, without counting as a cancel. False when the system gave no thread.
    bool start(QProgressDialog* dialog);
    // Waits at most timeoutMs for the thread's end: true once it has ended and is joined.
    bool joinFor(int timeoutMs) { return m_thread.joinFor(timeoutMs); }

    int result() const { return m_result.load(std::memory_order_acquire); }
    // Where this transfer stopped; empty when it went through. Only once the thread has been
    // joined (the join orders its write before the read).
    QString failedStep() const { return m_failedStep; }

private:
    void run();

    TMemAPIBasic& m_api;
    IMPClientProgressHandler* const m_handler;
    std::unique_ptr<TLibrarySubset> m_subset;
    const bool m_transmit;
    const bool m_allLibraries;
    std::atomic<int> m_result{0};
    QString m_failedStep; // written by run(), read after the thread has ended
    // Last: joined first of the members.
    TJoinedThread m_thread{"TSimpleSyncThread"};
};
