/*
 * Carries values between a bound control and its memory cell. A notification passes
 * acceptNotification, then valueToShow or its nominal variant turns kind and record into the value
 * to display. User edits leave through writeIfIdle, which the busy depth blocks while a refresh is
 * being shown. The watched parameters must be set before registration and stay unchanged until
 * removal, because both walk the same stored list.
 */
#include "widgets/toolkit/TBoundControl.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/cells/TMemAPIBasic.h"

#include <QWidget>

void TBoundControl::registerObserver() { watch(true); }

void TBoundControl::removeObservers() { watch(false); }

void TBoundControl::watchParameters(std::span<const uint32_t> params, bool ownCell)
{
    m_watched = params;
    m_watchOwnCell = ownCell;
}

void TBoundControl::setDisplayOnly()
{
    TMemProxy::setUndoEnable(false);
    TMemProxy::setNumDefaultKind(0);
}

void TBoundControl::watch(bool on)
{
    if (!isResolved() || !m_api)
        return;
    // Raised for adding only, so that a notification arriving during registration is shown without
    // being written back by writeIfIdle.
    TBusyScope busy(*this, on);
    const auto key = [this](uint32_t param) { return makeMemAddress(cellElement(), int(param), channel()); };
    if (m_watchOwnCell)
        on ? m_api->addObserver(this, observerKey(), nullptr, false) : m_api->removeObserver(this, observerKey());
    for (uint32_t param : m_watched)
        on ? m_api->addObserver(this, key(param), nullptr, false) : m_api->removeObserver(this, key(param));
}

bool TBoundControl::acceptNotification()
{
    if (!isBound())
        return false;
    // Widgets may be touched on the GUI thread only, so the caller is told to stop and the posted
    // refresh brings process back there.
    if (!isGuiThread()) {
        m_api->postRefresh(this);
        return false;
    }
    return true;
}

bool TBoundControl::valueToShow(const UINT8* data, int kind, int& value, bool* current)
{
    if (kind == kSetNominal || !acceptNotification())
        return false;
    // The call is made for its effect on the record stream; returning false keeps the control's
    // display as it is.
    if (kind == kSave) {
        valueForKind(data, kind, value);
        return false;
    }
    // valueForKind leaves the current value when a record is for another cell.
    const bool isCurrent = !valueForKind(data, kind, value) || kind == kRefresh;
    if (current)
        *current = isCurrent;
    return true;
}

bool TBoundControl::valueToShowWithNominal(const UINT8* data, int kind, int& value)
{
    if (kind == kSave) {
        valueForKind(data, kind, value);
        return false;
    }
    if (kind == kSetNominal) {
        // m_api is used unchecked here, which is why acceptNotification must have returned true
        // before.
        if (!m_api->getNominal(cellElement(), parameter(), channel(), value))
            value = m_api->getDefault(cellElement(), parameter(), channel());
        return true;
    }
    valueForKind(data, kind, value);
    return true;
}

void TBoundControl::takeCellRange(TRangeControl& range)
{
    // A new range can clamp the shown value and set off the change handler. With the busy depth
    // raised, a cell at 90 under a new maximum of 50 keeps its 90.
    TBusyScope busy(*this);
    const int element = cellElement();
    range.setRange(m_api->getMin(element, parameter(), channel()), m_api->getMax(element, parameter(), channel()));
}

bool TBoundControl::writeIfIdle(int value)
{
    if (!isBound() || busyDepth() > 0)
        return false;
    writeCell(value);
    return true;
}

bool askConfirmation(TMemAPIBasic* api, QWidget* parent, const QString& text)
{
    IDialogRunner& runner = api ? api->dialogRunner() : standardDialogRunner();
    QString caption = api ? api->windowTitle() : QString();
    // Without an API title the parent's top-level window gives the caption; without a parent it
    // stays empty.
    if (caption.isEmpty() && parent)
        caption = parent->window()->windowTitle();
    return askMessageBox(runner, parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
