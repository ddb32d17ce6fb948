/*
 * Ties one strip of a mixer layer window to the console channel that its layer and position
 * select. Layer, pair-mode and remote-setup changes go through layerChanged, which posts an event;
 * doLayerChanged then works out m_channel, from which names, addresses, visibility and solo state
 * follow. postInitialize has to come first, because layer changes are ignored without the memory
 * API. Separately, setStripType registers the rows, and a mask of collapsed sections drives
 * updateLayers, which stacks the rows and sizes the window around them.
 */
#include "windows/channel/ChannelStrip.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TNameObserver.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "platform/host/TMarshallEvent.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CAux.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/CMeter.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CTextSlider.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "windows/channel/ChannelPatchPopups.h"
#include "windows/channel/ChannelStripRow.h"
#include "windows/channel/ChannelStripTable.h"
#include "windows/channel/ChannelWindowSupport.h"

#include <QAbstractScrollArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

using namespace ChannelStripData;

namespace {

// kScenePairMode: one pair-mode value per 32 inputs (channel 0: inputs 1-32, 1: 33-48).
constexpr int kPairModeParam = 0;
constexpr int kInputsPerPairBlock = 32;
constexpr int kSurroundModeParam = 0;
constexpr int kUserAssignBankParam = 0;
// kUserAssignableLayer: parameter p is the channel assigned to strip p + 1 of a bank.
constexpr int kAssignedChannelParam = 0;
// The short name and the long name of a channel, one character per parameter.
constexpr int kNameFirstParam = NameParam::kShortFirst;
constexpr int kNameLastParam = NameParam::kNameLength - 1;
// The user-assignable layer's channel codes.
struct TAssignRange
{
    int first;
    int last;
    int offset; // console channel = code - offset
};
constexpr TAssignRange kAssignRanges[] = {
    {1, 48, 1},     // inputs 1-48
    {97, 104, 41},  // buses 1-8
    {105, 112, 57}, // AUX 1-8
    {125, 136, 27}, // fader-group masters
};
// The last of the mixer layer window's layers (the second remote layer).
using KeySelectParam::kFirstRemoteLayer;
constexpr int kLastRemoteLayer = kFirstRemoteLayer + 1;
// The row image list of the AUX rows and the sections "AuxTxt" stands for.
constexpr int kAuxSectionsTypeZero = 3;
constexpr int kAuxSectionsOther = 2;
constexpr int kWindowFrame = ChannelStrip::kLayerWindowFrame;

// Two upper-case hex digits, the prefix of an address built at run time: 10 gives "0A", 26 gives
// "1A".
QString twoHex(int value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); }

QString labelText(TMemAPIBasic& api, int list, int index)
{
    QString text;
    api.valueToText(index, list, text, nullptr, index, 0);
    return text;
}

} // namespace

ChannelStrip::~ChannelStrip()
{
    deleteRemoteWatchers();
    m_rows.clear();
    m_sections.clear();
    m_sectionBits.clear();
}

// The number shown for an input, the inverse of the pairing in channelForPosition. Paired, channel
// 2 is shown as 2 and channel 1 as 0 + 16 + 1 = 17, so the left members count 1-16 and the right
// ones 17-32. In the third layer channel 33 gives 32 + 0 + 8 + 1 = 41.
int ChannelStrip::inputLabelNumber(int channel, bool paired)
{
    if (!paired)
        return channel + 1;
    const bool odd = channel % 2 != 0;
    if (channel < kInputsPerPairBlock)
        return channel / 2 + (odd ? kStripsPerLayer : 0) + 1;
    // The third input layer pairs within its own 16 inputs (see channelForPosition).
    const int inBlock = channel - kInputsPerPairBlock;
    return kInputsPerPairBlock + inBlock / 2 + (odd ? kStripsPerLayer / 2 : 0) + 1;
}

// Turns a place on a layer into a channel; every caller-visible binding of the strip follows from
// the result. Only input strips are rearranged by pairing, and remote strips may be redirected to
// an assigned channel.
int ChannelStrip::channelForPosition(int layer, int position, bool paired)
{
    int kind = kStripNone;
    const int s = TMemAPIBasic::stripFromLayerPosition(layer, position, &kind, nullptr);
    switch (kind) {
    case kStripInput:
        if (!paired)
            return s;
        // Two layers of 16 strips show 32 paired inputs: the left members on the first, the
        // right ones on the second. The third layer has only 16 inputs, which it pairs the same
        // way within itself, so no strip of an input layer ever reaches the AUX channels.
        if (s < kStripsPerLayer)
            return 2 * s;
        // Strips 16-31 take the odd channels: 16 gives 32 - 31 = 1 and 31 gives 62 - 31 = 31.
        if (s < kInputsPerPairBlock)
            return 2 * s - (kInputsPerPairBlock - 1);
        // Strips 32-39 take the even channels of the third layer: 32 gives 32 and 39 gives 78 - 32
        // = 46.
        if (s < kInputsPerPairBlock + kStripsPerLayer / 2)
            return 2 * s - kInputsPerPairBlock;
        // Strips 40-47 take its odd channels: 40 gives 80 - 47 = 33 and 47 gives 94 - 47 = 47.
        return 2 * s - (kInputsPerPairBlock + kStripsPerLayer - 1);
    case kStripRemote: return remoteChannel(layer, position, s);
    default: return s;
    }
}

// Follows a user-assignable remote strip to the channel assigned to it, through two lookups: the
// remote layer gives a bank, and the bank and the position give a code. With any other remote
// target the strip stands for itself.
int ChannelStrip::remoteChannel(int layer, int position, int strip)
{
    if (!m_api)
        return strip;
    const int r = layer - kFirstRemoteLayer;
    if (m_api->getValue(kSetupRemote, SetupRemoteParam::kSetupRemoteTarget, r) != kRemoteTargetUserAssignable)
        return strip;
    const int bank = m_api->getValue(kSetupUserAssignLayer, kUserAssignBankParam, r);
    const int code = m_api->getValue(kUserAssignableLayer, kAssignedChannelParam + position, bank);
    // Both ends of a range belong to it: code 97 gives 97 - 41 = 56 and code 105 gives 105 - 57 =
    // 48. A code in none of the ranges, such as 0, leaves the remote strip unredirected.
    for (const TAssignRange& range : kAssignRanges) {
        if (code >= range.first && code <= range.last)
            return code - range.offset;
    }
    return strip;
}

// Connects the strip to the memory API and sets up its popups. The pair-mode, solo and surround
// notifiers made here serve the strip on whatever layer it shows later; the popup settings are
// applied even when api is null.
void ChannelStrip::postInitialize(TMemAPIBasic* api)
{
    m_api = api;
    m_paired = false;
    chIndex_display->installEventFilter(this);
    chName_display->setFocusPolicy(Qt::ClickFocus);
    if (m_api) {
        // The memory API watches the strip (its channel context menu).
        installEventFilter(m_api);
        m_paired = m_api->getValue(kScenePairMode, kPairModeParam, 0) != 0;
        // Both pair blocks are watched, whichever layer is shown; doLayerChanged picks the block
        // that counts for the layer.
        for (const char* address : {"00kScenePairMode/kPairMode", "01kScenePairMode/kPairMode"}) {
            CSimpleNotifier* pairMode = createNotifier(m_api, this, QString::fromLatin1(address), -1, nullptr);
            connect(pairMode, &CSimpleNotifier::valueChanged, this, &ChannelStrip::pairModeChanged);
        }
        if (auto* rate = qobject_cast<CSimpleNotifier*>(m_api->createInternalNotifiers()))
            connect(rate, &CSimpleNotifier::valueChanged, this, &ChannelStrip::handle_sampleFreqChanged);
        struct TWatched
        {
            ENotifier which;
            const char* address;
        };
        const TWatched watched[] = {
            {kSoloTotalOn, "FEkSetupSoloChOn/kSoloChTotalOn"},
            {kSoloSafe, "FEkSetupSoloChOn/kSoloChSafe"},
            {kDspOn, kDspOnAddress},
            {kSoloStatus, "00kSetupSolo/kSoloStatus"},
            {kSoloInOut, "00kBackupSolo/kSoloInOutGlobal"},
            {kSurroundMode, "00kSceneSurroundMode/kSurroundMode"},
        };
        for (const TWatched& w : watched) {
            // A repeated initialization replaces the notifier in its slot, so the old one does not
            // go on signalling beside it.
            delete m_notifiers[w.which];
            CSimpleNotifier* notifier = createNotifier(m_api, this, QString::fromLatin1(w.address), -1, nullptr);
            m_notifiers[w.which] = notifier;
            if (w.which == kSurroundMode)
                connect(notifier, &CSimpleNotifier::valueChanged, this, &ChannelStrip::handle_surroundModeChanged);
            else
                connect(notifier, &CSimpleNotifier::valueChanged, this, &ChannelStrip::handle_soloStatusChanged);
        }
    }
    sourcePopup->setTableId(kDisplayInputPatch);
    sourcePopup_2->setLabels(ChannelPatchPopups::directOutLabels());
    sourcePopup->setColumnsCount(10);
    sourcePopup_2->setColumnsCount(7);
    select->setNamedAddress(QString::fromLatin1(kSelectAddress));
    sourcePopup->popupKind = kInputPatchPopupKind;
    sourcePopup_2->popupKind = kDirectOutPopupKind;
}

// ---- layers

void ChannelStrip::layerChanged(int layer)
{
    if (!m_api || layer == m_layer)
        return;
    // The new layer is stored at once but applied later. Further changes before delivery just
    // overwrite m_layer, so going from 0 to 1 to 2 posts one event, which binds layer 2. The delay
    // also lets a remote watcher start a change from its own signal, although the change may
    // delete that watcher.
    m_layer = layer;
    for (CPopup* popup : {sourcePopup, sourcePopup_2}) {
        if (CPopupItem* open = popup->popupItem())
            open->cancelClose();
    }
    if (m_pendingLayerEvents == 0) {
        m_pendingLayerEvents = 1;
        // The strip is the event's guarded target: a strip closed before delivery is skipped.
        TMarshallEvent::post(this, &ChannelStrip::layerEventCallback);
    }
}

void ChannelStrip::layerEventCallback(QObject* strip)
{
    if (auto* self = qobject_cast<ChannelStrip*>(strip))
        self->doLayerChanged();
}

// Forces the strip to bind again on the layer it already shows. layerChanged drops an unchanged
// layer, so m_layer is first set to kForcedLayer to make the comparison differ. The remote
// watchers use this too; the argument is ignored.
void ChannelStrip::pairModeChanged(int)
{
    const int layer = m_layer;
    m_layer = kForcedLayer;
    layerChanged(layer);
}

// Binds the strip to its channel once the posted event arrives. The steps build on each other: the
// pair mode decides the channel, the channel decides names and addresses, and the remote target
// kept by the watchers decides what a remote strip shows.
void ChannelStrip::doLayerChanged()
{
    // Lowered before the API test, so that the next layer change can post again even if this pass
    // does nothing.
    if (m_pendingLayerEvents > 0)
        --m_pendingLayerEvents;
    if (!m_api)
        return;
    const int layer = m_layer;
    // Layers 0 and 1 read block 0 (0 / 32 and 16 / 32), layer 2 reads block 1 (32 / 32). A layer
    // outside 0 to kMasterLayer counts as unpaired and reads nothing.
    m_paired = layer >= 0 && layer <= kMasterLayer
        && m_api->getValue(kScenePairMode, kPairModeParam, layer * kStripsPerLayer / kInputsPerPairBlock) != 0;
    m_channel = channelForPosition(layer, m_position, m_paired);
    // Comes before setChNames and setShowHide, which read the kept remote target: leaving the
    // remote layers drops the watchers, and the target then reads as -1.
    updateRemoteWatchers(layer);
    setChNames();
    m_api->attach(this, TMemAPIBasic::stripChannelId(m_channel));
    setShowHide();
    setSurroundShown(isSurroundShown());
    handle_soloStatusChanged();
}

void ChannelStrip::deleteRemoteWatchers()
{
    if (!m_watchers)
        return;
    // The notifiers are children of the strip. Deleting a QObject takes it off its parent's list,
    // so the strip's own destruction does not delete it a second time.
    for (CSimpleNotifier* notifier : m_watchers->notifiers)
        delete notifier;
    m_watchers.reset();
}

// Creates the four watchers of a remote layer or moves existing ones to new addresses; on any
// other layer it removes them. The notifiers, handlers and addresses are matched by index and must
// keep the order of EWatcher.
void ChannelStrip::updateRemoteWatchers(int layer)
{
    if (layer < kFirstRemoteLayer || layer > kLastRemoteLayer) {
        deleteRemoteWatchers();
        return;
    }
    const int r = layer - kFirstRemoteLayer;
    if (!m_watchers)
        m_watchers = std::make_unique<RemoteWatchers>();
    // The bank is part of the third address, so a new bank means new addresses.
    // handle_SetupUserAssignLayer brings that about by having the whole layer bound again while
    // the user-assignable target is set.
    const int bank = m_api->getValue(kSetupUserAssignLayer, kUserAssignBankParam, r);
    using Slot = void (ChannelStrip::*)(int);
    const std::array<Slot, kWatcherCount> handlers = {
        &ChannelStrip::handle_setupRemote, &ChannelStrip::handle_SetupUserAssignLayer,
        &ChannelStrip::handle_UserAssignableLayer, &ChannelStrip::handle_SetupUserDefineLayer};
    const std::array<QString, kWatcherCount> addresses = {
        QStringLiteral("%1kSetupRemote/kSetupRemoteTarget").arg(twoHex(r)),
        QStringLiteral("%1kSetupUserAssignLayer/kSetupUserAssignBank").arg(twoHex(r)),
        QStringLiteral("%1kUserAssignableLayer/kAssignedChannel%2").arg(twoHex(bank)).arg(m_position + 1),
        QStringLiteral("%1kSetupRemote/kSetupRemoteBank").arg(twoHex(r)),
    };
    for (int i = 0; i < kWatcherCount; ++i) {
        CSimpleNotifier*& notifier = m_watchers->notifiers[size_t(i)];
        if (!notifier) {
            notifier = new CSimpleNotifier(this);
            connect(notifier, &CSimpleNotifier::valueChanged, this, handlers[size_t(i)]);
        } else {
            // A reused notifier leaves its old address before it gets the next one. It keeps its
            // connection, so connecting again would call the handler twice.
            notifier->unregisterObserver();
        }
        notifier->setNamedAddress(addresses[size_t(i)]);
    }
}

// Records a watcher's value and tells whether it is news. Binding a layer sets the watcher
// addresses again, and a value reported once more by that stops here instead of starting the next
// binding, and so on without end.
bool ChannelStrip::takeWatcherValue(EWatcher watcher, int value)
{
    if (!m_watchers || m_watchers->last[size_t(watcher)] == value)
        return false;
    m_watchers->last[size_t(watcher)] = value;
    return true;
}

// Reads the target from its notifier instead of relying on the kept value, since another watcher
// may report first. It needs m_watchers; the handlers call it after takeWatcherValue returned
// true, which proves that they exist.
int ChannelStrip::refreshedRemoteTarget()
{
    CSimpleNotifier* target = m_watchers->notifiers[kWatchTarget];
    m_watchers->last[kWatchTarget] = target ? target->value() : -1;
    return m_watchers->last[kWatchTarget];
}

int ChannelStrip::keptRemoteTarget() const { return m_watchers ? m_watchers->last[kWatchTarget] : -1; }

void ChannelStrip::handle_setupRemote(int value)
{
    if (takeWatcherValue(kWatchTarget, value))
        pairModeChanged(value);
}

void ChannelStrip::handle_SetupUserAssignLayer(int value)
{
    if (takeWatcherValue(kWatchAssignBank, value) && refreshedRemoteTarget() == kRemoteTargetUserAssignable)
        pairModeChanged(value);
}

void ChannelStrip::handle_UserAssignableLayer(int value)
{
    if (takeWatcherValue(kWatchAssigned, value) && refreshedRemoteTarget() == kRemoteTargetUserAssignable)
        pairModeChanged(value);
}

void ChannelStrip::handle_SetupUserDefineLayer(int value)
{
    // The bank selects the names of user-defined strips, so under any other target a change is
    // recorded without binding the strip again.
    if (takeWatcherValue(kWatchDefineBank, value) && refreshedRemoteTarget() == kRemoteTargetUserDefined)
        pairModeChanged(value);
}

// ---- names and visibility

int ChannelStrip::rowImageIndex() const
{
    switch (TMemAPIBasic::stripKind(m_channel, nullptr)) {
    case kStripInput: return kRowImageInput;
    case kStripAUX: return kRowImageAUX;
    case kStripBus: return kRowImageBus;
    case kStripStereo: return kRowImageStereo;
    case kStripRemote: return kRowImageRemote;
    case kStripFaderGroupMaster: return kRowImageMaster;
    default: return kRowImageInput;
    }
}

void ChannelStrip::bindClassAddresses(const QString& soloAddress, const QString& autoStatus, const QString& onAddress,
                                      const QString& faderAddress)
{
    solo->setNamedAddress(soloAddress);
    w_auto->setNamedAddress(autoStatus);
    on->setNamedAddress(onAddress);
    fader->setNamedAddress(faderAddress);
}

void ChannelStrip::replaceNameObserver(const QString& address)
{
    // The old observer goes first, so that a name change of the previous channel can no longer
    // reach the field.
    delete m_nameObserver;
    m_nameObserver = new TNameObserver(this, address, kNameFirstParam, kNameLastParam);
    connect(m_nameObserver, &TNameObserver::nameChange, this, &ChannelStrip::chName_bridge);
}

void ChannelStrip::setNameField(const QString& text, bool editable)
{
    chName_display->setText(text);
    chName_display->setReadOnly(!editable);
}

// Rebinds the strip's labels, name field and main controls to m_channel. There are three cases:
// console channels use the addresses relative to the attached channel, fader-group masters use
// numbered addresses, and remote strips depend on the kept target.
void ChannelStrip::setChNames()
{
    if (!m_api)
        return;
    if (m_layer < 0)
        m_layer = 0;
    const int image = rowImageIndex();
    for (int row : {kRowFader, kRowAuxTxt, kRowAux1to4, kRowAux5to8, kRowChId, kRowSource, kRowPhase, kRowInsert,
                    kRowRouting, kRowComp, kRowGate, kRowEQ, kRowDelay})
        m_rowWidgets[size_t(row)]->setValue(image);

    // What was typed for the channel shown so far is no name of the new one: a Return or a focus
    // change still queued behind this binding must write nothing (setting the text clears the
    // modified mark). The new channel's name comes with its observer's first rebuild.
    chName_display->setText(QString());

    QString label;
    if (m_channel < kFirstRemoteStrip) {
        bindClassAddresses(QString::fromLatin1(kSoloAddress), QString::fromLatin1(kAutoAddress),
                           QString::fromLatin1(kOnAddress), QString::fromLatin1(kFaderAddress));
        label = m_channel < kFirstAUXStrip ? QString::number(inputLabelNumber(m_channel, m_paired))
                                           : labelText(*m_api, kDisplayChannelLabel, m_channel);
        chName_display->setReadOnly(false);
        replaceNameObserver(QString::fromLatin1(kShortNameAddress));
    } else {
        delete m_nameObserver;
        // Cleared because the name-edit handlers pass this pointer on and replaceNameObserver
        // deletes it; masters and most remote targets have no observer.
        m_nameObserver = nullptr;
        if (m_channel >= kFirstMasterStrip) {
            const int n = m_channel - kFirstMasterStrip;
            const bool input = m_channel < kFirstOutputMasterStrip;
            // Two numbers are in use: n runs through input and output masters together and picks
            // the label and name, while k starts again at 0 for the output masters and goes into
            // their addresses.
            const int k = input ? n : m_channel - kFirstOutputMasterStrip;
            const auto& addresses = input ? kInputMasterAddresses : kOutputMasterAddresses;
            bindClassAddresses(QString::fromLatin1(addresses[0]).arg(k), QString::fromLatin1(addresses[1]).arg(k),
                               QString::fromLatin1(addresses[2]).arg(k), QString::fromLatin1(addresses[3]).arg(k));
            label = labelText(*m_api, kDisplayMasterLabel, n);
            setNameField(labelText(*m_api, kDisplayMasterName, n), false);
        } else {
            solo->setNamedAddress(QString());
            w_auto->setNamedAddress(QString());
            label = labelText(*m_api, kDisplayChannelLabel, m_channel);
            const int target = keptRemoteTarget();
            if (target == kRemoteTargetUserDefined) {
                on->setNamedAddress(QString::fromLatin1(kOnAddress));
                fader->setNamedAddress(QString::fromLatin1(kFaderAddress));
                const int bank =
                    m_api->getValue(kSetupRemote, SetupRemoteParam::kSetupRemoteBank, m_layer - kFirstRemoteLayer);
                // The remainder gives the strip's place within its layer on either remote layer.
                // Bank 2 and the fifth strip give 2 * 16 + 4 = 36, which becomes the prefix "24"
                // in the address.
                const int nameChannel = bank * kStripsPerLayer + (m_channel - kFirstRemoteStrip) % kStripsPerLayer;
                chName_display->setReadOnly(false);
                replaceNameObserver(
                    QStringLiteral("%1kSetupRemoteUDFBCName/kRemoteCNameShort1").arg(twoHex(nameChannel)));
            } else if (target >= 2 && target <= 6 && target != kRemoteTargetUserAssignable) {
                // The on switch and the fader get no address for these targets;
                // handle_soloStatusChanged and setShowHide hide them.
                setNameField(QStringLiteral("DAW"), false);
            } else {
                setNameField(QString(), false);
            }
        }
    }
    chIndex_display->setText(label);
    trimPopupLabels();
}

void ChannelStrip::trimPopupLabels()
{
    ChannelPatchPopups::trimInputPatch(*sourcePopup);
    ChannelPatchPopups::trimDirectOut(*sourcePopup_2);
}

void ChannelStrip::setShowHide()
{
    display_common->setVisible(m_channel >= 0 && m_channel < kFirstAUXStrip);
    // Everything is shown first and then hidden by channel class, so nothing stays hidden from the
    // channel shown before. The on switch is left to handle_soloStatusChanged and the pan and
    // surround controls to setSurroundShown.
    QWidget* const controls[] = {solo, select, fader, meter, w_auto, fader_display};
    for (QWidget* w : controls)
        w->show();
    if (m_channel >= kFirstRemoteStrip)
        meter->hide();
    if (m_channel >= kFirstMasterStrip)
        select->hide();
    if (m_channel >= kFirstRemoteStrip && m_channel < kFirstMasterStrip) {
        solo->hide();
        w_auto->hide();
        // A user-defined remote strip keeps its select key and fader; under the other targets
        // these go as well.
        if (keptRemoteTarget() != kRemoteTargetUserDefined) {
            select->hide();
            fader->hide();
            fader_display->hide();
        }
    }
}

void ChannelStrip::chName_bridge(bool bShortName, const QString& name)
{
    // The observer reports both names of the channel, and the field has room for the short one's
    // role alone, so long-name reports are dropped.
    if (bShortName)
        chName_display->setText(name);
}

void ChannelStrip::handle_fixNameEdit() { ChannelWindows::acceptNameEdit(m_nameObserver, *chName_display, true, *this); }

void ChannelStrip::handle_abortNameEdit() { ChannelWindows::abortNameEdit(m_nameObserver, *chName_display, true, *this); }

// ---- solo, surround, sampling rate

int ChannelStrip::notifierValue(ENotifier which) const
{
    CSimpleNotifier* notifier = m_notifiers[size_t(which)];
    // An address with no segment for the channel's class gives no value.
    if (!notifier || !notifier->isAttached() || !notifier->isResolved())
        return -1;
    return notifier->value();
}

void ChannelStrip::handle_soloStatusChanged()
{
    bool gray = false;
    bool shown = true;
    if (m_channel >= kFirstRemoteStrip && m_channel < kFirstMasterStrip) {
        shown = keptRemoteTarget() == kRemoteTargetUserDefined;
    } else {
        gray = ChannelWindows::onSwitchGreyed(m_channel >= 0 && m_channel < kFirstAUXStrip,
                                              [this](ChannelWindows::ESoloCell cell) {
                                                  // The cell is converted by number, so ESoloCell and
                                                  // ENotifier have to number the solo cells alike.
                                                  return notifierValue(ENotifier(int(cell)));
                                              });
    }
    onGray->setVisible(shown && gray);
    on->setVisible(shown && !gray);
}

// Connects or disconnects the value text of the pan dial or the LFE control to the shared display.
// It disconnects first in either case, so repeated linking leaves one connection and the display
// is set once per change.
void ChannelStrip::linkValueText(QObject* source, bool linked)
{
    if (source == pan) {
        disconnect(pan, &CDial::textualValueChange, display_common, &CLabelDisplay::setText);
        if (linked)
            connect(pan, &CDial::textualValueChange, display_common, &CLabelDisplay::setText);
    } else {
        disconnect(layer_surroundLFE, &CAux::textualValueChange, display_common, &CLabelDisplay::setText);
        if (linked)
            connect(layer_surroundLFE, &CAux::textualValueChange, display_common, &CLabelDisplay::setText);
    }
}

// Switches between the pan dial and the surround controls, which share display_common; the one
// that is hidden is unlinked, so that it cannot overwrite the other's text.
void ChannelStrip::setSurroundShown(bool shown)
{
    m_surroundShown = shown;
    // The wanted state is stored even for channels from the first AUX strip on, but these show
    // neither control.
    if (m_channel >= kFirstAUXStrip) {
        pan->hide();
        surroundFrame->hide();
        return;
    }
    if (shown) {
        linkValueText(layer_surroundLFE, true);
        surroundFrame->show();
        const bool lfe = m_api && m_api->getValue(kSceneSurroundMode, kSurroundModeParam, 0) > SurroundMode::k31;
        layer_surroundLFE->setVisible(lfe);
        pan->hide();
        linkValueText(pan, false);
    } else {
        linkValueText(pan, true);
        pan->show();
        // Called after linking, so that a text sent by this refresh reaches the display.
        pan->updateValueDisplay(false);
        surroundFrame->hide();
        linkValueText(layer_surroundLFE, false);
    }
}

void ChannelStrip::handle_surroundModeChanged() { setSurroundShown(isSurroundShown()); }

void ChannelStrip::handle_sampleFreqChanged(int) { delayTextSlider->reloadMemoryAPIValues(); }

// ---- Selected Channel window

void ChannelStrip::openSelectedChannel(int channel)
{
    // The test concerns the strip's own channel, not the argument: remote strips and masters open
    // nothing.
    if (m_api && m_channel >= 0 && m_channel < kFirstRemoteStrip)
        // The editor shell opens the window; nothing opens without one.
        if (IEditorShell* shell = m_api->editorShell())
            shell->openSelectedChannelAt(channel);
}

bool ChannelStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == chIndex_display && event->type() == QEvent::MouseButtonDblClick)
        openSelectedChannel(m_channel);
    // The event is not consumed, so the label still gets its double-click.
    return false;
}

void ChannelStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The label passes its double-click on to the strip; the event filter has answered it.
    const bool onLabel = childAt(event->position().toPoint()) == chIndex_display;
    if (!onLabel && m_channel >= 0 && m_channel < kFirstRemoteStrip)
        openSelectedChannel(fader->base() + fader->channel());
    QWidget::mouseDoubleClickEvent(event);
}

// ---- rows

void ChannelStrip::setStripType(int type)
{
    m_stripType = type;
    for (int row = kRowHiLight; row <= kRowAux5to8; ++row)
        setUILayer(m_rowWidgets[size_t(row)], kRows[size_t(row)].kind == ERowKind::kCollapsible);
    // Other types have no third AUX section: the row is hidden and stays out of the lists, so
    // updateLayers neither places nor shows it.
    if (type == 0)
        setUILayer(m_rowWidgets[kRowAux9to12], true);
    else
        m_rowWidgets[kRowAux9to12]->hide();
    setUILayer(m_rowWidgets[kRowFader], false);
}

void ChannelStrip::setUILayer(QWidget* row, bool collapsible)
{
    if (!row)
        return;
    m_rows.push_back(row);
    if (collapsible) {
        // Section 0 gets bit 1 and section 3 gets bit 8. The remainder keeps the shift below the
        // width of the mask, so a 33rd section would share its bit with the first.
        m_sectionBits.push_back(1u << (m_sections.size() % 32));
        m_sections.push_back(row);
    }
}

const char* ChannelStrip::sectionName(int i) const
{
    if (i < 0 || i >= sectionCount())
        return nullptr;
    for (const TRow& row : kRows) {
        if (m_sections[size_t(i)]->objectName() == QLatin1String(row.name))
            return row.name;
    }
    return nullptr;
}

bool ChannelStrip::isCollapsed(int i) const
{
    if (i < 0 || i >= sectionCount())
        return false;
    return (m_stateMask & m_sectionBits[size_t(i)]) != 0;
}

// Changes the mask without touching the layout, so several sections can be changed before one
// updateLayers call; collapseLayer does both steps.
void ChannelStrip::Hide(int section, bool collapsed)
{
    if (section < 0 || section >= sectionCount())
        return;
    const unsigned int bit = m_sectionBits[size_t(section)];
    m_stateMask = collapsed ? m_stateMask | bit : m_stateMask & ~bit;
}

void ChannelStrip::collapseLayer(int section, bool collapsed)
{
    Hide(section, collapsed);
    updateLayers();
}

// Takes over the state of all sections at once: mask 5 collapses sections 0 and 2 and opens the
// rest. An unchanged mask skips the layout.
void ChannelStrip::setState(unsigned int mask)
{
    if (mask == m_stateMask)
        return;
    m_stateMask = mask;
    updateLayers();
}

// Stacks the visible rows, fits the window to their height and sets the visibility last. With rows
// 20, 30 and 40 high and the middle one collapsed, the others go to 0 and 20 and the total is 60.
void ChannelStrip::updateLayers()
{
    const int auxSections = m_stripType == 0 ? kAuxSectionsTypeZero : kAuxSectionsOther;
    auto sectionIndex = [this](QWidget* row) {
        for (size_t i = 0; i < m_sections.size(); ++i) {
            if (m_sections[i] == row)
                return int(i);
        }
        return -1;
    };
    int y = 0;
    for (QWidget* row : m_rows) {
        const int section = sectionIndex(row);
        if (section >= 0) {
            if (isCollapsed(section))
                continue;
        } else if (row == m_rowWidgets[kRowAuxTxt]) {
            // The AUX sections are the last ones registered, hence the count from the end. With
            // fewer sections than expected the result starts as false, which also keeps the index
            // from going below 0.
            bool allCollapsed = sectionCount() >= auxSections;
            for (int i = sectionCount() - auxSections; allCollapsed && i < sectionCount(); ++i)
                allCollapsed = isCollapsed(i);
            m_auxTextHidden = allCollapsed;
            if (allCollapsed)
                continue;
        }
        row->move(0, y);
        y += row->height();
    }

    QAbstractScrollArea* window = nullptr;
    for (QWidget* w = parentWidget(); w && !window; w = w->parentWidget())
        window = qobject_cast<QAbstractScrollArea*>(w);
    // The maximum height doubles as a mark that the window already fits: the first strip to be
    // laid out sets it, and strips of the same height after it skip the resizing.
    if (window && window->maximumHeight() != y + kWindowFrame) {
        if (!m_groupWidget) {
            for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
                if (w->objectName() == QLatin1String(kGroupObjectName)) {
                    m_groupWidget = w;
                    break;
                }
            }
        }
        if (m_groupWidget) {
            const int w = kStripsPerLayer * wholeStrip->width();
            m_groupWidget->setFixedSize(w, y);
            // Whole, the window is no larger than its strips; the layer window widens it by its
            // scroll bar while it is cut below.
            window->setMaximumSize(w + kWindowFrame, y + kWindowFrame);
            // Follows the new maximum because resize() is limited by it: growing from 500 to 600
            // would otherwise stop at 500.
            window->resize(w + kWindowFrame, y + kWindowFrame);
            if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
                frame->adjustSize();
        }
    }

    for (size_t i = 0; i < m_sections.size(); ++i)
        m_sections[i]->setVisible(!isCollapsed(int(i)));
    m_rowWidgets[kRowAuxTxt]->setVisible(!m_auxTextHidden);
}
