/*
 * Builds one reverb window in three looks: a skin record supplies names, pictures, sizes and the
 * starting zoom, and a shared constructor turns it into a working form. Widgets are created first,
 * then given pictures and addresses, then wired, and only then put into their opening state, so
 * that the signals carry that state onward. The pull-down menu is the hub for zoom: the step
 * buttons and the graph report to it, and its value drives the grid picture and the graph. The
 * room size notifier and the meters are attached later, when the base class calls resetHookUp and
 * then hookUp for a new memory API.
 */
#include "editors/addon/AmbraReverbEditors.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/graphics/reverb/CReverbGraph.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QFrame>

namespace {

const QString kReverbImages = QStringLiteral("images/");
constexpr int kReverbMeterFrames = 51;
constexpr int kReverbMeterTable = 1140;
constexpr int kSliderPageStep = 441;
constexpr int kZoomFrameDelayMs = 250;
constexpr int kDialFrameDelayMs = 80;
constexpr int kDialPairs = 7;

// A drawer slider: its name suffix, kEffectParam number and place in the panel. The decay,
// room size and diffusion read as whole numbers without a unit.
struct TSliderRow
{
    // Appended to the skin's prefix for the object name: "plate1" and "ParamDecay" give
    // "plate1ParamDecay".
    const char* suffix;
    int param;
    QPoint at;
    bool wholeNumber;
};
constexpr QSize kSliderSize(42, 9);
// Rows stand in creation order, not by parameter number. Each number from 1 to 10 must appear
// exactly once: it picks the slot in m_sliders, so a duplicate would replace an earlier slider and
// a number outside the range would write past the array.
const TSliderRow kSliders[CAmbraReverbEditor::kParameters] = {
    {"ParamDecay", 7, {100, 37}, true},          {"ParamRoomSize", 6, {100, 52}, true},
    {"ParamHPF", 9, {237, 7}, false},            {"ParamLPF", 10, {237, 22}, false},
    {"ParamHiRatio", 3, {237, 37}, false},       {"ParamLowRatio", 4, {237, 52}, false},
    {"ParamLowFreq", 8, {237, 67}, false},       {"ParamInitialDelay", 2, {100, 22}, false},
    {"ParamReverbTime", 1, {100, 7}, false},     {"ParamDiffusion", 5, {100, 67}, true},
};
constexpr int kRoomSizeParam = 6;
constexpr int kReverbTimeParam = 1;

// Nine entries here, nine grids below and kZoomLevels belong together: one menu value selects both
// the time span and the grid drawn for it, so a level has to be added to or removed from all
// three.
const char* const kZoomItems = "500ms;1s;2s;3s;4s;5s;10s;25s;50s";
const char* const kGrids = "ReverbGrid1.png;ReverbGrid2.png;ReverbGrid3.png;ReverbGrid4.png;ReverbGrid5.png;"
                           "ReverbGrid6.png;ReverbGrid7.png;ReverbGrid8.png;ReverbGrid9.png";

// The values are matched to TReverbSkin's fields by position, so a field added in the middle of
// the struct needs a value at the same place in all three skins. The page is 10 pixels taller than
// the 450 of the design size, and this is the one skin whose meters are children of the page.
const TReverbSkin kHall{reverbEffect::kEffectType,
                        "reverbEffect",
                        "Ambra Hall",
                        "largeHall",
                        "DecZoomTgl",
                        {"AmbraHallMeter_L", "AmbraHallMeter_R"},
                        true,
                        {530, 460},
                        {530, 450},
                        CReverbGraph::Large_Hall,
                        4,
                        QColor(220, 221, 215),
                        "ReverbBack_Hall.png",
                        "ReverbHallZoomText.png",
                        "ReverbHallZoomPlusOn.png;ReverbHallZoomPlusOff.png",
                        "ReverbHallZoomMinusOn.png;ReverbHallZoomMinusOff.png",
                        "ReverbHallAZOff.png",
                        "ReverbHallAZOn.png",
                        "ReverbHallParamsClose.png",
                        "ReverbParamsMoveHall.png",
                        "ReverbHallParamsOpen.png",
                        "ReverbHallOpenLabel.png;ReverbHallCloseLabel.png;ReverbHallCloseLabel.png;ReverbHallCloseLabel.png",
                        "ReverbSliderHall.png",
                        "ReverbDial4.png;ReverbDial5.png"};
// The decrement button's suffix is a skin field because it differs here: the object name becomes
// "warmRoomDecZomTgl", and code that looks the button up by name has to use that spelling.
const TReverbSkin kRoom{reverbRoomEffect::kEffectType,
                        "reverbRoomEffect",
                        "Ambra Room",
                        "warmRoom",
                        "DecZomTgl",
                        {"AmbraRoomMeter_L", "AmbraRoomMeter_R"},
                        false,
                        {530, 450},
                        {530, 450},
                        CReverbGraph::Warm_Room,
                        1,
                        QColor(0, 204, 255),
                        "ReverbBack_Room.png",
                        "ReverbRoomZoomText.png",
                        "ReverbRoomZoomPlusOn.png;ReverbRoomZoomPlusOff.png",
                        "ReverbRoomZoomMinusOn.png;ReverbRoomZoomMinusOff.png",
                        "ReverbRoomAZOff.png",
                        "ReverbRoomAZOn.png",
                        "ReverbRoomParamsClose.png",
                        "ReverbParamsMoveRoom.png",
                        "ReverbRoomParamsOpen.png",
                        "ReverbRoomOpenLabel.png;ReverbRoomCloseLabel.png;ReverbRoomCloseLabel.png;ReverbRoomCloseLabel.png",
                        "ReverbSliderRoom.png",
                        "ReverbDial2.png;ReverbDial3.png"};
// The background frame, 610 by 530, is larger than its 530 by 450 page, so the page clips the
// surplus at the right and the bottom.
const TReverbSkin kPlate{reverbPlateEffect::kEffectType,
                         "reverbPlateEffect",
                         "Ambra Plate",
                         "plate1",
                         "DecZoomTgl",
                         {"AmbraPlateMeter_L", "AmbraPlateMeter_R"},
                         false,
                         {530, 450},
                         {610, 530},
                         CReverbGraph::Plate_1,
                         3,
                         QColor(255, 0, 0),
                         "ReverbBack_Plate.png",
                         "ReverbPlateZoomText.png",
                         "ReverbPlateZoomPlusOn.png;ReverbPlateZoomPlusOff.png",
                         "ReverbPlateZoomMinusOn.png;ReverbPlateZoomMinusOff.png",
                         "ReverbPlateAZOff.png",
                         "ReverbPlateAZOn.png",
                         "ReverbPlateParamsClose.png",
                         "ReverbParamsMovePlate.png",
                         "ReverbPlateParamsOpen.png",
                         "ReverbPlateOpenLabel.png;ReverbPlateCloseLabel.png;ReverbPlateCloseLabel.png;ReverbPlateCloseLabel.png",
                         "ReverbSliderPlate.png",
                         "ReverbDial1.png;ReverbDial6.png"};

// Takes the bare file name without kReverbImages; that prefix is given only to the widgets that
// load from an image list.
QPixmap picture(const char* name) { return loadPixmap(QString::fromLatin1(name)); }

void setSliderColours(CTextSlider* slider, const QColor& text)
{
    // A copy is changed and set back once, which gives this slider its own colours without
    // touching those of its parent.
    QPalette palette = slider->palette();
    palette.setColor(slider->foregroundRole(), text);
    // The slider's foreground role may be another one than WindowText, so both get the colour; the
    // background is handled the same way below.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(slider->backgroundRole(), Qt::black);
    palette.setColor(QPalette::Window, Qt::black);
    slider->setPalette(palette);
}

} // namespace

// Only a reference to the skin is kept, so the skin must outlive the editor; the file's constants
// do. The base is given values from the parameter, as m_skin is not bound until the base has been
// constructed.
CAmbraReverbEditor::CAmbraReverbEditor(QWidget* parent, const char* name, Qt::WindowFlags flags,
                                       const TReverbSkin& skin)
    : CAddOnEditor(parent, name, flags, skin.effectType, skin.defaultName),
      m_skin(skin)
{
    // The order matters: languageChange uses the widget pointers untested, so buildForm has to
    // come first, and the design size must be set before runStartUpSteps, which freezes whatever
    // size the window then has.
    buildForm();
    languageChange();
    setDesignSize(QSize(530, 450));
    connectForm();
    runStartUpSteps(kReverbWindowFlags);

    // Hidden explicitly, so that showing the window does not bring the panel up by itself; from
    // here on the drawer's showMenu signal decides.
    m_params->hide();
    // Goes through the menu rather than straight to the graph, so that the grid, the graph and the
    // menu text start at the same level.
    m_zoomMenu->indexChanged(m_skin.startZoom);
    m_drawer->setOpen(true);
    // The drawer's one report advanced the label from the open picture; one more step shows the
    // picture of the open state.
    m_openCloseLabel->toggleImage();
    m_animDial->toggleState();
}

// Nothing is deleted by hand: the widgets are freed through their Qt parents.
CAmbraReverbEditor::~CAmbraReverbEditor() = default;

QString CAmbraReverbEditor::childName(const char* suffix) const
{
    return QString::fromLatin1(m_skin.prefix) + QString::fromLatin1(suffix);
}

// Creates the widgets and sets what does not depend on pictures or addresses. Positions are
// relative to the parent, and siblings made later lie above earlier ones, so moving a block can
// change what covers what.
void CAmbraReverbEditor::buildForm()
{
    const auto named = [this](QWidget* w, const char* suffix) { w->setObjectName(childName(suffix)); };

    m_page = new QWidget(this);
    named(m_page, "Page");
    m_page->setGeometry(QRect(QPoint(0, 0), m_skin.pageSize));

    m_background = new QFrame(m_page);
    named(m_background, "BG");
    m_background->setGeometry(QRect(QPoint(0, 0), m_skin.backgroundSize));
    m_background->setFrameShape(QFrame::NoFrame);
    m_background->setFrameShadow(QFrame::Raised);

    m_grid = new CPixmapSwitcher(m_background);
    named(m_grid, "Graph");
    m_grid->setGeometry(13, 30, 504, 372);
    m_grid->setnSubImages(1);
    m_grid->setUsesPalleteBitmap(true);

    // A child of the grid with exactly its size, so the curve is drawn over the time grid and
    // moves with it.
    m_graph = new CReverbGraph(m_grid);
    named(m_graph, "ReverbGraph");
    m_graph->setGeometry(0, 0, 504, 372);
    m_graph->setBackgroundOrigin(EBackgroundOrigin::kAncestorOrigin);
    m_graph->setReverbType(CReverbGraph::revType(m_skin.graphType));

    // Made after the grid so that it lies on top of it, in the lower right corner: its bottom
    // edge, 373 + 29 = 402, meets the grid's, 30 + 372.
    m_zoomGroup = new QFrame(m_background);
    named(m_zoomGroup, "ZoomCtrlGroup");
    m_zoomGroup->setGeometry(434, 373, 84, 29);
    m_zoomGroup->setFrameShape(QFrame::NoFrame);
    m_zoomGroup->setFrameShadow(QFrame::Plain);
    m_zoomGroup->setLineWidth(0);

    m_zoomMenu = new CPullDownMenu(m_zoomGroup);
    named(m_zoomMenu, "ZoomPDMenu");
    m_zoomMenu->setGeometry(0, 14, 50, 15);
    m_zoomMenu->setnSubImages(kZoomLevels);

    // Although created first, this button stands to the right of the increment button: the menu
    // takes x 0 to 50, the increment button 50 to 67 and this one 67 to 84, the full width of the
    // group.
    m_decZoom = new CToggleControl(m_zoomGroup);
    named(m_decZoom, m_skin.decZoomSuffix);
    m_decZoom->setGeometry(67, 14, 17, 15);
    m_incZoom = new CToggleControl(m_zoomGroup);
    named(m_incZoom, "IncZoomTgl");
    m_incZoom->setGeometry(50, 14, 17, 15);
    for (CToggleControl* step : {m_decZoom, m_incZoom}) {
        step->setOperation(CToggleControl::Push);
        step->setFrameDelay(kZoomFrameDelayMs);
    }

    m_autoZoom = new COnOffButton(m_zoomGroup);
    named(m_autoZoom, "AutoZoomButton");
    m_autoZoom->setGeometry(0, 0, 84, 14);
    m_autoZoom->setToggleButton(true);

    m_drawer = new CAnimMenu(m_background);
    named(m_drawer, "AnimMenu");
    m_drawer->setGeometry(215, 24, 298, 92);

    m_openCloseLabel = new CPixmapSwitcher(m_background);
    named(m_openCloseLabel, "OpenCloseLabel");
    m_openCloseLabel->setGeometry(215, 2, 296, 23);

    m_mix = new CFader(m_background);
    named(m_mix, "MixFader");
    m_mix->setGeometry(351, 425, 140, 20);
    m_mix->setOrientation(Qt::Horizontal);
    m_mix->setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);

    m_animDial = new CToggleControl(m_background);
    named(m_animDial, "AnimDial");
    m_animDial->setGeometry(513, 2, 15, 23);
    m_animDial->setOperation(CToggleControl::Simple);
    m_animDial->setFrameDelay(kDialFrameDelayMs);

    // A sibling of the background made after it, so the open panel covers the drawer and the graph
    // beneath. It sits one pixel lower than the drawer, at 25 instead of 24, with the same size.
    m_params = new QFrame(m_page);
    named(m_params, "Params");
    m_params->setGeometry(215, 25, 298, 92);
    m_params->setFrameShape(QFrame::NoFrame);
    m_params->setFrameShadow(QFrame::Raised);

    for (const TSliderRow& row : kSliders) {
        auto* slider = new CTextSlider(m_params);
        named(slider, row.suffix);
        slider->setGeometry(QRect(row.at, kSliderSize));
        // Gives every slider an id of its own, from -101 for parameter 1 to -110 for parameter 10.
        slider->setTableId(-100 - row.param);
        slider->setUseTableId(true);
        slider->setPageStep(kSliderPageStep);
        slider->setBackgroundOrigin(EBackgroundOrigin::kWidgetOrigin);
        setSliderColours(slider, m_skin.sliderText);
        if (row.wholeNumber)
            slider->setRangeDiv(1);
        // Stored by parameter number, not by row: the first row is parameter 7 and goes to index
        // 6, where slider(7) finds it.
        m_sliders[size_t(row.param - 1)] = slider;
    }

    // The page starts at the window's origin, so the same coordinates fit either parent. The
    // meters are created last and therefore lie above the background in both cases.
    QWidget* meterParent = m_skin.metersOnPage ? m_page : static_cast<QWidget*>(this);
    // Runs from 1 down to 0, which affects only the order of the children; the position follows
    // the index, with meter 0 at y 430 and meter 1 directly below it at 435.
    for (int m = 1; m >= 0; --m) {
        auto* meter = new CPixmapMeter(meterParent, m_skin.meterNames[m]);
        meter->setGeometry(102, 430 + 5 * m, 156, 5);
        meter->setnSubImages(kReverbMeterFrames);
        meter->setMeterTableId(kReverbMeterTable);
        m_meters[size_t(m)] = meter;
    }
}

// Only sets properties, and neither creates nor connects anything, so it can run again on a
// finished form. New widgets belong in buildForm and new connections in connectForm, or a second
// call would double them.
void CAmbraReverbEditor::languageChange()
{
    setWindowTitle(QString::fromLatin1(m_skin.caption));
    setPaletteBackgroundPixmap(m_background, picture(m_skin.background));
    m_grid->setPathPrefix(kReverbImages);
    m_grid->setImageList(QString::fromLatin1(kGrids));
    // The graph gets the effect branch alone, without a parameter, unlike the fader and the
    // sliders, which each name a single one.
    m_graph->setNamedAddress(QStringLiteral("FEkEffect/"));
    m_zoomMenu->setPathPrefix(kReverbImages);
    m_zoomMenu->setImageList(QString::fromLatin1(m_skin.zoomText));
    m_zoomMenu->setMenuItemList(QString::fromLatin1(kZoomItems));
    m_decZoom->setPathPrefix(kReverbImages);
    // The plus pictures belong on the decrement button: a step down the menu, say from 2s to 1s,
    // shortens the time span and so magnifies the curve. The increment button carries the minus
    // pictures for the same reason.
    m_decZoom->setImageList(QString::fromLatin1(m_skin.zoomPlus));
    m_incZoom->setPathPrefix(kReverbImages);
    m_incZoom->setImageList(QString::fromLatin1(m_skin.zoomMinus));
    m_autoZoom->setText(QString());
    m_autoZoom->setOffState(picture(m_skin.autoZoomOff));
    // Shares the picture of the on state, so the button already looks switched on while it is held
    // down.
    m_autoZoom->setTrackingState(picture(m_skin.autoZoomOn));
    m_autoZoom->setOnState(picture(m_skin.autoZoomOn));
    // The drawer itself gets only the closed and moving pictures; the open one is the background
    // of the parameter panel, which covers the drawer once it is open.
    m_drawer->setCloseImage(picture(m_skin.drawerClosed));
    m_drawer->setMoveImage(picture(m_skin.drawerMoving));
    setPaletteBackgroundPixmap(m_params, picture(m_skin.drawerOpen));
    m_openCloseLabel->setPathPrefix(kReverbImages);
    m_openCloseLabel->setImageList(QString::fromLatin1(m_skin.openCloseLabels));
    m_mix->setNamedAddress(QStringLiteral("FEkEffect/kEffectMix"));
    m_mix->setThumbImage(picture(m_skin.faderThumb));
    QStringList dial;
    // Repeats the skin's two pictures seven times, which makes a list of 14 frames in which the
    // dial alternates between them as it runs.
    for (int i = 0; i < kDialPairs; ++i)
        dial << QString::fromLatin1(m_skin.dialPair);
    m_animDial->setPathPrefix(kReverbImages);
    m_animDial->setImageList(dial.join(QLatin1Char(';')));
    for (const TSliderRow& row : kSliders) {
        CTextSlider* slider = m_sliders[size_t(row.param - 1)];
        slider->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam%1").arg(row.param));
        if (row.wholeNumber) {
            slider->setValueLabel(QString());
            // By printf rules this means no decimals and at least three characters, so 7 reads as
            // two spaces and a 7.
            slider->setFormatLabel(QStringLiteral("%3.0f"));
        }
    }
    for (int m = 0; m < 2; ++m) {
        m_meters[size_t(m)]->setPathPrefix(kReverbImages);
        m_meters[size_t(m)]->setImageList(QStringLiteral("AmbraMeter.png"));
        // Addresses count from 1 and the array from 0, so meter 0 shows kMeterOut1 and meter 1
        // shows kMeterOut2.
        m_meters[size_t(m)]->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterOut%1").arg(m + 1));
        m_meters[size_t(m)]->setBoundList(QString());
    }
}

// Must run once per form: a second set of connections would make one push move the zoom two steps
// and advance the label twice for each report.
void CAmbraReverbEditor::connectForm()
{
    // The grid follows the menu before the graph does, so a zoom never paints on the old grid.
    connect(m_zoomMenu, &CPullDownMenu::valueChanged, m_grid, &CPixmapSwitcher::setCurrentImage);
    // The buttons act on the menu and not on the graph, so a step takes the same path as a choice
    // made in the menu.
    connect(m_incZoom, &CToggleControl::pushed, m_zoomMenu, &CPullDownMenu::incMenu);
    connect(m_decZoom, &CToggleControl::pushed, m_zoomMenu, &CPullDownMenu::decMenu);
    connect(m_animDial, &CToggleControl::pushed, m_drawer, &CAnimMenu::startAnimation);
    // This only advances the label by one picture relative to the last, so the label stays right
    // only while it and the drawer started in step.
    connect(m_drawer, &CAnimMenu::stateChanged, m_openCloseLabel, &CPixmapSwitcher::toggleImage);
    connect(m_drawer, &CAnimMenu::showMenu, m_params, &QWidget::setVisible);
    connect(m_zoomMenu, &CPullDownMenu::valueChanged, m_graph, &CReverbGraph::setZoom);
    connect(m_autoZoom, &COnOffButton::toggled, m_graph, &CReverbGraph::setAutoZoom);
    // Neither side reports an unchanged level, so the menu and the graph do not chase each other.
    connect(m_graph, &CReverbGraph::zoomUpdated, m_zoomMenu, &CPullDownMenu::indexChanged);
}

CTextSlider* CAmbraReverbEditor::slider(int n) const
{
    // Parameters count from 1: 10 gives index 9, while 0 and 11 give a null pointer, which the
    // caller has to test for.
    return n >= 1 && n <= kParameters ? m_sliders[size_t(n - 1)] : nullptr;
}

bool CAmbraReverbEditor::isMenuOpen() const { return m_drawer->status() == CAnimMenu::WindowOpen; }

void CAmbraReverbEditor::setMenuStatus(int open)
{
    // Has to precede the label update, which reads the drawer's new status and uses it as an index
    // into the skin's list of four label pictures.
    m_drawer->setOpen(open != 0);
    // The jump reports once, whatever the label showed: the label is brought to the drawer's
    // state so that a closed drawer never carries the close label.
    m_openCloseLabel->setCurrentImage(int(m_drawer->status()));
}

void CAmbraReverbEditor::openingAutoZoom()
{
    // Fitting comes first, since the level handed to the menu below is the one the graph has just
    // settled on. If the graph has already reported it, the second call changes nothing.
    m_graph->fitZoomToUnit(effectUnitId());
    m_zoomMenu->indexChanged(m_graph->zoomLevel());
}

// The argument is not needed: the reverb time slider reads its values again and builds its text
// anew, even when the reverb time itself has not moved.
void CAmbraReverbEditor::roomSizeChanged(int) { m_sliders[kReverbTimeParam - 1]->reloadMemoryAPIValues(); }

void CAmbraReverbEditor::resetHookUp()
{
    // Deleting the notifier also drops its connection to roomSizeChanged, so attaching to another
    // API does not leave two of them calling the slot. On the first call the pointer is null and
    // the delete does nothing.
    delete m_roomSize;
    m_roomSize = nullptr;
}

// The base class has already chosen the effect unit and called resetHookUp, so the old notifier is
// gone before its pointer is overwritten here.
void CAmbraReverbEditor::hookUp(TMemAPIBasic& api)
{
    m_roomSize = new CSimpleNotifier(this);
    // The address names what to watch, so it is set before the notifier is attached.
    m_roomSize->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam%1").arg(kRoomSizeParam));
    api.attach(m_roomSize, effectUnitId());
    // Connected after the first refresh: the hookup itself reformats nothing.
    connect(m_roomSize, &CSimpleNotifier::valueChanged, this, &CAmbraReverbEditor::roomSizeChanged);
    // The meters received their addresses from languageChange in the constructor, so they are
    // ready to be attached here.
    for (CPixmapMeter* meter : {m_meters[0], m_meters[1]})
        api.attach(meter, effectUnitId());
}

// The base constructor completes the whole form, which leaves the body empty. The skin must carry
// this class's own effect type, because effectChanged compares it with the type loaded in the unit
// and disables the window when they differ.
reverbEffect::reverbEffect(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAmbraReverbEditor(parent, name, flags, kHall)
{
}

reverbRoomEffect::reverbRoomEffect(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAmbraReverbEditor(parent, name, flags, kRoom)
{
}

// With a null name the object is called "reverbPlateEffect", the default name from the skin.
reverbPlateEffect::reverbPlateEffect(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAmbraReverbEditor(parent, name, flags, kPlate)
{
}
