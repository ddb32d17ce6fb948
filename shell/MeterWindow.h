#pragma once
// The meter window joins the shell as the window of type 29 (MeterWindowHelper, whose private
// data is the page shown): the Windows menu and the console's meter window key open it.

class TEditorShell;

void joinMeterWindow(TEditorShell& shell);
