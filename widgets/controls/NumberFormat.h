#pragma once
// The printf formats that forms give to value texts ("%0.1f", "%0.0f" ...). They come from
// properties, so each is checked to hold exactly one conversion of a double before it is used:
// a stray conversion would read an argument that is not there. Any thread.

#include <QString>

// The format converts exactly one double (and "%%" escapes only).
bool isNumberFormat(const QString& format);

// The number printed with format followed by unit (the unit is part of the format, as the
// forms write it: "%0.1f" and "ms" give 12.5ms); the plain number and the unit when the two
// together are not a number format.
QString printNumber(const QString& format, double number, const QString& unit = QString());
