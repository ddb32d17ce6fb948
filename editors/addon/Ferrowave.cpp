/*
 * Builds the window of a phaser effect and ties each control to a cell of the console memory by a
 * named address. The constructor creates the widgets, has languageChange give the knobs their
 * pictures and addresses, then connects each level or speed knob to its value pop-up. MODE and
 * STAGE both lead to ChageColorDialImage, which reads the two widgets, decides whether COLOR acts
 * and dresses its knob and pop-up to match. hookUp runs that same slot once, so the look is also
 * right before either control has moved. The text and knob helpers hand their work to the shared
 * phaser functions.
 */
#include "editors/addon/Ferrowave.h"

#include "editors/addon/AddOnValueFormat.h"
#include "editors/addon/PhaserForm.h"
#include "editors/addon/PhaserTexts.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CToggleControlImages.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QLabel>

namespace {

// Goes only to the knob binding, together with a bare picture name; the loadPixmap calls below
// name their pictures without a folder.
constexpr const char* kFerrowaveFolder = "./images/Ferrowave/";

// The area is in form coordinates, while effective is measured from the knob's own corner: every
// MANUAL, DEPTH or FEEDBACK knob passes (0, 0, 45, 45) wherever it stands.
CDialHighPrecision* makeFerrowaveKnob(QWidget* form, const char* name, const QRect& area, const QRect& effective)
{
    return makePhaserLevelKnob(form, name, area, effective, 150);
}

CIndicator* makeFerrowaveIndicator(QWidget* form, const char* name, const QRect& area)
{
    return makePhaserIndicator(form, name, area, "frw_Fontback.png", "frw_Font.png", QPoint(5, 3));
}

void bindFerrowaveKnob(CDialHighPrecision* knob, const char* images, const char* address)
{
    bindPhaserKnob(knob, kFerrowaveFolder, images, address);
}

} // namespace

// These two are handed by address to installValueFormatter at the end of the constructor, so their
// signature has to stay as it expects. The result of the phaser function is passed on unchanged,
// including false for a value out of range.
bool ferrowaveSpeedToText(QString& text, int value) { return phaserSpeedToText(text, value); }
bool ferrowaveLevelToText(QString& text, int value) { return phaserLevelToText(text, value); }

// STAGE 0 is inactive in either mode. With MODE on, STAGE 2 gives true and STAGE 3 false; with
// MODE off, STAGE 3 gives true and STAGE 2 false.
bool ferrowaveColorActive(bool modeOn, int stage)
{
    return modeOn ? stage == 1 || stage == 2 : stage == 3;
}

// The order matters: languageChange and the connections dereference the child widgets, so each of
// them has to exist by then. The children are parented to the form, and Qt deletes them with it.
Ferrowave::Ferrowave(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "Ferrowave")
{
    textLabel1 = makeBackgroundLabel(this, "textLabel1", QRect(0, 0, 330, 250), "frw_Back.png");

    cToggleControlImages_MODE = new CToggleControlImages(this, "cToggleControlImages_MODE");
    cToggleControlImages_MODE->setGeometry(53, 108, 49, 15);
    cToggleControlImages_MODE->setImage(loadPixmap(QStringLiteral("frw_Sw_Mode.png")));

    cDialHighPrecision_MANUAL = makeFerrowaveKnob(this, "cDialHighPrecision_MANUAL", QRect(85, 49, 48, 44), QRect(0, 0, 45, 45));
    cDialHighPrecision1_DEPTH = makeFerrowaveKnob(this, "cDialHighPrecision1_DEPTH", QRect(143, 49, 48, 44), QRect(0, 0, 45, 45));
    cDialHighPrecision_FEEDBACK =
        makeFerrowaveKnob(this, "cDialHighPrecision_FEEDBACK", QRect(201, 49, 48, 44), QRect(0, 0, 45, 45));
    // COLOR is 11 pixels taller than the other three knobs and starts 11 higher, so the bottom
    // edges line up: 38 + 55 and 49 + 44 both give 93. Its effective area starts 8 pixels down for
    // the same taller picture.
    cDialHighPrecision_COLOR = makeFerrowaveKnob(this, "cDialHighPrecision_COLOR", QRect(259, 38, 48, 55), QRect(0, 8, 45, 45));
    cDialHighPrecision_COLOR->setFixedSize(48, 55);

    cDialSwitch_SPEED = new CDialSwitch(this, "cDialSwitch_SPEED");
    cDialSwitch_SPEED->setGeometry(27, 49, 48, 52);
    cDialSwitch_SPEED->setFixedSize(48, 52);
    cDialSwitch_SPEED->setMouseTracking(true);
    // One step more than the 0-250 of the level knobs, as the first position stands for tempo
    // sync.
    cDialSwitch_SPEED->setMaxValue(251);
    cDialSwitch_SPEED->setImageLookup(true);
    cDialSwitch_SPEED->setnSubImages(52);
    cDialSwitch_SPEED->setEffective(QRect(0, 0, 45, 45));
    // The sweep covers 282 degrees, from -132 to 150, and the off angle set below lies 24 degrees
    // before its start.
    cDialSwitch_SPEED->setMinDegree(-132);
    cDialSwitch_SPEED->setMaxDegree(150);
    cDialSwitch_SPEED->setHighPrecision(true);
    cDialSwitch_SPEED->setOffDegree(-156);

    cIndicator_SPEED = makeFerrowaveIndicator(this, "cIndicator_SPEED", QRect(26, 95, 46, 16));
    // Has to follow makeFerrowaveIndicator, which was given the plain frw_Fontback.png; in the
    // other order the plain background would replace this one.
    setPaletteBackgroundPixmap(cIndicator_SPEED, loadPixmap(QStringLiteral("frw_Fontback_hz.png")));
    cIndicator_SPEED->setImage(loadPixmap(QStringLiteral("frw_Fontback_Sync.png")));
    cIndicator_MANUAL = makeFerrowaveIndicator(this, "cIndicator_MANUAL", QRect(89, 95, 36, 16));
    cIndicator_DEPTH = makeFerrowaveIndicator(this, "cIndicator_DEPTH", QRect(147, 95, 36, 16));
    cIndicator_COLOR = makeFerrowaveIndicator(this, "cIndicator_COLOR", QRect(263, 95, 36, 16));
    cIndicator_COLOR->setEnabled(true);

    cOnOffButtonImages_FOOT = new COnOffButtonImages(this, "cOnOffButtonImages_FOOT");
    cOnOffButtonImages_FOOT->setGeometry(196, 106, 59, 123);
    cOnOffButtonImages_FOOT->setImage(loadPixmap(QStringLiteral("frw_Sw_Foot4.png")));
    cOnOffButtonImages_FOOT->setnSubImages(4);
    cOnOffButtonImages_FOOT->setReverse(true);
    cOnOffButtonImages_FOOT->setEffective(QRect(1, 55, 54, 67));
    cOnOffButtonImages_FOOT->setClickDelay(0);

    // Qt stacks later siblings on top. This pop-up overlaps the foot switch from y 106 to 110, so
    // it is created after the switch; created earlier, it would lie beneath it there.
    cIndicator_FEEDBACK = makeFerrowaveIndicator(this, "cIndicator_FEEDBACK", QRect(205, 95, 36, 16));

    cDialHighPrecision_STAGE = new CDialHighPrecision(this, "cDialHighPrecision_STAGE");
    cDialHighPrecision_STAGE->setGeometry(32, 152, 89, 83);
    cDialHighPrecision_STAGE->setFixedSize(89, 83);
    cDialHighPrecision_STAGE->setMinValue(0);
    // Four positions, 0 to 3, match the four sub-images, and the 90 degrees between -150 and -60
    // give 30 degrees a step. A change to one of these numbers needs the others changed too.
    cDialHighPrecision_STAGE->setMaxValue(3);
    cDialHighPrecision_STAGE->setPageStep(1);
    cDialHighPrecision_STAGE->setImageLookup(true);
    cDialHighPrecision_STAGE->setnSubImages(4);
    cDialHighPrecision_STAGE->setEffective(QRect(0, 0, 79, 83));
    cDialHighPrecision_STAGE->setMinDegree(-150);
    cDialHighPrecision_STAGE->setMaxDegree(-60);
    cDialHighPrecision_STAGE->setOpposite(true);
    // Unlike the effective area, these four rectangles fit the form's coordinates: (51, 215) less
    // the knob's corner (32, 152) is (19, 63), inside its 89 x 83. If the knob moves, they have to
    // move with it.
    cDialHighPrecision_STAGE->setEffectivescope1(QRect(51, 215, 19, 17));
    cDialHighPrecision_STAGE->setEffectivescope2(QRect(37, 201, 19, 14));
    cDialHighPrecision_STAGE->setEffectivescope3(QRect(32, 184, 20, 17));
    cDialHighPrecision_STAGE->setEffectivescope4(QRect(35, 167, 21, 17));

    // A virtual call from a constructor runs Ferrowave's own version, so an override in a derived
    // class is not reached here.
    languageChange();
    setDesignSize(QSize(330, 250));

    connectIndicator(cDialSwitch_SPEED, cIndicator_SPEED);
    connectIndicator(cDialHighPrecision_MANUAL, cIndicator_MANUAL);
    connectIndicator(cDialHighPrecision1_DEPTH, cIndicator_DEPTH);
    connectIndicator(cDialHighPrecision_FEEDBACK, cIndicator_FEEDBACK);
    connectIndicator(cDialHighPrecision_COLOR, cIndicator_COLOR);
    // The slot takes no argument and reads both widgets afresh, so a change of either control
    // judges the pair and not just the new value.
    connect(cToggleControlImages_MODE, &CToggleControlBase::stateChanged, this, &Ferrowave::ChageColorDialImage);
    connect(cDialHighPrecision_STAGE, &CDial::valueChanged, this, &Ferrowave::ChageColorDialImage);
    connectIndicatorHover(cDialSwitch_SPEED, cIndicator_SPEED);
    connectIndicatorHover(cDialHighPrecision_MANUAL, cIndicator_MANUAL);
    connectIndicatorHover(cDialHighPrecision1_DEPTH, cIndicator_DEPTH);
    connectIndicatorHover(cDialHighPrecision_FEEDBACK, cIndicator_FEEDBACK);
    connectIndicatorHover(cDialHighPrecision_COLOR, cIndicator_COLOR);

    runStartUpSteps(kAddOnWindowFlags);
    installValueFormatter(*cIndicator_SPEED, &ferrowaveSpeedToText);
    for (CIndicator* level : {cIndicator_MANUAL, cIndicator_DEPTH, cIndicator_FEEDBACK, cIndicator_COLOR})
        installValueFormatter(*level, &ferrowaveLevelToText);
}

// The parameter numbers do not follow the order in which the widgets are created: SPEED is 1, MODE
// 6 and STAGE 7, while the foot switch has the bypass cell. A changed number makes the control
// edit another setting.
void Ferrowave::languageChange()
{
    setWindowTitle(QStringLiteral("Ferrowave"));
    textLabel1->setText(QString());
    cToggleControlImages_MODE->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam6"));
    bindFerrowaveKnob(cDialHighPrecision_MANUAL, "frw_Vo_Manual.png", "FEkEffect/kEffectParam2");
    bindFerrowaveKnob(cDialHighPrecision1_DEPTH, "frw_Vo_Depth.png", "FEkEffect/kEffectParam3");
    bindFerrowaveKnob(cDialHighPrecision_FEEDBACK, "frw_Vo_Feedback.png", "FEkEffect/kEffectParam4");
    bindFerrowaveKnob(cDialHighPrecision_COLOR, "frw_Vo_Color.png", "FEkEffect/kEffectParam5");
    // CDialSwitch converts to CDialHighPrecision, so the rotary switch is bound like a plain knob.
    bindFerrowaveKnob(cDialSwitch_SPEED, "frw_Vo_Speed.png", "FEkEffect/kEffectParam1");
    for (CIndicator* indicator : {cIndicator_SPEED, cIndicator_MANUAL, cIndicator_DEPTH, cIndicator_COLOR})
        indicator->setValueFormat(QStringLiteral("%5.2f"));
    cOnOffButtonImages_FOOT->setText(QString());
    cOnOffButtonImages_FOOT->setNamedAddress(QStringLiteral("FEkEffect/kEffectBypass"));
    cIndicator_FEEDBACK->setValueFormat(QStringLiteral("%5.2f"));
    bindFerrowaveKnob(cDialHighPrecision_STAGE, "frw_Vo_Stage.png", "FEkEffect/kEffectParam7");
}

// Example: MODE on with STAGE 2 shows the normal pictures; turning STAGE to 3 greys them, and
// switching MODE off then brings them back.
void Ferrowave::ChageColorDialImage()
{
    cIndicator_COLOR->setEnabled(false);
    m_colorDisabled = !ferrowaveColorActive(cToggleControlImages_MODE->getState(), cDialHighPrecision_STAGE->value());
    // Knob picture, pop-up background and pop-up font change as a set in both branches, so no mix
    // of normal and greyed parts stays behind.
    if (m_colorDisabled) {
        cDialHighPrecision_COLOR->setImageList(QStringLiteral("frw_Vo_Color_dis.png"));
        setPaletteBackgroundPixmap(cIndicator_COLOR, loadPixmap(QStringLiteral("frw_Fontback_dis.png")));
        cIndicator_COLOR->setFontImage(loadPixmap(QStringLiteral("frw_Font_dis.png")));
    } else {
        cDialHighPrecision_COLOR->setImageList(QStringLiteral("frw_Vo_Color.png"));
        setPaletteBackgroundPixmap(cIndicator_COLOR, loadPixmap(QStringLiteral("frw_Fontback.png")));
        cIndicator_COLOR->setFontImage(loadPixmap(QStringLiteral("frw_Font.png")));
    }
    // Enabled again in both cases: greying is a matter of pictures only, and neither the pop-up
    // nor the knob is left disabled.
    cIndicator_COLOR->setEnabled(true);
}

// The memory API goes unused, as the slot asks the MODE and STAGE widgets. m_colorDisabled starts
// false; with MODE off and STAGE 0, this call turns it true though neither control has signalled a
// change.
void Ferrowave::hookUp(TMemAPIBasic&)
{
    ChageColorDialImage();
}
