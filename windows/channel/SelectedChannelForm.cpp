// The Selected Channel window's form: the widget tree with the places the user sees once the
// window is hooked up, its texts, pictures and named addresses, and the connections the
// constructor makes. The gate, compressor, EQ, insert and group panels are built in
// SelectedChannelPanels.cpp.

#include "windows/channel/SelectedChannel.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CCompositeRouter.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CHardwareWidget.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/channel/ChannelWindowSupport.h"
#include "windows/channel/SelectedChannelParts.h"
#include "windows/channel/SelectedChannelTable.h"

#include <QFrame>
#include <QLabel>

using namespace ChannelWindows;
using namespace SelectedChannelData;
using namespace SelectedChannelParts;

// Lays out a fixed-pixel window in four stages whose order matters: buildForm() creates the
// widgets, languageChange() dereferences them to give them pictures and named addresses,
// makeConnections() joins their signals, and init() resets the state and adds a second set of AUX
// controls over the first. Dials send their value as text to a display beside them. The channel
// number travels between HARDWARE and cPopup7, and the name comes back from HARDWARE. Widgets
// share places, so creation order, raise() and hide() decide what the user sees and can click.
SelectedChannel::SelectedChannel(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(latinText(name ? name : "SelectedChannel"));
    // Has to come before buildForm(): the name field there takes its point size from font(), which
    // is 8 because of this line.
    setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
    buildForm();
    languageChange();
    makeConnections();
    init();
}

// The timer goes first, while the members are still intact. The channel is then set to -1, a value
// on which the key-in handlers return at once, should a signal still arrive while the base class
// deletes the child widgets.
SelectedChannel::~SelectedChannel()
{
    m_assignTimer.reset();
    m_editedChannel = -1;
}

// Geometry is relative to the parent frame, and the creation order is also the stacking order.
// remoteChannel spans y 82 to 564, so it reaches over frame21 (80 to 512) and into frame20 (513 to
// 578); it must be created after both panel builders. faderPanel starts at x 543, two pixels
// inside frame21, and wins there because it comes last.
void SelectedChannel::buildForm()
{
    // Later siblings lie above earlier ones: the remote picture covers the processing panels.
    frame21 = frame(this, "frame21", QRect(0, 80, 545, 433));
    buildDynamicsAndEq();
    frame20 = frame(this, "frame20", QRect(1, 513, 545, 66));
    buildGroupsAndInsert();
    remoteChannel = frame(this, "remoteChannel", QRect(3, 82, 193, 483), "SC_remoteBG.png");
    frame18 = frame(this, "frame18", QRect(1, 1, 542, 79));
    buildChannelSelect(frame18);
    buildDelayPhase(frame18);
    faderPanel = frame(this, "faderPanel", QRect(543, 2, 178, 578), "SelCHKR9kRight.png");
    faderPanel->setFocusPolicy(Qt::ClickFocus);
    buildFaderPanel();
}

// Builds the channel picker, name field and input patch. The step keys, the list and the name
// field do not know each other: they meet in HARDWARE through the signals joined in
// makeConnections().
void SelectedChannel::buildChannelSelect(QWidget* parentFrame)
{
    channel_select = frame(parentFrame, "channel_select", QRect(1, 1, 288, 78), "SC_channelSelectBG.png");
    channel_select->setFixedSize(288, 78);
    channel_select->setFocusPolicy(Qt::ClickFocus);
    setForeground(channel_select, kCaptionWhite);

    HARDWARE = place(new CHardwareWidget(channel_select), QRect(135, 9, 16, 16));
    HARDWARE->setObjectName(QStringLiteral("HARDWARE"));

    cPopup7 = place(new CPopup(channel_select, "cPopup7"), QRect(39, 33, 119, 13));
    // palette() gives a read-only reference, so the colours are changed in a copy and take effect
    // with setPalette(). sourcePopup_2 in buildFaderPanel() is coloured the same way.
    QPalette popupColours = cPopup7->palette();
    popupColours.setColor(QPalette::ButtonText, kChannelPopupText);
    popupColours.setColor(QPalette::WindowText, kChannelPopupText);
    cPopup7->setPalette(popupColours);
    setPaletteBackgroundColor(cPopup7, kFieldBackground);
    cPopup7->setFlat(true);
    cPopup7->setLabelSize(QSize(54, 16));
    cPopup7->setColumnsCount(8);
    cPopup7->setTableId(50);
    cPopup7->setButtonTextColor(kChannelPopupText);

    ChannelPrev = key(channel_select, "ChannelPrev", QPoint(19, 32), QSize(19, 34));
    // A step key must not stay down: makeConnections() uses its pressed signal, so one press is
    // one step and there is no on state to keep.
    ChannelPrev->setToggleButton(false);
    ChannelNext = key(channel_select, "ChannelNext", QPoint(159, 32), QSize(19, 34));
    ChannelNext->setToggleButton(false);

    customname_display = place(new CNameEditor(channel_select, "customname_display"), QRect(39, 48, 119, 16));
    setForeground(customname_display, kNameForeground);
    setPaletteBackgroundColor(customname_display, kFieldBackground);
    QFont nameFont(QStringLiteral("Halvex Dot Font 3"), font().pointSize());
    nameFont.setBold(true);
    customname_display->setFont(nameFont);
    // The field takes the focus by a click and not by the Tab key. Text can be neither dropped
    // into it nor dragged out, and a name is held to 16 characters.
    customname_display->setFocusPolicy(Qt::ClickFocus);
    customname_display->setAcceptDrops(false);
    customname_display->setDragEnabled(false);
    customname_display->setFrame(false);
    customname_display->setMaxLength(16);
    customname_display->setAlignment(Qt::AlignHCenter);

    cs_libraryButton = libraryButton(channel_select, "cs_libraryButton", QPoint(219, 54), cs_libraryButtonDisable);

    inputPatchBlank = frame(channel_select, "inputPatchBlank", QRect(210, 13, 59, 34));
    // The place is counted from inputPatchBlank, not from the window: (6, 15) inside a frame at
    // (210, 13) is (216, 28) in channel_select. Moving the frame moves the popup with it.
    popupMenu = patchPopup(inputPatchBlank, "popupMenu", QRect(6, 15, 44, 13), "NONE");
    popupMenu->setColumnsCount(13);
}

// The controls sit in four sub-frames rather than directly in delay_phase, so that hiding or
// covering one frame deals with its whole group. Each display stands 17 pixels above its dial (y
// 16 against y 33) and stays without text from the dial until makeConnections() joins the two.
void SelectedChannel::buildDelayPhase(QWidget* parentFrame)
{
    delay_phase = frame(parentFrame, "delay_phase", QRect(289, 1, 253, 81), "SC_delayBG.png");
    delayBlankGroup = frame(delay_phase, "delayBlankGroup", QRect(4, 16, 80, 27));
    phaseBlankGroup = frame(delay_phase, "phaseBlankGroup", QRect(4, 44, 81, 30));
    delayTimeGroup = frame(delay_phase, "delayTimeGroup", QRect(100, 10, 49, 66));
    gainMixGroup = frame(delay_phase, "gainMixGroup", QRect(150, 10, 100, 67));

    cOnOffButton7 = key(delayBlankGroup, "cOnOffButton7", QPoint(16, 11));
    phaseOnOffButton = key(phaseBlankGroup, "phaseOnOffButton", QPoint(16, 10));
    inut_delay_time = dial(delayTimeGroup, "inut_delay_time", QRect(QPoint(11, 33), kDialSize), "CHgt_8_strip.png", -7);
    inp_delay_time_display = display(delayTimeGroup, "inp_delay_time_display", QRect(QPoint(8, 16), kDisplaySize));
    input_delay_gain =
        dial(gainMixGroup, "input_delay_gain", QRect(QPoint(11, 33), kDialSize), "SC_matrixPanDial.png", -8);
    inp_delay_gain_display = display(gainMixGroup, "inp_delay_gain_display", QRect(QPoint(8, 16), kDisplaySize));
    input_delay_mix =
        dial(gainMixGroup, "input_delay_mix", QRect(QPoint(60, 33), kDialSize), "SC_matrixPanDial.png", -5);
    inp_delay_mix_display = display(gainMixGroup, "inp_delay_mix_display", QRect(QPoint(57, 16), kDisplaySize));
}

// Builds the strip from the routing grid down to the fader. faderPanelSmall and
// faderPanelSmallMatrix are alternatives for the upper part: both start at y 12 and lie over the
// routing grid, the stereo and pan keys and dialGroup_9, which are created earlier.
// directBlankGroup is created after both, so a visible small panel does not cover it; it has to be
// hidden in its own right.
void SelectedChannel::buildFaderPanel()
{
    QWidget* const panel = faderPanel;
    CompositeRouter = place(new CCompositeRouter(panel, "CompositeRouter"), QRect(13, 25, 48, 55));
    setForeground(CompositeRouter, QColor(170, 255, 255));
    // Eight children in two columns make four rows, and the sizes add up to the rectangle: 5 + 13
    // + 12 + 13 + 5 = 48 wide and 1 + 4 * 12 + 3 * 2 = 55 high. Change a size or padding together
    // with the rectangle.
    CompositeRouter->setNumChildren(8);
    CompositeRouter->setNumColumns(2);
    CompositeRouter->setHeaderSpace(1);
    CompositeRouter->setMargin(5);
    CompositeRouter->setPaddingH(12);
    CompositeRouter->setPaddingV(2);
    CompositeRouter->setChildSize(QSize(13, 12));
    stereoButton_sc = key(panel, "stereoButton_sc", QPoint(18, 85));
    fPanButton = key(panel, "fPanButton", QPoint(18, 140));
    dialGroup_9 = frame(panel, "dialGroup_9", QRect(14, 155, 46, 75));
    dialGroup_9->setMinimumSize(46, 75);
    panTextLabel = caption(dialGroup_9, "panTextLabel", QRect(QPoint(1, 1), kLabelSize), "PAN");
    valueLabel_11 = display(dialGroup_9, "valueLabel_11", QRect(QPoint(1, 15), kLabelSize));
    valueLabel_11->setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));
    cDial1_11 = dial(dialGroup_9, "cDial1_11", QRect(QPoint(4, 32), kBigDialSize), "CH_19_strip.png", 4);

    // Called before the small panels are made, so the sends on faderPanel lie below those panels
    // in the stacking order.
    buildAuxSends();

    faderPanelSmall = frame(panel, "faderPanelSmall", QRect(13, 12, 47, 223), "SC_faderPanelSmall.png");
    faderPanelSmall->setFocusPolicy(Qt::ClickFocus);
    onButton_2 = key(faderPanelSmall, "onButton_2", QPoint(10, 76), QSize(27, 11));
    QFrame* panGroup = frame(faderPanelSmall, "dialGroup_9_3", QRect(1, 77, 46, 75));
    panGroup->setMinimumSize(46, 75);
    busToStereoPanLabel = display(panGroup, "busToStereoPanLabel", QRect(QPoint(1, 15), kLabelSize));
    busToStereoPanLabel->setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));
    busToStereoPanDial = dial(panGroup, "busToStereoPanDial", QRect(QPoint(4, 33), kBigDialSize), "CH_19PAN_strip.png", 4);
    QFrame* levelGroup = frame(faderPanelSmall, "dialGroup_9_2", QRect(1, 143, 46, 75));
    levelGroup->setMinimumSize(46, 75);
    busToStereoLevLabel = display(levelGroup, "busToStereoLevLabel", QRect(QPoint(1, 15), kLabelSize));
    busToStereoLevDial = dial(levelGroup, "busToStereoLevDial", QRect(QPoint(4, 32), kBigDialSize), "CH_19_strip.png", 5);
    // The groups overlap the switch and each other; the controls they cover must take the clicks.
    panGroup->raise();
    // Must follow the raise of panGroup. The switch takes rows 76 to 86 and panGroup begins at row
    // 77, so with the two calls swapped the group would lie over nearly the whole switch and take
    // its clicks.
    onButton_2->raise();

    onButton = key(panel, "onButton", QPoint(18, 280));
    onButton->setOnStateTrigger(COnOffButtonBase::buttonPush);
    // Same place, trigger and named address as onButton; languageChange() gives it a different on
    // picture. Being created later it lies on top, so which of the two is visible decides the
    // look, while both stand for the same cell.
    onButton_Gray = key(panel, "onButton_Gray", QPoint(18, 280));
    onButton_Gray->setOnStateTrigger(COnOffButtonBase::buttonPush);
    blankSoloGroup = frame(panel, "blankSoloGroup", QRect(9, 258, 54, 20));
    soloButton = key(blankSoloGroup, "soloButton", QPoint(9, 2));

    faderScaleState = place(new StateDisplayWidget(panel, "faderScaleState"), QRect(6, 294, 47, 242));
    faderScaleState->setLineWidth(0);
    // A child of the scale picture, so it moves and hides with it, and its place is counted from
    // the scale's corner.
    Fader = place(new CFader(faderScaleState, "Fader"), QRect(19, 7, 22, 229));
    Fader->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    Fader->setCursor(Qt::ArrowCursor);
    Fader->setMaxValue(255);
    Fader->setValue(0);
    Fader->setFlipValues(true);
    Fader->setTableId(5);
    Fader->setNumDefaultKind(2);
    channel_meter = place(new CMeter(panel, "channel_meter"), QRect(55, 311, 4, 216));
    channel_meter->setFixedSize(4, 216);

    faderPanelSmallMatrix =
        frame(panel, "faderPanelSmallMatrix", QRect(3, 12, 68, 225), "SC_faderSmallMatrix.png");
    faderPanelSmallMatrix->setFocusPolicy(Qt::ClickFocus);
    QFrame* balanceGroup = frame(faderPanelSmallMatrix, "dialGroup_9_4", QRect(12, 142, 46, 75));
    balanceGroup->setMinimumSize(46, 75);
    matrixBalanceText = caption(balanceGroup, "matrixBalanceText", QRect(QPoint(1, 1), kLabelSize), "BAL");
    matrixBalanceDial = dial(balanceGroup, "matrixBalanceDial", QRect(QPoint(3, 33), kBigDialSize), "CH_19_strip.png", 4);
    matrixBalanceLabel = display(balanceGroup, "matrixBalanceLabel", QRect(QPoint(1, 15), kLabelSize));
    matrixBalanceLabel->setFont(QFont(QStringLiteral("Halvex Dot Font 3"), 8));

    fader_display_sc = display(panel, "fader_display_sc", QRect(18, 540, 40, 9));

    directBlankGroup = frame(panel, "directBlankGroup", QRect(9, 102, 54, 35));
    directButton = key(directBlankGroup, "directButton", QPoint(9, 2));
    sourcePopup_2 = patchPopup(directBlankGroup, "sourcePopup_2", QRect(9, 18, 40, 13), "NONE");
    QPalette direct = sourcePopup_2->palette();
    direct.setColor(QPalette::ButtonText, QColor(167, 207, 211));
    sourcePopup_2->setPalette(direct);

    autoBlankGroup = frame(panel, "autoBlankGroup", QRect(9, 238, 54, 20));
    // A display and not a key, though it has a key's size: it shows the automation state from its
    // named address, and no click handler is connected to it here.
    w_auto = place(new StateDisplayWidget(autoBlankGroup, "w_auto"), QRect(QPoint(9, 2), kPanelKeySize));
}

// Creates the form's own controls for kFormAuxSends sends. Sends up to kAuxSendCount are children
// of faderPanel, the rest of auxBlankGroup, so that init() can shield the rest in one call. The
// places in kAuxPlaces are therefore relative to one parent or the other, depending on the send's
// number.
void SelectedChannel::buildAuxSends()
{
    auxBlankGroup = frame(faderPanel, "auxBlankGroup", QRect(75, 376, 90, 177));
    for (int i = 0; i < kFormAuxSends; ++i) {
        const int n = i + 1;
        QWidget* parent = n <= kAuxSendCount ? static_cast<QWidget*>(faderPanel) : auxBlankGroup;
        const TAuxPlace& at = kAuxPlaces[size_t(i)];
        // Arrays count from 0 and object names from 1: index 0 is auxDisplay1. numbered() returns
        // a temporary whose bytes last until the end of the statement, so a widget has to copy the
        // name and not keep the pointer.
        auxDisplay[size_t(i)] =
            display(parent, numbered("auxDisplay", n).constData(), QRect(at.display, kAuxDisplaySize));
        CDial* level =
            dial(parent, numbered("auxDial", n).constData(), QRect(at.dial, kDialSize), "CHgt_8_strip.png", 5);
        // The send dials and the pans beside them take no keys: a click leaves the focus where
        // it was.
        level->setFocusPolicy(Qt::NoFocus);
        level->setNumDefaultKind(2);
        auxDial[size_t(i)] = level;
        postButton[size_t(i)] = key(parent, numbered("postButton", n).constData(), at.button, kAuxButtonSize);
    }
    for (int p = 0; p < kFormAuxSends / 2; ++p) {
        // The odd send of the pair: p = 0 gives 1, p = 1 gives 3. It alone chooses the parent, so
        // kAuxSendCount has to be even, or the two sends of one pair would end up on different
        // parents.
        const int n = 2 * p + 1;
        QWidget* parent = n <= kAuxSendCount ? static_cast<QWidget*>(faderPanel) : auxBlankGroup;
        auto* pair = place(new StateDisplayWidget(parent, numbered("sc_auxPair", n).constData()),
                           QRect(kAuxPairPlaces[size_t(p)], QSize(13, 13)));
        pair->setBooleanLogic(true);
        sc_auxPair[size_t(p)] = pair;
    }
}

// Adds the alternative controls for the first kAuxSendCount sends: an on key over the post key, a
// second text over the level display, and on even sends a pan dial over the level dial. Positions
// are copied from the controls of buildAuxSends(), which works because both sets are children of
// faderPanel. It runs after languageChange(), so pictures and addresses are set right here.
void SelectedChannel::createAuxControls()
{
    for (int k = 0; k < kAuxSendCount; ++k) {
        COnOffButton* on = key(faderPanel, numbered("auxOn", k + 1).constData(), postButton[size_t(k)]->pos(),
                               postButton[size_t(k)]->size());
        setKeyPictures(on, "CHax_19-1.png", "CHax_19-2.png", "CHax_19-3.png");
        on->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On").arg(k + 1));
        on->hide();
        auxOn[size_t(k)] = on;
    }
    for (int k = 0; k < kAuxSendCount; ++k) {
        const int n = k + 1;
        // Two neighbouring sends share one pan, and the even one carries it. For k = 1, n is 2, so
        // send 2 gets the bar, the pan dial and its address; send 1 gets none of them.
        const bool even = n % 2 == 0;
        CDial* level = auxDial[size_t(k)];
        CLabelDisplay* text = display(faderPanel, numbered("auxStr", n).constData(), auxDisplay[size_t(k)]->geometry());
        text->setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
        text->hide();
        auxStr[size_t(k)] = text;
        if (even) {
            auto* bar = place(new CPixmapSwitcher(faderPanel, numbered("auxBack", n).constData()),
                              QRect(level->x() - 8, level->y() + 28, 43, 5));
            bar->setFocusPolicy(Qt::NoFocus);
            // Indexes 0 and 1 show the same picture and index 2 another one, so the list needs its
            // doubled first entry; without it index 2 would point past the end.
            bar->setImageList(QStringLiteral("CHax_3-1.png;CHax_3-1.png;CHax_3-2.png"));
            bar->setPathPrefix(latinText(kDialPath));
            bar->setCurrentImage(0);
            bar->hide();
            auxBack[size_t(k)] = bar;
            CDial* pan = dial(faderPanel, numbered("auxPan", n).constData(), level->geometry(), "SC_matrixPanDial.png", 4);
            pan->setFocusPolicy(Qt::NoFocus);
            // The address names both sends of the pair, each padded to two digits: k = 1 gives
            // kAUX0102Pan and k = 7 gives kAUX0708Pan. The level, on and pre addresses use the
            // plain number instead, as in kAUX1Level.
            pan->setNamedAddress(QStringLiteral("FEkInputAUXPan/kAUX%1%2Pan")
                                     .arg(k, 2, 10, QLatin1Char('0'))
                                     .arg(k + 1, 2, 10, QLatin1Char('0')));
            // The second text shows the pan, while auxDisplay keeps showing the level. The two
            // displays share a rectangle, so only one of them should be visible at a time.
            connect(pan, &CDial::textualValueChange, text, &CLabelDisplay::setText);
            pan->hide();
            auxPan[size_t(k)] = pan;
        }
        auto* label = place(new QLabel(QStringLiteral("PAN"), faderPanel), postButton[size_t(k)]->geometry());
        label->setObjectName(QString::fromLatin1(numbered("auxPanLabel", n)));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, kCaptionWhite);
        label->setPalette(palette);
        // The label takes the post key's rectangle, and its own background keeps the key beneath
        // from showing through when both are visible.
        setPaletteBackgroundColor(label, kFaderShieldColour);
        label->setFont(QFont(QStringLiteral("Halvex Dot Font 1"), 8));
        label->setIndent(10);
        label->hide();
        auxPanLabel[size_t(k)] = label;
        // Created after the pan and the level dial, so it lies above both in the rectangle they
        // share.
        auto* fixed = place(new CPixmapSwitcher(faderPanel, numbered("auxFixDial", n).constData()), level->geometry());
        fixed->setImageList(QStringLiteral("4410_CHgt_8-1.png;4410_CHgt_8-1.png;4434_CHgt_8-25.png"));
        fixed->setPathPrefix(latinText(kDialPath));
        // The key's state is used directly as the picture index: states 0 and 1 share a picture
        // and state 2 has its own. The list must keep an entry for each state the key can send.
        connect(auxOn[size_t(k)], &CToolButtonBase::stateChanged, fixed, &CPixmapSwitcher::setCurrentImage);
        auxFixDial[size_t(k)] = fixed;
    }
    for (int k = 0; k < kAuxSendCount; ++k) {
        const bool even = (k + 1) % 2 == 0;
        // Gathers each send's controls in one record. The values are matched to the fields by
        // position, so swapping two pointers of the same type would still compile. Odd sends have
        // null for the pan, the label and the bar: code that walks m_auxSends must test these
        // before use.
        m_auxSends[size_t(k)] = {auxDisplay[size_t(k)], auxStr[size_t(k)],   auxDial[size_t(k)],
                                 auxFixDial[size_t(k)], even ? auxPan[size_t(k)] : nullptr,
                                 postButton[size_t(k)], auxOn[size_t(k)],    even ? auxPanLabel[size_t(k)] : nullptr,
                                 even ? auxBack[size_t(k)] : nullptr};
    }
}

// Does far more than the title text: a control's pictures and named address come from here, so a
// new form control without an entry stays unbound. It dereferences the widgets unchecked and must
// run after buildForm().
void SelectedChannel::languageChange()
{
    setWindowTitle(tr("Selected Channel"));

    cPopup7->setText(QStringLiteral("Short"));
    // The down picture is passed again as the third one, since a key that does not toggle has no
    // on look of its own.
    setKeyPictures(ChannelPrev, "4110_CH_2-1.png", "4111_CH_2-2.png", "4111_CH_2-2.png");
    setKeyPictures(ChannelNext, "4112_CH_3-1.png", "4113_CH_3-2.png", "4113_CH_3-2.png");

    setKeyPictures(cOnOffButton7, "4310_CH_22-1.png", "SC_BlueDown.png", "SC_BlueOn.png");
    cOnOffButton7->setNamedAddress(
        QStringLiteral("FEkInputDelay/kInDelayOn;08FEkBusDelay;0CFEkAUXDelay;08FEkMatrixDelay;02FEkStereoDelay"));
    setKeyPictures(phaseOnOffButton, "4490_CHde_2-1.png", "4491_CHde_2-2.png", "4492_CHde_2-3.png");
    phaseOnOffButton->setNamedAddress(QStringLiteral("FEkInputPhase/kPhase"));
    // One control serves several kinds of channel. The entries between semicolons name the input,
    // bus, AUX, matrix and stereo elements in this order, and the parameter changes with them:
    // kInDelayTime for inputs, kOutDelayTime for the others.
    inut_delay_time->setNamedAddress(QStringLiteral(
        "FEkInputDelay/kInDelayTime;08FEkBusDelay/kOutDelayTime;0CFEkAUXDelay/kOutDelayTime;"
        "08FEkMatrixDelay/kOutDelayTime;02FEkStereoDelay/kOutDelayTime"));
    input_delay_gain->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayFBGain"));
    input_delay_mix->setNamedAddress(QStringLiteral("FEkInputDelay/kInDelayMix"));
    popupMenu->setNamedAddress(QStringLiteral("FEkChannelInput/kChannelIn"));

    // Pictures are matched to the grid's children by position. The off and on lists hold eight
    // names, the number given to setNumChildren(); a name added or moved in one list has to be
    // added or moved in the other.
    CompositeRouter->setOffImageList(QStringLiteral(
        "4120_CH_6-1.png;4130_CH_7-1.png;4140_CH_8-1.png;4150_CH_9-1.png;4160_CH_10-1.png;4170_CH_11-1.png;"
        "4180_CH_12-1.png;4190_CH_13-1.png"));
    CompositeRouter->setOnImageList(QStringLiteral(
        "4122_CH_6-3.png;4132_CH_7-3.png;4142_CH_8-3.png;4152_CH_9-3.png;4162_CH_10-3.png;4172_CH_11-3.png;"
        "4182_CH_12-3.png;4192_CH_13-3.png"));
    CompositeRouter->setTrackingImageList(QStringLiteral(
        "4121_CH_6-2.png;4131_CH_7-2.png;4141_CH_8-2.png;4151_CH_9-2.png;4161_CH_10-2.png;4171_CH_11-2.png;"
        "4181_CH_12-2.png;4191_CH_13-2.png;4192_CH_13-3.png"));
    // A second set of pictures for the same eight children, again in one fixed order: RL, RR, RLs,
    // RRs, RC, RBs, RLfe, RS.
    CompositeRouter->setOffImageList2(QStringLiteral(
        "LY_RLOff_big.png;LY_RROff_big.png;LY_RLsOff_big.png;LY_RRsOff_big.png;LY_RCOff_big.png;LY_RBsOff_big.png;"
        "LY_RLfeOff_big.png;LY_RSOff_big.png"));
    CompositeRouter->setOnImageList2(QStringLiteral(
        "LY_RLON_big.png;LY_RROn_big.png;LY_RLsOn_big.png;LY_RRsOn_big.png;LY_RCOn_big.png;LY_RBsOn_big.png;"
        "LY_RLfeOn_big.png;LY_RSOn_big.png"));
    CompositeRouter->setTrackingImageList2(QStringLiteral(
        "LY_RLDown_big.png;LY_RRDown_big.png;LY_RLsDown_big.png;LY_RRsDown_big.png;LY_RCDown_big.png;"
        "LY_RBsDown_big.png;LY_RLfeDown_big.png;LY_RSDown_big.png"));
    // The child pattern completes the address below, which ends at the slash: %1 takes the child's
    // number. The grid thus works on the same element, FEkInputRouting, as the stereo, direct and
    // pan keys.
    CompositeRouter->setChildNamedAddressPrefix(QStringLiteral("kRoutingBus%1"));
    CompositeRouter->setNamedAddress(QStringLiteral("FEkInputRouting/"));
    setKeyPictures(stereoButton_sc, "4210_CH_14-1.png", "4211_CH_14-2.png", "4212_CH_14-3.png");
    stereoButton_sc->setNamedAddress(QStringLiteral("FEkInputRouting/kRoutingStereo"));
    setKeyPictures(directButton, "4220_CH_15-1.png", "4221_CH_15-2.png", "4222_CH_15-3.png");
    directButton->setNamedAddress(QStringLiteral("FEkInputRouting/kRoutingDirect"));
    sourcePopup_2->setNamedAddress(QStringLiteral("FEkDirectOut/kDirectOutIndex"));
    setKeyPictures(fPanButton, "4230_CH_17-1.png", "4231_CH_17-2.png", "4232_CH_17-3.png");
    fPanButton->setNamedAddress(QStringLiteral("FEkInputRouting/kRoutingPan"));
    cDial1_11->setNamedAddress(QStringLiteral("FEkInputChannelPan"));

    setPaletteBackgroundPixmap(w_auto, loadPixmap(QStringLiteral("CH_20-4.png")));
    // The state is an index into this list, and the pictures are not in the order of their file
    // numbers: index 1 is CH_20-4 and index 4 is CH_20-2. Sorting the names would show wrong
    // states.
    w_auto->setImageList(
        QStringLiteral("CH_20-1.png;CH_20-4.png;CH_20-5.png;CH_20-3.png;CH_20-2.png;CH_20-8.png"));
    w_auto->setNamedAddress(QStringLiteral(
        "FEkInputAutoStatus/kAutoStatus;08FEkBusAutoStatus/kAutoStatus;0CFEkAUXAutoStatus/kAutoStatus;"
        "08FEkMatrixAutoStatus/kAutoStatus;02FEkStereoAutoStatus/kAutoStatus"));
    setKeyPictures(soloButton, "4290_CH_21-1.png", "4291_CH_21-2.png", "4292_CH_21-3.png");
    soloButton->setNamedAddress(QStringLiteral("FEkSetupSoloChOn/kSoloChOn;1CFEkSetupSoloMasterOn"));
    // One string for both on keys, so that they cannot come to stand for different cells.
    const QString onAddress = QStringLiteral(
        "FEkInputChannelOn;08FEkBusChannelOn;0CFEkAUXChannelOn;08FEkMatrixChannelOn;02FEkStereoChannelOn");
    setKeyPictures(onButton, "4310_CH_22-1.png", "4311_CH_22-2.png", "4312_CH_22-3.png");
    onButton->setNamedAddress(onAddress);
    setKeyPictures(onButton_Gray, "4310_CH_22-1.png", "4311_CH_22-2.png", "4314_CH_22-5.png");
    onButton_Gray->setNamedAddress(onAddress);
    faderScaleState->setImageList(QStringLiteral("SC_faderScale0.png;SC_faderScale10.png"));
    faderScaleState->setPathPrefix(latinText(kDialPath));
    Fader->setThumbImage(loadPixmap(QStringLiteral("4320_CH_23-2.png")));
    Fader->setNamedAddress(
        QStringLiteral("FEkInputFader;08FEkBusFader;0CFEkAUXFader;08FEkMatrixFader;02FEkStereoFader"));
    channel_meter->setMeterImage(loadPixmap(QStringLiteral("SelCHMeter.png")));
    channel_meter->setNamedAddress(QStringLiteral(
        "FEkMeterInputRaw/kMeterChannel;08FEkMeterBusRaw/kMeterChannel;0CFEkMeterAUXRaw/kMeterChannel;"
        "08FEkMeterMatrixRaw/kMeterChannel;02FEkMeterStereoRaw/kMeterChannel"));
    setKeyPictures(onButton_2, "3510_OVc_43-1.png", "3511_OVc_43-2.png", "3512_OVc_43-3.png");
    onButton_2->setNamedAddress(QStringLiteral("FE;08FEkBusToStereo/kBusToStereoOn;OCFE;"));
    busToStereoPanDial->setNamedAddress(QStringLiteral("FE;08FEkBusToStereo/kBusToStereoPan;OCFE;"));
    busToStereoLevDial->setNamedAddress(QStringLiteral("FE;08FEkBusToStereo/kBusToStereoLevel;0CFE"));
    // The bare entries hold the places of input, bus and AUX, which have no balance here, so
    // matrix and stereo stay fourth and fifth as in the other lists.
    matrixBalanceDial->setNamedAddress(
        QStringLiteral("FE;08FE;0CFE;08FEkMatrixBalance/kBalance;02FEkStereoBalance/kBalance"));

    for (int i = 0; i < kFormAuxSends; ++i) {
        const int n = i + 1;
        // The dial carries two addresses, its level and the on switch of the same send. In
        // createAuxControls() the key auxOn is bound to that same on parameter, so dial and key
        // refer to one cell.
        auxDial[size_t(i)]->setAltNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1On").arg(n));
        auxDial[size_t(i)]->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1Level").arg(n));
        setKeyPictures(postButton[size_t(i)], "4783_CHax_4-4.png", "4781_CHax_4-2.png", "4784_CHax_4-5.png");
        postButton[size_t(i)]->setNamedAddress(QStringLiteral("FEkInputAUX/kAUX%1Pre").arg(n));
    }
    setPanelTexts();

    for (int p = 0; p < kFormAuxSends / 2; ++p) {
        StateDisplayWidget* pair = sc_auxPair[size_t(p)];
        pair->setImageList(QStringLiteral("4770_CHax_1-3.png;4770_CHax_1-2.png"));
        pair->setPathPrefix(p == kFormAuxSends / 2 - 1 ? QString() : latinText(kDialPath));
        // The odd send of the pair as two upper-case hexadecimal digits, placed before the
        // parameter name: p = 0 gives 01kAUXPair, and send 11 would give 0BkAUXPair. arg() writes
        // hexadecimal letters in lower case, hence toUpper().
        const QString channel = QStringLiteral("%1").arg(2 * p + 1, 2, 16, QLatin1Char('0')).toUpper();
        pair->setNamedAddress(channel + QStringLiteral("kAUXPair"));
    }
}

// Joins the form's own widgets; connectPanels() does the same for the panels. Needs the library
// keys of the gate, compressor and EQ panels to exist already. The pans of createAuxControls() are
// connected there, because they are not created until init().
void SelectedChannel::makeConnections()
{
    connect(inut_delay_time, &CDial::textualValueChange, inp_delay_time_display, &CLabelDisplay::setText);
    connect(input_delay_gain, &CDial::textualValueChange, inp_delay_gain_display, &CLabelDisplay::setText);
    connect(input_delay_mix, &CDial::textualValueChange, inp_delay_mix_display, &CLabelDisplay::setText);
    connect(cDial1_11, &CDial::textualValueChange, valueLabel_11, &CLabelDisplay::setText);
    connect(Fader, &CFader::textualValueChange, fader_display_sc, &CLabelDisplay::setText);
    connect(busToStereoPanDial, &CDial::textualValueChange, busToStereoPanLabel, &CLabelDisplay::setText);
    connect(busToStereoLevDial, &CDial::textualValueChange, busToStereoLevLabel, &CLabelDisplay::setText);
    connect(matrixBalanceDial, &CDial::textualValueChange, matrixBalanceLabel, &CLabelDisplay::setText);
    for (int i = 0; i < kFormAuxSends; ++i)
        connect(auxDial[size_t(i)], &CDial::textualValueChange, auxDisplay[size_t(i)], &CLabelDisplay::setText);

    connect(ChannelNext, &QAbstractButton::pressed, HARDWARE, &CHardwareWidget::nextChannel);
    connect(ChannelPrev, &QAbstractButton::pressed, HARDWARE, &CHardwareWidget::prevChannel);
    // Connected before HARDWARE, and Qt calls directly connected slots in the order of connection:
    // handleChannelChange() runs first, then changeChannel().
    connect(cPopup7, qOverload<int>(&CPopup::selectionChanged), this, &SelectedChannel::handleChannelChange);
    connect(cPopup7, qOverload<int>(&CPopup::selectionChanged), HARDWARE, &CHardwareWidget::changeChannel);
    connect(HARDWARE, &CHardwareWidget::channelCustomName, customname_display, &CNameEditor::setText);
    // Closes a ring: the list tells HARDWARE and HARDWARE tells the list. It comes to rest only if
    // one of the two stays quiet when it is given the number it already has, so keep that in mind
    // when changing either.
    connect(HARDWARE, &CHardwareWidget::channelChanged, cPopup7, &CPopup::setSelection);
    connect(cs_libraryButton, &QAbstractButton::clicked, this, &SelectedChannel::doLibrary);
    connect(gate_libraryButton, &QAbstractButton::clicked, this, &SelectedChannel::doGateLibrary);
    connect(comp_libraryButton, &QAbstractButton::clicked, this, &SelectedChannel::doCompLibrary);
    connect(eq_libraryButton, &QAbstractButton::clicked, this, &SelectedChannel::doEQLibrary);
    connectPanels();
}

// Puts the window in its state before a memory connection exists. It uses the finished form for
// sizes and positions, so it has to be the last stage of the constructor.
void SelectedChannel::init()
{
    QPalette names = customname_display->palette();
    // Active and inactive get the same colours, so a selection in the name looks alike whether or
    // not the window has the focus. The disabled group keeps its former colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        names.setColor(group, QPalette::Window, QColor(57, 62, 76));
        names.setColor(group, QPalette::Base, QColor(57, 62, 76));
        names.setColor(group, QPalette::Highlight, QColor(145, 255, 255));
        names.setColor(group, QPalette::HighlightedText, QColor(49, 50, 119));
    }
    customname_display->setPalette(names);

    // While this is null, the key-in handlers and updateOrderPopup() return before they read or
    // write a cell.
    m_api = nullptr;
    m_nameObserver = nullptr;
    // Cleared ahead of the shield() call further down, so that the call starts from an empty
    // table.
    m_shields.fill(nullptr);
    m_assignedKind = kKindNone;
    // The window's size follows from two frames of buildForm(): 545 + 178 = 723 wide and 578 high.
    // Resizing either frame resizes the window.
    fixSize(frame21->width() + faderPanel->width(), faderPanel->height());

    // Selects the first picture of the list set in languageChange(), SC_faderScale0.
    faderScaleState->setValue(0);
    // Covers the sends beyond kAuxSendCount from the start by shielding their common parent, in
    // the colour of the fader panel.
    shield(kShieldAux9to12, true, auxBlankGroup, kFaderShieldColour);
    faderMuteGroupQX->hide();
    inputGroupA_P->show();
    stateKneeWidth->setValue(0);
    // Relies on the positions of the form's AUX controls, and adds widgets on top of them, so it
    // comes after the form is complete.
    createAuxControls();
}
