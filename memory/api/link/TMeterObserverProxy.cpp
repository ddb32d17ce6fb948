/*
 * Asks the console for meter levels and hands its answers on to the widgets that show them. A
 * registration picks one element per meter and point, counts the users of the request word
 * covering its channels, and sends that word; a timer repeats the words in use. Incoming pairs are
 * sorted by slot into the elements, which gather the extreme level until the refresh on the GUI
 * thread emits it and starts them over. Requests and stops leave only while the hub is enabled and
 * not suspended, under the API mutex and then the hub's. Each element guards its levels with a
 * mutex of its own.
 */
#include "memory/api/link/TMeterObserverProxy.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TMemProxyBasic.h"
#include "memory/api/binding/TObserverRegistry.h"
#include "memory/model/ElementIndex.h"
#include "memory/wire/SysexConstants.h"
#include "memory/wire/SysexMessage.h"

#include <QMetaObject>

#include <algorithm>

namespace {

// The meter elements: wire group, channels, first slot, points, the first gain-reduction
// point and how many follow it, and the channels of one request (16 for inputs, else all).
struct MeterKind
{
    int element;
    int group;
    int channels;
    int firstSlot;
    int points;
    int firstReverse;
    int reverseCount;
    int requestChannels;
};

constexpr int kMeterChannelPoint = 0;

// clang-format off
constexpr std::array<MeterKind, 6> kMeterKinds{{
    {kMeterInputRaw, 0, 48, 0, 6, 3, 1, 16},      // kMeterCompGR; kMeterGateGR below
    {kMeterBusRaw, 1, 8, 288, 4, 3, 1, 8},        // kMeterCompGR
    {kMeterAUXRaw, 2, 8, 320, 4, 3, 1, 8},        // kMeterCompGR
    {kMeterMatrixRaw, 3, 0, 352, 4, 3, 1, 0},     // no matrix on this console
    {kMeterStereoRaw, 4, 2, 352, 4, 3, 1, 2},     // kMeterCompGR
    {kMeterEffectRaw, 6, 4, 360, 32, 16, 8, 4},   // kMeterGR1-8
}};
// Where the pairs of a meter message for group g go: base[g] + count[g] x point + first channel.
constexpr std::array<int, 7> kMeterGroupBase{0, 288, 320, 352, 352, 360, 360};
// Must agree with kMeterKinds, since notify finds slots here and slotOf finds them there. Bus
// point 3, channel 2 is 288 + 8 x 3 + 2 = 314 by either way.
constexpr std::array<int, 7> kMeterGroupCount{48, 8, 8, 0, 2, 0, 4};
// clang-format on
constexpr int kInputGateGR = 5;
// The last valid index of both group tables; notify drops a higher group before it indexes them.
constexpr int kLastGroup = 6;
constexpr int kMeterDataOffset = 9; // F0 mk 1n md 0C 21 g pt s

// kSetupMeterSetup, channel 0.
constexpr const char* kPeakHoldAddress = "00kSetupMeterSetup/kMeterSetupPeakHold";
constexpr const char* kInputPointAddress = "00kSetupMeterSetup/kMeterSetupInpPoint";
constexpr const char* kOutputPointAddress = "00kSetupMeterSetup/kMeterSetupOutPoint";

const MeterKind* kindOf(int element)
{
    for (const MeterKind& kind : kMeterKinds) {
        if (kind.element == element)
            return &kind;
    }
    return nullptr;
}

// True for points 3 and 5 of the inputs and, for example, 16 to 23 of the effects. The answer is
// fixed in the element when it is created and decides whether it gathers the highest or the lowest
// pair.
bool isReversePoint(const MeterKind& kind, int point)
{
    return (point >= kind.firstReverse && point < kind.firstReverse + kind.reverseCount)
        || (kind.element == kMeterInputRaw && point == kInputGateGR);
}

// Pairs compare by the first byte, the second deciding only between equal ones: {1, 0} is higher
// than {0, 127}.
bool higher(const std::array<UINT8, 2>& a, const UINT8* b) { return a[0] > b[0] || (a[0] == b[0] && a[1] > b[1]); }
bool lower(const std::array<UINT8, 2>& a, const UINT8* b) { return a[0] < b[0] || (a[0] == b[0] && a[1] < b[1]); }

} // namespace

// ---- one meter

CMeterObserverElement::CMeterObserverElement(bool reverse) : TObserverProxy(false), m_reverse(reverse) { rest(); }

// Called with m_mutex held, except from the constructor. It leaves m_held alone, so a refresh can
// start a new level without losing the held peak.
void CMeterObserverElement::rest()
{
    // Gain reduction rests at its top: less is more reduction.
    m_current = m_reverse ? std::array<UINT8, 2>{0x3F, 0x7F} : std::array<UINT8, 2>{0, 0};
}

// Keeps the extreme of the pairs that come between two refreshes, so a short peak is not lost:
// {0x10, 0}, {0x20, 0}, {0x18, 0} leave {0x20, 0}, or {0x10, 0} on a gain-reduction point.
void CMeterObserverElement::notify(const UINT8* pair)
{
    std::lock_guard lock(m_mutex);
    if (!m_reverse) {
        // The first pair after a refresh is taken whatever it is. Silence, {0, 0}, is not higher
        // than the rest value and would otherwise never be marked as changed, leaving the widget
        // at its last level.
        if (!m_received || higher({pair[0], pair[1]}, m_current.data())) {
            m_current = {pair[0], pair[1]};
            m_changed = true;
        }
        if (m_peakHold != 0 && higher({pair[0], pair[1]}, m_held.data())) {
            m_held = {pair[0], pair[1]};
            m_changed = true;
        }
    } else if (!m_received || lower({pair[0], pair[1]}, m_current.data())) {
        m_current = {pair[0], pair[1]};
        m_changed = true;
    }
    m_received = true;
}

// The current level comes first, then the held one. After a refresh the first half is the rest
// value until the next pair arrives.
std::array<UINT8, 4> CMeterObserverElement::values() const
{
    std::lock_guard lock(m_mutex);
    return {m_current[0], m_current[1], m_held[0], m_held[1]};
}

void CMeterObserverElement::markChanged()
{
    std::lock_guard lock(m_mutex);
    m_changed = true;
}

void CMeterObserverElement::peakHoldChange(int on)
{
    std::lock_guard lock(m_mutex);
    m_peakHold = on;
    if (on == 0)
        m_held = {0, 0};
    m_changed = true;
}

// An unchanged position keeps the levels and only asks for another emit, which matters because
// changeMeterPoint reports both points even if one of them moved.
void CMeterObserverElement::positionChange(int position)
{
    std::lock_guard lock(m_mutex);
    if (position != m_position) {
        // Another meter point shows other levels: what was held belongs to the old one.
        m_position = position;
        rest();
        m_held = {0, 0};
    }
    m_changed = true;
}

void CMeterObserverElement::resetMeter()
{
    std::lock_guard lock(m_mutex);
    rest();
    m_held = {0, 0};
    m_changed = true;
}

// Without a change nothing is emitted and the widget keeps what it shows.
void CMeterObserverElement::updateMeter()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_changed)
            return;
        m_emitted = {m_current[0], m_current[1], m_held[0], m_held[1]};
        // Going back to rest does not count as a change, so the rest value is not shown merely
        // because no message came.
        rest();
        m_changed = false;
        m_received = false;
    }
    // Emitted from a copy after the mutex is released, so pairs can come in while widgets react.
    // The pointer leads into the element, and the next changed refresh overwrites its bytes.
    emit trigger(m_emitted.data(), 0, 0);
}

// ---- the hub

TMeterObserverProxy::TMeterObserverProxy(TMemAPIBasic& api) : TObserverProxy(false), m_api(api)
{
    connect(&m_api, &TMemAPIBasic::onlineStateChanged, this, &TMeterObserverProxy::handleResetMeter);
    const auto makeNotifier = [this](const char* address) {
        auto* notifier = new CSimpleNotifier(this);
        notifier->setNamedAddress(QString::fromLatin1(address));
        m_api.attach(notifier, 0);
        return notifier;
    };
    m_peakHold = makeNotifier(kPeakHoldAddress);
    m_inputPoint = makeNotifier(kInputPointAddress);
    m_outputPoint = makeNotifier(kOutputPointAddress);
    connect(m_peakHold, &CSimpleNotifier::valueChanged, this, &TMeterObserverProxy::handlePeakHoldChanged);
    connect(m_inputPoint, &CSimpleNotifier::valueChanged, this, &TMeterObserverProxy::handleMeterPointChanged);
    connect(m_outputPoint, &CSimpleNotifier::valueChanged, this, &TMeterObserverProxy::handleMeterPointChanged);
}

TMeterObserverProxy::~TMeterObserverProxy()
{
    // The timers go first, as their callbacks use this object and reach the elements.
    m_requestTimer.reset();
    m_refreshTimer.reset();
    m_pointTimer.reset();
    for (auto& slot : m_slots)
        delete slot.exchange(nullptr);
}

// Returns -1 for an unknown element or a point or channel out of range. Input point 2, channel 5
// gives 0 + 2 x 48 + 5 = 101.
int TMeterObserverProxy::slotOf(int element, int point, int channel)
{
    const MeterKind* kind = kindOf(element);
    if (!kind || point < 0 || point >= kind->points || channel < 0)
        return -1;
    // With no channels of its own the kind has no stride, so the point does not enter the slot,
    // just as the group's count of 0 drops it in notify.
    if (kind->channels == 0)
        return channel < TMeterObserverProxy::kSlotCount - kind->firstSlot ? kind->firstSlot + channel : -1;
    if (channel >= kind->channels)
        return -1;
    return kind->firstSlot + point * kind->channels + channel;
}

// Packs group, point, first channel and channel count into one byte each. Meters covered by the
// same request get the same word, which is therefore the key for counting its users.
int TMeterObserverProxy::requestWord(int element, int point, int channel)
{
    const MeterKind* kind = kindOf(element);
    if (!kind || slotOf(element, point, channel) < 0)
        return -1;
    // Inputs are asked for in blocks of 16: point 1, channel 20 starts at 16 and gives 0x00011010,
    // shared by channels 16 to 31.
    const int first = kind->requestChannels == 16 ? 16 * (channel / 16) : 0;
    return kind->group << 24 | point << 16 | first << 8 | kind->requestChannels;
}

CMeterObserverElement* TMeterObserverProxy::element(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_slots[size_t(slot)].load() : nullptr;
}

// Elements are created on first use and stay until the hub is destroyed, even when their last
// widget leaves.
CMeterObserverElement* TMeterObserverProxy::meterElement(int element, int point, int channel)
{
    const int slot = slotOf(element, point, channel);
    if (slot < 0)
        return nullptr;
    if (CMeterObserverElement* existing = m_slots[size_t(slot)].load()) {
        existing->markChanged();
        return existing;
    }
    const MeterKind& kind = *kindOf(element);
    auto* created = new CMeterObserverElement(isReversePoint(kind, point));
    connect(this, &TMeterObserverProxy::meterUpdate, created, &CMeterObserverElement::updateMeter);
    connect(this, &TMeterObserverProxy::meterReset, created, &CMeterObserverElement::resetMeter);
    connect(this, &TMeterObserverProxy::peakHoldChanged, created, &CMeterObserverElement::peakHoldChange);
    // The signals carry only later changes, so a new element is given the present settings
    // directly.
    created->peakHoldChange(m_peakHold->value());
    if (point == kMeterChannelPoint && element == kMeterInputRaw) {
        connect(this, &TMeterObserverProxy::inpPointChanged, created, &CMeterObserverElement::positionChange);
        created->positionChange(m_inputPoint->value());
    } else if (point == kMeterChannelPoint && element != kMeterEffectRaw) {
        connect(this, &TMeterObserverProxy::outPointChanged, created, &CMeterObserverElement::positionChange);
        created->positionChange(m_outputPoint->value());
    }
    // Stored last: from here on notify can find the element from its slot, so it must be connected
    // and set up already.
    m_slots[size_t(slot)].store(created);
    return created;
}

// The hub's mutex is always taken inside the API mutex: a widget registers while the API binds
// its window under that mutex, and a request leaves through the API under the hub's mutex (so
// that requests and stops leave one at a time, in the order they were decided).
class TMeterObserverProxy::THubLock
{
public:
    explicit THubLock(TMeterObserverProxy& hub) : m_api(hub.m_api.apiMutex()), m_hub(hub.m_mutex) {}

private:
    // Members are initialised in the order of declaration, so swapping these two would reverse the
    // lock order.
    std::lock_guard<TApiMutex> m_api;
    // Recursive because suspend holds this lock while postMeterStopRequest takes it again.
    std::lock_guard<std::recursive_mutex> m_hub;
};

// Each off must match an earlier on for the same meter, since both counts go down without a check.
// The first user overall attaches the hub to the registry and the last one detaches it.
void TMeterObserverProxy::registerMeter(bool on, TMemProxyBasic* widget, int element, int point, int channel)
{
    CMeterObserverElement* meter = meterElement(element, point, channel);
    const int word = requestWord(element, point, channel);
    if (!meter || word < 0)
        return;
    // A widget that is not a QObject is still counted, but gets no connection.
    auto* receiver = dynamic_cast<QObject*>(widget);
    const char* const trigger = SIGNAL(trigger(const UINT8*, int, UInt32));
    const char* const process = SLOT(process(const UINT8*, int, UInt32));
    // A repeated registration never connects twice.
    if (receiver)
        QObject::disconnect(meter, trigger, receiver, process);
    int wordUsers = 0;
    {
        THubLock lock(*this);
        // Counted before m_users goes up, so that the postMeterRequest of the first user already
        // finds this word.
        wordUsers = (m_wordUsers[word] += on ? 1 : -1);
        if (wordUsers <= 0)
            m_wordUsers.remove(word);
    }
    if (!on) {
        if (m_users.fetch_sub(1) == 1) {
            if (IObserverRegistry* registry = m_api.observerRegistry())
                registry->removeObserver(nullptr, kMeterHubKey);
        }
        return;
    }
    if (m_users.fetch_add(1) == 0) {
        if (IObserverRegistry* registry = m_api.observerRegistry())
            registry->addObserver(nullptr, kMeterHubKey, this, false);
        postMeterRequest();
        updateMeter();
    } else if (wordUsers == 1) {
        // A word new among running meters goes out at once instead of waiting for the next repeat.
        sendMeterRequest(word);
    }
    if (receiver)
        QObject::connect(meter, trigger, receiver, process);
    // Also marks the meter as changed after the connection is made: the refresh above may have run
    // before it, and the new widget would have missed that emit.
    meter->peakHoldChange(m_api.getValue(kSetupMeterSetup, 6, 0));
}

bool TMeterObserverProxy::active() const { return m_enabled.load() && m_suspended.load() == 0; }

void TMeterObserverProxy::sendWord(int word)
{
    const NS_Sysex::MeterRequest request{word >> 24 & 0x7F, word >> 16 & 0x7F, word >> 8 & 0x7F, word & 0x7F};
    uint8_t message[NS_Sysex::kSysexShortCapacity];
    m_api.sendMessage(NS_Sysex::buildMeterRequest(message, m_api.sessionOptions().deviceNumber(), request), message);
}

// The conditions are checked under the lock, as the word may have lost its users or the hub been
// suspended since the caller decided to send.
void TMeterObserverProxy::sendMeterRequest(int word)
{
    THubLock lock(*this);
    if (active() && m_users.load() > 0 && m_wordUsers.value(word) > 0)
        sendWord(word);
}

void TMeterObserverProxy::postMeterRequest()
{
    {
        THubLock lock(*this);
        // Returning here also skips arming the timer; setEnabled, resume or a first registration
        // starts the requests again.
        if (!active() || m_users.load() <= 0)
            return;
        for (auto it = m_wordUsers.cbegin(); it != m_wordUsers.cend(); ++it) {
            if (it.value() > 0)
                sendWord(it.key());
        }
    }
    armRequestTimer();
}

void TMeterObserverProxy::armRequestTimer()
{
    // The timer is created and started on the GUI thread only; a call from elsewhere is queued
    // there.
    if (!isGuiThread()) {
        QMetaObject::invokeMethod(this, &TMeterObserverProxy::armRequestTimer, Qt::QueuedConnection);
        return;
    }
    if (!m_requestTimer)
        m_requestTimer = m_api.apiClock().createTimer([this] { postMeterRequest(); });
    // A running timer is left alone, so extra requests in between do not put off the next repeat.
    if (!m_requestTimer->isActive())
        m_requestTimer->start(kRequestPeriodMs);
}

void TMeterObserverProxy::postMeterStopRequest()
{
    THubLock lock(*this);
    uint8_t message[NS_Sysex::kSysexShortCapacity];
    m_api.sendMessage(NS_Sysex::buildMeterStop(message, m_api.sessionOptions().deviceNumber()), message);
}

// Expects a whole meter message closed by the end byte. Messages still under way after a stop are
// dropped, so they do not lift meters that were reset.
void TMeterObserverProxy::notify(const UINT8* message)
{
    if (!active() || !message)
        return;
    const int group = message[6];
    if (group > kLastGroup)
        return;
    // The pairs fill consecutive slots: group 2, point 1, first channel 4 starts at 320 + 8 + 4 =
    // 332, and the next pair goes to 333.
    int slot = kMeterGroupBase[size_t(group)] + kMeterGroupCount[size_t(group)] * message[7] + message[8];
    for (const UINT8* pair = message + kMeterDataOffset; pair[0] != NS_Sysex::kSysexEnd && slot < kSlotCount;
         pair += 2, ++slot) {
        // With an odd number of data bytes the end byte falls in the second place, and a step of
        // two would pass over it.
        if (pair[1] == NS_Sysex::kSysexEnd)
            break;
        if (CMeterObserverElement* meter = m_slots[size_t(slot)].load())
            meter->notify(pair);
    }
}

// Keeps itself going by restarting the timer until the last user leaves. It does not ask active(),
// because the rest values of a reset must still be emitted after the meters are turned off.
void TMeterObserverProxy::updateMeter()
{
    if (m_users.load() <= 0)
        return;
    if (!isGuiThread()) {
        // Calls from other threads share one queued refresh until it runs.
        if (!m_updatePosted.exchange(true))
            QMetaObject::invokeMethod(this, &TMeterObserverProxy::updateMeter, Qt::QueuedConnection);
        return;
    }
    // Cleared before the emit, so a call that comes during it can queue another refresh.
    m_updatePosted.store(false);
    emit meterUpdate();
    if (!m_refreshTimer)
        m_refreshTimer = m_api.apiClock().createTimer([this] { updateMeter(); });
    m_refreshTimer->start(kRefreshPeriodMs);
}

void TMeterObserverProxy::handlePeakHoldChanged(int) { emit peakHoldChanged(m_peakHold->value()); }

void TMeterObserverProxy::handleMeterPointChanged(int)
{
    if (!m_pointTimer)
        m_pointTimer = m_api.apiClock().createTimer([this] { changeMeterPoint(); });
    m_pointTimer->start(kPointChangeDelayMs);
}

void TMeterObserverProxy::changeMeterPoint()
{
    emit inpPointChanged(m_inputPoint->value());
    emit outPointChanged(m_outputPoint->value());
}

void TMeterObserverProxy::handleResetMeter() { emit meterReset(); }

void TMeterObserverProxy::setEnabled(bool on)
{
    const bool wasActive = active();
    if (m_enabled.exchange(on) == on)
        return;
    // While suspended, only the flag changes; the last resume sends the requests if the hub is
    // enabled by then.
    if (active() == wasActive)
        return;
    if (on) {
        postMeterRequest();
    } else {
        postMeterStopRequest();
        if (isGuiThread())
            emit meterReset();
        else
            QMetaObject::invokeMethod(this, &TMeterObserverProxy::handleResetMeter, Qt::QueuedConnection);
    }
}

// Suspensions nest: two suspends and two resumes send one stop at the first and the requests again
// at the last.
void TMeterObserverProxy::suspend()
{
    THubLock lock(*this);
    if (m_enabled.load() && m_suspended.load() == 0)
        postMeterStopRequest();
    m_suspended.fetch_add(1);
}

void TMeterObserverProxy::resume()
{
    {
        THubLock lock(*this);
        // A resume without a suspend returns before the subtraction, so the count does not fall
        // below zero. Otherwise the count goes down even if the hub is disabled, and only the step
        // from 1 to 0 goes on.
        if (m_suspended.load() == 0 || m_suspended.fetch_sub(1) != 1 || !m_enabled.load())
            return;
    }
    postMeterRequest();
}
