// The generic effect editor's layout engine: per control index of the shown unit's effect type
// the group that shows it is hidden or labelled, bound and shown; the special groups and meters
// follow the unit and type; the meters follow the metering point and the legend the routing.

#include "editors/effect/genericEditor.h"

#include "effects/EffectAddressMap.h"
#include "effects/EffectControls.h"
#include "effects/EffectParamInfo.h"
#include "effects/EffectStatus.h"
#include "effects/EffectUnitTexts.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CMeter.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include <iterator>

using namespace EffectParam;
using namespace BackupEffectParam;

namespace {

// Compared as an unsigned byte in layoutParameters, so a second control stored as a signed -1
// matches as well.
constexpr int kNoSecondControl = 0xFF;
// Fixed controls with a group of their own.
constexpr int kMixControl = 64;
constexpr int kBypassControl = 65;
constexpr int kTempoControl = 66;
// Effect types with their own meter groups.
constexpr int kCompressorType = 49;
constexpr int kSurroundCompressorFirst = 50;
constexpr int kSurroundCompressorLast = 51;
// The add-on reverbs, whose REV TIME (control 0) text depends on the room size.
constexpr int kFirstAddOnReverb = 58;
constexpr int kLastAddOnReverb = 60;

// A parameter's name in its 44-pixel caption. The console's dot font fits every name; the wider
// stand-in font would cut "REV TIME" at both edges, so a name that does not fit is set smaller,
// down to a size still read.
void showName(QLabel* label, const QString& name)
{
    // Below this size the search stops, even for a name that is still too wide.
    constexpr int kSmallestPixelSize = 7;
    constexpr int kFreeEdges = 2;
    // Starting from the parent's font rather than the label's own keeps an earlier reduction from
    // sticking: a short name that follows a long one gets the full size again.
    QFont font = label->parentWidget() ? label->parentWidget()->font() : label->font();
    // Qt reports a pixel size of -1 for a font set in points. The loop below counts in pixels, so
    // such a font first gets three quarters of its line height: a height of 16 gives 12 pixels.
    if (font.pixelSize() < 0)
        font.setPixelSize(QFontMetrics(font).height() * 3 / 4);
    // One pixel less per pass until the name fits: a 44-pixel label leaves 42 for the text. A font
    // that starts at 7 pixels or less is not changed.
    while (font.pixelSize() > kSmallestPixelSize
           && QFontMetrics(font).horizontalAdvance(name) > label->width() - kFreeEdges)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(name);
}

// A table id above 4095 names the effect control in its low byte, at the dial's own unit.
constexpr int effectTableId(int control, int unit) { return control | ((unit | 0x10) << 8); }

// The groups of the fixed controls that have one.
struct TFixedGroup
{
    // Both ends of the range belong to it. A null group or value label leaves that name at "None".
    int first;
    int last;
    const char* group;
    const char* valueLabel;
};
// The ranges must not overlap, as the first matching row wins. An index that no row covers falls
// through to the numbered dial names.
constexpr TFixedGroup kFixedGroups[] = {
    {kMixControl, kMixControl, "mixBalanceGroup", "mixBalanceLabel"},
    {kBypassControl, kBypassControl, "bypassButton", nullptr},
    {kTempoControl, kTempoControl, "tempoGroup", "tempoBPMLabel"},
    {67, 68, nullptr, nullptr},
    {69, 71, "plyRecGroup", nullptr},
    {72, 72, nullptr, nullptr},
    {73, 78, "rev51Group", nullptr},
    {79, 80, "triggerGroup", nullptr},
    {81, 83, "soloGroup", nullptr},
    {84, 84, "GR", nullptr},
    {85, 85, "GR_51", nullptr},
    {86, 88, "QNF8Group", nullptr},
    {107, 108, "TrsdGroup", nullptr},
};

// The legend texts of the channel codes 0-26.
const char* const kLegendTexts[] = {"1 ", "2 ", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "L ", "R ", "L ", "R ", "C ", "S ",
                                    "L ", "R ", "Ls", "Rs", "C ", "E ", "L ", "R ", "Ls", "Rs", "C ", "Bs", "E "};

QString none() { return QStringLiteral("None"); }

} // namespace

void genericEditor::parameterWidgetNames(int index, QString& group, QString& label, QString& valueLabel) const
{
    group = label = valueLabel = none();
    for (const TFixedGroup& row : kFixedGroups) {
        if (index < row.first || index > row.last)
            continue;
        if (row.group)
            group = QString::fromLatin1(row.group);
        if (row.valueLabel)
            valueLabel = QString::fromLatin1(row.valueLabel);
        // Leaves even when the row has no group, so that controls such as 67 or 72 never reach the
        // numbered names below.
        return;
    }
    // Widgets count from one and indices from zero: index 0 gives dialGroup_1, index 31 gives
    // dialGroup_32.
    const QString number = QString::number(index + 1);
    group = QStringLiteral("dialGroup_") + number;
    label = QStringLiteral("textLabel_") + number;
    valueLabel = QStringLiteral("valueLabel_") + number;
}

QString genericEditor::legendText(int code)
{
    return code >= 0 && code < int(std::size(kLegendTexts)) ? QString::fromLatin1(kLegendTexts[code]) : QString();
}

QString genericEditor::legendOf(const uint8_t (&codes)[8])
{
    QString legend;
    for (uint8_t code : codes) {
        // A code beyond the table ends the list instead of being skipped, so codes 8, 9, 255 and
        // 12 give only the texts of 8 and 9. If the first code is out of range the legend is
        // empty.
        if (size_t(code) >= std::size(kLegendTexts))
            break;
        legend += legendText(code) + QStringLiteral("  ");
    }
    return legend;
}

void genericEditor::rebindDial(TMemAPIBasic* api, TMemProxy* binding, const QString& address)
{
    // The old registration goes before the address changes, so that the dial does not stay
    // registered under the previous parameter. The refresh at the end brings in the new cell's
    // value without waiting for a change.
    if (binding->isConnected())
        binding->unregisterObserver();
    binding->setNamedAddress(address);
    binding->attach(api, -1);
    binding->process(nullptr, TMemProxy::kRefresh, 0);
}

void genericEditor::layoutParameters(int unit)
{
    // The catalogue calls need the full TMemAPI. With any other memory API the groups stay as they
    // are and only mix_bypass follows the unit's state.
    auto* api = dynamic_cast<TMemAPI*>(server);
    if (api) {
        // The address starts with the unit, for example 03 for unit 3, followed by the element and
        // parameter names.
        const QString prefix = QStringLiteral("0") + QString::number(unit);
        const int type = effectTypeOf(unit);
        for (int i = 0; i < kControlCount; ++i) {
            QString groupName, labelName, valueLabelName;
            parameterWidgetNames(i, groupName, labelName, valueLabelName);
            auto* group = findChild<QFrame*>(groupName);
            // Controls named "None" and numbers without a group in the form end here.
            if (!group)
                continue;
            EffectCell cell;
            const int r = controlToParam(type, i, cell);
            // The sub-address offset for controls and cells that do not match one to one; 0 is the
            // plain case.
            int pair = 0;
            EffectControlPair controls;
            if (r == kEffectResultOk && paramToControl(type, cell, controls) == kEffectResultOk) {
                // One control may span two cells: if the next parameter leads back to this same
                // control, the offset is 1.
                if (uint8_t(controls.second) == kNoSecondControl) {
                    EffectControlPair next;
                    pair = paramToControl(type, {cell.element, cell.param + 1}, next) == kEffectResultOk
                                && uint8_t(next.first) == uint8_t(i)
                            ? 1
                            : 0;
                } else {
                    // Two controls may share one cell: for the pair 4 and 5, control 4 gets 1 and
                    // control 5 gets -1.
                    pair = uint8_t(i) == uint8_t(controls.first) ? 1 : uint8_t(i) == uint8_t(controls.second) ? -1 : 0;
                }
            }
            // A hidden group's dial is not rebound and keeps its previous address until a later
            // layout shows it with a new one.
            if (api->queryEffectParam(unit, i)) {
                group->hide();
                continue;
            }
            EffectParamInfo info;
            const bool named = api->getEffectParam(info, cell.element, cell.param, unit, EffectMask::kName);
            // Fixed groups have no label name, so their captions are left alone. The name's
            // padding blanks are removed before it is measured.
            if (auto* label = group->findChild<QLabel*>(labelName))
                showName(label, (named ? QString::fromLatin1(info.name) : QString::fromLatin1(kUnknownNameText)).simplified());
            auto* dial = group->findChild<CDial*>();
            if (r == kEffectResultOk && dial) {
                ParamAddress address;
                const char* elementName = nullptr;
                const char* paramName = nullptr;
                if (TMemAPIBasic::splitElementIndex(cell.element, cell.param, address)
                    && paramNameOf(address, elementName, paramName)) {
                    // Table and offset are set before the binding, because rebindDial refreshes at
                    // once and would otherwise still work with those of the previous effect.
                    dial->setTableId(effectTableId(i, unit));
                    dial->setSubAddressOffset(pair);
                    rebindDial(server, dial,
                               prefix + QString::fromLatin1(elementName) + QLatin1Char('/') + QString::fromLatin1(paramName));
                    dial->updateValueDisplay(false);
                }
            }
            // Relies on updateEffectState having run for this unit: the groups of a vanished
            // effect are laid out but stay hidden.
            group->setVisible(effectValid);
        }
    }
    mix_bypass->setVisible(effectValid);
}

void genericEditor::showSpecialGroups(int unit)
{
    if (!server)
        return;
    if (!effectValid) {
        for (QWidget* w : {largeMeter, smallMeter, GR, GR_51, radioInOutMeterGroup})
            w->hide();
        return;
    }
    const int type = effectTypeOf(unit);
    // Unit 0 has the large bank of eight meters, the other units the small bank of two.
    largeMeter->setVisible(unit == 0);
    smallMeter->setVisible(unit != 0);
    GR->setVisible(type == kCompressorType);
    GR_51->setVisible(type >= kSurroundCompressorFirst && type <= kSurroundCompressorLast);
    radioInOutMeterGroup->show();
}

void genericEditor::handle_FxMeterInOutChanged(int)
{
    if (!server)
        return;
    // The argument is ignored and the position is read again, because this slot also serves the
    // surround mode notifier and the end of every rebuild.
    const bool outputs = server->getValue(kBackupEffect, kEffectMeterPos, currentUnit) != 0;
    const QString kind = outputs ? QStringLiteral("kMeterOut") : QStringLiteral("kMeterIn");
    const auto rebind = [&](CMeter* meter, int number) {
        // The meter is unregistered under its old address before it gets the new one. The numbers
        // start at one: the second meter at the output reads kMeterOut2.
        meter->unregisterObserver();
        meter->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/") + kind + QString::number(number));
        server->attach(meter, currentUnit);
    };
    // Both banks are rebound, the hidden one too, so showing the other bank needs no further
    // binding.
    for (int i = 0; i < int(largeMeters.size()); ++i)
        rebind(largeMeters[size_t(i)], i + 1);
    for (int i = 0; i < int(smallMeters.size()); ++i)
        rebind(smallMeters[size_t(i)], i + 1);

    // Stays empty when the routing cannot be read, which clears both labels rather than leaving
    // the previous unit's channels.
    QString legend;
    if (auto* api = dynamic_cast<TMemAPI*>(server)) {
        EffectRouting routing;
        if (api->effectUnitRouting(currentUnit, routing))
            legend = legendOf(outputs ? routing.outputLabels : routing.inputLabels);
        effectLabel2->setText(api->effectIoConfigText(effectTypeOf(currentUnit)).simplified());
    }
    FxChInfoLabel_l->setText(legend);
    FxChInfoLabel_s->setText(legend);
}

void genericEditor::handle_sampleFreqChanged(int fs)
{
    if (!server)
        return;
    setFrzPrgBarMax(fs);
    const int type = effectTypeOf(currentUnit);
    for (int i = 0; i < kControlCount; ++i) {
        auto* group = findChild<QFrame*>(QStringLiteral("dialGroup_") + QString::number(i + 1));
        EffectCell cell;
        // The same lookup decides in layoutParameters whether a dial is bound, so a dial without a
        // cell in this type is not reloaded.
        if (!group || controlToParam(type, i, cell) != kEffectResultOk)
            continue;
        if (auto* dial = group->findChild<CDial*>())
            dial->reloadMemoryAPIValues();
    }
}

void genericEditor::handle_AMBRARSizeChanged(int)
{
    if (!server)
        return;
    const int type = effectTypeOf(currentUnit);
    EffectCell cell;
    if (type < kFirstAddOnReverb || type > kLastAddOnReverb || controlToParam(type, 0, cell) != kEffectResultOk)
        return;
    if (CDial* dial = dials[0]) {
        // The dial's own cell has not changed, only the text derived from it, so a refresh is
        // enough and the binding stays.
        dial->process(nullptr, TMemProxy::kRefresh, 0);
        dial->updateValueDisplay(false);
    }
}
