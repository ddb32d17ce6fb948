#pragma once
// The borderless main window that carries the editor's workspace into a host window that is
// not a Qt main window of this process: it becomes a native child of the host's window and
// passes every key press it receives on to that window, so the host's own keys keep working.
// Closing it deletes it together with the workspace inside.
//
// The wrapper's caption and the host window's text are one title: setForeignCaption writes both,
// foreignWindowTitle reads the host's (the editor's message boxes and the automix title use it).
//
// Threads: GUI thread; setForeignParent with no handle (the detach) may also be called on the
// thread that deactivates the page, while the GUI thread does not touch the wrapper.

// A native window handle, as platform/win defines it (moc cannot read the COM headers).
using HWND = struct HWND__*;

#include "shell/IHostWindowTitle.h"

#include <QMainWindow>

class CForeignWindowWrapper : public QMainWindow, public IHostWindowTitle
{
    Q_OBJECT

public:
    // The host's title is read into this many units, the terminating 0 included.
    static constexpr int kTitleBufferUnits = 128;

    CForeignWindowWrapper(HWND host, int width, int height);

    // Attaches to H (a native child of it, or a plain child of its widget when H is a widget of
    // this process), or detaches with none; then sizes the wrapper to width x height inside the
    // host window (a negative side keeps the current one).
    void setForeignParent(HWND host, int width, int height);
    HWND foreignParent() const { return m_host; }

    void setForeignCaption(const QString& text);
    // The host window's text; an empty one reads "?" and the model name.
    QString foreignWindowTitle();

    QString hostWindowTitle() override { return foreignWindowTitle(); }
    void setHostWindowTitle(const QString& title) override { setForeignCaption(title); }

public slots:
    void updateForeignWindowTitle();
    void reloadForeignWindowTitle();

signals:
    void aboutToClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    HWND m_host = nullptr;
};
