#pragma once
// The session options: the editor's own settings (console device number, which selections and
// window commands travel between editor and console, confirmations, MIDI ports, sound mode),
// kept in the session document and the host's project and nowhere else. One per memory API,
// living as long as it; a new session keeps them, reading a session replaces them.
//
// Threads: the options the console link reads on every parameter message are cached as bits
// and a device number in atomics, read without any lock by the MIDI, worker and bulk threads.
// The values themselves are guarded by the options' own lock, taken after the API mutex and
// held for no call out; writers are the GUI thread and the session reader.
//
// Block in a session stream (QDataStream pinned to Qt 3.3): a QVariant (int) count n, then n
// pairs in increasing key order: the option's QVariant value and its key as a qint32. Options
// never set are not written and read back as their defaults.

#include <QUuid>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

class QDataStream;

// Option keys.
enum ESessionOption : int {
    kSessionDeviceNumber = 1, // 0-7, shown 1-8
    kSessionChSelectToConsole = 2,
    kSessionChSelectFromConsole = 3,
    kSessionLayerSelectToConsole = 4,
    kSessionLayerSelectFromConsole = 5,
    kSessionPatchConfirmation = 6,
    kSessionStoreConfirmation = 7,
    kSessionRecallConfirmation = 8,
    kSessionMidiInputPort = 9,   // text of a QUuid
    kSessionMidiOutputPort = 10, // text of a QUuid
    kSessionWindowControl = 11,
    kSessionSoundMode = 12, // 0 stereo, 1 surround
    kSessionMidiInputName = 13,
    kSessionMidiOutputName = 14,
    // Not an option: the console's scene bookkeeping (the now and last scene numbers and the
    // edit mark of kBackupMemoryScene, a byte each in one int, now lowest), which the console's
    // memories in the session leave out. It travels in the block beside the options and never
    // becomes one.
    kSessionSceneBookkeeping = 15,
};

// Cached option bits.
inline constexpr uint8_t kOptionChSelectToConsole = 1;      // option 2
inline constexpr uint8_t kOptionChSelectFromConsole = 2;    // option 3
inline constexpr uint8_t kOptionLayerSelectToConsole = 4;   // option 4
inline constexpr uint8_t kOptionLayerSelectFromConsole = 8; // option 5
inline constexpr uint8_t kOptionWindowControl = 16;         // option 11
inline constexpr uint8_t kOptionSoundMode = 32;             // option 12, set for surround
inline constexpr uint8_t kOptionDefaultBits = 0x1F;

class TSessionOptions
{
public:
    // The option values of one stored block, by key.
    using Values = std::map<int, QVariant>;

    // A stored block holds at most this many options; a larger count is not a block.
    static constexpr int kMaxStoredOptions = 256;

    // markModified is called when an option changes outside a read (the session is modified).
    explicit TSessionOptions(std::function<void()> markModified);

    // Read without a lock from any thread.
    uint8_t bits() const { return m_bits.load(std::memory_order_acquire); }
    bool has(uint8_t bit) const { return (bits() & bit) != 0; }
    int deviceNumber() const { return m_deviceNumber.load(std::memory_order_acquire); }

    // The current value, else the default, else an invalid QVariant.
    QVariant value(int key) const;
    // The port id of option 10 (output) or 9, parsed from its text; null when it is none.
    QUuid uuidValue(bool output) const;
    // Stores the value when it differs from the current one (an option never set differs, so
    // setting one to its default stores it), refreshes the cache and marks the session
    // modified unless a read runs.
    void setValue(int key, const QVariant& value);
    // The values set or read, by key.
    Values currentValues() const;

    // Writes the block; the values alongside go into it too, as if they were options.
    void write(QDataStream& stream, const Values& alongside = {}) const;
    // Reads one block whole; false at a stream error or a count that is no block, and then
    // nothing changed.
    static bool parse(QDataStream& stream, Values& out);
    // Replaces the current values by a parsed block. With keepPorts the port ids (options 9
    // and 10) stay as they are; the port display names are taken in any case.
    void apply(const Values& block, bool keepPorts);
    // parse, then apply; false (nothing changed) when the stream holds no whole block.
    bool read(QDataStream& stream, bool keepPorts);

    // The defaults; the constructor calls it.
    void setDefaults();

private:
    // Under m_lock.
    void refreshCache(int key, const QVariant& value);

    std::function<void()> m_markModified;
    mutable std::mutex m_lock;
    Values m_values;   // guarded by m_lock
    Values m_defaults; // guarded by m_lock
    std::atomic<int> m_readNesting{0};
    std::atomic<uint8_t> m_bits{kOptionDefaultBits};
    std::atomic<uint8_t> m_deviceNumber{0};
};
