// The Library window opened through the editor shell over the console emulator: its tabs, the
// drags within and between the panes, the file pane's library files and the buttons, with the
// message boxes and document dialogs answered by the test.

#include "tests/support/ConsoleItems.h"
#include "tests/support/FakeDocumentDialogs.h"
#include "tests/support/Gallery.h"
#include "tests/support/PointerGestures.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ShownBoxAnswers.h"
#include "tests/support/ShellConsoleFixture.h"

#include "editors/addon/Lorkan.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/document/LibraryDiskData.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/document/TEditorUIState.h"
#include "memory/api/document/TKptRecordContainer.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "shell/CompressorEditorWindows.h"
#include "shell/LibraryWindow.h"
#include "shell/PrivateDataHelpers.h"
#include "shell/TEditorMenus.h"
#include "widgets/composite/CDecorationPanel.h"
#include "widgets/composite/CHXTabWidget.h"
#include "widgets/controls/COnOffButton.h"
#include "windows/library/CLibOperatorBasic.h"
#include "windows/library/CLibraryList.h"
#include "windows/library/CLibTitleEdit.h"
#include "windows/library/CLibraryPanel.h"
#include "windows/library/Library.h"
#include "windows/library/LibraryKinds.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QToolTip>
#include <QApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

class LibraryWindowTest : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        api->setDialogRunner(&boxes);
        api->setSysexInterval(0);
        joinLibraryWindow(*shell);
        workspace.resize(1000, 1000);
        workspace.show();
        library = qobject_cast<Library*>(shell->editor_SceneLibrary());
        ASSERT_NE(library, nullptr);
        // Tall enough for the rows the tests drop on.
        library->parentWidget()->resize(900, 980);
        QCoreApplication::processEvents();
        file = library->filePanel()->list();
        internal = library->internalPanel()->list();
        file->setDocumentDialogs(&documents);
    }
    void TearDown() override
    {
        // A modified file would be offered for saving as the window goes.
        if (file)
            file->setModified(false);
        ShellConsoleTest::TearDown();
    }

    // The list takes the keyboard focus, as a click on it gives it.
    bool focus(CLibraryList* list)
    {
        library->activateWindow();
        list->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor([&] { return list->hasFocus(); }, 5000);
    }
    static void select(CLibraryList* list, int first, int count) { list->updateSelection(first, count); }
    // Every row from first to last gets the current target, titled "<prefix><row>".
    void fill(CLibraryList* list, int first, int last, const char* prefix)
    {
        for (int row = first; row <= last; ++row) {
            select(list, row, 1);
            list->storeEntries();
            list->storeTitle(row, QString::fromLatin1(prefix) + QString::number(row));
        }
    }
    static QString title(CLibraryList* list, int row) { return list->entryTitle(row).trimmed(); }
    // A point of a row in the list's coordinates: its middle, or just below its top edge.
    static QPoint middleOf(CLibraryList* list, int row)
    {
        return {80, list->rowTop(row) + list->rowHeight() / 2};
    }
    static QPoint gapAbove(CLibraryList* list, int row) { return {80, list->rowTop(row) + 1}; }
    // The drag of source's selection arriving over target and dropped at a point of it.
    static void dropAt(CLibraryList* source, CLibraryList* target, QPoint listPos,
                       Qt::KeyboardModifiers held = Qt::NoModifier)
    {
        CLibraryDragData data(source);
        QWidget* viewport = target->viewport();
        const QPoint at = listPos - viewport->pos();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, held);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, held);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, held);
        QApplication::sendEvent(viewport, &drop);
    }
    // The drop mark a drag from source shows over a point of target.
    static bool markShownAt(CLibraryList* source, CLibraryList* target, QPoint listPos)
    {
        CLibraryDragData data(source);
        QWidget* viewport = target->viewport();
        const QPoint at = listPos - viewport->pos();
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        const bool shown = target->dropMarkShown();
        QDragLeaveEvent leave;
        QApplication::sendEvent(viewport, &leave);
        return shown;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& asked : boxes.asked)
            out << asked.text;
        return out;
    }
    void showTab(int tab) { library->tabWidget()->changeTab(tab); }
    // The console's heartbeat arrives: the link is usable, and the editor online with it.
    bool heartbeatArrives()
    {
        console().setHeartbeatPeriod(CConsoleEmulator::kDefaultHeartbeatMicros);
        consoleClock.advance(CConsoleEmulator::kDefaultHeartbeatMicros);
        console().poll();
        return shows([&] { return api->isOnline() && api->isConsolePresent(); });
    }
    // The user clicks one of the window's buttons, once it has come back up from its last click.
    void press(const char* button)
    {
        COnOffButton* key = library->button(button);
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return !key->isPressedLook();
        }));
        gestures::press(key, key->rect().center());
        gestures::release(key, key->rect().center());
        QCoreApplication::processEvents();
    }
    // A click on a row as the window system delivers it: the click gives the focus as it goes.
    static void clickRow(CLibraryList* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middleOf(list, row) - list->viewport()->pos());
        QCoreApplication::processEvents();
    }
    // The same click on one of the window's keys, its message boxes answered with a button;
    // the texts of the boxes it showed.
    QStringList clickKey(const char* name, const QString& answer)
    {
        COnOffButton* key = library->button(name);
        EXPECT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return !key->isPressedLook();
        }));
        ShownBoxAnswers answers(answer);
        QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
        QCoreApplication::processEvents();
        return answers.asked;
    }
    // The library functions of one code the console received since a count of them.
    std::vector<NS_Sysex::LibraryFunction> functionsSince(size_t before, int code)
    {
        std::vector<NS_Sysex::LibraryFunction> found;
        const std::vector<NS_Sysex::LibraryFunction> all = console().libraryFunctions();
        for (size_t i = before; i < all.size(); ++i)
            if (all[i].code == code)
                found.push_back(all[i]);
        return found;
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QByteArray bytesOf(const QString& name) const
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    CScriptedMessageBoxes boxes;
    FakeDocumentDialogs documents;
    QTemporaryDir folder;
    Library* library = nullptr;
    CLibraryList* file = nullptr;
    CLibraryList* internal = nullptr;
};

TEST_F(LibraryWindowTest, EveryLibraryOpenerShowsTheOneWindowOnItsTab)
{
    EXPECT_EQ(library->currentTab(), 0);
    EXPECT_EQ(library->tabWidget()->currentIndex(), 0);
    EXPECT_EQ(library->windowTitle(), QStringLiteral("Library"));
    struct Case
    {
        QWidget* (TEditorShell::*open)();
        int tab;
        int kind;
    };
    const Case cases[] = {
        {&TEditorShell::editor_ChannelLibrary, 1, kLibraryChannel},
        {&TEditorShell::editor_GateLibrary, 2, kLibraryGate},
        {&TEditorShell::editor_CompLibrary, 3, kLibraryCompressor},
        {&TEditorShell::editor_EqLibrary, 4, kLibraryEqualizer},
        {&TEditorShell::editor_InPatchLibrary, 5, kLibraryInputPatch},
        {&TEditorShell::editor_OutPatchLibrary, 6, kLibraryOutputPatch},
        {&TEditorShell::editor_EffectLibrary, 7, kLibraryEffect},
        {&TEditorShell::editor_GEQLibrary, 7, kLibraryEffect},
        {&TEditorShell::editor_AutomixLibrary, 8, kLibraryAutomix},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ((shell.get()->*c.open)(), library);
        EXPECT_EQ(library->currentTab(), c.tab);
        EXPECT_EQ(file->libraryKind(), c.kind);
        EXPECT_EQ(internal->libraryKind(), c.kind);
        EXPECT_EQ(file->rowNumber(), Library::kTabs[size_t(c.tab)].fileRows);
        EXPECT_EQ(internal->rowNumber(), Library::kTabs[size_t(c.tab)].internalRows);
        // The effect unit's label shows on the Effect tab only.
        EXPECT_EQ(library->unitLabel()->isVisibleTo(library), c.kind == kLibraryEffect);
    }
    // The shell finds it by its class for the File menu's save question and the redraw.
    EXPECT_TRUE(library->inherits("Library"));
    bool cancelled = true;
    ASSERT_TRUE(
        QMetaObject::invokeMethod(library, "maybeSaveFile", Q_RETURN_ARG(bool, cancelled), Q_ARG(bool, false)));
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(QMetaObject::invokeMethod(library, "refreshLists"));
}

TEST_F(LibraryWindowTest, TheTabIsTheWindowsStateAndComesBack)
{
    shell->editor_GateLibrary();
    auto* persisted = dynamic_cast<IPersistPrivateData*>(static_cast<QWidget*>(library));
    ASSERT_NE(persisted, nullptr);
    QVariant state;
    persisted->getPrivateData(state);
    EXPECT_EQ(state.toInt(), 2);
    // Reopened: the window state puts it back on its tab.
    showTab(0);
    persisted->setPrivateData(state);
    EXPECT_EQ(library->currentTab(), 2);
    EXPECT_EQ(library->tabWidget()->currentIndex(), 2);
}

TEST_F(LibraryWindowTest, PressAndSmallMovesStartNoDragThreePixelsDo)
{
    int drags = 0;
    QObject::connect(file, &CLibraryList::dragStarting, [&] {
        ++drags;
        // The user gives up the drag at once.
        QTimer::singleShot(0, [] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(qApp, &escape);
        });
    });
    QWidget* viewport = file->viewport();
    const QPoint start = middleOf(file, 3) - viewport->pos();
    gestures::press(viewport, start);
    gestures::move(viewport, start + QPoint(2, 2));
    EXPECT_EQ(drags, 0);
    gestures::release(viewport, start + QPoint(2, 2));
    for (const QPoint step : {QPoint(3, 0), QPoint(0, 3), QPoint(-3, 0)}) {
        SCOPED_TRACE(step.x() * 10 + step.y());
        const int before = drags;
        gestures::press(viewport, start);
        gestures::move(viewport, start + step);
        EXPECT_EQ(drags, before + 1);
        EXPECT_FALSE(CLibraryList::dragActive());
        gestures::release(viewport, start + step);
    }
    // Dragging never extended the selection.
    EXPECT_EQ(file->selectedRows(), QList<int>{3});
}

TEST_F(LibraryWindowTest, DropsWithinOneListMoveTheBlockOrNothing)
{
    fill(internal, 0, 12, "S");
    select(internal, 4, 3);
    for (const int gap : {4, 7}) {
        SCOPED_TRACE(gap);
        dropAt(internal, internal, gapAbove(internal, gap));
        EXPECT_TRUE(internal->dropBetween());
        EXPECT_EQ(title(internal, 4), QStringLiteral("S4"));
        EXPECT_EQ(title(internal, 7), QStringLiteral("S7"));
    }
    // A drop onto the middle of a row of the same list inserts nothing onto itself.
    dropAt(internal, internal, middleOf(internal, 4));
    EXPECT_EQ(title(internal, 4), QStringLiteral("S4"));

    dropAt(internal, internal, gapAbove(internal, 10));
    EXPECT_EQ(title(internal, 4), QStringLiteral("S7"));
    EXPECT_EQ(title(internal, 7), QStringLiteral("S4"));
    EXPECT_EQ(title(internal, 9), QStringLiteral("S6"));
    EXPECT_EQ(internal->selectedRows(), (QList<int>{7, 8, 9}));
    // The console's scene order follows the editor's.
    CLibOperatorBasic* scenes = internal->libOperator();
    std::vector<uint8_t> table(scenes->indexTableSize());
    scenes->getIndexTable(table.data());
    EXPECT_TRUE(shows([&] { return console().orderTable(NS_Sysex::kOrderTableScene) == table; }));

    // Rows that are not one block cannot be moved.
    internal->updateSelection(2, 1);
    gestures::press(internal->viewport(), middleOf(internal, 5) - internal->viewport()->pos(), Qt::LeftButton,
                    Qt::ControlModifier);
    gestures::release(internal->viewport(), middleOf(internal, 5) - internal->viewport()->pos());
    ASSERT_EQ(internal->selectedRows(), (QList<int>{2, 5}));
    boxes.asked.clear();
    dropAt(internal, internal, gapAbove(internal, 10));
    EXPECT_EQ(texts(), QStringList{QString::fromLatin1(kLibraryMessages[kMsgSeparatedRows])});
}

TEST_F(LibraryWindowTest, DropsBetweenTheListsAskAndStore)
{
    fill(file, 0, 12, "F");
    api->sessionOptions().setValue(kSessionStoreConfirmation, 1);
    select(file, 0, 3);
    boxes.setNextAnswer(QMessageBox::No);
    dropAt(file, internal, middleOf(internal, 10));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Storing - Are you sure ?")});
    EXPECT_EQ(internal->rowState(10), kRowEmpty);

    boxes.setNextAnswer(QMessageBox::Yes);
    dropAt(file, internal, middleOf(internal, 10));
    EXPECT_EQ(title(internal, 10), QStringLiteral("F0"));
    EXPECT_EQ(title(internal, 12), QStringLiteral("F2"));

    // Ten rows onto the third row from the end: what fits is stored.
    boxes.asked.clear();
    select(file, 0, 10);
    const int last = internal->rowNumber() - 1;
    internal->verticalScrollBar()->setValue(internal->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    boxes.setNextAnswer(QMessageBox::Yes);
    boxes.setNextAnswer(QMessageBox::Yes);
    dropAt(file, internal, middleOf(internal, last - 2));
    ASSERT_FALSE(boxes.asked.empty());
    EXPECT_EQ(boxes.asked.front().text, QStringLiteral("Too many rows are selected. - Storing anyway ?"));
    EXPECT_EQ(title(internal, last - 2), QStringLiteral("F0"));
    EXPECT_EQ(title(internal, last), QStringLiteral("F2"));
}

TEST_F(LibraryWindowTest, ShiftDropsSwapOneRowAndRefuseSeveral)
{
    fill(file, 0, 3, "F");
    fill(internal, 0, 3, "I");
    api->sessionOptions().setValue(kSessionStoreConfirmation, 1);
    boxes.asked.clear();
    select(file, 0, 2);
    dropAt(file, internal, middleOf(internal, 2), Qt::ShiftModifier);
    EXPECT_EQ(texts(), QStringList{QString::fromLatin1(kLibraryMessages[kMsgMultipleSwap])});

    boxes.asked.clear();
    select(file, 1, 1);
    dropAt(file, internal, middleOf(internal, 2), Qt::ShiftModifier);
    EXPECT_TRUE(boxes.asked.empty());
    EXPECT_EQ(title(internal, 2), QStringLiteral("F1"));
    EXPECT_EQ(title(file, 1), QStringLiteral("I2"));
}

TEST_F(LibraryWindowTest, NoDropMarkOverReadOnlyOrOntoProtectedRows)
{
    fill(file, 0, 1, "F");
    select(file, 0, 1);
    fill(internal, 0, 3, "I");
    select(internal, 2, 1);
    internal->setProtectSelected(true);
    ASSERT_EQ(internal->rowState(2), kRowProtected);
    EXPECT_FALSE(markShownAt(file, internal, middleOf(internal, 2)));
    EXPECT_TRUE(markShownAt(file, internal, middleOf(internal, 3)));
    // A read-only preset: the console's first channel presets.
    showTab(1);
    int readOnly = -1;
    for (int row = 0; row < internal->rowNumber() && readOnly < 0; ++row)
        if (internal->rowState(row) == kRowReadOnly)
            readOnly = row;
    ASSERT_GE(readOnly, 0);
    fill(file, 0, 0, "F");
    select(file, 0, 1);
    EXPECT_FALSE(markShownAt(file, internal, middleOf(internal, readOnly)));
}

TEST_F(LibraryWindowTest, ALibraryFileSavedAndOpenedAgainIsTheSame)
{
    fill(file, 0, 2, "F");
    EXPECT_TRUE(file->isModified());
    EXPECT_FALSE(file->hasFileName());
    // Never saved: Save asks for a name.
    documents.fileAnswers.push_back({path("one.K9M"), {}});
    EXPECT_EQ(file->saveFile(), S_OK);
    EXPECT_EQ(documents.shown.back().kind, QStringLiteral("save file"));
    EXPECT_FALSE(file->isModified());
    EXPECT_TRUE(file->hasFileName());
    EXPECT_EQ(library->fileNameLabel()->text(), QStringLiteral(" one.K9M"));

    EXPECT_FALSE(file->closeFile());
    EXPECT_EQ(file->rowState(0), kRowEmpty);
    EXPECT_EQ(library->fileNameLabel()->text(), QStringLiteral(" No File"));
    documents.fileAnswers.push_back({path("one.K9M"), {}});
    file->openFile();
    EXPECT_EQ(title(file, 2), QStringLiteral("F2"));
    documents.fileAnswers.push_back({path("two.K9M"), {}});
    EXPECT_EQ(file->saveFileAs(), S_OK);
    EXPECT_EQ(bytesOf(path("two.K9M")), bytesOf(path("one.K9M")));
    EXPECT_FALSE(bytesOf(path("one.K9M")).isEmpty());
}

// A recall from a file changes the console's memory, not the file. The click that selects the
// row, already selected since the file opened, opens its title editor; the click on RECALL
// closes it with the title as it was. The file then goes without a question.
TEST_F(LibraryWindowTest, ARecallFromAFileLeavesTheFileUnmarked)
{
    library->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(library->window()));
    clickRow(file, 0);
    boxes.setNextAnswer(QMessageBox::Yes);
    clickKey("store_button", QStringLiteral("Yes"));
    ASSERT_EQ(file->rowState(0), kRowHasData);
    documents.fileAnswers.push_back({path("scenes.K9M"), {}});
    ASSERT_EQ(file->saveFileAs(), S_OK);
    EXPECT_FALSE(file->closeFile());
    documents.fileAnswers.push_back({path("scenes.K9M"), {}});
    file->openFile();
    ASSERT_EQ(file->rowState(0), kRowHasData);
    ASSERT_FALSE(file->isModified());
    const QByteArray saved = bytesOf(path("scenes.K9M"));

    clickRow(file, 0);
    ASSERT_TRUE(file->titleEditor()->isVisible());
    boxes.setNextAnswer(QMessageBox::Yes);
    clickKey("recall_button", QStringLiteral("Yes"));
    EXPECT_TRUE(shows([&] { return api->isModified(); })); // the console's memory took the scene
    EXPECT_FALSE(file->titleEditor()->isVisible());
    EXPECT_FALSE(file->isModified());
    EXPECT_TRUE(library->parentWidget()->close());
    EXPECT_EQ(documents.count(QStringLiteral("save changes")), 0) << documents.lastText("save changes").toStdString();
    EXPECT_EQ(bytesOf(path("scenes.K9M")), saved);
}

TEST_F(LibraryWindowTest, AFailedSaveKeepsTheFileModified)
{
    fill(file, 0, 0, "F");
    documents.fileAnswers.push_back({path("missing/folder/x.K9M"), {}});
    EXPECT_NE(file->saveFile(), S_OK);
    EXPECT_EQ(documents.shown.back().kind, QStringLiteral("error"));
    EXPECT_TRUE(file->isModified());
    EXPECT_FALSE(file->hasFileName());
    // The window does not go without asking.
    documents.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerCancel);
    EXPECT_FALSE(library->close());
    EXPECT_TRUE(library->isVisible());
}

TEST_F(LibraryWindowTest, ADamagedOrForeignFileLeavesThePageAsItWas)
{
    // A channel library file.
    showTab(1);
    fill(file, 0, 0, "C");
    documents.fileAnswers.push_back({path("channel.K9H"), {}});
    ASSERT_EQ(file->saveFile(), S_OK);
    showTab(0);
    fill(file, 0, 1, "F");
    documents.fileAnswers.push_back({path("scenes.K9M"), {}});
    ASSERT_EQ(file->saveFile(), S_OK);
    const QByteArray scenes = bytesOf(path("scenes.K9M"));
    fill(file, 2, 2, "F");
    ASSERT_TRUE(file->isModified());

    QFile truncated(path("short.K9M"));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    truncated.write(scenes.left(scenes.size() / 2));
    truncated.close();
    QFile foreign(path("foreign.K9M"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write(bytesOf(path("channel.K9H")));
    foreign.close();

    for (const char* name : {"short.K9M", "foreign.K9M"}) {
        SCOPED_TRACE(name);
        documents.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        documents.fileAnswers.push_back({path(name), {}});
        file->openFile();
        EXPECT_EQ(documents.shown.back().kind, QStringLiteral("error"));
        EXPECT_EQ(title(file, 2), QStringLiteral("F2"));
        EXPECT_TRUE(file->isModified());
        EXPECT_EQ(library->fileNameLabel()->text(), QStringLiteral(" scenes.K9M"));
    }
    EXPECT_TRUE(documents.shown.back().text.endsWith(QStringLiteral("a channel library, not a scene library.")));
}

// A library file of another kind, under its own name, opened on a tab: the message says what it
// is, and the tab's page, its file name and its modified mark stay as they were.
TEST_F(LibraryWindowTest, ALibraryFileOfAnotherKindIsNamedForWhatItIs)
{
    struct Case
    {
        const char* what;
        int savedOnTab;
        const char* name;
        int openedOnTab;
        const char* text;
    };
    const Case cases[] = {
        {"a scene library on the Gate tab", 0, "scenes.K9M", 2, "a scene library, not a gate library"},
        {"a gate library on the Effect tab", 2, "gates.K9G", 7, "a gate library, not an effect library"},
        {"an input patch library on the Scene tab", 5, "inputs.K7R", 0, "an input patch library, not a scene library"},
        {"a console file under a gate library's name", -1, "console.K9G", 2, "not a gate library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.savedOnTab >= 0) {
            showTab(c.savedOnTab);
            fill(file, 0, 0, "S");
            documents.fileAnswers.push_back({path(c.name), {}});
            ASSERT_EQ(file->saveFile(), S_OK);
        } else {
            // The record container of every file, of a kind no library has.
            const uint8_t item[4] = {};
            QByteArray bytes;
            ASSERT_TRUE(TKptRecordContainer::instance().encode(0, {{80, 256, item, 4}}, bytes));
            QFile out(path(c.name));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
        }
        showTab(c.openedOnTab);
        fill(file, 1, 1, "T");
        ASSERT_TRUE(file->isModified());
        const QString label = library->fileNameLabel()->text();

        documents.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        documents.fileAnswers.push_back({path(c.name), {}});
        file->openFile();
        ASSERT_EQ(documents.shown.back().kind, QStringLiteral("error"));
        EXPECT_EQ(documents.shown.back().text.toStdString(),
                  QStringLiteral("Could not read '%1': the file is %2.")
                      .arg(path(c.name), QLatin1String(c.text))
                      .toStdString());
        EXPECT_EQ(title(file, 1), QStringLiteral("T1"));
        EXPECT_TRUE(file->isModified());
        EXPECT_EQ(library->fileNameLabel()->text(), label);
        file->setModified(false);
    }
}

TEST_F(LibraryWindowTest, AFileWithOneDamagedRecordIsRefusedWholeOnEveryTab)
{
    TKptRecordContainer& container = TKptRecordContainer::instance();
    const auto save = [&](const QString& name, const QByteArray& bytes) {
        QFile out(name);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    // Every tab whose file the console's current data fills (the automix needs the console).
    for (int tab = 0; tab < 8; ++tab) {
        SCOPED_TRACE(tab);
        showTab(tab);
        const QString extension = QString::fromLatin1(libraryKindInfo(file->libraryKind())->extension);
        const QString saved = path("saved.") + extension;
        fill(file, 0, 1, "E");
        documents.fileAnswers.push_back({saved, {}});
        press("cOnOffButton24"); // SAVE AS
        ASSERT_FALSE(file->isModified());
        const QByteArray whole = bytesOf(saved);
        uint8_t rootKind = 0;
        std::vector<TContainerRecord> records;
        ASSERT_TRUE(container.decode(whole, rootKind, records));
        ASSERT_EQ(records.size(), 2u);

        // One byte of the first record changed in place: the container stays whole.
        QByteArray flipped = whole;
        const qsizetype first = reinterpret_cast<const char*>(records[0].data) - whole.constData();
        flipped[first + records[0].length / 2] = char(flipped[first + records[0].length / 2] ^ 0x5A);
        // Whole containers written around a record cut to half, or a first record renumbered.
        const auto rewritten = [&](auto change) {
            std::vector<TContainerRecord> changed = records;
            change(changed[0]);
            QByteArray bytes;
            EXPECT_TRUE(container.encode(rootKind, changed, bytes));
            return bytes;
        };
        const QByteArray halved = rewritten([](TContainerRecord& r) { r.length /= 2; });
        const QByteArray pastThePage = rewritten([](TContainerRecord& r) { r.number = 255; });
        const QByteArray twice = rewritten([&](TContainerRecord& r) { r.number = records[1].number; });

        // The page as it stands: modified, with a row the saved file does not have.
        fill(file, 2, 2, "P");
        ASSERT_TRUE(file->isModified());
        const QString label = library->fileNameLabel()->text();
        struct Damaged
        {
            std::string what;
            QByteArray bytes;
            bool wholeContainer;
        };
        std::vector<Damaged> damaged = {
            {"one byte of the first record changed", flipped, true},
            {"the first record cut to half", halved, true},
            {"the first record numbered past the page", pastThePage, true},
            {"the first record numbered as the second", twice, true},
        };
        // The first record's length word enlarged in place: into the second record's header, over
        // the second record whole, to the end of the file and past it.
        const qsizetype lengthWord = reinterpret_cast<const char*>(records[0].data) - whole.constData() - 4;
        const uint32_t length = qFromBigEndian<uint32_t>(whole.constData() + lengthWord);
        const uint32_t secondWhole = uint32_t(whole.size() - (lengthWord + 4) - length);
        for (const uint32_t more : {1u, 2u, 8u, secondWhole - 2, secondWhole, secondWhole + 2, 0x10000u}) {
            QByteArray bytes = whole;
            qToBigEndian<uint32_t>(length + more, bytes.data() + lengthWord);
            damaged.push_back({"the first record's length word enlarged by " + std::to_string(more), bytes, false});
        }
        for (const Damaged& d : damaged) {
            SCOPED_TRACE(d.what);
            std::vector<TContainerRecord> unused;
            if (d.wholeContainer)
                ASSERT_TRUE(container.decode(d.bytes, rootKind, unused)) << "the container itself is whole";
            const QString name = path("damaged.") + extension;
            ASSERT_TRUE(save(name, d.bytes));
            const size_t shown = documents.shown.size();
            documents.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
            documents.fileAnswers.push_back({name, {}});
            press("cOnOffButton21"); // OPEN
            ASSERT_GT(documents.shown.size(), shown);
            EXPECT_EQ(documents.shown.back().kind, QStringLiteral("error"));
            EXPECT_TRUE(documents.shown.back().text.contains(QStringLiteral("damaged")))
                << documents.shown.back().text.toStdString();
            EXPECT_EQ(title(file, 0), QStringLiteral("E0"));
            EXPECT_EQ(title(file, 2), QStringLiteral("P2"));
            EXPECT_TRUE(file->isModified());
            EXPECT_EQ(library->fileNameLabel()->text(), label);
        }

        // The file as saved opens whole.
        documents.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        documents.fileAnswers.push_back({saved, {}});
        const size_t before = documents.shown.size();
        press("cOnOffButton21");
        EXPECT_TRUE(documents.shown.size() == before || documents.shown.back().kind != QStringLiteral("error"))
            << documents.shown.back().text.toStdString();
        EXPECT_EQ(title(file, 1), QStringLiteral("E1"));
        EXPECT_EQ(file->rowState(2), kRowEmpty);
        EXPECT_FALSE(file->isModified());
        EXPECT_EQ(library->fileNameLabel()->text(), QStringLiteral(" saved.") + extension);
    }
}

TEST_F(LibraryWindowTest, TabChangesAskToSaveAndCancelKeepsTheTab)
{
    showTab(0);
    const int asked = int(documents.shown.size());
    showTab(0);
    EXPECT_EQ(int(documents.shown.size()), asked);
    fill(file, 0, 0, "F");
    documents.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerCancel);
    showTab(3);
    EXPECT_EQ(documents.shown.back().kind, QStringLiteral("save changes"));
    EXPECT_EQ(library->currentTab(), 0);
    EXPECT_EQ(library->tabWidget()->currentIndex(), 0);
    // PROTECT is there on the Scene and Automix tabs only.
    ASSERT_TRUE(focus(internal));
    struct Case
    {
        int tab;
        bool protect;
    };
    file->setModified(false);
    for (const Case c : {Case{1, false}, Case{7, false}, Case{8, true}, Case{0, true}}) {
        SCOPED_TRACE(c.tab);
        showTab(c.tab);
        EXPECT_EQ(library->button("protect_button")->isVisibleTo(library), c.protect);
    }
}

TEST_F(LibraryWindowTest, TheButtonsActOnTheFocusedPane)
{
    api->sessionOptions().setValue(kSessionStoreConfirmation, 0);
    ASSERT_TRUE(focus(internal));
    // STORE onto several rows: one undo step.
    select(internal, 3, 3);
    library->button("store_button")->click();
    for (const int row : {3, 4, 5})
        EXPECT_EQ(internal->rowState(row), kRowHasData);
    library->button("undo_button")->click();
    for (const int row : {3, 4, 5})
        EXPECT_EQ(internal->rowState(row), kRowEmpty);
    // A second UNDO redoes.
    library->button("undo_button")->click();
    EXPECT_EQ(internal->rowState(4), kRowHasData);

    // RECALL of several rows refuses.
    boxes.asked.clear();
    library->button("recall_button")->click();
    EXPECT_EQ(texts(), QStringList{QString::fromLatin1(kSingleSelectionText)});

    // CLEAR over a protected row clears nothing.
    select(internal, 4, 1);
    library->button("protect_button")->click();
    ASSERT_EQ(internal->rowState(4), kRowProtected);
    select(internal, 3, 3);
    boxes.asked.clear();
    library->button("clear_button")->click();
    EXPECT_EQ(texts(), QStringList{QString::fromLatin1(kLibraryMessages[kMsgProtected])});
    EXPECT_EQ(internal->rowState(3), kRowHasData);

    // Automix: STORE offline refuses; after a tab change there is nothing to undo.
    showTab(8);
    boxes.asked.clear();
    select(internal, 0, 2);
    library->button("store_button")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("This does not work when offline.")});
    EXPECT_FALSE(library->diskData()->hasUndo());

    // Nothing selected in a focused pane: the window says so.
    internal->clearFocus();
    file->clearFocus();
    boxes.asked.clear();
    library->button("clear_button")->click();
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Library is not Selected.")});
}

// The focused console pane keeps the Protect key in step from its paint handler; a repaint
// reads each painted row, the selected one's protect state included, under one hold of the API
// mutex.
TEST_F(LibraryWindowTest, ARepaintOfTheFocusedConsolePaneHoldsTheApiMutexOncePerRow)
{
    api->sessionOptions().setValue(kSessionStoreConfirmation, 0);
    ASSERT_TRUE(focus(internal));
    select(internal, 4, 1);
    library->button("store_button")->click();
    library->button("protect_button")->click();
    ASSERT_EQ(internal->rowState(4), kRowProtected);
    library->button("protect_button")->setChecked(false);
    QSignalSpy shown(internal, &CLibraryList::updateProtectControl);

    const int rowHeight = internal->rowHeight();
    const int first = internal->verticalScrollBar()->value();
    const int painted =
        std::min(internal->rowNumber() - first, (internal->viewport()->height() + rowHeight - 1) / rowHeight);
    ASSERT_GT(painted, 5);
    // The link's threads may take the mutex meanwhile; they only ever add to a count.
    uint64_t fewest = UINT64_MAX;
    for (int i = 0; i < 5; ++i) {
        const uint64_t before = api->lockAcquisitions();
        internal->viewport()->repaint();
        fewest = std::min(fewest, api->lockAcquisitions() - before);
    }
    EXPECT_EQ(fewest, uint64_t(painted));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().at(0).toBool());
    EXPECT_TRUE(library->button("protect_button")->isChecked());
}

TEST_F(LibraryWindowTest, RecallingASceneSendsTheRecallFunction)
{
    fill(internal, 0, 3, "S");
    api->sessionOptions().setValue(kSessionRecallConfirmation, 0);
    ASSERT_TRUE(focus(internal));
    const size_t before = console().libraryFunctions().size();
    select(internal, 2, 1);
    library->button("recall_button")->click();
    const auto recalls = [&] {
        std::vector<NS_Sysex::LibraryFunction> found;
        const std::vector<NS_Sysex::LibraryFunction> all = console().libraryFunctions();
        for (size_t i = before; i < all.size(); ++i)
            if (all[i].code == NS_Sysex::kFunctionRecall)
                found.push_back(all[i]);
        return found;
    };
    ASSERT_TRUE(shows([&] { return !recalls().empty(); }));
    const std::vector<NS_Sysex::LibraryFunction> received = recalls();
    const bool sceneThree = received.size() == 1 && received[0].library == kLibraryScene
        && received[0].wireItem == NS_Sysex::libraryItemToWire(kLibraryScene, 3);
    EXPECT_TRUE(sceneThree);
}

TEST_F(LibraryWindowTest, OnlyAFourUnitEffectOverAOneUnitEffectInUnitZeroAsksForTheUnits)
{
    showTab(7);
    const auto loadInUnit = [&](int unit, int type) {
        console().setValueAtConsole(kEffect, kEffectType, uint32_t(unit), type);
        return shows([&] { return api->getValue(kEffect, kEffectType, unit) == type; });
    };
    constexpr int kFourUnits = 43;
    constexpr int kOneUnit = 1;
    api->setEffectUnitOverride(0);
    ASSERT_TRUE(loadInUnit(0, kFourUnits));
    select(file, 0, 1);
    file->storeEntries();
    ASSERT_TRUE(loadInUnit(0, kOneUnit));
    select(file, 1, 1);
    file->storeEntries();
    ASSERT_EQ(file->rowState(0), kRowHasData);
    ASSERT_EQ(file->rowState(1), kRowHasData);

    struct Case
    {
        int unit;
        int inUnit0;
        int row;
        bool asks;
    };
    const Case cases[] = {
        {0, kOneUnit, 1, false},   {1, kOneUnit, 0, false}, {2, kOneUnit, 0, false}, {3, kOneUnit, 0, false},
        {0, kFourUnits, 0, false}, {0, kOneUnit, 5, false}, {0, kOneUnit, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit * 100 + c.row);
        ASSERT_TRUE(loadInUnit(0, c.inUnit0));
        api->setEffectUnitOverride(c.unit);
        boxes.asked.clear();
        boxes.setNextAnswer(QMessageBox::No);
        const bool goOn = library->filePanel()->confirmEffectSacrifice(c.row);
        EXPECT_EQ(goOn, !c.asks);
        if (c.asks)
            EXPECT_EQ(texts(), QStringList{QStringLiteral("Sacrifice Effect 2,3,4.?")});
        else
            EXPECT_TRUE(boxes.asked.empty());
    }
    api->setEffectUnitOverride(-1);
}

TEST_F(LibraryWindowTest, PanesPaintTheirFrameAndFollowTheirParentWhenAnchored)
{
    QWidget parent;
    parent.resize(500, 400);
    CLibraryPanel pane(&parent, "pane");
    pane.setGeometry(10, 10, 390, 300);
    parent.show();
    int pressed = 0;
    QObject::connect(&pane, &CLibraryPanel::mousePressed, [&] { ++pressed; });
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton})
        gestures::press(&pane, QPoint(200, 5), button);
    EXPECT_EQ(pressed, 1);

    const QImage plain = renderWidget(&pane);
    EXPECT_EQ(plain.pixelColor(100, 15), QColor(Qt::black));
    pane.setFileInfoShow(true);
    const QImage withBox = renderWidget(&pane);
    EXPECT_EQ(withBox.pixelColor(100, 15), QColor(Qt::white));
    EXPECT_EQ(withBox.pixelColor(5, 5), QColor(0x52, 0x4D, 0x4A));

    parent.resize(600, 500);
    EXPECT_EQ(pane.size(), QSize(390, 300));
    pane.setAnchorMarginRight(20);
    EXPECT_EQ(pane.size(), QSize(390, 300));
    pane.setAnchor(true);
    EXPECT_EQ(pane.size(), QSize(600 - 20 - 10, 500 - 10 - 10));
    parent.resize(700, 500);
    EXPECT_EQ(pane.width(), 700 - 20 - 10);
}

// A user's steps on the console pane with real clicks and the boxes shown (a click gives the focus
// as the window system does): a tab opens at its first rows whatever the last one was scrolled
// to; a row stored into stays the selection for RECALL, also while the second click on it has its
// title editor open (black on white), and for CLEAR after another window had the focus.
TEST_F(LibraryWindowTest, TabsOpenAtTheirFirstRowsAndTheStoredRowStaysSelected)
{
    api->setDialogRunner(&standardDialogRunner());
    library->parentWidget()->resize(900, 420);
    QCoreApplication::processEvents();
    showTab(3);
    internal->verticalScrollBar()->setValue(40);
    file->verticalScrollBar()->setValue(50);
    select(internal, 45, 1);
    showTab(2);
    EXPECT_EQ(internal->verticalScrollBar()->value(), 0);
    EXPECT_EQ(file->verticalScrollBar()->value(), 0);
    EXPECT_EQ(internal->selectedRows(), QList<int>{0});
    ASSERT_EQ(internal->entryTitle(0).trimmed(), QStringLiteral("Gate"));

    library->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(library->window()));
    const int row = 5;
    ASSERT_EQ(internal->rowState(row), kRowEmpty);
    clickRow(internal, row);
    ASSERT_TRUE(internal->hasFocus());
    EXPECT_EQ(clickKey("store_button", QStringLiteral("Yes")), QStringList{QStringLiteral("Storing. - Are you sure ?")});
    ASSERT_EQ(internal->rowState(row), kRowHasData);
    EXPECT_EQ(internal->selectedRows(), QList<int>{row});
    EXPECT_EQ(clickKey("recall_button", QStringLiteral("OK")), QStringList{}) << "the stored row is still selected";

    // The second click on the selected row opens its title editor, legible on its white.
    clickRow(internal, row);
    CLibTitleEdit* editor = internal->titleEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(editor->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(clickKey("recall_button", QStringLiteral("OK")), QStringList{}) << "the edited row is the selection";
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(internal->hasFocus());

    // Another window of the workspace takes the focus; the row is still the one CLEAR clears.
    auto* other = new QLineEdit;
    std::unique_ptr<QMdiSubWindow> otherWindow(workspace.addSubWindow(other));
    otherWindow->show();
    workspace.setActiveSubWindow(otherWindow.get());
    other->setFocus();
    ASSERT_TRUE(waitFor([&] {
        QCoreApplication::processEvents();
        return other->hasFocus();
    }));
    EXPECT_EQ(clickKey("clear_button", QStringLiteral("OK")), QStringList{}) << "the row left selected is cleared";
    EXPECT_EQ(internal->rowState(row), kRowEmpty);
    EXPECT_TRUE(internal->hasFocus());
}

// The selected row of the focused pane shows its title cell in the list's two colours swapped, every
// pixel a blend of the two (no coloured fringes round the letters); the keys of the right-hand
// column keep their size and their places in the panel's recesses on every tab.
TEST_F(LibraryWindowTest, TheSelectedRowAndTheKeysAreDrawnInTheirColoursAndPlaces)
{
    showTab(2);
    ASSERT_TRUE(focus(internal));
    select(internal, 0, 1);
    ASSERT_TRUE(focus(internal));
    const QImage shown = internal->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor text = internal->palette().color(QPalette::Text);
    const QColor base = internal->palette().color(QPalette::Base);
    const int top = internal->rowTop(0) - internal->viewport()->y();
    int offLine = 0;
    int textPixels = 0;
    for (int y = top + 2; y < top + internal->rowHeight() - 2; ++y) {
        for (int x = internal->indexWidth() + 2; x < CLibraryList::kMarkX; ++x) {
            const QColor c = shown.pixelColor(x, y);
            // Where the pixel lies between the two colours, by its green, and how far off that line.
            const double t = double(c.green() - base.green()) / double(text.green() - base.green());
            const auto along = [&](int from, int to) { return from + t * (to - from); };
            const double off = std::max({std::abs(c.red() - along(base.red(), text.red())),
                                         std::abs(c.blue() - along(base.blue(), text.blue()))});
            offLine += off > 12;
            textPixels += c != text;
        }
    }
    EXPECT_GT(textPixels, 20) << "the title is drawn";
    EXPECT_EQ(offLine, 0) << "pixels of neither colour nor a blend of them";
    saveGalleryImage(QStringLiteral("library_selected_row"), shown);

    COnOffButton* store = library->button("store_button");
    COnOffButton* undo = library->button("undo_button");
    QCoreApplication::processEvents();
    const QRect storeAt = store->geometry();
    const QRect undoAt = undo->geometry();
    // Each fills the white inside of its recess.
    const int panelWidth = library->width();
    EXPECT_EQ(storeAt, CDecorationPanel::recessSwitchRect(panelWidth, 83));
    EXPECT_EQ(undoAt, CDecorationPanel::recessSwitchRect(panelWidth, 223));
    const QImage panel = renderWidget(library).convertToFormat(QImage::Format_RGB32);
    const std::pair<const char*, int> recesses[] = {
        {"store_button", 83}, {"recall_button", 115}, {"clear_button", 190}, {"undo_button", 223}};
    for (const auto& [name, row] : recesses) {
        SCOPED_TRACE(name);
        // The recess's white inside shows the key's face and nothing else.
        const QImage face = library->button(name)->offState().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(panel.copy(CDecorationPanel::recessSwitchRect(panelWidth, row)), face);
    }
    for (const int tab : {7, 0, 8}) {
        SCOPED_TRACE(tab);
        showTab(tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(store->geometry(), storeAt) << store->geometry().y() << " " << storeAt.y();
        EXPECT_EQ(undo->geometry(), undoAt) << undo->geometry().y() << " " << undoAt.y();
    }
}

// PROTECT stands inside the key column, where its recesses stand: the column's black border
// on its left runs past it unbroken.
TEST_F(LibraryWindowTest, ProtectStandsInsideTheKeyColumnsBorder)
{
    COnOffButton* protect = library->button("protect_button");
    for (const int tab : {0, 8}) {
        SCOPED_TRACE(tab);
        showTab(tab);
        ASSERT_TRUE(focus(internal));
        QCoreApplication::processEvents();
        ASSERT_TRUE(protect->isVisible());
        const int panelWidth = library->width();
        const QRect at = protect->geometry();
        EXPECT_GE(at.left(), panelWidth - CDecorationPanel::kArea2Width + 2);
        EXPECT_LE(at.right(), panelWidth - 2);
        const QImage panel = renderWidget(library).convertToFormat(QImage::Format_RGB32);
        const int border = panelWidth - CDecorationPanel::kArea2Width - 1;
        for (int y = at.top(); y <= at.bottom(); ++y)
            EXPECT_EQ(panel.pixelColor(border, y), QColor(Qt::black)) << y;
    }
}

TEST_F(LibraryWindowTest, TheWindowsTabsGoToTheGallery)
{
    fill(file, 0, 4, "FILE SCENE ");
    fill(internal, 0, 4, "CONSOLE ");
    documents.fileAnswers.push_back({path("gallery.K9M"), {}});
    ASSERT_EQ(file->saveFile(), S_OK);
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("library_window_scene"), renderWidget(library)).isEmpty());
    showTab(7);
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("library_window_effect"), renderWidget(library)).isEmpty());
    // Every tab, its label whole in the tab strip.
    for (int tab = 0; tab < int(Library::kTabs.size()); ++tab) {
        showTab(tab);
        EXPECT_FALSE(
            saveGalleryImage(QStringLiteral("library_tab_%1").arg(tab), renderWidget(library)).isEmpty());
    }
}

// The effect unit box looks like a field but only shows the unit: resting the pointer on it says
// where the unit is chosen.
TEST_F(LibraryWindowTest, TheEffectUnitBoxSaysWhereTheUnitIsChosen)
{
    showTab(7);
    auto* unit = library->findChild<QLabel*>(QStringLiteral("textLabel_ch"));
    ASSERT_TRUE(unit && unit->isVisible());
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), unit->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(unit, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QLatin1String("EFFECT 1-4 keys in the Effect Editor"))) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

TEST_F(LibraryWindowTest, RecallOfAFourUnitEffectOverAOneUnitEffectAsksBeforeSacrificingUnits)
{
    joinCompressorEditors(*shell);
    api->sessionOptions().setValue(kSessionStoreConfirmation, 0);
    api->sessionOptions().setValue(kSessionRecallConfirmation, 0);
    showTab(7);
    const auto loadInUnit0 = [&](int type) {
        console().setValueAtConsole(kEffect, kEffectType, 0, type);
        return shows([&] { return api->getValue(kEffect, kEffectType, 0) == type; });
    };
    // User entries beyond the console's read-only presets.
    constexpr int kFourUnitRow = 70;
    constexpr int kLorkanRow = 71;
    api->setEffectUnitOverride(0);
    ASSERT_TRUE(focus(internal));
    ASSERT_TRUE(loadInUnit0(43));
    select(internal, kFourUnitRow, 1);
    press("store_button");
    ASSERT_TRUE(loadInUnit0(Lorkan::kOwnEffectType));
    select(internal, kLorkanRow, 1);
    press("store_button");
    ASSERT_EQ(internal->rowState(kFourUnitRow), kRowHasData);
    ASSERT_EQ(internal->rowState(kLorkanRow), kRowHasData);

    ASSERT_TRUE(loadInUnit0(1));
    const size_t before = console().libraryFunctions().size();
    select(internal, kFourUnitRow, 1);
    boxes.asked.clear();
    boxes.setNextAnswer(QMessageBox::No);
    press("recall_button");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Sacrifice Effect 2,3,4.?")});
    ASSERT_FALSE(boxes.asked.empty());
    EXPECT_EQ(boxes.asked.front().defaultButton, QMessageBox::No);
    EXPECT_EQ(api->getValue(kEffect, kEffectType, 0), 1);

    boxes.asked.clear();
    boxes.setNextAnswer(QMessageBox::Yes);
    press("recall_button");
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Sacrifice Effect 2,3,4.?")});
    // One recall reaches the console: the one answered Yes.
    ASSERT_TRUE(shows([&] { return !functionsSince(before, NS_Sysex::kFunctionRecall).empty(); }));
    const std::vector<NS_Sysex::LibraryFunction> recalls = functionsSince(before, NS_Sysex::kFunctionRecall);
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_EQ(recalls[0].library, kLibraryEffect);
    EXPECT_EQ(api->getValue(kEffect, kEffectType, 0), 43);

    // A one-unit add-on effect asks nothing and opens its editor for the unit.
    ASSERT_TRUE(loadInUnit0(1));
    select(internal, kLorkanRow, 1);
    boxes.asked.clear();
    press("recall_button");
    EXPECT_TRUE(boxes.asked.empty());
    Lorkan* lorkan = nullptr;
    EXPECT_TRUE(shows([&] {
        const QList<QWidget*> open = shell->secondaryWindows();
        lorkan = open.size() == 1 ? qobject_cast<Lorkan*>(open.front()) : nullptr;
        return lorkan != nullptr;
    }));
    ASSERT_NE(lorkan, nullptr);
    EXPECT_EQ(lorkan->property("effectUnitId"), QVariant(0));
    EXPECT_TRUE(shows([&] { return console().value(kEffect, kEffectType, 0) == uint32_t(Lorkan::kOwnEffectType); }));
    api->setEffectUnitOverride(-1);
}

TEST_F(LibraryWindowTest, OnlineAutomixStoreNeedsOneRowAndUndoFollowsThePaneChangedLast)
{
    api->sessionOptions().setValue(kSessionStoreConfirmation, 0);
    ASSERT_TRUE(heartbeatArrives());
    showTab(8);
    ASSERT_TRUE(focus(internal));
    select(internal, 0, 2);
    boxes.asked.clear();
    press("store_button");
    EXPECT_EQ(texts(), QStringList{QString::fromLatin1(kSingleSelectionText)});

    // Scenes: the console's row first, then a row of the file; UNDO takes back the file's.
    showTab(0);
    ASSERT_TRUE(focus(internal));
    select(internal, 3, 1);
    press("store_button");
    ASSERT_EQ(internal->rowState(3), kRowHasData);
    ASSERT_TRUE(focus(file));
    select(file, 2, 1);
    press("store_button");
    ASSERT_EQ(file->rowState(2), kRowHasData);
    press("undo_button");
    EXPECT_EQ(file->rowState(2), kRowEmpty);
    EXPECT_EQ(internal->rowState(3), kRowHasData);
    press("undo_button");
    EXPECT_EQ(file->rowState(2), kRowHasData);
    EXPECT_EQ(internal->rowState(3), kRowHasData);
}

// The console stores its current automix itself, so the take it holds decides: with nothing
// recorded there STORE on the console's pane says so at once, asks nothing and sends nothing; a
// take recorded at the console after the receive is stored. The file's pane keeps its own route.
// A protected row says it is protected before anything is said of the take.
TEST_F(LibraryWindowTest, AnAutomixStoreFollowsTheTakeTheConsoleHolds)
{
    // The console's list starts at entry 1.
    constexpr int kProtectedSlot = 5;
    constexpr int kProtectedRow = kProtectedSlot - 1;
    api->sessionOptions().setValue(kSessionStoreConfirmation, 0);
    ASSERT_TRUE(heartbeatArrives());
    // A take in the editor's library, for a row that can be protected.
    {
        std::lock_guard lock(*api);
        const std::vector<uint8_t> take = noisyAutomixTake(3072, 5);
        ASSERT_EQ(api->automix()->putItem(kProtectedSlot, take.data(), uint32_t(take.size()), false, true), kStatusOk);
    }
    showTab(8);
    const QStringList noData{QString::fromLatin1(kLibraryMessages[kMsgNothingToStore])};
    const auto storeInto = [&](CLibraryList* pane, int row = 2) {
        EXPECT_TRUE(focus(pane));
        select(pane, row, 1);
        boxes.asked.clear();
        press("store_button");
        QCoreApplication::processEvents();
    };
    {
        // The row's protection refuses the store before the take is looked at.
        SCOPED_TRACE("a protected row with nothing recorded at the console");
        EXPECT_TRUE(focus(internal));
        select(internal, kProtectedRow, 1);
        press("protect_button");
        ASSERT_EQ(internal->rowState(kProtectedRow), kRowProtected);
        const size_t protectedAt = console().libraryFunctions().size();
        storeInto(internal, kProtectedRow);
        EXPECT_EQ(texts(), QStringList{QString::fromLatin1(kLibraryMessages[kMsgProtected])});
        EXPECT_EQ(console().libraryFunctions().size(), protectedAt);
    }
    const size_t before = console().libraryFunctions().size();
    {
        SCOPED_TRACE("nothing recorded at the console");
        storeInto(internal);
        EXPECT_EQ(texts(), noData);
        EXPECT_EQ(console().libraryFunctions().size(), before);
    }
    {
        SCOPED_TRACE("the file's pane with nothing in the editor's take");
        storeInto(file);
        EXPECT_EQ(texts(), noData);
        EXPECT_EQ(file->rowState(2), kRowEmpty);
        EXPECT_EQ(console().libraryFunctions().size(), before);
    }
    {
        SCOPED_TRACE("a take recorded at the console after the receive");
        ASSERT_EQ(console().setValueAtConsole(kAutomixInfo, AutomixInfoParam::kAutomixCurrentSize, 0, 4096),
                  kStatusOk);
        ASSERT_TRUE(shows([&] { return api->getValue(kAutomixInfo, AutomixInfoParam::kAutomixCurrentSize, 0) > 0; }));
        storeInto(internal);
        EXPECT_EQ(texts(), QStringList{});
        ASSERT_TRUE(shows([&] { return console().libraryFunctions().size() > before; }));
        const NS_Sysex::LibraryFunction sent = console().libraryFunctions().back();
        EXPECT_EQ(sent.code, NS_Sysex::kFunctionStore);
        EXPECT_EQ(sent.library, int(kLibraryAutomix));
        EXPECT_EQ(NS_Sysex::libraryItemFromWire(kLibraryAutomix, sent.wireItem), 3);
    }
}

// A file that is no library file is refused as what it is: the editor's own session and console
// files and a host's project say where they open, anything else is no document of the model.
TEST_F(LibraryWindowTest, AFileOfAnotherKindIsRefusedAsWhatItIsAndWhereItOpens)
{
    const auto documentOf = [this](int kind) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        EXPECT_EQ(api->writeDocument(out, kind), S_OK);
        return bytes;
    };
    const QByteArray session = documentOf(TMemAPIBasic::kDocumentEditorFile);
    struct Case
    {
        const char* what;
        const char* name;
        QByteArray content;
        const char* says;
    };
    const Case kCases[] = {
        {"a text", "notes.txt", QByteArrayLiteral("not a library file"), "the file is not a KR7310 document"},
        {"a session", "show.QZE", session, "the file is a session of this editor; open it with File > Open Session"},
        {"a console file", "show.K7X", documentOf(TMemAPIBasic::kDocumentConsoleFile),
         "the file is a console file of this editor; open it with File > Open Session"},
        {"a host's project", "show.krproj",
         QByteArrayLiteral("KRHPROJ1{5D0C7A8E-2F41-4A57-9C1B-7E3F10A2B6D4}") + session,
         "the file is a project of the host program; open it with the host's Project > Open Project"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QFile written(path(c.name));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        ASSERT_EQ(written.write(c.content), c.content.size());
        written.close();
        documents.fileAnswers.push_back({path(c.name), {}});
        file->openFile();
        ASSERT_EQ(documents.shown.back().kind, QStringLiteral("error"));
        EXPECT_EQ(documents.shown.back().caption, QStringLiteral("KR7310 - Scene"));
        EXPECT_EQ(documents.shown.back().text,
                  QStringLiteral("Could not read '%1': %2.").arg(path(c.name), QLatin1String(c.says)));
    }

    // The other way round: a library file or a host's project opened with File > Open Session.
    documents.fileAnswers.push_back({path("scenes.K9M"), {}});
    ASSERT_EQ(file->saveFile(), S_OK);
    api->setDocumentDialogs(&documents);
    const struct
    {
        const char* name;
        const char* says;
    } kSessionCases[] = {
        {"scenes.K9M", "the file is a library file of this editor; open it in the Library window"},
        {"show.krproj", "the file is a project of the host program; open it with the host's Project > Open Project"},
    };
    for (const auto& c : kSessionCases) {
        SCOPED_TRACE(c.name);
        documents.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        documents.fileAnswers.push_back({path(c.name), {}});
        EXPECT_TRUE(FAILED(api->load(nullptr, 0)));
        ASSERT_EQ(documents.shown.back().kind, QStringLiteral("error"));
        EXPECT_EQ(documents.shown.back().text,
                  QStringLiteral("Could not read '%1': %2.").arg(path(c.name), QLatin1String(c.says)));
    }
    api->setDocumentDialogs(nullptr);
}

TEST_F(LibraryWindowTest, ASessionSavedOnTheGateTabReopensTheWindowOnTheGateTab)
{
    TEditorMenus menus(*api, *shell);
    ASSERT_EQ(shell->editor_GateLibrary(), library);
    // The session's window-state block, written and read back as a session file carries it.
    api->uiState().capture();
    QByteArray block;
    {
        QDataStream out(&block, QIODevice::WriteOnly);
        pinSessionStreamVersion(out);
        api->uiState().write(out);
    }
    showTab(0);
    api->uiState().reset();
    QList<QVariant> records;
    {
        QDataStream in(block);
        pinSessionStreamVersion(in);
        ASSERT_TRUE(TEditorUIState::parse(in, records));
    }
    api->uiState().setRecords(records);

    QPointer<Library> before = library;
    ASSERT_TRUE(api->uiState().loadPending());
    Library* reopened = nullptr;
    EXPECT_TRUE(shows([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* window : shell->primaryWindows())
            if (auto* found = qobject_cast<Library*>(window); found && found != before)
                reopened = found;
        return before.isNull() && reopened != nullptr;
    }));
    ASSERT_NE(reopened, nullptr);
    library = reopened;
    file = library->filePanel()->list();
    internal = library->internalPanel()->list();
    file->setDocumentDialogs(&documents);
    EXPECT_EQ(library->currentTab(), 2);
    EXPECT_EQ(library->tabWidget()->currentIndex(), 2);
    EXPECT_EQ(internal->libraryKind(), kLibraryGate);
}

} // namespace
