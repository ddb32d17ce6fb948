#pragma once
// The shell over a memory API, its workspace in a host main window, the test window classes
// joined for their types and a window counter the test sets.

#include "memory/model/ParamNameRegistry.h"
#include "tests/shell/ShellTestWindows.h"
#include "tests/support/ShellRig.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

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

class ShellFixture : public ::testing::Test, protected ShellRig
{
protected:
    static constexpr const char* kHostTitle = "Session.prj - Halvex";

    ShellFixture()
    {
        host.setWindowTitle(QString::fromLatin1(kHostTitle));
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
};
