// CEditSlider: its texts (printf with divisor and offset, formatter, text table), typed values
// landing on the nearest step and text that is no number changing nothing, sample counts at the
// console's rate, wrap-around, the sub-range, vertical and fine drags, tracking, the in-place
// editor, the binding's echo rules and the refer-list mode.

#include "tests/support/ControlFixture.h"
#include "tests/support/PointerGestures.h"

#include "memory/api/cells/TMemChange.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBuffer>
#include <QDataStream>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Checks a numeric field that can be dragged, stepped or typed into, from the text it shows to the
// cell it writes. A value goes out through offset, divisor, format and unit, and typed text comes
// back the opposite way, so the tests pair both directions with worked numbers. Bound tests set
// the address, call attach and compare the delay cell with the list of sent writes; the others use
// a free field with no parent. The console's sample rate is shared state that the fixture sets
// before each test, and tests of the in-place editor need the window active and the field focused
// first.
constexpr int kEditSliderChannel = 6;
constexpr int kUnit = 1;
const QString kDelayAddress = QStringLiteral("FEkInputDelay/kInDelayTime");

// The numbers are written to the rate cell as they stand, so they have to match the codes the
// model uses.
enum EFs { k44k1 = 0, k48k = 1 };

// A field that lets a test type into it as the user does.
class TypingSlider : public CEditSlider
{
public:
    using CEditSlider::CEditSlider;
    using CEditSlider::textToValue;
};

class EditSliderTest : public ControlTest
{
protected:
    // Each test starts at 48 kHz, where a millisecond is a round 48 samples; cases for the other
    // rate set it themselves.
    EditSliderTest() { setRate(k48k); }

    void setRate(EFs code) { editorSets(kBackupCurrentFs, CurrentFsParam::kCurrentFs, 0, code); }
    // The window owns the field. The address is set here, and the test calls attach afterwards to
    // bind it to a channel.
    TypingSlider* makeSlider(const QString& address = kDelayAddress)
    {
        auto* slider = new TypingSlider(&window, "delay");
        slider->setGeometry(10, 10, 60, 16);
        slider->setNamedAddress(address);
        return slider;
    }
    int delay() { return cell(kInputDelay, delayParam, kEditSliderChannel); }
    void setDelay(int samples) { editorSets(kInputDelay, delayParam, kEditSliderChannel, samples); }
    // Shows the window with the slider focused, as after a click on it.
    void showFocused(CEditSlider* slider)
    {
        window.show();
        window.activateWindow();
        // Keyboard focus takes effect only in an active window, so the wait comes before setFocus.
        // A failed assertion leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        slider->setFocus();
        runEvents();
    }
    // A double-click opens the editor; the text is typed over the selected one and Return ends.
    void typeIn(CEditSlider* slider, const QString& text)
    {
        QTest::mouseDClick(slider, Qt::LeftButton, {}, slider->rect().center());
        ASSERT_TRUE(slider->isEditing());
        ASSERT_NE(slider->editor(), nullptr);
        ASSERT_TRUE(slider->editor()->isVisible());
        slider->editor()->setText(text);
        QTest::keyClick(slider->editor(), Qt::Key_Return);
        // Gives the commit time to reach the cell, so that the caller can compare right away.
        f.settle();
    }

    // Looked up by name, so the tests don't depend on the parameter's place in its element.
    const int delayParam = param("kInputDelay", "kInDelayTime");
};

TEST_F(EditSliderTest, TheTextIsTheScaledNumberAndItsUnit)
{
    struct Case
    {
        const char* what;
        int rangeDiv;
        int rangeOffset;
        const char* format;
        const char* unit;
        EFs rate;
        int value;
        const char* shown;
        const char* edited;
    };
    // Divisors 0 and -1 both mean a sample count: 480 / 48 and 441 / 44.1 are each 10.0 ms.
    // Otherwise the offset is added before dividing, as in (40 - 100) / 1 = -60. The %s case has
    // to fall back to the plain number, since handing an integer to such a format would read it as
    // a pointer.
    const Case cases[] = {
        {"tenths by default", 10, 0, "%0.1f", "ms", k48k, 123, "12.3ms", "12.3"},
        {"samples at 48 kHz", 0, 0, "%0.1f", "ms", k48k, 480, "10.0ms", "10.0"},
        {"samples at 44.1 kHz", -1, 0, "%0.1f", "ms", k44k1, 441, "10.0ms", "10.0"},
        {"an offset before the division", 1, -100, "%0.0f", "dB", k48k, 40, "-60dB", "-60"},
        {"a format that is no number format", 1, 0, "%s", "", k48k, 7, "7", "7"},
    };
    TypingSlider* slider = makeSlider();
    attach(kEditSliderChannel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRate(c.rate);
        slider->setRangeDiv(c.rangeDiv);
        slider->setRangeOffset(c.rangeOffset);
        slider->setFormatLabel(QString::fromLatin1(c.format));
        slider->setValueLabel(QString::fromLatin1(c.unit));
        // The value arrives after the settings and differs from the previous case's, so the text
        // is built from a real change with the new settings. It comes from the console, which
        // allows the check below that nothing was sent.
        consoleSets(kInputDelay, delayParam, kEditSliderChannel, c.value);
        EXPECT_EQ(slider->displayText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(slider->editText(), QString::fromLatin1(c.edited));
    }
    EXPECT_TRUE(sent(kInputDelay, delayParam, kEditSliderChannel).empty()) << "refreshes never write";

    // The table's text, and the editor's formatter before everything.
    slider->setUseTableId(true);
    // Runs the values through the field again, so the text is made with the table now that it is
    // switched on.
    slider->reloadMemoryAPIValues();
    QString expected;
    f.api->valueToText(kEditSliderChannel, CEditSlider::kDefaultTableId, expected, nullptr, delay(), 0);
    EXPECT_EQ(slider->displayText(), expected);
    // The function fills in the text even when it returns false for 8. The old <7> staying on show
    // proves that the result of a declined call is thrown away and not just left unwritten.
    slider->setValueToTextFunc([](QString& text, int value) {
        text = QStringLiteral("<%1>").arg(value);
        return value != 8;
    });
    // The new formatter applies at once, with no change of value in between.
    EXPECT_EQ(slider->displayText(), QStringLiteral("<7>"));
    consoleSets(kInputDelay, delayParam, kEditSliderChannel, 8);
    EXPECT_EQ(slider->displayText(), QStringLiteral("<7>")) << "a formatter that declines keeps the text";
}

TEST_F(EditSliderTest, AnUnboundFieldShowsZeroMilliseconds)
{
    TypingSlider slider(nullptr, "free");
    EXPECT_EQ(slider.displayText(), QString());
    // Going to 1 first makes the next call a real change to 0; the text was still empty before the
    // first change.
    slider.setValue(1);
    slider.setValue(0);
    EXPECT_EQ(slider.displayText(), QStringLiteral("0.0ms"));
    EXPECT_EQ(slider.minValue(), 0);
    EXPECT_EQ(slider.maxValue(), 99);
    EXPECT_EQ(slider.sizeHint(), QSize(33, 14));
}

TEST_F(EditSliderTest, TypedTextLandsOnTheNearestStepAndTextThatIsNoNumberChangesNothing)
{
    struct Case
    {
        const char* what;
        int rangeDiv;
        int rangeOffset;
        EFs rate;
        const char* typed;
        int value; // -1: unchanged
    };
    // Typing undoes the display: the number times the divisor, less the offset, so 30 with an
    // offset of 10 is 20. Numbers like 2.3 and 44.1 have no exact binary form and a product can
    // fall just below the whole step, which is why the result is rounded and not cut. The refused
    // texts include 1e3 and a trailing point, which the usual C conversion would accept.
    const Case cases[] = {
        {"2.3 tenths is 23, not 22", 10, 0, k48k, "2.3", 23},
        {"10 ms at 48 kHz", 0, 0, k48k, "10", 480},
        {"10 ms at 44.1 kHz is 441 samples, not 440", 0, 0, k44k1, "10", 441},
        {"blanks around the number", 10, 0, k48k, " 12 ", 120},
        {"a leading point", 10, 0, k48k, ".5", 5},
        {"an offset comes off", 1, 10, k48k, "30", 20},
        {"a lone minus", 10, 0, k48k, "-", -1},
        {"a lone plus", 10, 0, k48k, "+", -1},
        {"an exponent", 10, 0, k48k, "1e3", -1},
        {"two points", 10, 0, k48k, "1.2.3", -1},
        {"a point last", 10, 0, k48k, "1.", -1},
        {"nothing", 10, 0, k48k, "", -1},
        {"a word", 10, 0, k48k, "ten", -1},
    };
    TypingSlider* slider = makeSlider();
    attach(kEditSliderChannel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRate(c.rate);
        slider->setRangeDiv(c.rangeDiv);
        slider->setRangeOffset(c.rangeOffset);
        // 77 is not the result of any accepted case, so getting it back shows that the text was
        // refused.
        setDelay(77);
        EXPECT_EQ(slider->textToValue(QString::fromLatin1(c.typed)), c.value < 0 ? 77 : c.value);
    }

    // Through the editor: text that is no number leaves the cell and the console alone.
    slider->setRangeDiv(10);
    slider->setRangeOffset(0);
    showFocused(slider);
    setDelay(77);
    // Setting the cell may itself have been recorded as a write, so the list is emptied before
    // anything is typed.
    forgetSent();
    typeIn(slider, QStringLiteral("-"));
    EXPECT_EQ(delay(), 77);
    EXPECT_TRUE(sent(kInputDelay, delayParam, kEditSliderChannel).empty());
    typeIn(slider, QStringLiteral("2.3"));
    EXPECT_EQ(delay(), 23);
    // The whole edit, from opening to Return, may produce one write.
    EXPECT_EQ(sent(kInputDelay, delayParam, kEditSliderChannel), std::vector<int32_t>{23});
}

TEST_F(EditSliderTest, SampleCountsStepInTenthsOfAMillisecondAtTheConsolesRate)
{
    TypingSlider* slider = makeSlider();
    slider->setRangeDiv(0);
    attach(kEditSliderChannel);
    struct Case
    {
        const char* what;
        EFs rate;
        int key;
        int from;
        int to;
    };
    // A step counts in tenths of a millisecond and drops the fraction of the sample: 484.8 becomes
    // 484. On the way down 484 samples are 10.08 ms, taken as 10.1, so the step lands on 10.0 ms
    // and 480 again. A page adds a full millisecond, 11.0 x 48 = 528.
    const Case cases[] = {
        {"10.0 ms at 48 kHz up a tenth: 10.1 x 48 = 484.8", k48k, Qt::Key_Up, 480, 484},
        {"and down again", k48k, Qt::Key_Down, 484, 480},
        {"a page of ten tenths", k48k, Qt::Key_PageUp, 480, 528},
        {"10.0 ms at 44.1 kHz up a tenth: 10.1 x 44.1 = 445.41", k44k1, Qt::Key_Up, 441, 445},
        {"Home", k48k, Qt::Key_Home, 480, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRate(c.rate);
        setDelay(c.from);
        EXPECT_TRUE(gestures::key(slider, c.key));
        EXPECT_EQ(delay(), c.to);
    }
    // The false result means that the field did not take the key, so it stays free for the parent
    // widget.
    EXPECT_FALSE(gestures::key(slider, Qt::Key_Left)) << "left and right go to the form";
    EXPECT_FALSE(gestures::key(slider, Qt::Key_Right));

    // Unbound there is no rate: the steps do nothing.
    TypingSlider free(nullptr, "free");
    free.setRangeDiv(0);
    free.setValue(50);
    free.addLine();
    EXPECT_EQ(free.value(), 50);
}

TEST_F(EditSliderTest, ARepeatingRangeWrapsAndASubRangeHoldsStepsWheelAndDrags)
{
    TypingSlider slider(nullptr, "angle");
    slider.resize(40, 16);
    slider.setRange(0, 359);
    slider.setRangeRepeat(true);
    struct Wrap
    {
        const char* what;
        int set;
        int value;
    };
    // The range 0 to 359 has 360 values, and that is the length of a turn: -1 + 360 = 359, and 725
    // - 720 = 5. Wrapping by 359 would be off by one.
    for (const Wrap& c : {Wrap{"one below the minimum", -1, 359}, Wrap{"one above the maximum", 360, 0},
                          Wrap{"two turns up", 725, 5}}) {
        SCOPED_TRACE(c.what);
        slider.setValue(c.set);
        EXPECT_EQ(slider.value(), c.value);
    }

    TypingSlider sub(nullptr, "sub");
    sub.resize(40, 16);
    sub.setRange(0, 99);
    sub.setMinSliderValue(10);
    sub.setMaxSliderValue(20);
    sub.setValue(20);
    sub.addLine();
    EXPECT_EQ(sub.value(), 20) << "a step up stops at the sub-range";
    sub.setValue(10);
    sub.subtractPage();
    EXPECT_EQ(sub.value(), 10);
    // Thirty notches from 10 would reach 40 in single steps, well past the sub-range but still
    // inside the range, so it is the sub-range that stops them.
    gestures::wheel(&sub, 120 * 30);
    EXPECT_EQ(sub.value(), 20) << "the wheel stays inside";
    gestures::wheel(&sub, -120 * 30);
    EXPECT_EQ(sub.value(), 10);
    // 208 pixels up would add 104 at normal drag speed; both drags go far enough to run into the
    // limit.
    gestures::drag(&sub, {{20, 8}, {20, -200}});
    EXPECT_EQ(sub.value(), 20) << "a drag is clamped to it";
    gestures::drag(&sub, {{20, 8}, {20, 300}});
    EXPECT_EQ(sub.value(), 10);
    // The defaults (0 and -1) leave only the range.
    sub.setMinSliderValue(0);
    sub.setMaxSliderValue(-1);
    gestures::wheel(&sub, 120 * 200);
    // With no sub-range left the wheel gets past 20 and stops at the range's own maximum.
    EXPECT_EQ(sub.value(), 99);
}

TEST_F(EditSliderTest, ADragIsFiveStepsForTenPixelsOrForFortyWithShift)
{
    TypingSlider slider(nullptr, "field");
    slider.resize(40, 16);
    slider.setRange(0, 999);
    slider.setValue(100);
    // Up is towards smaller y: from 8 to -2 is 10 pixels and adds 5.
    gestures::drag(&slider, {{20, 8}, {20, -2}});
    EXPECT_EQ(slider.value(), 105);

    // Shift held from the press: a quarter of the speed.
    slider.setValue(100);
    gestures::mouse(&slider, QEvent::MouseButtonPress, {20, 8}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // A move event names no button of its own; the held one is given in the set of pressed
    // buttons, as Qt does for a real drag.
    gestures::mouse(&slider, QEvent::MouseMove, {20, -32}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(slider.value(), 105);
    // Letting Shift go returns to the full-speed value of the travel since the press.
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&slider, &shiftUp);
    // The 40 pixels travelled are counted again at full speed from the value at the press: 100 +
    // 40 / 2 = 120. Adding to the fine value of 105 would give 125.
    EXPECT_EQ(slider.value(), 120);
    gestures::release(&slider, {20, -32});
    EXPECT_EQ(slider.value(), 120);

    // Without the fine mode Shift changes nothing.
    slider.setHighPrecision(false);
    slider.setValue(100);
    gestures::mouse(&slider, QEvent::MouseButtonPress, {20, 8}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    gestures::mouse(&slider, QEvent::MouseMove, {20, -2}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(slider.value(), 105);
    gestures::release(&slider, {20, -2});
}

TEST_F(EditSliderTest, WithoutTrackingADragReportsOnceAtTheRelease)
{
    TypingSlider slider(nullptr, "field");
    slider.resize(40, 16);
    slider.setValue(50);
    slider.setTracking(false);
    QSignalSpy changes(&slider, &CEditSlider::valueChanged);
    QSignalSpy moves(&slider, &CEditSlider::dialMoved);
    gestures::press(&slider, {20, 8});
    gestures::move(&slider, {20, -2});
    gestures::move(&slider, {20, -12});
    // The value itself waits as well as the signal, so code that reads the field during the drag
    // still gets the old number.
    EXPECT_EQ(slider.value(), 50);
    EXPECT_EQ(changes.count(), 0);
    gestures::release(&slider, {20, -12});
    // 20 pixels in total are 10 steps, applied together at the release.
    EXPECT_EQ(slider.value(), 60);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 60);
    EXPECT_EQ(moves.count(), 0);
}

TEST_F(EditSliderTest, AUserEditWritesOnceAndARefreshNever)
{
    TypingSlider* slider = makeSlider();
    attach(kEditSliderChannel);
    setDelay(100);
    // The list is emptied after the setup, so whatever appears in it later comes from the refresh
    // or from the key.
    forgetSent();
    consoleSets(kInputDelay, delayParam, kEditSliderChannel, 200);
    EXPECT_EQ(slider->value(), 200);
    EXPECT_TRUE(sent(kInputDelay, delayParam, kEditSliderChannel).empty());

    QSignalSpy changes(slider, &CEditSlider::valueChanged);
    gestures::key(slider, Qt::Key_Up);
    EXPECT_EQ(delay(), 201);
    // One entry shows that the cell's own notification, coming back to the field, does not set off
    // a second write.
    EXPECT_EQ(sent(kInputDelay, delayParam, kEditSliderChannel), std::vector<int32_t>{201});
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes[0][0].toInt(), 201);

    // End goes to the cell's own maximum, read with its range.
    gestures::key(slider, Qt::Key_End);
    EXPECT_EQ(delay(), f.api->getMax(kInputDelay, delayParam, kEditSliderChannel));
}

TEST_F(EditSliderTest, TheEditorOpensOnADoubleClickWithFocusAndEscapeDropsTheText)
{
    TypingSlider* slider = makeSlider();
    attach(kEditSliderChannel);
    setDelay(123);
    window.show();
    // The window is visible, but the field has not been given the focus yet.
    QTest::mouseDClick(slider, Qt::LeftButton, {}, slider->rect().center());
    EXPECT_FALSE(slider->isEditing()) << "no focus, no editor";

    showFocused(slider);
    QTest::mouseDClick(slider, Qt::LeftButton, {}, slider->rect().center());
    ASSERT_TRUE(slider->isEditing());
    QLineEdit* editor = slider->editor();
    // The editor gets the number without its unit, and all of it is selected so that typing
    // replaces it.
    EXPECT_EQ(editor->text(), QStringLiteral("12.3"));
    EXPECT_EQ(editor->selectedText(), QStringLiteral("12.3"));
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_LT(editor->width(), slider->width()) << "the unit stays beside the editor";

    // Keys and the wheel do not step the value while editing.
    gestures::wheel(slider, 120);
    EXPECT_EQ(delay(), 123);

    // A click on the field keeps the edit.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, 5));
    runEvents();
    EXPECT_TRUE(slider->isEditing());
    EXPECT_TRUE(editor->hasFocus());

    editor->setText(QStringLiteral("50"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(slider->isEditing());
    // The editor is hidden and not deleted when an edit ends, so this pointer is still valid here.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(delay(), 123);

    // Losing the focus elsewhere commits.
    auto* other = new QLineEdit(&window);
    other->setGeometry(100, 60, 40, 16);
    other->show();
    QTest::mouseDClick(slider, Qt::LeftButton, {}, slider->rect().center());
    ASSERT_TRUE(slider->isEditing());
    slider->editor()->setText(QStringLiteral("4.5"));
    other->setFocus();
    f.settle();
    // Leaving for another widget has the effect of Return: 4.5 with the divisor of 10 becomes 45.
    EXPECT_FALSE(slider->isEditing());
    EXPECT_EQ(delay(), 45);

    // A field deleted while its editor has the focus goes quietly.
    QTest::mouseDClick(slider, Qt::LeftButton, {}, slider->rect().center());
    ASSERT_TRUE(slider->editor()->hasFocus());
    // The editor holds the focus while its field is destroyed. Losing the focus normally commits,
    // and that must not call back into a field that is going away.
    delete slider;
    f.settle();
    EXPECT_EQ(delay(), 45);
}

TEST_F(EditSliderTest, AReferListAnswersADefaultWithAResetAndNeverWrites)
{
    auto* slider = new TypingSlider(&window, "group");
    slider->setReferNamedAddressList(QStringLiteral("FEkEffect/kEffectParam7;FEkEffect/kEffectParam8"));
    // The two addresses share one element, and the field takes that element without a parameter of
    // its own.
    EXPECT_EQ(slider->namedAddress(), QStringLiteral("FEkEffect/"));
    attach(kUnit);
    ASSERT_EQ(slider->referNotifiers().size(), 2);
    forgetSent();

    QSignalSpy resets(slider, &CEditSlider::reset2Defaults);
    slider->setToDefault(0);
    // The field leaves it to whoever listens to the signal to restore the cells.
    EXPECT_EQ(resets.count(), 1);
    gestures::key(slider, Qt::Key_Up);
    gestures::wheel(slider, 120);
    f.settle();
    // The list of the whole port is checked, since a stray write could go to either referred cell
    // or to the field's own.
    EXPECT_TRUE(f.port->sent().empty());

    // Its own cell is not followed.
    const int before = slider->value();
    // An offset from the present value makes sure that a field which did follow the cell would
    // show a difference.
    consoleSets(kEffect, slider->parameter(), kUnit, before + 3);
    EXPECT_EQ(slider->value(), before);

    // The undo snapshot holds the referred cells.
    std::unique_ptr<QBuffer> snapshot(TMemProxy::snapshotToBuffer(slider, 0));
    snapshot->open(QIODevice::ReadOnly);
    QDataStream in(snapshot.get());
    // The records are read until one fails to load, so the comparison also catches extra cells and
    // a different order from that of the address list.
    std::vector<int> params;
    for (TMemChange record; record.read(&in);)
        params.push_back(record.param);
    EXPECT_EQ(params, (std::vector<int>{param("kEffect", "kEffectParam7"), param("kEffect", "kEffectParam8")}));
}

TEST_F(EditSliderTest, Gallery)
{
    TypingSlider* slider = makeSlider();
    slider->setRangeDiv(0);
    setPaletteBackgroundColor(&window, QColor(0x20, 0x22, 0x28));
    QPalette palette = slider->palette();
    palette.setColor(QPalette::WindowText, QColor(0xF0, 0xD0, 0x20));
    slider->setPalette(palette);
    attach(kEditSliderChannel);
    showFocused(slider);
    CGallerySheet sheet(QStringLiteral("controls/CEditSlider"));
    sheet.setZoom(3);
    // With the divisor at 0 these are sample counts, shown as 0.0, 10.0 and 100.1 ms.
    for (int samples : {0, 480, 4804}) {
        setDelay(samples);
        sheet.add(slider->displayText(), slider);
    }
    QTest::mouseDClick(slider, Qt::LeftButton, {}, slider->rect().center());
    sheet.add(QStringLiteral("editing"), slider);
    const QImage face = shown(slider);
    QTest::keyClick(slider->editor(), Qt::Key_Escape);
    // Limits the text to the left 40 of the field's 60 pixels.
    slider->setDisplay(QRect(0, 0, 40, 16));
    sheet.add(QStringLiteral("display area"), slider);
    EXPECT_FALSE(sheet.save().isEmpty());
    // Text is drawn in the foreground colour, right-aligned.
    bool ink = false;
    const QImage idle = shown(slider);
    // The text colour has a red of 0xF0 and the window's background 0x20, so a red above 0xA0 can
    // be told apart as text. The search stays within the 40 columns of the display area, where
    // right-aligned text has to end.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < idle.height(); ++y)
            ink = ink || idle.pixelColor(x, y).red() > 0xA0;
    EXPECT_TRUE(ink);
    EXPECT_FALSE(face.isNull());
}

} // namespace
