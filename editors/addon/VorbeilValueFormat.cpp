/*
 * Turns a speed index into its display text and typed text back into an index. One routine serves
 * each direction for all three units, and the functions at the end only fix the unit, so both
 * halves of a pair must name the same one.
 */
#include "editors/addon/VorbeilValueFormat.h"

#include "widgets/controls/CEditSlider.h"
#include "widgets/graphics/movingsource/VorbeilMaths.h"

namespace {

enum class Unit { Kmh, MetresPerSecond, Mph };

// Shown figures are rounded to the digits the unit prints, so typed text compares against
// what the user sees.
double converted(Unit unit, double kmh)
{
    // Adding 0.5 before the cast rounds to the nearest step: 50 km/h gives 1388.9 + 0.5, cut to
    // 1389, so 13.89 m/sec.
    switch (unit) {
    case Unit::Kmh: return kmh;
    case Unit::MetresPerSecond: return static_cast<int>(kmh * 1000 / 3600 * 100 + 0.5) / 100.0;
    case Unit::Mph: return static_cast<int>(kmh * 0.621371 * 10 + 0.5) / 10.0;
    }
    return kmh;
}

bool speedToText(Unit unit, QString& text, int value)
{
    // The cast turns a negative index into a huge number, so one test refuses both ends and leaves
    // the text untouched.
    if (static_cast<unsigned>(value) >= VorbeilMaths::kSpeedCount)
        return false;
    const double kmh = VorbeilMaths::speedTable[static_cast<std::size_t>(value)];
    switch (unit) {
    case Unit::Kmh: text = QString::number(static_cast<int>(kmh)); break;
    case Unit::MetresPerSecond: text = QString::asprintf("%1.2f", converted(unit, kmh)); break;
    case Unit::Mph: text = QString::asprintf("%1.1f", converted(unit, kmh)); break;
    }
    return true;
}

bool textToSpeed(Unit unit, const QString& typed, int& value)
{
    QString text = typed;
    if (text.isEmpty() || !CEditSlider::isNumericText(text))
        return false;
    const double x = text.toDouble();
    if (x <= 0) {
        value = 0;
        return true;
    }
    const auto& table = VorbeilMaths::speedTable;
    int index = 0;
    // Relies on ascending table entries. Were 50 and 60 km/h neighbours, they would read 13.89 and
    // 16.67 m/sec, with the midpoint at 15.28, so a typed 15.3 moves on to 60. Stopping at the
    // last entry keeps index + 1 inside the table.
    while (index < VorbeilMaths::kSpeedCount - 1
           && x >= (converted(unit, table[std::size_t(index)]) + converted(unit, table[std::size_t(index) + 1])) / 2)
        ++index;
    value = index;
    return true;
}

} // namespace

bool vorbeilSpeedToText(QString& text, int value) { return speedToText(Unit::Kmh, text, value); }
bool vorbeilTextToSpeed(const QString& text, int& value) { return textToSpeed(Unit::Kmh, text, value); }
bool vorbeilSpeed2ToText(QString& text, int value) { return speedToText(Unit::MetresPerSecond, text, value); }
bool vorbeilTextToSpeed2(const QString& text, int& value) { return textToSpeed(Unit::MetresPerSecond, text, value); }
bool vorbeilSpeed3ToText(QString& text, int value) { return speedToText(Unit::Mph, text, value); }
bool vorbeilTextToSpeed3(const QString& text, int& value) { return textToSpeed(Unit::Mph, text, value); }
