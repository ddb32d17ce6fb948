// The form of the generic effect editor: the widget tree with its geometry, pictures, colours
// and fixed settings, the static bindings and image lists of languageChange() and the
// connections the constructor makes.

#include "editors/effect/genericEditor.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CSurround.h"
#include "widgets/controls/CToggleControl.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Colour schemes of the form: foreground, background.
struct TColours
{
    // setColours() writes the foreground to the three text roles of the palette and hands the
    // background to setPaletteBackgroundColor().
    QColor foreground;
    QColor background;
};
const TColours kValueColours{QColor(165, 207, 211), QColor(49, 50, 119)};
const TColours kCaptionColours{QColor(255, 255, 255), QColor(0, 0, 0)};
const TColours kLegendColours{QColor(143, 161, 203), QColor(0, 0, 0)};

const char* const kDialFont = "Halvex Dot Font 1";
const char* const kSmallFont = "Halvex Dot Font 3";
const char* const kDialStrip = "CH_19_strip.png";
const char* const kImagePrefix = "images/";
constexpr int kDialFrames = 31;
// Groups 1 to 16 belong to the left bank and 17 to 32 to the right one. buildForm() and
// buildDialBank() both decide the bank by comparing n with this constant.
constexpr int kGroupsPerBank = 16;

// Dial group n of a bank: 4 columns, 4 rows.
constexpr int kGroupX = 11;
constexpr int kGroupY = 11;
constexpr int kGroupStepX = 52;
constexpr int kGroupStepY = 81;
// With steps of 52 and 81 a group of 46 by 75 leaves gaps of 6 pixels both ways. The last column
// ends at 11 + 3 * 52 + 46 = 213 and the last row at 11 + 3 * 81 + 75 = 329, so a bank of 224 by
// 340 keeps a margin of 11 on all sides. Change size, steps and bank geometry together, because
// panel() silently clips a group that runs past its bank.
constexpr QSize kGroupSize{46, 75};

// The groups in the order the form creates them, right bank first.
constexpr int kGroupOrder[genericEditor::kDialGroups] = {31, 30, 25, 29, 21, 18, 27, 17, 32, 24, 28,
                                                         19, 26, 22, 23, 20, 14, 9,  5,  2,  11, 1,
                                                         16, 8,  4,  12, 3,  10, 6,  7,  13, 15};
// The dial of left-bank group n (the numbering skips 4); a right-bank dial adds "_2".
const char* const kDialNames[kGroupsPerBank] = {
    "cDial1",    "cDial1_3",  "cDial1_5",  "cDial1_6",  "cDial1_7",  "cDial1_8",  "cDial1_9",  "cDial1_10",
    "cDial1_11", "cDial1_12", "cDial1_13", "cDial1_14", "cDial1_15", "cDial1_16", "cDial1_17", "cDial1_18",
};

// The unit buttons: pictures per unit (off, tracking, on).
struct TUnitPictures
{
    // These are file names and not pixmaps, because a QPixmap cannot be made before the
    // application object exists, while this table is a compile-time constant. radio() loads them
    // when a button is built.
    const char* off;
    const char* tracking;
    const char* on;
};
constexpr TUnitPictures kUnitPictures[8] = {
    {"7010_EE_1-1-1.png", "7011_EE_1-1-2.png", "7012_EE_1-1-3.png"},
    {"7020_EE_1-2-1.png", "7021_EE_1-2-2.png", "7022_EE_1-2-3.png"},
    {"7030_EE_1-3-1.png", "7031_EE_1-3-2.png", "7032_EE_1-3-3.png"},
    {"7040_EE_1-4-1.png", "7041_EE_1-4-2.png", "7042_EE_1-4-3.png"},
    {"7050_EE_1-5-1.png", "7051_EE_1-5-2.png", "7052_EE_1-5-3.png"},
    {"7060_EE_1-6-1.png", "7061_EE_1-6-2.png", "7062_EE_1-6-3.png"},
    {"7070_EE_1-7-1.png", "7071_EE_1-7-2.png", "7072_EE_1-7-3.png"},
    {"7080_EE_1-8-1.png", "7081_EE_1-8-2.png", "7082_EE_1-8-3.png"},
};
// Unit (1-8) and position of each button, in construction order.
struct TUnitButton
{
    // Counted from 1; the on value, the picture row and the slot in the button array are all unit
    // - 1.
    int unit;
    QPoint at;
};
// On screen the units read 1 to 4 in the upper row and 5 to 8 in the lower, 28 pixels apart. The
// order of the rows here sets the ids in the button group, so sorting the table would change those
// ids.
constexpr TUnitButton kEightUnitButtons[] = {{2, {40, 11}}, {3, {68, 11}}, {4, {96, 11}}, {5, {12, 33}},
                                             {7, {68, 33}}, {8, {96, 33}}, {6, {40, 33}}, {1, {12, 11}}};
// One row of four, again 28 pixels apart, from x = 16 for unit 1 to x = 100 for unit 4.
constexpr TUnitButton kFourUnitButtons[] = {{2, {44, 22}}, {4, {100, 22}}, {3, {72, 22}}, {1, {16, 22}}};

QString text(const char* latin1) { return QString::fromLatin1(latin1); }
QPixmap picture(const char* name) { return loadPixmap(text(name)); }

// Names and positions a freshly made widget and returns it with its own type, so that a call can
// be assigned straight to a member. The geometry is relative to the parent the widget was
// constructed with.
template <class T>
T* place(T* widget, const char* name, QRect geometry)
{
    widget->setObjectName(text(name));
    widget->setGeometry(geometry);
    return widget;
}

void setColours(QWidget* widget, const TColours& colours)
{
    // Working on a copy of the current palette keeps the roles that are not named below.
    QPalette palette = widget->palette();
    // Three roles are set because widget kinds differ in the one they draw text with: a QLabel
    // uses WindowText, a line edit Text and a button ButtonText.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colours.foreground);
    widget->setPalette(palette);
    // This comes after setPalette() because the copy above was taken earlier; a background put
    // into the widget's palette in between would be overwritten by that copy.
    setPaletteBackgroundColor(widget, colours.background);
}

void setSmallFont(QWidget* widget)
{
    // Only the family is replaced, so the size is still the one the widget had, normally the 8
    // points inherited from the form.
    QFont font = widget->font();
    font.setFamily(text(kSmallFont));
    widget->setFont(font);
}

// A panel of the form, its picture, without a frame: this toolkit's style draws a styled panel's
// frame even at a line width of 0, which showed as an empty outlined box where an effect hides
// the groups inside it.
QFrame* panel(QWidget* parent, const char* name, QRect geometry, const char* background)
{
    // A group that would run past its parent's edge (the MIX box's dial box would, by 3 pixels)
    // ends at that edge.
    auto* frame = place(new QFrame(parent), name, geometry.intersected(parent->rect()));
    frame->setFrameShape(QFrame::NoFrame);
    // Without a picture the frame paints nothing of its own, and the parent's picture shows
    // through. The dial banks and the inner groupings rely on this.
    if (background)
        setPaletteBackgroundPixmap(frame, picture(background));
    return frame;
}

// Builds a toggle without its normal pictures: those come as an image list from setStrip() in
// languageChange(), so a new toggle needs an entry there too. A null tracking name sets no
// separate picture for the pressed state.
CToggleControl* toggle(QWidget* parent, const char* name, QRect geometry, CToggleControl::operMode operation,
                       const char* tracking = nullptr, bool ownBackground = false)
{
    auto* t = place(new CToggleControl(parent, name), name, geometry);
    t->setOperation(operation);
    if (tracking)
        t->setTrackingState(picture(tracking));
    // "No background": the control paints over its parent's picture.
    if (!ownBackground)
        t->setAttribute(Qt::WA_NoSystemBackground);
    return t;
}

// The on value is what tells apart the buttons that languageChange() binds to one common address.
// The four gain-reduction selectors, for instance, share kEffectGRSelect and carry the values 0 to
// 3.
CRadioButton* radio(QWidget* parent, const char* name, QPoint at, QSize size, int onValue, const TUnitPictures& pictures)
{
    auto* r = place(new CRadioButton(parent, name), name, QRect(at, size));
    r->setOnValue(onValue);
    r->setOffState(picture(pictures.off));
    r->setTrackingState(picture(pictures.tracking));
    r->setOnState(picture(pictures.on));
    return r;
}

void setStrip(CToggleControl* control, const char* images)
{
    // The lists hold bare file names separated by semicolons, so the prefix goes in first and is
    // already in place when the list arrives.
    control->setPathPrefix(text(kImagePrefix));
    control->setImageList(text(images));
}

// A dial takes one file that holds all its frames, not a list of files. The number of frames,
// kDialFrames, is set separately where the dial is built and has to match the strip.
void setDialStrip(CDial* dial)
{
    dial->setPathPrefix(text(kImagePrefix));
    dial->setImageList(text(kDialStrip));
}

CMeter* meter(QWidget* parent, const char* name, int i, int y, int height, bool reduction)
{
    // Meters stand 16 pixels apart and are 8 wide, with i counted from 1: meter 1 is at x = 54 and
    // meter 8 at 54 + 16 * 7 = 166. An i of 0 would land at 38, left of the first position.
    auto* m = place(new CMeter(parent, name), name, QRect(54 + 16 * (i - 1), y, 8, height));
    // A reduction meter uses the same picture for both images and is switched to reduction mode;
    // an ordinary one gets two different pictures and stays in its default mode.
    if (reduction) {
        m->setMeterImage(picture("Meter_GR_effect.png"));
        m->setReductionImage(picture("Meter_GR_effect.png"));
        m->setReductionMode(true);
    } else {
        m->setMeterImage(picture("Meter_effect.png"));
        m->setReductionImage(picture("Meter_SampleGreen.png"));
    }
    return m;
}

QLabel* legendLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* l = place(new QLabel(parent), name, geometry);
    setColours(l, kLegendColours);
    setSmallFont(l);
    l->setScaledContents(false);
    l->setAlignment(Qt::AlignLeft);
    return l;
}

} // namespace

// The order of the steps matters. languageChange() dereferences the widgets buildForm() creates,
// makeConnections() needs them as well and comes after the fixed texts and addresses are set, so
// that nothing those settings emit reaches the connected slots. init() runs last, on a form that
// is built, bound and connected.
genericEditor::genericEditor(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // A null name falls back to the class name; an empty but non-null one is used as it is.
    setObjectName(text(name ? name : "genericEditor"));
    // Equal minimum and maximum fix the size of the form. They must be set before buildForm(): the
    // minimum enlarges the widget at once, and panel() clips every top-level panel to the form's
    // current rectangle. At Qt's default size of 640 by 480 a panel such as smallMeter, which
    // reaches x = 785, would be cut off.
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(kWidth, kHeight);
    setPaletteBackgroundPixmap(this, picture("15000_EE_0.png"));
    QFont formFont = font();
    formFont.setFamily(text(kDialFont));
    formFont.setPointSize(8);
    // The children inherit this font. Widgets passed to setSmallFont() change the family only.
    setFont(formFont);
    buildForm();
    languageChange();
    // The size hint can ask for more, but the maximum size set above still caps the result.
    resize(QSize(kWidth, kHeight).expandedTo(minimumSizeHint()));
    makeConnections();
    init();
}

// Nothing is deleted by hand: the widgets and button groups have a parent inside the form, and Qt
// deletes children with their parent.
genericEditor::~genericEditor() = default;

// Several panels are alternatives for the same place, and none of them is hidden here. Siblings
// created later lie on top, so the order of creation decides what covers what while more than one
// is visible. Children are clipped to their parent's rectangle, so each panel has to exist with
// its final geometry before anything is put into it.
void genericEditor::buildForm()
{
    soloGroup = panel(this, "soloGroup", {556, 286, 118, 52}, "15058_EE_108.png");
    rightDialBank = panel(this, "rightDialBank", {290, 110, 224, 340}, nullptr);
    // With click focus, a click on an empty part of the bank takes the keyboard focus, for example
    // away from the effect name field.
    rightDialBank->setFocusPolicy(Qt::ClickFocus);
    leftDialBank = panel(this, "leftDialBank", {20, 110, 224, 340}, nullptr);
    leftDialBank->setFocusPolicy(Qt::ClickFocus);
    radioButtonGroup = panel(this, "radioButtonGroup", {96, 24, 130, 60}, nullptr);
    radioButtonGroup->setFocusPolicy(Qt::ClickFocus);
    mix_bypass = panel(this, "mix_bypass", {556, 343, 81, 105}, "EE_mixBalance.png");
    libraryGroup = panel(this, "libraryGroup", {240, 22, 277, 61}, "15000_EE_title.png");
    libraryGroup->setFocusPolicy(Qt::ClickFocus);
    // The message lies within the area of libraryGroup but is its sibling, not its child. Being
    // created after it, it is drawn on top, and it stays independent of that group's visibility.
    validMessageBox = place(new QLabel(this), "validMessageBox", {280, 36, 220, 30});
    {
        QPalette palette = validMessageBox->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        validMessageBox->setPalette(palette);
    }
    // tempoGroup, QNF8Group and TrsdGroup have the same rectangle.
    tempoGroup = panel(this, "tempoGroup", {644, 343, 139, 105}, "15050_EE_100.png");
    tempoGroup->setMinimumSize(139, 105);
    // Covers nearly the same area as radioButtonGroup: this is the selector with four units, the
    // other the one with eight.
    radioButtonGroupSorrel = panel(this, "radioButtonGroupSorrel", {92, 23, 138, 58}, "GE_SorrelEffectNo.png");
    radioButtonGroupSorrel->setFocusPolicy(Qt::ClickFocus);
    // Shares its rectangle with plyRecGroup, and soloGroup lies inside the same area, both ending
    // at y = 338.
    triggerGroup = panel(this, "triggerGroup", {556, 263, 152, 75}, "15070.png");
    smallMeter = panel(this, "smallMeter", {556, 27, 229, 127}, "15005_EE_02.png");
    GR = panel(this, "GR", {556, 154, 149, 127}, "15054_EE_104.png");
    // Starts at the same corner as GR but is 80 pixels wider, which makes room for the channel
    // selectors at x = 157; GR ends at 149. rev51Group occupies this area too.
    GR_51 = panel(this, "GR_51", {556, 154, 229, 127}, "15061_EE_110.png");
    rev51Group = panel(this, "rev51Group", {556, 164, 229, 111}, "15056_EE_106.png");
    // Same rectangle and height of meters as smallMeter, but with eight meters instead of two.
    largeMeter = panel(this, "largeMeter", {556, 27, 229, 127}, "15005_EE_08.png");
    radioInOutMeterGroup =
        panel(this, "radioInOutMeterGroup", {556, 12, 92, 14}, "EE_InOutMeter.png");
    QNF8Group = panel(this, "QNF8Group", {644, 343, 139, 105}, "EE_QNF8.png");
    TrsdGroup = panel(this, "TrsdGroup", {644, 343, 139, 105}, "EE_Turnsonde.png");
    plyRecGroup = panel(this, "plyRecGroup", {556, 263, 152, 75}, "15052_EE_102.png");

    // The order list has to name every number from 1 to 32 exactly once. A missing one would leave
    // its slots in the four dial arrays unset, and languageChange() and makeConnections() go
    // through all of them.
    for (int n : kGroupOrder)
        buildDialBank(n > kGroupsPerBank ? rightDialBank : leftDialBank, n);
    buildUnitSelectors();
    buildSpecialGroups();
}

// Builds one group, its caption, value display and dial, and stores the four pointers under n - 1.
// As an example, n = 22 gives k = 5, that is column 1 and row 1, so the group sits at (11 + 52, 11
// + 81) = (63, 92) in the right bank, its dial is called "cDial1_8_2" and its slot is 21.
void genericEditor::buildDialBank(QFrame* bank, int n)
{
    const int k = (n - 1) % kGroupsPerBank;
    // The name is kept in a local variable because panel() receives only a pointer into it.
    const QByteArray groupName = "dialGroup_" + QByteArray::number(n);
    QFrame* group = panel(bank, groupName.constData(),
                          QRect(QPoint(kGroupX + kGroupStepX * (k % 4), kGroupY + kGroupStepY * (k / 4)), kGroupSize),
                          "15042_EE_31-2.png");
    group->setMinimumSize(kGroupSize);

    // The suffix turns the right bank's first dial into "cDial1_2". The name table has no such
    // entry, which keeps all 32 names distinct; adding it there would create a duplicate.
    const QByteArray dialName = QByteArray(kDialNames[k]) + (n > kGroupsPerBank ? "_2" : "");
    // The group is stacked as caption from y = 1, value from 15 and dial from 32 to 69, within a
    // height of 75.
    auto* dial = place(new CDial(group, dialName.constData()), dialName.constData(), {4, 32, 37, 37});
    dial->setImageLookup(true);
    dial->setnSubImages(kDialFrames);

    const QByteArray labelName = "textLabel_" + QByteArray::number(n);
    auto* label = place(new QLabel(group), labelName.constData(), {1, 1, 44, 13});
    setColours(label, kCaptionColours);
    label->setScaledContents(false);
    label->setAlignment(Qt::AlignCenter);

    const QByteArray valueName = "valueLabel_" + QByteArray::number(n);
    auto* value = place(new CLabelDisplay(group, valueName.constData()), valueName.constData(), {1, 15, 44, 13});
    setColours(value, kValueColours);

    const size_t i = size_t(n - 1);
    dialGroups[i] = group;
    dials[i] = dial;
    textLabels[i] = label;
    valueLabels[i] = value;
}

void genericEditor::buildUnitSelectors()
{
    // The lambda is generic because the two selectors differ in the length of their tables and
    // button arrays. The group pointer is taken by reference so that the new QButtonGroup ends up
    // in the member.
    const auto build = [](QFrame* frame, QButtonGroup*& ids, const char* prefix, const auto& rows, auto& buttons) {
        ids = new QButtonGroup(frame);
        ids->setObjectName(frame->objectName() + QStringLiteral("Ids"));
        ids->setExclusive(true);
        // The id counts table rows, not units. In the eight-button selector unit 2 gets id 0 and
        // unit 1 gets id 7, in the four-button one unit 1 gets id 3. To get from an id to a unit,
        // go through the button or its on value.
        int id = 0;
        for (const TUnitButton& row : rows) {
            const QByteArray name = prefix + QByteArray::number(row.unit);
            CRadioButton* button = radio(frame, name.constData(), row.at, QSize(18, 14), row.unit - 1,
                                         kUnitPictures[row.unit - 1]);
            button->setMinimumSize(18, 14);
            button->setMaximumSize(18, 14);
            button->setOffState(picture(kUnitPictures[row.unit - 1].off));
            ids->addButton(button, id++);
            // Stored by unit, so effectButtons[0] is unit 1 although it is built last.
            buttons[size_t(row.unit - 1)] = button;
        }
    };
    build(radioButtonGroup, radioButtonGroupIds, "effect_", kEightUnitButtons, effectButtons);
    build(radioButtonGroupSorrel, radioButtonGroupSorrelIds, "srl_effect_", kFourUnitButtons, sorrelButtons);
}

void genericEditor::buildSpecialGroups()
{
    // Mix and bypass.
    mixBalanceGroup = panel(mix_bypass, "mixBalanceGroup", {9, 38, 60, 70}, nullptr);
    mixBalanceLabel = place(new CLabelDisplay(mixBalanceGroup, "mixBalanceLabel"), "mixBalanceLabel", {9, 1, 44, 13});
    setColours(mixBalanceLabel, kValueColours);
    // panel() shortens the surrounding group from 70 to 67 pixels, as mix_bypass is only 105 high
    // and the group starts at 38. The dial ends at 17 + 37 = 54 and loses nothing.
    mixBalanceDial = place(new CDial(mixBalanceGroup, "mixBalanceDial"), "mixBalanceDial", {11, 17, 37, 37});
    mixBalanceDial->setTableId(0);
    mixBalanceDial->setImageLookup(true);
    mixBalanceDial->setnSubImages(kDialFrames);
    // A child of mix_bypass and not of mixBalanceGroup, so hiding the mix dial's group leaves the
    // bypass button in view.
    bypassButton = place(new COnOffButton(mix_bypass, "bypassButton"), "bypassButton", {21, 20, 36, 14});
    bypassButton->setOffState(picture("7110_EE_7-1.png"));
    bypassButton->setTrackingState(picture("7111_EE_7-2.png"));
    bypassButton->setOnState(picture("7112_EE_7-3.png"));

    // Title and library.
    ge_libraryButton = place(new COnOffButton(libraryGroup, "ge_libraryButton"), "ge_libraryButton", {219, 11, 38, 14});
    ge_libraryButton->setAttribute(Qt::WA_NoSystemBackground);
    // The button does not latch, which is why its pressed and on states use the same picture.
    ge_libraryButton->setToggleButton(false);
    ge_libraryButton->setOffState(picture("4350_CHgt_4-1.png"));
    ge_libraryButton->setTrackingState(picture("4351_CHgt_4-2.png"));
    ge_libraryButton->setOnState(picture("4351_CHgt_4-2.png"));
    // This label has the button's rectangle and is created after it, so while visible it covers
    // the button. A click on it goes on to the parent, libraryGroup, and never to the button
    // beneath.
    ge_libraryButtonDisable = place(new QLabel(libraryGroup), "ge_libraryButtonDisable", {219, 11, 38, 14});
    ge_libraryButtonDisable->setPixmap(picture("4354_CHgt_4-5.png"));
    effectNameEdit = place(new CNameEditor(libraryGroup, "effectNameEdit"), "effectNameEdit", {91, 11, 118, 14});
    setColours(effectNameEdit, kValueColours);
    setSmallFont(effectNameEdit);
    effectNameEdit->setFocusPolicy(Qt::ClickFocus);
    // Together with setDragEnabled(false) below, this rules out dragging text into the field as
    // well as out of it.
    effectNameEdit->setAcceptDrops(false);
    effectNameEdit->setFrame(false);
    // A name can have at most 16 characters.
    effectNameEdit->setMaxLength(16);
    effectNameEdit->setDragEnabled(false);
    effectLabel2 = place(new QLabel(libraryGroup), "effectLabel2", {205, 36, 54, 13});
    setColours(effectLabel2, kValueColours);
    setSmallFont(effectLabel2);
    effectLabel2->setAlignment(Qt::AlignCenter);
    effectLabel1 = place(new QLabel(libraryGroup), "effectLabel1", {89, 36, 110, 13});
    setColours(effectLabel1, kValueColours);
    setSmallFont(effectLabel1);
    // The label is left-aligned, so the indent keeps its text off the edge of the coloured box.
    effectLabel1->setIndent(3);

    // Tempo.
    tempoBPMLabel = place(new CLabelDisplay(tempoGroup, "tempoBPMLabel"), "tempoBPMLabel", {14, 40, 44, 13});
    setColours(tempoBPMLabel, kValueColours);
    tempoBPMDial = place(new CDial(tempoGroup, "tempoBPMDial"), "tempoBPMDial", {17, 57, 37, 37});
    tempoBPMDial->setImageLookup(true);
    tempoBPMDial->setnSubImages(kDialFrames);
    // The tap button acts through its pressed signal, which makeConnections() leads to tapTime();
    // the tempo found comes back through elapsedBPM to the dial.
    tempoTapTempoButton = toggle(tempoGroup, "tempoTapTempoButton", {71, 70, 49, 14}, CToggleControl::Push);
    tempoMIDIClockButton =
        toggle(tempoGroup, "tempoMIDIClockButton", {71, 40, 49, 14}, CToggleControl::Simple, "7220_EE_13-2.png");

    // Trigger, freeze record and play.
    resetButton = toggle(triggerGroup, "resetButton", {88, 35, 49, 14}, CToggleControl::Push);
    triggerButton = toggle(triggerGroup, "triggerButton", {15, 35, 49, 14}, CToggleControl::Push);
    recordButton = toggle(plyRecGroup, "recordButton", {88, 26, 36, 18}, CToggleControl::Push, "7250_EE_14-2.png");
    // Record and play are the two controls of the form that have undo switched off.
    recordButton->setUndoEnable(false);
    playButton = toggle(plyRecGroup, "playButton", {28, 26, 36, 18}, CToggleControl::Push, "7261_EE_15-2.png");
    playButton->setUndoEnable(false);
    FrzprogressBar = place(new QProgressBar(plyRecGroup), "FrzprogressBar", {15, 55, 122, 10});
    FrzprogressBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    {
        // Starts from a default palette, not the bar's own, and then sets the listed roles for
        // every colour group, so the bar looks the same whether the window is active or not.
        QPalette palette;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Button, QPalette::Light, QPalette::Midlight,
                                             QPalette::Text, QPalette::BrightText, QPalette::ButtonText,
                                             QPalette::HighlightedText})
                palette.setColor(group, role, Qt::white);
            palette.setColor(group, QPalette::Dark, QColor(127, 127, 127));
            palette.setColor(group, QPalette::Mid, QColor(170, 170, 170));
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Shadow, QPalette::Link,
                                             QPalette::LinkVisited})
                palette.setColor(group, role, Qt::black);
            palette.setColor(group, QPalette::Highlight, QColor(85, 255, 0));
        }
        // These two must follow the loop, which has just made the same roles white for the
        // disabled group as well.
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
        FrzprogressBar->setPalette(palette);
        // Makes the bar fill its area with the black Window colour before it is drawn.
        FrzprogressBar->setAutoFillBackground(true);
    }
    FrzprogressBar->setMouseTracking(false);
    FrzprogressBar->setMaximum(kFreezeSteps);
    // A new QProgressBar stands one below its minimum, as if not started; this puts it at the
    // beginning of the range 0 to kFreezeSteps.
    FrzprogressBar->setValue(0);
    FrzprogressBar->setTextVisible(false);

    // Solo.
    lowToggle = toggle(soloGroup, "lowToggle", {11, 27, 25, 14}, CToggleControl::Simple, "7411_EE_28-2.png");
    midToggle = toggle(soloGroup, "midToggle", {46, 27, 25, 14}, CToggleControl::Simple, "7421_EE_29-2.png");
    highToggle = toggle(soloGroup, "highToggle", {81, 27, 25, 14}, CToggleControl::Simple, "7431_EE_30-2.png");

    // Meters.
    smallMeters[0] = meter(smallMeter, "effect_small_meter_1", 1, 19, 84, false);
    smallMeters[1] = meter(smallMeter, "effect_small_meter_2", 2, 19, 84, false);
    FxChInfoLabel_s = legendLabel(smallMeter, "FxChInfoLabel_s", {56, 109, 40, 10});
    // The number i gives the object name, the position and the slot at once, so the order of the
    // list affects creation only: i = 8 becomes "effect_large_meter_8" at x = 166 in slot 7.
    for (int i : {2, 3, 4, 5, 6, 7, 8, 1}) {
        const QByteArray name = "effect_large_meter_" + QByteArray::number(i);
        largeMeters[size_t(i - 1)] = meter(largeMeter, name.constData(), i, 19, 84, false);
    }
    FxChInfoLabel_l = legendLabel(largeMeter, "FxChInfoLabel_l", {56, 109, 140, 10});
    for (int i : {1, 2, 3}) {
        const QByteArray name = "effect_GR_meter_" + QByteArray::number(i);
        grMeters[size_t(i - 1)] = meter(GR, name.constData(), i, 20, 85, true);
    }

    // Gain-reduction channel selector, then its meters.
    auto* grIds = new QButtonGroup(GR_51);
    // From top to bottom the selectors carry the values 0, 1, 2 and 3 (lrRadio, lsrsRadio, cRadio,
    // lfeRadio), though they are created in another order.
    const QSize selectorSize(30, 15);
    lrRadio = radio(GR_51, "lrRadio", {157, 26}, selectorSize, 0,
                    {"7350_EE_24-1.png", "7351_EE_24-2.png", "7352_EE_24-3.png"});
    cRadio = radio(GR_51, "cRadio", {157, 74}, selectorSize, 2, {"7370_EE_26-1.png", "7371_EE_26-2.png", "7372_EE_26-3.png"});
    lfeRadio = radio(GR_51, "lfeRadio", {157, 98}, selectorSize, 3,
                     {"7380_EE_27-1.png", "7381_EE_27-2.png", "7382_EE_27-3.png"});
    lsrsRadio = radio(GR_51, "lsrsRadio", {157, 50}, selectorSize, 1,
                      {"7360_EE_25-1.png", "7361_EE_25-2.png", "7362_EE_25-3.png"});
    // Added without an id, the buttons get negative ids from Qt, so the channel has to be read
    // from the on value. A QButtonGroup is exclusive by default, which keeps one selector on at a
    // time.
    for (CRadioButton* r : {lrRadio, cRadio, lfeRadio, lsrsRadio})
        grIds->addButton(r);
    for (int i : {1, 3, 2}) {
        const QByteArray name = "effect_GR51_meter_" + QByteArray::number(i);
        gr51Meters[size_t(i - 1)] = meter(GR_51, name.constData(), i, 20, 85, true);
    }

    // Meter source.
    auto* meterIds = new QButtonGroup(radioInOutMeterGroup);
    // Input carries the value 0 and output 1; both are bound to kEffectMeterPos.
    FxInMeter = radio(radioInOutMeterGroup, "FxInMeter", {4, 0}, QSize(38, 14), 0,
                      {"EE_InMeter-1.png", "EE_InMeter-2.png", "EE_InMeter-3.png"});
    FxOutMeter = radio(radioInOutMeterGroup, "FxOutMeter", {50, 0}, QSize(38, 14), 1,
                       {"EE_OutMeter-1.png", "EE_OutMeter-2.png", "EE_OutMeter-3.png"});
    for (CRadioButton* r : {FxInMeter, FxOutMeter}) {
        r->setMinimumSize(38, 14);
        r->setMaximumSize(38, 14);
        meterIds->addButton(r);
    }

    // 5.1 reverb positions.
    for (auto [pad, name, x] : {std::tuple{&posSurround, "posSurround", 10}, std::tuple{&erSurround, "erSurround", 82},
                                std::tuple{&revSurround, "revSurround", 154}}) {
        *pad = place(new CSurround(rev51Group, name), name, QRect(x, 31, 65, 65));
        (*pad)->setSurroundKind(CSurround::FxSurr);
        (*pad)->setPixmapBgnd(picture("15060_EE_17-1.png"));
        (*pad)->setPixmapMain(picture("7310_EE_17-2.png"));
    }

    // Equaliser and rotation add-on controls.
    QNF8TypeGroup = panel(QNF8Group, "QNF8TypeGroup", {16, 56, 101, 41}, nullptr);
    auto* typeIds = new QButtonGroup(QNF8TypeGroup);
    // The upper button of this pair has the value 1 and the lower one 0, the reverse of the
    // rotation pair below.
    DriveButton = radio(QNF8TypeGroup, "DriveButton", {29, 3}, QSize(49, 14), 1,
                        {"EE_Drive_Off.png", "EE_Drive_Down.png", "EE_Drive_On.png"});
    CleanButton = radio(QNF8TypeGroup, "CleanButton", {29, 24}, QSize(49, 14), 0,
                        {"EE_Clean_Off.png", "EE_Clean_Down.png", "EE_Clean_On.png"});
    typeIds->addButton(DriveButton);
    typeIds->addButton(CleanButton);
    // The one toggle that asks for its own background. It gets no tracking picture here because
    // its image list in languageChange() has three entries, the pressed one among them.
    FlatButton = toggle(QNF8Group, "FlatButton", {45, 10, 49, 14}, CToggleControl::Push, nullptr, true);
    TrsdButtonGroup = panel(TrsdGroup, "TrsdButtonGroup", {16, 56, 101, 41}, nullptr);
    auto* rotationIds = new QButtonGroup(TrsdButtonGroup);
    CAVButton = radio(TrsdButtonGroup, "CAVButton", {29, 3}, QSize(49, 14), 0,
                      {"EE_CAV_Off.png", "EE_CAV_Down.png", "EE_CAV_On.png"});
    // Despite its name this button is not related to CleanButton: it shows the CLV pictures and
    // forms a pair with CAVButton on kEffectParam30.
    CleanButton_2 = radio(TrsdButtonGroup, "CleanButton_2", {29, 24}, QSize(49, 14), 1,
                          {"EE_CLV_Off.png", "EE_CLV_Down.png", "EE_CLV_On.png"});
    rotationIds->addButton(CAVButton);
    rotationIds->addButton(CleanButton_2);
}

// Gives the finished widgets their texts, image lists and addresses, and can only run after
// buildForm(). Each further call also puts the captions back to "PARAMETER", empties the message
// and both effect labels and clears the dials' addresses, so whatever was filled in since then has
// to be set again.
void genericEditor::languageChange()
{
    setWindowTitle(tr("Effect Editor"));
    validMessageBox->setText(QString());
    for (int i = 0; i < kDialGroups; ++i) {
        setDialStrip(dials[size_t(i)]);
        dials[size_t(i)]->setNamedAddress(QString());
        textLabels[size_t(i)]->setText(QStringLiteral("PARAMETER"));
    }
    // All eight buttons share one address and differ by their on values 0 to 7.
    for (CRadioButton* button : effectButtons) {
        button->setText(QString());
        button->setNamedAddress(text(kUnitSelectionAddress));
    }
    // The four-unit selector uses the same address as the eight-unit one, with the values 0 to 3,
    // so both choose through the same setting.
    for (CRadioButton* button : sorrelButtons) {
        button->setText(QString());
        button->setNamedAddress(text(kUnitSelectionAddress));
    }
    setDialStrip(mixBalanceDial);
    mixBalanceDial->setNamedAddress(QStringLiteral("00kEffect/kEffectMix"));
    bypassButton->setText(QString());
    bypassButton->setNamedAddress(QStringLiteral("FEkEffect/kEffectBypass"));
    ge_libraryButton->setText(QString());
    ge_libraryButton->setNamedAddress(QString());
    effectLabel2->setText(QString());
    effectLabel1->setText(QString());

    setDialStrip(tempoBPMDial);
    tempoBPMDial->setNamedAddress(QString());
    setStrip(tempoTapTempoButton, "7210_EE_12-1.png;7212_EE_12-3.png");
    tempoTapTempoButton->setNamedAddress(QString());
    setStrip(tempoMIDIClockButton, "7220_EE_13-1.png;7222_EE_13-3.png");
    tempoMIDIClockButton->setNamedAddress(QStringLiteral("FEkBackupEffect/kEffectMidiClkFlag"));

    setStrip(resetButton, "7450.png;7452.png");
    resetButton->setNamedAddress(QString());
    setStrip(triggerButton, "7440.png;7442.png");
    triggerButton->setNamedAddress(QString());
    setStrip(recordButton, "7250_EE_14-1.png;7252_EE_14-3.png");
    recordButton->setNamedAddress(QStringLiteral("FEkBackupEffect/kEffectRecFlag"));
    setStrip(playButton, "7260_EE_15-1.png;7261_EE_15-3.png");
    playButton->setNamedAddress(QStringLiteral("FEkBackupEffect/kEffectPlayFlag"));

    setStrip(lowToggle, "7410_EE_28-1.png;7412_EE_28-3.png");
    // The rotation pair CAVButton and CleanButton_2 is bound to this same parameter, so what it
    // means depends on which of the two groups is in use.
    lowToggle->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam30"));
    setStrip(midToggle, "7420_EE_29-1.png;7422_EE_29-3.png");
    midToggle->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam31"));
    setStrip(highToggle, "7430_EE_30-1.png;7432_EE_30-3.png");
    highToggle->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam32"));

    for (int i = 0; i < 2; ++i)
        smallMeters[size_t(i)]->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterOut%1").arg(i + 1));
    // Addresses count from 1, slots from 0. The first two large meters read the same outputs as
    // the two small ones.
    for (int i = 0; i < 8; ++i)
        largeMeters[size_t(i)]->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterOut%1").arg(i + 1));
    FxChInfoLabel_s->setText(QStringLiteral("PARAMETER"));
    FxChInfoLabel_l->setText(QStringLiteral("PARAMETER"));
    // Both sets of gain-reduction meters read the same three sources, so either panel can be shown
    // without rebinding.
    for (int i = 0; i < 3; ++i) {
        grMeters[size_t(i)]->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterGR%1").arg(i + 1));
        gr51Meters[size_t(i)]->setNamedAddress(QStringLiteral("FEkMeterEffectRaw/kMeterGR%1").arg(i + 1));
    }
    for (CRadioButton* r : {lrRadio, cRadio, lfeRadio, lsrsRadio}) {
        r->setText(QString());
        r->setNamedAddress(QStringLiteral("FEkBackupEffect/kEffectGRSelect"));
    }
    for (CRadioButton* r : {FxInMeter, FxOutMeter}) {
        r->setText(QString());
        r->setNamedAddress(QStringLiteral("FEkBackupEffect/kEffectMeterPos"));
    }
    // The three pads are bound to single parameters whose numbers are not consecutive: 10, 13 and
    // 17.
    posSurround->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam10"));
    erSurround->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam13"));
    revSurround->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam17"));

    for (CRadioButton* r : {DriveButton, CleanButton}) {
        r->setText(QString());
        r->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam27"));
    }
    setStrip(FlatButton, "EE_Flat_Off.png;EE_Flat_Down.png;EE_Flat_On.png");
    FlatButton->setNamedAddress(QString());
    for (CRadioButton* r : {CAVButton, CleanButton_2}) {
        r->setText(QString());
        r->setNamedAddress(QStringLiteral("FEkEffect/kEffectParam30"));
    }
}

// Must run once per form: connect() does not look for duplicates, so a second run would make every
// slot fire twice, and a tap would count as two.
void genericEditor::makeConnections()
{
    // The dials' value texts and pictures, dial by dial in the order of their names as text.
    std::vector<std::pair<QString, int>> byName;
    for (int i = 0; i < kDialGroups; ++i)
        byName.emplace_back(dials[size_t(i)]->objectName(), i);
    // The names sort as text, not by number: "cDial1" comes first, then "cDial1_10" and
    // "cDial1_10_2", while "cDial1_2" follows only after "cDial1_18_2". The index travels with the
    // name, so each dial still finds the value display of its own group.
    std::sort(byName.begin(), byName.end());
    for (const auto& [name, i] : byName) {
        CDial* dial = dials[size_t(i)];
        CLabelDisplay* value = valueLabels[size_t(i)];
        // A dial can show its value as a picture or as text; both signals lead to the same
        // display.
        connect(dial, &CDial::pixmapValueChange, value, &CLabelDisplay::setPixmap);
        connect(dial, &CDial::textualValueChange, value, &CLabelDisplay::setText);
    }
    connect(tempoTapTempoButton, &CToggleControl::pressed, this, &genericEditor::tapTime);
    // A tapped tempo takes the path tapTime(), elapsedBPM, dial, and from there through
    // textualValueChange to tempoBPMLabel. The label has no link to the tapping itself, so it
    // follows the dial however that is moved.
    connect(this, &genericEditor::elapsedBPM, tempoBPMDial, &CDial::setValue);
    connect(ge_libraryButton, &QAbstractButton::clicked, this, &genericEditor::doLibrary);
    connect(mixBalanceDial, &CDial::textualValueChange, mixBalanceLabel, &CLabelDisplay::setText);
    connect(tempoBPMDial, &CDial::textualValueChange, tempoBPMLabel, &CLabelDisplay::setText);
    // Trigger, reset and record act when the button goes down, not when it is released.
    connect(triggerButton, &CToggleControl::pressed, this, &genericEditor::AutoPanTriggerEvent);
    connect(resetButton, &CToggleControl::pressed, this, &genericEditor::AutoPanResetEvent);
    connect(recordButton, &CToggleControl::pressed, this, &genericEditor::FreezeRecEvent);
    connect(playButton, &CToggleControl::pressed, this, &genericEditor::FreezePlayPressEvent);
    // Play is the one control whose release is handled too, so pressing and letting go are
    // separate events for the editor.
    connect(playButton, &CToggleControl::released, this, &genericEditor::FreezePlayReleaseEvent);
    connect(FlatButton, &CToggleControl::pressed, this, &genericEditor::handle_QNF8doFlat);
}
