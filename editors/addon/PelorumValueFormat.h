#pragma once
// The Pelorum editor's own value texts: the room's aspect as a width/depth ratio and the
// reflection low-pass as a frequency from its table, both halves of each formatter pair.
// Any thread: the functions hold no state.

#include <QString>

// Aspect 0..60: "1/4.0" ... "1/1.1", "1/1", "1.1/1" ... "4.0/1".
bool pelorumRatioToText(QString& text, int value);
// A ratio typed as "a/b" or as one number; false for no number, a denominator or ratio of 0 or
// less.
bool pelorumTextToRatio(const QString& text, int& value);
// Low-pass 0..100 a frequency, 101 "THRU"; false for any other value.
bool pelorumFreqToText(QString& text, int value);
// "T..." is THRU; a number, with a trailing "k" for kHz, lands on the nearest table frequency
// (a midpoint goes up).
bool pelorumTextToFreq(const QString& text, int& value);
