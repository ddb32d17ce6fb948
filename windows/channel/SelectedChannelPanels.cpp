// The Selected Channel window's processing panels: gate, compressor and EQ in "frame21", insert
// and group panels in "frame20". Their widgets, texts, pictures and named addresses, and the
// connections the form makes among them.

#include "windows/channel/SelectedChannel.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CCompCurve.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CEqCurve.h"
#include "widgets/controls/CGateCurve.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/channel/ChannelWindowSupport.h"
#include "windows/channel/SelectedChannelParts.h"
#include "windows/channel/SelectedChannelTable.h"

#include <QFrame>
#include <QLabel>

using namespace ChannelWindows;
using namespace SelectedChannelData;
using namespace SelectedChannelParts;

namespace {

// Foreground colour that curve() gives to the gate, compressor and EQ curves alike.
const QColor kCurveColour(255, 0, 0);
const QColor kReductionGround(5, 5, 5);
const QColor kLevelGround(255, 255, 0);
// Shared by the gate and compressor curves; the EQ curve is wider and passes its own rectangle.
constexpr QSize kCurveSize{91, 91};
constexpr QSize kReductionMeterSize{8, 85};
constexpr QSize kLevelMeterSize{8, 84};
constexpr QSize kEqDisplaySize{33, 11};
constexpr QSize kGroupKeySize{13, 12};
constexpr QSize kPairIndicatorSize{26, 24};
// Just the height is read: positionPopup() takes the cell width from the popup's own geometry, so
// a change to 44 here has no effect.
constexpr QSize kPositionCell{44, 15};

// The five segments of a channel element: input, bus, AUX, matrix and stereo, the element's name
// made from pattern by putting the kind's name in place of "%1" ("k%1Comp": "kInputComp" ...).
QString perKind(const char* pattern, const char* param = nullptr)
{
    // Parallel to kSegments: entry i of one belongs to entry i of the other, and the loop runs
    // over the length of this one. A new kind needs an entry at the same position in both. Bus and
    // matrix share the prefix "08FE", so the element name alone tells those two segments apart.
    static const char* const kKinds[] = {"Input", "Bus", "AUX", "Matrix", "Stereo"};
    static const char* const kSegments[] = {"FE", "08FE", "0CFE", "08FE", "02FE"};
    QStringList segments;
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        // For the pattern "k%1Comp" and the parameter "kCompOn" the first round gives
        // "FEkInputComp/kCompOn", the second "08FEkBusComp/kCompOn", and so on to
        // "02FEkStereoComp/kCompOn". The pattern must contain "%1", or the five segments would all
        // name the same element.
        QString segment = QLatin1String(kSegments[i]) + QString::fromLatin1(pattern).arg(QLatin1String(kKinds[i]));
        // Without a parameter the segment ends at the element name; cEqCurve2 is bound that way,
        // to the EQ element and not to one cell of it.
        if (param)
            segment += QLatin1Char('/') + QLatin1String(param);
        segments << segment;
    }
    return segments.join(QLatin1Char(';'));
}

// The text given here is what the label shows until something else sets it. The object name has to
// be set by hand because QLabel's constructor takes none, unlike the window's own widget classes.
QLabel* typeLabel(QWidget* parent, const char* name, QRect geometry, const char* text)
{
    auto* label = place(new QLabel(latinText(text), parent), geometry);
    label->setObjectName(latinText(name));
    label->setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));
    setForeground(label, kCaptionWhite);
    setPaletteBackgroundColor(label, kPanelGround);
    return label;
}

// Works for a curve class that can be constructed from a parent and a name and that place()
// accepts. The ground is a picture's file name, not a colour.
template <class Curve>
Curve* curve(QWidget* parent, const char* name, QRect geometry, const char* ground)
{
    auto* c = place(new Curve(parent, name), geometry);
    setForeground(c, kCurveColour);
    setPaletteBackgroundPixmap(c, loadPixmap(latinText(ground)));
    return c;
}

// Differs from levelMeter() in more than its picture: reduction mode is switched on, and the image
// goes in through setReductionImage() instead of setMeterImage().
CMeter* reductionMeter(QWidget* parent, const char* name, QPoint at)
{
    auto* meter = place(new CMeter(parent, name), QRect(at, kReductionMeterSize));
    meter->setReductionMode(true);
    setPaletteBackgroundColor(meter, kReductionGround);
    meter->setReductionImage(loadPixmap(QStringLiteral("4331_CHgt_2-2.png")));
    return meter;
}

// Sets a plain colour as the ground. A caller that wants a picture there sets it afterwards, as
// buildCompPanel() does for cMeter3.
CMeter* levelMeter(QWidget* parent, const char* name, QPoint at)
{
    auto* meter = place(new CMeter(parent, name), QRect(at, kLevelMeterSize));
    setPaletteBackgroundColor(meter, kLevelGround);
    meter->setMeterImage(loadPixmap(QStringLiteral("7091_EE_6-2.png")));
    return meter;
}

// A list of positions: two columns of cells of the popup's width.
CPopup* positionPopup(QWidget* parent, const char* name, QRect geometry, const char* labels, const char* text)
{
    // The labels are one string separated by semicolons, in the order of the positions, while text
    // is just what the closed popup shows at first. Undo is switched on here, so a popup made
    // directly with patchPopup() does not get it from this call.
    CPopup* popup = SelectedChannelParts::patchPopup(parent, name, geometry, text);
    popup->setUndoEnable(true);
    popup->setLabels(latinText(labels));
    popup->setColumnsCount(2);
    popup->setLabelSize(QSize(geometry.width(), kPositionCell.height()));
    return popup;
}

// The dials of a dynamics panel, each with its value text above it, stored in order.
template <size_t N>
void dynamicsDials(QWidget* panel, const std::array<TDynamicsDial, N>& rows, std::array<CDial**, N> dials)
{
    // Row i is stored through dials[i], so the caller's list must follow the order of the table. N
    // comes from the table alone: a braced list that is too long does not compile, but one that is
    // too short does, and leaves a null entry that this loop would write through.
    for (size_t i = 0; i < N; ++i) {
        const TDynamicsDial& row = rows[i];
        *dials[i] = dial(panel, row.name, QRect(row.at, kDialSize), "CHgt_8_strip.png", row.tableId);
        // The value text is not kept in a member. connectPanels() finds it again by its object
        // name, so row.display must be unique within the window.
        display(panel, row.display, QRect(row.displayAt, kDisplaySize));
    }
}

void setRadioPictures(CRadioButton* button, const char* off, const char* tracking, const char* on)
{
    button->setOffState(loadPixmap(latinText(off)));
    button->setTrackingState(loadPixmap(latinText(tracking)));
    button->setOnState(loadPixmap(latinText(on)));
}

// The cell of group key i (radioA = 0): the input groups by their number, the output groups in
// every kind's element (an input's segment names the input groups of the same number).
QString groupKeyAddress(int i)
{
    // The tests rely on the rows lying in the order input faders, input mutes, output faders,
    // output mutes, each one starting where the one before ends. The numbers in the names count
    // from 1: key kInputFaderRow gives "kInGroupFader1", and key kInputMuteRow fails this test and
    // gives "kInGroupMute1".
    if (i < kInputMuteRow)
        return QStringLiteral("FEkInputGroup/kInGroupFader%1").arg(i - kInputFaderRow + 1);
    if (i < kOutputFaderRow)
        return QStringLiteral("FEkInputGroup/kInGroupMute%1").arg(i - kInputMuteRow + 1);
    const bool fader = i < kOutputMuteRow;
    // Counts from the start of the key's own row, so the first output mute key is number 1 again
    // and not the continuation of the faders.
    const int n = i - (fader ? kOutputFaderRow : kOutputMuteRow) + 1;
    const QString in = fader ? QStringLiteral("kInGroupFader%1").arg(n) : QStringLiteral("kInGroupMute%1").arg(n);
    const QString out = fader ? QStringLiteral("kBusGroupFader%1").arg(n) : QStringLiteral("kBusGroupMute%1").arg(n);
    // The four output segments all take the "kBusGroup..." name, also for AUX, matrix and stereo;
    // just the element differs. The first output fader key gets
    // "FEkInputGroup/kInGroupFader1;08FEkBusOutGroup/kBusGroupFader1;" and the same parameter in
    // the other three. The call with two arguments fills every "%2" in one go, so a single value
    // serves all four.
    return QStringLiteral("FEkInputGroup/%1;08FEkBusOutGroup/%2;0CFEkAUXOutGroup/%2;08FEkMatrixOutGroup/%2;"
                          "02FEkStereoOutGroup/%2")
        .arg(in, out);
}

} // namespace

// ---- construction

void SelectedChannel::buildDynamicsAndEq()
{
    // The three panels tile "frame21": gate and compressor are stacked at x = 2, with heights 217
    // + 216 = 433, which is the height of the equalizer that starts at x = 2 + 288 = 290. A change
    // to one size has to be carried into the others.
    gate = frame(frame21, "gate", QRect(2, 0, 288, 217), "SC_GateBG_2.png");
    gate->setFixedSize(288, 217);
    // Covers the whole gate panel and is the parent of its controls, so hiding this one frame
    // hides them all and leaves the gate's background picture in place. It must exist before
    // buildGatePanel(), which reads it as the parent. compBlankGroup has the same role for the
    // compressor; the equalizer has no such frame, and its controls sit on the panel itself.
    gateBlankGroup = frame(gate, "gateBlankGroup", QRect(0, 0, 288, 217));
    setForeground(gateBlankGroup, kCaptionWhite);
    buildGatePanel();

    equalizer = frame(frame21, "equalizer", QRect(290, 0, 253, 433), "SC_EqualizerBG.png");
    equalizer->setFixedSize(253, 433);
    buildEqPanel();

    compressor = frame(frame21, "compressor", QRect(2, 217, 288, 216), "SC_CompBG.png");
    compressor->setFixedSize(288, 216);
    setForeground(compressor, kCaptionWhite);
    compBlankGroup = frame(compressor, "compBlankGroup", QRect(0, 0, 288, 216));
    buildCompPanel();
    // With click focus, a click on an empty spot of a panel moves the keyboard focus there, away
    // from the control that had it, while the Tab key still skips the panels.
    for (QFrame* panel : {gate, gateBlankGroup, equalizer, compressor, compBlankGroup})
        panel->setFocusPolicy(Qt::ClickFocus);
}

void SelectedChannel::buildGatePanel()
{
    QWidget* const panel = gateBlankGroup;
    sc_gate_type = typeLabel(panel, "sc_gate_type", QRect(206, 8, 63, 12), "DUCKING");
    cGateCurve1 = curve<CGateCurve>(panel, "cGateCurve1", QRect(QPoint(34, 35), kCurveSize), "14040_CHgt_1.png");
    cMeter1 = reductionMeter(panel, "cMeter1", QPoint(153, 45));
    cMeter_gateout = levelMeter(panel, "cMeter_gateout", QPoint(167, 46));
    // The members must stand in the order of the rows of kGateDials, since dynamicsDials() pairs
    // them by position. A swap would compile and leave, for example, gate_attack pointing at the
    // decay dial.
    dynamicsDials(panel, kGateDials, {&gate_threshold, &gate_range, &gate_attack, &gate_decay, &gate_hold});
    cOnOffButton4_2 = key(panel, "cOnOffButton4_2", QPoint(17, 158));
    gate_libraryButton = libraryButton(panel, "gate_libraryButton", QPoint(70, 158), gate_libraryButtonDisable);
    linkOnOffButton = key(panel, "linkOnOffButton", QPoint(123, 158));
    popupMenu_2 = patchPopup(panel, "popupMenu_2", QRect(14, 189, 44, 13), "Self");
    popupMenu_2->setColumnsCount(5);
    popupMenu_2->setTableId(kDisplayKeyIn);
}

void SelectedChannel::buildCompPanel()
{
    QWidget* const panel = compBlankGroup;
    sc_comp_type = typeLabel(panel, "sc_comp_type", QRect(206, 8, 72, 12), "COMPANDER(S)");
    cCompCurve1 = curve<CCompCurve>(panel, "cCompCurve1", QRect(QPoint(34, 37), kCurveSize), "14040_CHgt_1.png");
    cMeter1_2 = reductionMeter(panel, "cMeter1_2", QPoint(153, 47));
    cMeter3 = levelMeter(panel, "cMeter3", QPoint(167, 48));
    // Has to follow levelMeter(), which gives the meter a plain ground first. The gate's output
    // meter keeps that plain colour.
    setPaletteBackgroundPixmap(cMeter3, loadPixmap(QStringLiteral("7090_EE_6-1.png")));
    dynamicsDials(panel, kCompDials,
                  {&comp_threshhold, &comp_ratio, &comp_attack, &comp_release, &comp_outgain, &comp_knee});
    stateKneeWidth = place(new StateDisplayWidget(panel, "stateKneeWidth"), QRect(241, 148, 37, 9));
    cOnOffButton4 = key(panel, "cOnOffButton4", QPoint(17, 157));
    comp_libraryButton = libraryButton(panel, "comp_libraryButton", QPoint(70, 157), comp_libraryButtonDisable);
    // The link key is alone in a frame of its own, so it can be shown or hidden through linkGroup
    // without touching its neighbours. The key's position is relative to that frame: (4, 0) inside
    // it is (123, 157) on the panel.
    linkGroup = frame(panel, "linkGroup", QRect(119, 157, 46, 14));
    linkOnOffButton_2 = key(linkGroup, "linkOnOffButton_2", QPoint(4, 0));
    popupMenu_2_2 =
        positionPopup(panel, "popupMenu_2_2", QRect(20, 188, 44, 13), "Pre EQ;PreFad;PostFad", "PreFad");
    popupMenu_2_2_2 =
        positionPopup(panel, "popupMenu_2_2_2", QRect(84, 188, 50, 13), "ins-comp;comp-ins", "PreFad");
    // Made after the order list so that it lies above it.
    order_disable = place(new QLabel(panel), QRect(79, 187, 59, 15));
    // The label spans x 79 to 137 and y 187 to 201 and so covers the whole order list (84 to 133,
    // 188 to 200). While it is visible, it hides the list and lies between it and the mouse. If
    // the list is moved or resized, this rectangle must follow.
    order_disable->setObjectName(QStringLiteral("order_disable"));
    setPaletteBackgroundColor(order_disable, kPanelGround);
    setPaletteBackgroundPixmap(order_disable, loadPixmap(QStringLiteral("order_disable.png")));
}

// Builds three dials with their value texts for each row of kEqBandRows and stores them under the
// band's index. setPanelTexts() and connectPanels() use the same index, so the order of the table
// decides which band is the first and which the last.
void SelectedChannel::buildEqPanel()
{
    QWidget* const panel = equalizer;
    cEqCurve2 = curve<CEqCurve>(panel, "cEqCurve2", QRect(29, 30, 206, 103), "14060_CHeq_1.png");
    for (size_t b = 0; b < kEqBandRows.size(); ++b) {
        const TEqBand& band = kEqBandRows[b];
        // Each object name is put together from a prefix and the band's name: "q_", "f_" or "g_",
        // with "_display" added for the text. The joined array is a temporary that lives until the
        // end of its statement, so the pointer from constData() must not be kept beyond the call.
        const QByteArray stem(band.name);
        const auto text = [&](const char* row, int x, int y) {
            return display(panel, (row + stem + "_display").constData(), QRect(QPoint(x, y - kEqTextAbove), kEqDisplaySize));
        };
        eqQ[b] = dial(panel, ("q_" + stem).constData(), QRect(QPoint(band.x, kEqQY), kDialSize), "CHeq_11_strip.png",
                      kDisplayEqQ);
        // The lookup is chosen per band, because the Q dials are not all alike: those of the outer
        // bands also have a position for the filter.
        eqQ[b]->setTblLookup(band.qLookup);
        eqQDisplay[b] = text("q_", band.qDisplayX, kEqQY);
        eqF[b] = dial(panel, ("f_" + stem).constData(), QRect(QPoint(band.x, kEqFY), kDialSize), "CHeq_11_strip.png",
                      kDisplayEqFrequency);
        eqFDisplay[b] = text("f_", band.fDisplayX, kEqFY);
        eqG[b] = dial(panel, ("g_" + stem).constData(), QRect(QPoint(band.x, kEqGY), kDialSize), "SC_gaindial.png",
                      kDisplayGain);
        // Every band gets its alternative parameter here, but connectPanels() connects the switch
        // to it for the first and the last band alone.
        eqG[b]->setAltAddress(band.altParam);
        eqGDisplay[b] = text("g_", band.gDisplayX, kEqGY);
    }
    sc_eq_on_button = key(panel, "sc_eq_on_button", QPoint(20, 361));
    eq_libraryButton = libraryButton(panel, "eq_libraryButton", QPoint(75, 361), eq_libraryButtonDisable);
    buttonGroup7 = frame(panel, "buttonGroup7", QRect(13, 384, 107, 31));
    sc_radio_type1 = place(new CRadioButton(buttonGroup7, "sc_radio_type1"), QRect(7, 11, 50, 14));
    // Both radio buttons are bound to the same cell, kEQMode, in setPanelTexts(). The on value is
    // what tells them apart: 0 belongs to the first button and 1 to the second.
    sc_radio_type1->setOnValue(0);
    sc_radio_type2 = place(new CRadioButton(buttonGroup7, "sc_radio_type2"), QRect(62, 11, 50, 14));
    sc_radio_type2->setOnValue(1);

    // Made without the dial() helper, since this dial has its own list of pictures and its own
    // lookup; the path prefix, table and lookup are therefore set one by one here.
    att = place(new CDial(panel, "att"), QRect(QPoint(197, 380), kDialSize));
    att->setPathPrefix(latinText(kDialPath));
    att->setImageList(latinText(kAttenuatorPictures));
    att->setTblLookup(CDial::kLookupLevelFrames);
    att->setTableId(kFormatTenthDecibel);
    att_display = display(panel, "att_display", QRect(QPoint(195, 363), kDisplaySize));
}

// Creates the frames first and the keys last: buildInsertPanel() needs insBlankGroup as its
// parent, and buildGroupPanels() needs the two group panels, groupI2P, pairBlank01 and pairBlank.
void SelectedChannel::buildGroupsAndInsert()
{
    insert_out_in = frame(frame20, "insert_out_in", QRect(1, -1, 288, 67), "SC_insertBG.png");
    setForeground(insert_out_in, kCaptionWhite);
    insBlankGroup = frame(insert_out_in, "insBlankGroup", QRect(0, 0, 288, 67));
    buildInsertPanel();
    inputGroupA_P = frame(frame20, "inputGroupA_P", QRect(289, 0, 253, 67), "SC_PairsBG.png");
    inputGroupA_P->setFixedSize(253, 67);
    groupI2P = frame(inputGroupA_P, "groupI2P", QRect(148, -3, 130, 60));
    pairBlank01 = frame(inputGroupA_P, "pairBlank01", QRect(7, 8, 38, 46));
    // Takes up exactly the same rectangle as inputGroupA_P. Being the later sibling, it lies on
    // top while both are visible, so the input group keys can be reached when this panel is
    // hidden.
    faderMuteGroupQX = frame(frame20, "faderMuteGroupQX", QRect(289, 0, 253, 67), "SC_PairsBGAux.png");
    faderMuteGroupQX->setFixedSize(253, 67);
    pairBlank = frame(faderMuteGroupQX, "pairBlank", QRect(7, 8, 39, 47));
    buildGroupPanels();
}

// The two patch popups get just their size and columns here; their labels come from
// setUpInsertPopups(). The send list has 1 + 32 + 12 + 4 + 8 + 6 = 63 entries, and the return list
// has 159 less the 88 removed, which is 71, hence the twelve columns.
void SelectedChannel::buildInsertPanel()
{
    QWidget* const panel = insBlankGroup;
    cOnOffButton4_2_2 = key(panel, "cOnOffButton4_2_2", QPoint(30, 27));
    popupMenu_2_3 = patchPopup(panel, "popupMenu_2_3", QRect(93, 28, 44, 13), "NONE");
    popupMenu_2_3->setColumnsCount(12);
    popupMenu_2_4 = patchPopup(panel, "popupMenu_2_4", QRect(146, 28, 44, 13), "Self");
    popupMenu_2_4->setColumnsCount(12);
    popupMenu_2_5 = positionPopup(panel, "popupMenu_2_5", QRect(206, 28, 44, 13), "Pre EQ;PreFad;PostFad", "Pre EQ");
}

void SelectedChannel::buildGroupPanels()
{
    // The index in kGroupKeyRows becomes the index in groupKeys. groupKeyAddress(),
    // pushGroupUndo() and connectPanels() all work out the row of a key from that number, so the
    // table must keep the four rows together and in their order.
    for (size_t i = 0; i < kGroupKeyRows.size(); ++i) {
        const TGroupKey& row = kGroupKeyRows[i];
        // The input faders and input mutes have different parents, while both output rows share
        // faderMuteGroupQX. The position in a row is relative to that parent.
        QWidget* parent = row.panel == EGroupPanel::kInputFaders ? inputGroupA_P
                        : row.panel == EGroupPanel::kInputMutes ? groupI2P
                                                                : faderMuteGroupQX;
        COnOffButton* button = key(parent, row.name, row.at, kGroupKeySize);
        // The window takes one undo step per row (pushUndo_*), not one per key.
        button->setUndoEnable(false);
        groupKeys[i] = button;
    }
    // Each tuple carries the address of the member to fill, so the assignment at the end of the
    // loop reaches the member although the tuple itself is a copy. The parent pointers are copied
    // when the list is made, so both frames must already exist.
    for (auto [indicator, parent, name] : {std::tuple{&sc_pair_item01, pairBlank01, "sc_pair_item01"},
                                           std::tuple{&sc_pair_item, pairBlank, "sc_pair_item"}}) {
        auto* pair = place(new StateDisplayWidget(parent, name), QRect(QPoint(6, 13), kPairIndicatorSize));
        pair->setBooleanLogic(true);
        *indicator = pair;
    }
}

// ---- texts, pictures and addresses

void SelectedChannel::setPanelTexts()
{
    // A single segment, for inputs: the gate's dials, curve and keys have no cell on the other
    // kinds. The output meter below is the exception and is bound through perKind() for all five.
    const QString gateAddress = QStringLiteral("FEkInputGate/%1");
    for (const TDynamicsDial& row : kGateDials)
        findChild<CDial*>(latinText(row.name))->setNamedAddress(gateAddress.arg(latinText(row.param)));
    cGateCurve1->setNamedAddress(gateAddress.arg(QStringLiteral("kGateThreshold")));
    cMeter1->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterGateGR"));
    cMeter_gateout->setNamedAddress(perKind("kMeter%1Raw", "kMeterGateOut"));
    setKeyPictures(cOnOffButton4_2, "4310_CH_22-1.png", "SC_WhiteDown.png", "SC_WhiteOn.png");
    cOnOffButton4_2->setNamedAddress(gateAddress.arg(QStringLiteral("kGateOn")));
    setKeyPictures(linkOnOffButton, "4360_CHgt_5-1.png", "4361_CHgt_5-2.png", "4362_CHgt_5-3.png");
    linkOnOffButton->setNamedAddress(gateAddress.arg(QStringLiteral("kGateLink")));

    // The dials are looked up by the names that buildCompPanel() gave them from the same table.
    // The result is used without a test, so the panels must be built before this runs.
    for (const TDynamicsDial& row : kCompDials)
        findChild<CDial*>(latinText(row.name))->setNamedAddress(perKind("k%1Comp", row.param));
    cCompCurve1->setNamedAddress(perKind("k%1Comp", "kCompThreshold"));
    cMeter1_2->setNamedAddress(perKind("kMeter%1Raw", "kMeterCompGR"));
    cMeter3->setNamedAddress(perKind("kMeter%1Raw", "kMeterCompOut"));
    // Four entries with two different pictures: the first two show the knee and the last two the
    // width. The repeats hold the positions and cannot be dropped.
    stateKneeWidth->setImageList(QStringLiteral("SC_knee.png;SC_knee.png;SC_width.png;SC_width.png"));
    stateKneeWidth->setPathPrefix(latinText(kDialPath));
    stateKneeWidth->setNamedAddress(perKind("k%1Comp", "kCompType"));
    setKeyPictures(cOnOffButton4, "4310_CH_22-1.png", "4311_CH_22-2.png", "4312_CH_22-3.png");
    cOnOffButton4->setNamedAddress(perKind("k%1Comp", "kCompOn"));
    setKeyPictures(linkOnOffButton_2, "4360_CHgt_5-1.png", "4361_CHgt_5-2.png", "4362_CHgt_5-3.png");
    linkOnOffButton_2->setNamedAddress(perKind("k%1Comp", "kCompLink"));
    popupMenu_2_2->setNamedAddress(perKind("k%1Comp", "kCompLocComp"));
    popupMenu_2_2_2->setNamedAddress(perKind("k%1Insert", "kInsertLocInsertFirst"));

    cEqCurve2->setNamedAddress(perKind("k%1EQ"));
    for (size_t b = 0; b < kEqBandRows.size(); ++b) {
        eqQ[b]->setNamedAddress(perKind("k%1EQ", kEqBandRows[b].qParam));
        eqF[b]->setNamedAddress(perKind("k%1EQ", kEqBandRows[b].fParam));
        eqG[b]->setNamedAddress(perKind("k%1EQ", kEqBandRows[b].gParam));
    }
    setKeyPictures(sc_eq_on_button, "4310_CH_22-1.png", "SC_GreenDown.png", "4691_CHeq_26-3.png");
    sc_eq_on_button->setNamedAddress(perKind("k%1EQ", "kEQOn"));
    setRadioPictures(sc_radio_type1, "4692_CHeq_28-1.png", "4693_CHeq_28-2.png", "4694_CHeq_28-3.png");
    setRadioPictures(sc_radio_type2, "4710_CHeq_29-1.png", "4711_CHeq_29-2.png", "4712_CHeq_29-3.png");
    for (CRadioButton* type : {sc_radio_type1, sc_radio_type2})
        type->setNamedAddress(perKind("k%1EQ", "kEQMode"));
    att->setNamedAddress(perKind("k%1Attenuator", "kAtt"));

    setKeyPictures(cOnOffButton4_2_2, "4310_CH_22-1.png", "SC_WhiteDown.png", "SC_WhiteOn.png");
    cOnOffButton4_2_2->setNamedAddress(perKind("k%1Insert", "kInsertOn"));
    // The window patches the insert send itself.
    popupMenu_2_3->setNamedAddress(QString());
    // Written out because perKind() cannot make it: the input's element is called
    // "kChannelInsertInput", where the pattern would give "kInputInsertInput". The other four
    // would fit.
    popupMenu_2_4->setNamedAddress(QStringLiteral(
        "FEkChannelInsertInput;08FEkBusInsertInput;0CFEkAUXInsertInput;08FEkMatrixInsertInput;02FEkStereoInsertInput"));
    popupMenu_2_5->setNamedAddress(perKind("k%1Insert", "kInsertLocInsert"));

    // Pairs table row and key by index once more, this time for the pictures and the address.
    for (size_t i = 0; i < kGroupKeyRows.size(); ++i) {
        const TGroupKey& row = kGroupKeyRows[i];
        COnOffButton* button = groupKeys[i];
        setKeyPictures(button, row.off, row.tracking, row.on);
        button->setNamedAddress(groupKeyAddress(int(i)));
    }
    // Both indicators, the one on the input panel and the one on the output panel, carry the full
    // address for all five kinds and the same two pictures.
    for (StateDisplayWidget* pair : {sc_pair_item01, sc_pair_item}) {
        pair->setImageList(QStringLiteral("4761_CHpg_1-2.png;4760_CHpg_1-1.png"));
        pair->setNamedAddress(perKind("k%1Pair", "kPair"));
    }
}

void SelectedChannel::connectPanels()
{
    // Finds both ends by name at run time, so a wrong name in the table is not noticed by the
    // compiler. If either end is missing, Qt prints a warning and makes no connection, and the
    // value text stays as it was.
    const auto connectTexts = [this](const auto& rows) {
        for (const TDynamicsDial& row : rows)
            connect(findChild<CDial*>(latinText(row.name)), &CDial::textualValueChange,
                    findChild<CLabelDisplay*>(latinText(row.display)), &CLabelDisplay::setText);
    };
    connectTexts(kGateDials);
    connectTexts(kCompDials);
    for (size_t b = 0; b < kEqBandRows.size(); ++b) {
        connect(eqQ[b], &CDial::textualValueChange, eqQDisplay[b], &CLabelDisplay::setText);
        connect(eqF[b], &CDial::textualValueChange, eqFDisplay[b], &CLabelDisplay::setText);
        connect(eqG[b], &CDial::textualValueChange, eqGDisplay[b], &CLabelDisplay::setText);
    }
    connect(att, &CDial::textualValueChange, att_display, &CLabelDisplay::setText);
    // While an outer band's Q sits at its filter, its gain dial is the filter's switch.
    connect(eqQ.front(), &CDial::altAddressMode, eqG.front(), &CDial::changeAltAddressMode);
    connect(eqQ.back(), &CDial::altAddressMode, eqG.back(), &CDial::changeAltAddressMode);

    connect(popupMenu_2, &CPopup::updateTableId, this, &SelectedChannel::adjustKeyInPopup);
    // The compressor's position and the insert's position lead to the same slot, so a change of
    // either one updates the order list. qOverload picks the signal that carries an int.
    connect(popupMenu_2_2, qOverload<int>(&CPopup::selectionChanged), this, &SelectedChannel::updateOrderPopup);
    connect(popupMenu_2_5, qOverload<int>(&CPopup::selectionChanged), this, &SelectedChannel::updateOrderPopup);
    // doPairing() uses the number sent with the click just for a range check, 0 to 95; the strip
    // it pairs is the one the window shows.
    connect(sc_pair_item, &StateDisplayWidget::clicked, this, &SelectedChannel::doPairing);
    connect(sc_pair_item01, &StateDisplayWidget::clicked, this, &SelectedChannel::doPairing);
    // Picks the undo slot by the row the key lies in, with the same limits as groupKeyAddress():
    // key kInputMuteRow - 1 still belongs to the input faders, and key kInputMuteRow is the first
    // of the input mutes.
    for (size_t i = 0; i < groupKeys.size(); ++i) {
        void (SelectedChannel::*push)() = i < size_t(kInputMuteRow)    ? &SelectedChannel::pushUndo_InFaderGrp
                                        : i < size_t(kOutputFaderRow) ? &SelectedChannel::pushUndo_InMuteGrp
                                        : i < size_t(kOutputMuteRow)  ? &SelectedChannel::pushUndo_OutFaderGrp
                                                                      : &SelectedChannel::pushUndo_OutMuteGrp;
        // The signal has to be pressed and not clicked: clicked comes with the release, when the
        // key may already have written its cell, and the undo step would then hold the new state
        // of the row.
        connect(groupKeys[i], &QAbstractButton::pressed, this, push);
    }
}
