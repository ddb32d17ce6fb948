#pragma once
// Small free functions of the shell around editor windows. GUI thread unless said otherwise.
//
// Workspace windows: the workspace is a QMdiArea and every editor window in it sits in its own
// QMdiSubWindow frame (editorFrame); the frame is what is moved, resized, activated and closed.
// Windows outside the workspace (the docked stereo window, dialogs) have no frame.

class QMdiSubWindow;
class QWidget;

// The toggle state of a window for a window command: -1 for command -1 (open or raise, no
// test), 0 without a window, 2 when the window is the active one, 1 when it is open but not
// active. A workspace window is active when its frame is the workspace's current window (the
// console's keys act while the host's window is in the background too); any other window when
// it is the active top-level window.
int windowToggleState(int command, QWidget* window, QWidget* workspace);

// Closes the open popup menu, if any; true when no popup is open afterwards. Off the GUI thread
// nothing can be closed or safely looked at: false.
bool closeActivePopup();

// The workspace frame around a window, or null when the window is not in a workspace.
QMdiSubWindow* editorFrame(QWidget* window);

// What is closed, moved and resized for a window: its workspace frame, else the window.
QWidget* outerWindow(QWidget* window);
