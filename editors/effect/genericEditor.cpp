// The generic effect editor's unit tracking and rebuild, its title and name editing, the library
// key, the freeze progress, tap tempo, the effect trigger messages and the equaliser's flat.

#include "editors/effect/genericEditor.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/api/binding/TNameObserver.h"
#include "memory/api/cells/IEditorShell.h"
#include "memory/api/cells/TMemAPI.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/link/TMIDIProxyInOut.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/LibraryKind.h"
#include "memory/wire/SysexMessage.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/CRadioButton.h"
#include "widgets/controls/CSurround.h"
#include "widgets/controls/CToggleControl.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <iterator>

using namespace EffectParam;
using namespace BackupEffectParam;

namespace {

// Only the low byte selects the type: a stored 0x141 reads as 0x41, type 65.
constexpr int kEffectTypeMask = 0xFF;
// Any other value of kEffectUtility makes the editor treat the effect as gone.
constexpr int kEffectInUse = 1;
// The title fills parameters 0-15: as many characters as the name field takes.
constexpr int kTitleLastParam = kEffectTitle1 + 15;
// The equaliser add-on, whose flat key the form carries.
constexpr int kEqualiserType = 56;
// Its bands' parameters: the low and high band's type and switch, the six gains.
constexpr int kLowBandType = 16;
constexpr int kLowBandSwitch = 19;
// The high band repeats the low band's order 20 parameters further on: type at +0, gain at +2,
// switch at +3, so 16, 18, 19 become 36, 38, 39.
constexpr int kHighBandType = 36;
constexpr int kHighBandSwitch = 39;
constexpr int kBandGains[] = {18, 22, 26, 30, 34, 38};
// A shelving type (below 2) has no switch of its own: flat turns the band off.
constexpr int kFirstPeakingType = 2;
// The dial groups whose dials show the eight cells flat changes, in the undo record's order.
constexpr int kFlatDialGroups[] = {3, 7, 11, 15, 19, 23, 20, 24};

const char* const kTitleAddress = "FEkEffect/kEffectTitle1";

// The effect-loaded event, carrying how many rebuilds the editor had run when it was posted.
class TEffectLoadedEvent : public QEvent
{
public:
    // The count is taken by the posting thread and never changes afterwards; event() compares it
    // with the count at delivery.
    explicit TEffectLoadedEvent(int rebuildsAtPost)
        : QEvent(QEvent::Type(genericEditor::kEffectLoadedEvent)),
          rebuildsAtPost(rebuildsAtPost)
    {
    }
    const int rebuildsAtPost;
};

} // namespace

// ---- state

void genericEditor::init()
{
    QPalette palette = effectNameEdit->palette();
    QPalette edited = palette;
    // The disabled colour group keeps the form's colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        edited.setColor(group, QPalette::Window, QColor(57, 62, 76));
        edited.setColor(group, QPalette::Base, QColor(57, 62, 76));
        edited.setColor(group, QPalette::Highlight, QColor(145, 255, 255));
        edited.setColor(group, QPalette::HighlightedText, QColor(49, 50, 119));
    }
    effectNameEdit->setPalette(edited);

    // Null means not yet created: buildUI does its one-time setup while server is null, and
    // createStateNotifiers and updateTitle create only what is still null.
    nameObserver = nullptr;
    server = nullptr;
    unitNotifier = utilityNotifier = typeNotifier = roomSizeNotifier = nullptr;
    recTimerNotifier = meterPosNotifier = surroundModeNotifier = nullptr;
    unitGroup = nullptr;
    slaveWindow = false;
    effectValid = true;
    // The editor shell decides where its windows stay: it clears the flag again.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Fixes the window at the size it has at this moment, so the form must have its final size
    // before.
    setFixedSize(size());
    currentUnit = 0;
    freezeTotal = 0;
    hideAll();
    updateUnitProperty();
}

void genericEditor::setSlaveWindow(bool on)
{
    // Set this before the first successful buildUI. Only there does the editor choose between its
    // own unit buttons and the console's selection, and later calls do not revisit the
    // connections.
    slaveWindow = on;
    updateUnitProperty();
}

void genericEditor::updateUnitProperty()
{
    // Setting an invalid QVariant removes a dynamic property, so a following editor has no
    // effectUnitId at all.
    setProperty("effectUnitId", slaveWindow ? QVariant(currentUnit) : QVariant());
}

bool genericEditor::event(QEvent* e)
{
    if (e->type() == QEvent::Type(kEffectLoadedEvent)) {
        // A rebuild started since the event was posted has read the loaded effect already. An
        // event of this type without the count (another poster's) always rebuilds.
        const auto* loaded = dynamic_cast<TEffectLoadedEvent*>(e);
        // With a count of 4 at posting, the event still rebuilds while m_rebuilds is 4 and does
        // nothing once it is 5. A burst of events posted at the same count therefore costs one
        // rebuild.
        if (!loaded || m_rebuilds <= loaded->rebuildsAtPost)
            effectLoaded(-1);
        return true;
    }
    return QWidget::event(e);
}

void genericEditor::effectLoaded(int)
{
    // No widget may be touched off the GUI thread, so the call only posts an event, which Qt
    // deletes after delivery. The acquire load pairs with the release store in buildUI. The unit
    // argument is not used: a load always leads to a rebuild of the shown unit.
    if (!isGuiThread()) {
        QCoreApplication::postEvent(this, new TEffectLoadedEvent(m_rebuildsStarted.load(std::memory_order_acquire)));
        return;
    }
    buildUI(currentUnit);
}

void genericEditor::postInitialize(TMemAPIBasic&)
{
    QFont legend = FxChInfoLabel_l->font();
    legend.setPointSize(6);
    FxChInfoLabel_l->setFont(legend);
    FxChInfoLabel_s->setFont(legend);
    // Has to come before buildUI, which connects the clicks of unitGroup in slave mode and would
    // find none.
    setSorrel();
    buildUI(currentUnit);
}

void genericEditor::setSorrel()
{
    radioButtonGroup->hide();
    radioButtonGroupSorrel->show();
    unitGroup = radioButtonGroupSorrelIds;
}

// The counterpart of setSorrel: it swaps the visible selector and makes its ids the ones
// handle_unitChange and handle_radioButtonGroup look up.
void genericEditor::setKR9620()
{
    radioButtonGroup->show();
    radioButtonGroupSorrel->hide();
    unitGroup = radioButtonGroupIds;
}

void genericEditor::hideAll()
{
    for (QWidget* group : {plyRecGroup, triggerGroup, soloGroup, GR, tempoGroup, GR_51, rev51Group, QNF8Group, TrsdGroup})
        group->hide();
}

void genericEditor::updateMeter(int mode)
{
    // Modes other than 0, 1 and 2 leave the meter as it is.
    if (mode == 1)
        smallMeter->show();
    else if (mode == 0 || mode == 2)
        smallMeter->hide();
}

// ---- unit

void genericEditor::handle_unitChange(int unit)
{
    // A repeated report of the shown unit stops here and costs no rebuild.
    if (unit == currentUnit)
        return;
    currentUnit = unit;
    updateUnitProperty();
    if (unitGroup) {
        auto* selected = qobject_cast<CRadioButton*>(unitGroup->checkedButton());
        // After a click the checked button already matches. The search is for changes from
        // elsewhere, and it does nothing if no button is checked.
        if (selected && selected->onValue() != currentUnit) {
            // Ends at the first id without a button, so the group's ids must run from 0 without a
            // gap.
            for (int id = 0; QAbstractButton* button = unitGroup->button(id); ++id) {
                auto* r = qobject_cast<CRadioButton*>(button);
                if (r && r->onValue() == unit) {
                    // Checking a button in code does not emit idClicked, so this does not come
                    // back through handle_radioButtonGroup.
                    r->setChecked(true);
                    break;
                }
            }
        }
    }
    buildUI(currentUnit);
}

void genericEditor::handle_radioButtonGroup(int id)
{
    if (!unitGroup)
        return;
    // The id is only the button's place in the group; the unit is the button's onValue.
    if (auto* r = qobject_cast<CRadioButton*>(unitGroup->button(id)))
        handle_unitChange(r->onValue());
}

void genericEditor::createStateNotifiers()
{
    if (QObject* fs = server->createInternalNotifiers()) {
        // The unique connection keeps a second call from running the slot twice per change.
        if (auto* notifier = qobject_cast<CSimpleNotifier*>(fs))
            connect(notifier, &CSimpleNotifier::valueChanged, this, &genericEditor::handle_sampleFreqChanged,
                    Qt::UniqueConnection);
    }
    // Attached before they are connected: their first report does not reach the slot.
    const auto make = [this](CSimpleNotifier*& member, const char* address, void (genericEditor::*slot)(int)) {
        // An existing notifier is kept, so repeated calls add neither objects nor connections.
        if (member)
            return;
        member = createNotifier(server, this, QString::fromLatin1(address), 0, nullptr);
        connect(member, &CSimpleNotifier::valueChanged, this, slot);
    };
    make(utilityNotifier, "FEkEffect/kEffectUtility", &genericEditor::handle_utilityChanged);
    make(typeNotifier, "FEkEffect/kEffectType", &genericEditor::handle_effectTypeChanged);
    make(roomSizeNotifier, "FEkEffect/kEffectParam6", &genericEditor::handle_AMBRARSizeChanged);
    make(recTimerNotifier, "FEkBackupEffect/kEffectRecTimer", &genericEditor::handle_FrzPrgBarChanged);
    make(meterPosNotifier, "FEkBackupEffect/kEffectMeterPos", &genericEditor::handle_FxMeterInOutChanged);
    // Shares the meter position's slot because the legend and the configuration text are read
    // again there.
    make(surroundModeNotifier, "00kSceneSurroundMode/kSurroundMode", &genericEditor::handle_FxMeterInOutChanged);
}

void genericEditor::buildUI(int unit)
{
    if (!server) {
        // The memory API comes from the first unit button. Until that button has one, buildUI
        // returns without counting a rebuild, and a later call tries again.
        server = effectButtons[0]->memoryApi();
        if (!server)
            return;
        if (slaveWindow) {
            for (CRadioButton* button : sorrelButtons) {
                // Without address and registration the buttons no longer follow the console's
                // selection; from here on their clicks go through unitGroup.
                button->setNamedAddress(QString());
                button->unregisterObserver();
            }
            // Matches currentUnit, which init sets to 0.
            sorrelButtons[0]->setChecked(true);
            if (unitGroup)
                connect(unitGroup, &QButtonGroup::idClicked, this, &genericEditor::handle_radioButtonGroup);
        } else {
            // Removing the connection first leaves exactly one, so each load signal is handled
            // once.
            disconnect(server, qOverload<int>(&TMemAPIBasic::effectLoaded), this, &genericEditor::effectLoaded);
            // Direct: the editor itself moves a signal from another thread to the GUI thread.
            connect(server, qOverload<int>(&TMemAPIBasic::effectLoaded), this, &genericEditor::effectLoaded,
                    Qt::DirectConnection);
            unitNotifier = createNotifier(server, this, QString::fromLatin1(kUnitSelectionAddress), 0, nullptr);
            connect(unitNotifier, &CSimpleNotifier::valueChanged, this, &genericEditor::handle_unitChange);
        }
        createStateNotifiers();
    }

    ++m_rebuilds;
    // Counted when it starts: a load signalled from now on is read by this rebuild or a later one.
    m_rebuildsStarted.store(m_rebuilds, std::memory_order_release);
    // Only a following editor has a unitNotifier. It ignores the unit passed in and reads the
    // console's selection, while a slave editor shows the unit it was given.
    if (unitNotifier)
        unit = server->selectedEffectUnit();
    currentUnit = unit;
    updateUnitProperty();
    // Must precede the title, layout and special group steps, which all read effectValid.
    updateEffectState(unit);
    // Moves the parts bound to a unit over to the new one. The dials and the input/output meters
    // are not in this list: layoutParameters and handle_FxMeterInOutChanged bind those below.
    for (QObject* part : std::initializer_list<QObject*>{
             bypassButton, tempoMIDIClockButton, soloGroup, GR_51, radioInOutMeterGroup, plyRecGroup, largeMeter,
             smallMeter, GR, utilityNotifier, typeNotifier, roomSizeNotifier, recTimerNotifier, meterPosNotifier,
             QNF8Group, FlatButton, TrsdGroup, posSurround, erSurround, revSurround})
        server->attach(part, unit);
    updateTitle(unit);
    layoutParameters(unit);
    showSpecialGroups(unit);
    updateLibraryButton();
    // The maximum comes before the progress value, because the value is clamped to freezeTotal.
    setFrzPrgBarMax(server->getValue(kBackupCurrentFs, 0, 0));
    handle_FrzPrgBarChanged(0);
    handle_FxMeterInOutChanged(0);
}

int genericEditor::effectTypeOf(int unit) const
{
    // Type 0 stands in while there is no memory API.
    return server ? server->getValue(kEffect, kEffectType, unit) & kEffectTypeMask : 0;
}

void genericEditor::updateEffectState(int unit)
{
    // Without a memory API the effect counts as valid, so no message about a vanished effect
    // appears before there is anything to read.
    effectValid = !server || server->getValue(kEffect, kEffectUtility, unit) == kEffectInUse;
}

// ---- title and library

void genericEditor::updateTitle(int unit)
{
    if (!server)
        return;
    // Only the message remains for a vanished effect; the title is not read and the name observer
    // is not attached to this unit.
    if (!effectValid) {
        libraryGroup->hide();
        validMessageBox->show();
        validMessageBox->setText(QString::fromLatin1(kDisappearedText));
        return;
    }
    libraryGroup->show();
    validMessageBox->hide();
    char title[32] = {};
    server->effectTitleText(unit, title);
    effectLabel1->setText(QString::fromLatin1(title).simplified());
    // Created and connected on the first valid title only. Later rebuilds just attach the observer
    // to the new unit, since connecting again would handle each edit several times.
    if (!nameObserver) {
        nameObserver = new TNameObserver(this, QString::fromLatin1(kTitleAddress), kEffectTitle1, kTitleLastParam);
        connect(nameObserver, &TNameObserver::nameChange, this, &genericEditor::effectNameEdit_bridge);
        connect(effectNameEdit, &CNameEditor::acceptEdit, this, &genericEditor::handle_fixNameEdit);
        connect(effectNameEdit, &CNameEditor::abortEdit, this, &genericEditor::handle_abortNameEdit);
    }
    server->attach(nameObserver, unit);
    if (auto* api = dynamic_cast<TMemAPI*>(server))
        effectLabel2->setText(api->effectIoConfigText(effectTypeOf(unit)).simplified());
}

void genericEditor::effectNameEdit_bridge(bool kind, const QString& name)
{
    // Only reports with kind false reach the field, the same kind that the two edit handlers pass
    // to setName and getName.
    if (!kind)
        effectNameEdit->setText(name);
}

void genericEditor::handle_fixNameEdit()
{
    if (!effectNameEdit || !nameObserver)
        return;
    // Text the user has not changed is not written, so merely confirming the field sends nothing.
    if (effectNameEdit->isModified())
        nameObserver->setName(false, effectNameEdit->text());
    if (effectNameEdit->hasFocus()) {
        // The focus goes to the editor itself, so that further keys no longer end up in the name.
        effectNameEdit->clearFocus();
        setFocus();
    }
}

void genericEditor::handle_abortNameEdit()
{
    if (!effectNameEdit || !nameObserver)
        return;
    // The observer still holds the stored name, which replaces the rejected text.
    effectNameEdit->setText(nameObserver->getName(false));
    if (effectNameEdit->hasFocus()) {
        effectNameEdit->clearFocus();
        setFocus();
    }
}

void genericEditor::updateLibraryButton()
{
    ge_libraryButton->setVisible(!slaveWindow);
    ge_libraryButtonDisable->setVisible(slaveWindow);
}

void genericEditor::doLibrary()
{
    if (!server)
        return;
    if (IEditorShell* shell = server->editorShell())
        shell->openLibraryPage(kLibraryEffect);
}

// ---- freeze progress

void genericEditor::setFrzPrgBarMax(int)
{
    // The argument is ignored: the range is 0x3FFFF, or 262143 steps, at every sampling frequency.
    freezeTotal = kFreezeSteps;
    FrzprogressBar->setMaximum(freezeTotal);
}

void genericEditor::handle_FrzPrgBarChanged(int)
{
    if (!server)
        return;
    FrzprogressBar->setMaximum(freezeTotal);
    // QProgressBar ignores a value outside its range and would keep the old position, so the timer
    // is clamped: a reading above 262143 shows a full bar.
    FrzprogressBar->setValue(std::clamp(server->getValue(kBackupEffect, kEffectRecTimer, currentUnit), 0, freezeTotal));
}

// ---- tap tempo

bool genericEditor::tappedTempo(double ms, int& bpm)
{
    // On false bpm is left as it was. Zero covers two taps within the same millisecond and also
    // guards the division.
    if (ms > kLongestTapMs || ms <= 0.0)
        return false;
    // The fraction is cut off, not rounded: 500 ms gives 120, 700 ms gives 85 rather than 86.
    bpm = int(1000.0 / ms * 60.0);
    return true;
}

void genericEditor::tapInterval(double ms)
{
    int bpm = 0;
    if (tappedTempo(ms, bpm))
        emit elapsedBPM(bpm);
}

void genericEditor::tapTime()
{
    if (!server)
        return;
    const int64_t now = server->apiClock().nowMs();
    const int64_t previous = tapClock;
    // The clock moves on with every tap, even one that gives no tempo. After a pause of 5 seconds
    // the tap yields nothing, but the next one is measured from it.
    tapClock = now;
    // The first tap only starts the interval.
    if (previous >= 0)
        tapInterval(double(now - previous));
}

// ---- trigger messages

QByteArray genericEditor::triggerMessage(int device, int subCode, int value, int unit)
{
    // The builder writes through a raw pointer, so the buffer has its full length beforehand.
    QByteArray bytes(NS_Sysex::kEffectTriggerLength, '\0');
    NS_Sysex::buildEffectTrigger(reinterpret_cast<uint8_t*>(bytes.data()), device,
                                 NS_Sysex::EffectTrigger{subCode, value, unit});
    return bytes;
}

void genericEditor::sendTrigger(int subCode, int value)
{
    if (!server)
        return;
    TMIDIProxyInOut* port = server->midiPort();
    if (!port)
        return;
    // The message always names the shown unit, and the local array keeps the bytes alive during
    // send.
    const QByteArray bytes = triggerMessage(server->sessionOptions().deviceNumber(), subCode, value, currentUnit);
    port->send(int(bytes.size()), reinterpret_cast<const uint8_t*>(bytes.constData()));
}

// Play is the only trigger with two states, 1 on press and 0 on release. The others send a single
// 1 and have no release message.
void genericEditor::FreezePlayPressEvent() { sendTrigger(NS_Sysex::kTriggerFreezePlay, 1); }
void genericEditor::FreezePlayReleaseEvent() { sendTrigger(NS_Sysex::kTriggerFreezePlay, 0); }
void genericEditor::FreezeRecEvent() { sendTrigger(NS_Sysex::kTriggerFreezeRecord, 1); }
void genericEditor::AutoPanTriggerEvent() { sendTrigger(NS_Sysex::kTriggerAutoPan, 1); }
void genericEditor::AutoPanResetEvent() { sendTrigger(NS_Sysex::kTriggerAutoPanReset, 1); }

// ---- equaliser flat

void genericEditor::handle_QNF8doFlat()
{
    // The parameter numbers used below mean bands and gains only in this type; in another effect
    // the writes would change unrelated settings.
    if (!server || effectTypeOf(currentUnit) != kEqualiserType)
        return;
    TMemProxy* bindings[std::size(kFlatDialGroups)] = {};
    // Group numbers start at one and the array at zero: group 3 is dials[2].
    for (size_t i = 0; i < std::size(kFlatDialGroups); ++i)
        bindings[i] = dials[size_t(kFlatDialGroups[i] - 1)];
    // The snapshot must be taken before the first write, or undo would bring back the flat values.
    server->pushUndoBuffer(snapshotProxiesToBuffer(bindings, int(std::size(bindings)), 0), true, true, false);

    const uint32_t flags = TMemAPIBasic::allCellFlags();
    const auto write = [&](int param, int value) { server->setValue(kEffect, param, currentUnit, value, flags, 1); };
    // With type 1 the low band's switch is written to 0; with type 2 or above it stays as it is
    // and only the gain below is reset.
    if (server->getValue(kEffect, kLowBandType, currentUnit) < kFirstPeakingType)
        write(kLowBandSwitch, 0);
    if (server->getValue(kEffect, kHighBandType, currentUnit) < kFirstPeakingType)
        write(kHighBandSwitch, 0);
    for (int gain : kBandGains)
        write(gain, server->getDefault(kEffect, gain, currentUnit));
}
