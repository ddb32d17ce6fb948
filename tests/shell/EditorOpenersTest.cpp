// The dispatchers above the opener slots: the editor of a unit's effect, and the window of a
// saved type and geometry.

#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"
#include "shell/EditorRegistry.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/Gallery.h"

#include <QPointer>
#include <QRect>

#include <thread>
#include <vector>

namespace {

// Drives the effect editor requests from the console's side: the helpers feed the model, a test
// asks the shell for an editor, and lockedWindow reads back what opened. The effect type held by
// the unit decides which editor comes, so loadEffect has to run before the request.
class EffectEditorDispatch : public ShellFixture
{
protected:
    // The console reports the effect now loaded in a unit.
    void loadEffect(int unit, int effectType) { fromConsole("kEffect", "kEffectType", unit, effectType); }
    // The last two arguments are an index and a value. Here the unit is the value at index 0,
    // whereas loadEffect passes the unit as the index, so the two calls must not be made alike.
    void selectUnit(int unit) { fromConsole("kBackupKeySelect", "kKeySelectEffUnit", 0, unit); }
    // A library function message of the console, taken in on a thread of its own as the host's
    // MIDI thread delivers it.
    void receiveOnMidiThread(const NS_Sysex::LibraryFunction& function)
    {
        // buildLibraryFunction writes through a raw pointer, so the vector needs its full capacity
        // beforehand. It is then cut to the returned length, which makes size() the number of
        // bytes that receive must report as taken.
        std::vector<uint8_t> message(NS_Sysex::kSysexShortCapacity);
        message.resize(size_t(NS_Sysex::buildLibraryFunction(message.data(), 0, function)));
        int taken = 0;
        // The thread is joined at once, so taken can be read without a race and the message has
        // been handled when the helper returns. Work that was posted to the GUI thread is still
        // waiting at that point.
        std::thread midi([&] { taken = api->receive(int(message.size()), message.data()); });
        midi.join();
        EXPECT_EQ(taken, int(message.size()));
    }
    // The only window of the secondary list, as class T, or null.
    template <class T>
    T* lockedWindow() const
    {
        const QList<QWidget*> windows = shell->secondaryWindows();
        // Null covers three cases: no window, more than one, or one of another class. A result
        // that is not null therefore also proves that nothing else opened beside it.
        return windows.size() == 1 ? dynamic_cast<T*>(windows.front()) : nullptr;
    }
};

TEST_F(EffectEditorDispatch, RecalledAddOnEffectOpensItsEditorBoundToTheUnit)
{
    loadEffect(0, 63); // the placement rule admits it in unit 0 only
    ASSERT_EQ(api->getValue(kEffect, kEffectType, 0), 63);
    shell->openEffectEditor(true, 0);
    auto* editor = lockedWindow<CTestAddOnEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("KR7310;31"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Vorbeil [Unit 1] [Locked]"));
    // The property holds the unit's index, 0, while the caption counts from one and says Unit 1.
    EXPECT_EQ(editor->property("effectUnitId").toInt(), 0);
    EXPECT_EQ(editor->effectChangedCalls, 1);

    shell->openEffectEditor(true, 0); // raised, and told to look at its effect again
    EXPECT_EQ(lockedWindow<CTestAddOnEditor>(), editor);
    EXPECT_EQ(editor->effectChangedCalls, 2);
}

TEST_F(EffectEditorDispatch, EffectsWithoutAnAddOnEditorOpenTheGenericEditorUnlessOnlyDedicatedOnesMay)
{
    struct Case
    {
        const char* what;
        int effectType;
        bool specialOnly;
        bool genericOpens;
    };
    // Types 1 and 61 each run with both values of specialOnly, so the flag alone explains the
    // difference: with true nothing opens, with false the generic editor does.
    const Case cases[] = {
        {"a built-in effect after a recall", 1, true, false},
        {"type 61 after a recall", 61, true, false},
        {"a built-in effect from the unit menu", 1, false, true},
        {"type 61 from the unit menu", 61, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadEffect(1, c.effectType);
        shell->openEffectEditor(c.specialOnly, 1);
        auto* generic = lockedWindow<CTestGenericEditor>();
        EXPECT_EQ(generic != nullptr, c.genericOpens);
        if (generic) {
            EXPECT_TRUE(generic->slave);
            EXPECT_EQ(generic->unit, 1);
        }
        // The count is checked as well, because lockedWindow also returns null for a window of the
        // wrong class or for two windows.
        EXPECT_EQ(secondaryCount(), c.genericOpens ? 1 : 0);
        // Each case counts from empty lists, so the window of one case has to go before the next
        // one opens.
        shell->closeAllWindows();
    }
}

TEST_F(EffectEditorDispatch, UnitsAreTheSelectedOneBelowZeroAndClampedToTheLast)
{
    // Unit 2 is selected rather than 0, so that a request for -1 which fell back to the first unit
    // would fail the test.
    selectUnit(2);
    shell->openEffectEditor(false, -1);
    auto* generic = lockedWindow<CTestGenericEditor>();
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->unit, 2);
    shell->closeAllWindows();

    // A unit past the end is clamped and not refused: 9 becomes 3, the index of the last of the
    // four units.
    shell->openEffectEditor(false, 9);
    generic = lockedWindow<CTestGenericEditor>();
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->unit, 3);
    shell->closeAllWindows();

    shell->editor_open_unit6(); // menu item 6 is unit 4 (index 3)
    generic = lockedWindow<CTestGenericEditor>();
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->unit, 3);
}

TEST_F(EffectEditorDispatch, AnEffectRecalledOnTheConsoleOpensItsDedicatedEditorFromTheMidiThread)
{
    constexpr int kUserItem = 100;
    // The message carries the item in its wire form, so user item 100 is converted first. The
    // second half of the test uses the neighbouring item by adding 1 to the wire value.
    const int wireItem = NS_Sysex::libraryItemToWire(kLibraryEffect, kUserItem);
    loadEffect(0, 63);
    receiveOnMidiThread({NS_Sysex::kFunctionStore, kLibraryEffect, wireItem, 0});
    // After effect 63 has been stored, the unit is set to 1, so the recall has a real change to
    // make. The count below also shows that storing opened no editor.
    loadEffect(0, 1);
    ASSERT_EQ(secondaryCount(), 0);

    receiveOnMidiThread({NS_Sysex::kFunctionRecall, kLibraryEffect, wireItem, 0});
    // The recall changes the model already on the MIDI thread, while the window has to wait for
    // the event loop. Between the two, the unit holds effect 63 with no editor open.
    ASSERT_EQ(api->getValue(kEffect, kEffectType, 0), 63);
    EXPECT_EQ(secondaryCount(), 0); // the MIDI thread only posts the request
    QCoreApplication::processEvents();
    auto* editor = lockedWindow<CTestAddOnEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Vorbeil [Unit 1] [Locked]"));
    EXPECT_EQ(editor->effectChangedCalls, 1);

    // A recalled built-in effect opens nothing more.
    loadEffect(0, 1);
    receiveOnMidiThread({NS_Sysex::kFunctionStore, kLibraryEffect, wireItem + 1, 0});
    receiveOnMidiThread({NS_Sysex::kFunctionRecall, kLibraryEffect, wireItem + 1, 0});
    QCoreApplication::processEvents();
    // Comparing the whole list shows two things at once: the recall of effect 1 added no window,
    // and the editor opened earlier stays although its unit now holds another effect.
    EXPECT_EQ(shell->secondaryWindows(), QList<QWidget*>{editor});
}

TEST_F(EffectEditorDispatch, AnotherThreadsRequestRunsOnTheGuiThread)
{
    loadEffect(0, 63);
    std::thread midi([&] { shell->openEffectEditor(true, 0); });
    midi.join();
    EXPECT_EQ(secondaryCount(), 0); // posted, not yet run
    // Widgets may be created only on the GUI thread, so the request made by the other thread is
    // carried out in this pass of the event loop.
    QCoreApplication::processEvents();
    EXPECT_NE(lockedWindow<CTestAddOnEditor>(), nullptr);
}

TEST_F(EffectEditorDispatch, TheMemoryApiOpensTheEditorThroughItsShell)
{
    ASSERT_EQ(api->editorShell(), shell.get());
    loadEffect(0, 62); // an add-on effect whose class has not joined: nothing opens
    api->editorShell()->openEffectEditor(true, 0);
    EXPECT_EQ(secondaryCount(), 0);
    loadEffect(0, 63);
    api->editorShell()->openEffectEditor(true, 0);
    EXPECT_EQ(secondaryCount(), 1);
}

using WindowRestore = ShellFixture;

TEST_F(WindowRestore, SavedWindowsReopenAtTheirGeometry)
{
    // The corners of a QRect are inclusive, hence the -1: x runs from 30 to 429, which is 400
    // wide, and y from 40 to 289, which is 250 high.
    const QRect geometry(QPoint(30, 40), QPoint(30 + 400 - 1, 40 + 250 - 1));
    struct Case
    {
        const char* what;
        int type;
        int id;
        bool opens;
        bool locked;
        bool keepsOwnSize;
    };
    // In these cases an id of -1 asks for the primary window, and an id of 0 or more for a locked
    // view of that channel, layer or unit. Type numbers without a window give null, inside the
    // table as well as beyond it.
    const Case cases[] = {
        {"the patch editor", kWindowPatch, -1, true, false, false},
        {"the primary selected channel keeps its size", kWindowSelectedChannel, -1, true, false, true},
        {"a locked selected channel", kWindowSelectedChannel, 12, true, true, true},
        {"the primary mixer", kWindowMixerLayer, -1, true, false, false},
        {"a mixer view of layer 4", kWindowMixerLayer, 4, true, true, false},
        {"an add-on editor of unit 2", kWindowVorbeil, 2, true, true, false},
        {"a locked generic editor, unit clamped", kWindowGenericEditor, 7, true, true, false},
        {"a library", kWindowEqLibrary, -1, true, false, false},
        {"type 28 names no window", 28, -1, false, false, false},
        {"type 21 names no window", 21, -1, false, false, false},
        {"a type beyond the table", 99, -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* window = shell->openWindowByType(c.type, &geometry, c.id);
        EXPECT_EQ(window != nullptr, c.opens);
        if (window) {
            QWidget* frame = editorFrame(window);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->pos(), geometry.topLeft());
            // The comparison works in both directions: the selected channel window must not end up
            // at 400 by 250, and the others must. The position is taken over in both cases.
            EXPECT_EQ(frame->size() == geometry.size(), !c.keepsOwnSize);
            EXPECT_EQ(shell->secondaryWindows().contains(window), c.locked);
        }
        shell->closeAllWindows();
    }
}

TEST_F(WindowRestore, ARestoredLayoutRendersIntoTheGallery)
{
    struct Entry
    {
        int type;
        QRect geometry;
        int id;
    };
    // The four rectangles do not overlap, so each window is visible in the picture. The two
    // entries with id -1 make up the primary count of 2, and those with ids 12 and 2 the secondary
    // count.
    const Entry layout[] = {
        {kWindowMixerLayer, QRect(0, 0, 520, 300), -1},
        {kWindowSelectedChannel, QRect(530, 0, 200, 200), 12},
        {kWindowVorbeil, QRect(0, 310, 300, 200), 2},
        {kWindowPatch, QRect(310, 310, 300, 200), -1},
    };
    for (const Entry& e : layout)
        ASSERT_NE(shell->openWindowByType(e.type, &e.geometry, e.id), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(primaryCount(), 2);
    EXPECT_EQ(secondaryCount(), 2);
    EXPECT_FALSE(saveGalleryImage(QStringLiteral("shell/workspace-restored"), renderWidget(&host)).isEmpty());
}

TEST_F(WindowRestore, TheDockedStereoWindowKeepsItsDockGeometry)
{
    const QRect geometry(5, 5, 300, 300);
    QWidget* stereo = shell->openWindowByType(kWindowStereo, &geometry, -1);
    ASSERT_NE(stereo, nullptr);
    // The parent here is the dock, which the main window's layout places, so the saved rectangle
    // does not apply. The request still succeeds and returns the window.
    EXPECT_NE(stereo->parentWidget()->geometry(), geometry);
}

TEST_F(WindowRestore, MixerViewWithoutALayerTakesTheConsolesCurrentLayer)
{
    fromConsole("kBackupKeySelect", "kKeySelectLayer", 0, 5);
    // The view takes its layer when it is opened, so the console's selection has to arrive before
    // this call.
    auto* view = dynamic_cast<CTestMixerWindow*>(shell->editor_mixer_additionalView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->layer, 5);
    fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, 33);
    auto* channel = dynamic_cast<CTestSelectedChannel*>(shell->editor_selectedChannel_additionalView());
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->attachedChannel(), 33);
}

} // namespace
