// CNameEditor: the characters a name may hold, the trimming of set text, and the two signals
// that end an edit.

#include "tests/support/Gallery.h"

#include "widgets/composite/CNameEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types each character as a key press with its text (not every sign has a key code of its own).
void type(QWidget* editor, const QString& text)
{
    // sendEvent delivers at once, so events on the stack are enough. Each character is sent by
    // itself, and a refused one does not keep the next from being typed.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &release);
    }
}

// The table tries groups of signs, the loop below it tries each printable ASCII character alone,
// and the end tries a whole string at once.
TEST(NameEditor, TypingTakesOnlyTheCharactersOfConsoleNames)
{
    struct Case
    {
        const char* what;
        QString typed;
        bool accepted;
    };
    const Case kCases[] = {
        {"left brace", QStringLiteral("{"), false},
        {"vertical bar", QStringLiteral("|"), false},
        {"right brace", QStringLiteral("}"), false},
        {"tilde", QStringLiteral("~"), false},
        {"double quote", QStringLiteral("\""), true},
        {"number sign", QStringLiteral("#"), true},
        {"backslash", QStringLiteral("\\"), true},
        {"letters and digits", QStringLiteral("Kick 12"), true},
        {"plus to full stop", QStringLiteral("+,-."), true},
        {"quotes and accents", QStringLiteral("'`^"), true},
        {"brackets", QStringLiteral("()[]"), true},
        {"signs", QStringLiteral("/!$%&*:;<=>?@_"), true},
        {"a letter outside ASCII", QString(QChar(0xE9)), false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new editor for each case, so that nothing accepted earlier is left in the field.
        CNameEditor editor;
        type(&editor, c.typed);
        EXPECT_EQ(editor.text(), c.accepted ? c.typed : QString());
    }

    // Every printable ASCII character but the four passes; a paste with one of them is refused.
    QString refused;
    // The loop ends with c at 127, which still fits a signed char. Refused characters are gathered
    // in code order, so the comparison below fails both for a sign wrongly refused and for one
    // wrongly let through.
    for (char c = ' '; c <= '~'; ++c) {
        CNameEditor editor;
        type(&editor, QString(QLatin1Char(c)));
        if (editor.text() != QString(QLatin1Char(c)))
            refused += QLatin1Char(c);
    }
    EXPECT_EQ(refused, QStringLiteral("{|}~"));
    CNameEditor editor;
    // One bad character refuses the whole insertion: the field stays empty and does not take abc.
    editor.insert(QStringLiteral("ab{c"));
    EXPECT_EQ(editor.text(), QString());
}

TEST(NameEditor, SetTextTrimsBlanksAsTheModeSays)
{
    struct Case
    {
        const char* what;
        CNameEditor::TrancateMode mode;
        QString text;
        QString shown;
    };
    const QString blanks = QStringLiteral("   ");
    // Only blanks at the ends are cut, so the one inside Vox 1 stays. A text of blanks alone
    // becomes empty in the three trimming modes.
    const Case kCases[] = {
        {"right, the default", CNameEditor::TrancateRightSpaces, QStringLiteral("  Vox  "), QStringLiteral("  Vox")},
        {"left", CNameEditor::TrancateLeftSpaces, QStringLiteral("  Vox  "), QStringLiteral("Vox  ")},
        {"both", CNameEditor::TrancateBothSpaces, QStringLiteral("  Vox 1  "), QStringLiteral("Vox 1")},
        {"none", CNameEditor::TrancateNone, QStringLiteral("  Vox  "), QStringLiteral("  Vox  ")},
        {"blanks only, right", CNameEditor::TrancateRightSpaces, blanks, QString()},
        {"blanks only, left", CNameEditor::TrancateLeftSpaces, blanks, QString()},
        {"blanks only, both", CNameEditor::TrancateBothSpaces, blanks, QString()},
        {"blanks only, none", CNameEditor::TrancateNone, blanks, blanks},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CNameEditor editor;
        // The right-trimming case leaves the mode untouched, and so tests what a new editor does
        // by itself.
        if (c.mode != CNameEditor::TrancateRightSpaces)
            editor.setTrancateMode(c.mode);
        editor.setText(c.text);
        EXPECT_EQ(editor.text(), c.shown);
    }
    CNameEditor editor;
    EXPECT_EQ(editor.trancateMode(), CNameEditor::TrancateRightSpaces);
    // Trimming belongs to setText. If typing were trimmed too, the blank between two words would
    // vanish before the second word was begun.
    type(&editor, QStringLiteral("Vox  "));
    EXPECT_EQ(editor.text(), QStringLiteral("Vox  ")) << "typing is never trimmed";
}

TEST(NameEditor, EscapeAbortsAndReturnOrLeavingTheFieldAccepts)
{
    QWidget window;
    auto* editor = new CNameEditor(&window, "name");
    auto* other = new CNameEditor(&window, "other");
    other->move(0, 30);
    // The spies count from here to the end of the test, so each number expected below includes the
    // signals of the earlier steps.
    QSignalSpy aborts(editor, &CNameEditor::abortEdit);
    QSignalSpy accepts(editor, &CNameEditor::acceptEdit);
    QSignalSpy returns(editor, &QLineEdit::returnPressed);

    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(aborts.size(), 1);
    EXPECT_EQ(accepts.size(), 0);
    QTest::keyClick(editor, Qt::Key_Return);
    // The keypad's Enter has a key code of its own, and must accept just as Return does.
    QTest::keyClick(editor, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(accepts.size(), 2);
    EXPECT_EQ(returns.size(), 2) << "the line edit's own handling runs as well";
    // An abort can also be asked for from code. It raises the same signal as Escape, so aborts
    // goes from 1 to 2.
    editor->forceAbort();
    EXPECT_EQ(aborts.size(), 2);

    window.show();
    window.activateWindow();
    // A widget has the keyboard focus only in the active window. Without this wait hasFocus()
    // could fail, and no focus would be lost in the step after it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setFocus();
    ASSERT_TRUE(editor->hasFocus());
    other->setFocus();
    // The two key presses gave 2; losing the focus adds one more, with no key pressed.
    EXPECT_EQ(accepts.size(), 3) << "moving the focus away accepts";
}

TEST(NameEditor, Gallery)
{
    QWidget window;
    window.resize(140, 24);
    auto* editor = new CNameEditor(&window, "name");
    editor->setGeometry(2, 2, 136, 20);
    // The three blanks at the end are cut by the default mode, and the quotes and the number sign
    // show that such signs can be drawn.
    editor->setText(QStringLiteral("Kick \"In\" #1   "));
    CGallerySheet sheet(QStringLiteral("composite/CNameEditor"));
    sheet.setZoom(2);
    sheet.add(QStringLiteral("trimmed right"), &window);
    editor->setEnabled(false);
    sheet.add(QStringLiteral("disabled"), &window);
    EXPECT_FALSE(sheet.save().isEmpty());
}

} // namespace
