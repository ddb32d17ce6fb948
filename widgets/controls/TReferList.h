#pragma once
// The refer list of an effect control: ";"-separated named addresses of effect parameters the
// control stands for (a reset key, a field that edits a group). While a control has one it
// writes no cell of its own and follows none; a default asked of it is announced for the editor
// to reset the group; its undo snapshot holds the referred cells' records, read through one
// notifier each. GUI thread only, like the control that owns it.

#include "memory/api/binding/TMemProxyBasic.h"

#include <QList>
#include <QString>

#include <functional>

class CSimpleNotifier;
class QObject;
class TBoundControl;

class TReferList
{
public:
    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QList<CSimpleNotifier*>& notifiers() const { return m_notifiers; }

    // Stores the list. A control without an address of its own stands for the attached unit's
    // effect element; a bound one gets its notifiers at once.
    void set(const QString& list, TBoundControl& control, QObject* owner);
    // New notifiers for the list at the control's channel (children of owner).
    void makeNotifiers(TBoundControl& control, QObject* owner);
    // The control's process while the list is set: a default calls reset, a matching record
    // restores through restore, a save appends the referred cells' records; a refresh and a
    // nominal request change nothing.
    void process(TBoundControl& control, const UINT8* data, int kind, const std::function<void()>& reset,
                 const std::function<void(int)>& restore) const;

private:
    QString m_text;
    QList<CSimpleNotifier*> m_notifiers;
};
