/*
 * Maps Windows windowing calls onto Qt objects by searching this process for the widget or QWindow
 * behind a handle. Style words, titles and messages go to the widget when there is one and
 * otherwise to the QWindow, while SetParent works on QWindows alone. Opening a document is
 * separate and goes through the desktop services.
 */
#include "platform/win/WinWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The style word lives on the window object, as it does in the window on Windows.
constexpr const char* kStyleProperty = "_kr_win_style";

// The widget comes first because its QWindow has the same handle; style word and messages must
// always land on the same one of the two.
QObject* objectOfHandle(HWND handle)
{
    if (!handle)
        return nullptr;
    if (QWidget* widget = QWidget::find(WId(handle)))
        return widget;
    return windowOfHandle(handle);
}

} // namespace

HWND handleOf(const QWidget* widget) { return widget ? reinterpret_cast<HWND>(widget->winId()) : nullptr; }

HWND handleOf(const QWindow* window) { return window ? reinterpret_cast<HWND>(window->winId()) : nullptr; }

QWindow* windowOfHandle(HWND handle)
{
    if (!handle)
        return nullptr;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // winId() would create a native window for a QWindow that has none yet, so those are
        // skipped.
        if (window->handle() && window->winId() == WId(handle))
            return window;
    }
    return nullptr;
}

HWND SetParent(HWND child, HWND parent)
{
    QWindow* childWindow = windowOfHandle(child);
    if (!childWindow)
        return nullptr;
    QWindow* parentWindow = nullptr;
    // An unknown parent fails before the child is touched; only a null one makes it top-level.
    if (parent && !(parentWindow = windowOfHandle(parent)))
        return nullptr;
    // Read before the change. Null may also mean that the child had no parent, so it does not
    // prove failure.
    HWND previous = handleOf(childWindow->parent());
    childWindow->setParent(parentWindow);
    return previous;
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index)
{
    QObject* object = objectOfHandle(handle);
    if (!object || index != GWL_STYLE)
        return 0;
    // A window whose style was never set has no such property, which converts to 0.
    return object->property(kStyleProperty).value<qint64>();
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    QObject* object = objectOfHandle(handle);
    if (!object || index != GWL_STYLE)
        return 0;
    const LONG_PTR previous = object->property(kStyleProperty).value<qint64>();
    object->setProperty(kStyleProperty, QVariant::fromValue<qint64>(value));
    return previous;
}

int GetWindowTextW(HWND handle, LPWSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    QString text;
    if (QWidget* widget = QWidget::find(WId(handle)))
        text = widget->windowTitle();
    else if (QWindow* window = windowOfHandle(handle))
        text = window->title();
    // One unit is reserved for the 0: "Editor" with size 4 gives "Edi" and returns 3. An unknown
    // handle gives an empty string.
    const int length = int(std::min<qsizetype>(text.size(), size - 1));
    std::copy_n(reinterpret_cast<const WCHAR*>(text.utf16()), length, buffer);
    buffer[length] = 0;
    return length;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text)
{
    const QString title = text ? QString::fromUtf16(text) : QString();
    if (QWidget* widget = QWidget::find(WId(handle))) {
        widget->setWindowTitle(title);
        return TRUE;
    }
    if (QWindow* window = windowOfHandle(handle)) {
        window->setTitle(title);
        return TRUE;
    }
    return FALSE;
}

BOOL PostMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    QObject* object = objectOfHandle(handle);
    if (!object)
        return FALSE;
    // The event queue takes ownership of the event. TRUE means queued, not handled.
    QCoreApplication::postEvent(object, new TNativeMessage(message, wParam, lParam));
    return TRUE;
}

QEvent::Type TNativeMessage::eventType()
{
    // Registered once, on first use, so that all messages share one type that receivers can
    // compare with.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR, int)
{
    // The code travels as a pointer value, as on Windows; callers cast it back and compare it with
    // 32.
    const auto result = [](std::intptr_t code) { return reinterpret_cast<HINSTANCE>(code); };
    const QString verb = operation ? QString::fromUtf16(operation) : QStringLiteral("open");
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return result(SE_ERR_NOASSOC);
    if (parameters && parameters[0] != 0)
        return result(SE_ERR_ACCESSDENIED);
    const QString path = file ? QString::fromUtf16(file).replace(QLatin1Char('\\'), QLatin1Char('/')) : QString();
    const QFileInfo info(path);
    // A folder is refused like a missing file.
    if (path.isEmpty() || !info.isFile())
        return result(SE_ERR_FNF);
    // A program handed to the desktop may be run rather than shown: documents only.
    if (info.isExecutable())
        return result(SE_ERR_ACCESSDENIED);
    // The path is made absolute because a file URL needs one.
    return result(QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? kShellExecuteSuccess
                                                                                          : SE_ERR_NOASSOC);
}
