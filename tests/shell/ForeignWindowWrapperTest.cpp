/*
 * Checks a wrapper that puts a Qt window inside a window given by its native handle. The tests
 * build a wrapper on such a handle, act on it, and read the outcome from Qt, from the Win32 style
 * bits or from the messages and title the host window holds. A handle of another kind, that of a
 * widget in this process, must give an ordinary Qt child instead.
 */
#include "shell/CForeignWindowWrapper.h"

#include "platform/win/WinWindow.h"
#include "tests/support/NativeHostWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using HostWindow = NativeHostWindow;

TEST(ForeignWindowWrapper, BecomesANativeChildOfTheHostWindowAndDetaches)
{
    HostWindow host;
    auto* wrapper = new CForeignWindowWrapper(handleOf(&host), 640, 480);
    EXPECT_EQ(wrapper->foreignParent(), handleOf(&host));
    EXPECT_EQ(wrapper->windowHandle()->parent(), &host);
    // Masking with both bits shows that WS_CHILD is set and WS_POPUP is clear; testing WS_CHILD
    // alone would miss a window that carries both.
    EXPECT_EQ(GetWindowLongPtrW(handleOf(wrapper), GWL_STYLE) & (WS_CHILD | WS_POPUP), WS_CHILD);
    EXPECT_EQ(wrapper->geometry(), QRect(0, 0, 640, 480));

    // A size of -1 by -1 keeps the present one: the wrapper is still 640 by 480 after it detaches.
    wrapper->setForeignParent(nullptr, -1, -1);
    EXPECT_EQ(wrapper->windowHandle()->parent(), nullptr);
    EXPECT_EQ(GetWindowLongPtrW(handleOf(wrapper), GWL_STYLE) & (WS_CHILD | WS_POPUP), WS_POPUP);
    EXPECT_EQ(wrapper->size(), QSize(640, 480));
    delete wrapper;
}

TEST(ForeignWindowWrapper, AHandleOfAWidgetOfThisProcessMakesAPlainChild)
{
    QMainWindow hostWidget;
    hostWidget.setCentralWidget(new QWidget);
    QWidget* inner = hostWidget.centralWidget();
    // Not deleted here: the wrapper becomes a Qt child of inner, which goes with hostWidget at the
    // end of the test.
    auto* wrapper = new CForeignWindowWrapper(handleOf(inner), 300, 200);
    EXPECT_EQ(wrapper->foreignParent(), nullptr);
    EXPECT_EQ(wrapper->parentWidget(), inner);
    EXPECT_FALSE(wrapper->isWindow());
}

TEST(ForeignWindowWrapper, TheTitleIsTheHostWindowsText)
{
    HostWindow host;
    CForeignWindowWrapper wrapper(handleOf(&host), 100, 100);
    EXPECT_EQ(wrapper.foreignWindowTitle(), QStringLiteral("?KR7310"));
    // A long title comes back cut: of 200 characters the wrapper returns the first 127.
    host.setTitle(QString(200, QLatin1Char('x')));
    EXPECT_EQ(wrapper.foreignWindowTitle(), QString(127, QLatin1Char('x')));
    wrapper.setForeignCaption(QStringLiteral("Show 1 - [Automix Is Running]"));
    EXPECT_EQ(host.title(), QStringLiteral("Show 1 - [Automix Is Running]"));
}

TEST(ForeignWindowWrapper, AKeyPressInAnEditorWindowReachesTheHostWindow)
{
    HostWindow host;
    CForeignWindowWrapper wrapper(handleOf(&host), 400, 300);
    auto* workspace = new QMdiArea(&wrapper);
    wrapper.setCentralWidget(workspace);
    auto* editorWindow = new QWidget;
    workspace->addSubWindow(editorWindow);
    wrapper.show();
    editorWindow->show();
    QTest::keyClick(editorWindow, Qt::Key_S);
    QCoreApplication::processEvents();
    // An ASSERT, because the lines below index the list. The click is a press and a release, yet
    // one message is expected.
    ASSERT_EQ(host.received.size(), 1u);
    EXPECT_EQ(host.received[0].message, WM_KEYDOWN);
    EXPECT_EQ(host.received[0].wParam, WPARAM('S'));
    EXPECT_EQ(host.received[0].lParam & 0xFFFF, 1);
    QTest::keyClick(editorWindow, Qt::Key_F, Qt::AltModifier);
    QCoreApplication::processEvents();
    // The Alt key itself, then F with Alt held.
    ASSERT_EQ(host.received.size(), 3u);
    EXPECT_EQ(host.received[1].message, WM_SYSKEYDOWN);
    EXPECT_EQ(host.received[1].wParam, 0x12u);
    EXPECT_EQ(host.received[2].message, WM_SYSKEYDOWN);
    EXPECT_EQ(host.received[2].wParam, WPARAM('F'));
}

TEST(ForeignWindowWrapper, ClosingAnnouncesItselfAndDeletesTheWrapper)
{
    HostWindow host;
    QPointer<CForeignWindowWrapper> wrapper = new CForeignWindowWrapper(handleOf(&host), 100, 100);
    QPointer<QMdiArea> workspace = new QMdiArea(wrapper);
    wrapper->setCentralWidget(workspace);
    int announced = 0;
    QObject::connect(wrapper, &CForeignWindowWrapper::aboutToClose, [&] { ++announced; });
    wrapper->show();
    EXPECT_TRUE(wrapper->close());
    // Deferred deletes wait for an event loop, and none runs here, so they are delivered by hand
    // before the guarded pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(wrapper.isNull());
    EXPECT_TRUE(workspace.isNull());
}

} // namespace
