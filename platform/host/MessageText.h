#pragma once
// Texts for message boxes. A box is as wide as its longest unbroken run of characters: a file
// name of 250 characters made one as wide as the screen, with the name cut at its edge.

#include <QMessageBox>
#include <QString>

// The text with a break opportunity (a zero-width space) after every kMessageRunChars
// characters of each run longer than that without a space, so a box's text wraps within a
// readable width and still shows every character.
inline constexpr qsizetype kMessageRunChars = 48;

inline QString wrappableMessage(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / kMessageRunChars);
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (run == kMessageRunChars && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 0;
        }
        out += c;
        if (!c.isSpace() && !c.isLowSurrogate())
            ++run;
    }
    return out;
}

// The characters of text that the part [from, from + length) of its wrappable form shows: the
// breaks put in are left out, so that a path copied from a box names the file.
QString unwrappedPart(const QString& text, qsizetype from, qsizetype length);

// Gives the box the text to wrap, and keeps what the user copies of it (Ctrl+C in the box, or the
// Copy of the text's own menu) to the text as it is: the selected part, or all of it where none
// is selected.
void setWrappedMessage(QMessageBox& box, const QString& text);

// The button text with an Alt key of its own: as it is where it has one, else with the first
// letter or digit that none of the taken keys (lower case) is marked; as it is where all are.
QString withFreeMnemonic(const QString& text, const QString& taken);
// The letter or digit a button text marks with "&", lower case; none where it marks none.
QChar mnemonicOf(const QString& text);

// A box of that kind, shown modal to parent with the text wrapped; the button chosen. A Discard
// button answers to an Alt key that no other button of the box takes (Alt+D, where the theme's
// texts leave it free).
QMessageBox::StandardButton showWrappedMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
