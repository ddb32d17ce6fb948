#pragma once
// How many native windows the desktop holds now: the figure the shell compares with its window
// limit before it keeps a new editor window. Set on the shell (TEditorShell::setWindowCounter);
// tests set a counter that answers the figure they need. GUI thread.

class INativeWindowCounter
{
public:
    virtual int nativeWindowCount() = 0;

protected:
    ~INativeWindowCounter() = default;
};

// Every widget of this process, each a native window where the toolkit gives every widget one;
// other programs' windows cannot be seen from here.
INativeWindowCounter& applicationWindowCounter();
