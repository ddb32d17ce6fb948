/*
 * Builds the console's master strip out of picture widgets and tables, then keeps it in step with
 * the console through notifiers. The constructor creates the widgets and gives them named
 * addresses; postInitialize then stores the API, makes the notifiers and attaches the panel. From
 * there notifiers drive the slots, and a null m_api means unbound: the slots that must talk to the
 * console then do nothing. Surround meters take a longer path, since the bus assignment is first
 * inverted into m_roleBuses and each meter is then attached again at the bus of its role. Clicks
 * travel the other way, into setSoundMode and setOnline.
 */
#include "windows/console/KR7KStereoPanel.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CButtonGroup.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CHardwareWidget.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/console/ConsoleWindowSupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>

#include <span>

using namespace ConsoleWindows;

namespace {

constexpr QSize kFormSize{138, 745};
constexpr int kStereoChannel = 64;
constexpr int kStereoChannelRight = 65;
constexpr int kSurroundButtonId = 1;
constexpr int kStereoButtonId = 0;

constexpr const char* kStereoMeterImage = "OVm_1-2.png";
constexpr const char* kSurroundMeterImage = "OVm_101-2.png";
// All four format frames are stacked on this one rectangle, so just one of them may be visible at
// a time; handle_surroundModeChanged hides them all before it shows one.
constexpr QRect kMeterFrameGeometry{6, 23, 64, 260};
constexpr int kMeterTop = 7;
constexpr int kMeterHeight = 224;
constexpr QSize kMeterMinimum{8, 224};

// One meter of a format's frame: its name, place, width and the role it shows (the stereo
// meters show the stereo pair, whatever the roles).
struct TMeterSpec
{
    const char* name;
    int x;
    int width;
    // An index into m_roleBuses, so it must stay below kRoleCount.
    int role;
};
constexpr TMeterSpec kStereoMeters[] = {{"meter_st_L", 8, 8, 0}, {"meter_st_R", 48, 8, 1}};
// Role numbers depend on the format: C is role 2 here but role 4 in 5.1 and 6.1. A role can
// therefore not be copied from one table to another.
constexpr TMeterSpec k31Meters[] = {
    {"meter_3_1_L", 8, 4, 0}, {"meter_3_1_C", 17, 4, 2}, {"meter_3_1_R", 26, 4, 1}, {"meter_3_1_S", 35, 4, 3}};
constexpr TMeterSpec k51Meters[] = {{"meter_5_1_L", 3, 4, 0},  {"meter_5_1_C", 11, 4, 4},  {"meter_5_1_R", 19, 4, 1},
                                    {"meter_5_1_LS", 27, 4, 2}, {"meter_5_1_RS", 35, 4, 3}, {"meter_5_1_LFE", 43, 4, 5}};
// BS takes role 5 here, so LFE, which is role 5 in 5.1, moves to role 6.
constexpr TMeterSpec k61Meters[] = {{"meter_6_1_L", 2, 4, 0},   {"meter_6_1_C", 9, 4, 4},  {"meter_6_1_R", 16, 4, 1},
                                    {"meter_6_1_LS", 23, 4, 2},  {"meter_6_1_BS", 30, 4, 5}, {"meter_6_1_RS", 37, 4, 3},
                                    {"meter_6_1_LFE", 44, 4, 6}};
// What one format needs: the look of its frame, its meters, and where to read which bus carries
// which role.
struct TFormatSpec
{
    const char* frame;
    const char* background;
    std::span<const TMeterSpec> meters;
    // The bus-assignment parameter of the format's roles, and how many buses it reads.
    int assignParam;
    int buses;
};
// Indexed by EFormat, so the rows must keep the order of the enum. The -1 and 0 of the stereo row
// are not read, because the role mapping skips stereo.
const TFormatSpec kFormats[KR7KStereoPanel::kFormatCount] = {
    {"StSurrMeter1", "OVm_110-a.png", kStereoMeters, -1, 0},
    {"StSurrMeter2", "OVm_110-b.png", k31Meters, SurrBusAssignParam::kSurr31BusAssign, 4},
    {"StSurrMeter3", "OVm_110-c.png", k51Meters, SurrBusAssignParam::kSurr51BusAssign, 6},
    {"StSurrMeter4", "OVm_110-d.png", k61Meters, SurrBusAssignParam::kSurr61BusAssign, 7},
};
// Paired by index with kStereoMeters in languageChange: another stereo meter would need another
// address here.
constexpr const char* kStereoMeterAddresses[] = {"00kMeterStereoRaw/kMeterChannel", "01kMeterStereoRaw/kMeterChannel"};

// The console's layer keys: name, place, layer and pictures (off, pressed, on).
struct TLayerKey
{
    const char* name;
    QRect geometry;
    // Given to the key as its on value. The six keys share one named address, and this number is
    // what tells them apart.
    int layer;
    const char* off;
    const char* tracking;
    const char* on;
};
// buildForm loops over the layerKeys array and not over this table, so the table needs a row for
// each of the array's six places.
constexpr TLayerKey kLayerKeys[] = {
    {"layer1", {0, 2, 33, 11}, 0, "MS_1_16Off.png", "MS_1_16Down.png", "MS_1_16On.png"},
    {"layer2", {0, 12, 33, 11}, 1, "MS_17_32Off.png", "MS_17_32Down.png", "MS_17_32On.png"},
    {"lasyer3", {0, 22, 33, 11}, 2, "MS_33_48Off.png", "MS_33_48Down.png", "MS_33_48On.png"},
    {"master", {0, 32, 33, 11}, 3, "MS_MasterOff.png", "MS_MasterDown.png", "MS_MasterOn.png"},
    {"remote1", {35, 2, 33, 11}, 4, "MS_Remote1Off.png", "1241_OVm_6-2.png", "MS_Remote1On.png"},
    {"remote2", {35, 12, 33, 11}, 5, "MS_Remote2Off.png", "MS_Remote2Down.png", "MS_Remote2On.png"},
};

constexpr const char* kAutoStatusImages =
    "3210_OVc_40-1.png;3213_OVc_40-4.png;3214_OVc_40-5.png;3212_OVc_40-3.png;3211_OVc_40-2.png;3217_OVc_40-8.png";
constexpr const char* kStereoFaderAddress =
    "FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader";

// Hands the widget back so that creating, placing and storing it fit in one expression. The
// geometry is relative to the widget's parent.
template <class W>
W* place(W* widget, const QRect& geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

QPixmap picture(const char* name) { return loadPixmap(QLatin1String(name)); }

CRadioButton* pictureRadio(QWidget* parent, const char* name, const QRect& geometry, const char* off,
                           const char* tracking, const char* on)
{
    auto* button = place(new CRadioButton(parent, name), geometry);
    button->setOffState(picture(off));
    button->setTrackingState(picture(tracking));
    button->setOnState(picture(on));
    button->setText(QString());
    return button;
}

COnOffButton* pictureKey(QWidget* parent, const char* name, const QRect& geometry, const char* off,
                         const char* tracking, const char* on)
{
    auto* button = place(new COnOffButton(parent, name), geometry);
    setKeyPictures(button, off, tracking, on);
    button->setText(QString());
    return button;
}

} // namespace

// buildForm has to come first: languageChange and the connections below use the widgets it
// creates.
KR7KStereoPanel::KR7KStereoPanel(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QLatin1String(name ? name : "KR7KStereoPanel"));
    setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
    buildForm();
    languageChange();
    // The panel has no layout, so minimumSizeHint is the invalid size (-1, -1) and the result is
    // kFormSize, 138 by 745.
    resize(minimumSizeHint().expandedTo(kFormSize));
    connect(master_stereo_fader, &CFader::textualValueChange, fader_display, &CLabelDisplay::setText);
    // These follow clicked, which a setChecked from code does not emit. Code that checks a button
    // must send the sound mode itself, as handleSurroundChanged does.
    connect(stereoRadioButton, &CRadioButton::clicked, this, &KR7KStereoPanel::setStereoMode);
    connect(surrRadioButton, &CRadioButton::clicked, this, &KR7KStereoPanel::setSurroundMode);
}

KR7KStereoPanel::~KR7KStereoPanel() = default;

// The widgets belong to their Qt parents, so the members are plain pointers that nothing here
// deletes. Siblings created later lie above earlier ones, which matters where two share a
// rectangle.
void KR7KStereoPanel::buildForm()
{
    m_container = place(new QFrame(this), QRect(0, 0, 77, 650));
    m_container->setObjectName(QStringLiteral("m_container"));
    m_container->setMinimumSize(0, 0);
    m_container->setMaximumSize(77, 720);
    m_container->setFrameShape(QFrame::NoFrame);
    m_container->setLineWidth(0);
    setPaletteBackgroundPixmap(m_container, picture("7310-master.png"));

    // One pixel in size: the panel uses it for its connection signal and state, not for its looks.
    HARDWARE = place(new CHardwareWidget(m_container, "HARDWARE"), QRect(16, 434, 1, 1));
    HARDWARE->setObjectName(QStringLiteral("HARDWARE"));

    auto* modeBox = place(new CButtonGroup(m_container, "buttonGroup_box"), QRect(3, 359, 69, 11));
    modeBox->setFlat(true);
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    stereoRadioButton = pictureRadio(modeBox, "stereoRadioButton", QRect(1, 0, 33, 11), "1310_OVm_10-1_2.png",
                                     "1311_OVm_10-2_2.png", "1312_OVm_10-3_2.png");
    surrRadioButton = pictureRadio(modeBox, "surrRadioButton", QRect(35, 0, 33, 11), "1320_OVm_11-1_2.png",
                                   "1321_OVm_11-2_2.png", "1322_OVm_11-3_2.png");
    // The ids are a contract: the docking wrapper relies on them, and handleSurroundChanged looks
    // up the stereo button by its id.
    buttonGroup->addButton(stereoRadioButton, kStereoButtonId);
    buttonGroup->addButton(surrRadioButton, kSurroundButtonId);
    // Lies exactly over the surround button: the box starts at x 3 and the button at 35 inside it,
    // which gives 38, with the same y of 359 and the same 33 by 11 size. handleSurroundChanged
    // shows one of the two and hides the other.
    surrRadioButtonDisable = place(new QLabel(m_container), QRect(38, 359, 33, 11));
    surrRadioButtonDisable->setObjectName(QStringLiteral("surrRadioButtonDisable"));
    setPaletteBackgroundColor(surrRadioButtonDisable, QColor(83, 94, 116));
    surrRadioButtonDisable->setPixmap(picture("1323_OVm_11-4_2.png"));

    on = pictureKey(m_container, "on", QRect(24, 433, 27, 9), "CS_OnOff.png", "CS_Ontrack.png", "CS_OnOn.png");
    on->setOnStateTrigger(COnOffButtonBase::buttonPush);
    // Shares the rectangle and the named address of the key above and differs in its on picture.
    // handleGroupMasterMuteChanged decides which of the two is visible.
    onGray = pictureKey(m_container, "onGray", QRect(24, 433, 27, 9), "CS_OnOff.png", "CS_Ontrack.png",
                        "CS_OnOnGray.png");
    onGray->setOnStateTrigger(COnOffButtonBase::buttonPush);
    w_auto = place(new StateDisplayWidget(m_container, "w_auto"), QRect(24, 403, 27, 9));
    setPaletteBackgroundPixmap(w_auto, picture("3210_OVc_40-1.png"));
    master_select = pictureKey(m_container, "master_select", QRect(24, 414, 27, 9), "CS_SelectOff.png",
                               "CS_Selecttrack.png", "CS_SelectOn.png");
    master_select->setSelectMode(true);

    master_stereo_fader = place(new CFader(m_container, "master_stereo_fader"), QRect(29, 454, 20, 186));
    master_stereo_fader->setCursor(Qt::ArrowCursor);
    master_stereo_fader->setMaxValue(255);
    master_stereo_fader->setThumbImage(picture("12071_OVc_45-2.png"));
    master_stereo_fader->setFlipValues(true);
    master_stereo_fader->setTableId(CFader::kDefaultTableId);
    fader_display = place(new CLabelDisplay(m_container, "fader_display"), QRect(6, 638, 65, 11));
    setForeground(fader_display, QColor(165, 207, 211));
    setPaletteBackgroundColor(fader_display, QColor(49, 50, 119));

    scene_display = place(new QLabel(m_container), QRect(9, 371, 58, 29));
    scene_display->setObjectName(QStringLiteral("scene_display"));
    setForeground(scene_display, QColor(255, 85, 0));
    setPaletteBackgroundColor(scene_display, Qt::black);
    scene_display->setFont(QFont(QStringLiteral("Halvex Big Font"), 14));
    scene_display->setAlignment(Qt::AlignCenter);

    master_online_indicator = pictureKey(m_container, "master_online_indicator", QRect(6, 5, 64, 14),
                                         "1710_OVm_20-1.png", "OVm_20-1_down.png", "1711_OVm_20-2.png");

    buildMeters();

    auto* layers = place(new CButtonGroup(m_container, "buttonGroup2"), QRect(4, 294, 69, 55));
    layers->setFlat(true);
    m_layerGroup = layers;
    for (std::size_t i = 0; i < layerKeys.size(); ++i) {
        const TLayerKey& key = kLayerKeys[i];
        layerKeys[i] = pictureRadio(layers, key.name, key.geometry, key.off, key.tracking, key.on);
        layerKeys[i]->setOnValue(key.layer);
    }
}

// Makes one frame per format with its meters as children, so hiding a frame hides its meters too.
// Meters are stored in table order, and handle_surroundModeChanged depends on that when it pairs
// meter i with the role in row i.
void KR7KStereoPanel::buildMeters()
{
    for (int format = 0; format < kFormatCount; ++format) {
        const TFormatSpec& spec = kFormats[format];
        auto* frame = place(new StateDisplayWidget(m_container, spec.frame), kMeterFrameGeometry);
        setPaletteBackgroundPixmap(frame, picture(spec.background));
        m_frames[std::size_t(format)] = frame;
        const QPixmap image = picture(format == kStereo ? kStereoMeterImage : kSurroundMeterImage);
        for (const TMeterSpec& m : spec.meters) {
            auto* meter = place(new CMeter(frame, m.name), QRect(m.x, kMeterTop, m.width, kMeterHeight));
            // The bound keeps the minimum from exceeding the meter's own width: 8 by 224 for
            // stereo, 4 by 224 for surround. A minimum of 8 would make Qt widen the narrow meters;
            // in 6.1 the L meter at x 2 would reach 10 and overlap C, which starts at 9.
            meter->setMinimumSize(kMeterMinimum.boundedTo(QSize(m.width, kMeterHeight)));
            meter->setPoints32Mode(true);
            meter->setMeterImage(image);
            m_meters[std::size_t(format)].push_back(meter);
        }
    }
}

// Sets the named addresses as well as the texts, so it must run before postInitialize attaches
// anything.
void KR7KStereoPanel::languageChange()
{
    setWindowTitle(tr("Form1"));
    for (QAbstractButton* button : buttonGroup->buttons())
        button->setText(QString());
    for (CRadioButton* key : layerKeys) {
        key->setText(QString());
        key->setNamedAddress(QStringLiteral("00kBackupKeySelect/kKeySelectLayer"));
    }
    on->setNamedAddress(QStringLiteral("00kStereoChannelOn/kChannelOn"));
    onGray->setNamedAddress(QStringLiteral("00kStereoChannelOn/kChannelOn"));
    w_auto->setImageList(QLatin1String(kAutoStatusImages));
    w_auto->setNamedAddress(QStringLiteral("00kStereoAutoStatus/kAutoStatus"));
    master_select->setNamedAddress(QStringLiteral("40kBackupKeySelect/kKeySelectSelCh"));
    master_stereo_fader->setNamedAddress(QLatin1String(kStereoFaderAddress));
    for (std::size_t i = 0; i < m_meters[kStereo].size(); ++i)
        m_meters[kStereo][i]->setNamedAddress(QLatin1String(kStereoMeterAddresses[i]));
    // Starting addresses only: meter i names bus i, whatever its role. handle_surroundModeChanged
    // replaces them once it has read the assignment.
    for (int format = k31; format < kFormatCount; ++format) {
        const std::vector<CMeter*>& meters = m_meters[std::size_t(format)];
        for (std::size_t i = 0; i < meters.size(); ++i)
            meters[i]->setNamedAddress(busMeterAddress(int(i)));
    }
    scene_display->setText(QStringLiteral("00"));
}

// Pads the bus to two decimal digits: bus 3 gives "03kMeterBusRaw/kMeterChannel".
QString KR7KStereoPanel::busMeterAddress(int bus)
{
    return QStringLiteral("%1kMeterBusRaw/kMeterChannel").arg(bus, 2, 10, QLatin1Char('0'));
}

// An unbound panel reads as mode 0, which is stereo.
int KR7KStereoPanel::sceneSurroundMode() const { return m_api ? m_api->getValue(kSceneSurroundMode, 0, 0) : 0; }

void KR7KStereoPanel::postInitialize(TMemAPIBasic& api)
{
    if (m_api)
        return;
    // Stored before anything else, because handleConnectionChange and the slots called below read
    // it.
    m_api = &api;
    // detach leaves the connections in place, so the unique flag keeps a later postInitialize from
    // connecting the same slot twice.
    connect(HARDWARE, &CHardwareWidget::connectionChanged, this, &KR7KStereoPanel::handleConnectionChange,
            Qt::UniqueConnection);
    // Sets the indicator from the present state instead of waiting for the next signal.
    handleConnectionChange(HARDWARE->isConsoleOnline() ? 1 : 0);

    const auto notify = [&](const QString& address, const char* slot) {
        return createNotifier(&api, this, address, -1, slot);
    };
    // The scene number and the edited flag share one slot, because the display shows both in one
    // text.
    notify(QStringLiteral("00kBackupMemoryScene/kMemSceneLast"), SLOT(handleSceneChange(int)));
    notify(QStringLiteral("00kBackupMemoryScene/kMemSceneEditFlag"), SLOT(handleSceneChange(int)));
    notify(QStringLiteral("00kBackupKeySelect/kKeySelectSelCh"), SLOT(handleSelectChange(int)));
    notify(QStringLiteral("00kSceneSurroundMode/kSurroundMode"), SLOT(handle_surroundModeChanged(int)));
    // Three parameters on eight buses make 24 notifiers. The literal 0 before the bus gives "00"
    // to "07", which holds only while the bus has a single digit.
    for (int bus = 0; bus < kBusCount; ++bus) {
        for (const char* param : {"kSurr31BusAssign", "kSurr51BusAssign", "kSurr61BusAssign"})
            notify(QStringLiteral("0%1kSetupSurrBusAssign/%2").arg(bus).arg(QLatin1String(param)),
                   SLOT(handle_SetupSurrBusAssign(int)));
    }
    // Kept in a member because its slot takes no argument and reads the value from the notifier.
    m_dspOn = notify(QStringLiteral("00kStereoChannelDSPOn/kChannelOn"), SLOT(handleGroupMasterMuteChanged()));

    connect(&api, &TMemAPIBasic::onlineChanged, this, &KR7KStereoPanel::handle_onlineOfflineMenuItem,
            Qt::UniqueConnection);
    connect(master_online_indicator, &COnOffButton::clicked, this, &KR7KStereoPanel::handleButtonStateChanged,
            Qt::UniqueConnection);

    api.attach(this, 0);
    // The fader is attached once more on its own, at the stereo channel 64, after the panel as a
    // whole was attached at 0.
    api.attach(master_stereo_fader, kStereoChannel);

    // Brings the mode buttons into line with the scene at once. The notifier for later changes is
    // made after the panel was attached, so it names its channel 0 directly.
    handleSurroundChanged(sceneSurroundMode());
    createNotifier(&api, this, QStringLiteral("00kSceneSurroundMode/kSurroundMode"), 0,
                   SLOT(handleSurroundChanged(int)));
}

// The slots that need these pointers test them first, so a signal that still arrives after this is
// ignored there.
void KR7KStereoPanel::detach()
{
    m_api = nullptr;
    m_dspOn = nullptr;
}

// Ignores its argument, since it may come from either cell, and reads both again.
void KR7KStereoPanel::handleSceneChange(int)
{
    if (!m_api)
        return;
    const int edited = m_api->getValue(kBackupMemoryScene, kMemSceneEditFlag, 0);
    // The cell counts from one above the shown number: 6 gives 5, shown as " 05." when edited, and
    // 13 gives "12". A stored 0 becomes -1 and takes the "Ud" branch.
    const int scene = m_api->getValue(kBackupMemoryScene, int(BackupMemoryParam::kLast), 0) - 1;
    const QLatin1Char mark(edited != 0 ? '.' : ' ');
    // Scene 0 is the console's undo scene: "Ud" stands where the number would.
    const QString number =
        scene < 0 ? QStringLiteral("Ud") : QStringLiteral("%1%2").arg(QLatin1String(scene < 10 ? "0" : "")).arg(scene);
    scene_display->setText(QLatin1Char(' ') + number + mark);
}

// Either side of the stereo channel counts as the master being selected. Selections of other
// channels are not passed on to the key.
void KR7KStereoPanel::handleSelectChange(int value)
{
    if (value == kStereoChannel || value == kStereoChannelRight)
        master_select->handleStateChangedSilent(value);
}

// One changed bus can move several roles, so the whole mapping is built again instead of patching
// a single entry.
void KR7KStereoPanel::handle_SetupSurrBusAssign(int) { handle_surroundModeChanged(sceneSurroundMode()); }

// Turns the console's list of a role for each bus into a bus for each role, then moves the meters.
// If 3-1 buses 0 to 3 read roles 2, 0, 1, 3, then m_roleBuses begins 1, 2, 0, 3: L shows bus 1, C
// bus 0, R bus 2 and S bus 3. When two buses claim one role, the higher bus wins.
void KR7KStereoPanel::handle_surroundModeChanged(int mode)
{
    // Starts from role n on bus n, so nothing of an earlier format or assignment survives.
    for (int role = 0; role < kRoleCount; ++role)
        m_roleBuses[std::size_t(role)] = role;
    for (StateDisplayWidget* frame : m_frames)
        frame->hide();
    // A mode outside 1 to 3 is shown as stereo, which also keeps the table index in range.
    const int format = mode >= k31 && mode <= k61 ? mode : kStereo;
    if (format != kStereo && m_api) {
        const TFormatSpec& spec = kFormats[format];
        for (int bus = 0; bus < spec.buses; ++bus) {
            const int role = m_api->getValue(kSetupSurrBusAssign, spec.assignParam, bus);
            // A role the panel does not know claims no bus: its meter keeps the bus of its number.
            if (role >= 0 && role < kRoleCount)
                m_roleBuses[std::size_t(role)] = bus;
        }
        const std::vector<CMeter*>& meters = m_meters[std::size_t(format)];
        for (std::size_t i = 0; i < meters.size(); ++i) {
            const int bus = m_roleBuses[std::size_t(spec.meters[i].role)];
            // The old registration is dropped before the address changes; only then is the meter
            // attached at its new bus.
            meters[i]->unregisterObserver();
            meters[i]->setNamedAddress(busMeterAddress(bus));
            m_api->attach(meters[i], bus);
        }
    }
    m_frames[std::size_t(format)]->show();
}

// Also runs without a click: binding to a console whose scene is in stereo reaches this through
// handleSurroundChanged.
void KR7KStereoPanel::setStereoMode()
{
    if (m_api)
        m_api->setSoundMode(kSoundStereo);
}

void KR7KStereoPanel::setSurroundMode()
{
    if (m_api)
        m_api->setSoundMode(kSoundSurround);
}

void KR7KStereoPanel::handleSurroundChanged(int mode)
{
    if (mode != 0) {
        surrRadioButton->show();
        surrRadioButtonDisable->hide();
        return;
    }
    // A console in stereo has no surround to switch to: the editor goes to stereo with it.
    surrRadioButtonDisable->show();
    surrRadioButton->hide();
    if (QAbstractButton* stereo = buttonGroup->button(kStereoButtonId))
        stereo->setChecked(true);
    // Checking the button above does not emit clicked, so the mode has to be sent explicitly.
    setStereoMode();
}

// The argument can only switch the lamp off. To light it, the console's heartbeat and the editor's
// own online state must hold as well.
void KR7KStereoPanel::handleConnectionChange(int value)
{
    master_online_indicator->setOn(value != 0 && HARDWARE->isConsoleOnline() && m_api && m_api->isOnline());
}

void KR7KStereoPanel::handleButtonStateChanged() { handle_onlineOfflineMenuItem(master_online_indicator->isOn()); }

// Reached from a click on the indicator and from the API's onlineChanged signal. The lamp is
// worked out again after the switch, so asking for online while no console answers leaves it dark.
void KR7KStereoPanel::handle_onlineOfflineMenuItem(bool online)
{
    if (!m_api)
        return;
    m_api->setOnline(online);
    handleConnectionChange(online ? 1 : 0);
}

// Swaps the two ON keys that lie on the same spot: the normal one while the notifier's value is
// nonzero, the gray one otherwise.
void KR7KStereoPanel::handleGroupMasterMuteChanged()
{
    if (!m_dspOn)
        return;
    const bool dspOn = m_dspOn->value() != 0;
    on->setVisible(dspOn);
    onGray->setVisible(!dspOn);
}
