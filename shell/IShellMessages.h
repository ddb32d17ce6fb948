#pragma once
// The shell's message boxes, behind one small interface so tests can read what the user would
// have been told. GUI thread.

class QString;
class QWidget;

class IShellMessages
{
public:
    // A warning with an OK button, owned by parent (may be null).
    virtual void warning(QWidget* parent, const QString& caption, const QString& text) = 0;

protected:
    ~IShellMessages() = default;
};

// Real message boxes.
IShellMessages& standardShellMessages();
