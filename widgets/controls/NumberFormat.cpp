/*
 * Prints a number through a format only after a regular expression has vetted the format and unit
 * joined together.
 */
#include "widgets/controls/NumberFormat.h"

#include <QRegularExpression>

bool isNumberFormat(const QString& format)
{
    // A width or precision given as * is refused, as it would read another argument.
    static const QRegularExpression oneNumber(
        QStringLiteral(R"(^(?:[^%]|%%)*%[-+ #0]*\d*(?:\.\d*)?[fFeEgG](?:[^%]|%%)*$)"));
    return oneNumber.match(format).hasMatch();
}

QString printNumber(const QString& format, double number, const QString& unit)
{
    const QString whole = format + unit;
    if (!isNumberFormat(whole))
        return QString::number(number) + unit;
    return QString::asprintf(whole.toLatin1().constData(), number);
}
