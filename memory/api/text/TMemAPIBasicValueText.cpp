/*
 * Turns console values into what a widget shows, by combining the stateless text helpers with the
 * sampling frequency the console memory holds at that moment. The display type picks the path:
 * effect controls go on to effectValueText, while formats and labels are worked out from the
 * arguments.
 */
#include "memory/api/cells/TMemAPIBasic.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/text/LabelList.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ElementIndex.h"

double TMemAPIBasic::samplingFrequencyKHz()
{
    std::lock_guard lock(m_mutex);
    return samplingFrequencyFromCode(getValue(kBackupCurrentFs, kCurrentFs, 0));
}

const char* const* TMemAPIBasic::labelTexts(int type) { return labelListOrPan(type, samplingFrequencyKHz())->labels; }

int TMemAPIBasic::labelCount(int type) { return labelCountOf(type, samplingFrequencyKHz()); }

bool TMemAPIBasic::valueLabels(int type, QStringList& labels)
{
    labels.clear();
    // A type without a label list counts 0 labels, so the caller gets an empty list and still
    // true.
    const int count = labelCount(type);
    for (int value = 0; value < count; ++value) {
        QString text;
        valueToText(0, type, text, nullptr, value, 0);
        labels.append(text);
    }
    return true;
}

const uint16_t* TMemAPIBasic::scaleTable(int type, int& highestIndex)
{
    const MeterScale* scale = findMeterScale(type);
    if (!scale || scale->count <= 0) {
        highestIndex = 0;
        return nullptr;
    }
    // The index counts from 0: a scale of 12 thresholds has the highest index 11.
    highestIndex = scale->count - 1;
    return scale->thresholds;
}

bool TMemAPIBasic::valueToText(int channel, int type, QString& text, QPixmap* picture, int value, int flag)
{
    switch (displayKind(type)) {
    case EDisplayKind::effectControl: {
        // A channel of -2 follows the selected unit; another channel number is the unit itself.
        const int unit = channel == kSelectedEffectUnitChannel ? selectedEffectUnit() : channel;
        return effectValueText(unit, effectControlOfType(type), text, picture, value);
    }
    case EDisplayKind::numericFormat: text = numericValueText(type, value, flag, samplingFrequencyKHz()); return true;
    case EDisplayKind::labelList: text = labelValueText(channel, type, value, samplingFrequencyKHz()); return true;
    }
    return true;
}

int TMemAPIBasic::toFaderScale(int element, int, int value) { return levelToFaderPosition(element, value); }

int TMemAPIBasic::fromFaderScale(int element, int, int position) { return faderPositionToLevel(element, position); }
