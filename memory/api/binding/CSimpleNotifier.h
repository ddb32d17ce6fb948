#pragma once
// Notifiers: non-visual objects bound to one named address that turn every change of their
// cell into valueChanged(int) on the GUI thread and write the cell with setValue(int).
// Created, attached and destroyed on the GUI thread; owned by their Qt parent. A refresh (kind 0)
// never writes the cell back.

#include "memory/api/binding/BoundMembers.h"
#include "memory/api/binding/TMemProxy.h"

#include <QObject>

class CSimpleNotifier : public QObject, public TMemProxy
{
    Q_OBJECT
    KR_BOUND_CONTROL

public:
    explicit CSimpleNotifier(QObject* parent = nullptr, const char* name = nullptr);

    // The cell's value when resolved and attached (kept without emitting), else the last one.
    int value();
    void registerObserver() override;

public slots:
    // Stores a new value, writes it to the cell (resolved, attached and not refreshing) and
    // emits; an unchanged value does nothing.
    virtual void setValue(int value);

signals:
    void valueChanged(int value);
    void valueChangedObj(int value, CSimpleNotifier* notifier);

protected:
    // Any value a cell can hold differs from it, so the first refresh always emits.
    static constexpr int kNoValue = int(0xdeadbeef);

    int m_value = kNoValue;
};

// A notifier over a run of channels: a change of any of them refreshes it, and what it reads
// and reports is always its first channel.
class CSimpleNotifierRange : public CSimpleNotifier
{
    Q_OBJECT

public:
    explicit CSimpleNotifierRange(QObject* parent = nullptr, const char* name = nullptr, int channelCount = 1);

    int channelCount() const { return m_channelCount; }

public slots:
    // Stores the count only; the next attach registers the new range.
    void setChannelCount(int count) { m_channelCount = count; }

protected:
    int m_channelCount;
};

class CProxyNotifier : public CSimpleNotifierRange
{
    Q_OBJECT

public:
    CProxyNotifier(QObject* parent, const char* name, int channelCount);

    void registerObserver() override;

    // For the owner's use.
    void* userData = nullptr;

protected:
    void removeObservers() override;
};

class TMemAPIBasic;

// Builds a notifier owned by the receiver, connects its valueChanged(int) to the receiver's slot
// (given as SLOT(...), when given), sets the address and, for a channel of 0 or more, attaches
// it, which emits valueChanged once with the current value. With -1 it is attached with the
// receiver's window tree.
CSimpleNotifier* createNotifier(TMemAPIBasic* api, QObject* receiver, const QString& namedAddress, int channel,
                                const char* slot);
