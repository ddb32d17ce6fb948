#include "windows/channel/SelectedChannel.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/binding/TNameObserver.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "platform/host/TMarshallEvent.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CHardwareWidget.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "widgets/toolkit/WidgetBackground.h"
#include "windows/channel/ChannelPatchPopups.h"
#include "windows/channel/ChannelStripTable.h"
#include "windows/channel/ChannelWindowSupport.h"
#include "windows/channel/SelectedChannelTable.h"

#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSize>

#include <utility>

using namespace SelectedChannelData;

namespace {

// The channel popup's label lists: 50, plus 1 while inputs 1-32 are paired, plus 2 while
// inputs 33-48 are.
constexpr int kChannelListBase = 50;
// The name observer reads the short name (parameters 0-3) and the long name (4-19).
constexpr int kWindowNameFirst = NameParam::kShortFirst;
constexpr int kWindowNameLast = NameParam::kNameLength - 1;
// The fader panel's width beyond its left strip: only an input channel's window shows it.
constexpr int kAuxColumnWidth = 106;
// The console's pair flags and AUX types, read at an AUX index 0-7.
constexpr int kPairFlagParam = 0;
constexpr int kAuxTypeParam = 0;
// The popups' questions and lists.
constexpr int kInputPatchQuestion = 100;
constexpr int kDirectOutQuestion = 600;
constexpr int kInputPatchColumns = 10;
constexpr int kDirectOutColumns = 7;
constexpr int kChannelPopupColumns = 8;
// Frames of the fixed-send picture follow the on switch's toggle state (0 off, 2 on).
constexpr int kPairBarSingle = 0;
constexpr int kPairBarPaired = 2;

// The patch points that can carry a channel's insert send.
const char* const kInsertOutWatched[] = {
    "FEkSlotOutput/kSlotOut1",  "FEkSlotOutput/kSlotOut2",  "FEkSlotOutput/kSlotOut3",  "FEkSlotOutput/kSlotOut4",
    "FEkSlotOutput/kSlotOut5",  "FEkSlotOutput/kSlotOut6",  "FEkSlotOutput/kSlotOut7",  "FEkSlotOutput/kSlotOut8",
    "FEkSlotOutput/kSlotOut9",  "FEkSlotOutput/kSlotOut10", "FEkSlotOutput/kSlotOut11", "FEkSlotOutput/kSlotOut12",
    "FEkSlotOutput/kSlotOut13", "FEkSlotOutput/kSlotOut14", "FEkSlotOutput/kSlotOut15", "FEkSlotOutput/kSlotOut16",
    "FEkOmniOutput/kOmniOut",   "FEkDigital2trOut/kDigital2trOutIndex",
    "FEkEffectInput/kEffectIn1", "FEkEffectInput/kEffectIn2", "FEkEffectInput/kEffectIn3", "FEkEffectInput/kEffectIn4",
    "FEkEffectInput/kEffectIn5", "FEkEffectInput/kEffectIn6", "FEkEffectInput/kEffectIn7", "FEkEffectInput/kEffectIn8",
};

const char* const kNameAddress =
    "FEkInputChannelName/kChannelNameShort1;08FEkBusModuleName/kBusModuleNameShort1;"
    "0CFEkAUXModuleName/kAUXModuleNameShort1;08FEkMatrixModuleName/kMatrixModuleNameShort1;"
    "02FEkStereoOutModuleName/kStOutModuleNameShort1;60FEkSetupRemoteUDFBCName";

// The panels whose shield stands 5 pixels inside them.
bool insetShield(const QWidget* panel)
{
    const QString name = panel->objectName();
    return name == QLatin1String("gateBlankGroup") || name == QLatin1String("compBlankGroup")
        || name == QLatin1String("insBlankGroup");
}

} // namespace

// ---- kinds, shields and size

int SelectedChannel::channelKind(int channel)
{
    if (channel < 0)
        return kKindNone;
    if (channel < kFirstAUXStrip)
        return kKindInput;
    if (channel < kFirstBusStrip)
        return kKindAUX;
    if (channel < kFirstStereoStrip)
        return kKindBus;
    if (channel < kFirstRemoteStrip)
        return kKindStereo;
    if (channel < kFirstMasterStrip)
        return kKindRemote;
    return kKindNone;
}

QWidget* SelectedChannel::blankPanel(bool on, QWidget* panel, QWidget* shieldWidget, const QColor& colour)
{
    if (!panel)
        return shieldWidget;
    if (!on) {
        delete shieldWidget;
        panel->show();
        return nullptr;
    }
    if (!shieldWidget) {
        shieldWidget = new QWidget(panel->parentWidget());
        shieldWidget->setObjectName(QStringLiteral("blankWidget"));
        const QRect area = panel->geometry();
        shieldWidget->setGeometry(insetShield(panel) ? area.adjusted(5, 5, -5, -5) : area);
        setPaletteBackgroundColor(shieldWidget, colour);
        shieldWidget->setFocusPolicy(Qt::ClickFocus);
        shieldWidget->show();
    }
    panel->hide();
    return shieldWidget;
}

QWidget* SelectedChannel::disable(bool on, QWidget& panel, QWidget* shieldWidget)
{
    if (!on) {
        delete shieldWidget;
        panel.show();
        return nullptr;
    }
    if (!shieldWidget) {
        QPixmap dimmed;
        grabDimmedPixmap(&panel, &dimmed);
        shieldWidget = new QWidget(&panel == this ? &panel : panel.parentWidget());
        shieldWidget->setObjectName(QStringLiteral("disableShield"));
        shieldWidget->setGeometry(panel.geometry());
        setPaletteBackgroundPixmap(shieldWidget, dimmed);
        shieldWidget->show();
    }
    panel.hide();
    return shieldWidget;
}

void SelectedChannel::shield(EShield which, bool on, QWidget* panel, const QColor& colour)
{
    m_shields[size_t(which)] = blankPanel(on, panel, m_shields[size_t(which)], colour);
}

void SelectedChannel::fixSize(int width, int height)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // A window that grows inside a frame still of the old size gets its new part cut off by the
    // frame and not painted; the frame growing afterwards takes the panels already there as
    // painted and leaves that part blank. So the frame grows first.
    if (frame)
        frame->resize(frame->size() + (QSize(width, height) - size()).expandedTo(QSize(0, 0)));
    setFixedSize(width, height);
    // The workspace frame around the window takes its new size at once.
    if (frame)
        frame->adjustSize();
}

void SelectedChannel::updateTitle()
{
    const QString title = windowTitle();
    setWindowTitle(QString());
    setWindowTitle(title);
}

// ---- hook-up

CHardwareWidget* SelectedChannel::hardwareWidget() const { return HARDWARE; }

QVariant SelectedChannel::channelId() const
{
    if (HARDWARE && HARDWARE->isLocked())
        return HARDWARE->currentChannel();
    return {};
}

void SelectedChannel::setUpPopups()
{
    popupMenu->setColumnsCount(kInputPatchColumns);
    popupMenu->setTableId(kDisplayInputPatch);
    ChannelPatchPopups::trimInputPatch(*popupMenu);
    popupMenu->popupKind = kInputPatchQuestion;

    sourcePopup_2->setLabels(ChannelPatchPopups::directOutLabels());
    sourcePopup_2->setColumnsCount(kDirectOutColumns);
    ChannelPatchPopups::trimDirectOut(*sourcePopup_2);
    sourcePopup_2->popupKind = kDirectOutQuestion;

    setUpInsertPopups();

    cPopup7->setColumnsCount(kChannelPopupColumns);
    cPopup7->popupKind = int(PopupKind::kChannelSelect);
    cPopup7->setButtonTextColor(QColor(255, 170, 0));
}

void SelectedChannel::makeNotifiers()
{
    for (int p = 0; p < kAuxSendCount / 2; ++p) {
        auto* notifier = new CProxyNotifier(this, nullptr, 1);
        notifier->setNamedAddress(QStringLiteral("0%1kAUXPair").arg(2 * p + 1));
        connect(notifier, &CSimpleNotifier::valueChangedObj, this, &SelectedChannel::handle_auxPairChanged);
        m_auxPairNotifiers[size_t(p)] = notifier;
    }
    for (int k = 0; k < kAuxSendCount; ++k) {
        auto* notifier = new CProxyNotifier(this, nullptr, 1);
        notifier->setNamedAddress(QStringLiteral("0%1kAUXType").arg(k));
        connect(notifier, &CSimpleNotifier::valueChangedObj, this, &SelectedChannel::handle_auxTypeChanged);
        m_auxTypeNotifiers[size_t(k)] = notifier;
    }
    // In the order of ChannelWindows::ESoloCell.
    const char* const solo[kSoloNotifierCount] = {
        "FEkSetupSoloChOn/kSoloChTotalOn", "FEkSetupSoloChOn/kSoloChSafe", ChannelStripData::kDspOnAddress,
        "00kSetupSolo/kSoloStatus", "00kBackupSolo/kSoloInOutGlobal"};
    for (int i = 0; i < kSoloNotifierCount; ++i)
        m_soloNotifiers[size_t(i)] =
            createNotifier(m_api, this, QString::fromLatin1(solo[i]), -1, SLOT(handle_soloStatusChanged()));
    const char* const pairModes[2] = {"00kScenePairMode/kPairMode", "01kScenePairMode/kPairMode"};
    for (size_t i = 0; i < m_pairModeNotifiers.size(); ++i)
        m_pairModeNotifiers[i] =
            createNotifier(m_api, this, QString::fromLatin1(pairModes[i]), -1, SLOT(handle_pairModeChanged()));
    makePanelNotifiers();
}

void SelectedChannel::postInitialize(TMemAPIBasic& api)
{
    m_editedChannel = -1;
    if (m_api)
        return;
    m_api = &api;
    m_assignTimer = api.apiClock().createTimer([this] { handleChannelAssignment(); });
    setAuto(false);
    setUpPopups();
    makeNotifiers();
    m_nameObserver = nullptr;

    // A locked view hears its own follower; a following window the console's selection.
    if (HARDWARE->isLocked()) {
        connect(HARDWARE, &CHardwareWidget::channelChanged, this, &SelectedChannel::handleChannelChange);
        cPopup7->setChannelSource(HARDWARE);
        cPopup7->setSelection(HARDWARE->currentChannel());
    } else {
        connect(m_api, &TMemAPIBasic::channelChanged, this, &SelectedChannel::handleChannelChange);
    }
    // The first channel is assigned at once: the window is first shown as its kind wants.
    const int channel = HARDWARE->currentChannel();
    handleChannelChange(channel);

    m_nameObserver = new TNameObserver(this, QString::fromLatin1(kNameAddress), kWindowNameFirst, kWindowNameLast);
    connect(m_nameObserver, &TNameObserver::nameChange, this, &SelectedChannel::chName_bridge);
    connect(customname_display, &CNameEditor::acceptEdit, this, &SelectedChannel::handle_fixNameEdit);
    connect(customname_display, &CNameEditor::abortEdit, this, &SelectedChannel::handle_abortNameEdit);
    m_api->attach(m_nameObserver, channel);

    if (auto* rate = qobject_cast<CSimpleNotifier*>(m_api->createInternalNotifiers()))
        connect(rate, &CSimpleNotifier::valueChanged, this, &SelectedChannel::handle_sampleFreqChanged);

    // Every patch point that can carry the insert send, on every channel of its element.
    for (const char* address : kInsertOutWatched)
        helpAssign(popupMenu_2_3, address, SLOT(handle_InsertOutChange(int)));
    connect(popupMenu_2_3, qOverload<int, CPopup*>(&CPopup::selectionChanged), this,
            &SelectedChannel::handle_InsertOutSelect);
    handle_pairModeChanged();
    // A link joins two channels' settings: undo steps taken on one of them would split them.
    for (COnOffButton* link : {linkOnOffButton, linkOnOffButton_2})
        connect(link, &QAbstractButton::clicked, m_api, qOverload<>(&TMemAPIBasic::killUndo));
}

void SelectedChannel::helpAssign(QObject*, const char* address, const char* slot)
{
    if (!address || !m_api)
        return;
    const QString named = QString::fromLatin1(address);
    int channels = 0;
    {
        CSimpleNotifier probe;
        probe.setNamedAddress(named);
        const TAddressSegment& main = probe.segmentTable().entries[0];
        if (probe.segmentTable().size == 0 || main.group == 0)
            return;
        channels = m_api->channelCount(TMemAPIBasic::elementIndex(main.group, main.element));
    }
    for (int i = 0; i < channels; ++i) {
        const QString own = QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper() + named.mid(2);
        createNotifier(m_api, this, own, i, slot);
    }
}

// ---- following the channel

void SelectedChannel::handleChannelChange(int channel)
{
    // Nothing of the window is read before it is back on the GUI thread.
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &SelectedChannel::channelChangeCallback, channel);
        return;
    }
    if (channel == m_editedChannel || !m_api)
        return;
    const bool first = m_editedChannel < 0;
    m_assignTimer->stop();
    m_editedChannel = channel;
    if (first) {
        handleChannelAssignment();
        return;
    }
    closePopupLists();
    m_assignTimer->start(kAssignDelayMs);
}

void SelectedChannel::channelChangeCallback(QObject* window, int channel)
{
    if (auto* self = qobject_cast<SelectedChannel*>(window))
        self->handleChannelChange(channel);
}

void SelectedChannel::closePopupLists()
{
    // A list opened for the channel shown before must not apply a choice to the new one.
    for (CPopup* popup : findChildren<CPopup*>()) {
        if (CPopupItem* open = popup->popupItem())
            open->cancelClose();
    }
}

void SelectedChannel::handleChannelAssignment()
{
    if (m_editedChannel < 0 || !m_api)
        return;
    const int kind = channelKind(m_editedChannel);
    if (kind != kKindNone && kind != m_assignedKind) {
        m_assignedKind = kind;
        const TKindPanels& panels = kKindPanels[size_t(kind)];
        setGatePanelEnabled(panels.gate);
        setSmallFaderPanel(kind);
        setDelayControlsEnabled(panels.blankDelayGainMix);
        setPhaseControlsEnabled(panels.blankPhase);
        setInputPatchEnabled(panels.blankInputPatch);
        setSolo(panels.blankSolo);
        setPair(panels.blankPair);
        setFaderMuteQXEnabled(panels.outputGroups);
        setFaderScale(panels.tenDbScale);
        setLink(panels.blankLink);
        setRemote(panels.remote);
        fixSize(width(),
                panels.remote ? channel_select->height() + remoteChannel->height() : faderPanel->height());
        setCompPanelEnabled(true);
        setDelayBtnControlEnabled(false);
        setDelayRoundControlEnabled(false);
        setPairA_P(false);
        setInsertControlsEnabled(false);
        setDirect(false);
        directBlankGroup->setVisible(panels.directOut);
    }
    if (kind == kKindInput && m_gateTypeNotifier) {
        m_api->attach(m_gateTypeNotifier, m_editedChannel);
        handle_gateTypeChange(m_gateTypeNotifier->value());
    }
    if (kind >= kKindInput && kind <= kKindStereo && m_compTypeNotifier) {
        m_api->attach(m_compTypeNotifier, m_editedChannel);
        handle_compTypeChange(m_compTypeNotifier->value());
    }
    m_api->attach(this, m_editedChannel);
    handle_gateKeyInChange(0);
    handle_InsertOutChange(0);
    handle_soloStatusChanged();
    updateOrderPopup();
    if (kind == kKindInput)
        handle_auxSendObjChanged(m_editedChannel);
    updateLibraryButtons();
}

// ---- panels

void SelectedChannel::setGatePanelEnabled(bool on) { shield(kShieldGate, !on, gateBlankGroup, kPanelShieldColour); }

void SelectedChannel::setCompPanelEnabled(bool on) { shield(kShieldComp, !on, compBlankGroup, kPanelShieldColour); }

void SelectedChannel::setLink(bool blank) { shield(kShieldLink, blank, linkGroup, kPanelShieldColour); }

void SelectedChannel::setPair(bool blank) { shield(kShieldPair, blank, pairBlank, kPanelShieldColour); }

void SelectedChannel::setPairA_P(bool blank) { shield(kShieldPairA_P, blank, pairBlank01, kPanelShieldColour); }

void SelectedChannel::setInsertControlsEnabled(bool blank)
{
    shield(kShieldInsert, blank, insBlankGroup, kPanelShieldColour);
}

void SelectedChannel::setFaderMuteQXEnabled(bool outputGroups)
{
    faderMuteGroupQX->setVisible(outputGroups);
    inputGroupA_P->setVisible(!outputGroups);
}

void SelectedChannel::setDelayControlsEnabled(bool blank)
{
    shield(kShieldGainMix, blank, gainMixGroup, kPanelShieldColour);
}

void SelectedChannel::setPhaseControlsEnabled(bool blank)
{
    shield(kShieldPhase, blank, phaseBlankGroup, kPanelShieldColour);
}

void SelectedChannel::setInputPatchEnabled(bool blank)
{
    shield(kShieldInputPatch, blank, inputPatchBlank, kPanelShieldColour);
}

void SelectedChannel::setDelayBtnControlEnabled(bool blank)
{
    shield(kShieldDelayButton, blank, delayBlankGroup, kPanelShieldColour);
}

void SelectedChannel::setDelayRoundControlEnabled(bool blank)
{
    shield(kShieldDelayTime, blank, delayTimeGroup, kPanelShieldColour);
}

void SelectedChannel::setSmallFaderAux(bool blank)
{
    shield(kShieldFaderPanelSmall, blank, faderPanelSmall, kFaderShieldColour);
}

void SelectedChannel::setSolo(bool blank) { shield(kShieldSolo, blank, blankSoloGroup, kFaderShieldColour); }

void SelectedChannel::setDirect(bool blank) { shield(kShieldDirect, blank, directBlankGroup, kFaderShieldColour); }

void SelectedChannel::setAuto(bool blank) { shield(kShieldAuto, blank, autoBlankGroup, kFaderShieldColour); }

void SelectedChannel::setFaderPanelEnabled(bool on)
{
    QWidget*& stored = m_shields[kShieldFaderPanel];
    stored = disable(!on, *faderPanel, stored);
}

void SelectedChannel::setFaderScale(bool tenDb) { faderScaleState->setValue(tenDb ? 1 : 0); }

void SelectedChannel::setFaderPanelSize(bool large)
{
    const int full = frame18->width() + faderPanel->width();
    fixSize(large ? full : full - kAuxColumnWidth, height());
    updateTitle();
}

void SelectedChannel::setSmallFaderPanel(int kind)
{
    // Remote strips and unknown kinds leave the panel as it is.
    if (kind < kKindInput || kind > kKindStereo)
        return;
    setFaderPanelSize(kind == kKindInput);
    setSmallFaderAux(kind == kKindAUX);
    faderPanelSmall->setVisible(kind == kKindBus);
    faderPanelSmallMatrix->setVisible(kind == kKindMatrix || kind == kKindStereo);
}

void SelectedChannel::setRemote(bool on)
{
    remoteChannel->setVisible(on);
    if (on)
        fixSize(remoteChannel->width(), height());
}

// ---- solo and the ON switch

int SelectedChannel::soloValue(ChannelWindows::ESoloCell which) const
{
    CSimpleNotifier* notifier = m_soloNotifiers[size_t(which)];
    return notifier ? notifier->value() : 0;
}

void SelectedChannel::handle_soloStatusChanged()
{
    const int channel = onButton->base() + onButton->channel();
    const bool grey = ChannelWindows::onSwitchGreyed(
        channel < kFirstAUXStrip, [this](ChannelWindows::ESoloCell cell) { return soloValue(cell); });
    onButton->setVisible(!grey);
    onButton_Gray->setVisible(grey);
}

// ---- pair modes

void SelectedChannel::handle_pairModeChanged()
{
    // The key-in list follows the pairs' order as well.
    handle_gateKeyInChange(0);
    CSimpleNotifier* first = m_pairModeNotifiers[0];
    CSimpleNotifier* second = m_pairModeNotifiers[1];
    if (!first || !second)
        return;
    const int firstPaired = first->value() != 0 ? 1 : 0;
    const int secondPaired = second->value() != 0 ? 1 : 0;
    cPopup7->setTableId(kChannelListBase + firstPaired + 2 * secondPaired);
    if (HARDWARE->currentChannel() >= 0)
        cPopup7->setSelectText(HARDWARE->currentChannel());
}


// ---- names

void SelectedChannel::chName_bridge(bool bShortName, const QString& name)
{
    if (!bShortName)
        customname_display->setText(name);
}

void SelectedChannel::handle_fixNameEdit()
{
    ChannelWindows::acceptNameEdit(m_nameObserver, *customname_display, false, *this);
}

void SelectedChannel::handle_abortNameEdit()
{
    ChannelWindows::abortNameEdit(m_nameObserver, *customname_display, false, *this);
}

// ---- libraries

void SelectedChannel::updateLibraryButtons()
{
    const bool locked = HARDWARE->isLocked();
    const std::pair<QWidget*, QWidget*> buttons[] = {{gate_libraryButton, gate_libraryButtonDisable},
                                                     {eq_libraryButton, eq_libraryButtonDisable},
                                                     {comp_libraryButton, comp_libraryButtonDisable},
                                                     {cs_libraryButton, cs_libraryButtonDisable}};
    for (const auto& [button, twin] : buttons) {
        button->setVisible(!locked);
        twin->setVisible(locked);
    }
}

namespace {

void openLibraryPage(TMemAPIBasic* api, ELibraryKind kind)
{
    // The editor shell opens the Library window; nothing opens without one.
    if (IEditorShell* shell = api ? api->editorShell() : nullptr)
        shell->openLibraryPage(kind);
}

} // namespace

void SelectedChannel::doLibrary() { openLibraryPage(m_api, kLibraryChannel); }

void SelectedChannel::doGateLibrary() { openLibraryPage(m_api, kLibraryGate); }

void SelectedChannel::doCompLibrary() { openLibraryPage(m_api, kLibraryCompressor); }

void SelectedChannel::doEQLibrary() { openLibraryPage(m_api, kLibraryEqualizer); }

// ---- AUX sends

bool SelectedChannel::recordComplete(const SELCH_AUX_SEND_OBJ& send) const
{
    return send.levelDisplay && send.textDisplay && send.levelDial && send.fixedDial && send.preButton
        && send.sendOnButton;
}

void SelectedChannel::showFixedSend(SELCH_AUX_SEND_OBJ& send)
{
    send.levelDisplay->hide();
    send.textDisplay->setText(QStringLiteral("FIXED"));
    send.textDisplay->show();
    send.levelDial->hide();
    send.fixedDial->show();
    send.preButton->hide();
    send.sendOnButton->show();
}

void SelectedChannel::showVariableSend(SELCH_AUX_SEND_OBJ& send)
{
    send.textDisplay->hide();
    send.levelDisplay->show();
    send.fixedDial->hide();
    send.levelDial->show();
    send.sendOnButton->hide();
    send.preButton->show();
}

void SelectedChannel::handle_auxTypeChanged(int type, CSimpleNotifier* notifier)
{
    if (!notifier || !m_api)
        return;
    const int k = notifier->channel();
    if (k < 0 || k >= kAuxSendCount)
        return;
    SELCH_AUX_SEND_OBJ& send = m_auxSends[size_t(k)];
    if (k % 2 != 0) {
        changeAUXeven(&send, k, m_api->getValue(kAUXPair, kPairFlagParam, k), type);
        return;
    }
    if (!recordComplete(send))
        return;
    if (type != 0)
        showFixedSend(send);
    else
        showVariableSend(send);
}

void SelectedChannel::handle_auxPairChanged(int paired, CSimpleNotifier* notifier)
{
    if (!notifier || !m_api)
        return;
    const int k = notifier->channel();
    if (k < 0 || k >= kAuxSendCount)
        return;
    changeAUXeven(&m_auxSends[size_t(k)], k, paired, m_api->getValue(kAUXType, kAuxTypeParam, k));
}

void SelectedChannel::changeAUXeven(SELCH_AUX_SEND_OBJ* send, int, int paired, int type)
{
    if (!send || !recordComplete(*send) || !send->panDial || !send->panLabel || !send->pairBar)
        return;
    if (paired != 0) {
        send->pairBar->setCurrentImage(kPairBarPaired);
        send->pairBar->show();
        send->fixedDial->hide();
        send->levelDial->hide();
        send->panDial->show();
        send->panDial->updateValueDisplay(false);
        send->textDisplay->show();
        send->preButton->hide();
        send->sendOnButton->setVisible(type != 0);
        send->panLabel->setVisible(type == 0);
        return;
    }
    send->pairBar->setCurrentImage(kPairBarSingle);
    send->pairBar->show();
    send->panDial->hide();
    send->levelDial->show();
    send->levelDial->updateValueDisplay(false);
    send->panLabel->hide();
    if (type != 0)
        showFixedSend(*send);
    else
        showVariableSend(*send);
}

void SelectedChannel::handle_auxSendObjChanged(int)
{
    if (!m_api)
        return;
    for (CProxyNotifier* pair : m_auxPairNotifiers) {
        if (pair)
            handle_auxPairChanged(pair->value(), pair);
    }
    for (int k = 0; k < kAuxSendCount; ++k)
        handle_auxTypeChanged(m_api->getValue(kAUXType, kAuxTypeParam, k), m_auxTypeNotifiers[size_t(k)]);
}
