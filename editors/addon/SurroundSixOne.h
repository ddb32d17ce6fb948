#pragma once
// The controls of the surround editors (Turnsonde, Pelorum, Vorbeil) that exist only in 6.1
// surround (the rear divergence and its link to the front): shown while the console is in 6.1,
// hidden in stereo, 3-1 and 5.1, and checked again whenever the surround mode or any bus's
// surround assignment changes, since a bus assignment changed on the console can come with a
// new mode. GUI thread only.

#include <initializer_list>

class CSurroundPanel2;
class QObject;
class QWidget;
class TMemAPIBasic;

// The console's surround mode: 0 stereo, 1 3-1, 2 5.1, 3 6.1.
int sceneSurroundMode(TMemAPIBasic& api);

// Shows the panel's picture of the mode (no panel: nothing) and the 6.1-only controls for mode
// 3, hides them for 0-2; any other mode leaves them as they are.
void applySixOneControls(int mode, CSurroundPanel2* panel, std::initializer_list<QWidget*> sixOneOnly);

// Calls the receiver's slot (SLOT(...) taking an int) on every change of the surround mode and
// of the 3-1, 5.1 and 6.1 assignment of each of the eight buses: 25 notifiers, children of the
// receiver, which report their value once as they are made.
void watchSurroundMode(TMemAPIBasic& api, QObject* receiver, const char* slot);
