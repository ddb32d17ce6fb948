/*
 * Tracks the channel a window shows and reports it by signals. Selection changes, refreshes and
 * steps all end in changeChannel(), which stores the channel, selects it at the memory API when
 * following, and announces its number and name. The console's presence runs separately:
 * setMixerOnline() starts a watchdog whose expiry reports the console absent. process(),
 * changeChannel() and setMixerOnline() hand themselves over to the GUI thread when called from
 * another one.
 */
#include "widgets/controls/CHardwareWidget.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TNameObserver.h"
#include "memory/api/text/ValueText.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/StripNumbering.h"
#include "platform/host/TMarshallEvent.h"

namespace {

constexpr int kInputChannels = kFirstAUXStrip;
// Strips from the first remote strip on are never followed.
constexpr int kFollowedChannels = kFirstRemoteStrip;
// A step never goes to the fader-group masters.
constexpr int kStepLimit = kFirstMasterStrip;
// The pair mode pairs inputs 1-32 (channels 0-31): the walk takes the even ones, then the odd.
constexpr int kLastEvenPaired = 30;
constexpr int kFirstOddPaired = 1;
constexpr int kLastOddPaired = 31;
constexpr int kFirstUnpaired = 32;
// The name parameters of a channel: short name 0-3, long name 4-19.
constexpr int kFirstNameParam = NameParam::kShortFirst;
constexpr int kLastNameParam = NameParam::kNameLength - 1;

} // namespace

CHardwareWidget::CHardwareWidget(QWidget* parent, const char*)
    : QWidget(parent),
      m_names(new TNameObserver(this, QString::fromLatin1(kNameAddress), kFirstNameParam, kLastNameParam))
{
    // Never seen: the follower only lives among the window's widgets.
    setVisible(false);
    connect(m_names, &TNameObserver::nameChange, this, &CHardwareWidget::handle_nameChange);
}

CHardwareWidget::~CHardwareWidget()
{
    // The timer's callback captures this, so the timer goes before the rest of the object.
    m_watchdog.reset();
    delete m_names;
}

int CHardwareWidget::currentChannel() const
{
    // A locked follower without a channel yet (m_current is -1) falls through to the console's
    // selection.
    if (m_locked && m_current >= 0)
        return m_current;
    return m_api ? m_api->selectedChannel() : -1;
}

void CHardwareWidget::attach(TMemAPIBasic* api, int channel)
{
    // The first memory API stays; a later attach changes nothing, not even the channel. The
    // channel argument counts only for a locked follower, since an unlocked one learns its channel
    // from the selection.
    if (m_api || !api)
        return;
    m_api = api;
    if (m_locked) {
        m_current = channel;
        return;
    }
    if (!m_following) {
        m_following = true;
        connectSignals(true);
    }
}

void CHardwareWidget::connectSignals(bool on)
{
    if (on) {
        connect(m_api, &TMemAPIBasic::mixerOnline, this, &CHardwareWidget::setMixerOnline, Qt::UniqueConnection);
        connect(m_api, &TMemAPIBasic::channelChanged, this, &CHardwareWidget::changeChannel, Qt::UniqueConnection);
    } else {
        disconnect(m_api, &TMemAPIBasic::mixerOnline, this, &CHardwareWidget::setMixerOnline);
        disconnect(m_api, &TMemAPIBasic::channelChanged, this, &CHardwareWidget::changeChannel);
    }
}

void CHardwareWidget::setConnectionState(bool on)
{
    if (m_following == on)
        return;
    m_following = on;
    // Disconnecting is done locked or not, connecting only when unlocked, so a locked window is
    // not moved by the console's selection.
    if (m_api && (!on || !m_locked))
        connectSignals(on);
}

void CHardwareWidget::process(const UINT8*, int kind, UInt32)
{
    if (m_locked || kind != kRefresh || !m_api)
        return;
    if (!isGuiThread()) {
        m_api->postRefresh(this);
        return;
    }
    changeChannel(m_api->selectedChannel());
}

// ---- following

void CHardwareWidget::changeChannel(int channel)
{
    // The upper limit is exclusive and depends on onlyInputs. The channel already held is dropped
    // too, so it is not announced twice.
    if (channel < 0 || channel >= (m_onlyInputs ? kInputChannels : kFollowedChannels) || channel == m_current)
        return;
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &CHardwareWidget::changeChannelCallback, channel);
        return;
    }
    if (!m_api)
        return;
    // Stored before setSelectedChannel(), so that a channelChanged coming back with the same
    // number ends at the check above instead of going round again.
    m_current = channel;
    // While busyDepth() is not 0 the channel is still stored and announced, but neither selected
    // nor passed on to the surround editor.
    if (busyDepth() == 0 && m_following && !m_locked)
        m_api->setSelectedChannel(channel);
    if (busyDepth() == 0)
        attachSurroundEditor(channel);
    emit channelChanged(channel);
    QString name;
    m_api->valueToText(channel, kDisplayChannelLabel, name, nullptr, channel, 0);
    emit channelRomName(name);
}

void CHardwareWidget::holdChannel(int channel)
{
    if (!m_api || channel < 0 || channel >= (m_onlyInputs ? kInputChannels : kFollowedChannels) || !isGuiThread())
        return;
    // There is no test for the current channel here, so holding the same one again repeats both
    // signals.
    m_current = channel;
    emit channelChanged(channel);
    QString name;
    m_api->valueToText(channel, kDisplayChannelLabel, name, nullptr, channel, 0);
    emit channelRomName(name);
}

void CHardwareWidget::changeChannelCallback(QObject* follower, int channel)
{
    if (auto* self = qobject_cast<CHardwareWidget*>(follower))
        self->changeChannel(channel);
}

void CHardwareWidget::attachSurroundEditor(int channel)
{
    // The surround editor shows the followed channel: its whole tree is bound to it anew.
    for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        // The walk includes the window itself and stops there; the nearest match gets the channel.
        if (w->inherits("SurroundEditor")) {
            TMarshallEvent::post(w, &CHardwareWidget::attachEditorCallback, channel);
            return;
        }
    }
}

void CHardwareWidget::attachEditorCallback(QObject* editor, int channel)
{
    // The editor is attached through the memory API of the first follower found inside it. Without
    // a follower, or before that one has its API, nothing happens.
    auto* follower = editor->findChild<CHardwareWidget*>();
    if (follower && follower->memoryApi())
        follower->memoryApi()->attach(editor, channel);
}

void CHardwareWidget::handle_nameChange(bool isShort, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (isShort)
        emit channelCustomNameShort(trimmed);
    else
        emit channelCustomName(trimmed);
}

// ---- stepping

int CHardwareWidget::stepOrigin() const
{
    // With onlyInputs the console may have a bus selected. The step then starts from the last
    // channel held here, which is -1 if there was none.
    int origin = currentChannel();
    if (m_onlyInputs && origin >= kInputChannels)
        origin = m_current;
    return origin;
}

bool CHardwareWidget::pairMode() const { return m_api->getValue(kScenePairMode, PairParam::kPair, 0) != 0; }

void CHardwareWidget::selectAfterStep()
{
    // currentChannel() is asked anew because changeChannel() may have refused the step; the target
    // itself must not be selected then.
    if (m_following)
        m_api->setSelectedChannel(currentChannel());
}

void CHardwareWidget::nextChannel()
{
    if (!m_api)
        return;
    const int a = stepOrigin();
    // In pair mode the walk runs 0, 2, ... 30, 1, 3, ... 31 and then goes on with 32. Channel 31
    // is left out of the test because its plain successor is already right.
    const bool paired = a < kLastOddPaired && pairMode();
    int next = a + 1;
    if (paired)
        next = a == kLastEvenPaired ? kFirstOddPaired : a + 2;
    // Stepping stops at either end and does not wrap round.
    if (next >= kStepLimit)
        return;
    changeChannel(next);
    selectAfterStep();
}

void CHardwareWidget::prevChannel()
{
    if (!m_api)
        return;
    const int a = stepOrigin();
    // The reverse of nextChannel(): 32 goes to 31, 31 to 29, 1 to 30. Channel 32 is included here
    // because the step back from it enters the paired walk; from 0 the result is -2, which is
    // refused below.
    const bool paired = a <= kFirstUnpaired && pairMode();
    int previous = a - 1;
    if (paired) {
        if (a == kFirstUnpaired)
            previous = kLastOddPaired;
        else if (a == kFirstOddPaired)
            previous = kLastEvenPaired;
        else
            previous = a - 2;
    }
    if (previous < 0)
        return;
    changeChannel(previous);
    selectAfterStep();
}

// ---- the console's presence

void CHardwareWidget::setMixerOnline()
{
    if (!isGuiThread()) {
        TMarshallEvent::post(this, &CHardwareWidget::setMixerOnlineCallback);
        return;
    }
    if (!m_api)
        return;
    // Made on the first report, so no absence is told before the console has been seen once.
    if (!m_watchdog)
        m_watchdog = m_api->apiClock().createTimer([this] { watchdogExpired(); });
    // Each report starts the 10 s wait afresh, and connectionChanged(1) goes out every time, not
    // only on a change.
    m_watchdog->start(kOnlineWatchdogMs);
    m_online = true;
    emit connectionChanged(1);
}

void CHardwareWidget::setMixerOnlineCallback(QObject* follower)
{
    if (auto* self = qobject_cast<CHardwareWidget*>(follower))
        self->setMixerOnline();
}

void CHardwareWidget::watchdogExpired()
{
    // It keeps running: the absence is told again every 10 s until the console is back.
    m_online = false;
    m_watchdog->start(kOnlineWatchdogMs);
    emit connectionChanged(0);
}
