#include "memory/api/document/TDocumentMark.h"

#include <QtGlobal>

#include <utility>

namespace NS_Utilities {

namespace {

// The document whose read runs on this thread: its writes there are the reader's own.
thread_local const TDocumentMark* t_reader = nullptr;

} // namespace

void TDocumentMark::setModified(bool on) { setFlag(on ? kModified : kModified | kOwnStateChanged, on); }
void TDocumentMark::markOwnStateChanged() { setFlag(kModified | kOwnStateChanged, true); }

bool TDocumentMark::clearContentMark()
{
    uint32_t now = m_flags.load(std::memory_order_acquire);
    while ((now & kOwnStateChanged) == 0
           && !m_flags.compare_exchange_weak(now, now & ~kModified, std::memory_order_acq_rel,
                                             std::memory_order_acquire)) {
    }
    return (now & kOwnStateChanged) == 0;
}
void TDocumentMark::setHasFileName(bool on) { setFlag(kHasFileName, on); }

void TDocumentMark::markNamed()
{
    // A save or read that is running keeps its own marks: a change that overtook it is not
    // forgotten.
    m_flags.fetch_and(kSaving | kChangedWhileSaving | kOwnChangedWhileSaving | kReading | kChangedWhileReading
                          | kOwnChangedWhileReading,
                      std::memory_order_acq_rel);
    m_flags.fetch_or(kHasFileName, std::memory_order_acq_rel);
}

void TDocumentMark::setFlag(uint32_t flag, bool on)
{
    // Every console write marks the document: a flag already set is left unwritten, so the
    // writes of a burst do not take its cache line from the threads that read it. While a save
    // runs, the first change is noted as overtaking it; while a read runs, the first that is not
    // the reader's own.
    if (on) {
        uint32_t wanted = flag;
        const uint32_t now = m_flags.load(std::memory_order_acquire);
        if ((flag & kModified) != 0) {
            const bool own = (flag & kOwnStateChanged) != 0;
            if ((now & kSaving) != 0)
                wanted |= own ? kChangedWhileSaving | kOwnChangedWhileSaving : kChangedWhileSaving;
            if ((now & kReading) != 0 && t_reader != this)
                wanted |= own ? kChangedWhileReading | kOwnChangedWhileReading : kChangedWhileReading;
        }
        if ((now & wanted) != wanted)
            m_flags.fetch_or(wanted, std::memory_order_acq_rel);
    } else {
        m_flags.fetch_and(~flag, std::memory_order_acq_rel);
    }
}

void TDocumentMark::openWatch(const Watch& watch)
{
    // The first scope starts the watch afresh; a nested one must not forget what overtook the
    // scope that runs around it.
    static_assert((kSaving & kReading) == 0 && ((kSaving | kReading) & (kSavingOne - 1)) == 0
                      && kOwnChangedWhileReading < kSavingOne,
                  "the two counts and the flags share no bit");
    uint32_t now = m_flags.load(std::memory_order_acquire);
    uint32_t next = 0;
    do {
        // A full count would carry into the next field.
        Q_ASSERT((now & watch.count) != watch.count);
        next = (now & watch.count) == 0 ? (now & ~(watch.changed | watch.ownChanged)) + watch.one : now + watch.one;
    } while (!m_flags.compare_exchange_weak(now, next, std::memory_order_acq_rel, std::memory_order_acquire));
}

bool TDocumentMark::closeWatch(const Watch& watch, bool done)
{
    uint32_t now = m_flags.load(std::memory_order_acquire);
    uint32_t next = 0;
    do {
        // An empty count would borrow from the next field.
        Q_ASSERT((now & watch.count) != 0);
        next = now - watch.one;
        if ((next & watch.count) == 0)
            next &= ~(watch.changed | watch.ownChanged);
        if ((now & watch.changed) != 0)
            next |= kModified;
        else if (done)
            next &= ~kModified;
        // The own state saved or read stays marked only where a change of it overtook the scope;
        // such a change is marked again where the scope let the mark go meanwhile (the name stored,
        // the erase of an open), or a content replaced from its source would take it for its own.
        if ((now & watch.ownChanged) != 0)
            next |= kModified | kOwnStateChanged;
        else if (done)
            next &= ~kOwnStateChanged;
    } while (!m_flags.compare_exchange_weak(now, next, std::memory_order_acq_rel, std::memory_order_acquire));
    return (next & kModified) == 0;
}

TDocumentMark::SavingScope::SavingScope(TDocumentMark& mark) : m_mark(mark)
{
    m_mark.openWatch(kSavingWatch);
}

TDocumentMark::SavingScope::~SavingScope()
{
    if (m_open)
        finish(false);
}

bool TDocumentMark::SavingScope::finish(bool written)
{
    if (!m_open)
        return !m_mark.isModified();
    m_open = false;
    return m_mark.closeWatch(kSavingWatch, written);
}

TDocumentMark::ReadingScope::ReadingScope(TDocumentMark& mark)
    : m_mark(mark),
      m_outerReader(std::exchange(t_reader, &mark))
{
    m_mark.openWatch(kReadingWatch);
}

TDocumentMark::ReadingScope::~ReadingScope()
{
    if (m_open)
        finish(false);
}

bool TDocumentMark::ReadingScope::finish(bool replaced)
{
    if (!m_open)
        return !m_mark.isModified();
    m_open = false;
    t_reader = m_outerReader;
    return m_mark.closeWatch(kReadingWatch, replaced);
}

} // namespace NS_Utilities
