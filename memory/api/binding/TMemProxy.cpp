/*
 * Binds an object to one console cell by a textual address and keeps its visibility and observer
 * registration in step with that binding. Setting an address drops the old registration and parses
 * the text into a segment table; attaching then picks the segment that covers the channel, turns
 * its relative codes into a concrete cell and shows and registers the object, or hides it. Value
 * reads, edits and change records then use that cell through the memory API. A channel of -3 marks
 * an object without a cell, and the guarded methods do nothing for it.
 */
#include "memory/api/binding/TMemProxy.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "memory/model/StripNumbering.h"

#include <QBuffer>
#include <QDataStream>
#include <QWidget>

namespace {

// Meters show below channel 66 (before the remote strips) even where their address does not
// cover the channel.
constexpr int kMeterShowLimit = kFirstRemoteStrip;
// Threshold lamps (the gate lamp) likewise below channel 48, the input channels.
constexpr int kLampShowLimit = kFirstAUXStrip;

// Balance controls of stereo pairs bind the right (odd) channel: element numbers 67 and 77 in
// any group (kMatrixBalance and kStereoBalance in group 1).
constexpr int kBalanceElementA = 67;
constexpr int kBalanceElementB = 77;
// The solo master switches run in the order of the console's solo master panel.
constexpr int kSoloMasterChannels = 16;
// Swaps the two halves of eight: channel 0 becomes 8 and channel 8 becomes 0.
constexpr int kSoloMasterOrder[kSoloMasterChannels] = {8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7};

// One name per channel pair.
bool isPairNameElement(int element)
{
    return element == kMatrixModuleName || element == kStereoOutModuleName || element == kStereoInChannelName;
}

void warnUnreadable(const QString& address, EAddressParse result)
{
    const char* reason = "";
    switch (result) {
    case EAddressParse::tooManySegments: reason = "too many segments"; break;
    case EAddressParse::runsPastEnd: reason = "a segment runs past the end"; break;
    case EAddressParse::missingElementName: reason = "missing element name"; break;
    case EAddressParse::unknownElementName: reason = "unknown element name"; break;
    default: break;
    }
    qWarning("TMemProxy: cannot bind named address \"%s\" (%s)", qPrintable(address), reason);
}

} // namespace

int TMemProxy::cellElement() const { return TMemAPIBasic::elementIndex(m_group, m_element); }

// Built from the current fields, so code that moves the cell must unregister first; afterwards the
// old key can no longer be computed.
UInt32 TMemProxy::observerKey() const { return makeMemAddress(cellElement(), m_parameter, m_channel); }

void TMemProxy::resolveAddress()
{
    // An address already parsed is not parsed again; only the first segment's channel code is put
    // back. setNamedAddress empties the table first to force a fresh parse.
    if (m_segments.size > 0) {
        m_channel = m_segments.entries[0].channelCode;
        return;
    }
    // Channel -3 and parameter -1 both fail isResolved, so the early returns below leave the
    // object without a cell.
    m_base = 0;
    m_channel = -3;
    m_parameter = -1;
    m_group = 1;
    // An empty address is a normal unbound object and stays silent; a single character is
    // reported.
    if (m_address.size() < 2) {
        if (!m_address.isEmpty())
            warnUnreadable(m_address, EAddressParse::runsPastEnd);
        return;
    }
    acquireParamNameRegistry();
    const EAddressParse result = parseNamedAddress(m_address.toLatin1(), m_segments);
    releaseParamNameRegistry();
    if (result != EAddressParse::ok) {
        warnUnreadable(m_address, result);
        return;
    }
    const TAddressSegment& main = m_segments.entries[0];
    m_base = int16_t(m_segments.base);
    m_channel = main.channelCode;
    m_element = main.element;
    m_parameter = main.parameter;
    m_group = main.group;
}

void TMemProxy::setNamedAddress(const QString& address)
{
    m_address = address;
    // Must come before the new address is resolved, because removal needs the key of the old cell.
    unregisterObserver();
    m_segments = TSegmentTable{};
    resolveAddress();
}

// Takes the first segment whose half-open range holds a, then rewrites its codes into real numbers
// in m_channel and m_parameter. When nothing fits, found is false and the channel is -3. Needs
// m_api, which attach sets beforehand.
void TMemProxy::chooseCell(int a, bool& found)
{
    TAddressSegment& main = m_segments.entries[0];
    // A lone segment covers as many channels as the API reports for its element, whatever count
    // was parsed.
    if (m_segments.size == 1 && main.group != 0)
        main.count = int16_t(m_api->channelCount(TMemAPIBasic::elementIndex(main.group, main.element)));

    found = false;
    m_base = 0;
    for (int i = 0; i < m_segments.size; ++i) {
        const TAddressSegment& entry = m_segments.entries[i];
        if (entry.start <= a && a < entry.start + entry.count) {
            m_base = entry.start;
            m_element = entry.element;
            m_channel = entry.channelCode;
            m_parameter = entry.parameter;
            m_group = entry.group;
            // A segment of group 0 ends the search but counts as no cell, so its range acts as a
            // gap.
            found = entry.group != 0;
            break;
        }
    }
    if (!found) {
        m_channel = -3;
        return;
    }

    // Position within the segment: start 32 and a = 35 give 3, which a relative channel then takes
    // as its channel.
    const int offset = a - m_base;
    if (m_channel == kChannelRelative)
        m_channel = int16_t(offset);
    // At offset 5 the three pair modes give parameter 2 (half), 11 (odd) and 10 (even).
    if (m_parameter == kModePairHalf) {
        m_parameter = int16_t(offset >> 1);
    } else if (m_parameter == kModePairOdd) {
        m_parameter = int16_t(2 * offset + 1);
    } else if (m_parameter == kModePairEven) {
        m_parameter = int16_t(2 * offset);
    } else if (m_parameter <= kModeRemoteBase) {
        // The code holds the first parameter as a distance below kModeRemoteBase: kModeRemoteBase
        // - 5 gives parameter 5 at offset 0, rising by one per strip until the offset wraps at
        // kStripsPerLayer.
        m_parameter = int16_t(kModeRemoteBase - m_parameter + offset % kStripsPerLayer);
        if (a >= kFirstRemoteStrip)
            m_channel = int16_t((a - kFirstRemoteStrip) / kStripsPerLayer);
    }

    // Moves an even channel to its odd partner, 4 to 5; odd channels and other parameters stay.
    if ((m_element == kBalanceElementA || m_element == kBalanceElementB) && m_parameter == 0 && m_channel % 2 == 0)
        m_channel = int16_t(m_channel + 1);
    const int element = cellElement();
    // Channel 3 becomes 11; a channel outside 0 to 15 has no switch and gives up the cell.
    if (element == kSetupSoloMasterOn) {
        if (m_channel >= 0 && m_channel < kSoloMasterChannels)
            m_channel = int16_t(kSoloMasterOrder[m_channel]);
        else
            found = false;
    }
    if (isPairNameElement(element))
        m_channel = int16_t(m_channel / 2);
    if (!found)
        m_channel = -3;
}

TMemProxy::~TMemProxy()
{
    if (m_visitSlot)
        *m_visitSlot = nullptr;
}

void TMemProxy::attach(TMemAPIBasic* api, int channel)
{
    m_api = api;
    // Bound again (a layer change): the connections of the cells watched before and after
    // stay, and only the others change.
    const bool rekey = isConnected();
    if (rekey) {
        // Re-keying must be on before unregisterObserver, so that watches are only marked, and
        // both must precede chooseCell, which overwrites the fields of the old key.
        beginRekey();
        unregisterObserver();
    }
    int shown = channel;
    if (m_segments.size > 0) {
        // A negative channel or a fixed first segment keeps the cell the fields already hold; only
        // a relative address is matched against the channel.
        if (channel < 0 || m_segments.entries[0].channelCode != kChannelRelative) {
            m_proxyFlags |= kConnected;
        } else {
            bool found = false;
            chooseCell(channel, found);
            // The cell's channel was halved too, so channel 9 is passed on as 4.
            if (isPairNameElement(cellElement()))
                shown = channel / 2;
            if (found)
                m_proxyFlags |= kConnected;
        }
    }
    // Runs even when no cell was found, because hiding happens here. Registration must be done
    // before endRekey drops the watches not asked for again.
    applyConnection(shown);
    if (rekey)
        endRekey();
}

void TMemProxy::applyConnection(int channel)
{
    // Null for objects that are not widgets and for those that opt out of hiding; both then skip
    // every visibility change.
    QWidget* widget = disableAutoHide() ? nullptr : dynamic_cast<QWidget*>(this);
    // The meter classes are matched by meta-object name, subclasses included, so renaming one
    // changes this test.
    if (!isConnected()) {
        const bool meter = widget
            && ((widget->inherits("CMeter") && channel < kMeterShowLimit)
                || (widget->inherits("CThresholdMeter") && channel < kLampShowLimit));
        if (!meter) {
            // A widget without an address was never meant for a cell and keeps its visibility.
            if (widget && !m_address.isEmpty())
                widget->hide();
            return;
        }
    }
    // Also marks a meter that has no cell, so connected does not imply resolved.
    m_proxyFlags |= kConnected;
    if (widget)
        widget->show();
    registerObserver();
}

void TMemProxy::unregisterObserver()
{
    if (isConnected() && isResolved() && m_api)
        removeObservers();
    m_proxyFlags &= uint8_t(~kConnected);
}

void TMemProxy::removeObservers() { removeSelfObserver(); }

void TMemProxy::addSelfObserver(bool direct)
{
    if (!isResolved() || !m_api)
        return;
    TBusyScope busy(*this);
    m_api->addObserver(this, observerKey(), nullptr, direct);
}

// Does not check m_api; unregisterObserver has done so before it calls removeObservers.
void TMemProxy::removeSelfObserver() { m_api->removeObserver(this, observerKey()); }

TMemProxy* TMemProxy::proxyAt(QMouseEvent*) { return this; }

void TMemProxy::saveToStream(QDataStream& stream, UInt32 extra)
{
    // The byte pointer really carries the stream, and valueForKind casts it back, so a process
    // override must pass data on unchanged.
    process(reinterpret_cast<const UINT8*>(&stream), kSave, extra);
}

void TMemProxy::restoreFromStream(QDataStream& stream, UInt32 extra)
{
    process(reinterpret_cast<const UINT8*>(&stream), kRestore, extra);
}

void TMemProxy::setToDefault(UInt32 extra) { process(nullptr, kSetDefault, extra); }

void TMemProxy::setToNominal(UInt32 extra) { process(nullptr, kSetNominal, extra); }

// All four pointers must be valid; they are written without a test.
bool TMemProxy::valueRange(double* value, double* min, double* max, bool* ok)
{
    if (!isResolved() || !m_api)
        return false;
    const int element = cellElement();
    *value = m_api->getValue(element, m_parameter, m_channel);
    *min = m_api->getMin(element, m_parameter, m_channel);
    *max = m_api->getMax(element, m_parameter, m_channel);
    *ok = true;
    return true;
}

bool TMemProxy::writeValue(const double* value)
{
    if (!isResolved() || !m_api)
        return false;
    // 2.9 is written as 2 and -2.9 as -2. The result of the write is dropped, so true means only
    // that it was attempted.
    writeCell(int(*value));
    return true;
}

int TMemProxy::writeCell(int value)
{
    // Callers must have checked that the object is resolved and attached.
    return m_api->setValue(cellElement(), m_parameter, m_channel, value, TMemAPIBasic::allCellFlags(), 1);
}

bool TMemProxy::valueForKind(const UINT8* data, int kind, int& value)
{
    const int element = cellElement();
    // Read first for every kind: a refresh returns it and kSave records it. After a failed
    // kRestore it still holds the current value, so callers must go by the result.
    value = m_api->getValue(element, m_parameter, m_channel);
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    switch (kind) {
    case kSetDefault: value = m_api->getDefault(element, m_parameter, m_channel); return true;
    case kRestore: {
        TMemChange record;
        // Reading consumes the record even when it does not match. The proxy's channel is not
        // passed to the test.
        if (!record.read(stream) || !record.matches(m_element, m_parameter))
            return false;
        value = record.value;
        return true;
    }
    case kSave: TMemChange().make(*this, value, stream); return false;
    case kSetNominal: return m_api->getNominal(element, m_parameter, m_channel, value);
    default: return true;
    }
}

bool TMemProxy::disableAutoHide() const { return false; }

QString TMemProxy::namedAddress() const { return m_address; }

bool TMemProxy::undoEnable() const { return m_undoEnable; }

void TMemProxy::setUndoEnable(bool on) { m_undoEnable = on; }

int TMemProxy::numDefaultKind() const { return m_defaultKind; }

void TMemProxy::setNumDefaultKind(int kind) { m_defaultKind = kind; }

bool TMemProxy::disabledUI() const { return m_disabledUI; }

void TMemProxy::setDisabledUI(bool on) { m_disabledUI = on; }

QBuffer* TMemProxy::snapshotToBuffer(TMemProxy* proxy, UInt32 param)
{
    // A null proxy gives an empty buffer.
    return snapshotProxiesToBuffer(&proxy, 1, param);
}

QBuffer* snapshotProxiesToBuffer(TMemProxy* const* proxies, int count, UInt32 param)
{
    auto* buffer = new QBuffer;
    buffer->open(QIODevice::WriteOnly);
    QDataStream stream(buffer);
    // With a null second entry, only the first proxy is saved, whatever follows.
    for (int i = 0; i < count && proxies[i]; ++i)
        proxies[i]->saveToStream(stream, param);
    // Handed over closed, so the caller has to open it again to read.
    buffer->close();
    return buffer;
}
