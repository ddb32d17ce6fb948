/*
 * Drives the property page through the calls a host makes and checks what it builds in the host's
 * window and what remains once it has gone. The fixture connects an editor object and gives it to
 * a page, which the tests activate into a window of their own. A Qt main window is used as it is,
 * while a foreign native window gets a wrapper as its child. The mixer layer window opens after
 * activation has returned, and widgets are deleted later, so the tests turn the event loop by hand
 * before they look.
 */
#include "PluginTestSupport.h"

#include "platform/host/CAppServer.h"
#include "platform/win/WinWindow.h"
#include "plugin/CompClassFactory.h"
#include "plugin/CompIPropertyPage.h"
#include "shell/CForeignWindowWrapper.h"
#include "shell/MainMixerLayerWindow.h"
#include "shell/TEditorShell.h"
#include "tests/support/FakeDocumentDialogs.h"
#include "tests/support/Gallery.h"
#include "tests/support/NativeHostWindow.h"
#include "windows/library/CLibraryList.h"
#include "windows/library/CLibraryPanel.h"
#include "windows/library/Library.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

#include <thread>

namespace {

// A page made as the host makes it, holding a connected editor object.
class PropertyPageTest : public ::testing::Test
{
protected:
    // The editor is connected before the page receives it, because activation fails for a page
    // without a connected editor.
    PropertyPageTest() : editor(host)
    {
        EXPECT_EQ(editor.connect(), S_OK);
        page = makePage();
        IUnknown* object = editor.object->innerUnknown();
        EXPECT_EQ(page->SetObjects(1, &object), S_OK);
    }
    // Runs after the test body, so the page may be active, already deactivated or never activated,
    // and Deactivate has to accept each. The page lets go of the editor before its own release.
    // Deferred deletions are run here, while the editor and host members still exist; those are
    // destroyed afterwards, the editor first.
    ~PropertyPageTest() override
    {
        page->Deactivate();
        processUntil([] { return true; });
        page->SetObjects(0, nullptr);
        page->Release();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Goes through the class factory as a host would, and hands the caller a page it must release.
    // The page outlives the factory, which is released at once.
    static CompIPropertyPage* makePage()
    {
        IPropertyPage* created = nullptr;
        auto* factory = new CompIPropertyPageFactory;
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IPropertyPage, reinterpret_cast<void**>(&created)), S_OK);
        factory->Release();
        // The cast down from the interface gives the tests members that a host can't see, such as
        // workspace() and mainWindow().
        return static_cast<CompIPropertyPage*>(created);
    }
    // Null both without a workspace and with an empty one, so it can serve directly as a condition
    // to wait for.
    QMdiSubWindow* firstWindow() const
    {
        QMdiArea* workspace = page->workspace();
        return workspace && !workspace->subWindowList().isEmpty() ? workspace->subWindowList().first() : nullptr;
    }
    QStringList menuTitles(QMenuBar* bar) const
    {
        QStringList titles;
        for (QAction* action : bar->actions())
            titles << action->text();
        return titles;
    }

    TestHost host;
    EditorHandle editor;
    CompIPropertyPage* page = nullptr;
    // Holds edges, not a size: 810 - 10 gives a width of 800 and 620 - 20 a height of 600.
    const RECT rect{10, 20, 810, 620};
};

TEST_F(PropertyPageTest, ActivatedIntoAQtMainWindowTheWorkspaceBecomesItsCentralWidget)
{
    // Destroyed at the end of the test body, so the host's window goes before the fixture
    // deactivates the page.
    QMainWindow hostWindow;
    ASSERT_EQ(page->Activate(handleOf(&hostWindow), &rect, FALSE), S_OK);
    QMdiArea* workspace = page->workspace();
    ASSERT_NE(workspace, nullptr);
    EXPECT_EQ(hostWindow.centralWidget(), workspace);
    EXPECT_EQ(workspace->objectName(), QStringLiteral("KR7310"));
    EXPECT_EQ(editor.api()->workspace(), workspace);
    EXPECT_EQ(page->mainWindow(), &hostWindow);
    EXPECT_EQ(menuTitles(hostWindow.menuBar()),
              QStringList({"&File", "&Edit", "&Windows", "&Synchronization", "&View", "Help"}));
    // The mixer layer window opens once the activation has returned.
    EXPECT_EQ(firstWindow(), nullptr);
    ASSERT_TRUE(processUntil([&] { return firstWindow() != nullptr; }));
    EXPECT_NE(qobject_cast<MainMixerLayerWindow*>(firstWindow()->widget()), nullptr);
    EXPECT_EQ(firstWindow()->widget()->objectName(), QStringLiteral("KR7310;23"));

    // A second activation while the workspace lives changes nothing.
    EXPECT_EQ(page->Activate(handleOf(&hostWindow), &rect, FALSE), S_OK);
    EXPECT_EQ(hostWindow.centralWidget(), workspace);
    // Still the six menus from the first activation; building them again would raise the number.
    EXPECT_EQ(menuTitles(hostWindow.menuBar()).size(), 6);

    // The same size the page reports in GetPageInfo before any Move.
    hostWindow.resize(996, 716);
    CGallerySheet sheet(QStringLiteral("plugin/PropertyPage"), 1);
    sheet.add(QStringLiteral("the page in a host main window"), &hostWindow);
    EXPECT_FALSE(sheet.save().isEmpty());
}

TEST_F(PropertyPageTest, ActivatedIntoAForeignWindowAWrapperBecomesItsChild)
{
    NativeHostWindow hostWindow;
    ASSERT_EQ(page->Activate(hostWindow.handle(), &rect, FALSE), S_OK);
    auto* wrapper = qobject_cast<CForeignWindowWrapper*>(page->mainWindow());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->foreignParent(), hostWindow.handle());
    EXPECT_EQ(wrapper->windowHandle()->parent(), &hostWindow);
    // The rectangle's edges 10, 20, 810, 620 become a position of 10, 20 and a size of 800 by 600,
    // relative to the foreign parent.
    EXPECT_EQ(wrapper->geometry(), QRect(10, 20, 800, 600));
    EXPECT_EQ(wrapper->centralWidget(), page->workspace());
    EXPECT_TRUE(wrapper->isVisible());
    // The host takes its window down only after the page has left it.
    EXPECT_EQ(page->Deactivate(), S_OK);
    // Deletes the wrapper now, while the native window it was a child of still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PropertyPageTest, AModifiedLibraryFileIsOfferedWithoutCancelAndThePageGoesWhateverTheAnswer)
{
    QTemporaryDir folder;
    struct Case
    {
        const char* what;
        IDocumentDialogs::EAnswer answer;
        bool saved;
    };
    const Case cases[] = {
        {"Yes saves the file", IDocumentDialogs::kAnswerYes, true},
        {"No leaves it unsaved", IDocumentDialogs::kAnswerNo, false},
    };
    // Both rounds use the same page, so the second also activates it again after a full
    // deactivation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMainWindow hostWindow;
        ASSERT_EQ(page->Activate(handleOf(&hostWindow), &rect, FALSE), S_OK);
        // The guarded pointer turns null when the library is deleted, which is how the test sees
        // that the page really took it down.
        QPointer<Library> library = qobject_cast<Library*>(editor.object->editorShell()->editor_SceneLibrary());
        ASSERT_FALSE(library.isNull());
        // The file list keeps using this object through a plain pointer, so it has to live until
        // the library is gone, which the deferred deletions below bring about.
        FakeDocumentDialogs documents;
        CLibraryList* file = library->filePanel()->list();
        file->setDocumentDialogs(&documents);
        file->updateSelection(0, 1);
        // Storing the selected entry is what makes the file modified; without it there would be
        // nothing to ask about on deactivation.
        file->storeEntries();
        ASSERT_TRUE(file->isModified());
        // The first two letters of the case name the file, giving Ye.K9M and No.K9M, so neither
        // round finds the other's file.
        const QString target = folder.filePath(QString::fromLatin1(c.what).left(2) + QStringLiteral(".K9M"));
        documents.saveChangesAnswers.push_back(c.answer);
        // A file name is ready in the No case too, so a missing file there comes from the answer
        // and not from the lack of a name.
        documents.fileAnswers.push_back({target, {}});

        EXPECT_EQ(page->Deactivate(), S_OK);
        ASSERT_EQ(documents.count(QStringLiteral("save changes")), 1);
        EXPECT_EQ(documents.shown.front().text, QStringLiteral("Save changes?"));
        EXPECT_TRUE(documents.shown.front().mustDecide);
        // The page forgets its workspace at once, although the library's windows are deleted only
        // by the next line.
        EXPECT_EQ(page->workspace(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(library.isNull());
        // The deletion itself must not ask a second time.
        EXPECT_EQ(documents.count(QStringLiteral("save changes")), 1);
        EXPECT_EQ(QFileInfo::exists(target), c.saved);
    }
}

TEST_F(PropertyPageTest, NothingIsMadeWithoutAConnectedEditorOrARectangle)
{
    QMainWindow hostWindow;
    // This page has its editor, so the missing rectangle alone is the reason for the failure; the
    // bare page below has the rectangle but no editor.
    EXPECT_EQ(page->Activate(handleOf(&hostWindow), nullptr, FALSE), E_UNEXPECTED);
    CompIPropertyPage* bare = makePage();
    EXPECT_EQ(bare->Activate(handleOf(&hostWindow), &rect, FALSE), E_UNEXPECTED);
    EXPECT_EQ(bare->workspace(), nullptr);
    EXPECT_EQ(hostWindow.centralWidget(), nullptr);
    EXPECT_EQ(bare->Show(SW_SHOW), E_UNEXPECTED);
    bare->Release();

    // Two objects are ignored: the page keeps its editor object.
    IUnknown* objects[2] = {editor.object->innerUnknown(), editor.object->innerUnknown()};
    IUnknown* before = page->editorObject();
    // The call still reports success, so a caller can't tell from the result that the objects were
    // not taken.
    EXPECT_EQ(page->SetObjects(2, objects), S_OK);
    EXPECT_EQ(page->editorObject(), before);
}

TEST_F(PropertyPageTest, PageSizeIsRememberedFromMove)
{
    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(info.size.cx, 996);
    EXPECT_EQ(info.size.cy, 716);
    EXPECT_EQ(QString::fromUtf16(info.pszTitle), QStringLiteral("KR7310"));
    // The strings belong to the caller, and info is filled again further down, so they are freed
    // before their pointers are overwritten.
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
    EXPECT_EQ(page->GetPageInfo(nullptr), E_INVALIDARG);

    QMainWindow hostWindow;
    ASSERT_EQ(page->Activate(handleOf(&hostWindow), &rect, FALSE), S_OK);
    const RECT moved{5, 6, 1205, 806};
    EXPECT_EQ(page->Move(&moved), S_OK);
    // Move acts on the host's main window itself: 1205 - 5 gives 1200 and 806 - 6 gives 800.
    EXPECT_EQ(hostWindow.geometry(), QRect(5, 6, 1200, 800));
    EXPECT_EQ(page->Move(nullptr), E_FAIL);
    // Asked after the failed Move as well, so this also shows that a null rectangle leaves the
    // remembered size alone.
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(info.size.cx, 1200);
    EXPECT_EQ(info.size.cy, 800);
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    CoTaskMemFree(info.pszHelpFile);
}

TEST_F(PropertyPageTest, ShowTakesHideAndShowCommandsOnly)
{
    QMainWindow hostWindow;
    ASSERT_EQ(page->Activate(handleOf(&hostWindow), &rect, FALSE), S_OK);
    EXPECT_EQ(page->Show(SW_HIDE), S_OK);
    EXPECT_FALSE(hostWindow.isVisible());
    EXPECT_EQ(page->Show(SW_SHOW), S_OK);
    EXPECT_TRUE(hostWindow.isVisible());
    EXPECT_EQ(page->Show(0), S_OK);
    EXPECT_EQ(page->Show(SW_SHOWNORMAL), S_OK);
    EXPECT_TRUE(hostWindow.isVisible());
    EXPECT_EQ(page->Show(3), E_INVALIDARG);

    // From a worker the call is posted: shown at the next turn of the GUI thread's loop.
    page->Show(SW_HIDE);
    // Starts as a failure, so S_OK can only have come from the worker's call.
    HRESULT result = E_FAIL;
    std::thread worker([&] { result = page->Show(SW_SHOW); });
    // The GUI thread runs no events while it waits here, so Show must return without waiting for
    // that thread, or the join would never end. For the same reason the window is still hidden
    // just after it.
    worker.join();
    EXPECT_EQ(result, S_OK);
    EXPECT_FALSE(hostWindow.isVisible());
    EXPECT_TRUE(processUntil([&] { return hostWindow.isVisible(); }));
}

TEST_F(PropertyPageTest, DeactivateFromAWorkerDetachesBeforeItReturns)
{
    NativeHostWindow hostWindow;
    ASSERT_EQ(page->Activate(hostWindow.handle(), &rect, FALSE), S_OK);
    ASSERT_TRUE(processUntil([&] { return firstWindow() != nullptr; }));
    // Both pointers turn null on deletion, so they can be watched after the page itself has
    // dropped its windows.
    QPointer<CForeignWindowWrapper> wrapper = qobject_cast<CForeignWindowWrapper*>(page->mainWindow());
    QPointer<QWidget> layerWindow = firstWindow()->widget();

    std::atomic<bool> returned{false};
    // Starts as the failing value. It needs no atomic of its own, because the GUI thread reads it
    // only after the join.
    bool childWhenReturned = true;
    std::thread worker([&] {
        EXPECT_EQ(page->Deactivate(), S_OK);
        childWhenReturned = wrapper && wrapper->windowHandle()->parent() != nullptr;
        returned = true;
    });
    // Meanwhile the GUI thread answers calls made to it (the detach), but runs nothing posted
    // yet, so the worker's look at the wrapper races nothing.
    QElapsedTimer waited;
    waited.start();
    // Deactivate on the worker waits for the GUI thread to detach the wrapper, so joining straight
    // away would leave both waiting. Only calls addressed to this one receiver are delivered;
    // deferred deletions stay queued, and the wrapper can't vanish while the worker looks at it.
    while (!returned.load() && waited.elapsed() < 5000)
        QCoreApplication::sendPostedEvents(CAppServer::MS(), QEvent::MetaCall);
    worker.join();
    ASSERT_TRUE(returned.load());
    EXPECT_FALSE(childWhenReturned);
    // The windows close shortly after, on the GUI thread.
    EXPECT_TRUE(processUntil([&] {
        // processEvents leaves deferred deletions alone here, so each turn sends them explicitly;
        // otherwise the pointers would never become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return wrapper.isNull() && layerWindow.isNull();
    }));
    // The editor object outlives the page's windows and must not keep a pointer to the deleted
    // workspace.
    EXPECT_EQ(editor.api()->workspace(), nullptr);

    // A page may be activated again: a new wrapper and workspace.
    ASSERT_EQ(page->Activate(hostWindow.handle(), &rect, FALSE), S_OK);
    EXPECT_NE(page->workspace(), nullptr);
    EXPECT_TRUE(processUntil([&] { return firstWindow() != nullptr; }));
    // The page leaves before hostWindow is destroyed at the end of the test, as a host does with a
    // foreign window.
    EXPECT_EQ(page->Deactivate(), S_OK);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
