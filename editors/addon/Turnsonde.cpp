/*
 * Builds the Turnsonde form and ties its widgets to numbered effect parameters. Lookup tables at
 * the top map the small indices kept in the fields to the texts shown, and converter functions go
 * both ways between them. The constructor creates and connects the widgets, and languageChange
 * gives them their parameter addresses, so it has to run after creation. Clicks on the round
 * buttons pass through pure stepping functions into the matching edit fields. The Edit, Key 1 and
 * Key 2 selector then detaches the shared radius, ratio, offset and degree controls and attaches
 * them to another set of parameters.
 */
#include "editors/addon/Turnsonde.h"

#include "editors/addon/AddOnValueFormat.h"
#include "editors/addon/SurroundFormParts.h"
#include "editors/addon/SurroundSixOne.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CButtonGroup.h"
#include "widgets/composite/CSurroundPanel.h"
#include "widgets/controls/CCircleButton.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditPan.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CFaderImages.h"
#include "widgets/controls/CIndicator.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CRadioButtonImages.h"
#include "widgets/graphics/fieldscope/CTrsdFieldScope.h"
#include "widgets/graphics/fieldscope/CTrsdPreview.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QByteArray>
#include <QFrame>
#include <QVariant>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// The step field and step dial hold an index into this table, not a number of degrees: index 5
// means 20 degrees. Entries must keep rising, because the search for typed numbers stops at the
// first larger one. The page-step table below is read with the same index, so both need the same
// length.
constexpr const char* kTrsdSteps[] = {"1", "2", "3", "6", "10", "20", "30", "45", "60", "90", "120"};
// The degree field's page step for each step: not a rising run.
constexpr const char* kTrsdPageSteps[] = {"10", "20", "30", "60", "60", "60", "60", "90", "120", "180", "240"};
// Since "OFF" takes index 0, the index and the number shown are equal from 1 to 10.
constexpr const char* kTrsdCounts[] = {"OFF", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
// The table mirrors around 1.00 at index 9: the entry k places above it is the rounded reciprocal
// of the one k places below. Index 10 is 1.11 = 1/0.90 and index 18 is 10.0 = 1/0.10.
constexpr const char* kTrsdRatios[] = {"0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90", "1.00",
                                   "1.11", "1.25", "1.43", "1.67", "2.00", "2.50", "3.33", "5.00", "10.0"};
constexpr int kTrsdLastStep = int(std::size(kTrsdSteps)) - 1;
// Highest radius index; the radius fields add 1 for display, so 0 to 62 reads as 1 to 63.
constexpr int kTrsdLastRadius = 62;
constexpr int kTrsdLastRatio = int(std::size(kTrsdRatios)) - 1;
constexpr int kTrsdLastOffset = 126;
constexpr int kTrsdDegrees = 360;
// Speed value shown as "0"; lower values read as negative and higher ones as positive.
constexpr int kTrsdSpeedCentre = 64;

const QColor kTrsdKeyDegreeForeground(0, 0, 0);

// Reads the table without a bounds check, so the caller must already have limited the index to 0
// to kTrsdLastStep.
int trsdStepOf(int index) { return QByteArray(kTrsdSteps[index]).toInt(); }

// The number a typed text stands for, truncated toward zero; empty for text that is no number.
std::optional<float> trsdTypedNumber(const QString& typed)
{
    // The check runs on a copy, which leaves the caller's text as typed. The result keeps its
    // fraction; the callers drop it in their own casts.
    QString text = typed;
    if (!isNumericText(text))
        return std::nullopt;
    return text.toFloat();
}

// The largest index whose entry is at most the number; 0 below the first entry.
template <class Entry>
int trsdIndexAtOrBelow(int count, long long number, Entry entry)
{
    // Counts the entries that do not exceed the number, then steps back by one. With the step
    // table, 25 passes 1, 2, 3, 6, 10 and 20, so the count is 6 and the result is index 5. The
    // entries must be in rising order.
    int index = 0;
    while (index < count && number >= entry(index))
        ++index;
    // A count of 0 means the number lies below the first entry; returning 0 avoids an index of -1.
    return index > 0 ? index - 1 : 0;
}

// Asks the widget which palette role it draws its foreground with, so one helper serves both edit
// fields and indicators. The palette is changed as a copy and has to be set back to take effect.
void setTrsdForeground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), colour);
    widget->setPalette(palette);
}

// Styling shared by the plain edit fields and the pan fields. A maxLength of 0 leaves the widget's
// own limit alone, which is what the pan fields ask for.
void applyTrsdEditScheme(CEditSlider* edit, const QRect& display, int maxLength)
{
    applySurroundFieldColours(edit);
    edit->setRangeDiv(1);
    edit->setDisplay(display);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
}

// The limits apply to the stored value, which for the step, distance, ratio and radius fields is
// not the same as the text the user sees.
CEditSlider* makeTrsdEdit(QWidget* parent, const char* name, const QRect& area, int minimum, int maximum,
                      const QRect& display, int maxLength)
{
    auto* edit = new CEditSlider(parent, name);
    edit->setGeometry(area);
    edit->setMinValue(minimum);
    edit->setMaxValue(maximum);
    applyTrsdEditScheme(edit, display, maxLength);
    return edit;
}

// Sets no value range, so a pan field keeps the one its class gives it. Vertical offsets pass
// frontRear to get R and F as side labels; horizontal ones keep the default labels.
CEditPan* makeTrsdPan(QWidget* parent, const char* name, const QRect& area, const QRect& display, bool frontRear)
{
    auto* pan = new CEditPan(parent, name);
    pan->setGeometry(area);
    applyTrsdEditScheme(pan, display, 0);
    pan->setCenterImage(loadPixmap(QStringLiteral("trsd_txt_cen.png")));
    if (frontRear) {
        pan->setNegativeLabel(QStringLiteral("R"));
        pan->setPositiveLabel(QStringLiteral("F"));
    }
    return pan;
}

// Each dial uses 101 sub-images whatever its maximum, so the dials that end at 10 and those that
// end at 100 share this setup. The picture itself is assigned later, in languageChange.
CDialHighPrecision* makeTrsdDial(QWidget* parent, const char* name, const QRect& area, int maximum)
{
    auto* dial = new CDialHighPrecision(parent, name);
    dial->setGeometry(area);
    dial->setMinValue(0);
    dial->setMaxValue(maximum);
    dial->setImageLookup(true);
    dial->setnSubImages(101);
    dial->setHighPrecision(true);
    return dial;
}

// Mouse tracking lets Qt deliver move events with no button held, which hovering over a part
// depends on. The parts are numbered from 1 in the slots that receive the clicks.
CCircleButton* makeTrsdCircle(QWidget* parent, const char* name, const QPoint& at, const char* picture, int parts)
{
    auto* circle = new CCircleButton(parent, name);
    circle->move(at);
    circle->setMouseTracking(true);
    circle->setToggleButton(false);
    circle->setAutoRepeat(true);
    // One picture more than there are parts: 3 for the two-part buttons and 5 for the offset
    // button.
    circle->setnSubImages(parts + 1);
    circle->setImage(loadPixmap(QLatin1String(picture)));
    return circle;
}

// The four speed faders differ only in height on the form and in thumb picture. Their range of 0
// to 127 is displayed as -64 to +63 by the indicators.
CFaderImages* makeTrsdFader(QWidget* parent, const char* name, int y, const char* thumb)
{
    auto* fader = new CFaderImages(parent, name);
    fader->setGeometry(736, y, 110, 19);
    fader->setMouseTracking(true);
    fader->setMinValue(0);
    fader->setMaxValue(127);
    fader->setProperty("orientation", QVariant::fromValue(Qt::Horizontal));
    fader->setSlider(QRect(0, 0, 13, 13));
    fader->setSliderRange(QRect(0, 0, 105, 13));
    fader->setThumbImage(loadPixmap(QLatin1String(thumb)));
    return fader;
}

// Callers pass a y that is 12 pixels less than that of the matching fader, for example 85 for the
// radius indicator over the fader at 97. A changed fader position needs the same change here.
CIndicator* makeTrsdIndicator(QWidget* parent, const char* name, int y)
{
    auto* indicator = new CIndicator(parent, name);
    indicator->setGeometry(730, y, 26, 11);
    setTrsdForeground(indicator, kSurroundFieldForeground);
    setPaletteBackgroundColor(indicator, QColor(56, 66, 85));
    indicator->setIgnoreFirstSet(true);
    indicator->setFontOffset(QPoint(5, 1));
    indicator->setFontOffsetRight(true);
    return indicator;
}

// Gives the indicator everything it needs from its fader: hovering and dragging each begin and end
// a display, while valueChanged supplies the number and sliderMoved the position. The begin and
// end signals must stay paired, or a display would be started without being ended.
void connectTrsdSpeed(CFaderImages* fader, CIndicator* indicator)
{
    QObject::connect(fader, &CFaderImages::mouseEnter, indicator, &CIndicator::absDisplayBegin);
    QObject::connect(fader, &CFaderImages::mouseLeave, indicator, &CIndicator::absDisplayEnd);
    QObject::connect(fader, &CSlider::sliderPressed, indicator, &CIndicator::altDisplayBegin);
    QObject::connect(fader, &CSlider::sliderReleased, indicator, &CIndicator::altDisplayEnd);
    QObject::connect(fader, &CSlider::valueChanged, indicator, &CIndicator::setValue);
    QObject::connect(fader, &CFaderImages::sliderMoved, indicator, &CIndicator::setPosition);
}

// Builds the address of one effect parameter: 5 gives "FEkEffect/kEffectParam5".
QString trsdParam(int n) { return QStringLiteral("FEkEffect/kEffectParam%1").arg(n); }

} // namespace

bool turnsondeStepToText(QString& text, int value) { return textFromTable(kTrsdSteps, text, value); }

// Delivers the index of the step, not its degrees. Typed numbers between two entries fall to the
// lower one: 5.9 is cut to 5, which lies between 3 and 6, so value becomes 2. Text that is not
// numeric leaves value unchanged and returns false.
bool turnsondeTextToStep(const QString& text, int& value)
{
    const std::optional<float> number = trsdTypedNumber(text);
    if (!number)
        return false;
    const long long n = static_cast<long long>(*number);
    value = std::min(trsdIndexAtOrBelow(int(std::size(kTrsdSteps)), n, [](int i) { return trsdStepOf(i); }), kTrsdLastStep);
    return true;
}

bool turnsondeCountToText(QString& text, int value) { return textFromTable(kTrsdCounts, text, value); }

bool turnsondeTextToCount(const QString& text, int& value)
{
    // Any text that starts with the letter O, in either case, counts as "OFF", so "o" is enough.
    // This has to come before the numeric check, which would turn such text away.
    if (text.startsWith(QLatin1Char('O'), Qt::CaseInsensitive)) {
        value = 0;
        return true;
    }
    const std::optional<float> number = trsdTypedNumber(text);
    if (!number)
        return false;
    // No table search is needed, as the index equals the number; a fraction is cut off, so 3.7
    // becomes 3.
    value = static_cast<int>(*number);
    return true;
}

bool turnsondeRatioToText(QString& text, int value) { return textFromTable(kTrsdRatios, text, value); }

// Falls to the nearest ratio at or below the typed one. 1.20 becomes 1200 thousandths, which lies
// between 1110 and 1250, so value becomes 10, the index of "1.11". Numbers under 0.10 give index 0
// and those over 10.0 give index 18.
bool turnsondeTextToRatio(const QString& text, int& value)
{
    const std::optional<float> number = trsdTypedNumber(text);
    if (!number)
        return false;
    // Comparing whole thousandths keeps the two decimals of the ratios, which a plain cast to an
    // integer would lose.
    const auto thousandths = static_cast<long long>(*number * 1000.0f);
    value = std::min(trsdIndexAtOrBelow(int(std::size(kTrsdRatios)), thousandths,
                                    [](int i) { return static_cast<long long>(std::atof(kTrsdRatios[i]) * 1000.0); }),
                     kTrsdLastRatio);
    return true;
}

// Text for the speed indicators: 0 gives "-64", 64 gives "0" and 127 gives "+63".
bool turnsondeOffsetToText(QString& text, int value)
{
    // The centre is handled apart because the "%+d" format would print it as "+0".
    text = value == kTrsdSpeedCentre ? QStringLiteral("0") : QString::asprintf("%+d", value - kTrsdSpeedCentre);
    return true;
}

// Part 1 of the button raises the radius and part 2 lowers it, stopping at 62 and 0 instead of
// wrapping; a different part number returns the radius unchanged.
int turnsondeSteppedRadius(int radius, int part)
{
    if (part == 1)
        return radius + 1 >= kTrsdLastRadius ? kTrsdLastRadius : radius + 1;
    if (part == 2)
        return radius - 1 <= 0 ? 0 : radius - 1;
    return radius;
}

int turnsondeSteppedRatio(int ratio, int part)
{
    if (part == 1)
        return ratio + 1 >= kTrsdLastRatio ? kTrsdLastRatio : ratio + 1;
    if (part == 2)
        return ratio - 1 <= 0 ? 0 : ratio - 1;
    return ratio;
}

// Unlike radius and ratio, the degree wraps round the circle. With step index 5, which is 20
// degrees, 350 goes up to 370 and becomes 10, while 10 goes down to -10 and becomes 350.
std::optional<int> turnsondeSteppedDegree(int degree, int stepIndex, int part)
{
    // The unsigned comparison catches negative indices too, since they turn into very large
    // numbers. The empty result tells the caller to leave the degree field alone.
    if (unsigned(stepIndex) > unsigned(kTrsdLastStep))
        return std::nullopt;
    if (part == 1) {
        degree += trsdStepOf(stepIndex);
        // A single correction is enough: the largest step is 120, so a degree of 0 to 359 reaches
        // 479 at most, which is less than two turns.
        if (degree > kTrsdDegrees - 1)
            degree -= kTrsdDegrees;
    } else if (part == 2) {
        degree -= trsdStepOf(stepIndex);
        if (degree < 0)
            degree += kTrsdDegrees;
    }
    return degree;
}

Turnsonde::Turnsonde(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "Turnsonde")
{
    // Equal minimum and maximum sizes keep the form fixed, as the widgets sit at absolute
    // positions over one background picture.
    setMinimumSize(889, 335);
    setMaximumSize(889, 335);

    frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setGeometry(0, 0, 889, 335);
    frame3->setFixedSize(889, 335);
    setPaletteBackgroundPixmap(frame3, loadPixmap(QStringLiteral("trsd_bak_all.png")));
    frame3->setFocusPolicy(Qt::ClickFocus);
    frame3->setFrameShape(QFrame::NoFrame);
    frame3->setFrameShadow(QFrame::Plain);

    btnGrpRot = makeSurroundGroup(frame3, "btnGrpRot", QRect(510, 203, 24, 34));
    rBtnCav = makeSurroundRadio(btnGrpRot, "rBtnCav", 0, 0, "trsd_psw_cav.png", 0);
    rBtnClv = makeSurroundRadio(btnGrpRot, "rBtnClv", 0, 17, "trsd_psw_clv.png", 1);
    // The three selector buttons share the same last argument, 0, whereas other groups number
    // theirs. That is why editKeyChangeSlot checks which button is down instead of using the
    // number it receives.
    btnGrpEditKey = makeSurroundGroup(frame3, "btnGrpEditKey", QRect(440, 44, 97, 19));
    btnEdit = makeSurroundRadio(btnGrpEditKey, "btnEdit", 0, 0, "trsd_psw_edt.png", 0);
    btnEdit->setChecked(true);
    btnKey1 = makeSurroundRadio(btnGrpEditKey, "btnKey1", 32, 0, "trsd_psw_ky1.png", 0);
    btnKey2 = makeSurroundRadio(btnGrpEditKey, "btnKey2", 64, 0, "trsd_psw_ky2.png", 0);
    btnGrpDegree = makeSurroundGroup(frame3, "btnGrpDegree", QRect(742, 245, 106, 24));
    btnGrpDegree->setRadioButtonExclusive(true);
    rBtnLoopDegree = makeSurroundRadio(btnGrpDegree, "rBtnLoopDegree", 64, 0, "trsd_psw_dgp_lop.png", 2);
    rBtnGoRevDegree = makeSurroundRadio(btnGrpDegree, "rBtnGoRevDegree", 32, 0, "trsd_psw_dgp_fbk.png", 1);
    rBtnOnceDegree = makeSurroundRadio(btnGrpDegree, "rBtnOnceDegree", 0, 0, "trsd_psw_dgp_fwd.png", 0);
    btnGrpRadius = makeSurroundGroup(frame3, "btnGrpRadius", QRect(742, 76, 92, 23));
    btnGrpRadius->setButton(-1);
    rBtnOnceRadius = makeSurroundRadio(btnGrpRadius, "rBtnOnceRadius", 0, 0, "trsd_psw_rdp_fwd.png", 0);
    rBtnGoRevRadius = makeSurroundRadio(btnGrpRadius, "rBtnGoRevRadius", 32, 0, "trsd_psw_rdp_fbk.png", 1);
    rBtnLoopRadius = makeSurroundRadio(btnGrpRadius, "rBtnLoopRadius", 64, 0, "trsd_psw_rdp_lop.png", 2);
    btnGrpPlay = makeSurroundGroup(frame3, "btnGrpPlay", QRect(741, 293, 105, 23));
    cRadioButtonImages18 = makeSurroundRadio(btnGrpPlay, "cRadioButtonImages18", 64, 0, "trsd_psw_ply.png", 1);
    cRadioButtonImages17 = makeSurroundRadio(btnGrpPlay, "cRadioButtonImages17", 32, 0, "trsd_psw_stp.png", 0);
    cRadioButtonImages16 = makeSurroundRadio(btnGrpPlay, "cRadioButtonImages16", 0, 0, "trsd_psw_rwd.png", 2);
    for (CRadioButtonImages* transport : {cRadioButtonImages18, cRadioButtonImages17, cRadioButtonImages16}) {
        transport->setClickFixed(true);
        transport->setTrigger(CRadioButtonImages::buttonPush);
    }
    btnGrpOffset = makeSurroundGroup(frame3, "btnGrpOffset", QRect(742, 178, 93, 19));
    btnGrpOffset->setButton(-1);
    rBtnOnceOffset = makeSurroundRadio(btnGrpOffset, "rBtnOnceOffset", 0, 0, "trsd_psw_ofp_fwd.png", 0);
    rBtnGoRevOffset = makeSurroundRadio(btnGrpOffset, "rBtnGoRevOffset", 32, 0, "trsd_psw_ofp_fbk.png", 1);
    rBtnLoopOffset = makeSurroundRadio(btnGrpOffset, "rBtnLoopOffset", 64, 0, "trsd_psw_ofp_lop.png", 2);
    btnGrpOffsetIpMode = makeSurroundGroup(frame3, "btnGrpOffsetIpMode", QRect(758, 196, 73, 18));
    rBtnLineOffset = makeSurroundRadio(btnGrpOffsetIpMode, "rBtnLineOffset", 0, 0, "trsd_psw_ofp_pth.png", 0);
    rBtnCircleOffset = makeSurroundRadio(btnGrpOffsetIpMode, "rBtnCircleOffset", 32, 0, "trsd_psw_ofp_ccle.png", 1);
    btnGrpRRation = makeSurroundGroup(frame3, "btnGrpRRation", QRect(742, 126, 98, 18));
    rBtnGoRevRratio = makeSurroundRadio(btnGrpRRation, "rBtnGoRevRratio", 32, 0, "trsd_psw_rrp_fbk.png", 1);
    rBtnLoopRratio = makeSurroundRadio(btnGrpRRation, "rBtnLoopRratio", 64, 0, "trsd_psw_rrp_lop.png", 2);
    rBtnOnceRratio = makeSurroundRadio(btnGrpRRation, "rBtnOnceRratio", 0, 0, "trsd_psw_rrp_fwd.png", 0);

    prevScope = new CTrsdPreview(frame3, "prevScope");
    prevScope->setGeometry(563, 63, 112, 109);
    radiusSpSlider = makeTrsdFader(frame3, "radiusSpSlider", 97, "trsd_sld_rds.png");
    rratioSpSlider = makeTrsdFader(frame3, "rratioSpSlider", 147, "trsd_sld_rrs.png");
    offsetSpSlider = makeTrsdFader(frame3, "offsetSpSlider", 217, "trsd_sld_ofs.png");
    degreeSpSlider = makeTrsdFader(frame3, "degreeSpSlider", 267, "trsd_sld_dgs.png");
    // The maximum of 10 is the last index of the step table and must follow it if entries are
    // added or removed.
    stepDial = makeTrsdDial(frame3, "stepDial", QRect(511, 261, 23, 23), 10);

    surroundPanel = new CSurroundPanel2(frame3, "surroundPanel");
    surroundPanel->setGeometry(549, 190, 118, 125);
    surroundPanel->setImage(loadPixmap(QStringLiteral("zpnd_bak_srr.png")));
    surrLinkButton = new COnOffButtonImages(surroundPanel, "surrLinkButton");
    surrLinkButton->move(44, 30);
    surrLinkButton->setImage(loadPixmap(QStringLiteral("trsd_psw_lnk.png")));
    divFEdit = makeTrsdEdit(surroundPanel, "divFEdit", QRect(19, 102, 26, 12), 0, 100, QRect(2, 2, 20, 9), 100);
    divFDial = makeTrsdDial(surroundPanel, "divFDial", QRect(21, 71, 23, 23), 100);
    divRDial = makeTrsdDial(surroundPanel, "divRDial", QRect(74, 71, 23, 23), 100);
    divREdit = makeTrsdEdit(surroundPanel, "divREdit", QRect(72, 102, 26, 12), 0, 100, QRect(2, 2, 20, 9), 100);

    const QRect field(4, 2, 24, 9);
    stepEdit = makeTrsdEdit(frame3, "stepEdit", QRect(506, 292, 32, 12), 1, 120, field, 6);
    offsetXKey1Edit = makeTrsdPan(frame3, "offsetXKey1Edit", QRect(704, 178, 32, 12), field, false);
    offsetYKey1Edit = makeTrsdPan(frame3, "offsetYKey1Edit", QRect(704, 200, 32, 12), field, true);
    offsetXKey2Edit = makeTrsdPan(frame3, "offsetXKey2Edit", QRect(841, 178, 32, 12), field, false);
    offsetYKey2Edit = makeTrsdPan(frame3, "offsetYKey2Edit", QRect(841, 200, 32, 12), field, true);
    rratioKey1Edit = makeTrsdEdit(frame3, "rratioKey1Edit", QRect(704, 128, 32, 12), 0, kTrsdLastRatio, field, 6);
    offsetSpIndicator = makeTrsdIndicator(frame3, "offsetSpIndicator", 205);
    degreeSpIndicator = makeTrsdIndicator(frame3, "degreeSpIndicator", 255);
    offsetVEdit = makeTrsdPan(frame3, "offsetVEdit", QRect(375, 292, 32, 12), field, true);
    radiusButton = makeTrsdCircle(frame3, "radiusButton", QPoint(339, 88), "trsd_psw_rds.png", 2);
    rratioButton = makeTrsdCircle(frame3, "rratioButton", QPoint(427, 88), "trsd_psw_rto.png", 2);
    degreeEdit = makeTrsdEdit(frame3, "degreeEdit", QRect(444, 292, 32, 12), 0, kTrsdDegrees - 1, field, 6);
    degreeEdit->setRangeRepeat(true);
    degreeButton = makeTrsdCircle(frame3, "degreeButton", QPoint(427, 210), "trsd_psw_deg.png", 2);
    offsetHEdit = makeTrsdPan(frame3, "offsetHEdit", QRect(337, 292, 32, 12), QRect(3, 2, 24, 9), false);
    radiusEdit = makeTrsdEdit(frame3, "radiusEdit", QRect(356, 160, 32, 12), 0, kTrsdLastRadius, field, 6);
    rratioEdit = makeTrsdEdit(frame3, "rratioEdit", QRect(444, 160, 32, 12), 0, kTrsdLastRatio, field, 6);
    radiusKey1Edit = makeTrsdEdit(frame3, "radiusKey1Edit", QRect(704, 78, 32, 12), 0, kTrsdLastRadius, field, 6);
    radiusKey2Edit = makeTrsdEdit(frame3, "radiusKey2Edit", QRect(841, 78, 32, 12), 0, kTrsdLastRadius, field, 6);
    // Only the display is shifted; the stored value, the stepping function and the parameter stay
    // at 0 to 62.
    for (CEditSlider* radius : {radiusEdit, radiusKey1Edit, radiusKey2Edit})
        radius->setRangeOffset(1);
    rratioKey2Edit = makeTrsdEdit(frame3, "rratioKey2Edit", QRect(839, 128, 32, 12), 0, kTrsdLastRatio, field, 6);
    radiusSpIndicator = makeTrsdIndicator(frame3, "radiusSpIndicator", 85);
    rratioSpIndicator = makeTrsdIndicator(frame3, "rratioSpIndicator", 135);
    distanceDial = makeTrsdDial(frame3, "distanceDial", QRect(511, 129, 23, 23), 10);
    distanceEdit = makeTrsdEdit(frame3, "distanceEdit", QRect(506, 160, 32, 12), 0, 10, field, 6);
    offsetButton = makeTrsdCircle(frame3, "offsetButton", QPoint(339, 210), "trsd_psw_ofs.png", 4);
    offsetButton->setBtnStyle(4);
    fieldScope = new CTrsdFieldScope(frame3, "fieldScope");
    fieldScope->setGeometry(0, 0, 312, 312);
    viewButton = new COnOffButtonImages(fieldScope, "viewButton");
    viewButton->move(20, 283);
    viewButton->setImage(loadPixmap(QStringLiteral("trsd_psw_spv.png")));
    // Switched on before toggled is connected further down, so this initial state does not reach
    // the field scope through that connection.
    viewButton->setOn(true);

    // Must follow the creation of every widget, because it dereferences them all. Besides texts it
    // sets the parameter addresses, number formats and dial pictures.
    languageChange();
    setDesignSize(QSize(889, 335));

    // Each round button reports the number of the part pressed, and the slot changes the
    // neighbouring edit field rather than the button.
    connect(radiusButton, &CCircleButton::buttonChanged, this, &Turnsonde::radiusButtonSlot);
    connect(rratioButton, &CCircleButton::buttonChanged, this, &Turnsonde::rratioButtonSlot);
    connect(degreeButton, &CCircleButton::buttonChanged, this, &Turnsonde::degreeButtonSlot);
    connect(offsetButton, &CCircleButton::buttonChanged, this, &Turnsonde::offsetButtonSlot);
    connect(radiusButton, &CCircleButton::mouseOn, fieldScope, &CTrsdFieldScope::mOverRadiBtnSlot);
    connect(degreeButton, &CCircleButton::mouseOn, fieldScope, &CTrsdFieldScope::mOverDegBtnSlot);
    connect(rratioButton, &CCircleButton::mouseOn, fieldScope, &CTrsdFieldScope::mOverRRatBtnSlot);
    connect(offsetButton, &CCircleButton::mouseOn, fieldScope, &CTrsdFieldScope::mOverOffsBtnSlot);
    connect(stepEdit, &CEditSlider::valueChanged, this, &Turnsonde::stepEditValueChangeSlot);
    connect(btnGrpEditKey, &CButtonGroup::clicked, this, &Turnsonde::editKeyChangeSlot);
    connect(viewButton, &QAbstractButton::toggled, fieldScope, &CTrsdFieldScope::virtSpViewChg);
    connectTrsdSpeed(radiusSpSlider, radiusSpIndicator);
    connectTrsdSpeed(rratioSpSlider, rratioSpIndicator);
    connectTrsdSpeed(offsetSpSlider, offsetSpIndicator);
    connectTrsdSpeed(degreeSpSlider, degreeSpIndicator);
    connect(offsetButton, &CCircleButton::changeDirt, fieldScope, &CTrsdFieldScope::setOffsetDirt);

    // Each call starts with the widget the previous one ended on. Qt places the second widget
    // directly after the first, so the calls have to stay in this order to form one chain.
    setTabOrder(distanceDial, rratioEdit);
    setTabOrder(rratioEdit, radiusEdit);
    setTabOrder(radiusEdit, stepDial);
    setTabOrder(stepDial, degreeEdit);
    setTabOrder(degreeEdit, stepEdit);
    setTabOrder(stepEdit, offsetHEdit);
    setTabOrder(offsetHEdit, offsetVEdit);
    setTabOrder(offsetVEdit, distanceEdit);

    runStartUpSteps(kAddOnWindowFlags);
    // These fields are typed into, so they get a converter for each direction; the indicators
    // below only display and need just the one to text.
    installValueFormatter(*stepEdit, &turnsondeStepToText, &turnsondeTextToStep);
    installValueFormatter(*distanceEdit, &turnsondeCountToText, &turnsondeTextToCount);
    for (CEditSlider* ratio : {rratioEdit, rratioKey1Edit, rratioKey2Edit})
        installValueFormatter(*ratio, &turnsondeRatioToText, &turnsondeTextToRatio);
    for (CIndicator* speed : {radiusSpIndicator, rratioSpIndicator, offsetSpIndicator, degreeSpIndicator})
        installValueFormatter(*speed, &turnsondeOffsetToText);
}

void Turnsonde::languageChange()
{
    setWindowTitle(QStringLiteral("Turnsonde"));
    for (CButtonGroup* group : {btnGrpRot, btnGrpEditKey, btnGrpDegree, btnGrpRadius, btnGrpPlay, btnGrpOffset,
                                btnGrpOffsetIpMode, btnGrpRRation})
        group->setTitle(QString());
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             rBtnCav, rBtnClv, btnEdit, btnKey1, btnKey2, rBtnLoopDegree, rBtnGoRevDegree, rBtnOnceDegree,
             rBtnOnceRadius, rBtnGoRevRadius, rBtnLoopRadius, cRadioButtonImages18, cRadioButtonImages17,
             cRadioButtonImages16, rBtnOnceOffset, rBtnGoRevOffset, rBtnLoopOffset, rBtnLineOffset, rBtnCircleOffset,
             rBtnGoRevRratio, rBtnLoopRratio, rBtnOnceRratio, surrLinkButton, radiusButton, rratioButton, degreeButton,
             offsetButton, viewButton})
        button->setText(QString());

    // Widgets that show the same parameter repeat its number, such as the step dial and step field
    // with 2, or all radio buttons of one group. The shared radius, ratio and offset controls
    // start with 5 to 8, the current values, which matches the selector's initial Edit position.
    const std::pair<QObject*, int> bound[] = {
        {rBtnCav, 30},         {rBtnClv, 30},         {rBtnLoopDegree, 11},       {rBtnGoRevDegree, 11},
        {rBtnOnceDegree, 11},  {rBtnOnceRadius, 15},  {rBtnGoRevRadius, 15},      {rBtnLoopRadius, 15},
        {cRadioButtonImages18, 9}, {cRadioButtonImages17, 9}, {cRadioButtonImages16, 9}, {rBtnOnceOffset, 23},
        {rBtnGoRevOffset, 23}, {rBtnLoopOffset, 23},  {rBtnLineOffset, 26},       {rBtnCircleOffset, 26},
        {rBtnGoRevRratio, 19}, {rBtnLoopRratio, 19},  {rBtnOnceRratio, 19},       {radiusSpSlider, 14},
        {rratioSpSlider, 18},  {offsetSpSlider, 22},  {degreeSpSlider, 10},       {stepDial, 2},
        {surrLinkButton, 29},  {divFEdit, 27},        {divFDial, 27},             {divRDial, 28},
        {divREdit, 28},        {stepEdit, 2},         {offsetXKey1Edit, 20},      {offsetYKey1Edit, 21},
        {offsetXKey2Edit, 24}, {offsetYKey2Edit, 25}, {rratioKey1Edit, 16},       {offsetVEdit, 8},
        {radiusButton, 5},     {rratioButton, 6},     {degreeEdit, 1},            {degreeButton, 1},
        {offsetHEdit, 7},      {radiusEdit, 5},       {rratioEdit, 6},            {radiusKey1Edit, 12},
        {radiusKey2Edit, 13},  {rratioKey2Edit, 17},  {distanceDial, 3},          {distanceEdit, 3},
    };
    // The table holds plain QObject pointers, since the widgets are of different classes, so the
    // address is set by property name.
    for (const auto& [widget, n] : bound)
        widget->setProperty("namedAddress", trsdParam(n));
    for (CEditSlider* edit : {divFEdit, divREdit, stepEdit, rratioKey1Edit, degreeEdit, radiusEdit, rratioEdit,
                              radiusKey1Edit, radiusKey2Edit, rratioKey2Edit, distanceEdit})
        edit->setValueLabel(QString());
    // Pads to three characters without decimals, so 5 takes the same width as 100; the radius
    // format below does not pad.
    for (CEditSlider* edit : {divFEdit, divREdit, stepEdit, degreeEdit, distanceEdit})
        edit->setFormatLabel(QStringLiteral("%3.0f"));
    for (CEditSlider* edit : {radiusEdit, radiusKey1Edit, radiusKey2Edit})
        edit->setFormatLabel(QStringLiteral("%1.0f"));
    stepDial->setImageList(QStringLiteral("trsd_knb_stp.png"));
    stepDial->setPathPrefix(QStringLiteral("images/Turnsonde/"));
    distanceDial->setImageList(QStringLiteral("trsd_knb_dis.png"));
    distanceDial->setPathPrefix(QStringLiteral("images/Turnsonde/"));
    divFDial->setImageList(QStringLiteral("zpnd_knb_dif.png"));
    divFDial->setPathPrefix(QStringLiteral("images/zpnd/"));
    divRDial->setImageList(QStringLiteral("zpnd_knb_dvr.png"));
    divRDial->setPathPrefix(QStringLiteral("images/zpnd/"));
    // This button works on two parameters at once, so its own address is only the common prefix
    // and the pair goes into a list separated by a semicolon: horizontal offset first, then
    // vertical.
    offsetButton->setNamedAddress(QStringLiteral("FEkEffect/"));
    offsetButton->setReferNamedAddressList(trsdParam(7) + QLatin1Char(';') + trsdParam(8));
}

// Applies the present mode first and then watches for changes, so the form does not have to wait
// for a change to be right. The slot is named through the SLOT macro, which Qt resolves at run
// time: renaming it or altering its parameter would still compile but break the connection.
void Turnsonde::hookUp(TMemAPIBasic& api)
{
    surroundModeChanged(sceneSurroundMode(api));
    watchSurroundMode(api, this, SLOT(surroundModeChanged(int)));
}

// Reads the mode from the memory API again instead of using the argument, so the panel, the scope
// and the six-one controls are all set from one value. Without an API nothing is changed.
void Turnsonde::surroundModeChanged(int)
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    const int mode = sceneSurroundMode(*api);
    surroundPanel->changeSurroundMode(mode);
    fieldScope->setSurrMode(mode);
    applySixOneControls(mode, nullptr, {surrLinkButton, divRDial, divREdit});
}

void Turnsonde::radiusButtonSlot(int part) { radiusEdit->setValue(turnsondeSteppedRadius(radiusEdit->value(), part)); }

void Turnsonde::rratioButtonSlot(int part) { rratioEdit->setValue(turnsondeSteppedRatio(rratioEdit->value(), part)); }

// The step field's value is passed on as a table index. If it lies outside the table, no degree
// comes back and the field keeps its value.
void Turnsonde::degreeButtonSlot(int part)
{
    if (const std::optional<int> degree = turnsondeSteppedDegree(degreeEdit->value(), stepEdit->value(), part))
        degreeEdit->setValue(*degree);
}

// Parts 1 and 2 raise and lower the vertical offset, where higher is toward the F label; parts 3
// and 4 lower and raise the horizontal one. Both stop at 0 and 126, and one click moves just one
// axis.
void Turnsonde::offsetButtonSlot(int part)
{
    const int y = offsetVEdit->value();
    const int x = offsetHEdit->value();
    switch (part) {
    case 1: offsetVEdit->setValue(std::min(y + 1, kTrsdLastOffset)); break;
    case 2: offsetVEdit->setValue(std::max(y - 1, 0)); break;
    case 3: offsetHEdit->setValue(std::max(x - 1, 0)); break;
    case 4: offsetHEdit->setValue(std::min(x + 1, kTrsdLastOffset)); break;
    default: qWarning("Turnsonde::offsetButtonSlot(int): Not implemented yet"); break;
    }
}

// Carries a new step over to the degree field and both drawings. Index 5 gives a line step of 20
// and a page step of 60; index 7 gives 45 and 90. An index outside the table returns early and
// leaves the former steps in force.
void Turnsonde::stepEditValueChangeSlot(int)
{
    const int index = stepEdit->value();
    if (unsigned(index) > unsigned(kTrsdLastStep))
        return;
    const int step = trsdStepOf(index);
    degreeEdit->setLineStep(step);
    degreeEdit->setPageStep(QByteArray(kTrsdPageSteps[index]).toInt());
    fieldScope->setDegreeStep(step);
    prevScope->setDegreeStep(step);
}

// Moves a widget from one parameter to another. It has to stop observing before the address
// changes, and attach only afterwards, so that it does not remain registered under the old one.
// The memory API is used unchecked here, so callers must make sure it exists.
void Turnsonde::rebind(QObject* widget, const QString& address)
{
    // A cast across to the proxy base, found at run time; a widget without that base gives null
    // and is skipped.
    auto* proxy = dynamic_cast<TMemProxy*>(widget);
    if (!proxy)
        return;
    proxy->unregisterObserver();
    proxy->setNamedAddress(address);
    memoryApi()->attach(widget, effectUnitId());
}

void Turnsonde::editKeyChangeSlot(int)
{
    if (!memoryApi())
        return;
    // Stays at -1 when none of the three buttons is checked, in which case all bindings are left
    // as they are. The modes serve as indices into the tables below, so they must run 0, 1, 2 for
    // Edit, Key 1 and Key 2.
    int mode = -1;
    if (btnEdit->isChecked())
        mode = kEdit;
    else if (btnKey1->isChecked())
        mode = kKey1;
    else if (btnKey2->isChecked())
        mode = kKey2;
    if (mode < 0)
        return;
    m_keyMode = mode;
    fieldScope->setEditMode(mode);

    // The current values, key 1's and key 2's, by selector mode.
    static constexpr int kRadius[] = {5, 12, 13};
    static constexpr int kRatio[] = {6, 16, 17};
    static constexpr int kOffsetX[] = {7, 20, 24};
    static constexpr int kOffsetY[] = {8, 21, 25};
    // Button and field always move together, so a click steps the parameter the field shows. In
    // Key 1 mode both go from parameter 5 to 12, the one radiusKey1Edit is bound to as well.
    rebind(radiusButton, trsdParam(kRadius[mode]));
    rebind(radiusEdit, trsdParam(kRadius[mode]));
    rebind(rratioButton, trsdParam(kRatio[mode]));
    rebind(rratioEdit, trsdParam(kRatio[mode]));
    // Done by hand in the same order as rebind, because this button also needs its list of two
    // addresses replaced before it is attached again.
    offsetButton->unregisterObserver();
    offsetButton->setNamedAddress(QStringLiteral("FEkEffect/"));
    offsetButton->setReferNamedAddressList(trsdParam(kOffsetX[mode]) + QLatin1Char(';') + trsdParam(kOffsetY[mode]));
    memoryApi()->attach(offsetButton, effectUnitId());
    rebind(offsetHEdit, trsdParam(kOffsetX[mode]));
    rebind(offsetVEdit, trsdParam(kOffsetY[mode]));

    // Undoes all that the key branch does to the degree controls: colour, display offset, binding
    // and enabled state. A change to one branch needs its counterpart in the other.
    if (mode == kEdit) {
        setTrsdForeground(degreeEdit, kSurroundFieldForeground);
        degreeEdit->setRangeOffset(0);
        rebind(degreeEdit, trsdParam(1));
        degreeButton->setEnabled(true);
        degreeEdit->setEnabled(true);
    } else {
        // The keys have no degree of their own: the field shows 0 or 360 and takes nothing.
        setTrsdForeground(degreeEdit, kTrsdKeyDegreeForeground);
        // The field lets go of parameter 1 before its value is set to 0 below; in the other order
        // the 0 would be set while the field was still tied to the effect's degree.
        rebind(degreeEdit, QString());
        // The display adds this offset to the value. 360 lies beyond the field's maximum of 359,
        // so for Key 2 the value stays 0 and the offset supplies the 360.
        degreeEdit->setRangeOffset(mode == kKey1 ? 0 : kTrsdDegrees);
        degreeEdit->setValue(0);
        degreeButton->setEnabled(false);
        degreeEdit->setEnabled(false);
    }
}
