/*
 * Builds a fixed 200 by 250 effect panel with a foot switch, a speed dial and a mode dial, each
 * dial paired with an indicator. The constructor creates and sets up the widgets, then
 * languageChange() binds the switch and dials to their effect parameters. Only after that are the
 * dials connected to their indicators, the start-up steps run and the speed text installed.
 */
#include "editors/addon/Zintel9.h"

#include "editors/addon/AddOnValueFormat.h"
#include "editors/addon/PhaserForm.h"
#include "editors/addon/PhaserTexts.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QLabel>

// The text comes from the phaser editor's formatter, so a change there also changes this panel's
// speed display.
bool zintel9SpeedToText(QString& text, int value) { return phaserSpeedToText(text, value); }

Zintel9::Zintel9(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "Zintel9")
{
    // Fills the whole panel and is created first because Qt stacks later siblings above earlier
    // ones; created last, it could cover the controls.
    textLabel4 = makeBackgroundLabel(this, "textLabel4", QRect(0, 0, 200, 250), "zn9_Back.png");

    cOnOffButtonImages_Foot = new COnOffButtonImages(this, "cOnOffButtonImages_Foot");
    cOnOffButtonImages_Foot->setGeometry(84, 146, 46, 67);
    cOnOffButtonImages_Foot->setImage(loadPixmap(QStringLiteral("zn9_Sw_Foot4.png")));
    cOnOffButtonImages_Foot->setnSubImages(4);
    cOnOffButtonImages_Foot->setReverse(true);
    cOnOffButtonImages_Foot->setEffective(QRect(1, 23, 31, 31));

    cDialSwitch_SPEED = new CDialSwitch(this, "cDialSwitch_SPEED");
    cDialSwitch_SPEED->setGeometry(119, 23, 62, 66);
    cDialSwitch_SPEED->setFixedSize(62, 66);
    cDialSwitch_SPEED->setMouseTracking(true);
    cDialSwitch_SPEED->setImageLookup(true);
    cDialSwitch_SPEED->setnSubImages(52);
    cDialSwitch_SPEED->setMaxValue(251);
    // Set before languageChange() gives the dial its address and before the indicator is
    // connected.
    cDialSwitch_SPEED->setValue(1);
    cDialSwitch_SPEED->setEffective(QRect(0, 0, 51, 51));
    cDialSwitch_SPEED->setMinDegree(-132);
    cDialSwitch_SPEED->setMaxDegree(150);
    cDialSwitch_SPEED->setHighPrecision(true);
    // The off angle lies 24 degrees below the -132 minimum, outside the -132 to 150 sweep, so off
    // has a position of its own.
    cDialSwitch_SPEED->setOffDegree(-156);

    cIndicator_SPEED = new CIndicator(this, "cIndicator_SPEED");
    cIndicator_SPEED->setGeometry(124, 88, 44, 13);
    setPaletteBackgroundPixmap(cIndicator_SPEED, loadPixmap(QStringLiteral("zn9_Fontback_hz.png")));
    cIndicator_SPEED->setImage(loadPixmap(QStringLiteral("zn9_Fontback_Sync.png")));
    cIndicator_SPEED->setnSubImages(1);
    cIndicator_SPEED->setFontImage(loadPixmap(QStringLiteral("zn9_Font.png")));
    cIndicator_SPEED->setIgnoreFirstSet(true);
    cIndicator_SPEED->setFontOffset(QPoint(4, 2));
    cIndicator_SPEED->setValueDiv(25);

    cDialHighPrecision_MODE = new CDialHighPrecision(this, "cDialHighPrecision_MODE");
    cDialHighPrecision_MODE->setGeometry(26, 23, 65, 66);
    cDialHighPrecision_MODE->setFixedSize(65, 66);
    cDialHighPrecision_MODE->setMouseTracking(true);
    cDialHighPrecision_MODE->setImageLookup(true);
    // Values 0 to 3 make four modes, matching the four pictures here and the four in
    // cIndicator_MODE; another mode needs the range and both picture counts changed together.
    cDialHighPrecision_MODE->setnSubImages(4);
    cDialHighPrecision_MODE->setMinValue(0);
    cDialHighPrecision_MODE->setMaxValue(3);
    cDialHighPrecision_MODE->setPageStep(1);
    cDialHighPrecision_MODE->setEffective(QRect(0, 0, 51, 51));
    cDialHighPrecision_MODE->setClockwise(false);
    // The four areas join edge to edge across: 26 + 14 = 40, 40 + 14 = 54, 54 + 17 = 71. Changing
    // one width means moving those to its right.
    cDialHighPrecision_MODE->setEffectivescope1(QRect(26, 64, 14, 20));
    cDialHighPrecision_MODE->setEffectivescope2(QRect(40, 72, 14, 17));
    cDialHighPrecision_MODE->setEffectivescope3(QRect(54, 72, 17, 17));
    cDialHighPrecision_MODE->setEffectivescope4(QRect(71, 64, 18, 20));

    cIndicator_MODE = new CIndicator(this, "cIndicator_MODE");
    cIndicator_MODE->setGeometry(20, 88, 72, 13);
    cIndicator_MODE->setImage(loadPixmap(QStringLiteral("zn9_Fontback_Mode.png")));
    cIndicator_MODE->setnSubImages(4);
    cIndicator_MODE->setIgnoreFirstSet(true);

    // Must follow the creation of the switch, both dials and the speed indicator, since it uses
    // their pointers without a check.
    languageChange();
    setDesignSize(QSize(200, 250));

    connectIndicatorHover(cDialHighPrecision_MODE, cIndicator_MODE);
    connectIndicator(cDialHighPrecision_MODE, cIndicator_MODE);
    connectIndicatorHover(cDialSwitch_SPEED, cIndicator_SPEED);
    connectIndicator(cDialSwitch_SPEED, cIndicator_SPEED);

    runStartUpSteps(kAddOnWindowFlags);
    installValueFormatter(*cIndicator_SPEED, &zintel9SpeedToText);
}

void Zintel9::languageChange()
{
    setWindowTitle(QStringLiteral("Zintel9"));
    cOnOffButtonImages_Foot->setText(QString());
    // The switch works on the bypass parameter, not on an effect-on one; keep this in mind when
    // touching its reverse setting.
    cOnOffButtonImages_Foot->setNamedAddress(QStringLiteral("FEkEffect/kEffectBypass"));
    cDialSwitch_SPEED->setImageList(QStringLiteral("zn9_Vo_Speed.png"));
    cDialSwitch_SPEED->setPathPrefix(QStringLiteral("./images/Zintel9/"));
    // The parameter numbers run against the panel's left-to-right order: speed, on the right, is
    // the second parameter and mode, on the left, the first.
    cDialSwitch_SPEED->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam2"));
    cIndicator_SPEED->setValueFormat(QStringLiteral("%5.2f"));
    cDialHighPrecision_MODE->setImageList(QStringLiteral("zn9_Vo_Mode.png"));
    cDialHighPrecision_MODE->setPathPrefix(QStringLiteral("./images/Zintel9/"));
    cDialHighPrecision_MODE->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam1"));
}
