#pragma once
// The conventions every bound control follows, written once: a control is a Qt widget with
// TBoundControl (a TMemProxy) as its second base, and its slots are the memory API's road to it.
//
//     void CMyControl::process(const UINT8* data, int kind, UInt32)
//     {
//         int value = 0;
//         if (!valueToShow(data, kind, value))  // unbound, another thread, kind 3 or 4: done
//             return;
//         TUpdateGuard guard(kind, *this);      // a refresh (kind 0) never writes back
//         show(value);                          // the change handler calls writeIfIdle(newValue)
//     }
//
// (A control with a nominal value calls acceptNotification, then valueToShowWithNominal.)
//
// Registration: by default a control watches its own cell. A display drawn from more
// parameters of its element and channel names them once in its constructor (watchParameters);
// a display that never writes says so (setDisplayOnly). A control with other cells to watch
// overrides registerObserver and removeObservers.
//
// process kinds: 0 refresh (shows the cell), 1 default, 2 restore from a change record, 4
// nominal - these three show the value and write it like a user edit -, 3 appends a change
// record of the cell to the stream and changes nothing. Controls live on the GUI thread; the
// memory API may notify from any thread, and process then only posts a refresh.

#include "memory/api/binding/TMemProxy.h"
#include "widgets/toolkit/TRangeControl.h"

#include <QString>

#include <cstdint>
#include <span>

class QWidget;
class TMemAPIBasic;

class TBoundControl : public TMemProxy
{
public:
    // Steps every process starts with: false when there is nothing to do now - no memory API,
    // no cell, or a call off the GUI thread, which asks the API for one refresh on the GUI
    // thread instead (none while one is pending or while the API closes).
    bool acceptNotification();
    // The first steps of process for a control without a nominal value: false when there is
    // nothing to show - not accepted (above), kind 3 (the cell's change record was appended to
    // the stream) or kind 4 (ignored) -; else the value the kind shows: the cell's current value
    // (a refresh, or a record of another cell; current is then set), its default, or the
    // record's value.
    bool valueToShow(const UINT8* data, int kind, int& value, bool* current = nullptr);
    // The same for a control with a nominal value: kind 4 shows the nominal value, or the
    // default for a cell without one. Call it once acceptNotification said yes.
    bool valueToShowWithNominal(const UINT8* data, int kind, int& value);
    // A control with a range takes the cell's at every refresh, without writing (the clamp of
    // the value into a new range is a refresh, not an edit).
    void takeCellRange(TRangeControl& range);
    // The write road of a user edit: the cell gets the value with all cell flags and is sent to
    // the console; nothing while the control refreshes itself (busy depth above 0) or is not
    // bound. Whether it wrote; a write the memory refused still counts (it shows until the next
    // refresh).
    bool writeIfIdle(int value);
    // Bound to a cell of a memory API.
    bool isBound() const { return isResolved() && isAttached(); }

    // Watches the own cell (unless watchParameters said otherwise) and the parameters named by
    // watchParameters; nothing while unresolved or without a memory API.
    void registerObserver() override;

protected:
    // The further parameters of the control's element and channel that registration watches,
    // with or without the control's own cell. params must outlive the control (a static table).
    void watchParameters(std::span<const uint32_t> params, bool ownCell = true);
    // A display that only shows its cells: it takes no undo snapshot and has no default.
    void setDisplayOnly();
    // Lets go of what registerObserver watched.
    void removeObservers() override;

private:
    void watch(bool on);

    std::span<const uint32_t> m_watched;
    bool m_watchOwnCell = true;
};

// The guard of a refresh: for kind 0 it raises the control's busy depth for its lifetime, so
// the control's change handlers show the value without writing it; for the other kinds it does
// nothing, so set-to-default and restore reach the console through the control as an edit does.
class TUpdateGuard
{
public:
    TUpdateGuard(int kind, TMemProxy& proxy) : m_busy(proxy, kind == TMemProxy::kRefresh) {}

private:
    TMemProxy::TBusyScope m_busy;
};

// The question every confirmation of the controls asks: a modal question box captioned with the
// editor's window title, buttons Yes and No, No the default and escape button. True for Yes.
// Asked through the memory API's dialog runner (the standard one without an API).
bool askConfirmation(TMemAPIBasic* api, QWidget* parent, const QString& text);
