/*
 * Puts a frameless Qt main window inside a window given by its native handle. setForeignParent
 * attaches in one of two ways: a host that is a Qt widget of this process becomes the ordinary Qt
 * parent and m_host stays null, while another host becomes the native parent and is kept in
 * m_host. The title and key code act on the host only through m_host, so with a Qt parent or after
 * a detach they leave it alone.
 */
#include "shell/CForeignWindowWrapper.h"

#include "platform/win/WinWindow.h"
#include "shell/ShellNames.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// A key's native message, as the host window would have received it.
UINT keyMessage(const QKeyEvent& event)
{
    const bool alt = event.modifiers() & Qt::AltModifier;
    if (event.type() == QEvent::KeyRelease)
        return alt ? WM_SYSKEYUP : WM_KEYUP;
    return alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
}

// Answers 0 for a key it cannot map; keyPressEvent still posts the message then.
WPARAM virtualKey(const QKeyEvent& event)
{
    if (event.nativeVirtualKey() != 0)
        return event.nativeVirtualKey();
    // Without a native key (offscreen, tests): letters and digits are their own virtual keys,
    // and the keys a host acts on have their fixed codes.
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return WPARAM(key);
    // The function keys are consecutive in both numberings, so F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return WPARAM(0x70 + (key - Qt::Key_F1));
    static constexpr struct
    {
        int key;
        WPARAM code;
    } kKeys[] = {
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},     {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
        {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},      {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},       {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},      {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
    };
    for (const auto& entry : kKeys) {
        if (entry.key == key)
            return entry.code;
    }
    return 0;
}

LPARAM keyData(const QKeyEvent& event)
{
    // Repeat count 1 in bits 0-15, the scan code in bits 16-23, bit 30 for an auto-repeat.
    const LPARAM repeat = event.isAutoRepeat() ? LPARAM(1) << 30 : 0;
    // An auto-repeated key with scan code 0x1E gives 0x401E0001. The mask keeps a larger scan code
    // out of the flag bits above bit 23.
    return 1 | LPARAM(event.nativeScanCode() & 0xFF) << 16 | repeat;
}

} // namespace

CForeignWindowWrapper::CForeignWindowWrapper(HWND host, int width, int height)
    : QMainWindow(nullptr, Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setForeignParent(host, width, height);
}

void CForeignWindowWrapper::setForeignParent(HWND host, int width, int height)
{
    // With an unchanged native host only the size below is applied.
    if (host != m_host) {
        HWND own = handleOf(this);
        if (m_host) {
            // The old native parent is left first, and the style goes back from child to popup,
            // because a window without a parent must not keep WS_CHILD.
            SetParent(own, nullptr);
            const LONG_PTR style = GetWindowLongPtrW(own, GWL_STYLE);
            SetWindowLongPtrW(own, GWL_STYLE, (style & ~WS_CHILD) | WS_POPUP);
        }
        QWidget* hostWidget = host ? QWidget::find(WId(host)) : nullptr;
        if (hostWidget && hostWidget != this) {
            m_host = nullptr;
            // Without Qt::Window the wrapper becomes a plain child widget. setParent also hides
            // it, so it has to be shown again afterwards.
            setParent(hostWidget, windowFlags() & ~Qt::Window);
            move(0, 0);
        } else {
            m_host = host;
            if (host) {
                const LONG_PTR style = GetWindowLongPtrW(own, GWL_STYLE);
                // Windows wants the child style in place before SetParent is given a real parent.
                SetWindowLongPtrW(own, GWL_STYLE, (style & ~(WS_POPUP | WS_CHILD)) | WS_CHILD);
                SetParent(own, host);
                raise();
            }
        }
    }
    setGeometry(0, 0, width < 0 ? this->width() : width, height < 0 ? this->height() : height);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CForeignWindowWrapper::updateForeignWindowTitle()
{
    if (!m_host)
        return;
    const QString caption = windowTitle();
    SetWindowTextW(m_host, reinterpret_cast<LPCWSTR>(caption.utf16()));
}

void CForeignWindowWrapper::reloadForeignWindowTitle()
{
    if (!m_host)
        return;
    WCHAR buffer[kTitleBufferUnits];
    // The length excludes the terminating 0, so at most 127 units arrive and longer titles are
    // cut. A failed read gives 0 and empties the wrapper's title.
    const int length = GetWindowTextW(m_host, buffer, kTitleBufferUnits);
    setWindowTitle(QString::fromUtf16(buffer, length));
}

void CForeignWindowWrapper::setForeignCaption(const QString& text)
{
    setWindowTitle(text);
    updateForeignWindowTitle();
}

QString CForeignWindowWrapper::foreignWindowTitle()
{
    reloadForeignWindowTitle();
    const QString caption = windowTitle();
    return caption.isEmpty() ? QStringLiteral("?") + QLatin1String(kEditorModelName) : caption;
}

void CForeignWindowWrapper::keyPressEvent(QKeyEvent* event)
{
    if (m_host)
        PostMessageW(m_host, keyMessage(*event), virtualKey(*event), keyData(*event));
    // Left unaccepted, the key travels on to a Qt parent, which gets no posted message.
    event->ignore();
}

void CForeignWindowWrapper::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the close, while the wrapper and its contents still
    // exist.
    emit aboutToClose();
    QMainWindow::closeEvent(event);
}
