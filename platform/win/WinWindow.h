#pragma once
// The windowing calls over Qt windows. A native window handle (HWND) is the WId of a Qt
// window: a widget's window or a bare QWindow that stands for another program's window. The
// calls mean what they mean on Windows, as far as the editor uses them:
//   - SetParent makes a window a native child of another (its QWindow gets that parent) or, with
//     no parent, a top-level window again; it answers the previous parent.
//   - GetWindowLongPtrW / SetWindowLongPtrW keep the style word (GWL_STYLE) of a window.
//   - GetWindowTextW / SetWindowTextW read and write its title.
//   - PostMessageW posts a TNativeMessage to the window (to its widget when it has one).
// A handle that belongs to no window of this process fails the call (0 / FALSE).
//
// Threads: the GUI thread.

#include "platform/com/IPropertyPage.h"
#include "platform/win/WinBase.h"

#include <QEvent>

class QObject;
class QWidget;
class QWindow;

using LONG_PTR = std::intptr_t;
using WPARAM = DWORD_PTR;
using LPARAM = LONG_PTR;

inline constexpr int GWL_STYLE = -16;
inline constexpr LONG_PTR WS_CHILD = 0x40000000;
inline constexpr LONG_PTR WS_POPUP = static_cast<LONG_PTR>(0x80000000u);

inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105;

HWND handleOf(const QWidget* widget);
HWND handleOf(const QWindow* window);
// The QWindow of this process whose handle is H, or null.
QWindow* windowOfHandle(HWND window);

HWND SetParent(HWND child, HWND parent);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
// Copies at most size - 1 units and a terminating 0; the number of units copied.
int GetWindowTextW(HWND window, LPWSTR buffer, int size);
BOOL SetWindowTextW(HWND window, LPCWSTR text);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Results of ShellExecuteW at or below 32 are failures.
inline constexpr std::intptr_t SE_ERR_FNF = 2;
inline constexpr std::intptr_t SE_ERR_ACCESSDENIED = 5;
inline constexpr std::intptr_t SE_ERR_NOASSOC = 31;
inline constexpr std::intptr_t kShellExecuteSuccess = 42;

// Hands a document to the desktop to open with the program registered for it (the verb "open";
// a null verb means it too). Never runs a shell or a command: the file is opened as a local
// file URL, and parameters are not supported. A Windows path ("\\" separators) is taken as
// such. Answers a value above 32 on success, else SE_ERR_FNF (no such file), SE_ERR_NOASSOC (no
// program for it, or another verb) or SE_ERR_ACCESSDENIED (parameters given, or the file is a
// program, which the desktop might run).
HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, int show);

// What PostMessageW delivers: the message as it was posted.
class TNativeMessage final : public QEvent
{
public:
    TNativeMessage(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(eventType()),
          message(message),
          wParam(wParam),
          lParam(lParam)
    {}

    static QEvent::Type eventType();

    const UINT message;
    const WPARAM wParam;
    const LPARAM lParam;
};
