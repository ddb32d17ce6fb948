#include "widgets/composite/PatchSourceNames.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/InsertOutPoints.h"

#include <QCoreApplication>

namespace {

// Two-channel sources count left, right, left, ... from the start of their range.
QChar side(int offset) { return offset % 2 == 0 ? QLatin1Char('L') : QLatin1Char('R'); }

QString pairName(const char* prefix, int offset)
{
    return QStringLiteral("%1%2-%3").arg(QLatin1String(prefix)).arg(offset / 2 + 1).arg(side(offset));
}

QString numbered(const char* prefix, int number) { return QLatin1String(prefix) + QString::number(number); }

// Values the console never reports still get a text, so a question never names nothing.
QString unknownSource(int value) { return QString::number(value); }

// The 28 effect inputs in patch order: units 0 and 1 with eight inputs each, units 2-7 with two.
struct TEffectInput
{
    int unit;
    int input;
};
constexpr int kEffectInputRows = 28;
TEffectInput effectInputRow(int row)
{
    if (row < 16)
        return {row / 8, row % 8};
    return {2 + (row - 16) / 2, (row - 16) % 2};
}

using Formatter = QString (*)(int);

// The cell a destination's source is kept in, and how its value is named.
struct TDestinationCell
{
    int element = -1;
    int param = 0;
    int channel = 0;
    Formatter format = nullptr;
};

TDestinationCell effectInputCell(int row)
{
    const TEffectInput input = effectInputRow(row);
    return {kEffectInput, input.input, input.unit, &formatEffectInSource};
}

// The Insert OUT popup's entries name the patch points of their codes.
TDestinationCell insertOutDestination(int code)
{
    const InsertOutPoints::TPoint at = InsertOutPoints::point(code);
    switch (at.element) {
    case kSlotOutput:
    case kOmniOutput: return {at.element, at.param, at.channel, &formatOutPatchSource};
    case kDigital2trOut: return {at.element, at.param, at.channel, &format2trOutSource};
    case kEffectInput: return {at.element, at.param, at.channel, &formatEffectInSource};
    default: return {};
    }
}

// Value codes of an effect output's popup: channel inputs, the insert inputs of channels,
// buses, AUX, matrices and stereo, effect inputs.
TDestinationCell effectOutDestination(int code)
{
    struct Range
    {
        int first;
        int last;
        int element;
    };
    static constexpr Range kRanges[] = {
        {1, 96, kChannelInput},      {97, 192, kChannelInsertInput}, {193, 200, kBusInsertInput},
        {201, 212, kAUXInsertInput}, {213, 220, kMatrixInsertInput}, {221, 222, kStereoInsertInput},
    };
    for (const Range& range : kRanges)
        if (code >= range.first && code <= range.last)
            return {range.element, 0, code - range.first, &formatInPatchSource};
    if (code >= 223 && code < 223 + kEffectInputRows)
        return effectInputCell(code - 223);
    return {};
}

// The question's shared steps. ownSource is the popup's own source as the destination's cell
// names it: that source feeding the destination already is no patch in use.
TPatchQuestion patchQuestion(TMemAPIBasic& api, const QString& name, const TPatchChoice& choice,
                             const TDestinationCell& cell, const QString& ownSource, const char* plain,
                             const char* alreadyPatched, const char* cancel)
{
    QString source;
    if (choice.valueCode != 0 && cell.element >= 0) {
        const int value = api.getValue(cell.element, cell.param, cell.channel);
        if (value != 0)
            source = cell.format(value);
    }
    TPatchQuestion question;
    if (!source.isEmpty() && source != ownSource) {
        question.text = popupQuestionText(alreadyPatched).arg(name, choice.destination, source, choice.destination);
        question.compulsory = true;
    } else {
        question.text = popupQuestionText(plain).arg(name, choice.destination);
    }
    if (choice.cancelsExisting) {
        question.text += popupQuestionText(cancel).arg(name);
        question.compulsory = true;
    }
    return question;
}

} // namespace

QString popupQuestionText(const char* text) { return QCoreApplication::translate("CPopupLabel", text); }

QString formatOutPatchSource(int n)
{
    static const char* const kSurround[] = {"L", "R", "LS", "RS", "C", "SW", "LS2", "RS2"};
    if (n == 0)
        return QStringLiteral("NONE");
    if (n >= 1 && n <= 8)
        return numbered("BUS", n);
    if (n >= 9 && n <= 20)
        return numbered("AUX", n - 8);
    if (n >= 21 && n <= 28)
        return pairName("MATRIX", n - 21);
    if (n >= 29 && n <= 30)
        return QStringLiteral("STEREO-%1").arg(side(n - 29));
    if (n >= 31 && n <= 126)
        return numbered("Ins_Out CH", n - 30);
    if (n >= 127 && n <= 134)
        return numbered("Ins_Out BUS", n - 126);
    if (n >= 135 && n <= 146)
        return numbered("Ins_Out AUX", n - 134);
    if (n >= 147 && n <= 154)
        return pairName("Ins_Out MATRIX", n - 147);
    if (n >= 155 && n <= 156)
        return QStringLiteral("Ins_Out STEREO-%1").arg(side(n - 155));
    if (n >= 157 && n <= 164)
        return QLatin1String("SURR ") + QLatin1String(kSurround[n - 157]);
    return unknownSource(n);
}

QString format2trOutSource(int n)
{
    if (n >= 157 && n <= 158)
        return QStringLiteral("CR-%1").arg(side(n - 157));
    return formatOutPatchSource(n);
}

QString formatInPatchSource(int n)
{
    if (n == 0)
        return QStringLiteral("NONE");
    if (n >= 1 && n <= 24)
        return numbered("AD", n);
    if (n >= 25 && n <= 120)
        return QStringLiteral("SLOT%1-IN%2").arg((n - 25) / 16 + 1).arg((n - 25) % 16 + 1);
    if (n >= 121 && n <= 136)
        return QStringLiteral("FX%1-OUT%2").arg((n - 121) / 8 + 1).arg((n - 121) % 8 + 1);
    if (n >= 137 && n <= 148)
        return QStringLiteral("FX%1-OUT%2").arg((n - 137) / 2 + 3).arg((n - 137) % 2 + 1);
    if (n >= 149 && n <= 154)
        return pairName("2TRD", n - 149);
    if (n >= 155 && n <= 158)
        return pairName("2TRA", n - 155);
    if (n >= 159 && n <= 166)
        return numbered("BUS", n - 158);
    if (n >= 167)
        return numbered("AUX", n - 166);
    return unknownSource(n);
}

QString formatEffectInSource(int n)
{
    if (n == 0)
        return QStringLiteral("NONE");
    if (n >= 1 && n <= 12)
        return numbered("AUX", n);
    if (n >= 13 && n <= 108)
        return numbered("Ins_Out CH", n - 12);
    if (n >= 109 && n <= 116)
        return numbered("Ins_Out BUS", n - 108);
    if (n >= 117 && n <= 128)
        return numbered("Ins_Out AUX", n - 116);
    if (n >= 129 && n <= 136)
        return pairName("Ins_Out MATRIX", n - 129);
    if (n >= 137 && n <= 138)
        return QStringLiteral("Ins_Out STEREO-%1").arg(side(n - 137));
    if (n >= 139)
        return QStringLiteral("FX%1-%2").arg((n - 139) / 2 + 1).arg((n - 139) % 2 + 1);
    return unknownSource(n);
}

QString insertOutChannelName(int channel)
{
    if (channel >= 0 && channel <= 47)
        return numbered("CH", channel + 1);
    if (channel >= 48 && channel <= 55)
        return numbered("AUX", channel - 47);
    if (channel >= 56 && channel <= 63)
        return numbered("BUS", channel - 55);
    if (channel == 64 || channel == 65)
        return QStringLiteral("STEREO-%1").arg(side(channel - 64));
    return QStringLiteral("Illigal");
}

QString effectOutputName(int output) { return QStringLiteral("FX%1-OUT%2").arg(output / 10 + 1).arg(output % 10 + 1); }

TPatchQuestion insertOutQuestion(TMemAPIBasic& api, int channel, const TPatchChoice& choice)
{
    const QString name = insertOutChannelName(channel);
    return patchQuestion(
        api, name, choice, insertOutDestination(choice.valueCode), QLatin1String("Ins_Out ") + name,
        QT_TRANSLATE_NOOP("CPopupLabel", "Change Patch? %1 Insert OUT : %2"),
        QT_TRANSLATE_NOOP("CPopupLabel", "Change Patch? %1 Insert OUT : %2\n%3 Already Patched to %4."),
        QT_TRANSLATE_NOOP("CPopupLabel", "\n\nCancel the Existing %1 Insert-Out Patch."));
}

TPatchQuestion effectOutQuestion(TMemAPIBasic& api, int output, const TPatchChoice& choice)
{
    const QString name = effectOutputName(output);
    const TDestinationCell cell = effectOutDestination(choice.valueCode);
    // An effect input names an effect output by unit and output number alone.
    const QString own = cell.format == &formatEffectInSource
        ? QStringLiteral("FX%1-%2").arg(output / 10 + 1).arg(output % 10 + 1)
        : name;
    return patchQuestion(api, name, choice, cell, own, QT_TRANSLATE_NOOP("CPopupLabel", "Change Patch? %1 : %2"),
                         QT_TRANSLATE_NOOP("CPopupLabel", "Change Patch? %1 : %2\n%3 Already Patched to %4."),
                         QT_TRANSLATE_NOOP("CPopupLabel", "\n\nCancel the Existing %1 Patch."));
}
