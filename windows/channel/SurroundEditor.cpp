/*
 * Builds and runs the window that places one input channel in the surround field. The constructor
 * creates the widgets, gives them pictures and addresses and connects them, in that order;
 * postInitialize later joins them to the memory API and does so once. HARDWARE holds the channel
 * being followed: the list and the arrow keys change it, and it reports back to the list and the
 * name field. A new mode or bus assignment ends in stereoModeChange, which picks the labels,
 * speaker buttons and rear controls to show. Until m_api is set, position edits and label lookups
 * return without effect.
 */
#include "windows/channel/SurroundEditor.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/binding/TNameObserver.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPopup.h"
#include "widgets/composite/CSurroundPanel.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CHardwareWidget.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CSurround.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/channel/ChannelWindowSupport.h"

#include <QLabel>

#include <initializer_list>

using namespace ChannelWindows;

namespace {

const QColor kSurroundChannelText(255, 170, 0);
const QColor kSurroundFieldGround(31, 31, 34);
const QColor kSurroundPanelGround(49, 50, 119);
// Inputs come before the first AUX strip, so the index of that strip is also the number of inputs.
// Valid channels here run from 0 to kSurroundInputs - 1.
constexpr int kSurroundInputs = kFirstAUXStrip;
constexpr int kSurroundPopupColumns = 8;
// The channel list: one more while inputs 1-32 are paired, two more while inputs 33-48 are.
constexpr int kPairModeBlocks = 2;
constexpr int kBusesAssigned = 8;
// The name observer reads the short name (parameters 0-3) and the long name (4-19).
constexpr int kNameLast = NameParam::kNameLength - 1;
// One address per kind of channel, parted by semicolons: input, bus, AUX, matrix and stereo out.
// The literals are joined, so each line but the last must keep its closing semicolon.
const char* const kSurroundNameAddress =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1";
// Used twice, for the mode popup and for the notifier in postInitialize, so that both follow the
// same cell.
const char* const kSurroundModeAddress = "00kSceneSurroundMode/kSurroundMode";

QString surroundText(const char* text) { return QString::fromLatin1(text); }

// The speakers of a mode: which buses take part, and the parameter that says which speaker
// each carries.
struct TModeBuses
{
    // Buses 0 to count - 1 are searched, and speaker numbers must also be below it.
    int count;
    uint32_t param;
};
// Returns false for stereo and for unknown modes and then leaves the result untouched, so callers
// must test the return value before using it.
bool modeBuses(int mode, TModeBuses& buses)
{
    switch (mode) {
    case SurroundMode::k31: buses = {4, SurrBusAssignParam::kSurr31BusAssign}; return true;
    case SurroundMode::k51: buses = {6, SurrBusAssignParam::kSurr51BusAssign}; return true;
    case SurroundMode::k61: buses = {7, SurrBusAssignParam::kSurr61BusAssign}; return true;
    default: return false;
    }
}

// A labelled speaker of a mode: the label, its text with "%1" for the bus, the speaker number.
struct TSpeakerText
{
    int label;
    const char* format;
    // The number is valid within its mode only: the centre is speaker 2 in 3-1 but 4 in 5.1 and
    // 6.1.
    int speaker;
};
struct TModeLook
{
    // An initializer_list refers to an array and does not own it. The arrays of the constants
    // below live as long as the constants, because the braces fill the members directly. A
    // TModeLook built by copying lists from elsewhere would not have that guarantee.
    std::initializer_list<TSpeakerText> labels;
    std::initializer_list<int> buttons;
    // Whether the rear divergence dial, its text and the link are shown.
    bool rear;
};

using SE = SurroundEditor;
// The single surround speaker borrows the back centre label, with the text "S". The bottom corners
// use the second set of buttons, whose pictures are the NoSpeaker ones, so those corners can still
// be pressed.
const TModeLook kLook31{{{SE::kLabelL, "L (BUS %1)", 0},
                         {SE::kLabelC, "C (BUS %1)", 2},
                         {SE::kLabelR, "R (BUS %1)", 1},
                         {SE::kLabelBs, "S (BUS %1)", 3}},
                        {SE::kTopLeft, SE::kTopCenter, SE::kTopRight, SE::kBottomCenter, SE::kBottomLeft2,
                         SE::kBottomRight2},
                        false};
// The bottom centre is the position without a speaker here, so it takes the button from the second
// set.
const TModeLook kLook51{{{SE::kLabelL, "L (BUS %1)", 0},
                         {SE::kLabelC, "C (BUS %1)", 4},
                         {SE::kLabelR, "R (BUS %1)", 1},
                         {SE::kLabelLs, "Ls (BUS %1)", 2},
                         {SE::kLabelRs, "Rs (BUS %1)", 3},
                         {SE::kLabelLFE, "(BUS %1)", 5}},
                        {SE::kTopLeft, SE::kTopCenter, SE::kTopRight, SE::kBottomLeft, SE::kBottomRight,
                         SE::kBottomCenter2},
                        false};
// The back speaker takes number 5, which moves LFE from 5 in the 5.1 table to 6. All six positions
// have a real speaker, so no button of the second set appears.
const TModeLook kLook61{{{SE::kLabelL, "L (BUS %1)", 0},
                         {SE::kLabelC, "C (BUS %1)", 4},
                         {SE::kLabelR, "R (BUS %1)", 1},
                         {SE::kLabelLs, "Ls (BUS %1)", 2},
                         {SE::kLabelBs, "Bs (BUS %1)", 5},
                         {SE::kLabelRs, "Rs (BUS %1)", 3},
                         {SE::kLabelLFE, "(BUS %1)", 6}},
                        {SE::kTopLeft, SE::kTopCenter, SE::kTopRight, SE::kBottomLeft, SE::kBottomCenter,
                         SE::kBottomRight},
                        true};

// The speaker buttons: name, place, pictures (off; pressed and on).
struct TSpeakerButton
{
    const char* name;
    QPoint at;
    const char* off;
    const char* down;
};
// Rows are in the order of the button indexes in SurroundEditor, and makeConnections lists its
// slots in the same order. The last three rows lie on the same spots as the three before them,
// within a pixel, so a mode must show just one of each two.
constexpr TSpeakerButton kSpeakerButtonRows[SE::kSpeakerButtons] = {
    {"se_TOPLEFT", {44, 81}, "speaker.png", "speaker_Down.png"},
    {"se_TOPCENTER", {170, 81}, "speaker.png", "speaker_Down.png"},
    {"se_TOPRIGHT", {296, 81}, "speaker.png", "speaker_Down.png"},
    {"se_BOTTOMLEFT", {44, 401}, "speaker_rear.png", "speaker_rear_Down.png"},
    {"se_BOTTOMCENTER", {170, 401}, "speaker_rear.png", "speaker_rear_Down.png"},
    {"se_BOTTOMRIGHT", {296, 401}, "speaker_rear.png", "speaker_rear_Down.png"},
    {"se_BOTTOMLEFT_2", {43, 401}, "NoSpeaker.png", "NoSpeaker_Down.png"},
    {"se_BOTTOMCENTER_2", {170, 401}, "NoSpeaker.png", "NoSpeaker_Down.png"},
    {"se_BOTTOMRIGHT_2", {297, 401}, "NoSpeaker.png", "NoSpeaker_Down.png"},
};
constexpr QSize kSpeakerSize{20, 13};

struct TSpeakerLabel
{
    const char* name;
    QRect geometry;
    const char* text;
};
// Indexed by the label numbers of SurroundEditor. The texts are starting values: setLabels
// replaces them with the mode's text and bus number once it finds the bus.
const TSpeakerLabel kSpeakerLabelRows[SE::kSpeakerLabels] = {
    {"txt_L", {33, 95, 55, 16}, "L"},     {"txt_C", {157, 95, 55, 16}, "C"},     {"txt_R", {275, 95, 55, 16}, "R"},
    {"txt_Ls", {33, 384, 55, 16}, "Ls"},  {"txt_Bs", {157, 384, 55, 16}, "Bs"},  {"txt_Rs", {275, 384, 55, 16}, "Rs"},
    {"txt_LFE", {355, 136, 59, 16}, "L"},
};

QLabel* plainLabel(QWidget* parent, const char* name, QRect geometry, const QColor& text, const QColor& ground)
{
    auto* l = place(new QLabel(parent), geometry);
    l->setObjectName(surroundText(name));
    setForeground(l, text);
    setPaletteBackgroundColor(l, ground);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// All three dials end at kEdge. The strip of pictures and the address follow in languageChange,
// and the frame count given here must fit that strip.
CDial* surroundDial(QWidget* parent, const char* name, QRect geometry, int frames)
{
    auto* d = place(new CDial(parent, name), geometry);
    d->setImageLookup(true);
    d->setnSubImages(frames);
    d->setMaxValue(SurroundEditor::kEdge);
    return d;
}

CLabelDisplay* surroundValueText(QWidget* parent, const char* name, QRect geometry)
{
    auto* d = place(new CLabelDisplay(parent, name), geometry);
    setLabelColours(d);
    return d;
}

} // namespace

// buildForm has to come first, since the next two calls use the widgets it creates. The font is
// set even earlier because buildForm reads its point size for the name field.
SurroundEditor::SurroundEditor(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(surroundText(name ? name : "SurroundEditor"));
    setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
    buildForm();
    languageChange();
    makeConnections();
    m_api = nullptr;
    m_pairModeNotifiers.fill(nullptr);
    // The editor shell decides where its windows stay: it clears the flag again.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_StaticContents);
    // The size is the 430 x 482 set at the start of buildForm; from here on the window cannot be
    // resized.
    setFixedSize(size());
}

SurroundEditor::~SurroundEditor() = default;

// Creates the widgets as children of the window, which deletes them with itself. The order of
// creation matters: Qt stacks later siblings above earlier ones, so the background panel, which
// fills the window, must be made before the controls that lie on it.
void SurroundEditor::buildForm()
{
    resize(430, 482);
    se_surroundPanel = place(new CSurroundPanel(this, "se_surroundPanel"), QRect(1, 1, 430, 482));
    setPaletteBackgroundPixmap(se_surroundPanel, loadPixmap(QStringLiteral("13201_St.png")));
    se_surroundPanel->setSorroundMode(CSurroundPanel::T6_1Channel);

    // The loop gets the addresses of the member pointers, so it can store each new key in its
    // member.
    for (auto [button, name, x] : {std::tuple{&se_channel_prev, "se_channel_prev", 25},
                                   std::tuple{&se_channel_next, "se_channel_next", 165}}) {
        *button = place(new COnOffButton(this, name), QRect(x, 21, 19, 34));
        (*button)->setToggleButton(false);
        setPaletteBackgroundColor(*button, Qt::black);
    }
    // A single pixel in the panel's own colour: this widget is here for the channel it tracks and
    // the signals it sends, not to be seen.
    HARDWARE = place(new CHardwareWidget(this, "HARDWARE"), QRect(372, 35, 1, 1));
    HARDWARE->setObjectName(QStringLiteral("HARDWARE"));
    HARDWARE->setOnlyInputs(true);
    setPaletteBackgroundColor(HARDWARE, kSurroundPanelGround);

    se_channelPopup = place(new CPopup(this, "se_channelPopup"), QRect(45, 24, 119, 12));
    setForeground(se_channelPopup, kSurroundChannelText);
    setPaletteBackgroundColor(se_channelPopup, kSurroundFieldGround);
    se_channelPopup->setFlat(true);
    se_channelPopup->setLabelSize(QSize(51, 16));
    // The list for unpaired inputs. postInitialize and handle_pairModeChanged move on from this
    // number when inputs are paired.
    se_channelPopup->setTableId(kDisplayInputChannels);

    chName_display = place(new CNameEditor(this, "chName_display"), QRect(45, 38, 119, 17));
    setForeground(chName_display, kLabelForeground);
    setPaletteBackgroundColor(chName_display, kSurroundFieldGround);
    // font() is the window's font, so the name takes its 8 points from the constructor.
    QFont nameFont(QStringLiteral("Halvex Dot Font 3"), font().pointSize());
    nameFont.setBold(true);
    chName_display->setFont(nameFont);
    // The field takes the keyboard on a mouse click; the Tab key passes it by.
    chName_display->setFocusPolicy(Qt::ClickFocus);
    chName_display->setAcceptDrops(false);
    chName_display->setDragEnabled(false);
    chName_display->setFrame(false);
    chName_display->setMaxLength(NameParam::kLongLength);
    chName_display->setAlignment(Qt::AlignHCenter);

    se_surround_widget = place(new CSurround(this, "se_surround_widget"), QRect(47, 114, 268, 268));
    textLabel1 = plainLabel(this, "textLabel1", QRect(143, 426, 75, 21), Qt::white, kSurroundPanelGround);

    se_stereo_mode_popup = place(new CPopup(this, "se_stereo_mode_popup"), QRect(353, 106, 64, 19));
    se_stereo_mode_popup->setColumnsCount(2);
    se_stereo_mode_popup->setLabelSize(QSize(48, 16));
    se_stereo_mode_popup->setFlat(true);
    setLabelColours(se_stereo_mode_popup);

    // The LFE label lies to the right of the field, on the panel, and so gets the panel's colour
    // instead of black.
    for (int i = 0; i < kSpeakerLabels; ++i) {
        const TSpeakerLabel& row = kSpeakerLabelRows[i];
        m_labels[size_t(i)] =
            plainLabel(this, row.name, row.geometry, kLabelForeground, i == kLabelLFE ? kSurroundPanelGround : QColor(Qt::black));
    }
    // The level dial has 32 frames and a text table. The two divergence dials have 31 frames and
    // no table, because makeConnections writes their values as plain numbers.
    se_lfe_dial = surroundDial(this, "se_lfe_dial", QRect(365, 186, 37, 37), 32);
    se_lfe_dial->setTableId(kDisplayLevel8Bit);
    se_lfe_display = surroundValueText(this, "se_lfe_display", QRect(362, 168, 44, 14));
    se_div_dial = surroundDial(this, "se_div_dial", QRect(365, 292, 37, 37), 31);
    se_div_display = surroundValueText(this, "se_div_display", QRect(362, 275, 44, 14));
    se_divr_dial = surroundDial(this, "se_divr_dial", QRect(365, 376, 37, 37), 31);
    // Set for the rear dial and the link below, whose visibility stereoModeChange decides from the
    // mode.
    se_divr_dial->setDisableAutoHide(true);
    se_divr_display = surroundValueText(this, "se_divr_display", QRect(362, 359, 44, 14));
    se_div_link = place(new COnOffButton(this, "se_div_link"), QRect(365, 429, 38, 14));
    se_div_link->setDisableAutoHide(true);
    // A click on the link clears the undo history, as connected in postInitialize, so the link
    // itself records no undo step.
    se_div_link->setUndoEnable(false);
    setPaletteBackgroundColor(se_div_link, Qt::black);

    for (int i = 0; i < kSpeakerButtons; ++i) {
        const TSpeakerButton& row = kSpeakerButtonRows[i];
        auto* button = place(new COnOffButton(this, row.name), QRect(row.at, kSpeakerSize));
        button->setToggleButton(false);
        setPaletteBackgroundColor(button, Qt::black);
        m_speakers[size_t(i)] = button;
    }
}

// Sets the texts, but also the pictures and the memory addresses, so it is needed even where no
// translation takes place. The addresses are in place before postInitialize attaches the window to
// a channel.
void SurroundEditor::languageChange()
{
    setWindowTitle(tr("Surround Editor"));
    setKeyPictures(se_channel_prev, "4110_CH_2-1.png", "4111_CH_2-2.png", "4111_CH_2-2.png");
    setKeyPictures(se_channel_next, "4112_CH_3-1.png", "4113_CH_3-2.png", "4113_CH_3-2.png");
    se_channel_prev->setText(QString());
    se_channel_next->setText(QString());
    se_channelPopup->setText(QStringLiteral("CH1"));
    se_surroundPanel->setImageSt(loadPixmap(QStringLiteral("13201_St.png")));
    se_surroundPanel->setImage31(loadPixmap(QStringLiteral("13202_31.png")));
    se_surroundPanel->setImage51(loadPixmap(QStringLiteral("13203_51.png")));
    se_surroundPanel->setImage61(loadPixmap(QStringLiteral("13204_61.png")));
    se_surround_widget->setPixmapBgnd(loadPixmap(QStringLiteral("6710_SE_5-1.png")));
    se_surround_widget->setPixmapMain(loadPixmap(QStringLiteral("6711_SE_5-2.png")));
    // The pad names the whole element without a parameter, since a position is made of two, X and
    // Y. The dials below name one parameter each.
    se_surround_widget->setNamedAddress(QStringLiteral("FEkInputSurround"));
    textLabel1->setText(QStringLiteral("C C"));
    // The order is fixed: the number the popup sends on a selection goes unchanged into
    // stereoModeChange, which compares it with the SurroundMode values.
    se_stereo_mode_popup->setLabels(QStringLiteral("STEREO;3-1;5.1;6.1"));
    se_stereo_mode_popup->setText(QStringLiteral("Mak"));
    se_stereo_mode_popup->setNamedAddress(surroundText(kSurroundModeAddress));
    for (int i = 0; i < kSpeakerLabels; ++i)
        m_labels[size_t(i)]->setText(surroundText(kSpeakerLabelRows[i].text));

    const std::tuple<CDial*, const char*, const char*> dials[] = {
        {se_lfe_dial, "SE_LFE_strip.png", "FEkInputSurround/kSurroundLFE"},
        {se_div_dial, "CH_19_strip.png", "FEkInputSurround/kSurroundDiv"},
        {se_divr_dial, "CH_19_strip.png", "FEkInputSurround/kSurroundDivRear"},
    };
    for (const auto& [d, strip, address] : dials) {
        d->setPathPrefix(QStringLiteral("images/"));
        d->setImageList(surroundText(strip));
        d->setAltNamedAddress(QString());
        d->setNamedAddress(surroundText(address));
    }
    setKeyPictures(se_div_link, "SurroundDivLinkOff.png", "SurroundDivLinkPush.png", "SurroundDivLinkOn.png");
    se_div_link->setText(QString());
    se_div_link->setNamedAddress(QStringLiteral("FEkInputSurround/kSurroundDivLink"));
    for (int i = 0; i < kSpeakerButtons; ++i) {
        const TSpeakerButton& row = kSpeakerButtonRows[i];
        // The pressed picture also serves as the on picture, as these buttons do not stay down.
        setKeyPictures(m_speakers[size_t(i)], row.off, row.down, row.down);
        m_speakers[size_t(i)]->setText(QString());
    }
}

void SurroundEditor::makeConnections()
{
    // This connection and the next form a circle: a choice in the list changes the channel, and a
    // channel changed elsewhere, such as by the arrow keys, comes back to the list.
    connect(HARDWARE, &CHardwareWidget::channelChanged, se_channelPopup, &CPopup::setSelection);
    connect(se_channelPopup, qOverload<int>(&CPopup::selectionChanged), HARDWARE, &CHardwareWidget::changeChannel);
    // The arrow keys act when the mouse button goes down, not on release.
    connect(se_channel_next, &QAbstractButton::pressed, HARDWARE, &CHardwareWidget::nextChannel);
    connect(se_channel_prev, &QAbstractButton::pressed, HARDWARE, &CHardwareWidget::prevChannel);
    connect(HARDWARE, &CHardwareWidget::channelCustomName, chName_display, &CNameEditor::setText);
    connect(se_stereo_mode_popup, qOverload<int>(&CPopup::selectionChanged), se_surroundPanel,
            &CSurroundPanel::changeSurroundMode);
    // The look changes at once with the choice in the popup; the notifier made in postInitialize
    // covers mode changes that come through memory.
    connect(se_stereo_mode_popup, qOverload<int>(&CPopup::selectionChanged), this, &SurroundEditor::stereoModeChange);
    connect(se_lfe_dial, &CDial::textualValueChange, se_lfe_display, &CLabelDisplay::setText);
    for (const auto& divergence : {std::pair{se_div_dial, se_div_display}, std::pair{se_divr_dial, se_divr_display}}) {
        CLabelDisplay* text = divergence.second;
        // The label is also the context object of the connection, so Qt drops the connection when
        // the label is deleted and the captured pointer is not used after that.
        connect(divergence.first, &CDial::valueChanged, text, [text](int value) { text->setText(QString::number(value)); });
    }
    connect(se_surround_widget, &CSurround::textualPositionChange, textLabel1, &QLabel::setText);
    // In the order of kSpeakerButtonRows. The last three entries repeat the three before them
    // because those buttons stand at the same positions: whichever of the two is shown, a press
    // has the same effect.
    void (SurroundEditor::*const presses[kSpeakerButtons])() = {
        &SurroundEditor::setTOPLEFT,     &SurroundEditor::setTOPCENTER,    &SurroundEditor::setTOPRIGHT,
        &SurroundEditor::setBOTTOMLEFT,  &SurroundEditor::setBOTTOMCENTER, &SurroundEditor::setBOTTOMRIGHT,
        &SurroundEditor::setBOTTOMLEFT,  &SurroundEditor::setBOTTOMCENTER, &SurroundEditor::setBOTTOMRIGHT};
    for (int i = 0; i < kSpeakerButtons; ++i)
        connect(m_speakers[size_t(i)], &QAbstractButton::pressed, this, presses[i]);
}

// ---- hook-up

void SurroundEditor::postInitialize(TMemAPIBasic& api)
{
    // Further calls do nothing, so the first API stays in use and notifiers and connections are
    // not made twice.
    if (m_api)
        return;
    m_api = &api;
    m_nameObserver = nullptr;
    // m_api must be set by now, because setLabels reads the bus assignments through it. The direct
    // call gives the form the right look without waiting for a change.
    stereoModeChange(m_api->getValue(kSceneSurroundMode, 0, 0));
    createNotifier(m_api, this, surroundText(kSurroundModeAddress), 0, SLOT(stereoModeChange(int)));

    // The result may be negative or beyond the inputs, so it is checked before it is used as an
    // input's index.
    int channel = HARDWARE->currentChannel();
    if (channel < 0 || channel >= kSurroundInputs) {
        // The console has another kind of channel selected: input 1, and the console's
        // selection stays.
        channel = 0;
        HARDWARE->holdChannel(channel);
    }
    m_nameObserver = new TNameObserver(this, surroundText(kSurroundNameAddress), NameParam::kShortFirst, kNameLast);
    connect(m_nameObserver, &TNameObserver::nameChange, this, &SurroundEditor::chName_bridge);
    connect(chName_display, &CNameEditor::acceptEdit, this, &SurroundEditor::handle_fixNameEdit);
    connect(chName_display, &CNameEditor::abortEdit, this, &SurroundEditor::handle_abortNameEdit);
    // The shell bound the tree at input 1: every control, not the pad alone, shows the channel.
    m_api->attach(this, channel);

    static const char* const kAssignments[] = {"kSurr31BusAssign", "kSurr51BusAssign", "kSurr61BusAssign"};
    for (const char* assignment : kAssignments) {
        // Three modes with eight buses make 24 notifiers. The bus becomes two hexadecimal digits
        // in front of the address: bus 5 in 5.1 gives "05kSetupSurrBusAssign/kSurr51BusAssign".
        // All modes are watched, so nothing has to be rebuilt when the mode changes.
        for (int bus = 0; bus < kBusesAssigned; ++bus) {
            const QString address = QStringLiteral("%1kSetupSurrBusAssign/%2")
                                        .arg(QStringLiteral("%1").arg(bus, 2, 16, QLatin1Char('0')).toUpper(),
                                             surroundText(assignment));
            createNotifier(m_api, this, address, 0, SLOT(handle_surroundModeChange(int)));
        }
    }
    const char* const pairModes[kPairModeBlocks] = {"00kScenePairMode/kPairMode", "01kScenePairMode/kPairMode"};
    // Both notifiers are stored before either is attached further down, since
    // handle_pairModeChanged needs the two values together and returns while one is missing.
    for (int i = 0; i < kPairModeBlocks; ++i)
        m_pairModeNotifiers[size_t(i)] =
            createNotifier(m_api, this, surroundText(pairModes[i]), -1, SLOT(handle_pairModeChanged()));

    // The four lists follow each other: with the first block paired the number is one higher, with
    // the second two, with both three. The same sum stands in handle_pairModeChanged and must stay
    // equal to this one.
    se_channelPopup->setTableId(kDisplayInputChannels + m_api->getValue(kScenePairMode, PairParam::kPair, 0)
                                + 2 * m_api->getValue(kScenePairMode, PairParam::kPair, 1));
    // Comes after the table is chosen, so that the channel's text is taken from the list now in
    // force.
    se_channelPopup->setSelectText(channel);
    se_stereo_mode_popup->popupKind = int(PopupKind::kSurroundMode);
    se_channelPopup->popupKind = int(PopupKind::kChannelSelect);
    se_channelPopup->setButtonTextColor(kSurroundChannelText);
    for (CSimpleNotifier* pairMode : m_pairModeNotifiers)
        m_api->attach(pairMode, 0);
    // The link joins the two divergences: undo steps taken on one of them would split them.
    connect(se_div_link, &QAbstractButton::clicked, m_api, qOverload<>(&TMemAPIBasic::killUndo));
    se_channelPopup->setColumnsCount(kSurroundPopupColumns);
}

// ---- position

int SurroundEditor::targetChannel() const
{
    // A strip that is not an input, or a negative number for none, is passed over in favour of the
    // entry shown in the list. An index of -1 there becomes 0, so the result is never negative,
    // but it is not limited at the top; setCoordinate checks that itself.
    const int followed = HARDWARE->currentChannel();
    if (followed >= 0 && followed < kSurroundInputs)
        return followed;
    // The list has shown no channel yet: input 1.
    return std::max(se_channelPopup->currentIndex(), 0);
}

void SurroundEditor::setCoordinate(int x, int y)
{
    if (!m_api)
        return;
    // The snapshot is taken before the two writes below, so it holds the old position, and one
    // undo step covers X and Y together.
    m_api->pushUndoBuffer(TMemProxy::snapshotToBuffer(se_surround_widget, 0), true, true, false);
    const int channel = targetChannel();
    if (channel >= kSurroundInputs)
        return;
    // As a user's edit: with every cell flag, so the console hears it.
    m_api->setValueFromConsole(kInputSurround, SurroundParam::kSurroundX, channel, x, TMemAPIBasic::allCellFlags());
    m_api->setValueFromConsole(kInputSurround, SurroundParam::kSurroundY, channel, y, TMemAPIBasic::allCellFlags());
}

// ---- surround mode and speakers

void SurroundEditor::stereoModeChange(int mode)
{
    // Everything is hidden first, because the modes share labels and buttons and a new mode must
    // not keep those of the last. In stereo no look is found and all of them stay hidden.
    for (QLabel* l : m_labels)
        l->hide();
    for (COnOffButton* button : m_speakers)
        button->hide();
    const TModeLook* look = mode == SurroundMode::k31 ? &kLook31
                          : mode == SurroundMode::k51 ? &kLook51
                          : mode == SurroundMode::k61 ? &kLook61
                                                      : nullptr;
    if (look) {
        for (const TSpeakerText& text : look->labels) {
            QLabel* l = m_labels[size_t(text.label)];
            // setLabels reads the mode from memory and does not use this method's argument, so the
            // bus number in the text belongs to the stored mode.
            setLabels(text.format, *l, text.speaker);
            l->show();
        }
        for (int button : look->buttons)
            m_speakers[size_t(button)]->show();
    }
    // True in 6.1 alone. The dial and the link are also disabled when hidden.
    const bool rear = look && look->rear;
    se_divr_dial->setVisible(rear);
    se_divr_dial->setEnabled(rear);
    se_divr_dial->setDisableDblBuffering(rear);
    se_divr_display->setVisible(rear);
    se_div_link->setVisible(rear);
    se_div_link->setEnabled(rear);
}

// Searches the buses of the stored mode for the one that carries the speaker and writes its number
// counted from 1. In 5.1 the centre is speaker 4: if bus index 2 holds 4, the label reads "C (BUS
// 3)". With the same speaker on two buses the lower one wins. If no bus carries it, the label
// keeps its former text.
void SurroundEditor::setLabels(const char* format, QLabel& label, int speaker)
{
    if (!m_api)
        return;
    TModeBuses buses{};
    if (!modeBuses(m_api->getValue(kSceneSurroundMode, 0, 0), buses) || speaker >= buses.count)
        return;
    for (int bus = 0; bus < buses.count; ++bus) {
        if (m_api->getValue(kSetupSurrBusAssign, int(buses.param), bus) == speaker) {
            label.setText(surroundText(format).arg(bus + 1));
            return;
        }
    }
}

// The argument is a bus assignment and not a mode, so it is ignored and the mode is read afresh.
// The full update then renews the bus numbers in the labels.
void SurroundEditor::handle_surroundModeChange(int)
{
    if (m_api)
        stereoModeChange(m_api->getValue(kSceneSurroundMode, 0, 0));
}

void SurroundEditor::handle_pairModeChanged()
{
    if (!m_pairModeNotifiers[0] || !m_pairModeNotifiers[1])
        return;
    se_channelPopup->setTableId(kDisplayInputChannels + m_pairModeNotifiers[0]->value()
                                + 2 * m_pairModeNotifiers[1]->value());
    const int followed = HARDWARE->currentChannel();
    // A new table does not by itself name an entry, so the selection is set again: the followed
    // input, or the entry the list already had when the followed strip is no input.
    se_channelPopup->setSelectText(followed >= 0 && followed < kSurroundInputs ? followed
                                                                              : se_channelPopup->currentIndex());
}

// ---- name

void SurroundEditor::chName_bridge(bool bShortName, const QString& name)
{
    // The field edits the long name, so the short names that the observer also reports are
    // dropped.
    if (!bShortName)
        chName_display->setText(name);
}

// The observer exists whenever this or the abort handler runs from the field's signals:
// postInitialize creates it before it connects them.
void SurroundEditor::handle_fixNameEdit() { acceptNameEdit(m_nameObserver, *chName_display, false, *this); }

void SurroundEditor::handle_abortNameEdit() { abortNameEdit(m_nameObserver, *chName_display, false, *this); }
