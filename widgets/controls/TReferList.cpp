/*
 * Keeps the semicolon-separated addresses a control stands for and a notifier for each, through
 * which a save reads the referred cells. set stores the list but makes notifiers only for a bound
 * control; for one bound later, makeNotifiers has to be called then. process leaves the effect of
 * a default or a restore to the callbacks.
 */
#include "widgets/controls/TReferList.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemChange.h"
#include "widgets/toolkit/TBoundControl.h"

#include <QDataStream>

namespace {
// The effect element of the unit a control is attached at.
const char* const kEffectAddress = "FEkEffect/";
} // namespace

void TReferList::set(const QString& list, TBoundControl& control, QObject* owner)
{
    m_text = list;
    if (control.namedAddress().isEmpty())
        control.setNamedAddress(QString::fromLatin1(kEffectAddress));
    if (control.isBound())
        makeNotifiers(control, owner);
}

void TReferList::makeNotifiers(TBoundControl& control, QObject* owner)
{
    // Clearing after the deletion leaves no dangling pointers for a later save to walk.
    qDeleteAll(m_notifiers);
    m_notifiers.clear();
    for (const QString& address : m_text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        m_notifiers.append(createNotifier(control.memoryApi(), owner, address, control.channel(), nullptr));
}

void TReferList::process(TBoundControl& control, const UINT8* data, int kind, const std::function<void()>& reset,
                         const std::function<void(int)>& restore) const
{
    // The byte pointer carries the address of the undo stream object, not raw bytes.
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    switch (kind) {
    case TMemProxy::kSetDefault: reset(); break;
    case TMemProxy::kRestore: {
        TMemChange record;
        if (record.read(stream) && record.matches(control.elementInGroup(), control.parameter()))
            restore(record.value);
        break;
    }
    case TMemProxy::kSave:
        // An address that is not resolved or not attached adds no record, so a snapshot can hold
        // fewer records than the list has addresses.
        for (CSimpleNotifier* notifier : m_notifiers)
            if (notifier->isResolved() && notifier->isAttached() && stream)
                TMemChange().make(*notifier, notifier->value(), stream);
        break;
    default:
        // The control does not follow its own cell.
        break;
    }
}
