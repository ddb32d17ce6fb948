#pragma once
// Binds one console name (one character per parameter) to string signals and slots. Channel
// name elements hold a 4-character short name in parameters 0-3 and a 16-character long name
// in 4-19 (last parameter 19); the effect element holds the unit title in 0-15. Any character's
// change rebuilds both names on the GUI thread; a name is written character by character with
// one notification at the end.
//
// Created, attached and destroyed on the GUI thread; notifications may arrive on any thread, the
// API mutex held or not. The observer's own mutex is taken before the API mutex, never while it is
// held. A rebuild still queued when the observer is destroyed is dropped.

#include "memory/api/binding/TMemProxy.h"
#include "memory/model/ConsoleParams.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

class TNameObserver : public QObject, public TMemProxy
{
    Q_OBJECT
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)

public:
    // Watches the parameters firstParam to lastParam of the bound cell's element and channel.
    TNameObserver(QObject* parent, const QString& namedAddress, int firstParam, int lastParam);

    void registerObserver() override;

public slots:
    void process(const UINT8* data, int kind, UInt32 extra) override;
    void setNamedAddress(const QString& address) override { TMemProxy::setNamedAddress(address); }
    void reloadMemoryAPIValues() { process(nullptr, kRefresh, 0); }
    void setLongName(const QString& text) { setName(false, text); }
    void setShortName(const QString& text) { setName(true, text); }
    // Writes the name padded with spaces to its full length; codes of 256 and above are
    // written as 0. Emits nameChange with the text as given.
    void setName(bool bShortName, const QString& text);
    QString getName() { return getName(false); }
    QString getName(bool bShortName);
    // Reads both names from the memory and emits them, changed or not.
    void rebuildNames();

signals:
    void nameChange(bool bShortName, const QString& name);

protected:
    void removeObservers() override;

private:
    static void rebuildCallback(QObject* observer);
    bool hasShortName() const { return m_lastParam == kLongNameLastParam; }
    int nameIndex(bool bShortName) const { return bShortName && hasShortName() ? 0 : 1; }
    int nameOffset(int index) const;

    static constexpr int kLongNameLastParam = NameParam::kNameLength - 1;

    const uint8_t m_firstParam;
    const uint8_t m_lastParam;
    std::atomic<bool> m_rebuildPending{false};
    QString m_names[2];        // guarded by m_mutex
    std::recursive_mutex m_mutex;
};
