#pragma once
// The console emulator's output stage: the faults a test asked for, then a serial wire of a
// given rate, then the editor's input port. Every outgoing message takes the next queued
// fault, if any; faults do not touch what the console receives. Not locked: the emulator
// calls it under its own mutex.

#include "emulator/IConsoleOutput.h"
#include "memory/wire/SysexConstants.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class CConsoleWire
{
public:
    using Message = std::vector<uint8_t>;

    static constexpr int kDinMidiBytesPerSecond = NS_Sysex::kDinMidiBytesPerSecond;
    // Time a message of `bytes` bytes occupies a wire of `bytesPerSecond` (0: none), rounded up.
    static int64_t transferMicros(int bytes, int bytesPerSecond);

    void setOutput(IConsoleOutput* output) { m_output = output; }
    // 0, the default, is an unlimited wire: a message arrives when it is sent.
    void setRate(int bytesPerSecond) { m_rate = bytesPerSecond > 0 ? bytesPerSecond : 0; }
    int rate() const { return m_rate; }

    // Faults for the next outgoing messages, in the order they are asked for.
    void dropNext(int count);
    // The messages leave `micros` later; messages behind them may overtake them.
    void delayNext(int count, int64_t micros);
    // XOR `mask` into the byte at `offset` (negative: from the end, -1 being F7); an offset
    // outside the message leaves it whole.
    void corruptNext(int count, int offset, uint8_t mask);
    // `byte` slips in before the byte at `offset` (negative: from the end, -1 being F7), as a
    // MIDI merger puts a real-time byte into a message; an offset outside the message adds none.
    void insertNext(int count, int offset, uint8_t byte);
    // Only the first `keepBytes` bytes leave, without the rest or a closing F7.
    void truncateNext(int count, int keepBytes);
    // The next message is held back and leaves right behind the one after it.
    void reorderNext();
    int pendingFaults() const { return static_cast<int>(m_faults.size()); }
    // A silent console sends nothing at all; queued faults wait for it to speak again.
    void setSilent(bool on) { m_silent = on; }
    bool silent() const { return m_silent; }

    // Hands one message to the fault stage at time `now`, then delivers what is due.
    void send(Message message, int64_t now);
    // Delivers every message whose last byte has arrived by `now`.
    void advance(int64_t now);
    // The console is switched off: what waits to leave or is on its way goes, a message half on
    // the wire with it. The faults asked for stay.
    void dropWaiting();
    // Time of the next delivery; -1 when nothing waits (a held reorder waits for a message).
    int64_t nextDueMicros() const;
    int waitingCount() const;

private:
    enum class FaultKind { Drop, Delay, Corrupt, Insert, Truncate, Reorder };
    struct Fault
    {
        FaultKind kind;
        int64_t micros = 0;
        int offset = 0;
        uint8_t mask = 0; // XORed into the byte at offset
        uint8_t byte = 0; // slipped in before the byte at offset
        int keepBytes = 0;
    };
    struct Timed
    {
        int64_t at;
        Message bytes;
    };

    void pushFaults(int count, const Fault& fault);
    void schedule(Message message, int64_t readyAt, int64_t now);
    void putOnWire(Message message, int64_t readyAt);
    void releaseDelayed(int64_t now);

    IConsoleOutput* m_output = nullptr;
    int m_rate = 0;
    bool m_silent = false;
    std::deque<Fault> m_faults;
    std::optional<Message> m_held;
    std::vector<Timed> m_delayed; // by ready time, first asked first
    std::deque<Timed> m_onWire;   // by arrival time
    int64_t m_wireFreeAt = 0;
};
