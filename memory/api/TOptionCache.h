#pragma once
// The session options that the console link reads on every parameter message, cached as bits
// and a device number. Written by whoever changes an option (the GUI thread or a session
// reader) and read without the API mutex by the MIDI, worker and bulk threads, hence atomic.

#include <atomic>
#include <cstdint>

// Cached option bits.
inline constexpr uint8_t kOptionChSelectToConsole = 1;      // session option 2
inline constexpr uint8_t kOptionChSelectFromConsole = 2;    // session option 3
inline constexpr uint8_t kOptionLayerSelectToConsole = 4;   // session option 4
inline constexpr uint8_t kOptionLayerSelectFromConsole = 8; // session option 5
inline constexpr uint8_t kOptionWindowControl = 16;         // session option 11
inline constexpr uint8_t kOptionSoundMode = 32;             // session option 12, set for surround
inline constexpr uint8_t kOptionDefaultBits = 0x1F;

// Session option keys that feed the cache.
inline constexpr int kOptionKeyDeviceNumber = 1;
inline constexpr int kOptionKeySoundMode = 12;

class TOptionCache
{
public:
    uint8_t bits() const { return m_bits.load(std::memory_order_acquire); }
    bool has(uint8_t bit) const { return (bits() & bit) != 0; }
    int deviceNumber() const { return m_deviceNumber.load(std::memory_order_acquire); }

    // Refreshes the cache from one option's new value; keys that are not cached are ignored.
    // A bit is set for a non-zero value (for the sound mode, a non-zero low byte).
    void refresh(int key, int value);

private:
    std::atomic<uint8_t> m_bits{kOptionDefaultBits};
    std::atomic<uint8_t> m_deviceNumber{0};
};
