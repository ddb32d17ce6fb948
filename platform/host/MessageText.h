#pragma once
// Texts for message boxes. A box is as wide as its longest unbroken run of characters: a file
// name of 250 characters made one as wide as the screen, with the name cut at its edge.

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
