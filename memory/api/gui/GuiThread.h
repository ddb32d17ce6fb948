#pragma once
// The GUI thread of the process: the host's thread that runs the toolkit's event loop. Every
// entry that can be reached from another thread tests isGuiThread first and re-posts the work
// there instead of touching a widget.

class QThread;

// True when the calling thread is the recorded GUI thread. Any thread may call it.
bool isGuiThread();
// The recorded GUI thread, null before one was recorded.
QThread* guiThread();
// The editor object records the host's GUI thread at start-up.
void recordGuiThread(QThread* thread);
// The memory API records its constructing thread only when nothing was recorded before.
void recordGuiThreadIfUnset(QThread* thread);

// Sleeps on the calling thread.
void sleepMilliseconds(unsigned long ms);
