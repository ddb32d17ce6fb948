#pragma once
// The stand-in host with the editor's page in a main window, the way a user sees it: a fixture
// whose registry lives in a temporary folder, the host's options without the machine's MIDI
// ports, and waiting for the page while the event loop runs.

#include "hostapp/CHostWindow.h"
#include "hostapp/CStandInHost.h"
#include "tests/hostapp/ShownDialogs.h"
#include "tests/support/MenuItems.h"
#include "platform/win/WinRegistry.h"
#include "platform/win/WinWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs the event loop until done holds, for 10 s at most; whether it holds.
inline bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The editor's windows by class; the plug-in's classes are known here by name only.
inline QList<QWidget*> windowsOf(QMdiArea* area, const char* className)
{
    QList<QWidget*> found;
    for (QMdiSubWindow* frame : area->subWindowList()) {
        if (QWidget* w = frame->widget(); w && w->inherits(className))
            found << w;
    }
    return found;
}

class HostPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv(WinRegistry::kFileVariable, QFile::encodeName(dir.filePath(QStringLiteral("registry.json"))));
    }
    void TearDown() override { qunsetenv(WinRegistry::kFileVariable); }

    static CStandInHost::Options options()
    {
        CStandInHost::Options o;
        o.alsaPorts = false;
        return o;
    }
    // The page in a host main window, with its workspace.
    static QMdiArea* showPage(CStandInHost& host, QMainWindow& window)
    {
        window.resize(1400, 1000);
        window.show();
        EXPECT_EQ(host.activatePage(handleOf(&window)), S_OK);
        return qobject_cast<QMdiArea*>(window.centralWidget());
    }
    // The page in a host main window once the editor has heard the console (Re-Synchronize... is
    // offered) and their first exchanges have settled; its workspace.
    static QMdiArea* showHeardPage(CStandInHost& host, QMainWindow& window)
    {
        QMdiArea* area = showPage(host, window);
        EXPECT_TRUE(processUntil([&] {
            QAction* resync =
                menuItem(window.menuBar(), QStringLiteral("&Synchronization"), QStringLiteral("Re-Synchronize..."));
            if (resync)
                emit qobject_cast<QMenu*>(resync->parent())->aboutToShow();
            return resync && resync->isEnabled();
        }));
        EXPECT_TRUE(host.services()->waitForIdle(std::chrono::seconds(5)));
        QCoreApplication::processEvents();
        return area;
    }
    // Takes the page down. A host window whose session changed asks as it closes: the question is
    // answered Discard, so that a test never waits for ever.
    static void takeDownPage(CStandInHost& host)
    {
        ShownDialogs leftover;
        leftover.buttons = {QStringLiteral("Discard")};
        host.deactivatePage();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

// The stand-in host with the page in its own window, as the program shows it; at the end of the
// test the page goes with its questions answered, so that a test never waits for ever.
class HostWindowTest : public HostPageTest
{
protected:
    void TearDown() override
    {
        if (host)
            takeDownPage(*host);
        window.reset();
        host.reset();
        HostPageTest::TearDown();
    }
    // Starts the host and shows its window with the page, once the editor has heard the console;
    // the workspace, null when the host did not start.
    QMdiArea* startHostWindow()
    {
        host = std::make_unique<CStandInHost>(options());
        if (!host->start(nullptr)) {
            ADD_FAILURE() << "the host did not start";
            return nullptr;
        }
        window = std::make_unique<CHostWindow>(*host);
        return showHeardPage(*host, *window);
    }

    std::unique_ptr<CStandInHost> host;
    std::unique_ptr<CHostWindow> window;
};
