/*
 * Lays out the controls of a two-LFO, two-phaser effect and binds them to the effect's parameters.
 * Each rate, depth and feedback knob is paired with an indicator, whose text comes from one of the
 * small conversion functions here. The constructor makes the widgets, lets languageChange bind
 * them, connects knobs to indicators, runs the start-up steps and then installs the text
 * functions. The helpers at the top hold what the controls of one kind share, so that a call gives
 * little more than name, place and picture.
 */
#include "editors/addon/Tandrel.h"

#include "editors/addon/AddOnValueFormat.h"
#include "editors/addon/PhaserForm.h"
#include "editors/addon/PhaserTexts.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/controls/CToggleControlImages.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QLabel>

namespace {

// Makes a lever with three sub-images that works as a vertical switch. The address is set later in
// languageChange, and callers add the settings that differ, such as the effective area or the
// reversed order.
CToggleControlImages* makeTandrelSwitch(QWidget* form, const char* name, const QRect& area, const char* picture)
{
    auto* lever = new CToggleControlImages(form, name);
    lever->setGeometry(area);
    lever->setnSubImages(3);
    lever->setOperation(CToggleControlBase::VerticalSwitch);
    lever->setImage(loadPixmap(QLatin1String(picture)));
    return lever;
}

CDialSwitch* makeTandrelRate(QWidget* form, const char* name, const QRect& area)
{
    auto* rate = new CDialSwitch(form, name);
    rate->setGeometry(area);
    rate->setMouseTracking(true);
    // The range has to match the rate tables behind phaserLfoRateToText, which run from 0 to 251;
    // the text function answers false beyond them.
    rate->setMaxValue(251);
    rate->setImageLookup(true);
    rate->setnSubImages(51);
    rate->setEffective(QRect(0, 0, 61, 61));
    rate->setMinDegree(-132);
    rate->setMaxDegree(150);
    rate->setHighPrecision(true);
    // The off position lies 24 degrees before the start of the sweep, which covers 282 degrees
    // from -132 to 150.
    rate->setOffDegree(-156);
    return rate;
}

CDialHighPrecision* makeTandrelKnob(QWidget* form, const char* name, const QRect& area, double limit)
{
    return makePhaserLevelKnob(form, name, area, QRect(0, 0, 61, 59), limit);
}

// Upper row: LFO 1 and phaser A; lower row: LFO 2 and phaser B.
CIndicator* makeTandrelIndicator(QWidget* form, const char* name, const QRect& area, const char* ground, bool upperRow)
{
    return makePhaserIndicator(form, name, area, ground, upperRow ? "tndl_Font_top.png" : "tndl_Font_under.png",
                               QPoint(4, 2));
}

void bindTandrelKnob(CDialHighPrecision* knob, const char* images, const char* address)
{
    bindPhaserKnob(knob, "./images/Tandrel/", images, address);
}

} // namespace

// These four give the text functions the plain form installValueFormatter is handed here, a text
// and a value. The LFO number has no place in that form, so each oscillator gets a function of its
// own.
bool tandrelRate1ToText(QString& text, int value) { return phaserLfoRateToText(1, text, value); }
bool tandrelRate2ToText(QString& text, int value) { return phaserLfoRateToText(2, text, value); }
// Depth must not share the feedback function: its scale starts at 1.00, so index 0 reads " 1.00"
// here and " 0.00" there.
bool tandrelDepthToText(QString& text, int value) { return phaserDepthToText(text, value); }
bool tandrelFeedbackToText(QString& text, int value) { return phaserLevelToText(text, value); }

Tandrel::Tandrel(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "Tandrel")
{
    // Made first so that Qt stacks it beneath the controls.
    textLabel1 = makeBackgroundLabel(this, "textLabel1", QRect(0, 0, 530, 210), "tndl_Back.png");

    Phaser_B_ON_OFF = makeTandrelSwitch(this, "Phaser_B_ON_OFF", QRect(384, 138, 22, 50), "tndl_Sw_onoff_B.png");
    // Leaves out the top 15 pixels of the lever's area; the remaining 35 reach its lower edge at
    // 50.
    Phaser_B_ON_OFF->setEffective(QRect(0, 15, 22, 35));
    Phaser_A_ON_OFF = makeTandrelSwitch(this, "Phaser_A_ON_OFF", QRect(384, 50, 22, 50), "tndl_Sw_onoff_A.png");
    Phaser_A_ON_OFF->setEffective(QRect(0, 15, 22, 35));
    LFO1_RATE = makeTandrelRate(this, "LFO1_RATE", QRect(36, 50, 60, 58));
    LFO2_RATE = makeTandrelRate(this, "LFO2_RATE", QRect(36, 137, 60, 58));
    Phaser_A_DEPTH = makeTandrelKnob(this, "Phaser_A_DEPTH", QRect(150, 50, 60, 57), 144);
    Phaser_B_DEPTH = makeTandrelKnob(this, "Phaser_B_DEPTH", QRect(151, 137, 60, 57), 144);
    Phaser_A_FEEDBACK = makeTandrelKnob(this, "Phaser_A_FEEDBACK", QRect(217, 50, 60, 57), 150);
    Phaser_B_FEEDBACK = makeTandrelKnob(this, "Phaser_B_FEEDBACK", QRect(217, 137, 60, 57), 150);

    cIndicator_LFO1_RATE =
        makeTandrelIndicator(this, "cIndicator_LFO1_RATE", QRect(44, 105, 44, 13), "tndl_Fontback_hz_1.png", true);
    // Only the two rate indicators get this second picture, because index 0 of a rate is the
    // tempo-synced position and is shown as a picture instead of a number.
    cIndicator_LFO1_RATE->setImage(loadPixmap(QStringLiteral("tndl_Fontback_Sync_1.png")));
    cIndicator_Phaser_A_DEPTH =
        makeTandrelIndicator(this, "cIndicator_Phaser_A_DEPTH", QRect(164, 105, 34, 13), "tndl_Fontback_top.png", true);
    cIndicator_Phaser_A_FEEDBACK =
        makeTandrelIndicator(this, "cIndicator_Phaser_A_FEEDBACK", QRect(230, 105, 34, 13), "tndl_Fontback_top.png", true);
    cIndicator_LFO2_RATE =
        makeTandrelIndicator(this, "cIndicator_LFO2_RATE", QRect(44, 193, 44, 13), "tndl_Fontback_hz_2.png", false);
    cIndicator_LFO2_RATE->setImage(loadPixmap(QStringLiteral("tndl_Fontback_Sync_2.png")));
    cIndicator_Phaser_B_DEPTH =
        makeTandrelIndicator(this, "cIndicator_Phaser_B_DEPTH", QRect(164, 193, 34, 13), "tndl_Fontback_under.png", false);
    cIndicator_Phaser_B_FEEDBACK =
        makeTandrelIndicator(this, "cIndicator_Phaser_B_FEEDBACK", QRect(230, 193, 34, 13), "tndl_Fontback_under.png", false);

    Phaser_B_SWEEP_LFO_LFO2 = makeTandrelSwitch(this, "Phaser_B_SWEEP_LFO_LFO2", QRect(297, 135, 28, 54), "tndl_Sw_Lfo.png");
    Phaser_B_SWEEP_LFO_LFO2->setSWReverse(true);
    Phaser_B_SWEEP_NORM_REV = makeTandrelSwitch(this, "Phaser_B_SWEEP_NORM_REV", QRect(329, 135, 28, 54), "tndl_Sw_Synk.png");
    Phaser_B_SWEEP_NORM_REV->setSWReverse(true);
    LFO1_SHAPE = makeTandrelSwitch(this, "LFO1_SHAPE", QRect(106, 55, 21, 52), "tndl_Sw_Shape_1.png");
    LFO1_SHAPE->setTurnoverOrder(true);
    LFO2_SHAPE = makeTandrelSwitch(this, "LFO2_SHAPE", QRect(106, 143, 21, 52), "tndl_Sw_Shape_2.png");
    LFO2_SHAPE->setTurnoverOrder(true);

    ModeDial = new CDialHighPrecision(this, "ModeDial");
    ModeDial->setGeometry(439, 135, 52, 60);
    // The mode runs from 1 to 4, not from 0, with one sub-image per mode.
    ModeDial->setMinValue(1);
    ModeDial->setMaxValue(4);
    ModeDial->setImageLookup(true);
    ModeDial->setnSubImages(4);
    ModeDial->setEffective(QRect(0, 0, 47, 61));
    ModeDial->setMinDegree(-45);
    ModeDial->setMaxDegree(45);
    ModeDial->setOpposite(true);
    // The four click areas join up from left to right: 439 + 13 = 452, + 11 = 463, + 13 = 476, +
    // 15 = 491, the dial's right edge. They are given in the form's coordinates, unlike the
    // effective area above, so moving the dial means moving them too.
    ModeDial->setEffectivescope1(QRect(439, 141, 13, 14));
    ModeDial->setEffectivescope2(QRect(452, 135, 11, 15));
    ModeDial->setEffectivescope3(QRect(463, 135, 13, 15));
    ModeDial->setEffectivescope4(QRect(476, 141, 15, 14));

    // Uses the widgets without checking them, so it has to come after the last one is made.
    languageChange();
    setDesignSize(QSize(530, 210));

    // A knob missing from this table would get neither of the two indicator connections made
    // below.
    const std::pair<CDialHighPrecision*, CIndicator*> popUps[] = {
        {LFO1_RATE, cIndicator_LFO1_RATE},
        {LFO2_RATE, cIndicator_LFO2_RATE},
        {Phaser_A_DEPTH, cIndicator_Phaser_A_DEPTH},
        {Phaser_A_FEEDBACK, cIndicator_Phaser_A_FEEDBACK},
        {Phaser_B_DEPTH, cIndicator_Phaser_B_DEPTH},
        {Phaser_B_FEEDBACK, cIndicator_Phaser_B_FEEDBACK},
    };
    for (const auto& [knob, indicator] : popUps)
        connectIndicator(knob, indicator);
    for (const auto& [knob, indicator] : popUps)
        connectIndicatorHover(knob, indicator);

    runStartUpSteps(kAddOnWindowFlags);
    // The formatter has to match the knob behind the indicator: the rates use separate tables,
    // while both depths share one function and both feedbacks another.
    installValueFormatter(*cIndicator_LFO1_RATE, &tandrelRate1ToText);
    installValueFormatter(*cIndicator_LFO2_RATE, &tandrelRate2ToText);
    installValueFormatter(*cIndicator_Phaser_A_DEPTH, &tandrelDepthToText);
    installValueFormatter(*cIndicator_Phaser_B_DEPTH, &tandrelDepthToText);
    installValueFormatter(*cIndicator_Phaser_A_FEEDBACK, &tandrelFeedbackToText);
    installValueFormatter(*cIndicator_Phaser_B_FEEDBACK, &tandrelFeedbackToText);
}

// The parameter numbers follow the effect, not the order of the calls: 1 and 2 are rate and shape
// of LFO 1, 3 and 4 those of LFO 2, 5 to 7 depth, feedback and switch of phaser A, 8 to 10 the
// same for phaser B, 11 and 12 the sweep switches of phaser B, and 13 the mode.
void Tandrel::languageChange()
{
    setWindowTitle(QStringLiteral("Tandrel"));
    textLabel1->setText(QString());
    Phaser_B_ON_OFF->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam10"));
    Phaser_A_ON_OFF->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam7"));
    bindTandrelKnob(LFO1_RATE, "tndl_Vo_Rate_1.png", "FEkEffect/kEffectParam1");
    bindTandrelKnob(LFO2_RATE, "tndl_Vo_Rate_2.png", "FEkEffect/kEffectParam3");
    bindTandrelKnob(Phaser_A_DEPTH, "tndl_Vo_Depth_A.png", "FEkEffect/kEffectParam5");
    bindTandrelKnob(Phaser_B_DEPTH, "tndl_Vo_Depth_B.png", "FEkEffect/kEffectParam8");
    bindTandrelKnob(Phaser_A_FEEDBACK, "tndl_Vo_Feedback_A.png", "FEkEffect/kEffectParam6");
    bindTandrelKnob(Phaser_B_FEEDBACK, "tndl_Vo_Feedback_B.png", "FEkEffect/kEffectParam9");
    // Read as a printf pattern, this gives two decimals in at least five characters, the same
    // shape as the level texts. Rates below 10 Hz need three decimals, which only their text
    // functions supply.
    for (CIndicator* indicator : {cIndicator_LFO1_RATE, cIndicator_Phaser_A_DEPTH, cIndicator_Phaser_A_FEEDBACK,
                                  cIndicator_LFO2_RATE, cIndicator_Phaser_B_DEPTH, cIndicator_Phaser_B_FEEDBACK})
        indicator->setValueFormat(QStringLiteral("%5.2f"));
    Phaser_B_SWEEP_LFO_LFO2->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam11"));
    Phaser_B_SWEEP_NORM_REV->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam12"));
    LFO1_SHAPE->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam2"));
    LFO2_SHAPE->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam4"));
    bindTandrelKnob(ModeDial, "tndl_Vo_Mode.png", "FEkEffect/kEffectParam13");
}
