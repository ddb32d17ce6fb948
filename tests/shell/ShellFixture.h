#pragma once
// The shell over a memory API, its workspace in a host main window, the test window classes
// joined for their types and a window counter the test sets.

#include "memory/api/TMemAPI.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CAppServer.h"
#include "shell/INativeWindowCounter.h"
#include "shell/TEditorShell.h"
#include "tests/shell/ShellTestWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

class FixedWindowCounter final : public INativeWindowCounter
{
public:
    int nativeWindowCount() override { return count; }
    int count = 100;
};

// Runs the deletions that closes and deleteLater left for the event loop.
inline void deliverDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Answers the next modal message box with OK once it is on screen and reports what it said.
class MessageBoxAnswer
{
public:
    MessageBoxAnswer()
    {
        QTimer::singleShot(0, [this] { answer(); });
    }
    bool shown = false;
    QString caption;
    QString text;
    QImage picture;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(1, [this] { answer(); });
            return;
        }
        shown = true;
        caption = box->windowTitle();
        text = box->text();
        picture = box->grab().toImage();
        box->accept();
    }
};

class ShellFixture : public ::testing::Test
{
protected:
    static constexpr const char* kHostTitle = "Session.prj - Halvex";

    ShellFixture()
    {
        CAppServer::Instance();
        api.reset(createMemAPI(nullptr));
        // The change worker starts on the GUI thread.
        QCoreApplication::processEvents();
        host.setWindowTitle(QString::fromLatin1(kHostTitle));
        area = new QMdiArea;
        host.setCentralWidget(area);
        host.resize(996, 716);
        host.show();
        api->setWorkspace(area);
        shell = std::make_unique<TEditorShell>(*api);
        shell->setWindowCounter(&counter);
        shell->setWindowClass(kWindowPatch, &openWindowOf<CTestPatch>);
        shell->setWindowClass(kWindowMeter, &openWindowOf<CTestMeter>);
        shell->setWindowClass(kWindowVorbeil, &openAddOnEditorOf<CTestAddOnEditor>);
        shell->setWindowClass(kWindowLorkan, &openAddOnEditorOf<CTestOtherAddOnEditor>);
        shell->setWindowClass(kWindowGenericEditor, &openWindowOf<CTestGenericEditor>);
        shell->setWindowClass(kWindowMixerLayer, &openWindowOf<CTestMixerWindow>);
        shell->setWindowClass(kWindowSelectedChannel, &openWindowOf<CTestSelectedChannel>);
        shell->setWindowClass(kWindowStereo, &openWindowOf<CTestStereoPanel>);
        shell->setSetupDialogs(&runSystemSetup<CTestSystemSetup>, &runConsoleSetup<CTestConsoleSetup>);
        for (int type = kWindowSceneLibrary; type <= kWindowAutomixLibrary; ++type)
            shell->setWindowClass(type, &openTestLibrary);
    }
    ~ShellFixture() override
    {
        shell.reset();
        deliverDeletes();
        api.reset();
        QCoreApplication::processEvents();
        CAppServer::release();
    }

    // A cell as the console reports it: stored, not sent back, observers told.
    void fromConsole(const char* element, const char* param, int channel, int value)
    {
        ParamAddress address;
        ASSERT_TRUE(resolveParamName(address, element, param)) << element << "/" << param;
        api->setValueFromConsole(elementIndexOf(address), address.param, ~channel, value,
                                 TMemAPIBasic::allFlagsButTransmit());
    }

    int primaryCount() const { return int(shell->primaryWindows().size()); }
    int secondaryCount() const { return int(shell->secondaryWindows().size()); }
    // The workspace's active window, as the registry sees it.
    QWidget* activeWindow() const
    {
        QMdiSubWindow* frame = area->currentSubWindow();
        return frame ? frame->widget() : nullptr;
    }

    QMainWindow host;
    QMdiArea* area = nullptr;
    std::unique_ptr<TMemAPI> api;
    std::unique_ptr<TEditorShell> shell;
    FixedWindowCounter counter;
};
