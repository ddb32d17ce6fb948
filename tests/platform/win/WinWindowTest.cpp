/*
 * Checks the window calls on the handles of Qt windows: parents, style words, titles and posted
 * messages. A QMainWindow plays the editor and a bare native window plays the host; handleOf gives
 * the HWND of either. Results are read from the Qt side as well, to show that a call reached the
 * real window.
 */
#include "platform/win/WinWindow.h"
#include "tests/support/NativeHostWindow.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Another program's window: a bare native window that records what is posted to it.
using ForeignWindow = NativeHostWindow;

// Reads through a buffer of 8 units, so at most 7 come back: "Project 1" gives "Project".
std::u16string text(HWND window)
{
    WCHAR buffer[8];
    const int length = GetWindowTextW(window, buffer, 8);
    return std::u16string(buffer, length);
}

TEST(WinWindow, SetParentMakesANativeChildAndAnswersThePreviousParent)
{
    ForeignWindow host;
    QMainWindow editor;
    HWND child = handleOf(&editor);
    // Null here means that there was no parent before. A failed call answers null too, so the
    // parent itself is checked next.
    EXPECT_EQ(SetParent(child, handleOf(&host)), nullptr);
    EXPECT_EQ(editor.windowHandle()->parent(), &host);
    EXPECT_EQ(SetParent(child, nullptr), handleOf(&host));
    EXPECT_EQ(editor.windowHandle()->parent(), nullptr);
    // A handle of no window of this process fails the call.
    EXPECT_EQ(SetParent(reinterpret_cast<HWND>(0x7fff0001), handleOf(&host)), nullptr);
}

TEST(WinWindow, StyleWordsAndTextsStayWithTheirWindow)
{
    ForeignWindow host;
    QMainWindow editor;
    HWND hostHandle = handleOf(&host);
    HWND editorHandle = handleOf(&editor);
    // The answer is the previous style word, 0 while none has been set.
    EXPECT_EQ(SetWindowLongPtrW(editorHandle, GWL_STYLE, WS_CHILD), 0);
    EXPECT_EQ(GetWindowLongPtrW(editorHandle, GWL_STYLE), WS_CHILD);
    EXPECT_EQ(GetWindowLongPtrW(hostHandle, GWL_STYLE), 0);

    EXPECT_TRUE(SetWindowTextW(hostHandle, u"Project 1"));
    EXPECT_EQ(host.title(), QStringLiteral("Project 1"));
    // Cut to the buffer, with its terminating 0.
    EXPECT_EQ(text(hostHandle), u"Project");
    EXPECT_TRUE(SetWindowTextW(editorHandle, u"Editor"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Editor"));
    EXPECT_FALSE(SetWindowTextW(reinterpret_cast<HWND>(0x7fff0001), u"x"));
}

TEST(WinWindow, APostedMessageArrivesUnchanged)
{
    ForeignWindow host;
    EXPECT_TRUE(PostMessageW(handleOf(&host), WM_KEYDOWN, 0x41, 0x001E0001));
    // The message is queued, not delivered within the call, and waits until the event loop turns.
    EXPECT_TRUE(host.received.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(host.received.size(), 1u);
    EXPECT_EQ(host.received[0].message, WM_KEYDOWN);
    EXPECT_EQ(host.received[0].wParam, 0x41u);
    EXPECT_EQ(host.received[0].lParam, 0x001E0001);
}

} // namespace
