#pragma once
// The shell's part of the memory API's event filter: the API watches every bound widget (and
// the shell every editor window) and hands each event to the shell, which turns gestures into
// undo steps and defaults, reports window states and offers the channel context menu. The
// shell installs itself on the memory API (TMemAPIBasic::setEditorEventFilter); until it does,
// every event goes on untouched. GUI thread.

class QEvent;
class QObject;

class IEditorEventFilter
{
public:
    // True when the event is consumed. extra goes to the control's undo snapshot (the patch
    // matrix passes the crosspoint it confirmed).
    virtual bool handleEditorEvent(QObject* watched, QEvent* event, int extra) = 0;

protected:
    ~IEditorEventFilter() = default;
};
