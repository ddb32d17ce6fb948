// Synchronisations started inside the editor: behind the modal progress dialog, with the
// transfer on a worker thread, and the single-item transfers of the channel paste and the
// library windows.

#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/link/PrivateIMPClientProgressHandler.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/link/TransferResult.h"
#include "memory/wire/SysexCodec.h"

#include <QPointer>
#include <QScopeGuard>

#include <mutex>
#include <new>

namespace {

constexpr int kCancelRepeatMs = 20;

} // namespace

IDialogRunner& TMemAPIBasic::dialogRunner() const { return m_dialogRunner ? *m_dialogRunner : standardDialogRunner(); }

void TMemAPIBasic::cancelSyncrohnization() { cancelBulk(kTransferCancelled); }

int TMemAPIBasic::syncItem(bool transmit, int library, int channelKind, int index, bool current)
{
    const char letter = NS_Sysex::bulkTypeOfLibrary(library);
    if (letter == 0)
        return int(E_FAIL);
    auto subset = std::make_unique<TLibrarySubset>();
    (*subset)[QLatin1Char(letter)][NS_Sysex::bulkItemForChannel(library, channelKind, index, current)] = true;
    return runSyncWithDialog(transmit, std::move(subset));
}

int TMemAPIBasic::runSyncWithDialog(bool transmit, std::unique_ptr<TLibrarySubset> subset)
{
    return runSyncWithDialogImpl(transmit, true, std::move(subset));
}

int TMemAPIBasic::runSyncWithDialogImpl(bool transmit, bool allLibraries, std::unique_ptr<TLibrarySubset> subset,
                                        bool* otherTransferRunning, QString* failedStep)
{
    if (otherTransferRunning)
        *otherTransferRunning = false;
    if (failedStep)
        failedStep->clear();
    std::unique_lock lock(m_mutex);
    // The dialog lives on the GUI thread; from elsewhere the subset goes through the queue.
    const bool running = isBulkRunning();
    if (running || !isGuiThread()) {
        queueExternStore(std::move(subset), transmit);
        if (otherTransferRunning)
            *otherTransferRunning = running;
        return int(E_FAIL);
    }
    // Until the dialog has gone, a transfer runs for whatever would ask the user meanwhile; an
    // offer to synchronise held back by it is asked then.
    m_transferDialogs.fetch_add(1, std::memory_order_acq_rel);
    const auto dialogGone = qScopeGuard([this] {
        m_transferDialogs.fetch_sub(1, std::memory_order_acq_rel);
        if (synchronisationOffer() > 0)
            postSynchronisationOffer();
    });
    QWidget* area = workspace();
    QPointer<PrivateIMPClientProgressHandler> dialog =
        new PrivateIMPClientProgressHandler(area ? area->parentWidget() : nullptr, *this);
    dialog->setAutoClose(true);
    dialog->setAutoReset(true);
    dialog->setMinimumDuration(PrivateIMPClientProgressHandler::kMinimumDurationMs);
    dialog->setValue(0);
    std::unique_ptr<TSimpleSyncThread> worker(
        new (std::nothrow) TSimpleSyncThread(*this, dialog.data(), std::move(subset), transmit, allLibraries));
    if (!worker) {
        delete dialog.data();
        return int(E_FAIL);
    }
    // The dialog ends with the transfer, whatever its result; done() hides it without counting as
    // a cancel, as closing it would.
    if (!worker->start(dialog.data())) {
        worker.reset();
        delete dialog.data();
        return int(E_FAIL);
    }
    lock.unlock();

    // The API mutex is free meanwhile: the decoder stores the answers.
    dialogRunner().exec(*dialog);
    // A cancel that came before the transfer was under way found nothing to cancel: it is
    // repeated until the worker has ended.
    while (!worker->joinFor(kCancelRepeatMs)) {
        if (dialog && dialog->userCancelled()) {
            cancelBulk(kTransferCancelled);
            // A wait that began after the transfer took the cancel ends too.
            std::lock_guard lock(m_mutex);
            cancelResponseWaiter(kTransferCancelled);
        }
    }
    int result = worker->result();
    if (failedStep)
        *failedStep = worker->failedStep();
    if (dialog && dialog->userCancelled()) {
        cancelBulk(kTransferCancelled);
        result = kTransferCancelled;
    }
    worker.reset();
    // Reports still posted find the dialog gone: the marshal event watches its target.
    delete dialog.data();
    return result;
}
