// The generic effect editor and the add-on editor of one unit, against the console emulator:
// every parameter that both windows show as text, set at the console to both ends of its range,
// its middle and one step inside each end, reads the same in both windows, and every key or
// switch of the add-on stands in the position whose word the generic editor writes. The add-on's
// text widgets and switches that show no parameter of the generic editor are named with the
// reason, so a new one cannot stay out of the comparison unseen.

#include "tests/support/AddOnEditorJoins.h"
#include "tests/support/Gallery.h"
#include "tests/support/ShellConsoleFixture.h"

#include "editors/effect/genericEditor.h"
#include "effects/EffectTables.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "shell/EditorWindowTypes.h"
#include "shell/GenericEditorWindow.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButtonBase.h"
#include "widgets/controls/CSlider.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/CToggleControlBase.h"
#include "widgets/graphics/reverb/ReverbKnob.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The surround add-ons run in unit 0 only; every add-on fits there.
constexpr int kUnit = 0;

// How an add-on widget shows its parameter as text.
enum class Shows {
    field,     // an edit field (CEditSlider, CEditPan): the text drawn in it
    slider,    // a text slider of the reverbs' drawer
    label,     // the value label beside a knob
    indicator, // the read-out that pops up over a knob or fader
    knob,      // a handle of the reverb graph with its label
    time,      // the H, M, S and F fields of a time after a start at 0: a frame count
};

struct TextRow
{
    std::string widget; // object name; the reverbs prefix their children's names
    int param;          // N of kEffectParamN
    Shows shows = Shows::field;
    // The unit the add-on's picture shows beside the value, which the generic editor's text
    // carries before the catalogue's unit.
    const char* pictureUnit = "";
};

// Text widgets of the add-on that show no parameter of the generic editor.
struct Unread
{
    std::vector<const char*> widgets;
    const char* why;
};

struct AddOnCase
{
    const char* name;
    int type;
    std::vector<TextRow> rows;
    std::vector<Unread> unread;
    // Cells set before the comparison (N, value): the Pelorum's start time at 0.
    std::vector<std::pair<int, int>> presets;
};

const std::vector<TextRow> kAmbraRows = {
    {"ParamReverbTime", 1, Shows::slider},   {"ParamInitialDelay", 2, Shows::slider},
    {"ParamHiRatio", 3, Shows::slider},      {"ParamLowRatio", 4, Shows::slider},
    {"ParamDiffusion", 5, Shows::slider},    {"ParamRoomSize", 6, Shows::slider},
    {"ParamDecay", 7, Shows::slider},        {"ParamLowFreq", 8, Shows::slider},
    {"ParamHPF", 9, Shows::slider},          {"ParamLPF", 10, Shows::slider},
    {"ReverbTineKnob", 1, Shows::knob},      {"ReverbInitialDelayKnob", 2, Shows::knob},
    {"ReverbHiRatioKnob", 3, Shows::knob},   {"ReverbLowRatioKnob", 4, Shows::knob},
    {"ReverbDiffusionKnob", 5, Shows::knob}, {"ReverbRoomSizeKnob", 6, Shows::knob},
    {"ReverbDelayKnob", 7, Shows::knob},     {"ReverbLowFreqKnob", 8, Shows::knob},
    {"ReverbHPFKnob", 9, Shows::knob},       {"ReverbLPFKnob", 10, Shows::knob},
};

std::vector<TextRow> braskRows(const char* suffix, int first)
{
    const auto name = [suffix](const char* stem) { return std::string(stem) + suffix; };
    return {{name("lrkn_inputLabel"), first, Shows::label},
            {name("lrkn_attackLabel"), first + 2, Shows::label},
            {name("lrkn_releaseLabel"), first + 3, Shows::label},
            {name("lrkn_outputLabel"), first + 4, Shows::label}};
}

std::vector<TextRow> dolvinRows(const char* suffix, int first)
{
    const auto name = [suffix](const char* stem) { return std::string(stem) + suffix; };
    return {{name("grl_thresholdLabel"), first, Shows::label},
            {name("grl_attackLabel"), first + 2, Shows::label},
            {name("grl_releaseLabel"), first + 3, Shows::label},
            {name("grl_ratioLabel"), first + 4, Shows::label},
            {name("grl_outputLabel"), first + 5, Shows::label}};
}

template <class T>
std::vector<T> joined(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Unread kTimeNow{{"CurrentH", "CurrentM", "CurrentS", "CurrentF"}, "the console's clock, no parameter"};

std::vector<AddOnCase> addOnCases()
{
    return {
        {"Brask41", 52, joined(braskRows("_1", 1), braskRows("_2", 8)), {}, {}},
        {"Brask41S", 53, braskRows("", 1), {}, {}},
        {"Dolvin53", 54, joined(dolvinRows("_1", 1), dolvinRows("_2", 7)), {}, {}},
        {"Dolvin53S", 55, dolvinRows("", 1), {}, {}},
        {"Quenfil8",
         56,
         {{"F1_Label", 2, Shows::label},
          {"G1Label", 3, Shows::label},
          {"Q1Label", 5, Shows::label},
          {"F2Label", 6, Shows::label},
          {"G2Label", 7, Shows::label},
          {"Q2Label", 9, Shows::label},
          {"F3_Label", 10, Shows::label},
          {"G3Label", 11, Shows::label},
          {"Q3Label", 13, Shows::label},
          {"F4_Label", 14, Shows::label},
          {"G4Label", 15, Shows::label},
          {"Q4Label", 17, Shows::label},
          {"F5_Label", 18, Shows::label},
          {"G5Label", 19, Shows::label},
          {"F6_Label", 22, Shows::label},
          {"G6Label", 23, Shows::label},
          {"volInLabel", 25, Shows::label},
          {"volOutLabel", 26, Shows::label}},
         {},
         {}},
        {"Spoolard",
         57,
         {{"lHighDisplay_2_2", 2, Shows::label},
          {"lHighDisplay", 3, Shows::label},
          {"lHighDisplay_2", 4, Shows::label},
          {"lHighDisplay_2_2_2_2_2_2", 6, Shows::label},
          {"lHighDisplay_2_2_2_2_2", 7, Shows::label},
          {"lHighDisplay_2_2_2_2", 8, Shows::label}},
         {{{"lHighDisplay_2_2_2"}, "the VU meters' adjustment, a setting of the unit beside its parameters"}},
         {}},
        {"Ambra Hall", 58, kAmbraRows, {}, {}},
        {"Ambra Room", 59, kAmbraRows, {}, {}},
        {"Ambra Plate", 60, kAmbraRows, {}, {}},
        {"Pelorum",
         62,
         {{"SourceLR", 1},
          {"SourceFR", 2},
          {"SourceDeg", 3},
          {"LisLR", 5},
          {"LisFR", 6},
          {"LisDeg", 7},
          {"ScaleEdit", 9},
          {"AspectEdit", 10},
          {"REF", 11},
          {"LPF", 12},
          {"AirAbsorptionEdit", 16},
          {"StartDeg", 18},
          {"End", 21, Shows::time},
          {"Key1", 22, Shows::time},
          {"Key2", 23, Shows::time},
          {"DivFEdit", 25},
          {"DivREdit", 26}},
         {kTimeNow,
          {{"StartH", "StartM", "StartS", "StartF"}, "the start time, kept past the generic editor's 27 parameters"},
          {{"Key1DeltaM", "Key1DeltaS", "Key1DeltaF", "Key2DeltaM", "Key2DeltaS", "Key2DeltaF", "EndDeltaM",
            "EndDeltaS", "EndDeltaF"},
           "the differences between two times (key 1's counts from the start at 0, as its time compared above)"},
          {{"StartLR", "StartFR", "Key1LR", "Key1FR", "Key2LR", "Key2FR"},
           "the movement's positions, kept past the generic editor's 27 parameters"}},
         {{28, 0}, {29, 0}}},
        {"Vorbeil",
         63,
         {{"SPEED", 1, Shows::field, "km"},
          {"AIRABSORPTION", 3},
          {"DISTANCE", 4},
          {"FADETIME", 12},
          {"DivFEdit", 13},
          {"DivREdit", 14}},
         {{{"CurrentM", "CurrentS", "CurrentF"}, "the console's clock, no parameter"},
          {{"StartH", "StartM", "StartS", "StartF", "TransitH", "TransitM", "TransitS", "TransitF", "EndH", "EndM",
            "EndS", "EndF"},
           "the start, transit and end times, kept past the generic editor's 16 parameters"}},
         {}},
        {"Turnsonde",
         64,
         {{"degreeEdit", 1},
          {"stepEdit", 2},
          {"distanceEdit", 3},
          {"radiusEdit", 5},
          {"rratioEdit", 6},
          {"offsetHEdit", 7},
          {"offsetVEdit", 8},
          {"degreeSpIndicator", 10, Shows::indicator},
          {"radiusKey1Edit", 12},
          {"radiusKey2Edit", 13},
          {"radiusSpIndicator", 14, Shows::indicator},
          {"rratioKey1Edit", 16},
          {"rratioKey2Edit", 17},
          {"rratioSpIndicator", 18, Shows::indicator},
          {"offsetXKey1Edit", 20},
          {"offsetYKey1Edit", 21},
          {"offsetSpIndicator", 22, Shows::indicator},
          {"offsetXKey2Edit", 24},
          {"offsetYKey2Edit", 25},
          {"divFEdit", 27},
          {"divREdit", 28}},
         {},
         {}},
        {"Zintel9", 65, {{"cIndicator_SPEED", 2, Shows::indicator}}, {{{"cIndicator_MODE"}, "a picture per mode"}}, {}},
        {"Ferrowave",
         66,
         {{"cIndicator_SPEED", 1, Shows::indicator},
          {"cIndicator_MANUAL", 2, Shows::indicator},
          {"cIndicator_DEPTH", 3, Shows::indicator},
          {"cIndicator_FEEDBACK", 4, Shows::indicator},
          {"cIndicator_COLOR", 5, Shows::indicator}},
         {},
         {}},
        {"Tandrel",
         67,
         {{"cIndicator_LFO1_RATE", 1, Shows::indicator},
          {"cIndicator_LFO2_RATE", 3, Shows::indicator},
          {"cIndicator_Phaser_A_DEPTH", 5, Shows::indicator},
          {"cIndicator_Phaser_A_FEEDBACK", 6, Shows::indicator},
          {"cIndicator_Phaser_B_DEPTH", 8, Shows::indicator},
          {"cIndicator_Phaser_B_FEEDBACK", 9, Shows::indicator}},
         {},
         {}},
    };
}

// A key or switch of the add-on bound to a parameter, and what the generic editor's text of that
// parameter reads while the switch is off and while it is on.
struct SwitchRow
{
    std::string widget;
    int param;
    std::array<const char*, 2> reads = {"OFF", "ON"};
};

struct SwitchCase
{
    int type;
    std::vector<SwitchRow> rows;
    std::vector<Unread> unread;
};

std::vector<SwitchCase> switchCases()
{
    return {
        {52,
         {{"lrkn_autoToggle_1", 6}, {"lrkn_sideToggle_1", 7}, {"lrkn_autoToggle_2", 13}, {"lrkn_sideToggle_2", 14}},
         {}},
        {53, {{"lrkn_autoToggle", 6}, {"lrkn_sideToggle", 7}}, {}},
        {54,
         {{"grl_swLinkButton_1", 13}, {"grl_swLinkButton_2", 13}},
         {{{"grl_swKneeButton_1", "grl_swKneeButton_2"},
           "push keys that step the knee; the lamp beside each shows it"}}},
        {55, {}, {{{"grl_swKneeButton"}, "a push key that steps the knee; the lamp beside it shows it"}}},
        {56,
         {{"sw1Toggle", 4},
          {"sw2Toggle", 8},
          {"sw3Toggle", 12},
          {"sw4Toggle", 16},
          {"sw5Toggle", 20},
          {"sw6Toggle", 24}},
         {{{"typeToggle", "driveCleanToggle"}, "the algorithm type, which the generic editor keeps out of its dials"}}},
        {57,
         {{"speedToggleControl", 9, {"15I", "30I"}}, {"oldNewToggleControl", 10, {"OLD", "NEW"}}, {"MakeUpToggle", 11}},
         {}},
        {58, {}, {}},
        {59, {}, {}},
        {60, {}, {}},
        {62, {{"DelayButton", 15}, {"SmoothButton", 24, {"0", "1"}}, {"SurroundLink", 27}}, {}},
        {63, {{"VorbeilButton", 2}, {"AutoMuteButton", 10}, {"SurroundLink", 15}}, {}},
        {64,
         {{"surrLinkButton", 29}},
         {{{"radiusButton", "rratioButton", "degreeButton"}, "step keys that light the half pressed, not the cell"}}},
        {65, {}, {}},
        {66, {{"cToggleControlImages_MODE", 6, {"1", "2"}}}, {}}, // the catalogue counts the modes from 1
        {67,
         // The shape switches' strips count the other way round: on stands for the cell's 0.
         {{"LFO1_SHAPE", 2, {"SQUARE", "SINE"}},
          {"LFO2_SHAPE", 4, {"SQUARE", "SINE"}},
          {"Phaser_A_ON_OFF", 7},
          {"Phaser_B_ON_OFF", 10},
          {"Phaser_B_SWEEP_LFO_LFO2", 11, {"LFO1", "LFO2"}},
          {"Phaser_B_SWEEP_NORM_REV", 12, {"NORM", "REV"}}},
         {}},
    };
}

// What a text reads, whatever the window's way of writing it: without blanks, without the
// console's plus sign before a positive number, without case, and without the units after it
// (the generic editor writes the catalogue's unit; the add-ons have theirs on their pictures).
QString reading(QString text, const std::vector<const char*>& units)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const char* unit : units) {
        const QString u = QString::fromLatin1(unit).trimmed();
        if (!u.isEmpty() && text.endsWith(u) && text.size() > u.size())
            text.chop(u.size());
    }
    if (text.size() > 1 && text[0] == QLatin1Char('+') && text[1].isDigit())
        text.remove(0, 1);
    return text.toUpper();
}

// Widgets that may show text, by object name.
std::vector<QString> textWidgetNames(QWidget* window)
{
    std::vector<QString> names;
    for (QObject* o : window->findChildren<QObject*>()) {
        if (qobject_cast<CEditSlider*>(o) || qobject_cast<CTextSlider*>(o) || qobject_cast<CLabelDisplay*>(o)
            || qobject_cast<CIndicator*>(o) || qobject_cast<ReverbKnob*>(o))
            names.push_back(o->objectName());
    }
    return names;
}

// Keys and switches of the add-on bound to an algorithm parameter of the unit, by object name.
std::vector<QString> switchNames(QWidget* window)
{
    std::vector<QString> names;
    for (QObject* o : window->findChildren<QObject*>()) {
        if (!qobject_cast<COnOffButtonBase*>(o) && !qobject_cast<CToggleControlBase*>(o))
            continue;
        auto* proxy = dynamic_cast<TMemProxy*>(o);
        const int first = EffectParam::kEffectParam1;
        if (proxy && proxy->isResolved() && proxy->cellElement() == kEffect && proxy->channel() == kUnit
            && proxy->parameter() >= first && proxy->parameter() < first + kAlgorithmParamCount)
            names.push_back(o->objectName());
    }
    return names;
}

// The position a key or switch stands in: 0 off, 1 on; none for another widget.
std::optional<int> switchPosition(QObject* o)
{
    if (auto* key = qobject_cast<COnOffButtonBase*>(o))
        return key->isOn() ? 1 : 0;
    if (auto* toggle = qobject_cast<CToggleControlBase*>(o))
        return toggle->getState() ? 1 : 0;
    return std::nullopt;
}

// The child named name, or the one whose name ends with it (the reverbs prefix their children).
QObject* namedChild(QWidget* window, const QString& name)
{
    QObject* found = nullptr;
    for (QObject* o : window->findChildren<QObject*>()) {
        if (o->objectName() == name)
            return o;
        if (!found && o->objectName().endsWith(name))
            found = o;
    }
    return found;
}

// The values a parameter is tried at: both ends of its range, its middle and a step inside each end.
std::set<int> triedValues(int max) { return {0, std::min(1, max), max / 2, std::max(0, max - 1), max}; }

// The widgets of a table and those named with a reason.
std::set<QString> accountedFor(const std::vector<QString>& compared, const std::vector<Unread>& unread)
{
    std::set<QString> names(compared.begin(), compared.end());
    for (const Unread& u : unread)
        for (const char* w : u.widgets)
            names.insert(QString::fromLatin1(w));
    return names;
}

// Every one of names is compared or named with its reason (the reverbs prefix their children's names).
void expectAccountedFor(const std::vector<QString>& names, const std::set<QString>& accounted, const char* what)
{
    for (const QString& name : names) {
        const bool known = std::any_of(accounted.begin(), accounted.end(),
                                       [&](const QString& a) { return name == a || name.endsWith(a); });
        EXPECT_TRUE(known) << what << " neither compared nor named: " << name.toStdString();
    }
}

class AddOnTextAgreement : public ShellConsoleTest
{
protected:
    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        workspace.resize(1400, 1000);
        workspace.show();
        joinGenericEditor(*shell);
        joinEveryAddOnEditor(*shell);
    }
    void TearDown() override
    {
        shell->closeAllWindows();
        ShellConsoleTest::TearDown();
    }

    // The console sets a cell of the unit; true once the editor's memory holds what the console
    // holds and both windows show it.
    bool consoleSets(int type, int n, int value)
    {
        const int cell = EffectParam::kEffectParam1 + n - 1;
        console().setValueAtConsole(kEffect, uint32_t(cell), kUnit, value);
        const int held = console().value(kEffect, uint32_t(cell), kUnit);
        return shows([&] { return api->getValue(kEffect, cell, kUnit) == held && bothShow(type, n, held); });
    }

    // The refreshes of a change reach the windows in batches, later under load: the generic
    // editor shows the catalogue's text of the value, and everything of the add-on bound to the
    // cell has run its refreshes and holds the value (its labels and read-outs follow at once).
    bool bothShow(int type, int n, int held)
    {
        const int control = paramControl(type, n - 1);
        if (control < genericEditor::kDialGroups) {
            QString expected;
            QPixmap picture;
            api->valueToText(kUnit, kFirstEffectControlType - control, expected, &picture, held, 0);
            // A label writes the console's "INF" as the infinity sign.
            expected.replace(QStringLiteral("INF"), QChar(0x221E));
            const CLabelDisplay* label = generic->valueLabels[size_t(control)];
            if (!picture.isNull() ? !label->showingPicture()
                                  : label->showingPicture() || label->normalText() != expected)
                return false;
        }
        const int cell = EffectParam::kEffectParam1 + n - 1;
        for (QObject* o : addOn->findChildren<QObject*>()) {
            auto* proxy = dynamic_cast<TMemProxy*>(o);
            if (!proxy || !proxy->isResolved() || proxy->cellElement() != kEffect || proxy->parameter() != cell
                || proxy->channel() != kUnit)
                continue;
            if (proxy->pendingRefreshes().load() != 0)
                return false;
            if (auto* knob = qobject_cast<ReverbKnob*>(o)) {
                if (knob->rawFromDisplay(float(knob->displayValue())) != held)
                    return false;
            } else if (qobject_cast<CDial*>(o) || qobject_cast<CEditSlider*>(o) || qobject_cast<CTextSlider*>(o)
                       || qobject_cast<CSlider*>(o)) {
                if (o->property("value").toInt() != held)
                    return false;
            }
        }
        return true;
    }

    // The add-on editor and a generic editor of the unit, the effect loaded at the console.
    bool openBoth(int type)
    {
        shell->closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!atConsole(kEffect, EffectParam::kEffectType, kUnit, type)
            || !atConsole(kEffect, EffectParam::kEffectUtility, kUnit, 1))
            return false;
        shell->openEffectEditor(true, kUnit);
        generic = qobject_cast<genericEditor*>(shell->editor_generic(kOpenOrRaise, kUnit));
        addOn = nullptr;
        for (QWidget* w : shell->secondaryWindows())
            if (!qobject_cast<genericEditor*>(w))
                addOn = w;
        settleApi(*api);
        return generic && addOn && generic->shownUnit() == kUnit;
    }

    // What the add-on shows; none while it shows a picture instead.
    std::optional<QString> addOnText(const TextRow& row)
    {
        if (row.shows == Shows::time)
            return timeText(row.widget.c_str());
        QObject* w = namedChild(addOn, QString::fromStdString(row.widget));
        if (!w)
            return QStringLiteral("<no widget %1>").arg(QString::fromStdString(row.widget));
        switch (row.shows) {
        case Shows::field: return static_cast<CEditSlider*>(w)->displayText();
        case Shows::slider: return static_cast<CTextSlider*>(w)->valueText();
        case Shows::label: {
            auto* label = static_cast<CLabelDisplay*>(w);
            if (label->showingPicture())
                return std::nullopt;
            return label->normalText();
        }
        case Shows::indicator: {
            auto* indicator = static_cast<CIndicator*>(w);
            if (!indicator->image().isNull() && indicator->value() >= 0 && indicator->value() < indicator->nSubImages())
                return std::nullopt;
            return indicator->valueText();
        }
        case Shows::knob: return static_cast<ReverbKnob*>(w)->labelText();
        case Shows::time: break;
        }
        return std::nullopt;
    }

    // A time's four fields as the generic editor writes a frame count: seconds and frames.
    QString timeText(const char* stem)
    {
        int field[4] = {};
        const char* suffixes[] = {"H", "M", "S", "F"};
        for (int i = 0; i < 4; ++i) {
            auto* digit =
                qobject_cast<CEditDigit*>(namedChild(addOn, QLatin1String(stem) + QLatin1String(suffixes[i])));
            if (!digit)
                return QStringLiteral("<no field %1%2>").arg(QLatin1String(stem), QLatin1String(suffixes[i]));
            field[i] = digit->value();
        }
        const int fps = TimeReferenceParam::framesPerSecond(
            api->getValue(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames, 0));
        const int frames = ((field[0] * 60 + field[1]) * 60 + field[2]) * fps + field[3];
        return QString::asprintf("%03d.%02d", frames / fps, frames % fps);
    }

    // What the generic editor shows in the dial group of the parameter; none for a picture.
    std::optional<QString> genericText(int type, int n)
    {
        const int control = paramControl(type, n - 1);
        if (control >= genericEditor::kDialGroups)
            return QStringLiteral("<no dial group>");
        CLabelDisplay* label = generic->valueLabels[size_t(control)];
        if (label->showingPicture())
            return std::nullopt;
        return label->normalText();
    }

    genericEditor* generic = nullptr;
    QWidget* addOn = nullptr;
};

struct Disagreement
{
    QString where;
    int value;
    QString addOn;
    QString generic;
};

// A parameter of an add-on whose widget and the generic editor disagree at a value.
Disagreement disagreement(const char* addOnName, const EffectParamDesc& d, int param, const std::string& widget,
                          int value, QString addOn, QString generic)
{
    return {QStringLiteral("%1 %2 (p%3, %4)")
                .arg(QLatin1String(addOnName), QString::fromLatin1(d.name).trimmed())
                .arg(param)
                .arg(QString::fromStdString(widget)),
            value, std::move(addOn), std::move(generic)};
}

// Every disagreement found, each a failure; the count in the test's output under the tag.
void reportDisagreements(const std::vector<Disagreement>& found, const char* tag)
{
    for (const Disagreement& d : found)
        ADD_FAILURE() << d.where.toStdString() << " at " << d.value << ": add-on \"" << d.addOn.toStdString()
                      << "\", generic \"" << d.generic.toStdString() << "\"";
    std::printf("[ %s ] %zu disagreements\n", tag, found.size());
}

TEST_F(AddOnTextAgreement, EveryParameterBothEditorsShowReadsTheSameInBoth)
{
    std::vector<Disagreement> found;
    for (const AddOnCase& c : addOnCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openBoth(c.type));
        for (const auto& [n, value] : c.presets)
            ASSERT_TRUE(consoleSets(c.type, n, value));

        // Every text widget of the add-on is compared or named with its reason.
        std::vector<QString> compared;
        for (const TextRow& row : c.rows) {
            if (row.shows != Shows::time) {
                compared.push_back(QString::fromStdString(row.widget));
                continue;
            }
            for (const char* suffix : {"H", "M", "S", "F"})
                compared.push_back(QString::fromStdString(row.widget) + QLatin1String(suffix));
        }
        expectAccountedFor(textWidgetNames(addOn), accountedFor(compared, c.unread), "a text widget");

        std::set<int> params;
        int values = 0;
        for (const TextRow& row : c.rows) {
            const EffectParamDesc* d = paramDesc(algorithmDescriptor(c.type, row.param - 1));
            ASSERT_NE(d, nullptr) << row.widget;
            for (int value : triedValues(d->max)) {
                ASSERT_TRUE(consoleSets(c.type, row.param, value)) << row.widget << " " << value;
                const std::optional<QString> a = addOnText(row);
                const std::optional<QString> g = genericText(c.type, row.param);
                if (!a || !g)
                    continue;
                ++values;
                params.insert(row.param);
                const std::vector<const char*> units = {d->unit, row.pictureUnit};
                if (reading(*a, units) != reading(*g, units))
                    found.push_back(disagreement(c.name, *d, row.param, row.widget, value, *a, *g));
            }
        }
        std::printf("[ one text ] %-11s %2zu parameters compared, %3d values\n", c.name, params.size(), values);
    }
    reportDisagreements(found, "one text");
}

TEST_F(AddOnTextAgreement, EverySwitchBothEditorsShowStandsWhereTheGenericEditorsWordSays)
{
    const std::vector<SwitchCase> cases = switchCases();
    std::vector<Disagreement> found;
    for (const AddOnCase& c : addOnCases()) {
        SCOPED_TRACE(c.name);
        const auto sc = std::find_if(cases.begin(), cases.end(), [&](const SwitchCase& s) { return s.type == c.type; });
        ASSERT_NE(sc, cases.end());
        ASSERT_TRUE(openBoth(c.type));

        std::vector<QString> compared;
        for (const SwitchRow& row : sc->rows)
            compared.push_back(QString::fromStdString(row.widget));
        expectAccountedFor(switchNames(addOn), accountedFor(compared, sc->unread), "a key or switch");

        int values = 0;
        for (const SwitchRow& row : sc->rows) {
            const EffectParamDesc* d = paramDesc(algorithmDescriptor(c.type, row.param - 1));
            ASSERT_NE(d, nullptr) << row.widget;
            QObject* w = namedChild(addOn, QString::fromStdString(row.widget));
            ASSERT_TRUE(w && switchPosition(w)) << "no key or switch " << row.widget;
            for (int value : triedValues(d->max)) {
                ASSERT_TRUE(consoleSets(c.type, row.param, value)) << row.widget << " " << value;
                ++values;
                const int position = *switchPosition(w);
                const QString word = QLatin1String(row.reads[size_t(position)]);
                const std::optional<QString> g = genericText(c.type, row.param);
                if (g && reading(*g, {d->unit}) == word)
                    continue;
                found.push_back(disagreement(c.name, *d, row.param, row.widget, value,
                                             QStringLiteral("%1, which reads %2").arg(position ? "on" : "off", word),
                                             g.value_or(QStringLiteral("<picture>"))));
            }
        }
        std::printf("[ one state ] %-11s %2zu switches compared, %3d values\n", c.name, sc->rows.size(), values);
    }
    reportDisagreements(found, "one state");
}

// The user's road: the Pelorum's delay key clicked on and off again, the generic editor reading
// ON and OFF with it, the console holding what the key wrote.
TEST_F(AddOnTextAgreement, ThePelorumsDelayKeySwitchesWhatTheGenericEditorReads)
{
    constexpr int kDelay = 15;
    ASSERT_TRUE(openBoth(EffectType::kPelorum));
    ASSERT_TRUE(consoleSets(EffectType::kPelorum, kDelay, 0));
    auto* key = qobject_cast<COnOffButtonBase*>(namedChild(addOn, QStringLiteral("DelayButton")));
    ASSERT_NE(key, nullptr);
    const auto generic = [&] { return reading(genericText(EffectType::kPelorum, kDelay).value_or(QString()), {}); };
    EXPECT_EQ(generic(), QLatin1String("OFF"));
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        ASSERT_TRUE(shows([&] { return !key->isPressedLook(); }));
        QTest::mouseClick(key, Qt::LeftButton);
        EXPECT_TRUE(consoleHolds(kEffect, EffectParam::kEffectParam1 + kDelay - 1, kUnit, on ? 1 : 0));
        EXPECT_TRUE(shows([&] { return key->isOn() == on && generic() == QLatin1String(on ? "ON" : "OFF"); }))
            << "generic \"" << generic().toStdString() << "\"";
    }
}

TEST_F(AddOnTextAgreement, SheetsShowPelorumAndTurnsondeAboveTheGenericEditorAtOneValue)
{
    // The values of the report that found the two windows apart: the Pelorum's source 33 steps in
    // front of the centre with both headings at 0, the Turnsonde's radii at 31.
    struct Sheet
    {
        const char* name;
        int type;
        std::vector<std::pair<int, int>> cells;
        TextRow shown;
        const char* text;
    };
    const Sheet sheets[] = {
        {"Pelorum", 62, {{2, 96}, {3, 0}, {7, 0}}, {"SourceFR", 2}, "F33"},
        {"Turnsonde", 64, {{5, 31}, {12, 31}, {13, 31}}, {"radiusEdit", 5}, "32"},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(openBoth(s.type));
        for (const auto& [n, value] : s.cells)
            ASSERT_TRUE(consoleSets(s.type, n, value));
        EXPECT_EQ(addOnText(s.shown).value_or(QString()), QLatin1String(s.text));
        EXPECT_EQ(reading(genericText(s.type, s.shown.param).value_or(QString()), {}), QLatin1String(s.text));
        CGallerySheet sheet(QStringLiteral("editors/one-text/%1").arg(QLatin1String(s.name)), 1);
        sheet.add(addOn->windowTitle(), addOn);
        sheet.add(generic->windowTitle(), generic);
        EXPECT_FALSE(sheet.save().isEmpty());
    }
}

} // namespace
