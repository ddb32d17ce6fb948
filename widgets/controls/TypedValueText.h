#pragma once
// What a user types into a numeric field, read back as a value. Pure functions on Qt strings:
// no widget, any thread.
//
// A field shows value + offset divided by a divisor (tenths, milliseconds of samples at the
// console's rate ...); typed text goes the other way and lands on the nearest value, not the
// one below it: "2.3" tenths is 23 although 2.3 x 10 is just under 23 in binary floating point.
// Text that is not a number changes nothing: the caller keeps its value.

#include <QString>

#include <optional>

// The text stripped of surrounding blanks (the caller's string changes) is a plain decimal
// number: an optional sign, then digits with at most one point that is not the last character.
// A lone sign, an exponent and the empty text are no numbers.
bool isNumericText(QString& text);

// The value whose shown number is nearest to the typed one: text x divisor - offset, rounded
// half away from zero and held within int. Empty when the text is no number or the divisor is
// no finite positive number.
std::optional<int> typedNumberToValue(const QString& text, double divisor, int offset);

// A whole number with an optional sign and surrounding blanks ("+5", " -12 "); empty for
// anything else, a decimal point included.
std::optional<int> typedInteger(const QString& text);

// The labels of a pan-like field: a word at the centre and the prefixes of the two sides.
struct TPanLabels
{
    QString center;
    QString negative;
    QString positive;
};

// A pan-like field's text read back, the value being shown as value + offset: the centre word
// (its first letter is enough, any case) gives the centre (-offset); a side prefix (any case)
// followed by a whole number gives that side; a signed whole number alone gives the position.
// Empty when nothing matches, a fractional number included.
std::optional<int> typedPanToValue(const QString& text, const TPanLabels& labels, int offset);
