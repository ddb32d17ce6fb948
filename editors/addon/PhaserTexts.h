#pragma once
// The value texts of the three phaser editors (Zintel9, Ferrowave, Tandrel), taken from the
// effect catalogue's own numbers so the editors and the console's texts never drift apart.
// Rates read below 10 Hz with three decimals ("0.100") and from 10 Hz on with two, rounded half
// up ("10.00"); levels with two decimals behind one blank when shorter than five characters
// (" 0.04", "10.00"). Index 0 of a rate is the tempo-synced position, which the indicators show
// as a picture; its text is "SYNC ON". Every function answers false, text untouched, for an
// index past its table (negative ones included). Any thread.

#include <QString>

// "0.067", "19.57", "20.00": a rate in thousandths of a Hz.
QString phaserRateText(int milliHz);

// The speed of Zintel9 and Ferrowave, 0-251: 0.100 Hz to 10.00 Hz in exponential steps.
bool phaserSpeedToText(QString& text, int index);
// The LFO rates of Tandrel, 0-251, each oscillator with its own table (lfo 1 or 2).
bool phaserLfoRateToText(int lfo, QString& text, int index);
// Levels 0-250: from 0.00 (manual, depth, feedback, colour of Ferrowave; Tandrel's feedback)
// or from 1.00 (Tandrel's depth) up to 10.00.
bool phaserLevelToText(QString& text, int index);
bool phaserDepthToText(QString& text, int index);
