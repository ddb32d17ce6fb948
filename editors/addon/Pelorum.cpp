/*
 * Builds an effect editor window and keeps its controls and the effect's memory cells in step.
 * Controls that show one cell directly are bound by address, while positions, the start time and
 * the key and end offsets pass through slots that pack and unpack them. A cell change reaches a
 * "Changed" slot that fills the fields, and an edit reaches an "update" or "capture" slot that
 * writes the cell. The shared updating flag stops one direction from setting off the other. Since
 * the offsets count from the start time, a refresh runs on from the start through key 1 and key 2
 * to the end.
 */
#include "editors/addon/Pelorum.h"

#include "editors/addon/AddOnValueFormat.h"
#include "editors/addon/EffectTimeCode.h"
#include "editors/addon/PelorumValueFormat.h"
#include "editors/addon/SurroundFormParts.h"
#include "editors/addon/SurroundSixOne.h"
#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/link/CCurrentTime.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CButtonGroup.h"
#include "widgets/composite/CSurroundPanel.h"
#include "widgets/controls/CDialHighPrecision.h"
#include "widgets/controls/CEditDigit.h"
#include "widgets/controls/CEditPan.h"
#include "widgets/controls/CEditSlider.h"
#include "widgets/controls/CFaderImages.h"
#include "widgets/controls/COnOffButtonImages.h"
#include "widgets/controls/CRadioButtonImages.h"
#include "widgets/controls/CShowDigit.h"
#include "widgets/graphics/roomplan/CPelorumPositionView.h"
#include "widgets/graphics/roomplan/CPositionMarkButton.h"
#include "widgets/graphics/roomplan/CWallCharacterGraph.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QFrame>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <utility>

using namespace EffectTimeCode;

namespace {

// A position cell holds left-right * 127 + front-rear, so the front-rear part must stay within 0
// to 126 or it would spill into the left-right part. For example 63 and 96 pack to 63 * 127 + 96 =
// 8097, and 8097 / 127 gives back 63 with remainder 96.
constexpr int kLrScale = 127;

// The cells, by effect parameter number.
constexpr int plrmCell(int n) { return EffectParam::kEffectParam1 + n - 1; }
constexpr int kAutomationCell = plrmCell(19);
constexpr int kEndCell = plrmCell(21);
constexpr int kKey1Cell = plrmCell(22);
constexpr int kKey2Cell = plrmCell(23);
// The start time is spread over two cells, and the high one also carries the trigger state, so
// neither cell can be written on its own from a time alone.
constexpr int kStartHighCell = plrmCell(28);
constexpr int kStartLowCell = plrmCell(29);
// Indexed by the Position value, so the order here must stay start, key 1, key 2.
constexpr int kPositionCells[] = {plrmCell(30), plrmCell(31), plrmCell(32)};

// Takes the same one-based number as plrmCell, so plrmParam(30) names the cell that plrmCell(30)
// reads. The two must be changed together when a parameter moves.
QString plrmParam(int n) { return QStringLiteral("FEkEffect/kEffectParam%1").arg(n); }
// Joins several addresses with semicolons: {28, 29} becomes
// "FEkEffect/kEffectParam28;FEkEffect/kEffectParam29".
QString plrmReferList(std::initializer_list<int> params)
{
    QStringList list;
    for (int n : params)
        list << plrmParam(n);
    return list.join(QLatin1Char(';'));
}

// Takes the base type because the pan fields are CEditSliders too, which lets both kinds share one
// look.
void applyPlrmFieldScheme(CEditSlider* edit, const QRect& display)
{
    edit->setDisplay(display);
    applySurroundFieldColours(edit);
}

// The buttons of one group are later bound to the same parameter in languageChange and differ by
// onValue, so two buttons in a group must not share a value. The frame count has to match the
// number of pictures in the strip.
CRadioButtonImages* makePlrmRadio(QWidget* parent, const char* name, const QRect& area, const char* picture,
                                  int onValue, int frames = 3)
{
    auto* button = new CRadioButtonImages(parent, name);
    button->setGeometry(area);
    button->setnSubImages(frames);
    button->setImage(loadPixmap(QLatin1String(picture)));
    button->setOnValue(onValue);
    return button;
}

// With toggle set the key latches on and off; the capture keys pass false, as they act on a click
// and hold no state.
COnOffButtonImages* makePlrmKey(QWidget* parent, const char* name, const QRect& area, const char* picture,
                                bool toggle, int frames = 3)
{
    auto* button = new COnOffButtonImages(parent, name);
    button->setGeometry(area);
    button->setToggleButton(toggle);
    button->setnSubImages(frames);
    button->setImage(loadPixmap(QLatin1String(picture)));
    return button;
}

// The lower limit is 0 for each field made here, because the range is that of the raw cell.
// Callers that show negative or fractional numbers add an offset or a divisor afterwards.
CEditSlider* makePlrmEdit(QWidget* parent, const char* name, const QRect& area, int maximum, int maxLength,
                          const QRect& display = QRect(2, 2, 26, 9))
{
    auto* edit = new CEditSlider(parent, name);
    edit->setGeometry(area);
    edit->setMinValue(0);
    edit->setMaxValue(maximum);
    edit->setMaxLength(maxLength);
    applyPlrmFieldScheme(edit, display);
    return edit;
}

// A degree field: cell 0 shows -180, 359 shows 179, and stepping runs round.
CEditSlider* makePlrmDegree(QWidget* parent, const char* name, const QRect& area)
{
    // The shown angle is the cell less 180, so cell 180 shows 0. The range stops at 359 because
    // 360 would show 180, the same direction as -180. Four characters leave room for the sign and
    // three digits.
    CEditSlider* edit = makePlrmEdit(parent, name, area, 359, 4);
    edit->setRangeDiv(1);
    edit->setRangeOffset(-180);
    edit->setRangeRepeat(true);
    return edit;
}

// No range is set here, so the widget's own applies. For the start and key fields it has to fit
// the packing by kLrScale.
CEditPan* makePlrmPan(QWidget* parent, const char* name, const QRect& area)
{
    auto* pan = new CEditPan(parent, name);
    pan->setGeometry(area);
    applyPlrmFieldScheme(pan, QRect(2, 2, 26, 9));
    pan->setCenterImage(loadPixmap(QStringLiteral("plrm_txt_cen.png")));
    return pan;
}

CDialHighPrecision* makePlrmKnob(QWidget* parent, const char* name, const QRect& area)
{
    auto* dial = new CDialHighPrecision(parent, name);
    dial->setGeometry(area);
    dial->setMinValue(0);
    dial->setMaxValue(100);
    dial->setImageLookup(true);
    // One picture for each value from 0 to 100, hence 101 and not 100. The image list itself is
    // given in languageChange.
    dial->setnSubImages(101);
    dial->setHighPrecision(true);
    return dial;
}

// The time block's columns: hours, minutes, seconds, frames; a difference row has no hours and
// its minutes a pixel further right.
constexpr int kColumnX[] = {750, 772, 795, 818};
constexpr int kColumnWidth[] = {19, 20, 20, 20};
constexpr int kDeltaMinutesX = 773;
// 773 + 19 ends at 792, the same right edge as the minutes column above it with 772 + 20.
constexpr int kDeltaMinutesWidth = 19;

// The leftmost field of a row is a pixel narrower, so its digits sit a pixel further left inside
// it. That lines the digits up down the block: minutes land on 772 + 5 = 777 in a time row and on
// 773 + 4 = 777 in a difference row, which is also where CurrentM is placed.
CEditDigit* makePlrmDigit(QWidget* parent, const char* name, const QRect& area, bool leftColumn)
{
    auto* digit = new CEditDigit(parent, name);
    digit->setGeometry(area);
    digit->setDigitImage(loadPixmap(QStringLiteral("plrm_txt_tcd.png")));
    digit->setDisplay(leftColumn ? QRect(4, 2, 11, 9) : QRect(5, 2, 11, 9));
    applySurroundEditColours(digit);
    return digit;
}

// Returns the fields as hours, minutes, seconds, frames. fieldsOf and showFields rely on that
// order, and so do the assignments in buildForm.
std::array<CEditDigit*, 4> makePlrmTimeRow(QWidget* parent, const char* stem, int y)
{
    static constexpr const char* kSuffix[] = {"H", "M", "S", "F"};
    std::array<CEditDigit*, 4> row{};
    for (int c = 0; c < 4; ++c) {
        // The stem and suffix make the object name, such as "StartH". The byte array must outlive
        // the constructor call that is handed its pointer.
        const QByteArray name = QByteArray(stem) + kSuffix[c];
        row[size_t(c)] = makePlrmDigit(parent, name.constData(), QRect(kColumnX[c], y, kColumnWidth[c], 12), c == 0);
    }
    return row;
}

std::array<CEditDigit*, 3> makePlrmDeltaRow(QWidget* parent, const char* stem, int y)
{
    static constexpr const char* kSuffix[] = {"DeltaM", "DeltaS", "DeltaF"};
    std::array<CEditDigit*, 3> row{};
    for (int c = 0; c < 3; ++c) {
        const QByteArray name = QByteArray(stem) + kSuffix[c];
        // Index c counts from minutes while the column tables count from hours, hence c + 1: c = 1
        // is seconds, at column 2 with x = 795. Minutes have their own position.
        const QRect area = c == 0 ? QRect(kDeltaMinutesX, y, kDeltaMinutesWidth, 12)
                                  : QRect(kColumnX[c + 1], y, kColumnWidth[c + 1], 12);
        row[size_t(c)] = makePlrmDigit(parent, name.constData(), area, c == 0);
    }
    return row;
}

TimeFields fieldsOf(const std::array<CEditDigit*, 4>& row)
{
    return {row[0]->value(), row[1]->value(), row[2]->value(), row[3]->value()};
}

// Setting a value can send valueChanged, which leads back to the update slots. Both callers
// therefore hold an UpdatingScope around this call; without it a half-filled row would be written
// to memory.
void showFields(const std::array<CEditDigit*, 4>& row, const TimeFields& f)
{
    row[0]->setValue(f.hours);
    row[1]->setValue(f.minutes);
    row[2]->setValue(f.seconds);
    row[3]->setValue(f.frames);
}

// A count computed in 64 bits, handed to the memory, which limits it to the cell's range.
int toCellValue(int64_t count)
{
    // Clamping has to come before the narrowing: a count of 3,000,000,000 becomes 2,147,483,647
    // here, where a bare cast would turn it negative.
    return int(std::clamp<int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Converts by number, so Offset and Offsets::Time must list key 1, key 2 and the end with the same
// values.
Offsets::Time offsetTime(int which) { return static_cast<Offsets::Time>(which); }

} // namespace

// The order matters: languageChange and connectForm use the widget pointers that buildForm fills
// in. The blink timer comes last, so MarkStore must not be switched before the constructor has
// finished, as its slot uses that timer.
Pelorum::Pelorum(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "Pelorum")
{
    buildForm();
    languageChange();
    setDesignSize(QSize(867, 387));
    connectForm();
    initTimerAndFormatters();
}

void Pelorum::buildForm()
{
    // The controls become children of this frame or of a group or panel on it, so Qt deletes them
    // with the window and the members are plain pointers. Coordinates inside a group or panel
    // count from its own corner.
    background = new QFrame(this);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(0, 0, 867, 387);
    setPaletteBackgroundPixmap(background, loadPixmap(QStringLiteral("plrm_bak_all.png")));
    // Lets a click on the bare background take the keyboard focus, which ends the focus of an edit
    // field.
    background->setFocusPolicy(Qt::ClickFocus);
    background->setFrameShape(QFrame::NoFrame);
    background->setFrameShadow(QFrame::Plain);
    QWidget* b = background;

    SourceDirectionCharacteristicsGroup = makeSurroundGroup(b, "SourceDirectionCharacteristicsGroup", {410, 160, 100, 30});
    SourceDirectionCharacteristicsNarrow = makePlrmRadio(SourceDirectionCharacteristicsGroup,
        "SourceDirectionCharacteristicsNarrow", {67, 2, 31, 18}, "plrm_psw_sdc_nar.png", 2);
    SourceDirectionCharacteristicsWide = makePlrmRadio(SourceDirectionCharacteristicsGroup,
        "SourceDirectionCharacteristicsWide", {35, 2, 31, 18}, "plrm_psw_sdc_wid.png", 1);
    SourceDirectionCharacteristicsOMNI = makePlrmRadio(SourceDirectionCharacteristicsGroup,
        "SourceDirectionCharacteristicsOMNI", {3, 2, 31, 18}, "plrm_psw_sdc_omn.png", 0);
    SourceDirectionModeGroup = makeSurroundGroup(b, "SourceDirectionModeGroup", {410, 130, 100, 30});
    SourceDirectionModeLis = makePlrmRadio(SourceDirectionModeGroup, "SourceDirectionModeLis", {67, 4, 31, 18},
                                           "plrm_psw_sdm_lis.png", 2);
    SourceDirectionModeForward = makePlrmRadio(SourceDirectionModeGroup, "SourceDirectionModeForward",
                                               {35, 4, 31, 18}, "plrm_psw_sdm_fwd.png", 1);
    SourceDirectionModeManual = makePlrmRadio(SourceDirectionModeGroup, "SourceDirectionModeManual", {3, 4, 31, 18},
                                              "plrm_psw_sdm_man.png", 0);
    // The capture keys start with one picture set here, but automationChanged replaces the
    // pictures and sets whether the keys are usable once the memory is connected.
    EndCapture = makePlrmKey(b, "EndCapture", {728, 284, 17, 17}, "plrm_psw_tce_mon.png", false, 2);
    Key2Capture = makePlrmKey(b, "Key2Capture", {728, 231, 17, 17}, "plrm_psw_tc2_mon.png", false, 2);
    Key1Capture = makePlrmKey(b, "Key1Capture", {728, 178, 17, 17}, "plrm_psw_tc1_mon.png", false, 2);
    StartCapture = makePlrmKey(b, "StartCapture", {728, 125, 17, 17}, "plrm_psw_tcs_mon.png", false, 2);
    LisDirectionModeGroup = makeSurroundGroup(b, "LisDirectionModeGroup", {410, 270, 100, 30});
    LisDirectionModeLis = makePlrmRadio(LisDirectionModeGroup, "LisDirectionModeLis", {67, 9, 31, 18},
                                        "plrm_psw_ldm_lis.png", 2);
    LisDirectionModeForward = makePlrmRadio(LisDirectionModeGroup, "LisDirectionModeForward", {35, 9, 31, 18},
                                            "plrm_psw_ldm_fwd.png", 1);
    LisDirectionModeManual = makePlrmRadio(LisDirectionModeGroup, "LisDirectionModeManual", {3, 9, 31, 18},
                                           "plrm_psw_ldm_man.png", 0);
    SurroundPanel = new CSurroundPanel2(b, "SurroundPanel");
    SurroundPanel->setGeometry(531, 247, 118, 125);
    SurroundPanel->setImage(loadPixmap(QStringLiteral("zpnd_bak_srr.png")));
    // These controls are children of the panel, so moving or hiding the panel takes them along.
    SurroundLink = makePlrmKey(SurroundPanel, "SurroundLink", {44, 30, 32, 18}, "plrm_psw_lnk.png", true);
    DivFDial = makePlrmKnob(SurroundPanel, "DivFDial", {21, 71, 23, 23});
    DivRDial = makePlrmKnob(SurroundPanel, "DivRDial", {74, 71, 23, 23});
    DivFEdit = makePlrmEdit(SurroundPanel, "DivFEdit", {19, 102, 26, 12}, 100, 3, QRect(2, 2, 20, 9));
    DivFEdit->setRangeDiv(1);
    DivREdit = makePlrmEdit(SurroundPanel, "DivREdit", {72, 102, 26, 12}, 100, 3, QRect(2, 2, 20, 9));
    DivREdit->setRangeDiv(1);
    SmoothButton = makePlrmKey(b, "SmoothButton", {676, 322, 31, 18}, "plrm_psw_smt.png", true);
    TCTrig = makePlrmKey(b, "TCTrig", {676, 351, 31, 18}, "plrm_psw_tct.png", true);
    PlaybackModeGroup = makeSurroundGroup(b, "PlaybackModeGroup", {740, 320, 110, 20});
    PlaybackModeGoRev = makePlrmRadio(PlaybackModeGroup, "PlaybackModeGoRev", {39, 2, 31, 18},
                                      "plrm_psw_pbm_fbk.png", 1);
    PlaybackModeLoop = makePlrmRadio(PlaybackModeGroup, "PlaybackModeLoop", {72, 2, 31, 18},
                                     "plrm_psw_pbm_lop.png", 2);
    PlaybackModeOnce = makePlrmRadio(PlaybackModeGroup, "PlaybackModeOnce", {7, 2, 31, 18},
                                     "plrm_psw_pbm_fwd.png", 0);
    // The on values do not follow the screen order here: from left to right RTZ is 2, Stop is 0
    // and Play is 1. The numbers are what the shared cell holds, so moving a key must not change
    // them.
    AutoStartGroup = makeSurroundGroup(b, "AutoStartGroup", {730, 340, 110, 30});
    RTZ = makePlrmRadio(AutoStartGroup, "RTZ", {4, 6, 31, 18}, "plrm_psw_rwd.png", 2, 2);
    Stop = makePlrmRadio(AutoStartGroup, "Stop", {36, 6, 31, 18}, "plrm_psw_stp.png", 0, 2);
    Play = makePlrmRadio(AutoStartGroup, "Play", {68, 6, 31, 18}, "plrm_psw_ply.png", 1);
    Play->setClickFixed(true);
    for (CRadioButtonImages* transport : {RTZ, Stop, Play})
        transport->setTrigger(CRadioButtonImages::buttonPush);
    // The values 0, 1 and 2 of these keys also index the picture suffixes in automationChanged:
    // source is 0, off is 1 and Lis is 2, again not the left to right order.
    AutomationAssignGroup = makeSurroundGroup(b, "AutomationAssignGroup", {740, 40, 110, 40});
    AutomationAssignLis = makePlrmRadio(AutomationAssignGroup, "AutomationAssignLis", {39, 10, 31, 18},
                                        "plrm_psw_aas_lis.png", 2);
    AutomationAssignOff = makePlrmRadio(AutomationAssignGroup, "AutomationAssignOff", {71, 10, 31, 18},
                                        "plrm_psw_aas_off.png", 1);
    AutomationAssignSource = makePlrmRadio(AutomationAssignGroup, "AutomationAssignSource", {7, 10, 31, 18},
                                           "plrm_psw_aas_src.png", 0);

    AirAbsorptionSlider = new CFaderImages(b, "AirAbsorptionSlider");
    AirAbsorptionSlider->setGeometry(347, 343, 174, 25);
    AirAbsorptionSlider->setMinValue(0);
    AirAbsorptionSlider->setMaxValue(100);
    AirAbsorptionSlider->setProperty("orientation", QVariant::fromValue(Qt::Horizontal));
    AirAbsorptionSlider->setThumbImage(loadPixmap(QStringLiteral("plrm_sld_aab.png")));
    AirAbsorptionSlider->setSliderRange(QRect(1, 0, 163, 17));
    // ScaleFader and ScaleEdit are bound to the same parameter, so both need the range 0 to 260.
    // AirAbsorptionSlider and AirAbsorptionEdit share 0 to 100 in the same way.
    ScaleFader = new CFaderImages(b, "ScaleFader");
    ScaleFader->setGeometry(359, 57, 31, 188);
    ScaleFader->setMinValue(0);
    ScaleFader->setMaxValue(260);
    ScaleFader->setThumbImage(loadPixmap(QStringLiteral("plrm_fdr_scl.png")));
    ScaleFader->setSlider(QRect(0, 0, 21, 14));
    ScaleFader->setSliderRange(QRect(0, 0, 21, 183));

    SourceLR = makePlrmPan(b, "SourceLR", {472, 65, 32, 12});
    SourceFR = makePlrmPan(b, "SourceFR", {472, 84, 32, 12});
    LisLR = makePlrmPan(b, "LisLR", {472, 209, 32, 12});
    LisFR = makePlrmPan(b, "LisFR", {472, 228, 32, 12});
    ScaleEdit = makePlrmEdit(b, "ScaleEdit", {353, 247, 32, 12}, 260, 4);
    ScaleEdit->setRangeDiv(10);
    ScaleEdit->setRangeOffset(40);
    // Gets no divisor or offset, since its text comes from the formatter installed in
    // initTimerAndFormatters. LPF below works likewise.
    AspectEdit = makePlrmEdit(b, "AspectEdit", {353, 281, 32, 12}, 60, 5);
    SourceDeg = makePlrmDegree(b, "SourceDeg", {472, 103, 32, 12});
    LisDeg = makePlrmDegree(b, "LisDeg", {472, 247, 32, 12});
    AirAbsorptionEdit = makePlrmEdit(b, "AirAbsorptionEdit", {472, 315, 32, 12}, 100, 3);
    AirAbsorptionEdit->setRangeDiv(1);
    REF = makePlrmEdit(b, "REF", {605, 190, 32, 12}, 100, 3);
    REF->setRangeDiv(1);
    LPF = makePlrmEdit(b, "LPF", {605, 209, 32, 12}, 101, 5);
    StartDeg = makePlrmDegree(b, "StartDeg", {682, 126, 32, 12});
    WallCharacterGraph = new CWallCharacterGraph(b, "WallCharacterGraph");
    WallCharacterGraph->setGeometry(532, 63, 116, 114);
    PelorumPositionView = new CPelorumPositionView(b, "PelorumPositionView");
    PelorumPositionView->setGeometry(0, 0, 321, 323);
    DelayButton = makePlrmKey(b, "DelayButton", {532, 208, 31, 18}, "plrm_psw_dly.png", true);

    // Marks are numbered from 1 in names and pictures but from 0 in the array. Each button is 25
    // wide on a step of 27, so there is a 2 pixel gap and the tenth starts at 55 + 27 * 9 = 298.
    for (int n = 1; n <= int(marks.size()); ++n) {
        auto* mark = new CPositionMarkButton(b, QByteArray("Mark").append(QByteArray::number(n)).constData());
        mark->setGeometry(55 + 27 * (n - 1), 340, 25, 25);
        mark->setnSubImages(CPositionMarkButton::kFrames);
        // Marks 1 to 9 have a numbered picture; the tenth uses the one ending in x.
        const QString picture = n < 10 ? QStringLiteral("plrm_psw_mk%1.png").arg(n) : QStringLiteral("plrm_psw_mkx.png");
        mark->setImage(loadPixmap(picture));
        marks[size_t(n - 1)] = mark;
    }
    // Gives the named members the same pointers as the array. The number of names must equal the
    // array's size, otherwise the assignment does not compile.
    std::tie(Mark1, Mark2, Mark3, Mark4, Mark5, Mark6, Mark7, Mark8, Mark9, Mark10) =
        std::tuple_cat(marks);
    // Latches: while it is on, a click on a mark stores instead of showing, see markToggled.
    MarkStore = makePlrmKey(b, "MarkStore", {11, 343, 41, 18}, "plrm_psw_sto.png", true);

    Key2FR = makePlrmPan(b, "Key2FR", {682, 232, 32, 12});
    Key2LR = makePlrmPan(b, "Key2LR", {682, 213, 32, 12});
    Key1FR = makePlrmPan(b, "Key1FR", {682, 179, 32, 12});
    Key1LR = makePlrmPan(b, "Key1LR", {682, 160, 32, 12});
    StartFR = makePlrmPan(b, "StartFR", {682, 107, 32, 12});
    StartLR = makePlrmPan(b, "StartLR", {682, 88, 32, 12});

    static constexpr int kCurrentX[] = {754, 777, 800, 823};
    static constexpr const char* kCurrentNames[] = {"CurrentH", "CurrentM", "CurrentS", "CurrentF"};
    CShowDigit* current[4] = {};
    for (int c = 0; c < 4; ++c) {
        current[c] = new CShowDigit(b, kCurrentNames[c]);
        // The digits are placed directly, with no field around them, so these x values are those
        // of the digits in the rows below: 754 is 750 + 4 and 777 is 772 + 5.
        current[c]->setGeometry(kCurrentX[c], 27, 11, 9);
        current[c]->setDigitImage(loadPixmap(QStringLiteral("plrm_txt_tcd.png")));
    }
    CurrentH = current[0];
    CurrentM = current[1];
    CurrentS = current[2];
    CurrentF = current[3];

    // The four time rows repeat every 53 pixels (126, 179, 232, 285), and each difference row lies
    // 19 pixels above its time row. The capture keys sit one pixel higher than the time rows, so a
    // move has to shift them as well.
    const auto start = makePlrmTimeRow(b, "Start", 126);
    StartH = start[0], StartM = start[1], StartS = start[2], StartF = start[3];
    const auto key1Delta = makePlrmDeltaRow(b, "Key1", 160);
    Key1DeltaM = key1Delta[0], Key1DeltaS = key1Delta[1], Key1DeltaF = key1Delta[2];
    const auto key1 = makePlrmTimeRow(b, "Key1", 179);
    Key1H = key1[0], Key1M = key1[1], Key1S = key1[2], Key1F = key1[3];
    const auto key2Delta = makePlrmDeltaRow(b, "Key2", 213);
    Key2DeltaM = key2Delta[0], Key2DeltaS = key2Delta[1], Key2DeltaF = key2Delta[2];
    const auto key2 = makePlrmTimeRow(b, "Key2", 232);
    Key2H = key2[0], Key2M = key2[1], Key2S = key2[2], Key2F = key2[3];
    const auto endDelta = makePlrmDeltaRow(b, "End", 266);
    EndDeltaM = endDelta[0], EndDeltaS = endDelta[1], EndDeltaF = endDelta[2];
    const auto end = makePlrmTimeRow(b, "End", 285);
    EndH = end[0], EndM = end[1], EndS = end[2], EndF = end[3];
}

void Pelorum::connectForm()
{
    // The left-right and front-rear fields of one point share a slot because they share a cell: a
    // change to either writes both.
    connect(StartLR, &CEditSlider::valueChanged, this, &Pelorum::updateStartPosition);
    connect(StartFR, &CEditSlider::valueChanged, this, &Pelorum::updateStartPosition);
    connect(Key1LR, &CEditSlider::valueChanged, this, &Pelorum::updateKey1Position);
    connect(Key1FR, &CEditSlider::valueChanged, this, &Pelorum::updateKey1Position);
    connect(Key2LR, &CEditSlider::valueChanged, this, &Pelorum::updateKey2Position);
    connect(Key2FR, &CEditSlider::valueChanged, this, &Pelorum::updateKey2Position);
    // Resets are separate for the two fields, so restoring one half of a position keeps the other.
    connect(StartLR, &CEditSlider::reset2Defaults, this, &Pelorum::reset2DefaultsStartLR);
    connect(StartFR, &CEditSlider::reset2Defaults, this, &Pelorum::reset2DefaultsStartFR);
    connect(Key1LR, &CEditSlider::reset2Defaults, this, &Pelorum::reset2DefaultsKey1LR);
    connect(Key1FR, &CEditSlider::reset2Defaults, this, &Pelorum::reset2DefaultsKey1FR);
    connect(Key2LR, &CEditSlider::reset2Defaults, this, &Pelorum::reset2DefaultsKey2LR);
    connect(Key2FR, &CEditSlider::reset2Defaults, this, &Pelorum::reset2DefaultsKey2FR);

    connect(StartCapture, &QAbstractButton::clicked, this, &Pelorum::captureStartTime);
    // The four fields and, further down, TCTrig go to one slot, since the time and the trigger are
    // stored together and have to be written together.
    for (CEditDigit* field : {StartH, StartM, StartS, StartF})
        connect(field, &CEditSlider::valueChanged, this, &Pelorum::updateStartTimeOrTrigger);
    for (CEditDigit* field : {StartH, StartM, StartS, StartF})
        connect(field, &CEditSlider::reset2Defaults, this, &Pelorum::reset2DefaultsStartTime);

    // One entry per offset, so that key 1, key 2 and the end are wired by the same loop and cannot
    // drift apart.
    struct OffsetSlots
    {
        COnOffButtonImages* capture;
        void (Pelorum::*captureSlot)();
        void (Pelorum::*updateSlot)();
        void (Pelorum::*updateDeltaSlot)();
        void (Pelorum::*resetSlot)();
        Offset which;
    };
    const OffsetSlots offsets[] = {
        {Key1Capture, &Pelorum::captureKey1Time, &Pelorum::updateKey1Time, &Pelorum::updateKey1DeltaTime,
         &Pelorum::reset2DefaultsKey1Time, Offset::Key1},
        {Key2Capture, &Pelorum::captureKey2Time, &Pelorum::updateKey2Time, &Pelorum::updateKey2DeltaTime,
         &Pelorum::reset2DefaultsKey2Time, Offset::Key2},
        {EndCapture, &Pelorum::captureEndTime, &Pelorum::updateEndTime, &Pelorum::updateEndDeltaTime,
         &Pelorum::reset2DefaultsEndTime, Offset::End},
    };
    for (const OffsetSlots& o : offsets) {
        // row() hands back the digit pointers as they are now, so this must run after buildForm
        // has set them.
        const OffsetRow fields = row(o.which);
        connect(o.capture, &QAbstractButton::clicked, this, o.captureSlot);
        for (CEditDigit* field : fields.absolute)
            connect(field, &CEditSlider::valueChanged, this, o.updateSlot);
        for (CEditDigit* field : fields.delta)
            connect(field, &CEditSlider::valueChanged, this, o.updateDeltaSlot);
        for (CEditDigit* field : fields.absolute)
            connect(field, &CEditSlider::reset2Defaults, this, o.resetSlot);
        // The absolute and the difference row are two views of one cell, so a reset from either
        // goes to the same slot and restores the whole offset, not the single digit.
        for (CEditDigit* field : fields.delta)
            connect(field, &CEditSlider::reset2Defaults, this, o.resetSlot);
    }

    // Follows the state and not the click, so a setOn from code reaches the slot too. That is why
    // startTimeOrTriggerChanged raises updating before it sets the key.
    connect(TCTrig, &CToolButtonBase::stateChanged, this, &Pelorum::updateStartTimeOrTrigger);
    connect(MarkStore, &QAbstractButton::toggled, this, &Pelorum::markBlinking);
    using MarkSlot = void (Pelorum::*)(bool);
    // The position in this table is the mark's index in the array, with the toggled slot first and
    // the entered slot second. A pair in the wrong place would make one button act on another
    // mark.
    static constexpr std::array<std::pair<MarkSlot, MarkSlot>, 10> kMarkSlots = {{
        {&Pelorum::mark1Toggled, &Pelorum::mark1Entered},
        {&Pelorum::mark2Toggled, &Pelorum::mark2Entered},
        {&Pelorum::mark3Toggled, &Pelorum::mark3Entered},
        {&Pelorum::mark4Toggled, &Pelorum::mark4Entered},
        {&Pelorum::mark5Toggled, &Pelorum::mark5Entered},
        {&Pelorum::mark6Toggled, &Pelorum::mark6Entered},
        {&Pelorum::mark7Toggled, &Pelorum::mark7Entered},
        {&Pelorum::mark8Toggled, &Pelorum::mark8Entered},
        {&Pelorum::mark9Toggled, &Pelorum::mark9Entered},
        {&Pelorum::mark10Toggled, &Pelorum::mark10Entered},
    }};
    // Breaks the build when a mark is added without its slots; the loop below indexes both arrays
    // with one counter.
    static_assert(kMarkSlots.size() == std::tuple_size_v<decltype(marks)>);
    for (size_t i = 0; i < marks.size(); ++i) {
        connect(marks[i], &QAbstractButton::toggled, this, kMarkSlots[i].first);
        connect(marks[i], &CPositionMarkButton::mouseEntered, this, kMarkSlots[i].second);
    }
    connect(PelorumPositionView, &CPelorumPositionView::markChanged, this, &Pelorum::markChanged);
}

void Pelorum::initTimerAndFormatters()
{
    // The timer is set up but not started here; markBlinking runs it while store mode is on.
    markBlinkTimer = new QTimer(this);
    markBlinkTimer->setInterval(kMarkBlinkMs);
    connect(markBlinkTimer, &QTimer::timeout, this, &Pelorum::markLightToggle);
    runStartUpSteps(kAddOnWindowFlags);
    // Each pair converts the cell to text and the text back. The two must agree, or typing the
    // text already shown would store a different value.
    installValueFormatter(*AspectEdit, &pelorumRatioToText, &pelorumTextToRatio);
    installValueFormatter(*LPF, &pelorumFreqToText, &pelorumTextToFreq);
}

void Pelorum::languageChange()
{
    // Besides the texts this method sets the memory addresses, picture lists and number formats,
    // so the form is not bound until it has run.
    setWindowTitle(tr("Pelorum"));
    for (CButtonGroup* group : {SourceDirectionCharacteristicsGroup, SourceDirectionModeGroup, LisDirectionModeGroup,
                                PlaybackModeGroup, AutoStartGroup, AutomationAssignGroup})
        group->setTitle(QString());
    // findChildren searches the whole tree, so the keys inside the groups and the surround panel
    // are covered too.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->setText(QString());

    // Controls that show one parameter as it stands. A radio group repeats its number for each
    // button, and a fader or dial repeats it with its edit field. Parameters 21 to 23 and 28 to 32
    // are missing on purpose of the table: their fields hold packed or relative values that the
    // slots convert.
    const std::pair<QObject*, int> bound[] = {
        {SourceLR, 1}, {SourceFR, 2}, {SourceDeg, 3},
        {SourceDirectionCharacteristicsOMNI, 4}, {SourceDirectionCharacteristicsWide, 4},
        {SourceDirectionCharacteristicsNarrow, 4},
        {LisLR, 5}, {LisFR, 6}, {LisDeg, 7}, {ScaleFader, 9}, {ScaleEdit, 9}, {AspectEdit, 10}, {REF, 11}, {LPF, 12},
        {SourceDirectionModeManual, 13}, {SourceDirectionModeForward, 13}, {SourceDirectionModeLis, 13},
        {LisDirectionModeManual, 14}, {LisDirectionModeForward, 14}, {LisDirectionModeLis, 14},
        {DelayButton, 15}, {AirAbsorptionSlider, 16}, {AirAbsorptionEdit, 16}, {Stop, 17}, {Play, 17}, {RTZ, 17},
        {StartDeg, 18}, {AutomationAssignSource, 19}, {AutomationAssignOff, 19}, {AutomationAssignLis, 19},
        {PlaybackModeOnce, 20}, {PlaybackModeGoRev, 20}, {PlaybackModeLoop, 20}, {SmoothButton, 24},
        {DivFDial, 25}, {DivFEdit, 25}, {DivRDial, 26}, {DivREdit, 26}, {SurroundLink, 27},
    };
    for (const auto& [widget, n] : bound)
        widget->setProperty("namedAddress", plrmParam(n));

    // Each offset field refers to the three offset cells and not to its own alone. A difference
    // row is worked out from two of them, for instance key 2's from parameters 23 and 22.
    const QString offsets = plrmReferList({21, 22, 23});
    const QString start = plrmReferList({28, 29});
    for (COnOffButtonImages* capture : {Key1Capture, Key2Capture, EndCapture})
        capture->setReferNamedAddressList(offsets);
    for (Offset which : {Offset::Key1, Offset::Key2, Offset::End}) {
        const OffsetRow fields = row(which);
        for (CEditDigit* field : fields.absolute)
            field->setReferNamedAddressList(offsets);
        for (CEditDigit* field : fields.delta)
            field->setReferNamedAddressList(offsets);
    }
    StartCapture->setReferNamedAddressList(start);
    TCTrig->setReferNamedAddressList(start);
    for (CEditDigit* field : {StartH, StartM, StartS, StartF})
        field->setReferNamedAddressList(start);
    // Both halves of a position refer to the one cell that packs them.
    StartLR->setReferNamedAddressList(plrmParam(30));
    StartFR->setReferNamedAddressList(plrmParam(30));
    Key1LR->setReferNamedAddressList(plrmParam(31));
    Key1FR->setReferNamedAddressList(plrmParam(31));
    Key2LR->setReferNamedAddressList(plrmParam(32));
    Key2FR->setReferNamedAddressList(plrmParam(32));

    DivFDial->setImageList(QStringLiteral("zpnd_knb_dif.png"));
    DivFDial->setPathPrefix(QStringLiteral("images/Pelorum/"));
    DivRDial->setImageList(QStringLiteral("zpnd_knb_dvr.png"));
    DivRDial->setPathPrefix(QStringLiteral("images/Pelorum/"));

    for (CEditSlider* edit : {DivFEdit, DivREdit, ScaleEdit, AspectEdit, SourceDeg, LisDeg, AirAbsorptionEdit, REF, LPF,
                              StartDeg})
        edit->setValueLabel(QString());
    // AspectEdit and LPF are left out because their formatters produce the text. ScaleEdit has a
    // divisor of 10 and so gets one decimal below.
    for (CEditSlider* edit : {DivFEdit, DivREdit, SourceDeg, LisDeg, AirAbsorptionEdit, REF, StartDeg})
        edit->setFormatLabel(QStringLiteral("%1.0f"));
    ScaleEdit->setFormatLabel(QStringLiteral("%1.1f"));
    // Just the front-rear fields need letters of their own here. They go through tr(), so they
    // have to be set again when the language changes.
    for (CEditPan* frontRear : {SourceFR, LisFR, StartFR, Key1FR, Key2FR}) {
        frontRear->setNegativeLabel(tr("R"));
        frontRear->setPositiveLabel(tr("F"));
    }
}

// ---- memory

int Pelorum::read(int cell) const
{
    // Gives 0 when no memory is connected, which can also be a real value. Callers for which the
    // difference matters test memoryApi() first.
    TMemAPIBasic* api = memoryApi();
    return api ? api->getValue(kEffect, cell, effectUnitId()) : 0;
}

int Pelorum::readSetup(int element, int cell) const
{
    // Setup elements are read at unit 0, since they belong to the console and not to one effect
    // unit.
    TMemAPIBasic* api = memoryApi();
    return api ? api->getValue(element, cell, 0) : 0;
}

void Pelorum::write(int cell, int value)
{
    // Does nothing without a memory. The memory may limit the value to the cell's range, so a
    // caller that needs to know what was stored has to read it back, as writeOffset does.
    if (TMemAPIBasic* api = memoryApi())
        api->setValue(kEffect, cell, effectUnitId(), value, TMemAPIBasic::allCellFlags(), 1);
}

int Pelorum::framesPerSecond() const
{
    // Read afresh on each call, so a conversion made after a change of the setting uses the new
    // rate.
    return EffectTimeCode::framesPerSecond(readSetup(kSetupTimeReference, TimeReferenceParam::kTimeRefFrames));
}

int Pelorum::keyTimeInFrames() const
{
    // The start time as a frame count, which is the zero point of the key and end offsets. Without
    // a memory the result is 0.
    if (!memoryApi())
        return 0;
    return int(timeToFrames(pairTime(read(kStartHighCell), read(kStartLowCell)), framesPerSecond()));
}

int Pelorum::currentTimeValue() const
{
    // One byte per field with hours on top: 1:02:03 and frame 4 give 0x01020304, or 16909060. The
    // shifts are done unsigned so that the hours cannot overflow into the sign bit during the
    // shift.
    return int(uint32_t(currentHour) << 24 | uint32_t(currentMinute) << 16 | uint32_t(currentSecond) << 8
               | uint32_t(currentFrame));
}

int64_t Pelorum::currentFrames() const
{
    // Uses the fields kept by currentTimeChanged, so it is as recent as the last clock notice.
    return fieldsToFrames({currentHour, currentMinute, currentSecond, currentFrame}, framesPerSecond());
}

Pelorum::OffsetRow Pelorum::row(Offset which) const
{
    // Puts the cell and the two field rows of an offset together, so the methods below need no
    // case for each. The end is returned after the switch, which gives a result on every path.
    switch (which) {
    case Offset::Key1: return {kKey1Cell, {Key1H, Key1M, Key1S, Key1F}, {Key1DeltaM, Key1DeltaS, Key1DeltaF}};
    case Offset::Key2: return {kKey2Cell, {Key2H, Key2M, Key2S, Key2F}, {Key2DeltaM, Key2DeltaS, Key2DeltaF}};
    case Offset::End: break;
    }
    return {kEndCell, {EndH, EndM, EndS, EndF}, {EndDeltaM, EndDeltaS, EndDeltaF}};
}

// ---- hookup

void Pelorum::resetHookUp() { updating = false; }

void Pelorum::hookUp(TMemAPIBasic& api)
{
    // The pattern through this method is to show the present value first and then watch for
    // changes, as a notifier alone would leave the form blank until something moved.
    surroundModeChanged();
    watchSurroundMode(api, this, SLOT(surroundModeChanged()));

    // Shows zero until the clock sends its first time.
    currentTimeChanged(0);
    new CCurrentTime(&api, this, SLOT(currentTimeChanged(int)));

    // Three things decide the state of the capture keys: the automation assignment, the time
    // reference and the online state. Each is watched and leads to the same slot, which works the
    // state out anew.
    automationChanged();
    const int unit = effectUnitId();
    createNotifier(&api, this, QStringLiteral("FEkEffect/kEffectParam19"), unit, SLOT(automationChanged()));
    createNotifier(&api, this, QStringLiteral("00kSetupTimeReference/kTimeReference"), 0, SLOT(automationChanged()));
    connect(&api, &TMemAPIBasic::onlineStateChanged, this, &Pelorum::automationChanged);

    startPositionChanged(read(kPositionCells[0]));
    createNotifier(&api, this, plrmParam(30), unit, SLOT(startPositionChanged(int)));
    key1PositionChanged(read(kPositionCells[1]));
    createNotifier(&api, this, plrmParam(31), unit, SLOT(key1PositionChanged(int)));
    key2PositionChanged(read(kPositionCells[2]));
    createNotifier(&api, this, plrmParam(32), unit, SLOT(key2PositionChanged(int)));

    // Fills the start, key and end rows in one go, which is why the five notifiers below have no
    // first call of their own.
    timeRefFramesChanged();
    createNotifier(&api, this, QStringLiteral("00kSetupTimeReference/kTimeRefFrames"), 0, SLOT(timeRefFramesChanged()));

    // Either half of the start time can change by itself, so both cells lead to one slot that
    // reads the pair.
    createNotifier(&api, this, plrmParam(28), unit, SLOT(startTimeOrTriggerChanged()));
    createNotifier(&api, this, plrmParam(29), unit, SLOT(startTimeOrTriggerChanged()));
    createNotifier(&api, this, plrmParam(22), unit, SLOT(key1TimeChanged()));
    createNotifier(&api, this, plrmParam(23), unit, SLOT(key2TimeChanged()));
    createNotifier(&api, this, plrmParam(21), unit, SLOT(endTimeChanged()));

    // Copies the points already held for each mark onto its button. They come from static
    // functions of the view class, so they are not tied to this window.
    for (int mark = 0; mark < int(marks.size()); ++mark)
        for (int j = 0; j < CPelorumPositionView::markPointCount(mark); ++j)
            marks[size_t(mark)]->setMark(CPelorumPositionView::markPointX(mark, j),
                                        CPelorumPositionView::markPointY(mark, j));
}

void Pelorum::surroundModeChanged()
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    applySixOneControls(sceneSurroundMode(*api), SurroundPanel, {SurroundLink, DivRDial, DivREdit});
}

void Pelorum::automationChanged()
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    // The stems, the buttons and the unusable pictures run in the same order: start, key 1, key 2,
    // end.
    static constexpr const char* kStems[] = {"plrm_psw_tcs_", "plrm_psw_tc1_", "plrm_psw_tc2_", "plrm_psw_tce_"};
    COnOffButtonImages* const buttons[] = {StartCapture, Key1Capture, Key2Capture, EndCapture};
    const bool available = captureAvailable(api->isOnline(), api->isConsolePresent(),
                                            readSetup(kSetupTimeReference, TimeReferenceParam::kTimeReference));
    if (available) {
        static constexpr const char* kSuffixes[] = {"src", "mon", "lis"};
        const int assign = read(kAutomationCell);
        // The range test protects the array, as the cell value is used directly as an index. With
        // value 2 the start key gets "plrm_psw_tcs_lis.png".
        const char* suffix = assign >= 0 && assign < 3 ? kSuffixes[assign] : "";
        for (int i = 0; i < 4; ++i) {
            // The count is set again because the unusable state below lowers it to 1; left at 1, a
            // strip of two would be cut wrongly.
            buttons[i]->setnSubImages(2);
            buttons[i]->setImage(loadPixmap(QLatin1String(kStems[i]) + QLatin1String(suffix) + QStringLiteral(".png"),
                                            "images/"));
            buttons[i]->setEnabled(true);
        }
        return;
    }
    static constexpr const char* kUnusable[] = {"plrm_psw_tcs_dis.png", "plrm_psw_tc1_dis.png", "plrm_psw_tc2_dis.png",
                                                "plrm_psw_tce_dis.png"};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setEnabled(false);
        buttons[i]->setImage(loadPixmap(QLatin1String(kUnusable[i]), "images/"));
        // The unusable picture is a single frame, unlike the strips of two used above.
        buttons[i]->setnSubImages(1);
    }
}

// ---- positions

void Pelorum::showPosition(Position which, int value)
{
    CEditPan* const lr[] = {StartLR, Key1LR, Key2LR};
    CEditPan* const fr[] = {StartFR, Key1FR, Key2FR};
    // Held over both calls. Otherwise the first setValue would run writePosition and store the new
    // left-right value with the old front-rear one.
    UpdatingScope scope(updating);
    // Undoes the packing: 8097 gives 63 here and 96 for the front-rear field.
    lr[int(which)]->setValue(value / kLrScale);
    fr[int(which)]->setValue(value % kLrScale);
}

// Writes both fields of a point whichever was edited, since they share a cell. It returns while
// updating is raised, which is the case when the fields are being filled from memory.
void Pelorum::writePosition(Position which)
{
    if (!memoryApi() || updating)
        return;
    CEditPan* const lr[] = {StartLR, Key1LR, Key2LR};
    CEditPan* const fr[] = {StartFR, Key1FR, Key2FR};
    write(kPositionCells[int(which)], lr[int(which)]->value() * kLrScale + fr[int(which)]->value());
}

// Does not write the cell itself. It relies on the field's valueChanged to run writePosition, so
// updating must not be raised around it.
void Pelorum::resetPosition(CEditPan* field, int value) { field->setValue(value); }

// hookUp refers to these slots by text in SLOT(), so a changed name or argument list still
// compiles there and fails when the connection is made.
void Pelorum::startPositionChanged(int value) { showPosition(Position::Start, value); }
void Pelorum::key1PositionChanged(int value) { showPosition(Position::Key1, value); }
void Pelorum::key2PositionChanged(int value) { showPosition(Position::Key2, value); }
void Pelorum::updateStartPosition() { writePosition(Position::Start); }
void Pelorum::updateKey1Position() { writePosition(Position::Key1); }
void Pelorum::updateKey2Position() { writePosition(Position::Key2); }
// These defaults are field values and not cell values. Together the start's pair packs to 8097,
// key 1's to 34 * 127 + 46 = 4364 and key 2's to 92 * 127 + 46 = 11730.
void Pelorum::reset2DefaultsStartLR() { resetPosition(StartLR, 63); }
void Pelorum::reset2DefaultsStartFR() { resetPosition(StartFR, 96); }
void Pelorum::reset2DefaultsKey1LR() { resetPosition(Key1LR, 34); }
void Pelorum::reset2DefaultsKey1FR() { resetPosition(Key1FR, 46); }
void Pelorum::reset2DefaultsKey2LR() { resetPosition(Key2LR, 92); }
void Pelorum::reset2DefaultsKey2FR() { resetPosition(Key2FR, 46); }

// ---- the start time

void Pelorum::timeRefFramesChanged()
{
    // The cells stay as they are; what changes is how they read. A count of 50 frames is 2 seconds
    // at 25 frames per second, but 1 second and 20 frames at 30.
    startTimeOrTriggerChanged();
    key1TimeChanged();
    key2TimeChanged();
    endTimeChanged();
}

void Pelorum::startTimeOrTriggerChanged()
{
    // While writeStartTime or a reset is writing the pair, a notice for the first cell ends here,
    // so a time made of one new and one old half is not shown.
    if (!memoryApi() || updating)
        return;
    const int high = read(kStartHighCell);
    const int low = read(kStartLowCell);
    {
        // Raised before the trigger is set: its state signal must not write the old time back.
        UpdatingScope scope(updating);
        TCTrig->setOn(pairTrigger(high));
        showFields({StartH, StartM, StartS, StartF}, timeToFields(pairTime(high, low), framesPerSecond()));
    }
    // Outside the scope on purpose: refreshOffset returns at once while updating is raised, and
    // the key and end rows would keep times based on the old start.
    key1TimeChanged();
}

// Expects a time that has already been limited, because it is narrowed to int here. The trigger is
// taken from the key's present state and split into the two cells along with the time. The refresh
// at the end shows what was stored and moves the offset rows with the start.
void Pelorum::writeStartTime(int64_t time)
{
    {
        UpdatingScope scope(updating);
        writeTimePair(kStartHighCell, kStartLowCell, splitTime(int(time), TCTrig->isOn()),
                      [this](int cell, int value) { write(cell, value); });
    }
    startTimeOrTriggerChanged();
}

// Reads the whole row even if a single digit or just the trigger changed. The limited time is
// written, so a time beyond the limit jumps back in the fields through the refresh in
// writeStartTime.
void Pelorum::updateStartTimeOrTrigger()
{
    if (!memoryApi() || updating)
        return;
    const int fps = framesPerSecond();
    writeStartTime(limitStartTime(fieldsToTime(fieldsOf({StartH, StartM, StartS, StartF}), fps), fps));
}

// The high default is merged with the present high cell by resetHigh, as that cell holds more than
// the time. Both writes are made under the flag, and the form is refreshed once when the pair is
// complete.
void Pelorum::reset2DefaultsStartTime()
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    {
        UpdatingScope scope(updating);
        const int unit = effectUnitId();
        write(kStartLowCell, api->getDefault(kEffect, kStartLowCell, unit));
        write(kStartHighCell, resetHigh(api->getDefault(kEffect, kStartHighCell, unit), read(kStartHighCell)));
    }
    startTimeOrTriggerChanged();
}

void Pelorum::captureStartTime()
{
    if (!memoryApi() || updating)
        return;
    // The console's clock may run past the day (its fields reach 127), which the start cannot
    // hold: a captured start is limited as a typed one.
    const int fps = framesPerSecond();
    writeStartTime(limitStartTime(fieldsToTime({currentHour, currentMinute, currentSecond, currentFrame}, fps), fps));
}

// ---- key 1, key 2 and the end

void Pelorum::refreshOffset(Offset which)
{
    // Shows one offset in both its rows and then goes on to the next, because the next row's
    // difference counts from this one.
    if (!memoryApi() || updating)
        return;
    {
        UpdatingScope scope(updating);
        const int fps = framesPerSecond();
        const OffsetRow fields = row(which);
        const int stored = read(fields.cell);
        // Key 1 is measured from the start itself, so its predecessor is 0. For the others the
        // enum value less one gives the offset before it, which needs the order key 1, key 2, end.
        const int previous = which == Offset::Key1 ? 0 : read(row(Offset(int(which) - 1)).cell);
        const Offsets::Time time = offsetTime(int(which));
        // The cell holds a count relative to the start, so the absolute row needs the start time
        // added before it can be split into fields.
        showFields(fields.absolute, framesToFields(Offsets::absoluteFrames(time, keyTimeInFrames(), stored), fps));
        const TimeFields difference = framesToFields(Offsets::difference(time, stored, previous), fps);
        fields.delta[0]->setValue(difference.minutes);
        fields.delta[1]->setValue(difference.seconds);
        fields.delta[2]->setValue(difference.frames);
    }
    // The scope has closed by now; with updating still raised the next call would return without
    // doing anything. The chain stops at the end, which has no successor.
    if (which != Offset::End)
        refreshOffset(Offset(int(which) + 1));
}

// Writes, then reads back to see whether the value was kept. If the memory limited it, the fields
// still show what was typed and are refreshed from the cell. The expected count stays in 64 bits,
// so one cut down by toCellValue is noticed as well.
void Pelorum::writeOffset(Offset which, int64_t count, int64_t expected)
{
    const int cell = row(which).cell;
    write(cell, toCellValue(count));
    if (read(cell) != expected)
        refreshOffset(which);
}

// Turns the typed absolute time into a count from the start. Just this offset's cell is written;
// the later ones keep their counts, so a moved key 1 alters key 2's difference and not its time.
void Pelorum::updateOffset(Offset which)
{
    if (!memoryApi() || updating)
        return;
    const int64_t frames = fieldsToFrames(fieldsOf(row(which).absolute), framesPerSecond());
    const int64_t count = Offsets::fromAbsolute(offsetTime(int(which)), keyTimeInFrames(), frames);
    writeOffset(which, count, count);
}

void Pelorum::updateOffsetDelta(Offset which)
{
    if (!memoryApi() || updating)
        return;
    const OffsetRow fields = row(which);
    // A difference row has no hours field, hence the 0 in front.
    const int64_t difference = fieldsToFrames({0, fields.delta[0]->value(), fields.delta[1]->value(),
                                               fields.delta[2]->value()},
                                              framesPerSecond());
    // Taken from memory and not from the fields, so it is the stored neighbour that the difference
    // is added to.
    const int previous = which == Offset::Key1 ? 0 : read(row(Offset(int(which) - 1)).cell);
    const int64_t count = Offsets::fromDifference(offsetTime(int(which)), difference, previous);
    // True for a typed difference of 0, as 0 - 1 is below zero; a difference of 1 takes the normal
    // way. writeOffset would not do here: the count may be stored exactly as expected, and then it
    // would leave the typed 0 on show.
    if (which == Offset::End && difference - 1 < 0) {
        // The end goes one frame after key 2 whatever was typed, so the fields must show it.
        write(fields.cell, toCellValue(count));
        refreshOffset(which);
        return;
    }
    writeOffset(which, count, count);
}

// Compares with the value before the write and not with the default, so the rows are redrawn if
// the cell has moved and left alone if it already stood there.
void Pelorum::resetOffset(Offset which)
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    const int cell = row(which).cell;
    const int before = read(cell);
    write(cell, api->getDefault(kEffect, cell, effectUnitId()));
    if (read(cell) != before)
        refreshOffset(which);
}

void Pelorum::captureOffset(Offset which)
{
    if (!memoryApi() || updating)
        return;
    // The end is stored one frame lower than a key at the same moment. With the start at frame
    // 1000 and the clock at 1100, a key stores 100 and the end stores 99. A clock before the start
    // gives a negative count, which goes through the read-back in writeOffset like a typed one.
    const int64_t captured = currentFrames() - keyTimeInFrames();
    if (which == Offset::End)
        writeOffset(which, captured - 1, captured - 1);
    else
        writeOffset(which, captured, captured);
}

// A notice for one offset redraws that row and the later ones, not the earlier ones, since no
// offset depends on those after it.
void Pelorum::key1TimeChanged() { refreshOffset(Offset::Key1); }
void Pelorum::updateKey1Time() { updateOffset(Offset::Key1); }
void Pelorum::updateKey1DeltaTime() { updateOffsetDelta(Offset::Key1); }
void Pelorum::reset2DefaultsKey1Time() { resetOffset(Offset::Key1); }
void Pelorum::captureKey1Time() { captureOffset(Offset::Key1); }
void Pelorum::key2TimeChanged() { refreshOffset(Offset::Key2); }
void Pelorum::updateKey2Time() { updateOffset(Offset::Key2); }
void Pelorum::updateKey2DeltaTime() { updateOffsetDelta(Offset::Key2); }
void Pelorum::reset2DefaultsKey2Time() { resetOffset(Offset::Key2); }
void Pelorum::captureKey2Time() { captureOffset(Offset::Key2); }
void Pelorum::endTimeChanged() { refreshOffset(Offset::End); }
void Pelorum::updateEndTime() { updateOffset(Offset::End); }
void Pelorum::updateEndDeltaTime() { updateOffsetDelta(Offset::End); }
void Pelorum::reset2DefaultsEndTime() { resetOffset(Offset::End); }
void Pelorum::captureEndTime() { captureOffset(Offset::End); }

// Keeps the unpacked time as well as showing it, because the capture slots take it from these
// members. A capture therefore uses the time last shown, not a new reading.
void Pelorum::currentTimeChanged(int packed)
{
    const TimeFields now = splitClock(packed);
    currentHour = now.hours;
    currentMinute = now.minutes;
    currentSecond = now.seconds;
    currentFrame = now.frames;
    CurrentH->setValue(currentHour);
    CurrentM->setValue(currentMinute);
    CurrentS->setValue(currentSecond);
    CurrentF->setValue(currentFrame);
}

// ---- marks

void Pelorum::markBlinking(bool on)
{
    // Runs when MarkStore is switched, by the user or by markToggled after a mark has been stored.
    for (CPositionMarkButton* mark : marks)
        mark->setBlink(on);
    if (on) {
        markBlinkTimer->start();
        // Lit at once, so the first sign of store mode does not wait for a full timer interval.
        markLight = true;
    } else {
        markBlinkTimer->stop();
        markLight = false;
    }
    // Pushes the new state out in both cases; when blinking ends this clears a light left on by
    // the last tick.
    for (CPositionMarkButton* mark : marks)
        mark->setLight(markLight);
}

// One flag serves the whole row, so the marks blink in step.
void Pelorum::markLightToggle()
{
    markLight = !markLight;
    for (CPositionMarkButton* mark : marks)
        mark->setLight(markLight);
}

// The names count marks from 1, while the shared methods take the array index from 0.
void Pelorum::mark1Toggled(bool on) { markToggled(0, on); }
void Pelorum::mark1Entered(bool entered) { markEntered(0, entered); }
void Pelorum::mark2Toggled(bool on) { markToggled(1, on); }
void Pelorum::mark2Entered(bool entered) { markEntered(1, entered); }
void Pelorum::mark3Toggled(bool on) { markToggled(2, on); }
void Pelorum::mark3Entered(bool entered) { markEntered(2, entered); }
void Pelorum::mark4Toggled(bool on) { markToggled(3, on); }
void Pelorum::mark4Entered(bool entered) { markEntered(3, entered); }
void Pelorum::mark5Toggled(bool on) { markToggled(4, on); }
void Pelorum::mark5Entered(bool entered) { markEntered(4, entered); }
void Pelorum::mark6Toggled(bool on) { markToggled(5, on); }
void Pelorum::mark6Entered(bool entered) { markEntered(5, entered); }
void Pelorum::mark7Toggled(bool on) { markToggled(6, on); }
void Pelorum::mark7Entered(bool entered) { markEntered(6, entered); }
void Pelorum::mark8Toggled(bool on) { markToggled(7, on); }
void Pelorum::mark8Entered(bool entered) { markEntered(7, entered); }
void Pelorum::mark9Toggled(bool on) { markToggled(8, on); }
void Pelorum::mark9Entered(bool entered) { markEntered(8, entered); }
void Pelorum::mark10Toggled(bool on) { markToggled(9, on); }
void Pelorum::mark10Entered(bool entered) { markEntered(9, entered); }

void Pelorum::markToggled(int mark, bool on)
{
    CPositionMarkButton* button = marks[size_t(mark)];
    // Entered again through the setOn below; the outer call is already finishing the job.
    if (storingMark)
        return;
    if (MarkStore->isOn()) {
        // Switching the button on toggles it again when the click switched it off.
        UpdatingScope scope(storingMark);
        PelorumPositionView->setMark(mark);
        button->setOn(true);
        // Ends store mode after one mark. Switching the key off runs markBlinking(false), which
        // stops the timer and the lights.
        MarkStore->setOn(false);
        return;
    }
    // With the pointer on the button the highlight wins over both on and off. markEntered picks
    // the plain state when the pointer leaves.
    if (button->isMouseInside())
        PelorumPositionView->highlightMark(mark);
    else if (on)
        PelorumPositionView->lightsOnMark(mark);
    else
        PelorumPositionView->lightsOffMark(mark);
}

// Hovering changes nothing in store mode. Otherwise entering highlights the mark, and leaving
// returns it to lit or unlit according to its button.
void Pelorum::markEntered(int mark, bool entered)
{
    if (MarkStore->isOn())
        return;
    if (entered)
        PelorumPositionView->highlightMark(mark);
    else if (marks[size_t(mark)]->isOn())
        PelorumPositionView->lightsOnMark(mark);
    else
        PelorumPositionView->lightsOffMark(mark);
}

void Pelorum::markChanged(int mark)
{
    // The index comes from the view's signal and is used on the array, so values outside it are
    // dropped.
    if (mark < 0 || mark >= int(marks.size()))
        return;
    CPositionMarkButton* button = marks[size_t(mark)];
    // setMark adds points one by one, so the old ones have to be cleared first or they would stay
    // on the button beside the new ones.
    button->clearMark();
    for (int j = 0; j < CPelorumPositionView::markPointCount(mark); ++j)
        button->setMark(CPelorumPositionView::markPointX(mark, j), CPelorumPositionView::markPointY(mark, j));
}
