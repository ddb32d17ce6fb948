#pragma once
// The binding of one object to console cells by named address: a mix-in (not a Qt object) for
// every bound control, notifier and name observer. Each bound class derives from a Qt class and
// from TMemProxy, and declares in its own meta-object the slots process(const UINT8*,int,UInt32),
// setNamedAddress(const QString&), reloadMemoryAPIValues(), setUndoEnable(bool) and
// setNumDefaultKind(int), and the properties namedAddress, undoEnable and numDefaultKind.
//
// Threads: create, set the address, attach and destroy on the GUI thread (TMemAPIBasic::attach
// binds whole widget trees there). process() may be called on any thread; off the GUI thread a
// bound object does no widget work and asks TMemAPIBasic::postRefresh for a refresh instead.
// Echo: while the busy depth is above 0 (the object is refreshing itself or calling into the
// memory API) the object writes nothing, so a refresh never writes the shown value back.
//
// process kinds: 0 refresh from memory; 1 set to default, 2 take the value of a matching change
// record read from the QDataStream passed as data, 4 set to the nominal value - each written like
// a user edit; 3 append a change record of the current value to the QDataStream passed as data.

#include "memory/api/cells/NamedAddress.h"
#include "memory/api/binding/TMemProxyBasic.h"

#include <QString>

#include <atomic>
#include <cstdint>

class QBuffer;
class QDataStream;
class QMouseEvent;

class TMemProxy : public TMemProxyBasic
{
public:
    enum EProcessKind { kRefresh = 0, kSetDefault = 1, kRestore = 2, kSave = 3, kSetNominal = 4 };

    // Raises the busy depth for its lifetime (unless raise is false: a refresh guard raises it
    // for kind 0 only).
    class TBusyScope
    {
    public:
        explicit TBusyScope(TMemProxy& proxy, bool raise = true) : m_depth(raise ? &proxy.m_busyDepth : nullptr)
        {
            if (m_depth)
                m_depth->fetch_add(1);
        }
        ~TBusyScope()
        {
            if (m_depth)
                m_depth->fetch_sub(1);
        }
        TBusyScope(const TBusyScope&) = delete;
        TBusyScope& operator=(const TBusyScope&) = delete;

    private:
        std::atomic<int>* m_depth;
    };

    TMemProxy() = default;
    // Does not unregister: the toolkit removes a destroyed watcher's connections.
    ~TMemProxy() override;

    // Chooses the cell for the attach channel (a console channel, layer strip or effect unit)
    // and shows and registers the object, or hides it where no segment covers the channel.
    void attach(TMemAPIBasic* api, int channel) override;

    // Composite controls answer the child proxy under the mouse.
    virtual TMemProxy* proxyAt(QMouseEvent* event);
    virtual void registerObserver() = 0;
    // While connected and bound, lets go of what removeObservers names; then not connected.
    virtual void unregisterObserver();
    virtual void saveToStream(QDataStream& stream, UInt32 extra);
    virtual void restoreFromStream(QDataStream& stream, UInt32 extra);
    virtual void setToDefault(UInt32 extra);
    virtual void setToNominal(UInt32 extra);
    // The cell's value and range; false (nothing written) when unresolved or unattached.
    virtual bool valueRange(double* value, double* min, double* max, bool* ok);
    // A user edit of the cell, truncated toward zero; false when unresolved or unattached.
    virtual bool writeValue(const double* value);
    virtual void applyConnection(int channel);
    virtual bool disableAutoHide() const;
    virtual QString namedAddress() const;
    // Parses the new address; the object is left unregistered until it is attached again.
    virtual void setNamedAddress(const QString& address);
    virtual bool undoEnable() const;
    virtual void setUndoEnable(bool on);
    virtual int numDefaultKind() const;
    virtual void setNumDefaultKind(int kind);
    virtual bool disabledUI() const;
    virtual void setDisabledUI(bool on);
    virtual void resolveAddress();

    // A resolved proxy reads, writes and registers; its cell is (cellElement(), parameter(),
    // channel()).
    bool isResolved() const { return m_channel >= 0 && m_parameter >= 0 && m_element >= 0; }
    bool isAttached() const { return m_api != nullptr; }
    bool isConnected() const { return (m_proxyFlags & kConnected) != 0; }
    // The memory API watches the widget's gestures once it is bound.
    void markEventFilterInstalled() { m_proxyFlags |= kEventFilterInstalled; }
    int elementInGroup() const { return m_element; }
    int group() const { return m_group; }
    int parameter() const { return m_parameter; }
    int channel() const { return m_channel; }
    int base() const { return m_base; }
    int cellElement() const;
    UInt32 observerKey() const;
    int busyDepth() const { return m_busyDepth.load(); }
    const TSegmentTable& segmentTable() const { return m_segments; }

    // A new buffer holding the change records of the proxy's current values; the caller owns it.
    static QBuffer* snapshotToBuffer(TMemProxy* proxy, UInt32 param);

protected:
    // Registers or unregisters this object at its own cell.
    void addSelfObserver(bool direct);
    void removeSelfObserver();
    // The cells registerObserver watched, let go by unregisterObserver: the own cell, unless
    // the object watches others (its own or not).
    virtual void removeObservers();
    // The value that process kinds 0-4 show or write: the cell's value, its default, a matching
    // record's value or its nominal value. False when there is nothing to show or write (kind 3,
    // which appends the current value's record, or a record for another cell).
    bool valueForKind(const UINT8* data, int kind, int& value);
    // A user edit: all cell flags, sent to the console.
    int writeCell(int value);
    // Moves the resolved cell to another channel of its element (a select key binds the
    // console's one selection cell, whatever channel its address named).
    void setCellChannel(int channel) { m_channel = int16_t(channel); }
    // Moves the resolved cell to another parameter of its element (a knob in its alternative
    // mode edits the mode's parameter).
    void setCellParameter(int parameter) { m_parameter = int16_t(parameter); }

private:
    friend class TMemAPIBasic;

    void chooseCell(int channel, bool& found);

    // While TMemAPIBasic::attach works through a tree, the entry of its list that names this
    // object; cleared when the object goes meanwhile.
    TMemProxy** m_visitSlot = nullptr;

    TSegmentTable m_segments;
    QString m_address;
    std::atomic<int> m_busyDepth{0};
    int16_t m_base = 0;
    int16_t m_element = -4;
    int16_t m_channel = -3;
    int16_t m_parameter = -1;
    uint8_t m_group = 1;
    bool m_disabledUI = false;
    bool m_undoEnable = true;
    int m_defaultKind = 1;
};

// One buffer with the records of up to count proxies, stopping at the first null entry.
QBuffer* snapshotProxiesToBuffer(TMemProxy* const* proxies, int count, UInt32 param);
