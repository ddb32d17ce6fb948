#pragma once
// The Selected Channel window joins the shell as the window of type 24: the Windows menu, the
// console's selected-channel key, a double-click on a channel strip's label and the window-state
// block open it; a bound request opens a locked additional view at its channel.

class TEditorShell;

void joinSelectedChannel(TEditorShell& shell);
