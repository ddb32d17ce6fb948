/*
 * Builds the editor of a moving-source effect and keeps three linked times, start, transit and
 * end, in step between digit fields, effect parameters, field view and pitch graph. An edit or a
 * capture of the running clock is limited, written through m_proxy and read back into the digits;
 * a change from outside arrives through notifiers and takes the same reading path. The shared flag
 * m_busy breaks the loop between the two directions: the time slots return while it is set. The
 * other controls are bound to their parameters by address in languageChange. hookUp must attach
 * m_proxy before anything reads a time or frame rate.
 */
#include "editors/addon/Vorbeil.h"

#include "editors/addon/AddOnValueFormat.h"
#include "editors/addon/EffectTimeCode.h"
#include "editors/addon/SurroundFormParts.h"
#include "editors/addon/SurroundSixOne.h"
#include "editors/addon/VorbeilValueFormat.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/link/CCurrentTime.h"
#include "widgets/composite/CButtonGroup.h"
#include "widgets/composite/CSurroundPanel.h"
#include "widgets/controls/CComboBoxImages.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CFaderImages.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CRadioButtonImages.h"
#include "widgets/controls/CShowDigit.h"
#include "widgets/graphics/movingsource/CPitchGraph.h"
#include "widgets/graphics/movingsource/CVRBLMemProxy.h"
#include "widgets/graphics/movingsource/CVorbeilField.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QVariant>

#include <algorithm>
#include <initializer_list>

namespace {

using namespace EffectTimeCode;

const char* const kVorbeilFolder = "images/Vorbeil/";
// The pair is the whole 28-bit value: a moved transit or end never wraps into other bits.
constexpr int64_t kLargestPairValue = 0xFFFFFFF;

QString vrblParam(int n) { return QStringLiteral("FEkEffect/kEffectParam%1").arg(n); }

// Joins the addresses with semicolons: {19, 20} becomes the addresses of parameters 19 and 20 in
// one string.
QString vrblReferList(std::initializer_list<int> params)
{
    QStringList addresses;
    for (int n : params)
        addresses << vrblParam(n);
    return addresses.join(QLatin1Char(';'));
}

CEditSlider* makeVrblEdit(QWidget* parent, const char* name, const QRect& area, int minimum, int maximum,
                          int maxLength, const QRect& display = QRect(2, 2, 26, 9))
{
    auto* edit = new CEditSlider(parent, name);
    edit->setGeometry(area);
    edit->setDisplay(display);
    applySurroundFieldColours(edit);
    edit->setMinValue(minimum);
    edit->setMaxValue(maximum);
    edit->setRangeDiv(1);
    edit->setMaxLength(maxLength);
    return edit;
}

CShowDigit* makeVrblShowDigit(QWidget* parent, const char* name, int x)
{
    auto* display = new CShowDigit(parent, name);
    display->setGeometry(x, 25, 11, 9);
    display->setDigitImage(loadPixmap(QStringLiteral("vrbl_txt_tcd.png")));
    return display;
}

CEditDigit* makeVrblTimeField(QWidget* parent, const char* name, int x, int y)
{
    auto* field = new CEditDigit(parent, name);
    field->setGeometry(x, y, 25, 12);
    field->setDigitImage(loadPixmap(QStringLiteral("vrbl_txt_tcd.png")));
    field->setDisplay(QRect(7, 2, 11, 9));
    applySurroundEditColours(field);
    return field;
}

COnOffButtonImages* makeVrblKey(QWidget* parent, const char* name, int x, int y, const char* picture, bool toggle)
{
    auto* key = new COnOffButtonImages(parent, name);
    key->move(x, y);
    key->setToggleButton(toggle);
    key->setImage(loadPixmap(QLatin1String(picture)));
    return key;
}

COnOffButtonImages* makeVrblCaptureKey(QWidget* parent, const char* name, int y, const char* picture)
{
    COnOffButtonImages* key = makeVrblKey(parent, name, 662, y, picture, false);
    key->setnSubImages(2);
    return key;
}

// Values 0 to 100 are 101 steps, one for each of the 101 pictures in the strip.
CDialHighPrecision* makeVrblDial(QWidget* parent, const char* name, int x)
{
    auto* dial = new CDialHighPrecision(parent, name);
    dial->setGeometry(x, 71, 23, 23);
    dial->setMinValue(0);
    dial->setMaxValue(100);
    dial->setImageLookup(true);
    dial->setnSubImages(101);
    dial->setHighPrecision(true);
    return dial;
}

// A template so that the caller gets the concrete type back: the CFaderTune faders need setCenter
// afterwards.
template <class Fader>
Fader* makeVrblFader(QWidget* parent, const char* name, int y, int minimum, int maximum, const char* thumb)
{
    auto* fader = new Fader(parent, name);
    fader->setGeometry(310, y, 161, 24);
    fader->setMinValue(minimum);
    fader->setMaxValue(maximum);
    fader->setProperty("orientation", QVariant::fromValue(Qt::Horizontal));
    fader->setSliderRange(QRect(0, 0, 155, 17));
    fader->setThumbImage(loadPixmap(QLatin1String(thumb)));
    return fader;
}

// How the speed field shows and reads its value in one unit: text area, the pair of converters and
// the longest input. The converters must belong together, or typed text would be read in another
// unit than the one shown.
struct TSpeedUnitForm
{
    QRect display;
    ValueToTextFunc toText;
    TextToValueFunc toValue;
    int maxLength;
};

// Indexed by the item of the unit box, so the order must follow the order of its items. The first
// entry equals what the constructor and init() give the SPEED field.
const TSpeedUnitForm kSpeedUnitForms[] = {
    {QRect(2, 2, 26, 9), &vorbeilSpeedToText, &vorbeilTextToSpeed, 4},
    {QRect(2, 2, 28, 9), &vorbeilSpeed2ToText, &vorbeilTextToSpeed2, 6},
    {QRect(2, 2, 26, 9), &vorbeilSpeed3ToText, &vorbeilTextToSpeed3, 5},
};

int64_t limited(int64_t value, int64_t lowest, int64_t highest) { return std::clamp(value, lowest, highest); }

} // namespace

// The start may reach the last frame of its limiting second: at 25 frames it lies 24 frames past
// the constant.
int64_t Vorbeil::latestStart(int fps) { return 51119400 + int64_t{unitsPerFrame(fps)} * (fps - 1); }

// Ends one frame earlier within its second than latestStart, 23 frames at 25 per second, but its
// constant is 72000 units higher. A start at its limit therefore still has room for an end after
// it.
int64_t Vorbeil::latestEnd(int fps) { return 51191400 + int64_t{unitsPerFrame(fps)} * (fps - 2); }

// Creates all widgets first, then calls languageChange, which touches nearly all of them, and only
// then connects the signals, so that setting up the fields does not run the time slots.
Vorbeil::Vorbeil(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "Vorbeil"),
      m_proxy(std::make_unique<VorbeilHelpers::CVRBLMemProxy>())
{
    setPaletteBackgroundPixmap(this, loadPixmap(QStringLiteral("vrbl_bak_all.png")));
    setFocusPolicy(Qt::ClickFocus);

    cComboBoxImages_SpeedUnit = new CComboBoxImages(this, "cComboBoxImages_SpeedUnit");
    cComboBoxImages_SpeedUnit->setGeometry(473, 94, 42, 18);
    setPaletteBackgroundPixmap(cComboBoxImages_SpeedUnit, loadPixmap(QStringLiteral("vrbl_bak_all.png")));
    cComboBoxImages_SpeedUnit->setItemImage(loadPixmap(QStringLiteral("vrbl_pdm_kmh.png")));

    SurroundPanel = new CSurroundPanel2(this, "SurroundPanel");
    SurroundPanel->setGeometry(524, 194, 118, 125);
    SurroundPanel->setImage(loadPixmap(QStringLiteral("zpnd_bak_srr.png")));
    // The children of SurroundPanel are placed from the panel's corner, not from the window's.
    SurroundLink = makeVrblKey(SurroundPanel, "SurroundLink", 44, 30, "vrbl_psw_lnk.png", true);
    DivFDial = makeVrblDial(SurroundPanel, "DivFDial", 21);
    DivRDial = makeVrblDial(SurroundPanel, "DivRDial", 74);
    DivFEdit = makeVrblEdit(SurroundPanel, "DivFEdit", QRect(19, 102, 26, 12), 0, 100, 3, QRect(2, 2, 20, 9));
    DivREdit = makeVrblEdit(SurroundPanel, "DivREdit", QRect(72, 102, 26, 12), 0, 100, 3, QRect(2, 2, 20, 9));

    CurrentM = makeVrblShowDigit(this, "CurrentM", 724);
    CurrentS = makeVrblShowDigit(this, "CurrentS", 754);
    CurrentF = makeVrblShowDigit(this, "CurrentF", 784);

    TCTrig = makeVrblKey(this, "TCTrig", 655, 298, "plrm_psw_tct.png", true);
    PlaybackModeGroup = new CButtonGroup(this, "PlaybackModeGroup");
    PlaybackModeGroup->setGeometry(743, 268, 66, 20);
    PlaybackModeOnce = makeSurroundRadio(PlaybackModeGroup, "PlaybackModeOnce", 1, 1, "plrm_psw_pbm_fwd.png", 0);
    PlaybackModeGoRev = makeSurroundRadio(PlaybackModeGroup, "PlaybackModeGoRev", 33, 1, "plrm_psw_pbm_fbk.png", 1);
    VorbeilButton = makeVrblKey(this, "VorbeilButton", 613, 158, "plrm_psw_dly.png", true);
    AutoMuteButton = makeVrblKey(this, "AutoMuteButton", 655, 269, "plrm_psw_smt.png", true);

    DISTANCE = makeVrblEdit(this, "DISTANCE", QRect(475, 223, 32, 12), 0, 100, 3);
    AIRABSORPTION = makeVrblEdit(this, "AIRABSORPTION", QRect(475, 294, 32, 12), 0, 100, 3);
    SPEED = makeVrblEdit(this, "SPEED", QRect(475, 72, 32, 12), 3, 1000, 4);
    FADETIME = makeVrblEdit(this, "FADETIME", QRect(475, 159, 32, 12), 1, 100, 4);
    FADETIME->setValue(1);
    FADETIME->setRangeDiv(10);
    FADETIME->setRangeOffset(1);

    FITButton = makeVrblKey(this, "FITButton", 239, 293, "vrbl_psw_fit.png", false);
    FITButton->setnSubImages(2);

    AutoStartGroup = new CButtonGroup(this, "AutoStartGroup");
    AutoStartGroup->setGeometry(700, 293, 95, 18);
    // The last argument is the button's value in the shared parameter 9: 2 for RTZ, 1 for Play, 0
    // for Stop. The x positions, not the order of creation, decide how they stand side by side.
    RTZ = makeSurroundRadio(AutoStartGroup, "RTZ", 0, 0, "vrbl_psw_rwd.png", 2);
    RTZ->setnSubImages(2);
    RTZ->setTrigger(CRadioButtonImages::buttonPush);
    Play = makeSurroundRadio(AutoStartGroup, "Play", 64, 0, "vrbl_psw_ply.png", 1);
    Play->setClickFixed(true);
    Play->setTrigger(CRadioButtonImages::buttonPush);
    Stop = makeSurroundRadio(AutoStartGroup, "Stop", 32, 0, "vrbl_psw_stp.png", 0);
    Stop->setnSubImages(2);
    Stop->setTrigger(CRadioButtonImages::buttonPush);

    PitchGraph = new CPitchGraph(this, "PitchGraph");
    PitchGraph->setGeometry(QRect(CPitchGraph::kEditorPlace, CPitchGraph::kGraphSize));
    CurrentH = makeVrblShowDigit(this, "CurrentH", 694);
    cVorbeilField1 = new CVorbeilField(this, "cVorbeilField1");
    cVorbeilField1->setGeometry(0, 0, 286, 282);

    TimeCodeButtonStart = makeVrblCaptureKey(this, "TimeCodeButtonStart", 100, "vrbl_psw_tcs.png");
    TimeCodeButtonTransit = makeVrblCaptureKey(this, "TimeCodeButtonTransit", 158, "vrbl_psw_tc2.png");
    TimeCodeButtonEnd = makeVrblCaptureKey(this, "TimeCodeButtonEnd", 216, "vrbl_psw_tce.png");

    cFaderImages_SPEED = makeVrblFader<CFaderTune>(this, "cFaderImages_SPEED", 70, 0, 127, "vrbl_sld_spd.png");
    cFaderImages_SPEED->setCenter(61);
    cFaderImages_FADE_TIME = makeVrblFader<CFaderTune>(this, "cFaderImages_FADE_TIME", 157, 1, 100, "vrbl_sld_fdt.png");
    cFaderImages_FADE_TIME->setCenter(49);
    cFaderImages_AIR_ABSORPTION =
        makeVrblFader<CFaderImages>(this, "cFaderImages_AIR_ABSORPTION", 292, 0, 100, "vrbl_sld_aab.png");
    cFaderImages_DISTANCE = makeVrblFader<CFaderImages>(this, "cFaderImages_DISTANCE", 220, 0, 100, "vrbl_sld_dst.png");
    cFaderImages_ZOOM = makeVrblFader<CFaderImages>(this, "cFaderImages_ZOOM", 292, 0, 100, "vrbl_sld_zom.png");
    // The zoom fader does not stand in the column of the others, so the place and slider range
    // from makeVrblFader are replaced here.
    cFaderImages_ZOOM->setGeometry(62, 292, 174, 24);
    cFaderImages_ZOOM->setSlider(QRect(1, 0, 13, 17));
    cFaderImages_ZOOM->setSliderRange(QRect(7, 0, 163, 17));

    // Columns H, M, S, F; rows start, transit, end.
    StartH = makeVrblTimeField(this, "StartH", 687, 101);
    TransitH = makeVrblTimeField(this, "TransitH", 687, 159);
    EndH = makeVrblTimeField(this, "EndH", 687, 217);
    EndM = makeVrblTimeField(this, "EndM", 717, 217);
    TransitM = makeVrblTimeField(this, "TransitM", 717, 159);
    StartM = makeVrblTimeField(this, "StartM", 717, 101);
    StartS = makeVrblTimeField(this, "StartS", 747, 101);
    TransitS = makeVrblTimeField(this, "TransitS", 747, 159);
    EndS = makeVrblTimeField(this, "EndS", 747, 217);
    EndF = makeVrblTimeField(this, "EndF", 777, 217);
    TransitF = makeVrblTimeField(this, "TransitF", 777, 159);
    StartF = makeVrblTimeField(this, "StartF", 777, 101);

    languageChange();
    setDesignSize(QSize(828, 334));

    // One list for each time, since a change of any of its four digits has to read all four again.
    const std::initializer_list<CEditDigit*> startRow{StartH, StartM, StartS, StartF};
    const std::initializer_list<CEditDigit*> transitRow{TransitH, TransitM, TransitS, TransitF};
    const std::initializer_list<CEditDigit*> endRow{EndH, EndM, EndS, EndF};
    connect(cComboBoxImages_SpeedUnit, &CComboBoxImages::changed, this, &Vorbeil::comboChanged);
    for (CEditDigit* field : startRow)
        connect(field, &CEditSlider::valueChanged, this, &Vorbeil::updateStartTimeOrTrigger);
    for (CEditDigit* field : transitRow)
        connect(field, &CEditSlider::valueChanged, this, &Vorbeil::updateTransitTime);
    for (CEditDigit* field : endRow)
        connect(field, &CEditSlider::valueChanged, this, &Vorbeil::updateEndTime);
    // The trigger goes to the same slot as the start digits, because its flag is stored in the
    // same value as the start time.
    connect(TCTrig, &CToolButtonBase::stateChanged, this, &Vorbeil::updateStartTimeOrTrigger);
    connect(TimeCodeButtonStart, &QAbstractButton::clicked, this, &Vorbeil::captureStartTime);
    connect(TimeCodeButtonTransit, &QAbstractButton::clicked, this, &Vorbeil::captureTransitTime);
    connect(TimeCodeButtonEnd, &QAbstractButton::clicked, this, &Vorbeil::captureEndTime);
    // Zoom runs both ways: the fader sets the field, and the field moves the fader through
    // setZoomSlider when it changes the zoom itself.
    connect(cFaderImages_ZOOM, &CSlider::valueChanged, cVorbeilField1, qOverload<int>(&CVorbeilField::setZoom));
    connect(cFaderImages_AIR_ABSORPTION, &CSlider::valueChanged, cVorbeilField1, &CVorbeilField::setAirAbsorption);
    connect(cVorbeilField1, &CVorbeilField::setZoomSlider, cFaderImages_ZOOM, &CSlider::setValue);
    connect(FITButton, &QAbstractButton::clicked, cVorbeilField1, &CVorbeilField::zoomFitAct);
    for (CEditDigit* field : startRow)
        connect(field, &CEditSlider::reset2Defaults, this, &Vorbeil::reset2DefaultsStartTime);
    for (CEditDigit* field : transitRow)
        connect(field, &CEditSlider::reset2Defaults, this, &Vorbeil::reset2DefaultsTransitTime);
    for (CEditDigit* field : endRow)
        connect(field, &CEditSlider::reset2Defaults, this, &Vorbeil::reset2DefaultsEndTime);

    init();
}

// Defined here, where CVRBLMemProxy is a complete type, as the unique_ptr that owns it requires.
Vorbeil::~Vorbeil() = default;

void Vorbeil::languageChange()
{
    setWindowTitle(tr("Vorbeil"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             SurroundLink, TCTrig, PlaybackModeOnce, PlaybackModeGoRev, VorbeilButton, AutoMuteButton, FITButton, RTZ,
             Play, Stop, TimeCodeButtonStart, TimeCodeButtonTransit, TimeCodeButtonEnd})
        button->setText(QString());
    PlaybackModeGroup->setTitle(QString());
    AutoStartGroup->setTitle(QString());

    // Controls with the same number show the same parameter: the SPEED field and its fader both
    // use 1, the three transport buttons 9. The zoom fader is missing because it changes the view
    // only, and the time digits because one digit is just part of a value; m_proxy writes those.
    const std::pair<QObject*, int> bound[] = {
        {SurroundLink, 15},          {DivFDial, 13},        {DivRDial, 14},
        {DivFEdit, 13},              {DivREdit, 14},        {PlaybackModeOnce, 11},
        {PlaybackModeGoRev, 11},     {VorbeilButton, 2},    {AutoMuteButton, 10},
        {DISTANCE, 4},               {AIRABSORPTION, 3},    {SPEED, 1},
        {FADETIME, 12},              {RTZ, 9},              {Play, 9},
        {Stop, 9},                   {cFaderImages_SPEED, 1}, {cFaderImages_FADE_TIME, 12},
        {cFaderImages_AIR_ABSORPTION, 3}, {cFaderImages_DISTANCE, 4},
    };
    for (const auto& [widget, n] : bound)
        widget->setProperty("namedAddress", vrblParam(n));
    // The start digits refer to all three pairs, 17 to 22, because moving the start takes transit
    // and end along. Transit and end refer to their own pair only.
    const QString startRefers = vrblReferList({17, 18, 19, 20, 21, 22});
    const QString transitRefers = vrblReferList({19, 20});
    const QString endRefers = vrblReferList({21, 22});
    TCTrig->setReferNamedAddressList(vrblReferList({17, 18}));
    TimeCodeButtonStart->setReferNamedAddressList(startRefers);
    TimeCodeButtonTransit->setReferNamedAddressList(transitRefers);
    TimeCodeButtonEnd->setReferNamedAddressList(endRefers);
    for (CEditDigit* field : {StartH, StartM, StartS, StartF})
        field->setReferNamedAddressList(startRefers);
    for (CEditDigit* field : {TransitH, TransitM, TransitS, TransitF})
        field->setReferNamedAddressList(transitRefers);
    for (CEditDigit* field : {EndH, EndM, EndS, EndF})
        field->setReferNamedAddressList(endRefers);

    DivFDial->setImageList(QStringLiteral("zpnd_knb_dif.png"));
    DivFDial->setPathPrefix(QStringLiteral("images/"));
    DivRDial->setImageList(QStringLiteral("zpnd_knb_dvr.png"));
    DivRDial->setPathPrefix(QStringLiteral("images/"));

    const std::pair<CEditSlider*, const char*> formats[] = {
        {DivFEdit, "%1.0f"}, {DivREdit, "%1.0f"}, {DISTANCE, "%1.0f"},
        {AIRABSORPTION, "%1.0f"}, {SPEED, "%1.0f"}, {FADETIME, "%1.1f"},
    };
    for (const auto& [edit, format] : formats) {
        edit->setValueLabel(QString());
        edit->setFormatLabel(QLatin1String(format));
    }
}

// The start-up steps run first. The speed converters are set here because the field needs one pair
// before the unit box is first changed.
void Vorbeil::init()
{
    runStartUpSteps(kAddOnWindowFlags);
    SPEED->setValueToTextFunc(&vorbeilSpeedToText);
    SPEED->setTextToValueFunc(&vorbeilTextToSpeed);
    // The pitch switch stands on its own lit frame, so its corners never show the form's picture.
    const QPixmap strip = VorbeilButton->image();
    const int w = VorbeilButton->width();
    const int h = VorbeilButton->height();
    // The strip holds its states one below the other, so the third begins at twice the button's
    // height: with a height of 20, rows 40 to 59 are copied. If the picture failed to load, the
    // ground is left alone.
    if (!strip.isNull())
        setPaletteBackgroundPixmap(VorbeilButton, strip.copy(0, 2 * h, w, h));
}

// Connects the form to the console. Each value is applied once by hand and then watched, because a
// notifier is there for later changes and the form has to be right from the start. Cells of the
// console setup are watched with 0, effect parameters with the id of the selected unit.
void Vorbeil::hookUp(TMemAPIBasic& api)
{
    // Has to come first: the frame rate and the three times are read through m_proxy by the calls
    // below.
    m_proxy->attachToSelectedUnit(&api);
    m_busy = false;
    const int unit = effectUnitId();

    // Shows zero until the clock reports its first time.
    currentTimeChanged(0);
    new CCurrentTime(&api, this, SLOT(currentTimeChanged(int)));

    automationChanged();
    createNotifier(&api, this, QStringLiteral("00kSetupTimeReference/kTimeReference"), 0, SLOT(automationChanged()));
    connect(&api, &TMemAPIBasic::onlineStateChanged, this, &Vorbeil::automationChanged);

    timeRefFramesChanged();
    createNotifier(&api, this, QStringLiteral("00kSetupTimeReference/kTimeRefFrames"), 0, SLOT(timeRefFramesChanged()));

    // Each time is stored in two parameters, so both have to be watched; either one leads to a
    // fresh read of the whole value.
    for (int n : {17, 18})
        createNotifier(&api, this, vrblParam(n), unit, SLOT(startTimeOrTriggerChanged()));
    for (int n : {19, 20})
        createNotifier(&api, this, vrblParam(n), unit, SLOT(transitTimeChanged()));
    for (int n : {21, 22})
        createNotifier(&api, this, vrblParam(n), unit, SLOT(endTimeChanged()));

    surroundModeChanged();
    watchSurroundMode(api, this, SLOT(surroundModeChanged()));

    callPitchGraph();
    createNotifier(&api, this, vrblParam(2), unit, SLOT(callPitchGraph()));
    callSetSpeed();
    createNotifier(&api, this, vrblParam(1), unit, SLOT(callSetSpeed()));
    // Fits the view once on attaching. Later parameter changes redraw the field at the zoom the
    // user has chosen.
    cVorbeilField1->zoomFitAct();
    callVorbeilField();
    for (int n : {5, 6, 7, 8, 27, 28})
        createNotifier(&api, this, vrblParam(n), unit, SLOT(callVorbeilField()));
    // A second watch on the frame rate: the one above renews the digits, this one the field and
    // the graph.
    createNotifier(&api, this, QStringLiteral("00kSetupTimeReference/kTimeRefFrames"), 0, SLOT(callVorbeilField()));
}

// Changes only how SPEED is shown and typed; the effect's parameter is not written here.
void Vorbeil::comboChanged()
{
    const int item = cComboBoxImages_SpeedUnit->currentItem();
    // The item is used as an index into kSpeedUnitForms, so anything outside the known units, such
    // as no selection, must stop here.
    if (item < kKmh || item > kMph)
        return;
    const TSpeedUnitForm& form = kSpeedUnitForms[item];
    SPEED->setDisplay(form.display);
    SPEED->setValueToTextFunc(form.toText);
    SPEED->setTextToValueFunc(form.toValue);
    SPEED->setMaxLength(form.maxLength);
}

// Keeps the fields of the running clock besides showing them, since the capture keys take the time
// from these members.
void Vorbeil::currentTimeChanged(int packed)
{
    const TimeFields now = splitClock(packed);
    m_currentHour = now.hours;
    m_currentMinute = now.minutes;
    m_currentSecond = now.seconds;
    m_currentFrame = now.frames;
    CurrentH->setValue(m_currentHour);
    CurrentM->setValue(m_currentMinute);
    CurrentS->setValue(m_currentSecond);
    CurrentF->setValue(m_currentFrame);
}

// Read anew on each call, so a changed frame rate counts in the next conversion without any cached
// value to renew.
int Vorbeil::fps() { return framesPerSecond(m_proxy->timeRefFrames()); }

// Start time without the trigger flag. Calculations need this one, as the flag would count as a
// huge time.
int Vorbeil::storedStart() { return m_proxy->startTime() & kTimeMask; }

// The time as the digits show it, not as it is stored. The two differ while an edit is still
// waiting to be limited and written.
int64_t Vorbeil::startDigits()
{
    return fieldsToTime({StartH->value(), StartM->value(), StartS->value(), StartF->value()}, fps());
}

int64_t Vorbeil::transitDigits()
{
    return fieldsToTime({TransitH->value(), TransitM->value(), TransitS->value(), TransitF->value()}, fps());
}

int64_t Vorbeil::endDigits() { return fieldsToTime({EndH->value(), EndM->value(), EndS->value(), EndF->value()}, fps()); }

int64_t Vorbeil::currentTimeUnits()
{
    return fieldsToTime({m_currentHour, m_currentMinute, m_currentSecond, m_currentFrame}, fps());
}

// Call it with m_busy set. Each setValue can set off the update slot of its row, which would read
// half-changed digits: going from 00:59 to 01:00, they read 01:59 once the hour is set.
void Vorbeil::showTime(CEditDigit* h, CEditDigit* m, CEditDigit* s, CEditDigit* f, int time)
{
    const TimeFields fields = timeToFields(time, fps());
    h->setValue(fields.hours);
    m->setValue(fields.minutes);
    s->setValue(fields.seconds);
    f->setValue(fields.frames);
}

// The field takes over the times before the pitch is calculated; the other redraw slots keep this
// order too.
void Vorbeil::recompute()
{
    cVorbeilField1->setTimeCode();
    PitchGraph->calculatePitch();
}

// Splits the stored value into the trigger button and the start digits. The button is set under
// m_busy as well, because its change would otherwise write the start back.
void Vorbeil::startTimeOrTriggerChanged()
{
    if (!memoryApi() || m_busy)
        return;
    UpdatingScope busy(m_busy);
    const int value = m_proxy->startTime();
    TCTrig->setOn((value & kTriggerFlag) != 0);
    showTime(StartH, StartM, StartS, StartF, value & kTimeMask);
}

// Shows the stored transit, and redraws only while the end lies less than kRunLength after the
// start.
void Vorbeil::transitTimeChanged()
{
    if (!memoryApi() || m_busy)
        return;
    UpdatingScope busy(m_busy);
    const int transit = m_proxy->transitTime();
    showTime(TransitH, TransitM, TransitS, TransitF, transit);
    if (int64_t{m_proxy->endTime()} - storedStart() < kRunLength)
        recompute();
}

// Shows the stored end and redraws while the run fits into kRunLength. The difference is taken in
// 64 bits, so it cannot overflow.
void Vorbeil::endTimeChanged()
{
    if (!memoryApi() || m_busy)
        return;
    UpdatingScope busy(m_busy);
    const int end = m_proxy->endTime();
    showTime(EndH, EndM, EndS, EndF, end);
    if (int64_t{end} - storedStart() <= kRunLength)
        recompute();
}

// Writes nothing: the stored times stay as they are, but the same time splits into other frame
// digits at another rate, so all three rows are shown again.
void Vorbeil::timeRefFramesChanged()
{
    startTimeOrTriggerChanged();
    transitTimeChanged();
    endTimeChanged();
}

// m_busy is set for the write only, so that a notification arriving in the middle of it is
// ignored. It is free again on return, which the caller needs in order to show the result with
// transitTimeChanged.
void Vorbeil::writeTransit(int64_t time)
{
    UpdatingScope busy(m_busy);
    m_proxy->setTransitTime(int(limited(time, 0, kLargestPairValue)));
}

void Vorbeil::writeEnd(int64_t time)
{
    UpdatingScope busy(m_busy);
    m_proxy->setEndTime(int(limited(time, 0, kLargestPairValue)));
}

// Moves the whole run: transit and end keep their distance from the start. newStart carries the
// trigger flag too. Moving the start from 6000 to 9000 takes a transit of 7200 to 10200 and an end
// of 12000 to 15000. If only the trigger changes, the shift is 0 and both are written back as they
// were.
void Vorbeil::moveStart(int newStart)
{
    // The old times must be read before the start is written, or the shift would come out as 0.
    const int64_t old = storedStart();
    const int64_t transit = m_proxy->transitTime();
    const int64_t end = m_proxy->endTime();
    {
        // The block ends the busy state before startTimeOrTriggerChanged, which would otherwise
        // return without showing the new start.
        UpdatingScope busy(m_busy);
        m_proxy->setStartTime(newStart);
    }
    startTimeOrTriggerChanged();
    // The flag is masked out of the new value, as storedStart did for the old one. A transit that
    // lay before the start can fall below zero when the start moves back, so it stops at 0.
    const int64_t shift = int64_t{newStart & kTimeMask} - old;
    writeTransit(std::max<int64_t>(0, transit + shift));
    writeEnd(std::max<int64_t>(0, end + shift));
    transitTimeChanged();
    endTimeChanged();
}

// Takes the start from the digits, limits it and joins the trigger flag to it. moveStart shows the
// stored value again, so a time typed too late jumps back to the limit on screen.
void Vorbeil::updateStartTimeOrTrigger()
{
    if (!memoryApi() || m_busy)
        return;
    const int time = int(limited(startDigits(), 0, latestStart(fps())));
    moveStart(time | (TCTrig->isOn() ? kTriggerFlag : 0));
}

// Takes the running clock as the start and keeps the trigger as the button shows it. The redraw is
// asked for outright, not left to the run length tests in the slots.
void Vorbeil::captureStartTime()
{
    if (!memoryApi() || m_busy)
        return;
    const int time = int(std::min(latestStart(fps()), currentTimeUnits()));
    moveStart(time | (TCTrig->isOn() ? kTriggerFlag : 0));
    recompute();
}

// The transit may lie before or after the start, but no further than kTransitReach. Near the
// beginning start - kTransitReach is negative, so the result is also kept at 0 or above.
void Vorbeil::updateTransitTime()
{
    if (!memoryApi() || m_busy)
        return;
    const int64_t start = startDigits();
    const int64_t time = std::min(start + kTransitReach, std::max(start - kTransitReach, transitDigits()));
    writeTransit(std::max<int64_t>(time, 0));
    transitTimeChanged();
}

// As updateTransitTime, but from the running clock. The floor at 0 is left to writeTransit.
void Vorbeil::captureTransitTime()
{
    if (!memoryApi() || m_busy)
        return;
    const int64_t start = startDigits();
    writeTransit(std::min(start + kTransitReach, std::max(start - kTransitReach, currentTimeUnits())));
    transitTimeChanged();
    recompute();
}

// Keeps the end from going before the start, past latestEnd or beyond the longest run. With a
// start of 1000, digits that give 400 are stored as 1000.
void Vorbeil::updateEndTime()
{
    if (!memoryApi() || m_busy)
        return;
    const int f = fps();
    const int64_t start = startDigits();
    // Read from the inside out: first the latest end, then the start as lower limit, then the run
    // length. Taking one frame off keeps the run shorter than kRunLength, so the test in
    // transitTimeChanged still holds for the longest run.
    const int64_t time =
        std::min(start + kRunLength - unitsPerFrame(f), std::max(start, std::min(latestEnd(f), endDigits())));
    writeEnd(std::max<int64_t>(time, 0));
    endTimeChanged();
}

// The limits of updateEndTime applied to the running clock, followed by a redraw in any case.
void Vorbeil::captureEndTime()
{
    if (!memoryApi() || m_busy)
        return;
    const int f = fps();
    const int64_t start = startDigits();
    writeEnd(std::min(start + kRunLength - unitsPerFrame(f), std::max(start, std::min(latestEnd(f), currentTimeUnits()))));
    endTimeChanged();
    recompute();
}

// Passing only the flag sets the time to 0 and keeps the trigger. Transit and end move along:
// 6000, 7200 and 12000 become 0, 1200 and 6000.
void Vorbeil::reset2DefaultsStartTime()
{
    if (!memoryApi() || m_busy)
        return;
    moveStart(m_proxy->startTime() & kTriggerFlag);
    recompute();
}

// The default counts from the stored start, not from zero, so it follows wherever the start has
// been moved.
void Vorbeil::reset2DefaultsTransitTime()
{
    if (!memoryApi() || m_busy)
        return;
    writeTransit(int64_t{storedStart()} + kTransitDefaultAfterStart);
    transitTimeChanged();
    recompute();
}

void Vorbeil::reset2DefaultsEndTime()
{
    if (!memoryApi() || m_busy)
        return;
    writeEnd(int64_t{storedStart()} + kEndDefaultAfterStart);
    endTimeChanged();
    recompute();
}

// The link button and the two rear divergence controls are the ones handed over as depending on
// the surround mode.
void Vorbeil::surroundModeChanged()
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    applySixOneControls(sceneSurroundMode(*api), SurroundPanel, {SurroundLink, DivRDial, DivREdit});
}

// Switches the three capture keys on or off. It runs on attaching, when the time reference changes
// and when the connection goes on or off line, because availability depends on all of these.
void Vorbeil::automationChanged()
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    const bool available = captureAvailable(api->isOnline(), api->isConsolePresent(), m_proxy->timeReference());
    struct TCaptureKey
    {
        COnOffButtonImages* key;
        const char* picture;
        const char* unusable;
    };
    const TCaptureKey keys[] = {
        {TimeCodeButtonStart, "vrbl_psw_tcs.png", "vrbl_psw_tcs_dis.png"},
        {TimeCodeButtonTransit, "vrbl_psw_tc2.png", "vrbl_psw_tc2_dis.png"},
        {TimeCodeButtonEnd, "vrbl_psw_tce.png", "vrbl_psw_tce_dis.png"},
    };
    for (const TCaptureKey& capture : keys) {
        // The usable pictures hold two frames and the disabled ones a single frame, so picture and
        // frame count have to change together. The constructor starts with the usable form.
        if (available) {
            capture.key->setnSubImages(2);
            capture.key->setImage(loadPixmap(QLatin1String(capture.picture), kVorbeilFolder));
            capture.key->setEnabled(true);
        } else {
            capture.key->setEnabled(false);
            capture.key->setImage(loadPixmap(QLatin1String(capture.unusable), kVorbeilFolder));
            capture.key->setnSubImages(1);
        }
    }
}

void Vorbeil::callPitchGraph() { PitchGraph->calculatePitch(); }

// For the parameters that shape the path and for the frame rate: the field is calculated anew
// before the pitch graph.
void Vorbeil::callVorbeilField()
{
    cVorbeilField1->recalculate();
    PitchGraph->calculatePitch();
}

// A new speed needs the field's points first, then its speed and last the pitch graph.
void Vorbeil::callSetSpeed()
{
    cVorbeilField1->calcPoints();
    cVorbeilField1->setSpeed();
    PitchGraph->calculatePitch();
}
