/*
 * Looks up display text in tables and hands formatting functions to widgets; the assertion lets
 * one value-to-text function serve sliders and pop-ups alike.
 */
#include "editors/addon/AddOnValueFormat.h"

#include <type_traits>

static_assert(std::is_same_v<CEditSlider::ValueToTextFunc, CIndicator::ValueToTextFunc>,
              "edit sliders and pop-ups take the same value-to-text function");

bool textFromTable(const char* const* table, std::size_t count, QString& text, int value)
{
    // An empty table must be caught first: 0 - 1 would wrap to the largest size and admit every
    // index.
    if (count == 0 || static_cast<unsigned>(value) > count - 1)
        return false;
    text = QString::fromLatin1(table[value]);
    return true;
}

void installValueFormatter(CEditSlider& slider, ValueToTextFunc toText, TextToValueFunc toValue)
{
    slider.setValueToTextFunc(toText);
    slider.setTextToValueFunc(toValue);
}

void installValueFormatter(CIndicator& indicator, ValueToTextFunc toText)
{
    indicator.setValueToTextFunc(toText);
}
