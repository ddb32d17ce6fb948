/*
 * Carries values between cells and Qt signals. A change enters through process(), which moves to
 * the GUI thread if needed, obtains the value and hands it to setValue to store, write and emit.
 * The proxy notifier registers one key per channel of its range, yet reads through the same base
 * code.
 */
#include "memory/api/binding/CSimpleNotifier.h"

#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemAPIBasic.h"

CSimpleNotifier::CSimpleNotifier(QObject* parent, const char* name) : QObject(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

int CSimpleNotifier::value()
{
    // Updates m_value silently, so a later refresh that brings the same value finds no change and
    // emits nothing.
    if (isResolved() && isAttached())
        m_value = m_api->getValue(cellElement(), parameter(), channel());
    return m_value;
}

void CSimpleNotifier::registerObserver() { addSelfObserver(false); }

void CSimpleNotifier::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    if (isResolved() && isAttached() && busyDepth() == 0)
        writeCell(value);
    emit valueChanged(value);
    emit valueChangedObj(value, this);
}

void CSimpleNotifier::process(const UINT8* data, int kind, UInt32)
{
    if (!isResolved() || !isAttached())
        return;
    if (!isGuiThread()) {
        // The data is not carried across threads; the posted refresh reads the cell afresh, so one
        // pending event covers several changes.
        if (!m_api->isClosing() && pendingRefreshes().load() == 0)
            m_api->postRefresh(this);
        return;
    }
    int value = 0;
    // A save ends here, leaving m_value alone and emitting nothing.
    if (kind == kSave) {
        valueForKind(data, kind, value);
        return;
    }
    // A notifier has no nominal action, and a record for another cell leaves the current value.
    if (!valueForKind(data, kind == kSetNominal ? kRefresh : kind, value))
        value = m_api->getValue(cellElement(), parameter(), channel());
    // Only a refresh is marked busy, so its value is emitted but not written back; other kinds go
    // on to write the cell.
    if (kind == kRefresh) {
        TBusyScope busy(*this);
        setValue(value);
    } else {
        setValue(value);
    }
}

CSimpleNotifierRange::CSimpleNotifierRange(QObject* parent, const char* name, int channelCount)
    : CSimpleNotifier(parent, name),
      m_channelCount(channelCount)
{}

CProxyNotifier::CProxyNotifier(QObject* parent, const char* name, int channelCount)
    : CSimpleNotifierRange(parent, name, channelCount)
{}

void CProxyNotifier::registerObserver()
{
    if (!isResolved() || !isAttached())
        return;
    TBusyScope busy(*this);
    const int element = cellElement();
    // With channel() 4 and a count of 3, this registers channels 6, 5 and 4; a count of 0
    // registers none.
    for (int n = m_channelCount; n >= 1; --n)
        m_api->addObserver(this, makeMemAddress(element, parameter(), channel() + n - 1), nullptr, false);
}

void CProxyNotifier::removeObservers()
{
    const int element = cellElement();
    // Rebuilds the keys from the current address, channel and count, so these must still match
    // what registerObserver used.
    for (int n = m_channelCount; n >= 1; --n)
        m_api->removeObserver(this, makeMemAddress(element, parameter(), channel() + n - 1));
}

CSimpleNotifier* createNotifier(TMemAPIBasic* api, QObject* receiver, const QString& namedAddress, int channel,
                                const char* slot)
{
    auto* notifier = new CSimpleNotifier(receiver);
    // Connected before attaching, so that the first value emitted by the attach reaches the slot.
    if (slot)
        QObject::connect(notifier, SIGNAL(valueChanged(int)), receiver, slot);
    notifier->setNamedAddress(namedAddress);
    if (channel >= 0)
        api->attach(notifier, channel);
    return notifier;
}
