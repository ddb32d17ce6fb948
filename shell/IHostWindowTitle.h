#pragma once
// The title of a host window the editor cannot caption itself: when the editor's workspace is
// embedded in a native host window, the top-level widget around the workspace is a wrapper of
// that window and implements this interface. The shell asks the workspace's top-level widget
// for it (dynamic_cast); any other top-level widget is captioned directly. GUI thread.

#include <QString>

class IHostWindowTitle
{
public:
    // The host window's text as it is now.
    virtual QString hostWindowTitle() = 0;
    // Sets the host window's text.
    virtual void setHostWindowTitle(const QString& title) = 0;

protected:
    ~IHostWindowTitle() = default;
};
