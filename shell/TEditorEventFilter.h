#pragma once
// What the editor adds to every bound control and every editor window through the memory API's
// event filter, without their cooperation:
//   - the window report: a window's host-command cell holds 0 while it is hidden, 1 while it is
//     shown and 2 while it has the focus (written so that no opener acts on it);
//   - Ctrl+left-click resets a control to its default (with Shift, to its nominal value);
//   - one undo step per gesture: a press, or a run of key strokes or wheel steps on one control;
//   - the channel context menu on strips, the stereo panel and the layer window (copy, paste,
//     open, layer, view).
//
// Owner: the editor object, beside the shell; it installs itself on the memory API and takes
// itself off again. GUI thread only.

#include "memory/api/cells/IEditorEventFilter.h"

#include <QString>

class IShellMessages;
class QContextMenuEvent;
class QWidget;
class TEditorMenus;
class TEditorShell;
class TMemAPIBasic;
class TMemProxy;

class TEditorEventFilter final : public IEditorEventFilter
{
public:
    static constexpr const char* kProtectedDetail = "Specified data is protected.";
    static constexpr const char* kIncompatibleDetail = "Incompatible data types (e.g. Channel --> BUS).";
    static constexpr int kPasteProtected = -11;
    static constexpr int kPasteIncompatible = -7;

    TEditorEventFilter(TMemAPIBasic& api, TEditorShell& shell, TEditorMenus& menus);
    ~TEditorEventFilter();

    bool handleEditorEvent(QObject* watched, QEvent* event, int extra) override;

    // The name of console channel 0-65 in the context menu ("CH6", "AUX1", "BUS8", "STEREO").
    QString channelName(int channel);

private:
    TMemProxy* usableProxy(QObject* watched, QEvent* event) const;
    void reportWindow(QObject* watched, int value);
    bool controlGesture(TMemProxy& proxy, QObject* watched, QEvent* event, int extra);
    bool channelMenu(QObject* watched, QContextMenuEvent* event);
    void copyChannel(QWidget* parent, int channel);
    void pasteChannel(QWidget* parent, int channel);

    TMemAPIBasic& m_api;
    TEditorShell& m_shell;
    TEditorMenus& m_menus;
};
