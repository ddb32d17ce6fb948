// The Vorbeil editor in the running editor: opened from the Effect Editor menu on a memory API
// with its real stores. Typed speeds land on the table in the unit shown; typed times are
// limited and tied together (start, transit, end); the defaults, the trigger key, the frame
// rate and the surround mode act on the stored cells and the controls as the console would see.

#include "tests/editors/addon/SurroundAddOnRig.h"
#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/support/Gallery.h"

#include "editors/addon/EffectTimeCode.h"
#include "editors/addon/Vorbeil.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageServer.h"
#include "shell/TEditorMenus.h"
#include "shell/VorbeilEditorWindow.h"
#include "widgets/controls/CComboBoxImages.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/ComboPopup.h"
#include "widgets/graphics/movingsource/CPitchGraph.h"
#include "widgets/graphics/movingsource/CVorbeilField.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// 1/600 s units.
constexpr int kSecond = 600;
constexpr int kMinute = 60 * kSecond;
constexpr int kHour = 60 * kMinute;

class VorbeilEditorTest : public SurroundAddOnTest
{
protected:
    VorbeilEditorTest() : SurroundAddOnTest(&joinVorbeil, Vorbeil::kEffectType) {}

    void setFrameRate(int code) { consoleSets(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, code, 0); }
    // A time pair as the console holds it (low half first), and read back.
    void setPair(int high, int value)
    {
        setParam(high + 1, VorbeilMaths::timeLow(value));
        setParam(high, VorbeilMaths::timeHigh(value));
    }
    int pair(int high) const { return VorbeilMaths::joinTime(param(high), param(high + 1)); }
    int start() const { return pair(17) & VorbeilMaths::kTimeMask; }
    int transit() const { return pair(19); }
    int end() const { return pair(21); }

    Vorbeil* openFromMenu() { return SurroundAddOnTest::openFromMenu<Vorbeil>(); }
    void focus(QWidget* widget)
    {
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        widget->setFocus();
        QCoreApplication::processEvents();
    }
    // A double-click opens the line editor; the text replaces the selection and Return ends.
    void typeIn(CEditSlider* field, const QString& text)
    {
        focus(field);
        QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_TRUE(field->isEditing());
        ASSERT_NE(field->editor(), nullptr);
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), text);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Digits enter the field from the right; Return commits them.
    void typeDigits(CEditDigit* field, const QString& digits)
    {
        focus(field);
        QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center());
        ASSERT_TRUE(field->isEditing());
        QTest::keyClicks(field, digits);
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The unit box's list, opened by a press; a press on a row of the list chooses it.
    void chooseUnit(Vorbeil* editor, int item)
    {
        CComboBoxImages* box = editor->cComboBoxImages_SpeedUnit;
        focus(box);
        QTest::mousePress(box, Qt::LeftButton, {}, box->rect().center());
        ASSERT_TRUE(box->popup()->isVisible());
        const int row = box->height();
        QTest::mousePress(box->popup(), Qt::LeftButton, {}, QPoint(box->width() / 2, 1 + item * row + row / 2));
        QCoreApplication::processEvents();
        ASSERT_EQ(box->currentItem(), item);
    }
    // The user's reset gesture, through the shell's event filter on the window.
    static void ctrlClick(QWidget* control)
    {
        QTest::mouseClick(control, Qt::LeftButton, Qt::ControlModifier, control->rect().center());
        QCoreApplication::processEvents();
    }
    static QString shown(CEditSlider* field) { return field->displayText().trimmed(); }
    static std::array<int, 4> fields(CEditDigit* h, CEditDigit* m, CEditDigit* s, CEditDigit* f)
    {
        return {h->value(), m->value(), s->value(), f->value()};
    }
};

TEST_F(VorbeilEditorTest, FormIsFixedAndUnboundUntilTheShellAttachesIt)
{
    Vorbeil form(nullptr, nullptr);
    EXPECT_EQ(form.objectName(), QStringLiteral("Vorbeil"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vorbeil"));
    EXPECT_EQ(form.size(), QSize(828, 334));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.memoryApi(), nullptr);
    setParam(17, 5);
    form.StartS->setValue(30);
    form.captureStartTime();
    form.reset2DefaultsTransitTime();
    EXPECT_EQ(param(17), 5) << "no slot writes before the attach";
    EXPECT_EQ(param(19), 0);

    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->size(), QSize(828, 334));
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
    EXPECT_EQ(editor->memoryApi(), api.get());
    EXPECT_EQ(editor->effectUnitId(), kSurroundUnit);
}

TEST_F(VorbeilEditorTest, TypedSpeedsLandOnTheTableInKmh)
{
    setParam(1, 61);
    // A run of 10 s past the listener, so that the field and the pitch graph show the pass.
    setPair(19, 5 * kSecond);
    setPair(21, 10 * kSecond);
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(shown(editor->SPEED), QStringLiteral("100"));
    saveGalleryImage(QStringLiteral("editors/addon/Vorbeil-kmh"), renderWidget(editor));
    struct Case
    {
        const char* typed;
        int stored;
        const char* shows;
    };
    // A refused text keeps 60, which no other case stores: it cannot pass by landing on a limit.
    const Case cases[] = {
        {"0", 0, "3"}, {"-5", 0, "3"}, {"5000", 127, "1000"}, {"96", 60, "97"}, {"x", 60, "97"}, {"", 60, "97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeIn(editor->SPEED, QString::fromLatin1(c.typed));
        EXPECT_EQ(param(1), c.stored);
        EXPECT_EQ(shown(editor->SPEED), QLatin1String(c.shows));
    }
}

TEST_F(VorbeilEditorTest, SpeedUnitBoxShowsMetresPerSecondAndMph)
{
    setParam(1, 61);
    setPair(19, 5 * kSecond);
    setPair(21, 10 * kSecond);
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    chooseUnit(editor, Vorbeil::kMetresPerSecond);
    EXPECT_EQ(shown(editor->SPEED), QStringLiteral("27.78"));
    EXPECT_EQ(editor->SPEED->maxLength(), 6);
    EXPECT_EQ(editor->SPEED->display(), QRect(2, 2, 28, 9));
    saveGalleryImage(QStringLiteral("editors/addon/Vorbeil-msec"), renderWidget(editor));
    typeIn(editor->SPEED, QStringLiteral("27.8"));
    EXPECT_EQ(param(1), 61);
    setParam(1, 0);
    EXPECT_EQ(shown(editor->SPEED), QStringLiteral("0.83"));
    typeIn(editor->SPEED, QStringLiteral("277.78"));
    EXPECT_EQ(param(1), 127) << "six characters are taken";

    setParam(1, 61);
    chooseUnit(editor, Vorbeil::kMph);
    EXPECT_EQ(shown(editor->SPEED), QStringLiteral("62.1"));
    EXPECT_EQ(editor->SPEED->maxLength(), 5);
    chooseUnit(editor, Vorbeil::kKmh);
    EXPECT_EQ(shown(editor->SPEED), QStringLiteral("100"));
    EXPECT_EQ(param(1), 61) << "the unit only changes the presentation";
}

TEST_F(VorbeilEditorTest, TypedStartMovesTransitAndEndWithIt)
{
    setPair(17, 10 * kSecond);
    setPair(19, 15 * kSecond);
    setPair(21, 20 * kSecond);
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(fields(editor->StartH, editor->StartM, editor->StartS, editor->StartF), (std::array<int, 4>{0, 0, 10, 0}));

    typeDigits(editor->StartS, QStringLiteral("20"));
    EXPECT_EQ(start(), 20 * kSecond);
    EXPECT_EQ(transit(), 25 * kSecond);
    EXPECT_EQ(end(), 30 * kSecond);
    EXPECT_EQ(fields(editor->TransitH, editor->TransitM, editor->TransitS, editor->TransitF),
              (std::array<int, 4>{0, 0, 25, 0}));
    EXPECT_EQ(fields(editor->EndH, editor->EndM, editor->EndS, editor->EndF), (std::array<int, 4>{0, 0, 30, 0}));

    // Back to 00:00:00:00 with the transit 5 s before the old start: it stops at 0.
    setPair(19, 15 * kSecond);
    typeDigits(editor->StartS, QStringLiteral("00"));
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(transit(), 0);
    EXPECT_EQ(end(), 10 * kSecond);
}

TEST_F(VorbeilEditorTest, EnteredTimesAreLimitedAtEveryFrameRate)
{
    struct Rate
    {
        int code;
        int fps;
    };
    for (const Rate rate : {Rate{0, 30}, Rate{TimeReferenceParam::kFrames25, 25}, Rate{TimeReferenceParam::kFrames24, 24}}) {
        SCOPED_TRACE(rate.fps);
        setFrameRate(rate.code);
        setPair(17, 0);
        setPair(19, 3000);
        setPair(21, 6000);
        Vorbeil* editor = openFromMenu();
        ASSERT_NE(editor, nullptr);
        const int e = kSecond / rate.fps;
        const int latestStart = 51119400 + e * (rate.fps - 1);

        // 23:59:00:00 and an hour of 32767 (far past 32 bits in units) both give the latest start.
        typeDigits(editor->StartH, QStringLiteral("23"));
        typeDigits(editor->StartM, QStringLiteral("59"));
        EXPECT_EQ(start(), latestStart);
        EXPECT_EQ(fields(editor->StartH, editor->StartM, editor->StartS, editor->StartF),
                  (std::array<int, 4>{23, 39, 59, rate.fps - 1}));
        editor->StartH->setValue(32767);
        EXPECT_EQ(start(), latestStart);
        editor->StartH->setValue(-32768);
        EXPECT_EQ(start(), 0);

        // A transit 30 min after the start stops 20 min after it.
        setPair(17, 1 * kHour);
        typeDigits(editor->TransitH, QStringLiteral("01"));
        typeDigits(editor->TransitM, QStringLiteral("30"));
        EXPECT_EQ(transit(), kHour + 720000);
        typeDigits(editor->TransitH, QStringLiteral("00"));
        EXPECT_EQ(transit(), kHour - 720000);

        // An end 3 min after the start stops one frame short of 120 s; one before it is the start.
        typeDigits(editor->EndH, QStringLiteral("01"));
        typeDigits(editor->EndM, QStringLiteral("03"));
        EXPECT_EQ(end(), kHour + 72000 - e);
        typeDigits(editor->EndH, QStringLiteral("00"));
        EXPECT_EQ(end(), kHour);

        // A frame number at or past the rate carries into the seconds once stored.
        typeDigits(editor->EndS, QStringLiteral("10"));
        typeDigits(editor->EndF, QString::number(rate.fps + 1));
        EXPECT_EQ(fields(editor->EndH, editor->EndM, editor->EndS, editor->EndF), (std::array<int, 4>{1, 0, 11, 1}));
        EXPECT_EQ(end(), kHour + 11 * kSecond + e);

        // The defaults of the transit and the end fields: 5 s and 10 s after the start.
        ctrlClick(editor->TransitS);
        EXPECT_EQ(transit(), kHour + 3000);
        ctrlClick(editor->EndF);
        EXPECT_EQ(end(), kHour + 6000);
        shell->closeAllWindows();
        deliverDeletes();
    }
}

TEST_F(VorbeilEditorTest, TriggerKeyStoresTheFlagAndAStartDefaultKeepsIt)
{
    setPair(17, 10 * kSecond);
    setPair(19, 15 * kSecond);
    setPair(21, 20 * kSecond);
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->TCTrig->isOn());
    QTest::mouseClick(editor->TCTrig, Qt::LeftButton);
    EXPECT_TRUE(editor->TCTrig->isOn());
    EXPECT_EQ(param(17) & EffectTimeCode::kHighTriggerBit, EffectTimeCode::kHighTriggerBit);
    EXPECT_EQ(start(), 10 * kSecond);

    typeDigits(editor->StartS, QStringLiteral("12"));
    EXPECT_EQ(param(17) & EffectTimeCode::kHighTriggerBit, EffectTimeCode::kHighTriggerBit);
    EXPECT_EQ(start(), 12 * kSecond);

    ctrlClick(editor->StartM);
    EXPECT_EQ(param(17), EffectTimeCode::kHighTriggerBit) << "time 0, the flag kept";
    EXPECT_EQ(param(18), 0);
    EXPECT_EQ(transit(), 5 * kSecond);
    EXPECT_EQ(end(), 10 * kSecond);
    EXPECT_TRUE(editor->TCTrig->isOn());

    // The capture keys and the trigger key have no default of their own.
    const int before[] = {param(17), param(18), param(19), param(20), param(21), param(22)};
    editor->TimeCodeButtonStart->setToDefault(0);
    editor->TimeCodeButtonEnd->setToDefault(0);
    editor->TCTrig->setToDefault(0);
    const int after[] = {param(17), param(18), param(19), param(20), param(21), param(22)};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));

    // The console clears the flag: the key follows without writing.
    setParam(17, 0);
    EXPECT_FALSE(editor->TCTrig->isOn());
    EXPECT_EQ(param(17), 0);
}

TEST_F(VorbeilEditorTest, FrameRateChangeReformatsTheTimesAndWritesNothing)
{
    setPair(17, kMinute + 10 * 20);       // 00:01:00:10 at 30 fps
    setPair(19, kMinute + 3000 + 15 * 20); // 00:01:05:15
    setPair(21, kMinute + 6000 + 29 * 20); // 00:01:10:29
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->StartF->value(), 10);
    EXPECT_EQ(editor->EndF->value(), 29);

    setFrameRate(TimeReferenceParam::kFrames24);
    EXPECT_EQ(fields(editor->StartH, editor->StartM, editor->StartS, editor->StartF), (std::array<int, 4>{0, 1, 0, 8}));
    EXPECT_EQ(editor->TransitF->value(), 12);
    EXPECT_EQ(editor->EndF->value(), 23);
    EXPECT_EQ(start(), kMinute + 200);
    EXPECT_EQ(transit(), kMinute + 3300);
    EXPECT_EQ(end(), kMinute + 6580);
}

TEST_F(VorbeilEditorTest, AnEndAtTheLongestRunRecomputesOnlyWhenTheEndOrTheFrameRateChanges)
{
    setPair(17, 0);
    setPair(19, 5 * kSecond);
    setPair(21, 72000); // 120 s after the start
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    const CVorbeilField* field = editor->cVorbeilField1;
    const int opened = field->timeCodeUpdates();

    // The console moves the transit (its low half only): the path stays as it was.
    setParam(20, VorbeilMaths::timeLow(6 * kSecond));
    EXPECT_EQ(transit(), 6 * kSecond);
    EXPECT_EQ(field->timeCodeUpdates(), opened);

    // The end one frame earlier and back to 120 s (low half only): each is one recompute.
    setParam(22, VorbeilMaths::timeLow(72000 - 20));
    EXPECT_EQ(field->timeCodeUpdates(), opened + 1);
    setParam(22, VorbeilMaths::timeLow(72000));
    ASSERT_EQ(end(), 72000);
    EXPECT_EQ(field->timeCodeUpdates(), opened + 2);

    setFrameRate(TimeReferenceParam::kFrames24);
    EXPECT_EQ(field->timeCodeUpdates(), opened + 3);
}

TEST_F(VorbeilEditorTest, SurroundModeShowsTheRearDivergenceInSixOneOnly)
{
    consoleSets(kSceneSurroundMode, 0, SurroundMode::k61, 0);
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    const auto shownAll = [&] {
        return !editor->SurroundLink->isHidden() && !editor->DivRDial->isHidden() && !editor->DivREdit->isHidden();
    };
    EXPECT_TRUE(shownAll());
    consoleSets(kSceneSurroundMode, 0, SurroundMode::k51, 0);
    EXPECT_TRUE(editor->SurroundLink->isHidden() && editor->DivRDial->isHidden() && editor->DivREdit->isHidden());
    EXPECT_FALSE(editor->DivFDial->isHidden());
    consoleSets(kSceneSurroundMode, 0, SurroundMode::k61, 0);
    consoleSets(kSetupSurrBusAssign, 2, 1, 3);
    EXPECT_TRUE(shownAll()) << "a bus assignment keeps what the mode says";
}

TEST_F(VorbeilEditorTest, CaptureNeedsTheConsoleAndAClockToFollow)
{
    Vorbeil* editor = openFromMenu();
    ASSERT_NE(editor, nullptr);
    // No console in this rig: the three capture keys show their unusable pictures.
    for (COnOffButtonImages* key : {editor->TimeCodeButtonStart, editor->TimeCodeButtonTransit, editor->TimeCodeButtonEnd}) {
        EXPECT_FALSE(key->isEnabled());
        EXPECT_EQ(key->nSubImages(), 1);
    }
    QTest::mouseClick(editor->TimeCodeButtonStart, Qt::LeftButton);
    EXPECT_EQ(pair(17), 0);
}

} // namespace
