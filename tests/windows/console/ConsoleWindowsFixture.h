#pragma once
// The running editor for the console windows: the shell over a memory API with its real stores,
// the menus in the host window, a port that records what is sent, message boxes the test
// answers, and the Patch Editor and meter window joined as the plug-in joins them. The Library
// window is not built: its window types record the requests the windows make of it.

#include "tests/memory/api/DecoderTestSupport.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ShellRig.h"

#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CImageServer.h"
#include "shell/EditorWindowTypes.h"
#include "shell/MeterWindow.h"
#include "shell/PatchEditorWindow.h"
#include "shell/TEditorMenus.h"
#include "widgets/composite/CPopup.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

class ConsoleWindowsTest : public ::testing::Test, protected ShellRig
{
protected:
    ConsoleWindowsTest()
    {
        CImageServer::Instance();
        api->setDialogRunner(&boxes);
        port = new RecordingPort;
        api->setMidiPort(port);
        joinPatchEditor(*shell);
        joinMeterWindow(*shell);
        libraryRequests().clear();
        for (int type = kWindowSceneLibrary; type <= kWindowAutomixLibrary; ++type)
            shell->setWindowClass(type, &recordLibraryRequest);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
        settle();
    }
    ~ConsoleWindowsTest() override
    {
        menus.reset();
        shell.reset();
        deliverDeletes();
        CImageServer::release();
    }

    // The window types of the Library window the editor asked for, in order.
    static std::vector<int>& libraryRequests()
    {
        static std::vector<int> requests;
        return requests;
    }
    static QWidget* recordLibraryRequest(TEditorShell&, const TEditorRequest& request)
    {
        libraryRequests().push_back(request.typeId);
        return nullptr;
    }

    // Posted work has run and the change worker has swept what was flagged.
    bool settle() { return settleApi(*api); }
    // The console's message of a new value has reached the editor and been shown.
    void fromConsole(int element, int param, int channel, int value)
    {
        ASSERT_TRUE(consoleChanges(*api, element, param, channel, value));
    }
    // Another window of the editor writes a cell.
    void editorSets(int element, int param, int channel, int value)
    {
        api->setValue(element, param, channel, value, TMemAPIBasic::allCellFlags(), 1);
        ASSERT_TRUE(settle());
    }
    int cell(int element, int param, int channel) { return api->getValue(element, param, channel); }
    static int param(const char* element, const char* name)
    {
        ParamAddress address;
        EXPECT_TRUE(resolveParamName(address, element, name)) << element << "/" << name;
        return address.param;
    }

    // An item of the Windows menu, triggered as the user picks it.
    void pickWindowsMenu(const QString& item)
    {
        QAction* action = menuItem(host.menuBar(), QStringLiteral("&Windows"), item);
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
        settle();
    }
    template <class T>
    T* openWindow() const
    {
        for (QWidget* window : shell->primaryWindows())
            if (auto* found = dynamic_cast<T*>(window))
                return found;
        return nullptr;
    }

    // Opens a selector's grid with a click and clicks the entry with the label.
    void choose(CPopup* popup, const QString& label)
    {
        QTest::mouseClick(popup, Qt::LeftButton);
        ASSERT_NE(popup->popupItem(), nullptr);
        const int index = popup->labelList().indexOf(label);
        ASSERT_GE(index, 0) << label.toStdString();
        QTest::mouseClick(popup->popupItem()->cell(index), Qt::LeftButton);
        deliverDeletes();
        settle();
    }

    // The window in its workspace frame, caption included, into the gallery.
    static void toGallery(const QString& name, QWidget* window)
    {
        QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
        saveGalleryImage(QStringLiteral("windows/console/") + name, renderWidget(frame));
    }

    CScriptedMessageBoxes boxes;
    RecordingPort* port = nullptr;
    std::unique_ptr<TEditorMenus> menus;
};
