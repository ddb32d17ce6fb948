#include "memory/api/binding/TNameObserver.h"

#include "memory/api/cells/MemAPITask.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/host/TMarshallEvent.h"

namespace {

// Short name: 4 characters from the bound parameter; long name: 16, after the short name where
// the element carries both.
constexpr int kShortNameLength = 4;
constexpr int kLongNameLength = 16;
constexpr int kNameLength[2] = {kShortNameLength, kLongNameLength};
constexpr int kNameOffset[2] = {0, kShortNameLength};
constexpr int kCharacterCodes = 256;
constexpr int kPadding = ' ';

} // namespace

TNameObserver::TNameObserver(QObject* parent, const QString& namedAddress, int firstParam, int lastParam)
    : QObject(parent),
      m_firstParam(uint8_t(firstParam)),
      m_lastParam(uint8_t(lastParam))
{
    TMemProxy::setNamedAddress(namedAddress);
}

int TNameObserver::nameOffset(int index) const { return hasShortName() ? kNameOffset[index] : 0; }

void TNameObserver::registerObserver()
{
    if (!isResolved() || !isAttached())
        return;
    const int element = cellElement();
    for (int p = m_firstParam; p <= m_lastParam; ++p)
        m_api->addObserver(this, makeMemAddress(element, p, channel()), nullptr, false);
}

void TNameObserver::removeObservers()
{
    const int element = cellElement();
    for (int p = m_firstParam; p <= m_lastParam; ++p)
        m_api->removeObserver(this, makeMemAddress(element, p, channel()));
}

void TNameObserver::process(const UINT8*, int kind, UInt32)
{
    if (kind != kRefresh || !isResolved() || !isAttached())
        return;
    // Called with the API mutex held (a window attached while the shell builds it, the
    // dispatcher's notification), so no mutex of the observer's own is taken here.
    if (m_rebuildPending.exchange(true))
        return;
    // The event watches its target: a rebuild queued for a closed window is dropped.
    TMarshallEvent::post(this, &TNameObserver::rebuildCallback);
}

void TNameObserver::rebuildCallback(QObject* observer)
{
    auto* self = qobject_cast<TNameObserver*>(observer);
    if (!self)
        return;
    // Cleared first: a character changed while the names are read asks for one more rebuild.
    self->m_rebuildPending.store(false);
    self->rebuildNames();
}

void TNameObserver::rebuildNames()
{
    QString names[2];
    const int firstIndex = hasShortName() ? 0 : 1;
    {
        std::lock_guard lock(m_mutex);
        if (!isResolved() || !isAttached())
            return;
        const int element = cellElement();
        for (int index = firstIndex; index < 2; ++index) {
            QString& name = m_names[index];
            name.clear();
            const int first = parameter() + nameOffset(index);
            for (int k = 0; k < kNameLength[index]; ++k)
                name.append(QChar(m_api->getValue(element, first + k, channel()) & 0xFF));
            names[index] = name;
        }
    }
    // Emitted outside the mutex: a receiver may write another observer's name.
    for (int index = firstIndex; index < 2; ++index)
        emit nameChange(index == 0, names[index]);
}

QString TNameObserver::getName(bool bShortName)
{
    std::lock_guard lock(m_mutex);
    return m_names[nameIndex(bShortName)];
}

void TNameObserver::setName(bool bShortName, const QString& text)
{
    if (bShortName && !hasShortName())
        return;
    const int index = nameIndex(bShortName);
    bool notify = false;
    int element = 0;
    int first = 0;
    {
        std::lock_guard lock(m_mutex);
        if (text == m_names[index])
            return;
        m_names[index] = text;
        if (isAttached() && isResolved()) {
            element = cellElement();
            first = parameter() + nameOffset(index);
            std::lock_guard apiLock(*m_api);
            // The single characters notify nobody; the first one's cell is notified at the end,
            // and every observer of the name is registered there.
            m_api->raiseDeferralCount();
            for (int k = 0; k < kNameLength[index]; ++k) {
                int code = kPadding;
                if (k < text.size())
                    code = text.at(k).unicode() < kCharacterCodes ? text.at(k).unicode() : 0;
                m_api->setValue(element, first + k, channel(), int8_t(uint8_t(code)), TMemAPIBasic::allCellFlags(), 1);
            }
            notify = m_api->lowerDeferralCount() && m_api->changeDispatcher();
        }
    }
    // Told after both mutexes are released: every other observer of the name takes its own
    // mutex when told, and no observer's mutex may follow the API mutex.
    if (notify)
        m_api->notifyCell(element, first, channel());
    emit nameChange(bShortName, text);
}
