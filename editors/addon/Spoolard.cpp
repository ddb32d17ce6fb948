/*
 * Shows two tape decks built from separate picture widgets and keeps their looks in step with the
 * tape types, the record toggle and the VU mode. A menu choice enters through setLeftImage or
 * setRightImage, which emit updateLeftView or updateRightView to the widgets wired in connectForm.
 * updateVUControls then gives the meters and the adjust dial the type of the active side, so it
 * has to run after those signals. The active side is kept in m_recordState for the label colours
 * and read from the record toggle for the pictures.
 */
#include "editors/addon/Spoolard.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CPixmapMeter.h"
#include "widgets/controls/CPullDownMenu.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/graphics/CMovieWidget.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QLabel>

#include <initializer_list>

namespace {

const QString kDeckImages = QStringLiteral("images/");
constexpr int kDeckDialFrames = 51;
constexpr int kTapeTypes = 4;
constexpr int kLevelFrames = 18;
constexpr int kVuFrames = 60;
constexpr int kLevelTable = 1120;
constexpr int kVuTable = 1121;
// kBackupEffect/kEffectVUType: the record toggle.
constexpr int kEffectVUTypeParam = 45;
// Swiss 70 and Swiss 78 label their dials in red, the other tapes in white.
const QColor kRedText(255, 0, 0);
const QColor kWhiteText(255, 255, 255);
// The position in this list is the tape type used in the code: 0 Swiss 70, 1 Swiss 78, 2 Swiss 85,
// 3 America 70. The picture lists in languageChange follow the same order and recolour tests for 0
// and 1, so a new order here must be carried over to them.
const char* const kTapeTypeItems = "Swiss 70;Swiss 78;Swiss 85;America 70";
// The first index is the record state, the second the meter: [1][0] is the upper level meter while
// record is on. meterModeChange picks the row.
const char* const kLevelMeterAddress[2][2] = {
    {"FEkMeterEffectRaw/kMeterVU3", "FEkMeterEffectRaw/kMeterVU4"},
    {"FEkMeterEffectRaw/kMeterVU5", "FEkMeterEffectRaw/kMeterVU6"},
};

// Sets a dial's place, value table and frame layout: 51 frames for each of four tape types, so one
// picture file per dial serves the four looks. Picture and address follow in languageChange. The
// parent owns the dial.
CDial* deckDial(QWidget* parent, const char* name, QRect at, int tableId)
{
    auto* dial = new CDial(parent, name);
    dial->setGeometry(at);
    dial->setnImageCategories(kTapeTypes);
    dial->setnSubImages(kDeckDialFrames);
    dial->setImageLookup(true);
    dial->setDisableDblBuffering(true);
    dial->setTableId(tableId);
    return dial;
}

CLabelDisplay* valueLabel(QWidget* parent, const char* name, QRect at)
{
    auto* label = new CLabelDisplay(parent, name);
    label->setGeometry(at);
    label->setLineWidth(0);
    setPaletteBackgroundColor(label, Qt::black);
    // Read back after the background is set, so the black survives when the changed palette is put
    // on the label. White is only the starting colour; recolour replaces it by tape type.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kWhiteText);
    palette.setColor(QPalette::Text, kWhiteText);
    label->setPalette(palette);
    return label;
}

CPixmapMeter* meter(QWidget* parent, const char* name, QRect at, int frames, int table)
{
    auto* m = new CPixmapMeter(parent, name);
    m->setGeometry(at);
    m->setnSubImages(frames);
    m->setMeterTableId(table);
    return m;
}

CToggleControl* toggle(QWidget* parent, const char* name, QRect at)
{
    auto* t = new CToggleControl(parent, name);
    t->setGeometry(at);
    return t;
}

} // namespace

// The order of the calls matters: languageChange uses the widgets buildForm makes, and
// setCurrentImage works through signals, which reach nothing before connectForm has run.
Spoolard::Spoolard(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CAddOnEditor(parent, name, flags, kEffectType, "Spoolard")
{
    buildForm();
    languageChange();
    setDesignSize(QSize(533, 270));
    connectForm();
    runStartUpSteps(kAddOnWindowFlags);

    // Both decks start as type 1, Swiss 78. setCurrentImage leaves m_leftType and m_rightType
    // alone, so they are set to match at the end.
    setCurrentImage(1);
    m_movie->restartFirstMovie();
    // Nothing is written: the window is not attached yet.
    for (CToggleControl* t : {m_record, m_oldNew, m_speed})
        t->setState(false);
    m_vuMode = false;
    updateVUControls();
    m_recordState = 0;
    // Without a memory API this returns at once, and the level meters keep the addresses from
    // languageChange, which are those of mode 0.
    meterModeChange(0);
    m_leftType = m_rightType = 1;
}

Spoolard::~Spoolard() = default;

// Qt stacks sibling widgets in the order they are made, so the background comes first, the decks
// next, and the controls and meters after them. A dial made before its deck would lie hidden
// beneath it.
void Spoolard::buildForm()
{
    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("Background"));
    m_background->setGeometry(0, 0, 530, 270);
    m_background->setScaledContents(false);

    m_leftDeck = new CPixmapSwitcher(this, "leftPixmapSwitcher");
    m_leftDeck->setGeometry(24, 23, 318, 177);
    m_rightDeck = new CPixmapSwitcher(this, "rightPixmapSwitcher");
    // The left deck ends at 24 + 318 = 342, exactly where this one starts.
    m_rightDeck->setGeometry(342, 23, 164, 177);
    m_rightDeck->setMinimumSize(50, 177);

    m_leftMenu = new CPullDownMenu(this, "leftPullDownMenu");
    m_leftMenu->setGeometry(113, 6, 68, 12);
    m_rightMenu = new CPullDownMenu(this, "rightPullDownMenu");
    m_rightMenu->setGeometry(349, 6, 68, 12);
    for (CPullDownMenu* menu : {m_leftMenu, m_rightMenu})
        menu->setUndoEnable(true);

    m_farLeft = deckDial(this, "farLeftDial", QRect(45, 83, 59, 48), -105);
    m_leftTop = deckDial(this, "leftTopDial", QRect(116, 54, 47, 43), -109);
    m_bottomLeft = deckDial(this, "bottomLeftDial", QRect(116, 129, 47, 43), -113);
    m_farRight = deckDial(this, "farRightDial", QRect(426, 83, 59, 48), -106);
    m_rightTop = deckDial(this, "rightTopDial", QRect(367, 54, 47, 43), -110);
    m_low = deckDial(this, "lowDial", QRect(367, 126, 47, 43), -114);
    m_vuAdjust = deckDial(this, "vuAdjustDial", QRect(242, 126, 47, 43), -10);

    m_speed = toggle(this, "speedToggleControl", QRect(287, 254, 58, 15));
    m_oldNew = toggle(this, "oldNewToggleControl", QRect(428, 254, 70, 15));
    m_makeUp = toggle(this, "MakeUpToggle", QRect(48, 169, 52, 11));
    // The make-up key has its own looks for each tape type and follows the left deck's type
    // through updateLeftView.
    m_makeUp->setnImageCategories(kTapeTypes);
    m_record = toggle(this, "recordToggleControl", QRect(251, 6, 28, 15));
    m_vuAdjustToggle = toggle(this, "vuAdjustToggle", QRect(34, 254, 11, 11));
    // This key gets no address in languageChange; its pushed signal flips m_vuMode in doVUChange.
    m_vuAdjustToggle->setOperation(CToggleControl::Push);

    m_movie = new CMovieWidget(this, "tapeMovie");
    m_movie->setGeometry(0, 210, 530, 37);

    // The first meter of each kind is shown in both VU modes. The second ones, which together span
    // y 102 to 193, make room for the adjust dial.
    m_levelMeter1 = meter(this, "LevelMeter1", QRect(206, 47, 119, 7), kLevelFrames, kLevelTable);
    m_levelMeter2 = meter(this, "LevelMeter2", QRect(203, 102, 127, 32), kLevelFrames, kLevelTable);
    m_vuMeter1 = meter(this, "VuMeter1", QRect(206, 55, 118, 47), kVuFrames, kVuTable);
    m_vuMeter2 = meter(this, "VuMeter2", QRect(206, 134, 118, 59), kVuFrames, kVuTable);

    // connectForm ties dials to labels by index: 0 is the upper inner dial, 1 the lower inner
    // dial, 2 the far dial. Each label sits below its dial: the upper one ends at y 54 + 43 = 97
    // and its label starts at 100.
    m_leftLabels = {valueLabel(this, "lHighDisplay", QRect(124, 100, 29, 8)),
                    valueLabel(this, "lHighDisplay_2", QRect(124, 172, 29, 8)),
                    valueLabel(this, "lHighDisplay_2_2", QRect(60, 136, 29, 8))};
    // The order differs from the left side: 0 is the lower inner dial, 1 the upper one, 2 the far
    // dial.
    m_rightLabels = {valueLabel(this, "lHighDisplay_2_2_2_2", QRect(378, 172, 24, 8)),
                     valueLabel(this, "lHighDisplay_2_2_2_2_2", QRect(375, 100, 29, 8)),
                     valueLabel(this, "lHighDisplay_2_2_2_2_2_2", QRect(441, 136, 29, 8))};
    m_vuLabel = valueLabel(this, "lHighDisplay_2_2_2", QRect(260, 172, 11, 8));

    // The pictures that cover their whole area. The knobs are not among them: the deck shows
    // around each knob, so what lies under a knob must be painted.
    for (QWidget* w : std::initializer_list<QWidget*>{m_background, m_leftDeck, m_rightDeck, m_leftMenu, m_rightMenu,
                                                      m_speed, m_oldNew, m_makeUp, m_record, m_vuAdjustToggle, m_movie})
        w->setAttribute(Qt::WA_OpaquePaintEvent);
}

// Gives the widgets their pictures and cell addresses. Parameters 1 to 4 belong to the left deck,
// 5 to 8 to the right deck, and 9 to 11 to the speed, old/new and make-up toggles. The record
// toggle and the VU adjust dial are bound to the backup effect instead.
void Spoolard::languageChange()
{
    setWindowTitle(QStringLiteral("Spoolard"));
    m_background->setPixmap(loadPixmap(QStringLiteral("SPQBack.png")));
    m_leftDeck->setPathPrefix(kDeckImages);
    // The four tape types come first as nr pictures, then again as r pictures. handleRecord
    // switches the group and updateLeftView the type, so both halves must keep the same tape
    // order.
    m_leftDeck->setImageList(QStringLiteral(
        "SPQSwiss70_nr_left.png;SPQSwiss78_nr_left.png;SPQSwiss85_nr_left.png;SPQAmerica70_nr_left.png;"
        "SPQSwiss70_r_left.png;SPQSwiss78_r_left.png;SPQSwiss85_r_left.png;SPQAmerica70_r_left.png"));
    m_rightDeck->setPathPrefix(kDeckImages);
    m_rightDeck->setImageList(QStringLiteral(
        "SPQSwiss70_nr_right.png;SPQSwiss78_nr_right.png;SPQSwiss85_nr_right.png;SPQAmerica70_nr_right.png;"
        "SPQSwiss70_r_right.png;SPQSwiss78_r_right.png;SPQSwiss85_r_right.png;SPQAmerica70_r_right.png"));
    for (CPullDownMenu* menu : {m_leftMenu, m_rightMenu}) {
        menu->setPathPrefix(kDeckImages);
        menu->setImageList(QStringLiteral(
            "SPQPDMenuSwiss70.png;SPQPDMenuSwiss78.png;SPQPDMenuSwiss85.png;SPQPDMenuAmerica70.png"));
        menu->setMenuItemList(QString::fromLatin1(kTapeTypeItems));
    }
    m_leftMenu->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam1"));
    m_rightMenu->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam5"));

    const std::pair<CDial*, const char*> dials[] = {
        {m_farLeft, "SPQVoB_L.png"},      {m_leftTop, "SPQVoS_LHigh.png"}, {m_bottomLeft, "SPQVoS_LBias.png"},
        {m_farRight, "SPQVoB_R.png"},     {m_rightTop, "SPQVoS_RHigh.png"}, {m_low, "SPQVoS_RLow.png"},
        {m_vuAdjust, "SPQVoS_VUad.png"},
    };
    for (auto [dial, image] : dials) {
        dial->setPathPrefix(kDeckImages);
        dial->setImageList(QString::fromLatin1(image));
    }
    m_farLeft->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam2"));
    m_leftTop->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam3"));
    m_bottomLeft->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam4"));
    m_farRight->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam6"));
    m_rightTop->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam7"));
    m_low->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam8"));
    m_vuAdjust->setNamedAddress(QStringLiteral("FEkBackupEffect/kEffectVUAdjust"));

    // A toggle needs two pictures; the make-up key needs a pair for each tape type, hence 4 x 2 =
    // 8 names.
    const std::pair<CToggleControl*, const char*> toggles[] = {
        {m_speed, "SPQspeedOff.png;SPQspeedOn.png"},
        {m_oldNew, "SPQoldNewOff.png;SPQoldNewOn.png"},
        {m_makeUp, "SPQMUSwiss70Off.png;SPQMUSwiss70On.png;SPQMUSwiss78Off.png;SPQMUSwiss78On.png;"
                   "SPQMUSwiss85Off.png;SPQMUSwiss85On.png;SPQMUAmerica70Off.png;SPQMUAmerica70On.png"},
        {m_record, "SPQrecordOff.png;SPQrecordOn.png"},
        {m_vuAdjustToggle, "SPQvuAdjustOn.png;SPQvuAdjustOff.png"},
    };
    for (auto [t, images] : toggles) {
        t->setPathPrefix(kDeckImages);
        t->setImageList(QString::fromLatin1(images));
    }
    m_speed->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam9"));
    m_oldNew->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam10"));
    m_makeUp->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam11"));
    m_record->setNamedAddress(QStringLiteral("FEkBackupEffect/kEffectVUType"));

    m_movie->setPathPrefix(kDeckImages);
    m_movie->setImageFileNameList(QStringLiteral("tapeAnimOld.mng;tapeAnimNew.mng"));

    const std::pair<CPixmapMeter*, const char*> meters[] = {
        {m_levelMeter1, "SPQLevelMeter1_1.png;SPQLevelMeter1_2.png;SPQLevelMeter1_3.png;SPQLevelMeter1_4.png"},
        {m_levelMeter2, "SPQLevelMeter2_1.png;SPQLevelMeter2_2.png;SPQLevelMeter2_3.png;SPQLevelMeter2_4.png"},
        {m_vuMeter1, "SPQVuMeter1_1.png;SPQVuMeter1_2.png;SPQVuMeter1_3.png;SPQVuMeter1_4.png"},
        {m_vuMeter2, "SPQVuMeter2_1.png;SPQVuMeter2_2.png;SPQVuMeter2_3.png;SPQVuMeter2_4.png"},
    };
    for (auto [m, images] : meters) {
        m->setPathPrefix(kDeckImages);
        m->setImageList(QString::fromLatin1(images));
        m->setBoundList(QString());
    }
    // The level meters start on row 0 to match m_recordState 0. The VU meters below keep their
    // addresses in both record states, since meterModeChange rebinds the level meters only.
    m_levelMeter1->setNamedAddress(QString::fromLatin1(kLevelMeterAddress[0][0]));
    m_levelMeter2->setNamedAddress(QString::fromLatin1(kLevelMeterAddress[0][1]));
    m_vuMeter1->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterVU1"));
    m_vuMeter2->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterVU2"));
}

// The tape type flows out through the two update signals, while user input comes in from the menus
// and toggles. Within one thread Qt runs these slots before emit returns, so code after an emit
// already finds the decks switched.
void Spoolard::connectForm()
{
    connect(this, &Spoolard::updateLeftView, m_leftDeck, &CPixmapSwitcher::setCurrentImage);
    connect(this, &Spoolard::updateRightView, m_rightDeck, &CPixmapSwitcher::setCurrentImage);
    connect(this, &Spoolard::updateLeftView, m_leftMenu, &CPullDownMenu::indexChanged);
    connect(this, &Spoolard::updateRightView, m_rightMenu, &CPullDownMenu::indexChanged);
    connect(m_leftTop, &CDial::textualValueChange, m_leftLabels[0], &CLabelDisplay::setTextNoUnit);
    for (CDial* dial : {m_bottomLeft, m_farLeft, m_leftTop})
        connect(this, &Spoolard::updateLeftView, dial, &CDial::setCurrentImage);
    for (CDial* dial : {m_farRight, m_rightTop, m_low})
        connect(this, &Spoolard::updateRightView, dial, &CDial::setCurrentImage);
    // This hands the adjust dial the left type even while the right side is active; the
    // updateVUControls call that follows each emit in this class then sets the active type.
    connect(this, &Spoolard::updateLeftView, m_vuAdjust, &CDial::setCurrentImage);
    connect(m_record, &CToggleControl::stateChanged, this, &Spoolard::handleRecord);
    connect(m_leftMenu, &CPullDownMenu::valueChanged, this, &Spoolard::setLeftImage);
    connect(m_rightMenu, &CPullDownMenu::valueChanged, this, &Spoolard::setRightImage);
    connect(m_vuAdjustToggle, &CToggleControl::pushed, this, &Spoolard::doVUChange);
    connect(m_oldNew, &CToggleControl::stateChanged, m_movie, &CMovieWidget::toggleMovie);
    connect(m_speed, &CToggleControl::stateChanged, m_movie, &CMovieWidget::playBackSpeed);
    connect(this, &Spoolard::updateLeftView, m_makeUp, &CToggleControl::setCurrentImage);
    connect(m_bottomLeft, &CDial::textualValueChange, m_leftLabels[1], &CLabelDisplay::setText);
    connect(m_farLeft, &CDial::textualValueChange, m_leftLabels[2], &CLabelDisplay::setTextNoUnit);
    connect(m_low, &CDial::textualValueChange, m_rightLabels[0], &CLabelDisplay::setTextNoUnit);
    connect(m_rightTop, &CDial::textualValueChange, m_rightLabels[1], &CLabelDisplay::setTextNoUnit);
    connect(m_farRight, &CDial::textualValueChange, m_rightLabels[2], &CLabelDisplay::setTextNoUnit);
    connect(m_vuAdjust, &CDial::textualValueChange, m_vuLabel, &CLabelDisplay::setText);
}

bool Spoolard::speedToggleState() const { return m_speed->getState(); }

// Puts one type on both sides. The stored types and the label colours are left as they are, and
// the result is always 1.
int Spoolard::setCurrentImage(int type)
{
    emit updateLeftView(type);
    emit updateRightView(type);
    updateVUControls();
    return 1;
}

void Spoolard::setLeftImage(int type)
{
    // The signal goes first because updateVUControls reads the decks' current pictures. With
    // record on, left type 0 and right type 2, the signal turns the adjust dial to 0 and
    // updateVUControls puts it back to 2.
    emit updateLeftView(type);
    updateVUControls();
    // Kept for handleRecord, which has to colour the labels again without a menu choice.
    m_leftType = type;
    setLeftFontColor(type);
}

// Mirrors setLeftImage. While record is off, the meters and the adjust dial stay on the left
// deck's type.
void Spoolard::setRightImage(int type)
{
    emit updateRightView(type);
    updateVUControls();
    m_rightType = type;
    setRightFontColor(type);
}

void Spoolard::handleRecord(bool on)
{
    // Stored before the two colour calls, which use it to decide which of them also colours the VU
    // label.
    m_recordState = on ? 1 : 0;
    setLeftFontColor(m_leftType);
    setRightFontColor(m_rightType);
    meterModeChange(m_recordState);
    updateVUControls();
    // Holds back painting of the right deck until it has its new picture, size and place.
    m_rightDeck->setUpdatesEnabled(false);
    for (CPixmapSwitcher* deck : {m_leftDeck, m_rightDeck}) {
        deck->setImageGroup(on);
        deck->update();
    }
    // The sizes are brought up to date before the move below, which reads the left deck's width:
    // 24 + 318 puts the right deck at 342.
    m_leftDeck->updateDimensions();
    m_rightDeck->updateDimensions();
    // The reproduce deck joins the record deck whatever their pictures' widths.
    m_rightDeck->move(m_leftDeck->x() + m_leftDeck->width(), m_leftDeck->y());
    m_rightDeck->setUpdatesEnabled(true);
    m_rightDeck->repaint();
}

void Spoolard::doVUChange()
{
    m_vuMode = !m_vuMode;
    updateVUControls();
}

// Works from the current state alone, so it can be repeated after any change of type, record state
// or visibility. In VU mode the adjust dial is shown and the second level and VU meters are
// hidden; otherwise it is the other way round.
void Spoolard::updateVUControls()
{
    m_vuAdjust->setEnabled(m_vuMode);
    m_vuAdjust->setDisableDblBuffering(m_vuMode);
    m_vuAdjust->setVisible(m_vuMode);
    m_levelMeter2->setVisible(!m_vuMode);
    m_vuMeter2->setVisible(!m_vuMode);
    // The active deck's picture index serves as the tape type: with record off and the left deck
    // at 2, the four meters and the adjust dial get 2.
    const int active = m_record->getState() ? m_rightDeck->current() : m_leftDeck->current();
    for (CPixmapMeter* m : {m_levelMeter1, m_levelMeter2, m_vuMeter1, m_vuMeter2})
        m->setCurrentImage(active);
    m_vuAdjust->setCurrentImage(active);
}

// Types 0 and 1 give red, any other number white. Only two roles of the copied palette change, so
// the black ground from valueLabel stays.
void Spoolard::recolour(CLabelDisplay* label, int type)
{
    const QColor colour = type == 0 || type == 1 ? kRedText : kWhiteText;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    label->setPalette(palette);
    // The same text again repaints it in the new colour.
    const QString text = label->normalText();
    label->setText(QString());
    label->setText(text);
}

void Spoolard::setLeftFontColor(int type)
{
    for (CLabelDisplay* label : m_leftLabels)
        recolour(label, type);
    // The VU label belongs to the left side only while record is off; without this test a new left
    // tape would recolour it while the right side is active.
    if (m_recordState == 0)
        recolour(m_vuLabel, type);
}

void Spoolard::setRightFontColor(int type)
{
    for (CLabelDisplay* label : m_rightLabels)
        recolour(label, type);
    if (m_recordState == 1)
        recolour(m_vuLabel, type);
}

// Mode 1 selects the second address row, any other value the first. Without a memory API the
// addresses stay unchanged.
void Spoolard::meterModeChange(int mode)
{
    TMemAPIBasic* api = memoryApi();
    if (!api)
        return;
    const int row = mode == 1 ? 1 : 0;
    const std::pair<CPixmapMeter*, const char*> meters[] = {{m_levelMeter1, kLevelMeterAddress[row][0]},
                                                            {m_levelMeter2, kLevelMeterAddress[row][1]}};
    for (auto [m, address] : meters) {
        // The meter leaves its old cell before the address changes, and is attached last so that
        // the new address is the one used.
        m->unregisterObserver();
        m->setNamedAddress(QString::fromLatin1(address));
        api->attach(m, effectUnitId());
    }
}

void Spoolard::setPlaybackSpeed(bool normal)
{
    m_speed->setState(normal);
    // Told directly as well, so the movie's speed does not depend on the toggle emitting
    // stateChanged.
    m_movie->playBackSpeed(normal);
}

void Spoolard::hookUp(TMemAPIBasic& api)
{
    // Any non-zero cell value counts as record on. The direct call sets up pictures, colours and
    // meter addresses without waiting for the toggle to signal.
    handleRecord(api.getValue(kBackupEffect, kEffectVUTypeParam, effectUnitId()) != 0);
    m_movie->playBackSpeed(m_speed->getState());
}

void Spoolard::effectChecked(bool inUse)
{
    // Lifting the overlay shows every child: the VU mode hides its alternatives again.
    if (inUse)
        updateVUControls();
}
