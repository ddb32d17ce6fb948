// Help > Manual the way a user reaches it: F1 on the editor's page in the stand-in host hands
// the build's help document, made from the user guide beside the plug-in module, to the desktop.

#include "tests/hostapp/HostPageFixture.h"
#include "hostapp/CHostWindow.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/MenuItems.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

using HelpDocumentHost = HostPageTest;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(HelpDocumentHost, F1OpensTheUserGuideBesideThePlugIn)
{
    DesktopRecorder desktop;
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // A message box instead of the document is closed and its text kept for the failure.
    QString boxText;
    QTimer boxCloser;
    QObject::connect(&boxCloser, &QTimer::timeout, [&boxText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxText = box->text();
            box->reject();
        }
    });
    boxCloser.start(20);
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_TRUE(processUntil([&] { return !desktop.opened.isEmpty() || !boxText.isEmpty(); }));
    ASSERT_EQ(desktop.opened.size(), 1) << boxText.toStdString();
    const QString expected = QFileInfo(host.modulePath()).dir().filePath(QStringLiteral("HX_KR7K.pdf"));
    EXPECT_EQ(desktop.opened.value(0), QUrl::fromLocalFile(expected));

    // A whole PDF of a few pages, not an empty file.
    const QByteArray pdf = fileBytes(expected);
    EXPECT_TRUE(pdf.startsWith("%PDF-1.")) << pdf.left(16).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    host.deactivatePage();
}

// The guide tells how each window opens: every item of the Windows menu is named in it.
TEST_F(HelpDocumentHost, TheUserGuideNamesEveryItemOfTheWindowsMenu)
{
    const QString guide = QString::fromUtf8(fileBytes(QStringLiteral(KR_USER_GUIDE)));
    ASSERT_FALSE(guide.isEmpty());
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    ASSERT_NE(showPage(host, window), nullptr);
    QMenu* windows = topMenu(window.menuBar(), QStringLiteral("&Windows"));
    ASSERT_NE(windows, nullptr);
    int named = 0;
    for (QAction* item : windows->actions()) {
        if (item->isSeparator())
            continue;
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_TRUE(guide.contains(item->text().remove(QLatin1Char('&'))));
        ++named;
    }
    EXPECT_GE(named, 12);
    host.deactivatePage();
}

namespace {

// The sentence of a document that begins with the words given, its line breaks made spaces.
QString sentenceFrom(const QString& document, const QString& start)
{
    const QString text = QString(document).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const qsizetype from = text.indexOf(start);
    return from < 0 ? QString() : text.mid(from, text.indexOf(QLatin1String(". "), from) - from);
}

} // namespace

// What the page shows when the host starts, as the running host shows it, is what the guide and
// the README say: the workspace with its menus and the mixer layer window; the stereo master
// panel opens from the Windows menu.
TEST_F(HelpDocumentHost, TheUserGuideAndTheReadmeSayWhatThePageShowsAtTheStart)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(processUntil([&] { return !windowsOf(area, "MainMixerLayerWindow").isEmpty(); }));
    bool masterShown = false;
    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        masterShown = masterShown || (dock->windowTitle() == QLatin1String("Master") && dock->isVisible());
    EXPECT_FALSE(masterShown);
    EXPECT_EQ(area->subWindowList().size(), 1);

    const QString guide = sentenceFrom(QString::fromUtf8(fileBytes(QStringLiteral(KR_USER_GUIDE))),
                                       QStringLiteral("On Linux the stand-in host program"));
    const QString readme = sentenceFrom(QString::fromUtf8(fileBytes(QStringLiteral(KR_README))),
                                        QStringLiteral("With a window, the host shows"));
    for (const QString& says : {guide, readme}) {
        SCOPED_TRACE(says.toStdString());
        EXPECT_TRUE(says.contains(QLatin1String("its menus")) || says.contains(QLatin1String("the menus")));
        EXPECT_TRUE(says.contains(QLatin1String("the mixer layer window")));
        EXPECT_FALSE(says.contains(QLatin1String("master"), Qt::CaseInsensitive));
    }
    host.deactivatePage();
}

// The guide tells what nothing on the screen shows: how an AUX send is switched on and off (a
// click on its knob in the Selected Channel window, just left of its bar in a strip), and what
// each item of the host's Console menu does.
TEST_F(HelpDocumentHost, TheUserGuideTellsHowAnAuxSendSwitchesOnAndWhatTheConsoleMenuDoes)
{
    const QString guide = QString::fromUtf8(fileBytes(QStringLiteral(KR_USER_GUIDE))).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(guide.contains(QLatin1String("a click on the knob without moving it switches the send on or off")));
    EXPECT_TRUE(guide.contains(QLatin1String("a click just left of a bar switches that send on or off")));
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    CHostWindow window(host);
    QMenu* console = topMenu(window.menuBar(), QStringLiteral("&Console"));
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(guide.contains(QLatin1String("Console menu")));
    for (QAction* item : console->actions()) {
        if (item->isSeparator())
            continue;
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_TRUE(guide.contains(item->text().remove(QLatin1Char('&'))));
    }
}
