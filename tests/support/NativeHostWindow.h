#pragma once
// Another program's window, as the editor meets it through a native handle: a bare QWindow
// (no widget) that records every message posted to it with PostMessageW.

#include "platform/win/WinWindow.h"

#include <QWindow>

#include <vector>

class NativeHostWindow : public QWindow
{
public:
    struct Message
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    NativeHostWindow() { create(); }
    HWND handle() const { return handleOf(this); }

    std::vector<Message> received;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == TNativeMessage::eventType()) {
            const auto* message = static_cast<TNativeMessage*>(e);
            received.push_back({message->message, message->wParam, message->lParam});
            return true;
        }
        return QWindow::event(e);
    }
};
