// The add-on editor frame in the running editor: opened through the shell's Effect menu and
// opener on a memory API with its real stores, it takes its unit, dims while the unit's effect is
// not in use, closes when another effect type is loaded, and brings work from other threads back
// to the GUI thread as one check per call.

#include "tests/editors/addon/FrameTestEditor.h"
#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ShellRig.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/DisabledOverlay.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"
#include "shell/TEditorMenus.h"

#include <QColor>
#include <QImage>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// Units count from zero here and from one in what the user sees: unit 2 is "3 - " in the menu and
// "[Unit 3]" in the title.
constexpr int kUnit = 2;
constexpr int kOtherAddOnType = 54;

// Each test runs on freshly built stores: units 0 to 3 hold the test editor's own effect type and
// are in use. Tests write cells through editorSets(), open an editor through the menu or the
// shell's opener, then compare its counter of checks with an earlier reading, since opening
// already runs at least one.
class AddOnEditorFrameTest : public ::testing::Test, protected ShellRig
{
protected:
    AddOnEditorFrameTest()
    {
        // Ties the window class to the test editor before any menu item can be picked; both
        // pickEffectMenu() and open() rely on it to get a CFrameTestEditor.
        shell->setWindowClass(kWindowLorkan, &openAddOnEditorOf<CFrameTestEditor>);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
        for (int unit = 0; unit < 4; ++unit) {
            setEffect(unit, CFrameTestEditor::kOwnType);
            setInUse(unit, true);
        }
    }
    // The windows are closed and their deferred deletions run here, in the destructor's body,
    // while the ShellRig base with its memory API and shell still exists.
    ~AddOnEditorFrameTest() override
    {
        menus.reset();
        shell->closeAllWindows();
        deliverDeletes();
    }

    // A cell as another window of the editor writes it: stored and its observers told.
    void editorSets(int param, int unit, int value)
    {
        api->setValue(kEffect, param, unit, value, TMemAPIBasic::allCellFlags(), 1);
        // Runs what the write has queued, so that a caller can look at the editor straight after
        // setting a cell.
        QCoreApplication::processEvents();
    }
    void setEffect(int unit, int type)
    {
        editorSets(EffectParam::kEffectType, unit, type);
        // Only the low byte is compared, so a type passed here has to lie within 0 to 255. A
        // failure leaves this helper alone; the calling test goes on.
        ASSERT_EQ(api->getValue(kEffect, EffectParam::kEffectType, unit) & 0xFF, type);
    }
    void setInUse(int unit, bool inUse) { editorSets(EffectParam::kEffectUtility, unit, inUse ? 1 : 0); }

    CFrameTestEditor* open(int unit = kUnit)
    {
        // Null when no window came back or it is of another class, so tests assert the result
        // before using it.
        return dynamic_cast<CFrameTestEditor*>(shell->openAddOnEditor(kWindowLorkan, kOpenOrRaise, unit));
    }
    // The user picks the unit's item of the Effect Editor menu.
    void pickEffectMenu(int unit)
    {
        QAction* editors = menuItem(host.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Effect Editor"));
        ASSERT_NE(editors, nullptr);
        ASSERT_NE(editors->menu(), nullptr);
        // The menu is never popped up here, so its signal is sent by hand: whatever it does to its
        // items on showing is done before they are read.
        emit editors->menu()->aboutToShow();
        // The separator is part of the prefix, so that "1 - " does not also match an item starting
        // "10 - ".
        const QString prefix = QStringLiteral("%1 - ").arg(unit + 1);
        for (QAction* item : editors->menu()->actions()) {
            if (item->text().startsWith(prefix)) {
                item->trigger();
                QCoreApplication::processEvents();
                return;
            }
        }
        FAIL() << "no menu item for unit " << unit;
    }
    static QWidget* overlayOf(QWidget* editor)
    {
        return editor->findChild<QWidget*>(QLatin1String(kDisabledOverlayName));
    }
    static bool overlayShown(QWidget* editor)
    {
        QWidget* overlay = overlayOf(editor);
        // isHidden() tells the overlay's own state; isVisible() would also be false whenever a
        // parent window is not shown.
        return overlay && !overlay->isHidden();
    }
    static qint64 snapshotKey(QWidget* editor)
    {
        // A pixmap's cache key changes when it is replaced or painted on, so equal keys mean the
        // same snapshot. The overlay must exist already.
        return overlayOf(editor)->palette().brush(QPalette::Window).texture().cacheKey();
    }
    // Closed: the deletion the editor scheduled has run.
    static bool closes(const QPointer<CFrameTestEditor>& editor)
    {
        // Deferred deletions are not run by a plain processEvents() at this loop level, so they
        // are delivered explicitly on each try; the QPointer turns null by itself once the editor
        // is gone.
        return waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return editor.isNull();
        });
    }

    std::unique_ptr<TEditorMenus> menus;
};

TEST_F(AddOnEditorFrameTest, EffectMenuOpensTheEditorOfTheUnitOnceAndRaisesItAfterwards)
{
    pickEffectMenu(kUnit);
    const QList<QWidget*> windows = shell->secondaryWindows();
    ASSERT_EQ(windows.size(), 1);
    auto* editor = dynamic_cast<CFrameTestEditor*>(windows.front());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->property("effectUnitId"), QVariant(kUnit));
    EXPECT_EQ(editor->effectUnitId(), kUnit);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Brask41 [Unit 3] [Locked]"));
    EXPECT_EQ(editor->objectName(), QStringLiteral("KR7310;16"));
    EXPECT_EQ(editor->hookUps, 1);
    // The opener checks once it is shown (the notifiers' first reports came while it was not).
    const int opened = editor->checks;
    EXPECT_GE(opened, 1);
    EXPECT_TRUE(editor->lastInUse);
    EXPECT_FALSE(overlayShown(editor));
    // Equal minimum and maximum make the size fixed at 220 by 100.
    EXPECT_EQ(editor->minimumSize(), QSize(220, 100));
    EXPECT_EQ(editor->maximumSize(), QSize(220, 100));
    // The two notifiers of the unit's type and in-use flag.
    EXPECT_EQ(editor->findChildren<CSimpleNotifier*>().size(), 2);

    pickEffectMenu(kUnit);
    EXPECT_EQ(shell->secondaryWindows(), QList<QWidget*>{editor});
    EXPECT_EQ(editor->checks, opened + 1); // raised and told to look at its unit again

    // Another unit has an editor of its own.
    pickEffectMenu(0);
    EXPECT_EQ(shell->secondaryWindows().size(), 2);
    saveGalleryImage(QStringLiteral("editors/addon/frame-in-use"), renderWidget(editor));
}

TEST_F(AddOnEditorFrameTest, PropertyAnswersTheUnitForExactlyItsName)
{
    CFrameTestEditor* editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->property("effectUnitId").typeId(), QMetaType::Int);
    // Property names are case sensitive, and an unknown one gives an invalid QVariant. Names other
    // than the unit's still reach the ordinary Qt properties, as objectName shows below.
    EXPECT_FALSE(editor->property("EffectUnitId").isValid());
    EXPECT_FALSE(editor->property("effectUnitID").isValid());
    EXPECT_EQ(editor->property("objectName").toString(), QStringLiteral("KR7310;16"));
}

TEST_F(AddOnEditorFrameTest, AnotherEffectTypeClosesTheEditorWhateverItsInUseFlag)
{
    struct Case
    {
        const char* what;
        bool inUse;
    };
    const Case cases[] = {{"in use", true}, {"dimmed", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before left the other type in the unit, so the editor's own type has to be put
        // back before opening again.
        setEffect(kUnit, CFrameTestEditor::kOwnType);
        setInUse(kUnit, c.inUse);
        QPointer<CFrameTestEditor> editor = open();
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(overlayShown(editor), !c.inUse);
        setEffect(kUnit, kOtherAddOnType);
        EXPECT_TRUE(closes(editor));
        EXPECT_TRUE(shell->secondaryWindows().isEmpty());
    }
}

TEST_F(AddOnEditorFrameTest, OpenedOnAUnitHoldingAnotherTypeItClosesAtOnceLeavingNoOverlay)
{
    setEffect(kUnit, kOtherAddOnType);
    setInUse(kUnit, false);
    QPointer<CFrameTestEditor> editor = open();
    ASSERT_FALSE(editor.isNull()); // shown first, then it sees the foreign type
    // The unit is out of use as well, yet nothing is dimmed: the foreign type decides before the
    // in-use flag is applied.
    EXPECT_EQ(overlayOf(editor), nullptr);
    EXPECT_TRUE(closes(editor));
    // The workspace's frame around the editor is an object of its own and has to go too, or an
    // empty frame would stay behind.
    EXPECT_TRUE(waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return area->subWindowList().isEmpty();
    }));
}

TEST_F(AddOnEditorFrameTest, NotInUseShowsOneDimmedSnapshotAndNothingIsReachable)
{
    CFrameTestEditor* editor = open();
    ASSERT_NE(editor, nullptr);
    const QImage live = renderWidget(editor);
    const QPoint onKey = editor->key->geometry().center();
    ASSERT_EQ(live.pixelColor(onKey), QColor(100, 0, 0));

    setInUse(kUnit, false);
    ASSERT_TRUE(overlayShown(editor));
    EXPECT_FALSE(editor->lastInUse);
    QWidget* overlay = overlayOf(editor);
    EXPECT_EQ(overlay->geometry(), editor->rect());
    // Direct children are enough, since hiding a widget takes everything inside it out of view.
    for (QWidget* child : editor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(child->isHidden(), child != overlay) << child->objectName().toStdString();
    EXPECT_EQ(editor->childAt(onKey), overlay);
    // The red with 0.85 of its saturation taken away and 0.65 of the way to full brightness:
    // saturation 255 - 216, value 100 + 100.
    const QColor dimmed = renderWidget(editor).pixelColor(onKey).toHsv();
    // The live red is hue 0, saturation 255, value 100. 0.85 of 255 is 216.75 and 0.65 of the
    // remaining 155 is 100.75, both cut to whole numbers; the tolerance of 1 absorbs rounding.
    EXPECT_NEAR(dimmed.hsvSaturation(), 39, 1);
    EXPECT_NEAR(dimmed.value(), 200, 1);
    EXPECT_EQ(dimmed.hsvHue(), 0);
    saveGalleryImage(QStringLiteral("editors/addon/frame-dimmed"), renderWidget(editor));

    // Three more checks follow with the unit still out of use. None may take a new picture, as the
    // children it would show are hidden by now.
    const qint64 snapshot = snapshotKey(editor);
    editor->effectChanged();
    setInUse(kUnit, false);
    editor->effectUtilityChanged(0);
    EXPECT_EQ(snapshotKey(editor), snapshot);

    setInUse(kUnit, true);
    EXPECT_FALSE(overlayShown(editor));
    EXPECT_TRUE(editor->lastInUse);
    EXPECT_TRUE(editor->sawOtherMeterShown); // every direct child came back, its own choice too
    EXPECT_TRUE(editor->otherMeter->isHidden()); // and it restored its choice
    EXPECT_FALSE(editor->key->isHidden());
    EXPECT_FALSE(editor->chosenMeter->isHidden());
    EXPECT_EQ(editor->childAt(onKey), editor->key);
}

TEST_F(AddOnEditorFrameTest, OpenedWhileNotInUseItIsDimmedAtOnce)
{
    setInUse(kUnit, false);
    pickEffectMenu(kUnit);
    ASSERT_EQ(shell->secondaryWindows().size(), 1);
    QWidget* editor = shell->secondaryWindows().front();
    EXPECT_TRUE(overlayShown(editor));
}

TEST_F(AddOnEditorFrameTest, TypeAndUtilitySlotsActAsEffectChangedWhateverTheArgument)
{
    CFrameTestEditor* editor = open();
    ASSERT_NE(editor, nullptr);
    // Neither the foreign type nor values out of range close or dim the editor, because the check
    // goes by the unit's stored cells, which still hold its own type and in use.
    const int arguments[] = {-1, 0, 1, CFrameTestEditor::kOwnType, kOtherAddOnType, 100000};
    for (const int argument : arguments) {
        SCOPED_TRACE(argument);
        int before = editor->checks;
        editor->effectTypeChanged(argument);
        // On the GUI thread the check runs inside the call, so the count is up without any event
        // being processed.
        EXPECT_EQ(editor->checks, before + 1);
        editor->effectUtilityChanged(argument);
        EXPECT_EQ(editor->checks, before + 2);
        EXPECT_FALSE(overlayShown(editor));
    }
}

TEST_F(AddOnEditorFrameTest, CallsFromAWorkerThreadEachBecomeOneCheckOnTheGuiThread)
{
    CFrameTestEditor* editor = open();
    ASSERT_NE(editor, nullptr);
    const int before = editor->checks;
    constexpr int kCalls = 200;
    std::thread worker([&] {
        for (int i = 0; i < kCalls; ++i)
            editor->effectChanged();
    });
    // Joining blocks the GUI thread, so no queued check can run before the next line, and the
    // plain counter is not read while the worker is busy.
    worker.join();
    EXPECT_EQ(editor->checks, before); // nothing ran on the worker
    // Calls are not merged: 200 of them add exactly 200 checks, and the extra round of events
    // below shows that no more follow.
    ASSERT_TRUE(waitFor([&] { return editor->checks == before + kCalls; }));
    EXPECT_EQ(editor->effectEvents.load(), kCalls);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->checks, before + kCalls);

    // The memory API's effectLoaded(), from another thread too, runs one check each.
    const int beforeLoaded = editor->checks;
    std::thread loader([&] {
        emit api->effectLoaded();
        emit api->effectLoaded();
    });
    loader.join();
    ASSERT_TRUE(waitFor([&] { return editor->checks == beforeLoaded + 2; }));
}

TEST_F(AddOnEditorFrameTest, EventOfItsTypeRunsTheCheckAndOtherEventsDoNot)
{
    CFrameTestEditor* editor = open();
    ASSERT_NE(editor, nullptr);
    const int before = editor->checks;
    QCoreApplication::postEvent(editor, new QEvent(CAddOnEditor::kEffectChangedEvent));
    QCoreApplication::postEvent(editor, new QEvent(QEvent::Type(QEvent::User + 501)));
    QCoreApplication::postEvent(editor, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(editor);
    EXPECT_EQ(editor->checks, before + 1);
    // Sent events stay with the caller and may live on the stack; the posted ones above are on the
    // heap because the queue deletes them.
    QEvent direct(CAddOnEditor::kEffectChangedEvent);
    EXPECT_TRUE(QCoreApplication::sendEvent(editor, &direct));
    EXPECT_EQ(editor->checks, before + 2);
}

TEST_F(AddOnEditorFrameTest, NothingHappensBeforeTheHookupOrWhileHidden)
{
    // Made by hand, outside the shell.
    auto editor = std::make_unique<CFrameTestEditor>(nullptr, nullptr, Qt::WindowFlags());
    EXPECT_EQ(editor->objectName(), QStringLiteral("FrameTestEditor"));
    EXPECT_TRUE(editor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(editor->font().family(), QStringLiteral("Halvex Dot Font 1"));
    EXPECT_EQ(editor->font().pointSize(), 8);
    editor->show();
    editor->effectChanged();
    EXPECT_EQ(editor->checks, 0);
    // A null memory API is accepted and hooks nothing up, so the next call still runs no check.
    editor->postInitialize(nullptr);
    editor->effectChanged();
    EXPECT_EQ(editor->checks, 0);
    EXPECT_EQ(editor->hookUps, 0);

    editor->hide();
    // The override has to be in place during the hookup, when the editor takes its unit; it keeps
    // unit 1 after the override is withdrawn.
    api->setEffectUnitOverride(1);
    editor->postInitialize(*api);
    api->setEffectUnitOverride(-1);
    EXPECT_EQ(editor->effectUnitId(), 1);
    setInUse(1, false);
    editor->effectChanged();
    // Hooked up but hidden, the editor lets both the cell's change and the direct call pass
    // without a check.
    EXPECT_EQ(editor->checks, 0);
    EXPECT_EQ(overlayOf(editor.get()), nullptr);

    // Once shown, the next check applies the state.
    editor->show();
    editor->effectChanged();
    EXPECT_EQ(editor->checks, 1);
    EXPECT_TRUE(overlayShown(editor.get()));

    // The same memory API again adds no second hookup.
    editor->postInitialize(*api);
    EXPECT_EQ(editor->hookUps, 1);
    EXPECT_EQ(editor->findChildren<CSimpleNotifier*>().size(), 2);
    const int checks = editor->checks;
    emit api->effectLoaded();
    QCoreApplication::processEvents();
    // One signal gives one check; a second connection made by the repeated hookup would have given
    // two.
    EXPECT_EQ(editor->checks, checks + 1);
}

} // namespace
