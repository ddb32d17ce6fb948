/*
 * Messages pass through up to three places: send applies the front fault, which may park one in
 * m_held or m_delayed, and the rest queue in m_onWire with an arrival time. Time moves only
 * through the now that callers pass in, and advance hands over what has arrived. m_wireFreeAt
 * links the messages, as each starts only once the one before it has left the wire.
 */
#include "emulator/CConsoleWire.h"

#include <algorithm>

int64_t CConsoleWire::transferMicros(int bytes, int bytesPerSecond)
{
    if (bytesPerSecond <= 0 || bytes <= 0)
        return 0;
    constexpr int64_t kMicrosPerSecond = 1'000'000;
    // Adding the divisor less one rounds up: 1 byte at 3 bytes per second takes 333334
    // microseconds, not 333333.
    return (static_cast<int64_t>(bytes) * kMicrosPerSecond + bytesPerSecond - 1) / bytesPerSecond;
}

void CConsoleWire::pushFaults(int count, const Fault& fault)
{
    for (int i = 0; i < count; ++i)
        m_faults.push_back(fault);
}

void CConsoleWire::dropNext(int count) { pushFaults(count, Fault{FaultKind::Drop}); }

void CConsoleWire::delayNext(int count, int64_t micros)
{
    Fault fault{FaultKind::Delay};
    fault.micros = std::max<int64_t>(micros, 0);
    pushFaults(count, fault);
}

void CConsoleWire::corruptNext(int count, int offset, uint8_t mask)
{
    Fault fault{FaultKind::Corrupt};
    fault.offset = offset;
    fault.mask = mask;
    pushFaults(count, fault);
}

void CConsoleWire::insertNext(int count, int offset, uint8_t byte)
{
    Fault fault{FaultKind::Insert};
    fault.offset = offset;
    fault.byte = byte;
    pushFaults(count, fault);
}

void CConsoleWire::truncateNext(int count, int keepBytes)
{
    Fault fault{FaultKind::Truncate};
    fault.keepBytes = std::max(keepBytes, 0);
    pushFaults(count, fault);
}

void CConsoleWire::reorderNext() { pushFaults(1, Fault{FaultKind::Reorder}); }

void CConsoleWire::send(Message message, int64_t now)
{
    // Returning before the fault queue is read keeps the faults for later messages.
    if (m_silent)
        return;
    int64_t readyAt = now;
    if (!m_faults.empty()) {
        const Fault fault = m_faults.front();
        m_faults.pop_front();
        const int length = static_cast<int>(message.size());
        switch (fault.kind) {
        case FaultKind::Drop: advance(now); return;
        case FaultKind::Delay: readyAt = now + fault.micros; break;
        case FaultKind::Corrupt:
        case FaultKind::Insert: {
            // In a 6-byte message, offset -1 gives 5, the last byte, and -7 gives -1, which is out
            // of range and changes nothing, though the fault is used up.
            const int at = fault.offset < 0 ? length + fault.offset : fault.offset;
            if (at < 0 || at >= length)
                break;
            if (fault.kind == FaultKind::Corrupt)
                message[static_cast<size_t>(at)] ^= fault.mask;
            else
                message.insert(message.begin() + at, fault.byte);
            break;
        }
        case FaultKind::Truncate: message.resize(static_cast<size_t>(std::min(fault.keepBytes, length))); break;
        case FaultKind::Reorder:
            // With a message already held, a second reorder holds nothing: this message goes out
            // and the held one follows.
            if (!m_held) {
                m_held = std::move(message);
                advance(now);
                return;
            }
            break;
        }
    }
    schedule(std::move(message), readyAt, now);
    // Dropped messages return earlier, so a held one keeps waiting for one that leaves. If that
    // one was delayed, the held message reaches the wire first.
    if (m_held) {
        Message held = std::move(*m_held);
        m_held.reset();
        schedule(std::move(held), now, now);
    }
    advance(now);
}

void CConsoleWire::schedule(Message message, int64_t readyAt, int64_t now)
{
    if (readyAt > now) {
        // upper_bound inserts behind equal times, so messages due together keep their order.
        const auto behind = std::upper_bound(m_delayed.begin(), m_delayed.end(), readyAt,
                                             [](int64_t at, const Timed& t) { return at < t.at; });
        m_delayed.insert(behind, Timed{readyAt, std::move(message)});
        return;
    }
    // Delayed messages already due must take their place on the wire before this one.
    releaseDelayed(now);
    putOnWire(std::move(message), readyAt);
}

void CConsoleWire::putOnWire(Message message, int64_t readyAt)
{
    // At 1000 bytes per second, two 10-byte messages sent at 0 arrive at 10000 and 20000: the
    // second waits for the wire.
    const int64_t start = std::max(readyAt, m_wireFreeAt);
    const int64_t arrival = start + transferMicros(static_cast<int>(message.size()), m_rate);
    m_wireFreeAt = arrival;
    m_onWire.push_back(Timed{arrival, std::move(message)});
}

void CConsoleWire::releaseDelayed(int64_t now)
{
    auto due = m_delayed.begin();
    for (; due != m_delayed.end() && due->at <= now; ++due)
        putOnWire(std::move(due->bytes), due->at);
    m_delayed.erase(m_delayed.begin(), due);
}

void CConsoleWire::advance(int64_t now)
{
    releaseDelayed(now);
    while (!m_onWire.empty() && m_onWire.front().at <= now) {
        const Message message = std::move(m_onWire.front().bytes);
        // Off the queue before deliver runs; without an output it is discarded.
        m_onWire.pop_front();
        if (m_output)
            m_output->deliver(static_cast<int>(message.size()), message.data());
    }
}

void CConsoleWire::dropWaiting()
{
    m_held.reset();
    m_delayed.clear();
    m_onWire.clear();
    m_wireFreeAt = 0;
}

int64_t CConsoleWire::nextDueMicros() const
{
    // Both queues are sorted by time, so comparing their fronts is enough.
    int64_t next = -1;
    if (!m_onWire.empty())
        next = m_onWire.front().at;
    if (!m_delayed.empty() && (next < 0 || m_delayed.front().at < next))
        next = m_delayed.front().at;
    return next;
}

int CConsoleWire::waitingCount() const
{
    return static_cast<int>(m_onWire.size() + m_delayed.size()) + (m_held ? 1 : 0);
}
