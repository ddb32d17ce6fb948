/*
 * Puts together the window of a six-band equaliser effect and ties its controls to the effect's
 * numbered parameters. A constant table describes the bands: buildForm creates the widgets from
 * it, languageChange gives them pictures and addresses, and connectForm joins dials to labels,
 * type dials to the outer gains and the graph, and the flat button to a repeating timer. They run
 * in that order, because the later two use widgets the first creates. Folding the graph away rests
 * on m_collapsed and m_barMoved: a change of state clears m_barMoved, showGraphBar shifts the bar
 * once, and fixHeight fits the window to it.
 */
#include "editors/addon/VeQ.h"

#include "memory/api/binding/TMemProxy.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CHotspotLabel.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/graphics/equaliser/CVEQGraph.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QFrame>
#include <QTimer>

namespace {

const QString kVeqImages = QStringLiteral("images/");
const QColor kLabelText(236, 236, 236);
const QColor kLabelGround(59, 80, 94);
constexpr int kVeqDialFrames = 51;
constexpr int kBandTypeFrames = 4;
constexpr int kVeqMeterFrames = 12;
constexpr int kVeqMeterTable = 1130;
constexpr int kFlatRepeatMs = 1000;
constexpr int kSwitchFrameDelayMs = 20;
constexpr int kSwitchTrackingFrame = 2;
// Counted from the bar's own corner, since it starts at y 0 while the bar stands at y 381. It
// therefore stays right when the bar moves.
const QRect kCloseBarHotSpot(200, 0, 128, 20);

// One band's controls: the Q (or type) dial, frequency dial, gain dial and on switch.
struct TBandRow
{
    const char* qName;
    // First of four consecutive parameters: this one is the Q or type, then come frequency, gain
    // and switch at +1, +2 and +3.
    int qParam;
    QRect qAt;
    const char* qImage;
    int qTable; // 0: a type dial without value text
    const char* frequencyName;
    QPoint frequencyAt;
    const char* frequencyImage;
    int frequencyTable;
    const char* gainName;
    QPoint gainAt;
    const char* gainImage;
    int gainTable;
    const char* switchName;
    int switchX;
    // Four file names joined by semicolons. Their order matters, because kSwitchTrackingFrame
    // picks one of them by position.
    const char* switchImages;
};

constexpr QSize kSmallDial(35, 35);
constexpr QSize kGainDial(43, 42);

// The frequency, gain and switch columns stand 57 pixels apart. The label rows in buildForm repeat
// that as 57 * i, so moving a column here means moving its labels there. The first and last rows
// have table 0 and so become the two type dials.
const TBandRow kBands[6] = {
    {"volumeDialLC", 1, {174, 17, 45, 43}, "VEQVo_LC.png", 0, "volumeDialF1", {179, 63}, "VEQVo_F1.png", -118,
     "volumeDialG1", {175, 110}, "VEQVo_G1.png", -119, "sw1Toggle", 187,
     "VEQsw1redOff.png;VEQsw1redDown2.png;VEQsw1redDown1.png;VEQsw1redOn.png"},
    {"volumeDialQ1", 5, {236, 16, 35, 35}, "VEQVo_Q2.png", -101, "volumeDialF2", {236, 63}, "VEQVo_F2.png", -102,
     "volumeDialG2", {232, 110}, "VEQVo_G2.png", -103, "sw2Toggle", 244,
     "VEQsw2orangeOff.png;VEQsw2orangeDown2.png;VEQsw2orangeDown1.png;VEQsw2orangeOn.png"},
    {"volumeDialQ2", 9, {293, 16, 35, 35}, "VEQVo_Q3.png", -105, "volumeDialF3", {293, 63}, "VEQVo_F3.png", -106,
     "volumeDialG3", {289, 110}, "VEQVo_G3.png", -107, "sw3Toggle", 301,
     "VEQsw3yellowOff.png;VEQsw3yellowDown2.png;VEQsw3yellowDown1.png;VEQsw3yellowOn.png"},
    {"volumeDialQ3", 13, {350, 16, 35, 35}, "VEQVo_Q4.png", -109, "volumeDialF4", {350, 63}, "VEQVo_F4.png", -110,
     "volumeDialG4", {346, 110}, "VEQVo_G4.png", -111, "sw4Toggle", 358,
     "VEQsw4greenOff.png;VEQsw4greenDown2.png;VEQsw4greenDown1.png;VEQsw4greenOn.png"},
    {"volumeDialQ4", 17, {407, 16, 35, 35}, "VEQVo_Q5.png", -113, "volumeDialF5", {407, 63}, "VEQVo_F5.png", -114,
     "volumeDialG5", {403, 110}, "VEQVo_G5.png", -115, "sw5Toggle", 415,
     "VEQsw5blueOff.png;VEQsw5blueDown2.png;VEQsw5blueDown1.png;VEQsw5blueOn.png"},
    {"volumeDialHC", 21, {459, 17, 45, 43}, "VEQVo_HC.png", 0, "volumeDialF6", {464, 63}, "VEQVo_F6.png", -122,
     "volumeDialG6", {460, 110}, "VEQVo_G6.png", -123, "sw6Toggle", 472,
     "VEQsw6purpleOff.png;VEQsw6purpleDown2.png;VEQsw6purpleDown1.png;VEQsw6purpleOn.png"},
};

QString effectParam(int number) { return QStringLiteral("FEkEffect/kEffectParam%1").arg(number); }

CDial* makeDial(QWidget* parent, const char* name, QRect at)
{
    auto* dial = new CDial(parent, name);
    dial->setGeometry(at);
    return dial;
}

// The colour goes to both text roles, so it holds whichever of the two the label paints with.
CLabelDisplay* makeLabel(QWidget* parent, const char* name, QRect at)
{
    auto* label = new CLabelDisplay(parent, name);
    label->setGeometry(at);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLabelText);
    palette.setColor(QPalette::Text, kLabelText);
    label->setPalette(palette);
    setPaletteBackgroundColor(label, kLabelGround);
    return label;
}

CToggleControl* makeToggle(QWidget* parent, const char* name, QRect at, CToggleControl::operMode operation)
{
    auto* toggle = new CToggleControl(parent, name);
    toggle->setGeometry(at);
    toggle->setOperation(operation);
    return toggle;
}

} // namespace

// The signals are connected before the start-up steps, so that a value arriving from then on
// already reaches the labels and the type handlers. The heights are read back afterwards: a height
// of 400 gives a collapsed height of 400 - 192 = 208.
VeQ::VeQ(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "VeQ")
{
    buildForm();
    languageChange();
    setDesignSize(QSize(530, kFullHeight));
    connectForm();
    runStartUpSteps(kAddOnWindowFlags);

    // The form is built open, so the bar already stands where m_collapsed says. With false here
    // the first showGraphBar would push it 192 pixels down.
    m_barMoved = true;
    m_collapsed = false;
    m_fullHeight = height();
    m_collapsedHeight = m_fullHeight - kBarTravel;
    setFixedSize(width(), m_fullHeight);
    // Nothing is written: the window is not attached yet.
    for (CToggleControl* toggle : {m_typeToggle, m_driveClean})
        toggle->setState(false);
    for (CToggleControl* toggle : m_bandOn)
        toggle->setState(false);
}

VeQ::~VeQ() = default;

// Creates the widgets with their places, frame counts and value tables. Picture lists and
// parameter addresses are left to languageChange, which has to follow before the form is usable.
void VeQ::buildForm()
{
    m_background = new QFrame(this);
    m_background->setObjectName(QStringLiteral("backGround"));
    m_background->setFrameShape(QFrame::StyledPanel);
    m_background->setFrameShadow(QFrame::Plain);
    m_background->setGeometry(0, 0, 530, kFullHeight);
    QWidget* ground = m_background;

    for (size_t b = 0; b < std::size(kBands); ++b) {
        const TBandRow& row = kBands[b];
        // A type dial has four frames and no value table, so its picture alone tells the state.
        // The other dials run through 51 frames and also send their value as text.
        const bool typeDial = row.qTable == 0;
        CDial* q = makeDial(ground, row.qName, row.qAt);
        q->setnSubImages(typeDial ? kBandTypeFrames : kVeqDialFrames);
        q->setImageLookup(true);
        if (!typeDial)
            q->setTableId(row.qTable);
        // Six bands, but only the four middle ones have a Q: row 1 goes to m_q[0] and row 4 to
        // m_q[3]. languageChange repeats this mapping, and both must change together.
        if (b == 0)
            m_lowType = q;
        else if (b == 5)
            m_highType = q;
        else
            m_q[b - 1] = q;

        m_frequency[b] = makeDial(ground, row.frequencyName, QRect(row.frequencyAt, kSmallDial));
        m_frequency[b]->setnSubImages(kVeqDialFrames);
        m_frequency[b]->setImageLookup(true);
        m_frequency[b]->setTableId(row.frequencyTable);

        m_gain[b] = makeDial(ground, row.gainName, QRect(row.gainAt, kGainDial));
        m_gain[b]->setnSubImages(kVeqDialFrames);
        m_gain[b]->setImageLookup(true);
        m_gain[b]->setTableId(row.gainTable);
        // All six gains get the disabled picture, though followBandType is called for the first
        // and the last only.
        m_gain[b]->setDisabledState(loadPixmap(QStringLiteral("VEQVo_G1Disabled.png")));

        CToggleControl* on = makeToggle(ground, row.switchName, QRect(row.switchX, 162, 23, 23), CToggleControl::Simple2);
        on->setFrameDelay(kSwitchFrameDelayMs);
        on->setTrackingStateIndex(kSwitchTrackingFrame);
        m_bandOn[b] = on;
    }
    m_bandOn[0]->setTrackingState(loadPixmap(QStringLiteral("VEQsw1redDown1.png")));
    // The two gains the editor greys are drawn without a buffer or a fill of their own.
    for (CDial* edge : {m_gain[0], m_gain[5]}) {
        edge->setDisableDblBuffering(true);
        edge->setAutoFillBackground(false);
        edge->setAttribute(Qt::WA_NoSystemBackground);
    }

    m_input = makeDial(ground, "volumeDialL", QRect(20, 104, 43, 43));
    m_output = makeDial(ground, "volumeDialR", QRect(115, 104, 43, 43));
    for (CDial* level : {m_input, m_output}) {
        level->setnSubImages(kVeqDialFrames);
        level->setImageLookup(true);
    }
    m_input->setTableId(-125);
    m_output->setTableId(-126);

    const char* meterNames[2] = {"LevelMeterL", "LevelMeterR"};
    for (int m = 0; m < 2; ++m) {
        auto* meter = new CPixmapMeter(ground, meterNames[m]);
        meter->setGeometry(87 + 11 * m, 88, 11, 75);
        meter->setFixedSize(11, 75);
        meter->setSubDirection(CPixmapMeter::ColImages);
        meter->setnSubImages(kVeqMeterFrames);
        meter->setMeterTableId(kVeqMeterTable);
        meter->setBoundList(QString());
        m_meters[size_t(m)] = meter;
    }

    m_typeToggle = makeToggle(ground, "typeToggle", QRect(113, 59, 32, 19), CToggleControl::Push);
    m_typeToggle->setMemLinkMode(CToggleControl::OutState);
    m_typeToggle->setOutStateNum(2);
    // A lamp on the same cell as the type key.
    m_driveClean = makeToggle(ground, "driveCleanToggle", QRect(31, 47, 64, 29), CToggleControl::VerticalSwitch);
    m_driveClean->setMemLinkMode(CToggleControl::OutState);
    m_flat = makeToggle(ground, "flatToggle", QRect(152, 166, 18, 18), CToggleControl::Push);

    m_graph = new CVEQGraph(ground, "VEQGraphBG");
    m_graph->setGeometry(9, 197, 512, 179);
    m_graph->setAlignment(Qt::AlignTop);
    m_graph->setAutoFillBackground(false);

    // The bar ends at 381 + 19 = 400, the bottom edge of the open window.
    m_closeBar = new CHotspotLabel(ground, "closeBarLabel");
    m_closeBar->setGeometry(0, 381, 530, 19);
    m_closeBar->setHotSpot(kCloseBarHotSpot);

    // The zoom keys stand on the window itself, over the graph.
    m_zoomOut = makeToggle(this, "zoomOutButton", QRect(466, 203, 21, 11), CToggleControl::Push);
    m_zoomIn = makeToggle(this, "zoomInButton", QRect(490, 203, 21, 11), CToggleControl::Push);

    // The labels are centred under their dials: a 35 pixel dial at x 236 puts a 21 pixel label at
    // 236 + (35 - 21) / 2 = 243.
    const char* qLabels[4] = {"Q1Label", "Q2Label", "Q3Label", "Q4Label"};
    for (int i = 0; i < 4; ++i)
        m_qLabels[size_t(i)] = makeLabel(ground, qLabels[i], QRect(243 + 57 * i, 51, 21, 8));
    const char* frequencyLabels[6] = {"F1_Label", "F2Label", "F3_Label", "F4_Label", "F5_Label", "F6_Label"};
    const char* gainLabels[6] = {"G1Label", "G2Label", "G3Label", "G4Label", "G5Label", "G6Label"};
    for (int i = 0; i < 6; ++i) {
        m_frequencyLabels[size_t(i)] = makeLabel(ground, frequencyLabels[i], QRect(181 + 57 * i, 98, 33, 8));
        m_gainLabels[size_t(i)] = makeLabel(ground, gainLabels[i], QRect(178 + 57 * i, 151, 37, 8));
    }
    m_inputLabel = makeLabel(ground, "volInLabel", QRect(23, 146, 37, 8));
    m_outputLabel = makeLabel(ground, "volOutLabel", QRect(118, 146, 37, 8));
}

// Creates nothing and only sets properties of widgets that exist, so it can run again after the
// constructor's call.
void VeQ::languageChange()
{
    setWindowTitle(QStringLiteral("Quenfil8"));
    setPaletteBackgroundPixmap(m_background, loadPixmap(QStringLiteral("EQBack.png")));
    for (size_t b = 0; b < std::size(kBands); ++b) {
        const TBandRow& row = kBands[b];
        CDial* q = b == 0 ? m_lowType : b == 5 ? m_highType : m_q[b - 1];
        const std::pair<CDial*, const char*> dials[] = {
            {q, row.qImage}, {m_frequency[b], row.frequencyImage}, {m_gain[b], row.gainImage}};
        for (auto [dial, image] : dials) {
            dial->setPathPrefix(kVeqImages);
            dial->setImageList(QString::fromLatin1(image));
        }
        // Row 1 starts at 5, so its Q is parameter 5, its frequency 6, its gain 7 and its switch
        // 8. The six rows fill 1 to 24, which leaves 25 to 27 for the two levels and the type.
        q->setNamedAddress(effectParam(row.qParam));
        m_frequency[b]->setNamedAddress(effectParam(row.qParam + 1));
        m_gain[b]->setNamedAddress(effectParam(row.qParam + 2));
        m_bandOn[b]->setPathPrefix(kVeqImages);
        m_bandOn[b]->setImageList(QString::fromLatin1(row.switchImages));
        m_bandOn[b]->setNamedAddress(effectParam(row.qParam + 3));
    }
    for (CDial* level : {m_input, m_output}) {
        level->setPathPrefix(kVeqImages);
        level->setImageList(QStringLiteral("VEQVolumeDial.png"));
    }
    m_input->setNamedAddress(effectParam(25));
    m_output->setNamedAddress(effectParam(26));
    const char* meterImages[2] = {"VEQLevelMeter_L.png", "VEQLevelMeter_R.png"};
    for (int m = 0; m < 2; ++m) {
        m_meters[size_t(m)]->setPathPrefix(kVeqImages);
        m_meters[size_t(m)]->setImageList(QString::fromLatin1(meterImages[m]));
        // The meter numbers in the address start at 1, the array at 0.
        m_meters[size_t(m)]->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterVU%1").arg(m + 1));
    }
    // The lamp lists its lit picture first and the type key its unlit one. Both follow parameter
    // 27, so the order of the names decides how the two look together.
    const std::pair<CToggleControl*, const char*> toggles[] = {
        {m_typeToggle, "VEQTypeSWOff.png;VEQTypeSWOn.png"},
        {m_driveClean, "VEQTypeLEDOn.png;VEQTypeLEDOff.png"},
        {m_flat, "VEQFlatSWOn.png;VEQFlatSWOff.png"},
        {m_zoomOut, "VEQZoomOutOff.png;VEQZoomOutTracking.png"},
        {m_zoomIn, "VEQZoomInOff.png;VEQZoomInTracking.png"},
    };
    for (auto [toggle, images] : toggles) {
        toggle->setPathPrefix(kVeqImages);
        toggle->setImageList(QString::fromLatin1(images));
    }
    m_zoomOut->setTrackingState(loadPixmap(QStringLiteral("VEQZoomOutTracking.png")));
    m_zoomIn->setTrackingState(loadPixmap(QStringLiteral("VEQZoomInTracking.png")));
    m_typeToggle->setNamedAddress(effectParam(27));
    m_driveClean->setNamedAddress(effectParam(27));
    m_graph->setNamedAddress(QString::fromLatin1(CVEQGraph::kNamedAddress));
    m_graph->setPixmap(loadPixmap(QString::fromLatin1(CVEQGraph::kBackgroundImage)));
    // The bar is drawn on the window's ground, so the rounded ends show it.
    setPaletteBackgroundPixmap(m_closeBar, loadPixmap(QStringLiteral("EQBack.png")));
    m_closeBar->setPixmap(loadPixmap(QStringLiteral("veqClosedBar.png")));
}

// Each type dial has two listeners: the handler here that greys the gain dial and its label, and
// the graph, which keeps its own status for the band.
void VeQ::connectForm()
{
    connect(m_closeBar, &CHotspotLabel::hotspotClicked, this, &VeQ::handleCloseBar);
    // The flat button works on press and release, not on a click. Its release, connected below,
    // stops the timer; without it the defaults would be written again every second after the
    // button is let go.
    connect(m_flat, &CToggleControl::pressed, this, &VeQ::startFlatSeq);
    for (size_t b = 0; b < 6; ++b)
        connect(m_gain[b], &CDial::textualValueChange, m_gainLabels[b], &CLabelDisplay::setText);
    for (size_t b = 0; b < 6; ++b)
        connect(m_frequency[b], &CDial::textualValueChange, m_frequencyLabels[b], &CLabelDisplay::setText);
    for (size_t b = 0; b < 4; ++b)
        connect(m_q[b], &CDial::textualValueChange, m_qLabels[b], &CLabelDisplay::setText);
    connect(m_input, &CDial::textualValueChange, m_inputLabel, &CLabelDisplay::setText);
    connect(m_output, &CDial::textualValueChange, m_outputLabel, &CLabelDisplay::setText);
    connect(m_zoomIn, &CToggleControl::pushed, m_graph, &CVEQGraph::doZoomIn);
    connect(m_zoomOut, &CToggleControl::pushed, m_graph, &CVEQGraph::doZoomOut);
    connect(m_flat, &CToggleControl::released, this, &VeQ::resetFlatTimer);
    connect(m_lowType, &CDial::valueChanged, this, &VeQ::handleChageLowFilterType);
    connect(m_highType, &CDial::valueChanged, this, &VeQ::handleChangeHighFilterType);
    connect(m_lowType, &CDial::valueChanged, m_graph, &CVEQGraph::setG1Status);
    connect(m_highType, &CDial::valueChanged, m_graph, &CVEQGraph::setG6Status);
}

// The controls find their parameters through their named addresses, so only a repaint of the graph
// is asked for here.
void VeQ::hookUp(TMemAPIBasic&)
{
    m_graph->update();
}

// The flag is not used: the graph's list is rebuilt and the bar's state applied in both cases.
// With m_barMoved already true, showGraphBar sets visibility without moving anything.
void VeQ::effectChecked(bool)
{
    // Also behind the overlay: the graph follows the unit, and lifting the overlay has just
    // shown the zoom keys whatever the bar's state.
    m_graph->buildParamList(memoryApi());
    showGraphBar();
    fixHeight();
}

// The size is fixed, so the user cannot drag the window to a height that disagrees with the bar:
// 400 open, 208 collapsed.
void VeQ::fixHeight() { setFixedSize(width(), m_collapsed ? m_collapsedHeight : m_fullHeight); }

// Brings the form in line with m_collapsed. The moves are relative, so they are made only while
// m_barMoved is false: collapsing takes the bar from y 381 to 189 and the background from 400 to
// 208, opening adds the 192 back. Visibility is absolute and can be set on every call.
void VeQ::showGraphBar()
{
    if (!m_barMoved) {
        const int travel = m_collapsed ? -kBarTravel : kBarTravel;
        m_closeBar->move(m_closeBar->x(), m_closeBar->y() + travel);
        m_background->setFixedHeight(m_background->height() + travel);
    }
    // Hiding is needed besides shrinking: the collapsed window still reaches down to 208, while
    // the graph starts at 197, under the bar, and the zoom keys at 203. The keys are children of
    // the window and do not go with the background.
    for (QWidget* part : {static_cast<QWidget*>(m_graph), static_cast<QWidget*>(m_zoomIn), static_cast<QWidget*>(m_zoomOut)})
        part->setVisible(!m_collapsed);
    m_barMoved = true;
}

// Flips the state. m_barMoved has to be cleared before showGraphBar, or the bar would stay in
// place while the window changes its height.
void VeQ::handleCloseBar()
{
    m_barMoved = false;
    m_collapsed = !m_collapsed;
    showGraphBar();
    fixHeight();
}

// Sets a given state instead of flipping it. The early return matters because the moves are
// relative: collapsing twice would take the bar from 189 to -3.
void VeQ::setBarStatus(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    m_barMoved = false;
    showGraphBar();
    fixHeight();
}

// Greys or restores the gain of an outer band for its filter type: type 1 disables the dial and
// hides its label, type 2 brings both back.
void VeQ::followBandType(int type, CDial* gain, CLabelDisplay* label)
{
    // Types 0 and 1 are pass filters, which have no gain.
    if (type <= 1) {
        gain->setEnabled(false);
        label->setEnabled(false);
        label->hide();
        return;
    }
    gain->setEnabled(true);
    label->setEnabled(true);
    label->show();
    // The same text again repaints the label that was hidden.
    const QString text = label->normalText();
    // Going through the empty text makes the second call a real change of text.
    label->setText(QString());
    label->setText(text);
}

void VeQ::handleChageLowFilterType(int type) { followBandType(type, m_gain[0], m_gainLabels[0]); }

void VeQ::handleChangeHighFilterType(int type) { followBandType(type, m_gain[5], m_gainLabels[5]); }

// Runs when the flat button goes down: first the undo snapshot, then the timer, then the
// flattening. The snapshot has to come before doFlat, or undo would bring back the flattened
// values.
void VeQ::startFlatSeq()
{
    // Without a connection there is no undo step, but the timer and doFlat still run.
    if (TMemAPIBasic* api = memoryApi()) {
        // Every parameter of the effect, so that one undo restores it whatever the held button
        // writes afterwards.
        TMemProxy* const parts[] = {m_lowType, m_q[0], m_q[1], m_q[2], m_q[3], m_highType,
                                    m_bandOn[0], m_bandOn[1], m_bandOn[2], m_bandOn[3], m_bandOn[4], m_bandOn[5],
                                    m_input, m_output, m_typeToggle, m_graph};
        // m_driveClean is not in the list because it shares parameter 27 with m_typeToggle.
        api->pushUndoBuffer(snapshotProxiesToBuffer(parts, int(std::size(parts)), 0), true, true, false);
    }
    setFlatTimer();
    m_graph->doFlat();
}

// Creates the timer on first use and keeps it as a child of the window. It repeats: a button held
// for 2.5 seconds flattens once at the press and calls doDefault after one and after two seconds.
void VeQ::setFlatTimer()
{
    if (!m_flatTimer) {
        m_flatTimer = new QTimer(this);
        m_flatTimer->setObjectName(QStringLiteral("flatTimer"));
        connect(m_flatTimer, &QTimer::timeout, m_graph, &CVEQGraph::doDefault);
    }
    // Starting a running QTimer again would restart its interval and put off the next doDefault.
    if (!m_flatTimer->isActive())
        m_flatTimer->start(kFlatRepeatMs);
}

// The timer is stopped, not deleted, so the next press uses it again with its connection. Before
// the first press there is none.
void VeQ::resetFlatTimer()
{
    if (m_flatTimer)
        m_flatTimer->stop();
}
