#pragma once
// How an add-on editor shows values the effect catalogue does not format: a pair of plain,
// stateless functions beside the editor's form (file-static), installed once in its start-up
// steps on its edit sliders (both halves) and its value pop-ups (the value-to-text half only).
// No other widget takes them.
//
//     namespace {
//     constexpr const char* kCurveNames[] = {"Sine", "Tri", "Saw"};
//     bool curveText(QString& text, int value) { return textFromTable(kCurveNames, text, value); }
//     bool curveValue(const QString& text, int& value)
//     {
//         const std::optional<int> typed = typedInteger(text);   // widgets/controls/TypedValueText.h
//         if (!typed) return false;
//         value = *typed;
//         return true;
//     }
//     } // namespace
//     ...
//     installValueFormatter(*curveSlider, &curveText, &curveValue);
//     installValueFormatter(*curvePopup, &curveText);
//
// A value-to-text function answers true when it set the text; on false the widget keeps its own
// text (its printf format). A text-to-value function answers false for text that is not a number
// (an editor may accept words as well) and otherwise stores the raw value the text stands for.
// Any thread: the functions hold no state.

#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CIndicator.h"

#include <QString>

#include <cstddef>

using ValueToTextFunc = CEditSlider::ValueToTextFunc;
using TextToValueFunc = CEditSlider::TextToValueFunc;

// The table's entry for value: false, text untouched, for a value outside the table. The value
// is compared unsigned against the last index, so a negative one fails too.
bool textFromTable(const char* const* table, std::size_t count, QString& text, int value);

template <std::size_t N>
bool textFromTable(const char* const (&table)[N], QString& text, int value)
{
    return textFromTable(table, N, text, value);
}

// Every display and every typed entry of the slider goes through the pair.
void installValueFormatter(CEditSlider& slider, ValueToTextFunc toText, TextToValueFunc toValue);
// A pop-up shows values only; it falls back to its own format when toText answers false.
void installValueFormatter(CIndicator& indicator, ValueToTextFunc toText);
