// CEditPan and CEditDigit: the pan field's side texts and what it reads back; the digit field's
// typed digits, its commit, its cancel, a console refresh during an edit, its drag zones and
// its strip drawing.

#include "tests/support/ControlFixture.h"
#include "DigitStripPicture.h"
#include "tests/support/PointerGestures.h"

#include "memory/model/ElementIndex.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/controls/CEditPan.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QSignalSpy>

namespace {

// Drives the pan field and the digit field through typed keys, mouse gestures and console changes.
// The pan cases go from value to text or picture, and from text back to value. The typing cases
// share one path: the field gets the focus, a double-click opens an edit, keys fill it, and
// Return, Enter, Escape or a change of focus ends it. Where a field is bound to a console
// parameter, its address is set before the attach, and forgetSent clears the record so that later
// checks see just the traffic of the edits.
constexpr int kFieldChannel = 6;

// Makes textToValue callable from a test, so that reading a text can be checked without opening an
// editor and typing into it.
class TypingPan : public CEditPan
{
public:
    using CEditPan::CEditPan;
    using CEditPan::textToValue;
};

class FieldTest : public ControlTest
{
protected:
    // Key focus needs an active window, hence the wait before setFocus. The ASSERT returns from
    // this helper alone: if the window does not become active, the failure is recorded but the
    // calling test runs on.
    void showFocused(QWidget* field)
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        runEvents();
    }
    // The window is the parent and owns the field, so tests do not delete it. The strip test
    // counts its glyph positions from the width of 40 set here.
    CEditDigit* makeDigits(int digits)
    {
        auto* field = new CEditDigit(&window, "frames");
        field->setGeometry(10, 10, 40, 16);
        field->setDigits(digits);
        return field;
    }
    // Double-click, the keys, and the text the edit shows.
    static void startEdit(CEditDigit* field)
    {
        QTest::mouseDClick(field, Qt::LeftButton, {}, field->rect().center());
        // A failure here also ends just the helper. The caller then sends its keys to a field that
        // is not editing, so look at this failure before the ones that follow it.
        ASSERT_TRUE(field->isEditing());
    }
    static void keys(QWidget* field, std::initializer_list<int> keys)
    {
        for (int key : keys)
            QTest::keyClick(field, Qt::Key(key));
    }

    // Names the same parameter as the address FEkInputDelay/kInDelayTime, so that editorSets,
    // consoleSets, cell and sent work on the cell the digit field is bound to.
    const int delayParam = param("kInputDelay", "kInDelayTime");
};

// The number is the distance from the centre value 63: 51 gives 63 - 51 = 12 and reads L12, 75
// gives 75 - 63 = 12 and reads R12. With an empty left label a minus sign stands in front instead.
TEST_F(FieldTest, APanFieldShowsTheCentreWordOrASideAndANumber)
{
    struct Case
    {
        const char* what;
        const char* negativeLabel;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"the centre", "L", 63, "CENTER"}, {"left", "L", 51, "L12"},        {"right", "L", 75, "R12"},
        {"hard left", "L", 0, "L63"},      {"without a left label", "", 51, "-12"},
    };
    TypingPan pan(nullptr, "pan");
    EXPECT_EQ(pan.maxValue(), 126);
    // Six characters are just enough for CENTER, the longest text in the table.
    EXPECT_EQ(pan.maxLength(), 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pan.setNegativeLabel(QString::fromLatin1(c.negativeLabel));
        // Moves to a different value first, so that the next call is a real change in every row
        // and the text cannot be left over from the row before.
        pan.setValue(c.value == 63 ? 64 : 63);
        pan.setValue(c.value);
        EXPECT_EQ(pan.displayText(), QString::fromLatin1(c.text));
        EXPECT_EQ(pan.editText(), QString::fromLatin1(c.text));
    }
}

// A side or a sign is read as an offset from 63: l12 gives 63 - 12 = 51, while r5 and +5 both give
// 68. A fraction makes the whole text unreadable; it is not rounded.
TEST_F(FieldTest, APanFieldReadsBackItsOwnFormsAndKeepsItsValueForAnythingElse)
{
    struct Case
    {
        const char* what;
        const char* typed;
        int value; // -1: unchanged (the field stands at 40)
    };
    const Case cases[] = {
        {"a left side, lower case", "l12", 51},
        {"a right side", "r5", 68},
        {"the centre's first letter", "c", 63},
        {"anything starting with it", "Centre please", 63},
        {"a signed number", "+5", 68},
        {"a negative number", " -12 ", 51},
        {"a fraction is no position", "12.5", -1},
        {"a side without a number", "L", -1},
        {"a side with a fraction", "R1.5", -1},
        {"a lone sign", "-", -1},
        {"nothing", "", -1},
        {"a word", "xyz", -1},
        {"digits beyond every int", "R99999999999999999999999", 126},
    };
    TypingPan pan(nullptr, "pan");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No readable row expects 40, so a field that still stands at 40 shows that the text was
        // refused.
        pan.setValue(40);
        const int typed = pan.textToValue(QString::fromLatin1(c.typed));
        // The result goes through setValue as well, so the row with the huge number must end at
        // 126 whichever of the two calls applies the limit.
        pan.setValue(typed);
        EXPECT_EQ(pan.value(), c.value < 0 ? 40 : c.value);
    }
}

TEST_F(FieldTest, ThePanCentreShowsItsPicture)
{
    auto* pan = new CEditPan(&window, "pan");
    pan->setGeometry(10, 10, 40, 16);
    QPixmap centre(8, 8);
    centre.fill(QColor(0, 0, 255));
    pan->setCenterImage(centre);
    window.show();
    pan->setValue(62);
    pan->setValue(63);
    const QImage face = shown(pan);
    // The middle of the 40 x 16 field. An 8 x 8 picture centred there covers x 16 to 23 and y 4 to
    // 11, so this pixel lies well inside it.
    EXPECT_EQ(face.pixelColor(20, 8), QColor(0, 0, 255));
    pan->setValue(64);
    // One step off the centre is enough to take the picture away.
    EXPECT_NE(shown(pan).pixelColor(20, 8), QColor(0, 0, 255));
}

// Digits shift in from the right of a fixed width, and the first key replaces the old value: over
// 007, a 4 gives 004, not 074. The keys 1 2 3 4 run through 001, 012, 123 and 234; Backspace then
// shifts right to 023, and the dropped 1 does not come back.
TEST_F(FieldTest, TypedDigitsEnterFromTheRightAndReturnCommits)
{
    CEditDigit* field = makeDigits(3);
    field->setValue(7);
    EXPECT_EQ(field->displayText(), QStringLiteral("007"));
    showFocused(field);
    struct Case
    {
        const char* what;
        std::initializer_list<int> keys;
        const char* edit;
    };
    const Case cases[] = {
        {"one digit", {Qt::Key_4}, "004"},
        {"two digits", {Qt::Key_4, Qt::Key_5}, "045"},
        {"the oldest falls off", {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}, "234"},
        {"backspace drops the last", {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_Backspace}, "023"},
        {"other keys are ignored", {Qt::Key_A, Qt::Key_Left, Qt::Key_9}, "009"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startEdit(field);
        // Holds in every row because the row before ended with Escape, which leaves the value at
        // 7.
        EXPECT_EQ(field->editText(), QStringLiteral("007"));
        keys(field, c.keys);
        EXPECT_EQ(field->editText(), QString::fromLatin1(c.edit));
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_FALSE(field->isEditing());
        EXPECT_EQ(field->value(), 7) << "Escape changes nothing";
    }
    startEdit(field);
    keys(field, {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_Backspace, Qt::Key_Return});
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->value(), 23);
    EXPECT_EQ(field->displayText(), QStringLiteral("023"));
    EXPECT_EQ(field->editor(), nullptr) << "no line editor";
    // Outside an edit the keys step.
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->value(), 24);
}

// While digits are being typed, value and edit text part ways: the console's 500 becomes the value
// at once, but the text keeps 0098 and the next key extends it to 0987. Escape drops the typed
// digits, so the text falls back to the console's value and not to the 12 from before the edit.
TEST_F(FieldTest, AConsoleRefreshDuringADigitEditKeepsTheTypedDigits)
{
    CEditDigit* field = makeDigits(4);
    field->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));
    attach(kFieldChannel);
    editorSets(kInputDelay, delayParam, kFieldChannel, 12);
    showFocused(field);
    // Setup has already written 12, so the record is emptied before the sent list is compared.
    forgetSent();

    startEdit(field);
    keys(field, {Qt::Key_9, Qt::Key_8});
    consoleSets(kInputDelay, delayParam, kFieldChannel, 500);
    EXPECT_EQ(field->editText(), QStringLiteral("0098")) << "the digits being typed stay";
    EXPECT_EQ(field->value(), 500);
    keys(field, {Qt::Key_7});
    EXPECT_EQ(field->editText(), QStringLiteral("0987"));
    // Cancelled, the field shows the console's value.
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->displayText(), QStringLiteral("0500"));
    EXPECT_EQ(field->editText(), QStringLiteral("0500"));
    EXPECT_TRUE(sent(kInputDelay, delayParam, kFieldChannel).empty());

    // Committed, the typed value is written and sent once.
    startEdit(field);
    EXPECT_EQ(field->editText(), QStringLiteral("0500"));
    keys(field, {Qt::Key_6, Qt::Key_0});
    // The console moves once more before Enter. The typed 0060 must win over 501, and the list
    // with a single 60 shows that it went out just once.
    consoleSets(kInputDelay, delayParam, kFieldChannel, 501);
    QTest::keyClick(field, Qt::Key_Enter);
    f.settle();
    EXPECT_EQ(cell(kInputDelay, delayParam, kFieldChannel), 60);
    EXPECT_EQ(sent(kInputDelay, delayParam, kFieldChannel), std::vector<int32_t>{60});

    // Leaving the field commits too.
    auto* other = new QLineEdit(&window);
    // A child created after its window was shown stays hidden until it is shown itself, and a
    // hidden widget cannot take the focus.
    other->show();
    startEdit(field);
    keys(field, {Qt::Key_4});
    other->setFocus();
    f.settle();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(cell(kInputDelay, delayParam, kFieldChannel), 4);
}

// An edit without a typed digit must not commit what it showed when it opened. If it did, the
// first row would put 12 back over the console's 500. Both ways of ending the edit have to leave
// the cell alone and send nothing.
TEST_F(FieldTest, ADigitEditWithNothingTypedNeverWritesBackAnOlderValue)
{
    CEditDigit* field = makeDigits(4);
    field->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayTime"));
    attach(kFieldChannel);
    editorSets(kInputDelay, delayParam, kFieldChannel, 12);
    auto* other = new QLineEdit(&window);
    showFocused(field);
    forgetSent();
    struct Case
    {
        const char* what;
        int console;
        bool leave; // focus moves away instead of Return
    };
    const Case cases[] = {{"Return", 500, false}, {"focus leaves", 700, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->setFocus();
        startEdit(field);
        consoleSets(kInputDelay, delayParam, kFieldChannel, c.console);
        // Pads to four places with zeros, so 500 becomes 0500, the same form a field of four
        // digits shows.
        EXPECT_EQ(field->editText(), QStringLiteral("%1").arg(c.console, 4, 10, QLatin1Char('0')))
            << "with nothing typed the edit shows the console's value";
        if (c.leave)
            other->setFocus();
        else
            QTest::keyClick(field, Qt::Key_Return);
        f.settle();
        EXPECT_FALSE(field->isEditing());
        EXPECT_EQ(cell(kInputDelay, delayParam, kFieldChannel), c.console);
        EXPECT_EQ(field->value(), c.console);
        EXPECT_TRUE(sent(kInputDelay, delayParam, kFieldChannel).empty());
    }
}

// The drag runs from y 8 to y -2, ten pixels up. A gain of 500 is thus 50 per pixel, 50 is 5 per
// pixel, and 5 is one step for two pixels. The number of digits decides the zones: four give
// thirds of the width, three give halves, two give a single slow zone.
TEST_F(FieldTest, AWideDigitFieldDragsFasterWhereThePressIsFurtherLeft)
{
    struct Case
    {
        const char* what;
        int digits;
        int pressX;
        int moved;
    };
    const Case cases[] = {
        {"4 digits, left third", 4, 2, 500},  {"4 digits, middle third", 4, 20, 50},
        {"4 digits, right third", 4, 38, 5},  {"3 digits, left half", 3, 5, 50},
        {"3 digits, right half", 3, 30, 5},   {"2 digits, anywhere", 2, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEditDigit field(nullptr, "digits");
        field.resize(40, 16);
        field.setDigits(c.digits);
        // The value is not held to the number of digits: the field with two digits starts at 1000
        // and must reach 1005.
        field.setValue(1000);
        gestures::drag(&field, {{c.pressX, 8}, {c.pressX, -2}});
        EXPECT_EQ(field.value(), 1000 + c.moved);
    }
}

TEST_F(FieldTest, DigitFieldsDrawTheirGlyphsRightAlignedAndClamped)
{
    CEditDigit* field = makeDigits(3);
    field->setDigitImage(digitStripPicture());
    field->setDigitInterval(1);
    window.show();
    struct Case
    {
        const char* what;
        int value;
        int d0, d1, d2;
    };
    // The limits apply to the drawn glyphs: with three digits, 12345 is drawn as 999 and -5 as
    // 000.
    const Case cases[] = {
        {"leading zeros", 7, 0, 0, 7},
        {"three digits", 345, 3, 4, 5},
        {"above the digits: clamped", 12345, 9, 9, 9},
        {"below zero: clamped", -5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->setValue(c.value);
        const QImage face = shown(field);
        // Glyphs of 7 px with 1 px between, ending at the right edge (40).
        EXPECT_EQ(digitAt(face, 40 - 7, 3), c.d2);
        EXPECT_EQ(digitAt(face, 40 - 15, 3), c.d1);
        EXPECT_EQ(digitAt(face, 40 - 23, 3), c.d0);
    }
    // Still the -5 of the last row: the sign takes one of the three places, while the strip drew
    // 000.
    EXPECT_EQ(field->editText(), QStringLiteral("-05")) << "the text keeps the sign";
}

TEST_F(FieldTest, Gallery)
{
    setPaletteBackgroundColor(&window, QColor(0x20, 0x22, 0x28));
    auto* pan = new CEditPan(&window, "pan");
    pan->setGeometry(10, 10, 56, 16);
    QPalette palette = pan->palette();
    palette.setColor(QPalette::WindowText, QColor(0xF0, 0xD0, 0x20));
    pan->setPalette(palette);
    CEditDigit* digits = makeDigits(3);
    digits->setGeometry(10, 40, 40, 16);
    digits->setDigitImage(digitStripPicture());
    digits->setPaletteHighlightColor(QColor(0x40, 0xF0, 0x60));
    digits->setPaletteHighlightedTextColor(QColor(0x10, 0x10, 0x10));
    showFocused(digits);
    CGallerySheet sheet(QStringLiteral("controls/CEditPan-CEditDigit"));
    sheet.setZoom(3);
    // The centre, a left side and the hard right end, which is 126 - 63 = 63 steps out.
    for (int v : {63, 51, 126}) {
        pan->setValue(v);
        sheet.add(pan->displayText(), pan);
    }
    digits->setValue(7);
    sheet.add(QStringLiteral("007"), digits);
    startEdit(digits);
    keys(digits, {Qt::Key_4, Qt::Key_5});
    sheet.add(QStringLiteral("typing 45"), digits);
    QTest::keyClick(digits, Qt::Key_Return);
    sheet.add(QStringLiteral("045"), digits);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
