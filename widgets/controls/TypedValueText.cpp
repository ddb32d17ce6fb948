/*
 * Reads typed text in two stages: isNumericText decides whether it has the shape of a number, and
 * only then does Qt convert it. A conversion that still fails therefore means a number out of
 * range, which is held at an end of int or taken as zero instead of being refused. The pan reader
 * builds on the whole-number reader and tries centre, sides and bare number in turn.
 */
#include "widgets/controls/TypedValueText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int roundedIntoInt(double number)
{
    // The clamp comes before lround, whose result is unspecified when the rounded number does not
    // fit in a long.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return int(std::lround(std::clamp(number, lo, hi)));
}

bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// Only ASCII digits: QChar::isDigit takes the digits of every script, which toInt does not read.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

bool isNumericText(QString& text)
{
    text = text.trimmed();
    qsizetype i = 0;
    if (i < text.size() && isSign(text[i]))
        ++i;
    if (i == text.size())
        return false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]))
            continue;
        // A point is refused when one came before it or nothing follows it: .5 passes, 5. and
        // 1.2.3 do not.
        if (text[i] != QLatin1Char('.') || point || i + 1 == text.size())
            return false;
        point = true;
    }
    return true;
}

std::optional<int> typedNumberToValue(const QString& text, double divisor, int offset)
{
    QString number = text;
    if (!isNumericText(number) || !std::isfinite(divisor) || divisor <= 0)
        return std::nullopt;
    bool ok = false;
    double typed = number.toDouble(&ok);
    if (!ok) {
        // Too large for a double is beyond every value, on the sign's side; too small for one
        // (a long run of zeros after the point) is zero.
        if (std::isinf(typed))
            return number.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        typed = 0;
    }
    // With divisor 10 and offset 5, a typed 1.5 gives 15 - 5 = 10.
    return roundedIntoInt(typed * divisor - double(offset));
}

std::optional<int> typedInteger(const QString& text)
{
    QString number = text;
    if (!isNumericText(number) || number.contains(QLatin1Char('.')))
        return std::nullopt;
    bool ok = false;
    const qlonglong whole = number.toLongLong(&ok);
    if (!ok) // more digits than 64 bits hold
        return number.startsWith(QLatin1Char('-')) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return int(std::clamp<qlonglong>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> typedPanToValue(const QString& text, const TPanLabels& labels, int offset)
{
    const QString typed = text.trimmed().toUpper();
    if (typed.isEmpty())
        return std::nullopt;
    // In 64 bits neither the subtraction nor negating the smallest int can overflow before the
    // clamp.
    const auto position = [offset](qlonglong side) {
        return int(std::clamp<qlonglong>(side - offset, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // The centre is tried first, so a side label that begins with the same letter is never
    // reached.
    if (!labels.center.isEmpty() && typed[0] == labels.center[0].toUpper())
        return position(0);
    const auto sideValue = [&](const QString& label, int sign) -> std::optional<int> {
        if (label.isEmpty() || !typed.startsWith(label.toUpper()))
            return std::nullopt;
        // With offset -50 and negative label L, "L20" gives -20 + 50 = 30; when the rest is no
        // whole number, the next form is tried.
        const std::optional<int> magnitude = typedInteger(typed.mid(label.size()));
        if (!magnitude)
            return std::nullopt;
        return position(qlonglong(sign) * *magnitude);
    };
    if (std::optional<int> v = sideValue(labels.negative, -1))
        return v;
    if (std::optional<int> v = sideValue(labels.positive, 1))
        return v;
    if (std::optional<int> whole = typedInteger(typed))
        return position(*whole);
    return std::nullopt;
}
