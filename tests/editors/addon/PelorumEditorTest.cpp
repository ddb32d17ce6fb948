// The Pelorum editor on effect unit 0 of the console emulator, opened through the shell: its
// times shown at the console's frame rate and written low half first, the capture of the
// console's clock, the combined positions, the transport, the 6.1 controls and the position
// marks shared by every Pelorum window.

#include "tests/support/Gallery.h"
#include "tests/support/ShellGestures.h"
#include "tests/editors/addon/AddOnConsoleFixture.h"

#include "editors/addon/Pelorum.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "platform/host/CImageLibrary.h"
#include "platform/host/CImageServer.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/PelorumEditorWindow.h"
#include "widgets/graphics/common/CPelorumPositionMark.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/controls/CEditPan.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CFaderImages.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CRadioButtonImages.h"
#include "widgets/controls/CShowDigit.h"
#include "widgets/graphics/roomplan/CPelorumPositionView.h"
#include "widgets/graphics/roomplan/CPositionMarkButton.h"

#include <QFontMetrics>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kUnit = 0; // the surround add-ons run in unit 0 only

// Effect cells are numbered from 1, so cell(1) is kEffectParam1 itself. The tests use cell 22 for
// key 1's count, 23 for key 2's, 21 for the end's, and 28 and 29 for the two halves of the start
// time.
constexpr int cell(int n) { return EffectParam::kEffectParam1 + n - 1; }
constexpr int kStartHigh = cell(28);
constexpr int kStartLow = cell(29);

// Entry n - 1 is the button Mark n. The marks in the store count from 0 in the same way, so Mark3
// belongs to mark 2.
std::array<CPositionMarkButton*, 10> marksOf(const Pelorum& form)
{
    return {form.Mark1, form.Mark2, form.Mark3, form.Mark4, form.Mark5,
            form.Mark6, form.Mark7, form.Mark8, form.Mark9, form.Mark10};
}

class PelorumEditorTest : public AddOnConsoleTest
{
protected:
    // The base fixture gets the effect unit here, so its own helpers that take no channel work on
    // the same unit as the tests.
    PelorumEditorTest() : AddOnConsoleTest(kUnit) {}

    // The base has to run first, because the shell and the api used below come from it. The frame
    // rate code is set to 0, which means 30 fps, so that the frame numbers in the tests hold; a
    // test that wants another rate sets it itself. The effect type must be the Pelorum's before a
    // window is opened on the unit.
    void SetUp() override
    {
        AddOnConsoleTest::SetUp();
        joinPelorum(*shell);
        gestures = std::make_unique<ShellGestures>(*api, *shell);
        ASSERT_TRUE(atConsole(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0, 0));
        ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectType, Pelorum::kEffectType));
        ASSERT_TRUE(atConsole(kEffect, EffectParam::kEffectUtility, 1));
    }
    // The windows close while the console and the shell are still up. The gestures were built on
    // references to the api and the shell, so they go before the base's teardown.
    void TearDown() override
    {
        shell->closeAllWindows();
        gestures.reset();
        AddOnConsoleTest::TearDown();
    }
    std::unique_ptr<ShellGestures> gestures;
    // Sets a value at the console and waits until the api has it too, so that a test does not read
    // the old value. A value the console already holds is not set again; the wait then confirms
    // the api's copy. A result other than 0 from the console counts as failure and ends the call
    // without waiting.
    bool atSetup(int element, int param, int value)
    {
        if (console().value(uint32_t(element), uint32_t(param), 0) != value
            && console().setValueAtConsole(uint32_t(element), uint32_t(param), 0, value) != 0)
            return false;
        return shows([&] { return api->getValue(element, param, 0) == value; });
    }
    // The effect element on unit 0 goes through the base's helper, and everything else goes to
    // atSetup, which works on channel 0. This overload hides the base's three-argument one, hence
    // the using declaration after it.
    bool atConsole(int element, int param, int channel, int value)
    {
        return channel == kUnit && element == kEffect ? AddOnConsoleTest::atConsole(element, param, value)
                                                      : atSetup(element, param, value);
    }
    using AddOnConsoleTest::atConsole;

    // The Effect menu's item of unit 1 (effect unit 0).
    Pelorum* openFromMenu()
    {
        // The slot is called as the menu would call it, and the events it posts are handled before
        // the window is looked for. The result can be null, so the callers check it before use.
        shell->editor_open_unit1();
        QCoreApplication::processEvents();
        return openWindow<Pelorum>();
    }
    // The effect cells the console took from the editor since `from`, in order.
    std::vector<std::pair<int, int>> effectWrites(size_t from) const
    {
        std::vector<std::pair<int, int>> writes;
        const auto received = const_cast<PelorumEditorTest*>(this)->console().receivedValues();
        for (size_t i = from; i < received.size(); ++i)
            if (received[i].element == uint32_t(kEffect))
                writes.emplace_back(int(received[i].param), received[i].value);
        return writes;
    }
    size_t receivedSoFar() { return console().receivedValues().size(); }
    // Every message the editor sent so far has reached the console.
    void settle()
    {
        // Five turns of event handling with 10 ms between them. A test that expects no write, or
        // no second write, has no change to wait for, so it has to give a surplus message this
        // time to arrive before it reads the list.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }
    // The console's start time back to 0, shown in the editor's fields.
    bool startCleared(Pelorum* editor)
    {
        return atConsole(kStartHigh, 0) && atConsole(kStartLow, 0) && shows([&] {
            return editor->StartH->value() == 0 && editor->StartM->value() == 0 && editor->StartS->value() == 0
                && editor->StartF->value() == 0;
        });
    }
    // Joins the halves: the low 14 bits come from cell 29 and the high ones from cell 28. The
    // trigger, bit 13 of the high half, lands on bit 27 and is removed by the 27-bit mask, so the
    // result is the bare time: 8328 and 5656 give 2233880.
    int storedStart() { return ((value(kStartHigh) & 0x3FFF) << 14 | (value(kStartLow) & 0x3FFF)) & 0x7FFFFFF; }
    void activate(Pelorum* editor)
    {
        // It is the workspace that becomes the active window, as the editor lies inside it.
        // Keyboard focus and typed keys need an active window. The assertion leaves this helper
        // but not the test that called it.
        workspace.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&workspace));
        Q_UNUSED(editor)
    }
    // The user types a number into a digit field: double-click, the digits, Return.
    static void typeDigits(CEditDigit* field, const QString& digits)
    {
        field->setFocus();
        QCoreApplication::processEvents();
        QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_TRUE(field->isEditing());
        for (QChar digit : digits)
            QTest::keyClick(field, Qt::Key(Qt::Key_0 + digit.digitValue()));
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The user types a text into a field's line editor.
    static void typeText(CEditSlider* field, const QString& text)
    {
        field->setFocus();
        QCoreApplication::processEvents();
        QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_TRUE(field->isEditing());
        ASSERT_NE(field->editor(), nullptr);
        field->editor()->setText(text);
        QTest::keyClick(field->editor(), Qt::Key_Return);
    }
    // The console's clock runs on until the editor shows the time.
    bool clockReaches(Pelorum* editor, int packed)
    {
        return shows([&] {
            consoleClock.advance(CConsoleEmulator::kClockPeriodMicros);
            console().poll();
            return editor->currentTimeValue() == packed;
        });
    }
    // The user keeps the editor online with the console present.
    void goOnline()
    {
        api->setOnline(true);
        api->setHardOnline();
        QCoreApplication::processEvents();
    }
    // Compares the picture on the button with the one loaded under the given name, as images, so
    // size and every pixel must agree. This tells a disabled picture from an enabled one where
    // isEnabled() alone would not show that the artwork had changed.
    static bool shows(const COnOffButtonImages* button, const char* picture)
    {
        return button->image().toImage() == loadPixmap(QLatin1String(picture), "images/").toImage();
    }
    static std::array<int, 4> fieldsOf(CEditDigit* h, CEditDigit* m, CEditDigit* s, CEditDigit* f)
    {
        return {h->value(), m->value(), s->value(), f->value()};
    }
    static std::array<int, 3> deltaOf(CEditDigit* m, CEditDigit* s, CEditDigit* f)
    {
        return {m->value(), s->value(), f->value()};
    }
    using AddOnConsoleTest::shows;
};

TEST_F(PelorumEditorTest, OpeningWritesNothingAndTheFrameRateReformatsTheTimesWithoutWriting)
{
    // 01:02:03:04 at 30 fps with the trigger flag; key 1 300 frames after the start.
    ASSERT_TRUE(atConsole(kStartHigh, 136 | 0x2000));
    ASSERT_TRUE(atConsole(kStartLow, 5656));
    ASSERT_TRUE(atConsole(cell(22), 300));
    ASSERT_TRUE(atConsole(cell(23), 600));
    ASSERT_TRUE(atConsole(cell(21), 900));
    // Taken after the console has been prepared and before the window opens, so whatever the list
    // gains from here on for the effect comes from opening the editor.
    const size_t before = receivedSoFar();
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    settle();
    EXPECT_TRUE(effectWrites(before).empty());
    EXPECT_EQ(Pelorum().objectName(), QStringLiteral("Pelorum"));
    EXPECT_EQ(Pelorum(nullptr, "named").objectName(), QStringLiteral("named"));
    EXPECT_EQ(editor->size(), QSize(867, 387));
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());

    EXPECT_TRUE(editor->TCTrig->isOn());
    EXPECT_EQ(fieldsOf(editor->StartH, editor->StartM, editor->StartS, editor->StartF), (std::array{1, 2, 3, 4}));
    EXPECT_EQ(deltaOf(editor->Key1DeltaM, editor->Key1DeltaS, editor->Key1DeltaF), (std::array{0, 10, 0}));
    // Key 1's absolute time is the start plus its count: 300 frames at 30 fps are 10 s, so
    // 01:02:03:04 becomes 01:02:13:04.
    EXPECT_EQ(fieldsOf(editor->Key1H, editor->Key1M, editor->Key1S, editor->Key1F), (std::array{1, 2, 13, 4}));
    EXPECT_EQ(deltaOf(editor->Key2DeltaM, editor->Key2DeltaS, editor->Key2DeltaF), (std::array{0, 10, 0}));
    // The end lies one frame after its count.
    EXPECT_EQ(deltaOf(editor->EndDeltaM, editor->EndDeltaS, editor->EndDeltaF), (std::array{0, 10, 1}));

    // 25 fps at the console: the same counts stand for longer, the start keeps its time.
    const size_t atRateChange = receivedSoFar();
    // The start is stored in units and not in frames. Its 80 units past the second are 4 frames of
    // 20 at 30 fps, but 3 whole frames of 24 at 25 fps, so the frame field goes from 4 to 3. Key
    // 1's count of 300 now lasts 12 s.
    ASSERT_TRUE(atSetup(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, TimeReferenceParam::kFrames25));
    EXPECT_TRUE(shows([&] { return editor->Key1DeltaS->value() == 12; }));
    EXPECT_EQ(deltaOf(editor->Key1DeltaM, editor->Key1DeltaS, editor->Key1DeltaF), (std::array{0, 12, 0}));
    EXPECT_EQ(fieldsOf(editor->StartH, editor->StartM, editor->StartS, editor->StartF), (std::array{1, 2, 3, 3}));
    // The changed display must not be sent back as a user's entry: writing 01:02:03:03 would move
    // the stored start by 8 units. The wait gives such a write time to show up.
    settle();
    EXPECT_TRUE(effectWrites(atRateChange).empty());
    EXPECT_EQ(value(cell(22)), 300);
    EXPECT_EQ(value(kStartHigh), 136 | 0x2000);
}

TEST_F(PelorumEditorTest, TheConsolesRecallOpensItAndAnotherTypeClosesIt)
{
    shell->openEffectEditor(true, kUnit);
    QCoreApplication::processEvents();
    // The QPointer becomes null when the window is deleted, which lets the test watch for that
    // without touching a dead pointer.
    QPointer<Pelorum> editor = openWindow<Pelorum>();
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(editor->effectUnitId(), kUnit);
    ASSERT_TRUE(atConsole(EffectParam::kEffectType, 63));
    EXPECT_TRUE(shows([&] {
        // A window given up with deleteLater is not deleted by ordinary event processing at this
        // depth, so its deferred deletion is sent explicitly on each turn of the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }));
}

TEST_F(PelorumEditorTest, CaptureTakesTheConsolesClockLowHalfFirstOnlyWhileItIsOffered)
{
    console().setClockTime(std::array<uint8_t, 4>{1, 2, 3, 4});
    ASSERT_TRUE(atConsole(cell(19), 2));
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    // The editor must have taken the clock before its displays are read; the value compared is its
    // packed current time.
    ASSERT_TRUE(clockReaches(editor, 0x01020304));
    EXPECT_EQ(editor->CurrentF->value(), 4);
    EXPECT_EQ(editor->CurrentH->value(), 1);
    // The displays follow the clock; a console without a valid time shows zeros.
    console().setClockTime(std::array<uint8_t, 4>{1, 2, 3, 10});
    ASSERT_TRUE(clockReaches(editor, 0x0102030A));
    EXPECT_EQ(editor->CurrentF->value(), 10);
    // Without a clock time the packed value is 0, and the four displays have to go to zero instead
    // of keeping the last time they had.
    console().setClockTime(std::nullopt);
    ASSERT_TRUE(clockReaches(editor, 0));
    for (const CShowDigit* digits : {editor->CurrentH, editor->CurrentM, editor->CurrentS, editor->CurrentF})
        EXPECT_EQ(digits->value(), 0);
    console().setClockTime(std::array<uint8_t, 4>{1, 2, 3, 4});
    ASSERT_TRUE(clockReaches(editor, 0x01020304));

    // Offline: nothing to capture.
    for (const COnOffButtonImages* capture : {editor->StartCapture, editor->Key1Capture, editor->Key2Capture,
                                              editor->EndCapture})
        EXPECT_FALSE(capture->isEnabled());
    EXPECT_TRUE(shows(editor->StartCapture, "plrm_psw_tcs_dis.png"));
    EXPECT_TRUE(shows(editor->EndCapture, "plrm_psw_tce_dis.png"));
    // The disabled artwork is a single picture, while the online one has two sub-images. The count
    // therefore has to change together with the picture, which the loop below checks for all four
    // buttons.
    EXPECT_EQ(editor->StartCapture->nSubImages(), 1);

    goOnline();
    EXPECT_TRUE(shows([&] { return editor->StartCapture->isEnabled(); }));
    const std::pair<const COnOffButtonImages*, const char*> listener[] = {
        {editor->StartCapture, "plrm_psw_tcs_lis.png"}, {editor->Key1Capture, "plrm_psw_tc1_lis.png"},
        {editor->Key2Capture, "plrm_psw_tc2_lis.png"}, {editor->EndCapture, "plrm_psw_tce_lis.png"}};
    for (const auto& [capture, picture] : listener) {
        EXPECT_TRUE(capture->isEnabled()) << picture;
        EXPECT_TRUE(shows(capture, picture)) << picture;
        EXPECT_EQ(capture->nSubImages(), 2);
    }
    saveGalleryImage(QStringLiteral("editors/addon/Pelorum-online"), renderWidget(editor));

    // The internal clock as time reference offers no capture.
    ASSERT_TRUE(atSetup(kSetupTimeReference, TimeReferenceParam::kTimeReference, 2));
    EXPECT_TRUE(shows([&] { return !editor->StartCapture->isEnabled(); }));
    ASSERT_TRUE(atSetup(kSetupTimeReference, TimeReferenceParam::kTimeReference, 0));
    EXPECT_TRUE(shows([&] { return editor->StartCapture->isEnabled(); }));

    const size_t before = receivedSoFar();
    QTest::mouseClick(editor->StartCapture, Qt::LeftButton, {}, editor->StartCapture->rect().center());
    // The high half is written last, so once the console holds 136 the low half has arrived as
    // well and the list of writes can be compared.
    EXPECT_TRUE(consoleHolds(kEffect, kStartHigh, kUnit, 136));
    const std::vector<std::pair<int, int>> expected{{kStartLow, 5656}, {kStartHigh, 136}};
    EXPECT_EQ(effectWrites(before), expected);
    EXPECT_EQ(fieldsOf(editor->StartH, editor->StartM, editor->StartS, editor->StartF), (std::array{1, 2, 3, 4}));

    // Key 1 captured 10 s later is 300 frames after the start.
    console().setClockTime(std::array<uint8_t, 4>{1, 2, 13, 4});
    // 13 seconds are 0x0D in the packed time. The start captured above was 01:02:03:04, so the
    // capture is 10 s later, and 10 * 30 frames give the count of 300.
    ASSERT_TRUE(clockReaches(editor, 0x01020D04));
    QTest::mouseClick(editor->Key1Capture, Qt::LeftButton, {}, editor->Key1Capture->rect().center());
    EXPECT_TRUE(consoleHolds(kEffect, cell(22), kUnit, 300));

    api->setOnline(false);
    EXPECT_TRUE(shows([&] { return !editor->Key2Capture->isEnabled(); }));
    EXPECT_TRUE(shows(editor->Key2Capture, "plrm_psw_tc2_dis.png"));
}

TEST_F(PelorumEditorTest, AStartCapturedFromAClockBeyondTheDayIsTheDaysLastFrame)
{
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    // At 30 frames per second the day's last frame, 23:59:59:29, is 51839980.
    constexpr int kLastFrame = 51839980;
    struct Case
    {
        const char* what;
        std::array<uint8_t, 4> clock;
        int stored;
    };
    // An hour is 2160000 units and 27 bits end at 134217727. 62 hours are 133920000 and still fit,
    // but 63 are 136080000, which would wrap to 1862272, a time of about 51 minutes. The limit has
    // to act before the split, or such a time would pass as an ordinary one.
    const Case cases[] = {
        {"the day's last frame is taken as it is", {23, 59, 59, 29}, kLastFrame},
        {"a full day", {24, 0, 0, 0}, kLastFrame},
        {"thirty hours", {30, 0, 0, 0}, kLastFrame},
        {"the last hour the 27 bits still hold", {62, 0, 0, 0}, kLastFrame},
        {"the first hour the 27 bits would wrap", {63, 0, 0, 0}, kLastFrame},
        {"a hundred hours", {100, 0, 0, 0}, kLastFrame},
        {"every field at its top", {127, 127, 127, 127}, kLastFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row ends on the same stored number, so the start goes back to 0 first to make the
        // capture's own write visible.
        ASSERT_TRUE(startCleared(editor));
        console().setClockTime(c.clock);
        // The bytes are packed as the editor reports its current time. Each is at most 127 here,
        // so the shift by 24 stays positive in an int.
        ASSERT_TRUE(clockReaches(editor, c.clock[0] << 24 | c.clock[1] << 16 | c.clock[2] << 8 | c.clock[3]));
        // The clock's run may have outlasted the link's watchdog; and the button takes a click only
        // once it has come back up from the last one.
        goOnline();
        ASSERT_TRUE(shows([&] { return editor->StartCapture->isEnabled() && !editor->StartCapture->isPressedLook(); }));
        QTest::mouseClick(editor->StartCapture, Qt::LeftButton, {}, editor->StartCapture->rect().center());
        EXPECT_TRUE(shows([&] { return storedStart() == c.stored; })) << storedStart();
        EXPECT_EQ(fieldsOf(editor->StartH, editor->StartM, editor->StartS, editor->StartF),
                  (std::array{23, 59, 59, 29}));
    }
}

TEST_F(PelorumEditorTest, AStartEnteredIsLimitedToTheDayAtEachFrameRate)
{
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    activate(editor);
    struct Case
    {
        int rateCode;
        int stored;
        int lastFrame;
    };
    // The last frame begins one frame before 51840000, the length of a day in units: 20 units
    // before it at 30 fps, 24 at 25 fps and 25 at 24 fps. The frame shown is the rate less one.
    const Case cases[] = {{0, 51839980, 29}, {TimeReferenceParam::kFrames25, 51839976, 24},
                          {TimeReferenceParam::kFrames24, 51839975, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rateCode);
        // The rate is set before the start is cleared and typed, because the entry is turned into
        // units, and limited, at the rate in force at that moment.
        ASSERT_TRUE(atSetup(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, c.rateCode));
        ASSERT_TRUE(startCleared(editor));
        typeDigits(editor->StartH, QStringLiteral("24"));
        EXPECT_TRUE(shows([&] { return storedStart() == c.stored; }));
        EXPECT_EQ(fieldsOf(editor->StartH, editor->StartM, editor->StartS, editor->StartF),
                  (std::array{23, 59, 59, c.lastFrame}));
    }

    // An hour far beyond the day is the day's last frame too; in 32 bits it would wrap.
    ASSERT_TRUE(atSetup(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0));
    ASSERT_TRUE(startCleared(editor));
    // The value is set on the field directly instead of being typed, to reach an hour that is far
    // larger than the two digits used above.
    editor->StartH->setValue(32767);
    EXPECT_TRUE(shows([&] { return storedStart() == 51839980; }));

    // 01:02:03:04 typed field by field, the trigger on: the high half carries the flag.
    ASSERT_TRUE(startCleared(editor));
    QTest::mouseClick(editor->TCTrig, Qt::LeftButton, {}, editor->TCTrig->rect().center());
    // The time is still 0 here, so the high half consists of the trigger flag alone. The fields
    // typed next must keep that bit each time they rewrite the half.
    EXPECT_TRUE(consoleHolds(kEffect, kStartHigh, kUnit, 0x2000));
    typeDigits(editor->StartH, QStringLiteral("1"));
    typeDigits(editor->StartM, QStringLiteral("2"));
    typeDigits(editor->StartS, QStringLiteral("3"));
    typeDigits(editor->StartF, QStringLiteral("4"));
    EXPECT_TRUE(consoleHolds(kEffect, kStartLow, kUnit, 5656));
    // 8328 is 136 for the time plus 8192 for the trigger.
    EXPECT_TRUE(consoleHolds(kEffect, kStartHigh, kUnit, 8328));

    // The user's Ctrl+click resets the start and keeps the trigger.
    QTest::mouseClick(editor->StartM, Qt::LeftButton, Qt::ControlModifier, editor->StartM->rect().center());
    EXPECT_TRUE(consoleHolds(kEffect, kStartLow, kUnit, api->getDefault(kEffect, kStartLow, kUnit)));
    // The reset takes the 13 time bits from the default and the flag from the current value. The
    // mask 0x1FFF keeps a flag in the default from deciding the trigger.
    EXPECT_TRUE(consoleHolds(kEffect, kStartHigh, kUnit, 0x2000 | (api->getDefault(kEffect, kStartHigh, kUnit) & 0x1FFF)));
    EXPECT_TRUE(editor->TCTrig->isOn());
    EXPECT_TRUE(shows([&] {
        return fieldsOf(editor->StartH, editor->StartM, editor->StartS, editor->StartF) == std::array{0, 0, 0, 0};
    }));
}

TEST_F(PelorumEditorTest, AnEndDifferenceOfNothingPutsTheEndOneFrameAfterKey2)
{
    ASSERT_TRUE(atConsole(cell(22), 300));
    ASSERT_TRUE(atConsole(cell(23), 600));
    ASSERT_TRUE(atConsole(cell(21), 900));
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    activate(editor);
    // The end starts at 900 - 600 + 1 = 301 frames after key 2, shown as 0:10:1. With the seconds
    // at 0 one frame is left, which is already the count 600.
    typeDigits(editor->EndDeltaM, QStringLiteral("0"));
    typeDigits(editor->EndDeltaS, QStringLiteral("0"));
    typeDigits(editor->EndDeltaF, QStringLiteral("0"));
    EXPECT_TRUE(consoleHolds(kEffect, cell(21), kUnit, 600));
    // A difference of 0 frames gives the same count of 600 as a difference of 1. The field
    // therefore has to return to 1 by itself, even where the stored count does not change with the
    // last entry.
    EXPECT_TRUE(shows([&] { return editor->EndDeltaF->value() == 1; }));
    EXPECT_EQ(deltaOf(editor->EndDeltaM, editor->EndDeltaS, editor->EndDeltaF), (std::array{0, 0, 1}));

    // Key 2's difference typed: 5 s after key 1 at 30 fps.
    typeDigits(editor->Key2DeltaS, QStringLiteral("5"));
    // Key 1 lies at 300, and 5 s at 30 fps are 150 frames, so key 2 is stored as 450. Its
    // difference is added to key 1's count and not to the start.
    EXPECT_TRUE(consoleHolds(kEffect, cell(23), kUnit, 300 + 150));
}

TEST_F(PelorumEditorTest, PositionsArePackedAndWrittenOnlyByTheEditor)
{
    // One cell holds both coordinates as left-right * 127 + front-rear. 8096 is 63 * 127 + 95, so
    // the two fields must show 63 and 95.
    ASSERT_TRUE(atConsole(cell(30), 8096));
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->StartLR->value(), 63);
    EXPECT_EQ(editor->StartFR->value(), 95);

    const size_t before = receivedSoFar();
    // The reset changes the front-rear part from 95 to 96 and must leave the 63 of the other field
    // in the cell, which gives 8097.
    QTest::mouseClick(editor->StartFR, Qt::LeftButton, Qt::ControlModifier, editor->StartFR->rect().center());
    EXPECT_TRUE(consoleHolds(kEffect, cell(30), kUnit, 8097));
    EXPECT_EQ(effectWrites(before), (std::vector<std::pair<int, int>>{{cell(30), 8097}}));

    // An arrow key on the left-right field: one write of the combined cell.
    activate(editor);
    editor->StartLR->setFocus();
    const size_t keyed = receivedSoFar();
    QTest::keyClick(editor->StartLR, Qt::Key_Up);
    // The key raises left-right from 63 to 64 while front-rear stays at the 96 set by the reset,
    // so the new cell value is 8224.
    EXPECT_TRUE(consoleHolds(kEffect, cell(30), kUnit, 64 * 127 + 96));
    // The cell already has its final value here. The wait lets a second write arrive, so that the
    // comparison can prove there was just one.
    settle();
    EXPECT_EQ(effectWrites(keyed), (std::vector<std::pair<int, int>>{{cell(30), 64 * 127 + 96}}));

    // The console's key 2 position reaches its two fields.
    ASSERT_TRUE(atConsole(cell(32), 92 * 127 + 46));
    EXPECT_TRUE(shows([&] { return editor->Key2LR->value() == 92 && editor->Key2FR->value() == 46; }));
}

TEST_F(PelorumEditorTest, FieldsShowTheirTextsAndTheTransportWritesAtThePress)
{
    ASSERT_TRUE(atConsole(cell(17), 0));
    ASSERT_TRUE(atConsole(cell(9), 0));
    ASSERT_TRUE(atConsole(cell(10), 31));
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Stop->isOn());
    EXPECT_EQ(editor->ScaleEdit->displayText(), QStringLiteral("4.0"));
    EXPECT_EQ(editor->AspectEdit->displayText(), QStringLiteral("1.1/1"));
    // The form's own scale before any cell is attached: 4.0 m to 30.0 m in tenths.
    Pelorum unattached;
    // No console stands behind this form, so the text comes from the field's own scale: 260 tenths
    // above 4.0 is 30.0.
    unattached.ScaleEdit->setValue(260);
    EXPECT_EQ(unattached.ScaleEdit->displayText(), QStringLiteral("30.0"));

    // Press only: the transport switches and writes before the release.
    const std::pair<CRadioButtonImages*, int> transport[] = {{editor->RTZ, 2}, {editor->Play, 1}, {editor->Stop, 0}};
    for (const auto& [button, written] : transport) {
        SCOPED_TRACE(written);
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        EXPECT_TRUE(button->isOn());
        // Checked between press and release, because a write that waited for the release would be
        // too late for a transport key.
        EXPECT_TRUE(consoleHolds(kEffect, cell(17), kUnit, written));
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
    }

    // The low-pass takes a frequency and shows the table's.
    activate(editor);
    // The entry is matched to a step of the low-pass table, and the cell stores the step, 52, and
    // not the frequency. The text then comes from the table, so "1k" reads "1.00k".
    typeText(editor->LPF, QStringLiteral("1k"));
    EXPECT_TRUE(consoleHolds(kEffect, cell(12), kUnit, 52));
    EXPECT_TRUE(shows([&] { return editor->LPF->displayText() == QStringLiteral("1.00k"); }));
    typeText(editor->AspectEdit, QStringLiteral("1/2"));
    EXPECT_TRUE(consoleHolds(kEffect, cell(10), kUnit, 20));
}

// Attached, each field takes its cell's range from the catalogue: the top of every range the
// form offers reaches the console.
TEST_F(PelorumEditorTest, AttachedFieldsWriteTheTopsOfTheirRanges)
{
    // The cells begin at 0, so that each top typed below is a real change at the console.
    for (int n : {9, 11, 12, 16, 18})
        ASSERT_TRUE(atConsole(cell(n), 0));
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    activate(editor);
    struct Case
    {
        const char* what;
        CEditSlider* field;
        const char* typed;
        int param;
        int written;
        const char* shown;
    };
    // The numbers written are cell values and not the typed ones: 30.0 is (30.0 - 4.0) * 10 = 260,
    // and a heading of 179 is stored 180 higher, as 359. The low-pass appears twice because THRU
    // has its own step, 101, right above 20 kHz at 100. A null text means that the display is not
    // compared for that row.
    const Case cases[] = {
        {"scale", editor->ScaleEdit, "30.0", 9, 260, "30.0"},
        {"low-pass through", editor->LPF, "THRU", 12, 101, "THRU"},
        {"low-pass at 20 kHz", editor->LPF, "20k", 12, 100, nullptr},
        {"wall reflection", editor->REF, "100", 11, 100, "100"},
        {"air absorption", editor->AirAbsorptionEdit, "100", 16, 100, "100"},
        {"start heading", editor->StartDeg, "179", 18, 359, "179"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeText(c.field, QString::fromLatin1(c.typed));
        EXPECT_TRUE(consoleHolds(kEffect, cell(c.param), kUnit, c.written));
        if (c.shown)
            EXPECT_TRUE(shows([&] { return c.field->displayText() == QLatin1String(c.shown); }));
    }
    // The fader was not touched; it must have followed the value typed into the scale field.
    EXPECT_EQ(editor->ScaleFader->value(), 260);
    saveGalleryImage(QStringLiteral("editors/addon/Pelorum-range-tops"), renderWidget(editor));
}

TEST_F(PelorumEditorTest, SixOneSurroundShowsTheRearDivergence)
{
    // The mode is set before the window opens, so that the editor has to read it at its start,
    // while the change to 6.1 below has to reach an open window. isHidden() tells whether the
    // control itself was hidden, whatever the state of the windows around it.
    ASSERT_TRUE(atSetup(kSceneSurroundMode, 0, SurroundMode::k51));
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->DivRDial->isHidden());
    EXPECT_TRUE(editor->DivREdit->isHidden());
    EXPECT_TRUE(editor->SurroundLink->isHidden());
    ASSERT_TRUE(atSetup(kSceneSurroundMode, 0, SurroundMode::k61));
    EXPECT_TRUE(shows([&] {
        return !editor->DivRDial->isHidden() && !editor->DivREdit->isHidden() && !editor->SurroundLink->isHidden();
    }));
    saveGalleryImage(QStringLiteral("editors/addon/Pelorum-6.1"), renderWidget(editor));
}

TEST_F(PelorumEditorTest, StoreModeBlinksTheMarksAndAClickStoresTheRoomPlansSelection)
{
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    // A second window on the same process's marks.
    Pelorum other(nullptr, "other");
    // This window was not opened through the shell, so the test has to connect it to the api
    // itself.
    other.postInitialize(*api);

    QTest::mouseClick(editor->MarkStore, Qt::LeftButton, {}, editor->MarkStore->rect().center());
    ASSERT_TRUE(editor->MarkStore->isOn());
    EXPECT_EQ(editor->blinkTimer()->interval(), Pelorum::kMarkBlinkMs);
    EXPECT_TRUE(editor->blinkTimer()->isActive());
    // The marks begin in the lit phase, so the first change to wait for is the one to dark.
    for (CPositionMarkButton* mark : marksOf(*editor))
        EXPECT_TRUE(mark->blink() && mark->light());
    // Every 400 ms all ten change together.
    EXPECT_TRUE(shows([&] { return !editor->isMarkLight(); }));
    for (CPositionMarkButton* mark : marksOf(*editor))
        EXPECT_FALSE(mark->light());
    EXPECT_TRUE(shows([&] { return editor->isMarkLight(); }));
    saveGalleryImage(QStringLiteral("editors/addon/Pelorum-marks-blinking"), renderWidget(editor));

    // The source selected in the room plan, then Mark3: mark 2 holds its position.
    CPelorumPositionView* plan = editor->PelorumPositionView;
    // The click has to hit the source in the plan, so the plan itself is asked for the pixel where
    // it draws it. The selection must exist before the mark key is pressed, because it is what
    // gets stored.
    const QPoint source = plan->pixel(CPelorumPositionView::kSource);
    QTest::mouseClick(plan, Qt::LeftButton, {}, source);
    ASSERT_TRUE(plan->isSelected(CPelorumPositionView::kSource));
    QTest::mouseClick(editor->Mark3, Qt::LeftButton, {}, editor->Mark3->rect().center());
    // The keys count from 1 and the marks from 0, so Mark3 fills mark 2. One selected element
    // gives one point, at the left-right position that the plan holds for the source.
    EXPECT_EQ(CPelorumPositionView::markPointCount(2), 1);
    EXPECT_EQ(CPelorumPositionView::markPointX(2, 0), plan->storedLr(CPelorumPositionView::kSource));
    EXPECT_TRUE(editor->Mark3->isOn());
    // Storing ends store mode: the key goes off, the timer stops, and no mark may be left lit,
    // whichever phase the blinking was in.
    EXPECT_FALSE(editor->MarkStore->isOn());
    EXPECT_FALSE(editor->blinkTimer()->isActive());
    for (CPositionMarkButton* mark : marksOf(*editor))
        EXPECT_FALSE(mark->blink() || mark->light());
    EXPECT_EQ(editor->Mark3->pointCount(), 1);
    // The other window's Mark3 shows the same mark.
    EXPECT_EQ(other.Mark3->pointCount(), 1);
    EXPECT_EQ(other.Mark3->point(0), editor->Mark3->point(0));

    // Stored in the other window: redrawn here.
    other.PelorumPositionView->setMark(6);
    EXPECT_EQ(editor->Mark7->pointCount(), 0);
    CPelorumMarkStore::instance().appendPoint(6, 10, 20);
    EXPECT_EQ(editor->Mark7->pointCount(), 1);
    EXPECT_EQ(editor->Mark7->point(0), other.Mark7->point(0));

    // Hovering a mark key outside store mode highlights its mark.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QCoreApplication::sendEvent(editor->Mark5, &enter);
    EXPECT_TRUE(plan->isMarkHighlighted(4));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(editor->Mark5, &leave);
    EXPECT_FALSE(plan->isMarkHighlighted(4));

    // The marks belong to the process and outlive both windows, so the two used here are emptied
    // for the tests that follow.
    for (int mark : {2, 6})
        CPelorumMarkStore::instance().clearMark(mark);
}

} // namespace

// Each mark button reaches the numbered slots of its own mark, which a subclass may override.
class RecordingPelorum : public Pelorum
{
public:
    std::vector<std::pair<int, bool>> toggled; // mark button number, state
    std::vector<std::pair<int, bool>> entered;
// The number is pasted into the slot names, so one macro line yields both overrides of a mark. The
// override keyword makes the build fail if a slot of that name and signature is not virtual in the
// form.
#define KR_RECORD_MARK(N)                                                                                              \
    void mark##N##Toggled(bool on) override { toggled.emplace_back(N, on); }                                         \
    void mark##N##Entered(bool in) override { entered.emplace_back(N, in); }
    KR_RECORD_MARK(1)
    KR_RECORD_MARK(2)
    KR_RECORD_MARK(3)
    KR_RECORD_MARK(4)
    KR_RECORD_MARK(5)
    KR_RECORD_MARK(6)
    KR_RECORD_MARK(7)
    KR_RECORD_MARK(8)
    KR_RECORD_MARK(9)
    KR_RECORD_MARK(10)
#undef KR_RECORD_MARK
};

TEST(PelorumForm, EachMarkMemberIsItsNamedButtonAndCallsTheSlotsNamedAfterIt)
{
    RecordingPelorum form;
    // These lists hold what should have been recorded so far. They are compared whole after each
    // button, so a signal that reaches a second slot, or the slot of another mark, is noticed at
    // once.
    std::vector<std::pair<int, bool>> toggled;
    std::vector<std::pair<int, bool>> entered;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        CPositionMarkButton* button = marksOf(form)[size_t(n - 1)];
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName(), QStringLiteral("Mark%1").arg(n));
        // The signals are emitted directly, with opposite states: Mark1 sends false for toggled
        // and true for entered, and Mark2 the reverse. Connections swapped between the two kinds
        // would therefore record the wrong state.
        emit button->toggled(n % 2 == 0);
        emit button->mouseEntered(n % 2 != 0);
        toggled.emplace_back(n, n % 2 == 0);
        entered.emplace_back(n, n % 2 != 0);
        EXPECT_EQ(form.toggled, toggled);
        EXPECT_EQ(form.entered, entered);
    }
}

// A field's value text wider than the field's display reads whole, narrowed inside it: the wall's
// low-pass through keeps its first letter, and no text reaches the display's edges.
TEST_F(PelorumEditorTest, TheWallsLowPassThroughReadsWholeInItsField)
{
    ASSERT_TRUE(atConsole(cell(12), 101));
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    CEditSlider* field = editor->LPF;
    ASSERT_TRUE(shows([&] { return field->displayText().compare(QLatin1String("THRU"), Qt::CaseInsensitive) == 0; }));
    // The test means something only if the text is really too wide at the field's normal font;
    // otherwise it would fit without being narrowed.
    ASSERT_GT(QFontMetrics(field->font()).horizontalAdvance(field->displayText()), field->display().width());
    const QImage shown = renderWidget(field);
    const QColor text = field->palette().color(field->foregroundRole());
    // A pixel counts as text when its three channel differences from the text colour add up to
    // less than 120. 30 in each channel make 90 and still count, which takes in the softened edges
    // of the letters.
    const auto isText = [&](int x, int y) {
        const QColor c = shown.pixelColor(x, y);
        return std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue())
            < 120;
    };
    const QRect display = field->display();
    int inside = 0;
    int atEdges = 0;
    for (int y = display.top(); y <= display.bottom(); ++y) {
        for (int x = display.left(); x <= display.right(); ++x)
            inside += isText(x, y) ? 1 : 0;
        // Text in the first or last column would mean that a letter touches the edge of the
        // display or is cut there.
        atEdges += (isText(display.left(), y) ? 1 : 0) + (isText(display.right(), y) ? 1 : 0);
    }
    // Without this lower bound an empty field would pass the edge check below.
    EXPECT_GT(inside, 10);
    EXPECT_EQ(atEdges, 0);
}

// What the window prints must read whole: the editor's name on its background is not covered
// by the room plan's information bar, and the bar's read-outs are not cut at their tops.
TEST_F(PelorumEditorTest, TheTitleAndTheInformationBarReadWhole)
{
    Pelorum* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    const TImageSpec* row = CImageLibrary::builtIn().find(QStringLiteral("plrm_bak_all.png"));
    ASSERT_NE(row, nullptr);
    // Each caption's pixels: the ground with that caption alone and without it.
    const TImageSpec bare{row->name, EImageKind::kPanel, row->width, row->height, 1, "", row->colour};
    const QImage plain = CImageLibrary::draw(bare);
    const QImage window = renderWidget(editor);
    const QStringList parts = QString::fromUtf8(row->caption).split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            continue;
        SCOPED_TRACE(parts[i].toStdString());
        // The part is drawn by itself, so its pixels can be counted separately. A part after the
        // first keeps a leading bar, so that it is not taken for the first one. The bytes stay in
        // this variable because the spec below is given a pointer to them.
        const QByteArray alone = (i == 0 ? parts[i] : QLatin1Char('|') + parts[i]).toUtf8();
        const TImageSpec one{row->name, EImageKind::kLabelledPanel, row->width, row->height, 1, alone.constData(),
                             row->colour};
        const QImage ground = CImageLibrary::draw(one);
        int written = 0;
        int shown = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                // Where both drawings agree there is no caption, so the pixel says nothing about
                // whether the text can be read.
                if (ground.pixel(x, y) == plain.pixel(x, y))
                    continue;
                ++written;
                shown += window.pixel(x, y) == ground.pixel(x, y) ? 1 : 0;
            }
        // A caption that drew nothing would otherwise meet the share below with 0 of 0.
        ASSERT_GT(written, 0);
        // At least nine tenths of the caption must be visible in the window, compared in whole
        // numbers: of 200 pixels, 180 have to match. The rest may lie under other parts of the
        // editor.
        EXPECT_GE(shown * 10, written * 9) << shown << " of " << written << " pixels shown";
    }

    // The distance read-out (between 129 and 164) shows the tops of its digits above its
    // rectangle's top (5): the stand-in font is taller than the console's.
    const QImage bar = renderWidget(editor->PelorumPositionView);
    // Counts bright pixels in the five rows above the rectangle, columns 129 to 164. Both blue and
    // green must be high, so darker pixels of the bar are left out. A read-out clipped at row 5
    // would leave the count at 0.
    int tops = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 129; x <= 164; ++x)
            tops += qBlue(bar.pixel(x, y)) > 200 && qGreen(bar.pixel(x, y)) > 150 ? 1 : 0;
    EXPECT_GT(tops, 0);
}
