/*
 * Turns phaser control indexes into display text: the index is range-checked, converted to
 * milli-hertz or hundredths by the shared value functions, then printed with fixed decimals. When
 * a function returns false, the caller's text is unchanged.
 */
#include "editors/addon/PhaserTexts.h"

#include "effects/EffectValueFormat.h"

namespace {

constexpr int kLastRateIndex = 251;
constexpr int kLastLevelIndex = 250;
// The catalogue's value tables of Tandrel's two LFO rates.
constexpr int kLfoRateTables[] = {89, 91};

const QString& phaserSyncText()
{
    static const QString text = QStringLiteral("SYNC ON");
    return text;
}

// The cast makes a negative index a huge unsigned number, so one comparison rejects both ends.
// last must not be negative.
bool pastTable(int index, int last) { return unsigned(index) > unsigned(last); }

// Pads to five characters so that 750, " 7.50", lines up with 1000, "10.00". A negative value
// would put a minus sign after the point.
QString phaserHundredthsText(int hundredths)
{
    const QString text = QString::asprintf("%d.%02d", hundredths / 100, hundredths % 100);
    return text.size() == 4 ? QLatin1Char(' ') + text : text;
}

} // namespace

// The number comes back already scaled to the chosen decimals: 1250 reads "1.250" with 3 and
// "12.50" otherwise.
QString phaserRateText(int milliHz)
{
    int decimals = 0;
    const int n = phaserRateShown(milliHz, decimals);
    return decimals == 3 ? QString::asprintf("%d.%03d", n / 1000, n % 1000)
                         : QString::asprintf("%d.%02d", n / 100, n % 100);
}

bool phaserSpeedToText(QString& text, int index)
{
    if (pastTable(index, kLastRateIndex))
        return false;
    text = index == 0 ? phaserSyncText() : phaserRateText(phaserSpeedMilliHz(index));
    return true;
}

bool phaserLfoRateToText(int lfo, QString& text, int index)
{
    // lfo counts from 1 and must be checked before lfo - 1 indexes kLfoRateTables.
    if ((lfo != 1 && lfo != 2) || pastTable(index, kLastRateIndex))
        return false;
    if (index == 0) {
        text = phaserSyncText();
        return true;
    }
    // The same entry the console shows for the value, so the pop-up never reads one rate off.
    std::int32_t milliHz = 0;
    if (!phaserLfoRateMilliHz(kLfoRateTables[lfo - 1], index, milliHz))
        return false;
    text = phaserRateText(milliHz);
    return true;
}

bool phaserLevelToText(QString& text, int index)
{
    if (pastTable(index, kLastLevelIndex))
        return false;
    text = phaserHundredthsText(phaserLevelHundredths(index));
    return true;
}

bool phaserDepthToText(QString& text, int index)
{
    if (pastTable(index, kLastLevelIndex))
        return false;
    text = phaserHundredthsText(phaserDepthHundredths(index));
    return true;
}
