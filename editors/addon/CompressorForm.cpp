/*
 * Builds the widget groups the compressor editors share, in separate passes over the same structs.
 * The builders create and place the widgets under a Qt parent, which owns them, so the structs
 * returned hold plain pointers that last no longer than that parent. The bind functions then give
 * those widgets their pictures and named addresses and can run again without building anything.
 * The connect functions lead each dial's text to its label and belong to one run per struct, since
 * a second would double the connections. The show functions switch a Lorkan meter place between
 * its modes, and of these the level mode alone needs the memory API.
 */
#include "editors/addon/CompressorForm.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPalette>

#include <utility>

namespace CompressorForm {

namespace {

QString pathPrefix() { return QString::fromLatin1(kPathPrefix); }

// The pictures of a mode radio: off, pressed, on.
struct TRadioPictures
{
    const char* off;
    const char* down;
    const char* on;
};

// The row serves three purposes: the position in the box, the radio's on value and its id in the
// group. Row 3 starts at y 87 and ends at 116, the bottom of the box, so a fifth row would need a
// taller box.
CRadioButton* modeRadio(QWidget* box, QButtonGroup* group, const QString& name, int row, const TRadioPictures& pictures)
{
    auto* radio = place(new CRadioButton(box), QRect(0, 29 * row, 29, 29));
    radio->setObjectName(name);
    radio->setOffState(loadPixmap(QString::fromLatin1(pictures.off)));
    radio->setTrackingState(loadPixmap(QString::fromLatin1(pictures.down)));
    radio->setOnState(loadPixmap(QString::fromLatin1(pictures.on)));
    radio->setOnValue(row);
    // Clears the text, as the pictures carry the legend.
    radio->setText(QString());
    group->addButton(radio, row);
    return radio;
}

} // namespace

QLabel* background(QWidget* parent, const char* name, QRect geometry, const char* picture)
{
    auto* label = place(new QLabel(parent), geometry);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(loadPixmap(QString::fromLatin1(picture)));
    label->setScaledContents(true);
    return label;
}

CDial* knob(QWidget* parent, const char* name, QRect geometry, int frames, int tableId)
{
    auto* dial = place(new CDial(parent, name), geometry);
    dial->setImageLookup(true);
    dial->setnSubImages(frames);
    // With 0 the setter is not called at all, so the dial keeps whatever table it was constructed
    // with. The Lorkan ratio knob relies on this.
    if (tableId != 0)
        dial->setTableId(tableId);
    return dial;
}

// The frame count is not set here but in knob(), so a new strip must have as many pictures as the
// knob was built with.
void bindKnob(CDial* dial, const char* picture, const QString& address)
{
    dial->setImageList(QString::fromLatin1(picture));
    dial->setPathPrefix(pathPrefix());
    dial->setNamedAddress(address);
}

CLabelDisplay* valueLabel(QWidget* parent, const char* name, QRect geometry, const QColor& text, const QColor& ground,
                          Qt::Alignment alignment)
{
    auto* label = place(new CLabelDisplay(parent, name), geometry);
    QPalette palette = label->palette();
    // Both text roles get the colour, so the text shows it whichever of the two the label paints
    // with.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    label->setPalette(palette);
    // Comes after setPalette, because the copy taken above still holds the old background and
    // would put it back if it were set later.
    setPaletteBackgroundColor(label, ground);
    label->setAlignment(alignment);
    return label;
}

CToggleControl* lever(QWidget* parent, const char* name, QRect geometry)
{
    auto* control = place(new CToggleControl(parent, name), geometry);
    // The lever's pictures cover it whole: the form behind it is never drawn.
    control->setAttribute(Qt::WA_NoSystemBackground);
    control->setOperation(CToggleControlBase::VerticalSwitch);
    return control;
}

void bindPictures(CToggleControl* control, const char* pictures, const QString& address)
{
    control->setImageList(QString::fromLatin1(pictures));
    control->setPathPrefix(pathPrefix());
    control->setNamedAddress(address);
}

CPixmapMeter* pictureMeter(QWidget* parent, const char* name, QRect geometry, int frames, int tableId)
{
    auto* meter = place(new CPixmapMeter(parent, name), geometry);
    meter->setFocusPolicy(Qt::NoFocus);
    meter->setSubDirection(CPixmapMeter::ColImages);
    meter->setnSubImages(frames);
    // Unlike knob(), this passes a 0 on to the meter. The Lorkan off meter is built that way, with
    // a single frame.
    meter->setMeterTableId(tableId);
    return meter;
}

void bindMeter(CPixmapMeter* meter, const char* picture, const QString& address)
{
    meter->setImageList(QString::fromLatin1(picture));
    meter->setPathPrefix(pathPrefix());
    meter->setBoundList(QString());
    meter->setNamedAddress(address);
}

// The number is appended as plain decimal, without padding: effectParam(13) gives
// "FEkEffect/kEffectParam13".
QString effectParam(int n) { return QStringLiteral("FEkEffect/kEffectParam%1").arg(n); }
QString gainReductionMeter(int n) { return QStringLiteral("FEkMeterEffectRaw/kMeterGR%1").arg(n); }
QString levelMeter(int n) { return QStringLiteral("FEkMeterEffectRaw/kMeterVU%1").arg(n); }

// The group is a child of the box, as the radios are, so deleting the box removes them all. No
// radio is switched on here, so the caller has to choose the first mode and show the matching
// meter.
LorkanModeRadios lorkanModeRadios(QWidget* parent, const char* boxName, const QString& suffix, QPoint at)
{
    LorkanModeRadios radios;
    // The height is four rows of 29, the step modeRadio uses.
    radios.box = place(new QWidget(parent), QRect(at, QSize(29, 116)));
    radios.box->setObjectName(QString::fromLatin1(boxName));
    radios.group = new QButtonGroup(radios.box);
    radios.group->setExclusive(true);
    radios.gainReduction = modeRadio(radios.box, radios.group, QStringLiteral("lrkn_GRRadio") + suffix, 0,
                                     {"LorkanGROff.png", "LorkanGRDown.png", "LorkanGROn.png"});
    radios.vu10 = modeRadio(radios.box, radios.group, QStringLiteral("lrkn_Push_10Radio") + suffix, 1,
                            {"LorkanPush-6Off.png", "LorkanPush-6Down.png", "LorkanPush-6On.png"});
    radios.vu20 = modeRadio(radios.box, radios.group, QStringLiteral("lrkn_Push_20Radio") + suffix, 2,
                            {"LorkanPush-16Off.png", "LorkanPush-16Down.png", "LorkanPush-16On.png"});
    radios.off = modeRadio(radios.box, radios.group, QStringLiteral("lrkn_OffRadio") + suffix, 3,
                           {"LorkanOFFOff.png", "LorkanOFFDown.png", "LorkanOFFOn.png"});
    return radios;
}

// All three meters get the same rectangle and none is hidden here. Until one of the show functions
// has run they lie on top of each other, with the gain reduction meter, created last, uppermost.
// The two level numbers are only stored, for the caller to pick from when it calls showLevel.
LorkanMeterPlace lorkanMeterPlace(QWidget* parent, const QString& suffix, QRect geometry, int vu10Meter, int vu20Meter)
{
    LorkanMeterPlace meters;
    // The byte array is a temporary, so the pointer from constData() is valid only to the end of
    // the statement that builds the meter. Don't keep it in a variable.
    const auto named = [&](const char* stem) { return (QString::fromLatin1(stem) + suffix).toLatin1(); };
    meters.level = pictureMeter(parent, named("lrkn_VUMeter").constData(), geometry, 52, 1101);
    meters.off = pictureMeter(parent, named("lrkn_OffMeter").constData(), geometry, 1, 0);
    meters.gainReduction = pictureMeter(parent, named("lrkn_GRMeter").constData(), geometry, 41, 1100);
    meters.vu10Meter = vu10Meter;
    meters.vu20Meter = vu20Meter;
    return meters;
}

// Can run again while a mode is showing, since it changes neither visibility nor the choice of
// level cell. Before the first showLevel the level meter is simply given back the address it was
// constructed with.
void bindLorkanMeterPlace(const LorkanMeterPlace& meters, int grMeter)
{
    bindMeter(meters.gainReduction, "lrkn_VU_gr.png", gainReductionMeter(grMeter));
    // A level meter keeps the cell its last level mode gave it.
    bindMeter(meters.level, "lrkn_VU_on.png", meters.level->namedAddress());
    bindMeter(meters.off, "lrkn_VU_off.png", QString());
}

// Like the other two mode functions, sets the visibility of all three meters rather than just the
// one that changes. The result therefore doesn't depend on the previous mode, and it also holds
// after the editor frame has shown every direct child again.
void showGainReduction(const LorkanMeterPlace& meters)
{
    meters.gainReduction->show();
    meters.off->hide();
    meters.level->hide();
}

void showOff(const LorkanMeterPlace& meters)
{
    meters.level->hide();
    meters.gainReduction->hide();
    meters.off->show();
}

// The meter number is the n of kMeterVU<n>, normally the place's vu10Meter or vu20Meter: with the
// default vu10Meter of 1 the address ends in kMeterVU1. The unit must already be known, because
// the attach is made for it.
void showLevel(const LorkanMeterPlace& meters, int meter, TMemAPIBasic& api, int unit)
{
    meters.off->hide();
    meters.gainReduction->hide();
    meters.level->show();
    // The order matters: the meter leaves its old cell while it still has the old address, then
    // takes the new address, and only then is attached, so that the attach works with the new
    // cell.
    meters.level->unregisterObserver();
    meters.level->setNamedAddress(levelMeter(meter));
    api.attach(meters.level, unit);
}

} // namespace CompressorForm

namespace CompressorForm {

namespace {

const QColor kLorkanLabelText(255, 255, 255);
const QColor kLorkanLabelGround(0, 0, 0);
const QColor kGrellorLabelGround(44, 43, 40);
constexpr Qt::Alignment kLorkanLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kGrellorLabelAlignment = Qt::AlignTop | Qt::AlignHCenter;
constexpr int kKnobFrames = 51;
constexpr int kLorkanRatioFrames = 5;
constexpr int kGrellorMeterFrames = 20;
// One scale table and one frame count serve both the gain reduction meter and the level meters of
// a strip, so a change here affects both kinds.
constexpr int kGrellorMeterTable = 1110;

// Returns a temporary: use constData() within the same statement, as the callers here do.
QByteArray named(const char* stem, const QString& suffix) { return (QString::fromLatin1(stem) + suffix).toLatin1(); }

} // namespace

// Both channels share one layout. Only y moves with top, so top 200 puts the ratio knob at y 246,
// while its x stays 126. The output label is the one widget whose x the caller chooses.
LorkanControls lorkanControls(QWidget* parent, const QString& suffix, int top, int outputLabelX, int firstControl)
{
    LorkanControls c;
    const auto at = [top](int x, int y, int w, int h) { return QRect(x, y + top, w, h); };
    c.ratio = knob(parent, named("lrkn_ratioDial", suffix).constData(), at(126, 46, 47, 49), kLorkanRatioFrames);
    // Table ids are negative and run downwards from -101 in the order input, output, attack,
    // release. With firstControl 0 the input has -101 and the release -104; with firstControl 7
    // they have -108 and -111.
    c.input = knob(parent, named("lrkn_inputDial", suffix).constData(), at(38, 46, 49, 44), kKnobFrames,
                   -101 - firstControl);
    c.output = knob(parent, named("lrkn_outputDial", suffix).constData(), at(38, 120, 49, 44), kKnobFrames,
                    -102 - firstControl);
    c.attack = knob(parent, named("lrkn_attackDial", suffix).constData(), at(216, 50, 40, 40), kKnobFrames,
                    -103 - firstControl);
    c.release = knob(parent, named("lrkn_releaseDial", suffix).constData(), at(216, 124, 40, 40), kKnobFrames,
                     -104 - firstControl);
    const auto label = [&](const char* stem, QRect geometry) {
        return valueLabel(parent, named(stem, suffix).constData(), geometry, kLorkanLabelText, kLorkanLabelGround,
                          kLorkanLabelAlignment);
    };
    c.inputLabel = label("lrkn_inputLabel", at(43, 92, 36, 9));
    c.attackLabel = label("lrkn_attackLabel", at(217, 92, 36, 9));
    c.releaseLabel = label("lrkn_releaseLabel", at(217, 166, 36, 9));
    c.outputLabel = label("lrkn_outputLabel", at(outputLabelX, 166, 36, 9));
    c.sideChain = lever(parent, named("lrkn_sideToggle", suffix).constData(), at(160, 124, 37, 58));
    c.makeUp = lever(parent, named("lrkn_autoToggle", suffix).constData(), at(111, 124, 37, 58));
    return c;
}

// The parameter order differs from the table order used when building: output is second there but
// fifth here. With firstParam 1 the input is on parameter 1, the ratio on 2, the output on 5 and
// the side-chain on 7.
void bindLorkanControls(const LorkanControls& c, int firstParam)
{
    bindKnob(c.ratio, "LorkanVo_Ratio.png", effectParam(firstParam + 1));
    bindKnob(c.input, "LorkanVo_Input.png", effectParam(firstParam));
    bindKnob(c.output, "LorkanVo_Output.png", effectParam(firstParam + 4));
    bindKnob(c.attack, "LorkanVo_Attack.png", effectParam(firstParam + 2));
    bindKnob(c.release, "LorkanVo_Release.png", effectParam(firstParam + 3));
    bindPictures(c.sideChain, "LorkanSwitchSideOff.png;LorkanSwitchSideDown.png;LorkanSwitchSideOn.png",
                 effectParam(firstParam + 6));
    bindPictures(c.makeUp, "LorkanSwitchAutoOff.png;LorkanSwitchAutoDown.png;LorkanSwitchAutoOn.png",
                 effectParam(firstParam + 5));
}

void connectLorkanLabels(const LorkanControls& c)
{
    // The ratio is left out because it has no value label. Dial and label are QObjects, so Qt
    // drops a connection by itself when either is destroyed.
    for (auto [dial, label] : {std::pair{c.input, c.inputLabel}, std::pair{c.output, c.outputLabel},
                               std::pair{c.attack, c.attackLabel}, std::pair{c.release, c.releaseLabel}})
        QObject::connect(dial, &CDial::textualValueChange, label, &CLabelDisplay::setTextNoUnit);
}

// The suffix is added to every object name except the knee lamp's, which the caller passes
// complete. As in lorkanControls, top shifts only y.
GrellorStrip grellorStrip(QWidget* parent, const QString& suffix, int top, const char* kneeLampName, int firstControl)
{
    GrellorStrip s;
    const auto at = [top](int x, int y, int w, int h) { return QRect(x, y + top, w, h); };
    // The control argument is the position in the table order, not the position on the form: the
    // output is rightmost but has control 1. With firstControl 0 the threshold gets -101, the
    // output -102 and the ratio -105.
    const auto dial = [&](const char* stem, int x, int control) {
        return knob(parent, named(stem, suffix).constData(), at(x, 15, 39, 32), kKnobFrames, -101 - control - firstControl);
    };
    s.threshold = dial("grl_thresholdDial", 53, 0);
    s.attack = dial("grl_attackDial", 176, 2);
    s.release = dial("grl_releaseDial", 227, 3);
    s.ratio = dial("grl_ratioDial", 279, 4);
    s.output = dial("grl_outputDial", 327, 1);
    const auto label = [&](const char* stem, int x, int width) {
        return valueLabel(parent, named(stem, suffix).constData(), at(x, 47, width, 8), Qt::white, kGrellorLabelGround,
                          kGrellorLabelAlignment);
    };
    s.thresholdLabel = label("grl_thresholdLabel", 58, 30);
    s.releaseLabel = label("grl_releaseLabel", 232, 30);
    s.outputLabel = label("grl_outputLabel", 332, 30);
    s.attackLabel = label("grl_attackLabel", 183, 25);
    s.ratioLabel = label("grl_ratioLabel", 287, 25);
    s.knee = place(new CToggleControl(parent, named("grl_swKneeButton", suffix).constData()), at(144, 41, 27, 16));
    s.knee->setAttribute(Qt::WA_NoSystemBackground);
    s.knee->setOperation(CToggleControlBase::Push);
    s.knee->setMemLinkMode(CToggleControlBase::OutState);
    // Three states, matching the values 0, 1 and 2 that nextKnee steps through and the three lamp
    // pictures bound in bindGrellorStrip.
    s.knee->setOutStateNum(3);
    s.kneeLamp = place(new StateDisplayWidget(parent, kneeLampName), at(141, 18, 9, 21));
    s.kneeLamp->setLineWidth(0);
    s.gainReduction = pictureMeter(parent, named("grlGRMeter", suffix).constData(), at(391, 16, 117, 7),
                                   kGrellorMeterFrames, kGrellorMeterTable);
    return s;
}

// The output comes last here, at firstParam + 5, although it is the second control in the table
// order. The knee takes firstParam + 1.
void bindGrellorStrip(const GrellorStrip& s, int firstParam, int grMeter)
{
    bindKnob(s.threshold, "GrellorVo_Threshold.png", effectParam(firstParam));
    bindKnob(s.attack, "GrellorVo_Attack.png", effectParam(firstParam + 2));
    bindKnob(s.release, "GrellorVo_Release.png", effectParam(firstParam + 3));
    bindKnob(s.ratio, "GrellorVo_Ratio.png", effectParam(firstParam + 4));
    bindKnob(s.output, "GrellorVo_Output.png", effectParam(firstParam + 5));
    s.knee->setImageList(QStringLiteral("GrellorSWKneeOn.png;GrellorSWKneeOff.png"));
    s.knee->setPathPrefix(QString::fromLatin1(kPathPrefix));
    s.knee->setNamedAddress(effectParam(firstParam + 1));
    s.kneeLamp->setImageList(QStringLiteral("grl_kneeyellow.png;grl_kneered.png;grl_kneenone.png"));
    s.kneeLamp->setPathPrefix(QString::fromLatin1(kPathPrefix));
    // The same cell as the key above, so the lamp follows the stored knee value and needs no
    // connection to the key.
    s.kneeLamp->setNamedAddress(effectParam(firstParam + 1));
    bindMeter(s.gainReduction, "grlMeter_GR.png", gainReductionMeter(grMeter));
}

void connectGrellorLabels(const GrellorStrip& s)
{
    for (auto [dial, label] : {std::pair{s.threshold, s.thresholdLabel}, std::pair{s.attack, s.attackLabel},
                               std::pair{s.release, s.releaseLabel}, std::pair{s.output, s.outputLabel}})
        QObject::connect(dial, &CDial::textualValueChange, label, &CLabelDisplay::setTextNoUnit);
    // Uses setText rather than setTextNoUnit, which keeps the unit in the ratio's text.
    QObject::connect(s.ratio, &CDial::textualValueChange, s.ratioLabel, &CLabelDisplay::setText);
}

CPixmapMeter* grellorLevelMeter(QWidget* parent, const char* name, QRect geometry)
{
    return pictureMeter(parent, name, geometry, kGrellorMeterFrames, kGrellorMeterTable);
}

// Differs from the strip's gain reduction meter only in picture and cell, as both are built with
// the same frames and table.
void bindGrellorLevelMeter(CPixmapMeter* meter, int vuMeter) { bindMeter(meter, "grlMeter_Lvl.png", levelMeter(vuMeter)); }

COnOffButton* grellorLinkButton(QWidget* parent, const char* name, QRect geometry)
{
    auto* button = place(new COnOffButton(parent, name), geometry);
    button->setText(QString());
    return button;
}

StateDisplayWidget* grellorLinkLamp(QWidget* parent, const char* name, QRect geometry)
{
    auto* lamp = place(new StateDisplayWidget(parent, name), geometry);
    lamp->setLineWidth(0);
    return lamp;
}

// The link parameter is a fixed number, not counted from a strip's firstParam, so every button and
// lamp bound here works on the same cell of its unit.
void bindGrellorLink(COnOffButton* button, StateDisplayWidget* lamp)
{
    // The same picture off and on: the lamp shows the link.
    button->setOffState(loadPixmap(QStringLiteral("GrellorSWKneeOn.png")));
    button->setTrackingState(loadPixmap(QStringLiteral("GrellorSWKneeOff.png")));
    button->setOnState(loadPixmap(QStringLiteral("GrellorSWKneeOn.png")));
    button->setNamedAddress(effectParam(kGrellorLinkParam));
    lamp->setImageList(QStringLiteral("GrellorLinkBlackLED.png;GrellorLinkRedLED.png"));
    lamp->setPathPrefix(QString::fromLatin1(kPathPrefix));
    lamp->setNamedAddress(effectParam(kGrellorLinkParam));
}

} // namespace CompressorForm
