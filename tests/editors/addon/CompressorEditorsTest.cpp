// The compressor editors in the running editor: opened from the Effect Editor menu and the
// effect recall's opener on a memory API with its real stores, each shows its unit's knobs,
// keys and meters, follows the unit's effect type and in-use flag, and its controls write the
// unit's cells.

#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/PointerGestures.h"
#include "tests/support/ShellRig.h"

#include "editors/addon/Grellor.h"
#include "editors/addon/Lorkan.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/DisabledOverlay.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageServer.h"
#include "shell/CompressorEditorWindows.h"
#include "shell/EditorRegistry.h"
#include "shell/EditorWindowTypes.h"
#include "shell/TEditorMenus.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/controls/StateDisplayWidget.h"

#include <QButtonGroup>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Units count from zero here, while the window title counts from one, so unit 2 appears as "[Unit
// 3]".
constexpr int kCompUnit = 2;
// Must differ from the effect type of each editor in kEditors, because the tests write it to make
// an open editor close. It also has to fit in one byte, since setEffect compares the low byte of
// the cell.
constexpr int kForeignType = 57;

// Parameters are numbered from 1 in these tests: effectParamCell(1) is kEffectParam1 itself and
// effectParamCell(13) lies 12 cells after it. This relies on the parameter cells being
// consecutive.
int effectParamCell(int n) { return int(EffectParam::kEffectParam1) + n - 1; }

// An editor that counts the checks the frame runs on the GUI thread.
template <class Editor>
class Counting : public Editor
{
public:
    using Editor::Editor;
    // Atomic, so that a check run on the wrong thread would still be counted properly and show up
    // in the comparison.
    std::atomic<int> checks{0};

protected:
    // Counts first and then hands on to the real check, so the editor under test still behaves as
    // it normally does.
    void effectChecked(bool inUse) override
    {
        ++checks;
        Editor::effectChecked(inUse);
    }
};

// One compressor editor as the tests expect it. The `what` text is more than a trace label: the
// menu test compares it with the meta-object's class name and uses it in the gallery path, so it
// must be spelled exactly like the class.
struct EditorCase
{
    const char* what;
    int effectType;
    int windowType;
    const char* caption;
    // The fixed size of the window, expected as both its minimum and its maximum.
    QSize size;
};
const EditorCase kEditors[] = {
    {"Lorkan", Lorkan::kOwnEffectType, kWindowLorkan, "Brask41", {530, 400}},
    {"LorkanSingle", LorkanSingle::kOwnEffectType, kWindowLorkanSingle, "Brask41s", {530, 200}},
    {"Grellor", Grellor::kOwnEffectType, kWindowGrellor, "Dolvin53", {530, 120}},
    {"Grellors", Grellors::kOwnEffectType, kWindowGrellors, "Dolvin53s", {530, 60}},
};

// Drives the editors through the `shell`, `api` and `host` that come from ShellRig. As a base
// class, ShellRig is built before this constructor's body and destroyed after this destructor's,
// so both bodies can use it.
class CompressorEditorsTest : public ::testing::Test, protected ShellRig
{
protected:
    // Leaves each test with the menus built, the compressor editors joined to the shell and the
    // unit in use. Without that last step an editor would open dimmed. The call to Instance is
    // paired with the release in the destructor.
    CompressorEditorsTest()
    {
        CImageServer::Instance();
        joinCompressorEditors(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
        setInUse(kCompUnit, true);
    }
    // Tears down in reverse. The menus hold references to the memory API and the shell, so they go
    // first; then the windows are closed and their pending deletions delivered, before the image
    // server is released.
    ~CompressorEditorsTest() override
    {
        menus.reset();
        shell->closeAllWindows();
        deliverDeletes();
        CImageServer::release();
    }

    // A cell as another window of the editor writes it: stored and its observers told.
    void editorSets(int param, int unit, int value)
    {
        api->setValue(kEffect, param, unit, value, TMemAPIBasic::allCellFlags(), 1);
        // Runs queued notifications before returning, so the caller can check the editor's
        // reaction in its next line.
        QCoreApplication::processEvents();
    }
    // Stores the effect type and reads it back, so a refused write is reported here and not later
    // as a missing editor. Only the low byte is compared. A failed ASSERT leaves just this helper;
    // the calling test runs on.
    void setEffect(int unit, int type)
    {
        editorSets(EffectParam::kEffectType, unit, type);
        ASSERT_EQ(api->getValue(kEffect, EffectParam::kEffectType, unit) & 0xFF, type);
    }
    void setInUse(int unit, bool inUse) { editorSets(EffectParam::kEffectUtility, unit, inUse ? 1 : 0); }
    // Reads a parameter of the test unit straight from memory, which lets a test compare what a
    // control wrote with what it shows.
    int param(int n) { return api->getValue(kEffect, effectParamCell(n), kCompUnit); }

    // The user picks the unit's item of the Effect Editor menu; the window it opened.
    QWidget* openFromMenu(int unit = kCompUnit)
    {
        // Triggers the real menu action and takes the last secondary window as the one it opened.
        // That holds when the earlier windows are gone, which is why the loops in the tests close
        // them after each round. The result is null if the unit has no menu item or no window came
        // up.
        QAction* item = effectEditorMenuItem(host.menuBar(), unit);
        if (!item)
            return nullptr;
        item->trigger();
        QCoreApplication::processEvents();
        const QList<QWidget*> windows = shell->secondaryWindows();
        return windows.isEmpty() ? nullptr : windows.back();
    }
    // Sets the type before opening, since the menu item opens the editor that belongs to the
    // unit's current effect. A missing window and an editor of another class both give null, so a
    // single ASSERT_NE in the test covers both.
    template <class Editor>
    Editor* open(int type)
    {
        setEffect(kCompUnit, type);
        return dynamic_cast<Editor*>(openFromMenu());
    }

    static bool overlayShown(QWidget* editor)
    {
        // A missing overlay counts as not shown. The test uses isHidden and not isVisible because
        // a child of a window that isn't on screen is never visible, yet is hidden only if it was
        // hidden itself.
        auto* overlay = editor->findChild<QWidget*>(QLatin1String(kDisabledOverlayName));
        return overlay && !overlay->isHidden();
    }
    // Waits until the editor has been destroyed, not merely hidden: the QPointer turns null only
    // on destruction. Deferred deletions are sent explicitly because ordinary event processing may
    // leave them pending when no outer event loop is running.
    static bool closes(const QPointer<QWidget>& editor)
    {
        return waitFor([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return editor.isNull();
        });
    }
    // The meters a Lorkan place shows: one letter each, gain reduction, level, off.
    static QString shownMeters(const CompressorForm::LorkanMeterPlace& place)
    {
        // Putting the letters together makes an exact comparison catch extra meters as well as
        // missing ones: if gain reduction and level were both shown, the result would be "gl" and
        // match neither "g" nor "l".
        QString shown;
        if (!place.gainReduction->isHidden())
            shown += QLatin1Char('g');
        if (!place.level->isHidden())
            shown += QLatin1Char('l');
        if (!place.off->isHidden())
            shown += QLatin1Char('o');
        return shown;
    }
    // The catalogue's text of a value under a display type, as a label shows it without the unit.
    QString labelTextOf(int tableId, int value, bool withUnit = false)
    {
        // The text comes from the same API the editors run on, so the expected value follows the
        // catalogue. Without the unit, the last two characters are cut: a text of seven characters
        // keeps its first five. Ratio knobs pass withUnit, as their labels show the whole text.
        QString text;
        api->valueToText(kCompUnit, tableId, text, nullptr, value, 0);
        return withUnit ? text : text.left(text.size() - 2);
    }
    // One notch of the wheel turns the knob a step up.
    static void turnUp(CDial* dial)
    {
        // 120 is Qt's angle delta for one standard notch, 15 degrees counted in eighths of a
        // degree.
        gestures::wheel(dial, 120);
        QCoreApplication::processEvents();
    }
    // Presses at the centre of the control and then runs the events that follow. If a radio stays
    // pending until the wait gives up, the ASSERT returns from here before the press is made.
    static void click(QWidget* control)
    {
        // A radio takes no second press while it still shows its last one.
        if (auto* radio = qobject_cast<CRadioButton*>(control))
            ASSERT_TRUE(waitFor([&] { return !radio->isPending(); }));
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TEditorMenus> menus;
};

// Goes through the user's path, from effect type to menu item to window, and checks the window's
// identity: its class, unit, title, object name and fixed size.
TEST_F(CompressorEditorsTest, EffectMenuOpensTheEditorOfTheUnitsCompressorBoundToTheUnit)
{
    for (const EditorCase& c : kEditors) {
        SCOPED_TRACE(c.what);
        setEffect(kCompUnit, c.effectType);
        QWidget* editor = openFromMenu();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->metaObject()->className(), QByteArray(c.what));
        EXPECT_EQ(editor->property("effectUnitId"), QVariant(kCompUnit));
        // Only the start of the title is compared, so more text may follow the unit number.
        EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("%1 [Unit 3]").arg(QLatin1String(c.caption))));
        EXPECT_EQ(editor->objectName(), QStringLiteral("KR7310;%1").arg(c.windowType));
        EXPECT_EQ(editor->minimumSize(), c.size);
        EXPECT_EQ(editor->maximumSize(), c.size);
        EXPECT_EQ(editor->font().family(), QStringLiteral("Halvex Dot Font 1"));
        EXPECT_FALSE(overlayShown(editor));
        saveGalleryImage(QStringLiteral("editors/addon/%1").arg(QLatin1String(c.what)), renderWidget(editor));

        // The recall of an effect into the unit raises the same editor.
        shell->openEffectEditor(true, kCompUnit);
        // Comparing the whole list shows two things at once: the recall opened no second window,
        // and the one that remains is the same object.
        EXPECT_EQ(shell->secondaryWindows(), QList<QWidget*>{editor});
        // The next round takes the last secondary window as its own, so this one has to be gone
        // first.
        shell->closeAllWindows();
        deliverDeletes();
    }
}

// Opens the editors by window type instead of through the menu, which makes it possible to open
// one on a unit whose effect doesn't match.
TEST_F(CompressorEditorsTest, EachEditorClosesOnAnotherEffectAndDimsWhileNotInUse)
{
    for (const EditorCase& c : kEditors) {
        SCOPED_TRACE(c.what);
        for (const bool inUse : {true, false}) {
            SCOPED_TRACE(inUse ? "in use" : "dimmed");
            setEffect(kCompUnit, c.effectType);
            setInUse(kCompUnit, inUse);
            // Held in a QPointer because the editor is destroyed during the test, and closes()
            // recognises that by the pointer turning null.
            QPointer<QWidget> editor = shell->openAddOnEditor(c.windowType, kOpenOrRaise, kCompUnit);
            ASSERT_FALSE(editor.isNull());
            EXPECT_EQ(overlayShown(editor), !inUse); // opened while not in use: dimmed at once
            // Runs with the unit in use and not in use, so a dimmed editor must notice the change
            // of type as well.
            setEffect(kCompUnit, kForeignType);
            EXPECT_TRUE(closes(editor));
        }
        // Opened on a unit that holds another effect: shown, then gone, with no overlay made.
        setInUse(kCompUnit, false);
        // The unit still holds the foreign type from the loop above and is now not in use. A
        // matching editor would open dimmed in this state; the missing overlay shows that the type
        // mismatch is dealt with before any dimming.
        QPointer<QWidget> editor = shell->openAddOnEditor(c.windowType, kOpenOrRaise, kCompUnit);
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(editor->findChild<QWidget*>(QLatin1String(kDisabledOverlayName)), nullptr);
        EXPECT_TRUE(closes(editor));
        setInUse(kCompUnit, true);
    }
}

// Covers the passage from a worker thread to the GUI thread: calls made on the worker must be
// queued, none may be lost or merged, and each has to run as a check on the GUI thread.
TEST_F(CompressorEditorsTest, WorkerCallsEachBecomeOneCheckOnTheGuiThreadInEveryEditor)
{
    // Replaces the shell's opener for each window type with one that builds the counting variant,
    // so the editors still come into being through the shell.
    shell->setWindowClass(kWindowLorkan, &openAddOnEditorOf<Counting<Lorkan>>);
    shell->setWindowClass(kWindowLorkanSingle, &openAddOnEditorOf<Counting<LorkanSingle>>);
    shell->setWindowClass(kWindowGrellor, &openAddOnEditorOf<Counting<Grellor>>);
    shell->setWindowClass(kWindowGrellors, &openAddOnEditorOf<Counting<Grellors>>);
    constexpr int kCalls = 100;
    for (const EditorCase& c : kEditors) {
        SCOPED_TRACE(c.what);
        setEffect(kCompUnit, c.effectType);
        CAddOnEditor* editor = dynamic_cast<CAddOnEditor*>(shell->openAddOnEditor(c.windowType, kOpenOrRaise, kCompUnit));
        ASSERT_NE(editor, nullptr);
        // The count sits in four unrelated template classes, so the cast is chosen by effect type.
        // The static_casts are valid because the openers set above build exactly that class for
        // the matching window type.
        const auto checks = [&] {
            return c.effectType == Lorkan::kOwnEffectType ? static_cast<Counting<Lorkan>*>(editor)->checks.load()
                : c.effectType == LorkanSingle::kOwnEffectType
                ? static_cast<Counting<LorkanSingle>*>(editor)->checks.load()
                : c.effectType == Grellor::kOwnEffectType ? static_cast<Counting<Grellor>*>(editor)->checks.load()
                                                          : static_cast<Counting<Grellors>*>(editor)->checks.load();
        };
        // Opening may already have run checks, so the test counts from here. With 1 check at this
        // point, the worker's 100 calls must bring the count to 101.
        const int before = checks();
        std::thread worker([&] {
            for (int i = 0; i < kCalls; ++i)
                editor->effectChanged();
        });
        worker.join();
        // The GUI thread was blocked in join and has processed no events, so an unchanged count
        // proves that the worker didn't run the checks itself.
        EXPECT_EQ(checks(), before);
        ASSERT_TRUE(waitFor([&] { return checks() == before + kCalls; }));
        // One more pass of events would expose surplus checks that the wait above, which ends as
        // soon as the count is reached, could miss.
        QCoreApplication::processEvents();
        EXPECT_EQ(checks(), before + kCalls);
        // The type and in-use ends act as the check itself, whatever they are told.
        editor->effectTypeChanged(-7);
        // Both calls are made on the GUI thread and the count is read with no event processing in
        // between, so they must check at once and not through the queue.
        editor->effectUtilityChanged(kForeignType);
        EXPECT_EQ(checks(), before + kCalls + 2);
        shell->closeAllWindows();
        deliverDeletes();
    }
}

// Follows one editor through its meter modes. The two channels are set to different modes on
// purpose, so that a mix-up between them shows.
TEST_F(CompressorEditorsTest, LorkanStartsInGainReductionAndEachChannelKeepsItsOwnMeterMode)
{
    // Before it is attached: gain reduction on both channels.
    Lorkan loose;
    for (int ch = 0; ch < Lorkan::kChannels; ++ch) {
        EXPECT_TRUE(loose.modeRadios(ch).gainReduction->isChecked());
        EXPECT_EQ(shownMeters(loose.meters(ch)), QStringLiteral("g"));
    }
    EXPECT_EQ(loose.objectName(), QStringLiteral("Lorkan"));

    auto* editor = open<Lorkan>(Lorkan::kOwnEffectType);
    ASSERT_NE(editor, nullptr);
    for (int ch = 0; ch < Lorkan::kChannels; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_TRUE(editor->modeRadios(ch).gainReduction->isChecked());
        EXPECT_EQ(editor->meterMode(ch), editor->modeRadios(ch).gainReduction);
        EXPECT_EQ(shownMeters(editor->meters(ch)), QStringLiteral("g"));
        EXPECT_EQ(editor->meters(ch).gainReduction->namedAddress(),
                  QStringLiteral("FEkMeterEffectRaw/kMeterGR%1").arg(ch + 1));
        // One picture for each of the five ratio positions, which the later ratio test steps
        // through.
        EXPECT_EQ(editor->controls(ch).ratio->nSubImages(), 5);
        EXPECT_EQ(editor->controls(ch).input->nSubImages(), 51);
    }

    // VU10 on channel 2 binds its level meter; VU20 rebinds the same widget.
    CPixmapMeter* level2 = editor->meters(1).level;
    click(editor->modeRadios(1).vu10);
    EXPECT_TRUE(editor->modeRadios(1).vu10->isChecked());
    EXPECT_EQ(shownMeters(editor->meters(1)), QStringLiteral("l"));
    EXPECT_EQ(level2->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU2"));
    EXPECT_EQ(shownMeters(editor->meters(0)), QStringLiteral("g")); // the other channel keeps its own
    click(editor->modeRadios(1).vu20);
    EXPECT_EQ(editor->meters(1).level, level2);
    // The level addresses run over the channels first and then over the modes: VU10 uses kMeterVU1
    // and kMeterVU2, VU20 uses kMeterVU3 and kMeterVU4. Channel index 1 in VU20 is therefore
    // kMeterVU4.
    EXPECT_EQ(level2->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU4"));
    // Still six after the switches: changing the mode rebinds an existing meter and adds no
    // widget.
    EXPECT_EQ(editor->findChildren<CPixmapMeter*>().size(), 6);
    click(editor->modeRadios(1).vu20); // already on: nothing changes
    EXPECT_EQ(editor->meterMode(1), editor->modeRadios(1).vu20);
    EXPECT_EQ(shownMeters(editor->meters(1)), QStringLiteral("l"));

    click(editor->modeRadios(0).off);
    EXPECT_EQ(shownMeters(editor->meters(0)), QStringLiteral("o"));
    click(editor->modeRadios(0).vu10);
    EXPECT_EQ(editor->meters(0).level->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU1"));
    click(editor->modeRadios(0).vu20);
    EXPECT_EQ(editor->meters(0).level->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU3"));
    // Leaves channel 1 off and channel 2 in VU20, the uneven state that the picture and the
    // dimming steps below rely on.
    click(editor->modeRadios(0).off);
    saveGalleryImage(QStringLiteral("editors/addon/Lorkan_off_and_vu20"), renderWidget(editor));

    // Dimmed and back: each channel shows its own choice again, and only that one.
    setInUse(kCompUnit, false);
    ASSERT_TRUE(overlayShown(editor));
    saveGalleryImage(QStringLiteral("editors/addon/Lorkan_dimmed"), renderWidget(editor));
    setInUse(kCompUnit, true);
    EXPECT_FALSE(overlayShown(editor));
    EXPECT_EQ(shownMeters(editor->meters(0)), QStringLiteral("o"));
    EXPECT_EQ(shownMeters(editor->meters(1)), QStringLiteral("l"));
    EXPECT_EQ(level2->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU4"));
}

// This form has one set of mode radios for two meter places, so each choice must reach the left
// and the right side together.
TEST_F(CompressorEditorsTest, LorkanSingleFormShowsOnlyItsGainReductionMetersAtFirst)
{
    LorkanSingle loose;
    EXPECT_EQ(loose.objectName(), QStringLiteral("LorkanSingle"));
    EXPECT_EQ(loose.size(), QSize(530, 200));
    EXPECT_EQ(loose.minimumSize(), QSize(530, 200));
    EXPECT_EQ(loose.maximumSize(), QSize(530, 200));
    EXPECT_EQ(loose.modeRadios().group->checkedButton(), loose.modeRadios().gainReduction);
    QStringList visible;
    for (CPixmapMeter* meter : loose.findChildren<CPixmapMeter*>())
        if (!meter->isHidden())
            visible << meter->objectName();
    // Sorted so that the comparison doesn't depend on the order in which findChildren returns the
    // meters.
    visible.sort();
    EXPECT_EQ(visible, (QStringList{QStringLiteral("lrkn_GRMeter_L"), QStringLiteral("lrkn_GRMeter_R")}));
    EXPECT_EQ(loose.findChildren<CPixmapMeter*>().size(), 6);
    EXPECT_EQ(loose.controls().ratio->nSubImages(), 5);
    for (CDial* dial : {loose.controls().input, loose.controls().output, loose.controls().attack,
                        loose.controls().release})
        EXPECT_EQ(dial->nSubImages(), 51);

    // Both sides always show the same mode.
    auto* editor = open<LorkanSingle>(LorkanSingle::kOwnEffectType);
    ASSERT_NE(editor, nullptr);
    click(editor->modeRadios().vu20);
    // The left and right sides take the same addresses as Lorkan's two channels: 3 and 4 in VU20,
    // 1 and 2 in VU10.
    for (auto [side, meter] : {std::pair{LorkanSingle::kLeft, 3}, std::pair{LorkanSingle::kRight, 4}}) {
        EXPECT_EQ(shownMeters(editor->meters(side)), QStringLiteral("l"));
        EXPECT_EQ(editor->meters(side).level->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU%1").arg(meter));
    }
    click(editor->modeRadios().vu10);
    for (auto [side, meter] : {std::pair{LorkanSingle::kLeft, 1}, std::pair{LorkanSingle::kRight, 2}})
        EXPECT_EQ(editor->meters(side).level->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU%1").arg(meter));
    // Dimming and coming back must not fall back to gain reduction, the mode the form starts in.
    setInUse(kCompUnit, false);
    setInUse(kCompUnit, true);
    for (auto side : {LorkanSingle::kLeft, LorkanSingle::kRight})
        EXPECT_EQ(shownMeters(editor->meters(side)), QStringLiteral("l"));
    click(editor->modeRadios().off);
    for (auto side : {LorkanSingle::kLeft, LorkanSingle::kRight})
        EXPECT_EQ(shownMeters(editor->meters(side)), QStringLiteral("o"));
}

TEST_F(CompressorEditorsTest, TurnedKnobsWriteTheirCellAndShowTheCataloguesText)
{
    // Each knob's display type is -101 minus the control under which the catalogue lists its
    // parameter for the editor's type.
    struct KnobCase
    {
        const char* what;
        int effectType;
        // Fetches the knob from the open editor with a static_cast, so a row's effectType must be
        // the one that opens the class its function casts to.
        std::function<CDial*(QWidget*)> knob;
        int param;
        // Does not run in step with the parameter number. Lorkan's input 2 writes parameter 8 and
        // has -109, control 8, while its output 2 writes parameter 12 and has -110, control 9.
        int tableId;
        bool withUnit;
    };
    // Turns a channel and a member pointer into a function that finds the knob later, since the
    // editor doesn't exist yet when the table is built.
    const auto lorkan = [](int ch, CDial* CompressorForm::LorkanControls::*dial) {
        return [ch, dial](QWidget* w) { return static_cast<Lorkan*>(w)->controls(ch).*dial; };
    };
    const auto grellor = [](int strip, CDial* CompressorForm::GrellorStrip::*dial) {
        return [strip, dial](QWidget* w) { return static_cast<Grellor*>(w)->strip(strip).*dial; };
    };
    const KnobCase cases[] = {
        {"Lorkan input 1", 52, lorkan(0, &CompressorForm::LorkanControls::input), 1, -101, false},
        {"Lorkan input 2", 52, lorkan(1, &CompressorForm::LorkanControls::input), 8, -109, false},
        {"Lorkan output 2", 52, lorkan(1, &CompressorForm::LorkanControls::output), 12, -110, false},
        {"Lorkan attack 2", 52, lorkan(1, &CompressorForm::LorkanControls::attack), 10, -111, false},
        {"Lorkan release 2", 52, lorkan(1, &CompressorForm::LorkanControls::release), 11, -112, false},
        {"LorkanSingle output", 53, [](QWidget* w) { return static_cast<LorkanSingle*>(w)->controls().output; }, 5,
         -102, false},
        {"Grellor threshold 2", 54, grellor(1, &CompressorForm::GrellorStrip::threshold), 7, -109, false},
        {"Grellor ratio 1", 54, grellor(0, &CompressorForm::GrellorStrip::ratio), 5, -105, true},
        {"Grellor ratio 2", 54, grellor(1, &CompressorForm::GrellorStrip::ratio), 11, -113, true},
        {"Grellors attack", 55, [](QWidget* w) { return static_cast<Grellors*>(w)->strip().attack; }, 3, -103, false},
        {"Grellors ratio", 55, [](QWidget* w) { return static_cast<Grellors*>(w)->strip().ratio; }, 5, -105, true},
    };
    for (const KnobCase& c : cases) {
        SCOPED_TRACE(c.what);
        setEffect(kCompUnit, c.effectType);
        // Zeroed before the editor opens, so that one notch up must give exactly 1 in the cell and
        // on the dial.
        editorSets(effectParamCell(c.param), kCompUnit, 0);
        QWidget* editor = openFromMenu();
        ASSERT_NE(editor, nullptr);
        CDial* dial = c.knob(editor);
        EXPECT_EQ(dial->tableId(), c.tableId);
        // A knob and its label share their object name except for the part "Dial" or "Label".
        // objectName() returns a copy, so the replacement leaves the dial's own name alone.
        auto* label = editor->findChild<CLabelDisplay*>(dial->objectName().replace(QLatin1String("Dial"),
                                                                                    QLatin1String("Label")));
        ASSERT_NE(label, nullptr);
        turnUp(dial);
        EXPECT_EQ(param(c.param), 1);
        EXPECT_EQ(dial->value(), 1);
        // Guards the comparison below, which would also pass if the label and the catalogue were
        // both empty.
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_EQ(label->text(), labelTextOf(c.tableId, 1, c.withUnit));
        // Changed elsewhere: the knob and its label follow.
        editorSets(effectParamCell(c.param), kCompUnit, 0);
        EXPECT_EQ(dial->value(), 0);
        EXPECT_EQ(label->text(), labelTextOf(c.tableId, 0, c.withUnit));
        shell->closeAllWindows();
        deliverDeletes();
    }
}

// Compares with fixed texts, whereas the knob test takes its expected text from the API. An error
// in the catalogue's own conversion would therefore show here.
TEST_F(CompressorEditorsTest, ReleaseLabelsShowTheCataloguesTimes)
{
    // The first compressor's release runs 10.88-544.22 ms, the second's 6.2-999.0 ms.
    struct TextCase
    {
        const char* what;
        int effectType;
        std::function<CDial*(QWidget*)> knob;
        int param;
        // The stored cell value, not a time: 0 and 200 are the ends of the first compressor's
        // range, 0 and 300 those of the second's.
        int raw;
        const char* shown;
    };
    const TextCase cases[] = {
        {"LorkanSingle release, first", 53, [](QWidget* w) { return static_cast<LorkanSingle*>(w)->controls().release; },
         4, 0, "10.88"},
        {"LorkanSingle release, last", 53, [](QWidget* w) { return static_cast<LorkanSingle*>(w)->controls().release; },
         4, 200, "544.22"},
        {"Grellors release, first", 55, [](QWidget* w) { return static_cast<Grellors*>(w)->strip().release; }, 4, 0,
         "6.2"},
        {"Grellors release, last", 55, [](QWidget* w) { return static_cast<Grellors*>(w)->strip().release; }, 4, 300,
         "999.0"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        setEffect(kCompUnit, c.effectType);
        // Written before opening, so this checks the text a label starts with and not one updated
        // by a later change.
        editorSets(effectParamCell(c.param), kCompUnit, c.raw);
        QWidget* editor = openFromMenu();
        ASSERT_NE(editor, nullptr);
        CDial* dial = c.knob(editor);
        auto* label = editor->findChild<CLabelDisplay*>(dial->objectName().replace(QLatin1String("Dial"),
                                                                                    QLatin1String("Label")));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().trimmed(), QLatin1String(c.shown));
        shell->closeAllWindows();
        deliverDeletes();
    }
}

TEST_F(CompressorEditorsTest, LorkanRatioStepsThroughItsFivePositionsAndLeversWriteTheirSwitch)
{
    auto* editor = open<Lorkan>(Lorkan::kOwnEffectType);
    ASSERT_NE(editor, nullptr);
    CDial* ratio = editor->controls(1).ratio;
    EXPECT_EQ(ratio->maxValue() - ratio->minValue() + 1, 5);
    EXPECT_EQ(ratio->tableId(), 0); // no text of its own
    // Parameters 2 and 9 are the ratios of the two channels. The first is set to 1 so that a stray
    // write or reset would be noticed.
    editorSets(effectParamCell(2), kCompUnit, 1);
    editorSets(effectParamCell(9), kCompUnit, 0);
    // Five notches from 0 for four possible steps: the cell goes 1, 2, 3, 4 and the fifth notch
    // must leave it at 4 instead of wrapping round.
    for (int step = 1; step < 6; ++step)
        turnUp(ratio);
    EXPECT_EQ(param(9), 4); // stops at the last of five
    EXPECT_EQ(param(2), 1); // the other channel's ratio stays

    // Each lever thrown by the mouse writes its own switch, and only that one.
    struct LeverCase
    {
        const char* what;
        int channel;
        // A member pointer, so the same row can be applied to the controls of whichever channel it
        // names.
        CToggleControl* CompressorForm::LorkanControls::*lever;
        int param;
    };
    const LeverCase levers[] = {
        {"make-up 1", 0, &CompressorForm::LorkanControls::makeUp, 6},
        {"side-chain high-pass 1", 0, &CompressorForm::LorkanControls::sideChain, 7},
        {"make-up 2", 1, &CompressorForm::LorkanControls::makeUp, 13},
        {"side-chain high-pass 2", 1, &CompressorForm::LorkanControls::sideChain, 14},
    };
    for (const LeverCase& c : levers) {
        SCOPED_TRACE(c.what);
        // The editor stays open across the rows, and each row ends with its own switch at 1, so
        // all four are cleared before the next lever is thrown.
        for (const LeverCase& other : levers)
            editorSets(effectParamCell(other.param), kCompUnit, 0);
        CToggleControl* lever = editor->controls(c.channel).*c.lever;
        ASSERT_FALSE(lever->getState());
        click(lever);
        // Waits for the cell because the write may arrive later than the mouse click returns.
        ASSERT_TRUE(waitFor([&] { return param(c.param) == 1; }));
        EXPECT_TRUE(lever->getState());
        for (const LeverCase& other : levers)
            if (other.param != c.param)
                EXPECT_EQ(param(other.param), 0) << other.what;
        click(lever);
        EXPECT_TRUE(waitFor([&] { return param(c.param) == 0; }));
        // Thrown elsewhere: the lever follows.
        editorSets(effectParamCell(c.param), kCompUnit, 1);
        EXPECT_TRUE(lever->getState());
    }
}

TEST_F(CompressorEditorsTest, GrellorKneeKeyStepsTheKneeAndItsLampFollows)
{
    struct KneeCase
    {
        int before;
        int written;
        const char* lamp;
    };
    // The key steps round three values, 2 to 0, 0 to 1 and 1 to 2, and each row names the picture
    // the lamp must show for the value written.
    const KneeCase cases[] = {{2, 0, "grl_kneeyellow.png"}, {0, 1, "grl_kneered.png"}, {1, 2, "grl_kneenone.png"}};
    auto* editor = open<Grellor>(Grellor::kOwnEffectType);
    ASSERT_NE(editor, nullptr);
    const QStringList lamps = editor->strip(0).kneeLamp->imageList().split(QLatin1Char(';'));
    for (int strip = 0; strip < Grellor::kStrips; ++strip) {
        // The second strip's parameters lie six after the first's: the knee is parameter 2 on
        // strip 0 and 2 + 6 = 8 on strip 1.
        const int kneeParam = 2 + 6 * strip;
        for (const KneeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "strip " << strip << " knee " << c.before);
            editorSets(effectParamCell(kneeParam), kCompUnit, c.before);
            click(editor->strip(strip).knee);
            EXPECT_EQ(param(kneeParam), c.written);
            StateDisplayWidget* lamp = editor->strip(strip).kneeLamp;
            EXPECT_EQ(lamp->value(), c.written);
            // Goes from value to picture index to file name, so it checks the picture shown and
            // not just the number. An index outside the list gives an empty name and fails the
            // comparison instead of crashing.
            EXPECT_EQ(lamps.value(lamp->pictureIndexOf(lamp->value())), QLatin1String(c.lamp));
        }
    }
    // The slots step through the lamps too.
    editorSets(effectParamCell(8), kCompUnit, 2);
    editor->kneeButton2Pushed();
    EXPECT_EQ(param(8), 0);
    editor->kneeButtonPushed();
    // Compares the cell with the lamp, so the slot must have moved both together.
    EXPECT_EQ(param(2), editor->strip(0).kneeLamp->value());
}

// Both keys and both lamps stand for one cell, parameter 13. The four combinations of starting
// state and pressed key show that neither key is tied to its own strip or to one direction.
TEST_F(CompressorEditorsTest, EitherGrellorLinkKeyTogglesTheLinkAndBothStripsFollow)
{
    for (const int atOpening : {0, 1}) {
        for (const int pressed : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "link " << atOpening << " key " << pressed);
            setEffect(kCompUnit, Grellor::kOwnEffectType);
            // Set before opening, so the first checks cover what the lamps and keys read on
            // opening.
            editorSets(effectParamCell(13), kCompUnit, atOpening);
            auto* editor = dynamic_cast<Grellor*>(openFromMenu());
            ASSERT_NE(editor, nullptr);
            for (int n = 0; n < Grellor::kStrips; ++n) {
                EXPECT_EQ(editor->linkLamp(n)->value(), atOpening);
                EXPECT_EQ(editor->linkButton(n)->isOn(), atOpening != 0);
            }
            click(editor->linkButton(pressed));
            // The opposite state: a link that was 1 at opening must be 0 after either key is
            // pressed, and the other way round.
            const int now = 1 - atOpening;
            EXPECT_EQ(param(13), now);
            for (int n = 0; n < Grellor::kStrips; ++n) {
                EXPECT_EQ(editor->linkLamp(n)->value(), now);
                EXPECT_EQ(editor->linkButton(n)->isOn(), now != 0);
            }
            // A change from elsewhere (the console) reaches both lamps.
            editorSets(effectParamCell(13), kCompUnit, atOpening);
            for (int n = 0; n < Grellor::kStrips; ++n)
                EXPECT_EQ(editor->linkLamp(n)->value(), atOpening);
            shell->closeAllWindows();
            deliverDeletes();
        }
    }
}

// These editors have no meter modes, so the bindings must be in place as soon as the window opens,
// with no click beforehand.
TEST_F(CompressorEditorsTest, GrellorMetersShowTheirCellsAtAllTimes)
{
    auto* editor = open<Grellor>(Grellor::kOwnEffectType);
    ASSERT_NE(editor, nullptr);
    for (int n = 0; n < Grellor::kStrips; ++n) {
        EXPECT_EQ(editor->levelMeter(n)->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU%1").arg(n + 1));
        EXPECT_EQ(editor->strip(n).gainReduction->namedAddress(),
                  QStringLiteral("FEkMeterEffectRaw/kMeterGR%1").arg(n + 1));
        EXPECT_FALSE(editor->levelMeter(n)->isHidden());
    }
    shell->closeAllWindows();
    deliverDeletes();
    auto* single = open<Grellors>(Grellors::kOwnEffectType);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->levelMeter(Grellors::kLeft)->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU1"));
    // A single strip with two level meters but one gain reduction meter: the levels use kMeterVU1
    // and kMeterVU2, the reduction kMeterGR1.
    EXPECT_EQ(single->levelMeter(Grellors::kRight)->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterVU2"));
    EXPECT_EQ(single->strip().gainReduction->namedAddress(), QStringLiteral("FEkMeterEffectRaw/kMeterGR1"));
    // The type's own two notifiers and nothing more from a second hookup.
    single->postInitialize(*api);
    EXPECT_EQ(single->findChildren<CSimpleNotifier*>().size(), 2);
}

// The Dolvin53 value row is 8 pixels high under each knob, at the foot of each strip: the
// stand-in font is taller than the console's, so its texts must be fitted to the row, not cut at
// its foot.
TEST_F(CompressorEditorsTest, DolvinValueRowsShowWholeTexts)
{
    struct Case
    {
        const char* what;
        int effectType;
    };
    const Case cases[] = {{"Grellor", Grellor::kOwnEffectType}, {"Grellors", Grellors::kOwnEffectType}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setEffect(kCompUnit, c.effectType);
        QWidget* editor = openFromMenu();
        ASSERT_NE(editor, nullptr);
        const QList<CLabelDisplay*> labels = editor->findChildren<CLabelDisplay*>();
        ASSERT_FALSE(labels.isEmpty());
        for (CLabelDisplay* label : labels) {
            SCOPED_TRACE(label->objectName().toStdString());
            // A label without text would have no lit pixels at all, and the check of its last line
            // would then prove nothing.
            ASSERT_FALSE(label->text().trimmed().isEmpty());
            // QRect::bottom() is the last row inside the rectangle. In a window 60 pixels high, a
            // label 8 high placed at 52 ends on row 59 and just fits.
            ASSERT_LE(label->geometry().bottom(), editor->height() - 1) << "inside the window";
            // White text on the strip's dark ground: some in the row, none in its last line,
            // where a text cut at the foot would run on.
            const QImage shown = renderWidget(label);
            // Counts the bright pixels of one row. The threshold on the grey value separates the
            // white text from the dark ground, including the dimmer pixels at the edges of the
            // letters.
            const auto lit = [&](int y) {
                int count = 0;
                for (int x = 0; x < shown.width(); ++x)
                    count += qGray(shown.pixel(x, y)) > 140 ? 1 : 0;
                return count;
            };
            int inside = 0;
            for (int y = 0; y < shown.height() - 1; ++y)
                inside += lit(y);
            EXPECT_GT(inside, 0);
            EXPECT_EQ(lit(shown.height() - 1), 0);
        }
        shell->closeAllWindows();
        deliverDeletes();
    }
}

} // namespace
