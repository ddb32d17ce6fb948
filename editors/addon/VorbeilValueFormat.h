#pragma once
// The Vorbeil editor's speed texts: the speed parameter indexes a table of km/h figures, shown
// in km/h, m/sec or mph at the user's choice. A typed speed lands on the nearest table entry in
// the unit shown (a midpoint goes up; at or below 0 the slowest, past the last midpoint the
// fastest). Any thread: the functions hold no state.

#include <QString>

bool vorbeilSpeedToText(QString& text, int value);  // km/h
bool vorbeilTextToSpeed(const QString& text, int& value);
bool vorbeilSpeed2ToText(QString& text, int value); // m/sec
bool vorbeilTextToSpeed2(const QString& text, int& value);
bool vorbeilSpeed3ToText(QString& text, int value); // mph
bool vorbeilTextToSpeed3(const QString& text, int& value);
