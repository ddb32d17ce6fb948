/*
 * Shows a running transfer's progress and runs that transfer on a worker thread. A report made on
 * the GUI thread is applied at once; one from another thread waits in m_pending until a marshalled
 * call to doMPProgress picks it up, and both ways end in apply. A cancel by the user is latched in
 * m_userCancelled and passed on to the memory API. When the worker's transfer returns, it queues
 * the closing of the dialog through the memory API.
 */
#include "memory/api/link/PrivateIMPClientProgressHandler.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/link/TransferResult.h"
#include "platform/host/TMarshallEvent.h"

#include <QPushButton>

namespace {

// A title bar and a system menu, no minimise, maximise or help button.
constexpr Qt::WindowFlags kProgressFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

PrivateIMPClientProgressHandler::PrivateIMPClientProgressHandler(QWidget* parent, TMemAPIBasic& api)
    : QProgressDialog(parent, kProgressFlags),
      m_api(api)
{
    setModal(true);
    setWindowTitle(api.windowTitle() + tr(" - Synchronization..."));
    // Nothing clears this flag again, so a later reset of the dialog does not hide that the user
    // cancelled. It is connected first so that it is already set when cancelSyncrohnization runs.
    connect(this, &QProgressDialog::canceled, this, [this] { m_userCancelled.store(true, std::memory_order_release); });
    connect(this, &QProgressDialog::canceled, &api, &TMemAPIBasic::cancelSyncrohnization);
    setMinimumWidth(kMinimumWidth);
    setMinimumHeight(sizeHint().height());
}

PrivateIMPClientProgressHandler::~PrivateIMPClientProgressHandler()
{
    std::lock_guard lock(m_mutex);
    m_pending.reset();
}

HRESULT PrivateIMPClientProgressHandler::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    // The cast matters because the object has two bases: the caller must get the address of the
    // interface part, not that of the dialog. No reference is added, as AddRef and Release count
    // nothing here.
    if (iid == IID_IUnknown || iid == IID_IMPClientProgressHandler) {
        *object = static_cast<IMPClientProgressHandler*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT PrivateIMPClientProgressHandler::update(DWORD, int done, int total, LPCOLESTR label)
{
    // fromUtf16 copies the text, so the caller's label need only live for this call. hasLabel
    // tells a null label from an empty one.
    TProgressParams report{label != nullptr, label ? QString::fromUtf16(label) : QString(), done, total};
    if (isGuiThread()) {
        {
            std::lock_guard lock(m_mutex);
            m_marshalPending = false;
        }
        // Applied after the lock is released: setValue on a modal dialog processes events, which
        // could re-enter doMPProgress and lock the same non-recursive mutex.
        apply(report);
        return S_OK;
    }
    std::lock_guard lock(m_mutex);
    m_pending = std::make_unique<TProgressParams>(std::move(report));
    // One posted call serves all reports that arrive before it runs: if 3, 4 and 5 come in
    // quickly, one call is posted and it shows 5.
    if (!m_marshalPending) {
        m_marshalPending = true;
        TMarshallEvent::post(this, &PrivateIMPClientProgressHandler::applyPendingCallback);
    }
    return S_OK;
}

HRESULT PrivateIMPClientProgressHandler::cancel(DWORD, HRESULT code)
{
    m_api.cancelBulk(int(code));
    return S_OK;
}

void PrivateIMPClientProgressHandler::applyPendingCallback(QObject* dialog)
{
    if (auto* handler = qobject_cast<PrivateIMPClientProgressHandler*>(dialog))
        handler->doMPProgress();
}

void PrivateIMPClientProgressHandler::doMPProgress()
{
    std::unique_ptr<TProgressParams> report;
    {
        std::lock_guard lock(m_mutex);
        // Cleared under the same lock that takes the report, so a report arriving during apply
        // posts a call of its own instead of waiting for one that has already run.
        m_marshalPending = false;
        report = std::move(m_pending);
    }
    if (report)
        apply(*report);
}

void PrivateIMPClientProgressHandler::apply(const TProgressParams& report)
{
    if (report.hasLabel && report.label != m_shownLabel) {
        m_shownLabel = report.label;
        setLabelText(m_shownLabel);
    }
    // A report with done above total, such as 12 of 10, leaves the bar alone. The shown values are
    // set before setValue, since that may process events and re-enter this method.
    if (report.total >= report.done && report.done != m_shownDone) {
        m_shownDone = report.done;
        m_shownTotal = report.total;
        setRange(0, report.total);
        setValue(report.done);
    }
    // Checked after setValue, so a Cancel click handled during it already counts for this report.
    if (userCancelled())
        m_api.cancelBulk(kTransferCancelled);
    else if (report.done == report.total)
        setCancelButtonText(tr("Done"));
}

// ---- the worker

TSimpleSyncThread::TSimpleSyncThread(TMemAPIBasic& api, IMPClientProgressHandler* handler,
                                     std::unique_ptr<TLibrarySubset> subset, bool transmit, bool allLibraries)
    : m_api(api),
      m_handler(handler),
      m_subset(std::move(subset)),
      m_transmit(transmit),
      m_allLibraries(allLibraries)
{}

bool TSimpleSyncThread::start(QProgressDialog* dialog)
{
    return m_thread.start([this, shown = QPointer<QProgressDialog>(dialog)] {
        run();
        // The dialog's parent may delete it on the GUI thread at any moment, so this thread
        // never reads it: the end goes to the memory API, which outlives the join, and the
        // dialog is looked for there.
        QMetaObject::invokeMethod(
            &m_api,
            [shown] {
                // A dialog already hidden, by a cancel or by closing itself at the total, is left
                // alone.
                if (shown && shown->isVisible())
                    shown->done(QDialog::Accepted);
            },
            Qt::QueuedConnection);
    });
}

void TSimpleSyncThread::run()
{
    // The subset is moved into the call, so an object serves for one run only.
    const int result = m_transmit ? m_api.transmitAll(m_allLibraries, m_handler, std::move(m_subset), &m_failedStep)
                                  : m_api.receiveAll(m_allLibraries, m_handler, std::move(m_subset), &m_failedStep);
    // Until this store, result() gives the initial 0.
    m_result.store(result, std::memory_order_release);
}
