// Text a user types into a numeric field (the edit slider's line editor, a pan field), read
// back as a value. The first two bytes choose the divisor and the offset; the rest is the text
// (UTF-8). Nothing may crash or overflow; the numeric test is stable on its own output; a value
// is found for a numeric text and only for one, however many digits it has.

#include "widgets/controls/TypedValueText.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

// The divisors the fields use: tenths, whole units, and the console's four rates in kHz as the
// fields round them to single precision.
const double kDivisors[] = {10, 1, 100, double(44.1f), 48, double(88.2f), 96};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const double divisor = kDivisors[data[0] % std::size(kDivisors)];
    const int offset = int(int8_t(data[1]));
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    QString stripped = typed;
    const bool numeric = isNumericText(stripped);
    QString again = stripped;
    if (isNumericText(again) != numeric || again != stripped)
        std::abort();
    if (typedNumberToValue(typed, divisor, offset).has_value() != numeric)
        std::abort();
    if (typedInteger(typed) && !numeric)
        std::abort();

    const TPanLabels labels{QStringLiteral("CENTER"), QStringLiteral("L"), QStringLiteral("R")};
    (void)typedPanToValue(typed, labels, offset);
    const TPanLabels bare{QString(), QString(), QString()};
    if (typedPanToValue(typed, bare, offset).has_value() != typedInteger(typed).has_value())
        std::abort();
    return 0;
}
