// The channel strip's form: the widget tree, its texts and pictures, and the connections the
// constructor makes.

#include "windows/channel/ChannelStrip.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CAux.h"
#include "widgets/controls/CCompCurve.h"
#include "widgets/controls/CCompositeAux.h"
#include "widgets/controls/CCompositeRouter.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CEqCurve.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CSurround.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/CThresholdMeter.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/channel/ChannelStripRow.h"
#include "windows/channel/ChannelStripTable.h"
#include "windows/channel/ChannelWindowSupport.h"

#include <QGridLayout>

using namespace ChannelStripData;
using namespace ChannelWindows;

namespace {

// The parent frame is one pixel narrower than the rows. Rows start at x 0, so their last pixel
// column falls outside wholeStrip and Qt clips it.
constexpr int kStripWidth = 37;
constexpr int kRowWidth = 38;
// The form's own size; the layer window shows the strips at their stacked height.
constexpr QSize kFormSize{122, 1128};
// Keys stand at (6, y), 27 x 9, unless a row says otherwise.
constexpr int kKeyX = 6;
// Row heights, the y values below and this size belong together: in the routing row, keys at 37
// and 47 end at 46 and 56, which leaves one pixel before the next control.
constexpr QSize kKeySize{27, 9};

const QColor kWhite(255, 255, 255);

// Makes a blank key in a row. The text is cleared because the key is drawn from pictures, which
// languageChange sets later along with its address. Ownership goes to the row passed as parent, so
// callers keep a plain pointer.
COnOffButton* key(QWidget* row, const char* name, int y = 1)
{
    auto* button = new COnOffButton(row, name);
    button->setGeometry(QRect(QPoint(kKeyX, y), kKeySize));
    button->setText(QString());
    return button;
}

// Shared by the two patch popups, so both keep the same look and the same 13-column list; only the
// row, the name and y differ. Text and address are left to languageChange.
CPopup* patchPopup(QWidget* row, const char* name, int y)
{
    auto* popup = place(new CPopup(row, name), QRect(1, y, 35, 11));
    popup->setFixedSize(35, 11);
    popup->setFlat(true);
    setLabelColours(popup);
    popup->setButtonTextColor(kLabelForeground);
    popup->setColumnsCount(13);
    popup->setLabelSize(QSize(44, 15));
    popup->setCellMargin(2);
    popup->setCellSpacing(1);
    popup->setUndoEnable(false);
    return popup;
}

// Reads each byte as one Latin-1 character, so names and addresses passed through here must stay
// within that set; a UTF-8 sequence would come out as several characters.
QString latin(const char* text) { return QString::fromLatin1(text); }

} // namespace

// The order matters: languageChange, makeConnections and init all dereference widgets that
// buildForm creates. languageChange and setSurroundShown are virtual, but during construction the
// versions of this class run, not a subclass's override.
ChannelStrip::ChannelStrip(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(latin(name ? name : "ChannelStrip"));
    buildForm();
    languageChange();
    // expandedTo takes the larger value in each direction, so 122 x 1128 is a lower bound that a
    // bigger layout minimum can raise.
    resize(kFormSize.expandedTo(minimumSizeHint()));
    makeConnections();
    init();
}

// Creates every widget once and fixes its geometry and ranges; pictures, texts and addresses
// follow in languageChange. Controls sit at fixed coordinates inside their row, so changing a
// height or a y means checking the neighbours in that row by hand.
void ChannelStrip::buildForm()
{
    // Set on the strip before the children exist, so they inherit the white text and the small
    // font unless they set their own.
    QPalette strip = palette();
    strip.setColor(QPalette::WindowText, kWhite);
    setPalette(strip);
    setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));

    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("ChannelStripLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    wholeStrip = new QFrame(this);
    wholeStrip->setObjectName(QStringLiteral("wholeStrip"));
    wholeStrip->setFrameShape(QFrame::NoFrame);
    wholeStrip->setLineWidth(0);
    // Equal minimum and maximum widths pin the frame at 37, while its height stays free. The rows
    // are not in the grid layout, so the layout knows nothing of their heights and does not move
    // them.
    wholeStrip->setMinimumSize(kStripWidth, 0);
    wholeStrip->setMaximumSize(kStripWidth, QWIDGETSIZE_MAX);
    layout->addWidget(wholeStrip, 0, 0);

    // Row i of the table becomes m_rowWidgets[i], and the kRow... constants index the same array,
    // so table order and constants must change together. The array holds 15 entries and is indexed
    // unchecked: kRowCount must not exceed that.
    for (int i = 0; i < kRowCount; ++i) {
        const TRow& spec = kRows[size_t(i)];
        auto* row = new ChannelStripRow(wholeStrip, spec.name);
        row->setGeometry(0, spec.formY, kRowWidth, spec.height);
        // Locks the size from the table, so that later only the row's position or visibility can
        // change.
        row->setFixedSize(kRowWidth, spec.height);
        row->setFrameShadow(i == kRowHiLight ? QFrame::Raised : QFrame::Plain);
        row->setBackgroundPicture(loadPixmap(latin(spec.background)));
        m_rowWidgets[size_t(i)] = row;
    }
    QWidget* const sourceRow = m_rowWidgets[kRowSource];
    QWidget* const routingRow = m_rowWidgets[kRowRouting];
    QWidget* const gateRow = m_rowWidgets[kRowGate];
    QWidget* const compRow = m_rowWidgets[kRowComp];
    QWidget* const eqRow = m_rowWidgets[kRowEQ];
    QWidget* const delayRow = m_rowWidgets[kRowDelay];
    QWidget* const faderRow = m_rowWidgets[kRowFader];

    sourcePopup = patchPopup(sourceRow, "sourcePopup", 10);

    CompositeRouter = new CCompositeRouter(routingRow, "CompositeRouter");
    CompositeRouter->move(0, 0);
    setForeground(CompositeRouter, QColor(170, 255, 255));
    // Eight children match the eight file names in each image list that languageChange sets; a
    // different count needs all six lists changed.
    CompositeRouter->setNumChildren(8);
    CompositeRouter->setHeaderSpace(1);
    CompositeRouter->setMargin(5);
    CompositeRouter->setPaddingH(9);
    CompositeRouter->setPaddingV(1);
    CompositeRouter->setNumColumns(2);
    stereoButton = key(routingRow, "stereoButton", 37);
    chnlDirectButton = key(routingRow, "chnlDirectButton", 47);
    sourcePopup_2 = patchPopup(routingRow, "sourcePopup_2", 57);

    phaseButton = key(m_rowWidgets[kRowPhase], "phaseButton");
    insertButton = key(m_rowWidgets[kRowInsert], "insertButton");

    gateButton = key(gateRow, "gateButton");
    // The gate row from top to bottom: key from 1 to 10, meter from 12 to 17, slider from 19 to
    // 29.
    cThresholdMeter2 = place(new CThresholdMeter(gateRow, "cThresholdMeter2"), QRect(8, 12, 21, 5));
    cThresholdMeter2->setFixedSize(21, 5);
    cThresholdMeter2->setThresholdLevel(4095);
    // Despite its name, this slider lives in the gate row and edits the gate threshold; see its
    // address in languageChange.
    routingTextSlider = place(new CTextSlider(gateRow, "routingTextSlider"), QRect(1, 19, 36, 10));
    setLabelColours(routingTextSlider);
    routingTextSlider->setPageStep(10);

    compButton = key(compRow, "compButton");
    cCompCurve1 = place(new CCompCurve(compRow, "cCompCurve1"), QRect(5, 10, 27, 27));
    setForeground(cCompCurve1, QColor(255, 0, 0));

    eqButton = key(eqRow, "eqButton");
    eq_curve = place(new CEqCurve(eqRow, "eq_curve"), QRect(2, 10, 33, 25));
    setForeground(eq_curve, QColor(74, 96, 166));
    setPaletteBackgroundColor(eq_curve, QColor(0, 255, 255));

    delayButton = key(delayRow, "delayButton");
    delayTextSlider = place(new CTextSlider(delayRow, "delayTextSlider"), QRect(1, 11, 36, 10));
    setLabelColours(delayTextSlider);
    delayTextSlider->setPageStep(10);

    chIndex_display = place(new CLabelDisplay(m_rowWidgets[kRowChId], "chIndex_display"), QRect(0, 0, 37, 11));

    constexpr std::array<const char*, 3> auxNames = {"CompositeAux1", "CompositeAux2", "CompositeAux3"};
    constexpr std::array<int, 3> auxRows = {kRowAux1to4, kRowAux5to8, kRowAux9to12};
    for (size_t i = 0; i < m_compositeAux.size(); ++i) {
        auto* aux = new CCompositeAux(m_rowWidgets[size_t(auxRows[i])], auxNames[i]);
        aux->move(0, 0);
        aux->setNumChildren(4);
        aux->setHeaderSpace(1);
        aux->setSeparation(7);
        // The three blocks get identical address patterns, so this start index alone tells them
        // apart: i = 0, 1, 2 gives 1, 5, 9, and with four children each they cover AUX 1-4, 5-8
        // and 9-12.
        aux->setChildIndexStart(int(4 * i + 1));
        aux->resize(kRowWidth, 32);
        m_compositeAux[i] = aux;
    }

    display_common = place(new CLabelDisplay(faderRow, "display_common"), QRect(1, 1, 36, 11));
    setLabelColours(display_common);
    pan = place(new CDial(faderRow, "pan"), QRect(6, 16, 27, 27));
    pan->setMaxValue(127);
    pan->setTableId(4);
    pan->setImageLookup(true);
    pan->setnSubImages(31);
    // Covers the pan dial: the frame spans x 2-37 and y 11-55, the dial x 6-33 and y 16-43. Being
    // created later, it is stacked above the dial, so creation order matters while both are
    // visible. It ends one pixel above w_auto at 56.
    surroundFrame = new ChannelStripRow(faderRow, "surroundFrame");
    surroundFrame->setGeometry(2, 11, 35, 44);
    surroundFrame->setFrameShadow(QFrame::Raised);
    surroundControl = place(new CSurround(surroundFrame, "surroundControl"), QRect(4, 3, 27, 27));
    surroundControl->setFixedSize(27, 27);
    layer_surroundLFE = place(new CAux(surroundFrame, "layer_surroundLFE"), QRect(1, 39, 32, 4));
    layer_surroundLFE->setTableId(508);

    w_auto = place(new StateDisplayWidget(faderRow, "w_auto"), QRect(QPoint(kKeyX, 56), kKeySize));
    select = key(faderRow, "select", 66);
    select->setSelectMode(true);
    solo = key(faderRow, "solo", 75);
    // on and onGray share one rectangle and, in languageChange, one address, so either one shows
    // and edits the same parameter. They differ only in the picture for the lit state. A move or a
    // new address must be applied to both.
    on = key(faderRow, "on", 85);
    on->setOnStateTrigger(COnOffButtonBase::buttonPush);
    onGray = key(faderRow, "onGray", 85);
    onGray->setOnStateTrigger(COnOffButtonBase::buttonPush);

    chName_display = place(new CNameEditor(faderRow, "chName_display"), QRect(1, 95, 35, 11));
    setLabelColours(chName_display);
    chName_display->setFrame(false);
    // Limits the field to four characters, for a short channel name.
    chName_display->setMaxLength(4);
    chName_display->setAlignment(Qt::AlignHCenter);
    chName_display->setDragEnabled(false);
    chName_display->setAcceptDrops(false);
    // The field takes focus by mouse click only, so tabbing through the window does not start a
    // name edit.
    chName_display->setFocusPolicy(Qt::ClickFocus);

    fader = place(new CFader(faderRow, "fader"), QRect(8, 106, 20, 186));
    fader->setMaxValue(255);
    fader->setValue(0);
    fader->setCursor(Qt::ArrowCursor);
    fader->setFlipValues(true);
    fader->setTableId(5);
    fader->setNumDefaultKind(2);
    meter = place(new CMeter(faderRow, "meter"), QRect(30, 115, 3, 168));
    fader_display = place(new CLabelDisplay(faderRow, "fader_display"), QRect(1, 291, 36, 10));
    setLabelColours(fader_display);
    // Plain text keeps a value from being interpreted as markup.
    fader_display->setTextFormat(Qt::PlainText);
    fader_display->setText(QString());
}

// Sets texts, pictures and named addresses, and needs the widgets of buildForm. It can run again,
// but then it writes all the form defaults anew: the popups return to NONE, display_common to its
// initial text, and solo, on, onGray, w_auto and fader to their form addresses.
void ChannelStrip::languageChange()
{
    setWindowTitle(QStringLiteral("Mixer"));
    for (int i = 0; i < kRowCount; ++i) {
        // A row with no image list in the table is skipped and keeps whatever list it has.
        if (const char* list = kRows[size_t(i)].imageList)
            m_rowWidgets[size_t(i)]->setImageList(latin(list));
    }

    sourcePopup->setText(QStringLiteral("NONE"));
    sourcePopup->setNamedAddress(QStringLiteral("FEkChannelInput/kChannelIn"));

    // All six lists go by child position: the third name in each belongs to the third child. The
    // first three lists and the second three are two complete sets of off, on and tracking
    // pictures, so a reordering has to be made in all of them.
    CompositeRouter->setOffImageList(QStringLiteral(
        "CS_Routing1Off.png;CS_Routing2Off.png;CS_Routing3Off.png;CS_Routing4Off.png;CS_Routing5Off.png;CS_Routing6Off.png;CS_Routing7Off.png;CS_Routing8Off.png"));
    CompositeRouter->setOnImageList(QStringLiteral(
        "CS_Routing1On.png;CS_Routing2On.png;CS_Routing3On.png;CS_Routing4On.png;CS_Routing5On.png;CS_Routing6On.png;CS_Routing7On.png;CS_Routing8On.png"));
    CompositeRouter->setTrackingImageList(QStringLiteral(
        "CS_Routing1track.png;CS_Routing2track.png;CS_Routing3track.png;CS_Routing4track.png;CS_Routing5track.png;CS_Routing6track.png;CS_Routing7track.png;CS_Routing8track.png"));
    CompositeRouter->setOffImageList2(QStringLiteral(
        "LY_RLOff.png;LY_RROff.png;LY_RLsOff.png;LY_RRsOff.png;LY_RCOff.png;LY_RBsOff.png;LY_RLfeOff.png;LY_RSOff.png"));
    CompositeRouter->setOnImageList2(QStringLiteral(
        "LY_RLON.png;LY_RROn.png;LY_RLsOn.png;LY_RRsOn.png;LY_RCOn.png;LY_RBsOn.png;LY_RLfeOn.png;LY_RSOn.png"));
    CompositeRouter->setTrackingImageList2(QStringLiteral(
        "LY_RLDown.png;LY_RRDown.png;LY_RLsDown.png;LY_RRsDown.png;LY_RCDown.png;LY_RBsDown.png;LY_RLfeDown.png;LY_RSDown.png"));
    // The prefix completes the address below, which ends in a slash: child 3 gives
    // FEkInputRouting/kRoutingBus3.
    CompositeRouter->setChildNamedAddressPrefix(QStringLiteral("kRoutingBus%1"));
    CompositeRouter->setNamedAddress(QStringLiteral("FEkInputRouting/"));

    setKeyPictures(stereoButton, "CS_StereoOff.png", "CS_Stereotrack.png", "CS_StereoOn.png");
    stereoButton->setNamedAddress(
        QStringLiteral("FEkInputRouting/kRoutingStereo;08FEkBusToStereo/kBusToStereoOn;0CFE"));
    setKeyPictures(chnlDirectButton, "CS_DirectOff.png", "CS_Directtrack.png", "CS_DirectOn.png");
    chnlDirectButton->setNamedAddress(QStringLiteral("FEkInputRouting/kRoutingDirect"));
    sourcePopup_2->setText(QStringLiteral("NONE"));
    sourcePopup_2->setNamedAddress(QStringLiteral("FEkDirectOut/kDirectOutIndex"));

    setKeyPictures(phaseButton, "CS_PhaseOff.png", "CS_Phasetrack.png", "CS_PhaseOn.png");
    phaseButton->setNamedAddress(QStringLiteral("FEkInputPhase/kPhase"));
    setKeyPictures(insertButton, "CS_InsertOff.png", "CS_Inserttrack.png", "CS_InsertOn.png");
    // Semicolons separate one entry per channel class: input, bus, AUX, matrix, stereo. The comp,
    // EQ, delay and meter addresses keep the same order. Controls that exist for inputs only, such
    // as phase and gate, have a single entry.
    insertButton->setNamedAddress(QStringLiteral(
        "FEkInputInsert/kInsertOn;08FEkBusInsert/kInsertOn;0CFEkAUXInsert/kInsertOn;08FEkMatrixInsert/kInsertOn;02FEkStereoInsert/kInsertOn"));

    setKeyPictures(gateButton, "CS_GateOff.png", "CS_Gatetrack.png", "CS_GateOn.png");
    gateButton->setNamedAddress(QStringLiteral("FEkInputGate/kGateOn"));
    cThresholdMeter2->setImageList(QStringLiteral("CS_GTOff.png;CS_GTGreen.png;CS_GTRed.png"));
    cThresholdMeter2->setPathPrefix(QStringLiteral("images/"));
    // The meter has two sources: its level comes from the gate's meter value, its state from the
    // same kGateOn that gateButton edits.
    cThresholdMeter2->setNamedAddress(QStringLiteral("FEkMeterInputRaw/kMeterGateGR"));
    cThresholdMeter2->setStateNamedAddress(QStringLiteral("FEkInputGate/kGateOn"));
    routingTextSlider->setValueLabel(QStringLiteral("dB"));
    routingTextSlider->setNamedAddress(QStringLiteral("FEkInputGate/kGateThreshold"));

    setKeyPictures(compButton, "CS_CompOff.png", "CS_Comptrack.png", "CS_CompOn.png");
    compButton->setNamedAddress(QStringLiteral(
        "FEkInputComp/kCompOn;08FEkBusComp/kCompOn;0CFEkAUXComp/kCompOn;08FEkMatrixComp/kCompOn;02FEkStereoComp/kCompOn"));
    setPaletteBackgroundPixmap(cCompCurve1, loadPixmap(QStringLiteral("12020_OVc_20.png")));
    cCompCurve1->setNamedAddress(QStringLiteral(
        "FEkInputComp/kCompThreshold;08FEkBusComp/kCompThreshold;0CFEkAUXComp/kCompThreshold;08FEkMatrixComp/kCompThreshold;02FEkStereoComp/kCompThreshold"));

    setKeyPictures(eqButton, "CS_EqOff.png", "CS_Eqtrack.png", "CS_EqOn.png");
    eqButton->setNamedAddress(
        QStringLiteral("FEkInputEQ/kEQOn;08FEkBusEQ/kEQOn;0CFEkAUXEQ/kEQOn;08FEkMatrixEQ/kEQOn;02FEkStereoEQ/kEQOn"));
    setPaletteBackgroundPixmap(eq_curve, loadPixmap(QStringLiteral("12030_OVc_22.png")));
    // Bound to the whole EQ block of each class rather than to one parameter, unlike eqButton,
    // which names kEQOn.
    eq_curve->setNamedAddress(QStringLiteral("FEkInputEQ;08FEkBusEQ;0CFEkAUXEQ;08FEkMatrixEQ;02FEkStereoEQ"));

    setKeyPictures(delayButton, "CS_DelayOff.png", "CS_Delaytrack.png", "CS_DelayOn.png");
    // Only the input entry names a parameter; the other four stop at the delay block. The slider
    // below names kInDelayTime for inputs and kOutDelayTime for the rest.
    delayButton->setNamedAddress(
        QStringLiteral("FEkInputDelay/kInDelayOn;08FEkBusDelay;0CFEkAUXDelay;08FEkMatrixDelay;02FEkStereoDelay"));
    delayTextSlider->setRangeDiv(-1);
    delayTextSlider->setNamedAddress(QStringLiteral(
        "FEkInputDelay/kInDelayTime;08FEkBusDelay/kOutDelayTime;0CFEkAUXDelay/kOutDelayTime;08FEkMatrixDelay/kOutDelayTime;02FEkStereoDelay/kOutDelayTime"));

    for (CCompositeAux* aux : m_compositeAux) {
        // Four outlines cover the combinations of on or off with pre- or post-fader. The level is
        // the main address and the on switch the alternative one, both with %1 for the AUX number.
        aux->setThumbImage(loadPixmap(QStringLiteral("2911_OVc_26-2.png")));
        aux->setOffPreFader(loadPixmap(QStringLiteral("AUX_greenoutline.png")));
        aux->setOnPreFader(loadPixmap(QStringLiteral("AUX_solidgreen.png")));
        aux->setOffPostFader(loadPixmap(QStringLiteral("AUX_orangeoutline.png")));
        aux->setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On"));
        aux->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1Level"));
    }

    // Stands only until a connected control sends its value text; see makeConnections.
    display_common->setText(QStringLiteral("label"));
    pan->setImageList(QStringLiteral("layer_pan_dial.png"));
    pan->setPathPrefix(QStringLiteral("images/"));
    pan->setNamedAddress(QStringLiteral("FEkInputChannelPan"));
    surroundFrame->setBackgroundPicture(loadPixmap(QStringLiteral("12061_OVc_104.png")));
    setPaletteBackgroundPixmap(surroundControl, loadPixmap(QStringLiteral("12062_OVc_102.png")));
    surroundControl->setPixmapBgnd(loadPixmap(QStringLiteral("12062_OVc_102.png")));
    surroundControl->setPixmapMain(loadPixmap(QStringLiteral("12063_OVc_102-2.png")));
    surroundControl->setNamedAddress(QStringLiteral("FEkInputSurround"));
    setPaletteBackgroundPixmap(layer_surroundLFE, loadPixmap(QStringLiteral("3150_OVc_103-1.png")));
    layer_surroundLFE->setThumbImage(loadPixmap(QStringLiteral("3151_OVc_103-2.png")));
    layer_surroundLFE->setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundLFE"));

    w_auto->setImageList(QStringLiteral(
        "3210_OVc_40-1.png;3213_OVc_40-4.png;3214_OVc_40-5.png;3212_OVc_40-3.png;3211_OVc_40-2.png;3217_OVc_40-8.png"));
    w_auto->setNamedAddress(latin(kAutoFormAddress));
    // select gets pictures but no address here, unlike the keys around it; buildForm puts it in
    // select mode instead.
    setKeyPictures(select, "CS_SelectOff.png", "CS_Selecttrack.png", "CS_SelectOn.png");
    setKeyPictures(solo, "CS_SoloOff.png", "CS_Solotrack.png", "CS_SoloOn.png");
    solo->setNamedAddress(latin(kSoloFormAddress));
    setKeyPictures(on, "CS_OnOff.png", "CS_Ontrack.png", "CS_OnOn.png");
    on->setNamedAddress(latin(kOnFormAddress));
    setKeyPictures(onGray, "CS_OnOff.png", "CS_Ontrack.png", "CS_OnOnGray.png");
    onGray->setNamedAddress(latin(kOnFormAddress));

    fader->setThumbImage(loadPixmap(QStringLiteral("12071_OVc_45-2.png")));
    fader->setNamedAddress(latin(kFaderFormAddress));
    meter->setMeterImage(loadPixmap(QStringLiteral("Meter_display_2.png")));
    meter->setNamedAddress(QStringLiteral(
        "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;0CFEkMeterAUXRaw/kMeterChannel;08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel"));
}

// Runs once, from the constructor: these are plain connections, so a second call would double
// every one of them. Both ends are children of the strip or the strip itself, so Qt drops the
// connections when they are destroyed.
void ChannelStrip::makeConnections()
{
    connect(fader, &CFader::textualValueChange, fader_display, &CLabelDisplay::setText);
    connect(pan, &CDial::textualValueChange, display_common, &CLabelDisplay::setText);
    // display_common is shared. The AUX blocks and the LFE bar borrow it, with begin and end
    // signals around their use, while pan and surroundControl write their text straight to it. The
    // fader has a display of its own.
    for (CCompositeAux* aux : m_compositeAux) {
        connect(aux, &CCompositeAux::alternativeDisplayBegin, display_common, &CLabelDisplay::altDisplayBegin);
        connect(aux, &CCompositeAux::alternativeDisplayEnd, display_common, &CLabelDisplay::altDisplayEnd);
        connect(aux, &CCompositeAux::textualValueChange, display_common, &CLabelDisplay::setText);
    }
    connect(surroundControl, &CSurround::textualPositionChange, display_common, &CLabelDisplay::setText);
    connect(layer_surroundLFE, &CAux::alternativeDisplayBegin, display_common, &CLabelDisplay::altDisplayBegin);
    connect(layer_surroundLFE, &CAux::alternativeDisplayEnd, display_common, &CLabelDisplay::altDisplayEnd);
    connect(layer_surroundLFE, &CAux::textualValueChange, display_common, &CLabelDisplay::setText);
    // The handlers are virtual, so a subclass's override is what runs when an edit is accepted or
    // aborted.
    connect(chName_display, &CNameEditor::acceptEdit, this, &ChannelStrip::handle_fixNameEdit);
    connect(chName_display, &CNameEditor::abortEdit, this, &ChannelStrip::handle_abortNameEdit);
}

// Brings the strip to its unattached state. Meant for construction only: the observer and API
// pointers are set to null without deleting what they point to, so a later call would lose a live
// observer.
void ChannelStrip::init()
{
    QPalette names = chName_display->palette();
    names.setColor(QPalette::Active, QPalette::Window, QColor(57, 62, 76));
    names.setColor(QPalette::Active, QPalette::Base, QColor(57, 62, 76));
    names.setColor(QPalette::Active, QPalette::Highlight, QColor(145, 255, 255));
    names.setColor(QPalette::Active, QPalette::HighlightedText, QColor(49, 50, 119));
    // Copies the active colours to the inactive group, so the name field looks the same when the
    // window loses focus. It must follow the four assignments above, or the old colours would be
    // copied. Text and WindowText are not changed above but are copied too.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Highlight, QPalette::HighlightedText,
                                     QPalette::Text, QPalette::WindowText})
        names.setColor(QPalette::Inactive, role, names.color(QPalette::Active, role));
    chName_display->setPalette(names);

    m_nameObserver = nullptr;
    m_api = nullptr;
    m_layer = kNoLayer;
    m_position = 0;
    m_channel = -1;
    m_stateMask = 0;
    m_auxTextHidden = false;
    m_watchers.reset();
    m_pendingLayerEvents = 0;
    // Runs while m_api is still null and no channel is bound, so setSurroundShown has to work
    // without either.
    setSurroundShown(false);
    // Comes after the table's image lists were applied in languageChange, so this list is the one
    // the fader row starts with.
    m_rowWidgets[kRowFader]->setImageList(latin(kFaderRowImages));
}
